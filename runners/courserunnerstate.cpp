/*
 * Restores where a user left a course or test, tracks the position and time of the running
 * attempt, and writes its results to the database. setCourse must come first, because the restart
 * and the saves work on the runner entries it builds. loadUserRestart then fills the attempt
 * numbers, position, tallies and question slots, and stampStartTimes starts the clocks. During the
 * run saveResults writes the course row, the time row, the entry's result and its questions in one
 * transaction, while saveAttemptTime writes just the first two. These steps share courseUserNum,
 * attemptNum and entryAttemptNum as row keys, and failures are collected in taskResult.
 */
#include "runners/courserunnerstate.h"

#include <QSqlQuery>

#include "core/clock.h"
#include "courses/courseentry.h"
#include "courses/courselist.h"
#include "database/dbconnections.h"
#include "database/dbtransaction.h"
#include "database/sqlquery.h"
#include "session/appsession.h"
#include "runners/ltiresultdocument.h"
#include "settings/programsettings.h"
#include "theory/duration.h"
#include "users/ltitask.h"
#include "users/user.h"

namespace {
// Elapsed time for the TIME_SPENT_MSECS columns. A start that was never stamped counts as no time.
qint64 msecsBetween(const QDateTime &from, const QDateTime &to)
{
    if (!from.isValid())
        return 0;
    // A clock set back during the run must not store negative time: from 10:00:05 to 10:00:03
    // gives 0, not -2000.
    return qMax<qint64>(0, from.msecsTo(to));
}

// Reads a count or number column so that null, as max() gives over no rows, and negative values
// both become 0.
int nonNegative(const QVariant &value)
{
    return value.isNull() ? 0 : qMax(0, value.toInt());
}
} // namespace

// Starts with an empty course, so the pointer is valid before setCourse. Without a session the
// connection and user stay unset until setConnection supplies them.
TCourseRunnerState::TCourseRunnerState(TAppSession *session, TLtiTask *task, QObject *parent)
    : TAsyncTask(parent), course(new TCourse), session(session), ltiTask(task)
{
    if (session) {
        database = session->database();
        user = session->currentUser();
    }
}

TCourseRunnerState::~TCourseRunnerState()
{
    // The runner entries point at entries of the course, so they go before the course does.
    entries.clear();
    delete course;
}

void TCourseRunnerState::setConnection(const QSqlDatabase &db, const QSharedPointer<TUser> &newUser)
{
    database = db;
    user = newUser;
}

// Swaps in a new course, which must not be null. currentEntry stays null afterwards until
// setCurrentEntryNum or loadUserRestart picks an entry.
void TCourseRunnerState::setCourse(TCourse *newCourse)
{
    // currentEntry points into the list cleared next, so it is dropped first.
    currentEntry = nullptr;
    entries.clear();
    // Setting the same course again rebuilds the runner entries but must not delete the course
    // they are about to use.
    if (newCourse != course)
        delete course;
    course = newCourse;
    // Runner entry i belongs to course entry i; entryAt and the ENTRY_NUM columns rely on this
    // order.
    for (int i = 0; i < course->entries.count(); ++i)
        entries.add(new TCourseRunnerEntry(course->entries.at(i)));
    entryCount = entries.count();
}

int TCourseRunnerState::userNum() const
{
    return user ? user->USER_NUM : 0;
}

// Clears what an earlier attempt left in the entries. Start times and question lists are not
// touched here.
void TCourseRunnerState::resetEntries()
{
    for (int i = 0; i < entries.count(); ++i) {
        TCourseRunnerEntry *e = entries.at(i);
        e->lastAction = 0;
        e->entryAttemptNum = 0;
        e->timeSpentMsecs = 0;
        e->resetTally();
    }
    furthestEntryNum = 1;
}

// Marks the start of the current entry, and of the run if this is the first call.
void TCourseRunnerState::stampStartTimes()
{
    const QDateTime now = programNowLocal();
    // Set once per run, because writeAttemptTime stores it as the start of the run's time row; a
    // new value for each entry would split the run over several rows.
    if (runStarted.isNull())
        runStarted = now;
    if (currentEntry)
        currentEntry->started = now;
}

