/*
 * Loads, saves, copies and deletes classes in a Firebird database built from the project scripts.
 * Tests whose rows come from addRows run once for each connection row and pick it with useFetched,
 * so the embedded and the cloud route have to give the same results; the others stay on the
 * embedded connection set by init. Stored results are read back with plain SQL through rows,
 * because an object that looks right in memory does not prove what was written. saveList wraps a
 * save and its commit in one transaction.
 */
#include <QtTest>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "courses/schoolclass.h"
#include "database/dbtransaction.h"
#include "database/sqlquery.h"
#include "tests/support/connectionfixture.h"
#include "tests/support/firebirdfixture.h"
#include "service/cloudserver.h"
#include "theory/countries.h"

class TestClasses : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void validation_data();
    void validation();
    void suppliedDefaultClass();
    void missingSyllabusIsRepairedAndSaved();
    void defaultClassKeepsItsStoredName();
    void topicRowsOnlyWhenTheyDifferFromDefaults();
    void sameSyllabusesInOtherOrderChangeNothing();
    // The rows name connections rather than test values; the test body picks its own with
    // useFetched.
    void minimumLevels_data() { TConnectionFixture::addRows(); }
    void minimumLevels();
    void newClassLinksCoursesOfItsCountry_data() { TConnectionFixture::addRows(); }
    void newClassLinksCoursesOfItsCountry();
    void deletedClassLeavesNoChildRows_data() { TConnectionFixture::addRows(); }
    void deletedClassLeavesNoChildRows();
    void copyTakesEverythingUnderNewNumber_data() { TConnectionFixture::addRows(); }
    void copyTakesEverythingUnderNewNumber();
    void rowsOfUnloadedClassesAreSkipped();
    void overlongSyllabusListIsAnError_data() { TConnectionFixture::addRows(); }
    void overlongSyllabusListIsAnError();

private:
    QStringList rows(const QString &sql);
    bool saveList(TClassList &list, TTaskResult &r);
    // A failing statement fails the running test with the error and the SQL text. The check
    // returns from this helper only, so the caller goes on to its next line.
    void exec(const QString &sql) { QSqlQuery q(db); QVERIFY2(q.exec(sql), qPrintable(q.lastError().text() + sql)); }

    // Declared before connections, which is started on it, so it is destroyed after them.
    TFirebirdFixture fx;
    TConnectionFixture connections;
    // the connection of the test: the embedded one unless a row names the cloud
    QSqlDatabase db;
};

void TestClasses::initTestCase()
{
    QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
    QVERIFY2(connections.start(fx), qPrintable(connections.lastError()));
    db = fx.database();
}

void TestClasses::init()
{
    // A test may have switched to another connection, so each one starts again on the embedded
    // one.
    db = connections.use(TConnectionFixture::Embedded);
    // Class 1 comes from the scripts and stays, so a test that changes it has to put it back. The
    // other classes go, which lets tests use fixed numbers again for each connection.
    exec(QStringLiteral("delete from G_CLASS where CLASS_NUM <> 1"));
    exec(QStringLiteral("delete from G_COURSE_CLASS"));
    exec(QStringLiteral("delete from G_COURSE_COUNTRY"));
    exec(QStringLiteral("delete from G_COURSE"));
}

// Gives one string for each row, with the columns joined by "|" and a null written as NULL, as in
// "1000001|15".
QStringList TestClasses::rows(const QString &sql)
{
    return queryRows(db, sql);
}

bool TestClasses::saveList(TClassList &list, TTaskResult &r)
{
    TDbTransaction t(db);
    TSqlQuery q(db);
    // The commit is reached only when the save succeeded, so a failing save leaves nothing
    // committed here.
    return list.save(r, q) && t.commit(r);
}

void TestClasses::validation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("syllabuses");
    QTest::addColumn<int>("defaultNum");
    QTest::addColumn<QString>("error");
    // A new class already has 15 as its default syllabus, but its list is empty, and the list is
    // what counts here.
    QTest::newRow("new class") << "Grade 1" << QList<int>() << 15 << "Each class must use at least one syllabus.";
    // Blank name and empty list break two rules at once; the message about the name has to come
    // first. Three spaces count as no name.
    QTest::newRow("blank name first") << "   " << QList<int>() << 15 << "Each class must have a name!";
    // A filled list is not enough either: a default of 0 gives the same message as an empty list.
    QTest::newRow("no default syllabus") << "Grade 1" << QList<int>{15} << 0 << "Each class must use at least one syllabus.";
    QTest::newRow("valid") << "Grade 1" << QList<int>{15} << 15 << "";
}

