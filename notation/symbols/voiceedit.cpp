// Note entry, filling with rests, paste and answer comparison of a voice.

#include "notation/symbols/voice.h"

#include "core/userinterface.h"
#include "notation/compare.h"
#include "notation/symbols/event.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// Keeps the hook in a function-local static and hands it out by reference, so
// setNotationWarningHook can assign through the call. While it is null, warn shows the real box.
TNotationWarningHook& warningHook()
{
    static TNotationWarningHook hook = nullptr;
    return hook;
}

// The first line of the text is fixed and the given reason becomes the second. A hook, when set,
// receives the same three arguments in place of the box.
void warn(QWidget* parent, const QString& reason)
{
    const QString title = QCoreApplication::translate("TNotationVoice", "Notation editor");
    const QString text = QCoreApplication::translate("TNotationVoice",
                                                     "The selected rhythmic value will not fit in the bar at this position.")
        + QLatin1Char('\n') + reason;
    if (warningHook())
        warningHook()(parent, title, text);
    else
        showUserWarning(parent, title, text);
}

int valueTicks(int value)
{
    return durationTicks(value, 0, NOTATION_WHOLE_TICKS);
}

// Gives 0 for a length that needs dots or matches no value. The lengths alignedRestTicks produces
// are 300 doubled some number of times, so newRest has no need of a dot.
int restValueOfTicks(int ticks)
{
    int value = 0, dots = 0;
    return durationFromTicks(ticks, value, dots) && dots == 0 ? value : 0;
}

// The longest rest from pos up to spanEnd that starts on a multiple of its
// own length; 0 when not even a thirty-second fits.
int alignedRestTicks(int pos, int spanEnd)
{
    int length = 300;
    if (pos + length > spanEnd)
        return 0;
    // Doubling stops at a length that would overrun the span or that pos is no multiple of. From
    // 1200 with the span ending at 4800 it goes 300, 600, 1200 and stops there, since 1200 is no
    // multiple of 2400. At position 0 the span alone limits it.
    while (pos + 2 * length <= spanEnd && pos % (2 * length) == 0)
        length *= 2;
    return length;
}

// The offset is stored at once because insertEvent compares offsets of neighbouring events before
// assignTicks runs again. Tuplet fields are left to the caller.
TNotationEvent* newRest(const TNotationEditRequest& r, int offset, int length)
{
    auto* e = new TNotationEvent;
    e->duration = restValueOfTicks(length);
    e->rest = true;
    e->offset = offset;
    e->requestedStemDirection = r.stemDirection;
    return e;
}

// Ticks of a value with the request's tuplet ratio.
int requestTicks(const TNotationEditRequest& r)
{
    const int plain = durationTicks(r.noteValue, r.dots, NOTATION_WHOLE_TICKS);
    // Multiplying before dividing keeps the precision: 1200 ticks in a 3:2 triplet give 1200 * 2 /
    // 3 = 800. The integer division drops a fraction, so 1200 ticks at 7:4 give 685.
    if (r.hasTuplet())
        return plain * r.tupletRight / r.tupletLeft;
    return plain;
}

// Value codes: a larger code is a shorter note, except the breve (5).
bool shorterOrEqual(int value, int than)
{
    // The breve needs its own case because its code 5 would otherwise rank as shorter than a 4. So
    // a breve fits under a breve alone, while any value fits under a breve.
    if (value == 5)
        return than == 5;
    return than == 5 || value >= than;
}

// With a source, the notes and the rest flag come from it, the request's own note is ignored, and
// the event becomes fixed, which later insertions respect. The source must not be e itself,
// because the notes are cleared before the copy.
void setContent(TNotationEvent* e, const TNotationEditRequest& r)
{
    e->rest = r.rest;
    e->notes.clear();
    if (r.source) {
        e->copyNotes(*r.source);
        e->rest = r.source->rest;
        e->editable = false;
    } else if (!r.rest) {
        e->addNote(r.noteName, r.octave, r.tied);
    }
}

} // namespace

// Returns the previous hook so that a caller can put it back afterwards; passing null brings the
// real box back.
TNotationWarningHook setNotationWarningHook(TNotationWarningHook hook)
{
    TNotationWarningHook old = warningHook();
    warningHook() = hook;
    return old;
}

