/*
 * Runs report statements and result procedures against a Firebird database and checks the rows
 * that come back. A test fills a TReportParams, rows() prepares and runs its statement, and each
 * row becomes one text line compared with a list worked out by hand; other tests call the
 * procedures directly and compare them with plainer SQL that must give the same rows. The last two
 * tests pass the query on to the summary readers through runInto() and TSummaries. The database in
 * school is shared, so a test that adds rows to it rolls them back or deletes them before it
 * compares, because a failing QCOMPARE returns at once.
 */
#include <QtTest>
#include <QSqlQuery>
#include <QSqlRecord>

#include "courses/coursesummaries.h"
#include "courses/syllabus.h"
#include "database/sqlquery.h"
#include "reportschool.h"

// The result procedures behind the report statements on the seeded school:
// Ada took the March test twice (12 then 14 of 15), Ben once without
// finishing (3 of 4 answered); Cleo joins Violin 1 here without attempts.
class TestReportResults : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs these slots in the order of declaration and calls a slot's _data partner first
    // to fill its table. Many expected lists name every row of a report, so rows left behind by
    // one test would show up in the tests after it.
    void initTestCase();
    void testOverall_data();
    void testOverall();
    void testEntries_data();
    void testEntries();
    void courses_data();
    void courses();
    void testEntryOfACourseReadsAsItsTest();
    void practiceAndInactivity_data();
    void practiceAndInactivity();
    void practiceRowsMatchTheirJoin_data();
    void practiceRowsMatchTheirJoin();
    void wholeSchoolOverallIsEveryClass_data();
    void wholeSchoolOverallIsEveryClass();
    void timeTotalsAreExact_data();
    void timeTotalsAreExact();
    void latestActivity();
    void courseResultsReadByStudent_data();
    void courseResultsReadByStudent();
    void courseEntryRowsMatchTheirEntryReads_data();
    void courseEntryRowsMatchTheirEntryReads();
    void lessonsOnlyCourseTotals_data();
    void lessonsOnlyCourseTotals();
    void homePageReadsTheResults();
    void entryViewsReadByTheSummaries();

private:
    // Practice rows of more levels, topics, days and a student in two
    // classes, inside a transaction the caller rolls back.
    bool addPractice(QSqlQuery &q, QString &error);
    // Rows of the report's statement as "COL1|COL2|..." lines.
    QStringList rows(TReportParams &p, const QStringList &columns);
    QStringList runTestCase(int type);
    // Opened once in initTestCase() and used by every test except courseResultsReadByStudent(),
    // which builds a database of its own because it adds many more students.
    TReportSchool school;
};

// Runs once before the other slots; if a check fails here, Qt Test runs none of them. The extra
// script ends with its own COMMIT, so Cleo's membership outlasts the transactions that later tests
// roll back.
void TestReportResults::initTestCase()
{
    // Fixes the default locale, so text and numbers formatted through it do not change with the
    // settings of the machine that runs the tests.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY2(school.setUp(QStringLiteral("INSERT INTO G_USER_CLASS (USER_NUM, CLASS_NUM) VALUES (1000003, 1000001);\n"
                                         "COMMIT;\n")),
             qPrintable(school.error));
}

// Runs one report from selections to text. A failure comes back as a list of one message instead
// of stopping the test, so the caller's comparison fails and prints the database error together
// with the statement.
QStringList TestReportResults::rows(TReportParams &p, const QStringList &columns)
{
    TTaskResult r;
    // The statement in sqlText is used only after prepareReport() has succeeded, so this call has
    // to come before the query.
    if (!p.prepareReport(r))
        return {QStringLiteral("prepare failed: ") + r.text()};
    QSqlQuery q(school.db);
    if (!q.exec(p.sqlText))
        return {QStringLiteral("query failed: ") + q.lastError().text() + QLatin1Char(' ') + p.sqlText};
    QStringList out;
    while (q.next()) {
        QStringList values;
        for (const QString &c : columns) {
            // Columns are fetched by name, so a test may list any of the statement's columns in
            // the order it likes to read them.
            const QVariant v = q.value(c);
            // A null becomes an empty field, which keeps it apart from a real zero: an entry
            // without a score ends in "|", one scored zero ends in "|0.00". Doubles are cut to two
            // decimals, so 14 of 15 reads 93.33 and the comparison does not depend on the last
            // binary digits.
            values << (v.isNull() ? QString()
                                  : v.type() == QVariant::Double ? QString::number(v.toDouble(), 'f', 2) : v.toString());
        }
        out << values.join(QLatin1Char('|'));
    }
    return out;
}

// The test has 15 questions, 10 in its first entry and 5 in its second. Ada's attempts give 12/15
// = 80.00 and 14/15 = 93.33, and Ben has 3 right. The columns expected are name, attempt number,
// completed and percentage.
void TestReportResults::testOverall_data()
{
    QTest::addColumn<int>("attempt"); // setTestAttempt kind: 0 latest, 1 all, 2 combined, 3 single, 4 best, 5 worst
    QTest::addColumn<int>("attemptNo");
    QTest::addColumn<bool>("detailed");
    QTest::addColumn<bool>("completedOnly");
    // Decides what Ben's unreached entry does to his score. With 1 its questions count as wrong,
    // giving 3/15 = 20.00; with 2 only what he answered counts, giving 3/4 = 75.00. Ada finished
    // both attempts, so her figures are the same either way.
    QTest::addColumn<int>("grade");
    // The sign picks the side of the limit: 85 keeps scores above 85, -50 keeps scores below 50,
    // and 0 leaves the scores unfiltered.
    QTest::addColumn<int>("percentage");
    QTest::addColumn<bool>("notAttempted");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QStringList>("expected");
    // A default QDate is invalid and stands for an open end of the date range.
    const QDate none;
    QTest::newRow("latest counts missing entries wrong")
        << 0 << 0 << false << false << 1 << 0 << false << none << none
        << QStringList{"Brook, Ada|2|1|93.33", "Carter, Ben|1|0|20.00"};
    QTest::newRow("latest of the answered")
        << 0 << 0 << false << false << 2 << 0 << false << none << none
        << QStringList{"Brook, Ada|2|1|93.33", "Carter, Ben|1|0|75.00"};
    QTest::newRow("all") << 1 << 0 << false << false << 1 << 0 << false << none << none
                         << QStringList{"Brook, Ada|1|1|80.00", "Brook, Ada|2|1|93.33", "Carter, Ben|1|0|20.00"};
    // Combining adds the attempts up before dividing: Ada has 12 + 14 = 26 right of 30, which is
    // 86.67. The row belongs to no single attempt, so its attempt number is 0.
    QTest::newRow("combined") << 2 << 0 << false << false << 2 << 0 << false << none << none
                              << QStringList{"Brook, Ada|0|1|86.67", "Carter, Ben|0|0|75.00"};
    QTest::newRow("single 1") << 3 << 1 << false << false << 1 << 0 << false << none << none
                              << QStringList{"Brook, Ada|1|1|80.00", "Carter, Ben|1|0|20.00"};
    // Ben has no second attempt, so he drops out of the list instead of appearing with a zero
    // score.
    QTest::newRow("single 2") << 3 << 2 << false << false << 1 << 0 << false << none << none
                              << QStringList{"Brook, Ada|2|1|93.33"};
    QTest::newRow("best detailed") << 4 << 0 << true << false << 1 << 0 << false << none << none
                                   << QStringList{"Brook, Ada|2|1|93.33", "Carter, Ben|1|0|20.00"};
    // Ben's only attempt is unfinished and is filtered out, and of Ada's two completed attempts
    // the lower one stays.
    QTest::newRow("worst completed") << 5 << 0 << false << true << 1 << 0 << false << none << none
                                     << QStringList{"Brook, Ada|1|1|80.00"};
    QTest::newRow("below 50") << 0 << 0 << false << false << 1 << -50 << false << none << none
                              << QStringList{"Carter, Ben|1|0|20.00"};
    // All attempts are asked for, so the limit works on each attempt and not on each student:
    // Ada's 80.00 is dropped while her 93.33 stays.
    QTest::newRow("above 85") << 1 << 0 << false << false << 1 << 85 << false << none << none
                              << QStringList{"Brook, Ada|2|1|93.33"};
    // The range ends on 5 March, before Ada's second attempt on the 11th. The latest attempt is
    // therefore chosen among those inside the range, and her first one counts.
    QTest::newRow("latest before the second attempt")
        << 0 << 0 << false << false << 1 << 0 << false << QDate(2024, 3, 1) << QDate(2024, 3, 5)
        << QStringList{"Brook, Ada|1|1|80.00", "Carter, Ben|1|0|20.00"};
    // Cleo comes in with attempt 0 and a score of 0.00 although she has no result. The students
    // with attempts keep the rows they have without this option.
    QTest::newRow("not attempted")
        << 0 << 0 << false << false << 1 << 0 << true << none << none
        << QStringList{"Brook, Ada|2|1|93.33", "Carter, Ben|1|0|20.00", "O'Dunn, Cleo|0|0|0.00"};
}

