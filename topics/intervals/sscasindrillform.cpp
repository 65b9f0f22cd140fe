/*
 * Lays out the singing window and turns incoming notes into an answer, lighting one lamp per
 * accepted note. showQuestion prepares the texts and lamps and then calls resumeQuestion.
 * restartAnswer gives the hub the expected notes and the student's vocal range, and empties the
 * answer. After that noteOn adds notes, moves the hub on to the next expected one and calls
 * completeAnswer at the last. The answer itself lives in the drill, and updateProgress redraws the
 * lamps from it.
 */
#include "topics/intervals/sscasindrillform.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "drills/singinginstruction.h"
#include "drills/singinganswercycle.h"
#include "sound/audiosystem.h"
#include "sound/midi/midihub.h"
#include "topics/intervals/sscasindrill.h"
#include "widgets/instruments/screendevices.h"
#include "widgets/labelwidget.h"

namespace {
// Supplies the translation context TSScaSinDrillForm to the texts in this file that go through its
// tr().
struct TSScaSinDrillFormTexts
{
    Q_DECLARE_TR_FUNCTIONS(TSScaSinDrillForm)
};
} // namespace

TSScaSinDrillForm::TSScaSinDrillForm(TDrill *drill, QWidget *parent) : TSingingDrillForm(drill, parent)
{
    QGridLayout *grid = setUpWindow("TSScaSinDrillForm", 550, 350);
    QVBoxLayout *column = addInstructions();
    auto *nameWidget = new QWidget(this);
    nameWidget->setObjectName(QStringLiteral("widget_4"));
    auto *nameRow = new QHBoxLayout(nameWidget);
    nameRow->setObjectName(QStringLiteral("horizontalLayout_5"));
    nameRow->addStretch();
    scaleName = new QLabel(nameWidget);
    scaleName->setObjectName(QStringLiteral("scaleName"));
    scaleName->setFrameShape(QFrame::StyledPanel);
    scaleName->setAlignment(Qt::AlignCenter);
    scaleName->setMargin(4);
    nameRow->addWidget(scaleName);
    nameRow->addStretch();
    column->addWidget(nameWidget);
    auto *boxRow = new QHBoxLayout;
    boxRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    boxRow->addStretch();
    progressBox = new QGroupBox(this);
    progressBox->setObjectName(QStringLiteral("LMDGroupBox2"));
    progressBox->setAlignment(Qt::AlignLeft);
    auto *rows = new QVBoxLayout(progressBox);
    rows->setObjectName(QStringLiteral("verticalLayout_4"));
    progressRow1 = new QWidget(progressBox);
    progressRow1->setObjectName(QStringLiteral("progressRow1"));
    auto *row1 = new QHBoxLayout(progressRow1);
    row1->setObjectName(QStringLiteral("horizontalLayout_6"));
    row1->setSpacing(1);
    progressRow2 = new QWidget(progressBox);
    progressRow2->setObjectName(QStringLiteral("progressRow2"));
    auto *row2 = new QHBoxLayout(progressRow2);
    row2->setObjectName(QStringLiteral("horizontalLayout"));
    row2->setSpacing(1);
    for (int i = 0; i < LightCount; ++i) {
        // Indexes 0 to 12 go into the first row and 13 to 24 into the second. Object names count
        // from 1, so index 13 is progress14, the first lamp of row two.
        QWidget *row = i < FirstRow ? progressRow1 : progressRow2;
        lights[i] = new TLedWidget(row);
        lights[i]->setObjectName(QStringLiteral("progress%1").arg(i + 1));
        lights[i]->setMinimumSize(17, 17);
        (i < FirstRow ? row1 : row2)->addWidget(lights[i]);
    }
    // The second row has one lamp fewer, and the stretch takes up the spare width so that its
    // lamps stay to the left.
    row2->addStretch();
    rows->addWidget(progressRow1);
    rows->addWidget(progressRow2);
    boxRow->addWidget(progressBox);
    boxRow->addStretch();
    column->addLayout(boxRow);
    grid->addLayout(column, 1, 0, 2, 1);
    addSingingInstructions(false);
    grid->addWidget(singingInstructions, 4, 0);
    addControls(grid, 1, 1, 6, 2);
    retranslateUi();
}

// Sets the placeholders first and then puts the current question's texts over them, so a call
// during a question does not blank the window. The constructor calls it last because it needs the
// labels and the group box.
void TSScaSinDrillForm::retranslateUi()
{
    retranslatePlaceholders(TSScaSinDrillFormTexts::tr("instructions placeholder"),
                            TSScaSinDrillFormTexts::tr("singing instructions placeholder"));
    scaleName->setText(TSScaSinDrillFormTexts::tr("Scale name"));
    progressBox->setTitle(TSScaSinDrillFormTexts::tr("Progress"));
    // A question on show keeps its texts.
    if (TSScaSinDrill *d = scaSinDrill(); d && d->questionNoteCount > 0) {
        scaleName->setText(d->questionCaption);
        instructions->setText(TSScaSinDrillFormTexts::tr("Sing the scale from the given starting note."));
        TSingingInstruction::showStartHint(singingInstructions);
    }
    applyStartText();
    updateReplayButton();
}

