/*
 * Runs the course entry code on a Firebird database made from the project scripts: load a course,
 * edit it in memory, save it, then compare the tables as "a|b" row strings. init() rebuilds course
 * 1000100 first: entry 1 a level drill, entry 2 a library drill with questions 10 and 20, entry 3
 * a display text. Edits go through load() and save(), while deleting and moving call free
 * functions that work on the tables directly. Tests with connection rows switch db with
 * useFetched() before they touch the data.
 */
#include <QtTest>
#include <QSqlError>
#include <QSqlQuery>

#include "courses/courselist.h"
#include "database/dbtransaction.h"
#include "database/sqlquery.h"
#include "tests/support/connectionfixture.h"
#include "tests/support/firebirdfixture.h"

namespace {
// Library questions on file: every number below 100.
class TQuestionsBelow100 : public ICourseQuestionCheck
{
public:
    // The fixture's questions 10 and 20 therefore exist, while the 555 written by the unknown
    // question test does not.
    bool questionExists(int n) const override { return n < 100; }
};
} // namespace

// Course entries: loading, saving drill parts and questions, validation and
// the procedures that move and delete entries with their results.
class TestEntries : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test calls this before each test function and again before each data row, so every run
    // starts from the same course.
    void init();
    void loadedLibraryDrillIsNotModified();
    // The rows name connections and useFetched() in the test body picks the one of the current
    // row, so a test that calls it needs a data function like this.
    void removingAQuestionDeletesTheTail_data() { TConnectionFixture::addRows(); }
    void removingAQuestionDeletesTheTail();
    void libraryToLevelDrillEmptiesQuestions();
    void levelDrillToDisplayDeletesDrillRow_data() { TConnectionFixture::addRows(); }
    void levelDrillToDisplayDeletesDrillRow();
    void libraryDrillToDisplayDropsItsQuestions();
    void unknownQuestionsAreDroppedAndRewritten();
    void percentageErrors_data();
    void percentageErrors();
    void drillValidation_data();
    void drillValidation();
    void displayTextTooLong();
    void deleteRunsFromTheEnd();
    void deleteRemovesResultsAndRenumbers_data() { TConnectionFixture::addRows(); }
    void deleteRemovesResultsAndRenumbers();
    void moveSwapsEntriesWithResults_data() { TConnectionFixture::addRows(); }
    void moveSwapsEntriesWithResults();
    void lessonResultSetsNoFlag();
    void newEntryCloneAndKinds();
    void displayPages_data();
    void displayPages();

private:
    // A failed QVERIFY2 returns from this helper only: the test is marked as failed, but the
    // caller carries on with its next line.
    void exec(const QString &sql)
    {
        QSqlQuery q(db);
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text() + " " + sql));
    }
    // The reason for a failure is printed here, because the callers' QVERIFY(load(...)) would show
    // only that it was false.
    bool load(TCourseEntryList &list, int course = 1000100)
    {
        TTaskResult r;
        TSqlQuery q(db);
        const bool ok = TCourse::loadEntries(list, r, q, course, false);
        if (!ok)
            qWarning() << r.text();
        return ok;
    }
    // Does not call validationError(), so a test can save states that validation would refuse,
    // such as a library drill without questions.
    bool save(TCourseEntryList &list)
    {
        TTaskResult r;
        TDbTransaction t(db);
        TSqlQuery q(db);
        // list.save() only works inside the open transaction; the commit is a separate step, and
        // the && skips it when the save has failed.
        const bool ok = list.save(r, q) && t.commit(r);
        if (!ok)
            qWarning() << r.text();
        return ok;
    }

    // Members are destroyed in reverse order, so the db handle goes before the connections, and
    // the connections before the database fixture they were started from.
    TFirebirdFixture fx;
    TConnectionFixture connections;
    // the connection of the test: the embedded one unless a row names the cloud
    QSqlDatabase db;
    // Registered by address in initTestCase(), so it has to live as long as entries are loaded; as
    // a member it lasts for the whole run.
    TQuestionsBelow100 check;
};

