/*
 * Plays a list of tick-stamped MIDI events on an output, timed by a timer that calls step().
 * Callers fill the list and start it under m_lock; each step sends the events that are due and
 * returns how long to wait for the next. Where the output accepts it, the notes are instead handed
 * over in advance as a timed list, and the steps then send only the other messages and report
 * progress. Signals are queued while the lock is held and emitted by flushSignals() after it is
 * released, so a slot can call the player again.
 */
#include "sound/midi/midiplay.h"

#include "core/userinterface.h"
#include "theory/meter.h"
#include "sound/midi/mididevices.h"
#include "sound/midi/midimessages.h"
#include "sound/sources/mediasource.h"

#include <QMutexLocker>

#include <cmath>

TMidiPlay::TMidiPlay(QObject *parent) : QObject(parent)
{
    m_output = TMidiSystem::instance()->output(0);
}

TMidiPlay::~TMidiPlay()
{
    // The thread goes first, because a step still running would use the output that is reset and
    // closed below.
    if (m_timer)
        m_timer->stopThread();
    if (m_output) {
        m_output->reset();
        m_output->close();
    }
}

void TMidiPlay::setManualClock(IMillisecondClock *clock)
{
    QMutexLocker lock(&m_lock);
    m_manualClock = clock;
    // Only the clock of an existing timer is swapped. Whether a thread drives the timer was
    // settled in ensureTimer(), so a manual clock has to be set before the timer is made to keep
    // the thread from starting.
    if (m_timer)
        m_timer->setClock(clock ? clock : monotonicClock());
}

// ---------------------------------------------------------------------------
// Signals

void TMidiPlay::queue(Pending::Kind kind, int a, int b, int c)
{
    Pending p{kind, a, b, c, QPointer<QObject>()};
    m_pending.append(p);
}

// Must be called without m_lock held. The swap takes the whole queue in one go, so signals queued
// by slots during the loop wait for a later flush.
void TMidiPlay::flushSignals()
{
    QVector<Pending> pending;
    {
        QMutexLocker lock(&m_lock);
        pending.swap(m_pending);
    }
    for (const Pending &p : qAsConst(pending)) {
        switch (p.kind) {
        case Pending::Started: emit MidiPlayStarted(); break;
        case Pending::Stopped: emit MidiPlayStopped(p.a != 0); break;
        case Pending::Midi: emit MidiCallback(p.a); break;
        case Pending::Notation: emit NotationCallback(p.a); break;
        case Pending::Tempo: emit TempoChanged(p.a, p.b, p.c); break;
        case Pending::ClearReceiver:
            // The -1 is emitted before the disconnect so that the departing receiver still gets
            // it. The receiver is a QPointer and reads null if it was deleted in the meantime.
            emit NotationCallback(-1);
            if (p.receiver)
                disconnect(this, SIGNAL(NotationCallback(int)), p.receiver, SLOT(PlayPositionChanged(int)));
            break;
        case Pending::Warning:
            showUserWarning(nullptr, tr("MIDI Player"), tr("A MIDI device has not been selected."));
            break;
        }
    }
}

// ---------------------------------------------------------------------------
// Playing

void TMidiPlay::playNotesLocked(const TMidiPlayNoteList &notes)
{
    // The timer is halted before the list changes. The program change is added ahead of the notes
    // so that they sound with the chosen instrument.
    setActive(false);
    m_events.clear();
    m_events.addProgramChange(0, 1, 1, m_program);
    m_events.appendNotes(notes, 0, 1, 0);
    m_startOffset = 0;
    startPlaying(0);
}

void TMidiPlay::playNotes(const TMidiPlayNoteList &notes)
{
    {
        QMutexLocker lock(&m_lock);
        // A request made while another list plays is dropped, not queued.
        if (!playingLocked())
            playNotesLocked(notes);
    }
    flushSignals();
}

void TMidiPlay::playNote(const TMidiPlayNote &note)
{
    TMidiPlayNoteList list;
    list.append(note);
    playNotes(list);
}

