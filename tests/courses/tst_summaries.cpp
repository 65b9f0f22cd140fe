/*
 * Checks the readers that turn query rows into course and test summaries, using plain tables whose
 * columns are named like those of the real queries. A test fills a table, registers the known
 * numbers in a TTarget, hands an open query to a reader and looks at what was stored. The readers
 * place a row by its number, so entry 3 lands at index 2 and gaps become blank slots. When a
 * result row names an unknown course or test, the reader asks the missing handler and then looks
 * the number up again.
 */
#include <QtTest>

#include <QHash>
#include <QSqlQuery>

#include "courses/coursesummaries.h"
#include "database/sqlquery.h"
#include "tests/support/firebirdfixture.h"

namespace {

// Rows shaped as the entry and result queries return them.
const char *const kDdl =
    "CREATE TABLE T_COURSE_ENTRY_VIEW (COURSE_NUM INTEGER, ENTRY_NUM INTEGER, ENTRY_TYPE INTEGER, "
    "ENTRY_TYPE_DESC VARCHAR(40), ENTRY_TITLE VARCHAR(80), ENTRY_QUESTIONS INTEGER, SYLLABUS_NUM INTEGER, "
    "SYLLABUS_NAME VARCHAR(40), LEVEL_NAME VARCHAR(40), TEST_NAME VARCHAR(40), TEST_NUM INTEGER, "
    "TEST_NUM_ENTRIES INTEGER, SEQ INTEGER);\n"
    "CREATE TABLE T_TEST_ENTRY_VIEW (TEST_NUM INTEGER, ENTRY_NUM INTEGER, ENTRY_TYPE INTEGER, "
    "ENTRY_TITLE VARCHAR(80), QUESTIONS INTEGER, MARKS_PER_QUESTION INTEGER, ENTRY_TIME_LIMIT_SECONDS INTEGER, "
    "PLAYS INTEGER, PLAYS_2 INTEGER, SYLLABUS_NAME VARCHAR(40), TOPIC_NAME VARCHAR(40), LEVEL_NAME VARCHAR(40));\n"
    "CREATE TABLE T_COURSE_RESULTS (COURSE_NUM INTEGER, COURSE_ATTEMPT_NUM INTEGER, ATTEMPT_COMPLETED SMALLINT, "
    "COURSE_ENTRY_NUM INTEGER, COMPLEX_CORRECT INTEGER, COMPLEX_TOTAL INTEGER, CORRECT INTEGER, "
    "ATTEMPTED INTEGER, ENTRY_COMPLETED SMALLINT, SEQ INTEGER);\n"
    "CREATE TABLE T_TEST_RESULTS (TEST_NUM INTEGER, ATTEMPT_NUM INTEGER, ATTEMPT_RESULT INTEGER, "
    "ENTRY_NUM INTEGER, COMPLEX_CORRECT INTEGER, COMPLEX_TOTAL INTEGER, COMPLEX_MARKS INTEGER, CORRECT INTEGER, "
    "ATTEMPTED INTEGER, CORRECT_MARKS INTEGER, ENTRY_TIME_SPENT_SECONDS INTEGER, ENTRY_COMPLETED SMALLINT);\n";

// Plays both partners of the readers: the store of summaries and the handler asked about unknown
// numbers. loadable lists the numbers that a request can supply, and answer = false makes the
// handler refuse.
class TTarget : public ICourseSummaryTarget, public ICourseMissingHandler
{
public:
    QHash<int, TCourseSummaries> courses;
    QList<int> missingAsked;
    QList<int> loadable;
    bool answer = true;

    // The lookup must not create anything, so contains() comes before the index operator, which
    // would insert an empty summary. The pointer leads into the hash and holds only until the hash
    // is changed.
    TCourseSummaries *summariesOf(int num) override
    {
        return courses.contains(num) ? &courses[num] : nullptr;
    }
    bool courseMissing(TTaskResult &result, int num, int type) override
    {
        // Number and type packed into one value: number 8 with type 1 is noted as 81.
        missingAsked << num * 10 + type;
        if (!answer)
            return result.set(QStringLiteral("Could not load course %1").arg(num), TTaskResult::etGeneralError);
        if (loadable.contains(num))
            courses[num];
        return true;
    }
};

} // namespace

class TestSummaries : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void entriesArePlacedByNumber();
    void testEntries();
    void attemptsArePlacedByNumber();
    void missingTestIsLoaded();
    void handlerRefusalAborts();
    void secondReadKeepsLaterValues();
    void numbersOutOfRangeAreSkipped_data();
    void numbersOutOfRangeAreSkipped();
    void queryErrorFails_data();
    void queryErrorFails();

