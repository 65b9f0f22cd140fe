/*
 * Runs a TTestRunner against a fixture database and checks what a pupil would see and what is
 * stored. A test describes its course in SQL through makeTest, may adjust the rows with further
 * updates, builds a runner with newRunner, starts it with startTest and submits questions through
 * answer. Boxes are answered by a hook that records their titles in seen and their bodies in
 * texts, and most checks read those lists, the runner's taskResult or the result tables. Time
 * comes from replaceable clocks, so limits run out when a test moves them. The order matters: rows
 * must be in place before startTest, and replacing the runner midway leaves its rows behind to be
 * resumed.
 */
#include <QtTest>

#include "core/clock.h"
#include "courses/schoolclass.h"
#include "courses/syllabus.h"
#include "drills/topicmanager.h"
#include "runners/courserunner.h"
#include "runners/coursemedia.h"
#include "runners/coursetimer.h"
#include "runners/coursetree.h"
#include "widgets/treewidget.h"
#include "runners/questionrunner.h"
#include "runners/testresults.h"
#include "settings/programsettings.h"
#include "tests/support/fixturetopic/fixturetopic.h"
#include "tests/support/fixturetopic/practicefixture.h"
#include "users/user.h"
#include "widgets/forms.h"

namespace {
const int kUser = 1000500;
// makeTest points each drill entry at this level, so its questions are what the runs below ask.
const int kLevel = 1290201;
// Wants library questions, has none.
const int kEmptyLevel = 1290202;
// One fixed number serves all the tests; init deletes its row so that makeTest can insert it
// again.
const int kTest = 940001;
// Goes into SQL between single quotes and into expected messages and box titles, so it must not
// contain an apostrophe or a percent marker.
const QString kName = QStringLiteral("Fixture Test");
} // namespace

// Qt Test calls init and cleanup around each test function, and around each row of a function that
// has a matching _data function. Members therefore start fresh per row, while the database made in
// initTestCase is shared by them all.
class TestTestRunner : public TPracticeFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void introductionTexts_data();
    void introductionTexts();
    void introductionSaysWhatLeavingCosts_data();
    void introductionSaysWhatLeavingCosts();
    void cancelWritesNothing();
    void notATestAndNonDrillEntriesRefuse();
    void loadingRefusesInTheTestsWords_data();
    void loadingRefusesInTheTestsWords();
    void killedRunResumesWithItsAnswers();
    void closingAResumableTestEnds();
    void closingWithoutResumeAsksAndContinues();
    void usedUpTimeRefusesTheResume();
    void droppedTimedTestKeepsItsTime();
    void previewShowsOnlyFinished();
    void finishedTestShowsItsResults();
    void scoreTextsFollowTheTest_data();
    void scoreTextsFollowTheTest();
    void testDrillsLimitTheirPlays();
    void entryTimeOutIsShownAndTheTestGoesOn();
    void testTimeEndingDuringTheEntryBoxEndsTheTest();
    void failedSaveNamesTheTest();
    void mediaAmounts_data();
    void mediaAmounts();
    void cloudIntroductionAnnouncesTheMedia();
    void toldAnswersShowEveryResult();
    void testsOfferNoRetryAndMayHoldTheTempo_data();
    void testsOfferNoRetryAndMayHoldTheTempo();
    void failedNextQuestionEndsTheTest();
    void timeOutWaitsForTheOpenBox_data();
    void timeOutWaitsForTheOpenBox();

private:
    void makeTest(int entries, int questions, bool resume, int timeLimit);
    void newRunner();
    // With resume 0 a new run begins, and with 1 the stored one is taken up again. False covers a
    // refusal as well as a cancel; the reason is then in runner2->taskResult.
    bool startTest(int resume = 0, bool preview = false)
    {
        return runner2->start(kTest, resume, session->topics, session->syllabusList, preview);
    }
    void answer();

    // Owned here. newRunner replaces it and cleanup deletes it; a test that lets the runner be
    // deleted another way must set this to null first.
    TTestRunner *runner2 = nullptr;
    // Watches the current runner only, so its count starts at 0 again with each newRunner.
    QSignalSpy *done = nullptr;
    // Bodies of the boxes in the order they appeared. init clears the list but newRunner does not,
    // so in a test with several runs first() belongs to the first run and last() to the latest.
    QStringList texts;
    // Reply to the introduction, the box with Continue and Cancel. No means cancel.
    QMessageBox::StandardButton questionAnswer = QMessageBox::Yes;
    // Reply to the exit question: true stays in the test, false leaves it.
    bool continueExit = false;
    // Milliseconds handed to TCourseTimer. It stands still unless a test adds to it, so 31000 more
    // takes an entry past a 30 second limit.
    qint64 clock = 0;
    // Called while the entry time-out box counts as open, before the hook returns its reply.
    std::function<void()> onEntryTimeout;
    // Called with the text of each box, whatever its kind, so a callback has to pick out the one
    // it wants.
    std::function<void(const QString &)> onEntryBox;
};

