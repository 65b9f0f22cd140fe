/*
 * Turns a RIFF/WAVE stream on a QIODevice into frames of float samples, one frame for each
 * successful read. Opening walks the chunk list, takes the sample layout from the format chunk and
 * stops at the data chunk, whose offset and frame count are kept in members. Reading and seeking
 * rely on those members, so they need a successful open first. A separate function goes the other
 * way and writes float samples as a mono 16-bit file.
 */
#include "sound/sources/wavesource.h"

#include "core/taskresult.h"

#include <QIODevice>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {
// The result is signed, so a stored length of 2 GiB or more comes out negative and fails the
// length checks in open().
qint32 le32(const char *p) { return qFromLittleEndian<qint32>(reinterpret_cast<const uchar *>(p)); }
qint16 le16(const char *p) { return qFromLittleEndian<qint16>(reinterpret_cast<const uchar *>(p)); }

// n must be 1 to 4, the size of the word. Going through a little-endian integer gives the same
// float on hosts of either byte order: 00 00 80 3F becomes 0x3F800000, which is 1.0.
float bytesToFloat(const char *p, int n)
{
    uchar word[4] = {0, 0, 0, 0};
    std::memcpy(word, p, size_t(n));
    const quint32 bits = qFromLittleEndian<quint32>(word);
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

bool fail(TTaskResult &result, const QString &message)
{
    return result.set(message, TTaskResult::etGeneralError);
}
} // namespace

TWaveSource::TWaveSource(QIODevice *device, QObject *parent) : TPcmSource(device, parent, pfWave) {}

bool TWaveSource::open(TTaskResult &result)
{
    if (!openDevice())
        return fail(result, tr("Unable to open wav source for reading."));
    QIODevice *d = m_device;
    // Chunk offsets are counted from where the device stands now, so the RIFF header need not be
    // at position 0.
    const qint64 base = d->pos();
    QByteArray h = d->read(8);
    if (h.size() < 8)
        return fail(result, tr("Unable to read wav RIFF header."));
    const qint64 riffSize = le32(h.constData() + 4);
    if (h.left(4) != "RIFF" || riffSize < 4 || (!d->isSequential() && riffSize > d->size()))
        return fail(result, tr("Invalid wav RIFF header id or length."));
    h = d->read(4);
    if (h.size() < 4)
        return fail(result, tr("Unable to read wav format header."));
    if (h != "WAVE")
        return fail(result, tr("Invalid wav WAV header id ") + QString::fromLatin1(h));

    // The RIFF length counts what follows its own 8 bytes, and "WAVE" has used 4 of those. With a
    // length of 236, 232 bytes remain and the first chunk header is at base + 12.
    qint64 remaining = riffSize - 4;
    qint64 offset = base + 12;
    // The frame count is a division by the frame size, so the format chunk has to come before the
    // data chunk.
    bool haveFormat = false;
    for (;;) {
        // room for one more chunk header; its body may be shorter than 8 bytes
        if (remaining < 8)
            return fail(result, tr("Unable to find the wav 'data' sub header."));
        remaining -= 8;
        if (!d->seek(offset))
            return fail(result, tr("Unable to reposition to wav sub header at offset %1.").arg(offset));
        h = d->read(8);
        if (h.size() < 8)
            return fail(result, tr("Unable to read the next wav chunk header."));
        const qint64 size = le32(h.constData() + 4);
        // A chunk must fit in what the RIFF length has left; this also bounds the offset computed
        // for the next header.
        if (size < 0 || size > remaining)
            return fail(result, tr("Invalid wav chunk header length %1, remaining %2.").arg(size).arg(remaining));
        const QByteArray id = h.left(4);
        if (id == "fmt ") {
            if (!readFormatBlock(result, size))
                return false;
            haveFormat = true;
        }
        if (id == "data") {
            if (!haveFormat)
                return fail(result, tr("Invalid WAVE file format - could not read format block"));
            m_dataOffset = offset + 8;
            m_position = 0;
            // The division drops an incomplete last frame: 10 bytes at 4 bytes a frame count as 2
            // frames. The divisor is at least 1, as readFormatBlock() refuses anything less.
            m_frameCount = quint32(quint64(size) / quint64(m_bytesPerFrame));
            m_floatScale = 1.0f;
            break;
        }
        // Chunks are padded to an even length.
        const qint64 step = size + (size & 1);
        // A 5-byte chunk is stepped over as 8 + 6 = 14 bytes.
        offset += 8 + step;
        // The size was checked against the remainder but the pad byte was not. With 5 bytes left
        // and a 5-byte chunk the step is 6, and the limit keeps the remainder at 0 instead of -1.
        remaining -= qMin(step, remaining);
    }
    // Four-byte samples under the plain PCM tag may really be floats. With 24 valid bits they are
    // taken as floats on a 2^23 scale; with 32 the samples themselves decide, on a 2^15 scale, so
    // a stored 16384.0 reads as 0.5. An extensible header has already named its type and is left
    // alone.
    if (m_formatTag == 1 && m_bytesPerSample == 4 && !m_extensible) {
        if (m_bitsPerSample == 24) {
            m_floatScale = 8388608.0f;
            m_formatTag = 3;
        } else if (m_bitsPerSample == 32 && looksLikeFloats()) {
            m_floatScale = 32768.0f;
            m_formatTag = 3;
        }
    }
    if (!d->isSequential())
        d->seek(m_dataOffset);
    return applyPlayRange(result);
}

