/*
 * Builds the review page of a modulation question: the passage on two staves in its start key, a
 * caption with the correct answer, and playback of the question. The score is rebuilt on each call
 * from the notes, metre and keys that the drill holds.
 */
#include "topics/harmony/smoddrill.h"

#include "notation/editor/notation.h"
#include "notation/notationdefs.h"
#include "notation/symbols/part.h"
#include "runners/base/resultpage.h"

TResultForm *TSModDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = resultFormFor(this, parent);
    page->showTwoNotationPage();
    page->setLowerNotationVisible(false);
    // the caption names the correct answer, which the message line does not
    const QString caption = questionType == 1
                                ? tr("Correct answer - key change from %1 to %2.").arg(fromKey.name(), toKey.name())
                                : tr("Correct answer - %1").arg(answers.value(correctAnswer));
    page->setNotationCaptions(caption, QString());

    TNotation *view = page->upperNotation();
    view->clear();
    // Parts already in the view are removed, so the score ends up with just the two inserted
    // below.
    while (view->partCount() > 0)
        view->deletePart(0);
    view->justified = njSingle;
    view->defaultTimeSig = timeSig;
    view->defaultBeamGrouping = beaming;
    view->defaultBeatGrouping = grouping;
    view->setKey(fromKey);
    TNotationPart *upper = view->insertPart(-1);
    upper->setClef(NotationClef::Treble);
    upper->hasBrace = true;
    TNotationPart *lower = view->insertPart(-1);
    lower->setClef(NotationClef::Bass);
    upper->setPlayNotesInTime(upperNotes, timeSig, 0, 0, true);
    lower->setPlayNotesInTime(lowerNotes, timeSig, 0, 0, true);
    // Both parts must have their notes before bars and measures are matched between them.
    view->syncBarsAndMeasures();
    const TNotationKey key{fromKey.accidentals(), fromKey.sharps()};
    upper->setKey(key, -1);
    lower->setKey(key, -1);
    if (!answerCorrect)
        page->setMessageText(feedback);
    page->setAnswerLists(nullptr, &questionSMF, nullptr, false);
    page->setQuestionPlayback(view, -1);
    // Up to four full bars keep their size, and a fifth brings the zoom down to 80 percent. The
    // layout is redone afterwards so that it includes this change.
    if (view->fullBarCount() > 4)
        view->setZoomPercent(80);
    view->relayout();
    return page;
}
