/*
 * Lays out one bar: symbols of the same tick are gathered in columns, the columns are spaced from
 * left to right, and the measures take their extents from the result. With measures, arrange()
 * clears the columns, lets each measure fill them and calls arrangeDivisions(), which adds chords
 * and bar line, sorts, and runs space(). The shared state is divisions, read in the order header
 * kinds, events, trailing kinds, together with eventsStartX and rightEdge. The later shift and
 * stretch methods move finished columns, so they must run after the layout, and they refresh the
 * measure extents themselves.
 */
#include "notation/symbols/bar.h"

#include "notation/canvas.h"
#include "notation/symbols/event.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"

#include <QMap>

#include <algorithm>

TNotationBarChord* TNotationBarChord::clone() const
{
    auto* c = new TNotationBarChord;
    c->assign(*this);
    return c;
}

// Copies the content of the chord but not its layout: widgetWidth and placedX keep the values they
// had in this object.
void TNotationBarChord::assign(const TNotationBarChord& o)
{
    barIndex = o.barIndex;
    offset = o.offset;
    text = o.text;
    chordNumber = o.chordNumber;
    correct = o.correct;
    jazz = o.jazz;
    jazzRootDegree = o.jazzRootDegree;
    jazzRootAccidental = o.jazzRootAccidental;
    jazzSlashDegree = o.jazzSlashDegree;
    jazzSlashAccidental = o.jazzSlashAccidental;
    row = o.row;
    // The link of the source points into the source's own bar; arrangeDivisions() sets a new one.
    previousInRow = nullptr;
}

TNotationBar::TNotationBar() = default;

TNotationBar::~TNotationBar() = default;

TNotationBar* TNotationBar::clone() const
{
    auto* b = new TNotationBar;
    b->assign(*this);
    return b;
}

// Chords are cloned, so the two bars share no chord pointers. Measures, columns and the bar line
// extent are not copied.
void TNotationBar::assign(const TNotationBar& o)
{
    barLineType = o.barLineType;
    beamGrouping = o.beamGrouping;
    beatGrouping = o.beatGrouping;
    irregularLength = o.irregularLength;
    timeSigCopied = o.timeSigCopied;
    timeSignature = o.timeSignature;
    clearChords();
    for (int i = 0; i < o.chordCount(); ++i)
        chords.append(o.chord(i)->clone());
}

int TNotationBar::timeSigLength() const
{
    return timeSigBarTicks(effectiveTimeSig());
}

int TNotationBar::length() const
{
    // Irregular lengths of 0 or below read as a regular bar.
    return irregularLength > 0 ? irregularLength : timeSigLength();
}

// With includeNominal the result is at least length(): a nominal 192 with a measure of 240 gives
// 240. Without it a bar that has no measures gives 0.
int TNotationBar::maxLength(bool includeNominal) const
{
    int best = includeNominal ? length() : 0;
    for (int i = 0; i < count(); ++i)
        best = std::max(best, measure(i)->contentLength());
    return best;
}

int TNotationBar::beatCount() const
{
    return timeSigBeatCount(effectiveTimeSig());
}

int TNotationBar::beatUnitTicks() const
{
    const int unit = timeSigBeatType(effectiveTimeSig());
    // The test avoids a division by zero; a beat type of 4 gives a quarter of the whole-note
    // ticks.
    return unit > 0 ? NOTATION_WHOLE_TICKS / unit : 0;
}

// An index out of range gives null, which lets findChord() pass on the -1 of a failed search.
TNotationBarChord* TNotationBar::chord(int index) const
{
    return index >= 0 && index < chords.count() ? static_cast<TNotationBarChord*>(chords.at(index)) : nullptr;
}

// Entries with chordNumber 0 are not counted; clearChordKind() leaves such entries in the list.
int TNotationBar::usedChordCount() const
{
    int n = 0;
    for (int i = 0; i < chordCount(); ++i)
        n += chord(i)->chordNumber > 0 ? 1 : 0;
    return n;
}

