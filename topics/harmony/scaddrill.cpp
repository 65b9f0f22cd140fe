/*
 * Draws a cadence question from the current level, grades one or two answers and shows the
 * question's score with the score of the chosen answer. generateQuestion resets the state, picks
 * the mode, naming, cadence and key, builds the choice lists and then obtains the music through
 * cadenceFilter. Answers are held as indexes into those lists, so grading depends on the lists of
 * the same question. After a wrong answer, isAnswerCorrect prepares music for the chosen cadence
 * as well, and createResultWidget displays it.
 */
#include "topics/harmony/scaddrill.h"

#include "core/random.h"
#include "drills/drillassessor.h"
#include "notation/editor/notation.h"
#include "runners/base/resultpage.h"

#include <algorithm>

TSCadDrill::TSCadDrill(TRegisteredTopic *topic, QObject *parent) : TDrillCadence(topic, parent)
{
    resetQuestion();
}

// Null when the current level is of another class; generateQuestion reports that as an error text.
TSCadLevel *TSCadDrill::cadLevel() const
{
    return qobject_cast<TSCadLevel *>(currentTopicLevel());
}

void TSCadDrill::resetQuestion()
{
    resetCadence();
    instruction.clear();
    questionSMF.reset();
    mode = 0;
    key = TKey::defaultKey();
    questionScore.reset();
    useNames = true;
    firstCadence = secondCadence = 0;
    firstChoices.clear();
    secondChoices.clear();
    // The value -1 stands for no choice, because 0 is a valid index into the lists.
    correctFirst = givenFirst = correctSecond = givenSecond = -1;
    correctText.clear();
    givenText.clear();
    answerFileName.clear();
    answerScore.reset();
    answerSMF.reset();
}

// Returns an empty string on success and otherwise a message.
QString TSCadDrill::generateQuestion()
{
    resetQuestion();
    TSCadLevel *level = cadLevel();
    if (!level)
        return tr("TSCadDrill.generateQuestion: Unable to choose a cadence to prepare.");

    // Gathers the numbers of the enabled modes and draws among them: play flags {true, false,
    // true} leave 0 and 2. With none enabled, mode 0 is used.
    QList<int> modes;
    for (int i = 0; i < 3; ++i)
        if (level->play[i])
            modes << i;
    mode = modes.isEmpty() ? 0 : modes.at(randomIndex(modes.size()));

    useNames = level->cadenceNames;
    // The random choice applies only when both kinds are enabled. With names alone it stays true,
    // and with numbers alone or neither it stays false.
    if (level->cadenceNames && level->cadenceNums)
        useNames = randomBool();

    bool major = level->major;
    const QList<int> &cadences = useNames ? level->names : level->numbers;
    // a level of major keys only needs a cadence that major keys allow, else the draw never ends
    if (!cadences.isEmpty() && level->major && !level->minor
        && std::none_of(cadences.cbegin(), cadences.cend(), [](int c) { return TSCadLevel::allowedInMajor(c); }))
        return tr("TSCadDrill.generateQuestion: No cadence of the level can be played in a major key");
    // Cadence and key mode are drawn again together until they fit. A minor draw always fits, so
    // only a major draw with a cadence that major keys do not allow is repeated.
    for (;;) {
        const QList<int> &list = cadences;
        if (list.isEmpty())
            return useNames ? tr("TSCadDrill.generateQuestion: No cadence_names to choose from")
                            : tr("TSCadDrill.generateQuestion: No cadence_numbers to choose from");
        firstCadence = list.at(randomIndex(list.size()));
        major = level->major;
        if (level->major && level->minor)
            major = randomBool();
        if (!major || TSCadLevel::allowedInMajor(firstCadence))
            break;
    }

    secondCadence = -1;
    // The argument is an exclusive upper bound: cadence names under terminology 1 allow 0 to 2,
    // all other cases 0 or 1. Outside the two-cadence mode the value stays -1.
    if (mode == TSCadLevel::PlayTwoMelody)
        secondCadence = randomIndex(useNames && level->terminology == 1 ? 3 : 2);

    // Fills the list and returns the position of the right answer in it, the index that grading
    // later compares with the given one.
    correctFirst = level->buildChoices(firstChoices, firstCadence, useNames, false);
    if (mode == TSCadLevel::PlayTwoMelody)
        correctSecond = level->buildChoices(secondChoices, secondCadence, useNames, true);

    if (mode == TSCadLevel::PlayOne) {
        instruction = tr("Identify the cadence.");
        secondLine = tr("A tonic chord will be played before the question begins.");
    } else {
        instruction = mode == TSCadLevel::PlayOneMelody ? tr("Identify the cadence.") : tr("Identify both cadences.");
        secondLine.clear();
    }

    // prepareCadence does not take the filter as an argument, so the member must be complete
    // before the call below.
    cadenceFilter.cadType1 = firstCadence;
    cadenceFilter.cadType2 = secondCadence;
    cadenceFilter.terminology = level->terminology;
    cadenceFilter.useMajor = major;
    cadenceFilter.useMelody = mode != TSCadLevel::PlayOne;
    cadenceFilter.useNames = useNames;

    key = setRandomKeySignature(major, 3);
    const QString message = prepareCadence(questionSMF, questionScore, questionFileName, key);
    if (!message.isEmpty())
        return tr("TSCadDrill.generateQuestion: %1").arg(message);

    TMidiPlayNoteList front;
    // In the other modes front stays empty and nothing is put before the recording.
    if (mode == TSCadLevel::PlayOne)
        front.addTonalityContext(key, 0, true, 2);

    groupings = drillOptions.randomGroupings();
    questionTimeSig = questionSMF.timeSig();
    const TGroupingPair pair = groupingTextsFor(questionTimeSig, groupings);
    questionBeaming = pair.beam;
    questionGrouping = pair.beat;
    if (!front.isEmpty())
        questionSMF.prependNotes(front);
    return QString();
}

