#pragma once

#include "drills/levelcontrollers.h"
#include "drills/levels/intervalgroup.h"
#include "drills/topiclevel.h"

// One level of interval recognition: the intervals, whether they are heard
// alone or at the start or end of a melody, the answer devices and an
// optional fixed starting note.
class TSIntRecLevel : public TTopicLevel
{
    Q_OBJECT
public:
    explicit TSIntRecLevel(QObject *parent = nullptr);

    QString check() override;
    void bindValues(TSqlQuery &query) override;
    void readValues(const TSqlQuery &query) override;
    bool readSubLevels(TTaskResult &result, TTopicLevelBatch &batch) override;
    bool writeSubLevels(TTaskResult &result, const QSqlDatabase &db) override;

    // True when the interval opens the melody (a coin when both ends are allowed).
    bool melodyAtStart() const;
    bool hasCompoundIntervals() const;
    // Content width and directions of the intervals into the start-note block.
    void updateRangeInfo();

    bool melody = false;
    bool melodyStart = false;
    bool melodyEnd = false;
    TLevelControllers controllers;
    TLevelIntervalGroup intervals;

    static const QList<int> &offeredIntervals();
};
