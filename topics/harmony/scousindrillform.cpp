/*
 * Builds the singing window and passes each question of the drill to the shared singing code.
 * showQuestion sets up the lamps, instruction and tempo of a new question and ends in
 * resumeQuestion, which begins the answer on the drill's expected notes. The sung notes go to the
 * drill's own answerNotes, handed over by pointer, so the drill must outlive the answer cycle.
 */
#include "topics/harmony/scousindrillform.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "drills/drill.h"
#include "drills/singinganswercycle.h"
#include "drills/singinginstruction.h"
#include "theory/timesig.h"
#include "topics/harmony/scousindrill.h"

TSCouSinDrillForm::TSCouSinDrillForm(TDrill *drill, QWidget *parent)
    : TSingingLampDrillForm(drill, parent, "TSCouSinDrillForm")
{
    resize(500, 350);
    setMinimumSize(500, 350);
    replayRestartsQuestion = true;
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    addHelpButton(grid, 1);
    QVBoxLayout *column = addInstructions();
    column->addSpacing(12);
    addLamps(column, {LampCount, "horizontalLayout_6", "LMDGroupBox2", "horizontalLayout", true});
    column->addSpacing(12);
    addSinging(column, false);
    grid->addLayout(column, 1, 0, 2, 1);
    addMicrophone(grid, 1, 1, 2, 1);
    addButtons(grid, 4, 0, 1, 2);
    m_cycle->acceptRepeatedNotes = true;
    m_cycle->answerDuration = 4;
    retranslateUi();
}

TSCouSinDrill *TSCouSinDrillForm::couSinDrill() const
{
    return qobject_cast<TSCouSinDrill *>(drill);
}

void TSCouSinDrillForm::retranslateUi()
{
    TSCouSinDrill *d = couSinDrill();
    // Until a question has been generated the drill's instruction is empty and the general text
    // stands in. During a question its own instruction is kept.
    m_instructions->setText(d && !d->instruction.isEmpty()
                                ? d->instruction
                                : tr("A two part progression will be played.  You will have to sing either the top "
                                     "part or the bottom part.  Click the Start button when you are ready to sing."));
    retranslateCommon(tr("Progress"), tr("Start"));
}

void TSCouSinDrillForm::showQuestion()
{
    TSCouSinDrill *d = couSinDrill();
    if (!d)
        return;
    // The eight lamps are built once in the constructor, and each question shows only as many as
    // it expects notes.
    m_cycle->showLamps(d->expectedCount);
    m_instructions->setText(d->instruction);
    TSingingInstruction::showStartHint(m_singing);
    setTempo(60, TTimeSigClass::ts44, QStringLiteral("S"));
    resumeQuestion();
}

// A null drill, or one of another class, makes the cast return null, and no question begins.
void TSCouSinDrillForm::resumeQuestion()
{
    if (TSCouSinDrill *d = couSinDrill())
        beginQuestion(d->expectedNotes, d->sharps, d->userVocalRange(), &d->answerNotes);
}

void TSCouSinDrillForm::playQuestion()
{
    TSCouSinDrill *d = couSinDrill();
    if (d && !d->playedNotes.isEmpty())
        playNotes(d->playedNotes);
}