// The database has to exist before the connections can be started on it. The question check is
// registered before the first load, since loading a library drill drops the questions it does not
// know.
void TestEntries::initTestCase()
{
    QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
    QVERIFY2(connections.start(fx), qPrintable(connections.lastError()));
    db = fx.database();
    setCourseQuestionCheck(&check);
}

// Goes back to the embedded connection first, because the previous test may have left db on
// another one. Only users, courses and course users are deleted by name; entries, drill parts,
// questions and results have no delete of their own, so inserting the same numbers again relies on
// them going with their parent rows.
void TestEntries::init()
{
    db = connections.use(TConnectionFixture::Embedded);
    exec("delete from G_COURSE_USER");
    exec("delete from G_COURSE where COURSE_NUM >= 1000000");
    exec("delete from G_USER where USER_NUM = 1000001");
    exec("insert into G_USER (USER_NUM, LOGIN_NAME) values (1000001, 'student')");
    exec("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) values (1000100, 0, 1, 'Course')");
    exec("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) values (1000100, 1, 0, 'Level')");
    exec("insert into G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, QUESTIONS, LEVEL_DEF_NUM) values (1000100, 1, 10, "
         "201001)");
    exec("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) values (1000100, 2, 4, 'Library')");
    // QUESTIONS is 2 to agree with the two question rows that follow. No level is given, as a
    // library drill takes its questions from its own list.
    exec("insert into G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, QUESTIONS) values (1000100, 2, 2)");
    exec("insert into G_COURSE_ENTRY_QUESTION values (1000100, 2, 1, 10)");
    exec("insert into G_COURSE_ENTRY_QUESTION values (1000100, 2, 2, 20)");
    exec("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE, DISPLAY_DESC) values (1000100, 3, "
         "3, 'Display', 'Well done')");
}

// Loading must leave nothing to save: loadedQuestions is the copy that questions is compared with,
// so the two have to be equal right after a load.
void TestEntries::loadedLibraryDrillIsNotModified()
{
    TCourseEntryList list;
    QVERIFY(load(list));
    QVERIFY(list.loaded);
    QCOMPARE(list.size(), 3);
    TCourseEntryDrill *d = list.at(1)->drill();
    QVERIFY(d);
    QCOMPARE(d->questions, QList<int>({10, 20}));
    QCOMPARE(d->loadedQuestions, d->questions);
    QVERIFY(!d->isModified());
    QVERIFY(!list.isModified());
    TCourseEntryDrill *level = list.at(0)->drill();
    // The drill row stores only LEVEL_DEF_NUM 201001; syllabus 15 and topic 201 are found from
    // that level during the load.
    QCOMPARE(level->syllabusNum, 15);
    QCOMPARE(level->topicNum, 201);
    QCOMPARE(list.at(2)->drill(), nullptr);
    QCOMPARE(list.at(2)->DISPLAY_DESC, QStringLiteral("Well done"));
    // 10 questions of the level drill plus 2 of the library drill; the display entry adds nothing.
    QCOMPARE(list.totalMarks(), 12);
    QVERIFY(list.hasLibraryQuestions());
}

// Question rows are numbered by their position in the list. Going from {10, 20} to {20} puts 20 in
// row 1 and leaves row 2 over, so the save has to delete it; otherwise the table would hold 20
// twice.
void TestEntries::removingAQuestionDeletesTheTail()
{
    db = connections.useFetched();
    TCourseEntryList list;
    QVERIFY(load(list));
    list.at(1)->drill()->questions = {20};
    QVERIFY(list.isModified());
    QVERIFY(save(list));
    QCOMPARE(queryRows(db, "select QUESTION_SEQ_NUM, QUESTION_NUM from G_COURSE_ENTRY_QUESTION where COURSE_NUM = "
                           "1000100"),
             QStringList({"1|20"}));
    // The save also has to bring the loaded state up to date, or the same change would count as
    // unsaved for ever.
    QVERIFY(!list.isModified());
}

