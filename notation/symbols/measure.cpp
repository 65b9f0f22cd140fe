/*
 * Holds one bar of one staff: its voices, signs, labels and selection, and turns them into columns
 * that can be spaced, painted and hit. layoutEvents() comes first and fills the event columns from
 * the voices; arrange() then makes those columns and the signs the measure's children and enters
 * them in the bar's shared columns. Painting, bounds and hit testing all walk these children, so
 * they depend on both steps. Editing works on the voices instead, by ticks, and checks permission
 * before it changes anything. The selection is kept by column index and is turned into colours
 * separately.
 */
#include "notation/symbols/measure.h"

#include "core/utilities.h"
#include "notation/canvas.h"
#include "notation/musicfont.h"
#include "notation/notenamer.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/event.h"
#include "notation/symbols/prompt.h"
#include "notation/symbols/voice.h"
#include "theory/playnote.h"
#include "theory/timesig.h"

#include <QCoreApplication>

#include <algorithm>
#include <numeric>

namespace {

// Reads group lengths such as "3,3,2". One entry that is not a positive number empties the whole
// result, so "3,x" gives no groups at all, while the gap in "3,,2" is skipped.
QList<int> parseGroups(const QString& text)
{
    QList<int> out;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = part.trimmed().toInt(&ok);
        if (!ok || n <= 0)
            return {};
        out << n;
    }
    return out;
}

// Silence of a length in ticks: plain rests, longest first, and what they leave as one rest of
// the fraction of a 32nd it is, so that whatever follows starts where it should.
void appendSilence(TMidiPlayNoteList& list, int ticks)
{
    for (int value : {1, 2, 4, 8, 16, 32}) {
        const int length = NOTATION_WHOLE_TICKS / value;
        // Only the whole rest can come more than once, since after it less than twice the next
        // length is left each time. Three eighths, for example, become a quarter and an eighth
        // rest.
        while (ticks >= length) {
            TMidiPlayNote rest;
            rest.set(NOTATION_NO_NOTE, 5, value, true);
            list.append(rest);
            ticks -= length;
        }
    }
    if (ticks <= 0)
        return;
    // Less than a 32nd is left here. If a 32nd had 300 ticks and 200 were left, g would be 100 and
    // the rest would be set with 3 and 2, two thirds of a 32nd.
    const int shortest = NOTATION_WHOLE_TICKS / 32;
    const int g = std::gcd(ticks, shortest);
    TMidiPlayNote rest;
    rest.set(NOTATION_NO_NOTE, 5, 32, true, 0, 32, shortest / g, ticks / g, TDuration::npOnly);
    list.append(rest);
}

} // namespace

TNotationMeasure::TNotationMeasure() = default;

TNotationMeasure::~TNotationMeasure()
{
    // Children are references into members; drop them before the members go.
    children.clear();
}

TNotationVoice* TNotationMeasure::voiceAt(int index) const
{
    return index >= 0 && index < voices.count() ? static_cast<TNotationVoice*>(voices.at(index)) : nullptr;
}

// Creates the missing voices up to the index, so voice(2) on an empty measure makes three. Stem
// directions repeat after four voices: voice 4 takes that of voice 0. Use voiceAt() to look
// without creating.
TNotationVoice* TNotationMeasure::voice(int index)
{
    if (index < 0)
        return nullptr;
    while (voices.count() <= index)
        addVoice(stemDirections.dirs[voices.count() % 4]);
    return voiceAt(index);
}

TNotationVoice* TNotationMeasure::addVoice(int direction)
{
    const int k = voices.count();
    auto* v = new TNotationVoice;
    v->stemDirection = direction;
    // Colours repeat when there are more voices than colours: with two colours, voice 2 gets the
    // first again.
    if (!eventColours.isEmpty())
        v->eventColour = eventColours.at(k % eventColours.size());
    voices.append(v);
    return v;
}

// Unlike addVoice(), keeps the stem direction and colour the voice came with. Null is ignored and
// handed back.
TNotationVoice* TNotationMeasure::appendVoice(TNotationVoice* v)
{
    if (v)
        voices.append(v);
    return v;
}

void TNotationMeasure::keepFirstVoice()
{
    while (voices.count() > 1)
        voices.removeAt(voices.count() - 1);
}

// All or nothing: a single voice with two or more events, or with one event that is not a rest,
// keeps every voice. Two rests in a voice therefore count as content.
void TNotationMeasure::clearRestOnlyVoices()
{
    for (int i = 0; i < voiceCount(); ++i) {
        const TNotationVoice* v = voiceAt(i);
        if (v->count() > 1 || (v->count() == 1 && !v->event(0)->rest))
            return;
    }
    clearVoices();
}

// Rebuilds voices on a fresh bar of rests, into which the old events are pasted, so that their
// lengths are set against the beats again. Without force only voices that mix editable and locked
// events are rebuilt. One failed paste makes the result false, but the loop goes on with the other
// voices.
bool TNotationMeasure::regroupVoices(bool force)
{
    const int t = effectiveTimeSig();
    // A time signature without a beat type counts in quarters here, so the filling below has a
    // beat to work with.
    const int unit = timeSigBeatType(t) > 0 ? timeSigBeatType(t) : 4;
    bool ok = true;
    for (int i = 0; i < voiceCount(); ++i) {
        TNotationVoice* v = voiceAt(i);
        bool mixed = false;
        for (int k = 1; k < v->count() && !mixed; ++k)
            mixed = v->event(k)->editable != v->event(0)->editable;
        if (!force && !mixed)
            continue;
        TNotationEditRequest r;
        r.chord = true;
        r.barLength = barLength();
        r.beatValue = unit;
        r.editOptions = TNotationEditRequest::AllowTupletsDotted | TNotationEditRequest::AllowTupletsMixed;
        TNotationVoice* copy = v->clone(false, true, true);
        if (irregularLength > 0)
            copy->fillWithRestsOfLength(irregularLength, unit);
        else
            copy->fillBarWithRests(timeSigBeatCount(t), beatGroupingText(), unit);
        if (!v->pasteInto(copy, r, force))
            ok = false;
        // The copy goes in at the same index, so the voices keep their order; v must not be used
        // after the removal.
        voices.removeAt(i);
        voices.insert(i, copy);
    }
    return ok;
}

void TNotationMeasure::setEditable(bool on)
{
    for (int i = 0; i < voiceCount(); ++i)
        voiceAt(i)->setEditable(on);
}

