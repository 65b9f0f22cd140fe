/*
 * Lays out, paints, copies, plays and compares one event of a voice: a rest or a stack of notes
 * with stem, flag, ledger lines, ties and tuplet mark. prepareLayout sorts the notes and settles
 * stem and flag, layout then places the parts, calcBounds collects their extents and paint draws
 * the stored results, so that order matters. Positions are relative to the event, with y growing
 * downwards and 5 units per staff step; the column's offset is added where two events must be
 * related. Beams, ties and tuplet ends point to other events without owning them.
 */
#include "notation/symbols/event.h"
#include "notation/symbols/eventdivision.h"

#include "notation/canvas.h"
#include "notation/compare.h"
#include "notation/musicfont.h"
#include "theory/playnote.h"
#include "theory/tapresult.h"

#include <algorithm>

namespace {

bool eighthOrShorter(int value) { return value != 5 && value >= 8; }
bool quarterOrShorter(int value) { return value != 5 && value >= 4; }

// Orders by written staff step, not by sound: name / 5 is the step within the octave and name % 5
// orders notes on the same step. Name 12 in octave 5 gives step 5 * 7 + 2 = 37. Head layout relies
// on this low to high order.
int compareNotesByStep(const TNotationSymbol* a, const TNotationSymbol* b)
{
    const auto* na = static_cast<const TNotationNote*>(a);
    const auto* nb = static_cast<const TNotationNote*>(b);
    const int sa = na->octave * 7 + na->name / 5;
    const int sb = nb->octave * 7 + nb->name / 5;
    if (sa != sb)
        return sa < sb ? -1 : 1;
    const int aa = na->name % 5;
    const int ab = nb->name % 5;
    return aa < ab ? -1 : (aa > ab ? 1 : 0);
}

// Largest multiple of 5 not above v, moved off a line into the space above.
int spaceAtOrAbove(int v)
{
    // Integer division truncates towards zero, so negative values are rounded separately. 12 gives
    // 10, a line, and then 5; -7 gives -10 and then -15.
    int m = v >= 0 ? (v / 5) * 5 : -((-v + 4) / 5) * 5;
    if (m % 10 == 0)
        m -= 5;
    return m;
}

// The mirror image of spaceAtOrAbove: 7 gives 10, a line, and then 15, while -7 gives -5, which is
// a space already.
int spaceAtOrBelow(int v)
{
    int m = v >= 0 ? ((v + 4) / 5) * 5 : -((-v) / 5) * 5;
    if (m % 10 == 0)
        m += 5;
    return m;
}

} // namespace

TNotationEvent::~TNotationEvent() { clearLedgers(); }

// The event owns its ledger lines. layout calls this before adding new ones, and the destructor
// frees the last set.
void TNotationEvent::clearLedgers()
{
    qDeleteAll(ledgerAbove);
    ledgerAbove.clear();
    qDeleteAll(ledgerBelow);
    ledgerBelow.clear();
}

// A tuplet scales the base by right / left: 1200 ticks in a 3:2 tuplet last 800. The integer
// result drops fractions, so 1200 in 7:4 gives 685; durationTicksF keeps the rest for sums over a
// group.
int TNotationEvent::durationTicks(bool withTuplet) const
{
    const int base = ::durationTicks(duration, dotCount, NOTATION_WHOLE_TICKS);
    if (withTuplet && hasTuplet())
        return base * tupletRight / tupletLeft;
    return base;
}

double TNotationEvent::durationTicksF(bool withTuplet) const
{
    const double base = ::durationTicks(duration, dotCount, NOTATION_WHOLE_TICKS);
    if (withTuplet && hasTuplet())
        return base * tupletRight / tupletLeft;
    return base;
}

// Decides where rebuildSecondaryBeams points a stub inside a run. Offset 1800 is on the grid for a
// 32 but not for a 16.
bool TNotationEvent::startsOnBeamGrid() const
{
    return offset % 1200 == 0 || (duration == 32 && offset % 600 == 0);
}

// The written length of the whole group before the tuplet ratio is applied: a base of 1200 ticks
// in a 3:2 tuplet gives 3600.
int TNotationEvent::tupletSpan() const
{
    if (!hasTuplet())
        return 0;
    return ::durationTicks(tupletBase, 0, NOTATION_WHOLE_TICKS) * tupletLeft;
}

// Bases below 1 all mean no base, so -1 from clearTuplet equals a 0 from elsewhere.
bool TNotationEvent::sameTuplet(const TNotationEvent& other) const
{
    return tupletLeft == other.tupletLeft && tupletRight == other.tupletRight
        && (tupletBase == other.tupletBase || (tupletBase < 1 && other.tupletBase < 1));
}

void TNotationEvent::clearTuplet()
{
    tupletBase = -1;
    tupletLeft = 0;
    tupletRight = 0;
    tupletPosition = ntpNone;
    tupletGroup = 0;
    tupletEnd = nullptr;
    tupletMark = 0;
}

// Starts a tuplet with this event as its only member and its own value as the base. A ratio with a
// part of zero or less clears the tuplet, which keeps the divisor in durationTicks positive.
void TNotationEvent::setTuplet(int left, int right)
{
    if (left <= 0 || right <= 0) {
        clearTuplet();
        return;
    }
    tupletBase = duration;
    tupletLeft = left;
    tupletRight = right;
    tupletGroup = 1;
    tupletPosition = ntpOnly;
}

// The flag has to be judged again, since it returns once neither side has a beam.
void TNotationEvent::clearBeams(int side)
{
    for (TNotationBeam& b : beams[side])
        b = TNotationBeam();
    updateFlagged();
}

// A side or level out of range is ignored, without touching the flag.
void TNotationEvent::setBeam(int side, int level, int style, int colourKind, TNotationEvent* partner)
{
    if (side < 0 || side > 1 || level < 0 || level > 2)
        return;
    beams[side][level].style = style;
    beams[side][level].colourKind = colourKind;
    beams[side][level].partner = partner;
    updateFlagged();
}

void TNotationEvent::setBeams(int side, const TNotationBeam (&three)[3])
{
    for (int i = 0; i < 3; ++i)
        beams[side][i] = three[i];
    updateFlagged();
}

// Counts stubs as well as full beams; hasFullBeam leaves stubs out, as they do not connect to a
// neighbour.
bool TNotationEvent::hasBeam(int side) const
{
    for (const TNotationBeam& b : beams[side])
        if (b.style != TNotationBeam::None)
            return true;
    return false;
}

