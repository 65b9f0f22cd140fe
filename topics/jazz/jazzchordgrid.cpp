/*
 * Draws the rhythm of a jazz progression as a single percussion part and hangs rows of chord cells
 * under its notes. Each of the three build methods first calls fillRhythm, which discards the
 * previous grid, then makeBoxes, and then fills the cells from progressions by index. Only the
 * answer grid records its cells in m_cells, so selecting, clearing and setting answers work on
 * that grid alone. Clicks on a cell and clicks on a note both end in the same signal, which
 * carries the cell index and the number held in the cell.
 */
#include "topics/jazz/jazzchordgrid.h"

#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/voice.h"
#include "theory/jazzchord.h"
#include "widgets/chords/jazzchordframe.h"
#include "widgets/widgetutilities.h"

#include <QLabel>
#include <QStyle>

TJazzChordGrid::TJazzChordGrid(QWidget *parent) : TNotation(parent)
{
    connect(this, &TNotation::Clicked, this, &TJazzChordGrid::notationClicked);
}

TJazzChordGrid::~TJazzChordGrid() = default;

// Common first step of the three build methods. The old boxes go together with m_cells and the
// selection, because m_cells points at those boxes and an index into the former grid means nothing
// in the new one.
void TJazzChordGrid::fillRhythm(int timeSignature, const TMidiPlayNoteList &rhythm)
{
    deleteEditBoxes();
    m_cells.clear();
    m_selected = -1;
    reset();
    defaultTimeSig = timeSignature;
    clear();
    // With all earlier parts gone the percussion part is the last one, which is how makeBoxes
    // finds it through partCount() - 1.
    while (partCount() > 0)
        deletePart(0);
    TNotationPart *perc = insertPart(-1);
    perc->makePercussion();
    TMidiPlayNoteList notes = rhythm;
    // makeBoxes asks for boxes under notes but not under rests. Clearing the rest flag on the copy
    // gives rests a box too, so that cell indexes do not fall behind the entries of the rhythm.
    for (TMidiPlayNote &n : notes)
        n.rest = false;
    perc->setPlayNotes(notes, this, 0, 2, true);
    perc->editable = false;
    syncBarsAndMeasures();
    relayout();
}

// Returns the boxes as rows of widgets, one inner list per row. The minimum event width is set
// before the boxes are created so that neighbouring cells of the given width have room; fillRhythm
// must have run, since the part is taken from the current part count.
QList<QList<QWidget *>> TJazzChordGrid::makeBoxes(int width, int rows)
{
    TNotationEditBoxOptions o;
    o.kind = TNotationEditBoxOptions::kindJazzChordFrame;
    o.placement = 1;
    o.width = width;
    o.height = 30;
    o.rows = rows;
    o.forNotes = true;
    o.forRests = false;
    o.spacing = 2;
    o.part = partCount() - 1;
    o.voice = 0;
    setEventMinWidths(width, false, true, o.part, 0);
    return createEditBoxes(o);
}

void TJazzChordGrid::buildAnswerGrid(const TJazzProgression &progression, bool displayFirstChord, int timeSignature,
                                     const TMidiPlayNoteList &rhythm)
{
    TUpdatesLock lock(this);
    fillRhythm(timeSignature, rhythm);
    const QList<QList<QWidget *>> rows = makeBoxes(120, 1);
    const QList<QWidget *> boxes = rows.value(0);
    for (int i = 0; i < boxes.size(); ++i) {
        auto *cell = qobject_cast<TJazzChordFrame *>(boxes.at(i));
        if (!cell)
            continue;
        cell->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        cell->setIntValue(0);
        // The given chord is shown in a disabled cell. The enabled state is what the clearing,
        // selecting and click methods test, so this one flag keeps the first chord fixed.
        if (displayFirstChord && i == 0 && !progression.chords.isEmpty()) {
            cell->setChord(progression.chordSymbol(*progression.chords.first()));
            cell->setEnabled(false);
            cell->setFrameShape(QFrame::NoFrame);
            // A disabled widget takes its colours from the Disabled palette group, so the white
            // background has to be set there.
            QPalette pal = cell->palette();
            pal.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
            cell->setPalette(pal);
        }
        connect(cell, &TJazzChordFrame::clicked, this, qOverload<>(&TJazzChordGrid::answerClicked));
        m_cells.append(cell);
    }
    relayout();
}

