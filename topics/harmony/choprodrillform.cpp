/*
 * Shows a progression question as a grid to fill in, gathers the chords and notes entered there,
 * and hands them to the drill for marking. showQuestion() sets up the grid and buttons from the
 * drill's fields and ends in resumeQuestion(), which schedules the sound and selects the first
 * cell to fill. chordClicked() and answerClicked() keep the selected cell and the chord buttons in
 * step. Entries reach the drill only through storeAnswer(), so incompleteAnswerText() and
 * playAnswer() call it first. The dialog at the end asks which elements to clear when there is
 * more than one.
 */
#include "topics/harmony/choprodrillform.h"

#include "drills/drillbuttonbox.h"
#include "drills/levels/levelharmony.h"
#include "notation/editor/notepalette.h"
#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"
#include "theory/harmonydata.h"
#include "topics/harmony/chordgridnotation.h"
#include "topics/harmony/choprodrill.h"
#include "topics/harmony/choprolevel.h"
#include "widgets/chords/choprobuttons.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
TChoProDrillForm::TClearChooser g_clearChooser = chooseElementsToClear;
}

// Null brings back the real dialog, so g_clearChooser can be called without a check. The choice is
// shared by the windows of this class and is not kept per window.
void TChoProDrillForm::setClearChooser(TClearChooser chooser)
{
    g_clearChooser = chooser ? chooser : chooseElementsToClear;
}

TChoProDrillForm::TChoProDrillForm(TChoProDrill *drill, QWidget *parent) : TDrillForm(drill, parent)
{
    setObjectName(QStringLiteral("TChoProDrillForm"));
    resize(597, 564);
    auto *vertical = new QVBoxLayout(this);
    vertical->setObjectName(QStringLiteral("verticalLayout"));
    auto *top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_instructions = new QLabel(this);
    m_instructions->setObjectName(QStringLiteral("instructions"));
    m_instructions->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    m_instructions->setWordWrap(true);
    m_instructions->setProperty("style", QStringLiteral("topicInstructionsHtml"));
    top->addWidget(m_instructions);
    m_btnHelp = new QToolButton(this);
    m_btnHelp->setObjectName(QStringLiteral("btnHelp"));
    m_btnHelp->setText(QStringLiteral("..."));
    top->addWidget(m_btnHelp, 0, Qt::AlignRight);
    vertical->addLayout(top);
    m_progression = new TChordGridNotation(this);
    m_progression->setObjectName(QStringLiteral("progression"));
    m_progression->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_progression->setMinimumSize(0, 300);
    m_progression->setFrameShape(QFrame::Box);
    m_progression->setFrameShadow(QFrame::Sunken);
    vertical->addWidget(m_progression);
    m_chordButtons = new TChoProButtons(this);
    m_chordButtons->setFrameShape(QFrame::Box);
    m_chordButtons->setObjectName(QStringLiteral("chordButtons"));
    vertical->addWidget(m_chordButtons);
    auto *bottom = new QHBoxLayout;
    bottom->setObjectName(QStringLiteral("horizontalLayout_3"));
    m_notePalette = new TfrmNotePalette(this);
    m_notePalette->setObjectName(QStringLiteral("notePalette"));
    m_notePalette->setButtonLayout(TfrmNotePalette::V5Horizontal);
    // It sits in the window's bottom row, not beside the window.
    m_notePalette->embedded = true;
    bottom->addWidget(m_notePalette);
    m_drillButtons = new TDrillButtonBox(this);
    m_drillButtons->setObjectName(QStringLiteral("drillButtons"));
    m_drillButtons->setDrillButtons(TDrillButtonBox::DrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay
                                                                  | TDrillButtonBox::PlayAnswer
                                                                  | TDrillButtonBox::ClearAnswer));
    bottom->addWidget(m_drillButtons, 0, Qt::AlignBottom);
    vertical->addLayout(bottom);
    // Slots named on_object_signal are matched to children by object name, so the widgets must
    // exist and be named by now.
    QMetaObject::connectSlotsByName(this);

    connect(m_chordButtons, &TChoProButtons::chordClicked, this, &TChoProDrillForm::chordClicked);
    connect(m_progression, qOverload<int, int>(&TChordGridNotation::answerClicked), this,
            &TChoProDrillForm::answerClicked);
    // Here drill is the constructor's own parameter with its full type, not the base class member
    // that choProDrill() has to cast. The flag is fixed for the life of the window; without a
    // drill, voice input is assumed.
    m_voiceInput = drill ? drill->progressionTopic : true;
    if (m_voiceInput) {
        TNotePaletteButtons buttons(0xFFF4F);
        buttons.setButton(0x80000, false);
        m_notePalette->setButtons(buttons);
        m_progression->setNotePalette(m_notePalette);
    }
    else
        m_notePalette->hide();
    m_instructions->clear();
    retranslateUi();
}

