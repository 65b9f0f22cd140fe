/*
 * Picks a decoder for stored sound from its first bytes and holds what the PCM sources share: play
 * ranges, progress, start adjustment and conversion through an encoder. The decoder factories and
 * the encoder are process-wide and replaced through the setters. applyPlayRange needs the sample
 * rate and frame count first, and may itself read and seek through the virtual methods. The
 * in-memory source then delivers one frame per read until the end frame, while the MIDI source
 * parses everything in open and yields no frames.
 */
#include "sound/sources/mediasource.h"

#include "core/taskresult.h"
#include "sound/midi/smf.h"
#include "sound/sources/oggsource.h"
#include "sound/sources/opusencoder.h"
#include "sound/sources/wavesource.h"

#include <QIODevice>
#include <QMutex>


#include <QCoreApplication>

#include <cmath>

namespace {
TPlatformDecoderFactory &platformFactory()
{
    // Local to the function so that it is constructed on first use, even when a registration runs
    // during static initialisation.
    static TPlatformDecoderFactory f;
    return f;
}
TNotationSourceFactory &notationFactory()
{
    static TNotationSourceFactory f;
    return f;
}
TPcmEncoder &pcmEncoder()
{
    // Usable without registration; setting an empty encoder makes convert() fail with a message.
    static TPcmEncoder e = TOpusEncoder::encodeSource;
    return e;
}
} // namespace

void setPlatformDecoderFactory(TPlatformDecoderFactory factory) { platformFactory() = std::move(factory); }
void setNotationSourceFactory(TNotationSourceFactory factory) { notationFactory() = std::move(factory); }
void setPcmEncoder(TPcmEncoder encoder) { pcmEncoder() = std::move(encoder); }

TMediaSource *createNotationSource(QIODevice *device, QObject *parent)
{
    // Calling an empty std::function throws, hence the test first.
    return notationFactory() ? notationFactory()(device, parent) : nullptr;
}

// ---- TMediaSource ----

TMediaSource::TMediaSource(QIODevice *device, QObject *parent) : QObject(parent), m_device(device) {}

void TMediaSource::setPlayRange(int start, int end)
{
    m_playStart = start;
    m_playEnd = end;
}

void TMediaSource::setSecondRange(int start, int end)
{
    m_secondStart = start;
    m_secondEnd = end;
}

bool TMediaSource::queryText(int, QString *answer)
{
    // Cleared although the query fails, so a caller that ignores the return value does not see an
    // old answer.
    if (answer)
        answer->clear();
    return false;
}

bool TMediaSource::queryInt(int, int *answer)
{
    if (answer)
        *answer = 0;
    return false;
}

bool TMediaSource::convert(QIODevice *, TTaskResult &result)
{
    result.clear();
    return true;
}

bool TMediaSource::openDevice()
{
    // m_device is a QPointer and turns null when the device is destroyed elsewhere. A device that
    // is already open keeps its current position.
    if (!m_device)
        return false;
    return m_device->isOpen() || m_device->open(QIODevice::ReadOnly);
}

// ---- TPcmSource ----

TPcmSource::TPcmSource(QIODevice *device, QObject *parent, TPcmFormat format)
    : TMediaSource(device, parent), m_format(format)
{
}

qint64 TPcmSource::length() const
{
    if (m_frameCount == 0 || m_sampleRate <= 0)
        return 0;
    // Widened before multiplying: in 32 bits the product would overflow after about 97 seconds at
    // 44100 Hz. For example, 66150 frames at 44100 give 1500 ms.
    return qint64(m_frameCount) * 1000 / m_sampleRate;
}

TPcmFormat TPcmSource::detectFormat(QIODevice *device)
{
    // The furthest test ends at byte 36. Shorter data is harmless, since mid() then returns fewer
    // bytes and the comparison fails.
    const QByteArray h = device->peek(40);
    auto at = [&h](int offset, const QByteArray &bytes) { return h.mid(offset, bytes.size()) == bytes; };
    // The codec's header follows the first Ogg page header, which takes 27 bytes plus a one-byte
    // segment table, hence offset 28.
    if (at(0, "OggS") && at(28, QByteArray("\x01vorbis", 7)))
        return pfOggVorbis;
    if (at(0, "OggS") && at(28, "OpusHead"))
        return pfOggOpus;
    if (at(0, "RIFF") && at(8, "WAVE"))
        return pfWave;
    // Matches only data that starts directly with an audio frame; a file that begins with an ID3
    // tag comes out as pfOther.
    if (at(0, QByteArray("\xff\xfa", 2)) || at(0, QByteArray("\xff\xfb", 2)))
        return pfMpegAudio;
    if (at(4, "ftypM4A "))
        return pfMpeg4Audio;
    return pfOther;
}

