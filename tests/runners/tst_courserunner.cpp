#include <QtTest>

#include "courses/courseentry.h"
#include "courses/schoolclass.h"
#include "courses/syllabus.h"
#include "drills/topicmanager.h"
#include "runners/courserunner.h"
#include "runners/practiserunner.h"
#include "runners/coursetimer.h"
#include "runners/coursetree.h"
#include "widgets/treewidget.h"
#include "runners/questionrunner.h"
#include "settings/programsettings.h"
#include "tests/support/fixturetopic/fixturetopic.h"
#include "tests/support/fixturetopic/practicefixture.h"
#include "users/ltitask.h"
#include "users/user.h"
#include "widgets/forms.h"

namespace {
const int kUser = 1000400;
const int kLevel = 1290101;
const int kCourse = 930001;
const QString kName = QStringLiteral("Fixture Course");
const int kInnerTest = 930002;
} // namespace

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
    void timedOutUnassessedDrillMovesOn();
    void backwardScoreAsksAndRepeats();
    void attemptsUsedUpRefuseTheStart();
    void courseTimeEndsTheRun();
    void failedSaveIsShownAndEndsTheRun();
    void leavingAPageKeepsTheCourseResumable();
    void movingBeyondTheFurthestEntryStartsIt();
    void previewWritesNothing();
    void testEntryRunsItsTestInTheCourse();
    void failedRequiredTestIsRepeated();
    void leftTestResumesInTheCourse();
    void singingTopicSetsUpTheMicrophoneFirst();
    void retranslateSetsTheRunTextsAgain();
    void platformTaskResumesUnderItsTitle();

private:
    void makeCourse(bool resume, int entryLimit, bool assessed);
    void newRunner();
    void answer(const QString &verdict = QString());
    // A course whose first entry runs a test of one two-question drill.
    void makeTestCourse(bool resume, bool passRequired);
    TCourseTestRunner *inner() const { return course->testRunnerOf(course->currentEntry); }
    void answerTest(const QString &verdict = QString());
    QStringList testRows()
    {
        return queryRows(fx.database(),
                         QStringLiteral("select cu.COURSE_NUM || ':' || cu.COURSE_ENTRY_NUM || ':' || cu.TEST_NUM || ':' "
                                        "|| r.COURSE_ATTEMPT_NUM || ':' || r.DRILL_ATTEMPTED || ':' || r.ENTRY_ACTION "
                                        "from G_COURSE_RESULT r join G_COURSE_USER cu on cu.COURSE_USER_NUM = "
                                        "r.COURSE_USER_NUM where cu.TEST_NUM is not null order by "
                                        "r.COURSE_ATTEMPT_NUM"));
    }
    QStringList results()
    {
        // The course's own rows; a test entry's test has rows of its own.
        return queryRows(fx.database(),
                         QStringLiteral("select r.ENTRY_NUM || ':' || r.ENTRY_ATTEMPT_NUM || ':' || r.DRILL_ATTEMPTED || "
                                        "':' || r.ENTRY_ACTION from G_COURSE_RESULT r join G_COURSE_USER cu on "
                                        "cu.COURSE_USER_NUM = r.COURSE_USER_NUM where cu.TEST_NUM is null order by "
                                        "r.ENTRY_NUM, r.ENTRY_ATTEMPT_NUM"));
    }

    TCourseRunner *course = nullptr;
    QSignalSpy *courseFinished = nullptr;
    QStringList texts;
    qint64 clock = 0;
};

