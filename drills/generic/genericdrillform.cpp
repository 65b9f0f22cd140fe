/*
 * Shows one library question and collects its answer, taking the content from the engine object
 * behind the drill. showQuestion fills the prompt widgets, opens the input page for the question
 * type and lets resumeQuestion start the sound. A starting recording or sound plays first, and the
 * signal of its end leads on to the prompt. Choices reach the engine at the click, while text and
 * notation stay in their widgets until storeAnswer copies them. Tapping questions take a separate
 * path: Submit becomes the tap button, and the form submits by itself when the recording or the
 * metronome run is over.
 */
#include "drills/generic/genericdrillform.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QRandomGenerator>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "drills/drillbuttonbox.h"
#include "drills/tapping.h"
#include "drills/generic/genericdrillinfo.h"
#include "drills/generic/notationcontroller.h"
#include "leveleditors/jazchoprobuttons.h"
#include "notation/editor/notation.h"
#include "notation/editor/notepalette.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "settings/programsettings.h"
#include "sound/midi/midihub.h"
#include "sound/midi/midiplay.h"
#include "widgets/chords/choprobuttons.h"
#include "widgets/chords/chordwidgets.h"
#include "library/contentfile.h"
#include "library/contentquestion.h"
#include "sound/audiosystem.h"
#include "theory/duration.h"
#include "widgets/buttongroup.h"
#include "widgets/instruments/playcontrols.h"
#include "widgets/labelwidget.h"
#include "widgets/stackedwidget.h"

using ChoiceEntryRef = TGenericDrillInfo::ChoiceEntry;

namespace {

// These numbers must match the order in which the constructor adds the pages to input. Adding a
// page in between without renumbering would open the wrong input.
enum { pageIndexChoices = 0, pageIndexNotation = 1, pageIndexText = 2 };
// The same rule holds for chordPalettes: the figured page is added first, the jazz page second.
enum { paletteIndexFigured = 0, paletteIndexJazz = 1 };
// The note palette's buttons of a notation answer: all but the second voice.
const int notePaletteMask = 0xFFF7F;
// Pixels counted for a row of text choices at least, and for each caption row. It feeds the height
// estimate in buildChoices and is not set on any widget.
const int rowHeight = 24;
}

// Hands the form out as its base type, so callers need only TDrillForm. The question itself is
// filled in later by showQuestion.
TDrillForm *createGenericDrillForm(TDrill *drill, QWidget *parent)
{
    return new TGenericDrillForm(drill, parent);
}

