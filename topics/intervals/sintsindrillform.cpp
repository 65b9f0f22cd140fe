/*
 * Runs the interval singing window on top of the drill's data. showQuestion puts up the texts,
 * hands the expected notes and the singer's range to the MIDI hub and then resumes the question.
 * restartAnswer resets the answer to the given note alone, and noteOn adds the sung note to the
 * drill's answer list and completes the answer once the count reaches questionNoteCount.
 */
#include "topics/intervals/sintsindrillform.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "drills/singinginstruction.h"
#include "sound/audiosystem.h"
#include "sound/midi/midihub.h"
#include "topics/intervals/sintsindrill.h"
#include "widgets/instruments/screendevices.h"
#include "widgets/labelwidget.h"

namespace {
struct TSIntSinDrillFormTexts
{
    Q_DECLARE_TR_FUNCTIONS(TSIntSinDrillForm)
};
} // namespace

// retranslateUi comes last because it sets texts on the labels made above it.
TSIntSinDrillForm::TSIntSinDrillForm(TDrill *drill, QWidget *parent) : TSingingDrillForm(drill, parent)
{
    QGridLayout *grid = setUpWindow("TSIntSinDrillForm", 500, 350);
    QVBoxLayout *column = addInstructions();
    intervalName = addNameRow(column, "intervalName", 160);
    addSingingInstructions(false);
    column->addWidget(singingInstructions);
    grid->addLayout(column, 1, 0);
    grid->addItem(new QSpacerItem(20, 48, QSizePolicy::Minimum, QSizePolicy::Fixed), 2, 0);
    addControls(grid, 1, 1, 6, 2);
    retranslateUi();
}

// Placeholders are written first and then replaced if a question is on show, so a language change
// does not wipe the current question.
void TSIntSinDrillForm::retranslateUi()
{
    retranslatePlaceholders(TSIntSinDrillFormTexts::tr("instructions placeholder"),
                            TSIntSinDrillFormTexts::tr("instructions placeholder - singing"));
    intervalName->setText(TSIntSinDrillFormTexts::tr("Interval name"));
    // A question on show keeps its texts.
    if (TSIntSinDrill *d = intSinDrill(); d && d->questionNoteCount > 0) {
        intervalName->setText(d->questionCaption);
        TSingingInstruction::showStartHint(singingInstructions);
        instructions->setText(d->instruction);
    }
    applyStartText();
    updateReplayButton();
}

TSIntSinDrill *TSIntSinDrillForm::intSinDrill() const
{
    return qobject_cast<TSIntSinDrill *>(drill);
}

// The hub must know the notes and the vocal range before resumeQuestion sets the question going.
void TSIntSinDrillForm::showQuestion()
{
    TSIntSinDrill *d = intSinDrill();
    if (!d)
        return;
    intervalName->setText(d->questionCaption);
    TSingingInstruction::showStartHint(singingInstructions);
    instructions->setText(d->instruction);
    TMidiHub *hub = TAudioSystem::instance()->midiHub();
    hub->setExpectedNotes(d->questionNotes, true);
    const TPitchRange vocal = d->userVocalRange();
    hub->setVocalRange(vocal.low.midiNote(), vocal.high.midiNote());
    restoreTempo();
    resumeQuestion();
}

// Puts the answer back to its starting state: the given note is in the list and index 1, the note
// to sing, is the one expected next.
void TSIntSinDrillForm::restartAnswer()
{
    TSIntSinDrill *d = intSinDrill();
    if (!d)
        return;
    d->answerNotes.clear();
    d->answerNotes.append(d->givenNote);
    d->answerNoteCount = 1;
    TAudioSystem::instance()->midiHub()->setExpectedNote(d->answerNoteCount);
    if (d->controllers.allowedCount() > 0)
        if (TScreenDevices *devices = screenDevices())
            devices->showNotes(d->questionNotes.pitches(), false);
}

// Only the given note is played, since the second one is the answer. The duration is changed on a
// copy, leaving the drill's note as it was.
void TSIntSinDrillForm::playQuestion()
{
    if (TSIntSinDrill *d = intSinDrill()) {
        TMidiPlayNote note = d->givenNote;
        note.duration = 2;
        playNote(note);
    }
}

void TSIntSinDrillForm::noteOn(TNoteName noteName, int octave)
{
    TSIntSinDrill *d = intSinDrill();
    // Drops notes after a complete answer, and also before any question exists, when both counts
    // are 0.
    if (!d || d->answerNoteCount >= d->questionNoteCount)
        return;
    // Singing the given note again does not count as an answer, so the singer can match it first
    // and then move to the target.
    if (d->answerNotes.indexOfPitch(TPitch(noteName, octave)) >= 0)
        return;
    d->answerNotes.appendNote(TPitch(noteName, octave), 1);
    d->answerNoteCount = d->answerNotes.count();
    if (d->answerNoteCount < d->questionNoteCount)
        TAudioSystem::instance()->midiHub()->setExpectedNote(d->answerNoteCount);
    else
        completeAnswer();
}
