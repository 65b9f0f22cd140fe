/*
 * Presents a jazz progression question on one of two pages: a grid of chord cells filled in with
 * chord buttons, or rows of alternatives with radio buttons. showQuestion picks the page from the
 * drill's question type, builds its grid and hands over to resumeQuestion, which selects the first
 * open chord and schedules playback. In chord entry every complete change of the buttons is
 * written at once to the drill's answer and the selection moves on, while a multiple choice is
 * read from the button group in storeAnswer. The m_showingChord flag separates changes made by the
 * program from those made by the user.
 */
#include "topics/jazz/sjazchoprodrillform.h"

#include "drills/drillbuttonbox.h"
#include "leveleditors/jazchoprobuttons.h"
#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"
#include "theory/chord.h"
#include "topics/jazz/jazzchordgrid.h"
#include "topics/jazz/sjazchoprodrill.h"
#include "widgets/buttongroup.h"
#include "widgets/chords/jazzchordframe.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Keeping the function object in a local static creates it on first use, and returning a reference
// lets the setter replace it.
std::function<int(QWidget *)> &screenHeightFunction()
{
    static std::function<int(QWidget *)> f;
    return f;
}

// An installed function takes precedence. Otherwise the screen of the parent, or of the window
// itself if it has no parent, supplies the height left free by task bars and the like; 1080 is
// assumed when there is no screen at all.
int screenHeight(QWidget *window)
{
    if (screenHeightFunction())
        return screenHeightFunction()(window);
    QWidget *w = window->parentWidget() ? window->parentWidget() : window;
    QScreen *screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().height() : 1080;
}

// Every chord has a root and a chord type.
bool answerComplete(const TJazzProgression &answer)
{
    for (const TJazzChord *c : answer.chords)
        if (!c || c->root.scaleDegree <= 0 || !c->chordType)
            return false;
    return !answer.chords.isEmpty();
}
} // namespace

void TSJazChoProDrillForm::setScreenHeightFunction(std::function<int(QWidget *)> function)
{
    screenHeightFunction() = std::move(function);
}

TSJazChoProDrillForm::TSJazChoProDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent), m_group(new TButtonGroup(this))
{
    setObjectName(QStringLiteral("TSJazChoProDrillForm"));
    resize(858, 537);
    auto *vertical = new QVBoxLayout(this);
    vertical->setObjectName(QStringLiteral("verticalLayout_2"));
    auto *top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_instructions = new QLabel(this);
    m_instructions->setObjectName(QStringLiteral("instructions"));
    m_instructions->setWordWrap(true);
    m_instructions->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    m_instructions->setProperty("style", QStringLiteral("topicInstructionsHtml"));
    top->addWidget(m_instructions);
    m_btnHelp = new QToolButton(this);
    m_btnHelp->setObjectName(QStringLiteral("btnHelp"));
    m_btnHelp->setText(QStringLiteral("..."));
    top->addWidget(m_btnHelp, 0, Qt::AlignRight | Qt::AlignTop);
    vertical->addLayout(top);

    m_stackedWidget = new QStackedWidget(this);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    m_pageChoose = new QWidget;
    m_pageChoose->setObjectName(QStringLiteral("pageChoose"));
    auto *chooseLayout = new QVBoxLayout(m_pageChoose);
    chooseLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    chooseLayout->setContentsMargins(0, 0, 0, 0);
    m_notation = new TJazzChordGrid(m_pageChoose);
    m_notation->setObjectName(QStringLiteral("notation"));
    m_notation->setMinimumSize(780, 320);
    m_notation->setFrameShape(QFrame::Box);
    chooseLayout->addWidget(m_notation);
    m_pageEnter = new QWidget;
    m_pageEnter->setObjectName(QStringLiteral("pageEnter"));
    auto *enterLayout = new QVBoxLayout(m_pageEnter);
    enterLayout->setObjectName(QStringLiteral("verticalLayout"));
    enterLayout->setContentsMargins(0, 0, 0, 0);
    m_progression = new TJazzChordGrid(m_pageEnter);
    m_progression->setObjectName(QStringLiteral("progression"));
    m_progression->setFrameShape(QFrame::Box);
    m_progression->setFrameShadow(QFrame::Sunken);
    m_progression->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    enterLayout->addWidget(m_progression, 1);
    m_chordButtons = new TJazChoProButtons(m_pageEnter);
    m_chordButtons->setObjectName(QStringLiteral("chordButtons"));
    enterLayout->addWidget(m_chordButtons);
    m_stackedWidget->addWidget(m_pageChoose);
    m_stackedWidget->addWidget(m_pageEnter);
    // Index 1 is the chord entry page, because pageChoose was added first. showQuestion selects
    // pages by pointer and does not depend on this order.
    m_stackedWidget->setCurrentIndex(1);
    vertical->addWidget(m_stackedWidget, 1);

    m_drillButtons = new TDrillButtonBox(this);
    m_drillButtons->setObjectName(QStringLiteral("drillButtons"));
    m_drillButtons->setDrillButtons(TDrillButtonBox::DrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay
                                                                  | TDrillButtonBox::ClearAnswer));
    vertical->addWidget(m_drillButtons);
    // Connects slots by the object names of the child widgets, so it has to come after the widgets
    // are created and named.
    QMetaObject::connectSlotsByName(this);

    // answerClicked is both a signal with two arguments and a slot without any in the grid class,
    // so the overload has to be named. The chord number is dropped because the form reads the
    // chord from the drill's answer.
    connect(m_progression, qOverload<int, int>(&TJazzChordGrid::answerClicked), this,
            [this](int index, int) { answerClicked(index); });
    connect(m_chordButtons, &TJazChoProButtons::detailsChanged, this, &TSJazChoProDrillForm::detailsChanged);
    m_chordButtons->setClearButtonsVisible(false);
    retranslateUi();
}

