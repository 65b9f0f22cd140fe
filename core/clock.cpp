/*
 * Supplies the current time from an installed function or, when that is empty, from the system
 * clock. Local time is derived from UTC, so a single replacement governs both.
 */
#include "core/clock.h"

namespace {
TClockFunction &clockFunction()
{
    static TClockFunction clock;
    return clock;
}
} // namespace

QDateTime programNowUtc()
{
    const TClockFunction &clock = clockFunction();
    if (clock)
        return clock().toUTC();
    return QDateTime::currentDateTimeUtc();
}

QDateTime programNowLocal()
{
    return programNowUtc().toLocalTime();
}

void setProgramClock(TClockFunction clock)
{
    clockFunction() = std::move(clock);
}