void TestTestRunner::initTestCase()
{
    // The fixture topic has to name the table that the SQL below creates for its levels.
    fixtureTopic()->databaseName = QStringLiteral("L_FIXTURE_TEST");
    // The arg calls bind to the literal alone, so percent signs in fixtureTopicSql() are left as
    // they are. The second level asks for 50 percent library content, which makes it the one that
    // lacks content. The trigger reads a session variable: unset it is null, the comparison does
    // not hold and writes pass; set to '1' it raises the exception. SET TERM is needed because the
    // trigger body itself contains a semicolon.
    const QString sql = fixtureTopicSql()
                        + QStringLiteral("CREATE TABLE L_FIXTURE_TEST (LEVEL_DEF_NUM INTEGER NOT NULL PRIMARY KEY);\n"
                                         "INSERT INTO L_FIXTURE_TEST (LEVEL_DEF_NUM) VALUES (%1);\n"
                                         "INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, "
                                         "LEVEL_NAME) VALUES (%1, 15, %2, 1, 'Fixture One');\n"
                                         "INSERT INTO L_FIXTURE_TEST (LEVEL_DEF_NUM) VALUES (%3);\n"
                                         "INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, "
                                         "LEVEL_NAME, USE_CONTENT_PERCENTAGE) VALUES (%3, 15, %2, 2, 'Empty', 50);\n"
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
                              .arg(kEmptyLevel);
    QVERIFY2(create(sql, kUser, QStringLiteral("student")), qPrintable(lastError()));
    // Stands in for the user at every box. The title and text are recorded before the callbacks
    // run, so a box raised from inside a callback lands later in the lists than the one that was
    // open.
    setMessageBoxHook([this](const TMessageBoxRecord &box) {
        seen << QStringLiteral("box:") + box.title;
        texts << box.text;
        if (box.text == QLatin1String("You have run out of time for this entry!") && onEntryTimeout)
            onEntryTimeout();
        if (onEntryBox)
            onEntryBox(box.text);
        // Only the introduction pairs these two labels; cancelling it is how a test backs out
        // before the run begins.
        if (box.buttonTexts.contains(QStringLiteral("Continue")) && box.buttonTexts.contains(QStringLiteral("Cancel")))
            return questionAnswer;
        // On the exit question the button "&Continue" maps to No and leaving maps to Yes, hence
        // the reversed look of this choice.
        if (box.buttonTexts.contains(QStringLiteral("&Continue")))
            return continueExit ? QMessageBox::No : QMessageBox::Yes;
        return QMessageBox::Ok;
    });
}

void TestTestRunner::init()
{
    // Matches the APP_NUM that makeTest writes.
    programSettings()->appNum = 1;
    newRun();
    session->syllabusList.reset(new TSyllabusList);
    TTaskResult r;
    // Loaded anew for each test because startTest hands this list, with the session's topics, to
    // the runner.
    QVERIFY2(session->syllabusList->loadRows(r, fx.database(), session->topics, false, skAll, 0),
             qPrintable(r.text()));
    // Stored runs go as well as the course. Left in place, they could be resumed or count against
    // RETAKE in the next test.
    exec(QStringLiteral("delete from G_COURSE_USER"));
    exec(QStringLiteral("delete from G_COURSE where COURSE_NUM = %1").arg(kTest));
    texts.clear();
    questionAnswer = QMessageBox::Yes;
    continueExit = false;
    clock = 9000000;
    // The lambda reads the member at each call, so a later change to clock is seen at the timer's
    // next reading without installing it again.
    TCourseTimer::setMonotonicClock([this] { return clock; });
}

// A failed check returns from its test at once, so the callbacks and clocks are reset here rather
// than at the end of each test. Several of them capture locals of the test by reference and must
// not be called once it has returned.
void TestTestRunner::cleanup()
{
    onEntryTimeout = nullptr;
    onEntryBox = nullptr;
    onModal = nullptr;
    TCourseTimer::setMonotonicClock(nullptr);
    setProgramClock(nullptr);
    // Both pointers are set to null because newRunner deletes whatever they hold. The runner was
    // built with session, window and toolBar, so it goes before clearRun.
    delete done;
    done = nullptr;
    delete runner2;
    runner2 = nullptr;
    clearRun();
}

// Writes a course of type Test with drill entries numbered from 1 without gaps, each with the same
// number of questions. The time limit is in seconds and 0 means none. Fixed here are two attempts,
// a warning at 60 seconds and no feedback; a test that needs something else updates the row before
// it starts. Passing 0 entries leaves a course with nothing in it.
void TestTestRunner::makeTest(int entries, int questions, bool resume, int timeLimit)
{
    exec(QStringLiteral("INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME, RESUME, RETAKE, "
                        "TIME_LIMIT, WARNING_TIME_SECS, TIMER_ALERT_TYPE, TEST_TELLANSWER, RESULTS_USER_VIEW) "
                        "VALUES (%1, 1, 1, '%2', %3, 2, %4, 60, 3, 0, 1)")
             .arg(kTest)
             .arg(kName)
             .arg(resume ? 1 : 0)
             .arg(timeLimit));
    for (int n = 1; n <= entries; ++n) {
        // The marker %2 stands twice and one arg fills both places, so entry 2 is titled 'Drill
        // 2'.
        exec(QStringLiteral("INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) "
                            "VALUES (%1, %2, 0, 'Drill %2')")
                 .arg(kTest)
                 .arg(n));
        exec(QStringLiteral("INSERT INTO G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, QUESTIONS, LEVEL_DEF_NUM) "
                            "VALUES (%1, %2, %3, %4)")
                 .arg(kTest)
                 .arg(n)
                 .arg(questions)
                 .arg(kLevel));
    }
}

// Deleting a runner in mid-run, without closing its form, plays the part of a program that was
// killed: what it had stored stays in the database for startTest(1).
void TestTestRunner::newRunner()
{
    delete done;
    delete runner2;
    runner2 = new TTestRunner(session, window, window, toolBar, nullptr);
    // Connected before start is called, so a run that ends inside start is counted too.
    done = new QSignalSpy(runner2, &TAsyncTask::taskFinished);
}

// Submits the open question and returns once the runner has visibly moved on, so calls can follow
// each other directly. Needs a started run with an active form. A failed check in here returns
// from this helper only, and the calling test carries on.
void TestTestRunner::answer()
{
    auto *drill = static_cast<TFixtureDrill *>(runner2->drill);
    QVERIFY(drill);
    // These values are taken before submitting, since the runner may move on within submitAnswer
    // itself.
    const int before = drill->questionsGenerated;
    const int finishedBefore = done->count();
    const int entryBefore = runner2->currentEntryNum;
    TDrillForm *form = runner2->questionRunner->activeForm();
    QVERIFY(form);
    form->submitAnswer();
    // Each condition covers one outcome: a new drill, another question in the same drill, the end
    // of the run, or the next entry. The drill comparison stands first so that a replaced drill,
    // which may be gone, is not read for its question count.
    QTRY_VERIFY(runner2->drill != drill || drill->questionsGenerated > before || done->count() > finishedBefore
                || runner2->currentEntryNum != entryBefore);
}

void TestTestRunner::introductionTexts_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QString>("text");
    // Singular and plural are worded apart, and a total is given only for several entries: 2
    // entries of 3 questions make 6.
    QTest::newRow("one") << 1 << 1 << "This test contains 1 entry with only 1 question.";
    QTest::newRow("one entry") << 1 << 4 << "This test contains 1 entry with 4 questions.";
    QTest::newRow("several") << 2 << 3 << "This test contains 2 entries and a total of 6 questions.";
}

