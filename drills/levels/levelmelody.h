#pragma once

#include <QCoreApplication>
#include <QList>
#include <QSqlDatabase>

#include "database/datarecord.h"
#include "drills/levels/levelclefs.h"
#include "drills/levels/levelkeyset.h"
#include "drills/levels/levelstartnoterange.h"

class TMel_Melody;
class TSqlQuery;
class TTaskResult;
class TTopicLevelBatch;

// The melodic material of one tonality (a L_MELODY_TONALITY row with its
// L_MELODY_SCADEG and L_MELODY_NOTESET rows).
class TLevelMelodyTonality
{
    Q_DECLARE_TR_FUNCTIONS(TLevelMelodyTonality)
public:
    qint32 tonality = 1;
    qint32 scaleDegreeSelection = 0;
    // Largest leap in semitones; 0 or less means no limit.
    qint32 intervalMax = 0;
    qint32 intervalRequired1 = 0;
    qint32 intervalRequired2 = 0;
    QList<int> scaleDegrees;
    QList<int> noteSets;

    void bindValues(TSqlQuery &query, int levelNum) const;
    void readValues(const TSqlQuery &query);
    QString check() const;
};

// The tonalities of a melody level, in row order.
class TLevelMelody : public TOwnedPointerList<TLevelMelodyTonality>
{
    Q_DECLARE_TR_FUNCTIONS(TLevelMelody)
public:
    TLevelMelody() : TOwnedPointerList<TLevelMelodyTonality>(true) {}

    bool readSubLevels(TTaskResult &result, TTopicLevelBatch &batch, int levelNum);
    bool writeSubLevels(TTaskResult &result, const QSqlDatabase &db, int levelNum) const;
    QString check() const;
    // The first item of the tonality, null when there is none.
    TLevelMelodyTonality *findTonality(int tonality) const;
    // A random tonality's key, note set and largest leap for the generator.
    void setGeneratorOptions(TMel_Melody &melody) const;
};

// What the melodies of a melody level may use: clefs, keys, tonalities with
// their material, time signatures, bars, rhythm difficulty, tempi and the
// first-note help. Scalar settings are columns of the topic's level row.
class TLevelMelodyRhythm
{
    Q_DECLARE_TR_FUNCTIONS(TLevelMelodyRhythm)
public:
    enum TimeSigIndex { Time24 = 0, Time34, Time44, Time68, Time98, Time128, TimeSigCount };
    // The time signature code of each flag.
    static int timeSigOf(int index);
    // Pitch dictation and sight singing keep no tempi and store the starting
    // pitch with 0 and 1 exchanged.
    static bool isSungTopic(int topicNum) { return topicNum == 244 || topicNum == 245; }

    TLevelMelodyRhythm();

    TLevelClefs clefs;
    TLevelKeySet keySet;
    TLevelMelody melody;
    bool timeSignatures[TimeSigCount];
    qint32 numberBar = 1;
    qint32 simpleRhythmLevel = 3;
    bool simpleRhythmRests = false;
    bool simpleQuaverTriplets = false;
    qint32 simpleTempo = 60;
    qint32 compoundRhythmLevel = 3;
    bool compoundRhythmRests = false;
    qint32 compoundTempo = 60;
    bool displayFirstNote = true;
    bool playFirstNote = true;
    bool studentPlayback = true;
    TLevelStartingPitch startingPitch;

    void bindValues(TSqlQuery &query, int topicNum) const;
    void readValues(const TSqlQuery &query, int topicNum);
    bool readSubLevels(TTaskResult &result, TTopicLevelBatch &batch, int levelNum)
    {
        return melody.readSubLevels(result, batch, levelNum);
    }
    bool writeSubLevels(TTaskResult &result, const QSqlDatabase &db, int levelNum) const
    {
        return melody.writeSubLevels(result, db, levelNum);
    }
    void selectDefaultTimeSignature() { timeSignatures[Time44] = true; }
    int timeSignatureCount() const;
    QString check() const;
    void setGeneratorOptions(TMel_Melody &generator) const;
};
