// The student's home page and the teacher's reports on one cloud school: for
// each student and date range the home page's practice, course and test
// figures equal what the reports page's report of the same type gives for
// that student.
#include <QDateEdit>
#include <QLabel>
#include <QProgressBar>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QtTest>

#include "tests/database/tst_cloudfixture.h"
#include "tests/support/cloudsession.h"

#include "app/homecourseinfo.h"
#include "app/mainpagestudenthome.h"
#include "app/studenthomegrid.h"
#include "core/clock.h"
#include "leveleditors/selectdaterange.h"
#include "reports/adminreportspage.h"
#include "reports/reportdatasource.h"
#include "reports/reportgrid.h"
#include "reports/reportparams.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "users/user.h"
#include "widgets/forms.h"
#include "widgets/tablewidget.h"
#include "widgets/treewidget.h"

namespace {

// The cloud connection is opened under this name. The report data source looks it up by the name,
// and cleanupTestCase() removes it by the same name.
const char *const kConnection = "homereports";
// The SQL in seed() spells these numbers out, so a change here needs the same change there.
const int kCourse = 1800301;
const int kTest = 1800302;
const int kSecondCourse = 1800303;

struct TStudent
{
    int num;
    const char *login;
    int classNum;
};
// The data rows of the tests hold a position in this array, not a user number, so the order
// matters: 0 is cara, 1 is dev and 2 is emil. Emil is in a class of his own, the others share
// class 1.
const TStudent kStudents[] = {{1800201, "cara", 1}, {1800202, "dev", 1}, {1800203, "emil", 1800002}};

// "a / b" as two numbers; "h:mm" as minutes (empty is 0).
QPair<int, int> fraction(const QString &text)
{
    const QStringList parts = text.split(QStringLiteral(" / "));
    // "14 / 20" becomes (14, 20). Any text without exactly one separator gives (-1, -1), which the
    // course test uses to recognise rows that have no score.
    return parts.size() == 2 ? qMakePair(parts.at(0).toInt(), parts.at(1).toInt()) : qMakePair(-1, -1);
}

int minutes(const QString &text)
{
    if (text.isEmpty())
        return 0;
    const QStringList parts = text.split(QLatin1Char(':'));
    // "1:05" becomes 65. A text of another form gives -1, so that it is not taken for an empty
    // cell's 0.
    return parts.size() == 2 ? parts.at(0).toInt() * 60 + parts.at(1).toInt() : -1;
}

// A cell without an item reads as an empty text, just like a cell that is blank.
QString cellText(QTableWidget *t, int row, int column)
{
    QTableWidgetItem *item = t->item(row, column);
    return item ? item->text() : QString();
}

} // namespace

// The school, server, connection and teacher session are made once in initTestCase() and shared by
// all tests. Each test first gets the expected figures from teacherRows(), then opens a home page
// in a new student session and compares what its grids show.
class TestHomeReports : public QObject
{
    Q_OBJECT
    TCloudTestSchool school;
    std::unique_ptr<TCloudServerThread> server;
    QSqlDatabase cloud;
    std::unique_ptr<TAppSession> teacherSession;

    // Runs a statement directly on the school's database, not through the cloud connection. A
    // failing QVERIFY2 returns from this helper only: the test is marked as failed, but the caller
    // goes on with its next statement.
    void served(const QString &sql)
    {
        QSqlQuery q(school.fx.database());
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text() + QLatin1Char('\n') + sql));
    }
    void seed();
    // The teacher's report of the type for the student over the dates (null: all), as its rows' columns.
    QList<QStringList> teacherRows(int type, int student, const QDate &from, const QDate &to,
                                   const QStringList &columns, int courseOrTest = 0);
    std::unique_ptr<TAppSession> studentSession(const TStudent &student);
    void setHomeDates(TMainPageStudentHome &page, const QDate &from, const QDate &to);

private slots:
    void initTestCase();
    void cleanupTestCase();
    void practiceEqualsThePracticeReports_data();
    void practiceEqualsThePracticeReports();
    void courseAndTestResultsEqualTheReports_data();
    void courseAndTestResultsEqualTheReports();
    void practiceTotalIsTheTimeRoundedOnce_data();
    void practiceTotalIsTheTimeRoundedOnce();
    void testWhoseEntryTimeRanOutIsComplete();
};