// Reads the stored offsets, so assignTicks has to have run since the last change. The event count
// as a result means "append": insertEvent then finds no target and starts at the voice's length.
int TNotationVoice::indexAtTick(int tick) const
{
    for (int i = 0; i < count(); ++i)
        if (event(i)->contains(tick))
            return i;
    return count();
}

// Both tick and r.index move along with the rests inserted, so on return they name the place right
// behind the last one. A tuplet request with a ratio is passed on, since its rests must be
// measured in written time.
void TNotationVoice::fillWithRests(TNotationEditRequest& r, int endTick, int& tick, bool tupletMode, int tupletEnd)
{
    if (tupletMode && r.hasTuplet()) {
        fillTupletWithRests(r, tick, tupletEnd);
        return;
    }
    const int grid = valueTicks(tupletMode ? r.tupletBase : r.beatValue);
    if (grid <= 0)
        return;
    // Every step inserts at least a thirty-second, so the loop ends.
    while (tick < endTick) {
        // The span ends at the next grid line, so a rest does not cross a beat. With a grid of
        // 2400, tick 1200 and endTick 4800, the first rest runs 1200 to 2400 and the second 2400
        // to 4800.
        const int length = alignedRestTicks(tick, std::min((tick / grid + 1) * grid, endTick));
        // A remainder below 300 ticks cannot be written as a rest and stays unfilled; leaving the
        // loop here also keeps it from running forever.
        if (length == 0)
            break;
        insert(std::clamp(r.index, 0, count()), newRest(r, tick, length));
        ++r.index;
        tick += length;
    }
}

// Alignment has to use written time because the sounding ticks of a tuplet miss the rest grid. An
// eighth triplet has a grid of 1200 and a written end of 3600; after a first eighth, two rests of
// 1200 written ticks follow, while tick moves on by 800 for each.
void TNotationVoice::fillTupletWithRests(TNotationEditRequest& r, int& tick, int tupletEnd)
{
    // Rests are laid out in written time from the tuplet's first event: the
    // events before r.index from it are the tuplet so far.
    const int grid = valueTicks(r.tupletBase);
    if (grid <= 0 || r.tupletLeft <= 0 || r.tupletRight <= 0)
        return;
    int written = 0;
    // Adds up the written lengths backwards until the tuplet's first event is included. r.index
    // must therefore stand directly behind the events entered so far.
    for (int i = std::min(r.index, count()) - 1; i >= 0; --i) {
        const TNotationEvent* e = event(i);
        written += e->durationTicks(false);
        if (e->tupletPosition == ntpStart)
            break;
    }
    const int writtenEnd = grid * r.tupletLeft;
    while (written < writtenEnd) {
        const int length = alignedRestTicks(written, std::min((written / grid + 1) * grid, writtenEnd));
        if (length == 0)
            break;
        TNotationEvent* e = newRest(r, tick, length);
        e->tupletBase = r.tupletBase;
        e->tupletLeft = r.tupletLeft;
        e->tupletRight = r.tupletRight;
        e->tupletPosition = written + length < writtenEnd ? ntpMiddle : ntpEnd;
        // A further rest behind an event that closed the same tuplet turns that event into a
        // middle one, so that the group keeps a single end.
        if (TNotationEvent* before = event(r.index - 1))
            if (before->tupletPosition == ntpEnd && before->sameTuplet(*e))
                before->tupletPosition = ntpMiddle;
        insert(std::clamp(r.index, 0, count()), e);
        ++r.index;
        written += length;
        tick += e->durationTicks(true);
    }
    // Scaled lengths in whole ticks can add up to less than the group's span: seven of 685 make
    // 4795 where the septuplet spans 4800. Taking the larger value puts the caller on the true
    // end.
    tick = std::max(tick, tupletEnd);
}

