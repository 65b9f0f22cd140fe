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
    // Shows a lesson or display entry's page and answers how the student
    // left it (installed by the lessons; without one a box shows the entry's
    // title and text).
    enum PageExit { pageClosed = 0, pageNext = 1, pagePrevious = 2 };
    using TPageEntryViewer = std::function<int(const TCourseEntry *entry, const QString &courseName,
                                               const QString &nextText, bool previousAllowed, QWidget *parent)>;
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
    // The student moved to the previous entry from a lesson or display page.
    void lessonPrevious();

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
    // The activity tool bar while no drill is running: a test's name, nothing else.
    void updateProgressDisplay();
    // Ends the run; reportError shows an error left in the task result.
    void finish(bool reportError = true);

    // Boxes the runner has open. A time-out meanwhile only records itself;
    // the code that opened the box acts on it once the box is closed.
    int openBoxes = 0;
    struct TBoxScope {
        explicit TBoxScope(TCourseRunner *runner) : runner(runner) { ++runner->openBoxes; }
        ~TBoxScope() { --runner->openBoxes; }
        TCourseRunner *runner;
    };
    // After a box that leaves a time-out to others: the entry's window closes now.
    void afterBox();

    QSharedPointer<TTopicManager> topicManager;
    QSharedPointer<TSyllabusList> syllabi;
    bool running = false;
    bool finished = false;
    // A test of a course entry: the course has left the entry.
    bool courseLeaving = false;
    // An entry of this run has started: a later one that cannot start ends the run.
    bool entryStarted = false;

private:
    bool beginAttempt(int resumeAttemptNum);
    // head: the resume text, or empty for the new attempt's; limit: the time left.
    bool askIntroduction(const QString &head, int limit);
    bool startDrillEntry();
    // An entry that could not start: the box, the save and the end of the run its kind asks for.
    bool entryFailed(const QString &message);
    bool courseLeavingTest() const { return courseLeaving; }
    bool startTestEntry();
    int testDecision(TCourseRunnerEntry *entry, int lessonsEntry);
    void showPageEntry();
    void entryEnded(int action);
    void showEnd();
    void startNextEntry();
    void closeEntryWindow();
    int decide(TCourseRunnerEntry *entry, int lessonsEntry);
    // The entry's tally after a countdown ended the question.
    void scoreTimedOutAnswer();
    QWidget *boxParent() const;
    void showDrillToolBar();
    void showPageToolBar();
    void showTimes();
    TSyllabus *entrySyllabus(const TCourseEntry *entry) const;
    int classSyllabusNum() const;

    qint64 lastTimeSave = 0;
    // the levels whose time ran out while a request was under way (bit 0: entry, bit 1: course)
    int expiredWhileBusy = 0;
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
    // The course leaves the entry (its time ran out, or the student moved on):
    // the test's window closes, or the box open now ends the test when it closes.
    void leaveForCourse();

    QPointer<TCourseRunner> courseRunner;
};

TCourseRunnerFactory courseRunnerFactory();
TCourseRunnerFactory testRunnerFactory();
