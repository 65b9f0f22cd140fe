/*
 * Draws a ladder of hexagonal scale steps and turns mouse input on them into note on and off
 * signals. buildSteps() lays out m_steps from the options; hover, press and marks are then kept as
 * indices into that list, so a rebuild has to reset them all. Marks come either from the owner
 * through markNote() and setNotes() or from the mouse handlers, and both ways end in markStep()
 * and unmarkStep(). Only the mouse handlers emit solfegeEvent.
 */
#include "widgets/instruments/solfegewidget.h"

#include <QMouseEvent>
#include <QPainter>

#include "core/utilities.h"

namespace {
const QColor green("#73C05B");
const QColor grey("#A2A8Af");
const QColor lightGrey("#CCD0D7");
} // namespace

TSolfegeWidget::TSolfegeWidget(QWidget *parent, Qt::WindowFlags flags) : TToolWindow(parent, flags)
{
    setObjectName(QStringLiteral("SolfegeWidget"));
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    // Scales with the screen: 96 dpi gives m_d 26 and m_e 10, 144 dpi gives 39 and 16. A hexagon
    // is 2 * m_d wide and 2 * m_e high, with its origin at the left corner.
    m_d = int(logicalDpiX() / 96.0 * 26);
    m_e = qRound(m_d * 0.4);
    m_hexagon << QPoint(0, 0) << QPoint(m_d / 2, -m_e) << QPoint(3 * m_d / 2, -m_e) << QPoint(2 * m_d, 0)
              << QPoint(3 * m_d / 2, m_e) << QPoint(m_d / 2, m_e);
    buildSteps();
}

void TSolfegeWidget::setOptions(const TSolfegeOptions &options)
{
    // Runs while the marked indices still match the old steps.
    clearNotes();
    m_options = options;
    setEnabled(m_options.inputEnabled);
    setToolVisible(m_options.showWindow);
    buildSteps();
}

void TSolfegeWidget::addStep(int degree, int variant, int octave, int x, int y)
{
    TSolfegeStep step;
    step.natural = variant == 0;
    step.noteName = m_options.noteOf(degree, variant);
    step.octave = octave;
    step.text = m_options.shownSyllable(degree, variant);
    step.outline = m_hexagon.translated(x, y);
    step.rect = step.outline.boundingRect();
    m_steps.append(step);
}

void TSolfegeWidget::buildSteps()
{
    m_steps.clear();
    m_marked.clear();
    m_hover = -1;
    m_pressed = -1;
    // The note table has to be filled before addStep() asks for names.
    if (m_options.notes[0][0] == TNoteNameClass::nnNone)
        m_options.rebuild();
    const int mainX = (3 * m_d + 6) / 2 + m_gap + 10;
    const int rightX = 2 * ((3 * m_d + 6) / 2 + m_gap) + 10;
    const int leftX = 10;
    // At 96 dpi rows are 24 apart and the columns start at x 10, 54 and 98; the widget is 160
    // wide, and 189 high for one octave.
    const int pitch = 2 * (m_e + 1) + m_gap;
    int y = m_e + 11;
    int letter = noteNameLetter(m_options.tonic) + 1;
    int octave = m_options.tonicOctave + m_options.octaveCount;
    const int octaves = qMax(1, m_options.octaveCount);
    // With several octaves the ladder is closed by an extra degree 1 on top.
    if (octaves > 1) {
        addStep(1, 0, octave, mainX, y);
        y += pitch;
    }
    int aboveOctave = octave;
    for (int block = 0; block < octaves; ++block) {
        for (int n = 7; n >= 1; --n) {
            // Going down, letters run from 7 to 1 and then wrap to 7 one octave lower.
            if (--letter < 1) {
                letter = 7;
                --octave;
            }
            const bool firstRow = n == 7;
            // Chromatic steps sit half a row up, between degrees n + 1 and n. There are none
            // between 4 and 3 or above 7, so an octave has 7 main and 10 side steps.
            if (!firstRow && n != 3) {
                const int cy = y - m_e - m_gap;
                // The left step belongs to the degree above, which may lie in a higher octave than
                // row n.
                addStep(n + 1, 2, aboveOctave, leftX, cy);
                addStep(n, 1, octave, rightX, cy);
            }
            addStep(n, 0, octave, mainX, y);
            aboveOctave = octave;
            y += pitch;
        }
    }
    setFixedSize(5 * m_d + 2 * m_gap + 26, (7 * octaves + (octaves > 1 ? 1 : 0)) * pitch + 21);
    update();
}

int TSolfegeWidget::findStep(const TPitch &pitch) const
{
    for (int i = 0; i < m_steps.size(); ++i)
        if (m_steps.at(i).noteName == pitch.noteName && m_steps.at(i).octave == pitch.octave
            && pitch.noteName != TNoteNameClass::nnNone)
            return i;
    return -1;
}

void TSolfegeWidget::markStep(int index)
{
    // Takes the -1 of a failed findStep() and ignores a step already marked, so m_marked holds no
    // duplicates.
    if (index < 0 || m_marked.contains(index))
        return;
    m_steps[index].state = 2;
    m_marked.append(index);
    update();
}

