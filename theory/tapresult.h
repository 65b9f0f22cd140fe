#pragma once
// Marks of an analysed tap, their tally, texts and colours.

#include <QColor>
#include <QList>
#include <QMetaType>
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
    enum TTapDrillType { tapDrillNoPlay = 0, tapDrillDuringPlay = 1, tapDrillAfterPlay = 2, NUM_TAP_DRILL_TYPES = 3 };
    Q_ENUM(TTapDrillType)
    enum TTapMetronomeType { tapMetronomeNone = 0, tapMetronomeBeat = 1, tapMetronomeBar = 2 };
    Q_ENUM(TTapMetronomeType)
    enum TRhyTap_Accuracy {
        TRhyTap_Demi = 0, TRhyTap_DottedDemi = 1, TRhyTap_Semi = 2, TRhyTap_DottedSemi = 3,
        TRhyTap_Quaver = 4, TRhyTap_HalfSmallest = 5, NUM_RHYTAP_ACCURACY = 6
    };
    Q_ENUM(TRhyTap_Accuracy)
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

// One tap: expected (question) or the student's, in player ticks (1024 to
// the whole note) from the start of the rhythm, with its mark after analysis.
class TTapItem {
    Q_GADGET
    Q_PROPERTY(int time MEMBER time)
    Q_PROPERTY(TTapEnums::TTapKey key MEMBER key)
    Q_PROPERTY(bool question MEMBER question)
    Q_PROPERTY(TTapEnums::TTapResult result MEMBER result)
    Q_PROPERTY(int drawBarIndex MEMBER drawBarIndex)
    Q_PROPERTY(int drawBarOffset MEMBER drawBarOffset)
public:
    TTapItem() = default;
    TTapItem(int t, TTapEnums::TTapKey k, bool q) : time(t), key(k), question(q) {}

    int time = 0;
    TTapEnums::TTapKey key = TTapEnums::tkLeft;
    bool question = false;
    TTapEnums::TTapResult result = TTapEnums::Tap_Unknown;
    int drawBarIndex = 0;
    int drawBarOffset = 0;

    // Time, key and kind; the mark and drawing place are not compared.
    bool operator==(const TTapItem &o) const { return time == o.time && key == o.key && question == o.question; }
    bool operator!=(const TTapItem &o) const { return !(*this == o); }
    QColor resultColour() const;
};
Q_DECLARE_METATYPE(TTapItem)

// Equal when both share their data or agree item by item.
bool tapListsEqual(const QList<TTapItem> &a, const QList<TTapItem> &b);

// "In time", "Missed", ...; the simple texts when simple is set.
QString tapResultText(int result, bool simple);
// The style colour of a result; invalid when the style names none.
QColor tapResultColour(int result);
