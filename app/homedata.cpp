#include "app/homedata.h"

#include <QLocale>

#include <algorithm>
#include <QSet>
#include <QSqlError>
#include <QSqlRecord>

#include "database/sqlquery.h"

namespace {

// One timeslot's window in the student's local time.
bool timeslotWindow(const TCourseTimeslot &slot, const QDateTime &now, QDateTime &start, QDateTime &end)
{
    const QDate d = now.date();
    const QTime t = now.time();
    const bool open = !slot.START_TIME_TO.isValid() || t <= slot.START_TIME_TO.addSecs(59);
    QDate startDate, endDate;
    switch (slot.TIMESLOT_TYPE) {
    case 0:
        if (slot.START_DATE.isValid() && (slot.START_DATE > d || (slot.START_DATE == d && open)))
            startDate = endDate = slot.START_DATE;
        break;
    case 1:
        if (!slot.END_DATE.isValid() || d > slot.END_DATE)
            break;
        if (slot.START_DATE > d)
            startDate = slot.START_DATE;
        else if (open)
            startDate = d;
        else if (d < slot.END_DATE)
            startDate = d.addDays(1);
        if (startDate.isValid())
            endDate = slot.START_TIME_TO.isValid() ? startDate : slot.END_DATE;
        break;
    default: {
        int k = slot.DAY_OF_WEEK - d.dayOfWeek();
        if (k == 0)
            startDate = open ? d : d.addDays(7);
        else
            startDate = d.addDays(k < 0 ? k + 7 : k);
        endDate = startDate;
        break;
    }
    }
    if (!startDate.isValid())
        return false;
    start = QDateTime(startDate, slot.START_TIME_FROM.isValid() ? slot.START_TIME_FROM : QTime(0, 0));
    end = QDateTime(endDate, slot.START_TIME_TO.isValid() ? slot.START_TIME_TO.addSecs(59) : QTime(23, 59, 59));
    return true;
}

QString formatWithWeekday(QString format)
{
    if (!format.contains(QLatin1String("ddd")))
        format.prepend(QLatin1String("ddd "));
    return format;
}

} // namespace

THomeWindow homeNextWindow(const TCourseTimeslotList &timeslots, const QDateTime &nowLocal)
{
    THomeWindow window;
    if (timeslots.isEmpty()) {
        window.availableNow = true;
        return window;
    }
    const QDateTime now = nowLocal.toLocalTime();
    for (const TCourseTimeslot &slot : timeslots) {
        QDateTime start, end;
        if (!timeslotWindow(slot, now, start, end))
            continue;
        if (!window.start.isValid() || start < window.start) {
            window.start = start;
            window.end = end;
        }
    }
    window.availableNow = window.start.isValid() && window.start <= now && now <= window.end;
    return window;
}

bool homeAvailableNow(const TCourseTimeslotList &timeslots, const QDateTime &nowLocal)
{
    return homeNextWindow(timeslots, nowLocal).availableNow;
}

QString courseNameWithoutGroup(const QString &name, const QString &group)
{
    if (group.isEmpty() || !name.startsWith(group) || name.size() <= group.size())
        return name;
    int i = group.size();
    while (i < name.size() && (name.at(i).isSpace() || name.at(i) == QLatin1Char('-')))
        ++i;
    return i < name.size() ? name.mid(i) : name;
}

bool courseCanStartAttempt(const TCourse &course, const TCourseSummaries &summaries)
{
    if (course.RETAKE <= 0)
        return false;
    const TCourseAttemptResult *latest = summaries.latestAttempt();
    return summaries.attemptCount() < course.RETAKE || (latest && latest->completed == 0);
}

QString homeShortDate(const QDate &date)
{
    const QLocale locale;
    return locale.toString(date, formatWithWeekday(locale.dateFormat(QLocale::ShortFormat)));
}

QString homeShortTime(const QTime &time)
{
    const QLocale locale;
    QString format = locale.timeFormat(QLocale::ShortFormat);
    format.remove(QLatin1String(":ss"));
    return locale.toString(time, format);
}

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

