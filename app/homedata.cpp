/*
 * Supplies the student home page with courses, entries, results, activity and practice figures,
 * and with the texts and order of its task list. The database readers share one pattern: fill a
 * TReportParams, let it produce the SQL, prepare that on the connection, then run it and turn the
 * rows into records or pass them to a target. Failures come back as false with the details in the
 * TTaskResult, most readers adding which step failed. Course loading differs in that it reads the
 * whole list and picks from it in memory.
 */
#include "app/homedata.h"

#include "core/localetext.h"

#include <QLocale>

#include <algorithm>
#include <QSet>
#include <QSqlError>
#include <QSqlRecord>

#include "courses/coursetimeslot.h"
#include "database/sqlquery.h"
#include "reports/reportparams.h"

bool courseCanStartAttempt(const TCourse &course, const TCourseSummaries &summaries)
{
    return attemptsAllowAnother(course.RETAKE, summaries.attempts);
}

// QLocale() is the default locale, which Ti18nSystem::setLanguage replaces, so the result follows
// the chosen language without being told of it.
QString homeShortDate(const QDate &date)
{
    return QLocale().toString(date, shortDateFormat());
}

QString homeShortTime(const QTime &time)
{
    return QLocale().toString(time, shortTimeFormat());
}

// Gives two lines, the name and the due time, and a third when the attempts are used up.
QString THomeTaskEntry::dueText() const
{
    QString text = name + QLatin1Char('\n')
                   + tr("Due: %1 %2").arg(homeShortDate(windowEnd.date()), homeShortTime(windowEnd.time()));
    if (allAttemptsUsed)
        text += QLatin1Char('\n') + tr("All attempts completed.");
    return text;
}

QString THomeTaskEntry::startsText() const
{
    return name + QLatin1Char('\n')
           + tr("Starts: %1 %2").arg(homeShortDate(windowStart.date()), homeShortTime(windowStart.time()));
}

// Compares key by key and moves on only when a key is equal: available now, needing action,
// attempts left, earlier end, earlier start, name, number. Two entries equal in all of these give
// false both ways, which sorting requires. An available task due next week thus comes before an
// unavailable one due tomorrow.
bool homeTaskLessThan(const THomeTaskEntry &a, const THomeTaskEntry &b)
{
    if (a.availableNow != b.availableNow)
        return a.availableNow;
    // A task needs action when it was never tried or its latest attempt is still open; both cases
    // rank the same.
    const bool actionA = a.noAttemptsYet || a.latestUnfinished;
    const bool actionB = b.noAttemptsYet || b.latestUnfinished;
    if (actionA != actionB)
        return actionA;
    if (a.allAttemptsUsed != b.allAttemptsUsed)
        return !a.allAttemptsUsed;
    if (a.windowEnd != b.windowEnd)
        return a.windowEnd < b.windowEnd;
    if (a.windowStart != b.windowStart)
        return a.windowStart < b.windowStart;
    const int byName = TLocaleText::compare(a.name, b.name);
    if (byName != 0)
        return byName < 0;
    // Tasks with equal names still get a fixed order, so the list does not shuffle between
    // refreshes.
    return a.number < b.number;
}

// Rounds up to whole minutes, but only from a full second on: 999 ms gives 59999 / 60000 = 0, 1000
// ms gives 1, 60000 ms still gives 1 and 61000 ms gives 2.
int activityMinutes(qint64 msecs)
{
    return int((msecs + 59000) / 60000);
}

// ---- THomeDatabaseSource

THomeDatabaseSource::THomeDatabaseSource(QSqlDatabase db, int appNum, const QString &country,
                                         QSharedPointer<TSyllabusList> syllabi)
    : m_db(db), m_appNum(appNum), m_country(country), m_syllabi(std::move(syllabi))
{
}

// Appends to the given list without clearing it. Courses are handed over only after the last step
// that can fail, so on failure the list is as the caller passed it.
bool THomeDatabaseSource::loadCourses(TTaskResult &result, int userNum, int courseType, int number,
                                      TCourseList &into)
{
    // Filled only when no single number is asked for; with a number the user's classes are not
    // consulted and the set stays empty.
    QSet<int> allowed;
    if (number < 1) {
        TSqlQuery q(m_db);
        if (!q.prepare(result, QStringLiteral("select COURSE_NUM from VIEW_USERS_DISTINCT_COURSES "
                                              "where USER_NUM = :USER_NUM")))
            return false;
        q.bindInt(QStringLiteral(":USER_NUM"), userNum);
        if (!q.exec(result))
            return false;
        while (q.next())
            allowed.insert(q.valueInt(0));
    }
    TCourseList all;
    if (!all.load(result, m_db, m_appNum, m_country))
        return false;
    TCourseList chosen;
    // Walks backwards so that taking an item out does not shift the indexes still to be visited.
    // Inserting at the front restores the order: taking 3 and then 1 leaves 1 before 3.
    for (int i = all.count() - 1; i >= 0; --i) {
        const TCourse *c = all.at(i);
        // Asking by number also reaches hidden and deprecated courses, which the list for a user
        // leaves out. The type must match in both cases, so a test's number with the course type
        // finds nothing and still returns true.
        const bool wanted = number >= 1 ? c->COURSE_NUM == number
                                        : allowed.contains(c->COURSE_NUM) && !c->HIDDEN && !c->IS_DEPRECATED;
        if (wanted && c->COURSE_TYPE == courseType)
            chosen.insert(0, all.takeAt(i));
    }
    // Timeslots are loaded after the choice, for the chosen courses alone.
    TSqlQuery q(m_db);
    if (!chosen.loadTimeslots(result, q))
        return false;
    // In the lists' order: the school's own first, then by group, sort key and name.
    chosen.sort();
    // Taking from the front each time keeps the sorted order in the target.
    while (!chosen.isEmpty())
        into.add(chosen.takeAt(0));
    return true;
}

