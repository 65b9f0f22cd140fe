/*
 * Copies a score into another, cuts it down to a range of bars and beats, turns it into play notes
 * and back, and moves it in and out of XML. extract() builds a new score through assignRange(),
 * while trimToRange() shortens a score in place with the help of trimBeats(). The ticks cut off at
 * the front collect in extractStartOffset, which playNoteHeader() passes on as startTicks.
 * anacrusisLength is the length of a short first bar, or 0; when it is set, full bar 1 sits at
 * index 1 instead of 0, so bar arithmetic has to allow for it. anacrusisCompensating tells that
 * the last bar is shortened to make up for that first bar.
 */
#include "notation/score.h"

#include "notation/symbols/bar.h"
#include "notation/symbols/event.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/voice.h"
#include "sound/midi/smf.h"
#include "theory/key.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

// Copies options field by field and leaves parts, bars and extractStartOffset alone. An option
// added to the class needs a line here too, or extract() will hand out scores that lack the
// source's value.
void TNotationScore::copyOptionsFrom(const TNotationScore& o)
{
    stickyChordRowFlags[0] = o.stickyChordRowFlags[0];
    stickyChordRowFlags[1] = o.stickyChordRowFlags[1];
    laidOut = o.laidOut;
    viewHeight = o.viewHeight;
    viewWidth = o.viewWidth;
    timeScale = o.timeScale;
    barExtraWidth = o.barExtraWidth;
    autoResizeView = o.autoResizeView;
    mouseMode = o.mouseMode;
    userValueData = o.userValueData;
    firstSystemIndent = o.firstSystemIndent;
    otherSystemIndent = o.otherSystemIndent;
    totalWidth = o.totalWidth;
    zoom = o.zoom;
    extraIndent = o.extraIndent;
    clefDraw = o.clefDraw;
    defaultClefShift = o.defaultClefShift;
    defaultClefType = o.defaultClefType;
    keySigDraw = o.keySigDraw;
    keyCount = o.keyCount;
    keyKind = o.keyKind;
    useJazzKey = o.useJazzKey;
    jazzKey = o.jazzKey;
    tonality = o.tonality;
    timeSigDraw = o.timeSigDraw;
    anacrusisCompensating = o.anacrusisCompensating;
    anacrusisLength = o.anacrusisLength;
    defaultBarLineType = o.defaultBarLineType;
    defaultBeamGrouping = o.defaultBeamGrouping;
    defaultBeatGrouping = o.defaultBeatGrouping;
    defaultTimeSig = o.defaultTimeSig;
    barRestsDraw = o.barRestsDraw;
    bracesDraw = o.bracesDraw;
    partNamesDraw = o.partNamesDraw;
    partNamesEverySystem = o.partNamesEverySystem;
    systemLineDraw = o.systemLineDraw;
    editOptions = o.editOptions;
    highlightColour = o.highlightColour;
    promptFollowsDurations = o.promptFollowsDurations;
    snapToEvents = o.snapToEvents;
    addPureBeats = o.addPureBeats;
    equaliseLastSystem = o.equaliseLastSystem;
    proportionalJustify = o.proportionalJustify;
    justified = o.justified;
    spaceLastEvent = o.spaceLastEvent;
    measureMarginBottom = o.measureMarginBottom;
    measureMarginTop = o.measureMarginTop;
    measureMinimumAbove = o.measureMinimumAbove;
    measureMinimumBelow = o.measureMinimumBelow;
    systemMarginBottom = o.systemMarginBottom;
    systemMarginTop = o.systemMarginTop;
    systemsValign = o.systemsValign;
    autoZoom = o.autoZoom;
    barLineTypesAuto = o.barLineTypesAuto;
    showAllAccidentals = o.showAllAccidentals;
    description = o.description;
    playUnits = o.playUnits;
    countInBars = o.countInBars;
    metronome = o.metronome;
    playPositionScale = o.playPositionScale;
    resetMelodicPrograms = o.resetMelodicPrograms;
    tempo = o.tempo;
    playUsesMeter = o.playUsesMeter;
    showPlayLine = o.showPlayLine;
    stickyUnits = o.stickyUnits;
    stickyKind = o.stickyKind;
    stickyRestricted = o.stickyRestricted;
    figuredNaming[0] = o.figuredNaming[0];
    figuredNaming[1] = o.figuredNaming[1];
    jazzNameMap = o.jazzNameMap;
    flagMelodicTracks = o.flagMelodicTracks;
}

