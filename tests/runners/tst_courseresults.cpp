/*
 * Checks how a course run is stored in a Firebird database and picked up again, by calling the
 * real load and save code and comparing table rows. A typical test builds a course in memory with
 * makeRunner, calls loadUserRestart, opens an attempt with beginAttempt, counts answers with
 * answer and calls saveResults; a second runner over the same course then plays the returning
 * student. The tests share one database, which init clears of results, and a clock that moves only
 * when a test changes now. The last ones cover the result document and its delivery for an LTI
 * launch.
 */
#include <QtTest>
#include <QSqlError>
#include <QSqlQuery>

#include "core/clock.h"
#include "courses/courseentry.h"
#include "courses/courselist.h"
#include "runners/courserunnerstate.h"
#include "runners/ltiresultdocument.h"
#include "settings/programsettings.h"
#include "users/ltitask.h"
#include "tests/support/firebirdfixture.h"
#include "users/user.h"

namespace {
// Writing G_COURSE_RESULT fails while the session variable FAIL_RESULT is set.
const char *const kFailingResults =
    "CREATE EXCEPTION E_TEST_RESULT 'result refused';\n"
    "SET TERM ^ ;\n"
    "CREATE TRIGGER T_TEST_RESULT FOR G_COURSE_RESULT BEFORE INSERT OR UPDATE AS BEGIN\n"
    "  IF (RDB$GET_CONTEXT('USER_SESSION', 'FAIL_RESULT') = '1') THEN EXCEPTION E_TEST_RESULT;\n"
    "END^\n"
    "SET TERM ; ^\n";

const int kUser = 1000200;
// Both are rows of G_COURSE; COURSE_TYPE 0 makes one a course and 1 makes the other a test.
const int kCourse = 910001;
const int kTest = 910002;
} // namespace

class TestCourseResults : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void previewReadsAndWritesNothing();
    void unansweredUntimedWritesNothing();
    void unansweredUnderCourseLimitWritesZeroRows();
    void questionSlotsWithoutTrailingTopicQuestions();
    void restartQuestionSequenceGap();
    void everyAnswerKeptForResume();
    void twoRunsKeepTwoTimeRowsSummed();
    void standaloneTestRowHasNoCourse();
    void failedSaveKeepsPreviousRows();
    void clearingProceduresSplitCoursesAndTests();
    void clearingAClassTakesItsStudentsRows();
    void ltiResultDocument_data();
    void ltiResultDocument();
    void ltiResultGoesToThePlatform();

private:
    // A failed statement fails the running test and prints the error with its SQL. The macro
    // returns from this helper only, so the caller carries on.
    void exec(const QString &sql)
    {
        QSqlQuery q(db);
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text() + QLatin1Char(' ') + sql));
    }
    // Gives one string per row, with the columns joined by | and a null written as NULL.
    QStringList rows(const QString &sql) { return queryRows(db, sql); }
    // A course (or test) of drill entries with the given question counts.
    TCourseRunnerState *makeRunner(int courseNum, int type, int timeLimit, const QList<int> &questions);
    // Counts one question with one expected answer on the current entry. Right, wrong, right gives
    // 3 answered, 2 correct and 1 incorrect.
    void answer(TCourseRunnerState *r, bool correct)
    {
        TScoreTally &t = r->currentEntry->tally;
        ++t.questionsAsked;
        ++t.questionsAnswered;
        ++t.answersExpected;
        if (correct) {
            ++t.questionsCorrect;
            ++t.answersCorrect;
        } else {
            ++t.answersIncorrect;
        }
    }
    // Opens a new attempt under the number that loadUserRestart worked out, so it must come after
    // that call. A run that resumes an attempt calls only stampStartTimes.
    void beginAttempt(TCourseRunnerState *r)
    {
        r->attemptNum = r->nextAttemptNum;
        r->currentEntry->entryAttemptNum = r->entryAttemptNum = 1;
        r->stampStartTimes();
    }

    TFirebirdFixture fx;
    // Declared after the fixture, so this handle is released before the fixture it came from.
    QSqlDatabase db;
    QSharedPointer<TUser> user;
    QDateTime now;
};

