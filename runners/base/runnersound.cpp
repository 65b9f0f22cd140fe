/*
 * Sends runner sounds and replays to an installed hook or, where that hook is empty, to the
 * default player. Each hook set sits in a function-local static, built on first use and kept until
 * a setter overwrites it whole. Hooks are tested one by one at call time, so a partly filled set
 * redirects just its own operations.
 */
#include "runners/base/runnersound.h"

#include "notation/score.h"
#include "settings/programsettings.h"
#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"

namespace {

TRunnerSoundHooks &hooks()
{
    static TRunnerSoundHooks h;
    return h;
}

TReplayHooks &replays()
{
    static TReplayHooks h;
    return h;
}

TContentPlayer &contentPlayer()
{
    static TContentPlayer p;
    return p;
}

} // namespace

void setRunnerSoundHooks(const TRunnerSoundHooks &h)
{
    hooks() = h;
}

void playAnswerSound(bool correct)
{
    // Choosing and playing the data are hooked separately: with answerSound set but play empty,
    // the hook's bytes go to the audio system.
    const QByteArray data =
        hooks().answerSound ? hooks().answerSound(correct) : programSettings()->answerSoundData(correct);
    // Empty data ends the call here, so the play hook never receives it.
    if (data.isEmpty())
        return;
    if (hooks().play)
        hooks().play(data);
    else
        TAudioSystem::instance()->playSoundData(data);
}

void stopAllSound()
{
    if (hooks().stopAll)
        hooks().stopAll();
    else
        TAudioSystem::instance()->stopAll();
}

void setReplayHooks(const TReplayHooks &h)
{
    replays() = h;
}

// The reference is to the live set, so a later setReplayHooks shows through it.
const TReplayHooks &replayHooks()
{
    return replays();
}

void replayStopMidi()
{
    if (replays().stopMidi)
        replays().stopMidi();
    else
        TAudioSystem::instance()->midiPlay()->stop();
}

void replaySetNotationReceiver(QObject *receiver)
{
    // A hook also receives null, which means detach; the default path needs a separate call for
    // that.
    if (replays().setNotationReceiver)
        replays().setNotationReceiver(receiver);
    else if (receiver)
        TAudioSystem::instance()->midiPlay()->setNotationReceiver(receiver);
    else
        TAudioSystem::instance()->midiPlay()->clearNotationReceiver();
}

void replayPlaySMF(const TSMF &file, bool takeMeterAndTempo, bool metronome)
{
    if (replays().playSMF)
        replays().playSMF(file, takeMeterAndTempo, metronome);
    else
        TAudioSystem::instance()->midiPlay()->playSMF(file, takeMeterAndTempo, metronome);
}

void replayPlayNotes(const TMidiPlayNoteList &notes)
{
    if (replays().playNotes)
        replays().playNotes(notes);
    else
        TAudioSystem::instance()->midiPlay()->playNotes(notes);
}

void replayPlayScore(TNotationScore *score, int measure)
{
    if (!score)
        return;
    if (replays().playScore)
        replays().playScore(score, measure);
    else
        score->playBar(measure);
}

void replayPlayRecording(QWidget *parent)
{
    if (replays().playRecording)
        replays().playRecording(parent);
    else
        TAudioSystem::instance()->playRecording(parent);
}

void setQuestionContentPlayer(const TContentPlayer &player)
{
    contentPlayer() = player;
}

bool playQuestionContent(int contentNumber, QWidget *parent)
{
    // Number 0 or an empty player gives false without a call; otherwise the player's own result is
    // returned.
    return contentNumber != 0 && contentPlayer() && contentPlayer()(contentNumber, parent);
}
