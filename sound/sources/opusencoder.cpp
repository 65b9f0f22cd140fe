/*
 * Encodes a PCM source as an Ogg Opus stream in memory and writes it to the output in one go at
 * the end. TEncoderInput pulls frames from the source, extends its end by linear prediction and
 * resamples where the rates differ. run() sets up the encoder, emits the two header packets, then
 * turns fixed-length frames into packets that libogg groups into pages for TPageSink. The
 * extension length depends on the resampler and encoder delays, so both must exist before the
 * first frame is read.
 */
#include "sound/sources/opusencoder.h"

#include "sound/sources/mediasource.h"

#include <QIODevice>
#include <QRandomGenerator>
#include <QtEndian>

#include <ogg/ogg.h>
#include <opus.h>
#include <opus_multistream.h>
#include <speex/speex_resampler.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int MaxPacketBytesPerStream = 3832;
// The most an Ogg page body can hold: 255 lacing values of 255 bytes, 65025 in total. Given as the
// fill target, it keeps libogg from closing a page early because of its size.
constexpr int PageFill = 255 * 255;
constexpr int LpcOrder = 32;
constexpr int ResampleChunk = 1024;
// Room for one ResampleChunk plus the silent tail added at the end of the input.
constexpr int ResampleBufferFrames = 11520;
const char *const EncoderTag = "ENCODER=Korvun Software Opus Encoder";

struct TEncoderFailure
{
    const char *text;
    QString details;
};

void appendLe32(QByteArray &b, quint32 v)
{
    char bytes[4];
    qToLittleEndian(v, reinterpret_cast<uchar *>(bytes));
    b.append(bytes, 4);
}

// Linear prediction coefficients of one channel, damped, as Vorbis computes them.
std::vector<double> lpcFromData(const std::vector<double> &x, int m)
{
    const int n = int(x.size());
    std::vector<double> aut(m + 1, 0.0), lpc(m, 0.0);
    // Autocorrelation for lags 0 to m; lag 0 is the energy of the block.
    for (int j = 0; j <= m; ++j) {
        double d = 0.0;
        for (int i = j; i < n; ++i)
            d += x[i] * x[i - j];
        aut[j] = d;
    }
    // The energy is raised slightly and given a floor to keep the recursion stable. A silent block
    // has error 0, below epsilon 1e-10, so the loop stops at once with zero coefficients and
    // nothing is divided by zero.
    double error = aut[0] * 1.0000000001;
    const double epsilon = 1e-9 * aut[0] + 1e-10;
    for (int i = 0; i < m; ++i) {
        if (error < epsilon) {
            std::fill(lpc.begin() + i, lpc.end(), 0.0);
            break;
        }
        // Levinson-Durbin recursion: r is the reflection coefficient that extends the predictor
        // from i to i + 1 coefficients.
        double r = -aut[i + 1];
        for (int j = 0; j < i; ++j)
            r -= lpc[j] * aut[i - j];
        r /= error;
        lpc[i] = r;
        int j = 0;
        // Updates the earlier coefficients in place, in pairs from both ends; tmp keeps the old
        // value its partner still needs. With i = 3 the pair is 0 and 2, and the odd one in the
        // middle, 1, is handled after the loop.
        for (; j < i / 2; ++j) {
            const double tmp = lpc[j];
            lpc[j] += r * lpc[i - 1 - j];
            lpc[i - 1 - j] += r * tmp;
        }
        if (i & 1)
            lpc[j] += lpc[j] * r;
        // Prediction error left after this step: r = 0.5 leaves 0.75 of it.
        error *= 1.0 - r * r;
    }
    // Coefficient j is scaled by 0.99 to the power j + 1, from 0.99 down to about 0.725 for the
    // 32nd, so the predicted signal tends to die away instead of ringing on.
    double damp = 0.99;
    for (int j = 0; j < m; ++j) {
        lpc[j] *= damp;
        damp *= 0.99;
    }
    return lpc;
}

// The source read frame by frame, extended at its end and resampled to the coding rate.
class TEncoderInput
{
public:
    TEncoderInput(TPcmSource *source, int channels) : m_source(source), m_channels(channels) {}
    ~TEncoderInput()
    {
        if (m_resampler)
            speex_resampler_destroy(m_resampler);
    }

