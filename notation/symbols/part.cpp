/*
 * Keeps one part of a score as a row of measures, together with its clef, key, staff, stem and
 * playback settings. A new measure copies the part's settings when it is inserted; from then on
 * part and measure hold separate values, so several setters write to both. fillVoiceFromPlayNotes
 * cuts a list of play notes into bars and turns them into events, and playNoteLists goes the other
 * way with one track per voice. Layout, comparison and selection walk the measures and leave the
 * detail to the measure or voice.
 */
#include "notation/symbols/part.h"
#include "theory/instruments.h"

#include "notation/symbols/event.h"
#include "notation/score.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/voice.h"
#include "notation/compare.h"
#include "notation/notenamer.h"
#include "theory/playnote.h"
#include "theory/playtrack.h"
#include "theory/timesig.h"

#include <QHash>

#include <algorithm>

// Null for an index outside the row, so callers may ask for index - 1 at the first measure and
// test the result. The cast relies on the part's children being measures and nothing else.
TNotationMeasure* TNotationPart::measureAt(int index) const
{
    return index >= 0 && index < count() ? static_cast<TNotationMeasure*>(children.at(index)) : nullptr;
}

// Copies values, not a link: a later change to the part's fields reaches existing measures only
// where a setter writes it to them as well.
void TNotationPart::applySettings(TNotationMeasure* m) const
{
    m->clefType = clefType;
    m->clefShift = clefShift;
    m->keyCount = keyCount;
    m->keyKind = keyKind;
    m->stemDirections = stemDirections;
    m->eventColours = eventColours;
    m->partGroupNumber = partGroup;
    m->staffLines = staffLines;
}

// Asking for the index just past the end appends a new measure; an index further out, or a
// negative one, gives null. A caller can thus grow the part by one bar at a time.
TNotationMeasure* TNotationPart::measure(int index)
{
    if (index == count())
        return insertMeasure(-1);
    return measureAt(index);
}

// A negative index, or one at or past the end, appends.
TNotationMeasure* TNotationPart::insertMeasure(int index)
{
    auto* m = new TNotationMeasure;
    applySettings(m);
    if (index < 0 || index >= count())
        append(m);
    else
        insert(index, m);
    return m;
}

bool TNotationPart::removeMeasure(int index)
{
    if (!measureAt(index))
        return false;
    removeAt(index);
    return true;
}

// The measure is fetched with measure(), so an index equal to count() first appends an empty bar
// and then splits that one.
bool TNotationPart::splitMeasure(int index, int tick)
{
    TNotationMeasure* m = measure(index);
    if (!m)
        return false;
    insert(index + 1, m->splitOff(tick, tupletAuto));
    return true;
}

// Fails for the first measure, which has none before it. The right repeat has to be read from the
// joined bar before that bar is removed.
bool TNotationPart::joinMeasureWithPrevious(int index)
{
    TNotationMeasure* m = measureAt(index);
    TNotationMeasure* before = measureAt(index - 1);
    if (!m || !before)
        return false;
    before->joinVoicesWith(*m, tupletAuto);
    // The end of the joined bar keeps its repeat.
    before->repeatRight = before->repeatRight || m->repeatRight;
    removeMeasure(index);
    return true;
}

// The largest voice count of the measures, 0 for a part without measures or voices. Single bars
// may hold fewer, so a voice index below this result can still be missing in a bar.
int TNotationPart::voiceCount() const
{
    int best = 0;
    for (int i = 0; i < count(); ++i)
        best = std::max(best, measureAt(i)->voiceCount());
    return best;
}

// Changes only the part's own fields, staff lines and perhaps the channel included. Existing
// measures keep their clef; setMeasureClef carries the change on to one of them.
void TNotationPart::setClef(int type)
{
    clefType = type;
    switch (type) {
    case NotationClef::None:
        staffLines = 0;
        break;
    case NotationClef::Percussion:
        staffLines = 1;
        playChannel = 10;
        break;
    default:
        staffLines = 5;
        break;
    }
    // A drum kit stays on the drum channel whatever clef it is written in.
    if (type != NotationClef::Percussion && playChannel == 10 && !isDrumKit())
        playChannel = 1;
}

