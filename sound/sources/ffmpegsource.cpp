/*
 * Decodes the audio stream of a QIODevice with FFmpeg into interleaved float frames. open() chains
 * the device, an I/O context, the demuxer and the codec; read() hands out one frame per call from
 * m_block and has fetchBlock refill it when it runs out. seekToStart only moves the demuxer to a
 * point near the start frame and leaves m_dropBefore for fetchBlock to trim the rest. The FFmpeg
 * objects live in Decoder and go together in release(). No ff:: function may be called before
 * ffmpegLoad has succeeded, which open() checks first.
 */
#include "sound/sources/ffmpegsource.h"

#include "core/taskresult.h"

#include <QIODevice>

#include "sound/sources/ffmpeglibrary.h"

#include <cstdio>

namespace {
QString errorText(int error)
{
    char buffer[AV_ERROR_MAX_STRING_SIZE] = {0};
    // A negative return means FFmpeg has no text for this code, so the number is shown.
    if (ff::av_strerror(error, buffer, sizeof buffer) < 0)
        std::snprintf(buffer, sizeof buffer, "error %d", error);
    return QString::fromUtf8(buffer);
}

// The device as FFmpeg sees it: its bytes from the position the source opened at.
struct TDeviceView
{
    // Becomes null when the device is destroyed, so the callbacks then answer with an I/O error
    // instead of using a dangling pointer.
    QPointer<QIODevice> device;
    qint64 base = 0;
};

int readDevice(void *opaque, uint8_t *buffer, int size)
{
    auto *device = static_cast<TDeviceView *>(opaque)->device.data();
    if (!device)
        return AVERROR(EIO);
    const qint64 n = device->read(reinterpret_cast<char *>(buffer), size);
    if (n < 0)
        return AVERROR(EIO);
    // FFmpeg expects the end of the data as AVERROR_EOF, not as a count of 0.
    return n == 0 ? AVERROR_EOF : int(n);
}

// Offsets are relative to base. With base 100 and a device of 1100 bytes the size reported is
// 1000, and SEEK_END with -10 returns 990 after moving the device to 1090.
int64_t seekDevice(void *opaque, int64_t offset, int whence)
{
    auto *view = static_cast<TDeviceView *>(opaque);
    QIODevice *device = view->device.data();
    if (!device)
        return AVERROR(EIO);
    // AVSEEK_FORCE is a flag that may be added to whence; left in, it would defeat the comparisons
    // below.
    whence &= ~AVSEEK_FORCE;
    const qint64 size = device->size() - view->base;
    if (whence == AVSEEK_SIZE)
        return size;
    qint64 target = offset;
    if (whence == SEEK_CUR)
        target += device->pos() - view->base;
    else if (whence == SEEK_END)
        target += size;
    else if (whence != SEEK_SET)
        return AVERROR(EINVAL);
    if (target < 0 || !device->seek(view->base + target))
        return AVERROR(EIO);
    return target;
}

// Playlists and other formats that name further files or addresses get none:
// stored sound is one self-contained stream.
int refuseNestedOpen(AVFormatContext *, AVIOContext **, const char *, int, AVDictionary **)
{
    return AVERROR(EPERM);
}

// Consecutive undecodable packets after which the stream counts as broken.
constexpr int MaxBadPackets = 64;
} // namespace

// Owns all FFmpeg objects of one opening. The I/O context keeps the address of view, so the struct
// must stay where it was allocated.
struct TFfmpegSource::Decoder
{
    TDeviceView view;
    AVIOContext *io = nullptr;
    AVFormatContext *format = nullptr;
    AVCodecContext *codec = nullptr;
    SwrContext *swr = nullptr;
    AVPacket *packet = nullptr;
    AVFrame *frame = nullptr;
    int stream = -1;
    // Set once the codec has given its last frame; from then on fetchBlock reports the end without
    // asking it again.
    bool drained = false;
    // Set once the codec has been told that no more packets follow.
    bool flushSent = false;
    int badPackets = 0;
    // input of the converter as set up
    int swrFormat = -1;
    int swrRate = 0;
    AVChannelLayout swrLayout{};
    AVRational timeBase{0, 1};
    int64_t startPts = 0;

