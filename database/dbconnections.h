#pragma once

// The named connections of the program (local embedded Firebird file, a
// Firebird server, the cloud database), the local database file, version
// reads, the login check and the entry points of upgrades.

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

#include <functional>

class TTaskResult;

// Receives an upgrade's progress: steps done of the whole.
using TUpgradeProgress = std::function<void(int value, int maximum)>;

namespace TDatabase
{
// Connection names and fixed values.
inline const QString mainConnectionName() { return QStringLiteral("korvun5"); }
inline const QString localConnectionName() { return QStringLiteral("korvun5local"); }
inline const QString testConnectionName() { return QStringLiteral("korvun5test"); }
inline const QString cloudDataFolder() { return QStringLiteral("data5cloud"); }
inline const QString localDatabaseFileName() { return QStringLiteral("korvun5.fdb"); }
inline const QString databaseResourceFile() { return QStringLiteral("database:database.rcc"); }
inline const QString firebirdDriver() { return QStringLiteral("QIBASE"); }
inline const QString cloudDriver() { return QStringLiteral("HTTPIBASE"); }
constexpr int defaultFirebirdPort = 3050;
// The schema version the program and the school service work with.
constexpr int programDatabaseVersion = 113;

// Administrator login the upgrade uses when a connection has no user name
// (the local database). The local settings file sets it from its "database"
// group; an empty value keeps the default. Never log or show it.
QString adminUserName();
QString adminPassword();
void setAdminLogin(const QString &userName, const QString &password);

// Connections: each takes the place of a connection of the same name and is
// returned unopened. A connection of this thread with the same driver is set
// up again in place, so every copy of it follows; another one is removed.
QSqlDatabase addConnection(const QString &name, const QString &host, const QString &databaseName,
                           const QString &userName, const QString &password, int port,
                           const QString &driverName);
QSqlDatabase addFirebirdConnection(const QString &name, const QString &host, const QString &databaseName,
                                   const QString &userName, const QString &password);
QSqlDatabase addFirebirdConnectionPort(const QString &name, const QString &host,
                                       const QString &databaseName, const QString &userName,
                                       const QString &password, int port);
QSqlDatabase addCloudConnection(const QString &name, const QString &databaseName, const QString &userName,
                                const QString &password, int appNum, bool useSsl, const QString &host);
QSqlDatabase addCloudTokenConnection(const QString &name, const QString &host, const QString &token,
                                     int appNum, bool useSsl);

// A copy of source under the name, in place of a connection of that name.
QSqlDatabase cloneConnection(const QSqlDatabase &source, const QString &name);
// Closes and removes the named connection; copies still held stop working.
void removeConnection(const QString &name);
// Every connection of the process rolled back, closed and removed: at the
// end of the program, so that none is left to detach in a static destructor.
void removeAllConnections();
// The named connection when this thread made it through this layer, else an
// invalid one (a connection may only be used by the thread that made it).
QSqlDatabase connectionOfThisThread(const QString &name);

bool isCloud(const QSqlDatabase &connection);
// "localhost" when USE_FBSERVER is set, else empty (the embedded engine).
QString localServerHost();
bool isLocal(const QSqlDatabase &connection);

// Copies the database file out of "database:database.rcc" to localPath. The
// file is written beside the target under a temporary name and put in place
// only when complete; on failure the previous file stays as it was.
bool extractResourceDatabase(TTaskResult &result, const QString &localPath,
                             const QString &fileName = localDatabaseFileName());

// The schema version of g_version, -1 on failure.
int databaseVersion(TTaskResult &result, const QSqlDatabase &connection);
bool readVersions(TTaskResult &result, const QSqlDatabase &connection, int &dbVersion, int &contentVersion);

bool checkLogin(TTaskResult &result, const QSqlDatabase &connection, const QString &name,
                const QString &password, int &userNum, int &access, QString &firstName, QString &lastName);
bool returnLtiResults(TTaskResult &result, const QSqlDatabase &connection, const QString &resultData);

// Both return an error text, empty on success.
QString upgradeDatabase(QSqlDatabase &connection, int fromVersion, int toVersion, int contentVersion,
                        int contentLimit, const TUpgradeProgress &progress = {});
// The bundle must match the "sha256" of its content version in the versions document.
QString applyContentUpdate(QSqlDatabase &connection, int contentVersion, const QByteArray &resourceData,
                           const TUpgradeProgress &progress = {});
}
