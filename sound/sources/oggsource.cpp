/*
 * Decodes Ogg Vorbis and Ogg Opus from a QIODevice into float frames, one per read(). Small C
 * callbacks give both libraries read, seek and tell over the device, which must be seekable
 * because open() needs the total length. open() sets channels, rate, frame count and play range;
 * read() then decodes a block when the previous one is used up and copies out the next frame.
 * seekToStart() moves the decoder to m_startFrame and drops the current block, so it needs a
 * successful open() first.
 */
#include "sound/sources/oggsource.h"

#include "core/taskresult.h"

#include <QIODevice>

#include <opusfile.h>
#include <vorbis/vorbisfile.h>

#include <cstdio>

namespace {
QIODevice *dev(void *handle) { return static_cast<QIODevice *>(handle); }

// SEEK_SET leaves the offset as it is. On a device of 1000 bytes, -200 from SEEK_END gives 800; a
// target below zero returns -1 without moving the device.
int seekDevice(void *handle, ogg_int64_t offset, int whence)
{
    QIODevice *d = dev(handle);
    qint64 target = offset;
    if (whence == SEEK_CUR)
        target += d->pos();
    else if (whence == SEEK_END)
        target += d->size();
    if (target < 0 || !d->seek(target))
        return -1;
    return 0;
}

long tellDevice(void *handle) { return long(dev(handle)->pos()); }
opus_int64 tellOpus(void *handle) { return opus_int64(dev(handle)->pos()); }
int seekOpus(void *handle, opus_int64 offset, int whence) { return seekDevice(handle, offset, whence); }

size_t readVorbis(void *ptr, size_t size, size_t count, void *handle)
{
    const qint64 n = dev(handle)->read(static_cast<char *>(ptr), qint64(size * count));
    // The library expects a count of items as from fread, which has no negative value, so a device
    // error comes back as 0 items.
    return n > 0 ? size_t(n) / (size ? size : 1) : 0;
}

int readOpus(void *handle, unsigned char *ptr, int bytes)
{
    const qint64 n = dev(handle)->read(reinterpret_cast<char *>(ptr), bytes);
    // opusfile tells a read error (negative) from the end of data (0), so both are passed on
    // separately, unlike in readVorbis().
    return n < 0 ? -1 : int(n);
}

bool fail(TTaskResult &result, const QString &message)
{
    return result.set(message, TTaskResult::etGeneralError);
}
} // namespace

// ---- Ogg Vorbis ----

struct TOggVorbisSource::Decoder
{
    // Left uninitialised until ov_open_callbacks() fills it; m_decoderOpen tells whether it may be
    // used or cleared.
    OggVorbis_File file;
};

TOggVorbisSource::TOggVorbisSource(QIODevice *device, QObject *parent)
    : TPcmSource(device, parent, pfOggVorbis), m_decoder(new Decoder)
{
}

TOggVorbisSource::~TOggVorbisSource()
{
    if (m_decoderOpen)
        ov_clear(&m_decoder->file);
}

