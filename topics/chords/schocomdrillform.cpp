/*
 * Shows a chord comparison question and collects the answer. showQuestion picks the page by
 * question type, clears the last answer and schedules playback; playQuestion then sends the
 * drill's sequence to the player, whose callbacks drive the two indicators through m_callbacks.
 * storeAnswer copies the written notes or the checked button id into the drill, where they are
 * judged.
 */
#include "topics/chords/schocomdrillform.h"

#include <QPushButton>
#include <QStyle>

#include "drills/drillbuttonbox.h"
#include "leveleditors/selectnotewidget.h"
#include "notation/notationdefs.h"
#include "notation/symbols/part.h"
#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"
#include "theory/timesig.h"
#include "topics/chords/schocomdrill.h"
#include "topics/chords/schocomlevel.h"
#include "ui_schocomdrillform.h"
#include "widgets/buttongroup.h"

namespace {
// The pitches written on the staff; an emptied staff keeps a chord event without notes.
TMidiPlayNoteList writtenNotes(const TSelectNoteWidget *edit)
{
    TMidiPlayNoteList all, notes;
    edit->playNotes(all);
    for (const TMidiPlayNote &n : all)
        if (n.isSounding() && n.noteName != TNoteNameClass::nnNone)
            notes.append(n);
    return notes;
}
} // namespace

TSChoComDrillForm::TSChoComDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent), m_ui(new Ui::TSChoComDrillForm), m_answers(new TButtonGroup(this))
{
    m_ui->setupUi(this);
    m_ui->drillButtons->setDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay
                                        | TDrillButtonBox::PlayAnswer | TDrillButtonBox::ClearAnswer);
    // The ids are stored as givenChoice, so 0 must remain same and 1 different for
    // TSChoComDrill::isAnswerCorrect.
    m_answers->addButton(m_ui->answerSame, 0);
    m_answers->addButton(m_ui->answerDiff, 1);
    // A click on an answer leaves the focus on Submit, so that the space bar submits.
    for (QAbstractButton *b : m_answers->buttons())
        b->setFocusPolicy(Qt::TabFocus);
    TMidiPlay *player = TAudioSystem::instance()->midiPlay();
    player->stop();
    player->connectMidiCallback(this, SLOT(midiPlayCallback()));
    // Called by hand so that the size policies also fit the page shown at the start, before any
    // page change is signalled.
    on_pageStack_currentChanged(m_ui->pageStack->currentIndex());
}

TSChoComDrillForm::~TSChoComDrillForm()
{
    // The player is shared and outlives the form. The slot is disconnected before m_ui is deleted
    // because midiPlayCallback uses its indicators.
    TAudioSystem::instance()->midiPlay()->disconnectMidiCallback(this, SLOT(midiPlayCallback()));
    delete m_ui;
}

TSChoComDrill *TSChoComDrillForm::choComDrill() const
{
    return qobject_cast<TSChoComDrill *>(drill);
}

void TSChoComDrillForm::retranslateUi()
{
    m_ui->retranslateUi(this);
    m_ui->drillButtons->retranslateUi();
    updateReplayButton();
}

void TSChoComDrillForm::showQuestion()
{
    TSChoComDrill *d = choComDrill();
    if (!d)
        return;
    const bool notate = d->questionType == TSChoComLevel::EnterChord;
    m_ui->drillButtons->button(TDrillButtonBox::ClearAnswer)->setVisible(notate);
    m_ui->drillButtons->button(TDrillButtonBox::PlayAnswer)->setVisible(notate);
    if (notate) {
        m_ui->pageStack->setCurrentWidget(m_ui->pageNotate);
        TMidiPlayNoteList first = d->firstNotes;
        // Works on a copy, so the drill's firstNotes keep their mode for playback and results.
        first.setChordMode(false, true, 1);
        TNotation *show = m_ui->chordShow;
        show->timeSigDraw = false;
        show->clear();
        TNotationPart *part = show->insertPart(-1);
        part->setClef(NotationClef::Treble);
        part->setPlayNotes(first, show, 0, 0, true);
        show->syncBarsAndMeasures();
        show->justified = njSingleMiddle;
        show->relayout();
        clearAnswer();
    } else {
        m_ui->pageStack->setCurrentWidget(m_ui->pageSameDiff);
        m_answers->uncheckAll();
    }
    restoreTempo();
    resumeQuestion();
}