void TNotationScore::assignRange(const TNotationScore& source, int partArg, bool editableOnly, bool copyContent)
{
    // Copying a score onto itself has to stop here, because reset() below would act on the very
    // source that is about to be read.
    if (&source == this)
        return;
    // The reset comes before the options are copied; in the other order it could undo them.
    reset();
    copyOptionsFrom(source);
    if (copyContent) {
        for (int i = 0; i < source.partCount(); ++i) {
            const TNotationPart* p = source.partAt(i);
            // Skipped parts leave no gap, so part indexes may differ between source and copy: with
            // parts 0, 1, 2 and part 1 not editable, source part 2 becomes part 1 of the copy.
            if (editableOnly && !p->editable)
                continue;
            // partArg 0 gives parts that cannot be edited; any other value keeps the flag.
            parts.append(p->clone(true, partArg != 0));
        }
        // Bars are cloned whatever the part filter did, so the copy has as many bars as the source
        // even if no part passed.
        for (int i = 0; i < source.barCount(); ++i)
            bars.append(source.barAt(i)->clone());
    }
    // These two calls also run when copyContent is false, after the copy has received nothing but
    // options.
    contentReplaced();
    relayout();
}

// Nothing here keeps the pointer and the new score gets a null constructor argument, so the caller
// owns the result and has to delete it.
TNotationScore* TNotationScore::extract(int partArg, bool editableOnly, bool copyContent) const
{
    auto* copy = new TNotationScore(nullptr);
    copy->assignRange(*this, partArg, editableOnly, copyContent);
    return copy;
}

// Shortens the first or last bar. At the end, beats is the number of beats kept; at the start, it
// is the first beat kept, counted from 1. So 3 keeps three beats at the end but drops two at the
// start. The result is false if there is no bar, or if an event crossing the start cut could not
// be shortened; in the latter case the rest of the trimming is still done.
bool TNotationScore::trimBeats(int beats, bool atStart)
{
    if (barCount() == 0)
        return false;
    TNotationBar* b = atStart ? barAt(0) : barAt(barCount() - 1);
    const int index = atStart ? 0 : barCount() - 1;
    const int beat = b->beatUnitTicks();
    if (!atStart) {
        const int keep = beats * beat;
        // Runs backwards because deleting a chord moves the later ones down. With a beat of 480
        // ticks and beats = 2, keep is 960, and a chord at exactly 960 goes.
        for (int k = b->chordCount() - 1; k >= 0; --k)
            if (b->chord(k)->offset >= keep)
                b->deleteChord(k);
        for (int p = 0; p < partCount(); ++p) {
            TNotationMeasure* m = partAt(p)->measureAt(index);
            // A part may have no measure at this index, hence the test of m in the loop condition.
            for (int v = 0; m && v < m->voiceCount(); ++v) {
                TNotationVoice* voice = m->voiceAt(v);
                // Ticks are assigned first, since the loop below compares end positions with the
                // cut.
                voice->assignTicks();
                // An event that ends after keep is removed whole, not shortened. The loop stops at
                // one event, so it never empties a voice.
                while (voice->count() > 1 && voice->event(voice->count() - 1)->endTick() > keep)
                    voice->removeAt(voice->count() - 1);
            }
        }
        b->irregularLength = keep;
        b->timeSigCopied = false;
        anacrusisCompensating = anacrusisLength > 0;
        return true;
    }
    // With beats = 3 and a beat of 480 ticks, cut is 960. Beat 1 gives 0, which means that nothing
    // precedes the first kept beat.
    const int cut = (beats - 1) * beat;
    if (cut <= 0)
        return true;
    // Chords before the cut go, the last of each row moving to the start.
    QMap<int, TNotationBarChord*> lastOfRow;
    // k advances only when a chord stays, because taking one out brings the next chord to the same
    // index.
    for (int k = 0; k < b->chordCount();) {
        TNotationBarChord* c = b->chord(k);
        if (c->offset < cut) {
            b->takeChord(k);
            // The 1000 keeps jazz rows apart from other rows of the same number in one map: row 1
            // has key 1 or, for jazz, 1001.
            const int row = (c->jazz ? 1000 : 0) + c->row;
            // A chord taken from the bar belongs to this function until it is inserted again, so
            // the earlier one of the same row must be deleted when a later one replaces it.
            delete lastOfRow.value(row, nullptr);
            lastOfRow.insert(row, c);
            continue;
        }
        c->offset -= cut;
        ++k;
    }
    // Goes back in at offset 0 so that the harmony in force at the cut still applies where the
    // shortened bar begins.
    for (TNotationBarChord* c : lastOfRow) {
        c->offset = 0;
        b->insertChord(c);
    }
    bool ok = true;
    for (int p = 0; p < partCount(); ++p) {
        TNotationMeasure* m = partAt(p)->measureAt(index);
        for (int v = 0; m && v < m->voiceCount(); ++v) {
            TNotationVoice* voice = m->voiceAt(v);
            voice->assignTicks();
            // An event that ends exactly at the cut lies wholly before it and is removed.
            while (voice->count() > 0 && voice->event(0)->endTick() <= cut)
                voice->removeAt(0);
            // The event starts before the cut and ends after it, so only the remainder may stay:
            // one from 480 to 1440 with a cut at 960 keeps 480 ticks. A tuplet member, or a
            // remainder that durationFromTicks() cannot express as a value with dots, keeps its
            // old duration and makes the result false.
            if (voice->count() > 0 && voice->event(0)->offset < cut) {
                TNotationEvent* e = voice->event(0);
                int value = 0, dots = 0;
                const int remainder = e->endTick() - cut;
                if (!e->hasTuplet() && durationFromTicks(remainder, value, dots)) {
                    e->duration = value;
                    e->dotCount = dots;
                } else {
                    ok = false;
                }
            }
            // Offsets are assigned anew, as removed and shortened events have moved all that
            // follow.
            voice->assignTicks();
        }
    }
    // Adds to what trimToRange() has already counted for whole bars, so that value must be zeroed
    // before a new trim begins.
    extractStartOffset += cut;
    // What is left of the first bar becomes the new anacrusis: a bar of 1920 ticks cut at 960
    // leaves 960. An existing anacrusis is shortened from its own length instead.
    const int length = anacrusisLength > 0 ? anacrusisLength - cut : b->length() - cut;
    anacrusisLength = std::max(0, length);
    b->irregularLength = anacrusisLength;
    b->timeSigCopied = false;
    const TNotationBar* last = barAt(barCount() - 1);
    // The last bar can make up for the first only if it is a different bar and has an irregular
    // length itself.
    anacrusisCompensating = last && last != b && last->irregularLength > 0;
    return ok;
}