    // Needed just when the rates differ; without it m_resampler stays null and read() takes the
    // frames straight from readExtended().
    bool setResampler(int from, int to, QString &error)
    {
        int code = 0;
        m_resampler = speex_resampler_init(spx_uint32_t(m_channels), spx_uint32_t(from), spx_uint32_t(to), 5, &code);
        if (!m_resampler) {
            error = QString::fromUtf8(speex_resampler_strerror(code));
            std::fprintf(stderr, "resampler error: %s\n", speex_resampler_strerror(code));
            return false;
        }
        m_inBuffer.assign(size_t(ResampleBufferFrames) * m_channels, 0.0f);
        return true;
    }
    int outputLatency() const { return m_resampler ? speex_resampler_get_output_latency(m_resampler) : 0; }
    // Counted at the source rate. Must be set before the source runs out, because makeExtension()
    // sizes its buffer from it once.
    void setExtraFrames(int frames) { m_extraFrames = qMax(frames, 0); }

    // Frames delivered; the rest of the buffer is zero.
    int read(float *buffer, int frames)
    {
        // run() takes a count below frames as the end of the input; the zero fill still gives the
        // encoder a full frame.
        int got = m_resampler ? readResampled(buffer, frames) : readExtended(buffer, frames);
        std::fill(buffer + size_t(got) * m_channels, buffer + size_t(frames) * m_channels, 0.0f);
        return got;
    }

    // Real source frames, without the predicted extension; run() derives the final granule
    // position from this.
    qint64 sourceFrames() const { return m_sourceFrames; }
    bool failed() const { return m_failed; }
    const TTaskResult &sourceResult() const { return m_sourceResult; }

private:
    int readSource(float *buffer, int frames)
    {
        int i = 0;
        // Once the source has returned false it isn't read again. A result type other than
        // etEndOfData counts as a failure.
        for (; i < frames && !m_sourceDone; ++i) {
            if (!m_source->read(m_sourceResult)) {
                m_sourceDone = true;
                m_failed = m_sourceResult.errorType() != TTaskResult::etEndOfData;
                break;
            }
            const QVector<float> &f = m_source->frame();
            // Channels the source frame lacks are filled with silence.
            for (int c = 0; c < m_channels; ++c)
                buffer[size_t(i) * m_channels + c] = c < f.size() ? f.at(c) : 0.0f;
        }
        return i;
    }

    int readExtended(float *buffer, int frames)
    {
        // The first short read builds the extension, which later calls use up. If 960 frames are
        // wanted, the source gives 700 and 312 extra are set, this call adds 260 and returns 960,
        // and the next returns the remaining 52.
        int got = m_extended ? 0 : readSource(buffer, frames);
        m_sourceFrames += got;
        if (got < frames) {
            if (!m_extended) {
                m_extended = true;
                makeExtension(buffer, got);
            }
            const int take = qMin(frames - got, m_extraFrames - m_extraPos);
            if (take > 0) {
                std::memcpy(buffer + size_t(got) * m_channels, m_extra.data() + size_t(m_extraPos) * m_channels,
                            sizeof(float) * size_t(take) * m_channels);
                m_extraPos += take;
                got += take;
            }
        }
        return got;
    }

    // Predicts the extra frames from the block of the last short read.
    void makeExtension(const float *block, int frames)
    {
        m_extra.assign(size_t(m_extraFrames) * m_channels, 0.0f);
        // Too few samples for a prediction, so the extension stays silent. This also covers a
        // source that ends exactly on a block boundary, where the short read delivers 0 frames.
        // The test guarantees the 32 samples taken as history below.
        if (frames <= 64 || m_extraFrames == 0)
            return;
        for (int c = 0; c < m_channels; ++c) {
            std::vector<double> x(frames);
            for (int i = 0; i < frames; ++i)
                x[i] = block[size_t(i) * m_channels + c];
            const std::vector<double> lpc = lpcFromData(x, LpcOrder);
            std::vector<double> work(x.end() - LpcOrder, x.end());
            for (int i = 0; i < m_extraFrames; ++i) {
                // The next sample is the negated weighted sum of the 32 latest ones, newest first.
                // It joins the history, so later samples build on predicted ones.
                double y = 0.0;
                for (int j = 0; j < LpcOrder; ++j)
                    y -= work[work.size() - 1 - j] * lpc[j];
                work.push_back(y);
                m_extra[size_t(i) * m_channels + c] = float(y);
            }
        }
    }