void TestClasses::validation()
{
    QFETCH(QString, name);
    QFETCH(QList<int>, syllabuses);
    QFETCH(int, defaultNum);
    QFETCH(QString, error);
    TClass c;
    QCOMPARE(c.SYLLABUS_NUM, 15);
    c.CLASS_NAME = name;
    c.syllabusNums = syllabuses;
    c.SYLLABUS_NUM = defaultNum;
    QCOMPARE(c.validationError(), error);
}

void TestClasses::suppliedDefaultClass()
{
    TClassList list;
    TTaskResult r;
    // The last argument asks for the details too, without which the syllabus list checked below
    // would not be read.
    QVERIFY2(list.load(r, db, true), qPrintable(r.text()));
    QCOMPARE(list.count(), 1);
    TClass *c = list.at(0);
    QCOMPARE(c->CLASS_NAME, QStringLiteral("Default Class"));
    QCOMPARE(c->SYLLABUS_NUM, 15);
    QCOMPARE(c->syllabusNums, QList<int>{15});
    QVERIFY(!c->CAN_DELETE);
    QVERIFY(c->RETRYWRONG && c->USE_PROFESSOR && c->USE_GENERAL && c->IGNORE_PROFESSOR);
    QCOMPARE(c->PERC_UP, 80);
    QCOMPARE(c->PERC_DOWN, 30);
    QCOMPARE(c->MIN_ATTEMPTED, 15);
    // Filling the fields from the database must not leave the class marked as changed.
    QVERIFY(!c->isModified());
}

void TestClasses::missingSyllabusIsRepairedAndSaved()
{
    // Two kinds of damage: a class with no default syllabus, and one whose default 20 is missing
    // from its links, which hold only 30. The first gets 15 as default and as link; the second
    // keeps 20 and has it added to the list.
    exec(QStringLiteral("insert into G_CLASS (CLASS_NUM, CLASS_NAME, SYLLABUS_NUM) values (1000001, 'Null', NULL)"));
    exec(QStringLiteral("insert into G_CLASS (CLASS_NUM, CLASS_NAME, SYLLABUS_NUM) values (1000002, 'Unlisted', 20)"));
    exec(QStringLiteral("insert into G_CLASS_SYLLABUS (CLASS_NUM, SYLLABUS_NUM) values (1000002, 30)"));
    TClassList list;
    TTaskResult r;
    QVERIFY2(list.load(r, db, true), qPrintable(r.text()));
    TClass *nulled = list.findNum(1000001);
    QVERIFY(nulled);
    QCOMPARE(nulled->SYLLABUS_NUM, 15);
    QCOMPARE(nulled->syllabusNums, QList<int>{15});
    QCOMPARE(list.findNum(1000002)->syllabusNums, (QList<int>{20, 30}));
    // The load has already written the repair itself, so nothing is left to save. The two queries
    // below find it in the tables without a call to saveList.
    QVERIFY(!list.isModified());
    QCOMPARE(rows(QStringLiteral("select CLASS_NUM, SYLLABUS_NUM from G_CLASS where CLASS_NUM > 1 order by 1")),
             (QStringList{"1000001|15", "1000002|20"}));
    QCOMPARE(rows(QStringLiteral("select CLASS_NUM, SYLLABUS_NUM from G_CLASS_SYLLABUS where CLASS_NUM > 1 order by 1, 2")),
             (QStringList{"1000001|15", "1000002|20", "1000002|30"}));
    // Without details nothing is repaired.
    exec(QStringLiteral("update G_CLASS set SYLLABUS_NUM = NULL where CLASS_NUM = 1000001"));
    // A load without details reads the null as 0 and leaves the row as it is.
    QVERIFY(list.load(r, db, false));
    QCOMPARE(list.findNum(1000001)->SYLLABUS_NUM, 0);
    QCOMPARE(rows(QStringLiteral("select SYLLABUS_NUM from G_CLASS where CLASS_NUM = 1000001")), QStringList{"NULL"});
}

