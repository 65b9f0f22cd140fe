/*
 * Starts a transaction when the object is built and ends it through commit or, failing that, in
 * the destructor. A failed start is kept and reported by commit.
 */
#include "database/dbtransaction.h"

#include <QCoreApplication>
#include <QSqlError>

#include "core/taskresult.h"

TDbTransaction::TDbTransaction(const QSqlDatabase &db) : database(db)
{
    m_started = database.transaction();
    if (!m_started)
        m_startError = database.isOpen() ? database.lastError().text()
                                         : QCoreApplication::translate("TDbTransaction", "The connection is not open.");
}

TDbTransaction::~TDbTransaction()
{
    if (!committed && m_started)
        database.rollback();
}

bool TDbTransaction::commit(TTaskResult &result)
{
    if (committed)
        return result.setDatabaseError(QStringLiteral("Transaction has already been committed."));
    // Set before the attempt, so a failed commit cannot be repeated and the destructor does not
    // roll back again.
    committed = true;
    if (!m_started)
        return result.setDatabaseError(QStringLiteral("Transaction start failed.  ") + m_startError);
    if (database.commit())
        return true;
    // Read first, because the rollback can replace the last error.
    const QString text = database.lastError().text();
    // The connection may still hold the transaction: end it there too.
    database.rollback();
    return result.setDatabaseError(QStringLiteral("Commit failed.  ") + text);
}
