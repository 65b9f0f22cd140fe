/*
 * Declares the topic object through which the program obtains the modulation drill's parts, with
 * modTopic giving the shared instance.
 */
#pragma once

#include "drills/registeredtopic.h"

// Modulation recognition: 237 "S_MOD".
class TSModTopic : public TRegisteredTopic
{
public:
    TSModTopic();

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    QWidget *createLevelEditor(QWidget *parent) override;
};

TSModTopic &modTopic();