// Channel 10 is required but not enough: the program must be 0, or the catalogue must list the
// instrument as unpitched. A part on channel 10 with another, pitched instrument is no kit, and
// setClef moves it to channel 1 when it gets a pitched clef.
bool TNotationPart::isDrumKit() const
{
    if (playChannel != 10)
        return false;
    if (playInstrument == 0)
        return true;
    const TInstrument* instrument = TInstrumentData::instance().instrumentByNum(instrumentNumber);
    return instrument && instrument->unpitched;
}

// Gives each note without a drum (negative drumKey) the drum, head shape and fill of a note at the
// same staff place. Notes are gathered bar by bar, then voice by voice, so "before" means earlier
// in that walk, not earlier in time. A note whose place has no drum anywhere in the part stays as
// it is.
void TNotationPart::keyNewDrumNotes()
{
    if (!isDrumKit())
        return;
    QList<TNotationNote*> notes;
    for (int m = 0; m < count(); ++m) {
        const TNotationMeasure* measure = measureAt(m);
        for (int v = 0; v < measure->voiceCount(); ++v) {
            const TNotationVoice* voice = measure->voiceAt(v);
            for (int e = 0; e < voice->count(); ++e) {
                const TNotationEvent* event = voice->event(e);
                for (int n = 0; !event->rest && n < event->noteCount(); ++n)
                    notes.append(event->note(n));
            }
        }
    }
    // the drum last written at the place before the note, else the first after it
    auto place = [](const TNotationNote* n) { return n->name * 16 + n->octave; };
    // The place key is unique while octaves stay below 16: name 2 in octave 5 gives 2 * 16 + 5 =
    // 37.
    QHash<int, const TNotationNote*> before, first;
    QHash<const TNotationNote*, const TNotationNote*> like;
    for (const TNotationNote* n : qAsConst(notes)) {
        if (n->drumKey >= 0) {
            before.insert(place(n), n);
            if (!first.contains(place(n)))
                first.insert(place(n), n);
        } else {
            // Stores null when no drum was seen at this place so far. The choice between that and
            // the first drum further on must wait for the second pass, when the whole part has
            // been read.
            like.insert(n, before.value(place(n)));
        }
    }
    for (TNotationNote* n : qAsConst(notes)) {
        if (n->drumKey >= 0)
            continue;
        const TNotationNote* from = like.value(n);
        if (!from)
            from = first.value(place(n));
        if (from) {
            n->drumKey = from->drumKey;
            n->headShape = from->headShape;
            n->headFill = from->headFill;
        }
    }
}

// The part takes the clef too, so measures inserted later start with it, while the other existing
// measures are left alone. setClef must run first because it works out the staff lines copied
// below.
void TNotationPart::setMeasureClef(int type, int shift, int index)
{
    setClef(type);
    clefShift = shift;
    TNotationMeasure* m = measureAt(index);
    if (!m)
        return;
    m->clefType = type;
    m->clefShift = shift;
    m->staffLines = staffLines;
    // The clef stops counting as copied when it differs from the bar before or there is no such
    // bar. When it is the same the flag is left as it was, not set.
    const TNotationMeasure* before = measureAt(index - 1);
    if (!before || before->clefType != type || before->clefShift != shift)
        m->clefCopied = false;
}

// Turns the colour marks of a comparison into a selection: events in the mark's colour become
// selected and the other events of the voice are deselected.
void TNotationPart::keepCompareMarks(int voiceIndex, const QColor& mark)
{
    for (int m = 0; m < count(); ++m) {
        TNotationMeasure* measure = measureAt(m);
        TNotationVoice* voice = measure ? measure->voiceAt(voiceIndex) : nullptr;
        for (int e = 0; voice && e < voice->count(); ++e)
            voice->event(e)->selected = voice->event(e)->colour == mark;
    }
}