void TestReportResults::testOverall()
{
    QFETCH(int, attempt);
    QFETCH(int, attemptNo);
    QFETCH(bool, detailed);
    QFETCH(bool, completedOnly);
    QFETCH(int, grade);
    QFETCH(int, percentage);
    QFETCH(bool, notAttempted);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QStringList, expected);
    TReportParams p(QSharedPointer<TSyllabusList>(new TSyllabusList), QStringLiteral("US"));
    p.reportType = 13;
    p.classNum = 1000001;
    p.setTestAttempt(attempt, attemptNo, detailed);
    p.completedOnly = completedOnly;
    p.gradeIncomplete = grade;
    p.percentage = percentage;
    p.showNotAttempted = notAttempted;
    p.dateFrom = from;
    p.dateTo = to;
    const QStringList got = rows(p, {"USER_REPORT_NAME", "ATTEMPT_NUM", "COMPLETED", "SCORE_PERCENT"});
    QCOMPARE(got, expected);
}

// The fields are name, attempt, entry, answered, correct, the entry's own percentage and the
// percentage of the whole attempt. The last one repeats on every entry row of an attempt, so both
// of Ada's latest rows end in 93.33.
void TestReportResults::testEntries_data()
{
    QTest::addColumn<int>("attempt");
    QTest::addColumn<int>("grade");
    QTest::addColumn<int>("userNum");
    QTest::addColumn<QStringList>("expected");
    // Ben's first entry is graded on its 10 questions, not on the 4 he answered: 3/10 = 30.00. His
    // unreached second entry still gets a row with zeros, and the attempt comes to 3/15 = 20.00.
    QTest::newRow("latest, missing entry counted")
        << 0 << 1 << 0
        << QStringList{"Brook, Ada|2|1|10|10|100.00|93.33", "Brook, Ada|2|2|5|4|80.00|93.33",
                       "Carter, Ben|1|1|4|3|30.00|20.00", "Carter, Ben|1|2|0|0|0.00|20.00"};
    // With the missing entry left out Ben has one row, and both of its percentages are 3/4 =
    // 75.00.
    QTest::newRow("latest, missing entry left out")
        << 0 << 2 << 0 << QStringList{"Brook, Ada|2|1|10|10|100.00|93.33", "Brook, Ada|2|2|5|4|80.00|93.33",
                                      "Carter, Ben|1|1|4|3|75.00|75.00"};
    QTest::newRow("all separately for Ada")
        << 1 << 2 << 1000001
        << QStringList{"Brook, Ada|1|1|10|8|80.00|80.00", "Brook, Ada|1|2|5|4|80.00|80.00",
                       "Brook, Ada|2|1|10|10|100.00|93.33", "Brook, Ada|2|2|5|4|80.00|93.33"};
    // Each entry is summed over both attempts: 8 + 10 = 18 of 20 is 90.00, and 4 + 4 = 8 of 10 is
    // 80.00. The attempt column holds the combined 26/30 = 86.67.
    QTest::newRow("combined for Ada") << 2 << 2 << 1000001
                                      << QStringList{"Brook, Ada|0|1|20|18|90.00|86.67",
                                                     "Brook, Ada|0|2|10|8|80.00|86.67"};
}

void TestReportResults::testEntries()
{
    QFETCH(int, attempt);
    QFETCH(int, grade);
    QFETCH(int, userNum);
    QFETCH(QStringList, expected);
    TReportParams p(QSharedPointer<TSyllabusList>(new TSyllabusList), QStringLiteral("US"));
    p.reportType = 11;
    // A data row selects either one student or the whole class. With a student given the class is
    // left at 0, so the student's number alone has to find the rows.
    p.classNum = userNum ? 0 : 1000001;
    p.userNum = userNum;
    p.testNum = 1000021;
    p.setTestAttempt(attempt, 0, false);
    p.gradeIncomplete = grade;
    QCOMPARE(rows(p, {"USER_REPORT_NAME", "ATTEMPT_NUM", "ENTRY_NUM", "ANSWERED", "CORRECT", "SCORE_PERCENT",
                      "ATTEMPT_PERCENT"}),
             expected);
}

// Each data row brings its own column list, since the reports tested here do not share one set of
// columns.
void TestReportResults::courses_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("attempt"); // setCourseAttempt kind: 0 latest, 3 single
    QTest::addColumn<int>("attemptNo");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QStringList>("expected");
    // Entry 1 is a display page and is hidden, so the rows start at 2. Entry 3 has no result: it
    // is listed as not done, and its percentage is null, which rows() turns into the empty last
    // field.
    QTest::newRow("17 latest, lessons and displays hidden")
        << 17 << 0 << 0 << QStringList{"ENTRY_NUM", "ENTRY_TYPE_DESC", "DONE", "ANSWERED", "SCORE_PERCENT"}
        << QStringList{"2|Drill|1|10|70.00", "3|Drill|0|0|"};
    // Ada has taken the course once. Asking for attempt 2 must give no rows at all, not the
    // entries marked as undone.
    QTest::newRow("17 an attempt not taken") << 17 << 3 << 2 << QStringList{"ENTRY_NUM"} << QStringList{};
    // The hidden display page is not counted either: 2 entries, 1 of them done, so the attempt is
    // not completed. The score of 70.00 comes from the one drill that was answered.
    QTest::newRow("19 latest") << 19 << 0 << 0
                               << QStringList{"USER_REPORT_NAME", "ATTEMPT_NUM", "ENTRY_COUNT", "ENTRIES_DONE",
                                              "COMPLETED", "SCORE_PERCENT", "TIME_SPENT_SECS"}
                               << QStringList{"Brook, Ada|1|2|1|0|70.00|540"};
    // Reports 18 and 12 list the whole class, including students who never started, who show 0
    // attempted and 0 attempts.
    QTest::newRow("18 every student of the class")
        << 18 << 0 << 0 << QStringList{"USER_REPORT_NAME", "ATTEMPTED", "ATTEMPT_COUNT"}
        << QStringList{"Brook, Ada|1|1", "Carter, Ben|0|0", "O'Dunn, Cleo|0|0"};
    QTest::newRow("12 every student of the class")
        << 12 << 0 << 0 << QStringList{"USER_REPORT_NAME", "ATTEMPTED", "ATTEMPT_COUNT"}
        << QStringList{"Brook, Ada|1|2", "Carter, Ben|1|1", "O'Dunn, Cleo|0|0"};
}

void TestReportResults::courses()
{
    QFETCH(int, type);
    QFETCH(int, attempt);
    QFETCH(int, attemptNo);
    QFETCH(QStringList, columns);
    QFETCH(QStringList, expected);
    TReportParams p(QSharedPointer<TSyllabusList>(new TSyllabusList), QStringLiteral("US"));
    p.reportType = type;
    p.classNum = 1000001;
    // Type 12 asks about a test and the other types here about a course, so just one of the two
    // numbers is set and the other stays 0.
    p.courseNum = type == 12 ? 0 : 1000020;
    p.testNum = type == 12 ? 1000021 : 0;
    p.hideLessonEntries = true;
    p.setCourseAttempt(attempt, attemptNo);
    QCOMPARE(rows(p, columns), expected);
}

