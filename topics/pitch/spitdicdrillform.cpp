/*
 * Runs a pitch dictation question on screen and collects the answer. showQuestion builds the empty
 * staff and, for scale degrees, one edit box per bar; resumeQuestion then prepares input, moves to
 * the first bar to fill and schedules playback. The answer lives in m_bars, one note or rest per
 * bar, and m_currentBar says where the next entry goes. MIDI notes, degree buttons and typed
 * digits go through setBarNote, which redraws the staff from m_bars, while notes written on the
 * staff by hand are fetched back with readStaff. storeAnswer finally hands the notes to the drill.
 */
#include "topics/pitch/spitdicdrillform.h"

#include <QButtonGroup>
#include <QEvent>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>

#include "drills/drillbuttonbox.h"
#include "notation/editor/notation.h"
#include "notation/notationdefs.h"
#include "notation/solfegenotenamer.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/part.h"
#include "sound/audiosystem.h"
#include "sound/midi/midihub.h"
#include "sound/midi/midiplay.h"
#include "theory/key.h"
#include "theory/timesig.h"
#include "topics/pitch/spitdicdrill.h"
#include "ui_spitdicdrillform.h"
#include "widgets/instruments/screendevices.h"

namespace {
// A whole-bar rest, the mark of an unanswered bar: isSounding is false for it, which is what the
// completeness check looks for.
TMidiPlayNote emptyBar()
{
    TMidiPlayNote note;
    note.set(TNoteNameClass::nnNone, 5, 1, true);
    return note;
}
}

// The button group and the validator are children of the form and are deleted by Qt, while m_ui is
// deleted in the destructor.
TSPitDicDrillForm::TSPitDicDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent), m_ui(new Ui::TSPitDicDrillForm), m_degreeButtons(new QButtonGroup(this)),
      m_validator(new QIntValidator(1, 7, this))
{
    m_ui->setupUi(this);
    QPushButton *buttons[] = {m_ui->DegreeBtn1, m_ui->DegreeBtn2, m_ui->DegreeBtn3, m_ui->DegreeBtn4,
                              m_ui->DegreeBtn5, m_ui->DegreeBtn6, m_ui->DegreeBtn7};
    // The button ids are the degrees 1 to 7, so the clicked id can be passed to
    // scaleDegree_clicked unchanged.
    for (int i = 0; i < 7; ++i)
        m_degreeButtons->addButton(buttons[i], i + 1);
    connect(m_degreeButtons, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
            &TSPitDicDrillForm::scaleDegree_clicked);
    TNotePaletteButtons mask(24328);
    m_ui->notePalette->embedded = true;
    m_ui->notePalette->setButtons(mask);
    m_ui->notePalette->setVoicesEnabled(true, false);
    m_ui->notation->setNotePalette(m_ui->notePalette);
    m_ui->drillButtons->setDrillButtons(TDrillButtonBox::DrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay
                                                                      | TDrillButtonBox::PlayAnswer));
    retranslateUi();
}

TSPitDicDrillForm::~TSPitDicDrillForm()
{
    // Input is cut off before m_ui goes, because an arriving note would be drawn through it.
    disconnectInput();
    delete m_ui;
}

TSPitDicDrill *TSPitDicDrillForm::pitDicDrill() const
{
    return qobject_cast<TSPitDicDrill *>(drill);
}

// Without a drill, entry counts as allowed.
bool TSPitDicDrillForm::otherEntryAllowed() const
{
    TSPitDicDrill *d = pitDicDrill();
    return !d || d->controllers.otherEntryAllowed();
}

void TSPitDicDrillForm::retranslateUi()
{
    m_ui->retranslateUi(this);
    m_ui->drillButtons->retranslateUi();
    // The generated retranslateUi may overwrite the instructions label, so the question's text is
    // put back. Before a question exists the text is empty and the form's own wording stays.
    if (TSPitDicDrill *d = pitDicDrill())
        if (!d->instructionText.isEmpty())
            m_ui->instructions->setText(QStringLiteral("<b>%1</b>  %2").arg(d->instructionText, d->contextText));
    updateReplayButton();
}

// Bars left empty are skipped without a pause: with 5 bars and the third one empty, 4 notes are
// played in a row.
void TSPitDicDrillForm::playAnswer()
{
    readStaff();
    TMidiPlayNoteList list;
    for (const TMidiPlayNote &n : m_bars)
        if (n.isSounding())
            list.append(n);
    TAudioSystem::instance()->stopAll();
    playNotes(list);
}

void TSPitDicDrillForm::connectInput()
{
    // Dropping the old connection first means that repeated calls never deliver a note twice.
    disconnectInput();
    m_noteOn = connect(TAudioSystem::instance()->midiHub(), &TMidiHub::noteOn, this,
                       [this](TNoteName name, int octave, uint) { noteOn(name, octave); });
}

