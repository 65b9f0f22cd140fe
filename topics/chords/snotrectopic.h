/*
 * Declares the topic object from which the matching drill, level, answer window and level editor
 * page are obtained.
 */
#pragma once

#include "drills/registeredtopic.h"

// Named chord note: 233 "S_NOTREC".
class TSNotRecTopic : public TRegisteredTopic
{
public:
    TSNotRecTopic();

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    QWidget *createLevelEditor(QWidget *parent) override;
};

TSNotRecTopic &notRecTopic();
