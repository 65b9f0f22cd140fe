/*
 * Builds bars of random rhythm by drawing whole fragments until the beat groups of the time
 * signature are full, and can later change single bars while carrying their pitches over. generate
 * collects the usable candidates, parses the grouping and retries complete sets of bars until
 * checkRhythm accepts one. bars and barChoices run in parallel, and a note's fragment field is its
 * position in the bar's choices; altering a bar depends on both staying in step. barChoices and
 * tupletCandidates only point at objects that the candidates list owns.
 */
#include "theory/rhythmgenerator.h"

#include "core/random.h"
#include "theory/playnote.h"
#include "theory/rhythmfragment.h"

namespace {
const int MAX_ATTEMPTS = 1000;
const int MAX_LOGGED_TRIES = 10;
const int MAX_SAME_REBUILDS = 50;

bool sameDurations(const TMel_Bar &a, const TMel_Bar &b)
{
    if (a.count() != b.count())
        return false;
    for (int i = 0; i < a.count(); ++i)
        if (!a.at(i)->duration.equalsWithRest(b.at(i)->duration))
            return false;
    return true;
}
} // namespace

TRhythmGenerator::TRhythmGenerator()
{
}

TRhythmGenerator::~TRhythmGenerator()
{
    clear();
}

void TRhythmGenerator::clear()
{
    barChoices.clear();
    tupletCandidates.clear();
    candidates.clear();
    log.clear();
    bars.clear();
}

bool TRhythmGenerator::durationAllowed(const TDuration &d) const
{
    for (const TDuration &a : allowedDurations)
        if (a.equalsWithRest(d))
            return true;
    return false;
}

void TRhythmGenerator::setTimeSig(bool withSelections)
{
    clear();
    collectFragments(withSelections);
}

void TRhythmGenerator::collectFragments(bool tuplets)
{
    const bool withSelections = tuplets;
    barChoices.clear();
    tupletCandidates.clear();
    candidates.clear();
    const TTimeSigItem &item = timeSigData().timeSigItem(timeSig);
    const bool compoundColumns = item.compound && timeSig != TTimeSigClass::ts64;
    const TRhythmFragmentList &list = rhythmFragments();
    for (int i = 0; i < list.count(); ++i) {
        TRhythmFragment *f = list.fragmentAt(i);
        const int length = f->lengthFor(item.beatType, compoundColumns);
        // A length of 0 marks a fragment with no use at this beat type; one longer than the bar
        // could never be placed.
        if (length <= 0 || length > item.beatCount)
            continue;
        if (f->syncopated && !syncopation)
            continue;
        // Tuplets are admitted by tupletFragments alone, even when specific fragments are in use.
        if (f->tuplet) {
            if (!withSelections || !tupletFragments.contains(f->number))
                continue;
        } else if (withSelections && useSpecificFragments) {
            if (!specificFragments.contains(f->number))
                continue;
        } else {
            bool ok = true;
            for (const TMidiPlayNote &n : f->notes)
                if (!n.callBack && !durationAllowed(n)) {
                    ok = false;
                    break;
                }
            if (!ok)
                continue;
        }
        auto *c = new TRhythmCandidate(f, length, 0);
        candidates.add(c);
        if (f->tuplet)
            tupletCandidates.append(c);
    }
}

// Tells how many groups a fragment longer than the current one would fill exactly, or 0 if it may
// not be placed. With groups 3, 3, 2 from index 0 the running sums are 3, 6, 8: length 6 spans 2
// groups if it has an onset 3 beat units in, on the group boundary, and length 5 gives 0. Tuplets
// skip the onset test because their inner onsets are not recorded. In the last group nothing
// follows to span.
int TRhythmGenerator::spannedGroupsOf(const TRhythmCandidate *c, const QList<int> &groups, int groupIndex) const
{
    if (groupIndex >= groups.size() - 1)
        return 0;
    QList<int> sums;
    int sum = 0;
    for (int g = groupIndex; g < groups.size(); ++g) {
        sum += groups.at(g);
        sums.append(sum);
    }
    const int k = sums.indexOf(c->length);
    if (k < 0)
        return 0;
    if (!c->fragment->tuplet)
        for (int j = 0; j < k; ++j)
            if (!c->fragment->onsets.contains(sums.at(j) * beatTicks))
                return 0;
    return k + 1;
}

