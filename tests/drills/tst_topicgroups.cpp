/*
 * Checks that adding, removing, moving and swapping topics and groups keeps TTopicManager and its
 * database rows in step. One Firebird database, built from the project scripts plus groupsDdl,
 * serves the whole run, while init() puts the rows back and loads a new manager before each test.
 * Failure tests take a describe() snapshot, provoke an error through bad arguments, a missing
 * connection or a row in T_FAIL, and expect the same snapshot afterwards. Success tests read the
 * tables directly, and several also load a second manager to show that the stored state gives the
 * same lists. The colour and heading tests work on a lone TTopicGroup and its fields.
 */
#include <QtTest>

#include <QSqlError>
#include <QSqlQuery>
#include <memory>

#include "courses/syllabus.h"
#include "database/sqlquery.h"
#include "settings/programsettings.h"
#include "drills/topiclevel.h"
#include "drills/topicmanager.h"
#include "tests/support/firebirdfixture.h"

namespace {

// A registered topic with a number and a code but nothing behind it: the four factory methods
// return null. That is enough for tests that handle topics as list entries and rows; a test that
// opens a drill or a level editor would need a fuller class.
class TTestTopic : public TRegisteredTopic
{
public:
    TTestTopic(int number, const char *code) : TRegisteredTopic(number, code) {}
    TDrill *createDrill(QObject *) override { return nullptr; }
    TTopicLevel *createLevel() override { return nullptr; }
    TDrillForm *createDrillForm(TDrill *, QWidget *) override { return nullptr; }
    QWidget *createLevelEditor(QWidget *) override { return nullptr; }
};

// Built during static initialisation, so it exists before a test loads a manager, and it lives
// until the program ends. Its number 201 is used below as the topic that must not be deleted and
// as one that does not belong to group 20.
TTestTopic intervalTopic(201, "S_INTCOM");

// A row of T_FAIL makes every write to the named table fail.
const char *const groupsDdl = R"(
CREATE TABLE T_FAIL (TABLE_NAME VARCHAR(31) NOT NULL);
CREATE EXCEPTION E_TEST_FAIL 'Writes to this table are switched off.';
SET TERM ^ ;
CREATE TRIGGER T_FAIL_TOPIC_GROUPS FOR G_TOPIC_GROUPS BEFORE INSERT OR UPDATE OR DELETE AS
BEGIN
  IF (EXISTS (SELECT 1 FROM T_FAIL WHERE TABLE_NAME = 'G_TOPIC_GROUPS')) THEN EXCEPTION E_TEST_FAIL;
END^
CREATE TRIGGER T_FAIL_GROUPS FOR G_GROUPS BEFORE INSERT OR UPDATE OR DELETE AS
BEGIN
  IF (EXISTS (SELECT 1 FROM T_FAIL WHERE TABLE_NAME = 'G_GROUPS')) THEN EXCEPTION E_TEST_FAIL;
END^
SET TERM ; ^
COMMIT;
)";

// School groups 20 (three topics at 10, 20, 30) and 21 (empty) of this
// program, 22 of the sibling program; a syllabus level uses topic 2000002.
const char *const groupsData = R"(
INSERT INTO G_GROUPS (APP_NUM, GROUP_NUM, GROUP_NAME, GROUP_NAME_FORMATTED, CUSTOM_GROUP, GROUP_INDEX) VALUES (1, 20, 'Own A', 'Own A', 1, 10);
INSERT INTO G_GROUPS (APP_NUM, GROUP_NUM, GROUP_NAME, GROUP_NAME_FORMATTED, CUSTOM_GROUP, GROUP_INDEX) VALUES (1, 21, 'Own B', 'Own B', 1, 11);
INSERT INTO G_GROUPS (APP_NUM, GROUP_NUM, GROUP_NAME, GROUP_NAME_FORMATTED, CUSTOM_GROUP, GROUP_INDEX) VALUES (2, 22, 'Sibling', 'Sibling', 1, 12);
INSERT INTO G_TOPICS (TOPIC_NUM, TOPIC_NAME, CUSTOM_TOPIC) VALUES (2000001, 'Own one', 1);
INSERT INTO G_TOPICS (TOPIC_NUM, TOPIC_NAME, CUSTOM_TOPIC) VALUES (2000002, 'Own two', 1);
INSERT INTO G_TOPICS (TOPIC_NUM, TOPIC_NAME, CUSTOM_TOPIC) VALUES (2000003, 'Own three', 1);
INSERT INTO G_TOPIC_GROUPS (APP_NUM, GROUP_NUM, TOPIC_NUM, TOPIC_INDEX) VALUES (1, 20, 2000001, 10);
INSERT INTO G_TOPIC_GROUPS (APP_NUM, GROUP_NUM, TOPIC_NUM, TOPIC_INDEX) VALUES (1, 20, 2000002, 20);
INSERT INTO G_TOPIC_GROUPS (APP_NUM, GROUP_NUM, TOPIC_NUM, TOPIC_INDEX) VALUES (1, 20, 2000003, 30);
INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME) VALUES (2000001, 15, 2000002, 1, 'Own level');
INSERT INTO G_TOPIC_LINK (TOPIC_NUM, LINK_TABLE_NAME) VALUES (2000001, 'L_CONTROLLER');
INSERT INTO G_TOPIC_LINK (TOPIC_NUM, LINK_TABLE_NAME) VALUES (2000002, 'L_CONTROLLER');
INSERT INTO G_TOPIC_LINK (TOPIC_NUM, LINK_TABLE_NAME) VALUES (2000003, 'L_CONTROLLER');
)";

