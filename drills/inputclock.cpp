/*
 * Turns event stamps into ages. The first nonzero stamp after a reset decides for the later ones
 * whether they share the clock's base or are measured against the smallest lag seen, so each
 * source of stamps needs its own instance.
 */
#include "drills/inputclock.h"

#include "sound/midi/timers.h"

#include <ctime>

namespace {

const qint64 largestTrustedAge = 10000;

} // namespace

TInputClock::TInputClock(IMillisecondClock *now) : m_clock(now)
{
}

void TInputClock::reset()
{
    m_checked = false;
    m_fallback = false;
    m_smallestLag = 0;
}

qint64 TInputClock::nowMs() const
{
    if (m_clock)
        return m_clock->nowMs();
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

int TInputClock::ageMs(quint64 stamp)
{
    if (stamp == 0)
        return 0;
    const qint64 now = nowMs();
    if (!m_checked) {
        m_checked = true;
        // Stamps are 32-bit milliseconds that wrap; compare them modulo 2^32.
        const qint64 age = qint32(quint32(now) - quint32(stamp));
        m_fallback = age < 0 || age > largestTrustedAge;
        if (m_fallback)
            m_smallestLag = now - qint64(stamp);
    }
    qint64 age;
    if (m_fallback) {
        const qint64 lag = now - qint64(stamp);
        // A smaller lag becomes the new zero: lags of 5000, 5020 and 4990 give ages 0, 20 and 0.
        if (lag < m_smallestLag)
            m_smallestLag = lag;
        age = lag - m_smallestLag;
    } else {
        // Across the wrap, now 4294967301 and stamp 4294967290 still give 11.
        age = qint32(quint32(now) - quint32(stamp));
    }
    if (age < 0)
        return 0;
    return int(qMin<qint64>(age, 0x7FFFFFFF));
}

TInputClock &TInputClock::events()
{
    static TInputClock clock;
    return clock;
}

TInputClock &TInputClock::midi()
{
    static TInputClock clock;
    return clock;
}
