#pragma once

#include <QCoreApplication>
#include <QSqlDatabase>

#include "theory/scale.h"

class TSqlQuery;
class TStartNoteRange;
class TTaskResult;
class TTopicLevelBatch;

// The scales of a scale level (L_SCALE, resolved against the program-wide
// scale list without owning them) and the directions they are played in
// (SCALE_UP, SCALE_DOWN, SCALE_UP_DOWN).
class TLevelScale
{
    Q_DECLARE_TR_FUNCTIONS(TLevelScale)
public:
    enum Direction { Up = 0, Down = 1, UpDown = 2 };
    // The supplied melodic minor, never asked descending alone.
    static constexpr int MelodicMinor = 3;

    TLevelScale();
    TLevelScale(const TLevelScale &) = delete;
    TLevelScale &operator=(const TLevelScale &) = delete;

    bool scaleUp = true;
    bool scaleDown = false;
    bool scaleUpDown = false;
    TScaleList scales;

    void bindDirections(TSqlQuery &query) const;
    void readDirections(const TSqlQuery &query);
    bool readSubLevels(TTaskResult &result, TTopicLevelBatch &batch, int levelNum);
    bool writeSubLevels(TTaskResult &result, const QSqlDatabase &db, int levelNum) const;

    QString check() const;
    int randomDirection() const;
    // A random (scale, direction) pair for singing; null when none fits,
    // leaving direction as it was.
    TScale *randomScaleAndDirection(int &direction, bool allowUpDown) const;
    // Up to count scales for an answer list, sorted by name, into out: the
    // level's scales, or copies that out owns when the level owns its scales
    // (out's former items are released as it owned them). With a question scale it is among them and its
    // index is returned; otherwise a random index, -1 when out is empty.
    int answerScales(TScaleList &out, int direction, int count, const TScale *questionScale) const;
    void setRangeOptions(TStartNoteRange &range) const;
};
