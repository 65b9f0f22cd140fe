/*
 * Declares the factory through which the drill, level, window and editor of this exercise are
 * made, and its shared instance.
 */
#pragma once

#include "drills/registeredtopic.h"

// Growing chord sequences: 214 "S_CLUCHO".
class TSCluChoTopic : public TRegisteredTopic
{
public:
    TSCluChoTopic();

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    QWidget *createLevelEditor(QWidget *parent) override;
};

TSCluChoTopic &cluChoTopic();
