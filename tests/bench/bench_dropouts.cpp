// Dropouts: the first question of the first level of five topics (a melody,
// a chord, a cadence, a rhythm and a sung topic's prompt), played by the
// program as main() starts it while the benchmark keeps two busy processes
// per core running at normal priority, recorded at a private PulseAudio
// server's null sink: gaps of digital silence inside sounding tones. In the
// same run, on the same server and under the same load, the peers play the
// same questions: rendered to a WAV file and played by paplay (the floor),
// and written as a MIDI file for FluidSynth's shell at its defaults. Then
// once more with one busy process per core: the program's own player plays
// each question again, and paplay its WAV file. SELVANE_BENCH_KEEP names a
// folder that keeps every recording (raw mono 16-bit at 44100 Hz) and each
// question's MIDI file; SELVANE_BENCH_TOPICS (topic numbers, comma
// separated) plays only those. SELVANE_BENCH_LIVE plays the questions as
// sent, on the synthesizer's low-latency stream (as taps and keys play),
// instead of from sound rendered ahead; SELVANE_BENCH_TRACE prints the
// stream's requests, their render times and its underruns beside the holes;
// SELVANE_BENCH_BUSY sets the busy processes per core of the first rows (2).
#include "tests/app/programroad.h"
#include "tests/bench/benchreport.h"
#include "tests/support/busyload.h"
#include "tests/support/nullsink.h"
#include "tests/support/soundgaps.h"

#include "app/mainpages.h"
#include "app/mainwindow.h"
#include "drills/drillform.h"
#include "platform/synthstream.h"
#include "settings/pages/micsetup.h"
#include "sound/audiosystem.h"
#include "sound/midi/midifluidsynth.h"
#include "sound/midi/midiplay.h"
#include "sound/midi/smf.h"

#include <QApplication>
#include <algorithm>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

const int kRate = 44100;

// The built-in synthesizer as the program has it, noting what it is sent.
class TNotingSynth : public TMidiOutputFluidsynth
{
public:
    using TMidiOutputFluidsynth::TMidiOutputFluidsynth;

    struct Event
    {
        qint64 ms;
        uint message;
    };

    void startNoting()
    {
        QMutexLocker lock(&m_lock);
        m_events.clear();
        m_clock.start();
    }
    QVector<Event> noted()
    {
        QMutexLocker lock(&m_lock);
        QVector<Event> events = m_events;
        m_clock.invalidate();
        std::stable_sort(events.begin(), events.end(), [](const Event &a, const Event &b) { return a.ms < b.ms; });
        return events;
    }

    bool startAhead(const QVector<TTimedMessage> &messages) override
    {
        static const bool live = qEnvironmentVariableIsSet("SELVANE_BENCH_LIVE");
        if (live || !TMidiOutputFluidsynth::startAhead(messages))
            return false;
        // the notes never pass writeShort: note them at their times
        QMutexLocker lock(&m_lock);
        if (m_clock.isValid()) {
            const qint64 now = m_clock.elapsed();
            for (const TTimedMessage &m : messages)
                m_events.append({now + m.us / 1000, m.message});
        }
        return true;
    }

protected:
    void writeShort(uint message) override
    {
        {
            QMutexLocker lock(&m_lock);
            if (m_clock.isValid())
                m_events.append({m_clock.elapsed(), message});
        }
        TMidiOutputFluidsynth::writeShort(message);
    }

private:
    QMutex m_lock;
    QElapsedTimer m_clock;
    QVector<Event> m_events;
};

class TBenchMidiSystem : public TMidiSystem
{
public:
    static TNotingSynth *&synth()
    {
        static TNotingSynth *s = nullptr;
        return s;
    }
    ~TBenchMidiSystem() override
    {
        deleteOutputs();
        synth() = nullptr;
    }
    void enumerateInputs() override {}
    void enumerateOutputs() override
    {
        if (!synth()) {
            synth() = new TNotingSynth(tr("Built-in synthesizer"));
            m_outputs.append(synth());
        }
        synth()->startAudioDriver(false);
    }
    bool loadSoundFonts(TTaskResult &result) override { return synth() ? synth()->loadSoundFonts(result) : true; }
};

