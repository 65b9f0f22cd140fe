/*
 * Lays out the columns of notation that share a tick and keeps the lists that find and order them.
 * Inside a column, events are sorted, moved right off each other, given dots and accidentals, and
 * only then measured. layoutAll also links each column to the one before it; pushClear later
 * follows those links to raise a column's x until its events and labels clear the earlier ones. A
 * bar-wide column holds no notes itself and answers from its parts by taking the largest, smallest
 * or first positive result. The tick list relies on ascending offsets for its binary search, while
 * the bar list appends freely, finds columns through a hash, and needs sortColumns before
 * neighbours mean anything.
 */
#include "notation/symbols/eventdivision.h"

#include "notation/symbols/event.h"
#include "notation/symbols/label.h"

#include <QSet>
#include <algorithm>

namespace {

// What an event draws, in its own coordinates (ledger lines optional).
QVector<TNotationRect> drawnRects(const TNotationEvent* e, bool withLedgers)
{
    QVector<TNotationRect> out;
    auto add = [&out](const TNotationRect& r) {
        // Parts that have no valid rectangle are dropped here, so callers can translate and
        // compare the result without checking again.
        if (r.isValid())
            out << r;
    };
    // A rest contributes its glyph alone; its dots, and any stem or flag fields, do not take part
    // in collisions.
    if (e->rest) {
        add(e->restGlyph.bounds);
        return out;
    }
    for (int i = 0; i < e->noteCount(); ++i) {
        const TNotationNote* n = e->note(i);
        add(n->head.bounds);
        add(n->dotsBounds);
        if (n->accidentalGlyph.glyph != 0)
            add(n->accidentalGlyph.bounds);
    }
    if (e->stemLength > 0)
        add(e->stem.bounds);
    if (e->flagged)
        add(e->flagGlyph.bounds);
    if (withLedgers) {
        for (const TNotationHLine* l : e->ledgerAbove)
            add(l->bounds);
        for (const TNotationHLine* l : e->ledgerBelow)
            add(l->bounds);
    }
    return out;
}

// Each event's rectangles are moved by its own point before comparing, so both points must be in
// the same coordinate system. An event that draws nothing meets nothing.
bool eventsMeet(const TNotationEvent* a, const TNotationPoint& aAt, const TNotationEvent* b,
                const TNotationPoint& bAt, bool withLedgers)
{
    const QVector<TNotationRect> ra = drawnRects(a, withLedgers);
    const QVector<TNotationRect> rb = drawnRects(b, withLedgers);
    for (const TNotationRect& x : ra) {
        const TNotationRect tx = rectTranslated(x, aAt.x, aAt.y);
        for (const TNotationRect& y : rb)
            if (rectsIntersect(tx, rectTranslated(y, bAt.x, bAt.y)))
                return true;
    }
    return false;
}

// Orders by fewer dots, then stem up, then more notes, then longer duration. The order decides who
// gives way: layoutColumn leaves the first event in place and moves later ones. A plain stem-down
// event therefore stays put while a dotted stem-up one moves, since dots are compared first. Zero
// means a tie, which stable_sort leaves in the order of adding.
int sortKey(const TNotationEvent* a, const TNotationEvent* b)
{
    if (a->dotCount != b->dotCount)
        return a->dotCount < b->dotCount ? -1 : 1;
    const bool upA = a->stemDirection == nsdUp, upB = b->stemDirection == nsdUp;
    if (upA != upB)
        return upA ? -1 : 1;
    if (a->noteCount() != b->noteCount())
        return a->noteCount() > b->noteCount() ? -1 : 1;
    const int da = a->durationTicks(true), db = b->durationTicks(true);
    if (da != db)
        return da > db ? -1 : 1;
    return 0;
}

} // namespace

void TNotationDivision::calcBounds(bool recursive)
{
    // A childless event column still needs a width for spacing, so it gets a box 24 wide and 1
    // high, centred on x 0. TNotationBarEventDivision::extentLeft reads its 12 units from here.
    if (kind == nskEvent && children.isEmpty()) {
        bounds = TNotationRect();
        bounds.left = -12;
        bounds.top = 0;
        bounds.right = 12;
        bounds.bottom = 1;
        return;
    }
    TNotationSymbolRefList::calcBounds(recursive);
}

