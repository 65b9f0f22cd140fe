/*
 * Lays out and paints one system, a row of bars with a staff for each part. The bars are the
 * system's children, while the staves are a second grouping of the same measures, rebuilt by each
 * layout. Layout places the bars horizontally first, then evens out the measures' heights within a
 * staff, stacks the staves and finally derives the bounds, the system line and the bar lines.
 * Painting and the staff queries rely on those results, so layout has to run after the bars or
 * parts change.
 */
#include "notation/system.h"

#include "notation/canvas.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"

#include <algorithm>

// The cast holds because layout puts nothing but measures into a staff. An index outside the list
// gives null.
TNotationMeasure* TNotationStaff::measure(int i) const
{
    return i >= 0 && i < count() ? static_cast<TNotationMeasure*>(at(i)) : nullptr;
}

// Lines the measures up by their widths, starting at left, and does not read their x. Heights are
// taken relative to the staff's y, so measures and staff must have been moved together.
void TNotationStaff::calcBounds(bool)
{
    bounds = TNotationRect();
    int runX = left;
    for (int i = 0; i < count(); ++i) {
        const TNotationMeasure* m = measure(i);
        bounds.extend(rectTranslated(m->bounds, runX, m->y - y));
        runX += m->bounds.width();
    }
}

// labelOffsetY is applied here and not in the label itself, so layout can centre a name between
// two braced staves after computing its text.
void TNotationStaff::paint(TCanvas* canvas, int dx, int dy)
{
    TNotationSymbol::paint(canvas, dx, dy);
    if (!label.text.isEmpty())
        label.paint(canvas, dx + x, dy + y + labelOffsetY, labelColour);
}

TNotationSystem::TNotationSystem() : staves(new TNotationStaffList) {}

TNotationSystem::~TNotationSystem()
{
    // Must come first: the bars leave the child list before the base class is destroyed, and none
    // keeps an owner pointer to a system that is gone.
    unlinkBars();
    delete braces;
    delete staves;
}

TNotationBar* TNotationSystem::bar(int i) const
{
    return i >= 0 && i < count() ? static_cast<TNotationBar*>(at(i)) : nullptr;
}

void TNotationSystem::addBar(TNotationBar* b)
{
    insertBar(count(), b);
}

// A bar held by another system is taken out there first, so that it does not stand in two lists. A
// bar already in this system has to be removed by the caller beforehand.
void TNotationSystem::insertBar(int index, TNotationBar* b)
{
    if (b->owner && b->owner != this) {
        const int k = b->owner->indexOf(b);
        if (k >= 0)
            b->owner->takeBar(k);
    }
    insert(index, b);
    b->owner = this;
}

// The bar lives on without an owner and is the caller's to place; a bad index gives null.
TNotationBar* TNotationSystem::takeBar(int index)
{
    TNotationBar* b = bar(index);
    if (!b)
        return nullptr;
    children.removeAt(index);
    b->owner = nullptr;
    return b;
}

void TNotationSystem::unlinkBars()
{
    for (int i = 0; i < count(); ++i)
        bar(i)->owner = nullptr;
    children.clear();
}

// Adds up the bars' current bounds, so the result is as recent as their layout.
int TNotationSystem::width(int indent) const
{
    int w = indent;
    for (int i = 0; i < count(); ++i)
        w += bar(i)->bounds.width();
    return w;
}

