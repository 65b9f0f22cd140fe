#include "service/loginthrottle.h"

#include <QMutexLocker>

qint64 TLoginThrottle::now() const
{
    if (!m_clock.isValid())
        m_clock.start();
    return m_clock.elapsed() + 1;
}

int TLoginThrottle::reserveKey(QHash<QString, Entry> &map, const QString &key, int freeFailures, qint64 at)
{
    auto it = map.find(key);
    if (it == map.end())
        return 0;
    if (at - it->lastFailure > m_limits.forgetAfterMs) {
        map.erase(it);
        return 0;
    }
    const int over = it->failures - freeFailures;
    if (over <= 0)
        return 0;
    const qint64 delay = qMin<qint64>(qint64(m_limits.baseDelayMs) << qMin(over - 1, 20), m_limits.maxDelayMs);
    const qint64 slot = qMax(at, it->nextSlot);
    it->nextSlot = slot + delay;
    return int(slot + delay - at);
}

int TLoginThrottle::reserve(const QString &loginName, const QString &address)
{
    QMutexLocker lock(&m_mutex);
    const qint64 at = now();
    const int byName =
        loginName.isEmpty() ? 0 : reserveKey(m_names, loginName.toUpper(), m_limits.freeFailuresPerName, at);
    const int byAddress = reserveKey(m_addresses, address, m_limits.freeFailuresPerAddress, at);
    return qMax(byName, byAddress);
}

void TLoginThrottle::prune(QHash<QString, Entry> &map, qint64 at)
{
    if (map.size() < m_limits.maxKeys)
        return;
    for (auto it = map.begin(); it != map.end();) {
        if (at - it->lastFailure > m_limits.forgetAfterMs)
            it = map.erase(it);
        else
            ++it;
    }
    while (map.size() >= m_limits.maxKeys) {
        auto oldest = map.begin();
        for (auto it = map.begin(); it != map.end(); ++it) {
            if (it->lastFailure < oldest->lastFailure)
                oldest = it;
        }
        map.erase(oldest);
    }
}

void TLoginThrottle::addFailure(QHash<QString, Entry> &map, const QString &key, qint64 at)
{
    if (!map.contains(key))
        prune(map, at);
    Entry &e = map[key];
    if (e.failures > 0 && at - e.lastFailure > m_limits.forgetAfterMs)
        e = Entry();
    ++e.failures;
    e.lastFailure = at;
}

void TLoginThrottle::failed(const QString &loginName, const QString &address)
{
    QMutexLocker lock(&m_mutex);
    const qint64 at = now();
    if (!loginName.isEmpty())
        addFailure(m_names, loginName.toUpper(), at);
    addFailure(m_addresses, address, at);
}

void TLoginThrottle::succeeded(const QString &loginName)
{
    QMutexLocker lock(&m_mutex);
    m_names.remove(loginName.toUpper());
}

int TLoginThrottle::keyCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_names.size() + m_addresses.size();
}
