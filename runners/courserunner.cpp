/*
 * Runs a course or test entry by entry. start() loads and checks everything, settles the attempt
 * and starts the first entry; later, entryEnded() saves the results and picks the next step. The
 * shared state is pendingAction, a code in which 0 means nothing is pending: time-outs, the
 * navigator and closed windows set it and entryEnded() acts on it. A countdown that expires while
 * a box is open only records its code, so the code that opened the box looks at pendingAction
 * afterwards. A test inside a course runs in a nested TCourseTestRunner and reports back through
 * testFinished().
 */
#include "runners/courserunner.h"

#include "core/localetext.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

#include "core/clock.h"
#include "courses/courseentry.h"
#include "courses/courselist.h"
#include "courses/schoolclass.h"
#include "courses/syllabus.h"
#include "database/requestgate.h"
#include "database/sqlquery.h"
#include "drills/drill.h"
#include "drills/drillform.h"
#include "drills/genericlevel.h"
#include "drills/registeredtopic.h"
#include "drills/topiclevel.h"
#include "drills/topiclevelbatch.h"
#include "drills/topicmanager.h"
#include "theory/notename.h"
#include "runners/answerdialogs.h"
#include "runners/coursedrillactionform.h"
#include "runners/coursemedia.h"
#include "runners/coursetimer.h"
#include "runners/coursetoolbar.h"
#include "runners/coursetree.h"
#include "runners/practiserunner.h"
#include "runners/questionrunner.h"
#include "runners/testresults.h"
#include "database/cloudrights.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "users/user.h"
#include "widgets/forms.h"
#include "widgets/progress.h"

namespace {
// The syllabus number used when the class names none, and again when a wanted number is not in the
// list.
const int kCompleteSyllabus = 15;
// A timed attempt keeps its time this often while an entry runs.
const qint64 kTimeSaveMsecs = 30000;

// The band's choices of an assessed drill: repeat and continue.
void bandChoices(const TCourseEntryDrill *d, int band, bool &repeat, bool &goOn)
{
    switch (band) {
    case TCourseRunnerEntry::abBackward:
        repeat = d->PERC_B_REPEAT;
        goOn = d->PERC_B_CONTINUE;
        break;
    case TCourseRunnerEntry::abStationary:
        repeat = d->PERC_S_REPEAT;
        goOn = d->PERC_S_CONTINUE;
        break;
    // The forward band has no case of its own: it comes here, as would a band value not named
    // above.
    default:
        repeat = d->PERC_F_REPEAT;
        goOn = d->PERC_F_CONTINUE;
        break;
    }
}

} // namespace

namespace {
// The percentage as a whole number; two decimals when it would round to
// the mark it missed.
QString percentText(const TScoreTally &t, int mark, bool passed)
{
    // Example with a mark of 80: 239 correct out of 300 are 79.67%, which rounds to 80. Shown as
    // 80% the student would seem to have reached the mark, so the failed score is written as
    // 79.67. A passed score keeps the short form.
    if (!passed && t.answersPercent() == mark)
        return TLocaleText::number(double(t.answersPercentFloat()), 2);
    return t.answersPercentText(false);
}
} // namespace

// Passing 0 as the lessons entry takes the review button away, whatever the drill's own flags say.
int TCourseRunner::askEntryDecision(TCourseRunnerEntry *entry, QWidget *parent)
{
    return askEntryDecision(entry, 0, parent);
}

// Turns the assessment band of a drill into a box and returns the choice as an action for
// entryEnded(): 0 continue, 1 repeat, 2 lessons. Without a drill part or without assessment
// percentages, and after a forward result that offers neither repeat nor lessons, it returns 0 and
// shows nothing.
int TCourseRunner::askEntryDecision(TCourseRunnerEntry *entry, int lessonsEntry, QWidget *parent)
{
    const TCourseEntryDrill *d = entry->courseEntry()->drill();
    if (!d || !d->USE_ASSESSMENT_PERCENTAGES)
        return 0;
    const int band = entry->assessment();
    bool repeat = false, goOn = false, lessons = false;
    bandChoices(d, band, repeat, goOn);
    lessons = band == TCourseRunnerEntry::abBackward     ? d->PERC_B_LESSONS
              : band == TCourseRunnerEntry::abStationary ? d->PERC_S_LESSONS
                                                         : d->PERC_F_LESSONS;
    // The band may offer the lessons, but there must also be one to go to: lessonsEntry is 0 when
    // no lesson comes before the drill.
    lessons = lessons && lessonsEntry > 0;
    const bool forward = band == TCourseRunnerEntry::abForward;
    if (forward && !repeat && !lessons)
        return 0;
    const TScoreTally &t = entry->tally;
    const QString p = percentText(t, d->PERC_FORWARD, forward);
    const int c = t.answersCorrect, n = t.answerCount();
    QString title, message;
    if (forward) {
        title = tr("Well done!");
        // Successive arg() calls fill the lowest-numbered marker still in the text, so their order
        // has to follow %1 to %4.
        message = tr("You scored %1% (%2 out of %3) and achieved the %4% pass mark!").arg(p).arg(c).arg(n).arg(
            d->PERC_FORWARD);
        if (lessons)
            message += QStringLiteral("  ")
                       + tr("You may review the lessons if you wish or repeat the drill for extra practice.");
    } else {
        // Below the forward band a title is set just for the backward band with a forced repeat.
        // In the other cases it stays empty, and the form then hides its heading.
        if (band == TCourseRunnerEntry::abBackward && repeat && !goOn)
            title = tr("Keep trying!");
        // The two flags choose the wording: repeat alone is a must, repeat with continue a
        // recommendation, continue alone permission to move on. With neither flag the message
        // stays empty, and a sentence about the lessons then starts with two blanks, which
        // trimmed() removes below.
        if (repeat && !goOn)
            message = tr("You scored %1% (%2 out of %3) but you needed to score at least %4% to move on!")
                          .arg(p)
                          .arg(c)
                          .arg(n)
                          .arg(d->PERC_FORWARD);
        else if (repeat)
            message = tr("You scored %1% (%2 out of %3).  You can continue but we recommend that you repeat these "
                         "questions.")
                          .arg(p)
                          .arg(c)
                          .arg(n);
        else if (goOn)
            message = tr("You scored %1% (%2 out of %3) and can now move on.").arg(p).arg(c).arg(n);
        if (lessons)
            message += QStringLiteral("  ") + tr("You may also review the lessons.");
    }
    // Continue is offered when nothing else is.
    const QString continueText = goOn || (!repeat && !lessons) ? tr("Continue") : QString();
    return showCourseDrillAction(title, message.trimmed(), continueText, repeat ? tr("Repeat drill") : QString(),
                                 lessons ? tr("Review lessons") : QString(), parent);
}

// ---- TCourseRunnerBase

TCourseRunnerBase::TCourseRunnerBase(TAppSession *session, QWidget *parent, QWidget *hostWidget, TLtiTask *task)
    : TCourseRunnerState(session, task, parent), parentWidget(parent), hostWidget(hostWidget)
{
    questionRunner = new TQuestionRunner(session, parent, hostWidget, this);
}

TCourseRunnerBase::~TCourseRunnerBase()
{
    // After a normal end finish() has already scheduled the navigator for deletion; this covers a
    // runner that is destroyed before that. A second deleteLater() on the same object does no
    // harm, as Qt deletes it once.
    if (navigator)
        navigator->deleteLater();
}

void TCourseRunnerBase::retranslate()
{
    if (navigator)
        navigator->retranslate();
}

// The call can come from a slot of the timer itself, for example when countdownTicking() fails to
// save and calls finish(). The object is therefore deleted later, while the pointer is cleared at
// once, which showTimes() and expiryPending() read as a run without a clock.
void TCourseRunnerBase::stopTimer()
{
    if (!courseTimer)
        return;
    courseTimer->stop();
    courseTimer->deleteLater();
    courseTimer = nullptr;
}

// The order matters: the forms close and the question runner lets go of the drill before the drill
// is scheduled for deletion, so that nothing in the question runner still points to it.
void TCourseRunnerBase::dropDrill()
{
    questionRunner->closeForms();
    questionRunner->setDrill(nullptr);
    if (drill) {
        drill->deleteLater();
        drill = nullptr;
    }
}

// Tells whether a countdown has run out, level 1 being the whole run and level 0 the entry. It
// also puts the matching time-out into taskResult, but leaves a result that is already not OK as
// it is, so when both levels are asked in turn the first one that has expired stays the reason.
bool TCourseRunnerBase::expiryPending(int level)
{
    if (!courseTimer || !courseTimer->isExpired(level))
        return false;
    if (taskResult.isOk()) {
        if (level == 1)
            taskResult.setCourseExpired();
        else
            taskResult.setEntryExpired();
    }
    return true;
}

// ---- TCourseRunner

namespace {
// The static is built at the first call, so installing a viewer does not depend on the order in
// which static objects are set up. While it is empty, showPageEntry() uses a message box instead.
TCourseRunner::TPageEntryViewer &pageEntryViewerHook()
{
    static TCourseRunner::TPageEntryViewer hook;
    return hook;
}
} // namespace

void TCourseRunner::setPageEntryViewer(TPageEntryViewer viewer)
{
    pageEntryViewerHook() = std::move(viewer);
}

TCourseRunner::TCourseRunner(TAppSession *session, QWidget *parent, QWidget *hostWidget, QObject *toolBar,
                             TLtiTask *task)
    : TCourseRunnerBase(session, parent, hostWidget, task), toolBar(toolBar)
{
    connect(questionRunner, &TQuestionRunner::questionEnded, this, &TCourseRunner::drillQuestionEnded);
    if (toolBar) {
        questionRunner->connectToolBar(toolBar);
        // These connections go by signature text, so the tool bar can be a plain QObject with such
        // signals. A changed name or argument type is not caught when the program is built; Qt
        // warns at run time and leaves the signal unconnected.
        connect(toolBar, SIGNAL(userSetTempo(int)), questionRunner, SLOT(userSetTempo(int)));
        connect(toolBar, SIGNAL(metronomeToggled(bool)), questionRunner, SLOT(metronomeToggled(bool)));
    }
}

TCourseRunner::~TCourseRunner()
{
    // The list owns the runners made in prepareEntries() for test entries; the testRunner of an
    // entry points to one of them.
    qDeleteAll(testRunners);
}

// The cast relies on prepareEntries(), which stores nothing but TCourseTestRunner objects in this
// field. The result is null for a null entry and for one without a test, and much of the code uses
// that as its check for a test entry.
TCourseTestRunner *TCourseRunner::testRunnerOf(const TCourseRunnerEntry *entry) const
{
    return entry ? static_cast<TCourseTestRunner *>(entry->testRunner) : nullptr;
}

QString TCourseRunner::writeFailedText() const
{
    return (testMode ? tr("Unable to write test %1 results.") : tr("Unable to write course %1 results."))
        .arg(courseName());
}

QString TCourseRunner::courseName() const
{
    return course ? course->COURSE_NAME : QString();
}

