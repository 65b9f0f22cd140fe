#include "sound/midi/midihub.h"

#include "sound/answerinstrument.h"
#include "sound/midi/mididevices.h"
#include "sound/midi/midimessages.h"
#include "sound/midi/midiplay.h"
#include "sound/analysis/waveanalyser.h"
#include "sound/wave/waveinput.h"
#include "sound/wave/waverecorder.h"
#include "theory/timesig.h"

TMidiHub::TMidiHub(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("MidiHub"));
}

TMidiPlay *TMidiHub::midiPlay() const { return m_player; }
TMidiInput *TMidiHub::midiInput() const { return m_midiInput; }
TWaveInput *TMidiHub::waveInput() const { return m_waveInput; }
TWaveAnalyser *TMidiHub::analyser() const { return m_analyser; }
TWaveRecorder *TMidiHub::recorder() const { return m_recorder; }

// ---- wanted states ----

void TMidiHub::setMidiOutputOpen(bool open)
{
    if (!m_player)
        return;
    m_midiOutOpen = open;
    applyMidiOutputOpen(m_active && open);
}

void TMidiHub::applyMidiOutputOpen(bool open)
{
    m_midiOutOpenError.clear();
    if (m_player)
        m_midiOutOpenError = m_player->openOutput(open);
}

void TMidiHub::setMidiInputOpen(bool open)
{
    if (!m_midiInput)
        return;
    m_midiInOpen = open;
    applyMidiInputOpen(m_active && open);
    if (m_midiInStarted)
        setMidiInputStarted(true);
}

void TMidiHub::applyMidiInputOpen(bool open)
{
    m_midiInOpenError.clear();
    if (!m_midiInput)
        return;
    if (open)
        m_midiInOpenError = m_midiInput->open();
    else
        m_midiInput->close();
}

void TMidiHub::setMidiInputStarted(bool start)
{
    if (!m_midiInput)
        return;
    m_midiInStarted = start;
    applyMidiInputStarted(m_active && m_midiInOpen && m_midiInOpenError.isEmpty() && start);
}

void TMidiHub::applyMidiInputStarted(bool start)
{
    m_midiInStartError.clear();
    if (!m_midiInput)
        return;
    if (start)
        m_midiInStartError = m_midiInput->start();
    else
        m_midiInput->stop();
}

// The wave input's wishes are kept while no input is attached (its device
// away): the one attached next follows what was asked last.
void TMidiHub::setWaveInputOpen(bool open)
{
    m_waveInOpen = open;
    if (!m_waveInput)
        return;
    applyWaveInputOpen(m_active && open);
    if (m_waveInStarted)
        setWaveInputStarted(true);
}

void TMidiHub::applyWaveInputOpen(bool open)
{
    m_waveInOpenError.clear();
    if (!m_waveInput)
        return;
    if (open)
        m_waveInOpenError = m_waveInput->open();
    else
        m_waveInput->close();
}

void TMidiHub::setWaveInputStarted(bool start)
{
    m_waveInStarted = start;
    if (!m_waveInput)
        return;
    applyWaveInputStarted(m_active && m_waveInOpen && m_waveInOpenError.isEmpty() && start);
}

void TMidiHub::applyWaveInputStarted(bool start)
{
    m_waveInStartError.clear();
    if (!m_waveInput)
        return;
    if (start && m_recorder) {
        m_recorder->setKeepAudio(m_keepRecording);
        m_recorder->clear();
    }
    if (start)
        m_waveInStartError = m_waveInput->startRecording();
    else
        m_waveInput->stopRecording();
}

void TMidiHub::setActive(bool active)
{
    m_active = active;
    if (active) {
        if (m_player)
            applyMidiOutputOpen(m_midiOutOpen);
        if (m_midiInput) {
            applyMidiInputOpen(m_midiInOpen);
            if (m_midiInStarted)
                setMidiInputStarted(true);
        }
        if (m_waveInput) {
            applyWaveInputOpen(m_waveInOpen);
            if (m_waveInStarted)
                setWaveInputStarted(true);
        }
        return;
    }
    if (m_waveInput && m_waveInOpen) {
        m_waveInOpenError.clear();
        m_waveInput->close();
    }
    if (m_midiInput && m_midiInStarted) {
        m_midiInStartError.clear();
        m_midiInput->stop();
    }
    if (m_midiInput && m_midiInOpen) {
        m_midiInOpenError.clear();
        m_midiInput->close();
    }
    if (m_midiOutOpen)
        applyMidiOutputOpen(false);
}

