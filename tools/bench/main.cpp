// Sets the microphone analysis against aubio on the same signals, class by
// class: gross pitch errors, median cent error, onset F-measure, real-time
// factor and the block-to-pitch latency, each goal printed met or missed.

#include "sound/analysis/waveanalyser.h"
#include "tests/support/testsignals.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const int kRate = 44100;
// Half of a 4096-sample frame, about 46.4 ms at 44100 Hz.
const double kHalfFrameMs = 2048.0 * 1000.0 / kRate;

// One take: samples and the truth per time.
struct TTake
{
    QString file;
    TSignal samples;
    // Notes with their sounding span (samples), vibrato start and depth.
    struct Note { int midi; int on; int off; double vibratoCents; };
    QList<Note> notes;
    QList<int> onsets; // samples
};

// The flags choose the runs: harmonic compares pitch with aubiopitch, onsets compares onsets with
// aubioonset. A class with both, such as the melody, is analysed twice by our analyser, once per
// mode.
struct TClass
{
    QString name;
    bool harmonic = true;
    bool onsets = false;
    bool clapMode = false;
    QList<TTake> takes;
};

// timeMs has to be the middle of the frame for either analyser, since scorePitch compares it
// directly with its own grid of frame middles.
struct TFrame
{
    double timeMs;
    double midi; // 0: none
};

// Counts and times add up over the takes of a class, and the rates are worked out from the totals,
// so a longer take weighs more than a short one.
struct TScore
{
    int voiced = 0;
    int gross = 0;
    QVector<double> cents;
    int onsetHits = 0, onsetFound = 0, onsetTrue = 0;
    double wallMs = 0.0;
    double audioMs = 0.0;
    QVector<double> latencies;

    double grossRate() const { return voiced ? 100.0 * gross / voiced : 0.0; }
    // Works on a copy because nth_element reorders its input. With an even count it takes the
    // upper of the two middle values: 1, 2, 3, 4 gives index 2, hence 3. Without any value it
    // returns 0, so a caller must test cents itself to tell "none" from "perfect".
    double medianCents() const
    {
        if (cents.isEmpty())
            return 0.0;
        QVector<double> c = cents;
        std::nth_element(c.begin(), c.begin() + c.size() / 2, c.end());
        return c.at(c.size() / 2);
    }
    // Harmonic mean of precision and recall. With 8 hits among 10 found and 16 true onsets, p is
    // 0.8 and r is 0.5, which gives about 0.62.
    double fMeasure() const
    {
        if (onsetTrue == 0 || onsetFound == 0)
            return 0.0;
        const double p = double(onsetHits) / onsetFound, r = double(onsetHits) / onsetTrue;
        return p + r > 0 ? 2 * p * r / (p + r) : 0.0;
    }
    // Below 1 is faster than real time: 50 ms of work for 1000 ms of audio gives 0.05.
    double rtf() const { return audioMs > 0 ? wallMs / audioMs : 0.0; }
    // Picks the value at rank q of the sorted latencies. The index is capped because q = 1 would
    // point one past the end: with 10 values, 0.95 gives index 9 and 1.0 gives 10, cut to 9, so
    // both return the largest.
    double latency(double q) const
    {
        if (latencies.isEmpty())
            return 0.0;
        QVector<double> l = latencies;
        std::sort(l.begin(), l.end());
        return l.at(qMin(l.size() - 1, int(q * l.size())));
    }
};

