/*
 * Carries what MIDI devices share: turning raw input bytes into message signals, tracking which
 * notes an output has sounding, and holding the one device system. Output passes through sendShort
 * and sendLong, which take the send lock, drop messages while the device is closed and hand the
 * others to writeShort or writeLong. sendShort also records notes, so that the silencing methods
 * know what to switch off. The system is built at the first request by a replaceable factory and
 * has its devices listed before other threads can see it.
 */
#include "sound/midi/mididevices.h"

#include "sound/midi/midialsa.h"
#include "sound/midi/midimessages.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QThread>

#include <atomic>
#include <cstring>

TMidiInput::TMidiInput(const QString &name, QObject *parent) : QObject(parent), m_name(name) {}

// Forgets a half-received message and the running status, so a new start does not join old bytes
// to new ones.
void TMidiInput::resetReceiver()
{
    m_status = 0;
    m_dataCount = 0;
    m_inSysEx = false;
    m_sysEx.clear();
}

// Parser state lives in the members, so a message may be split over several calls. With running
// status, 90 3C 40 3E 40 gives two note-ons, the second reusing status 90.
void TMidiInput::receiveBytes(const QByteArray &bytes, uint msecSinceStarted)
{
    if (!m_started)
        return;
    const int kMaxSysEx = 1 << 20;
    for (const char c : bytes) {
        const int b = uchar(c);
        if (b >= 0xF8) {                       // real time: may come anywhere
            // Active sensing (FE) and clock (F8) are dropped. Real-time bytes leave the parser
            // state alone, so a message they interrupt goes on afterwards.
            if (b != 0xFE && b != 0xF8)
                emit msgShort(uint(b), msecSinceStarted);
            continue;
        }
        if (m_inSysEx) {
            if (b < 0x80) {
                // Bytes beyond 1 MiB are dropped, yet the shortened message is still delivered
                // when it ends.
                if (m_sysEx.size() < kMaxSysEx)
                    m_sysEx.append(char(b));
                continue;
            }
            // F7 closes the message; another status ends it unterminated
            if (b == 0xF7)
                m_sysEx.append(char(b));
            emit msgLong(m_sysEx, msecSinceStarted);
            m_sysEx.clear();
            m_inSysEx = false;
            // Any other status byte has only ended the SysEx and is now handled below as the start
            // of its own message.
            if (b == 0xF7)
                continue;
        }
        if (b == 0xF0) {
            m_inSysEx = true;
            m_status = 0;
            m_sysEx = QByteArray(1, char(b));
            continue;
        }
        if (b >= 0x80) {
            const int length = midiShortMessageLength(b);
            m_dataCount = 0;
            if (b >= 0xF0) {
                m_status = 0;                  // system common clears running status
                if (length == 1)
                    emit msgShort(uint(b), msecSinceStarted);
                else if (length > 1)
                    m_status = b;              // waits for its data, not kept as running status
                continue;
            }
            m_status = b;
            continue;
        }
        if (m_status == 0)
            continue;                          // stray data byte
        m_data[m_dataCount++] = uchar(b);
        // The 1 stands for the status byte: a program change, 2 bytes long, is complete after one
        // data byte, a note-on after two.
        if (m_dataCount + 1 >= midiShortMessageLength(m_status)) {
            emit msgShort(midiShortMessage(m_status, m_data[0], m_dataCount > 1 ? m_data[1] : 0),
                          msecSinceStarted);
            m_dataCount = 0;
            // A channel status stays in force for running status; a system common one serves a
            // single message.
            if (m_status >= 0xF0)
                m_status = 0;
        }
    }
}

// ---------------------------------------------------------------------------

TMidiOutput::TMidiOutput(const QString &name, QObject *parent) : QObject(parent), m_name(name)
{
    std::memset(m_notes, 0, sizeof m_notes);
}

bool TMidiOutput::isNoteSounding(int channel, int note) const
{
    QMutexLocker lock(&m_sendLock);
    // Callers count channels from 1, the table from 0; values out of range give false instead of
    // reading past the table.
    return channel >= 1 && channel <= 16 && note >= 0 && note < 128 && m_notes[channel - 1][note];
}

int TMidiOutput::soundingNoteCount() const
{
    QMutexLocker lock(&m_sendLock);
    int n = 0;
    for (const auto &channel : m_notes)
        for (const bool on : channel)
            n += on ? 1 : 0;
    return n;
}

// Expects the send lock to be held. A note-on with velocity 0 does not mark the note as sounding,
// as MIDI treats it as a note-off.
void TMidiOutput::updateNoteTable(uint message)
{
    int status, data1, data2;
    midiSplitShortMessage(message, status, data1, data2);
    if (status >= 0x90 && status <= 0x9F && data2 != 0)
        m_notes[status & 0x0F][data1] = true;
    else if (midiIsNoteOff(status, data2))
        m_notes[status & 0x0F][data1] = false;
}

void TMidiOutput::clearNoteTable()
{
    QMutexLocker lock(&m_sendLock);
    std::memset(m_notes, 0, sizeof m_notes);
}

void TMidiOutput::sendShort(uint message)
{
    QMutexLocker lock(&m_sendLock);
    if (!m_open)
        return;
    // Done under the same lock as the write, so the table changes in the order in which messages
    // reach the device.
    updateNoteTable(message);
    writeShort(message);
}

void TMidiOutput::sendLong(const QByteArray &message)
{
    QMutexLocker lock(&m_sendLock);
    if (!m_open || message.isEmpty())
        return;
    writeLong(message);
}

