/*
 * Builds interval recognition questions, judges the answer and lays out the result page.
 * generateQuestion picks an interval and passes it on, either to a plain pair of notes or to a
 * generated melody whose first or last two notes are replaced by it. Both paths leave the asked
 * pair in intervalNotes, the sound in playList and the notation in displayList. isAnswerCorrect
 * reads the pair and fills the matching answer lists, which createResultWidget then shows.
 * fillQuestion and fillAssessor export the same state, so they need a generated question first.
 */
#include "topics/intervals/sintrecdrill.h"

#include "core/random.h"
#include "notation/editor/notation.h"
#include "notation/solfegenotenamer.h"
#include "notation/symbols/event.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/voice.h"
#include "runners/base/resultpage.h"
#include "sound/midi/smf.h"
#include "theory/melody.h"
#include "theory/melodydata.h"
#include "theory/scadeg.h"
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

// Puts the question and answer fields back to empty, with -1 meaning no interval chosen or
// answered. As generateQuestion calls this first, a question that fails to build leaves
// intervalNotes empty, and isAnswerCorrect then reports an unfinished answer.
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

// Returns an empty text on success and a message on failure.
QString TSIntRecDrill::generateQuestion()
{
    resetQuestion();
    TSIntRecLevel *lv = level();
    if (!lv)
        return tr("TSIntRecDrill::generateQuestion: No intervals to select from.");
    solfegeOctaves = lv->hasCompoundIntervals() ? 2 : 1;
    TIntervalChoice pair;
    // A melody sounds its notes in turn, so the rising and falling groups are the ones named here.
    // Without a melody the pick is made from the level's choices as a whole.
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
    // Two equal notes sounded together can't be told apart, so a harmonic unison is played as two
    // notes in turn. A unison also has no direction and is treated as rising, even when it was
    // picked from the falling group.
    melodic = pair.group != TLevelIntervalGroup::Harmonic || pair.interval == I::intUnison;
    direction = pair.group == TLevelIntervalGroup::Descending && pair.interval != I::intUnison
                    ? TDirectionClass::dirDown
                    : TDirectionClass::dirUp;
    // Has to run before either builder, because both test deviceText to decide whether the
    // instructions mention playing the second note.
    controllers.controllerText(deviceText, currentClass.data(), lv->controllers, customLevelMode);
    // The second note may be played on the allowed devices.
    controllers.inputEnabled = true;
    solfegeDevice = controllers.solfegeAllowed;
    return lv->melody ? generateMelodyQuestion() : generateIntervalQuestion();
}

QString TSIntRecDrill::generateIntervalQuestion()
{
    TSIntRecLevel *lv = level();
    questionType = QuestionType_Interval;
    const bool up = direction == TDirectionClass::dirUp;
    // The starting note is chosen with the interval's size and direction in hand, so that the
    // range can allow for the second note.
    const TPitch start = lv->startNoteRange.startingNote(intervalSemitones(questionInterval), up, randomBool());
    intervalNotes.clear();
    intervalNotes.appendNote(start, 1);
    intervalNotes.appendNote(pitchAtInterval(start, questionInterval, direction), 1);
    playList = intervalNotes;
    playList.setChordMode(melodic, true, 2);
    // Sound and notation are set separately: melodic governs playback, while here a falling
    // interval of fewer than 3 steps is written as two separate notes and the rest as a block
    // chord. A harmonic interval counts as rising, so it is written as a chord.
    shownSeparately = intervalSteps(questionInterval) < 3 && !up;
    displayList = shownSeparately ? intervalNotes : intervalNotes.asBlockChord();
    if (!deviceText.isEmpty() && lv->controllers.disableOtherEntry)
        instructions = tr("Identify the interval and play the second note on the %1.").arg(deviceText);
    else
        instructions = tr("Identify the interval.");
    drillOptions.solfege.setKey(start.noteName, start, up, intervalNotes.spanOctaves(), solfegeOctaves);
    return QString();
}

