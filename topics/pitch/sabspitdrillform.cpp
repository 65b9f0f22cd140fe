/*
 * Runs the window of a pitch question in one of two modes: notes entered on a staff, or a single
 * note sung into the microphone. showQuestion() prepares the matching page and ends in
 * resumeQuestion(), which empties the answer, opens the input and schedules playback. Between
 * connectInput() and disconnectInput(), notes from the hub reach noteOn(), which adds them to the
 * staff or takes a sung note as the answer, and noteOff() submits once the staff holds enough. The
 * entered notes live in the drill, while m_level stays null until the first question is shown.
 */
#include "topics/pitch/sabspitdrillform.h"

#include <QPushButton>
#include <QStyle>

#include "drills/drillbuttonbox.h"
#include "drills/singinginstruction.h"
#include "leveleditors/selectnotewidget.h"
#include "notation/notationdefs.h"
#include "notation/symbols/part.h"
#include "sound/analysis/tonegen.h"
#include "sound/wave/wavedevices.h"
#include "sound/audiosystem.h"
#include "sound/midi/midihub.h"
#include "sound/midi/midiplay.h"
#include "theory/timesig.h"
#include "topics/pitch/sabspitdrill.h"
#include "topics/pitch/sabspitlevel.h"
#include "ui_sabspitdrillform.h"
#include "widgets/instruments/screendevices.h"

// The cast yields null for any other kind of drill, so the methods test the pointer before using
// it.
TSAbsPitDrillForm::TSAbsPitDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent),
      m_drill(qobject_cast<TSAbsPitDrill *>(drill)),
      m_toneGen(new TToneGen),
      m_ui(new Ui::TSAbsPitDrillForm)
{
    m_ui->setupUi(this);
    m_ui->selectNote->setStaffSpacing(60);
    TSingingInstruction::showStartHint(m_ui->singingInstructions);
    style()->unpolish(m_ui->Prompt);
    style()->polish(m_ui->Prompt);
    m_ui->drillButtons->retranslateUi();
    // The page that is already current sends no change signal, so its sizing is applied here once.
    on_pageStack_currentChanged(m_ui->pageStack->currentIndex());
}

TSAbsPitDrillForm::~TSAbsPitDrillForm()
{
    delete m_toneGen;
    delete m_ui;
}

namespace {
// The notes on the staff; an empty event waiting for a note is none.
TMidiPlayNoteList staffNotes(const TSelectNoteWidget *staff)
{
    TMidiPlayNoteList all, notes;
    staff->playNotes(all);
    for (const TMidiPlayNote &n : all)
        if (n.isSounding() && n.noteNum > 0)
            notes.append(n);
    return notes;
}
}

TSAbsPitDrill *TSAbsPitDrillForm::absPitDrill() const
{
    return m_drill;
}

void TSAbsPitDrillForm::setSubmitText(const QString &text)
{
    if (QPushButton *submit = m_ui->drillButtons->button(TDrillButtonBox::Submit))
        submit->setText(text);
}

void TSAbsPitDrillForm::retranslateUi()
{
    // Saved because translating resets the button's text; it is put back when no question has been
    // shown yet.
    const QString submit = m_ui->drillButtons->button(TDrillButtonBox::Submit)
                               ? m_ui->drillButtons->button(TDrillButtonBox::Submit)->text()
                               : QString();
    m_ui->retranslateUi(this);
    m_ui->drillButtons->retranslateUi();
    TSingingInstruction::showStartHint(m_ui->singingInstructions);
    if (m_drill && m_level) {
        m_ui->Prompt->setText(m_drill->prompt);
        m_ui->SingingPrompt->setText(m_drill->prompt);
        if (m_drill->isRecall())
            setSubmitText(m_ui->drillButtons && TAudioSystem::instance()->midiHub()->isWaveInputRecording()
                              ? tr("&Stop") : tr("&Start"));
        else
            setSubmitText(tr("&Submit"));
    } else if (!submit.isEmpty()) {
        setSubmitText(submit);
    }
    updateReplayButton();
}

// A recall question plays nothing: its Replay stays off, whatever refreshes
// the button.
void TSAbsPitDrillForm::updateReplayButton()
{
    TDrillForm::updateReplayButton();
    if (m_drill && m_level && m_drill->isRecall())
        if (QPushButton *replay = m_ui->drillButtons->button(TDrillButtonBox::Replay))
            replay->setEnabled(false);
}

// A stacked widget sizes itself for its largest page. Pages with an ignored size policy do not
// count, so the stack fits the one being shown.
void TSAbsPitDrillForm::on_pageStack_currentChanged(int index)
{
    for (int i = 0; i < m_ui->pageStack->count(); ++i) {
        const QSizePolicy::Policy p = i == index ? QSizePolicy::Expanding : QSizePolicy::Ignored;
        m_ui->pageStack->widget(i)->setSizePolicy(p, p);
    }
    m_ui->pageStack->adjustSize();
}

