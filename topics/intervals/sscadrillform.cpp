/*
 * Lets the user name a scale with radio buttons or play it on a device. showQuestion labels the
 * buttons and calls resumeQuestion, which clears the entered notes, enters the starting note
 * itself and schedules the playing. Hub signals reach noteOn and noteOff through two small slots:
 * noteOn collects notes in the drill and noteOff submits once the scale is complete. The two ways
 * of answering exclude each other, since playing a note clears the checked button.
 */
#include "topics/intervals/sscadrillform.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "drills/drillbuttonbox.h"
#include "sound/audiosystem.h"
#include "sound/midi/midihub.h"
#include "topics/intervals/sscadrill.h"
#include "widgets/buttongroup.h"
#include "widgets/instruments/screendevices.h"

namespace {
struct TSScaDrillFormTexts
{
    Q_DECLARE_TR_FUNCTIONS(TSScaDrillForm)
};
} // namespace

TSScaDrillForm::TSScaDrillForm(TDrill *drill, QWidget *parent) : TDrillForm(drill, parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TSScaDrillForm"));
    resize(600, 400);
    setMinimumSize(600, 400);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    btnHelp = new QToolButton(this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnHelp->setIconSize(QSize(20, 20));
    btnHelp->setProperty("style", QStringLiteral("btnTool"));
    layout->addWidget(btnHelp, 0, Qt::AlignRight);
    instructions = new QLabel(this);
    instructions->setObjectName(QStringLiteral("instructions"));
    instructions->setAlignment(Qt::AlignCenter);
    instructions->setWordWrap(true);
    instructions->setProperty("style", QStringLiteral("topicInstructions"));
    layout->addWidget(instructions);
    layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed));
    scaleGroup = new QFrame(this);
    scaleGroup->setObjectName(QStringLiteral("scaleGroup"));
    scaleGroup->setFrameShape(QFrame::Box);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setVerticalStretch(1);
    // With a vertical stretch of 1 the scale box takes the spare height when the window grows.
    scaleGroup->setSizePolicy(policy);
    layout->addWidget(scaleGroup);
    auto *spare = new QWidget(this);
    spare->setObjectName(QStringLiteral("widget"));
    auto *spareLayout = new QHBoxLayout(spare);
    spareLayout->setObjectName(QStringLiteral("horizontalLayout"));
    spareLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(spare);
    numNotesEntered = new QLabel(this);
    numNotesEntered->setObjectName(QStringLiteral("numNotesEntered"));
    layout->addWidget(numNotesEntered);
    drillButtons = new TDrillButtonBox(this);
    drillButtons->setObjectName(QStringLiteral("drillButtons"));
    layout->addWidget(drillButtons);
    auto *grid = new QGridLayout(scaleGroup);
    answerGroup = new TButtonGroup(this);
    // The button id equals the index in the drill's answerScales, and 16 matches
    // TSScaDrill::MaxAnswers. Buttons run down two columns of eight: number 10 goes to row 2,
    // column 1.
    for (int i = 0; i < 16; ++i) {
        auto *button = new QRadioButton(scaleGroup);
        button->setObjectName(QStringLiteral("answer%1").arg(i));
        grid->addWidget(button, i % 8, i / 8);
        answerGroup->addButton(button, i);
        answers.append(button);
    }
    connect(drillButtons, &QDialogButtonBox::clicked, this, &TDrillForm::on_drillButtons_clicked);
    connect(btnHelp, &QToolButton::clicked, this, &TDrillForm::on_btnHelp_clicked);
    // A replay begins the question again: the entered notes are cleared.
    replayRestartsQuestion = true;
    retranslateUi();
}

// Safe to call with a question on show: the placeholders written first are replaced again by its
// texts.
void TSScaDrillForm::retranslateUi()
{
    btnHelp->setToolTip(TSScaDrillFormTexts::tr("Help"));
    btnHelp->setText(QString());
    instructions->setText(TSScaDrillFormTexts::tr("instructions placeholder"));
    numNotesEntered->setText(TSScaDrillFormTexts::tr("numNotesEntered placeholder"));
    drillButtons->retranslateUi();
    // A question on show keeps its texts.
    if (TSScaDrill *d = scaDrill(); d && !d->questionText.isEmpty()) {
        instructions->setText(d->questionText);
        showEnteredCount();
    }
    updateReplayButton();
}

// A count of 1 is just the starting note that the window entered itself, so nothing is reported
// below 2. From there on the number includes that note.
void TSScaDrillForm::showEnteredCount()
{
    TSScaDrill *d = scaDrill();
    if (!d || d->enteredCount < 2)
        return;
    numNotesEntered->setText(tr("You have entered %n note(s).", "TSScaDrillForm", d->enteredCount));
}

TSScaDrill *TSScaDrillForm::scaDrill() const
{
    return qobject_cast<TSScaDrill *>(drill);
}

// An empty text means there is something to judge. The starting note alone does not count as an
// entry.
QString TSScaDrillForm::incompleteAnswerText()
{
    TSScaDrill *d = scaDrill();
    if (answerGroup->checkedId() < 0 && (!d || d->enteredCount <= 1))
        return tr("You have not selected a scale, or entered any notes!");
    return QString();
}

void TSScaDrillForm::playQuestion()
{
    if (TSScaDrill *d = scaDrill())
        playNotes(d->notes);
}

