/*
 * Declares the topic object that creates the parts of chord comparison, and the accessor through
 * which other code reaches its single shared instance.
 */
#pragma once

#include "drills/registeredtopic.h"

// Chord comparison: 241 "S_CHOCOM".
class TSChoComTopic : public TRegisteredTopic
{
public:
    TSChoComTopic();

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    QWidget *createLevelEditor(QWidget *parent) override;
    int features() const override { return 1; }
};

TSChoComTopic &choComTopic();