// Builds the whole widget tree once, with every input page and both palettes; showQuestion later
// shows or hides what a question needs. The drill may be null here, and engine() then returns null
// as well.
TGenericDrillForm::TGenericDrillForm(TDrill *drill, QWidget *parent) : TDrillForm(drill, parent)
{
    setObjectName(QStringLiteral("TGenericDrillForm"));
    resize(844, 764);
    // The second rule depends on the dynamic property "selected", which buildChoices sets to false
    // and choiceRadioClicked updates. A change of the property shows only after the view is
    // polished again.
    setStyleSheet(QStringLiteral("#main {background: white; }"
                                 "TNotation[selected=\"true\"] { border: 2px solid #2a6fdb; }"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_3"));
    auto *top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("horizontalLayout_2"));
    instructions = new QLabel(this);
    instructions->setObjectName(QStringLiteral("instructions"));
    instructions->setWordWrap(true);
    instructions->setProperty("style", QStringLiteral("topicInstructions"));
    top->addWidget(instructions, 1);
    btnHelp = new QToolButton(this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnHelp->setProperty("style", QStringLiteral("btnTool"));
    top->addWidget(btnHelp, 0, Qt::AlignTop);
    layout->addLayout(top);

    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setWidgetResizable(true);
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    contents->setGeometry(0, 0, 826, 499);
    auto *contentsLayout = new QVBoxLayout(contents);
    contentsLayout->setObjectName(QStringLiteral("verticalLayout_6"));
    main = new QFrame(contents);
    main->setObjectName(QStringLiteral("main"));
    auto *scrollLayout = new QVBoxLayout(main);
    scrollLayout->setObjectName(QStringLiteral("scrollLayout"));
    drillImage = new TLabelWidget(main);
    drillImage->setObjectName(QStringLiteral("drillImage"));
    drillImage->setAlignment(Qt::AlignCenter);
    drillImage->setResizeImageToFit(true);
    scrollLayout->addWidget(drillImage);
    notationShow = new TNotation(main);
    notationShow->setObjectName(QStringLiteral("notationShow"));
    notationShow->hide();
    scrollLayout->addWidget(notationShow);
    questionText = new QLabel(main);
    questionText->setObjectName(QStringLiteral("questionText"));
    questionText->setWordWrap(true);
    scrollLayout->addWidget(questionText);
    input = new TStackedWidget(main);
    input->setObjectName(QStringLiteral("input"));
    pageChoices = new QWidget;
    pageChoices->setObjectName(QStringLiteral("pageChoices"));
    new QVBoxLayout(pageChoices);
    pageChoices->layout()->setContentsMargins(0, 0, 0, 0);
    // The stretch stays last in the page. buildChoices inserts its container at position 0, above
    // it, so the choices keep to the top when the page is taller than they are.
    static_cast<QBoxLayout *>(pageChoices->layout())->addStretch(1);
    input->addWidget(pageChoices);
    pageNotationEnter = new QWidget;
    pageNotationEnter->setObjectName(QStringLiteral("pageNotationEnter"));
    auto *notationLayout = new QVBoxLayout(pageNotationEnter);
    notationLayout->setObjectName(QStringLiteral("verticalLayout"));
    notationLayout->setContentsMargins(0, 0, 0, 0);
    notationEnter = new TNotation(pageNotationEnter);
    notationEnter->setObjectName(QStringLiteral("notationEnter"));
    notationLayout->addWidget(notationEnter);
    // The symbols to be entered show as boxes; the one being entered stands out.
    notationEnter->setStyleSheet(QStringLiteral(
        "TChordFrame { border: 1px solid #8a9bb0; border-radius: 3px; }"
        "TChordFrame:disabled { border: none; }"
        "TChordFrame[selected=\"true\"] { border: 2px solid #2a6fdb; background: #dce8fb; }"));
    input->addWidget(pageNotationEnter);
    pageTextEnter = new QWidget;
    pageTextEnter->setObjectName(QStringLiteral("pageTextEnter"));
    auto *textLayout = new QVBoxLayout(pageTextEnter);
    textLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    textEdit = new QTextEdit(pageTextEnter);
    textEdit->setObjectName(QStringLiteral("textEdit"));
    // Pasted formatting is dropped, in keeping with storeAnswer, which reads the answer as plain
    // text.
    textEdit->setAcceptRichText(false);
    textLayout->addWidget(textEdit);
    input->addWidget(pageTextEnter);
    input->setCurrentIndex(pageIndexText);
    scrollLayout->addWidget(input, 1);
    chordPalettes = new TStackedWidget(main);
    chordPalettes->setObjectName(QStringLiteral("chordPalettes"));
    auto *figuredPage = new QWidget;
    figuredPage->setObjectName(QStringLiteral("pageFiguredPalette"));
    auto *figuredLayout = new QVBoxLayout(figuredPage);
    figuredLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    figuredLayout->setContentsMargins(0, 0, 0, 0);
    figuredPalette = new TChoProButtons(figuredPage);
    figuredPalette->setObjectName(QStringLiteral("figuredPalette"));
    figuredLayout->addWidget(figuredPalette);
    chordPalettes->addWidget(figuredPage);
    auto *jazzPage = new QWidget;
    jazzPage->setObjectName(QStringLiteral("pageJazzPalette"));
    auto *jazzLayout = new QVBoxLayout(jazzPage);
    jazzLayout->setObjectName(QStringLiteral("verticalLayout_5"));
    jazzLayout->setContentsMargins(0, 0, 0, 0);
    jazzPalette = new TJazChoProButtons(jazzPage);
    jazzPalette->setObjectName(QStringLiteral("jazzPalette"));
    jazzLayout->addWidget(jazzPalette);
    chordPalettes->addWidget(jazzPage);
    chordPalettes->setCurrentIndex(paletteIndexFigured);
    chordPalettes->hide();
    scrollLayout->addWidget(chordPalettes);
    contentsLayout->addWidget(main);
    // The scroll area takes ownership of contents, which had no parent until now. Its layout is
    // already in place, as Qt wants it before the widget is handed over.
    scrollArea->setWidget(contents);
    layout->addWidget(scrollArea, 1);

    auto *bottom = new QHBoxLayout;
    bottom->setObjectName(QStringLiteral("horizontalLayout"));
    notePalette = new TfrmNotePalette(this, TNotePaletteButtons(notePaletteMask));
    notePalette->setObjectName(QStringLiteral("notePalette"));
    notePalette->embedded = true;
    notePalette->hide();
    bottom->addWidget(notePalette);
    bottom->addStretch(1);
    drillButtons = new TDrillButtonBox(this);
    drillButtons->setObjectName(QStringLiteral("drillButtons"));
    drillButtons->setDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay | TDrillButtonBox::PlayAnswer
                                  | TDrillButtonBox::ClearAnswer);
    bottom->addWidget(drillButtons);
    layout->addLayout(bottom);

    // Both widgets have a "style" property that was set after they were created. Polishing them
    // again makes style sheet rules that select on the property take effect.
    for (QWidget *w : {static_cast<QWidget *>(instructions), static_cast<QWidget *>(btnHelp)}) {
        w->style()->unpolish(w);
        w->style()->polish(w);
    }
    replayRestartsQuestion = true;
    if (drill)
        drill->usesSpacebar = true;
    // The filter lets eventFilter count a tap when Submit is pressed. The button's own click would
    // come only at the release, too late for judging a rhythm.
    if (QPushButton *submit = drillButtons->button(TDrillButtonBox::Submit))
        submit->installEventFilter(this);
    // taps reach the display notation's canvas, not the scroll area itself
    notationShow->installEventFilter(this);
    notationShow->viewport()->installEventFilter(this);
    if (notationShow->canvas())
        notationShow->canvas()->installEventFilter(this);
    notationEnter->setNotePalette(notePalette);
    m_controller = new TNotationController(notationEnter, this);
    m_controller->setFiguredPalette(figuredPalette);
    m_controller->setJazzPalette(jazzPalette);
    // Button ids in this group are positions on screen, not indexes into the engine's entries.
    // buildChoices assigns them and choiceRadioClicked receives them.
    m_choiceGroup = new TButtonGroup(this);
    connect(m_choiceGroup, &QButtonGroup::idClicked, this,
            &TGenericDrillForm::choiceRadioClicked);
    connect(drillButtons, &QDialogButtonBox::clicked, this, &TDrillForm::on_drillButtons_clicked);
    connect(btnHelp, &QToolButton::clicked, this, &TDrillForm::on_btnHelp_clicked);
    retranslateUi();
}

// The metronome runs in the shared audio system and not in the form, so it has to be stopped here
// or it could go on ticking after the form is gone.
TGenericDrillForm::~TGenericDrillForm()
{
    if (m_metronomeConnected)
        stopMetronome();
    setMidiStoppedConnected(false);
}

// Null without a drill, and also when the drill's engine is of another type. buildChoices and
// setupNotationEntry use the result unchecked, so their callers have to test it and its question
// first.
TGenericDrillInfo *TGenericDrillForm::engine() const
{
    return drill ? qobject_cast<TGenericDrillInfo *>(drill->libraryEngine) : nullptr;
}

void TGenericDrillForm::retranslateUi()
{
    btnHelp->setToolTip(tr("Help"));
    drillButtons->retranslateUi();
    // The caption depends on m_tapping, m_tapStarted and the tap type, so this method must run
    // again after any of them changes. A type 0 question reads "Tap" at once; types 1 and 2 read
    // "Start" until the first tap has been taken.
    if (QPushButton *submit = drillButtons->button(TDrillButtonBox::Submit))
        submit->setText(!m_tapping ? tr("Submit") : m_tapStarted || tapType() == 0 ? tr("Tap") : tr("Start"));
}

// Type 0 taps along with the metronome at once, type 1 taps during the recording, and type 2 hears
// the recording first and taps afterwards. A missing question also gives 0, so callers test
// m_tapping before they rely on the result.
int TGenericDrillForm::tapType() const
{
    TGenericDrillInfo *e = engine();
    return e && e->question ? e->question->tapDrillType : 0;
}

// Decides whether resumeQuestion schedules any sound for an ordinary question, and whether the
// Replay button can appear.
bool TGenericDrillForm::hasSomethingToPlay() const
{
    TGenericDrillInfo *e = engine();
    return e && (e->hasPrompt || e->startingMedia || e->startingBuilt != 0);
}

// Empties the group and both lists before the container is deleted, because they hold plain
// pointers to its children. Safe to call with no choices present: the loops find nothing and
// deleting null does nothing.
void TGenericDrillForm::removeChoices()
{
    for (QAbstractButton *b : m_choiceGroup->buttons())
        m_choiceGroup->removeButton(b);
    m_choiceImages.clear();
    m_choiceNotations.clear();
    delete m_choiceContainer;
    m_choiceContainer = nullptr;
}

// Replaces the choices by those of the current question, in the engine's shown order. With a
// shownOrder of 2, 0, 1 the first choice on screen shows entry 2 but carries id 0. Besides the
// widgets it leaves the wanted width in m_preferred and the height in m_inputStretch, which
// showQuestion uses afterwards.
void TGenericDrillForm::buildChoices()
{
    removeChoices();
    TGenericDrillInfo *e = engine();
    const TContentQuestion *q = e->question;
    if (QPushButton *b = drillButtons->button(TDrillButtonBox::PlayAnswer))
        b->hide();
    m_choiceContainer = new QWidget(pageChoices);
    m_choiceContainer->setObjectName(QStringLiteral("choiceContainer"));
    auto *grid = new QGridLayout(m_choiceContainer);
    grid->setContentsMargins(0, 0, 0, 0);
    static_cast<QBoxLayout *>(pageChoices->layout())->insertWidget(0, m_choiceContainer);
    // At least one column, because the column count is a divisor below.
    const int columns = qMax(1, q->choiceColumns);
    const int type = q->choiceExtractType;
    const bool notation = type == 3;
    // Sorts the types into three layouts. Types 1 and 4 have a play bar and a radio button, type 2
    // a picture, and type 3 depends on its notation option: 2 gives sound alone, 0 the notation
    // with a play bar, other values the notation without one. The remaining types are plain text.
    const bool playOnly = type == 1 || type == 4 || (notation && q->choiceNotationOption == 2);
    const bool content = type == 2 || (notation && !playOnly);
    auto makeRadio = [&](int i, const QString &text) {
        auto *radio = new QRadioButton(m_choiceContainer);
        radio->setObjectName(QStringLiteral("choice%1").arg(i));
        radio->setText(text);
        m_choiceGroup->addButton(radio, i);
        return radio;
    };
    // A notation choice plays its score and the others their media. An entry without either, or
    // with a notation that has no bars, still gets a play bar, with no source set, so that the
    // grid columns stay aligned.
    auto makePlay = [&](int i, const ChoiceEntryRef &entry) {
        auto *play = new TPlayControls(m_choiceContainer);
        play->setObjectName(QStringLiteral("choicePlay%1").arg(i));
        if (type == 3) {
            if (entry.notation && entry.notation->barCount() > 0)
                play->setScore(entry.notation.get());
        } else if (entry.media) {
            play->setSource(entry.media);
        }
        play->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        return play;
    };
    if (!content) {
        // Text, audio and MIDI choices: a radio button, after its play bar for sound.
        const int cells = playOnly ? 2 : 1;
        QVector<int> widest(columns, 0);
        int height = 0;
        for (int i = 0; i < e->shownOrder.size(); ++i) {
            const ChoiceEntryRef &entry = e->entries.at(e->shownOrder.at(i));
            // Choices fill the grid row by row. With 2 columns and play bars, choice 3 falls in
            // row 1, column 1, so its play bar goes to grid column 2 and its radio button to grid
            // column 3.
            const int row = i / columns;
            const int column = i % columns;
            // Without a play bar the text is the choice itself and must show. Beside a play bar it
            // is a label that could give the answer away, so the question's label setting decides.
            QRadioButton *radio = makeRadio(i, !playOnly || q->drillShowLabels ? entry.text : QString());
            int width = radio->sizeHint().width();
            if (playOnly) {
                TPlayControls *play = makePlay(i, entry);
                grid->addWidget(play, row, column * cells);
                grid->setColumnStretch(column * cells, 0);
                grid->setColumnStretch(column * cells + 1, 1);
                width += play->sizeHint().width();
            }
            grid->addWidget(radio, row, column * cells + cells - 1);
            // The height grows once per row, at its first choice, so that choices side by side are
            // not added up.
            if (column == 0)
                height += qMax(rowHeight, radio->sizeHint().height());
            widest[column] = qMax(widest[column], width);
        }
        int width = 0;
        for (int w : widest)
            width += w + grid->spacing();
        // The width is only ever raised, since the picture or notation above the choices may
        // already need more.
        m_preferred.setWidth(qMax(m_preferred.width(), width));
        m_inputStretch = qMax(1, height);
        return;
    }
    // Pictures and notations: radio button and content (play bar first for
    // notation option 0), captions above or below by DRILL_SHOW_LABELS.
    const int cells = notation && q->choiceNotationOption == 0 ? 3 : 2;
    // Value 1 puts the caption on the radio button, 2 above the content and 3 below it; other
    // values show none. With 2 or 3 each row of choices takes two grid rows: for the second row (r
    // = 1), value 2 puts the caption in grid row 2 and the content in 3, while value 3 swaps them.
    const int labels = q->drillShowLabels;
    const int rowsPerChoiceRow = labels == 2 || labels == 3 ? 2 : 1;
    QVector<int> widest(columns * cells, 0);
    int height = 0;
    // Rounds up so that a partly filled last row counts: 5 choices in 2 columns give (5 + 1) / 2 =
    // 3 rows. No choices give no rows.
    const int choiceRows = (e->shownOrder.size() + columns - 1) / columns;
    for (int r = 0; r < choiceRows; ++r) {
        const int gridRow = r * rowsPerChoiceRow + (labels == 2 ? 1 : 0);
        int tallest = 0;
        for (int column = 0; column < columns; ++column) {
            const int i = r * columns + column;
            if (i >= e->shownOrder.size())
                break;
            const ChoiceEntryRef &entry = e->entries.at(e->shownOrder.at(i));
            const int first = column * cells;
            QRadioButton *radio = makeRadio(i, labels == 1 ? entry.text : QString());
            int cell = first;
            if (cells == 3) {
                TPlayControls *play = makePlay(i, entry);
                grid->addWidget(play, gridRow, cell++, Qt::AlignTop);
                widest[first] = qMax(widest[first], play->sizeHint().width());
            }
            grid->addWidget(radio, gridRow, cell, Qt::AlignTop);
            widest[cell] = qMax(widest[cell], radio->sizeHint().width());
            ++cell;
            int itemHeight = 0;
            int itemWidth = 0;
            if (notation) {
                auto *view = new TNotation(m_choiceContainer);
                view->setObjectName(QStringLiteral("choiceNotation%1").arg(i));
                if (entry.notation)
                    view->assignRange(*entry.notation, -1, false, true);
                view->partNamesDraw = q->choiceNotationShowPartNames;
                if (view->justified == njMulti)
                    view->justified = njSingle;
                view->setMouseMode(nmmNothing, true);
                // The position travels with the view, so that choiceNotationClicked can tell which
                // choice was clicked.
                view->setUserValue(i);
                view->setProperty("selected", false);
                view->relayout();
                connect(view, &TNotation::Clicked, this, &TGenericDrillForm::choiceNotationClicked);
                itemWidth = view->requiredWidth(false) + 50;
                itemHeight = view->requiredHeight(true);
                // The minimum width stops at 800 while the stretch below keeps the full figure. A
                // notation that needs 900 has an itemWidth of 950, a minimum of 800 and a column
                // stretch of 950.
                view->setMinimumSize(qMin(itemWidth, 800), itemHeight);
                grid->addWidget(view, gridRow, cell);
                m_choiceNotations.append(view);
            } else {
                auto *picture = new TLabelWidget(m_choiceContainer);
                picture->setObjectName(QStringLiteral("choiceImage%1").arg(i));
                QPixmap pixmap;
                pixmap.loadFromData(entry.image);
                picture->setPixmap(pixmap);
                picture->setResizeImageToFit(true);
                picture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
                picture->setIntValue(i);
                // A picture may shrink to minImageHeight but no smaller picture is forced up to
                // it: with a limit of 200, a height of 500 gives 200 and a height of 120 stays
                // 120. Data that cannot be loaded leaves an empty pixmap of height 0.
                itemHeight = qMin(pixmap.height(), q->minImageHeight);
                picture->setMinimumHeight(itemHeight);
                itemWidth = picture->sizeHint().width();
                connect(picture, &TLabelWidget::clicked, this, &TGenericDrillForm::choiceImageClicked);
                grid->addWidget(picture, gridRow, cell);
                m_choiceImages.append(picture);
            }
            widest[cell] = qMax(widest[cell], itemWidth);
            // Spare width is shared out in proportion to the content, because the stretch is the
            // widest item so far in pixels. The minimum of 1 keeps the column stretchable when
            // that item has no width.
            grid->setColumnStretch(cell, qMax(1, widest[cell]));
            tallest = qMax(tallest, itemHeight);
            if (labels == 2 || labels == 3) {
                auto *caption = new QLabel(entry.text, m_choiceContainer);
                caption->setObjectName(QStringLiteral("choiceCaption%1").arg(i));
                caption->setWordWrap(true);
                const int captionRow = labels == 2 ? gridRow - 1 : gridRow + 1;
                grid->addWidget(caption, captionRow, cell, labels == 2 ? Qt::AlignLeft | Qt::AlignBottom
                                                                       : Qt::AlignLeft | Qt::AlignTop);
            }
        }
        // Only the content rows stretch, by their tallest item. Caption rows keep their natural
        // height and stay next to what they describe.
        grid->setRowStretch(gridRow, qMax(1, tallest));
        height += tallest;
        if (labels == 2 || labels == 3)
            height += rowHeight;
    }
    int width = 0;
    for (int w : widest)
        width += w + grid->spacing();
    m_preferred.setWidth(qMax(m_preferred.width(), width));
    m_inputStretch = qMax(1, height);
}

// Resets the form for the engine's current question and starts it; without an engine or a question
// nothing changes. The order matters: the tapping state comes first because captions and sound
// depend on it, then the contents that add up the preferred size, then the tempo, and the start of
// the sound after that.
void TGenericDrillForm::showQuestion()
{
    TGenericDrillInfo *e = engine();
    if (!e || !e->question)
        return;
    const TContentQuestion *q = e->question;
    m_tapping = q->questionType == qtTapping;
    // the engine prepared the exercise the taps go to
    if (m_tapping && !m_tappingSet)
        m_tappingQuestion = &e->tapping;
    m_tapStarted = false;
    m_tappingFinished = false;
    // The size begins small and grows with the content: heights are added, widths take the
    // maximum. A pixel ratio of 2 starts it at 800 by 300.
    m_preferred = QSize(400, 150);
    if (devicePixelRatioF() > 1)
        m_preferred *= devicePixelRatioF();
    m_inputStretch = 1;
    m_displayFillsWindow = false;
    setWindowTitle(q->drillTitle.isEmpty() ? QStringLiteral(" ") : e->durationText(q->drillTitle));
    retranslateUi();
    instructions->setVisible(!q->instructions.isEmpty());
    QString instructionText = e->durationText(q->instructions);
    // Only type 1 announces the count-in, since there the student taps while the recording plays.
    if (q->questionType == qtTapping && q->tapDrillType == 1 && q->tapCountinBars > 0)
        instructionText += q->tapCountinBars == 1 ? tr("\n\nYou have a 1 bar count-in.")
                                                  : tr("\n\nYou have %1 bars count-in.").arg(q->tapCountinBars);
    instructions->setText(instructionText);
    auto *scroll = qobject_cast<QBoxLayout *>(main->layout());
    drillImage->setVisible(!e->questionImage.isNull());
    if (!e->questionImage.isNull()) {
        drillImage->setPixmap(e->questionImage);
        const int h = qMin(e->questionImage.height(), q->minImageHeight);
        drillImage->setMinimumHeight(h);
        // Pixel heights serve as stretch factors throughout this layout, so picture, notation and
        // input share extra space in proportion to the height each one asked for.
        scroll->setStretchFactor(drillImage, h);
        m_preferred.rheight() += h;
        m_preferred.setWidth(qMax(m_preferred.width(), drillImage->scaledWidth()));
    }
    const bool display = e->displayNotation && e->displayNotation->partCount() > 0;
    notationShow->setVisible(display);
    if (display) {
        notationShow->assignRange(*e->displayNotation, -1, false, true);
        notationShow->relayout();
        int width = notationShow->requiredWidth(false) + 50;
        int height = notationShow->requiredHeight(false);
        // A multi-line notation that is too wide is fitted to the visible area instead. In a
        // scroll area 826 wide, one that needs 900 gets 826 - 100 = 726. Its height then comes
        // from the window too, so the flag keeps sizeHint from deriving the window height from it
        // in turn.
        if (notationShow->justified == njMulti && scrollArea->width() - 100 < width) {
            width = scrollArea->width() - 100;
            height = scrollArea->height() - 100;
            m_displayFillsWindow = true;
        }
        notationShow->setMinimumSize(width, height);
        scroll->setStretchFactor(notationShow, height);
        m_preferred.rheight() += height;
        m_preferred.setWidth(qMax(m_preferred.width(), width));
    }
    questionText->setVisible(!q->questionText.isEmpty());
    questionText->setText(e->durationText(q->questionText));
    QPushButton *playAnswer = drillButtons->button(TDrillButtonBox::PlayAnswer);
    // Clears what the last question left, so that a question without chord symbols does not keep
    // the controller on chords of the one before.
    m_controller->chords.clear();
    m_controller->currentIndex = -1;
    // Both palettes start hidden; setupNotationEntry shows the one its question type uses.
    notePalette->hide();
    chordPalettes->hide();
    switch (q->questionType) {
    case qtEnterNotation:
    case qtNotate:
    case qtHighlight:
    case qtChordSymbols:
        input->show();
        input->setCurrentIndex(pageIndexNotation);
        removeChoices();
        setupNotationEntry();
        break;
    case qtMultipleChoice:
        input->show();
        input->setCurrentIndex(pageIndexChoices);
        buildChoices();
        break;
    case qtText:
        input->show();
        input->setCurrentIndex(pageIndexText);
        textEdit->clear();
        removeChoices();
        if (playAnswer)
            playAnswer->hide();
        break;
    default:
        // Tapping: the Submit button takes the taps.
        input->hide();
        removeChoices();
        if (playAnswer)
            playAnswer->hide();
        break;
    }
    // Has to follow the switch, because buildChoices and setupNotationEntry set the stretch there.
    // Text and tapping questions keep the 1 from above.
    scroll->setStretchFactor(input, m_inputStretch);
    m_preferred.rheight() += m_inputStretch;
    if (QPushButton *clear = drillButtons->button(TDrillButtonBox::ClearAnswer))
        clear->setVisible(q->isNotationType());
    // A type 1 tapping question has no Replay button here: its recording starts with the student's
    // first tap.
    if (QPushButton *replay = drillButtons->button(TDrillButtonBox::Replay))
        replay->setVisible(hasSomethingToPlay() && !(m_tapping && tapType() == 1));
    retranslateUi();
    // With the focus on Submit, the space bar reaches eventFilter and works as a tap right away.
    if (m_tapping && tapType() == 0)
        if (QPushButton *submit = drillButtons->button(TDrillButtonBox::Submit))
            submit->setFocus();
    // Played questions: a tapping question in its recording's tempo and metre, others in the student's tempo.
    if (e->drillPlay) {
        if (m_tapping)
            setTempoFromSMF(&e->tappingRecording, QStringLiteral("S"));
        else if (userTempo > 0)
            setTempo(userTempo, userTimeSig, QStringLiteral("S"));
    }
    // The tempo has to be set before this, since it starts the metronome or schedules the playing.
    resumeQuestion();
    // Recomputes the layout now, so that a size read straight afterwards belongs to the new
    // question and not to the previous one.
    layout()->invalidate();
    layout()->activate();
    updateGeometry();
}

// Fills the entry notation from the engine's working copy and sets palette and mouse mode for the
// question type. clearAnswer calls it as well: copying the working notation again is what discards
// the student's input. The engine, its question and workingNotation must exist.
void TGenericDrillForm::setupNotationEntry()
{
    TGenericDrillInfo *e = engine();
    const TContentQuestion *q = e->question;
    TNotationScore &working = *e->workingNotation;
    working.justified = njSingle;
    notationEnter->assignRange(working, -1, false, true);
    notationEnter->jazzNameMap = working.jazzNameMap;
    notationEnter->resetMelodicPrograms = q->playPianoInstead;
    notationEnter->updateChordSymbolTexts();
    // Filling in the given notation is not an edit by the student.
    notationEnter->setModified(false);
    if (QPushButton *b = drillButtons->button(TDrillButtonBox::PlayAnswer))
        b->setVisible(q->showPlayAnswer);
    int paletteHeight = 0;
    switch (q->questionType) {
    case qtEnterNotation:
    case qtNotate: {
        notePalette->show();
        bool voice1 = true, voice2 = false;
        int count = 0, stem1 = 0, stem2 = 0;
        q->allowedVoices(voice1, voice2, count, stem1, stem2);
        notePalette->setVoicesEnabled(voice1, voice2);
        const bool durationsOnly = q->editModeDurations == 2 || q->editModeDurations == 3;
        if (voice1)
            notationEnter->setActivePartsStemDirection(0, stem1);
        if (voice2)
            notationEnter->setActivePartsStemDirection(1, stem2);
        // The beat of the correct notation preselects a note value in the palette, with the
        // working notation standing in when there is no key or the key has no bars. If the beat is
        // not expressible as a note value with dots, the palette keeps its selection.
        const TNotationScore &key = e->correctNotation && e->correctNotation->barCount() > 0 ? *e->correctNotation
                                                                                              : working;
        const int beat = key.barCount() > 0 ? key.barAt(0)->beatUnitTicks() : timeSigUnitTicks(key.defaultTimeSig);
        int noteValue = 0, dots = 0;
        if (durationFromTicks(beat, noteValue, dots))
            notePalette->setSelection(noteValue, dots);
        if (durationsOnly)
            notePalette->setButtonLayout(voice2 ? TfrmNotePalette::V5AccsAllVoices : TfrmNotePalette::V5AccsAll);
        // Later tests override earlier ones. Pitch mode 0 leads to chord editing, and duration
        // mode 3 does so whatever the pitch mode is, with edit option 128 in addition. Duration
        // mode 2 changes the palette's buttons but not the mouse mode.
        int mode = nmmEditingNotes;
        if (q->editModePitches == 0)
            mode = nmmEditingChords;
        if (q->editModeDurations == 3) {
            mode = nmmEditingChords;
            notationEnter->setEditOption(128, true);
        }
        notationEnter->setMouseMode(mode, true);
        break;
    }
    case qtHighlight:
        notationEnter->stickyKind = q->highlightScoreMode();
        notationEnter->stickyUnits = q->highlightScoreLimit();
        notationEnter->setMouseMode(nmmSelectSticky, true);
        break;
    case qtChordSymbols: {
        const bool jazz = q->enterChordSymbolType == 1;
        if (jazz) {
            // Turning the keys into numbers makes the map sort by value, so "10" follows "9" and
            // not "1". A key that is no number becomes 0, and of two keys with the same number the
            // later one stays.
            QMap<int, QString> symbols;
            for (auto it = notationEnter->jazzNameMap.constBegin(); it != notationEnter->jazzNameMap.constEnd(); ++it)
                symbols.insert(it.key().toInt(), it.value());
            jazzPalette->setChordList(symbols, false);
            chordPalettes->setCurrentIndex(paletteIndexJazz);
            m_preferred.setWidth(qMax(m_preferred.width(), jazzPalette->sizeHint().width() + 40));
            notationEnter->setMouseMode(nmmDrillJazzChords, true);
        } else {
            // Without program settings the style keeps its default values.
            THar_LabelStyle style;
            if (programSettings())
                style = programSettings()->chordProgressionStyle();
            notationEnter->figuredNaming[0] = style.form;
            notationEnter->figuredNaming[1] = style.firstStyle ? 0 : 1;
            // The texts were built once above, before the naming style was known, so they are
            // built again with it.
            notationEnter->updateChordSymbolTexts();
            figuredPalette->setupChords(QList<int>(), QList<int>(), style, notationEnter->tonality == 2 ? 2 : 1, true);
            chordPalettes->setCurrentIndex(paletteIndexFigured);
            notationEnter->setMouseMode(nmmDrillFiguredChords, true);
            // The palette scrolls sideways on most screens: room for its scroll bar below the last row.
            if (auto *area = figuredPalette->findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly)) {
                // Cleared first, so that the hint below is read without the minimum that an
                // earlier question or a cleared answer has set.
                figuredPalette->setMinimumHeight(0);
                const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
                figuredPalette->setMinimumHeight(figuredPalette->sizeHint().height() + bar);
            }
        }
        // A stacked layout takes its size from its pages, hidden ones included, unless their
        // policy is Ignored. Without this the smaller palette would be given the room of the
        // larger one.
        for (int i = 0; i < chordPalettes->count(); ++i) {
            const QSizePolicy::Policy p = i == chordPalettes->currentIndex() ? QSizePolicy::Preferred
                                                                             : QSizePolicy::Ignored;
            chordPalettes->widget(i)->setSizePolicy(p, p);
        }
        m_controller->jazzMode = jazz;
        QList<TNotationBarChord *> list;
        // Collects the chords to be answered in list. The widgets are updated before the frames
        // are looked up, and a chord without a frame is passed over. The new minimum widths need
        // the relayout further down.
        notationEnter->prepareChordAnswers(true, jazz ? 1 : 0, q->displayFirstNote, list);
        notationEnter->updateChordWidgets();
        for (TNotationBarChord *c : qAsConst(list)) {
            if (TChordFrame *frame = notationEnter->chordFrame(c)) {
                frame->setEnabled(c->enabled);
                frame->setMinimumChordWidth(c->answerWidth);
            }
        }
        m_controller->chords = list;
        m_controller->currentIndex = -1;
        notationEnter->relayout();
        // Starting from index -1, just before the first chord, this moves the selection to the
        // first one to be entered. The list and the mode have to be set by then.
        m_controller->selectNext();
        chordPalettes->show();
        paletteHeight = qMax(chordPalettes->sizeHint().height(),
                             chordPalettes->currentWidget()->minimumSizeHint().height());
        // Wider than a usual screen on purpose: the form asks for all the width it can get, and
        // the runner limits it to the screen.
        m_preferred.setWidth(10000);
        break;
    }
    default:
        break;
    }
    notationEnter->relayout();
    const int minimum = notationEnter->requiredHeight(true);
    notationEnter->setMinimumHeight(minimum);
    m_inputStretch = paletteHeight + minimum;
    int width = notationEnter->requiredWidth(true);
    // The width follows the correct notation, so the answer has room. The random 0 to 99 pixels
    // keep the window from showing its exact length: a key 600 wide gives 700 to 799, before the
    // 50 added below.
    if (q->questionType == qtNotate && e->correctNotation)
        width = e->correctNotation->contentWidth() + 100 + int(QRandomGenerator::global()->bounded(100));
    m_preferred.setWidth(qMax(m_preferred.width(), 50 + width));
}

