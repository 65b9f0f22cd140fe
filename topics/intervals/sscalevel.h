#pragma once

#include "drills/levelcontrollers.h"
#include "drills/levels/levelscale.h"
#include "drills/topiclevel.h"
#include "leveleditors/leveleditor.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class TLevelEditorScale;
class TSelectControllers;
class TSelectDirections;

// One level of scale recognition (and jazz scale recognition): the scales
// named, their directions, the answer devices and an optional fixed
// starting note; other starting notes come from the student's vocal range.
class TSScaLevel : public TTopicLevel
{
    Q_OBJECT
public:
    explicit TSScaLevel(QObject *parent = nullptr);

    QString check() override;
    void bindValues(TSqlQuery &query) override;
    void readValues(const TSqlQuery &query) override;
    bool readSubLevels(TTaskResult &result, TTopicLevelBatch &batch) override;
    bool writeSubLevels(TTaskResult &result, const QSqlDatabase &db) override;

    TLevelControllers controllers;
    TLevelScale scales;
};

class TSScaLevelEditor : public TLevelEditor
{
    Q_OBJECT
public:
    explicit TSScaLevelEditor(QWidget *parent = nullptr);

    void retranslateUi() override;
    void readLevel() override;
    void writeLevel() override;

    TSelectControllers *selectControllers = nullptr;
    QGroupBox *startGroup = nullptr;
    QRadioButton *startRandom = nullptr;
    QRadioButton *startFixed = nullptr;
    TSelectDirections *directionBox = nullptr;
    QLabel *note = nullptr;
    TLevelEditorScale *selectScales = nullptr;

private slots:
    void on_startFixed_clicked();
};
