/*
 * Records what a MIDI output would send, opens an output that sends nowhere, and builds device
 * lists from names given in advance. Messages sent through the base class reach the write methods,
 * which stamp them with clock time and append them to a list. The send lock covers opening,
 * closing and resetting, while a second lock covers the recorded lists, so they can be read as
 * copies while another thread sends.
 */
#include "sound/midi/midifake.h"

#include "sound/midi/timers.h"

#include <QMutexLocker>

TMidiOutputRecorder::TMidiOutputRecorder(const QString &name, IMillisecondClock *clock, QObject *parent)
    : TMidiOutput(name, parent), m_clock(clock ? clock : monotonicClock())
{
}

QString TMidiOutputSilent::open()
{
    // Nothing can fail here: an empty string is the sign of success for every open and start.
    m_open = true;
    return QString();
}

void TMidiOutputSilent::close()
{
    // The notes are silenced while m_open is still true, because the base class writes to a device
    // only while it is open.
    QMutexLocker lock(&sendLock());
    silenceNotes();
    m_open = false;
}

QVector<TMidiOutputRecorder::Message> TMidiOutputRecorder::messages() const
{
    QMutexLocker lock(&m_lock);
    return m_messages;
}

QVector<uint> TMidiOutputRecorder::shortMessages() const
{
    QMutexLocker lock(&m_lock);
    QVector<uint> result;
    // Entries with bytes are long messages; the 0 in their message field is a filler and must not
    // show up as a short one.
    for (const Message &m : m_messages)
        if (m.bytes.isEmpty())
            result.append(m.message);
    return result;
}

void TMidiOutputRecorder::clearMessages()
{
    // m_resets is left as it is, so the reset count runs on across a clear.
    QMutexLocker lock(&m_lock);
    m_messages.clear();
    m_aheadLists.clear();
    m_aheadStops = 0;
}

QVector<QVector<TTimedMessage>> TMidiOutputRecorder::aheadLists() const
{
    QMutexLocker lock(&m_lock);
    return m_aheadLists;
}

int TMidiOutputRecorder::aheadStops() const
{
    QMutexLocker lock(&m_lock);
    return m_aheadStops;
}

bool TMidiOutputRecorder::startAhead(const QVector<TTimedMessage> &messages)
{
    if (!m_rendersAhead)
        return false;
    QMutexLocker lock(&m_lock);
    m_aheadLists.append(messages);
    return true;
}

void TMidiOutputRecorder::stopAhead()
{
    QMutexLocker lock(&m_lock);
    if (m_rendersAhead)
        ++m_aheadStops;
}

QString TMidiOutputRecorder::open()
{
    QMutexLocker lock(&sendLock());
    if (m_open)
        return QString();
    // The text is not used up: opening keeps failing until setOpenError is given an empty one.
    if (!m_openError.isEmpty())
        return m_openError;
    clearNoteTable();
    m_open = true;
    return QString();
}

void TMidiOutputRecorder::close()
{
    QMutexLocker lock(&sendLock());
    if (!m_open)
        return;
    silenceNotes();
    m_open = false;
}

void TMidiOutputRecorder::reset()
{
    QMutexLocker lock(&sendLock());
    if (!m_open)
        return;
    silenceNotes();
    ++m_resets;
}

void TMidiOutputRecorder::writeShort(uint message)
{
    QMutexLocker lock(&m_lock);
    m_messages.append({m_clock->nowMs(), message, QByteArray()});
}

void TMidiOutputRecorder::writeLong(const QByteArray &message)
{
    QMutexLocker lock(&m_lock);
    m_messages.append({m_clock->nowMs(), 0, message});
}

// ---------------------------------------------------------------------------

QString TMidiInputFake::open()
{
    m_open = true;
    return QString();
}

void TMidiInputFake::close()
{
    stop();
    m_open = false;
}

QString TMidiInputFake::start()
{
    // The receiver is reset only on the way from stopped to started, so a repeated start leaves a
    // message in progress alone.
    if (!m_started) {
        resetReceiver();
        m_started = true;
    }
    return QString();
}

void TMidiInputFake::stop()
{
    m_started = false;
}

// ---------------------------------------------------------------------------

TMidiSystemFake::TMidiSystemFake(const QStringList &inputNames, const QStringList &outputNames,
                                 IMillisecondClock *clock)
    : m_inputNames(inputNames), m_outputNames(outputNames), m_clock(clock)
{
}

void TMidiSystemFake::enumerateInputs()
{
    // The old devices go first, so pointers taken from the list before this call must not be used
    // after it.
    deleteInputs();
    for (const QString &name : m_inputNames)
        m_inputs.append(new TMidiInputFake(name));
}

void TMidiSystemFake::enumerateOutputs()
{
    deleteOutputs();
    for (const QString &name : m_outputNames)
        m_outputs.append(new TMidiOutputRecorder(name, m_clock));
}

bool TMidiSystemFake::loadSoundFonts(TTaskResult &)
{
    return true;
}
