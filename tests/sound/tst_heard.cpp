// What the student hears, recorded on a private PulseAudio null sink: the
// sound layer set up from the program settings exactly as the start-up does
// it (applySoundSettings), the built-in synthesizer on the sound server.
// The synthesizer's gain is heard by the level, its reverb by the tail after
// a short note; a stored MIDI file's eleventh track and the metronome clicks
// of a recording by their onsets; a tap of a tapping drill likewise.
#include <QFile>
#include <QtTest>

#include "core/utilities.h"
#include "drills/tapping.h"
#include "settings/programsettings.h"
#include "sound/audiosystem.h"
#include "sound/midi/mididevices.h"
#include "sound/midi/midifluidsynth.h"
#include "sound/midi/midimessages.h"
#include "sound/midi/midiplay.h"
#include "sound/soundstartup.h"
#include "sound/wave/wavedevices.h"
#include "theory/rhythmfragment.h"
#include "tests/support/nullsink.h"
#include "widgets/widgetinterface.h"

#include <algorithm>
#include <cmath>

namespace {

const int kRate = 44100;
const int kFrameMs = 5;

// Root mean square of each 5 ms frame of a mono 16-bit capture.
QVector<double> frameLevels(const QByteArray &pcm)
{
    const auto *s = reinterpret_cast<const qint16 *>(pcm.constData());
    const int n = pcm.size() / 2;
    const int frame = kRate * kFrameMs / 1000;
    QVector<double> levels;
    for (int at = 0; at + frame <= n; at += frame) {
        double sum = 0;
        for (int i = 0; i < frame; ++i)
            sum += double(s[at + i]) * s[at + i];
        levels.append(std::sqrt(sum / frame));
    }
    return levels;
}

// Times (ms into the capture) where sound rises sharply out of quiet. A rise
// within minGapMs of the last one is the same sound (a stroke broken by a
// hole of a busy machine's stream).
QList<int> onsets(const QByteArray &pcm, double floor = 300, int minGapMs = 250)
{
    const QVector<double> levels = frameLevels(pcm);
    QList<int> found;
    int last = -1000;
    for (int i = 6; i < levels.size(); ++i) {
        double before = 0;
        for (int k = i - 6; k < i; ++k)
            before += levels.at(k);
        before /= 6;
        const int ms = i * kFrameMs;
        if (levels.at(i) > floor && levels.at(i) > 4 * before + 50 && ms - last > minGapMs) {
            found.append(ms);
            last = ms;
        }
    }
    return found;
}

double peakLevel(const QByteArray &pcm, int *atMs = nullptr)
{
    const QVector<double> levels = frameLevels(pcm);
    double best = 0;
    for (int i = 0; i < levels.size(); ++i)
        if (levels.at(i) > best) {
            best = levels.at(i);
            if (atMs)
                *atMs = i * kFrameMs;
        }
    return best;
}

// Mean level from fromMs to toMs after a time in the capture.
double levelBetween(const QByteArray &pcm, int startMs, int fromMs, int toMs)
{
    const QVector<double> levels = frameLevels(pcm);
    double sum = 0;
    int count = 0;
    for (int i = (startMs + fromMs) / kFrameMs; i < (startMs + toMs) / kFrameMs && i < levels.size(); ++i, ++count)
        sum += levels.at(i);
    return count ? sum / count : 0;
}

QByteArray bigEndian(quint32 v, int bytes)
{
    QByteArray b;
    for (int i = bytes - 1; i >= 0; --i)
        b.append(char((v >> (8 * i)) & 0xFF));
    return b;
}

// A format 1 file of twelve tracks (division 480, 4/4 at 120 a minute) whose
// only notes are three woodblock strokes half a second apart in its eleventh track.
QByteArray eleventhTrackFile()
{
    auto chunk = [](const QByteArray &events) { return "MTrk" + bigEndian(events.size(), 4) + events; };
    QByteArray file = "MThd" + bigEndian(6, 4) + bigEndian(1, 2) + bigEndian(12, 2) + bigEndian(480, 2);
    file += chunk(QByteArray::fromHex("00ff580404021808" "00ff510307a120" "00ff2f00"));
    for (int t = 1; t < 12; ++t) {
        if (t != 10) {
            file += chunk(QByteArray::fromHex("00ff2f00"));
            continue;
        }
        // delta 0 on, 96 off, 384 on ... (480 ticks a quarter: half a second)
        file += chunk(QByteArray::fromHex("00994c70" "6099"  "4c00" "8300994c70" "60994c00" "8300994c70" "60994c00"
                                          "00ff2f00"));
    }
    return file;
}

} // namespace

