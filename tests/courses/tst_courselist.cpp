/*
 * Runs Qt Test cases for course records against a Firebird database that is built once from the
 * project's scripts. Most cases insert rows with plain SQL, load them through TCourseList::reload,
 * then compare the list, one course or the stored rows with the expected values; a few work on a
 * TCourse in memory only. The member db is the connection that the helpers and tests share: init
 * points it at the embedded database and clears the course tables before each run, and tests with
 * connection rows switch it before they insert anything. Saving takes a TDbTransaction, a
 * TSqlQuery on the same connection and an explicit commit.
 */
#include <QtTest>
#include <QSqlError>
#include <QSqlQuery>

#include "courses/courselist.h"
#include "courses/syllabus.h"
#include "database/dbtransaction.h"
#include "database/savesnapshot.h"
#include "database/sqlquery.h"
#include "settings/programsettings.h"
#include "tests/support/connectionfixture.h"
#include "tests/support/firebirdfixture.h"

namespace {
// Knows one course name only.
class TOneCourseTranslator : public QTranslator
{
public:
    // A QTranslator that has loaded no file reports itself as empty, and code that skips empty
    // translators would then pass over this one.
    bool isEmpty() const override { return false; }
    // A null string is Qt's sign for "no translation found", so every other name, and any text
    // with another context, counts as untranslated.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return qstrcmp(context, "g_course.course_name") == 0 && qstrcmp(source, "Known") == 0
                   ? QStringLiteral("Bekannt")
                   : QString();
    }
};
} // namespace

// Course records on the program's own database: list conditions, filters,
// sort order, texts and saving.
class TestCourseList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void timeLimitText_data();
    void timeLimitText();
    void reservedNumbersStayOutOfProgramAndStudentLists();
    void builtInTestOfAnotherCountryNeedsAllCountries();
    void studentTestListRuns();
    void countryCodeIsNotSql();
    // The shared rows name the connections, so the test body runs once for each of them; the body
    // picks the connection of its row with useFetched.
    void translatableSchoolCourseSavesStoredTexts_data() { TConnectionFixture::addRows(); }
    void translatableSchoolCourseSavesStoredTexts();
    void ownCoursesSortFirst();
    void canStartAttempt_data();
    void canStartAttempt();
    void totalEntryTimeRaisesLimit();
    void failedSaveKeepsChangeFlags_data() { TConnectionFixture::addRows(); }
    void failedSaveKeepsChangeFlags();
    void classesAndTimeslotsAreSaved_data() { TConnectionFixture::addRows(); }
    void classesAndTimeslotsAreSaved();
    void loadCourseOfMissingNumber();
    void validationTexts();
    void nameWithoutGroup_data();
    void nameWithoutGroup();
    void copyTakesEverything_data() { TConnectionFixture::addRows(); }
    void copyTakesEverything();
    void userNameListsAndResults();
    void libraryUseAndPlatformEntries();
    void listHelpers();
    void untranslatedNameIsMarked();
    void optionsAndDefaultClass();

private:
    // Runs on whatever connection db holds at that moment. QVERIFY2 leaves only this helper when
    // the statement fails: the test is marked as failed, but its next lines still run.
    void exec(const QString &sql)
    {
        QSqlQuery q(db);
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text() + " " + sql));
    }
    // The name goes into the SQL text as it is, twice, so it must hold no apostrophe and no place
    // marker such as %1. The description becomes "About" plus the name, and columns not listed are
    // left to the database.
    void addCourse(int num, int type, int app, const QString &name, int hidden = 0)
    {
        exec(QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME, COURSE_DESC, HIDDEN) "
                            "values (%1, %2, %3, '%4', 'About %4', %5)")
                 .arg(num)
                 .arg(type)
                 .arg(app)
                 .arg(name)
                 .arg(hidden));
    }
    // Keeps the order of the list, so a comparison with the result checks the sort order as well
    // as the content.
    QList<int> numbers(const TCourseList &list)
    {
        QList<int> out;
        for (const TCourse *c : list)
            out << c->COURSE_NUM;
        return out;
    }

    // Declared before connections, which is started from it: members are destroyed in reverse
    // order, so the connections go before the database fixture does.
    TFirebirdFixture fx;
    TConnectionFixture connections;
    // the connection of the test: the embedded one unless a row names the cloud
    QSqlDatabase db;
};

// Qt Test calls this once before the first test and runs no test at all if it fails, so the others
// can rely on a working database.
void TestCourseList::initTestCase()
{
    QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
    QVERIFY2(connections.start(fx), qPrintable(connections.lastError()));
    db = fx.database();
}