// firstBarIndex is the position of this system's first bar in the parts, needed to find the
// measures that ties lead into. The steps depend on each other: later ones read the bounds and
// positions set by earlier ones.
void TNotationSystem::layout(const TNotationSymbolList& parts, int indent, int firstBarIndex, int nameWidth)
{
    bool braced = false;
    for (int i = 0; i < parts.count(); ++i)
        braced = braced || static_cast<const TNotationPart*>(parts.at(i))->hasBrace;
    // Positions run leftwards from the indent. With an indent of 100, a system line, braces, names
    // and a name width of 60, the line stands at 99, the brace at 79, labelX is 19 and the text
    // starts at 13.
    const int lineX = systemLineDraw ? indent - 1 : indent;
    const int braceX = bracesDraw && braced ? lineX - 20 : lineX;
    labelX = braceX - nameWidth;
    const int textX = showNames ? braceX - nameWidth - 6 : braceX - nameWidth;
    // Cleared before the check for bars, so a system without bars keeps no staves or braces from
    // an earlier layout.
    staves->clear();
    delete braces;
    braces = nullptr;
    if (count() == 0)
        return;
    for (int i = 0; i < parts.count(); ++i) {
        const auto* p = static_cast<const TNotationPart*>(parts.at(i));
        auto* staff = new TNotationStaff;
        staff->backgroundColour = p->backgroundColour;
        staff->left = indent;
        staff->hasBrace = bracesDraw && p->hasBrace;
        staff->labelX = labelX;
        if (showNames) {
            staff->labelColour = p->selected ? p->colour : p->partNameColour;
            // A brace flag on a part joins it to the next one, so the second staff of such a pair
            // shows no name of its own.
            const auto* previous = i > 0 ? static_cast<const TNotationPart*>(parts.at(i - 1)) : nullptr;
            if (!(previous && previous->hasBrace) && p->partNameDraw && !p->partName.isEmpty())
                staff->label.compute(textX, 0, p->partName, p->partNameFont);
        }
        staves->append(staff);
    }
    if (braced && bracesDraw) {
        braces = new TNotationBraces;
        braces->x = braceX;
        braces->system = this;
    }
    for (int l = 0; l < count(); ++l) {
        TNotationBar* b = bar(l);
        b->x = 0;
        // The i-th measure of a bar goes to the i-th staff. Both limits are needed, as a bar may
        // have fewer measures than there are parts.
        for (int i = 0; i < staves->count() && i < b->count(); ++i) {
            TNotationMeasure* m = b->measure(i);
            m->y = 0;
            staves->staff(i)->append(m);
        }
    }
    bar(0)->x = indent;
    for (int l = 0; l < count(); ++l) {
        TNotationBar* b = bar(l);
        if (l > 0)
            b->placeRightOf(bar(l - 1), 0);
        b->placeMeasures();
    }
    // Ties into the next bar; at the end of the system they run to the last column's end.
    for (int l = 0; l < count(); ++l) {
        TNotationBar* b = bar(l);
        int rightEnd = 0;
        if (l == count() - 1) {
            const TNotationDivision* after = b->divisionAfterEvents(b->length());
            rightEnd = after ? after->x + after->bounds.right - 6 : b->bounds.right - 6;
        }
        for (int i = 0; i < b->count() && i < parts.count(); ++i) {
            TNotationMeasure* m = b->measure(i);
            if (!m->endOfBar)
                continue;
            const auto* p = static_cast<const TNotationPart*>(parts.at(i));
            // With firstBarIndex 8, the bar at l = 3 links to measure 12. For the last bar that
            // measure lies beyond this system.
            m->linkVoicesToNext(p->measureAt(firstBarIndex + l + 1), rightEnd);
        }
    }
    for (int i = 0; i < staves->count(); ++i) {
        TNotationStaff* staff = staves->staff(i);
        for (int k = 0; k < staff->count(); ++k) {
            TNotationMeasure* m = staff->measure(k);
            // Common extents left by an earlier layout are cleared, so that this pass yields the
            // heights the measures need now.
            m->applyMargins = true;
            m->fixedTop = m->fixedBottom = 0;
            m->calcBounds();
        }
        int top = 0, bottom = 0;
        for (int k = 0; k < staff->count(); ++k) {
            top = std::min(top, staff->measure(k)->bounds.top);
            bottom = std::max(bottom, staff->measure(k)->bounds.bottom);
        }
        // Second pass: with tops of -12 and -30, both measures get -30, which gives the staff one
        // height along its length.
        for (int k = 0; k < staff->count(); ++k) {
            TNotationMeasure* m = staff->measure(k);
            m->fixedTop = top;
            m->fixedBottom = bottom;
            m->calcBounds();
        }
        staff->y = 0;
        staff->calcBounds();
        // Labels of the whole staff stand on one line above and one below its content.
        int labelTop = 0, labelBottom = 0;
        for (int k = 0; k < staff->count(); ++k) {
            const TNotationRect c = staff->measure(k)->contentBounds();
            labelTop = std::min(labelTop, c.top);
            labelBottom = std::max(labelBottom, c.bottom);
        }
        for (int k = 0; k < staff->count(); ++k)
            staff->measure(k)->placeBetweenLabels(labelBottom, labelTop);
        // Labels beyond the staff's extent widen it for every measure, so staves keep clear of them.
        int withLabelsTop = top, withLabelsBottom = bottom;
        for (int k = 0; k < staff->count(); ++k) {
            withLabelsTop = std::min(withLabelsTop, staff->measure(k)->bounds.top);
            withLabelsBottom = std::max(withLabelsBottom, staff->measure(k)->bounds.bottom);
        }
        // Another pass is needed just when labels reach beyond the common extent; the staff's
        // bounds then have to follow the measures.
        if (withLabelsTop != top || withLabelsBottom != bottom) {
            for (int k = 0; k < staff->count(); ++k) {
                TNotationMeasure* m = staff->measure(k);
                m->fixedTop = withLabelsTop;
                m->fixedBottom = withLabelsBottom;
                m->calcBounds();
            }
            staff->calcBounds();
        }
    }
    for (int i = 0; i < staves->count(); ++i) {
        TNotationStaff* staff = staves->staff(i);
        TNotationStaff* previous = staves->staff(i - 1);
        staff->y = 0;
        staff->placeBelow(previous, 0);
        // The name of a braced pair moves down by half the distance of its staves: with the next
        // staff 80 lower, by 40.
        if (previous && previous->hasBrace && !previous->label.text.isEmpty())
            previous->labelOffsetY = (staff->y - previous->y) / 2;
        for (int k = 0; k < staff->count(); ++k)
            staff->measure(k)->y = staff->y;
    }
    // Done after the measures have received their staff's y, first for the bars and then for the
    // system that contains them.
    for (int l = 0; l < count(); ++l)
        bar(l)->calcBounds();
    calcBounds(false);
    TNotationBar* first = bar(0);
    if (first->count() > 0) {
        const int top = first->measure(0)->staffTop();
        const int bottom = first->measure(first->count() - 1)->staffBottom();
        if (systemLineDraw)
            systemLine.set(nullptr, lineX, top, bottom, 1);
        // Bar lines get the same extent as the system line, from the top of the first staff to the
        // bottom of the last.
        for (int l = 0; l < count(); ++l)
            bar(l)->setBarLineExtent(top, bottom);
    }
}