void TSAbsPitDrillForm::showQuestion()
{
    TSAbsPitDrill *d = absPitDrill();
    if (!d)
        return;
    // Set before updateReplayButton() is called, as that leaves Replay alone while the level is
    // null.
    m_level = d->level;
    if (d->isRecall()) {
        updateReplayButton();
        m_ui->pageStack->setCurrentWidget(m_ui->SingPage);
        m_ui->SingingPrompt->setText(d->prompt);
        m_ui->Prompt->setText(d->prompt);
        TNotation *staff = m_ui->TargetNoteStaff;
        staff->clear();
        staff->defaultClefType = d->clef == 1 ? NotationClef::Bass : NotationClef::Treble;
        staff->timeSigDraw = false;
        staff->justified = njSingle;
        staff->setMouseMode(0, true);
        TNotationPart *part = staff->insertPart(-1);
        part->setClef(staff->defaultClefType);
        part->setPlayNotesInTime(d->questionList, TTimeSigClass::tsNone, 0, part->stemDirections.dirs[0], true);
        staff->syncBarsAndMeasures();
        staff->relayout();
    } else {
        setSubmitText(tr("&Submit"));
        // A recall question before may have disabled it.
        if (QPushButton *replay = m_ui->drillButtons->button(TDrillButtonBox::Replay))
            replay->setEnabled(true);
        updateReplayButton();
        m_ui->pageStack->setCurrentWidget(m_ui->StaffPage);
        m_ui->Prompt->setText(d->prompt);
        m_ui->SingingPrompt->setText(d->prompt);
        TStartNoteRange range = m_level ? TStartNoteRange(m_level->startNoteRange) : TStartNoteRange();
        // Cleared on a copy of the range, so the level keeps its own start note.
        range.startNote = TPitch();
        m_ui->selectNote->setNote(range, d->clef);
        m_ui->selectNote->clearNotes();
        m_ui->selectNote->setAllowChords(d->questionList.size() > 1);
        m_ui->selectNote->setAutoColor(false);
        // Hidden but still in use: notes from the keyboard are collected in this widget and read
        // back from it.
        m_ui->selectNote->setVisible(m_level && m_level->answerByChoice);
    }
    restoreTempo();
    resumeQuestion();
}

// Starts the microphone only to learn whether it opens, and stops it at once. Recording for the
// answer begins when submitAnswer() is called. After a failure the flag stays false and the button
// keeps its text.
bool TSAbsPitDrillForm::openMicrophone()
{
    TAudioSystem *audio = TAudioSystem::instance();
    m_microphoneOpen = audio->startMicrophone(parentWidget(), true);
    if (m_microphoneOpen) {
        audio->stopMicrophone(false);
        setSubmitText(tr("&Start"));
    }
    return m_microphoneOpen;
}

void TSAbsPitDrillForm::resumeQuestion()
{
    TSAbsPitDrill *d = absPitDrill();
    if (!d)
        return;
    if (TScreenDevices *devices = screenDevices())
        devices->clearNotes();
    // Without this, resuming would carry over the notes of an earlier attempt.
    d->enteredList.clear();
    d->answerList.clear();
    TAudioSystem *audio = TAudioSystem::instance();
    TMidiHub *hub = audio->midiHub();
    if (d->isRecall()) {
        if (!openMicrophone())
            return;
    } else if (midiKeyboardAllowed()) {
        audio->openMidiInput(parentWidget());
        hub->setMidiInputStarted(true);
    }
    hub->setExpectedNotes(d->playedList, true);
    const TPitchRange range = d->userVocalRange();
    hub->setVocalRange(range.low.midiNote(), range.high.midiNote());
    if (QPushButton *submit = m_ui->drillButtons->button(TDrillButtonBox::Submit))
        submit->setFocus();
    scheduleQuestionPlay();
}

void TSAbsPitDrillForm::playQuestion()
{
    TSAbsPitDrill *d = absPitDrill();
    TMidiPlay *player = TAudioSystem::instance()->midiPlay();
    // Comes before the tests, so that earlier playback falls silent even when the question itself
    // plays nothing.
    player->stop();
    if (!d || d->isRecall() || d->questionList.isEmpty())
        return;
    // A sine question bypasses the MIDI player. The tone follows the level's tuning, or 440
    // without a level, and all its settings are made before regenerate() and play().
    if (d->sineTone) {
        m_toneGen->selectOutputDevice(0);
        m_toneGen->setReferencePitch(m_level ? float(m_level->effectiveTuningA()) : 440.0f);
        m_toneGen->setPartial(0, false, float(d->questionList.first().noteNum), 100, TToneGen::Sine);
        m_toneGen->setDuration(500);
        m_toneGen->setVolume(30);
        m_toneGen->setEnvelope(2, 90, 6, 50, 2);
        m_toneGen->setEnvelopeEnabled(true);
        m_toneGen->regenerate();
        m_toneGen->play();
        return;
    }
    player->setInstrument(d->program);
    player->playNotes(d->questionList);
}

