#pragma once

#include "drills/levels/levelrhythm.h"
#include "drills/topiclevel.h"

class TSqlQuery;

// One level of metre recognition: the time signatures the student chooses
// among, each with the rhythms it may play, in the rhythm block.
class TSMetRecLevel : public TTopicLevel
{
    Q_OBJECT
public:
    explicit TSMetRecLevel(QObject *parent = nullptr) : TTopicLevel(parent) { rhythm.setAvailableTimeSigs(); }

    // The twelve time signatures the editor offers, in its order.
    static QList<int> offeredTimeSigs();

    QString check() override;
    // The level row's own columns are written as constants and never read.
    void bindValues(TSqlQuery &query) override;
    bool readSubLevels(TTaskResult &result, TTopicLevelBatch &batch) override
    {
        return rhythm.readSubLevels(result, batch, levelNum);
    }
    bool writeSubLevels(TTaskResult &result, const QSqlDatabase &db) override
    {
        return rhythm.writeSubLevels(result, db, levelNum);
    }

    TLevelRhythm rhythm;
};
