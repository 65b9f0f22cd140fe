/*
 * Runs the window for singing an interval back. showQuestion puts the drill's texts and lights on
 * screen and ends in resumeQuestion, which hands the notes and the singer's range to the shared
 * MIDI hub before the base class carries on. Notes then arrive through noteOn, which stores them
 * in the drill, so the answer's state lives there and not in the window. updateProgress redraws
 * the lights from that state, and the last note needed triggers completeAnswer. restartAnswer
 * clears the answer but keeps the question.
 */
#include "topics/intervals/sintimidrillform.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "drills/singinginstruction.h"
#include "drills/singinganswercycle.h"
#include "sound/audiosystem.h"
#include "sound/midi/midihub.h"
#include "topics/intervals/sintimidrill.h"
#include "widgets/labelwidget.h"

namespace {
struct TSIntImiDrillFormTexts
{
    // Sets the translation context to the form's class name, so texts looked up through this
    // helper are filed under TSIntImiDrillForm.
    Q_DECLARE_TR_FUNCTIONS(TSIntImiDrillForm)
};
} // namespace

TSIntImiDrillForm::TSIntImiDrillForm(TDrill *drill, QWidget *parent) : TSingingDrillForm(drill, parent)
{
    QGridLayout *grid = setUpWindow("TSIntImiDrillForm", 500, 350);
    QVBoxLayout *column = addInstructions();
    intervalName = addNameRow(column, "intervalName", 200);
    column->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *progressRow = new QHBoxLayout;
    progressRow->setObjectName(QStringLiteral("horizontalLayout_6"));
    progressRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    progressBox = new QGroupBox(this);
    progressBox->setObjectName(QStringLiteral("LMDGroupBox2"));
    progressBox->setMinimumWidth(200);
    progressBox->setAlignment(Qt::AlignLeft);
    auto *lightRow = new QHBoxLayout(progressBox);
    lightRow->setObjectName(QStringLiteral("horizontalLayout"));
    lightRow->setSpacing(33);
    lightRow->addStretch();
    for (int i = 0; i < 2; ++i) {
        lights[i] = new TLedWidget(progressBox);
        lights[i]->setObjectName(QStringLiteral("progress%1").arg(i + 1));
        lights[i]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        lights[i]->setMinimumSize(17, 17);
        lightRow->addWidget(lights[i]);
    }
    lightRow->addStretch();
    progressRow->addWidget(progressBox);
    progressRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(progressRow);
    addSingingInstructions(true);
    column->addWidget(singingInstructions);
    grid->addLayout(column, 1, 0, 2, 1);
    grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed), 3, 0);
    addControls(grid, 1, 2, 4, 3);
    // Must come after the widgets are built, because it writes to intervalName and progressBox
    // without checking them.
    retranslateUi();
}

void TSIntImiDrillForm::retranslateUi()
{
    retranslatePlaceholders(TSIntImiDrillFormTexts::tr("instructions placeholder"),
                            TSIntImiDrillFormTexts::tr("instructions placeholder - singing"));
    intervalName->setText(TSIntImiDrillFormTexts::tr("Interval name"));
    progressBox->setTitle(TSIntImiDrillFormTexts::tr("Progress"));
    // A question on show keeps its texts.
    if (TSIntImiDrill *d = intImiDrill(); d && d->questionNoteCount > 0) {
        instructions->setText(d->instruction);
        TSingingInstruction::showStartHint(singingInstructions);
        intervalName->setText(d->questionCaption);
    }
    // Runs for both cases, so the start text and replay button follow the new language even with
    // no question on show.
    applyStartText();
    updateReplayButton();
}

TSIntImiDrill *TSIntImiDrillForm::intImiDrill() const
{
    return qobject_cast<TSIntImiDrill *>(drill);
}

void TSIntImiDrillForm::showQuestion()
{
    TSIntImiDrill *d = intImiDrill();
    if (!d)
        return;
    for (int i = 0; i < 2; ++i) {
        // Enables as many lights as the question has notes: with a count of 1, the first is
        // enabled and the second is greyed out.
        lights[i]->setEnabled(d->questionNoteCount >= i + 1);
        setSungLampColours(lights[i]);
    }
    instructions->setText(d->instruction);
    TSingingInstruction::showStartHint(singingInstructions);
    intervalName->setText(d->questionCaption);
    intervalName->setVisible(d->showName);
    restoreTempo();
    resumeQuestion();
}

void TSIntImiDrillForm::resumeQuestion()
{
    if (TSIntImiDrill *d = intImiDrill()) {
        TMidiHub *hub = TAudioSystem::instance()->midiHub();
        // The hub is shared, so the expected notes and vocal range are set again on each resume,
        // before the base class continues.
        hub->setExpectedNotes(d->questionNotes, true);
        const TPitchRange vocal = d->userVocalRange();
        hub->setVocalRange(vocal.low.midiNote(), vocal.high.midiNote());
    }
    TSingingDrillForm::resumeQuestion();
}

void TSIntImiDrillForm::restartAnswer()
{
    TSIntImiDrill *d = intImiDrill();
    if (!d)
        return;
    d->answerNotes.clear();
    d->answerNoteCount = 0;
    // Notes are counted from 0, so this points the hub back at the first one.
    TAudioSystem::instance()->midiHub()->setExpectedNote(0);
    updateProgress();
}

void TSIntImiDrillForm::updateProgress()
{
    TSIntImiDrill *d = intImiDrill();
    // A light is on once its note has been given. After one of two notes, light 0 passes the test
    // 1 >= 1 and light 1 fails 1 >= 2. Without a drill both go off.
    for (int i = 0; i < 2; ++i)
        lights[i]->setValue(d && i < d->questionNoteCount && d->answerNoteCount >= i + 1);
}

void TSIntImiDrillForm::playQuestion()
{
    if (TSIntImiDrill *d = intImiDrill())
        playNotes(d->questionNotes);
}

void TSIntImiDrillForm::noteOn(TNoteName noteName, int octave)
{
    TSIntImiDrill *d = intImiDrill();
    if (!d || d->answerNoteCount >= d->questionNoteCount)
        return;
    // A note number already in the answer is ignored, so a held or repeated pitch can't count as
    // the next note. Pitch is not judged here; a wrong note is stored too.
    if (d->answerNotes.indexOfNoteNumber(midiNoteNumber(noteName, octave)) >= 0)
        return;
    d->answerNotes.appendNote(TPitch(noteName, octave), 1);
    d->answerNoteCount = d->answerNotes.count();
    updateProgress();
    // The count doubles as the index of the next note: after the first note it is 1, which is the
    // second note's index.
    if (d->answerNoteCount < d->questionNoteCount)
        TAudioSystem::instance()->midiHub()->setExpectedNote(d->answerNoteCount);
    else
        completeAnswer();
}
