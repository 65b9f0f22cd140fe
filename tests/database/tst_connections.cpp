/*
 * Checks TDatabase against Firebird databases: how connections are addressed and classed as local
 * or cloud, how version numbers are read and how a login is verified. Several connection tests
 * build handles without opening them, while the version and login tests create a database from DDL
 * and read it back. A test function with a _data partner runs once for each row of that partner.
 * Failures come back through TTaskResult and their messages are compared word for word, so
 * rewording one in TDatabase breaks rows here.
 */
#include "database/dbconnections.h"
#include "core/taskresult.h"
#include "tests/support/firebirdfixture.h"
#include "tst_upgradebundle.h"

#include <QSqlQuery>

#include <QtTest/QtTest>

class TestConnections : public QObject
{
    Q_OBJECT
private slots:
    void firebirdHostName_data();
    void firebirdHostName();
    void addConnectionReplacesSameName();
    void isLocal_data();
    void isLocal();
    void cloudConnectionIsCloud();
    void readVersions_data();
    void readVersions();
    void databaseVersion_data();
    void databaseVersion();
    void checkLogin_data();
    void checkLogin();
    void ltiResultsNeedCloudDriver();
    // Qt Test calls this once, after the last test function, when no TScratchDb object is alive
    // any more; the call is static and needs none.
    void cleanupTestCase() { TScratchDb::dropTemplates(); }
};

void TestConnections::firebirdHostName_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("expected");
    QTest::newRow("other port") << "srv" << 3051 << "srv/3051";
    // 3050 is Firebird's standard port, so it is left out of the host name just like port 0; 3051
    // in the row above has to be spelled out as srv/3051.
    QTest::newRow("default port") << "srv" << 3050 << "srv";
    QTest::newRow("no port") << "srv" << 0 << "srv";
    // A port already written in the host wins over the argument: srv/3052 with port 3051 stays
    // srv/3052 and does not become srv/3052/3051.
    QTest::newRow("port in host") << "srv/3052" << 3051 << "srv/3052";
    QTest::newRow("embedded") << "" << 0 << "";
}