void TestCourseResults::initTestCase()
{
    // The trigger is created along with the database but lets every write through until a test
    // sets its session variable.
    QVERIFY2(fx.createFromProjectScripts(QString::fromLatin1(kFailingResults)), qPrintable(fx.lastError()));
    db = fx.database();
    // The user, course and test rows are inserted once and stay for all the tests; init clears
    // only results.
    exec(QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME) values (%1, 'student')").arg(kUser));
    exec(QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, COURSE_NAME) values (%1, 0, 'Course')")
             .arg(kCourse));
    exec(QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, COURSE_NAME) values (%1, 1, 'Test')")
             .arg(kTest));
}

void TestCourseResults::init()
{
    // Deleting here must carry through to the attempt, result and question rows, because the tests
    // count those tables without a filter.
    exec(QStringLiteral("delete from G_COURSE_USER"));
    user.reset(new TUser);
    user->USER_NUM = kUser;
    now = QDateTime(QDate(2026, 3, 2), QTime(10, 0));
    // The lambda reads now at each call, so a test lets time pass simply by changing that member.
    setProgramClock([this] { return now; });
}

void TestCourseResults::cleanup()
{
    // The installed lambda captures this, so it must not stay in place after the test object is
    // gone.
    setProgramClock(nullptr);
    // A session variable lasts as long as the connection. Left set, it would make the saves of the
    // next test fail; cleanup also runs after a failed test.
    exec(QStringLiteral("execute block as begin rdb$set_context('USER_SESSION', 'FAIL_RESULT', null); end"));
}

// Makes one drill entry per number in the list, numbered from 1: {5, 5} gives entries 1 and 2 with
// five questions each. The callers hold the runner in a scoped pointer; deleting it early is fine
// despite its parent, since a QObject detaches itself when destroyed.
TCourseRunnerState *TestCourseResults::makeRunner(int courseNum, int type, int timeLimit, const QList<int> &questions)
{
    auto *course = new TCourse;
    course->COURSE_NUM = courseNum;
    course->COURSE_TYPE = type;
    course->TIME_LIMIT = timeLimit;
    for (int i = 0; i < questions.size(); ++i) {
        auto *e = new TCourseEntry;
        e->COURSE_NUM = courseNum;
        e->ENTRY_NUM = i + 1;
        e->setEntryType(TCourseEntry::ekLevelDrill);
        e->ensureDrill()->QUESTIONS = questions.at(i);
        course->entries.add(e);
    }
    auto *r = new TCourseRunnerState(nullptr, nullptr, this);
    r->setConnection(db, user);
    r->setCourse(course);
    return r;
}

// The run has both a time limit and an answered question, either of which leads to stored rows in
// a normal run. In preview saveResults still reports success but leaves the table empty.
void TestCourseResults::previewReadsAndWritesNothing()
{
    QScopedPointer<TCourseRunnerState> r(makeRunner(kCourse, 0, 600, {3}));
    // Has to be set before loading, because the preview also covers what loadUserRestart does.
    r->previewMode = true;
    QVERIFY(r->loadUserRestart());
    QCOMPARE(r->attemptNum, 0);
    QCOMPARE(r->currentEntryNum, 1);
    beginAttempt(r.data());
    answer(r.data(), true);
    QVERIFY(r->saveResults(0));
    QCOMPARE(rows("select count(*) from G_COURSE_USER"), QStringList{"0"});
}

// Without an answer or a time limit there is nothing to store. The save still succeeds, and the
// action 3 is remembered on the entry in memory.
void TestCourseResults::unansweredUntimedWritesNothing()
{
    QScopedPointer<TCourseRunnerState> r(makeRunner(kCourse, 0, 0, {3}));
    QVERIFY(r->loadUserRestart());
    beginAttempt(r.data());
    QVERIFY(r->saveResults(3));
    QCOMPARE(rows("select count(*) from G_COURSE_USER"), QStringList{"0"});
    QCOMPARE(r->currentEntry->lastAction, 3);
}

