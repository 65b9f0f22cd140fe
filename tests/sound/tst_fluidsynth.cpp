/*
 * Checks a FluidSynth-backed MIDI output at three depths. Some tests look only at loading,
 * settings and driver choice; some pull frames straight from the synthesizer and measure them,
 * with no audio driver open; the rest play through a private null-sink sound server and measure
 * what it captured. The settings are shared by the whole process, so a test stores its own through
 * configure() before it builds a synthesizer. Lists rendered ahead of time are compared sample by
 * sample with a second synthesizer fed the same messages live.
 */
#include "core/taskresult.h"
#include "platform/synthstream.h"
#include "sound/midi/midifluidsynth.h"
#include "tests/support/nullsink.h"

#include <QSet>
#include <QTemporaryDir>
#include <QtConcurrent>
#include <QtTest>

#include <fluidsynth.h>

#include <cmath>

static const char *const kFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

// Replaces the process-wide settings, which stay in force for later tests. The fonts are a
// comma-separated list. The device is given as a callback, here returning a captured copy of the
// name. The default names a sound card expected not to exist, so a test that needs real output
// must pass another device.
static void configure(const QString &fonts, const QString &device = QStringLiteral("hw:99"))
{
    TFluidSynthSettings s;
    s.soundFontFilename = fonts;
    s.waveOutputDevice = [device] { return device; };
    setFluidSynthSettings(s);
}

// Root mean square of the next frames the synthesizer renders.
static double renderRms(TMidiOutputFluidsynth &synth, int frames)
{
    // Rendering moves the synthesizer's clock on by this many frames, so calling this also serves
    // to let time pass. The channels go to separate buffers, each written from offset 0 in steps
    // of 1.
    QVector<float> left(frames), right(frames);
    fluid_synth_write_float(synth.synth(), frames, left.data(), 0, 1, right.data(), 0, 1);
    double sum = 0;
    for (int i = 0; i < frames; ++i)
        sum += double(left[i]) * left[i] + double(right[i]) * right[i];
    // The sum covers both channels, hence twice the frame count in the mean. The frame count must
    // be positive.
    return std::sqrt(sum / (2.0 * frames));
}

// Lets Qt Test carry the list through a data column. It has to stand before the first addColumn or
// QFETCH that names the type.
Q_DECLARE_METATYPE(QVector<TTimedMessage>)

static QVector<TTimedMessage> timed(std::initializer_list<std::pair<double, uint>> messages)
{
    // Times come in as milliseconds and are stored as whole microseconds, the fraction cut off:
    // 310.5 becomes 310500. The order is kept as given and nothing is sorted, so callers write
    // their messages in time order.
    QVector<TTimedMessage> list;
    for (const auto &m : messages)
        list.append({qint64(m.first * 1000), m.second});
    return list;
}

// Packs a message with the status in the low byte, then the note, then the velocity: noteOn(0, 60)
// gives 0x643C90. Nothing is masked, so a channel above 15 or a note above 127 would spill into
// neighbouring bits.
static uint noteOn(int channel, int note, int velocity = 100)
{
    return 0x90 | uint(channel) | (uint(note) << 8) | (uint(velocity) << 16);
}

// Same layout as noteOn() with a release velocity of 0: noteOff(9, 38) gives 0x2689.
static uint noteOff(int channel, int note)
{
    return 0x80 | uint(channel) | (uint(note) << 8);
}

// Readiness for rendering ahead is a separate state from the fonts being loaded, so it is polled
// after the load has succeeded, with the event loop running, for up to a minute.
static void loadAhead(TMidiOutputFluidsynth &synth)
{
    TTaskResult result;
    QVERIFY(synth.loadSoundFonts(result));
    QTRY_VERIFY_WITH_TIMEOUT(synth.aheadReady(), 60000);
}

// Qt Test runs the private slots in the order declared, initTestCase() before the others. A slot
// whose name ends in _data fills the table for the slot it is named after, which then runs once
// per row.
class TestFluidSynth : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void missingFontNamedBeforeAnyLoad();
    void emptyPartsDropped();
    void secondLoadDoesNothing();
    void concurrentLoadWaitsForTheFirst();
    void noSoundCardKeepsOutputClosed();
    void rendersNotesAndEndsThem();
    void latency();
    void driverOrder_data();
    void driverOrder();
    void playsThroughTheSoundServer();
    void restsAndWakesForSound();
    void serverLostWhilePlaying();
    void aheadMatchesTheLiveRender_data();
    void aheadMatchesTheLiveRender();
    void aheadRendersOnceForAReplay();
    void aheadPlaysBesideTheLiveStream();
};

