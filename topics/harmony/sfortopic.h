/*
 * Declares the topic object that creates the parts of form recognition, with forTopic() as the way
 * to its shared instance.
 */
#pragma once

#include "drills/registeredtopic.h"

// Form recognition: 239 "S_FOR".
class TSForTopic : public TRegisteredTopic
{
public:
    TSForTopic();

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    QWidget *createLevelEditor(QWidget *parent) override;
};

TSForTopic &forTopic();
