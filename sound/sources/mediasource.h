#pragma once
// Playable sound made from stored bytes: decoded PCM sources for the wave
// output, MIDI sources for the player. Fallible operations fill a result;
// the end of the data or of the play range is etEndOfData.

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVector>

#include <functional>

class QIODevice;
class TSMF;
class TTaskResult;

// Sample rates a recording may have; others are refused as damaged.
const int kMinSampleRate = 1;
const int kMaxSampleRate = 384000;

class TMediaSource : public QObject
{
    Q_OBJECT
public:
    TMediaSource(QIODevice *device, QObject *parent);

    QIODevice *device() const { return m_device; }
    // Milliseconds from the start of the data, 0 for not set; used by the next open.
    void setPlayRange(int start, int end);
    void setSecondRange(int start, int end);
    int playStart() const { return m_playStart; }
    int playEnd() const { return m_playEnd; }
    int secondStart() const { return m_secondStart; }
    int secondEnd() const { return m_secondEnd; }

    // Milliseconds.
    virtual qint64 length() const = 0;
    virtual bool open(TTaskResult &result) = 0;
    virtual bool read(TTaskResult &result) = 0;
    virtual bool seekToStart(TTaskResult &result) = 0;
    virtual bool queryText(int id, QString *answer);
    virtual bool queryInt(int id, int *answer);
    // Writes the source in a stored format; the base writes nothing.
    virtual bool convert(QIODevice *output, TTaskResult &result);
    virtual bool isPcm() const { return false; }

signals:
    void encodingProgress(int percentComplete);

protected:
    // Opens the device read-only when it is not open yet.
    bool openDevice();

    QPointer<QIODevice> m_device;
    qint32 m_playStart = 0;
    qint32 m_playEnd = 0;
    qint32 m_secondStart = 0;
    qint32 m_secondEnd = 0;
};

// Format of PCM data from its first bytes.
enum TPcmFormat { pfWave = 0, pfOggVorbis = 1, pfOggOpus = 2, pfMpegAudio = 3, pfMpeg4Audio = 4, pfOther = 7 };

// Decoded audio: each read yields one frame, a float per channel, nominally
// -1 to +1, at the source's own rate and channel count.
class TPcmSource : public TMediaSource
{
    Q_OBJECT
public:
    using Format = TPcmFormat;

    TPcmSource(QIODevice *device, QObject *parent, TPcmFormat format);

    bool isPcm() const override { return true; }
    qint64 length() const override;
    bool convert(QIODevice *output, TTaskResult &result) override;

    // The device must be open; its position is unchanged.
    static TPcmFormat detectFormat(QIODevice *device);
    // A new unopened source for WAV, Vorbis or Opus data; with the platform
    // decoder, an opened source from it or null.
    static TPcmSource *createPcmSource(QIODevice *device, QObject *parent, bool usePlatformDecoder);
    static QStringList supportedFileExtensions(bool withWildcard);

    TPcmFormat format() const { return m_format; }
    int channels() const { return m_channels; }
    int sampleRate() const { return m_sampleRate; }
    quint32 frameCount() const { return m_frameCount; }
    quint32 position() const { return m_position; }
    quint32 startFrame() const { return m_startFrame; }
    quint32 endFrame() const { return m_endFrame; }
    const QVector<float> &frame() const { return m_frame; }
    bool trimLeadingSilence() const { return m_trimLeadingSilence; }
    void setTrimLeadingSilence(bool on) { m_trimLeadingSilence = on; }

signals:
    void readProgress(int percentComplete);

protected:
    void advanceFrame();
    bool applyPlayRange(TTaskResult &result);
    bool skipLeadingSilence(TTaskResult &result);
    bool readForwardToStart(TTaskResult &result);
    // Fails with etEndOfData after reporting 100 percent.
    bool endOfRange(TTaskResult &result, const QString &message = QString());

    quint32 m_progressMask = 0x3FFF;
    TPcmFormat m_format;
    int m_channels = 1;
    QVector<float> m_frame;
    quint32 m_frameCount = 0;
    quint32 m_position = 0;
    int m_sampleRate = 44100;
    quint32 m_startFrame = 0;
    quint32 m_endFrame = 0;
    bool m_trimLeadingSilence = false;
};

// Samples already in memory, frames interleaved.
class TRawSource : public TPcmSource
{
    Q_OBJECT
public:
    TRawSource(const QVector<float> &samples, int sampleRate, int channels, QObject *parent);

    bool open(TTaskResult &result) override;
    bool read(TTaskResult &result) override;
    bool seekToStart(TTaskResult &result) override;
    void setFrameCount(quint32 count) { m_frameCount = count; }
    const QVector<float> &samples() const { return m_samples; }

private:
    QVector<float> m_samples;
};

// A Standard MIDI File played by the MIDI player from its start event.
class TMidiSource : public TMediaSource
{
    Q_OBJECT
public:
    TMidiSource(QIODevice *device, QObject *parent);
    ~TMidiSource() override;

    bool open(TTaskResult &result) override;
    bool read(TTaskResult &result) override;
    bool seekToStart(TTaskResult &result) override;
    qint64 length() const override { return m_duration; }
    bool queryInt(int id, int *answer) override;
    const TSMF *smf() const { return m_opened ? m_smf : nullptr; }
    int startEvent() const { return m_startEvent; }

protected:
    // For sources that make their MIDI data themselves: the data, then opened with its duration.
    TSMF *midiData() const { return m_smf; }
    void setMidiOpened(bool opened, int durationMs)
    {
        m_opened = opened;
        m_duration = opened ? durationMs : 0;
        m_startEvent = 0;
    }

private:
    int m_duration = 0;
    TSMF *m_smf;
    int m_startEvent = 0;
    bool m_opened = false;
};

// Decoders of the platform (formats the program cannot read itself) and of
// notation data register here; without them those paths give nothing.
using TPlatformDecoderFactory = std::function<TPcmSource *(QIODevice *device, QObject *parent, TPcmFormat format)>;
void setPlatformDecoderFactory(TPlatformDecoderFactory factory);
using TNotationSourceFactory = std::function<TMediaSource *(QIODevice *device, QObject *parent)>;
void setNotationSourceFactory(TNotationSourceFactory factory);
TMediaSource *createNotationSource(QIODevice *device, QObject *parent);

// The encoder that stores PCM sources as Ogg Opus; reads the source from its
// current position to the end of its range, reporting percent done. The
// built-in one is TOpusEncoder; tests may put another in its place.
using TPcmEncoder = std::function<bool(TPcmSource *source, QIODevice *output, TTaskResult &result,
                                       const std::function<void(int)> &progress)>;
void setPcmEncoder(TPcmEncoder encoder);

inline TPcmFormat detectPcmFormat(QIODevice *device) { return TPcmSource::detectFormat(device); }