TSScaSinDrill *TSScaSinDrillForm::scaSinDrill() const
{
    return qobject_cast<TSScaSinDrill *>(drill);
}

void TSScaSinDrillForm::showQuestion()
{
    TSScaSinDrill *d = scaSinDrill();
    if (!d)
        return;
    for (int i = 0; i < LightCount; ++i) {
        // Enables as many lamps as the scale has notes: with 8 notes, indexes 0 to 7 are enabled
        // and the rest are disabled.
        lights[i]->setEnabled(d->questionNoteCount >= i + 1);
        setSungLampColours(lights[i]);
    }
    // Up to 13 notes fit in the first row. A scale of 15 notes, such as a seven-note scale up and
    // down one octave, also needs the second.
    progressRow2->setVisible(d->questionNoteCount > FirstRow);
    scaleName->setText(d->questionCaption);
    instructions->setText(QCoreApplication::translate("TSScaSinDrillForm", "Sing the scale from the given starting note."));
    TSingingInstruction::showStartHint(singingInstructions);
    restoreTempo();
    resumeQuestion();
}

// Starts the answer afresh for the same question; the question's notes stay untouched.
void TSScaSinDrillForm::restartAnswer()
{
    TSScaSinDrill *d = scaSinDrill();
    if (!d)
        return;
    TMidiHub *hub = TAudioSystem::instance()->midiHub();
    hub->setExpectedNotes(d->questionNotes, d->key.prefersSharps());
    const TPitchRange vocal = d->userVocalRange();
    hub->setVocalRange(vocal.low.midiNote(), vocal.high.midiNote());
    // The list and its count must be emptied together, because noteOn calls last() on the list
    // whenever the count is above zero.
    d->answerNotes.clear();
    d->answerNoteCount = 0;
    // The scale's notes are shown on the screen devices when the drill allows at least one
    // controller and the devices exist.
    if (d->controllers.allowedCount() > 0)
        if (TScreenDevices *devices = screenDevices())
            devices->showNotes(d->questionNotes.pitches(), false);
    updateProgress();
}

// Lights the lamps for the notes accepted so far: after 3 of 8, indexes 0 to 2 are on. Without a
// drill all lamps go dark.
void TSScaSinDrillForm::updateProgress()
{
    TSScaSinDrill *d = scaSinDrill();
    for (int i = 0; i < LightCount; ++i)
        lights[i]->setValue(d && i < d->questionNoteCount && d->answerNoteCount >= i + 1);
}

// Plays just the starting note, since hearing the whole scale would give the answer away.
void TSScaSinDrillForm::playQuestion()
{
    if (TSScaSinDrill *d = scaSinDrill())
        playNote(d->givenNote);
}

// Takes a detected note, right or wrong, as the next one of the answer; pitch is judged later by
// the drill. The answer ends when it holds as many notes as the question.
void TSScaSinDrillForm::noteOn(TNoteName noteName, int octave)
{
    TSScaSinDrill *d = scaSinDrill();
    // Notes that arrive after the last position are dropped, so completeAnswer is not called again
    // for the same answer.
    if (!d || d->answerNoteCount >= d->questionNoteCount)
        return;
    // A held or detected-again note does not advance the scale. Only at the
    // final position of a scale whose last two notes are the same does a
    // repeat count: elsewhere an echo of the last note would end the answer.
    if (d->answerNoteCount > 0) {
        const TMidiPlayNote &last = d->answerNotes.last();
        const int n = d->answerNoteCount;
        // n is the index of the note expected next. In a scale of 8 notes this can be true just at
        // n = 7, when notes 7 and 6 have the same number. The test against count() keeps at(n) in
        // bounds, and n - 1 is valid because n is above zero here.
        const bool finalRepeat = n == d->questionNoteCount - 1 && n < d->questionNotes.count()
                                 && d->questionNotes.at(n).noteNum == d->questionNotes.at(n - 1).noteNum;
        if (last.noteName == noteName && last.octave == octave && !finalRepeat)
            return;
    }
    d->answerNotes.appendNote(TPitch(noteName, octave), 1);
    d->answerNoteCount = d->answerNotes.count();
    updateProgress();
    // The new count doubles as the index of the next expected note: after the first note it is 1,
    // the second position.
    if (d->answerNoteCount < d->questionNoteCount)
        TAudioSystem::instance()->midiHub()->setExpectedNote(d->answerNoteCount);
    else
        completeAnswer();
}
