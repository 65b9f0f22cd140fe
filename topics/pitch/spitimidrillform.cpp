/*
 * Runs one pitch imitation question from playing the note to submitting the sung one. showQuestion
 * draws the staff and name, then resumeQuestion clears the answer, opens the microphone, tells the
 * MIDI hub what to expect and schedules the playing. Pressing Start calls submitAnswer, which here
 * begins the recording and does not submit. The first usable note from the hub reaches noteOn,
 * which stops the microphone and calls the base class to submit.
 */
#include "topics/pitch/spitimidrillform.h"

#include <QPointer>
#include <QPushButton>

#include "drills/drillbuttonbox.h"
#include "drills/singinginstruction.h"
#include "notation/notationdefs.h"
#include "notation/symbols/part.h"
#include "sound/audiosystem.h"
#include "sound/midi/midihub.h"
#include "sound/midi/midiplay.h"
#include "theory/timesig.h"
#include "topics/pitch/spitimidrill.h"
#include "topics/pitch/spitimilevel.h"
#include "ui_spitimidrillform.h"

TSPitImiDrillForm::TSPitImiDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent), m_ui(new Ui::TSPitImiDrillForm)
{
    m_ui->setupUi(this);
    retranslateUi();
    // Start shows whether it records (the microphone picture does too)
    TMidiHub *hub = TAudioSystem::instance()->midiHub();
    connect(hub, &TMidiHub::waveInputRecordingHasStarted, this, &TSPitImiDrillForm::applyStartText);
    connect(hub, &TMidiHub::waveInputRecordingHasStopped, this, &TSPitImiDrillForm::applyStartText);
}

TSPitImiDrillForm::~TSPitImiDrillForm()
{
    // Frees only the struct of pointers; the widgets are children of this window and go with it.
    delete m_ui;
}

TSPitImiDrill *TSPitImiDrillForm::pitImiDrill() const
{
    return qobject_cast<TSPitImiDrill *>(drill);
}

void TSPitImiDrillForm::applyStartText()
{
    // The drill's Submit button serves as the Start button here, so its text is set from the
    // recording state.
    QPushButton *submit = m_ui->drillButtons->button(TDrillButtonBox::Submit);
    if (!submit)
        return;
    // The hub alone is not enough: openMicrophone may start it briefly before Start is pressed,
    // and the label must not change for that.
    const bool recording = m_started && TAudioSystem::instance()->midiHub()->isWaveInputRecording();
    submit->setText(recording ? tr("Start again") : tr("Start"));
}

void TSPitImiDrillForm::retranslateUi()
{
    m_ui->retranslateUi(this);
    m_ui->drillButtons->retranslateUi();
    applyStartText();
    if (TSPitImiDrill *d = pitImiDrill()) {
        // m_level is null until showQuestion has run, so a language change before the first
        // question leaves these texts alone.
        if (m_level) {
            m_ui->noteName->setText(d->noteNameText);
            m_ui->instructions->setText(tr("Sing the played note."));
            TSingingInstruction::showStartHint(m_ui->singingInstructions);
        }
    }
    updateReplayButton();
}

void TSPitImiDrillForm::showQuestion()
{
    TSPitImiDrill *d = pitImiDrill();
    if (!d)
        return;
    m_level = d->pitImiLevel();
    const bool staff = m_level && m_level->displayStaff;
    // The group is hidden as well as left undrawn, so a level without the staff does not give the
    // note away.
    m_ui->StaffGroupBox->setVisible(staff);
    if (staff) {
        TNotation *n = m_ui->NotationPiece;
        n->clear();
        n->justified = njMulti;
        n->timeSigDraw = false;
        TNotationPart *part = n->insertPart(-1);
        part->setClef(d->bassClef ? NotationClef::Bass : NotationClef::Treble);
        part->setPlayNotesInTime(d->questionNotes, TTimeSigClass::tsNone, 0, part->stemDirections.dirs[0], true);
        n->syncBarsAndMeasures();
        n->relayout();
    }
    const bool name = m_level && m_level->displayNote;
    m_ui->noteName->setText(d->noteNameText);
    m_ui->noteName->setVisible(name);
    m_ui->noteName->setSizePolicy(name ? QSizePolicy::MinimumExpanding : QSizePolicy::Preferred,
                                  m_ui->noteName->sizePolicy().verticalPolicy());
    m_ui->instructions->setText(tr("Sing the played note."));
    TSingingInstruction::showStartHint(m_ui->singingInstructions);
    restoreTempo();
    resumeQuestion();
}