// Both kinds are drills, so the change of type keeps the same drill object, and its question list
// stays in memory until the save. The save then removes the question rows, while the count in
// QUESTIONS remains 2.
void TestEntries::libraryToLevelDrillEmptiesQuestions()
{
    TCourseEntryList list;
    QVERIFY(load(list));
    TCourseEntry *e = list.at(1);
    TCourseEntryDrill *before = e->drill();
    e->setEntryType(TCourseEntry::ekLevelDrill);
    QCOMPARE(e->drill(), before);
    QCOMPARE(e->drill()->questions.size(), 2);
    QVERIFY(save(list));
    QCOMPARE(queryRows(db, "select count(*) from G_COURSE_ENTRY_QUESTION where COURSE_NUM = 1000100"), QStringList({"0"}));
    QCOMPARE(queryRows(db, "select ENTRY_TYPE, d.QUESTIONS from G_COURSE_ENTRY e join G_COURSE_ENTRY_DRILL d on "
                           "d.COURSE_NUM = e.COURSE_NUM and d.ENTRY_NUM = e.ENTRY_NUM where e.COURSE_NUM = 1000100 and e.ENTRY_NUM = 2"),
             QStringList({"0|2"}));
}

// A display entry has no drill part, so drill() gives null at once. The object is still held,
// marked as deleted, because the save needs it to know that a row must be removed.
void TestEntries::levelDrillToDisplayDeletesDrillRow()
{
    db = connections.useFetched();
    TCourseEntryList list;
    QVERIFY(load(list));
    list.at(0)->setEntryType(TCourseEntry::ekDisplay);
    QCOMPARE(list.at(0)->drill(), nullptr);
    QVERIFY(list.at(0)->heldDrill()->deleted);
    QVERIFY(save(list));
    QCOMPARE(queryRows(db, "select ENTRY_NUM from G_COURSE_ENTRY_DRILL where COURSE_NUM = 1000100"),
             QStringList({"2"}));
    // and back again: a fresh drill part with the defaults is inserted
    list.at(0)->setEntryType(TCourseEntry::ekLevelDrill);
    // The drill row is gone after the save, so the part has to be inserted and not updated. The
    // saved 1 question, against the 10 loaded at the start, shows that the old part was not
    // revived.
    QVERIFY(list.at(0)->drill()->isNew);
    QVERIFY(save(list));
    QCOMPARE(queryRows(db, "select QUESTIONS, PERC_FORWARD from G_COURSE_ENTRY_DRILL where COURSE_NUM = 1000100 and ENTRY_NUM = 1"),
             QStringList({"1|80"}));
}

// Question rows belong to the drill part and have to go with it. If they stayed, turning the entry
// back into a library drill would bring 10 and 20 back at the next load.
void TestEntries::libraryDrillToDisplayDropsItsQuestions()
{
    TCourseEntryList list;
    QVERIFY(load(list));
    list.at(1)->setEntryType(TCourseEntry::ekDisplay);
    QVERIFY(save(list));
    QCOMPARE(queryRows(db, "select count(*) from G_COURSE_ENTRY_QUESTION where COURSE_NUM = 1000100"),
             QStringList({"0"}));
    // back to a library drill: the old questions do not return
    list.at(1)->setEntryType(TCourseEntry::ekLibraryDrill);
    QVERIFY(list.at(1)->drill()->questions.isEmpty());
    QVERIFY(save(list));
    TCourseEntryList again;
    QVERIFY(load(again));
    QVERIFY(again.at(1)->drill()->questions.isEmpty());
}

