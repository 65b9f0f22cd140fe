/*
 * Checks how a report type and its filter values turn into the SQL text, printed captions and
 * layout of a report. A case builds a fresh TReportParams, sets fields on it, calls prepareReport
 * with a TTaskResult, and then compares sqlText, reportParameters, reportXml or the failure
 * message. Some cases stop at the text; others also execute it on the database held by the shared
 * TReportSchool. initTestCase has to succeed first, because the type list and course cases look
 * for rows it adds.
 */
#include <QtTest>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTranslator>

#include "courses/syllabus.h"
#include "reports/reportfilters.h"
#include "reports/reportparams.h"
#include "reportschool.h"

// QtTest runs the private slots in the order declared, with initTestCase ahead of the rest. A slot
// with a partner ending in _data runs once per row of that partner. newParams sits in the plain
// private section so that it is not taken for a test.
class TestReportParams : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void statements_data();
    void statements();
    void apostropheIsDoubled();
    void typesWithoutBuilderChangeNothing_data();
    void typesWithoutBuilderChangeNothing();
    void activityNeedsClassOrUser_data();
    void activityNeedsClassOrUser();
    void activityPrefersClass();
    void passwordsNeverPrinted();
    void countryCodeOnlyAsLetters();
    void courseReportsListTheCoursesTheSchoolSees_data();
    void courseReportsListTheCoursesTheSchoolSees();
    void typeList();
    void captions();
    void captionsAgreeInFrench();
    void attempts();

private:
    // Starts a case from the same ground: an empty syllabus list, the US country code and appNum
    // 1. The expected text of type 12 in statements_data is built with the same US and 1, so
    // changing them here breaks that row.
    std::unique_ptr<TReportParams> newParams()
    {
        auto p = std::make_unique<TReportParams>(QSharedPointer<TSyllabusList>(new TSyllabusList), QStringLiteral("US"));
        p->appNum = 1;
        return p;
    }
    // One database serves the whole class and is not reset between cases, so a case that wrote to
    // it would change what later ones read.
    TReportSchool school;
};

// Prepares the locale and database for the cases below. When a check fails here, QtTest runs none
// of the test functions.
void TestReportParams::initTestCase()
{
    // The dateRange caption is compared as 3/1/24 to 3/31/24, a United States short date, so the
    // locale is fixed here and not taken from the machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Type 22 has a layout but is expected to produce no SQL, type 40 has a layout in de_DE alone,
    // and type 41 has two layouts with index 0 and 1. Both added courses are linked to class
    // 1000001 and have an entry, so their absence from a course report comes from its filter and
    // not from missing links.
    const QString extra = QStringLiteral(
        "INSERT INTO G_REPORT_TYPE (REPORT_TYPE_NUM, REPORT_TITLE, REPORT_GROUP) VALUES (22, 'Nothing', 8);\n"
        "INSERT INTO G_REPORT_XML (REPORT_TYPE_NUM, REPORT_TYPE_INDEX, REPORT_XML) VALUES (22, 0, '<report/>');\n"
        "INSERT INTO G_REPORT_TYPE (REPORT_TYPE_NUM, REPORT_TITLE, REPORT_GROUP) VALUES (40, 'German only', 8);\n"
        "INSERT INTO G_REPORT_XML (REPORT_TYPE_NUM, REPORT_TYPE_INDEX, LANGUAGE_CODE, REPORT_XML) "
        "VALUES (40, 0, 'de_DE', '<report/>');\n"
        "INSERT INTO G_REPORT_TYPE (REPORT_TYPE_NUM, REPORT_TITLE, REPORT_GROUP) VALUES (41, 'Two layouts', 8);\n"
        "INSERT INTO G_REPORT_XML (REPORT_TYPE_NUM, REPORT_TYPE_INDEX, REPORT_XML) VALUES (41, 0, '<report title=\"a\"/>');\n"
        "INSERT INTO G_REPORT_XML (REPORT_TYPE_NUM, REPORT_TYPE_INDEX, REPORT_XML) VALUES (41, 1, '<report title=\"b\"/>');\n"
        // a supplied demonstration course and a school course the teacher has hidden
        "INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) VALUES (900005, 0, 1, 'Demo Course');\n"
        "INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME, HIDDEN) VALUES (1000030, 0, 1, 'Hidden Course', 1);\n"
        "INSERT INTO G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) VALUES (900005, 1000001);\n"
        "INSERT INTO G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) VALUES (1000030, 1000001);\n"
        "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) VALUES (900005, 1, 0, 'Demo entry');\n"
        "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) VALUES (1000030, 1, 0, 'Hidden entry');\n"
        "COMMIT;\n");
    QVERIFY2(school.setUp(extra), qPrintable(school.error));
}