// Keeps chords ordered by offset, then row, with the plain chord before the jazz one at the same
// place. An equal chord goes after those already there. arrangeDivisions() relies on this order to
// find the previous chord of a row.
int TNotationBar::insertChord(TNotationBarChord* c)
{
    int i = 0;
    for (; i < chordCount(); ++i) {
        const TNotationBarChord* o = chord(i);
        if (o->offset > c->offset || (o->offset == c->offset && o->row > c->row)
            || (o->offset == c->offset && o->row == c->row && o->jazz && !c->jazz))
            break;
    }
    chords.insert(i, c);
    return i;
}

int TNotationBar::indexOfChord(int offset, bool jazz, int row) const
{
    for (int i = 0; i < chordCount(); ++i) {
        const TNotationBarChord* c = chord(i);
        if (c->offset == offset && c->jazz == jazz && c->row == row)
            return i;
    }
    return -1;
}

TNotationBarChord* TNotationBar::findChord(int offset, bool jazz, int row) const
{
    return chord(indexOfChord(offset, jazz, row));
}

TNotationBarChord* TNotationBar::takeChord(int index)
{
    if (!chord(index))
        return nullptr;
    return static_cast<TNotationBarChord*>(chords.takeAt(index));
}

bool TNotationBar::deleteChord(int index)
{
    // A bad index gives null, which delete accepts, and the method then reports false.
    TNotationBarChord* c = takeChord(index);
    delete c;
    return c != nullptr;
}

void TNotationBar::clearChords()
{
    chords.clear();
}

// Entries are emptied in place, so the indexes of the other chords stay valid. An emptied chord
// still takes part in the layout while its widgetWidth is above 0.
void TNotationBar::clearChordKind(bool jazz)
{
    for (int i = 0; i < chordCount(); ++i) {
        if (chord(i)->jazz == jazz) {
            chord(i)->chordNumber = 0;
            chord(i)->text.clear();
        }
    }
}

void TNotationBar::clearDivisions()
{
    divisions.clear();
    // endDivision points at one of the columns just cleared, so it must be reset together with
    // them.
    endDivision = nullptr;
}

// Puts each part column as a member into the bar column of its own tick, so the bar spaces all
// parts together.
void TNotationBar::addPartColumns(TNotationEventDivisionList& columns)
{
    for (int i = 0; i < columns.count(); ++i) {
        TNotationEventDivision* c = columns.column(i);
        divisions.columnAt(nskEvent, c->offset)->append(c);
    }
}

// Durations of 0 or below are passed over. A result of 0 means no column has a duration, and
// space() then falls back to fixed gaps.
int TNotationBar::shortestDuration() const
{
    int best = 0;
    for (int i = 0; i < divisions.count(); ++i) {
        const int d = divisions.division(i)->shortestTicks();
        if (d > 0 && (best == 0 || d < best))
            best = d;
    }
    return best;
}