// The load drops 555 and keeps 20, which makes the list differ from the table. The entry therefore
// counts as modified without any edit, and the next save closes the gap: 20 moves from sequence 2
// to 1. Entry 1 is untouched and stays unmodified.
void TestEntries::unknownQuestionsAreDroppedAndRewritten()
{
    exec("update G_COURSE_ENTRY_QUESTION set QUESTION_NUM = 555 where QUESTION_SEQ_NUM = 1");
    TCourseEntryList list;
    QVERIFY(load(list));
    QCOMPARE(list.at(1)->drill()->questions, QList<int>({20}));
    QVERIFY(list.at(1)->isModified());
    QVERIFY(!list.at(0)->isModified());
    QVERIFY(save(list));
    QCOMPARE(queryRows(db, "select QUESTION_SEQ_NUM, QUESTION_NUM from G_COURSE_ENTRY_QUESTION where COURSE_NUM = 1000100"), QStringList({"1|20"}));
}

// Each faulty row breaks one rule and keeps the others, so the message shows which check answered.
// Equal values of 80 and 80 are refused, so backward has to be strictly smaller. In "fine" a
// single forward action, continue without repeat, is enough.
void TestEntries::percentageErrors_data()
{
    QTest::addColumn<int>("forward");
    QTest::addColumn<int>("backward");
    QTest::addColumn<bool>("bRepeat");
    QTest::addColumn<bool>("bContinue");
    QTest::addColumn<bool>("sRepeat");
    QTest::addColumn<bool>("fRepeat");
    QTest::addColumn<bool>("fContinue");
    QTest::addColumn<QString>("error");
    QTest::newRow("equal") << 80 << 80 << true << false << true << true << true
                           << "Your backwards percentage must be smaller than your forward pecentage!";
    QTest::newRow("only B lessons") << 80 << 50 << false << false << true << true << true
                                    << "You have not enabled any backward actions!";
    QTest::newRow("no stationary") << 80 << 50 << true << false << false << true << true
                                   << "You have not enabled any stationary actions!";
    QTest::newRow("no forward") << 80 << 50 << true << false << true << false << false
                                << "You have not enabled any forward actions!";
    QTest::newRow("fine") << 80 << 50 << true << false << true << false << true << "";
}

void TestEntries::percentageErrors()
{
    QFETCH(int, forward);
    QFETCH(int, backward);
    TCourseEntryDrill d;
    d.PERC_FORWARD = forward;
    d.PERC_BACKWARD = backward;
    QFETCH(bool, bRepeat);
    QFETCH(bool, bContinue);
    QFETCH(bool, sRepeat);
    QFETCH(bool, fRepeat);
    QFETCH(bool, fContinue);
    d.PERC_B_REPEAT = bRepeat;
    d.PERC_B_CONTINUE = bContinue;
    // Set for every row: in "only B lessons" repeat and continue are both off and the error is
    // still expected, so lessons alone do not count as a backward action.
    d.PERC_B_LESSONS = true;
    d.PERC_S_REPEAT = sRepeat;
    // Kept off so that sRepeat alone decides whether there is a stationary action.
    d.PERC_S_CONTINUE = false;
    d.PERC_F_REPEAT = fRepeat;
    d.PERC_F_CONTINUE = fContinue;
    QTEST(d.percentageError(), "error");
    // The same error has to come out of the full validation when the percentages are in use.
    // Syllabus, topic and level are filled in because their own messages would otherwise be
    // returned instead.
    d.USE_ASSESSMENT_PERCENTAGES = true;
    d.syllabusNum = 15;
    d.topicNum = 201;
    d.LEVEL_DEF_NUM = 201001;
    QTEST(d.validationError(TCourseEntry::ekLevelDrill, true), "error");
}