QString TNotationMeasure::voiceText(int index) const
{
    const TNotationVoice* v = voiceAt(index);
    return v ? v->playString() : QString();
}

void TNotationMeasure::setBarSettings(const TNotationBar& bar)
{
    beamGrouping = bar.beamGrouping;
    beatGrouping = bar.beatGrouping;
    irregularLength = bar.irregularLength;
    timeSignature = bar.timeSignature;
}

TNotationKey TNotationMeasure::key() const
{
    return makeKey(keyCount, keyKind);
}

void TNotationMeasure::setKey(const TNotationKey& k)
{
    splitKey(k, keyCount, keyKind);
}

// Passing 0 for both means no fixed extent, and calcBounds() then measures by content.
// layoutEvents() resets both, so the extent has to be set again after each event layout.
void TNotationMeasure::setFixedExtent(int top, int bottom)
{
    fixedTop = top;
    fixedBottom = bottom;
    calcBounds();
}

// A negative index asks whether any voice has events.
bool TNotationMeasure::hasEvents(int index) const
{
    if (index < 0) {
        for (int i = 0; i < voiceCount(); ++i)
            if (voiceAt(i)->count() > 0)
                return true;
        return false;
    }
    const TNotationVoice* v = voiceAt(index);
    return v && v->count() > 0;
}

// The length of the longest voice, which may differ from barLength().
int TNotationMeasure::contentLength() const
{
    int best = 0;
    for (int i = 0; i < voiceCount(); ++i)
        best = std::max(best, voiceAt(i)->length());
    return best;
}

// Gives 0 when no voice has a length to offer; voices that report 0 are passed over so that they
// can't win as the shortest.
int TNotationMeasure::shortestDuration() const
{
    int best = 0;
    for (int i = 0; i < voiceCount(); ++i) {
        const int d = voiceAt(i)->shortestTicks();
        if (d > 0 && (best == 0 || d < best))
            best = d;
    }
    return best;
}

// Leaves one rest where all voices rest together: the first voice keeps it and the others lose
// their rest flag. Events are compared by index, so the voices must agree in rhythm up to that
// point.
bool TNotationMeasure::mergeSharedRests()
{
    if (voiceCount() < 2)
        return false;
    bool changed = false;
    const TNotationVoice* first = voiceAt(0);
    for (int i = 0; i < first->count(); ++i) {
        TNotationEvent* r = first->event(i);
        if (!r->rest)
            continue;
        bool shared = true;
        for (int v = 1; v < voiceCount() && shared; ++v) {
            const TNotationEvent* o = voiceAt(v)->event(i);
            // An event without notes passes as well, so one that has already lost its rest flag in
            // an earlier run still matches.
            shared = o && (o->rest || o->noteCount() == 0) && o->duration == r->duration && o->dotCount == r->dotCount;
        }
        if (!shared)
            continue;
        r->stemDirection = 0;
        r->restTakesRequested = false;
        for (int v = 1; v < voiceCount(); ++v)
            voiceAt(v)->event(i)->rest = false;
        changed = true;
    }
    return changed;
}

// Moves the notes of one voice into another as chords. Every source event with notes needs a
// target event of the same start, length, dots and tuplet; otherwise nothing is merged. Source
// rests need no partner.
bool TNotationMeasure::mergeVoice(int from, int to)
{
    TNotationVoice* source = voiceAt(from);
    TNotationVoice* target = voiceAt(to);
    if (!source || !target || from == to)
        return false;
    // The partner search compares offsets, so both voices need current ones.
    source->assignTicks();
    target->assignTicks();
    auto partnerOf = [target](const TNotationEvent* e) -> TNotationEvent* {
        for (int i = 0; i < target->count(); ++i) {
            TNotationEvent* t = target->event(i);
            if (t->offset == e->offset && t->duration == e->duration && t->dotCount == e->dotCount
                && t->hasTuplet() == e->hasTuplet() && (!e->hasTuplet() || t->sameTuplet(*e)))
                return t;
        }
        return nullptr;
    };
    // The whole voice is checked before the first note is moved, so a refusal leaves no
    // half-merged chords.
    for (int i = 0; i < source->count(); ++i) {
        const TNotationEvent* e = source->event(i);
        if (!e->rest && e->noteCount() > 0 && !partnerOf(e))
            return false;
    }
    for (int i = 0; i < source->count(); ++i) {
        const TNotationEvent* e = source->event(i);
        if (e->rest || e->noteCount() == 0)
            continue;
        // Can't be null after the check above: the merge changes only the rest flag and the notes,
        // neither of which the search looks at.
        TNotationEvent* t = partnerOf(e);
        if (t->rest) {
            t->rest = false;
            t->notes.clear();
        }
        for (int n = 0; n < e->noteCount(); ++n) {
            const TNotationNote* note = e->note(n);
            // A pitch the target already has is kept as it is, with its own tie and editable
            // state.
            if (t->notes.indexOfName(note->name, note->octave) >= 0)
                continue;
            TNotationNote* copy = t->addNote(note->name, note->octave, note->tied != 0);
            copy->editable = note->editable;
        }
        t->sortNotes();
    }
    // Voices behind the removed one move down by one index, so indices held by a caller may need
    // adjusting.
    voices.removeAt(from);
    return true;
}

// An irregular length wins over the time signature. Otherwise 6/8 gives six times an eighth of a
// whole, and a signature without a beat type gives 0.
int TNotationMeasure::barLength() const
{
    if (irregularLength > 0)
        return irregularLength;
    const int unit = timeSigBeatType(effectiveTimeSig());
    return unit > 0 ? timeSigBeatCount(effectiveTimeSig()) * (NOTATION_WHOLE_TICKS / unit) : 0;
}

// Both an empty text and "S" stand for the default of the current time signature;
// beatGroupingText() follows the same rule.
QString TNotationMeasure::beamGroupingText() const
{
    if (!beamGrouping.isEmpty() && beamGrouping != QLatin1String("S"))
        return beamGrouping;
    return timeSigData().timeSigItem(effectiveTimeSig()).defaultBeaming();
}

QString TNotationMeasure::beatGroupingText() const
{
    if (!beatGrouping.isEmpty() && beatGrouping != QLatin1String("S"))
        return beatGrouping;
    return timeSigData().timeSigItem(effectiveTimeSig()).defaultGrouping();
}