bool TNotationEvent::hasFullBeam(int side) const
{
    for (const TNotationBeam& b : beams[side])
        if (b.style == TNotationBeam::Full)
            return true;
    return false;
}

// Compares look only: the partners may differ and the sides still count as equal.
bool TNotationEvent::beamsEqual(int side, const TNotationBeam (&three)[3]) const
{
    for (int i = 0; i < 3; ++i)
        if (beams[side][i].style != three[i].style || beams[side][i].colourKind != three[i].colourKind)
            return false;
    return true;
}

// A beam on either side, even a stub, replaces the flag. Code that writes the beams table directly
// has to call this afterwards.
void TNotationEvent::updateFlagged()
{
    flagged = eighthOrShorter(duration) && !hasBeam(0) && !hasBeam(1);
}

// Levels stack from the stem end towards the heads, 7 units apart. With an up stem ending at -30,
// level 0 lies at -28 and level 1 at -21; with a down stem ending at 30 they lie at 28 and 21. The
// column's position is added when there is one.
TNotationPoint TNotationEvent::beamPoint(int level) const
{
    TNotationPoint p;
    p.x = stemEndX + x;
    if (stemDirection == nsdUp)
        p.y = stemEndY + y - 2 + level * 7 + 4;
    else
        p.y = stemEndY + y - 2 - level * 7;
    if (division) {
        p.x += division->x;
        p.y += division->y;
    }
    return p;
}

// The event's own override wins, then the partner's, so a beam is coloured when either end is
// marked. Only then does the colour kind count.
QColor TNotationEvent::beamColour(int side, int level) const
{
    if (overrideColour.isValid())
        return overrideColour;
    const TNotationBeam& b = beams[side][level];
    if (b.partner && b.partner->overrideColour.isValid())
        return b.partner->overrideColour;
    switch (b.colourKind) {
    case TNotationBeam::Prompt:
    case TNotationBeam::Deleting:
        return QColor(Qt::darkGray);
    case TNotationBeam::Highlight:
        return QColor(Qt::red);
    default:
        return QColor(Qt::black);
    }
}

// The new note takes over the event's colours, so it paints like the notes already there.
TNotationNote* TNotationEvent::addNote(int name, int octave, bool tied)
{
    TNotationNote* n = notes.appendNote(name, octave, tied);
    n->colour = colour;
    n->normalColour = normalColour;
    return n;
}

TNotationNote* TNotationEvent::findOrAddNote(int name, int octave)
{
    const int i = notes.indexOfName(name, octave);
    if (i >= 0)
        return notes.note(i);
    return addNote(name, octave, false);
}

// An event without notes answers name 2 and octave 5. The setters create the missing note with the
// same defaults, so setting one half leaves the other as it was reported.
int TNotationEvent::firstNoteName() const { return notes.count() ? notes.note(0)->name : 2; }

void TNotationEvent::setFirstNoteName(int n)
{
    if (notes.count())
        notes.note(0)->name = n;
    else
        addNote(n, 5, false);
}

int TNotationEvent::firstNoteOctave() const { return notes.count() ? notes.note(0)->octave : 5; }

void TNotationEvent::setFirstNoteOctave(int o)
{
    if (notes.count())
        notes.note(0)->octave = o;
    else
        addNote(2, o, false);
}

// A rest gives 0. A note whose name is outside the pitch range falls back to the default pitch in
// that note's octave.
int TNotationEvent::firstNoteMidi() const
{
    if (rest)
        return 0;
    if (!notes.count())
        return TNotationPitch().midiNumber();
    const TNotationNote* n = notes.note(0);
    if (n->name < 0 || n->name >= NOTATION_NO_NOTE) {
        TNotationPitch c;
        c.octave = n->octave;
        return c.midiNumber();
    }
    return n->midiNumber();
}

// Makes new notes, so the two events share none. The own list is emptied first, so other must be a
// different event. Hidden notes are not included.
void TNotationEvent::copyNotes(const TNotationEvent& other)
{
    notes.clear();
    for (int i = 0; i < other.notes.count(); ++i) {
        auto* n = new TNotationNote;
        n->assignNote(*other.notes.note(i));
        notes.append(n);
    }
}

void TNotationEvent::sortNotes() { notes.sort(compareNotesByStep); }

int TNotationEvent::editableNoteCount() const
{
    int n = 0;
    for (int i = 0; i < notes.count(); ++i)
        if (notes.note(i)->editable)
            ++n;
    return n;
}

void TNotationEvent::setNotesEditable(bool on)
{
    for (int i = 0; i < notes.count(); ++i)
        notes.note(i)->editable = on;
}

// The first note speaks for the whole event: layout, bounds and painting treat the event as having
// no heads when this is false.
bool TNotationEvent::firstNoteHasPitch() const
{
    if (!notes.count())
        return false;
    const int n = notes.note(0)->name;
    return n >= 0 && n < NOTATION_NO_NOTE;
}

// First layout step: drops the results of the last pass, sorts the notes, gives them their line
// positions and settles stem direction, stem length and flag. With resetBeams or resetTuplet off,
// beams or tuplet marks set earlier are kept.
void TNotationEvent::prepareLayout(bool perc, bool resetBeams, bool resetTuplet, bool fixedStem)
{
    percussive = perc;
    stemEndX = 0;
    stemEndY = 0;
    tieEndX = 0;
    tiesFromPreviousSystem = false;
    hasTies = false;
    receivesTies = false;
    tieTarget = nullptr;
    if (resetBeams) {
        for (auto& side : beams)
            for (TNotationBeam& b : side)
                b = TNotationBeam();
    } else {
        updateFlagged();
    }
    if (resetTuplet) {
        tupletEnd = nullptr;
        // Mark 1 places a number at a single event and 3 draws a bracket from a group's first
        // event; 0 draws nothing, so later members stay unmarked.
        tupletMark = tupletPosition == ntpOnly ? 1 : (tupletPosition == ntpStart ? 3 : 0);
        tupletText.style = ntsTupletStem;
    }
    sortNotes();
    for (int i = 0; i < notes.count(); ++i)
        notes.note(i)->calcLinePosition(clef, percussive);
    // These events have no stem. A rest may still take the requested direction, because layoutRest
    // moves the rest up or down by it.
    if (rest || duration == 0 || !firstNoteHasPitch()) {
        flagged = false;
        stemLength = 0;
        if (restTakesRequested)
            stemDirection = requestedStemDirection;
        return;
    }
    // The beams were just emptied, so the value alone decides. This has to be settled before the
    // stem length, which takes the flag into account.
    if (resetBeams)
        flagged = eighthOrShorter(duration);
    TNotationRange range;
    for (int i = 0; i < notes.count(); ++i)
        range.add(notes.note(i)->linePosition);
    int length = 0;
    ::stemLength(length, stemDirection, requestedStemDirection, range, fixedStem, duration, flagged);
    if (duration == 1 || duration == 5)
        stemLength = 0;
    else
        stemLength = (range.maximum - range.minimum) + length;
}

