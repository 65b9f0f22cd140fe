#pragma once

// A registered topic whose drill and window a test scripts: each answer's
// verdict, generation errors, whether the teacher evaluates, and whether the
// drill builds a result page.

#include <QList>
#include <QStringList>

#include "drills/drill.h"
#include "drills/drillform.h"
#include "drills/registeredtopic.h"
#include "drills/topiclevel.h"
#include "leveleditors/leveleditor.h"

class QLineEdit;

const int FIXTURE_TOPIC_NUM = 290;

class TFixtureDrill : public TDrill
{
    Q_OBJECT
public:
    TFixtureDrill(TRegisteredTopic *topic, QObject *parent);

    // Verdicts of the coming answers: "" correct, "Incorrect." wrong,
    // "teacher" left to the teacher; an empty list answers correctly.
    QStringList verdicts;
    QString generationError;
    bool makeResultPage = true;
    int questionsGenerated = 0;

    QString generateQuestion() override;
    QString isAnswerCorrect() override;
    TResultForm *createResultWidget(QWidget *parent) override;

    // The drill's levels: one topic level per number, named "Level <n>".
    void useLevels(const QList<int> &levelNums, int current = 0);
};

// A level whose check reports the problem a test sets.
class TFixtureLevel : public TTopicLevel
{
public:
    QString problem;
    QString check() override { return problem; }
};

// A one-page level editor: "problemEdit" becomes the level's check text and
// "generationEdit" the drill's generation error when the level is written.
class TFixtureLevelEditor : public TLevelEditor
{
    Q_OBJECT
public:
    explicit TFixtureLevelEditor(QWidget *parent);
    void retranslateUi() override {}
    void readLevel() override;
    void writeLevel() override;

    QLineEdit *problemEdit = nullptr;
    QLineEdit *generationEdit = nullptr;
    int reads = 0;
    int writes = 0;
};

class TFixtureDrillForm : public TDrillForm
{
    Q_OBJECT
public:
    TFixtureDrillForm(TDrill *drill, QWidget *parent);
    void showQuestion() override {}
    void retranslateUi() override {}
    QString incompleteAnswerText() override { return missingAnswer; }

    // Why the answer is not complete yet; empty: it is.
    QString missingAnswer;
};

class TFixtureTopic : public TRegisteredTopic
{
public:
    TFixtureTopic();
    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    QWidget *createLevelEditor(QWidget *parent) override;

    TFixtureDrill *lastDrill = nullptr;
    // No drill window for the topic.
    bool noWindow = false;
};

// Registers the topic once; the SQL a test database needs for it is
// fixtureTopicSql().
TFixtureTopic *fixtureTopic();
QString fixtureTopicSql();