// The columns of the measures or parts must be in divisions before this call. actualLength is at
// least length(), so the bar line does not stand before the nominal end even when the content is
// shorter.
void TNotationBar::arrangeDivisions(int actual, bool wantEndDivision, bool wideWhenEmpty, int fixedWidth,
                                    int minimumGap)
{
    actualLength = std::max(actual, length());
    barLine.selected = false;
    // Chords stand in the event column of their tick, linked to the previous chord of their row.
    QMap<QPair<bool, int>, TNotationBarChord*> lastInRow;
    for (int i = 0; i < chordCount(); ++i) {
        TNotationBarChord* c = chord(i);
        auto* column = static_cast<TNotationBarEventDivision*>(divisions.columnAt(nskEvent, c->offset));
        if (c->text.isEmpty() && c->widgetWidth <= 0)
            continue;
        // Chords arrive in tick order, so the last one stored for a row is its left neighbour.
        // Plain and jazz chords form separate rows, and the first of a row gets null.
        c->previousInRow = lastInRow.value({c->jazz, c->row}, nullptr);
        lastInRow.insert({c->jazz, c->row}, c);
        column->barChords.append(c);
    }
    // The end column shares its tick with the bar line; only the kind keeps the two apart.
    endDivision = wantEndDivision ? divisions.columnAt(nskEvent, actualLength) : nullptr;
    barLine.x = 0;
    barLine.y = 0;
    barLine.offset = actualLength;
    barLine.type = barLineType;
    // Gives the bar line a height of at least 1 before its bounds are computed: top 0 and bottom 0
    // become 0 and 1.
    if (barLine.bottom <= barLine.top)
        barLine.bottom = barLine.top + 1;
    barLine.calcBounds();
    TNotationDivision* lineColumn = divisions.columnAt(nskBarLine, actualLength);
    // Keeps the bar line from standing twice in its column if this runs again on columns that were
    // not cleared.
    if (lineColumn->indexOf(&barLine) < 0)
        lineColumn->append(&barLine);
    // Columns were added in the order they were asked for; space() walks them by kind and tick and
    // needs them sorted first.
    divisions.sortColumns();
    for (int i = 0; i < divisions.count(); ++i) {
        // Members go back to 0 before calcBounds(), so places from an earlier layout cannot enter
        // the column bounds.
        for (TNotationSymbol* member : divisions.division(i)->children)
            member->x = 0;
        divisions.division(i)->x = 0;
        divisions.division(i)->calcBounds();
    }
    divisions.computeTickGaps();
    // Some branches of space() set only the x of the column, so the members are lined up once more
    // afterwards.
    space(fixedWidth, minimumGap, wideWhenEmpty);
    // Members stand at the x of their column.
    for (int i = 0; i < divisions.count(); ++i) {
        TNotationDivision* d = divisions.division(i);
        for (TNotationSymbol* member : d->children)
            member->x = d->x;
    }
}

void TNotationBar::arrange(bool wantEndDivision, bool wideWhenEmpty, int fixedWidth, int minimumGap)
{
    clearDivisions();
    // Taken before any measure is arranged, because every measure must work with the same bar
    // length.
    const int actual = maxLength(true);
    for (int i = 0; i < count(); ++i) {
        TNotationMeasure* m = measure(i);
        m->y = 0;
        m->arrange(divisions, actual);
        // One measure with a bar line colour other than black is enough to set the flag for the
        // whole bar.
        if (m->barLineColour() != QColor(Qt::black))
            barLine.selected = true;
    }
    QVector<INotationBarLineStaff*>& staffs = barLineStaffs;
    staffs.clear();
    for (int i = 0; i < count(); ++i)
        staffs << measure(i);
    // The bar line keeps this pointer after the method returns, so it must point at the member
    // vector and not at a local copy.
    barLine.measures = staffs.isEmpty() ? nullptr : &staffs;
    // arrangeDivisions() resets barLine.selected, so the value is kept here and put back after it.
    const bool thick = barLine.selected;
    arrangeDivisions(actual, wantEndDivision, wideWhenEmpty, fixedWidth, minimumGap);
    barLine.selected = thick;
    updateMeasureExtents();
}

// Must follow every change to column places, since contentEnd and centre are derived from them. It
// ends by recomputing the bounds of the bar.
void TNotationBar::updateMeasureExtents()
{
    const TNotationDivision* last = divisions.division(divisions.count() - 1);
    const int end = last ? last->x + last->bounds.right : 0;
    // The whole-bar rest stands midway between the signs at the start and the bar line.
    const int start = eventsStartX;
    const TNotationDivision* line = divisions.find(nskBarLine, actualLength);
    for (int i = 0; i < count(); ++i) {
        TNotationMeasure* m = measure(i);
        m->x = x;
        m->contentEnd = end;
        // With the signs ending at 20 and the left edge of the bar line at 100 the centre is 60.
        // Without a bar line column the end of the last column is used.
        m->centre = line ? (start + line->x + line->bounds.left) / 2 : (start + end) / 2;
        m->calcBounds();
    }
    calcBounds();
}

