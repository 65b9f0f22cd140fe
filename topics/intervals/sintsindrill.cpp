/*
 * Builds one interval singing question, judges the sung note and fills the result page.
 * generateQuestion picks an interval and a direction from the level and leaves two notes in
 * questionNotes, the given one and the target. The answer list is seeded with the given note, so
 * the sung note is looked for at index 1. A wrong answer makes isAnswerCorrect rewrite answerNotes
 * and set answerCaption, which createResultWidget then reads, so the judging has to come before
 * the result page.
 */
#include "topics/intervals/sintsindrill.h"

#include "core/random.h"
#include "notation/editor/notation.h"
#include "notation/solfegenotenamer.h"
#include "runners/base/resultpage.h"
#include "theory/interval.h"
#include "theory/timesig.h"
#include "topics/intervals/sintsinlevel.h"

TSIntSinDrill::TSIntSinDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent) {}

// Null when the current level is missing or of another class; callers have to test it.
TSIntSinLevel *TSIntSinDrill::level() const
{
    return qobject_cast<TSIntSinLevel *>(currentTopicLevel());
}

// The window takes a questionNoteCount of 0 as "no question on show". generateQuestion raises it
// again only after its last failure return, so a failed attempt keeps it at 0.
void TSIntSinDrill::resetQuestion()
{
    questionCaption.clear();
    direction = 0;
    interval = -1;
    intervalText.clear();
    instruction.clear();
    givenNote = TMidiPlayNote();
    questionNoteCount = 0;
    questionNotes.clear();
    answerNoteCount = 0;
    sungInterval = -1;
    sungIntervalName.clear();
    answerNotes.clear();
    answerCaption.clear();
}

// An empty return means the question is ready; any other text is the reason why it could not be
// built.
QString TSIntSinDrill::generateQuestion()
{
    resetQuestion();
    TSIntSinLevel *lv = level();
    if (!lv)
        return tr("TSIntSinDrill::generateQuestion: No intervals to select from.");
    QString devices;
    controllers.controllerText(devices, currentClass.data(), lv->controllers, customLevelMode);
    showSolfege = controllers.solfegeAllowed;
    const TIntervalChoice pair = lv->intervals.randomChoice();
    if (pair.isEmpty())
        return tr("TSIntSinDrill::generateQuestion: No intervals to select from.");
    // From here on 0 stands for ascending and 1 for descending; the texts, the pitches and the
    // judging all test for 0.
    direction = pair.group == TLevelIntervalGroup::Ascending ? 0 : 1;
    interval = pair.interval;
    intervalText = intervalName(interval);
    instruction = tr("Sing the interval.");
    questionCaption = direction == 0 ? tr("%1, ascending").arg(intervalText) : tr("%1, descending").arg(intervalText);
    // The start is chosen knowing the width and direction of the interval: a descending major
    // third passes 4 semitones and false. No usable start ends the question here.
    const TPitch start = lv->startNoteRange.startingNote(intervalSemitones(interval), direction == 0, randomBool());
    if (start.isNone())
        return tr("TSIntSinDrill::generateQuestion: No intervals to select from.");
    const int dir = direction == 0 ? TDirectionClass::dirUp : TDirectionClass::dirDown;
    questionNotes.appendNote(start, 2);
    // The target is worked out from the interval itself rather than from its semitone count: a
    // major third up from C gives E.
    questionNotes.appendNote(pitchAtInterval(start, interval, dir), 2);
    questionNoteCount = 2;
    givenNote = questionNotes.at(0);
    // The given note counts as already answered, which is why the count starts at 1 and one sung
    // note completes the pair.
    answerNotes.append(givenNote);
    answerNoteCount = 1;
    drillOptions.solfege.setKey(start.noteName, start, direction == 0, questionNotes.spanOctaves(),
                                lv->intervals.compoundCount() > 0 ? 2 : 1);
    return QString();
}

QString TSIntSinDrill::questionInformation()
{
    return questionNotes.toPlayString();
}