bool writeWave(const QString &path, const TSignal &samples)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The 44 bytes are the canonical header of a PCM wave file; the fields below are written at
    // fixed offsets, in little-endian order whatever the host.
    QByteArray bytes(44, '\0');
    uchar *p = reinterpret_cast<uchar *>(bytes.data());
    memcpy(p, "RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, so it is the remaining 36 header bytes plus
    // two bytes per sample.
    qToLittleEndian<quint32>(quint32(36 + samples.size() * 2), p + 4);
    memcpy(p + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, p + 16);
    qToLittleEndian<quint16>(1, p + 20);
    qToLittleEndian<quint16>(1, p + 22);
    qToLittleEndian<quint32>(kRate, p + 24);
    // Bytes per second: one channel of 16-bit samples makes 2 bytes per sample frame, so 88200.
    // Rate, channels, block size and bit depth must change together.
    qToLittleEndian<quint32>(kRate * 2, p + 28);
    qToLittleEndian<quint16>(2, p + 32);
    qToLittleEndian<quint16>(16, p + 34);
    memcpy(p + 36, "data", 4);
    qToLittleEndian<quint32>(quint32(samples.size() * 2), p + 40);
    file.write(bytes);
    return file.write(TFakeMicrophone::toBytes(samples)) == samples.size() * 2;
}

// The truth at a frame centred at t: the note's mean pitch over the frame,
// or -1 when the frame is not wholly inside one note (left out).
double truthAt(const TTake &take, double tMs)
{
    // Half a frame plus 50 ms, about 96.4 ms, is kept clear at both ends of a note, so attack,
    // release and frames touching two notes are not scored. A note sounding from 0 to 900 ms is
    // judged from about 96.4 to 803.6 ms.
    const double margin = kHalfFrameMs + 50.0;
    for (const TTake::Note &n : take.notes) {
        const double on = n.on * 1000.0 / kRate, off = n.off * 1000.0 / kRate;
        if (tMs - margin >= on && tMs + margin <= off) {
            double sum = 0.0;
            // Averages the vibrato, a 5.5 Hz sine counted from the note's onset, at 32 points from
            // the first edge of the frame to the last; dividing by steps - 1 puts the final point
            // exactly on the far edge.
            const int steps = 32;
            for (int i = 0; i < steps; ++i) {
                const double t = (tMs - kHalfFrameMs + 2 * kHalfFrameMs * i / (steps - 1) - on) / 1000.0;
                sum += n.vibratoCents * std::sin(2.0 * M_PI * 5.5 * t);
            }
            // The mean is in cents, so dividing by 100 turns it into semitones: a mean of 10 cents
            // on note 60 gives 60.1. Without vibrato the truth is the note number itself.
            return n.midi + sum / steps / 100.0;
        }
    }
    return -1.0;
}

void scorePitch(const TTake &take, const QList<TFrame> &frames, double hopMs, TScore &score)
{
    // Every voiced ground-truth frame of our framing grid counts; a frame
    // without a reported pitch there is a gross error.
    const double duration = take.samples.size() * 1000.0 / kRate;
    // The grid starts where the first full frame has its middle and stops once a frame would run
    // past the end of the take.
    for (double t = kHalfFrameMs; t + kHalfFrameMs <= duration; t += hopMs) {
        const double truth = truthAt(take, t);
        if (truth < 0)
            continue;
        ++score.voiced;
        // Takes the report nearest to the grid point, but no more than half a hop away, about 23.2
        // ms for the hop used here. Anything farther counts as no report.
        const TFrame *best = nullptr;
        for (const TFrame &f : frames)
            if (std::fabs(f.timeMs - t) <= hopMs / 2 && (!best || std::fabs(f.timeMs - t) < std::fabs(best->timeMs - t)))
                best = &f;
        // A missing report, a pitch of 0 and an error above half a semitone all count as gross and
        // stay out of the cents. With a truth of 60.1, a report of 60.4 adds 30 cents, while 72.1,
        // an octave off, is gross.
        if (!best || best->midi <= 0 || std::fabs(best->midi - truth) > 0.5) {
            ++score.gross;
            continue;
        }
        score.cents << std::fabs(best->midi - truth) * 100.0;
    }
}

