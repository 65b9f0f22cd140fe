#include "topics/harmony/scousindrillform.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "drills/drill.h"
#include "drills/singinginstruction.h"
#include "drills/drillbuttonbox.h"
#include "drills/singinganswercycle.h"
#include "sound/audiosystem.h"
#include "sound/midi/midihub.h"
#include "theory/timesig.h"
#include "topics/harmony/scousindrill.h"
#include "widgets/instruments/screendevices.h"
#include "widgets/labelwidget.h"

TSCouSinDrillForm::TSCouSinDrillForm(TDrill *drill, QWidget *parent) : TDrillForm(drill, parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TSCouSinDrillForm"));
    resize(500, 350);
    setMinimumSize(500, 350);
    replayRestartsQuestion = true;
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_help = new QToolButton(this);
    m_help->setObjectName(QStringLiteral("btnHelp"));
    grid->addWidget(m_help, 0, 1, Qt::AlignRight);
    auto *column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout"));
    m_instructions = new QLabel(this);
    m_instructions->setObjectName(QStringLiteral("instructions"));
    m_instructions->setAlignment(Qt::AlignCenter);
    m_instructions->setWordWrap(true);
    m_instructions->setProperty("style", QStringLiteral("topicInstructions"));
    column->addStretch();
    column->addWidget(m_instructions);
    column->addSpacing(12);
    auto *progressRow = new QHBoxLayout;
    progressRow->setObjectName(QStringLiteral("horizontalLayout_6"));
    auto *progress = new QGroupBox(this);
    progress->setObjectName(QStringLiteral("LMDGroupBox2"));
    auto *lampRow = new QHBoxLayout(progress);
    lampRow->setObjectName(QStringLiteral("horizontalLayout"));
    for (int i = 0; i < LampCount; ++i) {
        auto *lamp = new TLedWidget(progress);
        lamp->setObjectName(QStringLiteral("progress%1").arg(i + 1));
        lamp->setMinimumSize(17, 17);
        lamp->setMaximumSize(17, 17);
        lampRow->addWidget(lamp);
        m_lamps.append(lamp);
    }
    progressRow->addStretch();
    progressRow->addWidget(progress);
    progressRow->addStretch();
    column->addLayout(progressRow);
    column->addSpacing(12);
    m_singing = new QLabel(this);
    m_singing->setObjectName(QStringLiteral("singingInstructions"));
    m_singing->setMinimumHeight(28);
    m_singing->setAlignment(Qt::AlignCenter);
    m_singing->setWordWrap(true);
    m_singing->setProperty("style", QStringLiteral("topicInstructions2"));
    column->addWidget(m_singing);
    column->addStretch();
    grid->addLayout(column, 1, 0, 2, 1);
    m_microphone = new TMicrophoneImage(this);
    m_microphone->setObjectName(QStringLiteral("microphoneImage"));
    grid->addWidget(m_microphone, 1, 1, 2, 1);
    m_buttons = new TDrillButtonBox(this);
    m_buttons->setObjectName(QStringLiteral("drillButtons"));
    grid->addWidget(m_buttons, 4, 0, 1, 2);
    m_cycle = new TSingingAnswerCycle(this, m_buttons->button(TDrillButtonBox::Submit), m_lamps);
    m_cycle->acceptRepeatedNotes = true;
    m_cycle->answerDuration = 4;
    connect(m_help, &QToolButton::clicked, this, &TDrillForm::on_btnHelp_clicked);
    connect(m_buttons, &QDialogButtonBox::clicked, this, &TDrillForm::on_drillButtons_clicked);
    retranslateUi();
}

TSCouSinDrillForm::~TSCouSinDrillForm()
{
    disconnectInput();
}

TSCouSinDrill *TSCouSinDrillForm::couSinDrill() const
{
    return qobject_cast<TSCouSinDrill *>(drill);
}

void TSCouSinDrillForm::retranslateUi()
{
    m_help->setText(QStringLiteral("..."));
    TSCouSinDrill *d = couSinDrill();
    m_instructions->setText(d && !d->instruction.isEmpty()
                                ? d->instruction
                                : tr("A two part progression will be played.  You will have to sing either the top "
                                     "part or the bottom part.  Click the Start button when you are ready to sing."));
    TSingingInstruction::showStartHint(m_singing);
    qobject_cast<QGroupBox *>(m_lamps.first()->parentWidget())->setTitle(tr("Progress"));
    m_buttons->retranslateUi();
    if (QPushButton *start = m_buttons->button(TDrillButtonBox::Submit))
        start->setText(tr("Start"));
    updateReplayButton();
}

void TSCouSinDrillForm::showQuestion()
{
    TSCouSinDrill *d = couSinDrill();
    if (!d)
        return;
    m_cycle->showLamps(d->expectedCount);
    m_instructions->setText(d->instruction);
    TSingingInstruction::showStartHint(m_singing);
    setTempo(60, TTimeSigClass::ts44, QStringLiteral("S"));
    resumeQuestion();
}

void TSCouSinDrillForm::resumeQuestion()
{
    TSCouSinDrill *d = couSinDrill();
    if (!d)
        return;
    if (!m_cycle->begin(d->expectedNotes, d->sharps, d->userVocalRange(), &d->answerNotes))
        return;
    scheduleQuestionPlay();
}

void TSCouSinDrillForm::playQuestion()
{
    TSCouSinDrill *d = couSinDrill();
    if (d && !d->playedNotes.isEmpty())
        playNotes(d->playedNotes);
}

void TSCouSinDrillForm::submitAnswer()
{
    m_cycle->start();
}

// Sung notes reach the window only while the framework has its input on.
void TSCouSinDrillForm::connectInput()
{
    disconnectInput();
    m_noteOn = connect(TAudioSystem::instance()->midiHub(), &TMidiHub::noteOn, this, &TSCouSinDrillForm::noteOn);
}

void TSCouSinDrillForm::disconnectInput()
{
    disconnect(m_noteOn);
}

void TSCouSinDrillForm::noteOn(TNoteName noteName, int octave)
{
    m_cycle->noteOn(noteName, octave);
}
