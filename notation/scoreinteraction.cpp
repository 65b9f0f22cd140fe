/*
 * Tracks the mouse over a score, turns clicks into edits, selections or playback, and paints the
 * score with its overlays. A move goes through hoverAt: the hover record is reset, hitTest fills
 * it from system down to event, and hoverAction lets the current mouse mode place the prompt or
 * choose a unit. A click does no hit test before acting; it relies on what the last hover left in
 * hover, prompt, hoverKind and hoverRange, so a move must come first, as in clickAt. After acting,
 * click runs the hover again. The playback methods collect notes per part and pass them to play,
 * which stores the part range and offset that setPlayPosition and the painted play line depend on.
 */
#include "notation/score.h"

#include "notation/canvas.h"
#include "notation/system.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/event.h"
#include "notation/symbols/prompt.h"
#include "notation/symbols/voice.h"
#include "notation/musicfont.h"
#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"
#include "sound/midi/smf.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace {

// Finds an event by its exact start tick, so a tick in the middle of a longer event finds nothing.
// The loop condition tests v first, which makes a null voice give null.
TNotationEvent* eventAtTick(TNotationVoice* v, int tick)
{
    for (int i = 0; v && i < v->count(); ++i)
        if (v->event(i)->offset == tick)
            return v->event(i);
    return nullptr;
}

} // namespace

// Shows the note or rest about to be entered under the mouse. An early return leaves prompt->shown
// false, and hoverAt then hides the prompt.
void TNotationScore::placePrompt(int x, int y)
{
    Q_UNUSED(y);
    TNotationMeasure* m = hover.measure;
    TNotationBar* b = hover.bar;
    TNotationSystem* s = hover.system;
    // No prompt over a voice the part does not let the user edit.
    if (!m || !b || !s || !hover.part || !hover.part->voiceEditable(std::max(0, prompt->voiceIndex)))
        return;
    prompt->clef = m->clefType;
    prompt->percussive = m->clefType == NotationClef::Percussion && m->isOneLine();
    // The prompt's voice index can be negative; it then counts as voice 0 here, in promptNoteName
    // and in enterAtPrompt, so preview and entry address the same voice.
    const int voiceIndex = std::max(0, prompt->voiceIndex);
    const TNotationVoice* target = m->voiceAt(voiceIndex);
    // An empty bar filled with rests takes its first entry at the start.
    const bool emptyStart = (!target || target->count() == 0) && editOption(TNotationEditRequest::FillEmptyWithRests);
    int px = x;
    if (snapToEvents) {
        // With snapping, tick and x both come from the event column rather than the mouse. For an
        // empty bar the hovered column is not passed on, since the entry goes to the start anyway.
        TNotationDivision* d = emptyStart ? b->eventDivisionFor(nullptr, false) : b->eventDivisionFor(hover.division, false);
        if (d) {
            prompt->tick = d->offset;
            px = b->x + d->x;
            if (promptFollowsDurations) {
                // The prompt takes the length and dots of an event that begins exactly in this
                // column. If none begins there, it keeps its present duration.
                TNotationEvent* e = eventAtTick(m->voiceAt(std::max(0, prompt->voiceIndex)), d->offset);
                if (e && (e->duration != prompt->duration || e->dotCount != prompt->dotCount)) {
                    prompt->duration = e->duration;
                    prompt->dotCount = e->dotCount;
                }
            }
        } else {
            // Without a matching column there is no offset to adopt, so the entry falls back to
            // the start of the bar.
            prompt->tick = 0;
            px = justified == njSingleMiddle ? b->x + b->eventsStartX : b->x + b->prefixWidth() - prompt->bounds.left + 12;
        }
    } else {
        prompt->tick = 0;
    }
    // The column found above may have a later offset, so the start rule for empty bars is applied
    // once more after snapping.
    if (emptyStart)
        prompt->tick = 0;
    if (!prompt->rest) {
        // The prompt is one object reused for each hover, so the note from the previous position
        // has to go before a new one is added. The tick must already be set here, because
        // promptNoteName looks up accidentals at it.
        prompt->notes.clear();
        const int name = promptNoteName();
        TNotationNote* n = prompt->addNote(name, hover.octave, false);
        // The prompt shows the sign its note would be entered with.
        if (prompt->accidental > 0) {
            // A chosen accidental, 1 to 5, is shown as it is. promptNoteName stores the same
            // choice one lower, as 0 to 4 within the note name.
            n->accidental = std::clamp(prompt->accidental, 1, 5);
        } else {
            // With no accidental chosen, the sign depends on what came earlier in the measure, so
            // the state is gathered up to the entry position. A voice that does not exist yet
            // counts as position 0.
            TNotationAccidentalState state;
            m->accidentalStateBefore(voiceIndex, target ? target->indexAtTick(prompt->tick) : 0, state);
            n->decideAccidental(state, showAllAccidentals);
        }
        // Only the sideways shift is taken from this check. Its result does not stop the prompt
        // from being shown, and shift stays 0 if the call leaves it alone.
        int shift = 0;
        m->entryAllowed(voiceIndex, prompt->tick, hover.octave, name, *prompt, editOptions,
                        mouseMode == nmmEditingChords, &shift);
        px += shift;
    }
    // The prompt stands at the measure's own y and its pitch is carried by the note added above,
    // which is why the mouse y is unused.
    prompt->setPosition(px, s->y + m->y);
    prompt->visible = true;
    prompt->shown = true;
}

// Previews a beam edit in the voice under the mouse, or in the prompt's voice when no event is
// hit. It does not set prompt->shown, so the prompt itself is hidden in the beaming modes.
void TNotationScore::beamingHover()
{
    TNotationMeasure* m = hover.measure;
    if (!m || !hover.bar || !hover.system || !hover.part || !hover.part->editable)
        return;
    const int voiceIndex = hover.event ? std::max(0, hover.voiceIndex) : std::max(0, prompt->voiceIndex);
    TNotationVoice* v = m->voiceAt(voiceIndex);
    if (!v || !hover.part->voiceEditable(voiceIndex))
        return;
    const int mx = hover.mouseX - hover.system->x - m->x;
    const int my = hover.mouseY - hover.system->y - m->y;
    if (v->previewBeamEdit(mx, my, mouseMode == nmmEditingBeamingHard, prompt)) {
        // The measure and the voice are stored as a pair. click treats element as a TNotationVoice
        // when beamingTarget is set, so one must not be set here without the other.
        hover.beamingTarget = m;
        hover.element = v;
        repaint();
    }
}

// Previews an accidental inside the key signature. It works only when hitTest found the key
// signature under the mouse and the prompt carries one of the two kinds, -2 or -4, that click
// knows how to enter.
void TNotationScore::keySigPrompt()
{
    TNotationMeasure* m = hover.measure;
    if (!m || !hover.bar || !hover.system || !hover.part || !hover.part->editable || hover.element != &m->keySig
        || (prompt->duration != -2 && prompt->duration != -4) || hover.noteName == NOTATION_NO_NOTE)
        return;
    TNotationKeySig& key = m->keySig;
    // Note names run five to a letter. Dividing and multiplying by 5 drops the alteration and
    // adding 2 picks the middle one, so 13 becomes 12.
    int name = hover.noteName / 5 * 5 + 2;
    int octave = hover.octave;
    key.clampNote(name, octave, m->clefType);
    int index = key.count();
    bool after = false;
    const int kx = hover.mouseX - hover.system->x - hover.bar->x - key.x;
    // The hit test may change index even when it fails, so the position after the last accidental
    // is put back.
    if (!key.hitTest(kx, index, after))
        index = key.count();
    bool matches = false;
    const int ix = key.insertX(name, octave, index, false, matches);
    // The adjusted name, octave and index replace the raw mouse values, because click passes
    // exactly these three to toggleAccidental.
    hover.noteName = name;
    hover.octave = octave;
    hover.keyIndex = index;
    prompt->setPosition(hover.system->x + hover.bar->x + key.x + ix,
                        hover.system->y + m->y + ::linePosition(name, octave, false, m->clefType, 0));
    prompt->visible = true;
    prompt->shown = true;
}