void TMidiHub::stopInputs()
{
    if (m_waveInStarted) {
        m_waveInStarted = false;
        if (m_waveInput)
            m_waveInput->stopRecording();
    }
    if (m_waveInOpen) {
        m_waveInOpen = false;
        if (m_waveInput)
            m_waveInput->close();
    }
    if (m_midiInput && m_midiInStarted) {
        m_midiInStarted = false;
        m_midiInput->stop();
    }
    if (m_midiInput && m_midiInOpen) {
        m_midiInOpen = false;
        m_midiInput->close();
    }
}

// ---- attaching ----

void TMidiHub::setMidiInput(TMidiInput *input)
{
    if (input == m_midiInput)
        return;
    if (m_midiInput) {
        m_midiInput->close();
        disconnect(m_midiInput, &TMidiInput::msgShort, this, &TMidiHub::midiInputShort);
    }
    m_midiInput = input;
    if (input)
        connect(input, &TMidiInput::msgShort, this, &TMidiHub::midiInputShort);
}

void TMidiHub::setMidiPlay(TMidiPlay *player)
{
    if (player == m_player)
        return;
    if (m_player)
        m_player->openOutput(false);
    m_player = player;
    if (player)
        player->openOutput(m_midiOutOpen);
}

void TMidiHub::setWaveInput(TWaveInput *input)
{
    if (input == m_waveInput)
        return;
    if (m_waveInput) {
        m_waveInput->close();
        if (m_analyser)
            m_analyser->disconnectInput(m_waveInput);
        if (m_recorder)
            m_recorder->disconnectFrom(m_waveInput);
        disconnect(m_waveInput, nullptr, this, nullptr);
    }
    m_waveInput = input;
    if (!input)
        return;
    if (!m_analyser)
        createAnalyser();
    if (!m_recorder)
        m_recorder = new TWaveRecorder(this);
    m_analyser->connectInput(input);
    m_recorder->connectTo(input);
    connect(input, &TWaveInput::recordingStarted, this, &TMidiHub::waveInputRecordingHasStarted);
    connect(input, &TWaveInput::recordingStopped, this, &TMidiHub::waveInputRecordingHasStopped);
    connect(input, &TWaveInput::volumeLevelChanged, this, &TMidiHub::waveInVolumeChangedEvent);
    connect(input, &TWaveInput::inputFailed, this, &TMidiHub::waveInputFailed);
}

void TMidiHub::createAnalyser()
{
    m_analyser = new TWaveAnalyser(this);
    connect(m_analyser, &TWaveAnalyser::noteChanged, this, &TMidiHub::waveInputNoteChanged);
    connect(m_analyser, &TWaveAnalyser::clapEvent, this, &TMidiHub::clapEvent);
    connect(m_analyser, &TWaveAnalyser::soundDetected, this, &TMidiHub::waveSoundDetected);
    connect(m_analyser, &TWaveAnalyser::pitchDetected, this, &TMidiHub::wavePitchDetected);
    m_analyser->mode = m_clapMode ? TWaveAnalyser::ClapMode : TWaveAnalyser::PitchMode;
}

void TMidiHub::setInputVolume(int percent)
{
    if (m_waveInput)
        m_waveInput->setDeviceVolume(percent / 100.0f);
}

float TMidiHub::waveInputVolume() const
{
    return m_waveInput ? m_waveInput->deviceVolume() * 100.0f : 0.0f;
}

bool TMidiHub::isWaveInputRecording() const
{
    return m_waveInput && m_waveInput->isRecording();
}

void TMidiHub::setClapMode(bool on)
{
    m_clapMode = on;
    if (m_analyser)
        m_analyser->mode = on ? TWaveAnalyser::ClapMode : TWaveAnalyser::PitchMode;
}

