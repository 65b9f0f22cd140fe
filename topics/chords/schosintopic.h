/*
 * Declares one topic class for both ways of naming chords; the two accessor functions return the
 * shared instances, and the create methods make new objects.
 */
#pragma once

#include "drills/registeredtopic.h"

// Chord singing: 212 "S_CHOSIN" (classical names) and 216 "S_JAZCHOSIN" (jazz names).
class TSChoSinTopic : public TRegisteredTopic
{
public:
    TSChoSinTopic(int number, const char *code);

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    QWidget *createLevelEditor(QWidget *parent) override;
};

TSChoSinTopic &choSinTopic();
TSChoSinTopic &jazzChoSinTopic();