// Looks up the chord at the hovered event column, where row 1 means the jazz row and other values
// the figured one. Returns null off an event column; with create set, a missing chord is made and
// inserted.
TNotationBarChord* TNotationScore::chordAtHover(int row, bool create)
{
    TNotationBar* b = hover.bar;
    if (!b || !hover.division || hover.division->kind != nskEvent)
        return nullptr;
    const int tick = hover.division->offset;
    const bool jazz = row == 1;
    TNotationBarChord* c = b->findChord(tick, jazz, 0);
    if (!c && create) {
        c = new TNotationBarChord;
        c->offset = tick;
        c->jazz = jazz;
        c->barIndex = hover.barIndex;
        b->insertChord(c);
        // Only a chord made here is announced; one that was already in the bar is returned without
        // this call.
        chordAdded(c);
    }
    return c;
}

// Selects the hovered figured chord if it is enabled. A disabled chord is still returned, so a
// result that is not null does not mean that something was selected.
TNotationBarChord* TNotationScore::selectFiguredChord()
{
    TNotationBarChord* c = chordAtHover(0, false);
    if (c && c->enabled) {
        selectChord(hover.barIndex, c->offset, 0);
        repaint();
    }
    prompt->visible = false;
    return c;
}

// Works as selectFiguredChord does, but on row 1: a disabled chord is returned without being
// selected, and the prompt is hidden in either case.
TNotationBarChord* TNotationScore::selectJazzChord()
{
    TNotationBarChord* c = chordAtHover(1, false);
    if (c && c->enabled) {
        selectChord(hover.barIndex, c->offset, 1);
        repaint();
    }
    prompt->visible = false;
    return c;
}

// Selects the figured chord at the hovered column, creating it if needed. Unlike
// selectFiguredChord it ignores the enabled flag, and it lays the score out again because a new
// chord may need room.
TNotationBarChord* TNotationScore::addFiguredChord()
{
    TNotationBarChord* c = chordAtHover(0, true);
    if (c) {
        selectChord(hover.barIndex, c->offset, 0);
        relayout();
    }
    prompt->visible = false;
    return c;
}

// The jazz row's counterpart of addFiguredChord. It returns null, with the prompt hidden, when the
// mouse is not over an event column.
TNotationBarChord* TNotationScore::addJazzChord()
{
    TNotationBarChord* c = chordAtHover(1, true);
    if (c) {
        selectChord(hover.barIndex, c->offset, 1);
        relayout();
    }
    prompt->visible = false;
    return c;
}

// Builds the name for the hovered letter as letter * 5 plus an alteration from 0 to 4. With name
// 17 hovered and prompt accidental 4, the letter is 3 and the result is 15 + 3 = 18.
int TNotationScore::promptNoteName() const
{
    // Without a hovered note, 2 / 5 gives letter 0, so the result is still a usable name.
    const int letter = (hover.noteName == NOTATION_NO_NOTE ? 2 : hover.noteName) / 5;
    if (prompt->accidental > 0)
        return letter * 5 + std::clamp(prompt->accidental - 1, 0, 4);
    const TNotationMeasure* m = hover.measure;
    if (!m)
        return letter * 5 + 2;
    const int voiceIndex = std::max(0, prompt->voiceIndex);
    const TNotationVoice* v = m->voiceAt(voiceIndex);
    // With no accidental chosen, the alteration follows from the measure at the prompt's tick.
    // Callers therefore have to set prompt->tick before asking for the name.
    const int target = v ? v->indexAtTick(prompt->tick) : 0;
    return letter * 5 + m->entryAlteration(voiceIndex, target, hover.octave, letter);
}

// Enters the prompt's note or rest into the hovered measure. Durations of 0 or below are refused,
// since negative values mark other prompts, such as -5 for bar lines and -8 for chords.
void TNotationScore::enterAtPrompt()
{
    TNotationMeasure* m = hover.measure;
    const int voiceIndex = std::max(0, prompt->voiceIndex);
    if (!m || !prompt->active || prompt->duration <= 0 || !hover.part || !hover.part->voiceEditable(voiceIndex))
        return;
    // The name already shown by the prompt is reused, so that the entry matches the preview; it is
    // worked out again only if the prompt holds no note.
    const int name = prompt->noteCount() > 0 ? prompt->note(0)->name : promptNoteName();
    if (m->enterNote(voiceIndex, prompt->tick, hover.octave, name, *prompt, editOptions,
                     mouseMode == nmmEditingChords)) {
        // The part update, the notification and the modified flag follow only when enterNote
        // reports success, so a refused entry does not mark the score as changed.
        hover.part->keyNewDrumNotes();
        notesEdited();
        modified = true;
    }
}

// Decides whether a click would remove a bar line or add one. A barLineTarget above 0 is the index
// of the bar to the right of an existing line, which click merges away; 0 means splitting the
// hovered bar at prompt->tick.
void TNotationScore::barLinePrompt()
{
    TNotationMeasure* m = hover.measure;
    TNotationBar* b = hover.bar;
    if (!m || !b || !hover.part || !hover.part->editable || !hover.division)
        return;
    prompt->barLineTarget = 0;
    const TNotationMeasure* first = b->measure(0);
    const TNotationMeasure* last = b->measure(b->count() - 1);
    // The prompt is positioned at the hovered measure's y, so the ends of a line running from the
    // first staff to the last are stored relative to that measure.
    prompt->barTop = first->staffTop() - m->y;
    prompt->barBottom = last->staffBottom() - m->y;
    const int py = hover.system->y + m->y;
    int px = 0;
    int tick = hover.division->offset;
    TNotationDivision* snapped = snapToEvents ? b->eventDivisionFor(hover.division, false) : nullptr;
    if (snapped)
        tick = snapped->offset;
    prompt->tick = tick;
    // Bar 0 has no line before it, so it takes this branch even at tick 0. In later bars, offset 0
    // means the line at the bar's start.
    if (hover.barIndex == 0 || hover.division->offset != 0) {
        // The score's last bar is left out because no bar follows it to merge with. Hovering the
        // closing line of bar 3 of 8 sets the target to 4.
        if (hover.division->kind == nskBarLine && hover.barIndex < barCount() - 1) {
            px = b->x + b->barLineX();
            prompt->barLineTarget = hover.barIndex + 1;
        } else if (snapped) {
            px = b->x + snapped->x + snapped->bounds.left - 6;
        } else {
            // Returning with shown still false makes hoverAction give the prompt its earlier
            // duration back.
            return;
        }
    } else {
        // The line at a bar's start is drawn where the previous bar in the same system ends. The
        // first bar of a system has no such neighbour, so its own left edge is used.
        if (hover.barInSystem > 0)
            px = hover.system->bar(hover.barInSystem - 1)->x + hover.system->bar(hover.barInSystem - 1)->barLineX();
        else
            px = b->x - 1;
        prompt->barLineTarget = hover.barIndex;
    }
    prompt->showLine = prompt->barLineTarget > 0;
    prompt->setPosition(px, py);
    prompt->visible = true;
    prompt->shown = true;
}

