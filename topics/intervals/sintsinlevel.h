#pragma once

#include "drills/levelcontrollers.h"
#include "drills/levels/intervalgroup.h"
#include "drills/topiclevel.h"
#include "topics/intervals/intervalrangeeditor.h"

class QPushButton;
class TSelectControllers;
class TSelectIntervalsGrid;

// One level of interval singing: the intervals to sing above (group 1) or
// below (group 2) a given note, the singing range with an optional fixed
// starting note, and the devices that may show the notes.
class TSIntSinLevel : public TTopicLevel
{
    Q_OBJECT
public:
    explicit TSIntSinLevel(QObject *parent = nullptr);

    QString check() override;
    void bindValues(TSqlQuery &query) override;
    void readValues(const TSqlQuery &query) override;
    bool readSubLevels(TTaskResult &result, TTopicLevelBatch &batch) override;
    bool writeSubLevels(TTaskResult &result, const QSqlDatabase &db) override;

    // Width and directions of the chosen pairs into the range block.
    void prepareRangeCheck();

    TLevelControllers controllers;
    TLevelIntervalGroup intervals;

    static const QList<int> &offeredIntervals();
    // The range message of a singing level: the fixed-note or the width text.
    static QString singingRangeCheck(TStartNoteRange &range);
};

class TSIntSinLevelEditor : public TIntervalRangeLevelEditor
{
    Q_OBJECT
public:
    explicit TSIntSinLevelEditor(QWidget *parent = nullptr);

    void retranslateUi() override;
    void readLevel() override;
    void writeLevel() override;

    TSelectControllers *selectControllers = nullptr;


private:
    TTopicLevel *ownLevel() const override;
    void prepareRangeCheck() override;
};
