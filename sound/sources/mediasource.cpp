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