// Runs the steps in a fixed order: load, prepare, settle the attempt, start the first entry. When
// one of the first three fails, the reason is in taskResult and no taskFinished is sent. A false
// from startEntry() comes after finish(), so taskFinished has gone out by then.
bool TCourseRunner::start(int courseNum, int resumeAttemptNum, QSharedPointer<TTopicManager> topics,
                          QSharedPointer<TSyllabusList> syllabusList, bool preview)
{
    previewMode = preview;
    stopTimer();
    // Lists passed in win over those of the session. With neither, the pointers stay null;
    // entrySyllabus() and startDrillEntry() check for that.
    topicManager = topics ? topics : (session ? session->topicManager() : QSharedPointer<TTopicManager>());
    syllabi = syllabusList ? syllabusList : (session ? session->syllabi() : QSharedPointer<TSyllabusList>());
    {
        // The whole preparation under one progress window.
        TLongRunningTask task(!testMode, parentWidget, tr("Loading course"));
        // The inner block ends the progress task before beginAttempt() puts its own questions to
        // the student.
        if (!loadCourse(courseNum) || !prepareEntries())
            return false;
    }
    if (!beginAttempt(resumeAttemptNum))
        return false;
    gotoEntryTarget = 0;
    // Set once the attempt has begun: storeResults() and retranslate() leave the run alone while
    // this is false.
    running = true;
    return startEntry();
}

bool TCourseRunner::loadCourse(int courseNum)
{
    TTaskResult r;
    const QString country = session ? session->countryCode() : QString();
    TCourse *loaded = TCourseList::loadCourse(r, database, courseNum, country);
    if (!loaded) {
        taskResult = r;
        return taskResult.addContext(
            (testMode ? tr("Unable to read test %1.") : tr("Unable to read course %1.")).arg(courseNum));
    }
    TSqlQuery query(database);
    if (!TCourse::loadEntries(loaded->entries, r, query, courseNum, loaded->isTranslatable())) {
        taskResult = r;
        // The name is copied before the record is deleted, as the message below needs it. Up to
        // setCourse() the record belongs to this method, which has to delete it when it gives up.
        const QString name = loaded->COURSE_NAME;
        delete loaded;
        return taskResult.addContext(
            (testMode ? tr("Unable to read entries for test %1.") : tr("Unable to read entries for course %1."))
                .arg(name));
    }
    loaded->updateTotalEntryTime();
    if (ltiTask) {
        // A platform's assignment: its title, always resumable, results not
        // offered on the home page; none of this is saved.
        const QString title = programSettings()->ltiLaunch.resourceLinkTitle();
        if (!title.isEmpty())
            loaded->COURSE_NAME = title;
        loaded->RESUME = true;
        loaded->RESULTS_USER_VIEW = false;
    }
    const int type = loaded->COURSE_TYPE;
    setCourse(loaded);
    // A test run accepts course type 1 and nothing else; a course run does not look at the type.
    if (testMode && type != 1)
        return taskResult.set(tr("Course %1 is not type Test.").arg(courseNum), TTaskResult::etGeneralError);
    return true;
}

// Finds the syllabus in steps: the entry's own number, the class's when that is 0 or less, and the
// complete syllabus when the number is not in the list. An entry with 0 in a class with syllabus 7
// looks up 7 and then 15. The result is null without a syllabus list, without a drill part, or
// when 15 is missing too.
TSyllabus *TCourseRunner::entrySyllabus(const TCourseEntry *entry) const
{
    const TCourseEntryDrill *part = entry->drill();
    if (!syllabi || !part)
        return nullptr;
    int num = part->syllabusNum;
    if (num <= 0)
        num = classSyllabusNum();
    TSyllabus *s = syllabi->findNum(num);
    return s ? s : syllabi->findNum(kCompleteSyllabus);
}

// The result is above 0 in every case: without a session, a class or a syllabus of the class it is
// 15.
int TCourseRunner::classSyllabusNum() const
{
    QSharedPointer<TClass> cls = session ? session->currentClass() : QSharedPointer<TClass>();
    return cls && cls->SYLLABUS_NUM > 0 ? cls->SYLLABUS_NUM : kCompleteSyllabus;
}

// Works in passes: check the entry numbers, collect the levels of the drills and load nested
// tests, read the levels, choose the questions, then find where the student stopped. A nested test
// goes through this same method by way of loadTest(), so a problem in it stops the course before
// it has begun.
bool TCourseRunner::prepareEntries()
{
    if (entryCount == 0)
        return taskResult.set((testMode ? tr("Test %1 does not have any entries or questions yet.")
                                        : tr("Course %1 does not have any entries or questions yet."))
                                  .arg(courseName()),
                              TTaskResult::etSoftError);
    for (int i = 0; i < entries.count(); ++i) {
        const TCourseEntry *ce = entries.at(i)->courseEntry();
        // Entry numbers have to run 1, 2, 3 without a gap, because currentEntryNum doubles as the
        // position and moves in steps of 1. The numbers 1, 2, 4 fail at index 2, where 3 is
        // expected and 4 is found.
        if (ce->ENTRY_NUM != i + 1)
            return taskResult.set((testMode ? tr("Test '%1' has gaps in the sequence of entries at %2, found %3.")
                                            : tr("Course %1 has gaps in the sequence of entries at %2, found %3."))
                                      .arg(courseName())
                                      .arg(i + 1)
                                      .arg(ce->ENTRY_NUM),
                                  TTaskResult::etGeneralError);
        // Pages and entries without a drill part are refused in a test; startDrillEntry() later
        // reads the play limits straight from that part.
        if (testMode && (!entries.at(i)->isDrill() || !ce->hasDrillPart()))
            return taskResult.set(tr("The '%1' test has entries that are not drills, or that are invalid.")
                                      .arg(courseName()),
                                  TTaskResult::etGeneralError);
    }
    // Every level of the run is read in one batch; each drill's content is
    // chosen before the attempt begins, so a level short of content costs
    // no attempt and the media are known ahead.
    TTopicLevelBatch batch(database);
    // Handed to the preparation of each drill entry and looked at once after the loops, so the
    // microphone is set up a single time for the whole run.
    bool singing = false;
    for (int i = 0; i < entries.count(); ++i) {
        TCourseRunnerEntry *e = entries.at(i);
        const TCourseEntry *ce = e->courseEntry();
        if (ce->ENTRY_TYPE == TCourseEntry::ekTest && !e->testRunner) {
            auto *t = new TCourseTestRunner(session, parentWidget, hostWidget, this, toolBar);
            // Added to the list before loadTest() can fail, so the destructor deletes the runner
            // in that case too.
            testRunners << t;
            e->testRunner = t;
            connect(t, &TCourseRunnerBase::showActivityToolBar, this, &TCourseRunnerBase::showActivityToolBar);
            // The course goes on once the test's own end has unwound.
            connect(t, &TAsyncTask::taskFinished, this, &TCourseRunner::testFinished, Qt::QueuedConnection);
            if (!t->loadTest(ce->TEST_NUM, topicManager, syllabi, course->COURSE_NUM, ce->ENTRY_NUM, courseName(),
                             course->RESUME)) {
                // The nested runner reports into its own taskResult; it is copied here, and the
                // course's name is then added to it as context.
                taskResult = t->taskResult;
                return taskResult.addContext(tr("Course %1 uses a test that has a problem.").arg(courseName()));
            }
        }
        TTaskResult r;
        const bool ok = e->isDrill() ? e->prepareDrill(r, batch, topicManager.data(), syllabi.data(),
                                                       classSyllabusNum(), singing)
                                     : e->prepareOther(r);
        if (!ok) {
            taskResult = r;
            return taskResult.addContext((testMode ? tr("Test %1 uses a level that has a problem.")
                                                   : tr("Course %1 uses a level that has a problem."))
                                             .arg(courseName()));
        }
    }
    const TPitchRange voiceRange = user ? user->voiceRange() : TPitchRange();
    if (!batch.levelNums.isEmpty()) {
        if (!batch.fetch(taskResult, programSettings()->cloudUsesLocalContent()))
            return taskResult.addContext(
                (testMode ? tr("Test %1 unable to read levels.") : tr("Course %1 unable to read levels."))
                    .arg(courseName()));
        QString problems;
        // Entries short of content do not stop the loop; their texts are gathered and reported
        // together. Ten are listed, and the eleventh adds just the closing note and ends the
        // check.
        int count = 0;
        for (int i = 0; i < entries.count(); ++i) {
            TTaskResult r;
            if (entries.at(i)->chooseContent(r, batch, voiceRange))
                continue;
            if (count == 10) {
                problems += tr("Too many problems in the entries, not checking the remainder.");
                break;
            }
            ++count;
            problems += tr("Entry %1:").arg(i + 1) + QLatin1Char(' ') + r.text() + QLatin1Char('\n');
        }
        if (!problems.isEmpty()) {
            const QString why =
                testMode ? tr("The '%1' test has one or more drills with levels that do not have enough content.\n\n"
                              "It is most likely that the levels have not yet had content added.  It is also "
                              "possible that customisable content (such as chords and scales) that has been added "
                              "to these levels, might have been deleted using one of the editors.\n\nThe test "
                              "CANNOT be used until all the levels have enough content.\n\n")
                         : tr("Course %1 has one or more drills with levels that do not have enough content.\n\n"
                              "It is most likely that the levels have not yet had content added.  It is also "
                              "possible that customisable content (such as chords and scales) that has been added "
                              "to these levels, might have been deleted using one of the editors.\n\nThe course "
                              "CANNOT be used until all the levels have enough content.\n\n");
            return taskResult.set(why.arg(courseName()), TTaskResult::etSoftError, problems);
        }
    }
    currentEntry = nullptr;
    if (!loadUserRestart())
        return taskResult.addContext(
            (testMode ? tr("Unable to get test %1 user restart.") : tr("Unable to get course %1 user restart."))
                .arg(courseName()));
    // A number above 0 means that an earlier attempt is on file. Its position can lie beyond the
    // end when the course has become shorter: entry 6 of a course that now has 5 is refused, since
    // there would be nothing to start.
    if (attemptNum > 0) {
        if (currentEntryNum > entryCount)
            return taskResult.set(
                testMode ? tr("Test %1 has changed since your last attempt, and the current entry number %2 is "
                              "invalid.")
                               .arg(courseName())
                               .arg(currentEntryNum)
                         : tr("Course '%1' has changed since your last attempt, and the current entry number %2 is "
                              "invalid.")
                               .arg(courseName())
                               .arg(currentEntryNum),
                testMode ? TTaskResult::etGeneralError : TTaskResult::etSoftError);
        setCurrentEntryNum(currentEntryNum);
    }
    // The program may begin to close while the microphone is set up: nothing starts then.
    if (singing && !TPractiseRunner::micSetupIfNeeded(user, parentWidget))
        return taskResult.set(tr("Cancelled."), TTaskResult::etUserCancelled);
    return true;
}