// Ordinary and type 1 questions use the base class's replay. Type 2 restarts the whole exercise,
// and type 0, which has no recording to hear again, just gets the focus back on Submit.
void TGenericDrillForm::replayQuestion()
{
    if (!m_tapping) {
        TDrillForm::replayQuestion();
        return;
    }
    QPushButton *submit = drillButtons->button(TDrillButtonBox::Submit);
    const int type = tapType();
    if (type == 1) {
        TDrillForm::replayQuestion();
    } else if (type == 2) {
        // One replay is used up before anything restarts. The stop signal is disconnected ahead of
        // stop(), or stopping the player could be taken for the end of the recording and start the
        // metronome.
        if (drill && drill->useReplay(1)) {
            setMidiStoppedConnected(false);
            if (TAudioSystem *audio = TAudioSystem::instance())
                if (TMidiPlay *player = audio->midiPlay())
                    player->stop();
            resumeQuestion();
        }
        updateReplayButton();
    }
    // Clicking Replay took the focus away; the space bar needs it back on Submit to go on tapping.
    if (submit)
        submit->setFocus();
}

// The tapping flow calls TDrillForm::submitAnswer directly when it is done, because calling this
// override would just add another tap.
void TGenericDrillForm::submitAnswer()
{
    // While tapping the Submit button takes taps; the tapping flow submits.
    if (m_tapping) {
        tap();
        return;
    }
    TDrillForm::submitAnswer();
}

