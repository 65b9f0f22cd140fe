#pragma once
// The age of an input event: how long ago, in milliseconds, the key, button
// or note happened, from the time stamp the event carries.

#include <QtGlobal>

class IMillisecondClock;

// X server and compositor time stamps and the MIDI input's clock count
// CLOCK_MONOTONIC milliseconds on Linux. A base that proves otherwise (its
// first age below 0 or above 10 s) is measured against the smallest lag it
// has shown instead.
class TInputClock
{
public:
    // now: the clock the stamps are compared with; none reads CLOCK_MONOTONIC.
    explicit TInputClock(IMillisecondClock *now = nullptr);

    void setClock(IMillisecondClock *now) { m_clock = now; reset(); }
    void reset();
    // Milliseconds since the event stamped so; 0 for a stamp of 0 (none), a
    // stamp from the future or a negative age.
    int ageMs(quint64 stamp);
    bool usesSmallestLag() const { return m_fallback; }
    qint64 nowMs() const;

    // The clock of keyboard and mouse events (QInputEvent::timestamp).
    static TInputClock &events();
    // The clock of the MIDI hub's notes (msecSinceStarted).
    static TInputClock &midi();

private:
    IMillisecondClock *m_clock = nullptr;
    bool m_checked = false;
    bool m_fallback = false;
    qint64 m_smallestLag = 0;
};