// The direction is stored even if the voice doesn't exist yet, and voice() uses it on creating
// one. Only the indices 0 to 3 have a place.
void TNotationMeasure::setStemDirection(int index, int direction)
{
    if (index < 0 || index > 3)
        return;
    stemDirections.dirs[index] = direction;
    if (TNotationVoice* v = voiceAt(index))
        v->stemDirection = direction;
}

void TNotationMeasure::setEventColour(int index, const QColor& c)
{
    if (index < 0)
        return;
    // Gaps are filled with black: setting index 2 on an empty list gives black, black and the
    // colour. As addVoice() repeats by list size, a longer list also changes which colour later
    // voices get.
    while (eventColours.size() <= index)
        eventColours << QColor(Qt::black);
    eventColours[index] = c;
    if (TNotationVoice* v = voiceAt(index))
        v->eventColour = c;
}

// Rebuilds the event columns from the voices. The steps build on each other: voices fill the
// columns, ties between voices need all voices laid out, note names become labels, and labels then
// hang on the columns. Call arrange() afterwards, since the children are emptied here.
void TNotationMeasure::layoutEvents(bool addPureBeats, bool beamAuto, bool tupletAuto, INotationNoteNamer* noteNamer,
                                    bool showAll, bool fixedStems)
{
    const int t = effectiveTimeSig();
    fixedTop = fixedBottom = 0;
    applyMargins = false;
    endOfBar = false;
    const int unit = timeSigBeatType(t);
    // Half, quarter, eighth and sixteenth beats map to 0, 1, 2 and 3; any other beat type is
    // treated like the quarter.
    const int unitKind = unit == 2 ? 0 : (unit == 8 ? 2 : (unit == 16 ? 3 : 1));
    const int unitTicks = unit > 0 ? NOTATION_WHOLE_TICKS / unit : 2400;
    const QList<int> beats = parseGroups(beatGroupingText());
    const QList<int> beams = parseGroups(beamGroupingText());
    // One accidental state, begun from the key, is handed to each voice in turn.
    TNotationAccidentalState state;
    resetAccidentalState(state, keyKind, keyCount);
    // The children include the old columns from the last arrange(), so they are dropped before the
    // columns themselves.
    children.clear();
    eventDivisions.clear();
    for (int i = 0; i < voiceCount(); ++i) {
        TNotationVoice* v = voiceAt(i);
        v->layoutVoice(eventDivisions, clefType, state, beats, beams, t, unitKind, unitTicks, isOneLine(), showAll,
                       beamAuto, tupletAuto, fixedStems);
        endOfBar = endOfBar || v->endsWithTies;
    }
    connectTiesAcrossVoices();
    // Has to be read before the pure beats add columns, or an empty bar would no longer be seen as
    // one.
    barRest = eventDivisions.count() == 0;
    // Gives every beat a column even where no event starts: 3/4 gets columns at 0, 1 and 2
    // quarters. The test for a positive step keeps the loop from running forever.
    if (addPureBeats && unitTicks > 0)
        for (int tick = 0; tick < barLength(); tick += unitTicks)
            eventDivisions.columnAt(tick);
    if (noteNamer && noteNamer->showsNames() && voiceCount() > 0)
        setNoteNameLabels(0, noteNamer);
    layoutLabels();
    eventDivisions.layoutAll(isOneLine());
    // Until the staff places them, labels stand just outside the staff lines.
    positionLabels(staffBottom() - y + 4, staffTop() - y - 4, false);
}

// Makes the signs and event columns children of the measure and enters each in the bar's column of
// its kind and tick. The length passed in is the tick at which the right repeat stands. The bar
// columns hold pointers to members of this measure, so they must not be used after it has gone.
void TNotationMeasure::arrange(TNotationBarDivisionList& barDivisions, int length)
{
    // Cleared first so that the bounds computed at the end don't keep the width of an earlier
    // spacing.
    contentEnd = 0;
    children.clear();
    auto place = [&](TNotationSymbol* s, int kind, int tick) {
        // Positions count from the bar column, so a shift left from an earlier layout has to go.
        s->x = 0;
        s->y = 0;
        append(s);
        barDivisions.columnAt(kind, tick)->append(s);
    };
    if (repeatLeft) {
        leftRepeat.calcBounds();
        place(&leftRepeat, nskRepeatLeft, 0);
    }
    if (drawClef && clefType != NotationClef::None) {
        clef.clefType = clefType;
        clef.octaveShift = clefShift;
        clef.calcBounds();
        place(&clef, nskClef, 0);
    }
    // Accidentals edited one by one are shown even if drawKeySig is off or the key has none, and
    // setKey() is left out for them so that the key doesn't replace them.
    if (keySig.hasOwnAccidentals() || (drawKeySig && keyCount > 0)) {
        keySig.clef = clefType;
        if (!keySig.hasOwnAccidentals())
            keySig.setKey(keyCount, keyKind);
        keySig.layoutKey();
        place(&keySig, nskKeySig, 0);
    }
    // The value 35 gets no symbol even when drawTimeSig is on.
    if (drawTimeSig && timeSignature != 35) {
        timeSig.timeSig = timeSignature;
        timeSig.calcBounds();
        place(&timeSig, nskTimeSig, 0);
    }
    for (int i = 0; i < eventDivisions.count(); ++i) {
        TNotationEventDivision* d = eventDivisions.column(i);
        append(d);
        barDivisions.columnAt(nskEvent, d->offset)->append(d);
    }
    if (repeatRight) {
        rightRepeat.calcBounds();
        place(&rightRepeat, nskRepeatRight, length);
    }
    // The event layout has made new columns, so the colours of an existing selection must be put
    // on them again.
    if (selectionColoured)
        applySelectionColours(selectionMode);
    calcBounds();
}

// Label i hangs on column i. Labels beyond the last column are left out, and so are empty texts,
// which only hold the place for their column.
void TNotationMeasure::layoutLabels()
{
    labelsAbove.position = 0;
    labelsBelow.position = 1;
    for (TNotationLabelList* list : {&labelsAbove, &labelsBelow}) {
        for (int i = 0; i < list->count() && i < eventDivisions.count(); ++i) {
            TNotationMeasureLabel* label = list->at(i);
            label->position = list->position;
            label->between = list->between;
            if (label->text.isEmpty())
                continue;
            const int w = label->layout();
            TNotationEventDivision* d = eventDivisions.column(i);
            d->setLabel(label);
            // Labels between columns keep room for themselves on both sides of the gap.
            if (list->between) {
                if (TNotationEventDivision* next = i + 1 < eventDivisions.count() ? eventDivisions.column(i + 1) : nullptr) {
                    // The width is divided without losing the odd pixel: of 31, 15 go to the right
                    // of this column and 16 to the left of the next.
                    d->minRight = std::max(d->minRight, w / 2);
                    next->minLeft = std::max(next->minLeft, w - w / 2);
                } else {
                    // The last column has no neighbour to share with, so it takes the full width
                    // and 6 more.
                    d->minRight = std::max(d->minRight, w + 6);
                }
            }
        }
    }
}

