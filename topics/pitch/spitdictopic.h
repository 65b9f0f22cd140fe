#pragma once

#include "drills/registeredtopic.h"

// Pitch dictation (topic 244): a key context, then single notes written on
// the staff or named as scale degrees.
class TSPitDicTopic : public TRegisteredTopic
{
public:
    TSPitDicTopic();

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    QWidget *createLevelEditor(QWidget *parent) override;

    static constexpr int TopicNum = 244;
};

TSPitDicTopic &pitDicTopic();
