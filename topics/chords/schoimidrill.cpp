/*
 * Generates a chord to be sung back, grades the sung notes and fills the result page.
 * generateQuestion clears the old question, picks chord, context, style and direction from the
 * level, and then moves the notes to a key or a starting note. It leaves them in questionNotes for
 * grading and in playedNotes for playback. isAnswerCorrect compares answerNotes with questionNotes
 * by position and leaves octaveError and octaveText for createResultWidget. Both methods return an
 * empty string on success and a message otherwise.
 */
#include "topics/chords/schoimidrill.h"

#include "core/random.h"
#include "notation/editor/notation.h"
#include "notation/notationdefs.h"
#include "runners/base/resultpage.h"
#include "theory/timesig.h"
#include "topics/chords/schoimilevel.h"

TSChoImiDrill::TSChoImiDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    resetQuestion();
}

TSChoImiLevel *TSChoImiDrill::choImiLevel() const
{
    // Gives null when the current level is of another type, which generateQuestion reports as an
    // error.
    return qobject_cast<TSChoImiLevel *>(currentTopicLevel());
}

void TSChoImiDrill::resetQuestion()
{
    chordLabel.clear();
    chord = nullptr;
    context = nullptr;
    ascending = true;
    key = TKey();
    melodic = false;
    singInstruction.clear();
    startingPitch = TPitch();
    showName = true;
    expectedCount = 0;
    questionNotes.clear();
    playedNotes.clear();
    octaveError = false;
    octaveText.clear();
    answerNotes.clear();
}

QString TSChoImiDrill::chordName() const
{
    // Empty until a chord has been chosen, which lets error messages and captions call it at any
    // time.
    return chord ? chord->displayName(2) : QString();
}

QString TSChoImiDrill::generateQuestion()
{
    TSChoImiLevel *level = choImiLevel();
    // Runs before the checks below, so a failed attempt leaves no chord or notes of the previous
    // question behind.
    resetQuestion();
    if (!level || level->chords.count() == 0)
        return tr("TSChoImiDrill::generateQuestion: No chords to select from.");
    chord = level->chords.at(randomIndex(level->chords.count()));
    if (level->startKeys) {
        context = chord->randomSelectedContext();
    } else {
        // Without keys the context is not a matter of choice: the first link that has one is
        // taken.
        for (const TChordContextLink &link : chord->availableContexts)
            if (link.context) {
                context = link.context;
                break;
            }
    }
    if (!context)
        return tr("TSChoImiDrill::generateQuestion: Unable to choose a chord context for %1.").arg(chordName());

    // The style comes first because the direction depends on it: a melodic question follows the
    // level's melody flags, a harmonic one the chord directions.
    melodic = level->chooseMelodic();
    ascending = level->chooseDirection(melodic);
    showName = level->displayName;
    chordLabel = chordName() + QStringLiteral(": ");
    if (melodic) {
        singInstruction = tr("Sing the played chord.");
        // The direction is added to the label for melodic questions; harmonic ones state it in the
        // instruction instead.
        chordLabel = ascending ? tr("%1 ASCENDING").arg(chordLabel) : tr("%1 DESCENDING").arg(chordLabel);
    } else {
        singInstruction = ascending ? tr("Sing this chord from BOTTOM to TOP.") : tr("Sing this chord from TOP to BOTTOM.");
    }
    questionNotes = chord->playNotes(false, true, ascending);
    if (questionNotes.isEmpty())
        return tr("TSChoImiDrill::generateQuestion: The chord %1 has no notes.").arg(chordName());
    questionNotes.setDurations(1);

    if (level->startKeys) {
        // The key has to share the context's tonality. The test after the draw turns down an empty
        // key list as well as a key of the other tonality.
        const TKey chosen = randomKey(level->keys, context->tonality);
        if (level->keys.isEmpty() || chosen.keyTonality != context->tonality)
            return tr("TSChoImiDrill.generateQuestion: Unable to choose a key");
        key = chosen;
        questionNotes.transposeToKeyDegree(key, context->degree.scaleDegree);
        const TPitchRange vocal = userVocalRange();
        // Comes after the transposition, since the key decides the pitches and this step then fits
        // them to the singer's vocal range.
        questionNotes.moveIntoRangeOf(vocal.low, vocal.high);
    } else {
        // The span and direction are passed along so that the start leaves room for the whole
        // chord, not just its first note.
        const TPitch start = level->startNoteRange.startingNote(questionNotes.span(), ascending, randomBool());
        if (start.isNone())
            return tr("TSChoImiDrill::generateQuestion: No starting note fits the range.");
        questionNotes.transposeFirstNoteTo(start);
    }
    // Taken after the notes have reached their final pitch, because startingPitch is read from the
    // first of them.
    expectedCount = questionNotes.size();
    startingPitch = questionNotes.first().pitch();
    playedNotes = questionNotes.withPlayStyle(melodic ? 1 : 0);
    return QString();
}

