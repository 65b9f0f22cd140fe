#pragma once

#include <QCoreApplication>
#include <QList>
#include <QSqlDatabase>

#include "database/datarecord.h"
#include "theory/duration.h"
#include "theory/timesig.h"

class TRhythmGenerator;
class TSqlQuery;
class TTaskResult;
class TTopicLevelBatch;

// Tapping tolerance in ticks of an accuracy code 0 to 5 (5: half the given
// value, the shortest note); 0 for any other code.
int accuracyTolerance(int code, int value);

// What the rhythms of one time signature of a rhythm level may use (one
// L_RHYTHM_TIME row with its L_RHYTHM_NOTE and L_RHYTHM_FRAGMENT rows).
class TLevelRhythmTimeSig
{
    Q_DECLARE_TR_FUNCTIONS(TLevelRhythmTimeSig)
public:
    TTimeSig timeSig = TTimeSigClass::ts44;
    QList<TDuration> noteValues;
    bool anacrusis = false;
    bool syncopated = false;
    qint32 numberBar = 2;
    qint32 numberBarMax = 2;
    bool playPercussive = false;
    bool playMelodic = true;
    qint32 tempo = 90;
    qint32 tempoMax = 90;
    // Tapping accuracy code 0 to 5; 2 judges to the semiquaver.
    qint32 accuracy = 2;
    bool useSpecificFragments = false;
    QList<int> fragments;
    QList<int> tupletFragments;

    // The database number of a time signature code, 0 when it has none.
    static int timeSigNumber(int code);
    // The code of a database number, tsNone when the data does not hold it.
    static TTimeSig timeSigOfNumber(int number);

    void bindValues(TSqlQuery &query, int levelNum) const;
    void readValues(const TSqlQuery &query);
    int randomTempo() const;
    // True for a melodic rhythm.
    bool pickOption() const;
    void setGeneratorOptions(TRhythmGenerator &generator, bool melodic) const;
    int accuracyWindow(int value) const { return accuracyTolerance(accuracy, value); }
    // The shortest note value code (rests included, dots ignored), 0 for none.
    int shortestNote() const;
    bool setDefaultTempo();
    bool onlyRests() const;
    QString check(int minNoteValues) const;
};

// The time signatures of a rhythm level, each with its settings.
class TLevelRhythm
{
    Q_DECLARE_TR_FUNCTIONS(TLevelRhythm)
public:
    TLevelRhythm();
    ~TLevelRhythm();
    TLevelRhythm(const TLevelRhythm &) = delete;
    TLevelRhythm &operator=(const TLevelRhythm &) = delete;

    // The time signatures a rhythm level may offer.
    QList<int> availableTimeSigs;
    TOwnedPointerList<TLevelRhythmTimeSig> timeSigItems;

    void setAvailableTimeSigs();
    bool readSubLevels(TTaskResult &result, TTopicLevelBatch &batch, int levelNum);
    bool writeSubLevels(TTaskResult &result, const QSqlDatabase &db, int levelNum) const;
    QString check(int minTimeSigs, int minNoteValues) const;
    TLevelRhythmTimeSig *randomTimeSig() const;
    int indexOfTimeSig(int timeSig) const;
    TLevelRhythmTimeSig *item(int timeSig) const;
    void timeSigList(QList<int> &out) const;
    void clear() { timeSigItems.clear(); }
};
