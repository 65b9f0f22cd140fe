/*
 * Breaks a score into systems that fit the view and works out its size on screen. layout()
 * prepares bars and parts, then calls layoutSystems(), which works in unzoomed units, sets the
 * indents, arranges the bars and has them placed on one or more lines. With autoZoom on, this
 * repeats at a lower zoom until the height fits. A bar's want flags say what it shows in mid-line,
 * its draw flags what it shows now; after a change to the draw flags layoutBar() must run before
 * the width is read.
 */
#include "notation/score.h"

#include "notation/system.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/prompt.h"

#include <algorithm>
#include <cmath>

namespace {

int roundHalfUp(double v)
{
    return int(std::floor(v + 0.5));
}

int barWidth(const TNotationBar* b)
{
    return b->bounds.width();
}

} // namespace

void TNotationScore::relayout()
{
    laidOut = true;
    int h = 0, w = 0;
    layout(&h, &w);
    repaint();
}

// Tells how much the first bar falls short of its full length when the score opens with a pickup:
// a time signature length of 96 and an anacrusisLength of 24 give 72. Later bars, a missing bar
// and a score without a pickup give 0.
int TNotationScore::anacrusisShortfall(int index) const
{
    const TNotationBar* b = barAt(index);
    if (index != 0 || anacrusisLength <= 0 || !b)
        return 0;
    return b->timeSigLength() - anacrusisLength;
}

void TNotationScore::layout(int* height, int* width)
{
    if (height)
        *height = 0;
    if (width)
        *width = 0;
    prompt->clearBeamNeighbours();
    prompt->positioned = false;
    // Auto zoom starts over from 100 in each layout, so a score shrunk for a low view can grow
    // again when the view gets taller. A zoom of 100 or more is kept as the start.
    if (autoZoom && effectiveZoom() < 100)
        zoom = 100;
    syncBarsAndMeasures();
    propagateBarSettings();
    for (int i = 0; i < partCount(); ++i)
        partAt(i)->layoutMeasures(addPureBeats, showAllAccidentals, false);
    int h = 0, w = 0;
    // Each pass lowers the zoom by 5, so the loop ends by 40 at the latest.
    for (;;) {
        // The view is measured in screen pixels and the systems in unzoomed units: a view 800 wide
        // at zoom 80 offers 1000 units, so each lower zoom also lets more bars into a line.
        const int z = effectiveZoom();
        const int available = roundHalfUp(double(viewWidth) * 100.0 / z);
        layoutSystems(available);
        w = roundHalfUp(double(systems.bounds.right) * z / 100.0);
        if (z < 100 && viewWidth == w + 1)
            w = viewWidth;
        h = roundHalfUp(double(systems.bounds.height()) * z / 100.0) + 2;
        if (!autoZoom || viewHeight >= h || z <= 40)
            break;
        // The next pass has wider lines that break elsewhere. Bars that opened a line go back to
        // their mid-line state first, or they would carry a full header into the middle of a line.
        for (int i = 0; i < barCount(); ++i) {
            TNotationBar* b = barAt(i);
            if (b->wantClef != b->drawClef || b->wantKeySig != b->drawKeySig || (b->startsSystem && b->wantClef && i > 0)) {
                b->startsSystem = i == 0;
                b->drawClef = b->wantClef;
                b->drawKeySig = b->wantKeySig;
                layoutBar(b, i);
            }
        }
        zoom = z - 5;
    }
    if (height)
        *height = h;
    if (width)
        *width = w;
    afterLayout();
}

// Passes the bar's draw flags down to its measures, where a part can still suppress its own sign,
// and then spaces the bar. The index must be the bar's place in the score, as it finds the same
// staff's metre one bar earlier.
void TNotationScore::layoutBar(TNotationBar* b, int index)
{
    if (!b)
        return;
    for (int j = 0; j < b->count(); ++j) {
        TNotationMeasure* m = b->measure(j);
        const TNotationPart* p = partAt(j);
        // Within a system only the staves whose clef changes show one.
        m->drawClef = b->drawClef && (!p || p->clefDraw) && (b->startsSystem || !b->wantClef || !m->clefCopied);
        m->drawKeySig = b->drawKeySig && (!p || p->keySigDraw);
        // a staff whose metre goes on shows none where another staff's changes
        const TNotationMeasure* before = p && index > 0 ? p->measureAt(index - 1) : nullptr;
        m->drawTimeSig = b->drawTimeSig && (!p || p->timeSigDraw)
                         && (!before || before->timeSignature != m->timeSignature);
    }
    b->arrange(spaceLastEvent, barRestsDraw, barExtraWidth, mouseMode == nmmEditingBeamingHard ? 18 : 6);
}

