/*
 * Carries one course entry from preparation to its result. Preparing a level drill takes two
 * steps: prepareDrill() builds the topic level and adds it to a batch, and chooseContent() later
 * reads it from that batch and fixes the question list. A library drill has its list after the
 * first step; pages and tests go through prepareOther(). While the entry runs, tally holds the
 * counts, and assessment(), completion() and status() each build on the one before to turn them
 * into a verdict. For a test entry the figures come from testRunner instead of this tally.
 */
#include "runners/courserunnerentry.h"

#include "core/random.h"
#include "core/taskresult.h"
#include "courses/courseentry.h"
#include "courses/courselist.h"
#include "courses/syllabus.h"
#include "drills/levels/level.h"
#include "drills/registeredtopic.h"
#include "drills/topiclevel.h"
#include "drills/topiclevelbatch.h"
#include "drills/topicmanager.h"
#include "runners/courserunnerstate.h"

namespace {
const int kCompleteSyllabus = 15;

// One check shared by the entries. Being a function-local static, it is constructed on first use,
// so installing a check does not depend on the order in which globals are initialised.
std::function<bool(int)> &lessonCheck()
{
    static std::function<bool(int)> check;
    return check;
}
} // namespace

TCourseRunnerEntry::TCourseRunnerEntry(TCourseEntry *entry) : entry(entry)
{
    resetTally();
}

TCourseRunnerEntry::~TCourseRunnerEntry()
{
    delete topicLevel;
}

void TCourseRunnerEntry::setLessonCheck(std::function<bool(int)> check)
{
    lessonCheck() = std::move(check);
}

// Can run again for the same entry. needsMicrophone is only ever raised here, so one variable can
// gather the answer over several entries, and the caller must clear it first.
bool TCourseRunnerEntry::prepareDrill(TTaskResult &result, TTopicLevelBatch &batch, TTopicManager *topics,
                                      const TSyllabusList *syllabi, int classSyllabus, bool &needsMicrophone)
{
    resetTally();
    const TCourseEntryDrill *part = entry ? entry->drill() : nullptr;
    if (entryType() == TCourseEntry::ekLevelDrill) {
        delete topicLevel;
        // Cleared at once because the error returns below would otherwise leave a deleted pointer
        // for the destructor to delete again.
        topicLevel = nullptr;
        syllabus = nullptr;
        TRegisteredTopicPtr topic = part && topics ? topics->findTopic(part->topicNum) : TRegisteredTopicPtr();
        if (!topic)
            return result.set(tr("Unknown topic number %1.").arg(part ? part->topicNum : 0),
                              TTaskResult::etGeneralError);
        if (topic->singing)
            needsMicrophone = true;
        topicName = topic->topicName.trimmed();
        levelTable = topic->databaseName;
        // The entry's level names its syllabus, which must still be there; an
        // entry without one runs in the class's, and failing that in the complete one.
        int wanted = part->syllabusNum;
        if (syllabi && wanted > 0) {
            syllabus = syllabi->findNum(wanted);
        } else if (syllabi) {
            wanted = classSyllabus > 0 ? classSyllabus : kCompleteSyllabus;
            syllabus = syllabi->findNum(wanted);
            if (!syllabus)
                syllabus = syllabi->findNum(kCompleteSyllabus);
        }
        // The message names the number looked for first: with class syllabus 7 and neither 7 nor
        // the complete one present, it reports 7.
        if (!syllabus)
            return result.set(tr("Unknown syllabus number %1.").arg(wanted), TTaskResult::etGeneralError);
        topicLevel = topics->createTopicLevel(part->topicNum);
        if (!topicLevel)
            return result.set(tr("Topic %1 level is not implemented.").arg(topicName), TTaskResult::etGeneralError);
        topicLevel->levelNum = part->LEVEL_DEF_NUM;
        // A level the syllabus does not hold is no error; topicLevel then keeps what
        // createTopicLevel() gave it, plus the level number set above.
        if (const TLevel *level = syllabus->findLevel(part->topicNum, part->LEVEL_DEF_NUM))
            topicLevel->setFromLevel(*level);
        batch.addLevel(topicLevel->levelNum, part->topicNum, levelTable);
        return true;
    }
    if (entryType() == TCourseEntry::ekLibraryDrill) {
        if (!part || part->questions.isEmpty())
            return result.set(tr("No library questions selected."), TTaskResult::etGeneralError);
        // With no check installed the question numbers are accepted as they are; otherwise the
        // first unknown one fails the entry.
        if (ICourseQuestionCheck *check = courseQuestionCheck())
            for (int q : part->questions)
                if (!check->questionExists(q))
                    return result.set(tr("Unknown library question number %1.").arg(q), TTaskResult::etGeneralError);
        contentQuestions = pickLibraryDrillQuestions(part->questions, part->QUESTIONS, part->CONTENT_QUESTIONS_RANDOM);
    }
    return true;
}

