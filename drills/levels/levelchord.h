#pragma once

#include <QSqlDatabase>

#include "theory/chord.h"
#include "theory/key.h"

class TSqlQuery;
class TStartNoteRange;
class TTaskResult;
class TTopicLevelBatch;

// The chords of a chord level: copies of the reference chords with the
// contexts the teacher selected (L_CHORD, L_CHORD_CONTEXT) and the
// directions melodic chords may be played in (CHORD_UP, CHORD_DOWN).
class TLevelChord : public TChordList
{
    Q_DECLARE_TR_FUNCTIONS(TLevelChord)
public:
    TLevelChord() : TChordList(true) {}
    TLevelChord(const TLevelChord &) = delete;
    TLevelChord &operator=(const TLevelChord &) = delete;

    bool chordUp = true;
    bool chordDown = false;

    void bindDirections(TSqlQuery &query) const;
    void readDirections(const TSqlQuery &query);
    bool readSubLevels(TTaskResult &result, TTopicLevelBatch &batch, int levelNum);
    bool writeSubLevels(TTaskResult &result, const QSqlDatabase &db, int levelNum) const;

    QString missingContextError() const;
    QString keyContextError(const TKeyList &keys) const;

    TChord *randomChord() const;
    // Up to count random chords, sorted by name, into out (which must not
    // own its items);
    // returns a random index into out, -1 when out is empty.
    int randomChords(TChordList &out, int count, bool requireVoicings) const;
    bool randomDirectionUp() const;
    bool hasDirection() const { return chordUp || chordDown; }
    int maxSpan(bool withVoicings) const;
    void setRangeOptions(TStartNoteRange &range, bool forceUp) const;

    TChord *addChord(int chordNum);
    TChord *chordOrAdd(int chordNum);
    void setChords(const QList<int> &chordNums);
    void resetContexts();
    void copyFrom(const TChordList &other, bool clearFirst);
    void assign(const TChordList &other) { copyFrom(other, true); }
};
