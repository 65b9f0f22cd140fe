#pragma once

// Takes the current user through one course: loads and checks it, begins or
// resumes an attempt, runs its drill and page entries one after another,
// decides after every entry, keeps the countdowns and writes every scored
// answer as it comes.

#include <QPointer>
#include <QSharedPointer>

#include "runners/activityrunners.h"
#include "runners/courserunnerstate.h"

class QWidget;
class TCourseEntry;
class TCourseTimer;
class TCourseTree;
class TDrill;
class TQuestionRunner;
class TSyllabus;
class TSyllabusList;
class TTopicManager;
class TCourseTestRunner;

class TCourseRunnerBase : public TCourseRunnerState
{
    Q_OBJECT
public:
    TCourseRunnerBase(TAppSession *session, QWidget *parent, QWidget *hostWidget, TLtiTask *task);
    ~TCourseRunnerBase() override;

    void retranslate() override;
    void stopTimer();
    void dropDrill();
    bool expiryPending(int level);

    QWidget *parentWidget = nullptr;
    QWidget *hostWidget = nullptr;
    TQuestionRunner *questionRunner = nullptr;
    TCourseTimer *courseTimer = nullptr;
    TDrill *drill = nullptr;
    QPointer<TCourseTree> navigator;

signals:
    void showActivityToolBar();
};

class TCourseRunner : public TCourseRunnerBase
{
    Q_OBJECT
public:
    TCourseRunner(TAppSession *session, QWidget *parent, QWidget *hostWidget, QObject *toolBar, TLtiTask *task);
    ~TCourseRunner() override;

    bool start(int courseNum, int resumeAttemptNum, QSharedPointer<TTopicManager> topics,
               QSharedPointer<TSyllabusList> syllabusList, bool preview);
    // Writes the running entry as left (the program is closing).
    void storeResults();
    void retranslate() override;
    bool isRunning() const { return running; }

    // Asked after an entry that did not move the student forward; returns
    // the action (0 go on, 1 repeat). Tests replace it.
    using TDecisionFunction = std::function<int(TCourseRunnerEntry *entry, QWidget *parent)>;
    static void setDecisionFunction(TDecisionFunction decide);
    // lessonsEntry: the first of the lessons before the entry (0 none),
    // which "Review lessons" (2) goes back to.
    static int askEntryDecision(TCourseRunnerEntry *entry, int lessonsEntry, QWidget *parent);
    // After a test entry whose test was not passed: "Repeat test" (1).
    static int askTestDecision(TCourseRunnerEntry *entry, bool showScore, int lessonsEntry, QWidget *parent);
    // The first entry of the nearest run of lesson entries before entryNum, 0 when none.
    int lessonsEntryBefore(int entryNum) const;
    TCourseTestRunner *testRunnerOf(const TCourseRunnerEntry *entry) const;
    // The choice offered after an assessed drill that did not move forward:
    // "Repeat drill" (1) and "Continue" (0) as the score band allows; a
    // close gives the default.
    static int askEntryDecision(TCourseRunnerEntry *entry, QWidget *parent);
    // Shows a lesson or display entry's page and answers true when the
    // student went on (installed by the lessons; without one a box shows the
    // entry's title and text).
    using TPageEntryViewer = std::function<bool(const TCourseEntry *entry, const QString &courseName,
                                                const QString &nextText, QWidget *parent)>;
    static void setPageEntryViewer(TPageEntryViewer viewer);

    int gotoEntryTarget = 0;
    int pendingAction = 0;
    // A timed test: only drill entries, an introduction, no repeats.
    bool testMode = false;
    QPointer<QObject> toolBar;

public slots:
    void activateEntryWindow() override;
    void gotoEntry(int entryNum);

private slots:
    void countdownExpired(int level);
    void countdownShowWarning(int level);
    void countdownTicking();
    void drillQuestionEnded(int drillResult);
    void testFinished();

protected:
    bool loadCourse(int courseNum);
    bool prepareEntries();
    // The countdowns, the toolbar and (with the navigator) the run's window.
    bool beginRun(int limit, bool withNavigator);
    bool startEntry();
    // The media the entries still need: their size (0 without a library) and their download.
    int mediaToFetch(bool withAnswers, QSet<int> &current, QSet<int> &later) const;
    bool fetchMedia();
    QString courseName() const;
    QString writeFailedText() const;

    QSharedPointer<TTopicManager> topicManager;
    QSharedPointer<TSyllabusList> syllabi;
    bool running = false;
    bool finished = false;

private:
    bool beginAttempt(int resumeAttemptNum);
    // head: the resume text, or empty for the new attempt's; limit: the time left.
    bool askIntroduction(const QString &head, int limit);
    bool startDrillEntry();
    bool startTestEntry();
    int testDecision(TCourseRunnerEntry *entry);
    void showPageEntry();
    void entryEnded(int action);
    void finish();
    void showEnd();
    void startNextEntry();
    void closeEntryWindow();
    int decide(TCourseRunnerEntry *entry);
    void showDrillToolBar();
    void showPageToolBar();
    void showTimes();
    TSyllabus *entrySyllabus(const TCourseEntry *entry) const;

    qint64 lastTimeSave = 0;
    bool pageShowing = false;
    QList<TCourseTestRunner *> testRunners;
};

// A standalone test, run entry after entry against its time limit.
class TTestRunner : public TCourseRunner
{
    Q_OBJECT
public:
    TTestRunner(TAppSession *session, QWidget *parent, QWidget *hostWidget, QObject *toolBar, TLtiTask *task)
        : TCourseRunner(session, parent, hostWidget, toolBar, task)
    {
        testMode = true;
    }
};

// Runs the test of a course's test entry: its attempt is the entry's
// attempt, its results go under the course and its end reaches the course
// runner as testFinished().
class TCourseTestRunner : public TTestRunner
{
    Q_OBJECT
public:
    TCourseTestRunner(TAppSession *session, QWidget *parent, QWidget *hostWidget, TCourseRunner *courseRunner,
                      QObject *toolBar);

    bool loadTest(int testNum, QSharedPointer<TTopicManager> topics, QSharedPointer<TSyllabusList> syllabusList,
                  int courseNum, int entryNum, const QString &courseName, bool courseResumes);
    bool startTest(TCourseRunnerEntry *entry, bool preview);
    bool isFinished() const { return finished; }

    QPointer<TCourseRunner> courseRunner;
};

TCourseRunnerFactory courseRunnerFactory();
TCourseRunnerFactory testRunnerFactory();
