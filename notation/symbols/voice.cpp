/*
 * Turns the events of one voice into timed, beamed and tuplet-marked notation, and converts them
 * to and from play notes. layoutVoice drives the work: offsets, accidentals, beam and beat groups,
 * tuplets, beaming, and then placing the events in the caller's columns. Automatic beaming finds
 * runs at eighth level and searches inside each for sixteenth and thirty-second runs, so coarse
 * beams are set before fine ones. Offsets are stored in the events and go stale when events or
 * durations change; assignTicks renews them.
 */
#include "notation/symbols/voice.h"

#include "notation/canvas.h"
#include "notation/symbols/event.h"
#include "notation/symbols/eventdivision.h"
#include "theory/playnote.h"

#include <algorithm>

namespace {

// Group length in ticks by unit kind and beaming level; 0 is the whole beam group.
const int kBeamTable[4][5] = {
    {4800, 2400, 1200, 600, 300},
    {0, 2400, 1200, 600, 300},
    {0, 0, 1200, 600, 300},
    {0, 0, 0, 300, 100},
};

// Values are note denominators, so a larger number is a shorter note: for v = 8 a 16 passes and a
// 4 does not.
bool valueIsShort(int duration, int v)
{
    return duration != 5 && duration != 0 && duration >= v;
}

// 5 stands one step above the whole note, so the chain runs 5, 1, 2, 4, 8 and on.
int shorterValue(int v)
{
    return v == 5 ? 1 : v * 2;
}

int plainTicks(int value)
{
    return durationTicks(value, 0, NOTATION_WHOLE_TICKS);
}

// Written length before the tuplet ratio is applied. Tuplet bookkeeping adds these up, because
// sounding lengths are rounded and may not sum exactly.
int plainDuration(const TNotationEvent* e)
{
    return e->durationTicks(false);
}

bool isStartOrMiddle(const TNotationEvent* e)
{
    return e->tupletPosition == ntpStart || e->tupletPosition == ntpMiddle;
}

} // namespace

TNotationEvent* TNotationVoice::event(int i) const
{
    return i >= 0 && i < count() ? static_cast<TNotationEvent*>(children.at(i)) : nullptr;
}

TNotationEvent* TNotationVoice::appendEvent(int duration, int dots, bool rest)
{
    auto* e = new TNotationEvent;
    e->duration = duration;
    e->dotCount = dots;
    e->rest = rest;
    e->offset = length();
    append(e);
    return e;
}

int TNotationVoice::endTickOf(int index) const
{
    const TNotationEvent* e = event(index);
    if (!e)
        return 0;
    const int end = e->endTick();
    if (!e->hasTuplet() || e->tupletPosition != ntpEnd)
        return end;
    // A group ends where its notes end together, not by their rounded lengths: 7 sixteenths of
    // 342 ticks in the time of 4 end on the beat, 6 ticks after the last one's own end. A group
    // missing notes is no longer than its notes.
    int plain = plainDuration(e);
    // Walks back to the group's opening event, adding up written lengths. An event that does not
    // fit the same tuplet stops the walk, and the last event's own end is used.
    for (int i = index - 1; i >= 0; --i) {
        const TNotationEvent* g = event(i);
        if (!g->hasTuplet() || !g->sameTuplet(*e) || (g->tupletPosition != ntpStart && g->tupletPosition != ntpMiddle))
            return end;
        plain += plainDuration(g);
        // Seven sixteenths make 7 * 600 = 4200 written ticks, and 4200 * 4 / 7 = 2400, while 7 *
        // 342 gives 2394. The 64-bit product keeps a long group from overflowing before the
        // division.
        if (g->tupletPosition == ntpStart)
            return std::max(end, g->offset + int(qint64(plain) * e->tupletRight / e->tupletLeft));
    }
    return end;
}

// Must go from left to right, because endTickOf reads the offset just given to the event and, for
// a tuplet, that of the group's first event.
void TNotationVoice::assignTicks()
{
    int tick = 0;
    for (int i = 0; i < count(); ++i) {
        event(i)->offset = tick;
        tick = endTickOf(i);
    }
}

// An empty voice asks for index -1, which endTickOf answers with 0.
int TNotationVoice::length() const
{
    return endTickOf(count() - 1);
}

int TNotationVoice::shortestTicks() const
{
    int best = 0;
    for (int i = 0; i < count(); ++i) {
        const int d = event(i)->durationTicks(true);
        if (d > 0 && (best == 0 || d < best))
            best = d;
    }
    return best;
}