void TNotationBar::calcBounds(bool)
{
    bounds = TNotationRect();
    for (int i = 0; i < count(); ++i) {
        const TNotationMeasure* m = measure(i);
        // Only y is added: the measures share the x of the bar, so their bounds are already in its
        // frame horizontally.
        bounds.unite(rectTranslated(m->bounds, 0, m->y));
    }
    // Without valid bar line bounds the box is united with itself and stays as it is.
    bounds.unite(barLine.bounds.isValid() ? rectTranslated(barLine.bounds, barLine.x, barLine.y) : bounds);
}

// The cast relies on the children of a bar being measures only; an index out of range gives null.
TNotationMeasure* TNotationBar::measure(int i) const
{
    return i >= 0 && i < count() ? static_cast<TNotationMeasure*>(children.at(i)) : nullptr;
}

namespace {

// The measures' columns follow at once: the next column clears them at their real place.
void placeColumn(TNotationDivision* column, int x)
{
    column->x = x;
    for (TNotationSymbol* member : column->children)
        member->x = x;
}

} // namespace

// Works in three stages: header columns, event columns, trailing columns. The columns must be
// sorted and their bounds computed with members at 0. Within the events, r is the last column
// placed, and each new one is measured from it.
void TNotationBar::space(int fixedWidth, int minimumGap, bool wideWhenEmpty)
{
    // Contents can reach further right than the bounds of the column, so the larger of the two
    // counts.
    auto fullRight = [](const TNotationDivision* d) { return d->x + std::max(d->bounds.right, d->extentRight()); };
    eventsStartX = 0;
    TNotationDivision* lastHeader = nullptr;
    int i = 0;
    for (; i < divisions.count() && divisions.division(i)->kind < nskEvent; ++i) {
        TNotationDivision* d = divisions.division(i);
        d->placeRightOf(lastHeader, d->kind == nskRepeatLeft ? 3 : 6);
        lastHeader = d;
    }
    const int shortest = shortestDuration();
    TNotationDivision* r = nullptr;
    TNotationDivision* firstEvent = nullptr;
    int trailingGap = 6;
    bool fixedPlaced = false;
    // Chord widgets stand centred on their column and keep 4 units from the previous one of their row.
    int chordRight = 0;
    // A column that is not a TNotationBarEventDivision gives null here and is treated as having no
    // chords.
    auto chordsOf = [](TNotationDivision* d) -> const TNotationSymbolRefList* {
        auto* column = dynamic_cast<TNotationBarEventDivision*>(d);
        return column ? &column->barChords : nullptr;
    };
    auto placeChords = [&](TNotationDivision* d, int at) {
        if (const TNotationSymbolRefList* chords = chordsOf(d))
            for (TNotationSymbol* s : chords->children) {
                auto* c = static_cast<TNotationBarChord*>(s);
                c->placedX = at;
                // Adding the width after subtracting its half keeps odd widths whole: 15 units
                // centred at 100 run from 93 to 108.
                if (c->widgetWidth > 0)
                    chordRight = std::max(chordRight, at - c->widgetWidth / 2 + c->widgetWidth);
            }
    };
    if (i < divisions.count() && divisions.division(i)->kind == nskEvent) {
        eventsStartX = lastHeader ? fullRight(lastHeader) : 0;
        TNotationDivision* d = divisions.division(i);
        const int start = eventsStartX + 6;
        // Leaves 6 units beyond the left extent, and at least 2 between start and the left bound.
        // With extentLeft 0 and bounds.left -10 the lead is 12.
        int lead = std::max(d->extentLeft() + 6, 2 - d->bounds.left);
        if (const TNotationSymbolRefList* chords = chordsOf(d))
            for (TNotationSymbol* s : chords->children) {
                const int w = static_cast<TNotationBarChord*>(s)->widgetWidth;
                const int left = start + lead - w / 2;
                // A wide first chord pushes the column right until its widget starts at 4. With
                // start 6, lead 6 and width 40 the left edge is -8, so the lead grows by 12.
                if (w > 0 && left < 4)
                    lead += 4 - left;
            }
        placeColumn(d, start + lead);
        placeChords(d, start + lead);
        firstEvent = d;
        r = d;
        for (++i; i < divisions.count() && divisions.division(i)->kind == nskEvent; ++i) {
            TNotationDivision* s = divisions.division(i);
            // In fixed width the place depends on the tick alone: target 200 and offset 96 of 192
            // give 100 right of the first event. The gap and chord steps below are skipped.
            if (fixedWidth > 0) {
                s->x = actualLength > 0 ? fixedTarget(fixedWidth) * s->offset / actualLength + firstEvent->x : firstEvent->x;
                r = s;
                continue;
            }
            const int ticks = s->offset - r->offset;
            // The shortest duration gets 6 units and longer distances grow in proportion: 48 ticks
            // with a shortest of 24 give 12.
            int gap = ticks > 0 && shortest > 0 ? ticks * 6 / shortest : 6;
            auto* barColumn = dynamic_cast<TNotationBarEventDivision*>(r);
            // It is the column on the left, r, that decides whether the wider minimum for ties
            // applies.
            if (gap < 18 && barColumn && barColumn->hasTiedColumn())
                gap = 18;
            gap = std::max(gap, minimumGap);
            // Measured between the outer edges: r at 50 reaching 8 to the right, a gap of 12 and a
            // left extent of 3 give 73.
            int proposed = s->extentLeft() + std::max(r->bounds.right, r->extentRight()) + r->x + gap;
            s->pushClear(proposed);
            if (const TNotationSymbolRefList* chords = chordsOf(s))
                for (TNotationSymbol* sym : chords->children) {
                    const auto* c = static_cast<const TNotationBarChord*>(sym);
                    const TNotationBarChord* p = c->previousInRow;
                    if (c->widgetWidth <= 0 || !p || p->widgetWidth <= 0)
                        continue;
                    const int previousRight = p->placedX - p->widgetWidth / 2 + p->widgetWidth;
                    const int left = proposed - c->widgetWidth / 2;
                    // Only moves to the right, so chords already checked in this column stay
                    // clear. A previous right edge of 80 and a left edge of 70 add 14, which puts
                    // the widget at 84.
                    if (left < previousRight + 4)
                        proposed += previousRight + 4 - left;
                }
            placeColumn(s, proposed);
            placeChords(s, proposed);
            r = s;
        }
        if (fixedWidth > 0 && i < divisions.count()) {
            TNotationDivision* t = divisions.division(i);
            // The first trailing column keeps 12 units from the last event even if the fixed
            // target is nearer. Subtracting bounds.left puts its visible edge there, not its
            // origin.
            t->x = std::max(fullRight(r) + 12, fixedTarget(fixedWidth) + firstEvent->x) - t->bounds.left;
            fixedPlaced = true;
        } else {
            const int toNext = i < divisions.count() ? divisions.division(i)->offset - r->offset : 0;
            int v = r->shortestTicks();
            // The last duration counts only up to the next column's tick, and that distance stands
            // in when no duration is known.
            if (toNext > 0 && (v <= 0 || v > toNext))
                v = toNext;
            int gap = v > 0 && shortest > 0 ? v * 6 / shortest : 6;
            const int width = std::max(r->extentRight(), r->bounds.right);
            // Contents reaching 7 or more beyond the bounds are added in full, otherwise 6: bounds
            // 8 with extent 20 add 12, with extent 12 they add 6.
            gap += width - r->bounds.right < 7 ? 6 : width - r->bounds.right;
            // The last chord widget ends 4 units before what follows the events (the bar line).
            if (chordRight > 0 && r->x + r->bounds.right + gap < chordRight + 4)
                gap = chordRight + 4 - r->bounds.right - r->x;
            trailingGap = gap;
        }
    } else {
        // Without events the space comes from the fixed width if one is given, else 40 or 6.
        trailingGap = fixedWidth > 0 ? fixedWidth : (wideWhenEmpty ? 40 : 6);
        r = lastHeader;
        eventsStartX = lastHeader ? lastHeader->x + lastHeader->bounds.right : 0;
    }
    TNotationDivision* previous = r;
    bool firstTrailing = true;
    for (; i < divisions.count(); ++i) {
        TNotationDivision* t = divisions.division(i);
        // This column was placed by the fixed width branch above; it only serves as the reference
        // for the next one.
        if (firstTrailing && fixedPlaced) {
            firstTrailing = false;
            previous = t;
            continue;
        }
        int gap = firstTrailing ? trailingGap : (previous && previous->kind == nskRepeatRight ? 3 : 6);
        // The gap already includes what the last event extends past its bounds, so it is counted
        // from bounds.right.
        if (firstTrailing && previous && previous->kind == nskEvent)
            t->x = previous->x + previous->bounds.right + gap - t->bounds.left;
        else
            t->placeRightOf(previous, gap);
        firstTrailing = false;
        previous = t;
    }
    const TNotationDivision* last = divisions.division(divisions.count() - 1);
    rightEdge = last ? fullRight(last) : 0;
}