void TestCourseRunner::initTestCase()
{
    fixtureTopic()->databaseName = QStringLiteral("L_FIXTURE_COURSE");
    const QString sql = fixtureTopicSql()
                        + QStringLiteral("CREATE TABLE L_FIXTURE_COURSE (LEVEL_DEF_NUM INTEGER NOT NULL PRIMARY KEY);\n"
                                         "INSERT INTO L_FIXTURE_COURSE (LEVEL_DEF_NUM) VALUES (%1);\n"
                                         "INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, "
                                         "LEVEL_NAME) VALUES (%1, 15, %2, 1, 'Fixture One');\nCOMMIT;\n"
                                         // Result writes fail while FAIL_RESULT is set in the session.
                                         "CREATE EXCEPTION E_TEST_RESULT 'result refused';\n"
                                         "SET TERM ^ ;\n"
                                         "CREATE TRIGGER T_TEST_RESULT FOR G_COURSE_RESULT BEFORE INSERT OR UPDATE "
                                         "AS BEGIN IF (RDB$GET_CONTEXT('USER_SESSION', 'FAIL_RESULT') = '1') THEN "
                                         "EXCEPTION E_TEST_RESULT; END^\n"
                                         "SET TERM ; ^\n")
                              .arg(kLevel)
                              .arg(FIXTURE_TOPIC_NUM);
    QVERIFY2(create(sql, kUser, QStringLiteral("student")), qPrintable(lastError()));
    setMessageBoxHook([this](const TMessageBoxRecord &box) {
        seen << QStringLiteral("box:") + box.title;
        texts << box.text;
        if (box.buttonTexts.contains(QStringLiteral("Resume")))
            return QMessageBox::Yes;
        return QMessageBox::Ok;
    });
}

void TestCourseRunner::init()
{
    programSettings()->appNum = 1;
    newRun();
    session->syllabusList.reset(new TSyllabusList);
    TTaskResult r;
    QVERIFY2(session->syllabusList->loadRows(r, fx.database(), session->topics, false, skAll, 0),
             qPrintable(r.text()));
    exec(QStringLiteral("delete from G_COURSE_USER"));
    exec(QStringLiteral("delete from G_COURSE where COURSE_NUM in (%1, %2)").arg(kCourse).arg(kInnerTest));
    texts.clear();
    clock = 5000000;
    TCourseTimer::setMonotonicClock([this] { return clock; });
}

void TestCourseRunner::cleanup()
{
    TCourseRunner::setDecisionFunction(nullptr);
    TCourseTimer::setMonotonicClock(nullptr);
    delete courseFinished;
    courseFinished = nullptr;
    delete course;
    course = nullptr;
    clearRun();
}

void TestCourseRunner::makeCourse(bool resume, int entryLimit, bool assessed)
{
    exec(QStringLiteral("INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME, RESUME, RETAKE, "
                        "RESULTS_USER_VIEW) VALUES (%1, 0, 1, '%2', %3, 2, 1)")
             .arg(kCourse)
             .arg(kName)
             .arg(resume ? 1 : 0));
    for (int n = 1; n <= 2; ++n) {
        exec(QStringLiteral("INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE, "
                            "TIME_LIMIT_SECS, WARNING_TIME_SECS) VALUES (%1, %2, 0, 'Drill %2', %3, 0)")
                 .arg(kCourse)
                 .arg(n)
                 .arg(n == 1 ? entryLimit : 0));
        exec(QStringLiteral("INSERT INTO G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, QUESTIONS, LEVEL_DEF_NUM, "
                            "USE_ASSESSMENT_PERCENTAGES, PERC_FORWARD, PERC_BACKWARD) VALUES (%1, %2, 2, %3, %4, 80, "
                            "50)")
                 .arg(kCourse)
                 .arg(n)
                 .arg(kLevel)
                 .arg(assessed ? 1 : 0));
    }
}

void TestCourseRunner::newRunner()
{
    delete courseFinished;
    delete course;
    course = new TCourseRunner(session, window, window, toolBar, nullptr);
    courseFinished = new QSignalSpy(course, &TAsyncTask::taskFinished);
}

void TestCourseRunner::answer(const QString &verdict)
{
    auto *drill = static_cast<TFixtureDrill *>(course->drill);
    QVERIFY(drill);
    drill->verdicts << verdict;
    const int before = drill->questionsGenerated;
    const int finishedBefore = courseFinished->count();
    const int entryBefore = course->currentEntryNum;
    TDrillForm *form = course->questionRunner->activeForm();
    QVERIFY(form);
    form->submitAnswer();
    QTRY_VERIFY(course->drill != drill || drill->questionsGenerated > before
                || courseFinished->count() > finishedBefore || course->currentEntryNum != entryBefore);
}