void TMidiPlay::playString(const QString &text)
{
    TMidiPlayNoteList list;
    list.setFromPlayString(text, true);
    playNotes(list);
}

void TMidiPlay::silenceHeldNotes()
{
    if (playingLocked() && m_output)
        m_output->silenceNotes();
}

// Unlike playNotes(), this replaces a list that is already playing.
void TMidiPlay::playSMF(const TSMF &file, bool useFileMeter, bool includeMetronome, int startIndex)
{
    {
        QMutexLocker lock(&m_lock);
        setActive(false);
        silenceHeldNotes();        // notes of the list being replaced would hang
        m_looping = false;
        m_paused = false;
        if (useFileMeter) {
            // The time signature is set before the tempo, because setTempoLocked() reads it for
            // the pulse that TempoChanged reports.
            m_timeSig = file.timeSig();
            m_beatGrouping = QStringLiteral("S");
            setTempoLocked(file.tempo());
        }
        // Without the file's own meter, its tempo events are skipped too, so the tempo set by the
        // user holds to the end.
        m_ignoreTempoEvents = !useFileMeter;
        m_events.clear();
        m_events.appendSMF(file, 0, includeMetronome);
        m_startOffset = file.startOffset();
        startPlaying(startIndex);
    }
    flushSignals();
}

bool TMidiPlay::playMidiSource(const TMidiSource *source, bool useFileMeter)
{
    if (!source || !source->smf())
        return false;
    playSMF(*source->smf(), useFileMeter, true, source->startEvent());
    return true;
}

void TMidiPlay::playMultipleSMF(const QVector<const TSMF *> &files, bool useFirstMeter, bool includeMetronome)
{
    {
        QMutexLocker lock(&m_lock);
        setActive(false);
        silenceHeldNotes();
        m_looping = false;
        m_paused = false;
        m_events.clear();
        m_startOffset = 0;
        if (useFirstMeter && !files.isEmpty() && files.first()) {
            const TSMF *first = files.first();
            m_timeSig = first->timeSig();
            m_beatGrouping = QStringLiteral("S");
            setTempoLocked(first->tempo());
            m_startOffset = first->startOffset();
        }
        m_ignoreTempoEvents = !useFirstMeter;
        m_events.addMarker(0, 1);
        int tick = 0;
        for (const TSMF *file : files) {
            if (!file)
                continue;
            // appendSMF() returns the tick where the next file begins, and the marker there lets
            // dispatch() report the join through MidiCallback. If the first file ends at tick 768,
            // the second starts at 768 with a marker on it.
            tick = m_events.appendSMF(*file, tick, includeMetronome);
            m_events.addMarker(tick, 1);
        }
        startPlaying(0);
    }
    flushSignals();
}

void TMidiPlay::startMetronome(int accentNote, int otherNote)
{
    {
        QMutexLocker lock(&m_lock);
        if (!playingLocked()) {
            // Set before the bar is started, because startPlaying() reads it to decide against
            // rendering ahead.
            m_looping = true;
            m_loopCount = 0;
            playNotesLocked(TMidiPlayNoteList::makeMetronomeBars(m_timeSig, 1, accentNote, otherNote));
            m_loopLength = m_events.lastEventTick();
            // Without an output that opened, the list is already empty here; without a positive
            // length, dispatch() could not move the bar forward. Either way the loop flag must not
            // stay set for the next list.
            if (!playingLocked() || m_loopLength <= 0) {
                m_looping = false;
                if (playingLocked())
                    stopPlaying(true);
            }
        }
    }
    flushSignals();
}

void TMidiPlay::stopMetronome()
{
    {
        QMutexLocker lock(&m_lock);
        m_looping = false;
        // Ends whatever list is playing, and as a normal end, so the last click rings out.
        stopPlaying(false);
    }
    flushSignals();
}

void TMidiPlay::stop()
{
    {
        QMutexLocker lock(&m_lock);
        stopPlaying(true);
    }
    flushSignals();
}