private:
    void exec(const QString &sql)
    {
        QSqlQuery q(fx.database());
        QVERIFY2(q.exec(sql), qPrintable(sql));
    }
    // Returns a query that has already been run, so the reader only has to fetch from it. An SQL
    // error is not reported here, as the result is local; it would show up in the reader.
    TSqlQuery rows(const QString &sql)
    {
        TSqlQuery q(fx.database());
        TTaskResult r;
        q.exec(r, sql);
        return q;
    }
    TFirebirdFixture fx;
};

void TestSummaries::initTestCase()
{
    QVERIFY2(fx.create(QString::fromLatin1(kDdl)), qPrintable(fx.lastError()));
}

// The tables are created once for the whole run, so rows of earlier tests have to be cleared.
void TestSummaries::init()
{
    for (const char *t : {"T_COURSE_ENTRY_VIEW", "T_TEST_ENTRY_VIEW", "T_COURSE_RESULTS", "T_TEST_RESULTS"})
        exec(QStringLiteral("delete from %1").arg(QLatin1String(t)));
}

// Course 1 has entries 1 to 3 without a gap. Course 2 has only 1 and 3, so its list still has size
// 3 and index 1 is a blank entry with number 0. Course 9 is not registered: its row is skipped
// without an error and no summary is created for it.
void TestSummaries::entriesArePlacedByNumber()
{
    exec("insert into T_COURSE_ENTRY_VIEW values (1, 1, 0, 'Drill', 'First', 5, 15, 'Grade 1', 'Level 2', null, null, null, 1)");
    exec("insert into T_COURSE_ENTRY_VIEW values (1, 2, 2, 'Test', 'Second', 10, null, null, null, 'Quiz', 77, 4, 2)");
    exec("insert into T_COURSE_ENTRY_VIEW values (1, 3, 1, 'Page', 'Third', 0, null, null, null, null, null, null, 3)");
    exec("insert into T_COURSE_ENTRY_VIEW values (2, 1, 0, 'Drill', 'A', 5, 15, 'G', 'L', null, null, null, 4)");
    exec("insert into T_COURSE_ENTRY_VIEW values (2, 3, 0, 'Drill', 'C', 5, 15, 'G', 'L', null, null, null, 5)");
    exec("insert into T_COURSE_ENTRY_VIEW values (9, 1, 0, 'Drill', 'Unknown course', 5, 15, 'G', 'L', null, null, null, 6)");
    TTarget target;
    target.courses[1];
    target.courses[2];
    TTaskResult result;
    TSqlQuery q = rows(QStringLiteral("select * from T_COURSE_ENTRY_VIEW order by SEQ"));
    QVERIFY(readCourseEntryView(result, q, target));
    const QVector<TCourseEntrySummary> &a = target.courses[1].entrySummaries;
    QCOMPARE(a.size(), 3);
    QCOMPARE(a.at(0).title, QStringLiteral("First"));
    QCOMPARE(a.at(0).syllabusName, QStringLiteral("Grade 1"));
    QCOMPARE(a.at(0).levelName, QStringLiteral("Level 2"));
    QCOMPARE(a.at(1).testName, QStringLiteral("Quiz"));
    QCOMPARE(a.at(1).testNum, 77);
    QCOMPARE(a.at(1).testEntryCount, 4);
    QCOMPARE(a.at(2).entryTypeText, QStringLiteral("Page"));
    const QVector<TCourseEntrySummary> &b = target.courses[2].entrySummaries;
    QCOMPARE(b.size(), 3);
    QCOMPARE(b.at(1).entryNum, 0);
    QVERIFY(b.at(1).title.isEmpty());
    QCOMPARE(b.at(2).title, QStringLiteral("C"));
    QVERIFY(!target.courses.contains(9));
}

// Tests go into the same store, under their test number. The total is worked out by the reader: 4
// questions with 3 marks each give 12. The blank at the end of "Intervals " has to survive, so
// names are not trimmed.
void TestSummaries::testEntries()
{
    exec("insert into T_TEST_ENTRY_VIEW values (5, 1, 0, 'x', 4, 3, 61, 2, 0, 'Grade 1', 'Intervals ', 'Level 1')");
    TTarget target;
    target.courses[5];
    TTaskResult result;
    TSqlQuery q = rows(QStringLiteral("select * from T_TEST_ENTRY_VIEW"));
    QVERIFY(readTestEntryView(result, q, target));
    const TCourseEntrySummary &s = target.courses[5].entrySummaries.at(0);
    QCOMPARE(s.questions, 4);
    QCOMPARE(s.totalMarks, 12);
    QCOMPARE(s.timeLimitSecs, 61);
    QCOMPARE(s.plays, 2);
    QCOMPARE(s.topicName, QStringLiteral("Intervals "));
}

