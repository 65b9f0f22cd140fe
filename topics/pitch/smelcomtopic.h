#pragma once

#include "drills/registeredtopic.h"

// Melody comparison (topic 247): are two melodies the same, which pitches
// changed, or correct them.
class TSMelComTopic : public TRegisteredTopic
{
public:
    TSMelComTopic();

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    QWidget *createLevelEditor(QWidget *parent) override;

    static constexpr int TopicNum = 247;
};

TSMelComTopic &melComTopic();