// Numbers the groups from 1 without restarting when the pattern repeats. With units of 1200 and
// grouping 3, 2 the groups end at 3600 and 6000, so offset 4800 is in group 2 and offset 6000
// opens group 3.
void TNotationVoice::assignBeamGroups(bool sixteenthUnit, const QList<int>& grouping)
{
    const int unit = sixteenthUnit ? 600 : 1200;
    int total = 0;
    for (int g : grouping)
        total += std::max(0, g);
    for (int i = 0; i < count(); ++i) {
        TNotationEvent* e = event(i);
        if (total <= 0) {
            e->beamGroup = 1;
            continue;
        }
        // Groups repeat cyclically through the bar.
        int number = 0;
        int start = 0;
        int k = 0;
        while (true) {
            // An entry of zero or less counts as one unit, so start grows on each pass and the
            // loop ends.
            const int len = std::max(1, grouping.at(k % grouping.size())) * unit;
            ++number;
            if (e->offset < start + len)
                break;
            start += len;
            ++k;
        }
        e->beamGroup = number;
    }
}

// The same search in beats, counted from 1 as beatNumber is. With grouping 2, 2 beat 3 fails 3 < 1
// + 2 and lands in group 2.
void TNotationVoice::assignBeatGroups(const QList<int>& grouping)
{
    int total = 0;
    for (int g : grouping)
        total += std::max(0, g);
    for (int i = 0; i < count(); ++i) {
        TNotationEvent* e = event(i);
        if (total <= 0) {
            e->beatGroup = 1;
            continue;
        }
        int number = 0, start = 1, k = 0;
        while (true) {
            const int len = std::max(1, grouping.at(k % grouping.size()));
            ++number;
            if (e->beatNumber < start + len)
                break;
            start += len;
            ++k;
        }
        e->beatGroup = number;
    }
}

// Maps the running group number back onto the repeating pattern: with grouping 3, 2 group 3 is 3
// units long again.
int TNotationVoice::groupUnits(const TNotationEvent* e) const
{
    if (beamGrouping.isEmpty() || e->beamGroup < 1)
        return 0;
    return beamGrouping.at((e->beamGroup - 1) % beamGrouping.size());
}

// Extends a stretch from first while its events may share a beam at value v, and returns its last
// index or -1. With g above 0 events must lie in the same slot of g ticks: for g = 1200, offsets 0
// and 600 belong together and 1200 starts a new slot. With g = 0 they must share a beam group.
int TNotationVoice::findRun(int first, int last, int v, int g) const
{
    auto key = [g](const TNotationEvent* e) { return g > 0 ? e->offset / g : e->beamGroup; };
    const TNotationEvent* e0 = event(first);
    if (!e0 || e0->isRestLike() || !valueIsShort(e0->duration, v))
        return -1;
    bool open = false;
    int tupGroup = 0;
    int tupStart = first;
    if (e0->hasTuplet() && e0->tupletPosition >= ntpStart) {
        tupGroup = e0->tupletGroup;
        open = isStartOrMiddle(e0);
    }
    int end = first;
    int rests = 0;
    for (int i = first + 1; i <= last; ++i) {
        const TNotationEvent* e = event(i);
        // A rest of exactly value v breaks the beam; shorter rests may lie under it and are
        // counted.
        if (!valueIsShort(e->duration, v) || (e->rest && e->duration == v))
            break;
        const bool tuplet = e->hasTuplet() && e->tupletPosition != ntpNone;
        bool keyTest = true;
        if (tuplet) {
            // With no tuplet open, a tuplet event of value v cannot join, so at v = 8 a second
            // eighth-note triplet starts its own run.
            if (e->duration == v && !open)
                break;
            if (open && e->tupletGroup != tupGroup && v >= e->tupletBase && e->tupletBase != 5)
                break;
            if (e->tupletPosition == ntpStart) {
                open = true;
                tupGroup = e->tupletGroup;
                tupStart = i;
            } else if (e->tupletPosition == ntpMiddle || e->tupletPosition == ntpEnd) {
                // Later members of a tuplet stay with its start even when their offsets fall into
                // the next slot.
                keyTest = false;
                if (e->tupletPosition == ntpEnd)
                    open = false;
            }
        }
        if (keyTest && key(e) != key(e0))
            break;
        if (e->isRestLike())
            ++rests;
        end = i;
    }
    while (end > first && event(end)->isRestLike()) {
        --end;
        --rests;
    }
    if (isStartOrMiddle(event(end)) && event(end)->hasTuplet()) {
        int j = end;
        while (j > tupStart && isStartOrMiddle(event(j)))
            --j;
        if (j > first || !isStartOrMiddle(event(j)))
            end = j;
        while (end > first && event(end)->isRestLike()) {
            --end;
            --rests;
        }
    }
    const int n = end - first + 1;
    // A beam needs two events and enough notes around its rests: one rest needs three events, two
    // rests need five (4 >= 4).
    if (n >= 2 && (rests <= 0 || n - 1 >= 2 * rests))
        return end;
    return -1;
}