// Two levels are placed by number. The rows name only attempt 2, so index 0 holds a blank attempt
// with number 0 and the data is at index 1. Within it, entries 1 and 3 give three results with a
// blank one between them. Course 1 is known, so the handler must not be asked.
void TestSummaries::attemptsArePlacedByNumber()
{
    exec("insert into T_COURSE_RESULTS values (1, 2, 1, 1, 3, 4, 5, 6, 1, 1)");
    exec("insert into T_COURSE_RESULTS values (1, 2, 1, 3, 1, 2, 1, 2, 0, 2)");
    TTarget target;
    target.courses[1];
    TTaskResult result;
    TSqlQuery q = rows(QStringLiteral("select * from T_COURSE_RESULTS order by SEQ"));
    QVERIFY(readCourseResults(result, q, target, &target));
    const TCourseSummaries &s = target.courses[1];
    QCOMPARE(s.attempts.size(), 2);
    QCOMPARE(s.attempts.at(0).attemptNum, 0);
    QVERIFY(s.attempts.at(0).entryResults.isEmpty());
    const TCourseAttemptResult &a = s.attempts.at(1);
    QCOMPARE(a.attemptNum, 2);
    QCOMPARE(a.completed, 1);
    QCOMPARE(a.entryResults.size(), 3);
    QCOMPARE(a.entryResults.at(0).complexCorrect, 3);
    QCOMPARE(a.entryResults.at(0).attempted, 6);
    QVERIFY(a.entryResults.at(0).completed);
    QCOMPARE(a.entryResults.at(1).entryNum, 0);
    QVERIFY(!a.entryResults.at(2).completed);
    QVERIFY(target.missingAsked.isEmpty());
}

// Test 8 is unknown, gets loaded through the handler, and its row is then stored. Test 9 is asked
// for too but stays unknown; its row is skipped and the read still succeeds. The columns hold
// different values, 2 to 7 and 90, so a mix-up between two of them would be noticed.
void TestSummaries::missingTestIsLoaded()
{
    exec("insert into T_TEST_RESULTS values (8, 1, 0, 1, 2, 3, 4, 5, 6, 7, 90, 1)");
    exec("insert into T_TEST_RESULTS values (9, 1, 0, 1, 2, 3, 4, 5, 6, 7, 90, 1)");
    TTarget target;
    target.loadable = {8};
    TTaskResult result;
    TSqlQuery q = rows(QStringLiteral("select * from T_TEST_RESULTS order by TEST_NUM"));
    QVERIFY(readTestResults(result, q, target, &target));
    QCOMPARE(target.missingAsked, QList<int>({81, 91}));
    QVERIFY(target.courses.contains(8));
    QVERIFY(!target.courses.contains(9));
    const TCourseEntryResult &r = target.courses[8].attempts.at(0).entryResults.at(0);
    QCOMPARE(r.complexMarks, 4);
    QCOMPARE(r.correctMarks, 7);
    QCOMPARE(r.timeSpentSecs, 90);
}

// Unlike a number that merely stays unknown, a refusal ends the read with false, and the handler's
// own message has to remain in the result.
void TestSummaries::handlerRefusalAborts()
{
    exec("insert into T_COURSE_RESULTS values (4, 1, 0, 1, 1, 1, 1, 1, 1, 1)");
    TTarget target;
    target.answer = false;
    TTaskResult result;
    TSqlQuery q = rows(QStringLiteral("select * from T_COURSE_RESULTS"));
    QVERIFY(!readCourseResults(result, q, target, &target));
    QCOMPARE(result.message(), QStringLiteral("Could not load course 4"));
}

// Reading the same attempt again overwrites its slot and does not append: the size stays 1, while
// completed goes from 0 to 1 and correct from 1 to 2. A null handler is accepted here, the course
// being known.
void TestSummaries::secondReadKeepsLaterValues()
{
    exec("insert into T_COURSE_RESULTS values (1, 1, 0, 1, 1, 2, 1, 2, 0, 1)");
    TTarget target;
    target.courses[1];
    TTaskResult result;
    TSqlQuery q = rows(QStringLiteral("select * from T_COURSE_RESULTS"));
    QVERIFY(readCourseResults(result, q, target, nullptr));
    exec("update T_COURSE_RESULTS set CORRECT = 2, ATTEMPT_COMPLETED = 1");
    TSqlQuery again = rows(QStringLiteral("select * from T_COURSE_RESULTS"));
    QVERIFY(readCourseResults(result, again, target, nullptr));
    QCOMPARE(target.courses[1].attempts.size(), 1);
    QCOMPARE(target.courses[1].attempts.at(0).completed, 1);
    QCOMPARE(target.courses[1].attempts.at(0).entryResults.at(0).correct, 2);
}

