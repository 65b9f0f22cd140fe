/*
 * Supplies the time signatures a metre recognition level may offer, its validity check and the
 * constants stored in its own database row.
 */
#include "topics/rhythm/smetreclevel.h"

#include "database/sqlquery.h"

QList<int> TSMetRecLevel::offeredTimeSigs()
{
    using T = TTimeSigClass;
    return {T::ts24, T::ts34, T::ts44, T::ts54, T::ts64, T::ts74,
            T::ts38, T::ts58, T::ts68, T::ts78, T::ts98, T::ts128};
}

QString TSMetRecLevel::check()
{
    // The rhythm block does the whole check, and its text is returned unchanged.
    return rhythm.check(2, 1);
}

void TSMetRecLevel::bindValues(TSqlQuery &query)
{
    query.bindBool(QStringLiteral("PLAY_PERCUSSIVE"), false, false, false);
    query.bindBool(QStringLiteral("PLAY_MELODIC"), false, false, false);
    query.bindInt(QStringLiteral("DIFFICULTY"), 0, false, 0);
}