void TestFluidSynth::initTestCase()
{
    // A skip in initTestCase() skips the whole class, so the tests below can take the font for
    // granted.
    if (!QFileInfo::exists(QLatin1String(kFont)))
        QSKIP("fluid-soundfont-gm is not installed");
    // A null handler drops messages of that level. Several tests provoke failures on purpose, and
    // their errors would otherwise clutter the output.
    fluid_set_log_function(FLUID_ERR, nullptr, nullptr);
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
}

// The good font comes first in the list and the missing one second. A load count of 0 therefore
// shows that the whole list is checked before anything is loaded, not that loading stopped at the
// bad entry.
void TestFluidSynth::missingFontNamedBeforeAnyLoad()
{
    configure(QStringLiteral("%1,/nowhere/missing.sf2").arg(kFont));
    TMidiOutputFluidsynth synth(QStringLiteral("Built-in synthesizer"));
    TTaskResult result;
    QVERIFY(!synth.loadSoundFonts(result));
    QCOMPARE(result.message(), QStringLiteral("Sound font /nowhere/missing.sf2 is missing"));
    QCOMPARE(result.errorType(), TTaskResult::etGeneralError);
    QCOMPARE(synth.fontLoadCount(), 0);
    // open() reports failure through its returned text, the same message as the load gave; an
    // empty string means success.
    QCOMPARE(synth.open(), QStringLiteral("Sound font /nowhere/missing.sf2 is missing"));
    QVERIFY(!synth.isOpen());
}

// Leading, doubled and trailing commas give empty entries. They must be neither loaded nor
// reported as missing, so exactly one load remains.
void TestFluidSynth::emptyPartsDropped()
{
    configure(QStringLiteral(",,%1,,").arg(kFont));
    TMidiOutputFluidsynth synth(QStringLiteral("Built-in synthesizer"));
    TTaskResult result;
    QVERIFY2(synth.loadSoundFonts(result), qPrintable(result.text()));
    QCOMPARE(synth.fontLoadCount(), 1);
    QVERIFY(synth.soundFontId() >= 0);
}

// The repeated call still returns true, since the fonts are in place; only the count tells that no
// work was done twice.
void TestFluidSynth::secondLoadDoesNothing()
{
    configure(QString::fromLatin1(kFont));
    TMidiOutputFluidsynth synth(QStringLiteral("Built-in synthesizer"));
    TTaskResult result;
    QVERIFY(synth.loadSoundFonts(result));
    QVERIFY(synth.loadSoundFonts(result));
    QCOMPARE(synth.fontLoadCount(), 1);
}

// Two pool threads ask for the same load. The one that comes second must neither load again nor
// return true early, which is why the lambda looks at the font id straight after its own call.
void TestFluidSynth::concurrentLoadWaitsForTheFirst()
{
    configure(QString::fromLatin1(kFont));
    TMidiOutputFluidsynth synth(QStringLiteral("Built-in synthesizer"));
    auto load = [&synth] {
        TTaskResult r;
        const bool ok = synth.loadSoundFonts(r);
        // Whoever returns true finds the font in place.
        return ok && synth.soundFontId() >= 0;
    };
    QFuture<bool> a = QtConcurrent::run(load);
    QFuture<bool> b = QtConcurrent::run(load);
    // result() blocks until that thread is done, so the count is read only after both have
    // finished.
    QVERIFY(a.result());
    QVERIFY(b.result());
    QCOMPARE(synth.fontLoadCount(), 1);
}

void TestFluidSynth::noSoundCardKeepsOutputClosed()
{
    configure(QString::fromLatin1(kFont), QStringLiteral("hw:99"));
    TMidiOutputFluidsynth synth(QStringLiteral("Built-in synthesizer"));
    QCOMPARE(synth.open(), QStringLiteral("Could not open the audio device"));
    QVERIFY(!synth.isOpen());
    // A driver restart on a closed output is not attempted.
    QVERIFY(synth.startAudioDriver(false));
}