// Bars and beats count from 1, and an anacrusis bar is not counted. A bar of 0 sets no limit on
// that side, and a beat has an effect only together with its bar. The end is trimmed before the
// start, because deleting bars at the front would shift the indexes that lastBar refers to. The
// result is false if trimBeats() failed on either side.
bool TNotationScore::trimToRange(int firstBar, int lastBar, int firstBeat, int lastBeat)
{
    extractStartOffset = 0;
    if (!(firstBar > 0 || lastBar > 0 || firstBeat > 1 || lastBeat > 0))
        return true;
    relayout();
    bool ok = true;
    if (lastBar > 0 || lastBeat > 0) {
        // lastBar = 4 keeps four bars, or five when an anacrusis bar stands in front of them.
        const int keep = lastBar + (anacrusisLength > 0 ? 1 : 0);
        while (lastBar > 0 && barCount() > keep)
            deleteBar(barCount() - 1);
        if (lastBar > 0 && lastBeat > 0)
            ok = trimBeats(lastBeat, false) && ok;
    }
    if (firstBar > 0) {
        // Naming a first bar drops the anacrusis, even for bar 1. Its length is added before
        // deletion, and clearing anacrusisLength makes index 0 stand for bar 1 in the loop below.
        if (anacrusisLength > 0 && barCount() > 0) {
            extractStartOffset += barAt(0)->length();
            deleteBar(0);
            anacrusisLength = 0;
            anacrusisCompensating = false;
        }
        // firstBar = 3 deletes two bars. The barCount() test ends the loop early if the score is
        // shorter than that.
        for (int i = 0; i < firstBar - 1 && barCount() > 0; ++i) {
            extractStartOffset += barAt(0)->length();
            deleteBar(0);
        }
        if (firstBeat > 1)
            ok = trimBeats(firstBeat, true) && ok;
    }
    relayout();
    return ok;
}