// Keeps the order of the list, so a comparison with the result checks positions as well as
// membership.
QList<int> numbersOf(const TTopicPtrList &topics)
{
    QList<int> n;
    for (const TTopicPtr &t : topics)
        n << t->topicNum;
    return n;
}

// A group holds its topics and its links in two separate lists. Tests compare this result with
// numbersOf(group->topics) values to show that both lists were changed alike and stayed in the
// same order.
QList<int> linkNumbers(const TTopicGroup *group)
{
    QList<int> n;
    for (const TTopicGroupLink *link : group->links)
        n << link->topicNum;
    return n;
}

// The stored positions in list order. For group 20 as loaded they are 10, 20, 30, and they should
// still rise after topics have changed places.
QList<int> linkIndexes(const TTopicGroup *group)
{
    QList<int> n;
    for (const TTopicGroupLink *link : group->links)
        n << link->topicIndex;
    return n;
}

// Group numbers in the order the manager holds them, which swapGroups() has to change along with
// the index values.
QList<int> groupOrder(const TTopicManager &manager)
{
    QList<int> n;
    for (const TTopicGroup *g : manager.groups)
        n << g->groupNum;
    return n;
}

} // namespace

// Qt Test calls init() and cleanup() around every data row as well as every plain test, so a row
// may change the tables and the manager without affecting the next one, as long as it stays within
// the rows that init() rebuilds.
class TestTopicGroups : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void addTopic_data();
    void addTopic();
    void addTopicErrors_data();
    void addTopicErrors();
    void failedAddLeavesNothing();
    void removeTopics();
    void refusedRemovals_data();
    void refusedRemovals();
    void failedRemoveKeepsTopics();
    void moveTopic();
    void moveTopicErrors_data();
    void moveTopicErrors();
    void swapGroups();
    void swapErrors_data();
    void swapErrors();
    void colours_data();
    void colours();
    void heading();
    void savedNames_data();
    void savedNames();

private:
    // Returns the first column of the first row as an integer, so it also serves to read a single
    // index value, not just a count(*). A failed query or an empty result gives -1, which cannot
    // be mistaken for a count of 0.
    int count(const QString &sql);
    void exec(const QString &sql);
    // The block lasts until T_FAIL is emptied, either by the test itself or by the next init().
    void failWritesTo(const QString &table);
    // The state of the manager and its groups, to compare before and after a failure.
    QString describe(const TTopicManager &manager) const;
    // Shared by all tests and created once. It is declared before manager, so on destruction the
    // manager goes first and the database it was loaded from goes last.
    std::unique_ptr<TFirebirdFixture> fx;
    std::unique_ptr<TTopicManager> manager;
};

// The settings are made before the database and the managers exist. Application number 1 is the
// one that groups 20 and 21 belong to, while group 22 belongs to application 2. The DDL with the
// failure triggers is handed over here because the triggers must be in place for the whole run.
void TestTopicGroups::initTestCase()
{
    programSettings()->databaseCloud = false;
    programSettings()->setAppNum(1);
    fx.reset(new TFirebirdFixture);
    QVERIFY2(fx->createFromProjectScripts(QString::fromLatin1(groupsDdl)), qPrintable(fx->lastError()));
}

