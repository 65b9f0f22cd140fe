#pragma once

#include <QHash>
// Time columns: what starts at one tick of a bar, and the events of one measure at one tick.

#include "notation/symbol.h"

#include <climits>

class TNotationEvent;
class TNotationMeasureLabel;

class TNotationDivision : public TNotationSymbolRefList {
public:
    void calcBounds(bool recursive = false) override;

    virtual void pushClear(int& x) { Q_UNUSED(x); }
    virtual bool joinedToPrevious() const { return false; }
    virtual int shortestTicks() const { return 0; }
    virtual int extentLeft() const { return bounds.left < 0 ? -bounds.left : 0; }
    virtual int extentRight() const { return bounds.right > 0 ? bounds.right : 0; }

    int kind = 0;
    int tickGap = 0;
    // Space justification adds (negative when spacing pushed the column further).
    int extraSpace = 0;

    // Columns compared by the column lookups of layout, all lists together:
    // lets a caller see that layout work grows with the events, not their square.
    static qint64 lookupSteps();
    static void countLookupSteps(qint64 steps);
};

// A column and its duration, as justification spreads space over them.
struct TNotationSpacingItem {
    TNotationDivision* division = nullptr;
    int duration = 0;
};

class TNotationSpacingList : public QList<TNotationSpacingItem> {
};

class TNotationEventDivision : public TNotationDivision {
public:
    // No column follows: a label between columns stands half its width plus 6 after this one.
    static constexpr int NoNextPosition = INT_MIN;

    TNotationEventDivision() { kind = nskEvent; }
    ~TNotationEventDivision() override;

    void addEvent(TNotationEvent* event);
    TNotationEvent* event(int i) const;
    void layoutColumn(bool noAccidentals);
    // Whether a drawn part of any event here, moved by the offset, meets a drawn part of e.
    bool collidesWith(const TNotationEvent* e, const TNotationPoint& offset) const;
    void calcBounds(bool recursive = false) override;
    // The events' bounds alone, without labels.
    TNotationRect eventBounds() const;
    void paint(TCanvas* canvas, int dx, int dy) override;

    // Labels hang on the column: slot 0 above the staff, slot 1 below. Not owned.
    void setLabel(TNotationMeasureLabel* label);
    void releaseLabel(const TNotationMeasureLabel* label);
    // Puts the labels on their lines (x 0 under the note, or halfway to the next column)
    // without changing how they count in the bounds.
    void positionLabels(int ySlot1, int ySlot0, int nextPosition);
    // Places the labels and counts them in the bounds with their full height.
    void placeLabels(int ySlot1, int ySlot0, int nextPosition);
    // The label's rectangle in the column's coordinates (invalid when none).
    TNotationRect labelRect(int slot) const;

    void pushClear(int& x) override;
    bool joinedToPrevious() const override;
    int shortestTicks() const override;
    int extentLeft() const override;
    int extentRight() const override;

    int barX = 0;
    int minLeft = 0;
    int minRight = 0;
    TNotationEventDivision* previous = nullptr;
    bool hasTieTarget = false;
    // Set once the labels stand on their lines: they then count with their height.
    bool labelExtents = false;
    TNotationMeasureLabel* labels[2] = {nullptr, nullptr};

private:
    bool labelsMeet(const TNotationEventDivision* other, int offsetX) const;
};

class TNotationEventDivisionList : public TNotationSymbolList {
public:
    TNotationEventDivision* column(int i) const { return static_cast<TNotationEventDivision*>(at(i)); }
    // The column at the tick, appended when missing.
    // Columns stand in tick order: both search by halves.
    TNotationEventDivision* columnAt(int tick);
    int indexOfTick(int tick) const;
    void layoutAll(bool noAccidentals);
    void paint(TCanvas* canvas, int dx, int dy) override;
    void setBarX(int value);
};

// A bar-wide event column: the event columns of every part at one tick.
class TNotationBarEventDivision : public TNotationDivision {
public:
    TNotationBarEventDivision() { kind = nskEvent; }
    TNotationEventDivision* part(int i) const { return static_cast<TNotationEventDivision*>(at(i)); }

    void pushClear(int& x) override;
    bool joinedToPrevious() const override;
    int shortestTicks() const override;
    int extentLeft() const override;
    int extentRight() const override;
    bool hasTiedColumn() const;

    TNotationSymbolRefList barChords;
};

class TNotationBarDivisionList : public TNotationSymbolList {
public:
    TNotationDivision* division(int i) const
    {
        return i >= 0 && i < count() ? static_cast<TNotationDivision*>(at(i)) : nullptr;
    }
    // Both through an index by kind and tick.
    TNotationDivision* columnAt(int kind, int tick);
    TNotationDivision* find(int kind, int tick) const;
    void clear();
    TNotationDivision* firstEventColumn() const;
    TNotationDivision* lastEventColumnExcept(const TNotationDivision* column) const;
    void moveAllBy(int dx);
    void sortColumns();
    void computeTickGaps();
    TNotationDivision* firstOfJoinedRun(TNotationDivision* column) const;
    int midX(int x) const;

private:
    static qint64 indexKey(int kind, int tick) { return (qint64(kind) << 32) | quint32(tick); }
    void reindex() const;

    // Not copied with the list: a copy indexes its own columns when first asked.
    struct TIndex {
        TIndex() = default;
        TIndex(const TIndex&) {}
        TIndex& operator=(const TIndex&) { columns.clear(); indexed = -1; return *this; }
        QHash<qint64, TNotationDivision*> columns;
        int indexed = -1;
    };
    mutable TIndex m_index;
};
