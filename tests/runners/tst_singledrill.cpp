/*
 * Runs drills on a single level through TSingleDrillRunner, against a database built for the test,
 * and checks how a run starts, repeats, ends or fails. initTestCase() creates the database once
 * with two levels; init() then sets up a new run, loads the syllabus list and makes the runner,
 * and cleanup() takes them down. A test describes the level with levelEntry(), starts the runner
 * and sends answers through answer(). The choices for result pages are queued in script, and what
 * came up is read from seen.
 */
#include <QtTest>

#include "courses/courseentry.h"
#include "courses/schoolclass.h"
#include "courses/syllabus.h"
#include "drills/topicmanager.h"
#include "runners/coursemedia.h"
#include "runners/questionrunner.h"
#include "runners/singledrillrunner.h"
#include "settings/programsettings.h"
#include "tests/support/fixturetopic/fixturetopic.h"
#include "tests/support/fixturetopic/practicefixture.h"
#include "users/user.h"

namespace {
const int kUser = 1000300;
// A level with no library questions. Its name, Fixture One, is what the title checks expect after
// the syllabus name.
const int kLevel = 1290001;
// A level that names two library questions but asks none of them.
const int kLibraryLevel = 1290002;
}

// The session, window, tool bar, script and seen used below are not declared here but come from
// the base class.
class TestSingleDrill : public TPracticeFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void runAgainAsksAgainAndStoresNothing();
    void syllabusFallsBackToComplete_data();
    void syllabusFallsBackToComplete();
    void noSyllabusAtAllFailsCleanly();
    void unknownLevelFails();
    void closingTheWindowEnds();
    void startsTheSavedEntryOfACourse();
    void levelMediaAreFetchedFirst();

private:
    TCourseEntry *levelEntry(int syllabusNum, int levelDefNum);
    void answer();

    TSingleDrillRunner *drillRunner = nullptr;
    // Counts the ends of runs. It watches the runner, so cleanup() deletes it first.
    QSignalSpy *drillFinished = nullptr;
    // Owns the entry last made by levelEntry(). It is released only after the runner that was
    // started with it is gone.
    QScopedPointer<TCourseEntry> entry;
};

void TestSingleDrill::initTestCase()
{
    // The topic's levels get a table of their own, so a single level reads.
    fixtureTopic()->databaseName = QStringLiteral("L_FIXTURE_SINGLE");
    // The arg() calls bind more tightly than the plus signs, so each chain fills only the string
    // right before it. The first string takes just kLevel; in the second %1 is kLevel, %2 the
    // topic and %3 the library level, which gets the questions 601 and 602.
    const QString sql = fixtureTopicSql()
                        + QStringLiteral("CREATE TABLE L_FIXTURE_SINGLE (LEVEL_DEF_NUM INTEGER NOT NULL PRIMARY KEY);\n"
                                         "INSERT INTO L_FIXTURE_SINGLE (LEVEL_DEF_NUM) VALUES (%1);\n")
                              .arg(kLevel)
                        + QStringLiteral("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, "
                                         "LEVEL_NAME) VALUES (%1, 15, %2, 1, 'Fixture One');\n"
                                         "INSERT INTO L_FIXTURE_SINGLE (LEVEL_DEF_NUM) VALUES (%3);\n"
                                         "INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, "
                                         "LEVEL_NAME) VALUES (%3, 15, %2, 2, 'Fixture Two');\n"
                                         "INSERT INTO L_CONTENT_QUESTION (LEVEL_DEF_NUM, QUESTION_SEQ_NUM, QUESTION_NUM) "
                                         "VALUES (%3, 1, 601);\n"
                                         "INSERT INTO L_CONTENT_QUESTION (LEVEL_DEF_NUM, QUESTION_SEQ_NUM, QUESTION_NUM) "
                                         "VALUES (%3, 2, 602);\nCOMMIT;\n")
                              .arg(kLevel)
                              .arg(FIXTURE_TOPIC_NUM)
                              .arg(kLibraryLevel);
    QVERIFY2(create(sql, kUser, QStringLiteral("student")), qPrintable(lastError()));
}