void TMidiPlay::pauseLocked()
{
    if (m_paused)
        return;                 // a second pause would lose the position
    setActive(false);
    m_paused = true;
    // The elapsed time is turned into ticks before the reset below discards it. resume() then goes
    // on from this offset.
    m_tickOffset = m_timer && !m_timer->isNull() ? currentPosition() : 0;
    if (m_timer)
        m_timer->reset();
    if (m_output) {
        // m_ahead stays set, which tells resume() to render the rest of the list again.
        if (m_ahead)
            m_output->stopAhead();
        m_output->silenceNotes();
    }
    m_tailRings = false;
}

void TMidiPlay::pause()
{
    QMutexLocker lock(&m_lock);
    pauseLocked();
}

void TMidiPlay::resume()
{
    QMutexLocker lock(&m_lock);
    if (m_events.events.isEmpty())
        return;
    m_paused = false;
    // Makes the next step resend the program changes, controllers and other settings that come
    // before the current event, since the output may have been closed and reopened during the
    // pause.
    m_catchUpIndex = 0;
    // a list rendered ahead goes on from sound rendered from where it stopped
    if (m_ahead)
        startAhead(m_index, m_tickOffset, false);
    setActive(true);
}

bool TMidiPlay::isPlaying() const
{
    QMutexLocker lock(&m_lock);
    return playingLocked();
}

bool TMidiPlay::isPaused() const
{
    QMutexLocker lock(&m_lock);
    return m_paused;
}

// Needs m_lock held and m_events filled. Without an output that is open the list is thrown away,
// and Started is not queued.
void TMidiPlay::startPlaying(int startIndex)
{
    if (!m_output) {
        queue(Pending::Warning);
        m_events.clear();
        m_index = 0;
        return;
    }
    m_index = startIndex;
    // A start in the middle of the list first needs the settings from the events before it; -1
    // means there is nothing to catch up on.
    m_catchUpIndex = startIndex > 0 ? 0 : -1;
    if (m_timer)
        m_timer->reset();
    // The position starts at the tick of the first event to play, so that a late start does not
    // wait through the ticks before it.
    m_tickOffset = startIndex > 0 && startIndex < m_events.count() ? m_events.events[startIndex].tick : 0;
    m_appliedTempo = m_tempo;
    // Has to come before startAhead(), whose times are computed from the applied tempo.
    recomputeTiming();
    if (m_output->isOpen())
        ensureTimer();
    if (!m_output->isOpen()) {
        // nothing plays, and nothing is kept that would block the next play
        m_events.clear();
        m_index = 0;
        m_catchUpIndex = -1;
        m_looping = false;
        return;
    }
    if (m_tailRings) {
        // The last notes of a list that ended normally may still be ringing and would sound into
        // the new one.
        m_output->soundOff();
        m_tailRings = false;
    }
    m_paused = false;
    m_tempoCalled = false;
    // the metronome loops for as long as it is let: it plays as sent
    m_ahead = false;
    if (!m_looping)
        startAhead(startIndex, m_tickOffset, false);
    // The new list was not accepted for rendering, or is a metronome, so sound still held from an
    // earlier list has to go.
    if (!m_ahead)
        m_output->stopAhead();
    setActive(true);
    queue(Pending::Started);
}