// Measures one voice of this part, the answer, against the same voice of the other, the expected
// one. The walk goes on after a difference, up to the longer part's end, so that the record's
// counts cover the whole voice.
bool TNotationPart::compare(TNotationPart& other, int voiceIndex, TNotationCompare& record)
{
    bool same = count() == other.count();
    const int n = std::max(count(), other.count());
    for (int i = 0; i < n; ++i) {
        TNotationMeasure* answer = measureAt(i);
        TNotationMeasure* expected = other.measureAt(i);
        TNotationVoice* given = answer ? answer->voiceAt(voiceIndex) : nullptr;
        TNotationVoice* wanted = expected ? expected->voiceAt(voiceIndex) : nullptr;
        if (given && wanted) {
            if (!given->compare(*wanted, record))
                same = false;
        } else if (wanted) {
            // With the whole voice absent its events count as both expected and missing: a voice
            // of 4 events adds 4 to each. Its notes count as wrong only when notes are being
            // compared.
            record.expectedEvents += wanted->count();
            record.missingEvents += wanted->count();
            if (record.has(TNotationCompare::CompareNotes)) {
                for (int k = 0; k < wanted->count(); ++k) {
                    record.expectedNotes += wanted->event(k)->noteCount();
                    record.wrongNotes += wanted->event(k)->noteCount();
                }
            }
            // A bar without voices has no event that could carry the mark, so the measure itself
            // is marked.
            if (answer && answer->voiceCount() == 0) {
                answer->marked = true;
                answer->markColour = record.markColour;
            }
            // An expected voice that is present but empty asks for nothing, so its absence is no
            // difference.
            if (wanted->count() > 0)
                same = false;
        }
    }
    return same;
}

// Parts of different length are recorded as one mismatch and not compared further. Otherwise bars
// pair up by index, and a voice found on one side only is a mismatch for that bar.
bool TNotationPart::compareHighlights(TNotationPart& other, int voiceIndex, THighlightCompare& record)
{
    if (count() != other.count()) {
        record.mismatch();
        return false;
    }
    bool same = true;
    for (int i = 0; i < count(); ++i) {
        TNotationVoice* mine = measureAt(i)->voiceAt(voiceIndex);
        TNotationVoice* theirs = other.measureAt(i)->voiceAt(voiceIndex);
        if (!mine && !theirs)
            continue;
        if (!mine || !theirs) {
            record.mismatch();
            same = false;
            continue;
        }
        // The call stands before "&& same" on purpose: the other way round, the first difference
        // would stop later bars from being compared and recorded.
        same = mine->compareHighlights(*theirs, record) && same;
    }
    return same;
}

// Fills in whichever of catalogue number and program is missing from the other, and a channel if
// none is set. Values already set are kept. The two lookups exclude each other, as one needs a
// program above 0 and the other a program of 0.
void TNotationPart::resolveInstrument()
{
    const TInstrumentData& data = TInstrumentData::instance();
    if (playInstrument > 0 && instrumentNumber == 0) {
        int number = 0, range = 0;
        if (data.instrumentForProgram(playChannel, playInstrument, number, range)) {
            instrumentNumber = number;
            instrumentKeyRange = range;
        }
    }
    if (playChannel == 0)
        playChannel = isOneLine() ? 10 : 1;
    if (instrumentNumber > 0 && playInstrument == 0) {
        if (const TInstrument* instrument = data.instrumentByNum(instrumentNumber)) {
            playInstrument = instrument->midiNumber;
        } else if (!isOneLine() && instrumentKeyRange > 0) {
            // The entry's number is checked against the one asked for, so an entry for a different
            // range cannot supply its owner's program.
            const TInstrumentKeyRange* range = data.keyRangeByNum(instrumentKeyRange);
            if (range->number == instrumentKeyRange && range->owner)
                playInstrument = range->owner->midiNumber;
        }
        // the piano is program 1 even before the catalogue is loaded
        if (playInstrument == 0 && instrumentNumber == INSTRUMENT_PIANO)
            playInstrument = 1;
    }
}