void TestCourseRunner::runsEveryEntryToTheEnd()
{
    makeCourse(true, 0, false);
    newRunner();
    QVERIFY2(course->start(kCourse, 0, session->topics, session->syllabusList, false),
             qPrintable(course->taskResult.text()));
    QCOMPARE(course->currentEntryNum, 1);
    QCOMPARE(toolBar->title, kName + QStringLiteral("/Part 1 - 2 more questions"));
    answer();
    QCOMPARE(results(), QStringList{"1:1:1:0"});
    answer();
    QCOMPARE(course->currentEntryNum, 2);
    answer();
    answer();
    QCOMPARE(courseFinished->count(), 1);
    QCOMPARE(seen.last(), QStringLiteral("box:") + kName);
    QCOMPARE(texts.last(), QStringLiteral("You have finished the course!\n\nUse the Home page on the main screen to "
                                          "review your scores."));
    QCOMPARE(results(), (QStringList{"1:1:2:0", "2:1:2:4"}));
    QCOMPARE(course->activityKey, kCourse);
}

void TestCourseRunner::droppedRunResumesWithItsAnswers()
{
    makeCourse(true, 0, false);
    newRunner();
    QVERIFY(course->start(kCourse, 0, session->topics, session->syllabusList, false));
    answer();
    // The program dies: no save call, the runner just goes.
    newRunner();
    QVERIFY2(course->start(kCourse, 1, session->topics, session->syllabusList, false),
             qPrintable(course->taskResult.text()));
    QCOMPARE(course->currentEntryNum, 1);
    QCOMPARE(texts.last(), QStringLiteral("You are resuming at Fixture Topic (part 1 of 2) and have 1 question to "
                                          "attempt."));
    QCOMPARE(course->currentEntry->tally.questionsAnswered, 1);
    answer();
    QCOMPARE(course->currentEntryNum, 2);
    QCOMPARE(results().first(), QStringLiteral("1:1:2:0"));
}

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

void TestCourseRunner::timedOutUnassessedDrillMovesOn()
{
    makeCourse(true, 30, false);
    newRunner();
    QVERIFY(course->start(kCourse, 0, session->topics, session->syllabusList, false));
    answer();
    clock += 31000;
    QTRY_COMPARE_WITH_TIMEOUT(course->currentEntryNum, 2, 3000);
    // The answer entered when the time ran out is scored too.
    QCOMPARE(results().first(), QStringLiteral("1:1:2:6"));
    QCOMPARE(courseFinished->count(), 0);
}

void TestCourseRunner::backwardScoreAsksAndRepeats()
{
    makeCourse(true, 0, true);
    int asked = 0;
    TCourseRunner::setDecisionFunction([&asked](TCourseRunnerEntry *entry, QWidget *) {
        ++asked;
        return entry->assessment() == TCourseRunnerEntry::abForward ? 0 : 1;
    });
    session->cls->RETRYWRONG = false;
    newRunner();
    QVERIFY(course->start(kCourse, 0, session->topics, session->syllabusList, false));
    script << QStringLiteral("go") << QStringLiteral("go");
    answer(QStringLiteral("Incorrect."));
    answer(QStringLiteral("Incorrect."));
    QCOMPARE(asked, 1);
    QCOMPARE(course->currentEntryNum, 1);
    QCOMPARE(course->currentEntry->entryAttemptNum, 2);
    QCOMPARE(course->furthestEntryNum, 1);
    answer();
    answer();
    QCOMPARE(course->currentEntryNum, 2);
}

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

