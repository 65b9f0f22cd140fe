/*
 * Builds, plays and judges a question that compares two chords. generateQuestion draws the
 * question type and first chord from the level, keeps or mutates that chord for the second,
 * transposes both together and lays them out in playList and questionSMF. The notes, names and
 * flags left in the members are then read by fillQuestion, isAnswerCorrect and createResultWidget,
 * so these describe the last generated question. The answer must be stored in answerNotes or
 * givenChoice before it is judged.
 */
#include "topics/chords/schocomdrill.h"

#include <algorithm>

#include "core/random.h"
#include "drills/registeredtopic.h"
#include "notation/editor/notation.h"
#include "notation/notationdefs.h"
#include "notation/symbols/part.h"
#include "runners/base/resultpage.h"
#include "theory/flagarray.h"
#include "theory/interval.h"
#include "theory/timesig.h"
#include "topics/chords/schocomlevel.h"

// Indexed by the position drawn from the level's chordTypes, so index 0 gives chord 17 and index 6
// gives chord 4. The order must follow the level's, and each number here needs a case in
// mutateChord, which otherwise returns an error.
const int TSChoComDrill::chordTypeChordNumbers[9] = {17, 16, 18, 26, 23, 27, 4, 7, 11};

namespace {
constexpr int ClassicalNames = 2;

// Sounding MIDI numbers, lowest first.
QList<int> sortedNumbers(const TMidiPlayNoteList &list)
{
    QList<int> numbers;
    for (const TMidiPlayNote &n : list)
        if (n.isSounding())
            numbers << n.noteNum;
    // Sorting lets two lists be compared whatever the order of entry; repeated notes stay, so they
    // still count towards the size.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

TMidiPlayNoteList shaped(const TMidiPlayNoteList &list, bool melodic, int duration)
{
    // The mode is set on a copy, which leaves the stored question and answer notes as they are for
    // later use as block chords.
    TMidiPlayNoteList copy = list;
    copy.setChordMode(melodic, true, duration);
    return copy;
}
} // namespace

TSChoComDrill::TSChoComDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    resetQuestion();
}

TSChoComLevel *TSChoComDrill::choComLevel() const
{
    // Gives null when the current level is missing or of another kind; generateQuestion turns that
    // into an error text.
    return qobject_cast<TSChoComLevel *>(currentTopicLevel());
}

// Runs from the constructor and at the start of every generation, so a generation that fails early
// leaves no chords or answer from the question before.
void TSChoComDrill::resetQuestion()
{
    melodic = true;
    firstNotes.clear();
    secondNotes.clear();
    answerNotes.clear();
    playList.clear();
    questionSMF.clear();
    questionType = 0;
    duration = 1;
    firstChord = nullptr;
    secondChord = nullptr;
    different = false;
    givenChoice = 0;
    questionText.clear();
    instructionText.clear();
    secondChordName.clear();
}

QString TSChoComDrill::firstChordName() const
{
    return firstChord ? firstChord->displayName(ClassicalNames) : QString();
}

QString TSChoComDrill::generateQuestion()
{
    TSChoComLevel *level = choComLevel();
    resetQuestion();
    if (!level)
        return QStringLiteral("TSChoComDrill.generateQuestion: Unable to choose question type");

    questionType = randomCheckedIndex(level->questionTypes, TSChoComLevel::QuestionTypeCount);
    // A negative index means no question type could be drawn. The member goes back to 0 so that it
    // does not keep the negative value after the error.
    if (questionType < 0) {
        questionType = 0;
        return QStringLiteral("TSChoComDrill.generateQuestion: Unable to choose question type");
    }
    const int chordType = randomCheckedIndex(level->chordTypes, TSChoComLevel::ChordTypeCount);
    if (chordType < 0)
        return QStringLiteral("TSChoComDrill.generateQuestion: Unable to choose chord type");
    const int chordNum = chordTypeChordNumbers[chordType];
    firstChord = TChordData::instance().chords.chordByNum(chordNum);
    if (!firstChord)
        return QStringLiteral("TSChoComDrill.generateQuestion: Unable to find original chord number %1").arg(chordNum);

    firstNotes.setFromPlayString(firstChord->notes, true);
    // The second chord starts as a copy, which is already right when the chords are the same;
    // mutateChord overwrites it otherwise.
    secondNotes = firstNotes;
    if (randomBool()) {
        secondChord = firstChord;
        secondChordName = firstChordName();
    } else {
        different = true;
        const QString text = mutateChord(level->numMutations);
        if (!text.isEmpty())
            return text;
    }
    // Transposing comes after the mutation and moves both chords by one interval, so the
    // difference between them is kept.
    transposeToRandomKey();

    melodic = level->playMelodically();
    duration = melodic ? 4 : 1;

    if (questionType == TSChoComLevel::SameOrDifferent) {
        questionText = tr("Are the chords the same?");
        instructionText = tr("Select whether the two chords played are the same or different.");
    } else {
        questionText = tr("Enter the second chord on the staff");
        instructionText = tr("Listen to the chords and enter the second chord onto the staff.");
    }

    // Three callbacks frame the chords: before the first, before the second and after the second.
    // TSChoComDrillForm::midiPlayCallback tells them apart only by counting, so adding, dropping
    // or moving one would light the wrong indicator.
    playList.appendCallback();
    playList.append(shaped(firstNotes, melodic, duration));
    playList.appendNoteByName(TNoteNameClass::nnNone, 5, 4, true, 0);
    playList.appendCallback();
    playList.append(shaped(secondNotes, melodic, duration));
    playList.appendCallback();

    questionSMF.setTempo(90);
    questionSMF.setTimeSig(TTimeSigClass::ts44);
    questionSMF.setNotes(playList, 0);
    return QString();
}

