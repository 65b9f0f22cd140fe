// Shutdown signals arrive as one Qt signal on the object's thread, over a
// handler a library installed in between, and the old handlers come back.
#include "platform/shutdownsignals.h"

#include <QSignalSpy>
#include <QtTest>

#include <csignal>

namespace {
volatile sig_atomic_t g_foreign = 0;
void foreignHandler(int) { g_foreign = 1; }
} // namespace

class TestShutdownSignals : public QObject
{
    Q_OBJECT

private slots:
    void signalBecomesOneRequest_data();
    void signalBecomesOneRequest();
    void installAgainOverALibrarysHandler();
    void handlersComeBack();
};

void TestShutdownSignals::signalBecomesOneRequest_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void TestShutdownSignals::signalBecomesOneRequest()
{
    QFETCH(int, signal);
    TShutdownSignals shutdown;
    QSignalSpy spy(&shutdown, &TShutdownSignals::shutdownRequested);
    QVERIFY(shutdown.install());
    QCOMPARE(::raise(signal), 0);
    // nothing happens inside the handler: the request comes from the loop
    QCOMPARE(spy.count(), 0);
    QVERIFY(spy.wait(2000));
    QCOMPARE(spy.at(0).at(0).toInt(), signal);
    QCOMPARE(shutdown.received(), signal);
    // a second signal while closing asks nothing more
    QCOMPARE(::raise(SIGTERM), 0);
    QTest::qWait(100);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(shutdown.received(), signal);
}

void TestShutdownSignals::installAgainOverALibrarysHandler()
{
    TShutdownSignals shutdown;
    QSignalSpy spy(&shutdown, &TShutdownSignals::shutdownRequested);
    QVERIFY(shutdown.install());
    // as an embedded engine does on first use
    auto previous = std::signal(SIGTERM, foreignHandler);
    QVERIFY(previous != SIG_ERR);
    QVERIFY(shutdown.install());
    g_foreign = 0;
    QCOMPARE(::raise(SIGTERM), 0);
    QVERIFY(spy.wait(2000));
    QCOMPARE(int(g_foreign), 0);
}

void TestShutdownSignals::handlersComeBack()
{
    std::signal(SIGHUP, foreignHandler);
    {
        TShutdownSignals shutdown;
        QVERIFY(shutdown.install());
        struct sigaction current;
        QCOMPARE(sigaction(SIGHUP, nullptr, &current), 0);
        QVERIFY(current.sa_handler != foreignHandler);
    }
    struct sigaction current;
    QCOMPARE(sigaction(SIGHUP, nullptr, &current), 0);
    QVERIFY(current.sa_handler == foreignHandler);
    std::signal(SIGHUP, SIG_DFL);
}

QTEST_GUILESS_MAIN(TestShutdownSignals)
#include "tst_shutdownsignals.moc"