void TestFluidSynth::rendersNotesAndEndsThem()
{
    configure(QString::fromLatin1(kFont));
    TMidiOutputFluidsynth synth(QStringLiteral("Built-in synthesizer"));
    TTaskResult result;
    QVERIFY(synth.loadSoundFonts(result));
    // QCOMPARE's tolerance for doubles is relative, so against 0.0 only exact silence passes.
    QCOMPARE(renderRms(synth, 4410), 0.0);
    synth.dispatch(0x00643C90);                 // note-on 60, velocity 100
    QVERIFY(renderRms(synth, 4410) > 0.001);
    synth.dispatch(0x00003CA0);                 // polyphonic pressure: nothing
    // Shows that the voice is still sounding after the pressure message, so that its end below can
    // only come from the release.
    QVERIFY(fluid_synth_get_active_voice_count(synth.synth()) > 0);
    synth.dispatch(0x00003C90);                 // velocity 0 ends it
    // A released voice fades out instead of stopping at once. Up to 40 rounds of 4410 frames give
    // it 176400 frames, 4 seconds at 44100 Hz, and the loop leaves as soon as no voice is active.
    for (int i = 0; i < 40 && fluid_synth_get_active_voice_count(synth.synth()) > 0; ++i)
        renderRms(synth, 4410);
    QCOMPARE(fluid_synth_get_active_voice_count(synth.synth()), 0);
    QVERIFY(renderRms(synth, 4410) < 1e-4);
}

// Nothing is opened here and no font is configured, so the latency can only come from the
// FluidSynth settings written below.
void TestFluidSynth::latency()
{
    configure(QString());
    TMidiOutputFluidsynth synth(QStringLiteral("Built-in synthesizer"));
    QVERIFY(synth.fluidSettings());
    fluid_settings_setnum(synth.fluidSettings(), "synth.sample-rate", 44100);
    fluid_settings_setint(synth.fluidSettings(), "audio.periods", 16);
    fluid_settings_setint(synth.fluidSettings(), "audio.period-size", 256);
    // 16 periods of 256 frames are 4096 frames; 4096 * 1000 / 44100 is 92.88, cut to 92.
    QCOMPARE(synth.latencyMsecs(), 92);
    QVERIFY(synth.isSoftSynth());
    QVERIFY(!synth.supportsLongMessages());
}

// Each row gives the driver setting, the device, whether a PulseAudio server is there, and the
// drivers to try in order. Where the server comes first, ALSA stays as the fallback. A hardware
// device goes to ALSA alone even with a server running, and an explicit setting is trimmed and
// replaces the whole list. Values must follow the order of the columns.
void TestFluidSynth::driverOrder_data()
{
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("pulse");
    QTest::addColumn<QStringList>("drivers");
    QTest::newRow("no server") << QString() << "default" << false << QStringList{"alsa"};
    QTest::newRow("server") << QString() << "default" << true << QStringList{"pulseaudio", "alsa"};
    QTest::newRow("pulse device") << QString() << "pulse" << true << QStringList{"pulseaudio", "alsa"};
    // PipeWire's own PCM is played as the user chose it, through ALSA
    QTest::newRow("pipewire device") << QString() << "pipewire" << true << QStringList{"alsa"};
    QTest::newRow("hardware device") << QString() << "hw:CARD=PCH,DEV=0" << true << QStringList{"alsa"};
    QTest::newRow("setting overrides") << " jack " << "default" << true << QStringList{"jack"};
}

void TestFluidSynth::driverOrder()
{
    QFETCH(QString, configured);
    QFETCH(QString, device);
    QFETCH(bool, pulse);
    QFETCH(QStringList, drivers);
    QCOMPARE(fluidSynthAudioDrivers(configured, device, pulse), drivers);
}

