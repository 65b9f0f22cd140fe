/*
 * Keeps courses, tests and lessons as TCourse records and moves them between the G_COURSE tables
 * and memory. TCourseList::load() reads the courses and attaches related rows by course number;
 * loadEntries() separately fills a course's entry list. TCourse::save() writes drill options
 * first, then the course row, then class links and timeslots, steered by change flags.
 * Translatable courses hold two sets of texts: the stored originals, which go back to the
 * database, and the displayed ones that translateTexts() derives. Free functions build shared SQL
 * filters and run small course queries.
 */
#include "courses/courselist.h"

#include "core/localetext.h"

#include "core/utilities.h"
#include "courses/syllabus.h"
#include "database/savesnapshot.h"
#include "database/sqlquery.h"
#include "settings/programsettings.h"

#include <QSqlRecord>
#include <QTranslator>
#include <algorithm>

namespace {
// Looks up a content text with the stored text as its key. QCoreApplication::translate gives the
// source text back when it finds no translation, so the caller gets something to show either way.
// An empty text is returned without a lookup.
QString contentText(const char *context, const QString &text)
{
    if (text.isEmpty())
        return text;
    const QByteArray source = text.toUtf8();
    return QCoreApplication::translate(context, source.constData());
}

// Drops the date part of a stored timestamp and is the reverse of stamp(). A null column becomes
// an invalid QTime, which saveTimeslots() writes back as null.
QTime timeOf(const QVariant &v)
{
    return v.isNull() ? QTime() : v.toDateTime().time();
}

// Joins today's date to a time because the column holds date and time together. The date carries
// no meaning, since timeOf() discards it on reading: 14:30 saved today comes back as plain 14:30.
// An invalid time gives an invalid QDateTime.
QDateTime stamp(const QTime &t)
{
    return t.isValid() ? QDateTime(QDate::currentDate(), t) : QDateTime();
}

// Application numbers 0, 3 and 4 see the courses of every application, so the filters on app_num
// are left out for them.
bool allApplications(int appNum)
{
    return appNum == 0 || appNum == 3 || appNum == 4;
}

// Makes an SQL string literal by doubling each single quote inside the text, so it's becomes
// 'it''s' and the literal does not end early.
QString quoted(const QString &text)
{
    QString t = text;
    t.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

// Builds the conditions shared by course and test queries. The text starts with " and", so it has
// to follow an existing where clause. With application 2 and user 5 it holds the number range, the
// country test, hidden = 0, app_num = 2 and the user's own courses; with application 4 and user 0
// only the number range is left.
QString listConditions(const QString &numColumn, const QString &alias, const QString &country, int appNum,
                       int userNum)
{
    QString sql = QStringLiteral(" and %1 not between 900000 and 999999").arg(numColumn);
    // A course without rows in G_COURSE_COUNTRY is open to all countries; one with rows needs a
    // row for the given country. The two-argument arg() fills both places in one pass, so a
    // percent sign in the country text is not taken for a placeholder.
    if (appNum != 4)
        sql += QStringLiteral(" and (not exists (select 1 from G_COURSE_COUNTRY gcc where gcc.COURSE_NUM = %1) or "
                              "exists (select 1 from G_COURSE_COUNTRY gcc where gcc.COURSE_NUM = %1 and "
                              "gcc.COUNTRY = %2))")
                   .arg(numColumn, quoted(country));
    // Hidden courses are left out only together with the application filter, so applications 0, 3
    // and 4 get hidden rows as well.
    if (!allApplications(appNum)) {
        sql += QStringLiteral(" and %1.hidden = 0").arg(alias);
        sql += QStringLiteral(" and %1.app_num = %2").arg(alias).arg(appNum);
    }
    // A user number below 1 means no restriction to one user.
    if (userNum >= 1)
        sql += QStringLiteral(" and %1 in (select vu.course_num from VIEW_USERS_DISTINCT_COURSES vu where "
                              "vu.user_num = %2)")
                   .arg(numColumn)
                   .arg(userNum);
    return sql;
}

// Finds the course of consecutive rows, remembering the last one found.
class TCourseFinder
{
public:
    // Keeps a reference to the list, so the list must outlive the finder, and a course that find()
    // has returned must not be removed while the finder is in use.
    explicit TCourseFinder(const TCourseList &list) : m_list(list) {}
    // Searches the list only when the number differs from the last course found, which makes rows
    // ordered by COURSE_NUM cheap to attach. Returns null for a number that is not in the list; a
    // miss is not remembered, so each further row of that number searches again.
    TCourse *find(int num)
    {
        if (!m_last || m_last->COURSE_NUM != num)
            m_last = m_list.findNum(num);
        return m_last;
    }

private:
    // The finder borrows both the list and the course and deletes neither.
    const TCourseList &m_list;
    TCourse *m_last = nullptr;
};
} // namespace

// Applications 0 and 3 show hidden courses, and so does a program without settings, which counts
// as 0. Application 4 hides them here, although allApplications() groups it with 0 and 3.
void TCourseFilter::setHideHidden()
{
    const int app = programSettings() ? programSettings()->appNum : 0;
    hideHidden = !(app == 0 || app == 3);
}

// ---------------------------------------------------------------------------

TCourse::~TCourse() = default;

// Adds to the record's own flags what save() writes outside the course row. A course or test whose
// drill options have no number yet counts as modified, because save() still has to create them;
// lessons have no drill options of their own to save.
bool TCourse::isModified() const
{
    return TDataRecord::isModified() || classesChanged || timeslotsChanged
           || (COURSE_TYPE != ckLesson && (drillOptions.number <= 0 || drillOptions.isModified()));
}

QString TCourse::keyText() const
{
    return QString::number(COURSE_NUM);
}

QString TCourse::tableName() const
{
    return QStringLiteral("G_COURSE");
}

// For these courses the stored texts are the database originals and COURSE_NAME and its companions
// hold what is displayed. For the others the displayed fields are themselves the data that is
// saved.
bool TCourse::isTranslatable() const
{
    return isStockRecordNum(COURSE_NUM) || TRANSLATE;
}

// Supplies the values for the course row's statements; with keyOnly set, the key alone is bound.
void TCourse::bindValues(TSqlQuery &q, bool keyOnly)
{
    q.bindInt(QStringLiteral(":COURSE_NUM"), COURSE_NUM);
    if (keyOnly)
        return;
    // Binding the displayed text of a translatable course would replace the original in the
    // database with its translation, and the original is the key for later lookups. A change to
    // such a text therefore reaches the database only through the stored field.
    const bool translated = isTranslatable();
    q.bindString(QStringLiteral(":COURSE_NAME"), translated ? storedName : COURSE_NAME);
    q.bindString(QStringLiteral(":COURSE_DESC"), translated ? storedDescription : COURSE_DESC);
    q.bindString(QStringLiteral(":COPYRIGHT_MESSAGE"), translated ? storedCopyright : COPYRIGHT_MESSAGE);
    q.bindString(QStringLiteral(":GROUP_NAME"), translated ? storedGroupName : GROUP_NAME);
    q.bindInt(QStringLiteral(":COURSE_TYPE"), COURSE_TYPE);
    q.bindInt(QStringLiteral(":APP_NUM"), APP_NUM);
    q.bindBool(QStringLiteral(":RESUME"), RESUME);
    q.bindBool(QStringLiteral(":CAN_DELETE"), CAN_DELETE);
    q.bindInt(QStringLiteral(":TIME_LIMIT"), TIME_LIMIT);
    q.bindInt(QStringLiteral(":RETAKE"), RETAKE);
    q.bindBool(QStringLiteral(":HIDDEN"), HIDDEN);
    q.bindBool(QStringLiteral(":TEST_TELLANSWER"), TEST_TELLANSWER);
    q.bindBool(QStringLiteral(":TEST_TEMPO_CHANGE"), TEST_TEMPO_CHANGE);
    q.bindBool(QStringLiteral(":RESULTS_SHOW_END"), RESULTS_SHOW_END);
    q.bindBool(QStringLiteral(":RESULTS_USER_VIEW"), RESULTS_USER_VIEW);
    q.bindBool(QStringLiteral(":ENTRIES_USER_VIEW"), ENTRIES_USER_VIEW);
    q.bindInt(QStringLiteral(":SCORE_DISPLAY"), SCORE_DISPLAY);
    q.bindInt(QStringLiteral(":LESSON_TOPIC_NUM"), LESSON_TOPIC_NUM, true, 0);
    q.bindString(QStringLiteral(":SORT_KEY"), SORT_KEY);
    q.bindBool(QStringLiteral(":IMPORTED"), IMPORTED);
    q.bindBool(QStringLiteral(":LOCK_WHEN_IMPORTED"), LOCK_WHEN_IMPORTED);
    q.bindBool(QStringLiteral(":TRANSLATE"), TRANSLATE);
    q.bindInt(QStringLiteral(":WARNING_TIME_SECS"), WARNING_TIME_SECS);
    q.bindInt(QStringLiteral(":TIMER_ALERT_TYPE"), TIMER_ALERT_TYPE);
    q.bindInt(QStringLiteral(":DRILL_OPTIONS_NUM"), DRILL_OPTIONS_NUM);
    q.bindBool(QStringLiteral(":USE_OPTIONS_FOR_NON_FIXED"), USE_OPTIONS_FOR_NON_FIXED);
    q.bindInt(QStringLiteral(":LTI_RESULT_ATTEMPT_TYPE"), LTI_RESULT_ATTEMPT_TYPE);
    q.bindInt(QStringLiteral(":TARGET_PLATFORM"), TARGET_PLATFORM);
    q.bindBool(QStringLiteral(":IS_DEPRECATED"), IS_DEPRECATED);
}

// Hands the snapshot the values that save() changes on top of those the base class covers,
// including the options number and the state of the options themselves. A new field changed by
// save() belongs here too.
void TCourse::keepPending(TSaveSnapshot &snapshot)
{
    TDataRecord::keepPending(snapshot);
    snapshot.keepValue(classesChanged);
    snapshot.keepValue(timeslotsChanged);
    snapshot.keepValue(DRILL_OPTIONS_NUM);
    drillOptions.keepPending(snapshot);
}

// Writes whatever is pending, in an order that matters: the options come first because the course
// row stores their number, and links and timeslots come last because their rows carry COURSE_NUM.
// An error returns false through fail().
bool TCourse::save(TTaskResult &result, TSqlQuery &query)
{
    // on failure every flag is as before, so a retry after the rollback
    // writes the same rows again
    const Flags before = flags();
    const bool classesBefore = classesChanged, timeslotsBefore = timeslotsChanged;
    const int optionsBefore = drillOptions.number, optionsColumnBefore = DRILL_OPTIONS_NUM;
    const bool optionsFlags[4] = {drillOptions.optionsModified, drillOptions.solfegeModified,
                                  drillOptions.chordSymbolsModified, drillOptions.groupingsModified};
    // Puts back the state from before the call. If the options had no number at the start, the
    // number they received is withdrawn too: when they got 57 and the course row then failed, a
    // retry must create them again instead of pointing at a row that was rolled back.
    auto fail = [&]() {
        drillOptions.optionsModified = optionsFlags[0];
        drillOptions.solfegeModified = optionsFlags[1];
        drillOptions.chordSymbolsModified = optionsFlags[2];
        drillOptions.groupingsModified = optionsFlags[3];
        setFlags(before);
        classesChanged = classesBefore;
        timeslotsChanged = timeslotsBefore;
        if (optionsBefore <= 0) {
            drillOptions.number = optionsBefore;
            DRILL_OPTIONS_NUM = optionsColumnBefore;
        }
        return false;
    };
    // Drill options are written for courses and tests that are not being deleted.
    if (!deleted && COURSE_TYPE != ckLesson) {
        // New options bring a new number, so the course row has to be written even if nothing else
        // in it changed.
        if (drillOptions.number <= 0)
            modified = true;
        if ((drillOptions.number <= 0 || drillOptions.isModified()) && !drillOptions.save(result, query))
            return fail();
        // Copies the number into the column field before the row is saved below, otherwise the row
        // would keep pointing at the earlier options.
        if (DRILL_OPTIONS_NUM != drillOptions.number) {
            DRILL_OPTIONS_NUM = drillOptions.number;
            modified = true;
        }
    }
    // Read before the record is saved, so that the test further down does not depend on what that
    // save does to the flag.
    const bool wasDeleted = deleted;
    if (TDataRecord::isModified() && !TDataRecord::save(result, query))
        return fail();
    // A deleted course gets no new links or timeslots.
    if (wasDeleted)
        return true;
    // The whole set of class links is replaced, not just the differences.
    if (classesChanged
        && !query.replaceLinks(result, QStringLiteral("G_COURSE_CLASS"), QStringLiteral("COURSE_NUM"), COURSE_NUM,
                               QStringLiteral("CLASS_NUM"), classes))
        return fail();
    if (timeslotsChanged && !saveTimeslots(result, query))
        return fail();
    // Cleared only after both writes succeeded, so an error leaves the work marked as pending.
    classesChanged = false;
    timeslotsChanged = false;
    return true;
}

// Replaces all timeslots of the course: the old rows are deleted, then the current ones inserted.
// An empty list therefore just removes them. The caller has to roll back on failure, since the
// delete may already have run by then.
bool TCourse::saveTimeslots(TTaskResult &result, TSqlQuery &query)
{
    if (!query.exec(result, QStringLiteral("delete from G_COURSE_TIMESLOT where COURSE_NUM = %1").arg(COURSE_NUM)))
        return false;
    if (!timeslots.isEmpty()) {
        if (!query.prepareInsert(result, QStringLiteral("G_COURSE_TIMESLOT")))
            return false;
        for (const TCourseTimeslot &t : qAsConst(timeslots)) {
            // Takes the number of this course and not the one held in the timeslot, so slots
            // copied from another course are stored under the right one.
            query.bindInt(QStringLiteral(":COURSE_NUM"), COURSE_NUM);
            query.bindInt(QStringLiteral(":TIMESLOT_SEQ"), t.TIMESLOT_SEQ);
            query.bindInt(QStringLiteral(":TIMESLOT_TYPE"), t.TIMESLOT_TYPE);
            query.bindInt(QStringLiteral(":DAY_OF_WEEK"), t.DAY_OF_WEEK);
            // Dates and times that are not valid are flagged as null, which is how open ends
            // survive a save and reload.
            query.bindDate(QStringLiteral(":START_DATE"), t.START_DATE, !t.START_DATE.isValid());
            query.bindDateTime(QStringLiteral(":START_TIME_FROM"), stamp(t.START_TIME_FROM),
                               !t.START_TIME_FROM.isValid());
            query.bindDateTime(QStringLiteral(":START_TIME_TO"), stamp(t.START_TIME_TO), !t.START_TIME_TO.isValid());
            query.bindDate(QStringLiteral(":END_DATE"), t.END_DATE, !t.END_DATE.isValid());
            query.bindInt(QStringLiteral(":TIME_ZONE_NUM"), t.TIME_ZONE_NUM, true, 0);
            query.bindBool(QStringLiteral(":DAYLIGHT_SAVING"), t.DAYLIGHT_SAVING);
            if (!query.exec(result))
                return false;
        }
    }
    timeslotsChanged = false;
    return true;
}

// Gives numbered access to the on/off settings. The numbering must match setOption(); an unknown
// index reads as false.
bool TCourse::option(int index) const
{
    switch (index) {
    case 0: return RESUME;
    case 1: return TEST_TEMPO_CHANGE;
    case 2: return TEST_TELLANSWER;
    case 3: return RESULTS_SHOW_END;
    case 4: return RESULTS_USER_VIEW;
    case 5: return ENTRIES_USER_VIEW;
    default: return false;
    }
}

// Returns true only if the value really changed, and only then marks the course as modified. An
// unknown index changes nothing and returns false, just like a value that was already set.
bool TCourse::setOption(int index, bool value)
{
    bool *field = nullptr;
    switch (index) {
    case 0: field = &RESUME; break;
    case 1: field = &TEST_TEMPO_CHANGE; break;
    case 2: field = &TEST_TELLANSWER; break;
    case 3: field = &RESULTS_SHOW_END; break;
    case 4: field = &RESULTS_USER_VIEW; break;
    case 5: field = &ENTRIES_USER_VIEW; break;
    default: return false;
    }
    if (*field == value)
        return false;
    *field = value;
    modified = true;
    return true;
}

// Works from the stored originals each time, so it can be called again after a change of language
// without translating a translation. Since sort() compares the displayed texts, a sorted list may
// need sorting again afterwards.
void TCourse::translateTexts()
{
    if (!isTranslatable())
        return;
    COURSE_NAME = contentText("g_course.course_name", storedName);
    COURSE_DESC = contentText("g_course.course_desc", storedDescription);
    COPYRIGHT_MESSAGE = contentText("g_course.copyright_message", storedCopyright);
    GROUP_NAME = contentText("g_course.group_name", storedGroupName);
    // The translator is asked directly because contentText() falls back to the original and so
    // cannot show that a translation is missing. With no content translator installed, the name
    // does not count as untranslated.
    const QTranslator *translator = installedContentTranslator();
    nameUntranslated = translator && !storedName.isEmpty()
                       && translator->translate("g_course.course_name", storedName.toUtf8().constData()).isEmpty();
}

// Until the entries are loaded, the figure from the list query is used. That is the highest
// ENTRY_NUM, which equals the count as long as entries are numbered from 1 without gaps.
int TCourse::entryCount() const
{
    return entries.loaded ? entries.size() : initialEntryCount;
}

// Keeps a set overall limit from falling below the sum of the entries. With TIME_LIMIT 600, a
// total of 900 raises it to 900 and returns true, while a total of 300 leaves it alone. A limit of
// 0 means none and stays 0.
bool TCourse::setTotalEntryTime(int seconds)
{
    totalEntryTime = seconds;
    if (TIME_LIMIT > 0 && TIME_LIMIT < seconds) {
        TIME_LIMIT = seconds;
        modified = true;
        return true;
    }
    return false;
}

// Takes the sum from the entries in memory, so they must be loaded first.
bool TCourse::updateTotalEntryTime()
{
    return setTotalEntryTime(entries.totalTimeLimit());
}

// Looks at the overall limit first, then at the entries in memory; entries that are not loaded
// cannot be noticed here. unsupportedEntries() asks the database instead.
bool TCourse::hasTimeLimits() const
{
    if (TIME_LIMIT > 0)
        return true;
    for (const TCourseEntry *e : entries)
        if (e->TIME_LIMIT_SECS > 0)
            return true;
    return false;
}

// Entries without a drill add nothing to the sum.
int TCourse::totalQuestions() const
{
    int sum = 0;
    for (const TCourseEntry *e : entries)
        if (const TCourseEntryDrill *d = e->drill())
            sum += d->QUESTIONS;
    return sum;
}

// Judges by the loaded entries, whereas usesLibraryQuestions() asks the database and works without
// them.
bool TCourse::usesLibraryContent() const
{
    if (COURSE_TYPE == ckLesson)
        return false;
    for (const TCourseEntry *e : entries)
        if (e->usesLibraryContent())
            return true;
    return false;
}

// The answer is in uses; the return value only tells whether the queries ran. On an error uses
// stays false.
bool TCourse::usesLibraryQuestions(TTaskResult &result, TSqlQuery &query, bool &uses) const
{
    uses = false;
    QString sql = QStringLiteral("select 1 from G_COURSE c where c.COURSE_NUM = %1 and (exists (select 1 from "
                                 "G_COURSE_ENTRY_QUESTION q where q.COURSE_NUM = c.COURSE_NUM)")
                      .arg(COURSE_NUM);
    // L_CONTENT_QUESTION need not exist in every database, and a statement naming an absent table
    // would fail as a whole. Firebird's system table is asked first, and the condition is added
    // only if the table is there.
    if (!query.exec(result, QStringLiteral("select 1 from RDB$RELATIONS where RDB$RELATION_NAME = "
                                           "'L_CONTENT_QUESTION'")))
        return false;
    if (query.next())
        sql += QStringLiteral(" or exists (select 1 from G_COURSE_ENTRY_DRILL d join L_CONTENT_QUESTION l on "
                              "l.level_def_num = d.level_def_num where d.COURSE_NUM = c.COURSE_NUM)");
    // Closes the bracket opened before the first exists, so that the or applies only among the
    // library tests and not to the course number.
    sql += QLatin1Char(')');
    if (!query.exec(result, sql))
        return false;
    uses = query.next();
    return true;
}

// Collects the numbers of entries that use library content which is not allowed or topics outside
// the allowed set, and reports in limits whether any time limit is set. It reads the saved entries
// from the database, except for the overall limit, which comes from this object.
bool TCourse::unsupportedEntries(TTaskResult &result, QSqlDatabase db, QList<int> &entryNums, bool &limits,
                                 bool libraryAllowed, const QSet<int> &allowedTopics) const
{
    entryNums.clear();
    limits = false;
    QStringList parts;
    TSqlQuery q(db);
    if (!q.exec(result, QStringLiteral("select 1 from RDB$RELATIONS where RDB$RELATION_NAME = "
                                       "'L_CONTENT_QUESTION'")))
        return false;
    const bool libraryTable = q.next();
    // Two ways lead to library content: questions listed for the entry itself, and a drill whose
    // level has library questions.
    if (!libraryAllowed) {
        parts << QStringLiteral("select distinct q.entry_num from G_COURSE_ENTRY_QUESTION q where q.course_num = %1")
                     .arg(COURSE_NUM);
        if (libraryTable)
            parts << QStringLiteral("select distinct d.entry_num from G_COURSE_ENTRY_DRILL d where d.course_num = "
                                    "%1 and exists (select 1 from L_CONTENT_QUESTION l where l.level_def_num = "
                                    "d.level_def_num)")
                         .arg(COURSE_NUM);
    }
    // An empty set means that all topics are allowed, not none; it also keeps an empty bracket out
    // of the SQL.
    if (!allowedTopics.isEmpty()) {
        QStringList topics;
        QList<int> sorted = allowedTopics.values();
        // A QSet has no fixed order, so sorting gives the same SQL text for the same topics.
        std::sort(sorted.begin(), sorted.end());
        for (int t : qAsConst(sorted))
            topics << QString::number(t);
        parts << QStringLiteral("select distinct d.entry_num from G_COURSE_ENTRY_DRILL d join G_LEVEL gl on "
                                "gl.level_def_num = d.level_def_num where d.course_num = %1 and gl.topic_num not in "
                                "(%2)")
                     .arg(COURSE_NUM)
                     .arg(topics.join(QLatin1Char(',')));
    }
    // The union removes duplicates, so an entry that fails several tests is listed once, in
    // ascending order. With nothing to test, no query runs and the list stays empty.
    if (!parts.isEmpty()) {
        if (!q.exec(result, parts.join(QStringLiteral(" union ")) + QStringLiteral(" order by 1")))
            return false;
        while (q.next())
            entryNums.append(q.valueInt(0));
    }
    limits = TIME_LIMIT > 0;
    // The entries are queried only if the overall limit has not settled the question already.
    if (!limits) {
        if (!q.exec(result, QStringLiteral("select TIME_LIMIT_SECS from G_COURSE_ENTRY where TIME_LIMIT_SECS > 0 "
                                           "and COURSE_NUM = %1")
                                .arg(COURSE_NUM)))
            return false;
        limits = q.next();
    }
    return true;
}

// Tells through exist whether anyone has a row in g_course_user for this course. The answer is
// kept in the object, so a caller that needs the present state passes refresh. On an error exist
// and the kept answer stay as they were.
bool TCourse::hasResults(TTaskResult &result, QSqlDatabase db, bool &exist, bool refresh)
{
    // Lessons are reported as having results without a query, and an unnumbered course as having
    // none.
    if (COURSE_TYPE == ckLesson) {
        exist = true;
        return true;
    }
    if (COURSE_NUM == 0) {
        exist = false;
        return true;
    }
    if (!refresh && resultsChecked) {
        exist = resultsExist;
        return true;
    }
    TSqlQuery q(db);
    // The left join keeps rows of g_course_user that have no result row, so being started is
    // enough. For a course, rows that also carry a test number are excluded, as they belong to a
    // test.
    const QString sql =
        COURSE_TYPE == ckTest
            ? QStringLiteral("select first 1 cu.test_num from g_course_user cu left join g_course_result cr on "
                             "cu.course_user_num = cr.course_user_num where cu.test_num = :COURSE_NUM ")
            : QStringLiteral("select first 1 cu.course_num from g_course_user cu left join g_course_result cr on "
                             "cu.course_user_num = cr.course_user_num where cu.course_num = :COURSE_NUM and "
                             "cu.test_num is null ");
    if (!q.prepare(result, sql))
        return false;
    q.bindInt(QStringLiteral(":COURSE_NUM"), COURSE_NUM);
    if (!q.exec(result))
        return false;
    resultsExist = q.next();
    resultsChecked = true;
    exist = resultsExist;
    return true;
}

// The country restricts stock courses that name at least one country; everything else matches.
// Case is ignored.
bool TCourse::countryMatches(const QString &code) const
{
    if (!isStockRecordNum(COURSE_NUM) || countries.isEmpty())
        return true;
    for (const QString &c : countries)
        if (c.compare(code, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Applies the filter to a course in memory. Selection 1 keeps stock courses, 2 keeps the others,
// and other values keep both.
bool TCourse::passesFilter(const TCourseFilter &f) const
{
    const bool builtIn = isStockRecordNum(COURSE_NUM);
    if (f.selection == 1 && !builtIn)
        return false;
    if (f.selection == 2 && builtIn)
        return false;
    switch (COURSE_TYPE) {
    case ckCourse:
        if (!f.showCourses)
            return false;
        // A course or test that is not stock passes at this point, so neither country nor HIDDEN
        // can remove it. Lessons go on to the HIDDEN test whether they are stock or not.
        if (!builtIn)
            return true;
        break;
    case ckTest:
        if (!f.showTests)
            return false;
        if (!builtIn)
            return true;
        // The country is checked for stock tests only, and not at all when the filter accepts all
        // countries.
        if (!f.allCountries && !countryMatches(f.country))
            return false;
        break;
    case ckLesson:
        if (!f.showLessons)
            return false;
        break;
    default:
        return false;
    }
    return !(f.hideHidden && HIDDEN);
}

// Shortens a name for display below its group heading: "Scales - Major" in group "Scales" gives
// "Major". The full name is returned if the group is empty, does not start the name (case counts),
// or would leave nothing but spaces and dashes.
QString TCourse::nameWithoutGroup() const
{
    if (GROUP_NAME.isEmpty() || !COURSE_NAME.startsWith(GROUP_NAME) || COURSE_NAME.size() <= GROUP_NAME.size())
        return COURSE_NAME;
    int i = GROUP_NAME.size();
    while (i < COURSE_NAME.size() && (COURSE_NAME.at(i) == QLatin1Char(' ') || COURSE_NAME.at(i) == QLatin1Char('-')))
        ++i;
    if (i >= COURSE_NAME.size())
        return COURSE_NAME;
    return COURSE_NAME.mid(i);
}

// Returns the first problem found as a message for the user, or an empty string if the course may
// be saved.
QString TCourse::validationError(QSqlDatabase db) const
{
    const QString kind = courseKindName(COURSE_TYPE, false).toLower();
    if (COURSE_NAME.trimmed().isEmpty())
        return tr("Each %1 must have a name!").arg(kind);
    // A description is demanded only of courses and tests that can be deleted.
    if (CAN_DELETE && COURSE_TYPE != ckLesson && COURSE_DESC.trimmed().isEmpty())
        return tr("Each %1 must have a description!").arg(kind);
    if (COURSE_TYPE != ckLesson && RETAKE < 0)
        return tr("The number of attempts must be 0 or greater");
    // The limits come from the column sizes in the database; a size of 0 or less switches the
    // check off. With room for 100 characters, a text of 104 is reported as 4 too many.
    const int descMax = courseDescMaxChars(db);
    if (descMax > 0 && COURSE_DESC.size() > descMax)
        return tr("Your %1 description is too long - you have %2 characters too many.")
            .arg(kind)
            .arg(COURSE_DESC.size() - descMax);
    const int copyMax = copyrightMaxChars(db);
    if (copyMax > 0 && COPYRIGHT_MESSAGE.size() > copyMax)
        return tr("Your %1 copyright message is too long - you have %2 characters too many.")
            .arg(kind)
            .arg(COPYRIGHT_MESSAGE.size() - copyMax);
    const int nameMax = courseNameMaxChars(db);
    if (nameMax > 0 && COURSE_NAME.size() > nameMax)
        return tr("Your %1 name is too long - you have %2 characters too many.")
            .arg(kind)
            .arg(COURSE_NAME.size() - nameMax);
    return QString();
}

// Describes the overall limit and the sum of the entry limits, both held in seconds, in whole
// minutes rounded down: an overall 1800 with entries of 600 gives 30 and 10 minutes.
QString TCourse::timeLimitText() const
{
    const int t = TIME_LIMIT, e = totalEntryTime;
    const bool test = COURSE_TYPE == ckTest;
    // An overall limit that is absent or smaller than the entries' sum is not shown; the entries
    // alone decide the text, and without them it is unlimited.
    if (t <= 0 || t < e) {
        if (e <= 0)
            return tr("Unlimited");
        // From 60 to 119 seconds the division gives 1, which needs the singular wording.
        if (e >= 60 && e < 120)
            return tr("Entries 1 minute");
        return tr("Entries %1 minutes").arg(e / 60);
    }
    // Both figures are shown only if they differ; equal ones fall through to the shorter text.
    if (e > 0 && e != t)
        return (test ? tr("Whole test %1 minutes, entries %2 minutes") : tr("Whole course %1 minutes, entries %2 minutes"))
            .arg(t / 60)
            .arg(e / 60);
    const int m = t / 60;
    if (m == 1)
        return test ? tr("Whole test 1 minute") : tr("Whole course 1 minute");
    return (test ? tr("Whole test %1 minutes") : tr("Whole course %1 minutes")).arg(m);
}

bool TCourse::canStartAttempt() const
{
    return attemptsAllowAnother(RETAKE, attempts);
}

QString TCourse::courseKindName(int courseType, bool plural)
{
    switch (courseType) {
    case ckCourse: return plural ? tr("Courses") : tr("Course");
    case ckTest: return plural ? tr("Tests") : tr("Test");
    case ckLesson: return plural ? tr("Lessons") : tr("Lesson");
    default: return QString();
    }
}

int TCourse::courseNameMaxChars(QSqlDatabase db)
{
    return TSqlQuery::fieldMaxChars(db, QStringLiteral("G_COURSE"), QStringLiteral("COURSE_NAME"));
}

int TCourse::courseDescMaxChars(QSqlDatabase db)
{
    return TSqlQuery::fieldMaxChars(db, QStringLiteral("G_COURSE"), QStringLiteral("COURSE_DESC"));
}

int TCourse::copyrightMaxChars(QSqlDatabase db)
{
    return TSqlQuery::fieldMaxChars(db, QStringLiteral("G_COURSE"), QStringLiteral("COPYRIGHT_MESSAGE"));
}

// Fills the list with the entries of a course and then attaches their question numbers. It needs
// no TCourse object, as the list and the course number are passed in. The list is emptied first
// and made the owner of the entries created here.
bool TCourse::loadEntries(TCourseEntryList &list, TTaskResult &result, TSqlQuery &q, int courseNum, bool translate)
{
    list.clear();
    list.setOwning(true);
    // The left joins keep entries that have no drill row, or whose level is gone; an inner join
    // would make them vanish from the course.
    if (!q.exec(result, QStringLiteral("SELECT ge.*, ged.*, gl.syllabus_num, gl.topic_num, "
                                       "gl.use_content_percentage FROM g_course_entry ge  LEFT JOIN "
                                       "g_course_entry_drill ged    ON (ge.course_num = ged.course_num AND "
                                       "ge.entry_num = ged.entry_num)  LEFT JOIN g_level gl    ON "
                                       "(ged.level_def_num = gl.level_def_num) WHERE ge.course_num = %1 ORDER BY "
                                       "ge.entry_num")
                            .arg(courseNum)))
        return false;
    const QSqlRecord rec = q.record();
    // COURSE_NUM and ENTRY_NUM occur in both ge and ged. QSqlRecord::indexOf returns the first
    // match, which is the one from ge and is filled even without a drill row. Positions are looked
    // up once, not for each row.
    auto col = [&rec](const char *name) { return rec.indexOf(QLatin1String(name)); };
    const int cEntry = col("ENTRY_NUM"), cType = col("ENTRY_TYPE"), cTitle = col("ENTRY_TITLE"),
              cAuto = col("ENTRY_TITLE_IS_AUTO"), cIndent = col("ENTRY_INDENT"), cLimit = col("TIME_LIMIT_SECS"),
              cWarn = col("WARNING_TIME_SECS"), cAlert = col("TIMER_ALERT_TYPE"), cDesc = col("DISPLAY_DESC"),
              cLesson = col("LESSON_NUM"), cAutoPlay = col("LESSON_PLAYBACK_AUTO"), cTest = col("TEST_NUM"),
              cPassReq = col("TEST_PASS_REQUIRED"), cPassPerc = col("TEST_PASS_PERCENTAGE"),
              cUseMax = col("TEST_USE_MAX_ATTEMPTS"), cMax = col("TEST_MAX_ATTEMPTS"), cPlays = col("PLAYS"),
              cPlays2 = col("PLAYS_2"), cQuestions = col("QUESTIONS"), cLevel = col("LEVEL_DEF_NUM"),
              cMarks = col("MARKS_PER_QUESTION"), cRandom = col("CONTENT_QUESTIONS_RANDOM"),
              cUsePerc = col("USE_ASSESSMENT_PERCENTAGES"), cFwd = col("PERC_FORWARD"),
              cBack = col("PERC_BACKWARD"), cReset = col("PERC_RESET_QUESTIONS"), cFR = col("PERC_F_REPEAT"),
              cFL = col("PERC_F_LESSONS"), cFC = col("PERC_F_CONTINUE"), cBR = col("PERC_B_REPEAT"),
              cBL = col("PERC_B_LESSONS"), cBC = col("PERC_B_CONTINUE"), cSR = col("PERC_S_REPEAT"),
              cSL = col("PERC_S_LESSONS"), cSC = col("PERC_S_CONTINUE"), cSyl = col("SYLLABUS_NUM"),
              cTopic = col("TOPIC_NUM"), cContent = col("USE_CONTENT_PERCENTAGE");
    while (q.next()) {
        auto *e = new TCourseEntry;
        e->COURSE_NUM = courseNum;
        e->ENTRY_NUM = q.valueInt(cEntry);
        e->ENTRY_TYPE = q.valueInt(cType);
        e->storedTitle = e->title = q.valueString(cTitle);
        e->ENTRY_TITLE_IS_AUTO = q.valueBool(cAuto);
        e->ENTRY_INDENT = q.valueInt(cIndent);
        e->TIME_LIMIT_SECS = q.valueInt(cLimit);
        e->WARNING_TIME_SECS = q.valueInt(cWarn);
        e->TIMER_ALERT_TYPE = q.valueInt(cAlert);
        e->DISPLAY_DESC = q.valueString(cDesc);
        e->LESSON_NUM = q.valueInt(cLesson);
        e->LESSON_PLAYBACK_AUTO = q.valueBool(cAutoPlay);
        e->TEST_NUM = q.valueInt(cTest);
        e->TEST_PASS_REQUIRED = q.valueBool(cPassReq);
        e->TEST_PASS_PERCENTAGE = q.valueInt(cPassPerc);
        e->TEST_USE_MAX_ATTEMPTS = q.valueBool(cUseMax);
        e->TEST_MAX_ATTEMPTS = q.valueInt(cMax);
        // Only the displayed title is translated; storedTitle keeps the database text.
        if (translate)
            e->title = contentText("g_course_entry.entry_title", e->storedTitle);
        if (TCourseEntry::kindHasDrill(e->ENTRY_TYPE)) {
            TCourseEntryDrill *d = e->ensureDrill();
            d->isNew = false;
            // A null in PLAYS is taken as the sign that the left join found no drill row. The
            // drill then keeps its default values.
            if (!q.valueAt(cPlays).isNull()) {
                d->PLAYS = q.valueInt(cPlays);
                d->PLAYS_2 = q.valueInt(cPlays2);
                d->QUESTIONS = q.valueInt(cQuestions);
                d->LEVEL_DEF_NUM = q.valueInt(cLevel);
                d->MARKS_PER_QUESTION = q.valueInt(cMarks);
                d->CONTENT_QUESTIONS_RANDOM = q.valueBool(cRandom);
                d->USE_ASSESSMENT_PERCENTAGES = q.valueBool(cUsePerc);
                d->PERC_FORWARD = q.valueInt(cFwd);
                d->PERC_BACKWARD = q.valueInt(cBack);
                d->PERC_RESET_QUESTIONS = q.valueBool(cReset);
                d->PERC_F_REPEAT = q.valueBool(cFR);
                d->PERC_F_LESSONS = q.valueBool(cFL);
                d->PERC_F_CONTINUE = q.valueBool(cFC);
                d->PERC_B_REPEAT = q.valueBool(cBR);
                d->PERC_B_LESSONS = q.valueBool(cBL);
                d->PERC_B_CONTINUE = q.valueBool(cBC);
                d->PERC_S_REPEAT = q.valueBool(cSR);
                d->PERC_S_LESSONS = q.valueBool(cSL);
                d->PERC_S_CONTINUE = q.valueBool(cSC);
            } else {
                d->isNew = true; // no drill row on file: written with the next save
            }
            d->syllabusNum = q.valueInt(cSyl);
            d->topicNum = q.valueInt(cTopic);
            d->levelContentPercentage = q.valueInt(cContent);
        }
        // Filling the fields must not make the entry look edited, so the flags are reset after the
        // last assignment.
        e->clearFlags();
        list.add(e);
    }
    if (!q.exec(result, QStringLiteral("SELECT entry_num, question_num FROM g_course_entry_question WHERE course_num "
                                       "= %1 ORDER BY entry_num, question_seq_num")
                            .arg(courseNum)))
        return false;
    bool anyRow = false;
    // Drills that lost a question number. With 12 and 15 on file and 15 unknown, questions holds
    // 12 while loadedQuestions ends up as 12, -1, so the two lists differ.
    QSet<TCourseEntryDrill *> dropped;
    // Without a registered check, every question number on file is accepted.
    ICourseQuestionCheck *check = courseQuestionCheck();
    while (q.next()) {
        anyRow = true;
        const int i = list.indexOfEntryNum(q.valueInt(0));
        TCourseEntryDrill *d = i >= 0 ? list.at(i)->drill() : nullptr;
        const int question = q.valueInt(1);
        // Rows whose entry is missing or has no drill are passed over; a drill that exists but
        // names an unknown question is remembered as well.
        if (!d || (check && !check->questionExists(question))) {
            if (d)
                dropped.insert(d);
            continue;
        }
        d->questions.append(question);
    }
    if (anyRow)
        for (TCourseEntry *e : list)
            if (TCourseEntryDrill *d = e->heldDrill())
                d->loadedQuestions = d->questions;
    // rows of unknown questions are rewritten without them at the next save
    for (TCourseEntryDrill *d : qAsConst(dropped))
        d->loadedQuestions.append(-1);
    // Set once both queries have succeeded; from then on entryCount() counts a course's own list.
    list.loaded = true;
    return true;
}

// ---------------------------------------------------------------------------

bool TCourseList::IMissingCourseHandler::courseMissing(TTaskResult &, int, int)
{
    return true;
}

// Adds the selected courses to the list without emptying it; reload() does that first. Most
// follow-up queries reuse the same where text, so it must always start a where clause and refer to
// G_COURSE as c. If a later query fails, the courses already added stay in the list.
bool TCourseList::load(TTaskResult &result, QSqlDatabase db, int appNum, const QString &country, int courseNum,
                       int userNum, int courseType)
{
    QString where;
    // A course number outranks the user, and the user outranks the application. The country and
    // courseType are used only in the branch for a user.
    if (courseNum != 0) {
        where = QStringLiteral(" where (c.course_num = %1)").arg(courseNum);
    } else if (userNum != 0) {
        where = QStringLiteral(" where c.COURSE_TYPE = %1").arg(courseType)
                + (courseType == 1 ? testFilterSql(QStringLiteral("c"), country, appNum, userNum)
                                   : courseFilterSql(QStringLiteral("c"), country, appNum, userNum));
    } else if (!allApplications(appNum)) {
        where = QStringLiteral(" where (c.app_num = %1) and (c.course_num not between 900000 and 999999)").arg(appNum);
    } else {
        where = QStringLiteral(" where (1 = 1)");
    }
    TSqlQuery q(db);
    // The ordering by COURSE_NUM here is replaced by sort() in reload(); load() itself does not
    // sort.
    if (!q.exec(result, QStringLiteral("select c.*, %1 from G_COURSE c %2 order by c.COURSE_NUM")
                            .arg(courseEntryStatsColumns(), where)))
        return false;
    const QSqlRecord rec = q.record();
    auto col = [&rec](const char *name) { return rec.indexOf(QLatin1String(name)); };
    const int cNum = col("COURSE_NUM"), cName = col("COURSE_NAME"), cDesc = col("COURSE_DESC"),
              cCopy = col("COPYRIGHT_MESSAGE"), cGroup = col("GROUP_NAME"), cType = col("COURSE_TYPE"),
              cApp = col("APP_NUM"), cResume = col("RESUME"), cCanDelete = col("CAN_DELETE"),
              cLimit = col("TIME_LIMIT"), cRetake = col("RETAKE"), cHidden = col("HIDDEN"),
              cTell = col("TEST_TELLANSWER"), cTempo = col("TEST_TEMPO_CHANGE"), cShowEnd = col("RESULTS_SHOW_END"),
              cUserView = col("RESULTS_USER_VIEW"), cEntriesView = col("ENTRIES_USER_VIEW"),
              cScore = col("SCORE_DISPLAY"), cTopic = col("LESSON_TOPIC_NUM"), cSort = col("SORT_KEY"),
              cImported = col("IMPORTED"), cLock = col("LOCK_WHEN_IMPORTED"), cTranslate = col("TRANSLATE"),
              cWarn = col("WARNING_TIME_SECS"), cAlert = col("TIMER_ALERT_TYPE"), cOptions = col("DRILL_OPTIONS_NUM"),
              cNonFixed = col("USE_OPTIONS_FOR_NON_FIXED"), cLti = col("LTI_RESULT_ATTEMPT_TYPE"),
              cPlatform = col("TARGET_PLATFORM"), cDeprecated = col("IS_DEPRECATED"),
              cCount = col("INITIAL_ENTRY_COUNT"), cTotal = col("TOTAL_ENTRY_TIME");
    while (q.next()) {
        auto *c = new TCourse;
        c->COURSE_NUM = q.valueInt(cNum);
        c->storedName = c->COURSE_NAME = q.valueString(cName);
        c->storedDescription = c->COURSE_DESC = q.valueString(cDesc);
        c->storedCopyright = c->COPYRIGHT_MESSAGE = q.valueString(cCopy);
        c->storedGroupName = c->GROUP_NAME = q.valueString(cGroup);
        c->COURSE_TYPE = q.valueInt(cType);
        c->APP_NUM = q.valueInt(cApp);
        c->RESUME = q.valueBool(cResume);
        c->CAN_DELETE = q.valueBool(cCanDelete);
        c->TIME_LIMIT = q.valueInt(cLimit);
        c->RETAKE = q.valueInt(cRetake);
        c->HIDDEN = q.valueBool(cHidden);
        c->TEST_TELLANSWER = q.valueBool(cTell);
        c->TEST_TEMPO_CHANGE = q.valueBool(cTempo);
        c->RESULTS_SHOW_END = q.valueBool(cShowEnd);
        c->RESULTS_USER_VIEW = q.valueBool(cUserView);
        c->ENTRIES_USER_VIEW = q.valueBool(cEntriesView);
        c->SCORE_DISPLAY = q.valueInt(cScore);
        c->LESSON_TOPIC_NUM = q.valueInt(cTopic);
        c->SORT_KEY = q.valueString(cSort);
        c->IMPORTED = q.valueBool(cImported);
        c->LOCK_WHEN_IMPORTED = q.valueBool(cLock);
        c->TRANSLATE = q.valueBool(cTranslate);
        c->WARNING_TIME_SECS = q.valueInt(cWarn);
        c->TIMER_ALERT_TYPE = q.valueInt(cAlert);
        c->DRILL_OPTIONS_NUM = q.valueInt(cOptions);
        // The options must carry the same number as the column, or save() would take them for new
        // and create a second set.
        c->drillOptions.number = c->DRILL_OPTIONS_NUM;
        c->USE_OPTIONS_FOR_NON_FIXED = q.valueBool(cNonFixed);
        c->LTI_RESULT_ATTEMPT_TYPE = q.valueInt(cLti);
        c->TARGET_PLATFORM = q.valueInt(cPlatform);
        c->IS_DEPRECATED = q.valueBool(cDeprecated);
        c->initialEntryCount = q.valueInt(cCount);
        c->totalEntryTime = q.valueInt(cTotal);
        c->loadedRetake = c->RETAKE;
        // Has to follow COURSE_NUM, TRANSLATE and the stored texts, because these decide whether
        // and what to translate.
        c->translateTexts();
        add(c);
    }
    // Loading for a user stops here: timeslots are read, while countries and the contents of the
    // drill options are not. The other branches do the opposite.
    if (userNum != 0)
        return loadTimeslots(result, q);

    TCourseFinder countries(*this);
    // The added condition begins with "and", which is why the branch without any restriction still
    // supplies (1 = 1).
    if (!q.exec(result, QStringLiteral("select c.COURSE_NUM, cc.COUNTRY from G_COURSE c, G_COURSE_COUNTRY cc") + where
                            + QStringLiteral(" and cc.course_num = c.course_num order by c.COURSE_NUM, cc.COUNTRY")))
        return false;
    while (q.next()) {
        TCourse *c = countries.find(q.valueInt(0));
        const QString code = q.valueString(1);
        // Codes that differ only in case are kept once.
        if (c && !c->countries.contains(code, Qt::CaseInsensitive))
            c->countries.append(code);
    }

    TCourseFinder options(*this);
    if (!q.exec(result, QStringLiteral("select c.COURSE_NUM, gdo.* from G_COURSE c, G_DRILL_OPTIONS gdo") + where
                            + QStringLiteral(" and gdo.DRILL_OPTIONS_NUM = c.DRILL_OPTIONS_NUM order by COURSE_NUM")))
        return false;
    TDrillOptionsFields of;
    of.locate(q.record());
    while (q.next())
        if (TCourse *c = options.find(q.valueInt(0))) {
            c->drillOptions.readOptionsRow(q, of);
            // Set again after the row was read, so that number and DRILL_OPTIONS_NUM agree
            // whatever the read did to it.
            c->drillOptions.number = c->DRILL_OPTIONS_NUM;
        }

    TCourseFinder solfege(*this);
    if (!q.exec(result, QStringLiteral("select c.COURSE_NUM, gss.* from G_COURSE c, G_DRILL_SOLFEGE gss") + where
                            + QStringLiteral(" and gss.DRILL_OPTIONS_NUM = c.DRILL_OPTIONS_NUM order by c.COURSE_NUM, "
                                             "gss.SYLLABLES_MOVABLE")))
        return false;
    TDrillSolfegeFields sf;
    sf.locate(q.record());
    while (q.next())
        if (TCourse *c = solfege.find(q.valueInt(0)))
            c->drillOptions.readSolfegeRow(q, sf);

    TCourseFinder symbols(*this);
    if (!q.exec(result, QStringLiteral("select c.COURSE_NUM, cs.* from G_COURSE c, G_DRILL_CHORD_SYMBOL cs") + where
                            + QStringLiteral(" and cs.DRILL_OPTIONS_NUM = c.DRILL_OPTIONS_NUM order by c.COURSE_NUM, "
                                             "cs.SYMBOL_NUM")))
        return false;
    TDrillChordSymbolFields cf;
    cf.locate(q.record());
    while (q.next())
        if (TCourse *c = symbols.find(q.valueInt(0)))
            c->drillOptions.readChordSymbolRow(q, cf);
    // Reading the rows may have raised change flags; without this a freshly loaded course could
    // count as modified.
    for (TCourse *c : *this)
        c->drillOptions.setAllModified(false);
    return true;
}

// Replaces the contents of the list, which invalidates pointers to its earlier courses. It sorts
// even after an error, so a partly filled list is in order too.
bool TCourseList::reload(TTaskResult &result, QSqlDatabase db, int appNum, const QString &country, int courseNum,
                         int userNum, int courseType)
{
    clear();
    const bool ok = load(result, db, appNum, country, courseNum, userNum, courseType);
    sort();
    return ok;
}

// Loads one course through a temporary list and returns null with the reason in result if that
// fails. The country has no effect, because load() ignores it when a course number is given.
TCourse *TCourseList::loadCourse(TTaskResult &result, QSqlDatabase db, int courseNum, const QString &country)
{
    TCourseList list;
    const int app = programSettings() ? programSettings()->appNum : 0;
    if (!list.load(result, db, app, country, courseNum, 0, 0))
        return nullptr;
    list.sort();
    if (list.size() != 1) {
        result.set(QCoreApplication::translate("TCourseList", "Course %1 is not on file.").arg(courseNum),
                   TTaskResult::etGeneralError);
        return nullptr;
    }
    // Taking the course out of the local list keeps it alive when that list goes away; the caller
    // then has to delete it.
    return list.takeAt(0);
}

// Rebuilds the class numbers of all courses in the list. They are emptied before the query, so an
// error leaves them empty. Links to courses that are not listed are skipped.
bool TCourseList::loadClassLinks(TTaskResult &result, QSqlDatabase db)
{
    for (TCourse *c : *this)
        c->classes.clear();
    TSqlQuery q(db);
    if (!q.exec(result, QStringLiteral("select COURSE_NUM, CLASS_NUM from G_COURSE_CLASS order by COURSE_NUM, "
                                       "CLASS_NUM")))
        return false;
    TCourseFinder finder(*this);
    while (q.next()) {
        TCourse *c = finder.find(q.valueInt(0));
        if (c && !c->classes.contains(q.valueInt(1)))
            c->classes.append(q.valueInt(1));
    }
    return true;
}

// Reads the whole timeslot table and keeps the rows of listed courses. Slots are appended to those
// present, so the courses should be freshly loaded; otherwise slots would appear twice.
bool TCourseList::loadTimeslots(TTaskResult &result, TSqlQuery &q)
{
    if (!q.exec(result, QStringLiteral("select * from G_COURSE_TIMESLOT order by COURSE_NUM, TIMESLOT_SEQ")))
        return false;
    const QSqlRecord rec = q.record();
    const int cNum = rec.indexOf(QStringLiteral("COURSE_NUM")), cSeq = rec.indexOf(QStringLiteral("TIMESLOT_SEQ")),
              cType = rec.indexOf(QStringLiteral("TIMESLOT_TYPE")), cDay = rec.indexOf(QStringLiteral("DAY_OF_WEEK")),
              cStart = rec.indexOf(QStringLiteral("START_DATE")), cFrom = rec.indexOf(QStringLiteral("START_TIME_FROM")),
              cTo = rec.indexOf(QStringLiteral("START_TIME_TO")), cEnd = rec.indexOf(QStringLiteral("END_DATE")),
              cZone = rec.indexOf(QStringLiteral("TIME_ZONE_NUM")),
              cDst = rec.indexOf(QStringLiteral("DAYLIGHT_SAVING"));
    TCourseFinder finder(*this);
    while (q.next()) {
        TCourseTimeslot t;
        t.COURSE_NUM = q.valueInt(cNum);
        TCourse *c = finder.find(t.COURSE_NUM);
        if (!c)
            continue;
        t.TIMESLOT_SEQ = q.valueInt(cSeq);
        t.TIMESLOT_TYPE = q.valueInt(cType);
        t.DAY_OF_WEEK = q.valueInt(cDay);
        t.START_DATE = q.valueDate(cStart);
        t.START_TIME_FROM = timeOf(q.valueAt(cFrom));
        t.START_TIME_TO = timeOf(q.valueAt(cTo));
        t.END_DATE = q.valueDate(cEnd);
        t.TIME_ZONE_NUM = q.valueInt(cZone);
        t.DAYLIGHT_SAVING = q.valueBool(cDst);
        c->timeslots.append(t);
    }
    return true;
}

// Puts stock courses after the others, then orders by group, sort key, name and finally number.
// The number settles ties, so equal names keep a predictable order. Displayed texts are compared,
// so the order depends on the language.
void TCourseList::sort()
{
    std::stable_sort(items.begin(), items.end(), [](const TCourse *a, const TCourse *b) {
        const bool aStock = isStockRecordNum(a->COURSE_NUM), bStock = isStockRecordNum(b->COURSE_NUM);
        if (aStock != bStock)
            return !aStock;
        int c = TLocaleText::compare(a->GROUP_NAME, b->GROUP_NAME);
        if (c == 0)
            c = TLocaleText::compare(a->SORT_KEY, b->SORT_KEY);
        if (c == 0)
            c = TLocaleText::compare(a->COURSE_NAME, b->COURSE_NAME);
        if (c != 0)
            return c < 0;
        return a->COURSE_NUM < b->COURSE_NUM;
    });
}

int TCourseList::indexOfNum(int courseNum) const
{
    for (int i = 0; i < size(); ++i)
        if (at(i)->COURSE_NUM == courseNum)
            return i;
    return -1;
}

// Finds another course of the same type with the same displayed name, ignoring case. The course
// itself is recognised by its number, and deleted ones do not block a name. Returns -1 if the name
// is free.
int TCourseList::indexOfOtherWithName(const TCourse &course) const
{
    for (int i = 0; i < size(); ++i) {
        const TCourse *c = at(i);
        if (c->COURSE_NUM != course.COURSE_NUM && c->COURSE_TYPE == course.COURSE_TYPE && !c->deleted
            && c->COURSE_NAME.compare(course.COURSE_NAME, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString TCourseList::copyrightOf(int courseNum) const
{
    const TCourse *c = findNum(courseNum);
    return c ? c->COPYRIGHT_MESSAGE : QString();
}

void TCourseList::translateTexts()
{
    for (TCourse *c : *this)
        c->translateTexts();
}

// Replaces the list of numbers; applications 0, 3 and 4 get the translatable courses of every
// application.
void TCourseList::translatableNumbers(QList<int> &numbers, int appNum) const
{
    numbers.clear();
    for (const TCourse *c : *this) {
        if (!allApplications(appNum) && c->APP_NUM != appNum)
            continue;
        if (c->isTranslatable())
            numbers.append(c->COURSE_NUM);
    }
}

// Changes the lists in memory only. classesChanged is not set, so this alone does not make save()
// rewrite the links.
void TCourseList::removeClassLinks(int classNum, int appNum)
{
    for (TCourse *c : *this)
        if (c->APP_NUM == appNum)
            c->classes.removeAll(classNum);
}

// Empties the attempts held in memory; the answer kept by hasResults() is not reset, so ask it
// with refresh afterwards.
void TCourseList::clearResults()
{
    for (TCourse *c : *this)
        c->attempts.clear();
}

// ---------------------------------------------------------------------------

QString courseEntryStatsColumns()
{
    // The subqueries refer to the outer table as c, so the query using them must give G_COURSE
    // that alias. Entries numbered 1 to 3 with limits of 60, 0 and 120 seconds yield 3 and 180.
    return QStringLiteral(
        "(select max(e.ENTRY_NUM) from G_COURSE_ENTRY e where e.COURSE_NUM = c.COURSE_NUM) as INITIAL_ENTRY_COUNT, "
        "(select sum(e.TIME_LIMIT_SECS) from G_COURSE_ENTRY e where e.COURSE_NUM = c.COURSE_NUM) as "
        "TOTAL_ENTRY_TIME");
}

int newCourseNum(TTaskResult &result, QSqlDatabase db)
{
    TSqlQuery q(db);
    return q.getTableKey(result, QStringLiteral("G_COURSE"));
}

int newCourseUserNum(TTaskResult &result, QSqlDatabase db)
{
    TSqlQuery q(db);
    return q.getTableKey(result, QStringLiteral("G_COURSE_USER"));
}

// Reserves a new number and lets the database procedure copy the course to it. Any result below 1
// means failure, so callers should test for that and not just for -1.
int copyCourse(TTaskResult &result, int fromCourseNum, QSqlDatabase db)
{
    const int num = newCourseNum(result, db);
    if (num < 1)
        return num;
    TSqlQuery q(db);
    if (!q.exec(result, QStringLiteral("execute procedure PROC_COURSE_COPY(%1,%2)").arg(fromCourseNum).arg(num)))
        return -1;
    return num;
}

// Works on the database alone. A TCourse that has already answered hasResults() keeps that answer
// until it is asked with refresh.
bool clearCourseResults(TTaskResult &result, int courseNum, QSqlDatabase db)
{
    TSqlQuery q(db);
    return q.exec(result, QStringLiteral("execute procedure CLEARRES_COURSE(%1)").arg(courseNum));
}

// Makes sure the course is linked to class 1, adding the link if it is missing. True means the
// link is there afterwards; false means a database error, not a missing link.
bool courseHasClass(TTaskResult &result, int courseNum, QSqlDatabase db)
{
    TSqlQuery q(db);
    if (!q.exec(result,
                QStringLiteral("select 1 from G_COURSE_CLASS where COURSE_NUM=%1 and CLASS_NUM=%2").arg(courseNum).arg(1)))
        return false;
    if (q.next())
        return true;
    return q.exec(result, QStringLiteral("insert into G_COURSE_CLASS(COURSE_NUM,CLASS_NUM) values (%1,%2)")
                              .arg(courseNum)
                              .arg(1));
}

namespace {
// Lists the number and stored name of the courses or tests that a user has rows for. For tests the
// join runs over TEST_NUM and the type is 1, otherwise over COURSE_NUM with type 0.
bool userNameList(TTaskResult &result, QSqlDatabase db, QList<QPair<int, QString>> &list, int userNum, bool tests)
{
    list.clear();
    TSqlQuery q(db);
    const QString sql =
        QStringLiteral("select distinct c.COURSE_NUM, c.COURSE_NAME, upper(c.SORT_KEY), upper(c.COURSE_NAME) from "
                       "G_COURSE c join G_COURSE_USER cu on cu.%1 = c.COURSE_NUM where cu.USER_NUM = %2 and "
                       "c.COURSE_TYPE = %3 order by 3, 4")
            .arg(tests ? QStringLiteral("TEST_NUM") : QStringLiteral("COURSE_NUM"))
            .arg(userNum)
            .arg(tests ? 1 : 0);
    if (!q.exec(result, sql))
        return false;
    while (q.next())
        list.append(qMakePair(q.valueInt(0), q.valueString(1)));
    return true;
}
} // namespace

bool userCourseNameList(TTaskResult &result, QSqlDatabase db, QList<QPair<int, QString>> &list, int userNum)
{
    return userNameList(result, db, list, userNum, false);
}

bool userTestNameList(TTaskResult &result, QSqlDatabase db, QList<QPair<int, QString>> &list, int userNum)
{
    return userNameList(result, db, list, userNum, true);
}

// The result begins with " and" and must be appended to a where clause in which alias names the
// course table.
QString courseFilterSql(const QString &alias, const QString &country, int appNum, int userNum)
{
    return listConditions(alias + QStringLiteral(".course_num"), alias, country, appNum, userNum);
}

// Differs from courseFilterSql() only for the alias "v": the number is then v.test_num, while
// hidden and app_num are still looked up under that alias.
QString testFilterSql(const QString &alias, const QString &country, int appNum, int userNum)
{
    // the report views ("v") carry a test's number as test_num; G_COURSE keeps it in course_num
    const QString column = alias == QLatin1String("v") ? QStringLiteral(".test_num") : QStringLiteral(".course_num");
    return listConditions(alias + column, alias, country, appNum, userNum);
}