// Fills the layout members and refuses values read() could not handle. It need not consume the
// whole chunk, because open() seeks to the next header by its offset.
bool TWaveSource::readFormatBlock(TTaskResult &result, qint64 chunkSize)
{
    QIODevice *d = m_device;
    m_extensible = false;
    const QByteArray b = d->read(16);
    if (b.size() < 16)
        return fail(result, tr("Unable to read wav fmt block."));
    m_formatTag = le16(b.constData());
    m_channels = le16(b.constData() + 2);
    m_sampleRate = le32(b.constData() + 4);
    m_bytesPerFrame = le16(b.constData() + 12);
    m_bitsPerSample = le16(b.constData() + 14);
    // A frame of 6 bytes with 2 channels gives 3 bytes a sample. The guard avoids a division by
    // zero, and the resulting 0 is refused below.
    m_bytesPerSample = m_channels > 0 && m_bytesPerFrame > 0 ? m_bytesPerFrame / m_channels : 0;
    if (chunkSize > 16) {
        const QByteArray e = d->read(2);
        if (e.size() < 2)
            return fail(result, tr("Unable to read wav format extension header."));
        // The cast to unsigned keeps a length above 32767 from turning negative.
        const int extension = quint16(le16(e.constData()));
        const qint64 available = chunkSize - 18;
        // The extension is limited to its chunk: a 40-byte chunk leaves 40 - 18 = 22 bytes, and a
        // 17-byte one leaves 0 rather than -1.
        const qint64 wanted = qMin<qint64>(extension, qMax<qint64>(available, 0));
        const QByteArray x = d->read(wanted);
        if (x.size() < wanted)
            return fail(result, tr("Unable to read wav format extension."));
        // The extensible layout (written for more than 16 bits, more than two
        // channels or high rates) names PCM or float in its sub-format.
        static const QByteArray kGuidTail("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71", 14);
        // The sub-format code is at bytes 6 and 7 and the fixed tail at 8 to 21, hence the 22
        // bytes. Without a match the extensible tag stays and is refused below.
        if (m_formatTag == kExtensibleTag && x.size() >= 22 && x.mid(8, 14) == kGuidTail) {
            const int sub = le16(x.constData() + 6);
            if (sub == 1 || sub == 3) {
                m_formatTag = sub;
                m_extensible = true;
            }
        }
    }
    if (m_formatTag != 1 && m_formatTag != 3)
        return fail(result, tr("Unsupported Wave file format (%1)").arg(m_formatTag));
    // A block alignment of 0 or below the channel count leaves no bytes per sample.
    if (m_bytesPerSample > 4 || m_bytesPerSample < 1)
        return fail(result, tr("Unsupported wav bytes per sample %1.").arg(m_bytesPerSample));
    if (m_channels < 1 || m_channels > 100)
        return fail(result, tr("Unexpected wav number of channels %1.").arg(m_channels));
    if (m_sampleRate < kMinSampleRate || m_sampleRate > kMaxSampleRate)
        return fail(result, tr("Unsupported wav sample rate %1.").arg(m_sampleRate));
    m_frame.fill(0.0f, m_channels);
    m_frameBytes.resize(m_bytesPerFrame);
    return true;
}

// Guesses from the data whether 4-byte samples are floats. Small integers make odd floats: 1
// becomes a tiny denormal and -1 a NaN, so both speak against floats, while a plausible magnitude
// above 1/256 speaks for them. Zeros decide nothing and the scan goes on; silence to the end
// counts as integers.
bool TWaveSource::looksLikeFloats()
{
    QIODevice *d = m_device;
    if (d->isSequential() || !d->seek(m_dataOffset))
        return false;
    bool answer = false;
    bool decided = false;
    while (!decided) {
        const QByteArray f = d->read(m_bytesPerFrame);
        if (f.size() < m_bytesPerFrame)
            break;
        for (int c = 0; c < m_channels; ++c) {
            const float x = bytesToFloat(f.constData() + c * 4, 4);
            const float ax = std::fabs(x);
            if (std::isnan(x) || (ax > 0 && ax < 1e-10f) || x < -32768.0f || x > 32768.0f) {
                answer = false;
                decided = true;
            } else if (ax > 1.0f / 256.0f) {
                answer = true;
                decided = true;
            }
        }
    }
    // The scan has moved the device, so it goes back to the first sample.
    d->seek(m_dataOffset);
    return answer;
}

