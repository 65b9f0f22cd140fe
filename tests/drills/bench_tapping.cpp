// How closely taps are judged when they reach a busy GUI thread late: 2000
// scripted taps on the real player clock arrive as key presses, mouse
// presses and hub notes stamped when they happened, while a timer keeps the
// GUI thread busy 0 to 40 ms at a time. Prints figures; never fails.
#include <QtTest>

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <memory>
#include <random>

#include "drills/tapinput.h"
#include "drills/tapping.h"
#include "settings/programsettings.h"
#include "sound/midi/midifake.h"
#include "sound/midi/midihub.h"
#include "sound/midi/midiplay.h"
#include "theory/timesig.h"

namespace {

const int tapCount = 2000;
// 2000 taps at 12 ms make a script of about 24 seconds.
const int tapIntervalMs = 12;
const int tempo = 120;

// Time stamps and the tick conversion both use this clock, so they can be subtracted. 5 s and
// 250000000 ns give 5250.
qint64 monotonicMs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// The values serve as array indexes and as the remainder of the tap number: taps 0, 1, 2, 3 go by
// key, mouse, hub, key.
enum Path { KeyPath = 0, MousePath = 1, HubPath = 2, PathCount = 3 };
const char *const pathNames[PathCount] = {"key press", "mouse press", "hub note"};

struct Sample {
    int path = 0;
    int scripted = 0;   // player tick when the tap happened
    int judged = 0;     // tick from the event's time stamp
    int naive = 0;      // tick read when the slot ran
};

// Posts the scripted taps at their times from its own thread.
class TFeeder : public QThread
{
public:
    TFeeder(QWidget *button, TMidiHub *hub, qint64 firstAt) : m_button(button), m_hub(hub), m_firstAt(firstAt) {}
    // Written by the feeder thread while it runs, so it may be read only after wait() has
    // returned.
    QVector<qint64> times;

protected:
    void run() override
    {
        times.resize(tapCount);
        for (int i = 0; i < tapCount; ++i) {
            const qint64 at = m_firstAt + qint64(i) * tapIntervalMs;
            // A tap that is already due goes out at once, so a late thread catches up instead of
            // shifting the taps after it. The time really reached is recorded, not the planned
            // one.
            while (monotonicMs() < at)
                QThread::usleep(200);
            const qint64 now = monotonicMs();
            times[i] = now;
            switch (i % PathCount) {
            case KeyPath: {
                auto *press = new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
                press->setTimestamp(ulong(now));
                // The event queue takes ownership of the posted event, which is why it is created
                // with new and not deleted here.
                QCoreApplication::postEvent(m_button, press);
                break;
            }
            case MousePath: {
                auto *press = new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                                              Qt::LeftButton, Qt::NoModifier);
                press->setTimestamp(ulong(now));
                QCoreApplication::postEvent(m_button, press);
                break;
            }
            default:
                // Emitted in the feeder thread while the receiver lives in the GUI thread, so Qt
                // queues the call, and it waits behind the busy spells like the posted events.
                emit m_hub->noteOn(TNoteNameClass::nnC, 5, uint(now));
                break;
            }
        }
    }

private:
    QWidget *m_button;
    TMidiHub *m_hub;
    qint64 m_firstAt;
};

struct Stats {
    double median = 0, p95 = 0, largest = 0;
};

// Works on its own copy, because the values are made absolute and sorted; early and late errors
// therefore count alike. An empty list gives zeros.
Stats statsOf(QVector<int> values)
{
    Stats s;
    if (values.isEmpty())
        return s;
    for (int &v : values)
        v = qAbs(v);
    std::sort(values.begin(), values.end());
    s.median = values.at(values.size() / 2);
    // With 667 values the index is 667 * 95 / 100 = 633, and the median is taken at 333.
    s.p95 = values.at(qMin(values.size() - 1, values.size() * 95 / 100));
    s.largest = values.last();
    return s;
}

} // namespace

class BenchTapping : public QObject
{
    Q_OBJECT
private slots:
    void busyGuiThread();
};

