/*
 * Runs complete courses against a database built for the test and checks what a student and the
 * result tables would see: the rows written, the boxes shown, the tool bar and the navigator. A
 * test writes its course into the tables, builds a runner, calls start and then feeds answers,
 * closes windows or moves a clock forward. Boxes and modal windows are answered by hooks that also
 * log them, so the order of events can be compared afterwards. Time comes from two fake clocks,
 * one for the course timer and one for the program's date and time. The database lives for the
 * whole test case, so rows left by one test are removed before the next.
 */
#include <QtTest>

#include "courses/courseentry.h"
#include "database/requestgate.h"
#include "courses/schoolclass.h"
#include "courses/syllabus.h"
#include "drills/topicmanager.h"
#include "runners/courserunner.h"
#include "runners/practiserunner.h"
#include "core/clock.h"
#include "runners/coursemedia.h"
#include "runners/coursetimer.h"
#include "runners/coursetree.h"
#include "widgets/treewidget.h"
#include <QHeaderView>
#include "runners/questionrunner.h"
#include "settings/programsettings.h"
#include "tests/support/fixturetopic/fixturetopic.h"
#include "tests/support/fixturetopic/practicefixture.h"
#include "users/ltitask.h"
#include "users/user.h"
#include "widgets/forms.h"

namespace {
// Fixed keys for the fixture rows. The deletes in init go by the two course numbers, so a course
// added under another number would stay in the database for the tests that follow.
const int kUser = 1000400;
const int kLevel = 1290101;
const int kCourse = 930001;
const QString kName = QStringLiteral("Fixture Course");
// A second G_COURSE row with COURSE_TYPE 1, which an entry of kCourse points to through TEST_NUM.
const int kInnerTest = 930002;
// A level of two library questions only, and one that wants some but has none.
const int kLibraryLevel = 1290102;
const int kEmptyLevel = 1290103;
} // namespace

// The fixture base supplies the database, session, window, tool bar, the script of replies for
// modal windows and the log of what came up. The runner and its spy are raw pointers owned here:
// newRunner replaces them and cleanup deletes them, so a test that deletes one itself must also
// set it to null.
class TestCourseRunner : public TPracticeFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void runsEveryEntryToTheEnd();
    void droppedRunResumesWithItsAnswers();
    void passedDrillIsSkippedUnlessLast();
    void closingANonResumableCourseRepeatsOnContinue();
    void entryTimeOutEndsTheEntry_data();
    void entryTimeOutEndsTheEntry();
    void backwardScoreAsksAndRepeats();
    void reviewLessonsGoesBackToTheLessons_data();
    void reviewLessonsGoesBackToTheLessons();
    void preparationRefusesBeforeAnAttempt_data();
    void preparationRefusesBeforeAnAttempt();
    void mediaAreFetchedBeforeTheRun();
    void timeOutWaitsForTheOpenBox_data();
    void timeOutWaitsForTheOpenBox();
    void reenteredEntryKeepsItsSpentTime();
    void navigatorIsOnTheToolBarAndNamesTopics();
    void previousFromAPageGoesBack();
    void attemptsUsedUpRefuseTheStart();
    void courseTimeEndsTheRun();
    void courseTimeWaitsForARequestUnderWay();
    void failedSaveIsShownAndEndsTheRun();
    void leavingAPageKeepsTheCourseResumable();
    void movingBeyondTheFurthestEntryStartsIt();
    void previewWritesNothing();
    void testEntryRunsItsTestInTheCourse();
    void failedRequiredTestIsRepeated();
    void leftTestResumesInTheCourse();
    void closedCourseTestAsksTheCourse();
    void singingTopicSetsUpTheMicrophoneFirst();
    void closingDuringMicrophoneSetUpStartsNothing();
    void retranslateSetsTheRunTextsAgain();
    void platformTaskResumesUnderItsTitle();

private:
    // Makes a course of two drills with two questions each. The entryLimit is in seconds and
    // applies to entry 1 alone, where 0 means no limit. With assessed set, both drills use the
    // percentages 80 and 50 to decide how the course goes on.
    void makeCourse(bool resume, int entryLimit, bool assessed);
    void newRunner();
    // Submits one answer to the course's own drill and waits until the runner has reacted. Pass
    // "Incorrect." for a wrong answer; without an argument the tests expect the drill to be
    // passed.
    void answer(const QString &verdict = QString());
    // A course whose first entry runs a test of one two-question drill.
    void makeTestCourse(bool resume, bool passRequired);
    // The runner of the test inside the current entry, looked up again at each call because a
    // repeated entry gets another test attempt. Check it for null, as answerTest does, before
    // using it.
    TCourseTestRunner *inner() const { return course->testRunnerOf(course->currentEntry); }
    // The counterpart of answer for a question of the inner test, whose drill and form belong to
    // the test's runner and not to the course's.
    void answerTest(const QString &verdict = QString());
    QStringList testRows()
    {
        // Reads as course:entry:test:attempt:answered:action. With course 930001 and test 930002,
        // "930001:1:930002:1:2:4" is the finished first attempt of the test in entry 1, with two
        // questions answered.
        return queryRows(fx.database(),
                         QStringLiteral("select cu.COURSE_NUM || ':' || cu.COURSE_ENTRY_NUM || ':' || cu.TEST_NUM || ':' "
                                        "|| r.COURSE_ATTEMPT_NUM || ':' || r.DRILL_ATTEMPTED || ':' || r.ENTRY_ACTION "
                                        "from G_COURSE_RESULT r join G_COURSE_USER cu on cu.COURSE_USER_NUM = "
                                        "r.COURSE_USER_NUM where cu.TEST_NUM is not null order by "
                                        "r.COURSE_ATTEMPT_NUM"));
    }
    // Reads as entry:entry attempt:answered:action, so "2:1:2:4" is entry 2, first attempt, two
    // answered, action 4. The tests expect action 0 when the course goes on, 1 for a repeat, 3
    // when the student leaves, 4 on the last entry of a finished course, 5 when the course's time
    // ran out and 7 after a move to another entry.
    QStringList results()
    {
        // The course's own rows; a test entry's test has rows of its own.
        return queryRows(fx.database(),
                         QStringLiteral("select r.ENTRY_NUM || ':' || r.ENTRY_ATTEMPT_NUM || ':' || r.DRILL_ATTEMPTED || "
                                        "':' || r.ENTRY_ACTION from G_COURSE_RESULT r join G_COURSE_USER cu on "
                                        "cu.COURSE_USER_NUM = r.COURSE_USER_NUM where cu.TEST_NUM is null order by "
                                        "r.ENTRY_NUM, r.ENTRY_ATTEMPT_NUM"));
    }

    // Runs out the course's whole time.
    void expireCourse()
    {
        clock += 3600000;
        course->courseTimer->timerTick();
    }
    // The lessons before an assessed drill or a required test (entries 1 and 2).
    void makeLessonsFirst(bool testEntry);

    // Null between tests and after a test has disposed of the runner itself.
    TCourseRunner *course = nullptr;
    // Counts the ends of the current runner. It is replaced together with the runner, so the count
    // starts at 0 for each new one.
    QSignalSpy *courseFinished = nullptr;
    // The text of each message box in the order shown, in step with boxBars: the same index in
    // both lists means the same box.
    QStringList texts;
    // The tool bar's title as each box came up.
    QStringList boxBars;
    // Sees each message box; answers "Exit" of the course's confirmation.
    std::function<void(const TMessageBoxRecord &)> onBox;
    // False answers the course's confirmation with "Continue Course", true with "Exit".
    bool leaveOnExit = false;
    // Milliseconds read by the course timer in place of real time. It stands still unless a test
    // adds to it, so answering questions uses none of a time limit.
    qint64 clock = 0;
};