// Entry numbers count from 1 while the list counts from 0: entry 1 is at index 0. Number 0 and
// anything past the end give null, so callers must check.
TCourseRunnerEntry *TCourseRunnerState::entryAt(int entryNum) const
{
    if (entryNum < 1 || entryNum > entries.count())
        return nullptr;
    return entries.at(entryNum - 1);
}

// Keeps the number and the pointer in step; setting just one of them would save results under the
// wrong entry. A number outside the list is kept with a null currentEntry, and attemptStatus reads
// one past the end as a finished attempt.
void TCourseRunnerState::setCurrentEntryNum(int entryNum)
{
    currentEntryNum = entryNum;
    currentEntry = entryAt(entryNum);
}

// The result uses the values of TCourseRunnerEntry::Status. With 5 entries, standing at entry 6
// gives 2 (passed), and a passed entry 3 gives 0 because the attempt goes on. Entry 5 gives its
// own status.
int TCourseRunnerState::attemptStatus() const
{
    if (currentEntryNum > entryCount)
        return 2;
    if (currentEntryNum < 1)
        return 0;
    const TCourseRunnerEntry *e = entryAt(currentEntryNum);
    const int s = e ? e->status() : 0;
    // An expired course or entry (3 or 4) ends the attempt wherever it happens; other statuses
    // count for the attempt just at the last entry.
    if (s == 3 || s == 4 || currentEntryNum == entryCount)
        return s;
    return 0;
}

// Replaces the content of out with the total over drill entries; other entry types add nothing.
void TCourseRunnerState::sumEntryTallies(TScoreTally &out) const
{
    out.clear();
    for (int i = 0; i < entries.count(); ++i)
        if (entries.at(i)->isDrill())
            out.add(entries.at(i)->tally);
}

// Sorts the needed library questions into those of the current entry and those of the entries
// after it. Entries already passed are left out.
void TCourseRunnerState::collectMedia(QSet<int> &currentQuestions, QSet<int> &laterQuestions) const
{
    if (const TCourseRunnerEntry *e = entryAt(currentEntryNum))
        e->collectMedia(currentQuestions, laterQuestions, true);
    for (int n = currentEntryNum + 1; n <= entries.count(); ++n)
        entryAt(n)->collectMedia(currentQuestions, laterQuestions, false);
}

QString TCourseRunnerState::partText() const
{
    return tr("%1 / %2").arg(currentEntryNum).arg(entryCount);
}

// The index counts from 0 here, unlike the entry numbers elsewhere. Outside the list both outputs
// come back empty.
void TCourseRunnerState::entryDisplay(int index, QString &text, QIcon &icon) const
{
    text.clear();
    icon = QIcon();
    if (index < 0 || index >= entries.count())
        return;
    const TCourseRunnerEntry *e = entries.at(index);
    const TCourseEntry *ce = e->courseEntry();
    // A level drill's topic name is empty until its topic has been read, so the title stands in
    // until then.
    text = ce->ENTRY_TYPE == TCourseEntry::ekLevelDrill && !e->topicName.isEmpty() ? e->topicName : ce->title;
    const TProgramSettings *settings = programSettings();
    text = TDuration::expandDurationTags(text, settings ? qMax(0, settings->LANG_RHYTHM) : 0);
    // A test that gives no feedback shows no scores here either.
    const bool scores = course && (course->COURSE_TYPE == 0 || (course->COURSE_TYPE == 1 && course->TEST_TELLANSWER));
    // The score appears once a question has been answered and counts answers, not questions.
    if (e->isDrill() && e->tally.questionsAnswered >= 1 && scores)
        text += tr(" - Score: %1/%2").arg(e->tally.answersCorrect).arg(e->tally.answerCount());
    const QString summary = e->testSummary();
    if (!summary.isEmpty())
        text += QStringLiteral("<br>") + summary;
    icon = ce->icon();
}

