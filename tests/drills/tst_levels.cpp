/*
 * Tests level storage against a Firebird database that the fixture builds from the project scripts
 * plus a small extra script. The tests insert rows with plain SQL through fx, call TLevel or
 * TLevelList on a connection, and read the result back with separate queries, so a wrong value
 * held in memory cannot hide a wrong row. The fixture connection must exist before the connection
 * fixture is started, and init() empties the tables before each run, so tests may reuse level
 * numbers. levelsFrom() and names() build their lists in memory instead of reading them.
 */
#include <QtTest>

#include <QSqlError>
#include <QSqlQuery>

#include "database/sqlquery.h"
#include "drills/levels/level.h"
#include "tests/support/connectionfixture.h"
#include "tests/support/firebirdfixture.h"

namespace {

// Topic 900 ties the pieces together: it names S_TESTLEVEL as its level table and L_CONTROLLER as
// a linked table. copyLevel() expects the rows of both to follow a copied level, so a column or
// table renamed here must be renamed in its SQL too.
const char *const testDdl =
    "CREATE TABLE S_TESTLEVEL (LEVEL_DEF_NUM INTEGER NOT NULL PRIMARY KEY, WIDTH INTEGER, LABEL VARCHAR(20));\n"
    "INSERT INTO G_TOPICS (TOPIC_NUM, TOPIC_NAME, DATABASE_NAME) VALUES (900, 'Test topic', 'S_TESTLEVEL');\n"
    "INSERT INTO G_TOPIC_LINK (TOPIC_NUM, LINK_TABLE_NAME) VALUES (900, 'L_CONTROLLER');\n"
    "COMMIT;\n";

// Returns the first column of the first row. A failed query or an empty result gives -1, which
// cannot be mistaken for a real count of 0.
int countOf(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return -1;
    return q.value(0).toInt();
}

} // namespace

class TestLevels : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void savedName_data();
    void savedName();
    void deleteRenumbersAndMoves_data() { TConnectionFixture::addRows(); }
    void deleteRenumbersAndMoves();
    void copyLevel_data() { TConnectionFixture::addRows(); }
    void copyLevel();
    void failingKeyRunsNothing();
    void syllabusLevelsLeaveOutStudents();
    void levelsFrom();
    void names();

private:
    // A user of 0 stands for no user and is stored as NULL.
    void addLevel(int num, int syllabus, int seq, int user = 0, bool testOnly = false);
    QList<int> seqNums(int syllabus);
    // Declared before connections, so it is destroyed after them: members go in reverse order, and
    // the connections were started on this database.
    TFirebirdFixture fx;
    TConnectionFixture connections;
};

void TestLevels::initTestCase()
{
    QVERIFY2(fx.createFromProjectScripts(QString::fromLatin1(testDdl)), qPrintable(fx.lastError()));
    QVERIFY2(connections.start(fx), qPrintable(connections.lastError()));
}

// Qt Test runs this before every test function and again before every data row. S_TESTLEVEL is
// created above without a foreign key, so deleting from G_LEVEL would not empty it and it needs
// its own delete.
void TestLevels::init()
{
    // A data row may have switched to another kind of connection, so each run starts again from
    // the same one.
    connections.use(TConnectionFixture::Embedded);
    QSqlQuery q(fx.database());
    QVERIFY(q.exec("delete from G_LEVEL"));
    QVERIFY(q.exec("delete from S_TESTLEVEL"));
    QVERIFY(q.exec("delete from L_CONTROLLER"));
    QVERIFY(q.exec("delete from L_CONTENT_QUESTION"));
}