// Gives null when the drill is missing or of another type, which is why the callers test the
// result before using it.
TSJazChoProDrill *TSJazChoProDrillForm::jazzDrill() const
{
    return qobject_cast<TSJazChoProDrill *>(drill);
}

QRadioButton *TSJazChoProDrillForm::choiceButton(int row) const
{
    return qobject_cast<QRadioButton *>(m_group->button(row));
}

void TSJazChoProDrillForm::retranslateUi()
{
    setWindowTitle(drill ? drill->topicTitle() : QString());
    m_drillButtons->retranslateUi();
    m_chordButtons->retranslateUi();
    updateReplayButton();
}

// A given first chord is not open to the student, so entry starts at index 1 in that case.
int TSJazChoProDrillForm::firstEditableChord() const
{
    const TSJazChoProDrill *d = jazzDrill();
    return d && d->showFirst ? 1 : 0;
}

// Selects a chord and shows it in the buttons. An index past the last chord, reached after the
// last one has been entered or when the only chord is given, deselects everything and blanks the
// buttons.
void TSJazChoProDrillForm::selectAndLoad(int index)
{
    const TSJazChoProDrill *d = jazzDrill();
    if (!d || index >= d->answer.chords.size()) {
        m_progression->selectAnswer(-1);
        // Resetting the buttons may report a change; with the flag set, storeAnswerChord ignores
        // it and does not take the blank state for input.
        m_showingChord = true;
        m_chordButtons->resetDetails();
        m_showingChord = false;
        return;
    }
    m_progression->selectAnswer(index);
    loadAnswerChord(index);
}

// The stored answer is reset before the cells are cleared and the first open chord is loaded,
// because loading reads from the stored answer and would bring an old chord back.
void TSJazChoProDrillForm::clearAnswer()
{
    TSJazChoProDrill *d = jazzDrill();
    if (!d)
        return;
    d->resetAnswer();
    m_progression->clearAnswers();
    selectAndLoad(firstEditableChord());
}

