/*
 * Declares the factory that supplies this topic's drill, level, window and editor, with an
 * accessor for a shared instance.
 */
#pragma once

#include "drills/registeredtopic.h"

// Jazz chord progressions: 217 "S_JAZCHOPRO".
class TSJazChoProTopic : public TRegisteredTopic
{
public:
    TSJazChoProTopic();

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    QWidget *createLevelEditor(QWidget *parent) override;
};

TSJazChoProTopic &jazChoProTopic();
