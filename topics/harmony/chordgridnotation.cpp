/*
 * Lays out a chord progression for answering, with chord cells under the events of one voice,
 * reads back what was entered, and builds the page that sets answers beside the correct version.
 * Voice numbers 0 to 3 are translated to a staff and a slot through one table, which filling,
 * reading and review share. buildAnswerGrid comes first: it stores the modes, the cells and the
 * voice they hang on, and reading and click handling depend on these. A click on a cell and a
 * click on the staff both end in the same signal with a chord index. buildResultGrid is static and
 * works on the notations of the result form instead.
 */
#include "topics/harmony/chordgridnotation.h"

#include "notation/compare.h"
#include "notation/editor/notepalette.h"
#include "notation/symbols/event.h"
#include "notation/symbols/eventdivision.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/voice.h"
#include "runners/base/resultpage.h"
#include "theory/harmony.h"
#include "theory/harmonydata.h"
#include "widgets/chords/chordwidgets.h"
#include "widgets/widgetutilities.h"

#include <QScrollBar>

namespace {

// Voice placement: staff, voice in staff, stem direction value, colour when entered.
struct Placement {
    int staff;
    int slot;
    int stem;
    const char *colour;
};
// Indexed by voice number, in the same order as the first four entries of the modes array. The
// voices of a staff take different slots and stem values, so they can share it.
const Placement placements[4] = {
    {1, 1, 1, "#33B500"}, // bass
    {1, 0, 2, "blue"},    // tenor
    {0, 1, 1, "#33B500"}, // alto
    {0, 0, 2, "blue"},    // soprano
};

// The kind asks for chord frames, the widget class makeCells and setCell cast to. The rows value
// is 1 for a plain cell row and 2 when the review needs a second row for the answers.
TNotationEditBoxOptions cellOptions(int part, int voice, int rows)
{
    TNotationEditBoxOptions o;
    o.forNotes = true;
    o.forRests = true;
    o.width = 65;
    o.height = 32;
    o.kind = TNotationEditBoxOptions::kindChordFrame;
    o.part = part;
    o.voice = voice;
    o.rows = rows;
    return o;
}

} // namespace

TChordGridNotation::TChordGridNotation(QWidget *parent) : TNotation(parent)
{
    connect(this, &TNotation::Clicked, this, &TChordGridNotation::notationClicked);
}

// There is no range check, so voice must be 0 to 3. Tenor, voice 1, gives staff 1 and slot 0.
void TChordGridNotation::placeVoice(int voice, int &part, int &slot)
{
    part = placements[voice].staff;
    slot = placements[voice].slot;
}

// Parts that remain after clear() are removed one by one from the front, so the staves added below
// are the only ones and their indexes match the placement table. Without withVoices the score is
// left with no parts.
void TChordGridNotation::fillScore(TNotation &score, const THar_Harmony &harmony, bool showKey, bool withVoices)
{
    score.clear();
    while (score.partCount() > 0)
        score.deletePart(0);
    // Barred in the progression's metre.
    score.defaultTimeSig = harmony.parameters().timeSignature;
    if (withVoices) {
        // The order of insertion matters: treble becomes staff 0 and bass staff 1, as the
        // placement table expects.
        TNotationPart *treble = score.insertPart(-1);
        treble->setClef(NotationClef::Treble);
        treble->hasBrace = true;
        TNotationPart *bass = score.insertPart(-1);
        bass->setClef(NotationClef::Bass);
        for (TNotationPart *p : {treble, bass})
            for (int slot = 0; slot < 2; ++slot)
                p->setEventColour(slot, Qt::black);
        if (showKey) {
            score.setKey(harmony.key());
        }
    }
}

