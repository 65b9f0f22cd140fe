/*
 * Loads a stored score from a device, cuts it to the requested ranges and derives two results from
 * the cut score: MIDI data for playing and a blob for convert(). A successful open() must come
 * before convert(), which only writes out the bytes kept by it.
 */
#include "notation/io/notationsource.h"

#include "core/taskresult.h"
#include "notation/io/notationdocument.h"
#include "notation/score.h"
#include "sound/midi/smf.h"

#include <QIODevice>

TNotationSource::TNotationSource(QIODevice *device, QObject *parent) : TMidiSource(device, parent) {}

TMediaSource *TNotationSource::create(QIODevice *device, QObject *parent)
{
    return new TNotationSource(device, parent);
}

bool TNotationSource::open(TTaskResult &result)
{
    // Earlier results are dropped before anything can fail, so after a failed open convert() finds
    // no data and reports an error.
    setMidiOpened(false, 0);
    m_fullBars = 0;
    m_storedData.clear();
    if (!openDevice() || !m_device->isReadable())
        return result.set(tr("Unable to open notation source for reading."), TTaskResult::etGeneralError);
    // a second opening reads the same bytes again
    if (!m_device->isSequential()) {
        // The first opening records where the data starts, which need not be 0; later ones seek
        // back there.
        if (m_deviceStart < 0)
            m_deviceStart = m_device->pos();
        else
            m_device->seek(m_deviceStart);
    }
    const QByteArray bytes = m_device->readAll();

    TNotationScore score(nullptr);
    const QString error = TNotationDocument::load(score, bytes);
    if (!error.isEmpty())
        return result.set(error, TTaskResult::etGeneralError);
    // Trimming comes first, because the bar count, the blob and the notes must describe the same
    // extract.
    score.trimToRange(playStart(), playEnd(), secondStart(), secondEnd());
    m_fullBars = score.fullBarCount();
    m_storedData = TNotationDocument::toBlob(score);

    TMidiPlayTrackSet notes;
    score.getPlayNotes(notes, -1);
    TSMF *smf = midiData();
    smf->clear();
    smf->setFromTrackSet(notes);
    setMidiOpened(true, smf->durationMs());
    result.clear();
    return true;
}

bool TNotationSource::convert(QIODevice *output, TTaskResult &result)
{
    result.clear();
    if (m_storedData.isEmpty())
        return result.set(tr("Unable to open notation source for reading."), TTaskResult::etGeneralError);
    if (!output || (!output->isOpen() && !output->open(QIODevice::WriteOnly)))
        return result.set(tr("Unable to write the notation data."), TTaskResult::etGeneralError);
    if (output->write(m_storedData) != m_storedData.size())
        return result.set(tr("Unable to write the notation data."), TTaskResult::etGeneralError);
    return true;
}
