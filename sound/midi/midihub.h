#pragma once
// One stream of live answer notes from the MIDI keyboard, the on-screen
// instruments and the microphone, with the wanted open and started state of
// the devices that feed it.

#include "theory/playnote.h"
#include "theory/notename.h"

#include <QObject>
#include <QPointer>

class IAnswerInstrument;
class TMidiInput;
class TMidiPlay;
class TWaveAnalyser;
class TWaveInput;
class TWaveRecorder;

enum MidiInputSource {
    misGuitar = 0,
    misMidiKeyboard = 1,
    misPiano = 2,
    misSolfege = 3,
    misMicrophone = 4,
    misNone = 5
};

class TMidiHub : public QObject
{
    Q_OBJECT
public:
    explicit TMidiHub(QObject *parent = nullptr);

    void setActive(bool active);
    bool isActive() const { return m_active; }
    void stopInputs();

    void setMidiPlay(TMidiPlay *player);
    TMidiPlay *midiPlay() const;
    void setMidiOutputOpen(bool open);
    void setMidiInput(TMidiInput *input);
    TMidiInput *midiInput() const;
    void setMidiInputOpen(bool open);
    void setMidiInputStarted(bool start);
    void setMidiThrough(bool on) { m_midiThrough = on; }
    // When set, a note played on the MIDI keyboard or an on-screen
    // instrument stops the question playing (the microphone hears the
    // question itself and never stops it).
    void setStopPlaybackOnInput(bool on) { m_stopPlaybackOnInput = on; }
    bool stopPlaybackOnInput() const { return m_stopPlaybackOnInput; }
    void setWaveInput(TWaveInput *input);
    TWaveInput *waveInput() const;
    // Made with the first wave input and kept.
    TWaveAnalyser *analyser() const;
    TWaveRecorder *recorder() const;
    void setWaveInputOpen(bool open);
    void setWaveInputStarted(bool start);
    void setKeepRecording(bool keep) { m_keepRecording = keep; }
    void setInputVolume(int percent);
    float waveInputVolume() const;
    bool isWaveInputRecording() const;
    // Tells the wave input's listeners why it records nothing.
    void reportWaveInputFailure(const QString &message) { emit waveInputFailed(message); }
    void setClapMode(bool on);
    void setVocalRange(int lowMidi, int highMidi);

    void setExpectedNotes(const TMidiPlayNoteList &notes, bool defaultSharp);
    void setExpectedNote(int index);
    // The tempo and meter that time the expected notes of sung answers.
    void setTempo(int tempo) { m_tempo = tempo; }
    void setTimeSignature(int timeSig) { m_timeSig = timeSig; }
    int tempo() const { return m_tempo; }
    int timeSignature() const { return m_timeSig; }
    // While set, only notes from the MIDI keyboard are echoed (to the MIDI
    // output and onto the on-screen instruments); the drill window clears it
    // at every question.
    void setEchoOnlyMidiKeyboard(bool on) { m_echoOnlyMidiKeyboard = on; }
    bool echoOnlyMidiKeyboard() const { return m_echoOnlyMidiKeyboard; }
    bool sharpSpelling() const { return m_sharp; }
    const TPitchClassMap &keyNames() const { return m_keyNames; }
    // The note the pitch tracker expects next (MIDI number, milliseconds).
    int expectedMidiNote() const { return m_expectedMidi; }
    int expectedLengthMsecs() const { return m_expectedMsecs; }

    void setGuitarWidget(IAnswerInstrument *widget);
    void setPianoWidget(IAnswerInstrument *widget);
    void setSolfegeWidget(IAnswerInstrument *widget);

    // Wanted states and the texts of the last attempts (empty: succeeded).
    bool midiInputWantedOpen() const { return m_midiInOpen; }
    bool midiInputWantedStarted() const { return m_midiInStarted; }
    bool midiOutputWantedOpen() const { return m_midiOutOpen; }
    bool waveInputWantedOpen() const { return m_waveInOpen; }
    bool waveInputWantedStarted() const { return m_waveInStarted; }
    QString midiInputOpenError() const { return m_midiInOpenError; }
    QString midiInputStartError() const { return m_midiInStartError; }
    QString midiOutputOpenError() const { return m_midiOutOpenError; }
    QString waveInputOpenError() const { return m_waveInOpenError; }
    QString waveInputStartError() const { return m_waveInStartError; }