// Builds the database once for the whole test case and installs the message box hook. The tests
// share both, so a test must undo any change that init doesn't reset.
void TestCourseRunner::initTestCase()
{
    // Must be the same name as the table created just below, which holds the topic's levels.
    fixtureTopic()->databaseName = QStringLiteral("L_FIXTURE_COURSE");
    // Adds three levels to the fixture's SQL. Level 1 has no library share. "Library" takes 100
    // percent of its questions from the library and has two of them, 501 and 502. "Empty" wants 50
    // percent but gets no rows in L_CONTENT_QUESTION, which is what makes it unusable. The trigger
    // at the end lets a test make result writes fail on demand by setting a session variable.
    const QString sql = fixtureTopicSql()
                        + QStringLiteral("CREATE TABLE L_FIXTURE_COURSE (LEVEL_DEF_NUM INTEGER NOT NULL PRIMARY KEY);\n"
                                         "INSERT INTO L_FIXTURE_COURSE (LEVEL_DEF_NUM) VALUES (%1);\n"
                                         "INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, "
                                         "LEVEL_NAME) VALUES (%1, 15, %2, 1, 'Fixture One');\n"
                                         "INSERT INTO L_FIXTURE_COURSE (LEVEL_DEF_NUM) VALUES (%3);\n"
                                         "INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, "
                                         "LEVEL_NAME, USE_CONTENT_PERCENTAGE) VALUES (%3, 15, %2, 2, 'Library', 100);\n"
                                         "INSERT INTO L_CONTENT_QUESTION (LEVEL_DEF_NUM, QUESTION_SEQ_NUM, QUESTION_NUM) "
                                         "VALUES (%3, 1, 501);\n"
                                         "INSERT INTO L_CONTENT_QUESTION (LEVEL_DEF_NUM, QUESTION_SEQ_NUM, QUESTION_NUM) "
                                         "VALUES (%3, 2, 502);\n"
                                         "INSERT INTO L_FIXTURE_COURSE (LEVEL_DEF_NUM) VALUES (%4);\n"
                                         "INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, "
                                         "LEVEL_NAME, USE_CONTENT_PERCENTAGE) VALUES (%4, 15, %2, 3, 'Empty', 50);\n"
                                         "COMMIT;\n"
                                         // Result writes fail while FAIL_RESULT is set in the session.
                                         "CREATE EXCEPTION E_TEST_RESULT 'result refused';\n"
                                         "SET TERM ^ ;\n"
                                         "CREATE TRIGGER T_TEST_RESULT FOR G_COURSE_RESULT BEFORE INSERT OR UPDATE "
                                         "AS BEGIN IF (RDB$GET_CONTEXT('USER_SESSION', 'FAIL_RESULT') = '1') THEN "
                                         "EXCEPTION E_TEST_RESULT; END^\n"
                                         "SET TERM ; ^\n")
                              .arg(kLevel)
                              .arg(FIXTURE_TOPIC_NUM)
                              .arg(kLibraryLevel)
                              .arg(kEmptyLevel);
    QVERIFY2(create(sql, kUser, QStringLiteral("student")), qPrintable(lastError()));
    // Answers message boxes without a user. The box is logged before onBox is called, since onBox
    // may run an event loop in which further boxes come up and are logged after it.
    setMessageBoxHook([this](const TMessageBoxRecord &box) {
        seen << QStringLiteral("box:") + box.title;
        texts << box.text;
        boxBars << toolBar->title;
        // Runs while the box still counts as open, before its reply is chosen. That is where a
        // test can let the time run out under an open box.
        if (onBox)
            onBox(box);
        // An offer to resume is accepted, so a start that finds an unfinished attempt goes on with
        // it.
        if (box.buttonTexts.contains(QStringLiteral("Resume")))
            return QMessageBox::Yes;
        // The reply is read after onBox has run, and "No" stands for "Continue Course".
        if (box.buttonTexts.contains(QStringLiteral("Exit")))
            return leaveOnExit ? QMessageBox::Yes : QMessageBox::No;
        return QMessageBox::Ok;
    });
}

// Gives each test a new run, a freshly loaded syllabus list and a database without attempts or
// fixture courses. It runs once for each data row too, not just once for a test function.
void TestCourseRunner::init()
{
    // The courses inserted by the tests carry APP_NUM 1 as well.
    programSettings()->appNum = 1;
    newRun();
    session->syllabusList.reset(new TSyllabusList);
    TTaskResult r;
    QVERIFY2(session->syllabusList->loadRows(r, fx.database(), session->topics, false, skAll, 0),
             qPrintable(r.text()));
    // Attempts left by the test before would count against RETAKE. Both result queries join
    // through G_COURSE_USER, so with its rows gone they start out empty.
    exec(QStringLiteral("delete from G_COURSE_USER"));
    // The tests insert these same two course numbers again.
    exec(QStringLiteral("delete from G_COURSE where COURSE_NUM in (%1, %2)").arg(kCourse).arg(kInnerTest));
    // Takes back the "syllabus gone" row of the preparation test, which moves this level to a
    // syllabus that doesn't exist.
    exec(QStringLiteral("update G_LEVEL set SYLLABUS_NUM = 15 where LEVEL_DEF_NUM = %1").arg(kLevel));
    texts.clear();
    boxBars.clear();
    leaveOnExit = false;
    // The start value has no meaning of its own, as the tests work with differences. It is set
    // before the timer can read the clock.
    clock = 5000000;
    TCourseTimer::setMonotonicClock([this] { return clock; });
}

// Qt Test calls this after a failed test as well, so whatever a test leaves behind when a check
// returns early is cleared here.
void TestCourseRunner::cleanup()
{
    // The hooks may have captured local variables of the test that has just returned. They are
    // cleared before the runner is deleted, so nothing its destruction sets off can reach those
    // variables.
    onModal = nullptr;
    onBox = nullptr;
    TCourseRunner::setPageEntryViewer(nullptr);
    setCourseMediaHooks(TCourseMediaHooks());
    setProgramClock(nullptr);
    TCourseTimer::setMonotonicClock(nullptr);
    delete courseFinished;
    courseFinished = nullptr;
    // The runner was built on the session, the window and the tool bar, so it goes before
    // clearRun.
    delete course;
    course = nullptr;
    clearRun();
}

// RETAKE 2 allows two attempts at the course. RESUME decides whether leaving it keeps the attempt
// open or brings up the "You CANNOT resume this course" confirmation.
void TestCourseRunner::makeCourse(bool resume, int entryLimit, bool assessed)
{
    exec(QStringLiteral("INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME, RESUME, RETAKE, "
                        "RESULTS_USER_VIEW) VALUES (%1, 0, 1, '%2', %3, 2, 1)")
             .arg(kCourse)
             .arg(kName)
             .arg(resume ? 1 : 0));
    for (int n = 1; n <= 2; ++n) {
        // The %2 inside the quotes is replaced too, which gives the titles 'Drill 1' and 'Drill
        // 2'. The time limit goes to the first entry alone, so the second can't time out by
        // itself.
        exec(QStringLiteral("INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE, "
                            "TIME_LIMIT_SECS, WARNING_TIME_SECS) VALUES (%1, %2, 0, 'Drill %2', %3, 0)")
                 .arg(kCourse)
                 .arg(n)
                 .arg(n == 1 ? entryLimit : 0));
        // With two questions a drill scores 0, 50 or 100 percent. Two right answers reach the 80
        // for going forward, and two wrong ones fall below the 50 for going back.
        exec(QStringLiteral("INSERT INTO G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, QUESTIONS, LEVEL_DEF_NUM, "
                            "USE_ASSESSMENT_PERCENTAGES, PERC_FORWARD, PERC_BACKWARD) VALUES (%1, %2, 2, %3, %4, 80, "
                            "50)")
                 .arg(kCourse)
                 .arg(n)
                 .arg(kLevel)
                 .arg(assessed ? 1 : 0));
    }
}

// Replaces the runner without telling the old one to save or finish. A test can call it in the
// middle of a run to stand for a program that died; what the next runner then finds is just what
// was already written.
void TestCourseRunner::newRunner()
{
    delete courseFinished;
    delete course;
    course = new TCourseRunner(session, window, window, toolBar, nullptr);
    courseFinished = new QSignalSpy(course, &TAsyncTask::taskFinished);
}

// The checks in here return from this helper and not from the test that called it: the failure is
// recorded, but the caller runs on to its next statement.
void TestCourseRunner::answer(const QString &verdict)
{
    // The cast is unchecked and holds because the levels used here belong to the fixture topic. A
    // null drill stays null through it and is caught by the next check.
    auto *drill = static_cast<TFixtureDrill *>(course->drill);
    QVERIFY(drill);
    // The verdict has to be in the list before the answer is submitted, as the drill judges the
    // answer during submitAnswer.
    drill->verdicts << verdict;
    // The state is noted before submitting, because submitAnswer may already bring the next
    // question, the next entry or the end of the course before it returns.
    const int before = drill->questionsGenerated;
    const int finishedBefore = courseFinished->count();
    const int entryBefore = course->currentEntryNum;
    TDrillForm *form = course->questionRunner->activeForm();
    QVERIFY(form);
    form->submitAnswer();
    // An answer can lead to another drill, a further question, the end of the course or another
    // entry, and one of these is enough. The test for a changed drill comes first: when it is
    // true, the old drill, which may be gone by then, is no longer read.
    QTRY_VERIFY(course->drill != drill || drill->questionsGenerated > before
                || courseFinished->count() > finishedBefore || course->currentEntryNum != entryBefore);
}

