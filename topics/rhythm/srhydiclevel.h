/*
 * Connects a TLevelRhythm block to a topic level by passing checks, loading and saving on to it.
 */
#pragma once

#include "drills/levels/levelrhythm.h"
#include "drills/topiclevel.h"

// One level of rhythm dictation: everything lives in the rhythm block.
class TSRhyDicLevel : public TTopicLevel
{
    Q_OBJECT
public:
    explicit TSRhyDicLevel(QObject *parent = nullptr) : TTopicLevel(parent) { rhythm.setAvailableTimeSigs(); }

    QString check() override { return rhythm.check(1, 1); }
    bool readSubLevels(TTaskResult &result, TTopicLevelBatch &batch) override
    {
        // The sublevels are read for levelNum, so it must hold this level's number before the
        // call.
        return rhythm.readSubLevels(result, batch, levelNum);
    }
    bool writeSubLevels(TTaskResult &result, const QSqlDatabase &db) override
    {
        return rhythm.writeSubLevels(result, db, levelNum);
    }

    TLevelRhythm rhythm;
};