// Every level goes under topic 900 and is named after its number, so level 5 is "Level 5"; the
// name checks in savedName() and copyLevel() count on that.
void TestLevels::addLevel(int num, int syllabus, int seq, int user, bool testOnly)
{
    QSqlQuery q(fx.database());
    q.prepare("insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, USER_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME, TEST_ONLY) "
              "values (?, ?, ?, 900, ?, ?, ?)");
    q.addBindValue(num);
    q.addBindValue(syllabus);
    // A QVariant built from a type alone is null, and binding it writes NULL to USER_NUM.
    q.addBindValue(user ? QVariant(user) : QVariant(QVariant::Int));
    q.addBindValue(seq);
    q.addBindValue(QStringLiteral("Level %1").arg(num));
    q.addBindValue(testOnly ? 1 : 0);
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
}

// Packs each level into one number, level times 100 plus sequence, in sequence order: level 3 in
// place 2 gives 302. One list comparison then checks both numbering and order; it stays readable
// while sequences are below 100.
QList<int> TestLevels::seqNums(int syllabus)
{
    QList<int> nums;
    QSqlQuery q(fx.database());
    q.exec(QStringLiteral("select LEVEL_DEF_NUM, LEVEL_SEQ_NUM from G_LEVEL where SYLLABUS_NUM = %1 order by LEVEL_SEQ_NUM").arg(syllabus));
    while (q.next())
        nums << q.value(0).toInt() * 100 + q.value(1).toInt();
    return nums;
}

// The two syllabus numbers sit on either side of the limit: 999999 is the last one whose stored
// name is kept, 1000000 the first whose edit is saved.
void TestLevels::savedName_data()
{
    TConnectionFixture::addColumn();
    QTest::addColumn<int>("syllabus");
    QTest::addColumn<QString>("stored");
    for (TConnectionFixture::Kind kind : TConnectionFixture::kinds()) {
        TConnectionFixture::newRow(QStringLiteral("supplied syllabus keeps the stored name"), kind)
            << 999999 << "Level 1";
        TConnectionFixture::newRow(QStringLiteral("school syllabus saves the edit"), kind) << 1000000 << "Edited";
    }
}

void TestLevels::savedName()
{
    const QSqlDatabase db = connections.useFetched();
    QFETCH(int, syllabus);
    QFETCH(QString, stored);
    addLevel(1, syllabus, 1);
    TLevel level;
    TTaskResult r;
    QVERIFY2(level.read(r, db, 1, true), qPrintable(r.text()));
    level.levelName = QStringLiteral("Edited");
    level.modified = true;
    TSqlQuery q(db);
    QVERIFY2(level.save(r, q), qPrintable(r.text()));
    // A second object is read from the database, so the comparison sees what was stored and not
    // the edit still held in level.
    TLevel back;
    QVERIFY(back.read(r, db, 1, false));
    QCOMPARE(back.storedLevelName, stored);

    // init() emptied the table and only level 1 was added, so 42 is missing. The read must return
    // false and leave both the message and the error type in r.
    QVERIFY(!back.read(r, fx.database(), 42, false));
    QCOMPARE(r.message(), QStringLiteral("Level 42 not on file"));
    QCOMPARE(r.errorType(), TTaskResult::etGeneralError);
}

void TestLevels::deleteRenumbersAndMoves()
{
    const QSqlDatabase db = connections.useFetched();
    for (int i = 1; i <= 4; ++i)
        addLevel(i, 1000001, i);
    TLevelList list;
    TTaskResult r;
    QVERIFY(list.readSyllabusLevels(r, db, 1000001, false));
    QCOMPARE(list.size(), 4);
    list.markDeleted(4); // past the end: nothing
    // The argument is an index from 0, not a level number, so this marks level 2.
    list.markDeleted(1);
    TSqlQuery q(db);
    QVERIFY2(list.save(r, q), qPrintable(r.text()));
    // The marked level leaves the list as part of the save, not when it is marked.
    QCOMPARE(list.size(), 3);
    // Level 2 is gone and the rest close up: level 3 moves from place 3 to 2 and level 4 from 4 to
    // 3.
    QCOMPARE(seqNums(1000001), QList<int>({101, 302, 403}));

    // Moving level 3 down swaps it with level 4, its real neighbour.
    QVERIFY2(TLevel::moveLevelDown(r, 1000001, 900, 2, db), qPrintable(r.text()));
    // The call names a place, not a level. Level 3 was in place 2 and level 4 in place 3, so 302
    // and 403 become 402 and 303.
    QCOMPARE(seqNums(1000001), QList<int>({101, 402, 303}));
    QVERIFY2(TLevel::moveLevelUp(r, 1000001, 900, 2, db), qPrintable(r.text()));
    QCOMPARE(seqNums(1000001), QList<int>({401, 102, 303}));
    // No neighbour: nothing changes.
    QVERIFY(TLevel::moveLevelUp(r, 1000001, 900, 1, db));
    QCOMPARE(seqNums(1000001), QList<int>({401, 102, 303}));
}