bool homeTaskLessThan(const THomeTaskEntry &a, const THomeTaskEntry &b)
{
    if (a.availableNow != b.availableNow)
        return a.availableNow;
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
    const int byName = QString::compare(a.name, b.name, Qt::CaseSensitive);
    if (byName != 0)
        return byName < 0;
    return a.number < b.number;
}

int activityMinutes(qint64 msecs)
{
    return int((msecs + 59000) / 60000);
}

// ---- THomeDatabaseSource

THomeDatabaseSource::THomeDatabaseSource(QSqlDatabase db, int appNum, const QString &country)
    : m_db(db), m_appNum(appNum), m_country(country)
{
}

bool THomeDatabaseSource::loadCourses(TTaskResult &result, int userNum, int courseType, int number,
                                      TCourseList &into)
{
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
    for (int i = all.count() - 1; i >= 0; --i) {
        const TCourse *c = all.at(i);
        const bool wanted = number >= 1 ? c->COURSE_NUM == number
                                        : allowed.contains(c->COURSE_NUM) && !c->HIDDEN && !c->IS_DEPRECATED;
        if (wanted && c->COURSE_TYPE == courseType)
            chosen.insert(0, all.takeAt(i));
    }
    TSqlQuery q(m_db);
    if (!chosen.loadTimeslots(result, q))
        return false;
    // In the lists' order: the school's own first, then by group, sort key and name.
    chosen.sort();
    while (!chosen.isEmpty())
        into.add(chosen.takeAt(0));
    return true;
}

bool THomeDatabaseSource::readEntries(TTaskResult &result, int, int courseType, ICourseSummaryTarget &target)
{
    // Every entry of the program's courses or tests with its drill part, level, syllabus and topic; a test
    // entry of a course with the test's name, entry count and questions.
    const bool tests = courseType == 1;
    // the kinds the query names, translated as entry types by the summaries
    static const char *const kinds[] = {QT_TRANSLATE_NOOP("g_course_entry_type.entry_desc", "Level Drill"),
                                        QT_TRANSLATE_NOOP("g_course_entry_type.entry_desc", "Lesson"),
                                        QT_TRANSLATE_NOOP("g_course_entry_type.entry_desc", "Test"),
                                        QT_TRANSLATE_NOOP("g_course_entry_type.entry_desc", "Display"),
                                        QT_TRANSLATE_NOOP("g_course_entry_type.entry_desc", "Library Drill")};
    Q_UNUSED(kinds)
    QString sql = QStringLiteral("select e.COURSE_NUM as %1, e.ENTRY_NUM, e.ENTRY_TYPE, e.ENTRY_TITLE, "
                                 "cast(case e.ENTRY_TYPE when 0 then 'Level Drill' when 1 then 'Lesson' when 2 "
                                 "then 'Test' when 3 then 'Display' when 4 then 'Library Drill' else '' end as "
                                 "varchar(20)) as ENTRY_TYPE_DESC, case when e.ENTRY_TYPE in (0, 4) then d.QUESTIONS when "
                                 "e.ENTRY_TYPE = 2 then (select sum(td.QUESTIONS) from G_COURSE_ENTRY te join "
                                 "G_COURSE_ENTRY_DRILL td on td.COURSE_NUM = te.COURSE_NUM and td.ENTRY_NUM = "
                                 "te.ENTRY_NUM where te.COURSE_NUM = e.TEST_NUM and te.ENTRY_TYPE in (0, 4)) else 0 "
                                 "end as %2, d.MARKS_PER_QUESTION, d.PLAYS, d.PLAYS_2, e.TIME_LIMIT_SECS as "
                                 "ENTRY_TIME_LIMIT_SECONDS, l.SYLLABUS_NUM, y.SYLLABUS_NAME, l.LEVEL_NAME, "
                                 "tp.TOPIC_NAME")
                      .arg(tests ? QStringLiteral("TEST_NUM") : QStringLiteral("COURSE_NUM"),
                           tests ? QStringLiteral("QUESTIONS") : QStringLiteral("ENTRY_QUESTIONS"));
    if (!tests)
        sql += QStringLiteral(", e.TEST_NUM, t.COURSE_NAME as TEST_NAME, (select count(*) from G_COURSE_ENTRY tc "
                              "where tc.COURSE_NUM = e.TEST_NUM) as TEST_NUM_ENTRIES");
    sql += QStringLiteral(" from G_COURSE_ENTRY e join G_COURSE c on c.COURSE_NUM = e.COURSE_NUM "
                          "left join G_COURSE_ENTRY_DRILL d on d.COURSE_NUM = e.COURSE_NUM and d.ENTRY_NUM = "
                          "e.ENTRY_NUM and e.ENTRY_TYPE in (0, 4) "
                          "left join G_LEVEL l on l.LEVEL_DEF_NUM = d.LEVEL_DEF_NUM and e.ENTRY_TYPE = 0 "
                          "left join G_SYLLABUS y on y.SYLLABUS_NUM = l.SYLLABUS_NUM "
                          "left join G_TOPICS tp on tp.TOPIC_NUM = l.TOPIC_NUM ");
    if (!tests)
        sql += QStringLiteral("left join G_COURSE t on t.COURSE_NUM = e.TEST_NUM and e.ENTRY_TYPE = 2 ");
    sql += QStringLiteral("where c.COURSE_TYPE = :COURSE_TYPE order by e.COURSE_NUM, e.ENTRY_NUM");

    TSqlQuery q(m_db);
    if (!q.prepare(result, sql)) {
        result.addContext(tests ? tr("Unable to setup test entries.") : tr("Unable to setup course entries."));
        return false;
    }
    q.bindInt(QStringLiteral(":COURSE_TYPE"), courseType);
    if (!q.exec(result)
        || !(tests ? readTestEntryView(result, q, target) : readCourseEntryView(result, q, target))) {
        result.addContext(tests ? tr("Unable to fetch test entries.") : tr("Unable to fetch course entries."));
        return false;
    }
    return true;
}