// Settles whether the run is a new attempt or goes on with the stored one, and how many seconds
// are left for it. The order keeps the student's time whole: the introduction and the download
// come first, and beginRun() starts the clock last.
bool TCourseRunner::beginAttempt(int resumeAttemptNum)
{
    int limit = course->TIME_LIMIT;
    int r = resumeAttemptNum;
    if (ltiTask) {
        // A platform's launch resumes its latest attempt unless that one ended.
        const int s = attemptStatus();
        // The number handed in is ignored for a launch: the stored attempt is taken, or 0 to ask
        // for a new one. Status 2 (finished) and 3 (out of time) end an attempt anywhere, status 4
        // just at the last entry.
        r = attemptNum;
        if (attemptNum > 0 && (s == 2 || s == 3 || (s == 4 && isAtLastEntry())))
            r = 0;
    }
    // A new attempt: for a preview, when no attempt to resume was named, or when none is on file.
    if (previewMode || r < 1 || attemptNum < 1) {
        // A preview is not held to the number of attempts. With RETAKE at 2 and two attempts
        // taken, 2 >= 2 refuses a third.
        if (!previewMode && attemptsTaken >= course->RETAKE)
            return taskResult.set(tr("You have already attempted '%1' the maximum number of times!").arg(courseName())
                                      + (ltiTask ? QString()
                                                 : QStringLiteral("\n\n")
                                                       + tr("You may not repeat it again unless the number of times "
                                                            "you may take the test is increased, or the results are "
                                                            "reset.")),
                                  TTaskResult::etSoftError);
        // The introduction comes before the counters below change, so a student who cancels here
        // has not used up an attempt.
        if (testMode && !askIntroduction(QString(), course->TIME_LIMIT))
            return false;
        setCurrentEntryNum(1);
        // From here on attemptsTaken includes the running attempt, and the exit questions rely on
        // that when they compare it with RETAKE.
        ++attemptsTaken;
        attemptNum = nextAttemptNum;
        furthestEntryNum = 1;
        attemptTimeSpentMsecs = 0;
        resetEntries();
    } else {
        const int s = attemptStatus();
        if (s == 3 || (s == 4 && isAtLastEntry()))
            return taskResult.set(
                tr("Your previous attempt of '%1' exceeded the time limit.  You cannot resume this attempt.")
                    .arg(courseName()),
                TTaskResult::etSoftError);
        if (testMode && ltiTask && s == 2)
            return taskResult.set(tr("You have already finished '%1'.").arg(courseName()), TTaskResult::etSoftError);
        // An entry with status 2 or 4 has ended, so the run goes on with the one after it.
        // Otherwise the cleared fresh-start flag tells startEntry() and startDrillEntry() to keep
        // the entry's attempt number and tally.
        const int status = currentEntry ? currentEntry->status() : 0;
        if (!isAtLastEntry() && (status == 2 || status == 4))
            setCurrentEntryNum(currentEntryNum + 1);
        else if (currentEntry)
            currentEntry->setFreshStart(false);
        // The time used is rounded up to whole seconds: 61001 ms count as 62, and of a limit of
        // 600 seconds 538 remain.
        limit -= int((attemptTimeSpentMsecs + 999) / 1000);
        // A test resumed on its own says where it goes on and may still be cancelled.
        if (testMode && !isInCourse() && currentEntry && (course->TIME_LIMIT <= 0 || limit > 0)) {
            const TCourseEntry *ce = currentEntry->courseEntry();
            QString name = ce->title;
            if (ce->ENTRY_TYPE != TCourseEntry::ekLibraryDrill) {
                const TCourseEntryDrill *part = ce->drill();
                TRegisteredTopicPtr topic =
                    part && topicManager ? topicManager->findTopic(part->topicNum) : TRegisteredTopicPtr();
                name = topic ? topic->topicName.trimmed() : tr("Unknown Topic");
            }
            const int r = currentEntry->tally.remainingQuestions();
            // An entry to be resumed must still have a question open; with none left, the stored
            // counts and the stored status contradict each other.
            if (r < 1)
                return taskResult.set(tr("Internal error on resume - questions remaining %1").arg(r),
                                      TTaskResult::etSoftError);
            const QString head =
                r == 1 ? tr("You are resuming at %1 (entry %2 of %3) and have 1 question to attempt.")
                             .arg(name)
                             .arg(currentEntryNum)
                             .arg(entryCount)
                       : tr("You are resuming at %1 (entry %2 of %3) and have %4 questions to attempt.")
                             .arg(name)
                             .arg(currentEntryNum)
                             .arg(entryCount)
                             .arg(r);
            if (!askIntroduction(head, limit))
                return false;
        }
    }
    // Every library medium the run's questions use is fetched before the run begins.
    if (!fetchMedia())
        return false;
    return beginRun(limit, true);
}

// The common last step for a run started by start() and for a test inside a course, which passes
// false because it has no navigator of its own. The attempt and the current entry must be chosen
// before the call, since the run's starting entry is recorded here.
bool TCourseRunner::beginRun(int limit, bool withNavigator)
{
    // A TIME_LIMIT of 0 means no limit, so a limit that is used up counts just when there is one.
    if (course->TIME_LIMIT > 0 && limit <= 0)
        return taskResult.set((testMode ? tr("Test '%1' has run out of time.") : tr("Course '%1' has run out of time."))
                                  .arg(courseName()),
                              TTaskResult::etSoftError);
    if (testMode) {
        updateProgressDisplay();
    } else if (IPractiseToolBar *bar = qobject_cast<IPractiseToolBar *>(toolBar.data())) {
        bar->setLevelButtons(false, false, false);
        bar->setInfoGroupsVisible(false, false);
        bar->setScoreTexts(QString(), QString());
        bar->setTempoVisible(false);
        bar->setTitle(courseName(), tr("Starting"));
    }
    emit showActivityToolBar();
    // One timer object serves both levels. Here the countdown of the whole run (level 1) starts,
    // if there is one; startEntry() starts that of the entry (level 0). A preview gets no timer,
    // which leaves courseTimer null.
    if (course->hasTimeLimits() && !previewMode) {
        courseTimer = new TCourseTimer(this);
        connect(courseTimer, &TCourseTimer::ticking, this, &TCourseRunner::countdownTicking);
        connect(courseTimer, &TCourseTimer::expired, this, &TCourseRunner::countdownExpired);
        // Queued, because the slot opens a box, and a direct call would hold the timer inside its
        // own signal until the student closes it.
        connect(courseTimer, &TCourseTimer::showWarning, this, &TCourseRunner::countdownShowWarning,
                Qt::QueuedConnection);
        if (limit > 0)
            courseTimer->start(1, limit, course->WARNING_TIME_SECS, course->TIMER_ALERT_TYPE);
    }
    // Lets startEntry() recognise the entry where this run began and show the resume notice there.
    // It is set to 0 once a drill has got past that point, so the notice does not come up again.
    runStartEntryNum = currentEntryNum;
    pendingAction = 0;
    lastTimeSave = TCourseTimer::monotonicMsecs();
    if (!withNavigator)
        return true;
    if (!navigator) {
        navigator = new TCourseTree(parentWidget);
        // Queued like the one below, so the navigator's own event is over before the run reacts.
        // Moving to an entry can fail and lead to finish(), which schedules the navigator for
        // deletion.
        connect(navigator.data(), &TCourseTree::closed, this, &TCourseRunner::activateEntryWindow,
                Qt::QueuedConnection);
        // A test's entries come in their order: its navigator only shows them.
        if (!testMode)
            connect(navigator.data(), &TCourseTree::entryDoubleClicked, this, &TCourseRunner::gotoEntry,
                    Qt::QueuedConnection);
    }
    // Beside the drill, just below the top of the drill area.
    if (hostWidget)
        navigator->move(hostWidget->mapToGlobal(QPoint(0, 10)));
    // Its button on the activity tool bar shows and hides it.
    if (auto *bar = qobject_cast<ICourseToolBar *>(toolBar.data()))
        bar->setNavigatorAction(navigator->toggleAction());
    navigator->setRunner(this);
    return true;
}

// An empty head stands for a new attempt, a filled one for a resumed attempt whose text it holds;
// that also decides how the attempts are counted below. limit is the time left, which is less than
// TIME_LIMIT after a resume. When the student declines, taskResult holds the cancellation.
bool TCourseRunner::askIntroduction(const QString &head, int limit)
{
    const int n = entryCount;
    const int q = course->totalQuestions();
    // The text for one entry contains %2 but no %1. That works, since arg() fills the
    // lowest-numbered marker that is present.
    QString text = !head.isEmpty() ? head
                   : n == 1 && q == 1
                       ? tr("This test contains 1 entry with only 1 question.")
                   : n == 1 ? tr("This test contains 1 entry with %2 questions.").arg(q)
                            : tr("This test contains %1 entries and a total of %2 questions.").arg(n).arg(q);
    if (!course->TEST_TELLANSWER)
        text += QLatin1Char(' ') + tr("No feedback will be given.");
    if (course->TIME_LIMIT > 0) {
        // Both times are rounded up to whole minutes: 60 seconds read as 1 minute, 61 and 90 as 2.
        const int m = (limit + 59) / 60;
        const int w = (course->WARNING_TIME_SECS + 59) / 60;
        text += QStringLiteral("\n\n");
        if (course->TIMER_ALERT_TYPE != 0 && w > 0)
            text += tr("There is a time limit of %1 minutes, and you will receive a %2 minute warning.").arg(m).arg(w);
        else
            text += tr("There is a time limit of %1 minutes.  You will not receive a warning.").arg(m);
    }
    // A new attempt counts once it begins.
    const int used = attemptsTaken + (head.isEmpty() ? 1 : 0);
    // With RETAKE at 2 and one attempt taken, a new one makes used 2. As 2 < 2 is false, the text
    // then warns that this attempt cannot be started again.
    text += QStringLiteral("\n\n")
            + (previewMode ? tr("You are running in preview mode.  No results will be stored and you cannot resume "
                                "later.")
               : course->RESUME                      ? tr("You may resume later if you exit before completion.")
               : used < course->RETAKE                ? tr("You may start again from the beginning if you exit before "
                                                          "completion.")
                                                     : tr("You CANNOT resume or start again if you exit before "
                                                          "completion."));
    QSet<int> current, later;
    const int kb = mediaToFetch(course->TEST_TELLANSWER, current, later);
    if (programSettings()->databaseCloud && kb > 0)
        text += QStringLiteral("\n\n")
                + mediaAmountText(kb, tr("This test requires %L1Kb of media content to be downloaded."),
                                  tr("This test requires %L1Mb of media content to be downloaded."))
                + QStringLiteral("  ")
                + tr("Depending on the speed of your internet connection, this may take some time.  You will not be "
                     "able to begin the task until all the media has downloaded.");
    // The tool bar is brought up first, so the test's name stands there while the student reads
    // the box.
    updateProgressDisplay();
    emit showActivityToolBar();
    if (askQuestionBox(parentWidget, courseName(), text, TTaskResult(), tr("Continue"), tr("Cancel"),
                       QMessageBox::Yes, QStringLiteral("test_start")))
        return true;
    taskResult.set(tr("Cancelled."), TTaskResult::etUserCancelled);
    return false;
}

// Fills the two sets and returns the kilobytes still to be downloaded. It also returns 0 when no
// size hook is installed, so 0 alone does not prove that the media are there; fetchMedia()
// therefore tests for the hook before it trusts a 0.
int TCourseRunner::mediaToFetch(bool withAnswers, QSet<int> &current, QSet<int> &later) const
{
    collectMedia(current, later);
    const TCourseMediaHooks &hooks = courseMediaHooks();
    return hooks.sizeKb ? hooks.sizeKb(current, later, withAnswers) : 0;
}

