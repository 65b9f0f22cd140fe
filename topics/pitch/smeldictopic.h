#pragma once

#include "drills/registeredtopic.h"

// Melody dictation (topic 234): write a played melody with its rhythm.
class TSMelDicTopic : public TRegisteredTopic
{
public:
    TSMelDicTopic();

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    QWidget *createLevelEditor(QWidget *parent) override;

    static constexpr int TopicNum = 234;
};

TSMelDicTopic &melDicTopic();