// Second layout step, using the order, line positions and stem values from prepareLayout.
// Accidentals, dots and ties are not placed here.
void TNotationEvent::layout()
{
    if (hasTuplet()) {
        QString text;
        if (tupletLeft == 3 && tupletRight == 2)
            text = QStringLiteral("3");
        else if (tupletLeft == 2 && tupletRight == 3)
            text = QStringLiteral("2");
        else
            text = QStringLiteral("%1:%2").arg(tupletLeft).arg(tupletRight);
        // Computed at the origin to get the size of the text, which layoutStem needs for the
        // distance above the head; the real position follows later.
        tupletText.compute(0, 0, text, tupletText.style);
    } else {
        tupletText.text.clear();
        tupletText.bounds = TNotationRect();
    }
    clearLedgers();
    ledgerAboveCount = ledgerBelowCount = 0;
    ledgerAboveWide = ledgerBelowWide = 0;
    if (rest) {
        layoutRest();
        return;
    }
    if (firstNoteHasPitch() && duration != 0) {
        layoutHeads();
        layoutStem();
    } else {
        // Without heads there is no place for a tuplet number, so the mark is dropped and paint
        // skips it.
        tupletMark = 0;
    }
}

void TNotationEvent::layoutHeads()
{
    const int slot = noteheadSlot(duration, NotationHead::Normal);
    const int w = glyphRectWidth(glyphRect(slot));
    const int hp = highest()->linePosition;
    const int lp = lowest()->linePosition;
    // The outer staff lines are at -20 and 20, one line per 10 units. A head at -30 needs 3 - 2 =
    // 1 ledger line, and one at -45 needs 4 - 2 = 2.
    if (hp <= -30)
        ledgerAboveCount = (-hp) / 10 - 2;
    if (lp >= 30)
        ledgerBelowCount = lp / 10 - 2;

    const bool up = stemDirection != nsdDown;
    // Walks from the end of the chord where the stem starts, so that the head there always keeps
    // its normal side. That is the lowest note for up stems and the highest for down stems.
    const int n = notes.count();
    bool previousNormal = false;
    int previousPosition = 0;
    for (int k = 0; k < n; ++k) {
        TNotationNote* note = notes.note(up ? k : n - 1 - k);
        const int pos = note->linePosition;
        bool displaced = false;
        if (k > 0 && previousNormal) {
            // A head one step or less from a normal head moves to the other side of the stem.
            // After a displaced head the next is normal again, so a cluster at 0, -5, -10
            // displaces only the middle head.
            displaced = up ? pos + 5 >= previousPosition : pos - 5 <= previousPosition;
        }
        int hx = offsetXSpecial;
        note->tieBelow = up;
        if (displaced) {
            hx += up ? (w - 1) : (1 - w);
            // State 3 keeps the note tied for playback, but connectTies, calcBounds and paint skip
            // it, so a displaced head shows no tie.
            if (note->tied)
                note->tied = 3;
            // Remembers how many ledger lines lie between the staff and the displaced head; those
            // must be long enough for both columns of heads.
            if (pos <= -30)
                ledgerAboveWide = std::max(ledgerAboveWide, (-pos) / 10 - 2);
            if (pos >= 30)
                ledgerBelowWide = std::max(ledgerBelowWide, pos / 10 - 2);
        }
        note->head.compute(hx, pos, noteheadSlot(duration, note->headShape, note->headFill));
        previousNormal = !displaced;
        previousPosition = pos;
    }

    const TNotationNote* stemSide = up ? lowest() : highest();
    // Gives the horizontal reach of a ledger line: the head on the stem side alone, or with all
    // the heads on both sides of the stem.
    auto span = [&](bool all, int& left, int& right) {
        left = stemSide->head.bounds.left;
        right = stemSide->head.bounds.right;
        if (all)
            for (int i = 0; i < n; ++i) {
                left = std::min(left, notes.note(i)->head.bounds.left);
                right = std::max(right, notes.note(i)->head.bounds.right);
            }
    };
    // Lines are counted outwards from the staff, so i = 1 lies at -30 and the wide ones come
    // first.
    for (int i = 1; i <= ledgerAboveCount; ++i) {
        int l, r;
        span(i <= ledgerAboveWide, l, r);
        auto* line = new TNotationHLine;
        line->set(nullptr, l - 2, r + 2, -20 - 10 * i, 1);
        ledgerAbove.append(line);
    }
    for (int i = 1; i <= ledgerBelowCount; ++i) {
        int l, r;
        span(i <= ledgerBelowWide, l, r);
        auto* line = new TNotationHLine;
        line->set(nullptr, l - 2, r + 2, 20 + 10 * i, 1);
        ledgerBelow.append(line);
    }
}