// True means that the run may begin, which includes a run without media and a program without a
// fetch hook. On false the caller gives up, and no clock has been started yet.
bool TCourseRunner::fetchMedia()
{
    QSet<int> current, later;
    collectMedia(current, later);
    const TCourseMediaHooks &hooks = courseMediaHooks();
    if ((current.isEmpty() && later.isEmpty()) || !hooks.fetch)
        return true;
    // A course shows every wrong answer, a test only when it tells the answers.
    const bool withAnswers = !testMode || course->TEST_TELLANSWER;
    // Everything in the cache already: nothing to download, nothing to ask.
    if (hooks.sizeKb && hooks.sizeKb(current, later, withAnswers) == 0)
        return true;
    if (!hooks.fetch(current, later, withAnswers, parentWidget, taskResult)) {
        if (!testMode)
            taskResult.addContext(tr("Error fetching content"));
        return false;
    }
    // A timed test starts its clock only when the student is ready.
    if (testMode && programSettings()->databaseCloud && course->hasTimeLimits()
        && !askQuestionBox(parentWidget, courseName(),
                           tr("Media items have been downloaded and the test is ready to begin."), TTaskResult(),
                           tr("Continue"), tr("Start later"), QMessageBox::Yes))
        return taskResult.set(tr("Cancelled."), TTaskResult::etUserCancelled);
    return true;
}

// Starts the entry that a jump, a repeat or the current position calls for. It settles the
// position first, then the attempt number, the counts and the clock, then saves the time, and
// opens the test, page or drill last. Where it returns false, finish() has already run.
bool TCourseRunner::startEntry()
{
    // The course has left a test entry while the test had a box open.
    if (courseLeavingTest()) {
        finish(false);
        return false;
    }
    // A jump cannot pass the furthest entry reached: a target of 7 with 4 as the furthest starts
    // entry 4. Without a jump, drills already passed are skipped, so a student who went back to a
    // lesson does not have to do them again. The last entry starts even when it is passed.
    if (gotoEntryTarget > 0) {
        setCurrentEntryNum(qMin(gotoEntryTarget, furthestEntryNum));
    } else {
        while (currentEntryNum < entryCount && entryAt(currentEntryNum)->isDrill()
               && entryAt(currentEntryNum)->status() == TCourseRunnerEntry::stPassed)
            setCurrentEntryNum(currentEntryNum + 1);
        setCurrentEntryNum(currentEntryNum);
    }
    gotoEntryTarget = 0;
    if (furthestEntryNum < currentEntryNum)
        furthestEntryNum = currentEntryNum;
    TCourseRunnerEntry *e = currentEntry;
    const TCourseEntry *ce = e->courseEntry();
    // g is the entry's status once it has been worked on, that is, a drill with an answer or a
    // test with an attempt. An untouched entry counts as 2, which puts it on the path of a new
    // attempt below; 0 marks an unfinished one.
    const int g = (e->isDrill() && e->tally.questionsAnswered >= 1) || (e->testRunner && e->entryAttemptNum > 0)
                      ? e->status()
                      : 2;
    const TCourseEntryDrill *part = ce->drill();
    // Repeating an assessed drill that does not reset its questions stays within the same entry
    // attempt, so the block below must not touch its number, start times, counts or countdown.
    const bool keepAttempt =
        pendingAction == 1 && part && part->USE_ASSESSMENT_PERCENTAGES && !part->PERC_RESET_QUESTIONS;
    if (!keepAttempt) {
        // An unfinished test goes on in the entry's attempt.
        if (!(e->isFreshStart() == false && g == 0) && !(e->testRunner && g == 0))
            ++e->entryAttemptNum;
        // A drill that is resumed without a number on file still gets one, as entry attempts count
        // from 1.
        if (e->entryAttemptNum < 1)
            e->entryAttemptNum = 1;
        entryAttemptNum = e->entryAttemptNum;
        stampStartTimes();
        // Counts survive just for an entry with a drill part that goes on unfinished. Pages,
        // repeats and new attempts begin at zero, and a repeat also forgets the time used, so the
        // entry's limit is available in full again.
        if (!part || pendingAction == 1 || g != 0) {
            e->tally.clearCounts();
            if (pendingAction == 1)
                e->timeSpentMsecs = 0;
        }
        // The entry's earlier attempts in this course attempt count against its limit.
        const int t = ce->TIME_LIMIT_SECS;
        // With a limit of 120 seconds and 45500 ms already used, 120 - 45 leaves 75 seconds. For
        // an entry without a limit the countdown is stopped, or that of the entry before would run
        // on into this one.
        const int left = t - int(e->timeSpentMsecs / 1000);
        if (courseTimer) {
            if (t > 0 && left > 0)
                courseTimer->start(0, left, ce->WARNING_TIME_SECS, ce->TIMER_ALERT_TYPE);
            else
                courseTimer->stopEntryCountdown();
        }
    }
    // A timed attempt is on file from its first entry on.
    if (course->TIME_LIMIT > 0 && !saveAttemptTime()) {
        taskResult.addContext(writeFailedText());
        finish();
        return false;
    }

    // The paths part here. A test reports its end through testFinished(), a page through
    // showPageEntry() and a drill through drillQuestionEnded(); from each of them the run comes
    // back to entryEnded().
    if (ce->ENTRY_TYPE == TCourseEntry::ekTest)
        return startTestEntry();
    if (!e->isDrill()) {
        showPageToolBar();
        emit showActivityToolBar();
        pendingAction = 0;
        entryStarted = true;
        if (navigator)
            navigator->runnerChanged(false);
        // The page opens from the event loop, after this method and its callers have returned.
        // Pages read one after the other would otherwise nest, each inside the end of the one
        // before.
        QTimer::singleShot(0, this, [this] { showPageEntry(); });
        return true;
    }
    if (!startDrillEntry())
        return entryFailed(tr("A problem occured setting up a course drill."));
    // The notice below needs at least one answer given and one question left, at the entry where
    // this run began, and is not shown for a repeat.
    const int q = e->tally.remainingQuestions();
    // A test says where it resumes before it starts.
    if (pendingAction != 1 && currentEntryNum == runStartEntryNum && e->tally.questionsAnswered >= 1 && q > 0
        && !testMode) {
        const QString title = ce->ENTRY_TYPE == TCourseEntry::ekLibraryDrill
                                  ? ce->title
                                  : (drill && drill->topic ? drill->topic->topicName.trimmed() : tr("Unknown Topic"));
        const QString text = q == 1 ? tr("You are resuming at %1 (part %2 of %3) and have 1 question to attempt.")
                                          .arg(title)
                                          .arg(currentEntryNum)
                                          .arg(entryCount)
                                    : tr("You are resuming at %1 (part %2 of %3) and have %4 questions to attempt.")
                                          .arg(title)
                                          .arg(currentEntryNum)
                                          .arg(entryCount)
                                          .arg(q);
        {
            TBoxScope box(this);
            showInformationBox(parentWidget, tr("Course"), text);
        }
        runStartEntryNum = 0;
        // Needed here because pendingAction is cleared further down, which would drop a time-out
        // recorded while the box was open. The whole run is asked first, so its result stands when
        // both countdowns have ended.
        if (expiryPending(1) || expiryPending(0)) {
            // The time ran out while the student read it: the run does not start.
            finish(false);
            return false;
        }
    }
    runStartEntryNum = 0;
    if (!questionRunner->startQuestion(taskResult))
        return entryFailed(tr("A problem occured starting a course drill."));
    showDrillToolBar();
    // Cleared this late because the checks above and entryFailed() still read the action that led
    // here.
    pendingAction = 0;
    entryStarted = true;
    if (navigator)
        navigator->runnerChanged(false);
    activateEntryWindow();
    return true;
}

// Ends a run whose entry cannot start, and returns false so that the caller can pass it on. A test
// that already had an entry running saves with action 8 and lets finish() show the reason. A
// test's first entry ends without a box and leaves the reason in taskResult. A course shows its
// own box here.
bool TCourseRunner::entryFailed(const QString &message)
{
    if (testMode && entryStarted) {
        // A later entry of a test: saved as stopped, the reason shown at the end.
        if (pendingAction == 0)
            pendingAction = 8;
        stopTimer();
        if (!saveResults(pendingAction))
            taskResult.addContext(writeFailedText());
        finish();
        return false;
    }
    // A test's first entry: its starter shows the reason.
    if (!testMode && !taskResult.isOkOrCancelled()) {
        TBoxScope box(this);
        showErrorBox(parentWidget, tr("Course drill error"), message, taskResult);
    }
    // No report from finish(): the course has shown the error above, and for a test the starter
    // does it.
    finish(false);
    return false;
}

// Hands the entry to the nested runner that prepareEntries() made for it. pendingAction is cleared
// before the test starts, so whatever it holds afterwards was recorded during the test's own
// questions, and afterBox() at the end acts on it.
bool TCourseRunner::startTestEntry()
{
    TCourseRunnerEntry *e = currentEntry;
    TCourseTestRunner *t = testRunnerOf(e);
    dropDrill();
    pendingAction = 0;
    if (navigator)
        navigator->runnerChanged(true);
    emit showActivityToolBar();
    bool started = false;
    if (t) {
        // The test's questions come first; a time-out of the course waits for them.
        TBoxScope box(this);
        started = t->startTest(e, previewMode);
    }
    if (!started) {
        if (t)
            taskResult = t->taskResult;
        taskResult.addContext(tr("Problem while starting course test step."));
        if (!taskResult.isOkOrCancelled()) {
            TBoxScope box(this);
            showErrorBox(parentWidget, tr("Course test error"), tr("A problem occured starting a course test."),
                         taskResult);
        }
        // Declined: the course ends quietly.
        taskResult.clear();
        finish(false);
        return false;
    }
    // startTest() may have given the entry a new attempt number, which the course takes over here.
    entryAttemptNum = e->entryAttemptNum;
    entryStarted = true;
    afterBox();
    return true;
}

void TCourseRunner::testFinished()
{
    // The signal arrives queued, so the course can have ended or moved on in the meantime. A late
    // call is dropped unless the current entry is a test whose runner has ended.
    if (finished || !currentEntry || currentEntry->entryType() != TCourseEntry::ekTest)
        return;
    TCourseTestRunner *t = testRunnerOf(currentEntry);
    if (!t || !t->isFinished())
        return;
    // An incomplete attempt means that the student left the test, and 3 leaves the course as well.
    // An error ends with 9, which has no case of its own in entryEnded() and so finishes the run.
    // With 0 the course goes on to decide about the score.
    if (t->attemptStatus() == TCourseRunnerEntry::stIncomplete)
        entryEnded(3);
    else if (!t->taskResult.isOk())
        entryEnded(9);
    else
        entryEnded(0);
}

// Offers no continue button, since testDecision() calls it just for a test that must be passed.
// Closing the box therefore counts as repeat (1), the form's next choice when continuing is not
// offered.
int TCourseRunner::askTestDecision(TCourseRunnerEntry *entry, bool showScore, int lessonsEntry, QWidget *parent)
{
    const TCourseEntry *ce = entry->courseEntry();
    const TScoreTally sum = entry->testTally();
    QString message = showScore ? tr("You scored %1% (%2 out of %3) but you needed to score %4% to move on!")
                                      .arg(percentText(sum, ce->TEST_PASS_PERCENTAGE, false))
                                      .arg(sum.answersCorrect)
                                      .arg(sum.answerCount())
                                      .arg(ce->TEST_PASS_PERCENTAGE)
                                : tr("You did not score well enough to continue!");
    if (lessonsEntry > 0)
        message += QStringLiteral("  ") + tr("You may review the lessons.");
    return showCourseDrillAction(tr("Keep trying!"), message, QString(), tr("Repeat test"),
                                 lessonsEntry > 0 ? tr("Review lessons") : QString(), parent);
}