// Sets the state of a user who has never started, then overwrites it with what the database holds.
// A preview stops at those defaults and reads nothing. A false return leaves the reason in
// taskResult, and the state may then be partly filled.
bool TCourseRunnerState::loadUserRestart()
{
    nextAttemptNum = 1;
    attemptNum = 0;
    attemptsTaken = 0;
    setCurrentEntryNum(1);
    entryAttemptNum = 1;
    attemptTimeSpentMsecs = 0;
    clearLtiResults = false;
    resetEntries();
    if (previewMode)
        return true;

    // For a platform task the attempts are counted per resource link, since the same course row
    // can also serve runs outside that link.
    TSqlQuery query(database);
    int ltiMax = 0, ltiCount = 0;
    QString attemptRef = QStringLiteral("cu.LAST_ATTEMPT_NUM");
    if (ltiTask) {
        if (!query.prepare(taskResult, QStringLiteral("select max(ATTEMPT_NUM), count(ATTEMPT_NUM) from G_LTI_RESULT "
                                                      "where USER_NUM = :user_num and LTI_RESOURCE_LINK_ID = :link_id")))
            return taskResult.addContext(QStringLiteral("loadUserRestart: Unable to prepare select on lti result."));
        query.bindInt(QStringLiteral(":user_num"), userNum());
        query.bindString(QStringLiteral(":link_id"), ltiTask->LTI_RESOURCE_LINK_ID);
        if (!query.exec(taskResult))
            return taskResult.addContext(QStringLiteral("loadUserRestart: Unable to execute select on lti result."));
        if (query.next()) {
            ltiMax = nonNegative(query.valueAt(0));
            ltiCount = nonNegative(query.valueAt(1));
        }
        // Makes the time sum below cover the link's latest attempt instead of the last attempt in
        // the course row.
        attemptRef = QString::number(ltiMax);
    }

    // The left join keeps the course row when the attempt has no time rows yet; the sum is then
    // null and is read as 0 below. The time rows hold one run each, so the sum is the whole
    // attempt's time.
    QString sql = QStringLiteral("select cu.COURSE_USER_NUM, cu.LAST_ATTEMPT_NUM, cu.LAST_ENTRY_NUM, "
                                 "cu.LAST_ENTRY_ATTEMPT_NUM, SUM(cat.TIME_SPENT_MSECS) from G_COURSE_USER cu "
                                 "left join G_COURSE_ATTEMPT_TIME cat on (cat.COURSE_USER_NUM = cu.COURSE_USER_NUM "
                                 "and cat.COURSE_ATTEMPT_NUM = %2) where USER_NUM = %1")
                      .arg(userNum())
                      .arg(attemptRef);
    // The row is found by one of three keys: a course by COURSE_NUM alone, a test inside a course
    // by all three numbers, a test on its own by TEST_NUM alone. writeCourseUser fills the same
    // columns, so the two must change together.
    if (course->COURSE_TYPE != 1)
        sql += QStringLiteral(" and COURSE_NUM = %1 and COURSE_ENTRY_NUM is null and TEST_NUM is null")
                   .arg(course->COURSE_NUM);
    else if (parentCourseNum > 0)
        sql += QStringLiteral(" and COURSE_NUM = %1 and COURSE_ENTRY_NUM = %2 and TEST_NUM = %3")
                   .arg(parentCourseNum)
                   .arg(parentEntryNum)
                   .arg(course->COURSE_NUM);
    else
        sql += QStringLiteral(" and COURSE_NUM is null and COURSE_ENTRY_NUM is null and TEST_NUM = %1")
                   .arg(course->COURSE_NUM);
    sql += QStringLiteral(" group by cu.COURSE_USER_NUM, cu.LAST_ATTEMPT_NUM, cu.LAST_ENTRY_NUM, "
                          "cu.LAST_ENTRY_ATTEMPT_NUM");
    if (!query.exec(taskResult, sql))
        return taskResult.addContext(QStringLiteral("loadUserRestart: Unable to exec select on course user"));

    // Link results without a course row belong to no attempt that can be resumed. The flag makes
    // saveResults delete them before it writes the first new one.
    if (!query.next()) {
        if (ltiMax > 0)
            clearLtiResults = true;
    } else {
        courseUserNum = query.valueAt(0).toInt();
        attemptNum = nonNegative(query.valueAt(1));
        setCurrentEntryNum(nonNegative(query.valueAt(2)));
        entryAttemptNum = nonNegative(query.valueAt(3));
        attemptTimeSpentMsecs = query.valueAt(4).isNull() ? 0 : qMax<qint64>(0, query.valueAt(4).toLongLong());
        if (ltiTask) {
            attemptsTaken = ltiCount;
            // The course row's position is used just when it belongs to the link's latest attempt.
            // Otherwise entry 1 is set for now, and the position is taken from the result rows
            // further down.
            if (ltiMax < 1) {
                attemptNum = 0;
                entryAttemptNum = 1;
                setCurrentEntryNum(1);
            } else if (ltiMax != attemptNum) {
                attemptNum = ltiMax;
                entryAttemptNum = 1;
                setCurrentEntryNum(1);
            }
            TSqlQuery maxQuery(database);
            if (!maxQuery.prepare(taskResult, QStringLiteral("select max(COURSE_ATTEMPT_NUM) from G_COURSE_RESULT "
                                                             "where COURSE_USER_NUM = :course_user_num")))
                return taskResult.addContext(
                    QStringLiteral("getUserRestart: Unable to prepare select on max attempt_num."));
            maxQuery.bindInt(QStringLiteral(":course_user_num"), courseUserNum);
            if (!maxQuery.exec(taskResult))
                return taskResult.addContext(
                    QStringLiteral("getUserRestart: Unable to execute select on max attempt_num."));
            // New attempts are numbered after every stored result of the course row, so that they
            // don't overwrite attempts made outside this link. With results up to attempt 4 and
            // none for the link, attemptsTaken is 0 but nextAttemptNum is 5.
            nextAttemptNum = 1 + (maxQuery.next() ? nonNegative(maxQuery.valueAt(0)) : 0);
        } else {
            attemptsTaken = attemptNum;
            nextAttemptNum = attemptNum + 1;
        }

        const QString results =
            QStringLiteral("select ENTRY_NUM, ENTRY_ATTEMPT_NUM, DRILL_CORRECT, DRILL_ATTEMPTED, COMPLEX_EXPECTED, "
                           "COMPLEX_CORRECT, COMPLEX_INCORRECT, ENTRY_ATTEMPT_STARTED, TIME_SPENT_MSECS, ENTRY_ACTION "
                           "from G_COURSE_RESULT where COURSE_USER_NUM = %1 and COURSE_ATTEMPT_NUM = %2 "
                           "order by ENTRY_NUM, ENTRY_ATTEMPT_NUM")
                .arg(courseUserNum)
                .arg(attemptNum);
        // Rows come sorted by entry and then by entry attempt, and the loop depends on it: a later
        // attempt overwrites the tally of an earlier one, while the time adds up. Attempts of 3000
        // and 5000 ms leave the second tally and 8000 ms.
        if (!query.exec(taskResult, results))
            return taskResult.addContext(QStringLiteral("loadUserRestart: Unable to exec select on course result"));
        while (query.next()) {
            const int entryNum = query.valueAt(0).toInt();
            TCourseRunnerEntry *e = entryAt(entryNum);
            // Results of entries the course no longer has are skipped.
            if (!e)
                continue;
            e->entryAttemptNum = nonNegative(query.valueAt(1));
            e->tally.questionsCorrect = nonNegative(query.valueAt(2));
            // Just the answered count is stored, so a question that was asked but left unanswered
            // is not counted after a restart.
            e->tally.questionsAsked = e->tally.questionsAnswered = nonNegative(query.valueAt(3));
            e->tally.answersExpected = nonNegative(query.valueAt(4));
            e->tally.answersCorrect = nonNegative(query.valueAt(5));
            e->tally.answersIncorrect = nonNegative(query.valueAt(6));
            e->started = query.valueAt(7).toDateTime();
            e->timeSpentMsecs += query.valueAt(8).isNull() ? 0 : qMax<qint64>(0, query.valueAt(8).toLongLong());
            e->lastAction = nonNegative(query.valueAt(9));
            // The entry counts as reached if a question was answered or its last action was 5 or
            // 6. As the rows ascend by entry, the last match is the furthest.
            if (e->tally.questionsAnswered > 0 || e->lastAction == 5 || e->lastAction == 6)
                furthestEntryNum = entryNum;
        }
        if (ltiTask) {
            setCurrentEntryNum(furthestEntryNum);
            entryAttemptNum = currentEntry ? currentEntry->entryAttemptNum : 1;
        }
    }

    // The furthest entry must never lie before the current one.
    if (furthestEntryNum < currentEntryNum)
        furthestEntryNum = currentEntryNum;

    // Brings back which library question stood in each slot, so that a resumed drill can go on
    // with the same questions.
    if (courseUserNum > 0 && course->usesLibraryContent()) {
        const QString questions =
            QStringLiteral("select ENTRY_NUM, ENTRY_ATTEMPT_NUM, DRILL_QUESTION_NUM, QUESTION_NUM "
                           "from G_COURSE_RESULT_QUESTION where COURSE_USER_NUM = %1 and COURSE_ATTEMPT_NUM = %2 "
                           "order by ENTRY_NUM, ENTRY_ATTEMPT_NUM, DRILL_QUESTION_NUM")
                .arg(courseUserNum)
                .arg(attemptNum);
        if (!query.exec(taskResult, questions))
            return taskResult.addContext(
                QStringLiteral("loadUserRestart: Unable to exec select on course result question"));
        while (query.next()) {
            TCourseRunnerEntry *e = entryAt(query.valueAt(0).toInt());
            // Just the latest attempt at the entry counts; its number was set from the result rows
            // above.
            if (!e || query.valueAt(1).toInt() != e->entryAttemptNum)
                continue;
            const int slot = query.valueAt(2).toInt();
            const int expected = e->restartQuestions.size() + 1;
            // Slots must run 1, 2, 3 without a gap, because the list position stands for the slot
            // number. saveResults therefore also writes the empty slots that lie before a used
            // one.
            if (slot != expected) {
                taskResult.set(tr("loadUserRestart: Unexpected sequence %1 in result questions, expected %2.")
                                   .arg(slot)
                                   .arg(expected),
                               TTaskResult::etGeneralError);
                return false;
            }
            e->restartQuestions.append(nonNegative(query.valueAt(3)));
        }
        for (int i = 0; i < entries.count(); ++i) {
            TCourseRunnerEntry *e = entries.at(i);
            const TCourseEntry *ce = e->courseEntry();
            if (!ce->hasDrillPart() || !ce->usesLibraryContent())
                continue;
            const int questionsWanted = ce->drill()->QUESTIONS;
            // A level drill's slots are drawn when its level is read.
            if (ce->ENTRY_TYPE == TCourseEntry::ekLevelDrill && e->contentQuestions.isEmpty())
                continue;
            // A library drill needs one content entry per question; any other count stops the
            // restart with an error.
            if (e->contentQuestions.size() != questionsWanted) {
                taskResult.set(tr("loadUserRestart: Count of content questions %1 does not match number of drill "
                                  "questions %2.")
                                   .arg(e->contentQuestions.size())
                                   .arg(questionsWanted),
                               TTaskResult::etGeneralError);
                return false;
            }
            // saveResults drops empty slots at the end, so they are added back here: a drill of 5
            // saved as 0, 12, 0, 7 becomes 0, 12, 0, 7, 0.
            if (ce->ENTRY_TYPE == TCourseEntry::ekLevelDrill && !e->restartQuestions.isEmpty())
                while (e->restartQuestions.size() < e->contentQuestions.size())
                    e->restartQuestions.append(0);
        }
    }
    return true;
}

