#pragma once
// Time-signature records for tests that run without a database.

#include "theory/timesig.h"

inline void addTestTimeSig(int code, int count, int unit)
{
    TTimeSigData& data = timeSigData();
    if (data.timeSigItems.contains(code))
        return;
    auto* item = new TTimeSigItem;
    item->timeSig = TTimeSig(code);
    item->beatCount = count;
    item->beatType = unit;
    item->update();
    data.timeSigItems.insert(code, item);
}

inline void addTestTimeSigs()
{
    addTestTimeSig(TTimeSigClass::ts34, 3, 4);
    addTestTimeSig(TTimeSigClass::ts44, 4, 4);
    addTestTimeSig(TTimeSigClass::ts24, 2, 4);
    addTestTimeSig(TTimeSigClass::ts68, 6, 8);
    addTestTimeSig(TTimeSigClass::ts128, 12, 8);
}
