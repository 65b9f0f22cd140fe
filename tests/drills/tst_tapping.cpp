/*
 * Checks how tapped rhythms are timed, matched with the expected notes, sounded and scored. Most
 * timing tests use TPlayerRig, where the player, the MIDI output and the input clocks share one
 * manual clock, so a test sets a moment and knows the exact tick that belongs to it. Taps enter by
 * addTap, directly or through TTapInput, and are placed on a grid that the first tap fixes; assess
 * then marks taps and notes together. At a tempo of 120 a crotchet is 256 ticks or 500 ms, which
 * is behind most numbers here. Several tests change the program settings and put them back
 * afterwards.
 */
#include <QtTest>

#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

#include "drills/drill.h"
#include "drills/inputclock.h"
#include "drills/registeredtopic.h"
#include "drills/tapinput.h"
#include "drills/tapping.h"
#include "drills/topiclevel.h"
#include "settings/programsettings.h"
#include "sound/midi/midifake.h"
#include "sound/midi/midimessages.h"
#include "sound/midi/midiplay.h"
#include "sound/midi/smf.h"
#include "theory/timesig.h"
#include "sound/wave/wavefake.h"

#include "tests/support/testsignals.h"

namespace {

// A player on a recording output, driven by a manual clock.
struct TPlayerRig
{
    // Declared first so that it is destroyed last: the player, the fake MIDI system and the input
    // clocks hold pointers to it.
    TManualClock clock;
    std::unique_ptr<TMidiPlay> play;
    // Borrowed from the MIDI system; it is not for the rig to delete.
    TMidiOutputRecorder *out = nullptr;

    TPlayerRig()
    {
        // An existing MIDI system has to go first, so that the call of instance() below builds a
        // new one with this factory.
        TMidiSystem::release();
        TMidiSystem::setFactory([this] { return new TMidiSystemFake({}, {QStringLiteral("Recorder")}, &clock); });
        play.reset(new TMidiPlay);
        play->setManualClock(&clock);
        out = qobject_cast<TMidiOutputRecorder *>(TMidiSystem::instance()->output(0));
        play->openOutput(true);
        // Drops whatever opening the output has sent, so that a test sees only its own messages.
        out->clearMessages();
        // Key events and MIDI notes are aged against the same clock as the player, which lets a
        // test stamp an event a known time before now.
        TInputClock::events().setClock(&clock);
        TInputClock::midi().setClock(&clock);
    }
    ~TPlayerRig()
    {
        // The input clocks are shared objects that outlive the rig, so they must let go of its
        // clock first. The player then goes before the MIDI system it plays on.
        TInputClock::events().setClock(nullptr);
        TInputClock::midi().setClock(nullptr);
        play.reset();
        TMidiSystem::release();
    }
    // Runs the metronome at the tempo from clock time start.
    void startMetronome(int tempo, qint64 start = 1000)
    {
        // Play time counts from start, so with the default a clock time of 1000 + n is n ms into
        // the music. The first timerStep is made by hand, as are the later ones in stepTo.
        clock.setNow(start);
        play->setTimeSignature(tempo, TTimeSigClass::ts44, QStringLiteral("S"));
        play->startMetronome(76, 77);
        play->timerStep();
    }
    void stepTo(qint64 ms)
    {
        // Takes clock time, not play time. The player only notices the new time in timerStep, so
        // the two belong together.
        clock.setNow(ms);
        play->timerStep();
    }
};

// Builds a list of items with the given ticks, used for expected notes and for taps alike.
QList<TTapItem> items(const QList<int> &times, TTapEnums::TTapKey key = TTapEnums::tkLeft)
{
    QList<TTapItem> list;
    for (int t : times)
        list.append(TTapItem(t, key, false));
    return list;
}

// Picks the marks of one side from a merged list: the expected notes when question is true, the
// taps when it is false. The order of the list is kept.
QList<int> resultsOf(const QList<TTapItem> &list, bool question)
{
    QList<int> out;
    for (const TTapItem &item : list)
        if (item.question == question)
            out.append(item.result);
    return out;
}

// A mono 16-bit WAV file of the samples.
QByteArray waveFile(const TSignal &samples)
{
    const QByteArray data = TFakeMicrophone::toBytes(samples);
    QByteArray w;
    QDataStream out(&w, QIODevice::WriteOnly);
    // WAV files are little-endian, while QDataStream writes big-endian by default.
    out.setByteOrder(QDataStream::LittleEndian);
    // writeRawData is used for the tags because streaming them with << would put a length in
    // front.
    out.writeRawData("RIFF", 4);
    // The size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for
    // the data header make 36, plus the samples.
    out << quint32(36 + data.size());
    out.writeRawData("WAVEfmt ", 8);
    // The format chunk has 16 bytes: PCM, one channel, the sample rate, and the bytes a second,
    // which are twice the rate because a mono 16-bit sample takes two bytes.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(TTestSignals::kRate) << quint32(TTestSignals::kRate * 2)
        << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(data.size());
    out.writeRawData(data.constData(), data.size());
    return w;
}

} // namespace