// Goes back to the nearest lesson and then on to the first of the unbroken row it belongs to. With
// lessons at 2, 3 and 4, a display page at 5 and the drill at 6, the result is 2. It is 0 when no
// lesson comes before the entry.
int TCourseRunner::lessonsEntryBefore(int entryNum) const
{
    int k = entryNum - 1;
    while (k >= 1 && entryAt(k)->entryType() != TCourseEntry::ekLesson)
        --k;
    if (k < 1)
        return 0;
    while (k > 1 && entryAt(k - 1)->entryType() == TCourseEntry::ekLesson)
        --k;
    return k;
}

// Makes the entry's tally stand for the outcome of the whole test: 0 of 0 when unfinished, 1 of 1
// when passed, 0 of 1 when failed. The result is an action for entryEnded(): 3 leaves the course,
// 0 goes on, and after a failed test that must be passed it is the student's choice.
int TCourseRunner::testDecision(TCourseRunnerEntry *entry, int lessonsEntry)
{
    TCourseTestRunner *t = testRunnerOf(entry);
    if (!t)
        return 3;
    TScoreTally &tally = entry->tally;
    // After a time-out of the course (5) or the entry (6) the completion is not looked at, and the
    // test is treated as failed.
    if (entry->lastAction != 5 && entry->lastAction != 6) {
        const int c = entry->completion();
        if (c == TCourseRunnerEntry::stIncomplete) {
            tally.questionsAsked = tally.questionsAnswered = tally.questionsCorrect = 0;
            return 3;
        }
        if (c == TCourseRunnerEntry::stPassed) {
            tally.questionsAsked = tally.questionsAnswered = tally.questionsCorrect = 1;
            return 0;
        }
    }
    tally.questionsAsked = tally.questionsAnswered = 1;
    tally.questionsCorrect = 0;
    // A test that need not be passed lets the course go on, though its tally still says 0 of 1.
    if (!entry->courseEntry()->TEST_PASS_REQUIRED)
        return 0;
    const TCourse *test = t->courseRecord();
    // The score appears in the box just when the test itself shows its results at the end;
    // otherwise the text stays general.
    return askTestDecision(entry, test && test->RESULTS_SHOW_END, lessonsEntry, parentWidget);
}

// Builds the drill for the current entry from the questions chosen in prepareEntries() and gives
// it to the question runner. It does not start a question; startEntry() does that next. On false
// the reason is in taskResult.
bool TCourseRunner::startDrillEntry()
{
    TCourseRunnerEntry *e = currentEntry;
    const TCourseEntry *ce = e->courseEntry();
    const TCourseEntryDrill *part = ce->drill();
    // The previous drill has to go first, since the pointer to it is overwritten below.
    dropDrill();
    if (ce->ENTRY_TYPE == TCourseEntry::ekLibraryDrill)
        drill = new TGenericDrill(nullptr, this);
    else
        drill = topicManager ? topicManager->createDrill(part->topicNum, this) : nullptr;
    if (!drill)
        return taskResult.set(tr("Unimplemented drill for topic %1").arg(part->topicNum),
                              TTaskResult::etGeneralError);
    drill->database = database;
    drill->topicManager = topicManager.data();
    drill->setUser(user);
    QSharedPointer<TClass> cls = session ? session->currentClass() : QSharedPointer<TClass>();
    drill->setClass(cls);
    // Without a class the metronome is on and the student may switch it. A class can forbid the
    // switch through USER_CHG_METRO and sets the starting state through USE_METRO. The switch also
    // needs a topic that calls for a metronome.
    drill->metronomeAllowed = (!cls || cls->USER_CHG_METRO) && drill->topic && drill->topic->metronomeNeeded;
    drill->metronomeDefault = drill->metronomeOn = !cls || cls->USE_METRO;
    drill->tempoVisible = true;
    if (testMode) {
        // A test: titled as one, its plays limited, the metronome as the class sets it.
        drill->isTest = true;
        drill->metronomeAllowed = false;
        // The first playing is no replay, so 3 plays give a limit of 2. The lower bound keeps a
        // value of 0 plays from becoming -1.
        drill->replayLimit[0] = qMax(0, part->PLAYS - 1);
        drill->replayLimit[1] = qMax(0, part->PLAYS_2 - 1);
    }
    // A level drill uses the syllabus kept on the entry; the other kinds look theirs up through
    // entrySyllabus() with its fallbacks.
    TSyllabus *syllabus = ce->ENTRY_TYPE == TCourseEntry::ekLevelDrill ? e->syllabus : entrySyllabus(ce);
    if (!syllabus)
        return taskResult.set(tr("Syllabus %1 is not available, and neither is the Complete Syllabus.")
                                  .arg(part->syllabusNum),
                              TTaskResult::etGeneralError);
    drill->setSyllabus(syllabus);
    if (ce->ENTRY_TYPE == TCourseEntry::ekLibraryDrill) {
        drill->drillOptions = course->drillOptions;
        drill->useCustomLibraryLevel(e->contentQuestions);
    } else {
        // A library drill takes the course's options in either case, while a topic's drill keeps
        // its own unless the course asks for this.
        if (course->USE_OPTIONS_FOR_NON_FIXED)
            drill->drillOptions = course->drillOptions;
        // The level read and its questions chosen when the run was prepared.
        TTopicLevel *topicLevel = e->topicLevel;
        if (!topicLevel)
            return taskResult.set(tr("Unknown level %1 for topic %2").arg(part->LEVEL_DEF_NUM).arg(part->topicNum),
                                  TTaskResult::etGeneralError);
        // Too few slots for a library question: the topic asks them all.
        if (e->contentQuestions.isEmpty())
            topicLevel->libraryPercentage = 0;
        drill->useLibrarySequence(topicLevel, e->contentQuestions);
    }
    // Has to follow the assignments of drillOptions above: the chord symbols are worked out from
    // those options, and a later assignment would overwrite them.
    if (syllabi)
        drill->drillOptions.chordSymbols = syllabi->chordSymbolsInEffect(drill->drillOptions);
    // The cleared flag serves for one start. A resumed entry keeps its tally and has the flag set
    // again, so the next start of the same entry counts from the beginning.
    if (e->isFreshStart())
        e->resetTally();
    else
        e->setFreshStart(true);
    // The drill counts in its own scores from here on; drillQuestionEnded() copies them back to
    // the entry after an answer.
    drill->scores = e->tally;
    questionRunner->setDrill(drill);
    questionRunner->resetUserTempo();
    showDrillToolBar();
    emit showActivityToolBar();
    return true;
}

// Waits until the page is closed and turns the way it was closed into an action: next marks the
// page as passed and goes on, previous steps back one entry, and anything else leaves the course.
// It is called from the event loop, so the run may have changed since startEntry() asked for it.
void TCourseRunner::showPageEntry()
{
    if (finished || !currentEntry)
        return;
    // The time ran out, or the student moved, before the page came up.
    if (pendingAction != 0) {
        // The 3 has no effect here, as entryEnded() keeps the action that is already pending.
        entryEnded(3);
        return;
    }
    const TCourseEntry *ce = currentEntry->courseEntry();
    const QString button = isAtLastEntry() ? tr("&Finish Course") : tr("&Next");
    int exit = pageClosed;
    if (pageEntryViewerHook()) {
        // While this is set, closeEntryWindow() takes the active modal window for the page and
        // closes it when the time runs out or the student moves.
        pageShowing = true;
        exit = pageEntryViewerHook()(ce, courseName(), button, currentEntryNum > 1, parentWidget);
        pageShowing = false;
    } else {
        QMessageBox box(parentWidget);
        box.setObjectName(QStringLiteral("coursePage"));
        box.setWindowTitle(courseName());
        box.setText(ce->title);
        if (ce->ENTRY_TYPE == TCourseEntry::ekDisplay && currentEntry->displayPagePath().isEmpty())
            box.setInformativeText(ce->DISPLAY_DESC);
        QPushButton *next = box.addButton(button, QMessageBox::AcceptRole);
        QPushButton *leave = box.addButton(tr("Exit"), QMessageBox::RejectRole);
        box.setDefaultButton(next);
        // Esc and the window's close button count as Exit, so they cannot mark the page as read.
        box.setEscapeButton(leave);
        pageShowing = true;
        box.exec();
        pageShowing = false;
        exit = box.clickedButton() == next ? pageNext : pageClosed;
    }
    // The run can end while the page is open, for instance when countdownTicking() fails to save
    // the time and calls finish().
    if (finished)
        return;
    if (pendingAction == 0 && exit == pageNext) {
        currentEntry->tally.questionsAsked = currentEntry->tally.questionsAnswered = 1;
        currentEntry->tally.questionsCorrect = 1;
        entryEnded(0);
    } else if (pendingAction == 0 && exit == pagePrevious) {
        lessonPrevious();
    } else {
        entryEnded(3);
    }
}

void TCourseRunner::lessonPrevious()
{
    if (!course || !currentEntry || finished)
        return;
    // Steps back one entry but not before the first: from entry 1 the target is 1 again. It is set
    // before the entry ends, because action 7 leads on to startEntry(), which takes the position
    // from it.
    gotoEntryTarget = qMax(1, currentEntryNum - 1);
    if (pendingAction == 0)
        pendingAction = 7;
    entryEnded(7);
}