TPcmSource *TPcmSource::createPcmSource(QIODevice *device, QObject *parent, bool usePlatformDecoder)
{
    if (usePlatformDecoder) {
        if (!platformFactory())
            return nullptr;
        TPcmSource *s = platformFactory()(device, parent, pfOther);
        if (!s)
            return nullptr;
        // Opening is the test of whether the platform decoder can handle the data. The reason for
        // a failure is dropped and the caller just gets null.
        TTaskResult ignored;
        if (!s->open(ignored)) {
            delete s;
            return nullptr;
        }
        return s;
    }
    switch (detectFormat(device)) {
    case pfWave:
        return new TWaveSource(device, parent);
    case pfOggVorbis:
        return new TOggVorbisSource(device, parent);
    case pfOggOpus:
        return new TOpusSource(device, parent);
    case pfMpegAudio:
        return platformFactory() ? platformFactory()(device, parent, pfMpegAudio) : nullptr;
    case pfMpeg4Audio:
        return platformFactory() ? platformFactory()(device, parent, pfMpeg4Audio) : nullptr;
    default:
        return nullptr;
    }
}

QStringList TPcmSource::supportedFileExtensions(bool withWildcard)
{
    // Built on the first call and then kept, so the platform decoder must be registered before
    // that for its extensions to appear.
    static const QStringList plain = [] {
        QStringList l{QStringLiteral("wav"), QStringLiteral("ogg"), QStringLiteral("opus")};
        if (platformFactory())
            l << QStringLiteral("mp3") << QStringLiteral("mp4") << QStringLiteral("m4a") << QStringLiteral("aac")
              << QStringLiteral("wma") << QStringLiteral("flac");
        return l;
    }();
    if (!withWildcard)
        return plain;
    QStringList l;
    for (const QString &e : plain)
        l << QStringLiteral("*.") + e;
    return l;
}

void TPcmSource::advanceFrame()
{
    ++m_position;
    // The mask must be a power of two minus one; 0x3FFF reports every 16384 frames. Frame 16384 of
    // 65536 gives 25 percent, and an unknown frame count reports 0.
    if ((m_position & m_progressMask) == 0)
        emit readProgress(m_frameCount ? int(quint64(m_position) * 100 / m_frameCount) : 0);
}

bool TPcmSource::endOfRange(TTaskResult &result, const QString &message)
{
    emit readProgress(100);
    return result.set(message, TTaskResult::etEndOfData);
}

// Turns the range in milliseconds into frames: a start of 500 ms at 44100 Hz becomes frame 22050.
// A start past the data is an error, but an end past it is cut to the frame count.
bool TPcmSource::applyPlayRange(TTaskResult &result)
{
    const qint64 start = qint64(m_playStart) * m_sampleRate / 1000;
    if (start < 0 || qint64(m_frameCount) < start)
        return result.set(tr("Start position %1 is beyond the end of the sound file at %2.")
                              .arg(m_playStart)
                              .arg(length()),
                          TTaskResult::etGeneralError);
    m_startFrame = quint32(start);
    const qint64 end = qMin<qint64>(m_frameCount, qint64(m_playEnd) * m_sampleRate / 1000);
    if (end < 0)
        return result.set(tr("End position %1 precedes Start position %2.").arg(m_playEnd).arg(m_playStart),
                          TTaskResult::etGeneralError);
    m_endFrame = quint32(end);
    // An end frame of 0 means no limit, so the order of start and end is checked only when an end
    // is set.
    if (m_endFrame == 0 || m_startFrame < m_endFrame)
        return m_trimLeadingSilence ? skipLeadingSilence(result) : true;
    return result.set(tr("End position %1 precedes Start position %2.").arg(m_playEnd).arg(m_playStart),
                      TTaskResult::etGeneralError);
}

// Moves a start that falls inside a wave to a nearby point where the first channel crosses zero or
// is almost silent, so that playback does not begin with a jump. A start that is already quiet
// stays where it is.
bool TPcmSource::skipLeadingSilence(TTaskResult &result)
{
    const float threshold = 30.0f / 32768.0f;
    // The search covers 20 ms, which is 882 frames at 44100 Hz.
    const quint32 window = quint32(qint64(m_sampleRate) * 20 / 1000);
    if (!seekToStart(result))
        return false;
    bool ok = read(result);
    float p = ok && !m_frame.isEmpty() ? m_frame.at(0) : 0.0f;
    if (ok && std::fabs(p) > threshold) {
        for (;;) {
            ok = read(result);
            if (!ok)
                break;
            const float c = m_frame.at(0);
            // A product of zero or less means the signal changed sign between the previous sample
            // p and the current one c.
            if (c * p <= 0 || std::fabs(c) <= threshold) {
                // After a read, m_position is one past the frame just read. If c was frame 99, the
                // start becomes 99 when c is further from zero than p, otherwise 100.
                m_startFrame = std::fabs(c) > std::fabs(p) ? m_position - 1 : m_position;
                break;
            }
            // When the range or the window runs out without a crossing, m_startFrame keeps its
            // value.
            const bool last = m_endFrame != 0 && m_position >= m_endFrame;
            p = c;
            if (last || m_position > m_startFrame + window)
                break;
        }
    }
    // Running out of data during the search must not make open fail, so the error is cleared and
    // only the seek below decides the outcome.
    if (!ok)
        result.clear();
    // The search has consumed frames; without this seek the first read would come after the start.
    seekToStart(result);
    return result.isOk();
}