// Tests the question with its assessment, the live drill on a player, and the input that delivers
// the taps. Slots ending in _data supply the rows for the test of the same name.
class TestTapping : public QObject
{
    Q_OBJECT

private slots:
    void analysis_data();
    void analysis();
    void setupErrors_data();
    void setupErrors();
    void setupValues();
    void firstTapStartsNearBar();
    void upbeatAndNoMetronome();
    void tapSoundOnChannel10();
    void tapSoundOnWaveOutput();
    void eventTiming();
    void inputClockBases();
    void tapInputFilters();
    void finishesAfterStopDelay();
    void assessAnswerScores();
    void valueTypes();
    void beatEventsAndCallbacks();
};

// The rows list expected ticks and tapped ticks with the marks that matching should give to either
// side. Notes and taps are left-hand ones unless rightTaps says otherwise.
void TestTapping::analysis_data()
{
    QTest::addColumn<QList<int>>("expected");
    QTest::addColumn<QList<int>>("taps");
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<bool>("bothHands");
    QTest::addColumn<int>("rightTaps");        // taps before this index are right-hand
    QTest::addColumn<QList<int>>("expectedMarks");
    QTest::addColumn<QList<int>>("tapMarks");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("perfect");
    QTest::addColumn<int>("incorrect");

    using E = TTapEnums;
    // The taps are 10 and 44 ticks late, both within the tolerance of 64.
    QTest::newRow("both in time") << QList<int>{0, 256} << QList<int>{10, 300} << 64 << false << 0
                                  << QList<int>{E::Tap_OnTime, E::Tap_OnTime} << QList<int>{E::Tap_OnTime, E::Tap_OnTime}
                                  << QString() << true << 0;
    // 100 ticks is outside the tolerance, yet the two are still paired. That gives one mistake, a
    // late tap, and not a missed note plus an extra tap.
    QTest::newRow("late pair") << QList<int>{0} << QList<int>{100} << 64 << false << 0
                               << QList<int>{E::Tap_Late} << QList<int>{E::Tap_Late} << QString() << false << 1;
    // The tap at 20 belongs to the note at 0, which leaves the tap at 40 for the note at 512. It
    // counts as early by 472 ticks, as there is no limit to the distance here.
    QTest::newRow("neighbours at any distance") << QList<int>{0, 512} << QList<int>{20, 40} << 64 << false << 0
                               << QList<int>{E::Tap_OnTime, E::Tap_Early} << QList<int>{E::Tap_OnTime, E::Tap_Early}
                               << QString() << false << 1;
    // Only 5 ticks off, but tapped with the right hand for a left-hand note, so good timing does
    // not save it.
    QTest::newRow("wrong side") << QList<int>{0} << QList<int>{5} << 64 << true << 1
                                << QList<int>{E::Tap_WrongSide} << QList<int>{E::Tap_WrongSide} << QString() << false << 1;
    // The tap at 250 is a right-hand one and the note is for the left hand. The left-hand tap at
    // 260 takes the note, and the other is extra.
    QTest::newRow("same hand wins") << QList<int>{256} << QList<int>{250, 260} << 64 << true << 1
                                    << QList<int>{E::Tap_OnTime} << QList<int>{E::Tap_Extra, E::Tap_OnTime}
                                    << QString() << false << 1;
    // Without taps the notes are marked as missed, and this is the one row that returns a message.
    QTest::newRow("no taps") << QList<int>{0, 256, 512} << QList<int>{} << 64 << false << 0
                             << QList<int>{E::Tap_Missed, E::Tap_Missed, E::Tap_Missed} << QList<int>{}
                             << QStringLiteral("No taps were recorded.") << false << 3;
    QTest::newRow("extra tap") << QList<int>{0, 256} << QList<int>{0, 256, 1000} << 64 << false << 0
                               << QList<int>{E::Tap_OnTime, E::Tap_OnTime}
                               << QList<int>{E::Tap_OnTime, E::Tap_OnTime, E::Tap_Extra} << QString() << false << 1;
    // The second tap must not be spent on the note at 256: it fits the last note exactly, and the
    // two in between are missed.
    QTest::newRow("missed between") << QList<int>{0, 256, 512, 768} << QList<int>{0, 768} << 64 << false << 0
                                    << QList<int>{E::Tap_OnTime, E::Tap_Missed, E::Tap_Missed, E::Tap_OnTime}
                                    << QList<int>{E::Tap_OnTime, E::Tap_OnTime} << QString() << false << 2;
    // 300 is 212 ticks ahead of the note, so the pair is early rather than missed and extra.
    QTest::newRow("early before expected") << QList<int>{512} << QList<int>{300} << 64 << false << 0
                                           << QList<int>{E::Tap_Early} << QList<int>{E::Tap_Early} << QString() << false << 1;
}