// The plain path: two drills of two questions, so four answers take the course from the start to
// its closing message.
void TestCourseRunner::runsEveryEntryToTheEnd()
{
    makeCourse(true, 0, false);
    newRunner();
    QVERIFY2(course->start(kCourse, 0, session->topics, session->syllabusList, false),
             qPrintable(course->taskResult.text()));
    QCOMPARE(course->currentEntryNum, 1);
    QCOMPARE(toolBar->title, kName + QStringLiteral("/Part 1 - 2 more questions"));
    answer();
    // The row is there after the first of two questions, so results are written answer by answer
    // and not at the end of the drill.
    QCOMPARE(results(), QStringList{"1:1:1:0"});
    answer();
    QCOMPARE(course->currentEntryNum, 2);
    answer();
    answer();
    QCOMPARE(courseFinished->count(), 1);
    QCOMPARE(seen.last(), QStringLiteral("box:") + kName);
    QCOMPARE(texts.last(), QStringLiteral("You have finished the course!\n\nUse the Home page on the main screen to "
                                          "review your scores."));
    // Entry 1 ends with action 0 because the course went on from it; entry 2, the last one, ends
    // with 4.
    QCOMPARE(results(), (QStringList{"1:1:2:0", "2:1:2:4"}));
    QCOMPARE(course->activityKey, kCourse);
}

// Shows that an answer survives without any orderly end. One of two questions is answered, the
// runner is replaced, and the new one finds one answered and one to go.
void TestCourseRunner::droppedRunResumesWithItsAnswers()
{
    makeCourse(true, 0, false);
    newRunner();
    QVERIFY(course->start(kCourse, 0, session->topics, session->syllabusList, false));
    answer();
    // The program dies: no save call, the runner just goes.
    newRunner();
    // The second argument of start is the attempt to take up again; the 0 used elsewhere asks for
    // no particular attempt.
    QVERIFY2(course->start(kCourse, 1, session->topics, session->syllabusList, false),
             qPrintable(course->taskResult.text()));
    QCOMPARE(course->currentEntryNum, 1);
    QCOMPARE(texts.last(), QStringLiteral("You are resuming at Fixture Topic (part 1 of 2) and have 1 question to "
                                          "attempt."));
    QCOMPARE(course->currentEntry->tally.questionsAnswered, 1);
    answer();
    QCOMPARE(course->currentEntryNum, 2);
    // Still entry attempt 1 with both answers: the answer from before the break and the one after
    // it share a row.
    QCOMPARE(results().first(), QStringLiteral("1:1:2:0"));
}

// Entry 1 is passed with two right answers and then asked for again. The course must come out at
// entry 2 and must not count this as its end.
void TestCourseRunner::passedDrillIsSkippedUnlessLast()
{
    makeCourse(true, 0, false);
    newRunner();
    QVERIFY(course->start(kCourse, 0, session->topics, session->syllabusList, false));
    answer();
    answer();
    QCOMPARE(course->currentEntryNum, 2);
    // Moving back to the passed first entry goes on to the second.
    course->gotoEntry(1);
    QTRY_COMPARE(course->currentEntryNum, 2);
    QCOMPARE(courseFinished->count(), 0);
}

// With RESUME 0, closing the question window first asks for confirmation. The hook declines to
// leave, and the entry is then taken again from its start as a new attempt.
void TestCourseRunner::closingANonResumableCourseRepeatsOnContinue()
{
    makeCourse(false, 0, false);
    newRunner();
    QVERIFY(course->start(kCourse, 0, session->topics, session->syllabusList, false));
    answer();
    course->questionRunner->activeForm()->close();
    QTRY_VERIFY(texts.filter(QStringLiteral("Are you sure")).size() == 1);
    QVERIFY(texts.last().startsWith(QStringLiteral("You CANNOT resume this course")));
    // The box is left with "Continue Course": the entry starts again.
    QTRY_VERIFY(course->questionRunner->activeForm() && course->questionRunner->activeForm()->isVisible());
    QCOMPARE(courseFinished->count(), 0);
    QCOMPARE(course->currentEntryNum, 1);
    QCOMPARE(course->currentEntry->entryAttemptNum, 2);
}

// The drill has two questions, and the one open at the time-out is scored if it holds an answer.
// One answered before plus the open one makes 2, and the drill is complete; none before makes 1 of
// 2, and the run ends as if the student had left, with action 3.
void TestCourseRunner::entryTimeOutEndsTheEntry_data()
{
    QTest::addColumn<bool>("assessed");
    QTest::addColumn<int>("answeredBefore");
    QTest::addColumn<bool>("nothingEntered");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("entryAfter");
    QTest::addColumn<bool>("ended");
    // The answer entered when the time ran out is scored too.
    QTest::newRow("all answered: the decision goes on") << false << 1 << false << QStringList{"1:1:2:0"} << 2 << false;
    QTest::newRow("questions left: the student has left")
        << false << 0 << false << QStringList{"1:1:1:3"} << 1 << true;
    // Both questions count as answered here too, but an assessed drill that ran out of time isn't
    // accepted: action 1 closes the attempt and a second one begins in the same entry.
    QTest::newRow("assessed: the drill starts again") << true << 1 << false << QStringList{"1:1:2:1"} << 1 << false;
    // The last question had no answer yet: it is not counted as answered.
    QTest::newRow("no answer at the time-out") << false << 1 << true << QStringList{"1:1:1:3"} << 1 << true;
}

// Entry 1 has 30 seconds. The clock stands still while the questions before the time-out are
// answered and then jumps 31 seconds at once.
void TestCourseRunner::entryTimeOutEndsTheEntry()
{
    QFETCH(bool, assessed);
    QFETCH(int, answeredBefore);
    QFETCH(bool, nothingEntered);
    QFETCH(QStringList, rows);
    QFETCH(int, entryAfter);
    QFETCH(bool, ended);
    makeCourse(true, 30, assessed);
    newRunner();
    QVERIFY(course->start(kCourse, 0, session->topics, session->syllabusList, false));
    for (int i = 0; i < answeredBefore; ++i)
        answer();
    auto *form = qobject_cast<TFixtureDrillForm *>(course->questionRunner->activeForm());
    QVERIFY(form);
    // A form with a missing answer reports this text, which is how the test stands for a student
    // who had entered nothing when the time ran out.
    form->missingAnswer = nothingEntered ? QStringLiteral("You have not selected an answer!") : QString();
    clock += 31000;
    // Nothing here calls the timer directly. The runner's own timer has to tick in real time and
    // notice the moved clock, hence the long limit.
    QTRY_VERIFY_WITH_TIMEOUT(courseFinished->count() == 1 || results() == rows, 15000);
    QTRY_COMPARE(results(), rows);
    QCOMPARE(course->currentEntryNum, entryAfter);
    QCOMPARE(courseFinished->count(), ended ? 1 : 0);
    if (ended)
        QCOMPARE(texts.last(), QStringLiteral("You have exited the course before completing it, and you can resume "
                                              "from where you left off at a later date."));
    // The row of the first attempt can be on file before the repeat has begun, so the attempt
    // number is waited for separately.
    if (assessed)
        QTRY_COMPARE(course->currentEntry->entryAttemptNum, 2);
}

// Takes the same assessed drill twice, first with 0 percent and then with 100, and compares the
// choices offered after each.
void TestCourseRunner::backwardScoreAsksAndRepeats()
{
    makeCourse(true, 0, true);
    // Without this a wrong answer could bring up the offer to retry the question, which the script
    // has no reply for.
    session->cls->RETRYWRONG = false;
    newRunner();
    QVERIFY(course->start(kCourse, 0, session->topics, session->syllabusList, false));
    // Two result pages, then the choice: only the repeat is offered.
    script << QStringLiteral("go") << QStringLiteral("go") << QStringLiteral("Repeat drill");
    answer(QStringLiteral("Incorrect."));
    answer(QStringLiteral("Incorrect."));
    QTRY_COMPARE(course->currentEntry->entryAttemptNum, 2);
    QCOMPARE(seen.filter(QStringLiteral("decision:")), QStringList{"decision:Repeat drill"});
    QCOMPARE(course->currentEntryNum, 1);
    // A repeated entry must not move the furthest entry reached.
    QCOMPARE(course->furthestEntryNum, 1);
    // Forward: repeat or go on; "Continue" is clicked.
    script << QStringLiteral("Continue");
    answer();
    answer();
    QTRY_COMPARE(course->currentEntryNum, 2);
    QCOMPARE(seen.filter(QStringLiteral("decision:")).last(), QStringLiteral("decision:Repeat drill|Continue"));
}