// Turns the events from index from into messages timed in microseconds after fromTick. Earlier
// events add only their program changes and controllers, at time 0. An empty result makes
// startAhead() fall back to sending event by event.
QVector<TTimedMessage> TMidiPlay::timedList(int from, double fromTick, bool held) const
{
    QVector<TTimedMessage> list;
    if (m_ticksPerPulse <= 0 || m_msPerPulse <= 0)
        return list;
    const QList<TMidiEvent> &events = m_events.events;
    QMap<uint, int> sounding;
    for (int i = 0; i < qMin(from, events.size()); ++i) {
        const TMidiEvent &e = events[i];
        if (e.type == metProgramChange || e.type == metController)
            list.append({0, e.message});
        // The key keeps the channel nibble and the note number: channel 1, note 60 gives 0x3C00.
        // The count copes with a note struck twice before its release.
        const uint key = e.message & 0x7F0F;
        if (e.type == metNoteOn && e.data2() > 0)
            ++sounding[key];
        else if ((e.type == metNoteOff || e.type == metNoteOn) && sounding.value(key) > 0)
            --sounding[key];
    }
    // Appended after the programs and controllers so that the notes are struck with the right
    // sound. Their original velocity is not kept; 80 stands in for it.
    if (held)
        for (auto it = sounding.cbegin(); it != sounding.cend(); ++it)
            if (it.value() > 0)
                list.append({0, 0x90 | it.key() | (80u << 16)});
    const qint64 maxUs = qint64(TMidiOutput::kAheadMaxSeconds) * 1000000;
    double msPerTick = m_msPerPulse / m_ticksPerPulse;
    double baseMs = 0;
    double baseTick = fromTick;
    for (int i = qMax(0, from); i < events.size(); ++i) {
        const TMidiEvent &e = events[i];
        if (e.type == metTempo) {
            if (m_ignoreTempoEvents)
                continue;
            const int t = TSMF::tempoForTimeSig(TSMF::tempoFromMicroseconds(int(e.message)), m_timeSig);
            const int tempo = t == 0 ? 90 : qBound(20, t, 360);
            // Time up to the tempo event is banked at the old rate, and later ticks count from
            // there at the new one. With 96 ticks per pulse, a change from 120 to 60 at tick 192
            // banks 1000 ms, and tick 240 falls at 1500 ms.
            baseMs += (e.tick - baseTick) * msPerTick;
            baseTick = e.tick;
            msPerTick = 60000.0 / tempo / m_ticksPerPulse;
            continue;
        }
        switch (e.type) {
        case metNoteOn:
        case metNoteOff:
        case metProgramChange:
        case metController:
        case metPitchBend:
        case metKeyPressure:
        case metChannelPressure:
            break;
        default:
            continue;
        }
        // After a pause the next event can lie slightly before fromTick; it is then due at once,
        // not at a negative time.
        const qint64 us = qMax<qint64>(0, qint64(std::llround((baseMs + (e.tick - baseTick) * msPerTick) * 1000)));
        // A list that is too long is refused whole, because a shortened one would fall silent
        // partway.
        if (us > maxUs)
            return {};
        list.append({us, e.message});
    }
    return list;
}

void TMidiPlay::startAhead(int from, double fromTick, bool held)
{
    m_ahead = false;
    if (!m_output || !m_output->isOpen())
        return;
    const QVector<TTimedMessage> list = timedList(from, fromTick, held);
    // True only if the output took the list; dispatch() relies on this to hold back its own notes.
    m_ahead = !list.isEmpty() && m_output->startAhead(list);
}

void TMidiPlay::stopPlaying(bool aborted)
{
    setActive(false);
    // a normal end releases its notes, so that the last ones ring out; a
    // stop cuts everything at once
    if (m_output) {
        if (aborted) {
            if (m_ahead)
                m_output->stopAhead();
            m_output->reset();
        } else {
            m_output->releaseNotes();
        }
    }
    m_ahead = false;
    // Tells the next startPlaying() to cut notes that are still ringing. After an abort there are
    // none to cut.
    m_tailRings = m_output && !aborted;
    // Queued ahead of Stopped, so the score receiver gets its final -1 before listeners hear that
    // playback ended.
    clearReceiverLocked();
    m_events.clear();
    m_index = 0;
    m_looping = false;
    m_paused = false;
    m_catchUpIndex = -1;
    queue(Pending::Stopped, aborted ? 1 : 0);
}

void TMidiPlay::ensureTimer()
{
    if (m_timer)
        return;
    m_timer = new THiResTimer(this, m_manualClock);
    m_timer->setObjectName(QStringLiteral("MidiplayTimer"));
    // With a manual clock there is no thread, and whoever owns the clock has to drive the steps.
    if (!m_manualClock)
        m_timer->startThread(this);
}

void TMidiPlay::setActive(bool on)
{
    if (m_timer)
        m_timer->setActive(on);
}

// ---------------------------------------------------------------------------
// Settings

