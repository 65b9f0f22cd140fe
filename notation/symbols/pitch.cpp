/*
 * Places pitches on the staff, decides which accidentals they show and arranges those signs beside
 * the note heads. A name packs two values: name / 5 is the letter, name % 5 the alteration, with 2
 * as unaltered. The steps build on each other: calcLinePosition clears old glyphs,
 * decideAccidentals picks the signs against a shared state, and setAccidentalGlyph or
 * stackColumnAccidentals turns them into the glyphs that paint draws.
 */
#include "notation/symbols/pitch.h"

#include "notation/canvas.h"
#include "notation/compare.h"
#include "notation/musicfont.h"
#include "notation/symbols/event.h"
#include "theory/notename.h"

#include <algorithm>

namespace {

// Only pitches that pass this test are given accidentals. One in octave 0 fails it, yet
// calcLinePosition still places it, as if in octave 1.
bool validPitch(int name, int octave)
{
    return name >= 0 && name < NOTATION_NO_NOTE && octave >= 1 && octave <= 9;
}

} // namespace

void TNotationPitch::calcLinePosition(int clef, bool onLine)
{
    // Octaves outside 1..9 are placed at the nearest one the staff can show.
    linePosition = onLine ? 0 : ::linePosition(name, std::clamp(octave, 1, 9), false, clef, 0);
}

// Checks the name but not the octave. A pitch without a name yields 0, so indexOfMidi(0) finds
// such entries.
int TNotationPitch::midiNumber() const
{
    if (name < 0 || name >= NOTATION_NO_NOTE)
        return 0;
    return midiNoteNumber(name, octave);
}

bool TNotationPitch::equals(const TNotationPitch& other, const TNotationCompare& options) const
{
    // Sound takes precedence over spelling, so two names for one key match here but differ in the
    // comparison by name below. With the octave ignored, 61 and 73 match, as both leave 1 modulo
    // 12.
    if (options.has(TNotationCompare::BySound)) {
        const int a = midiNumber();
        const int b = other.midiNumber();
        if (options.has(TNotationCompare::IgnoreOctave))
            return a % 12 == b % 12;
        return a == b;
    }
    if (options.has(TNotationCompare::IgnoreOctave))
        return name == other.name;
    return name == other.name && octave == other.octave;
}

void TNotationPitch::assignPitch(const TNotationPitch& other)
{
    colour = other.colour;
    normalColour = other.normalColour;
    selected = other.selected;
    name = other.name;
    octave = other.octave;
    linePosition = other.linePosition;
}

void TNotationAccidental::calcLinePosition(int clef, bool onLine)
{
    accidentalGlyph.glyph = 0;
    TNotationPitch::calcLinePosition(clef, onLine);
}

// Needs the line position and the accidental settled first. Without an accidental the glyph is
// left as it was, so it relies on calcLinePosition having cleared it.
void TNotationAccidental::setAccidentalGlyph()
{
    if (accidental != natNone)
        accidentalGlyph.compute(accidentalGlyph.x, linePosition, accidental);
}

// The state holds the last alteration met for each octave and letter, so notes must come in
// reading order. Name 13 is letter 2, alteration 3: if the state holds 2, the note gets accidental
// 4 and the state becomes 3. The same note again gets none, unless showAll is set.
void TNotationAccidental::decideAccidental(TNotationAccidentalState& state, bool showAll)
{
    accidental = natNone;
    if (!validPitch(name, octave))
        return;
    const int a = name % 5;
    const int letter = name / 5;
    int& s = state.at(octave, letter);
    if (a != s || (showAll && a != 2))
        accidental = a + 1;
    s = a;
}

void TNotationAccidental::calcBounds(bool)
{
    bounds = TNotationRect();
    if (name < 0 || name >= NOTATION_NO_NOTE) {
        bounds.right = 6;
        bounds.bottom = 1;
        return;
    }
    if (accidentalGlyph.glyph != 0)
        bounds = accidentalGlyph.bounds;
}

void TNotationAccidental::paint(TCanvas* canvas, int dx, int dy)
{
    TNotationSymbol::paint(canvas, dx, dy);
    if (name >= 0 && name < NOTATION_NO_NOTE && accidentalGlyph.glyph != 0)
        accidentalGlyph.paint(canvas, dx + x, dy + y, colour);
}