// Boxes of another class are left out. Position j in the returned list is taken by the callers as
// chord j of the progression.
QList<TChordFrame *> TChordGridNotation::makeCells(TNotation &score, int part, int voice)
{
    QList<TChordFrame *> out;
    const QList<QWidget *> boxes = score.createLineEditBoxes(cellOptions(part, voice, 1));
    for (QWidget *w : boxes)
        if (auto *frame = qobject_cast<TChordFrame *>(w))
            out.append(frame);
    return out;
}

// Starts from the correct voice and turns its notes into rests, so the student finds the right
// rhythm without the pitches. With firstNoteGiven and four notes, note 0 keeps its pitch and notes
// 1 to 3 become rests. A missing staff leaves everything as it is.
void TChordGridNotation::fillEnteredVoice(const THar_Harmony &harmony, int voice, bool firstNoteGiven)
{
    int staff = 0, slot = 0;
    placeVoice(voice, staff, slot);
    TNotationPart *p = part(staff);
    if (!p)
        return;
    TMidiPlayNoteList notes;
    harmony.voiceNotes(notes, voice);
    for (int i = 0; i < notes.size(); ++i)
        if (!(firstNoteGiven && i == 0))
            notes[i].rest = true;
    p->setPlayNotes(notes, this, slot, placements[voice].stem, true);
    // Comes after setPlayNotes because the flag sits on the events that call creates. The whole
    // slot is opened first, then the given note is locked again.
    setVoiceEditable(*p, slot, true);
    // The given first note is shown, not entered.
    if (firstNoteGiven)
        if (TNotationMeasure *m = p->measureAt(0))
            if (TNotationVoice *v = m->voiceAt(slot))
                if (v->count() > 0)
                    v->event(0)->editable = false;
}

// The flag is set per event, so events created later do not inherit it; call this again after
// refilling a voice. Measures without the voice are passed over.
void TChordGridNotation::setVoiceEditable(TNotationPart &part, int slot, bool editable)
{
    for (int m = 0; m < part.count(); ++m)
        if (TNotationVoice *v = part.measureAt(m)->voiceAt(slot))
            for (int e = 0; e < v->count(); ++e)
                v->event(e)->editable = editable;
}

