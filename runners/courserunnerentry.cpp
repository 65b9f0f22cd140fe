#include "runners/courserunnerentry.h"

#include <QRegularExpression>

#include "core/random.h"
#include "courses/courseentry.h"
#include "courses/courselist.h"
#include "runners/courserunnerstate.h"

TCourseRunnerEntry::TCourseRunnerEntry(TCourseEntry *entry) : entry(entry)
{
    resetTally();
}

int TCourseRunnerEntry::entryType() const
{
    return entry ? entry->ENTRY_TYPE : -1;
}

bool TCourseRunnerEntry::isDrill() const
{
    return entry && TCourseEntry::kindHasDrill(entry->ENTRY_TYPE);
}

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
    return tr("Entries %1").arg(test->entryCount()) + QStringLiteral("   ")
           + tr("Questions %2").arg(test->totalQuestions());
}

int TCourseRunnerEntry::status() const
{
    if (lastAction == 5)
        return stCourseExpired;
    if (lastAction == 6)
        return stEntryExpired;
    return completion();
}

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
    while (places.size() < questions)
        places.insert(randomIndex(places.size() + 1), 0);
    return places;
}

QList<int> TCourseRunnerEntry::pickLibraryDrillQuestions(const QList<int> &selected, int questions, bool random)
{
    if (selected.size() == questions && (selected.size() == 1 || !random))
        return selected;
    return randomSequence(selected, questions);
}

bool TCourseRunnerEntry::isPageFileName(const QString &text)
{
    static const QRegularExpression page(QStringLiteral("^[A-Za-z0-9_.-]+\\.html?$"),
                                         QRegularExpression::CaseInsensitiveOption);
    return page.match(text).hasMatch() && text != QLatin1String("..") && !text.startsWith(QLatin1String(".."));
}

QString TCourseRunnerEntry::displayPagePath() const
{
    if (entryType() != TCourseEntry::ekDisplay || !isPageFileName(entry->DISPLAY_DESC))
        return QString();
    return QStringLiteral("html-display/") + entry->DISPLAY_DESC;
}

void TCourseRunnerEntry::collectMedia(QSet<int> &currentQuestions, QSet<int> &laterQuestions, bool isCurrent) const
{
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
    for (int i = qMax(0, from.size() - r); i < from.size(); ++i)
        if (from.at(i) > 0)
            currentQuestions.insert(from.at(i));
}