// Generates a four-bar melody, overwrites two of its notes with the degrees of the asked interval,
// and only then turns it into play notes. The overwriting has to come first, since playList,
// displayList and intervalNotes are all taken from the changed melody.
QString TSIntRecDrill::generateMelodyQuestion()
{
    TSIntRecLevel *lv = level();
    const bool atStart = lv->melodyAtStart();
    questionType = atStart ? QuestionType_Melody_start : QuestionType_Melody_end;
    static const TTimeSig meters[3] = {TTimeSigClass::ts34, TTimeSigClass::ts44, TTimeSigClass::ts68};
    TMel_Melody melody;
    melody.timeSig = meters[randomIndex(3)];
    // 1 stands for major and 2 for minor, both here and in the table lookup below.
    tonality = randomBool() ? 1 : 2;
    melody.key = TKey(tonality == 1 ? TTonalityClass::tonMajor : TTonalityClass::tonMinor, 0, true);
    melody.rhythmLevel = 3;
    melody.numBars = 4;
    melody.maxInterval = I::intPer5;
    melody.noteSetNum = 36;
    const QString error = melody.generate();
    if (!error.isEmpty())
        return error;
    // The table is searched by simple interval, so a major tenth is looked up as a major third and
    // widened further down.
    const TMelodyInterval *row = findMelodyInterval(simpleIntervalOf(questionInterval), direction, atStart, tonality);
    if (!row)
        return tr("Can't find an interval for a melody!  Interval %1.").arg(intervalName(questionInterval));
    // The table's degrees are those of C, the key the melody is built in.
    TMel_ScaDeg first(row->note1Degree, tonality == 2 && row->note1Degree == 7 ? 1 : 0, row->note1Octave);
    TMel_ScaDeg second(row->note2Degree, tonality == 2 && row->note2Degree == 7 ? 1 : 0, row->note2Octave);
    // Moving the first note one octave away from the second restores the compound size. For a
    // rising major tenth the table gives a major third, and lowering the first note by an octave
    // makes it a tenth; a falling one raises the first note instead.
    if (isCompoundInterval(questionInterval))
        first.octave += direction == TDirectionClass::dirUp ? -1 : 1;
    if (atStart) {
        instructions = tr("Identify the interval between the FIRST two notes of this melody.");
        melodyCaption = tr("Identify the interval between the FIRST two notes of the melody.");
        if (!deviceText.isEmpty() && lv->controllers.disableOtherEntry)
            instructions = tr("Identify the interval between the FIRST two notes of this melody, play the second "
                              "note of the interval on the %1.").arg(deviceText);
    } else {
        instructions = tr("Identify the interval between the LAST two notes of this melody.");
        melodyCaption = tr("Identify the interval between the LAST two notes of the melody.");
        if (!deviceText.isEmpty() && lv->controllers.disableOtherEntry)
            instructions = tr("Identify the interval between the LAST two notes of this melody, play the second "
                              "note of the interval on the %1.").arg(deviceText);
    }
    // Bars and notes are counted from 1 here. The search starts just outside the melody and steps
    // inwards: from {1, 0} forwards, or from one past the last note backwards. If bar 4 holds 3
    // notes, the walk starts at {4, 4}, b is the last note found and a is the one before it.
    TMel_Position a;
    TMel_Position b;
    if (atStart) {
        a = melody.nextPosition(TMel_Position{1, 0}, false);
        b = melody.nextPosition(a, false);
    } else {
        const int lastBar = melody.bars.count();
        const int after = lastBar > 0 ? melody.bars.last()->count() + 1 : 1;
        b = melody.previousPosition(TMel_Position{lastBar, after}, false);
        a = melody.previousPosition(b, false);
    }
    TMel_Note *noteA = melody.noteAt(a);
    TMel_Note *noteB = melody.noteAt(b);
    // Stops here if either position has no note, before the pointers are used.
    if (!noteA || !noteB)
        return tr("TSIntRecDrill::generateQuestion: No intervals to select from.");
    noteA->degree = first;
    noteB->degree = second;
    direction = first.compare(second) == 0 ? TDirectionClass::dirUp : TDirectionClass::dirDown;
    key = melody.key;
    timeSig = melody.timeSig;
    melody.playNotes(playList, 0);
    displayList = playList;
    intervalNotes.clear();
    // Collects the indexes of the entries that sound, so rests can't be taken for one of the two
    // notes. If entries 0, 1, 3 and 4 sound, the pair is 0 and 1 at the start, or 3 and 4 at the
    // end.
    QList<int> sounding;
    for (int i = 0; i < playList.count(); ++i)
        if (playList.at(i).isSounding())
            sounding.append(i);
    if (sounding.count() < 2)
        return tr("TSIntRecDrill::generateQuestion: No intervals to select from.");
    const int from = atStart ? sounding.at(0) : sounding.at(sounding.count() - 2);
    const int to = atStart ? sounding.at(1) : sounding.last();
    intervalNotes.append(playList.at(from));
    intervalNotes.append(playList.at(to));
    drillOptions.solfege.setKeyFromScaleDegree(key, intervalNotes.at(0).pitch(), direction == TDirectionClass::dirUp,
                                               intervalNotes.spanOctaves(), solfegeOctaves, TScaDeg(1, 0));
    return QString();
}