// Rewrites the part and its existing measures alike, because measures hold their own clef, key and
// staff lines. It loses content: only voice 0 of each bar survives.
void TNotationPart::makePercussion()
{
    clefType = NotationClef::Percussion;
    staffLines = 1;
    playChannel = 10;
    clefShift = 0;
    playInstrument = 38;
    keyCount = 0;
    keyKind = 0;
    for (int i = 0; i < count(); ++i) {
        TNotationMeasure* m = measureAt(i);
        m->clefType = NotationClef::Percussion;
        m->clefShift = 0;
        m->staffLines = 1;
        m->keyCount = 0;
        m->keyKind = 0;
        // Only the first bar states its clef and key; the later ones count as copies of it.
        m->clefCopied = i > 0;
        m->keyCopied = i > 0;
        m->keepFirstVoice();
    }
}

void TNotationPart::regroupVoices()
{
    for (int i = 0; i < count(); ++i)
        measureAt(i)->regroupVoices(false);
}

// Replaces the part's content with a single one-line bar of equal notes, laid out so that its
// beams show the grouping. beamGroupingText can then read the grouping back from those beams.
void TNotationPart::makeGroupingTemplate(int timeSig, const QString& grouping)
{
    clear();
    beamAuto = true;
    editable = true;
    staffLines = 1;
    TNotationMeasure* m = insertMeasure(-1);
    m->timeSignature = timeSig;
    m->beamGrouping = grouping;
    // A bar full of eighths (sixteenths in x/16), one per pulse of the grouping.
    const int value = timeSigBeatType(timeSig) == 16 ? 16 : 8;
    // The bar's ticks divided by the ticks of one note: a bar three quarters long holds 6 eighths.
    const int pulses = timeSigBarTicks(timeSig) / (NOTATION_WHOLE_TICKS / value);
    TNotationVoice* v = m->voice(0);
    for (int i = 0; i < pulses; ++i)
        v->appendEvent(value)->addNote(2, 5, false);
    v->assignTicks();
    layoutMeasures(false);
    // Automatic beaming is needed for the layout just done and is then switched off, so later
    // layouts of this part no longer ask for it.
    beamAuto = false;
}

// Lists the sizes of the beamed groups in voice 0 of the first bar. Six eighths whose beams join
// events 1, 2, 4 and 5 to the one before them give "3,3"; an unbeamed event counts as a group of
// 1.
QString TNotationPart::beamGroupingText() const
{
    const TNotationMeasure* m = measureAt(0);
    const TNotationVoice* v = m ? m->voiceAt(0) : nullptr;
    if (!v || v->count() == 0)
        return QString();
    QStringList sizes;
    int run = 1;
    // Runs one step past the last event, where joined is false, so that the final group is written
    // out too.
    for (int i = 1; i <= v->count(); ++i) {
        const bool joined = i < v->count() && v->event(i)->beams[0][0].style == TNotationBeam::Full;
        if (joined) {
            ++run;
            continue;
        }
        sizes << QString::number(run);
        run = 1;
    }
    return sizes.join(QLatin1Char(','));
}

// A negative index sets the key in every measure and leaves only the first as not copied;
// otherwise a single measure changes. The part's own key changes in both cases, even when the
// index names no measure.
void TNotationPart::setKey(const TNotationKey& key, int index)
{
    int n = 0, kind = 2;
    splitKey(key, n, kind);
    keyCount = n;
    keyKind = kind;
    if (index < 0) {
        for (int i = 0; i < count(); ++i) {
            measureAt(i)->keyCount = n;
            measureAt(i)->keyKind = kind;
            measureAt(i)->keyCopied = i > 0;
        }
        return;
    }
    TNotationMeasure* m = measureAt(index);
    if (!m)
        return;
    m->keyCount = n;
    m->keyKind = kind;
    const TNotationMeasure* before = measureAt(index - 1);
    // Without sharps or flats the kind makes no difference, so two keys with a count of 0 are the
    // same whatever their kinds.
    const bool same = before && before->keyCount == n && (n == 0 || before->keyKind == kind);
    if (!same)
        m->keyCopied = false;
}