// The clip limits are compared with the bars' x directly, so they are in the system's own
// coordinates, without dx.
void TNotationSystem::paintClipped(TCanvas* canvas, int dx, int dy, int clipLeft, int clipRight)
{
    TNotationSymbol::paint(canvas, dx, dy);
    const int ox = dx + x, oy = dy + y;
    if (showNames)
        for (int i = 0; i < staves->count(); ++i)
            staves->staff(i)->paint(canvas, ox, oy);
    if (bracesDraw && braces)
        braces->paint(canvas, ox, oy);
    if (systemLineDraw && staves->count() > 0)
        systemLine.paint(canvas, ox, oy, QColor(Qt::black));
    int start = 0;
    while (start < count() && bar(start)->x + bar(start)->bounds.right < clipLeft)
        ++start;
    // Steps back one bar, so that ties drawn from it into the first visible bar are not lost. If
    // the clip lies right of all bars, the last one is still painted.
    start = std::max(0, start - 1);
    for (int l = start; l < count(); ++l) {
        TNotationBar* b = bar(l);
        // Bars run from left to right, so none after this one can be visible.
        if (b->x + b->bounds.left > clipRight)
            break;
        b->paint(canvas, ox, oy);
    }
}

// False before a layout has built the staves, and for an index without a staff.
bool TNotationSystem::braceToNext(int i) const
{
    const TNotationStaff* s = staves ? staves->staff(i) : nullptr;
    return s && s->hasBrace;
}

// The first bar can answer for the system because layout gives the measures of a staff the same y.
// Without such a measure the result is 0.
int TNotationSystem::staffTop(int i) const
{
    const TNotationMeasure* m = bar(0) ? bar(0)->measure(i) : nullptr;
    return m ? m->staffTop() : 0;
}

int TNotationSystem::staffBottom(int i) const
{
    const TNotationMeasure* m = bar(0) ? bar(0)->measure(i) : nullptr;
    return m ? m->staffBottom() : 0;
}