// Sets the stem, its end point, the flag and the number of a single tuplet event. The end point is
// set for values without a stem too; their stemLength of 0 keeps the line out of bounds and
// painting.
void TNotationEvent::layoutStem()
{
    const TNotationNote* low = lowest();
    const TNotationNote* high = highest();
    const bool whole = duration == 1 || duration == 5;
    clearGlyphItem(flagGlyph);
    flagOffset = 0;
    if (stemDirection != nsdDown) {
        // One unit inside the right edge, so the stem overlaps the head instead of standing beside
        // it.
        const int sx = low->head.bounds.right - 1;
        stem.set(nullptr, sx, low->linePosition - stemLength, low->linePosition - 1, 1);
        stemEndX = sx;
        stemEndY = low->linePosition - stemLength;
        if (flagged) {
            // The extra stem length a flag needs, 9 for a 32 and 2 for shorter flags. It is kept
            // apart from stemEndY, and paint adds it only while the flag is drawn.
            flagOffset = 2 + (duration >= 32 ? 7 : 0);
            const int slot = duration >= 16 ? 26 : 25;
            flagGlyph.compute(stemEndX - glyphRect(slot).left + (duration == 8 ? 0 : 1), stemEndY - flagOffset, slot);
            // A 32 is painted as the same glyph twice, 7 units apart, so its bounds must make room
            // for the second one.
            if (duration >= 32)
                flagGlyph.bounds.bottom += 7;
        }
        if (tupletMark == 1) {
            int tx;
            int ty;
            // The number goes to the right of a flag to stay clear of it; otherwise it stands
            // above the highest head by its own height plus 10.
            if (flagged) {
                tx = flagGlyph.bounds.right + 2;
                ty = high->linePosition - 25;
            } else {
                tx = whole ? low->head.bounds.right + 2 : sx + 3;
                ty = high->linePosition - tupletText.bounds.height() - 10;
            }
            tupletText.compute(tx, ty, tupletText.text, tupletText.style);
        }
    } else {
        const int sx = high->head.bounds.left;
        stem.set(nullptr, sx, high->linePosition + 1, high->linePosition + stemLength, 1);
        stemEndX = sx;
        stemEndY = high->linePosition + stemLength;
        if (flagged) {
            flagOffset = duration >= 32 ? 7 : 0;
            const int slot = duration >= 16 ? 29 : 28;
            const TNotationRect r = glyphRect(slot);
            // Aligned by the glyph's bottom edge, because a flag on a down stem has to end at the
            // lengthened stem end.
            flagGlyph.compute(stemEndX - r.left, flagOffset + stemEndY - r.bottom, slot);
            if (duration >= 32)
                flagGlyph.bounds.top -= 7;
        }
        if (tupletMark == 1) {
            int tx;
            if (flagged)
                tx = high->head.bounds.right + 2;
            else
                tx = whole ? high->head.bounds.left + 2 : sx + 3;
            tupletText.compute(tx, low->linePosition + 10, tupletText.text, tupletText.style);
        }
    }
}

// Places the rest glyph or block, then the tuplet number, then moves the rest clear of a beam
// running over or under it. A duration of 0 ends early with an empty glyph.
void TNotationEvent::layoutRest()
{
    clearGlyphItem(restGlyph);
    const int rx = offsetXSpecial;
    // Percussion staves keep rests centred. Elsewhere the stem direction moves them down by 20 or
    // up by 10, which leaves room for a second voice.
    int ry = percussive ? 0 : (stemDirection == nsdDown ? 20 : (stemDirection == nsdUp ? -10 : 0));
    TNotationRect block;
    bool isBlock = true;
    // The values 1, 2 and 5 are plain rectangles that paint fills itself, so they have bounds but
    // glyph 0.
    switch (duration) {
    case 0:
        return;
    case 1:
        block = percussive ? TNotationRect{-5, 1, 6, 5} : TNotationRect{-5, -10, 6, -4};
        break;
    case 2:
        block = TNotationRect{-5, -5, 6, 0};
        break;
    case 5:
        block = TNotationRect{-5, -10, 6, 0};
        break;
    default:
        isBlock = false;
        break;
    }
    if (isBlock) {
        restGlyph.x = rx;
        restGlyph.y = ry;
        restGlyph.glyph = 0;
        restGlyph.bounds = rectTranslated(block, rx, ry);
    } else {
        const int slot = duration == 4 ? 19 : duration == 8 ? 20 : duration == 16 ? 21 : 22;
        restGlyph.compute(rx, ry, slot);
    }
    if (tupletMark == 1)
        tupletText.compute(restGlyph.bounds.right + 2, restGlyph.y - 3, tupletText.text, ntsTupletStem);
    if (duration == 1 && restGlyph.y == -20) {
        ledgerAboveCount = 1;
        auto* line = new TNotationHLine;
        line->set(nullptr, restGlyph.bounds.left - 2, restGlyph.bounds.right + 2, -30, 1);
        ledgerAbove.append(line);
    }
    int level = -1;
    // Looks for the innermost full beam, from level 2 downwards, on the left side first and on the
    // right only if the left has none. The rest must clear that beam, which lies closest to it.
    for (int side = 0; side < 2 && level < 0; ++side)
        for (int l = 2; l >= 0; --l)
            if (beams[side][l].style == TNotationBeam::Full) {
                level = l;
                break;
            }
    if (level >= 0) {
        // Beam positions relative to the event; each step is a whole staff space.
        if (stemDirection == nsdUp) {
            // The same level offsets as in beamPoint. With stemEndY at -20, level 0 lies at -18; a
            // rest whose top is at -25 moves down once, to -15. For down stems the rest moves up
            // instead.
            const int beamY = stemEndY - 2 + level * 7 + 4;
            while (beamY >= restGlyph.bounds.top)
                restGlyph.moveBy(0, 10);
        } else {
            const int beamY = stemEndY - 2 - level * 7;
            while (restGlyph.bounds.bottom >= beamY)
                restGlyph.moveBy(0, -10);
        }
        // A rest inside a beamed group has no stem, so its own position stands in for beamPoint.
        stemEndX = restGlyph.x;
    }
    // Set after the moves above, so the dots follow the final place of the rest.
    restDotX = restGlyph.bounds.right;
    restDotY = restGlyph.y;
}

// Lays out an event on its own, decides accidentals first and drops beams. Without a column nobody
// else stacks the accidentals, so the event is stacked as a column of one and the bounds are taken
// again.
void TNotationEvent::layoutSingle(TNotationAccidentalState& state)
{
    notes.decideAccidentals(state, false);
    prepareLayout(false, true, true, false);
    layout();
    calcBounds();
    if (tupletText.bounds.isValid())
        extendBounds(tupletText.bounds);
    if (!division) {
        stackColumnAccidentals({this});
        calcBounds();
    }
}

// Shifts the parts already laid out inside the event and leaves x alone. stemEndX moves along
// because beams are attached to it.
void TNotationEvent::moveBy(int dx)
{
    restGlyph.moveBy(dx, 0);
    restDotX += dx;
    for (int i = 0; i < notes.count(); ++i) {
        TNotationNote* n = notes.note(i);
        n->head.moveBy(dx, 0);
        n->accidentalGlyph.moveBy(dx, 0);
        n->dotX += dx;
        n->dotsBounds.translate(dx, 0);
    }
    stem.moveBy(dx, 0);
    stemEndX += dx;
    flagGlyph.moveBy(dx, 0);
    tupletText.moveBy(dx, 0);
    for (TNotationHLine* l : ledgerAbove)
        l->moveBy(dx, 0);
    for (TNotationHLine* l : ledgerBelow)
        l->moveBy(dx, 0);
    bounds.right += dx;
}

