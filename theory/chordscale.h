#pragma once

#include <QList>

#include "database/datarecord.h"

class QSqlDatabase;
class TChord;
class TScale;
class TTaskResult;

// One chord and the scales that suit it. Held by number and resolved on
// every read, so a chord or scale deleted since the load is never reached.
class TChordScaleRelation
{
public:
    int chordNum = 0;
    QList<int> scaleNums;

    // The chord of the chord data with that number, or null.
    TChord *chord() const;
    // The related scales that still exist, in SCALE_NUM order.
    QList<TScale *> scales() const;
};

class TChordScaleRelationList : public TOwnedPointerList<TChordScaleRelation>
{
public:
    static TChordScaleRelationList &instance();

    bool load(TTaskResult &result, const QSqlDatabase &db);
    // The relation of an existing chord with that number, or null.
    TChordScaleRelation *relationForChord(int chordNum) const;
};