QByteArray variableLength(quint32 value)
{
    QByteArray bytes(1, char(value & 0x7F));
    while (value >>= 7)
        bytes.prepend(char((value & 0x7F) | 0x80));
    return bytes;
}

// Format 0, 500 ticks to a quarter at 120 a minute: a tick is a millisecond.
QByteArray midiFile(const QVector<TNotingSynth::Event> &events)
{
    QByteArray track;
    track += variableLength(0) + QByteArray::fromHex("ff510307a120");
    qint64 last = events.isEmpty() ? 0 : events.first().ms;
    for (const TNotingSynth::Event &e : events) {
        const int status = int(e.message & 0xFF);
        if (status >= 0xF0)
            continue;
        track += variableLength(quint32(e.ms - last));
        last = e.ms;
        track += char(status);
        track += char((e.message >> 8) & 0x7F);
        const int kind = status & 0xF0;
        if (kind != 0xC0 && kind != 0xD0)
            track += char((e.message >> 16) & 0x7F);
    }
    track += variableLength(1500) + QByteArray::fromHex("ff2f00");
    QByteArray file("MThd");
    auto be32 = [](quint32 v) { v = qToBigEndian(v); return QByteArray(reinterpret_cast<const char *>(&v), 4); };
    auto be16 = [](quint16 v) { v = qToBigEndian(v); return QByteArray(reinterpret_cast<const char *>(&v), 2); };
    file += be32(6) + be16(0) + be16(1) + be16(500);
    file += "MTrk" + be32(quint32(track.size())) + track;
    return file;
}

struct TTopic
{
    int number;
    const char *what;
};

struct TTally
{
    int gaps = 0;
    double lostMs = 0;
    double soundingMs = 0;
    double longestMs = 0;
    int heard = 0;

    void add(const TSoundGaps &g)
    {
        gaps += g.gaps;
        lostMs += g.lostMs;
        soundingMs += g.soundingMs;
        longestMs = qMax(longestMs, g.longestMs);
        if (g.soundingMs > 300)
            ++heard;
    }
    double percent() const { return soundingMs > 0 ? 100.0 * lostMs / soundingMs : 0; }
    QString text() const
    {
        return QStringLiteral("%1 gaps, %2 % of %3 s lost (longest %4 ms, %5 heard)")
            .arg(gaps)
            .arg(percent(), 0, 'f', 2)
            .arg(soundingMs / 1000.0, 0, 'f', 1)
            .arg(longestMs, 0, 'f', 0)
            .arg(heard);
    }
};

// How far (dB) the last note has fallen afterMs after its note-off: the
// level of the 10 ms from then against the 10 ms before the note-off, the
// recording aligned on its first sound above -40 dBFS at the first note-on
// (the shell plays at its own gain, so only the fall compares); 1 when it
// cannot tell.
double tailFall(const QByteArray &pcm, const QVector<TNotingSynth::Event> &events, int afterMs)
{
    qint64 firstOn = -1, lastOff = -1;
    for (const TNotingSynth::Event &e : events) {
        const uint kind = e.message & 0xF0;
        const bool on = kind == 0x90 && ((e.message >> 16) & 0x7F) > 0;
        if (on && firstOn < 0)
            firstOn = e.ms;
        if ((kind == 0x80 || (kind == 0x90 && !on)) && firstOn >= 0)
            lastOff = e.ms;
    }
    const auto *x = reinterpret_cast<const qint16 *>(pcm.constData());
    const int n = pcm.size() / 2;
    int first = 0;
    while (first < n && std::abs(int(x[first])) < 328)
        ++first;
    if (firstOn < 0 || lastOff < firstOn || first >= n)
        return 1;
    auto level = [&](int from) {
        const int to = from + kRate / 100;
        double sum = 0;
        for (int i = qMax(0, from); i < qMin(n, to); ++i)
            sum += double(x[i]) * x[i];
        const double rms = std::sqrt(sum / (kRate / 100)) / 32768.0;
        return rms > 1e-6 ? 20 * std::log10(rms) : -120.0;
    };
    const int off = first + int((lastOff - firstOn) * kRate / 1000);
    const int after = off + afterMs * kRate / 1000;
    if (after + kRate / 100 > n)
        return 1;
    return level(after) - level(off - kRate / 100);
}