// A recall is left out because noteOn() has already put the sung note into enteredList, and
// reading the staff would overwrite it.
void TSAbsPitDrillForm::storeAnswer()
{
    TSAbsPitDrill *d = absPitDrill();
    if (!d || d->isRecall())
        return;
    d->enteredList = staffNotes(m_ui->selectNote);
}

// Stores the staff's notes first, so the count is current and callers find enteredList filled. An
// empty result means complete: with three notes wanted, two give the message and three give none.
QString TSAbsPitDrillForm::incompleteAnswerText()
{
    TSAbsPitDrill *d = absPitDrill();
    if (!d || d->isRecall())
        return QString();
    storeAnswer();
    const int n = d->questionList.size();
    if (d->enteredList.size() < n)
        return tr("You must enter %n note(s).", nullptr, n);
    return QString();
}

// For a recall the button only switches recording: while recording it stops and shows Start,
// otherwise it starts and shows Stop. The answer itself is submitted by noteOn() when a note is
// heard.
void TSAbsPitDrillForm::submitAnswer()
{
    TSAbsPitDrill *d = absPitDrill();
    if (!d || !d->isRecall()) {
        TDrillForm::submitAnswer();
        return;
    }
    TAudioSystem *audio = TAudioSystem::instance();
    if (audio->midiHub()->isWaveInputRecording()) {
        audio->stopMicrophone(false);
        setSubmitText(tr("&Start"));
        return;
    }
    // A microphone that failed to open is tried again first.
    if (!m_microphoneOpen && !openMicrophone())
        return;
    audio->startWaveInput(true);
    setSubmitText(tr("&Stop"));
}

void TSAbsPitDrillForm::connectInput()
{
    TMidiHub *hub = TAudioSystem::instance()->midiHub();
    // The form is the context object, so both connections end with it and disconnectInput() can
    // find them. Connecting twice without disconnecting would handle each note twice.
    connect(hub, &TMidiHub::noteOn, this, [this](TNoteName name, int octave, uint) { noteOn(name, octave); });
    connect(hub, &TMidiHub::noteOff, this, [this](TNoteName name, int octave, uint) { noteOff(name, octave); });
}

void TSAbsPitDrillForm::disconnectInput()
{
    // The null signal and slot match everything, so this ends all connections from the hub to this
    // form.
    disconnect(TAudioSystem::instance()->midiHub(), nullptr, this, nullptr);
}

void TSAbsPitDrillForm::noteOn(TNoteName noteName, int octave)
{
    TSAbsPitDrill *d = absPitDrill();
    if (!d || noteName == TNoteNameClass::nnNone)
        return;
    if (d->isRecall()) {
        if (!TAudioSystem::instance()->midiHub()->isWaveInputRecording())
            return;
        // The first note heard while recording is the whole answer, so the microphone stops here.
        TAudioSystem::instance()->stopMicrophone(true);
        d->enteredList.clear();
        d->enteredList.appendNote(TPitch(noteName, octave), 1);
        // Calls the base class directly, since this form's own submitAnswer() would switch the
        // recording instead.
        TDrillForm::submitAnswer();
        return;
    }
    // Count the notes on the staff now, so that keys held together add no
    // more notes than the question has.
    const TMidiPlayNoteList onStaff = staffNotes(m_ui->selectNote);
    if (onStaff.size() >= d->playedList.size())
        return;
    m_ui->selectNote->addNote(noteName, octave);
    // onStaff was counted before addNote(), so the first note passes 1.
    TAudioSystem::instance()->midiHub()->setExpectedNote(onStaff.size() + 1);
}

// Submits on release, whichever key it is, once enough notes are on the staff. The test of
// waitingForAnswer keeps the remaining releases of a chord from submitting after the question has
// stopped waiting.
void TSAbsPitDrillForm::noteOff(TNoteName noteName, int octave)
{
    Q_UNUSED(noteName);
    Q_UNUSED(octave);
    TSAbsPitDrill *d = absPitDrill();
    if (!d || d->isRecall() || !waitingForAnswer)
        return;
    if (incompleteAnswerText().isEmpty())
        TDrillForm::submitAnswer();
}
