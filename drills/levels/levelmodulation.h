#pragma once

#include "drills/topiclevel.h"

// The level settings of modulation recognition: the question types, the
// nine modulation types that may occur and how many sharps or flats the
// starting key may have.
class TLevelModulation : public TTopicLevel
{
    Q_OBJECT
public:
    static constexpr int TypeCount = 9;

    explicit TLevelModulation(QObject *parent = nullptr);

    QString check() override;
    void bindValues(TSqlQuery &query) override;
    void readValues(const TSqlQuery &query) override;

    // The level row's column of each modulation type, in type order.
    static const char *typeColumn(int index);

    bool askModulationType = false;
    bool askFinalKey = false;
    bool allowedModulations[TypeCount] = {false, false, false, false, false, false, false, false, false};
    int maxSharps = 0;
    int maxFlats = 0;
};
