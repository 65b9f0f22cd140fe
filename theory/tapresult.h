#pragma once
// Marks of an analysed tap, their tally, texts and colours.

#include <QColor>
#include <QObject>
#include <QString>

class TTapEnums {
    Q_GADGET
public:
    enum TTapKey { tkLeft = 0, tkRight = 1, NUM_TAP_KEY = 2 };
    Q_ENUM(TTapKey)
    enum TTapResult {
        Tap_Unknown = 0, Tap_OnTime = 1, Tap_WrongSide = 2, Tap_Early = 3, Tap_Late = 4,
        Tap_Missed = 5, Tap_Extra = 6, NUM_TAP_RESULT = 7
    };
    Q_ENUM(TTapResult)
};

// Seven counters indexed by TTapEnums::TTapResult.
struct TTapResultCounts {
    int counts[TTapEnums::NUM_TAP_RESULT] = {};

    int count(int result) const { return result >= 0 && result < TTapEnums::NUM_TAP_RESULT ? counts[result] : 0; }
    void set(int result, int value)
    {
        if (result >= 0 && result < TTapEnums::NUM_TAP_RESULT)
            counts[result] = value;
    }
    void add(int result) { set(result, count(result) + 1); }
    void clear() { *this = TTapResultCounts(); }
    int errors() const
    {
        return counts[TTapEnums::Tap_WrongSide] + counts[TTapEnums::Tap_Early] + counts[TTapEnums::Tap_Late]
            + counts[TTapEnums::Tap_Missed] + counts[TTapEnums::Tap_Extra];
    }
};

// "In time", "Missed", ...; the simple texts when simple is set.
QString tapResultText(int result, bool simple);
// The style colour of a result; invalid when the style names none.
QColor tapResultColour(int result);
