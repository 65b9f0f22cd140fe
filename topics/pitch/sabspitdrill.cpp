/*
 * Creates and judges absolute pitch questions. generateQuestion() takes the current level, clears
 * the old question, draws a question type and lets the matching generator fill questionList and
 * prompt; it then derives the clef, the instrument and playedList from the result. The generators
 * signal failure with a text and success with an empty string, and isAnswerCorrect() likewise
 * returns a text only for a wrong answer. The answer arrives in enteredList, which must be filled
 * before isAnswerCorrect() and createResultWidget() run.
 */
#include "topics/pitch/sabspitdrill.h"

#include "core/random.h"
#include "drills/levels/startnoterange.h"
#include "drills/registeredtopic.h"
#include "notation/editor/notation.h"
#include "notation/notationdefs.h"
#include "notation/symbols/part.h"
#include "runners/base/resultpage.h"
#include "sound/sources/midiinstruments.h"
#include "theory/chord.h"
#include "theory/flagarray.h"
#include "theory/timesig.h"
#include "topics/pitch/sabspitlevel.h"

TSAbsPitDrill::TSAbsPitDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    resetQuestion();
}

// Leaves prompt and enteredList alone: a successful generator overwrites the prompt, and the
// window empties enteredList when it resumes the question.
void TSAbsPitDrill::resetQuestion()
{
    clef = 4;
    playedList.clear();
    questionList.clear();
    answerList.clear();
    questionType = 0;
    program = 0;
    sineTone = false;
}

// Bounds of 0 and 0 mean that there is no usable range. The pitch searches then find nothing, as
// they accept only notes above 0.
void TSAbsPitDrill::rangeBounds(int &bottom, int &top) const
{
    bottom = top = 0;
    if (!level)
        return;
    // A custom or vocal range holds its notes; the other range types store
    // none and stand for the topic's default range.
    TPitchRange range = level->startNoteRange.range;
    // Kinds 2 and 3 get no substitute, so an invalid range of theirs ends with bounds 0 and 0. The
    // other kinds take the topic's range first and the general default second.
    if (!range.isValid() && range.rangeKind != 2 && range.rangeKind != 3) {
        if (topic && topic->defaultRange.isValid())
            range = topic->defaultRange;
        else
            range = TPitchRange(defaultRangeBottom(), defaultRangeTop());
    }
    if (!range.isValid())
        return;
    bottom = range.low.midiNote();
    top = range.high.midiNote();
}

QString TSAbsPitDrill::generateQuestion()
{
    level = qobject_cast<TSAbsPitLevel *>(currentTopicLevel());
    // Done before the level is tested, so a failed call leaves no notes of the previous question
    // behind.
    resetQuestion();
    if (!level)
        return tr("TSAbsPitDrill::generateQuestion: No question type to choose from.");
    const int type = randomCheckedIndex(level->questionTypes, TSAbsPitLevel::QuestionTypeCount);
    QString text;
    switch (type) {
    case 0: text = generateOnePitch(); break;
    case 1: text = generateTwoPitches(); break;
    case 2: text = generateChord(); break;
    case 3: text = generateRecall(); break;
    default: return tr("TSAbsPitDrill::generateQuestion: No question type to choose from.");
    }
    // Has to be set before isRecall() is asked below, since that reads it.
    questionType = type;
    if (!text.isEmpty())
        return text;
    // The first note decides the staff: 59 gives 1, drawn as bass, and 60 gives 0, drawn as
    // treble.
    clef = !questionList.isEmpty() && questionList.first().noteNum < 60 ? 1 : 0;
    program = level->usePianoOnly ? 1 : randomMidiProgram();
    playedList = questionList;
    playedList.setChordMode(false, true, 1);
    controllers.setAllowed(TAnswerDevices::Piano, level->answerByKeyboard && !isRecall());
    // The keyboard is shown and takes notes for this question.
    controllers.anyAllowed = controllers.allowedCount() > 0;
    controllers.inputEnabled = controllers.anyAllowed;
    return QString();
}

// Draws one note of a selected pitch class and appends it to questionList, or returns -1 and
// appends nothing. The span keeps semitones free above the note: in a range of 48 to 72, a span of
// 7 allows 48 to 65. Notes below the floor are left out. The level must be set.
int TSAbsPitDrill::pickPitch(int span, int floor)
{
    int bottom, top;
    rangeBounds(bottom, top);
    QList<int> candidates;
    for (int n = bottom; n <= top - span; ++n)
        if (n >= floor && n > 0 && level->pitches.isSelected(n % 12))
            candidates << n;
    if (candidates.isEmpty())
        return -1;
    const int n = candidates.at(randomIndex(candidates.size()));
    questionList.appendNoteByNumber(n, 2, 0, randomBool());
    return n;
}

QString TSAbsPitDrill::generateOnePitch()
{
    // The allowed methods are packed to the front, so the draw covers only those: with sine waves
    // alone, the first entry is 1 and count is 1.
    int methods[2];
    int count = 0;
    if (level->allowMidi)
        methods[count++] = 0;
    if (level->allowSineWaves)
        methods[count++] = 1;
    if (count == 0)
        return tr("TSAbsPitDrill::generateQuestion: No question type to choose from.");
    sineTone = methods[randomIndex(count)] == 1;
    // A sine tone is kept at note 48 or above; other sounds have no such floor.
    if (pickPitch(0, sineTone ? 48 : 0) < 0)
        return tr("Unable to generate one pitch within the range");
    prompt = tr("Enter the played pitch.");
    return QString();
}