// Shows the chord prompt over event columns. In the two drill modes it appears only where an
// enabled chord exists already, while the editing modes offer it at every event column.
void TNotationScore::chordPrompt()
{
    TNotationBar* b = hover.bar;
    if (!b || !hover.system || !hover.division || hover.division->kind != nskEvent)
        return;
    const bool figured = mouseMode == nmmEditingFiguredChords || mouseMode == nmmDrillFiguredChords;
    if (mouseMode == nmmDrillFiguredChords || mouseMode == nmmDrillJazzChords) {
        const TNotationBarChord* c = b->findChord(hover.division->offset, !figured, 0);
        if (!c || !c->enabled)
            return;
    }
    prompt->duration = -8;
    const int px = b->x + hover.division->x - 10;
    // Figured chords are prompted near the bar's bottom edge and jazz chords near its top,
    // matching the two rows used by chordAtHover.
    const int py = figured ? hover.system->y + b->y + b->bounds.bottom - 5 : hover.system->y + b->y + b->bounds.top + 25;
    prompt->setPosition(px, py);
    prompt->visible = true;
    prompt->shown = true;
}

// Carries out the current mode's action on whatever the last hover recorded. Most editing cases
// lay the score out again, and those that set modified do so only when something really changed or
// a beam was committed.
void TNotationScore::click()
{
    switch (mouseMode) {
    case nmmHighlightEventFG:
    case nmmHighlightEventBG:
        if (hover.event)
            toggleSelected(hover.event, mouseMode == nmmHighlightEventFG);
        break;
    case nmmEditingNotes:
    case nmmEditingChords:
        if (hover.measure) {
            enterAtPrompt();
            relayout();
        }
        break;
    case nmmEditingBarLines:
        // The prompt must be a visible bar-line prompt, kind -5, from the last hover. The start of
        // the first bar is excluded, as there is neither a line to remove nor anything to split.
        if (hover.bar && prompt->visible && prompt->duration == -5 && !(hover.barIndex == 0 && prompt->tick == 0)) {
            bool changed = false;
            // The target is tested first, since a tick can be set along with it. With target 4
            // bars are merged; with target 0 and tick 4800 the hovered bar is split at 4800.
            if (prompt->barLineTarget >= 1)
                changed = mergeBars(prompt->barLineTarget);
            else if (prompt->tick > 0)
                changed = splitBar(hover.barIndex, prompt->tick);
            if (changed)
                modified = true;
            relayout();
        }
        break;
    case nmmEditingKeySig:
        if (hover.measure && prompt->visible && hover.keyIndex >= 0) {
            TNotationKeySig& key = hover.measure->keySig;
            // The first edit turns the drawn key into accidentals of the signature's own.
            if (!key.hasOwnAccidentals())
                key.editMode = nemEditable;
            // The prompt kind chooses the key kind: -4 gives 0 and the other kind that
            // keySigPrompt admits, -2, gives 1.
            key.keyKind = prompt->duration == -4 ? 0 : 1;
            if (key.toggleAccidental(hover.noteName, hover.octave, hover.keyIndex, false))
                modified = true;
            relayout();
        }
        break;
    case nmmEditingBeamingHard:
    case nmmEditingBeamingEasy:
        // hoverAt clears both neighbours before each hover, so one being set shows that a beam
        // edit belongs to the present position. The voice's index in the target measure then
        // decides whether it may be edited.
        if (hover.beamingTarget && hover.part && (prompt->beamNeighbours[0] || prompt->beamNeighbours[1])
            && hover.part->voiceEditable(hover.beamingTarget->voices.indexOf(hover.element))) {
            // This cast depends on beamingHover, which stores a voice in element whenever it sets
            // beamingTarget.
            auto* v = static_cast<TNotationVoice*>(hover.element);
            if (mouseMode == nmmEditingBeamingHard)
                v->commitBeamBreak(prompt);
            else
                v->commitBeamJoin(prompt);
            // Edited beams are kept from now on.
            hover.part->beamAuto = false;
            modified = true;
            relayout();
        }
        break;
    case nmmSelectTimeSig:
        if (hover.measure && hover.element == &hover.measure->timeSig) {
            clearSelection();
            hover.measure->timeSig.setSelected(true, true, highlightColour, selection);
            relayout();
        }
        break;
    case nmmSelectToPlay:
    case nmmSelectToClear:
    case nmmSelectSticky:
        clickUnit();
        break;
    case nmmEditingFiguredChords:
        addFiguredChord();
        break;
    case nmmEditingJazzChords:
        addJazzChord();
        break;
    case nmmDrillFiguredChords:
        selectFiguredChord();
        break;
    case nmmDrillJazzChords:
        selectJazzChord();
        break;
    case nmmDrillSelectAnswerPart:
        if (hover.part && hover.part->editable) {
            clearSelection();
            hover.part->setSelected(true, false, highlightColour, selection);
            relayout();
        }
        break;
    default:
        break;
    }
    // The action may have moved or replaced what lies under the mouse, so the hover record and
    // prompt are rebuilt at the same point. A negative mouseX means the mouse has left.
    if (hover.mouseX >= 0)
        hoverAt(hover.mouseX, hover.mouseY);
    repaint();
}

