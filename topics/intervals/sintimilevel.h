#pragma once

#include "drills/levels/intervalgroup.h"
#include "drills/topiclevel.h"
#include "topics/intervals/intervalrangeeditor.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class TSelectIntervalsGrid;

// One level of interval imitation: intervals played rising (group 1),
// falling (2) or together (3) and sung back; the directions a harmonic
// interval may be sung back in and whether its name is shown.
class TSIntImiLevel : public TTopicLevel
{
    Q_OBJECT
public:
    explicit TSIntImiLevel(QObject *parent = nullptr);

    QString check() override;
    void bindValues(TSqlQuery &query) override;
    void readValues(const TSqlQuery &query) override;
    bool readSubLevels(TTaskResult &result, TTopicLevelBatch &batch) override;
    bool writeSubLevels(TTaskResult &result, const QSqlDatabase &db) override;

    // 1 (sing downwards) or 0 (upwards) for a pair of the group.
    int chooseDirection(int group) const;
    void prepareRangeCheck();

    TLevelIntervalGroup intervals;
    bool intUp = true;
    bool intDown = false;
    bool displayName = false;
};

class TSIntImiLevelEditor : public TIntervalRangeLevelEditor
{
    Q_OBJECT
public:
    explicit TSIntImiLevelEditor(QWidget *parent = nullptr);

    void retranslateUi() override;
    void readLevel() override;
    void writeLevel() override;

    QGroupBox *directionGroup = nullptr;
    QCheckBox *intUp = nullptr;
    QCheckBox *intDown = nullptr;
    QGroupBox *optionGroup = nullptr;
    QCheckBox *displayNameCB = nullptr;

public slots:
    void on_intervals_intervalChanged();

private:
    TTopicLevel *ownLevel() const override;
    void prepareRangeCheck() override;
};
