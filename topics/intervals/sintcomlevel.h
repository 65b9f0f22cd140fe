#pragma once

#include "drills/levels/intervalgroup.h"
#include "drills/topiclevel.h"

// One level of interval comparison: the intervals, whether both intervals
// start on one note (else how far apart at most) and whether the second may
// go the other way.
class TSIntComLevel : public TTopicLevel
{
    Q_OBJECT
public:
    explicit TSIntComLevel(QObject *parent = nullptr);

    QString check() override;
    void bindValues(TSqlQuery &query) override;
    void readValues(const TSqlQuery &query) override;
    bool readSubLevels(TTaskResult &result, TTopicLevelBatch &batch) override;
    bool writeSubLevels(TTaskResult &result, const QSqlDatabase &db) override;

    bool startNoteSame = true;
    int startNoteInterval = 0;   // semitones 1..12; 0 = not chosen
    bool eitherUpDown = false;
    TLevelIntervalGroup intervals;

    static const QList<int> &offeredIntervals();
};
