#pragma once

#include "drills/registeredtopic.h"

// Absolute pitch (topic 242): name pitches and chords without a reference,
// or sing a named pitch.
class TSAbsPitTopic : public TRegisteredTopic
{
public:
    TSAbsPitTopic();

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    QWidget *createLevelEditor(QWidget *parent) override;

    static constexpr int TopicNum = 242;
};

TSAbsPitTopic &absPitTopic();