void TSChoComDrillForm::resumeQuestion()
{
    if (QPushButton *submit = m_ui->drillButtons->button(TDrillButtonBox::Submit))
        submit->setFocus();
    scheduleQuestionPlay();
}

void TSChoComDrillForm::playQuestion()
{
    TSChoComDrill *d = choComDrill();
    if (!d)
        return;
    // The count must be back at 0 before playback starts, or the first chord's callback would be
    // taken for a later one.
    m_callbacks = 0;
    clearStyleSheet(m_ui->indicator1);
    clearStyleSheet(m_ui->indicator2);
    playSMF(&d->questionSMF, 0, false);
}

QString TSChoComDrillForm::incompleteAnswerText()
{
    TSChoComDrill *d = choComDrill();
    // Only a missing same or different choice is reported here. An empty staff passes and is
    // judged by the drill, which finds the wrong number of notes.
    if (d && d->questionType == TSChoComLevel::SameOrDifferent && m_answers->checkedId() < 0)
        return tr("You have not selected an answer!");
    return QString();
}

void TSChoComDrillForm::storeAnswer()
{
    TSChoComDrill *d = choComDrill();
    if (!d)
        return;
    if (d->questionType == TSChoComLevel::EnterChord) {
        d->answerNotes = writtenNotes(m_ui->chordEdit);
    } else {
        d->givenChoice = m_answers->checkedId();
    }
}

void TSChoComDrillForm::playAnswer()
{
    TSChoComDrill *d = choComDrill();
    if (!d)
        return;
    TMidiPlayNoteList notes = writtenNotes(m_ui->chordEdit);
    // Uses the question's melodic setting and duration, so the student's chord is played in the
    // same manner as the question and can be compared by ear.
    notes.setChordMode(d->melodic, true, d->duration);
    TAudioSystem::instance()->stopAll();
    clearStyleSheet(m_ui->indicator1);
    clearStyleSheet(m_ui->indicator2);
    // With an empty staff nothing is played, though any running sound has already been stopped.
    if (notes.indexOfFirstSounding() >= 0)
        playNotes(notes);
}

void TSChoComDrillForm::clearAnswer()
{
    m_ui->chordEdit->clearNotes();
}

void TSChoComDrillForm::midiPlayCallback()
{
    // The count stands for the position in the drill's playList: 0 comes before the first chord, 1
    // before the second, and 2 or more after both, when the two indicators go dark.
    const int count = m_callbacks++;
    if (count == 0) {
        setHighlightStyle(m_ui->indicator1);
        clearStyleSheet(m_ui->indicator2);
    } else if (count == 1) {
        clearStyleSheet(m_ui->indicator1);
        setHighlightStyle(m_ui->indicator2);
    } else {
        clearStyleSheet(m_ui->indicator1);
        clearStyleSheet(m_ui->indicator2);
    }
}

void TSChoComDrillForm::on_pageStack_currentChanged(int index)
{
    for (int i = 0; i < m_ui->pageStack->count(); ++i) {
        // A stacked widget takes its size hint from all its pages. Ignoring the hidden ones lets
        // adjustSize below fit the current page instead of the largest.
        const QSizePolicy::Policy policy = i == index ? QSizePolicy::Expanding : QSizePolicy::Ignored;
        m_ui->pageStack->widget(i)->setSizePolicy(policy, policy);
    }
    m_ui->pageStack->adjustSize();
}

void TSChoComDrillForm::showEvent(QShowEvent *event)
{
    TDrillForm::showEvent(event);
    // Unpolishing and polishing again makes the style work out the label's style sheet rules anew
    // once the form is shown.
    m_ui->instructions->style()->unpolish(m_ui->instructions);
    m_ui->instructions->style()->polish(m_ui->instructions);
}