void TNotationEventDivision::addEvent(TNotationEvent* e)
{
    append(e);
    // The back pointer is set together with the append, so event and column agree. Sorting waits
    // until layoutColumn, so indexes given out before it may change.
    e->division = this;
}

TNotationEvent* TNotationEventDivision::event(int i) const
{
    // Out-of-range indexes give null. The cast is unchecked, so only events may be put among the
    // children.
    return i >= 0 && i < count() ? static_cast<TNotationEvent*>(children.at(i)) : nullptr;
}

void TNotationEventDivision::layoutColumn(bool noAccidentals)
{
    // Sorting comes before the collision pass because that pass moves an event only against those
    // ahead of it.
    std::stable_sort(children.begin(), children.end(), [](TNotationSymbol* a, TNotationSymbol* b) {
        return sortKey(static_cast<TNotationEvent*>(a), static_cast<TNotationEvent*>(b)) < 0;
    });
    // Move voices apart where they collide. A column holds an event a voice:
    // each is kept clear of the 16 before it, and the moves of one column are
    // bounded, so that a column of thousands of events costs little.
    const int window = 16;
    // Counts single-unit moves over the whole column. It is tested before eventsMeet, so once it
    // is spent the costly comparison stops too, and the remaining events stay where they are even
    // if they overlap.
    int budget = 16000;
    for (int i = 1; i < count(); ++i) {
        TNotationEvent* ei = event(i);
        for (int j = std::max(0, i - window); j < i; ++j) {
            TNotationEvent* ej = event(j);
            bool moved = false;
            int guard = 0;
            // Ledger lines are left out, so voices of one column may share them. The guard ends a
            // single pair after 1000 steps. If a pair comes clear after 5 steps, the event ends 7
            // units to the right, as 2 more are added below.
            while (budget > 0 && eventsMeet(ei, {ei->x, ei->y}, ej, {ej->x, ej->y}, false) && guard++ < 1000) {
                --budget;
                ei->moveBy(1);
                moved = true;
            }
            if (moved)
                ei->moveBy(2);
        }
    }
    // Augmentation dots: each y once per column, all starting at one x.
    bool anyDots = false;
    for (int i = 0; i < count(); ++i)
        anyDots = anyDots || event(i)->dotCount > 0;
    if (anyDots) {
        QVector<TNotationEvent*> byDots;
        for (int i = 0; i < count(); ++i)
            byDots << event(i);
        // Events with more dots choose first, so when two notes want the same y, the one with more
        // dots gets it.
        std::stable_sort(byDots.begin(), byDots.end(),
                         [](TNotationEvent* a, TNotationEvent* b) { return a->dotCount > b->dotCount; });
        // Holds y values in column coordinates, which is why every test adds e->y: events may
        // stand at different heights, and their own coordinates could not be compared.
        QSet<int> taken;
        QSet<TNotationNote*> placed;
        // First pass: notes on a space claim their own y. They go before notes on lines because
        // they have no other place to turn to, while a line note can choose between two.
        for (TNotationEvent* e : byDots) {
            if (e->dotCount == 0 || e->rest)
                continue;
            for (int k = 0; k < e->noteCount(); ++k) {
                TNotationNote* n = e->note(k);
                // Clears the count from an earlier layout. Notes on lines and notes whose y is
                // taken leave this pass with 0, and only a claimed place sets it again.
                n->dotCount = 0;
                if (!n->isOnSpace())
                    continue;
                const int yy = e->y + n->linePosition;
                if (taken.contains(yy))
                    continue;
                taken.insert(yy);
                n->dotY = n->linePosition;
                n->dotCount = e->dotCount;
                placed.insert(n);
            }
        }
        // Second pass: rests and notes on lines look for a place next to them among what the first
        // pass left free.
        for (TNotationEvent* e : byDots) {
            if (e->dotCount == 0)
                continue;
            // Tries 5 units less, then 5 more, and records the one it takes. With e->y 0 and base
            // 10 it tries 5, then 15. The value handed back is in event coordinates, although the
            // set holds column coordinates.
            auto takeY = [&](int base, int& out) {
                for (int cand : {base - 5, base + 5}) {
                    if (!taken.contains(e->y + cand)) {
                        taken.insert(e->y + cand);
                        out = cand;
                        return true;
                    }
                }
                return false;
            };
            if (e->rest) {
                int yy = 0;
                if (takeY(e->restGlyph.y, yy))
                    e->restDotY = yy;
                continue;
            }
            for (int k = 0; k < e->noteCount(); ++k) {
                TNotationNote* n = e->note(k);
                if (n->isOnSpace())
                    continue;
                int yy = 0;
                if (takeY(n->linePosition, yy)) {
                    n->dotY = yy;
                    n->dotCount = e->dotCount;
                    placed.insert(n);
                } else {
                    // Both neighbouring places are taken, so this note shows no dot of its own.
                    n->dotCount = 0;
                }
            }
        }
        int dotX = 0;
        // Lets the first dotted event set dotX even when its value is negative; a plain maximum
        // starting from 0 would push such dots too far right.
        bool first = true;
        for (int i = 0; i < count(); ++i) {
            const TNotationEvent* e = event(i);
            if (e->dotCount == 0)
                continue;
            // Adding e->x brings the start into column coordinates, so that events shifted by the
            // collision pass are compared fairly and the furthest one sets the common x.
            const int dx = e->dotsStartX() + e->x;
            dotX = first ? dx : std::max(dotX, dx);
            first = false;
        }
        for (int i = 0; i < count(); ++i) {
            TNotationEvent* e = event(i);
            if (e->dotCount == 0)
                continue;
            // Subtracting the event's own shift makes the dots line up in the column: with dotX
            // 20, an event moved by 7 stores 13.
            if (e->rest)
                e->restDotX = dotX - e->x;
            for (int k = 0; k < e->noteCount(); ++k) {
                TNotationNote* n = e->note(k);
                // A note without a claimed place loses its old rectangle, otherwise drawnRects
                // would go on counting dots that are not shown.
                if (!placed.contains(n)) {
                    n->dotsBounds = TNotationRect();
                    continue;
                }
                n->dotX = dotX - e->x;
                n->dotsBounds = notationDotsBounds(n->dotCount, n->dotX, n->dotY);
            }
            e->calcBounds();
        }
    }
    // Runs after the collision moves, so the events are handed over at the x that pass gave them.
    // Their bounds are then taken again before the column's own are formed.
    if (!noAccidentals) {
        QVector<TNotationEvent*> events;
        for (int i = 0; i < count(); ++i)
            events << event(i);
        stackColumnAccidentals(events);
        for (TNotationEvent* e : events)
            e->calcBounds();
    }
    calcBounds();
}

