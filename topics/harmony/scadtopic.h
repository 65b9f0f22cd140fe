#pragma once

#include "drills/registeredtopic.h"

// Cadence recognition: 218 "S_CAD".
class TSCadTopic : public TRegisteredTopic
{
public:
    TSCadTopic();

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    QWidget *createLevelEditor(QWidget *parent) override;
    int features() const override { return 1; }
};

TSCadTopic &cadTopic();
// Registers the cadence, modulation and form topics.
void registerCadenceTopics();