void TSPitDicDrillForm::disconnectInput()
{
    disconnect(m_noteOn);
}

// An empty string means the answer is complete. Otherwise the first empty bar becomes the current
// one, ready for entry.
QString TSPitDicDrillForm::incompleteAnswerText()
{
    TSPitDicDrill *d = pitDicDrill();
    if (!d)
        return QString();
    readStaff();
    for (int i = 0; i < m_bars.size(); ++i) {
        if (m_bars.at(i).isSounding())
            continue;
        // nextBar steps forward by one, so starting at i - 1 lands on bar i and also sets the
        // highlight, focus and expected note.
        m_currentBar = i - 1;
        nextBar();
        return d->questionType == TSPitDicDrill::ScaleDegree ? tr("You must enter a scale degree for every note!")
                                                              : tr("You must enter a note in each bar!");
    }
    return QString();
}

void TSPitDicDrillForm::playQuestion()
{
    if (TSPitDicDrill *d = pitDicDrill())
        playNotes(d->questionRecording);
}

// Rewrites the whole staff from m_bars, so hand-written notes not yet taken over by readStaff are
// lost. The namer is set after the notes are written, and the layout done in colourBars brings it
// into view.
void TSPitDicDrillForm::redraw()
{
    TSPitDicDrill *d = pitDicDrill();
    if (!d)
        return;
    d->writeNotes(m_ui->notation, m_bars);
    if (TNotationPart *part = m_ui->notation->partAt(0)) {
        part->editable = d->questionType == TSPitDicDrill::PlaceOnStaff && otherEntryAllowed();
        if (d->solfegeShown)
            part->noteNamer = ownedSolfegeNamer(this, QStringLiteral("pitdic"), d->drillOptions.solfege);
    }
    colourBars();
}

void TSPitDicDrillForm::colourBars()
{
    TNotation *n = m_ui->notation;
    for (int i = 0; i < n->barCount(); ++i)
        n->bar(i)->backgroundColour = i == m_currentBar ? currentBarColour() : QColor(Qt::transparent);
    n->relayout();
    n->repaint();
}

// Builds everything for a new question. The bars must be written before the edit boxes are
// created, because the boxes are made for the notes and rests on the staff.
void TSPitDicDrillForm::showQuestion()
{
    TSPitDicDrill *d = pitDicDrill();
    if (!d)
        return;
    m_ui->instructions->setText(QStringLiteral("<b>%1</b>  %2").arg(d->instructionText, d->contextText));
    if (QPushButton *play = m_ui->drillButtons->button(TDrillButtonBox::PlayAnswer))
        play->setEnabled(d->studentPlayback);
    TNotation *n = m_ui->notation;
    n->deleteEditBoxes();
    // The list holds plain pointers to boxes that have just been deleted, so it is emptied before
    // anything can use them.
    m_editBoxes.clear();
    n->reset();
    d->setUpScore(n);
    // Set after setUpScore, which chooses a justification of its own.
    n->justified = 2;
    m_bars.clear();
    for (int i = 0; i < d->questionNotes.size(); ++i)
        m_bars.append(emptyBar());
    if (d->displayFirstNote && !m_bars.isEmpty())
        m_bars[0] = d->questionNotes.first();
    const bool degrees = d->questionType == TSPitDicDrill::ScaleDegree;
    const bool other = otherEntryAllowed();
    // No bar has index -1, so the first drawing has no highlight.
    m_currentBar = -1;
    redraw();
    if (degrees) {
        n->setMouseMode(nmmNothing, true);
        m_ui->notePalette->hide();
        m_ui->PalettePanel->show();
    } else {
        n->setMouseMode(other ? nmmEditingNotes : nmmNothing, true);
        m_ui->notePalette->setVisible(other);
        if (other)
            m_ui->notePalette->setSelection(1, 0);
        m_ui->PalettePanel->hide();
        n->setFocus();
    }
    m_validDegrees.clear();
    d->answerDegrees.clear();
    if (degrees) {
        // Only degrees that exist in the key's scale can be clicked; scaleDegree_clicked checks
        // the same list for typed digits.
        m_validDegrees = tonalityData().tonalityItem(d->key.keyTonality).validDegrees;
        for (int i = 1; i <= 7; ++i)
            m_degreeButtons->button(i)->setEnabled(m_validDegrees.contains(i));
        TNotationEditBoxOptions options;
        options.kind = TNotationEditBoxOptions::kindLineEdit;
        options.forNotes = true;
        // Unanswered bars are rests, so without this they would get no box.
        options.forRests = true;
        options.part = 0;
        options.voice = 0;
        for (QWidget *w : n->createLineEditBoxes(options)) {
            auto *box = qobject_cast<QLineEdit *>(w);
            if (!box)
                continue;
            // One entry is added per box, which keeps answerDegrees and m_editBoxes on the same
            // index; 0 means not answered yet.
            d->answerDegrees.append(0);
            box->setReadOnly(!other);
            box->setMaxLength(1);
            box->setValidator(m_validator);
            box->installEventFilter(this);
            // textEdited fires only for typing, not for setText, so filling a box from code does
            // not come back as a new entry.
            connect(box, &QLineEdit::textEdited, this, &TSPitDicDrillForm::editbox_edited);
            m_editBoxes.append(box);
        }
        if (d->displayFirstNote && !m_editBoxes.isEmpty() && !d->answerDegrees.isEmpty()) {
            // The given note has no entry step, so its degree is worked out from its name and the
            // box is locked.
            d->answerDegrees[0] = d->degreeOfNote(d->questionNotes.first().noteName);
            m_editBoxes.first()->setText(QString::number(d->answerDegrees.first()));
            m_editBoxes.first()->setReadOnly(true);
        }
    }
    n->relayout();
    setTempo(180, TTimeSigClass::ts44, QStringLiteral("S"));
    resumeQuestion();
}