// Each column is also told where the next one starts, which needs the columns' x to be current;
// the last one gets NoNextPosition instead.
void TNotationMeasure::positionLabels(int bottom, int top, bool place)
{
    for (int i = 0; i < eventDivisions.count(); ++i) {
        TNotationEventDivision* d = eventDivisions.column(i);
        const int next = i + 1 < eventDivisions.count() ? eventDivisions.column(i + 1)->x
                                                        : TNotationEventDivision::NoNextPosition;
        if (place)
            d->placeLabels(bottom, top, next);
        else
            d->positionLabels(bottom, top, next);
    }
}

void TNotationMeasure::placeBetweenLabels(int bottom, int top)
{
    // Must be set before calcBounds() below, which adds the margins only with this flag. It holds
    // until the next layoutEvents().
    applyMargins = true;
    labelTop = top;
    labelBottom = bottom;
    positionLabels(bottom, top, true);
    calcBounds();
}

// Unites the children, then settles the height: a fixed extent replaces the measured one,
// otherwise the minimum heights and margins widen it. Y grows downwards, so heights above the
// middle line are negative. The width always reaches from at most 0 to at least contentEnd.
void TNotationMeasure::calcBounds(bool)
{
    bounds = TNotationRect();
    for (TNotationSymbol* s : children) {
        // Children sit in bar columns: their x is relative to the column, so measure by the column's bounds.
        if (s->bounds.isValid())
            bounds.unite(rectTranslated(s->bounds, s->x, s->y));
    }
    bounds.left = std::min(bounds.left, 0);
    bounds.right = std::max(bounds.right, contentEnd);
    if (fixedTop != 0 || fixedBottom != 0) {
        bounds.top = fixedTop;
        bounds.bottom = fixedBottom;
        // Labels placed along the staff keep their room beyond the fixed extent.
        for (TNotationSymbol* s : children) {
            const auto* column = dynamic_cast<const TNotationEventDivision*>(s);
            if (!column || !column->labelExtents)
                continue;
            for (int slot = 0; slot < 2; ++slot) {
                const TNotationRect r = column->labelRect(slot);
                if (r.isValid()) {
                    bounds.top = std::min(bounds.top, r.top + column->y);
                    bounds.bottom = std::max(bounds.bottom, r.bottom + column->y);
                }
            }
        }
        return;
    }
    // A five-line staff needs 20 each way, as its outer lines are painted at -20 and 20. The
    // bottom edge lies outside the area, hence below + 1: with 21 the line at 20 is still covered.
    int above = minimumAbove, below = minimumBelow;
    if (staffLines == 5) {
        above = std::max(above, 20);
        below = std::max(below, 20);
    }
    bounds.top = std::min(bounds.top, -above);
    bounds.bottom = std::max(bounds.bottom, below + 1);
    if (applyMargins) {
        bounds.top -= marginTop;
        bounds.bottom += marginBottom;
        if (hasEditBoxes)
            bounds.bottom += 20;
    }
}

// Paints from back to front: background, staff lines, ledger lines, beams, symbols and last the
// bar rest. What comes later covers what is already there.
void TNotationMeasure::paint(TCanvas* canvas, int dx, int dy)
{
    const int ox = dx + x, oy = dy + y;
    if (backgroundColour.alpha() > 0 && bounds.isValid())
        canvas->fillRect(ox + bounds.left, oy + bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
                         backgroundColour);
    if (contentEnd > 0) {
        if (staffLines == 1) {
            canvas->drawLine(ox - 1, oy, ox + contentEnd - 1, oy, 1, colour);
        } else if (staffLines == 5) {
            for (int line = -20; line <= 20; line += 10)
                canvas->drawLine(ox - 1, oy + line, ox + contentEnd - 1, oy + line, 1, colour);
        }
    }
    // Children stand in the bar's columns, whose x the bar gives through divisionX.
    for (TNotationSymbol* s : children) {
        // Ledger lines of all columns come before any beam or symbol, so they can't cross over a
        // neighbour's drawing.
        auto* column = dynamic_cast<TNotationEventDivision*>(s);
        if (column) {
            for (int k = 0; k < column->count(); ++k)
                column->event(k)->paintLedgerLines(canvas, ox + column->x, oy + column->y);
        }
    }
    for (int i = 0; i < voiceCount(); ++i)
        voiceAt(i)->paintBeams(canvas, ox, oy);
    for (TNotationSymbol* s : children)
        s->paint(canvas, ox, oy);
    if (barRest && centre > 0) {
        // On five lines the block reaches from the line at -10 down to -5, hanging from the second
        // line from the top. On a single line it hangs just under it, from 1 to 5.
        const int top = staffLines == 1 ? 1 : -10;
        const int bottom = staffLines == 1 ? 5 : -5;
        // A bar rest has no event to carry a colour, so the choice is made here: mark before grey,
        // grey before highlight. The modes match applySelectionColours(): 3 highlights the
        // selected, 1 the unselected.
        QColor c = colour;
        if (marked)
            c = markColour;
        else if (greyed)
            c = notationLightGrey();
        else if ((selectionMode == 3 && isSelected()) || (selectionMode == 1 && !isSelected()))
            c = tealColour();
        canvas->fillRect(ox + centre - 5, oy + top, 11, bottom - top, c);
    }
}

QColor TNotationMeasure::tealColour()
{
    static const QColor teal = namedColour(QStringLiteral("teal"));
    return teal;
}

// Selects or clears the bar as a whole; a selection of single columns is given up in both cases.
void TNotationMeasure::select(bool on, int mode)
{
    selectionMode = mode;
    selectedColumns.clear();
    selected = on;
    applySelectionColours(mode);
}

// The tick must be the exact start of a column. Any other tick gives false, even in a fully
// selected bar.
bool TNotationMeasure::isDivisionSelected(int tick) const
{
    for (int i = 0; i < eventDivisions.count(); ++i)
        if (eventDivisions.column(i)->offset == tick)
            return selected || selectedColumns.contains(i);
    return false;
}