// Handles the end of a question: 0 stands for an answer, 3 for leaving, 5 and 6 for a time-out of
// the run or the entry. An answer passes through the retry offer, scoring, saving and the result
// page, and then leads to the next question or to entryEnded(). The boxes on this way let
// countdowns run, so pendingAction is read again after them.
void TCourseRunner::drillQuestionEnded(int drillResult)
{
    if (!course || !currentEntry || !drill || finished)
        return;
    if (drillResult == 0) {
        // Checking comes before the retry offer and scoring after it, so a wrong answer that the
        // student tries again is not counted.
        drill->checkAnswer();
        QSharedPointer<TClass> cls = session ? session->currentClass() : QSharedPointer<TClass>();
        // A test takes every answer as it comes: no second try.
        const bool retryOffered = !testMode && cls && cls->RETRYWRONG && drill->mayRetry();
        if (retryOffered) {
            questionRunner->hideScreenDevices();
            bool again = false;
            {
                TBoxScope box(this);
                again = askRetry(drill, drill->usesSpacebar, questionRunner->activeForm());
            }
            // When the time ran out while the offer was open there is no second try, and the
            // answer is scored as it stands.
            if (again && pendingAction == 0) {
                questionRunner->resumeQuestion();
                return;
            }
        }
        drill->scoreAnswer();
        currentEntry->tally = drill->scores;
        showDrillToolBar();
        // Every scored answer is on file before anything else can happen.
        if (!saveResults(0)) {
            taskResult.addContext(writeFailedText());
            finish();
            return;
        }
        // The time ran out while the retry question was open.
        if (pendingAction != 0) {
            entryEnded(pendingAction);
            return;
        }
        const bool showCorrect = user && user->SHOW_CORRECT_FEEDBACK;
        // A test that tells the answers shows every one; a course the wrong
        // ones, and the right ones too when the student asks for them.
        const bool showPage = testMode ? course->TEST_TELLANSWER : !drill->answerCorrect || showCorrect;
        if (showPage) {
            bool goOn = false;
            {
                TBoxScope box(this);
                goOn = questionRunner->showResult(testMode ? tr("Continue") : tr("Continue course"),
                                                  testMode || !retryOffered, false);
            }
            if (!goOn) {
                // Leaving the result page counts as 3, unless a time-out or a move in the
                // navigator was recorded while it was open.
                entryEnded(pendingAction ? pendingAction : 3);
                return;
            }
        }
        if (pendingAction != 0) {
            entryEnded(pendingAction);
            return;
        }
        if (currentEntry->tally.questionsAnswered < currentEntry->tally.questionsTotal) {
            if (!questionRunner->startQuestion(taskResult)) {
                // A test ends with the reason; a course stops the entry.
                if (!testMode) {
                    {
                        TBoxScope box(this);
                        showErrorBox(boxParent(), tr("Course question error"), QString(), taskResult);
                    }
                    taskResult.clear();
                }
                // In a course, 8 stays in pendingAction after this and the entry waits, stopped,
                // until the student picks one in the navigator; gotoEntry() then turns it into 7.
                entryEnded(8);
            }
            return;
        }
        entryEnded(0);
        return;
    }
    if (drillResult == 5 || drillResult == 6)
        scoreTimedOutAnswer();
    questionRunner->hideForms();
    if (testMode && pendingAction == 0 && drillResult != 3 && drillResult != 5 && drillResult != 6) {
        // Nothing but an answer, a close or a time-out ends a test's question.
        taskResult.set(tr("Unexpected result %1 when question ended.").arg(drillResult),
                       TTaskResult::etGeneralError);
        stopTimer();
    }
    // The question comes up just where leaving loses the attempt: a test run on its own that
    // cannot be resumed. A preview, a platform's launch and a test inside a course skip it.
    if (drillResult == 3 && pendingAction == 0 && testMode && !previewMode && !ltiTask && !isInCourse()
        && !course->RESUME) {
        const QString text = tr("You have exited before completing all of the entries.") + QLatin1Char(' ')
                             + (attemptsTaken < course->RETAKE ? tr("You may start again from the beginning.")
                                                               : tr("You CANNOT resume or start again."))
                             + QStringLiteral("\n\n") + tr("Are you sure that you wish to exit?");
        bool leave = false;
        {
            TBoxScope box(this);
            leave = askQuestionBox(parentWidget, courseName(), text, TTaskResult(), tr("E&xit"), tr("&Continue"));
        }
        if (pendingAction == 5 || pendingAction == 6) {
            // A countdown ended meanwhile: its time-out, nothing else.
            scoreTimedOutAnswer();
            entryEnded(pendingAction);
            return;
        }
        if (!leave) {
            // The same question again, not played again, its clock running on.
            pendingAction = 0;
            questionRunner->reshowQuestion(false);
            return;
        }
    }
    entryEnded(drillResult);
}

// Brings the entry's tally up to date but saves nothing; both uses go on to entryEnded() for that.
void TCourseRunner::scoreTimedOutAnswer()
{
    // What the student entered when the time ran out is marked; a question
    // left without a complete answer is not counted as answered.
    if (!questionRunner->answerMissing()) {
        drill->checkAnswer();
        drill->scoreAnswer();
    }
    currentEntry->tally = drill->scores;
    showDrillToolBar();
}

// Gives the action after an entry that came to its own end: 0 goes on, 1 repeats, 2 goes to the
// lessons, 3 leaves the course. A test asks nothing, so its entries follow one another whatever
// the score. A drill that timed out is not taken for one the student left, although questions may
// be open.
int TCourseRunner::decide(TCourseRunnerEntry *entry, int lessonsEntry)
{
    if (testMode)
        return 0;
    if (entry->entryType() == TCourseEntry::ekTest)
        return testDecision(entry, lessonsEntry);
    if (!entry->isDrill()) {
        // A page read to its end counts as done and passed.
        entry->tally.questionsAsked = entry->tally.questionsAnswered = entry->tally.questionsCorrect = 1;
        return 0;
    }
    // Left before its end: the student leaves the course.
    if (entry->lastAction != 5 && entry->lastAction != 6 && entry->completion() == TCourseRunnerEntry::stIncomplete)
        return 3;
    return askEntryDecision(entry, lessonsEntry, parentWidget);
}

QWidget *TCourseRunner::boxParent() const
{
    // A box belongs over the drill window when that is visible, or it could open behind it;
    // otherwise it goes over the parent widget.
    TDrillForm *form = questionRunner ? questionRunner->activeForm() : nullptr;
    return form && form->isVisible() ? static_cast<QWidget *>(form) : parentWidget;
}

// Turns the end of an entry into the next step. The codes are 0 next entry, 1 repeat, 2 lessons, 3
// leave, 4 finished, 5 run timed out, 6 entry timed out, 7 jump and 8 could not start. The method
// first settles pendingAction, asking the student where needed, then saves, and acts last, while
// the position still belongs to the entry that ended.
void TCourseRunner::entryEnded(int action)
{
    if (finished || !currentEntry)
        return;
    questionRunner->hideForms();
    const int lessons = testMode ? 0 : lessonsEntryBefore(currentEntryNum);
    // An action set earlier (a time-out, the navigator) wins.
    if (pendingAction == 0)
        pendingAction = action;
    TCourseRunnerEntry *e = currentEntry;
    const TCourseEntryDrill *part = e->courseEntry()->drill();
    const bool assessed = part && part->USE_ASSESSMENT_PERCENTAGES;
    if (pendingAction == 6) {
        // The entry's time-out is handled here; it does not stay the run's result.
        if (taskResult.errorType() == TTaskResult::etEntryExpired)
            taskResult.clear();
        if (testMode) {
            // Saved as timed out, then the next entry; the test's own time may run out meanwhile.
            TBoxScope box(this);
            showErrorBox(boxParent(), courseName(), tr("You have run out of time for this entry!"));
        } else {
            // An assessed drill starts again; anything else ends as it stands.
            pendingAction = assessed ? 1 : 0;
        }
    }
    if (pendingAction == 0) {
        // A forward result opens the next entry before the student is asked. At entry 3 of 5 with
        // 3 as the furthest, this becomes 4, so a student who chooses to repeat can still move on
        // through the navigator.
        if (currentEntryNum < entryCount && furthestEntryNum <= currentEntryNum
            && e->assessment() == TCourseRunnerEntry::abForward)
            furthestEntryNum = currentEntryNum + 1;
        int d = 0;
        {
            TBoxScope box(this);
            d = decide(e, lessons);
        }
        // An action recorded while the box was open, such as a time-out, wins over the student's
        // choice.
        if (pendingAction == 0)
            pendingAction = d;
        if (pendingAction == 2 && lessons == 0)
            pendingAction = 0;
        // Going on from the last entry means that the run is complete.
        if (pendingAction == 0 && currentEntryNum >= entryCount)
            pendingAction = 4;
    }
    if (pendingAction == 3 && !testMode && !previewMode && !ltiTask && !course->RESUME) {
        const QString text = (attemptsTaken < course->RETAKE
                                  ? tr("You CANNOT resume this course and will have to start over if you exit before "
                                       "completing all of the entries.")
                                  : tr("You have reached the maximum number of attempts allowed."))
                             + QStringLiteral("\n\n") + tr("Are you sure that you wish to exit?");
        bool leave = false;
        {
            TBoxScope box(this);
            leave = askQuestionBox(parentWidget, courseName(), text, TTaskResult(), tr("Exit"), tr("Continue Course"));
        }
        // A time-out while the box was open stands; otherwise staying repeats the entry.
        if (pendingAction == 3 && !leave)
            pendingAction = 1;
    }
    // A repeat that keeps its questions is not an end of the entry, so it is not saved as one;
    // startEntry() goes on in the same entry attempt. The other actions are saved under their own
    // code.
    const bool keepQuestions = pendingAction == 1 && part && !part->PERC_RESET_QUESTIONS;
    if (!keepQuestions && !saveResults(pendingAction)) {
        taskResult.addContext(writeFailedText());
        {
            TBoxScope box(this);
            showErrorBox(boxParent(), courseName(), QString(), taskResult);
        }
        finish(false);
        return;
    }
    // The attempt's time counts against the entry's limit when it is started again.
    if (!(pendingAction == 1 && assessed && !part->PERC_RESET_QUESTIONS) && e->started.isValid())
        e->timeSpentMsecs += qMax<qint64>(0, e->started.msecsTo(programNowLocal()));
    // A repeat still needs its code when startEntry() runs, as that decides by it what to keep.
    // Most other ways onward pass through startNextEntry(), which clears the code except for 1 and
    // 7.
    switch (pendingAction) {
    case 0:
        setCurrentEntryNum(currentEntryNum + 1);
        startNextEntry();
        break;
    case 1:
        if (!part || part->PERC_RESET_QUESTIONS)
            e->resetTally();
        startEntry();
        break;
    case 2:
        // Back to the first lesson of the run before the entry.
        setCurrentEntryNum(lessons);
        pendingAction = 0;
        startNextEntry();
        break;
    case 3: {
        // The clock stops before the box opens, so no time-out can arrive while the student reads
        // it. The message stays empty for a test inside a course and for a course that cannot be
        // resumed, where the question about leaving has been asked above.
        stopTimer();
        QString message;
        if (testMode && isInCourse())
            message.clear();
        else if (testMode)
            message = tr("You have exited before completing all of the entries.")
                      + (!previewMode && (ltiTask || course->RESUME)
                             ? QStringLiteral("\n\n") + tr("You may resume at a later date.")
                             : QString());
        else if (previewMode)
            message = tr("You have exited the course before completing it.");
        else if (ltiTask || course->RESUME)
            message = tr("You have exited the course before completing it, and you can resume from where you left "
                         "off at a later date.");
        if (!message.isEmpty()) {
            TBoxScope box(this);
            showInformationBox(parentWidget, courseName(), message);
        }
        finish();
        break;
    }
    case 4:
        stopTimer();
        showEnd();
        finish();
        break;
    case 6:
        // Reached when a test's entry ran out of time, and in a course when the time ended while
        // the box after the entry was open. The run then goes on with the next entry.
        if (courseTimer)
            courseTimer->stopEntryCountdown();
        setCurrentEntryNum(currentEntryNum + 1);
        pendingAction = 0;
        startNextEntry();
        break;
    case 7:
        // The position is not changed here: startEntry() takes it from gotoEntryTarget.
        startNextEntry();
        break;
    case 8:
        // A course keeps the stopped entry for the navigator; a test ends.
        if (testMode)
            finish();
        break;
    default:
        // A time-out of the whole run (5) and an error of a nested test (9) end here.
        finish();
        break;
    }
}

void TCourseRunner::startNextEntry()
{
    questionRunner->closeForms();
    // A test entry's test that has ended lets go of its drill.
    for (TCourseTestRunner *t : qAsConst(testRunners))
        if (!t->isRunning())
            t->dropDrill();
    // This happens when the last entry times out: action 6 moves the position to entryCount + 1. A
    // last entry that ends normally becomes action 4 before it gets here.
    if (currentEntryNum > entryCount) {
        pendingAction = 4;
        stopTimer();
        showEnd();
        finish();
        return;
    }
    if (pendingAction != 1 && pendingAction != 7)
        pendingAction = 0;
    startEntry();
}

