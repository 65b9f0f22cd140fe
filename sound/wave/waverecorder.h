#pragma once
// Keeps what the microphone recorded during one recording, in memory, and
// offers it as a playable source once recording stops. A take stops growing
// at ten minutes.

#include "sound/wave/waveinput.h"

#include <QList>
#include <QMetaObject>
#include <QObject>

class TRawSource;

class TWaveRecorder : public QObject
{
    Q_OBJECT
public:
    // Ten minutes at 44100 Hz.
    static const int kMaxSamples = 26460000;

    explicit TWaveRecorder(QObject *parent = nullptr);

    void connectTo(TWaveInput *input);
    void disconnectFrom(TWaveInput *input);
    void setKeepAudio(bool keep) { m_keepAudio = keep; }
    bool keepAudio() const { return m_keepAudio; }
    void clear();
    TRawSource *recordedSource() const { return m_source; }
    const TWaveMono &samples() const { return m_samples; }
    uint sampleRate() const { return m_sampleRate; }

public slots:
    void bufferIn(TWaveMono buffer);
    void recordingStarted(quint32 sampleRate);
    void recordingStopped();

private:
    void dropSource();

    uint m_sampleRate = 0;
    TWaveMono m_samples;
    TRawSource *m_source = nullptr;
    bool m_keepAudio = true;
    bool m_recording = false;
    QList<QMetaObject::Connection> m_connections;
};