void TestReportResults::testEntryOfACourseReadsAsItsTest()
{
    // A course whose one entry is a four-question test: the test's own rows hold
    // 4 answered, none correct, in 1:26; the course's row for the entry holds
    // the entry as done (1 attempted) over the 1:54 the entry was open.
    const QStringList seed{
        "INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME, RETAKE) VALUES (1000040, 0, 1, "
        "'Chords Term 1', 2)",
        "INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME, RETAKE) VALUES (1000041, 1, 1, "
        "'Chord Quiz', 2)",
        "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE, TEST_NUM) VALUES (1000040, 1, 2, "
        "'Chord Quiz', 1000041)",
        "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) VALUES (1000041, 1, 0, 'Triads')",
        "INSERT INTO G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, QUESTIONS, LEVEL_DEF_NUM) VALUES (1000041, 1, 4, "
        "201001)",
        "INSERT INTO G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM, LAST_ATTEMPT_NUM, LAST_ENTRY_NUM) VALUES "
        "(1000140, 1000001, 1000040, 1, 1)",
        "INSERT INTO G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM, COURSE_ENTRY_NUM, TEST_NUM, "
        "LAST_ATTEMPT_NUM, LAST_ENTRY_NUM) VALUES (1000141, 1000001, 1000040, 1, 1000041, 1, 1)",
        "INSERT INTO G_COURSE_ATTEMPT_TIME (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ATTEMPT_STARTED, ATTEMPT_LATEST, "
        "TIME_SPENT_MSECS) VALUES (1000140, 1, '2024-05-02 10:00:00', '2024-05-02 10:02:00', 120000)",
        "INSERT INTO G_COURSE_ATTEMPT_TIME (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ATTEMPT_STARTED, ATTEMPT_LATEST, "
        "TIME_SPENT_MSECS) VALUES (1000141, 1, '2024-05-02 10:00:10', '2024-05-02 10:01:36', 86383)",
        "INSERT INTO G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, ENTRY_ATTEMPT_NUM, RESULT_DATE, "
        "DRILL_ATTEMPTED, DRILL_CORRECT, COMPLEX_EXPECTED, COMPLEX_CORRECT, COMPLEX_INCORRECT, TIME_SPENT_MSECS) VALUES "
        "(1000141, 1, 1, 1, '2024-05-02 10:01:36', 4, 0, 4, 0, 4, 86383)",
        "INSERT INTO G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, ENTRY_ATTEMPT_NUM, RESULT_DATE, "
        "DRILL_ATTEMPTED, DRILL_CORRECT, COMPLEX_EXPECTED, COMPLEX_CORRECT, COMPLEX_INCORRECT, TIME_SPENT_MSECS, "
        "ENTRY_ACTION) VALUES (1000140, 1, 1, 1, '2024-05-02 10:01:54', 1, 0, 0, 0, 0, 114706, 0)"};
    // These rows are stored directly and not inside a transaction of this test's own, so they are
    // removed by the deletes further down.
    for (const QString &sql : seed) {
        QSqlQuery q(school.db);
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
    }
    TReportParams p(QSharedPointer<TSyllabusList>(new TSyllabusList), QStringLiteral("US"));
    p.reportType = 17;
    p.userNum = 1000001;
    p.courseNum = 1000040;
    p.setCourseAttempt(0, 0);
    const QStringList course =
        rows(p, {"ENTRY_NUM", "QUESTIONS", "ANSWERED", "CORRECT", "SCORE_PERCENT", "TIME_SPENT_SECS"});
    // The same object serves three reports. It is cleared in between, so that no selection of the
    // previous report, such as the course number, narrows the next one.
    p.clear();
    p.reportType = 19;
    p.userNum = 1000001;
    p.courseNum = 1000040;
    p.setCourseAttempt(0, 0);
    const QStringList overall = rows(p, {"QUESTIONS", "ANSWERED", "CORRECT"});
    p.clear();
    p.reportType = 11;
    p.userNum = 1000001;
    p.testNum = 1000041;
    p.setTestAttempt(0, 0, true);
    p.courseTests = true; // the test as taken inside the course
    const QStringList test = rows(p, {"ENTRY_NUM", "QUESTIONS", "ANSWERED", "CORRECT", "TIME_SPENT_SECS"});
    // The reports have already been read into lists, so the rows can go before anything is
    // compared. If a comparison fails, the student's extra course and test are no longer there to
    // disturb later tests.
    for (const char *sql : {"DELETE FROM G_COURSE_USER WHERE COURSE_USER_NUM IN (1000140, 1000141)",
                            "DELETE FROM G_COURSE WHERE COURSE_NUM IN (1000040, 1000041)"}) {
        QSqlQuery q(school.db);
        QVERIFY2(q.exec(QLatin1String(sql)), qPrintable(q.lastError().text()));
    }
    QCOMPARE(test, QStringList{"1|4|4|0|86"});
    // The course's own row for this entry says 1 attempted in 114706 ms, which would read as 1
    // answered in 114 seconds. The report must show the figures of the test instead: 4 questions
    // answered, none correct, and 86383 ms cut to 86 seconds.
    QCOMPARE(course, QStringList{"1|4|4|0|0.00|86"});
    QCOMPARE(overall, QStringList{"4|4|0"});
}

// Report 20 lists a student once for each class, so Cleo, who is in two classes, appears twice
// whenever she qualifies. Its rows follow the classes, which is why her two rows are not always
// next to each other.
void TestReportResults::practiceAndInactivity_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("appNum");
    QTest::addColumn<int>("userNum");
    QTest::addColumn<int>("topicNum");
    QTest::addColumn<int>("inactiveKind");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QStringList>("expected");
    const QStringList names{"USER_REPORT_NAME"};
    QTest::newRow("7 in its program") << 7 << 1 << 0 << 0 << 0 << QDate() << names
                                      << QStringList{"Brook, Ada", "Carter, Ben"};
    QTest::newRow("7 in another program") << 7 << 2 << 0 << 0 << 0 << QDate() << names << QStringList{};
    // Cleo has no practice. Topic -2 still brings in the topic her class has, with 0 attempted,
    // while topic 0 in the next data row leaves her with no rows.
    QTest::newRow("9 topic -2 adds the class topics without results")
        << 9 << 1 << 1000003 << -2 << 0 << QDate() << QStringList{"TOPIC_NAME", "PRAC_ATTEMPTED"}
        << QStringList{"Interval Comparison|0"};
    QTest::newRow("9 every topic with results only") << 9 << 1 << 1000003 << 0 << 0 << QDate() << names
                                                     << QStringList{};
    // Kind 2 looks for students without test results and kind 3 for students without course
    // results. Ada and Ben have both taken the test, so only Cleo is left here.
    QTest::newRow("20 no test results") << 20 << 1 << 0 << 0 << 2 << QDate() << names
                                        << QStringList{"O'Dunn, Cleo", "O'Dunn, Cleo"};
    // Ben's test was on 5 March, one day before the range starts, so he now counts as inactive.
    // Ada's second attempt on the 11th keeps her off the list.
    QTest::newRow("20 no test results since the 6th")
        << 20 << 1 << 0 << 0 << 2 << QDate(2024, 3, 6) << names
        << QStringList{"O'Dunn, Cleo", "Carter, Ben", "O'Dunn, Cleo"};
    QTest::newRow("20 no course results") << 20 << 1 << 0 << 0 << 3 << QDate() << names
                                          << QStringList{"O'Dunn, Cleo", "Carter, Ben", "O'Dunn, Cleo"};
    // The seeded test belongs to program 1. Looked at from program 2 nobody has a result, so Ada
    // and Ben are listed too.
    QTest::newRow("20 no test results in another program")
        << 20 << 2 << 0 << 0 << 2 << QDate() << names
        << QStringList{"O'Dunn, Cleo", "Brook, Ada", "Carter, Ben", "O'Dunn, Cleo"};
}

void TestReportResults::practiceAndInactivity()
{
    QFETCH(int, type);
    QFETCH(int, appNum);
    QFETCH(int, userNum);
    QFETCH(int, topicNum);
    QFETCH(int, inactiveKind);
    QFETCH(QDate, from);
    QFETCH(QStringList, columns);
    QFETCH(QStringList, expected);
    TReportParams p(QSharedPointer<TSyllabusList>(new TSyllabusList), QStringLiteral("US"));
    p.reportType = type;
    p.appNum = appNum;
    // The inactivity report runs over the whole school and the practice reports over Violin 1
    // only.
    p.classNum = type == 20 ? 0 : 1000001;
    p.userNum = userNum;
    p.topicNum = topicNum;
    p.inactiveKind = inactiveKind;
    p.dateFrom = from;
    // A start date is paired with the end of 2024, which lies after the seeded results; without
    // one both ends stay open.
    if (from.isValid())
        p.dateTo = QDate(2024, 12, 31);
    QCOMPARE(rows(p, columns), expected);
}