// Set answeredInterval before calling this, because the notation choice is made from it. The rules
// are those of generateIntervalQuestion, so the student's interval is played and written in the
// same way as a question.
void TSIntRecDrill::setAnswerLists(const TMidiPlayNoteList &answerNotes, bool down)
{
    answerPlayList = answerNotes;
    answerPlayList.setChordMode(melodic, true, 2);
    answerShownSeparately = intervalSteps(answeredInterval) < 3 && down;
    answerDisplayList = answerShownSeparately ? answerNotes : answerNotes.asBlockChord();
}

// An empty text means correct. An interval picked by name takes precedence over a played note, and
// the answer lists are filled only for a wrong answer, so the result page can take empty lists to
// mean there is nothing to compare.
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
        // Builds the chosen interval from the question's first note and in its direction, so the
        // two staves differ in the second note alone.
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
    // Compares note numbers, so the spelling of the played note doesn't matter. With 60 and 67 as
    // the question, 67 is right; 64 lies 4 semitones up and is reported as the interval entered.
    if (played.noteNum == second.noteNum) {
        chosenInterval = questionInterval;
        answeredInterval = questionInterval;
        return QString();
    }
    // The played note sets its own direction: 53 against a first note of 60 is down, while 60
    // itself counts as up.
    const bool down = played.noteNum < first.noteNum;
    const int entered = intervalForSemitones(played.noteNum - first.noteNum);
    chosenInterval = entered;
    answeredInterval = entered;
    TMidiPlayNoteList answer;
    answer.appendNote(first.pitch(), 1);
    answer.appendNote(pitchAtInterval(first.pitch(), entered, down ? TDirectionClass::dirDown : TDirectionClass::dirUp), 1);
    setAnswerLists(answer, down);
    // The right note has already returned above, so a match in size here is still a wrong answer
    // and gets its own message.
    if (entered == questionInterval)
        return tr("You entered the correct interval %1, but in the wrong direction.").arg(intervalName(entered));
    return tr("The interval was %1.  You entered %2.").arg(intervalName(questionInterval), intervalName(entered));
}

namespace {
// The note events of a part's first voice, bar by bar; a note tied over a
// bar line is one entry.
QList<QList<TNotationEvent *>> noteEvents(TNotationPart *part)
{
    QList<QList<TNotationEvent *>> notes;
    for (int m = 0; part && m < part->count(); ++m) {
        TNotationMeasure *measure = part->measureAt(m);
        TNotationVoice *voice = measure ? measure->voiceAt(0) : nullptr;
        for (int i = 0; voice && i < voice->count(); ++i) {
            TNotationEvent *event = voice->event(i);
            if (!event || event->isRestLike())
                continue;
            // The empty check keeps last() from being called on an empty list; a tied event with
            // nothing before it starts an entry of its own.
            if (event->receivesTies && !notes.isEmpty())
                notes.last().append(event);
            else
                notes.append({event});
        }
    }
    return notes;
}
}

