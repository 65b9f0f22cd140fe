// MIDI timing: the player plays a 200-note file (mixed durations, tempo 120,
// a tempo change half-way) through its timer into a recording output that
// stamps each message in microseconds; the figure is the 99th percentile of
// the note-ons' deviation from the file's ideal times. The peer is
// FluidSynth's own file render of the same file ("fluidsynth -F"), its onsets
// found by aubioonset, against the same ideal times.
#include "tests/bench/benchreport.h"

#include "sound/midi/midifake.h"
#include "sound/midi/mididevices.h"
#include "sound/midi/midimessages.h"
#include "sound/midi/midiplay.h"
#include "sound/midi/smf.h"
#include "sound/midi/timers.h"
#include "theory/playnote.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <cmath>

namespace {

// Microseconds since start, handed to the recorder as its clock.
class TMicroClock : public IMillisecondClock
{
public:
    TMicroClock() { m_timer.start(); }
    qint64 nowMs() const override { return m_timer.nsecsElapsed() / 1000; }

private:
    QElapsedTimer m_timer;
};

const int kTicksPerQuarter = 256; // 1024 a whole note

// 200 notes: sixteenths, eighths, dotted eighths and thirty-seconds.
QString playString()
{
    const char *const bars[] = {"L16CDEFL8GAL16BAGF", "L8.EL16DL8CDL32EFGAGFEDL8C", "L16GFEDL8CEL16DEFG"};
    QString text = QStringLiteral("O5");
    TMidiPlayNoteList probe;
    for (int i = 0; probe.count() < 200; ++i) {
        text += QLatin1String(bars[i % 3]);
        probe.setFromPlayString(text, true);
    }
    return text;
}

TSMF makeFile(QVector<double> &idealMs)
{
    TMidiPlayNoteList notes;
    notes.setFromPlayString(playString(), true);
    while (notes.count() > 200)
        notes.removeLast();
    TSMF smf;
    smf.setNotes(notes, 0);
    smf.setTempo(120);
    // tempo 150 from the first note-on past the middle of the file
    int noteOns = 0, changeTick = -1;
    for (const TMidiEvent &e : smf.events) {
        if (e.type == metNoteOn && ++noteOns == 101) {
            changeTick = e.tick;
            break;
        }
    }
    TMidiEvent tempo;
    tempo.type = metTempo;
    tempo.tick = changeTick;
    tempo.message = 400000;
    int at = 0;
    while (at < smf.events.size() && smf.events.at(at).tick < changeTick)
        ++at;
    smf.events.insert(at, tempo);
    idealMs.clear();
    for (const TMidiEvent &e : smf.events) {
        if (e.type != metNoteOn || e.data2() == 0)
            continue;
        double ms = 0;
        if (e.tick <= changeTick)
            ms = e.tick * 500.0 / kTicksPerQuarter;
        else
            ms = changeTick * 500.0 / kTicksPerQuarter + (e.tick - changeTick) * 400.0 / kTicksPerQuarter;
        if (idealMs.isEmpty() || ms > idealMs.last())
            idealMs.append(ms);
    }
    return smf;
}

// Deviations in ms of the onsets from the ideal times, both from their first.
// Played onsets pair with the ideal ones in order.
QVector<double> deviations(const QVector<double> &onsetsMs, const QVector<double> &idealMs)
{
    QVector<double> d;
    if (onsetsMs.isEmpty() || idealMs.isEmpty())
        return d;
    const int n = std::min(onsetsMs.size(), idealMs.size());
    for (int i = 0; i < n; ++i)
        d.append(std::fabs((onsetsMs.at(i) - onsetsMs.first()) - (idealMs.at(i) - idealMs.first())));
    return d;
}

// Detected onsets may miss notes or find extra ones: each ideal time pairs
// with the nearest detected onset, after aligning the first ones.
QVector<double> nearestDeviations(const QVector<double> &onsetsMs, const QVector<double> &idealMs)
{
    QVector<double> d;
    if (onsetsMs.isEmpty() || idealMs.isEmpty())
        return d;
    int j = 0;
    for (double ideal : idealMs) {
        const double want = ideal - idealMs.first() + onsetsMs.first();
        while (j + 1 < onsetsMs.size() && std::fabs(onsetsMs.at(j + 1) - want) <= std::fabs(onsetsMs.at(j) - want))
            ++j;
        d.append(std::fabs(onsetsMs.at(j) - want));
    }
    return d;
}

double p99(const QVector<double> &values)
{
    TBenchFigure f;
    f.runs = values;
    return f.percentile(0.99);
}

QString soundFont()
{
    for (const char *path : {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2"})
        if (QFile::exists(QLatin1String(path)))
            return QLatin1String(path);
    return QString();
}

// The peer's onsets in ms, or empty with the reason set.
QVector<double> peerOnsets(const QString &midiFile, const QString &wav, QString &reason)
{
    QVector<double> onsets;
    const QString sf = soundFont();
    if (QStandardPaths::findExecutable(QStringLiteral("fluidsynth")).isEmpty()) {
        reason = QStringLiteral("fluidsynth is not installed");
        return onsets;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("aubioonset")).isEmpty()) {
        reason = QStringLiteral("aubioonset is not installed");
        return onsets;
    }
    if (sf.isEmpty()) {
        reason = QStringLiteral("no General MIDI sound font");
        return onsets;
    }
    QProcess render;
    render.start(QStringLiteral("fluidsynth"),
                 {QStringLiteral("-ni"), QStringLiteral("-q"), QStringLiteral("-r"), QStringLiteral("44100"),
                  QStringLiteral("-F"), wav, sf, midiFile});
    if (!render.waitForFinished(120000) || render.exitCode() != 0) {
        reason = QStringLiteral("fluidsynth -F failed");
        return onsets;
    }
    QProcess detect;
    detect.start(QStringLiteral("aubioonset"), {QStringLiteral("-i"), wav, QStringLiteral("-M"), QStringLiteral("0.05")});
    if (!detect.waitForFinished(120000) || detect.exitCode() != 0) {
        reason = QStringLiteral("aubioonset failed");
        return onsets;
    }
    for (const QByteArray &line : detect.readAllStandardOutput().split('\n')) {
        bool ok = false;
        const double s = line.trimmed().toDouble(&ok);
        if (ok)
            onsets.append(s * 1000.0);
    }
    // aubio reports the start of the file as an onset when the first note starts there
    return onsets;
}

// A file of the played messages at the times they were sent: tempo 600 gives
// 0.39 ms a tick.
bool writePlayed(const QVector<TMidiOutputRecorder::Message> &messages, const QString &path)
{
    TSMF smf;
    smf.setTempo(600);
    const double ticksPerMs = 256.0 / 100.0;
    qint64 first = -1;
    for (const auto &m : messages) {
        int status, d1, d2;
        midiSplitShortMessage(m.message, status, d1, d2);
        const int kind = status & 0xF0;
        if (kind != 0x90 && kind != 0x80)
            continue;
        if (first < 0)
            first = m.ms;
        TMidiEvent e;
        e.message = m.message;
        e.type = kind == 0x90 && d2 > 0 ? metNoteOn : metNoteOff;
        e.tick = int(std::lround(double(m.ms - first) / 1000.0 * ticksPerMs));
        e.trackNumber = 1;
        smf.events.append(e);
    }
    return smf.saveToFile(path);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString figure = QStringLiteral("MIDI timing, note-on deviation p99, 200 notes");
    QVector<double> ideal;
    TSMF smf = makeFile(ideal);
    QTemporaryDir dir;
    const QString midiFile = dir.filePath(QStringLiteral("timing.mid"));
    smf.saveToFile(midiFile);

    TMicroClock micro;
    TMidiSystem::setFactory([&micro] { return new TMidiSystemFake({}, {QStringLiteral("Recorder")}, &micro); });
    TBenchFigure ours, peer, renderGap;
    QString peerReason;
    QVector<double> peerRender;
    const int runs = qEnvironmentVariableIntValue("SELVANE_BENCH_RUNS") > 0
                         ? qEnvironmentVariableIntValue("SELVANE_BENCH_RUNS") : 5;
    for (int run = 0; run < runs; ++run) {
        {
            TMidiPlay play;
            auto *out = qobject_cast<TMidiOutputRecorder *>(TMidiSystem::instance()->output(0));
            play.openOutput(true);
            out->clearMessages();
            play.playSMF(smf, true, false);
            QElapsedTimer limit;
            limit.start();
            while (play.isPlaying() && limit.elapsed() < 120000) {
                QCoreApplication::processEvents();
                QThread::msleep(5);
            }
            QVector<double> onsets;
            for (const auto &m : out->messages()) {
                int status, d1, d2;
                midiSplitShortMessage(m.message, status, d1, d2);
                if ((status & 0xF0) == 0x90 && d2 > 0) {
                    const double ms = double(m.ms) / 1000.0;
                    if (onsets.isEmpty() || ms > onsets.last() + 0.5)
                        onsets.append(ms);
                }
            }
            ours.add(p99(deviations(onsets, ideal)));
            // the played messages rendered as the peer renders the file
            if (peerReason.isEmpty() && run == 0) {
                const QString played = dir.filePath(QStringLiteral("played.mid"));
                QString reason;
                if (writePlayed(out->messages(), played)) {
                    const QVector<double> oursRendered =
                        peerOnsets(played, dir.filePath(QStringLiteral("played.wav")), reason);
                    peerRender = peerOnsets(midiFile, dir.filePath(QStringLiteral("file.wav")), reason);
                    if (reason.isEmpty())
                        renderGap.runs = nearestDeviations(oursRendered, peerRender);
                }
            }
            play.openOutput(false);
        }
        if (peerReason.isEmpty()) {
            const QVector<double> onsets =
                peerOnsets(midiFile, dir.filePath(QStringLiteral("peer%1.wav").arg(run)), peerReason);
            if (peerReason.isEmpty())
                peer.add(p99(nearestDeviations(onsets, ideal)));
        }
    }
    TMidiSystem::release();
    if (!renderGap.isEmpty())
        printBenchRow(QStringLiteral("MIDI timing, onsets of our play vs fluidsynth -F, median [p99 %1 ms]")
                          .arg(renderGap.percentile(0.99), 0, 'f', 1),
                      QStringLiteral("%1 ms").arg(renderGap.median(), 0, 'f', 2),
                      QStringLiteral("0 ms (its own render)"), QStringLiteral("-"), QStringLiteral("< 5 ms"));
    if (!peerReason.isEmpty())
        printBenchRow(figure, ours.text("ms", 2), QStringLiteral("skipped: ") + peerReason, QStringLiteral("-"),
                      QStringLiteral("< 2 ms"));
    else
        printBenchRow(figure + QStringLiteral(" [peer: fluidsynth -F, aubioonset]"), ours, peer, "ms",
                      QStringLiteral("< 2 ms"), 2);
    return 0;
}