// Without allNotes only the head on the stem side counts, so a displaced head does not widen the
// result. With honourMinWidth at least minWidthLeft is reserved: an edge at -5 and a minimum of 12
// give -12. Events without pitched heads use the rest glyph.
int TNotationEvent::headsLeft(bool allNotes, bool honourMinWidth) const
{
    int left = 0;
    if (rest || !firstNoteHasPitch()) {
        left = restGlyph.bounds.left;
    } else {
        const TNotationNote* side = stemDirection == nsdDown ? highest() : lowest();
        left = side->head.bounds.left;
        if (allNotes)
            for (int i = 0; i < notes.count(); ++i)
                left = std::min(left, notes.note(i)->head.bounds.left);
    }
    if (honourMinWidth)
        left = std::min(left, -minWidthLeft);
    return left;
}

int TNotationEvent::headsRight(bool allNotes, bool honourMinWidth) const
{
    int right = 0;
    if (rest || !firstNoteHasPitch()) {
        right = restGlyph.bounds.right;
    } else {
        const TNotationNote* side = stemDirection == nsdDown ? highest() : lowest();
        right = side->head.bounds.right;
        if (allNotes)
            for (int i = 0; i < notes.count(); ++i)
                right = std::max(right, notes.note(i)->head.bounds.right);
    }
    if (honourMinWidth)
        right = std::max(right, minWidthRight);
    return right;
}

// The dots of all notes start in one column, right of every head and of the stem, whichever
// reaches further. Values from a quarter downwards get one more unit of space.
int TNotationEvent::dotsStartX() const
{
    if (rest)
        return std::max(0, restGlyph.bounds.right) + ((duration == 1 || duration == 2 || duration == 5 || duration >= 32) ? 1 : 0);
    int right = stemLength > 0 ? stem.bounds.right : 0;
    for (int i = 0; i < notes.count(); ++i)
        right = std::max(right, notes.note(i)->head.bounds.right);
    return right + (quarterOrShorter(duration) ? 1 : 0);
}

// Rebuilds the outgoing ties from scratch, so it can be repeated after a change. A positive
// distance means that next begins another system. It has to follow layout, which sets the tie side
// and turns the ties of displaced heads into state 3.
void TNotationEvent::connectTies(TNotationEvent* next, int distance)
{
    hasTies = false;
    tieEndX = 0;
    tieTarget = nullptr;
    tieTargetShift = 0;
    for (int i = 0; i < notes.count(); ++i) {
        TNotationNote* n = notes.note(i);
        n->tiePartner = nullptr;
        if (n->tied == 0 || n->tied == 3)
            continue;
        if (n->name < 0 || n->name >= NOTATION_NO_NOTE) {
            n->tied = 0;
            continue;
        }
        if (!next) {
            // With no next event the tie stays open, and paint draws it to a fixed end.
            hasTies = true;
            continue;
        }
        tieNoteTo(n, next, distance);
    }
}

// A tie needs the same name and octave in the target; otherwise nothing is changed and false is
// returned. State 1 ends at the partner's head, state 2 at the given distance where the system
// ends.
bool TNotationEvent::tieNoteTo(TNotationNote* n, TNotationEvent* target, int distance)
{
    const int j = target->notes.indexOfName(n->name, n->octave);
    if (j < 0)
        return false;
    TNotationNote* partner = target->notes.note(j);
    n->tiePartner = partner;
    if (distance <= 0) {
        n->tied = 1;
    } else {
        n->tied = 2;
        tieEndX = distance;
    }
    partner->tieArrives = true;
    // The arriving half takes the side of the note it comes from, so both halves curve the same
    // way.
    partner->tieArrivesBelow = n->tieBelow;
    // The arriving half is drawn only for a tie from the previous system.
    if (distance > 0)
        target->tiesFromPreviousSystem = true;
    hasTies = true;
    tieTarget = target;
    target->receivesTies = true;
    return true;
}

int TNotationEvent::tupletTop() const
{
    if (rest)
        return spaceAtOrAbove(restGlyph.bounds.top) + (duration == 4 ? 11 : 1);
    if (!notes.count())
        return 0;
    if (duration == 1 || duration == 5 || stemDirection == nsdDown)
        return spaceAtOrAbove(lowest()->head.bounds.top) + 1;
    // An up stem reaches beyond the heads, so the tuplet number keeps its distance from the stem
    // end.
    return stemEndY - 5;
}

int TNotationEvent::tupletBottom() const
{
    if (rest)
        return spaceAtOrBelow(restGlyph.bounds.bottom);
    if (!notes.count())
        return 0;
    if (duration == 1 || duration == 5 || stemDirection != nsdDown)
        return spaceAtOrBelow(lowest()->head.bounds.bottom) - 10;
    // The counterpart for a down stem: 5 units below its end.
    return stemEndY + 5;
}

// Sets a new height and style for the number. It stands at the stem end of notes with a mark, and
// at the event's origin for rests.
void TNotationEvent::placeTupletNumber(int ty, int style)
{
    const int tx = (tupletMark != 0 && !rest) ? stemEndX : 0;
    tupletText.compute(tx, ty, tupletText.text, style);
}

