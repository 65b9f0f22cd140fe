/*
 * Runs the pitch comparison window: shows the choices that the level allows, plays the question
 * and stores the checked button. The button ids are the drill's Answer codes, so the checked id is
 * the answer as it stands. Callbacks from the MIDI player move the light between the two note
 * boxes, guided by a counter that playQuestion resets.
 */
#include "topics/pitch/spitcomdrillform.h"

#include <QButtonGroup>
#include <QPushButton>

#include "drills/drillbuttonbox.h"
#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"
#include "topics/pitch/spitcomdrill.h"
#include "topics/pitch/spitcomlevel.h"
#include "ui_spitcomdrillform.h"

TSPitComDrillForm::TSPitComDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent), m_ui(new Ui::TSPitComDrillForm), m_answers(new QButtonGroup(this))
{
    m_ui->setupUi(this);
    m_answers->setExclusive(true);
    m_answers->addButton(m_ui->answerSame, TSPitComDrill::Same);
    m_answers->addButton(m_ui->answerHigher, TSPitComDrill::Higher);
    m_answers->addButton(m_ui->answerLower, TSPitComDrill::Lower);
    // A click on an answer leaves the focus on Submit, so that the space bar submits.
    for (QAbstractButton *b : m_answers->buttons())
        b->setFocusPolicy(Qt::TabFocus);
    TMidiPlay *player = TAudioSystem::instance()->midiPlay();
    // Stops earlier playback before connecting, so that its callbacks do not reach this form.
    player->stop();
    player->connectMidiCallback(this, SLOT(midiPlayCallback()));
}

TSPitComDrillForm::~TSPitComDrillForm()
{
    // The slot uses m_ui, so it is disconnected before m_ui is deleted.
    TAudioSystem::instance()->midiPlay()->disconnectMidiCallback(this, SLOT(midiPlayCallback()));
    delete m_ui;
}

TSPitComDrill *TSPitComDrillForm::pitComDrill() const
{
    return qobject_cast<TSPitComDrill *>(drill);
}

void TSPitComDrillForm::retranslateUi()
{
    // Puts the form's fixed texts back, so the question's own texts have to be set again after it.
    m_ui->retranslateUi(this);
    if (TSPitComDrill *d = pitComDrill()) {
        if (!d->instructions.isEmpty())
            m_ui->instructions->setText(d->instructions);
        if (!d->answerCaption.isEmpty())
            m_ui->AnswerGroup->setTitle(d->answerCaption);
    }
    m_ui->drillButtons->retranslateUi();
    updateReplayButton();
}

QString TSPitComDrillForm::incompleteAnswerText()
{
    // The group returns -1 when nothing is checked. Same has id 0 and is a valid answer, hence the
    // test for below zero.
    return m_answers->checkedId() < 0 ? tr("Select an answer before pressing OK.") : QString();
}

void TSPitComDrillForm::showQuestion()
{
    TSPitComDrill *d = pitComDrill();
    if (!d)
        return;
    m_ui->instructions->setText(d->instructions);
    m_ui->AnswerGroup->setTitle(d->answerCaption);
    // An exclusive group keeps one button checked; lift that while clearing.
    m_answers->setExclusive(false);
    for (QAbstractButton *b : m_answers->buttons())
        b->setChecked(false);
    m_answers->setExclusive(true);
    const TSPitComLevel *level = d->pitComLevel();
    m_ui->answerHigher->setVisible(level && level->allowHigher);
    m_ui->answerLower->setVisible(level && level->allowLower);
    m_ui->answerSame->setVisible(level && level->allowSame);
    // The boxes stand for the two notes of a lone pair, so a melody hides them.
    m_ui->playBox1->setVisible(d->melodyBars == 0);
    m_ui->playBox2->setVisible(d->melodyBars == 0);
    restoreTempo();
    // Sets the focus and schedules playback, so new and resumed questions start alike.
    resumeQuestion();
}

void TSPitComDrillForm::resumeQuestion()
{
    if (QPushButton *submit = m_ui->drillButtons->button(TDrillButtonBox::Submit))
        submit->setFocus();
    scheduleQuestionPlay();
}

void TSPitComDrillForm::playQuestion()
{
    TSPitComDrill *d = pitComDrill();
    if (!d)
        return;
    TAudioSystem::instance()->stopAll();
    // Reset after the old playback has stopped and before the new one starts, so that the count
    // belongs to this playback.
    m_callbacks = 0;
    clearStyleSheet(m_ui->indicator1);
    clearStyleSheet(m_ui->indicator2);
    TMidiPlay *player = TAudioSystem::instance()->midiPlay();
    player->sendProgramChange(1, d->firstInstrument);
    player->sendProgramChange(2, d->secondInstrument);
    // A bend left on the channel by another topic (tuning detunes it) would
    // put the second note out of tune.
    player->sendPitchBend(2, 8192);
    playSMF(&d->questionSMF, 0, false);
}

void TSPitComDrillForm::storeAnswer()
{
    if (TSPitComDrill *d = pitComDrill())
        d->answer = m_answers->checkedId();
}

// The first callback lights box 1 and the second moves the light to box 2. A third or later one
// clears both, which is how box 2 goes dark.
void TSPitComDrillForm::midiPlayCallback()
{
    ++m_callbacks;
    if (m_callbacks == 1) {
        setHighlightStyle(m_ui->indicator1);
        clearStyleSheet(m_ui->indicator2);
    } else if (m_callbacks == 2) {
        clearStyleSheet(m_ui->indicator1);
        setHighlightStyle(m_ui->indicator2);
    } else {
        clearStyleSheet(m_ui->indicator1);
        clearStyleSheet(m_ui->indicator2);
    }
}
