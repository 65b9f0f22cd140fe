/*
 * Creates a singing question from the level, scores the sung notes against it and fills the result
 * page. generateQuestion clears the old state, picks a scale and direction, places the notes on a
 * starting pitch and derives the key from that placement. The window then fills answerNotes and
 * answerNoteCount, which isAnswerCorrect compares with questionNotes. createResultWidget uses both
 * lists and answerCorrect, so it belongs after scoring.
 */
#include "topics/intervals/sscasindrill.h"

#include "core/random.h"
#include "notation/editor/notation.h"
#include "notation/solfegenotenamer.h"
#include "runners/base/resultpage.h"
#include "theory/scale.h"
#include "topics/intervals/sscasinlevel.h"

TSScaSinDrill::TSScaSinDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent) {}

TSScaSinLevel *TSScaSinDrill::level() const
{
    return qobject_cast<TSScaSinLevel *>(currentTopicLevel());
}

// Direction 1 is down and 2 is up then down; any other value, including the reset value 0, reads
// as ascending.
QString TSScaSinDrill::directionText(int direction)
{
    switch (direction) {
    case 1:
        return tr("DESCENDING");
    case 2:
        return tr("ASCENDING, then DESCENDING");
    default:
        return tr("ASCENDING");
    }
}

void TSScaSinDrill::resetQuestion()
{
    scale = nullptr;
    scaleName.clear();
    questionCaption.clear();
    direction = 0;
    key = TKey::defaultKey();
    givenNote = TMidiPlayNote();
    questionNoteCount = 0;
    questionNotes.clear();
    answerNoteCount = 0;
    answerNotes.clear();
}

// Returns an empty string when a question is ready and a message when none can be made. A late
// failure can leave the scale and caption already set, so callers must go by the returned text.
QString TSScaSinDrill::generateQuestion()
{
    resetQuestion();
    TSScaSinLevel *lv = level();
    int chosenDirection = 0;
    const TScale *chosen = lv ? lv->scales.randomScaleAndDirection(chosenDirection, true) : nullptr;
    if (!chosen)
        return tr("There are no scales to choose from in this level.");
    scale = chosen;
    direction = chosenDirection;
    scaleName = scale->displayName();
    questionCaption = tr("%1: %2", "scale name: direction").arg(scaleName, directionText(direction));
    // This list serves just to measure the scale's span, which is needed to choose a start before
    // questionNotes is placed. Direction 2 counts as upward here, because it begins by rising.
    TMidiPlayNoteList plain;
    plain.setFromPlayString(scale->notes, false);
    const TPitch start = lv->startNoteRange.startingNote(plain.span(), direction != 1, randomBool());
    if (start.isNone())
        return tr("There are no scales to choose from in this level.");
    scale->appendNotes(questionNotes, direction);
    // Placing the notes also yields the two signature values from which the key is built, so the
    // key cannot be set earlier.
    const QPair<int, bool> signature = questionNotes.placeOnStartPitch(start, 0, 0);
    key = TKey(scale->tonality, signature.first, signature.second);
    questionNoteCount = questionNotes.count();
    if (questionNotes.isEmpty())
        return tr("There are no scales to choose from in this level.");
    // givenNote is a copy, so its duration of 2 leaves the first note of questionNotes as it was.
    givenNote = questionNotes.at(0);
    givenNote.duration = 2;
    QString devices;
    controllers.controllerText(devices, currentClass.data(), lv->controllers, customLevelMode);
    showSolfege = controllers.solfegeAllowed;
    drillOptions.solfege.setKeyFromScaleDegree(key, givenNote.pitch(), direction != 1, 1, 1, scale->homeDegree());
    return QString();
}

QString TSScaSinDrill::questionInformation()
{
    return questionNotes.toPlayString();
}

QString TSScaSinDrill::isAnswerCorrect()
{
    TMidiPlayComparePitch compare;
    TMidiPlayNoteList answer;
    // Stops at the shorter of the count and the list, so a count that is too high cannot read past
    // the end.
    for (int i = 0; i < answerNoteCount && i < answerNotes.count(); ++i)
        answer.append(answerNotes.at(i));
    const bool same = questionNotes.comparePitches(answer, compare);
    // The middle value is the number of errors: extra notes plus compared notes that were wrong.
    // With 8 compared, 6 correct and 1 extra, it is 1 + 8 - 6 = 3.
    setComplexScore(compare.compared, compare.extra + compare.compared - compare.correct, compare.correct);
    if (same)
        return QString();
    QString text = tr("The scale was %1.").arg(scaleName);
    if (compare.isOctaveError())
        text += QStringLiteral("  ") + compare.octaveMessage();
    return text;
}

TResultForm *TSScaSinDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = resultFormFor(this, parent);
    page->showTwoNotationPage();
    page->upperNotation()->clear();
    page->lowerNotation()->clear();
    // The notation is set up while the durations are 1. They become 4 afterwards, before the lists
    // go to setAnswerListCopies, and playPositionScale carries the same factor of 4. Change these
    // values together.
    questionNotes.setNonZeroDurations(1);
    answerNotes.setNonZeroDurations(1);
    page->setNotationEvents(true, &questionNotes, questionNotes.bestClef(true, true, false, false), key);
    page->setNotationEvents(false, &answerNotes, answerNotes.bestClef(true, true, false, false), key);
    questionNotes.setNonZeroDurations(4);
    answerNotes.setNonZeroDurations(4);
    page->upperNotation()->playPositionScale = 4;
    page->lowerNotation()->playPositionScale = 4;
    page->setQuestionPlayback(page->upperNotation(), -1);
    page->setNotationCaptions(tr("Correct answer - %1").arg(scaleName), tr("Your answer"));
    // A correct answer would repeat the upper staff, so the lower one is hidden and gets no
    // playback.
    if (answerCorrect)
        page->setLowerNotationVisible(false);
    else
        page->setUserAnswerPlayback(page->lowerNotation(), -1);
    if (showSolfege) {
        TSolfegeNoteNamer *namer = ownedSolfegeNamer(page, QStringLiteral("review"), drillOptions.solfege);
        setPartNoteNamers(*page->upperNotation(), namer);
        setPartNoteNamers(*page->lowerNotation(), namer);
    }
    const TMidiPlayNoteList none;
    page->setAnswerListCopies(answerCorrect ? &none : &answerNotes, &questionNotes, nullptr);
    page->setReplaySingingVisible(true);
    page->relayout();
    return page;
}
