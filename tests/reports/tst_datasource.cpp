/*
 * Checks the report data source with small literal queries on the Firebird fixture, and the script
 * helper object through a JavaScript engine or by direct calls. The data source tests fill a
 * TReportParams by hand, pass it to rows() and compare each row as one text joined with bars. A
 * translator that puts "T:" before what it translates shows which values went through translation.
 * It stays installed for the whole run, next to the shared school and the rhythm setting, all
 * prepared in initTestCase().
 */
#include <QtTest>
#include <QJSEngine>
#include <QTranslator>

#include "courses/syllabus.h"
#include "reports/reportdatasource.h"
#include "reports/reportevaluator.h"
#include "reportschool.h"

namespace {
// Translates every text of the contexts of class, course and syllabus names.
class TMarkingTranslator : public QTranslator
{
public:
    // A QTranslator with no messages loaded calls itself empty; this one makes its texts in
    // translate(), so it has to say otherwise.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const QByteArray c(context);
        if (c == "g_class.class_name" || c == "g_course.course_name" || c == "g_syllabus.syllabus_name")
            return QStringLiteral("T:") + QString::fromUtf8(source);
        // A null string means not found, and Qt then falls back to the source text, so texts of
        // other contexts stay unmarked.
        return QString();
    }
};
}

class TestReportDataSource : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void translations();
    void bigintCourseNumbers();
    void testNumberWithoutCourseNumber();
    void testTextsGoByTheTest();
    void rhythmTermsPerRow();
    void formatTime_data();
    void formatTime();
    void attemptResults();

private:
    QStringList rows(TReportParams &p, const QStringList &columns);
    TReportSchool school;
    TMarkingTranslator translator;
};

void TestReportDataSource::initTestCase()
{
    QVERIFY2(school.setUp(), qPrintable(school.error));
    QCoreApplication::installTranslator(&translator);
    programSettings()->LANG_RHYTHM = 0;
}

// Gives one text a row, such as "T:Violin|Own course". A failed open comes back as a single row
// starting with ERROR, so the comparison in the test shows the message. Nulls become empty texts
// and outer blanks are trimmed.
QStringList TestReportDataSource::rows(TReportParams &p, const QStringList &columns)
{
    TReportSqlDataSource ds;
    ds.setParams(&p);
    if (!ds.open())
        return {QStringLiteral("ERROR ") + ds.lastError()};
    QStringList out;
    while (ds.next()) {
        QStringList values;
        for (const QString &c : columns)
            values << ds.value(c).toString().trimmed();
        out << values.join(QLatin1Char('|'));
    }
    return out;
}

void TestReportDataSource::translations()
{
    TReportParams p(QSharedPointer<TSyllabusList>(new TSyllabusList), QStringLiteral("US"));
    p.sqlText = QStringLiteral("select 'Violin' as CLASS_NAME, 'Ear It''s \\ Course' as COURSE_NAME, 5 as COURSE_NUM "
                               "from rdb$database union all select 'Violin', 'Own course', 1000005 from rdb$database");
    // The class name is marked in both rows, the course name only where COURSE_NUM is in
    // translatableCourses: 5 is, 1000005 is not. The quote and the backslash check that a text
    // reaches the translator unchanged.
    p.translatedColumns.insert(QStringLiteral("CLASS_NAME"), 45);
    p.translatedColumns.insert(QStringLiteral("COURSE_NAME"), 48);
    p.translatableCourses << 5;
    QCOMPARE(rows(p, {QStringLiteral("CLASS_NAME"), QStringLiteral("COURSE_NAME")}),
             QStringList({QStringLiteral("T:Violin|T:Ear It's \\ Course"), QStringLiteral("T:Violin|Own course")}));
}

// A 64-bit course number is the course only when it is one: 2^32 + 5 is not 5.
void TestReportDataSource::bigintCourseNumbers()
{
    TReportParams p(QSharedPointer<TSyllabusList>(new TSyllabusList), QStringLiteral("US"));
    // Both numbers are cast to bigint, so the plain 5 also arrives as a 64-bit value and still has
    // to match.
    p.sqlText = QStringLiteral("select 'Ear course' as COURSE_NAME, cast(5 as bigint) as COURSE_NUM from rdb$database "
                               "union all select 'Far course', cast(4294967301 as bigint) from rdb$database");
    p.translatedColumns.insert(QStringLiteral("COURSE_NAME"), 48);
    p.translatableCourses << 5;
    QCOMPARE(rows(p, {QStringLiteral("COURSE_NAME")}),
             QStringList({QStringLiteral("T:Ear course"), QStringLiteral("Far course")}));
}

void TestReportDataSource::testNumberWithoutCourseNumber()
{
    TReportParams p(QSharedPointer<TSyllabusList>(new TSyllabusList), QStringLiteral("US"));
    // With no COURSE_NUM in the result, TEST_NUM is looked up in translatableCourses instead: 7 is
    // found, 1000007 is not.
    p.sqlText = QStringLiteral("select 'A test' as TEST_NAME, 7 as TEST_NUM from rdb$database union all "
                               "select 'Mine', 1000007 from rdb$database");
    p.translatedColumns.insert(QStringLiteral("TEST_NAME"), 48);
    p.translatableCourses << 7;
    QCOMPARE(rows(p, {QStringLiteral("TEST_NAME")}), QStringList({QStringLiteral("T:A test"), QStringLiteral("Mine")}));
}