// Needs the topicLevel made by prepareDrill() and the same batch. Other kinds pass straight
// through, which leaves a library drill's list as already picked.
bool TCourseRunnerEntry::chooseContent(TTaskResult &result, TTopicLevelBatch &batch, const TPitchRange &voiceRange)
{
    if (entryType() != TCourseEntry::ekLevelDrill || !topicLevel)
        return true;
    if (!topicLevel->read(result, batch, levelTable, voiceRange))
        return false;
    // A successful read can still leave a message in the level; it counts as a failure of the
    // entry.
    const QString problem = topicLevel->messageText();
    if (!problem.isEmpty())
        return result.set(problem, TTaskResult::etGeneralError);
    const int questions = entry->drill() ? entry->drill()->QUESTIONS : 0;
    contentQuestions = slotLibraryQuestions(topicLevel->libraryQuestions, questions, topicLevel->libraryPercentage);
    return true;
}

bool TCourseRunnerEntry::prepareOther(TTaskResult &result)
{
    resetTally();
    if (entryType() == TCourseEntry::ekLesson && lessonCheck() && !lessonCheck()(entry->LESSON_NUM))
        return result.set(tr("Unable to find lesson with number %1.").arg(entry->LESSON_NUM),
                          TTaskResult::etGeneralError);
    return true;
}

int TCourseRunnerEntry::entryType() const
{
    return entry ? entry->ENTRY_TYPE : -1;
}

bool TCourseRunnerEntry::isDrill() const
{
    return entry && TCourseEntry::kindHasDrill(entry->ENTRY_TYPE);
}

// Entries that are not drills count as a single question, so completion() can treat a page as done
// once one answer is tallied.
int TCourseRunnerEntry::questionsToAsk() const
{
    if (isDrill() && entry->drill())
        return entry->drill()->QUESTIONS;
    return 1;
}

void TCourseRunnerEntry::resetTally()
{
    tally.clearCounts();
    tally.questionsTotal = questionsToAsk();
}

// Call after the question list is chosen, since choosing overwrites contentQuestions. A resumed
// entry takes back its earlier list only if the sizes match; otherwise the newly chosen one stays.
void TCourseRunnerEntry::setFreshStart(bool fresh)
{
    freshStart = fresh;
    if (!fresh && !restartQuestions.isEmpty() && restartQuestions.size() == contentQuestions.size())
        contentQuestions = restartQuestions;
}

int TCourseRunnerEntry::completion() const
{
    const int assessed = assessment() == abForward ? stPassed : stNotPassed;
    switch (entryType()) {
    case TCourseEntry::ekLesson:
    case TCourseEntry::ekDisplay:
        return tally.questionsAnswered != 0 ? stPassed : stIncomplete;
    case TCourseEntry::ekLevelDrill:
    case TCourseEntry::ekLibraryDrill:
        if (tally.questionsAnswered == 0 || tally.questionsAnswered < tally.questionsTotal)
            return stIncomplete;
        return assessed;
    case TCourseEntry::ekTest: {
        if (!testRunner)
            return stPassed;
        // The test's attempt belongs to this entry's attempt.
        if (testRunner->attemptNum > 0 && testRunner->attemptNum == entryAttemptNum) {
            const int s = testRunner->attemptStatus();
            return s == stPassed ? assessed : s;
        }
        return stNotPassed;
    }
    default:
        return stPassed;
    }
}

TScoreTally TCourseRunnerEntry::testTally() const
{
    TScoreTally sum;
    if (testRunner)
        testRunner->sumEntryTallies(sum);
    return sum;
}

QString TCourseRunnerEntry::testSummary() const
{
    const TCourse *test = testRunner ? testRunner->courseRecord() : nullptr;
    if (entryType() != TCourseEntry::ekTest || !test)
        return QString();
    // arg() fills the lowest-numbered marker present, so the lone %2 takes the question count.
    return tr("Entries %1").arg(test->entryCount()) + QStringLiteral("   ")
           + tr("Questions %2").arg(test->totalQuestions());
}

// A time-out outranks the tally: an entry ended by one reports expired even if its questions were
// all answered.
int TCourseRunnerEntry::status() const
{
    if (lastAction == 5)
        return stCourseExpired;
    if (lastAction == 6)
        return stEntryExpired;
    return completion();
}

// Relative comparison: 80 and 80.0005 match (50 <= 80), 80 and 80.001 do not (100 > 80). If either
// value is zero, only exact equality matches.
bool TCourseRunnerEntry::nearlyEqual(double a, double b)
{
    return qAbs(a - b) * 100000.0 <= qMin(qAbs(a), qAbs(b));
}

