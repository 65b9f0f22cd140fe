/*
 * Picks a chord for the student to sing, turns it into one list of notes and compares the sung
 * notes with that list. generateQuestion() builds the whole question from the current level and
 * returns an empty string on success or a message on failure. The transposed questionNotes then
 * serve both the comparison and the result page, while playedNotes is a copy of them with the
 * question's play style. isAnswerCorrect() works on answerNotes, which must have been filled by
 * then, and leaves the caption that createResultWidget() puts on the lower staff.
 */
#include "topics/chords/schosindrill.h"

#include "core/random.h"
#include "drills/registeredtopic.h"
#include "notation/editor/notation.h"
#include "notation/notationdefs.h"
#include "notation/solfegenotenamer.h"
#include "runners/base/resultpage.h"
#include "theory/timesig.h"
#include "topics/chords/schosinlevel.h"

TSChoSinDrill::TSChoSinDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    resetQuestion();
}

// Gives null when the current level is missing or of another type, so generateQuestion() tests the
// result before using it.
TSChoSinLevel *TSChoSinDrill::choSinLevel() const
{
    return qobject_cast<TSChoSinLevel *>(currentTopicLevel());
}

// Runs from the constructor and at the start of each generation, so a question that fails early
// cannot keep notes or a chord from the one before.
void TSChoSinDrill::resetQuestion()
{
    // Topic 216 takes naming style 3; another topic number, or no topic at all, takes 2.
    namingStyle = topic && topic->topicNum == JazzTopic ? 3 : 2;
    chordLabel.clear();
    chord = nullptr;
    context = nullptr;
    ascending = true;
    key = TKey();
    playStyle = 0;
    startingPitch = TPitch();
    expectedCount = 0;
    questionNotes.clear();
    playedNotes.clear();
    answerNotes.clear();
    answerCaption.clear();
    solfegeInResult = false;
}

// An empty name stands for "no chord chosen", which lets callers build text without testing the
// pointer.
QString TSChoSinDrill::chordName() const
{
    return chord ? chord->displayName(namingStyle) : QString();
}

QString TSChoSinDrill::generateQuestion()
{
    TSChoSinLevel *level = choSinLevel();
    resetQuestion();
    if (!level || level->chords.count() == 0)
        return tr("TSChoSinDrill::generateQuestion: No chords to select from.");
    chord = level->chords.at(randomIndex(level->chords.count()));

    // Only a question with keys reads the tonality and degree of its context. Without keys the
    // first non-null context is enough, but a chord that has none is still refused below.
    if (level->startKeys) {
        context = chord->randomSelectedContext();
    } else {
        for (const TChordContextLink &link : chord->availableContexts)
            if (link.context) {
                context = link.context;
                break;
            }
    }
    if (!context)
        return tr("TSChoSinDrill::generateQuestion: Unable to choose a chord context for %1.").arg(chordName());

    ascending = level->chords.randomDirectionUp();
    playStyle = 1;
    const QString named = chordName() + QStringLiteral(": ");
    // The direction is part of the label because the same chord may be asked either way, and the
    // notes below are built in that order.
    chordLabel = ascending ? tr("%1 ASCENDING").arg(named) : tr("%1 DESCENDING").arg(named);
    questionNotes = chord->playNotes(false, true, ascending);
    if (questionNotes.isEmpty())
        return tr("TSChoSinDrill::generateQuestion: The chord %1 has no notes.").arg(chordName());
    questionNotes.setDurations(1);

    QString devices;
    controllers.controllerText(devices, currentClass.data(), level->controllers, customLevelMode);
    solfegeInResult = controllers.solfegeAllowed;

    // Must come before contentSpan is read and a starting note is chosen, because it passes the
    // options of the level's chords into the range.
    level->prepareRangeCheck();
    // Adding 11 before dividing rounds semitones up to whole octaves: 12 gives 1, 13 gives 2 and 0
    // stays 0. The first value comes from the range's content span, the second from this chord
    // alone.
    const int ladderOctaves = (level->startNoteRange.contentSpan + 11) / 12;
    const int spanOctaves = (questionNotes.span() + 11) / 12;

    if (level->startKeys) {
        // The degree of the context only makes sense in a key of the same tonality, so an empty
        // key list or a mismatch ends generation before key is stored.
        const TKey chosen = randomKey(level->keys, context->tonality);
        if (level->keys.isEmpty() || chosen.keyTonality != context->tonality)
            return tr("TSChoSinDrill.generateQuestion: Unable to choose a key");
        key = chosen;
        // Transposing puts the chord on its degree in the key, and the vocal range then shifts the
        // result. Both steps come before startingPitch is read, since the solfege setup needs the
        // note that is really sung first.
        questionNotes.transposeToKeyDegree(key, context->degree.scaleDegree);
        const TPitchRange vocal = userVocalRange();
        questionNotes.moveIntoRangeOf(vocal.low, vocal.high);
        startingPitch = questionNotes.first().pitch();
        drillOptions.solfege.setKeyFromScaleDegree(key, startingPitch, ascending, spanOctaves, ladderOctaves,
                                                   context->degree);
    } else {
        // The span and the direction go in together because a descending chord needs its room
        // below the starting note and an ascending one above it.
        const TPitch start = level->startNoteRange.startingNote(questionNotes.span(), ascending, randomBool());
        if (start.isNone())
            return tr("TSChoSinDrill::generateQuestion: No starting note fits the range.");
        // No key was drawn on this path, so the solfege takes its tonic from the note name that
        // the transposition returns, and key keeps its default value.
        const TNoteName tonic = questionNotes.transposeFirstNoteTo(start);
        startingPitch = questionNotes.first().pitch();
        drillOptions.solfege.setKey(tonic, startingPitch, ascending, spanOctaves, ladderOctaves);
    }
    expectedCount = questionNotes.size();
    // Copied only now, after the transposition, so that the prompt sounds at the same pitch as the
    // notes being compared.
    playedNotes = questionNotes.withPlayStyle(playStyle);
    return QString();
}

