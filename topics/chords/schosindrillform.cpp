/*
 * Runs the window in which a chord is sung: it shows the chord's label and one lamp per expected
 * note, plays the first note and passes the singing to an answer cycle. showQuestion() prepares
 * the display and then calls resumeQuestion(), which starts the cycle and schedules the prompt.
 * The cycle is given the address of the drill's answerNotes, the list that the drill later
 * compares.
 */
#include "topics/chords/schosindrillform.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "drills/drill.h"
#include "drills/singinganswercycle.h"
#include "drills/singinginstruction.h"
#include "topics/chords/schosindrill.h"
#include "widgets/instruments/screendevices.h"

TSChoSinDrillForm::TSChoSinDrillForm(TDrill *drill, QWidget *parent)
    : TSingingLampDrillForm(drill, parent, "TSChoSinDrillForm")
{
    resize(500, 350);
    setMinimumSize(500, 350);
    replayRestartsQuestion = true;
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    addHelpButton(grid, 2);
    addMicrophone(grid, 1, 2);
    QVBoxLayout *column = addInstructions();
    column->addSpacing(12);
    m_chordName = addNameRow(column, "horizontalLayout", "ChordName", 221);
    column->addSpacing(12);
    addLamps(column, {LampCount, "horizontalLayout_3", "progressBox", "horizontalLayout_2", false});
    column->addSpacing(12);
    addSinging(column, true);
    grid->addLayout(column, 1, 0, 7, 2);
    addButtons(grid, 8, 0, 1, 3);
    retranslateUi();
}

TSChoSinDrill *TSChoSinDrillForm::choSinDrill() const
{
    return qobject_cast<TSChoSinDrill *>(drill);
}

// The constructor calls this last, because the labels it writes to must exist. The chord label is
// taken as the drill stored it, so it keeps the language in which the question was generated.
void TSChoSinDrillForm::retranslateUi()
{
    m_instructions->setText(tr("Sing the chord from the given starting note."));
    TSChoSinDrill *d = choSinDrill();
    m_chordName->setText(d && !d->chordLabel.isEmpty() ? d->chordLabel : QString());
    retranslateCommon(tr("Progress"), tr("Start"));
}

void TSChoSinDrillForm::showQuestion()
{
    TSChoSinDrill *d = choSinDrill();
    if (!d)
        return;
    // The count comes from the generated notes, so a four-note chord shows four of the nine lamps.
    m_cycle->showLamps(d->expectedCount);
    m_chordName->setText(d->chordLabel);
    TSingingInstruction::showStartHint(m_singing);
    m_instructions->setText(tr("Sing the chord from the given starting note."));
    restoreTempo();
    resumeQuestion();
}

void TSChoSinDrillForm::resumeQuestion()
{
    TSChoSinDrill *d = choSinDrill();
    if (!d)
        return;
    // If the cycle cannot begin, neither the screen devices nor the prompt are touched.
    if (!m_cycle->begin(d->questionNotes, d->key.prefersSharps(), d->userVocalRange(), &d->answerNotes))
        return;
    // Old notes are cleared first so that only the current chord is marked on the device.
    if (d->controllers.allowedCount() > 0) {
        if (TScreenDevices *devices = screenDevices()) {
            devices->clearNotes();
            devices->showNotes(d->questionNotes.pitches(), false);
        }
    }
    scheduleQuestionPlay();
}

// Plays the first note alone, since hearing the whole chord would give the answer away. The empty
// check protects first(), which needs at least one element.
void TSChoSinDrillForm::playQuestion()
{
    TSChoSinDrill *d = choSinDrill();
    if (!d || d->playedNotes.isEmpty())
        return;
    TMidiPlayNoteList first;
    first.append(d->playedNotes.first());
    playNotes(first);
}
