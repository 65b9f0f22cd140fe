/*
 * Runs the audio system against fake devices and a hand-driven clock, so tests of timing need no
 * sound hardware and no real waiting. The rig swaps the shared audio and MIDI instances for ones
 * built on the fakes, and its destructor undoes this in a fixed order. Message boxes are recorded
 * and answered with OK.
 */
#pragma once
// Shared pieces of the pitch topic tests: a student with a chosen vocal
// range, the audio facade on a fake MIDI output and a fake microphone, and
// message boxes answered by hand.

#include <QCoreApplication>
#include <QMessageBox>

#include <memory>

#include "drills/drillcontext.h"
#include "sound/audiosystem.h"
#include "sound/midi/midifake.h"
#include "sound/midi/midihub.h"
#include "sound/midi/midiplay.h"
#include "sound/midi/timers.h"
#include "theory/notename.h"
#include "widgets/forms.h"
#include "sound/wave/wavefake.h"
#include "tests/support/testsignals.h"

// A student with fixed answers, whose range comes from two MIDI notes. Storing the feedback choice
// reports success but changes nothing.
class TRangeStudent : public IDrillStudent
{
public:
    TRangeStudent(int low, int high)
    {
        range.low.setFromMidi(low, true);
        range.high.setFromMidi(high, true);
        range.rangeKind = 3;
    }
    int drillUserNum() const override { return 0; }
    TPitchRange voiceRange() const override { return range; }
    int voiceType() const override { return 3; }
    int progressLevel(int, int) const override { return 0; }
    bool showsCorrectFeedback() const override { return true; }
    bool storeShowCorrectFeedback(TTaskResult &, QSqlDatabase, bool) override { return true; }
    TPitchRange range;
};

struct TPitchRig {
    TManualClock clock;
    TAudioSystem *audio = nullptr;
    TMidiOutputRecorder *out = nullptr;
    QList<TMessageBoxRecord> boxes;
    TMessageBoxHook previous;
    std::unique_ptr<TFakeMicrophone> mic;

    explicit TPitchRig(bool withMicrophone = false, bool micPresent = true)
    {
        // An empty device list plays the machine without a microphone.
        if (withMicrophone)
            mic.reset(micPresent ? new TFakeMicrophone : new TFakeMicrophone(QStringList()));
        // Instances left by an earlier test must go before the factory is set, or instance() below
        // would return the old ones.
        TAudioSystem::releaseInstance();
        TMidiSystem::release();
        TMidiSystem::setFactory([this] {
            return new TMidiSystemFake({}, {QStringLiteral("Recorder")}, &clock);
        });
        previous = setMessageBoxHook([this](const TMessageBoxRecord &r) {
            boxes << r;
            return QMessageBox::Ok;
        });
        audio = TAudioSystem::instance();
        audio->midiPlay()->setManualClock(&clock);
        audio->openMidiOutput(nullptr);
        out = qobject_cast<TMidiOutputRecorder *>(TMidiSystem::instance()->output(0));
        audio->settings().delay_after_stop_msecs = 50;
        if (withMicrophone) {
            audio->settings().mic_input = true;
            audio->startPitchRecognition(nullptr);
        }
    }
    ~TPitchRig()
    {
        // Audio goes first because it uses the microphone and MIDI output. The hook is restored
        // last, so a box raised during teardown is still caught.
        TAudioSystem::releaseInstance();
        mic.reset();
        TMidiSystem::release();
        setMessageBoxHook(previous);
    }
    void runTo(qint64 ms)
    {
        // Steps 10 ms at a time from the present clock value: from 0, runTo(25) steps at 0, 10 and
        // 20, and the next call begins at 20 again.
        for (qint64 t = clock.nowMs(); t <= ms; t += 10) {
            clock.setNow(t);
            audio->midiPlay()->timerStep();
        }
        QCoreApplication::processEvents();
    }
};