// Slots run from 0 to 3 and others are ignored. The direction goes to the part for future measures
// and to each existing one.
void TNotationPart::setStemDirection(int slot, int direction)
{
    if (slot < 0 || slot > 3)
        return;
    stemDirections.dirs[slot] = direction;
    for (int i = 0; i < count(); ++i)
        measureAt(i)->setStemDirection(slot, direction);
}

// With an index only that measure changes; the part's own value, which new measures copy, is left
// alone.
void TNotationPart::setStaffLines(int lines, int index)
{
    if (index < 0) {
        staffLines = lines;
        for (int i = 0; i < count(); ++i)
            measureAt(i)->staffLines = lines;
    } else if (TNotationMeasure* m = measureAt(index)) {
        m->staffLines = lines;
    }
}

// The colours repeat in a cycle: with 3 colours, index 4 takes colour 4 % 3 = 1. Black when none
// are set.
QColor TNotationPart::eventColour(int index) const
{
    if (eventColours.isEmpty() || index < 0)
        return QColor(Qt::black);
    return eventColours.at(index % eventColours.size());
}

void TNotationPart::setEventColour(int index, const QColor& c)
{
    if (index < 0)
        return;
    // The gap up to the index is filled with black, so setting index 2 in an empty list gives
    // black, black and the new colour.
    while (eventColours.size() <= index)
        eventColours << QColor(Qt::black);
    eventColours[index] = c;
    for (int i = 0; i < count(); ++i)
        measureAt(i)->setEventColour(index, c);
}

QString TNotationPart::displayName(int index) const
{
    return partName.isEmpty() ? QString::number(index + 1) : partName;
}

// Names are passed on only when the namer shows them. It is rebuilt once, before the first
// measure, and then serves them all.
void TNotationPart::layoutMeasures(bool addPureBeats, bool showAllAccidentals, bool fixedStems)
{
    INotationNoteNamer* namer = noteNamer && noteNamer->showsNames() ? noteNamer : nullptr;
    if (namer)
        namer->rebuild();
    for (int i = 0; i < count(); ++i)
        measureAt(i)->layoutEvents(addPureBeats, beamAuto, tupletAuto, namer, showAllAccidentals, fixedStems);
}

// The bounds cover the part's name alone, not its measures, and are empty when there is no name or
// it is not drawn.
void TNotationPart::calcBounds(bool)
{
    bounds = TNotationRect();
    if (!partName.isEmpty() && partNameDraw) {
        nameText.compute(-6, 0, partName, partNameFont);
        bounds = nameText.bounds;
    } else {
        clearTextItem(nameText);
    }
}

// Time signature 35 means one unbroken measure: no bar limit applies and the measure keeps its own
// signature. Otherwise a positive firstBarTicks sets the length of bar 0 only, as for an upbeat,
// and later bars have the full length.
void TNotationPart::setPlayNotesInTime(const TMidiPlayNoteList& notes, int timeSig, int voiceIndex, int direction,
                                       bool clearFirst, int firstBarTicks)
{
    const bool oneMeasure = timeSig == 35;
    const int barTicks = oneMeasure ? 0 : timeSigBarTicks(timeSig);
    fillVoiceFromPlayNotes(
        notes, voiceIndex, direction, clearFirst, !oneMeasure,
        [&](int bar) { return oneMeasure ? 0 : (bar == 0 && firstBarTicks > 0 ? firstBarTicks : barTicks); },
        [&](TNotationMeasure* m, int) {
            if (!oneMeasure)
                m->timeSignature = timeSig;
        });
}

// Takes bar lengths from the score, so they may differ from bar to bar. Without a score everything
// goes into one measure.
void TNotationPart::setPlayNotes(const TMidiPlayNoteList& notes, TNotationScore* score, int voiceIndex,
                                 int direction, bool clearFirst)
{
    if (!score) {
        setPlayNotesInTime(notes, 35, voiceIndex, direction, clearFirst);
        return;
    }
    fillVoiceFromPlayNotes(
        notes, voiceIndex, direction, clearFirst, true,
        [score](int bar) {
            const TNotationBar* b = score->bar(bar);
            return b ? b->length() : 0;
        },
        [score](TNotationMeasure* m, int bar) {
            // A measure with a time signature of its own (timeSigCopied false) keeps its settings.
            if (const TNotationBar* b = score->barAt(bar); b && m->timeSigCopied)
                m->setBarSettings(*b);
        });
}

