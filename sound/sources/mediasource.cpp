#include "sound/sources/mediasource.h"

#include "drills/base/taskresult.h"
#include "sound/midi/smf.h"

#include <QIODevice>
#include <QVector>

TMidiSource::TMidiSource(QIODevice *device, QObject *parent) : TMediaSource(device, parent) {}

TMidiSource::~TMidiSource()
{
    delete m_smf;
}

bool TMidiSource::open(TTaskResult &result)
{
    delete m_smf;
    m_smf = new TSMF;
    const QString error = m_smf->readFrom(m_device);
    if (error.isEmpty())
        return true;
    delete m_smf;
    m_smf = nullptr;
    return result.set(error, TTaskResult::etGeneralError);
}

bool TMidiSource::seekToStart(TTaskResult &result)
{
    if (!m_smf)
        return result.set(tr("MIDI data has not been opened."), TTaskResult::etGeneralError);
    return true;
}

static QVector<TPcmSourceFactory> &pcmFactories()
{
    static QVector<TPcmSourceFactory> list;
    return list;
}

void registerPcmSourceFactory(TPcmSourceFactory factory)
{
    if (!pcmFactories().contains(factory))
        pcmFactories().append(factory);
}

TMediaSource *createPcmSource(QIODevice *device, QObject *parent, TTaskResult &result)
{
    const qint64 start = device->pos();
    for (TPcmSourceFactory f : pcmFactories()) {
        device->seek(start);
        if (TMediaSource *s = f(device, parent, result))
            return s;
        if (!result.isOk())
            return nullptr;
    }
    device->seek(start);
    return nullptr;
}

TPcmFormat detectPcmFormat(QIODevice *device)
{
    const QByteArray h = device->peek(40);
    auto at = [&h](int offset, const QByteArray &bytes) { return h.mid(offset, bytes.size()) == bytes; };
    if (at(0, "OggS") && at(28, QByteArray("\x01vorbis", 7)))
        return pfOggVorbis;
    if (at(0, "OggS") && at(28, "OpusHead"))
        return pfOggOpus;
    if (at(0, "RIFF") && at(8, "WAVE"))
        return pfWave;
    if (at(0, QByteArray("\xff\xfa", 2)) || at(0, QByteArray("\xff\xfb", 2)))
        return pfMpegAudio;
    if (at(4, "ftypM4A "))
        return pfMpeg4Audio;
    return pfOther;
}