// The single entry for taps from the button, the display, the space bar and the MIDI keyboard.
// Taps are dropped once m_tappingFinished is set, which for type 2 is also the case while its
// recording plays. For types 0 and 2 the first tap changes the caption and is recorded too.
void TGenericDrillForm::tap()
{
    if (!m_tapping || m_tappingFinished)
        return;
    const int type = tapType();
    if (!m_tapStarted) {
        m_tapStarted = true;
        retranslateUi();
        if (type == 1) {
            // The first tap starts the exercise and is not recorded.
            setMidiStoppedConnected(true);
            // resumeQuestion switched the keyboard off for type 1, so that a stray key could not
            // start the exercise. From here on its notes count as taps.
            startMidiKeyboard();
            playQuestion();
            return;
        }
    }
    // the tapping question sounds the tap as it records it
    if (m_tappingQuestion)
        m_tappingQuestion->addTap(TTapEnums::tkLeft);
}

// Opens the MIDI input and lets its notes through. Does nothing without an audio system or where
// the keyboard is not allowed.
void TGenericDrillForm::startMidiKeyboard()
{
    TAudioSystem *audio = TAudioSystem::instance();
    if (!audio || !midiKeyboardAllowed())
        return;
    audio->openMidiInput(parentWidget());
    if (TMidiHub *hub = audio->midiHub())
        hub->setMidiInputStarted(true);
}

