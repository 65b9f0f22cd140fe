/*
 * Creates the Qt connections that THttpIBase::Driver serves and passes learning-platform results
 * to that driver. Both add functions follow one order: register the driver, create the connection
 * under its name, then append the options. The standard connection fields carry the cloud data to
 * Driver::open(), which takes the port as the application number.
 */
#include "database/cloudconnections.h"

#include "database/clouddriver.h"
#include "database/dbconnections.h"

#include <QCoreApplication>
#include <QSqlDriverCreator>

namespace {
const QLatin1String kDriverName("HTTPIBASE");

QSqlDatabase replaceConnection(const QString &name, const QString &host, const QString &databaseName,
                               const QString &userName, const QString &password, int port)
{
    return TDatabase::addConnection(name, host, databaseName, userName, password, port, kDriverName);
}
}

void TCloudConnections::registerDriver()
{
    // Every add function calls this, so a name that is already known is left alone.
    if (!QSqlDatabase::isDriverAvailable(kDriverName))
        QSqlDatabase::registerSqlDriver(kDriverName, new QSqlDriverCreator<THttpIBase::Driver>());
}

void TCloudConnections::addConnectOption(QSqlDatabase &db, const QString &option)
{
    const QString current = db.connectOptions();
    // "USE_TOKEN" followed by "USE_SSL" becomes "USE_TOKEN; USE_SSL"; the driver searches this
    // text for each word.
    db.setConnectOptions(current.isEmpty() ? option : current + QStringLiteral("; ") + option);
}

QSqlDatabase TCloudConnections::addCloudConnection(const QString &name, const QString &databaseName,
                                                   const QString &userName, const QString &password,
                                                   int appNum, bool useSsl, const QString &host)
{
    registerDriver();
    QSqlDatabase db = replaceConnection(name, host, databaseName, userName, password, appNum);
    if (useSsl)
        addConnectOption(db, QStringLiteral("USE_SSL"));
    return db;
}

QSqlDatabase TCloudConnections::addCloudTokenConnection(const QString &name, const QString &host,
                                                        const QString &token, int appNum, bool useSsl)
{
    registerDriver();
    // The token travels as the database name, which the driver reads as a launch token once
    // USE_TOKEN is set.
    QSqlDatabase db = replaceConnection(name, host, token, QString(), QString(), appNum);
    addConnectOption(db, QStringLiteral("USE_TOKEN"));
    if (useSsl)
        addConnectOption(db, QStringLiteral("USE_SSL"));
    return db;
}

bool TCloudConnections::returnLtiResults(TTaskResult &result, const QSqlDatabase &connection,
                                         const QString &resultData)
{
    // The cast gives null for a connection of another driver, which ends in an error result.
    auto *driver = qobject_cast<THttpIBase::Driver *>(connection.driver());
    if (!driver)
        return result.setDatabaseError(
            QCoreApplication::translate("TDatabase", "Cannot return LTI results with this driver"));
    return driver->ltiResult(result, resultData);
}