// Every test starts from the same school groups.
void TestTopicGroups::init()
{
    // The order matters. T_FAIL is emptied first because the triggers also fire on delete and
    // would block the clean-up left to do after a failure test. The level that uses topic 2000002
    // and the group links go before the topics and groups they refer to. The limits of 20 and
    // 1000000 spare the supplied rows, yet catch topics created by addTopic(), whose numbers start
    // at 1000000 or above.
    for (const char *sql : {"delete from T_FAIL", "delete from G_LEVEL where LEVEL_DEF_NUM = 2000001",
                            "delete from G_TOPIC_GROUPS where GROUP_NUM >= 20",
                            "delete from G_TOPIC_LINK where TOPIC_NUM >= 1000000",
                            "delete from G_TOPICS where TOPIC_NUM >= 1000000", "delete from G_GROUPS where GROUP_NUM >= 20"})
        exec(QString::fromLatin1(sql));
    // Each line of groupsData is run as one statement, with its last character, the semicolon, cut
    // off. A new statement must therefore stay on a single line and end in a semicolon with
    // nothing after it.
    for (const QString &line : QString::fromLatin1(groupsData).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        exec(line.trimmed().chopped(1));
    manager.reset(new TTopicManager);
    TTaskResult r;
    // Application 0 loads the groups of both programs, which the tests on group 22 need. Tests
    // that pass 1 instead see the groups of application 1 alone.
    QVERIFY2(manager->load(r, fx->database(), 0, false), qPrintable(r.text()));
}

// Drops the manager while its rows still exist, before the next init() deletes them.
void TestTopicGroups::cleanup()
{
    manager.reset();
}

// The failing SQL is logged because the caller would otherwise report just an unexpected -1.
int TestTopicGroups::count(const QString &sql)
{
    QSqlQuery q(fx->database());
    if (!q.exec(sql) || !q.next()) {
        qWarning() << q.lastError().text() << sql;
        return -1;
    }
    return q.value(0).toInt();
}

// A failed QVERIFY2 leaves only this helper. The test is marked as failed, but the caller carries
// on with its next line.
void TestTopicGroups::exec(const QString &sql)
{
    QSqlQuery q(fx->database());
    QVERIFY2(q.exec(sql), qPrintable(q.lastError().text() + sql));
}

// The name must be G_TOPIC_GROUPS or G_GROUPS, spelled exactly as in the triggers; other tables
// have no trigger that looks at T_FAIL. Inserts, updates and deletes on the named table then raise
// an exception whose text contains "switched off", which the tests search for.
void TestTopicGroups::failWritesTo(const QString &table)
{
    exec(QStringLiteral("insert into T_FAIL (TABLE_NAME) values ('%1')").arg(table));
}

// Writes the topic lists on the first two lines and then one line for each group, so that a failed
// comparison shows which group differs. Names, replays and the group's own modified flag are not
// part of the text; a test that cares about those has to check them itself.
QString TestTopicGroups::describe(const TTopicManager &m) const
{
    QStringList parts;
    auto numbers = [](const QList<int> &n) {
        QStringList s;
        for (int i : n)
            s << QString::number(i);
        return s.join(QLatin1Char(','));
    };
    parts << QStringLiteral("all ") + numbers(numbersOf(m.allTopics))
          << QStringLiteral("registered ") + numbers(numbersOf(m.registeredTopics));
    for (const TTopicGroup *g : m.groups) {
        QStringList flags;
        // Three digits for each topic, then three for each link, in the order new, deleted,
        // modified: 001 is an entry that is only modified. With the flags in the text, a failed
        // call that restores the lists but leaves an entry marked for deletion still shows up as a
        // difference.
        for (const TTopicPtr &t : g->topics)
            flags << QStringLiteral("%1%2%3").arg(t->isNew).arg(t->deleted).arg(t->modified);
        for (const TTopicGroupLink *link : g->links)
            flags << QStringLiteral("%1%2%3").arg(link->isNew).arg(link->deleted).arg(link->modified);
        parts << QStringLiteral("group %1/%2 index %3 topics %4 links %5 at %6 flags %7")
                     .arg(g->appNum)
                     .arg(g->groupNum)
                     .arg(g->groupIndex)
                     .arg(numbers(numbersOf(g->topics)), numbers(linkNumbers(g)), numbers(linkIndexes(g)),
                          flags.join(QLatin1Char(' ')));
    }
    return parts.join(QLatin1Char('\n'));
}

// A new topic goes 10 after the last one in its group: 30 becomes 40 in group 20, and the empty
// groups 21 and 22 start at 10. The last column expects replays to be on for application 1 and off
// for application 2.
void TestTopicGroups::addTopic_data()
{
    QTest::addColumn<int>("app");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("replays");
    QTest::newRow("after index 30") << 1 << 20 << 40 << true;
    QTest::newRow("empty group") << 1 << 21 << 10 << true;
    QTest::newRow("sibling program") << 2 << 22 << 10 << false;
}

void TestTopicGroups::addTopic()
{
    QFETCH(int, app);
    QFETCH(int, group);
    QFETCH(int, index);
    QFETCH(bool, replays);
    TTaskResult r;
    int number = 0;
    QVERIFY2(manager->addTopic(r, fx->database(), app, group, number), qPrintable(r.text()));
    // init() relies on this lower limit to find and delete the topics that tests create.
    QVERIFY(number >= 1000000);

    QSqlQuery q(fx->database());
    QVERIFY(q.exec(QStringLiteral("select TOPIC_NAME, CUSTOM_TOPIC, REPLAYS from G_TOPICS where TOPIC_NUM = %1")
                       .arg(number)));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("< New Topic >"));
    QCOMPARE(q.value(1).toInt(), 1);
    QCOMPARE(q.value(2).toBool(), replays);
    QVERIFY(q.exec(QStringLiteral("select LINK_TABLE_NAME from G_TOPIC_LINK where TOPIC_NUM = %1").arg(number)));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString().trimmed(), QStringLiteral("L_CONTROLLER"));
    // Exactly one link row is expected, so a second row for the new topic would fail here.
    QVERIFY(!q.next());
    QCOMPARE(count(QStringLiteral("select TOPIC_INDEX from G_TOPIC_GROUPS where APP_NUM = %1 and GROUP_NUM = %2 "
                                  "and TOPIC_NUM = %3")
                       .arg(app)
                       .arg(group)
                       .arg(number)),
             index);

    TTopicGroup *g = manager->group(app, group);
    // The new topic and its link must both be at the end of their lists, since the two lists are
    // read side by side.
    QCOMPARE(g->topics.size(), g->links.size());
    QCOMPARE(g->topics.last()->topicNum, number);
    QCOMPARE(g->links.last()->topicIndex, index);
    // The rows are already written, so nothing may remain marked as pending for a later save of
    // the group.
    QVERIFY(!g->isModified());
    TRegisteredTopicPtr topic = manager->findTopic(number);
    QVERIFY(topic);
    QCOMPARE(topic->appNum, app);
    QCOMPARE(topic->replays, replays);
    QVERIFY(indexOfTopicNumber(manager->allTopics, number) >= 0);

    // A fresh load finds the same place.
    TTopicManager reloaded;
    QVERIFY2(reloaded.load(r, fx->database(), 0, false), qPrintable(r.text()));
    QCOMPARE(linkNumbers(reloaded.group(app, group)), linkNumbers(g));
    QCOMPARE(linkIndexes(reloaded.group(app, group)), linkIndexes(g));
}