void TestTestRunner::introductionTexts()
{
    QFETCH(int, entries);
    QFETCH(int, questions);
    QFETCH(QString, text);
    makeTest(entries, questions, true, 600);
    newRunner();
    QVERIFY2(startTest(), qPrintable(runner2->taskResult.text()));
    // The sentences follow from makeTest: 600 seconds give 10 minutes, the 60 second warning gives
    // 1 minute, feedback off gives the first sentence and RESUME 1 the last. The introduction is
    // the first box of a run, hence first().
    QCOMPARE(texts.first(), text + QStringLiteral(" No feedback will be given.\n\nThere is a time limit of 10 minutes, "
                                                  "and you will receive a 1 minute warning.\n\nYou may resume later if "
                                                  "you exit before completion."));
}

void TestTestRunner::introductionSaysWhatLeavingCosts_data()
{
    QTest::addColumn<int>("retake");
    QTest::addColumn<QString>("line");
    // The value counts the run being started: 2 leaves one more attempt after it, 1 leaves none.
    QTest::newRow("another attempt left") << 2 << "You may start again from the beginning if you exit before completion.";
    QTest::newRow("last attempt") << 1 << "You CANNOT resume or start again if you exit before completion.";
}

void TestTestRunner::introductionSaysWhatLeavingCosts()
{
    QFETCH(int, retake);
    QFETCH(QString, line);
    // No resume, no time limit and, with the update below, feedback on: that removes the other
    // sentences, so the whole text can be compared.
    makeTest(1, 1, false, 0);
    exec(QStringLiteral("update G_COURSE set RETAKE = %1, TEST_TELLANSWER = 1 where COURSE_NUM = %2")
             .arg(retake)
             .arg(kTest));
    newRunner();
    QVERIFY(startTest());
    QCOMPARE(texts.first(), QStringLiteral("This test contains 1 entry with only 1 question.\n\n") + line);
}

void TestTestRunner::cancelWritesNothing()
{
    makeTest(1, 2, true, 0);
    questionAnswer = QMessageBox::No;
    newRunner();
    // Cancelling counts as a failed start with its own error type, and as no row is written the
    // attempt is not recorded.
    QVERIFY(!startTest());
    QCOMPARE(runner2->taskResult.message(), QStringLiteral("Cancelled."));
    QCOMPARE(runner2->taskResult.errorType(), TTaskResult::etUserCancelled);
    QCOMPARE(queryRows(fx.database(), "select count(*) from G_COURSE_USER"), QStringList{"0"});
}

