#pragma once

// The sounds runners and their dialogs make: the right and wrong answer
// sounds, stopping everything that plays, and the replays of the result
// page. Tests replace the hooks.

#include <QByteArray>

#include <functional>

class QObject;
class QWidget;
class TMidiPlayNoteList;
class TNotationScore;
class TSMF;

struct TRunnerSoundHooks {
    // The configured answer sound; empty when switched off.
    std::function<QByteArray(bool correct)> answerSound;
    std::function<void(const QByteArray &data)> play;
    std::function<void()> stopAll;
};

// Empty members fall back to the program settings and the audio facade.
void setRunnerSoundHooks(const TRunnerSoundHooks &hooks);
// Plays the right or wrong answer sound when one is configured.
void playAnswerSound(bool correct);
void stopAllSound();

// What the result page's replays play through.
struct TReplayHooks {
    std::function<void()> stopMidi;
    // The notation that shows the played position (null: none).
    std::function<void(QObject *receiver)> setNotationReceiver;
    std::function<void(const TSMF &file, bool takeMeterAndTempo, bool metronome)> playSMF;
    std::function<void(const TMidiPlayNoteList &notes)> playNotes;
    // Plays one measure of the score's play range; a negative measure the
    // whole range.
    std::function<void(TNotationScore *score, int measure)> playScore;
    // The last microphone recording.
    std::function<void(QWidget *parent)> playRecording;
};

// Empty members fall back to the audio facade's MIDI player and the score.
void setReplayHooks(const TReplayHooks &hooks);
const TReplayHooks &replayHooks();
void replayStopMidi();
void replaySetNotationReceiver(QObject *receiver);
void replayPlaySMF(const TSMF &file, bool takeMeterAndTempo, bool metronome);
void replayPlayNotes(const TMidiPlayNoteList &notes);
void replayPlayScore(TNotationScore *score, int measure);
void replayPlayRecording(QWidget *parent);

// Plays the media of a library content item; the content library installs
// it. Returns false when no player is installed or the item has no media.
typedef std::function<bool(int contentNumber, QWidget *parent)> TContentPlayer;
void setQuestionContentPlayer(const TContentPlayer &player);
bool playQuestionContent(int contentNumber, QWidget *parent);