// Builds four entries so that a "Review lessons" choice has lessons to go back to. For the test
// variant, entry 3 is first written as a drill like entry 4 and then turned into a test.
void TestCourseRunner::makeLessonsFirst(bool testEntry)
{
    // 1 and 2 lessons, 3 the drill or test, 4 a drill.
    exec(QStringLiteral("INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME, RESUME, RETAKE) "
                        "VALUES (%1, 0, 1, '%2', 1, 2)")
             .arg(kCourse)
             .arg(kName));
    for (int n = 1; n <= 2; ++n)
        exec(QStringLiteral("INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE, LESSON_NUM) "
                            "VALUES (%1, %2, 1, 'Lesson %2', %2)")
                 .arg(kCourse)
                 .arg(n));
    for (int n = 3; n <= 4; ++n) {
        exec(QStringLiteral("INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) VALUES "
                            "(%1, %2, 0, 'Drill %2')")
                 .arg(kCourse)
                 .arg(n));
        // The fourth value marks entry 3 as assessed, and just when it stays a drill. Entry 4 is
        // never assessed.
        exec(QStringLiteral("INSERT INTO G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, QUESTIONS, LEVEL_DEF_NUM, "
                            "USE_ASSESSMENT_PERCENTAGES, PERC_FORWARD, PERC_BACKWARD) VALUES (%1, %2, 2, %3, %4, 80, "
                            "50)")
                 .arg(kCourse)
                 .arg(n)
                 .arg(kLevel)
                 .arg(n == 3 && !testEntry ? 1 : 0));
    }
    if (!testEntry)
        return;
    // COURSE_TYPE 1 marks the row as a test. TEST_TELLANSWER is 0, so no result page follows a
    // wrong answer in it.
    exec(QStringLiteral("INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME, RESUME, RETAKE, "
                        "TEST_TELLANSWER) VALUES (%1, 1, 1, 'Inner Test', 1, 5, 0)")
             .arg(kInnerTest));
    exec(QStringLiteral("INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) VALUES (%1, 1, 0, "
                        "'Drill')")
             .arg(kInnerTest));
    exec(QStringLiteral("INSERT INTO G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, QUESTIONS, LEVEL_DEF_NUM) VALUES "
                        "(%1, 1, 2, %2)")
             .arg(kInnerTest)
             .arg(kLevel));
    // Entry 3 stops being a drill, so its drill row goes before the type is changed to 2 and the
    // test is linked.
    exec(QStringLiteral("delete from G_COURSE_ENTRY_DRILL where COURSE_NUM = %1 and ENTRY_NUM = 3").arg(kCourse));
    exec(QStringLiteral("update G_COURSE_ENTRY set ENTRY_TYPE = 2, TEST_NUM = %1, TEST_PASS_REQUIRED = 1, "
                        "TEST_PASS_PERCENTAGE = 80 where COURSE_NUM = %2 and ENTRY_NUM = 3")
             .arg(kInnerTest)
             .arg(kCourse));
}

void TestCourseRunner::reviewLessonsGoesBackToTheLessons_data()
{
    QTest::addColumn<bool>("testEntry");
    QTest::addColumn<QString>("offered");
    QTest::newRow("assessed drill") << false << "decision:Review lessons|Repeat drill";
    QTest::newRow("required test") << true << "decision:Review lessons|Repeat test";
}

// Answers entry 3 wrongly in both variants and follows the way back: both lessons are shown again,
// and entry 3 then comes up in its second attempt.
void TestCourseRunner::reviewLessonsGoesBackToTheLessons()
{
    QFETCH(bool, testEntry);
    QFETCH(QString, offered);
    makeLessonsFirst(testEntry);
    session->cls->RETRYWRONG = false;
    QStringList pages;
    // Stands in for the page window and goes on at once, so start runs through both lessons to
    // entry 3. The viewer is static and refers to the local list; cleanup takes it out.
    TCourseRunner::setPageEntryViewer([&pages](const TCourseEntry *entry, const QString &, const QString &, bool,
                                               QWidget *) {
        pages << entry->title;
        return int(TCourseRunner::pageNext);
    });
    newRunner();
    QVERIFY2(course->start(kCourse, 0, session->topics, session->syllabusList, false),
             qPrintable(course->taskResult.text()));
    QTRY_COMPARE(course->currentEntryNum, 3);
    QCOMPARE(pages, (QStringList{"Lesson 1", "Lesson 2"}));
    // Both answers wrong, then "Review lessons" is clicked.
    if (!testEntry)
        script << QStringLiteral("go") << QStringLiteral("go");
    // The last reply in the script, behind the two "go" replies that the drill's result pages use
    // up. The test shows no such pages, and a spare "go" would be taken for the reply to the
    // decision.
    script << QStringLiteral("Review lessons");
    for (int i = 0; i < 2; ++i) {
        if (testEntry)
            answerTest(QStringLiteral("Incorrect."));
        else
            answer(QStringLiteral("Incorrect."));
    }
    // Two pages from the first pass and two from the review.
    QTRY_COMPARE(pages.size(), 4);
    QCOMPARE(seen.filter(QStringLiteral("decision:")), QStringList{offered});
    QCOMPARE(pages.mid(2), (QStringList{"Lesson 1", "Lesson 2"}));
    // Back at the entry after the lessons, in its second attempt.
    QTRY_COMPARE(course->currentEntryNum, 3);
    QCOMPARE(course->currentEntry->entryAttemptNum, 2);
    QCOMPARE(courseFinished->count(), 0);
}

// Each row breaks the course in one way with an SQL statement that is run after the course has
// been made. The breaks are in entry 2 or in the level itself, so a start that looked no further
// than a working first entry would miss some of them.
void TestCourseRunner::preparationRefusesBeforeAnAttempt_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("details");
    // Entry 2 gets the level that wants half its questions from the library and has none there.
    QTest::newRow("level without content")
        << QStringLiteral("update G_COURSE_ENTRY_DRILL set LEVEL_DEF_NUM = %1 where COURSE_NUM = %2 and ENTRY_NUM = 2")
               .arg(kEmptyLevel)
               .arg(kCourse)
        << "Course Fixture Course has one or more drills with levels that do not have enough content.\n\nIt is most "
           "likely that the levels have not yet had content added.  It is also possible that customisable content "
           "(such as chords and scales) that has been added to these levels, might have been deleted using one of the "
           "editors.\n\nThe course CANNOT be used until all the levels have enough content.\n\n"
        << "Entry 2: You must specify at least one library question.\n";
    // the entry's level lies in a syllabus the school no longer has
    QTest::newRow("syllabus gone")
        << QStringLiteral("update G_LEVEL set SYLLABUS_NUM = 1290999 where LEVEL_DEF_NUM = %1").arg(kLevel)
        << "Course Fixture Course uses a level that has a problem."
        << "Unknown syllabus number 1290999.";
    // The number 77 is unknown because the test's lesson check accepts numbers below 50.
    QTest::newRow("lesson not on file")
        << QStringLiteral("update G_COURSE_ENTRY set ENTRY_TYPE = 1, LESSON_NUM = 77 where COURSE_NUM = %1 and "
                          "ENTRY_NUM = 2")
               .arg(kCourse)
        << "Course Fixture Course uses a level that has a problem."
        << "Unable to find lesson with number 77.";
}

// Starts a broken course and checks the refusal, its message and its details. The start must fail
// before it writes an attempt, otherwise a student would lose one to a course that can't run.
void TestCourseRunner::preparationRefusesBeforeAnAttempt()
{
    QFETCH(QString, change);
    QFETCH(QString, message);
    QFETCH(QString, details);
    makeCourse(true, 0, false);
    exec(change);
    // Acts just when the change has turned entry 2 into a lesson, which must not keep a drill row.
    // For the other changes the exists clause finds nothing and the drill stays.
    exec(QStringLiteral("delete from G_COURSE_ENTRY_DRILL where COURSE_NUM = %1 and ENTRY_NUM = 2 and exists (select 1 "
                        "from G_COURSE_ENTRY e where e.COURSE_NUM = %1 and e.ENTRY_NUM = 2 and e.ENTRY_TYPE = 1)")
             .arg(kCourse));
    TCourseRunnerEntry::setLessonCheck([](int lessonNum) { return lessonNum < 50; });
    newRunner();
    const bool started = course->start(kCourse, 0, session->topics, session->syllabusList, false);
    // Taken out before the first check, since a failing check leaves the function and cleanup
    // doesn't reset this one.
    TCourseRunnerEntry::setLessonCheck(nullptr);
    QVERIFY(!started);
    QCOMPARE(course->taskResult.message(), message);
    QVERIFY2(course->taskResult.details().contains(details), qPrintable(course->taskResult.details()));
    // Refused before the attempt: nothing on file, no attempt used, no drill started.
    QCOMPARE(queryRows(fx.database(), "select count(*) from G_COURSE_USER"), QStringList{"0"});
    QVERIFY(!course->drill);
}