// Kind 4 is the library drill and kind 0 the level drill. Strict matters for the missing library
// questions, which pass when it is off; a missing level is refused even then. A library drill
// passes with level 0.
void TestEntries::drillValidation_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("strict");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("withLibraryQuestions");
    QTest::addColumn<QString>("error");
    QTest::newRow("library, not strict") << 4 << false << 0 << 5 << false << "";
    QTest::newRow("library, strict") << 4 << true << 0 << 5 << false << "You must select one or more library questions!";
    QTest::newRow("library with questions") << 4 << true << 0 << 5 << true << "";
    QTest::newRow("no questions") << 0 << true << 201001 << 0 << false << "The number of questions must be 1 or greater";
    QTest::newRow("level 0 refused") << 0 << false << 0 << 5 << false << "You must select a level for each drill entry!";
    QTest::newRow("level drill fine") << 0 << true << 201001 << 5 << false << "";
}

void TestEntries::drillValidation()
{
    QFETCH(int, kind);
    QFETCH(bool, strict);
    QFETCH(int, level);
    QFETCH(int, questions);
    QFETCH(bool, withLibraryQuestions);
    TCourseEntry e;
    e.ENTRY_NUM = 1;
    // A new entry is a display entry without a drill part, so the kind must be set before drill()
    // is used; otherwise the next line would go through a null pointer.
    e.setEntryType(kind);
    e.drill()->syllabusNum = 15;
    e.drill()->topicNum = 201;
    e.drill()->LEVEL_DEF_NUM = level;
    e.drill()->QUESTIONS = questions;
    if (withLibraryQuestions)
        e.drill()->questions = {10};
    QTEST(e.validationError(db, strict), "error");

    // Shows the order of the checks: with nothing set the syllabus is reported, and once that is
    // 15 the topic is, although the level is missing as well.
    TCourseEntryDrill noSyllabus;
    QCOMPARE(noSyllabus.validationError(0, false), QStringLiteral("You must select a syllabus for each drill entry!"));
    noSyllabus.syllabusNum = 15;
    QCOMPARE(noSyllabus.validationError(0, false), QStringLiteral("You must select a topic for each drill entry!"));
}

// The limits are asked for through the connection, and the display limit is inclusive: 4000
// characters pass. One more gives 4001 - 4000 = 1 in the message, which names the entry by its
// ENTRY_NUM.
void TestEntries::displayTextTooLong()
{
    TCourseEntry e;
    e.ENTRY_NUM = 4;
    QCOMPARE(displayDescMaxChars(db), 4000);
    QCOMPARE(entryTitleMaxChars(db), 200);
    e.DISPLAY_DESC = QString(4000, QLatin1Char('a'));
    QCOMPARE(e.validationError(db, true), QString());
    e.DISPLAY_DESC += QLatin1Char('b');
    QCOMPARE(e.validationError(db, true),
             QStringLiteral("Entry number 4 display text is too long - you have 1 characters too many."));
}

// The numbers in {2, 5} mean the entries as they stand before the call. Each deletion moves the
// later entries down by one, so taking 2 first would turn Five into entry 4 and the 5 would no
// longer find it.
void TestEntries::deleteRunsFromTheEnd()
{
    exec("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) values (1000100, 4, 3, 'Four')");
    exec("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) values (1000100, 5, 3, 'Five')");
    TTaskResult r;
    {
        TDbTransaction t(db);
        TSqlQuery q(db);
        // The function works on the caller's query, so committing is left to the caller, and the
        // block ends the transaction before the tables are read back.
        QVERIFY2(deleteCourseEntry(r, 1000100, {2, 5}, q) && t.commit(r), qPrintable(r.text()));
    }
    // 5 went first, so 2 leaves Level, Display, Four
    QCOMPARE(queryRows(db, "select ENTRY_NUM, ENTRY_TITLE from G_COURSE_ENTRY where COURSE_NUM = 1000100 order by 1"),
             QStringList({"1|Level", "2|Display", "3|Four"}));
    QCOMPARE(queryRows(db, "select count(*) from G_COURSE_ENTRY_QUESTION where COURSE_NUM = 1000100"), QStringList({"0"}));
}