void TestCourseRunner::courseTimeEndsTheRun()
{
    makeCourse(true, 0, false);
    exec(QStringLiteral("update G_COURSE set TIME_LIMIT = 60 where COURSE_NUM = %1").arg(kCourse));
    newRunner();
    QVERIFY(course->start(kCourse, 0, session->topics, session->syllabusList, false));
    answer();
    clock += 61000;
    QTRY_COMPARE_WITH_TIMEOUT(courseFinished->count(), 1, 3000);
    QCOMPARE(course->taskResult.message(), QStringLiteral("You have run out of time!"));
    QCOMPARE(seen.last(), QStringLiteral("box:") + kName);
    QCOMPARE(results(), QStringList{"1:1:2:5"});
    // The attempt's time is used up: no resume.
    newRunner();
    QVERIFY(!course->start(kCourse, 1, session->topics, session->syllabusList, false));
    QCOMPARE(course->taskResult.message(),
             QStringLiteral("Your previous attempt of 'Fixture Course' exceeded the time limit.  You cannot resume "
                            "this attempt."));
}

void TestCourseRunner::failedSaveIsShownAndEndsTheRun()
{
    makeCourse(true, 0, false);
    newRunner();
    QVERIFY(course->start(kCourse, 0, session->topics, session->syllabusList, false));
    answer();
    exec("execute block as begin rdb$set_context('USER_SESSION', 'FAIL_RESULT', '1'); end");
    answer();
    exec("execute block as begin rdb$set_context('USER_SESSION', 'FAIL_RESULT', null); end");
    QTRY_COMPARE(courseFinished->count(), 1);
    QCOMPARE(course->taskResult.message(), QStringLiteral("Unable to write course Fixture Course results."));
    QCOMPARE(seen.last(), QStringLiteral("box:") + kName);
    QCOMPARE(results(), QStringList{"1:1:1:0"});
}

void TestCourseRunner::leavingAPageKeepsTheCourseResumable()
{
    makeCourse(true, 0, false);
    exec(QStringLiteral("update G_COURSE_ENTRY set ENTRY_TYPE = 3, DISPLAY_DESC = 'Welcome' where COURSE_NUM = %1 "
                        "and ENTRY_NUM = 1")
             .arg(kCourse));
    exec(QStringLiteral("delete from G_COURSE_ENTRY_DRILL where COURSE_NUM = %1 and ENTRY_NUM = 1").arg(kCourse));
    newRunner();
    QVERIFY2(course->start(kCourse, 0, session->topics, session->syllabusList, false),
             qPrintable(course->taskResult.text()));
    // The page window is closed instead of going on.
    QTRY_COMPARE(courseFinished->count(), 1);
    QVERIFY(seen.contains(QStringLiteral("unknown:coursePage")));
    QCOMPARE(texts.last(), QStringLiteral("You have exited the course before completing it, and you can resume from "
                                          "where you left off at a later date."));
    QCOMPARE(results(), QStringList{"1:1:0:3"});
    // The page's toolbar: its place in the course, no drill's score.
    QCOMPARE(toolBar->title, kName + QStringLiteral("/Part 1"));
    QCOMPARE(toolBar->scores, QStringLiteral("|"));
}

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
    QCOMPARE(results(), (QStringList{"1:1:1:7"}));
}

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

void TestCourseRunner::makeTestCourse(bool resume, bool passRequired)
{
    makeCourse(resume, 0, false);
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
    exec(QStringLiteral("update G_COURSE_ENTRY set ENTRY_TYPE = 2, TEST_NUM = %1, TEST_PASS_REQUIRED = %2, "
                        "TEST_PASS_PERCENTAGE = 80 where COURSE_NUM = %3 and ENTRY_NUM = 1")
             .arg(kInnerTest)
             .arg(passRequired ? 1 : 0)
             .arg(kCourse));
}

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