// Enters one note or rest at r.index, replacing what it overlaps. The refusals come before the
// first change to the events, so false leaves the content as it was, although r may already hold a
// clamped index and a tuplet taken from the target. After a placed event r.index stands behind it
// and behind the rests filled in; after a chord edit or a deletion it stays.
bool TNotationVoice::insertEvent(TNotationEditRequest& r)
{
    // The dot would add 150 ticks, half of the shortest rest that the filling code can write.
    if (r.noteValue == 32 && r.dots > 0)
        return false;
    assignTicks();
    r.index = std::clamp(r.index, 0, count());
    TNotationEvent* target = event(r.index);
    const int targetStart = target ? target->offset : length();

    // Tuplets the target belongs to.
    int tupletStartTick = -1;
    if (target && target->hasTuplet()) {
        // A plain request on a tuplet's first event joins the group if its value is no longer than
        // the base, and otherwise stays plain. On an eighth triplet an eighth becomes 800 ticks
        // long, while a quarter keeps its 2400 and replaces the group's events.
        if (target->tupletPosition == ntpStart && !r.hasTuplet()) {
            if (shorterOrEqual(r.noteValue, target->tupletBase)) {
                if ((!r.has(TNotationEditRequest::AllowTupletsMixed) && r.noteValue != target->tupletBase) || r.dots > 0)
                    return false;
                r.tupletBase = target->tupletBase;
                r.tupletLeft = target->tupletLeft;
                r.tupletRight = target->tupletRight;
            }
        } else if (target->tupletPosition != ntpStart) {
            // Further inside the group there is no choice: a plain request takes over the ratio, a
            // different ratio is refused, and the base becomes the target's. One tuplet can thus
            // not begin in the middle of another.
            if (!r.hasTuplet()) {
                r.tupletBase = target->tupletBase;
                r.tupletLeft = target->tupletLeft;
                r.tupletRight = target->tupletRight;
            }
            if (r.tupletLeft != target->tupletLeft || r.tupletRight != target->tupletRight)
                return false;
            r.tupletBase = target->tupletBase;
            if (r.noteValue != r.tupletBase && !r.has(TNotationEditRequest::AllowTupletsMixed))
                return false;
        }
        // The group's start is needed later to work out its span. It stays at -1 outside a tuplet,
        // and opensTuplet reads that as the sign that a request with a ratio begins a new group.
        for (int i = r.index; i >= 0; --i) {
            if (event(i)->tupletPosition == ntpStart) {
                tupletStartTick = event(i)->offset;
                break;
            }
        }
    }
    const bool opensTuplet = r.hasTuplet() && tupletStartTick < 0;

    // Start tick.
    int start = r.startTick;
    // A start later than the target's is honoured just for a paste without a tuplet into a plain
    // rest. With a rest from 0 to 4800 and a pasted event at 1200, the start stays 1200 and the
    // rest is split; in other cases the event snaps to the target's start.
    bool splitRest = false;
    if (start > targetStart) {
        splitRest = r.source && !r.hasTuplet() && target && !target->hasTuplet() && target->rest
            && start < target->endTick();
        if (!splitRest)
            start = targetStart;
    } else {
        start = targetStart;
    }
    const int ticks = requestTicks(r);
    const int end = start + ticks;

    if (r.has(TNotationEditRequest::CheckBarLength) && end > r.barLength) {
        warn(r.parent, QCoreApplication::translate("TNotationVoice", "The bar may have been shortened due to anacrusis."));
        return false;
    }
    // Fixed events behind the target block the entry as soon as they begin before the new end,
    // even if they would be overlapped by a few ticks.
    for (int i = r.index + 1; i < count(); ++i) {
        const TNotationEvent* e = event(i);
        if (e->offset < end && !e->editable) {
            warn(r.parent,
                 QCoreApplication::translate("TNotationVoice", "The bar has fixed notes that cannot be overwritten."));
            return false;
        }
    }
    // A fixed rest may still be split by a paste. This matters because setContent makes pasted
    // rests fixed as well.
    if (target && target->offset < end && !target->editable && !(target->rest && splitRest)) {
        warn(r.parent, QCoreApplication::translate("TNotationVoice", "The bar has fixed notes that cannot be overwritten."));
        return false;
    }
    if (r.hasTuplet()) {
        if (r.dots > 0 && !r.has(TNotationEditRequest::AllowTupletsDotted))
            return false;
        // The whole group must fit, not just its first note. An eighth triplet spans 1200 * 2 =
        // 2400 ticks: begun at 8400 in a bar of 9600 its first note ends at 9200 and passes the
        // check above, yet the group would end at 10800 and is refused. These refusals give no
        // warning.
        if (r.has(TNotationEditRequest::CheckBarLength)) {
            const int span = valueTicks(r.tupletBase) * r.tupletRight;
            const int tupletStart = opensTuplet ? start : tupletStartTick;
            if (tupletStart + span > r.barLength || end > tupletStart + span)
                return false;
        }
    }

    // Same rhythm as the target: chord editing or replacing the content.
    if (target && !splitRest && target->duration == r.noteValue && target->dotCount == r.dots
        && target->hasTuplet() == r.hasTuplet()
        && (!r.hasTuplet() || (target->tupletLeft == r.tupletLeft && target->tupletRight == r.tupletRight))) {
        if (r.chord && !target->rest && !r.rest && !r.source) {
            // With ChordBaseNotes a note found by its letter but bearing another name is renamed
            // in place; without it the other name counts as a new chord note.
            const bool byLetter = r.has(TNotationEditRequest::ChordBaseNotes);
            int found = byLetter ? target->notes.indexOfLetter(r.noteName, r.octave)
                                 : target->notes.indexOfName(r.noteName, r.octave);
            // A given note is neither renamed nor taken out of its chord.
            if (found >= 0 && !target->note(found)->editable)
                return false;
            if (found < 0 && r.has(TNotationEditRequest::ChordSingleNote)) {
                // Goes backwards so that a removal does not shift the notes still to be visited.
                // Fixed notes remain beside the one added next.
                for (int i = target->noteCount() - 1; i >= 0; --i)
                    if (target->note(i)->editable)
                        target->notes.removeAt(i);
            }
            if (found < 0) {
                target->addNote(r.noteName, r.octave, r.tied);
                target->rest = false;
                return true;
            }
            if (byLetter && target->note(found)->name != r.noteName) {
                target->note(found)->name = r.noteName;
                return true;
            }
            // Entering a note the chord already has takes it out, as long as another note remains.
            // A sole note falls through to the deletion and replacement below.
            if (target->noteCount() > 1) {
                target->notes.removeAt(found);
                return true;
            }
        }
        // Deleting or replacing the content would take given notes with it.
        if (!r.source && target->editableNoteCount() < target->noteCount())
            return false;
        // Entering what is already there deletes it: a rest on a rest, or the same single note.
        // r.index is not advanced and so names the event that followed the deleted one.
        if (r.has(TNotationEditRequest::AllowDelete)) {
            const bool sameNote = !r.rest && !target->rest && target->noteCount() == 1
                && target->note(0)->name == r.noteName && target->note(0)->octave == r.octave;
            if ((r.rest && target->rest) || sameNote) {
                removeAt(r.index);
                assignTicks();
                return true;
            }
        }
        // The rhythm is unchanged here, so neither rest filling nor new ticks are needed.
        setContent(target, r);
        ++r.index;
        return true;
    }

    // A rest split by a paste: rests up to the requested start first.
    int replacedEnd = target ? target->endTick() : start;
    if (splitRest) {
        // The target is not used from here on; its end was saved in replacedEnd beforehand. The
        // filling works on a copy without a tuplet, and its index is taken back so that the new
        // event lands behind the leading rests.
        removeAt(r.index);
        int tick = targetStart;
        TNotationEditRequest fill = r;
        fill.clearTuplet();
        fillWithRests(fill, start, tick, false, 0);
        r.index = fill.index;
    }

    auto* e = new TNotationEvent;
    e->duration = r.noteValue;
    e->dotCount = r.dots;
    e->offset = start;
    e->requestedStemDirection = r.stemDirection;
    e->restTakesRequested = true;
    setContent(e, r);
    int tupletEnd = 0;
    if (r.hasTuplet()) {
        e->tupletBase = r.tupletBase;
        e->tupletLeft = r.tupletLeft;
        e->tupletRight = r.tupletRight;
        const int tupletStart = opensTuplet ? start : tupletStartTick;
        tupletEnd = tupletStart + valueTicks(r.tupletBase) * r.tupletRight;
        // An event added to an existing group closes it when it reaches the group's end. In an
        // eighth triplet from 0 the span ends at 2400, so the event from 800 to 1600 is a middle
        // one and that from 1600 to 2400 the end.
        e->tupletPosition = opensTuplet ? ntpStart : (end < tupletEnd ? ntpMiddle : ntpEnd);
    }
    const int at = r.index;
    insert(at, e);
    // Events the new one overlaps go; with split-subsequent one reaching beyond the end keeps its remainder.
    while (at + 1 < count() && event(at + 1)->offset < end) {
        // Unless a rest was split, this is at first the old target, pushed back by the insertion.
        // replacedEnd grows with what is removed, so that rests can later cover the gap.
        TNotationEvent* next = event(at + 1);
        replacedEnd = std::max(replacedEnd, next->endTick());
        if (r.has(TNotationEditRequest::SplitSubsequent) && next->endTick() > end && !next->hasTuplet()) {
            int value = 0, dots = 0;
            // Shortening works when one value with dots can express the remainder. If the new
            // event ends at 2400 and the next ran from 1200 to 4800, a quarter of 2400 ticks stays
            // at 2400. Otherwise the event is removed and rests take its place.
            if (durationFromTicks(next->endTick() - end, value, dots)) {
                next->duration = value;
                next->dotCount = dots;
                next->offset = end;
                // The shortened event already fills the time behind the new one, so no rests must
                // be added.
                replacedEnd = end;
                break;
            }
        }
        removeAt(at + 1);
    }
    r.index = at + 1;
    if (opensTuplet) {
        // The rest of the new group is filled first; then the ratio is dropped from r, so that the
        // caller's next request does not open another tuplet.
        int tick = end;
        fillWithRests(r, tupletEnd, tick, true, tupletEnd);
        r.clearTuplet();
        replacedEnd = std::max(replacedEnd, tupletEnd);
        assignTicks();
        // Ticks have just been reassigned, so this is where the music behind the group really
        // begins. A triplet of 2400 ticks opened on a half rest of 4800 leaves 2400 to 4800 to
        // fill, and with CheckBarLength the filling stops at the bar's end.
        const int now = r.index < count() ? event(r.index)->offset : length();
        if (now < replacedEnd && !(r.has(TNotationEditRequest::CheckBarLength) && now >= r.barLength)) {
            int fillTick = now;
            fillWithRests(r, std::min(replacedEnd, r.has(TNotationEditRequest::CheckBarLength) ? r.barLength : replacedEnd),
                          fillTick, false, 0);
        }
    } else if (end < replacedEnd && !r.hasTuplet()) {
        // An eighth entered over a quarter at 0 ends at 1200 while replacedEnd is 2400, so a rest
        // of 1200 ticks follows and the later events keep their ticks.
        int tick = end;
        TNotationEditRequest fill = r;
        fill.clearTuplet();
        fillWithRests(fill, replacedEnd, tick, false, 0);
        r.index = fill.index;
    }
    assignTicks();
    return true;
}

