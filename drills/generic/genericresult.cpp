/*
 * Fills the review of an answered question from the state its engine holds. build() resets the
 * measured sizes, then switches on the question type: choices go through fillFromChoice(),
 * notations of the question itself through showQuestionNotation(), and each lands in a group of
 * the correct or the "Your answer" section. A group starts with its parts hidden, and each setter
 * shows its part and gives its grid row a stretch. Those stretches later divide the height between
 * the two sections. When a page is passed, it is also told what to replay.
 */
#include "drills/generic/genericresult.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/taskresult.h"
#include "drills/generic/genericdrillinfo.h"
#include "library/contentfile.h"
#include "library/contentquestion.h"
#include "notation/editor/notation.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "runners/base/resultpage.h"
#include "theory/tapresult.h"
#include "widgets/instruments/playcontrols.h"
#include "widgets/forms.h"

namespace {
// The rules find their widgets by object name, so the names set in the TGenericDrillResult
// constructor must match these selectors. The tick and cross labels have no text or pixmap of
// their own: picture and minimum size come from here. With the skinsize property at "iphone" the
// icons shrink from 43 by 38 to 22 by 19.
const char *const kStyle =
    "/* the review of a library question */\n"
    "#genericTopicResult, #scrollAreaWidgetContents { background: white; }\n"
    "#correctIcon { background: transparent url(:/images/tick.png) no-repeat left; min-width: 43px; min-height: 38px; }\n"
    "#incorrectIcon { background: transparent url(:/images/cross.png) no-repeat left; min-width: 43px; min-height: 38px; }\n"
    "[skinsize=\"iphone\"] #correctIcon, [skinsize=\"iphone\"] #incorrectIcon { min-width: 22px; min-height: 19px; }\n"
    "#correctSection, #incorrectSection { font: bold 24px; }\n"
    "[skinsize=\"iphone\"] #correctSection, [skinsize=\"iphone\"] #incorrectSection { font: bold 12px; }\n"
    "#incorrectLabel { font: 16px; }\n"
    "[skinsize=\"iphone\"] #incorrectLabel { font: 8px; }\n";
} // namespace

// Lays out one answer: the play bar in column 0 across all three rows, and caption, picture and
// notation in rows 0, 1 and 2 of column 1. Everything starts hidden with row stretch 0, so
// totalStretch() counts a part only after its setter has run.
TGenericTopicResultGroup::TGenericTopicResultGroup(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("GenericTopicResultGroup"));
    resize(131, 118);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_grid = new QGridLayout(this);
    m_grid->setObjectName(QStringLiteral("gridLayout"));
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setColumnStretch(1, 1);
    m_play = new TPlayControls(this);
    m_play->setObjectName(QStringLiteral("play"));
    m_play->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_grid->addWidget(m_play, 0, 0, 3, 1, Qt::AlignLeft | Qt::AlignTop);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label->setWordWrap(true);
    m_label->setStyleSheet(QStringLiteral("QLabel { font: 16px; }"));
    m_grid->addWidget(m_label, 0, 1);
    m_image = new QLabel(this);
    m_image->setObjectName(QStringLiteral("image"));
    m_image->setMinimumHeight(100);
    m_grid->addWidget(m_image, 1, 1);
    m_notation = new TNotation(this);
    m_notation->setObjectName(QStringLiteral("notation"));
    m_notation->setFrameShape(QFrame::NoFrame);
    m_grid->addWidget(m_notation, 2, 1);
    m_label->hide();
    m_image->hide();
    m_play->hide();
    m_notation->hide();
    for (int row = 0; row < 3; ++row)
        m_grid->setRowStretch(row, 0);
}

// An empty text returns early, so the label stays hidden and row 0 adds nothing to totalStretch().
// Otherwise the row counts a fixed 40, whatever the length of the text.
void TGenericTopicResultGroup::setCaption(const QString &text)
{
    if (text.isEmpty())
        return;
    m_label->setText(text);
    m_label->show();
    m_grid->setRowStretch(0, 40);
}

// Bytes that do not decode as a picture leave the image hidden, with no message to the user.
void TGenericTopicResultGroup::showImage(const QByteArray &bytes, int maximumHeight)
{
    QPixmap pixmap;
    if (!pixmap.loadFromData(bytes))
        return;
    // Pictures are scaled down, never up, and keep their proportions: 400 by 200 with a maximum
    // height of 100 becomes 200 by 100, while one 80 high keeps its size.
    const int height = qMin(pixmap.height(), maximumHeight);
    const QPixmap scaled = pixmap.scaledToHeight(height, Qt::SmoothTransformation);
    m_image->setPixmap(scaled);
    m_image->setMinimumHeight(height);
    m_image->setMinimumWidth(scaled.width());
    m_image->show();
    m_grid->setRowStretch(1, pixmap.height());
}

