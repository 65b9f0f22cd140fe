#pragma once

#include "drills/levelcontrollers.h"
#include "drills/levels/levelchord.h"
#include "drills/topiclevel.h"
#include "theory/key.h"

// One level of chord singing (topics 212 and 216): the chords sung upward
// or downward, the screen controllers that show their notes, and either a
// starting note from the level's range or keys and contexts.
class TSChoSinLevel : public TTopicLevel
{
    Q_OBJECT
public:
    explicit TSChoSinLevel(QObject *parent = nullptr);

    QString check() override;
    void bindValues(TSqlQuery &query) override;
    void readValues(const TSqlQuery &query) override;
    bool readSubLevels(TTaskResult &result, TTopicLevelBatch &batch) override;
    bool writeSubLevels(TTaskResult &result, const QSqlDatabase &db) override;

    // The largest chord's span and the directions into the range block.
    void prepareRangeCheck();

    bool startKeys = false;
    TLevelChord chords;
    TLevelControllers controllers;
    TKeyList keys;
};