// Reaches the start by decoding and discarding frames. The position must not be past the start
// already, because this cannot go back, and each successful read has to advance m_position or the
// loop would not end.
bool TPcmSource::readForwardToStart(TTaskResult &result)
{
    while (m_position < m_startFrame)
        if (!read(result))
            return false;
    return true;
}

bool TPcmSource::convert(QIODevice *output, TTaskResult &result)
{
    result.clear();
    // Formats that are already compressed succeed with nothing written to the output; only wave
    // and other data is encoded.
    if (m_format != pfWave && m_format != pfOther)
        return true;
    if (!pcmEncoder())
        return result.set(tr("No Opus encoder is available."), TTaskResult::etGeneralError);
    pcmEncoder()(this, output, result, [this](int percent) { emit encodingProgress(percent); });
    // Success is taken from the result, not from the encoder's return value.
    return result.isOk();
}

// ---- TRawSource ----

TRawSource::TRawSource(const QVector<float> &samples, int sampleRate, int channels, QObject *parent)
    : TPcmSource(nullptr, parent, pfOther), m_samples(samples)
{
    m_sampleRate = sampleRate;
    m_channels = channels;
}

bool TRawSource::open(TTaskResult &result)
{
    if (m_channels <= 0)
        return result.set(tr("Unable to open raw source, channels = 0."), TTaskResult::etGeneralError);
    if (m_sampleRate <= 0)
        return result.set(tr("Unable to open raw source, rate = 0."), TTaskResult::etGeneralError);
    // Sized before applyPlayRange, which may already read frames when trimming is on.
    m_frame.fill(0.0f, m_channels);
    m_position = 0;
    // Samples that do not fill a last frame are left out: 7 samples in 2 channels make 3 frames.
    // This also overwrites an earlier setFrameCount().
    m_frameCount = quint32(m_samples.size() / m_channels);
    // Without trimming the position stays at 0 even if the range starts later; seekToStart() moves
    // it there.
    return applyPlayRange(result);
}

bool TRawSource::read(TTaskResult &result)
{
    if (m_position >= m_frameCount || (m_endFrame != 0 && m_position >= m_endFrame)) {
        // Leaves silence in frame() for a caller that still uses it after the end.
        m_frame.fill(0.0f);
        return endOfRange(result);
    }
    const qint64 base = qint64(m_position) * m_channels;
    // value() gives 0 beyond the stored samples, so a frame count raised by setFrameCount() reads
    // as silence there.
    for (int c = 0; c < m_channels; ++c)
        m_frame[c] = m_samples.value(int(base + c));
    advanceFrame();
    return true;
}

bool TRawSource::seekToStart(TTaskResult &)
{
    m_position = m_startFrame;
    return true;
}

// ---- TMidiSource ----

TMidiSource::TMidiSource(QIODevice *device, QObject *parent) : TMediaSource(device, parent), m_smf(new TSMF(false)) {}

TMidiSource::~TMidiSource()
{
    // Pointers obtained from smf() are valid only as long as this source.
    delete m_smf;
}

bool TMidiSource::open(TTaskResult &result)
{
    // Reset first, so that smf() returns null after a failed open.
    m_opened = false;
    if (!openDevice())
        return result.set(tr("Unable to open midi source for reading."), TTaskResult::etGeneralError);
    m_duration = 0;
    m_startEvent = 0;
    const QString error = m_smf->readFrom(m_device);
    if (!error.isEmpty())
        return result.set(error, TTaskResult::etGeneralError);
    if (m_playStart > 0 || m_playEnd > 0)
        m_startEvent = m_smf->truncateAtMs(m_playStart, m_playEnd);
    // Taken after the truncation, so it reflects the cut. The start is then subtracted: 5000 ms
    // with a start at 2000 gives a length of 3000.
    m_duration = m_smf->durationMs();
    if (m_playStart > 0 && m_playStart < m_duration)
        m_duration -= m_playStart;
    m_opened = true;
    return true;
}

// Succeeds without delivering anything, so a loop that reads until failure would never end here.
bool TMidiSource::read(TTaskResult &) { return true; }

bool TMidiSource::seekToStart(TTaskResult &) { return true; }

bool TMidiSource::queryInt(int id, int *answer)
{
    // Sets the answer to 0 first, which is what an unknown id leaves behind.
    TMediaSource::queryInt(id, answer);
    int value = 0;
    switch (id) {
    case 0: value = m_smf->key().keyTonality; break;
    case 1: value = m_smf->key().fifths(); break;
    case 3: value = m_smf->tempo(); break;
    case 4: value = m_smf->timeSig(); break;
    default: return false;
    }
    if (answer)
        *answer = value;
    return true;
}