// In a row of a test and the course it was run in (none for a test on its
// own) the test's name goes by the test, the course's by the course.
void TestReportDataSource::testTextsGoByTheTest()
{
    TReportParams p(QSharedPointer<TSyllabusList>(new TSyllabusList), QStringLiteral("US"));
    p.sqlText = QStringLiteral(
        "select 'A test' as TEST_NAME, 7 as TEST_NUM, cast(null as integer) as COURSE_NUM, cast(null as varchar(20)) "
        "as COURSE_NAME from rdb$database union all select 'A test', 7, 1000008, 'My course' from rdb$database union "
        "all select 'Mine', 1000007, 5, 'Ear course' from rdb$database");
    p.translatedColumns.insert(QStringLiteral("TEST_NAME"), 48);
    p.translatedColumns.insert(QStringLiteral("COURSE_NAME"), 48);
    // Row 1 has test 7 and no course, row 2 test 7 in the unlisted course 1000008, row 3 the
    // unlisted test 1000007 in course 5. Using one number for both names would fail in rows 2 and
    // 3.
    p.translatableCourses << 5 << 7;
    QCOMPARE(rows(p, {QStringLiteral("TEST_NAME"), QStringLiteral("COURSE_NAME")}),
             QStringList({QStringLiteral("T:A test|"), QStringLiteral("T:A test|My course"),
                          QStringLiteral("Mine|T:Ear course")}));
}

void TestReportDataSource::rhythmTermsPerRow()
{
    // Syllabus 1 uses US terms; syllabus 2 is not in the map and has no
    // RHYTHM_US column, so it uses the program's (UK) terms, not the row before.
    TReportParams p(QSharedPointer<TSyllabusList>(new TSyllabusList), QStringLiteral("US"));
    p.sqlText = QStringLiteral("select 1 as SYLLABUS_NUM, 'Tap [[duration=8 an_prefix]]' as ENTRY_TITLE from "
                               "rdb$database union all select 2, 'Tap [[duration=8 an_prefix]]' from rdb$database "
                               "union all select 1, '[[ plain ]]!' from rdb$database");
    // MISSING is not in the result and must be passed over without an error. The third row shows
    // that a tag without a duration loses its brackets and inner blanks.
    p.durationTagColumns << QStringLiteral("ENTRY_TITLE") << QStringLiteral("MISSING");
    p.syllabusRhythmTerms.insert(1, 1);
    QCOMPARE(rows(p, {QStringLiteral("ENTRY_TITLE")}),
             QStringList({QStringLiteral("Tap an eighth note"), QStringLiteral("Tap a quaver"), QStringLiteral("plain!")}));
}

void TestReportDataSource::formatTime_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    // 68 is 1 minute and 8 seconds. Minutes have at most three digits: 59999 is 999 * 60 + 59, and
    // one second more would need a fourth, so asterisks are printed. Zero and a missing argument
    // both give an empty text.
    QTest::newRow("68") << "korvun.formatTime(68)" << "1:08";
    QTest::newRow("59999") << "korvun.formatTime(59999)" << "999:59";
    QTest::newRow("60000") << "korvun.formatTime(60000)" << "******";
    QTest::newRow("0") << "korvun.formatTime(0)" << "";
    QTest::newRow("missing") << "korvun.formatTime()" << "";
    QTest::newRow("times") << "korvun.formatTimes(65, 120, ' / ')" << "1:05 / 2:00";
    QTest::newRow("limit heading") << "korvun.formatLimitHeading(300)" << "(time limit: 5:00 minutes)";
    QTest::newRow("one question") << "korvun.formatQuestionsHeading(1)" << "1 question";
    QTest::newRow("remaining") << "korvun.formatTimeRemaining(100, 50)" << "n/a";
    QTest::newRow("timed out") << "korvun.formatTimedOut(30, 6, 0)" << "TIMED OUT";
    QTest::newRow("null0") << "String(korvun.null0(null))" << "0";
    QTest::newRow("T7") << "korvun.T7" << "COMPLETED";
}

void TestReportDataSource::formatTime()
{
    QFETCH(QString, code);
    QFETCH(QString, text);
    QJSEngine js;
    QObject owner;
    // newQObject gives the JavaScript engine ownership of an object without a parent, and it may
    // then delete it. The parent prevents that for this object, which lives on the stack.
    TReportEvaluator korvun(&owner);
    js.globalObject().setProperty(QStringLiteral("korvun"), js.newQObject(&korvun));
    const QJSValue v = js.evaluate(code);
    QVERIFY2(!v.isError(), qPrintable(v.toString()));
    QCOMPARE(v.toString(), text);
}

void TestReportDataSource::attemptResults()
{
    TReportEvaluator korvun;
    QCOMPARE(korvun.formatAttemptResult(QJSValue(2), QJSValue(1)).toString(), QStringLiteral("2 - COMPLETED"));
    QCOMPARE(korvun.formatAttemptResult(QJSValue(2), QJSValue(3)).toString(), QStringLiteral("NOT ATTEMPTED"));
    // Result 7 has no text and gives undefined, not an empty string.
    QVERIFY(korvun.formatAttemptResult(QJSValue(2), QJSValue(7)).isUndefined());
}

QTEST_GUILESS_MAIN(TestReportDataSource)
#include "tst_datasource.moc"
