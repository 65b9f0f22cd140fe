#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QWaitCondition>

// The replies of recent transactions by session and transaction id, so that
// a transaction sent again after its reply was lost is answered with the
// first one's result instead of running twice. Only the same document counts
// as sent again (its digest is kept); another one under the same id runs. A
// copy that arrives while the first still runs waits for it.
class TTransactionMemo
{
public:
    explicit TTransactionMemo(int maxEntries = 4096, int keepMs = 60 * 60 * 1000)
        : m_maxEntries(maxEntries), m_keepMs(keepMs)
    {
    }

    // True with the stored reply when the transaction ran; else it is marked
    // as running and the caller must finish() it.
    bool begin(const QString &sessionId, const QString &transId, const QByteArray &digest, QByteArray &reply);
    void finish(const QString &sessionId, const QString &transId, const QByteArray &reply);
    // Forgets a session's transactions (the session ended).
    void forget(const QString &sessionId);

private:
    struct Entry
    {
        bool running = true;
        QByteArray digest;
        QByteArray reply;
        qint64 stored = 0;
    };
    static QString key(const QString &sessionId, const QString &transId)
    {
        return sessionId + QLatin1Char('/') + transId;
    }
    void prune(qint64 now);

    int m_maxEntries;
    int m_keepMs;
    QMutex m_mutex;
    QWaitCondition m_done;
    QHash<QString, Entry> m_entries;
    QElapsedTimer m_clock;
};