// Starts twice, first with media that can be fetched and then with one that can't. The hook
// records what is asked for and whether a question had already been generated by then.
void TestCourseRunner::mediaAreFetchedBeforeTheRun()
{
    makeCourse(true, 0, false);
    // Entry 2 moves to the library level. Entry 1 keeps a level without library questions, which
    // is why the first of the two recorded sets is empty.
    exec(QStringLiteral("update G_COURSE_ENTRY_DRILL set LEVEL_DEF_NUM = %1 where COURSE_NUM = %2 and ENTRY_NUM = 2")
             .arg(kLibraryLevel)
             .arg(kCourse));
    QList<QSet<int>> fetched;
    bool questionAsked = false;
    TCourseMediaHooks hooks;
    bool answerMedia = false;
    hooks.fetch = [&](const QSet<int> &current, const QSet<int> &later, bool withAnswers, QWidget *,
                      TTaskResult &result) -> bool {
        questionAsked = fixtureTopic()->lastDrill && fixtureTopic()->lastDrill->questionsGenerated > 0;
        fetched << current << later;
        answerMedia = withAnswers;
        // Question 999 is added for the second start and plays the medium that can't be fetched.
        if (later.contains(999))
            return result.set(QStringLiteral("The media server is away."), TTaskResult::etNetworkError);
        return true;
    };
    setCourseMediaHooks(hooks);
    // The topic outlives the tests, so a drill from an earlier one could otherwise make it look as
    // if a question had come before the fetch.
    fixtureTopic()->lastDrill = nullptr;
    newRunner();
    QVERIFY2(course->start(kCourse, 0, session->topics, session->syllabusList, false),
             qPrintable(course->taskResult.text()));
    // One fetch, before the first question: entry 2's level asks both its questions.
    QCOMPARE(fetched, (QList<QSet<int>>{QSet<int>(), QSet<int>{501, 502}}));
    QVERIFY(!questionAsked);
    // A course shows its wrong answers: their media come too.
    QVERIFY(answerMedia);
    QCOMPARE(QSet<int>(course->entryAt(2)->contentQuestions.begin(), course->entryAt(2)->contentQuestions.end()),
             (QSet<int>{501, 502}));
    // A failed fetch refuses the start with the store's reason.
    exec(QStringLiteral("INSERT INTO L_CONTENT_QUESTION (LEVEL_DEF_NUM, QUESTION_SEQ_NUM, QUESTION_NUM) VALUES (%1, 3, "
                        "999)")
             .arg(kLibraryLevel));
    // The level now has three library questions, and asking for three makes sure that 999 is among
    // those chosen.
    exec(QStringLiteral("update G_COURSE_ENTRY_DRILL set QUESTIONS = 3 where COURSE_NUM = %1 and ENTRY_NUM = 2")
             .arg(kCourse));
    // Removes the attempt of the first start, so that the count of 0 at the end speaks for the
    // refused start alone.
    exec(QStringLiteral("delete from G_COURSE_USER"));
    newRunner();
    const bool started = course->start(kCourse, 0, session->topics, session->syllabusList, false);
    // No other clean-up removes this row, so it goes before the checks that could leave the
    // function early.
    exec(QStringLiteral("delete from L_CONTENT_QUESTION where QUESTION_NUM = 999"));
    QVERIFY(!started);
    QCOMPARE(course->taskResult.message(), QStringLiteral("Error fetching content"));
    QVERIFY(course->taskResult.details().contains(QStringLiteral("The media server is away.")));
    QCOMPARE(queryRows(fx.database(), "select count(*) from G_COURSE_USER"), QStringList{"0"});
}

void TestCourseRunner::timeOutWaitsForTheOpenBox_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("result page") << "result";
    QTest::newRow("retry question") << "retry";
    QTest::newRow("decision") << "decision";
    QTest::newRow("leaving confirmation") << "confirmation";
    QTest::newRow("time warning") << "warning";
}

// Lets the course's time run out while a box or window is open. The run has to wait for it to
// close and then end exactly once, even though the owner deletes the runner right after its end.
void TestCourseRunner::timeOutWaitsForTheOpenBox()
{
    QFETCH(QString, box);
    // The confirmation comes up for a course that can't be resumed, so that row alone is made
    // without RESUME.
    const bool resume = box != QLatin1String("confirmation");
    // The decision row needs an assessed drill, as it is the score against the percentages that
    // brings up the choice.
    makeCourse(resume, 0, box == QLatin1String("decision"));
    // The limit is 600 seconds with a warning 120 seconds before the end. The alert type is set
    // just for the warning row, so that no warning gets in the way of the others.
    exec(QStringLiteral("update G_COURSE set TIME_LIMIT = 600, TIMER_ALERT_TYPE = %1, WARNING_TIME_SECS = 120 where "
                        "COURSE_NUM = %2")
             .arg(box == QLatin1String("warning") ? 2 : 0)
             .arg(kCourse));
    session->cls->RETRYWRONG = box == QLatin1String("retry");
    newRunner();
    // The owner deletes the runner as the program does, one pass after its end.
    QPointer<TCourseRunner> owned = course;
    TTaskResult ended;
    int ends = 0;
    connect(course, &TAsyncTask::taskFinished, this, [&] {
        ++ends;
        // Copied now because the runner is gone by the time the result is compared.
        ended = owned->taskResult;
        // Deletion starts one pass of the event loop later, outside the signal the runner is still
        // sending. The member pointers are set to null so that cleanup doesn't delete them again.
        QTimer::singleShot(0, this, [&] {
            delete courseFinished;
            courseFinished = nullptr;
            owned->deleteLater();
            course = nullptr;
        });
    });
    QVERIFY(course->start(kCourse, 0, session->topics, session->syllabusList, false));
    // The course's time runs out while the box is open, in the box's own loop.
    bool expired = false;
    auto runOut = [&] {
        // The hook fires again for later boxes, among them the one that reports the time-out, and
        // the runner may already be gone. The time runs out just under the first box.
        if (expired || !owned)
            return;
        // Set before the tick and the wait, because both can bring up another box and so call this
        // function again.
        expired = true;
        // An hour is 3600 seconds, far past the limit of 600 whatever has gone before.
        clock += 3600000;
        owned->courseTimer->timerTick();
        // Keeps the event loop going while the box is open. A run that didn't wait would end and
        // be deleted in these 30 milliseconds.
        QTest::qWait(30);
    };
    // Result page, retry question and decision come through the hook for modal windows; the
    // confirmation and the warning are message boxes and come through the other one.
    if (box == QLatin1String("result") || box == QLatin1String("retry") || box == QLatin1String("decision"))
        onModal = [&](QWidget *) { runOut(); };
    else
        onBox = [&](const TMessageBoxRecord &) { runOut(); };
    if (box == QLatin1String("confirmation")) {
        course->questionRunner->activeForm()->close();
    } else if (box == QLatin1String("warning")) {
        // Two minutes before the end the warning comes up over the question.
        clock += 481000;
        // After 481 of 600 seconds 119 are left, just under the 120 at which the warning is due.
        course->courseTimer->timerTick();
    } else if (box == QLatin1String("decision")) {
        // Two right answers complete the assessed drill and bring up the choice between repeating
        // and going on.
        answer();
        answer();
    } else {
        answer(QStringLiteral("Incorrect."));
    }
    QTRY_VERIFY(!owned);
    QVERIFY(expired);
    QCOMPARE(ends, 1);
    QCOMPARE(ended.message(), QStringLiteral("You have run out of time!"));
    // The highest action on file is 5, the one for a course whose time ran out.
    QCOMPARE(queryRows(fx.database(), "select max(ENTRY_ACTION) from G_COURSE_RESULT"), QStringList{"5"});
    QCOMPARE(texts.filter(QStringLiteral("You have run out of time!")).size(), 1);
}

// Time already spent in an entry must count when the student comes back to it, or leaving and
// returning would refill the limit.
void TestCourseRunner::reenteredEntryKeepsItsSpentTime()
{
    makeCourse(true, 60, false);
    QDateTime now(QDate(2026, 3, 2), QTime(9, 0));
    // The program's clock is held as well, and it is the one moved here. The 20 seconds must
    // therefore come from the times recorded for the first attempt, as the course timer's own
    // clock never moves in this test.
    setProgramClock([&now] { return now; });
    newRunner();
    QVERIFY(course->start(kCourse, 0, session->topics, session->syllabusList, false));
    QVERIFY(course->navigator);
    course->navigator->show();
    QVERIFY(QTest::qWaitForWindowExposed(course->navigator));
    answer();
    now = now.addSecs(20);
    answer();
    QTRY_COMPARE(course->currentEntryNum, 2);
    // Back to entry 1 through the navigator: a double click, then the click of its release.
    TTreeWidget *tree = course->navigator->tree();
    // Entry 1 has to be open for choosing before it is clicked, and the navigator may enable it a
    // little after the change of entry.
    QTRY_VERIFY(!tree->topLevelItem(0)->isDisabled());
    const QRect rect = tree->visualItemRect(tree->topLevelItem(0));
    // A point just inside the third column, at the height of the first entry.
    const QPoint at(tree->header()->sectionPosition(2) + 4, rect.center().y());
    // press, release, the double click and its release, as the window system sends them
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // One move to entry 1 in its second attempt; the extra click and release must not start a
    // third.
    QTRY_COMPARE(course->currentEntryNum, 1);
    QCOMPARE(course->currentEntry->entryAttemptNum, 2);
    // Its first attempt took 20 of its 60 seconds.
    QCOMPARE(course->courseTimer->remainingSeconds(0), 40);
}

