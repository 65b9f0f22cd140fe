#pragma once
// Plays note lists, play strings, event lists and the metronome on one MIDI
// output, driven by a timer thread.

#include "sound/midi/mididevices.h"
#include "sound/midi/smf.h"
#include "sound/midi/timers.h"

#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QVector>

class TMidiOutput;
class TMidiSource;

class TMidiPlay : public QObject, public TTimerCallback
{
    Q_OBJECT
public:
    explicit TMidiPlay(QObject *parent = nullptr);
    ~TMidiPlay() override;

    // Drives the player by hand: its timer reads this clock and starts no
    // thread, so the caller runs timerStep. Call before the output is opened.
    void setManualClock(IMillisecondClock *clock);

    void playNotes(const TMidiPlayNoteList &notes);
    void playNote(const TMidiPlayNote &note);
    void playString(const QString &text);
    void playSMF(const TSMF &file, bool useFileMeter, bool includeMetronome, int startIndex = 0);
    void playMultipleSMF(const QVector<const TSMF *> &files, bool useFirstMeter, bool includeMetronome);
    // An opened MIDI source's whole list, metronome included, from its start event;
    // false when the source holds no opened list.
    bool playMidiSource(const TMidiSource *source, bool useFileMeter);
    void startMetronome(int accentNote, int otherNote);
    void stopMetronome();
    void stop();
    void pause();
    void resume();
    bool isPlaying() const;
    bool isPaused() const;

    void setTempo(int tempo);
    void setTempoAndBeat(int tempo);
    void setTimeSignature(int tempo, int timeSig, const QString &grouping);
    void setMasterVolume(int volume);
    void setInstrument(int program);
    void setFollowPosition(bool on);
    // Index into the MIDI system's outputs.
    void selectOutput(int index);
    // An output of the caller's, which outlives its use here.
    void setOutput(TMidiOutput *output);
    QString openOutput(bool open);
    TMidiOutput *output() const;

    void setNotationReceiver(QObject *receiver);
    void clearNotationReceiver();
    bool connectMidiCallback(QObject *receiver, const char *slot);
    bool disconnectMidiCallback(QObject *receiver, const char *slot);

    void sendNoteOn(int channel, int note);
    void sendNoteOff(int channel, int note);
    void sendProgramChange(int channel, int program);
    void sendProgramChangeAllChannels(int program);
    void sendPitchBend(int channel, int value);
    void silenceAllChannels();

    int msecsToTicks(int ms) const;
    int ticksToMsecs(int ticks) const;
    int positionTicks(int msToSubtract = 0) const;
    static int msecsToTicks(int ms, int tempo, int timeSig);
    static int ticksToMsecs(int ticks, int tempo, int timeSig);

    int tempo() const;
    int timeSig() const;
    QString beatGrouping() const;
    int loopCount() const;
    int ticksPerPulse() const;
    double msPerPulse() const;
    int eventCount() const;
    int currentIndex() const;

    int timerStep() override;
    qint64 timerStepUs() override;

signals:
    void MidiPlayStarted();
    void MidiPlayStopped(bool aborted);
    void MidiCallback(int ticks);
    void NotationCallback(int ticks);
    void TempoChanged(int tempo, int duration, int dotCount);

private:
    struct Pending
    {
        enum Kind { Started, Stopped, Midi, Notation, Tempo, ClearReceiver, Warning } kind;
        int a = 0, b = 0, c = 0;
        QPointer<QObject> receiver;
    };

    // All of these run with m_lock held.
    void playNotesLocked(const TMidiPlayNoteList &notes);
    void startPlaying(int startIndex);
    void stopPlaying(bool aborted);
    void setTempoLocked(int tempo);
    void recomputeTiming();
    void setActive(bool on);
    void ensureTimer();
    void sendShortMessage(quint32 message);
    void catchUp();
    int dispatch(int position);
    int currentPosition() const;
    // The position with its fraction of a tick, from the clock's microseconds.
    double exactPosition() const;
    // One step; the wait in milliseconds as before, and in microseconds.
    int step(qint64 *waitUs);
    void pauseLocked();
    void clearReceiverLocked();
    void silenceHeldNotes();
    // The list from the event on as messages at their times from the tick
    // at the present tempo, following its tempo events: the state events
    // before it at time 0 (as catching up sends them) and, with held, the
    // notes sounding there; empty when it plays longer than an output
    // renders ahead.
    QVector<TTimedMessage> timedList(int from, double fromTick, bool held) const;
    // Plays the list from the event on from sound rendered ahead where the
    // output renders ahead; m_ahead tells whether it does.
    void startAhead(int from, double fromTick, bool held);
    bool playingLocked() const { return m_index >= 0 && m_index < m_events.count(); }
    void queue(Pending::Kind kind, int a = 0, int b = 0, int c = 0);
    // Emits what the locked part queued; called without the lock.
    void flushSignals();

    mutable QMutex m_lock;
    QVector<Pending> m_pending;
    QPointer<TMidiOutput> m_output;
    QPointer<QObject> m_notationReceiver;
    IMillisecondClock *m_manualClock = nullptr;
    THiResTimer *m_timer = nullptr;
    int m_program = 1;
    int m_startOffset = 0;
    bool m_paused = false;
    bool m_followPosition = false;
    int m_tempo = 90;
    int m_timeSig = 8;
    QString m_beatGrouping = QStringLiteral("S");
    int m_masterVolume = 100;
    double m_msPerPulse = 60000.0 / 90;
    int m_ticksPerPulse = 256;
    int m_loopCount = 0;
    int m_loopLength = 0;
    bool m_looping = false;
    int m_appliedTempo = 90;
    bool m_ignoreTempoEvents = false;
    int m_tickOffset = 0;
    TSMF m_events{true};
    int m_index = 0;
    int m_catchUpIndex = -1;
    // The list ended with its notes released: their tails may still sound
    // until the next play cuts them.
    bool m_tailRings = false;
    // The list plays from sound the output rendered ahead: its notes are
    // not sent, its other messages are (they set the output's state).
    bool m_ahead = false;
    // The tempo was changed by a call, not by the list.
    bool m_tempoCalled = false;
};
