#pragma once

#include "drills/registeredtopic.h"

// Chord recognition: 211 "S_CHOREC" (classical names) and 215 "S_JAZCHO"
// (jazz names, voiced chords).
class TSChoRecTopic : public TRegisteredTopic
{
public:
    TSChoRecTopic(int number, const char *code);

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    QWidget *createLevelEditor(QWidget *parent) override;
    int features() const override { return 1; }
};

// The two registered chord recognition topics; calling either keeps them
// linked in.
TSChoRecTopic &choRecTopic();
TSChoRecTopic &jazzChoRecTopic();
void registerChordTopics();
