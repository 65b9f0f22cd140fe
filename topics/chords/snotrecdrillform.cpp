/*
 * Runs one sung answer, from showing the question to handing over the first note heard.
 * showQuestion sets the texts and goes on to resumeQuestion, which clears the last answer, opens
 * the microphone, tells the MIDI hub what to expect and schedules the chord. The Start button
 * leads to submitAnswer, which only begins listening; noteOn then stores the note in the drill and
 * submits it through the base class.
 */
#include "topics/chords/snotrecdrillform.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/userinterface.h"
#include "drills/drill.h"
#include "drills/singinginstruction.h"
#include "drills/drillbuttonbox.h"
#include "sound/audiosystem.h"
#include "sound/midi/midihub.h"
#include "topics/chords/snotrecdrill.h"
#include "widgets/labelwidget.h"

TSNotRecDrillForm::TSNotRecDrillForm(TDrill *drill, QWidget *parent)
    : TSingingLampDrillForm(drill, parent, "TSNotRecDrillForm")
{
    resize(500, 350);
    setMinimumSize(500, 350);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    addHelpButton(grid, 2);
    QVBoxLayout *column = addInstructions();
    column->addSpacing(20);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::Box);
    frame->setMinimumSize(250, 0);
    frame->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    auto *frameGrid = new QGridLayout(frame);
    frameGrid->setObjectName(QStringLiteral("gridLayout"));
    m_question = new QLabel(frame);
    m_question->setObjectName(QStringLiteral("question"));
    m_question->setAlignment(Qt::AlignCenter);
    frameGrid->addWidget(m_question, 1, 0);
    row->addStretch();
    row->addWidget(frame);
    row->addStretch();
    column->addLayout(row);
    column->addSpacing(20);
    addSinging(column, false, false);
    grid->addLayout(column, 1, 0, 6, 2);
    addMicrophone(grid, 1, 2, 5, 1);
    addButtons(grid, 7, 0, 1, 3);
    // Comes last because it writes into the labels built above.
    retranslateUi();
}

TSNotRecDrill *TSNotRecDrillForm::notRecDrill() const
{
    return qobject_cast<TSNotRecDrill *>(drill);
}

void TSNotRecDrillForm::retranslateUi()
{
    TSNotRecDrill *d = notRecDrill();
    const bool asked = d && !d->askedText.isEmpty();
    m_instructions->setText(tr("Sing this note from the played chord."));
    m_question->setText(asked ? d->askedText : QString());
    retranslateCommon(QString(), tr("Start"));
}

bool TSNotRecDrillForm::openMicrophone()
{
    TAudioSystem *audio = TAudioSystem::instance();
    // Without a recording device there is nothing to open, which is a failure too.
    if (!audio->midiHub()->waveInput()) {
        m_microphoneOpen = false;
        showUserError(parentWidget(), QCoreApplication::translate("TAudioSystem", "Unable to open microphone"),
                      tr("No microphone is set up. Choose a recording device in the microphone set-up."));
        return false;
    }
    // The result is kept so that submitAnswer can tell whether it must try to open the microphone
    // again.
    m_microphoneOpen = audio->startMicrophone(parentWidget(), false);
    if (m_microphoneOpen)
        audio->stopMicrophone(false);
    return m_microphoneOpen;
}

void TSNotRecDrillForm::submitAnswer()
{
    // Start listening; a closed microphone is opened again first.
    if (!m_microphoneOpen && !openMicrophone())
        return;
    TAudioSystem::instance()->startWaveInput(true);
}

void TSNotRecDrillForm::playQuestion()
{
    TSNotRecDrill *d = notRecDrill();
    if (!d)
        return;
    // The chord must not become the answer: recording stops while it plays.
    TAudioSystem::instance()->stopMicrophone(false);
    playNotes(d->chord);
}

void TSNotRecDrillForm::showQuestion()
{
    TSNotRecDrill *d = notRecDrill();
    if (!d)
        return;
    m_question->setText(d->askedText);
    m_instructions->setText(tr("Sing this note from the played chord."));
    TSingingInstruction::showStartHint(m_singing);
    restoreTempo();
    resumeQuestion();
}

// Makes the window ready for an answer without resetting the tempo or the texts, which
// showQuestion does first for a new question. If the microphone cannot be opened, the chord is not
// scheduled.
void TSNotRecDrillForm::resumeQuestion()
{
    TSNotRecDrill *d = notRecDrill();
    if (!d)
        return;
    d->sungNote = TMidiPlayNote();
    // A number of 0 means no answer yet; noteOn turns away notes while it is anything else.
    d->sungNote.noteNum = 0;
    if (!openMicrophone())
        return;
    TMidiHub *hub = TAudioSystem::instance()->midiHub();
    TMidiPlayNoteList expected;
    // The hub gets just the asked note, not the whole chord, with the spelling side chosen for the
    // question.
    expected.append(d->askedNote);
    hub->setExpectedNotes(expected, d->sharpSpelling);
    const TPitchRange range = d->userVocalRange();
    hub->setVocalRange(range.low.midiNote(), range.high.midiNote());
    if (QPushButton *start = m_buttons->button(TDrillButtonBox::Submit))
        start->setFocus();
    scheduleQuestionPlay();
}

void TSNotRecDrillForm::noteOn(TNoteName noteName, int octave)
{
    // Drops a note that has no name, that comes when no answer is awaited, or that follows one
    // already taken.
    TSNotRecDrill *d = notRecDrill();
    if (!d || noteName == TNoteNameClass::nnNone || d->sungNote.noteNum != 0 || !waitingForAnswer)
        return;
    // Taken before the microphone's stop delay, so a second quick note is ignored.
    d->sungNote.setNameOctave(noteName, octave);
    d->sungNote.duration = 1;
    TAudioSystem::instance()->stopMicrophone(true);
    // The base version is named outright because this class's own submitAnswer would start
    // listening again instead of handing in the answer.
    TDrillForm::submitAnswer();
}
