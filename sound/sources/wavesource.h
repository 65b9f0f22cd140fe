#pragma once
// RIFF/WAVE data: PCM of 1 to 4 bytes a sample and IEEE floats, also floats
// stored under the PCM tag.

#include "sound/sources/mediasource.h"

#include <QByteArray>

class TWaveSource : public TPcmSource
{
    Q_OBJECT
public:
    TWaveSource(QIODevice *device, QObject *parent);

    bool open(TTaskResult &result) override;
    bool read(TTaskResult &result) override;
    bool seekToStart(TTaskResult &result) override;

    int bytesPerFrame() const { return m_bytesPerFrame; }
    int bytesPerSample() const { return m_bytesPerSample; }
    int bitsPerSample() const { return m_bitsPerSample; }
    int formatTag() const { return m_formatTag; }
    float floatScale() const { return m_floatScale; }
    qint64 dataOffset() const { return m_dataOffset; }

private:
    bool readFormatBlock(TTaskResult &result, qint64 chunkSize);
    bool looksLikeFloats();

    static const int kExtensibleTag = -2;   // 0xFFFE read as a signed 16-bit value

    qint64 m_dataOffset = 0;
    float m_floatScale = 1.0f;
    QByteArray m_frameBytes;
    int m_bytesPerFrame = 2;
    int m_bytesPerSample = 2;
    int m_bitsPerSample = 16;
    int m_formatTag = 1;
    bool m_extensible = false;      // the tag came from an extensible sub-format
};

// Writes a mono 16-bit PCM WAV file; samples are limited to -1..+1.
bool writeMonoWave(const QVector<float> &samples, QIODevice *output, int sampleRate);
