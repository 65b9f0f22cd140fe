#pragma once

// Time zones of course time slots (G_TIME_ZONE), offered with their UTC offsets.

#include "database/datarecord.h"
#include "theory/intlist.h"

#include <QSqlDatabase>
#include <QString>

class TTaskResult;

struct TTimeZone
{
    int number = 0;
    QString name;
    QString storedName;
    // Minutes east of UTC, and the minutes added in daylight-saving time.
    int utcOffset = 0;
    int daylightOffset = 0;
};

class TTimeZoneList : public TOwnedPointerList<TTimeZone>
{
public:
    static TTimeZoneList &instance();

    // Keeps the query's order (offset, then name) and the stored names.
    bool load(TTaskResult &result, const QSqlDatabase &db);
    void translateAndSort();
    TTimeZone *zoneByNum(int number) const;
    // The zone's offset (plus its daylight minutes); the default for 0 or an unknown number.
    int offsetMinutes(int number, bool daylight, int defaultMinutes) const;
    // "(UTC+05:30) Asia/Kolkata" per zone, in list order.
    TIntTextList items() const;
};

// "+05:30", "-00:30": the sign of the total, hours and minutes of its size.
QString utcOffsetText(int minutes);