namespace {

bool allPlain(const TNotationVoice* v, int first, int last, int value)
{
    for (int i = first; i <= last; ++i)
        if (!v->event(i)->isPlain(value, 0))
            return false;
    return true;
}

// Short, long, short: for value 8 a sixteenth, one or more eighths and a closing sixteenth.
bool syncopation(const TNotationVoice* v, int first, int last, int value)
{
    if (last - first + 1 < 3)
        return false;
    const int s = shorterValue(value);
    if (!v->event(first)->isPlain(s, 0) || !v->event(last)->isPlain(s, 0))
        return false;
    for (int i = first + 1; i < last; ++i)
        if (!v->event(i)->isPlain(value, 0))
            return false;
    return true;
}

// Accepts pairs such as dotted eighth and sixteenth, 1800 + 600 = 2400 ticks. Each pair must open
// like the first one, so long-short and short-long pairs do not mix.
bool dottedPairs(const TNotationVoice* v, int first, int last, int value)
{
    const int n = last - first + 1;
    if (n < 2 || n % 2 != 0)
        return false;
    const int s = shorterValue(value);
    const TNotationEvent* f = v->event(first);
    for (int i = first; i < last; i += 2) {
        const TNotationEvent* a = v->event(i);
        const TNotationEvent* b = v->event(i + 1);
        if (a->duration != f->duration || a->dotCount != f->dotCount)
            return false;
        const bool dottedFirst = a->isPlain(value, 1) && b->isPlain(s, 0);
        const bool shortFirst = a->isPlain(s, 0) && b->isPlain(value, 1);
        if (!dottedFirst && !shortFirst)
            return false;
    }
    return true;
}

bool mixed(const TNotationVoice* v, int first, int last, int value)
{
    const int s = shorterValue(value);
    for (int i = first; i <= last; ++i) {
        const TNotationEvent* e = v->event(i);
        if (!e->isPlain(value, 0) && !e->isPlain(value, 1) && !e->isPlain(s, 0))
            return false;
    }
    return true;
}

bool hasShortRest(const TNotationVoice* v, int first, int last, int value)
{
    for (int i = first; i <= last; ++i) {
        const TNotationEvent* e = v->event(i);
        if (e->isRestLike() && valueIsShort(e->duration, value))
            return true;
    }
    return false;
}

} // namespace

// Decides whether beamRun takes the first or the second column of the table. Plain eighths pass,
// except three or four of them in a six-unit group when timeSignature is 7. Other rhythms must
// match a regular pattern, and a rest of a sixteenth or shorter rules the wide beam out. For unit
// kinds 2 and 3 both columns hold 0, so beamRun acts the same either way.
bool TNotationVoice::fullGroupRule(int first, int last) const
{
    if (hasShortRest(this, first, last, 16))
        return false;
    const int units = groupUnits(event(first));
    if (!allPlain(this, first, last, 8)) {
        if (syncopation(this, first, last, 8))
            return true;
        if (unitKind == 0 && dottedPairs(this, first, last, 8))
            return true;
        if (units == 3
            && ((unitKind == 2 && mixed(this, first, last, 8)) || (unitKind == 3 && mixed(this, first, last, 16))))
            return true;
        return false;
    }
    const int n = last - first + 1;
    return !(timeSignature == 7 && units == 6 && (n == 3 || n == 4));
}

// Stores the metre for the helpers, then scans for eighth-level runs inside each beam group. An
// event that starts no run is stepped over with its beams untouched.
void TNotationVoice::autoBeam(int timeSig, int kind, const QList<int>& grouping)
{
    timeSignature = timeSig;
    unitKind = std::clamp(kind, 0, 3);
    beamGrouping = grouping;
    beamGroupingCount = grouping.size();
    int i = 0;
    while (i < count()) {
        const int end = findRun(i, count() - 1, 8, 0);
        if (end >= 0) {
            beamRun(i, end);
            i = end + 1;
        } else {
            ++i;
        }
    }
}

void TNotationVoice::beamRun(int first, int last)
{
    // With unit kind 0, an eighth, two sixteenths and two eighths from tick 0 fail the rule and
    // get slots of 2400, so offsets 0, 1200 and 1800 are beamed apart from 2400 and 3600.
    const int g = kBeamTable[unitKind][fullGroupRule(first, last) ? 0 : 1];
    beamSubRuns(first, last, 8, g, 0);
}