// The name of class 1 is fixed. A different name in the table is not shown, one set on the object
// is not stored, and saving writes "Default Class" back to the row.
void TestClasses::defaultClassKeepsItsStoredName()
{
    exec(QStringLiteral("update G_CLASS set CLASS_NAME = 'Renamed' where CLASS_NUM = 1"));
    TClassList list;
    TTaskResult r;
    QVERIFY(list.load(r, db, true));
    TClass *c = list.findNum(1);
    QCOMPARE(c->CLASS_NAME, QStringLiteral("Default Class"));
    c->CLASS_NAME = QStringLiteral("Anything");
    // A second change shows that the row really was written. Assigning to a field raises no flag,
    // so modified is set by hand.
    c->PERC_UP = 75;
    c->modified = true;
    QVERIFY2(saveList(list, r), qPrintable(r.text()));
    QCOMPARE(rows(QStringLiteral("select CLASS_NAME, PERC_UP from G_CLASS where CLASS_NUM = 1")),
             QStringList{"Default Class|75"});
    // init leaves class 1 alone, so the usual 80 has to be restored here.
    exec(QStringLiteral("update G_CLASS set PERC_UP = 80 where CLASS_NUM = 1"));
}

void TestClasses::topicRowsOnlyWhenTheyDifferFromDefaults()
{
    TClass c;
    c.CLASS_NUM = 7;
    // A topic without a row counts as active, with thresholds 80, 30 and 15 and one retry. Setting
    // exactly these values adds no row and changes nothing.
    c.setTopicThresholds(201, 80, 30, 15);
    c.setTopicActiveAndRetries(202, true, 1);
    c.setTopicActive(203, true);
    QCOMPARE(c.topics.count(), 0);
    QVERIFY(!c.isModified());

    c.setTopicThresholds(201, 85, 30, 15);
    QCOMPARE(c.findTopic(201)->PERC_UP, 85);
    QVERIFY(c.findTopic(201)->isNew);

    // Switching off differs from the default, so a row is made; the values not given, such as the
    // retries and PERC_UP, are filled with the defaults.
    c.setTopicActive(204, false);
    TClassTopic *t = c.findTopic(204);
    QVERIFY(t);
    QVERIFY(!t->TOPIC_ACTIVE);
    QCOMPARE(t->NUMRETRIES, 1);
    QCOMPARE(t->PERC_UP, 80);
    // Switching the topic on again changes the existing row. It is not removed, although it now
    // equals the defaults.
    c.setTopicActive(204, true);
    QVERIFY(c.findTopic(204) == t);
    QVERIFY(t->TOPIC_ACTIVE);

    c.setTopicActiveAndRetries(205, true, 3);
    QCOMPARE(c.allowedRetries(205), 3);
    // Topic 206 has no row, so the answer is the default of 1.
    QCOMPARE(c.allowedRetries(206), 1);
    c.setTopicActive(201, false);
    // Topic 204 was switched off too but is active again by now, so only 201 is listed.
    QCOMPARE(c.inactiveTopicNums(), QList<int>{201});
}

void TestClasses::sameSyllabusesInOtherOrderChangeNothing()
{
    TClass c;
    // The list is kept in ascending order, so {30, 15, 20} becomes {15, 20, 30}. A later call with
    // the same numbers in another order then compares equal.
    c.setSyllabusNums({30, 15, 20}, 15);
    QCOMPARE(c.syllabusNums, (QList<int>{15, 20, 30}));
    // The first call marked the class as changed; without clearing that, the next check could not
    // pass.
    c.clearFlags();
    c.setSyllabusNums({20, 30, 15}, 15);
    QVERIFY(!c.isModified());
    // The list is the same, but the default moves from 15 to 20, and that alone is a change.
    c.setSyllabusNums({20, 30, 15}, 20);
    QVERIFY(c.modified);
}