// Follows the navigator through a run: its place beside the host window, the action on the tool
// bar, the texts it shows and its removal at the end.
void TestCourseRunner::navigatorIsOnTheToolBarAndNamesTopics()
{
    makeCourse(true, 0, false);
    // A third entry that is a page, with [[ ]] markup in its title. The navigator has to show the
    // title with the markup resolved.
    exec(QStringLiteral("INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE, DISPLAY_DESC) "
                        "VALUES (%1, 3, 3, 'Read the [[duration=4 plural]]', 'Words')")
             .arg(kCourse));
    QWidget host;
    host.move(200, 150);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    delete courseFinished;
    delete course;
    // Built by hand because newRunner passes the fixture's window, and the position can be
    // compared just with a host whose place is known.
    course = new TCourseRunner(session, window, &host, toolBar, nullptr);
    courseFinished = new QSignalSpy(course, &TAsyncTask::taskFinished);
    QVERIFY(course->start(kCourse, 0, session->topics, session->syllabusList, false));
    QVERIFY(course->navigator);
    // Ten pixels below the top left corner of the host's inner area, in screen coordinates.
    QCOMPARE(course->navigator->pos(), host.mapToGlobal(QPoint(0, 10)));
    QCOMPARE(toolBar->navigatorAction.data(), course->navigator->toggleAction());
    TTreeWidget *tree = course->navigator->tree();
    QTRY_COMPARE(tree->topLevelItem(0)->text(2), QStringLiteral("Fixture Topic"));
    QVERIFY(!tree->topLevelItem(2)->text(2).contains(QStringLiteral("[[")));
    // Hidden and shown again from the tool bar's action.
    course->navigator->close();
    QTRY_VERIFY(course->navigator->isHidden());
    toolBar->navigatorAction->trigger();
    QTRY_VERIFY(course->navigator->isVisible());
    // Four answers finish both drills. The page then opens without a viewer set, is closed like in
    // leavingAPageKeepsTheCourseResumable, and that ends the run.
    answer();
    answer();
    answer();
    answer();
    QTRY_COMPARE(courseFinished->count(), 1);
    QVERIFY(!toolBar->navigatorAction);
}

// With RETAKE 1 a single finished attempt uses up the course, so the next start must be refused
// with the message about the maximum.
void TestCourseRunner::attemptsUsedUpRefuseTheStart()
{
    makeCourse(true, 0, false);
    exec(QStringLiteral("update G_COURSE set RETAKE = 1 where COURSE_NUM = %1").arg(kCourse));
    newRunner();
    QVERIFY(course->start(kCourse, 0, session->topics, session->syllabusList, false));
    for (int i = 0; i < 4; ++i)
        answer();
    QCOMPARE(courseFinished->count(), 1);
    newRunner();
    QVERIFY(!course->start(kCourse, 0, session->topics, session->syllabusList, false));
    QVERIFY(course->taskResult.message().startsWith(
        QStringLiteral("You have already attempted 'Fixture Course' the maximum number of times!")));
}

// The course limit ends the run in the middle of entry 1 and also closes the attempt for good,
// although the course itself allows resuming.
void TestCourseRunner::courseTimeEndsTheRun()
{
    makeCourse(true, 0, false);
    exec(QStringLiteral("update G_COURSE set TIME_LIMIT = 60 where COURSE_NUM = %1").arg(kCourse));
    newRunner();
    QVERIFY(course->start(kCourse, 0, session->topics, session->syllabusList, false));
    answer();
    clock += 61000;
    QTRY_COMPARE_WITH_TIMEOUT(courseFinished->count(), 1, 15000);
    QCOMPARE(course->taskResult.message(), QStringLiteral("You have run out of time!"));
    QCOMPARE(seen.last(), QStringLiteral("box:") + kName);
    // One answer was given before and the open question is scored at the time-out, which makes 2,
    // with action 5.
    QCOMPARE(results(), QStringList{"1:1:2:5"});
    // The attempt's time is used up: no resume.
    newRunner();
    QVERIFY(!course->start(kCourse, 1, session->topics, session->syllabusList, false));
    QCOMPARE(course->taskResult.message(),
             QStringLiteral("Your previous attempt of 'Fixture Course' exceeded the time limit.  You cannot resume "
                            "this attempt."));
}

// The timer ticks inside a request still waiting for its reply (the cloud driver refuses a request inside
// another): the spent time is written on a tick between requests, and a time run out ends the run once the
// request has ended.
void TestCourseRunner::courseTimeWaitsForARequestUnderWay()
{
    makeCourse(true, 0, false);
    exec(QStringLiteral("update G_COURSE set TIME_LIMIT = 60 where COURSE_NUM = %1").arg(kCourse));
    QDateTime now(QDate(2026, 3, 2), QTime(9, 0));
    setProgramClock([&now] { return now; });
    newRunner();
    QVERIFY(course->start(kCourse, 0, session->topics, session->syllabusList, false));
    answer();
    const auto latest = [this] {
        return queryRows(fx.database(), QStringLiteral("select max(ATTEMPT_LATEST) from G_COURSE_ATTEMPT_TIME"));
    };
    // The latest time written so far, to compare with while the request is under way and again
    // after the run.
    const QStringList written = latest();
    {
        // Stands for a request that still waits for its reply, until the end of this block
        // releases it.
        const TRequestGate::Hold underWay;
        // Both clocks move by the same 31 seconds: the course timer measures with one and the time
        // written to the table comes from the other. The tick that follows must leave the table as
        // it was.
        now = now.addSecs(31);
        clock += 31000;
        course->courseTimer->timerTick();
        QCOMPARE(latest(), written);
        // Now 61 of 60 seconds are gone. The time is up, but the run may not end while the request
        // is held.
        clock += 30000;
        course->courseTimer->timerTick();
        QTest::qWait(50);
        QCOMPARE(courseFinished->count(), 0);
    }
    QTRY_COMPARE_WITH_TIMEOUT(courseFinished->count(), 1, 15000);
    QCOMPARE(course->taskResult.message(), QStringLiteral("You have run out of time!"));
    QCOMPARE(results(), QStringList{"1:1:2:5"});
    // The time held back during the request has been written after all.
    QVERIFY(latest() != written);
}

// A result write that fails must be shown to the student and end the run, not be passed over in
// silence.
void TestCourseRunner::failedSaveIsShownAndEndsTheRun()
{
    makeCourse(true, 0, false);
    newRunner();
    QVERIFY(course->start(kCourse, 0, session->topics, session->syllabusList, false));
    answer();
    // Sets the variable that the trigger on G_COURSE_RESULT reads. It belongs to the database
    // session, so it acts on writes made over the same connection.
    exec("execute block as begin rdb$set_context('USER_SESSION', 'FAIL_RESULT', '1'); end");
    answer();
    // Cleared before the checks, because a failing check would otherwise leave the later tests
    // with refused writes.
    exec("execute block as begin rdb$set_context('USER_SESSION', 'FAIL_RESULT', null); end");
    QTRY_COMPARE(courseFinished->count(), 1);
    QCOMPARE(course->taskResult.message(), QStringLiteral("Unable to write course Fixture Course results."));
    QCOMPARE(seen.last(), QStringLiteral("box:") + kName);
    // The row still holds the first answer alone: the refused write has changed nothing.
    QCOMPARE(results(), QStringList{"1:1:1:0"});
}

// Closing a page without going on counts as leaving the course. Since it can be resumed, the
// student is told so and no confirmation is asked.
void TestCourseRunner::leavingAPageKeepsTheCourseResumable()
{
    makeCourse(true, 0, false);
    // Turns the first drill into a page with text of its own; the drill row that no longer fits is
    // deleted next.
    exec(QStringLiteral("update G_COURSE_ENTRY set ENTRY_TYPE = 3, DISPLAY_DESC = 'Welcome' where COURSE_NUM = %1 "
                        "and ENTRY_NUM = 1")
             .arg(kCourse));
    exec(QStringLiteral("delete from G_COURSE_ENTRY_DRILL where COURSE_NUM = %1 and ENTRY_NUM = 1").arg(kCourse));
    newRunner();
    QVERIFY2(course->start(kCourse, 0, session->topics, session->syllabusList, false),
             qPrintable(course->taskResult.text()));
    // The page window is closed instead of going on.
    QTRY_COMPARE(courseFinished->count(), 1);
    // No page viewer is set here, so the real window opens. The fixture has no reply for it, logs
    // it as unknown and closes it.
    QVERIFY(seen.contains(QStringLiteral("unknown:coursePage")));
    QCOMPARE(texts.last(), QStringLiteral("You have exited the course before completing it, and you can resume from "
                                          "where you left off at a later date."));
    // Nothing was gone through, so the count is 0, with action 3 for leaving.
    QCOMPARE(results(), QStringList{"1:1:0:3"});
    // The page's toolbar: its place in the course, no drill's score.
    QCOMPARE(toolBar->title, kName + QStringLiteral("/Part 1"));
    QCOMPARE(toolBar->scores, QStringLiteral("|"));
}