// Splits the given stretch into runs of value v, writes their beams, then calls itself for the
// next shorter value within each run. Levels 0, 1 and 2 go with values 8, 16 and 32, and level 2
// ends the recursion.
void TNotationVoice::beamSubRuns(int first, int last, int v, int g, int level)
{
    int i = first;
    while (i <= last) {
        const int end = findRun(i, last, v, g);
        if (end < 0) {
            ++i;
            continue;
        }
        setRunBeams(i, end, level);
        const int units = groupUnits(event(i));
        if (level == 0) {
            // Slot for the second beam. With unit kind 0, four plain sixteenths at 0, 600, 1200
            // and 1800 fall into two slots of 1200, so the second beam breaks in the middle while
            // the first runs through. Irregular rhythms and very short rests take column 3
            // instead.
            int g2;
            if (hasShortRest(this, i, end, 32))
                g2 = kBeamTable[unitKind][3];
            else if (allPlain(this, i, end, 16) || syncopation(this, i, end, 16)
                     || (units == 3
                         && ((unitKind == 2 && mixed(this, i, end, 8)) || (unitKind == 3 && mixed(this, i, end, 16))))
                     || (units != 3 && dottedPairs(this, i, end, 16)))
                g2 = kBeamTable[unitKind][2];
            else
                g2 = kBeamTable[unitKind][3];
            beamSubRuns(i, end, 16, g2, 1);
        } else if (level == 1) {
            int g3;
            if (allPlain(this, i, end, 32) || syncopation(this, i, end, 32)
                || (units == 3 && unitKind == 3 && mixed(this, i, end, 16)))
                g3 = kBeamTable[unitKind][3];
            else
                g3 = kBeamTable[unitKind][4];
            beamSubRuns(i, end, 32, g3, 2);
        }
        i = end + 1;
    }
}

// Joins the events of one run at one level and leaves the outer sides open. Calls for finer levels
// come later and overwrite the stubs written here, so a stub survives where no finer run forms.
void TNotationVoice::setRunBeams(int first, int last, int level)
{
    using B = TNotationBeam;
    for (int k = first; k <= last; ++k) {
        TNotationEvent* e = event(k);
        e->flagged = false;
        e->beams[0][level] = {B::Normal, k == first ? B::None : B::Full, k == first ? nullptr : event(k - 1)};
        e->beams[1][level] = {B::Normal, k == last ? B::None : B::Full, k == last ? nullptr : event(k + 1)};
        if (e->isRestLike())
            continue;
        // A stub points inwards at both ends of the run; in between it points right if the event
        // starts on the beam grid. In a dotted eighth and sixteenth pair the sixteenth is last, so
        // its stub points left.
        const int side = k == first ? 1 : (k == last ? 0 : (e->startsOnBeamGrid() ? 1 : 0));
        auto stub = [&](int lvl) {
            e->beams[side][lvl] = {B::Normal, B::Broken, nullptr};
            e->beams[1 - side][lvl] = {B::Normal, B::None, nullptr};
        };
        if (level == 0 && valueIsShort(e->duration, 16)) {
            stub(1);
            if (valueIsShort(e->duration, 32))
                stub(2);
        } else if (level == 1 && valueIsShort(e->duration, 32)) {
            stub(2);
        }
    }
    // The first level spans the whole run, so stems are settled once here and finer levels leave
    // them alone.
    if (level == 0)
        shareRunStems(first, last);
}

void TNotationVoice::shareRunStems(int first, int last)
{
    // One stem direction for the run; all stems end on one line.
    TNotationRange range;
    for (int k = first; k <= last; ++k) {
        const TNotationEvent* e = event(k);
        if (e->isRestLike())
            continue;
        for (int n = 0; n < e->noteCount(); ++n)
            range.add(e->note(n)->linePosition);
    }
    if (range.count == 0)
        return;
    int len = 0, dir = nsdEither;
    stemLength(len, dir, stemDirection, range, false, 0, false);
    for (int k = first; k <= last; ++k) {
        TNotationEvent* e = event(k);
        e->stemDirection = dir;
        if (e->isRestLike()) {
            e->stemEndY = dir == nsdUp ? range.minimum - len : range.maximum + len;
            continue;
        }
        // Positions grow downwards. With stems up, len 35 and notes at 20 and 10, the lengths
        // become 45 and 35, and both stems end at -25.
        const int lowest = e->note(0)->linePosition;
        const int highest = e->note(e->noteCount() - 1)->linePosition;
        e->stemLength = dir == nsdUp ? (lowest - range.minimum) + len : (range.maximum - highest) + len;
    }
}