void TestEntries::deleteRemovesResultsAndRenumbers()
{
    db = connections.useFetched();
    exec("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM) values (1, 1000001, 1000100)");
    for (int entry = 1; entry <= 3; ++entry)
        exec(QStringLiteral("insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, "
                            "ENTRY_ATTEMPT_NUM, DRILL_ATTEMPTED) values (1, 1, %1, 1, %1)")
                 .arg(entry));
    TTaskResult r;
    {
        TDbTransaction t(db);
        TSqlQuery q(db);
        QVERIFY2(deleteCourseEntry(r, 1000100, {2}, q) && t.commit(r), qPrintable(r.text()));
    }
    QCOMPARE(queryRows(db, "select ENTRY_NUM, ENTRY_TITLE from G_COURSE_ENTRY where COURSE_NUM = 1000100 order by 1"),
             QStringList({"1|Level", "2|Display"}));
    // "2|3" is the result of the old entry 3, now under number 2; the result of the deleted entry,
    // marked with 2, is gone.
    QCOMPARE(queryRows(db, "select ENTRY_NUM, DRILL_ATTEMPTED from G_COURSE_RESULT order by 1"),
             QStringList({"1|1", "2|3"}));
}

// Entry 2 changes places with entry 1, and its drill part, its questions and the result with 7
// attempts have to follow it. The move takes the connection and not a query, so no transaction is
// opened here.
void TestEntries::moveSwapsEntriesWithResults()
{
    db = connections.useFetched();
    exec("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM) values (1, 1000001, 1000100)");
    exec("insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, ENTRY_ATTEMPT_NUM, "
         "DRILL_ATTEMPTED) values (1, 1, 2, 1, 7)");
    TTaskResult r;
    QVERIFY2(moveCourseEntryUp(r, 1000100, 2, db), qPrintable(r.text()));
    // One row for each entry with its question count and drill QUESTIONS. "1|Library|2|2" shows
    // that both moved along, and the display entry has no drill row, hence NULL.
    QCOMPARE(queryRows(db, "select e.ENTRY_NUM, e.ENTRY_TITLE, (select count(*) from G_COURSE_ENTRY_QUESTION q where "
                           "q.COURSE_NUM = e.COURSE_NUM and q.ENTRY_NUM = e.ENTRY_NUM), (select d.QUESTIONS from "
                           "G_COURSE_ENTRY_DRILL d where d.COURSE_NUM = e.COURSE_NUM and d.ENTRY_NUM = e.ENTRY_NUM) "
                           "from G_COURSE_ENTRY e where e.COURSE_NUM = 1000100 order by 1"),
             QStringList({"1|Library|2|2", "2|Level|0|10", "3|Display|0|NULL"}));
    QCOMPARE(queryRows(db, "select ENTRY_NUM from G_COURSE_RESULT"), QStringList({"1"}));
    // Moving entry 1 down undoes the first move, for the result as well. Moving the last entry
    // down succeeds without changing anything.
    QVERIFY2(moveCourseEntryDown(r, 1000100, 1, db), qPrintable(r.text()));
    QVERIFY2(moveCourseEntryDown(r, 1000100, 3, db), qPrintable(r.text())); // the last stays
    QCOMPARE(queryRows(db, "select ENTRY_NUM, ENTRY_TITLE from G_COURSE_ENTRY where COURSE_NUM = 1000100 order by 1"),
             QStringList({"1|Level", "2|Library", "3|Display"}));
    QCOMPARE(queryRows(db, "select ENTRY_NUM from G_COURSE_RESULT"), QStringList({"2"}));
}