bool TOggVorbisSource::open(TTaskResult &result)
{
    if (!openDevice())
        return fail(result, tr("Unable to open ogg source for reading."));
    if (m_device->isSequential())
        return fail(result, tr("OggVorbis: Sequential devices are supported, but cannot get length."));
    // A second open() must release the earlier decoder first, or its memory would leak when the
    // struct is filled again.
    if (m_decoderOpen) {
        ov_clear(&m_decoder->file);
        m_decoderOpen = false;
    }
    m_blockFrames = m_blockIndex = 0;
    ov_callbacks callbacks;
    callbacks.read_func = readVorbis;
    callbacks.seek_func = seekDevice;
    // Without a close callback ov_clear() frees the decoder's own memory but leaves the device
    // open.
    callbacks.close_func = nullptr;
    callbacks.tell_func = tellDevice;
    const int code = ov_open_callbacks(m_device.data(), &m_decoder->file, nullptr, 0, callbacks);
    // A failed open leaves nothing to clear.
    m_decoderOpen = code == 0;
    if (code != 0)
        return fail(result, tr("Input does not appear to be an Ogg bitstream;  error %1.").arg(code));
    m_section = 0;
    vorbis_info *info = ov_info(&m_decoder->file, 0);
    if (!info)
        return fail(result, tr("OggVorbis: Unable to get info for section 0."));
    // Tested while the rate is still a long, ahead of the narrowing to int.
    if (info->rate < kMinSampleRate || info->rate > kMaxSampleRate)
        return fail(result, tr("OggVorbis: Unsupported sample rate %1.").arg(info->rate));
    m_channels = info->channels;
    m_sampleRate = int(info->rate);
    m_frame.fill(0.0f, m_channels);
    ov_comment(&m_decoder->file, -1);
    const ogg_int64_t total = ov_pcm_total(&m_decoder->file, -1);
    if (total <= 0)
        return fail(result, tr("OggVorbis: Unable to get total length;  error %1.").arg(total));
    // Frame positions are 32 bits wide, so a longer stream is cut to 4294967295 frames, about 24.8
    // hours at 48000 Hz.
    m_frameCount = quint32(qMin<ogg_int64_t>(total, 0xFFFFFFFFLL));
    m_position = 0;
    return applyPlayRange(result);
}

bool TOggVorbisSource::read(TTaskResult &result)
{
    // Cleared first, so a read that ends or fails leaves silence in the frame instead of the
    // previous values.
    m_frame.fill(0.0f);
    if (!m_decoderOpen)
        return result.set(QString(), TTaskResult::etEndOfData);
    // An end frame of 0 means no limit here; the stream then runs until the decoder reports its
    // end.
    if (m_endFrame != 0 && m_position >= m_endFrame)
        return endOfRange(result);
    // ov_read_float() points m_decodedChannels at the decoder's own buffers, which hold until its
    // next call. The block must therefore be used up before decoding again. It may return fewer
    // than the 4096 frames asked for.
    if (m_blockIndex >= m_blockFrames) {
        int section = m_section;
        const long n = ov_read_float(&m_decoder->file, &m_decodedChannels, 4096, &section);
        if (n == 0)
            return result.set(QString(), TTaskResult::etEndOfData);
        if (n == -137)
            return fail(result, tr("OggVorbis: Corrupt bitstream section."));
        if (n < 0)
            return fail(result, tr("OggVorbis error: %1.").arg(n));
        // A chained file can change format between sections. The frame size and rate were fixed in
        // open(), so a section that differs in either ends the read with an error; one that
        // matches plays on.
        if (section != m_section) {
            const int previous = m_section;
            m_section = section;
            vorbis_info *info = ov_info(&m_decoder->file, section);
            if (!info)
                return fail(result, tr("OggVorbis: Invalid section %1.").arg(section));
            if (info->channels != m_channels || int(info->rate) != m_sampleRate)
                return fail(result,
                            tr("OggVorbis: Section %1 has %2 channels and %3 rate;  previous had %4 has %5 channels "
                               "and %6 rate.")
                                .arg(section)
                                .arg(info->channels)
                                .arg(info->rate)
                                .arg(previous)
                                .arg(m_channels)
                                .arg(m_sampleRate));
        }
        m_blockFrames = int(n);
        m_blockIndex = 0;
    }
    // Decoded Vorbis samples can overshoot full scale: 1.2 becomes 1.0.
    for (int c = 0; c < m_channels; ++c)
        m_frame[c] = qBound(-1.0f, m_decodedChannels[c][m_blockIndex], 1.0f);
    ++m_blockIndex;
    advanceFrame();
    return true;
}