// Called before every test function and again before every data row. It undoes what an earlier run
// may have left: the connection, the course rows, the student 1000001 that several tests insert,
// and the program number that listHelpers changes. Rows that refer to a course or user go before
// the course or user itself.
void TestCourseList::init()
{
    db = connections.use(TConnectionFixture::Embedded);
    exec(QStringLiteral("delete from G_COURSE_USER"));
    exec(QStringLiteral("delete from G_COURSE"));
    exec(QStringLiteral("delete from G_USER_CLASS"));
    exec(QStringLiteral("delete from G_USER where USER_NUM = 1000001"));
    programSettings()->appNum = 1;
}

// Limits are in seconds and the text shows whole minutes, rounded down: 90 gives "1 minute" and 30
// gives "0 minutes". Type 1 is worded as a test, types 0 and 2 as a course.
void TestCourseList::timeLimitText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << 0 << 0 << 0 << "Unlimited";
    QTest::newRow("equal") << 0 << 600 << 600 << "Whole course 10 minutes";
    QTest::newRow("whole above entries") << 0 << 600 << 300 << "Whole course 10 minutes, entries 5 minutes";
    // A whole limit below the sum of the entries is not shown: with 300 against 600 only the
    // entries' 10 minutes appear.
    QTest::newRow("entries above whole") << 0 << 300 << 600 << "Entries 10 minutes";
    QTest::newRow("test one minute") << 1 << 60 << 0 << "Whole test 1 minute";
    QTest::newRow("entries one minute") << 1 << 0 << 90 << "Entries 1 minute";
    QTest::newRow("entries under a minute") << 1 << 0 << 30 << "Entries 0 minutes";
    QTest::newRow("lesson course wording") << 2 << 120 << 0 << "Whole course 2 minutes";
}

void TestCourseList::timeLimitText()
{
    QFETCH(int, type);
    QFETCH(int, limit);
    QFETCH(int, entries);
    TCourse c;
    c.COURSE_TYPE = type;
    c.TIME_LIMIT = limit;
    c.totalEntryTime = entries;
    QFETCH(QString, text);
    QCOMPARE(c.timeLimitText(), text);
}

// Numbers such as 950000 are reserved, while the school's own courses start at 1000000. A list for
// one program leaves the reserved ones out, and so does a student's list.
void TestCourseList::reservedNumbersStayOutOfProgramAndStudentLists()
{
    addCourse(1000100, 0, 1, "Own course");
    addCourse(950000, 0, 1, "Reserved course");
    addCourse(950001, 1, 2, "Reserved test");
    addCourse(1000101, 0, 2, "Sibling course");
    addCourse(1000102, 0, 1, "Hidden course", 1);
    exec("insert into G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) values (1000100, 1)");
    // The reserved course gets the same class link as the own course, so its absence from the
    // student's list can only come from its number.
    exec("insert into G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) values (950000, 1)");
    exec("insert into G_USER (USER_NUM, LOGIN_NAME) values (1000001, 'student')");
    exec("insert into G_USER_CLASS (USER_NUM, CLASS_NUM) values (1000001, 1)");

    TTaskResult r;
    TCourseList list;
    QVERIFY2(list.reload(r, db, 1, "GB"), qPrintable(r.text()));
    // The hidden course is still loaded; hiding is left to the filter. "Hidden course" sorts
    // before "Own course" by name.
    QCOMPARE(numbers(list), QList<int>({1000102, 1000100}));
    QVERIFY2(list.reload(r, db, 2, "GB"), qPrintable(r.text()));
    QCOMPARE(numbers(list), QList<int>({1000101}));
    // The value 3 covers programs 1 and 2 together and also brings in the reserved numbers: three
    // own courses and two reserved make five.
    QVERIFY2(list.reload(r, db, 3, "GB"), qPrintable(r.text()));
    QCOMPARE(list.size(), 5);
    QVERIFY(list.findNum(950000) && list.findNum(950001));

    // The last two arguments are the student and the course type, 0 for courses and 1 for tests.
    // Only courses linked to one of the student's classes remain.
    QVERIFY2(list.reload(r, db, 1, "GB", 0, 1000001, 0), qPrintable(r.text()));
    QCOMPARE(numbers(list), QList<int>({1000100}));
}