void TNotationScore::playNoteHeader(TMidiPlayTrackSet& list) const
{
    // Starts from a fresh set, so tracks left in the caller's list do not survive.
    list = TMidiPlayTrackSet();
    list.upbeatTicks = anacrusisLength;
    list.startTicks = extractStartOffset;
    list.key = key();
    list.tempo = tempo;
    // An empty score has no bar to ask, so the default time signature is used.
    int sig = barCount() > 0 ? barAt(0)->timeSignature : defaultTimeSig;
    if (sig == 35)
        sig = 8;
    list.timeSig = sig;
}

// A negative partIndex takes every part. A single part keeps its number in the full score:
// partIndex 2 is still passed on as 3. An index past the last part adds no notes, only the header.
void TNotationScore::getPlayNotes(TMidiPlayTrackSet& list, int partIndex) const
{
    playNoteHeader(list);
    // every part's bars start together, whatever metre a part keeps of its own
    const QList<int> barTicks = barLengths();
    for (int i = 0; i < partCount(); ++i)
        if (partIndex < 0 || i == partIndex)
            partAt(i)->playNoteLists(list.tracks, i + 1, barTicks);
    applyTrackSettings(list.tracks);
}

// Rebuilds the score from play tracks, with one part for each track. The key, time signature and
// anacrusis are set first because the parts and their notes are built from them; the compensating
// last bar comes last, once the notes have decided how many bars there are.
void TNotationScore::fromPlayNoteHeader(const TMidiPlayTrackSet& list, bool compensating)
{
    clear();
    setKey(list.key);
    tempo = list.tempo;
    defaultTimeSig = list.timeSig;
    // Values out of range are limited, not refused: -5 becomes 0 and 30000 becomes 28800.
    anacrusisLength = std::clamp(list.upbeatTicks, 0, 28800);
    anacrusisCompensating = compensating && anacrusisLength > 0;
    if (anacrusisLength > 0)
        insertBar(-1)->irregularLength = anacrusisLength;
    bool firstMelodic = true;
    for (const TMidiPlayTrack& t : list.tracks) {
        TNotationPart* p = insertPart(-1);
        p->setClef(t.clef);
        p->partName = t.name;
        // Channel 10 is the percussion channel of General MIDI, so the track's own channel is
        // ignored for a percussion clef.
        p->playChannel = t.clef == NotationClef::Percussion ? 10 : t.channel;
        p->playInstrument = t.program;
        if (t.clef == NotationClef::Percussion) {
            p->keyCount = 0;
            p->keyKind = 2;
            p->staffLines = 1;
            p->stemDirections.dirs[0] = nsdUp;
        } else {
            p->keyCount = keyCount;
            p->keyKind = keyKind;
            p->clefShift = t.octaveShift;
            // The first track that is not percussion sets the default clef of the score.
            if (firstMelodic)
                defaultClefType = t.clef;
            firstMelodic = false;
        }
        p->setPlayNotesInTime(t.notes, defaultTimeSig, 0, p->stemDirections.dirs[0], true, anacrusisLength);
    }
    syncBarsAndMeasures();
    // With a single bar, the anacrusis would itself be the last bar, so two are needed. For a time
    // signature of 1920 ticks and an anacrusis of 480, the last bar gets 1440. The time signature
    // is assigned before timeSigLength() is read from it.
    if (anacrusisCompensating && barCount() > 1) {
        TNotationBar* last = barAt(barCount() - 1);
        last->beamGrouping = defaultBeamGrouping;
        last->beatGrouping = defaultBeatGrouping;
        last->timeSignature = defaultTimeSig;
        last->timeSigCopied = false;
        last->irregularLength = last->timeSigLength() - anacrusisLength;
    }
}

