/*
 * Puts an interval question on screen and collects its answer, either from a group of radio
 * buttons or from notes arriving through the MIDI hub. showQuestion prepares the buttons and texts
 * for a new question and ends in resumeQuestion, which clears the answer state and schedules the
 * sound. Hub notes pass through hubNoteOn and hubNoteOff to noteOn and noteOff, where a recorded
 * note is submitted on release. The answer itself lives in the drill, as chosenInterval or
 * playedNotes, while firstNoteHeard stays in the form.
 */
#include "topics/intervals/sintrecdrillform.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "drills/drillbuttonbox.h"
#include "sound/audiosystem.h"
#include "sound/midi/midihub.h"
#include "theory/interval.h"
#include "topics/intervals/sintrecdrill.h"
#include "topics/intervals/sintreclevel.h"
#include "widgets/instruments/screendevices.h"

namespace {
// Gives the free text lookups the context TSIntRecDrillForm. It has to match the context in the
// QT_TRANSLATE_NOOP entries below, or the button names would not be found in the translations.
struct TSIntRecDrillFormTexts
{
    Q_DECLARE_TR_FUNCTIONS(TSIntRecDrillForm)
};
} // namespace

namespace {
// Button answerN sits in row N % 5 of column N / 5 (answer24, the unison, first).
const char *const answerTexts[25]
    = {QT_TRANSLATE_NOOP("TSIntRecDrillForm", "minor 2nd"),    QT_TRANSLATE_NOOP("TSIntRecDrillForm", "Major 2nd"),
       QT_TRANSLATE_NOOP("TSIntRecDrillForm", "minor 3rd"),    QT_TRANSLATE_NOOP("TSIntRecDrillForm", "Major 3rd"),
       QT_TRANSLATE_NOOP("TSIntRecDrillForm", "Perfect 4th"),  QT_TRANSLATE_NOOP("TSIntRecDrillForm", "Tritone"),
       QT_TRANSLATE_NOOP("TSIntRecDrillForm", "Perfect 5th"),  QT_TRANSLATE_NOOP("TSIntRecDrillForm", "minor 6th"),
       QT_TRANSLATE_NOOP("TSIntRecDrillForm", "Major 6th"),    QT_TRANSLATE_NOOP("TSIntRecDrillForm", "minor 7th"),
       QT_TRANSLATE_NOOP("TSIntRecDrillForm", "Major 7th"),    QT_TRANSLATE_NOOP("TSIntRecDrillForm", "Perfect 8ve"),
       QT_TRANSLATE_NOOP("TSIntRecDrillForm", "minor 9th"),    QT_TRANSLATE_NOOP("TSIntRecDrillForm", "Major 9th"),
       QT_TRANSLATE_NOOP("TSIntRecDrillForm", "minor 10th"),   QT_TRANSLATE_NOOP("TSIntRecDrillForm", "Major 10th"),
       QT_TRANSLATE_NOOP("TSIntRecDrillForm", "Perfect 11th"), QT_TRANSLATE_NOOP("TSIntRecDrillForm", "Comp. Tritone"),
       QT_TRANSLATE_NOOP("TSIntRecDrillForm", "Perfect 12th"), QT_TRANSLATE_NOOP("TSIntRecDrillForm", "minor 13th"),
       QT_TRANSLATE_NOOP("TSIntRecDrillForm", "Major 13th"),   QT_TRANSLATE_NOOP("TSIntRecDrillForm", "minor 14th"),
       QT_TRANSLATE_NOOP("TSIntRecDrillForm", "Major 14th"),   QT_TRANSLATE_NOOP("TSIntRecDrillForm", "Perfect 15th"),
       QT_TRANSLATE_NOOP("TSIntRecDrillForm", "unison")};

// Fills the 5 by 5 grid column by column. The unison takes slot 0 and the others move down by one:
// n = 3 gives slot 4, row 4 of column 0, and n = 4 gives slot 5, row 0 of column 1. The last one,
// n = 23, lands in row 4 of column 4.
void gridPosition(int n, int &row, int &column)
{
    // the unison heads the first column, which then runs minor 2nd .. Major 3rd
    const int slot = n == 24 ? 0 : n + 1;
    row = slot % 5;
    column = slot / 5;
}
}

