#pragma once
// What the event list and the player need to know of a time signature.

#include <QString>
#include <QVector>

struct TMeter
{
    int code = 8;
    int beatCount = 4;
    int beatType = 4;           // note-value code of the beat
    int beatTicks = 256;        // 1024 per whole note
    int barTicks = 1024;
    bool compound = false;      // beat count at least 4 and divisible by 3
    int pulseCount = 4;
    int pulseCode = 4;          // note value of the pulse
    int pulseDots = 0;
    int pulseTicks = 256;
};

// The facts of a time-signature code; unset (35) and mixed (36) read as 4/4.
TMeter meterOf(int timeSig);
// The code of count / beat type; tsNone (35) when there is none.
int meterFromBeats(int count, int beatType);
// Starts of the beat groups of a bar in ticks; an empty grouping or "S" is the
// time signature's default grouping.
QVector<int> meterGroupStarts(int timeSig, const QString &grouping);