bool TRhythmGenerator::buildBar(const QList<int> &groups)
{
    int filled = 0;
    int groupIndex = 0;
    TRhythmCandidateList chosen;
    while (filled < beatsPerBar && groupIndex < groups.size()) {
        const int groupSize = groups.at(groupIndex);
        TRhythmCandidateList choices;
        for (TRhythmCandidate *c : candidates) {
            int spans = 0;
            if (c->length > groupSize) {
                spans = spannedGroupsOf(c, groups, groupIndex);
                if (spans == 0)
                    continue;
            }
            // Scratch value on the shared candidate, valid only for this group; it is read right
            // after the pick, before the next group overwrites it.
            c->spannedGroups = spans;
            choices.append(c);
            // A second entry doubles the odds of a tuplet: beside three plain fragments, one
            // tuplet is drawn 2 times in 5.
            if (c->fragment->tuplet)
                choices.append(c);
        }
        if (choices.isEmpty())
            return false;
        TRhythmCandidate *pick = choices.at(randomIndex(choices.size()));
        filled += pick->length;
        chosen.append(pick);
        if (pick->spannedGroups > 0) {
            groupIndex += pick->spannedGroups;
            continue;
        }
        int remaining = groupSize - pick->length;
        // Fills the rest of the group with pieces that fit and do not open with a rest. A pick of
        // 2 in a group of 3 leaves 1, so only length 1 qualifies; if none does, the bar fails as a
        // whole.
        while (remaining > 0) {
            TRhythmCandidateList fill;
            for (TRhythmCandidate *c : candidates) {
                if (c->length > remaining || c->fragment->startsWithRest())
                    continue;
                fill.append(c);
                if (c->fragment->tuplet)
                    fill.append(c);
            }
            if (fill.isEmpty())
                return false;
            TRhythmCandidate *next = fill.at(randomIndex(fill.size()));
            next->spannedGroups = 0;
            filled += next->length;
            remaining -= next->length;
            chosen.append(next);
        }
        ++groupIndex;
    }
    if (filled != beatsPerBar)
        return false;
    auto *bar = new TMel_Bar;
    for (int i = 0; i < chosen.size(); ++i)
        for (const TMidiPlayNote &n : chosen.at(i)->fragment->notes) {
            if (n.callBack)
                continue;
            auto *note = new TMel_Note(n);
            // replaceEntry finds the notes of a fragment by this position.
            note->fragment = i;
            bar->add(note);
        }
    bars.add(bar);
    barChoices.append(chosen);
    return true;
}

bool TRhythmGenerator::barHasTuplet(int index) const
{
    for (const TRhythmCandidate *c : barChoices.value(index))
        if (c->fragment->tuplet)
            return true;
    return false;
}

bool TRhythmGenerator::checkRhythm() const
{
    for (const TMel_Bar *bar : bars) {
        bool sounding = false;
        for (const TMel_Note *n : *bar)
            if (!n->isRest()) {
                sounding = true;
                break;
            }
        if (!sounding)
            return false;
    }
    if (!tupletFragments.isEmpty()) {
        int withTuplet = 0;
        for (int i = 0; i < bars.count(); ++i)
            if (barHasTuplet(i))
                ++withTuplet;
        // Rounds a third of the bars up: 3 bars need 1 with a tuplet, 4 bars need 2, and a single
        // bar needs one, which makeBarAnew relies on.
        if (withTuplet < (bars.count() + 2) / 3)
            return false;
    }
    return true;
}

QString TRhythmGenerator::barText() const
{
    QString text;
    for (int b = 0; b < barChoices.size(); ++b) {
        if (b > 0)
            text += QStringLiteral("| ");
        for (const TRhythmCandidate *c : barChoices.at(b))
            text += c->fragment->rhythm + QLatin1Char(' ');
    }
    return text;
}