// Shows the correct chords in row 0 and, unless correctRowOnly is set, the answer in row 1.
// Captions exist only in the two-row form; otherwise both pointers stay null and the placing loop
// at the end skips them.
void TJazzChordGrid::buildResultGrid(const TJazzProgression &correct, const TJazzProgression &answer,
                                     bool correctRowOnly, int timeSignature, const TMidiPlayNoteList &rhythm)
{
    TUpdatesLock lock(this);
    fillRhythm(timeSignature, rhythm);
    delete m_correctCaption;
    delete m_answerCaption;
    m_correctCaption = m_answerCaption = nullptr;
    if (!correctRowOnly) {
        QFont font(QStringLiteral("Arial"), 10, QFont::Bold);
        m_correctCaption = new QLabel(tr("Correct:"), canvas());
        m_answerCaption = new QLabel(tr("Your Answer:"), canvas());
        // Both captions get the width of the wider one so that their right-aligned texts line up.
        // With hints of 60 and 90 pixels both become 90 wide and the staff is indented by 96.
        int width = 0;
        for (QLabel *l : {m_correctCaption, m_answerCaption}) {
            l->setFont(font);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            width = qMax(width, l->sizeHint().width());
        }
        for (QLabel *l : {m_correctCaption, m_answerCaption}) {
            l->resize(width, 30);
            l->show();
        }
        extraIndent = width + 6;
        relayout();
    }
    const QList<QList<QWidget *>> rows = makeBoxes(100, correctRowOnly ? 1 : 2);
    int widest = 0;
    for (int r = 0; r < rows.size(); ++r) {
        const TJazzProgression &p = r == 0 ? correct : answer;
        for (int i = 0; i < rows.at(r).size(); ++i) {
            auto *cell = qobject_cast<TJazzChordFrame *>(rows.at(r).at(i));
            if (!cell)
                continue;
            cell->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            cell->setFrameShape(QFrame::NoFrame);
            cell->setIntValue(i);
            cell->setAttribute(Qt::WA_TransparentForMouseEvents, true);
            // value() gives null past the end of the list, so an answer with fewer chords than the
            // rhythm leaves its remaining cells blank.
            if (const TJazzChord *c = p.chords.value(i)) {
                cell->setChord(p.chordSymbol(*c));
                if (r == 1 && c->markedWrong) {
                    // A style sheet rule that depends on a dynamic property is not evaluated again
                    // by itself; unpolishing and polishing the cell applies the new value.
                    cell->setProperty("highlighted", true);
                    cell->style()->unpolish(cell);
                    cell->style()->polish(cell);
                }
            }
            widest = qMax(widest, cell->minimumSizeHint().width());
        }
    }
    // The boxes were made with a provisional width of 100. Now that the symbols are known, the
    // widest cell sets the spacing, and the captions are placed only after this second layout
    // because it can move the cells.
    setEventMinWidths(widest, false, true, partCount() - 1, 0);
    relayout();
    for (int r = 0; r < 2 && r < rows.size(); ++r) {
        QLabel *caption = r == 0 ? m_correctCaption : m_answerCaption;
        if (caption && !rows.at(r).isEmpty())
            caption->move(0, rows.at(r).first()->y() + 1);
    }
}