QString TSChoComDrill::mutateChord(int n)
{
    const int first = firstChord ? firstChord->chordNum : 0;
    // Only the value 2 selects the two-note changes; any other n is treated as a one-note change.
    const bool two = n == 2;
    int changed = 0;
    switch (first) {
    case 4: changed = two ? 26 : 17; break;
    case 7: changed = two ? 17 : 26; break;
    case 11: changed = two ? 28 : 14; break;
    // Chords 16, 17 and 18 share their replacements because the inversion is applied further down.
    // With first 16 and n 2, changed is 7, and its notes are then inverted once. With n 1 the
    // replacement is 26 or 4 at random.
    case 16:
    case 17:
    case 18: changed = two ? 7 : (randomBool() ? 26 : 4); break;
    case 23:
    case 26:
    case 27: changed = two ? 4 : (randomBool() ? 17 : 7); break;
    default:
        return QStringLiteral("TSChoComDrill.generateQuestion: Unhandled mutation for chord number %1").arg(first);
    }
    secondChord = TChordData::instance().chords.chordByNum(changed);
    if (!secondChord)
        return QStringLiteral("TSChoComDrill.generateQuestion: Unable to find modified chord number %1").arg(changed);

    // Chords 17 and 26 get the short names Major and Minor, except when one replaces the other,
    // where the full display name is used. So 7 changed to 17 is called Major, while 26 changed to
    // 17 takes the display name.
    if (changed == 17)
        secondChordName = first == 26 ? secondChord->displayName(ClassicalNames) : tr("Major");
    else if (changed == 26)
        secondChordName = first == 17 ? secondChord->displayName(ClassicalNames) : tr("Minor");
    else
        secondChordName = secondChord->displayName(ClassicalNames);

    secondNotes.setFromPlayString(secondChord->notes, true);
    // The replacement is looked up without regard to inversion, so it is turned here to match the
    // first chord: once for 16 and 23, twice for 18 and 27. The suffix is added to the name chosen
    // above, so the naming has to come first.
    if (first == 16 || first == 23) {
        secondNotes.invertChord();
        secondChordName = tr("%1 (1st inversion)").arg(secondChordName);
    } else if (first == 18 || first == 27) {
        secondNotes.invertChord();
        secondNotes.invertChord();
        secondChordName = tr("%1 (2nd inversion)").arg(secondChordName);
    }
    return QString();
}

void TSChoComDrill::transposeToRandomKey()
{
    QList<int> intervals;
    for (int semitones = 0; semitones <= 11; ++semitones)
        intervals << intervalForSemitones(semitones);
    // Draws from the intervals of 0 to 11 semitones without putting any back, so each is tried at
    // most once and the loop ends. If none fits, both chords stay where they are; 0 semitones is
    // also a valid draw.
    while (!intervals.isEmpty()) {
        const int interval = intervals.takeAt(randomIndex(intervals.size()));
        // Both chords are tested before either moves; otherwise one could be transposed and the
        // other left behind in the old key.
        if (firstNotes.canTransposeByInterval(interval, TDirectionClass::dirUp)
            && secondNotes.canTransposeByInterval(interval, TDirectionClass::dirUp)) {
            firstNotes.transposeByInterval(interval, TDirectionClass::dirUp);
            secondNotes.transposeByInterval(interval, TDirectionClass::dirUp);
            return;
        }
    }
}