void TMidiPlay::recomputeTiming()
{
    // The fallback keeps the division below from meeting zero. At 120 a pulse lasts 500 ms.
    const int tempo = m_appliedTempo > 0 ? m_appliedTempo : 90;
    m_appliedTempo = tempo;
    m_msPerPulse = 60000.0 / tempo;
    m_ticksPerPulse = meterOf(m_timeSig).pulseTicks;
}

// Records only the wanted tempo; step() or catchUp() moves it into m_appliedTempo and recomputes
// the timing. 0 becomes 90, 10 becomes 20 and 400 becomes 360.
void TMidiPlay::setTempoLocked(int tempo)
{
    m_tempo = tempo == 0 ? 90 : qBound(20, tempo, 360);
    const TMeter meter = meterOf(m_timeSig);
    queue(Pending::Tempo, m_tempo, meter.pulseCode, meter.pulseDots);
    if (playingLocked() && !m_paused)
        setActive(true);        // wakes the thread so the change is applied now
}

void TMidiPlay::setTempo(int tempo)
{
    {
        QMutexLocker lock(&m_lock);
        // Marks a change made from outside the list. timedList() has already allowed for tempo
        // events, so only a change like this makes step() render the sound again.
        m_tempoCalled = true;
        setTempoLocked(tempo);
    }
    flushSignals();
}

void TMidiPlay::setTempoAndBeat(int tempo)
{
    {
        QMutexLocker lock(&m_lock);
        m_beatGrouping = QStringLiteral("S");
        m_tempoCalled = true;
        setTempoLocked(tempo);
    }
    flushSignals();
}

void TMidiPlay::setTimeSignature(int tempo, int timeSig, const QString &grouping)
{
    {
        QMutexLocker lock(&m_lock);
        m_timeSig = timeSig;
        m_beatGrouping = grouping;
        m_tempoCalled = true;
        setTempoLocked(tempo);
    }
    flushSignals();
}

void TMidiPlay::setMasterVolume(int volume)
{
    QMutexLocker lock(&m_lock);
    // Kept even while the output is closed; openOutput() applies it once the output is open.
    m_masterVolume = volume;
    if (m_output && m_output->isOpen())
        m_output->setMasterVolume(uint(qMax(0, volume)));
}

void TMidiPlay::setInstrument(int program)
{
    QMutexLocker lock(&m_lock);
    // Nothing is sent now: the program goes into the next note list that is started.
    m_program = program;
}

void TMidiPlay::setFollowPosition(bool on)
{
    QMutexLocker lock(&m_lock);
    m_followPosition = on;
}

void TMidiPlay::selectOutput(int index)
{
    setOutput(TMidiSystem::instance()->output(index));
}

void TMidiPlay::setOutput(TMidiOutput *next)
{
    {
        QMutexLocker lock(&m_lock);
        if (!next || next == m_output)
            return;
        // Playback ends on the old output before it is closed, so no note is left hanging there.
        // The new output is not opened here.
        stopPlaying(true);
        if (m_output)
            m_output->close();
        m_output = next;
    }
    flushSignals();
}

QString TMidiPlay::openOutput(bool open)
{
    QMutexLocker lock(&m_lock);
    if (!m_output)
        return QString();
    if (!open) {
        // Closing pauses instead of stopping, so the list and its position survive for resume().
        pauseLocked();
        m_output->close();
        return QString();
    }
    ensureTimer();
    const QString error = m_output->open();
    if (m_output->isOpen())
        m_output->setMasterVolume(uint(qMax(0, m_masterVolume)));
    return error;
}

TMidiOutput *TMidiPlay::output() const
{
    QMutexLocker lock(&m_lock);
    return m_output;
}

void TMidiPlay::clearReceiverLocked()
{
    Pending p{Pending::ClearReceiver, 0, 0, 0, m_notationReceiver};
    // Appended directly because queue() carries no receiver. The disconnect itself waits for
    // flushSignals(), outside the lock.
    m_pending.append(p);
    m_notationReceiver = nullptr;
}

