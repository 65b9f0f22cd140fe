#pragma once

#include "drills/registeredtopic.h"

// Pitch comparison (topic 236): is the second note higher, lower or the same?
class TSPitComTopic : public TRegisteredTopic
{
public:
    TSPitComTopic();

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    QWidget *createLevelEditor(QWidget *parent) override;
    int features() const override { return 1; }

    static constexpr int TopicNum = 236;
};

// The registered pitch topic objects; calling it keeps them linked in.
TSPitComTopic &pitComTopic();
void registerPitchTopics();
