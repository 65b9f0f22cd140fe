/*
 * Turns a time signature code into beat count, beat type, bar length and beat length, reading them
 * from the theory table through itemOf.
 */
#include "notation/notationdefs.h"

#include "theory/timesig.h"

namespace {

// Code 35 (no time signature) counts as 4/4 wherever a length is needed.
const TTimeSigItem& itemOf(int code)
{
    return timeSigData().timeSigItem(code == TTimeSigClass::tsNone ? TTimeSigClass::ts44 : code);
}

} // namespace

int timeSigBeatCount(int code) { return itemOf(code).beatCount; }
int timeSigBeatType(int code) { return itemOf(code).beatType; }

int timeSigBarTicks(int code)
{
    const TTimeSigItem& item = itemOf(code);
    if (item.beatType <= 0)
        return 0;
    // Multiplying before dividing keeps whole numbers: 3/4 gives three quarters of a whole note.
    return item.beatCount * NOTATION_WHOLE_TICKS / item.beatType;
}

int timeSigUnitTicks(int code)
{
    const TTimeSigItem& item = itemOf(code);
    if (item.beatType <= 0)
        return 0;
    return NOTATION_WHOLE_TICKS / item.beatType;
}