// Cuts a tuplet into two of the next shorter base when its written notes meet exactly in the
// middle, then tries each half again. With base 8, a span of 3600 and six sixteenths, half is
// 1800, used up after three notes, so two groups of base 16 result. Both halves need at least two
// events.
void TNotationVoice::splitTuplet(int first, int last, int& group, bool& split)
{
    TNotationEvent* f = event(first);
    if (!f || plainTicks(f->tupletBase) <= 300 || f->tupletLeft % 2 == 0)
        return;
    int half = f->tupletSpan() / 2;
    int m = -1;
    for (int k = first; k <= last; ++k) {
        half -= plainDuration(event(k));
        // A note lies across the middle, so the group stays whole.
        if (half < 0)
            return;
        if (half == 0) {
            m = k + 1;
            break;
        }
    }
    if (m < 0 || m - first < 2 || m >= last)
        return;
    event(m - 1)->tupletPosition = ntpEnd;
    f->tupletEnd = event(m - 1);
    TNotationEvent* s = event(m);
    s->tupletPosition = ntpStart;
    s->tupletMark = 3;
    s->tupletEnd = event(last);
    const int base = shorterValue(f->tupletBase);
    for (int k = first; k <= last; ++k)
        event(k)->tupletBase = base;
    split = true;
    // group is a reference: splitting the first half may use up numbers, so the second half takes
    // the next free one afterwards.
    splitTuplet(first, m - 1, group, split);
    ++group;
    for (int k = m; k <= last; ++k)
        event(k)->tupletGroup = group;
    splitTuplet(m, last, group, split);
}

// Works from the stored positions and adjusts those that form no group, where normaliseTuplets
// rebuilds groups from written lengths. Marks are provisional: placeTupletMarks may later change a
// 3 to a 2.
void TNotationVoice::layoutTuplets()
{
    int group = 0;
    bool split = false;
    int i = 0;
    while (i < count()) {
        TNotationEvent* e = event(i);
        if (!e->hasTuplet()) {
            e->tupletPosition = ntpNone;
            e->tupletMark = 0;
            e->tupletGroup = 0;
            e->tupletEnd = nullptr;
            ++i;
            continue;
        }
        ++group;
        // An end met here has no start before it, so it is treated as a lone event.
        if (e->tupletPosition == ntpOnly || e->tupletPosition == ntpEnd) {
            e->tupletPosition = ntpOnly;
            e->tupletMark = 1;
            e->tupletEnd = nullptr;
            e->tupletGroup = group;
            ++i;
            continue;
        }
        e->tupletPosition = ntpStart;
        e->tupletMark = 3;
        int last = i;
        int j = i + 1;
        while (j < count() && event(j)->hasTuplet() && event(j)->tupletPosition == ntpMiddle)
            last = j++;
        if (j < count() && event(j)->hasTuplet() && event(j)->tupletPosition != ntpStart)
            last = j;
        if (last == i) {
            e->tupletPosition = ntpOnly;
            e->tupletMark = 1;
        } else if (event(last)->tupletPosition == ntpMiddle) {
            event(last)->tupletPosition = ntpEnd;
        } else if (event(last)->tupletPosition != ntpEnd) {
            event(last)->tupletPosition = ntpEnd;
        }
        for (int k = i; k <= last; ++k) {
            event(k)->tupletGroup = group;
            if (k > i)
                event(k)->tupletMark = 0;
        }
        if (e->tupletPosition == ntpStart) {
            e->tupletEnd = event(last);
            splitTuplet(i, last, group, split);
        } else {
            e->tupletEnd = nullptr;
        }
        i = last + 1;
    }
    // New group ends change where endTickOf corrects the rounding, so the offsets are worked out
    // again.
    if (split)
        assignTicks();
}

// Ignores the old positions: each group takes in following events of the same tuplet until the
// first event's span is used up. With a span of 3600, three eighths bring it to 0 and a fourth
// starts a new group. If events run out early, the last one found still closes the group.
void TNotationVoice::normaliseTuplets()
{
    int group = 0;
    int i = 0;
    while (i < count()) {
        TNotationEvent* e = event(i);
        if (!e->hasTuplet()) {
            e->tupletPosition = ntpNone;
            e->tupletGroup = 0;
            e->tupletEnd = nullptr;
            ++i;
            continue;
        }
        ++group;
        int span = e->tupletSpan() - plainDuration(e);
        int j = i;
        while (span > 0 && j + 1 < count() && event(j + 1)->hasTuplet() && event(j + 1)->sameTuplet(*e)) {
            ++j;
            span -= plainDuration(event(j));
            event(j)->tupletPosition = ntpMiddle;
            event(j)->tupletGroup = group;
            event(j)->tupletEnd = nullptr;
        }
        e->tupletGroup = group;
        if (j == i) {
            e->tupletPosition = ntpOnly;
            e->tupletEnd = nullptr;
        } else {
            e->tupletPosition = ntpStart;
            e->tupletEnd = event(j);
            event(j)->tupletPosition = ntpEnd;
        }
        i = j + 1;
    }
}