void TestCourseList::builtInTestOfAnotherCountryNeedsAllCountries()
{
    addCourse(800001, 1, 1, "Built-in test");
    addCourse(800002, 0, 1, "Built-in course");
    exec("insert into G_COURSE_COUNTRY (COURSE_NUM, COUNTRY) values (800001, 'DE')");
    exec("insert into G_COURSE_COUNTRY (COURSE_NUM, COUNTRY) values (800002, 'DE')");
    TTaskResult r;
    TCourseList list;
    // Loading for GB still brings in both DE records. For this list the country is judged later,
    // in passesFilter, and not by the query.
    QVERIFY2(list.reload(r, db, 1, "GB"), qPrintable(r.text()));
    TCourse *test = list.findNum(800001), *course = list.findNum(800002);
    QVERIFY(test && course);
    QCOMPARE(test->countries, QStringList({"DE"}));
    // One filter is changed step by step, so each check builds on the settings before it. A new
    // filter accepts all countries. Once that is off, the DE test fails for GB while the DE course
    // still passes, because the country counts for tests only. The code "de" matches "DE", so case
    // does not matter.
    TCourseFilter f(QStringLiteral("GB"));
    QVERIFY(test->passesFilter(f));
    f.allCountries = false;
    QVERIFY(!test->passesFilter(f));
    QVERIFY(course->passesFilter(f));
    f.country = QStringLiteral("de");
    QVERIFY(test->passesFilter(f));
    f.showTests = false;
    QVERIFY(!test->passesFilter(f));
    f.selection = 2;
    QVERIFY(!course->passesFilter(f));
}

// The student is in class 1 only, so the test linked to class 2 must drop out. The timeslot checks
// show that reload fills the slots of each course along with the course itself.
void TestCourseList::studentTestListRuns()
{
    addCourse(1000200, 1, 1, "Class test");
    addCourse(1000201, 1, 1, "Other class test");
    exec("insert into G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) values (1000200, 1)");
    exec("insert into G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) values (1000201, 2)");
    exec("insert into G_COURSE_TIMESLOT (COURSE_NUM, TIMESLOT_SEQ, TIMESLOT_TYPE, DAY_OF_WEEK) values (1000200, 1, 2, 3)");
    exec("insert into G_USER (USER_NUM, LOGIN_NAME) values (1000001, 'student')");
    exec("insert into G_USER_CLASS (USER_NUM, CLASS_NUM) values (1000001, 1)");
    TTaskResult r;
    TCourseList list;
    QVERIFY2(list.reload(r, db, 1, "GB", 0, 1000001, 1), qPrintable(r.text()));
    QCOMPARE(numbers(list), QList<int>({1000200}));
    QCOMPARE(list.at(0)->timeslots.size(), 1);
    QCOMPARE(list.at(0)->timeslots.at(0).DAY_OF_WEEK, 3);
    // The condition is built for the table alias c and must not name a test_num column; contains
    // is case-sensitive and looks for the lower-case spelling.
    QVERIFY(!testFilterSql("c", "GB", 1, 1000001).contains("test_num"));
}

void TestCourseList::countryCodeIsNotSql()
{
    addCourse(800001, 0, 1, "Built-in course");
    exec("insert into G_COURSE_COUNTRY (COURSE_NUM, COUNTRY) values (800001, 'DE')");
    exec("insert into G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) values (800001, 1)");
    exec("insert into G_USER (USER_NUM, LOGIN_NAME) values (1000001, 'student')");
    exec("insert into G_USER_CLASS (USER_NUM, CLASS_NUM) values (1000001, 1)");
    TTaskResult r;
    TCourseList list;
    // Pasted into the statement as text, the quotes in this country code would end the literal and
    // '1'='1' would let the course through. An empty list shows that the whole string was compared
    // as one value.
    QVERIFY2(list.reload(r, db, 1, QStringLiteral("x' or '1'='1"), 0, 1000001, 0), qPrintable(r.text()));
    QVERIFY(list.isEmpty());
    // The same call with the real country finds the course, so the empty list above was due to the
    // country and not to a missing class link.
    QVERIFY2(list.reload(r, db, 1, QStringLiteral("DE"), 0, 1000001, 0), qPrintable(r.text()));
    QCOMPARE(list.size(), 1);
}

// A translatable course shows translated texts in COURSE_NAME and GROUP_NAME. Saving must write
// back the stored texts, or a translation would replace the original in the database; other
// fields, here RETAKE, are saved as changed.
void TestCourseList::translatableSchoolCourseSavesStoredTexts()
{
    db = connections.useFetched();
    addCourse(1000300, 0, 1, "Stored name");
    exec("update G_COURSE set TRANSLATE = 1, GROUP_NAME = 'Stored group' where COURSE_NUM = 1000300");
    TTaskResult r;
    TCourseList list;
    QVERIFY2(list.reload(r, db, 1, "GB"), qPrintable(r.text()));
    TCourse *c = list.findNum(1000300);
    QVERIFY(c && c->isTranslatable());
    c->COURSE_NAME = QStringLiteral("Shown name");
    c->GROUP_NAME = QStringLiteral("Shown group");
    c->RETAKE = 3;
    c->modified = true;
    {
        // The query is declared after the transaction and so is destroyed before it. The && keeps
        // commit from being called when save has failed. The block ends the transaction before the
        // rows are read back.
        TDbTransaction t(db);
        TSqlQuery q(db);
        QVERIFY2(list.save(r, q) && t.commit(r), qPrintable(r.text()));
    }
    // queryRows gives one string per row, with the columns joined by a vertical bar.
    QCOMPARE(queryRows(db, "select COURSE_NAME, GROUP_NAME, RETAKE from G_COURSE where COURSE_NUM = 1000300"),
             QStringList({"Stored name|Stored group|3"}));
    // the course got a drill-options set of its own on the way
    QVERIFY(c->DRILL_OPTIONS_NUM > 0);
    QCOMPARE(queryRows(db, QStringLiteral("select count(*) from G_DRILL_OPTIONS where DRILL_OPTIONS_NUM = %1")
                               .arg(c->DRILL_OPTIONS_NUM)),
             QStringList({"1"}));
}