void TMidiHub::setVocalRange(int lowMidi, int highMidi)
{
    if (m_analyser)
        m_analyser->setVocalRange(lowMidi, highMidi);
}

void TMidiHub::attachInstrument(Instrument &slot, IAnswerInstrument *widget, const char *signal,
                                const char *slotName, bool giveKeyNames)
{
    if (widget) {
        if (giveKeyNames)
            widget->setKeyNames(m_keyNames);
        widget->setTreatAsSharp(m_sharp);
    }
    if (widget == slot.get())
        return;
    if (QObject *old = slot.object)
        disconnect(old, signal, this, slotName);
    slot.widget = widget;
    slot.object = widget ? widget->instrumentObject() : nullptr;
    if (slot.object)
        connect(slot.object, signal, this, slotName);
}

void TMidiHub::setGuitarWidget(IAnswerInstrument *widget)
{
    attachInstrument(m_guitar, widget, SIGNAL(guitarEvent(TNoteName,int,bool)),
                     SLOT(guitarEvent(TNoteName,int,bool)), true);
}

void TMidiHub::setPianoWidget(IAnswerInstrument *widget)
{
    attachInstrument(m_piano, widget, SIGNAL(pianoEvent(TNoteName,int,int)),
                     SLOT(pianoEvent(TNoteName,int,int)), true);
}

void TMidiHub::setSolfegeWidget(IAnswerInstrument *widget)
{
    attachInstrument(m_solfege, widget, SIGNAL(solfegeEvent(TNoteName,int,bool)),
                     SLOT(solfegeEvent(TNoteName,int,bool)), false);
}

// ---- input slots ----

void TMidiHub::guitarEvent(TNoteName noteName, int octave, bool pNoteOn)
{
    if (m_active && acceptGuitar)
        emitNote(noteName, octave, pNoteOn, true, 0, misGuitar);
}

void TMidiHub::pianoEvent(TNoteName noteName, int octave, int velocity)
{
    if (m_active && acceptPiano)
        emitNote(noteName, octave, velocity > 0, true, 0, misPiano);
}

void TMidiHub::solfegeEvent(TNoteName noteName, int octave, bool pNoteOn)
{
    if (m_active && acceptSolfege)
        emitNote(noteName, octave, pNoteOn, true, 0, misSolfege);
}

void TMidiHub::midiInputShort(uint msg, uint msecSinceStarted)
{
    if (!m_active || !acceptMidiKeyboard || !m_midiInStarted)
        return;
    int status, data1, data2;
    midiSplitShortMessage(msg, status, data1, data2);
    // Only note messages make notes; controllers, bends and the rest do not.
    if (midiIsNoteOff(status, data2))
        midiNoteEvent(data1, false, true, msecSinceStarted, misMidiKeyboard);
    else if (status >= 0x90 && status <= 0x9F)
        midiNoteEvent(data1, true, true, msecSinceStarted, misMidiKeyboard);
}

void TMidiHub::waveInputNoteChanged(int note, bool pNoteOn)
{
    if (!m_active || !acceptMicrophone)
        return;
    if (pNoteOn) {
        if (!m_waveInStarted || !microphoneEnabled)
            return;
        m_micNoteOn = note;
        midiNoteEvent(note, true, false, 0, misMicrophone);
    } else if (note == m_micNoteOn) {
        // The end of a note passed on comes through after the input stopped.
        m_micNoteOn = 0;
        midiNoteEvent(note, false, false, 0, misMicrophone);
    }
}

void TMidiHub::clapEvent(int clapTime, float)
{
    if (m_active && acceptMicrophone && m_waveInStarted && microphoneEnabled)
        emitNote(TNoteNameClass::nnC, 5, true, false, uint(clapTime), misMicrophone);
}

void TMidiHub::waveInVolumeChangedEvent(float volume)
{
    emit waveInputVolumeLevelChanged(volume * 100.0f);
}

// ---- emitting ----