// Copies this voice's events into target, placing them by tick and not by index. A refused event
// does not stop the others; the result is false if at least one was refused, and the target then
// holds part of the material.
bool TNotationVoice::pasteInto(TNotationVoice* target, TNotationEditRequest& request, bool all)
{
    if (!target)
        return false;
    bool ok = true;
    target->assignTicks();
    assignTicks();
    for (int i = 0; i < count(); ++i) {
        const TNotationEvent* e = event(i);
        if (!all && !e->editable)
            continue;
        // A fresh copy for each event, because insertEvent changes the index and the tuplet fields
        // of its request.
        TNotationEditRequest r = request;
        r.noteValue = e->duration;
        r.dots = e->dotCount;
        r.stemDirection = e->requestedStemDirection;
        r.tupletBase = e->tupletBase;
        r.tupletLeft = e->tupletLeft;
        r.tupletRight = e->tupletRight;
        if (!e->hasTuplet())
            r.clearTuplet();
        r.rest = e->isRestLike();
        r.noteName = e->firstNoteName();
        r.octave = e->firstNoteOctave();
        r.tied = e->hasTies && e->tieTarget && !e->tieTarget->editable;
        // Looked up anew each time, since the previous insertion may have added or removed events.
        // The first event of a tuplet opens the group with rests, and the following ones find
        // those rests here and replace them.
        r.index = target->indexAtTick(e->offset);
        r.startTick = e->offset;
        r.source = e;
        r.chord = false;
        if (!target->insertEvent(r))
            ok = false;
        target->assignTicks();
    }
    return ok;
}