// The setup column is a small language that statements() decodes: words split by spaces, either
// key=number or a bare switch. The sql column is compared character by character, so double and
// trailing spaces in it count.
void TestReportParams::statements_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("sql");
    // Shared by the two type 17 rows that ask for the last attempt. After the class number 5 it
    // has 1, 0; the row for single attempt 3 has 0, 3 in that place and therefore spells its text
    // out.
    const QString e17 = QStringLiteral("select * from res_course_entry( 0, 12, 5, 1, 0, 1, 0, '< First Name >', "
                                       "'< Last Name >', 0 ) ");
    QTest::newRow("17 last attempt") << 17 << "course=12 class=5" << e17 + " where ENTRY_TYPE not in (1,3) ";
    QTest::newRow("17 single attempt 3")
        << 17 << "course=12 class=5 courseattempt=3"
        << QStringLiteral("select * from res_course_entry( 0, 12, 5, 0, 3, 1, 0, '< First Name >', '< Last Name >', 0 ) "
                          " where ENTRY_TYPE not in (1,3) ");
    // Turning hideLessonEntries off removes the clause on entry types 1 and 3, so the statement
    // ends right after the call.
    QTest::newRow("17 all entries") << 17 << "course=12 class=5 showlessons" << e17;
    // With no class number the where clause is left out altogether; class=5 in the next row
    // inserts it between the view and the ORDER BY.
    QTest::newRow("3 no class") << 3 << ""
                                << "select * from view_class_levels v  ORDER BY UPPER(class_name), UPPER(topic_name) ";
    QTest::newRow("3 class 5") << 3 << "class=5"
                               << "select * from view_class_levels v  where (v.class_num = 5)  ORDER BY "
                                  "UPPER(class_name), UPPER(topic_name) ";
    // Without a syllabus number the statement starts from (1 = 1) and leaves out number 3. Naming
    // syllabus 7 replaces both conditions, while hidden = 0 stays in either form.
    QTest::newRow("6 no syllabus") << 6 << ""
                                   << "SELECT * from VIEW_SYLLABUS s where (1 = 1)  and (s.SYLLABUS_NUM <> 3)  and "
                                      "s.hidden = 0  ORDER BY UPPER(s.syllabus_name) ";
    QTest::newRow("6 syllabus 7") << 6 << "syllabus=7"
                                  << "SELECT * FROM VIEW_SYLLABUS s WHERE s.SYLLABUS_NUM = 7 and s.hidden = 0  ORDER BY "
                                     "UPPER(s.syllabus_name) ";
    // The levels switch changes the source from the view to a procedure. With a syllabus number
    // that procedure takes 7 as its first argument; the next row has none and uses the _ALL
    // procedure, which brings back the exclusion of number 3.
    QTest::newRow("21 syllabus 7") << 21 << "syllabus=7 levels"
                                   << "SELECT * FROM LIST_SYLLABUSLEVELS( 7, 1) s where (1 = 1) and s.hidden = 0  ORDER "
                                      "BY UPPER(s.syllabus_name), UPPER(s.topic_name), s.level_seq_num";
    QTest::newRow("21 all") << 21 << "levels"
                            << "SELECT * from LIST_SYLLABUSLEVELS_ALL( 1) s where (1 = 1)  and (s.SYLLABUS_NUM <> 3)  "
                               "and s.hidden = 0  ORDER BY UPPER(s.syllabus_name), UPPER(s.topic_name), s.level_seq_num";
    // Dates go in as quoted year-month-day text whatever the locale. The next row leaves them
    // unset and expects a bare NULL for both, without quotes.
    QTest::newRow("7 March 2024") << 7 << "class=5 march"
                                  << "SELECT * FROM RES_PRAC_OVERALL( 1, '2024-03-01', '2024-03-31', 0, 5, 0, "
                                     "'< First Name >', '< Last Name >', 0, 1 )";
    QTest::newRow("7 no dates") << 7 << "class=5"
                                << "SELECT * FROM RES_PRAC_OVERALL( 1, NULL, NULL, 0, 5, 0, '< First Name >', "
                                   "'< Last Name >', 0, 1 )";
    // The last two arguments follow percentage and detailedScore: below20 sets -20 and false,
    // giving -20, 0 where the rows above end in 0, 1.
    QTest::newRow("7 below 20 on questions")
        << 7 << "class=5 below20"
        << "SELECT * FROM RES_PRAC_OVERALL( 1, NULL, NULL, 0, 5, 0, '< First Name >', '< Last Name >', -20, 0 )";
    // The row limit becomes the last argument, so rows=20 ends the call with 20. This type also
    // gets extra checks on its caption and CSV columns at the end of statements().
    QTest::newRow("25 latest activity") << 25 << "user=42 rows=20"
                                        << "SELECT * FROM RES_USER_LATEST_ACTIVITY( 42, 1, 20 ) ORDER BY STATS_DATE "
                                           "DESC, ACTIVITY_TYPE DESC";
    QTest::newRow("11 best completed detailed")
        << 11 << "test=31 best completed"
        << "select * from res_test_entry( 0, 31, 0, 0, 0, 0, 1, 0, 1, 0, 0, NULL, NULL, 0, '< First Name >', "
           "'< Last Name >', 1, 1, 1, 0, 0, '', 0, 1 ) ";
    // The filter part of the expected text comes from reportTestFilterSql itself. The row
    // therefore proves where the filter is placed and with which arguments, not what it contains.
    QTest::newRow("12 test 31 class 5")
        << 12 << "test=31 class=5"
        << QStringLiteral("select * from res_test_status (1, 31, 5, NULL, NULL, 0, '< First Name >', '< Last Name >', "
                          "'') v where 1 = 1 ")
               + reportTestFilterSql(QStringLiteral("v"), QStringLiteral("US"), 1, 0)
               + QStringLiteral(" order by upper(class_name), upper(test_name), last_name, first_name, login_name");
}