QString TSChoComDrill::questionInformation()
{
    if (questionType == TSChoComLevel::EnterChord)
        return secondNotes.describePitches();
    return different ? tr("Different") : tr("Same");
}

QString TSChoComDrill::isAnswerCorrect()
{
    // The form stores the button group's checked id, which is -1 when nothing is selected. For a
    // written chord givenChoice keeps the 0 from resetQuestion, so this test lets it through.
    if (givenChoice < 0)
        return tr("Answer not selected.");
    if (questionType == TSChoComLevel::EnterChord) {
        // Notes are compared by MIDI number, so spelling does not matter but the octave does: 60,
        // 64, 67 is matched by 67, 60, 64 but not by 64, 67, 72.
        const QList<int> expected = sortedNumbers(secondNotes);
        const QList<int> given = sortedNumbers(answerNotes);
        if (expected.size() != given.size())
            return tr("You entered the wrong number of notes.");
        // Any order of the right notes is the chord.
        return expected == given ? QString() : incorrectText();
    }
    // Choice 1 stands for different and 0 for same. With givenChoice 0 and different false, both
    // sides are false and the answer is right; with givenChoice 0 and different true they disagree
    // and the text below is returned.
    if ((givenChoice == 1) == different)
        return QString();
    return different ? tr("The chords were DIFFERENT.  You chose SAME.")
                     : tr("The chords were the SAME.  You chose DIFFERENT.");
}

bool TSChoComDrill::fillQuestion(Question &question, TDrillAssessor *assessor)
{
    question.text = questionText;
    question.instructions = questionText;
    question.instructions2 = instructionText;
    question.submitEnabled = true;
    question.replayEnabled = true;
    question.indicator1Label = tr("First chord");
    question.indicator2Label = tr("Second chord");
    question.indicatorsEnabled = false;
    question.playSMF = QSharedPointer<TSMF>::create();
    questionSMF.assignTo(*question.playSMF);

    // The assessor may be null or of another class. The cast gives null in both cases, so the
    // chord comparison fields are filled only under the choCom checks.
    TSChoComAssessor *choCom = dynamic_cast<TSChoComAssessor *>(assessor);
    if (assessor) {
        assessor->fillFromDrill(*this);
        assessor->questionType = questionType;
    }
    if (choCom) {
        choCom->originalChordName = firstChordName();
        choCom->modifiedChordName = secondChordName;
        choCom->questionDuration = duration;
        choCom->questionMelodic = melodic;
    }
    const TMidiPlayNoteList firstBlock = firstNotes.asBlockChord();
    const TMidiPlayNoteList secondBlock = secondNotes.asBlockChord();
    if (questionType == TSChoComLevel::EnterChord) {
        // With equal chords there is no second name to tell, so the one set above is emptied
        // again.
        if (choCom && !different)
            choCom->modifiedChordName.clear();
        question.clearLabel = tr("Clear My Answer");
        question.playAnswerLabel = tr("Play My Answer");
        auto score = QSharedPointer<TNotationScore>::create();
        score->barRestsDraw = false;
        score->timeSigDraw = false;
        score->justified = njSingleMiddle;
        score->mouseMode = nmmEditingChords;
        score->clearSelection();
        TNotationPart *part = score->insertPart(-1);
        part->editable = true;
        // The student's score holds only the first chord. The second goes solely into the
        // assessor's score below, so the question does not show its own answer.
        TMidiPlayNoteList shown = firstBlock;
        shown.appendNoteByName(TNoteNameClass::nnNone, 5, 1, true, 0);
        part->setPlayNotesInTime(shown, TTimeSigClass::ts44, 0, 0, true);
        score->syncBarsAndMeasures();
        question.notation = score;
        if (assessor) {
            auto expected = QSharedPointer<TNotationScore>::create();
            expected->barRestsDraw = false;
            expected->timeSigDraw = false;
            expected->justified = njSingleMiddle;
            TNotationPart *answerPart = expected->insertPart(-1);
            TMidiPlayNoteList both = firstBlock;
            both.append(secondBlock);
            answerPart->setPlayNotesInTime(both, TTimeSigClass::ts44, 0, 0, true);
            expected->syncBarsAndMeasures();
            assessor->notation = expected;
        }
        // The assessor gets its own copy of the sequence, which stays intact when the drill resets
        // questionSMF for the next question.
        if (choCom)
            choCom->questionSMF = QSharedPointer<TSMF>::create(questionSMF);
    } else {
        TDrillChoices choices;
        // The order carries meaning: index 0 is same and 1 is different, as in assessor->choice
        // below, in isAnswerCorrect and in the form's button ids.
        choices.list = QStringList{tr("Same"), tr("Different")};
        choices.fixed = true;
        question.choices = choices;
        question.answers = choices.list;
        if (assessor) {
            assessor->choices = choices.list;
            assessor->choice = different ? 1 : 0;
            auto score = QSharedPointer<TNotationScore>::create();
            score->timeSigDraw = false;
            score->justified = njSingleMiddle;
            score->mouseMode = nmmHighlightEventBG;
            score->insertPart(-1)->setPlayNotesInTime(firstBlock, TTimeSigClass::ts44, 0, 0, true);
            score->insertPart(-1)->setPlayNotesInTime(secondBlock, TTimeSigClass::ts44, 0, 0, true);
            score->syncBarsAndMeasures();
            assessor->notation = score;
        }
    }
    return true;
}

