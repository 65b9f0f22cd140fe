#pragma once

#include <QSqlDatabase>
#include <QString>

class TTaskResult;

// Cloud connections: the "HTTPIBASE" driver and the connections made with it.
namespace TCloudConnections
{
// Registers the driver "HTTPIBASE" once per process.
void registerDriver();
// A cloud connection with a school code, a login and the application number as its port.
QSqlDatabase addCloudConnection(const QString &name, const QString &databaseName, const QString &userName,
                                const QString &password, int appNum, bool useSsl, const QString &host);
// A cloud connection opened with a launch token (options "USE_TOKEN" and, with SSL, "USE_SSL").
QSqlDatabase addCloudTokenConnection(const QString &name, const QString &host, const QString &token,
                                     int appNum, bool useSsl);
// Appends an option to the connection's connect options ("; " between options).
void addConnectOption(QSqlDatabase &db, const QString &option);
// Forwards a learning-platform result to the cloud driver of the connection.
bool returnLtiResults(TTaskResult &result, const QSqlDatabase &connection, const QString &resultData);
}
