/*
 * Checks how TDatabase handles named connections when a name is used again, cloned, removed or
 * asked for from another thread. Each test works on one or both of two databases made once at the
 * start, and a message handler collects Qt's connection warnings so that a test can demand there
 * were none. Handles are dropped before their connection is removed, as Qt warns about copies
 * still in use.
 */
#include <QtTest>

#include <QSqlQuery>
#include <QThread>

#include "database/dbconnections.h"
#include "tests/support/firebirdfixture.h"

namespace {

// Collects the Qt SQL warnings given while it lives.
class TSqlWarnings
{
public:
    // The pointer is set before the handler is installed, so the handler finds its object from the
    // first message on. There is one static pointer, so two of these objects must not live at the
    // same time.
    TSqlWarnings()
    {
        s_current = this;
        m_previous = qInstallMessageHandler(handler);
    }
    // Runs in the reverse order of the constructor: the earlier handler is back before the pointer
    // is cleared.
    ~TSqlWarnings()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    QStringList texts() const
    {
        QMutexLocker lock(&m_mutex);
        return m_texts;
    }

private:
    // Static because Qt takes a plain function pointer; the object is reached through s_current.
    // Messages starting with QSqlDatabase are kept and not printed, and others go on to the
    // earlier handler, so test output still appears.
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (s_current && text.startsWith(QLatin1String("QSqlDatabase"))) {
            // Qt calls the handler on the thread that gives the message, which may be the worker
            // of the thread test, hence the lock.
            QMutexLocker lock(&s_current->m_mutex);
            s_current->m_texts << text;
            return;
        }
        if (s_current && s_current->m_previous)
            s_current->m_previous(type, context, text);
    }
    static TSqlWarnings *s_current;
    QtMessageHandler m_previous = nullptr;
    // Mutable so that the const texts() can lock it too.
    mutable QMutex m_mutex;
    QStringList m_texts;
};
TSqlWarnings *TSqlWarnings::s_current = nullptr;

QString canQuery(QSqlDatabase &db)
{
    QSqlQuery q(db);
    // RDB$RELATIONS is a Firebird system table present in every database, so the query works on
    // fixtures created without any DDL.
    if (!q.exec(QStringLiteral("select count(*) from RDB$RELATIONS")) || !q.next())
        return QStringLiteral("failed");
    return QStringLiteral("ok");
}

} // namespace

class TestNamedConnections : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sameDriverIsSetUpInPlace();
    void otherDriverReplacesTheConnection();
    void clonesReplaceEarlierClones();
    void connectionsStayWithTheirThread();

private:
    // Two separate files, so that a handle's database name shows which one it points to.
    TFirebirdFixture one;
    TFirebirdFixture two;
};

void TestNamedConnections::initTestCase()
{
    QVERIFY2(one.create(), qPrintable(one.lastError()));
    QVERIFY2(two.create(), qPrintable(two.lastError()));
}

// A copy held elsewhere (a list, a page) follows the connection to its new
// file instead of being cut off.
void TestNamedConnections::sameDriverIsSetUpInPlace()
{
    const QString name = QStringLiteral("inplace");
    TSqlWarnings warnings;
    // This handle stays alive while the name is set up again below; that is the case under test.
    QSqlDatabase held = TDatabase::addFirebirdConnection(name, QString(), one.databasePath(), QString(), QString());
    QVERIFY(held.open());
    // Same name and driver but another file. The call closes the connection, and because both
    // handles share it, opening "again" below opens "held" as well.
    QSqlDatabase again = TDatabase::addFirebirdConnection(name, QString(), two.databasePath(), QString(), QString());
    QVERIFY(!again.isOpen());
    QVERIFY(!held.isOpen());
    QVERIFY(again.open());
    QVERIFY(held.isOpen());
    QCOMPARE(held.databaseName(), two.databasePath());
    QCOMPARE(canQuery(held), QStringLiteral("ok"));
    QCOMPARE(warnings.texts(), QStringList());
    // Clears both handles in one statement, so that no copy is left when the name is removed.
    held = again = QSqlDatabase();
    TDatabase::removeConnection(name);
    QVERIFY(!QSqlDatabase::contains(name));
}