void TNotationPart::setPlayNotesFromText(const QString& text, TNotationScore* score, int voiceIndex, int direction,
                                         bool clearFirst)
{
    TMidiPlayNoteList notes;
    notes.appendPlayString(text, true);
    setPlayNotes(notes, score, voiceIndex, direction, clearFirst);
}

// Walks the notes once, keeping the current bar and the tick within it, and adds measures as they
// are needed. When splitting, the voice is emptied in each bar it reaches; bars beyond the last
// one reached keep what they had, unless the part was cleared at the start.
void TNotationPart::fillVoiceFromPlayNotes(const TMidiPlayNoteList& notes, int voiceIndex, int direction,
                                           bool clearFirst, bool splitBars, const std::function<int(int)>& barLength,
                                           const std::function<void(TNotationMeasure*, int)>& prepare)
{
    if (voiceIndex < 0)
        return;
    // Only voice 0 may clear the part; otherwise filling a second voice would wipe out the first.
    if (clearFirst && voiceIndex == 0)
        clear();
    int bar = 0;
    auto voiceOf = [&](int index, bool clearIt) {
        while (count() <= index)
            insertMeasure(-1);
        TNotationMeasure* m = measureAt(index);
        prepare(m, index);
        TNotationVoice* v = m->voice(voiceIndex);
        if (clearIt)
            v->clear();
        v->stemDirection = direction;
        return v;
    };
    TNotationVoice* v = voiceOf(0, splitBars);
    int tick = 0;
    int i = 0;
    while (i < notes.size()) {
        // Callback entries are no notes: they make no event and take no time.
        if (notes.at(i).callBack) {
            ++i;
            continue;
        }
        const int limit = splitBars ? barLength(bar) : 0;
        // The bar changes only before an event, and no event is cut. With a limit of 96 and events
        // ending at 40, 80 and 120, the third starts at 80 and stays whole in this bar; the next
        // one opens a new bar at tick 0. A limit of 0 never ends the bar.
        if (limit > 0 && tick >= limit) {
            v = voiceOf(++bar, true);
            tick = 0;
        }
        // Notes of duration 0 sound together with the one after them: durations 0, 0, 48 become
        // one event of three notes. A callback entry ends the group.
        int j = i;
        while (j + 1 < notes.size() && notes.at(j).duration == 0 && !notes.at(j + 1).callBack)
            ++j;
        auto* e = new TNotationEvent;
        e->duration = 0;
        e->fromPlayNotes(notes, i, j, direction);
        e->offset = tick;
        v->append(e);
        tick = v->endTickOf(v->count() - 1);
        i = j + 1;
    }
}

void TNotationPart::playNotes(QList<TMidiPlayTrack>& tracks) const
{
    tracks.clear();
    playNoteLists(tracks, 1);
    applyTrackSettings(tracks);
}

TNotationKey TNotationPart::keySignature() const
{
    return makeKey(keyCount, keyKind);
}

void TNotationPart::setKeySignature(const TNotationKey& key)
{
    splitKey(key, keyCount, keyKind);
}

void TNotationPart::getPlayNotes(TMidiPlayNoteList& list, int voiceIndex) const
{
    for (int i = 0; i < count(); ++i)
        measureAt(i)->appendPlayNotes(list, voiceIndex);
}

// Transposition and octave shift exclude each other: with a key range set, the clef's shift is not
// used for playback.
void TNotationPart::applyPlaySettings(TMidiPlayTrack& track, int number) const
{
    track.trackNumber = number;
    track.clef = clefType;
    track.channel = playChannel;
    track.volume = playChannelVolume;
    track.program = playInstrument;
    track.name = partName;
    // Drum notes name their drums: nothing moves them.
    if (clefType == NotationClef::Percussion || isDrumKit())
        return;
    // A part for a transposing instrument is written at its written pitch and
    // sounds at concert pitch.
    if (instrumentKeyRange > 0)
        track.transposition = TInstrumentData::instance().keyRangeByNum(instrumentKeyRange)->soundingShift();
    else if (clefShift != 0)
        track.octaveShift = clefShift;
}

