/*
 * Declares the topic object that creates the parts of outer-voice singing, with couSinTopic() as
 * the way to reach its shared instance.
 */
#pragma once

#include "drills/registeredtopic.h"

// Outer-voice singing: 231 "S_COUSIN".
class TSCouSinTopic : public TRegisteredTopic
{
public:
    TSCouSinTopic();

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    QWidget *createLevelEditor(QWidget *parent) override;
};

TSCouSinTopic &couSinTopic();