void TMidiPlay::setNotationReceiver(QObject *receiver)
{
    QPointer<QObject> present;
    {
        QMutexLocker lock(&m_lock);
        present = m_notationReceiver;
    }
    if (present == receiver)
        return;
    // Done before the new connection is made, so that the closing -1 goes to the old receiver and
    // not to the new one. It takes the lock itself, hence the separate locked blocks around it.
    clearNotationReceiver();
    if (!receiver)
        return;
    {
        QMutexLocker lock(&m_lock);
        m_notationReceiver = receiver;
    }
    connect(this, SIGNAL(NotationCallback(int)), receiver, SLOT(PlayPositionChanged(int)));
}

void TMidiPlay::clearNotationReceiver()
{
    {
        QMutexLocker lock(&m_lock);
        clearReceiverLocked();
    }
    flushSignals();
}

bool TMidiPlay::connectMidiCallback(QObject *receiver, const char *slot)
{
    // Queued, so the slot runs in the receiver's own thread and not inside the timer step.
    return bool(connect(this, SIGNAL(MidiCallback(int)), receiver, slot, Qt::QueuedConnection));
}

bool TMidiPlay::disconnectMidiCallback(QObject *receiver, const char *slot)
{
    return disconnect(this, SIGNAL(MidiCallback(int)), receiver, slot);
}

// ---------------------------------------------------------------------------
// Direct messages

void TMidiPlay::sendShortMessage(quint32 message)
{
    // Callers hold m_lock, which keeps the output from being exchanged during the call.
    if (m_output)
        m_output->sendShort(message);
}

void TMidiPlay::sendNoteOn(int channel, int note)
{
    QMutexLocker lock(&m_lock);
    sendShortMessage(midiNoteOn(channel, note, 80));
}

void TMidiPlay::sendNoteOff(int channel, int note)
{
    QMutexLocker lock(&m_lock);
    sendShortMessage(midiNoteOff(channel, note, 80));
}

void TMidiPlay::sendProgramChange(int channel, int program)
{
    QMutexLocker lock(&m_lock);
    sendShortMessage(midiProgramChange(channel, program));
}

void TMidiPlay::sendProgramChangeAllChannels(int program)
{
    QMutexLocker lock(&m_lock);
    // Channel 10 is percussion in General MIDI, where a program number would choose a drum kit.
    for (int channel = 1; channel <= 16; ++channel)
        if (channel != 10)
            sendShortMessage(midiProgramChange(channel, program));
}

void TMidiPlay::sendPitchBend(int channel, int value)
{
    QMutexLocker lock(&m_lock);
    sendShortMessage(midiPitchBend(channel, value));
}

void TMidiPlay::silenceAllChannels()
{
    QMutexLocker lock(&m_lock);
    if (!m_output)
        return;
    // Notes rendered ahead were never sent as messages, so they are stopped separately.
    m_output->stopAhead();
    for (int channel = 1; channel <= 16; ++channel)
        sendShortMessage(midiAllNotesOff(channel));
}

// ---------------------------------------------------------------------------
// Conversions

int TMidiPlay::msecsToTicks(int ms) const
{
    QMutexLocker lock(&m_lock);
    return m_msPerPulse > 0 ? int(m_ticksPerPulse * ms / m_msPerPulse) : 0;
}

int TMidiPlay::ticksToMsecs(int ticks) const
{
    QMutexLocker lock(&m_lock);
    return m_ticksPerPulse > 0 ? int(ticks * m_msPerPulse / m_ticksPerPulse) : 0;
}

int TMidiPlay::currentPosition() const
{
    const int elapsed = m_timer ? m_timer->elapsedMs() : 0;
    // With 96 ticks per pulse and 500 ms per pulse, 750 ms add 144 ticks to the offset. The offset
    // holds what was played before the last start, pause or tempo change.
    return int(m_ticksPerPulse * elapsed / m_msPerPulse) + m_tickOffset;
}

double TMidiPlay::exactPosition() const
{
    // Keeps the fraction of a tick that currentPosition() drops; step() needs it for its
    // microsecond wait.
    const double elapsed = m_timer ? m_timer->elapsedUs() / 1000.0 : 0;
    return m_ticksPerPulse * elapsed / m_msPerPulse + m_tickOffset;
}

