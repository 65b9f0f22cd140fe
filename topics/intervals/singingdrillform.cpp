#include "topics/intervals/singingdrillform.h"

#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include "drills/drill.h"
#include "drills/drillbuttonbox.h"
#include "sound/audiosystem.h"
#include "sound/midi/midihub.h"
#include "widgets/labelwidget.h"

TSingingDrillForm::TSingingDrillForm(TDrill *drill, QWidget *parent) : TDrillForm(drill, parent)
{
    // A replay begins the question again: listening stops and the answer resets.
    replayRestartsQuestion = true;
}

void TSingingDrillForm::connectCommon()
{
    connect(drillButtons, &QDialogButtonBox::clicked, this, &TDrillForm::on_drillButtons_clicked);
    connect(btnHelp, &QToolButton::clicked, this, &TDrillForm::on_btnHelp_clicked);
}

QPushButton *TSingingDrillForm::startButton() const
{
    return drillButtons ? drillButtons->button(TDrillButtonBox::Submit) : nullptr;
}

void TSingingDrillForm::applyStartText()
{
    QPushButton *start = startButton();
    if (!start)
        return;
    const bool recording = m_listening && TAudioSystem::instance()->midiHub()->isWaveInputRecording();
    start->setText(recording ? tr("Start again") : tr("Start"));
}

void TSingingDrillForm::resumeQuestion()
{
    ++m_serial;
    m_listening = false;
    TAudioSystem *audio = TAudioSystem::instance();
    if (!audio->startMicrophone(parentWidget() ? parentWidget() : this, true))
        return;
    audio->stopMicrophone(false);
    restartAnswer();
    if (QPushButton *start = startButton()) {
        start->setText(tr("Start"));
        start->setFocus();
    }
    m_listening = true;
    scheduleQuestionPlay();
}

void TSingingDrillForm::submitAnswer()
{
    TAudioSystem *audio = TAudioSystem::instance();
    if (!m_listening)
        return;
    if (audio->midiHub()->isWaveInputRecording()) {
        audio->stopMicrophone(false);
        ++m_serial;
        restartAnswer();
    } else if (QPushButton *start = startButton()) {
        start->setText(tr("Start again"));
    }
    audio->startWaveInput(true);
}

void TSingingDrillForm::completeAnswer()
{
    const int serial = m_serial;
    QPointer<TSingingDrillForm> self(this);
    // Events are handled during the after-stop delay: the window may close
    // or move on meanwhile.
    TAudioSystem::instance()->stopMicrophone(true);
    if (!self || serial != m_serial || !m_listening)
        return;
    m_listening = false;
    // the review and a try-again question come over a window that no longer records
    applyStartText();
    TDrillForm::submitAnswer();
}

void TSingingDrillForm::hubNoteOn(TNoteName noteName, int octave, uint)
{
    if (m_listening)
        noteOn(noteName, octave);
}

void TSingingDrillForm::connectInput()
{
    TMidiHub *hub = TAudioSystem::instance()->midiHub();
    connect(hub, &TMidiHub::noteOn, this, &TSingingDrillForm::hubNoteOn, Qt::UniqueConnection);
}

void TSingingDrillForm::disconnectInput()
{
    TMidiHub *hub = TAudioSystem::instance()->midiHub();
    disconnect(hub, &TMidiHub::noteOn, this, &TSingingDrillForm::hubNoteOn);
}
