/*
 * Stores, loads and checks the settings of a modulation recognition level. One column table ties
 * each position of allowedModulations to its database column, and both directions of the transfer
 * walk it by index. check() wants at least one question type and two modulation types.
 */
#include "drills/levels/levelmodulation.h"

#include "database/sqlquery.h"

namespace {
// The position is the modulation type's index, so reordering the names would attach saved flags to
// other types.
const char *const typeColumns[TLevelModulation::TypeCount] = {
    "MOD_MAJTON_MAJSUB", "MOD_MAJTON_MAJDOM", "MOD_MAJTON_RELMIN", "MOD_MAJTON_MINSUPER", "MOD_MINTON_MINDOM",
    "MOD_MINTON_MINSUB", "MOD_MINTON_MAJTON", "MOD_MINOR_RELMAJ",  "MOD_MINTON_MAJNAT7"};
}

TLevelModulation::TLevelModulation(QObject *parent) : TTopicLevel(parent) {}

// Gives null for an index outside 0 to 8, so callers must test the result before making a string
// of it.
const char *TLevelModulation::typeColumn(int index)
{
    return index >= 0 && index < TypeCount ? typeColumns[index] : nullptr;
}

QString TLevelModulation::check()
{
    if (!askModulationType && !askFinalKey)
        return tr("You must select at least one question type!");
    int types = 0;
    for (bool allowed : allowedModulations)
        types += allowed ? 1 : 0;
    // With a single type allowed the answer would always be the same.
    if (types < 2)
        return tr("You must select at least two modulation types!");
    return QString();
}

void TLevelModulation::bindValues(TSqlQuery &query)
{
    query.bindBool(QStringLiteral("ASK_MODTYPE"), askModulationType);
    query.bindBool(QStringLiteral("ASK_FINALKEY"), askFinalKey);
    for (int i = 0; i < TypeCount; ++i)
        query.bindBool(QString::fromLatin1(typeColumns[i]), allowedModulations[i]);
    query.bindInt(QStringLiteral("SHARPS"), maxSharps);
    query.bindInt(QStringLiteral("FLATS"), maxFlats);
}

void TLevelModulation::readValues(const TSqlQuery &query)
{
    askModulationType = query.valueBool(QStringLiteral("ASK_MODTYPE"));
    askFinalKey = query.valueBool(QStringLiteral("ASK_FINALKEY"));
    for (int i = 0; i < TypeCount; ++i)
        allowedModulations[i] = query.valueBool(QString::fromLatin1(typeColumns[i]));
    maxSharps = query.valueInt(QStringLiteral("SHARPS"));
    maxFlats = query.valueInt(QStringLiteral("FLATS"));
}
