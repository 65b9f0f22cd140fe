#pragma once

#include "drills/registeredtopic.h"

// Sight singing (topic 245): sing a shown melody into the microphone.
class TSSigSinTopic : public TRegisteredTopic
{
public:
    TSSigSinTopic();

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    QWidget *createLevelEditor(QWidget *parent) override;

    static constexpr int TopicNum = 245;
};

TSSigSinTopic &sigSinTopic();