// Collects the parts left by layout, leaving out those that are invalid or not drawn, so it must
// run again after parts move.
void TNotationEvent::calcBounds(bool)
{
    bounds = TNotationRect();
    if (rest) {
        if (restGlyph.bounds.isValid())
            extendBounds(restGlyph.bounds);
        if (dotCount > 0)
            extendBounds(notationDotsBounds(dotCount, restDotX, restDotY));
    } else if (firstNoteHasPitch()) {
        if (stemLength > 0)
            extendBounds(stem.bounds);
        for (int i = 0; i < notes.count(); ++i) {
            const TNotationNote* n = notes.note(i);
            if (n->head.bounds.isValid())
                extendBounds(n->head.bounds);
            if (n->dotsBounds.isValid())
                extendBounds(n->dotsBounds);
            if (n->accidentalGlyph.glyph != 0 && n->accidentalGlyph.bounds.isValid())
                extendBounds(n->accidentalGlyph.bounds);
        }
        if (flagged && flagGlyph.bounds.isValid())
            extendBounds(flagGlyph.bounds);
    }
    if (tupletMark != 0 && !tupletText.text.isEmpty() && tupletText.bounds.isValid()) {
        // Only a number at a single event claims its full width. Group marks add a strip one unit
        // wide, so they count for the height without pushing events apart.
        if (tupletMark == 1)
            extendBounds(tupletText.bounds);
        else
            extendBounds(TNotationRect{tupletText.x, tupletText.bounds.top, tupletText.x + 1, tupletText.bounds.bottom});
    }
    if ((hasTies || receivesTies) && notes.count()) {
        // The notes run from low to high, so the first match is the lowest tie below and the last
        // match the highest tie above. Each reserves 8 units for its curve.
        const TNotationNote* above = nullptr;
        const TNotationNote* below = nullptr;
        for (int i = 0; i < notes.count(); ++i) {
            const TNotationNote* n = notes.note(i);
            const bool leaves = n->tied == 1 || n->tied == 2;
            if ((leaves && n->tieBelow) || (n->tieArrives && n->tieArrivesBelow)) {
                if (!below)
                    below = n;
            }
            if ((leaves && !n->tieBelow) || (n->tieArrives && !n->tieArrivesBelow))
                above = n;
        }
        if (above)
            extendBounds(TNotationRect{0, above->head.bounds.top - 8, 1, above->head.bounds.top});
        if (below)
            extendBounds(TNotationRect{0, below->head.bounds.bottom, 1, below->head.bounds.bottom + 8});
    }
}

QColor TNotationEvent::glyphColourNow() const
{
    return overrideColour.isValid() ? overrideColour : colour;
}

// Lines ignore the event's colour: a coloured event keeps black stems and flags unless an override
// is set.
QColor TNotationEvent::lineColourNow() const
{
    return overrideColour.isValid() ? overrideColour : QColor(Qt::black);
}

// Draws the stored parts without changing them. Beams and ledger lines are not drawn here; ledger
// lines have their own pass in paintLedgerLines.
void TNotationEvent::paint(TCanvas* canvas, int dx, int dy)
{
    TNotationSymbol::paint(canvas, dx, dy);
    const int ox = dx + x;
    const int oy = dy + y;
    const QColor glyphColour = glyphColourNow();
    const QColor lineColour = lineColourNow();

    if (rest) {
        if (duration == 0)
            return;
        if (isBlockRest()) {
            const TNotationRect& b = restGlyph.bounds;
            canvas->fillRect(ox + b.left, oy + b.top, b.width(), b.height(), glyphColour);
            // A block rest gets a short piece of staff line, reaching 5 units past each side: at
            // the top edge for value 1 and at the bottom edge for the others.
            const int ly = duration == 1 ? b.top : b.bottom;
            canvas->drawLine(ox + b.left - 5, oy + ly, ox + b.right + 5, oy + ly, 1, lineColour);
        } else {
            restGlyph.paint(canvas, ox, oy, glyphColour);
        }
        drawNotationDots(canvas, dotCount, ox + restDotX, oy + restDotY, glyphColour);
    } else if (firstNoteHasPitch() && duration != 0) {
        const bool up = stemDirection != nsdDown;
        // While a prompt beam is linked on either side the flag is hidden, though flagged itself
        // stays set.
        const bool flagsDrawn = flagged && !promptLinked[0] && !promptLinked[1];
        if (stemLength > 0) {
            // A copy is lengthened for the flag, so repeated painting does not let the stem grow.
            TNotationVLine s = stem;
            if (flagsDrawn) {
                if (up)
                    s.y1 -= flagOffset;
                else
                    s.y2 += flagOffset;
            }
            s.paint(canvas, ox, oy, lineColour);
        }
        if (flagsDrawn && flagGlyph.glyph != 0) {
            int fx = 0;
            if (up) {
                // Moves the flag of an up stem by one unit at small or large scales: 0.5 gives 1
                // and 1.5 gives -1.
                const double vs = canvas->verticalScale();
                if (vs < 0.8)
                    fx = 1;
                else if (vs > 1.3)
                    fx = -1;
            }
            flagGlyph.paint(canvas, ox + fx, oy, lineColour);
            if (duration >= 32)
                flagGlyph.paint(canvas, ox + fx, oy + (up ? 7 : -7), lineColour);
        }
        // A selected note shows its own colour only while the event is in its normal colour; an
        // override or event colour covers all heads.
        const bool normalPaint = !overrideColour.isValid() && colour == normalColour;
        for (int i = 0; i < notes.count(); ++i) {
            const TNotationNote* n = notes.note(i);
            const QColor headColour = (normalPaint && n->selected) ? n->colour : glyphColour;
            n->head.paint(canvas, ox, oy, headColour);
            drawNotationDots(canvas, n->dotCount, ox + n->dotX, oy + n->dotY, headColour);
            if (n->accidentalGlyph.glyph != 0)
                n->accidentalGlyph.paint(canvas, ox + n->x, oy + n->y, headColour);
            // The second half of a tie from the previous system, drawn from 20 units before the
            // event to the head.
            if (n->tieArrives && tiesFromPreviousSystem) {
                const int ty = n->tieArrivesBelow ? n->head.bounds.bottom : n->head.bounds.top;
                canvas->drawCurve(ox - 20, oy + ty, ox + n->head.bounds.left, oy + ty, !n->tieArrivesBelow, lineColour);
            }
            if (n->tied == 1 || n->tied == 2) {
                // With an up stem the tie starts 2 units further right, clear of the stem.
                const int startX = n->head.bounds.right + ((up && hasStem()) ? 2 : 0);
                int endX;
                if (n->tied == 1 && tieTarget && n->tiePartner) {
                    // Both events stand in columns of their bars; the target may be in the next measure.
                    const int own = x + (division ? division->x : 0);
                    // Both positions are turned into a distance from this event. Own at 40, target
                    // at 100, no shift and a partner head starting at -5 give an end at 55.
                    const int target = tieTarget->x + (tieTarget->division ? tieTarget->division->x : 0) + tieTargetShift;
                    endX = target - own + n->tiePartner->head.bounds.left;
                }
                else
                    endX = tieEndX != 0 ? tieEndX : 30;
                // When the events stand too close for a curve, the tie is left out.
                if (startX < endX) {
                    const int ty = n->tieBelow ? n->head.bounds.bottom : n->head.bounds.top;
                    const QColor tc = (tieTarget && tieTarget->overrideColour.isValid())
                        ? tieTarget->overrideColour : lineColour;
                    canvas->drawCurve(ox + startX, oy + ty, ox + endX, oy + ty, !n->tieBelow, tc);
                }
            }
        }
    }
    if (tupletMark != 0)
        paintTuplet(canvas, ox, oy, lineColour);
}