void TestCourseList::ownCoursesSortFirst()
{
    addCourse(800010, 0, 1, "A built-in");
    addCourse(1000400, 0, 1, "Z own");
    addCourse(1000401, 0, 1, "B own");
    exec("update G_COURSE set GROUP_NAME = 'Zeta' where COURSE_NUM = 1000401");
    exec("update G_COURSE set GROUP_NAME = 'Alpha' where COURSE_NUM = 800010");
    TTaskResult r;
    TCourseList list;
    QVERIFY2(list.reload(r, db, 1, "GB"), qPrintable(r.text()));
    // Own numbers come before built-in ones, whatever their group or name: "Alpha" would otherwise
    // lead. Among own courses the group decides before the name, and no group comes first, so "Z
    // own" without a group stands before "B own" in "Zeta".
    QCOMPARE(numbers(list), QList<int>({1000400, 1000401, 800010}));
}

// Each number in attempts is the completed flag of one attempt. A retake of 0 allows no attempt;
// it does not mean unlimited.
void TestCourseList::canStartAttempt_data()
{
    QTest::addColumn<int>("retake");
    QTest::addColumn<QList<int>>("attempts");
    QTest::addColumn<bool>("can");
    QTest::newRow("no attempts allowed") << 0 << QList<int>() << false;
    QTest::newRow("two, one completed") << 2 << QList<int>{1} << true;
    // An open attempt may be continued even when the allowance is used up: one allowed and one
    // open gives true, one allowed and one completed gives false.
    QTest::newRow("one, open") << 1 << QList<int>{0} << true;
    QTest::newRow("one, completed") << 1 << QList<int>{1} << false;
    QTest::newRow("fresh") << 1 << QList<int>() << true;
}

void TestCourseList::canStartAttempt()
{
    QFETCH(int, retake);
    QFETCH(QList<int>, attempts);
    TCourse c;
    c.RETAKE = retake;
    for (int completed : attempts) {
        TCourseAttemptResult a;
        a.completed = completed;
        c.attempts.append(a);
    }
    QTEST(c.canStartAttempt(), "can");
}

// The return value tells whether the limit had to be raised. A limit of 600 grows to 900 and marks
// the course as modified. A limit of 0 means there is none, so it stays 0: only the total is kept,
// and the course is not marked.
void TestCourseList::totalEntryTimeRaisesLimit()
{
    TCourse c;
    c.TIME_LIMIT = 600;
    QVERIFY(c.setTotalEntryTime(900));
    QCOMPARE(c.TIME_LIMIT, 900);
    QVERIFY(c.modified);
    TCourse d;
    QVERIFY(!d.setTotalEntryTime(900));
    QCOMPARE(d.TIME_LIMIT, 0);
    QCOMPARE(d.totalEntryTime, 900);
    QVERIFY(!d.modified);
}

