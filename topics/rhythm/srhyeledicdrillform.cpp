/*
 * Lets the student fill a staff one beat at a time by choosing an element for the current beat.
 * Choices go straight into the drill's answerElements; buildSequence turns the list into notes,
 * and showAnswer redraws the staff from them after each change. currentBeat counts through the
 * whole answer, while currentBar and currentPosition place the same beat within a bar, so the
 * three must move together. Counting starts at 1, and a position is one beat in simple time but a
 * third of a beat in compound time.
 */
#include "topics/rhythm/srhyeledicdrillform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

#include "drills/drillbuttonbox.h"
#include "leveleditors/selectrhythmelementsbtn.h"
#include "notation/editor/notation.h"
#include "notation/symbols/event.h"
#include "notation/symbols/part.h"
#include "theory/rhythmelements.h"
#include "topics/rhythm/rhythmcommon.h"
#include "topics/rhythm/srhyeledicdrill.h"
#include "topics/rhythm/srhyelediclevel.h"

TSRhyEleDicDrillForm::TSRhyEleDicDrillForm(TDrill *drill, QWidget *parent)
    : TRhythmNotationDrillForm({"TSRhyEleDicDrillForm", QSize(619, 616), false,
                                QSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred), "NotationPiece",
                                QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding), 150},
                               drill, parent)
{
    QVBoxLayout *column = this->column();
    auto *metronome = new QWidget(this);
    metronome->setObjectName(QStringLiteral("useMetGroup"));
    auto *metLayout = new QHBoxLayout(metronome);
    metLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    metLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(metronome);
    column->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Minimum));
    m_elements = new TSelectRhythmElementsBtn(this);
    m_elements->setObjectName(QStringLiteral("selectRhythmElementsBtn"));
    m_elements->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    column->addWidget(m_elements);
    createDrillButtons()->setDrillButtons(
        TDrillButtonBox::DrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay | TDrillButtonBox::ClearAnswer));
    column->addWidget(m_buttons);
    connect(m_elements, &TSelectRhythmElementsBtn::elementClicked, this, &TSRhyEleDicDrillForm::elementClicked);
    connect(m_notation, &TNotation::Clicked, this, &TSRhyEleDicDrillForm::notationPieceClicked);
    finishForm();
}

TSRhyEleDicDrill *TSRhyEleDicDrillForm::rhyEleDicDrill() const
{
    return qobject_cast<TSRhyEleDicDrill *>(drill);
}

void TSRhyEleDicDrillForm::retranslateUi()
{
    retranslateForm(tr("Notate the played rhythm."));
}

QString TSRhyEleDicDrillForm::incompleteAnswerText()
{
    // A missing drill counts as incomplete too; -1 marks a beat with no element.
    TSRhyEleDicDrill *d = rhyEleDicDrill();
    if (!d || d->answerElements.contains(-1))
        return tr("You have not entered all the elements!");
    return QString();
}

void TSRhyEleDicDrillForm::showQuestion()
{
    TSRhyEleDicDrill *d = rhyEleDicDrill();
    if (!d)
        return;
    TSRhyEleDicLevel *level = d->rhyEleDicLevel();
    m_elements->setSimpleTime(d->simpleTime);
    for (int n = 0; n < RHYTHM_ELEMENT_COUNT; ++n)
        m_elements->setElementEnabled(n, level && level->elements[n] && isSimpleTimeElement(n) == d->simpleTime);
    m_instructions->setText(tr("Notate the played rhythm."));
    if (level) {
        // The tempo belongs to the kind of time, so 4/4 or 6/8 is passed whatever signature was
        // drawn.
        if (d->simpleTime)
            setTempo(level->simpTempo, TTimeSigClass::ts44, QStringLiteral("S"));
        else
            setTempo(level->compTempo, TTimeSigClass::ts68, QStringLiteral("S"));
    }
    const TTimeSigItem &item = timeSigData().timeSigItem(d->timeSignature);
    // A whole note is 9600 ticks here, so 3/4 gives a unit of 2400 and 6/8 one of 1200.
    // clearAnswer marks the first beat with this value, so it must be set before that call.
    unitTicks = item.beatType > 0 ? 9600 / item.beatType : 2400;
    clearAnswer();
    resumeQuestion();
}

void TSRhyEleDicDrillForm::resumeQuestion()
{
    if (QPushButton *submit = m_buttons->button(TDrillButtonBox::Submit))
        submit->setFocus(Qt::OtherFocusReason);
    scheduleQuestionPlay();
}

void TSRhyEleDicDrillForm::playQuestion()
{
    if (TSRhyEleDicDrill *d = rhyEleDicDrill())
        playSMF(&d->questionSmf, d->metronomeOn ? 1 : 0, false);
}