// Horizontal distance from this event to another, columns included. Both columns must be measured
// from the same origin.
int TNotationEvent::shiftTo(const TNotationEvent* other) const
{
    const int own = x + (division ? division->x : 0);
    return other->x + (other->division ? other->division->x : 0) - own;
}

// Works on a copy of the text, so the centred position is found anew from the current columns at
// each painting. If the end event or a column is missing, the number is drawn where it was last
// placed.
void TNotationEvent::paintTuplet(TCanvas* canvas, int ox, int oy, const QColor& lineColour) const
{
    TNotationTextItem text = tupletText;
    const bool spans = tupletEnd && tupletEnd != this && division && tupletEnd->division;
    if (tupletMark == 3 && spans) {
        // The bracket runs from the first heads to the last, broken around the centred number.
        const int x1 = headsLeft(true, false) - 2;
        const int x2 = shiftTo(tupletEnd) + tupletEnd->headsRight(false, false) + 2;
        if (x1 < x2) {
            // From -7 to 93 the middle is 43. The number is then held outside the staff, at -20 or
            // higher above it and at 20 or lower below it.
            const int mid = x1 + (x2 - x1) / 2;
            const bool above = text.style == ntsTupletAbove;
            const int t = above ? std::min(text.y, -20) : std::max(text.y, 20);
            text.compute(mid - 1, t, text.text, text.style);
            const int h = text.bounds.height();
            const int lineY = above ? t - h / 2 : t + h / 2;
            const int hookY = above ? lineY + 10 : lineY - 10;
            // Half the number's width plus one unit is left free on each side of the middle; a
            // width of 10 gives a gap of 6.
            const int gap = (text.bounds.width() + 2) / 2;
            const QColor black(Qt::black);
            if (text.text.isEmpty()) {
                canvas->drawLine(ox + x1, oy + lineY, ox + x2, oy + lineY, 1, black);
            } else {
                canvas->drawLine(ox + x1, oy + lineY, ox + mid - gap, oy + lineY, 1, black);
                canvas->drawLine(ox + mid + gap, oy + lineY, ox + x2, oy + lineY, 1, black);
            }
            canvas->drawLine(ox + x1, oy + lineY, ox + x1, oy + hookY, 1, black);
            canvas->drawLine(ox + x2, oy + lineY, ox + x2, oy + hookY, 1, black);
        }
    } else if (tupletMark == 2 && spans) {
        // Over a beam the number stands midway between the outer stems.
        const int endStem = shiftTo(tupletEnd) + tupletEnd->stemEndX;
        text.compute(stemEndX + (endStem - stemEndX) / 2, text.y, text.text, text.style);
    }
    text.paint(canvas, ox, oy, lineColour);
}

// A separate pass, so the caller chooses when ledger lines are drawn relative to the heads.
void TNotationEvent::paintLedgerLines(TCanvas* canvas, int dx, int dy)
{
    TNotationSymbol::paint(canvas, dx, dy);
    if (duration <= 0)
        return;
    const QColor c = overrideColour.isValid() ? overrideColour : QColor(Qt::black);
    for (const TNotationHLine* l : ledgerAbove)
        l->paint(canvas, dx + x, dy + y, c);
    for (const TNotationHLine* l : ledgerBelow)
        l->paint(canvas, dx + x, dy + y, c);
}

// Tests a rectangle in event coordinates against the heads, dots, accidentals, stem, flag, tuplet
// number and ledger lines. exclude lets an accidental be tested without meeting itself. For a rest
// only its glyph counts.
bool TNotationEvent::hitsDrawnPart(const TNotationRect& r, const TNotationAccidental* exclude) const
{
    auto hits = [&r](const TNotationRect& o) { return o.isValid() && rectsIntersect(r, o); };
    if (rest)
        return hits(restGlyph.bounds);
    for (int i = 0; i < notes.count(); ++i) {
        const TNotationNote* n = notes.note(i);
        if (hits(n->head.bounds) || hits(n->dotsBounds))
            return true;
        if (n != exclude && n->accidentalGlyph.glyph != 0 && hits(n->accidentalGlyph.bounds))
            return true;
    }
    if (stemLength > 0 && hits(stem.bounds))
        return true;
    if (flagged && hits(flagGlyph.bounds))
        return true;
    if (!tupletText.text.isEmpty() && hits(tupletText.bounds))
        return true;
    for (const TNotationHLine* l : ledgerAbove)
        if (hits(l->bounds))
            return true;
    for (const TNotationHLine* l : ledgerBelow)
        if (hits(l->bounds))
            return true;
    return false;
}

TNotationEvent* TNotationEvent::clone(bool dropTupletLinks) const
{
    auto* e = new TNotationEvent;
    e->assign(*this, dropTupletLinks);
    return e;
}

// Copies the musical content and colours but neither beams, column, offset nor layout results, so
// the copy needs its own layout. The notes are cleared before copying, so o must be another event.
void TNotationEvent::assign(const TNotationEvent& o, bool dropTupletLinks)
{
    backgroundColour = o.backgroundColour;
    normalColour = o.normalColour;
    colour = o.colour;
    selected = o.selected;
    clef = o.clef;
    dotCount = o.dotCount;
    duration = o.duration;
    editable = o.editable;
    minWidthLeft = o.minWidthLeft;
    minWidthRight = o.minWidthRight;
    offsetXSpecial = o.offsetXSpecial;
    percussive = o.percussive;
    rest = o.rest;
    overrideColour = o.overrideColour;
    stemDirection = o.stemDirection;
    tupletBase = o.tupletBase;
    tupletLeft = o.tupletLeft;
    tupletRight = o.tupletRight;
    tupletPosition = o.tupletPosition;
    requestedStemDirection = o.requestedStemDirection;
    restTakesRequested = o.restTakesRequested;
    // With links kept, the copy's tupletEnd still points to the source's end event. Dropping them
    // lets a caller link copied groups anew.
    if (!dropTupletLinks) {
        tupletGroup = o.tupletGroup;
        tupletEnd = o.tupletEnd;
    }
    notes.clear();
    hiddenNotes.clear();
    if (!o.rest) {
        copyNotes(o);
        for (int i = 0; i < o.hiddenNotes.count(); ++i) {
            auto* n = new TNotationNote;
            n->assignNote(*o.hiddenNotes.note(i));
            hiddenNotes.append(n);
        }
    }
}

