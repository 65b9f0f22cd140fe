#pragma once

#include "drills/registeredtopic.h"

// Pitch imitation (topic 235): a note is played and the student sings it back.
class TSPitImiTopic : public TRegisteredTopic
{
public:
    TSPitImiTopic();

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    QWidget *createLevelEditor(QWidget *parent) override;

    static constexpr int TopicNum = 235;
};

TSPitImiTopic &pitImiTopic();