    int readResampled(float *out, int frames)
    {
        int produced = 0;
        while (produced < frames) {
            // Refills just when the buffer is empty, so unread input is not overwritten.
            if (m_inFrames == 0 && !m_inputDone) {
                const int got = readExtended(m_inBuffer.data(), ResampleChunk);
                m_inFrames = got;
                if (got < ResampleChunk) {
                    // the resampler's own delay is pushed out with silence once
                    const int tail = qMin(speex_resampler_get_input_latency(m_resampler),
                                          ResampleBufferFrames - m_inFrames);
                    std::fill(m_inBuffer.begin() + size_t(m_inFrames) * m_channels,
                              m_inBuffer.begin() + size_t(m_inFrames + tail) * m_channels, 0.0f);
                    m_inFrames += tail;
                    m_inputDone = true;
                }
            }
            if (m_inFrames == 0)
                break;
            // In: frames available and room left. The call replaces both with the frames it
            // consumed and produced.
            spx_uint32_t inLength = spx_uint32_t(m_inFrames);
            spx_uint32_t outLength = spx_uint32_t(frames - produced);
            speex_resampler_process_interleaved_float(m_resampler, m_inBuffer.data(), &inLength,
                                                      out + size_t(produced) * m_channels, &outLength);
            // Input the resampler didn't take moves to the front for the next round.
            if (inLength > 0)
                std::memmove(m_inBuffer.data(), m_inBuffer.data() + size_t(inLength) * m_channels,
                             sizeof(float) * size_t(m_inFrames - int(inLength)) * m_channels);
            m_inFrames -= int(inLength);
            produced += int(outLength);
            // No progress in either direction would otherwise loop forever.
            if (inLength == 0 && outLength == 0)
                break;
        }
        return produced;
    }

    TPcmSource *m_source;
    int m_channels;
    TTaskResult m_sourceResult;
    bool m_sourceDone = false;
    bool m_failed = false;
    qint64 m_sourceFrames = 0;
    int m_extraFrames = 0;
    int m_extraPos = 0;
    bool m_extended = false;
    std::vector<float> m_extra;
    SpeexResamplerState *m_resampler = nullptr;
    std::vector<float> m_inBuffer;
    // Valid frames at the front of m_inBuffer.
    int m_inFrames = 0;
    bool m_inputDone = false;
};

// Pages go to memory; the output gets them once the stream is complete.
struct TPageSink
{
    QByteArray bytes;
    // Granule position of the last page on which a packet ended; run() measures the length of the
    // open page from it.
    qint64 lastGranule = 0;
    // Lacing values handed to libogg but not yet written in a page. run() adds them for audio
    // packets, write() takes them off.
    int pendingSegments = 0;
    void write(const ogg_page &page)
    {
        bytes.append(reinterpret_cast<const char *>(page.header), int(page.header_len));
        bytes.append(reinterpret_cast<const char *>(page.body), int(page.body_len));
        // -1 marks a page on which no packet ends, so it carries no position.
        if (ogg_page_granulepos(&page) != -1)
            lastGranule = ogg_page_granulepos(&page);
        pendingSegments -= page.header[26];   // lacing values of the page
    }
};

} // namespace

TOpusEncoder::TOpusEncoder(QIODevice *output, TPcmSource *source) : m_output(output), m_source(source) {}

TOpusEncoder::~TOpusEncoder() = default;

int TOpusEncoder::codingRateFor(int r)
{
    // Rounds up to the next rate Opus can code: 44100 gives 48000, 22050 gives 24000, 11025 gives
    // 12000. Rates above 48000 come down to it.
    return r > 24000 ? 48000 : r > 16000 ? 24000 : r > 12000 ? 16000 : r > 8000 ? 12000 : 8000;
}

int TOpusEncoder::bitrateFor(int streams, int coupled, int sampleRate)
{
    // Scales a full rate of 64000 per stream plus 32000 per coupled stream by (r + 16) / 64, with
    // r in kHz from 8 to 48; adding 32 rounds the shift. One coupled stream at 48000 Hz gets
    // 96000, one mono stream at 16000 Hz has r = 17 and gets 33000.
    int r = sampleRate < 44100 ? (sampleRate + 1000) / 1000 : 49;
    r = qBound(8, r, 48);
    return int((qint64(64000 * streams + 32000 * coupled) * (r + 16) + 32) >> 6);
}