// Changes nothing. Once a start is met, its events must follow without a break and use up the span
// exactly at the end. An event marked as a lone tuplet fails at once; an empty voice passes.
bool TNotationVoice::tupletsComplete() const
{
    bool open = false;
    int span = 0;
    for (int i = 0; i < count(); ++i) {
        const TNotationEvent* e = event(i);
        const int pos = e->hasTuplet() ? e->tupletPosition : ntpNone;
        if (open) {
            if (pos == ntpNone || pos == ntpOnly || pos == ntpStart)
                return false;
            span -= plainDuration(e);
            if (span < 0)
                return false;
            if (pos == ntpEnd) {
                if (span != 0)
                    return false;
                open = false;
            }
            continue;
        }
        if (pos == ntpOnly)
            return false;
        if (pos == ntpStart) {
            open = true;
            span = e->tupletSpan() - plainDuration(e);
            if (span < 0)
                return false;
        }
    }
    return !open;
}

// Needs finished beams and stems, so it runs after layout. A start whose tupletEnd does not lie
// later in this voice is skipped.
void TNotationVoice::placeTupletMarks()
{
    for (int i = 0; i < count(); ++i) {
        TNotationEvent* f = event(i);
        if (f->tupletPosition != ntpStart || !f->tupletEnd)
            continue;
        const int last = indexOf(f->tupletEnd);
        if (last <= i)
            continue;
        bool beamed = true;
        // The last event is left out, since its right side leads out of the group.
        for (int k = i; k < last && beamed; ++k) {
            const TNotationEvent* e = event(k);
            bool full = false;
            for (int lvl = 0; lvl < 3; ++lvl)
                full = full || e->beams[1][lvl].style == TNotationBeam::Full;
            beamed = full;
        }
        if (beamed) {
            f->tupletMark = 2;
            if (f->stemDirection == nsdUp)
                f->placeTupletNumber(f->stemEndY - 5, ntsTupletAbove);
            else
                f->placeTupletNumber(f->stemEndY + 5, ntsTupletBelow);
            continue;
        }
        f->tupletMark = 3;
        bool above;
        // A fixed voice direction settles the side; otherwise the more frequent stem direction
        // does, and a tie goes above.
        if (stemDirection == nsdUp) {
            above = true;
        } else if (stemDirection == nsdDown) {
            above = false;
        } else {
            int up = 0, down = 0;
            for (int k = i; k <= last; ++k) {
                const TNotationEvent* e = event(k);
                if (e->isRestLike() || !e->hasStem())
                    continue;
                (e->stemDirection == nsdUp ? up : down)++;
            }
            above = up >= down;
        }
        int yy = above ? event(i)->tupletTop() : event(i)->tupletBottom();
        for (int k = i + 1; k <= last; ++k)
            yy = above ? std::min(yy, event(k)->tupletTop()) : std::max(yy, event(k)->tupletBottom());
        f->placeTupletNumber(yy, above ? ntsTupletAbove : ntsTupletBelow);
    }
}

void TNotationVoice::layoutVoice(TNotationEventDivisionList& columns, int clef, const TNotationAccidentalState& state,
                                 const QList<int>& beatGrouping, const QList<int>& beamGroups, int timeSig,
                                 int kind, int beatTicks, bool perc, bool showAll, bool doAutoBeam,
                                 bool resetTuplets, bool fixedStems)
{
    // Offsets come first, since beat numbers, groups and columns are read from them.
    assignTicks();
    percussive = perc;
    endsWithTies = false;
    unitKind = std::clamp(kind, 0, 3);
    beamGrouping = beamGroups;
    beamGroupingCount = beamGroups.size();
    timeSignature = timeSig;
    // A working copy carries accidentals from event to event and leaves the caller's state as it
    // was.
    TNotationAccidentalState running;
    copyAccidentalState(state, running);
    for (int i = 0; i < count(); ++i) {
        TNotationEvent* e = event(i);
        e->clef = clef;
        e->requestedStemDirection = stemDirection;
        e->normalColour = eventColour;
        e->sortNotes();
        e->notes.decideAccidentals(running, showAll);
        e->notes.showSameLetterAccidentals();
        e->notes.clearUnpitchedAccidentals(clef == NotationClef::Percussion);
        if (!e->selected)
            e->colour = e->normalColour;
        // With 2400 ticks to the beat, offset 3600 gives 3600 / 2400 + 1 = beat 2.
        e->beatNumber = beatTicks > 0 ? e->offset / beatTicks + 1 : 1;
        e->division = nullptr;
        e->prepareLayout(perc, doAutoBeam, resetTuplets, fixedStems);
    }
    assignBeamGroups(unitKind == 3, beamGroups);
    assignBeatGroups(beatGrouping);
    // Tuplet positions and group numbers must be settled before autoBeam, because findRun reads
    // them.
    if (resetTuplets)
        layoutTuplets();
    if (doAutoBeam)
        autoBeam(timeSig, unitKind, beamGroups);
    else
        shareBeamedStems();
    // Follows beaming, which sets the stems of beamed events. The last event has no follower here,
    // so its open tie is remembered in endsWithTies.
    for (int i = 0; i < count(); ++i) {
        TNotationEvent* e = event(i);
        e->layout();
        e->connectTies(event(i + 1), 0);
        if (!event(i + 1) && e->hasTies)
            endsWithTies = true;
        e->calcBounds();
        TNotationEventDivision* column = columns.columnAt(e->offset);
        column->addEvent(e);
        if (e->tieTarget)
            column->hasTieTarget = true;
    }
    if (resetTuplets)
        placeTupletMarks();
    // Bounds are taken again because tuplet marks may have been placed since the first time.
    for (int i = 0; i < count(); ++i)
        event(i)->calcBounds();
}