// Plays, clears or selects the unit that chooseUnit picked, depending on the mouse mode. A
// hoverKind of 0 means that no unit is under the mouse.
void TNotationScore::clickUnit()
{
    if (hoverKind == 0)
        return;
    if (mouseMode == nmmSelectToPlay) {
        TMidiPlayTrackSet list;
        playNoteHeader(list);
        int metronomeBars = 0, from = hover.partIndex, to = hover.partIndex, offset = 0;
        switch (hoverKind) {
        case npmEvent:
        case npmMeasure:
            if (!hover.part)
                return;
            hover.part->measurePlayNotes(list.tracks, hover.barIndex, 1);
            if (hoverKind == npmEvent && hover.event) {
                // A single event borrows the track set up for its whole measure: the notes are
                // dropped, only the first track is kept, and the event's own notes are put in.
                // This needs measurePlayNotes to have supplied at least one track.
                for (TMidiPlayTrack& t : list.tracks)
                    t.notes.clear();
                list.tracks = list.tracks.mid(0, 1);
                list.tracks[0].channel = 1;
                hover.event->appendPlayNotes(list.tracks[0].notes);
            } else {
                metronomeBars = 1;
            }
            // The offset is the score tick where the sound begins, so that the play line starts
            // there and not at bar 0. An event at 2400 in a bar starting at 9600 gives 12000.
            offset = barStartTick(hover.barIndex) + (hoverKind == npmEvent && hover.event ? hover.event->offset : 0);
            break;
        case npmBar:
            // A bar plays in all parts, so the range that the play line spans is widened from the
            // hovered part to all of them.
            for (int p = 0; p < partCount(); ++p)
                partAt(p)->measurePlayNotes(list.tracks, hover.barIndex, p + 1);
            metronomeBars = 1;
            from = 0;
            to = partCount() - 1;
            offset = barStartTick(hover.barIndex);
            break;
        case npmPart:
            if (!hover.part)
                return;
            hover.part->playNoteLists(list.tracks, hover.partIndex + 1, barLengths());
            metronomeBars = barCount();
            break;
        case npmAll:
            getPlayNotes(list, -1);
            metronomeBars = barCount();
            from = 0;
            to = partCount() - 1;
            break;
        default:
            return;
        }
        applyTrackSettings(list.tracks);
        play(list, metronomeBars, from, to, offset);
        return;
    }
    if (mouseMode == nmmSelectToClear) {
        switch (hoverKind) {
        case npmMeasure:
            if (hover.measure)
                hover.measure->clearVoices();
            break;
        case npmBar:
            if (TNotationBar* b = barAt(hover.barIndex)) {
                for (int i = b->count() - 1; i >= 0; --i)
                    b->measure(i)->clearVoices();
                // Chords belong to the bar and not to its measures, so clearing the voices would
                // leave them standing.
                b->clearChords();
            }
            break;
        case npmPart:
            if (hover.part)
                hover.part->clear();
            break;
        case npmAll:
            for (int p = 0; p < partCount(); ++p)
                partAt(p)->clear();
            for (int i = 0; i < barCount(); ++i)
                barAt(i)->clearChords();
            break;
        default:
            break;
        }
        relayout();
        return;
    }
    // Sticky selection of measures.
    if (!isValidRange(hoverRange) || (hover.part && !hover.part->editable))
        return;
    // Applies one on or off state to a measure. Under the restriction, kinds 1 and 3 pass over
    // measures without events, both when selecting and when deselecting.
    auto toggle = [this](TNotationMeasure* m, bool on) {
        if (!m || (stickyRestricted && (stickyKind == 1 || stickyKind == 3) && !m->hasEvents(-1)))
            return;
        m->select(on, stickyKind);
    };
    switch (hoverKind) {
    case npmEvent:
        if (hover.measure && hover.event) {
            TNotationMeasure* m = hover.measure;
            const int tick = hover.event->offset;
            // The range covers just this tick. It is switched on only if neither the whole measure
            // nor this column is selected yet; otherwise the click switches it off.
            m->selectRange(tick, tick, !m->selected && !m->isDivisionSelected(tick), stickyKind);
        }
        break;
    case npmMeasure:
        toggle(hover.measure, hover.measure && !hover.measure->selected);
        break;
    case npmBar: {
        TNotationBar* b = barAt(hover.barIndex);
        // One selected measure in an editable part is enough to turn the whole bar off; only a bar
        // with none is turned on. Measure i of a bar belongs to part i, which is why one index
        // serves both.
        bool any = false;
        for (int i = 0; b && i < b->count(); ++i)
            any = any || (partAt(i)->editable && b->measure(i)->isSelected());
        for (int i = 0; b && i < b->count(); ++i)
            if (partAt(i)->editable)
                toggle(b->measure(i), !any);
        break;
    }
    case npmPart: {
        bool any = false;
        // hover.part is used without a test because chooseUnit yields npmPart only when a part is
        // hovered.
        any = hover.part->anyMeasureSelected();
        for (int i = 0; i < hover.part->count(); ++i)
            toggle(hover.part->measureAt(i), !any);
        break;
    }
    case npmAll: {
        // The whole score is cleared only if each editable part has some selection. With two
        // editable parts and a selection in just one, the click selects in both instead of
        // clearing.
        bool every = true;
        for (int p = 0; p < partCount(); ++p) {
            if (!partAt(p)->editable)
                continue;
            every = every && partAt(p)->anyMeasureSelected();
        }
        for (int p = 0; p < partCount(); ++p)
            if (partAt(p)->editable)
                for (int i = 0; i < partAt(p)->count(); ++i)
                    toggle(partAt(p)->measureAt(i), !every);
        break;
    }
    default:
        break;
    }
    repaint();
}

// Switches the mode and with it the prompt. Whether the prompt is active depends on the order of
// the mode constants: those after nmmHighlightEventBG use it, so a new mode has to be placed
// accordingly.
void TNotationScore::setMouseMode(int mode, bool clear)
{
    if (clear)
        clearSelection();
    prompt->clearBeamNeighbours();
    mouseMode = mode;
    prompt->active = mode > nmmHighlightEventBG;
    if (prompt->active) {
        // The hover runs again at the last known position, so the prompt for the new mode appears
        // without waiting for a mouse move.
        if (hover.mouseX >= 0)
            hoverAt(hover.mouseX, hover.mouseY);
        repaint();
    } else {
        if (prompt->visible)
            repaint();
        prompt->visible = false;
    }
}

// Converts view coordinates to unzoomed score units. hoverAt and the stored mouse position use
// score units, so repeated hovers must not be converted again.
void TNotationScore::mouseMove(int x, int y)
{
    hoverAt(unzoom(x), unzoom(y));
}

// Empties the hover record before a hit test. hitTest fills fields only as far as it gets, so
// without this step leftovers from the last position would survive a miss.
void TNotationScore::beginHitTest(int x, int y)
{
    hover.clear();
    hover.modeAtPress = mouseMode;
    hover.mouseX = x;
    hover.mouseY = y;
    hover.singleSystem = systemCount() == 1;
}

// Narrows a point down from system to bar, column, measure and finally event or signature,
// recording each level as it is found. It stops at the first miss, so hover can hold a bar and a
// column but no measure.
void TNotationScore::hitTest(int x, int y)
{
    if (systemCount() == 0 || y < system(0)->y + system(0)->bounds.top || x < 0)
        return;
    int si = 0;
    if (systemCount() > 1) {
        bool after = false;
        // With several systems the lookup chooses the one for this y. A lone system has no
        // neighbours to choose from, so its own top and bottom are checked instead.
        if (!systems.findInsertY(y, 0, si, after))
            return;
    } else if (y < system(0)->y + system(0)->bounds.top || y >= system(0)->y + system(0)->bounds.bottom) {
        return;
    }
    TNotationSystem* s = system(si);
    const int rx = x - s->x, ry = y - s->y;
    int bi = 0;
    bool after = false;
    // Points to the left of the first bar are rejected even if the lookup returns a bar for them.
    if (!s->findInsertX(rx, 0, true, bi, after) || rx < s->bar(0)->x + s->bar(0)->bounds.left)
        return;
    TNotationBar* b = s->bar(bi);
    hover.system = s;
    hover.systemIndex = si;
    hover.bar = b;
    hover.barInSystem = bi;
    hover.barIndex = bars.indexOf(b);
    const int bx = rx - b->x;
    TNotationDivision* d = nullptr;
    if (mouseMode == nmmEditingBarLines) {
        // Bar-line editing: each column's span starts midway from its left neighbour.
        const int n = b->divisions.count();
        const TNotationDivision* last = n > 0 ? b->divisions.division(n - 1) : nullptr;
        // Beyond the right edge of the last column no column is chosen, and barLinePrompt then
        // does nothing.
        if (last && bx <= last->x + last->bounds.right) {
            for (int i = 0; i < n; ++i) {
                TNotationDivision* c = b->divisions.division(i);
                // With columns at x 40 and 100, the second begins at 40 + 60 / 2 = 70, so a mouse
                // at 65 still belongs to the first. The first column reaches left without limit.
                const int from = i == 0 ? std::numeric_limits<int>::min()
                                        : b->divisions.division(i - 1)->x + (c->x - b->divisions.division(i - 1)->x) / 2;
                if (from <= bx)
                    d = c;
            }
        }
    } else {
        for (int i = 0; i < b->divisions.count(); ++i) {
            TNotationDivision* c = b->divisions.division(i);
            // Columns stand from left to right, so the last one that begins at or before the mouse
            // wins. Each is widened by 6 to the left, which makes narrow symbols easier to hit.
            if (c->x + c->bounds.left - 6 <= bx)
                d = c;
        }
    }
    if (mouseMode != nmmEditingBarLines && b->endDivision && d != b->endDivision) {
        // Well to the right of the last event, more than 6 past its edge, the mouse is taken to be
        // at the end of the bar, whichever column the loop chose.
        const TNotationDivision* lastEvent = b->divisions.lastEventColumnExcept(b->endDivision);
        if (lastEvent && lastEvent->x + lastEvent->bounds.right + 6 < bx)
            d = b->endDivision;
    }
    hover.division = d;
    int mi = 0;
    if (!b->findInsertY(ry, 0, mi, after) || ry < b->measure(0)->y + b->measure(0)->bounds.top)
        return;
    TNotationMeasure* m = b->measure(mi);
    if (!m)
        return;
    hover.measure = m;
    hover.partIndex = mi;
    hover.part = partAt(mi);
    TNotationMeasureHit hit;
    hit.mouseMode = mouseMode;
    m->hitTest(bx, ry - m->y, hit);
    hover.noteName = hit.noteName;
    hover.octave = hit.octave;
    // An event takes precedence over the signatures. element then holds its voice and not the
    // event, which has a field of its own.
    if (hit.event) {
        hover.event = hit.event;
        hover.voiceIndex = hit.voiceIndex;
        hover.element = m->voiceAt(hit.voiceIndex);
    } else if (hit.child == &m->timeSig) {
        hover.element = &m->timeSig;
    } else if (hit.child == &m->keySig) {
        hover.element = &m->keySig;
    }
    // On a one-line percussion staff height does not select a pitch, so a fixed octave and name
    // replace whatever the hit test derived from y.
    if (m->clefType == NotationClef::Percussion && m->isOneLine()) {
        hover.octave = 5;
        hover.noteName = 2;
    }
}