// Fills G_STATS with uneven but repeatable figures. It starts and ends no transaction itself: the
// caller opens one first and rolls it back whatever this returns, because a failure halfway leaves
// the earlier rows in place.
bool TestReportResults::addPractice(QSqlQuery &q, QString &error)
{
    // levels of two topics of program 1, of a topic only program 2 lists
    // and of a topic no program lists
    const QStringList groups{"UPDATE G_TOPIC_GROUPS SET APP_NUM = 2 WHERE TOPIC_NUM = 204",
                             "DELETE FROM G_TOPIC_GROUPS WHERE TOPIC_NUM = 205"};
    for (const QString &sql : groups) {
        if (!q.exec(sql)) {
            error = q.lastError().text();
            return false;
        }
    }
    // The levels reach into each kind of topic set up above, so a program filter has rows to keep,
    // rows to drop and rows without any program to decide on.
    const QList<int> levels{201001, 202001, 202002, 204001, 205001};
    const QStringList days{"2024-01-31", "2024-05-10", "2024-09-30", "2025-02-01"};
    int n = 0;
    for (int user : {1000001, 1000002, 1000003}) {
        for (int level : qAsConst(levels)) {
            for (const QString &day : days) {
                // Of the 3 x 5 x 4 = 60 combinations every third is left out and 40 are written.
                // As a level has four days, the gap moves from level to level, so first and last
                // dates differ between the groups.
                if (++n % 3 == 0)
                    continue;
                // UPDATE OR INSERT replaces a row that the seed already holds under the same key
                // instead of failing. For n = 1 it writes 4 attempted, 1 correct and 1537 ms. The
                // times are not whole seconds on purpose: a student's first level gets 1537, 1574
                // and 1648 ms, which is 4 seconds as a sum of 4759 but only 3 if each row were cut
                // first.
                if (!q.exec(QStringLiteral("UPDATE OR INSERT INTO G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE, "
                                           "PRAC_ATTEMPTED, PRAC_CORRECT, COMPLEX_CORRECT, COMPLEX_INCORRECT, "
                                           "TIME_SPENT_MSECS) VALUES (%1, %2, '%3', %4, %5, %6, 1, %7)")
                                .arg(level).arg(user).arg(day).arg(n % 7 + 3).arg(n % 3).arg(n % 2)
                                .arg(1500 + n * 37))) {
                    error = q.lastError().text();
                    return false;
                }
            }
        }
    }
    return true;
}

// The practice rows of every report against the plain join of the
// selections they stand for.
void TestReportResults::practiceRowsMatchTheirJoin_data()
{
    QTest::addColumn<int>("app");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("user");
    QTest::addColumn<int>("classNum");
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("syllabus");
    QTest::newRow("a class over a year") << 1 << "2024-01-01" << "2024-12-31" << 0 << 1000001 << 0 << 0;
    QTest::newRow("a class from a day on") << 1 << "2024-05-10" << "" << 0 << 1000001 << 0 << 0;
    QTest::newRow("the school up to a day") << 0 << "" << "2024-05-10" << 0 << 0 << 0 << 0;
    QTest::newRow("a student of two classes") << 1 << "" << "" << 1000003 << 0 << 0 << 0;
    QTest::newRow("a student in one of them") << 2 << "" << "" << 1000003 << 1000002 << 0 << 0;
    QTest::newRow("a topic") << 1 << "" << "" << 0 << 0 << 202 << 0;
    QTest::newRow("a syllabus, every program") << 0 << "" << "" << 0 << 0 << 0 << 15;
    QTest::newRow("another program") << 2 << "" << "" << 0 << 0 << 0 << 0;
    // The range ends before it starts, so both sides must be empty; the test recognises this data
    // row by its start date.
    QTest::newRow("an empty range") << 1 << "2024-06-01" << "2024-05-01" << 0 << 0 << 0 << 0;
}

// Reads RES_PRAC_ROWS and a single grouped join with the same selections inside one transaction
// and expects the same rows. In the selections 0 or an empty date means no restriction, on both
// sides.
void TestReportResults::practiceRowsMatchTheirJoin()
{
    QFETCH(int, app);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, user);
    QFETCH(int, classNum);
    QFETCH(int, topic);
    QFETCH(int, syllabus);
    QVERIFY(school.db.transaction());
    QSqlQuery q(school.db);
    QString error;
    const bool added = addPractice(q, error);
    // Turns a result into lines like rows() does, but by column position and for plain SQL. A
    // failed query yields its error text as the only line.
    auto rowsOf = [&q](const QString &sql) {
        QStringList out;
        if (!q.exec(sql))
            return QStringList{q.lastError().text()};
        while (q.next()) {
            QStringList values;
            for (int i = 0; i < q.record().count(); ++i)
                values << q.value(i).toString();
            out << values.join(QLatin1Char('|'));
        }
        // Sorting removes the row order from the comparison, since the join has no ORDER BY. Order
        // is checked for the overall report in wholeSchoolOverallIsEveryClass().
        out.sort();
        return out;
    };
    // The cast gives a missing date a type too, so that CAST(NULL AS DATE) can stand both as a
    // procedure argument and in the IS NULL tests of the join.
    const QString date = QStringLiteral("CAST(%1 AS DATE)");
    const QString f = from.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + from + QLatin1Char('\'');
    const QString t = to.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + to + QLatin1Char('\'');
    // This order has to match the select list of the join below, because the lines are compared as
    // whole strings.
    const QString columns = QStringLiteral(
        "CLASS_NUM, CLASS_NAME, USER_NUM, LOGIN_NAME, SYLLABUS_NUM, SYLLABUS_NAME, TOPIC_NUM, TOPIC_NAME, "
        "LEVEL_DEF_NUM, LEVEL_NAME, PRAC_ATTEMPTED, PRAC_CORRECT, COMPLEX_CORRECT, COMPLEX_ANSWERED, "
        "TIME_SPENT_SECS, FIRST_DATE, LAST_DATE, TIME_SPENT_MSECS");
    const QStringList ours = rowsOf(QStringLiteral("SELECT %1 FROM RES_PRAC_ROWS(%2, %3, %4, %5, %6, %7, %8, 0, '', '')")
                                        .arg(columns).arg(app).arg(date.arg(f), date.arg(t)).arg(user).arg(classNum)
                                        .arg(topic).arg(syllabus));
    // A student in two classes comes out once for each class, since the class is part of the
    // grouping. A topic listed by no program passes every program filter through the NOT EXISTS
    // branch, and one listed only by program 2 is dropped for program 1. Milliseconds are divided
    // after summing, and the left join keeps levels without a syllabus.
    const QString join = QStringLiteral(
        "SELECT c.CLASS_NUM, c.CLASS_NAME, u.USER_NUM, u.LOGIN_NAME, l.SYLLABUS_NUM, s.SYLLABUS_NAME, t.TOPIC_NUM, "
        "t.TOPIC_NAME, l.LEVEL_DEF_NUM, l.LEVEL_NAME, SUM(g.PRAC_ATTEMPTED), SUM(g.PRAC_CORRECT), "
        "SUM(g.COMPLEX_CORRECT), SUM(g.COMPLEX_CORRECT + g.COMPLEX_INCORRECT), SUM(g.TIME_SPENT_MSECS) / 1000, "
        "MIN(g.STATS_DATE), MAX(g.STATS_DATE), SUM(g.TIME_SPENT_MSECS) "
        "FROM G_STATS g JOIN G_USER u ON u.USER_NUM = g.USER_NUM JOIN G_USER_CLASS uc ON uc.USER_NUM = u.USER_NUM "
        "JOIN G_CLASS c ON c.CLASS_NUM = uc.CLASS_NUM JOIN G_LEVEL l ON l.LEVEL_DEF_NUM = g.LEVEL_DEF_NUM "
        "JOIN G_TOPICS t ON t.TOPIC_NUM = l.TOPIC_NUM LEFT JOIN G_SYLLABUS s ON s.SYLLABUS_NUM = l.SYLLABUS_NUM "
        "WHERE (%1 IS NULL OR g.STATS_DATE >= %1) AND (%2 IS NULL OR g.STATS_DATE <= %2) "
        "AND (%3 <= 0 OR g.USER_NUM = %3) AND (%4 <= 0 OR uc.CLASS_NUM = %4) AND (%5 <= 0 OR l.TOPIC_NUM = %5) "
        "AND (%6 <= 0 OR l.SYLLABUS_NUM = %6) AND (%7 <= 0 OR NOT EXISTS (SELECT 1 FROM G_TOPIC_GROUPS tg WHERE "
        "tg.TOPIC_NUM = l.TOPIC_NUM) OR EXISTS (SELECT 1 FROM G_TOPIC_GROUPS tg2 WHERE tg2.TOPIC_NUM = l.TOPIC_NUM "
        "AND tg2.APP_NUM = %7)) "
        "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10");
    // Each arg() call fills the lowest numbered places left, so the order of the calls matters:
    // dates, student, class, topic, syllabus and the program last. The procedure call above takes
    // the program first.
    const QStringList expected = rowsOf(join.arg(date.arg(f), date.arg(t)).arg(user).arg(classNum).arg(topic)
                                            .arg(syllabus).arg(app));
    // Both results are already copied into lists. Rolling back before the checks matters because
    // the check macros return on failure and would leave the transaction open for the next test.
    school.db.rollback();
    QVERIFY2(added, qPrintable(error));
    QCOMPARE(ours, expected);
    // Two empty lists would be equal as well, so every range but the reversed one must also have
    // found something. A new data row starting on this same day would skip the check.
    if (from != QLatin1String("2024-06-01"))
        QVERIFY(!ours.isEmpty());
}