// Writes one rest per beat group where a single value with dots fits, otherwise one rest per beat.
// Groups repeat and the last is cut to the bar: seven beats with grouping 2 give 2, 2, 2 and 1.
// Parts that are not positive numbers are dropped; with none left, the bar is one group.
void TNotationVoice::fillBarWithRests(int beats, const QString& grouping, int beatValue)
{
    clear();
    QList<int> groups;
    for (const QString& part : grouping.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = part.trimmed().toInt(&ok);
        if (ok && n > 0)
            groups << n;
    }
    if (groups.isEmpty())
        groups << std::max(1, beats);
    const int beatLen = plainTicks(beatValue);
    int beat = 0;
    int k = 0;
    while (beat < beats && beatLen > 0) {
        const int n = std::min(groups.at(k++ % groups.size()), beats - beat);
        int value = 0, dots = 0;
        if (durationFromTicks(n * beatLen, value, dots)) {
            TNotationEvent* e = appendEvent(value, dots, true);
            e->beatNumber = beat + 1;
        } else {
            for (int b = 0; b < n; ++b)
                appendEvent(beatValue, 0, true)->beatNumber = beat + b + 1;
        }
        beat += n;
    }
    assignTicks();
}

// Greedy filling that moves to shorter values and never back: 4200 ticks from value 4 give 2400,
// 1200 and 600. A remainder under 300 ticks, a thirty-second, stays unfilled.
void TNotationVoice::fillWithRestsOfLength(int ticks, int value)
{
    clear();
    int v = value;
    int remaining = ticks;
    while (remaining >= 300 && (v == 5 || (v >= 1 && v <= 32))) {
        const int d = plainTicks(v);
        if (d > 0 && d <= remaining) {
            appendEvent(v, 0, true);
            remaining -= d;
        } else {
            v = shorterValue(v);
        }
    }
    assignTicks();
}

// Without events, just colour, percussion flag and stem direction are copied and the present
// events stay. With events, other must be a different voice, as this list is cleared before the
// source is read.
void TNotationVoice::copyFrom(const TNotationVoice& other, bool withEvents, bool dropTupletLinks, bool noBeams)
{
    eventColour = other.eventColour;
    percussive = other.percussive;
    stemDirection = other.stemDirection;
    if (!withEvents)
        return;
    clear();
    for (int i = 0; i < other.count(); ++i)
        append(other.event(i)->clone(dropTupletLinks));
    for (int i = 0; i < count(); ++i) {
        TNotationEvent* e = event(i);
        const TNotationEvent* src = other.event(i);
        for (int side = 0; side < 2; ++side) {
            for (int lvl = 0; lvl < 3; ++lvl) {
                TNotationBeam b = noBeams ? TNotationBeam() : src->beams[side][lvl];
                // Partners must point into this voice, not the source. The clones are all in the
                // list by now, so the right partner, event i + 1, can be found.
                b.partner = b.style == TNotationBeam::Full ? event(side == 0 ? i - 1 : i + 1) : nullptr;
                e->beams[side][lvl] = b;
            }
        }
        if (!noBeams)
            e->flagged = src->flagged;
        else
            e->updateFlagged();
    }
}

TNotationVoice* TNotationVoice::clone(bool withEvents, bool dropTupletLinks, bool noBeams) const
{
    auto* v = new TNotationVoice;
    v->copyFrom(*this, withEvents, dropTupletLinks, noBeams);
    return v;
}

void TNotationVoice::makePercussive()
{
    percussive = true;
    for (int i = 0; i < count(); ++i) {
        TNotationEvent* e = event(i);
        e->clef = NotationClef::Percussion;
        e->requestedStemDirection = nsdEither;
        if (e->isRestLike())
            continue;
        // Removing from the end keeps note 0, which then receives one fixed name and octave.
        while (e->noteCount() > 1)
            e->notes.removeAt(e->noteCount() - 1);
        e->setFirstNoteName(2);
        e->setFirstNoteOctave(5);
    }
}

void TNotationVoice::connectTiesTo(TNotationVoice* next, int distance)
{
    TNotationEvent* last = event(count() - 1);
    if (last)
        last->connectTies(next ? next->event(0) : nullptr, distance);
}