    // Also runs for a half-built decoder when open() fails, so each member may still be null. The
    // demuxer is closed before the I/O context it reads through; with AVFMT_FLAG_CUSTOM_IO it
    // leaves freeing that context to us.
    ~Decoder()
    {
        ff::av_channel_layout_uninit(&swrLayout);
        ff::swr_free(&swr);
        ff::av_frame_free(&frame);
        ff::av_packet_free(&packet);
        ff::avcodec_free_context(&codec);
        if (format)
            ff::avformat_close_input(&format);
        if (io) {
            // FFmpeg may have replaced the buffer given in open(), so the current one is taken
            // from the context.
            ff::av_freep(&io->buffer);
            ff::avio_context_free(&io);
        }
    }
};

TFfmpegSource::TFfmpegSource(QIODevice *device, QObject *parent, TPcmFormat format)
    : TPcmSource(device, parent, format)
{
}

// Defined here because destroying m_decoder needs the complete Decoder type.
TFfmpegSource::~TFfmpegSource() = default;

QStringList TFfmpegSource::fileExtensions()
{
    static const QStringList extensions{QStringLiteral("mp3"), QStringLiteral("mp4"), QStringLiteral("m4a"),
                                        QStringLiteral("aac"), QStringLiteral("wma"), QStringLiteral("flac")};
    return extensions;
}

TPcmSource *TFfmpegSource::create(QIODevice *device, QObject *parent, TPcmFormat format)
{
    return new TFfmpegSource(device, parent, format);
}

void TFfmpegSource::preload()
{
    ffmpegPreload();
}

bool TFfmpegSource::decodersAvailable()
{
    return ffmpegDecodersAvailable();
}

// The text is a literal marked with QT_TR_NOOP at the call, translated only here, with %1 where
// the error goes.
bool TFfmpegSource::fail(TTaskResult &result, const char *text, int error)
{
    return result.set(tr(text).arg(errorText(error)), TTaskResult::etGeneralError);
}

void TFfmpegSource::release()
{
    m_decoder.reset();
    m_block.clear();
    m_blockFrames = 0;
    m_blockIndex = 0;
    // -1 means that no decoded frames are to be dropped.
    m_dropBefore = -1;
}

