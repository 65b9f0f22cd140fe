/*
 * Tests how a TTopicLevelBatch collects levels with the tables they need, fetches the rows and
 * hands them out again by level and table. The calls follow a fixed order: addLevel() for each
 * level, one fetch(), then query() for each level and table wanted. The tests share one fixture
 * database, filled once at the start, but each builds its own batch, so no batch state passes
 * between them.
 */
#include <QtTest>

#include <QSqlQuery>

#include "database/sqlquery.h"
#include "drills/topiclevelbatch.h"
#include "tests/support/firebirdfixture.h"

class TestBatch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void tablesInOrder();
    void rejectedTableNames_data();
    void rejectedTableNames();
    void localRowsPerLevel();

private:
    TFirebirdFixture fx;
};

void TestBatch::initTestCase()
{
    // Level 12 gets question 502 at position 2 before question 501 at position 1, so that reading
    // them in order shows sorting and not insertion order. Level 13 has rows of its own to reveal
    // any mixing of levels.
    QVERIFY2(fx.createFromProjectScripts(QStringLiteral(
                 "CREATE TABLE S_TESTBATCH (LEVEL_DEF_NUM INTEGER NOT NULL PRIMARY KEY, WIDTH INTEGER);\n"
                 "INSERT INTO G_LEVEL (LEVEL_DEF_NUM, TOPIC_NUM, LEVEL_NAME) VALUES (12, 211, 'Twelve');\n"
                 "INSERT INTO S_TESTBATCH VALUES (12, 3);\nINSERT INTO S_TESTBATCH VALUES (13, 4);\n"
                 "INSERT INTO L_CONTENT_QUESTION VALUES (12, 2, 502);\n"
                 "INSERT INTO L_CONTENT_QUESTION VALUES (12, 1, 501);\n"
                 "INSERT INTO L_CONTENT_QUESTION VALUES (13, 1, 601);\nCOMMIT;\n")),
             qPrintable(fx.lastError()));
}

void TestBatch::tablesInOrder()
{
    TTopicLevelBatch batch(fx.database());
    batch.addLevel(12, 211, QStringLiteral("S_TESTBATCH"));
    QVERIFY(batch.allSupplied);
    // Adding the same topic and table again lengthens the list of levels but not that of tables.
    // This second level also turns allSupplied off for the whole batch.
    batch.addLevel(1000034, 211, QStringLiteral("S_TESTBATCH"));
    QCOMPARE(batch.levelNumbers(), QStringLiteral("12,1000034"));
    QCOMPARE(batch.tablesText(),
             QStringLiteral("S_TESTBATCH,L_CONTENT_QUESTION,L_CHORD,L_CHORD_CONTEXT,L_CONTROLLER,L_KEY"));
    QVERIFY(!batch.allSupplied);

    QStringList school;
    // This topic number adds just two tables, where topic 211 above brings five shared ones after
    // its own.
    addTopicSubTables(1000007, school);
    QCOMPARE(school, QStringList({"L_CONTENT_QUESTION", "L_CONTROLLER"}));
}

void TestBatch::rejectedTableNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("statement in the name") << "S_X; DELETE FROM G_LEVEL";
    QTest::newRow("missing table") << "S_NOT_THERE";
}

void TestBatch::rejectedTableNames()
{
    QFETCH(QString, name);
    QSqlQuery q(fx.database());
    QVERIFY(q.exec("select count(*) from G_LEVEL") && q.next());
    const int before = q.value(0).toInt();
    // An empty table would make the comparison of counts at the end meaningless.
    QVERIFY(before > 0);
    TTopicLevelBatch batch(fx.database());
    batch.addLevel(12, 211, name);
    TTaskResult r;
    // Both names must be refused with etInvalidRequest and be quoted in the message. The unchanged
    // row count shows that the delete statement inside the first name was not run.
    QVERIFY(!batch.fetch(r, false));
    QCOMPARE(r.errorType(), TTaskResult::etInvalidRequest);
    QVERIFY(r.message().contains(name));
    QVERIFY(q.exec("select count(*) from G_LEVEL") && q.next());
    QCOMPARE(q.value(0).toInt(), before);
}

void TestBatch::localRowsPerLevel()
{
    TTopicLevelBatch batch(fx.database());
    batch.addLevel(12, 211, QStringLiteral("S_TESTBATCH"));
    batch.addLevel(13, 211, QStringLiteral("S_TESTBATCH"));
    TTaskResult r;
    QVERIFY2(batch.fetch(r, false), qPrintable(r.text()));
    TSqlQuery q;
    QVERIFY2(batch.query(r, q, 12, QStringLiteral("L_CONTENT_QUESTION")), qPrintable(r.text()));
    QList<int> questions;
    while (q.next())
        questions << q.valueInt(QStringLiteral("QUESTION_NUM"));
    QCOMPARE(questions, QList<int>({501, 502}));
    // The same query object is reused for another level and table. Width 4 belongs to level 13,
    // and the missing second row shows that level 12's width 3 is not mixed in.
    QVERIFY(batch.query(r, q, 13, QStringLiteral("S_TESTBATCH")));
    QVERIFY(q.next());
    QCOMPARE(q.valueInt(QStringLiteral("WIDTH")), 4);
    QVERIFY(!q.next());

    // L_SCALE is not among the tables collected for topic 211, so the fetched results cannot hold
    // it. The error type differs from that of a refused name, which fails earlier, in fetch().
    QVERIFY(!batch.query(r, q, 12, QStringLiteral("L_SCALE")));
    QCOMPARE(r.message(), QStringLiteral("Table name L_SCALE not found in results"));
    QCOMPARE(r.errorType(), TTaskResult::etInvalidServerResponse);
}

QTEST_GUILESS_MAIN(TestBatch)
#include "tst_batch.moc"