void TestTestRunner::notATestAndNonDrillEntriesRefuse()
{
    makeTest(1, 2, true, 0);
    // Entry type 3 among the type 0 drills; a single such entry is enough to refuse the whole
    // test.
    exec(QStringLiteral("INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE, DISPLAY_DESC) "
                        "VALUES (%1, 2, 3, 'Page', 'Words')")
             .arg(kTest));
    newRunner();
    QVERIFY(!startTest());
    QCOMPARE(runner2->taskResult.message(),
             QStringLiteral("The 'Fixture Test' test has entries that are not drills, or that are invalid."));
    // The page entry is still there, so getting the type message shows that the course type is
    // checked before the entries.
    exec(QStringLiteral("update G_COURSE set COURSE_TYPE = 0 where COURSE_NUM = %1").arg(kTest));
    newRunner();
    QVERIFY(!startTest());
    QCOMPARE(runner2->taskResult.message(), QStringLiteral("Course %1 is not type Test.").arg(kTest));
}

// The change column holds SQL with open markers. A statement with %2 takes the empty level and
// then the test number; one with only %1 takes the test number.
void TestTestRunner::loadingRefusesInTheTestsWords_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("details");
    QTest::newRow("no entries") << 0 << QString() << "Test Fixture Test does not have any entries or questions yet."
                                << QString();
    // Entries 1 and 2 become 1 and 3, so the sequence breaks at 2, where 3 is found.
    QTest::newRow("gap") << 2
                         << QStringLiteral("update G_COURSE_ENTRY set ENTRY_NUM = 3 where COURSE_NUM = %1 and "
                                           "ENTRY_NUM = 2")
                         << "Test 'Fixture Test' has gaps in the sequence of entries at 2, found 3." << QString();
    // Eleven entries short of content: ten are named, the eleventh is not looked at.
    QString tenLines;
    for (int n = 1; n <= 10; ++n)
        tenLines += QStringLiteral("Entry %1: You must specify at least one library question.\n").arg(n);
    // One entry more than the ten that get named, so the closing line about the remainder has to
    // appear.
    QTest::newRow("levels without content")
        << 11 << QStringLiteral("update G_COURSE_ENTRY_DRILL set LEVEL_DEF_NUM = %1 where COURSE_NUM = %2")
        << "The 'Fixture Test' test has one or more drills with levels that do not have enough content.\n\nIt is most "
           "likely that the levels have not yet had content added.  It is also possible that customisable content "
           "(such as chords and scales) that has been added to these levels, might have been deleted using one of the "
           "editors.\n\nThe test CANNOT be used until all the levels have enough content.\n\n"
        << tenLines + QStringLiteral("Too many problems in the entries, not checking the remainder.");
}

void TestTestRunner::loadingRefusesInTheTestsWords()
{
    QFETCH(int, entries);
    QFETCH(QString, change);
    QFETCH(QString, message);
    QFETCH(QString, details);
    makeTest(entries, 1, true, 0);
    if (!change.isEmpty())
        exec(change.contains(QLatin1String("%2")) ? change.arg(kEmptyLevel).arg(kTest) : change.arg(kTest));
    newRunner();
    QVERIFY(!startTest());
    QCOMPARE(runner2->taskResult.message(), message);
    QCOMPARE(runner2->taskResult.details(), details);
    // The refusal comes before the introduction: start leaves the error in taskResult and shows no
    // box itself.
    QVERIFY(texts.isEmpty());
}

// Three of five answers are stored when the runner is dropped, so the resume must offer 2
// questions and begin with a tally of 3.
void TestTestRunner::killedRunResumesWithItsAnswers()
{
    makeTest(1, 5, true, 0);
    newRunner();
    QVERIFY(startTest());
    for (int i = 0; i < 3; ++i)
        answer();
    // No feedback: the navigator shows no score either.
    runner2->navigator->updateEntriesInTree();
    QCOMPARE(runner2->navigator->tree()->topLevelItem(0)->text(2), QStringLiteral("Fixture Topic"));
    newRunner();
    QVERIFY2(startTest(1), qPrintable(runner2->taskResult.text()));
    QCOMPARE(texts.last(), QStringLiteral("You are resuming at Fixture Topic (entry 1 of 1) and have 2 questions to "
                                          "attempt. No feedback will be given.\n\nYou may resume later if you exit "
                                          "before completion."));
    QCOMPARE(runner2->currentEntry->tally.questionsAnswered, 3);
}

// With RESUME set, leaving costs nothing, so no exit question is expected, just the closing
// message.
void TestTestRunner::closingAResumableTestEnds()
{
    makeTest(2, 2, true, 0);
    newRunner();
    QVERIFY(startTest());
    answer();
    runner2->questionRunner->activeForm()->close();
    QTRY_COMPARE(done->count(), 1);
    QCOMPARE(texts.last(), QStringLiteral("You have exited before completing all of the entries.\n\nYou may resume at "
                                          "a later date."));
}

