// Singing, beside aubio's yin on the same rendered voices (tools/build/voices):
// - the sung note judged, clean and at 20 dB signal to noise: the note the
//   pitch tracker announces first, as a singing drill takes it, against the
//   note yin gives most often over the take, and against yin's first note
//   held for six frames (the rule our tracker keeps, like for like); then
//   the note each gives most often over the take, frame by frame;
// - sung note to the answer lamp: a voice note played into a source of a
//   private PulseAudio server, recorded through the program's capture path
//   (the server's client API, the hub and the analyser) to the moment the
//   lamp lights, against the time yin first names the note on the same take
//   (its analysis alone, without any capture); beside it our analysis alone
//   on the same takes, which tells the capture's share from the analysis'.
#include "tests/bench/benchreport.h"

#include "sound/analysis/waveanalyser.h"
#include "sound/audiosystem.h"
#include "sound/midi/midihub.h"
#include "sound/wave/wavepump.h"
#include "tests/support/nullsink.h"
#include "tests/support/testsignals.h"
#include "tests/support/voicefeeder.h"
#include "widgets/labelwidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

const int kRate = 44100;
// The rendered notes start 50 ms into their files.
const double kNoteStartMs = 50.0;

struct TTake
{
    QString program;
    int midi;
    int snr;
    QString file() const
    {
        return QStringLiteral("%1/%2_%3%4.wav")
            .arg(TTestSignals::renderedFolder(), program)
            .arg(midi)
            .arg(snr ? QStringLiteral("_snr%1").arg(snr) : QString());
    }
};

QList<TTake> takes(int snr)
{
    QList<TTake> list;
    for (const QString &program : {QStringLiteral("oohs"), QStringLiteral("aahs")})
        for (int midi = 43; midi <= 79; ++midi)
            list << TTake{program, midi, snr};
    return list;
}

// What the analyser makes of a take fed in small blocks: the first note the
// tracker announces, as a drill hears it, when it came (ms from the note's
// first sample to the end of the block that brought it), and the note of
// the frames reported most often.
struct TOurs
{
    int first = 0;
    double firstMs = -1;
    int mostOften = 0;
};

TOurs oursOn(const TSignal &samples)
{
    TWaveAnalyser analyser;
    analyser.mode = TWaveAnalyser::PitchMode;
    TOurs ours;
    int fed = 0;
    QMap<int, int> counts;
    QObject::connect(&analyser, &TWaveAnalyser::noteChanged, [&](int n, bool on) {
        if (on && ours.first == 0) {
            ours.first = n;
            ours.firstMs = fed * 1000.0 / kRate - kNoteStartMs;
        }
    });
    QObject::connect(&analyser, &TWaveAnalyser::pitchDetected,
                     [&](int, int n, float, float) { ++counts[n]; });
    analyser.recordingStarted(kRate);
    const int block = 256;
    for (int at = 0; at < samples.size(); at += block) {
        fed = qMin(samples.size(), at + block);
        analyser.bufferIn(samples.mid(at, block));
    }
    // the note's end with some silence, as between sung notes
    analyser.bufferIn(TSignal(4096 * 4, 0.0f));
    analyser.recordingStopped();
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            ours.mostOften = it.key();
        }
    return ours;
}

struct TYinFrame
{
    double ms;
    double midi;
};