// Row r belongs to choice r, and its cells hold r as their number, so a click on any of them
// identifies the choice. Rows are appended even when no cell was usable, which keeps the returned
// index equal to the choice index. A null choice gives a row of blank cells.
QList<QList<TJazzChordFrame *>> TJazzChordGrid::buildChoiceGrid(const QList<TJazzProgression *> &choices,
                                                                 int timeSignature, const TMidiPlayNoteList &rhythm,
                                                                 int leftMargin)
{
    TUpdatesLock lock(this);
    fillRhythm(timeSignature, rhythm);
    extraIndent = leftMargin;
    relayout();
    QList<QList<TJazzChordFrame *>> out;
    if (choices.isEmpty())
        return out;
    const QList<QList<QWidget *>> rows = makeBoxes(100, choices.size());
    int widest = 0;
    for (int r = 0; r < rows.size() && r < choices.size(); ++r) {
        const TJazzProgression *p = choices.at(r);
        QList<TJazzChordFrame *> row;
        for (int i = 0; i < rows.at(r).size(); ++i) {
            auto *cell = qobject_cast<TJazzChordFrame *>(rows.at(r).at(i));
            if (!cell)
                continue;
            cell->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            cell->setFrameShape(QFrame::NoFrame);
            cell->setIntValue(r);
            if (const TJazzChord *c = p ? p->chords.value(i) : nullptr)
                cell->setChord(p->chordSymbol(*c));
            widest = qMax(widest, cell->minimumSizeHint().width());
            row << cell;
        }
        out << row;
    }
    setEventMinWidths(widest, false, true, partCount() - 1, 0);
    relayout();
    return out;
}

void TJazzChordGrid::clearAnswers()
{
    for (TJazzChordFrame *c : m_cells)
        if (c->isEnabled()) {
            c->setIntValue(0);
            c->setChord(QString());
        }
}

void TJazzChordGrid::setAnswer(int index, int chordNum, const QString &symbol)
{
    if (TJazzChordFrame *c = m_cells.value(index)) {
        c->setIntValue(chordNum);
        c->setChord(symbol);
    }
}

// An index that is out of range or belongs to a disabled cell leaves nothing selected, so passing
// -1 is the way to deselect.
void TJazzChordGrid::selectAnswer(int index)
{
    m_selected = -1;
    for (int i = 0; i < m_cells.size(); ++i) {
        TJazzChordFrame *c = m_cells.at(i);
        if (!c->isEnabled())
            continue;
        c->setSelected(i == index);
        if (i == index) {
            c->setStyleSheet(QStringLiteral("border: 1px solid #A0A0A0;"));
            m_selected = index;
        } else {
            c->setStyleSheet(QString());
            c->setFrameShape(QFrame::NoFrame);
        }
    }
}

// Reads the clicked cell from sender(), so it works only as a slot connected to a cell; a direct
// call finds no frame and returns.
void TJazzChordGrid::answerClicked()
{
    auto *frame = qobject_cast<TJazzChordFrame *>(sender());
    if (!frame || !frame->isEnabled())
        return;
    const int index = m_cells.indexOf(frame);
    if (index >= 0)
        emit answerClicked(index, frame->intValue());
}

void TJazzChordGrid::notationClicked()
{
    if (!hover.part || hover.barIndex < 0 || !hover.event)
        return;
    // Turns the clicked note into a cell index by counting the events of the bars before it. If
    // the first two bars hold 2 and 1 events, the second event of the third bar gives 2 + 1 + 1 =
    // 4, the fifth cell.
    int count = 0;
    for (int b = 0; b < hover.barIndex; ++b) {
        const TNotationMeasure *m = hover.part->measureAt(b);
        const TNotationVoice *v = m ? m->voiceAt(0) : nullptr;
        if (v)
            count += v->count();
    }
    const TNotationMeasure *m = hover.part->measureAt(hover.barIndex);
    const TNotationVoice *v = m ? m->voiceAt(0) : nullptr;
    if (!v)
        return;
    const int inBar = v->indexOf(hover.event);
    if (inBar < 0)
        return;
    count += inBar;
    // Result and choice grids leave m_cells empty, so a click on their notes emits nothing.
    if (count < m_cells.size() && m_cells.at(count)->isEnabled())
        emit answerClicked(count, m_cells.at(count)->intValue());
}