// Attempts and entries count from 1 to 1000; a row outside is skipped and the read still succeeds.
// The attempt is placed before the entry is checked, so entry 5000 in attempt 1 leaves one attempt
// without results, while attempt 0 leaves none. The limit matters because one row with a huge
// number would otherwise grow the list to that size.
void TestSummaries::numbersOutOfRangeAreSkipped_data()
{
    QTest::addColumn<int>("attempt");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("attempts");
    QTest::addColumn<int>("entries");
    QTest::newRow("entry 5000") << 1 << 5000 << 1 << 0;
    QTest::newRow("entry 0") << 1 << 0 << 1 << 0;
    QTest::newRow("attempt 0") << 0 << 1 << 0 << 0;
    QTest::newRow("attempt 5000") << 5000 << 1 << 0 << 0;
    QTest::newRow("negative") << -3 << -3 << 0 << 0;
    QTest::newRow("largest") << 1000 << 1000 << 1000 << 1000;
}

void TestSummaries::numbersOutOfRangeAreSkipped()
{
    QFETCH(int, attempt);
    QFETCH(int, entry);
    QFETCH(int, attempts);
    QFETCH(int, entries);
    exec(QStringLiteral("insert into T_COURSE_RESULTS values (1, %1, 0, %2, 1, 1, 1, 1, 1, 1)").arg(attempt).arg(entry));
    exec(QStringLiteral("insert into T_COURSE_ENTRY_VIEW values (1, %1, 0, 'D', 'T', 1, 1, 'S', 'L', null, null, null, 1)").arg(entry));
    TTarget target;
    target.courses[1];
    TTaskResult result;
    TSqlQuery q = rows(QStringLiteral("select * from T_COURSE_RESULTS"));
    QVERIFY(readCourseResults(result, q, target, nullptr));
    TSqlQuery e = rows(QStringLiteral("select * from T_COURSE_ENTRY_VIEW"));
    QVERIFY(readCourseEntryView(result, e, target));
    const TCourseSummaries &s = target.courses[1];
    QCOMPARE(s.attempts.size(), attempts);
    // last() must not be called on an empty list, which is what the rows with a bad attempt number
    // leave behind.
    QCOMPARE(s.attempts.isEmpty() ? 0 : s.attempts.last().entryResults.size(), entries);
    // Entry summaries depend on the entry number alone: "attempt 5000" with entry 1 still gives
    // one, "entry 5000" gives none.
    QCOMPARE(s.entrySummaries.size(), entry >= 1 && entry <= 1000 ? entry : 0);
}

void TestSummaries::queryErrorFails_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("context");
    // the reader runs a prepared query itself: one that cannot run is the reader's to name
    QTest::newRow("cannot run") << QStringLiteral("select * from NO_SUCH_TABLE")
                                << QStringLiteral("Unable to execute test results.");
    // The divisor is 2 - ATTEMPT_NUM: attempt 1 gives 1 / 1, attempt 2 divides by zero. The
    // statement can therefore be prepared, and the error only arises when that row is computed.
    QTest::newRow("fails while fetching")
        << QStringLiteral("select TEST_NUM, 1 / (2 - ATTEMPT_NUM) as ATTEMPT_NUM, ENTRY_NUM from T_TEST_RESULTS")
        << QStringLiteral("Unable to fetch on test results.");
}

void TestSummaries::queryErrorFails()
{
    QFETCH(QString, sql);
    QFETCH(QString, context);
    // The second row, attempt 2, sets off the division by zero in the fetching case.
    exec("insert into T_TEST_RESULTS (TEST_NUM, ATTEMPT_NUM, ENTRY_NUM) values (1, 1, 1)");
    exec("insert into T_TEST_RESULTS (TEST_NUM, ATTEMPT_NUM, ENTRY_NUM) values (1, 2, 1)");
    TTarget target;
    target.courses[1];
    TTaskResult result;
    TSqlQuery q(fx.database());
    // Only prepared, not run, and the outcome is not checked: for the missing table the reader has
    // to report the failure. The same result is passed to both calls, so the message compared
    // below must be the reader's, with the cause kept in the details.
    q.prepare(result, sql);
    QVERIFY(!readTestResults(result, q, target, nullptr));
    QCOMPARE(result.message(), context);
    QVERIFY(!result.details().isEmpty());
}

QTEST_MAIN(TestSummaries)
#include "tst_summaries.moc"