void TestClasses::minimumLevels()
{
    db = connections.useFetched();
    exec(QStringLiteral("insert into G_CLASS (CLASS_NUM, CLASS_NAME, SYLLABUS_NUM) values (1000003, 'Levels', 15)"));
    exec(QStringLiteral("insert into G_CLASS_SYLLABUS values (1000003, 15)"));
    TClassList list;
    TTaskResult r;
    QVERIFY(list.load(r, db, true));
    TClass *c = list.findNum(1000003);
    // Level 0 means no minimum. Where none is set yet, it adds no entry.
    c->setMinimumLevel(201, 15, 0);
    QCOMPARE(c->levels.count(), 0);
    c->setMinimumLevel(201, 15, 5005);
    c->setMinimumLevel(202, 15, 5006);
    QCOMPARE(c->minimumLevel(201, 15), 5005);
    QVERIFY2(saveList(list, r), qPrintable(r.text()));
    // For a level already saved, 0 only marks the entry as deleted, because the save still needs
    // it to remove the row. The entry leaves the list once that save is done.
    c->setMinimumLevel(202, 15, 0);
    QVERIFY(c->findLevel(202, 15)->deleted);
    // The level exists, so its row is updated: the table ends with one row for topic 201 holding
    // 5009, not with a second one.
    c->setMinimumLevel(201, 15, 5009);
    QVERIFY2(saveList(list, r), qPrintable(r.text()));
    QCOMPARE(c->levels.count(), 1);
    QCOMPARE(rows(QStringLiteral("select TOPIC_NUM, SYLLABUS_NUM, LEVEL_DEF_NUM from G_CLASSLEVELS where CLASS_NUM = 1000003")),
             QStringList{"201|15|5009"});
    // A fresh object shows what was stored, independent of what the first one still holds in
    // memory.
    TClass reread;
    QVERIFY2(reread.reload(r, db, 1000003), qPrintable(r.text()));
    QCOMPARE(reread.minimumLevel(201, 15), 5009);
    QCOMPARE(reread.CLASS_NAME, QStringLiteral("Levels"));
}

void TestClasses::newClassLinksCoursesOfItsCountry()
{
    db = connections.useFetched();
    // The country depends on the machine and may be unknown; US then stands in so that the rows
    // can still be written.
    const QString here = systemCountryCode().isEmpty() ? QStringLiteral("US") : systemCountryCode();
    // Chosen so that it always differs from the first country: DE, or FR on a German machine.
    const QString elsewhere = here == QLatin1String("DE") ? QStringLiteral("FR") : QStringLiteral("DE");
    // Four cases: 10 has no country rows and so applies everywhere, 11 is listed for both
    // countries, 12 only for the other one, and 13 has no country rows but is of type 2. A new
    // class should be linked to 10 and 11.
    exec(QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE) values (10, 0)"));  // everywhere
    exec(QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE) values (11, 1)"));  // test, here
    exec(QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE) values (12, 0)"));  // elsewhere only
    exec(QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE) values (13, 2)"));  // lesson course
    exec(QStringLiteral("insert into G_COURSE_COUNTRY (COURSE_NUM, COUNTRY) values (11, '%1')").arg(here));
    exec(QStringLiteral("insert into G_COURSE_COUNTRY (COURSE_NUM, COUNTRY) values (11, '%1')").arg(elsewhere));
    exec(QStringLiteral("insert into G_COURSE_COUNTRY (COURSE_NUM, COUNTRY) values (12, '%1')").arg(elsewhere));

    TTaskResult r;
    TClassList list;
    auto *c = new TClass;
    c->CLASS_NUM = newClassNum(r, db);
    QVERIFY(c->CLASS_NUM >= 1000000);
    c->CLASS_NAME = QStringLiteral("Grade 2");
    c->setSyllabusNums({15}, 15);
    // Set by hand, because this is what tells the save to insert the class rather than update it.
    c->isNew = true;
    c->setTopicActive(201, false);
    list.add(c);
    QVERIFY2(saveList(list, r), qPrintable(r.text()));
    const QString num = QString::number(c->CLASS_NUM);
    // With no known country, only the course without country rows can match. Course 11 is left out
    // then, although it was entered for US.
    if (systemCountryCode().isEmpty())
        QCOMPARE(rows("select COURSE_NUM from G_COURSE_CLASS where CLASS_NUM = " + num), QStringList{"10"});
    else
        QCOMPARE(rows("select COURSE_NUM from G_COURSE_CLASS where CLASS_NUM = " + num + " order by 1"),
                 (QStringList{"10", "11"}));
    QCOMPARE(rows("select SYLLABUS_NUM from G_CLASS_SYLLABUS where CLASS_NUM = " + num), QStringList{"15"});
    // Just the switched-off topic was stored: inactive, with the default of one retry.
    QCOMPARE(rows("select TOPIC_NUM, TOPIC_ACTIVE, NUMRETRIES from G_CLASSTOPIC where CLASS_NUM = " + num),
             QStringList{"201|0|1"});
    QVERIFY(!c->isModified());
}