// Adds a run of columns to the selection or, without add, takes it out. Both ticks must be exact
// column starts in the right order; otherwise the selection stays as it was and the result is
// false.
bool TNotationMeasure::selectRange(int firstTick, int lastTick, bool add, int mode)
{
    selectionMode = mode;
    int first = -1, last = -1;
    for (int i = 0; i < eventDivisions.count(); ++i) {
        if (eventDivisions.column(i)->offset == firstTick)
            first = i;
        if (eventDivisions.column(i)->offset == lastTick)
            last = i;
    }
    if (first < 0 || last < 0 || last < first)
        return false;
    if (!selected || add) {
        for (int i = first; i <= last; ++i) {
            // Each index may be listed only once, because the size of the list is compared with
            // the number of columns below.
            if (add && !selectedColumns.contains(i))
                selectedColumns.append(i);
            else if (!add)
                selectedColumns.removeAll(i);
        }
        std::sort(selectedColumns.begin(), selectedColumns.end());
    } else {
        // Taking a range out of a fully selected bar turns the single flag into a list of what
        // remains: of four columns without 1 and 2, columns 0 and 3 stay selected.
        selectedColumns.clear();
        for (int i = 0; i < eventDivisions.count(); ++i)
            if (i < first || i > last)
                selectedColumns.append(i);
    }
    // In mode 1 a list that has grown to all columns is folded back into the flag for the whole
    // bar.
    if (mode == 1 && eventDivisions.count() > 0 && selectedColumns.size() == eventDivisions.count()) {
        selectedColumns.clear();
        selected = true;
    } else {
        selected = false;
    }
    applySelectionColours(mode);
    return true;
}

// Turns the selection into colours. Mode 0 greys what is not selected, 1 highlights the unselected
// columns in teal, 3 the selected ones, and 2 fills the background of a selected bar instead. A
// greyed bar is grey in every mode. The selection itself is not changed, so this can be repeated
// after each layout.
void TNotationMeasure::applySelectionColours(int mode)
{
    selectionColoured = true;
    selectionMode = mode;
    if (mode == 2) {
        setSelected(selected, false, notationPaleGreen(), nullptr);
        // A marked bar (an answer judged bar by bar) is filled in its mark
        // colour, highlighted or not.
        if (marked && markColour.isValid())
            backgroundColour = markColour;
    } else {
        // The call removes the highlight of the measure as a symbol, but the flag is still needed
        // by the loop below, so it is saved and put back.
        const bool keep = selected;
        setSelected(false, true, QColor(), nullptr);
        selected = keep;
    }
    const QColor grey = notationLightGrey();
    if (greyed)
        colour = grey;
    for (int i = 0; i < eventDivisions.count(); ++i) {
        TNotationEventDivision* d = eventDivisions.column(i);
        const bool inSelection = selected || selectedColumns.contains(i);
        const bool shown = !greyed && (mode != 0 || inSelection);
        const bool highlight = shown && ((inSelection && mode == 3) || (!inSelection && mode == 1));
        d->colour = shown ? d->normalColour : grey;
        for (int k = 0; k < d->count(); ++k) {
            TNotationEvent* e = d->event(k);
            // The highlight is set or removed first; grey then goes on top for events that aren't
            // shown.
            e->setSelected(highlight, true, tealColour(), nullptr);
            if (!shown)
                e->colour = grey;
        }
    }
    const QColor signs = !greyed && (mode != 0 || isSelected()) ? QColor(Qt::black) : grey;
    clef.colour = signs;
    keySig.setColour(signs);
    timeSig.colour = signs;
    leftRepeat.colour = signs;
    rightRepeat.colour = signs;
}

// Reports runs of neighbouring columns by their first and last tick: kind 1 the unselected runs,
// kinds 2 and 3 the selected ones. With columns 1 and 2 of five selected, kind 1 reports 0 to 0
// and 3 to 4, and kind 2 reports 1 to 2. Other kinds report nothing.
void TNotationMeasure::reportRanges(int a, int b, TNotationRangeReceiver* receiver, int kind) const
{
    if (!receiver || kind < 1 || kind > 3)
        return;
    const int n = eventDivisions.count();
    auto isSelected = [this](int i) { return selected || selectedColumns.contains(i); };
    const bool wantSelected = kind != 1;
    bool anySelected = false;
    for (int i = 0; i < n && !anySelected; ++i)
        anySelected = isSelected(i);
    int i = 0;
    while (i < n) {
        if (isSelected(i) != wantSelected) {
            ++i;
            continue;
        }
        const int first = i;
        while (i < n && isSelected(i) == wantSelected)
            ++i;
        const int last = i - 1;
        if (!wantSelected) {
            // Unselected runs count only beside a selection.
            if (!anySelected)
                return;
            const bool endsAtSelection = i < n;
            // True if a tie leads into the run from the column before it, or out of it into the
            // selection that follows. It is set before addRange(), so the receiver can read it
            // during the call.
            receiver->continuation = (first > 0 && eventDivisions.column(first - 1)->hasTieTarget)
                || (endsAtSelection && eventDivisions.column(last)->hasTieTarget);
        }
        receiver->addRange(a, b, eventDivisions.column(first)->offset, eventDivisions.column(last)->offset);
    }
}

// Opens the events of a range for editing; a negative last tick means up to the last column.
// maxNotes is raised to the largest number of events found in one column and never lowered, so one
// variable can collect over several measures.
bool TNotationMeasure::markRange(int firstTick, int lastTick, int& maxNotes, bool notesLocked)
{
    const int first = eventDivisions.indexOfTick(firstTick);
    const int last = lastTick < 0 ? eventDivisions.count() - 1 : eventDivisions.indexOfTick(lastTick);
    if (first < 0 || last < 0 || last < first)
        return false;
    for (int i = first; i <= last; ++i) {
        TNotationEventDivision* d = eventDivisions.column(i);
        for (int k = 0; k < d->count(); ++k) {
            TNotationEvent* e = d->event(k);
            e->editable = true;
            // The event itself stays editable while its notes are locked.
            if (notesLocked)
                e->setNotesEditable(false);
        }
        maxNotes = std::max(maxNotes, d->count());
    }
    return true;
}

void TNotationMeasure::appendPlayNotes(TMidiPlayNoteList& list, int voiceIndex) const
{
    if (const TNotationVoice* v = voiceAt(voiceIndex))
        v->appendPlayNotes(list);
}

