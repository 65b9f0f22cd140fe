/*
 * Connects the general MIDI device classes to ALSA sequencer ports and lists those ports for the
 * device system. Outgoing messages arrive from the base class through writeShort and writeLong.
 * Incoming bytes go from the ALSA callback to receiveBytes, stamped with the milliseconds since
 * start(). An empty string from open() or start() means success.
 */
#include "sound/midi/midialsa.h"
#include "sound/midi/midifluidsynth.h"

#include "platform/midialsa.h"
#include "sound/midi/midimessages.h"

#include <QMutexLocker>

TMidiOutputAlsa::TMidiOutputAlsa(const QString &name, int client, int port, QObject *parent)
    : TMidiOutput(name, parent), m_client(client), m_port(port), m_device(new TAlsaMidiOut)
{
}

TMidiOutputAlsa::~TMidiOutputAlsa()
{
    // Has to happen here: in the base destructor m_device would be gone and writeShort would no
    // longer reach this class.
    close();
}

QString TMidiOutputAlsa::open()
{
    QMutexLocker lock(&sendLock());
    if (m_open)
        return QString();
    // Takes the send lock a second time, so that lock must stay recursive.
    clearNoteTable();
    const QString error = m_device->open(m_client, m_port);
    if (error.isEmpty())
        m_open = true;
    return error;
}

void TMidiOutputAlsa::close()
{
    QMutexLocker lock(&sendLock());
    if (!m_open)
        return;
    // Must come while m_open is still true, since sendShort drops everything once the output
    // counts as closed.
    silenceNotes();
    m_device->close();
    m_open = false;
}

void TMidiOutputAlsa::reset()
{
    QMutexLocker lock(&sendLock());
    if (!m_open)
        return;
    silenceNotes();
    for (int channel = 1; channel <= 16; ++channel) {
        sendShort(midiAllNotesOff(channel));
        sendShort(midiControlChange(channel, 121, 0));    // reset all controllers
    }
}

void TMidiOutputAlsa::writeShort(uint message)
{
    // The status sits in the lowest byte: 0x403C90 goes out as 90 3C 40. Masking with 0x7F keeps
    // data bytes from looking like status bytes.
    const unsigned char bytes[3] = {uchar(message & 0xFF), uchar((message >> 8) & 0x7F),
                                    uchar((message >> 16) & 0x7F)};
    const int length = midiShortMessageLength(bytes[0]);
    if (length > 0)
        m_device->sendShort(bytes, length);
}

void TMidiOutputAlsa::writeLong(const QByteArray &message)
{
    m_device->sendSysEx(message);
}

// ---------------------------------------------------------------------------

TMidiInputAlsa::TMidiInputAlsa(const QString &name, int client, int port, QObject *parent)
    : TMidiInput(name, parent), m_client(client), m_port(port), m_device(new TAlsaMidiIn)
{
}

TMidiInputAlsa::~TMidiInputAlsa()
{
    close();
}

QString TMidiInputAlsa::open()
{
    if (m_open)
        return QString();
    const QString error = m_device->open(m_client, m_port);
    if (error.isEmpty())
        m_open = true;
    return error;
}

void TMidiInputAlsa::close()
{
    if (!m_open)
        return;
    stop();
    m_device->close();
    m_open = false;
}

QString TMidiInputAlsa::start()
{
    if (m_started)
        return QString();
    resetReceiver();
    m_clock.start();
    // Set before the device starts, because receiveBytes discards input while m_started is false
    // and the first bytes may come at once. A failed start takes it back.
    m_started = true;
    const QString error = m_device->start([this](const QByteArray &bytes) {
        receiveBytes(bytes, uint(m_clock.elapsed()));
    });
    if (!error.isEmpty())
        m_started = false;
    return error;
}

void TMidiInputAlsa::stop()
{
    if (!m_started)
        return;
    // Cleared first, so that bytes still arriving while the device stops are discarded.
    m_started = false;
    m_device->stop();
}

// ---------------------------------------------------------------------------

void TMidiSystemAlsa::enumerateInputs()
{
    // Destroys the old device objects, so pointers to inputs do not survive a new enumeration.
    deleteInputs();
    const QList<TAlsaMidiPort> ports = alsaMidiPorts(false);
    for (const TAlsaMidiPort &p : ports)
        m_inputs.append(new TMidiInputAlsa(p.name, p.client, p.port));
}

void TMidiSystemAlsa::enumerateOutputs()
{
    // deleteOutputs destroys all that is listed; taking the synthesizer out first keeps it, and
    // m_synth, alive.
    if (m_synth)
        m_outputs.removeOne(m_synth);
    deleteOutputs();
    // Tried again at each enumeration while there is no synthesizer, so sound fonts that turn up
    // later are still noticed.
    if (!m_synth && TMidiOutputFluidsynth::defaultSoundFontsExist())
        m_synth = new TMidiOutputFluidsynth(TMidiSystem::builtInSynthName());
    if (m_synth)
        m_outputs.append(m_synth);
    const QList<TAlsaMidiPort> ports = alsaMidiPorts(true);
    for (const TAlsaMidiPort &p : ports)
        m_outputs.append(new TMidiOutputAlsa(p.name, p.client, p.port));
    // An open synthesizer follows a change of the wave output.
    if (m_synth)
        m_synth->startAudioDriver(false);
}

bool TMidiSystemAlsa::loadSoundFonts(TTaskResult &result)
{
    // Without a synthesizer there is nothing to load, which counts as success and leaves result
    // untouched.
    return m_synth ? m_synth->loadSoundFonts(result) : true;
}
