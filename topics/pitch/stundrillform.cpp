/*
 * Puts a tuning question on screen, plays it, and carries the user's choice back into the
 * TSTunDrill. showQuestion resets the widgets and ends in resumeQuestion, which schedules the
 * playing; playQuestion then zeroes m_callbacks, and the MIDI callbacks count it up again to move
 * the highlight between the two note boxes. That counter is what ties the picture to the sound, so
 * a new playback has to start from zero.
 */
#include "topics/pitch/stundrillform.h"

#include <QPushButton>

#include "drills/drillbuttonbox.h"
#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"
#include "topics/pitch/stundrill.h"
#include "topics/pitch/stunlevel.h"
#include "ui_stundrillform.h"

TSTunDrillForm::TSTunDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent), m_ui(new Ui::TSTunDrillForm)
{
    m_ui->setupUi(this);
    TMidiPlay *player = TAudioSystem::instance()->midiPlay();
    // Earlier sound is stopped before the slot is connected, so that its markers are not counted
    // as belonging to this form.
    player->stop();
    player->connectMidiCallback(this, SLOT(midiPlayCallback()));
}

TSTunDrillForm::~TSTunDrillForm()
{
    // Disconnects before m_ui is deleted, because the slot writes to the note boxes through m_ui.
    TAudioSystem::instance()->midiPlay()->disconnectMidiCallback(this, SLOT(midiPlayCallback()));
    delete m_ui;
}

TSTunDrill *TSTunDrillForm::tunDrill() const
{
    return qobject_cast<TSTunDrill *>(drill);
}

void TSTunDrillForm::retranslateUi()
{
    m_ui->retranslateUi(this);
    // The generated retranslateUi puts the designer's text into the label, so the question's own
    // instructions have to be set after it.
    if (TSTunDrill *d = tunDrill())
        if (!d->instructions.isEmpty())
            m_ui->instructions->setText(d->instructions);
    m_ui->drillButtons->retranslateUi();
    updateReplayButton();
}

QString TSTunDrillForm::incompleteAnswerText()
{
    TSTunDrill *d = tunDrill();
    // A slider has a value at any moment, so a Tune question cannot be incomplete and gets the
    // empty text.
    if (d && d->questionType == TSTunLevel::Identify && !m_ui->rbFlat->isChecked() && !m_ui->rbSharp->isChecked())
        return tr("Please select either sharp or flat!");
    return QString();
}

void TSTunDrillForm::showQuestion()
{
    TSTunDrill *d = tunDrill();
    if (!d)
        return;
    m_ui->instructions->setText(d->instructions);
    clearStyleSheet(m_ui->firstNote);
    clearStyleSheet(m_ui->secondNote);
    if (d->questionType == TSTunLevel::Tune) {
        m_ui->questionIdentifyFrame->hide();
        m_ui->questionAdjustFrame->show();
        m_ui->tuning->setValue(0);
        m_ui->tuning->setFocus();
    } else {
        m_ui->questionAdjustFrame->hide();
        m_ui->questionIdentifyFrame->show();
        // An auto-exclusive radio button that is checked cannot simply be unchecked, so
        // exclusivity is lifted while both are cleared and then restored.
        m_ui->rbFlat->setAutoExclusive(false);
        m_ui->rbSharp->setAutoExclusive(false);
        m_ui->rbFlat->setChecked(false);
        m_ui->rbSharp->setChecked(false);
        m_ui->rbFlat->setAutoExclusive(true);
        m_ui->rbSharp->setAutoExclusive(true);
    }
    restoreTempo();
    resumeQuestion();
}

void TSTunDrillForm::resumeQuestion()
{
    if (TSTunDrill *d = tunDrill())
        d->answered = false;
    if (QPushButton *submit = m_ui->drillButtons->button(TDrillButtonBox::Submit))
        submit->setFocus();
    scheduleQuestionPlay();
}

void TSTunDrillForm::playQuestion()
{
    TSTunDrill *d = tunDrill();
    if (!d)
        return;
    m_callbacks = 0;
    clearStyleSheet(m_ui->firstNote);
    clearStyleSheet(m_ui->secondNote);
    playSMF(&d->questionSMF, 0, false);
}

void TSTunDrillForm::storeAnswer()
{
    TSTunDrill *d = tunDrill();
    if (!d)
        return;
    if (d->questionType == TSTunLevel::Tune) {
        d->adjustment = m_ui->tuning->value();
    } else {
        d->answered = m_ui->rbFlat->isChecked() || m_ui->rbSharp->isChecked();
        d->saidSharp = m_ui->rbSharp->isChecked();
    }
}

void TSTunDrillForm::stopWaiting()
{
    TMidiPlay *player = TAudioSystem::instance()->midiPlay();
    // The player is stopped first, so the bend is not reset under a sounding note; 8192 is the
    // centre, as pitchBendValue(0) gives.
    player->stop();
    // No detuning may linger on the channel for later notes.
    player->sendPitchBend(2, 8192);
    TDrillForm::stopWaiting();
}

void TSTunDrillForm::midiPlayCallback()
{
    ++m_callbacks;
    // Counts 1, 2 and 3 light the first box, the second and both; the fourth clears them, matching
    // the marker order of TSTunLevel::tuningIntervalPlayString.
    switch (m_callbacks) {
    case 1:
        setHighlightStyle(m_ui->firstNote);
        clearStyleSheet(m_ui->secondNote);
        break;
    case 2:
        clearStyleSheet(m_ui->firstNote);
        setHighlightStyle(m_ui->secondNote);
        break;
    case 3:
        setHighlightStyle(m_ui->firstNote);
        setHighlightStyle(m_ui->secondNote);
        break;
    default:
        clearStyleSheet(m_ui->firstNote);
        clearStyleSheet(m_ui->secondNote);
        break;
    }
}

void TSTunDrillForm::on_btnPlayAnswer_clicked()
{
    TSTunDrill *d = tunDrill();
    if (!d)
        return;
    // The slider must be stored first, since the recording is built from the drill's adjustment.
    storeAnswer();
    d->buildAnswerRecording();
    m_callbacks = 0;
    clearStyleSheet(m_ui->firstNote);
    clearStyleSheet(m_ui->secondNote);
    playSMF(&d->answerSMF, 0, false);
}

void TSTunDrillForm::on_btnFlat_clicked()
{
    // Moves by the slider's page step and stops at its minimum.
    m_ui->tuning->triggerAction(QAbstractSlider::SliderPageStepSub);
}

void TSTunDrillForm::on_btnSharp_clicked()
{
    m_ui->tuning->triggerAction(QAbstractSlider::SliderPageStepAdd);
}