// Applies the words of one row to fresh parameters, prepares the report and compares the SQL, then
// the captions that belong to some of the types. A new word in statements_data needs a branch
// here, since one without a branch changes nothing.
void TestReportParams::statements()
{
    QFETCH(int, type);
    QFETCH(QString, setup);
    QFETCH(QString, sql);
    auto p = newParams();
    p->reportType = type;
    // Skipping empty parts makes an empty setup run the loop zero times, so those rows test the
    // defaults.
    for (const QString &part : setup.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString key = part.section(QLatin1Char('='), 0, 0);
        // course=12 gives the key course and the value 12. A bare switch has no second section, so
        // its value is 0 and its branch does not read it.
        const int value = part.section(QLatin1Char('='), 1).toInt();
        if (key == QLatin1String("course"))
            p->courseNum = value;
        else if (key == QLatin1String("class"))
            p->classNum = value;
        else if (key == QLatin1String("user"))
            p->userNum = value;
        else if (key == QLatin1String("test"))
            p->testNum = value;
        else if (key == QLatin1String("syllabus"))
            p->syllabusNum = value;
        else if (key == QLatin1String("rows"))
            p->rowLimit = value;
        else if (key == QLatin1String("courseattempt"))
            p->setCourseAttempt(3, value);
        else if (key == QLatin1String("showlessons"))
            p->hideLessonEntries = false;
        else if (key == QLatin1String("levels"))
            p->syllabusLevels = true;
        else if (key == QLatin1String("march")) {
            p->dateFrom = QDate(2024, 3, 1);
            p->dateTo = QDate(2024, 3, 31);
        } else if (key == QLatin1String("below20")) {
            // The sign carries the direction: a negative percentage means below, and 20 is the
            // limit. detailedScore false makes the caption speak of questions.
            p->percentage = -20;
            p->detailedScore = false;
        } else if (key == QLatin1String("best")) {
            // Choice 4 selects the best attempt and the last argument sets detailedScore;
            // attempts() checks both.
            p->setTestAttempt(4, 0, true);
        } else if (key == QLatin1String("completed"))
            p->completedOnly = true;
    }
    TTaskResult r;
    QVERIFY2(p->prepareReport(r), qPrintable(r.text()));
    QCOMPARE(p->sqlText, sql);
    if (type == 17 && setup.contains(QLatin1String("courseattempt")))
        QCOMPARE(p->reportParameters.value(QStringLiteral("courseAttempt")), QStringLiteral("#3"));
    // Dates left unset must still give a caption, All, and not an empty parameter.
    if (type == 7 && !setup.contains(QLatin1String("march")))
        QCOMPARE(p->reportParameters.value(QStringLiteral("dateRange")), QStringLiteral("All"));
    if (type == 7 && setup.contains(QLatin1String("march")))
        QCOMPARE(p->reportParameters.value(QStringLiteral("dateRange")), QStringLiteral("3/1/24 to 3/31/24"));
    if (type == 7 && setup.contains(QLatin1String("below20")))
        QCOMPARE(p->reportParameters.value(QStringLiteral("percentageCutoff")), QStringLiteral("Questions below 20%"));
    if (type == 11)
        QCOMPARE(p->reportParameters.value(QStringLiteral("testAttempt")),
                 QStringLiteral("Best Completed Detailed Score"));
    // For this type the number of columns left out of the CSV is checked, not which ones they are.
    if (type == 25) {
        QCOMPARE(p->reportParameters.value(QStringLiteral("dateRange")), QStringLiteral("All"));
        QCOMPARE(p->csvOmittedColumns.size(), 6);
    }
}