void TestSingleDrill::init()
{
    programSettings()->SCORE_DISPLAY = 2;
    programSettings()->appNum = 1;
    // Comes before the lines that work on the session.
    newRun();
    // Result pages for correct answers are turned off for the user, yet
    // runAgainAsksAgainAndStoresNothing() expects one: a single drill shows it all the same.
    session->user->SHOW_CORRECT_FEEDBACK = false;
    session->syllabusList.reset(new TSyllabusList);
    TTaskResult r;
    // The runner looks up the syllabus in this list, so it is loaded before the runner is made; a
    // failed load stops the test with the reason.
    QVERIFY2(session->syllabusList->loadRows(r, fx.database(), session->topics, false, skAll, 0),
             qPrintable(r.text()));
    drillRunner = new TSingleDrillRunner(session, window, window, toolBar);
    drillFinished = new QSignalSpy(drillRunner, &TAsyncTask::taskFinished);
}

// Qt Test calls this after a failed test too. The order runs against that of init(): the spy, the
// runner, the entry it was given, and last the run they worked in.
void TestSingleDrill::cleanup()
{
    delete drillFinished;
    drillFinished = nullptr;
    delete drillRunner;
    drillRunner = nullptr;
    entry.reset();
    clearRun();
}

// The entry stays owned by this object and replaces the one before, so a pointer from an earlier
// call must not be used after the next.
TCourseEntry *TestSingleDrill::levelEntry(int syllabusNum, int levelDefNum)
{
    entry.reset(new TCourseEntry);
    entry->setEntryType(TCourseEntry::ekLevelDrill);
    TCourseEntryDrill *part = entry->ensureDrill();
    part->syllabusNum = syllabusNum;
    part->topicNum = FIXTURE_TOPIC_NUM;
    part->LEVEL_DEF_NUM = levelDefNum;
    // More than the tests answer, so a run here ends by a choice or a closed window and not by
    // running out of questions.
    part->QUESTIONS = 5;
    return entry.data();
}

// Submits an answer and waits for its outcome, which comes through the event loop: either another
// question is generated or the run finishes. Both counts are taken beforehand, so whichever goes
// up first ends the wait.
void TestSingleDrill::answer()
{
    auto *drill = static_cast<TFixtureDrill *>(drillRunner->drill);
    const int before = drill->questionsGenerated;
    const int finishedBefore = drillFinished->count();
    TDrillForm *form = drillRunner->questionRunner->activeForm();
    QVERIFY(form);
    form->submitAnswer();
    QTRY_VERIFY(drill->questionsGenerated > before || drillFinished->count() > finishedBefore);
}

void TestSingleDrill::runAgainAsksAgainAndStoresNothing()
{
    QSignalSpy shown(drillRunner, &TSingleDrillRunner::showActivityToolBar);
    QVERIFY2(drillRunner->start(levelEntry(0, kLevel)), qPrintable(drillRunner->result.text()));
    QCOMPARE(shown.count(), 1);
    // The entry names syllabus 0 and still runs under the Complete Syllabus.
    QCOMPARE(toolBar->title, QStringLiteral("Complete Syllabus/Fixture One"));
    auto *drill = static_cast<TFixtureDrill *>(drillRunner->drill);
    QCOMPARE(drill->questionsGenerated, 1);
    // One choice for each result page: the first answer leads to another question, the second ends
    // the run.
    script << QStringLiteral("again") << QStringLiteral("close");
    answer();
    // A correct answer shows the result page too, and "Run again" asks again.
    QCOMPARE(seen, QStringList{QStringLiteral("result")});
    QCOMPARE(drill->questionsGenerated, 2);
    QCOMPARE(drillFinished->count(), 0);
    answer();
    QCOMPARE(drillFinished->count(), 1);
    // Both answers count as correct, so two of two gives 100%, although the entry allows five
    // questions.
    QCOMPARE(toolBar->scores, QStringLiteral("Questions: 2|Score: 2 / 2 = 100%"));
    QCOMPARE(statsRows(), 0);
}

// No syllabus 4242 is in the list, while 15 is the complete one itself. Both rows must end up at
// 15.
void TestSingleDrill::syllabusFallsBackToComplete_data()
{
    QTest::addColumn<int>("syllabusNum");
    QTest::newRow("missing") << 4242;
    QTest::newRow("complete") << 15;
}

void TestSingleDrill::syllabusFallsBackToComplete()
{
    QFETCH(int, syllabusNum);
    QVERIFY2(drillRunner->start(levelEntry(syllabusNum, kLevel)), qPrintable(drillRunner->result.text()));
    QCOMPARE(drillRunner->drill->syllabusNumber, 15);
}

