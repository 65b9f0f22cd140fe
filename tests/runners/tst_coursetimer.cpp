/*
 * Checks a countdown timer that tracks two levels at once, the course (1) and the entry (0). A
 * replaceable clock makes time a plain number here: each test moves it forward and calls
 * timerTick() by hand, so a five-minute countdown runs without waiting. Signal spies then count
 * the warnings and expiries. One test puts the real clock back to measure an actual delay.
 */
#include <QtTest>

#include "runners/coursetimer.h"

class TestCourseTimer : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        now = 1000000;
        TCourseTimer::setMonotonicClock([this] { return now; });
    }
    // The clock is set through a static call and the lambda captures this, so it is taken out
    // after every test rather than left pointing at the test object.
    void cleanup() { TCourseTimer::setMonotonicClock(nullptr); }
    void warnsOnceRedBelowWarningExpiresAtZero_data();
    void warnsOnceRedBelowWarningExpiresAtZero();
    void warningEqualToStartNeverWarns();
    void entryExpiryKeepsCourseTicking();
    void bothLevelsExpiringGiveOnlyCourseExpiry();
    void stopEntryCountdownStopsOnlyWithoutCourse();
    void stalledLoopCostsTheStall();
    void warningTexts_data();
    void warningTexts();

private:
    // Makes one jump and one tick however many seconds pass: second(t, 239) ticks once, so the
    // remaining time has to come from the clock, not from counting ticks.
    void second(TCourseTimer &t, int seconds = 1)
    {
        now += 1000 * seconds;
        t.timerTick();
    }
    qint64 now = 0;
};

void TestCourseTimer::warnsOnceRedBelowWarningExpiresAtZero_data()
{
    QTest::addColumn<int>("alertType");
    QTest::addColumn<bool>("red");
    QTest::newRow("none") << 0 << false;
    QTest::newRow("highlight") << 1 << true;
    QTest::newRow("popup") << 2 << false;
    QTest::newRow("both") << 3 << true;
}

void TestCourseTimer::warnsOnceRedBelowWarningExpiresAtZero()
{
    QFETCH(int, alertType);
    QFETCH(bool, red);
    TCourseTimer t;
    QSignalSpy warn(&t, &TCourseTimer::showWarning);
    QSignalSpy exp(&t, &TCourseTimer::expired);
    t.start(1, 300, 60, alertType);
    QCOMPARE(t.remainingText(1), QStringLiteral("00:05:00"));
    QVERIFY(t.remainingText(0).isEmpty());
    // 300 - 239 leaves 61, one second above the warning limit; the next tick reaches 60 and must
    // warn.
    second(t, 239);
    QCOMPARE(t.remainingSeconds(1), 61);
    QCOMPARE(warn.count(), 0);
    second(t);
    QCOMPARE(warn.count(), 1);
    QCOMPARE(warn.at(0).at(0).toInt(), 1);
    QVERIFY(!t.remainingText(1).contains(QLatin1String("red")));
    second(t);
    QCOMPARE(t.remainingText(1).contains(QLatin1String("<font color=\"red\"><b>00:00:59")), red);
    // 58 single ticks go from 59 down to 1 without a second warning; the tick after them reaches
    // zero.
    for (int i = 0; i < 58; ++i)
        second(t);
    QCOMPARE(warn.count(), 1);
    QCOMPARE(exp.count(), 0);
    second(t);
    QCOMPARE(exp.count(), 1);
    QCOMPARE(exp.at(0).at(0).toInt(), 1);
    QCOMPARE(t.remainingText(1), QStringLiteral("<font color=\"red\"><b>Expired!</b></font>"));
    QVERIFY(!t.isTicking());
}

void TestCourseTimer::warningEqualToStartNeverWarns()
{
    TCourseTimer t;
    QSignalSpy warn(&t, &TCourseTimer::showWarning);
    t.start(0, 30, 30, 3);
    for (int i = 0; i < 31; ++i)
        second(t);
    QCOMPARE(warn.count(), 0);
    QVERIFY(t.isExpired(0));
}

void TestCourseTimer::entryExpiryKeepsCourseTicking()
{
    TCourseTimer t;
    QSignalSpy exp(&t, &TCourseTimer::expired);
    t.start(1, 100, 10, 1);
    t.start(0, 5, 0, 1);
    second(t, 5);
    QCOMPARE(exp.count(), 1);
    QCOMPARE(exp.at(0).at(0).toInt(), 0);
    QVERIFY(t.isTicking());
    QCOMPARE(t.remainingSeconds(1), 95);
}

void TestCourseTimer::bothLevelsExpiringGiveOnlyCourseExpiry()
{
    TCourseTimer t;
    QSignalSpy exp(&t, &TCourseTimer::expired);
    t.start(1, 10, 0, 0);
    t.start(0, 10, 0, 0);
    second(t, 10);
    QCOMPARE(exp.count(), 1);
    QCOMPARE(exp.at(0).at(0).toInt(), 1);
}

void TestCourseTimer::stopEntryCountdownStopsOnlyWithoutCourse()
{
    TCourseTimer t;
    t.start(0, 10, 0, 0);
    t.stopEntryCountdown();
    QVERIFY(!t.isTicking());
    t.start(1, 10, 0, 0);
    t.start(0, 10, 0, 0);
    t.stopEntryCountdown();
    QVERIFY(t.isTicking());
    QVERIFY(t.remainingText(0).isEmpty());
}

void TestCourseTimer::stalledLoopCostsTheStall()
{
    // Uses real time. The sleeping loop handles no events, so the single tick afterwards has to
    // account for all five seconds. A part second must not be cut off: 594960 ms left still reads
    // as 595.
    TCourseTimer::setMonotonicClock(nullptr);
    TCourseTimer t;
    t.start(1, 600, 60, 0);
    QElapsedTimer stall;
    stall.start();
    while (stall.elapsed() < 5000)
        QThread::msleep(50);
    t.timerTick();
    QCOMPARE(t.remainingSeconds(1), 595);
    QVERIFY(t.remainingMsecs(1) <= 595000);
}

void TestCourseTimer::warningTexts_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("30") << 30 << "under";
    QTest::newRow("59") << 59 << "under";
    QTest::newRow("60") << 60 << "one";
    QTest::newRow("90") << 90 << "one";
    // 150 / 60 is 2.5, and the text counts whole minutes only, giving 2.
    QTest::newRow("150") << 150 << "2 minutes";
}

void TestCourseTimer::warningTexts()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(TCourseTimer::minutesText(seconds, QStringLiteral("under"), QStringLiteral("one"),
                                       QStringLiteral("%1 minutes")),
             text);
}

QTEST_GUILESS_MAIN(TestCourseTimer)
#include "tst_coursetimer.moc"