void TestCourseList::failedSaveKeepsChangeFlags()
{
    // On the cloud the duplicate key is refused at the commit: the snapshot
    // the pages take puts back what the save cleared.
    db = connections.useFetched();
    addCourse(1000500, 0, 1, "Timed course");
    TTaskResult r;
    TCourseList list;
    QVERIFY2(list.reload(r, db, 1, "GB"), qPrintable(r.text()));
    TCourse *c = list.findNum(1000500);
    c->classes = {1};
    c->classesChanged = true;
    TCourseTimeslot a, b;
    a.setDefaults();
    b.setDefaults(); // same sequence: the second row breaks the key
    c->timeslots << a << b;
    c->timeslotsChanged = true;
    {
        // The snapshot has to be taken before save, since save clears the change flags it is meant
        // to preserve.
        TSaveSnapshot kept;
        kept.keep(list);
        TDbTransaction t(db);
        TSqlQuery q(db);
        // The duplicate key shows up in one of two places. If save itself reports it, nothing is
        // restored and the flags must still be set; if save succeeds, the commit must fail and the
        // snapshot brings them back.
        if (list.save(r, q)) {
            QVERIFY(!t.commit(r));
            kept.restore();
        }
        QVERIFY(!r.isOk());
    }
    QVERIFY(c->classesChanged);
    QVERIFY(c->timeslotsChanged);
    // The class row was written in the same transaction as the bad slots, so it must not remain
    // either.
    QCOMPARE(queryRows(db, "select count(*) from G_COURSE_CLASS where COURSE_NUM = 1000500"), QStringList({"0"}));
    c->timeslots[1].TIMESLOT_SEQ = 2;
    // The result still holds the error of the first attempt, which would otherwise count against
    // the second.
    r.clear();
    {
        TDbTransaction t(db);
        TSqlQuery q(db);
        QVERIFY2(list.save(r, q) && t.commit(r), qPrintable(r.text()));
    }
    QVERIFY(!c->classesChanged && !c->timeslotsChanged);
    QCOMPARE(queryRows(db, "select CLASS_NUM from G_COURSE_CLASS where COURSE_NUM = 1000500"), QStringList({"1"}));
    // Default slots have sequence 1 and start at 9 o'clock; the second slot was moved to sequence
    // 2, which gives "1|9" and "2|9".
    QCOMPARE(queryRows(db, "select TIMESLOT_SEQ, extract(hour from START_TIME_FROM) from G_COURSE_TIMESLOT where "
                           "COURSE_NUM = 1000500 order by 1"),
             QStringList({"1|9", "2|9"}));
}

void TestCourseList::classesAndTimeslotsAreSaved()
{
    db = connections.useFetched();
    addCourse(1000510, 1, 1, "Timed test");
    TTaskResult r;
    TCourseList list;
    QVERIFY2(list.reload(r, db, 1, "GB"), qPrintable(r.text()));
    TCourse *c = list.findNum(1000510);
    QVERIFY(c);
    c->classes = {1};
    c->classesChanged = true;
    TCourseTimeslot a, b;
    a.setDefaults();
    b.setDefaults();
    b.TIMESLOT_SEQ = 2;
    c->timeslots << a << b;
    c->timeslotsChanged = true;
    {
        TDbTransaction t(db);
        TSqlQuery q(db);
        QVERIFY2(list.save(r, q) && t.commit(r), qPrintable(r.text()));
    }
    // Read through the fixture's own connection and not the one that saved, so the rows must
    // really have reached the database.
    QCOMPARE(queryRows(fx.database(), "select CLASS_NUM from G_COURSE_CLASS where COURSE_NUM = 1000510"),
             QStringList({"1"}));
    QCOMPARE(queryRows(fx.database(), "select TIMESLOT_SEQ from G_COURSE_TIMESLOT where COURSE_NUM = 1000510 order by 1"),
             QStringList({"1", "2"}));
    // one slot less: its row goes
    c->timeslots.removeLast();
    // The save before has cleared the flag, so a further change to the slots has to raise it
    // again.
    c->timeslotsChanged = true;
    {
        TDbTransaction t(db);
        TSqlQuery q(db);
        QVERIFY2(list.save(r, q) && t.commit(r), qPrintable(r.text()));
    }
    QCOMPARE(queryRows(fx.database(), "select TIMESLOT_SEQ from G_COURSE_TIMESLOT where COURSE_NUM = 1000510"),
             QStringList({"1"}));
}

void TestCourseList::loadCourseOfMissingNumber()
{
    addCourse(1000600, 1, 1, "Only test");
    TTaskResult r;
    // The caller owns the returned course, hence the scoped pointer.
    QScopedPointer<TCourse> c(TCourseList::loadCourse(r, db, 1000600, "GB"));
    QVERIFY(c);
    QCOMPARE(c->COURSE_NAME, QStringLiteral("Only test"));
    // An unknown number gives a null pointer and a general error that names the number, so callers
    // must check the pointer before using it.
    QScopedPointer<TCourse> none(TCourseList::loadCourse(r, db, 1000699, "GB"));
    QVERIFY(!none);
    QCOMPARE(r.message(), QStringLiteral("Course 1000699 is not on file."));
    QCOMPARE(r.errorType(), TTaskResult::etGeneralError);
}