void TNotationAccidental::assignAccidental(const TNotationAccidental& other)
{
    assignPitch(other);
    accidentalGlyph = other.accidentalGlyph;
    accidental = other.accidental;
}

// Drops the dots and tie links of an earlier layout, so no old partner pointer survives. Tied
// values 2 and 3 fall back to 1, the value appendNote stores.
void TNotationNote::calcLinePosition(int clef, bool onLine)
{
    if (tied == 2 || tied == 3)
        tied = 1;
    dotCount = 0;
    tieArrives = false;
    tieArrivesBelow = false;
    tiePartner = nullptr;
    TNotationAccidental::calcLinePosition(clef, onLine);
    tieBelow = linePosition >= 0;
}

TNotationRect TNotationNote::spacingHeadBounds() const
{
    TNotationRect r = head.bounds;
    if (std::abs(linePosition) >= 30) {
        r.left -= 2;
        r.right += 2;
    }
    return r;
}

// The tie partner, tie sides and dots are not copied, so the copy never points at the source's
// partner.
void TNotationNote::assignNote(const TNotationNote& other)
{
    assignAccidental(other);
    editable = other.editable;
    tied = other.tied;
    drumKey = other.drumKey;
    headShape = other.headShape;
    headFill = other.headFill;
}

TNotationPitch* TNotationPitchList::pitchAt(int i)
{
    if (i == children.size())
        append(newElement());
    // Tested after the append, so an index equal to the old count is valid by now; a negative or
    // larger one gives null.
    if (i < 0 || i >= children.size())
        return nullptr;
    return item(i);
}

TNotationPitch* TNotationPitchList::takePitch(int i)
{
    return static_cast<TNotationPitch*>(takeAt(i));
}

int TNotationPitchList::indexOfName(int name, int octave) const
{
    for (int i = 0; i < children.size(); ++i)
        if (item(i)->name == name && item(i)->octave == octave)
            return i;
    return -1;
}

int TNotationPitchList::indexOfLetter(int name, int octave) const
{
    for (int i = 0; i < children.size(); ++i)
        if (item(i)->name / 5 == name / 5 && item(i)->octave == octave)
            return i;
    return -1;
}

int TNotationPitchList::indexOfMidi(int number) const
{
    for (int i = 0; i < children.size(); ++i)
        if (item(i)->midiNumber() == number)
            return i;
    return -1;
}

bool TNotationPitchList::containsEqual(const TNotationPitch& pitch, const TNotationCompare& options) const
{
    for (int i = 0; i < children.size(); ++i)
        if (item(i)->equals(pitch, options))
            return true;
    return false;
}

void TNotationAccidentalList::decideAccidentals(TNotationAccidentalState& state, bool showAll)
{
    for (int i = 0; i < children.size(); ++i)
        static_cast<TNotationAccidental*>(children.at(i))->decideAccidental(state, showAll);
}

int TNotationAccidentalList::indexOfAccidental(int position, int acc) const
{
    for (int i = 0; i < children.size(); ++i) {
        const auto* a = static_cast<const TNotationAccidental*>(children.at(i));
        if (a->linePosition == position && a->accidental == acc)
            return i;
    }
    return -1;
}

void TNotationNoteList::clearUnpitchedAccidentals(bool all)
{
    for (int i = 0; i < count(); ++i)
        if (all || note(i)->drumKey >= 0) {
            note(i)->accidental = natNone;
            // The glyph must go as well, because paint looks at the glyph and not at the
            // accidental.
            note(i)->accidentalGlyph.glyph = 0;
        }
}

TNotationNote* TNotationNoteList::appendNote(int name, int octave, bool tied)
{
    TNotationNote* n = noteAt(children.size());
    n->name = name;
    n->octave = octave;
    n->tied = tied ? 1 : 0;
    return n;
}

// Run after decideAccidentals. With names 12 and 13 in one octave and 2 in the state, only 13 gets
// a sign; here 12 gets accidental 3, so both are explicit. Only neighbours in the list are
// compared.
void TNotationNoteList::showSameLetterAccidentals()
{
    for (int i = 0; i + 1 < children.size(); ++i) {
        TNotationNote* a = note(i);
        TNotationNote* b = note(i + 1);
        if (!validPitch(a->name, a->octave) || !validPitch(b->name, b->octave))
            continue;
        if (a->name / 5 != b->name / 5 || a->octave != b->octave || a->accidental == b->accidental)
            continue;
        if (a->accidental == natNone)
            a->accidental = a->name % 5 + 1;
        if (b->accidental == natNone)
            b->accidental = b->name % 5 + 1;
    }
}