bool TWaveSource::read(TTaskResult &result)
{
    // Clearing first means a failed read leaves silence instead of the previous frame.
    m_frame.fill(0.0f);
    // An end frame of 0 means no end limit other than the frame count.
    if (m_position >= m_frameCount || (m_endFrame != 0 && m_position >= m_endFrame))
        return endOfRange(result, QStringLiteral("Tried to read data outside range"));
    if (!m_device)
        return fail(result, tr("Source device has disappeared."));
    if (m_device->read(m_frameBytes.data(), m_bytesPerFrame) < m_bytesPerFrame)
        return result.set(QStringLiteral("No more data bytes to read"), TTaskResult::etEndOfData);
    const char *p = m_frameBytes.constData();
    for (int c = 0; c < m_channels; ++c) {
        const char *s = p + c * m_bytesPerSample;
        float v = 0.0f;
        if (m_formatTag == 1) {
            switch (m_bytesPerSample) {
            // One-byte samples are unsigned around 128: 0 gives -1.0, 128 gives 0.0 and 255 about
            // 0.992.
            case 1: v = (float(uchar(s[0])) - 128.0f) / 128.0f; break;
            case 2: v = float(le16(s)) / 32768.0f; break;
            case 3: {
                qint32 x = qint32(uchar(s[0])) | (qint32(uchar(s[1])) << 8) | (qint32(uchar(s[2])) << 16);
                // Extends the sign of a 24-bit value: FF FF FF is 16777215, and less 16777216 that
                // is -1.
                if (x & 0x800000)
                    x -= 0x1000000;
                v = float(x) / 8388608.0f;
                break;
            }
            case 4: v = float(double(le32(s)) / 2147483648.0); break;
            default: break;
            }
        } else if (m_formatTag == 3) {
            v = bytesToFloat(s, m_bytesPerSample) / m_floatScale;
        }
        m_frame[c] = v;
    }
    advanceFrame();
    return true;
}

bool TWaveSource::seekToStart(TTaskResult &result)
{
    if (!m_device)
        return fail(result, tr("Source device has disappeared."));
    if (m_device->isSequential())
        return readForwardToStart(result);
    // For data at offset 44, start frame 1000 and 2 bytes a frame this seeks to 2044. The product
    // is taken in 64 bits so that long files do not overflow it.
    if (!m_device->seek(m_dataOffset + qint64(m_startFrame) * m_bytesPerFrame))
        return fail(result, tr("Unable to seek to wav start position."));
    m_position = m_startFrame;
    return true;
}

// Opens and closes the device itself, and closes it after a failed write too.
bool writeMonoWave(const QVector<float> &samples, QIODevice *output, int sampleRate)
{
    if (!output->open(QIODevice::WriteOnly))
        return false;
    const quint32 n = quint32(samples.size());
    QByteArray header;
    auto put32 = [&header](quint32 v) {
        uchar b[4];
        qToLittleEndian(v, b);
        header.append(reinterpret_cast<const char *>(b), 4);
    };
    auto put16 = [&header](quint16 v) {
        uchar b[2];
        qToLittleEndian(v, b);
        header.append(reinterpret_cast<const char *>(b), 2);
    };
    header.append("RIFF");
    // The 36 bytes are the header after the RIFF length: 4 for "WAVE", 24 for the format chunk and
    // 8 for the data chunk header. For 100 samples the field holds 236.
    put32(36 + 2 * n);
    header.append("WAVEfmt ");
    put32(16);
    put16(1);
    put16(1);
    put32(quint32(sampleRate));
    put32(quint32(sampleRate) * 2);
    put16(2);
    put16(16);
    header.append("data");
    put32(2 * n);
    bool ok = output->write(header) == header.size();
    QByteArray data(int(2 * n), '\0');
    uchar *out = reinterpret_cast<uchar *>(data.data());
    for (quint32 i = 0; i < n; ++i) {
        // Scaling by 32767 keeps +1.0 inside 16 bits, and the cast cuts towards zero: 0.5 becomes
        // 16383.
        const float x = qBound(-1.0f, samples.at(int(i)), 1.0f);
        qToLittleEndian(qint16(x * 32767.0f), out + 2 * i);
    }
    ok = ok && output->write(data) == data.size();
    output->close();
    return ok;
}