// Without RESUME, closing the form brings up the exit question, and choosing to continue must put
// the pupil back exactly where they were.
void TestTestRunner::closingWithoutResumeAsksAndContinues()
{
    makeTest(1, 3, false, 0);
    continueExit = true;
    newRunner();
    QVERIFY(startTest());
    answer();
    runner2->questionRunner->activeForm()->close();
    auto *drill = static_cast<TFixtureDrill *>(runner2->drill);
    // Compared further down to show that continuing does not generate a fresh question.
    const int generated = drill->questionsGenerated;
    QTRY_VERIFY(texts.filter(QStringLiteral("Are you sure")).size() == 1);
    QTRY_VERIFY(runner2->questionRunner->activeForm() && runner2->questionRunner->activeForm()->isVisible());
    QCOMPARE(done->count(), 0);
    QCOMPARE(runner2->currentEntry->tally.questionsAnswered, 1);
    // "&Continue": the same question again, in the same drill and entry attempt.
    QCOMPARE(runner2->drill, drill);
    QCOMPARE(drill->questionsGenerated, generated);
    QCOMPARE(runner2->currentEntry->entryAttemptNum, 1);
    // One answer was given before the form was closed; these two complete the three.
    answer();
    answer();
    QTRY_COMPARE(done->count(), 1);
    QCOMPARE(texts.last(), QStringLiteral("You have finished!\n\nUse the Home page on the main screen to review your "
                                          "scores."));
}

void TestTestRunner::usedUpTimeRefusesTheResume()
{
    makeTest(1, 5, true, 600);
    QDateTime now(QDate(2026, 3, 2), QTime(9, 0));
    // Captures the local by reference, so moving now moves the program's clock. The monotonic
    // clock stays where it is in this test.
    setProgramClock([&now] { return now; });
    newRunner();
    QVERIFY(startTest());
    answer();
    // 61.5 s of the first run count against the limit on resume.
    now = now.addMSecs(61500);
    answer();
    newRunner();
    QVERIFY(startTest(1));
    // 600 less 61.5 is 538.5 seconds, of which whole seconds are reported. In minutes that is
    // 8.97, announced as 9.
    QCOMPARE(runner2->courseTimer->remainingSeconds(1), 538);
    // The resume announces the time left, in whole minutes rounded up.
    QVERIFY2(texts.last().contains(QStringLiteral("There is a time limit of 9 minutes")), qPrintable(texts.last()));
    // A resume may still be cancelled: nothing changes.
    questionAnswer = QMessageBox::No;
    newRunner();
    QVERIFY(!startTest(1));
    QCOMPARE(runner2->taskResult.message(), QStringLiteral("Cancelled."));
    questionAnswer = QMessageBox::Yes;
    // 600000 milliseconds equal the full limit of 600 seconds, so nothing is left and the resume
    // is refused instead of opening with no time.
    exec("update G_COURSE_ATTEMPT_TIME set TIME_SPENT_MSECS = 600000");
    newRunner();
    QVERIFY(!startTest(1));
    QCOMPARE(runner2->taskResult.message(), QStringLiteral("Test 'Fixture Test' has run out of time."));
}

void TestTestRunner::droppedTimedTestKeepsItsTime()
{
    makeTest(1, 5, true, 600);
    QDateTime now(QDate(2026, 3, 2), QTime(9, 0));
    setProgramClock([&now] { return now; });
    newRunner();
    QVERIFY(startTest());
    // 200 s without an answer, then the program dies.
    for (int i = 0; i < 200; ++i) {
        clock += 1000;
        now = now.addSecs(1);
        runner2->courseTimer->timerTick();
    }
    QCOMPARE(runner2->courseTimer->remainingSeconds(1), 400);
    newRunner();
    QVERIFY2(startTest(1), qPrintable(runner2->taskResult.text()));
    const int left = runner2->courseTimer->remainingSeconds(1);
    // The stored time may trail the real time by up to 30 seconds, so the resume can give back a
    // little: 400 to 430 are accepted. Less than 400 would charge the pupil for time not used.
    QVERIFY2(left <= 430 && left >= 400, qPrintable(QString::number(left)));
}

void TestTestRunner::previewShowsOnlyFinished()
{
    makeTest(1, 2, true, 600);
    newRunner();
    QVERIFY(startTest(0, true));
    answer();
    answer();
    QTRY_COMPARE(done->count(), 1);
    QVERIFY(texts.first().endsWith(QStringLiteral("You are running in preview mode.  No results will be stored and "
                                                  "you cannot resume later.")));
    // Apart from the introduction there is one box, and it lacks the hint about reviewing scores,
    // since a preview stores none.
    QCOMPARE(texts.mid(1), QStringList{QStringLiteral("You have finished!")});
    QCOMPARE(queryRows(fx.database(), "select count(*) from G_COURSE_USER"), QStringList{"0"});
}

void TestTestRunner::finishedTestShowsItsResults()
{
    QList<TTestResultsRequest> shown;
    // Records the request in place of a results window, so the test can check what the runner
    // passes on.
    setTestResultsFunction([&shown](const TTestResultsRequest &request, QWidget *) { shown << request; });
    makeTest(1, 1, true, 0);
    exec(QStringLiteral("update G_COURSE set RESULTS_SHOW_END = 1, SCORE_DISPLAY = 1 where COURSE_NUM = %1").arg(kTest));
    newRunner();
    QVERIFY(startTest());
    answer();
    QTRY_COMPARE(done->count(), 1);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().testNum, kTest);
    QCOMPARE(shown.first().testName, kName);
    QCOMPARE(shown.first().scoreDisplay, 1);
    QCOMPARE(shown.first().parentCourseNum, 0);
    QCOMPARE(shown.first().user->USER_NUM, kUser);
    // The results take the place of the plain closing message; the two are not shown together.
    QVERIFY(texts.filter(QStringLiteral("You have finished!")).isEmpty());

    // Without the results at the end the plain message shows.
    exec(QStringLiteral("delete from G_COURSE_USER"));
    exec(QStringLiteral("update G_COURSE set RESULTS_SHOW_END = 0 where COURSE_NUM = %1").arg(kTest));
    newRunner();
    QVERIFY(startTest());
    answer();
    QTRY_COMPARE(done->count(), 1);
    setTestResultsFunction(nullptr);
    // Still the one request from the first run: the second added none.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(texts.last(), QStringLiteral("You have finished!\n\nUse the Home page on the main screen to review your "
                                          "scores."));
}