// Shows the results page after a test that is neither a preview nor a platform's launch, if both
// the test and the program rights allow it. When showTestResults() returns false, the plain
// message below appears instead.
void TCourseRunner::showEnd()
{
    const TCloudProgramRights &rights = programSettings()->cloudRights;
    const bool own = !previewMode && !ltiTask;
    if (testMode && own && course->RESULTS_SHOW_END && rights.show_testres_completion) {
        TTestResultsRequest request;
        if (session) {
            request.currentClass = session->currentClass();
            request.countryCode = session->countryCode();
        }
        request.user = user;
        request.syllabi = syllabi;
        request.database = database;
        request.testNum = course->COURSE_NUM;
        request.testName = courseName();
        request.translated = course->TRANSLATE;
        request.parentCourseNum = parentCourseNum;
        request.parentEntryNum = parentEntryNum;
        request.parentText = parentCourseName;
        request.scoreDisplay = course->SCORE_DISPLAY;
        if (showTestResults(request, parentWidget))
            return;
    }
    QString message = testMode ? tr("You have finished!") : tr("You have finished the course!");
    // The hint at the Home page is added just when the student may look up the results there.
    if (own && course->RESULTS_USER_VIEW && (!testMode || rights.checkres_test))
        message += QStringLiteral("\n\n") + tr("Use the Home page on the main screen to review your scores.");
    showInformationBox(parentWidget, courseName(), message);
}

// Ends the run once. The flag is set first because the error box below runs an event loop, in
// which a queued call could come back here. taskFinished goes out last, since its receiver may let
// go of the runner.
void TCourseRunner::finish(bool reportError)
{
    if (finished)
        return;
    finished = true;
    running = false;
    stopTimer();
    // A test's entry time-out was shown when it came.
    const bool quietAction = pendingAction == 3 || pendingAction == 4 || (testMode && pendingAction == 6);
    if (reportError && !quietAction && !taskResult.isOkOrCancelled()) {
        TBoxScope box(this);
        showErrorBox(boxParent(), courseName(), QString(), taskResult);
    }
    questionRunner->hideForms();
    questionRunner->closeForms();
    if (navigator) {
        // The action belongs to the navigator, so the tool bar has to let go of it before the
        // navigator is deleted.
        if (auto *bar = qobject_cast<ICourseToolBar *>(toolBar.data()))
            bar->setNavigatorAction(nullptr);
        navigator->hide();
        navigator->deleteLater();
    }
    emit taskFinished();
}

// Ends what the entry has on the screen, so that the action the caller has put into pendingAction
// is carried out. For a page or a test it just posts a close and returns; the end then comes
// through showPageEntry() or testFinished().
void TCourseRunner::closeEntryWindow()
{
    if (!currentEntry || finished)
        return;
    if (currentEntry->isDrill()) {
        // A waiting question ends with the pending action. With a box open
        // (a result page, a question) the code that opened it acts on the
        // action once the box is closed.
        if (!questionRunner->endQuestion(pendingAction) && openBoxes == 0 && !QApplication::activeModalWidget())
            entryEnded(pendingAction);
        return;
    }
    if (openBoxes > 0)
        return;
    if (TCourseTestRunner *t = testRunnerOf(currentEntry)) {
        // The test handles the close of its window and ends through testFinished.
        QTimer::singleShot(10, t, &TCourseTestRunner::leaveForCourse);
    } else if (pageShowing) {
        // A page left open when the time runs out closes; its end reads the pending action.
        if (QWidget *page = QApplication::activeModalWidget())
            QTimer::singleShot(10, page, &QWidget::close);
    }
}

// Carries out an action that was recorded while a box was open. Action 8 is left alone: that entry
// has already ended and waits for a move in the navigator.
void TCourseRunner::afterBox()
{
    if (!finished && openBoxes == 0 && pendingAction != 0 && pendingAction != 8)
        closeEntryWindow();
}

// Asks for a move that takes place once the current entry has ended. The number is not checked
// here; startEntry() limits it to the furthest entry reached. A pending time-out is kept and not
// replaced by the move.
void TCourseRunner::gotoEntry(int entryNum)
{
    if (!course || !currentEntry || finished)
        return;
    gotoEntryTarget = entryNum;
    // Moving replaces a stopped entry's "could not start" and ends it here.
    if (pendingAction == 8) {
        pendingAction = 7;
        entryEnded(7);
        return;
    }
    if (pendingAction == 0)
        pendingAction = 7;
    closeEntryWindow();
}

// During a test entry the window belongs to the nested runner, so the call is passed on to it.
// Pages have no drill window and are skipped.
void TCourseRunner::activateEntryWindow()
{
    if (TCourseTestRunner *t = testRunnerOf(currentEntry)) {
        t->activateEntryWindow();
        return;
    }
    if (!currentEntry || !currentEntry->isDrill())
        return;
    if (TDrillForm *form = questionRunner->activeForm())
        if (!form->isHidden())
            form->activateWindow();
}

// Level 1 is the whole run, level 0 the entry. The run's time-out replaces whatever is pending
// except 4 and 8. The entry's replaces just 0, 1 and 3, so it cannot push aside a time-out of the
// run (5) or a move (7).
void TCourseRunner::countdownExpired(int level)
{
    if (!course || finished)
        return;
    // the timer ticks inside a request still waiting for its reply: the entry ends once it has ended
    if (TRequestGate::busy()) {
        // One bit for each level, 2 for the run and 1 for the entry, so both can wait together: 3
        // replays the two, the run first. A second expiry queues a second call, which finds 0 and
        // does nothing.
        expiredWhileBusy |= level == 1 ? 2 : 1;
        TRequestGate::whenFree(this, [this] {
            const int levels = expiredWhileBusy;
            expiredWhileBusy = 0;
            if (levels & 2)
                countdownExpired(1);
            if (levels & 1)
                countdownExpired(0);
        });
        return;
    }
    bool act = false;
    if (level == 1) {
        if (pendingAction != 4 && pendingAction != 8) {
            pendingAction = 5;
            taskResult.set(tr("You have run out of time!"), TTaskResult::etCourseExpired);
            act = true;
        }
        courseTimer->stop();
    } else {
        if (pendingAction == 0 || pendingAction == 1 || pendingAction == 3) {
            pendingAction = 6;
            taskResult.set(tr("You have run out of time for this entry!"), TTaskResult::etEntryExpired);
            act = true;
        }
        courseTimer->stopEntryCountdown();
    }
    // Only recorded while a box is open: its code acts on it when it closes.
    if (act)
        closeEntryWindow();
}

void TCourseRunner::countdownShowWarning(int level)
{
    if (!course || finished || !currentEntry)
        return;
    const bool whole = level == 1;
    const int alert = whole ? course->TIMER_ALERT_TYPE : currentEntry->courseEntry()->TIMER_ALERT_TYPE;
    // Just the alert types 2 and 3 open a box; with the others the warning passes without one.
    if (alert != 2 && alert != 3)
        return;
    const int w = whole ? course->WARNING_TIME_SECS : currentEntry->courseEntry()->WARNING_TIME_SECS;
    QString text;
    if (testMode)
        text = whole ? TCourseTimer::minutesText(w, tr("You have less than a minute remaining to complete all entries!"),
                                                 tr("You have 1 minute remaining to complete all entries!"),
                                                 tr("You have %1 minutes remaining to complete all entries!"))
                     : TCourseTimer::minutesText(
                           w, tr("You have less than a minute remaining to complete the questions of this entry!"),
                           tr("You have 1 minute remaining to complete the questions of this entry!"),
                           tr("You have %1 minutes remaining to complete the questions of this entry!"));
    else
        text = whole ? TCourseTimer::minutesText(w, tr("You have less than a minute remaining to complete the course!"),
                                                 tr("You have 1 minute remaining to complete the course!"),
                                                 tr("You have %1 minutes remaining to complete the course!"))
                     : TCourseTimer::minutesText(w, tr("You have less than a minute remaining to complete this entry!"),
                                                 tr("You have 1 minute remaining to complete this entry!"),
                                                 tr("You have %1 minutes remaining to complete this entry!"));
    if (currentEntry->isDrill()) {
        // Over the waiting question, which ends afterwards when the time ran out meanwhile.
        bool shown = false;
        {
            TBoxScope box(this);
            shown = questionRunner->showWarning(text);
        }
        // False means that the warning was not shown over a question, and the box below takes its
        // place.
        if (shown)
            return;
    }
    const QString title = testMode ? courseName() : whole ? tr("Course timer") : tr("Course entry timer");
    {
        TBoxScope box(this);
        showWarningBox(parentWidget, title, text);
    }
    // A time-out during this box was merely recorded, so the entry has to be closed from here.
    afterBox();
}

void TCourseRunner::countdownTicking()
{
    if (!course || finished)
        return;
    showTimes();
    const qint64 nowMsecs = TCourseTimer::monotonicMsecs();
    // not inside a request still waiting: a later tick writes the time
    if (course->TIME_LIMIT > 0 && nowMsecs - lastTimeSave >= kTimeSaveMsecs && !TRequestGate::busy()) {
        // Moved on before the write, so a tick that comes in while the write is waiting does not
        // start another one.
        lastTimeSave = nowMsecs;
        // When the time cannot be put on file the run ends with the reason, since a timed attempt
        // could otherwise be resumed with more time than is left.
        if (!saveAttemptTime()) {
            taskResult.addContext(writeFailedText());
            finish();
        }
    }
}

// Writes the tool bar anew from the drill and the entry's tally, so it can be called after any
// change to them. It does nothing without a drill or when the tool bar lacks the practise
// interface.
void TCourseRunner::showDrillToolBar()
{
    IPractiseToolBar *bar = qobject_cast<IPractiseToolBar *>(toolBar.data());
    if (!bar || !drill || !currentEntry)
        return;
    const int q = qMax(0, currentEntry->tally.remainingQuestions());
    bar->setLevelButtons(false, false, false);
    bar->setInfoGroupsVisible(false, false);
    const QString part = q == 1 ? tr("Part %1 - %2 more question").arg(currentEntryNum).arg(q)
                                : tr("Part %1 - %2 more questions").arg(currentEntryNum).arg(q);
    bar->setTitle(courseName(), part);
    const TCourseEntryDrill *d = currentEntry->courseEntry()->drill();
    const TScoreTally &t = currentEntry->tally;
    if (testMode) {
        // A test shows scores only when it tells the answers.
        QString first, second;
        if (course->TEST_TELLANSWER) {
            // Display 0 and 1 show the questions, with the detailed score added for topics with
            // complex scoring. Display 2 shows the answered count and the score. Other values
            // leave both texts empty.
            if (course->SCORE_DISPLAY == 0 || course->SCORE_DISPLAY == 1) {
                first = tr("Questions: %1").arg(t.questionsText(false));
                if (drill->topic && drill->topic->usesComplexScoring)
                    second = tr("Detailed Score: %1").arg(t.answersText(false));
            } else if (course->SCORE_DISPLAY == 2) {
                first = tr("Questions: %1").arg(t.answeredCountText());
                second = tr("Score: %1").arg(t.answersText(false));
            }
        }
        bar->setScoreTexts(first, second);
    } else {
        bar->setScoreTexts(tr("Score: %1").arg(t.answersText(false)),
                           d && d->USE_ASSESSMENT_PERCENTAGES ? tr("Required: %1%").arg(d->PERC_FORWARD) : QString());
    }
    bar->setTempoVisible(drill->tempoVisible);
    // A test may hold the tempo where its drills set it.
    if (auto *courseBar = qobject_cast<ICourseToolBar *>(toolBar.data()))
        courseBar->setTempoChangeEnabled(!testMode || course->TEST_TEMPO_CHANGE);
    bar->setMetronome(drill->metronomeAllowed, drill->metronomeOn);
    // Comes last, because it replaces the title set above with one that carries the clocks.
    showTimes();
}