// Inserts the user's row for this course or test on the first save and updates its position
// afterwards. It runs inside the caller's transaction and must come before the other writes, which
// use the courseUserNum it may create.
bool TCourseRunnerState::writeCourseUser(TSqlQuery &query)
{
    // A number left at 0 is a part the key does not have; loadUserRestart looks for null in that
    // column.
    int courseNum = 0, courseEntryNum = 0, testNum = 0;
    if (course->COURSE_TYPE == 1) {
        courseNum = parentCourseNum;
        courseEntryNum = parentEntryNum;
        testNum = course->COURSE_NUM;
        // A test inside a course leaves activityKey as it was.
        if (parentCourseNum == 0)
            activityKey = course->COURSE_NUM;
    } else {
        courseNum = course->COURSE_NUM;
        activityKey = course->COURSE_NUM;
    }
    if (courseUserNum > 0) {
        if (!query.prepare(taskResult, QStringLiteral("update G_COURSE_USER set LAST_ATTEMPT_NUM = :LAST_ATTEMPT_NUM, "
                                                      "LAST_ENTRY_NUM = :LAST_ENTRY_NUM, LAST_ENTRY_ATTEMPT_NUM = "
                                                      ":LAST_ENTRY_ATTEMPT_NUM where COURSE_USER_NUM = :COURSE_USER_NUM")))
            return taskResult.addContext(QStringLiteral("prepare update on course user"));
    } else {
        TSqlQuery keyQuery(database);
        courseUserNum = keyQuery.getTableKey(taskResult, QStringLiteral("G_COURSE_USER"));
        if (courseUserNum < 1) {
            courseUserNum = 0;
            // The caller must find an error in taskResult even if getTableKey returned no key
            // without setting one.
            if (taskResult.isOk())
                taskResult.set(QStringLiteral("getCourseUserNum failed"), TTaskResult::etDatabaseError);
            else
                taskResult.addContext(QStringLiteral("getCourseUserNum failed"));
            return false;
        }
        if (!query.prepareInsert(taskResult, QStringLiteral("G_COURSE_USER")))
            return taskResult.addContext(QStringLiteral("prepare insert on course user"));
        query.bindInt(QStringLiteral(":USER_NUM"), userNum());
        query.bindInt(QStringLiteral(":COURSE_NUM"), courseNum, true);
        query.bindInt(QStringLiteral(":COURSE_ENTRY_NUM"), courseEntryNum, true);
        query.bindInt(QStringLiteral(":TEST_NUM"), testNum, true);
    }
    // Both statements use these parameter names, so the update and the insert share the bindings.
    query.bindInt(QStringLiteral(":COURSE_USER_NUM"), courseUserNum);
    query.bindInt(QStringLiteral(":LAST_ATTEMPT_NUM"), attemptNum);
    query.bindInt(QStringLiteral(":LAST_ENTRY_NUM"), currentEntryNum);
    query.bindInt(QStringLiteral(":LAST_ENTRY_ATTEMPT_NUM"), entryAttemptNum);
    if (!query.exec(taskResult))
        return taskResult.addContext(QStringLiteral("execute insert/update on course user"));
    return true;
}