// Fills the school with fixed rows, those that others refer to first: topics before levels, levels
// before practice, courses before their entries, and entries before results. The students must
// exist already, because practice and results name their user numbers.
void TestHomeReports::seed()
{
    // Two levels of one topic and a level of another topic of the program; practice of each student on
    // several days, some of it in half seconds.
    const QStringList topics = queryRows(school.fx.database(),
                                         QStringLiteral("SELECT FIRST 1 g.TOPIC_NUM FROM G_TOPIC_GROUPS g WHERE "
                                                        "g.APP_NUM = 1 AND g.TOPIC_NUM <> 201 ORDER BY g.TOPIC_NUM"));
    // The third level below is put in this topic, so one other than 201 has to exist. If there is
    // none, the function ends here and nothing more is seeded.
    QCOMPARE(topics.size(), 1);
    // a topic only the sibling program lists: its practice is no result of this program
    served(QStringLiteral("INSERT INTO G_TOPICS (TOPIC_NUM, TOPIC_NAME) VALUES (1800050, 'Sibling topic')"));
    served(QStringLiteral("INSERT INTO G_TOPIC_GROUPS (APP_NUM, GROUP_NUM, TOPIC_NUM, TOPIC_INDEX) VALUES (2, 1, 1800050, 1)"));
    QStringList levels{QStringLiteral("(1800101, 15, 201, 1, 'Home thirds')"),
                       QStringLiteral("(1800102, 15, 201, 2, 'Home fifths')"),
                       QStringLiteral("(1800103, 15, %1, 1, 'Home other')").arg(topics.first()),
                       QStringLiteral("(1800104, 15, 1800050, 1, 'Sibling level')")};
    for (const QString &l : levels)
        served(QStringLiteral("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, "
                              "LEVEL_NAME) VALUES ") + l);
    // Some times hold parts of a second, so a total depends on where it is rounded: cara's three
    // rows in topic 201 come to 61500 + 30500 + 500 = 92500 ms. The days run from 1 to 9 March, so
    // that a date range can leave some of them out.
    struct {
        int level, user;
        const char *day;
        int attempted, correct, cc, ci, ms;
    } const stats[] = {
        {1800101, 1800201, "2026-03-02", 10, 7, 9, 3, 61500},  {1800101, 1800201, "2026-03-05", 6, 6, 6, 0, 30500},
        {1800102, 1800201, "2026-03-05", 4, 1, 2, 4, 500},     {1800103, 1800201, "2026-03-09", 8, 5, 11, 5, 125000},
        {1800104, 1800201, "2026-03-09", 5, 5, 5, 0, 60000},   {1800101, 1800202, "2026-03-04", 12, 9, 10, 4, 200500},
        {1800103, 1800202, "2026-03-08", 3, 0, 1, 5, 999},     {1800102, 1800203, "2026-03-01", 7, 4, 4, 3, 45000},
        {1800102, 1800203, "2026-03-06", 2, 2, 3, 0, 1500},
    };
    for (const auto &s : stats) {
        // %6 stands twice, so the expected and the correct detailed answers both get the value cc.
        // That is why there are nine columns but eight arguments.
        served(QStringLiteral("INSERT INTO G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE, PRAC_ATTEMPTED, PRAC_CORRECT, "
                              "COMPLEX_EXPECTED, COMPLEX_CORRECT, COMPLEX_INCORRECT, TIME_SPENT_MSECS) VALUES "
                              "(%1, %2, '%3', %4, %5, %6, %6, %7, %8)")
                   .arg(s.level).arg(s.user).arg(QLatin1String(s.day)).arg(s.attempted).arg(s.correct).arg(s.cc)
                   .arg(s.ci).arg(s.ms));
    }

    // A course of a display, a level drill and a library drill, and a test of two drills, for both classes;
    // a second course of two level drills that cara and emil took as well.
    for (const char *sql : {
             "INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME, RETAKE, SCORE_DISPLAY, "
             "RESULTS_USER_VIEW) VALUES (1800301, 0, 1, 'Home course', 3, 1, 1)",
             "INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME, RETAKE, SCORE_DISPLAY, "
             "RESULTS_USER_VIEW) VALUES (1800302, 1, 1, 'Home test', 3, 1, 1)",
             "INSERT INTO G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) VALUES (1800301, 1)",
             "INSERT INTO G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) VALUES (1800301, 1800002)",
             "INSERT INTO G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) VALUES (1800302, 1)",
             "INSERT INTO G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) VALUES (1800302, 1800002)",
             "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) VALUES (1800301, 1, 3, 'Welcome')",
             "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) VALUES (1800301, 2, 0, 'Thirds')",
             "INSERT INTO G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, QUESTIONS, LEVEL_DEF_NUM) VALUES (1800301, 2, 5, 1800101)",
             "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) VALUES (1800301, 3, 4, 'Pieces')",
             "INSERT INTO G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, QUESTIONS) VALUES (1800301, 3, 4)",
             "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) VALUES (1800302, 1, 0, 'Listen')",
             "INSERT INTO G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, QUESTIONS, LEVEL_DEF_NUM, MARKS_PER_QUESTION) "
             "VALUES (1800302, 1, 4, 1800102, 2)",
             "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) VALUES (1800302, 2, 4, 'Sing')",
             "INSERT INTO G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, QUESTIONS) VALUES (1800302, 2, 3)",
             "INSERT INTO G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM, LAST_ATTEMPT_NUM) VALUES (1800401, 1800201, 1800301, 2)",
             "INSERT INTO G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM, LAST_ATTEMPT_NUM) VALUES (1800402, 1800202, 1800301, 1)",
             "INSERT INTO G_COURSE_USER (COURSE_USER_NUM, USER_NUM, TEST_NUM, LAST_ATTEMPT_NUM) VALUES (1800403, 1800201, 1800302, 1)",
             "INSERT INTO G_COURSE_USER (COURSE_USER_NUM, USER_NUM, TEST_NUM, LAST_ATTEMPT_NUM) VALUES (1800404, 1800203, 1800302, 1)",
             "INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME, RETAKE, SCORE_DISPLAY, "
             "RESULTS_USER_VIEW) VALUES (1800303, 0, 1, 'Second course', 2, 1, 1)",
             "INSERT INTO G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) VALUES (1800303, 1)",
             "INSERT INTO G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) VALUES (1800303, 1800002)",
             "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) VALUES (1800303, 1, 0, 'Fifths')",
             "INSERT INTO G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, QUESTIONS, LEVEL_DEF_NUM) VALUES (1800303, 1, 6, 1800102)",
             "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) VALUES (1800303, 2, 0, 'Other')",
             "INSERT INTO G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, QUESTIONS, LEVEL_DEF_NUM) VALUES (1800303, 2, 4, 1800103)",
             "INSERT INTO G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM, LAST_ATTEMPT_NUM) VALUES (1800405, 1800201, 1800303, 1)",
             "INSERT INTO G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM, LAST_ATTEMPT_NUM) VALUES (1800406, 1800203, 1800303, 1)",
             "INSERT INTO G_COURSE_USER (COURSE_USER_NUM, USER_NUM, TEST_NUM, LAST_ATTEMPT_NUM) VALUES (1800407, 1800202, 1800302, 1)",
         })
        served(QLatin1String(sql));
    // entry results: user, attempt, entry, entry attempt, attempted, correct, expected, detailed right and wrong
    struct {
        // The first field is a COURSE_USER_NUM, not a user number; the G_COURSE_USER rows above
        // tie it to a student and a course or test. cara has two attempts at the first course, and
        // in the second of them entry 2 was taken twice, so choosing the wrong attempt or try
        // changes the figures.
        int cu, attempt, entry, entryAttempt, attempted, correct, ce, cc, ci, action;
        const char *day;
    } const results[] = {
        {1800401, 1, 2, 1, 5, 3, 10, 6, 3, 0, "2026-03-03"}, {1800401, 1, 3, 1, 4, 4, 4, 4, 0, 4, "2026-03-03"},
        {1800401, 2, 2, 1, 5, 2, 10, 4, 6, 1, "2026-03-07"}, {1800401, 2, 2, 2, 5, 5, 10, 9, 1, 0, "2026-03-07"},
        {1800402, 1, 2, 1, 3, 1, 6, 2, 2, 3, "2026-03-08"},  {1800403, 1, 1, 1, 4, 3, 8, 6, 2, 0, "2026-03-06"},
        {1800403, 1, 2, 1, 3, 1, 3, 1, 2, 4, "2026-03-06"},  {1800404, 1, 1, 1, 2, 2, 4, 3, 1, 3, "2026-03-02"},
        {1800405, 1, 1, 1, 6, 4, 12, 7, 5, 0, "2026-03-04"}, {1800405, 1, 2, 1, 4, 1, 8, 2, 6, 0, "2026-03-09"},
        {1800406, 1, 1, 1, 6, 6, 12, 12, 0, 0, "2026-03-05"},
        // dev's test: the listening entry's time ran out after one answer, then the last entry was sung through
        {1800407, 1, 1, 1, 1, 1, 2, 2, 0, 6, "2026-03-07"},  {1800407, 1, 2, 1, 3, 2, 3, 2, 1, 4, "2026-03-07"},
    };
    // QString::arg() reads %11 as marker eleven, not as %1 followed by a 1, so the day lands in
    // front of the fixed time of 10:00. Each result gets the same 30000 ms.
    for (const auto &r : results)
        served(QStringLiteral("INSERT INTO G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, "
                              "ENTRY_ATTEMPT_NUM, DRILL_ATTEMPTED, DRILL_CORRECT, COMPLEX_EXPECTED, COMPLEX_CORRECT, "
                              "COMPLEX_INCORRECT, ENTRY_ACTION, RESULT_DATE, TIME_SPENT_MSECS) VALUES "
                              "(%1, %2, %3, %4, %5, %6, %7, %8, %9, %10, '%11 10:00', 30000)")
                   .arg(r.cu).arg(r.attempt).arg(r.entry).arg(r.entryAttempt).arg(r.attempted).arg(r.correct)
                   .arg(r.ce).arg(r.cc).arg(r.ci).arg(r.action).arg(QLatin1String(r.day)));
}