// Runs the whole hover cycle for a point in score units. Each handler must set prompt->shown to
// keep the prompt, since a prompt that is not confirmed during this cycle is hidden at its end.
void TNotationScore::hoverAt(int x, int y)
{
    prompt->clearBeamNeighbours();
    beginHitTest(x, y);
    hitTest(x, y);
    hover.mouseX = x;
    hover.mouseY = y;
    // The hover record is filled even when the prompt is inactive, because the highlight modes
    // still need hover.event when a click comes.
    if (!prompt->active)
        return;
    const bool wasVisible = prompt->visible;
    prompt->shown = false;
    hoverAction();
    if (!prompt->shown)
        prompt->visible = false;
    // A prompt that has just vanished needs a repaint too, or its last image would stay on screen.
    if (wasVisible || prompt->visible)
        repaint();
}

void TNotationScore::hoverAction()
{
    switch (mouseMode) {
    case nmmEditingNotes:
    case nmmEditingChords:
        placePrompt(hover.mouseX, hover.mouseY);
        break;
    case nmmEditingBarLines: {
        // The bar-line prompt borrows the duration field with kind -5, which click checks for. If
        // no line can be offered, the earlier value returns.
        const int kind = prompt->duration;
        prompt->duration = -5;
        barLinePrompt();
        if (!prompt->shown)
            prompt->duration = kind;
        break;
    }
    case nmmEditingKeySig:
        keySigPrompt();
        break;
    case nmmEditingBeamingHard:
    case nmmEditingBeamingEasy:
        beamingHover();
        break;
    case nmmSelectToPlay:
        chooseUnit(playUnits);
        break;
    case nmmSelectToDelete:
        chooseUnit(npmBar);
        break;
    case nmmSelectToClear:
        chooseUnit(npmAll | npmPart | npmBar | npmMeasure);
        break;
    case nmmSelectSticky:
        // Over a part that is not editable no unit is allowed, so nothing there is outlined or
        // selected.
        chooseUnit(hover.part && !hover.part->editable ? 0 : stickyUnits);
        break;
    case nmmEditingFiguredChords:
    case nmmEditingJazzChords:
    case nmmDrillFiguredChords:
    case nmmDrillJazzChords:
        chordPrompt();
        break;
    default:
        break;
    }
}

// Picks the unit under the mouse from the allowed ones and stores it as hoverKind and hoverRange.
// Larger units are reached through zones: the left margin or a bar line for a part, the edge
// between parts for a bar, and both together for the whole score.
void TNotationScore::chooseUnit(int allowed)
{
    const bool allAllowed = allowed & npmAll;
    const bool partAllowed = allowed & npmPart;
    const bool barAllowed = allowed & npmBar;
    const bool measureAllowed = allowed & npmMeasure;
    const bool eventAllowed = allowed & npmEvent;
    bool inLeftArea = false, nearPartLine = false, onBarLine = false;
    if (hover.bar && hover.system) {
        const int indent = hover.systemIndex == 0 || partNamesEverySystem ? firstSystemIndent : otherSystemIndent;
        inLeftArea = hover.barInSystem == 0 && hover.mouseX - hover.system->x < indent + hover.bar->prefixWidth();
        onBarLine = hover.division && hover.division->kind == nskBarLine;
    }
    if (hover.measure && hover.system) {
        const int ry = hover.mouseY - hover.system->y;
        const int top = hover.measure->y + hover.measure->bounds.top;
        const int bottom = hover.measure->y + hover.measure->bounds.bottom;
        // Only edges shared with a neighbouring part count, not the score's outer ones. For a
        // measure from 40 to 100 with a part below it, y from 95 to 100 is near the line.
        nearPartLine = (hover.partIndex < partCount() - 1 && ry >= bottom - 5 && ry <= bottom)
            || (hover.partIndex > 0 && ry >= top && ry <= top + 5);
    }
    int kind = 0;
    if (allowed == 0) {
        kind = 0;
    } else if (eventAllowed && hover.event && hover.division && hover.division->kind == nskEvent) {
        kind = npmEvent;
    } else if (measureAllowed && hover.measure) {
        // The tests go from the largest unit to the smallest, because the zone for everything lies
        // inside the zones for part and bar. A score of one part and one bar counts as everything
        // at once.
        if (allAllowed && (((inLeftArea || onBarLine) && nearPartLine) || (partCount() == 1 && barCount() == 1)))
            kind = npmAll;
        else if (partAllowed && hover.part && (inLeftArea || onBarLine))
            kind = npmPart;
        else if (barAllowed && hover.bar && (nearPartLine || onBarLine))
            kind = npmBar;
        else
            kind = npmMeasure;
    } else if (barAllowed && hover.bar) {
        // No measure can be chosen here, so a bar is the default. Nearness to a part line now
        // means the whole score, provided that is allowed.
        if (!allAllowed)
            kind = partAllowed && hover.part && inLeftArea ? npmPart : npmBar;
        else if (nearPartLine || barCount() == 1)
            kind = npmAll;
        else
            kind = partAllowed && hover.part && inLeftArea ? npmPart : npmBar;
    } else if (!partAllowed || !hover.part) {
        kind = allAllowed && hover.bar ? npmAll : 0;
    } else if (!allAllowed) {
        kind = npmPart;
    } else {
        kind = inLeftArea || nearPartLine || onBarLine || partCount() == 1 ? npmAll : npmPart;
    }
    TNotationHoverRange range;
    switch (kind) {
    case npmAll:
        // The fields are part, bar and tick of the start, then of the end, and an end tick of -1
        // stands for the end of the bar. Three parts with eight bars give {0, 0, 0, 2, 7, -1}.
        range = {0, 0, 0, partCount() - 1, barCount() - 1, -1};
        break;
    case npmPart:
        range = {hover.partIndex, 0, 0, hover.partIndex, barCount() - 1, -1};
        break;
    case npmBar:
        range = {0, hover.barIndex, 0, partCount() - 1, hover.barIndex, -1};
        break;
    case npmMeasure:
        range = {hover.partIndex, hover.barIndex, 0, hover.partIndex, hover.barIndex, -1};
        break;
    case npmEvent:
        range = {hover.partIndex, hover.barIndex, hover.event->offset, hover.partIndex, hover.barIndex,
                 hover.event->offset};
        break;
    default:
        break;
    }
    hoverKind = kind;
    // This runs on each mouse move, so it asks for a repaint only when the outlined range really
    // changes.
    if (range != hoverRange) {
        hoverRange = range;
        repaint();
    }
}

