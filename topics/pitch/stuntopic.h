#pragma once

#include "drills/registeredtopic.h"

// Tuning (topic 232): is the second note of an interval sharp or flat, or
// tune it until the interval is pure.
class TSTunTopic : public TRegisteredTopic
{
public:
    TSTunTopic();

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    QWidget *createLevelEditor(QWidget *parent) override;
    int features() const override { return 1; }

    static constexpr int TopicNum = 232;
};

TSTunTopic &tunTopic();