// An empty string means that the answer can be submitted. Button ids start at 0, so a negative
// checked id means that no choice is marked.
QString TSJazChoProDrillForm::incompleteAnswerText()
{
    const TSJazChoProDrill *d = jazzDrill();
    if (!d)
        return QString();
    if (d->questionType == 1 && m_group->checkedId() < 0)
        return tr("You haven't selected an answer!");
    if (d->questionType == 0 && !answerComplete(d->answer))
        return tr("You haven't clicked in enough chords!");
    return QString();
}

void TSJazChoProDrillForm::playQuestion()
{
    TSJazChoProDrill *d = jazzDrill();
    if (!d)
        return;
    playSMF(&d->recording, -1, true);
    // The player is given the grid of the page in use, as each question type has its own.
    if (TAudioSystem *audio = TAudioSystem::instance())
        if (TMidiPlay *player = audio->midiPlay())
            player->setNotationReceiver(d->questionType == 1 ? m_notation : m_progression);
}

void TSJazChoProDrillForm::showQuestion()
{
    TSJazChoProDrill *d = jazzDrill();
    if (!d)
        return;
    if (d->questionType == 1) {
        m_stackedWidget->setCurrentWidget(m_pageChoose);
        buildChoices();
        setPreferredSize(m_notation->requiredWidth(false) + 30, 300);
    } else {
        m_stackedWidget->setCurrentWidget(m_pageEnter);
        if (QPushButton *clear = m_drillButtons->button(TDrillButtonBox::ClearAnswer))
            clear->setVisible(true);
        m_instructions->setText(tr("<b>Enter the chords.</b> Key: %1.").arg(d->question.key.name()));
        // Resetting the buttons and changing their chord list happen under the flag, so neither is
        // stored as an answer. The list uses the question's suffix map, the same one that is used
        // for writing the chord symbols.
        m_showingChord = true;
        m_chordButtons->resetDetails();
        m_chordButtons->setChordList(d->question.suffixMap, false);
        m_showingChord = false;
        // The grid has to be built before resumeQuestion runs, since the selection made there
        // needs the new cells.
        m_progression->buildAnswerGrid(d->question, d->showFirst, d->timeSignature, d->rhythm);
        // On a low screen the grid is held between 220 and 280 pixels to leave room for the chord
        // buttons. The other branch lifts those limits again, because the form may have set them
        // for an earlier question.
        if (screenHeight(this) < 900) {
            m_progression->setMinimumHeight(220);
            m_progression->setMaximumHeight(280);
        } else {
            m_progression->setMinimumHeight(0);
            m_progression->setMaximumHeight(QWIDGETSIZE_MAX);
        }
        setPreferredSize(1060, 800);
    }
    setTempoFromSMF(&d->recording, QStringLiteral("S"));
    resumeQuestion();
}

void TSJazChoProDrillForm::resumeQuestion()
{
    TSJazChoProDrill *d = jazzDrill();
    if (d && d->questionType == 0)
        selectAndLoad(firstEditableChord());
    if (QPushButton *submit = m_drillButtons->button(TDrillButtonBox::Submit))
        submit->setFocus();
    scheduleQuestionPlay();
}

// Only multiple choice has something to collect here; entered chords were already stored by
// storeAnswerChord as the buttons changed.
void TSJazChoProDrillForm::storeAnswer()
{
    TSJazChoProDrill *d = jazzDrill();
    if (d && d->questionType == 1)
        d->chosenChoice = m_group->checkedId();
}

// Copies a stored chord to the buttons and its cell, and returns whether there was one. A chord
// without a type counts as blank and resets the buttons. The flag covers the whole update so that
// filling the buttons does not write back to the answer.
bool TSJazChoProDrillForm::loadAnswerChord(int index)
{
    TSJazChoProDrill *d = jazzDrill();
    m_showingChord = true;
    bool loaded = false;
    const TJazzChord *chord = d ? d->answer.chords.value(index) : nullptr;
    if (chord && chord->chordType) {
        m_chordButtons->setDetails(chord, d->question.key);
        m_progression->setAnswer(index, chord->chordNum(), d->answer.chordSymbol(*chord));
        loaded = true;
    } else {
        m_chordButtons->resetDetails();
    }
    m_showingChord = false;
    return loaded;
}