TChoProDrill *TChoProDrillForm::choProDrill() const
{
    return qobject_cast<TChoProDrill *>(drill);
}

void TChoProDrillForm::retranslateUi()
{
    setWindowTitle(drill ? drill->topicTitle() : QString());
    m_drillButtons->retranslateUi();
    // The text is escaped before the line breaks become tags, as the tags would otherwise be shown
    // as text. Both values go into one arg() call, so a percent sign in the instructions is not
    // taken for a place marker. Without instructions the label keeps what it had.
    if (TChoProDrill *d = choProDrill())
        if (!d->instructions.isEmpty())
            m_instructions->setText(QStringLiteral("<b>%1</b> %2")
                                        .arg(d->instructions.toHtmlEscaped().replace(QLatin1Char('\n'),
                                                                                   QStringLiteral("<br>")),
                                             d->tonality() == 1 ? tr("Tonality: Major") : tr("Tonality: Minor")));
    updateReplayButton();
}

void TChoProDrillForm::showQuestion()
{
    TChoProDrill *d = choProDrill();
    if (!d)
        return;
    m_progression->buildAnswerGrid(d->harmony, d->displayFirstChord, d->displayFirstNote, d->showKeySignature,
                                   d->elementModes, m_voiceInput ? m_notePalette : nullptr, d->labelStyle);
    m_chordButtons->setVisible(d->chordsToEnter);
    if (d->chordsToEnter && d->tonalityItem) {
        // This is a copy, so adding to it leaves the level's own list alone. An advanced topic
        // adds the vocabulary's chords that are not in it yet: 1, 5, 8 with a vocabulary of 5 and
        // 9 becomes 1, 5, 8, 9.
        QList<int> include = d->tonalityItem->chords;
        if (d->advanced)
            if (const THar_Vocab *v = d->tonalityItem->defaultVocab())
                for (const THarChord *c : v->chords)
                    if (c && !include.contains(c->number))
                        include.append(c->number);
        const QList<int> exclude;
        m_chordButtons->setupChords(include, exclude, d->labelStyle, d->tonalityItem->tonality, false);
    }
    // Without voice input the palette stays hidden, as the constructor left it.
    if (m_voiceInput)
        m_notePalette->setVisible(d->voicesToEnter > 0);
    retranslateUi();
    if (QPushButton *replay = m_drillButtons->button(TDrillButtonBox::Replay))
        replay->setVisible(d->progressionTopic);
    if (QPushButton *playAnswerButton = m_drillButtons->button(TDrillButtonBox::PlayAnswer))
        playAnswerButton->setVisible(d->answerPlayback);
    int margin = 40;
    if (devicePixelRatioF() > 1)
        margin = int(margin * devicePixelRatioF());
    // The window prefers the full width of the grid but insists on no more than 1600. At a pixel
    // ratio of 1, a grid of 1800 gives a preferred width of 1840 and a minimum of 1600, while a
    // grid of 500 gives 720 for both if the chord buttons need no more.
    int width = qMax(720, m_progression->requiredWidth(false) + margin);
    if (d->chordsToEnter)
        width = qMax(width, m_chordButtons->contentsWidth() + margin);
    setPreferredSize(width, 700);
    setMinimumWidth(qMin(width, 1600));
    setTempoFromSMF(&d->questionSmf, QStringLiteral("S"));
    resumeQuestion();
}