// Falls back to an empty bar with just the course's name when no drill is up, as before the first
// entry. With a drill it leaves the work to showDrillToolBar().
void TCourseRunner::updateProgressDisplay()
{
    if (drill && currentEntry && currentEntry->isDrill()) {
        showDrillToolBar();
        return;
    }
    IPractiseToolBar *bar = qobject_cast<IPractiseToolBar *>(toolBar.data());
    if (!bar || !course)
        return;
    bar->setLevelButtons(false, false, false);
    bar->setInfoGroupsVisible(false, false);
    bar->setScoreTexts(QString(), QString());
    bar->setTempoVisible(false);
    bar->setMetronome(false, false);
    // Called by name at run time, so a tool bar without such a slot makes this one call fail and
    // nothing else.
    QMetaObject::invokeMethod(toolBar.data(), "setControllerButtons", Q_ARG(bool, false), Q_ARG(bool, false),
                              Q_ARG(bool, false), Q_ARG(int, 0));
    bar->setTitle(courseName(), QString());
    showTimes();
}

void TCourseRunner::showPageToolBar()
{
    IPractiseToolBar *bar = qobject_cast<IPractiseToolBar *>(toolBar.data());
    if (!bar || !currentEntry)
        return;
    bar->setLevelButtons(false, false, false);
    bar->setInfoGroupsVisible(false, false);
    bar->setScoreTexts(QString(), QString());
    bar->setTempoVisible(false);
    bar->setMetronome(false, false);
    const TCourseEntry *ce = currentEntry->courseEntry();
    bar->setTitle(courseName(), ce->ENTRY_TYPE == TCourseEntry::ekLesson
                                    ? tr("Part %1 - %2").arg(partText(), ce->title)
                                    : tr("Part %1").arg(currentEntryNum));
    showTimes();
}

// Replaces the title with the part and the running clocks, the run's before the entry's. Without a
// limit the title set by the caller stays. It keeps away while a test entry is current, because
// the nested runner writes to the same tool bar then.
void TCourseRunner::showTimes()
{
    IPractiseToolBar *bar = qobject_cast<IPractiseToolBar *>(toolBar.data());
    if (!bar || !currentEntry || !courseTimer || currentEntry->testRunner)
        return;
    QStringList clocks;
    if (course->TIME_LIMIT > 0)
        clocks << courseTimer->remainingText(1);
    if (currentEntry->courseEntry()->TIME_LIMIT_SECS > 0)
        clocks << courseTimer->remainingText(0);
    if (!clocks.isEmpty())
        bar->setTitle(courseName(), partText() + QStringLiteral("  ") + clocks.join(QStringLiteral("  ")));
}

void TCourseRunner::retranslate()
{
    TCourseRunnerBase::retranslate();
    if (!running || finished)
        return;
    if (TCourseTestRunner *t = testRunnerOf(currentEntry)) {
        t->retranslate();
        return;
    }
    showDrillToolBar();
}

// Saves the run as left (3) without ending it. A nested test saves first, so its results are on
// file before the course's entry is written.
void TCourseRunner::storeResults()
{
    if (TCourseTestRunner *t = testRunnerOf(currentEntry))
        t->storeResults();
    if (running && !finished && currentEntry)
        saveResults(3);
}

// ---- TCourseTestRunner

TCourseTestRunner::TCourseTestRunner(TAppSession *session, QWidget *parent, QWidget *hostWidget,
                                     TCourseRunner *courseRunner, QObject *toolBar)
    : TTestRunner(session, parent, hostWidget, toolBar, nullptr), courseRunner(courseRunner)
{
    // The test reads and writes through the course's connection and for the same user.
    if (courseRunner)
        setConnection(courseRunner->database, courseRunner->resultUser());
}

// Does the first part of start() ahead of time, while the course prepares itself, and startTest()
// does the rest when the entry comes up. No attempt begins here.
bool TCourseTestRunner::loadTest(int testNum, QSharedPointer<TTopicManager> topics,
                                 QSharedPointer<TSyllabusList> syllabusList, int courseNum, int entryNum,
                                 const QString &courseName, bool courseResumes)
{
    topicManager = topics;
    syllabi = syllabusList;
    parentCourseNum = courseNum;
    parentEntryNum = entryNum;
    parentCourseName = courseName;
    parentCourseResumes = courseResumes;
    if (!loadCourse(testNum) || !prepareEntries())
        return false;
    // A course test's results are the course's to show.
    course->RESULTS_USER_VIEW = false;
    return true;
}

// One runner serves repeated attempts at its entry, so the flags, the result, the timer and the
// drill of the last attempt are cleared first. On false the reason is in taskResult, and the
// course ends its own run.
bool TCourseTestRunner::startTest(TCourseRunnerEntry *entry, bool preview)
{
    previewMode = preview;
    finished = running = entryStarted = courseLeaving = false;
    pendingAction = 0;
    gotoEntryTarget = 0;
    taskResult.clear();
    stopTimer();
    dropDrill();
    updateProgressDisplay();
    emit showActivityToolBar();
    int limit = course->TIME_LIMIT;
    // The student is offered to resume just when the stored attempt is the one this entry was in,
    // that attempt is unfinished and the course itself can be resumed. Otherwise a new attempt
    // begins without a question.
    if (!preview && attemptNum > 0 && attemptNum == entry->entryAttemptNum && parentCourseResumes
        && entry->status() == TCourseRunnerEntry::stIncomplete) {
        if (!askQuestionBox(parentWidget, courseName(),
                            tr("You have already started %1.  Would you like to resume from where you left off?")
                                .arg(courseName()),
                            TTaskResult(), tr("Resume"), tr("Cancel"), QMessageBox::Yes))
            return taskResult.set(tr("Course test cancelled."), TTaskResult::etUserCancelled);
        if (currentEntry && currentEntry->status() == TCourseRunnerEntry::stPassed && !isAtLastEntry())
            setCurrentEntryNum(currentEntryNum + 1);
        else if (currentEntry)
            currentEntry->setFreshStart(false);
        limit -= int(attemptTimeSpentMsecs / 1000);
    } else {
        // Takes the larger number, so a repeat within one run gets a new one. With 2 as the last
        // attempt and 3 as the next, the first start uses 3 and sets the next to 4; a repeat then
        // uses 4.
        attemptNum = qMax(nextAttemptNum, attemptNum + 1);
        nextAttemptNum = attemptNum + 1;
        setCurrentEntryNum(1);
        attemptTimeSpentMsecs = 0;
        resetEntries();
    }
    // The entry takes over the test's attempt number, which the resume check above compares at the
    // next start.
    entry->entryAttemptNum = attemptNum;
    entry->resetTally();
    QSet<int> current, later;
    // Asked before beginRun() starts the clock, so neither the question nor the download takes
    // time from the test.
    const int kb = mediaToFetch(course->TEST_TELLANSWER, current, later);
    if (programSettings()->databaseCloud && kb > 0) {
        const QString text = mediaAmountText(kb, tr("The next entry needs to download %L1Kb of media content."),
                                             tr("The next entry needs to download %L1Mb of media content."));
        updateProgressDisplay();
        emit showActivityToolBar();
        if (!askQuestionBox(parentWidget, courseName(), text, TTaskResult(), tr("Continue"), tr("Cancel"),
                            QMessageBox::Yes))
            return taskResult.set(tr("Cancelled."), TTaskResult::etUserCancelled);
    }
    if (!fetchMedia())
        return false;
    if (!beginRun(limit, false))
        return false;
    running = true;
    return startEntry();
}

// The course calls this when it moves on or its time has run out. With a box open it just leaves a
// note: courseLeaving makes startEntry() end the test and not go on to another entry. Otherwise
// closing the drill window ends the question as a close by the student would.
void TCourseTestRunner::leaveForCourse()
{
    if (finished || !running)
        return;
    if (openBoxes > 0 || QApplication::activeModalWidget()) {
        // A box of the test is open: the test ends once it is closed.
        courseLeaving = true;
        if (pendingAction == 0)
            pendingAction = 3;
        return;
    }
    if (TDrillForm *form = questionRunner->activeForm())
        form->close();
}

namespace {

// Puts a runner behind the ICourseRunner interface and passes its two signals on to the callbacks.
// The guarded pointer turns null when the runner is deleted elsewhere, for example by its parent,
// and the methods then do nothing or return empty values.
class TCourseRunnerAdapter : public ICourseRunner
{
public:
    TCourseRunnerAdapter(const TActivityRunnerContext &context, TLtiTask *task, bool test)
    {
        QWidget *host = context.pageStack ? static_cast<QWidget *>(context.pageStack) : context.window;
        if (test)
            m_runner = new TTestRunner(context.session, context.window, host, context.activityToolBar, task);
        else
            m_runner = new TCourseRunner(context.session, context.window, host, context.activityToolBar, task);
        QObject::connect(m_runner, &TCourseRunnerBase::showActivityToolBar, [this] {
            if (showActivityToolBar)
                showActivityToolBar();
        });
        QObject::connect(m_runner, &TAsyncTask::taskFinished, [this] {
            if (taskFinished)
                taskFinished();
        });
    }
    ~TCourseRunnerAdapter() override
    {
        if (m_runner) {
            // The two lambdas capture this and have no receiver object that would end them. The
            // runner lives on until deleteLater() takes effect, so without the disconnect a late
            // signal would reach a destroyed adapter.
            m_runner->disconnect();
            m_runner->deleteLater();
        }
    }
    void start(int courseNum, int resumeAttemptNum, QSharedPointer<TTopicManager> topics,
               QSharedPointer<TSyllabusList> syllabi, bool previewMode) override
    {
        if (m_runner)
            m_runner->start(courseNum, resumeAttemptNum, topics, syllabi, previewMode);
    }
    TTaskResult taskResult() const override { return m_runner ? m_runner->taskResult : TTaskResult(); }
    int courseNum() const override { return m_runner ? m_runner->activityKey : 0; }
    bool closeAfterTask() const override { return m_runner && m_runner->answersTask(); }
    void storeResults() override
    {
        if (m_runner)
            m_runner->storeResults();
    }
    void retranslate() override
    {
        if (m_runner)
            m_runner->retranslate();
    }

private:
    QPointer<TCourseRunner> m_runner;
};

} // namespace

// Returns a function, so a runner is created when that is called and not before. Each call makes a
// new adapter, which the caller owns.
TCourseRunnerFactory courseRunnerFactory()
{
    return [](const TActivityRunnerContext &context, TLtiTask *task) -> std::unique_ptr<ICourseRunner> {
        return std::unique_ptr<ICourseRunner>(new TCourseRunnerAdapter(context, task, false));
    };
}

// The same as above with the test flag set, which makes the adapter create a TTestRunner.
TCourseRunnerFactory testRunnerFactory()
{
    return [](const TActivityRunnerContext &context, TLtiTask *task) -> std::unique_ptr<ICourseRunner> {
        return std::unique_ptr<ICourseRunner>(new TCourseRunnerAdapter(context, task, true));
    };
}