// Labels are not owned and may outlive the column, so their back pointer is cleared. The check on
// column keeps a label that has since moved elsewhere attached to its new column. Labels must
// still exist when this runs.
TNotationEventDivision::~TNotationEventDivision()
{
    for (TNotationMeasureLabel*& l : labels)
        if (l && l->column == this)
            l->column = nullptr;
}

TNotationRect TNotationEventDivision::eventBounds() const
{
    TNotationRect r;
    // An empty column keeps a 24-wide placeholder, so it still takes up room in its row.
    if (children.isEmpty()) {
        r.left = -12;
        r.right = 12;
        r.bottom = 1;
        return r;
    }
    for (int i = 0; i < count(); ++i) {
        const TNotationEvent* e = event(i);
        // Event bounds are in the event's own coordinates and must be shifted by its place in the
        // column; events with invalid bounds add nothing.
        if (e->bounds.isValid())
            r.unite(rectTranslated(e->bounds, e->x, e->y));
    }
    return r;
}

void TNotationEventDivision::calcBounds(bool)
{
    bounds = eventBounds();
    for (int slot = 0; slot < 2; ++slot) {
        const TNotationMeasureLabel* l = labels[slot];
        // An empty slot gives an invalid rectangle, so the check below also protects the uses of l
        // that follow it.
        const TNotationRect r = labelRect(slot);
        if (!r.isValid())
            continue;
        // Before the labels stand on their lines only their width under a note counts.
        if (labelExtents)
            bounds.unite(l->between ? TNotationRect{0, r.top, 1, r.bottom} : r);
        else if (!l->between)
            bounds.unite(TNotationRect{r.left, 0, r.right, 1});
    }
}