class TestHeard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void gainIsTheSettings();
    void reverbFollowsTheSetting();
    void eleventhTrackOfAStoredFile();
    void metronomeClicksOnlyWithTheMetronome();
    void tapsSound();
    void answerSoundsNoLouderThanTheMusic();
    void drumsNoLouderThanTheMusic();
    void cleanupTestCase();

private:
    QByteArray record(const std::function<void()> &play, int waitMs);
    // What play starts on the MIDI player, recorded to the end of its last
    // note: a melody still sounding would be heard in the next recording.
    QByteArray recordWhole(const std::function<void()> &play);
    TNullSinkServer m_server;
};

void TestHeard::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QString why;
    if (!m_server.start(&why))
        QSKIP(qPrintable(why));
    if (!TMidiOutputFluidsynth::defaultSoundFontsExist())
        QSKIP("fluid-soundfont-gm is not installed");
    installWidgetInterfaces();
    TAudioSystem::releaseInstance();
    TMidiSystem::release();
    TWaveSystem::release();
    // the settings a teacher left in the ini file: a quiet synthesizer, no reverb
    TProgramSettings *s = programSettings();
    s->fluidsynth_gain = 0.2;
    s->fluidsynth_reverb = false;
    s->fluidsynth_chorus = false;
    s->MIDI_OUTPUT = true;
    s->midi_output_device.clear();
    s->midi_gm_reset = false;
    s->mic_input = false;
    s->MIDI_INPUT = false;
    s->midi_output_for_tapping = false;
    applySoundSettings(*s, true);
    TAudioSystem *audio = TAudioSystem::instance();
    audio->setSleepHook([](int) {});
    audio->openAllDevices(nullptr);
    QVERIFY(!audio->midiOutputUnavailable());
    TMidiOutput *out = audio->midiPlay()->output();
    QVERIFY(out && out->isSoftSynth() && out->isOpen());
}

void TestHeard::cleanupTestCase()
{
    if (TAudioSystem *audio = TAudioSystem::instance())
        audio->stopAll();
    TAudioSystem::releaseInstance();
    TMidiSystem::release();
    TWaveSystem::release();
}

QByteArray TestHeard::record(const std::function<void()> &play, int waitMs)
{
    if (!m_server.startCapture(kRate))
        return QByteArray();
    // the monitor's stream has begun before anything plays (it gives out
    // nothing for the first second and a half or so, longer when busy)
    auto waitFor = [](const std::function<bool()> &done) {
        QElapsedTimer waited;
        waited.start();
        while (!done() && waited.elapsed() < 30000)
            QTest::qWait(20);
        return done();
    };
    QTest::qWait(500);
    if (!waitFor([this] { return m_server.capturedBytes() > 0; })) {
        qWarning("the monitor gave out nothing");
        return m_server.stopCapture();
    }
    QTest::qWait(200);
    const qint64 from = m_server.capturedBytes();
    QElapsedTimer clock;
    clock.start();
    play();
    QTest::qWait(waitMs);
    // the null sink holds about a second before its monitor gives it out:
    // what played, and 300 ms after it, has come out
    const qint64 upTo = from + (clock.elapsed() + 300) * kRate / 1000 * 2;
    if (!waitFor([this, upTo] { return m_server.capturedBytes() >= upTo; }))
        qWarning("the monitor gave out %lld of %lld bytes", m_server.capturedBytes(), upTo);
    return m_server.stopCapture();
}

QByteArray TestHeard::recordWhole(const std::function<void()> &play)
{
    TMidiPlay *player = TAudioSystem::instance()->midiPlay();
    // a player still playing would not start what play asks
    if (!QTest::qWaitFor([player] { return !player->isPlaying(); }, 30000))
        qWarning("the player still plays what came before");
    return record([&] {
        play();
        if (!QTest::qWaitFor([player] { return !player->isPlaying(); }, 30000))
            qWarning("the player still plays");
    }, 300);
}

// The gain of the ini file reaches the synthesizer made before it was read,
// and a changed gain reaches the running one.
void TestHeard::gainIsTheSettings()
{
    TMidiPlay *player = TAudioSystem::instance()->midiPlay();
    auto note = [player] { player->playString(QStringLiteral("O5L2A")); };
    const QByteArray quiet = record(note, 1500);
    programSettings()->fluidsynth_gain = 0.8;
    applySoundSettings(*programSettings(), false);      // as the settings pages do
    const QByteArray loud = record(note, 1500);
    programSettings()->fluidsynth_gain = 0.2;
    applySoundSettings(*programSettings(), false);
    const double a = peakLevel(quiet), b = peakLevel(loud);
    QVERIFY2(a > 50, qPrintable(QString::number(a)));
    QVERIFY2(b / a > 2.8 && b / a < 5.5, qPrintable(QStringLiteral("%1 then %2").arg(a).arg(b)));
}