bool TRhythmGenerator::generate()
{
    setTimeSig(true);
    log.clear();
    const TTimeSigItem &item = timeSigData().timeSigItem(timeSig);
    log += QStringLiteral("\nStart: %1 frags=%2 numBars=%3 sync=%4 tuplets=%5")
               .arg(item.name)
               .arg(candidates.count())
               .arg(numBars)
               .arg(syncopation ? 1 : 0)
               .arg(tupletFragments.size());
    if (candidates.isEmpty()) {
        log += QStringLiteral("\nCouldn't find any rhythm fragments for the rhythm values specified.");
        return false;
    }
    startOffset = 0;
    beatsPerBar = item.beatCount;
    beatTicks = item.unitTicks;
    if (grouping.isEmpty() || grouping == QLatin1String("S"))
        grouping = item.defaultGrouping();
    QList<int> groups;
    if (!parseBeatGrouping(groups, grouping, beatsPerBar)) {
        log += QStringLiteral("\nCouldn't parse the beat grouping.");
        return false;
    }
    for (int attempt = 1; attempt <= MAX_ATTEMPTS; ++attempt) {
        bars.clear();
        barChoices.clear();
        int attempted = 0;
        bool built = true;
        for (int b = 0; b < numBars; ++b) {
            ++attempted;
            // One bar that cannot be filled ends the attempt; the next attempt starts over from
            // the first bar.
            if (!buildBar(groups)) {
                built = false;
                break;
            }
        }
        if (built && checkRhythm())
            return true;
        if (attempt <= MAX_LOGGED_TRIES)
            log += QStringLiteral("\ntries %1: %2 %3").arg(attempt).arg(attempted).arg(barText());
    }
    log += QStringLiteral("\nCould not generate a rhythm - sorry!");
    bars.clear();
    barChoices.clear();
    return false;
}

// ---------------------------------------------------------------------------

void TRhythmGenerator::barPlayNotes(const TMel_Bar &bar, TMidiPlayNoteList &list, int drumNote) const
{
    for (const TMel_Note *n : bar)
        list.append(rhythmPlayNote(n->duration, n->pitch, drumNote));
}

// Rests are written too, one entry per note, which is the order and count copyPitches expects
// back.
void TRhythmGenerator::appendPlayNotes(TMidiPlayNoteList &list, int drumNote) const
{
    for (const TMel_Bar *bar : bars)
        barPlayNotes(*bar, list, drumNote);
}

void TRhythmGenerator::copyPitches(const TMidiPlayNoteList &list)
{
    int index = 0;
    for (TMel_Bar *bar : bars)
        for (TMel_Note *n : *bar) {
            if (index >= list.size())
                return;
            const TMidiPlayNote &p = list.at(index++);
            n->pitch = TPitch(p.noteName, p.octave);
        }
}

// ---------------------------------------------------------------------------

void TRhythmGenerator::alterBars(int count)
{
    QList<int> unchanged;
    for (int i = 0; i < bars.count(); ++i)
        unchanged.append(i);
    // takeAt removes a bar from the draw, so none is picked twice, and a count above the number of
    // bars stops when they run out.
    for (int i = 0; i < count && !unchanged.isEmpty(); ++i)
        changeBar(unchanged.takeAt(randomIndex(unchanged.size())));
}

// Draws a random candidate of equal length, without rests or tuplets, whose rhythm text differs
// from the entry's. With sameLengths the set of note lengths must match and the count limits are
// ignored; otherwise the note count must lie between minNotes and maxNotes.
TRhythmCandidate *TRhythmGenerator::findSubstitute(const TRhythmCandidate *entry, bool allowDotted,
                                                   bool sameLengths, int minNotes, int maxNotes) const
{
    TRhythmCandidateList found;
    for (TRhythmCandidate *c : candidates) {
        const TRhythmFragment *f = c->fragment;
        if (c->length != entry->length || f->hasRest || f->tuplet || f->rhythm == entry->fragment->rhythm)
            continue;
        if (!allowDotted && f->rhythm.contains(QLatin1Char('.')))
            continue;
        if (sameLengths) {
            if (f->noteLengths != entry->fragment->noteLengths)
                continue;
        } else if (f->noteCount < minNotes || f->noteCount > maxNotes) {
            continue;
        }
        found.append(c);
    }
    return found.isEmpty() ? nullptr : found.at(randomIndex(found.size()));
}

