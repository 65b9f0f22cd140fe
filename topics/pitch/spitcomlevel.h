#pragma once

#include "drills/levels/levelpitchset.h"
#include "drills/topiclevel.h"

class TSqlQuery;

// One level of pitch comparison: which directions the second note may take,
// the interval range, the allowed pitch classes, the second note's
// instrument and whether the notes frame a melody.
class TSPitComLevel : public TTopicLevel
{
    Q_OBJECT
public:
    explicit TSPitComLevel(QObject *parent = nullptr);

    // Interval steps 0..12 are semitones; step 13 is the compound octave.
    static constexpr int MaxStep = 13;
    static int stepSemitones(int step) { return step >= MaxStep ? 24 : step; }

    QString check() override;
    void bindValues(TSqlQuery &query) override;
    void readValues(const TSqlQuery &query) override;

    // A random pair from every pair the level allows; (0, 0) when none.
    void pickNotePair(int &first, int &second) const;
    // Every allowed pair, in the order the picker draws from.
    QList<QPair<int, int>> allowedPairs() const;

    int melodyBars = 0;
    bool allowHigher = false;
    bool allowLower = false;
    bool allowSame = false;
    bool instrumentSame = true;
    bool instrumentDiff = false;
    TLevelPitchSet notes;
    int minInterval = 0;
    int maxInterval = 12;
};