namespace {
// The report's statement prepared on the connection; false when either step fails.
bool prepareReportQuery(TTaskResult &result, TReportParams &params, TSqlQuery &query)
{
    // The order matters: sqlText is used only once prepareReport has succeeded.
    return params.prepareReport(result) && query.prepare(result, params.sqlText);
}

// Tells an SQL error apart from other reasons for stopping, because next() returns false both at
// the end of the rows and on an error.
bool queryFailed(const TSqlQuery &query)
{
    return query.lastError().type() != QSqlError::NoError;
}
} // namespace

// Tests and courses take the same path and differ in report type, parameter field and view reader.
// The rows go straight to the target, so a failure part way can leave it partly filled.
bool THomeDatabaseSource::readEntries(TTaskResult &result, int userNum, int courseType, int number,
                                      ICourseSummaryTarget &target)
{
    const bool tests = courseType == 1;
    TReportParams params(m_syllabi, m_country);
    params.reportType = tests ? 5 : 16;
    // The conditional yields the field itself, so the number lands in testNum or courseNum. Only
    // one restriction is set, the number or the user: entries asked by number are not limited to
    // the student.
    if (number >= 1)
        (tests ? params.testNum : params.courseNum) = number;
    else
        params.userNum = userNum;
    TSqlQuery q(m_db);
    if (!prepareReportQuery(result, params, q)) {
        result.addContext(tests ? tr("Unable to setup test entries.") : tr("Unable to setup course entries."));
        return false;
    }
    if (!(tests ? readTestEntryView(result, q, target) : readCourseEntryView(result, q, target))) {
        result.addContext(tests ? tr("Unable to fetch test entries.") : tr("Unable to fetch course entries."));
        return false;
    }
    return true;
}

// Unlike readEntries this is always limited to the user and has no way to ask for one course. The
// handler is passed on to the result reader, and its failure also ends the read with false.
bool THomeDatabaseSource::readResults(TTaskResult &result, int userNum, int courseType, ICourseSummaryTarget &target,
                                      ICourseMissingHandler *handler)
{
    // Every attempt in the student's own view, lessons and displays included; test scores over what was answered.
    const bool tests = courseType == 1;
    TReportParams params(m_syllabi, m_country);
    params.userNum = userNum;
    params.studentView = true;
    if (tests) {
        params.reportType = 11;
        params.setTestAttempt(1, 0, true);
        params.gradeIncomplete = 0;
    } else {
        params.reportType = 17;
        params.setCourseAttempt(1, -1);
        params.hideLessonEntries = false;
    }
    TSqlQuery q(m_db);
    if (!prepareReportQuery(result, params, q)) {
        result.addContext(tests ? tr("Unable to setup test results.") : tr("Unable to setup course results."));
        return false;
    }
    if (!(tests ? readTestResults(result, q, target, handler) : readCourseResults(result, q, target, handler))) {
        // A handler's failure keeps its own message.
        if (queryFailed(q))
            result.addContext(tests ? tr("Unable to fetch test results.") : tr("Unable to fetch course results."));
        return false;
    }
    return true;
}