// A quote inside an SQL literal has to be doubled or it ends the literal early: d'abord must
// arrive as d''abord. The second half feeds fillTemplate a value that looks like a marker itself.
void TestReportParams::apostropheIsDoubled()
{
    auto p = newParams();
    p->reportType = 7;
    p->firstNamePlaceholder = QStringLiteral("< Nom d'abord >");
    TTaskResult r;
    QVERIFY(p->prepareReport(r));
    QVERIFY2(p->sqlText.contains(QStringLiteral("'< Nom d''abord >'")), qPrintable(p->sqlText));
    QSqlQuery q(school.db);
    // Running the statement shows that the database accepts the literal, which comparing text
    // could not show.
    QVERIFY2(q.exec(p->sqlText), qPrintable(p->sqlText));
    // A placeholder holding "%2" stays as typed: values are filled in one pass.
    QCOMPARE(TReportParams::fillTemplate(QStringLiteral("a %1 b %2"), {QStringLiteral("%2"), QStringLiteral("x")}),
             QStringLiteral("a %2 b x"));
}

// Type 0 is not in the type list, while 22 was added to it by initTestCase, so the two rows reach
// the unchanged result by different ways.
void TestReportParams::typesWithoutBuilderChangeNothing_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("0") << 0;
    QTest::newRow("22") << 22;
}

// Failure and success must both leave the parameters as they were: type 0 is refused with a
// message, and type 22 is accepted although it has no statement to build.
void TestReportParams::typesWithoutBuilderChangeNothing()
{
    QFETCH(int, type);
    auto p = newParams();
    p->reportType = type;
    // A marker text tells an untouched field from a cleared one; an empty string could not.
    p->sqlText = QStringLiteral("kept");
    TTaskResult r;
    const bool ok = p->prepareReport(r);
    if (type == 0) {
        QVERIFY(!ok);
        QCOMPARE(r.message(), QStringLiteral("Unknown report type 0"));
    } else {
        QVERIFY(ok);
    }
    QCOMPARE(p->sqlText, QStringLiteral("kept"));
    QVERIFY(p->reportParameters.isEmpty());
    QVERIFY(p->csvOmittedColumns.isEmpty());
    QVERIFY(p->translatedColumns.isEmpty());
}

void TestReportParams::activityNeedsClassOrUser_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("23") << 23;
    QTest::newRow("24") << 24;
}

// Neither classNum nor userNum is set, so prepareReport must refuse with a message for the user
// and leave sqlText empty.
void TestReportParams::activityNeedsClassOrUser()
{
    QFETCH(int, type);
    auto p = newParams();
    p->reportType = type;
    TTaskResult r;
    QVERIFY(!p->prepareReport(r));
    QCOMPARE(r.message(), QStringLiteral("Please select a class or user!"));
    QVERIFY(p->sqlText.isEmpty());
}

// With both numbers set the class wins: its number opens the call, and the parameters carry
// className without loginName, so the heading matches the rows.
void TestReportParams::activityPrefersClass()
{
    auto p = newParams();
    p->reportType = 24;
    p->classNum = 1000001;
    p->userNum = 1000002;
    TTaskResult r;
    QVERIFY(p->prepareReport(r));
    QVERIFY(p->sqlText.startsWith(QStringLiteral("SELECT * FROM RES_CLASS_ACTIVITY_BY_DATE( 1000001,")));
    QVERIFY(p->reportParameters.contains(QStringLiteral("className")));
    QVERIFY(!p->reportParameters.contains(QStringLiteral("loginName")));
    QSqlQuery q(school.db);
    QVERIFY2(q.exec(p->sqlText), qPrintable(q.lastError().text()));
    // Needs at least one row for class 1000001 in the database, so a call that runs but finds
    // nothing fails.
    QVERIFY(q.next());
}

