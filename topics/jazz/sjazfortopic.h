#pragma once

#include "drills/registeredtopic.h"

// Jazz form recognition: 238 "S_JAZFOR".
class TSJazForTopic : public TRegisteredTopic
{
public:
    TSJazForTopic();

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    QWidget *createLevelEditor(QWidget *parent) override;
};

TSJazForTopic &jazForTopic();
// Registers both jazz topics: 217 and 238.
void registerJazzTopics();