TNotationSystem* TNotationScore::newSystem(bool showNames)
{
    auto* s = new TNotationSystem;
    s->bracesDraw = bracesDraw;
    s->systemLineDraw = systemLineDraw;
    s->showNames = showNames;
    systems.append(s);
    return s;
}

void TNotationScore::layoutSystems(int w)
{
    systems.clear();
    totalWidth = 0;
    if (barCount() == 0 || partCount() == 0) {
        // An emptied score reports no size, not the size it last had.
        systems.bounds = TNotationRect();
        return;
    }
    bool braced = false;
    bool namesToDraw = false;
    for (int i = 0; i < partCount(); ++i) {
        braced = braced || partAt(i)->hasBrace;
        namesToDraw = namesToDraw || (partAt(i)->partNameDraw && !partAt(i)->partName.isEmpty());
    }
    const int base = (systemLineDraw ? 1 : 0) + (bracesDraw && braced ? 20 : 0);
    otherSystemIndent = base;
    int widest = 0;
    for (int i = 0; i < partCount(); ++i)
        widest = std::max(widest, partAt(i)->labelWidgetWidth);
    const int nameWidth = widest > 0 ? widest + 6 : 0;
    firstSystemIndent = base + nameWidth;
    bool namesShown = false;
    if (partNamesDraw && namesToDraw) {
        parts.calcBounds(true);
        if (parts.bounds.left < 0)
            firstSystemIndent -= parts.bounds.left;
        namesShown = true;
    }
    firstSystemIndent += extraIndent;
    // Time-scaled systems share one indent, so that bars of the same width stand under each other
    // on every line.
    if (timeScale > 0)
        otherSystemIndent = firstSystemIndent;

    barExtraWidth = timeScale;
    for (int i = 0; i < barCount(); ++i)
        layoutBar(barAt(i), i);
    // When all bars fit on one line, the space left is shared out by length. Two full bars and a
    // pickup of 24 out of 96 make 2.25 units; with 90 left over and a timeScale of 10,
    // barExtraWidth becomes 90 / 2.25 + 10 = 50. Otherwise it stays at timeScale.
    if (timeScale > 0) {
        int remaining = w - firstSystemIndent - barAt(barCount() - 1)->barLineWidth() + barAt(0)->barLineWidth();
        float units = 0;
        bool all = true;
        for (int i = 0; i < barCount(); ++i) {
            const TNotationBar* b = barAt(i);
            if (barWidth(b) >= remaining) {
                all = false;
                break;
            }
            remaining -= barWidth(b);
            units += b->irregularLength > 0 && b->timeSigLength() > 0
                ? float(b->irregularLength) / float(b->timeSigLength()) : 1.0f;
        }
        if (all && remaining > 0 && units > 0) {
            barExtraWidth = int(float(remaining) / units + float(barExtraWidth));
            for (int i = 0; i < barCount(); ++i)
                layoutBar(barAt(i), i);
        }
    }

    totalWidth = firstSystemIndent;
    for (int i = 0; i < barCount(); ++i)
        totalWidth += barWidth(barAt(i));
    if (justified < njMulti)
        oneSystem(w, namesShown);
    else if (timeScale <= 0)
        wrapSystems(w, namesShown);
    else
        timeScaledSystems(w, namesShown);

    for (int i = 0; i < barCount(); ++i)
        barAt(i)->updateMeasureExtents();
    int first = 0;
    for (int i = 0; i < systemCount(); ++i) {
        TNotationSystem* s = system(i);
        // The same choice of indent as in wrapSystems(); if the two differed, lines justified
        // there would not end at the limit.
        const int indent = i == 0 || partNamesEverySystem ? firstSystemIndent : otherSystemIndent;
        s->layout(parts, indent, first, nameWidth);
        first += s->count();
    }
    for (int i = 0; i < systemCount(); ++i) {
        TNotationSystem* s = system(i);
        // placeBelow() adds to the current y, so it must start from 0.
        s->y = 0;
        s->placeBelow(i > 0 ? system(i - 1) : nullptr, 0);
    }
    systems.calcBounds(false);
}