// Keeps the slot and the label's back pointer in step. The label first leaves any other column,
// and a different label already in the slot is detached, so that it does not point to a column
// that dropped it. The bounds are not refreshed here.
void TNotationEventDivision::setLabel(TNotationMeasureLabel* label)
{
    if (!label)
        return;
    if (label->column && label->column != this)
        label->column->releaseLabel(label);
    // Position 0 goes to slot 0 and every other value to slot 1.
    const int slot = label->position == 0 ? 0 : 1;
    if (labels[slot] && labels[slot] != label && labels[slot]->column == this)
        labels[slot]->column = nullptr;
    labels[slot] = label;
    label->column = this;
    // The new label has not been put on its line, so heights stop counting until placeLabels runs
    // again.
    labelExtents = false;
}

// Empties the slot but leaves label->column alone; setLabel overwrites that pointer right after
// calling this.
void TNotationEventDivision::releaseLabel(const TNotationMeasureLabel* label)
{
    for (TNotationMeasureLabel*& l : labels)
        if (l == label)
            l = nullptr;
}

TNotationRect TNotationEventDivision::labelRect(int slot) const
{
    // A slot outside 0 and 1 is treated like an empty one, so callers need no range check.
    const TNotationMeasureLabel* l = slot >= 0 && slot < 2 ? labels[slot] : nullptr;
    return l && l->item.bounds.isValid() ? l->item.bounds : TNotationRect();
}

// Mind the argument order: the y for slot 1 comes before the y for slot 0. nextPosition is in the
// same coordinates as this column's x.
void TNotationEventDivision::positionLabels(int ySlot1, int ySlot0, int nextPosition)
{
    for (int slot = 0; slot < 2; ++slot) {
        TNotationMeasureLabel* l = labels[slot];
        if (!l)
            continue;
        int lx = 0;
        // With x 40 and the next column at 100, the label goes to 30, halfway in column
        // coordinates. With no next column, a label 20 wide goes to 16.
        if (l->between)
            lx = nextPosition != NoNextPosition ? (nextPosition - x) / 2 : l->item.bounds.width() / 2 + 6;
        // moveBy takes a distance, so the current place is subtracted from the target.
        l->item.moveBy(lx - l->item.x, (slot == 1 ? ySlot1 : ySlot0) - l->item.y);
    }
}

// The order matters: calcBounds reads the labels' rectangles and the flag, so both must be settled
// before it runs.
void TNotationEventDivision::placeLabels(int ySlot1, int ySlot0, int nextPosition)
{
    positionLabels(ySlot1, ySlot0, nextPosition);
    labelExtents = true;
    calcBounds();
}

bool TNotationEventDivision::labelsMeet(const TNotationEventDivision* other, int offsetX) const
{
    // Labels under notes share a line per slot; only their widths can meet.
    for (int slot = 0; slot < 2; ++slot) {
        const TNotationMeasureLabel* mine = labels[slot];
        const TNotationMeasureLabel* theirs = other->labels[slot];
        if (!mine || !theirs || mine->between || theirs->between)
            continue;
        // Touching edges do not count as meeting. With this label at 0 to 10 and no offset, one
        // starting at 10 is clear and one starting at 9 is not.
        const TNotationRect a = labelRect(slot), b = other->labelRect(slot);
        if (a.isValid() && b.isValid() && offsetX + a.left < b.right && b.left < offsetX + a.right)
            return true;
    }
    return false;
}