// The expected string joins the two score texts with a bar, so a lone bar means both are blank.
// Feedback off blanks them whatever SCORE_DISPLAY says, and so does a display value the runner
// does not know.
void TestTestRunner::scoreTextsFollowTheTest_data()
{
    QTest::addColumn<int>("tell");
    QTest::addColumn<int>("display");
    QTest::addColumn<QString>("scores");
    QTest::newRow("no feedback") << 0 << 2 << "|";
    QTest::newRow("questions only") << 1 << 1 << "Questions: 0 / 0 = 0%|";
    QTest::newRow("questions and score") << 1 << 2 << "Questions: 0|Score: 0 / 0 = 0%";
    QTest::newRow("unknown display") << 1 << 5 << "|";
}

void TestTestRunner::scoreTextsFollowTheTest()
{
    QFETCH(int, tell);
    QFETCH(int, display);
    QFETCH(QString, scores);
    makeTest(1, 2, true, 0);
    exec(QStringLiteral("update G_COURSE set TEST_TELLANSWER = %1, SCORE_DISPLAY = %2 where COURSE_NUM = %3")
             .arg(tell)
             .arg(display)
             .arg(kTest));
    newRunner();
    QVERIFY(startTest());
    // Read before any answer, so the percentage has to cope with a total of zero and gives 0%.
    QCOMPARE(toolBar->scores, scores);
}

void TestTestRunner::testDrillsLimitTheirPlays()
{
    makeTest(2, 1, true, 0);
    // The limit is the number of plays less the first one: 3 plays allow 2 replays and 2 allow 1.
    // Entry 1 keeps the column defaults and allows none.
    exec(QStringLiteral("update G_COURSE_ENTRY_DRILL set PLAYS = 3, PLAYS_2 = 2 where COURSE_NUM = %1 and ENTRY_NUM = 2")
             .arg(kTest));
    newRunner();
    QVERIFY(startTest());
    // PLAYS 1: no replay.
    QVERIFY(runner2->drill->isTest);
    QCOMPARE(runner2->drill->replayLimit[0], 0);
    QCOMPARE(runner2->drill->replayLimit[1], 0);
    QVERIFY(!runner2->drill->metronomeAllowed);
    // One question per entry, so a single answer leads on to entry 2.
    answer();
    QTRY_COMPARE(runner2->currentEntryNum, 2);
    QCOMPARE(runner2->drill->replayLimit[0], 2);
    QCOMPARE(runner2->drill->replayLimit[1], 1);
}

void TestTestRunner::entryTimeOutIsShownAndTheTestGoesOn()
{
    makeTest(2, 2, true, 0);
    exec(QStringLiteral("update G_COURSE_ENTRY set TIME_LIMIT_SECS = 30 where COURSE_NUM = %1 and ENTRY_NUM = 1")
             .arg(kTest));
    newRunner();
    QVERIFY(startTest());
    answer();
    // Takes entry 1 past its 30 seconds. No tick is forced here; the runner's own timer has to
    // notice, which is why the wait below is generous.
    clock += 31000;
    QTRY_COMPARE_WITH_TIMEOUT(runner2->currentEntryNum, 2, 15000);
    QCOMPARE(texts.last(), QStringLiteral("You have run out of time for this entry!"));
    QCOMPARE(seen.last(), QStringLiteral("box:") + kName);
    // The time-out is not left as the run's result.
    QVERIFY(runner2->taskResult.isOk());
    answer();
    answer();
    QTRY_COMPARE(done->count(), 1);
    QVERIFY(texts.last().startsWith(QStringLiteral("You have finished!")));
    // Entry number, questions attempted and action. Entry 1 had one answer but counts 2 attempted,
    // as the question open at the time-out is included. Its action is 6, against 4 for entry 2,
    // which was completed.
    QCOMPARE(queryRows(fx.database(), "select ENTRY_NUM || ':' || DRILL_ATTEMPTED || ':' || ENTRY_ACTION from "
                                      "G_COURSE_RESULT order by ENTRY_NUM"),
             (QStringList{"1:2:6", "2:2:4"}));
}

