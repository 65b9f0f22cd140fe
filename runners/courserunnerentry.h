#pragma once

// The runner's side of one course entry during an attempt: its attempt
// number, start time, time spent, score tally, last action and the library
// questions its question slots use.

#include <QCoreApplication>
#include <functional>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include "theory/scoretally.h"

class TCourseEntry;
class TCourseRunnerState;
class TPitchRange;
class TSyllabus;
class TSyllabusList;
class TTaskResult;
class TTopicLevel;
class TTopicLevelBatch;
class TTopicManager;

class TCourseRunnerEntry
{
    Q_DECLARE_TR_FUNCTIONS(TCourseRunnerEntry)
public:
    enum Status { stIncomplete = 0, stNotPassed = 1, stPassed = 2, stCourseExpired = 3, stEntryExpired = 4 };
    enum Band { abBackward = 0, abStationary = 1, abForward = 2 };

    explicit TCourseRunnerEntry(TCourseEntry *entry);
    ~TCourseRunnerEntry();
    TCourseRunnerEntry(const TCourseRunnerEntry &) = delete;
    TCourseRunnerEntry &operator=(const TCourseRunnerEntry &) = delete;

    TCourseEntry *courseEntry() const { return entry; }
    int entryType() const;
    bool isDrill() const;
    int questionsToAsk() const;

    void resetTally();
    void setFreshStart(bool fresh);
    bool isFreshStart() const { return freshStart; }

    int completion() const;
    int status() const;
    int assessment() const;
    // The sum of the drill tallies of a test entry's test.
    TScoreTally testTally() const;
    // "Entries n   Questions m" of a test entry's loaded test, else empty.
    QString testSummary() const;
    bool hasResultToSave() const;

    // Library questions of a level among questions slots: n = percentage x
    // questions / 100 drawn at random, the rest 0 at random places.
    static QList<int> slotLibraryQuestions(const QList<int> &libraryQuestions, int questions, int percentage);
    // A library drill's slots: the list as stored when it fits and is not
    // to be shuffled, else questions numbers drawn from it.
    static QList<int> pickLibraryDrillQuestions(const QList<int> &selected, int questions, bool random);
    // Compares percentages the way the assessment rules do.
    static bool nearlyEqual(double a, double b);
    // The display page's path below the lesson folder, or empty (displayPagePath of the entry's text).
    QString displayPagePath() const;

    void collectMedia(QSet<int> &currentQuestions, QSet<int> &laterQuestions, bool isCurrent) const;

    // Before the attempt: a level drill's topic, syllabus and level (added
    // to the batch, read later with the others), a library drill's slots.
    // classSyllabus stands in for an entry without a syllabus of its own.
    bool prepareDrill(TTaskResult &result, TTopicLevelBatch &batch, TTopicManager *topics,
                      const TSyllabusList *syllabi, int classSyllabus, bool &needsMicrophone);
    // Once the batch is read: a level drill's level and the places of its
    // library questions among its question slots.
    bool chooseContent(TTaskResult &result, TTopicLevelBatch &batch, const TPitchRange &voiceRange);
    // Lesson, display and test entries; fails for a lesson that is not on file.
    bool prepareOther(TTaskResult &result);
    // Installed by the lessons: whether a lesson number is on file.
    static void setLessonCheck(std::function<bool(int lessonNum)> check);

    int lastAction = 0;
    int entryAttemptNum = 0;
    QDateTime started;
    TScoreTally tally;
    qint64 timeSpentMsecs = 0;
    QList<int> contentQuestions;
    QList<int> restartQuestions;
    // A test entry's runner (made by the course runner; not owned).
    TCourseRunnerState *testRunner = nullptr;
    // A level drill's level (owned), its syllabus and its topic's name and level table.
    TTopicLevel *topicLevel = nullptr;
    TSyllabus *syllabus = nullptr;
    QString topicName;
    QString levelTable;

private:
    bool freshStart = true;
    TCourseEntry *entry = nullptr;
};