bool TSPitImiDrillForm::openMicrophone()
{
    TAudioSystem *audio = TAudioSystem::instance();
    m_microphoneOpen = audio->startMicrophone(parentWidget(), true);
    if (m_microphoneOpen)
        audio->stopMicrophone(false); // open, not yet recording
    return m_microphoneOpen;
}

void TSPitImiDrillForm::resumeQuestion()
{
    TSPitImiDrill *d = pitImiDrill();
    if (!d)
        return;
    // A zero answer lets noteOn accept a note again, so this also prepares a second try at the
    // same question.
    d->answer = 0;
    m_started = false;
    applyStartText();
    if (!openMicrophone())
        return;
    TMidiHub *hub = TAudioSystem::instance()->midiHub();
    // The hub gets the expected note and the singer's range before Start can begin a recording.
    hub->setExpectedNotes(d->questionNotes, true);
    const TPitchRange range = d->userVocalRange();
    hub->setVocalRange(range.low.midiNote(), range.high.midiNote());
    if (QPushButton *submit = m_ui->drillButtons->button(TDrillButtonBox::Submit))
        submit->setFocus();
    scheduleQuestionPlay();
}

void TSPitImiDrillForm::playQuestion()
{
    TSPitImiDrill *d = pitImiDrill();
    if (!d)
        return;
    TMidiPlay *player = TAudioSystem::instance()->midiPlay();
    // Stops whatever is still sounding, so a replay does not overlap the previous one.
    player->stop();
    player->setInstrument(d->questionInstrument);
    player->playNotes(d->questionNotes);
}

void TSPitImiDrillForm::submitAnswer()
{
    // A microphone that failed to open is tried again; on a second failure
    // the message shows again and nothing records.
    if (!m_microphoneOpen && !openMicrophone())
        return;
    // Set before the recording starts, because the hub's signal may call applyStartText at once
    // and that reads m_started.
    m_started = true;
    TAudioSystem::instance()->startWaveInput(true);
    applyStartText();
}

void TSPitImiDrillForm::connectInput()
{
    // Passing this as the context ties the lambda to the window: the connection ends with it, and
    // disconnectInput can find it.
    connect(TAudioSystem::instance()->midiHub(), &TMidiHub::noteOn, this,
            [this](TNoteName name, int octave, uint) { noteOn(name, octave); });
}

void TSPitImiDrillForm::disconnectInput()
{
    // A lambda cannot be named in disconnect, so the null slot removes every connection from this
    // signal to the window.
    disconnect(TAudioSystem::instance()->midiHub(), &TMidiHub::noteOn, this, nullptr);
}

void TSPitImiDrillForm::noteOn(TNoteName noteName, int octave)
{
    TSPitImiDrill *d = pitImiDrill();
    const int number = TPitch(noteName, octave).midiNote();
    // Only the first note counts: once answer is set, later ones are ignored until resumeQuestion
    // clears it. Numbers of 0 or below are dropped because 0 stands for no answer.
    if (!d || number <= 0 || d->answer != 0)
        return;
    // Stored before the microphone stops, so a further note arriving while events are handled
    // meets the check above.
    d->answer = number;
    // events are handled during the after-stop delay: the window may close meanwhile
    QPointer<TSPitImiDrillForm> self(this);
    TAudioSystem::instance()->stopMicrophone(true);
    if (!self)
        return;
    m_started = false;
    applyStartText();
    // The base version is named on purpose: the override in this class would start a new recording
    // instead of submitting.
    TDrillForm::submitAnswer();
}