void TGenericTopicResultGroup::setPlayable(ISoundContent *source)
{
    if (!source)
        return;
    m_play->setSource(source);
    m_play->show();
}

TNotation *TGenericTopicResultGroup::showNotation(const TNotationScore &source)
{
    m_notation->assignRange(source, 1, false, true);
    m_notation->justified = njSingle;
    // Clicks play the bar or part clicked.
    m_notation->setMouseMode(nmmSelectToPlay, false);
    // The content height below is read from the finished layout, so the score, the justification
    // and the mouse mode are set before this call.
    m_notation->relayout();
    // The height is the content plus 4, but at least 60: content of 40 gives 60, content of 150
    // gives 154. The row stretch takes the same number, so taller notations get a larger share of
    // the section.
    const int height = std::max(60, m_notation->contentHeight() + 4);
    m_notation->setMinimumHeight(height);
    m_notation->show();
    m_grid->setRowStretch(2, height);
    return m_notation;
}

// The weight of this group within its section: a caption and a notation 154 high give 40 + 0 + 154
// = 194. The play bar has no row of its own, so a group with nothing else to show reports 20
// instead of vanishing from the division.
int TGenericTopicResultGroup::totalStretch() const
{
    const int sum = m_grid->rowStretch(0) + m_grid->rowStretch(1) + m_grid->rowStretch(2);
    // isVisibleTo() asks whether the play bar would show once this group does. A plain isVisible()
    // would be false as long as the review itself is not on screen.
    if (sum == 0)
        return m_play->isVisibleTo(const_cast<TGenericTopicResultGroup *>(this)) ? 20 : 0;
    return sum;
}

// Stacks the message over a scroll area whose contents hold the correct section, the "Your answer"
// section and a spacer, in that order. setSectionStretches() addresses the first two by position,
// so a widget inserted before them would receive their stretch.
TGenericDrillResult::TGenericDrillResult(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("genericTopicResult"));
    resize(234, 369);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    setStyleSheet(QLatin1String(kStyle));
    auto *main = new QVBoxLayout(this);
    main->setObjectName(QStringLiteral("mainLayout"));
    main->setContentsMargins(0, 0, 0, 0);
    m_message = new QLabel(tr("Correct/Incorrect message"), this);
    m_message->setObjectName(QStringLiteral("message"));
    m_message->setWordWrap(true);
    main->addWidget(m_message);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    auto *scrollLayout = new QVBoxLayout(contents);
    m_scrollLayout = scrollLayout;
    scrollLayout->setObjectName(QStringLiteral("scrollLayout"));
    scrollLayout->setContentsMargins(0, 0, 0, 0);

    m_correctGroup = new QWidget(contents);
    m_correctGroup->setObjectName(QStringLiteral("correctGroup"));
    auto *g2 = new QGridLayout(m_correctGroup);
    g2->setObjectName(QStringLiteral("gridLayout_2"));
    g2->setContentsMargins(0, 0, 0, 0);
    m_correctIcon = new QLabel(m_correctGroup);
    m_correctIcon->setObjectName(QStringLiteral("correctIcon"));
    m_correctIcon->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    g2->addWidget(m_correctIcon, 0, 0);
    m_correctSection = new QLabel(tr("Correct answer"), m_correctGroup);
    m_correctSection->setObjectName(QStringLiteral("correctSection"));
    g2->addWidget(m_correctSection, 0, 1);
    auto *correctList = new QWidget(m_correctGroup);
    correctList->setObjectName(QStringLiteral("correctList"));
    m_correctLayout = new QVBoxLayout(correctList);
    m_correctLayout->setObjectName(QStringLiteral("correctLayout"));
    m_correctLayout->setContentsMargins(0, 0, 0, 0);
    m_correct = new TGenericTopicResultGroup(correctList);
    m_correct->setObjectName(QStringLiteral("correct"));
    // The first group of the list is permanent; build() appends further groups to the same layout
    // when more than one choice is correct.
    m_correctLayout->addWidget(m_correct);
    g2->addWidget(correctList, 1, 1);
    scrollLayout->addWidget(m_correctGroup);

    m_incorrectGroup = new QWidget(contents);
    m_incorrectGroup->setObjectName(QStringLiteral("incorrectGroup"));
    auto *g = new QGridLayout(m_incorrectGroup);
    g->setObjectName(QStringLiteral("gridLayout"));
    g->setContentsMargins(0, 0, 0, 0);
    m_incorrectIcon = new QLabel(m_incorrectGroup);
    m_incorrectIcon->setObjectName(QStringLiteral("incorrectIcon"));
    g->addWidget(m_incorrectIcon, 0, 0);
    m_incorrectSection = new QLabel(tr("Your answer"), m_incorrectGroup);
    m_incorrectSection->setObjectName(QStringLiteral("incorrectSection"));
    g->addWidget(m_incorrectSection, 0, 1);
    auto *incorrectList = new QWidget(m_incorrectGroup);
    incorrectList->setObjectName(QStringLiteral("incorrectList"));
    auto *incorrectLayout = new QVBoxLayout(incorrectList);
    incorrectLayout->setObjectName(QStringLiteral("incorrectLayout"));
    incorrectLayout->setContentsMargins(0, 0, 0, 0);
    m_incorrect = new TGenericTopicResultGroup(incorrectList);
    m_incorrect->setObjectName(QStringLiteral("incorrect"));
    incorrectLayout->addWidget(m_incorrect);
    g->addWidget(incorrectList, 1, 1);
    scrollLayout->addWidget(m_incorrectGroup);
    // The spacer takes up spare height, which keeps the sections at the top while they have no
    // stretch of their own.
    scrollLayout->addStretch(1);
    scroll->setWidget(contents);
    main->addWidget(scroll);
}

