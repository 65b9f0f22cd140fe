#include "sound/midi/timers.h"

#include <QElapsedTimer>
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
        const int n = m_calls++;
        return m_waits.value(n, m_waits.isEmpty() ? 100 : m_waits.last());
    }
    int calls() const { return m_calls; }

private:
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
    QElapsedTimer t;
    t.start();
    timer.stopThread();
    QVERIFY2(t.elapsed() < 60, qPrintable(QString::number(t.elapsed())));
    QVERIFY(!timer.thread());
    QCOMPARE(callback.calls(), 0);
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
    QTRY_VERIFY_WITH_TIMEOUT(callback.calls() >= 51, 2000);
    QVERIFY2(t.elapsed() < 1000, qPrintable(QString::number(t.elapsed())));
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
    QTest::qWait(10);
    const int calls = callback.calls();
    QTest::qWait(30);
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
    TScriptedCallback callback({100});
    THiResTimer timer;
    timer.startThread(&callback);
    QTest::qWait(10);
    QElapsedTimer t;
    t.start();
    timer.setActive(true);
    QTRY_VERIFY_WITH_TIMEOUT(callback.calls() > 0, 1000);
    QVERIFY2(t.elapsed() < 60, qPrintable(QString::number(t.elapsed())));
}

QTEST_GUILESS_MAIN(TestTimers)
#include "tst_timers.moc"