// The two rows stop the call at different points: group 99 does not exist, whereas group 20 does
// but no new topic number can be fetched without a connection.
void TestTopicGroups::addTopicErrors_data()
{
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown group") << false << 99 << "Cannot find group 99 for application 1.";
    QTest::newRow("no key") << true << 20 << "Unable to get new topic number.";
}

void TestTopicGroups::addTopicErrors()
{
    QFETCH(bool, closed);
    QFETCH(int, group);
    QFETCH(QString, message);
    const QString before = describe(*manager);
    const int rows = count(QStringLiteral("select count(*) from G_TOPICS"));
    TTaskResult r;
    int number = 0;
    // A default QSqlDatabase has no connection behind it. The row counts before and after still
    // work because count() uses the fixture's own database.
    QVERIFY(!manager->addTopic(r, closed ? QSqlDatabase() : fx->database(), 1, group, number));
    QCOMPARE(r.message(), message);
    QVERIFY(!r.isOk());
    QCOMPARE(count(QStringLiteral("select count(*) from G_TOPICS")), rows);
    QCOMPARE(describe(*manager), before);
}

// Only the link table is blocked, so the topic row can be written first and has to be undone. This
// covers the rollback in the database as well as the entries already made in memory.
void TestTopicGroups::failedAddLeavesNothing()
{
    const QString before = describe(*manager);
    const int rows = count(QStringLiteral("select count(*) from G_TOPICS"));
    failWritesTo(QStringLiteral("G_TOPIC_GROUPS"));
    TTaskResult r;
    int number = 0;
    QVERIFY(!manager->addTopic(r, fx->database(), 1, 20, number));
    QCOMPARE(r.message(), QStringLiteral("Unable to write new topic"));
    QVERIFY2(r.details().contains(QLatin1String("switched off")), qPrintable(r.details()));
    // The topic row written before the link failed is rolled back.
    QCOMPARE(count(QStringLiteral("select count(*) from G_TOPICS")), rows);
    QCOMPARE(count(QStringLiteral("select count(*) from G_TOPIC_LINK where TOPIC_NUM = %1").arg(number)), 0);
    QVERIFY(!manager->findTopic(number));
    QCOMPARE(describe(*manager), before);

    // The next add writes one topic, not the failed one as well.
    exec(QStringLiteral("delete from T_FAIL"));
    int second = 0;
    QVERIFY2(manager->addTopic(r, fx->database(), 1, 20, second), qPrintable(r.text()));
    // If the failed topic had stayed in the group as a new entry, this second add would write it
    // too and the count would be rows + 2.
    QCOMPARE(count(QStringLiteral("select count(*) from G_TOPICS")), rows + 1);
    QCOMPARE(linkNumbers(manager->group(1, 20)), QList<int>({2000001, 2000002, 2000003, second}));
}