QString TSChoImiDrill::questionInformation()
{
    return questionNotes.toPlayString();
}

QString TSChoImiDrill::isAnswerCorrect()
{
    // Notes are matched by position: exact counts equal pitches, octaves counts the right note in
    // another octave, and offset keeps the distance for the message.
    int exact = 0, octaves = 0, offset = 0;
    for (int i = 0; i < expectedCount; ++i) {
        const int q = questionNotes.at(i).noteNum;
        // A note that was not sung counts as 0, and the test for a >= 1 below keeps it from
        // passing as an octave error.
        const int a = i < answerNotes.size() ? answerNotes.at(i).noteNum : 0;
        if (a == q) {
            ++exact;
        } else if (a >= 1 && (a - q) % 12 == 0) {
            // The first note in a wrong octave sets the distance reported. With question 60 and
            // answer 72 it is 6 - 5 = 1, one octave too high; with answer 48 it is 4 - 5 = -1.
            if (octaves++ == 0)
                offset = a / 12 - q / 12;
        }
    }
    // Every note counts, right or wrong.
    complexExpected = expectedCount;
    complexCorrect = exact;
    complexIncorrect = expectedCount - exact;
    // Extra sung notes spoil an otherwise exact answer: three right notes followed by a fourth end
    // at incorrectText.
    if (exact == expectedCount && answerNotes.size() <= expectedCount)
        return QString();
    // Exact and octave-shifted notes may be mixed. Of three notes, one exact and two an octave off
    // give 1 + 2 = 3, an octave error. The returned text is not empty, so the answer still fails.
    if (exact + octaves == expectedCount && octaves > 0) {
        octaveError = true;
        if (offset == 1)
            octaveText = tr(" - 1 octave too high");
        else if (offset == -1)
            octaveText = tr(" - 1 octave too low");
        else if (offset > 1)
            octaveText = tr(" - %1 octaves too high").arg(offset);
        else
            octaveText = tr(" - %1 octaves too low").arg(-offset);
        return octaveText;
    }
    return incorrectText();
}

TResultForm *TSChoImiDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = resultFormFor(this, parent);
    page->showTwoNotationPage();
    TNotation *upper = page->upperNotation();
    TNotation *lower = page->lowerNotation();
    // The staves show block chords, while the play lists further down use play style 2, so display
    // and playback need separate lists.
    const TMidiPlayNoteList questionBlock = questionNotes.asBlockChord();
    const TMidiPlayNoteList answerBlock = answerNotes.asBlockChord();
    page->setNotationPitches(&questionBlock, &answerBlock, 0, 1, NotationClef::None, TTimeSigClass::ts44);
    page->setNotationCaptions(tr("Correct answer - %1").arg(chordName()),
                              octaveError ? tr("Your answer %1").arg(octaveText) : tr("Your answer"));
    // After a correct answer the lower staff would repeat the upper one, so it is hidden.
    page->setLowerNotationVisible(!answerCorrect);
    const TMidiPlayNoteList questionPlay = questionNotes.withPlayStyle(2);
    const TMidiPlayNoteList answerPlay = answerNotes.withPlayStyle(2);
    page->setAnswerListCopies(&answerPlay, &questionPlay, nullptr);
    page->setQuestionPlayback(upper, -1);
    page->setUserAnswerPlayback(lower, -1);
    page->setReplaySingingVisible(true);
    return page;
}