// Compares the notes position by position and returns an empty string when all match. Otherwise it
// names the interval that was sung, or the number of octaves the singer was off, and prepares the
// notes and caption for the result page.
QString TSIntSinDrill::isAnswerCorrect()
{
    const int n = questionNoteCount;
    const int m = qMin(answerNoteCount, answerNotes.count());
    int exact = 0;
    int octaveMatches = 0;
    int d = 0;
    for (int i = 0; i < n && i < questionNotes.count(); ++i) {
        const int q = questionNotes.at(i).noteNum;
        // A note that was never sung becomes -1, which matches no question note and fails the
        // octave test below.
        const int a = i < m ? answerNotes.at(i).noteNum : -1;
        if (a == q) {
            // Same pitch class in another octave: with 64 asked and 76 sung, both leave 4 when
            // divided by 12, and 76 / 12 - 64 / 12 = 6 - 5 makes d 1. Only the first such note
            // sets d.
            ++exact;
        } else if (a >= 1 && a % 12 == q % 12) {
            if (octaveMatches++ == 0)
                d = a / 12 - q / 12;
        }
    }
    if (exact == n)
        return QString();
    // A time-out or a closed window may leave only the given note.
    if (m < 2)
        return tr("Answer not fully entered.");
    QString text = direction == 0 ? tr("The interval was a %1 above the given note.").arg(intervalText)
                                  : tr("The interval was a %1 below the given note.").arg(intervalText);
    // At least two notes are present after the check above, so index 1 exists. The number is kept
    // because answerNotes is overwritten further down.
    const int sung = answerNotes.at(1).noteNum;
    sungInterval = intervalForSemitones(sung - givenNote.noteNum);
    sungIntervalName = intervalName(sungInterval);
    int sungDirection = TDirectionClass::dirUp;
    if (givenNote.noteNum < sung) {
        text += QStringLiteral("  ") + tr("You sang a %1 above the given note.").arg(sungIntervalName);
        answerCaption = tr("Your answer - %1 above the given note").arg(sungIntervalName);
    } else {
        text += QStringLiteral("  ") + tr("You sang a %1 below the given note.").arg(sungIntervalName);
        answerCaption = tr("Your answer - %1 below the given note").arg(sungIntervalName);
        sungDirection = TDirectionClass::dirDown;
    }
    // Starting from the question's notes keeps the given note and the target's spelling; only the
    // second note is changed afterwards.
    answerNotes = questionNotes;
    answerNoteCount = answerNotes.count();
    // Each note is right apart from its octave. Since not all were exact, at least one octave
    // match exists and d is not 0, so the last branch below means 2 or more.
    if (exact + octaveMatches == n) {
        QString sentence;
        if (d == 1) {
            sentence = tr("You were 1 octave too high!");
            answerCaption = tr("Your answer - 1 octave too high");
        } else if (d == -1) {
            sentence = tr("You were 1 octave too low!");
            answerCaption = tr("Your answer - 1 octave too low");
        } else if (d < -1) {
            sentence = tr("You were %1 octaves too low!").arg(-d);
            answerCaption = tr("Your answer - %1 octaves too low").arg(-d);
        } else {
            sentence = tr("You were %1 octaves too high!").arg(d);
            answerCaption = tr("Your answer - %1 octaves too high").arg(d);
        }
        text += QStringLiteral("  ") + sentence;
        TMidiPlayNote &target = answerNotes[1];
        target.setNameOctave(target.noteName, target.octave + d);
    } else {
        // A different interval is spelled from the given note by its interval name. When that
        // yields no pitch, the bare note number is used.
        const TPitch p = pitchAtInterval(answerNotes.at(0).pitch(), sungInterval, sungDirection);
        if (!p.isNone())
            answerNotes[1].setPitch(p);
        else
            answerNotes[1].setNoteNumber(sung, true);
    }
    return text;
}

TResultForm *TSIntSinDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = resultFormFor(this, parent);
    page->showTwoNotationPage();
    // The notation gets copies with duration 1, so the drill's own lists keep their durations for
    // the playback lists below.
    TMidiPlayNoteList upper = questionNotes;
    TMidiPlayNoteList lower = answerNotes;
    upper.setDurations(1);
    lower.setDurations(1);
    page->setNotationPitches(&upper, &lower, 0, 1, 4, TTimeSigClass::tsNone);
    page->setQuestionPlayback(page->upperNotation(), -1);
    if (showSolfege) {
        TSolfegeNoteNamer *namer = ownedSolfegeNamer(page, QStringLiteral("review"), drillOptions.solfege);
        setPartNoteNamers(*page->upperNotation(), namer);
        setPartNoteNamers(*page->lowerNotation(), namer);
    }
    const QString correct = tr("Correct answer - %1").arg(intervalText);
    // A correct answer would only repeat the upper notation, so the lower one is hidden and gets
    // no playback.
    if (answerCorrect) {
        page->setNotationCaptions(correct, QString());
        page->setLowerNotationVisible(false);
    } else {
        page->setUserAnswerPlayback(page->lowerNotation(), -1);
        page->setNotationCaptions(correct, answerCaption);
    }
    const TMidiPlayNoteList answerPlay = answerNotes.withPlayStyle(2);
    const TMidiPlayNoteList questionPlay = questionNotes.withPlayStyle(2);
    page->setAnswerListCopies(&answerPlay, &questionPlay, nullptr);
    page->setReplaySingingVisible(true);
    page->relayout();
    return page;
}