void TNotationScore::oneSystem(int w, bool namesShown)
{
    TNotationSystem* s = newSystem(namesShown);
    for (int i = 0; i < barCount(); ++i)
        s->addBar(barAt(i));
    const int extra = w - totalWidth;
    if (extra <= 0)
        return;
    switch (justified) {
    case njSingleLeft:
        barAt(barCount() - 1)->shiftTrailing(extra);
        break;
    case njSingleMiddle: {
        QList<int> shares;
        if (barCount() == 1) {
            shares << extra;
        } else {
            // Bars share by their number of event divisions, at least 1 so that total cannot be 0.
            // The first bar takes what integer division drops: 100 over weights 3, 3 and 1 gives
            // 42, 42 and 14, and the missing 2 make the first share 44.
            int total = 0;
            QList<int> weights;
            for (int i = 0; i < barCount(); ++i) {
                const int wgt = std::max(1, barAt(i)->eventDivisionCount());
                weights << wgt;
                total += wgt;
            }
            int given = 0;
            for (int i = 0; i < barCount(); ++i) {
                shares << extra * weights.at(i) / total;
                given += shares.last();
            }
            shares[0] += extra - given;
        }
        for (int i = 0; i < barCount(); ++i)
            if (shares.at(i) > 0)
                barAt(i)->stretchEvents(shares.at(i));
        break;
    }
    case njSingle:
        justifySystem(s, extra);
        break;
    default:
        break;
    }
}

// Fills the first line with as many bars as fit, at least one, and gives later lines that same
// number without measuring them against w.
void TNotationScore::timeScaledSystems(int w, bool namesShown)
{
    TNotationSystem* first = newSystem(namesShown);
    first->addBar(barAt(0));
    int running = firstSystemIndent + barWidth(barAt(0));
    int i = 1;
    for (; i < barCount() && running + barWidth(barAt(i)) <= w; ++i) {
        running += barWidth(barAt(i));
        first->addBar(barAt(i));
    }
    const int n = first->count();
    const int p = barAt(0)->prefixWidth();
    while (i < barCount()) {
        TNotationSystem* s = newSystem(namesShown && partNamesEverySystem);
        TNotationBar* b = barAt(i);
        int counted = 0;
        if (b->drawClef != clefDraw || b->drawKeySig != keySigDraw || (b->wantClef && !b->startsSystem)) {
            b->startsSystem = true;
            b->drawClef = clefDraw;
            b->drawKeySig = keySigDraw;
            layoutBar(b, i);
            counted = b->prefixWidth();
        }
        // Music on later lines starts under that of the first: with a first prefix of 60 and one
        // of 35 here, the bar's content moves right by 25.
        if (p > counted)
            b->shiftAfterHeader(p - counted);
        for (int k = 0; k < n && i < barCount(); ++k, ++i)
            s->addBar(barAt(i));
    }
}

// Fills line after line with as many bars as fit, then justifies them. A bar wider than the limit
// raises it for the lines that follow.
void TNotationScore::wrapSystems(int w, bool namesShown)
{
    int limit = w;
    // Every retry follows an enlarged limit, and the limit only grows to the widest bar.
    for (;;) {
        systems.clear();
        bool retryDue = false;
        int i = 0;
        while (i < barCount()) {
            const bool full = systemCount() == 0 || partNamesEverySystem;
            TNotationSystem* s = newSystem(full && namesShown);
            const int indent = full ? firstSystemIndent : otherSystemIndent;
            TNotationBar* b = barAt(i);
            // A bar opening a line needs its header before its width is measured. The last test
            // catches a clef change from mid-line, where layoutBar() shows the clef only on the
            // staves that change.
            if (b->drawClef != clefDraw || b->drawKeySig != keySigDraw || (b->wantClef && !b->startsSystem)) {
                b->startsSystem = true;
                b->drawClef = clefDraw;
                b->drawKeySig = keySigDraw;
                layoutBar(b, i);
            }
            int x = indent;
            while (i < barCount() && x + barWidth(barAt(i)) <= limit) {
                x += barWidth(barAt(i));
                s->addBar(barAt(i++));
            }
            // A bar too wide for the line gets one to itself. Without this the index would not
            // advance and the outer loop would never end.
            if (s->count() == 0) {
                x += barWidth(barAt(i));
                s->addBar(barAt(i++));
            }
            if (x > limit) {
                limit = x;
                if (systemCount() > 2)
                    retryDue = true;
            }
        }
        if (!retryDue)
            break;
        systems.clear();
        for (int k = 0; k < barCount(); ++k) {
            TNotationBar* b = barAt(k);
            if (b->drawClef != b->wantClef || b->drawKeySig != b->wantKeySig || (b->startsSystem && b->wantClef && k > 0)) {
                b->startsSystem = k == 0;
                b->drawClef = b->wantClef;
                b->drawKeySig = b->wantKeySig;
                layoutBar(b, k);
            }
        }
    }
    if (equaliseLastSystem && systemCount() > 1)
        evenOutLastSystem(w);
    for (int k = 0; k < systemCount(); ++k) {
        TNotationSystem* s = system(k);
        const int indent = k == 0 || partNamesEverySystem ? firstSystemIndent : otherSystemIndent;
        const int width = s->width(indent);
        if (s->count() != 1 || width < limit)
            justifySystem(s, limit - width);
    }
}