// Swaps one fragment and keeps the rest of the bar, widening the search from pass to pass; the
// first substitute found ends it. If nothing fits, the whole bar is built again.
void TRhythmGenerator::changeBar(int index)
{
    if (index < 0 || index >= barChoices.size() || index >= bars.count())
        return;
    const TRhythmCandidateList entries = barChoices.at(index);
    int maxLength = 0;
    for (const TRhythmCandidate *c : entries)
        maxLength = qMax(maxLength, c->length);

    // pass 1 looks at mixed fragments only; passes 2 and 3 at every entry
    for (int pass = 1; pass <= 3; ++pass) {
        // Shorter entries come first to keep the change small: with lengths 2, 1, 1 both entries
        // of length 1 are tried, in random order, before the 2.
        for (int k = 1; k <= maxLength; ++k) {
            QList<int> order;
            for (int i = 0; i < entries.size(); ++i)
                if (entries.at(i)->length == k && (pass > 1 || !entries.at(i)->fragment->uniform))
                    order.append(i);
            while (!order.isEmpty()) {
                const int e = order.takeAt(randomIndex(order.size()));
                const TRhythmCandidate *entry = entries.at(e);
                const int n = entry->fragment->noteCount;
                TRhythmCandidate *s = nullptr;
                if (pass == 1) {
                    // A dotted rhythm first looks for an undotted one with as many notes, then for
                    // a fragment using the same note lengths, such as the same values in another
                    // order.
                    if (entry->fragment->rhythm.contains(QLatin1Char('.')))
                        s = findSubstitute(entry, false, false, n, n);
                    if (!s)
                        s = findSubstitute(entry, true, true, 0, 0);
                } else if (pass == 2) {
                    s = findSubstitute(entry, true, false, n, n);
                } else {
                    // Allows two notes more or fewer but at least one: 4 notes admit 2 to 6, a
                    // single note 1 to 3.
                    s = findSubstitute(entry, true, false, qMax(n - 2, 1), n + 2);
                }
                if (s) {
                    replaceEntry(index, e, s);
                    return;
                }
            }
        }
    }
    makeBarAnew(index);
}

// Puts the new fragment's notes in place of the old while keeping the melody: existing notes get
// the new durations and keep their pitches, spare ones are removed and missing ones inserted.
void TRhythmGenerator::replaceEntry(int barIndex, int entryIndex, TRhythmCandidate *substitute)
{
    TMel_Bar *bar = bars.at(barIndex);
    const bool lastFragment = entryIndex == barChoices[barIndex].size() - 1;
    barChoices[barIndex][entryIndex] = substitute;
    QList<const TMidiPlayNote *> fresh;
    for (const TMidiPlayNote &n : substitute->fragment->notes)
        if (!n.callBack)
            fresh.append(&n);

    bool havePitch = false;
    TPitch remembered;
    int i = 0;
    for (; i < bar->count() && bar->at(i)->fragment < entryIndex; ++i)
        if (!bar->at(i)->isRest()) {
            remembered = bar->at(i)->pitch;
            havePitch = true;
        }
    int used = 0;
    while (i < bar->count() && bar->at(i)->fragment == entryIndex && used < fresh.size()) {
        TMel_Note *note = bar->at(i);
        const bool wasRest = note->isRest();
        note->duration = *fresh.at(used);
        note->fragment = entryIndex;
        // A note that replaces a rest repeats the last sounding pitch, else borrows that of the
        // next note, else takes C in octave 5.
        if (wasRest && !note->isRest()) {
            if (havePitch)
                note->pitch = remembered;
            else if (i + 1 < bar->count() && !bar->at(i + 1)->isRest())
                note->pitch = bar->at(i + 1)->pitch;
            else
                note->pitch = TPitch(TNoteNameClass::nnC, 5);
        }
        if (!note->isRest()) {
            remembered = note->pitch;
            havePitch = true;
        }
        ++used;
        ++i;
    }
    // leftover old notes go; a removed last note passes its pitch back
    while (i < bar->count() && bar->at(i)->fragment == entryIndex) {
        const TMel_Note *removed = bar->at(i);
        // Repeated removals carry the pitch along: with pitches A, B, C and one new note, the
        // first note becomes B, then C, so the bar still ends on its old final pitch.
        if (lastFragment && i > 0 && !removed->isRest() && !removed->pitch.isNone())
            bar->at(i - 1)->pitch = removed->pitch;
        bar->removeAt(i);
    }
    for (; used < fresh.size(); ++used, ++i) {
        auto *note = new TMel_Note(*fresh.at(used));
        note->fragment = entryIndex;
        if (!note->isRest())
            note->pitch = havePitch ? remembered : TPitch(TNoteNameClass::nnC, 5);
        bar->insert(i, note);
    }
}