// Here channel counts from 0: for channel 2 and note 60 it sends 82 3C 00. sendShort clears the
// table entry on the way. The caller holds the send lock.
void TMidiOutput::noteOffs(int channel)
{
    for (int note = 0; note < 128; ++note)
        if (m_notes[channel][note])
            sendShort(midiShortMessage(0x80 + channel, note, 0));
}

void TMidiOutput::silenceNotes()
{
    {
        QMutexLocker lock(&m_sendLock);
        if (!m_open)
            return;
        for (int channel = 0; channel < 16; ++channel) {
            noteOffs(channel);
            // Controller 120 (all sound off) also cuts the release tails that note-offs leave.
            // midiControlChange counts channels from 1, hence the + 1.
            sendShort(midiControlChange(channel + 1, 120, 0));
        }
    }
    QThread::msleep(10);
}

// The gentle counterpart of silenceNotes: keys and pedal go up, but the sounds may fade out
// naturally, and there is no pause.
void TMidiOutput::releaseNotes()
{
    QMutexLocker lock(&m_sendLock);
    if (!m_open)
        return;
    for (int channel = 0; channel < 16; ++channel) {
        noteOffs(channel);
        // a pedal held by the music would keep released notes sounding
        sendShort(midiControlChange(channel + 1, 64, 0));
    }
}

// Sends no note-offs, so the note table keeps its entries and a later noteOffs still releases
// them.
void TMidiOutput::soundOff()
{
    QMutexLocker lock(&m_sendLock);
    if (!m_open)
        return;
    for (int channel = 0; channel < 16; ++channel)
        sendShort(midiControlChange(channel + 1, 120, 0));
}

void TMidiOutput::setMasterVolume(uint volume)
{
    // Larger values do not fit a MIDI data byte. A negative int turned into uint is huge and is
    // rejected here too.
    if (volume > 127)
        return;
    QByteArray message = QByteArray::fromHex("f07f7f04017f00f7");
    message[6] = char(volume);
    sendLong(message);
}

// ---------------------------------------------------------------------------

namespace {

// Atomic because instance() reads it before taking the lock.
std::atomic<TMidiSystem *> g_midiSystem{nullptr};
QRecursiveMutex g_midiSystemLock;

TMidiSystem::Factory &midiSystemFactory()
{
    // A local static is made at first use, so setFactory works however early it is called.
    static TMidiSystem::Factory factory = [] { return new TMidiSystemAlsa(); };
    return factory;
}

} // namespace

TMidiSystem::TMidiSystem(QObject *parent) : QObject(parent) {}

namespace {
// Only marked for translation here; the untranslated text is the device's name, so a stored name
// still matches after a change of language. displayName translates it for showing.
const char *const builtInSynth = QT_TRANSLATE_NOOP("TMidiSystem", "Built-in synthesizer");
}

QString TMidiSystem::builtInSynthName()
{
    return QString::fromLatin1(builtInSynth);
}

QString TMidiSystem::displayName(const QString &deviceName)
{
    return deviceName == QLatin1String(builtInSynth) ? tr(builtInSynth) : deviceName;
}

TMidiSystem::~TMidiSystem()
{
    deleteInputs();
    deleteOutputs();
    // Keeps instance() from handing out a destroyed system.
    if (g_midiSystem == this)
        g_midiSystem = nullptr;
}

// The start-up's font loading reaches the system from a pool thread while the
// program's own thread may open the output: the system is made once.
TMidiSystem *TMidiSystem::instance()
{
    if (TMidiSystem *s = g_midiSystem)
        return s;
    QMutexLocker lock(&g_midiSystemLock);
    // Checked again under the lock, as another thread may have made the system while this one
    // waited.
    if (!g_midiSystem) {
        TMidiSystem *s = midiSystemFactory()();
        s->enumerateInputs();
        s->enumerateOutputs();
        // made on another thread, it and its devices still live on the program's
        QThread *home = QCoreApplication::instance() ? QCoreApplication::instance()->thread() : nullptr;
        // moveToThread has to be called from the thread the objects live in, which is still this
        // one. The devices are moved one by one because only children would follow the system.
        if (home && s->thread() != home) {
            for (TMidiInput *in : qAsConst(s->m_inputs))
                in->moveToThread(home);
            for (TMidiOutput *out : qAsConst(s->m_outputs))
                out->moveToThread(home);
            s->moveToThread(home);
        }
        // Published last, so a thread that skips the lock never gets a system with devices still
        // missing.
        g_midiSystem = s;
    }
    return g_midiSystem;
}

// Destroys the devices too, so pointers to them end here; the next instance() builds a new system.
void TMidiSystem::release()
{
    QMutexLocker lock(&g_midiSystemLock);
    delete g_midiSystem.load();
    g_midiSystem = nullptr;
}

void TMidiSystem::setFactory(Factory factory)
{
    // Affects the next system to be made; one that already exists stays until release().
    midiSystemFactory() = std::move(factory);
}

QStringList TMidiSystem::inputNames() const
{
    QStringList names;
    for (const TMidiInput *in : m_inputs)
        names.append(in->name());
    return names;
}

QStringList TMidiSystem::outputNames() const
{
    QStringList names;
    for (const TMidiOutput *out : m_outputs)
        names.append(out->name());
    return names;
}

// The list owns its devices: whatever must outlive this call has to be taken out beforehand.
void TMidiSystem::deleteInputs()
{
    qDeleteAll(m_inputs);
    m_inputs.clear();
}

void TMidiSystem::deleteOutputs()
{
    qDeleteAll(m_outputs);
    m_outputs.clear();
}