// Under a time limit the time used counts even when nothing was answered, so the save writes rows
// with zero scores.
void TestCourseResults::unansweredUnderCourseLimitWritesZeroRows()
{
    QScopedPointer<TCourseRunnerState> r(makeRunner(kCourse, 0, 600, {3}));
    QVERIFY(r->loadUserRestart());
    beginAttempt(r.data());
    // These 20 seconds must appear as 20000 ms in both the attempt row and the entry row.
    now = now.addSecs(20);
    QVERIFY2(r->saveResults(3), qPrintable(r->taskResult.text()));
    // For a course run outside any other course, COURSE_ENTRY_NUM and TEST_NUM stay null.
    QCOMPARE(rows(QStringLiteral("select USER_NUM, COURSE_NUM, COURSE_ENTRY_NUM, TEST_NUM, LAST_ATTEMPT_NUM, "
                                 "LAST_ENTRY_NUM from G_COURSE_USER")),
             QStringList{QStringLiteral("%1|%2|NULL|NULL|1|1").arg(kUser).arg(kCourse)});
    QCOMPARE(rows("select COURSE_ATTEMPT_NUM, TIME_SPENT_MSECS from G_COURSE_ATTEMPT_TIME"), QStringList{"1|20000"});
    QCOMPARE(rows("select ENTRY_NUM, DRILL_ATTEMPTED, DRILL_CORRECT, ENTRY_ACTION, TIME_SPENT_MSECS "
                  "from G_COURSE_RESULT"),
             QStringList{"1|0|0|3|20000"});
    // The save hands back the key of the new G_COURSE_USER row, and such keys start at 1000000.
    QVERIFY(r->courseUserNum >= 1000000);
    QCOMPARE(r->activityKey, kCourse);
}

void TestCourseResults::questionSlotsWithoutTrailingTopicQuestions()
{
    QScopedPointer<TCourseRunnerState> r(makeRunner(kCourse, 0, 0, {10}));
    QVERIFY(r->loadUserRestart());
    beginAttempt(r.data());
    // A slot holding 0 has no question number. Between numbered slots it is kept as a null row so
    // that later positions stay right: slot 3 becomes 3:NULL. The zeros in slots 8 to 10 come
    // after the last number and get no row, so ten slots give seven rows.
    r->currentEntry->contentQuestions = {501, 502, 0, 503, 504, 505, 506, 0, 0, 0};
    answer(r.data(), true);
    QVERIFY2(r->saveResults(0), qPrintable(r->taskResult.text()));
    QCOMPARE(rows("select DRILL_QUESTION_NUM || ':' || coalesce(QUESTION_NUM, 'NULL') from "
                  "G_COURSE_RESULT_QUESTION order by DRILL_QUESTION_NUM"),
             (QStringList{"1:501", "2:502", "3:NULL", "4:503", "5:504", "6:505", "7:506"}));
}

void TestCourseResults::restartQuestionSequenceGap()
{
    {
        QScopedPointer<TCourseRunnerState> r(makeRunner(kCourse, 0, 0, {3}));
        // makeRunner builds level drills, so the type is changed by hand, before loading, on both
        // runners of this test.
        r->courseRecord()->entries.at(0)->setEntryType(TCourseEntry::ekLibraryDrill);
        QVERIFY(r->loadUserRestart());
        beginAttempt(r.data());
        r->currentEntry->contentQuestions = {501, 502, 503};
        answer(r.data(), true);
        QVERIFY2(r->saveResults(0), qPrintable(r->taskResult.text()));
    }
    exec("delete from G_COURSE_RESULT_QUESTION where DRILL_QUESTION_NUM = 3");
    // Together with the deletion above this leaves questions 1, 2 and 4. The select supplies the
    // generated COURSE_USER_NUM, and yields one row because init emptied the table.
    exec("insert into G_COURSE_RESULT_QUESTION (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, ENTRY_ATTEMPT_NUM, "
         "DRILL_QUESTION_NUM, QUESTION_NUM) select COURSE_USER_NUM, 1, 1, 1, 4, 503 from G_COURSE_USER");
    QScopedPointer<TCourseRunnerState> r(makeRunner(kCourse, 0, 0, {3}));
    r->courseRecord()->entries.at(0)->setEntryType(TCourseEntry::ekLibraryDrill);
    // Loading must fail rather than resume with a hole: after 1 and 2 it expects 3 but finds 4.
    QVERIFY(!r->loadUserRestart());
    QCOMPARE(r->taskResult.message(),
             QStringLiteral("loadUserRestart: Unexpected sequence 4 in result questions, expected 3."));
}

