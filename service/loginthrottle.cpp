/*
 * Decides whether a password attempt is refused, or checked and answered after a delay, from the
 * failures counted for its name and address together and for each alone. A caller asks admit()
 * first, which books the attempt on its pair, then reports the outcome through failed(),
 * succeeded() or released(), which ends the booking. The four maps and the clock are shared under
 * m_mutex: the public methods that use them lock it, and the private helpers expect it held.
 * Nothing is stored, so the counts end with the object.
 */
#include "service/loginthrottle.h"

#include <QMutexLocker>

namespace {
// An attempt let through and never settled stops holding its pair back after this.
constexpr qint64 kPendingForMs = 60000;
// Longer names are counted by their beginning: no user has one.
constexpr int kKeyLength = 128;
}

// Starts the clock at its first call; the 1 added keeps each reading above the 0 that an Entry's
// times start with.
qint64 TLoginThrottle::now() const
{
    if (!m_clock.isValid())
        m_clock.start();
    return m_clock.elapsed() + 1;
}

QString TLoginThrottle::key(const QString &loginName)
{
    // the database compares texts padded with blanks
    int length = loginName.size();
    while (length > 0 && loginName.at(length - 1) == QLatin1Char(' '))
        --length;
    return loginName.left(qMin(length, kKeyLength)).toUpper();
}

QString TLoginThrottle::pairKey(const QString &name, const QString &address)
{
    // no text of an XML attribute holds a zero
    return name + QChar(0) + address;
}

// Looks up an entry, erasing it when it has gone unused for longer than keepMs, or forgetAfterMs
// when keepMs is negative. It leaves lastUsed alone, so looking does not prolong an entry's life.
TLoginThrottle::Entry *TLoginThrottle::find(Map &map, const QString &key, qint64 at, qint64 keepMs)
{
    auto it = map.find(key);
    if (it == map.end())
        return nullptr;
    if (at - it->lastUsed > (keepMs < 0 ? m_limits.forgetAfterMs : keepMs)) {
        map.erase(it);
        return nullptr;
    }
    return &*it;
}

TLoginThrottle::Entry &TLoginThrottle::entry(Map &map, const QString &key, qint64 at)
{
    // Room is made only for a missing key, so a known entry is not pruned just before its use.
    if (!find(map, key, at, &map == &m_own ? m_limits.ownAddressForMs : -1))
        prune(map, at);
    Entry &e = map[key];
    e.lastUsed = at;
    return e;
}

void TLoginThrottle::prune(Map &map, qint64 at)
{
    if (map.size() < m_limits.maxKeys)
        return;
    const qint64 keepMs = &map == &m_own ? m_limits.ownAddressForMs : m_limits.forgetAfterMs;
    for (auto it = map.begin(); it != map.end();) {
        if (at - it->lastUsed > keepMs)
            it = map.erase(it);
        else
            ++it;
    }
    // Stops one below maxKeys, so that the entry about to be added fits.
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
    // With the default limits, 0 failures over give 1000 ms, 3 give 8000, and 6 give 64000, cut to
    // 60000. The bound of 20 keeps the shift in range however high the count.
    return int(qMin<qint64>(qint64(m_limits.baseDelayMs) << qBound(0, overFree, 20), m_limits.maxDelayMs));
}

int TLoginThrottle::pairRefusal(const Entry *pair, qint64 at) const
{
    if (!pair)
        return 0;
    // pendingSince is the time of the latest booking, so each new attempt let through keeps older
    // unsettled ones counted as well.
    const int pending = at - pair->pendingSince > kPendingForMs ? 0 : pair->pending;
    if (pair->failures < m_limits.freeFailuresPerPair)
        return pending < m_limits.checkedAtOncePerPair ? 0 : m_limits.baseDelayMs;
    // beyond the free ones, one attempt at a time
    if (pending > 0)
        return int(qMax<qint64>(pair->notBefore - at, m_limits.baseDelayMs));
    return int(qMax<qint64>(pair->notBefore - at, 0));
}

qint64 TLoginThrottle::turn(const Entry *e, int freeFailures, int ceilingMs, qint64 at, int &refuseMs) const
{
    if (!e || e->failures < freeFailures)
        return 0;
    const qint64 wait = qMax<qint64>(e->nextSlot - at, 0);
    if (wait <= ceilingMs)
        return wait;
    // A turn 5000 ms off under a ceiling of 3000 is refused for 2000 ms, after which it lies just
    // within the ceiling.
    refuseMs = int(wait - ceilingMs);
    return -1;
}

// Moves the next turn one delay past the slot just taken. For a name with 10 failures whose turn
// has come, attempts at the same moment wait 0, 1000, 2000 and 3000 ms; the fifth finds its turn
// 4000 ms off and is refused.
void TLoginThrottle::book(Entry *e, int freeFailures, int ceilingMs, qint64 slot)
{
    if (e && e->failures >= freeFailures)
        e->nextSlot = slot + qMin(delayFor(e->failures - freeFailures), ceilingMs);
}