QString TSAbsPitDrill::generateTwoPitches()
{
    int bottom, top;
    rangeBounds(bottom, top);
    QList<QPair<int, int>> pairs;
    // Lists each allowed pair before drawing one, so narrow intervals weigh more: from 60 to 72
    // with all pitches selected, interval 1 gives twelve pairs and interval 12 only one. Both
    // notes must be of selected pitch classes.
    for (int i = level->effectiveMinInterval(); i <= 12; ++i)
        for (int n = qMax(1, bottom); n <= top - i; ++n)
            if (level->pitches.isSelected(n % 12) && level->pitches.isSelected((n + i) % 12))
                pairs.append(qMakePair(n, n + i));
    if (pairs.isEmpty())
        return tr("Unable to generate two pitches within the range");
    const QPair<int, int> &p = pairs.at(randomIndex(pairs.size()));
    questionList.appendNoteByNumber(p.first, 2, 0, randomBool());
    questionList.appendNoteByNumber(p.second, 2, 0, randomBool());
    prompt = tr("Enter the two pitches.");
    return QString();
}

QString TSAbsPitDrill::generateChord()
{
    const int type = randomCheckedIndex(level->chordTypes, TSAbsPitLevel::ChordTypeCount);
    if (type < 0)
        return tr("TSAbsPitDrill::generateQuestion: No question type to choose from.");
    // The chord's span is reserved above the root, so that the top note stays within the range as
    // well.
    if (pickPitch(TSAbsPitLevel::chordSpan(type), 0) < 0)
        return tr("Unable to generate chord within the range");
    const TChord *chord = TChordData::instance().chords.chordByNum(TSAbsPitLevel::chordNumber(type));
    if (!chord)
        return tr("Unable to find chord for chordType %1").arg(type);
    // Copied out first, because the list that holds the root is refilled from the chord's notes
    // next.
    const TPitch root = questionList.first().pitch();
    questionList.setFromPlayString(chord->notes, root.noteName % 5 > 2);
    questionList.transposeFirstNoteTo(root);
    questionList.setDurations(2);
    questionList.applyPlayStyle(0);
    // Repeated so that the duration holds whatever the play style did to it.
    questionList.setDurations(2);
    prompt = tr("Enter the notes of the chord.");
    return QString();
}

QString TSAbsPitDrill::generateRecall()
{
    if (pickPitch(0, 0) < 0)
        return tr("Unable to generate recall pitch within the range");
    prompt = tr("Sing %1 into the microphone.").arg(questionList.describePitches());
    return QString();
}

QString TSAbsPitDrill::questionInformation()
{
    return questionList.toPlayString();
}

QString TSAbsPitDrill::isAnswerCorrect()
{
    // Equal durations keep note length out of the comparison; a sung note, for one, arrives with
    // duration 1. The answer is sorted, so the order of entry does not count, but the question is
    // compared as it stands and must already be in pitch order.
    answerList = enteredList;
    answerList.setDurations(2);
    TMidiPlayNoteList question = questionList;
    question.setDurations(2);
    TMidiPlayNoteList sorted = answerList;
    sorted.sortByPitch();
    QString text;
    if (question.size() != sorted.size() || !question.equals(sorted, true)) {
        text = question.size() == 1 ? tr("The required note was %1.  You entered %2.")
                                    : tr("The required notes were %1.  You entered %2.");
        text = text.arg(question.describePitches(), answerList.describePitches());
    }
    // Comes after the text is built, so the message names the notes in the order they were
    // entered.
    if (questionType == 2) {
        answerList = sorted;
        answerList.applyPlayStyle(2);
    }
    return text;
}

namespace {
// Rebuilds the notation from an empty state, so a reused one keeps no earlier part. Clef 1 gives
// bass and every other value treble.
void fillNotation(TNotation *notation, const TMidiPlayNoteList &notes, int clef)
{
    notation->clear();
    notation->justified = njSingleMiddle;
    TNotationPart *part = notation->insertPart(-1);
    part->setClef(clef == 1 ? NotationClef::Bass : NotationClef::Treble);
    part->setPlayNotesInTime(notes, TTimeSigClass::ts44, 0, part->stemDirections.dirs[0], true);
    notation->syncBarsAndMeasures();
    notation->relayout();
}
}

TResultForm *TSAbsPitDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = resultFormFor(this, parent);
    page->showTwoNotationPage();
    TNotation *upper = page->upperNotation();
    fillNotation(upper, playedList, clef);
    page->setQuestionPlayback(upper, -1);
    // The answer must have been judged by now. After a right answer the lower staff is neither
    // filled nor shown.
    const bool wrong = !answerCorrect;
    if (wrong) {
        TMidiPlayNoteList entered = enteredList;
        // The same mode as playedList has, so both staves are prepared alike; the copy leaves
        // enteredList as it was.
        entered.setChordMode(false, true, 1);
        TNotation *lower = page->lowerNotation();
        fillNotation(lower, entered, entered.bestClef(true, true, false, false));
        page->setUserAnswerPlayback(lower, -1);
    }
    page->setAnswerListCopies(wrong ? &answerList : nullptr, &questionList, nullptr);
    page->setNotationCaptions(tr("Question"), tr("Your answer"));
    page->setLowerNotationVisible(wrong);
    page->setReplaySingingVisible(isRecall());
    return page;
}
