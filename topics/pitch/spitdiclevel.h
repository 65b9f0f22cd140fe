#pragma once

#include "drills/levelcontrollers.h"
#include "drills/levels/levelmelody.h"
#include "drills/topiclevel.h"

class TMel_Melody;
class TRhythmGenerator;
class TSqlQuery;

// One level of pitch dictation: the answer devices, the melody settings the
// notes are drawn from, how many notes a question has and its question types.
class TSPitDicLevel : public TTopicLevel
{
    Q_OBJECT
public:
    static constexpr int TopicNum = 244;
    static constexpr int MinPitches = 3;
    static constexpr int MaxPitches = 16;

    explicit TSPitDicLevel(QObject *parent = nullptr);

    QString check() override;
    void bindValues(TSqlQuery &query) override;
    void readValues(const TSqlQuery &query) override;
    bool readSubLevels(TTaskResult &result, TTopicLevelBatch &batch) override;
    bool writeSubLevels(TTaskResult &result, const QSqlDatabase &db) override;

    void setGeneratorOptions(TMel_Melody &melody) const;
    // Half notes in 4/4, enough bars for the number of pitches.
    void setRhythmOptions(TRhythmGenerator &rhythm) const;
    static int barsFor(int pitches) { return pitches <= 4 ? 2 : pitches <= 8 ? 4 : 8; }

    TLevelControllers controllers;
    TLevelMelodyRhythm melody;
    int numPitches = 3;
    bool placeOnStaff = true;
    bool scaleDegree = false;
};