bool TOpusEncoder::encode(TTaskResult *result)
{
    m_finished = false;
    TTaskResult local;
    const bool ok = run(local);
    if (result)
        *result = ok ? TTaskResult() : local;
    // Set before the signal, so a slot that asks isFinished() gets true. The 100 percent is
    // emitted after a failure as well.
    m_finished = true;
    emit progress(100);
    return ok;
}

bool TOpusEncoder::encodeSource(TPcmSource *source, QIODevice *output, TTaskResult &result,
                                const std::function<void(int)> &progress)
{
    TOpusEncoder encoder(output, source);
    if (progress)
        QObject::connect(&encoder, &TOpusEncoder::progress, [progress](int percent) { progress(percent); });
    return encoder.encode(&result);
}

bool TOpusEncoder::run(TTaskResult &result)
{
    auto failWith = [&result](const char *text, const QString &details = QString()) {
        return result.set(tr(text), TTaskResult::etGeneralError, details);
    };
    TPcmSource *source = m_source;
    if (!source)
        return failWith(QT_TR_NOOP("Encoder: cannot create encoder"));
    QMetaObject::Connection forward = connect(source, &TPcmSource::readProgress, this, &TOpusEncoder::progress);
    // Ends the progress forwarding on every return path below.
    struct Disconnect
    {
        QMetaObject::Connection c;
        ~Disconnect() { QObject::disconnect(c); }
    } disconnectAtEnd{forward};

    const quint32 serial = QRandomGenerator::global()->generate();
    const int R = source->sampleRate();
    const int C = source->channels();
    // The header stores the channel count in one byte, hence the limit of 255.
    if (R <= 0 || C < 1 || C > 255)
        return failWith(QT_TR_NOOP("Encoder: cannot create encoder"), QString::fromUtf8(opus_strerror(OPUS_BAD_ARG)));

    // tags body: vendor and the one comment
    const char *vendor = opus_get_version_string();
    QByteArray tags("OpusTags");
    appendLe32(tags, quint32(std::strlen(vendor)));
    tags.append(vendor);
    appendLe32(tags, 1);
    appendLe32(tags, quint32(std::strlen(EncoderTag)));
    tags.append(EncoderTag);

    TEncoderInput input(source, C);
    Settings s;
    s.codingRate = codingRateFor(R);
    // 20 ms at the coding rate: 960 frames at 48000, 320 at 16000. The coding rates all divide
    // 48000 evenly.
    s.frameSize = 960 / (48000 / s.codingRate);
    if (R != s.codingRate) {
        QString error;
        if (!input.setResampler(R, s.codingRate, error))
            return failWith(QT_TR_NOOP("Encoder: cannot create encoder"), error);
        s.resampled = true;
    }
    // Channel mapping family: 0 for mono and stereo, 1 for the surround layouts of 3 to 8
    // channels, 255 for channels without a defined layout.
    s.family = C > 8 ? 255 : C >= 3 ? 1 : 0;
    unsigned char mapping[256] = {0};
    int error = OPUS_OK;
    OpusMSEncoder *encoder = opus_multistream_surround_encoder_create(
        s.codingRate, C, s.family, &s.streams, &s.coupledStreams, mapping, OPUS_APPLICATION_AUDIO, &error);
    if (!encoder || error != OPUS_OK)
        return failWith(QT_TR_NOOP("Encoder: cannot create encoder"), QString::fromUtf8(opus_strerror(error)));
    // Declared after the check, so the destructor gets a valid encoder.
    struct FreeEncoder
    {
        OpusMSEncoder *e;
        ~FreeEncoder() { opus_multistream_encoder_destroy(e); }
    } freeEncoder{encoder};

    std::vector<unsigned char> packet;
    try {
        packet.resize(size_t(s.streams) * MaxPacketBytesPerStream);
    } catch (const std::bad_alloc &) {
        return failWith(QT_TR_NOOP("Encoder: error allocating packet buffer"));
    }

    int bitrate = bitrateFor(s.streams, s.coupledStreams, R);
    if (bitrate > 1024000 * C || bitrate < 500)
        return result.set(tr("Encoder: invalid bitrate %1").arg(bitrate), TTaskResult::etGeneralError);
    bitrate = qMin(bitrate, 256000 * C);
    s.bitrate = bitrate;

    struct Ctl
    {
        int code;
        const char *text;
    };
    // The calls all run while the array is built; the loop then reports the first that failed.
    const Ctl ctls[] = {
        {opus_multistream_encoder_ctl(encoder, OPUS_SET_BITRATE(bitrate)), QT_TR_NOOP("Encoder: OPUS_SET_BITRATE failed")},
        {opus_multistream_encoder_ctl(encoder, OPUS_SET_VBR(1)), QT_TR_NOOP("Encoder: OPUS_SET_VBR failed")},
        {opus_multistream_encoder_ctl(encoder, OPUS_SET_VBR_CONSTRAINT(0)),
         QT_TR_NOOP("Encoder: OPUS_SET_VBR_CONSTRAINT failed")},
        {opus_multistream_encoder_ctl(encoder, OPUS_SET_COMPLEXITY(10)), QT_TR_NOOP("Encoder: OPUS_SET_COMPLEXITY failed")},
        {opus_multistream_encoder_ctl(encoder, OPUS_SET_PACKET_LOSS_PERC(0)),
         QT_TR_NOOP("Encoder: OPUS_SET_PACKET_LOSS_PERC failed")},
    };
    for (const Ctl &c : ctls)
        if (c.code != OPUS_OK)
            return failWith(c.text, QString::fromUtf8(opus_strerror(c.code)));
    opus_int32 lookahead = 0;
    error = opus_multistream_encoder_ctl(encoder, OPUS_GET_LOOKAHEAD(&lookahead));
    if (error != OPUS_OK)
        return failWith(QT_TR_NOOP("Encoder: OPUS_GET_LOOKAHEAD failed"), QString::fromUtf8(opus_strerror(error)));

    // Both delays count samples at the coding rate, while pre-skip is in 48000 Hz units: a skip of
    // 200 at 24000 becomes 400.
    const int skip = input.outputLatency() + lookahead;
    s.preSkip = int(skip * (48000.0 / s.codingRate));
    // The same duration at the source rate, so the end of the real audio gets through the delays.
    // With 44100 Hz and a pre-skip of 400 this is 367.5, cut to 367.
    input.setExtraFrames(int(R / 48000.0 * s.preSkip));
    m_settings = s;

    if (!m_output || (!m_output->isOpen() && !m_output->open(QIODevice::WriteOnly)))
        return failWith(QT_TR_NOOP("Encoder: could not open output file"));
    ogg_stream_state os;
    if (ogg_stream_init(&os, int(serial)) != 0)
        return failWith(QT_TR_NOOP("Encoder: stream init failed"));
    struct ClearStream
    {
        ogg_stream_state *os;
        ~ClearStream() { ogg_stream_clear(os); }
    } clearStream{&os};

    TPageSink sink;
    ogg_page page;
    ogg_packet op;

    // packet 0: OpusHead (a 100-byte packet holds the mapping of up to 79 channels)
    QByteArray head("OpusHead");
    // 19 bytes for family 0, else 21 plus one mapping byte per channel: 27 for six channels.
    head.reserve(qMax(100, 21 + C));
    head.append(char(1));
    head.append(char(C));
    char le[4];
    qToLittleEndian(quint16(s.preSkip), reinterpret_cast<uchar *>(le));
    head.append(le, 2);
    appendLe32(head, quint32(R));
    head.append(2, '\0');   // output gain
    head.append(char(s.family));
    if (s.family != 0) {
        head.append(char(s.streams));
        head.append(char(s.coupledStreams));
        head.append(reinterpret_cast<const char *>(mapping), C);
    }
    op.packet = reinterpret_cast<unsigned char *>(head.data());
    op.bytes = head.size();
    op.b_o_s = 1;
    op.e_o_s = 0;
    op.granulepos = 0;
    op.packetno = 0;
    ogg_stream_packetin(&os, &op);
    // Flushed so that OpusHead stands alone on the first page, as Ogg Opus requires.
    while (ogg_stream_flush(&os, &page))
        sink.write(page);

    // packet 1: OpusTags, padded to whole lacing segments but one byte
    const int padded = ((tags.size() + 512 + 255) / 255) * 255 - 1;
    // Adds at least 512 zero bytes. Tags of 60 bytes grow to 764, which take three lacing values:
    // 255, 255 and 254.
    tags.append(QByteArray(padded - tags.size(), '\0'));
    op.packet = reinterpret_cast<unsigned char *>(tags.data());
    op.bytes = tags.size();
    op.b_o_s = 0;
    op.e_o_s = 0;
    op.granulepos = 0;
    op.packetno = 1;
    ogg_stream_packetin(&os, &op);
    // Closes the page, since audio data must begin on a new one.
    while (ogg_stream_flush(&os, &page))
        sink.write(page);
    // The header pages were subtracted in write() without having been added, so the count is
    // negative here.
    sink.pendingSegments = 0;

    const int F = s.frameSize;
    std::vector<float> frames(size_t(F) * C, 0.0f);
    // Granule positions count at 48000 Hz whatever the coding rate: 320 frames at 16000 make 960.
    const qint64 granuleStep = qint64(F) * 48000 / s.codingRate;
    qint64 G = 0;
    qint64 packetNumber = 2;
    // readAhead: the buffer already holds the next frame. eos: that frame was short, so it will be
    // the last. last: the current packet closes the stream.
    bool readAhead = false, eos = false, last = false;
    int n = 0;
    for (;;) {
        if (!readAhead) {
            n = input.read(frames.data(), F);
            last = n < F;
        }
        readAhead = false;
        if (input.failed())
            break;
        last = last || eos;
        // Must come before the read-ahead below, which overwrites the same frame buffer.
        const opus_int32 bytes = opus_multistream_encode_float(encoder, frames.data(), F, packet.data(),
                                                               opus_int32(packet.size()));
        if (bytes < 0)
            return failWith(QT_TR_NOOP("Encoder: encoding failed"), QString::fromUtf8(opus_strerror(bytes)));
        G += granuleStep;
        // A packet ends with a lacing value below 255, so 254 bytes need one and 255 need two.
        const int segments = (bytes + 255) / 255;
        // Closes the open page first if this packet would push it past 255 lacing values or past
        // one second of audio.
        while (((segments <= 255 && sink.pendingSegments + segments > 255) || G - sink.lastGranule > 48000)
               && ogg_stream_flush_fill(&os, &page, PageFill))
            sink.write(page);
        // The end-of-stream flag belongs on the last packet, so the next frame is read before this
        // packet goes to libogg. If nothing comes, this packet is the last; a short frame still
        // gets its own.
        if (!last) {
            n = input.read(frames.data(), F);
            readAhead = true;
            if (input.failed())
                break;
            if (n < F)
                eos = true;
            if (n == 0) {
                last = true;
                readAhead = false;
            }
        }
        op.packet = packet.data();
        op.bytes = bytes;
        op.b_o_s = 0;
        op.e_o_s = last ? 1 : 0;
        // The last position is the true source length at 48000 Hz, rounded up, plus the pre-skip,
        // so players drop the padding. With 44100 frames at 44100 Hz and a pre-skip of 312 it is
        // 48312; an empty source leaves just the pre-skip.
        op.granulepos = last ? (input.sourceFrames() * 48000 + R - 1) / R + s.preSkip : G;
        op.packetno = packetNumber++;
        ogg_stream_packetin(&os, &op);
        sink.pendingSegments += segments;
        for (;;) {
            // Forces the page out when one more packet would exceed a second: with steps of 960
            // that happens after 50 packets. Otherwise libogg releases a page when it is full.
            const bool force = last || G + granuleStep - sink.lastGranule > 48000 || sink.pendingSegments >= 255;
            const int got = force ? ogg_stream_flush_fill(&os, &page, PageFill)
                                  : ogg_stream_pageout_fill(&os, &page, PageFill);
            if (!got)
                break;
            sink.write(page);
        }
        if (last)
            break;
    }
    if (input.failed()) {
        // a source that fails stores nothing
        result = input.sourceResult();
        // A failure must not come back looking like success if the source set no error of its own.
        if (result.isOk())
            result.set(tr("Encoder: encoding failed"), TTaskResult::etGeneralError);
        return false;
    }
    // A partial write counts as a failure too.
    if (m_output->write(sink.bytes) != sink.bytes.size())
        return failWith(QT_TR_NOOP("Encoder: failed writing data to output stream"));
    return true;
}