void TNotationScore::clickAt(int x, int y)
{
    mouseMove(x, y);
    click();
}

// Removes the traces of hovering when the mouse leaves. The range test depends on the selection
// modes from nmmSelectToPlay to nmmSelectSticky standing together in the enumeration.
void TNotationScore::leave()
{
    if (mouseMode >= nmmSelectToPlay && mouseMode <= nmmSelectSticky) {
        hoverRange = TNotationHoverRange();
        hoverKind = 0;
        repaint();
    }
    if (prompt->beamNeighbours[0] || prompt->beamNeighbours[1]) {
        prompt->clearBeamNeighbours();
        repaint();
    }
    prompt->visible = false;
    // Methods that repeat the last hover test for mouseX >= 0, so -1 keeps them from bringing the
    // prompt back after the mouse has gone.
    hover.mouseX = hover.mouseY = -1;
    hover.singleSystem = false;
}

void TNotationScore::updateHover()
{
    if (hover.mouseX >= 0)
        hoverAt(hover.mouseX, hover.mouseY);
    repaint();
}

// Outlines a range chosen by the caller. hoverKind, which clickUnit reads, stays as it was, and
// the next hover in a unit mode may replace the range.
void TNotationScore::setHoverRange(const TNotationHoverRange& range)
{
    hoverRange = range;
    repaint();
}

void TNotationScore::clearHoverRange()
{
    hoverRange = TNotationHoverRange();
    hoverKind = 0;
    repaint();
}

// Checks that a range fits the present score and does not run backwards. Ranges are kept as
// indices, so one stored earlier can stop fitting once bars or parts are removed.
bool TNotationScore::isValidRange(const TNotationHoverRange& r) const
{
    if (!partAt(r.partFrom) || !partAt(r.partTo))
        return false;
    const TNotationBar* from = barAt(r.barFrom);
    const TNotationBar* to = barAt(r.barTo);
    if (!from || !to)
        return false;
    if (r.tickFrom < 0 || r.tickFrom >= from->length())
        return false;
    if (r.tickTo != -1 && (r.tickTo < 0 || r.tickTo >= to->length()))
        return false;
    auto key = [](int part, int bar, int tick) {
        // Positions compare by part, then bar, then tick. An end tick of -1 becomes the largest
        // integer and so comes after every real tick in its bar.
        return std::make_tuple(part, bar, tick == -1 ? std::numeric_limits<int>::max() : tick);
    };
    return !(key(r.partTo, r.barTo, r.tickTo) < key(r.partFrom, r.barFrom, r.tickFrom));
}

void TNotationScore::setSystemsBackground(bool on)
{
    // Transparent serves as the off state, and paint skips the fill when the alpha is 0.
    const QColor c = on ? QColor(109, 189, 69) : QColor(Qt::transparent);
    if (c == systemsBackground)
        return;
    systemsBackground = c;
    repaint();
}
// Switches a part between editable and locked and brings its measures, selection and label into
// line. It does nothing for an index without a part.
void TNotationScore::partEditToggled(int index, bool on)
{
    TNotationPart* p = partAt(index);
    if (!p)
        return;
    p->editable = on;
    for (int m = 0; m < p->count(); ++m)
        p->measureAt(m)->greyed = !on;
    p->selectAll(on && stickyKind == 1, stickyKind);
    if (on)
        p->setSelected(false, true, highlightColour, selection);
    else
        p->setSelected(true, true, notationLightGrey(), selection);
    TNotationSystem* first = system(0);
    TNotationStaff* staff = first && first->staves ? first->staves->staff(index) : nullptr;
    if (staff && !p->partName.isEmpty()) {
        const TNotationPart* next = partAt(index + 1);
        const TNotationPart* previous = partAt(index - 1);
        // A braced pair is treated together: the label keeps its colour while the other half is
        // editable. If part 0 has the brace and part 1 is editable, locking part 0 does not grey
        // its label.
        const bool bracedEditable = (p->hasBrace && next && next->editable) || (previous && previous->hasBrace && previous->editable);
        staff->labelColour = on || bracedEditable ? p->partNameColour : notationLightGrey();
    }
    repaint();
}

void TNotationScore::setPartTaps(int index, const TTapMarkList& taps)
{
    if (index < 0)
        return;
    // Parts before this one may have no taps yet, so empty lists fill the gap. With one list
    // stored and index 3, the list grows to four entries.
    while (partTaps.size() <= index)
        partTaps.append(TTapMarkList());
    partTaps[index] = taps;
}

namespace {
const QColor tealColour(0x08, 0xb8, 0x9d);
}

// Gives -1 for an invalid bar index and for a bar that no system owns, so callers must check
// before using the result.
int TNotationScore::systemIndexOfBar(int barIndex) const
{
    const TNotationBar* b = barAt(barIndex);
    if (!b || !b->owner)
        return -1;
    return systems.indexOf(b->owner);
}

// Finds the bar that contains a score tick by adding up bar lengths, and returns its start in
// barStart. With bars of 9600, tick 10000 gives index 1 and start 9600. Past the end the result is
// -1 and barStart holds the total length.
int TNotationScore::barAtTick(int tick, int& barStart) const
{
    barStart = 0;
    for (int i = 0; i < barCount(); ++i) {
        const int len = barAt(i)->length();
        if (tick < barStart + len)
            return i;
        barStart += len;
    }
    return -1;
}

void TNotationScore::paint(TCanvas* canvas, int top, int bottom, int left, int right)
{
    // The first paint does the layout if none has been done, since systems have no positions to
    // draw at before that. The measured size is not needed here.
    if (!laidOut) {
        laidOut = true;
        int h = 0, w = 0;
        layout(&h, &w);
        repaint();
    }
    canvas->save();
    if (systemsBackground.alpha() != 0)
        canvas->fillRect(0, systems.bounds.top, systems.bounds.right + 1, systems.bounds.height(), systemsBackground);
    canvas->setAntialiasing(false);
    const double scale = effectiveZoom() / 100.0;
    canvas->scale(scale, scale);
    if (systemCount() == 1) {
        system(0)->paintClipped(canvas, 0, 0, left, right);
    } else {
        for (int i = 0; i < systemCount(); ++i) {
            TNotationSystem* s = system(i);
            // Systems are ordered from top to bottom, so those above the visible area are skipped
            // and the first one below it ends the loop.
            if (s->y + s->bounds.bottom < top)
                continue;
            if (s->y + s->bounds.top > bottom)
                break;
            s->paintClipped(canvas, 0, 0, left, right);
        }
    }
    prompt->paintPrompt(canvas);
    if (crossX != 0 && crossY != 0) {
        canvas->drawLine(crossX - crossSize, crossY, crossX + crossSize, crossY, crossWidth, crossColour);
        canvas->drawLine(crossX, crossY - crossSize, crossX, crossY + crossSize, crossWidth, crossColour);
    }
    // Overlays come after the systems so that they lie on top. The range is checked again because
    // the score may have changed since it was set.
    if (isValidRange(hoverRange))
        paintHoverRange(canvas, hoverRange);
    if (timeScale > 0)
        paintTaps(canvas);
    if (playPosition >= 0)
        paintPlayLine(canvas);
    canvas->restore();
}