// Executes the login report and looks at the values that come out, so masking is checked in the
// result and not just in the statement.
void TestReportParams::passwordsNeverPrinted()
{
    // The switch must make no difference to the result, so both of its values are tried.
    for (bool visible : {true, false}) {
        auto p = newParams();
        p->reportType = 1;
        p->passwordsVisible = visible;
        p->loginAccess = 3;
        TTaskResult r;
        QVERIFY(p->prepareReport(r));
        QSqlQuery q(school.db);
        QVERIFY2(q.exec(p->sqlText), qPrintable(q.lastError().text()));
        int rows = 0;
        while (q.next()) {
            ++rows;
            QCOMPARE(q.value(QStringLiteral("PASS_WORD")).toString().trimmed(), QStringLiteral("*****"));
        }
        // Without this count the loop would also pass on an empty result. The 4 depends on the
        // users in the test database.
        QCOMPARE(rows, 4);
    }
    // No view or procedure reads the stored hashes.
    const QStringList hits = queryRows(school.db, QStringLiteral(
        "select trim(rdb$view_name) from rdb$view_relations vr join rdb$relation_fields f on f.rdb$relation_name = "
        "vr.rdb$view_name where vr.rdb$relation_name = 'G_USER' and f.rdb$base_field = 'PASS_WORD'"));
    // hits names the views that draw on G_USER and have a column whose base field is PASS_WORD.
    // The message lists them, so a failure says which view to look at.
    QVERIFY2(hits.isEmpty(), qPrintable(hits.join(QLatin1Char(','))));
}

// The code is written into the SQL as a quoted literal, so a quote within it would close that
// literal. US must appear in quotes, U' must not appear, and an empty code must still yield a
// filter.
void TestReportParams::countryCodeOnlyAsLetters()
{
    QVERIFY(reportCourseFilterSql(QStringLiteral("v"), QStringLiteral("US"), 1, 0).contains(QStringLiteral("'US'")));
    const QString bad = reportCourseFilterSql(QStringLiteral("v"), QStringLiteral("U'"), 1, 0);
    QVERIFY(!bad.contains(QStringLiteral("U'")));
    QVERIFY(reportTestFilterSql(QStringLiteral("v"), QString(), 1, 0).contains(QStringLiteral("900000")));
}

// These three types have to agree on which courses they show, so one test body covers them.
void TestReportParams::courseReportsListTheCoursesTheSchoolSees_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("15 course information") << 15;
    QTest::newRow("16 course entries") << 16;
    QTest::newRow("18 course status") << 18;
}

// Collects the course names the executed statement returns and compares them with the supplied and
// the hidden course added in initTestCase.
void TestReportParams::courseReportsListTheCoursesTheSchoolSees()
{
    QFETCH(int, type);
    auto p = newParams();
    p->reportType = type;
    TTaskResult r;
    QVERIFY2(p->prepareReport(r), qPrintable(r.text()));
    QSqlQuery q(school.db);
    QVERIFY2(q.exec(p->sqlText), qPrintable(q.lastError().text() + QLatin1Char('\n') + p->sqlText));
    // A set, because a course can return on several rows, for example one per entry. Trimming
    // keeps padding from hiding a match.
    QSet<QString> names;
    while (q.next())
        names.insert(q.value(QStringLiteral("COURSE_NAME")).toString().trimmed());
    // This name must be present first; otherwise an empty result would satisfy the two absence
    // checks that follow.
    QVERIFY2(names.contains(QStringLiteral("Intervals Term 1")), qPrintable(QStringList(names.values()).join(',')));
    QVERIFY(!names.contains(QStringLiteral("Demo Course")));
    QVERIFY(!names.contains(QStringLiteral("Hidden Course")));
}

