#pragma once
// Millisecond clock, stopwatch and the timer thread that drives the MIDI player.

#include <QMutex>
#include <QObject>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

// A source of milliseconds that never runs backwards.
class IMillisecondClock
{
public:
    virtual ~IMillisecondClock() = default;
    virtual qint64 nowMs() const = 0;
    // Microseconds on the same clock; clocks that only know milliseconds
    // give those.
    virtual qint64 nowUs() const { return nowMs() * 1000; }
};

// The process-wide monotonic clock (QElapsedTimer).
IMillisecondClock *monotonicClock();

// A clock that moves only when told to; tests drive players with it.
class TManualClock : public IMillisecondClock
{
public:
    qint64 nowMs() const override { return m_now.load(); }
    void setNow(qint64 ms) { m_now = ms; }
    void advance(qint64 ms) { m_now += ms; }

private:
    std::atomic<qint64> m_now{0};
};

class TTimerCallback
{
public:
    virtual ~TTimerCallback() = default;
    // Runs on the timer thread; returns the milliseconds to wait before the next
    // call (0 or less: call again at once).
    virtual int timerStep() = 0;
    // The same step with its wait in microseconds; the timer thread calls this.
    virtual qint64 timerStepUs() { return qint64(timerStep()) * 1000; }
};

class TMillisecondStopwatch : public QObject
{
    Q_OBJECT
public:
    explicit TMillisecondStopwatch(QObject *parent = nullptr, IMillisecondClock *clock = nullptr);

    void setClock(IMillisecondClock *clock) { m_clock = clock; }
    IMillisecondClock *clock() const { return m_clock; }
    void start();
    // 0 when not started or without a clock.
    int elapsedMs();
    // Microseconds since start, on the clock's own resolution.
    qint64 elapsedUs() const;
    bool isNull() const { return !m_started; }
    void reset() { m_started = false; }

private:
    IMillisecondClock *m_clock;
    bool m_started = false;
    qint64 m_startCount = 0;
    qint64 m_lastCount = 0;
    qint64 m_startUs = 0;
};

class TTimerThread : public QThread
{
    Q_OBJECT
public:
    TTimerThread(TTimerCallback *callback, QObject *parent);

    TTimerCallback *callback() const { return m_callback; }
    void setActive(bool on);
    bool isActive() const { return m_active; }
    // Asks the loop to end and wakes it from its sleep.
    void requestQuit();

protected:
    void run() override;

private:
    void sleepForUs(qint64 us);

    TTimerCallback *m_callback;
    std::atomic<bool> m_active{false};
    std::atomic<bool> m_quit{false};
    QMutex m_sleepLock;
    QWaitCondition m_wake;
};

class THiResTimer : public TMillisecondStopwatch
{
    Q_OBJECT
public:
    explicit THiResTimer(QObject *parent = nullptr, IMillisecondClock *clock = nullptr);
    ~THiResTimer() override;

    // Nothing when a thread exists.
    void startThread(TTimerCallback *callback);
    void setActive(bool on);
    // Wakes the thread and joins it after its current step.
    void stopThread();
    TTimerThread *thread() const { return m_thread; }

private:
    TTimerThread *m_thread = nullptr;
};
