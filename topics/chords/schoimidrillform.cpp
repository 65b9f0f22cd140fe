/*
 * Lays out the chord imitation window and links it to the drill. showQuestion sets the lamps and
 * texts from the generated question and then calls resumeQuestion, which starts collecting sung
 * notes into the drill's answerNotes. playQuestion plays the drill's playedNotes. The slots of
 * this flow tolerate a missing drill and do nothing then.
 */
#include "topics/chords/schoimidrillform.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "drills/drill.h"
#include "drills/singinganswercycle.h"
#include "topics/chords/schoimidrill.h"

TSChoImiDrillForm::TSChoImiDrillForm(TDrill *drill, QWidget *parent)
    : TSingingLampDrillForm(drill, parent, "TSChoImiDrillForm")
{
    resize(566, 350);
    setMinimumSize(520, 350);
    replayRestartsQuestion = true;
    // The rows are filled from the top, and the helper calls add to column in the order in which
    // the parts appear on screen.
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    addHelpButton(grid, 1);
    addMicrophone(grid, 1, 1);
    QVBoxLayout *column = addInstructions();
    column->addSpacing(12);
    m_chordName = addNameRow(column, "horizontalLayout", "ChordName", 221);
    column->addSpacing(12);
    // Creates all nine lamps once; showQuestion later asks for as many as the chord has notes.
    addLamps(column, {LampCount, "horizontalLayout_3", "progressBox", "horizontalLayout_2", false});
    column->addSpacing(12);
    addSinging(column, true);
    grid->addLayout(column, 1, 0);
    addButtons(grid, 3, 0, 1, 2);
    m_cycle->expectFirstNote = false;
    // Has to come last, because it writes to labels that the calls above create.
    retranslateUi();
}

TSChoImiDrill *TSChoImiDrillForm::choImiDrill() const
{
    return qobject_cast<TSChoImiDrill *>(drill);
}

void TSChoImiDrillForm::retranslateUi()
{
    TSChoImiDrill *d = choImiDrill();
    // Before the first question the drill has no instruction yet, so a general one is shown.
    m_instructions->setText(d && !d->singInstruction.isEmpty() ? d->singInstruction : tr("Sing the played chord."));
    m_chordName->setText(d && !d->chordLabel.isEmpty() ? d->chordLabel : QString());
    retranslateCommon(tr("Progress"), tr("Start"));
}

void TSChoImiDrillForm::showQuestion()
{
    TSChoImiDrill *d = choImiDrill();
    if (!d)
        return;
    // A three-note chord has expectedCount 3 and so asks for three of the nine lamps.
    m_cycle->showLamps(d->expectedCount);
    m_instructions->setText(d->singInstruction);
    m_chordName->setText(d->chordLabel);
    // The text is set even when the level hides the name; visibility alone decides whether the
    // singer sees it.
    m_chordName->setVisible(d->showName);
    restoreTempo();
    resumeQuestion();
}

void TSChoImiDrillForm::resumeQuestion()
{
    // The drill's own answerNotes list is handed over by address, and isAnswerCorrect later reads
    // the same list.
    if (TSChoImiDrill *d = choImiDrill())
        beginQuestion(d->questionNotes, d->key.prefersSharps(), d->userVocalRange(), &d->answerNotes);
}

void TSChoImiDrillForm::playQuestion()
{
    TSChoImiDrill *d = choImiDrill();
    // playedNotes stays empty until a question has been generated successfully, so there is
    // nothing to play before that.
    if (!d || d->playedNotes.isEmpty())
        return;
    // The broken chord, or the block chord for harmonic questions.
    playNotes(d->playedNotes);
}
