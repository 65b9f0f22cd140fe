// Click to sound, to the first captured sample above -40 dBFS on the sound
// server's null sink (parec on its monitor): a click on a button whose
// handler sends a note to the built-in synthesizer (as a key or a tap
// does), and a click on "Replay" whose handler does what a drill's Replay
// does, the player stopped and the question played again (its sound was
// rendered ahead when it first played). The peer is FluidSynth's own shell
// at its defaults on the same server (its ALSA driver, which reaches the
// server through ALSA's default PCM), a "noteon" written to its input.
// Last, the same clicks under two busy processes per core. Replay's time
// is split into the stop, the play call (the question's list made again and
// its rendered sound found and handed to the server) and the rest, the
// server's buffer and the sink.
// Runs under tests/bench/with-null-sink.sh, which starts the sound server.
#include "tests/bench/benchreport.h"
#include "tests/support/busyload.h"
#include "tests/bench/peershell.h"
#include "tests/bench/sinkcapture.h"

#include "core/taskresult.h"
#include "platform/synthstream.h"
#include "sound/midi/midifluidsynth.h"
#include "sound/midi/midiplay.h"
#include "sound/midi/smf.h"

#include <QApplication>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <csignal>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = TBenchClock;

double msSince(Clock::time_point start, Clock::time_point t)
{
    return benchMsSince(start, t);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString figure = QStringLiteral("Click on a key to its note's sound");
    const QString goal = QStringLiteral("< 30 ms, at most 1.0x the peer");
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER")) {
        printBenchSkipped(figure, QStringLiteral("no sound server (run under with-null-sink.sh)"));
        return 0;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty()) {
        printBenchSkipped(figure, QStringLiteral("parec is not installed"));
        return 0;
    }
    const QString font = TMidiOutputFluidsynth::resolveSoundFont(TMidiOutputFluidsynth::defaultSoundFonts().value(0));
    if (font.isEmpty()) {
        printBenchSkipped(figure, QStringLiteral("no General MIDI sound font"));
        return 0;
    }
    TFluidSynthSettings settings;
    settings.soundFontFilename = font;
    settings.waveOutputDevice = [] { return QStringLiteral("default"); };
    setFluidSynthSettings(settings);
    TMidiOutputFluidsynth synth(QStringLiteral("FluidSynth"));
    const QString error = synth.open();
    if (!error.isEmpty()) {
        printBenchSkipped(figure, QStringLiteral("the synthesizer did not open: ") + error);
        return 0;
    }
    QPushButton key(QStringLiteral("C"));
    QObject::connect(&key, &QPushButton::clicked, [&synth] { synth.sendShort(0x90 | (60 << 8) | (100 << 16)); });
    key.show();
    // a question: a chord, then a short melody
    TMidiPlay player;
    player.setOutput(&synth);
    player.openOutput(true);
    TMidiPlayNoteList notes;
    notes.setFromPlayString(QStringLiteral("O4L4[CEG]DEF"), false);
    TSMF question;
    question.setTimeSig(8);
    question.setTempo(120);
    question.setNotes(notes, 0);
    Clock::time_point stopped, called;
    QPushButton replay(QStringLiteral("Replay"));
    QObject::connect(&replay, &QPushButton::clicked, [&] {
        player.stop();
        stopped = Clock::now();
        player.playSMF(question, false, false);
        called = Clock::now();
    });
    replay.show();

    TSinkCapture capture;
    if (!capture.start(QStringLiteral("bench.monitor"))) {
        printBenchSkipped(figure, QStringLiteral("parec did not start"));
        return 0;
    }
    // the monitor delivers while the synthesizer's stream keeps the sink running
    QThread::msleep(500);
    const bool havePeer = !QStandardPaths::findExecutable(QStringLiteral("fluidsynth")).isEmpty();
    TPeerShell peerShell;
    if (havePeer) {
        peerShell.start(font);
        QThread::msleep(1500); // the shell loads its font
    }

    // clicks 0.6 s apart, then clicks after the synthesizer's stream has
    // come to rest (it pauses after 1.5 s of silence)
    TBenchFigure ours, oursRested, peer, oursLoaded, peerLoaded;
    TBenchFigure replayed, replayedLoaded, stopMs, callMs, restMs, stopLoaded, callLoaded, restLoaded;
    // the question's first play renders it
    player.playSMF(question, true, false);
    QThread::msleep(3000);
    // then the same clicks under two busy processes per core
    std::unique_ptr<TBusyLoad> load;
    std::printf("busy processes made per core on the %d cores this run may use\n", TBusyLoad::cores());
    for (int run = 0; run < 19; ++run) {
        const bool loaded = run >= 12;
        if (run == 12)
            load.reset(new TBusyLoad(2));
        const bool rested = run >= 7 && !loaded;
        if (rested)
            QThread::msleep(2500);
        capture.arm();
        Clock::time_point click = Clock::now();
        QTest::mouseClick(&key, Qt::LeftButton);
        if (capture.waitHeard(2000))
            (loaded ? oursLoaded : rested ? oursRested : ours).add(msSince(click, capture.loudAt()));
        synth.sendShort(0x80 | (60 << 8));
        QThread::msleep(600);

        if (havePeer) {
            capture.arm();
            const Clock::time_point sent = Clock::now();
            peerShell.send("noteon 0 60 100\n");
            if (capture.waitHeard(2000))
                (loaded ? peerLoaded : peer).add(msSince(sent, capture.loudAt()));
            peerShell.send("noteoff 0 60\n");
            QThread::msleep(600);
        }

        // Replay, the last question having played out
        QThread::msleep(1500);
        capture.arm();
        click = Clock::now();
        QTest::mouseClick(&replay, Qt::LeftButton);
        if (capture.waitHeard(2000)) {
            const double heard = msSince(click, capture.loudAt());
            (loaded ? replayedLoaded : replayed).add(heard);
            (loaded ? stopLoaded : stopMs).add(msSince(click, stopped));
            (loaded ? callLoaded : callMs).add(msSince(stopped, called));
            (loaded ? restLoaded : restMs).add(heard - msSince(click, called));
        }
        QThread::msleep(2500);
        player.stop();
        // the sink still holds what it mixed before the stop
        QThread::msleep(600);
    }
    load.reset();
    capture.stop();
    peerShell.stop();
    if (IRenderStream *stream = synth.renderStream())
        std::printf("stream: %d underruns, %d periods (%d ms)\n", stream->underruns(), stream->periods(),
                    synth.latencyMsecs());
    std::printf("question sounds rendered: %d\n", synth.aheadRenders());
    synth.close();
    if (ours.isEmpty())
        printBenchSkipped(figure, QStringLiteral("no sound was captured"));
    else if (peer.isEmpty())
        printBenchRow(figure, ours.text("ms"), QStringLiteral("skipped: FluidSynth's shell was not heard"),
                      QStringLiteral("-"), goal);
    else {
        const QString peerName = QStringLiteral(" [peer: fluidsynth shell at its defaults, noteon]");
        printBenchRow(figure + peerName, ours, peer, "ms", goal);
        printBenchRow(figure + QStringLiteral(", the stream at rest before") + peerName, oursRested, peer, "ms", goal);
        printBenchRow(figure + QStringLiteral(", 2 busy processes per core") + peerName, oursLoaded, peerLoaded, "ms",
                      goal);
        const QString replayGoal = QStringLiteral("at most 1.5x the peer");
        auto split = [](const TBenchFigure &stop, const TBenchFigure &call, const TBenchFigure &rest) {
            return QStringLiteral(" (stop %1, play call %2, server and sink %3 ms)")
                .arg(stop.median(), 0, 'f', 1)
                .arg(call.median(), 0, 'f', 1)
                .arg(rest.median(), 0, 'f', 1);
        };
        const QString replayFigure = QStringLiteral("Click on Replay to the question's sound");
        printBenchRow(replayFigure + split(stopMs, callMs, restMs) + peerName, replayed, peer, "ms", replayGoal);
        printBenchRow(replayFigure + QStringLiteral(", 2 busy processes per core") +
                          split(stopLoaded, callLoaded, restLoaded) + peerName,
                      replayedLoaded, peerLoaded, "ms", replayGoal);
    }
    return 0;
}