void TestClasses::deletedClassLeavesNoChildRows()
{
    db = connections.useFetched();
    TTaskResult r;
    TClassList list;
    auto *c = new TClass;
    c->CLASS_NUM = 1000020;
    c->CLASS_NAME = QStringLiteral("Leaving");
    // Syllabuses, a topic and a level are all saved first, so each child table has a row to lose
    // and the zero counts at the end mean something.
    c->setSyllabusNums({15, 20}, 15);
    c->isNew = true;
    c->setTopicActive(201, false);
    c->setMinimumLevel(201, 15, 5005);
    list.add(c);
    QVERIFY2(saveList(list, r), qPrintable(r.text()));

    // Deleted while also modified: nothing is rewritten, the row and its children go.
    c->setSyllabusNums({15}, 15);
    c->setTopicActive(202, false);
    c->deleted = true;
    QVERIFY2(saveList(list, r), qPrintable(r.text()));
    // The save also takes a deleted class out of the list, so the pointer must not be used from
    // here on.
    QCOMPARE(list.count(), 0);
    for (const char *table : {"G_CLASS", "G_CLASS_SYLLABUS", "G_CLASSLEVELS", "G_CLASSTOPIC"})
        QCOMPARE(rows(QStringLiteral("select count(*) from %1 where CLASS_NUM = 1000020").arg(QLatin1String(table))),
                 QStringList{"0"});
}

// More syllabus links than the list column holds: the load fails with a
// database error and writes nothing, rather than a class read as empty.
void TestClasses::overlongSyllabusListIsAnError()
{
    db = connections.useFetched();
    exec(QStringLiteral("insert into G_CLASS (CLASS_NUM, CLASS_NAME, SYLLABUS_NUM) values (1000040, 'Many', 20)"));
    // The links are written over the embedded connection, whichever connection the test reads
    // with.
    QSqlQuery setup(fx.database());
    QVERIFY(setup.prepare(QStringLiteral("insert into G_CLASS_SYLLABUS (CLASS_NUM, SYLLABUS_NUM) values (1000040, ?)")));
    // 1200 numbers of seven digits come to 8400 characters even before any separators.
    for (int n = 1000001; n <= 1001200; ++n) {
        setup.addBindValue(n);
        QVERIFY2(setup.exec(), qPrintable(setup.lastError().text()));
    }
    // A load normally repairs what it finds, so this copy of the rows shows whether a failing one
    // wrote to G_CLASS after all.
    const QStringList before = rows(QStringLiteral("select CLASS_NUM, CLASS_NAME, SYLLABUS_NUM from G_CLASS order by 1"));
    TTaskResult r;
    TClass c;
    QVERIFY(!c.reload(r, db, 1000040));
    QVERIFY(!r.isOk() && !r.text().isEmpty());
    // A fresh result, since r already holds the error of the reload and would hide what the list
    // load reports.
    TTaskResult listed;
    TClassList list;
    QVERIFY(!list.load(listed, db, true, {}));
    QVERIFY(!listed.isOk());
    QCOMPARE(rows(QStringLiteral("select CLASS_NUM, CLASS_NAME, SYLLABUS_NUM from G_CLASS order by 1")), before);
}

