#pragma once
// Formats the program does not decode itself (MPEG audio, MPEG-4 audio,
// FLAC and whatever else FFmpeg reads), decoded by FFmpeg from the source's
// device into interleaved floats at the stream's own rate and channels.

#include "sound/sources/mediasource.h"

#include <QStringList>

#include <memory>

class TFfmpegSource : public TPcmSource
{
    Q_OBJECT
public:
    TFfmpegSource(QIODevice *device, QObject *parent, TPcmFormat format = pfOther);
    ~TFfmpegSource() override;

    bool open(TTaskResult &result) override;
    bool read(TTaskResult &result) override;
    bool seekToStart(TTaskResult &result) override;

    static QStringList fileExtensions();
    // The factory that start-up installs as the platform decoder.
    static TPcmSource *create(QIODevice *device, QObject *parent, TPcmFormat format);
    // FFmpeg's libraries are opened on first use: preload() opens them on a
    // worker thread; decodersAvailable() waits for them and answers whether
    // MPEG audio and MPEG-4 audio can be decoded.
    static void preload();
    static bool decodersAvailable();

    // Longest declared duration taken as known; longer counts as unknown.
    static constexpr qint64 MaxKnownDurationSeconds = 24 * 3600;
    static constexpr int IoBufferSize = 32 * 1024;
    static constexpr size_t MaxFfmpegAllocation = size_t(256) << 20;

private:
    struct Decoder;
    bool fetchBlock(TTaskResult &result);
    bool fail(TTaskResult &result, const char *text, int error);
    void release();

    std::unique_ptr<Decoder> m_decoder;
    QVector<float> m_block;
    int m_blockFrames = 0;
    int m_blockIndex = 0;
    // After a seek, decoded frames before this one are dropped.
    qint64 m_dropBefore = -1;
    qint64 m_deviceStart = -1;
};