// Later saves in a run update its row: saving after 60 and then 90 seconds leaves one row with
// 90000 ms. If the run was never stamped, now serves as its start and the time is 0.
bool TCourseRunnerState::writeAttemptTime(TSqlQuery &query, const QDateTime &now)
{
    // Each run keeps its own row (keyed by its start), so restart sums them.
    if (!query.prepareInsert(taskResult, QStringLiteral("G_COURSE_ATTEMPT_TIME"), true))
        return taskResult.addContext(QStringLiteral("prepare insert/update on course attempt time"));
    query.bindInt(QStringLiteral(":COURSE_USER_NUM"), courseUserNum);
    query.bindInt(QStringLiteral(":COURSE_ATTEMPT_NUM"), attemptNum);
    query.bindDateTime(QStringLiteral(":ATTEMPT_STARTED"), runStarted.isValid() ? runStarted : now);
    query.bindDateTime(QStringLiteral(":ATTEMPT_LATEST"), now);
    query.bindValue(QStringLiteral(":TIME_SPENT_MSECS"), msecsBetween(runStarted, now));
    if (!query.exec(taskResult))
        return taskResult.addContext(QStringLiteral("execute insert/update on course attempt time"));
    return true;
}

// A preview, or a state without a current entry, has nothing to store and counts as success.
bool TCourseRunnerState::saveAttemptTime()
{
    if (previewMode || !currentEntry)
        return true;
    TDbTransaction transaction(database);
    TSqlQuery query(database);
    const QDateTime now = programNowLocal();
    if (!writeCourseUser(query) || !writeAttemptTime(query, now))
        return false;
    if (!transaction.commit(taskResult))
        return taskResult.addContext(QStringLiteral("commit insert/update on course attempt time"));
    return true;
}