// Appends one track per voice without clearing the list. Every bar but the last is filled up with
// silence, so a voice that is short or missing in one bar still starts the next in time. Bars
// without an entry in barTicks pass 0.
void TNotationPart::playNoteLists(QList<TMidiPlayTrack>& tracks, int number, const QList<int>& barTicks) const
{
    const int voices = voiceCount();
    // A part without voices still yields one track, with its settings and no notes.
    if (voices == 0) {
        TMidiPlayTrack track;
        applyPlaySettings(track, number);
        tracks.append(track);
        return;
    }
    for (int v = 0; v < voices; ++v) {
        TMidiPlayTrack track;
        applyPlaySettings(track, number);
        // Each bar starts where it is drawn, whatever the voice held in the bar before.
        for (int i = 0; i < count(); ++i)
            measureAt(i)->voicePlayNotes(track.notes, v, i + 1 < count(), barTicks.value(i, 0));
        tracks.append(track);
    }
}

void TNotationPart::measurePlayNotes(QList<TMidiPlayTrack>& tracks, int measureIndex, int number) const
{
    const TNotationMeasure* m = measureAt(measureIndex);
    if (!m)
        return;
    // At least one track, so a bar without voices plays as silence instead of vanishing.
    const int voices = std::max(1, m->voiceCount());
    for (int v = 0; v < voices; ++v) {
        TMidiPlayTrack track;
        applyPlaySettings(track, number);
        m->voicePlayNotes(track.notes, v);
        tracks.append(track);
    }
}

// Returns a new part that the caller has to take over. Without withMeasures it has the settings
// but no bars.
TNotationPart* TNotationPart::clone(bool withMeasures, bool editableToo) const
{
    auto* p = new TNotationPart;
    p->backgroundColour = backgroundColour;
    p->nameText = nameText;
    p->clefDraw = clefDraw;
    // The copy is editable only if this part is and the caller asks for it; the two voice flags
    // are copied either way.
    p->editable = editableToo && editable;
    p->hasBrace = hasBrace;
    p->instrumentNumber = instrumentNumber;
    p->instrumentKeyRange = instrumentKeyRange;
    p->keySigDraw = keySigDraw;
    p->playChannel = playChannel;
    p->playChannelVolume = playChannelVolume;
    p->playInstrument = playInstrument;
    p->partGroup = partGroup;
    p->partName = partName;
    p->partNameColour = partNameColour;
    p->partNameDraw = partNameDraw;
    p->partNameFont = partNameFont;
    p->playable = playable;
    p->eventColours = eventColours;
    p->timeSigDraw = timeSigDraw;
    p->beamAuto = beamAuto;
    p->clefShift = clefShift;
    p->clefType = clefType;
    p->keyCount = keyCount;
    p->keyKind = keyKind;
    p->staffLines = staffLines;
    p->stemDirections = stemDirections;
    p->tupletAuto = tupletAuto;
    // Only the pointer is copied, so both parts use the same namer.
    p->noteNamer = noteNamer;
    p->voice1Editable = voice1Editable;
    p->voice2Editable = voice2Editable;
    if (withMeasures) {
        for (int i = 0; i < count(); ++i) {
            auto* m = new TNotationMeasure;
            m->assign(*measureAt(i));
            p->append(m);
        }
    }
    return p;
}

// A measure counts as soon as one of its columns is selected, not only when it is selected as a
// whole.
bool TNotationPart::anyMeasureSelected() const
{
    for (int i = 0; i < count(); ++i)
        if (measureAt(i)->isSelected())
            return true;
    return false;
}

void TNotationPart::selectAll(bool on, int mode)
{
    for (int i = 0; i < count(); ++i)
        measureAt(i)->select(on, mode);
}