QString TSCadDrill::questionInformation()
{
    // With an index of -1, value() returns a default pair, so this also works before a question
    // was drawn.
    QString text = tr("Question file %1, cadence1 = %2")
                       .arg(questionFileName, firstChoices.value(correctFirst).second);
    if (correctSecond >= 0)
        text += tr(",  cadence2 = %1").arg(secondChoices.value(correctSecond).second);
    if (!answerFileName.isEmpty())
        text += tr("\nAnswer file %1").arg(answerFileName);
    return text;
}

// An empty result means correct; otherwise it holds a message. Both answers must be present in the
// two-cadence mode before anything is scored.
QString TSCadDrill::isAnswerCorrect()
{
    if (givenFirst < 0)
        return tr("Answer not selected.");
    if (mode == TSCadLevel::PlayTwoMelody && givenSecond < 0)
        return tr("Second answer not selected.");
    QString result;
    if (mode == TSCadLevel::PlayTwoMelody) {
        correctText = tr("%1, %2").arg(firstChoices.value(correctFirst).second,
                                       secondChoices.value(correctSecond).second);
        const int right = (givenFirst == correctFirst ? 1 : 0) + (givenSecond == correctSecond ? 1 : 0);
        if (right < 2) {
            result = incorrectText();
            givenText = tr("%1, %2").arg(firstChoices.value(givenFirst).second,
                                         secondChoices.value(givenSecond).second);
        }
        // Each cadence counts as one point of two: one right answer gives (2, 1, 1).
        setComplexScore(2, 2 - right, right);
    } else {
        correctText = tr("%1").arg(firstChoices.value(correctFirst).second);
        if (givenFirst != correctFirst) {
            result = incorrectText();
            givenText = tr("%1").arg(firstChoices.value(givenFirst).second);
        }
    }
    if (!result.isEmpty()) {
        // The filter is borrowed to prepare the music of the wrong answer, in the question's key
        // so that both versions can be compared. It is restored before the message is checked, so
        // it describes the question again even when preparation fails.
        TCadenceFilter question = cadenceFilter;
        cadenceFilter.cadType1 = firstChoices.value(givenFirst).first;
        cadenceFilter.cadType2 = givenSecond >= 0 ? secondChoices.value(givenSecond).first : -1;
        const QString message = prepareCadence(answerSMF, answerScore, answerFileName, key);
        cadenceFilter = question;
        if (!message.isEmpty()) {
            // A failure here costs only the playback of the answer; the verdict already in result
            // is unchanged.
            answerSMF.reset();
        } else {
            answerTimeSig = answerSMF.timeSig();
            const TGroupingPair pair = groupingTextsFor(answerTimeSig, groupings);
            answerBeaming = pair.beam;
            answerGrouping = pair.beat;
        }
    }
    return result;
}

