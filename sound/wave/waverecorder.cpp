/*
 * Collects the blocks of a connected input between recordingStarted and recordingStopped, then
 * wraps the samples in a TRawSource. A new start clears the take before it, and the old source is
 * deleted whenever the take is cleared or a recording stops.
 */
#include "sound/wave/waverecorder.h"

#include "sound/sources/mediasource.h"

TWaveRecorder::TWaveRecorder(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<TWaveMono>("TWaveMono");
}

void TWaveRecorder::connectTo(TWaveInput *input)
{
    if (!input)
        return;
    // Earlier connections go first, whichever input they came from, so a block is not appended
    // twice.
    disconnectFrom(input);
    m_connections << connect(input, &TWaveInput::recordingStarted, this, &TWaveRecorder::recordingStarted);
    m_connections << connect(input, &TWaveInput::recordingStopped, this, &TWaveRecorder::recordingStopped);
    m_connections << connect(input, &TWaveInput::bufferIn, this, &TWaveRecorder::bufferIn);
}

void TWaveRecorder::disconnectFrom(TWaveInput *)
{
    for (const QMetaObject::Connection &c : qAsConst(m_connections))
        disconnect(c);
    m_connections.clear();
    m_recording = false;
}

void TWaveRecorder::dropSource()
{
    // The output that plays the take holds a guarded pointer and sees it gone.
    delete m_source;
    m_source = nullptr;
}

void TWaveRecorder::clear()
{
    dropSource();
    m_samples.resize(0);
}

void TWaveRecorder::bufferIn(TWaveMono buffer)
{
    if (!m_recording || !m_keepAudio || buffer.isEmpty())
        return;
    const int room = kMaxSamples - m_samples.size();
    if (room <= 0)
        return;
    // The block that reaches the limit is cut: with room for 100 samples, a block of 512 adds its
    // first 100.
    if (buffer.size() <= room)
        m_samples += buffer;
    else
        m_samples += buffer.mid(0, room);
}

void TWaveRecorder::recordingStarted(quint32 sampleRate)
{
    clear();
    m_sampleRate = sampleRate;
    // Without a rate the take could not be played: nothing is kept.
    m_recording = sampleRate != 0;
}

void TWaveRecorder::recordingStopped()
{
    m_recording = false;
    dropSource();
    if (m_sampleRate == 0)
        return;
    m_source = new TRawSource(m_samples, int(m_sampleRate), 1, this);
    m_source->setFrameCount(quint32(m_samples.size()));
}