// A4 on the flute through the server's own driver reaches the null sink.
void TestFluidSynth::playsThroughTheSoundServer()
{
    TNullSinkServer server;
    QString why;
    // A machine where the server cannot be started skips the test with the reason, rather than
    // failing it.
    if (!server.start(&why))
        QSKIP(qPrintable(why));
    configure(QLatin1String(kFont), QStringLiteral("default"));
    TMidiOutputFluidsynth synth(QStringLiteral("Built-in synthesizer"));
    QCOMPARE(synth.open(), QString());
    QCOMPARE(synth.audioDriverName(), QStringLiteral("pulseaudio"));
    // periods of the synthesizer's frames, as many as the stream plays with
    QVERIFY(synth.renderStream());
    QCOMPARE(synth.latencyMsecs(),
             synth.renderStream()->periods() * TMidiOutputFluidsynth::kPeriodFrames * 1000 / 44100);
    // grown past what FluidSynth's settings hold (after stalls, or without
    // real-time rights): still the stream's own
    const int started = synth.renderStream()->periods();
    // Calls the stream's notification by hand to imitate growth, and the true count is put back
    // before anything is played.
    synth.renderStream()->periodsChanged(100);
    QCOMPARE(synth.latencyMsecs(), 100 * TMidiOutputFluidsynth::kPeriodFrames * 1000 / 44100);
    synth.renderStream()->periodsChanged(started);
    const int rate = 48000;
    QVERIFY(server.startCapture(rate));
    QTest::qWait(300);
    // The program change has to come before the note, since it applies to notes started after it.
    // Program 73, counted from 0, is the flute.
    synth.sendShort(0xC0 | (73 << 8));
    // Note 69 is A4, 440 Hz, here at velocity 110.
    synth.sendShort(0x90 | (69 << 8) | (110 << 16));
    QTest::qWait(800);
    synth.sendShort(0x80 | (69 << 8));
    // the null sink holds about a second before its monitor gives it out
    QTest::qWait(2000);
    const QByteArray captured = server.stopCapture();
    synth.close();
    QVERIFY2(captured.size() > rate, qPrintable(server.captureErrors()));
    // the note's pitch at its loudest
    double rms = 0;
    const QByteArray loudest = loudestStretch(captured, rate / 5, &rms);
    QVERIFY2(rms > 300, qPrintable(QString::number(rms)));
    const double hz = pitchOf(loudest, rate);
    // The neighbouring semitones lie at about 415 and 466 Hz, well outside the 12 Hz allowed.
    // Sound made at 44100 Hz but played as 48000 Hz would come out near 479 Hz and fail too.
    QVERIFY2(qAbs(hz - 440.0) < 12.0, qPrintable(QString::number(hz)));
}

// After a while of silence the stream rests; what makes no sound (a program
// change, a channel's volume with nothing sounding) leaves it resting, a
// note wakes it and is heard.
void TestFluidSynth::restsAndWakesForSound()
{
    TNullSinkServer server;
    QString why;
    if (!server.start(&why))
        QSKIP(qPrintable(why));
    configure(QLatin1String(kFont), QStringLiteral("default"));
    TMidiOutputFluidsynth synth(QStringLiteral("Built-in synthesizer"));
    QCOMPARE(synth.open(), QString());
    IRenderStream *stream = synth.renderStream();
    QVERIFY(stream);
    // The stream has to go to rest by itself first; otherwise the checks below would say nothing
    // about what wakes it.
    QTRY_VERIFY_WITH_TIMEOUT(stream->isPaused(), 5000);
    // Program change, then pan (controller 10) and volume (controller 7). The wait after them
    // leaves time for a wrong wake-up to show.
    synth.sendShort(0xC0 | (73 << 8));
    synth.sendShort(0xB0 | (10 << 8) | (64 << 16));
    synth.sendShort(0xB0 | (7 << 8) | (100 << 16));
    QTest::qWait(200);
    QVERIFY(stream->isPaused());
    QVERIFY(server.startCapture(48000));
    synth.sendShort(0x90 | (69 << 8) | (110 << 16));
    // Checked with no wait in between: the stream must already be running when sendShort()
    // returns.
    QVERIFY(!stream->isPaused());
    QTest::qWait(600);
    synth.sendShort(0x80 | (69 << 8));
    QTest::qWait(1500);
    const QByteArray captured = server.stopCapture();
    synth.close();
    double rms = 0;
    loudestStretch(captured, 48000 / 5, &rms);
    QVERIFY2(rms > 300, qPrintable(QString::number(rms)));
}

