// Tap to sound: a Space press on a tapping drill's tap input, through the
// drill's tapping engine and the audio facade's second wave stream (and,
// with MIDI tapping on, the built-in synthesizer), to the first captured
// sample above -40 dBFS on the sound server's null sink. The peers are
// PulseAudio's own pacat with the same decoded tap written to its input, and
// FluidSynth's shell at its defaults striking the same drum. Runs under
// tests/bench/with-null-sink.sh, which starts the server.
#include "tests/bench/benchreport.h"
#include "tests/bench/peershell.h"
#include "tests/bench/sinkcapture.h"

#include "core/taskresult.h"
#include "drills/tapinput.h"
#include "drills/tapping.h"
#include "settings/programsettings.h"
#include "sound/audiosystem.h"
#include "sound/midi/mididevices.h"
#include "sound/midi/midifluidsynth.h"
#include "sound/midi/midiplay.h"
#include "sound/soundstartup.h"
#include "sound/sources/mediasource.h"
#include "sound/wave/wavedevices.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>

#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// The tap decoded as 16-bit frames, and its rate and channel count.
QByteArray decodeTap(const QByteArray &bytes, int &rate, int &channels)
{
    // QBuffer wants a pointer to a modifiable array, so it gets a local copy. The array, the
    // buffer and the source are declared in this order so that they are destroyed in reverse, each
    // one before the thing it reads from.
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    std::unique_ptr<TPcmSource> source(TPcmSource::createPcmSource(&buffer, nullptr, false));
    TTaskResult result;
    if (!source || !source->open(result) || !source->seekToStart(result))
        return QByteArray();
    // Both are written only once the source has opened, so after a failure the caller keeps its
    // own values and gets an empty array.
    rate = source->sampleRate();
    channels = source->channels();
    QByteArray pcm;
    while (source->read(result))
        for (float v : source->frame()) {
            // The clamp comes before the cast, since a float outside the range of qint16 has no
            // defined conversion. 0.5 gives 16383 (16383.5 cut off), and 1.2 gives 32767 instead
            // of 39321.
            const qint16 s = qint16(qBound(-32767.0f, v * 32767.0f, 32767.0f));
            pcm.append(reinterpret_cast<const char *>(&s), 2);
        }
    return pcm;
}

// pacat reading raw frames from a pipe, as a low-latency client would.
struct TPeerPacat
{
    pid_t pid = -1;
    int input = -1;