// Without a page or a question there is nothing to set up; build() may be called with no page.
void TGenericDrillResult::playFrom(TResultForm *page, TGenericDrillInfo &info, TNotation *shown)
{
    if (!page || !info.question)
        return;
    // A recorded prompt replays from the page; else the shown notation.
    if (info.promptMedia && (info.question->promptPlayType == 20 || info.question->promptPlayType == 29))
        page->setQuestionContent(info.promptMedia->extractNum);
    else
        page->setCorrectAnswerPlayback(shown, -1);
}

TNotation *TGenericDrillResult::showQuestionNotation(TGenericTopicResultGroup *group, const TNotationScore &source,
                                                    const TGenericDrillInfo &info)
{
    TNotation *shown = group->showNotation(source);
    shown->resetMelodicPrograms = info.question && info.question->playPianoInstead;
    // The marks go in before the width is read below, since markTaps() changes the time scale and
    // lays the notation out again.
    if (info.question && info.question->questionType == qtTapping)
        markTaps(shown, info);
    // Heights add up because the notations stand one above the other, while the width keeps the
    // largest: notations needing 500 and 620 leave 700, the 80 being margin.
    m_accumulatedHeight += shown->minimumHeight();
    m_largestWidth = std::max(m_largestWidth, shown->requiredWidth(false) + 80);
    return shown;
}

// Turns the shown key into a tap chart. The time scale and the short first bar must be in place
// before the relayout, and the marks are handed over after it.
void TGenericDrillResult::markTaps(TNotation *key, const TGenericDrillInfo &info)
{
    // Marks are drawn over bars laid out in proportion to time. An upbeat
    // the key's bars do not show yet starts the first bar short, so that
    // the marks fall under their notes.
    key->setTimeScale(1, 5);
    // A first bar that already has an irregular length is left alone, as is a key of a single bar;
    // overwriting the length would lose the one the score came with.
    if (info.tapping.anacrusisTicks > 0 && key->barCount() > 1 && key->barAt(0)->irregularLength == 0) {
        // Multiplying before dividing keeps the precision of the integer arithmetic: 10 gives 750
        // / 8 = 93, whereas dividing first would give 75. The notation and its first bar must get
        // the same value.
        const int upbeat = info.tapping.anacrusisTicks * 75 / 8;
        key->anacrusisLength = upbeat;
        key->barAt(0)->irregularLength = upbeat;
    }
    key->relayout();
    // Taps during playback were timed from the start of the recording,
    // count-in included; the marks are timed from the first note.
    QList<TTapItem> taps = info.tapping.merged;
    // The times are shifted in a local copy, so the engine's own list keeps its recording times.
    // With a shift of 2000, a tap at 2500 moves to 500, and one at 1900, before the first note, is
    // held at 0.
    for (TTapItem &tap : taps)
        tap.time = std::max(0, tap.time - info.tappingStartShift);
    // A tapped part of -1, the value before one is chosen, falls back to the first part.
    key->setPartTaps(std::max(0, info.tappedPart), TResultForm::tapMarks(taps));
    key->repaint();
}