// PulseAudio killed while a note sounds: nothing crashes, and a driver
// started again on a new server plays.
void TestFluidSynth::serverLostWhilePlaying()
{
    configure(QLatin1String(kFont), QStringLiteral("default"));
    // Declared outside the block so that it outlives the first server and meets the second one
    // still open.
    TMidiOutputFluidsynth synth(QStringLiteral("Built-in synthesizer"));
    {
        TNullSinkServer server;
        QString why;
        if (!server.start(&why))
            QSKIP(qPrintable(why));
        QCOMPARE(synth.open(), QString());
        synth.sendShort(0x90 | (60 << 8) | (100 << 16));
        QTest::qWait(300);
        server.killServer();
        // Keeps sending notes 60 to 79 for about 400 ms after the server has died. Nothing is
        // asserted in the loop; getting through it is the test.
        for (int i = 0; i < 20; ++i) {
            synth.sendShort(0x90 | ((60 + i) << 8) | (100 << 16));
            QTest::qWait(20);
            synth.sendShort(0x80 | ((60 + i) << 8));
        }
        QTest::qWait(500);
    }
    TNullSinkServer again;
    QString why;
    QVERIFY2(again.start(&why), qPrintable(why));
    // The output was never closed, so only the driver is started again, and the synthesizer with
    // its loaded fonts is kept.
    QVERIFY(synth.startAudioDriver(true));
    QVERIFY(again.startCapture(48000));
    synth.sendShort(0xC0 | (73 << 8));
    synth.sendShort(0x90 | (69 << 8) | (110 << 16));
    QTest::qWait(800);
    synth.sendShort(0x80 | (69 << 8));
    QTest::qWait(2000);
    const QByteArray captured = again.stopCapture();
    double rms = 0;
    loudestStretch(captured, 48000 / 5, &rms);
    QVERIFY2(rms > 300, qPrintable(QString::number(rms)));
    synth.close();
}

// The state is sent to the channels before rendering and the messages are the timed list itself.
// Any new row has to keep its messages in time order, because the reference is rendered forward
// only.
void TestFluidSynth::aheadMatchesTheLiveRender_data()
{
    QTest::addColumn<QVector<uint>>("state");
    QTest::addColumn<QVector<TTimedMessage>>("messages");
    QTest::newRow("piano chord") << QVector<uint>{}
                                 << timed({{0, noteOn(0, 60)}, {0, noteOn(0, 64)}, {0, noteOn(0, 67)},
                                           {400, noteOff(0, 60)}, {400, noteOff(0, 64)}, {400, noteOff(0, 67)}});
    // between two blocks of the synthesizer, on the flute the channel had
    QTest::newRow("flute from the channel") << QVector<uint>{0xC0 | (73 << 8), 0xB0 | (7 << 8) | (90 << 16)}
                                            << timed({{0, noteOn(0, 69)}, {300, noteOff(0, 69)},
                                                      {310.5, noteOn(0, 72)}, {600.02, noteOff(0, 72)}});
    // Channel 9, counted from 0, is the General MIDI drum channel. Note 42 gets no note-off, so
    // this row also relies on the release at the end of the list.
    QTest::newRow("drums, trimmed") << QVector<uint>{}
                                    << timed({{0, noteOn(9, 38)}, {250, noteOn(9, 42)}, {251, noteOff(9, 38)}});
    // released by the end of the list, the pedal up
    QTest::newRow("held at the end") << QVector<uint>{}
                                     << timed({{0, 0xB0 | (64 << 8) | (127 << 16)}, {0, noteOn(1, 55)},
                                               {200, noteOn(1, 59)}, {250, noteOff(1, 59)}});
}

