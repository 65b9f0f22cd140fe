#include "topics/chords/schosindrillform.h"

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
#include "topics/chords/schosindrill.h"
#include "widgets/instruments/screendevices.h"
#include "widgets/labelwidget.h"

TSChoSinDrillForm::TSChoSinDrillForm(TDrill *drill, QWidget *parent) : TDrillForm(drill, parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TSChoSinDrillForm"));
    resize(500, 350);
    setMinimumSize(500, 350);
    replayRestartsQuestion = true;
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_help = new QToolButton(this);
    m_help->setObjectName(QStringLiteral("btnHelp"));
    grid->addWidget(m_help, 0, 2, Qt::AlignRight);
    m_microphone = new TMicrophoneImage(this);
    m_microphone->setObjectName(QStringLiteral("microphoneImage"));
    grid->addWidget(m_microphone, 1, 2);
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
    grid->addLayout(column, 1, 0, 7, 2);
    m_buttons = new TDrillButtonBox(this);
    m_buttons->setObjectName(QStringLiteral("drillButtons"));
    grid->addWidget(m_buttons, 8, 0, 1, 3);
    m_cycle = new TSingingAnswerCycle(this, m_buttons->button(TDrillButtonBox::Submit), m_lamps);
    connect(m_help, &QToolButton::clicked, this, &TDrillForm::on_btnHelp_clicked);
    connect(m_buttons, &QDialogButtonBox::clicked, this, &TDrillForm::on_drillButtons_clicked);
    retranslateUi();
}

TSChoSinDrillForm::~TSChoSinDrillForm()
{
    disconnectInput();
}

TSChoSinDrill *TSChoSinDrillForm::choSinDrill() const
{
    return qobject_cast<TSChoSinDrill *>(drill);
}

void TSChoSinDrillForm::retranslateUi()
{
    m_help->setText(QStringLiteral("..."));
    m_instructions->setText(tr("Sing the chord from the given starting note."));
    TSChoSinDrill *d = choSinDrill();
    m_chordName->setText(d && !d->chordLabel.isEmpty() ? d->chordLabel : QString());
    TSingingInstruction::showStartHint(m_singing);
    qobject_cast<QGroupBox *>(m_lamps.first()->parentWidget())->setTitle(tr("Progress"));
    m_buttons->retranslateUi();
    if (QPushButton *start = m_buttons->button(TDrillButtonBox::Submit))
        start->setText(tr("Start"));
    updateReplayButton();
}

void TSChoSinDrillForm::showQuestion()
{
    TSChoSinDrill *d = choSinDrill();
    if (!d)
        return;
    m_cycle->showLamps(d->expectedCount);
    m_chordName->setText(d->chordLabel);
    TSingingInstruction::showStartHint(m_singing);
    m_instructions->setText(tr("Sing the chord from the given starting note."));
    restoreTempo();
    resumeQuestion();
}

void TSChoSinDrillForm::resumeQuestion()
{
    TSChoSinDrill *d = choSinDrill();
    if (!d)
        return;
    if (!m_cycle->begin(d->questionNotes, d->key.prefersSharps(), d->userVocalRange(), &d->answerNotes))
        return;
    if (d->controllers.allowedCount() > 0) {
        if (TScreenDevices *devices = screenDevices()) {
            devices->clearNotes();
            devices->showNotes(d->questionNotes.pitches(), false);
        }
    }
    scheduleQuestionPlay();
}

void TSChoSinDrillForm::playQuestion()
{
    TSChoSinDrill *d = choSinDrill();
    if (!d || d->playedNotes.isEmpty())
        return;
    TMidiPlayNoteList first;
    first.append(d->playedNotes.first());
    playNotes(first);
}

void TSChoSinDrillForm::submitAnswer()
{
    m_cycle->start();
}

void TSChoSinDrillForm::connectInput()
{
    disconnectInput();
    m_noteOn = connect(TAudioSystem::instance()->midiHub(), &TMidiHub::noteOn, this, &TSChoSinDrillForm::noteOn);
}

void TSChoSinDrillForm::disconnectInput()
{
    disconnect(m_noteOn);
}

void TSChoSinDrillForm::noteOn(TNoteName noteName, int octave)
{
    m_cycle->noteOn(noteName, octave);
}