int TMidiPlay::positionTicks(int msToSubtract) const
{
    QMutexLocker lock(&m_lock);
    if (!m_timer || m_timer->isNull())
        return 0;
    // Lets a caller allow for a delay. Soon after the start the result can lie before the offset,
    // even below zero.
    return int(m_ticksPerPulse * (m_timer->elapsedMs() - msToSubtract) / m_msPerPulse) + m_tickOffset;
}

int TMidiPlay::msecsToTicks(int ms, int tempo, int timeSig)
{
    // Works from its arguments alone. Tempo 0 counts as 90, but the limits of 20 and 360 are not
    // applied here.
    const double msPerPulse = 60000.0 / (tempo == 0 ? 90 : tempo);
    return int(meterOf(timeSig).pulseTicks * ms / msPerPulse);
}

int TMidiPlay::ticksToMsecs(int ticks, int tempo, int timeSig)
{
    const double msPerPulse = 60000.0 / (tempo == 0 ? 90 : tempo);
    return int(msPerPulse * ticks / meterOf(timeSig).pulseTicks);
}

int TMidiPlay::tempo() const { QMutexLocker lock(&m_lock); return m_tempo; }
int TMidiPlay::timeSig() const { QMutexLocker lock(&m_lock); return m_timeSig; }
QString TMidiPlay::beatGrouping() const { QMutexLocker lock(&m_lock); return m_beatGrouping; }
int TMidiPlay::loopCount() const { QMutexLocker lock(&m_lock); return m_loopCount; }
int TMidiPlay::ticksPerPulse() const { QMutexLocker lock(&m_lock); return m_ticksPerPulse; }
double TMidiPlay::msPerPulse() const { QMutexLocker lock(&m_lock); return m_msPerPulse; }
int TMidiPlay::eventCount() const { QMutexLocker lock(&m_lock); return m_events.count(); }
int TMidiPlay::currentIndex() const { QMutexLocker lock(&m_lock); return m_index; }

// ---------------------------------------------------------------------------
// Timer thread

int TMidiPlay::timerStep() { return step(nullptr); }

qint64 TMidiPlay::timerStepUs()
{
    qint64 us = 0;
    step(&us);
    return us;
}

// Returns the wait in whole milliseconds and, if asked, in microseconds through waitUs. An idle or
// paused player gets the default of 100 ms.
int TMidiPlay::step(qint64 *waitUs)
{
    int wait = 100;
    qint64 us = 100000;
    {
        QMutexLocker lock(&m_lock);
        if (!playingLocked() || m_paused) {
            // a step that was already under way when playback stopped
        } else if (m_catchUpIndex >= 0) {
            // Takes a step of its own. The clock is started by the following step, so sending the
            // settings uses up none of the music's time.
            catchUp();
        } else if (m_timer) {
            if (m_timer->isNull())
                m_timer->start();
            const double exact = exactPosition();
            const int position = int(exact);
            const int next = dispatch(position);
            double fraction = exact - position;
            if (m_appliedTempo != m_tempo) {
                // keep the position continuous across the change
                m_tickOffset = position;
                m_appliedTempo = m_tempo;
                recomputeTiming();
                // The position was read at the old rate. Restarting from zero makes only later
                // time count at the new one; otherwise the time already elapsed would be converted
                // again and the position would jump.
                m_timer->start();
                fraction = 0;
                // sound rendered at the old tempo: rendered again from here,
                // the notes sounding struck again
                if (m_ahead && m_tempoCalled && playingLocked())
                    startAhead(m_index, position, true);
                m_tempoCalled = false;
            }
            if (next < 0) {
                wait = 100;
                us = 100000;
            } else if (m_ticksPerPulse <= 0) {
                wait = 0;
                us = 0;
            } else {
                // Rounded up so as not to wake before the event is due, and capped at 100 ms. With
                // 96 ticks per pulse and 500 ms per pulse, 10 ticks give 53 ms; with half a tick
                // already passed, the microsecond wait is 49480.
                wait = int(qMin(100.0, std::ceil(next * m_msPerPulse / m_ticksPerPulse)));
                us = qint64(qMin(100000.0, std::ceil((next - fraction) * m_msPerPulse * 1000 / m_ticksPerPulse)));
            }
        }
    }
    flushSignals();
    if (waitUs)
        *waitUs = us;
    return wait;
}