bool THomeDatabaseSource::readResults(TTaskResult &result, int userNum, int courseType, ICourseSummaryTarget &target,
                                      ICourseMissingHandler *handler)
{
    const bool tests = courseType == 1;
    TSqlQuery q(m_db);
    if (!q.prepare(result, QStringLiteral("select * from HOME_ATTEMPT_RESULTS(:USER_NUM, :KIND)"))) {
        result.addContext(tests ? tr("Unable to setup test results.") : tr("Unable to setup course results."));
        return false;
    }
    q.bindInt(QStringLiteral(":USER_NUM"), userNum);
    q.bindInt(QStringLiteral(":KIND"), tests ? 1 : 0);
    if (!q.exec(result)) {
        result.addContext(tests ? tr("Unable to fetch test results.") : tr("Unable to fetch course results."));
        return false;
    }
    if (!(tests ? readTestResults(result, q, target, handler) : readCourseResults(result, q, target, handler))) {
        // A handler's failure keeps its own message.
        if (q.lastError().type() != QSqlError::NoError)
            result.addContext(tests ? tr("Unable to fetch test results.") : tr("Unable to fetch course results."));
        return false;
    }
    return true;
}

bool THomeDatabaseSource::readActivity(TTaskResult &result, int userNum, int count, QList<THomeActivityEntry> &rows)
{
    // Practice by day and topic, and each day's part of a course or test attempt with the entries it reached.
    rows.clear();
    TSqlQuery q(m_db);
    const QString sql = QStringLiteral(
        "select first %1 * from ("
        "select cast(s.STATS_DATE as timestamp) as STATS_DATE, 1 as ACTIVITY_TYPE, l.TOPIC_NUM, 0 as COURSE_NUM, 0 as COURSE_ATTEMPT_NUM, "
        "0 as ENTRY_NUM_MIN, 0 as ENTRY_NUM_MAX, 0 as ATTEMPT_COMPLETED, sum(s.TIME_SPENT_MSECS) as TIME_SPENT_MSECS "
        "from G_STATS s join G_LEVEL l on l.LEVEL_DEF_NUM = s.LEVEL_DEF_NUM where s.USER_NUM = :USER_NUM "
        "group by s.STATS_DATE, l.TOPIC_NUM "
        "union all "
        "select a.T, iif(a.CN is null, 2, 3), 0, a.NUM, a.A, "
        "(select min(r.ENTRY_NUM) from G_COURSE_RESULT r where r.COURSE_USER_NUM = a.CU and r.COURSE_ATTEMPT_NUM = a.A "
        "and cast(r.RESULT_DATE as date) = a.D), "
        "(select max(r.ENTRY_NUM) from G_COURSE_RESULT r where r.COURSE_USER_NUM = a.CU and r.COURSE_ATTEMPT_NUM = a.A "
        "and cast(r.RESULT_DATE as date) = a.D), "
        "iif(exists(select 1 from G_COURSE_RESULT r where r.COURSE_USER_NUM = a.CU and r.COURSE_ATTEMPT_NUM = a.A "
        "and cast(r.RESULT_DATE as date) = a.D and r.ENTRY_ACTION in (4, 5)), 1, 0), a.MS "
        "from (select t.COURSE_USER_NUM as CU, cu.COURSE_NUM as CN, coalesce(cu.TEST_NUM, cu.COURSE_NUM) as NUM, "
        "t.COURSE_ATTEMPT_NUM as A, cast(t.ATTEMPT_STARTED as date) as D, sum(t.TIME_SPENT_MSECS) as MS, "
        "min(t.ATTEMPT_STARTED) as T "
        "from G_COURSE_ATTEMPT_TIME t join G_COURSE_USER cu on cu.COURSE_USER_NUM = t.COURSE_USER_NUM "
        "where cu.USER_NUM = :USER_NUM2 and (cu.TEST_NUM is null or cu.COURSE_NUM is null) "
        "group by 1, 2, 3, 4, 5) a"
        ") order by 1 desc, 2 desc, 3, 4, 5")
                            .arg(qMax(0, count));
    if (!q.prepare(result, sql)) {
        result.addContext(tr("Unable to setup activity entries."));
        return false;
    }
    q.bindInt(QStringLiteral(":USER_NUM"), userNum);
    q.bindInt(QStringLiteral(":USER_NUM2"), userNum);
    if (!q.exec(result)) {
        result.addContext(tr("Unable to execute activity entries."));
        return false;
    }
    while (q.next()) {
        THomeActivityEntry e;
        // practice rows carry their day; course and test rows the time the day's part began
        e.date = q.valueDateTime(0);
        e.type = q.valueInt(1);
        e.topicNum = q.valueInt(2);
        e.courseNum = q.valueInt(3);
        e.attempt = q.valueInt(4);
        e.firstEntry = q.valueInt(5);
        e.lastEntry = q.valueInt(6);
        e.completed = q.valueBool(7);
        e.minutes = activityMinutes(q.valueAt(8).toLongLong());
        rows.append(e);
    }
    if (q.lastError().type() != QSqlError::NoError) {
        result.set(q.lastError().text(), TTaskResult::etGeneralError);
        result.addContext(tr("Unable to fetch on activity entries."));
        return false;
    }
    return true;
}

