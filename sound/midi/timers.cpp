/*
 * Measures elapsed time against an exchangeable clock and calls a callback repeatedly on a thread
 * of its own. The thread starts out asleep; setActive lets run() call the callback, whose return
 * value sets the pause before the next call. The active and quit flags change under m_sleepLock,
 * so a wake-up cannot fall between testing them and starting to wait.
 */
#include "sound/midi/timers.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMutexLocker>

namespace {

class TMonotonicClock : public IMillisecondClock
{
public:
    TMonotonicClock() { m_timer.start(); }
    qint64 nowMs() const override { return m_timer.elapsed(); }
    qint64 nowUs() const override { return m_timer.nsecsElapsed() / 1000; }

private:
    QElapsedTimer m_timer;
};

} // namespace

IMillisecondClock *monotonicClock()
{
    // Built at the first call, which is also where its time begins.
    static TMonotonicClock clock;
    return &clock;
}

TMillisecondStopwatch::TMillisecondStopwatch(QObject *parent, IMillisecondClock *clock)
    : QObject(parent), m_clock(clock ? clock : monotonicClock())
{
}

void TMillisecondStopwatch::start()
{
    if (!m_clock)
        return;
    m_startCount = m_lastCount = m_clock->nowMs();
    m_startUs = m_clock->nowUs();
    m_started = true;
}

qint64 TMillisecondStopwatch::elapsedUs() const
{
    if (!m_clock || !m_started)
        return 0;
    const qint64 us = m_clock->nowUs() - m_startUs;
    // A clock swapped in after start() may read lower than the start count; that gives 0, not a
    // negative time.
    return us < 0 ? 0 : us;
}

int TMillisecondStopwatch::elapsedMs()
{
    if (!m_clock || !m_started)
        return 0;
    m_lastCount = m_clock->nowMs();
    const qint64 ms = m_lastCount - m_startCount;
    return ms < 0 ? 0 : int(qMin<qint64>(ms, INT_MAX));
}

// ---------------------------------------------------------------------------

TTimerThread::TTimerThread(TTimerCallback *callback, QObject *parent)
    : QThread(parent), m_callback(callback)
{
}

void TTimerThread::setActive(bool on)
{
    QMutexLocker lock(&m_sleepLock);
    m_active = on;
    if (on)
        m_wake.wakeAll();     // start at once instead of after the idle sleep
}

void TTimerThread::requestQuit()
{
    QMutexLocker lock(&m_sleepLock);
    m_active = false;
    m_quit = true;
    m_wake.wakeAll();
}

void TTimerThread::sleepForUs(qint64 us)
{
    // Sleep to a precise deadline 0.8 ms early, then give the processor away
    // until the deadline: a woken thread often comes late under load, and the
    // last stretch keeps the step on time.
    const qint64 spinNs = 800000;
    QElapsedTimer clock;
    clock.start();
    const qint64 target = us * 1000;
    {
        // Testing m_quit under the lock catches a requestQuit made before this wait, whose wake-up
        // would otherwise be lost.
        QMutexLocker lock(&m_sleepLock);
        if (m_quit)
            return;
        // A step of 2 ms waits 1.2 ms here and yields for the last 0.8 ms; one of 0.5 ms only
        // yields.
        if (target > spinNs) {
            QDeadlineTimer deadline(Qt::PreciseTimer);
            deadline.setPreciseRemainingTime(0, target - spinNs, Qt::PreciseTimer);
            if (m_wake.wait(&m_sleepLock, deadline))
                return; // woken on purpose
        }
    }
    while (!m_quit && clock.nsecsElapsed() < target)
        QThread::yieldCurrentThread();
}

void TTimerThread::run()
{
    while (!m_quit) {
        {
            // inactive, the thread sleeps until setActive or requestQuit: no
            // wake-ups while nothing plays
            QMutexLocker lock(&m_sleepLock);
            while (!m_quit && (!m_active || !m_callback))
                m_wake.wait(&m_sleepLock);
        }
        if (m_quit)
            return;
        const qint64 wait = m_callback->timerStepUs();
        // The next turn still tests the flags, so a callback that never waits can be stopped.
        if (wait <= 0)
            continue;
        sleepForUs(wait);
    }
}

// ---------------------------------------------------------------------------

THiResTimer::THiResTimer(QObject *parent, IMillisecondClock *clock)
    : TMillisecondStopwatch(parent, clock)
{
}

THiResTimer::~THiResTimer()
{
    // The thread must be joined here: QThread may not be destroyed while it runs, and as a child
    // it would be deleted by the QObject destructor.
    stopThread();
}

void THiResTimer::startThread(TTimerCallback *callback)
{
    if (m_thread)
        return;
    m_thread = new TTimerThread(callback, this);
    m_thread->setObjectName(objectName() + QStringLiteral("TimerThread"));
    // Without real-time rights the priority request fails quietly.
    m_thread->start(QThread::TimeCriticalPriority);
}

void THiResTimer::setActive(bool on)
{
    if (m_thread)
        m_thread->setActive(on);
}

void THiResTimer::stopThread()
{
    if (!m_thread)
        return;
    m_thread->requestQuit();
    m_thread->wait();
    // Deleting it also takes it off the parent's child list, so it is not deleted twice.
    delete m_thread;
    m_thread = nullptr;
}
