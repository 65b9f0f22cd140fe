/*
 * Puts a chord question on screen and collects the answer either as a picked button or as played
 * notes. What has been entered is kept in the drill, so the form itself holds only widgets and
 * connections. showQuestion sets up the buttons and hands over to resumeQuestion, which empties
 * the entry and puts the start pitch in as its first note. Notes from the MIDI hub then pass
 * through noteOn into enterNote, and noteOff submits once the entry holds noteCount notes.
 */
#include "topics/chords/schorecdrillform.h"

#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>

#include "drills/drillbuttonbox.h"
#include "sound/audiosystem.h"
#include "sound/midi/midihub.h"
#include "topics/chords/schorecdrill.h"
#include "ui_schorecdrillform.h"
#include "widgets/instruments/screendevices.h"

TSChoRecDrillForm::TSChoRecDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent), m_ui(new Ui::TSChoRecDrillForm), m_group(new TButtonGroup(this))
{
    m_ui->setupUi(this);
    replayRestartsQuestion = true;
    auto *grid = new QGridLayout(m_ui->chordRadioGroup);
    for (int i = 0; i < MaxChoices; ++i) {
        auto *button = new QRadioButton(m_ui->chordRadioGroup);
        button->setObjectName(QStringLiteral("chordButton%1").arg(i));
        // The grid fills downwards, eight to a column, so button 10 lands in row 2 of column 1.
        // Its group id equals its index in answerChords, which lets storeAnswer save the checked
        // id directly as chosenIndex.
        grid->addWidget(button, i % 8, i / 8);
        m_group->addButton(button, i);
        m_buttons.append(button);
    }
}

TSChoRecDrillForm::~TSChoRecDrillForm()
{
    disconnectInput();
    delete m_ui;
}

TSChoRecDrill *TSChoRecDrillForm::choRecDrill() const
{
    return qobject_cast<TSChoRecDrill *>(drill);
}

QRadioButton *TSChoRecDrillForm::chordButton(int index) const
{
    return m_buttons.value(index);
}

void TSChoRecDrillForm::retranslateUi()
{
    m_ui->retranslateUi(this);
    // Retranslating the form can overwrite the instructions, so the text of a running question is
    // put back afterwards.
    if (TSChoRecDrill *d = choRecDrill())
        if (!d->questionText.isEmpty())
            m_ui->instructions->setText(d->questionText);
    m_ui->drillButtons->retranslateUi();
    updateReplayButton();
}

QString TSChoRecDrillForm::incompleteAnswerText()
{
    TSChoRecDrill *d = choRecDrill();
    // A count of 1 is just the start pitch that resumeQuestion entered, so the student has played
    // nothing yet. One more note is enough to pass this test, even if the chord is unfinished.
    if (m_group->checkedId() < 0 && (!d || d->enteredCount <= 1))
        return tr("You have not selected a chord, or entered any notes!");
    return QString();
}

void TSChoRecDrillForm::playQuestion()
{
    if (TSChoRecDrill *d = choRecDrill())
        playNotes(d->playedList);
}

void TSChoRecDrillForm::uncheckAll()
{
    m_group->setCheckedId(-1);
}

void TSChoRecDrillForm::showQuestion()
{
    TSChoRecDrill *d = choRecDrill();
    if (!d)
        return;
    uncheckAll();
    for (int i = 0; i < MaxChoices; ++i) {
        const bool shown = i < d->answerChords.count();
        m_buttons.at(i)->setVisible(shown);
        if (shown)
            m_buttons.at(i)->setText(d->choiceName(i));
    }
    m_ui->chordRadioGroup->setEnabled(d->controllers.otherEntryAllowed());
    m_ui->instructions->setText(d->questionText);
    restoreTempo();
    resumeQuestion();
}

void TSChoRecDrillForm::resumeQuestion()
{
    TSChoRecDrill *d = choRecDrill();
    if (!d)
        return;
    TMidiHub *hub = TAudioSystem::instance()->midiHub();
    hub->setExpectedNotes(d->notes, d->key.prefersSharps());
    if (TScreenDevices *devices = screenDevices()) {
        devices->clearNotes();
        devices->showNote(d->startPitch, false);
    }
    // Both must be reset before the start pitch goes in: enterNote would refuse it as a duplicate
    // of the last attempt, and a count above 0 would clear the chosen button.
    d->enteredNotes.clear();
    d->enteredCount = 0;
    enterNote(d->startPitch);
    if (d->controllers.midiInAllowed) {
        TAudioSystem::instance()->openMidiInput(parentWidget());
        hub->setMidiInputStarted(true);
    }
    if (QPushButton *submit = m_ui->drillButtons->button(TDrillButtonBox::Submit))
        submit->setFocus();
    scheduleQuestionPlay();
}

void TSChoRecDrillForm::storeAnswer()
{
    if (TSChoRecDrill *d = choRecDrill())
        d->chosenIndex = m_group->checkedId();
}

void TSChoRecDrillForm::connectInput()
{
    // Dropping the old connections first keeps a repeated call from delivering each note twice.
    disconnectInput();
    TMidiHub *hub = TAudioSystem::instance()->midiHub();
    m_noteOn = connect(hub, &TMidiHub::noteOn, this, &TSChoRecDrillForm::noteOn);
    m_noteOff = connect(hub, &TMidiHub::noteOff, this, &TSChoRecDrillForm::noteOff);
}

void TSChoRecDrillForm::disconnectInput()
{
    disconnect(m_noteOn);
    disconnect(m_noteOff);
}

void TSChoRecDrillForm::enterNote(const TPitch &pitch)
{
    TSChoRecDrill *d = choRecDrill();
    if (!d || pitch.noteName == TNoteNameClass::nnNone)
        return;
    // Playing a note replaces a picked name, even when the note is then refused below. The start
    // pitch arrives at count 0 and so leaves the choice alone.
    if (d->enteredCount > 0)
        uncheckAll();
    if (d->enteredCount >= d->noteCount)
        return;
    // Notes are compared by MIDI number, so the same key under another spelling doesn't count
    // twice.
    if (d->enteredNotes.indexOfNoteNumber(pitch.midiNote()) >= 0)
        return;
    d->enteredNotes.appendNote(pitch, 1);
    d->enteredCount = d->enteredNotes.size();
    TAudioSystem::instance()->midiHub()->setExpectedNote(d->enteredCount);
}

void TSChoRecDrillForm::noteOn(TNoteName noteName, int octave)
{
    // Notes that arrive after the answer went in change nothing.
    if (!waitingForAnswer)
        return;
    enterNote(TPitch(noteName, octave));
}

// With a noteCount of 4, the start pitch and three new notes fill the entry, and the next release
// of any key submits it.
void TSChoRecDrillForm::noteOff(TNoteName, int)
{
    TSChoRecDrill *d = choRecDrill();
    // Only the release that completes the chord submits, and only once.
    if (d && waitingForAnswer && d->noteCount > 0 && d->enteredCount == d->noteCount)
        submitAnswer();
}
