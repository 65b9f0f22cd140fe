#include "core/taskresult.h"
#include "platform/synthstream.h"
#include "sound/midi/midifluidsynth.h"
#include "tests/support/nullsink.h"

#include <QTemporaryDir>
#include <QtConcurrent>
#include <QtTest>

#include <fluidsynth.h>

#include <cmath>

static const char *const kFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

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
    QVector<float> left(frames), right(frames);
    fluid_synth_write_float(synth.synth(), frames, left.data(), 0, 1, right.data(), 0, 1);
    double sum = 0;
    for (int i = 0; i < frames; ++i)
        sum += double(left[i]) * left[i] + double(right[i]) * right[i];
    return std::sqrt(sum / (2.0 * frames));
}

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
};

void TestFluidSynth::initTestCase()
{
    if (!QFileInfo::exists(QLatin1String(kFont)))
        QSKIP("fluid-soundfont-gm is not installed");
    fluid_set_log_function(FLUID_ERR, nullptr, nullptr);
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
}

void TestFluidSynth::missingFontNamedBeforeAnyLoad()
{
    configure(QStringLiteral("%1,/nowhere/missing.sf2").arg(kFont));
    TMidiOutputFluidsynth synth(QStringLiteral("Built-in synthesizer"));
    TTaskResult result;
    QVERIFY(!synth.loadSoundFonts(result));
    QCOMPARE(result.message(), QStringLiteral("Sound font /nowhere/missing.sf2 is missing"));
    QCOMPARE(result.errorType(), TTaskResult::etGeneralError);
    QCOMPARE(synth.fontLoadCount(), 0);
    QCOMPARE(synth.open(), QStringLiteral("Sound font /nowhere/missing.sf2 is missing"));
    QVERIFY(!synth.isOpen());
}

void TestFluidSynth::emptyPartsDropped()
{
    configure(QStringLiteral(",,%1,,").arg(kFont));
    TMidiOutputFluidsynth synth(QStringLiteral("Built-in synthesizer"));
    TTaskResult result;
    QVERIFY2(synth.loadSoundFonts(result), qPrintable(result.text()));
    QCOMPARE(synth.fontLoadCount(), 1);
    QVERIFY(synth.soundFontId() >= 0);
}

void TestFluidSynth::secondLoadDoesNothing()
{
    configure(QString::fromLatin1(kFont));
    TMidiOutputFluidsynth synth(QStringLiteral("Built-in synthesizer"));
    TTaskResult result;
    QVERIFY(synth.loadSoundFonts(result));
    QVERIFY(synth.loadSoundFonts(result));
    QCOMPARE(synth.fontLoadCount(), 1);
}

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
    QCOMPARE(renderRms(synth, 4410), 0.0);
    synth.dispatch(0x00643C90);                 // note-on 60, velocity 100
    QVERIFY(renderRms(synth, 4410) > 0.001);
    synth.dispatch(0x00003CA0);                 // polyphonic pressure: nothing
    QVERIFY(fluid_synth_get_active_voice_count(synth.synth()) > 0);
    synth.dispatch(0x00003C90);                 // velocity 0 ends it
    for (int i = 0; i < 40 && fluid_synth_get_active_voice_count(synth.synth()) > 0; ++i)
        renderRms(synth, 4410);
    QCOMPARE(fluid_synth_get_active_voice_count(synth.synth()), 0);
    QVERIFY(renderRms(synth, 4410) < 1e-4);
}

void TestFluidSynth::latency()
{
    configure(QString());
    TMidiOutputFluidsynth synth(QStringLiteral("Built-in synthesizer"));
    QVERIFY(synth.fluidSettings());
    fluid_settings_setnum(synth.fluidSettings(), "synth.sample-rate", 44100);
    fluid_settings_setint(synth.fluidSettings(), "audio.periods", 16);
    fluid_settings_setint(synth.fluidSettings(), "audio.period-size", 256);
    QCOMPARE(synth.latencyMsecs(), 92);
    QVERIFY(synth.isSoftSynth());
    QVERIFY(!synth.supportsLongMessages());
}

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
    const int rate = 48000;
    QVERIFY(server.startCapture(rate));
    QTest::qWait(300);
    synth.sendShort(0xC0 | (73 << 8));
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
    QVERIFY2(qAbs(hz - 440.0) < 12.0, qPrintable(QString::number(hz)));
}

// After a while of silence the stream rests; what makes no sound (a program
// change) leaves it resting, a note wakes it and is heard.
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
    QTRY_VERIFY_WITH_TIMEOUT(stream->isPaused(), 5000);
    synth.sendShort(0xC0 | (73 << 8));
    synth.sendShort(0xB0 | (10 << 8) | (64 << 16));
    QTest::qWait(200);
    QVERIFY(stream->isPaused());
    QVERIFY(server.startCapture(48000));
    synth.sendShort(0x90 | (69 << 8) | (110 << 16));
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

QTEST_GUILESS_MAIN(TestFluidSynth)
#include "tst_fluidsynth.moc"