void TestTapping::analysis()
{
    QFETCH(QList<int>, expected);
    QFETCH(QList<int>, taps);
    QFETCH(int, tolerance);
    QFETCH(bool, bothHands);
    QFETCH(int, rightTaps);
    QFETCH(QList<int>, expectedMarks);
    QFETCH(QList<int>, tapMarks);
    QFETCH(QString, message);
    QFETCH(bool, perfect);
    QFETCH(int, incorrect);

    TTappingQuestion q;
    q.correctTimes = items(expected);
    q.taps = items(taps);
    for (int i = 0; i < rightTaps && i < q.taps.size(); ++i)
        q.taps[i].key = TTapEnums::tkRight;
    q.allowedErrorTicks = tolerance;
    q.bothHands = bothHands;
    QString result;
    // The results start with values that cannot be right, so the comparisons fail if assess leaves
    // one of them unset.
    int exp = -1, inc = -1, cor = -1;
    bool perf = !perfect;
    q.assess(result, exp, inc, cor, perf);
    // The merged list holds notes and taps together, so it is checked once for either side.
    QCOMPARE(resultsOf(q.merged, true), expectedMarks);
    QCOMPARE(resultsOf(q.merged, false), tapMarks);
    QCOMPARE(result, message);
    QCOMPARE(perf, perfect);
    QCOMPARE(exp, expected.size());
    QCOMPARE(inc, incorrect);
    QCOMPARE(cor, int(tapMarks.count(TTapEnums::Tap_OnTime)));
    // With taps present, a tap is counted once and a missed note adds one more. In the row with
    // two notes missed between, that is 2 taps + 2 missed = 4.
    if (!taps.isEmpty()) {
        int counted = 0;
        for (int r = 0; r < TTapEnums::NUM_TAP_RESULT; ++r)
            counted += q.counts.count(r);
        QCOMPARE(counted, taps.size() + int(expectedMarks.count(TTapEnums::Tap_Missed)));
    }
}

void TestTapping::setupErrors_data()
{
    QTest::addColumn<bool>("withTaps");
    QTest::addColumn<int>("accuracy");
    QTest::addColumn<bool>("bothHands");
    QTest::addColumn<int>("drumRight");
    QTest::addColumn<QString>("message");
    // setup returns its error as text, and an empty text means that the question can be used.
    QTest::newRow("empty rhythm") << false << 2 << false << 0
                                  << QStringLiteral("The generated rhythm to tap is empty or only has rests.");
    // A right drum of 0 counts as not set, which matters only when both hands are to tap.
    QTest::newRow("no right drum") << true << 2 << true << 0
                                   << QStringLiteral("Right hand drum number not set in the drill.");
    // One code beyond either end of the known range, 0 to 5.
    QTest::newRow("accuracy 6") << true << 6 << false << 0 << QStringLiteral("Unknown tapping accuracy.");
    QTest::newRow("accuracy -1") << true << -1 << false << 0 << QStringLiteral("Unknown tapping accuracy.");
    QTest::newRow("usable") << true << 4 << true << 38 << QString();
}

void TestTapping::setupErrors()
{
    QFETCH(bool, withTaps);
    QFETCH(int, accuracy);
    QFETCH(bool, bothHands);
    QFETCH(int, drumRight);
    QFETCH(QString, message);
    TTappingQuestion q;
    if (withTaps)
        q.correctTimes = items({0, 256});
    QCOMPARE(q.setup(TTimeSigClass::ts44, true, accuracy, 256, 512, 0, 37, bothHands, 0, drumRight), message);
}

