#include "sound/midi/timers.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QtTest>

#include <atomic>

namespace {

// Returns the queued waits one by one, then the last one for ever.
class TScriptedCallback : public TTimerCallback
{
public:
    explicit TScriptedCallback(QVector<int> waits) : m_waits(std::move(waits)) {}
    int timerStep() override
    {
        if (m_clock.isValid())
            m_lastCallMs = m_clock.elapsed();
        const int n = m_calls++;
        return m_waits.value(n, m_waits.isEmpty() ? 100 : m_waits.last());
    }
    int calls() const { return m_calls; }
    // Starts the time base that lastCallMs counts from.
    void startClock() { m_clock.start(); }
    qint64 lastCallMs() const { return m_lastCallMs; }

private:
    QElapsedTimer m_clock;
    std::atomic<qint64> m_lastCallMs{-1};
    QVector<int> m_waits;
    std::atomic<int> m_calls{0};
};

} // namespace

class TestTimers : public QObject
{
    Q_OBJECT

private slots:
    void stopwatch();
    void stopwatchWithoutClock();
    void stopIdleThreadPromptly();
    void stopWakesLongWait();
    void zeroWaitRunsAgainAtOnce();
    void inactiveThreadDoesNotCall();
    void secondStartKeepsThread();
    void activationWakesThread();
};

void TestTimers::stopwatch()
{
    TManualClock clock;
    clock.setNow(0);          // a clock reading of 0 still counts as started
    TMillisecondStopwatch watch(nullptr, &clock);
    QVERIFY(watch.isNull());
    clock.advance(30);
    QCOMPARE(watch.elapsedMs(), 0);
    watch.start();
    QVERIFY(!watch.isNull());
    clock.advance(1234);
    QCOMPARE(watch.elapsedMs(), 1234);
    watch.reset();
    QVERIFY(watch.isNull());
    QCOMPARE(watch.elapsedMs(), 0);
}

void TestTimers::stopwatchWithoutClock()
{
    TMillisecondStopwatch watch;
    watch.setClock(nullptr);
    watch.start();
    QVERIFY(watch.isNull());
    QCOMPARE(watch.elapsedMs(), 0);
}

void TestTimers::stopIdleThreadPromptly()
{
    TScriptedCallback callback({100});
    THiResTimer timer;
    timer.setObjectName(QStringLiteral("Test"));
    timer.startThread(&callback);
    QVERIFY(timer.thread());
    QCOMPARE(timer.thread()->objectName(), QStringLiteral("TestTimerThread"));
    QTest::qWait(20);         // let it fall into its idle sleep
    QPointer<TTimerThread> thread = timer.thread();
    QElapsedTimer t;
    t.start();
    timer.stopThread();
    QVERIFY2(t.elapsed() < 100, qPrintable(QString::number(t.elapsed())));
    QVERIFY(!timer.thread());
    QVERIFY(thread.isNull());
    QCOMPARE(callback.calls(), 0);
}

void TestTimers::stopWakesLongWait()
{
    // a step asked for five seconds; stopping must not wait for them
    TScriptedCallback callback({5000});
    THiResTimer timer;
    timer.startThread(&callback);
    timer.setActive(true);
    QTRY_VERIFY(callback.calls() == 1);
    QElapsedTimer t;
    t.start();
    timer.stopThread();
    QVERIFY2(t.elapsed() < 1000, qPrintable(QString::number(t.elapsed())));
    QCOMPARE(callback.calls(), 1);
}

void TestTimers::zeroWaitRunsAgainAtOnce()
{
    // fifty steps returning 0, then long waits: sleeping between them would take seconds
    TScriptedCallback callback(QVector<int>(50, 0) << 100);
    THiResTimer timer;
    timer.startThread(&callback);
    QElapsedTimer t;
    t.start();
    timer.setActive(true);
    QTRY_VERIFY_WITH_TIMEOUT(callback.calls() >= 51, 3000);
    QVERIFY2(t.elapsed() < 2500, qPrintable(QString::number(t.elapsed())));
    timer.stopThread();
}

void TestTimers::inactiveThreadDoesNotCall()
{
    TScriptedCallback callback({0});
    THiResTimer timer;
    timer.startThread(&callback);
    QTest::qWait(30);
    QCOMPARE(callback.calls(), 0);
    timer.setActive(true);
    QTRY_VERIFY(callback.calls() > 0);
    timer.setActive(false);
    QTest::qWait(50);                 // a step under way when switched off may finish
    const int calls = callback.calls();
    QTest::qWait(50);
    QCOMPARE(callback.calls(), calls);
}

void TestTimers::secondStartKeepsThread()
{
    TScriptedCallback first({5});
    TScriptedCallback second({5});
    THiResTimer timer;
    timer.startThread(&first);
    TTimerThread *thread = timer.thread();
    timer.startThread(&second);
    QCOMPARE(timer.thread(), thread);
    QCOMPARE(timer.thread()->callback(), static_cast<TTimerCallback *>(&first));
    timer.setActive(true);
    QTRY_VERIFY(first.calls() > 0);
    QCOMPARE(second.calls(), 0);
}

void TestTimers::activationWakesThread()
{
    TScriptedCallback callback({5000, 5000});
    callback.startClock();
    THiResTimer timer;
    timer.startThread(&callback);
    timer.setActive(true);
    QTRY_VERIFY(callback.calls() == 1);
    const qint64 first = callback.lastCallMs();
    timer.setActive(true);            // wakes the thread out of its five-second wait
    QTRY_VERIFY_WITH_TIMEOUT(callback.calls() == 2, 2000);
    QVERIFY2(callback.lastCallMs() - first < 1000, qPrintable(QString::number(callback.lastCallMs() - first)));
}

QTEST_GUILESS_MAIN(TestTimers)
#include "tst_timers.moc"