// Generates a one-bar rhythm with a temporary generator until it differs from the old bar, then
// moves the pitches over. Until then nothing here changes, so a false return leaves the bar as it
// was.
bool TRhythmGenerator::makeBarAnew(int barIndex)
{
    TMel_Bar *old = bars.at(barIndex);
    TRhythmGenerator temp;
    temp.timeSig = timeSig;
    temp.grouping = grouping;
    temp.syncopation = syncopation;
    temp.numBars = 1;
    if (useSpecificFragments) {
        temp.useSpecificFragments = true;
        temp.specificFragments = specificFragments;
    } else {
        // Rests are left out, so in this mode plain fragments containing one cannot be drawn.
        for (const TDuration &d : allowedDurations)
            if (!d.rest)
                temp.allowedDurations.append(d);
    }
    // Given only when the old bar had a tuplet; checkRhythm then insists on one in the new bar
    // too.
    if (barHasTuplet(barIndex))
        temp.tupletFragments = tupletFragments;
    bool found = false;
    for (int tries = 0; tries < MAX_SAME_REBUILDS; ++tries) {
        if (!temp.generate())
            return false;
        if (!sameDurations(*temp.bars.at(0), *old)) {
            found = true;
            break;
        }
    }
    if (!found)
        return false;

    TMel_Bar *fresh = temp.bars.takeAt(0);
    int oldIndex = 0;
    bool havePitch = false;
    TPitch last;
    for (TMel_Note *n : *fresh) {
        if (n->isRest())
            continue;
        while (oldIndex < old->count() && old->at(oldIndex)->isRest())
            ++oldIndex;
        if (oldIndex < old->count()) {
            last = old->at(oldIndex++)->pitch;
            havePitch = true;
        }
        if (havePitch)
            n->pitch = last;
    }
    // With fewer entries than before, the last takes the old final pitch so that the ending is
    // kept.
    if (fresh->count() < old->count() && fresh->count() > 0)
        fresh->last()->pitch = old->last()->pitch;

    TRhythmCandidateList choices;
    for (const TRhythmCandidate *c : temp.barChoices.at(0)) {
        TRhythmCandidate *mine = nullptr;
        // temp frees its candidates when it goes, so barChoices has to refer to this generator's
        // own entry for the same fragment, adding one if absent. The fragment itself belongs to
        // the shared list and can be reused.
        for (TRhythmCandidate *own : candidates)
            if (own->fragment->number == c->fragment->number) {
                mine = own;
                break;
            }
        if (!mine) {
            mine = new TRhythmCandidate(c->fragment, c->length, 0);
            candidates.add(mine);
        }
        choices.append(mine);
    }
    bars.removeAt(barIndex);
    bars.insert(barIndex, fresh);
    barChoices[barIndex] = choices;
    return true;
}

void TRhythmGenerator::listTupletFragments()
{
    collectTupletFragments();
}

// Replaces the candidates with the tuplets that suit the time signature, whatever is selected.
// With barChoices empty, alterBars changes nothing until generate has run again.
void TRhythmGenerator::collectTupletFragments()
{
    barChoices.clear();
    tupletCandidates.clear();
    candidates.clear();
    const TTimeSigItem &item = timeSigData().timeSigItem(timeSig);
    const bool compoundColumns = item.compound && timeSig != TTimeSigClass::ts64;
    const TRhythmFragmentList &list = rhythmFragments();
    for (int i = 0; i < list.count(); ++i) {
        TRhythmFragment *f = list.fragmentAt(i);
        if (!f->tuplet)
            continue;
        const int length = f->lengthFor(item.beatType, compoundColumns);
        if (length <= 0 || length > item.beatCount)
            continue;
        // In compound time lengths 1, 2, 3, 6 and 9 pass, while 4, 5, 7 and 8 are dropped.
        if (item.compound && !(length < 4 || length % 3 == 0))
            continue;
        // The search starts at position 1, so T8:3:2 at the very beginning does not drop the
        // fragment, only one further on.
        if (item.beatType == 8 && item.beatCount % 3 == 0
            && TMidiPlayNoteList::rhythmToPlayString(f->rhythm).indexOf(QLatin1String("T8:3:2"), 1) > 0)
            continue;
        candidates.add(new TRhythmCandidate(f, length, 0));
    }
}