void TestClasses::copyTakesEverythingUnderNewNumber()
{
    db = connections.useFetched();
    // The values differ from the defaults (syllabus 20, 90 percent, not deletable), so a copy that
    // merely started as a new class would be noticed.
    exec(QStringLiteral("insert into G_CLASS (CLASS_NUM, CLASS_NAME, SYLLABUS_NUM, PERC_UP, CAN_DELETE) "
                        "values (1000030, 'Source', 20, 90, 0)"));
    exec(QStringLiteral("insert into G_CLASS_SYLLABUS values (1000030, 20)"));
    exec(QStringLiteral("insert into G_CLASSLEVELS values (1000030, 201, 20, 77)"));
    exec(QStringLiteral("insert into G_CLASSTOPIC (CLASS_NUM, TOPIC_NUM, NUMRETRIES) values (1000030, 201, 2)"));
    TTaskResult r;
    const int copy = copyClass(r, 1000030, db);
    QVERIFY2(copy > 1000000, qPrintable(r.text()));
    TClass c;
    const bool cloud = db.connectionName() == connections.cloudConnectionName();
    // Cleared after the copy, so that only the statements of the reload are counted. The embedded
    // connection does not go through this server and has no count to check.
    if (cloud)
        connections.server()->server()->clearStatements();
    QVERIFY2(c.reload(r, db, copy), qPrintable(r.text()));
    // a round trip for the class, one for its levels, syllabuses and topics
    if (cloud)
        QCOMPARE(connections.server()->server()->statements().size(), 2);
    QCOMPARE(c.CLASS_NAME, QStringLiteral("Source"));
    QCOMPARE(c.PERC_UP, 90);
    // The one field that is not taken over: the source cannot be deleted, but its copy can.
    QVERIFY(c.CAN_DELETE);
    QCOMPARE(c.syllabusNums, QList<int>{20});
    QCOMPARE(c.minimumLevel(201, 20), 77);
    QCOMPARE(c.allowedRetries(201), 2);

    // The copy has no results yet; clearing them must succeed even when there is nothing to
    // delete.
    QVERIFY2(clearClassPractiseResults(r, copy, db), qPrintable(r.text()));
    QVERIFY2(clearClassCourseResults(r, copy, db), qPrintable(r.text()));
    QVERIFY2(clearClassTestResults(r, copy, db), qPrintable(r.text()));
    QCOMPARE(classNameMaxChars(db), 60);
}

void TestClasses::rowsOfUnloadedClassesAreSkipped()
{
    exec(QStringLiteral("insert into G_CLASS (CLASS_NUM, CLASS_NAME, SYLLABUS_NUM) values (1000040, 'b', 15)"));
    exec(QStringLiteral("insert into G_CLASS (CLASS_NUM, CLASS_NAME, SYLLABUS_NUM, HIDDEN) values (1000041, 'A', 15, 1)"));
    exec(QStringLiteral("insert into G_CLASS_SYLLABUS values (1000040, 15)"));
    exec(QStringLiteral("insert into G_CLASS_SYLLABUS values (1000041, 15)"));
    exec(QStringLiteral("insert into G_CLASSTOPIC (CLASS_NUM, TOPIC_NUM) values (1000041, 201)"));
    TClassList list;
    TTaskResult r;
    // The last argument limits the load to one class. Class 1000041 has a topic row that belongs
    // to no loaded class; it must be passed over, not given to the class that is there.
    QVERIFY2(list.load(r, db, true, {1000040}), qPrintable(r.text()));
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.at(0)->topics.count(), 0);

    QVERIFY(list.load(r, db, true));
    // Three classes are loaded, but 1000041 is hidden and is listed only when hidden ones are
    // asked for.
    QCOMPARE(list.nameList(false).size(), 2);
    const TValueNameList all = list.nameList(true);
    QCOMPARE(all.size(), 3);
    QCOMPARE(all.at(0).name, QStringLiteral("A"));  // sorted without regard to case
    // Names are compared without regard to case, so "B" matches the stored "b". The class given by
    // number is left out of the search: for 1000040 itself there is no clash, while class 1 is
    // told where it is.
    QCOMPARE(list.indexOfOtherWithName(1000040, QStringLiteral("B")), -1);
    QCOMPARE(list.indexOfOtherWithName(1, QStringLiteral("B")), list.indexOf(list.findNum(1000040)));
    // Number 5 is not in the list and is ignored.
    list.markNumbers({1000041, 5});
    QVERIFY(list.findNum(1000041)->marked);
    list.clearMarks();
    QVERIFY(!list.findNum(1000041)->marked);
    // The unknown class 999 adds nothing to the set, which holds just the 15 of class 1000040.
    QCOMPARE(list.syllabusNumsOfClasses({1000040, 999}), QSet<int>{15});
}

// No widgets are used here, so the test runs without a GUI application object.
QTEST_GUILESS_MAIN(TestClasses)
#include "tst_classes.moc"