namespace {

// One event, or a run of neighbouring rests merged into one; first and count lead back to the
// events in the voice. used marks an entry that has found its partner, so that it is not paired
// twice.
struct TCompareEntry {
    int first = 0;
    int count = 0;
    double start = 0;
    double duration = 0;
    bool rest = false;
    bool tiesForward = false;
    bool tiesArriving = false;
    bool judged = true;
    int editableNotes = 0;
    bool used = false;
};

QList<TCompareEntry> compareEntries(const TNotationVoice& v, const TNotationCompare& options)
{
    QList<TCompareEntry> list;
    for (int i = 0; i < v.count(); ++i) {
        const TNotationEvent* e = v.event(i);
        TCompareEntry entry;
        entry.first = i;
        entry.count = 1;
        entry.start = e->offset;
        entry.duration = e->durationTicksF(true);
        entry.rest = e->isRestLike();
        entry.tiesForward = e->hasTies;
        entry.tiesArriving = e->receivesTies;
        entry.judged = options.has(TNotationCompare::EditableOnly) ? e->editable : true;
        entry.editableNotes = e->editableNoteCount();
        // Two eighth rests of 1200 ticks thus compare like one quarter rest of 2400. Fixed rests
        // that are not judged stay apart, as merging would mix them with the answer.
        if (!options.has(TNotationCompare::KeepRestsApart) && !list.isEmpty() && entry.rest && entry.judged
            && list.last().rest && list.last().judged) {
            list.last().count += 1;
            list.last().duration += entry.duration;
            continue;
        }
        list.append(entry);
    }
    return list;
}

} // namespace