// Appends what a voice plays and, on request, silence up to the end of the bar. A voice with three
// quarters in 4/4 then gets one more quarter rest. barTicks can ask for a longer bar than this
// measure's own, but not a shorter one. An overfull voice gets nothing added, as appendSilence()
// ignores lengths of 0 and less.
void TNotationMeasure::voicePlayNotes(TMidiPlayNoteList& list, int voiceIndex, bool toBarEnd, int barTicks) const
{
    const int end = std::max(barLength(), barTicks);
    const TNotationVoice* v = voiceAt(voiceIndex);
    if (v && v->count() > 0) {
        v->appendPlayNotes(list);
        if (toBarEnd)
            appendSilence(list, end - v->length());
        return;
    }
    // A missing or empty voice plays as a bar of rests, built in a temporary voice so that the
    // measure stays unchanged.
    TNotationVoice empty;
    const int unit = timeSigBeatType(effectiveTimeSig());
    if (irregularLength > 0)
        empty.fillWithRestsOfLength(irregularLength, unit > 0 ? unit : 4);
    else
        empty.fillBarWithRests(timeSigBeatCount(effectiveTimeSig()), beatGroupingText(), unit > 0 ? unit : 4);
    empty.appendPlayNotes(list);
    // Covers what the rests leave open; even without toBarEnd an empty voice fills the measure's
    // own length.
    appendSilence(list, (toBarEnd ? end : barLength()) - empty.length());
}

// Copies content and settings, with labels and voices as copies of their own. Columns, children
// and selection are not taken over, so the measure needs a new layout afterwards.
void TNotationMeasure::assign(const TNotationMeasure& o)
{
    backgroundColour = o.backgroundColour;
    barLineColourValue = o.barLineColourValue;
    marked = o.marked;
    markColour = o.markColour;
    divisionColour = o.divisionColour;
    repeatLeft = o.repeatLeft;
    repeatRight = o.repeatRight;
    spacingCopied = o.spacingCopied;
    barRest = o.barRest;
    // Without accidentals of its own, a signature needs no copy: keyCount and keyKind below are
    // all that arrange() hands to setKey().
    if (o.keySig.hasOwnAccidentals())
        keySig.assignKeySig(o.keySig);
    beamGrouping = o.beamGrouping;
    beatGrouping = o.beatGrouping;
    clefCopied = o.clefCopied;
    keyCopied = o.keyCopied;
    timeSigCopied = o.timeSigCopied;
    clefType = o.clefType;
    clefShift = o.clefShift;
    eventColours = o.eventColours;
    irregularLength = o.irregularLength;
    keyCount = o.keyCount;
    keyKind = o.keyKind;
    marginBottom = o.marginBottom;
    marginTop = o.marginTop;
    minimumAbove = o.minimumAbove;
    minimumBelow = o.minimumBelow;
    partGroupNumber = o.partGroupNumber;
    staffLines = o.staffLines;
    timeSignature = o.timeSignature;
    stemDirections = o.stemDirections;
    labelsAbove.assign(o.labelsAbove);
    labelsBelow.assign(o.labelsBelow);
    voices.clear();
    for (int i = 0; i < o.voiceCount(); ++i)
        voices.append(o.voiceAt(i)->clone(true, false, false));
}

// Cuts the measure at a tick and returns the rest as a new measure, which the caller has to take
// over. Voice i of the result is the tail of voice i here. The labels all stay with this measure.
TNotationMeasure* TNotationMeasure::splitOff(int tick, bool normalise)
{
    auto* out = new TNotationMeasure;
    out->assign(*this);
    out->voices.clear();
    out->labelsAbove.clear();
    out->labelsBelow.clear();
    // A left repeat stays at the start, a right repeat moves to the new end.
    out->repeatLeft = false;
    // May be cleared only now, after assign() has passed it on to the new measure.
    repeatRight = false;
    out->clefCopied = true;
    out->keyCopied = true;
    for (int i = 0; i < voiceCount(); ++i)
        out->voices.append(voiceAt(i)->splitOff(tick, normalise));
    return out;
}

// Moves the events of the other measure to the end of the voices with the same index, creating
// voices that are missing here. The other measure keeps its voices, but they are empty afterwards.
void TNotationMeasure::joinVoicesWith(TNotationMeasure& other, bool normalise)
{
    for (int i = 0; i < other.voiceCount(); ++i) {
        TNotationVoice* from = other.voiceAt(i);
        TNotationVoice* to = voice(i);
        while (from->count() > 0)
            to->append(from->takeAt(0));
        if (normalise)
            to->normaliseTuplets();
        // The moved events still carry ticks counted from the start of their old measure.
        to->assignTicks();
    }
}

// Tells which alteration a letter already has at the place of entry, from the key and the notes
// before it. An octave or letter out of range gives 2.
int TNotationMeasure::entryAlteration(int voiceIndex, int targetIndex, int octave, int letter) const
{
    if (octave < 1 || octave > 9 || letter < 0 || letter > 6)
        return 2;
    TNotationAccidentalState state;
    accidentalStateBefore(voiceIndex, targetIndex, state);
    return state.at(octave, letter);
}

// Starts from the key and lets the notes before the target event overwrite it in order, so the
// latest one on a letter and octave counts. Only the given voice is read; accidentals in other
// voices have no effect here.
void TNotationMeasure::accidentalStateBefore(int voiceIndex, int targetIndex, TNotationAccidentalState& state) const
{
    resetAccidentalState(state, keyKind, keyCount);
    if (const TNotationVoice* v = voiceAt(voiceIndex)) {
        for (int i = 0; i < targetIndex && i < v->count(); ++i) {
            const TNotationEvent* e = v->event(i);
            for (int n = 0; n < e->noteCount(); ++n) {
                const TNotationNote* note = e->note(n);
                // A name holds letter and alteration in one number: 13 is letter 13 / 5 = 2 with
                // alteration 13 % 5 = 3. The checks keep the access within octaves 1 to 9 and
                // leave out names that are no notes.
                if (note->octave >= 1 && note->octave <= 9 && note->name >= 0 && note->name < NOTATION_NO_NOTE)
                    state.at(note->octave, note->name / 5) = note->name % 5;
            }
        }
    }
}

