/*
 * Declares a guard that ties one database transaction to a scope and cannot be copied, so a single
 * object ends it.
 */
#pragma once

#include <QSqlDatabase>
#include <QString>

class TTaskResult;

// A scoped transaction: rolled back on destruction unless committed.
class TDbTransaction
{
public:
    explicit TDbTransaction(const QSqlDatabase &db);
    ~TDbTransaction();
    TDbTransaction(const TDbTransaction &) = delete;
    TDbTransaction &operator=(const TDbTransaction &) = delete;

    bool commit(TTaskResult &result);
    bool started() const { return m_started; }
    bool isCommitted() const { return committed; }

private:
    // Set once commit is called, even if it fails.
    bool committed = false;
    QSqlDatabase database;
    bool m_started = false;
    QString m_startError;
};
