#include "topics/intervals/sintrecdrill.h"

#include "drills/base/random.h"
#include "topics/intervals/melodyinterval.h"
#include "topics/intervals/sintreclevel.h"

using I = TIntervalNameClass;

TSIntRecDrill::TSIntRecDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    key.keyTonality = TTonalityClass::tonMajor;
}

TSIntRecLevel *TSIntRecDrill::level() const
{
    return qobject_cast<TSIntRecLevel *>(currentTopicLevel());
}

void TSIntRecDrill::resetQuestion()
{
    deviceText.clear();
    solfegeOctaves = 0;
    melodic = true;
    direction = 0;
    questionInterval = I::intNone;
    questionType = QuestionType_Interval;
    intervalNotes.clear();
    shownSeparately = false;
    playList.clear();
    displayList.clear();
    instructions.clear();
    melodyCaption.clear();
    timeSig = TTimeSigClass::ts44;
    chosenInterval = -1;
    playedNotes.clear();
    answeredInterval = -1;
    answerShownSeparately = false;
    answerPlayList.clear();
    answerDisplayList.clear();
}

QString TSIntRecDrill::generateQuestion()
{
    resetQuestion();
    TSIntRecLevel *lv = level();
    if (!lv)
        return tr("TSIntRecDrill::generateQuestion: No intervals to select from.");
    solfegeOctaves = lv->hasCompoundIntervals() ? 2 : 1;
    TIntervalChoice pair;
    if (lv->melody) {
        QList<int> unused;
        lv->intervals.answerChoices(pair, TLevelIntervalGroup::Ascending, TLevelIntervalGroup::Descending, unused,
                                    25, false, false);
    } else {
        pair = lv->intervals.randomChoice();
    }
    if (pair.isEmpty())
        return tr("TSIntRecDrill::generateQuestion: No intervals to select from.");
    questionInterval = pair.interval;
    melodic = pair.group != TLevelIntervalGroup::Harmonic || pair.interval == I::intUnison;
    direction = pair.group == TLevelIntervalGroup::Descending && pair.interval != I::intUnison
                    ? TDirectionClass::dirDown
                    : TDirectionClass::dirUp;
    controllers.controllerText(deviceText, currentClass.data(), lv->controllers, customLevelMode);
    solfegeDevice = controllers.solfegeAllowed;
    return lv->melody ? generateMelodyQuestion() : generateIntervalQuestion();
}

QString TSIntRecDrill::generateIntervalQuestion()
{
    TSIntRecLevel *lv = level();
    questionType = QuestionType_Interval;
    const bool up = direction == TDirectionClass::dirUp;
    const TPitch start = lv->startNoteRange.startingNote(intervalSemitones(questionInterval), up, randomBool());
    intervalNotes.clear();
    intervalNotes.appendNote(start, 1);
    intervalNotes.appendNote(pitchAtInterval(start, questionInterval, direction), 1);
    playList = intervalNotes;
    playList.setChordMode(melodic, true, 2);
    shownSeparately = intervalSteps(questionInterval) < 3 && !up;
    displayList = shownSeparately ? intervalNotes : intervalNotes.asBlockChord();
    if (!deviceText.isEmpty() && lv->controllers.disableOtherEntry)
        instructions = tr("Identify the interval and play the second note on the %1.").arg(deviceText);
    else
        instructions = tr("Identify the interval.");
    return QString();
}

QString TSIntRecDrill::generateMelodyQuestion()
{
    // Questions inside a melody need the melody generator's placement of
    // the table's notes; no supplied level asks for them yet.
    TSIntRecLevel *lv = level();
    const bool atStart = lv->melodyAtStart();
    questionType = atStart ? QuestionType_Melody_start : QuestionType_Melody_end;
    tonality = randomBool() ? 1 : 2;
    if (!findMelodyInterval(simpleIntervalOf(questionInterval), direction, atStart, tonality))
        return tr("Can't find an interval for a melody!  Interval %1.").arg(intervalName(questionInterval));
    return tr("TSIntRecDrill::generateQuestion: Melody questions are not available.");
}