bool TFfmpegSource::open(TTaskResult &result)
{
    release();
    QString missing;
    if (!ffmpegLoad(&missing))
        return result.set(tr("Media decoder: Failed to create source.  Error: %1").arg(missing),
                          TTaskResult::etGeneralError);
    // damaged input is answered through the result, not the library's log
    static const bool quiet = (ff::av_log_set_level(AV_LOG_FATAL), true);
    Q_UNUSED(quiet)
    // a damaged table size must not make the demuxer ask for gigabytes; sound
    // needs no single block near this
    static const bool bounded = (ff::av_max_alloc(MaxFfmpegAllocation), true);
    Q_UNUSED(bounded)
    if (!openDevice())
        return result.set(tr("Media decoder: Unable to open media file for reading."), TTaskResult::etGeneralError);
    // a second opening reads the same bytes again
    if (!m_device->isSequential()) {
        // Negative until the first opening, which notes where the sound begins in the device.
        if (m_deviceStart < 0)
            m_deviceStart = m_device->pos();
        else
            m_device->seek(m_deviceStart);
    }
    m_position = 0;
    m_frameCount = 0;

    m_decoder.reset(new Decoder);
    Decoder &d = *m_decoder;
    d.view.device = m_device;
    // Taken after the seek above, so FFmpeg's offset 0 is the start of the sound.
    d.view.base = m_device->isSequential() ? 0 : m_device->pos();
    // Must come from av_malloc, since FFmpeg may free or replace this buffer itself.
    auto *buffer = static_cast<unsigned char *>(ff::av_malloc(IoBufferSize));
    if (buffer)
        d.io = ff::avio_alloc_context(buffer, IoBufferSize, 0, &d.view, readDevice, nullptr,
                                      m_device->isSequential() ? nullptr : seekDevice);
    if (!d.io) {
        // Without a context the Decoder does not know the buffer, so it is freed by hand; av_free
        // accepts null.
        ff::av_free(buffer);
        release();
        return fail(result, QT_TR_NOOP("Media decoder: Could not create map stream.  Error: %1"), AVERROR(ENOMEM));
    }
    if (m_device->isSequential())
        d.io->seekable = 0;

    // Allocated by hand because the I/O context and the io_open callback must be in place before
    // avformat_open_input starts reading.
    d.format = ff::avformat_alloc_context();
    if (!d.format) {
        release();
        return fail(result, QT_TR_NOOP("Media decoder: Failed to create source.  Error: %1"), AVERROR(ENOMEM));
    }
    d.format->pb = d.io;
    d.format->flags |= AVFMT_FLAG_CUSTOM_IO;
    d.format->io_open = refuseNestedOpen;
    // Neither name nor format is given, so FFmpeg recognises the format from the bytes.
    int error = ff::avformat_open_input(&d.format, nullptr, nullptr, nullptr);
    if (error < 0) {
        d.format = nullptr;   // freed by avformat_open_input
        release();
        return fail(result, QT_TR_NOOP("Media decoder: Failed to create source.  Error: %1"), error);
    }

    error = ff::avformat_find_stream_info(d.format, nullptr);
    const AVCodec *codec = nullptr;
    // From here error carries the first failure past the remaining steps to the single exit below.
    // On success av_find_best_stream returns the stream's index, which is why it is then stored as
    // one.
    if (error >= 0)
        error = ff::av_find_best_stream(d.format, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (error >= 0) {
        d.stream = error;
        d.codec = ff::avcodec_alloc_context3(codec);
        error = d.codec ? ff::avcodec_parameters_to_context(d.codec, d.format->streams[d.stream]->codecpar)
                        : AVERROR(ENOMEM);
    }
    if (error >= 0) {
        // Tells the codec in which unit the packets' timestamps count.
        d.codec->pkt_timebase = d.format->streams[d.stream]->time_base;
        error = ff::avcodec_open2(d.codec, codec, nullptr);
    }
    if (error >= 0) {
        d.packet = ff::av_packet_alloc();
        d.frame = ff::av_frame_alloc();
        if (!d.packet || !d.frame)
            error = AVERROR(ENOMEM);
    }
    if (error < 0) {
        release();
        return fail(result, QT_TR_NOOP("Media decoder: Could not configure decoder.  Error: %1"), error);
    }
    // Lets the demuxer skip packets of other streams, such as cover pictures; fetchBlock still
    // checks the index of those it gets.
    for (unsigned i = 0; i < d.format->nb_streams; ++i)
        if (int(i) != d.stream)
            d.format->streams[i]->discard = AVDISCARD_ALL;

    const AVStream *stream = d.format->streams[d.stream];
    d.timeBase = stream->time_base;
    // Timestamps need not begin at 0; frame positions are counted from this one.
    d.startPts = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
    m_sampleRate = d.codec->sample_rate;
    m_channels = d.codec->ch_layout.nb_channels;
    if (m_sampleRate <= 0 || m_sampleRate > 768000 || m_channels <= 0 || m_channels > 64) {
        release();
        // Replaces the refused values, so that the source does not keep a rate or channel count of
        // zero or beyond the limits.
        m_sampleRate = 44100;
        m_channels = 1;
        return fail(result, QT_TR_NOOP("Media decoder: Could not get stream properties.  Error: %1"),
                    AVERROR_INVALIDDATA);
    }
    double seconds = -1.0;
    // The stream's own duration is preferred to the container's, which counts in AV_TIME_BASE
    // units. A duration of 5000 with a time base of 1/1000 is 5 seconds, or 220500 frames at 44100
    // Hz. Without a usable duration m_frameCount stays 0.
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
        seconds = double(stream->duration) * av_q2d(stream->time_base);
    else if (d.format->duration != AV_NOPTS_VALUE && d.format->duration > 0)
        seconds = double(d.format->duration) / AV_TIME_BASE;
    if (seconds > 0 && seconds <= MaxKnownDurationSeconds)
        m_frameCount = quint32(seconds * m_sampleRate);
    m_frame.fill(0.0f, m_channels);
    return applyPlayRange(result);
}

// Decodes the next block of frames into m_block.
bool TFfmpegSource::fetchBlock(TTaskResult &result)
{
    // Each turn asks the codec for a frame first and feeds it a packet only on EAGAIN, since one
    // packet may yield no frame or several. The loop ends with a block holding at least one wanted
    // frame, at the end of the data or with an error.
    Decoder &d = *m_decoder;
    for (;;) {
        int error = d.drained ? AVERROR_EOF : ff::avcodec_receive_frame(d.codec, d.frame);
        if (error == AVERROR_EOF) {
            d.drained = true;
            return result.set(QStringLiteral("End of data"), TTaskResult::etEndOfData);
        }
        if (error == AVERROR(EAGAIN)) {
            // A codec that still asks for input after the flush has nothing left; without this the
            // loop would go on reading past the end.
            if (d.flushSent) {
                d.drained = true;
                continue;
            }
            error = ff::av_read_frame(d.format, d.packet);
            // A read error at the very end of the device counts as a normal end, so a file cut
            // short still plays what was decoded.
            if (error == AVERROR_EOF || (error < 0 && ff::avio_feof(d.io))) {
                d.flushSent = true;
                // The null packet makes the codec give out the frames it has held back.
                ff::avcodec_send_packet(d.codec, nullptr);
                continue;
            }
            if (error < 0)
                return fail(result, QT_TR_NOOP("Media decoder read error.  Error: %1."), error);
            if (d.packet->stream_index != d.stream) {
                ff::av_packet_unref(d.packet);
                continue;
            }
            error = ff::avcodec_send_packet(d.codec, d.packet);
            // Done whatever the outcome: the codec holds its own reference to the data if it needs
            // it.
            ff::av_packet_unref(d.packet);
            if (error == AVERROR_INVALIDDATA) {
                // a damaged packet is skipped, as players do; many in a row break the stream
                if (++d.badPackets > MaxBadPackets)
                    return result.set(QStringLiteral("Stream error"), TTaskResult::etGeneralError);
                continue;
            }
            if (error < 0 && error != AVERROR(EAGAIN))
                return fail(result, QT_TR_NOOP("Media decoder read error.  Error: %1."), error);
            continue;
        }
        if (error == AVERROR_INVALIDDATA) {
            if (++d.badPackets > MaxBadPackets)
                return result.set(QStringLiteral("Stream error"), TTaskResult::etGeneralError);
            continue;
        }
        if (error < 0)
            return fail(result, QT_TR_NOOP("Media decoder read error.  Error: %1."), error);
        // A good frame starts the count afresh, so scattered damage does not add up to a broken
        // stream.
        d.badPackets = 0;

        AVFrame *f = d.frame;
        if (f->nb_samples <= 0) {
            ff::av_frame_unref(f);
            continue;
        }
        // The converter is set up from the decoded frame, not the stream header, and again when
        // the frames change format midway. Its output keeps the rate and channel count found in
        // open(), so the layout of m_block stays the same.
        if (!d.swr || d.swrFormat != f->format || d.swrRate != f->sample_rate
            || ff::av_channel_layout_compare(&d.swrLayout, &f->ch_layout) != 0) {
            ff::swr_free(&d.swr);
            AVChannelLayout out;
            ff::av_channel_layout_default(&out, m_channels);
            error = ff::swr_alloc_set_opts2(&d.swr, &out, AV_SAMPLE_FMT_FLT, m_sampleRate, &f->ch_layout,
                                            AVSampleFormat(f->format), f->sample_rate, 0, nullptr);
            ff::av_channel_layout_uninit(&out);
            if (error >= 0)
                error = ff::swr_init(d.swr);
            if (error < 0) {
                ff::av_frame_unref(f);
                return fail(result, QT_TR_NOOP("Media decoder read error.  Error: %1."), error);
            }
            d.swrFormat = f->format;
            d.swrRate = f->sample_rate;
            ff::av_channel_layout_uninit(&d.swrLayout);
            // A copy of its own is needed for later comparisons, because the frame's layout is
            // released with the frame.
            ff::av_channel_layout_copy(&d.swrLayout, &f->ch_layout);
        }
        // An upper limit that includes samples still held in the converter; the count that
        // swr_convert returns is the one that holds.
        const int capacity = ff::swr_get_out_samples(d.swr, f->nb_samples);
        if (capacity <= 0) {
            ff::av_frame_unref(f);
            continue;
        }
        m_block.resize(capacity * m_channels);
        auto *out = reinterpret_cast<uint8_t *>(m_block.data());
        const int frames = ff::swr_convert(d.swr, &out, capacity,
                                           const_cast<const uint8_t **>(f->extended_data), f->nb_samples);
        // Read before the unref, which resets the frame's fields.
        const int64_t pts = f->best_effort_timestamp;
        ff::av_frame_unref(f);
        if (frames < 0)
            return fail(result, QT_TR_NOOP("Media decoder read error.  Error: %1."), frames);
        m_blockFrames = frames;
        m_blockIndex = 0;
        // After a seek the blocks before the start frame are dropped and the one containing it is
        // entered midway. With m_dropBefore 1000, a block of 576 frames from 0 is skipped, while
        // one of 1024 frames from 576 begins at index 424.
        if (m_dropBefore >= 0 && pts != AV_NOPTS_VALUE) {
            const int64_t first = ff::av_rescale_q(pts - d.startPts, d.timeBase, AVRational{1, m_sampleRate});
            if (first + frames <= m_dropBefore)
                continue;
            if (first < m_dropBefore)
                m_blockIndex = int(m_dropBefore - first);
        }
        m_dropBefore = -1;
        // The converter may hold everything back and give 0 frames; the loop then goes on
        // decoding.
        if (m_blockIndex < m_blockFrames)
            return true;
    }
}

bool TFfmpegSource::read(TTaskResult &result)
{
    // Cleared first, so a failed decode leaves silence instead of repeating the last frame.
    m_frame.fill(0.0f);
    if (!m_decoder)
        return result.set(tr("Media decoder: Unable to open media file for reading."), TTaskResult::etGeneralError);
    // An end frame of 0 means no limit.
    if (m_endFrame != 0 && m_position >= m_endFrame)
        return endOfRange(result);
    if (m_blockIndex >= m_blockFrames && !fetchBlock(result)) {
        if (result.errorType() == TTaskResult::etEndOfData)
            emit readProgress(100);
        return false;
    }
    // Samples are interleaved: in stereo, frame 3 begins at element 6.
    const float *in = m_block.constData() + qint64(m_blockIndex) * m_channels;
    for (int c = 0; c < m_channels; ++c)
        m_frame[c] = in[c];
    ++m_blockIndex;
    advanceFrame();
    return true;
}

bool TFfmpegSource::seekToStart(TTaskResult &result)
{
    if (!m_decoder)
        return result.set(tr("Media decoder: Unable to open media file for reading."), TTaskResult::etGeneralError);
    // Such a device cannot go back, so the start is reached by reading up to it.
    if (m_device && m_device->isSequential())
        return readForwardToStart(result);
    Decoder &d = *m_decoder;
    // Converts frames to the stream's unit: frame 88200 at 44100 Hz is 2000 with a time base of
    // 1/1000.
    const int64_t target = ff::av_rescale_q(m_startFrame, AVRational{1, m_sampleRate}, d.timeBase);
    // BACKWARD lands at or before the target, never past it, so the surplus can be dropped by
    // m_dropBefore.
    const int error = ff::av_seek_frame(d.format, d.stream, d.startPts + target, AVSEEK_FLAG_BACKWARD);
    if (error < 0)
        return fail(result, QT_TR_NOOP("Media decoder: Unable to seek to start position.  Error: %1."), error);
    // Drops what the codec holds from the old position and ends its draining, so that a source
    // played to its end can play again; the flags below must follow.
    ff::avcodec_flush_buffers(d.codec);
    // Initialising again clears the samples buffered in the converter.
    if (d.swr)
        ff::swr_init(d.swr);
    d.drained = false;
    d.flushSent = false;
    d.badPackets = 0;
    // An empty block makes the next read() decode from the new position.
    m_blockFrames = 0;
    m_blockIndex = 0;
    m_dropBefore = m_startFrame;
    m_position = m_startFrame;
    return true;
}