// The overall practice of the whole school, summed apart from the classes'
// selections, holds the rows of each class in the classes' order.
void TestReportResults::wholeSchoolOverallIsEveryClass_data()
{
    QTest::addColumn<int>("app");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("onlyLogin");
    QTest::addColumn<int>("percentage");
    QTest::addColumn<int>("detailed");
    QTest::newRow("a program's topics, every day") << 1 << "" << "" << 0 << 0 << 0;
    QTest::newRow("every program up to a day, login names") << 0 << "" << "2024-05-10" << 1 << 0 << 0;
    QTest::newRow("another program from a day on") << 2 << "2024-05-10" << "" << 0 << 0 << 0;
    // A positive percentage keeps the rows above it and a negative one those below. These two rows
    // also switch the last argument, so the filter is tried on elements and on questions.
    QTest::newRow("above 40 of the elements") << 1 << "" << "" << 0 << 40 << 1;
    QTest::newRow("below 60 of the questions") << 1 << "" << "" << 0 << -60 << 0;
    QTest::newRow("an empty range") << 1 << "2024-06-01" << "2024-05-01" << 0 << 0 << 0;
}

// Asks for class 0, meaning all classes, and then for each class alone. The single answers strung
// together must equal the whole one, so the filters and the student order inside a class have to
// agree between the two ways of summing.
void TestReportResults::wholeSchoolOverallIsEveryClass()
{
    QFETCH(int, app);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, onlyLogin);
    QFETCH(int, percentage);
    QFETCH(int, detailed);
    QVERIFY(school.db.transaction());
    QSqlQuery q(school.db);
    QString error;
    const bool added = addPractice(q, error);
    // Unlike the reader in practiceRowsMatchTheirJoin() this one keeps the order of the rows,
    // because the order of classes and students is part of what is compared.
    auto rowsOf = [&q](const QString &sql) {
        QStringList out;
        if (!q.exec(sql))
            return QStringList{q.lastError().text()};
        while (q.next()) {
            QStringList values;
            for (int i = 0; i < q.record().count(); ++i)
                values << q.value(i).toString();
            out << values.join(QLatin1Char('|'));
        }
        return out;
    };
    auto dateOf = [](const QString &day) {
        return day.isEmpty() ? QStringLiteral("NULL") : QStringLiteral("CAST('%1' AS DATE)").arg(day);
    };
    const QString overall = QStringLiteral("SELECT * FROM RES_PRAC_OVERALL(%1, %2, %3, 0, %4, %5, '< First >', "
                                           "'< Last >', %6, %7)");
    // Only the class number differs between the calls; everything else comes from the data row, so
    // a difference in the rows can only come from how the classes are selected.
    auto ofClass = [&](int classNum) {
        return overall.arg(app).arg(dateOf(from), dateOf(to)).arg(classNum).arg(onlyLogin).arg(percentage)
            .arg(detailed);
    };
    const QStringList whole = rowsOf(ofClass(0));
    QStringList expected;
    // The list of classes is read to its end before the loop body runs, so the body may use the
    // same query object again. The ORDER BY sets the class order that the whole-school result has
    // to follow.
    for (const QString &classNum : rowsOf(QStringLiteral("SELECT CLASS_NUM FROM G_CLASS ORDER BY UPPER(CLASS_NAME)")))
        expected << rowsOf(ofClass(classNum.toInt()));
    school.db.rollback();
    QVERIFY2(added, qPrintable(error));
    QCOMPARE(whole, expected);
    if (from != QLatin1String("2024-06-01"))
        QVERIFY(!whole.isEmpty());
}

// Totals over levels add the milliseconds and divide once: two levels of
// 1.5 s make 3 s, not 1 + 1.
void TestReportResults::timeTotalsAreExact_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("7 overall") << 7;
    QTest::newRow("8 by syllabus") << 8;
    QTest::newRow("9 by topic") << 9;
}

// Gives one new student 1500 ms on each of two levels of the same topic. All three reports put
// both levels into one row, so one line reading 3 is expected, and cutting each level to whole
// seconds first would give 2.
void TestReportResults::timeTotalsAreExact()
{
    QFETCH(int, type);
    QVERIFY(school.db.transaction());
    QSqlQuery q(school.db);
    // The chain stops at the first statement that fails, so the error taken from the query
    // afterwards is the one that stopped it. The report is run only if all four rows went in.
    const bool added =
        q.exec(QStringLiteral("INSERT INTO G_USER (USER_NUM, LOGIN_NAME, FIRST_NAME, LAST_NAME) VALUES (1000020, "
                              "'dora', 'Dora', 'Ek')"))
        && q.exec(QStringLiteral("INSERT INTO G_USER_CLASS (USER_NUM, CLASS_NUM) VALUES (1000020, 1000002)"))
        && q.exec(QStringLiteral("INSERT INTO G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE, PRAC_ATTEMPTED, "
                                 "PRAC_CORRECT, TIME_SPENT_MSECS) VALUES (201001, 1000020, '2024-03-05', 4, 2, 1500)"))
        && q.exec(QStringLiteral("INSERT INTO G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE, PRAC_ATTEMPTED, "
                                 "PRAC_CORRECT, TIME_SPENT_MSECS) VALUES (201002, 1000020, '2024-03-06', 4, 2, 1500)"));
    const QString error = q.lastError().text();
    TReportParams p(QSharedPointer<TSyllabusList>(new TSyllabusList), QStringLiteral("US"));
    p.reportType = type;
    p.appNum = 1;
    p.classNum = 1000002;
    p.userNum = 1000020;
    const QStringList got = added ? rows(p, {QStringLiteral("TIME_SPENT_SECS")}) : QStringList();
    school.db.rollback();
    QVERIFY2(added, qPrintable(error));
    QCOMPARE(got, QStringList{QStringLiteral("3")});
}

namespace {
// Collects what the summary readers produce, keyed by course or test number. Tests look entries up
// with value() first, which returns an empty summary for a number no reader asked for, so a
// missing course shows as a size of 0.
class TSummaries : public ICourseSummaryTarget
{
public:
    QHash<int, TCourseSummaries> courses;
    // The index operator adds an empty summary the first time a number is asked for, so the reader
    // gets a pointer it can fill and not a null one.
    TCourseSummaries *summariesOf(int num) override { return &courses[num]; }
};

// Prepares and runs a report like rows(), but hands the open query to a summary reader. It returns
// false if preparing, running or reading fails, and the message in the local result is not passed
// on.
bool runInto(QSqlDatabase db, TReportParams &p, TSummaries &target, int kind)
{
    TTaskResult r;
    if (!p.prepareReport(r))
        return false;
    TSqlQuery q(db);
    if (!q.exec(r, p.sqlText))
        return false;
    // The kind has to fit the report type set in the parameters, because each reader expects the
    // columns of its own report: 0 goes with type 11, 1 with 17, 2 with 5 and 3 with 16.
    switch (kind) {
    case 0: return readTestResults(r, q, target, nullptr);
    case 1: return readCourseResults(r, q, target, nullptr);
    case 2: return readTestEntryView(r, q, target);
    default: return readCourseEntryView(r, q, target);
    }
}
}

void TestReportResults::latestActivity()
{
    TReportParams p(QSharedPointer<TSyllabusList>(new TSyllabusList), QStringLiteral("US"));
    p.reportType = 25;
    p.userNum = 1000001;
    // The limit cuts the list after the five newest rows; practice, tests and the course share one
    // list, ordered from the newest day back.
    p.rowLimit = 5;
    // Practice rows carry the day at midnight and a topic, with the course fields at 0. The row of
    // 11 March is Ada's second test attempt: entries 1 to 2, completed, 300000 ms.
    QCOMPARE(rows(p, {"STATS_DATE", "ACTIVITY_TYPE", "TOPIC_NUM", "COURSE_NUM", "COURSE_ATTEMPT_NUM", "ENTRY_NUM_MIN",
                      "ENTRY_NUM_MAX", "ATTEMPT_COMPLETED", "TIME_SPENT_MSECS"}),
             // a test or course row shows when that day's part of the attempt began
             (QStringList{"2024-04-02T00:00:00.000|1|201|0|0|0|0|0|30000",
                          "2024-03-12T00:00:00.000|1|201|0|0|0|0|0|60000",
                          "2024-03-11T10:00:00.000|2|0|1000021|2|1|2|1|300000",
                          "2024-03-07T16:00:00.000|3|0|1000020|1|1|2|0|540000",
                          "2024-03-05T00:00:00.000|1|201|0|0|0|0|0|65000"}));
    // The summary keeps the latest attempt of each test and course of the range.
    p.clear();
    p.reportType = 23;
    p.classNum = 1000001;
    p.dateFrom = QDate(2024, 3, 1);
    p.dateTo = QDate(2024, 3, 31);
    // Ada's test appears once with 93.33; her first attempt at 80.00 lies in the range too but is
    // replaced by the later one. Ben's 20.00 is 3 of all 15 questions. The expected list stands in
    // its own parentheses because the preprocessor would otherwise split the macro's arguments at
    // the commas between the braces.
    QCOMPARE(rows(p, {"USER_REPORT_NAME", "ACTIVITY_TYPE", "ACTIVITY_NAME", "PRAC_PERCENT"}),
             (QStringList{"Brook, Ada|1|Interval Comparison - Major 3rd or Perfect 5th|83.33",
                          "Brook, Ada|1|Interval Comparison - 2nds and 3rds Ascending|75.00",
                          "Brook, Ada|2|Ear Test March|93.33", "Brook, Ada|3|Intervals Term 1|70.00",
                          "Carter, Ben|1|Interval Comparison - Major 3rd or Perfect 5th|50.00",
                          "Carter, Ben|2|Ear Test March|20.00"}));
}