// Moves events starting at or after tick into a new voice, which the caller receives. An event
// that starts earlier stays whole even if it lasts past tick. Afterwards the offsets of the new
// voice count from 0.
TNotationVoice* TNotationVoice::splitOff(int tick, bool normalise)
{
    assignTicks();
    auto* out = new TNotationVoice;
    out->eventColour = eventColour;
    out->percussive = percussive;
    out->stemDirection = stemDirection;
    for (int i = 0; i < count();) {
        if (event(i)->offset < tick) {
            ++i;
            continue;
        }
        out->append(takeAt(i));
    }
    // Beams across the seam would point to an event of the other voice. Either side may be empty,
    // hence the null test.
    auto cut = [](TNotationEvent* e, int side) {
        if (!e)
            return;
        for (TNotationBeam& b : e->beams[side]) {
            b.style = TNotationBeam::None;
            b.partner = nullptr;
        }
    };
    cut(event(count() - 1), 1);
    cut(out->event(0), 0);
    // A tuplet cut by the seam is regrouped on both sides from what each still holds.
    if (normalise) {
        normaliseTuplets();
        out->normaliseTuplets();
    }
    assignTicks();
    out->assignTicks();
    return out;
}

void TNotationVoice::setEditable(bool on)
{
    for (int i = 0; i < count(); ++i) {
        event(i)->editable = on;
        event(i)->setNotesEditable(on);
    }
}

void TNotationVoice::appendPlayNotes(TMidiPlayNoteList& list) const
{
    for (int i = 0; i < count(); ++i)
        event(i)->appendPlayNotes(list);
}

void TNotationVoice::toPlayNotes(TMidiPlayNoteList& list) const
{
    list.clear();
    appendPlayNotes(list);
}

QString TNotationVoice::playString() const
{
    TMidiPlayNoteList list;
    toPlayNotes(list);
    return list.toPlayString();
}

// Appends to the voice, where setPlayNotes clears it first. Bounds are clamped, so an empty list
// gives last = -1 and the loop does not run.
void TNotationVoice::fromPlayNotes(const TMidiPlayNoteList& list, int first, int last, int stemDir)
{
    first = std::max(0, first);
    last = std::min(last, int(list.size()) - 1);
    int i = first;
    while (i <= last) {
        if (list.at(i).callBack) {
            ++i;
            continue;
        }
        int j = i;
        // A zero duration joins an entry to the next one as a chord: durations 0, 0, 2400 become
        // one event from three entries. A callback entry ends the search.
        while (j < last && list.at(j).duration == 0 && !list.at(j + 1).callBack)
            ++j;
        auto* e = new TNotationEvent;
        e->duration = 0;
        e->fromPlayNotes(list, i, j, stemDir);
        append(e);
        i = j + 1;
    }
    assignTicks();
}

void TNotationVoice::setPlayNotes(const TMidiPlayNoteList& list, int stemDir)
{
    clear();
    fromPlayNotes(list, 0, list.size() - 1, stemDir);
}

void TNotationVoice::setPlayString(const QString& text, int stemDir)
{
    TMidiPlayNoteList list;
    list.appendPlayString(text, true);
    setPlayNotes(list, stemDir);
}

// A full beam is drawn from its left event alone, through the right-hand partner, so no joint is
// painted twice. Stubs are drawn by their own event on either side.
void TNotationVoice::paintBeams(TCanvas* canvas, int dx, int dy)
{
    for (int i = 0; i < count(); ++i) {
        TNotationEvent* e = event(i);
        for (int lvl = 0; lvl < 3; ++lvl) {
            const TNotationPoint p = e->beamPoint(lvl);
            const TNotationBeam& left = e->beams[0][lvl];
            const TNotationBeam& right = e->beams[1][lvl];
            if (left.style == TNotationBeam::Broken) {
                canvas->drawLine(dx + p.x - 8, dy + p.y, dx + p.x, dy + p.y, 5, e->beamColour(0, lvl));
            }
            if (right.style == TNotationBeam::Broken) {
                canvas->drawLine(dx + p.x, dy + p.y, dx + p.x + 9, dy + p.y, 5, e->beamColour(1, lvl));
            } else if (right.style == TNotationBeam::Full && right.partner) {
                const TNotationPoint q = right.partner->beamPoint(lvl);
                const QColor c = e->beamColour(1, lvl);
                canvas->drawLine(dx + p.x, dy + p.y, dx + q.x, dy + q.y, 5, c);
                if (right.colourKind == TNotationBeam::Deleting) {
                    const int mx = dx + (p.x + q.x) / 2, my = dy + (p.y + q.y) / 2;
                    canvas->drawLine(mx - 5, my - 5, mx + 5, my + 5, 3, c);
                    canvas->drawLine(mx - 5, my + 5, mx + 5, my - 5, 3, c);
                }
            }
        }
    }
}