QString ratio(const TTally &ours, const TTally &peer)
{
    if (peer.percent() <= 0)
        return ours.percent() <= 0 ? QStringLiteral("1.00") : QStringLiteral("-");
    return QString::number(ours.percent() / peer.percent(), 'f', 2);
}

// Records the sink while work runs under the given load; the tail and the
// monitor's delay follow it.
QByteArray recordUnderLoad(TNullSinkServer &server, int perCore, const std::function<bool()> &work)
{
    if (!server.startCapture(kRate))
        return QByteArray();
    bool done = false;
    {
        TBusyLoad load(perCore);
        done = work();
        QTest::qWait(1500);
    }
    const QByteArray captured = server.stopCapture();
    return done ? captured : QByteArray();
}

// With SELVANE_BENCH_TRACE set: the synthesizer's stream events beside the
// holes of a recording (the recording starts about 300 ms before tracing).
// When tracing started, on the monotonic clock (ms), to line the trace up
// with records made beside the benchmark.
qint64 &traceStartMs()
{
    static qint64 ms = 0;
    return ms;
}

void startTrace(TMidiOutputFluidsynth *synth)
{
    if (!qEnvironmentVariableIsSet("SELVANE_BENCH_TRACE"))
        return;
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    traceStartMs() = qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
    if (synth->renderStream())
        synth->renderStream()->trace().setTracing(true);
    if (synth->aheadStream())
        synth->aheadStream()->trace().setTracing(true);
}

void printTrace(TStreamTrace &trace, const TSoundGaps &gaps, const char *what)
{
    if (!trace.isTracing())
        return;
    const QVector<TStreamEvent> events = trace.events();
    trace.setTracing(false);
    qint64 last = -1, longestGap = 0, longestAt = 0;
    int longestRender = 0, underflows = 0, starved = 0;
    for (const TStreamEvent &e : events) {
        if (e.kind == TStreamEvent::Starved)
            ++starved;
        if (e.kind == TStreamEvent::Request) {
            if (last >= 0 && e.us - last > longestGap) {
                longestGap = e.us - last;
                longestAt = e.us;
            }
            last = e.us;
            longestRender = qMax(longestRender, e.renderUs);
        } else if (e.kind == TStreamEvent::Underflow) {
            ++underflows;
        }
    }
    std::printf("  trace started at %lld ms on the monotonic clock\n", static_cast<long long>(traceStartMs()));
    std::printf("  trace %s: %d writes, longest wait between two %.1f ms (at %.1f ms), longest render %.2f ms, "
                "%d underflows, %d times short of rendered frames\n",
                what, int(events.size()) - underflows - starved, longestGap / 1000.0, longestAt / 1000.0,
                longestRender / 1000.0, underflows, starved);
    for (const auto &hole : gaps.where)
        std::printf("    hole at %.1f ms of the recording, %.1f ms long\n", 1000.0 * hole.first / kRate,
                    1000.0 * (hole.second - hole.first) / kRate);
    last = -1;
    for (const TStreamEvent &e : events) {
        if (e.kind == TStreamEvent::Underflow)
            std::printf("    underflow at %.1f ms, %.1f ms after the last request\n", e.us / 1000.0,
                        last >= 0 ? (e.us - last) / 1000.0 : -1.0);
        else if (e.kind == TStreamEvent::Request) {
            if (last >= 0 && e.us - last > 15000)
                std::printf("    request at %.1f ms for %d frames, %.1f ms after the last, rendered in %.2f ms\n",
                            e.us / 1000.0, e.frames, (e.us - last) / 1000.0, e.renderUs / 1000.0);
            last = e.us;
        }
    }
    std::fflush(stdout);
}

