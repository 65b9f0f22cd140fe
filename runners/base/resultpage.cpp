/*
 * Builds one reusable page that tells a student how an answer was judged, with text, one score,
 * two scores or a custom widget in a stack below the verdict, and the modal dialog that hosts it.
 * A round starts with reset, which clears what the last question left; then a show method picks
 * the stacked page, setters fill it, and prepare sets the verdict, plays the sound and fits the
 * sizes. The dialog borrows the page while it runs and hands it back without a parent. Buttons and
 * clicks on a score end up in replay, which reads three shared slots for the user's answer, the
 * question and the correct answer.
 */
#include "runners/base/resultpage.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdlib>

#include "widgets/dialogs/adminpassworddialog.h"
#include "drills/drill.h"
#include "drills/drillform.h"
#include "notation/editor/notation.h"
#include "notation/symbols/part.h"
#include "runners/base/runnersound.h"
#include "theory/key.h"
#include "widgets/labelwidget.h"

namespace {

// The object name is what the id selectors in pageStyle match, so renaming a button here also
// takes it out of its style rule.
QPushButton *styledButton(QWidget *parent, const char *name, const char *style)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setProperty("style", QString::fromLatin1(style));
    return b;
}

QLabel *namedLabel(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

TNotation *namedNotation(QWidget *parent, const char *name)
{
    auto *n = new TNotation(parent);
    n->setObjectName(QLatin1String(name));
    return n;
}

TLabelWidget *namedIcon(QWidget *parent, const char *name)
{
    auto *l = new TLabelWidget(parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// Qt evaluates style rules that depend on a dynamic property when a widget is polished, so
// changing the property alone leaves the old look in place. Dropping and reapplying the style
// makes the rules count again.
void repolish(QWidget *w)
{
    w->style()->unpolish(w);
    w->style()->polish(w);
}

// Clef code 4 picks the clef that suits the notes.
int chosenClef(int clef, const QList<TMidiPlayNote> *notes)
{
    if (clef != NotationClef::None)
        return clef;
    // A null list is treated as an empty one, so bestClef still decides the clef when there are no
    // notes.
    TMidiPlayNoteList list;
    if (notes)
        list.append(*notes);
    return list.bestClef(true, true, false, false);
}

// Gives the callers a list of their own to hand on, and turns a null pointer into an empty list so
// that they need no check.
TMidiPlayNoteList noteList(const QList<TMidiPlayNote> *notes)
{
    TMidiPlayNoteList list;
    if (notes)
        list.append(*notes);
    return list;
}

void applyKey(TNotationPart *part, int keyAccidentals)
{
    // The starting pair, count 0 and kind 2, is the same one setNotationEvents writes for a staff
    // without a key signature.
    int count = 0, kind = 2;
    // Values beyond seven accidentals are cut to the nearest end of the range, so 9 is treated as
    // 7 and -12 as -7.
    keyCountAndKind(qBound(-7, keyAccidentals, 7), count, kind);
    part->keyCount = count;
    part->keyKind = kind;
}

// Reduces a TKey to the signed number the integer overloads work with, so both forms of the
// setters share one path.
int signedAccidentals(const TKey &key)
{
    return key.fifths();
}

// The id selectors match the object names given in the constructor. The selectors in square
// brackets read the page's dynamic properties "correct" and "scoreTwoCaptionSmall", so a change to
// either shows after a repolish. A verdict is red unless "correct" is true, and captions shrink
// from 24 to 16 pixels when the small property is set.
const char *const pageStyle =
    "#resultFrame { background-color: white; border: none; padding: 9px; }"
    "#titleFrame { padding: 0 5px; }"
    "#imageTickCross { background: transparent; min-width: 64px; min-height: 64px; padding-right: 20px; }"
    "#correctText { font-weight: bold; font-size: 36px; color: red; }"
    "TResultPageMobile[correct=\"true\"] #correctText { color: #66CC00; }"
    "#divider { image: url(:/images/horizontaldividergradientbar_down.png); min-width: 647px; min-height: 17px; }"
    "#btnYesDesktop { min-width: 150px; }"
    "#pageTwoScoreFrame { background-color: white; padding: 0 40px; }"
    "#scoreTwoTopIcon, #scoreTwoBottomIcon { background: transparent; min-width: 43px; min-height: 38px; }"
    "TResultPageMobile[scoreTwoCaptionSmall=\"true\"] #scoreTwoTopIcon,"
    "TResultPageMobile[scoreTwoCaptionSmall=\"true\"] #scoreTwoBottomIcon { min-width: 25px; min-height: 22px; }"
    "#scoreTwoTopCaption, #scoreTwoBottomCaption { font-weight: bold; font-size: 24px; }"
    "TResultPageMobile[scoreTwoCaptionSmall=\"true\"] #scoreTwoTopCaption,"
    "TResultPageMobile[scoreTwoCaptionSmall=\"true\"] #scoreTwoBottomCaption { font-size: 16px; }"
    "#scoreOneMessage, #scoreOneTapCounts { font-size: 16px; }"
    "#scoreOneMessageBottom, #scoreTwoMessageBottom { font-weight: bold; font-size: 24px;"
    " padding-top: 20px; padding-bottom: 20px; }"
    "#customWidgetCaption { padding: 0 40px; font-weight: bold; font-size: 24px; }"
    "#pageMessage QLabel { font-size: 24px; }"
    "#btnPlayQuestion, #btnPlayCorrectAnswer, #btnPlayUserAnswer { min-width: 120px; }";

} // namespace

// Creates each built-in page once and keeps it for the life of the object; later answers change
// texts, visibility and scores but not this structure. The connections are made after the widgets
// exist, and reset comes last because it touches nearly all of them.
TResultPageMobile::TResultPageMobile(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TResultPageMobile"));
    // The properties get a value before the style sheet is set, so the bracketed selectors have
    // something to compare with from the first polish on.
    setProperty("scoreTwoCaptionSmall", false);
    setProperty("correct", false);
    setProperty("mobile", false);
    setStyleSheet(QString::fromLatin1(pageStyle));
    resize(825, 523);

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("resultFrame"));
    frame->setFrameShape(QFrame::StyledPanel);
    auto *title = new QFrame(frame);
    title->setObjectName(QStringLiteral("titleFrame"));
    m_imageTickCross = namedIcon(title, "imageTickCross");
    m_correctText = namedLabel(title, "correctText");
    m_correctText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *titleLayout = new QHBoxLayout(title);
    titleLayout->addWidget(m_imageTickCross);
    titleLayout->addWidget(m_correctText, 1);
    auto *divider = namedLabel(frame, "divider");

    auto *top = new QWidget(frame);
    top->setObjectName(QStringLiteral("topWidget"));
    top->setMinimumSize(400, 340);
    m_pages = new QStackedWidget(top);
    m_pages->setObjectName(QStringLiteral("pages"));

    // Text page.
    m_pageMessage = new QWidget;
    m_pageMessage->setObjectName(QStringLiteral("pageMessage"));
    m_messageText = namedLabel(m_pageMessage, "messageText");
    m_messageText->setWordWrap(true);
    m_btnPlayQuestion = styledButton(m_pageMessage, "btnPlayQuestion", "btnBlank");
    m_btnPlayCorrectAnswer = styledButton(m_pageMessage, "btnPlayCorrectAnswer", "btnBlank");
    m_btnPlayUserAnswer = styledButton(m_pageMessage, "btnPlayUserAnswer", "btnBlank");
    auto *messageLayout = new QVBoxLayout(m_pageMessage);
    messageLayout->addWidget(m_messageText, 1);
    auto *playRow = new QHBoxLayout;
    playRow->addStretch(1);
    playRow->addWidget(m_btnPlayQuestion);
    playRow->addWidget(m_btnPlayCorrectAnswer);
    playRow->addWidget(m_btnPlayUserAnswer);
    playRow->addStretch(1);
    messageLayout->addLayout(playRow);
    m_pages->addWidget(m_pageMessage);

    // One-notation page.
    m_pageOneScore = new QWidget;
    m_pageOneScore->setObjectName(QStringLiteral("pageOneScore"));
    m_scoreOneMessage = namedLabel(m_pageOneScore, "scoreOneMessage");
    m_scoreOneMessage->setWordWrap(true);
    m_scoreOneTapCounts = namedLabel(m_pageOneScore, "scoreOneTapCounts");
    m_scoreOne = namedNotation(m_pageOneScore, "scoreOne");
    m_scoreOneMessageBottom = namedLabel(m_pageOneScore, "scoreOneMessageBottom");
    m_scoreOneMessageBottom->setWordWrap(true);
    auto *oneLayout = new QVBoxLayout(m_pageOneScore);
    oneLayout->addWidget(m_scoreOneMessage);
    oneLayout->addWidget(m_scoreOneTapCounts);
    oneLayout->addWidget(m_scoreOne, 1);
    oneLayout->addWidget(m_scoreOneMessageBottom);
    m_pages->addWidget(m_pageOneScore);

    // Two-notation page.
    m_pageTwoScore = new QWidget;
    m_pageTwoScore->setObjectName(QStringLiteral("pageTwoScore"));
    m_scoreTwoScroll = new QScrollArea(m_pageTwoScore);
    m_scoreTwoScroll->setObjectName(QStringLiteral("scoreTwoScroll"));
    // Lets the frame follow the viewport's width and height while it fits, and scroll once its
    // content needs more. Without this the frame would keep its own size and the scores would not
    // use a wider window.
    m_scoreTwoScroll->setWidgetResizable(true);
    m_scoreTwoScroll->setFrameShape(QFrame::NoFrame);
    auto *twoFrame = new QWidget;
    twoFrame->setObjectName(QStringLiteral("pageTwoScoreFrame"));
    twoFrame->setAttribute(Qt::WA_StyledBackground);
    m_scoreTwoMessage = namedLabel(twoFrame, "scoreTwoMessage");
    m_scoreTwoMessage->setWordWrap(true);
    m_scoreTwoTopIcon = namedIcon(twoFrame, "scoreTwoTopIcon");
    m_scoreTwoTopCaption = namedLabel(twoFrame, "scoreTwoTopCaption");
    m_scoreTwoTop = namedNotation(twoFrame, "scoreTwoTop");
    m_scoreTwoBottomIcon = namedIcon(twoFrame, "scoreTwoBottomIcon");
    m_scoreTwoBottomCaption = namedLabel(twoFrame, "scoreTwoBottomCaption");
    m_scoreTwoBottom = namedNotation(twoFrame, "scoreTwoBottom");
    m_scoreTwoMessageBottom = namedLabel(twoFrame, "scoreTwoMessageBottom");
    m_scoreTwoMessageBottom->setWordWrap(true);
    auto *twoLayout = new QVBoxLayout(twoFrame);
    twoLayout->addWidget(m_scoreTwoMessage);
    auto *topCaptionRow = new QHBoxLayout;
    topCaptionRow->addWidget(m_scoreTwoTopIcon);
    topCaptionRow->addWidget(m_scoreTwoTopCaption, 1);
    twoLayout->addLayout(topCaptionRow);
    twoLayout->addWidget(m_scoreTwoTop);
    auto *bottomCaptionRow = new QHBoxLayout;
    bottomCaptionRow->addWidget(m_scoreTwoBottomIcon);
    bottomCaptionRow->addWidget(m_scoreTwoBottomCaption, 1);
    twoLayout->addLayout(bottomCaptionRow);
    twoLayout->addWidget(m_scoreTwoBottom);
    twoLayout->addWidget(m_scoreTwoMessageBottom);
    // Spare height goes to this stretch instead of pulling the two scores and their captions
    // apart.
    twoLayout->addStretch(1);
    m_scoreTwoScroll->setWidget(twoFrame);
    // the texts keep to the width shown when a wide score scrolls the frame
    m_scoreTwoTopCaption->setWordWrap(true);
    m_scoreTwoBottomCaption->setWordWrap(true);
    // The viewport's width changes with the window and with its scroll bars, so its resize events
    // are what fitTwoNotationTexts has to follow.
    m_scoreTwoScroll->viewport()->installEventFilter(this);
    auto *twoPageLayout = new QVBoxLayout(m_pageTwoScore);
    twoPageLayout->setContentsMargins(0, 0, 0, 0);
    twoPageLayout->addWidget(m_scoreTwoScroll);
    m_pages->addWidget(m_pageTwoScore);

    auto *topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addWidget(m_pages);

    auto *buttonRow = new QHBoxLayout;
    m_btnReplayQuestion = styledButton(frame, "btnReplayQuestion", "btnBlank");
    m_btnReplayAnswer = styledButton(frame, "btnReplayAnswer", "btnBlank");
    m_btnReplaySinging = styledButton(frame, "btnReplaySinging", "btnBlank");
    m_defaultButton = styledButton(frame, "btnYesDesktop", "btnSubmit");
    m_defaultButton->setProperty("no-add-image", true);
    buttonRow->addWidget(m_btnReplayQuestion);
    buttonRow->addWidget(m_btnReplayAnswer);
    buttonRow->addWidget(m_btnReplaySinging);
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_defaultButton);

    m_bottomWidget = new QWidget(frame);
    m_bottomWidget->setObjectName(QStringLiteral("bottomWidget"));
    m_showMessageForCorrect = new QCheckBox(m_bottomWidget);
    m_showMessageForCorrect->setObjectName(QStringLiteral("showMessageForCorrect"));
    m_showMessageForCorrect->setChecked(true);
    m_playMetronome = new QCheckBox(m_bottomWidget);
    m_playMetronome->setObjectName(QStringLiteral("playMetronome"));
    m_btnZoomIn = new QToolButton(m_bottomWidget);
    m_btnZoomIn->setObjectName(QStringLiteral("btnZoomInNotation"));
    m_btnZoomIn->setText(QStringLiteral("+"));
    m_btnZoomOut = new QToolButton(m_bottomWidget);
    m_btnZoomOut->setObjectName(QStringLiteral("btnZoomOutNotation"));
    m_btnZoomOut->setText(QStringLiteral("-"));
    auto *bottomLayout = new QHBoxLayout(m_bottomWidget);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->setSpacing(2);
    bottomLayout->addWidget(m_showMessageForCorrect);
    bottomLayout->addWidget(m_playMetronome);
    bottomLayout->addStretch(1);
    bottomLayout->addWidget(m_btnZoomOut);
    bottomLayout->addWidget(m_btnZoomIn);

    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(title);
    frameLayout->addWidget(divider);
    frameLayout->addWidget(top, 1);
    frameLayout->addLayout(buttonRow);
    frameLayout->addWidget(m_bottomWidget);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);

    // The verdict and the continue text get a first value here because retranslateUi leaves both
    // alone.
    m_correctText->setText(tr("Incorrect Answer"));
    retranslateUi();
    setContinueText(tr("&Continue"));

    // "Y" continues wherever the focus is.
    auto *yes = new QShortcut(QKeySequence(Qt::Key_Y), this);
    connect(yes, &QShortcut::activated, this, &TResultPageMobile::btnYes_clicked);
    connect(m_defaultButton, &QPushButton::clicked, this, &TResultPageMobile::btnYes_clicked);
    connect(m_showMessageForCorrect, &QCheckBox::clicked, this, &TResultPageMobile::on_showMessageForCorrect_clicked);
    connect(m_btnPlayQuestion, &QPushButton::clicked, this, &TResultPageMobile::on_btnPlayQuestion_clicked);
    connect(m_btnPlayCorrectAnswer, &QPushButton::clicked, this, &TResultPageMobile::on_btnPlayCorrectAnswer_clicked);
    connect(m_btnPlayUserAnswer, &QPushButton::clicked, this, &TResultPageMobile::on_btnPlayUserAnswer_clicked);
    connect(m_btnReplayQuestion, &QPushButton::clicked, this, &TResultPageMobile::on_btnReplayQuestion_clicked);
    connect(m_btnReplayAnswer, &QPushButton::clicked, this, &TResultPageMobile::on_btnReplayAnswer_clicked);
    connect(m_btnReplaySinging, &QPushButton::clicked, this, &TResultPageMobile::on_btnReplaySinging_clicked);
    connect(m_btnZoomIn, &QToolButton::clicked, this, &TResultPageMobile::on_btnZoomInNotation_clicked);
    connect(m_btnZoomOut, &QToolButton::clicked, this, &TResultPageMobile::on_btnZoomOutNotation_clicked);
    for (TNotation *n : {m_scoreOne, m_scoreTwoTop, m_scoreTwoBottom})
        connect(n, &TNotation::Clicked, this, &TResultPageMobile::notation_clicked);
    // The filter sees keys before the button does, which is how Space can be withheld from it.
    m_defaultButton->installEventFilter(this);
    // The canvas is the part that changes size when a score is laid out again, so it is watched
    // rather than the TNotation around it.
    for (TNotation *n : {m_scoreOne, m_scoreTwoTop, m_scoreTwoBottom})
        n->canvas()->installEventFilter(this);
    // Without a drill the reset brings the page to its neutral state and leaves the check box for
    // correct answers as set above, ticked.
    reset(nullptr);
}