bool TNotationEventDivision::collidesWith(const TNotationEvent* e, const TNotationPoint& off) const
{
    for (int i = 0; i < count(); ++i) {
        const TNotationEvent* mine = event(i);
        // Unlike the pass inside one column, ledger lines count here, so those of neighbouring
        // columns are kept apart. The offset moves only this column; e stays in the coordinates of
        // its own.
        if (eventsMeet(mine, {mine->x + off.x, mine->y + off.y}, e, {e->x, e->y}, true))
            return true;
    }
    return false;
}

// px is the x proposed for this column and is only ever raised; the column's own x is left to the
// caller. Earlier columns must already have their final x and bounds, as they are measured against
// but not moved.
void TNotationEventDivision::pushClear(int& px)
{
    for (TNotationEventDivision* n = previous; n; n = n->previous) {
        // Stops at the first earlier column that ends more than 3 units before this one begins. If
        // it stands at 100 with right 12 and bounds.left here is -12, px 128 stops the walk (112 <
        // 113), while 127 still needs the detailed test.
        if (n->x + n->bounds.right < bounds.left + px - 3)
            break;
        // The distance between the columns less 3, so a column counts as meeting while it is still
        // up to 3 units too close.
        TNotationPoint off{px - n->x - 3, 0};
        auto meets = [&]() {
            for (int i = 0; i < count(); ++i)
                if (n->collidesWith(event(i), {-off.x, -off.y}))
                    return true;
            return labelsMeet(n, off.x);
        };
        if (meets()) {
            int guard = 0;
            while (meets() && guard++ < 10000) {
                // px and off.x must advance together, as meets reads only off. The guard bounds
                // the search to 10000 steps.
                ++px;
                ++off.x;
            }
            px += 3;
        }
    }
}

// One joined event is enough. The first event of a tuplet does not count by its tuplet position,
// which is what lets firstOfJoinedRun stop there.
bool TNotationEventDivision::joinedToPrevious() const
{
    for (int i = 0; i < count(); ++i) {
        const TNotationEvent* e = event(i);
        if (e->tupletPosition == ntpMiddle || e->tupletPosition == ntpEnd
            || e->beams[0][0].style == TNotationBeam::Full)
            return true;
    }
    return false;
}

int TNotationEventDivision::shortestTicks() const
{
    int best = 0;
    for (int i = 0; i < count(); ++i) {
        const int d = event(i)->durationTicks(true);
        // Zero durations are skipped and 0 doubles as the mark for nothing found: 480, 0 and 240
        // give 240.
        if (d > 0 && (best == 0 || d < best))
            best = d;
    }
    return best;
}

int TNotationEventDivision::extentLeft() const
{
    int best = minLeft;
    for (int i = 0; i < count(); ++i) {
        const TNotationEvent* e = event(i);
        // Turns a left edge into a positive distance from the column's origin. An event moved
        // right reaches less far: a rest with left -6 moved by 7 gives -1, and minLeft or another
        // event then decides.
        const int reach = e->rest ? -(e->x + e->restGlyph.bounds.left) : -(e->x + e->headsLeft(true, false));
        best = std::max({best, reach, e->minWidthLeft});
    }
    return best;
}

int TNotationEventDivision::extentRight() const
{
    int best = minRight;
    for (int i = 0; i < count(); ++i) {
        const TNotationEvent* e = event(i);
        // Here a move to the right adds to the reach: a rest with right edge 6 moved by 7 needs
        // 13.
        const int reach = e->rest ? e->x + e->restGlyph.bounds.right : e->x + e->headsRight(true, false);
        best = std::max({best, reach, e->minWidthRight});
    }
    return best;
}

void TNotationEventDivision::paint(TCanvas* canvas, int dx, int dy)
{
    for (int i = 0; i < count(); ++i)
        event(i)->paint(canvas, dx + x, dy + y);
    for (TNotationMeasureLabel* l : labels)
        if (l)
            l->paint(canvas, dx + x, dy + y);
}