// One index runs over both lists: with 3 visible and 2 hidden notes, index 3 is the first hidden
// one. Any index out of range gives null, which toPlayNote(-1) relies on.
TNotationNote* TNotationEvent::soundingNote(int i) const
{
    if (i < 0 || i >= soundingNoteCount())
        return nullptr;
    return i < notes.count() ? notes.note(i) : hiddenNotes.note(i - notes.count());
}

TMidiPlayNote TNotationEvent::toPlayNote(int i) const
{
    int name = NOTATION_NO_NOTE;
    int octave = 5;
    bool tied = false;
    int drumKey = -1;
    if (const TNotationNote* n = soundingNote(i)) {
        name = n->name;
        octave = n->octave;
        tied = n->tied != 0;
        drumKey = n->drumKey;
    }
    TMidiPlayNote p;
    // The position is clamped before the cast, so a stray value cannot leave the range 0 to 4.
    p.set(name, octave, duration, rest, dotCount, tupletBase, tupletLeft, tupletRight,
          TDuration::NotationPosition(std::clamp(tupletPosition, 0, 4)));
    p.tied = tied;
    // A drum sounds its key; its name and octave stay where it is written.
    if (!rest && name != NOTATION_NO_NOTE && drumKey >= 0 && drumKey <= 127)
        p.noteNum = drumKey;
    // An invisible event is silence, not the lowest C.
    if (!rest && name == NOTATION_NO_NOTE)
        p.noteNum = -1;
    return p;
}

// Writes a chord as consecutive entries where only the last has a duration: three notes of value 4
// become 0, 0, 4. Without notes one silent entry still keeps the time.
void TNotationEvent::appendPlayNotes(TMidiPlayNoteList& list) const
{
    const int count = soundingNoteCount();
    if (count == 0) {
        list.append(toPlayNote(-1));
        return;
    }
    for (int i = 0; i < count; ++i) {
        TMidiPlayNote p = toPlayNote(i);
        if (i + 1 < count)
            p.duration = 0;
        list.append(p);
    }
}

// The reverse of appendPlayNotes for the entries first to last, both included and clamped to the
// list. Entries with duration 0 add notes only; one with a duration also sets the rhythm, and the
// last such entry wins.
void TNotationEvent::fromPlayNotes(const TMidiPlayNoteList& list, int first, int last, int stemDir)
{
    notes.clear();
    hiddenNotes.clear();
    requestedStemDirection = stemDir;
    rest = false;
    first = std::max(first, 0);
    last = std::min(last, list.size() - 1);
    for (int i = first; i <= last; ++i) {
        const TMidiPlayNote& p = list.at(i);
        if (p.duration > 0) {
            duration = p.duration;
            dotCount = std::clamp(p.dotted, 0, 3);
            rest = p.rest;
            tupletBase = p.tupletBase;
            tupletLeft = p.tupletLeft;
            tupletRight = p.tupletRight;
            tupletPosition = p.tupletPosition;
        }
        if (!p.rest && p.noteName != TNoteNameClass::nnNone)
            addNote(p.noteName, p.octave, p.tied);
    }
    if (rest)
        notes.clear();
}

// Judges this event against other and adds the errors to options. With marking on, wrong notes and
// events take the mark colour. Ties are part of the rhythm, so connectTies must have run for both
// events.
bool TNotationEvent::compareWith(TNotationEvent& other, TNotationCompare& options)
{
    const bool sameRhythm = duration == other.duration && dotCount == other.dotCount && rest == other.rest
        && sameTuplet(other) && hasTies == other.hasTies && receivesTies == other.receivesTies;
    if (!sameRhythm && !options.has(TNotationCompare::RhythmCounted))
        ++options.wrongRhythms;
    bool right = false;
    // Notes are matched in any order here, and those that are not editable are left out of the
    // judgement.
    if (options.has(TNotationCompare::CompareNotes)) {
        int judged = 0;
        int fixed = 0;
        bool allMatched = true;
        for (int i = 0; i < notes.count(); ++i) {
            TNotationNote* n = notes.note(i);
            if (!n->editable) {
                ++fixed;
                continue;
            }
            ++judged;
            ++options.expectedNotes;
            if (!other.notes.containsEqual(*n, options)) {
                allMatched = false;
                ++options.wrongNotes;
                if (options.marking)
                    n->setColour(options.markColour);
            }
        }
        // The count catches surplus notes in other: with 3 notes, one of them fixed, 2 are judged
        // and other must hold 3.
        right = sameRhythm && allMatched && judged == other.notes.count() - fixed;
    } else if (sameRhythm) {
        right = true;
        // Here notes are compared pair by pair, so both events must be in the same order, as
        // sortNotes leaves them.
        if (!rest && !options.has(TNotationCompare::RhythmOnly)) {
            if (notes.count() != other.notes.count())
                right = false;
            for (int i = 0; right && i < notes.count(); ++i)
                right = notes.note(i)->equals(*other.notes.note(i), options);
        }
    }
    if (!right) {
        ++options.wrongEvents;
        if (options.marking)
            setColour(options.markColour);
    }
    return right;
}

// Compares the selection of this event with that of other, which serves as the reference: selected
// only there is missing, selected only here is extra. With count off the totals stay as they are,
// but colours are still set.
bool TNotationEvent::compareHighlights(TNotationEvent& other, THighlightCompare& record, bool count)
{
    bool same = true;
    auto judge = [&](TNotationSymbol* mine, TNotationSymbol* theirs) {
        if (count && theirs->selected)
            ++record.highlighted;
        if (mine->selected == theirs->selected)
            return;
        same = false;
        if (count) {
            if (theirs->selected)
                ++record.missing;
            else
                ++record.extra;
        }
        // A missed highlight shows in the tapping colour of early taps, an extra one in that of extra taps.
        if (record.colour)
            mine->setSelected(true, true, tapResultColour(theirs->selected ? TTapEnums::Tap_Early : TTapEnums::Tap_Extra),
                              nullptr);
    };
    if (record.byNote) {
        // Notes are paired by index, so different numbers of notes cannot be judged singly and the
        // whole event is recorded as a mismatch.
        if (notes.count() != other.notes.count()) {
            record.mismatch();
            return false;
        }
        for (int i = 0; i < notes.count(); ++i)
            judge(notes.note(i), other.notes.note(i));
    } else {
        judge(this, &other);
    }
    return same;
}
