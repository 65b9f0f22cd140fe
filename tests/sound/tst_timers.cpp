#include "sound/midi/timers.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QDir>
#include <QFile>
#include <QtTest>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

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

// The peer of a stop: how long this machine now takes to wake a plain
// thread asleep on a condition and to join it, in ms.
qint64 peerWakeAndJoinMs()
{
    std::mutex mutex;
    std::condition_variable woken;
    bool quit = false;
    std::atomic<bool> asleep{false};
    std::thread peer([&] {
        std::unique_lock<std::mutex> lock(mutex);
        asleep = true;
        woken.wait(lock, [&] { return quit; });
    });
    while (!asleep)
        QThread::msleep(1);
    QThread::msleep(20);
    QElapsedTimer t;
    t.start();
    {
        std::lock_guard<std::mutex> lock(mutex);
        quit = true;
    }
    woken.notify_all();
    peer.join();
    return t.elapsed();
}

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
    void inactiveThreadDoesNotWake();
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
    const qint64 took = t.elapsed();
    // an idle thread not woken would never stop; a busy machine takes as
    // long to wake and join a plain thread
    const qint64 peer = peerWakeAndJoinMs();
    QVERIFY2(took < 1000 + peer, qPrintable(QStringLiteral("%1 ms, a plain thread %2 ms").arg(took).arg(peer)));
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
    const qint64 took = t.elapsed();
    const qint64 peer = peerWakeAndJoinMs();
    QVERIFY2(took < 1000 + peer, qPrintable(QStringLiteral("%1 ms, a plain thread %2 ms").arg(took).arg(peer)));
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
    // a step under way when switched off may finish: one call at most
    const int calls = callback.calls();
    QTest::qWait(400);
    QVERIFY2(callback.calls() <= calls + 1, qPrintable(QString::number(callback.calls() - calls)));
}

// Context switches of this process's thread of that name, -1 without one.
static qint64 threadSwitches(const QString &name)
{
    for (const QString &task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(QStringLiteral("/proc/self/task/%1/status").arg(task));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> lines = f.readAll().split('\n');
        if (lines.isEmpty() || lines.first().mid(5).trimmed() != name.left(15).toLatin1())
            continue;
        qint64 total = 0;
        for (const QByteArray &line : lines)
            if (line.startsWith("voluntary_ctxt_switches") || line.startsWith("nonvoluntary_ctxt_switches"))
                total += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        return total;
    }
    return -1;
}

// At rest the thread sleeps until it is made active: it does not wake.
void TestTimers::inactiveThreadDoesNotWake()
{
    TScriptedCallback callback({0});
    THiResTimer timer;
    timer.setObjectName(QStringLiteral("Resting"));
    timer.startThread(&callback);
    QTest::qWait(100);
    const qint64 before = threadSwitches(QStringLiteral("RestingTimerThread"));
    QVERIFY(before >= 0);
    QTest::qWait(1000);
    const qint64 woke = threadSwitches(QStringLiteral("RestingTimerThread")) - before;
    QVERIFY2(woke <= 2, qPrintable(QString::number(woke)));
    timer.setActive(true);
    QTRY_VERIFY(callback.calls() > 0);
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