// Gives one entry per beat, made of bar number, beats in the bar and beat number. An anacrusis is
// the exception: it has a single entry, under bar number 0.
void TNotationScore::beatList(QList<TNotationBeat>& out) const
{
    out.clear();
    for (int i = 0; i < barCount(); ++i) {
        const TNotationBar* b = barAt(i);
        const int beat = b->beatUnitTicks();
        // Such a bar would lead to a division by zero. Skipping it does not disturb the numbers of
        // later bars, as those come from the index.
        if (beat <= 0)
            continue;
        const int count = b->beatCount();
        if (i == 0 && anacrusisLength > 0) {
            // Rounds up, so a part of a beat counts as a whole one. An anacrusis of 720 ticks with
            // a beat of 480 holds 2 beats, and in a bar of four beats the entry starts at beat 3.
            const int held = (anacrusisLength + beat - 1) / beat;
            out.append({0, count, count - held + 1});
            continue;
        }
        const int number = anacrusisLength > 0 ? i : i + 1;
        // An irregular bar is counted by its real length, rounded up: 1200 ticks with a beat of
        // 480 give 3 beats, and its entries also name 3 as the size of the bar.
        const int beats = b->irregularLength > 0 ? (b->irregularLength + beat - 1) / beat : count;
        for (int k = 1; k <= beats; ++k)
            out.append({number, b->irregularLength > 0 ? beats : count, k});
    }
}

// Brings bars, measures and parts into line with the score's settings. previousAnacrusis is the
// anacrusis length before the change, and fullBars leaves the anacrusis bar out. The first bar is
// put right before bars are added or dropped at the end, so that the existing full bars stay in
// place after it.
void TNotationScore::applySettings(int fullBars, int previousAnacrusis)
{
    if (previousAnacrusis == 0 && anacrusisLength > 0)
        insertBar(0);
    else if (previousAnacrusis > 0 && anacrusisLength == 0)
        deleteBar(0);
    else if (previousAnacrusis > 0 && anacrusisLength > 0 && previousAnacrusis != anacrusisLength)
        clearBar(0);
    const int wanted = std::max(0, fullBars) + (anacrusisLength > 0 ? 1 : 0);
    while (barCount() < wanted)
        insertBar(-1);
    while (barCount() > wanted)
        deleteBar(barCount() - 1);
    // The short last bar of an anacrusis takes its length from these settings; any other
    // irregular length comes from the bar's notes, as a file gave them, and stays with them.
    auto fromNotes = [previousAnacrusis](const TNotationBar* b) {
        // If the old anacrusis was 480 and the time signature gives 1920, a length of 1440 came
        // from the settings and may be reset, while 1200 came from the notes and stays. Without an
        // old anacrusis, every irregular length counts as coming from the notes.
        return b->irregularLength > 0
               && !(previousAnacrusis > 0 && b->irregularLength == b->timeSigLength() - previousAnacrusis);
    };
    const int n = barCount();
    for (int i = 0; i < n; ++i) {
        TNotationBar* b = barAt(i);
        if (i == 0 && anacrusisLength > 0) {
            b->timeSignature = defaultTimeSig;
            b->beamGrouping = defaultBeamGrouping;
            b->beatGrouping = defaultBeatGrouping;
            b->irregularLength = anacrusisLength;
            b->timeSigCopied = false;
        } else if (i == n - 1 && n > 1) {
            if (anacrusisCompensating) {
                b->timeSignature = defaultTimeSig;
                b->beamGrouping = defaultBeamGrouping;
                b->beatGrouping = defaultBeatGrouping;
                b->timeSigCopied = false;
                // Has to follow the assignment of timeSignature, on which timeSigLength() depends.
                // The bar is cleared only if its length changes, so applying the same settings
                // again keeps its notes.
                const int length = b->timeSigLength() - anacrusisLength;
                if (length != b->irregularLength)
                    clearBar(i);
                b->irregularLength = length;
            } else if (!fromNotes(b)) {
                // The bar was shortened to match the old anacrusis, so its content is cleared
                // before it returns to full length.
                if (b->irregularLength > 0)
                    clearBar(i);
                b->timeSigCopied = true;
                b->irregularLength = 0;
            } else {
                b->timeSigCopied = true;
            }
        } else if (i > 0) {
            b->timeSigCopied = true;
            if (!fromNotes(b))
                b->irregularLength = 0;
        } else {
            // Without an anacrusis, the first bar carries the default time signature itself, and
            // the bars after it are marked as copying.
            b->timeSigCopied = false;
            b->timeSignature = defaultTimeSig;
            if (!fromNotes(b))
                b->irregularLength = 0;
        }
    }
    syncBarsAndMeasures();
    const int signedCount = signedKey();
    for (int p = 0; p < partCount(); ++p) {
        TNotationPart* part = partAt(p);
        // A percussion part has no key signature, whatever the key of the score.
        const int count = part->clefType == NotationClef::Percussion ? 0 : signedCount;
        keyCountAndKind(count, part->keyCount, part->keyKind);
        for (int m = 0; m < part->count(); ++m) {
            TNotationMeasure* measure = part->measureAt(m);
            measure->clefCopied = m > 0;
            measure->keyCopied = m > 0;
            measure->clefType = part->clefType;
            measure->keyCount = part->keyCount;
            measure->keyKind = part->keyKind;
            measure->staffLines = part->staffLines;
            measure->stemDirections = part->stemDirections;
            // The four directions repeat for higher voices: voice index 5 reads entry 1.
            for (int v = 0; v < measure->voiceCount(); ++v)
                measure->voiceAt(v)->stemDirection = part->stemDirections.dirs[v % 4];
        }
    }
    relayout();
}