void scoreOnsets(const QList<int> &truth, const QList<double> &foundMs, TScore &score)
{
    score.onsetTrue += truth.size();
    score.onsetFound += foundMs.size();
    QList<bool> used;
    for (int i = 0; i < foundMs.size(); ++i)
        used << false;
    // Each true onset takes the first unused report within 50 ms, in list order, and a report can
    // serve only once. For a truth at 1000 ms and reports at 990 and 1030, the first is the hit
    // and the second remains an extra: precision 0.5, recall 1.
    for (int t : truth) {
        const double ms = t * 1000.0 / kRate;
        for (int i = 0; i < foundMs.size(); ++i)
            if (!used.at(i) && std::fabs(foundMs.at(i) - ms) <= 50.0) {
                used[i] = true;
                ++score.onsetHits;
                break;
            }
    }
}

// Our analyser, single-threaded, block by block.
void runOurs(const TTake &take, bool clapMode, TScore &pitchScore, TScore &onsetScore)
{
    // A new analyser for each take, so nothing carries over from the previous signal.
    TWaveAnalyser analyser;
    analyser.mode = clapMode ? TWaveAnalyser::ClapMode : TWaveAnalyser::PitchMode;
    QList<TFrame> frames;
    QList<double> claps;
    QElapsedTimer blockClock;
    // Connected without a context object, the lambda runs directly inside the emitting call. That
    // lets it read blockClock while the block is still being processed, so the latency is the time
    // since that block was handed over.
    QObject::connect(&analyser, &TWaveAnalyser::pitchDetected, [&](int time, int n, float err, float) {
        // The deviation is added to a whole note number, so it counts in semitones: 60 and 0.12
        // make 60.12.
        frames << TFrame{double(time), n + double(err)};
        pitchScore.latencies << blockClock.nsecsElapsed() / 1e6;
    });
    QObject::connect(&analyser, &TWaveAnalyser::clapEvent, [&](int time, float) { claps << double(time); });
    // The reported time is the frame's middle; aubio's is its start.
    analyser.recordingStarted(kRate);
    QElapsedTimer wall;
    // Started after recordingStarted and read after recordingStopped, so the set-up is left out of
    // the measured time and the work done at the stop is included.
    wall.start();
    for (int at = 0; at < take.samples.size(); at += 4096) {
        // Restarted for every block, so a latency holds processing time only and not the wait for
        // 4096 samples to arrive. The last block may be shorter, as mid() stops at the end.
        blockClock.start();
        analyser.bufferIn(take.samples.mid(at, 4096));
    }
    analyser.recordingStopped();
    const double elapsed = wall.nsecsElapsed() / 1e6;
    const double audio = take.samples.size() * 1000.0 / kRate;
    // Each mode adds its time and audio to its own score, so the two runs over a melody keep
    // separate real-time factors.
    if (clapMode) {
        onsetScore.wallMs += elapsed;
        onsetScore.audioMs += audio;
        scoreOnsets(take.onsets, claps, onsetScore);
    } else {
        pitchScore.wallMs += elapsed;
        pitchScore.audioMs += audio;
        scorePitch(take, frames, 2048.0 * 1000.0 / kRate, pitchScore);
    }
}

// Waits up to 120 seconds and adds the whole span to wallMs, process start included. A program
// that cannot be started yields empty text rather than an error, and the callers then score a take
// with nothing found.
QString runTool(const QString &program, const QStringList &args, double &wallMs)
{
    QProcess p;
    QElapsedTimer wall;
    wall.start();
    p.start(program, args);
    p.waitForFinished(120000);
    wallMs += wall.nsecsElapsed() / 1e6;
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

void runAubioPitch(const TTake &take, const QString &method, TScore &score)
{
    // Frame, hop and unit follow our side: 4096 samples, 2048 samples and MIDI note numbers, so
    // both go through the same scorePitch. The tool reads take.file, which must therefore hold the
    // same signal as take.samples.
    const QString out = runTool(QStringLiteral("aubiopitch"),
                                {QStringLiteral("-i"), take.file, QStringLiteral("-p"), method, QStringLiteral("-B"),
                                 QStringLiteral("4096"), QStringLiteral("-H"), QStringLiteral("2048"),
                                 QStringLiteral("-u"), QStringLiteral("midi"), QStringLiteral("-s"),
                                 QStringLiteral("-40")},
                                score.wallMs);
    score.audioMs += take.samples.size() * 1000.0 / kRate;
    QList<TFrame> frames;
    // simplified() reduces runs of blanks to one, so the split yields time and pitch; lines with
    // fewer than two fields are passed over. A time of 1.0 s becomes about 1023.2 ms: 1000 plus
    // half a frame (46.4) less half a hop (23.2).
    for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.simplified().split(QLatin1Char(' '));
        if (f.size() >= 2)
            // aubio stamps the start of the frame's last hop: its middle is half a frame on.
            frames << TFrame{f.at(0).toDouble() * 1000.0 + kHalfFrameMs - 2048.0 * 1000.0 / kRate / 2, f.at(1).toDouble()};
    }
    scorePitch(take, frames, 2048.0 * 1000.0 / kRate, score);
}