// Removes the first and last of three topics in one call, so the one left over shows that the
// middle entry was neither lost nor shifted to another number. Null stands in place of the
// syllabus lookup that refusedRemovals() passes; the two removed topics are not the one used by
// the level row.
void TestTopicGroups::removeTopics()
{
    TTaskResult r;
    QVERIFY2(manager->removeTopics(r, fx->database(), 1, 20, {2000001, 2000003}, nullptr), qPrintable(r.text()));
    QCOMPARE(count(QStringLiteral("select count(*) from G_TOPICS where TOPIC_NUM in (2000001, 2000003)")), 0);
    QCOMPARE(count(QStringLiteral("select count(*) from G_TOPIC_GROUPS where GROUP_NUM = 20")), 1);
    // the removed topics' level-table links go with them
    QCOMPARE(count(QStringLiteral("select count(*) from G_TOPIC_LINK where TOPIC_NUM in (2000001, 2000003)")), 0);
    QCOMPARE(count(QStringLiteral("select count(*) from G_TOPIC_LINK where TOPIC_NUM = 2000002")), 1);
    TTopicGroup *g = manager->group(1, 20);
    QCOMPARE(numbersOf(g->topics), QList<int>{2000002});
    QCOMPARE(linkNumbers(g), QList<int>{2000002});
    QVERIFY(!g->isModified());
    QVERIFY(!manager->findTopic(2000001));
    // The topic has to leave the manager's overall list too, not just its group.
    QCOMPARE(indexOfTopicNumber(manager->allTopics, 2000003), -1);
    QVERIFY(manager->findTopic(2000002));
}

// Topic 2000002 is refused because groupsData ties a level of syllabus 15 to it. The row with two
// topics puts the removable 2000001 first: a loop that checked and deleted one topic at a time
// would have removed it before reaching 2000002. The last row names a topic that exists, but in
// group 20 rather than 21.
void TestTopicGroups::refusedRemovals_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QList<int>>("topics");
    QTest::addColumn<QString>("message");
    QTest::newRow("built-in topic") << 1 << QList<int>{201}
                                    << "Internal error: Attempt to delete static topic number 201.";
    QTest::newRow("supplied row") << 1 << QList<int>{202}
                                  << "Internal error: Attempt to delete static topic number 202.";
    QTest::newRow("used by a syllabus")
        << 20 << QList<int>{2000002}
        << "Internal error: Attempt to delete topic 'Own two' used by syllabus 'Complete Syllabus'.";
    QTest::newRow("checked before anything is written")
        << 20 << QList<int>{2000001, 2000002}
        << "Internal error: Attempt to delete topic 'Own two' used by syllabus 'Complete Syllabus'.";
    QTest::newRow("unknown group") << 99 << QList<int>{2000001} << "Cannot find group 99 for application 1.";
    QTest::newRow("topic of another group") << 21 << QList<int>{2000001} << "Cannot find topic 2000001 in group 21.";
}

void TestTopicGroups::refusedRemovals()
{
    QFETCH(int, group);
    QFETCH(QList<int>, topics);
    QFETCH(QString, message);
    // The syllabus list is loaded against a shared manager, so this test makes its own instead of
    // using the member, which is held by a unique_ptr.
    QSharedPointer<TTopicManager> shared(new TTopicManager);
    TTaskResult r;
    QVERIFY2(shared->load(r, fx->database(), 1, false), qPrintable(r.text()));
    QSharedPointer<TSyllabusList> syllabi(new TSyllabusList);
    QVERIFY2(syllabi->load(r, fx->database(), shared), qPrintable(r.text()));
    const QString before = describe(*shared);
    const int rows = count(QStringLiteral("select count(*) from G_TOPICS"));

    // The manager learns about syllabuses only through this callback, which returns the name of
    // the first syllabus that uses a topic. The lambda holds its own shared pointer, so the list
    // stays alive for as long as the callback does.
    QVERIFY(!shared->removeTopics(r, fx->database(), 1, group, topics,
                                  [syllabi](int topic) { return syllabi->firstSyllabusNameForTopic(topic); }));
    QCOMPARE(r.message(), message);
    QCOMPARE(r.errorType(), TTaskResult::etGeneralError);
    QCOMPARE(count(QStringLiteral("select count(*) from G_TOPICS")), rows);
    QCOMPARE(describe(*shared), before);
}