namespace {
QString practiceWhere(const THomePracticeFilter &f)
{
    QString where = QStringLiteral("where s.USER_NUM = :USER_NUM");
    if (f.startDate.isValid())
        where += QStringLiteral(" and s.STATS_DATE >= :START_DATE");
    if (f.finishDate.isValid())
        where += QStringLiteral(" and s.STATS_DATE <= :FINISH_DATE");
    if (f.syllabusNum > 0)
        where += QStringLiteral(" and l.SYLLABUS_NUM = :SYLLABUS_NUM");
    return where;
}

void bindPractice(TSqlQuery &q, const THomePracticeFilter &f)
{
    q.bindInt(QStringLiteral(":USER_NUM"), f.userNum);
    if (f.startDate.isValid())
        q.bindDate(QStringLiteral(":START_DATE"), f.startDate);
    if (f.finishDate.isValid())
        q.bindDate(QStringLiteral(":FINISH_DATE"), f.finishDate);
    if (f.syllabusNum > 0)
        q.bindInt(QStringLiteral(":SYLLABUS_NUM"), f.syllabusNum);
}

// the score over the items answered, correct and wrong, as the drill bar and the reports count it
const char *const kSums = "sum(s.COMPLEX_CORRECT), sum(s.COMPLEX_CORRECT + s.COMPLEX_INCORRECT), sum(s.PRAC_CORRECT), "
                          "sum(s.PRAC_ATTEMPTED), sum(s.TIME_SPENT_MSECS)";
} // namespace