// Stores the current entry's result together with the attempt's position and time, so that either
// all of it is committed or none. Failures before the commit go through fail; a false return after
// it concerns just the report to the learning platform.
bool TCourseRunnerState::saveResults(int entryAction)
{
    if (!currentEntry)
        return true;
    currentEntry->lastAction = entryAction;
    // The action is kept in memory even when nothing is written. A course with a time limit is
    // written even without a result, so that the time used is not lost.
    if (previewMode || (course->TIME_LIMIT == 0 && !currentEntry->hasResultToSave()))
        return true;

    // writeCourseUser may set a new key for a row that is then never committed. fail puts the old
    // number back; otherwise the next save would update a row that does not exist.
    const int savedCourseUserNum = courseUserNum;
    TDbTransaction transaction(database);
    TSqlQuery query(database);
    auto fail = [&] {
        courseUserNum = savedCourseUserNum;
        return false;
    };

    // The link's row for the attempt is written while the first entry is current, until a save has
    // been committed.
    if (ltiTask && currentEntryNum == 1 && !ltiResultWritten) {
        if (clearLtiResults) {
            if (!query.prepare(taskResult, QStringLiteral("delete from G_LTI_RESULT where USER_NUM = :USER_NUM and "
                                                          "LTI_RESOURCE_LINK_ID = :LTI_RESOURCE_LINK_ID"))) {
                taskResult.addContext(QStringLiteral("prepare delete on lti result"));
                return fail();
            }
            query.bindInt(QStringLiteral(":USER_NUM"), userNum());
            query.bindString(QStringLiteral(":LTI_RESOURCE_LINK_ID"), ltiTask->LTI_RESOURCE_LINK_ID);
            if (!query.exec(taskResult)) {
                taskResult.addContext(QStringLiteral("execute delete on lti result"));
                return fail();
            }
        }
        if (!query.prepareInsert(taskResult, QStringLiteral("G_LTI_RESULT"), true)) {
            taskResult.addContext(QStringLiteral("prepare insert/update on lti result"));
            return fail();
        }
        query.bindInt(QStringLiteral(":USER_NUM"), userNum());
        query.bindString(QStringLiteral(":LTI_RESOURCE_LINK_ID"), ltiTask->LTI_RESOURCE_LINK_ID);
        query.bindInt(QStringLiteral(":ATTEMPT_NUM"), attemptNum);
        if (!query.exec(taskResult)) {
            taskResult.addContext(QStringLiteral("execute insert/update on lti result"));
            return fail();
        }
    }

    if (!writeCourseUser(query))
        return fail();
    const QDateTime now = programNowLocal();
    // saveEntryResult is virtual and uses its own query, but on the same connection, so its row
    // belongs to this transaction.
    if (!writeAttemptTime(query, now) || !saveEntryResult(now))
        return fail();

    // Empty slots at the end are not stored; those in between are, to keep the slot numbers
    // unbroken. Slots 0, 12, 0, 7, 0 give four rows.
    QList<int> places = currentEntry->contentQuestions;
    while (!places.isEmpty() && places.last() == 0)
        places.removeLast();
    // Prepared once and run again with new values for each slot.
    if (!places.isEmpty() && !query.prepareInsert(taskResult, QStringLiteral("G_COURSE_RESULT_QUESTION"), true)) {
        taskResult.addContext(QStringLiteral("prepare insert/update on course result question"));
        return fail();
    }
    for (int i = 0; i < places.size(); ++i) {
        query.bindInt(QStringLiteral(":COURSE_USER_NUM"), courseUserNum);
        query.bindInt(QStringLiteral(":COURSE_ATTEMPT_NUM"), attemptNum);
        query.bindInt(QStringLiteral(":ENTRY_NUM"), currentEntryNum);
        query.bindInt(QStringLiteral(":ENTRY_ATTEMPT_NUM"), entryAttemptNum);
        query.bindInt(QStringLiteral(":DRILL_QUESTION_NUM"), i + 1);
        query.bindInt(QStringLiteral(":QUESTION_NUM"), places.at(i), true);
        if (!query.exec(taskResult)) {
            taskResult.addContext(QStringLiteral("execute insert/update on course result question"));
            return fail();
        }
    }

    if (user && !user->recordFirstResultTime(taskResult, query, now))
        return fail();
    if (!transaction.commit(taskResult)) {
        taskResult.addContext(QStringLiteral("commit insert/update on course result"));
        return fail();
    }
    // The report follows the commit, so a failure to reach the platform returns false but leaves
    // the results stored.
    if (ltiTask) {
        ltiResultWritten = true;
        if (!reportLtiResult())
            return taskResult.addContext(
                tr("A problem occured reporting the result to %1.").arg(programSettings()->ltiLaunch.lmsName()));
    }
    return true;
}