void TestLevels::copyLevel()
{
    const QSqlDatabase db = connections.useFetched();
    addLevel(5, 1000002, 1);
    QSqlQuery q(fx.database());
    QVERIFY(q.exec("insert into S_TESTLEVEL (LEVEL_DEF_NUM, WIDTH, LABEL) values (5, 7, 'wide')"));
    QVERIFY(q.exec("insert into L_CONTROLLER (LEVEL_DEF_NUM, GUITAR_CONTROLLER, DEFAULT_CONTROLLER) values (5, 1, 2)"));
    QVERIFY(q.exec("insert into L_CONTENT_QUESTION (LEVEL_DEF_NUM, QUESTION_SEQ_NUM, QUESTION_NUM) values (5, 1, 11)"));
    QVERIFY(q.exec("insert into L_CONTENT_QUESTION (LEVEL_DEF_NUM, QUESTION_SEQ_NUM, QUESTION_NUM) values (5, 2, 12)"));
    TTaskResult r;
    // The result is the new level number; failingKeyRunsNothing() shows that a failure gives a
    // value below 1.
    const int copy = TLevel::copyLevel(r, 5, 2, db);
    QVERIFY2(copy >= 1000000, qPrintable(r.text()));
    TLevel level;
    QVERIFY(level.read(r, db, copy, false));
    QCOMPARE(level.levelSeqNum, 2);
    QCOMPARE(level.syllabusNum, 1000002);
    QCOMPARE(level.storedLevelName, QStringLiteral("Level 5"));
    // The label is part of the condition, so the width of 7 is found only if both columns were
    // copied; otherwise countOf() gives -1.
    QCOMPARE(countOf(fx.database(), QStringLiteral("select WIDTH from S_TESTLEVEL where LEVEL_DEF_NUM = %1 and LABEL = 'wide'").arg(copy)), 7);
    QCOMPARE(countOf(fx.database(), QStringLiteral("select DEFAULT_CONTROLLER from L_CONTROLLER where LEVEL_DEF_NUM = %1 and GUITAR_CONTROLLER = 1").arg(copy)), 2);
    // 11 * 1 + 12 * 2 = 35. A missing row changes the sum, and so do swapped sequence numbers: 12
    // * 1 + 11 * 2 = 34.
    QCOMPARE(countOf(fx.database(), QStringLiteral("select sum(QUESTION_NUM * QUESTION_SEQ_NUM) from L_CONTENT_QUESTION where LEVEL_DEF_NUM = %1").arg(copy)), 35);

    const int other = TLevel::copyLevelToSyllabus(r, 5, 1, 1000003, QStringLiteral("Copied"), db);
    QVERIFY2(other > copy, qPrintable(r.text()));
    QVERIFY(level.read(r, db, other, false));
    QCOMPARE(level.syllabusNum, 1000003);
    QCOMPARE(level.storedLevelName, QStringLiteral("Copied"));
    QCOMPARE(countOf(fx.database(), QStringLiteral("select count(*) from L_CONTENT_QUESTION where LEVEL_DEF_NUM = %1").arg(other)), 2);
}