// Tells whether an entry may go ahead, without changing anything. It is refused for a bad octave
// or voice index and where the note or event it meets is locked; an empty or missing voice accepts
// it. headShift becomes other than 0 only if the entry would act on an existing event, so that a
// preview can line up with its head.
bool TNotationMeasure::entryAllowed(int voiceIndex, int tick, int octave, int noteName, const TNotationEvent& event,
                                    int editOptions, bool chordMode, int* headShift) const
{
    if (headShift)
        *headShift = 0;
    if (octave < 1 || octave > 9 || voiceIndex < 0)
        return false;
    const TNotationVoice* v = voiceAt(voiceIndex);
    if (!v || v->count() == 0)
        return true;
    // A tick within the last event finds no index of its own and counts as a hit on that event.
    // enterNote() repeats this rule and the two must stay alike, or the check would look at
    // another event than the edit.
    int index = v->indexAtTick(tick);
    if (index == v->count() && tick < v->length())
        index = v->count() - 1;
    const TNotationEvent* target = v->event(index);
    if (!target)
        return true;
    const bool byLetter = chordMode && (editOptions & TNotationEditRequest::ChordBaseNotes);
    // When chords are entered by base notes, a note of the same letter matches whatever its
    // alteration; otherwise the exact name is needed. Rests never match a note.
    const int found = event.rest || target->rest ? -1
        : (byLetter ? target->notes.indexOfLetter(noteName, octave) : target->notes.indexOfName(noteName, octave));
    // A locked note refuses the entry even inside an editable event.
    if (found >= 0 && !target->note(found)->editable)
        return false;
    if (!target->editable)
        return false;
    // The entry works on the existing event rather than inserting one.
    const bool allowDelete = editOptions & TNotationEditRequest::AllowDelete;
    bool targeted = false;
    if (allowDelete)
        targeted = !(chordMode && byLetter && found >= 0 && target->note(found)->name != noteName);
    else
        targeted = chordMode && target->noteCount() >= 2 && (!byLetter || (found >= 0 && target->note(found)->name == noteName));
    // Whichever case applied, the existing event must also have the same length and dots and no
    // tuplet, and be a rest met by a rest or hold the matching note.
    targeted = targeted && target->duration == event.duration && target->dotCount == event.dotCount
        && !target->hasTuplet() && ((event.rest && target->rest) || (!event.rest && !target->rest && found >= 0));
    if (targeted && headShift)
        *headShift = target->note(found >= 0 ? found : 0)->head.x - target->offsetXSpecial;
    return true;
}

// Enters a note or rest at a tick and tells whether the voice changed. The steps are: get or
// create the voice, fill it with rests if asked, check permission, then pass a request to the
// voice.
bool TNotationMeasure::enterNote(int voiceIndex, int tick, int octave, int noteName, const TNotationEvent& event,
                                 int editOptions, bool chordMode, QWidget* parent)
{
    if (octave < 1 || octave > 9 || voiceIndex < 0)
        return false;
    // Read before voice() creates any, so that a refused or fruitless entry into a bar without
    // voices can remove the new ones again.
    const bool hadVoices = voiceCount() > 0;
    TNotationVoice* v = voice(voiceIndex);
    const int unit = timeSigBeatType(effectiveTimeSig());
    const int beatValue = unit > 0 ? unit : 4;
    if (v->count() == 0 && (editOptions & TNotationEditRequest::FillEmptyWithRests)) {
        if (irregularLength > 0)
            v->fillWithRestsOfLength(irregularLength, beatValue);
        else
            v->fillBarWithRests(timeSigBeatCount(effectiveTimeSig()), beatGroupingText(), beatValue);
        // An empty bar takes its first entry at the start.
        tick = 0;
    }
    // Permission and index are both looked up by tick, so the ticks must be current, above all
    // after the filling with rests.
    v->assignTicks();
    if (!entryAllowed(voiceIndex, tick, octave, noteName, event, editOptions, chordMode)) {
        if (!hadVoices)
            clearVoices();
        return false;
    }
    TNotationEditRequest r;
    r.parent = parent;
    r.index = v->indexAtTick(tick);
    if (v->count() > 0 && r.index == v->count() && tick < v->length())
        r.index = v->count() - 1;
    r.stemDirection = v->stemDirection;
    r.noteValue = event.duration;
    r.dots = event.dotCount;
    r.rest = event.rest;
    r.octave = octave;
    r.noteName = noteName;
    r.chord = chordMode;
    r.beatValue = beatValue;
    r.barLength = barLength();
    r.startTick = tick;
    r.editOptions = editOptions;
    const auto* prompt = dynamic_cast<const TNotationPrompt*>(&event);
    // A prompt that only shows a hint of a tie also enters a tied note.
    r.tied = event.hasTies || (prompt && prompt->showTieHint);
    r.tupletBase = event.tupletBase;
    r.tupletLeft = event.tupletLeft;
    r.tupletRight = event.tupletRight;
    const bool changed = v->insertEvent(r);
    if (!changed && !hadVoices)
        clearVoices();
    return changed;
}

// Finds what lies at a point given in the measure's coordinates. Note name and octave are filled
// in from the height even if the result is false. A true result promises only a child; event and
// voice are set only if an event was met.
bool TNotationMeasure::hitTest(int px, int py, TNotationMeasureHit& hit) const
{
    // Y grows downwards while line positions grow upwards, hence the minus.
    noteFromLinePosition(-py, clefType, hit.noteName, hit.octave);
    int index = 0;
    bool after = false;
    if (children.isEmpty() || !findInsertX(px, 6, false, index, after) || index >= children.size())
        return false;
    TNotationSymbol* child = children.at(index);
    hit.child = child;
    if (auto* column = dynamic_cast<TNotationEventDivision*>(child)) {
        // One event in a column yields it when playing; otherwise the point must meet the event.
        TNotationEvent* found = nullptr;
        if (hit.mouseMode == nmmSelectToPlay && column->count() == 1) {
            found = column->event(0);
        } else {
            QList<TNotationEvent*> candidates;
            for (int k = 0; k < column->count(); ++k) {
                TNotationEvent* e = column->event(k);
                // The point is moved into the column and then into the event, as the bounds count
                // from the event's own origin.
                const int ex = px - column->x - e->x, ey = py - column->y - e->y;
                if (e->bounds.isValid() && e->bounds.left <= ex && ex < e->bounds.right && e->bounds.top <= ey
                    && ey < e->bounds.bottom)
                    candidates << e;
            }
            // A single event whose bounds hold the point is enough. If several overlap, the first
            // whose drawn part covers the point wins, and there may be none.
            if (candidates.size() == 1) {
                found = candidates.first();
            } else {
                for (TNotationEvent* e : candidates) {
                    const int ex = px - column->x - e->x, ey = py - column->y - e->y;
                    if (e->hitsDrawnPart(rectFromSize(ex, ey, 1, 1), nullptr)) {
                        found = e;
                        break;
                    }
                }
            }
        }
        if (found) {
            hit.event = found;
            for (int v = 0; v < voiceCount(); ++v) {
                const int i = voiceAt(v)->indexOf(found);
                if (i >= 0) {
                    hit.voiceIndex = v;
                    hit.eventIndex = i;
                    break;
                }
            }
        }
    } else if (child == &keySig) {
        keySig.hitTest(px - keySig.x, hit.keyIndex, hit.keyAfter);
    }
    return true;
}

