/*
 * Holds the session's two database handles and refreshes them on request; the main connection also
 * serves as the local one when no local one is registered.
 */
#include "app/appsession.h"

#include "database/dbconnections.h"

TAppSession::TAppSession(QObject *parent) : QObject(parent) {}

TAppSession::~TAppSession() = default;

void TAppSession::reconnect()
{
    const QString main = TDatabase::mainConnectionName();
    const QString local = TDatabase::localConnectionName();
    // If the main connection is not registered, the former handle stays; false keeps the lookup
    // from opening it.
    if (QSqlDatabase::contains(main))
        m_mainDb = QSqlDatabase::database(main, false);
    if (QSqlDatabase::contains(local))
        m_localDb = QSqlDatabase::database(local, false);
    else
        m_localDb = m_mainDb;
}

bool TAppSession::loadSyllabi(TTaskResult &result)
{
    Q_UNUSED(result)
    m_lastError.clear();
    return true;
}

void TAppSession::retranslate() {}