void TSScaDrillForm::showQuestion()
{
    TSScaDrill *d = scaDrill();
    if (!d)
        return;
    // The old choice has to go before the buttons get new names, or it would carry over to the new
    // question.
    answerGroup->uncheckAll();
    for (int i = 0; i < answers.count(); ++i) {
        // Buttons without a candidate are hidden: with 5 scales, numbers 5 to 15 disappear.
        const bool shown = i < d->answerScales.count();
        answers.at(i)->setVisible(shown);
        if (shown)
            answers.at(i)->setText(d->answerScales.at(i)->displayName());
    }
    // The buttons are children of this frame, so disabling it blocks them together when only a
    // device may answer.
    scaleGroup->setEnabled(d->controllers.otherEntryAllowed());
    instructions->setText(d->questionText);
    restoreTempo();
    resumeQuestion();
}

// Starts the answer afresh, for a new question as well as a replay. A checked button stays
// checked, because the starting note is entered while the count is still 0.
void TSScaDrillForm::resumeQuestion()
{
    TSScaDrill *d = scaDrill();
    if (!d)
        return;
    TMidiHub *hub = TAudioSystem::instance()->midiHub();
    // The expected notes must be set before the starting note is entered below, as noteOn moves
    // the hub on to index 1.
    hub->setExpectedNotes(d->notes, d->key.prefersSharps());
    if (TScreenDevices *devices = screenDevices()) {
        devices->clearNotes();
        if (!d->notes.isEmpty())
            devices->showNote(d->notes.at(0).pitch(), false);
    }
    d->chosenIndex = -1;
    d->enteredNotes.clear();
    // Has to be 0 before noteOn is called, or the starting note would be taken for one the user
    // played.
    d->enteredCount = 0;
    if (!d->notes.isEmpty()) {
        const TPitch first = d->notes.at(0).pitch();
        noteOn(TNoteName(first.noteName), first.octave);
    }
    if (d->controllers.midiInAllowed) {
        TAudioSystem::instance()->openMidiInput(parentWidget());
        hub->setMidiInputStarted(true);
    }
    numNotesEntered->hide();
    if (QPushButton *submit = drillButtons->button(TDrillButtonBox::Submit))
        submit->setFocus();
    scheduleQuestionPlay();
}

// The checked id can be stored directly as the scale index. It is -1 when no button is checked,
// which makes the drill judge the entered notes.
void TSScaDrillForm::storeAnswer()
{
    if (TSScaDrill *d = scaDrill())
        d->chosenIndex = answerGroup->checkedId();
}

void TSScaDrillForm::noteOn(TNoteName noteName, int octave)
{
    TSScaDrill *d = scaDrill();
    if (!d)
        return;
    // A played note overrides a picked scale. This comes before the checks below, so even a note
    // that is then ignored clears the choice.
    if (d->enteredCount > 0)
        answerGroup->uncheckAll();
    if (d->enteredCount >= d->noteCount)
        return;
    TMidiHub *hub = TAudioSystem::instance()->midiHub();
    // A user who plays the scale from its first note repeats the starting note already entered. It
    // is skipped once, in the same octave only: with start 60, playing 60 and 62 stores 60 and 62.
    if (d->enteredCount == 1 && midiNoteNumber(noteName, octave) == d->enteredNotes.at(0).noteNum) {
        hub->setExpectedNote(d->enteredCount);
        return;
    }
    // False for the starting note entered by resumeQuestion, so that one does not bring up the
    // counter.
    const bool before = d->enteredCount > 0;
    d->enteredNotes.appendNote(TPitch(noteName, octave), 1);
    d->enteredCount = d->enteredNotes.count();
    if (before) {
        showEnteredCount();
        numNotesEntered->show();
    }
    hub->setExpectedNote(d->enteredCount);
}

// Submitting waits for a key release, so the last note is not cut off as it is pressed. Testing
// noteCount above 0 keeps a release before any question, when both counts are 0, from submitting.
void TSScaDrillForm::noteOff(TNoteName, int)
{
    TSScaDrill *d = scaDrill();
    if (d && d->noteCount > 0 && d->enteredCount == d->noteCount)
        submitAnswer();
}

// Matches the hub's three-argument signal and drops the last value, which noteOn has no use for.
void TSScaDrillForm::hubNoteOn(TNoteName noteName, int octave, uint)
{
    noteOn(noteName, octave);
}

void TSScaDrillForm::hubNoteOff(TNoteName noteName, int octave, uint)
{
    noteOff(noteName, octave);
}

// Qt::UniqueConnection keeps a second call from connecting again, which would enter each played
// note twice. It works with member functions but not with lambdas, hence the separate slots.
void TSScaDrillForm::connectInput()
{
    TMidiHub *hub = TAudioSystem::instance()->midiHub();
    connect(hub, &TMidiHub::noteOn, this, &TSScaDrillForm::hubNoteOn, Qt::UniqueConnection);
    connect(hub, &TMidiHub::noteOff, this, &TSScaDrillForm::hubNoteOff, Qt::UniqueConnection);
}

// Must name the same signal and slot pairs as connectInput for the connections to be found.
void TSScaDrillForm::disconnectInput()
{
    TMidiHub *hub = TAudioSystem::instance()->midiHub();
    disconnect(hub, &TMidiHub::noteOn, this, &TSScaDrillForm::hubNoteOn);
    disconnect(hub, &TMidiHub::noteOff, this, &TSScaDrillForm::hubNoteOff);
}
