#pragma once

// Recorded cadences of the cadence drill (C_CADENCE_MIDI_FILES).

#include "database/datarecord.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

class TCadenceFilter;
class TTaskResult;

struct TCadenceMidiFile
{
    QString fileName;
    int ukId1 = 0, ukId2 = 0;
    int usaPerfAuthId1 = 0, usaPerfAuthId2 = 0;
    int usaAuthId1 = 0, usaAuthId2 = 0;
    int chordNumId1 = 0, chordNumId2 = 0;
    bool major = true;
    bool melody = false;
    // The cadence as a notation document.
    QByteArray xml;
    bool isPiano = false;
};

class TCadenceMidiFileList : public TOwnedPointerList<TCadenceMidiFile>
{
public:
    static TCadenceMidiFileList &instance();
    bool load(TTaskResult &result, const QSqlDatabase &db);
    // A random recording matching the filter's mode, melody flag and cadence pair; null when none does.
    const TCadenceMidiFile *randomFile(const TCadenceFilter &filter) const;
};