void TSIntRecDrill::setAnswerLists(const TMidiPlayNoteList &answerNotes, bool down)
{
    answerPlayList = answerNotes;
    answerPlayList.setChordMode(melodic, true, 2);
    answerShownSeparately = intervalSteps(answeredInterval) < 3 && down;
    answerDisplayList = answerShownSeparately ? answerNotes : answerNotes.asBlockChord();
}

QString TSIntRecDrill::isAnswerCorrect()
{
    answerPlayList.clear();
    answerDisplayList.clear();
    answeredInterval = -1;
    if (intervalNotes.count() < 2)
        return tr("Answer not fully entered.");
    const TMidiPlayNote &first = intervalNotes.at(0);
    const TMidiPlayNote &second = intervalNotes.at(1);
    if (chosenInterval >= 0) {
        answeredInterval = chosenInterval;
        if (chosenInterval == questionInterval)
            return QString();
        TMidiPlayNoteList answer;
        answer.appendNote(first.pitch(), 1);
        answer.appendNote(pitchAtInterval(first.pitch(), chosenInterval, direction), 1);
        setAnswerLists(answer, direction == TDirectionClass::dirDown);
        return tr("The interval was %1.  You selected %2.")
            .arg(intervalName(questionInterval), intervalName(chosenInterval));
    }
    if (playedNotes.isEmpty())
        return tr("Answer not fully entered.");
    const TMidiPlayNote &played = playedNotes.at(0);
    if (played.noteNum == second.noteNum) {
        chosenInterval = questionInterval;
        answeredInterval = questionInterval;
        return QString();
    }
    const bool down = played.noteNum < first.noteNum;
    const int entered = intervalForSemitones(played.noteNum - first.noteNum);
    chosenInterval = entered;
    answeredInterval = entered;
    TMidiPlayNoteList answer;
    answer.appendNote(first.pitch(), 1);
    answer.appendNote(pitchAtInterval(first.pitch(), entered, down ? TDirectionClass::dirDown : TDirectionClass::dirUp), 1);
    setAnswerLists(answer, down);
    if (entered == questionInterval)
        return tr("You entered the correct interval %1, but in the wrong direction.").arg(intervalName(entered));
    return tr("The interval was %1.  You entered %2.").arg(intervalName(questionInterval), intervalName(entered));
}

QList<int> TSIntRecDrill::answerIntervals() const
{
    QList<int> list;
    const TSIntRecLevel *lv = level();
    if (!lv)
        return list;
    for (int interval : lv->intervals.allowedIntervals) {
        for (const TIntervalChoice &c : lv->intervals.choices) {
            if (c.interval == interval) {
                list.append(interval);
                break;
            }
        }
    }
    return list;
}

bool TSIntRecDrill::fillQuestion(Question &question, TDrillAssessor *)
{
    question.text = instructions;
    question.answers.clear();
    for (int interval : answerIntervals())
        question.answers.append(intervalShortName(interval));
    return true;
}

void TSIntRecDrill::fillAssessor(TSIntRecAssessor &assessor) const
{
    assessor.intervalChoices = answerIntervals();
    assessor.choice = assessor.intervalChoices.indexOf(questionInterval);
    assessor.questionType = questionType;
    assessor.choices.clear();
    for (int interval : qAsConst(assessor.intervalChoices))
        assessor.choices.append(intervalShortName(interval));
    assessor.questionClef = playList.bestClef(true, true, false, false);
    assessor.questionTimeSig = timeSig;
    assessor.questionNotes = intervalNotes.toPlayString();
    assessor.questionNotesShow = displayList.toPlayString();
    assessor.questionNotesPlay = playList.toPlayString();
    assessor.questionInterval = questionInterval;
    assessor.questionDirection = direction;
}