void TestCourseResults::everyAnswerKeptForResume()
{
    {
        // Saved after each answer, then dropped without a final save.
        QScopedPointer<TCourseRunnerState> r(makeRunner(kTest, 1, 0, {5}));
        QVERIFY(r->loadUserRestart());
        beginAttempt(r.data());
        for (int i = 0; i < 3; ++i) {
            // Only the second answer is wrong, which gives 3 answered and 2 correct.
            answer(r.data(), i != 1);
            now = now.addSecs(10);
            QVERIFY2(r->saveResults(0), qPrintable(r->taskResult.text()));
        }
    }
    QScopedPointer<TCourseRunnerState> r(makeRunner(kTest, 1, 0, {5}));
    QVERIFY2(r->loadUserRestart(), qPrintable(r->taskResult.text()));
    // The unfinished attempt 1 is taken up again instead of a new one being opened.
    QCOMPARE(r->attemptNum, 1);
    QCOMPARE(r->currentEntryNum, 1);
    QCOMPARE(r->currentEntry->tally.questionsAnswered, 3);
    QCOMPARE(r->currentEntry->tally.questionsCorrect, 2);
    // Five questions less the three answered.
    QCOMPARE(r->currentEntry->tally.remainingQuestions(), 2);
    QCOMPARE(r->currentEntry->lastAction, 0);
    // Three answers, ten seconds apart.
    QCOMPARE(r->attemptTimeSpentMsecs, qint64(30000));
    // The three saves must update one and the same result row.
    QCOMPARE(rows("select count(*) from G_COURSE_RESULT"), QStringList{"1"});
}

void TestCourseResults::twoRunsKeepTwoTimeRowsSummed()
{
    for (int run = 0; run < 2; ++run) {
        QScopedPointer<TCourseRunnerState> r(makeRunner(kCourse, 0, 0, {5, 5}));
        QVERIFY(r->loadUserRestart());
        // The second run resumes attempt 1, which loadUserRestart has restored, and needs only
        // fresh start times. Calling beginAttempt there would open attempt 2.
        if (run == 0)
            beginAttempt(r.data());
        else
            r->stampStartTimes();
        answer(r.data(), true);
        now = now.addSecs(40);
        QVERIFY2(r->saveResults(0), qPrintable(r->taskResult.text()));
        // The hour between the runs falls after the save and must not be counted: the sum is 2 x
        // 40000 = 80000 ms.
        now = now.addSecs(3600);
    }
    QCOMPARE(rows("select count(*), sum(TIME_SPENT_MSECS) from G_COURSE_ATTEMPT_TIME"), QStringList{"2|80000"});
    QScopedPointer<TCourseRunnerState> r(makeRunner(kCourse, 0, 0, {5, 5}));
    QVERIFY(r->loadUserRestart());
    QCOMPARE(r->attemptTimeSpentMsecs, qint64(80000));
    // Two sittings still make one attempt, so the next new one is number 2.
    QCOMPARE(r->attemptsTaken, 1);
    QCOMPARE(r->nextAttemptNum, 2);
}

void TestCourseResults::standaloneTestRowHasNoCourse()
{
    QScopedPointer<TCourseRunnerState> r(makeRunner(kTest, 1, 0, {2}));
    QVERIFY(r->loadUserRestart());
    beginAttempt(r.data());
    answer(r.data(), true);
    QVERIFY2(r->saveResults(4), qPrintable(r->taskResult.text()));
    // A test taken on its own is stored under TEST_NUM, with both course columns null; coalesce
    // turns those into the 0s expected below.
    QCOMPARE(rows("select coalesce(COURSE_NUM, 0), coalesce(COURSE_ENTRY_NUM, 0), TEST_NUM from G_COURSE_USER"),
             QStringList{QStringLiteral("0|0|%1").arg(kTest)});
    QCOMPARE(r->activityKey, kTest);
}