// A short stroke: with reverb on, its tail half a second later is still heard.
void TestHeard::reverbFollowsTheSetting()
{
    TMidiPlay *player = TAudioSystem::instance()->midiPlay();
    auto stroke = [player] {
        if (TMidiOutput *out = player->output())
            out->sendShort(midiControlChange(10, 91, 127));
        player->sendNoteOn(10, 75);
        QTest::qWait(60);
        player->sendNoteOff(10, 75);
    };
    auto tail = [](const QByteArray &pcm) {
        int at = 0;
        const double peak = peakLevel(pcm, &at);
        return peak > 0 ? levelBetween(pcm, at, 300, 700) / peak : 0;
    };
    const double dry = tail(record(stroke, 1200));
    programSettings()->fluidsynth_reverb = true;
    applySoundSettings(*programSettings(), false);
    const double wet = tail(record(stroke, 1200));
    programSettings()->fluidsynth_reverb = false;
    applySoundSettings(*programSettings(), false);
    QVERIFY2(wet > 4 * dry + 0.002, qPrintable(QStringLiteral("dry %1, wet %2").arg(dry).arg(wet)));
}

// A stored file plays through the facade as library media and lessons do:
// its eleventh track is music, not the metronome.
void TestHeard::eleventhTrackOfAStoredFile()
{
    TAudioSystem *audio = TAudioSystem::instance();
    QString error;
    const QByteArray pcm = record([&] { error = audio->playSoundData(eleventhTrackFile()); }, 2000);
    QCOMPARE(error, QString());
    const QList<int> heard = onsets(pcm);
    QCOMPARE(heard.size(), 3);
    QVERIFY2(qAbs(heard.at(2) - heard.at(0) - 1000) < 150, qPrintable(QString::number(heard.at(2) - heard.at(0))));
}

// A recording's clicks sound when the metronome is asked for, else not.
void TestHeard::metronomeClicksOnlyWithTheMetronome()
{
    TMidiPlay *player = TAudioSystem::instance()->midiPlay();
    TSMF recording;
    recording.setTimeSig(8);
    recording.setTempo(120);
    recording.setNotes(TMidiPlayNoteList(), 0);
    TMidiCountInRequest request;
    request.metronomeBars = 1;
    request.emphasise = true;
    recording.appendNotes([] {
        TMidiPlayNoteList rest;
        rest.setFromPlayString(QStringLiteral("L1R"), false);
        return rest;
    }(), 0, 1, 0);
    recording.addCountIn(request);
    // a click of a few ms split over two 5 ms frames may peak near 290, silence near 30
    const QList<int> with = onsets(record([&] { player->playSMF(recording, true, true); }, 2300), 150);
    QCOMPARE(with.size(), 4);
    QVERIFY2(qAbs(with.last() - with.first() - 1500) < 150, qPrintable(QString::number(with.last() - with.first())));
    const QList<int> without = onsets(record([&] { player->playSMF(recording, true, false); }, 2300), 150);
    QCOMPARE(without.size(), 0);
}

// The taps of a tapping drill sound, each at once.
void TestHeard::tapsSound()
{
    QFile drum(QStringLiteral(":/wave/midi_drum/37-12.ogg"));
    QVERIFY(drum.open(QIODevice::ReadOnly));
    TDrillTapping tapping;
    tapping.waveLeft = drum.readAll();
    tapping.clearTaps();
    QCOMPARE(tapping.tapSoundError, QString());
    // the taps as made (a busy machine's wait may run long): each heard as long after the last
    QList<qint64> tapped;
    const QByteArray pcm = record([&] {
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 3; ++i) {
            tapped << clock.elapsed();
            tapping.playTapSound(TTapEnums::tkLeft);
            QTest::qWait(700);
        }
    }, 200);
    QCOMPARE(tapping.tapSoundError, QString());
    const QList<int> heard = onsets(pcm);
    QStringList text;
    for (int ms : heard)
        text << QString::number(ms);
    text << QStringLiteral("tapped at");
    for (qint64 ms : tapped)
        text << QString::number(ms);
    QVERIFY2(heard.size() == 3, qPrintable(text.join(QLatin1Char(' '))));
    for (int i = 1; i < heard.size(); ++i)
        QVERIFY2(qAbs((heard.at(i) - heard.at(i - 1)) - (tapped.at(i) - tapped.at(i - 1))) < 150,
                 qPrintable(text.join(QLatin1Char(' '))));
}