// Only the first problem found is reported, so each step repairs one field to reach the next
// message. A name of blanks counts as missing. The excess is counted in characters: 2003 against a
// limit of 2000 gives "3 characters too many". An empty string means the course is valid.
void TestCourseList::validationTexts()
{
    TCourse c;
    c.COURSE_TYPE = 1;
    c.COURSE_NAME = QStringLiteral("   ");
    QCOMPARE(c.validationError(db), QStringLiteral("Each test must have a name!"));
    c.COURSE_NAME = QStringLiteral("Test");
    QCOMPARE(c.validationError(db), QStringLiteral("Each test must have a description!"));
    c.COURSE_DESC = QString(TCourse::courseDescMaxChars(db) + 3, QLatin1Char('x'));
    QCOMPARE(c.validationError(db), QStringLiteral("Your test description is too long - you have 3 characters too many."));
    c.COURSE_DESC = QStringLiteral("About");
    c.RETAKE = -1;
    QCOMPARE(c.validationError(db), QStringLiteral("The number of attempts must be 0 or greater"));
    c.RETAKE = 0;
    c.COPYRIGHT_MESSAGE = QString(TCourse::copyrightMaxChars(db) + 1, QLatin1Char('c'));
    QCOMPARE(c.validationError(db),
             QStringLiteral("Your test copyright message is too long - you have 1 characters too many."));
    c.COPYRIGHT_MESSAGE.clear();
    QCOMPARE(c.validationError(db), QString());
    QCOMPARE(TCourse::courseDescMaxChars(db), 2000);
}

// The group is cut from the front of the name together with the separator, so "Intervals - Year 1"
// becomes "Year 1". The comparison is case-sensitive, and the full name stays when nothing would
// be left after the cut.
void TestCourseList::nameWithoutGroup_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("dash") << "Intervals" << "Intervals - Year 1" << "Year 1";
    QTest::newRow("only separators") << "Intervals" << "Intervals - " << "Intervals - ";
    QTest::newRow("other case") << "intervals" << "Intervals - Year 1" << "Intervals - Year 1";
    QTest::newRow("no group") << "" << "Year 1" << "Year 1";
    QTest::newRow("name is the group") << "Grade 1" << "Grade 1" << "Grade 1";
}

void TestCourseList::nameWithoutGroup()
{
    QFETCH(QString, group);
    QFETCH(QString, name);
    TCourse c;
    c.GROUP_NAME = group;
    c.COURSE_NAME = name;
    QTEST(c.nameWithoutGroup(), "shown");
}

void TestCourseList::copyTakesEverything()
{
    db = connections.useFetched();
    addCourse(800020, 0, 1, "Supplied");
    // Gives the source values that a copy must not take over: it cannot be deleted and it uses
    // drill-options set 1.
    exec("update G_COURSE set CAN_DELETE = 0, DRILL_OPTIONS_NUM = 1 where COURSE_NUM = 800020");
    exec("insert into G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) values (800020, 1)");
    exec("insert into G_COURSE_TIMESLOT (COURSE_NUM, TIMESLOT_SEQ, TIMESLOT_TYPE, DAY_OF_WEEK) values (800020, 1, 2, 5)");
    exec("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) values (800020, 1, 4, 'Library')");
    exec("insert into G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, QUESTIONS) values (800020, 1, 7)");
    exec("insert into G_COURSE_ENTRY_QUESTION (COURSE_NUM, ENTRY_NUM, QUESTION_SEQ_NUM, QUESTION_NUM) values "
         "(800020, 1, 1, 44)");
    TTaskResult r;
    TDbTransaction t(db);
    // The copy is written inside the caller's transaction and lasts only once that is committed.
    // Its number must lie in the range of own courses, from 1000000 up.
    const int num = copyCourse(r, 800020, db);
    QVERIFY2(num >= 1000000 && t.commit(r), qPrintable(r.text()));
    const QString n = QString::number(num);
    // The number of the new drill-options set is not known beforehand, so the query reduces it to
    // 1 for "a set of its own".
    QCOMPARE(queryRows(db, "select COURSE_NAME, CAN_DELETE, case when DRILL_OPTIONS_NUM > 1 then 1 else 0 end from G_COURSE "
                           "where COURSE_NUM = " + n),
             QStringList({"Supplied|1|1"}));
    QCOMPARE(queryRows(db, "select count(*) from G_COURSE_CLASS where COURSE_NUM = " + n), QStringList({"1"}));
    QCOMPARE(queryRows(db, "select DAY_OF_WEEK from G_COURSE_TIMESLOT where COURSE_NUM = " + n), QStringList({"5"}));
    // The inner joins return a row only if the entry, its drill and its question were all copied;
    // one missing part would leave the result empty.
    QCOMPARE(queryRows(db, "select e.ENTRY_TITLE, d.QUESTIONS, q.QUESTION_NUM from G_COURSE_ENTRY e join "
                           "G_COURSE_ENTRY_DRILL d on d.COURSE_NUM = e.COURSE_NUM and d.ENTRY_NUM = e.ENTRY_NUM join "
                           "G_COURSE_ENTRY_QUESTION q on q.COURSE_NUM = e.COURSE_NUM where e.COURSE_NUM = " + n),
             QStringList({"Library|7|44"}));
}

