/*
 * Tests the Firebird fixture on databases it creates through the QIBASE driver: a script that
 * works, one that fails, and the text form queryRows gives to results. Each test has its own
 * fixture, so each can create table T afresh.
 */
#include "tests/support/firebirdfixture.h"

#include <QSqlQuery>
#include <QtTest>

class TestFixture : public QObject
{
    Q_OBJECT
private slots:
    void createsRealDatabase()
    {
        TFirebirdFixture fx;
        QVERIFY2(fx.create(QStringLiteral("CREATE TABLE T (K INTEGER NOT NULL PRIMARY KEY, "
                                          "A VARCHAR(50));\nINSERT INTO T VALUES (1, 'Grüße');")),
                 qPrintable(fx.lastError()));
        QCOMPARE(fx.database().driverName(), QStringLiteral("QIBASE"));
        QSqlQuery q(fx.database());
        QVERIFY(q.exec(QStringLiteral("SELECT A FROM T WHERE K = 1")));
        QVERIFY(q.next());
        // The non-ASCII letters pass through the script and back through the driver, so a
        // character set mismatch on the way shows here.
        QCOMPARE(q.value(0).toString(), QStringLiteral("Grüße"));
        QVERIFY(qEnvironmentVariableIsSet("FIREBIRD_LOCK"));
    }
    void badScriptFails()
    {
        TFirebirdFixture fx;
        QVERIFY(!fx.create(QStringLiteral("CREATE TABLE;")));
        QVERIFY(!fx.lastError().isEmpty());
    }
    void queryRowsJoinValues()
    {
        TFirebirdFixture fx;
        QVERIFY2(fx.create(QStringLiteral("CREATE TABLE T (K INTEGER NOT NULL PRIMARY KEY, A VARCHAR(10));\n"
                                          "INSERT INTO T VALUES (1, 'x');\nINSERT INTO T VALUES (2, NULL);")),
                 qPrintable(fx.lastError()));
        QCOMPARE(queryRows(fx.database(), QStringLiteral("SELECT K, A FROM T ORDER BY K")),
                 (QStringList{QStringLiteral("1|x"), QStringLiteral("2|NULL")}));
        // No rows give an empty list, whereas the failed query below gives one line starting with
        // "ERROR ", so callers can tell the two apart.
        QCOMPARE(queryRows(fx.database(), QStringLiteral("SELECT K FROM T WHERE K > 5")), QStringList());
        const QStringList bad = queryRows(fx.database(), QStringLiteral("SELECT NOPE FROM T"));
        QCOMPARE(bad.count(), 1);
        QVERIFY2(bad.first().startsWith(QStringLiteral("ERROR ")), qPrintable(bad.first()));
    }
};

QTEST_GUILESS_MAIN(TestFixture)
#include "tst_fixture.moc"
