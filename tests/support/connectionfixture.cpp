/*
 * Puts one database file behind two connections, the fixture's own and one through a cloud server
 * it starts, and switches the program settings to whichever is in use. start() has to succeed
 * before the cloud connection is asked for. The row helpers store a connection kind as an int in
 * the test data, and useFetched() turns that int back into a connection. The settings are global,
 * so the destructor puts them back to embedded mode.
 */
#include "tests/support/connectionfixture.h"

#include "core/taskresult.h"
#include "database/cloudconnections.h"
#include "database/schemacache.h"
#include "settings/programsettings.h"
#include "tests/support/cloudsession.h"
#include "tests/support/firebirdfixture.h"
#include "service/cloudserver.h"

#include <QAtomicInt>
#include <QSqlError>
#include <QSqlQuery>

namespace {
QAtomicInt g_cloudConnections;

// the login that opens the session; its rows go once it is open
constexpr int kLoginNum = 1999999;
const char *const kLoginName = "connectionfixture";
const char *const kPassword = "Fixture9!";

// On failure the error becomes the driver's text, a line break and the statement; on success it is
// left untouched.
bool run(const QSqlDatabase &db, const QString &sql, QString &error)
{
    QSqlQuery q(db);
    if (q.exec(sql))
        return true;
    error = q.lastError().text() + QLatin1Char('\n') + sql;
    return false;
}
} // namespace

TConnectionFixture::TConnectionFixture() = default;

TConnectionFixture::~TConnectionFixture()
{
    // The name is set only once the server runs, so an empty one means there is no connection to
    // remove. The member handle must be dropped before removeDatabase, which expects no
    // QSqlDatabase to refer to the connection still. The server goes last, after its client has
    // closed.
    if (!m_cloudName.isEmpty()) {
        m_cloud.close();
        m_cloud = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_cloudName);
    }
    m_server.reset();
    programSettings()->databaseCloud = false;
    programSettings()->load_korvun_data_from_cloud = false;
}

bool TConnectionFixture::start(TFirebirdFixture &fx)
{
    m_fx = &fx;
    const QSqlDatabase db = fx.database();
    TTaskResult r;
    if (!TCloudServer::addUser(r, db, kLoginNum, QLatin1String(kLoginName), QLatin1String(kPassword), 3,
                               QStringLiteral("Connection"), QStringLiteral("Fixture"), {1})) {
        m_error = r.text();
        return false;
    }
    TCloudServerConfig config;
    config.databasePath = fx.databasePath();
    config.schoolCode = QStringLiteral("DEMO");
    config.programs.append({{QStringLiteral("programid"), QStringLiteral("1")}});
    // the tests read the statements sent
    config.keepStatements = true;
    m_server.reset(new TCloudServerThread(config));
    if (!m_server->start(&m_error))
        return false;
    // The counter keeps names apart when several fixtures exist in one run: fixturecloud0, then
    // fixturecloud1.
    m_cloudName = QStringLiteral("fixturecloud%1").arg(g_cloudConnections.fetchAndAddRelaxed(1));
    m_cloud = TCloudConnections::addCloudConnection(m_cloudName, QStringLiteral("DEMO"), QLatin1String(kLoginName),
                                                    QLatin1String(kPassword), 1, false, m_server->url());
    if (!m_cloud.open()) {
        m_error = m_cloud.lastError().text();
        return false;
    }
    // as at start-up: the cloud connection uses the schema read from the embedded database
    TSchemaCache::instance().shareSchema(fx.connectionName(), m_cloudName);
    // Deleted through the embedded connection. If the first delete fails the second is not tried,
    // and m_error holds the failed statement.
    return run(db, QStringLiteral("delete from G_USER_APP where USER_NUM = %1").arg(kLoginNum), m_error)
           && run(db, QStringLiteral("delete from G_USER where USER_NUM = %1").arg(kLoginNum), m_error);
}

QSqlDatabase TConnectionFixture::embedded() const
{
    return m_fx ? m_fx->database() : QSqlDatabase();
}

QSqlDatabase TConnectionFixture::use(Kind kind)
{
    TProgramSettings *settings = programSettings();
    if (kind == Embedded) {
        settings->databaseCloud = false;
        settings->load_korvun_data_from_cloud = false;
        return embedded();
    }
    adoptCloudTestSession(m_cloud);
    return m_cloud;
}

// Works only inside a test function whose data has an int column named "connection".
QSqlDatabase TConnectionFixture::useFetched()
{
    QFETCH(int, connection);
    return use(Kind(connection));
}

const char *TConnectionFixture::name(Kind kind)
{
    return kind == Cloud ? "cloud" : "embedded";
}

QList<TConnectionFixture::Kind> TConnectionFixture::kinds()
{
    return {Embedded, Cloud};
}

void TConnectionFixture::addColumn()
{
    QTest::addColumn<int>("connection");
}

void TConnectionFixture::addRows()
{
    addColumn();
    for (Kind kind : kinds())
        QTest::newRow(name(kind)) << int(kind);
}

// The kind is streamed first, so "connection" has to be the first column added. Tag "save" with
// Cloud gives "save/cloud"; an empty tag gives just "cloud".
QTestData &TConnectionFixture::newRow(const QString &tag, Kind kind)
{
    const QString full = tag.isEmpty() ? QString::fromLatin1(name(kind))
                                       : tag + QLatin1Char('/') + QLatin1String(name(kind));
    return QTest::newRow(qPrintable(full)) << int(kind);
}