    MidiInputSource lastNoteOnSource() const { return m_lastOnSource; }
    MidiInputSource lastNoteOffSource() const { return m_lastOffSource; }

    // Accept and echo flags; the device selector sets each pair together.
    bool acceptGuitar = true, echoToGuitar = true;
    bool acceptMidiKeyboard = true, echoToMidiOutput = true;
    bool acceptPiano = true, echoToPiano = true;
    bool acceptSolfege = true, echoToSolfege = true;
    bool acceptMicrophone = true, microphoneEnabled = true;

signals:
    void noteOff(TNoteName noteName, int octave, uint msecSinceStarted);
    void noteOn(TNoteName noteName, int octave, uint msecSinceStarted);
    void waveSoundDetected(int msecSinceStarted, float dB, float dBSmoothed);
    void wavePitchDetected(int msecSinceStarted, int noteNum, float noteError, float confidence);
    void waveInputVolumeLevelChanged(float volume);
    void waveInputRecordingHasStarted();
    void waveInputRecordingHasStopped();
    // The wave input stopped by itself (a device that delivers nothing, or
    // one that went away) or could not start; the message says why.
    void waveInputFailed(QString message);

public slots:
    void clapEvent(int clapTime, float clapLevel);
    void guitarEvent(TNoteName noteName, int octave, bool pNoteOn);
    void midiInputShort(uint msg, uint msecSinceStarted);
    void pianoEvent(TNoteName noteName, int octave, int velocity);
    void solfegeEvent(TNoteName noteName, int octave, bool pNoteOn);
    void waveInputNoteChanged(int note, bool pNoteOn);
    void waveInVolumeChangedEvent(float volume);

private:
    struct Instrument
    {
        IAnswerInstrument *widget = nullptr;
        QPointer<QObject> object;
        IAnswerInstrument *get() const { return object ? widget : nullptr; }
    };

    void applyMidiOutputOpen(bool open);
    void applyMidiInputOpen(bool open);
    void applyMidiInputStarted(bool start);
    void applyWaveInputOpen(bool open);
    void applyWaveInputStarted(bool start);
    void createAnalyser();
    void midiNoteEvent(int note, bool on, bool echo, uint time, MidiInputSource source);
    void emitNote(TNoteName noteName, int octave, bool on, bool echo, uint time, MidiInputSource source);
    void echoToOutput(int note, bool on);
    void setSpelling(bool sharp);
    void attachInstrument(Instrument &slot, IAnswerInstrument *widget, const char *signal,
                          const char *slotName, bool giveKeyNames);

    bool m_midiThrough = false;
    bool m_sharp = true;
    TPitchClassMap m_keyNames;
    TMidiPlayNoteList m_expected;
    bool m_listSharp = true;
    int m_timeSig = 8;
    int m_tempo = 90;
    bool m_echoOnlyMidiKeyboard = false;
    bool m_midiInOpen = false, m_midiInStarted = false, m_midiOutOpen = false;
    bool m_waveInOpen = false, m_waveInStarted = false;
    bool m_keepRecording = true;
    bool m_active = true;
    Instrument m_guitar, m_piano, m_solfege;
    QPointer<TMidiPlay> m_player;
    bool m_stopPlaybackOnInput = false;
    QPointer<TMidiInput> m_midiInput;
    QPointer<TWaveInput> m_waveInput;
    MidiInputSource m_lastOnSource = misNone;
    MidiInputSource m_lastOffSource = misNone;
    QString m_midiInOpenError, m_midiInStartError, m_midiOutOpenError;
    QString m_waveInOpenError, m_waveInStartError;
    int m_expectedMidi = 0;
    int m_expectedMsecs = 0;
    QPointer<TWaveAnalyser> m_analyser;
    QPointer<TWaveRecorder> m_recorder;
    bool m_clapMode = false;
    int m_micNoteOn = 0;
};