namespace {

struct Stacked {
    TNotationEvent* event;
    TNotationNote* note;
};

TNotationRect eventRect(const TNotationEvent* e, const TNotationRect& r)
{
    return rectTranslated(r, e->x, e->y);
}

// Serves two sorts: while every stackOrder is 0 the line position decides, and once the groups are
// numbered the order does.
bool stackedBefore(const Stacked& a, const Stacked& b)
{
    if (a.note->stackOrder != b.note->stackOrder)
        return a.note->stackOrder < b.note->stackOrder;
    if (a.note->linePosition != b.note->linePosition)
        return a.note->linePosition < b.note->linePosition;
    return a.note->accidental > b.note->accidental;
}

} // namespace

void stackColumnAccidentals(const QVector<TNotationEvent*>& events)
{
    QVector<Stacked> list;
    for (TNotationEvent* e : events) {
        if (!e || e->rest)
            continue;
        for (int i = 0; i < e->notes.count(); ++i) {
            TNotationNote* n = e->notes.note(i);
            n->accidentalGlyph.glyph = 0;
            n->accidentalGlyph.bounds = TNotationRect();
            if (n->accidental == natNone || !validPitch(n->name, n->octave))
                continue;
            // Notes sharing a position and an accidental, perhaps from two voices, show one sign;
            // the later note keeps glyph 0.
            bool duplicate = false;
            for (const Stacked& s : list)
                if (s.note->linePosition == n->linePosition && s.note->accidental == n->accidental)
                    duplicate = true;
            if (duplicate)
                continue;
            n->accidentalGlyph.compute(0, n->linePosition, n->accidental);
            n->stackOrder = 0;
            list.append({e, n});
        }
    }
    std::stable_sort(list.begin(), list.end(), stackedBefore);

    // Number each overlapping group alternately from its top and its bottom.
    int i = 0;
    // Overlap is measured against the first sign of the group only, so a sign that merely overlaps
    // a later member starts a new group.
    while (i < list.size()) {
        const TNotationRect gi = eventRect(list[i].event, list[i].note->accidentalGlyph.bounds);
        int j = i;
        while (j + 1 < list.size()
               && eventRect(list[j + 1].event, list[j + 1].note->accidentalGlyph.bounds).top < gi.bottom)
            ++j;
        int top = i;
        int bottom = j;
        int order = 1;
        // Five signs from top to bottom get the orders 1, 3, 5, 4, 2.
        while (top <= bottom) {
            list[top++].note->stackOrder = order++;
            if (top <= bottom)
                list[bottom--].note->stackOrder = order++;
        }
        i = j + 1;
    }
    // Sorts across groups: every sign of order 1 is placed before any of order 2.
    std::stable_sort(list.begin(), list.end(), stackedBefore);

    for (const Stacked& s : list) {
        TNotationGlyphItem& g = s.note->accidentalGlyph;
        // Starts with the sign's right edge two units inside the left edge of its own head; the
        // walk below then moves it left until nothing is hit.
        g.moveBy(s.note->head.bounds.left + 2 - g.bounds.right, 0);
        const TNotationAccidental* self = s.note;
        // Each step moves one unit left of everything to the right, so the walk ends.
        for (int guard = 0; guard < 100000; ++guard) {
            const TNotationRect mine = eventRect(s.event, g.bounds);
            bool hit = false;
            for (TNotationEvent* e : events) {
                if (!e)
                    continue;
                // The rectangle is in column coordinates, so it is shifted back into those of each
                // event before the test.
                if (e->hitsDrawnPart(rectTranslated(mine, -e->x, -e->y), self)) {
                    hit = true;
                    break;
                }
            }
            if (!hit)
                break;
            g.moveBy(-1, 0);
        }
        // Adds a gap once the sign is clear: two units for a natural or double sharp, one for the
        // others.
        g.moveBy((s.note->accidental == natNatural || s.note->accidental == natDoubleSharp) ? -2 : -1, 0);
    }
}