void printTraces(TMidiOutputFluidsynth *synth, const TSoundGaps &gaps, const char *what)
{
    if (synth->renderStream())
        printTrace(synth->renderStream()->trace(), gaps, (QByteArray(what) + ", low-latency stream").constData());
    if (synth->aheadStream())
        printTrace(synth->aheadStream()->trace(), gaps, (QByteArray(what) + ", stream rendered ahead").constData());
}

bool runPeer(const QString &program, const QStringList &arguments)
{
    QProcess peer;
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    peer.start(program, arguments);
    if (!peer.waitForStarted(5000))
        return false;
    while (peer.state() != QProcess::NotRunning)
        QTest::qWait(20);
    return peer.exitStatus() == QProcess::NormalExit && peer.exitCode() == 0;
}

int bench(int, char **)
{
    const QString figure = QStringLiteral("Dropouts in five level-1 questions");
    const QString goal2 = QStringLiteral("no more lost than paplay");
    const QString goal1 = QStringLiteral("0 gaps");
    TNullSinkServer server;
    QString why;
    // the program, its server and the singer's source share the road's home
    if (!server.start(&why, true) || !server.addSingerSource()) {
        printBenchSkipped(figure, why.isEmpty() ? QStringLiteral("no singer source") : why);
        return 0;
    }
    const QString font = TMidiOutputFluidsynth::resolveSoundFont(TMidiOutputFluidsynth::defaultSoundFonts().value(0));
    const QString fluidsynth = QStandardPaths::findExecutable(QStringLiteral("fluidsynth"));
    const QString paplay = QStandardPaths::findExecutable(QStringLiteral("paplay"));
    if (font.isEmpty() || fluidsynth.isEmpty() || paplay.isEmpty()) {
        printBenchSkipped(figure, QStringLiteral("fluidsynth, paplay or the General MIDI font is not installed"));
        return 0;
    }
    // the sound devices are the machine's, as a person runs the program
    qunsetenv("SELVANE_TESTING");
    TMidiSystem::setFactory([] { return new TBenchMidiSystem; });
    TProgramRoad road;
    QString error;
    if (!road.startSchool(error) || !road.startProgram(road.student(), error) || !road.practicePage()) {
        printBenchSkipped(figure, QStringLiteral("the program did not start: ") + error);
        return 0;
    }
    QTemporaryDir files;
    const QList<TTopic> topics{{234, "melody dictation"},
                               {211, "chord recognition"},
                               {218, "cadences"},
                               {221, "rhythm dictation"},
                               {203, "interval singing's prompt"}};
    const QString keep = qEnvironmentVariable("SELVANE_BENCH_KEEP");
    const QStringList only = qEnvironmentVariable("SELVANE_BENCH_TOPICS").split(QLatin1Char(','), Qt::SkipEmptyParts);
    auto kept = [&keep](const QByteArray &pcm, int topic, const char *what) {
        if (keep.isEmpty())
            return findSoundGaps(pcm, kRate);
        QFile f(QStringLiteral("%1/%2-%3.raw").arg(keep).arg(topic).arg(QLatin1String(what)));
        if (f.open(QIODevice::WriteOnly))
            f.write(pcm);
        return findSoundGaps(pcm, kRate);
    };
    std::printf("busy processes made per core on the %d cores this run may use\n", TBusyLoad::cores());
    const int busy = qEnvironmentVariableIsSet("SELVANE_BENCH_BUSY") ? qEnvironmentVariableIntValue("SELVANE_BENCH_BUSY") : 2;
    const QByteArray busyTag = QByteArray::number(busy) + "/core";
    TTally ours2, paplay2, shell2, ours1, paplay1, ours0, paplay0;
    TBenchFigure oursTail, shellTail;
    for (const TTopic &topic : topics) {
        if (!only.isEmpty() && !only.contains(QString::number(topic.number)))
            continue;
        TModalDriver driver;
        // the singing topic's microphone set-up is closed as it comes
        driver.add([](QWidget *modal) {
            auto *setUp = qobject_cast<TfrmMicSetup *>(modal);
            if (!setUp)
                return false;
            QTimer::singleShot(500, setUp, [setUp] {
                TProgramRoad::click(setUp->findChild<QPushButton *>(QStringLiteral("btnClose")));
            });
            return true;
        });
        driver.declineRetryAndAdvice();
        driver.pressDefaultOfBoxes();
        TMidiPlay *player = TAudioSystem::instance()->midiPlay();
        TProgramRoad::waitFor([] { return !TAudioSystem::instance()->isWavePlaying(); }, 10000);
        QWidget *choose = road.openLevelChoice(topic.number);
        TNotingSynth *synth = TBenchMidiSystem::synth();
        if (!choose || !synth) {
            std::printf("%s: no level choice\n", topic.what);
            continue;
        }
        synth->startNoting();
        
        TDrillForm *form = nullptr;
        const char *failed = "";
        const QByteArray live = recordUnderLoad(server, busy, [&] {
            startTrace(synth);
            form = road.startLevel(choose, 0, 60000);
            failed = !form ? "the drill did not open"
                     : !TProgramRoad::waitFor([player] { return player->isPlaying(); }, 30000)
                         ? "it did not start"
                     : !TProgramRoad::waitFor([player] { return !player->isPlaying(); }, 60000) ? "it did not end"
                                                                                                : "";
            return !*failed;
        });
        const QVector<TNotingSynth::Event> events = synth->noted();
        if (form)
            form->close();
        TProgramRoad::waitFor([&road] { return road.window()->mainPages()->navigationEnabled(); }, 20000);
        if (live.isEmpty() || events.isEmpty()) {
            std::printf("%s: the question was not played: %s\n", topic.what,
                        *failed ? failed : "no note was noted");
            continue;
        }
        const TSoundGaps ours = kept(live, topic.number, "ours2");
        ours2.add(ours);
        printTraces(synth, ours, busyTag.constData());

        const QString mid = keep.isEmpty() ? files.filePath(QStringLiteral("%1.mid").arg(topic.number))
                                           : QStringLiteral("%1/%2.mid").arg(keep).arg(topic.number);
        const QString wav = files.filePath(QStringLiteral("%1.wav").arg(topic.number));
        const QByteArray smf = midiFile(events);
        QFile out(mid);
        if (!out.open(QIODevice::WriteOnly) || out.write(smf) != smf.size())
            continue;
        out.close();
        // rendered as the program renders: gain 1, neither reverb nor chorus
        runPeer(fluidsynth, {QStringLiteral("-q"), QStringLiteral("-R"), QStringLiteral("0"), QStringLiteral("-C"),
                             QStringLiteral("0"), QStringLiteral("-g"), QStringLiteral("1.0"), QStringLiteral("-r"),
                             QString::number(kRate), QStringLiteral("-F"), wav, font, mid});
        const TSoundGaps byPaplay =
            kept(recordUnderLoad(server, busy, [&] { return runPeer(paplay, {wav}); }), topic.number, "paplay2");
        paplay2.add(byPaplay);
        const TSoundGaps byShell = kept(recordUnderLoad(server, busy,
                                                        [&] {
                                                            return runPeer(fluidsynth, {QStringLiteral("-q"),
                                                                                        QStringLiteral("-i"), font, mid});
                                                        }),
                                         topic.number, "shell2");
        shell2.add(byShell);

        // one busy process per core: the question again on the program's player
        TSMF file;
        const QString loadError = file.loadFromBlob(smf);
        const QByteArray again = recordUnderLoad(server, 1, [&] {
            if (!loadError.isEmpty())
                return false;
            startTrace(synth);
            player->playSMF(file, true, false);
            return TProgramRoad::waitFor([player] { return player->isPlaying(); }, 10000)
                   && TProgramRoad::waitFor([player] { return !player->isPlaying(); }, 60000);
        });
        const TSoundGaps oursAgain = kept(again, topic.number, "ours1");
        printTraces(synth, oursAgain, "1/core");
        ours1.add(oursAgain);
        const TSoundGaps byPaplay1 =
            kept(recordUnderLoad(server, 1, [&] { return runPeer(paplay, {wav}); }), topic.number, "paplay1");
        paplay1.add(byPaplay1);

        // and at no added load: the player, paplay, and the shell for the
        // last note's tail
        const QByteArray rested = recordUnderLoad(server, 0, [&] {
            if (!loadError.isEmpty())
                return false;
            player->playSMF(file, true, false);
            return TProgramRoad::waitFor([player] { return player->isPlaying(); }, 10000)
                   && TProgramRoad::waitFor([player] { return !player->isPlaying(); }, 60000);
        });
        const TSoundGaps oursRested = kept(rested, topic.number, "ours0");
        ours0.add(oursRested);
        const TSoundGaps byPaplay0 =
            kept(recordUnderLoad(server, 0, [&] { return runPeer(paplay, {wav}); }), topic.number, "paplay0");
        paplay0.add(byPaplay0);
        const QByteArray shellRested = recordUnderLoad(server, 0, [&] {
            return runPeer(fluidsynth, {QStringLiteral("-q"), QStringLiteral("-i"), font, mid});
        });
        const double ourTail = tailFall(rested, events, 60);
        const double peerTail = tailFall(shellRested, events, 60);
        if (ourTail <= 0 && peerTail <= 0) {
            oursTail.add(ourTail);
            shellTail.add(peerTail);
        }

        const int periods = synth->renderStream() ? synth->renderStream()->periods() : 0;
        std::printf("%-26s %s: ours %s | paplay %s | shell %s\n%-26s 1/core: ours %s | paplay %s; %d periods\n"
                    "%-26s no load: ours %s | paplay %s; last note 60 ms after its note-off: ours %.1f dB, "
                    "shell %.1f dB\n",
                    topic.what, busyTag.constData(), qPrintable(ours.text()), qPrintable(byPaplay.text()), qPrintable(byShell.text()), "",
                    qPrintable(oursAgain.text()), qPrintable(byPaplay1.text()), periods, "",
                    qPrintable(oursRested.text()), qPrintable(byPaplay0.text()), ourTail, peerTail);
        std::fflush(stdout);
    }
    if (TNotingSynth *synth = TBenchMidiSystem::synth())
        if (IRenderStream *stream = synth->renderStream())
            std::printf("the synthesizer's stream: %s, %d periods of %d frames (%d ms), %d underruns heard\n",
                        qPrintable(synth->audioDriverName()), stream->periods(), TMidiOutputFluidsynth::kPeriodFrames,
                        synth->latencyMsecs(), stream->underruns());
    road.stopProgram();
    if (ours2.heard == 0) {
        printBenchSkipped(figure, QStringLiteral("no question was heard"));
        return 0;
    }
    const QString busyRow = QStringLiteral(", %1 busy processes per core").arg(busy);
    printBenchRow(figure + busyRow + QStringLiteral(" [peer: paplay of the questions rendered to WAV]"),
                  ours2.text(), paplay2.text(), ratio(ours2, paplay2), goal2);
    printBenchRow(figure + busyRow + QStringLiteral(" [peer: fluidsynth shell at its defaults]"),
                  ours2.text(), shell2.text(), ratio(ours2, shell2), goal2);
    printBenchRow(figure + QStringLiteral(", 1 busy process per core [peer: paplay of the questions rendered to WAV]"),
                  ours1.text(), paplay1.text(), ratio(ours1, paplay1), goal1);
    printBenchRow(figure + QStringLiteral(", no added load [peer: paplay of the questions rendered to WAV]"),
                  ours0.text(), paplay0.text(), ratio(ours0, paplay0), goal2);
    const QString tailGoal = QStringLiteral("within 3 dB of the peer");
    const QString tailFigure =
        QStringLiteral("Last note's tail, its fall 60 ms after its note-off [peer: fluidsynth shell at its defaults]");
    if (oursTail.isEmpty()) {
        printBenchSkipped(tailFigure, QStringLiteral("no tail was found"));
    } else {
        const double difference = oursTail.median() - shellTail.median();
        printBenchRow(tailFigure, oursTail.text("dB"), shellTail.text("dB"),
                      QStringLiteral("%1 dB").arg(difference, 0, 'f', 1), tailGoal);
    }
    // more holes than paplay's on an idle machine fail the run
    return ours0.gaps > paplay0.gaps ? 1 : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return runRoadTest(argc, argv, bench);
}
