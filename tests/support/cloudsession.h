#pragma once

// The program's cloud session taken from a cloud connection: cloud mode, the
// session values of the login, the supplied content read from the service too.

#include "database/cloudconnections.h"
#include "database/clouddriver.h"
#include "settings/programsettings.h"

#include <QSqlDatabase>
#include <QSqlError>

inline void adoptCloudTestSession(const QSqlDatabase &cloud)
{
    if (auto *driver = qobject_cast<THttpIBase::Driver *>(cloud.driver())) {
        TCloudLoginData login;
        driver->loginData(login);
        programSettings()->setCloudSession(login);
    }
    programSettings()->databaseCloud = true;
    programSettings()->load_korvun_data_from_cloud = true;
}

// A cloud connection to a running stand-in as the test school's "anna", whose
// login becomes the program's cloud session. An error text, empty once the
// session is in place.
inline QString openCloudTestSession(const QString &connectionName, const QString &url, QSqlDatabase &cloud)
{
    cloud = TCloudConnections::addCloudConnection(connectionName, QStringLiteral("DEMO"), QStringLiteral("anna"),
                                                  QStringLiteral("Secret1!"), 1, false, url);
    if (!cloud.open())
        return cloud.lastError().text();
    if (!qobject_cast<THttpIBase::Driver *>(cloud.driver()))
        return QStringLiteral("the connection has no cloud driver");
    adoptCloudTestSession(cloud);
    return QString();
}