// Replays the settings of the events before m_index without any notes.
void TMidiPlay::catchUp()
{
    if (!m_output) {
        stopPlaying(true);
        return;
    }
    const int end = qMin(m_index, m_events.count());
    for (int i = qMax(0, m_catchUpIndex); i < end; ++i) {
        const TMidiEvent &e = m_events.events[i];
        switch (e.type) {
        case metSysEx: m_output->sendLong(e.bytes); break;
        case metProgramChange:
        case metController: sendShortMessage(e.message); break;
        case metTempo:
            if (!m_ignoreTempoEvents) {
                setTempoLocked(TSMF::tempoForTimeSig(TSMF::tempoFromMicroseconds(int(e.message)), m_timeSig));
                // The clock is not running yet, so the tempo can be applied at once, without
                // step()'s handling of the position.
                if (m_appliedTempo != m_tempo) {
                    m_appliedTempo = m_tempo;
                    recomputeTiming();
                }
            }
            break;
        default: break;
        }
    }
    m_catchUpIndex = -1;
}

// Sends each event due at position and returns the ticks left until the next one, or -1 once
// playback has ended. stopPlaying() clears the list, so the method must return straight after
// calling it.
int TMidiPlay::dispatch(int position)
{
    if (!m_output) {
        stopPlaying(true);
        return -1;
    }
    int lastPulse = -1;
    int lastReported = -1;
    QList<TMidiEvent> &events = m_events.events;
    for (;;) {
        if (m_index < 0 || m_index >= events.size()) {
            if (m_looping && !events.isEmpty() && m_loopLength > 0) {
                // The position keeps growing while the bar repeats, so the events are moved
                // instead: in a loop of 384 ticks, the event at 96 comes again at 480 and then at
                // 864.
                for (TMidiEvent &e : events)
                    e.tick += m_loopLength;
                ++m_loopCount;
                m_index = 0;
            } else {
                stopPlaying(false);
                return -1;
            }
        }
        const TMidiEvent &e = events[m_index];
        if (e.tick > position)
            break;
        switch (e.type) {
        case metSysEx: m_output->sendLong(e.bytes); break;
        case metKeySignature:
        case metTimeSignature: break;
        case metTempo:
            if (!m_ignoreTempoEvents)
                setTempoLocked(TSMF::tempoForTimeSig(TSMF::tempoFromMicroseconds(int(e.message)), m_timeSig));
            break;
        case metMarker:
        case metNumberedMarker: queue(Pending::Midi, e.tick); break;
        default:
            // A metronome pulse is reported on the note-off, and for the very first beat on the
            // note-on at position 0. Only the latest pulse of a pass is kept.
            if (m_looping) {
                if (e.type == metNoteOff)
                    lastPulse = e.tick;
                else if (e.type == metNoteOn && position == 0)
                    lastPulse = 0;
            }
            // metronome and count-in clicks have no place in the score
            if ((e.type == metNoteOn || e.type == metNoteOff) && !e.click && e.tick != lastReported) {
                // The offset turns the list's tick into one counted from the start of the score. A
                // chord shares one tick and is reported once.
                queue(Pending::Notation, e.tick - m_startOffset);
                lastReported = e.tick;
            }
            // rendered ahead, the notes sound from the output's own sound
            if (!m_ahead || (e.type != metNoteOn && e.type != metNoteOff && e.type != metKeyPressure))
                sendShortMessage(e.message);
            break;
        }
        ++m_index;
    }
    // Reports every step, so a follower also moves between notes.
    if (m_followPosition)
        queue(Pending::Notation, position - m_startOffset);
    if (lastPulse >= 0)
        queue(Pending::Midi, lastPulse);
    // The loop is left only with m_index on a later event, so the index is valid and the result
    // positive.
    return events[m_index].tick - position;
}