namespace {

// One running total for all lists, which only countLookupSteps changes and nothing sets back. To
// measure one layout, take the difference of two readings.
qint64 lookupStepCount = 0;

// First column at or after the tick.
int lowerBoundOfTick(const QList<TNotationSymbol*>& columns, int tick)
{
    // Needs columns in ascending offset order. For offsets 0, 480, 960 and tick 500 it looks at
    // 480, then 960, and returns 2. A tick past the last column returns the size, so callers must
    // check before reading.
    int low = 0;
    int high = columns.size();
    qint64 steps = 0;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        ++steps;
        if (columns.at(middle)->offset < tick)
            low = middle + 1;
        else
            high = middle;
    }
    TNotationDivision::countLookupSteps(steps);
    return low;
}

} // namespace

qint64 TNotationDivision::lookupSteps() { return lookupStepCount; }

void TNotationDivision::countLookupSteps(qint64 steps) { lookupStepCount += steps; }

TNotationEventDivision* TNotationEventDivisionList::columnAt(int tick)
{
    const int at = lowerBoundOfTick(children, tick);
    if (at < count() && column(at)->offset == tick)
        return column(at);
    auto* c = new TNotationEventDivision;
    c->offset = tick;
    // Inserting at the found place keeps the ticks ascending, which the next search depends on.
    // The new column has no previous link until layoutAll runs.
    insert(at, c);
    return c;
}

int TNotationEventDivisionList::indexOfTick(int tick) const
{
    const int at = lowerBoundOfTick(children, tick);
    return at < count() && column(at)->offset == tick ? at : -1;
}

void TNotationEventDivisionList::layoutAll(bool noAccidentals)
{
    for (int i = 0; i < count(); ++i) {
        // Links are renewed on every layout, because a column inserted since then changes its
        // neighbour's predecessor.
        column(i)->previous = i > 0 ? column(i - 1) : nullptr;
        column(i)->layoutColumn(noAccidentals);
    }
}

void TNotationEventDivisionList::paint(TCanvas* canvas, int dx, int dy)
{
    for (int i = 0; i < count(); ++i)
        column(i)->paint(canvas, dx + x, dy + y);
}

void TNotationEventDivisionList::setBarX(int value)
{
    for (int i = 0; i < count(); ++i)
        column(i)->barX = value;
}

void TNotationBarEventDivision::pushClear(int& px)
{
    for (int i = 0; i < count(); ++i) {
        // Each part starts from the x that the parts before it have already raised, so the
        // bar-wide column ends at one x shared by all its parts.
        int childX = px;
        part(i)->pushClear(childX);
        px = std::max(px, childX);
    }
}

bool TNotationBarEventDivision::joinedToPrevious() const
{
    for (int i = 0; i < count(); ++i)
        if (part(i)->joinedToPrevious())
            return true;
    return false;
}

int TNotationBarEventDivision::shortestTicks() const
{
    int best = 0;
    for (int i = 0; i < count(); ++i) {
        const int d = part(i)->shortestTicks();
        if (d > 0 && (best == 0 || d < best))
            best = d;
    }
    return best;
}

int TNotationBarEventDivision::extentLeft() const
{
    // Without parts the placeholder from calcBounds supplies the left room; extentRight has no
    // such fallback and gives 0.
    if (children.isEmpty())
        return bounds.left < 0 ? -bounds.left : 0;
    int best = 0;
    for (int i = 0; i < count(); ++i)
        best = std::max(best, part(i)->extentLeft());
    return best;
}

int TNotationBarEventDivision::extentRight() const
{
    int best = 0;
    for (int i = 0; i < count(); ++i)
        best = std::max(best, part(i)->extentRight());
    return best;
}

bool TNotationBarEventDivision::hasTiedColumn() const
{
    for (int i = 0; i < count(); ++i)
        if (part(i)->hasTieTarget)
            return true;
    return false;
}

void TNotationBarDivisionList::reindex() const
{
    m_index.columns.clear();
    // Goes backwards because a later insert replaces an earlier one in the hash: if two columns
    // share kind and tick, the first in the list is the one found.
    for (int i = count() - 1; i >= 0; --i) {
        TNotationDivision* d = division(i);
        m_index.columns.insert(indexKey(d->kind, d->offset), d);
    }
    TNotationDivision::countLookupSteps(count());
    m_index.indexed = count();
}