// The sound rendered ahead is the sound the synthesizer renders live from
// the same messages at the same frames.
void TestFluidSynth::aheadMatchesTheLiveRender()
{
    QFETCH(QVector<uint>, state);
    QFETCH(QVector<TTimedMessage>, messages);
    configure(QString::fromLatin1(kFont));
    TMidiOutputFluidsynth ahead(QStringLiteral("Built-in synthesizer"));
    TMidiOutputFluidsynth live(QStringLiteral("Built-in synthesizer"));
    loadAhead(ahead);
    TTaskResult result;
    QVERIFY(live.loadSoundFonts(result));
    // Both synthesizers must start from the same channel state, or the comparison would measure
    // that difference instead.
    for (uint m : state) {
        ahead.dispatch(m);
        live.dispatch(m);
    }
    const std::shared_ptr<TAheadSound> sound = ahead.renderAhead(messages);
    QVERIFY(sound);
    QTRY_VERIFY_WITH_TIMEOUT(sound->isFinished(), 30000);
    // Read after the sound has finished, so this is its final length, and the reference is
    // rendered to exactly as many frames.
    const qint64 frames = sound->ready();
    // it ends once the tails have died away, well before its room runs out
    QVERIFY(frames < sound->capacity());
    std::vector<float> reference(size_t(frames) * 2);
    qint64 at = 0;
    // Renders the live synthesizer up to, not including, the given frame, in pieces of at most
    // 512. The position carries over between calls, and a target already reached renders nothing,
    // so messages at the same time follow each other with no sound between.
    auto renderTo = [&](qint64 end) {
        while (at < end) {
            const int n = int(qMin<qint64>(512, end - at));
            float *out = reference.data() + size_t(at) * 2;
            // Both channels go into one buffer: left from offset 0 and right from offset 1, each
            // in steps of 2.
            fluid_synth_write_float(live.synth(), n, out, 0, 2, out, 1, 2);
            at += n;
        }
    };
    // Notes still sounding, keyed by note and channel alone. The mask 0x7F0F drops status and
    // velocity: noteOn(1, 55) is 0x643791 and leaves 0x3701, the same key its note-off leaves.
    QSet<uint> held;
    QSet<int> channels;
    for (const TTimedMessage &m : messages) {
        // Sound up to the message's own frame comes first, then the message. 310500 microseconds
        // fall on frame 13693, which is no multiple of FluidSynth's 64-frame block, so a renderer
        // that rounded to blocks would differ here.
        renderTo(std::llround(m.us * 44100.0 / 1e6));
        live.dispatch(m.message);
        if ((m.message & 0xF0) == 0x90) {
            held.insert(m.message & 0x7F0F);
            channels.insert(int(m.message & 0x0F));
        } else if ((m.message & 0xF0) == 0x80) {
            held.remove(m.message & 0x7F0F);
        }
    }
    // Does by hand what the ahead render does at the end of a list: releases the notes left held,
    // then lifts the pedal (controller 64, value 0) on the channels that played. Key 0x3701
    // becomes the note-off 0x3781.
    for (uint key : held)
        live.dispatch(0x80 | key);
    for (int channel : channels)
        live.dispatch(0xB0 | uint(channel) | (64 << 8));
    renderTo(frames);
    float worst = 0;
    double energy = 0;
    for (qint64 i = 0; i < frames * 2; ++i) {
        // frame(0) points to the interleaved samples from the start, so one index walks both
        // channels in both buffers.
        worst = qMax(worst, std::fabs(sound->frame(0)[i] - reference[size_t(i)]));
        energy += double(reference[size_t(i)]) * reference[size_t(i)];
    }
    // Two silent buffers would match perfectly, so the reference must be shown to hold sound
    // before the match counts.
    QVERIFY(std::sqrt(energy / double(frames * 2)) > 0.001);
    QVERIFY2(worst <= 1e-6f, qPrintable(QString::number(double(worst))));
    // the last frames are silent: the tails were rendered to their end
    const float *last = sound->frame(frames - 256);
    // 256 frames of two channels are 512 samples.
    for (int i = 0; i < 512; ++i)
        QVERIFY(std::fabs(last[i]) < 1e-4f);
}

// The same list from the same state plays the sound rendered last; another
// state of the channels, another list or another gain renders anew.
void TestFluidSynth::aheadRendersOnceForAReplay()
{
    configure(QString::fromLatin1(kFont));
    TMidiOutputFluidsynth synth(QStringLiteral("Built-in synthesizer"));
    loadAhead(synth);
    const QVector<TTimedMessage> chord = timed({{0, noteOn(0, 60)}, {0, noteOn(0, 64)}, {300, noteOff(0, 60)},
                                                {300, noteOff(0, 64)}});
    const std::shared_ptr<TAheadSound> first = synth.renderAhead(chord);
    QVERIFY(first);
    // Asked again at once, perhaps while the first render is still going: the same sound comes
    // back, and no second render starts.
    QCOMPARE(synth.renderAhead(chord).get(), first.get());
    QTRY_VERIFY(first->isFinished());
    QCOMPARE(synth.aheadRenders(), 1);
    QCOMPARE(synth.renderAhead(chord).get(), first.get());
    // Another program on the channel makes the same list sound different, so the earlier sound
    // must not be reused.
    synth.dispatch(0xC0 | (73 << 8));
    const std::shared_ptr<TAheadSound> flute = synth.renderAhead(chord);
    QVERIFY(flute.get() != first.get());
    // a list that sets its program itself does not depend on the channel's
    QVector<TTimedMessage> own = chord;
    // Placed at time 0 ahead of the notes, so that they already play with the list's own program.
    own.prepend({0, 0xC0 | (40 << 8)});
    const std::shared_ptr<TAheadSound> violin = synth.renderAhead(own);
    synth.dispatch(0xC0 | (20 << 8));
    QCOMPARE(synth.renderAhead(own).get(), violin.get());
    TFluidSynthSettings louder = fluidSynthSettings();
    louder.gain = 0.5;
    setFluidSynthSettings(louder);
    // Only the gain has changed. Holding violin keeps its sound alive, so a new one cannot turn up
    // at the same address and pass for it.
    QVERIFY(synth.renderAhead(own).get() != violin.get());
    // The replaced sound is marked abandoned even though this test still holds a pointer to it.
    QVERIFY(violin->isAbandoned());
    // A list lasting 91 seconds is refused with a null pointer, so callers must check what they
    // get.
    QVERIFY(!synth.renderAhead(timed({{0, noteOn(0, 60)}, {91000, noteOff(0, 60)}})));
}

