#include "service/loginthrottle.h"

#include <QMutexLocker>

namespace {
// An attempt let through and never settled stops holding its pair back after this.
constexpr qint64 kPendingForMs = 60000;
}

qint64 TLoginThrottle::now() const
{
    if (!m_clock.isValid())
        m_clock.start();
    return m_clock.elapsed() + 1;
}

QString TLoginThrottle::pairKey(const QString &name, const QString &address)
{
    return name + QLatin1Char('\n') + address;
}

TLoginThrottle::Entry *TLoginThrottle::find(Map &map, const QString &key, qint64 at)
{
    auto it = map.find(key);
    if (it == map.end())
        return nullptr;
    if (at - it->lastUsed > m_limits.forgetAfterMs) {
        map.erase(it);
        return nullptr;
    }
    return &*it;
}

TLoginThrottle::Entry &TLoginThrottle::entry(Map &map, const QString &key, qint64 at)
{
    if (!find(map, key, at))
        prune(map, at);
    Entry &e = map[key];
    e.lastUsed = at;
    return e;
}

void TLoginThrottle::prune(Map &map, qint64 at)
{
    if (map.size() < m_limits.maxKeys)
        return;
    for (auto it = map.begin(); it != map.end();) {
        if (at - it->lastUsed > m_limits.forgetAfterMs)
            it = map.erase(it);
        else
            ++it;
    }
    while (map.size() >= m_limits.maxKeys) {
        auto oldest = map.begin();
        for (auto it = map.begin(); it != map.end(); ++it) {
            if (it->lastUsed < oldest->lastUsed)
                oldest = it;
        }
        map.erase(oldest);
    }
}

int TLoginThrottle::delayFor(int overFree) const
{
    return int(qMin<qint64>(qint64(m_limits.baseDelayMs) << qBound(0, overFree, 20), m_limits.maxDelayMs));
}

int TLoginThrottle::pairRefusal(const Entry *pair, qint64 at) const
{
    if (!pair)
        return 0;
    const int pending = at - pair->pendingSince > kPendingForMs ? 0 : pair->pending;
    if (pair->failures < m_limits.freeFailuresPerPair)
        return pending < m_limits.checkedAtOncePerPair ? 0 : m_limits.baseDelayMs;
    // beyond the free ones, one attempt at a time
    if (pending > 0)
        return int(qMax<qint64>(pair->notBefore - at, m_limits.baseDelayMs));
    return int(qMax<qint64>(pair->notBefore - at, 0));
}

int TLoginThrottle::slotDelay(Entry *e, int freeFailures, int ceilingMs, qint64 at)
{
    if (!e || e->failures < freeFailures)
        return 0;
    const qint64 slot = qMax(at, e->nextSlot);
    const qint64 wait = qMin<qint64>(slot + delayFor(e->failures - freeFailures) - at, ceilingMs);
    e->nextSlot = at + wait;
    return int(wait);
}

TLoginThrottle::Verdict TLoginThrottle::admitLocked(const QString &name, const QString &pair,
                                                    const QString &address, qint64 at)
{
    Verdict verdict;
    if (!name.isEmpty()) {
        verdict.refuseMs = pairRefusal(find(m_pairs, pair, at), at);
        if (verdict.refuseMs > 0)
            return verdict;
        verdict.delayMs = slotDelay(find(m_names, name, at), m_limits.freeFailuresPerName, m_limits.nameCeilingMs, at);
        Entry &booked = entry(m_pairs, pair, at);
        if (at - booked.pendingSince > kPendingForMs)
            booked.pending = 0;
        ++booked.pending;
        booked.pendingSince = at;
    }
    verdict.delayMs = qMax(verdict.delayMs, slotDelay(find(m_addresses, address, at), m_limits.freeFailuresPerAddress,
                                                      m_limits.maxDelayMs, at));
    return verdict;
}

TLoginThrottle::Verdict TLoginThrottle::admit(const QString &loginName, const QString &address)
{
    QMutexLocker lock(&m_mutex);
    const QString name = loginName.toUpper();
    return admitLocked(name, pairKey(name, address), address, now());
}

int TLoginThrottle::reserve(const QString &loginName, const QString &address)
{
    QMutexLocker lock(&m_mutex);
    const qint64 at = now();
    const QString name = loginName.toUpper();
    const QString key = pairKey(name, address);
    const Verdict verdict = admitLocked(name, key, address, at);
    if (verdict.refuseMs <= 0)
        return verdict.delayMs;
    // the caller waits, then checks: its turn comes after the ones booked before it
    Entry &pair = entry(m_pairs, key, at);
    const qint64 slot = qMax(at + verdict.refuseMs, pair.nextSlot);
    pair.nextSlot = slot + delayFor(pair.failures + pair.pending - m_limits.freeFailuresPerPair);
    ++pair.pending;
    pair.pendingSince = at;
    return int(slot - at);
}

void TLoginThrottle::settle(Entry *pair)
{
    if (pair && pair->pending > 0)
        --pair->pending;
}

void TLoginThrottle::failed(const QString &loginName, const QString &address)
{
    QMutexLocker lock(&m_mutex);
    const qint64 at = now();
    auto count = [this, at](Entry &e) {
        if (e.failures > 0 && at - e.lastFailure > m_limits.forgetAfterMs)
            e.failures = 0;
        ++e.failures;
        e.lastFailure = at;
    };
    const QString name = loginName.toUpper();
    if (!name.isEmpty()) {
        Entry &pair = entry(m_pairs, pairKey(name, address), at);
        settle(&pair);
        count(pair);
        if (pair.failures >= m_limits.freeFailuresPerPair)
            pair.notBefore = at + delayFor(pair.failures - m_limits.freeFailuresPerPair);
        // an address counts for the name only with its free failures
        if (pair.failures <= m_limits.freeFailuresPerPair)
            count(entry(m_names, name, at));
    }
    count(entry(m_addresses, address, at));
}

void TLoginThrottle::succeeded(const QString &loginName, const QString &address)
{
    QMutexLocker lock(&m_mutex);
    const QString name = loginName.toUpper();
    if (!address.isEmpty()) {
        m_pairs.remove(pairKey(name, address));
        return;
    }
    const QString prefix = pairKey(name, QString());
    for (auto it = m_pairs.begin(); it != m_pairs.end();) {
        if (it.key().startsWith(prefix))
            it = m_pairs.erase(it);
        else
            ++it;
    }
    m_names.remove(name);
}

void TLoginThrottle::released(const QString &loginName, const QString &address)
{
    QMutexLocker lock(&m_mutex);
    const QString name = loginName.toUpper();
    if (!name.isEmpty())
        settle(find(m_pairs, pairKey(name, address), now()));
}

int TLoginThrottle::keyCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_pairs.size() + m_names.size() + m_addresses.size();
}
