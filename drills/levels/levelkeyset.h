#pragma once

#include <QPair>
#include <QSqlDatabase>

#include "theory/key.h"

class TSqlQuery;
class TTaskResult;
class TTopicLevelBatch;

// Which key signatures a level may use (none, one to seven sharps, one to
// seven flats) and whether the key signature is shown.
class TLevelKeySet
{
public:
    TLevelKeySet() { reset(); }
    void reset();

    bool showKeySignature;
    // index = number of sharps / flats; index 0 of either is the key
    // signature without accidentals
    bool sharpKeys[8];
    bool flatKeys[8];

    void bindValues(TSqlQuery &query) const;
    void readValues(const TSqlQuery &query);
    int selectedCount() const;
    TKeyList keys(int tonality) const;
    // (accidentals, sharps) of a random selected major key; no accidentals
    // always reads as sharps.
    QPair<int, bool> randomKeySignature() const;

    bool operator==(const TLevelKeySet &o) const;
    bool operator!=(const TLevelKeySet &o) const { return !(*this == o); }
};

// The explicit keys of a chord level (L_KEY), sorted by tonality, then
// number of accidentals, flats before sharps. Rows outside tonality 1 to 3
// or 0 to 7 accidentals are skipped.
bool readLevelKeys(TKeyList &keys, TTaskResult &result, TTopicLevelBatch &batch, int levelNum);
bool writeLevelKeys(const TKeyList &keys, TTaskResult &result, const QSqlDatabase &db, int levelNum);