bool THomeDatabaseSource::readPracticeTopics(TTaskResult &result, const THomePracticeFilter &filter,
                                             QList<THomePracticeRow> &rows)
{
    rows.clear();
    TSqlQuery q(m_db);
    const QString sql = QStringLiteral("select l.TOPIC_NUM, max(t.TOPIC_NAME), %1 from G_STATS s join G_LEVEL l on "
                                       "l.LEVEL_DEF_NUM = s.LEVEL_DEF_NUM left join G_TOPICS t on t.TOPIC_NUM = "
                                       "l.TOPIC_NUM %2 group by l.TOPIC_NUM order by 2")
                            .arg(QLatin1String(kSums), practiceWhere(filter));
    if (!q.prepare(result, sql))
        return false;
    bindPractice(q, filter);
    if (!q.exec(result))
        return false;
    while (q.next()) {
        THomePracticeRow r;
        r.topicNum = q.valueInt(0);
        r.topicName = q.valueString(1).trimmed();
        r.complexCorrect = q.valueInt(2);
        r.complexTotal = q.valueInt(3);
        r.pracCorrect = q.valueInt(4);
        r.pracAttempted = q.valueInt(5);
        r.minutes = activityMinutes(q.valueAt(6).toLongLong());
        rows.append(r);
    }
    if (filter.topicNum != -2)
        return true;
    // Every other topic of the program's groups, without results.
    QSet<int> shown;
    for (const THomePracticeRow &r : qAsConst(rows))
        shown.insert(r.topicNum);
    TSqlQuery all(m_db);
    if (!all.prepare(result, QStringLiteral("select distinct t.TOPIC_NUM, t.TOPIC_NAME from G_TOPICS t join "
                                            "G_TOPIC_GROUPS g on g.TOPIC_NUM = t.TOPIC_NUM where g.APP_NUM = :APP_NUM")))
        return false;
    all.bindInt(QStringLiteral(":APP_NUM"), m_appNum);
    if (!all.exec(result))
        return false;
    while (all.next()) {
        if (shown.contains(all.valueInt(0)))
            continue;
        THomePracticeRow r;
        r.topicNum = all.valueInt(0);
        r.topicName = all.valueString(1).trimmed();
        rows.append(r);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const THomePracticeRow &a, const THomePracticeRow &b) {
        return a.topicName.compare(b.topicName, Qt::CaseInsensitive) < 0;
    });
    return true;
}

bool THomeDatabaseSource::readPracticeLevels(TTaskResult &result, const THomePracticeFilter &filter,
                                             QList<THomePracticeRow> &rows)
{
    rows.clear();
    TSqlQuery q(m_db);
    QString where = practiceWhere(filter);
    if (filter.topicNum > 0)
        where += QStringLiteral(" and l.TOPIC_NUM = :TOPIC_NUM");
    const QString sql = QStringLiteral("select l.SYLLABUS_NUM, max(y.SYLLABUS_NAME), max(l.LEVEL_NAME), %1 from "
                                       "G_STATS s join G_LEVEL l on l.LEVEL_DEF_NUM = s.LEVEL_DEF_NUM left join "
                                       "G_SYLLABUS y on y.SYLLABUS_NUM = l.SYLLABUS_NUM %2 group by "
                                       "l.SYLLABUS_NUM, l.LEVEL_SEQ_NUM order by 2, l.LEVEL_SEQ_NUM")
                            .arg(QLatin1String(kSums), where);
    if (!q.prepare(result, sql))
        return false;
    bindPractice(q, filter);
    if (filter.topicNum > 0)
        q.bindInt(QStringLiteral(":TOPIC_NUM"), filter.topicNum);
    if (!q.exec(result))
        return false;
    while (q.next()) {
        THomePracticeRow r;
        r.syllabusNum = q.valueInt(0);
        r.syllabusName = q.valueString(1);
        r.levelName = q.valueString(2);
        r.complexCorrect = q.valueInt(3);
        r.complexTotal = q.valueInt(4);
        r.pracCorrect = q.valueInt(5);
        r.pracAttempted = q.valueInt(6);
        r.minutes = activityMinutes(q.valueAt(7).toLongLong());
        rows.append(r);
    }
    return true;
}