// An irregular bar gets its share of the width: 48 ticks of a nominal 192 turn 200 into 50.
int TNotationBar::fixedTarget(int fixedWidth) const
{
    if (irregularLength > 0 && timeSigLength() > 0)
        return fixedWidth * irregularLength / timeSigLength();
    return fixedWidth;
}

void TNotationBar::setBarLineExtent(int top, int bottom)
{
    barLine.top = top;
    barLine.bottom = bottom;
    barLine.calcBounds();
}

void TNotationBar::barLineExtent(int& top, int& bottom) const
{
    top = barLine.top;
    bottom = barLine.bottom;
}

namespace {

// An index past the end of the part list counts as editable. This matters to anyMeasureSelected(),
// while selectMeasures() stops at the last part.
bool editablePart(const TNotationSymbolList& parts, int i)
{
    return i >= parts.count() || static_cast<const TNotationPart*>(parts.at(i))->editable;
}

} // namespace

bool TNotationBar::anyMeasureSelected(const TNotationSymbolList& parts) const
{
    for (int i = 0; i < count(); ++i)
        if (editablePart(parts, i) && measure(i)->isSelected())
            return true;
    return false;
}

// Without force, measures for which hasEvents() is false are left alone; parts that are not
// editable are skipped even with force.
void TNotationBar::selectMeasures(bool on, const TNotationSymbolList& parts, int mode, bool force)
{
    for (int i = 0; i < count() && i < parts.count(); ++i) {
        TNotationMeasure* m = measure(i);
        if (editablePart(parts, i) && (force || m->hasEvents(-1)))
            m->select(on, mode);
    }
}