TResultForm *TSChoComDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = resultFormFor(this, parent);
    page->showTwoNotationPage();
    TNotation *upper = page->upperNotation();
    TNotation *lower = page->lowerNotation();
    upper->justified = njSingleMiddle;
    lower->justified = njSingleMiddle;
    // The played chords are neither right nor wrong, and a right answer is
    // shown too: the page's verdict tells how the answer was judged.
    page->setNotationIconsVisible(false);
    // Playback repeats the question's melodic setting and duration, while the staves below show
    // block chords in either case.
    const TMidiPlayNoteList firstPlay = shaped(firstNotes, melodic, duration);
    const TMidiPlayNoteList secondPlay = shaped(secondNotes, melodic, duration);
    if (questionType == TSChoComLevel::EnterChord) {
        const QString upperCaption = different ? tr("Played chords - %1 & %2").arg(firstChordName(), secondChordName)
                                               : tr("Played chords - %1").arg(firstChordName());
        page->setNotationCaptions(upperCaption, tr("Your answer"));
        upper->clear();
        TMidiPlayNoteList both = firstNotes.asBlockChord();
        both.append(secondNotes.asBlockChord());
        upper->insertPart(-1)->setPlayNotesInTime(both, TTimeSigClass::ts44, 0, 0, true);
        upper->syncBarsAndMeasures();
        lower->clear();
        lower->insertPart(-1)->setPlayNotesInTime(answerNotes.asBlockChord(), TTimeSigClass::ts44, 0, 0, true);
        lower->syncBarsAndMeasures();
        const TMidiPlayNoteList answerPlay = shaped(answerNotes, melodic, duration);
        // Joined from the two chords alone, without the callbacks and the nameless note that
        // playList has between them.
        TMidiPlayNoteList questionPlay = firstPlay;
        questionPlay.append(secondPlay);
        page->setAnswerListCopies(&answerPlay, &questionPlay, &secondPlay);
        page->setQuestionMeasurePlayback(upper, -1);
        // The upper staff holds both chords in a row, so the correct answer is tied to measure 1
        // there, while the student's chord stands alone in measure 0 of the lower staff.
        page->setCorrectAnswerMeasurePlayback(upper, 1);
        page->setUserAnswerMeasurePlayback(lower, 0);
        upper->relayout();
        lower->relayout();
    } else {
        const TMidiPlayNoteList firstBlock = firstNotes.asBlockChord();
        const TMidiPlayNoteList secondBlock = secondNotes.asBlockChord();
        page->setNotationPitches(&firstBlock, &secondBlock, 0, 1, NotationClef::None, TTimeSigClass::ts44);
        page->setNotationCaptions(tr("First Chord - %1").arg(firstChordName()),
                                  tr("Second Chord - %1").arg(secondChordName));
        // A same or different answer has no notes of its own to play, hence the null answer list.
        page->setAnswerListCopies(nullptr, &firstPlay, &secondPlay);
        page->setQuestionPlayback(upper, -1);
        page->setCorrectAnswerPlayback(lower, -1);
    }
    return page;
}

void TSChoComAssessor::registerMetaType()
{
    TDrillAssessor::registerMetaType();
    // Q_DECLARE_METATYPE makes the type known at compile time; finding it by name at run time
    // needs this registration.
    qRegisterMetaType<TSChoComAssessor>("TSChoComAssessor");
}