// The first save stores one answered question. The second is refused by the trigger, and the
// stored row must still say 1 although the tally in memory has reached 2.
void TestCourseResults::failedSaveKeepsPreviousRows()
{
    QScopedPointer<TCourseRunnerState> r(makeRunner(kCourse, 0, 0, {5}));
    QVERIFY(r->loadUserRestart());
    beginAttempt(r.data());
    answer(r.data(), true);
    QVERIFY(r->saveResults(0));
    const int cu = r->courseUserNum;
    // The variable belongs to this connection's session, so it has to be set through the same
    // connection that the runner saves with.
    exec("execute block as begin rdb$set_context('USER_SESSION', 'FAIL_RESULT', '1'); end");
    answer(r.data(), true);
    QVERIFY(!r->saveResults(0));
    QCOMPARE(r->taskResult.message(), QStringLiteral("execute insert/update on course result"));
    QVERIFY(r->taskResult.details().contains(QLatin1String("result refused")));
    QCOMPARE(rows("select DRILL_ATTEMPTED from G_COURSE_RESULT"), QStringList{"1"});
    // The key from the first save must survive the failure, so that the runner still refers to the
    // existing row.
    QCOMPARE(r->courseUserNum, cu);
}

void TestCourseResults::clearingProceduresSplitCoursesAndTests()
{
    // Leaves one G_COURSE_USER row for the course and one for the test.
    for (int num : {kCourse, kTest}) {
        QScopedPointer<TCourseRunnerState> r(makeRunner(num, num == kTest ? 1 : 0, 0, {2}));
        QVERIFY(r->loadUserRestart());
        beginAttempt(r.data());
        answer(r.data(), true);
        QVERIFY(r->saveResults(0));
    }
    // The student is not in class 2, so both rows stay.
    exec(QStringLiteral("execute procedure CLEARRES_TEST_CLASS(%1)").arg(2));
    QCOMPARE(rows("select count(*) from G_COURSE_USER"), QStringList{"2"});
    // A course procedure given a test's number must not touch the test's row. It takes the course
    // first and the user second, while CLEARRES_TESTSINGLE_USER below takes the user first.
    exec(QStringLiteral("execute procedure CLEARRES_COURSESINGLE_USER(%1, %2)").arg(kTest).arg(kUser));
    QCOMPARE(rows("select count(*) from G_COURSE_USER"), QStringList{"2"});
    exec(QStringLiteral("execute procedure CLEARRES_COURSE_USER(%1)").arg(kUser));
    QCOMPARE(rows("select TEST_NUM from G_COURSE_USER"), QStringList{QString::number(kTest)});
    QCOMPARE(rows("select count(*) from G_COURSE_RESULT"), QStringList{"1"});
    exec(QStringLiteral("execute procedure CLEARRES_TESTSINGLE_USER(%1, %2)").arg(kUser).arg(kTest));
    QCOMPARE(rows("select count(*) from G_COURSE_USER"), QStringList{"0"});
}

void TestCourseResults::clearingAClassTakesItsStudentsRows()
{
    for (int num : {kCourse, kTest}) {
        QScopedPointer<TCourseRunnerState> r(makeRunner(num, num == kTest ? 1 : 0, 0, {2}));
        QVERIFY(r->loadUserRestart());
        beginAttempt(r.data());
        answer(r.data(), true);
        QVERIFY(r->saveResults(0));
    }
    // Once the student has moved to class 7, clearing class 1 must leave the rows alone, and
    // clearing class 7 must remove the course row and the test row through separate procedures.
    exec(QStringLiteral("update G_USER set CLASS_NUM = 7 where USER_NUM = %1").arg(kUser));
    exec("execute procedure CLEARRES_COURSE_CLASS(1)");
    QCOMPARE(rows("select count(*) from G_COURSE_USER"), QStringList{"2"});
    exec("execute procedure CLEARRES_COURSE_CLASS(7)");
    QCOMPARE(rows("select TEST_NUM from G_COURSE_USER"), QStringList{QString::number(kTest)});
    exec("execute procedure CLEARRES_TEST_CLASS(7)");
    QCOMPARE(rows("select count(*) from G_COURSE_USER"), QStringList{"0"});
    // init does not reset G_USER, so the class is put back here for the tests that follow.
    exec(QStringLiteral("update G_USER set CLASS_NUM = 1 where USER_NUM = %1").arg(kUser));
}

