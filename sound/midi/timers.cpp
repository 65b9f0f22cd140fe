#include "sound/midi/timers.h"

#include <QElapsedTimer>
#include <QMutexLocker>

namespace {

class TMonotonicClock : public IMillisecondClock
{
public:
    TMonotonicClock() { m_timer.start(); }
    qint64 nowMs() const override { return m_timer.elapsed(); }

private:
    QElapsedTimer m_timer;
};

} // namespace

IMillisecondClock *monotonicClock()
{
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
    m_started = true;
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

void TTimerThread::sleepFor(int ms)
{
    QMutexLocker lock(&m_sleepLock);
    if (!m_quit)
        m_wake.wait(&m_sleepLock, ulong(ms));
}

void TTimerThread::run()
{
    while (!m_quit) {
        int wait = 100;
        if (m_active && m_callback) {
            wait = m_callback->timerStep();
            if (wait <= 0)
                continue;
        }
        sleepFor(wait);
    }
}

// ---------------------------------------------------------------------------

THiResTimer::THiResTimer(QObject *parent, IMillisecondClock *clock)
    : TMillisecondStopwatch(parent, clock)
{
}

THiResTimer::~THiResTimer()
{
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
    delete m_thread;
    m_thread = nullptr;
}