// Entry 3 becomes type 1 with a lesson number before the load, and a result for it alone sets
// neither flag. After a result for the library drill is added, a second markResults() on the same
// list sets both the flag of that entry and anyResults.
void TestEntries::lessonResultSetsNoFlag()
{
    exec("update G_COURSE_ENTRY set ENTRY_TYPE = 1, LESSON_NUM = 3 where ENTRY_NUM = 3");
    exec("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM) values (1, 1000001, 1000100)");
    exec("insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, ENTRY_ATTEMPT_NUM) values "
         "(1, 1, 3, 1)");
    TCourseEntryList list;
    QVERIFY(load(list));
    TTaskResult r;
    TSqlQuery q(db);
    QVERIFY2(list.markResults(r, q, 1000100, 0), qPrintable(r.text()));
    QVERIFY(!list.anyResults);
    QVERIFY(!list.at(2)->hasResults);
    exec("insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, ENTRY_ATTEMPT_NUM) values "
         "(1, 1, 2, 1)");
    QVERIFY2(list.markResults(r, q, 1000100, 0), qPrintable(r.text()));
    QVERIFY(list.anyResults);
    QVERIFY(list.at(1)->hasResults);
}

// A clone starts as unsaved: entry and drill part are both new and loadedQuestions is empty, so
// the save inserts both questions under number 4. A copied loadedQuestions would equal the list
// and make the questions look saved already.
void TestEntries::newEntryCloneAndKinds()
{
    TCourseEntryList list;
    QVERIFY(load(list));
    TCourseEntry *copy = list.at(1)->cloneAs(4);
    list.add(copy);
    QVERIFY(copy->isNew && copy->drill()->isNew);
    QVERIFY(copy->drill()->loadedQuestions.isEmpty());
    QVERIFY(save(list));
    QCOMPARE(queryRows(db, "select QUESTION_SEQ_NUM, QUESTION_NUM from G_COURSE_ENTRY_QUESTION where COURSE_NUM = 1000100 and ENTRY_NUM = 4"),
             QStringList({"1|10", "2|20"}));
    QCOMPARE(queryRows(db, "select LESSON_NUM from G_COURSE_ENTRY where COURSE_NUM = 1000100 and ENTRY_NUM = 4"), QStringList({"NULL"}));

    TCourseEntry fresh;
    QCOMPARE(fresh.ENTRY_TYPE, int(TCourseEntry::ekDisplay));
    QCOMPARE(TCourseEntry::newEntryTitle(), QStringLiteral("< NEW ENTRY >"));
    QCOMPARE(TCourseEntry::kindColour(1), QColor("#68b619"));
    QCOMPARE(TCourseEntry::kindColour(2), QColor("#d83333"));
    QCOMPARE(TCourseEntry::kindColour(3), QColor("#0099cc"));
    QVERIFY(TCourseEntry::kindIcon(5).isNull());
    QCOMPARE(timerAlertTypes().at(3).second, QStringLiteral("Highlight and popup"));
}

// The path is filled only for a bare file name ending in .htm or .html in any case; surrounding
// blanks are cut and the spelling is kept. An empty path means that the text is not a page, which
// covers plain sentences, names with a folder, other file types and "..html", which has nothing
// but a dot before its extension.
void TestEntries::displayPages_data()
{
    QTest::addColumn<QString>("desc");
    QTest::addColumn<QString>("path");
    QTest::newRow("bare page") << "welcome.html" << "html-display/welcome.html";
    QTest::newRow("htm") << "Week_1-intro.htm" << "html-display/Week_1-intro.htm";
    QTest::newRow("capitals") << "PAGE.HTM" << "html-display/PAGE.HTM";
    QTest::newRow("mixed case, blanks around") << " Intro.Html " << "html-display/Intro.Html";
    QTest::newRow("text") << "Well done, you finished the course." << "";
    QTest::newRow("folder") << "../html/secret.html" << "";
    QTest::newRow("absolute") << "/etc/passwd.html" << "";
    QTest::newRow("dots") << "..html" << "";
    QTest::newRow("other file") << "script.js" << "";
    QTest::newRow("url") << "http://example.com/a.html" << "";
}

void TestEntries::displayPages()
{
    QFETCH(QString, desc);
    QTEST(displayPagePath(desc), "path");
}

QTEST_MAIN(TestEntries)
#include "tst_entries.moc"