// The flag m_midiConnected makes repeated calls harmless. Connecting twice would run
// midiPlayStopped twice for one ending. Without a player the flag stays as it is.
void TGenericDrillForm::setMidiStoppedConnected(bool on)
{
    TAudioSystem *audio = TAudioSystem::instance();
    TMidiPlay *player = audio ? audio->midiPlay() : nullptr;
    if (!player || on == m_midiConnected)
        return;
    // Queued, so the slot runs after the player has finished sending its signal; the slot may
    // start the next playback itself.
    if (on)
        connect(player, &TMidiPlay::MidiPlayStopped, this, &TGenericDrillForm::midiPlayStopped, Qt::QueuedConnection);
    else
        disconnect(player, &TMidiPlay::MidiPlayStopped, this, &TGenericDrillForm::midiPlayStopped);
    m_midiConnected = on;
}

// Decides what follows a recording. It disconnects itself before anything else, because the next
// playback could end with the same signal. An aborted playback leads nowhere, so stopping the
// sound by hand starts nothing new.
void TGenericDrillForm::midiPlayStopped(bool aborted)
{
    if (m_tapping) {
        setMidiStoppedConnected(false);
        if (aborted)
            return;
        if (tapType() == 1) {
            // Waits one second after the recording, so that a slightly late last tap still counts.
            QTimer::singleShot(1000, this, &TGenericDrillForm::tapDelayedStop);
        } else if (tapType() == 2) {
            // The listening part is over: taps are accepted from now on, starting from an empty
            // list, and the metronome gives the beat.
            m_tappingFinished = false;
            if (m_tappingQuestion)
                m_tappingQuestion->clearTaps();
            startMetronome();
        }
        return;
    }
    setMidiStoppedConnected(false);
    if (aborted)
        return;
    TGenericDrillInfo *e = engine();
    // A ready starting recording passes straight on to the prompt. Otherwise there is a delay
    // first, and m_startPlayed tells the next playQuestion to go to the prompt instead of
    // beginning again.
    if (e && e->startingReady) {
        playPrompt();
    } else {
        m_startPlayed = true;
        delayQuestionPlay();
    }
}

