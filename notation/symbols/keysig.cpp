/*
 * Builds, edits, measures and draws key signatures and time signatures. A key signature is a row
 * of accidentals, filled from the clef's tables or changed one at a time; layoutKey then gives
 * each its height, glyph and x, and the padded bounds follow from that. A time signature stores
 * only its code and turns it into at most four glyphs whenever its bounds are calculated, so
 * calcBounds has to run after the code changes and before painting.
 */
#include "notation/symbols/keysig.h"

#include "notation/canvas.h"
#include "notation/musicfont.h"

#include <algorithm>

void TNotationKeySig::setKey(int count, int kind)
{
    clear();
    keyCount = count;
    keyKind = kind;
    // The old accidentals are gone by now, so a count of 0 or less, or a kind other than 0 and 1,
    // leaves an empty signature that still remembers the values given.
    if (count <= 0 || (kind != 0 && kind != 1))
        return;
    const TNotationClefInfo& info = clefInfo(positionClef(clef));
    // Only seven accidentals are made, while keyCount keeps the number as passed.
    const int n = std::min(count, 7);
    for (int i = 0; i < n; ++i) {
        TNotationAccidental* a = accidentalAt(i);
        a->accidental = kind == 0 ? natSharp : natFlat;
        const int position = kind == 0 ? info.sharps[i] : info.flats[i];
        // The tables and noteFromLinePosition use opposite signs, hence the minus.
        noteFromLinePosition(-position, clef, a->name, a->octave);
        a->colour = colour;
        a->normalColour = normalColour;
    }
}

// Adds when asked to or when index names no accidental, removes when the one at index is already
// this note, and otherwise changes that one to the new note. It returns false only for a note more
// than 40 from the centre. Places are not updated here; layoutKey does that.
bool TNotationKeySig::toggleAccidental(int name, int octave, int index, bool insertNew)
{
    const int position = ::linePosition(name, octave, false, clef, 0);
    if (position > 40 || position < -40)
        return false;
    const int acc = keyKind == 0 ? natSharp : (keyKind == 1 ? natFlat : natNatural);
    if (insertNew || index < 0 || index >= count()) {
        auto* a = new TNotationAccidental;
        a->name = name;
        a->octave = octave;
        a->accidental = acc;
        a->colour = colour;
        a->normalColour = normalColour;
        if (index < 0 || index >= count())
            append(a);
        else
            insert(index, a);
        return true;
    }
    TNotationAccidental* a = accidentalAt(index);
    if (a->name == name && a->octave == octave) {
        removeAt(index);
    } else {
        a->name = name;
        a->octave = octave;
        a->accidental = acc;
    }
    return true;
}

void TNotationKeySig::clampNote(int& name, int& octave, int noteClef) const
{
    const int position = ::linePosition(name, octave, false, noteClef, 0);
    // The sign flips between the two functions here as well: a note at 30 is brought back to 25 by
    // asking for -25. Notes from -25 to 25 stay untouched.
    if (position > 25)
        noteFromLinePosition(-25, noteClef, name, octave);
    else if (position < -25)
        noteFromLinePosition(25, noteClef, name, octave);
}

int TNotationKeySig::insertX(int name, int octave, int index, bool afterLast, bool& matches) const
{
    matches = false;
    if (count() == 0)
        return gap;
    if (index < 0 || index >= count()) {
        const TNotationSymbol* last = children.last();
        // Past the end, a new accidental would stand 8 units after the right edge of the last one.
        return last->x + last->bounds.right + 8;
    }
    const auto* a = static_cast<const TNotationAccidental*>(children.at(index));
    if (afterLast)
        return a->x + 2 * a->bounds.left;
    // True when the note is already there, the case in which toggleAccidental without insertNew
    // removes it.
    matches = a->name == name && a->octave == octave;
    return a->x;
}

void TNotationKeySig::layoutKey()
{
    TNotationAccidental* previous = nullptr;
    for (int i = 0; i < count(); ++i) {
        TNotationAccidental* a = static_cast<TNotationAccidental*>(children.at(i));
        a->x = 0;
        a->y = 0;
        a->accidentalGlyph.x = 0;
        // Position, glyph and bounds are settled in this order, because the x below depends on how
        // far the finished accidental reaches to the left.
        a->calcLinePosition(clef, clef == NotationClef::Percussion);
        a->setAccidentalGlyph();
        a->calcBounds();
        if (!previous)
            a->x = gap - a->bounds.left;
        else
            a->x = previous->x + previous->bounds.right + gap - a->bounds.left;
        previous = a;
    }
    // The bar places the next column after these bounds.
    calcBounds();
}