// Entry 2 has not been reached yet when it is asked for. The course doesn't jump ahead: it takes
// entry 1, the furthest so far, again in a second attempt.
void TestCourseRunner::movingBeyondTheFurthestEntryStartsIt()
{
    makeCourse(true, 0, false);
    newRunner();
    QVERIFY(course->start(kCourse, 0, session->topics, session->syllabusList, false));
    answer();
    course->gotoEntry(2);
    QTRY_COMPARE(course->currentEntry->entryAttemptNum, 2);
    QCOMPARE(course->currentEntryNum, 1);
    QCOMPARE(courseFinished->count(), 0);
    // The first attempt is closed with action 7 and its one answer. The second has no row yet, as
    // nothing has been answered in it.
    QCOMPARE(results(), (QStringList{"1:1:1:7"}));
}

// The last argument of start asks for a preview. The course runs to its end as usual but leaves no
// result rows, and the closing message doesn't point to scores on the Home page.
void TestCourseRunner::previewWritesNothing()
{
    makeCourse(true, 30, false);
    newRunner();
    QVERIFY(course->start(kCourse, 0, session->topics, session->syllabusList, true));
    for (int i = 0; i < 4; ++i)
        answer();
    QCOMPARE(courseFinished->count(), 1);
    QCOMPARE(texts.last(), QStringLiteral("You have finished the course!"));
    QCOMPARE(results(), QStringList());
}

// Goes back from page 2 to page 1 and then on to the end, which gives both pages two attempts.
void TestCourseRunner::previousFromAPageGoesBack()
{
    exec(QStringLiteral("INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME, RESUME, RETAKE) VALUES "
                        "(%1, 0, 1, '%2', 1, 2)")
             .arg(kCourse)
             .arg(kName));
    for (int n = 1; n <= 2; ++n)
        exec(QStringLiteral("INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE, DISPLAY_DESC) "
                            "VALUES (%1, %2, 3, 'Page %2', 'Words')")
                 .arg(kCourse)
                 .arg(n));
    // Next, back from page 2, then next and next to the end.
    QList<int> exits{TCourseRunner::pageNext, TCourseRunner::pagePrevious, TCourseRunner::pageNext,
                     TCourseRunner::pageNext};
    QStringList pages;
    // Logs title, "<" if going back is offered, and the label of the next button. "Page 2<|&Finish
    // Course" is thus the last page with a way back.
    TCourseRunner::setPageEntryViewer([&](const TCourseEntry *entry, const QString &, const QString &next,
                                          bool previous, QWidget *) {
        pages << entry->title + (previous ? QStringLiteral("<") : QString()) + QLatin1Char('|') + next;
        // With the planned exits used up the page counts as closed, so a run that shows too many
        // pages ends instead of going round for ever.
        return exits.isEmpty() ? int(TCourseRunner::pageClosed) : exits.takeFirst();
    });
    newRunner();
    QVERIFY(course->start(kCourse, 0, session->topics, session->syllabusList, false));
    QTRY_COMPARE(courseFinished->count(), 1);
    QCOMPARE(pages, (QStringList{"Page 1|&Next", "Page 2<|&Finish Course", "Page 1|&Next", "Page 2<|&Finish Course"}));
    // A page gone through counts 1 and one left backwards counts 0. Page 2 is left with action 7
    // in its first attempt and finishes the course with 4 in its second.
    QCOMPARE(results(), (QStringList{"1:1:1:0", "1:2:1:0", "2:1:0:7", "2:2:1:4"}));
}

// Starts from the two drills of makeCourse and turns entry 1 into a test, so entry 2 remains a
// plain drill to go on to.
void TestCourseRunner::makeTestCourse(bool resume, bool passRequired)
{
    makeCourse(resume, 0, false);
    // RETAKE is 1 for the test on its own, yet failedRequiredTestIsRepeated expects a second
    // attempt inside the course: there the course's decision to repeat counts.
    exec(QStringLiteral("INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME, RESUME, RETAKE, "
                        "RESULTS_SHOW_END, RESULTS_USER_VIEW, TEST_TELLANSWER) VALUES (%1, 1, 1, 'Inner Test', 1, 1, "
                        "0, 1, 0)")
             .arg(kInnerTest));
    exec(QStringLiteral("INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) VALUES (%1, 1, 0, "
                        "'Drill')")
             .arg(kInnerTest));
    exec(QStringLiteral("INSERT INTO G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, QUESTIONS, LEVEL_DEF_NUM) VALUES "
                        "(%1, 1, 2, %2)")
             .arg(kInnerTest)
             .arg(kLevel));
    exec(QStringLiteral("delete from G_COURSE_ENTRY_DRILL where COURSE_NUM = %1 and ENTRY_NUM = 1").arg(kCourse));
    // The pass mark is 80 percent, so with two questions both must be right. It holds the student
    // back just when passRequired is set.
    exec(QStringLiteral("update G_COURSE_ENTRY set ENTRY_TYPE = 2, TEST_NUM = %1, TEST_PASS_REQUIRED = %2, "
                        "TEST_PASS_PERCENTAGE = 80 where COURSE_NUM = %3 and ENTRY_NUM = 1")
             .arg(kInnerTest)
             .arg(passRequired ? 1 : 0)
             .arg(kCourse));
}

// Waits for the next question or the end of the test, not for the course's reaction to it. Callers
// therefore wait for the course's own state after the last answer.
void TestCourseRunner::answerTest(const QString &verdict)
{
    TCourseTestRunner *t = inner();
    QVERIFY(t);
    auto *drill = static_cast<TFixtureDrill *>(t->drill);
    QVERIFY(drill);
    drill->verdicts << verdict;
    const int before = drill->questionsGenerated;
    TDrillForm *form = t->questionRunner->activeForm();
    QVERIFY(form);
    form->submitAnswer();
    QTRY_VERIFY(drill->questionsGenerated > before || t->isFinished());
}

// Follows a test from start to end inside its course. The answers go into rows of the test, while
// the course keeps one row of its own for the entry.
void TestCourseRunner::testEntryRunsItsTestInTheCourse()
{
    makeTestCourse(true, false);
    newRunner();
    QVERIFY2(course->start(kCourse, 0, session->topics, session->syllabusList, false),
             qPrintable(course->taskResult.text()));
    QCOMPARE(course->currentEntryNum, 1);
    QVERIFY(inner() && inner()->isRunning());
    // The course has no drill of its own while a test is running, which is why answer can't be
    // used for it.
    QVERIFY(!course->drill);
    QCOMPARE(toolBar->title, QStringLiteral("Inner Test/Part 1 - 2 more questions"));
    QTRY_VERIFY(course->navigator->tree()->topLevelItem(0)->text(2).endsWith(
        QStringLiteral("<br>Entries 1   Questions 2")));
    // The student can't leave the test through the navigator.
    QVERIFY(!course->navigator->tree()->isEnabled());
    answerTest();
    // Each answer is on file under the course's entry.
    QCOMPARE(testRows(), QStringList{QStringLiteral("%1:1:%2:1:1:0").arg(kCourse).arg(kInnerTest)});
    answerTest();
    QTRY_COMPARE(course->currentEntryNum, 2);
    QVERIFY(texts.contains(QStringLiteral("You have finished!")));
    // The same row as after the first answer, now with both questions and action 4, as the test's
    // only entry is also its last.
    QCOMPARE(testRows(), QStringList{QStringLiteral("%1:1:%2:1:2:4").arg(kCourse).arg(kInnerTest)});
    // The course's own row of the test entry: passed, in the test's attempt.
    QCOMPARE(results(), QStringList{"1:1:1:0"});
    answer();
    answer();
    QTRY_COMPARE(courseFinished->count(), 1);
    QCOMPARE(results(), (QStringList{"1:1:1:0", "2:1:2:4"}));
}

// Two wrong answers miss the required 80 percent, so going on isn't offered and the test is the
// one thing to repeat. Two right ones then let the course continue.
void TestCourseRunner::failedRequiredTestIsRepeated()
{
    makeTestCourse(true, true);
    session->cls->RETRYWRONG = false;
    newRunner();
    QVERIFY(course->start(kCourse, 0, session->topics, session->syllabusList, false));
    script << QStringLiteral("Repeat test");
    answerTest(QStringLiteral("Incorrect."));
    answerTest(QStringLiteral("Incorrect."));
    QTRY_COMPARE(seen.filter(QStringLiteral("decision:")), QStringList{"decision:Repeat test"});
    // A second test attempt in the entry's second attempt.
    QTRY_VERIFY(inner() && inner()->isRunning());
    // The attempt of the test and that of the entry go up together, and the course writes one row
    // for each.
    QCOMPARE(inner()->attemptNum, 2);
    QCOMPARE(course->currentEntry->entryAttemptNum, 2);
    QCOMPARE(results(), QStringList{"1:1:1:1"});
    answerTest();
    answerTest();
    QTRY_COMPARE(course->currentEntryNum, 2);
    QCOMPARE(results(), (QStringList{"1:1:1:1", "1:2:1:0"}));
}

