#pragma once

#include "drills/levels/levelrhythm.h"
#include "drills/topiclevel.h"

class TSqlQuery;

// One level of pulse tapping: by which bar tapping must start, the running
// comments, the time signature display and the rhythm block of the extracts.
class TSPulTapLevel : public TTopicLevel
{
    Q_OBJECT
public:
    explicit TSPulTapLevel(QObject *parent = nullptr) : TTopicLevel(parent) { rhythm.setAvailableTimeSigs(); }

    // The six time signatures the editor offers.
    static QList<int> offeredTimeSigs();

    QString check() override { return rhythm.check(1, 1); }
    void bindValues(TSqlQuery &query) override;
    void readValues(const TSqlQuery &query) override;
    bool readSubLevels(TTaskResult &result, TTopicLevelBatch &batch) override
    {
        return rhythm.readSubLevels(result, batch, levelNum);
    }
    bool writeSubLevels(TTaskResult &result, const QSqlDatabase &db) override
    {
        return rhythm.writeSubLevels(result, db, levelNum);
    }

    int startByBar = 5;
    bool giveFeedback = true;
    bool displayTimeSig = true;
    TLevelRhythm rhythm;
};