// Rows are cleared before anything can fail; an error while fetching leaves those read so far.
// Topic and course names are not set here, only their numbers.
bool THomeDatabaseSource::readActivity(TTaskResult &result, int userNum, int count, QList<THomeActivityEntry> &rows)
{
    rows.clear();
    TReportParams params(m_syllabi, m_country);
    params.reportType = 25;
    params.userNum = userNum;
    // A negative count is passed on as 0.
    params.rowLimit = qMax(0, count);
    TSqlQuery q(m_db);
    if (!prepareReportQuery(result, params, q)) {
        result.addContext(tr("Unable to setup activity entries."));
        return false;
    }
    if (!q.exec(result)) {
        result.addContext(tr("Unable to execute activity entries."));
        return false;
    }
    // The columns are looked up by name once, after the query has run, so their order in the
    // report's SQL does not matter.
    const QSqlRecord record = q.record();
    const int date = record.indexOf(QStringLiteral("STATS_DATE")), type = record.indexOf(QStringLiteral("ACTIVITY_TYPE")),
              topic = record.indexOf(QStringLiteral("TOPIC_NUM")), course = record.indexOf(QStringLiteral("COURSE_NUM")),
              attempt = record.indexOf(QStringLiteral("COURSE_ATTEMPT_NUM")),
              first = record.indexOf(QStringLiteral("ENTRY_NUM_MIN")), last = record.indexOf(QStringLiteral("ENTRY_NUM_MAX")),
              done = record.indexOf(QStringLiteral("ATTEMPT_COMPLETED")),
              spent = record.indexOf(QStringLiteral("TIME_SPENT_MSECS"));
    while (q.next()) {
        THomeActivityEntry e;
        e.date = q.valueDateTime(date);
        e.type = q.valueInt(type);
        e.topicNum = q.valueInt(topic);
        e.courseNum = q.valueInt(course);
        e.attempt = q.valueInt(attempt);
        e.firstEntry = q.valueInt(first);
        e.lastEntry = q.valueInt(last);
        e.completed = q.valueBool(done);
        // Read as 64 bits because milliseconds outgrow an int after about 24 days. 90000 ms
        // becomes 149000 / 60000 = 2 minutes.
        e.minutes = activityMinutes(q.valueAt(spent).toLongLong());
        rows.append(e);
    }
    // The loop also ends on a database error, and without this test a cut-off list would pass for
    // a complete one.
    if (queryFailed(q)) {
        result.set(q.lastError().text(), TTaskResult::etGeneralError);
        result.addContext(tr("Unable to fetch on activity entries."));
        return false;
    }
    return true;
}

namespace {
// The practice report of the filter: the student in the student's class, the dates and syllabus chosen.
void setPractice(TReportParams &params, int type, const THomePracticeFilter &f)
{
    params.reportType = type;
    params.userNum = f.userNum;
    params.classNum = f.classNum;
    params.dateFrom = f.startDate;
    params.dateTo = f.finishDate;
    // A negative syllabus is treated as 0, every syllabus. The topic goes through unchanged,
    // because the topic report gives the negative value -2 a meaning of its own.
    params.syllabusNum = qMax(0, f.syllabusNum);
    params.topicNum = f.topicNum;
}

// One practice row; the columns the topic report lacks read as empty.
bool readPracticeRows(TTaskResult &result, TSqlQuery &q, QList<THomePracticeRow> &rows)
{
    if (!q.exec(result))
        return false;
    const QSqlRecord record = q.record();
    // A name missing from the record gives -1, which lets the two reports share this reader
    // although their columns differ.
    auto col = [&record](const char *name) { return record.indexOf(QLatin1String(name)); };
    const int topicNum = col("TOPIC_NUM"), topicName = col("TOPIC_NAME"), syllabusNum = col("SYLLABUS_NUM"),
              syllabusName = col("SYLLABUS_NAME"), levelName = col("LEVEL_NAME"), cc = col("COMPLEX_CORRECT"),
              ct = col("COMPLEX_TOTAL"), pc = col("PRAC_CORRECT"), pa = col("PRAC_ATTEMPTED"),
              seconds = col("TIME_SPENT_SECS");
    while (q.next()) {
        THomePracticeRow r;
        r.topicNum = q.valueInt(topicNum);
        r.topicName = q.valueString(topicName).trimmed();
        r.syllabusNum = q.valueInt(syllabusNum);
        r.syllabusName = q.valueString(syllabusName);
        r.levelName = q.valueString(levelName);
        r.complexCorrect = q.valueInt(cc);
        r.complexTotal = q.valueInt(ct);
        r.pracCorrect = q.valueInt(pc);
        r.pracAttempted = q.valueInt(pa);
        r.seconds = q.valueInt(seconds);
        rows.append(r);
    }
    if (queryFailed(q))
        return result.set(q.lastError().text(), TTaskResult::etGeneralError);
    return true;
}
} // namespace

// The filter's hideEmpty reaches the report only here; the level breakdown does not pass it on.
bool THomeDatabaseSource::readPracticeTopics(TTaskResult &result, const THomePracticeFilter &filter,
                                             QList<THomePracticeRow> &rows)
{
    rows.clear();
    TReportParams params(m_syllabi, m_country);
    setPractice(params, 9, filter);
    params.hideTopicsWithoutResults = filter.hideEmpty;
    TSqlQuery q(m_db);
    return prepareReportQuery(result, params, q) && readPracticeRows(result, q, rows);
}

bool THomeDatabaseSource::readPracticeLevels(TTaskResult &result, const THomePracticeFilter &filter,
                                             QList<THomePracticeRow> &rows)
{
    rows.clear();
    TReportParams params(m_syllabi, m_country);
    setPractice(params, 10, filter);
    // Must follow setPractice, which has just written the raw value: a topic of -2, meaningful
    // only to the topic report, becomes 0 here.
    params.topicNum = qMax(0, filter.topicNum);
    TSqlQuery q(m_db);
    return prepareReportQuery(result, params, q) && readPracticeRows(result, q, rows);
}
