#pragma once

// The program's "now": the system clock unless a test installs its own.

#include <QDateTime>

#include <functional>

using TClockFunction = std::function<QDateTime()>;

// The current time in UTC.
QDateTime programNowUtc();
// The current local time (programNowUtc converted).
QDateTime programNowLocal();
// Installs a clock (an empty function restores the system clock).
void setProgramClock(TClockFunction clock);