void TestTestRunner::testTimeEndingDuringTheEntryBoxEndsTheTest()
{
    makeTest(2, 2, true, 60);
    exec(QStringLiteral("update G_COURSE_ENTRY set TIME_LIMIT_SECS = 30 where COURSE_NUM = %1 and ENTRY_NUM = 1")
             .arg(kTest));
    newRunner();
    QVERIFY(startTest());
    answer();
    // While the entry's box is open the test's own time runs out.
    onEntryTimeout = [this] {
        onEntryTimeout = nullptr;
        clock += 30000;
        runner2->courseTimer->timerTick();
    };
    // 31 seconds end the entry, and the 30 added while its box is open make 61, just over the 60
    // allowed for the whole test.
    clock += 31000;
    QTRY_COMPARE_WITH_TIMEOUT(done->count(), 1, 15000);
    QCOMPARE(texts.last(), QStringLiteral("You have run out of time!"));
    // The message must come once, and the run must stay on entry 1 instead of opening the next
    // one.
    QCOMPARE(texts.filter(QStringLiteral("You have run out of time!")).size(), 1);
    QCOMPARE(runner2->currentEntryNum, 1);
}

void TestTestRunner::failedSaveNamesTheTest()
{
    makeTest(1, 3, true, 0);
    newRunner();
    QVERIFY(startTest());
    answer();
    // The first answer has been saved normally; from here the trigger refuses result writes, so
    // the second answer's save fails.
    exec("execute block as begin rdb$set_context('USER_SESSION', 'FAIL_RESULT', '1'); end");
    answer();
    // Cleared at once, because the variable lasts as long as the database session and would make
    // the results of later tests fail too.
    exec("execute block as begin rdb$set_context('USER_SESSION', 'FAIL_RESULT', null); end");
    QTRY_COMPARE(done->count(), 1);
    QCOMPARE(runner2->taskResult.message(), QStringLiteral("Unable to write test Fixture Test results."));
    QCOMPARE(seen.last(), QStringLiteral("box:") + kName);
}

void TestTestRunner::toldAnswersShowEveryResult()
{
    makeTest(1, 2, true, 0);
    exec(QStringLiteral("update G_COURSE set TEST_TELLANSWER = 1 where COURSE_NUM = %1").arg(kTest));
    newRunner();
    QVERIFY(startTest());
    answer();
    // A right answer too: the result page comes up after each one.
    QTRY_COMPARE(seen.filter(QStringLiteral("result")).size(), 1);
    answer();
    QTRY_COMPARE(done->count(), 1);
    QCOMPARE(seen.filter(QStringLiteral("result")).size(), 2);
}

// Up to and including 1024 the amount stays in kilobytes. Above that it is divided by 1024 and
// rounded up: 1025 gives 2 and 5000, which is 4.88, gives 5.
void TestTestRunner::mediaAmounts_data()
{
    QTest::addColumn<int>("kb");
    QTest::addColumn<QString>("text");
    QTest::newRow("kilobytes") << 900 << "900 Kb";
    // Built with the same %L1 format as the call under test, since the grouping of digits depends
    // on the locale.
    QTest::newRow("a megabyte in kilobytes") << 1024 << QStringLiteral("%L1 Kb").arg(1024);
    QTest::newRow("just over") << 1025 << "2 Mb";
    QTest::newRow("megabytes rounded up") << 5000 << "5 Mb";
}

void TestTestRunner::mediaAmounts()
{
    QFETCH(int, kb);
    QFETCH(QString, text);
    QCOMPARE(mediaAmountText(kb, QStringLiteral("%L1 Kb"), QStringLiteral("%L1 Mb")), text);
}

void TestTestRunner::cloudIntroductionAnnouncesTheMedia()
{
    makeTest(1, 1, true, 0);
    exec(QStringLiteral("update G_COURSE set TEST_TELLANSWER = 1 where COURSE_NUM = %1").arg(kTest));
    TCourseMediaHooks hooks;
    // Reports 1025 whatever it is asked, which the introduction must round up to 2Mb.
    hooks.sizeKb = [](const QSet<int> &, const QSet<int> &, bool) { return 1025; };
    setCourseMediaHooks(hooks);
    programSettings()->databaseCloud = true;
    newRunner();
    // Kept in a variable so that the cloud setting and the hooks are put back before a failed
    // check can return from the test.
    const bool started = startTest();
    programSettings()->databaseCloud = false;
    setCourseMediaHooks(TCourseMediaHooks());
    QVERIFY(started);
    QVERIFY2(texts.first().endsWith(QStringLiteral("\n\nThis test requires 2Mb of media content to be downloaded.  "
                                                   "Depending on the speed of your internet connection, this may take "
                                                   "some time.  You will not be able to begin the task until all the "
                                                   "media has downloaded.")),
             qPrintable(texts.first()));
    // A local school announces nothing.
    newRunner();
    // The same hook still reports a size, so a missing announcement is down to the cloud setting
    // and not to a lack of media.
    setCourseMediaHooks(hooks);
    const bool again = startTest();
    setCourseMediaHooks(TCourseMediaHooks());
    QVERIFY(again);
    QVERIFY(!texts.last().contains(QStringLiteral("media")));
}

void TestTestRunner::testsOfferNoRetryAndMayHoldTheTempo_data()
{
    QTest::addColumn<bool>("tempoChange");
    QTest::newRow("tempo held") << false;
    QTest::newRow("tempo free") << true;
}