// Works the other way round from applySettings(): the score's defaults are read from the first bar
// and first part of loaded content.
void TNotationScore::adoptLoadedSettings()
{
    syncBarsAndMeasures();
    if (barCount() > 0) {
        TNotationBar* first = barAt(0);
        defaultBeamGrouping = first->beamGrouping;
        defaultBeatGrouping = first->beatGrouping;
        defaultTimeSig = first->timeSignature;
        // A first bar shorter than its time signature is a pick-up; a longer one is a bar of a
        // time signature the table lacks.
        if (first->irregularLength > 0 && first->irregularLength < first->timeSigLength()) {
            for (int i = 0; i < first->count(); ++i) {
                TNotationMeasure* m = first->measure(i);
                // A measure with a time signature of its own keeps it; only those marked as copied
                // take over the values of the first bar.
                if (m->timeSigCopied) {
                    m->timeSignature = first->timeSignature;
                    m->beamGrouping = first->beamGrouping;
                    m->beatGrouping = first->beatGrouping;
                    m->irregularLength = first->irregularLength;
                }
                if (m->voiceCount() == 0)
                    m->voice(0);
            }
            anacrusisLength = std::min(first->irregularLength, 28800);
            const TNotationBar* last = barAt(barCount() - 1);
            // The last bar compensates only if both bars together fill one time signature, such as
            // 480 and 1440 for 1920, and both have the same one.
            anacrusisCompensating = barCount() > 1 && last->timeSignature == first->timeSignature
                && last->irregularLength == first->timeSigLength() - first->irregularLength;
        }
    }
    if (partCount() > 0) {
        const TNotationPart* p = partAt(0);
        defaultClefShift = p->clefShift;
        defaultClefType = p->clefType;
        keyCount = p->keyCount;
        keyKind = p->keyKind;
    }
    if (tonality == 0)
        tonality = 1;
}

// Shows a document, or a small replacement if it cannot be loaded, and returns whether loading
// worked. The view therefore has a part to lay out in both cases.
bool TNotationScore::showNotationData(const QByteArray& bytes)
{
    // Both zooms must be read before loading, which replaces the values they depend on.
    const int previousZoom = effectiveZoom();
    const int previousDocumentZoom = documentZoom > 0 ? documentZoom : 100;
    const QString error = loadFromData(bytes);
    bool ok = error.isEmpty();
    if (!ok) {
        // A failed load may have left content behind, so the score is reset before the replacement
        // part goes in.
        reset();
        TMidiPlayNoteList notes;
        notes.setFromPlayString(QStringLiteral("L1C"), false);
        insertPart(-1)->setPlayNotesInTime(notes, defaultTimeSig, 0, nsdEither, true);
    } else {
        // Becomes the base for the next document's zoom. If the last document had 100 and was
        // shown at 150, a new one with 80 is shown at 120, rounded to the nearest whole number.
        documentZoom = zoom > 0 ? zoom : 100;
        autoZoom = false;
        // The user's zoom factor carries over from the document shown before, if any.
        if (documentShown)
            zoom = int(std::floor(double(documentZoom) * previousZoom / previousDocumentZoom + 0.5));
        else
            zoom = documentZoom;
        documentShown = true;
    }
    setMouseMode(playUnits != 0 ? nmmSelectToPlay : nmmNothing, false);
    relayout();
    return ok;
}

QString TNotationScore::importMusicXmlCompressedData(const QByteArray& bytes, const TKey& key)
{
    QBuffer buffer;
    buffer.setData(bytes);
    // The buffer is handed over unopened, unlike in importMusicXmlData(), which opens it first.
    return importMusicXmlCompressed(&buffer, key);
}

