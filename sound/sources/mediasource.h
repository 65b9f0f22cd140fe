#pragma once
// Playable sound made from stored bytes: PCM sources for the wave output and
// MIDI sources for the player. Fallible operations fill a result.

#include <QObject>

class QIODevice;
class TSMF;
class TTaskResult;

class TMediaSource : public QObject
{
    Q_OBJECT
public:
    TMediaSource(QIODevice *device, QObject *parent) : QObject(parent), m_device(device) {}

    virtual bool open(TTaskResult &result) = 0;
    virtual bool seekToStart(TTaskResult &result) = 0;
    // Milliseconds, 0 when not known.
    virtual qint64 length() const = 0;
    virtual bool isPcm() const { return false; }

protected:
    QIODevice *m_device;
};

// A Standard MIDI File played by the MIDI player.
class TMidiSource : public TMediaSource
{
    Q_OBJECT
public:
    TMidiSource(QIODevice *device, QObject *parent);
    ~TMidiSource() override;

    bool open(TTaskResult &result) override;
    bool seekToStart(TTaskResult &result) override;
    qint64 length() const override { return 0; }
    const TSMF *smf() const { return m_smf; }

private:
    TSMF *m_smf = nullptr;
};

// PCM decoders register themselves here: given a device positioned at the
// data, return a source or null when the data is not theirs (result untouched)
// or is theirs but broken (result set).
using TPcmSourceFactory = TMediaSource *(*)(QIODevice *device, QObject *parent, TTaskResult &result);
void registerPcmSourceFactory(TPcmSourceFactory factory);
TMediaSource *createPcmSource(QIODevice *device, QObject *parent, TTaskResult &result);

// Format of PCM data from its first bytes; the device position is unchanged.
enum TPcmFormat { pfWave = 0, pfOggVorbis = 1, pfOggOpus = 2, pfMpegAudio = 3, pfMpeg4Audio = 4, pfOther = 7 };
TPcmFormat detectPcmFormat(QIODevice *device);
