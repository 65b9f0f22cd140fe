#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include "drills/drillcontext.h"
#include "drills/drillquestion.h"
#include "drills/drilloptions.h"
#include "drills/levelcontrollers.h"
#include "drills/levels/level.h"
#include "theory/notename.h"
#include "theory/scoretally.h"

class QWidget;
class TDrill;
class TDrillAssessor;
class TRegisteredTopic;
class TResultForm;
class TTaskResult;
class TTopicLevel;
class TTopicManager;

// What a drill asks of the engine of the teachers' library questions. The
// engine is made on first need through the factory set with
// TDrill::setLibraryEngineFactory; without one the drill's own operations
// answer.
class TDrillLibraryEngine : public QObject
{
    Q_OBJECT
public:
    explicit TDrillLibraryEngine(QObject *parent) : QObject(parent) {}
    // Prepares the next library question; an error text, empty on success.
    virtual QString nextQuestion() = 0;
    virtual QString isAnswerCorrect() = 0;
    virtual QString informationText() = 0;
    virtual TResultForm *reviewWidget(QWidget *parent) = 0;
};
typedef TDrillLibraryEngine *(*TDrillLibraryEngineFactory)(TDrill *drill);

// The question engine of one topic: owns the levels it may run, generates
// and judges questions, keeps the activity's score and decides retries and
// level changes. Topic drills derive from it.
class TDrill : public QObject
{
    Q_OBJECT
public:
    // Describes the current question for an outside consumer (fillQuestion).
    using Question = TDrillQuestion;
    using Choices = TDrillChoices;

    TDrill(TRegisteredTopic *topic, QObject *parent = nullptr);
    ~TDrill() override;

    // ---- Virtual operations of topic drills
    virtual QString generateQuestion();
    virtual QString questionInformation();
    virtual QString isAnswerCorrect();
    virtual void showInformation(QWidget *parent);
    virtual TResultForm *createResultWidget(QWidget *parent);
    virtual bool fillQuestion(Question &question, TDrillAssessor *assessor);

    // ---- Per question
    bool startQuestion(TTaskResult &result);
    void resetQuestionState();
    QString nextQuestion();
    bool useLibraryQuestion();
    void checkAnswer();
    bool mayRetry() const;
    void beginRetry();
    void scoreAnswer();
    void setComplexScore(int expected, int incorrect, int correct);
    bool useReplay(int kind);
    int replaysRemaining(int kind) const;
    TResultForm *resultWidget(QWidget *parent);
    bool levelChangeDue(bool &up) const;
    QString scoreSummary() const;

    // ---- Levels
    bool readTopicLevel(TTaskResult &result, QSqlDatabase db);
    QString readSingleLevel(TLevel *level, QSqlDatabase db);
    void setLevelList(const TLevelList &list);
    int loadSyllabusLevels(const IDrillSyllabus *syllabus);
    QString levelDescription(int index) const;
    void selectLevel(int levelDefNum);
    bool hasLevel(int levelDefNum) const;
    void nextLevel();
    void previousLevel();
    bool hasNextLevel() const;
    bool hasPreviousLevel() const;
    TTopicLevel *currentTopicLevel() const;
    void useCustomLevel();
    void useLibrarySequence(TTopicLevel *level, const QList<int> &sequence);
    void useCustomLibraryLevel(const QList<int> &sequence);
    bool saveLevel(TTaskResult &result, QSqlDatabase db);
    // A user's own custom level: saveLevel stores drillOptions with it.
    bool savesOptionsWithLevel() const;
    void clearTopicLevels();

    // ---- Class, user and syllabus
    void setClass(QSharedPointer<IDrillClass> cls);
    void setUser(QSharedPointer<IDrillStudent> user);
    void setSyllabus(const IDrillSyllabus *syllabus);
    int classSyllabusNumber() const;
    TPitchRange userVocalRange() const;
    bool showCorrectAnswers() const;
    void setShowCorrectAnswers(bool show);

    // ---- Texts
    QString topicTitle() const;
    static QString singStartHint();
    static QString tapHint();
    static QString drumTapWave(QByteArray &wave, int drumNumber);
    bool checkQuestionGeneration(TTaskResult &result, const QString &programName);

    static QString incorrectText();   // "Incorrect."
    // The engine of library questions; null resets to none.
    static void setLibraryEngineFactory(TDrillLibraryEngineFactory factory);
    TDrillLibraryEngine *ensureLibraryEngine();

    // ---- Members
    bool metronomeAllowed = false;
    bool metronomeOn = false;
    bool metronomeDefault = false;
    int replayLimit[2] = {-1, -1};
    int replaysUsed[2] = {0, 0};
    bool isTest = false;
    int questionAnswers = 0;
    TDrillLibraryEngine *libraryEngine = nullptr;
    TTopicManager *topicManager = nullptr;
    QSharedPointer<IDrillStudent> user;
    int complexExpected = 0;
    int complexCorrect = 0;
    int complexIncorrect = 0;
    TDrillThresholds classTopic;
    TLevelControllers controllers;
    QSharedPointer<IDrillClass> currentClass;
    TScoreTally scores;
    bool customLevelMode = false;
    QSqlDatabase database;
    bool expandDrillForm = false;
    bool expandResultForm = false;
    bool usesSpacebar = false;
    int instrument = 1;
    TLevelList levels{false};
    QString syllabusName;
    int syllabusNumber = 0;
    TDrillOptions drillOptions;
    bool tempoVisible = true;
    TRegisteredTopic *topic = nullptr;
    QList<TTopicLevel *> topicLevels;
    bool ownsTopicLevels = true;
    bool libraryQuestion = false;
    int currentLevel = -1;
    int retriesUsed = 0;
    bool answerCorrect = false;
    bool evaluateAnswerLater = false;
    QString feedback;

private:
    // tempoVisible of the topic's own questions while library questions set theirs
    bool m_ownTempoVisible = true;
    bool m_libraryTempoShown = false;
};
