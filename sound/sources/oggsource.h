/*
 * Both classes decode a block at a time and hand it out frame by frame; m_blockIndex walks through
 * m_blockFrames, and equal values make the next read() decode more.
 */
#pragma once
// Ogg Vorbis (libvorbisfile) and Ogg Opus (opusfile) decoders reading
// through callbacks over the source's device.

#include "sound/sources/mediasource.h"

#include <memory>

struct OggOpusFile;

class TOggVorbisSource : public TPcmSource
{
    Q_OBJECT
public:
    TOggVorbisSource(QIODevice *device, QObject *parent);
    ~TOggVorbisSource() override;

    bool open(TTaskResult &result) override;
    bool read(TTaskResult &result) override;
    bool seekToStart(TTaskResult &result) override;

private:
    struct Decoder;
    std::unique_ptr<Decoder> m_decoder;
    // Section of the last decoded block, compared to notice a change within a chained file.
    int m_section = 0;
    // Points into the decoder's memory; not owned here.
    float **m_decodedChannels = nullptr;
    int m_blockFrames = 0;
    int m_blockIndex = 0;
    bool m_decoderOpen = false;
};

class TOpusSource : public TPcmSource
{
    Q_OBJECT
public:
    TOpusSource(QIODevice *device, QObject *parent);
    ~TOpusSource() override;

    bool open(TTaskResult &result) override;
    bool read(TTaskResult &result) override;
    bool seekToStart(TTaskResult &result) override;

private:
    OggOpusFile *m_file = nullptr;
    QVector<float> m_decodedBlock;
    int m_blockFrames = 0;
    int m_blockIndex = 0;
};