// The background goes first so that the contents and the bar line are drawn over it.
void TNotationBar::paint(TCanvas* canvas, int dx, int dy)
{
    if (backgroundColour.alpha() > 0 && bounds.isValid())
        canvas->fillRect(dx + x + bounds.left, dy + y + bounds.top, bounds.right - bounds.left,
                         bounds.bottom - bounds.top, backgroundColour);
    if (count() == 0) {
        // A bar without measures paints its columns directly.
        for (int i = 0; i < divisions.count(); ++i) {
            TNotationDivision* d = divisions.division(i);
            if (d->kind == nskEvent)
                for (int k = 0; k < d->count(); ++k)
                    d->at(k)->paint(canvas, dx + x, dy + y);
        }
    }
    // A measure's x repeats the x of the bar, so it is subtracted to avoid counting it twice: with
    // both at 200 the measure receives plain dx.
    for (int i = 0; i < count(); ++i)
        measure(i)->paint(canvas, dx + x - measure(i)->x, dy + y);
    barLine.paint(canvas, dx + x, dy + y);
}

namespace {

// Members store the same x as their column, not a distance from it, so both have to move.
void moveDivision(TNotationDivision* d, int dx)
{
    d->x += dx;
    for (TNotationSymbol* member : d->children)
        member->x += dx;
}

int fullRightOf(const TNotationDivision* d)
{
    return d->x + std::max(d->bounds.right, d->extentRight());
}

} // namespace

