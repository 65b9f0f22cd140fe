/*
 * Builds a scale recognition question, judges the answer and prepares the result page and the data
 * handed out by fillQuestion. The level supplies the candidate scales and the index of the right
 * one, whose notes are then placed on a chosen starting pitch. An answer is either an index into
 * the candidates or a list of entered notes, and a chosenIndex below 0 selects the second kind.
 * After a wrong choice isAnswerCorrect replaces the entered notes, key and degree with those of
 * the chosen scale, so that createResultWidget can show both scales from the same start.
 */
#include "topics/intervals/sscadrill.h"

#include "core/random.h"
#include "notation/editor/notation.h"
#include "notation/solfegenotenamer.h"
#include "runners/base/resultpage.h"
#include "sound/midi/smf.h"
#include "topics/intervals/sscalevel.h"

TSScaDrill::TSScaDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    // The list only borrows its scales, so clearing it for the next question must not delete them.
    answerScales.setOwnsItems(false);
    resetQuestion();
}

TSScaLevel *TSScaDrill::level() const
{
    return qobject_cast<TSScaLevel *>(currentTopicLevel());
}

void TSScaDrill::resetQuestion()
{
    direction = 0;
    key = TKey::defaultKey();
    questionText.clear();
    firstNote = TMidiPlayNote();
    // This pointer refers to a scale held in answerScales, so it is dropped together with that
    // list.
    scale = nullptr;
    scaleName.clear();
    tonicName.clear();
    answerScales.clear();
    correctIndex = -1;
    chosenIndex = -1;
    noteCount = 0;
    notes.clear();
    enteredCount = 0;
    answerKey = TKey::defaultKey();
    enteredNotes.clear();
    solfegeDegree = TScaDeg(1, 0);
}

// Lets a candidate be compared with the question: it runs in the question's direction and starts
// on the same first note. firstNote must already be set.
TMidiPlayNoteList TSScaDrill::placedNotes(const TScale *other, TKeySignature &signature) const
{
    TMidiPlayNoteList list;
    other->appendNotes(list, direction);
    const QPair<int, bool> placed = list.placeOnStartPitch(firstNote.pitch(), 0, 0);
    signature = TKeySignature(placed.first, placed.second);
    return list;
}

QString TSScaDrill::generateQuestion()
{
    resetQuestion();
    TSScaLevel *lv = level();
    if (!lv)
        return tr("TSScaDrill::generateQuestion: Not enough scales to select from.");
    // The direction comes first because the candidates are chosen for it.
    direction = lv->scales.randomDirection();
    correctIndex = lv->scales.answerScales(answerScales, direction, MaxAnswers, nullptr);
    if (correctIndex < 0)
        return tr("TSScaDrill::generateQuestion: Not enough scales to select from.");
    scale = answerScales.at(correctIndex);
    scaleName = scale->displayName();
    // The scale's stored notes are read into a temporary list just to measure their span, which
    // the choice of the starting pitch needs.
    TMidiPlayNoteList plain;
    plain.setFromPlayString(scale->notes, false);
    const TPitch start = lv->startNoteRange.startingNote(plain.span(), direction != 1, randomBool());
    if (start.isNone())
        return tr("TSScaDrill::generateQuestion: Not enough scales to select from.");
    scale->appendNotes(notes, direction);
    // Must stay ahead of the at(0) below, which needs at least one note.
    if (notes.isEmpty())
        return tr("TSScaDrill::generateQuestion: The scale %1 has no notes.").arg(scaleName);
    // Placing the notes also settles the key signature: the pair holds the number of accidentals
    // and whether they are sharps.
    const QPair<int, bool> placed = notes.placeOnStartPitch(start, 0, 0);
    key = TKey(scale->tonality, placed.first, placed.second);
    firstNote = notes.at(0);
    tonicName = noteNameToText(firstNote.noteName);
    noteCount = notes.count();
    solfegeDegree = scale->homeDegree();
    QString devices;
    controllers.controllerText(devices, currentClass.data(), lv->controllers, customLevelMode);
    controllers.inputEnabled = true;
    showSolfege = controllers.solfegeAllowed;
    drillOptions.solfege.setKeyFromScaleDegree(key, firstNote.pitch(), direction != 1, 1, 1, solfegeDegree);
    questionText = tr("Identify the scale.");
    questionCaption = tr("Identify this scale");
    // The wording asks for playing only when a device is available and picking from the list is
    // switched off.
    if (!devices.isEmpty() && lv->controllers.disableOtherEntry)
        questionText = tr("Identify the scale, play it including the starting note on the %1, then press OK.").arg(devices);
    return QString();
}

QString TSScaDrill::questionInformation()
{
    return notes.toPlayString();
}