void TMidiHub::midiNoteEvent(int note, bool on, bool echo, uint time, MidiInputSource source)
{
    TPitch pitch;
    pitch.fromMidi(note, m_sharp, m_keyNames);
    emitNote(pitch.noteName, pitch.octave, on, echo, time, source);
}

void TMidiHub::echoToOutput(int note, bool on)
{
    if (!m_midiThrough || !m_midiOutOpen || !echoToMidiOutput || !m_player)
        return;
    if (on)
        m_player->sendNoteOn(1, note);
    else
        m_player->sendNoteOff(1, note);
}

void TMidiHub::emitNote(TNoteName noteName, int octave, bool on, bool echo, uint time,
                        MidiInputSource source)
{
    const TPitch pitch(noteName, octave);
    if (on && m_stopPlaybackOnInput && source != misMicrophone && source != misNone && m_player
        && m_player->isPlaying())
        m_player->stop();
    const bool echoed = !m_echoOnlyMidiKeyboard || source == misMidiKeyboard;
    if (echo && echoed)
        echoToOutput(pitch.midiNote(), on);
    auto mark = [&](const Instrument &slot, bool echoFlag, MidiInputSource own) {
        IAnswerInstrument *w = slot.get();
        if (!w || !echoFlag || !echoed || source == own)
            return;
        if (on)
            w->markNote(pitch);
        else
            w->unmarkNote(pitch);
    };
    mark(m_piano, echoToPiano, misPiano);
    mark(m_guitar, echoToGuitar, misGuitar);
    mark(m_solfege, echoToSolfege, misSolfege);
    if (on) {
        m_lastOnSource = source;
        emit noteOn(noteName, octave, time);
    } else {
        m_lastOffSource = source;
        emit noteOff(noteName, octave, time);
    }
}

// ---- expected notes ----

static int spellingOf(TNoteName name, int fallback)
{
    const int acc = noteNameAccidental(name);     // 2 is natural
    if (acc > 2)
        return 1;
    if (acc < 2)
        return 0;
    return fallback;
}

void TMidiHub::setExpectedNotes(const TMidiPlayNoteList &notes, bool defaultSharp)
{
    m_keyNames.clear();
    for (const TMidiPlayNote &n : notes)
        if (!n.rest && !n.callBack)
            m_keyNames.insertNote(n.noteName);
    if (IAnswerInstrument *g = m_guitar.get())
        g->setKeyNames(m_keyNames);
    if (IAnswerInstrument *p = m_piano.get())
        p->setKeyNames(m_keyNames);
    m_expected = notes;
    m_listSharp = defaultSharp;
    for (const TMidiPlayNote &n : notes) {
        if (n.rest || n.callBack || noteNameAccidental(n.noteName) == 2)
            continue;
        m_listSharp = noteNameAccidental(n.noteName) > 2;
        break;
    }
    setExpectedNote(0);
}

void TMidiHub::setExpectedNote(int index)
{
    bool sharp = m_listSharp;
    int midi = 0;
    int msecs = 0;
    if (index >= 0 && index < m_expected.size()) {
        const TMidiPlayNote &n = m_expected.at(index);
        if (!n.rest && !n.callBack)
            sharp = spellingOf(n.noteName, m_listSharp ? 1 : 0) == 1;
        midi = (n.rest || n.callBack) ? 0 : midiNoteNumber(n.noteName, n.octave);
        const int tempo = m_tempo > 0 ? m_tempo : 90;
        int beatTicks = timeSigData().timeSigItem(m_timeSig).beatTicks;
        if (beatTicks <= 0)
            beatTicks = 256;
        msecs = int(60000.0 / tempo * n.lengthTicks() / beatTicks);
    }
    setSpelling(sharp);
    m_expectedMidi = midi;
    m_expectedMsecs = msecs;
    if (m_analyser)
        m_analyser->setExpectedNote(midi, msecs);
}

void TMidiHub::setSpelling(bool sharp)
{
    m_sharp = sharp;
    if (IAnswerInstrument *g = m_guitar.get())
        g->setTreatAsSharp(sharp);
    if (IAnswerInstrument *p = m_piano.get())
        p->setTreatAsSharp(sharp);
}
