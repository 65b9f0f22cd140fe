#pragma once

// The state of one attempt at a course or test by the current user: which
// attempt and entry, how far the student may go, the time the attempt has
// lasted and the runner entries, with the writing and reading of results.

#include <QDateTime>
#include <QIcon>
#include <QSet>
#include <QSharedPointer>
#include <QSqlDatabase>

#include "core/task.h"
#include "core/taskresult.h"
#include "database/datarecord.h"
#include "runners/courserunnerentry.h"

class TAppSession;
class TCourse;
class TLtiTask;
class TUser;

class TCourseRunnerState : public TAsyncTask
{
    Q_OBJECT
public:
    TCourseRunnerState(TAppSession *session, TLtiTask *task, QObject *parent = nullptr);
    ~TCourseRunnerState() override;

    // The connection and user the results go to (the session's by default).
    void setConnection(const QSqlDatabase &db, const QSharedPointer<TUser> &user);
    // Takes the course (owned) and makes one runner entry per course entry.
    void setCourse(TCourse *course);
    TCourse *courseRecord() const { return course; }
    QSharedPointer<TUser> resultUser() const { return user; }
    // The run answers a learning-platform task.
    bool answersTask() const { return ltiTask != nullptr; }

    void resetEntries();
    void stampStartTimes();
    bool isInCourse() const { return parentCourseNum > 0; }
    bool isAtLastEntry() const { return currentEntryNum >= entryCount; }
    int attemptStatus() const;
    void sumEntryTallies(TScoreTally &out) const;
    void collectMedia(QSet<int> &currentQuestions, QSet<int> &laterQuestions) const;
    QString partText() const;
    // The navigator's text and icon of the entry at index: a level drill's
    // topic, else its title, with the score so far where the run shows scores.
    void entryDisplay(int index, QString &text, QIcon &icon) const;
    TCourseRunnerEntry *entryAt(int entryNum) const;
    void setCurrentEntryNum(int entryNum);

    bool loadUserRestart();
    bool saveResults(int entryAction);
    // Only the attempt-time row and the course row: a timed attempt keeps
    // its time while an entry runs.
    bool saveAttemptTime();
    virtual bool saveEntryResult(const QDateTime &now);
    virtual bool reportLtiResult();

    TTaskResult taskResult;
    QSqlDatabase database;
    int courseUserNum = 0;
    int runStartEntryNum = 0;
    int attemptsTaken = 0;
    int attemptNum = 0;
    int nextAttemptNum = 1;
    int currentEntryNum = 0;
    int entryAttemptNum = 0;
    int parentCourseNum = 0;
    int parentEntryNum = 0;
    QString parentCourseName;
    bool parentCourseResumes = false;
    int furthestEntryNum = 1;
    QDateTime runStarted;
    qint64 attemptTimeSpentMsecs = 0;
    int activityKey = 0;
    bool previewMode = false;
    bool ltiResultWritten = false;
    bool clearLtiResults = false;
    int entryCount = 0;
    TCourseRunnerEntry *currentEntry = nullptr;
    TOwnedPointerList<TCourseRunnerEntry> entries;

public slots:
    virtual void activateEntryWindow() {}

protected:
    TCourse *course = nullptr;
    TAppSession *session = nullptr;
    TLtiTask *ltiTask = nullptr;
    QSharedPointer<TUser> user;

private:
    int userNum() const;
    bool writeCourseUser(class TSqlQuery &query);
    bool writeAttemptTime(class TSqlQuery &query, const QDateTime &now);
};