// The mirror image of failedAddLeavesNothing(): the row must come back in the database, and the
// topic must not stay marked as deleted in memory.
void TestTopicGroups::failedRemoveKeepsTopics()
{
    const QString before = describe(*manager);
    failWritesTo(QStringLiteral("G_TOPIC_GROUPS"));
    TTaskResult r;
    QVERIFY(!manager->removeTopics(r, fx->database(), 1, 20, {2000001}, nullptr));
    QCOMPARE(r.message(), QStringLiteral("Unable to remove topics."));
    // The topic row was deleted before its link failed: rolled back.
    QCOMPARE(count(QStringLiteral("select count(*) from G_TOPICS where TOPIC_NUM = 2000001")), 1);
    QCOMPARE(describe(*manager), before);

    // A later save of the group does not delete the topic after all.
    exec(QStringLiteral("delete from T_FAIL"));
    int number = 0;
    // Adding to the same group makes the manager write that group again. A deletion mark left over
    // from the failed call would take effect now, and the two counts below would drop to 0.
    QVERIFY2(manager->addTopic(r, fx->database(), 1, 20, number), qPrintable(r.text()));
    QCOMPARE(count(QStringLiteral("select count(*) from G_TOPICS where TOPIC_NUM = 2000001")), 1);
    QCOMPARE(count(QStringLiteral("select count(*) from G_TOPIC_GROUPS where TOPIC_NUM = 2000001")), 1);
}

void TestTopicGroups::moveTopic()
{
    TTaskResult r;
    const QString before = describe(*manager);
    failWritesTo(QStringLiteral("G_TOPIC_GROUPS"));   // the same group writes nothing
    // With writes to the link table blocked, success shows that moving a topic into its own group
    // never touches that table.
    QVERIFY2(manager->moveTopic(r, fx->database(), 2000002, 1, 20, 20), qPrintable(r.text()));
    QCOMPARE(describe(*manager), before);

    // A failed update leaves both groups as they were.
    QVERIFY(!manager->moveTopic(r, fx->database(), 2000002, 1, 20, 21));
    QVERIFY2(r.text().contains(QLatin1String("switched off")), qPrintable(r.text()));
    QCOMPARE(describe(*manager), before);
    exec(QStringLiteral("delete from T_FAIL"));

    QVERIFY2(manager->moveTopic(r, fx->database(), 2000002, 1, 20, 21), qPrintable(r.text()));
    QVERIFY2(manager->moveTopic(r, fx->database(), 2000003, 1, 20, 21), qPrintable(r.text()));
    TTopicGroup *from = manager->group(1, 20);
    TTopicGroup *to = manager->group(1, 21);
    QCOMPARE(numbersOf(from->topics), QList<int>{2000001});
    QCOMPARE(linkNumbers(from), QList<int>{2000001});
    QCOMPARE(numbersOf(to->topics), QList<int>({2000002, 2000003}));
    QCOMPARE(linkNumbers(to), QList<int>({2000002, 2000003}));
    // Moved topics are numbered afresh in the target group. Topic 2000002 had index 20 and arrives
    // in the empty group at 10; 2000003 had 30 and follows at 20.
    QCOMPARE(linkIndexes(to), QList<int>({10, 20}));
    QCOMPARE(to->links.at(0)->groupNum, 21);

    TTopicManager reloaded;
    QVERIFY2(reloaded.load(r, fx->database(), 0, false), qPrintable(r.text()));
    // Comparing whole descriptions also checks the flags: a link still marked as modified after
    // the move would differ from the newly loaded one.
    QCOMPARE(describe(reloaded), describe(*manager));
}

// Topic 201 exists, but not in group 20, so the third row gets past both group lookups and fails
// on the topic.
void TestTopicGroups::moveTopicErrors_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("message");
    QTest::newRow("no source group") << 2000001 << 99 << 21 << "MoveTopic: Cannot find from group 99 for application 1.";
    QTest::newRow("no target group") << 2000001 << 20 << 98 << "MoveTopic: Cannot find from group 98 for application 1.";
    QTest::newRow("topic not in source") << 201 << 20 << 21 << "Cannot find topic 201 in group 20.";
}

void TestTopicGroups::moveTopicErrors()
{
    QFETCH(int, topic);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, message);
    const QString before = describe(*manager);
    TTaskResult r;
    QVERIFY(!manager->moveTopic(r, fx->database(), topic, 1, from, to));
    QCOMPARE(r.message(), message);
    QCOMPARE(describe(*manager), before);
    // All three links of group 20 must still be stored, so a refused move has not written half of
    // its work.
    QCOMPARE(count(QStringLiteral("select count(*) from G_TOPIC_GROUPS where GROUP_NUM = 20")), 3);
}

