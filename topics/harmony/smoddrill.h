#pragma once

#include "drills/drillmodulation.h"
#include "drills/levels/levelmodulation.h"

// One level of modulation recognition (topic 237, table S_MOD).
class TSModLevel : public TLevelModulation
{
    Q_OBJECT
public:
    static constexpr int TopicNumber = 237;
    using TLevelModulation::TLevelModulation;
};

// The modulation question engine with its review: the passage's two parts
// on a treble and a bass staff in the start key.
class TSModDrill : public TDrillModulation
{
    Q_OBJECT
public:
    using TDrillModulation::TDrillModulation;
    TResultForm *createResultWidget(QWidget *parent) override;
};