int TCourseRunnerEntry::assessment() const
{
    if (isDrill()) {
        const TCourseEntryDrill *drill = entry->drill();
        if (!drill || !drill->USE_ASSESSMENT_PERCENTAGES)
            return abForward;
        // Rounded to two decimals before the bounds are applied. With bounds 50 and 80, 79.996
        // becomes 80.00 and moves forward, 65 is stationary and 50 goes backward. The backward
        // bound is tested first, so it wins if the two coincide.
        const double score = double(qRound(double(tally.answersPercentFloat()) * 100.0)) / 100.0;
        if (score < drill->PERC_BACKWARD || nearlyEqual(score, drill->PERC_BACKWARD))
            return abBackward;
        if (score > drill->PERC_FORWARD || nearlyEqual(score, drill->PERC_FORWARD))
            return abForward;
        return abStationary;
    }
    if (entryType() == TCourseEntry::ekTest && entry->TEST_PASS_REQUIRED && testRunner) {
        const double score = testTally().answersPercentFloat();
        if (score > entry->TEST_PASS_PERCENTAGE || nearlyEqual(score, entry->TEST_PASS_PERCENTAGE))
            return abForward;
        // Below the pass mark the entry goes back only while attempts remain. With a maximum of 3,
        // attempts 1 and 2 go backward and attempt 3 falls through to forward.
        if (!entry->TEST_USE_MAX_ATTEMPTS || entryAttemptNum < entry->TEST_MAX_ATTEMPTS)
            return abBackward;
    }
    return abForward;
}

bool TCourseRunnerEntry::hasResultToSave() const
{
    switch (entryType()) {
    case TCourseEntry::ekLevelDrill:
    case TCourseEntry::ekLibraryDrill:
        // A drill without a single answer still has a result to save when it has a time limit.
        return tally.questionsAnswered >= 1 || entry->TIME_LIMIT_SECS >= 1;
    case TCourseEntry::ekLesson:
    case TCourseEntry::ekDisplay:
        return true;
    case TCourseEntry::ekTest:
        return testTally().questionsAnswered >= 1;
    default:
        return false;
    }
}

// Returns one place per question, 0 marking a place without a library question. For 10 questions
// at 25 percent, n is 250 / 100 = 2, so two are drawn and zeros fill up the rest. The list is
// empty when n comes to 0.
QList<int> TCourseRunnerEntry::slotLibraryQuestions(const QList<int> &libraryQuestions, int questions,
                                                    int percentage)
{
    QList<int> places;
    if (libraryQuestions.isEmpty())
        return places;
    const int n = percentage * questions / 100;
    if (n < 1)
        return places;
    places = randomSequence(libraryQuestions, n);
    // Zeros go in at random positions, which spreads the library questions over the drill; a list
    // of k items has k + 1 places to insert at.
    while (places.size() < questions)
        places.insert(randomIndex(places.size() + 1), 0);
    return places;
}

// The random flag matters only when the counts match: 5 selected for 3 questions are drawn by
// randomSequence() even with the flag off.
QList<int> TCourseRunnerEntry::pickLibraryDrillQuestions(const QList<int> &selected, int questions, bool random)
{
    if (selected.size() == questions && (selected.size() == 1 || !random))
        return selected;
    return randomSequence(selected, questions);
}

QString TCourseRunnerEntry::displayPagePath() const
{
    if (entryType() != TCourseEntry::ekDisplay)
        return QString();
    // The :: is needed because this method hides the free function of the same name.
    return ::displayPagePath(entry->DISPLAY_DESC);
}

void TCourseRunnerEntry::collectMedia(QSet<int> &currentQuestions, QSet<int> &laterQuestions, bool isCurrent) const
{
    // A test entry's test: its own entries, current and later.
    if (entryType() == TCourseEntry::ekTest && testRunner) {
        // The test's runner sorts its own entries into the two sets, so isCurrent plays no part
        // here.
        testRunner->collectMedia(currentQuestions, laterQuestions);
        return;
    }
    if (!isDrill() || contentQuestions.isEmpty())
        return;
    if (!isCurrent) {
        for (int q : contentQuestions)
            if (q > 0)
                laterQuestions.insert(q);
        return;
    }
    const int r = tally.remainingQuestions();
    const QList<int> &from =
        tally.questionsAnswered >= 1 && !restartQuestions.isEmpty() ? restartQuestions : contentQuestions;
    // The questions still to come are the last r of the list: with 10 listed and 7 remaining, it
    // starts at index 3. The qMax covers a list shorter than r, and zeros are skipped as they name
    // no library question.
    for (int i = qMax(0, from.size() - r); i < from.size(); ++i)
        if (from.at(i) > 0)
            currentQuestions.insert(from.at(i));
}
