#pragma once

// What the student home page attaches to a course record: a summary of each
// entry and the student's attempts with their entry results.

#include <QDateTime>
#include <QString>

#include "database/datarecord.h"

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
    TCourseAttemptResult() = default;
    TCourseAttemptResult(const TCourseAttemptResult &) = delete;
    TCourseAttemptResult &operator=(const TCourseAttemptResult &) = delete;

    int reserved = 0;
    int attemptNum = 0;
    // Courses: 1 when the attempt is completed; tests: the attempt's result.
    int completed = 0;
    TOwnedPointerList<TCourseEntryResult> entryResults;
};