void TNotationKeySig::calcBounds(bool)
{
    bounds = TNotationRect();
    for (TNotationSymbol* child : children)
        bounds.extend(rectTranslated(child->bounds, child->x, child->y));
    // Adds the gap on both sides, so accidentals covering 2 to 20 with gap 2 give 0 to 22. An
    // empty signature still keeps a box gap wide; with a gap below 1 nothing is added.
    if (gap >= 1) {
        if (bounds.isValid()) {
            bounds.left -= gap;
            bounds.right += gap;
        } else {
            bounds = rectFromSize(0, 0, gap, 1);
        }
    }
}

void TNotationKeySig::paint(TCanvas* canvas, int dx, int dy)
{
    TNotationSymbol::paint(canvas, dx, dy);
    paintChildren(canvas, dx + x, dy + y);
}

bool TNotationKeySig::hitTest(int px, int& index, bool& after) const
{
    return findInsertX(px, 0, true, index, after);
}

void TNotationKeySig::assignKeySig(const TNotationKeySig& other)
{
    colour = other.colour;
    normalColour = other.normalColour;
    clef = other.clef;
    gap = other.gap;
    editMode = other.editMode;
    keyCount = other.keyCount;
    keyKind = other.keyKind;
    // other must be a different object, as clearing would empty the source before it is copied.
    clear();
    for (int i = 0; i < other.count(); ++i) {
        auto* a = new TNotationAccidental;
        a->assignAccidental(*static_cast<const TNotationAccidental*>(other.children.at(i)));
        // Place and bounds are carried over too, so the copy keeps the finished layout.
        a->x = other.children.at(i)->x;
        a->y = other.children.at(i)->y;
        a->bounds = other.children.at(i)->bounds;
        append(a);
    }
}

TNotationGlyphItem& TNotationTimeSig::nextGlyph()
{
    return glyphs[std::min(glyphCount++, 3)];
}

void TNotationTimeSig::addNumber(int n, bool upper)
{
    // Negative numbers become 0 and only the last two digits are kept, so 104 shows as 4. That
    // limits each number to two glyphs.
    n = std::max(0, n) % 100;
    if (n < 10) {
        const int slot = 34 + n;
        const TNotationRect r = glyphRect(slot);
        // The upper number sits with its bottom edge at 0 and the lower one hangs from just below
        // it; 2 and 4 get a shift of one unit.
        int gy = upper ? -r.bottom + (n == 2 ? 1 : 0) : 2 - r.top - (n == 4 ? 0 : 1);
        nextGlyph().compute(0, gy, slot);
        return;
    }
    const int tens = 34 + n / 10;
    const int units = 34 + n % 10;
    const TNotationRect rt = glyphRect(tens);
    const TNotationRect ru = glyphRect(units);
    if (upper) {
        // The digits are set around x 0, the tens ending at -1 and the units starting at 1. For 12
        // the slots are 35 and 36.
        nextGlyph().compute(-1 - rt.right, -rt.bottom, tens);
        nextGlyph().compute(1 - ru.left, -ru.bottom - 1 + (n % 10 == 2 ? 2 : 0), units);
    } else {
        nextGlyph().compute(-1 - rt.right, 2 - rt.top - 1, tens);
        nextGlyph().compute(1 - ru.left, 2 - ru.top - 1, units);
    }
}

void TNotationTimeSig::calcBounds(bool recursive)
{
    TNotationSymbol::calcBounds(recursive);
    // Starts the glyphs afresh, otherwise a second call would append to those of the first.
    glyphCount = 0;
    if (timeSig == 33) {
        nextGlyph().compute(0, 0, 32);
    } else if (timeSig == 34) {
        // Codes 33 and 34 are drawn as a single glyph and 35 gets none; the rest show beat count
        // over beat type.
        nextGlyph().compute(0, 0, 33);
    } else if (timeSig != 35) {
        addNumber(timeSigBeatCount(timeSig), true);
        addNumber(timeSigBeatType(timeSig), false);
    }
    for (int i = 0; i < glyphCount; ++i)
        if (glyphs[i].bounds.isValid())
            extendBounds(glyphs[i].bounds);
}

void TNotationTimeSig::paint(TCanvas* canvas, int dx, int dy)
{
    TNotationSymbol::paint(canvas, dx, dy);
    for (int i = 0; i < glyphCount; ++i)
        glyphs[i].paint(canvas, dx + x, dy + y, colour);
}