// Moves bars from the last line but one into the last until the counts are nearly even or the next
// bar does not fit: 6 and 1 become 5 and 2, then 4 and 3. It needs at least two systems.
void TNotationScore::evenOutLastSystem(int w)
{
    TNotationSystem* last = system(systemCount() - 1);
    TNotationSystem* before = system(systemCount() - 2);
    while (before->count() >= last->count() + 2) {
        TNotationBar* moving = before->bar(before->count() - 1);
        if (otherSystemIndent + last->width(0) + barWidth(moving) > w)
            break;
        TNotationBar* oldFirst = last->bar(0);
        before->takeBar(before->count() - 1);
        last->insertBar(0, moving);
        const int movingIndex = bars.indexOf(moving);
        if (moving->drawClef != clefDraw || moving->drawKeySig != keySigDraw || (moving->wantClef && !moving->startsSystem)) {
            moving->startsSystem = true;
            moving->drawClef = clefDraw;
            moving->drawKeySig = keySigDraw;
            layoutBar(moving, movingIndex);
        }
        // The former first bar now stands in mid-line and loses its header. It is never bar 0,
        // because an earlier system stands before it, so no index test is needed.
        if (oldFirst->drawClef != oldFirst->wantClef || oldFirst->drawKeySig != oldFirst->wantKeySig
            || (oldFirst->startsSystem && oldFirst->wantClef)) {
            oldFirst->startsSystem = false;
            oldFirst->drawClef = oldFirst->wantClef;
            oldFirst->drawKeySig = oldFirst->wantKeySig;
            layoutBar(oldFirst, bars.indexOf(oldFirst));
        }
    }
}

// Spreads extra pixels over the columns of a line, by duration first if proportionalJustify is
// set, then one by one. 100 over three equal durations gives 33 each, and the first column takes
// the pixel left over. Without the proportional step, 7 over three columns become 3, 2 and 2.
void TNotationScore::justifySystem(TNotationSystem* s, int extra)
{
    if (extra <= 0)
        return;
    TNotationSpacingList items;
    int total = 0;
    // A bar holding more than its length (no time signatures) counts what it
    // holds: the shares then add up to extra, not a multiple of it.
    for (int i = 0; i < s->count(); ++i) {
        s->bar(i)->collectEventDivisions(items);
        total += s->bar(i)->maxLength(true);
    }
    // With no columns the loop below could never use up extra, so this return is needed.
    if (items.isEmpty())
        return;
    for (auto& item : items)
        item.division->extraSpace = 0;
    if (total > 0 && proportionalJustify) {
        const int all = extra;
        for (auto& item : items) {
            const int add = int(qint64(all) * item.duration / total);
            item.division->extraSpace += add;
            if (add > 0)
                extra -= add;
        }
    }
    // Each round gives every column one pixel; columns at or above 0 use up the extra.
    while (extra > 0) {
        for (auto& item : items) {
            if (extra <= 0)
                break;
            const int before = item.division->extraSpace;
            item.division->extraSpace += 1;
            if (before >= 0)
                --extra;
        }
    }
    for (int i = 0; i < s->count(); ++i)
        s->bar(i)->applyExtraSpace();
}

TNotationSystem* TNotationScore::system(int index) const
{
    return index >= 0 && index < systems.count() ? static_cast<TNotationSystem*>(systems.at(index)) : nullptr;
}

int TNotationScore::contentWidth() const
{
    int width = totalWidth;
    if (justified == njMulti) {
        width = 0;
        for (int i = 0; i < systemCount(); ++i)
            width = std::max(width, system(i)->x + system(i)->bounds.right);
        return margin * 2 + 2 + std::max(zoomed(width), viewWidth);
    }
    return margin * 2 + 2 + zoomed(width);
}

int TNotationScore::contentHeight() const
{
    return margin * 2 + 2 + zoomed(systems.bounds.height());
}

// A negative index means the last system. The result is -1 if there is no such system.
int TNotationScore::systemTop(int index) const
{
    const TNotationSystem* s = system(index < 0 ? systemCount() - 1 : index);
    if (!s)
        return -1;
    int least = 0;
    for (int i = 0; i < s->count(); ++i) {
        const TNotationBar* b = s->bar(i);
        if (const TNotationMeasure* m = b->measure(b->count() - 1))
            least = std::min(least, m->y - m->bounds.top);
    }
    return zoomed(s->y + least);
}

int TNotationScore::systemBottom(int index) const
{
    const TNotationSystem* s = system(index < 0 ? systemCount() - 1 : index);
    if (!s)
        return -1;
    return zoomed(s->y + s->bounds.bottom);
}
