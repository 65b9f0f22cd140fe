#include "service/transactionmemo.h"

#include <QMutexLocker>

bool TTransactionMemo::begin(const QString &sessionId, const QString &transId, const QByteArray &digest,
                             QByteArray &reply)
{
    QMutexLocker lock(&m_mutex);
    if (!m_clock.isValid())
        m_clock.start();
    const QString k = key(sessionId, transId);
    auto it = m_entries.find(k);
    while (it != m_entries.end() && it->running) {
        m_done.wait(&m_mutex);
        it = m_entries.find(k);
    }
    if (it != m_entries.end() && it->digest == digest) {
        reply = it->reply;
        return true;
    }
    prune(m_clock.elapsed());
    Entry running;
    running.digest = digest;
    m_entries.insert(k, running);
    return false;
}

void TTransactionMemo::finish(const QString &sessionId, const QString &transId, const QByteArray &reply)
{
    QMutexLocker lock(&m_mutex);
    Entry &e = m_entries[key(sessionId, transId)];
    e.running = false;
    e.reply = reply;
    e.stored = m_clock.elapsed();
    m_done.wakeAll();
}

void TTransactionMemo::forget(const QString &sessionId)
{
    QMutexLocker lock(&m_mutex);
    const QString prefix = sessionId + QLatin1Char('/');
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (!it->running && it.key().startsWith(prefix))
            it = m_entries.erase(it);
        else
            ++it;
    }
}

void TTransactionMemo::prune(qint64 now)
{
    if (m_entries.size() < m_maxEntries)
        return;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (!it->running && now - it->stored > m_keepMs)
            it = m_entries.erase(it);
        else
            ++it;
    }
    while (m_entries.size() >= m_maxEntries) {
        auto oldest = m_entries.end();
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (!it->running && (oldest == m_entries.end() || it->stored < oldest->stored))
                oldest = it;
        }
        if (oldest == m_entries.end())
            break;
        m_entries.erase(oldest);
    }
}