// Works in a fixed order: drop the old cells, fill the staves, remove unused ones, lay out, and
// only then create the cells, since these are placed from the events of the finished score.
void TChordGridNotation::buildAnswerGrid(const THar_Harmony &harmony, bool firstChordGiven, bool firstNoteGiven,
                                         bool showKey, const std::array<int, 5> &modes, TfrmNotePalette *palette,
                                         const THar_LabelStyle &style)
{
    TUpdatesLock lock(this);
    deleteEditBoxes();
    // The list holds plain pointers to the edit boxes just deleted, so it must be emptied before
    // anything walks it again.
    m_cells.clear();
    m_selected = -1;
    m_modes = modes;
    // Modes other than 0 and 1 count in neither total. Modes {0, 1, 2, 2, 0} give one entered
    // voice, one shown voice and chord symbols asked.
    int entered = 0, shown = 0;
    for (int v = 0; v < 4; ++v) {
        if (modes[size_t(v)] == 0)
            ++entered;
        else if (modes[size_t(v)] == 1)
            ++shown;
    }
    const bool chordsAsked = modes[4] == 0;
    const bool chordsShown = modes[4] == 1;

    reset();
    // Only chord symbols asked: the staff stands close to its cells.
    if (chordsAsked && entered == 0) {
        // Set after reset() so that it cannot undo these values.
        measureMarginTop = measureMarginBottom = 0;
        measureMinimumAbove = measureMinimumBelow = 0;
        systemMarginTop = systemMarginBottom = 0;
        if (shown > 0)
            measureMinimumAbove = 4;
    }
    int cellPart = -1, cellVoice = -1;
    if (entered == 0 && shown == 0) {
        // The progression's rhythm alone on a percussion line.
        TMidiPlayNoteList rhythm;
        harmony.voiceNotes(rhythm, 0);
        // Every note is made to sound at one pitch, so just the durations of the bass voice remain
        // visible.
        for (TMidiPlayNote &n : rhythm) {
            n.rest = false;
            n.noteNum = 60;
        }
        clear();
        while (partCount() > 0)
            deletePart(0);
        defaultTimeSig = harmony.parameters().timeSignature;
        TNotationPart *perc = insertPart(-1);
        perc->makePercussion();
        perc->setPlayNotes(rhythm, this, 0, 2, true);
        perc->editable = false;
        cellPart = 0;
        cellVoice = 0;
    } else {
        fillScore(*this, harmony, showKey, true);
        // The palette offers a voice button for each voice to enter.
        TNotePaletteButtons buttons = palette ? palette->buttons() : TNotePaletteButtons(0x5F08);
        buttons.setButton(1, false);
        buttons.setVoiceButton(1, false);
        buttons.setVoiceButton(2, false);
        bool used[2] = {false, false};
        // Runs from soprano down to bass, and the first voice that is entered or shown fixes where
        // the cells hang. They therefore follow the highest voice in use: with only tenor and bass
        // on the staves, part 1 and slot 0.
        for (int v = 3; v >= 0; --v) {
            const int mode = modes[size_t(v)];
            int staff = 0, slot = 0;
            placeVoice(v, staff, slot);
            TNotationPart *p = part(staff);
            if (mode == 0) {
                used[staff] = true;
                p->editable = true;
                p->setEventColour(slot, QColor(QLatin1String(placements[v].colour)));
                p->setStemDirection(slot, placements[v].stem);
                fillEnteredVoice(harmony, v, firstNoteGiven);
                // Palette voice buttons count from 1, so slot 0 is button 1. Soprano and tenor
                // share button 1, alto and bass button 2.
                buttons.setVoiceButton(slot + 1, true);
                if (cellPart < 0) {
                    cellPart = staff;
                    cellVoice = slot;
                }
            } else if (mode == 1) {
                used[staff] = true;
                TMidiPlayNoteList notes;
                harmony.voiceNotes(notes, v);
                p->setStemDirection(slot, placements[v].stem);
                p->setPlayNotes(notes, this, slot, placements[v].stem, true);
                setVoiceEditable(*p, slot, false);
                if (cellPart < 0) {
                    cellPart = staff;
                    cellVoice = slot;
                }
            }
        }
        // Both flags of each staff are cleared first and then set for entered voices alone, so a
        // shown voice stays locked even when it shares its staff with an entered one. This must
        // precede the removal of staves, while the table's staff numbers still hold.
        for (int staff = 0; staff < 2; ++staff) {
            TNotationPart *p = part(staff);
            if (!p)
                continue;
            p->voice1Editable = false;
            p->voice2Editable = false;
        }
        for (int v = 0; v < 4; ++v)
            if (modes[size_t(v)] == 0) {
                int staff = 0, slot = 0;
                placeVoice(v, staff, slot);
                (slot == 0 ? part(staff)->voice1Editable : part(staff)->voice2Editable) = true;
            }
        // The bass staff has to go first, because deleting staff 0 would renumber it. If the
        // treble goes, the bass becomes staff 0 and cellPart moves from 1 to 0 with it. At least
        // one staff remains, since this branch has an entered or shown voice.
        if (!used[1])
            deletePart(1);
        if (!used[0]) {
            deletePart(0);
            if (cellPart == 1)
                cellPart = 0;
        }
        if (palette) {
            setNotePalette(palette);
            palette->setButtons(buttons);
            palette->selectNoteButton(4);
        }
        if (entered > 0) {
            // The palette's voice buttons follow the part under the mouse.
            promptFollowsDurations = true;
            setMouseMode(3, true);
        }
    }
    // The cells are built from these bars and events, so both calls must come before makeCells.
    // The cell position is stored after staves were removed and is therefore the final index.
    syncBarsAndMeasures();
    relayout();
    m_cellPart = cellPart;
    m_cellVoice = cellVoice;

    if (chordsAsked || chordsShown) {
        // The minimum width equals the cell width in cellOptions, which gives each cell the room
        // it takes up.
        setEventMinWidths(65, false, true, cellPart, cellVoice);
        m_cells = makeCells(*this, cellPart, cellVoice);
        const QList<THar_ChordSlot *> &chordSlots = harmony.chords();
        for (int j = 0; j < m_cells.size(); ++j) {
            TChordFrame *cell = m_cells.at(j);
            // Gives null when there are more cells than chord slots; such a cell is treated as an
            // empty one with number 0.
            const THar_ChordSlot *slot = chordSlots.value(j);
            cell->setJazz(false);
            cell->setDisplayState(true);
            const bool given = chordsAsked && firstChordGiven && j == 0;
            if ((chordsShown || given) && slot && slot->chord) {
                cell->setChord(harmony.chordLabel(slot->chord, true));
                cell->setChordNum(slot->chord->number);
                if (chordsShown)
                    cell->setAttribute(Qt::WA_TransparentForMouseEvents, true);
                if (given) {
                    // The disabled state is what marks the given chord: clearing, selecting and
                    // clicking all pass over disabled cells. The palette change keeps its
                    // background white although it is disabled.
                    cell->setEnabled(false);
                    QPalette pal = cell->palette();
                    pal.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
                    cell->setPalette(pal);
                }
            } else {
                // The slot shares its name with a signal that takes two integers; qOverload<>
                // picks the version without arguments.
                connect(cell, &TChordFrame::clicked, this, qOverload<>(&TChordGridNotation::answerClicked));
                cell->setFrameShape(QFrame::Box);
                cell->setChordNum(0);
            }
        }
        Q_UNUSED(style);
    }
    if (!chordsAsked) {
        m_selected = -1;
        for (TChordFrame *c : m_cells)
            if (c->isEnabled())
                c->setSelected(false);
        scrollTo(0, 0);
    } else {
        // Selection starts at the first cell the student can fill, which is cell 1 when chord 0 is
        // given.
        selectAnswer(firstChordGiven ? 1 : 0, true);
    }
    relayout();
}