// The state is tested again, because the question may have changed or finished during the second
// of waiting. Setting the flag before submitting shuts out further taps.
void TGenericDrillForm::tapDelayedStop()
{
    if (!m_tapping || m_tappingFinished)
        return;
    m_tappingFinished = true;
    TDrillForm::submitAnswer();
}

void TGenericDrillForm::startMetronome()
{
    TAudioSystem *audio = TAudioSystem::instance();
    TMidiPlay *player = audio ? audio->midiPlay() : nullptr;
    if (!player || !drill)
        return;
    if (!m_metronomeConnected) {
        // The slot is named as text, so the compiler does not notice when it is renamed; this
        // string and the one in stopMetronome must be changed along with it. The flag prevents a
        // second connection when the metronome is started again.
        player->connectMidiCallback(this, SLOT(tapMetronomeSlot()));
        m_metronomeConnected = true;
    }
    player->startMetronome(drill->drillOptions.metronomeStart, drill->drillOptions.metronomeBeat);
}

// Can be called with no metronome running. Without a player it returns early and leaves the
// connection flag unchanged.
void TGenericDrillForm::stopMetronome()
{
    TAudioSystem *audio = TAudioSystem::instance();
    TMidiPlay *player = audio ? audio->midiPlay() : nullptr;
    if (!player)
        return;
    player->stopMetronome();
    if (m_metronomeConnected) {
        player->disconnectMidiCallback(this, SLOT(tapMetronomeSlot()));
        m_metronomeConnected = false;
    }
}

// Runs from the player's metronome callback and waits until the tapping question reports that it
// is complete. The flag is set before the metronome stops and the answer goes in, so a further
// callback cannot submit twice.
void TGenericDrillForm::tapMetronomeSlot()
{
    if (!m_tapping || m_tappingFinished || !m_tappingQuestion || !m_tappingQuestion->tappingFinished())
        return;
    m_tappingFinished = true;
    stopMetronome();
    TDrillForm::submitAnswer();
}