void TestHomeReports::initTestCase()
{
    // Switched on before anything else, so that locations asked of QStandardPaths from here on are
    // the test ones and not the user's own.
    QStandardPaths::setTestModeEnabled(true);
    programSettings()->setAppNum(1);
    programSettings()->SCORE_DISPLAY = 1;
    // Today is fixed at 10 March 2026, one day after the last seeded practice and result, so
    // nothing here depends on the day the test is run.
    setProgramClock([] { return QDateTime(QDate(2026, 3, 10), QTime(12, 0)); });
    // A box is answered with Ok and its text is written to the test log, so an unexpected one
    // cannot block the run and can still be found afterwards.
    setMessageBoxHook([](const TMessageBoxRecord &r) {
        qWarning("box: %s %s", qPrintable(r.text), qPrintable(r.details));
        return QMessageBox::Ok;
    });
    QVERIFY2(school.create(), qPrintable(school.fx.lastError() + school.error));
    TTaskResult r;
    served(QStringLiteral("INSERT INTO G_CLASS (CLASS_NUM, CLASS_NAME, SYLLABUS_NUM) VALUES (1800002, 'Second year', 15)"));
    for (const TStudent &s : kStudents) {
        QVERIFY2(TCloudServer::addUser(r, school.fx.database(), s.num, QLatin1String(s.login), QStringLiteral("Pupil1!"),
                                       0, QLatin1String(s.login), QStringLiteral("Student"), {1}),
                 qPrintable(r.text()));
        // The class is stored twice, in the user's row and as a G_USER_CLASS row. Both get the
        // number that studentSession() later puts in the TUser.
        served(QStringLiteral("UPDATE G_USER SET CLASS_NUM = %1 WHERE USER_NUM = %2").arg(s.classNum).arg(s.num));
        served(QStringLiteral("INSERT INTO G_USER_CLASS (USER_NUM, CLASS_NUM) VALUES (%1, %2)").arg(s.num).arg(s.classNum));
    }
    // Everything is written before the server starts and the cloud connection opens, so both the
    // teacher and the students see the finished data from their first query.
    seed();
    server.reset(new TCloudServerThread(school.config(false)));
    QString error;
    QVERIFY2(server->start(&error), qPrintable(error));
    error = openCloudTestSession(QLatin1String(kConnection), server->url(), cloud);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // teacherRows() picks its reports by type number, so the types are loaded from the school
    // before a reports page is created.
    QVERIFY2(reportTypes.load(r, cloud), qPrintable(r.text()));
    // the teacher: anna, logged in to the school
    teacherSession.reset(new TAppSession(false));
    // QSqlDatabase is a shared handle: the session works on the same connection as cloud, and so
    // does each session made by studentSession().
    teacherSession->mainDatabase() = cloud;
    TUser anna;
    anna.USER_NUM = TCloudTestSchool::annaNum;
    anna.USER_ACCESS = 1;
    teacherSession->setCurrentUser(anna, false);
}