void TestCourseRunner::testEntryRunsItsTestInTheCourse()
{
    makeTestCourse(true, false);
    newRunner();
    QVERIFY2(course->start(kCourse, 0, session->topics, session->syllabusList, false),
             qPrintable(course->taskResult.text()));
    QCOMPARE(course->currentEntryNum, 1);
    QVERIFY(inner() && inner()->isRunning());
    QVERIFY(!course->drill);
    QCOMPARE(toolBar->title, QStringLiteral("Inner Test/Part 1 - 2 more questions"));
    QTRY_VERIFY(course->navigator->tree()->topLevelItem(0)->text(2).endsWith(
        QStringLiteral("<br>Entries 1   Questions 2")));
    QVERIFY(!course->navigator->tree()->isEnabled());
    answerTest();
    // Each answer is on file under the course's entry.
    QCOMPARE(testRows(), QStringList{QStringLiteral("%1:1:%2:1:1:0").arg(kCourse).arg(kInnerTest)});
    answerTest();
    QTRY_COMPARE(course->currentEntryNum, 2);
    QVERIFY(texts.contains(QStringLiteral("You have finished!")));
    QCOMPARE(testRows(), QStringList{QStringLiteral("%1:1:%2:1:2:4").arg(kCourse).arg(kInnerTest)});
    // The course's own row of the test entry: passed, in the test's attempt.
    QCOMPARE(results(), QStringList{"1:1:1:0"});
    answer();
    answer();
    QTRY_COMPARE(courseFinished->count(), 1);
    QCOMPARE(results(), (QStringList{"1:1:1:0", "2:1:2:4"}));
}

void TestCourseRunner::failedRequiredTestIsRepeated()
{
    makeTestCourse(true, true);
    QStringList decided;
    TCourseRunner::setDecisionFunction([&decided](TCourseRunnerEntry *entry, QWidget *) {
        decided << QString::number(entry->entryType());
        return 1;
    });
    session->cls->RETRYWRONG = false;
    newRunner();
    QVERIFY(course->start(kCourse, 0, session->topics, session->syllabusList, false));
    script << QStringLiteral("go") << QStringLiteral("go");
    answerTest(QStringLiteral("Incorrect."));
    answerTest(QStringLiteral("Incorrect."));
    QTRY_COMPARE(decided, QStringList{"2"});
    // A second test attempt in the entry's second attempt.
    QTRY_VERIFY(inner() && inner()->isRunning());
    QCOMPARE(inner()->attemptNum, 2);
    QCOMPARE(course->currentEntry->entryAttemptNum, 2);
    QCOMPARE(results(), QStringList{"1:1:1:1"});
    answerTest();
    answerTest();
    QTRY_COMPARE(course->currentEntryNum, 2);
    QCOMPARE(results(), (QStringList{"1:1:1:1", "1:2:1:0"}));
}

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
    QVERIFY(texts.filter(QStringLiteral("You have exited before completing all of the entries.")).isEmpty());
    newRunner();
    QVERIFY2(course->start(kCourse, 1, session->topics, session->syllabusList, false),
             qPrintable(course->taskResult.text()));
    QVERIFY(texts.contains(
        QStringLiteral("You have already started Inner Test.  Would you like to resume from where you left off?")));
    QTRY_VERIFY(inner() && inner()->isRunning());
    QCOMPARE(inner()->attemptNum, 1);
    QCOMPARE(inner()->currentEntry->tally.questionsAnswered, 1);
    answerTest();
    QTRY_COMPARE(course->currentEntryNum, 2);
    QCOMPARE(testRows(), QStringList{QStringLiteral("%1:1:%2:1:2:4").arg(kCourse).arg(kInnerTest)});
}

void TestCourseRunner::singingTopicSetsUpTheMicrophoneFirst()
{
    makeCourse(true, 0, false);
    int setups = 0;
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
    fixtureTopic()->singing = false;
    TPractiseRunner::setMicSetupFactory(nullptr);
    QVERIFY(started);
    QCOMPARE(setups, 1);
}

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

void TestCourseRunner::platformTaskResumesUnderItsTitle()
{
    makeCourse(false, 0, false);
    TLtiTask task;
    task.LTI_RESOURCE_LINK_ID = QStringLiteral("L1");
    TProgramSettings *settings = programSettings();
    const TLtiLaunch kept = settings->ltiLaunch;
    settings->ltiLaunch.read(QStringLiteral("<lti resource_link_id='L1' resource_link_title='Week 3 aural'/>"));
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
    delete course;
    course = nullptr;
}

QTEST_MAIN(TestCourseRunner)
#include "tst_courserunner.moc"