void TestLevels::failingKeyRunsNothing()
{
    addLevel(6, 1000002, 1);
    // A separate connection is closed, so that fx's own stays open for counting the rows
    // afterwards.
    QSqlDatabase closed = fx.openConnection(QStringLiteral("closed"));
    closed.close();
    TTaskResult r;
    QVERIFY(TLevel::copyLevel(r, 6, 2, closed) < 1);
    QVERIFY(!r.isOk());
    // Still only the level added above: the failed copy left no row behind.
    QCOMPARE(countOf(fx.database(), "select count(*) from G_LEVEL"), 1);
}

void TestLevels::syllabusLevelsLeaveOutStudents()
{
    addLevel(7, 1000004, 1);
    // Level 8 belongs to user 55, while level 7 has a NULL user. Only level 7 may come back.
    addLevel(8, 1000004, 2, 55);
    TLevelList list;
    TTaskResult r;
    QVERIFY(list.readSyllabusLevels(r, fx.database(), 1000004, false));
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.at(0)->levelDefNum, 7);
}

void TestLevels::levelsFrom()
{
    TLevelList list;
    for (int i = 1; i <= 5; ++i) {
        auto *l = new TLevel;
        l->levelDefNum = 10 + i;
        l->levelSeqNum = i;
        l->testOnly = i == 3;
        list.add(l);
    }
    TLevelList out(true);
    // Start level 999 is not in the list, so everything from the first level counts, less the
    // test-only level 13. That leaves 11, 12, 14 and 15, where 14 has index 2.
    QCOMPARE(list.levelsFrom(out, 999, 14), 2);
    // The filled list must not own its levels, as they still belong with list.
    QVERIFY(!out.owns());
    QCOMPARE(out.size(), 4);
    QCOMPARE(out.at(0)->levelDefNum, 11);
    QCOMPARE(list.levelsFrom(out, 12, 13), 0); // test-only current level
    // Each call replaces the contents of out: now 12, 14 and 15. Level 13 is not among them, so
    // the index falls back to 0.
    QCOMPARE(out.size(), 3);
    QCOMPARE(out.at(0)->levelDefNum, 12);
    QCOMPARE(list.levelsFrom(out, 14, 11), 0); // current before the start
    QCOMPARE(out.size(), 2);
    QCOMPARE(TLevelList().maxSeqNum(), 0);
    QCOMPARE(list.maxSeqNum(), 5);
}

void TestLevels::names()
{
    TLevelList list;
    const char *names[] = {"Thirds", "Sixths", "THIRDS"};
    for (int i = 0; i < 3; ++i) {
        auto *l = new TLevel;
        l->levelDefNum = i + 1;
        l->topicNum = 900;
        l->levelName = QString::fromLatin1(names[i]);
        list.add(l);
    }
    QCOMPARE(list.indexOfName("thirds"), 0);
    // Looks for another level with the same name, ignoring case: "Thirds" at 0 finds "THIRDS" at
    // 2.
    QCOMPARE(list.indexOfOtherName(0), 2);
    list.at(0)->deleted = true;
    // Index lookups pass over a deleted level, so the twin at 2 is found first and has no other
    // match itself.
    QCOMPARE(list.indexOfName("thirds"), 2);
    QCOMPARE(list.indexOfOtherName(2), -1);
    // Unlike the index lookups, this one still finds the deleted level and returns its number.
    QCOMPARE(list.levelNumOfName(900, "thirds"), 1);
    TLevel blank;
    blank.levelName = QStringLiteral("  ");
    QCOMPARE(blank.validationError(fx.database()), QStringLiteral("Each level must have a name!"));
    blank.levelName = QStringLiteral("ok");
    // The limit is asked of the database, so the text is built 3 characters over whatever it is
    // and the message must count exactly those 3.
    blank.levelDesc = QString(TLevel::descriptionMaxChars(fx.database()) + 3, QLatin1Char('x'));
    QCOMPARE(blank.validationError(fx.database()),
             QStringLiteral("Your level description is too long - you have 3 characters too many."));
}

QTEST_GUILESS_MAIN(TestLevels)
#include "tst_levels.moc"
