#pragma once
// The level and drill of the school-defined topics, whose questions are all
// library questions: the level keeps only its answer devices (L_CONTROLLER).

#include "drills/drill.h"
#include "drills/levelcontrollers.h"
#include "drills/topiclevel.h"

class TDrillForm;

class TGenericLevel : public TTopicLevel
{
    Q_OBJECT
public:
    explicit TGenericLevel(QObject *parent = nullptr);

    QString check() override;
    void bindValues(TSqlQuery &query) override;
    void setDefaults() override;
    void readValues(const TSqlQuery &query) override;
    bool readSubLevels(TTaskResult &result, TTopicLevelBatch &batch) override;
    bool writeSubLevels(TTaskResult &result, const QSqlDatabase &db) override;

    TLevelControllers controllers;
};

class TGenericDrill : public TDrill
{
    Q_OBJECT
public:
    explicit TGenericDrill(TRegisteredTopic *topic, QObject *parent = nullptr);
};

// What the layers above install for the generic topic: its drill window and
// level editor. Without them the topic makes none.
typedef TDrillForm *(*TGenericDrillFormFactory)(TDrill *drill, QWidget *parent);
typedef QWidget *(*TGenericLevelEditorFactory)(QWidget *parent);
void setGenericDrillFormFactory(TGenericDrillFormFactory factory);
void setGenericLevelEditorFactory(TGenericLevelEditorFactory factory);
TGenericDrillFormFactory genericDrillFormFactory();
TGenericLevelEditorFactory genericLevelEditorFactory();
