#pragma once

#include "drills/levelcontrollers.h"
#include "drills/levels/levelscale.h"
#include "drills/topiclevel.h"
#include "leveleditors/leveleditor.h"

class QLabel;
class QPushButton;
class TLevelEditorScale;
class TSelectControllers;
class TSelectDirections;

// One level of scale singing (and jazz scale singing): the scales, the
// directions they are sung in, the range and the devices showing the notes.
class TSScaSinLevel : public TTopicLevel
{
    Q_OBJECT
public:
    explicit TSScaSinLevel(QObject *parent = nullptr);

    QString check() override;
    void bindValues(TSqlQuery &query) override;
    void readValues(const TSqlQuery &query) override;
    bool readSubLevels(TTaskResult &result, TTopicLevelBatch &batch) override;
    bool writeSubLevels(TTaskResult &result, const QSqlDatabase &db) override;

    TLevelControllers controllers;
    TLevelScale scales;
};

class TSScaSinLevelEditor : public TLevelEditor
{
    Q_OBJECT
public:
    explicit TSScaSinLevelEditor(QWidget *parent = nullptr);

    void retranslateUi() override;
    void readLevel() override;
    void writeLevel() override;

    TSelectDirections *directionBox = nullptr;
    TSelectControllers *selectControllers = nullptr;
    QPushButton *btnRangeStartNote = nullptr;
    QLabel *note = nullptr;
    TLevelEditorScale *selectScales = nullptr;

public slots:
    void on_btnRangeStartNote_clicked();
};