void runAubioOnset(const TTake &take, TScore &score)
{
    const QString out = runTool(QStringLiteral("aubioonset"), {QStringLiteral("-i"), take.file}, score.wallMs);
    score.audioMs += take.samples.size() * 1000.0 / kRate;
    QList<double> found;
    // One time in seconds per line, turned into the milliseconds that scoreOnsets expects.
    for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        found << line.trimmed().toDouble() * 1000.0;
    scoreOnsets(take.onsets, found, score);
}

// Generated signals are written to disk as well, because runOurs reads the samples while the aubio
// tools read the file. The rendered takes already have files, so main fills those in by hand.
TTake singleNote(const QString &folder, const QString &name, const TSignal &samples, int midi, int on, int off,
                 double vibrato)
{
    TTake t;
    t.file = folder + QLatin1Char('/') + name + QStringLiteral(".wav");
    t.samples = samples;
    t.notes << TTake::Note{midi, on, off, vibrato};
    writeWave(t.file, samples);
    return t;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString folder = QStringLiteral(SELVANE_BINARY_DIR "/bench");
    QDir().mkpath(folder);
    // Checked before any scoring: without the tool its output would be empty, every aubio frame
    // would count as a gross error, and our analyser could not lose the comparison.
    if (QStandardPaths::findExecutable(QStringLiteral("aubiopitch")).isEmpty()) {
        std::printf("aubiopitch is missing: install aubio-tools\n");
        return 1;
    }
    QList<TSignalNote> melodyNotes;
    const TSignal melody = TTestSignals::renderedMelody(&melodyNotes);
    QList<int> clapStarts;
    const TSignal claps = TTestSignals::renderedClaps(false, &clapStarts);
    // No onset list is requested here, since the version over the melody is scored against
    // clapStarts too. Both renderings must have their claps at the same positions.
    const TSignal clapsOver = TTestSignals::renderedClaps(true, nullptr);
    if (melody.isEmpty() || claps.isEmpty() || TTestSignals::renderedVoice(QStringLiteral("oohs"), 60).isEmpty()) {
        std::printf("The rendered test signals are missing from %s\n", qPrintable(TTestSignals::renderedFolder()));
        return 1;
    }

    QList<TClass> classes;
    const int n = TTestSignals::samples(900);
    TClass sine{QStringLiteral("sine"), true, false, false, {}};
    TClass saw{QStringLiteral("sawtooth"), true, false, false, {}};
    // Every third semitone from 43 to 79, 13 notes per waveform, held without vibrato so that the
    // truth is the plain note number. The voices below use all 37 semitones.
    for (int midi = 43; midi <= 79; midi += 3) {
        sine.takes << singleNote(folder, QStringLiteral("sine_%1").arg(midi),
                                 TTestSignals::sine(TTestSignals::midiToHz(midi), n, 0.4f), midi, 0, n, 0);
        saw.takes << singleNote(folder, QStringLiteral("saw_%1").arg(midi), TTestSignals::sawtooth(midi, n, 0.4f),
                                midi, 0, n, 0);
    }
    classes << sine << saw;
    // Each GM voice on its own: the "Choir Aahs" samples are an ensemble,
    // detuned by up to about 30 cents, where "Voice Oohs" is in tune.
    for (const QString &program : {QStringLiteral("oohs"), QStringLiteral("aahs")})
        for (int snr : {0, 30, 20, 10, 5}) {
            // An snr of 0 stands for no added noise: the class is then called "oohs clean" and its
            // files have no suffix, while 20 gives "oohs 20 dB" and oohs_60_snr20.wav. The goal
            // check further down matches the " clean" ending, so a new wording here must be
            // carried over there.
            TClass voice{QStringLiteral("%1 %2").arg(program, snr ? QStringLiteral("%1 dB").arg(snr) : QStringLiteral("clean")),
                         true, false, false, {}};
            for (int midi = 43; midi <= 79; ++midi) {
                TTake t;
                t.file = TTestSignals::renderedFolder() + QStringLiteral("/%1_%2%3.wav").arg(program).arg(midi)
                             .arg(snr ? QStringLiteral("_snr%1").arg(snr) : QString());
                t.samples = TTestSignals::renderedVoice(program, midi, snr);
                // The span and the 25 cents of vibrato have to agree with how the voices were
                // rendered, because truthAt builds the expected pitch from them.
                t.notes << TTake::Note{midi, TTestSignals::samples(50), TTestSignals::samples(950), 25.0};
                voice.takes << t;
            }
            classes << voice;
        }
    // Both flags are set, so the melody is scored for pitch as well as for onsets, and its takes
    // need notes and onsets alike.
    TClass sung{QStringLiteral("melody"), true, true, false, {}};
    {
        TTake t;
        t.file = TTestSignals::renderedFolder() + QStringLiteral("/melody.wav");
        t.samples = melody;
        for (const TSignalNote &note : melodyNotes) {
            t.notes << TTake::Note{note.midi, note.onsetSample, note.offsetSample, 25.0};
            t.onsets << note.onsetSample;
        }
        sung.takes << t;
    }
    classes << sung;
    // Not harmonic: claps have no notes, so the pitch columns show "-" and only the onset runs
    // take place.
    TClass clapClass{QStringLiteral("claps"), false, true, true, {}};
    {
        TTake bare;
        bare.file = TTestSignals::renderedFolder() + QStringLiteral("/claps.wav");
        bare.samples = claps;
        bare.onsets = clapStarts;
        TTake over;
        over.file = TTestSignals::renderedFolder() + QStringLiteral("/claps_melody.wav");
        over.samples = clapsOver;
        over.onsets = clapStarts;
        clapClass.takes << bare << over;
    }
    classes << clapClass;

    // The column widths must match those of the row format in the loop below.
    std::printf("%-14s | %-23s | %-23s | %-23s | %-15s | %s\n", "class", "gross error % ours/yin/yinfft",
                "median cents ours/yin/yinfft", "onset F ours/aubio", "RTF ours/yin", "latency ms p95/max");
    bool grossGoal = true, centsGoal = true, rtfGoal = true, latencyGoal = true;
    QString grossMissed, centsMissed;
    TScore allOurs;
    for (const TClass &c : classes) {
        // New scores for each class keep the rows independent; allOurs gathers the totals for the
        // last two goals.
        TScore ours, yin, yinfft, oursOnset, aubioOnset;
        for (const TTake &take : c.takes) {
            if (c.harmonic)
                runOurs(take, false, ours, oursOnset);
            if (c.onsets)
                runOurs(take, true, ours, oursOnset);
            if (c.harmonic) {
                runAubioPitch(take, QStringLiteral("yin"), yin);
                runAubioPitch(take, QStringLiteral("yinfft"), yinfft);
            }
            if (c.onsets)
                runAubioOnset(take, aubioOnset);
        }
        // Time and audio of both modes are added together, so a melody analysed twice also counts
        // its length twice and the ratio stays right.
        allOurs.wallMs += ours.wallMs + oursOnset.wallMs;
        allOurs.audioMs += ours.audioMs + oursOnset.audioMs;
        allOurs.latencies += ours.latencies;
        QString gross = QStringLiteral("-"), cents = QStringLiteral("-"), onset = QStringLiteral("-");
        if (c.harmonic) {
            gross = QStringLiteral("%1 / %2 / %3").arg(ours.grossRate(), 0, 'f', 1).arg(yin.grossRate(), 0, 'f', 1)
                        .arg(yinfft.grossRate(), 0, 'f', 1);
            // no frame within half a semitone has no median: "-", not 0
            const auto median = [](const TScore &s) {
                return s.cents.isEmpty() ? QStringLiteral("-") : QString::number(s.medianCents(), 'f', 1);
            };
            cents = QStringLiteral("%1 / %2 / %3").arg(median(ours), median(yin), median(yinfft));
            // Pure sines are refused by design (every frame a gross error): no goal.
            if (c.name != QLatin1String("sine") && ours.grossRate() > yin.grossRate()) {
                // Only yin decides the goal, yinfft is just shown. An equal rate still meets it,
                // and one worse class is enough to miss it; its name is kept for the final line.
                grossGoal = false;
                grossMissed += QLatin1Char(' ') + c.name;
            }
            // An empty list must be tested apart, because medianCents() returns 0 for it and would
            // pass as perfect. A median of exactly 5.0 misses the goal.
            if ((c.name == QLatin1String("sawtooth") || c.name.endsWith(QLatin1String(" clean")))
                && (ours.cents.isEmpty() || ours.medianCents() >= 5.0)) {
                centsGoal = false;
                centsMissed += QLatin1Char(' ') + c.name;
            }
        }
        if (c.onsets)
            onset = QStringLiteral("%1 / %2").arg(oursOnset.fMeasure(), 0, 'f', 2).arg(aubioOnset.fMeasure(), 0, 'f', 2);
        // The speed column compares like with like: pitch runs against yin for harmonic classes,
        // onset runs for the claps. The melody therefore shows its pitch timing only.
        const TScore &rtfOurs = c.harmonic ? ours : oursOnset;
        const TScore &rtfAubio = c.harmonic ? yin : aubioOnset;
        std::printf("%-14s | %-23s | %-23s | %-23s | %-15s | %.2f / %.2f\n", qPrintable(c.name), qPrintable(gross),
                    qPrintable(cents), qPrintable(onset),
                    qPrintable(QStringLiteral("%1 / %2").arg(rtfOurs.rtf(), 0, 'f', 4).arg(rtfAubio.rtf(), 0, 'f', 4)),
                    ours.latency(0.95), ours.latency(1.0));
        // Shows each row as soon as its class is done, even when the output goes to a pipe or file
        // and would otherwise be buffered.
        std::fflush(stdout);
    }
    // Both goals are judged on the pooled runs, so a single slow class can stay hidden in the
    // total and must be looked up in its row.
    rtfGoal = allOurs.rtf() < 0.05;
    latencyGoal = allOurs.latency(0.95) < 50.0;
    // A latency counts from the moment a block is handed over, so the fixed 46.4 ms between a
    // frame's middle and its end has to be added to get the delay after the sound: 3 ms would
    // become about 49.4.
    std::printf("\nFraming delay (frame middle to its last sample): %.1f ms, apart from the latencies above\n",
                kHalfFrameMs);
    std::printf("Goal: gross error no worse than aubio yin on every harmonic class: %s%s\n",
                grossGoal ? "met" : "missed", qPrintable(grossMissed));
    std::printf("Goal: median error under 5 cents on clean sawtooth and voice: %s%s\n", centsGoal ? "met" : "missed",
                qPrintable(centsMissed));
    std::printf("Goal: real-time factor under 0.05: %s (%.4f)\n", rtfGoal ? "met" : "missed", allOurs.rtf());
    std::printf("Goal: decision latency under 50 ms: %s (p95 %.2f ms, max %.2f ms)\n", latencyGoal ? "met" : "missed",
                allOurs.latency(0.95), allOurs.latency(1.0));
    // A missed goal still ends with 0; only a missing tool or missing signals return 1. A script
    // has to read the printed goals.
    return 0;
}