// Takes the furthest right edge of all header columns, as an earlier one may reach past the last;
// 0 without headers.
int TNotationBar::prefixWidth() const
{
    int width = 0;
    for (int i = 0; i < divisions.count() && divisions.division(i)->kind < nskEvent; ++i)
        width = std::max(width, fullRightOf(divisions.division(i)));
    return width;
}

int TNotationBar::barLineX() const
{
    return barLine.x;
}

int TNotationBar::barLineWidth() const
{
    return barLine.bounds.width();
}

// Enough after the bar itself has moved: contentEnd and centre are measured within the bar and
// stay valid.
void TNotationBar::placeMeasures()
{
    for (int i = 0; i < count(); ++i)
        measure(i)->x = x;
}

int TNotationBar::eventDivisionCount() const
{
    int n = 0;
    for (int i = 0; i < divisions.count(); ++i)
        n += divisions.division(i)->kind == nskEvent ? 1 : 0;
    return n;
}

// Finds the last event column at or before tick. The index counts event columns only: with columns
// at 0, 48 and 96, tick 60 gives the second one and index 1. If none qualifies the result is null
// and the index -1.
TNotationDivision* TNotationBar::eventDivisionAt(int tick, int* index) const
{
    TNotationDivision* found = nullptr;
    int k = -1, n = -1;
    for (int i = 0; i < divisions.count(); ++i) {
        TNotationDivision* d = divisions.division(i);
        if (d->kind != nskEvent)
            continue;
        ++n;
        if (d->offset <= tick) {
            found = d;
            k = n;
        }
    }
    if (index)
        *index = k;
    return found;
}

// The column returned may be of a trailing kind, such as the bar line, when tick lies in the last
// event column.
TNotationDivision* TNotationBar::divisionAfterEvents(int tick) const
{
    int last = -1;
    for (int i = 0; i < divisions.count(); ++i) {
        const TNotationDivision* d = divisions.division(i);
        if (d->kind == nskEvent && d->offset <= tick)
            last = i;
    }
    return last >= 0 ? divisions.division(last + 1) : nullptr;
}

// Null and header columns lead to the first event column, trailing ones to the last. With
// firstOfGroup the result then goes back to the start of its joined run.
TNotationDivision* TNotationBar::eventDivisionFor(TNotationDivision* d, bool firstOfGroup) const
{
    TNotationDivision* result = d;
    if (!d || d->kind < nskEvent) {
        result = divisions.firstEventColumn();
    } else if (d->kind > nskEvent) {
        result = divisions.lastEventColumnExcept(nullptr);
    }
    if (firstOfGroup && result)
        result = divisions.firstOfJoinedRun(result);
    return result;
}

void TNotationBar::collectEventDivisions(TNotationSpacingList& list) const
{
    bool any = false;
    for (int i = 0; i < divisions.count(); ++i) {
        TNotationDivision* d = divisions.division(i);
        if (d->kind == nskEvent) {
            list.append({d, d->tickGap});
            any = true;
        }
    }
    if (any)
        return;
    // Without events one column stands for the whole bar length: the last header column or, if
    // there is none, the first column found.
    TNotationDivision* pick = nullptr;
    for (int i = 0; i < divisions.count(); ++i) {
        TNotationDivision* d = divisions.division(i);
        if (d->kind < nskEvent)
            pick = d;
        else if (!pick) {
            pick = d;
            break;
        }
    }
    if (pick)
        list.append({pick, length()});
}