void TestReportResults::courseResultsReadByStudent_data()
{
    QTest::addColumn<QString>("sql");
    // Names the table that the statement must not read through from start to end.
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("activity by date of a class")
        << "SELECT STATS_DATE, ACTIVITY_TYPE, USER_NUM, PRAC_ATTEMPTED, PRAC_CORRECT, TIME_SPENT_SECS "
           "FROM RES_CLASS_ACTIVITY_BY_DATE(1000001, 1, NULL, NULL, 0, '', '') WHERE ACTIVITY_TYPE > 1 ORDER BY 3, 1, 2"
        << "G_COURSE_RESULT" << QStringList{"2024-03-04|2|1000001|15|12|360", "2024-03-07|3|1000001|10|7|420",
                       "2024-03-11|2|1000001|15|14|300", "2024-03-05|2|1000002|4|3|90"};
    QTest::newRow("activity by date of a student")
        << "SELECT STATS_DATE, ACTIVITY_TYPE, USER_NUM, PRAC_ATTEMPTED, PRAC_CORRECT, TIME_SPENT_SECS "
           "FROM RES_USER_ACTIVITY_BY_DATE(1000002, 1, NULL, NULL, 0, '', '') WHERE ACTIVITY_TYPE > 1 ORDER BY 3, 1, 2"
        << "G_COURSE_RESULT" << QStringList{"2024-03-05|2|1000002|4|3|90"};
    QTest::newRow("test status of a class")
        << "SELECT USER_NUM, TEST_NUM, ATTEMPTED, ATTEMPT_COUNT, LAST_ATTEMPT_DATE "
           "FROM RES_TEST_STATUS(1, 0, 1000001, NULL, NULL, 0, '', '', '') ORDER BY 1, 2"
        << "G_COURSE_RESULT"
        << QStringList{"1000001|1000021|1|2|2024-03-11T10:05:00.000", "1000002|1000021|1|1|2024-03-05T09:02:00.000"};
    // a student's own course rows, not the school's
    QTest::newRow("test attempts of a student")
        << "SELECT COURSE_USER_NUM, ATTEMPT_NUM, ANSWERED FROM RES_TEST_ATTEMPTS(1000002, 0, 0, 1, 1, 0, 0, 0, NULL, "
           "NULL, 0, '', '', 0, 0, 0)"
        << "G_COURSE_USER" << QStringList{"1000102|1|4"};
    QTest::newRow("a test attempted by a student")
        << "SELECT COURSE_USER_NUM, ATTEMPT_NUM FROM RES_TEST_ATTEMPTS(1000001, 1000021, 0, 1, 1, 0, 0, 0, NULL, "
           "NULL, 0, '', '', 0, 0, 0) ORDER BY 2"
        << "G_COURSE_USER" << QStringList{"1000101|1", "1000101|2"};
    QTest::newRow("test attempts of a class")
        << "SELECT COURSE_USER_NUM, ATTEMPT_NUM, CLASS_NUM FROM RES_TEST_ATTEMPTS(0, 0, 1000001, 1, 1, 0, 0, 0, NULL, "
           "NULL, 0, '', '', 0, 0, 0) ORDER BY 1, 2"
        << "G_COURSE_USER" << QStringList{"1000101|1|1000001", "1000101|2|1000001", "1000102|1|1000001"};
    QTest::newRow("course attempts of a class")
        << "SELECT COURSE_USER_NUM, ATTEMPT_NUM FROM RES_COURSE_ATTEMPTS(0, 1000020, 1000001, 0, 0, 1, 0, '', '', 0)"
        << "G_COURSE_USER" << QStringList{"1000103|1"};
    QTest::newRow("a student's class")
        << "SELECT CLASS_NUM, CLASS_NAME FROM RES_ROW_CLASS(1000001, 1000021, 0)" << "G_CLASS"
        << QStringList{"1000001|Violin 1"};
    QTest::newRow("a student's courses")
        << "SELECT COURSE_NUM FROM VIEW_USERS_DISTINCT_COURSES WHERE USER_NUM = 1000001 ORDER BY 1" << "G_COURSE_CLASS"
        << QStringList{"1000020", "1000021"};
    QTest::newRow("course attempts of a student")
        << "SELECT COURSE_USER_NUM, ATTEMPT_NUM FROM RES_COURSE_ATTEMPTS(1000001, 0, 0, 0, 0, 1, 0, '', '', 0)"
        << "G_COURSE_USER" << QStringList{"1000103|1"};
}

// A class's course rows come from its students' own results, read by key:
// the results of a school's other classes are not scanned, whatever the
// index statistics say.
void TestReportResults::courseResultsReadByStudent()
{
    QFETCH(QString, sql);
    QFETCH(QString, table);
    QFETCH(QStringList, expected);
    // Starts from the plain seed script, without the membership that initTestCase() adds, and
    // appends the other class to it. A fresh database keeps these students out of the shared one.
    QFile seed(QStringLiteral(SELVANE_SOURCE_DIR "/tests/reports/data/school.sql"));
    QVERIFY(seed.open(QIODevice::ReadOnly));
    // forty students of another class, ten results each
    const QString others = QStringLiteral(
        "INSERT INTO G_CLASS (CLASS_NUM, CLASS_NAME) VALUES (1000090, 'Others');\n"
        "SET TERM ^ ;\n"
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE J INTEGER; BEGIN\n"
        "  WHILE (I < 40) DO BEGIN\n"
        "    INSERT INTO G_USER (USER_NUM, LOGIN_NAME) VALUES (1100000 + :I, 'OTHER' || :I);\n"
        "    INSERT INTO G_USER_CLASS (USER_NUM, CLASS_NUM) VALUES (1100000 + :I, 1000090);\n"
        "    INSERT INTO G_COURSE_USER (COURSE_USER_NUM, USER_NUM, TEST_NUM, LAST_ATTEMPT_NUM)\n"
        "      VALUES (1100000 + :I, 1100000 + :I, 1000021, 1);\n"
        "    J = 0;\n"
        "    WHILE (J < 10) DO BEGIN\n"
        "      INSERT INTO G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, ENTRY_ATTEMPT_NUM,\n"
        "        RESULT_DATE, DRILL_ATTEMPTED, DRILL_CORRECT) VALUES (1100000 + :I, 1, 1, :J + 1,\n"
        "        TIMESTAMP '2024-03-20 10:00:00', 2, 1);\n"
        "      J = J + 1;\n"
        "    END\n"
        "    I = I + 1;\n"
        "  END\n"
        "END^\n"
        "SET TERM ; ^\n"
        "COMMIT;\n");
    TFirebirdFixture fx;
    QVERIFY2(fx.createFromProjectScripts(QString::fromUtf8(seed.readAll()) + others), qPrintable(fx.lastError()));
    QSqlQuery q(fx.database());
    // each statement runs in a transaction of its own, so the counts are fresh
    auto scans = [&q, &table]() {
        if (!q.exec(QStringLiteral(
                "SELECT COALESCE(SUM(s.MON$RECORD_SEQ_READS), 0) FROM MON$TABLE_STATS t "
                "JOIN MON$RECORD_STATS s ON s.MON$STAT_ID = t.MON$RECORD_STAT_ID "
                "JOIN MON$ATTACHMENTS a ON a.MON$STAT_ID = t.MON$STAT_ID "
                "WHERE a.MON$ATTACHMENT_ID = CURRENT_CONNECTION AND t.MON$TABLE_NAME = '%1'").arg(table))
            || !q.next())
            return qint64(-1);
        return q.value(0).toLongLong();
    };
    // The counter only grows, so the statement's share is the difference between two readings. The
    // -1 of a failed reading is ruled out here; a failure in the second reading gives a negative
    // difference, which is not 0 either.
    const qint64 before = scans();
    QVERIFY(before >= 0);
    QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
    QStringList rows;
    while (q.next()) {
        QStringList values;
        for (int i = 0; i < q.record().count(); ++i)
            values << q.value(i).toString();
        rows << values.join(QLatin1Char('|'));
    }
    // The rows have to be right as well as found by key, so they are checked before the count.
    // They were read to the end above, because the second scans() call runs on the same query
    // object.
    QCOMPARE(rows, expected);
    // Rows fetched through an index do not count as sequential reads, so a lookup by key leaves
    // the difference at 0, while one pass through G_COURSE_RESULT would add at least the 400 rows
    // of the other class.
    QCOMPARE(scans() - before, qint64(0));
}