TResultPageMobile::~TResultPageMobile() = default;

// The page's own texts; the verdict, the captions, the play buttons of the
// text page and the continue text are set for every answer.
void TResultPageMobile::retranslateUi()
{
    m_btnReplayQuestion->setText(tr("Play Question"));
    m_btnReplayAnswer->setText(tr("Play Your Answer"));
    m_btnReplaySinging->setText(tr("Play Singing"));
    m_showMessageForCorrect->setText(tr("Show message for correct answers"));
    m_playMetronome->setText(tr("Metronome"));
    m_btnZoomIn->setToolTip(tr("Zoom in"));
    m_btnZoomOut->setToolTip(tr("Zoom out"));
}

void TResultPageMobile::changeEvent(QEvent *event)
{
    // the page lives on between questions without a parent: it follows a
    // language change by itself
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

// Call this before any show method or setter of a new question, since it wipes what they store. A
// null drill is allowed; the members that read m_drill test it first.
void TResultPageMobile::reset(TDrill *drill)
{
    m_drill = drill;
    m_ignoreSpaceKey = false;
    correctTextMinWidth = 400;
    m_playSound = true;
    preferredSize = QSize();
    // a wide review of one drill (growing chords, progressions) leaves no least width to the next
    setMinimumSize(0, 0);
    m_smallCaptions = false;
    m_lowerHidden = false;
    // The slots hold pointers into the previous question's scores and MIDI data, so they must be
    // emptied before those go away. A part or measure of -1 means that none is singled out.
    for (Replay &r : m_replays) {
        r.notes.clear();
        r.midi = nullptr;
        r.notation = nullptr;
        r.part = -1;
        r.measure = -1;
    }
    // Zero stands for no media content; any other value makes replay prefer that content for the
    // question and the correct answer.
    m_questionContent = 0;
    // the pages share one stack, whose least size is the largest page's
    for (QWidget *w : std::initializer_list<QWidget *>{m_scoreOne, m_scoreTwoTop, m_scoreTwoBottom, m_scoreTwoScroll})
        w->setMinimumHeight(0);
    setPlayButtonsVisible(false, false, false);
    // a drill that named the play buttons its own way names them for itself only
    setPlayButtonTexts(tr("Play my answer"), tr("Play question"), tr("Play correct answer"));
    removeCustomWidget();
    if (drill) {
        // Setting the box from code does not emit clicked, so the drill's own setting is read here
        // without being written back.
        m_showMessageForCorrect->setChecked(drill->showCorrectAnswers());
        m_showMessageForCorrect->setVisible(true);
    }
    m_messageText->clear();
    m_scoreTwoTopCaption->setText(tr("Correct answer"));
    m_scoreTwoBottomCaption->setText(tr("Your answer"));
    // Undoes setLowerNotationVisible, setNotationIconsVisible and setUpperCaptionVisible, together
    // with m_lowerHidden cleared above.
    for (QWidget *w : std::initializer_list<QWidget *>{m_scoreTwoTopCaption, m_scoreTwoBottomCaption,
                                                       m_scoreTwoTopIcon, m_scoreTwoBottomIcon, m_scoreTwoBottom})
        w->setVisible(true);
    // Repolishing the page is needed just when the property really changes, so an answer with
    // normal captions skips it.
    if (property("scoreTwoCaptionSmall").toBool()) {
        setProperty("scoreTwoCaptionSmall", false);
        repolish(this);
    }
    m_playMetronome->setChecked(false);
    m_playMetronome->setVisible(false);
    // These parts are opt-in: a setter shows what an answer needs, and prepare brings the bottom
    // row back if it has something to offer.
    for (QWidget *w : std::initializer_list<QWidget *>{m_scoreTwoMessage, m_scoreTwoMessageBottom,
                                                       m_scoreOneMessageBottom, m_bottomWidget, m_btnReplayAnswer,
                                                       m_btnReplayQuestion, m_btnReplaySinging})
        w->setVisible(false);
}

void TResultPageMobile::setContinueText(const QString &text)
{
    m_defaultButton->setText(text);
}

// A notation of the two-notation page is as tall as its content, with room
// for the horizontal scroll bar when the content is wider than the view.
// Its layout follows its width (systems wrap), so the height is fitted again
// whenever the content changes size.
void TResultPageMobile::fitNotationHeight(TNotation *notation)
{
    notation->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Once the score is on screen, the real widths tell whether a horizontal scroll bar is needed.
    // Before that the widths are not settled, so the bar count stands in: one bar is taken to fit,
    // two or more to be wide.
    const bool wide = notation->canvas() && notation->isVisible()
                          ? notation->canvas()->width() > notation->viewport()->width()
                          : notation->barCount() > 1;
    const int height = notation->requiredHeight(wide);
    // Setting the height only on a change keeps the fit from starting another layout pass, whose
    // resize events would schedule the next fit.
    if (notation->minimumHeight() != height)
        notation->setMinimumHeight(height);
}

// The tallest a notation area may grow before it scrolls: two thirds of the
// screen leave room for the verdict and the buttons.
int TResultPageMobile::notationHeightLimit() const
{
    // On a screen with 1080 usable pixels the limit is 720; on one with 240 the two thirds would
    // be 160, so the floor of 200 applies. With no screen known it is 600.
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? qMax(200, s->availableGeometry().height() * 2 / 3) : 600;
}

// Merges a burst of resize events into one fit, run from the event loop once the current event is
// finished. Changing minimum heights right inside a resize would interfere with the layout still
// under way. Passing this as context drops the call if the page is destroyed first.
void TResultPageMobile::scheduleNotationFit()
{
    if (m_fitPending)
        return;
    m_fitPending = true;
    QTimer::singleShot(0, this, [this] {
        // The flag is cleared before the fit so that a resize caused by the fit itself can
        // schedule another round; cleared afterwards, such a request would be lost.
        m_fitPending = false;
        fitShownNotations();
    });
}

// Every note, ledger line and staff of the shown notations is visible: the
// notations take their content's height, and the two-notation page's scroll
// area shows all of them up to the height limit.
void TResultPageMobile::fitShownNotations()
{
    // A page whose window the drill window gave the size of its host keeps that
    // size: its notations take the room there is and scroll within it, where
    // asking for more would push them out of the window.
    const bool fitted = window() && window()->property("fittedToHost").toBool();
    if (isTwoNotationPage()) {
        fitNotationHeight(m_scoreTwoTop);
        // A hidden lower score must not take part, as a height given to it would be for something
        // the student does not see.
        if (!m_lowerHidden)
            fitNotationHeight(m_scoreTwoBottom);
        QWidget *frame = m_scoreTwoScroll->widget();
        // Makes the layout take in the minimum heights just set, so that the size hint read next
        // counts them.
        frame->layout()->activate();
        // With a limit of 720, content of 500 gets 500 and is shown whole, while content of 900
        // gets 720 and scrolls. In a window fitted to its host the minimum drops to 0.
        const int wanted = fitted ? 0 : qMin(frame->sizeHint().height(), notationHeightLimit());
        if (m_scoreTwoScroll->minimumHeight() != wanted)
            m_scoreTwoScroll->setMinimumHeight(wanted);
    } else if (isSingleNotationPage()) {
        // The argument says whether the score is wider than its view, so that the height leaves
        // room for the horizontal scroll bar.
        const int wanted = fitted ? 0
                                  : qMin(m_scoreOne->requiredHeight(m_scoreOne->canvas()->width()
                                                                    > m_scoreOne->viewport()->width()),
                                         notationHeightLimit());
        if (m_scoreOne->minimumHeight() != wanted)
            m_scoreOne->setMinimumHeight(wanted);
    }
}

// The last step before the page is shown, called when the page has been chosen and filled. It
// turns the drill's result into verdict, pictures and sound, and then settles the layout. Content
// added afterwards would need relayout to get its height.
void TResultPageMobile::prepare()
{
    const bool correct = m_drill && m_drill->answerCorrect;
    const bool teacher = m_drill && m_drill->evaluateAnswerLater;
    // An answer left to the teacher is dressed like a correct one. With answerCorrect false and
    // evaluateAnswerLater true the student sees the tick and the green style, reads "Teacher will
    // evaluate" and hears no answer sound.
    const bool verdictShown = correct || teacher;
    if (!property("correct").isValid() || property("correct").toBool() != verdictShown) {
        setProperty("correct", verdictShown);
        // The property sits on the page, but the rule that depends on it colours the verdict
        // label, so it is the label that has to be polished again.
        repolish(m_correctText);
    }
    m_imageTickCross->setImage(verdictShown ? QStringLiteral(":/images/correcttick.png")
                                            : QStringLiteral(":/images/incorrectcross.png"));
    // The caption icons are chosen here from m_smallCaptions, so setSmallCaptions has to be called
    // before prepare for icon and text to match.
    m_scoreTwoTopIcon->setImage(m_smallCaptions ? QStringLiteral(":/images/tick_small.png")
                                                : QStringLiteral(":/images/tick.png"));
    m_scoreTwoBottomIcon->setImage(m_smallCaptions ? QStringLiteral(":/images/cross_small.png")
                                                   : QStringLiteral(":/images/cross.png"));
    if (m_playSound && !teacher)
        playAnswerSound(correct);
    if (correctTextMinWidth > 0)
        m_correctText->setMinimumWidth(correctTextMinWidth);
    // A correct answer wins over the teacher case: if both flags are set the text is "Correct!".
    m_correctText->setText(correct ? tr("Correct!") : teacher ? tr("Teacher will evaluate") : tr("Incorrect Answer"));
    // Hides the line above the score when the drill gave no feedback, so that no empty gap
    // remains.
    if (isSingleNotationPage())
        m_scoreOneMessage->setVisible(!m_scoreOneMessage->text().isEmpty());
    // Gives Return and Space a target at once. showPage later remembers this focus and restores it
    // after moving the page into the dialog.
    m_defaultButton->setFocus();
    m_defaultButton->setDefault(true);
    QWidget *current = m_pages->currentWidget() ? m_pages->currentWidget() : this;
    QList<TNotation *> notations = current->findChildren<TNotation *>();
    // findChildren looks below the current page but not at the page itself, and a custom widget
    // shown without a caption may be a TNotation.
    if (auto *n = qobject_cast<TNotation *>(current))
        notations.prepend(n);
    for (TNotation *n : notations) {
        // Visibility is asked relative to the current page because the window is usually not open
        // yet, when isVisible would be false for each score.
        if (n->isVisibleTo(current) && n->justified == njMulti) {
            n->justified = njSingle;
            n->relayout();
        }
    }
    // after the last layout change, so the heights match what is drawn
    fitShownNotations();
    updateBottomRow();
    // An unset preferredSize is QSize(-1, -1), which differs from (0, 0), so the page is adjusted
    // by default. Just an explicit (0, 0) keeps the present size.
    if (preferredSize != QSize(0, 0))
        adjustSize();
    // Sent after the sizes and the focus are settled, so a receiver finds the page complete.
    emit active();
}

// The row of the check boxes and zoom buttons shows whenever one of them is
// offered; without it none of them could be reached.
void TResultPageMobile::updateBottomRow()
{
    // The row itself has been hidden by reset, which makes isVisible false for everything in it.
    // isVisibleTo leaves the row's own state out and tells which controls were offered.
    bool any = false;
    for (QWidget *w : std::initializer_list<QWidget *>{m_showMessageForCorrect, m_playMetronome, m_btnZoomIn,
                                                       m_btnZoomOut})
        any = any || w->isVisibleTo(m_bottomWidget);
    m_bottomWidget->setVisible(any);
}

void TResultPageMobile::setZoomButtonsVisible(bool visible)
{
    m_btnZoomIn->setVisible(visible);
    m_btnZoomOut->setVisible(visible);
}

// ---- Layouts

void TResultPageMobile::showTextPage(const QString &text, Qt::Alignment alignment)
{
    // Gives a short text a reasonable line length; reset takes the minimum back for the next
    // question.
    setMinimumWidth(500);
    m_pages->setCurrentWidget(m_pageMessage);
    m_messageText->setText(text);
    m_messageText->setAlignment(alignment);
    setZoomButtonsVisible(false);
}

// Empties the single score and sets its defaults, so it has to come before
// setSingleNotationContent, addSingleNotationPart and setTapMarks. The time signature stored here
// is the one setSingleNotationContent later uses to lay out the notes.
void TResultPageMobile::showSingleNotationPage(int timeSignature, const QString &barText1, const QString &barText2)
{
    m_pages->setCurrentWidget(m_pageOneScore);
    setZoomButtonsVisible(true);
    m_scoreOneMessage->setText(m_drill ? m_drill->feedback : QString());
    m_scoreOne->reset();
    m_scoreOne->justified = njSingle;
    m_scoreOne->systemsValign = nvaMiddle;
    m_scoreOne->measureMinimumAbove = 0;
    m_scoreOne->measureMinimumBelow = 0;
    m_scoreOne->defaultTimeSig = timeSignature;
    m_scoreOne->defaultBeamGrouping = barText1;
    m_scoreOne->defaultBeatGrouping = barText2;
    // The tap counts stay hidden unless setTapMarks follows.
    m_scoreOneTapCounts->hide();
}

void TResultPageMobile::resetNotation(TNotation *notation)
{
    notation->reset();
    notation->setMargin(0);
    notation->measureMarginBottom = 0;
    notation->measureMarginTop = 4;
    // a few pixels keep note heads and accidentals at the edge from being cut
    notation->systemMarginBottom = 4;
    notation->systemMarginTop = 4;
    notation->measureMinimumAbove = 0;
    notation->measureMinimumBelow = 0;
}

// Starts both scores afresh, so notes, captions in small size and feedback have to be set after
// this call.
void TResultPageMobile::showTwoNotationPage()
{
    m_pages->setCurrentWidget(m_pageTwoScore);
    setZoomButtonsVisible(true);
    m_scoreTwoMessage->setText(m_drill ? m_drill->feedback : QString());
    // The drill's feedback is put in place but not shown; setFeedbackText with a text that is not
    // empty brings the line up.
    m_scoreTwoMessage->hide();
    resetNotation(m_scoreTwoTop);
    resetNotation(m_scoreTwoBottom);
    m_smallCaptions = false;
    // The scroll area is reused, so it would otherwise open where the student left the previous
    // answer.
    m_scoreTwoScroll->verticalScrollBar()->setValue(0);
}

// Makes a score outside the built-in pages clickable for replay. The unique connection ignores a
// second call for the same score, where a doubled one would start the replay twice per click. Null
// is ignored.
void TResultPageMobile::connectNotation(TNotation *notation)
{
    if (notation)
        connect(notation, &TNotation::Clicked, this, &TResultPageMobile::notation_clicked, Qt::UniqueConnection);
}

// Puts a widget of the caller's into the stack and takes it over: the next call, or reset, deletes
// it. A null widget just removes the previous one.
void TResultPageMobile::showCustomWidget(QWidget *widget, const QString &caption)
{
    removeCustomWidget();
    if (!widget)
        return;
    const QString feedback = m_drill ? m_drill->feedback : QString();
    const bool correct = m_drill && m_drill->answerCorrect;
    QWidget *shown = widget;
    // A wrapper with a line of text is built for a given caption, or for a wrong answer whose
    // feedback says more than the verdict does. Feedback "Too high" gets a line, "Incorrect." does
    // not, and a caption takes the place of the feedback.
    if (!caption.isEmpty() || (!correct && !feedback.isEmpty() && feedback != QLatin1String("Incorrect."))) {
        shown = new QWidget;
        shown->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
        auto *layout = new QVBoxLayout(shown);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *label = new QLabel(caption.isEmpty() ? feedback : caption, shown);
        label->setObjectName(QStringLiteral("customWidgetCaption"));
        label->setWordWrap(true);
        layout->addWidget(label);
        // A widget of fixed height is pinned to the top left and its cell takes the spare height;
        // any other policy lets the widget be sized by the layout.
        if (widget->sizePolicy().verticalPolicy() == QSizePolicy::Fixed)
            layout->addWidget(widget, 1, Qt::AlignLeft | Qt::AlignTop);
        else
            layout->addWidget(widget, 0);
    }
    m_pages->addWidget(shown);
    m_pages->setCurrentWidget(shown);
    // The wrapper is remembered rather than the widget inside, so deleting it removes both.
    m_customWidget = shown;
    setZoomButtonsVisible(false);
    correctTextMinWidth = 0;
    auto *notation = qobject_cast<TNotation *>(widget);
    // Only the widget itself or the first score found inside it becomes clickable; a widget with
    // no score yields null, which connectNotation ignores.
    connectNotation(notation ? notation : widget->findChild<TNotation *>());
}

// The stack's removeWidget does not delete, so the widget is detached and deleted here. The
// deletion is deferred because this can run while an event of that widget is still being handled.
void TResultPageMobile::removeCustomWidget()
{
    if (m_customWidget) {
        m_pages->removeWidget(m_customWidget);
        m_customWidget->hide();
        m_customWidget->setParent(nullptr);
        m_customWidget->deleteLater();
    }
    m_customWidget = nullptr;
}

bool TResultPageMobile::isSingleNotationPage() const
{
    return m_pages->currentWidget() == m_pageOneScore;
}

bool TResultPageMobile::isTwoNotationPage() const
{
    return m_pages->currentWidget() == m_pageTwoScore;
}

// Scales 200 pixels from 96 dpi to the page's resolution, dropping the fraction: 144 dpi gives
// 300.
int TResultPageMobile::extraHeight() const
{
    return int(200 * (logicalDpiY() / 96.0));
}

// ---- Notation content

void TResultPageMobile::setSingleNotationContent(const QString &partName, const QList<TMidiPlayNote> *notes,
                                                 int clef, int keyAccidentals, int keyTonality, int staffLines)
{
    // Each call adds a part to what the score already holds, so several calls build a score of
    // several parts. Clef, key and staff lines are set before the notes are laid into the part.
    TNotationPart *part = m_scoreOne->insertPart(-1);
    part->setClef(chosenClef(clef, notes));
    applyKey(part, keyAccidentals);
    part->staffLines = staffLines;
    // Zero or less means that no tonality was given, and the score keeps the one it has.
    if (keyTonality > 0)
        m_scoreOne->tonality = keyTonality;
    part->setPlayNotesInTime(noteList(notes), m_scoreOne->defaultTimeSig, 0, part->stemDirections.dirs[0], true);
    part->setStaffLines(staffLines, -1);
    part->partName = partName;
    // The bars are brought in step with the new part before the layout runs; the other methods
    // that fill a score keep the same order.
    m_scoreOne->syncBarsAndMeasures();
    m_scoreOne->relayout();
}

void TResultPageMobile::addSingleNotationPart(const QString &partName, const TNotationPart *source)
{
    if (!source)
        return;
    // The score gets its own copy under a new name, and the source stays with the caller
    // unchanged.
    TNotationPart *part = source->clone(true);
    part->partName = partName;
    m_scoreOne->appendPart(part);
    m_scoreOne->syncBarsAndMeasures();
    m_scoreOne->relayout();
}

void TResultPageMobile::setNotationPitches(const QList<TMidiPlayNote> *upperNotes,
                                           const QList<TMidiPlayNote> *lowerNotes, int keyAccidentals,
                                           int keyTonality, int clef, int timeSignature)
{
    // Both scores share key and time signature, but with the clef left open each list picks its
    // own, so a low answer and a high question may show different clefs.
    const QList<TMidiPlayNote> *lists[2] = {upperNotes, lowerNotes};
    TNotation *scores[2] = {m_scoreTwoTop, m_scoreTwoBottom};
    for (int i = 0; i < 2; ++i) {
        TNotation *score = scores[i];
        score->defaultClefType = chosenClef(clef, lists[i]);
        score->setSignedKey(keyAccidentals);
        if (keyTonality > 0)
            score->tonality = keyTonality;
        score->defaultTimeSig = timeSignature;
        score->justified = njSingleMiddle;
        // Clearing first makes a repeated call replace the notes, unlike setNotationEvents, which
        // adds a part each time.
        score->clear();
        TNotationPart *part = score->insertPart(-1);
        // One measure holding every note, whatever the time signature shows.
        part->setPlayNotesInTime(noteList(lists[i]), TTimeSigClass::tsNone, 0, part->stemDirections.dirs[0], true);
        score->syncBarsAndMeasures();
        score->relayout();
    }
}

void TResultPageMobile::setNotationPitches(const QList<TMidiPlayNote> *upperNotes,
                                           const QList<TMidiPlayNote> *lowerNotes, const TKey &key, int clef,
                                           int timeSignature)
{
    setNotationPitches(upperNotes, lowerNotes, signedAccidentals(key), key.keyTonality, clef, timeSignature);
}

// Fills one of the two scores, so upper and lower can differ in clef and key. The part is added to
// what the score already holds; showTwoNotationPage is what empties it.
void TResultPageMobile::setNotationEvents(bool upper, const QList<TMidiPlayNote> *notes, int clef,
                                          int keyAccidentals, int keyTonality)
{
    TNotation *score = upper ? m_scoreTwoTop : m_scoreTwoBottom;
    score->justified = njSingle;
    TNotationPart *part = score->insertPart(-1);
    const int chosen = chosenClef(clef, notes);
    part->setClef(chosen);
    part->staffLines = chosen == NotationClef::Percussion ? 1 : 5;
    // Percussion is written on a single line without a key signature, so the given accidentals are
    // ignored for it. The test uses the chosen clef, which may have come from the notes.
    if (chosen == NotationClef::Percussion) {
        part->keyCount = 0;
        part->keyKind = 2;
    } else {
        applyKey(part, keyAccidentals);
    }
    if (keyTonality > 0)
        score->tonality = keyTonality;
    part->setPlayNotesInTime(noteList(notes), TTimeSigClass::tsNone, 0, part->stemDirections.dirs[0], true);
    part->setStaffLines(part->staffLines, -1);
    score->syncBarsAndMeasures();
    score->relayout();
}

void TResultPageMobile::setNotationEvents(bool upper, const QList<TMidiPlayNote> *notes, int clef, const TKey &key)
{
    setNotationEvents(upper, notes, clef, signedAccidentals(key), key.keyTonality);
}

// Needs the single score filled beforehand, because the marks go to its part 0. With no part the
// counts still appear, but no marks are stored. A time scale set earlier is kept.
void TResultPageMobile::setTapMarks(const QList<TTapItem> &taps, const TTapResultCounts &counts)
{
    m_scoreOne->setTapLegend(m_scoreOneTapCounts, counts);
    m_scoreOneTapCounts->show();
    if (m_scoreOne->partCount() > 0)
        m_scoreOne->setPartTaps(0, tapMarks(taps));
    // taps are drawn only over bars laid out in proportion to time
    if (m_scoreOne->timeScale <= 0)
        m_scoreOne->setTimeScale(1, 5);
}

TTapMarkList TResultPageMobile::tapMarks(const QList<TTapItem> &taps)
{
    // Taps count 1024 ticks to the whole note, the score 9600.
    TTapMarkList marks;
    for (const TTapItem &tap : taps) {
        TTapMark mark;
        // The ratio 9600 to 1024 is 75 to 8. A quarter at 256 ticks becomes 256 * 75 / 8 = 2400, a
        // quarter of 9600. The product comes first, since 75 / 8 on its own would be cut to 9.
        mark.time = tap.time * 75 / 8;
        mark.flag = tap.question;
        mark.kind = tap.result;
        mark.barIndex = tap.drawBarIndex;
        mark.colour = tap.resultColour();
        marks.append(mark);
    }
    return marks;
}

// Lays out the visible scores again and fits their heights at once rather than waiting for a
// resize event. On the text page or a custom widget the list stays empty and nothing changes.
void TResultPageMobile::relayout()
{
    QList<TNotation *> shown;
    if (isTwoNotationPage()) {
        shown << m_scoreTwoTop;
        if (!m_lowerHidden)
            shown << m_scoreTwoBottom;
    } else if (isSingleNotationPage()) {
        shown << m_scoreOne;
    }
    for (TNotation *n : shown)
        n->relayout();
    fitShownNotations();
}

// ---- Captions and texts

void TResultPageMobile::setNotationCaptions(const QString &upper, const QString &lower)
{
    m_scoreTwoTopCaption->setText(upper);
    m_scoreTwoBottomCaption->setText(lower);
    // A lower text that is not empty shows the caption again, so this call belongs before
    // setLowerNotationVisible(false).
    m_scoreTwoBottomCaption->setVisible(!lower.isEmpty());
}

void TResultPageMobile::setUpperCaptionVisible(bool visible)
{
    m_scoreTwoTopCaption->setVisible(visible);
    m_scoreTwoTopIcon->setVisible(visible);
}

// Call it after showTwoNotationPage, which clears m_smallCaptions. The property resizes the texts
// now, while the matching pictures follow in prepare.
void TResultPageMobile::setSmallCaptions(bool small)
{
    m_smallCaptions = small;
    setProperty("scoreTwoCaptionSmall", small);
    repolish(this);
}

void TResultPageMobile::setFeedbackText(const QString &text)
{
    // The label depends on the page showing now, so the page has to be chosen first. Anything but
    // the single-score page writes to the two-score page's line.
    QLabel *label = isSingleNotationPage() ? m_scoreOneMessage : m_scoreTwoMessage;
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

void TResultPageMobile::setInfoText(const QString &text)
{
    m_scoreOneMessageBottom->setText(text);
    m_scoreOneMessageBottom->setVisible(!text.isEmpty());
}

void TResultPageMobile::setLowerInfoText(const QString &text)
{
    m_scoreTwoMessageBottom->setText(text);
    m_scoreTwoMessageBottom->setVisible(!text.isEmpty());
}

// The arguments run user, question, correct, while the buttons stand in the order question,
// correct, user. setPlayButtonsVisible takes the same argument order.
void TResultPageMobile::setPlayButtonTexts(const QString &user, const QString &question, const QString &correct)
{
    m_btnPlayUserAnswer->setText(user);
    m_btnPlayQuestion->setText(question);
    m_btnPlayCorrectAnswer->setText(correct);
}

void TResultPageMobile::setPlayButtonsVisible(bool user, bool question, bool correct)
{
    m_btnPlayUserAnswer->setVisible(user);
    m_btnPlayQuestion->setVisible(question);
    m_btnPlayCorrectAnswer->setVisible(correct);
}

void TResultPageMobile::setLowerNotationVisible(bool visible)
{
    // Remembered in a flag because fitShownNotations and relayout must skip the lower score even
    // while the page itself is not yet visible.
    m_lowerHidden = !visible;
    m_scoreTwoBottom->setVisible(visible);
    // Showing the lower score does not bring up a caption that has no text.
    m_scoreTwoBottomCaption->setVisible(visible && !m_scoreTwoBottomCaption->text().isEmpty());
    m_scoreTwoBottomIcon->setVisible(visible);
}

void TResultPageMobile::setNotationIconsVisible(bool visible)
{
    m_scoreTwoTopIcon->setVisible(visible);
    m_scoreTwoBottomIcon->setVisible(visible);
}

void TResultPageMobile::setReplayQuestionVisible(bool visible)
{
    m_btnReplayQuestion->setVisible(visible);
}

void TResultPageMobile::setReplayAnswerVisible(bool visible)
{
    m_btnReplayAnswer->setVisible(visible);
}

void TResultPageMobile::setReplaySingingVisible(bool visible)
{
    m_btnReplaySinging->setVisible(visible);
}

void TResultPageMobile::setMetronomeBoxVisible(bool visible)
{
    m_playMetronome->setVisible(visible);
    // An offered metronome starts ticked. Hiding the box also unticks it, so a replay cannot keep
    // a metronome the student has no means to turn off.
    m_playMetronome->setChecked(visible);
}

void TResultPageMobile::setShowMessageForCorrectVisible(bool visible)
{
    m_showMessageForCorrect->setVisible(visible);
    // Ticking from code does not emit clicked, so the drill's setting stays untouched until the
    // student uses the box.
    if (visible)
        m_showMessageForCorrect->setChecked(true);
}

void TResultPageMobile::setMessageVisible(bool visible)
{
    m_messageText->setVisible(visible);
}

// ---- Replays

void TResultPageMobile::setPlayback(Source which, TNotation *notation, int part, int measure)
{
    Replay &r = m_replays[which];
    r.notation = notation;
    r.part = part;
    r.measure = measure;
    if (!notation)
        return;
    notation->setMouseMode(nmmSelectToPlay, false);
    notation->setPlayIndicatorVisible(false);
    // A measure outranks a part: measure 2 selects npmMeasure, part 0 without a measure selects
    // npmPart, and -1 for both selects npmAll. The mode belongs to the score, so when two sources
    // share one score the last call decides it.
    notation->playUnits = measure >= 0 ? npmMeasure : part < 0 ? npmAll : npmPart;
}

// These three bind a source to a part, and a part of -1 means the whole score.
void TResultPageMobile::setUserAnswerPlayback(TNotation *notation, int part)
{
    setPlayback(UserSource, notation, part, -1);
}

void TResultPageMobile::setCorrectAnswerPlayback(TNotation *notation, int part)
{
    setPlayback(CorrectSource, notation, part, -1);
}

void TResultPageMobile::setQuestionPlayback(TNotation *notation, int part)
{
    setPlayback(QuestionSource, notation, part, -1);
}

// The measure variants leave the part at -1, so replay plays the measure across the score's parts.
void TResultPageMobile::setUserAnswerMeasurePlayback(TNotation *notation, int measure)
{
    setPlayback(UserSource, notation, -1, measure);
}

void TResultPageMobile::setCorrectAnswerMeasurePlayback(TNotation *notation, int measure)
{
    setPlayback(CorrectSource, notation, -1, measure);
}

void TResultPageMobile::setQuestionMeasurePlayback(TNotation *notation, int measure)
{
    setPlayback(QuestionSource, notation, -1, measure);
}

// The files are not copied, so they must stay alive until the next reset. The flag applies to all
// three, and a slot with a file plays it in preference to its note list.
void TResultPageMobile::setPlaybackMidiFiles(TSMF *user, TSMF *question, TSMF *correct, bool takeMeterAndTempo)
{
    m_replays[UserSource].midi = user;
    m_replays[QuestionSource].midi = question;
    m_replays[CorrectSource].midi = correct;
    m_midiTakesMeterAndTempo = takeMeterAndTempo;
}

void TResultPageMobile::setAnswerListCopies(const QList<TMidiPlayNote> *user, const QList<TMidiPlayNote> *question,
                                            const QList<TMidiPlayNote> *correct)
{
    m_midiTakesMeterAndTempo = false;
    // The loop index is used directly as the slot, so this order has to agree with the numbering
    // of Source. The notes are copied, so the caller's lists may go afterwards. A null list leaves
    // its slot as it was.
    const QList<TMidiPlayNote> *lists[3] = {user, question, correct};
    for (int i = 0; i < 3; ++i) {
        if (lists[i]) {
            m_replays[i].notes.clear();
            m_replays[i].notes.append(*lists[i]);
        }
    }
}

// Plays a source from the first thing available: media content for the question or correct answer,
// then a MIDI file, then the note list, then the score itself. A bound score is prepared in any
// case, so that it is the receiver even when the sound comes from elsewhere. With nothing set the
// call just stops the current sound.
void TResultPageMobile::replay(Source which)
{
    if (which == QuestionSource)
        replayStopMidi();
    else
        stopAllSound();
    Replay &r = m_replays[which];
    if (TNotation *n = r.notation) {
        replaySetNotationReceiver(n);
        // Measure 0 and "no measure" both begin at tick 0; later measures ask the score where
        // their bar starts.
        const int start = r.measure >= 1 ? n->barStartTick(r.measure) : 0;
        // Without a chosen part the range covers the whole score, so with three parts it runs from
        // 0 to 2. With a part, both ends are that part.
        if (r.part < 0)
            n->setPlayRange(0, n->partCount() - 1, start);
        else
            n->setPlayRange(r.part, r.part, start);
    }
    // The correct answer of a library question is the question's media.
    if (which != UserSource && m_questionContent != 0) {
        playQuestionContent(m_questionContent, this);
        return;
    }
    if (r.midi) {
        // The metronome box counts for this branch only; note lists and scores are played without
        // looking at it.
        replayPlaySMF(*r.midi, m_midiTakesMeterAndTempo, m_playMetronome->isChecked());
        return;
    }
    if (!r.notes.isEmpty()) {
        replayPlayNotes(r.notes);
        return;
    }
    if (r.notation)
        replayPlayScore(r.notation, r.measure);
}

// Finds the source behind a click by the closest match: its measure, then its part, then a source
// bound to no part. If the user's answer is part 0 and the correct one part 1 of the same score, a
// click on part 1 plays the correct answer. On a tie the order is user, question, correct.
void TResultPageMobile::notation_clicked()
{
    auto *n = qobject_cast<TNotation *>(sender());
    // The score is known only through the signal's sender, so a direct call does nothing.
    if (!n)
        return;
    const int clickedPart = n->hover.partIndex;
    const int clickedMeasure = n->hover.barIndex;
    const Source order[3] = {UserSource, QuestionSource, CorrectSource};
    bool anyMeasure = false, anyPart = false;
    for (const Replay &r : m_replays) {
        anyMeasure = anyMeasure || r.measure >= 0;
        anyPart = anyPart || r.part >= 0;
    }
    if (anyMeasure) {
        for (Source s : order) {
            const Replay &r = m_replays[s];
            if (r.notation == n && r.measure >= 0 && r.measure == clickedMeasure) {
                replay(s);
                return;
            }
        }
    }
    if (anyPart) {
        for (Source s : order) {
            const Replay &r = m_replays[s];
            if (r.notation == n && r.part >= 0 && r.part == clickedPart) {
                replay(s);
                return;
            }
        }
    }
    // Also reached when a click misses the bound measures; the first source on this score without
    // a part is then played from its own measure.
    for (Source s : order) {
        const Replay &r = m_replays[s];
        if (r.notation == n && r.part < 0) {
            replay(s);
            return;
        }
    }
}

void TResultPageMobile::playQuestion_clicked()
{
    replay(QuestionSource);
}

void TResultPageMobile::playCorrectAnswer_clicked()
{
    replay(CorrectSource);
}

void TResultPageMobile::playUserAnswer_clicked()
{
    replay(UserSource);
}

void TResultPageMobile::on_btnReplayAnswer_clicked()
{
    replay(UserSource);
}

void TResultPageMobile::on_btnReplayQuestion_clicked()
{
    replay(QuestionSource);
}

void TResultPageMobile::on_btnReplaySinging_clicked()
{
    // The student's recording has no slot in m_replays, so running MIDI is stopped here instead of
    // by replay.
    replayStopMidi();
    replayPlayRecording(this);
}

void TResultPageMobile::on_btnPlayQuestion_clicked()
{
    replay(QuestionSource);
}

void TResultPageMobile::on_btnPlayCorrectAnswer_clicked()
{
    replay(CorrectSource);
}

void TResultPageMobile::on_btnPlayUserAnswer_clicked()
{
    replay(UserSource);
}

void TResultPageMobile::on_btnZoomInNotation_clicked()
{
    if (isSingleNotationPage()) {
        m_scoreOne->zoomIn();
    } else if (isTwoNotationPage()) {
        // Both scores zoom together, so that the two answers stay comparable in size, and are
        // refitted at once. The single score above gets its new height when its canvas resizes.
        m_scoreTwoTop->zoomIn();
        m_scoreTwoBottom->zoomIn();
        relayout();
    }
}

void TResultPageMobile::on_btnZoomOutNotation_clicked()
{
    if (isSingleNotationPage()) {
        m_scoreOne->zoomOut();
    } else if (isTwoNotationPage()) {
        m_scoreTwoTop->zoomOut();
        m_scoreTwoBottom->zoomOut();
        relayout();
    }
}

// Caps the texts at the visible width, because a wide score stretches the frame and the labels
// would otherwise wrap beyond the view. With a viewport of 700, side margins of 10 each, spacing 6
// and an icon 43 wide, messages get 680 and captions 631. The floors of 100 and 50 keep a tiny
// window from squeezing them to nothing.
void TResultPageMobile::fitTwoNotationTexts()
{
    QWidget *frame = m_scoreTwoScroll->widget();
    const QMargins margins = frame->layout()->contentsMargins();
    const int shown = qMax(100, m_scoreTwoScroll->viewport()->width() - margins.left() - margins.right());
    // A layout can report a negative spacing, which would make the captions wider than the room
    // they have.
    const int spacing = qMax(0, frame->layout()->spacing());
    m_scoreTwoMessage->setMaximumWidth(shown);
    m_scoreTwoMessageBottom->setMaximumWidth(shown);
    m_scoreTwoTopCaption->setMaximumWidth(qMax(50, shown - m_scoreTwoTopIcon->sizeHint().width() - spacing));
    m_scoreTwoBottomCaption->setMaximumWidth(qMax(50, shown - m_scoreTwoBottomIcon->sizeHint().width() - spacing));
}

// Serves three kinds of watched objects: the scroll area's viewport, the canvases of the scores
// and the default button. The viewport returns early so that its resize does not also schedule a
// fit of the heights.
bool TResultPageMobile::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_scoreTwoScroll->viewport()) {
        if (event->type() == QEvent::Resize)
            fitTwoNotationTexts();
        return QWidget::eventFilter(watched, event);
    }
    // a notation laid out anew (zoom, a new width) changes its content's size
    if (event->type() == QEvent::Resize && watched->isWidgetType() && watched != m_defaultButton)
        scheduleNotationFit();
    if (watched == m_defaultButton && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Swallowing the press keeps Space from triggering the button, so a student who uses that
        // key during the drill does not close the result by accident.
        if (key == Qt::Key_Space && m_ignoreSpaceKey)
            return true;
        // With a modifier held the key passes through untouched.
        if (key == Qt::Key_Y && static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier) {
            btnYes_clicked();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TResultPageMobile::btnYes_clicked()
{
    // The sound stops before the signal goes out, because the signal closes the dialog. The value
    // 1 becomes the dialog's result, which showPage reads as consent.
    stopAllSound();
    emit finished(1);
}

void TResultPageMobile::on_showMessageForCorrect_clicked(bool checked)
{
    if (m_drill)
        m_drill->setShowCorrectAnswers(checked);
}

void TResultPageMobile::keyPressEvent(QKeyEvent *event)
{
    // The modifiers must be exactly Ctrl and Shift. The conditions run from left to right, so the
    // password is asked for just on this combination, and the drill is tested after it. The event
    // is passed on in each case.
    if (event->key() == Qt::Key_F12 && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)
        && askAdminPassword(this) && m_drill)
        m_drill->showInformation(this);
    QWidget::keyPressEvent(event);
}

// One form serves all drills and is reset on each call, so a caller must be done with the previous
// result before asking again. The parent matters only when the form is created. The QPointer turns
// null if the form is destroyed, and the next call then makes a new one.
TResultForm *resultFormFor(TDrill *drill, QWidget *parent)
{
    static QPointer<TResultForm> shared;
    if (!shared)
        shared = new TResultForm(parent);
    shared->reset(drill);
    return shared;
}

// ---- TResultDesktopForm

TResultDesktopForm::TResultDesktopForm(TResultPageMobile *page, bool closable, QWidget *parent)
    : TKorvunForm(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                              | (closable ? Qt::WindowCloseButtonHint : Qt::WindowFlags())),
      m_page(page)
{
}

void TResultDesktopForm::retranslateUi()
{
    if (m_page)
        m_page->retranslateUi();
}

void TResultDesktopForm::showEvent(QShowEvent *event)
{
    // An unset preferredSize is invalid and an empty one has no area; in both cases the dialog
    // keeps the size its layout gives it.
    if (m_page && m_page->preferredSize.isValid() && !m_page->preferredSize.isEmpty())
        resize(m_page->preferredSize);
    TKorvunForm::showEvent(event);
    // the review of a topic that asks for a large result page fills the page the drill window stands over
    if (auto *form = qobject_cast<TDrillForm *>(parentWidget()))
        form->fitResultToHost(this);
}

// Runs the page in a modal dialog and returns true if the student continued. The page is lent to
// the dialog and comes back hidden and without a parent, ready for the next question.
bool TResultDesktopForm::showPage(const QString &title, TResultPageMobile *page, bool closable, QWidget *parent)
{
    auto *dialog = new TResultDesktopForm(page, closable, parent);
    dialog->setWindowTitle(title);
    // finished carries 1 from the continue button and ends exec with that result; closing the
    // dialog otherwise gives 0, so the method returns false.
    connect(page, &TResultPageMobile::finished, dialog, &QDialog::done);
    auto *layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    // Adding the page to the layout gives it a new parent, which can lose the focus prepare set,
    // so it is remembered first and restored after the page is shown.
    QWidget *focus = page->focusWidget();
    layout->addWidget(page);
    // The page was hidden explicitly at the end of the previous round, so opening the dialog would
    // not show it by itself.
    page->show();
    if (focus)
        focus->setFocus();
    const int answer = dialog->exec();
    layout->removeWidget(page);
    // The dialog is deleted later, not now, so until then a signal from the reused page could
    // still reach it.
    page->disconnect(dialog);
    page->hide();
    // The page has to leave the dialog before the dialog is deleted, since Qt deletes children
    // along with their parent.
    page->setParent(nullptr);
    dialog->deleteLater();
    return answer == 1;
}