void TestHomeReports::cleanupTestCase()
{
    // The session holds a handle to the connection, so it goes before the connection is closed and
    // removed.
    teacherSession.reset();
    setMessageBoxHook({});
    setProgramClock(nullptr);
    cloud.close();
    // Drops the last handle kept here. Qt warns that a connection is still in use if
    // removeDatabase() is called while a handle to it exists.
    cloud = QSqlDatabase();
    QSqlDatabase::removeDatabase(QLatin1String(kConnection));
    programSettings()->databaseCloud = false;
    programSettings()->load_korvun_data_from_cloud = false;
    // The server stops last, after its client's connection has been closed.
    server.reset();
}

// Works a real reports page with mouse clicks, as the teacher would, then reads the report's rows
// as texts in the order of columns. An empty list means that the page, the report or the course
// was not found, or that the report has no rows. A refusal or failure comes back as one row with a
// single text, so callers that ask for several columns check that the first row has more than one.
QList<QStringList> TestHomeReports::teacherRows(int type, int student, const QDate &from, const QDate &to,
                                                const QStringList &columns, int courseOrTest)
{
    QList<QStringList> out;
    TAdminReportsPage page(teacherSession.get());
    page.resize(1464, 1006);
    page.show();
    if (!QTest::qWaitForWindowExposed(&page))
        return out;
    TTreeWidget *tree = page.reportTree();
    QTreeWidgetItem *report = tree->findItem(type, 2);
    if (!report)
        return out;
    // The click needs a point inside the viewport, so the item is scrolled into view before its
    // rectangle is taken.
    tree->scrollToItem(report);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(report).center());
    // Zero means a report that needs no course or test. Type 17 chooses from the course list, any
    // other type from the test list, and the two lists keep the number in different columns.
    if (courseOrTest) {
        TTreeWidget *list = type == 17 ? page.courseSelect() : page.testSelect();
        QTreeWidgetItem *item = list->findItem(courseOrTest, type == 17 ? 4 : 5);
        if (!item)
            return out;
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
    }
    // A student missing from the list does not end the function here; the comparison of
    // params->userNum further down catches it.
    if (QTreeWidgetItem *user = page.selectUsers()->findItem(student, 8)) {
        page.selectUsers()->scrollToItem(user);
        QTest::mouseClick(page.selectUsers()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          page.selectUsers()->visualItemRect(user).center());
    }
    // A report without dates keeps the date range hidden, and it is left alone then. Preset 12 is
    // for a range of one's own, whose two dates are set after it; preset 0 takes all dates.
    if (page.selectDateRange()->isVisible()) {
        page.selectDateRange()->selectPreset(from.isValid() ? 12 : 0);
        if (from.isValid()) {
            page.selectDateRange()->startEdit()->setDate(from);
            page.selectDateRange()->finishEdit()->setDate(to);
        }
    }
    // Carries the choices made on the page into its parameters, so it comes before params() is
    // read. An empty text means that they were accepted.
    const QString refused = page.prepareParams();
    if (!refused.isEmpty()) {
        out << QStringList{QStringLiteral("refused: ") + refused};
        return out;
    }
    TReportParams *params = page.params();
    // Guards against comparing the home page with somebody else's report, for instance when the
    // click on the user did not select the row.
    if (params->userNum != student) {
        out << QStringList{QStringLiteral("another user")};
        return out;
    }
    // as the View Report button goes on: the statement, then the report's rows
    TTaskResult prepared;
    if (!params->prepareReport(prepared)) {
        out << QStringList{QStringLiteral("failed: ") + prepared.text()};
        return out;
    }
    TReportSqlDataSource rows;
    // The rows are read through the connection's name, not through the handle in cloud.
    rows.setParams(params, QLatin1String(kConnection));
    if (!rows.open()) {
        out << QStringList{QStringLiteral("failed: ") + rows.lastError()};
        return out;
    }
    while (rows.next()) {
        QStringList values;
        // Values become trimmed texts so that they can be compared directly with those taken from
        // the home page's grids.
        for (const QString &c : columns)
            values << rows.value(c).toString().trimmed();
        out << values;
    }
    return out;
}