TLoginThrottle::Verdict TLoginThrottle::admitLocked(const QString &name, const QString &address, qint64 at)
{
    Verdict verdict;
    const QString pair = pairKey(name, address);
    // An own address skips the name and address levels below, but still has to pass the pair's
    // check.
    const bool own = !name.isEmpty() && find(m_own, pair, at, m_limits.ownAddressForMs);
    if (!name.isEmpty()) {
        verdict.refuseMs = pairRefusal(find(m_pairs, pair, at), at);
        if (verdict.refuseMs > 0)
            return verdict;
    }
    Entry *byName = own || name.isEmpty() ? nullptr : find(m_names, name, at);
    Entry *byAddress = own ? nullptr : find(m_addresses, address, at);
    int nameRefusal = 0;
    int addressRefusal = 0;
    const qint64 nameWait = turn(byName, m_limits.freeFailuresPerName, m_limits.nameCeilingMs, at, nameRefusal);
    const qint64 addressWait = turn(byAddress, m_limits.freeFailuresPerAddress, m_limits.maxDelayMs, at, addressRefusal);
    // Both levels are asked before either is booked, so a refused attempt uses up no turn.
    if (nameWait < 0 || addressWait < 0) {
        verdict.refuseMs = qMax(nameRefusal, addressRefusal);
        return verdict;
    }
    book(byName, m_limits.freeFailuresPerName, m_limits.nameCeilingMs, at + nameWait);
    book(byAddress, m_limits.freeFailuresPerAddress, m_limits.maxDelayMs, at + addressWait);
    verdict.delayMs = int(qMax(nameWait, addressWait));
    if (!name.isEmpty()) {
        Entry &booked = entry(m_pairs, pair, at);
        if (at - booked.pendingSince > kPendingForMs)
            booked.pending = 0;
        ++booked.pending;
        booked.pendingSince = at;
    }
    return verdict;
}

TLoginThrottle::Verdict TLoginThrottle::admit(const QString &loginName, const QString &address)
{
    QMutexLocker lock(&m_mutex);
    return admitLocked(key(loginName), address, now());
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
        // Admissions refresh a pair's lastUsed and can keep it alive long after its last failure,
        // so old failures are dropped here by lastFailure.
        if (e.failures > 0 && at - e.lastFailure > m_limits.forgetAfterMs)
            e.failures = 0;
        ++e.failures;
        e.lastFailure = at;
        return &e;
    };
    // a failure beyond a level's free ones puts its next turn off
    auto putOff = [this, at](Entry *e, int freeFailures, int ceilingMs) {
        // A turn already booked further ahead is kept.
        if (e->failures >= freeFailures)
            e->nextSlot = qMax(e->nextSlot, at + qMin(delayFor(e->failures - freeFailures), ceilingMs));
    };
    const QString name = key(loginName);
    if (!name.isEmpty()) {
        Entry &pair = entry(m_pairs, pairKey(name, address), at);
        settle(&pair);
        count(pair);
        // By default the third failure holds the pair back 1000 ms, the fourth 2000. As a pair
        // counts for its name only up to the third, a name's ten failures take at least four
        // addresses, unless a pair's count starts again.
        if (pair.failures >= m_limits.freeFailuresPerPair)
            pair.notBefore = at + delayFor(pair.failures - m_limits.freeFailuresPerPair);
        // an address counts for the name only with its free failures
        if (pair.failures <= m_limits.freeFailuresPerPair)
            putOff(count(entry(m_names, name, at)), m_limits.freeFailuresPerName, m_limits.nameCeilingMs);
    }
    putOff(count(entry(m_addresses, address, at)), m_limits.freeFailuresPerAddress, m_limits.maxDelayMs);
}

void TLoginThrottle::succeeded(const QString &loginName, const QString &address)
{
    QMutexLocker lock(&m_mutex);
    const QString name = key(loginName);
    // The counts of the name and of the address stay as they are here; the entry in m_own is what
    // lets later attempts of this pair pass both levels.
    if (!address.isEmpty()) {
        m_pairs.remove(pairKey(name, address));
        if (!name.isEmpty())
            entry(m_own, pairKey(name, address), now());
        return;
    }
    // The zero that ends the prefix keeps ANN from matching the pairs of ANNA.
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
    const QString name = key(loginName);
    // Uses find() and not entry(), so that a pair dropped meanwhile is not made anew.
    if (!name.isEmpty())
        settle(find(m_pairs, pairKey(name, address), now()));
}

int TLoginThrottle::keyCount() const
{
    QMutexLocker lock(&m_mutex);
    // Entries past their time still count until a lookup or prune() erases them.
    return m_pairs.size() + m_names.size() + m_addresses.size() + m_own.size();
}