// Builds the widgets in code from top to bottom. The button texts are left to retranslateUi, which
// indexes all 25 entries of answers and so must run after the loop that fills them.
TSIntRecDrillForm::TSIntRecDrillForm(TDrill *drill, QWidget *parent) : TDrillForm(drill, parent)
{
    setObjectName(QStringLiteral("TSIntRecDrillForm"));
    resize(600, 400);
    setMinimumSize(600, 400);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    btnHelp = new QToolButton(this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnHelp->setIconSize(QSize(20, 20));
    btnHelp->setProperty("style", QStringLiteral("btnTool"));
    layout->addWidget(btnHelp, 0, Qt::AlignRight);
    instructions = new QLabel(this);
    instructions->setObjectName(QStringLiteral("instructions"));
    instructions->setMinimumHeight(30);
    instructions->setAlignment(Qt::AlignCenter);
    instructions->setWordWrap(true);
    instructions->setProperty("style", QStringLiteral("topicInstructions"));
    layout->addWidget(instructions);
    grpIntervals = new QFrame(this);
    grpIntervals->setObjectName(QStringLiteral("grpIntervals"));
    grpIntervals->setFrameShape(QFrame::Box);
    auto *grid = new QGridLayout(grpIntervals);
    grid->setObjectName(QStringLiteral("gridLayout"));
    answerGroup = new QButtonGroup(this);
    for (int n = 0; n < 25; ++n) {
        auto *button = new QRadioButton(grpIntervals);
        button->setObjectName(QStringLiteral("answer%1").arg(n));
        int row = 0;
        int column = 0;
        gridPosition(n, row, column);
        grid->addWidget(button, row, column);
        // The group id is an interval value, not the loop index. answerButton looks buttons up by
        // it and storeAnswer hands it to the drill as the answer, so both depend on this mapping.
        answerGroup->addButton(button, defaultIntervalForSize(n));
        answers.append(button);
    }
    layout->addWidget(grpIntervals);
    extraInstructions = new QLabel(this);
    extraInstructions->setObjectName(QStringLiteral("extraInstructions"));
    extraInstructions->setMinimumHeight(30);
    extraInstructions->setAlignment(Qt::AlignCenter);
    extraInstructions->setWordWrap(true);
    layout->addWidget(extraInstructions);
    drillButtons = new TDrillButtonBox(this);
    drillButtons->setObjectName(QStringLiteral("drillButtons"));
    layout->addWidget(drillButtons);
    connect(drillButtons, &QDialogButtonBox::clicked, this, &TDrillForm::on_drillButtons_clicked);
    connect(btnHelp, &QToolButton::clicked, this, &TDrillForm::on_btnHelp_clicked);
    // A replay restarts the question: the played answer is cleared.
    replayRestartsQuestion = true;
    firstNoteHeard = false;
    retranslateUi();
}

// Sets the fixed texts again, for instance after a language change.
void TSIntRecDrillForm::retranslateUi()
{
    btnHelp->setToolTip(TSIntRecDrillFormTexts::tr("Help"));
    // The placeholder is used only while there is no question text, so a new translation does not
    // wipe the instructions of a running question.
    if (!intRecDrill() || intRecDrill()->instructions.isEmpty())
        instructions->setText(TSIntRecDrillFormTexts::tr("instructions placeholder"));
    for (int n = 0; n < 25; ++n)
        answers.at(n)->setText(TSIntRecDrillFormTexts::tr(answerTexts[n]));
    extraInstructions->setText(
        TSIntRecDrillFormTexts::tr("Note: a tritone is the same interval as an augmented fourth or diminished fifth."));
    drillButtons->retranslateUi();
    updateReplayButton();
}

// Null when there is no drill or it is of another type, so callers check the result before using
// it.
TSIntRecDrill *TSIntRecDrillForm::intRecDrill() const
{
    return qobject_cast<TSIntRecDrill *>(drill);
}

// Null when no button carries this interval as its id.
QRadioButton *TSIntRecDrillForm::answerButton(int interval) const
{
    return qobject_cast<QRadioButton *>(answerGroup->button(interval));
}

// Leaves no button selected, so that checkedId reports -1 again.
void TSIntRecDrillForm::uncheckAnswers()
{
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for the
    // loop and restored afterwards.
    answerGroup->setExclusive(false);
    for (QRadioButton *b : qAsConst(answers))
        b->setChecked(false);
    answerGroup->setExclusive(true);
}

// Prepares the window for a new question. Replay state is not handled here but in resumeQuestion,
// which is called last, once buttons and texts are in place.
void TSIntRecDrillForm::showQuestion()
{
    TSIntRecDrill *d = intRecDrill();
    if (!d)
        return;
    const TSIntRecLevel *lv = d->level();
    TAudioSystem::instance()->midiHub()->setExpectedNotes(d->intervalNotes, true);
    // A selection left from the previous question would otherwise be read as the answer to this
    // one.
    uncheckAnswers();
    for (QRadioButton *b : qAsConst(answers))
        b->setEnabled(false);
    // Only intervals among the level's choices can be picked. An interval chosen both ascending
    // and descending enables the same button twice, which changes nothing. Without a level the
    // buttons all stay disabled.
    if (lv) {
        for (const TIntervalChoice &c : lv->intervals.choices) {
            if (QRadioButton *b = answerButton(c.interval))
                b->setEnabled(true);
        }
    }
    // Disabling the frame blocks all its buttons at once, whatever their own state, when answers
    // may come only from an answer device.
    grpIntervals->setEnabled(d->controllers.otherEntryAllowed());
    instructions->setText(d->instructions);
    QPalette palette = instructions->palette();
    // Starts from the application's colour, not the label's current one, so that the green or red
    // of an earlier melody question does not carry over to a plain interval.
    QColor colour = QApplication::palette().color(QPalette::WindowText);
    if (d->questionType == TSIntRecDrill::QuestionType_Melody_start)
        colour = Qt::darkGreen;
    else if (d->questionType == TSIntRecDrill::QuestionType_Melody_end)
        colour = Qt::red;
    palette.setColor(QPalette::WindowText, colour);
    instructions->setPalette(palette);
    if (d->questionType != TSIntRecDrill::QuestionType_Interval)
        showInformation(windowTitle(), d->melodyCaption);
    restoreTempo();
    resumeQuestion();
}

// Puts the question back to its unanswered state and plays it again. The marked button is not
// cleared here, and storeAnswer will read it again.
void TSIntRecDrillForm::resumeQuestion()
{
    TSIntRecDrill *d = intRecDrill();
    if (TScreenDevices *devices = screenDevices()) {
        devices->clearNotes();
        // Shows only the first note on the screen devices; the second one is what the user has to
        // find.
        if (d && !d->intervalNotes.isEmpty())
            devices->showNote(d->intervalNotes.at(0).pitch(), false);
    }
    // Reset together with playedNotes, because noteOn uses both to decide whether a key is the
    // starting note or the answer.
    firstNoteHeard = false;
    TMidiHub *hub = TAudioSystem::instance()->midiHub();
    if (d) {
        d->chosenInterval = -1;
        d->playedNotes.clear();
        hub->setExpectedNote(1);
        // MIDI input is opened only for questions that accept it as an answer device.
        if (d->controllers.midiInAllowed) {
            TAudioSystem::instance()->openMidiInput(parentWidget());
            hub->setMidiInputStarted(true);
        }
    }
    if (QPushButton *submit = drillButtons->button(TDrillButtonBox::Submit))
        submit->setFocus();
    scheduleQuestionPlay();
}

void TSIntRecDrillForm::playQuestion()
{
    if (TSIntRecDrill *d = intRecDrill())
        playNotes(d->playList);
}

// Sorts a pressed key into starting note or answer. With a first note of 60, pressing 60 is taken
// as the starting note and not recorded, however often it is repeated, while 64 is recorded as the
// answer. The starting note may also be left out.
void TSIntRecDrillForm::noteOn(TNoteName noteName, int octave)
{
    TSIntRecDrill *d = intRecDrill();
    if (!d || d->intervalNotes.isEmpty())
        return;
    const int number = midiNoteNumber(noteName, octave);
    if (number == d->intervalNotes.at(0).noteNum) {
        // In a unison both notes have the same number, so only the order tells them apart: the
        // first 60 sets firstNoteHeard, the second 60 falls through and is recorded.
        const bool unisonAnswer = d->questionInterval == TIntervalNameClass::intUnison && firstNoteHeard;
        if (!unisonAnswer) {
            firstNoteHeard = true;
            return;
        }
    }
    // A played answer replaces a marked button, so the two kinds of answer do not compete.
    uncheckAnswers();
    // Only the first answer note counts; later keys are ignored until resumeQuestion empties the
    // list.
    if (d->playedNotes.isEmpty())
        d->playedNotes.appendNote(TPitch(noteName, octave), 1);
}

// The arguments are unused: once an answer note is recorded, the release of any key submits it.
// Releasing the starting note before that does nothing, as playedNotes is still empty.
void TSIntRecDrillForm::noteOff(TNoteName, int)
{
    TSIntRecDrill *d = intRecDrill();
    if (d && d->playedNotes.count() == 1)
        submitAnswer();
}

// Drops the time stamp, so hub notes take the same path as direct calls to noteOn.
void TSIntRecDrillForm::hubNoteOn(TNoteName noteName, int octave, uint)
{
    noteOn(noteName, octave);
}

void TSIntRecDrillForm::hubNoteOff(TNoteName noteName, int octave, uint)
{
    noteOff(noteName, octave);
}

// The unique connection type keeps a repeated call from delivering each note twice.
// disconnectInput must name the same signals and slots.
void TSIntRecDrillForm::connectInput()
{
    TMidiHub *hub = TAudioSystem::instance()->midiHub();
    connect(hub, &TMidiHub::noteOn, this, &TSIntRecDrillForm::hubNoteOn, Qt::UniqueConnection);
    connect(hub, &TMidiHub::noteOff, this, &TSIntRecDrillForm::hubNoteOff, Qt::UniqueConnection);
}

void TSIntRecDrillForm::disconnectInput()
{
    TMidiHub *hub = TAudioSystem::instance()->midiHub();
    disconnect(hub, &TMidiHub::noteOn, this, &TSIntRecDrillForm::hubNoteOn);
    disconnect(hub, &TMidiHub::noteOff, this, &TSIntRecDrillForm::hubNoteOff);
}

// checkedId gives -1 when no button is marked, the same value the drill uses for no chosen
// interval.
void TSIntRecDrillForm::storeAnswer()
{
    if (TSIntRecDrill *d = intRecDrill())
        d->chosenInterval = answerGroup->checkedId();
}

// Stores the marked button first, because the test below reads the drill and not the widgets. An
// empty string means that one of the two kinds of answer is present.
QString TSIntRecDrillForm::incompleteAnswerText()
{
    storeAnswer();
    TSIntRecDrill *d = intRecDrill();
    if (d && d->chosenInterval < 0 && d->playedNotes.isEmpty())
        return tr("You have not selected an answer, or entered enough notes!");
    return QString();
}
