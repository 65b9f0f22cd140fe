#include "topics/chords/schoimidrillform.h"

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
#include "topics/chords/schoimidrill.h"
#include "widgets/labelwidget.h"

TSChoImiDrillForm::TSChoImiDrillForm(TDrill *drill, QWidget *parent) : TDrillForm(drill, parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TSChoImiDrillForm"));
    resize(566, 350);
    setMinimumSize(520, 350);
    replayRestartsQuestion = true;
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_help = new QToolButton(this);
    m_help->setObjectName(QStringLiteral("btnHelp"));
    grid->addWidget(m_help, 0, 1, Qt::AlignRight);
    m_microphone = new TMicrophoneImage(this);
    m_microphone->setObjectName(QStringLiteral("microphoneImage"));
    grid->addWidget(m_microphone, 1, 1);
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
    auto *nameRow = new QHBoxLayout;
    nameRow->setObjectName(QStringLiteral("horizontalLayout"));
    m_chordName = new QLabel(this);
    m_chordName->setObjectName(QStringLiteral("ChordName"));
    m_chordName->setMinimumWidth(221);
    m_chordName->setFrameShape(QFrame::StyledPanel);
    m_chordName->setAlignment(Qt::AlignCenter);
    m_chordName->setMargin(4);
    nameRow->addStretch();
    nameRow->addWidget(m_chordName);
    nameRow->addStretch();
    column->addLayout(nameRow);
    column->addSpacing(12);
    auto *progressRow = new QHBoxLayout;
    progressRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    auto *progress = new QGroupBox(this);
    progress->setObjectName(QStringLiteral("progressBox"));
    auto *lampRow = new QHBoxLayout(progress);
    lampRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    for (int i = 0; i < LampCount; ++i) {
        auto *lamp = new TLedWidget(progress);
        lamp->setObjectName(QStringLiteral("progress%1").arg(i + 1));
        lamp->setMinimumSize(17, 17);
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
    m_singing->setMargin(0);
    m_singing->setProperty("style", QStringLiteral("topicInstructions2"));
    column->addWidget(m_singing);
    column->addStretch();
    grid->addLayout(column, 1, 0);
    m_buttons = new TDrillButtonBox(this);
    m_buttons->setObjectName(QStringLiteral("drillButtons"));
    grid->addWidget(m_buttons, 3, 0, 1, 2);
    m_cycle = new TSingingAnswerCycle(this, m_buttons->button(TDrillButtonBox::Submit), m_lamps);
    m_cycle->expectFirstNote = false;
    connect(m_help, &QToolButton::clicked, this, &TDrillForm::on_btnHelp_clicked);
    connect(m_buttons, &QDialogButtonBox::clicked, this, &TDrillForm::on_drillButtons_clicked);
    retranslateUi();
}

TSChoImiDrillForm::~TSChoImiDrillForm()
{
    disconnectInput();
}

TSChoImiDrill *TSChoImiDrillForm::choImiDrill() const
{
    return qobject_cast<TSChoImiDrill *>(drill);
}

void TSChoImiDrillForm::retranslateUi()
{
    m_help->setText(QStringLiteral("..."));
    TSChoImiDrill *d = choImiDrill();
    m_instructions->setText(d && !d->singInstruction.isEmpty() ? d->singInstruction : tr("Sing the played chord."));
    m_chordName->setText(d && !d->chordLabel.isEmpty() ? d->chordLabel : QString());
    TSingingInstruction::showStartHint(m_singing);
    qobject_cast<QGroupBox *>(m_lamps.first()->parentWidget())->setTitle(tr("Progress"));
    m_buttons->retranslateUi();
    if (QPushButton *start = m_buttons->button(TDrillButtonBox::Submit))
        start->setText(tr("Start"));
    updateReplayButton();
}

void TSChoImiDrillForm::showQuestion()
{
    TSChoImiDrill *d = choImiDrill();
    if (!d)
        return;
    m_cycle->showLamps(d->expectedCount);
    m_instructions->setText(d->singInstruction);
    m_chordName->setText(d->chordLabel);
    m_chordName->setVisible(d->showName);
    restoreTempo();
    resumeQuestion();
}

void TSChoImiDrillForm::resumeQuestion()
{
    TSChoImiDrill *d = choImiDrill();
    if (!d)
        return;
    if (!m_cycle->begin(d->questionNotes, d->key.prefersSharps(), d->userVocalRange(), &d->answerNotes))
        return;
    scheduleQuestionPlay();
}

void TSChoImiDrillForm::playQuestion()
{
    TSChoImiDrill *d = choImiDrill();
    if (!d || d->playedNotes.isEmpty())
        return;
    // The broken chord, or the block chord for harmonic questions.
    playNotes(d->playedNotes);
}

void TSChoImiDrillForm::submitAnswer()
{
    m_cycle->start();
}

void TSChoImiDrillForm::connectInput()
{
    disconnectInput();
    m_noteOn = connect(TAudioSystem::instance()->midiHub(), &TMidiHub::noteOn, this, &TSChoImiDrillForm::noteOn);
}

void TSChoImiDrillForm::disconnectInput()
{
    disconnect(m_noteOn);
}

void TSChoImiDrillForm::noteOn(TNoteName noteName, int octave)
{
    m_cycle->noteOn(noteName, octave);
}
