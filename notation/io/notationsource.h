#pragma once
// Stored notation played like any sound: the document is loaded into a
// headless score, cut to the extract of the source's ranges (bars from the
// play range, beats from the second range, numbered from 1, 0 for not
// restricted) and played as MIDI data of all its parts.

#include "sound/sources/mediasource.h"

#include <QByteArray>

class TNotationSource : public TMidiSource
{
    Q_OBJECT
public:
    TNotationSource(QIODevice *device, QObject *parent);

    // Length() is the MIDI data's duration in milliseconds.
    bool open(TTaskResult &result) override;
    // Writes the cut score as a notation blob.
    bool convert(QIODevice *output, TTaskResult &result) override;

    // Full bars of the opened score (an anacrusis not counted).
    int fullBars() const { return m_fullBars; }
    QByteArray storedData() const { return m_storedData; }

    // The factory start-up installs for the audio facade.
    static TMediaSource *create(QIODevice *device, QObject *parent);

private:
    int m_fullBars = 0;
    QByteArray m_storedData;
    qint64 m_deviceStart = -1;
};