// Leaves the test after one of its two questions and starts the course again. The test must take
// up its first attempt with that answer, so one more is enough to finish it.
void TestCourseRunner::leftTestResumesInTheCourse()
{
    makeTestCourse(true, false);
    newRunner();
    QVERIFY(course->start(kCourse, 0, session->topics, session->syllabusList, false));
    answerTest();
    inner()->questionRunner->activeForm()->close();
    QTRY_COMPARE(courseFinished->count(), 1);
    QCOMPARE(texts.last(), QStringLiteral("You have exited the course before completing it, and you can resume from "
                                          "where you left off at a later date."));
    // The test has a leaving message of its own, which must not appear beside the one of the
    // course.
    QVERIFY(texts.filter(QStringLiteral("You have exited before completing all of the entries.")).isEmpty());
    newRunner();
    QVERIFY2(course->start(kCourse, 1, session->topics, session->syllabusList, false),
             qPrintable(course->taskResult.text()));
    // The test asks whether to resume, and the hook accepts because the box has a "Resume" button.
    const int asked =
        texts.indexOf(QStringLiteral("You have already started Inner Test.  Would you like to resume from where you "
                                     "left off?"));
    QVERIFY(asked >= 0);
    // The tool bar names the test, not the drill left before, while it asks.
    QCOMPARE(boxBars.at(asked), QStringLiteral("Inner Test/"));
    QTRY_VERIFY(inner() && inner()->isRunning());
    QCOMPARE(inner()->attemptNum, 1);
    QCOMPARE(inner()->currentEntry->tally.questionsAnswered, 1);
    answerTest();
    QTRY_COMPARE(course->currentEntryNum, 2);
    // One row with both answers in attempt 1: no second attempt was opened by resuming.
    QCOMPARE(testRows(), QStringList{QStringLiteral("%1:1:%2:1:2:4").arg(kCourse).arg(kInnerTest)});
}

// When a test is closed, the rules of the course around it decide. The test could be resumed by
// itself but the course can't, so the course's confirmation appears.
void TestCourseRunner::closedCourseTestAsksTheCourse()
{
    // A course that cannot be resumed, a test that could.
    makeTestCourse(false, false);
    newRunner();
    QVERIFY(course->start(kCourse, 0, session->topics, session->syllabusList, false));
    answerTest();
    inner()->questionRunner->activeForm()->close();
    // Only the course asks, once; "Continue Course" takes the test entry again.
    QTRY_COMPARE(texts.filter(QStringLiteral("Are you sure")).size(), 1);
    QVERIFY(texts.filter(QStringLiteral("Are you sure")).first().startsWith(
        QStringLiteral("You CANNOT resume this course")));
    QTRY_VERIFY(inner() && inner()->isRunning());
    QCOMPARE(course->currentEntryNum, 1);
    QCOMPARE(courseFinished->count(), 0);
    // "Exit" this time: the course ends, and the test asked nothing of its own.
    leaveOnExit = true;
    inner()->questionRunner->activeForm()->close();
    QTRY_COMPARE(courseFinished->count(), 1);
    // One confirmation for each of the two closings; a question asked by the test as well would
    // raise the count.
    QCOMPARE(texts.filter(QStringLiteral("Are you sure")).size(), 2);
}

// The set-up of the microphone is asked for once when the topic is sung and not at all otherwise.
// Both starts are previews, so the first uses up no attempt of the course.
void TestCourseRunner::singingTopicSetsUpTheMicrophoneFirst()
{
    makeCourse(true, 0, false);
    int setups = 0;
    // Counts the calls and returns no dialog, so the run goes on without a window to answer.
    TPractiseRunner::setMicSetupFactory([&setups](const TPitchRange &, int, QWidget *) -> QDialog * {
        ++setups;
        return nullptr;
    });
    newRunner();
    QVERIFY(course->start(kCourse, 0, session->topics, session->syllabusList, true));
    QCOMPARE(setups, 0);
    fixtureTopic()->singing = true;
    newRunner();
    const bool started = course->start(kCourse, 0, session->topics, session->syllabusList, true);
    // The topic and the factory are shared with other tests, and the factory refers to a local
    // counter. Both are put back before a check can leave the function.
    fixtureTopic()->singing = false;
    TPractiseRunner::setMicSetupFactory(nullptr);
    QVERIFY(started);
    QCOMPARE(setups, 1);
}

// The program may be closed while the microphone set-up is open. The start must then give up
// before it opens an attempt or creates a drill.
void TestCourseRunner::closingDuringMicrophoneSetUpStartsNothing()
{
    makeCourse(true, 0, false);
    QWidget *top = window->window();
    TPractiseRunner::setMicSetupFactory([top](const TPitchRange &, int, QWidget *) -> QDialog * {
        // Marks the window as closing from inside the set-up, at the point where a user could
        // close it.
        top->setProperty("closingDown", true);
        return nullptr;
    });
    fixtureTopic()->singing = true;
    newRunner();
    const bool started = course->start(kCourse, 0, session->topics, session->syllabusList, false);
    fixtureTopic()->singing = false;
    TPractiseRunner::setMicSetupFactory(nullptr);
    // An invalid QVariant removes the dynamic property altogether, so later runs on this window
    // don't look as if it were closing.
    top->setProperty("closingDown", QVariant());
    QVERIFY(!started);
    // Giving up here counts as cancelled by the user and not as an error.
    QCOMPARE(course->taskResult.errorType(), TTaskResult::etUserCancelled);
    QVERIFY(!course->drill);
    QCOMPARE(course->attemptNum, 0);
}

// The texts are emptied first, so they can come back just through retranslate and not be left over
// from the start.
void TestCourseRunner::retranslateSetsTheRunTextsAgain()
{
    makeCourse(true, 0, false);
    newRunner();
    QVERIFY(course->start(kCourse, 0, session->topics, session->syllabusList, false));
    toolBar->title.clear();
    course->navigator->setWindowTitle(QString());
    course->retranslate();
    QCOMPARE(toolBar->title, kName + QStringLiteral("/Part 1 - 2 more questions"));
    QCOMPARE(course->navigator->windowTitle(), QStringLiteral("Course Navigator"));
}

// Runs the course for a task launched from a learning platform. The tool bar then shows the task's
// title, and an unfinished attempt goes on although the course itself has RESUME 0.
void TestCourseRunner::platformTaskResumesUnderItsTitle()
{
    makeCourse(false, 0, false);
    TLtiTask task;
    task.LTI_RESOURCE_LINK_ID = QStringLiteral("L1");
    TProgramSettings *settings = programSettings();
    // The settings are shared by the whole program, so the launch is kept here and put back after
    // the second run.
    const TLtiLaunch kept = settings->ltiLaunch;
    // The link id is the same as in the task, and the title in this launch is the one expected on
    // the tool bar.
    settings->ltiLaunch.read(QStringLiteral("<lti resource_link_id='L1' resource_link_title='Week 3 aural'/>"));
    // Does what newRunner does, but hands over the task. Calling it twice replaces the runner in
    // the middle of the run, as a second launch would.
    auto run = [&] {
        delete courseFinished;
        delete course;
        course = new TCourseRunner(session, window, window, toolBar, &task);
        courseFinished = new QSignalSpy(course, &TAsyncTask::taskFinished);
        return course->start(kCourse, 0, session->topics, session->syllabusList, false);
    };
    QVERIFY(run());
    QCOMPARE(toolBar->title, QStringLiteral("Week 3 aural/Part 1 - 2 more questions"));
    answer();
    // Launched again without an attempt number: the unfinished attempt goes on.
    QVERIFY2(run(), qPrintable(course->taskResult.text()));
    settings->ltiLaunch = kept;
    QCOMPARE(course->attemptNum, 1);
    QCOMPARE(course->currentEntry->tally.questionsAnswered, 1);
    QCOMPARE(texts.last(), QStringLiteral("You are resuming at Fixture Topic (part 1 of 2) and have 1 question to "
                                          "attempt."));
    // The runner was given the address of the local task, so it is deleted before the task goes
    // out of scope and not left to cleanup.
    delete course;
    course = nullptr;
}

// The class is declared in a source file and has Q_OBJECT, so the moc output is included at the
// end, after the class it needs.
QTEST_MAIN(TestCourseRunner)
#include "tst_courserunner.moc"