// Entries outside 0 to 4 are ignored. Bars and layout are updated once after the loop, however
// many voices the list names.
void TChordGridNotation::clearParts(const THar_Harmony &harmony, bool firstNoteGiven, const QList<int> &parts)
{
    bool refilled = false;
    for (int p : parts) {
        if (p == 4) {
            clearChordAnswers();
        } else if (p >= 0 && p < 4) {
            fillEnteredVoice(harmony, p, firstNoteGiven);
            refilled = true;
        }
    }
    if (refilled) {
        syncBarsAndMeasures();
        relayout();
    }
    // A disabled first cell means that the first chord was given, so the selection goes to cell 1
    // instead of 0.
    selectAnswer(!m_cells.isEmpty() && !m_cells.first()->isEnabled() ? 1 : 0, true);
}

// Number and text are cleared together, as they are stored separately. A given chord keeps both,
// because its cell is disabled.
void TChordGridNotation::clearChordAnswers()
{
    TUpdatesLock lock(this);
    for (TChordFrame *c : m_cells)
        if (c->isEnabled()) {
            c->setChordNum(0);
            c->setChord(QString());
        }
}

// An index outside the grid returns 0, the same value as a cell that was not answered.
int TChordGridNotation::answerChord(int index) const
{
    const TChordFrame *c = m_cells.value(index);
    return c ? c->chordNum() : 0;
}

// Returns one entry per cell, including the given chord and 0 for blanks, so positions in the list
// equal chord indexes.
void TChordGridNotation::answerChords(QList<int> &out) const
{
    out.clear();
    for (const TChordFrame *c : m_cells)
        out.append(c->chordNum());
}