void TestTapping::setupValues()
{
    // Works through two setups of the same question, so the second also shows what is worked out
    // anew and what depends on the earlier values.
    TTappingQuestion q;
    q.correctTimes = items({2048 + 256, 2048 + 512});
    q.waveLeft = "left";
    q.drumNumberLeft = 37;
    // The smallest note value is 128 ticks here, and half of it is the tolerance of 64.
    QCOMPARE(q.setup(TTimeSigClass::ts34, true, TTapEnums::TRhyTap_HalfSmallest, 128, 2600, 0, 37, false, 0, 0),
             QString());
    QCOMPARE(q.allowedErrorTicks, 64);
    // Three crotchets of 256 ticks.
    QCOMPARE(q.ticksPerBar, 768);
    QCOMPARE(q.firstTapTicksFactor, 768);
    QCOMPARE(q.firstTapTicksAdjust, 2304);      // three whole bars before the first tap
    // Two crotchets are added to the delay that was passed in.
    QCOMPARE(q.stopDelayTicks, 2600 + 512);
    QCOMPARE(q.waveLeft, QByteArray("left"));   // same drum keeps its sound
    QCOMPARE(q.setup(TTimeSigClass::ts34, false, 5, 64, 0, 0, 38, false, 0, 0), QString());
    QCOMPARE(q.allowedErrorTicks, 32);
    // With false as the second argument of setup the factor is one crotchet instead of a whole
    // bar.
    QCOMPARE(q.firstTapTicksFactor, 256);
    // The delay passed in is 0, and 0 + 512 would be less than the bar of 768, so the bar is used.
    QCOMPARE(q.stopDelayTicks, 768);            // at least a bar
    // The drum changed from 37 to 38, so the sound loaded for the old one must go.
    QVERIFY(q.waveLeft.isEmpty());
}

void TestTapping::firstTapStartsNearBar()
{
    TPlayerRig rig;
    TDrillTapping t;
    t.player = rig.play.get();
    t.correctTimes = items({0, 256, 512});
    QCOMPARE(t.setup(TTimeSigClass::ts44, true, TTapEnums::TRhyTap_Semi, 256, 512, 0, 37, false, 0, 0), QString());
    rig.startMetronome(120);
    // 120 crotchets a minute: 256 ticks in 500 ms; bar line at 2000 ms = tick 1024.
    rig.stepTo(1000 + 1961);        // 20 ticks (39 ms) before the bar line
    // The first tap fixes the grid for those that follow. At tick 1004 it is close enough to the
    // bar line at 1024 to count as an early start of that bar.
    t.addTap(TTapEnums::tkLeft);
    rig.stepTo(1000 + 2500);
    t.addTap(TTapEnums::tkLeft);
    QCOMPARE(t.taps.size(), 2);
    // The time is negative because the tap comes before its bar line. One tick is allowed for the
    // rounding from milliseconds.
    QVERIFY2(qAbs(t.taps.at(0).time + 20) <= 1, qPrintable(QString::number(t.taps.at(0).time)));
    // 2500 ms is tick 1280, and 1280 - 1024 = 256.
    QCOMPARE(t.taps.at(1).time, 256);
    QCOMPARE(t.gridOffset, 1024);
    // Well inside a bar the tap belongs to the bar it is in.
    TDrillTapping u;
    // A second question on the same running player chooses its own grid.
    u.player = rig.play.get();
    u.correctTimes = items({0});
    u.setup(TTimeSigClass::ts44, true, TTapEnums::TRhyTap_Semi, 256, 0, 0, 37, false, 0, 0);
    rig.stepTo(1000 + 2000 + 900);  // tick 1024 + 460
    u.addTap(TTapEnums::tkLeft);
    QCOMPARE(u.gridOffset, 1024);
}

void TestTapping::upbeatAndNoMetronome()
{
    TPlayerRig rig;
    rig.startMetronome(120);
    TDrillTapping t;
    t.player = rig.play.get();
    t.correctTimes = items({0, 256});
    // The second last argument is the length of the upbeat, one crotchet. The rhythm then starts
    // 256 ticks before a bar line, at 1024 - 256 = 768.
    t.setup(TTimeSigClass::ts44, true, TTapEnums::TRhyTap_Semi, 256, 256, 0, 37, false, 256, 0);
    rig.stepTo(1000 + 1500);        // tick 768: the crotchet upbeat of bar 2
    t.addTap(TTapEnums::tkLeft);
    QCOMPARE(t.taps.first().time, 0);
    QCOMPARE(t.gridOffset, 768);

    TDrillTapping free;
    free.player = rig.play.get();
    // Without the metronome there is no bar line to look for, so a position is the play position
    // less firstTapTicksAdjust.
    free.usingMetronome = false;
    free.correctTimes = items({0});
    free.setup(TTimeSigClass::ts44, true, TTapEnums::TRhyTap_Semi, 256, 0, 0, 37, false, 0, 0);
    // The argument is the age of the tap in milliseconds. Still 1500 ms into the music, an age of
    // 0 gives tick 768.
    QCOMPARE(free.tapPosition(0), 768);
    free.firstTapTicksAdjust = 1024;    // taps before -64 are only sounded
    free.addTap(TTapEnums::tkLeft);
    // 768 - 1024 = -256 is well before -64, so the tap is not kept for the assessment.
    QVERIFY(free.taps.isEmpty());
    rig.stepTo(1000 + 1970);            // tick 1008: within the tolerance
    free.addTap(TTapEnums::tkLeft);
    QCOMPARE(free.taps.size(), 1);
    // 1008 - 1024 = -16 lies within the tolerance, so this tap is kept with its negative time.
    QCOMPARE(free.taps.first().time, -16);
}