// Only the type changes from row to row; the number is kTest even for the course. An empty child
// means that the root element stands alone, as for type 2.
void TestCourseResults::ltiResultDocument_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("child");
    QTest::newRow("test") << 1 << QStringLiteral("<test_result attempt_num=\"2\" test_num=\"%1\"/>").arg(kTest);
    QTest::newRow("course") << 0 << QStringLiteral("<course_result attempt_num=\"2\" course_num=\"%1\"/>").arg(kTest);
    QTest::newRow("lesson") << 2 << QString();
}

void TestCourseResults::ltiResultDocument()
{
    QFETCH(int, type);
    QFETCH(QString, child);
    QScopedPointer<TCourseRunnerState> r(makeRunner(kTest, type, 0, {2}));
    // Set directly, without loading or saving, because the document is built from the runner in
    // memory.
    r->attemptNum = 2;
    // The link id a&b must come out escaped as a&amp;b. The whole text is compared, so the order
    // of the attributes counts too.
    const QString head =
        QStringLiteral("<?xml version=\"1.0\"?><lti_result resource_link_id=\"a&amp;b\" user_num=\"%1\"").arg(kUser);
    QCOMPARE(TLtiResultDocument(user.data(), QStringLiteral("a&b"), r.data()).text(),
             child.isEmpty() ? head + QStringLiteral("/>") : head + QLatin1Char('>') + child + QStringLiteral("</lti_result>"));
    // Without a runner the root element is still written, with no child.
    QCOMPARE(TLtiResultDocument(user.data(), QStringLiteral("a&b"), nullptr).text(), head + QStringLiteral("/>"));
}

void TestCourseResults::ltiResultGoesToThePlatform()
{
    // Declared before the runner that keeps a pointer to it, so it is destroyed later. The runner
    // is built by hand because makeRunner passes no task.
    TLtiTask task;
    task.LTI_RESOURCE_LINK_ID = QStringLiteral("link-7");
    auto *course = new TCourse;
    course->COURSE_NUM = kTest;
    course->COURSE_TYPE = 1;
    auto *e = new TCourseEntry;
    e->COURSE_NUM = kTest;
    e->ENTRY_NUM = 1;
    e->setEntryType(TCourseEntry::ekLevelDrill);
    e->ensureDrill()->QUESTIONS = 2;
    course->entries.add(e);
    TCourseRunnerState r(nullptr, &task, this);
    r.setConnection(db, user);
    r.setCourse(course);
    QVERIFY(r.loadUserRestart());
    beginAttempt(&r);
    answer(&r, true);
    TProgramSettings *settings = programSettings();
    // The settings are shared by the whole program, so the launch is kept here and put back below.
    const TLtiLaunch keptLaunch = settings->ltiLaunch;
    settings->ltiLaunched = true;
    // A launch that expects no result sends nothing.
    settings->ltiLaunch.read(QStringLiteral("<lti resource_link_id='link-7' custom_resource_global='0' "
                                            "custom_lms_name='Campus'/>"));
    QVERIFY2(r.saveResults(0), qPrintable(r.taskResult.text()));
    // One that does hands the document over; this driver refuses it, and
    // the answer stays on file.
    settings->ltiLaunch.read(QStringLiteral("<lti resource_link_id='link-7' custom_resource_global='0' "
                                            "lis_result_sourcedid='s1' custom_lms_name='Campus'/>"));
    answer(&r, false);
    // The result is kept and checked only after the settings are restored, since a failing check
    // leaves the function at once.
    const bool saved = r.saveResults(0);
    settings->ltiLaunched = false;
    settings->ltiLaunch = keptLaunch;
    QVERIFY(!saved);
    const QString text = r.taskResult.text() + QLatin1Char(' ') + r.taskResult.details();
    QVERIFY2(text.contains(QStringLiteral("A problem occured reporting the result to Campus.")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Cannot return LTI results with this driver")), qPrintable(text));
    // Both answers are stored, one right and one wrong, although saveResults returned false: the
    // rows are not undone when the delivery fails.
    QCOMPARE(rows("select DRILL_ATTEMPTED, DRILL_CORRECT from G_COURSE_RESULT"), QStringList{"2|1"});
}

// No widgets are used, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestCourseResults)
#include "tst_courseresults.moc"