// Draws a box around a range. A range within one part that runs over several systems becomes one
// box per system, while a range over several parts gets a single box from the first system to the
// last.
void TNotationScore::paintHoverRange(TCanvas* canvas, const TNotationHoverRange& r)
{
    TNotationBar* from = barAt(r.barFrom);
    TNotationBar* to = barAt(r.barTo);
    const int sa = systemIndexOfBar(r.barFrom);
    const int sb = systemIndexOfBar(r.barTo);
    if (!from || !to || sa < 0 || sb < 0 || !partAt(r.partFrom) || !partAt(r.partTo))
        return;
    if (!from->measure(r.partFrom) || !to->measure(r.partTo))
        return;
    if (r.partFrom == r.partTo && sa < sb) {
        for (int i = sa; i <= sb; ++i) {
            TNotationSystem* s = system(i);
            TNotationHoverRange piece = r;
            const int firstBar = bars.indexOf(s->bar(0));
            const int lastBar = bars.indexOf(s->bar(s->count() - 1));
            // Each piece is cut to its system's bars. For bars 2 to 9 over systems of four bars,
            // the pieces are 2 to 3, 4 to 7 and 8 to 9. Each lies in one system, so the recursive
            // call does not split again.
            piece.barFrom = std::max(r.barFrom, firstBar);
            piece.barTo = std::min(r.barTo, lastBar);
            // A piece that does not hold the real start or end runs from tick 0 or to the end of
            // its bar, as the given ticks apply only to the outermost bars.
            if (piece.barFrom != r.barFrom)
                piece.tickFrom = 0;
            if (piece.barTo != r.barTo)
                piece.tickTo = -1;
            paintHoverRange(canvas, piece);
        }
        return;
    }
    const TNotationSystem* a = system(sa);
    const TNotationSystem* b = system(sb);
    int topY, bottomY;
    if (r.partFrom > 0) {
        const TNotationMeasure* m = from->measure(r.partFrom);
        topY = a->y + m->y + m->bounds.top;
    } else {
        // Rows of jazz chords above the first part stay outside the box. Two rows move the top
        // down by 3 + 60 = 63.
        topY = a->y + a->bounds.top + 1 + (jazzRows > 0 ? 3 + 30 * jazzRows : 0);
    }
    if (r.partTo == partCount() - 1) {
        bottomY = b->y + b->bounds.bottom - 1 - 32 * figuredRows;
    } else {
        const TNotationMeasure* m = to->measure(r.partTo);
        bottomY = b->y + m->y + m->bounds.bottom;
    }
    const TNotationBar* reference = sa < sb ? system(sa + 1)->bar(0) : from;
    int leftX = reference->x;
    const TNotationDivision* d = reference->eventDivisionAt(r.tickFrom);
    if (r.tickFrom == 0 && justified == njSingleMiddle)
        leftX += reference->prefixWidth() + 2;
    else if (d && reference == from)
        leftX += d->x + d->bounds.left - 6;
    else
        leftX += 2;
    int rightX = to->x;
    if (r.tickTo == -1) {
        rightX += to->barLineX() - 8;
    } else {
        const TNotationDivision* e = to->divisionAfterEvents(r.tickTo);
        const TNotationDivision* at = to->eventDivisionAt(r.tickTo);
        Q_UNUSED(at);
        // The box ends 8 before the column that follows the last tick, or before the bar line if
        // no column follows.
        rightX += (e ? e->x + e->bounds.left : to->barLineX()) - 8;
    }
    // Time-scaled bars stand in columns: a whole-score box ends with the fullest system's bars.
    if (timeScale > 0 && sa < sb && r.barFrom == 0 && r.barTo == barCount() - 1) {
        const TNotationSystem* full = system(sb - 1);
        const TNotationBar* closing = full->bar(full->count() - 1);
        rightX = closing->x + closing->barLineX() - 8;
    }
    canvas->drawShape(leftX, topY, rightX - leftX + 1, bottomY - topY + 1, 2,
                      mouseMode == nmmSelectToDelete || mouseMode == nmmSelectToClear ? QColor(0xFF, 0, 0) : tealColour,
                      QColor(Qt::transparent));
}

// Draws the line that follows playback through the parts being played. The stored part range and
// position may no longer fit the score, so both are checked before use.
void TNotationScore::paintPlayLine(TCanvas* canvas)
{
    if (!showPlayLine || barCount() == 0 || partCount() == 0 || !partAt(playPartFrom) || !partAt(playPartTo))
        return;
    int start = 0;
    const int index = barAtTick(playPosition, start);
    TNotationBar* b = barAt(index);
    if (!b || b->count() < partCount())
        return;
    const int si = systemIndexOfBar(index);
    if (si < 0)
        return;
    const TNotationSystem* s = system(si);
    int topY, bottomY;
    if (playPartFrom > 0) {
        topY = s->y + b->measure(playPartFrom)->y + b->measure(playPartFrom)->bounds.top + 5;
    } else {
        topY = s->y + s->bounds.top + 5;
        // The line starts below the jazz chord rows: one row moves it by 30, two by 62. The
        // figured rows shorten it at the bottom in a similar way.
        if (jazzRows > 0)
            topY += jazzRows * 32 - 2;
    }
    if (playPartTo == partCount() - 1) {
        bottomY = s->y + s->bounds.bottom - 5;
        if (figuredRows > 0)
            bottomY -= figuredRows * 34 - 2;
    } else {
        bottomY = s->y + b->measure(playPartTo)->y + b->measure(playPartTo)->bounds.bottom - 5;
    }
    // The column is looked up 24 ticks ahead of the position. If none is found, the line stands
    // just inside the bar's left edge.
    const TNotationDivision* d = b->eventDivisionAt(playPosition - start + 24);
    const int px = b->x + (d ? d->x + d->bounds.left - 2 : 2);
    canvas->drawLine(px, topY, px, bottomY, 2, tealColour);
}