// Columns of a kind below nskTimeSig stay in place. If the next column is a time signature nothing
// moves at all, and the edges are left alone too.
void TNotationBar::shiftAfterHeader(int dx)
{
    int i = 0;
    while (i < divisions.count() && divisions.division(i)->kind < nskTimeSig)
        ++i;
    if (i >= divisions.count())
        return;
    if (divisions.division(i)->kind == nskTimeSig)
        return;
    for (; i < divisions.count(); ++i)
        moveDivision(divisions.division(i), dx);
    eventsStartX += dx;
    rightEdge += dx;
    updateMeasureExtents();
}

// Only columns after the events move, so eventsStartX keeps its value while the centre follows the
// bar line.
void TNotationBar::shiftTrailing(int dx)
{
    for (int i = 0; i < divisions.count(); ++i)
        if (divisions.division(i)->kind > nskEvent)
            moveDivision(divisions.division(i), dx);
    rightEdge += dx;
    updateMeasureExtents();
}

// Events move by half of dx and trailing columns by all of it, which shares the new room between
// both sides: dx 10 moves events by 5 and the bar line by 10.
void TNotationBar::stretchEvents(int dx)
{
    int i = 0;
    while (i < divisions.count() && divisions.division(i)->kind < nskEvent)
        ++i;
    for (; i < divisions.count(); ++i) {
        TNotationDivision* d = divisions.division(i);
        moveDivision(d, d->kind == nskEvent ? dx / 2 : dx);
    }
    rightEdge += dx;
    updateMeasureExtents();
}

// A trailing column takes its extra space before itself, the others after. An event with 10
// followed by a bar line with 4 stays put, and the bar line moves by 14. Negative values count as
// 0, and clearing extraSpace keeps a second call from adding it again.
void TNotationBar::applyExtraSpace()
{
    int sum = 0;
    for (int i = 0; i < divisions.count(); ++i) {
        TNotationDivision* d = divisions.division(i);
        const int extra = std::max(0, d->extraSpace);
        if (d->kind > nskEvent)
            sum += extra;
        moveDivision(d, sum);
        if (d->kind <= nskEvent)
            sum += extra;
        d->extraSpace = 0;
    }
    rightEdge += sum;
    updateMeasureExtents();
}

// Picks the last column whose left edge, widened by 4, is not right of px. A point before all
// columns gives the first one.
TNotationDivision* TNotationBar::divisionAtX(int px) const
{
    TNotationDivision* best = nullptr;
    for (int i = 0; i < divisions.count(); ++i) {
        TNotationDivision* d = divisions.division(i);
        if (d->x + d->bounds.left - 4 <= px)
            best = d;
    }
    return best ? best : divisions.division(0);
}

// A point between two measures belongs to the lower one, and the last measure takes everything
// beneath it. Above the first measure the result is -1.
int TNotationBar::measureAtY(int py) const
{
    for (int i = 0; i < count(); ++i) {
        const TNotationMeasure* m = measure(i);
        if (py < m->y + m->bounds.bottom || i == count() - 1)
            return py >= measure(0)->y + measure(0)->bounds.top ? i : -1;
    }
    return -1;
}

// Returns true only for a point inside a measure; otherwise index and above tell where the point
// lies, with count() for below the last. A positive e lowers the top edge of the first measure and
// a negative one raises the bottom edge of the last: e 5 turns a top of 0 into 5.
bool TNotationBar::measureAtY(int py, int e, int& index, bool& above) const
{
    for (int i = 0; i < count(); ++i) {
        const TNotationMeasure* m = measure(i);
        int top = m->y + m->bounds.top;
        if (i == 0 && e > 0)
            top += e;
        int bottom = m->y + m->bounds.bottom;
        if (i == count() - 1 && e < 0)
            bottom += e;
        if (py < top) {
            index = i;
            above = true;
            return false;
        }
        if (py <= bottom) {
            index = i;
            above = false;
            return true;
        }
    }
    index = count();
    above = true;
    return false;
}