void TestCourseList::userNameListsAndResults()
{
    addCourse(1000700, 0, 1, "Course B");
    addCourse(1000701, 1, 1, "Test A");
    exec("insert into G_USER (USER_NUM, LOGIN_NAME) values (1000001, 'student')");
    exec("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM) values (1, 1000001, 1000700)");
    // A result row names either a course or a test: COURSE_NUM for a course, TEST_NUM for a test.
    // That is what keeps the two name lists apart.
    exec("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, TEST_NUM) values (2, 1000001, 1000701)");
    TTaskResult r;
    QList<QPair<int, QString>> names;
    QVERIFY2(userCourseNameList(r, db, names, 1000001), qPrintable(r.text()));
    QCOMPARE(names, (QList<QPair<int, QString>>{{1000700, "Course B"}}));
    // The list passed in is refilled, not extended: "Course B" from the call before is gone.
    QVERIFY2(userTestNameList(r, db, names, 1000001), qPrintable(r.text()));
    QCOMPARE(names, (QList<QPair<int, QString>>{{1000701, "Test A"}}));

    TCourseList list;
    QVERIFY2(list.reload(r, db, 1, "GB"), qPrintable(r.text()));
    bool exist = false;
    TCourse *test = list.findNum(1000701);
    // The return value says whether the check worked, and the answer itself goes into exist. The
    // last argument asks for a fresh query in place of the remembered answer.
    QVERIFY(test->hasResults(r, db, exist, false) && exist);
    QVERIFY2(clearCourseResults(r, 1000701, db), qPrintable(r.text()));
    QVERIFY(test->hasResults(r, db, exist, false) && exist); // cached
    QVERIFY(test->hasResults(r, db, exist, true) && !exist);
    // Clearing removed only the row of the test; the student's result for course 1000700 stays.
    QCOMPARE(queryRows(db, "select count(*) from G_COURSE_USER"), QStringList({"1"}));
    QVERIFY(newCourseUserNum(r, db) > 0);
}

void TestCourseList::libraryUseAndPlatformEntries()
{
    addCourse(1000800, 1, 1, "Platform test");
    exec("update G_COURSE set TIME_LIMIT = 0 where COURSE_NUM = 1000800");
    exec("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE) values (1000800, 1, 0)");
    exec("insert into G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, LEVEL_DEF_NUM) values (1000800, 1, 201001)");
    exec("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, TIME_LIMIT_SECS) values (1000800, 2, 4, 60)");
    exec("insert into G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM) values (1000800, 2)");
    TTaskResult r;
    TCourseList list;
    QVERIFY2(list.reload(r, db, 1, "GB"), qPrintable(r.text()));
    TCourse *c = list.findNum(1000800);
    TSqlQuery q(db);
    // Starts as true so that the check below proves the call sets it.
    bool uses = true;
    QVERIFY2(c->usesLibraryQuestions(r, q, uses), qPrintable(r.text()));
    QVERIFY(!uses);
    // Without a column list the values depend on the table's column order: course, entry,
    // sequence, question.
    exec("insert into G_COURSE_ENTRY_QUESTION values (1000800, 2, 1, 3)");
    QVERIFY2(c->usesLibraryQuestions(r, q, uses), qPrintable(r.text()));
    QVERIFY(uses);

    QList<int> entries;
    bool limits = false;
    // Entry 1 has level 201001, which does not belong to 202, so it is reported. The course limit
    // is 0, so limits can only come from the 60 seconds of entry 2.
    QVERIFY2(c->unsupportedEntries(r, db, entries, limits, false, {202}), qPrintable(r.text()));
    QCOMPARE(entries, QList<int>({1, 2}));
    QVERIFY(limits);
    QVERIFY2(c->unsupportedEntries(r, db, entries, limits, true, {201}), qPrintable(r.text()));
    QVERIFY(entries.isEmpty());
    // The calls below take no connection and work on the loaded entries, so loadEntries has to
    // come first.
    QVERIFY2(c->loadEntries(r, q), qPrintable(r.text()));
    QVERIFY(c->usesLibraryContent());
    QVERIFY(c->hasTimeLimits());
    QCOMPARE(c->totalQuestions(), 2);
    QCOMPARE(c->entryCount(), 2);
}