// A list rendered ahead plays on a stream of its own, which rests when it
// has played out; the synthesizer's low-latency stream stays at rest
// through it and plays what is sent by hand.
void TestFluidSynth::aheadPlaysBesideTheLiveStream()
{
    TNullSinkServer server;
    QString why;
    if (!server.start(&why))
        QSKIP(qPrintable(why));
    configure(QLatin1String(kFont), QStringLiteral("default"));
    TMidiOutputFluidsynth synth(QStringLiteral("Built-in synthesizer"));
    QCOMPARE(synth.open(), QString());
    QVERIFY(synth.aheadStream());
    QTRY_VERIFY_WITH_TIMEOUT(synth.aheadReady(), 60000);
    IRenderStream *live = synth.renderStream();
    QVERIFY(live);
    // The live stream must be at rest before the list starts, or its rest during playback would
    // prove nothing.
    QTRY_VERIFY_WITH_TIMEOUT(live->isPaused(), 5000);
    const int rate = 48000;
    QVERIFY(server.startCapture(rate));
    synth.sendShort(0xC0 | (73 << 8));
    QVERIFY(synth.startAhead(timed({{0, noteOn(0, 69, 110)}, {800, noteOff(0, 69)}})));
    // Waits for playback to begin before waiting for it to end; without this, the later wait could
    // succeed before a single frame had played.
    QTRY_VERIFY_WITH_TIMEOUT(synth.aheadStream()->isPlaying(), 5000);
    QTest::qWait(300);
    QVERIFY(live->isPaused());
    QTRY_VERIFY_WITH_TIMEOUT(!synth.aheadStream()->isPlaying(), 10000);
    synth.sendShort(0x90 | (69 << 8) | (110 << 16));
    QVERIFY(!live->isPaused());
    QTest::qWait(600);
    synth.sendShort(0x80 | (69 << 8));
    QTest::qWait(1500);
    const QByteArray captured = server.stopCapture();
    synth.close();
    QCOMPARE(synth.aheadStream(), nullptr);
    // the question's A4 on the flute the channel had, then the one sent by hand
    // halves at a whole sample: a capture may end at an odd byte
    const int half = captured.size() / 4 * 2;
    double rms = 0;
    // Each half is searched by itself, since the loudest stretch of the whole capture would show
    // only one of the two notes. The level is overwritten by the second search, so it is checked
    // before that.
    const QByteArray question = loudestStretch(captured.left(half), rate / 5, &rms);
    QVERIFY2(rms > 300, qPrintable(QString::number(rms)));
    QVERIFY2(qAbs(pitchOf(question, rate) - 440.0) < 12.0, qPrintable(QString::number(pitchOf(question, rate))));
    const QByteArray tap = loudestStretch(captured.mid(half), rate / 5, &rms);
    QVERIFY2(rms > 300, qPrintable(QString::number(rms)));
    QVERIFY2(qAbs(pitchOf(tap, rate) - 440.0) < 12.0, qPrintable(QString::number(pitchOf(tap, rate))));
}

// Runs with a QCoreApplication, so no display is needed, while the waits above still have an event
// loop. The class is declared in a source file, so its moc output has to be included after it.
QTEST_GUILESS_MAIN(TestFluidSynth)
#include "tst_fluidsynth.moc"