// No login takes place: the user is set directly on a session over the shared connection. It
// differs from the teacher's in the constructor argument and in USER_ACCESS, which is 0 here and 1
// for anna.
std::unique_ptr<TAppSession> TestHomeReports::studentSession(const TStudent &student)
{
    std::unique_ptr<TAppSession> session(new TAppSession(true));
    session->mainDatabase() = cloud;
    TUser user;
    user.USER_NUM = student.num;
    user.CLASS_NUM = student.classNum;
    user.USER_ACCESS = 0;
    session->setCurrentUser(user, false);
    return session;
}

// Uses the same presets as teacherRows(), so that both sides of a comparison cover the same days.
void TestHomeReports::setHomeDates(TMainPageStudentHome &page, const QDate &from, const QDate &to)
{
    TSelectDateRange *range = page.dateRange();
    range->selectPreset(from.isValid() ? 12 : 0);
    if (from.isValid()) {
        range->startEdit()->setDate(from);
        range->finishEdit()->setDate(to);
    }
}

void TestHomeReports::practiceEqualsThePracticeReports_data()
{
    QTest::addColumn<int>("student");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    for (int i = 0; i < 3; ++i) {
        const QByteArray login(kStudents[i].login);
        QTest::newRow(login + ", all dates") << i << QDate() << QDate();
        // The range leaves out cara's practice of 2 March and emil's of 1 March. dev's of 4 March
        // and cara's of 9 March fall on its first and last day, so both ends are tried. Each
        // student keeps at least one row.
        QTest::newRow(login + ", 4 to 9 March") << i << QDate(2026, 3, 4) << QDate(2026, 3, 9);
    }
}