// This voice is the answer and expected the solution. Entries are paired by their start, and the
// counters in options are added to, not reset, so several voices can share them.
bool TNotationVoice::compare(TNotationVoice& expected, TNotationCompare& options)
{
    assignTicks();
    expected.assignTicks();
    QList<TCompareEntry> answer = compareEntries(*this, options);
    QList<TCompareEntry> wanted = compareEntries(expected, options);
    int a = 0, f = 0;
    for (const TCompareEntry& e : answer)
        (e.judged ? a : f) += 1;
    // Fixed entries of the answer are taken off the solution's total. With five wanted and an
    // answer of three judged entries and one fixed, b is 4, and one event counts as missing.
    const int b = std::max(0, int(wanted.size()) - f);
    if (a < b) {
        options.expectedEvents += b;
        options.missingEvents += b - a;
    } else {
        options.expectedEvents += a;
    }
    bool all = a >= b;
    if (answer.isEmpty() && options.marking) {
        for (int i = 0; i < expected.count(); ++i)
            expected.event(i)->setColour(options.markColour);
    }
    for (TCompareEntry& entry : answer) {
        TCompareEntry* match = nullptr;
        for (TCompareEntry& w : wanted) {
            if (w.used || std::fabs(w.start - entry.start) >= 1e-7)
                continue;
            if (options.has(TNotationCompare::Strict)
                && (std::fabs(w.duration - entry.duration) >= 1e-7 || w.rest != entry.rest
                    || w.tiesForward != entry.tiesForward || w.tiesArriving != entry.tiesArriving))
                continue;
            match = &w;
            break;
        }
        // A fixed event is not judged, but it uses up its partner, which would otherwise be
        // reported as missing at the end.
        if (!entry.judged) {
            if (match)
                match->used = true;
            continue;
        }
        if (!match) {
            all = false;
            options.missingEvents += entry.count;
            for (int k = 0; k < entry.count; ++k) {
                TNotationEvent* e = event(entry.first + k);
                if (options.has(TNotationCompare::CompareNotes))
                    options.wrongNotes += e->noteCount();
                if (options.marking)
                    e->setColour(options.markColour);
            }
            continue;
        }
        match->used = true;
        TNotationEvent* mine = event(entry.first);
        // Reached with differing kinds when the comparison is not strict; a strict one has already
        // passed over such pairs.
        if (entry.rest != match->rest) {
            all = false;
            ++options.wrongEvents;
            if (options.marking)
                mine->setColour(options.markColour);
        } else if (!entry.rest) {
            // Merged rests match by their start (and length when strict); notes event by event.
            if (!mine->compareWith(*expected.event(match->first), options))
                all = false;
        }
    }
    // Notes of the solution without a partner make the comparison fail, whereas leftover rests are
    // ignored.
    for (const TCompareEntry& w : wanted) {
        if (w.used || w.rest)
            continue;
        all = false;
        for (int k = 0; k < w.count; ++k) {
            options.expectedNotes += expected.event(w.first + k)->noteCount();
            options.wrongNotes += expected.event(w.first + k)->noteCount();
        }
    }
    return all;
}

// Pairs events by index, so a different count is recorded as a mismatch and ends the comparison at
// once.
bool TNotationVoice::compareHighlights(TNotationVoice& other, THighlightCompare& record)
{
    if (count() != other.count()) {
        record.mismatch();
        return false;
    }
    bool same = true;
    // The event's comparison stands before same, so that it runs and records its result even after
    // an earlier difference.
    for (int i = 0; i < count(); ++i)
        same = event(i)->compareHighlights(*other.event(i), record, true) && same;
    return same;
}