void TestConnections::firebirdHostName()
{
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, expected);
    {
        // The inner block ends the handle's life before removeDatabase() below. Qt warns that a
        // connection is still in use when a QSqlDatabase copy outlives its removal. The connection
        // is never opened, so neither host nor file has to exist.
        QSqlDatabase db = TDatabase::addFirebirdConnectionPort(QStringLiteral("hosttest"), host,
                                                               QStringLiteral("/x/y.fdb"), QStringLiteral("u"),
                                                               QStringLiteral("p"), port);
        QCOMPARE(db.hostName(), expected);
        QCOMPARE(db.port(), -1); // the port travels in the host name only
        QCOMPARE(db.connectOptions(), QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
        QCOMPARE(db.driverName(), QStringLiteral("QIBASE"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("hosttest"));
}

void TestConnections::addConnectionReplacesSameName()
{
    TFirebirdFixture fx;
    QVERIFY2(fx.create(), qPrintable(fx.lastError()));
    const QString name = TDatabase::localConnectionName();
    {
        QSqlDatabase first = TDatabase::addFirebirdConnection(name, QString(), fx.databasePath(), QString(), QString());
        QVERIFY(first.open());
        // The second call takes the same name while the first connection is open. It points to
        // another host but is not opened, so no server of that name is needed.
        QSqlDatabase second =
            TDatabase::addFirebirdConnection(name, QStringLiteral("other"), fx.databasePath(), QString(), QString());
        QVERIFY(!second.isOpen());
        // The false argument stops QSqlDatabase::database() from opening the connection, which
        // would otherwise try to reach the host "other".
        QCOMPARE(QSqlDatabase::database(name, false).hostName(), QStringLiteral("other"));
        // The first handle refers to the removed connection, which was closed.
        QVERIFY(!first.isOpen());
    }
    QSqlDatabase::removeDatabase(name);
}

void TestConnections::isLocal_data()
{
    QTest::addColumn<bool>("server");
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("local");
    QTest::newRow("embedded") << false << "" << true;
    // The host alone does not decide. Without the server setting only the empty host of the row
    // above counts as local and "localhost" does not; with the setting, "localhost" in either case
    // and the empty host both do.
    QTest::newRow("localhost without server") << false << "localhost" << false;
    QTest::newRow("server, capitals") << true << "LOCALHOST" << true;
    QTest::newRow("server, empty host") << true << "" << true;
    QTest::newRow("server, other host") << true << "srv" << false;
}

void TestConnections::isLocal()
{
    QFETCH(bool, server);
    QFETCH(QString, host);
    QFETCH(bool, local);
    // Each row sets or clears the variable itself before calling TDatabase, so its result does not
    // depend on the row before it or on the environment the test was started from.
    if (server)
        qputenv("USE_FBSERVER", "1");
    else
        qunsetenv("USE_FBSERVER");
    QCOMPARE(TDatabase::localServerHost(), server ? QStringLiteral("localhost") : QString());
    {
        // The host comes from the row and not from localServerHost(), so isLocal() has to judge
        // the handle it is given. Nothing is opened here.
        QSqlDatabase db = TDatabase::addFirebirdConnection(QStringLiteral("localtest"), host,
                                                           QStringLiteral("/x.fdb"), QString(), QString());
        QCOMPARE(TDatabase::isLocal(db), local);
        QVERIFY(!TDatabase::isCloud(db));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("localtest"));
    qunsetenv("USE_FBSERVER");
}

void TestConnections::cloudConnectionIsCloud()
{
    {
        // Building the handle is enough for these checks, since isCloud() and isLocal() are asked
        // about a connection that was never opened.
        QSqlDatabase db = TDatabase::addCloudTokenConnection(QStringLiteral("cloudtest"), QStringLiteral("h"),
                                                             QStringLiteral("tok"), 1, true);
        QVERIFY(TDatabase::isCloud(db));
        QVERIFY(!TDatabase::isLocal(db));
        // Qt separates connect options by semicolons, so both flags travel in one string. The
        // comparison is exact, including their order and the space.
        QCOMPARE(db.connectOptions(), QStringLiteral("USE_TOKEN; USE_SSL"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("cloudtest"));
}

// "row" is the text put between the parentheses of an INSERT, and an empty one leaves the table
// without rows. The two DDL texts differ in whether G_VERSION has the content column.
void TestConnections::readVersions_data()
{
    QTest::addColumn<QString>("ddl");
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("dbVersion");
    QTest::addColumn<int>("contentVersion");
    QTest::addColumn<QString>("message");
    const QString both = QStringLiteral("CREATE TABLE G_VERSION (VERSION_NUM INTEGER, CONTENT_VERSION_NUM INTEGER);\n");
    const QString old = QStringLiteral("CREATE TABLE G_VERSION (VERSION_NUM INTEGER);\n");
    QTest::newRow("current") << both << "113, 11300" << true << 113 << 11300 << "";
    // Without the content column the content version is derived: database version 100 gives 10000,
    // while 105 in the next row gives 0. Both are accepted, whereas a 0 that was really read from
    // the column is an error, as the row "content 0" shows.
    QTest::newRow("100 without content column") << old << "100" << true << 100 << 10000 << "";
    QTest::newRow("105 without content column") << old << "105" << true << 105 << 0 << "";
    QTest::newRow("content 0") << both << "113, 0" << false << 113 << 0 << "Unexpected content version 0";
    // A bad database version ends the check early: the content version is reported as -1 although
    // the row holds 5. With a bad content version, as in the row above, both numbers are still
    // handed out.
    QTest::newRow("version 0") << both << "0, 5" << false << 0 << -1 << "Unexpected database version 0";
    QTest::newRow("empty") << both << "" << false << -1 << -1 << "Version table is empty";
}

namespace {
// A copy of a database with the table, holding the row when one is given.
bool versionTable(TScratchDb &fx, const QString &ddl, const QString &row)
{
    if (!fx.create(ddl))
        return false;
    QSqlQuery q(fx.database());
    // The short circuit makes an empty row count as success without running an INSERT. Otherwise
    // the text is pasted in unquoted, so "113, 11300" becomes two integer values and "100" one; it
    // must match the column count of the DDL.
    return row.isEmpty() || q.exec(QStringLiteral("INSERT INTO G_VERSION VALUES (%1)").arg(row));
}
}

void TestConnections::readVersions()
{
    QFETCH(QString, ddl);
    QFETCH(QString, row);
    QFETCH(bool, ok);
    QFETCH(int, dbVersion);
    QFETCH(int, contentVersion);
    QFETCH(QString, message);
    TScratchDb fx;
    QVERIFY2(versionTable(fx, ddl, row), qPrintable(fx.lastError()));
    TTaskResult result;
    // 7 is expected by no row, so an output that readVersions() left untouched would show up, also
    // in the failing cases where -1 is expected.
    int db = 7, content = 7;
    QCOMPARE(TDatabase::readVersions(result, fx.database(), db, content), ok);
    QCOMPARE(db, dbVersion);
    QCOMPARE(content, contentVersion);
    QCOMPARE(result.message(), message);
    if (!ok)
        QCOMPARE(result.errorType(), TTaskResult::etDatabaseError);
}

void TestConnections::databaseVersion_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("message");
    QTest::newRow("current") << "113, 11300" << 113 << "";
    QTest::newRow("version 0") << "0, 11300" << -1 << "Unexpected database version 0";
    // Failure is told by -1 and not by the number found: -3 in the table is returned as -1 and
    // appears only in the message.
    QTest::newRow("negative") << "-3, 11300" << -1 << "Unexpected database version -3";
    QTest::newRow("empty") << "" << -1 << "Version table is empty";
}

void TestConnections::databaseVersion()
{
    QFETCH(QString, row);
    QFETCH(int, version);
    QFETCH(QString, message);
    TScratchDb fx;
    QVERIFY2(versionTable(fx, QStringLiteral("CREATE TABLE G_VERSION (VERSION_NUM INTEGER, CONTENT_VERSION_NUM INTEGER);\n"),
                          row),
             qPrintable(fx.lastError()));
    TTaskResult result;
    QCOMPARE(TDatabase::databaseVersion(result, fx.database()), version);
    QCOMPARE(result.message(), message);
}

void TestConnections::checkLogin_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("userNum");
    QTest::addColumn<QString>("message");
    // Echoes whether the inputs arrived as texts (an empty text is not NULL) and
    // whether the password came as the salted hash of the stored scheme.
    const QString echo = QStringLiteral(
        "USER_NUM = IIF(NAME IS NULL OR PASSWORD IS NULL OR PASSWORD NOT STARTING WITH "
        "'pbkdf2-sha256$1000$c2FsdA==$' OR POSITION('pw' IN PASSWORD) > 0, -1, CHAR_LENGTH(NAME)); SUSPEND;");
    // The condition is never true, so the procedure suspends no row. checkLogin() must then fail
    // and set the user number to -2, which differs from the -1 that the echo body yields for wrong
    // inputs.
    QTest::newRow("no rows") << "IF (1 = 0) THEN SUSPEND;" << "anna" << false << -2 << "No results returned from USER_CHECK_NAME";
    // The echo body returns the length of the name, so "anna" gives 4, which is also the USER_NUM
    // of the one row in G_USER.
    QTest::newRow("row") << echo << "anna" << true << 4 << "";
    // An empty text has length 0, so user number 0 proves that the name arrived as a text; had it
    // arrived as NULL, the body would have returned -1.
    QTest::newRow("empty name is a text") << echo << "" << true << 0 << "";
}

void TestConnections::checkLogin()
{
    QFETCH(QString, body);
    QFETCH(QString, name);
    QFETCH(bool, ok);
    QFETCH(int, userNum);
    QFETCH(QString, message);
    TFirebirdFixture fx;
    // SET TERM makes ^ the terminator, so the semicolons inside the procedure bodies do not end
    // the CREATE statements. USER_PASSWORD_SALT hands out a fixed prefix, and the echo body checks
    // that the password starts with that same prefix; the two texts must be changed together. The
    // %1 is filled with the body of the row.
    QVERIFY2(fx.create(QStringLiteral("CREATE TABLE G_USER (USER_NUM INTEGER, USER_ACCESS INTEGER, FIRST_NAME "
                                      "VARCHAR(50), LAST_NAME VARCHAR(50));\n"
                                      "INSERT INTO G_USER VALUES (4, 3, 'Anna', 'Field');\n"
                                      "SET TERM ^ ;\nCREATE PROCEDURE USER_PASSWORD_SALT (NAME VARCHAR(50)) RETURNS "
                                      "(PREFIX VARCHAR(100)) AS BEGIN PREFIX = 'pbkdf2-sha256$1000$c2FsdA=='; "
                                      "SUSPEND; END^\nCREATE PROCEDURE USER_CHECK_NAME (NAME VARCHAR(50), PASSWORD "
                                      "VARCHAR(200)) RETURNS (USER_NUM INTEGER) AS BEGIN %1 END^\nSET TERM ; ^\n")
                           .arg(body)),
             qPrintable(fx.lastError()));
    TTaskResult result;
    // 99 and -1 are not expected by any row, so outputs that were not written are noticed.
    int user = 99, access = -1;
    QString first, last;
    QCOMPARE(TDatabase::checkLogin(result, fx.database(), name, QStringLiteral("pw"), user, access, first, last),
             ok);
    QCOMPARE(user, userNum);
    QCOMPARE(result.message(), message);
    // Access and names come from G_USER, which holds user 4 alone. For 0 and -2 there is no such
    // row to compare with.
    if (userNum > 0) {
        QCOMPARE(access, 3);
        QCOMPARE(first, QStringLiteral("Anna"));
        QCOMPARE(last, QStringLiteral("Field"));
    }
}

void TestConnections::ltiResultsNeedCloudDriver()
{
    TFirebirdFixture fx;
    QVERIFY2(fx.create(), qPrintable(fx.lastError()));
    TTaskResult result;
    // The fixture's connection uses the Firebird driver, so the call must be refused with a plain
    // message and without details.
    QVERIFY(!TDatabase::returnLtiResults(result, fx.database(), QStringLiteral("<x/>")));
    QCOMPARE(result.message(), QStringLiteral("Cannot return LTI results with this driver"));
    QCOMPARE(result.errorType(), TTaskResult::etDatabaseError);
    QVERIFY(result.details().isEmpty());
}

// Supplies a main() with a QCoreApplication, which Qt needs to load SQL driver plugins, and no
// GUI. The moc include below is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestConnections)
#include "tst_connections.moc"