// Level of the loud part of a capture in dBFS: the 95th percentile of the
// 50 ms frames within 40 dB of the loudest one, a frame every 5 ms.
double loudLevelDb(const QByteArray &pcm)
{
    const auto *s = reinterpret_cast<const qint16 *>(pcm.constData());
    const int n = pcm.size() / 2;
    const int frame = kRate / 20;
    QVector<double> levels;
    // where the recording begins moves no level
    for (int at = 0; at + frame <= n; at += kRate / 200) {
        double sum = 0;
        for (int i = at; i < at + frame; ++i)
            sum += double(s[i]) * s[i];
        levels << 10 * std::log10(sum / frame / (32768.0 * 32768.0) + 1e-20);
    }
    if (levels.isEmpty())
        return -200;
    std::sort(levels.begin(), levels.end());
    QVector<double> loud;
    for (double l : qAsConst(levels))
        if (l >= levels.last() - 40)
            loud << l;
    return loud.at(int(0.95 * (loud.size() - 1)));
}

// At the program's defaults the right and wrong answer sounds sit no louder
// than a melody played as questions are (velocity 80, the channel volume of
// the settings) on the built-in synthesizer.
void TestHeard::answerSoundsNoLouderThanTheMusic()
{
    const TProgramSettings defaults;
    programSettings()->fluidsynth_gain = defaults.fluidsynth_gain;
    applySoundSettings(*programSettings(), false);
    TMidiPlay *player = TAudioSystem::instance()->midiPlay();
    const double music = loudLevelDb(recordWhole([player] { player->playString(QStringLiteral("O5L4CDEFGFEDC")); }));
    programSettings()->fluidsynth_gain = 0.2;
    applySoundSettings(*programSettings(), false);
    TProgramSettings *s = programSettings();
    s->setAppNum(1);
    QStringList loud;
    const double tolerance = 1.0;
    for (bool right : {true, false}) {
        const int count = right ? s->rightSoundCount : s->wrongSoundCount;
        QVERIFY(count > 0);
        for (int i = 1; i <= count; ++i) {
            const QByteArray data = readFileBytes(s->soundFilePath(right, i));
            qint64 lengthMs = 0;
            const QByteArray pcm = record([&] {
                QCOMPARE(TAudioSystem::instance()->playSoundData(data, &lengthMs), QString());
            }, 1500);
            const double level = loudLevelDb(pcm);
            if (level > music + tolerance)
                loud << QStringLiteral("%1%2 at %3 dB").arg(right ? "right" : "wrong").arg(i).arg(level, 0, 'f', 1);
        }
    }
    QVERIFY2(loud.isEmpty(), qPrintable(QStringLiteral("the music at %1 dB, louder: %2")
                                            .arg(music, 0, 'f', 1)
                                            .arg(loud.join(QStringLiteral(", ")))));
}

// A rhythm on the drum a rhythm drill plays sits at the level of a melody on
// the piano, also after the output was reset.
void TestHeard::drumsNoLouderThanTheMusic()
{
    const TProgramSettings defaults;
    programSettings()->fluidsynth_gain = defaults.fluidsynth_gain;
    applySoundSettings(*programSettings(), false);
    TMidiPlay *player = TAudioSystem::instance()->midiPlay();
    const double music = loudLevelDb(recordWhole([player] { player->playString(QStringLiteral("O5L4CDEFGFEDC")); }));
    TMidiPlayNoteList rhythm;
    for (int i = 0; i < 8; ++i)
        rhythm.append(rhythmPlayNote(TDuration(4), TPitch(), 38)); // the snare of the drill options
    QStringList levels;
    for (bool resetFirst : {false, true}) {
        if (resetFirst)
            for (TMidiOutput *out : TMidiSystem::instance()->outputs())
                out->reset();
        const double drums = loudLevelDb(recordWhole([&] { player->playNotes(rhythm); }));
        levels << QStringLiteral("%1 dB").arg(drums, 0, 'f', 1);
        QVERIFY2(drums <= music + 3.0 && drums >= music - 12.0,
                 qPrintable(QStringLiteral("the music at %1 dB, the drums at %2").arg(music, 0, 'f', 1).arg(levels.join(", "))));
    }
    programSettings()->fluidsynth_gain = 0.2;
    applySoundSettings(*programSettings(), false);
}

QTEST_MAIN(TestHeard)
#include "tst_heard.moc"