void TestHomeReports::practiceEqualsThePracticeReports()
{
    QFETCH(int, student);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    const TStudent &s = kStudents[student];
    // the report's topics and levels: name, minutes, questions right and answered, detailed right and total
    const QStringList columns{"TIME_SPENT_MINUTES", "PRAC_CORRECT", "PRAC_ATTEMPTED", "COMPLEX_CORRECT",
                              "COMPLEX_TOTAL"};
    // Type 9 gives a row for each topic and type 10 one for each level, over the same student and
    // dates.
    const QList<QStringList> topics = teacherRows(9, s.num, from, to, QStringList{"TOPIC_NAME"} + columns);
    const QList<QStringList> levels = teacherRows(10, s.num, from, to, QStringList{"LEVEL_NAME"} + columns);
    QVERIFY(!topics.isEmpty());
    QVERIFY2(topics.first().size() > 1, qPrintable(topics.first().join(QLatin1Char(' '))));
    QVERIFY2(levels.first().size() > 1, qPrintable(levels.first().join(QLatin1Char(' '))));

    std::unique_ptr<TAppSession> session = studentSession(s);
    // Declared after the session, so the page is destroyed first, while the session it was given
    // still exists.
    TMainPageStudentHome page(60, session.get());
    page.resize(1200, 800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    setHomeDates(page, from, to);
    // topic rows: name, minutes, questions, detailed score, as the grid shows them
    auto rowOf = [](QTableWidget *t, int row, int nameColumn, int first) {
        // The questions stand one column after the minutes and the detailed score three after; the
        // column between them is not compared. Over all dates cara's topic 201 has 7 + 6 + 1 right
        // of 10 + 6 + 4 answered, so "14 / 20" becomes the two values 14 and 20.
        const QPair<int, int> q = fraction(cellText(t, row, first + 1));
        const QPair<int, int> d = fraction(cellText(t, row, first + 3));
        return QStringList{cellText(t, row, nameColumn), QString::number(minutes(cellText(t, row, first))),
                           QString::number(q.first), QString::number(q.second), QString::number(d.first),
                           QString::number(d.second)};
    };
    QTableWidget *topicGrid = page.practiceTopics()->body();
    QList<QStringList> homeTopics, homeLevels;
    for (int row = 0; row < topicGrid->rowCount(); ++row) {
        homeTopics << rowOf(topicGrid, row, 0, 1);
        // the level breakdown of each topic in turn
        topicGrid->setCurrentCell(row, 0);
        // The level grid shows the levels of the current topic only, so it is read after each
        // selection and the levels of all topics are gathered in one list. Its name and figures
        // start one column further right than in the topic grid.
        QTableWidget *levelGrid = page.practiceLevels()->body();
        for (int l = 0; l < levelGrid->rowCount(); ++l)
            homeLevels << rowOf(levelGrid, l, 1, 2);
    }
    // The order of the rows may differ between the page and the report, so it is left out of the
    // comparison. Duplicates survive the sorting, so a row shown twice still fails.
    auto sorted = [](const QList<QStringList> &rows) {
        QStringList lines;
        for (const QStringList &r : rows)
            lines << r.join(QLatin1Char('|'));
        lines.sort();
        return lines;
    };
    QCOMPARE(sorted(homeTopics), sorted(topics));
    QCOMPARE(sorted(homeLevels), sorted(levels));
}

void TestHomeReports::courseAndTestResultsEqualTheReports_data()
{
    QTest::addColumn<int>("student");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    // The columns are a position in kStudents, 0 for a course or 1 for a test, and the number of
    // that course or test. Only pairs with seeded results are listed; dev's test has a test of its
    // own at the end.
    QTest::newRow("cara, course") << 0 << 0 << kCourse;
    QTest::newRow("dev, course") << 1 << 0 << kCourse;
    QTest::newRow("cara, second course") << 0 << 0 << kSecondCourse;
    QTest::newRow("emil, second course") << 2 << 0 << kSecondCourse;
    QTest::newRow("cara, test") << 0 << 1 << kTest;
    QTest::newRow("emil, test") << 2 << 1 << kTest;
}

void TestHomeReports::courseAndTestResultsEqualTheReports()
{
    QFETCH(int, student);
    QFETCH(int, type);
    QFETCH(int, number);
    const TStudent &s = kStudents[student];
    // Tests use report 11 and courses report 17. The two name the count of answered questions
    // differently, ATTEMPTED and ANSWERED, so the column list depends on the type as well.
    const bool test = type == 1;
    // the latest attempt's drill entries: questions right and answered, detailed right and total
    const QList<QStringList> report =
        teacherRows(test ? 11 : 17, s.num, QDate(), QDate(),
                    test ? QStringList{"ENTRY_NUM", "CORRECT", "ATTEMPTED", "COMPLEX_CORRECT", "COMPLEX_TOTAL"}
                         : QStringList{"ENTRY_NUM", "CORRECT", "ANSWERED", "COMPLEX_CORRECT", "COMPLEX_TOTAL"},
                    number);
    QVERIFY(!report.isEmpty());
    QVERIFY2(report.first().size() > 1, qPrintable(report.first().join(QLatin1Char(' '))));

    std::unique_ptr<TAppSession> session = studentSession(s);
    TMainPageStudentHome page(60, session.get());
    page.resize(1200, 800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The task tree keeps test numbers and course numbers in separate columns, 31 and 26, so the
    // search has to use the one that fits the type.
    QTreeWidgetItem *item = page.tasks()->findItem(number, test ? 31 : 26);
    QVERIFY(item);
    page.tasks()->setCurrentItem(item);
    QTableWidget *grid = page.courseGrid()->body();
    QVERIFY(page.courseGrid()->isVisible());
    // courses: entry, description, questions, then the blocks; tests: entry, questions, minutes, then the blocks
    const int questions = 3, detailed = test ? 6 : 5;
    QList<QStringList> home;
    for (int row = 0; row < grid->rowCount(); ++row) {
        const QPair<int, int> q = fraction(cellText(grid, row, questions));
        const QPair<int, int> d = fraction(cellText(grid, row, detailed));
        if (q.first < 0)
            continue; // a display or lesson entry has no score
        // The entry number is the position in the grid. Rows without a score are skipped but still
        // counted: the first course starts with a display, so its first compared row is entry 2,
        // as in the report.
        home << QStringList{QString::number(row + 1), QString::number(q.first), QString::number(q.second),
                            QString::number(d.first), QString::number(d.second)};
    }
    auto lines = [](const QList<QStringList> &rows) {
        QStringList out;
        for (const QStringList &r : rows)
            out << r.join(QLatin1Char('|'));
        return out;
    };
    // Unlike the practice rows these are not sorted, so the order of the entries has to agree too.
    QCOMPARE(lines(home), lines(report));
}

void TestHomeReports::practiceTotalIsTheTimeRoundedOnce_data()
{
    practiceEqualsThePracticeReports_data();
}

// The Total of the practised topics is the time of the report's rows summed,
// then rounded up to the minute once.
void TestHomeReports::practiceTotalIsTheTimeRoundedOnce()
{
    QFETCH(int, student);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    const TStudent &s = kStudents[student];
    const QList<QStringList> topics = teacherRows(9, s.num, from, to, {"TIME_SPENT_SECS"});
    QVERIFY(!topics.isEmpty());
    int seconds = 0;
    for (const QStringList &row : topics) {
        // Only one column was asked for, so a refusal cannot be told by the size of its row. It is
        // a text that does not convert to a number, and that is what the check catches.
        bool number = false;
        seconds += row.value(0).toInt(&number);
        QVERIFY2(number, qPrintable(row.join(QLatin1Char(' '))));
    }
    std::unique_ptr<TAppSession> session = studentSession(s);
    TMainPageStudentHome page(60, session.get());
    page.resize(1200, 800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    setHomeDates(page, from, to);
    QCOMPARE(page.practiceTopics()->body()->rowCount(), topics.size());
    // Adding 59 rounds up: 60 seconds give 1 minute and 61 give 2. Two topics of 61 seconds make
    // 122 seconds and so 3 minutes, where rounding each topic first would give 4. formatSeconds()
    // is handed minutes here, not seconds.
    QCOMPARE(page.practiceTopics()->totalText(1), formatSeconds((seconds + 59) / 60));
}

// dev's entry time ran out: the report counts the attempt complete, and so
// does the home page's progress.
void TestHomeReports::testWhoseEntryTimeRanOutIsComplete()
{
    const TStudent &s = kStudents[1];
    const QList<QStringList> report =
        teacherRows(11, s.num, QDate(), QDate(), {"ENTRY_NUM", "ATTEMPT_COMPLETED", "ENTRY_COMPLETED"}, kTest);
    // Entry 1 counts as completed although only 1 of its 4 questions was answered, and the attempt
    // counts as completed in both rows.
    QCOMPARE(report, (QList<QStringList>{{"1", "1", "1"}, {"2", "1", "1"}}));
    std::unique_ptr<TAppSession> session = studentSession(s);
    TMainPageStudentHome page(60, session.get());
    page.resize(1200, 800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTreeWidgetItem *item = page.tasks()->findItem(kTest, 31);
    QVERIFY(item);
    page.tasks()->setCurrentItem(item);
    auto *bar = page.courseInfo()->findChild<QProgressBar *>(QStringLiteral("progressBar"));
    QVERIFY(bar && bar->isVisibleTo(&page));
    // The test has 4 + 3 = 7 questions. Entry 1 counts whole because its time ran out, and entry 2
    // was answered in full, so the bar is full; the answers alone would give 1 + 3 = 4.
    QCOMPARE(bar->maximum(), 7);
    QCOMPARE(bar->value(), 7);
    QCOMPARE(page.courseInfo()->findChild<QLabel *>(QStringLiteral("latestAttempt"))->text(), QStringLiteral("100%"));
    // An attempt that counts as complete leaves nothing to resume.
    QVERIFY(!page.courseInfo()->resumeButton()->isEnabled());
}

QTEST_MAIN(TestHomeReports)
#include "tst_homereports.moc"
