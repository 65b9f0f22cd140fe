#pragma once

#include "drills/registeredtopic.h"

// Chord imitation: 220 "S_CHOIMI" and 240 "S_JAZCHOIMI" (the same topic, apart levels).
class TSChoImiTopic : public TRegisteredTopic
{
public:
    TSChoImiTopic(int number, const char *code);

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    QWidget *createLevelEditor(QWidget *parent) override;
};

TSChoImiTopic &choImiTopic();
TSChoImiTopic &jazzChoImiTopic();