void TestSingleDrill::noSyllabusAtAllFailsCleanly()
{
    // Replaces the list that init() loaded with an empty one, so neither syllabus 4242 nor the
    // complete one can be found.
    session->syllabusList.reset(new TSyllabusList);
    QVERIFY(!drillRunner->start(levelEntry(4242, kLevel)));
    QCOMPARE(drillRunner->result.message(),
             QStringLiteral("Syllabus 4242 is not available, and neither is the Complete Syllabus."));
    // A start that fails is reported by its return value and message, not by the finished signal.
    QCOMPARE(drillFinished->count(), 0);
}

// The syllabus exists here, so the failure can come only from the level, which has no row in the
// level table.
void TestSingleDrill::unknownLevelFails()
{
    QVERIFY(!drillRunner->start(levelEntry(15, 777)));
    QCOMPARE(drillRunner->result.message(), QStringLiteral("Unknown level 777 for topic %1").arg(FIXTURE_TOPIC_NUM));
}

void TestSingleDrill::closingTheWindowEnds()
{
    QVERIFY(drillRunner->start(levelEntry(15, kLevel)));
    drillRunner->questionRunner->activeForm()->close();
    // The end of the run arrives through the event loop, so it is waited for. No result page may
    // come up for a question left unanswered.
    QTRY_COMPARE(drillFinished->count(), 1);
    QVERIFY(seen.isEmpty());
}

void TestSingleDrill::startsTheSavedEntryOfACourse()
{
    exec(QStringLiteral("INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, COURSE_NAME) VALUES (920001, 0, 'Try')"));
    exec(QStringLiteral("INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) "
                        "VALUES (920001, 2, 0, 'Drill')"));
    exec(QStringLiteral("INSERT INTO G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, QUESTIONS, LEVEL_DEF_NUM) "
                        "VALUES (920001, 2, 5, %1)")
             .arg(kLevel));
    // The entry is read from the rows just inserted and not passed in as an object. They name no
    // syllabus, so the title shows the complete one.
    QVERIFY2(drillRunner->startEntry(920001, 2), qPrintable(drillRunner->result.text()));
    QCOMPARE(toolBar->title, QStringLiteral("Complete Syllabus/Fixture One"));
    // There is no entry 3 in the course, so this must fail.
    QVERIFY(!drillRunner->startEntry(920001, 3));
}

void TestSingleDrill::levelMediaAreFetchedFirst()
{
    QList<QSet<int>> fetched;
    int generatedAtFetch = -1;
    bool refuse = false;
    TCourseMediaHooks hooks;
    // Records both sets and how many questions the drill had generated at that moment. When
    // refusing, set() stores the error and its return value serves as the refusal.
    hooks.fetch = [&](const QSet<int> &current, const QSet<int> &later, bool, QWidget *, TTaskResult &result) -> bool {
        fetched << current << later;
        generatedAtFetch = drillRunner->drill ? static_cast<TFixtureDrill *>(drillRunner->drill)->questionsGenerated
                                              : -1;
        return refuse ? result.set(QStringLiteral("No network."), TTaskResult::etNetworkError) : true;
    };
    setCourseMediaHooks(hooks);
    const bool started = drillRunner->start(levelEntry(0, kLibraryLevel));
    QVERIFY2(started, qPrintable(drillRunner->result.text()));
    // Both questions of the level belong to the current set and nothing is left for later. The 0
    // below means the drill already existed but had not asked anything.
    QCOMPARE(fetched, (QList<QSet<int>>{QSet<int>{601, 602}, QSet<int>()}));
    QCOMPARE(generatedAtFetch, 0);
    // A failed fetch: its box, the end of the run, no question.
    refuse = true;
    const bool again = drillRunner->start(levelEntry(0, kLibraryLevel));
    // The hook refers to variables of this function, so it is taken out again before the checks
    // that follow.
    setCourseMediaHooks(TCourseMediaHooks());
    QVERIFY(!again);
    QCOMPARE(seen.last(), QStringLiteral("box:Error fetching content"));
    QCOMPARE(drillFinished->count(), 1);
    QCOMPARE(static_cast<TFixtureDrill *>(drillRunner->drill)->questionsGenerated, 0);
}

QTEST_MAIN(TestSingleDrill)
#include "tst_singledrill.moc"
