/*
 * Measures and paints clefs, bar lines and braces. For clefs and bar lines calcBounds prepares the
 * glyphs and lines that paint then draws, so it has to run again after a change of type, extent or
 * selection. Bar lines and braces ask their measures or system for staff positions while painting,
 * through small interfaces, and braces work out their glyph size only then. Painting adds the
 * symbol's own x and y to the offset passed in.
 */
#include "notation/symbols/clef.h"

#include "notation/canvas.h"
#include "notation/musicfont.h"

#include <QFont>
#include <QFontMetrics>

#include <algorithm>

void TNotationClef::calcBounds(bool recursive)
{
    TNotationSymbol::calcBounds(recursive);
    const TNotationClefInfo& info = clefInfo(clefType);
    // Slot 0 stands for no drawing: the glyph is zeroed, and paint then skips the octave number as
    // well.
    clefGlyph.compute(0, info.glyphY, info.glyphSlot);
    if (info.glyphSlot == 0)
        clefGlyph.glyph = 0;
    if (clefGlyph.bounds.isValid())
        bounds = clefGlyph.bounds;
    const bool known = clefType >= 0 && clefType <= NotationClef::Max;
    if (known && clefType != NotationClef::None && octaveShift != 0) {
        // A shift of 1 gives 8 and a shift of 2 gives 15; -1 also gives 8, placed below. The
        // number keeps 4 units from the clef or from the staff edge, whichever reaches further
        // out.
        if (octaveShift > 0)
            octaveText.compute(0, std::min(bounds.top, -20) - 4, QString::number(7 * octaveShift + 1),
                               ntsClefOctaveTop);
        else
            octaveText.compute(0, std::max(bounds.bottom, 21) + 4, QString::number(1 - 7 * octaveShift),
                               ntsClefOctaveBottom);
        if (octaveText.bounds.isValid())
            extendBounds(octaveText.bounds);
    } else {
        // Clearing the text removes a number left from an earlier shift.
        octaveText.text.clear();
    }
}

void TNotationClef::paint(TCanvas* canvas, int dx, int dy)
{
    TNotationSymbol::paint(canvas, dx, dy);
    if (clefGlyph.glyph == 0)
        return;
    clefGlyph.paint(canvas, dx + x, dy + y, colour);
    octaveText.paint(canvas, dx + x, dy + y, colour);
}

// Selection doubles the widths, while the distance to the second line stays fixed: 4 after a thin
// first line, 7 after a thick one.
void TNotationBarLine::setLines(int lineTop, int lineBottom)
{
    const bool sel = selected;
    const int thin = sel ? 2 : 1;
    const int thick = sel ? 8 : 4;
    switch (type) {
    case nbtSingle:
        firstLine.set(this, 0, lineTop, lineBottom, thin);
        break;
    case nbtDouble:
        firstLine.set(this, 0, lineTop, lineBottom, thin);
        secondLine.set(this, 4, lineTop, lineBottom, thin);
        break;
    case nbtDoubleThickLeft:
        firstLine.set(this, 0, lineTop, lineBottom, thick);
        secondLine.set(this, 7, lineTop, lineBottom, thin);
        break;
    case nbtDoubleThickRight:
        firstLine.set(this, 0, lineTop, lineBottom, thin);
        secondLine.set(this, 4, lineTop, lineBottom, thick);
        break;
    default:
        break;
    }
}

void TNotationBarLine::calcBounds(bool recursive)
{
    TNotationSymbol::calcBounds(recursive);
    if (top == bottom)
        return;
    // An undrawn bar line still gets a narrow extent, although paint leaves it out.
    if (type == nbtNone) {
        bounds.left = 0;
        bounds.top = top;
        bounds.right = selected ? 2 : 1;
        bounds.bottom = bottom;
        return;
    }
    setLines(top, bottom);
}

void TNotationBarLine::paint(TCanvas* canvas, int dx, int dy)
{
    TNotationSymbol::paint(canvas, dx, dy);
    if (type == nbtNone || top == bottom)
        return;
    if (!measures) {
        firstLine.paint(canvas, dx + x, dy + y, colour);
        if (hasSecondLine())
            secondLine.paint(canvas, dx + x, dy + y, colour);
        return;
    }
    // Adjacent measures of the same part group share one unbroken segment, from the first staff's
    // top to the last staff's bottom, which leaves gaps between groups. Copies of the lines are
    // cut to length, so the stored ones keep the full extent.
    const int n = measures->size();
    int i = 0;
    while (i < n) {
        const INotationBarLineStaff* first = measures->at(i);
        int j = i;
        while (j + 1 < n && measures->at(j + 1)->partGroup() == first->partGroup())
            ++j;
        // The first measure of the group decides by its alpha whether the segment shows; the line
        // is drawn in the bar line's own colour.
        if (first->barLineColour().alpha() != 0) {
            const int segTop = first->staffTop();
            const int segBottom = measures->at(j)->staffBottom();
            TNotationVLine a = firstLine;
            a.y1 = segTop;
            a.y2 = segBottom;
            a.paint(canvas, dx + x, dy + y, colour);
            if (hasSecondLine()) {
                TNotationVLine b = secondLine;
                b.y1 = segTop;
                b.y2 = segBottom;
                b.paint(canvas, dx + x, dy + y, colour);
            }
        }
        i = j + 1;
    }
}

// These bounds are a fixed small box and do not follow the braces drawn, whose size is known only
// in paint.
void TNotationBraces::calcBounds(bool recursive)
{
    TNotationSymbol::calcBounds(recursive);
    bounds.left = 0;
    bounds.top = -1;
    bounds.right = 5;
    bounds.bottom = 1;
}

void TNotationBraces::paint(TCanvas* canvas, int dx, int dy)
{
    TNotationSymbol::paint(canvas, dx, dy);
    if (!system || !system->hasBars())
        return;
    const int staves = system->staffCount();
    for (int i = 0; i < staves - 1; ++i) {
        if (!system->braceToNext(i))
            continue;
        const int braceTop = system->staffTop(i);
        const int braceBottom = system->staffBottom(i + 1);
        if (braceBottom > braceTop) {
            QFont font(musicFontFamily());
            // The font size equals the distance to span, so the glyph grows with the staves. A
            // brace 12 wide starts at 6 and ends at 18; one wider than 18 starts at 0.
            font.setPixelSize(braceBottom - braceTop);
            const QString brace(QChar(0xE000));
            const int w = QFontMetrics(font).horizontalAdvance(brace);
            canvas->setPenColor(Qt::black);
            canvas->setFont(font);
            canvas->drawText(dx + x + std::max(0, 18 - w), dy + y + braceBottom, brace);
        }
        // The lower staff is already braced, so it is skipped and cannot open another brace.
        ++i;
    }
}