QString TNotationScore::importMusicXmlCompressedFile(const QString& fileName, const TKey& key)
{
    QFile file(fileName);
    return importMusicXmlCompressed(&file, key);
}

QString TNotationScore::importMusicXmlData(const QByteArray& bytes, const TKey& key)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("TNotationScore", "Unable to open XML blob");
    return importMusicXml(&buffer, key);
}

// Loads data written in C major or C minor and transposes each note to the given key. Data in
// another key would end up wrong, as the starting key is assumed and not read from it. Returns an
// error text, or an empty string on success.
QString TNotationScore::loadXmlBlob(const QByteArray& bytes, const TKey& key)
{
    if (bytes.isEmpty())
        return QCoreApplication::translate("TNotationScore", "Unable to open XML blob");
    const QString error = loadFromData(bytes);
    if (!error.isEmpty())
        return error;
    // Any tonality other than minor is treated as major.
    const int tonality = key.keyTonality == TTonalityClass::tonMinor ? TTonalityClass::tonMinor
                                                                     : TTonalityClass::tonMajor;
    // C major, or C minor with its three flats.
    const int fromFlats = tonality == TTonalityClass::tonMinor ? 3 : 0;
    const TKey from(tonality, fromFlats, false);
    // Adding 12 keeps the result from being negative. From C, a key on F gives 5 and no octave
    // shift, while one on G gives 7, above 6, and is moved down an octave.
    const int diff = (key.tonicPitchClass() - from.tonicPitchClass() + 12) % 12;
    // The nearer octave keeps the voices where they were written.
    const int octaveShift = diff > 6 ? -1 : 0;
    for (int p = 0; p < partCount(); ++p) {
        TNotationPart* part = partAt(p);
        for (int m = 0; m < part->count(); ++m) {
            TNotationMeasure* measure = part->measureAt(m);
            for (int v = 0; v < measure->voiceCount(); ++v) {
                TNotationVoice* voice = measure->voiceAt(v);
                for (int e = 0; voice && e < voice->count(); ++e) {
                    TNotationEvent* event = voice->event(e);
                    if (!event || event->rest)
                        continue;
                    for (int n = 0; n < event->noteCount(); ++n) {
                        TNotationNote* note = event->note(n);
                        // The transposition works on play note lists, so each note travels through
                        // a list of one and its new name and octave are copied back.
                        TMidiPlayNoteList one;
                        TMidiPlayNote play;
                        play.setNameOctave(note->name, note->octave);
                        one.append(play);
                        one.transposeBetweenKeys(fromFlats, false, key.accidentals(), key.sharps(), tonality);
                        note->name = one.first().noteName;
                        note->octave = one.first().octave + octaveShift;
                        // A sign stored for the old key need not suit the new one, so it is
                        // dropped.
                        note->accidental = natNone;
                    }
                }
            }
        }
        part->setKey(TNotationKey{key.accidentals(), key.sharps()}, -1);
    }
    setKey(TKey(tonality, key.accidentals(), key.sharps()));
    return QString();
}

QString TNotationScore::importMusicXmlFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("TNotationScore", "Unable to open XML file %1").arg(fileName);
    return importMusicXml(&file, TKey(0, 0, true));
}

// Builds the whole document in memory before touching the disk. The result is an empty string on
// success and the same message for every kind of failure, including when no document services are
// set.
QString TNotationScore::exportMusicXmlFile(const QString& fileName) const
{
    const QString failed = QCoreApplication::translate("TNotationScore", "Unable to write file %1.").arg(fileName);
    if (!documentServices())
        return failed;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    documentServices()->exportMusicXml(*this, &buffer);
    const QByteArray bytes = buffer.data();
    // An old file is replaced only after the whole document reached the disk.
    QSaveFile file(fileName);
    // An export that produced no bytes counts as failed, and is caught before the target is
    // opened.
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly))
        return failed;
    // A full disk may show only when buffered data is flushed, so the write count, the flush and
    // the final size are all checked.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.size() != bytes.size()) {
        // After cancelWriting(), commit() discards the temporary file and leaves the old target as
        // it was.
        file.cancelWriting();
        file.commit();
        return failed;
    }
    // The rename onto the target happens here and can still fail, so the result is checked as
    // well.
    if (!file.commit())
        return failed;
    return QString();
}
