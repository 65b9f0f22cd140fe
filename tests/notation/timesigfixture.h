/*
 * Fills the table behind timeSigData() with entries made by hand, either a short list or a long
 * one, both through addTestTimeSig. The table outlives a single test, so entries stay, and the
 * functions can be called repeatedly or together.
 */
#pragma once
// Time-signature records for tests that run without a database.

#include "theory/timesig.h"

inline void addTestTimeSig(int code, int count, int unit)
{
    TTimeSigData& data = timeSigData();
    // The first entry for a code wins. Inserting again would replace the stored pointer and lose
    // the earlier item, so a second call with other counts changes nothing.
    if (data.timeSigItems.contains(code))
        return;
    auto* item = new TTimeSigItem;
    item->timeSig = TTimeSig(code);
    item->beatCount = count;
    item->beatType = unit;
    // Runs after the count and unit are set, so that it works on their final values.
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

// Every listed time signature, as the program's table holds them.
inline void addEveryTestTimeSig()
{
    // Each row holds code, beat count and beat unit. The names run the two numbers together: ts128
    // is 12/8 and ts1016 is 10/16.
    const int table[][3] = {
        {TTimeSigClass::ts22, 2, 2},   {TTimeSigClass::ts32, 3, 2},   {TTimeSigClass::ts42, 4, 2},
        {TTimeSigClass::ts52, 5, 2},   {TTimeSigClass::ts62, 6, 2},   {TTimeSigClass::ts14, 1, 4},
        {TTimeSigClass::ts24, 2, 4},   {TTimeSigClass::ts34, 3, 4},   {TTimeSigClass::ts44, 4, 4},
        {TTimeSigClass::ts54, 5, 4},   {TTimeSigClass::ts64, 6, 4},   {TTimeSigClass::ts74, 7, 4},
        {TTimeSigClass::ts84, 8, 4},   {TTimeSigClass::ts94, 9, 4},   {TTimeSigClass::ts104, 10, 4},
        {TTimeSigClass::ts124, 12, 4}, {TTimeSigClass::ts28, 2, 8},   {TTimeSigClass::ts38, 3, 8},
        {TTimeSigClass::ts48, 4, 8},   {TTimeSigClass::ts58, 5, 8},   {TTimeSigClass::ts68, 6, 8},
        {TTimeSigClass::ts78, 7, 8},   {TTimeSigClass::ts98, 9, 8},   {TTimeSigClass::ts128, 12, 8},
        {TTimeSigClass::ts316, 3, 16}, {TTimeSigClass::ts416, 4, 16}, {TTimeSigClass::ts516, 5, 16},
        {TTimeSigClass::ts616, 6, 16}, {TTimeSigClass::ts716, 7, 16}, {TTimeSigClass::ts816, 8, 16},
        {TTimeSigClass::ts916, 9, 16}, {TTimeSigClass::ts1016, 10, 16}, {TTimeSigClass::ts1216, 12, 16},
        {TTimeSigClass::tsC, 4, 4},    {TTimeSigClass::tsCC, 2, 2}};
    for (const auto& row : table)
        addTestTimeSig(row[0], row[1], row[2]);
}