void TestTapping::tapSoundOnChannel10()
{
    TPlayerRig rig;
    const bool saved = programSettings()->midi_output_for_tapping;
    programSettings()->midi_output_for_tapping = true;
    TDrillTapping t;
    t.player = rig.play.get();
    t.correctTimes = items({0});
    // Both hands tap: drum 37 for the left and drum 42 for the right.
    t.setup(TTimeSigClass::ts44, true, 2, 256, 0, 0, 37, true, 0, 42);
    t.addTap(TTapEnums::tkLeft);
    t.addTap(TTapEnums::tkRight);
    // Restored before the comparison, since a failed QCOMPARE leaves the function at once and
    // later tests would run with the changed setting.
    programSettings()->midi_output_for_tapping = saved;
    QList<uint> sent;
    for (uint m : rig.out->shortMessages())
        sent.append(m);
    // A tap first sends the note off and then the note on, in that order, so a drum that is still
    // sounding starts again.
    QCOMPARE(sent, (QList<uint>{midiNoteOff(10, 37, 80), midiNoteOn(10, 37, 80), midiNoteOff(10, 42, 80),
                                midiNoteOn(10, 42, 80)}));
}

// Without MIDI for tapping, each tap plays the drum's sound on the wave
// output, beside whatever plays there already.
void TestTapping::tapSoundOnWaveOutput()
{
    // Puts fake audio devices in place for this test. What reaches the fake output is kept and
    // looked through at the end.
    TFakeMicrophone devices;
    const bool saved = programSettings()->midi_output_for_tapping;
    programSettings()->midi_output_for_tapping = false;
    TDrillTapping t;
    t.waveLeft = waveFile(TTestSignals::sine(440.0, TTestSignals::samples(200), 0.5f));
    // playTapSound returns an empty text when the sound was started. The second call follows at
    // once and must not fail because of the first.
    const QString first = t.playTapSound(TTapEnums::tkLeft);
    const QString second = t.playTapSound(TTapEnums::tkLeft);
    // A sound the output cannot play is reported, and kept.
    TDrillTapping broken;
    // A RIFF header with no chunks after it. The length is given because the bytes contain zeros,
    // at which a plain C string would end.
    broken.waveLeft = QByteArray("RIFF\x04\0\0\0WAVE", 12);
    const QString failed = broken.playTapSound(TTapEnums::tkLeft);
    // Put back before the first check, which would leave the function if it failed.
    programSettings()->midi_output_for_tapping = saved;
    QVERIFY(!failed.isEmpty());
    QCOMPARE(broken.tapSoundError, failed);
    QCOMPARE(first, QString());
    QCOMPARE(second, QString());
    QCOMPARE(t.tapSoundError, QString());
    // Writing silence is not enough: a block counts only if it holds at least one byte that is not
    // zero.
    bool sounded = false;
    for (TFakeWaveOutputBackend *backend : devices.provider()->outputBackends)
        for (const QByteArray &block : backend->written)
            sounded = sounded || block.count('\0') < block.size();
    QVERIFY(sounded);
}

