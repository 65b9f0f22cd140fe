/*
 * Supplies a topic whose drill, level, editor and window do what a test's public fields tell them,
 * in place of real exercise logic. The topic object is the factory: it creates the drill,
 * remembers it in lastDrill, and makes the level, the form and the editor on request. A test sets
 * fields such as verdicts or generationError beforehand, and the overridden methods hand them back
 * when called. The level editor moves two of these texts between its line edits and the level or
 * drill.
 */
#include "tests/support/fixturetopic/fixturetopic.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include "drills/topiclevel.h"
#include "runners/base/resultpage.h"

TFixtureDrill::TFixtureDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent) {}

// Counts the call even when it returns an error, so a test can tell how often a question was asked
// for.
QString TFixtureDrill::generateQuestion()
{
    ++questionsGenerated;
    return generationError;
}

// Uses up one verdict per call. With {"Incorrect.", ""} the first answer is wrong, the second
// correct, and so is each one after, as an empty list gives an empty text.
QString TFixtureDrill::isAnswerCorrect()
{
    const QString verdict = verdicts.isEmpty() ? QString() : verdicts.takeFirst();
    if (verdict == QLatin1String("teacher")) {
        // Stored for the teacher to mark.
        evaluateAnswerLater = true;
        return QStringLiteral("Stored for your teacher.");
    }
    return verdict;
}

TResultForm *TFixtureDrill::createResultWidget(QWidget *parent)
{
    // Null stands for a drill that has no result page of its own.
    if (!makeResultPage)
        return nullptr;
    TResultForm *page = resultFormFor(this, parent);
    page->showTextPage(feedback.isEmpty() ? QStringLiteral("Answer") : feedback, Qt::AlignHCenter | Qt::AlignVCenter);
    return page;
}

// Replaces the drill's levels. For {3, 5} it makes "Level 3" and "Level 5" in that order; current
// is stored as given, without a check against the list, and an empty list gives -1.
void TFixtureDrill::useLevels(const QList<int> &levelNums, int current)
{
    clearTopicLevels();
    // The levels below are allocated here, so the drill is marked as their owner.
    ownsTopicLevels = true;
    for (int num : levelNums) {
        auto *level = new TTopicLevel;
        level->levelNum = num;
        level->levelName = QStringLiteral("Level %1").arg(num);
        level->topicNum = FIXTURE_TOPIC_NUM;
        topicLevels.append(level);
    }
    currentLevel = levelNums.isEmpty() ? -1 : current;
}

TFixtureDrillForm::TFixtureDrillForm(TDrill *drill, QWidget *parent) : TDrillForm(drill, parent) {}

TFixtureTopic::TFixtureTopic() : TRegisteredTopic(FIXTURE_TOPIC_NUM, "S_FIXTURE") {}

// lastDrill points to the newest drill and is not cleared when that drill is deleted.
TDrill *TFixtureTopic::createDrill(QObject *parent)
{
    lastDrill = new TFixtureDrill(this, parent);
    return lastDrill;
}

TTopicLevel *TFixtureTopic::createLevel()
{
    return new TFixtureLevel;
}

TDrillForm *TFixtureTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return noWindow ? nullptr : new TFixtureDrillForm(drill, parent);
}

QWidget *TFixtureTopic::createLevelEditor(QWidget *parent)
{
    return new TFixtureLevelEditor(parent);
}

TFixtureLevelEditor::TFixtureLevelEditor(QWidget *parent) : TLevelEditor(parent)
{
    auto *page = new QWidget;
    problemEdit = new QLineEdit(page);
    problemEdit->setObjectName(QStringLiteral("problemEdit"));
    generationEdit = new QLineEdit(page);
    generationEdit->setObjectName(QStringLiteral("generationEdit"));
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(problemEdit);
    layout->addWidget(generationEdit);
    addTab(page, QStringLiteral("Settings"));
}

// A level or drill of another type leaves its field untouched. The level needs dynamic_cast
// because TFixtureLevel is not a QObject.
void TFixtureLevelEditor::readLevel()
{
    ++reads;
    if (auto *level = dynamic_cast<TFixtureLevel *>(topicLevel()))
        problemEdit->setText(level->problem);
    if (auto *d = qobject_cast<TFixtureDrill *>(drill()))
        generationEdit->setText(d->generationError);
}

// The reverse of readLevel(): the texts written here are what check() and generateQuestion()
// return from then on.
void TFixtureLevelEditor::writeLevel()
{
    ++writes;
    if (auto *level = dynamic_cast<TFixtureLevel *>(topicLevel()))
        level->problem = problemEdit->text();
    if (auto *d = qobject_cast<TFixtureDrill *>(drill()))
        d->generationError = generationEdit->text();
}

TFixtureTopic *fixtureTopic()
{
    // The topic registers itself; it lives as long as the process.
    static TFixtureTopic *topic = new TFixtureTopic;
    return topic;
}

// Both %1 marks are replaced by the one arg() call, so the two rows carry the same topic number,
// 290. The topic row comes first, as the group row refers to it.
QString fixtureTopicSql()
{
    return QStringLiteral("INSERT INTO G_TOPICS (TOPIC_NUM, TOPIC_NAME) VALUES (%1, 'Fixture Topic');\n"
                          "INSERT INTO G_TOPIC_GROUPS (APP_NUM, GROUP_NUM, TOPIC_NUM) VALUES (1, 1, %1);\n"
                          "COMMIT;\n")
        .arg(FIXTURE_TOPIC_NUM);
}