    bool start(int rate, int channels)
    {
        int fds[2];
        if (pipe(fds) != 0)
            return false;
        // The arguments are built before the fork, so that the child only duplicates and closes
        // descriptors and then executes. A child forked from a process with several threads should
        // not allocate memory first.
        const QByteArray r = "--rate=" + QByteArray::number(rate);
        const QByteArray c = "--channels=" + QByteArray::number(channels);
        pid = fork();
        if (pid == 0) {
            dup2(fds[0], 0);
            // The child drops its copy of the write end; holding it would keep its own input from
            // ever reaching end of file.
            close(fds[1]);
            execlp("pacat", "pacat", "--playback", "--raw", "--format=s16le", r.constData(), c.constData(),
                   "--latency-msec=10", static_cast<char *>(nullptr));
            // Reached only when execlp fails. _exit skips the exit handlers and the stdio buffers
            // copied from the parent. The parent still sees a positive pid, so start() returning
            // true means that the fork worked, not that pacat runs.
            _exit(127);
        }
        close(fds[0]);
        input = fds[1];
        return pid > 0;
    }
    // One blocking write. When the tap is larger than the free room in the pipe, this returns only
    // after pacat has read part of it, and that wait counts in the time measured around the call.
    void send(const QByteArray &pcm) { (void)!write(input, pcm.constData(), size_t(pcm.size())); }
    void stop()
    {
        // The pid stays -1 when start() was not called or could not fork, which makes this a
        // no-op, so main calls it whether or not pacat was found.
        if (pid > 0) {
            close(input);
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Keeps the standard paths in Qt's test locations, away from the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    const QString figure = QStringLiteral("Space press to the tap's sound");
    // Each missing precondition prints a skipped row and returns 0, so a machine without the tools
    // does not count as a failed run.
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER")) {
        printBenchSkipped(figure, QStringLiteral("no sound server (run under with-null-sink.sh)"));
        return 0;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty()) {
        printBenchSkipped(figure, QStringLiteral("parec is not installed"));
        return 0;
    }
    QFile drum(QStringLiteral(":/wave/midi_drum/37-12.ogg"));
    if (!drum.open(QIODevice::ReadOnly)) {
        printBenchSkipped(figure, QStringLiteral("no drum sample"));
        return 0;
    }
    // the sound layer as the program sets it up, the sound card through the
    // server, the built-in synthesizer for the MIDI taps
    const QString font = TMidiOutputFluidsynth::resolveSoundFont(TMidiOutputFluidsynth::defaultSoundFonts().value(0));
    TProgramSettings *s = programSettings();
    // Without a sound font the wave tap is still timed; only the MIDI output and the FluidSynth
    // peer drop out.
    s->MIDI_OUTPUT = !font.isEmpty();
    s->midi_output_device.clear();
    s->midi_gm_reset = false;
    s->MIDI_INPUT = false;
    s->mic_input = false;
    s->midi_output_for_tapping = false;
    applySoundSettings(*s, true);
    TAudioSystem *audio = TAudioSystem::instance();
    audio->setSleepHook([](int) {});
    audio->openAllDevices(nullptr);

    TDrillTapping tapping;
    tapping.usingMetronome = false;
    tapping.allowedErrorTicks = 1 << 20;
    // These same bytes are decoded for pacat further down, so both players sound the same sample.
    tapping.waveLeft = drum.readAll();
    tapping.drumNumberLeft = 37;
    tapping.clearTaps();
    if (!tapping.tapSoundError.isEmpty()) {
        printBenchSkipped(figure, QStringLiteral("the tap sound did not open: ") + tapping.tapSoundError);
        return 0;
    }
    QWidget window;
    window.resize(200, 100);
    TTapInput input;
    input.watch(&window);
    // The lambda holds a reference to tapping, which is declared before input and so outlives the
    // connection.
    QObject::connect(&input, &TTapInput::tapped, [&tapping](int ageMs, bool) {
        tapping.addTap(TTapEnums::tkLeft, ageMs);
    });
    window.show();
    QTest::qWaitForWindowExposed(&window);

    TSinkCapture capture;
    // A PulseAudio monitor source carries what is played to its sink, here the sink named bench.
    if (!capture.start(QStringLiteral("bench.monitor"))) {
        printBenchSkipped(figure, QStringLiteral("parec did not start"));
        return 0;
    }
    QThread::msleep(500);
    int rate = 0, channels = 0;
    const QByteArray pcm = decodeTap(tapping.waveLeft, rate, channels);
    TPeerPacat pacat;
    // The order of the tests matters: after a failed decode the rate and channel count are still
    // 0, and the empty array stops the chain before pacat is started with them.
    const bool havePacat = !pcm.isEmpty() && !QStandardPaths::findExecutable(QStringLiteral("pacat")).isEmpty()
                           && pacat.start(rate, channels);
    TPeerShell shell;
    const bool haveShell = !font.isEmpty() && !QStandardPaths::findExecutable(QStringLiteral("fluidsynth")).isEmpty()
                           && shell.start(font);
    // Gives the two peers time to start, so that their first timed strike does not include their
    // loading.
    QThread::msleep(1500);
    // Becomes "noteon 9 37 100": channel 9, counted from 0, is General MIDI's percussion channel,
    // 37 the drum and 100 the velocity.
    const QByteArray strike = QStringLiteral("noteon 9 %1 100\n").arg(tapping.drumNumberLeft).toLatin1();
    const QByteArray release = QStringLiteral("noteoff 9 %1\n").arg(tapping.drumNumberLeft).toLatin1();
    TMidiOutput *synth = audio->midiPlay()->output();
    // Only an open software synthesizer will do, since a note sent to an outside device would not
    // reach the captured sink.
    const bool haveMidi = synth && synth->isSoftSynth() && synth->isOpen();
    // Printed without the BENCH prefix, so it is a note for the reader and not a row of the table.
    if (!haveMidi)
        std::printf("no MIDI taps: %s\n", synth ? qPrintable(synth->name()) : "no output");

    // Arms the capture before the clock starts, so that no early sample is missed. A run not heard
    // within two seconds adds no value, which shows as a smaller n in the row. The closing wait
    // keeps the event loop running while the sound dies away; a tail still above the threshold
    // would end the next measurement at once.
    auto timed = [&capture](TBenchFigure &figure, const std::function<void()> &act) {
        capture.arm();
        const TBenchClock::time_point at = TBenchClock::now();
        act();
        if (capture.waitHeard(2000))
            figure.add(benchMsSince(at, capture.loudAt()));
        QTest::qWait(700);
    };
    auto press = [&window] { QTest::keyClick(&window, Qt::Key_Space); };
    TBenchFigure wave, midi, byPacat, byShell;
    // Every round times each available path once, so a slow spell of the machine is spread over
    // all of them and does not burden one figure alone.
    for (int run = 0; run < 9; ++run) {
        // The previous round may have left this on for the MIDI press, so it is set again before
        // each wave press.
        s->midi_output_for_tapping = false;
        timed(wave, press);
        if (haveMidi) {
            s->midi_output_for_tapping = true;
            timed(midi, press);
        }
        if (havePacat)
            timed(byPacat, [&] { pacat.send(pcm); });
        if (haveShell) {
            timed(byShell, [&] { shell.send(strike.constData()); });
            // Sent after timed() has returned, so the release is no part of the measured time.
            shell.send(release.constData());
        }
    }
    capture.stop();
    pacat.stop();
    shell.stop();
    audio->stopAll();
    const QString goal = QStringLiteral("< 30 ms, at most 1.0x the peer");
    const QString shellName = QStringLiteral(" [peer: fluidsynth shell at its defaults, the same drum]");
    if (wave.isEmpty())
        printBenchSkipped(figure, QStringLiteral("no sound was captured"));
    else if (byShell.isEmpty())
        printBenchRow(figure, wave.text("ms"), QStringLiteral("skipped: FluidSynth's shell was not heard"),
                      QStringLiteral("-"), goal);
    else
        printBenchRow(figure + shellName, wave, byShell, "ms", goal);
    // pacat's own figure is the server's floor, within the capture's few milliseconds
    if (!wave.isEmpty() && !byPacat.isEmpty())
        printBenchRow(figure + QStringLiteral(" [peer: pacat, the decoded tap written to it]"), wave, byPacat, "ms",
                      QStringLiteral("< 30 ms"));
    // Needs both figures, because the row is a comparison; an unheard shell was already reported
    // in the wave tap's row.
    if (!midi.isEmpty() && !byShell.isEmpty())
        printBenchRow(figure + QStringLiteral(", MIDI tapping on the built-in synthesizer") + shellName, midi, byShell,
                      "ms", goal);
    return 0;
}