void TSolfegeWidget::unmarkStep(int index)
{
    if (!m_marked.removeOne(index))
        return;
    m_steps[index].state = 0;
    update();
}

void TSolfegeWidget::markNote(const TPitch &pitch, bool held)
{
    const int i = findStep(pitch);
    if (i < 0)
        return;
    // Updated even when the step is already marked.
    m_steps[i].held = held;
    markStep(i);
}

void TSolfegeWidget::unmarkNote(const TPitch &pitch) { unmarkStep(findStep(pitch)); }

void TSolfegeWidget::clearNotes()
{
    // Backwards, because unmarkStep() removes the entry from m_marked.
    for (int i = m_marked.size() - 1; i >= 0; --i)
        unmarkStep(m_marked.at(i));
    m_hover = -1;
    m_pressed = -1;
    update();
}

void TSolfegeWidget::setNotes(const QList<TPitch> &pitches, bool firstHeld)
{
    clearNotes();
    // Three pitches with firstHeld false are marked false, true, true.
    for (int i = 0; i < pitches.size(); ++i)
        markNote(pitches.at(i), i == 0 ? firstHeld : true);
}

void TSolfegeWidget::markedNotes(QList<TPitch> &pitches) const
{
    for (int i : m_marked) {
        const TPitch p(m_steps.at(i).noteName, m_steps.at(i).octave);
        if (!pitches.contains(p))
            pitches.append(p);
    }
}

int TSolfegeWidget::stepAt(const QPoint &pos) const
{
    // Tests the outline, since the bounding boxes of neighbouring hexagons overlap.
    for (int i = 0; i < m_steps.size(); ++i)
        if (m_steps.at(i).outline.containsPoint(pos, Qt::OddEvenFill))
            return i;
    return -1;
}

void TSolfegeWidget::moveTo(const QPoint &pos)
{
    const int step = stepAt(pos);
    if (step == m_hover)
        return;
    // Only the hover state is undone; a marked step stays at 2.
    if (m_hover >= 0 && m_steps.at(m_hover).state == 1)
        m_steps[m_hover].state = 0;
    m_hover = step;
    if (m_hover >= 0 && m_steps.at(m_hover).state == 0)
        m_steps[m_hover].state = 1;
    update();
}

void TSolfegeWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (isEnabled())
        moveTo(event->pos());
}

void TSolfegeWidget::leaveEvent(QEvent *event)
{
    TToolWindow::leaveEvent(event);
    if (m_hover >= 0 && m_steps.at(m_hover).state == 1)
        m_steps[m_hover].state = 0;
    // Lets moveTo() highlight the same step again when the mouse returns.
    m_hover = -1;
    update();
}

void TSolfegeWidget::mousePressEvent(QMouseEvent *event)
{
    if (!isEnabled())
        return;
    moveTo(event->pos());
    if (m_hover < 0)
        return;
    const TSolfegeStep &step = m_steps.at(m_hover);
    // In sticky mode a click toggles: an unmarked step is marked, a marked one is released if
    // held, and a marked one that is not held ignores the click.
    if (!m_options.sticky || step.state != 2) {
        markStep(m_hover);
        m_pressed = m_hover;
        emit solfegeEvent(step.noteName, step.octave, true);
    } else if (step.held) {
        const int i = m_hover;
        unmarkStep(i);
        m_steps[i].state = 1;
        emit solfegeEvent(m_steps.at(i).noteName, m_steps.at(i).octave, false);
    }
}

void TSolfegeWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (!isEnabled() || m_options.sticky)
        return;
    // Only updates the hover. If the mouse was dragged from one step to another, the note off is
    // still for the pressed one.
    moveTo(event->pos());
    if (m_pressed < 0)
        return;
    // The release ends the step the press sounded.
    const int i = m_pressed;
    m_pressed = -1;
    unmarkStep(i);
    if (i == m_hover)
        m_steps[i].state = 1;
    emit solfegeEvent(m_steps.at(i).noteName, m_steps.at(i).octave, false);
}

void TSolfegeWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f(QStringLiteral("arial"), 12);
    f.setBold(true);
    p.setFont(f);
    for (const TSolfegeStep &step : m_steps) {
        QColor outline, fill, text;
        // Marked wins over everything. Under the mouse a natural step changes only its text
        // colour, a chromatic one its outline and text.
        if (step.state == 2) {
            outline = green; fill = green; text = Qt::white;
        } else if (step.natural) {
            outline = lightGrey; fill = grey; text = step.state == 1 ? lightGrey : QColor(Qt::white);
        } else if (step.state == 1) {
            outline = green; fill = Qt::white; text = green;
        } else {
            outline = grey; fill = Qt::white; text = grey;
        }
        p.setPen(QPen(outline, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        p.setBrush(fill);
        p.drawPolygon(step.outline);
        p.setPen(text);
        p.drawText(step.rect, Qt::AlignCenter, step.text);
    }
}