// Covers looking up a type, choosing its layout by index, and what happens outside the known
// numbers.
void TestReportParams::typeList()
{
    QVERIFY(reportTypes.findType(7));
    // Type 40 has a layout in German alone and the test runs in English, so the type is missing
    // from the list although its row exists.
    QVERIFY(!reportTypes.findType(40));
    TReportType *two = reportTypes.findType(41);
    QVERIFY(two);
    QCOMPARE(two->definitions.size(), 2);
    auto p = newParams();
    p->reportType = 41;
    p->reportXmlIndex = 1;
    TTaskResult r;
    QVERIFY(p->prepareReport(r));
    QCOMPARE(p->reportXml, QStringLiteral("<report title=\"b\"/>"));
    // clear() makes the object ready for reuse, so the type and index have to be set again after
    // it.
    p->clear();
    p->reportType = 41;
    // Type 41 has layouts 0 and 1, so 2 is one past the end. That is not an error: prepareReport
    // succeeds and leaves reportXml empty.
    p->reportXmlIndex = 2;
    QVERIFY(p->prepareReport(r));
    QVERIFY(p->reportXml.isEmpty());
    p->clear();
    p->reportType = 99;
    QVERIFY(!p->prepareReport(r));
    QCOMPARE(r.message(), QStringLiteral("Unknown report type 99"));
    QCOMPARE(r.errorType(), TTaskResult::etGeneralError);
    QCOMPARE(reportGroupName(1), QStringLiteral("Practise Results"));
    // Group numbers outside the known range on either side give an empty name instead of failing.
    QVERIFY(reportGroupName(9).isEmpty());
    QVERIFY(reportGroupName(-1).isEmpty());
}

// Checks the texts directly, without prepareReport. percentageText combines the sign with
// detailedScore: -20 with false reads Questions below 20%, 35 with true reads Detailed above 35%,
// and 0 reads All.
void TestReportParams::captions()
{
    auto p = newParams();
    p->percentage = -20;
    p->detailedScore = false;
    QCOMPARE(p->percentageText(), QStringLiteral("Questions below 20%"));
    p->percentage = 0;
    QCOMPARE(p->percentageText(), QStringLiteral("All"));
    p->percentage = 35;
    p->detailedScore = true;
    QCOMPARE(p->percentageText(), QStringLiteral("Detailed above 35%"));
    // An unset date becomes the bare word NULL, a set one a quoted literal, so callers can put the
    // result into a statement without adding quotes.
    QCOMPARE(p->dateFromSql(), QStringLiteral("NULL"));
    p->dateFrom = QDate(2016, 3, 1);
    QCOMPARE(p->dateFromSql(), QStringLiteral("'2016-03-01'"));
    p->regularTests = false;
    p->courseTests = false;
    QCOMPARE(p->testResultsText(), QStringLiteral("Unknown"));
    p->inactiveKind = 4;
    QCOMPARE(p->inactiveReportName(), QStringLiteral("Students that have not logged in"));
}

// Each "All" is its own text: French agrees it with what it counts.
void TestReportParams::captionsAgreeInFrench()
{
    // Must be installed before newParams: the caption fields get their text while the object is
    // built, so a later translator would not reach them.
    QTranslator french;
    QVERIFY(french.load(QStringLiteral(SELVANE_BINARY_DIR "/app/i18n/ks_fr_FR.qm")));
    QCoreApplication::installTranslator(&french);
    auto p = newParams();
    const QStringList captions{p->classCaption, p->loginCaption, p->testCaption, p->courseCaption, p->percentageText(),
                               p->dateRangeText()};
    // The texts are already copied, and a failed QCOMPARE leaves the function at once, so removing
    // the translator first keeps French out of the later tests.
    QCoreApplication::removeTranslator(&french);
    QCOMPARE(captions, (QStringList{QStringLiteral("Toutes"), QStringLiteral("Tous"), QStringLiteral("Toutes"),
                                    QStringLiteral("Tous"), QStringLiteral("Tous"), QStringLiteral("Toutes")}));
}

// The first argument picks one of the attempt flags and the third sets detailedScore. The attempt
// number matters for choice 3 alone: 3 with 2 keeps 2, while 4 with 2 resets it to 0.
void TestReportParams::attempts()
{
    auto p = newParams();
    p->setTestAttempt(3, 2, true);
    QVERIFY(p->testSingle && !p->testLatest && !p->testAll && !p->testBest);
    QCOMPARE(p->testAttemptNo, 2);
    QVERIFY(p->detailedScore);
    p->setTestAttempt(4, 2, false);
    QCOMPARE(p->testAttemptNo, 0);
    QVERIFY(p->testBest && !p->detailedScore);
    p->setTestAttempt(1, 0, true);
    QCOMPARE(p->testAttemptText(), QStringLiteral("All"));
    // completedOnly is separate from the attempt choice and adds its word to the caption without
    // another setTestAttempt call.
    p->completedOnly = true;
    QCOMPARE(p->testAttemptText(), QStringLiteral("All Completed"));
}

// Creates a QCoreApplication, enough for translators and the database; a test that needs widgets
// cannot run under this main.
QTEST_GUILESS_MAIN(TestReportParams)
#include "tst_params.moc"