// A course attempt's entries read at once give what each entry's own read
// gives: the latest entry attempt, done by questions or by its action, a
// lesson, a library drill and a test taken inside the course; the attempt's
// totals add them.
void TestReportResults::courseEntryRowsMatchTheirEntryReads_data()
{
    // Attempt 1 comes from the school's seed, attempt 2 gets its results below, attempt 3 gets
    // only a time row, and 0 is a number no attempt has.
    QTest::addColumn<int>("attempt");
    QTest::newRow("a first attempt") << 1;
    QTest::newRow("a retried entry, a test inside the course") << 2;
    QTest::newRow("an attempt without results") << 3;
    QTest::newRow("no attempt number") << 0;
}

void TestReportResults::courseEntryRowsMatchTheirEntryReads()
{
    QFETCH(int, attempt);
    // Extends Ada's course from three entries to six. The test in entry 6 keeps its results under
    // a separate G_COURSE_USER row, 1000104, which is tied to the course by its entry number, and
    // not under the course's own 1000103.
    const QStringList seed{
        "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) VALUES (1000020, 4, 1, 'Lesson')",
        "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) VALUES (1000020, 5, 4, 'Library')",
        "INSERT INTO G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, QUESTIONS) VALUES (1000020, 5, 4)",
        "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE, TEST_NUM) "
        "VALUES (1000020, 6, 2, 'Test', 1000021)",
        "INSERT INTO G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM, COURSE_ENTRY_NUM, TEST_NUM, "
        "LAST_ATTEMPT_NUM) VALUES (1000104, 1000001, 1000020, 6, 1000021, 1)",
        "INSERT INTO G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, ENTRY_ATTEMPT_NUM, RESULT_DATE, "
        "DRILL_ATTEMPTED, DRILL_CORRECT, COMPLEX_CORRECT, COMPLEX_INCORRECT, TIME_SPENT_MSECS) "
        "VALUES (1000104, 1, 1, 1, '2024-03-08 10:00:00', 10, 9, 9, 1, 61500)",
        // attempt 2, completed: the first drill taken twice, the second left by its action
        "INSERT INTO G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, ENTRY_ATTEMPT_NUM, RESULT_DATE, "
        "DRILL_ATTEMPTED, DRILL_CORRECT, COMPLEX_CORRECT, COMPLEX_INCORRECT, TIME_SPENT_MSECS) "
        "VALUES (1000103, 2, 2, 1, '2024-03-08 09:00:00', 3, 1, 1, 2, 30000)",
        "INSERT INTO G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, ENTRY_ATTEMPT_NUM, RESULT_DATE, "
        "DRILL_ATTEMPTED, DRILL_CORRECT, COMPLEX_CORRECT, COMPLEX_INCORRECT, TIME_SPENT_MSECS) "
        "VALUES (1000103, 2, 2, 2, '2024-03-08 09:10:00', 10, 10, 10, 0, 61500)",
        "INSERT INTO G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, ENTRY_ATTEMPT_NUM, RESULT_DATE, "
        "DRILL_ATTEMPTED, DRILL_CORRECT, TIME_SPENT_MSECS, ENTRY_ACTION) "
        "VALUES (1000103, 2, 3, 1, '2024-03-08 09:20:00', 2, 2, 9999, 6)",
        "INSERT INTO G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, ENTRY_ATTEMPT_NUM, RESULT_DATE) "
        "VALUES (1000103, 2, 4, 1, '2024-03-08 09:25:00')",
        "INSERT INTO G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, ENTRY_ATTEMPT_NUM, RESULT_DATE, "
        "DRILL_ATTEMPTED, DRILL_CORRECT) VALUES (1000103, 2, 5, 1, '2024-03-08 09:30:00', 4, 3)",
        "INSERT INTO G_COURSE_ATTEMPT_TIME (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ATTEMPT_STARTED, TIME_SPENT_MSECS) "
        "VALUES (1000103, 3, '2024-03-09 10:00:00', 5000)"};
    QVERIFY(school.db.transaction());
    QSqlQuery q(school.db);
    QString error;
    // After the first failure the remaining statements are skipped, and the message keeps the
    // statement that failed. The code still runs on to the rollback, and only then is the error
    // checked.
    for (const QString &sql : seed)
        if (error.isEmpty() && !q.exec(sql))
            error = sql + QStringLiteral(": ") + q.lastError().text();
    auto rowsOf = [&q](const QString &sql) {
        QStringList out;
        if (!q.exec(sql))
            return QStringList{q.lastError().text()};
        while (q.next()) {
            QStringList values;
            for (int i = 0; i < q.record().count(); ++i)
                values << q.value(i).toString();
            out << values.join(QLatin1Char('|'));
        }
        return out;
    };
    const QString columns = QStringLiteral("ENTRY_NUM, ENTRY_TYPE, HAS_RESULT, DONE, ENTRY_ATTEMPTS, ANSWERED, CORRECT, "
                                           "COMPLEX_CORRECT, COMPLEX_INCORRECT, TIME_SPENT_SECS, RESULT_DATE");
    // One call returns all entries of the attempt; this is the result under test.
    const QStringList ours = rowsOf(
        QStringLiteral("SELECT %1 FROM RES_COURSE_ENTRY_ROWS(1000103, %2, 1000020, 1000001)").arg(columns).arg(attempt));
    // Calls the procedure for a single entry once per row of the view, with that row's values as
    // arguments. The left join on 1 = 1 keeps an entry even if its call returns nothing, so the
    // list still has every entry. An entry without a number of questions counts as one question in
    // Q.
    const QString each = QStringLiteral(
        "SELECT v.ENTRY_NUM, v.ENTRY_TYPE, x.HAS_RESULT, x.DONE, x.ENTRY_ATTEMPTS, x.ANSWERED, x.CORRECT, "
        "x.COMPLEX_CORRECT, x.COMPLEX_INCORRECT, x.TIME_SPENT_SECS, x.RESULT_DATE, COALESCE(v.ENTRY_QUESTIONS, 1) Q "
        "FROM VIEW_COURSE_ENTRIES v LEFT JOIN RES_COURSE_ENTRY_RESULT(1000103, %1, 1000020, v.ENTRY_NUM, "
        "v.ENTRY_TYPE, COALESCE(v.ENTRY_QUESTIONS, 1), 1000001) x ON 1 = 1 WHERE v.COURSE_NUM = 1000020")
                             .arg(attempt);
    // Leaves out Q, which only the totals need, so both sides have the same columns.
    const QStringList expected = rowsOf(QStringLiteral("SELECT %1 FROM (%2) ORDER BY ENTRY_NUM").arg(columns, each));
    const QStringList totals = rowsOf(QStringLiteral("SELECT * FROM RES_COURSE_ATTEMPT_TOTALS(1000103, %1, 1000020, "
                                                     "1000001)").arg(attempt));
    // Works out the totals from the single reads. Only entry types 0, 2 and 4 are summed, so the
    // lesson and the display page do not count, and the attempt is completed when at least as many
    // entries are done as there are, with at least one entry.
    const QStringList added = rowsOf(QStringLiteral(
        "SELECT COUNT(*), SUM(DONE), IIF(COUNT(*) > 0 AND SUM(DONE) >= COUNT(*), 1, 0), SUM(Q), SUM(ANSWERED), "
        "SUM(CORRECT), SUM(COMPLEX_CORRECT), SUM(COMPLEX_INCORRECT) FROM (%1) WHERE ENTRY_TYPE IN (0, 2, 4)").arg(each));
    // the entry report's attempts complete as their totals say
    const QStringList completed = rowsOf(QStringLiteral(
        "SELECT DISTINCT e.COURSE_ATTEMPT_NUM, e.ATTEMPT_COMPLETED, t.COMPLETED FROM RES_COURSE_ENTRY(1000001, "
        "1000020, 0, 0, %1, 1, 0, '', '', 0) e CROSS JOIN RES_COURSE_ATTEMPT_TOTALS(1000103, e.COURSE_ATTEMPT_NUM, "
        "1000020, 1000001) t").arg(attempt));
    school.db.rollback();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // All six entries must be listed for every data row, also for attempt 3 without results and
    // for attempt number 0.
    QCOMPARE(ours.size(), 6);
    QCOMPARE(ours, expected);
    QCOMPARE(totals, added);
    // The loop below would check nothing on an empty list, so an empty answer has to fail here.
    QVERIFY(!completed.isEmpty());
    // Each line reads attempt, completed by the entry report, completed by the totals; the last
    // two fields have to be equal.
    for (const QString &row : completed)
        QCOMPARE(row.section(QLatin1Char('|'), 1, 1), row.section(QLatin1Char('|'), 2, 2));
    // Completed means that all four counted entries, 2, 3, 5 and 6, are done. Entry 3 gets there
    // through its action, with only 2 of its 10 questions answered.
    if (attempt == 2)
        QCOMPARE(completed, QStringList{"2|1|1"});
}