// Compares twice: first in the order sung, which alone decides the result and the counts, then
// without regard to order, which only picks a more helpful caption.
QString TSChoSinDrill::isAnswerCorrect()
{
    answerCaption = tr("Your answer");
    TMidiPlayComparePitch inOrder;
    inOrder.reset();
    questionNotes.comparePitches(answerNotes, inOrder);
    complexExpected = questionNotes.size();
    complexCorrect = inOrder.correct;
    // Missed and surplus notes both count as incorrect. With 4 notes expected, 3 correct and 1
    // extra, this gives 1 + 4 - 3 = 2.
    complexIncorrect = inOrder.extra + complexExpected - inOrder.correct;
    if (inOrder.extra == 0 && inOrder.correct == inOrder.compared)
        return QString();
    // The octave caption is used only when no note is wrong in itself; otherwise the looser
    // comparison gets its turn.
    if (inOrder.isOctaveError() && inOrder.wrong == 0) {
        answerCaption = tr("Your answer - %1").arg(inOrder.octaveMessage());
    } else {
        TMidiPlayComparePitch anyOrder;
        anyOrder.reset();
        questionNotes.compareChordPitches(answerNotes, anyOrder);
        if (anyOrder.extra == 0 && anyOrder.correct == anyOrder.compared)
            answerCaption = tr("Your answer - the notes were in the wrong order.");
        else if (anyOrder.isOctaveError() && anyOrder.wrong == 0)
            // The octave message ends with its own full stop.
            answerCaption = tr("Your answer - %1 %2")
                                .arg(anyOrder.octaveMessage(), tr("You also sang the notes in the wrong order."));
    }
    return incorrectText();
}

// Shows both lists as block chords but hands separate copies with play style 2 to playback, so
// what is drawn and what is heard are set independently.
TResultForm *TSChoSinDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = resultFormFor(this, parent);
    page->showTwoNotationPage();
    TNotation *upper = page->upperNotation();
    TNotation *lower = page->lowerNotation();
    const TMidiPlayNoteList questionBlock = questionNotes.asBlockChord();
    const TMidiPlayNoteList answerBlock = answerNotes.asBlockChord();
    page->setNotationPitches(&questionBlock, &answerBlock, 0, 1, NotationClef::None, TTimeSigClass::ts44);
    // One namer, set up from the solfege options of the question, serves both staves. They are
    // laid out again afterwards so that the names appear.
    if (solfegeInResult) {
        TSolfegeNoteNamer *namer = ownedSolfegeNamer(page, QStringLiteral("asked"), drillOptions.solfege);
        setPartNoteNamers(*upper, namer);
        setPartNoteNamers(*lower, namer);
        upper->relayout();
        lower->relayout();
    }
    page->setNotationCaptions(tr("Correct answer - %1").arg(chordName()), answerCaption);
    // A correct answer would only repeat the upper staff, so the lower one is shown just for a
    // wrong answer.
    page->setLowerNotationVisible(!answerCorrect);
    const TMidiPlayNoteList questionPlay = questionNotes.withPlayStyle(2);
    const TMidiPlayNoteList answerPlay = answerNotes.withPlayStyle(2);
    page->setAnswerListCopies(&answerPlay, &questionPlay, nullptr);
    page->setQuestionPlayback(upper, -1);
    page->setUserAnswerPlayback(lower, -1);
    page->setReplaySingingVisible(true);
    return page;
}