QList<TYinFrame> yinFrames(const QString &file)
{
    QProcess p;
    p.start(QStringLiteral("aubiopitch"),
            {QStringLiteral("-i"), file, QStringLiteral("-p"), QStringLiteral("yin"), QStringLiteral("-B"),
             QStringLiteral("4096"), QStringLiteral("-H"), QStringLiteral("2048"), QStringLiteral("-u"),
             QStringLiteral("midi"), QStringLiteral("-s"), QStringLiteral("-40")});
    p.waitForFinished(60000);
    QList<TYinFrame> frames;
    for (const QString &line : QString::fromLocal8Bit(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        const QStringList f = line.simplified().split(' ');
        if (f.size() >= 2)
            frames << TYinFrame{f.at(0).toDouble() * 1000.0, f.at(1).toDouble()};
    }
    return frames;
}

int rounded(double midi)
{
    return midi > 0 ? int(std::floor(midi + 0.5)) : 0;
}

// The note yin gives most often over the voiced frames.
int yinMostOften(const QList<TYinFrame> &frames)
{
    QMap<int, int> counts;
    for (const TYinFrame &f : frames)
        if (f.midi > 0)
            ++counts[rounded(f.midi)];
    int best = 0, most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return best;
}

// The first note yin gives on six frames in a row.
int yinFirstHeld(const QList<TYinFrame> &frames)
{
    int run = 0, previous = 0;
    for (const TYinFrame &f : frames) {
        const int n = rounded(f.midi);
        run = n > 0 && n == previous ? run + 1 : (n > 0 ? 1 : 0);
        previous = n;
        if (run >= 6)
            return n;
    }
    return 0;
}

// When yin first names the note: the end of that frame's last hop, from the
// note's first sample.
double yinFirstRightMs(const QList<TYinFrame> &frames, int midi)
{
    const double hopMs = 2048 * 1000.0 / kRate;
    for (const TYinFrame &f : frames)
        if (f.midi > 0 && std::fabs(f.midi - midi) < 0.5)
            return f.ms + hopMs - kNoteStartMs;
    return -1;
}

QString share(int right, int count)
{
    return QStringLiteral("%1 (%2 of %3)").arg(100.0 * right / count, 0, 'f', 1).arg(right).arg(count);
}

void judgedRow(const QString &figure, int ours, int peer, int count, bool goal)
{
    printBenchRow(figure, share(ours, count), share(peer, count),
                  peer > 0 ? QString::number(double(ours) / peer, 'f', 2) : QStringLiteral("-"),
                  goal ? QStringLiteral("no worse than yin: %1").arg(ours >= peer ? "met" : "missed")
                       : QStringLiteral("-"));
}

void judgedRows()
{
    for (int snr : {0, 20}) {
        int first = 0, mostOften = 0, yinMost = 0, yinHeld = 0, count = 0;
        QStringList wrong;
        for (const TTake &t : takes(snr)) {
            const TSignal samples = TTestSignals::readWave(t.file());
            if (samples.isEmpty())
                continue;
            ++count;
            const TOurs ours = oursOn(samples);
            const QList<TYinFrame> frames = yinFrames(t.file());
            first += ours.first == t.midi;
            mostOften += ours.mostOften == t.midi;
            yinMost += yinMostOften(frames) == t.midi;
            yinHeld += yinFirstHeld(frames) == t.midi;
            if (ours.first != t.midi)
                wrong << QStringLiteral("%1 %2 as %3").arg(t.program).arg(t.midi).arg(ours.first);
        }
        const QString voices = snr ? QStringLiteral("%1 dB SNR voices").arg(snr) : QStringLiteral("clean voices");
        if (count == 0) {
            printBenchSkipped(QStringLiteral("Sung note judged right, %1 (%)").arg(voices),
                              QStringLiteral("the rendered voices are missing"));
            continue;
        }
        judgedRow(QStringLiteral("Sung note judged right, %1 (%)").arg(voices), first, yinMost, count, true);
        judgedRow(QStringLiteral("Sung note judged right, %1, peer's first note held 6 frames (%)").arg(voices),
                  first, yinHeld, count, false);
        judgedRow(QStringLiteral("Note found most often over the take, %1 (%)").arg(voices), mostOften, yinMost,
                  count, false);
        std::printf("Judged wrong (%s): %s\n", qPrintable(voices),
                    wrong.isEmpty() ? "none" : qPrintable(wrong.join(QStringLiteral(", "))));
        std::fflush(stdout);
    }
}

void lampRow()
{
    const QString figure = QStringLiteral("Sung note to the answer lamp, p95 (ms)");
    TNullSinkServer server;
    QString why;
    if (!server.start(&why) || !server.addSingerSource()) {
        printBenchSkipped(figure, why.isEmpty() ? QStringLiteral("no singer source") : why);
        return;
    }
    TVoiceFeeder singer;
    if (!singer.start(&why)) {
        printBenchSkipped(figure, why);
        return;
    }
    TWaveSystem::setFactory(createAlsaWaveSystem);
    TAudioSystem *audio = TAudioSystem::instance();
    TAudioSettings &settings = audio->settings();
    settings.mic_input = true;
    settings.mic_input_device = QStringLiteral("Singer");
    if (!TWaveSystem::instance()->inputDeviceNames().contains(settings.mic_input_device)) {
        printBenchSkipped(figure, QStringLiteral("the server's source is not listed"));
        return;
    }
    audio->startPitchRecognition(nullptr);
    if (!audio->startMicrophone(nullptr, false)) {
        printBenchSkipped(figure, audio->midiHub()->waveInputOpenError());
        return;
    }
    TLedWidget lamp;
    double litAt = 0;
    QObject::connect(audio->midiHub(), &TMidiHub::noteOn, &lamp, [&](TNoteName, int, uint) {
        lamp.setValue(true);
        litAt = TVoiceFeeder::clockMsecs();
    });
    TBenchFigure ours, peer, alone;
    int missed = 0;
    const QList<int> notes{57, 60, 62, 64, 65, 67, 69, 71, 72, 55, 59, 63, 66, 70, 74, 53, 58, 61, 68, 76};
    for (int midi : notes) {
        const TTake take{QStringLiteral("oohs"), midi, 0};
        const TSignal voice = TTestSignals::readWave(take.file());
        if (voice.isEmpty())
            continue;
        TMidiPlayNoteList expected;
        expected.appendNoteByNumber(midi, 1, 0, true);
        audio->midiHub()->setExpectedNotes(expected, true);
        audio->startWaveInput(false);
        QTest::qWait(300);
        lamp.setValue(false);
        litAt = 0;
        singer.sing(voice);
        QElapsedTimer clock;
        clock.start();
        while (litAt == 0 && clock.elapsed() < 3000)
            QTest::qWait(1);
        const double onset = singer.lastOnsetMsecs() + kNoteStartMs;
        if (litAt > 0 && onset > kNoteStartMs)
            ours.add(litAt - onset);
        else
            ++missed;
        while (!singer.idle())
            QTest::qWait(20);
        audio->stopMicrophone(false);
        const double yin = yinFirstRightMs(yinFrames(take.file()), midi);
        if (yin > 0)
            peer.add(yin);
        // the note's start falls anywhere in a hop of the live stream: four places
        for (int lead = 0; lead < 2048; lead += 512) {
            const TOurs analysed = oursOn(TSignal(lead, 0.0f) + voice);
            if (analysed.firstMs > 0)
                alone.add(analysed.firstMs - lead * 1000.0 / kRate);
        }
    }
    audio->stopAll();
    TAudioSystem::releaseInstance();
    TWaveSystem::release();
    TWaveSystem::setFactory(nullptr);
    const double p95 = ours.percentile(0.95);
    printBenchRow(figure,
                  QStringLiteral("%1 (median %2, n=%3, missed %4)")
                      .arg(p95, 0, 'f', 0)
                      .arg(ours.median(), 0, 'f', 0)
                      .arg(ours.runs.size())
                      .arg(missed),
                  QStringLiteral("%1 (median %2, analysis only)").arg(peer.percentile(0.95), 0, 'f', 0)
                      .arg(peer.median(), 0, 'f', 0),
                  peer.percentile(0.95) > 0 ? QString::number(p95 / peer.percentile(0.95), 'f', 2)
                                            : QStringLiteral("-"),
                  QStringLiteral("under 150: %1").arg(!ours.isEmpty() && p95 < 150 ? "met" : "missed"));
    printBenchRow(QStringLiteral("Sung note to the tracker's note-on, analysis alone, p95 (ms)"),
                  QStringLiteral("%1 (median %2, n=%3)")
                      .arg(alone.percentile(0.95), 0, 'f', 0)
                      .arg(alone.median(), 0, 'f', 0)
                      .arg(alone.runs.size()),
                  QStringLiteral("%1 (median %2, analysis only)").arg(peer.percentile(0.95), 0, 'f', 0)
                      .arg(peer.median(), 0, 'f', 0),
                  peer.percentile(0.95) > 0 ? QString::number(alone.percentile(0.95) / peer.percentile(0.95), 'f', 2)
                                            : QStringLiteral("-"),
                  QStringLiteral("-"));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (QStandardPaths::findExecutable(QStringLiteral("aubiopitch")).isEmpty()) {
        printBenchSkipped(QStringLiteral("Singing"), QStringLiteral("aubiopitch is missing: install aubio-tools"));
        return 0;
    }
    judgedRows();
    lampRow();
    return 0;
}
