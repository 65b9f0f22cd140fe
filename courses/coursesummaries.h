#pragma once

// What each entry of a student's course or test is and how the student did
// in each attempt: records filled from the rows of the entry and result
// queries, placed by entry and attempt number.

#include <QDateTime>
#include <QString>
#include <QVector>

#include "core/taskresult.h"

class TSqlQuery;

struct TCourseEntrySummary
{
    int entryNum = 0;
    int entryType = 0;
    QString title;
    int questions = 0;
    int syllabusNum = 0;
    QString syllabusName;
    QString topicName;
    QString levelName;
    QString entryTypeText;
    int testNum = 0;
    QString testName;
    int testEntryCount = 0;
    int marksPerQuestion = 0;
    int totalMarks = 0;
    int plays = 0;
    int plays2 = 0;
    int timeLimitSecs = 0;
};

struct TCourseEntryResult
{
    int entryNum = 0;
    int attempted = 0;
    int correct = 0;
    int complexCorrect = 0;
    int complexTotal = 0;
    bool completed = false;
    int correctMarks = 0;
    int complexMarks = 0;
    QDateTime started;
    QDateTime finished;
    int timeSpentSecs = 0;
};

struct TCourseAttemptResult
{
    int reserved = 0;
    int attemptNum = 0;
    // Courses: 1 when the attempt was completed; tests: the attempt's result.
    int completed = 0;
    QVector<TCourseEntryResult> entryResults;
};

// RETAKE above 0 and either fewer attempts than RETAKE or the latest not completed.
bool attemptsAllowAnother(int retake, const QVector<TCourseAttemptResult> &attempts);

// The summaries and attempts of one course or test.
struct TCourseSummaries
{
    QVector<TCourseEntrySummary> entrySummaries;
    QVector<TCourseAttemptResult> attempts;

    void clearResults() { attempts.clear(); }
    void releaseEntryLists() { entrySummaries.clear(); }
    int attemptCount() const { return attempts.size(); }
    const TCourseAttemptResult *latestAttempt() const { return attempts.isEmpty() ? nullptr : &attempts.last(); }
    int totalQuestions() const;
};

// Where the readers place rows: the summaries of a course or test by its
// number (null when the list lacks it), and what to do about a missing one.
class ICourseSummaryTarget
{
public:
    virtual ~ICourseSummaryTarget() = default;
    virtual TCourseSummaries *summariesOf(int courseNum) = 0;
};

class ICourseMissingHandler
{
public:
    virtual ~ICourseMissingHandler() = default;
    // Loads the course (type 0) or test (type 1) that a row names; false aborts the read.
    virtual bool courseMissing(TTaskResult &result, int courseNum, int courseType) = 0;
};

// The largest entry or attempt number a row may carry; rows beyond it are skipped.
constexpr int MAX_SUMMARY_NUMBER = 1000;

// Each reader takes an executed query positioned before its first row, or a
// prepared one that it runs ("Unable to execute test results." when the test
// results cannot be run).
bool readCourseEntryView(TTaskResult &result, TSqlQuery &rows, ICourseSummaryTarget &target);
bool readTestEntryView(TTaskResult &result, TSqlQuery &rows, ICourseSummaryTarget &target);
bool readCourseResults(TTaskResult &result, TSqlQuery &rows, ICourseSummaryTarget &target,
                       ICourseMissingHandler *handler);
bool readTestResults(TTaskResult &result, TSqlQuery &rows, ICourseSummaryTarget &target,
                     ICourseMissingHandler *handler);
