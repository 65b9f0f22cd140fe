#pragma once

#include "drills/registeredtopic.h"

// Chord progressions and part dictation: 213 "S_CHOPRO", 219 "S_ADVCHOPRO",
// 249 "S_PARDIC" and 248 "S_ADVPARDIC".
class TChoProTopic : public TRegisteredTopic
{
public:
    TChoProTopic(int number, const char *code);

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    QWidget *createLevelEditor(QWidget *parent) override;
};

TChoProTopic &choProTopic(int number);
// Registers 219, 248, 213 and 249 in this order.
void registerHarmonyTopics();