namespace {
// The settings are made between assignRange and relayout, so the copied score is laid out with
// them.
void showScore(TNotation *view, const TNotationScore &source, const QString &beam, const QString &beat)
{
    view->assignRange(source, -1, false, true);
    view->justified = njSingle;
    view->defaultBeamGrouping = beam;
    view->defaultBeatGrouping = beat;
    view->systemsValign = 1;
    view->measureMarginTop = 0;
    view->systemMarginTop = 0;
    view->systemMarginBottom = 0;
    view->relayout();
}
} // namespace

TResultForm *TSCadDrill::createResultWidget(QWidget *parent)
{
    // The flag is lowered only while the form for the single-cadence mode is created, then set
    // back to true for later forms.
    expandResultForm = mode != TSCadLevel::PlayOne;
    TResultForm *page = resultFormFor(this, parent);
    expandResultForm = true;
    page->showTwoNotationPage();
    showScore(page->upperNotation(), questionScore, questionBeaming, questionGrouping);
    page->setQuestionPlayback(page->upperNotation(), -1);
    showScore(page->lowerNotation(), answerScore, answerBeaming, answerGrouping);
    page->setUserAnswerPlayback(page->lowerNotation(), -1);
    // In Qt, arg() replaces the lowest numbered marker present, so the lone %2 receives givenText.
    page->setNotationCaptions(tr("Correct answer - %1").arg(correctText), tr("Your answer - %2").arg(givenText));
    // After a correct answer no second version was prepared, so the lower notation is hidden.
    if (answerCorrect)
        page->setLowerNotationVisible(false);
    page->setAnswerLists(&answerSMF, &questionSMF, nullptr, true);
    return page;
}

// The question receives texts and playback; the assessor, which may be null, additionally receives
// the right answers and the score.
bool TSCadDrill::fillQuestion(Question &question, TDrillAssessor *assessor)
{
    QStringList first, second;
    for (const auto &c : firstChoices)
        first << c.second;
    for (const auto &c : secondChoices)
        second << c.second;
    question.text = instruction;
    question.answers = first;
    question.instructions = instruction;
    question.submitEnabled = question.replayEnabled = true;
    question.choices.list = first;
    question.choices.title = mode == TSCadLevel::PlayTwoMelody ? tr("First cadence") : tr("Cadence");
    if (mode == TSCadLevel::PlayTwoMelody) {
        question.choices2.list = second;
        question.choices2.title = tr("Second cadence");
    }
    // the recording is shared between the question and the assessor
    auto recording = QSharedPointer<TSMF>::create();
    questionSMF.assignTo(*recording);
    question.playSMF = recording;
    if (!assessor)
        return true;
    assessor->fillFromDrill(*this);
    assessor->choices = first;
    assessor->values.clear();
    // Runs parallel to the choices: the entry at position i is the cadence number behind text i.
    for (const auto &c : firstChoices)
        assessor->values << c.first;
    if (mode == TSCadLevel::PlayTwoMelody) {
        assessor->choices2 = second;
        assessor->values2.clear();
        for (const auto &c : secondChoices)
            assessor->values2 << c.first;
    }
    assessor->questionType = mode;
    assessor->choice = correctFirst;
    assessor->choice2 = correctSecond;
    // The shared pointer takes ownership of the extracted score and deletes it with the last
    // reference.
    assessor->notation = QSharedPointer<TNotationScore>(questionScore.extract(-1, false, true));
    // An assessor of another class keeps just the common fields set above.
    if (auto *own = dynamic_cast<TSCadAssessor *>(assessor)) {
        own->questionSMF = recording;
        own->questionGrouping.beam = questionBeaming;
        own->questionGrouping.beat = questionGrouping;
        own->questionKey = key;
        own->cadenceFilter = cadenceFilter;
        own->answerGroupingNums = groupings;
    }
    return true;
}

// Registering the types with Qt's meta-object system by name lets their values travel through
// queued connections, so this must run before they are used that way.
void TSCadAssessor::registerMetaTypes()
{
    TDrillAssessor::registerMetaType();
    qRegisterMetaType<TGroupingPair>("TGroupingPair");
    qRegisterMetaType<TKey>("TKey");
    qRegisterMetaType<TCadenceFilter>("TCadenceFilter");
    qRegisterMetaType<TSCadAssessor>("TSCadAssessor");
}