// Shows the question on the upper staff and, after a wrong answer, the student's interval below
// it. It relies on answeredInterval and the answer lists, so isAnswerCorrect has to run first.
TResultForm *TSIntRecDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = resultFormFor(this, parent);
    page->showTwoNotationPage();
    const bool inMelody = questionType != QuestionType_Interval;
    // One clef is worked out from the question and used for both staves, so the two intervals can
    // be compared by eye.
    const int clef = playList.bestClef(true, true, false, false);
    TNotation *upper = page->upperNotation();
    // The page sets the margins to 0 directly; this keeps the view's margins in step.
    upper->setMargin(0);
    page->lowerNotation()->setMargin(0);
    upper->clear();
    upper->justified = inMelody ? njSingle : njSingleMiddle;
    upper->defaultTimeSig = inMelody ? timeSig : int(TTimeSigClass::ts44);
    upper->timeSigDraw = inMelody;
    TNotationPart *part = upper->insertPart(-1);
    part->setClef(clef);
    part->setPlayNotesInTime(displayList, inMelody ? timeSig : int(TTimeSigClass::tsNone), 0,
                             part->stemDirections.dirs[0], true);
    upper->syncBarsAndMeasures();
    upper->relayout();
    if (inMelody) {
        // The asked interval stands out in the melody.
        const QList<QList<TNotationEvent *>> notes = noteEvents(part);
        if (notes.count() >= 2) {
            // With 9 notes and a question about the end, first is 7, so entries 7 and 8 turn red.
            // Each entry holds its tied events as well, so a long note is coloured throughout.
            const int first = questionType == QuestionType_Melody_start ? 0 : notes.count() - 2;
            for (int n = first; n < first + 2; ++n)
                for (TNotationEvent *event : notes.at(n))
                    event->overrideColour = QColor(Qt::red);
        }
    }
    // The syllables the student could answer with, keyed as the question was.
    TSolfegeNoteNamer *namer = solfegeDevice ? ownedSolfegeNamer(page, QStringLiteral("review"), drillOptions.solfege) : nullptr;
    if (namer) {
        setPartNoteNamers(*upper, namer);
        upper->relayout();
    }
    page->setQuestionPlayback(upper, -1);
    const QString correctCaption = tr("Correct answer - %1").arg(intervalName(questionInterval));
    // The lower staff is hidden when the answer was right, when no interval was worked out, or
    // when there are no notes to draw.
    if (answerCorrect || answeredInterval < 0 || answerDisplayList.isEmpty()) {
        page->setNotationCaptions(correctCaption, QString());
        page->setLowerNotationVisible(false);
    } else {
        TNotation *lower = page->lowerNotation();
        lower->clear();
        lower->timeSigDraw = false;
        page->setNotationEvents(false, &answerDisplayList, clef, 0, 1);
        setPartNoteNamers(*lower, namer);
        lower->justified = njSingleMiddle;
        page->setNotationCaptions(correctCaption, tr("Your answer - %1").arg(intervalName(answeredInterval)));
        page->setUserAnswerPlayback(lower, -1);
    }
    page->setAnswerListCopies(&answerPlayList, &playList, nullptr);
    page->relayout();
    return page;
}

// Lists each interval once, in the order of allowedIntervals, however many groups it was chosen
// in; the break stops a second entry. fillQuestion and fillAssessor both build from this list, so
// a position means the same interval in each. Without a level it is empty.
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

bool TSIntRecDrill::fillQuestion(Question &question, TDrillAssessor *assessor)
{
    question.text = instructions;
    question.answers.clear();
    for (int interval : answerIntervals())
        question.answers.append(intervalShortName(interval));
    question.instructions = instructions;
    question.submitEnabled = true;
    question.replayEnabled = true;
    // The question takes ownership of the new file object, and reset drops one left from an
    // earlier call.
    question.playSMF.reset(new TSMF);
    question.playSMF->setTempo(90);
    question.playSMF->setTimeSig(TTimeSigClass::ts44);
    question.playSMF->setNotes(playList, 0);
    question.choices = TDrillChoices();
    question.choices.list = question.answers;
    if (assessor) {
        // The common part is filled for whatever assessor is given, and the interval details are
        // added when the cast shows it is this drill's own type.
        assessor->fillFromDrill(*this);
        if (auto *own = dynamic_cast<TSIntRecAssessor *>(assessor))
            fillAssessor(*own);
    }
    return true;
}

// Clears both choice lists before filling them, so a reused assessor doesn't collect old entries.
// They grow together, which keeps a name and its interval at the same index.
void TSIntRecDrill::fillAssessor(TSIntRecAssessor &assessor) const
{
    const QList<int> intervals = answerIntervals();
    assessor.intervalChoices.clear();
    assessor.choices.clear();
    for (int interval : intervals) {
        assessor.intervalChoices.append(TIntervalNameClass::Type(interval));
        assessor.choices.append(intervalShortName(interval));
    }
    // The right answer is stored as a position: with intervals 3, 4 and 7 listed and 7 asked,
    // choice is 2. It is -1 if the asked interval isn't in the list.
    assessor.choice = intervals.indexOf(questionInterval);
    assessor.questionType = questionType;
    assessor.questionClef = playList.bestClef(true, true, false, false);
    assessor.questionTimeSig = TTimeSigClass::Type(timeSig);
    assessor.questionNotes = intervalNotes.toPlayString();
    assessor.questionNotesShow = displayList.toPlayString();
    assessor.questionNotesPlay = playList.toPlayString();
    assessor.questionInterval = TIntervalNameClass::Type(questionInterval);
    assessor.questionDirection = TDirectionClass::Type(direction);
}

// Qt needs these types registered by name before they can pass through queued signals, so call
// this before such a connection is used.
void TSIntRecAssessor::registerMetaTypes()
{
    TDrillAssessor::registerMetaType();
    qRegisterMetaType<TSIntRecAssessor>("TSIntRecAssessor");
    qRegisterMetaType<QList<TIntervalNameClass::Type>>("QList<TIntervalNameClass::Type>");
}