// Links ties inside the bar that change voices. The last event of each voice is left out, since
// its ties lead into the next bar and belong to linkVoicesToNext(). All voices must have been laid
// out before, because the target may be in a later one.
void TNotationMeasure::connectTiesAcrossVoices()
{
    for (int i = 0; i < voiceCount(); ++i) {
        const TNotationVoice* v = voiceAt(i);
        for (int k = 0; k + 1 < v->count(); ++k) {
            TNotationEvent* e = v->event(k);
            if (e->tieTarget)
                continue;
            const int end = v->endTickOf(k);
            for (int n = 0; n < e->noteCount(); ++n) {
                TNotationNote* note = e->note(n);
                if (note->tied != 1 || note->tiePartner)
                    continue;
                // A tie that its own voice does not continue goes to the same pitch starting
                // where it ends in another voice.
                for (int j = 0; j < voiceCount() && !e->tieTarget; ++j) {
                    const TNotationVoice* other = voiceAt(j);
                    // Index -1 gives no event, so a voice is never its own partner here.
                    const int at = j == i ? -1 : other->indexAtTick(end);
                    TNotationEvent* target = other->event(at);
                    // The target has to start exactly where the tied event ends; an event that is
                    // merely sounding at that tick is passed over.
                    if (!target || target->offset != end || !e->tieNoteTo(note, target, 0))
                        continue;
                    // reportRanges() reads this mark to see whether a tie crosses the edge of a
                    // selection.
                    if (e->division)
                        e->division->hasTieTarget = true;
                }
            }
        }
    }
}

// Links the ties at the end of this bar to the next one, first within the same voice and then to
// other voices. A positive rightEnd is where the ties must stop, as at the end of a line; next may
// be null if no bar follows.
void TNotationMeasure::linkVoicesToNext(TNotationMeasure* next, int rightEnd)
{
    for (int i = 0; i < voiceCount(); ++i) {
        TNotationVoice* v = voiceAt(i);
        TNotationEvent* last = v->event(v->count() - 1);
        if (!v->endsWithTies || !last)
            continue;
        int distance = 0;
        // With rightEnd 200 and an event at 5 in a column at 150 the distance is 45. It is kept at
        // 1 or more, because 0 is the value for no limit here.
        if (rightEnd > 0)
            distance = std::max(1, rightEnd - (last->x + (last->division ? last->division->x : 0)));
        v->connectTiesTo(next ? next->voiceAt(i) : nullptr, distance);
        // A tie its own voice does not take on goes to the same pitch that another voice starts
        // the next bar with.
        for (int n = 0; next && !last->tieTarget && n < last->noteCount(); ++n) {
            TNotationNote* note = last->note(n);
            if (note->tied != 1 && note->tied != 2)
                continue;
            for (int j = 0; j < next->voiceCount(); ++j) {
                TNotationEvent* first = j == i ? nullptr : next->voiceAt(j)->event(0);
                if (first && last->tieNoteTo(note, first, distance))
                    break;
            }
        }
        // Events count their x within their own measure, so a target in the next bar needs the
        // distance between the two measures added. With a positive rightEnd no shift is stored.
        last->tieTargetShift = next && rightEnd <= 0 ? next->x - x : 0;
    }
}

// Starts from the staff height with 4 to spare above and below, so an empty bar still has an area.
// Event columns count by eventBounds(), other children by their full bounds.
TNotationRect TNotationMeasure::contentBounds() const
{
    TNotationRect r = rectFromSize(0, staffTop() - y - 4, 1, staffBottom() - staffTop() + 8);
    for (TNotationSymbol* s : children) {
        const auto* column = dynamic_cast<const TNotationEventDivision*>(s);
        const TNotationRect b = column ? column->eventBounds() : s->bounds;
        if (b.isValid())
            r.unite(rectTranslated(b, s->x, s->y));
    }
    return r;
}

// Writes the names of a voice's notes into the labels below, label i for event i, reusing labels
// that exist. Whatever text and font these labels had is replaced, so layoutLabels() has to
// follow.
void TNotationMeasure::setNoteNameLabels(int voiceIndex, const INotationNoteNamer* noteNamer)
{
    const TNotationVoice* v = voiceAt(voiceIndex);
    if (!v || !noteNamer)
        return;
    // French writes "do–mi–sol"
    const QString separator =
        noteNamer->separators() ? QCoreApplication::translate("TNotationMeasure", " - ", "between a chord's note names")
                                : QString();
    for (int i = 0; i < v->count(); ++i) {
        TNotationMeasureLabel* label = labelsBelow.at(i) ? labelsBelow.at(i) : labelsBelow.append();
        // Emptied before the test for a rest, so a name from an earlier layout doesn't stay under
        // it. The empty label keeps the later ones at their index.
        label->text.clear();
        label->html = false;
        label->position = 1;
        label->alignment = Qt::AlignHCenter | Qt::AlignTop;
        label->family = QStringLiteral("Arial");
        label->size = 10;
        const TNotationEvent* e = v->event(i);
        if (e->rest)
            continue;
        QString text;
        // Runs from the last note to the first. Notes stored as C, E, G give "G - E - C", or "C -
        // E - G" in reverse order, where each name is put in front. Notes without a name leave no
        // stray separator.
        for (int n = e->noteCount() - 1; n >= 0; --n) {
            const QString name = noteNamer->noteName(e->note(n)->name, e->note(n)->octave);
            if (name.isEmpty())
                continue;
            if (text.isEmpty())
                text = name;
            else if (noteNamer->reverseOrder())
                text = name + separator + text;
            else
                text = text + separator + name;
        }
        label->text = text;
    }
}