// Loads application 1 alone, so that group 21 is the last in the list and the neighbours are
// groups of the same program.
void TestTopicGroups::swapGroups()
{
    TTaskResult r;
    TTopicManager mine;
    QVERIFY2(mine.load(r, fx->database(), 1, false), qPrintable(r.text()));
    // The list starts with supplied groups, so the comparison begins at the first school group
    // instead of counting on their number.
    QCOMPARE(groupOrder(mine).mid(groupOrder(mine).indexOf(20)), QList<int>({20, 21}));

    // The offset 1 means one place down. Groups 20 and 21 trade their index values 10 and 11, and
    // the list in memory is reordered to match.
    QVERIFY2(mine.swapGroups(r, fx->database(), 1, 20, 1), qPrintable(r.text()));
    QCOMPARE(count(QStringLiteral("select GROUP_INDEX from G_GROUPS where APP_NUM = 1 and GROUP_NUM = 20")), 11);
    QCOMPARE(count(QStringLiteral("select GROUP_INDEX from G_GROUPS where APP_NUM = 1 and GROUP_NUM = 21")), 10);
    QCOMPARE(mine.group(1, 20)->groupIndex, 11);
    QCOMPARE(mine.group(1, 21)->groupIndex, 10);
    QCOMPARE(groupOrder(mine).mid(groupOrder(mine).indexOf(21)), QList<int>({21, 20}));
    // The sibling program's group keeps its index.
    QCOMPARE(count(QStringLiteral("select GROUP_INDEX from G_GROUPS where APP_NUM = 2 and GROUP_NUM = 22")), 12);

    QVERIFY2(mine.swapTopics(r, fx->database(), 1, 20, 2000001, 1), qPrintable(r.text()));
    TTopicGroup *g = mine.group(1, 20);
    QCOMPARE(numbersOf(g->topics), QList<int>({2000002, 2000001, 2000003}));
    QCOMPARE(linkNumbers(g), QList<int>({2000002, 2000001, 2000003}));
    // The index values stay with the positions while the topics trade places, so the list still
    // reads 10, 20, 30.
    QCOMPARE(linkIndexes(g), QList<int>({10, 20, 30}));
    // An offset may skip over neighbours, and the two ends are exchanged rather than the rest
    // shifted. From 2000002, 2000001, 2000003, moving the last by -2 gives 2000003, 2000001,
    // 2000002; a shift would have given 2000003, 2000002, 2000001.
    QVERIFY2(mine.swapTopics(r, fx->database(), 1, 20, 2000003, -2), qPrintable(r.text()));
    QCOMPARE(numbersOf(g->topics), QList<int>({2000003, 2000001, 2000002}));
    QCOMPARE(linkIndexes(g), QList<int>({10, 20, 30}));

    TTopicManager reloaded;
    QVERIFY2(reloaded.load(r, fx->database(), 1, false), qPrintable(r.text()));
    QCOMPARE(describe(reloaded), describe(mine));
}

// The first column chooses between swapGroups() and swapTopics(), and the topic is 0 where groups
// are swapped because it is not used there. Group 21 counts as last although group 22 has a higher
// index, since 22 belongs to the other program. Rows that name a failing table expect the
// trigger's text instead of a fixed message.
void TestTopicGroups::swapErrors_data()
{
    QTest::addColumn<bool>("groups");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QString>("message");
    QTest::newRow("last group down") << true << 21 << 0 << 1 << "" << "Group 21 has no neighbour to change places with.";
    QTest::newRow("first group up") << true << 1 << 0 << -1 << "" << "Group 1 has no neighbour to change places with.";
    QTest::newRow("unknown group") << true << 99 << 0 << 1 << "" << "Cannot find group 99 for application 1.";
    QTest::newRow("failed group update") << true << 20 << 0 << 1 << "G_GROUPS" << "";
    QTest::newRow("last topic down") << false << 20 << 2000003 << 1 << ""
                                     << "Topic 2000003 has no neighbour in group 20 to change places with.";
    QTest::newRow("topic of another group") << false << 20 << 201 << 1 << ""
                                            << "Cannot find topic 201 in group 20.";
    QTest::newRow("topics of unknown group") << false << 99 << 2000001 << 1 << ""
                                             << "Cannot find group 99 for application 1.";
    QTest::newRow("failed topic update") << false << 20 << 2000001 << 1 << "G_TOPIC_GROUPS" << "";
}