void TChoProDrillForm::resumeQuestion()
{
    TChoProDrill *d = choProDrill();
    if (QPushButton *submit = m_drillButtons->button(TDrillButtonBox::Submit))
        submit->setFocus();
    scheduleQuestionPlay();
    // An index of -1 stands for no selected cell, for questions without chords to enter. Otherwise
    // entry starts at cell 0, or at cell 1 when the first chord is given.
    if (!d || !d->chordsToEnter)
        m_progression->selectAnswer(-1, true);
    else
        m_progression->selectAnswer(d->displayFirstChord ? 1 : 0, true);
}

void TChoProDrillForm::playQuestion()
{
    TChoProDrill *d = choProDrill();
    if (!d)
        return;
    playSMF(&d->questionSmf, 0, false);
    // the progression view follows what plays
    if (TMidiPlay *player = TAudioSystem::instance()->midiPlay())
        player->setNotationReceiver(m_progression);
}

void TChoProDrillForm::chordClicked(int chordNum)
{
    const int index = m_progression->selectedAnswer();
    // No cell can take the chord, so the button must not stay lit as if it had been entered.
    if (index < 0) {
        m_chordButtons->clearSelection();
        return;
    }
    // Zero is the mark of an empty cell, which incompleteAnswerText() looks for.
    const int number = chordNum > 0 ? chordNum : 0;
    m_progression->setAnswerChord(index, number, number > 0 ? m_chordButtons->chordText(number) : QString());
    m_progression->selectAnswer(index + 1, false);
    // The selection is read back because the grid decides what becomes of index + 1 after the last
    // cell. The buttons then show the chord of the cell now selected: after filling cell 3, that
    // is whatever cell 4 already holds.
    const int selected = m_progression->selectedAnswer();
    m_chordButtons->selectChord(selected >= 0 ? m_progression->answerChord(selected) : 0);
}

void TChoProDrillForm::answerClicked(int index, int chordNum)
{
    TChoProDrill *d = choProDrill();
    if (!d || !d->chordsToEnter)
        return;
    m_chordButtons->selectChord(chordNum);
    m_progression->selectAnswer(index, false);
}

void TChoProDrillForm::storeAnswer()
{
    TChoProDrill *d = choProDrill();
    if (!d)
        return;
    d->chordAnswers.clear();
    d->voiceAnswers.clear();
    if (d->chordsToEnter)
        m_progression->answerChords(d->chordAnswers);
    if (d->voicesToEnter > 0) {
        // All four voices are stored, not just those to enter, so that a list position equals the
        // voice number and the recording has the full harmony. Entered and shown voices (modes 0
        // and 1) come from the grid; hidden ones are taken from the question itself.
        for (int v = 0; v < 4; ++v) {
            TMidiPlayNoteList notes;
            if (d->elementMode(v) <= 1)
                notes = m_progression->voiceAnswer(v);
            else
                d->harmony.voiceNotes(notes, v);
            d->voiceAnswers.append(notes);
        }
        // The recording is rebuilt from nothing on each call, since notes are appended. It takes
        // the question's time signature and tempo so that the two can be compared by ear.
        d->answerSmf.clear();
        d->answerSmf.setTimeSig(d->harmony.parameters().timeSignature);
        d->answerSmf.setTempo(d->questionSmf.tempo());
        for (int v = 0; v < 4; ++v)
            d->answerSmf.appendNotes(d->voiceAnswers.at(v), 0, v + 1, 0);
    }
}

// Stores the current entries first, so the check and the later marking see the same answer. An
// empty return means nothing is missing.
QString TChoProDrillForm::incompleteAnswerText()
{
    storeAnswer();
    TChoProDrill *d = choProDrill();
    if (!d)
        return QString();
    QString text;
    if (d->chordsToEnter && !d->chordAnswers.isEmpty() && d->chordAnswers.contains(0))
        text = tr("You haven't clicked in enough chords!");
    if (d->voicesToEnter > 0) {
        const int chords = d->chordCount();
        for (int v = 0; v < 4; ++v) {
            // Only notes with a value above 0 count. With 8 chords and 6 such notes in the tenor,
            // the message says 6 out of 8, and another voice that falls short gets its own line.
            const int sounding = d->voiceAnswers.value(v).countAbove(0);
            if (sounding == chords)
                continue;
            if (!text.isEmpty())
                text += QLatin1Char('\n');
            text += tr("You have only clicked in %1 out of %2 notes for voice %3.")
                        .arg(sounding)
                        .arg(chords)
                        .arg(elementDisplayName(v));
        }
    }
    return text;
}

