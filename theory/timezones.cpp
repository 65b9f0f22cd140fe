/*
 * Reads the time zones into one shared list and answers offset and label queries from memory.
 * load() has to come first, as it fills the list with stored names; translateAndSort() then
 * replaces the shown names and reorders the list, which is the order items() hands out. Because
 * translation starts from the stored name, it can be repeated after a language change.
 */
#include "theory/timezones.h"

#include "core/localetext.h"

#include "core/taskresult.h"
#include "database/sqlquery.h"
#include "theory/contentcontext.h"

#include <QSqlRecord>

#include <algorithm>
#include <cstdlib>

TTimeZoneList &TTimeZoneList::instance()
{
    static TTimeZoneList list;
    return list;
}

bool TTimeZoneList::load(TTaskResult &result, const QSqlDatabase &db)
{
    // Emptied before the query, so a second load does not double the zones, and a failed one
    // leaves none.
    clear();
    TSqlQuery query(db);
    if (!query.exec(result,
                    QStringLiteral("select * from G_TIME_ZONE order by UTC_OFFSET_MINS, upper(TIME_ZONE_NAME)")))
        return false;
    const QSqlRecord r = query.record();
    const int cNum = r.indexOf(QStringLiteral("TIME_ZONE_NUM"));
    const int cName = r.indexOf(QStringLiteral("TIME_ZONE_NAME"));
    const int cOffset = r.indexOf(QStringLiteral("UTC_OFFSET_MINS"));
    const int cDaylight = r.indexOf(QStringLiteral("DAYLIGHT_OFFSET_MINS"));
    while (query.next()) {
        auto *z = new TTimeZone;
        z->number = query.valueInt(cNum);
        z->name = z->storedName = query.valueString(cName);
        z->utcOffset = query.valueInt(cOffset);
        z->daylightOffset = query.valueInt(cDaylight);
        add(z);
    }
    return true;
}

void TTimeZoneList::translateAndSort()
{
    // The qualified name is needed because the items() method of this class hides the base's
    // member of the same name.
    QList<TTimeZone *> &zones = TOwnedPointerList<TTimeZone>::items;
    for (TTimeZone *z : zones)
        z->name = translateContentIn("g_time_zone.time_zone_name", z->storedName);
    // Sorted after translating, since new names can change the order within one offset. Stability
    // keeps zones that compare equal in their previous order.
    std::stable_sort(zones.begin(), zones.end(), [](const TTimeZone *a, const TTimeZone *b) {
        if (a->utcOffset != b->utcOffset)
            return a->utcOffset < b->utcOffset;
        return TLocaleText::lessThan(a->name, b->name);
    });
}

TTimeZone *TTimeZoneList::zoneByNum(int number) const
{
    for (TTimeZone *z : TOwnedPointerList<TTimeZone>::items)
        if (z->number == number)
            return z;
    return nullptr;
}

int TTimeZoneList::offsetMinutes(int number, bool daylight, int defaultMinutes) const
{
    // Zero and negative numbers skip the search. For a found zone with offset 60 and 60 daylight
    // minutes the result is 120 with daylight, else 60.
    if (number <= 0)
        return defaultMinutes;
    const TTimeZone *z = zoneByNum(number);
    if (!z)
        return defaultMinutes;
    return z->utcOffset + (daylight ? z->daylightOffset : 0);
}

TIntTextList TTimeZoneList::items() const
{
    TIntTextList list;
    for (const TTimeZone *z : TOwnedPointerList<TTimeZone>::items)
        list.append(TIntText(z->number, QStringLiteral("(UTC%1) %2").arg(utcOffsetText(z->utcOffset), z->name)));
    return list;
}

QString utcOffsetText(int minutes)
{
    // Splitting the signed value would put a minus into the minutes too: -90 % 60 is -30. Using 90
    // gives "-01:30", and 0 becomes "+00:00".
    const int size = std::abs(minutes);
    return QStringLiteral("%1%2:%3")
        .arg(minutes >= 0 ? QLatin1Char('+') : QLatin1Char('-'))
        .arg(size / 60, 2, 10, QLatin1Char('0'))
        .arg(size % 60, 2, 10, QLatin1Char('0'));
}