// The text is not derived from the number, so the caller must pass a matching pair. An index
// outside the grid does nothing.
void TChordGridNotation::setAnswerChord(int index, int chordNum, const QString &text)
{
    if (TChordFrame *c = m_cells.value(index)) {
        c->setChordNum(chordNum);
        c->setChord(text);
    }
}

// Selects one enabled cell and deselects the other enabled ones. If index names a disabled or
// nonexistent cell, m_selected ends as -1, so -1 can be passed to clear the selection.
void TChordGridNotation::selectAnswer(int index, bool ensureVisible)
{
    m_selected = -1;
    for (int i = 0; i < m_cells.size(); ++i) {
        TChordFrame *c = m_cells.at(i);
        if (!c->isEnabled())
            continue;
        c->setSelected(i == index);
        if (i == index)
            m_selected = index;
    }
    if (!ensureVisible)
        return;
    // The first two cells scroll to the very start, which also brings the beginning of the staff
    // into view. A later index that could not be selected leaves the scroll position alone.
    if (index > 1 && m_selected >= 0)
        ensureWidgetVisible(m_cells.at(m_selected), 50, 50);
    else if (index <= 1)
        scrollTo(0, 0);
}

TMidiPlayNoteList TChordGridNotation::voiceAnswer(int voice) const
{
    TMidiPlayNoteList out;
    // The modes start as 2, so this also returns an empty list before a grid was built.
    if (voice < 0 || voice > 3 || m_modes[size_t(voice)] > 1)
        return out;
    // Staves that hold no voice were removed: the remaining one is staff 0.
    int staff = 0, slot = 0;
    placeVoice(voice, staff, slot);
    bool trebleUsed = false;
    // Voices 2 and 3 are the ones on the treble staff. With modes {0, 1, 2, 2} neither is in use,
    // so bass is read from staff 0, slot 1 rather than from staff 1.
    for (int v = 2; v <= 3; ++v)
        trebleUsed = trebleUsed || m_modes[size_t(v)] <= 1;
    if (!trebleUsed)
        staff = 0;
    const TNotationPart *p = staff < partCount() ? const_cast<TChordGridNotation *>(this)->part(staff) : nullptr;
    if (p)
        p->getPlayNotes(out, slot);
    return out;
}

void TChordGridNotation::answerClicked()
{
    // The cell is identified through sender(), so this slot works only when called by a signal. A
    // frame that is no longer in the list gives index -1 and emits nothing.
    auto *frame = qobject_cast<TChordFrame *>(sender());
    if (!frame || !frame->isEnabled())
        return;
    const int index = m_cells.indexOf(frame);
    if (index >= 0)
        emit answerClicked(index, frame->chordNum());
}

// Turns a click on the staff into a chord index: find the clicked time within the bar, then count
// the events of the cells' voice that lie before it.
void TChordGridNotation::notationClicked()
{
    // The click may have entered a note: look at what lies under the pointer now.
    updateHover();
    if (!hover.part || hover.barIndex < 0)
        return;
    // The time within the bar of the column clicked, in any part and voice.
    int tick = -1;
    // A column can span several parts, and the first one with an event in it supplies the time.
    // When the column gives none, the event under the pointer is used.
    if (const auto *column = dynamic_cast<const TNotationBarEventDivision *>(hover.division))
        for (int i = 0; i < column->count() && tick < 0; ++i)
            if (const TNotationEventDivision *d = column->part(i))
                if (d->count() > 0 && d->event(0))
                    tick = d->event(0)->offset;
    if (tick < 0 && hover.event)
        tick = hover.event->offset;
    if (tick < 0)
        return;
    // The cells stand under the events of their part and voice: count those before the time.
    const TNotationPart *counted = m_cellPart >= 0 && m_cellPart < partCount() ? part(m_cellPart) : hover.part;
    const int slot = m_cellVoice >= 0 ? m_cellVoice : 0;
    // All events of earlier bars count, then those of the clicked bar that start before the time.
    // With four events in bar 0 and a click in bar 1 at offset 24 among events at 0, 24 and 48,
    // the result is 4 + 1 = 5, cell 5.
    int count = 0;
    for (int b = 0; b < hover.barIndex; ++b) {
        const TNotationMeasure *m = counted->measureAt(b);
        const TNotationVoice *v = m ? m->voiceAt(slot) : nullptr;
        if (v)
            count += v->count();
    }
    const TNotationMeasure *m = counted->measureAt(hover.barIndex);
    const TNotationVoice *v = m ? m->voiceAt(slot) : nullptr;
    if (!v)
        return;
    for (int e = 0; e < v->count(); ++e)
        if (v->event(e)->offset < tick)
            ++count;
    // Drops clicks past the last cell and on the given chord. When the grid has no cells, nothing
    // is emitted.
    if (count >= 0 && count < m_cells.size() && m_cells.at(count)->isEnabled())
        emit answerClicked(count, m_cells.at(count)->chordNum());
}

