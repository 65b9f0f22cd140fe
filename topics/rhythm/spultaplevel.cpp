/*
 * Moves a pulse tapping level's three own settings between its fields and the database, and lists
 * the time signatures on offer.
 */
#include "topics/rhythm/spultaplevel.h"

#include "database/sqlquery.h"

QList<int> TSPulTapLevel::offeredTimeSigs()
{
    using T = TTimeSigClass;
    return {T::ts24, T::ts34, T::ts44, T::ts68, T::ts98, T::ts128};
}

void TSPulTapLevel::bindValues(TSqlQuery &query)
{
    query.bindInt(QStringLiteral("START_BY_BAR"), startByBar);
    query.bindBool(QStringLiteral("GIVE_FEEDBACK"), giveFeedback);
    query.bindBool(QStringLiteral("DISPLAY_TIMESIG"), displayTimeSig);
}

void TSPulTapLevel::readValues(const TSqlQuery &query)
{
    // A stored 0 or 1 becomes 2, the lowest bar the editor offers.
    startByBar = qMax(2, query.valueInt(QStringLiteral("START_BY_BAR")));
    giveFeedback = query.valueBool(QStringLiteral("GIVE_FEEDBACK"));
    displayTimeSig = query.valueBool(QStringLiteral("DISPLAY_TIMESIG"));
}