void TChoProDrillForm::playAnswer()
{
    TChoProDrill *d = choProDrill();
    if (!d || d->voicesToEnter == 0 || !d->answerPlayback)
        return;
    storeAnswer();
    playSMF(&d->answerSmf, 0, false);
}

void TChoProDrillForm::clearAnswer()
{
    TChoProDrill *d = choProDrill();
    if (!d)
        return;
    QList<int> elements;
    for (int i = 0; i < ceCount; ++i)
        if (d->elementMode(i) == 0)
            elements.append(i);
    // A single element is cleared without asking. Otherwise the chooser edits the list in place,
    // and its return value is not needed: Cancel leaves the list empty, so clearParts() is not
    // called. A replacement chooser has to keep to this.
    if (elements.size() > 1)
        g_clearChooser(elements, this);
    if (!elements.isEmpty())
        m_progression->clearParts(d->harmony, d->displayFirstNote, elements);
    m_chordButtons->selectChord(0);
}

// ---------------------------------------------------------------- clear dialog

TfrmChoProClear::TfrmChoProClear(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmChoProClear"));
    resize(255, 185);
    setWindowTitle(tr("Clear progression elements"));
    auto *vertical = new QVBoxLayout(this);
    auto *group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("clearGroup"));
    group->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto *inner = new QVBoxLayout(group);
    // The rows stand in the order of a score, soprano on top, with the chords below a line. The
    // boxes are still filed by element number, so box(0) is the bass although it is created
    // fourth. QT_TR_NOOP only marks the words for translation; tr() below looks them up.
    const struct {
        int element;
        const char *name;
        const char *text;
    } rows[] = {{3, "clearSoprano", QT_TR_NOOP("Soprano")},
                {2, "clearAlto", QT_TR_NOOP("Alto")},
                {1, "clearTenor", QT_TR_NOOP("Tenor")},
                {0, "clearBass", QT_TR_NOOP("Bass")},
                {4, "clearChords", QT_TR_NOOP("Chords")}};
    for (const auto &r : rows) {
        if (r.element == 4) {
            auto *line = new QFrame(group);
            line->setObjectName(QStringLiteral("line"));
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            inner->addWidget(line);
        }
        auto *box = new QCheckBox(tr(r.text), group);
        box->setObjectName(QString::fromLatin1(r.name));
        box->setChecked(true);
        inner->addWidget(box);
        m_boxes[r.element] = box;
    }
    vertical->addWidget(group);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    vertical->addWidget(buttons);
    // OK and Help reach their slots by name through this call, which relies on the name
    // "buttonBox" set above. Cancel has no such slot and is connected by hand.
    QMetaObject::connectSlotsByName(this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QCheckBox *TfrmChoProClear::box(int element) const
{
    return element >= 0 && element < 5 ? m_boxes[element] : nullptr;
}

void TfrmChoProClear::on_buttonBox_accepted()
{
    accept();
}

bool chooseElementsToClear(QList<int> &elements, QWidget *parent)
{
    auto *dialog = new TfrmChoProClear(parent);
    // Elements that were not offered are both unchecked and disabled, so the user cannot add them
    // and the result stays within the list passed in.
    for (int i = 0; i < 5; ++i) {
        const bool offered = elements.contains(i);
        dialog->box(i)->setEnabled(offered);
        dialog->box(i)->setChecked(offered);
    }
    const bool ok = dialog->exec() == QDialog::Accepted;
    elements.clear();
    // The order is that of the dialog, not of the input: 0, 2, 4 with nothing unchecked comes back
    // as 2, 0, 4.
    if (ok)
        for (int i : {3, 2, 1, 0, 4})
            if (dialog->box(i)->isChecked())
                elements.append(i);
    // The boxes have been read by now; the dialog itself goes once control is back in the event
    // loop.
    dialog->deleteLater();
    return ok;
}