TNotationDivision* TNotationBarDivisionList::find(int kind, int tick) const
{
    // columns added past columnAt are taken in before the lookup
    if (m_index.indexed != count())
        reindex();
    TNotationDivision::countLookupSteps(1);
    return m_index.columns.value(indexKey(kind, tick), nullptr);
}

TNotationDivision* TNotationBarDivisionList::columnAt(int kind, int tick)
{
    if (TNotationDivision* d = find(kind, tick))
        return d;
    TNotationDivision* d = kind == nskEvent ? new TNotationBarEventDivision : new TNotationDivision;
    d->kind = kind;
    d->offset = tick;
    // Appended without regard to tick order; sortColumns has to run before code that compares
    // neighbours.
    append(d);
    // Taking the new column into the index at once keeps the counts equal; otherwise each addition
    // would force the next find to rebuild everything.
    m_index.columns.insert(indexKey(kind, tick), d);
    m_index.indexed = count();
    return d;
}

void TNotationBarDivisionList::clear()
{
    TNotationSymbolList::clear();
    // The hash holds bare pointers to the columns just removed, so it has to be emptied along with
    // the list.
    m_index.columns.clear();
    m_index.indexed = 0;
}

TNotationDivision* TNotationBarDivisionList::firstEventColumn() const
{
    for (int i = 0; i < count(); ++i)
        if (division(i)->kind == nskEvent)
            return division(i);
    return nullptr;
}

TNotationDivision* TNotationBarDivisionList::lastEventColumnExcept(const TNotationDivision* column) const
{
    for (int i = count() - 1; i >= 0; --i)
        if (division(i)->kind == nskEvent && division(i) != column)
            return division(i);
    return nullptr;
}

void TNotationBarDivisionList::moveAllBy(int dx)
{
    for (int i = 0; i < count(); ++i)
        division(i)->x += dx;
}

void TNotationBarDivisionList::sortColumns()
{
    std::stable_sort(children.begin(), children.end(), [](TNotationSymbol* a, TNotationSymbol* b) {
        const auto* da = static_cast<TNotationDivision*>(a);
        const auto* db = static_cast<TNotationDivision*>(b);
        if (da->offset != db->offset)
            return da->offset < db->offset;
        // At one tick the lower kind comes first, which puts columns of kinds below nskEvent ahead
        // of the notes. The index needs no renewal, as it stores pointers rather than positions.
        return da->kind < db->kind;
    });
}

// Expects sorted columns. Offsets 0, 480, 960 give gaps 480, 480, 0, and columns on the same tick
// give 0. A lone column is a special case and takes its own offset as the gap.
void TNotationBarDivisionList::computeTickGaps()
{
    if (count() == 1) {
        division(0)->tickGap = division(0)->offset;
        return;
    }
    for (int i = 0; i < count(); ++i)
        division(i)->tickGap = i + 1 < count() ? division(i + 1)->offset - division(i)->offset : 0;
}

TNotationDivision* TNotationBarDivisionList::firstOfJoinedRun(TNotationDivision* column) const
{
    if (!column || column->kind != nskEvent)
        return column;
    int i = indexOf(column);
    // Walks back while the current column is joined and its left neighbour is an event column, so
    // any other kind in between ends the run. A column not in the list has index -1 and is
    // returned unchanged.
    while (i > 0 && division(i)->joinedToPrevious() && division(i - 1)->kind == nskEvent)
        --i;
    return i >= 0 ? division(i) : column;
}

int TNotationBarDivisionList::midX(int x) const
{
    // The left edge starts at x and moves to the right side of each column of a lower kind. If the
    // last of these ends at 16 and the first of a higher kind begins at 96, the result is 56.
    // Event columns have no influence.
    int edge = x;
    for (int i = 0; i < count(); ++i) {
        const TNotationDivision* d = division(i);
        if (d->kind < nskEvent)
            edge = d->x + d->bounds.right;
        else if (d->kind > nskEvent)
            return midpoint(edge, d->x + d->bounds.left);
    }
    return midpoint(edge, x);
}