// Shares the scroll area's height between the sections by what they contain. With an icon height
// of 38 and one group weighing 194, the correct section gets 232. Run it after the groups are
// filled, since their row stretches are still 0 before that.
void TGenericDrillResult::setSectionStretches()
{
    auto iconHeight = [](QLabel *icon) {
        // Polishing applies the style sheet now; a label not yet shown could otherwise report its
        // height without the min-height rule.
        icon->ensurePolished();
        return std::max(icon->minimumHeight(), icon->minimumSizeHint().height());
    };
    int correct = iconHeight(m_correctIcon);
    // The loop runs over the layout instead of taking m_correct alone, so that the extra groups
    // for further correct choices are weighed too.
    for (int i = 0; i < m_correctLayout->count(); ++i)
        if (auto *group = qobject_cast<TGenericTopicResultGroup *>(m_correctLayout->itemAt(i)->widget()))
            correct += group->totalStretch();
    m_scrollLayout->setStretch(0, correct);
    m_scrollLayout->setStretch(1, m_incorrect->totalStretch() + iconHeight(m_incorrectIcon));
}

// Leaves a single untitled section: the tick and the "Correct answer" heading go together with the
// student's section. build() later tests whether m_incorrectGroup is hidden to decide if height
// has to be shared.
void TGenericDrillResult::hideYourAnswer()
{
    m_incorrectGroup->hide();
    m_correctIcon->hide();
    m_correctSection->hide();
}

// Picture, notation and sound are each looked up in the same way: what the engine has already
// loaded into the entry comes first, then the choice's own extract. The entry may lack a choice,
// hence the null tests. The index counts in info.entries, not in the shown order.
void TGenericDrillResult::fillFromChoice(TGenericTopicResultGroup *group, TGenericDrillInfo &info, int entryIndex)
{
    const TGenericDrillInfo::ChoiceEntry &entry = info.entries.at(entryIndex);
    TQuestionChoice *choice = entry.choice;
    if (!entry.image.isEmpty()) {
        group->showImage(entry.image, info.question->minImageHeight);
    } else if (choice && choice->contentExtract(11)) {
        TTaskResult r;
        const QByteArray bytes = choice->extractData(11, r);
        // A picture that fails to load is reported and ends the filling here, so this group gets
        // no notation, sound or caption either.
        if (!r.isOk()) {
            showErrorBox(this, tr("Could not load image"), tr("The image could not be loaded."), r);
            return;
        }
        group->showImage(bytes, info.question->minImageHeight);
    }
    TNotation *shown = nullptr;
    if (entry.notation) {
        shown = group->showNotation(*entry.notation);
    } else if (choice && choice->questionExtract(12)) {
        TNotationScore review;
        // An empty string means the notation loaded. On an error the group is left without a
        // notation and the rest is still filled.
        if (info.loadChoiceNotation(review, 12, choice).isEmpty()) {
            // The chord symbols must be set before showNotation(), which shows a copy; the local
            // score ends with this block.
            info.useChordSymbols(review);
            shown = group->showNotation(review);
        }
    }
    if (shown) {
        shown->resetMelodicPrograms = info.question->playPianoInstead;
        // The extra width is 50 for a wrong answer, so a notation needing 400 then counts 530, and
        // 480 for a right one.
        m_largestWidth = std::max(m_largestWidth, shown->requiredWidth(false) + m_extraWidth + 80);
    }
    // Without loaded media, a positive resultPlayType serves as the usage number of the extract to
    // play. setPlayable() ignores null, so a choice lacking that extract shows no play bar.
    if (entry.media)
        group->setPlayable(entry.media);
    else if (choice && choice->resultPlayType > 0)
        group->setPlayable(choice->contentExtract(choice->resultPlayType));
    if (info.question->resultShowLabels)
        group->setCaption(entry.text);
}