// Can start the same question again without clearing the answer: it sets up the hub and devices,
// goes back to the first open bar and schedules playback.
void TSPitDicDrillForm::resumeQuestion()
{
    TSPitDicDrill *d = pitDicDrill();
    if (!d)
        return;
    TAudioSystem *audio = TAudioSystem::instance();
    TMidiHub *hub = audio->midiHub();
    hub->setExpectedNotes(d->questionNotes, d->key.sharps());
    const TPitchRange range = d->userVocalRange();
    hub->setVocalRange(range.low.midiNote(), range.high.midiNote());
    // False for scale degree questions, since generateQuestion clears the flag for them.
    if (d->controllers.midiInAllowed) {
        audio->openMidiInput(parentWidget());
        hub->setMidiInputStarted(true);
    }
    if (TScreenDevices *devices = screenDevices()) {
        devices->clearNotes();
        if (d->displayFirstNote && !d->questionNotes.isEmpty())
            devices->showNote(d->questionNotes.first().pitch(), false);
    }
    if (d->questionType == TSPitDicDrill::ScaleDegree)
        m_ui->PalettePanel->setFocus();
    else
        m_ui->notation->setFocus();
    // From -1, nextBar goes to bar 0, or to bar 1 when the first note is given and there are more
    // notes.
    m_currentBar = -1;
    nextBar();
    scheduleQuestionPlay();
}

// Only notes need copying, as degrees are written into the drill while they are entered. Must run
// before isAnswerCorrect, which reads answerPlayNotes.
void TSPitDicDrillForm::storeAnswer()
{
    TSPitDicDrill *d = pitDicDrill();
    if (!d)
        return;
    readStaff();
    d->answerPlayNotes = m_bars;
}

// Advances with wrap-around. With 5 pitches, bar 4 is followed by bar 0, or by bar 1 when the
// first note is given. A question of a single given note stays on bar 0.
void TSPitDicDrillForm::nextBar()
{
    TSPitDicDrill *d = pitDicDrill();
    if (!d || d->numPitches <= 0)
        return;
    ++m_currentBar;
    if (m_currentBar >= d->numPitches)
        m_currentBar = 0;
    if (m_currentBar == 0 && d->displayFirstNote && d->numPitches > 1)
        m_currentBar = 1;
    colourBars();
    if (d->questionType == TSPitDicDrill::ScaleDegree && m_currentBar < m_editBoxes.size()) {
        QLineEdit *box = m_editBoxes.at(m_currentBar);
        m_ui->notation->ensureWidgetVisible(box, 200, 200);
        // Focus triggers eventFilter, but m_currentBar already equals this box's index, so it does
        // not call back into nextBar.
        box->setFocus();
        box->selectAll();
    }
    TAudioSystem::instance()->midiHub()->setExpectedNote(m_currentBar);
}

// Any length is turned into an undotted whole note to keep one note per bar. Because the staff is
// redrawn from m_bars, call readStaff first if the student may have written on it.
void TSPitDicDrillForm::setBarNote(int bar, const TMidiPlayNote &note)
{
    if (bar < 0 || bar >= m_bars.size())
        return;
    TMidiPlayNote whole = note;
    whole.duration = 1;
    whole.dotted = 0;
    m_bars[bar] = whole;
    redraw();
}