QString TSScaDrill::isAnswerCorrect()
{
    // No scale was picked, so the entered notes are judged. They are shown in the question's key,
    // as they have no scale of their own.
    if (chosenIndex < 0) {
        answerKey = key;
        TMidiPlayComparePitch compare;
        TMidiPlayNoteList entered;
        for (int i = 0; i < enteredCount && i < enteredNotes.count(); ++i)
            entered.append(enteredNotes.at(i));
        const bool same = notes.comparePitches(entered, compare);
        // The second figure adds surplus notes to the wrong ones: with 8 compared, 6 correct and 1
        // extra, the score is 8, 1 + 8 - 6 = 3 and 6.
        setComplexScore(compare.compared, compare.extra + compare.compared - compare.correct, compare.correct);
        if (same)
            return QString();
        // The placeholders are swapped so that the tonic comes first: Dorian and D give "D
        // Dorian".
        QString text = tr("The scale was %2 %1.").arg(scaleName, tonicName);
        if (compare.isOctaveError())
            text += QStringLiteral("  ") + compare.octaveMessage();
        return text;
    }
    if (chosenIndex == correctIndex)
        return QString();
    const TScale *chosen = (chosenIndex >= 0 && chosenIndex < answerScales.count() ? answerScales.at(chosenIndex) : nullptr);
    if (!chosen)
        return incorrectText();
    const QString text = tr("The scale was %2 %1.  You chose %3.").arg(scaleName, tonicName, chosen->displayName());
    TKeySignature signature;
    // The entered notes give way to the chosen scale, so the result page can show and play what
    // was picked.
    enteredNotes = placedNotes(chosen, signature);
    enteredCount = enteredNotes.count();
    answerKey = TKey(chosen->tonality, signature);
    // The question's degree has already gone into the solfege options, so this field is free to
    // carry the chosen scale's degree to the lower notation.
    solfegeDegree = chosen->homeDegree();
    return text;
}

TResultForm *TSScaDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = resultFormFor(this, parent);
    page->showTwoNotationPage();
    page->upperNotation()->clear();
    page->lowerNotation()->clear();
    // Duration 1 applies only while the notation is filled. It goes back to 4 before the lists are
    // passed on as answer copies at the end.
    notes.setNonZeroDurations(1);
    enteredNotes.setNonZeroDurations(1);
    page->setNotationEvents(true, &notes, 4, key);
    page->setNotationEvents(false, &enteredNotes, 4, answerKey);
    notes.setNonZeroDurations(4);
    enteredNotes.setNonZeroDurations(4);
    page->setQuestionPlayback(page->upperNotation(), -1);
    const QString correct = tr("Correct answer - %2 %1").arg(scaleName, tonicName);
    if (answerCorrect) {
        page->setLowerNotationVisible(false);
        page->setNotationCaptions(correct, QString());
    } else {
        page->setUserAnswerPlayback(page->lowerNotation(), -1);
        const TScale *chosen = (chosenIndex >= 0 && chosenIndex < answerScales.count() ? answerScales.at(chosenIndex) : nullptr);
        const bool byNotes = chosenIndex < 0 || !chosen;
        page->setNotationCaptions(correct, byNotes ? tr("Your answer") : tr("Your answer - %1").arg(chosen->displayName()));
    }
    if (showSolfege) {
        TSolfegeNoteNamer *upper = ownedSolfegeNamer(page, QStringLiteral("review"), drillOptions.solfege);
        setPartNoteNamers(*page->upperNotation(), upper);
        if (!enteredNotes.isEmpty()) {
            // The lower notation needs its own options, because a wrong choice can have another
            // key and home degree than the question.
            TSolfegeOptions options = drillOptions.solfege;
            options.setKeyFromScaleDegree(answerKey, enteredNotes.at(0).pitch(), direction != 1, 1, 1, solfegeDegree);
            setPartNoteNamers(*page->lowerNotation(), ownedSolfegeNamer(page, QStringLiteral("answer"), options));
        }
    }
    const TMidiPlayNoteList none;
    // After a correct pick the entered list may hold just the starting note, so an empty list is
    // passed instead.
    page->setAnswerListCopies(answerCorrect ? &none : &enteredNotes, &notes, nullptr);
    page->relayout();
    return page;
}

// The question part is always filled; the assessor part only when one is given. Both list the
// candidates in the same order, so correctIndex fits either.
bool TSScaDrill::fillQuestion(Question &question, TDrillAssessor *assessor)
{
    question.text = questionText;
    question.answers.clear();
    for (const TScale *s : answerScales)
        question.answers.append(s->displayName());
    question.instructions = questionText;
    question.submitEnabled = true;
    question.replayEnabled = true;
    TMidiPlayNoteList played = notes;
    played.setNonZeroDurations(4);
    question.playSMF.reset(new TSMF);
    question.playSMF->setNotes(played, 0);
    question.choices = TDrillChoices();
    question.choices.list = question.answers;
    if (!assessor)
        return true;
    assessor->fillFromDrill(*this);
    assessor->choices = question.answers;
    assessor->choice = correctIndex;
    // A plain assessor gets the general fields alone; the scale details need the derived class.
    if (auto *own = dynamic_cast<TSScaAssessor *>(assessor)) {
        own->questionNotes = notes.toPlayString();
        own->questionKeySignature = key.keySignature;
        own->questionTonicName = tonicName;
        own->answers.clear();
        for (const TScale *s : answerScales) {
            TSScaAnswer answer;
            // placedNotes fills in the key signature of this answer while it produces the notes.
            answer.notes = placedNotes(s, answer.keySignature).toPlayString();
            answer.keyTonality = TTonalityClass::Type(s->tonality);
            answer.solfegeDegree = s->homeDegree();
            own->answers.append(answer);
        }
    }
    return true;
}

// Registers the property types along with the assessor, so that they can be handled as QVariant
// values by name at run time.
void TSScaAssessor::registerMetaTypes()
{
    TDrillAssessor::registerMetaType();
    qRegisterMetaType<TKeySignature>("TKeySignature");
    qRegisterMetaType<TScaDeg>("TScaDeg");
    qRegisterMetaType<TSScaAnswer>("TSScaAnswer");
    qRegisterMetaType<QList<TSScaAnswer>>("QList<TSScaAnswer>");
    qRegisterMetaType<TSScaAssessor>("TSScaAssessor");
}