// Each question type reads different engine state, which must be ready: correctNotation for
// notation and tapping questions, answerNotation for highlighting and for wrong notation answers,
// resultNotation for chord symbols. Sections hidden here are not shown again and added groups are
// not removed, so use a new widget for each review.
void TGenericDrillResult::build(TGenericDrillInfo &info, bool wrong, TResultForm *page)
{
    m_extraWidth = wrong ? 50 : 0;
    m_accumulatedHeight = 0;
    m_largestWidth = 0;
    m_message->hide();
    const TContentQuestion *q = info.question;
    if (!q) {
        hideYourAnswer();
        return;
    }
    switch (q->questionType) {
    case qtMultipleChoice: {
        int mainEntry = -1;
        // A student who picked one of several correct choices sees that one first. Otherwise the
        // first correct choice in shown order leads.
        if (info.chosenChoice && info.chosenChoice->isCorrect) {
            for (int i = 0; i < info.entries.size(); ++i)
                if (info.entries.at(i).choice == info.chosenChoice)
                    mainEntry = i;
        } else if (info.firstCorrect >= 0) {
            // firstCorrect is a position on screen, and shownOrder turns it into an index of
            // entries. With shownOrder 2, 0, 1 and firstCorrect 1, the main entry is 0.
            mainEntry = info.shownOrder.at(info.firstCorrect);
        }
        if (mainEntry >= 0)
            fillFromChoice(m_correct, info, mainEntry);
        // Every other correct choice after the main one, right answer or wrong.
        for (int shown : qAsConst(info.shownOrder)) {
            if (shown == mainEntry || !info.entries.at(shown).choice->isCorrect)
                continue;
            auto *extra = new TGenericTopicResultGroup(m_correct->parentWidget());
            m_correctLayout->addWidget(extra);
            fillFromChoice(extra, info, shown);
        }
        // The choice itself decides here, not the wrong flag: with nothing chosen there is no
        // answer to show, and the student's section is hidden.
        const bool chosenWrong = info.chosenChoice && !info.chosenChoice->isCorrect;
        if (chosenWrong) {
            for (int i = 0; i < info.entries.size(); ++i)
                if (info.entries.at(i).choice == info.chosenChoice)
                    fillFromChoice(m_incorrect, info, i);
        } else {
            hideYourAnswer();
        }
        break;
    }
    case qtText:
        m_correct->setCaption(info.answerText);
        hideYourAnswer();
        break;
    case qtEnterNotation:
    case qtNotate: {
        TNotation *key = showQuestionNotation(m_correct, *info.correctNotation, info);
        playFrom(page, info, key);
        if (wrong) {
            // The student's copy keeps the marking's colours on its wrong notes.
            TNotation *answer = showQuestionNotation(m_incorrect, *info.answerNotation, info);
            if (page)
                page->setUserAnswerPlayback(answer, -1);
        } else {
            hideYourAnswer();
        }
        break;
    }
    case qtHighlight: {
        // The student's marks, explained by the legend under them.
        TNotation *answer = showQuestionNotation(m_correct, *info.answerNotation, info);
        TTapResultCounts counts;
        // The index of the tally is the mark kind itself. The second bound keeps a longer tally
        // from setting a kind the legend does not have.
        for (int kind = 0; kind < info.markTally.size() && kind < TTapEnums::NUM_TAP_RESULT; ++kind)
            counts.set(kind, info.markTally.at(kind));
        m_correct->label()->show();
        // Highlights are correct, missed or extra, not early or late.
        answer->setTapLegendShortNames(true);
        answer->setTapLegend(m_correct->label(), counts);
        if (q->enterHighlightType == 1) {
            // Every judged bar is filled in its mark colour, a missed one too.
            for (int p = 0; p < answer->partCount(); ++p) {
                TNotationPart *part = answer->partAt(p);
                for (int m = 0; m < part->count(); ++m)
                    if (TNotationMeasure *measure = part->measureAt(m); measure->marked)
                        measure->select(measure->isSelected(), 2);
            }
            answer->relayout();
        }
        playFrom(page, info, answer);
        hideYourAnswer();
        break;
    }
    case qtChordSymbols:
        playFrom(page, info, showQuestionNotation(m_correct, *info.resultNotation, info));
        hideYourAnswer();
        break;
    case qtTapping: {
        // The key with the tap results explained under it; the page replays
        // the tapped part.
        TNotation *key = showQuestionNotation(m_correct, *info.correctNotation, info);
        m_correct->label()->show();
        key->setTapLegend(m_correct->label(), info.tapping.counts);
        if (page)
            page->setAnswerLists(nullptr, &info.tappingRecording, nullptr, false);
        hideYourAnswer();
        break;
    }
    default:
        if (!wrong)
            hideYourAnswer();
        break;
    }
    // isHidden() reports an explicit hide(), so it works before the review is on screen. The extra
    // 120 is counted only when both sections are shown.
    if (!m_incorrectGroup->isHidden()) {
        setSectionStretches();
        m_accumulatedHeight += 120;
    }
    // Applies the layout at once, so that a caller reading sizes right after build() does not get
    // stale ones.
    layout()->activate();
}