// Copies the staff into m_bars, but only when the student can write on it; in other cases m_bars
// already holds the answer. Each bar takes the first sounding note that starts in it, so two half
// notes in one bar count as the first pitch alone.
void TSPitDicDrillForm::readStaff()
{
    TSPitDicDrill *d = pitDicDrill();
    TNotationPart *part = m_ui->notation->partAt(0);
    if (!d || !part || d->questionType != TSPitDicDrill::PlaceOnStaff || !otherEntryAllowed())
        return;
    TMidiPlayNoteList notes;
    part->getPlayNotes(notes, 0);
    TMidiPlayNote whole = emptyBar();
    const int barTicks = whole.lengthTicks();
    QList<bool> seen;
    for (int i = 0; i < m_bars.size(); ++i)
        seen << false;
    int tick = 0;
    for (const TMidiPlayNote &n : notes) {
        const int bar = barTicks > 0 ? tick / barTicks : 0;
        // Time moves on before the checks, so rests and surplus notes still push later notes into
        // the right bar.
        tick += n.lengthTicks();
        if (bar < 0 || bar >= m_bars.size() || seen.at(bar) || !n.isSounding())
            continue;
        seen[bar] = true;
        TMidiPlayNote note = n;
        note.duration = 1;
        note.dotted = 0;
        m_bars[bar] = note;
    }
    // Bars where no sounding note was found become empty again, which is how a deleted note leaves
    // the answer. The given first note is kept.
    for (int i = 0; i < m_bars.size(); ++i)
        if (!seen.at(i) && !(i == 0 && d->displayFirstNote))
            m_bars[i] = emptyBar();
}

void TSPitDicDrillForm::noteOn(TNoteName noteName, int octave)
{
    TSPitDicDrill *d = pitDicDrill();
    if (!d || !waitingForAnswer || d->questionType != TSPitDicDrill::PlaceOnStaff)
        return;
    if (m_currentBar < 0 || m_currentBar >= m_bars.size())
        return;
    // The redraw in setBarNote would otherwise wipe out notes written by hand since the last read.
    readStaff();
    TMidiPlayNote note;
    note.set(noteName, octave, 1);
    setBarNote(m_currentBar, note);
    nextBar();
}

// Reached from both the buttons and the edit boxes. Stores the degree in three places: as a note
// in m_bars, as text in the box and as a number in answerDegrees. A given first bar is left
// unchanged and only passed over.
void TSPitDicDrillForm::scaleDegree_clicked(int scadeg)
{
    TSPitDicDrill *d = pitDicDrill();
    if (!d || m_currentBar < 0 || !m_validDegrees.contains(scadeg))
        return;
    if (!(m_currentBar == 0 && d->displayFirstNote)) {
        setBarNote(m_currentBar, d->degreeNote(m_currentBar, scadeg));
        if (m_currentBar < m_editBoxes.size())
            m_editBoxes.at(m_currentBar)->setText(QString::number(scadeg));
        if (m_currentBar < d->answerDegrees.size())
            d->answerDegrees[m_currentBar] = scadeg;
    }
    nextBar();
}

// Accepts a single character typed into the current bar's box. A digit from 1 to 7 is handled like
// a button click; anything else is cleared.
void TSPitDicDrillForm::editbox_edited(const QString &text)
{
    auto *box = qobject_cast<QLineEdit *>(sender());
    if (text.size() != 1 || !box || m_editBoxes.indexOf(box) != m_currentBar || box->isReadOnly())
        return;
    const int digit = text.at(0).isDigit() ? text.toInt() : 0;
    if (digit >= 1 && digit <= 7)
        scaleDegree_clicked(digit);
    else
        box->clear();
}

// Makes a box that gains focus the current bar. Focusing the box of a given first note starts from
// -1, so nextBar moves on to bar 1. The event is still passed to the base class.
bool TSPitDicDrillForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        auto *box = qobject_cast<QLineEdit *>(watched);
        const int index = m_editBoxes.indexOf(box);
        if (index >= 0 && index != m_currentBar) {
            m_currentBar = index - 1;
            nextBar();
        }
        if (box)
            box->selectAll();
    }
    return TDrillForm::eventFilter(watched, event);
}

void TSPitDicDrillForm::on_notation_Clicked()
{
    TSPitDicDrill *d = pitDicDrill();
    TNotation *n = m_ui->notation;
    const int clicked = n->hover.barIndex;
    if (!d || clicked < 0 || clicked >= m_bars.size())
        return;
    if (n->mouseMode == nmmNothing) {
        // With staff entry off, a click only selects: clicking bar 2 sets 1, and nextBar brings it
        // to 2.
        m_currentBar = clicked - 1;
    } else {
        // With staff entry on, the click may have written a note, so the staff is read and entry
        // moves on to the bar after the clicked one.
        readStaff();
        m_currentBar = clicked;
    }
    nextBar();
}