// Turns presses on Submit or on the displayed notation into taps while a tapping question is
// shown. Events it handles are swallowed; the rest go on to the base class.
bool TGenericDrillForm::eventFilter(QObject *watched, QEvent *event)
{
    QPushButton *submit = drillButtons ? drillButtons->button(TDrillButtonBox::Submit) : nullptr;
    const bool onDisplay = watched == notationShow || watched == notationShow->viewport()
                           || (notationShow->canvas() && watched == notationShow->canvas());
    if (m_tapping && (watched == submit || onDisplay)) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() != Qt::Key_Space)
                break;
            // A held space bar is one tap: its repeats are swallowed without being counted.
            if (!key->isAutoRepeat())
                tap();
            return true;
        }
        // Swallowed together with the press, or the button could see half a key stroke.
        case QEvent::KeyRelease:
            if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space)
                return true;
            break;
        case QEvent::MouseButtonPress:
        // Of two quick presses Qt reports the second as a double click, so leaving this case out
        // would lose every other tap in a fast rhythm.
        case QEvent::MouseButtonDblClick:
            tap();
            return true;
        // Keeps the button from completing a click, which would reach the form as a submit and so
        // count as a second tap.
        case QEvent::MouseButtonRelease:
            return true;
        default:
            break;
        }
    }
    return TDrillForm::eventFilter(watched, event);
}

// Plays what the student has entered, not the correct notation.
void TGenericDrillForm::playAnswer()
{
    TGenericDrillInfo *e = engine();
    if (e && e->question && e->question->isNotationType())
        notationEnter->playAll();
}

void TGenericDrillForm::connectInput()
{
    TDrillForm::connectInput();
    // The unique connection keeps one key press from counting twice when input is connected more
    // than once.
    if (TAudioSystem *audio = TAudioSystem::instance())
        if (TMidiHub *hub = audio->midiHub())
            connect(hub, &TMidiHub::noteOn, this, &TGenericDrillForm::hubNoteOn, Qt::UniqueConnection);
}

// Undoes connectInput in reverse order, own connection first. The metronome stops too, as no taps
// can follow it.
void TGenericDrillForm::disconnectInput()
{
    if (m_metronomeConnected)
        stopMetronome();
    if (TAudioSystem *audio = TAudioSystem::instance())
        if (TMidiHub *hub = audio->midiHub())
            disconnect(hub, &TMidiHub::noteOn, this, &TGenericDrillForm::hubNoteOn);
    TDrillForm::disconnectInput();
}

void TGenericDrillForm::hubNoteOn(TNoteName noteName, int octave, uint msecs)
{
    Q_UNUSED(msecs)
    noteOn(noteName, octave);
}

// Any key will do, pitch and octave are ignored: it is a tap in a tapping question and otherwise
// submits the answer. Outside tapping it counts only while an answer is awaited, and the
// microphone is stopped before the submit.
void TGenericDrillForm::noteOn(TNoteName noteName, int octave)
{
    Q_UNUSED(noteName)
    Q_UNUSED(octave)
    TGenericDrillInfo *e = engine();
    if (!e || !e->question)
        return;
    if (m_tapping) {
        tap();
        return;
    }
    if (!waitingForAnswer)
        return;
    if (TAudioSystem *audio = TAudioSystem::instance())
        audio->stopMicrophone(false);
    submitAnswer();
}

// Puts the current question at its beginning, for a new question as well as for a type 2 replay.
// Type 0 starts the metronome, type 2 schedules its recording, and type 1 waits for the student's
// first tap.
void TGenericDrillForm::resumeQuestion()
{
    if (m_tapping) {
        const int type = tapType();
        TAudioSystem *audio = TAudioSystem::instance();
        TMidiHub *hub = audio ? audio->midiHub() : nullptr;
        m_tapStarted = false;
        if (type == 2)
            setMidiStoppedConnected(false);
        // For type 2 this blocks taps while the recording is heard; midiPlayStopped lifts the
        // block at its end.
        m_tappingFinished = type == 2;
        if (m_tappingQuestion)
            m_tappingQuestion->clearTaps();
        retranslateUi();
        if (type == 1) {
            if (hub && midiKeyboardAllowed())
                hub->setMidiInputStarted(false);
            return;
        }
        startMidiKeyboard();
        if (type == 0)
            startMetronome();
        else
            scheduleQuestionPlay();
        return;
    }
    // Makes the next playQuestion begin with the starting sound again and not go straight to the
    // prompt.
    m_startPlayed = false;
    // a key on the MIDI keyboard submits the answer
    startMidiKeyboard();
    if (hasSomethingToPlay())
        scheduleQuestionPlay();
}

// Plays a question in up to two steps: a starting recording, or else starting media, and then the
// prompt. With neither, the prompt plays at once. The second step comes from a stop signal,
// sometimes through another call of this method.
void TGenericDrillForm::playQuestion()
{
    TGenericDrillInfo *e = engine();
    TAudioSystem *audio = TAudioSystem::instance();
    if (!e || !audio)
        return;
    // The second step returns before the counter and the flags below are touched. One hearing
    // therefore counts as one play, and a prompt fetched ahead stays marked as loaded.
    if (m_startPlayed) {
        m_startPlayed = false;
        playPrompt();
        return;
    }
    ++e->playCount;
    audio->stopWavePlay();
    m_promptLoaded = false;
    m_startingPresent = false;
    // The recording's tempo and meter at the first play only: a tempo the
    // student set stays for the replays.
    const bool takeMeter = e->playCount == 1;
    if (m_tapping) {
        // the recording to tap to, with its count-in; its end starts the
        // delayed submit (type 1) or the metronome (type 2)
        if (!e->tappingRecording.events.isEmpty()) {
            setMidiStoppedConnected(true);
            TDrillServices::playSMF(&e->tappingRecording, 1, takeMeter);
        }
        return;
    }
    const bool startingRecording = !e->startingRecording.events.isEmpty();
    // Fetched ahead behind a starting recording, so the prompt follows its end
    // at once. Starting media would replace the loaded source; the prompt is
    // fetched after it then.
    if (startingRecording && e->promptMedia) {
        m_startingPresent = true;
        // An empty result means that the media was fetched. After a failure the flag stays false,
        // and playPrompt loads the prompt itself.
        m_promptLoaded = audio->fetchContentMedia(e->promptMedia, this, true).isEmpty();
    }
    if (startingRecording) {
        // the starting note, chord or cadence (and count-in); the prompt follows its end
        setMidiStoppedConnected(true);
        TDrillServices::playSMF(&e->startingRecording, 1, takeMeter);
        return;
    }
    if (e->startingMedia) {
        // Connected before the playing starts so that its end is not missed, and just once,
        // however often the question is replayed.
        if (!m_waveConnected) {
            connect(audio, &TAudioSystem::wavePlayStopped, this, &TGenericDrillForm::wavePlayStopped);
            m_waveConnected = true;
        }
        audio->playContent(e->startingMedia, this, 1.0f);
        return;
    }
    playPrompt();
}

