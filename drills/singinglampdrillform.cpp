/*
 * Supplies the building blocks of a singing window and routes its input to the answer cycle.
 * Derived windows call the add functions to lay out their parts; addHelpButton() and addLamps()
 * have to come before addButtons(), which wires the help button and builds the cycle from the
 * lamps gathered so far. From then on beginQuestion() opens the cycle and schedules playback, the
 * hub's notes reach it through noteOn(), and submitAnswer() starts recording.
 */
#include "drills/singinglampdrillform.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "drills/drillbuttonbox.h"
#include "drills/singinganswercycle.h"
#include "drills/singinginstruction.h"
#include "sound/audiosystem.h"
#include "sound/midi/midihub.h"
#include "widgets/labelwidget.h"

TSingingLampDrillForm::TSingingLampDrillForm(TDrill *drill, QWidget *parent, const char *name)
    : TDrillForm(drill, parent)
{
    // A name already set during base construction wins over the one passed in.
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1(name));
}

TSingingLampDrillForm::~TSingingLampDrillForm()
{
    // Virtual calls in a destructor resolve to this class, so an override in a derived window does
    // not run here.
    disconnectInput();
}

void TSingingLampDrillForm::addHelpButton(QGridLayout *grid, int column)
{
    m_help = new QToolButton(this);
    m_help->setObjectName(QStringLiteral("btnHelp"));
    grid->addWidget(m_help, 0, column, Qt::AlignRight);
}

void TSingingLampDrillForm::addMicrophone(QGridLayout *grid, int row, int column, int rowSpan, int columnSpan)
{
    m_microphone = new TMicrophoneImage(this);
    m_microphone->setObjectName(QStringLiteral("microphoneImage"));
    grid->addWidget(m_microphone, row, column, rowSpan, columnSpan);
}

QVBoxLayout *TSingingLampDrillForm::addInstructions()
{
    auto *column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout"));
    m_instructions = new QLabel(this);
    m_instructions->setObjectName(QStringLiteral("instructions"));
    m_instructions->setAlignment(Qt::AlignCenter);
    m_instructions->setWordWrap(true);
    m_instructions->setProperty("style", QStringLiteral("topicInstructions"));
    // This stretch above and the one addSinging() appends below keep the rows in the vertical
    // middle.
    column->addStretch();
    column->addWidget(m_instructions);
    return column;
}

QLabel *TSingingLampDrillForm::addNameRow(QVBoxLayout *column, const char *rowName, const char *labelName,
                                         int minimumWidth)
{
    auto *row = new QHBoxLayout;
    row->setObjectName(QString::fromLatin1(rowName));
    auto *name = new QLabel(this);
    name->setObjectName(QString::fromLatin1(labelName));
    name->setMinimumWidth(minimumWidth);
    name->setFrameShape(QFrame::StyledPanel);
    name->setAlignment(Qt::AlignCenter);
    name->setMargin(4);
    row->addStretch();
    row->addWidget(name);
    row->addStretch();
    column->addLayout(row);
    return name;
}

void TSingingLampDrillForm::addLamps(QVBoxLayout *column, const LampRow &row)
{
    auto *progressRow = new QHBoxLayout;
    progressRow->setObjectName(QString::fromLatin1(row.rowName));
    m_progress = new QGroupBox(this);
    m_progress->setObjectName(QString::fromLatin1(row.boxName));
    auto *lampRow = new QHBoxLayout(m_progress);
    lampRow->setObjectName(QString::fromLatin1(row.lampRowName));
    for (int i = 0; i < row.count; ++i) {
        auto *lamp = new TLedWidget(m_progress);
        // Object names count from 1 while lamp() counts from 0: lamp(0) is "progress1".
        lamp->setObjectName(QStringLiteral("progress%1").arg(i + 1));
        lamp->setMinimumSize(17, 17);
        // With the maximum equal to the minimum the lamp stays at 17 by 17; otherwise the layout
        // may enlarge it.
        if (row.fixedSize)
            lamp->setMaximumSize(17, 17);
        lampRow->addWidget(lamp);
        m_lamps.append(lamp);
    }
    progressRow->addStretch();
    progressRow->addWidget(m_progress);
    progressRow->addStretch();
    column->addLayout(progressRow);
}

void TSingingLampDrillForm::addSinging(QVBoxLayout *column, bool noMargin, bool fixedHeight)
{
    m_singing = new QLabel(this);
    m_singing->setObjectName(QStringLiteral("singingInstructions"));
    if (fixedHeight)
        m_singing->setMinimumHeight(28);
    m_singing->setAlignment(Qt::AlignCenter);
    m_singing->setWordWrap(true);
    if (noMargin)
        m_singing->setMargin(0);
    m_singing->setProperty("style", QStringLiteral("topicInstructions2"));
    column->addWidget(m_singing);
    column->addStretch();
}

void TSingingLampDrillForm::addButtons(QGridLayout *grid, int row, int column, int rowSpan, int columnSpan)
{
    m_buttons = new TDrillButtonBox(this);
    m_buttons->setObjectName(QStringLiteral("drillButtons"));
    grid->addWidget(m_buttons, row, column, rowSpan, columnSpan);
    // Without lamps m_cycle stays null. beginQuestion(), submitAnswer() and noteOn() use it
    // unchecked, so a window without lamps must not reach these versions.
    if (!m_lamps.isEmpty())
        m_cycle = new TSingingAnswerCycle(this, m_buttons->button(TDrillButtonBox::Submit), m_lamps);
    connect(m_help, &QToolButton::clicked, this, &TDrillForm::on_btnHelp_clicked);
    connect(m_buttons, &QDialogButtonBox::clicked, this, &TDrillForm::on_drillButtons_clicked);
}

void TSingingLampDrillForm::retranslateCommon(const QString &progress, const QString &start)
{
    m_help->setText(QStringLiteral("..."));
    // The first call also attaches the watcher to the label. During a recording it restores the
    // recording text instead of the start hint, so a language change does not hide the current
    // state.
    TSingingInstruction::showStartHint(m_singing);
    if (m_progress)
        m_progress->setTitle(progress);
    m_buttons->retranslateUi();
    // The Submit button carries the start text because submitAnswer() starts or restarts the
    // recording here; the answer itself goes in once the notes are sung.
    if (QPushButton *button = m_buttons->button(TDrillButtonBox::Submit))
        button->setText(start);
    updateReplayButton();
}

void TSingingLampDrillForm::beginQuestion(const TMidiPlayNoteList &expected, bool sharps,
                                          const TPitchRange &vocalRange, TMidiPlayNoteList *answer)
{
    // With no open microphone the question is not played, since it could not be answered.
    if (!m_cycle->begin(expected, sharps, vocalRange, answer))
        return;
    scheduleQuestionPlay();
}

void TSingingLampDrillForm::submitAnswer()
{
    m_cycle->start();
}

void TSingingLampDrillForm::connectInput()
{
    // Dropping the old connection first keeps repeated calls from delivering a note twice.
    disconnectInput();
    m_noteOn = connect(TAudioSystem::instance()->midiHub(), &TMidiHub::noteOn, this, &TSingingLampDrillForm::noteOn);
}

void TSingingLampDrillForm::disconnectInput()
{
    // Harmless before the first connect: Qt ignores an empty connection handle.
    disconnect(m_noteOn);
}

void TSingingLampDrillForm::noteOn(TNoteName noteName, int octave)
{
    m_cycle->noteOn(noteName, octave);
}