// Reads the buttons into the stored chord and returns true only if that gave a chord with a
// symbol. It refuses while the form itself is setting the buttons, for an index outside the
// answer, and for a given first chord.
bool TSJazChoProDrillForm::storeAnswerChord(int index)
{
    TSJazChoProDrill *d = jazzDrill();
    if (m_showingChord || !d)
        return false;
    TJazzChord *chord = d->answer.chords.value(index);
    if (!chord || (index == 0 && d->showFirst))
        return false;
    // The buttons are read into a copy, and only root, bass and type are taken over, so the other
    // fields of the stored chord, such as its duration, keep their values.
    TJazzChord read = *chord;
    const TChord *type = m_chordButtons->getDetails(read, d->question.key);
    chord->root = read.root;
    chord->bass = read.bass;
    chord->chordType = type;
    const QString symbol = type ? d->answer.chordSymbol(*chord) : QString();
    if (type && !symbol.isEmpty()) {
        m_progression->setAnswer(index, chord->chordNum(), symbol);
        return true;
    }
    // Without a usable symbol the type is cleared, so that answerComplete treats the chord as not
    // entered. The root and bass already read are kept.
    chord->chordType = nullptr;
    return false;
}

void TSJazChoProDrillForm::answerClicked(int index)
{
    m_progression->selectAnswer(index);
    loadAnswerChord(index);
}

// Runs on each change of the chord buttons and moves on only after a complete chord was stored.
// Loading the next chord changes the buttons too, but m_showingChord makes storeAnswerChord refuse
// then; otherwise one entry could run on through the following chords.
void TSJazChoProDrillForm::detailsChanged()
{
    const int index = m_progression->selectedIndex();
    if (index < 0 || !storeAnswerChord(index))
        return;
    selectAndLoad(index + 1);
}

// The cells of the choice grid hold their row number, which is also the id of the radio button of
// that row, so clicking any chord marks its whole progression.
void TSJazChoProDrillForm::multiFrameClicked()
{
    if (auto *frame = qobject_cast<TJazzChordFrame *>(sender()))
        m_group->setCheckedId(frame->intValue());
}

void TSJazChoProDrillForm::buildChoices()
{
    TSJazChoProDrill *d = jazzDrill();
    // The buttons of the previous question are removed first, since the ids from 0 upwards are
    // given out again below.
    m_group->deleteAllButtons();
    if (QPushButton *clear = m_drillButtons->button(TDrillButtonBox::ClearAnswer))
        clear->setVisible(false);
    if (!d)
        return;
    m_instructions->setText(tr("<b>Select the played progression.</b> Key: %1").arg(d->question.key.name()));
    // The left margin of 50 makes room for the radio buttons, which are placed 45 pixels to the
    // left of each row's first cell.
    const QList<QList<TJazzChordFrame *>> rows =
        m_notation->buildChoiceGrid(d->choices, d->timeSignature, d->rhythm, 50);
    for (int r = 0; r < rows.size(); ++r) {
        for (TJazzChordFrame *frame : rows.at(r))
            connect(frame, &TJazzChordFrame::clicked, this, &TSJazChoProDrillForm::multiFrameClicked);
        if (rows.at(r).isEmpty())
            continue;
        // The label counts from 1 but the id from 0: the third row shows 3 and has id 2. The id is
        // stored as the chosen choice and compared with the correct index, so it must remain the
        // row number even if an empty row is skipped.
        auto *button = new QRadioButton(QString::number(r + 1), m_notation->canvas());
        button->setObjectName(QStringLiteral("choice%1").arg(r + 1));
        button->setStyleSheet(QStringLiteral("font-weight: bold;"));
        const QPoint corner = rows.at(r).first()->pos();
        button->adjustSize();
        button->move(corner.x() - 45, corner.y() + 5);
        button->show();
        m_group->addButton(button, r);
    }
}