// Takes the first source there is: the media fetched ahead, then the prompt media, then the
// recording made from notation. With none of them it stays silent.
void TGenericDrillForm::playPrompt()
{
    TGenericDrillInfo *e = engine();
    TAudioSystem *audio = TAudioSystem::instance();
    if (!e || !audio)
        return;
    if (m_promptLoaded) {
        audio->replaySource(m_startingPresent, 1.0f);
    } else if (e->promptMedia) {
        audio->playContent(e->promptMedia, this, 1.0f);
    } else if (!e->questionRecording.events.isEmpty()) {
        // played notation: its notes with count-in and metronome clicks (only
        // a question that asks for the metronome has them)
        setMidiStoppedConnected(false);
        // The signal was disconnected just before, because the end of the prompt would otherwise
        // reach midiPlayStopped and set off the prompt once more. The recording's tempo and metre
        // are taken at the first play alone.
        TDrillServices::playSMF(&e->questionRecording, 1, e->playCount <= 1);
    }
}

// The counterpart of midiPlayStopped for starting media. It disconnects first, since the prompt
// may be played by the same audio system and its end must not lead back here.
void TGenericDrillForm::wavePlayStopped(bool aborted)
{
    if (m_waveConnected) {
        disconnect(TAudioSystem::instance(), &TAudioSystem::wavePlayStopped, this,
                   &TGenericDrillForm::wavePlayStopped);
        m_waveConnected = false;
    }
    if (aborted)
        return;
    m_startPlayed = true;
    delayQuestionPlay();
}

// Clicks on radio buttons, pictures and notations all end here, so the engine, the checked button
// and the highlights agree. The index is the position on screen. Checking the button from code
// does not send idClicked, so this does not call itself.
void TGenericDrillForm::choiceRadioClicked(int index)
{
    if (TGenericDrillInfo *e = engine())
        e->setChosenIndex(index);
    m_choiceGroup->setCheckedId(index);
    for (TLabelWidget *picture : qAsConst(m_choiceImages))
        picture->setSelected(picture->intValue() == index);
    for (TNotation *view : qAsConst(m_choiceNotations)) {
        view->setProperty("selected", view->userValue() == index);
        // A style sheet does not follow a changed property by itself; polishing again makes the
        // border appear or vanish.
        view->style()->unpolish(view);
        view->style()->polish(view);
        view->update();
    }
}

// Finds the clicked view through sender(), so it works as a slot only; called directly it does
// nothing.
void TGenericDrillForm::choiceNotationClicked()
{
    if (auto *view = qobject_cast<TNotation *>(sender()))
        choiceRadioClicked(view->userValue());
}

// Null outside the range, and for every index when the choices are not notations, as the list is
// then empty.
TNotation *TGenericDrillForm::choiceNotation(int shownIndex) const
{
    return shownIndex >= 0 && shownIndex < m_choiceNotations.size() ? m_choiceNotations.at(shownIndex) : nullptr;
}

void TGenericDrillForm::choiceImageClicked()
{
    if (auto *picture = qobject_cast<TLabelWidget *>(sender()))
        choiceRadioClicked(picture->intValue());
}

// Null when no choice has this position.
QRadioButton *TGenericDrillForm::choiceButton(int shownIndex) const
{
    return qobject_cast<QRadioButton *>(m_choiceGroup->button(shownIndex));
}

TLabelWidget *TGenericDrillForm::choiceImage(int shownIndex) const
{
    return shownIndex >= 0 && shownIndex < m_choiceImages.size() ? m_choiceImages.at(shownIndex) : nullptr;
}

// Copies text or notation from the widgets to the engine. Multiple choice needs nothing here, as
// the click has already stored it, and taps are recorded as they come.
void TGenericDrillForm::storeAnswer()
{
    TGenericDrillInfo *e = engine();
    if (!e || !e->question)
        return;
    if (e->question->questionType == qtText) {
        e->setAnswerText(textEdit->toPlainText());
    } else if (e->question->isNotationType() && e->answerNotation) {
        e->answerNotation->assignRange(*notationEnter, -1, false, true);
        // Here the selected measures are the answer, so their marks are carried over one by one.
        // The loops end at the smaller count of parts and measures, so scores of different size do
        // no harm.
        if (e->question->questionType == qtHighlight && e->question->enterHighlightType == 1) {
            for (int p = 0; p < notationEnter->partCount() && p < e->answerNotation->partCount(); ++p) {
                TNotationPart *from = notationEnter->partAt(p);
                TNotationPart *to = e->answerNotation->partAt(p);
                for (int m = 0; m < from->count() && m < to->count(); ++m)
                    to->measure(m)->selected = from->measure(m)->selected;
            }
        }
    }
}

// Stores the answer first, so that the tests see what is on screen now. An empty result means that
// nothing stands in the way of submitting; notation and tapping answers are not tested here.
QString TGenericDrillForm::incompleteAnswerText()
{
    storeAnswer();
    TGenericDrillInfo *e = engine();
    if (!e || !e->question)
        return QString();
    if (e->question->questionType == qtMultipleChoice && e->chosenIndex < 0)
        return tr("You must click on one of the choices!");
    if (e->question->questionType == qtText && e->answerText.isEmpty())
        return tr("You must enter some text!");
    return QString();
}

// Empties a text or puts the given notation back. A chosen answer in multiple choice stays.
void TGenericDrillForm::clearAnswer()
{
    TGenericDrillInfo *e = engine();
    if (!e || !e->question)
        return;
    if (e->question->questionType == qtText) {
        textEdit->clear();
    } else if (e->question->isNotationType()) {
        setupNotationEntry();
        notationEnter->setFocus();
    }
}

QSize TGenericDrillForm::sizeHint() const
{
    // Sizes are meant for 96 dpi and grow with the screen: at 144 dpi the scale is 1.5, which
    // makes the extra margin 30 and the smallest size 600 by 450.
    const qreal scale = logicalDpiX() / 96.0;
    const int margin = layout() ? layout()->contentsMargins().left() : 0;
    QSize size = TDrillForm::sizeHint().expandedTo(
        m_preferred + QSize(int(20 * scale) + 2 * margin, int(20 * scale) + 2 * margin));
    // Tall enough for the whole question without scrolling down, and wide enough for its contents without
    // scrolling sideways; the runner keeps the window on the screen.
    if (layout() && scrollArea && scrollArea->widget()) {
        // What the form needs around the scroll area. If the form's layout asks for 400 in height
        // and the scroll area for 250 of that, 150 lie outside; contents 900 high then give 1050.
        const QSize outside = layout()->sizeHint() - scrollArea->sizeHint();
        const int frame = 2 * scrollArea->frameWidth();
        // Left out when the notation was fitted to the window, since its height came from the
        // window and would feed back into it.
        if (!m_displayFillsWindow)
            size.setHeight(qMax(size.height(), outside.height() + scrollArea->widget()->sizeHint().height() + frame));
        size.setWidth(qMax(size.width(), layout()->sizeHint().width() - scrollArea->sizeHint().width()
                                             + scrollArea->widget()->minimumSizeHint().width() + frame));
    }
    return size.expandedTo(QSize(int(400 * scale), int(300 * scale)));
}