void TestTapping::eventTiming()
{
    TPlayerRig rig;
    const int savedAdjust = programSettings()->midi_output_latency_adjust;
    // An output latency setting would shift the taps against the expected ticks.
    programSettings()->midi_output_latency_adjust = 0;
    rig.startMetronome(120);
    TDrillTapping t;
    t.player = rig.play.get();
    t.correctTimes = items({0});
    t.setup(TTimeSigClass::ts44, true, 2, 256, 0, 0, 37, false, 0, 0);
    TTapInput input;
    QPushButton button;
    input.watch(&button);
    // Passes the age of the event on to addTap, which takes it off the current time. t is captured
    // by reference and is declared before input, so it lives longer.
    connect(&input, &TTapInput::tapped, [&t](int age, bool) { t.addTap(TTapEnums::tkLeft, age); });

    // A space press stamped 40 ms before it is handled: timed 40 ms back.
    rig.stepTo(1000 + 1240);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    // Now is 1240 ms into the music, so the stamp stands for 1200 ms.
    press.setTimestamp(ulong(rig.clock.nowMs() - 40));
    QCoreApplication::sendEvent(&button, &press);
    QCOMPARE(t.taps.size(), 1);
    const int expectedTick = rig.play->msecsToTicks(1200);
    // Adding the grid offset turns the tap's time back into a tick of the player. 1200 ms is tick
    // 614 at this tempo, and one tick is allowed for rounding.
    QVERIFY2(qAbs(t.gridOffset + t.taps.last().time - expectedTick) <= 1,
             qPrintable(QString::number(t.taps.last().time)));

    // A hub note the same way.
    rig.stepTo(1000 + 1800);
    // 1800 - 40 = 1760 ms, which is about tick 901. The last argument of noteOn is the time stamp.
    input.noteOn(TNoteNameClass::nnC, 5, uint(rig.clock.nowMs() - 40));
    QCOMPARE(t.taps.size(), 2);
    QVERIFY(qAbs(t.gridOffset + t.taps.last().time - rig.play->msecsToTicks(1760)) <= 1);

    // Handled 3 s late while the GUI thread was blocked: still on its beat.
    const qint64 pressedAt = rig.clock.nowMs() + 200;         // beat at 2000 ms of play = tick 1024
    rig.stepTo(pressedAt + 3000);
    QKeyEvent late(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    // The press was at 2000 ms of play but is handled at 5000 ms, so an age of 3000 ms has to be
    // accepted in full.
    late.setTimestamp(ulong(pressedAt));
    QCoreApplication::sendEvent(&button, &late);
    QCOMPARE(t.taps.size(), 3);
    QVERIFY(qAbs(t.gridOffset + t.taps.last().time - 1024) <= 1);

    // A stamp from the future counts as now.
    QKeyEvent future(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    future.setTimestamp(ulong(rig.clock.nowMs() + 500));
    QCoreApplication::sendEvent(&button, &future);
    // The age is held at 0, so the tap falls exactly on the current position and no rounding needs
    // to be allowed for.
    QCOMPARE(t.gridOffset + t.taps.last().time, rig.play->positionTicks());
    programSettings()->midi_output_latency_adjust = savedAdjust;
}

void TestTapping::inputClockBases()
{
    TManualClock clock;
    clock.setNow(100000);
    TInputClock monotonic(&clock);
    // The stamp is close to the clock's own time, so it is taken as it is: 100000 - 99975 = 25 ms.
    QCOMPARE(monotonic.ageMs(100000 - 25), 25);
    QVERIFY(!monotonic.usesSmallestLag());
    QCOMPARE(monotonic.ageMs(0), 0);                // no stamp

    // A clock counting from its own start proves foreign: ages from its smallest lag.
    TInputClock foreign(&clock);
    // A lag of 99500 ms is too large to be a real delay, so it becomes the base and the first age
    // is 0.
    QCOMPARE(foreign.ageMs(500), 0);
    QVERIFY(foreign.usesSmallestLag());
    clock.advance(100);
    // The clock is at 100100 now. The lag of 99520 is 20 more than the base of 99500.
    QCOMPARE(foreign.ageMs(580), 20);
    // Here the lag is 99490, less than the base. It replaces the base, and later ages are counted
    // from it.
    QCOMPARE(foreign.ageMs(610), 0);                // a smaller lag becomes the base
    // The lag of 99500 against the new base of 99490 leaves 10.
    QCOMPARE(foreign.ageMs(600), 10);

    // Wrapping 32-bit stamps.
    clock.setNow(qint64(0x100000000LL) + 10);
    TInputClock wrapping(&clock);
    // The stamp is 10 ms before the 32-bit counter wraps and the clock is 10 ms after it, so the
    // age must come out as 20 and not as a huge or negative number.
    QCOMPARE(wrapping.ageMs(0xFFFFFFFFu - 9), 20);
}

void TestTapping::tapInputFilters()
{
    TTapInput input;
    QPushButton button;
    input.watch(&button);
    QSignalSpy taps(&input, &TTapInput::tapped);
    // The last argument marks an auto-repeat, as sent while the key is held down. One long press
    // must not turn into many taps.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QCoreApplication::sendEvent(&button, &repeat);
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(&button, &other);
    QCOMPARE(taps.count(), 0);
    // The tap comes with the press, without waiting for the release, since the moment of the press
    // is what is judged.
    QTest::mousePress(&button, Qt::LeftButton);
    QCOMPARE(taps.count(), 1);
    // The second argument of the signal is true for a mouse press.
    QCOMPARE(taps.last().at(1).toBool(), true);
}

void TestTapping::finishesAfterStopDelay()
{
    TPlayerRig rig;
    rig.startMetronome(120);
    TDrillTapping t;
    t.player = rig.play.get();
    t.correctTimes = items({0});
    t.setup(TTimeSigClass::ts44, true, 2, 256, 1024, 0, 37, false, 0, 0);
    // 1024 + 512, the two crotchets that setup adds.
    QCOMPARE(t.stopDelayTicks, 1536);
    // Nothing has been tapped yet, so there is no last tap to count the delay from.
    QVERIFY(!t.tappingFinished());
    rig.stepTo(1500);
    t.addTap(TTapEnums::tkLeft);
    const int last = t.lastTapTick;
    rig.stepTo(1500 + 3000);                // 1536 ticks later: not yet above
    QCOMPARE(rig.play->positionTicks() - last, 1536);
    // The delay must be exceeded, and reaching it exactly is not enough. Two milliseconds more
    // bring the distance to 1537 ticks.
    QVERIFY(!t.tappingFinished());
    rig.stepTo(1500 + 3002);
    QVERIFY(t.tappingFinished());

    // An expected length ends the tapping at the end tick.
    TDrillTapping e;
    e.player = rig.play.get();
    e.correctTimes = items({0});
    // The delay of 100000 is far out of reach, so only the expected length of 1024 can end this
    // one.
    e.setup(TTimeSigClass::ts44, true, 2, 256, 100000, 1024, 37, false, 0, 0);
    e.addTap(TTapEnums::tkLeft);
    // Fixed by the first tap: the expected length plus one crotchet of grace, 1280 ticks from the
    // tap.
    QCOMPARE(e.endTick, rig.play->positionTicks() + 256 + 1024);
    rig.stepTo(1500 + 3002 + 2490);         // 1280 ticks take 2500 ms
    QVERIFY(!e.tappingFinished());
    rig.stepTo(1500 + 3002 + 2500);
    // Unlike the stop delay, the end tick only has to be reached: 6002 ms of play is tick 3073,
    // which is 1793 + 1280.
    QVERIFY(e.tappingFinished());
}

// The least a topic needs so that a TDrill can be made from it. The drill and its windows are not
// created in these tests, so those functions return null.
class TTapTopic : public TRegisteredTopic
{
public:
    TTapTopic() : TRegisteredTopic(1000943, "S_TESTTAP") {}
    TDrill *createDrill(QObject *) override { return nullptr; }
    TTopicLevel *createLevel() override { return new TTopicLevel; }
    TDrillForm *createDrillForm(TDrill *, QWidget *) override { return nullptr; }
    QWidget *createLevelEditor(QWidget *) override { return nullptr; }
};

void TestTapping::assessAnswerScores()
{
    // Static, so that it outlives the drill that refers to it.
    static TTapTopic topic;
    TDrill drill(&topic);
    TDrillTapping t;
    t.correctTimes = items({0, 256});
    t.allowedErrorTicks = 64;
    // Both notes are hit and the tap at 400 is extra. The answer is therefore wrong even though
    // the drill counts two correct out of two.
    t.taps = items({0, 256, 400});
    QString result;
    t.assessAnswer(result, &drill);
    QCOMPARE(result, QStringLiteral("Incorrect."));
    QCOMPARE(drill.complexExpected, 2);
    QCOMPARE(drill.complexCorrect, 2);
    QCOMPARE(drill.complexIncorrect, 1);
    // The same question is assessed again with taps 5 and 6 ticks off. The counts in the drill are
    // set afresh and not added to the earlier ones.
    t.taps = items({5, 250});
    t.assessAnswer(result, &drill);
    QCOMPARE(result, QString());
    QCOMPARE(drill.complexIncorrect, 0);
}

void TestTapping::valueTypes()
{
    TTappingQuestion q;
    // Gives the fields values that differ from what reset should leave, so that both the cleared
    // and the kept ones can be recognised.
    q.usingMetronome = false;
    q.tempo = 144;
    q.allowedErrorTicks = q.expectedTicks = q.stopDelayTicks = 99;
    q.bothHands = true;
    q.drumNumberLeft = 37;
    q.waveLeft = "w";
    q.correctTimes = items({0});
    q.taps = items({1});
    q.counts.add(TTapEnums::Tap_Extra);
    q.reset();
    // reset keeps the metronome choice and the left drum with its sound, while the tempo goes back
    // to 90 and the lists and counts are emptied.
    QCOMPARE(q.usingMetronome, false);
    QCOMPARE(q.tempo, 90);
    QCOMPARE(q.bothHands, false);
    QCOMPARE(q.allowedErrorTicks + q.expectedTicks + q.stopDelayTicks, 0);
    QCOMPARE(q.drumNumberLeft, 37);
    QCOMPARE(q.waveLeft, QByteArray("w"));
    QVERIFY(q.correctTimes.isEmpty() && q.taps.isEmpty());
    QCOMPARE(q.counts.count(TTapEnums::Tap_Extra), 0);

    TTappingOptions a, b;
    QVERIFY(!(a != b));
    b.drumNumberRight = 1;
    QVERIFY(a != b);

    QList<TTapItem> x = items({0, 256});
    QList<TTapItem> y = items({0, 256});
    // The mark and the drawing position are results added later, so they do not make two lists
    // differ. The hand does, as the change of key below shows.
    y[1].result = TTapEnums::Tap_Late;
    y[1].drawBarIndex = 3;
    QVERIFY(tapListsEqual(x, y));
    QVERIFY(x == y);
    y[1].key = TTapEnums::tkRight;
    QVERIFY(!tapListsEqual(x, y));

    // Registering twice must give the same type numbers, so it does not matter how many callers do
    // it.
    const TTapMetaTypes first = registerTapMetaTypes();
    const TTapMetaTypes second = registerTapMetaTypes();
    QCOMPARE(first.tapItem, second.tapItem);
    QCOMPARE(first.options, second.options);
    QCOMPARE(first.tapList, second.tapList);
    QCOMPARE(QMetaType::type("TTapItem"), first.tapItem);
    QCOMPARE(QMetaType::type("TTappingOptions"), first.options);
    QCOMPARE(QMetaType::type("QList<TTapItem>"), first.tapList);
    // A variant holding the list can be walked item by item.
    const QVariant v = QVariant::fromValue(items({7, 9}));
    // The sequential iterable below depends on this conversion being available for the list type.
    QVERIFY(v.canConvert<QVariantList>());
    QList<int> walked;
    const QSequentialIterable it = v.value<QSequentialIterable>();
    for (const QVariant &item : it)
        walked.append(item.value<TTapItem>().time);
    QCOMPARE(walked, (QList<int>{7, 9}));

    // The question gadget carries a shared copy of the options.
    TDrill::Question question;
    question.tapping.reset(new TTappingOptions(a));
    question.submitLabel = QStringLiteral("Tap");
    const QMetaObject &mo = TDrill::Question::staticMetaObject;
    QVERIFY(mo.indexOfProperty("tapping") >= 0);
    // The property is read by name from a plain value, which is why readOnGadget is used instead
    // of the read call for a QObject.
    QCOMPARE(mo.property(mo.indexOfProperty("submitLabel")).readOnGadget(&question).toString(),
             QStringLiteral("Tap"));
}

void TestTapping::beatEventsAndCallbacks()
{
    TSMF smf;
    smf.setTimeSig(TTimeSigClass::ts34);
    TMidiPlayNoteList notes;
    // A crotchet, a minim, two quavers and a crotchet: 256, 512, 128, 128 and 256 ticks.
    notes.setFromPlayString(QStringLiteral("L4CL2DL8EFL4G"), false);
    smf.setNotes(notes, 0);
    TMidiCountInRequest request;
    request.metronomeBars = 2;
    request.countInBars = 1;
    smf.addCountIn(request);
    // The item at 99 is there to show that addBeatEvents replaces the contents of the list.
    QList<TTapItem> taps = items({99});
    smf.addBeatEvents(taps, 1, TTapEnums::tkLeft);
    QList<int> times, bars, offsets;
    for (const TTapItem &tap : taps) {
        times << tap.time;
        bars << tap.drawBarIndex;
        offsets << tap.drawBarOffset;
    }
    // The times are the sums of the lengths before a note, and they start at 0 in spite of the
    // count-in bar in front.
    QCOMPARE(times, (QList<int>{0, 256, 768, 896, 1024}));
    // A 3/4 bar has 768 ticks, so the note at 768 opens bar 1. The last note, at 1024, is 1024 -
    // 768 = 256 into that bar.
    QCOMPARE(bars, (QList<int>{0, 0, 1, 1, 1}));
    QCOMPARE(offsets, (QList<int>{0, 256, 0, 128, 256}));

    const int before = smf.count();
    smf.addProgressCallbacks(256);
    int ones = 0, twos = 0, threes = 0;
    // The markers lie among the other events, so they are picked out by type. Their value is in
    // the low seven bits of the second byte of the message.
    for (const TMidiEvent &e : smf.events) {
        if (e.type != metNumberedMarker)
            continue;
        const int value = int((e.message >> 8) & 0x7F);
        ones += value == 1;
        twos += value == 2;
        threes += value == 3;
    }
    // Markers of value 1 recur through the music, while those of value 2 and 3 must come exactly
    // once.
    QVERIFY(ones >= 6);
    QCOMPARE(twos, 1);
    QCOMPARE(threes, 1);
    QVERIFY(smf.count() > before);
}

QTEST_MAIN(TestTapping)
#include "tst_tapping.moc"