void BenchTapping::busyGuiThread()
{
    // A queued signal can carry this type only once it is registered by name.
    qRegisterMetaType<TNoteName>("TNoteName");
    TMidiSystem::release();
    TMidiSystem::setFactory([] { return new TMidiSystemFake({}, {QStringLiteral("Recorder")}); });
    std::unique_ptr<TMidiPlay> player(new TMidiPlay);
    player->openOutput(true);
    player->setTimeSignature(tempo, TTimeSigClass::ts44, QStringLiteral("S"));
    player->startMetronome(76, 77);
    programSettings()->midi_output_latency_adjust = 0;

    TMidiHub hub;
    TDrillTapping tapping;
    tapping.player = player.get();
    tapping.correctTimes.append(TTapItem(0, TTapEnums::tkLeft, false));
    tapping.setup(TTimeSigClass::ts44, true, 2, 256, 0, 0, 37, false, 0, 0);
    QPushButton button;
    TTapInput input;
    input.watch(&button);
    QObject::connect(&hub, &TMidiHub::noteOn, &input, &TTapInput::noteOn);

    // The player's tick at a moment of the monotonic clock.
    const qint64 baseMs = monotonicMs();
    // Read straight after the clock, so that the pair ties player ticks to milliseconds. Any gap
    // between the two reads would shift every figure by the same amount.
    const int baseTick = player->positionTicks();
    auto tickAt = [&](qint64 ms) { return baseTick + TMidiPlay::msecsToTicks(int(ms - baseMs), tempo, TTimeSigClass::ts44); };

    QVector<Sample> samples;
    samples.reserve(tapCount);
    int arrived = 0;
    QObject::connect(&input, &TTapInput::tapped, [&](int age, bool) {
        Sample s;
        // The path follows from the arrival number alone. This holds because posted events and
        // queued signals share one queue in posting order, and it needs each tap to arrive exactly
        // once.
        s.path = arrived % PathCount;
        // The age takes the tap back to when it happened, while the plain position below includes
        // the time it spent waiting in the queue.
        s.judged = tapping.tapPosition(age);
        s.naive = player->positionTicks();
        samples.append(s);
        ++arrived;
    });

    // A fixed seed gives the same sequence of busy spells in every run.
    std::mt19937 random(20261215);
    QTimer busy;
    busy.setInterval(15);
    QObject::connect(&busy, &QTimer::timeout, [&] {
        const int ms = std::uniform_int_distribution<int>(0, 40)(random);
        QElapsedTimer t;
        t.start();
        // Spinning inside the slot keeps the event loop from delivering taps until the spell is
        // over.
        while (t.elapsed() < ms) {
        }
    });
    busy.start();

    // The 200 ms lead lets the thread start before its first tap is due.
    TFeeder feeder(&button, &hub, monotonicMs() + 200);
    feeder.start();
    QElapsedTimer waited;
    waited.start();
    // Both conditions are needed, as the last taps may still be queued when the thread has ended.
    // The two-minute limit keeps a lost tap from hanging the run.
    while ((feeder.isRunning() || arrived < tapCount) && waited.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    busy.stop();
    feeder.wait();
    player->stopMetronome();

    QVector<int> judged[PathCount], naive[PathCount];
    // The n-th sample is paired with the n-th posted time, so the shorter list sets the end.
    for (int i = 0; i < samples.size() && i < feeder.times.size(); ++i) {
        const int scripted = tickAt(feeder.times.at(i));
        judged[samples[i].path].append(samples[i].judged - scripted);
        naive[samples[i].path].append(samples[i].naive - scripted);
    }
    // At tempo 120 a crotchet lasts 500 ms and has 256 ticks, so a tick is about 1.95 ms.
    const double msPerTick = 60000.0 / tempo / 256;
    std::printf("\nTap timing at tempo %d, %d taps, GUI thread busy 0-40 ms (ticks of 1024 a whole note; ms)\n",
                tempo, int(samples.size()));
    std::printf("%-12s %-22s %-22s %-22s\n", "path", "median", "95th percentile", "largest");
    for (int p = 0; p < PathCount; ++p) {
        for (int kind = 0; kind < 2; ++kind) {
            const Stats s = statsOf(kind == 0 ? judged[p] : naive[p]);
            std::printf("%-12s %-9s %5.0f t %6.1f ms  %5.0f t %6.1f ms  %5.0f t %6.1f ms\n", pathNames[p],
                        kind == 0 ? "stamped" : "on slot", s.median, s.median * msPerTick, s.p95, s.p95 * msPerTick,
                        s.largest, s.largest * msPerTick);
        }
    }
    std::printf("target: stamped 95th percentile within 1 tick, largest within 3\n");
    std::fflush(stdout);
    // The player goes before the MIDI system it was opened on is released.
    player.reset();
    TMidiSystem::release();
}

QTEST_MAIN(BenchTapping)
#include "bench_tapping.moc"
