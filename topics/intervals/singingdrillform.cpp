/*
 * Runs the recording cycle of a singing question and builds the widgets such windows share.
 * resumeQuestion opens a question, submitAnswer starts or restarts recording, and the hub's notes
 * pass through hubNoteOn to the derived noteOn. Once the derived window has its notes,
 * completeAnswer stops recording and submits. m_listening says whether the question still accepts
 * notes, and m_serial changes with each new attempt, so that a late completion can be recognised.
 */
#include "topics/intervals/singingdrillform.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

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
    // Both widgets must exist by now, which is why addControls makes this its last step.
    connect(drillButtons, &QDialogButtonBox::clicked, this, &TDrillForm::on_drillButtons_clicked);
    connect(btnHelp, &QToolButton::clicked, this, &TDrillForm::on_btnHelp_clicked);
}

QGridLayout *TSingingDrillForm::setUpWindow(const char *name, int width, int height)
{
    setObjectName(QString::fromLatin1(name));
    resize(width, height);
    setMinimumSize(width, height);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    return grid;
}

QVBoxLayout *TSingingDrillForm::addInstructions()
{
    // The column is returned without being placed, so the caller has to add it to the window's
    // grid.
    auto *column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout"));
    instructions = new QLabel(this);
    instructions->setObjectName(QStringLiteral("instructions"));
    instructions->setAlignment(Qt::AlignCenter);
    instructions->setWordWrap(true);
    instructions->setProperty("style", QStringLiteral("topicInstructions"));
    column->addWidget(instructions);
    column->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    return column;
}

QLabel *TSingingDrillForm::addNameRow(QVBoxLayout *column, const char *labelName, int minimumWidth)
{
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout_3"));
    row->addStretch();
    auto *name = new QLabel(this);
    name->setObjectName(QString::fromLatin1(labelName));
    name->setMinimumWidth(minimumWidth);
    name->setFrameShape(QFrame::StyledPanel);
    name->setAlignment(Qt::AlignCenter);
    name->setMargin(4);
    row->addWidget(name);
    row->addStretch();
    column->addLayout(row);
    return name;
}

void TSingingDrillForm::addSingingInstructions(bool noMargin)
{
    // Also left out of any layout; the caller decides where it goes.
    singingInstructions = new QLabel(this);
    singingInstructions->setObjectName(QStringLiteral("singingInstructions"));
    singingInstructions->setAlignment(Qt::AlignCenter);
    singingInstructions->setWordWrap(true);
    if (noMargin)
        singingInstructions->setMargin(0);
}

void TSingingDrillForm::addControls(QGridLayout *grid, int micRow, int micRowSpan, int buttonsRow,
                                    int buttonsColumnSpan)
{
    microphoneImage = new TMicrophoneImage(this);
    microphoneImage->setObjectName(QStringLiteral("microphoneImage"));
    grid->addWidget(microphoneImage, micRow, 1, micRowSpan, 1);
    btnHelp = new QToolButton(this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    // Shares column 1 with the microphone and is created after it, so it lies on top where the two
    // overlap.
    grid->addWidget(btnHelp, 0, 1, Qt::AlignRight);
    drillButtons = new TDrillButtonBox(this);
    drillButtons->setObjectName(QStringLiteral("drillButtons"));
    grid->addWidget(drillButtons, buttonsRow, 0, 1, buttonsColumnSpan);
    grid->setColumnStretch(0, 1);
    connectCommon();
}

void TSingingDrillForm::retranslatePlaceholders(const QString &instructionsText, const QString &singingText)
{
    btnHelp->setText(QStringLiteral("..."));
    instructions->setText(instructionsText);
    singingInstructions->setText(singingText);
    singingInstructions->setProperty("style", QStringLiteral("topicInstructions2"));
    // A style sheet that depends on a property is not applied again when the property changes, so
    // the label is unpolished and polished. The labels and buttons used here must have been
    // created before.
    singingInstructions->style()->unpolish(singingInstructions);
    singingInstructions->style()->polish(singingInstructions);
    drillButtons->retranslateUi();
}

QPushButton *TSingingDrillForm::startButton() const
{
    // The Submit button doubles as the Start button; the result is null before addControls has
    // run.
    return drillButtons ? drillButtons->button(TDrillButtonBox::Submit) : nullptr;
}

void TSingingDrillForm::applyStartText()
{
    QPushButton *start = startButton();
    if (!start)
        return;
    // Both tests are needed: the hub may still be recording when this window no longer accepts
    // notes, and the text must then be "Start".
    const bool recording = m_listening && TAudioSystem::instance()->midiHub()->isWaveInputRecording();
    start->setText(recording ? tr("Start again") : tr("Start"));
}

void TSingingDrillForm::resumeQuestion()
{
    // Makes a completion still waiting from the previous attempt stale.
    ++m_serial;
    // Off while the microphone is tried and the answer reset; if the microphone won't start, it
    // stays off and both notes and Start are ignored.
    m_listening = false;
    TAudioSystem *audio = TAudioSystem::instance();
    if (!audio->startMicrophone(parentWidget() ? parentWidget() : this, true))
        return;
    // The start above only shows that the microphone works; recording for the answer begins in
    // submitAnswer.
    audio->stopMicrophone(false);
    restartAnswer();
    if (QPushButton *start = startButton()) {
        start->setText(tr("Start"));
        start->setFocus();
    }
    // Set before the question is scheduled, so Start already works while it is waiting to be
    // played.
    m_listening = true;
    scheduleQuestionPlay();
}

void TSingingDrillForm::submitAnswer()
{
    TAudioSystem *audio = TAudioSystem::instance();
    if (!m_listening)
        return;
    // When recording, this is "Start again": the notes so far are dropped and the serial moves on.
    // On the first start the answer is already empty from resumeQuestion, so only the text
    // changes.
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
    // Remembered to detect a restart during the delay: if it was 4 and the singer starts again,
    // m_serial is 5 and this completion is dropped.
    const int serial = m_serial;
    QPointer<TSingingDrillForm> self(this);
    // Events are handled during the after-stop delay: the window may close
    // or move on meanwhile.
    TAudioSystem::instance()->stopMicrophone(true);
    // self is tested first, since the members can't be read once the window is gone.
    if (!self || serial != m_serial || !m_listening)
        return;
    // Cleared before applyStartText, which would otherwise still consider the answer as being
    // recorded, and before submitting, so that late notes can't alter the answer.
    m_listening = false;
    // the review and a try-again question come over a window that no longer records
    applyStartText();
    // The base version is named explicitly, because this class's own submitAnswer starts recording
    // instead of submitting.
    TDrillForm::submitAnswer();
}

void TSingingDrillForm::hubNoteOn(TNoteName noteName, int octave, uint)
{
    // The hub may report notes at other times, such as after the answer is in; those are dropped
    // here, so noteOn needs no such test.
    if (m_listening)
        noteOn(noteName, octave);
}

void TSingingDrillForm::connectInput()
{
    TMidiHub *hub = TAudioSystem::instance()->midiHub();
    // UniqueConnection keeps a second call from delivering every note twice.
    connect(hub, &TMidiHub::noteOn, this, &TSingingDrillForm::hubNoteOn, Qt::UniqueConnection);
}

void TSingingDrillForm::disconnectInput()
{
    TMidiHub *hub = TAudioSystem::instance()->midiHub();
    // Removes only this one connection, so other listeners of the hub are not affected.
    disconnect(hub, &TMidiHub::noteOn, this, &TSingingDrillForm::hubNoteOn);
}