void TestTestRunner::testsOfferNoRetryAndMayHoldTheTempo()
{
    QFETCH(bool, tempoChange);
    makeTest(1, 2, true, 0);
    exec(QStringLiteral("update G_COURSE set TEST_TEMPO_CHANGE = %1 where COURSE_NUM = %2")
             .arg(tempoChange ? 1 : 0)
             .arg(kTest));
    // Switched on deliberately: the test would see a retry if the runner followed the class
    // setting.
    session->cls->RETRYWRONG = true;
    newRunner();
    QVERIFY(startTest());
    QCOMPARE(toolBar->tempoChangeEnabled, tempoChange);
    // A wrong answer is scored as it stands, whatever the class allows in practice.
    static_cast<TFixtureDrill *>(runner2->drill)->verdicts << QStringLiteral("Incorrect.");
    answer();
    QVERIFY(!seen.contains(QStringLiteral("retry")));
    QCOMPARE(runner2->currentEntry->tally.questionsAnswered, 1);
    QCOMPARE(runner2->currentEntry->tally.questionsCorrect, 0);
}

void TestTestRunner::failedNextQuestionEndsTheTest()
{
    makeTest(1, 3, true, 0);
    newRunner();
    QVERIFY(startTest());
    // Set once the first question is already open, so that one is still answered and scored and
    // the failure hits the second.
    static_cast<TFixtureDrill *>(runner2->drill)->generationError = QStringLiteral("No chord fits.");
    answer();
    // Saved as stopped, and the reason shown as the run ends.
    QTRY_COMPARE(done->count(), 1);
    QCOMPARE(texts.last(), QStringLiteral("No chord fits."));
    QCOMPARE(seen.last(), QStringLiteral("box:") + kName);
    // One question attempted, none for the one that could not be made, and action 8 for a run
    // stopped this way.
    QCOMPARE(queryRows(fx.database(), "select DRILL_ATTEMPTED || ':' || ENTRY_ACTION from G_COURSE_RESULT"),
             QStringList{"1:8"});
}

void TestTestRunner::timeOutWaitsForTheOpenBox_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("result page") << "result";
    QTest::newRow("exit question") << "exit";
    QTest::newRow("entry time-out") << "entry";
}

// Lets the whole test's time run out while another box is open, and checks that the run ends once,
// with one message, after that box is done. Each data row needs its own course: the exit question
// appears only without RESUME, the result page needs feedback on, and the entry box needs an entry
// limit.
void TestTestRunner::timeOutWaitsForTheOpenBox()
{
    QFETCH(QString, box);
    makeTest(2, 2, box != QLatin1String("exit"), 600);
    exec(QStringLiteral("update G_COURSE set TEST_TELLANSWER = %1 where COURSE_NUM = %2")
             .arg(box == QLatin1String("result") ? 1 : 0)
             .arg(kTest));
    if (box == QLatin1String("entry"))
        exec(QStringLiteral("update G_COURSE_ENTRY set TIME_LIMIT_SECS = 30 where COURSE_NUM = %1").arg(kTest));
    newRunner();
    // The owner deletes the runner as the program does, one pass after its end.
    QPointer<TTestRunner> owned = runner2;
    TTaskResult ended;
    int ends = 0;
    connect(runner2, &TAsyncTask::taskFinished, this, [&] {
        ++ends;
        // Copied now because the runner no longer exists when the result is checked.
        ended = owned->taskResult;
        // The delay of 0 puts the deletion into a later pass of the event loop, after the code
        // that emitted the signal has returned. Setting runner2 to null keeps cleanup from
        // deleting the runner a second time.
        QTimer::singleShot(0, this, [&] {
            delete done;
            done = nullptr;
            owned->deleteLater();
            runner2 = nullptr;
        });
    });
    QVERIFY(startTest());
    // The whole test's time runs out while the box is open, in the box's own loop.
    bool expired = false;
    // Acts once, since the callbacks that use it may be called for later boxes too. An hour is far
    // beyond the 600 second limit. The short wait at the end lets events run with the box still
    // open, so an ending that did not hold back would happen there.
    auto runOut = [&] {
        if (expired || !owned)
            return;
        expired = true;
        clock += 3600000;
        owned->courseTimer->timerTick();
        QTest::qWait(30);
    };
    if (box == QLatin1String("result")) {
        onModal = [&](QWidget *) { runOut(); };
        answer();
    } else if (box == QLatin1String("exit")) {
        // Filters by text because this callback also receives the box about the time having run
        // out.
        onEntryBox = [&](const QString &text) {
            if (text.contains(QLatin1String("Are you sure")))
                runOut();
        };
        runner2->questionRunner->activeForm()->close();
    } else {
        onEntryTimeout = runOut;
        // Ends the entry first; its box then calls runOut, which ends the test.
        clock += 31000;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!owned, 15000);
    QVERIFY(expired);
    QCOMPARE(ends, 1);
    QCOMPARE(ended.message(), QStringLiteral("You have run out of time!"));
    // The highest action being 5 also shows that no 6 was left behind by the entry time-out.
    QCOMPARE(queryRows(fx.database(), "select max(ENTRY_ACTION) from G_COURSE_RESULT"), QStringList{"5"});
    QCOMPARE(texts.filter(QStringLiteral("You have run out of time!")).size(), 1);
}

// Supplies main with an application object, which the forms need. The moc include after it is
// required because the class with Q_OBJECT is declared in a source file.
QTEST_MAIN(TestTestRunner)
#include "tst_testrunner.moc"