// Any voice with an answered value above 0 leads to two notations, the correct one above and the
// student's below. Otherwise a single notation shows the progression, and chord answers go into a
// second row of cells under it.
void TChordGridNotation::buildResultGrid(const THar_Harmony &harmony, bool showKey, const QList<int> &chordAnswers,
                                         const QList<TMidiPlayNoteList> &voiceAnswers,
                                         const std::array<int, 4> &answered, int chordSymbols,
                                         const THar_LabelStyle &style, TResultForm *form)
{
    bool two = false;
    for (int a : answered)
        two = two || a > 0;
    TNotation *upper = nullptr;
    TNotation *lower = nullptr;
    if (two) {
        form->showTwoNotationPage();
        upper = form->upperNotation();
        lower = form->lowerNotation();
    } else {
        form->showSingleNotationPage(harmony.parameters().timeSignature);
        upper = form->singleNotation();
    }
    const int tonality = harmony.key().keyTonality;
    auto fill = [&](TNotation *score, bool student) {
        fillScore(*score, harmony, showKey, true);
        for (int v = 3; v >= 0; --v) {
            int staff = 0, slot = 0;
            placeVoice(v, staff, slot);
            TMidiPlayNoteList notes;
            // Voices that were not answered are filled with the correct notes in the lower score
            // too, so it still shows the full progression.
            if (student && answered[size_t(v)] > 0)
                notes = voiceAnswers.value(v);
            else
                harmony.voiceNotes(notes, v);
            score->part(staff)->setStemDirection(slot, placements[v].stem);
            score->part(staff)->setPlayNotes(notes, score, slot, placements[v].stem, true);
        }
        score->syncBarsAndMeasures();
        score->relayout();
    };
    fill(upper, false);
    if (lower) {
        fill(lower, true);
        // Runs after both scores are filled, with the upper one as the reference. Only answered
        // voices are compared, and each gets its own record, so no result carries over to the next
        // voice.
        for (int v = 0; v < 4; ++v)
            if (answered[size_t(v)] > 0) {
                int staff = 0, slot = 0;
                placeVoice(v, staff, slot);
                TNotationCompare record;
                lower->part(staff)->compare(*upper->part(staff), slot, record);
                // the layouts below keep the differences in the mark colour
                lower->part(staff)->keepCompareMarks(slot, record.markColour);
            }
        lower->relayout();
    }

    const QList<THar_ChordSlot *> &chordSlots = harmony.chords();
    const int rows = !lower && chordSymbols > 0 ? 2 : 1;
    // The cells hang on part 1, slot 1, the bass voice. Both staves always exist here because
    // fillScore is called with voices.
    const QList<QList<QWidget *>> upperRows = upper->createEditBoxes(cellOptions(1, 1, rows));
    auto setCell = [](QWidget *w, const QString &text, int number, bool frameless) {
        auto *cell = qobject_cast<TChordFrame *>(w);
        // The cast on null gives both return statements the same type, which the deduced return
        // type of the lambda requires.
        if (!cell)
            return static_cast<TChordFrame *>(nullptr);
        cell->setJazz(false);
        cell->setDisplayState(true);
        if (frameless)
            cell->setFrameShape(QFrame::NoFrame);
        cell->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        cell->setChordNum(number);
        cell->setChord(text);
        return cell;
    };
    if (!upperRows.isEmpty())
        for (int j = 0; j < upperRows.first().size() && j < chordSlots.size(); ++j)
            setCell(upperRows.first().at(j), chordSlots.at(j)->chord ? harmony.chordLabel(chordSlots.at(j)->chord, true) : QString(),
                    j, true);
    if (chordSymbols > 0) {
        QList<QWidget *> studentRow;
        if (lower) {
            const QList<QList<QWidget *>> lowerRows = lower->createEditBoxes(cellOptions(1, 1, 1));
            if (!lowerRows.isEmpty())
                studentRow = lowerRows.first();
        } else if (upperRows.size() > 1) {
            studentRow = upperRows.at(1);
        }
        for (int j = 0; j < studentRow.size() && j < chordSlots.size(); ++j) {
            // A missing answer counts as 0. If no chord is found for a number, the text stays
            // empty and the cell blank.
            const int number = chordAnswers.value(j, 0);
            QString text;
            // Numbers from 500 up are looked up as applied chords, whose label joins two chords
            // with a slash: labels V and ii give V/ii.
            if (number >= 500) {
                if (const THar_AppliedChord *a = harData().appliedChordsByNumber.value(number))
                    text = harData().chordLabel(a->appliedChordNumber, true, style, tonality) + QLatin1Char('/')
                           + harData().chordLabel(a->baseChordNumber, true, style, tonality);
            } else if (const THarChord *c = THarData::chordByNum(harData().chords.list(), number)) {
                text = c->label(true, style, tonality);
            }
            TChordFrame *cell = setCell(studentRow.at(j), text, number, true);
            const QString correct = chordSlots.at(j)->chord ? harmony.chordLabel(chordSlots.at(j)->chord, true) : QString();
            // Compares the labels, not the chord numbers, so two chords that read the same count
            // as equal. A blank answer is not highlighted.
            if (cell && !text.isEmpty() && text != correct)
                cell->highlight();
        }
    }
    // Every chord keeps room for the widest label, drawn 4 pixels into its cell,
    // and a gap: the labels stand under their chords, none running into the next.
    int widest = 0;
    // The maximum is taken over both scores so that they get the same spacing. A widest label of
    // 50 gives a minimum width of 56: 4 for the inset and 2 for the gap.
    for (TNotation *score : {upper, lower})
        if (score)
            for (const TChordFrame *cell : score->canvas()->findChildren<TChordFrame *>())
                widest = qMax(widest, cell->minimumSizeHint().width());
    for (TNotation *score : {upper, lower})
        if (score)
            score->setEventMinWidths(widest + 6, false, true, 1, 1);
    upper->relayout();
    // Sizes are written for 96 dpi and scaled from there: at 144 dpi s is 1.5 and the minimum
    // width of 800 becomes 1200. The layout has to be redone first, since the event widths have
    // just changed.
    const qreal s = upper->logicalDpiX() / 96.0;
    int w = qMax(upper->requiredWidth(false), int(s * 800));
    int h = int(s * 150) + qMax(upper->requiredHeight(false), int(s * 300));
    if (lower) {
        lower->relayout();
        w = qMax(w, lower->requiredWidth(false));
        // The heights add up while the width is the larger of the two. At 96 dpi, an upper score
        // needing 250 gives 150 + 300 = 450, and a lower one needing 280 makes 280 + 450 + 100 =
        // 830.
        h = lower->requiredHeight(false) + h + int(s * 100);
    }
    form->resize(int(s * 100) + w, h);
}