// Writes the row of the current entry attempt. The key columns come from the state and the counts
// from the entry, so both must describe the same entry. loadUserRestart reads these columns back.
bool TCourseRunnerState::saveEntryResult(const QDateTime &now)
{
    // Upserted by key: a running entry rewrites its row after every answer.
    TSqlQuery query(database);
    if (!query.prepareInsert(taskResult, QStringLiteral("G_COURSE_RESULT"), true))
        return taskResult.addContext(QStringLiteral("prepare insert on course result"));
    const TScoreTally &t = currentEntry->tally;
    query.bindInt(QStringLiteral(":COURSE_USER_NUM"), courseUserNum);
    query.bindInt(QStringLiteral(":COURSE_ATTEMPT_NUM"), attemptNum);
    query.bindInt(QStringLiteral(":ENTRY_NUM"), currentEntryNum);
    query.bindInt(QStringLiteral(":ENTRY_ATTEMPT_NUM"), entryAttemptNum);
    query.bindDateTime(QStringLiteral(":RESULT_DATE"), now);
    query.bindInt(QStringLiteral(":DRILL_CORRECT"), t.questionsCorrect);
    query.bindInt(QStringLiteral(":DRILL_ATTEMPTED"), t.questionsAnswered);
    query.bindInt(QStringLiteral(":ENTRY_ACTION"), currentEntry->lastAction);
    query.bindInt(QStringLiteral(":COMPLEX_EXPECTED"), t.answersExpected);
    query.bindInt(QStringLiteral(":COMPLEX_CORRECT"), t.answersCorrect);
    query.bindInt(QStringLiteral(":COMPLEX_INCORRECT"), t.answersIncorrect);
    // The last argument marks the value as null when the entry has no start time.
    query.bindDateTime(QStringLiteral(":ENTRY_ATTEMPT_STARTED"), currentEntry->started,
                       !currentEntry->started.isValid());
    // Covers just this entry attempt, counted from its own start; loadUserRestart adds up the
    // attempts.
    query.bindValue(QStringLiteral(":TIME_SPENT_MSECS"), msecsBetween(currentEntry->started, now));
    if (!query.exec(taskResult))
        return taskResult.addContext(QStringLiteral("execute insert/update on course result"));
    return true;
}

// Having nothing to report counts as success, so that saveResults does not fail for runs without a
// platform launch.
bool TCourseRunnerState::reportLtiResult()
{
    // Only a launch of this cloud session that names a task and expects a result.
    const TProgramSettings *settings = programSettings();
    const TLtiLaunch &launch = settings->ltiLaunch;
    if (!settings->ltiLaunched || launch.isGlobal() || !launch.hasResultId() || !ltiTask)
        return true;
    // The document is built for this user and resource link after the commit, when the new result
    // is already in the database.
    const TLtiResultDocument document(user.data(), ltiTask->LTI_RESOURCE_LINK_ID, this);
    return TDatabase::returnLtiResults(taskResult, database, document.text());
}