void TestTopicGroups::swapErrors()
{
    QFETCH(bool, groups);
    QFETCH(int, group);
    QFETCH(int, topic);
    QFETCH(int, offset);
    QFETCH(QString, failing);
    QFETCH(QString, message);
    TTaskResult r;
    TTopicManager mine;
    QVERIFY2(mine.load(r, fx->database(), 1, false), qPrintable(r.text()));
    if (!failing.isEmpty())
        failWritesTo(failing);
    // The block is set before the snapshot, which is harmless because describe() reads only
    // memory.
    const QString before = describe(mine);
    const bool ok = groups ? mine.swapGroups(r, fx->database(), 1, group, offset)
                           : mine.swapTopics(r, fx->database(), 1, group, topic, offset);
    QVERIFY(!ok);
    if (message.isEmpty())
        QVERIFY2(r.text().contains(QLatin1String("switched off")), qPrintable(r.text()));
    else
        QCOMPARE(r.message(), message);
    QCOMPARE(describe(mine), before);
    exec(QStringLiteral("delete from T_FAIL"));
    TTopicManager reloaded;
    QVERIFY2(reloaded.load(r, fx->database(), 1, false), qPrintable(r.text()));
    // Checks the database as well as the memory: a swap that stored one of its two changes would
    // load in a different order or with different indexes. T_FAIL is emptied first so that the
    // block does not outlast the check.
    QCOMPARE(describe(reloaded), before);
}

// Index values 1, 3 and 8 have colours of their own, while 0 and 9 on either side of that range
// share the same grey.
void TestTopicGroups::colours_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("colour");
    QTest::newRow("0") << 0 << "#d0d0d0";
    QTest::newRow("1") << 1 << "#66cc00";
    QTest::newRow("3") << 3 << "#3399ff";
    QTest::newRow("8") << 8 << "#edc050";
    QTest::newRow("9") << 9 << "#d0d0d0";
}

void TestTopicGroups::colours()
{
    QFETCH(int, index);
    QFETCH(QString, colour);
    TTopicGroup group;
    group.groupIndex = index;
    QCOMPARE(group.colour(), QColor(colour));
}

void TestTopicGroups::heading()
{
    TTopicGroup group;
    group.groupNameFormatted = QStringLiteral("Ear ^Training && Theory");
    // Three changes in one example: the caret turns into a space, which next to the existing one
    // makes two, the double ampersand becomes a single one, and the letters become capitals.
    QCOMPARE(group.menuText(), QStringLiteral("EAR  TRAINING & THEORY"));
    // A name made only of spaces counts as missing.
    group.groupName = QStringLiteral("  ");
    QCOMPARE(group.validationError(), QStringLiteral("Each group must have a name!"));
}

// Both rows set the same new names in memory, and the second column is what the table should hold
// afterwards, as name and formatted name joined by a bar.
void TestTopicGroups::savedNames_data()
{
    QTest::addColumn<int>("groupNum");
    QTest::addColumn<QString>("stored");
    // the shown name is a translation of a supplied group's; a school group's is its own
    QTest::newRow("supplied") << 2 << "Chords|Chords";
    QTest::newRow("school") << 20 << "Akkorde|Akk^orde";
}

// Saves the group directly instead of going through the manager, then reads the row back with a
// separate query. Group 2 lies below the range that init() rebuilds, so the test has to restore
// its names itself at the end.
void TestTopicGroups::savedNames()
{
    QFETCH(int, groupNum);
    QFETCH(QString, stored);
    TTopicGroup *g = manager->group(1, groupNum);
    QVERIFY(g);
    g->groupName = QStringLiteral("Akkorde");
    g->groupNameFormatted = QStringLiteral("Akk^orde");
    // The names are assigned straight to the fields, so the group is marked as changed by hand
    // before it is saved.
    g->modified = true;
    TTaskResult r;
    TSqlQuery q(fx->database());
    QVERIFY2(g->save(r, q), qPrintable(r.text()));
    QSqlQuery read(fx->database());
    QVERIFY(read.exec(QStringLiteral("select GROUP_NAME, GROUP_NAME_FORMATTED from G_GROUPS where APP_NUM = 1 and "
                                     "GROUP_NUM = %1").arg(groupNum)) && read.next());
    QCOMPARE(read.value(0).toString() + QLatin1Char('|') + read.value(1).toString(), stored);
    // the next test starts from the stored names again
    exec(QStringLiteral("update G_GROUPS set GROUP_NAME = 'Chords', GROUP_NAME_FORMATTED = 'Chords' where APP_NUM = 1 "
                        "and GROUP_NUM = 2"));
}

// The generated main() creates no GUI application, so tests here may use value types such as
// QColor but must not create widgets. The test class is declared in a .cpp file, which is why its
// moc output has to be included after it.
QTEST_GUILESS_MAIN(TestTopicGroups)
#include "tst_topicgroups.moc"