void TestCourseList::untranslatedNameIsMarked()
{
    TOneCourseTranslator translator;
    bool installed = true;
    // The function is asked for the translator on use, so changing installed later takes effect
    // without setting it again. It refers to local variables of this test and is therefore removed
    // at the end.
    setSyllabusTranslator([&]() -> const QTranslator * { return installed ? &translator : nullptr; });
    TCourse known, unknown, school;
    // 500001 is a supplied course, whose name should have a translation. The school's own course
    // 1000001 is marked only once TRANSLATE is set, and only after translateTexts has run again.
    known.COURSE_NUM = unknown.COURSE_NUM = 500001;
    known.storedName = QStringLiteral("Known");
    unknown.storedName = QStringLiteral("Unknown");
    school.COURSE_NUM = 1000001;
    school.storedName = QStringLiteral("Unknown");
    for (TCourse *c : {&known, &unknown, &school})
        c->translateTexts();
    QVERIFY(!known.nameUntranslated);
    QVERIFY(unknown.nameUntranslated);
    QVERIFY(!school.nameUntranslated);
    school.TRANSLATE = true;
    school.translateTexts();
    QVERIFY(school.nameUntranslated);
    // Without translations installed (the program's own language) every name counts as translated.
    installed = false;
    unknown.translateTexts();
    QVERIFY(!unknown.nameUntranslated);
    setSyllabusTranslator({});
}

void TestCourseList::listHelpers()
{
    addCourse(800030, 0, 1, "Built-in");
    addCourse(1000900, 0, 1, "School course");
    addCourse(1000901, 1, 2, "School test");
    exec("update G_COURSE set TRANSLATE = 1, COPYRIGHT_MESSAGE = '(c) School' where COURSE_NUM = 1000901");
    exec("insert into G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) values (1000900, 4)");
    TTaskResult r;
    TCourseList list;
    QVERIFY2(list.reload(r, db, 3, "GB"), qPrintable(r.text()));
    // Class links are not part of reload's work here; the classes checked further down come from
    // this call.
    QVERIFY(list.loadClassLinks(r, db));
    QList<int> numbers;
    // Built-in courses are translatable without any flag, own ones only with TRANSLATE. Program 1
    // therefore gives 800030 alone, and 3 adds test 1000901 of program 2.
    list.translatableNumbers(numbers, 1);
    QCOMPARE(numbers, QList<int>({800030}));
    list.translatableNumbers(numbers, 3);
    QCOMPARE(numbers.size(), 2);
    QCOMPARE(list.copyrightOf(1000901), QStringLiteral("(c) School"));
    QCOMPARE(list.copyrightOf(42), QString());
    TCourse probe;
    probe.COURSE_NUM = 1;
    probe.COURSE_TYPE = 0;
    probe.COURSE_NAME = QStringLiteral("school COURSE");
    // The name is compared without regard to case, and only with records of the same type. The
    // probe has a number of its own, so the match counts as another course; as a test it finds
    // nothing.
    QCOMPARE(list.indexOfOtherWithName(probe), list.indexOfNum(1000900));
    probe.COURSE_TYPE = 1;
    QCOMPARE(list.indexOfOtherWithName(probe), -1);
    QCOMPARE(list.findNum(1000900)->classes, QList<int>({4}));
    list.removeClassLinks(4, 1);
    QVERIFY(list.findNum(1000900)->classes.isEmpty());
    TCourseFilter f;
    programSettings()->appNum = 1;
    // Reads the current program number: hidden courses are left out for 1 but shown for 3.
    f.setHideHidden();
    QVERIFY(f.hideHidden);
    programSettings()->appNum = 3;
    f.setHideHidden();
    QVERIFY(!f.hideHidden);
    programSettings()->appNum = 1;
}

void TestCourseList::optionsAndDefaultClass()
{
    TCourse c;
    // Numbers without an option behind them, here 0 and -1, are refused with false and leave the
    // course unmodified.
    QVERIFY(!c.setOption(0, true));
    QVERIFY(!c.modified);
    QVERIFY(c.setOption(1, true));
    QVERIFY(c.modified && c.TEST_TEMPO_CHANGE && c.option(1));
    QVERIFY(!c.option(6));
    QVERIFY(!c.setOption(-1, true));
    QCOMPARE(TCourse::courseKindName(1, true), QStringLiteral("Tests"));
    QCOMPARE(TCourse::courseKindName(7, false), QString());

    addCourse(1000950, 1, 1, "Imported test");
    TTaskResult r;
    // A course without a class is given class 1. The second call must find that link and add no
    // other, so a single row is expected.
    QVERIFY2(courseHasClass(r, 1000950, db), qPrintable(r.text()));
    QVERIFY2(courseHasClass(r, 1000950, db), qPrintable(r.text()));
    QCOMPARE(queryRows(db, "select CLASS_NUM from G_COURSE_CLASS where COURSE_NUM = 1000950"), QStringList({"1"}));
}

// Starts a core application without a GUI, which is enough for database work and events. The moc
// file is included after it because the Q_OBJECT class is declared in this source file and not in
// a header.
QTEST_GUILESS_MAIN(TestCourseList)
#include "tst_courselist.moc"