// A course of lessons only counts its entries, not their results: a lesson
// seen twice is one entry done.
void TestReportResults::lessonsOnlyCourseTotals_data()
{
    // Each item reads entry and entry attempt, so "1|2" is the second viewing of entry 1. The
    // expected text reads entries, entries done, completed.
    QTest::addColumn<QStringList>("seen");
    QTest::addColumn<QString>("totals");
    QTest::newRow("every lesson, one seen twice") << QStringList{"1|1", "1|2", "2|1"} << "2|2|1";
    QTest::newRow("one lesson seen twice, one not") << QStringList{"1|1", "1|2"} << "2|1|0";
    QTest::newRow("none seen") << QStringList() << "2|0|0";
}

// With no drill, test or library entry in the course the lessons themselves are counted, although
// the totals leave them out when a course has entries of those types. Seeing entry 1 twice gives
// two result rows but one entry done, hence 2|1|0.
void TestReportResults::lessonsOnlyCourseTotals()
{
    QFETCH(QStringList, seen);
    QFETCH(QString, totals);
    QStringList seed{
        "INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) VALUES (1000050, 0, 1, 'Readings')",
        "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) VALUES (1000050, 1, 1, 'One')",
        "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) VALUES (1000050, 2, 3, 'Two')",
        "INSERT INTO G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM, LAST_ATTEMPT_NUM) "
        "VALUES (1000150, 1000001, 1000050, 1)"};
    for (const QString &entry : seen)
        seed << QStringLiteral("INSERT INTO G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, "
                               "ENTRY_ATTEMPT_NUM, RESULT_DATE) VALUES (1000150, 1, %1, %2, '2024-05-02 10:00:00')")
                    .arg(entry.section(QLatin1Char('|'), 0, 0), entry.section(QLatin1Char('|'), 1, 1));
    QVERIFY(school.db.transaction());
    QSqlQuery q(school.db);
    QString error;
    for (const QString &sql : qAsConst(seed))
        if (error.isEmpty() && !q.exec(sql))
            error = sql + QStringLiteral(": ") + q.lastError().text();
    // Stays empty if the procedure returns no row, and the comparison at the end then fails
    // instead of passing unnoticed.
    QString read;
    if (error.isEmpty()) {
        if (!q.exec(QStringLiteral("SELECT ENTRY_COUNT, ENTRIES_DONE, COMPLETED FROM "
                                   "RES_COURSE_ATTEMPT_TOTALS(1000150, 1, 1000050, 1000001)")))
            error = q.lastError().text();
        else if (q.next())
            read = QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()}.join(
                QLatin1Char('|'));
    }
    school.db.rollback();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(read, totals);
}

void TestReportResults::homePageReadsTheResults()
{
    // As the student home page loads them: every attempt, the student's view,
    // lessons and displays included.
    TReportParams tests(QSharedPointer<TSyllabusList>(new TSyllabusList), QStringLiteral("US"));
    // Only the student number changes between the two runs. Each run gets its own target, so Ben's
    // attempts cannot mix with Ada's.
    tests.reportType = 11;
    tests.userNum = 1000002;
    tests.setTestAttempt(1, 0, true);
    tests.studentView = true;
    tests.gradeIncomplete = 2;
    TSummaries t;
    QVERIFY(runInto(school.db, tests, t, 0));
    // The sizes are compared before anything is indexed: a failing comparison returns from the
    // test, so a missing attempt does not lead to reading past the end of the list.
    QCOMPARE(t.courses.value(1000021).attempts.size(), 1);
    const TCourseAttemptResult &ben = t.courses[1000021].attempts[0];
    QCOMPARE(ben.completed, 0); // INCOMPLETE: the second entry was never reached
    // Missing entries are left out by the grade setting of 2, so Ben has one entry result and no
    // zero row for the second entry. Even that entry is not completed, with 4 of its 10 questions
    // answered.
    QCOMPARE(ben.entryResults.size(), 1);
    QCOMPARE(ben.entryResults[0].attempted, 4);
    QCOMPARE(ben.entryResults[0].correct, 3);
    QCOMPARE(ben.entryResults[0].correctMarks, 3);
    QCOMPARE(ben.entryResults[0].complexTotal, 4);
    QCOMPARE(ben.entryResults[0].complexMarks, 3);
    QCOMPARE(ben.entryResults[0].timeSpentSecs, 90);
    QVERIFY(!ben.entryResults[0].completed);
    tests.userNum = 1000001;
    TSummaries a;
    QVERIFY(runInto(school.db, tests, a, 0));
    // The attempts come oldest first, so index 1 is the second one, which Ada completed with both
    // entries.
    QCOMPARE(a.courses.value(1000021).attempts.size(), 2);
    QCOMPARE(a.courses[1000021].attempts[1].completed, 1);
    QCOMPARE(a.courses[1000021].attempts[1].entryResults.size(), 2);
    QVERIFY(a.courses[1000021].attempts[1].entryResults[1].completed);

    TReportParams courses(QSharedPointer<TSyllabusList>(new TSyllabusList), QStringLiteral("US"));
    courses.reportType = 17;
    courses.userNum = 1000001;
    courses.setCourseAttempt(1, -1);
    courses.studentView = true;
    courses.hideLessonEntries = false;
    TSummaries c;
    QVERIFY(runInto(school.db, courses, c, 1));
    QCOMPARE(c.courses.value(1000020).attempts.size(), 1);
    const TCourseAttemptResult &first = c.courses[1000020].attempts[0];
    QCOMPARE(first.completed, 0);
    // With lessons and displays included there are three results: the display page, the answered
    // drill and the drill without a result. The last is present but not completed, and this leaves
    // the whole attempt incomplete.
    QCOMPARE(first.entryResults.size(), 3);
    QVERIFY(first.entryResults[0].completed); // the display page was shown
    QCOMPARE(first.entryResults[1].correct, 7);
    QCOMPARE(first.entryResults[1].attempted, 10);
    QVERIFY(!first.entryResults[2].completed);
}

// Reads the entries of a test and of a course as they are defined. No student or class is set, so
// the summaries come from the entry lists and not from anyone's results.
void TestReportResults::entryViewsReadByTheSummaries()
{
    TReportParams p(QSharedPointer<TSyllabusList>(new TSyllabusList), QStringLiteral("US"));
    p.reportType = 5;
    p.testNum = 1000021;
    TSummaries t;
    QVERIFY(runInto(school.db, p, t, 2));
    // value() returns a temporary copy. Binding a const reference to a member of it keeps the copy
    // alive until the end of the function.
    const QVector<TCourseEntrySummary> &entries = t.courses.value(1000021).entrySummaries;
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[0].questions, 10);
    QCOMPARE(entries[0].totalMarks, 10);
    QCOMPARE(entries[1].levelName, QStringLiteral("2nds and 3rds Ascending"));
    // Without the clear the test number would still be set when the course is asked for.
    p.clear();
    p.reportType = 16;
    p.courseNum = 1000020;
    TSummaries c;
    QVERIFY(runInto(school.db, p, c, 3));
    const QVector<TCourseEntrySummary> &course = c.courses.value(1000020).entrySummaries;
    QCOMPARE(course.size(), 3);
    // The display page comes first here too, which is why the drills of this course are numbered 2
    // and 3 in the other tests.
    QCOMPARE(course[0].entryTypeText, QStringLiteral("Display"));
    QCOMPARE(course[2].questions, 10);
    QCOMPARE(course[2].syllabusNum, 15);
}

// Supplies main(), which runs the slots of the class. As the class is declared in a source file
// and not in a header, the generated moc code has to be included after it.
QTEST_MAIN(TestReportResults)
#include "tst_results.moc"
