#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QString>

// The service's sessions kept in a file, so that a service started again on
// the same folder takes the sessions of the one before and a program that
// kept running goes on where it was. The file holds a digest of each session
// id, never the id, and is readable by its owner only; what a user may do
// is read again from the database. Thread-safe.
class TSessionStore
{
public:
    struct Entry
    {
        int userNum = 0;
        QDateTime lastUsed;
    };

    // An empty path keeps nothing.
    explicit TSessionStore(const QString &path = QString());
    void setPath(const QString &path);

    // Reads the file; sessions idle longer than timeoutSecs are dropped.
    void load(qint64 timeoutSecs);
    // The stored session of id, when there is one.
    bool find(const QString &id, Entry &entry) const;
    void remember(const QString &id, int userNum);
    // Notes a use; the file is written at most once a minute a session.
    void used(const QString &id);
    void forget(const QString &id);
    // Drops the sessions idle longer than timeoutSecs (their use noted at most a minute late).
    void forgetIdle(qint64 timeoutSecs);

private:
    static QByteArray digest(const QString &id);
    void write();

    mutable QMutex m_mutex;
    QString m_path;
    QHash<QByteArray, Entry> m_entries;
};