bool TOggVorbisSource::seekToStart(TTaskResult &result)
{
    if (!m_decoderOpen)
        return fail(result, tr("Unable to seek to ogg start position.  Error %1.").arg(OV_EINVAL));
    const int code = ov_pcm_seek(&m_decoder->file, ogg_int64_t(m_startFrame));
    if (code != 0)
        return fail(result, tr("Unable to seek to ogg start position.  Error %1.").arg(code));
    m_position = m_startFrame;
    // Frames decoded before the seek belong to the old position; zeroing both counters makes the
    // next read() decode afresh.
    m_blockFrames = m_blockIndex = 0;
    return true;
}

// ---- Ogg Opus ----

TOpusSource::TOpusSource(QIODevice *device, QObject *parent)
    : TPcmSource(device, parent, pfOggOpus), m_decodedBlock(11520, 0.0f)
{
}

TOpusSource::~TOpusSource()
{
    if (m_file)
        op_free(m_file);
}

bool TOpusSource::open(TTaskResult &result)
{
    if (!openDevice())
        return fail(result, tr("Unable to open ogg source for reading."));
    if (m_device->isSequential())
        return fail(result, tr("OggVorbis: Sequential devices are supported, but cannot get length."));
    if (m_file) {
        op_free(m_file);
        m_file = nullptr;
    }
    m_blockFrames = m_blockIndex = 0;
    OpusFileCallbacks callbacks;
    callbacks.read = readOpus;
    callbacks.seek = seekOpus;
    callbacks.tell = tellOpus;
    callbacks.close = nullptr;
    int error = 0;
    m_file = op_open_callbacks(m_device.data(), &callbacks, nullptr, 0, &error);
    if (!m_file)
        return fail(result, tr("Input does not appear to be a valid Opus file;  error %1.").arg(error));
    // opusfile decodes at 48000 Hz whatever the input rate was, and the stereo read call turns
    // mono or surround into two channels, so these values hold for every file and read() needs no
    // check for section changes.
    m_channels = 2;
    m_sampleRate = 48000;
    m_frame.fill(0.0f, 2);
    const ogg_int64_t total = op_pcm_total(m_file, -1);
    op_tags(m_file, -1);
    if (total <= 0)
        return fail(result, tr("Opus: Unable to get total length;  error %1.").arg(total));
    m_frameCount = quint32(qMin<ogg_int64_t>(total, 0xFFFFFFFFLL));
    m_position = 0;
    return applyPlayRange(result);
}

bool TOpusSource::read(TTaskResult &result)
{
    m_frame.fill(0.0f);
    if (!m_file)
        return result.set(QString(), TTaskResult::etEndOfData);
    if (m_endFrame != 0 && m_position >= m_endFrame)
        return endOfRange(result);
    if (m_blockIndex >= m_blockFrames) {
        // The size is given in floats, the result in frames per channel: 11520 floats hold 5760
        // stereo frames, 120 ms, the longest Opus packet.
        const int n = op_read_float_stereo(m_file, m_decodedBlock.data(), m_decodedBlock.size());
        if (n == 0)
            return result.set(QString(), TTaskResult::etEndOfData);
        if (n < 0)
            return fail(result, tr("OPUS: error: %1.").arg(n));
        m_blockFrames = n;
        m_blockIndex = 0;
    }
    // Samples are interleaved, so frame 3 lies at indexes 6 and 7.
    m_frame[0] = m_decodedBlock.at(2 * m_blockIndex);
    m_frame[1] = m_decodedBlock.at(2 * m_blockIndex + 1);
    ++m_blockIndex;
    advanceFrame();
    return true;
}

bool TOpusSource::seekToStart(TTaskResult &result)
{
    if (!m_file)
        return fail(result, tr("OPUS: Unable to seek to start position.  Error %1.").arg(OP_EINVAL));
    const int code = op_pcm_seek(m_file, ogg_int64_t(m_startFrame));
    if (code != 0)
        return fail(result, tr("OPUS: Unable to seek to start position.  Error %1.").arg(code));
    m_position = m_startFrame;
    m_blockFrames = m_blockIndex = 0;
    return true;
}
