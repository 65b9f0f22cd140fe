#pragma once

#include "drills/levelcontrollers.h"
#include "drills/levels/levelmelody.h"
#include "drills/topiclevel.h"

class TSqlQuery;

// One sight-singing level: how many notes, whether another octave counts,
// immediate feedback, the melody block and the answer devices (solfege).
class TSSigSinLevel : public TTopicLevel
{
    Q_OBJECT
public:
    static constexpr int TopicNum = 245;
    static constexpr int MinPitches = 3;
    static constexpr int MaxPitches = 16;

    explicit TSSigSinLevel(QObject *parent = nullptr);

    QString check() override;
    void bindValues(TSqlQuery &query) override;
    void readValues(const TSqlQuery &query) override;
    bool readSubLevels(TTaskResult &result, TTopicLevelBatch &batch) override;
    bool writeSubLevels(TTaskResult &result, const QSqlDatabase &db) override;

    TLevelControllers controllers;
    bool differentOctaveOk = false;
    bool giveFeedback = false;
    TLevelMelodyRhythm melody;
    int numPitches = 3;
};