void TSRhyEleDicDrillForm::showAnswer()
{
    TSRhyEleDicDrill *d = rhyEleDicDrill();
    // Callers have checked the drill, and the score is laid out afresh for each redraw.
    prepareRhythmScore(*m_notation, d->timeSignature, d->beamingText, d->groupingText, 0, rhyClefPercussion, 1,
                       false);
    m_notation->justified = njMulti;
    if (TNotationPart *part = m_notation->partAt(0)) {
        part->setPlayNotes(d->answerNotes, m_notation, 0, part->stemDirections.dirs[0], true);
        part->setStaffLines(1, -1);
    }
    m_notation->setMouseMode(nmmNothing, true);
    m_notation->relayout();
}

void TSRhyEleDicDrillForm::clearAnswer()
{
    TSRhyEleDicDrill *d = rhyEleDicDrill();
    if (!d)
        return;
    for (int &e : d->answerElements)
        e = -1;
    d->buildSequence(d->answerElements, d->answerSmf, d->answerNotes);
    showAnswer();
    currentBeat = currentBar = currentPosition = 1;
    selectCurrentBeat();
}

void TSRhyEleDicDrillForm::selectCurrentBeat()
{
    TSRhyEleDicDrill *d = rhyEleDicDrill();
    if (!d || currentBeat < 1 || currentBeat > d->beatCount)
        return;
    m_elements->uncheckAll();
    const int entered = d->answerElements.value(currentBeat - 1, -1);
    if (entered >= 0)
        m_elements->setCheckedElement(entered);
    // In 3/4, position 2 covers ticks 2400 to 4799. In 6/8, position 4 starts the second beat and
    // covers three units, 3600 to 7199. Taking 1 off keeps the next beat's first tick outside.
    const int from = unitTicks * (currentPosition - 1);
    const int to = d->simpleTime ? unitTicks * currentPosition - 1 : unitTicks * (currentPosition + 2) - 1;
    m_notation->setHoverRange({0, currentBar - 1, from, 0, currentBar - 1, to});
}

void TSRhyEleDicDrillForm::elementClicked(int elementIndex)
{
    TSRhyEleDicDrill *d = rhyEleDicDrill();
    if (!d || elementIndex < 0 || currentBeat < 1 || currentBeat > d->answerElements.size())
        return;
    d->answerElements[currentBeat - 1] = elementIndex;
    d->buildSequence(d->answerElements, d->answerSmf, d->answerNotes);
    showAnswer();
    // After the last beat the cursor returns to the first, so earlier entries can be replaced.
    currentBeat = currentBeat >= d->beatCount ? 1 : currentBeat + 1;
    // In 6/8 the position goes 1, 4, 7; 7 is past the 6 units of the bar, so the next bar starts
    // at 1 again.
    currentPosition += d->simpleTime ? 1 : 3;
    const int barUnits = d->simpleTime ? d->beatsPerBar : 3 * d->beatsPerBar;
    if (currentPosition > barUnits) {
        currentBar = currentBar >= d->barCount ? 1 : currentBar + 1;
        currentPosition = 1;
    }
    selectCurrentBeat();
}

void TSRhyEleDicDrillForm::selectBeatAt(int barIndex, int ticks)
{
    TSRhyEleDicDrill *d = rhyEleDicDrill();
    // unitTicks is 0 until showQuestion has run, and the division below needs it positive.
    if (!d || barIndex < 0 || barIndex >= d->barCount || ticks < 0 || unitTicks <= 0)
        return;
    currentBar = barIndex + 1;
    currentPosition = ticks / unitTicks + 1;
    if (d->simpleTime) {
        currentPosition = qMin(currentPosition, d->beatsPerBar);
        currentBeat = d->beatsPerBar * barIndex + currentPosition;
    } else {
        // Snaps back to the start of the beat. In 6/8, tick 5000 of bar index 1 first gives
        // position 5, which becomes 4; the beat is then (2 * 1 * 3 + 4 + 2) / 3 = 4.
        currentPosition = qMin((currentPosition - 1) / 3 * 3 + 1, 3 * d->beatsPerBar - 2);
        currentBeat = (d->beatsPerBar * barIndex * 3 + currentPosition + 2) / 3;
    }
    selectCurrentBeat();
}

void TSRhyEleDicDrillForm::notationPieceClicked()
{
    const TNotationHover &h = m_notation->hover;
    if (h.barIndex < 0 || !h.event)
        return;
    // The offset is where the clicked event starts, so a click on a later note of a beat still
    // picks that beat.
    selectBeatAt(h.barIndex, h.event->offset);
}