// Draws the tap marks of each part at places proportional to their time. A table of start, end,
// width and duration per bar is built first, so that each tap needs only a lookup and a linear
// scaling.
void TNotationScore::paintTaps(TCanvas* canvas)
{
    if (barCount() == 0)
        return;
    QList<int> starts, ends, widths, durations;
    int running = 0;
    for (int i = 0; i < barCount(); ++i) {
        const TNotationBar* b = barAt(i);
        int width = barExtraWidth;
        int duration = b->timeSigLength();
        if (b->irregularLength > 0 && b->timeSigLength() > 0) {
            // Irregular bars shrink in proportion. With width 400, a signature length of 9600 and
            // an irregular length of 2400, the width becomes 100. Multiplying first matters, as
            // 2400 / 9600 in integers would be 0.
            width = width * b->irregularLength / b->timeSigLength();
            duration = duration * b->irregularLength / b->timeSigLength();
        }
        starts << running;
        running += duration;
        ends << running;
        widths << width;
        durations << duration;
    }
    canvas->save();
    canvas->setAntialiasing(true);
    for (int p = 0; p < partTaps.size() && p < partCount(); ++p) {
        for (const TTapMark& tap : partTaps.at(p)) {
            int index = 0;
            int time = tap.time;
            // Flagged taps and kinds other than 1 and 2 go to the bar that contains their time.
            // The rest keep their stored bar, so their time may lie before or after it and the
            // mark is drawn beyond its edge.
            if (tap.flag || (tap.kind != 1 && tap.kind != 2)) {
                index = barCount() - 1;
                for (int i = 0; i < barCount(); ++i)
                    if (ends.at(i) > time) {
                        index = i;
                        break;
                    }
            } else {
                index = std::clamp(tap.barIndex, 0, barCount() - 1);
            }
            // A tap at or after the end of the score is pulled back to the last tick, so that it
            // is drawn inside the final bar.
            if (index == barCount() - 1 && time >= ends.at(index))
                time = ends.at(index) - 1;
            const TNotationBar* b = barAt(index);
            const int si = systemIndexOfBar(index);
            // The duration is the divisor in the position below, so a bar without length cannot
            // take a mark.
            if (si < 0 || durations.at(index) <= 0)
                continue;
            const TNotationSystem* s = system(si);
            const TNotationStaff* staff = s->staves->staff(p);
            const TNotationMeasure* lastMeasure = b->measure(b->count() - 1);
            if (!staff || !lastMeasure)
                continue;
            // With width 400 and duration 9600, a tap 4800 after the bar's start lies 200 past the
            // prefix, plus the fixed 18.
            const int tx = b->prefixWidth() + widths.at(index) * (time - starts.at(index)) / durations.at(index) + b->x + 18;
            const int ty = s->y + staff->y + staff->bounds.bottom - lastMeasure->marginBottom - 13;
            if (!tap.flag)
                canvas->drawPolygon(tx, ty, 11, 5, tap.colour);
            else if (tap.kind == 5)
                canvas->drawLine(tx, ty, tx, ty + 11, 3, tap.colour);
            else
                canvas->drawLine(tx, ty - 10, tx, ty + 11, 1, QColor(0x90, 0x90, 0x90));
        }
    }
    canvas->restore();
}

TMidiPlay* TNotationScore::player()
{
    return TAudioSystem::instance()->midiPlay();
}

// Plays the score in all its parts from the beginning. Track settings go in before the optional
// program reset, so the reset has the last word on programs.
bool TNotationScore::playAll()
{
    TMidiPlayTrackSet list;
    getPlayNotes(list, -1);
    applyTrackSettings(list.tracks);
    if (resetMelodicPrograms)
        resetPrograms(list.tracks);
    return play(list, barCount(), 0, partCount() - 1, 0);
}

// Plays a single part from the beginning, prepared in the same order as in playAll. Both ends of
// the range are this part, so the play line covers it alone.
bool TNotationScore::playPart(int index)
{
    if (!partAt(index))
        return false;
    TMidiPlayTrackSet list;
    getPlayNotes(list, index);
    applyTrackSettings(list.tracks);
    if (resetMelodicPrograms)
        resetPrograms(list.tracks);
    return play(list, barCount(), index, index, 0);
}

// Plays one bar within the current part range; a negative index plays the whole score, or the
// single part if the range holds just one. Call setPlayRange or an earlier play first if the range
// matters.
bool TNotationScore::playBar(int index)
{
    if (index < 0)
        return playPartFrom == playPartTo ? playPart(playPartFrom) : playAll();
    if (!barAt(index))
        return false;
    TMidiPlayTrackSet list;
    for (int p = 0; p < partCount(); ++p) {
        if (playPartFrom == playPartTo && p != playPartFrom)
            continue;
        partAt(p)->measurePlayNotes(list.tracks, index, p + 1);
    }
    applyTrackSettings(list.tracks);
    // No metronome bars are asked for here, though a count-in can still be added by play. The
    // present play position becomes the offset, so the line goes on from where it stands.
    return play(list, 0, playPartFrom, playPartTo, playPosition);
}

// Sets the same three fields as play, without starting any sound, and scrolls back to the
// beginning.
void TNotationScore::setPlayRange(int from, int to, int offset)
{
    playPartFrom = from;
    playPartTo = to;
    playOffset = offset;
    scrollTo(0, 0);
}

// Stops whatever is sounding and starts the given tracks. Returns false if no track has notes, in
// which case the old playback has ended already and the stored range and offset stay as they were.
bool TNotationScore::play(const TMidiPlayTrackSet& list, int metronomeBars, int partFrom, int partTo, int offset)
{
    TAudioSystem* audio = TAudioSystem::instance();
    TMidiPlay* midi = audio->midiPlay();
    midi->stop();
    audio->stopWavePlay();
    midi->openOutput(true);
    bool any = false;
    for (const TMidiPlayTrack& t : list.tracks)
        any = any || !t.notes.isEmpty();
    if (!any)
        return false;
    TSMF smf;
    smf.setFromTrackSet(list);
    // Switching the metronome off removes only its own bars. The count-in is governed by
    // countInBars and still adds clicks.
    if (!metronome)
        metronomeBars = 0;
    const bool clicks = metronomeBars > 0 || countInBars > 0;
    if (clicks) {
        TMidiCountInRequest request;
        request.metronomeBars = metronomeBars;
        request.countInBars = countInBars;
        request.accentNote = 76;
        request.otherNote = 77;
        smf.addCountIn(request);
    }
    // These are stored before playback starts, because setPlayPosition adds playOffset to each
    // position it is given.
    playPartFrom = partFrom;
    playPartTo = partTo;
    playOffset = offset;
    if (playReceiver)
        midi->setNotationReceiver(playReceiver);
    midi->playSMF(smf, playUsesMeter, clicks, 0);
    return true;
}

// Converts a playback position to score ticks and moves the play line. A negative value stores -1,
// which paint takes as no line.
void TNotationScore::setPlayPosition(int midiTicks)
{
    if (midiTicks < 0) {
        playPosition = -1;
    } else {
        // 1024 MIDI ticks correspond to 9600 score ticks, so 512 becomes 4800 before the offset is
        // added. The product is formed in 64 bits, since a 32-bit one would overflow above 223696
        // MIDI ticks.
        qint64 position = qint64(midiTicks) * 9600 / 1024 + playOffset;
        if (position > 0 && playPositionScale > 0)
            position *= playPositionScale;
        playPosition = int(position);
    }
    repaint();
}

// Translates a playback position into bar number, beat and remaining ticks. On failure it returns
// false with all three at 0. Unlike setPlayPosition it does not apply playPositionScale.
bool TNotationScore::playPositionInfo(int midiTicks, int& barNumber, int& beat, int& ticksInBeat) const
{
    barNumber = beat = ticksInBeat = 0;
    if (midiTicks < 0 || barCount() == 0)
        return false;
    const qint64 position = qint64(midiTicks) * 9600 / 1024 + playOffset;
    if (position < 0)
        return false;
    int start = 0;
    const int index = barAtTick(int(position), start);
    const TNotationBar* b = barAt(index);
    // A position past the end finds no bar, and a beat unit of 0 would make the divisions below
    // fail.
    if (!b || b->beatUnitTicks() == 0)
        return false;
    // With an anacrusis the opening bar is number 0, so the first full bar is still number 1.
    barNumber = anacrusisLength > 0 ? index : index + 1;
    // Beats count from 1. At 6000 ticks into a bar with beats of 2400, this gives beat 3 and 1200
    // ticks within it.
    beat = int(position - start) / b->beatUnitTicks() + 1;
    ticksInBeat = int(position - start) % b->beatUnitTicks();
    return true;
}

void TNotationScore::setPromptDuration(int durationType, int dots)
{
    prompt->duration = durationType;
    prompt->dotCount = dots;
    // The hover runs again so that the prompt fits the new duration at once. When
    // promptFollowsDurations and snapping are on in a note mode, an event under the mouse can
    // replace the value just set.
    if (hover.mouseX >= 0)
        hoverAt(hover.mouseX, hover.mouseY);
    repaint();
}