void TestNamedConnections::otherDriverReplacesTheConnection()
{
    const QString name = QStringLiteral("driverchange");
    TSqlWarnings warnings;
    {
        // The block drops the handle but leaves the connection open under its name, so the cloud
        // call below meets an open connection of another driver.
        QSqlDatabase local = TDatabase::addFirebirdConnection(name, QString(), one.databasePath(), QString(), QString());
        QVERIFY(local.open());
    }
    QSqlDatabase cloud = TDatabase::addCloudConnection(name, QStringLiteral("DEMO"), QStringLiteral("CARL"),
                                                       QStringLiteral("pw"), 1, true, QStringLiteral("127.0.0.1:9"));
    QVERIFY(TDatabase::isCloud(cloud));
    QVERIFY(cloud.connectOptions().contains(QLatin1String("USE_SSL")));
    // Set up again in place, the options do not pile up.
    cloud = TDatabase::addCloudConnection(name, QStringLiteral("DEMO"), QStringLiteral("CARL"), QStringLiteral("pw"),
                                          1, false, QStringLiteral("127.0.0.1:9"));
    QVERIFY(!cloud.connectOptions().contains(QLatin1String("USE_SSL")));
    QCOMPARE(warnings.texts(), QStringList());
    cloud = QSqlDatabase();
    TDatabase::removeConnection(name);
}

void TestNamedConnections::clonesReplaceEarlierClones()
{
    const QString name = QStringLiteral("original");
    const QString cloneName = QStringLiteral("copyof");
    TSqlWarnings warnings;
    QSqlDatabase source = TDatabase::addFirebirdConnection(name, QString(), one.databasePath(), QString(), QString());
    // The second round meets the clone of the first, still registered though its handle is gone,
    // and must replace it without a warning.
    for (int i = 0; i < 2; ++i) {
        QSqlDatabase clone = TDatabase::cloneConnection(source, cloneName);
        QCOMPARE(clone.connectionName(), cloneName);
        QCOMPARE(clone.databaseName(), one.databasePath());
        QVERIFY(clone.open());
    }
    // Cloning onto the source's own name, while "source" is still held, must give a connection of
    // that name and no warning.
    QCOMPARE(TDatabase::cloneConnection(source, name).connectionName(), name);
    QCOMPARE(warnings.texts(), QStringList());
    source = QSqlDatabase();
    TDatabase::removeConnection(cloneName);
    TDatabase::removeConnection(name);
}

void TestNamedConnections::connectionsStayWithTheirThread()
{
    const QString mine = QStringLiteral("guithread");
    const QString theirs = QStringLiteral("workerthread");
    TSqlWarnings warnings;
    TDatabase::addFirebirdConnection(mine, QString(), one.databasePath(), QString(), QString());
    QVERIFY(TDatabase::connectionOfThisThread(mine).isValid());

    // Both flags start with the opposite of the expected result, so a worker that did not run its
    // body would fail the checks.
    bool workerSeesMine = true;
    bool workerSeesOwn = false;
    // The lambda writes to locals by reference, so they must outlive the thread; the wait below
    // also makes the flags ready to read.
    QThread *worker = QThread::create([&] {
        workerSeesMine = TDatabase::connectionOfThisThread(mine).isValid();
        TDatabase::addFirebirdConnection(theirs, QString(), two.databasePath(), QString(), QString());
        workerSeesOwn = TDatabase::connectionOfThisThread(theirs).isValid();
    });
    worker->start();
    QVERIFY(worker->wait(30000));
    delete worker;
    QVERIFY(!workerSeesMine);
    QVERIFY(workerSeesOwn);
    // The worker's connection is still registered after its thread has ended, yet this thread must
    // get an invalid handle, and without a warning from Qt.
    QVERIFY(!TDatabase::connectionOfThisThread(theirs).isValid());
    QVERIFY(!TDatabase::connectionOfThisThread(QStringLiteral("nosuchname")).isValid());
    // Made without this layer: not touched.
    QSqlDatabase::addDatabase(TDatabase::firebirdDriver(), QStringLiteral("plain"));
    // The plain connection was added through Qt directly, so the lookup gives an invalid handle
    // although it belongs to this very thread.
    QVERIFY(!TDatabase::connectionOfThisThread(QStringLiteral("plain")).isValid());
    QCOMPARE(warnings.texts(), QStringList());

    // Removes a connection that another thread created; the last check of the test confirms that
    // the name is really gone.
    TDatabase::removeConnection(theirs);
    TDatabase::removeConnection(mine);
    QSqlDatabase::removeDatabase(QStringLiteral("plain"));
    QVERIFY(!QSqlDatabase::contains(theirs));
}

QTEST_GUILESS_MAIN(TestNamedConnections)
#include "tst_namedconnections.moc"
