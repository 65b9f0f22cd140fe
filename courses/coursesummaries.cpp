/*
 * Turns the rows of entry and result queries into the summaries of the course or test that each
 * row names. Each reader makes sure its query is running, finds the record through the target,
 * places the row by its entry or attempt number and finally checks whether the fetch ended in an
 * error. Slots are numbered from 1 and stored at number minus 1, so rows may arrive in any order.
 * Nothing is cleared beforehand and nothing is rolled back: earlier data stays until a row
 * overwrites it, and rows placed before a failure remain.
 */
#include "courses/coursesummaries.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlRecord>

#include "database/sqlquery.h"

namespace {

// Names of supplied rows show in the current language; the school's own have no translation and stay as stored.
QString content(const char *context, const QString &text)
{
    // The lookup uses the trimmed text, since surrounding spaces would keep it from matching a
    // translation source. With no translation the stored text comes back with its spaces intact.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return text;
    const QByteArray source = trimmed.toUtf8();
    const QString translated = QCoreApplication::translate(context, source.constData());
    return translated == trimmed ? text : translated;
}

// Guards both ends of the vector index: 0 would address slot -1, and a huge number would make the
// resize allocate that many records. 1 and 1000 pass, 1001 does not.
bool inRange(int number)
{
    return number >= 1 && number <= MAX_SUMMARY_NUMBER;
}

// Column positions looked up once; -1 reads as NULL.
struct TColumns
{
    explicit TColumns(const TSqlQuery &q) : record(q.record()) {}
    int operator()(const char *name) const { return record.indexOf(QLatin1String(name)); }
    QSqlRecord record;
};

// A query handed over prepared but not run is run here; its failure is the reader's.
bool open(TTaskResult &result, TSqlQuery &rows, const char *context)
{
    // An executed query is left where it stands, so its first row is still to come.
    if (rows.isActive())
        return true;
    // The run reports into a local result, so the caller's result receives only the query's error
    // text and the optional context.
    TTaskResult failure;
    if (rows.exec(failure))
        return true;
    result.set(rows.lastError().text(), TTaskResult::etGeneralError);
    if (context)
        result.addContext(QCoreApplication::translate("TCourseList", context));
    return false;
}

// Needed after every fetch loop because next() returns false both at the end of the rows and on an
// error; only the query's last error tells a complete read from one cut short.
bool finish(TTaskResult &result, TSqlQuery &rows, const char *context)
{
    if (rows.lastError().type() != QSqlError::NoError) {
        result.set(rows.lastError().text(), TTaskResult::etGeneralError);
        if (context)
            result.addContext(QCoreApplication::translate("TCourseList", context));
        return false;
    }
    return true;
}

// Null has two meanings, told apart by failed: when false, the caller skips the row; when true,
// the handler gave up and the read must stop.
TCourseSummaries *findOrLoad(TTaskResult &result, int num, int type, ICourseSummaryTarget &target,
                             ICourseMissingHandler *handler, bool &failed)
{
    failed = false;
    TCourseSummaries *s = target.summariesOf(num);
    if (s || !handler)
        return s;
    if (!handler->courseMissing(result, num, type)) {
        failed = true;
        return nullptr;
    }
    // The handler reports only success, so the target is asked again; the answer may still be
    // null.
    return target.summariesOf(num);
}

template <typename Fill>
bool readEntries(TTaskResult &result, TSqlQuery &rows, ICourseSummaryTarget &target, const char *keyColumn,
                 Fill fill)
{
    if (!open(result, rows, nullptr))
        return false;
    const TColumns col(rows);
    const int key = col(keyColumn);
    const int entry = col("ENTRY_NUM");
    while (rows.next()) {
        TCourseSummaries *s = target.summariesOf(rows.valueInt(key));
        const int e = rows.valueInt(entry);
        if (!s || !inRange(e))
            continue;
        // Only ever grows. If entry 3 comes first, slots 1 and 2 are created with entryNum 0 and
        // stay so until their own rows arrive.
        if (s->entrySummaries.size() < e)
            s->entrySummaries.resize(e);
        TCourseEntrySummary &summary = s->entrySummaries[e - 1];
        summary.entryNum = e;
        fill(summary, col);
    }
    return finish(result, rows, nullptr);
}

// Expects a non-null s and an attempt number already checked by the caller. The attempt is
// recorded even when the entry number is out of range; null then means there is no entry to fill.
TCourseEntryResult *placeResult(TCourseSummaries *s, int attempt, int entry)
{
    if (s->attempts.size() < attempt)
        s->attempts.resize(attempt);
    TCourseAttemptResult &a = s->attempts[attempt - 1];
    a.attemptNum = attempt;
    if (!inRange(entry))
        return nullptr;
    if (a.entryResults.size() < entry)
        a.entryResults.resize(entry);
    TCourseEntryResult &r = a.entryResults[entry - 1];
    r.entryNum = entry;
    return &r;
}

} // namespace

// The size equals the highest attempt number placed, so gaps count as attempts. With retake 2 and
// two attempts, another is allowed only while the second has completed 0; any other value there
// counts as finished.
bool attemptsAllowAnother(int retake, const QVector<TCourseAttemptResult> &attempts)
{
    if (retake <= 0)
        return false;
    return attempts.size() < retake || (!attempts.isEmpty() && attempts.last().completed == 0);
}

int TCourseSummaries::totalQuestions() const
{
    // Slots that no row has filled add 0.
    int total = 0;
    for (const TCourseEntrySummary &s : entrySummaries)
        total += s.questions;
    return total;
}

bool readCourseEntryView(TTaskResult &result, TSqlQuery &rows, ICourseSummaryTarget &target)
{
    return readEntries(result, rows, target, "COURSE_NUM", [&rows](TCourseEntrySummary &s, const TColumns &col) {
        s.entryType = rows.valueInt(col("ENTRY_TYPE"));
        s.entryTypeText = content("g_course_entry_type.entry_desc", rows.valueString(col("ENTRY_TYPE_DESC")));
        s.title = content("g_course_entry.entry_title", rows.valueString(col("ENTRY_TITLE")));
        s.questions = rows.valueInt(col("ENTRY_QUESTIONS"));
        s.syllabusNum = rows.valueInt(col("SYLLABUS_NUM"));
        s.syllabusName = content("g_syllabus.syllabus_name", rows.valueString(col("SYLLABUS_NAME")));
        s.levelName = content("g_level.level_name", rows.valueString(col("LEVEL_NAME")));
        s.testName = content("g_course.course_name", rows.valueString(col("TEST_NAME")));
        s.testNum = rows.valueInt(col("TEST_NUM"));
        s.testEntryCount = rows.valueInt(col("TEST_NUM_ENTRIES"));
    });
}

bool readTestEntryView(TTaskResult &result, TSqlQuery &rows, ICourseSummaryTarget &target)
{
    return readEntries(result, rows, target, "TEST_NUM", [&rows](TCourseEntrySummary &s, const TColumns &col) {
        s.entryType = rows.valueInt(col("ENTRY_TYPE"));
        s.title = content("g_course_entry.entry_title", rows.valueString(col("ENTRY_TITLE")));
        s.questions = rows.valueInt(col("QUESTIONS"));
        s.marksPerQuestion = rows.valueInt(col("MARKS_PER_QUESTION"));
        // Worked out from the two fields just read: 10 questions at 2 marks each give 20.
        s.totalMarks = s.marksPerQuestion * s.questions;
        s.timeLimitSecs = rows.valueInt(col("ENTRY_TIME_LIMIT_SECONDS"));
        s.plays = rows.valueInt(col("PLAYS"));
        s.plays2 = rows.valueInt(col("PLAYS_2"));
        s.syllabusName = content("g_syllabus.syllabus_name", rows.valueString(col("SYLLABUS_NAME")));
        s.topicName = content("g_topics.topic_name", rows.valueString(col("TOPIC_NAME")));
        s.levelName = content("g_level.level_name", rows.valueString(col("LEVEL_NAME")));
    });
}

bool readCourseResults(TTaskResult &result, TSqlQuery &rows, ICourseSummaryTarget &target,
                       ICourseMissingHandler *handler)
{
    if (!open(result, rows, nullptr))
        return false;
    const TColumns col(rows);
    const int key = col("COURSE_NUM"), attempt = col("COURSE_ATTEMPT_NUM"), done = col("ATTEMPT_COMPLETED"),
              entry = col("COURSE_ENTRY_NUM"), cc = col("COMPLEX_CORRECT"), ct = col("COMPLEX_TOTAL"),
              correct = col("CORRECT"), attempted = col("ATTEMPTED"), entryDone = col("ENTRY_COMPLETED");
    while (rows.next()) {
        bool failed = false;
        TCourseSummaries *s = findOrLoad(result, rows.valueInt(key), 0, target, handler, failed);
        if (failed)
            return false;
        const int n = rows.valueInt(attempt);
        if (!s || !inRange(n))
            continue;
        TCourseEntryResult *r = placeResult(s, n, rows.valueInt(entry));
        // Must follow placeResult, which grows the vector so that slot n - 1 exists. Every row of
        // an attempt writes this value again, so the last row read decides it.
        s->attempts[n - 1].completed = rows.valueBool(done) ? 1 : 0;
        // An attempt without a usable entry still counts, with its completion state already
        // stored.
        if (!r)
            continue;
        r->complexCorrect = rows.valueInt(cc);
        r->complexTotal = rows.valueInt(ct);
        r->correct = rows.valueInt(correct);
        r->attempted = rows.valueInt(attempted);
        r->completed = rows.valueBool(entryDone);
    }
    return finish(result, rows, nullptr);
}

bool readTestResults(TTaskResult &result, TSqlQuery &rows, ICourseSummaryTarget &target,
                     ICourseMissingHandler *handler)
{
    if (!open(result, rows, QT_TRANSLATE_NOOP("TCourseList", "Unable to execute test results.")))
        return false;
    const TColumns col(rows);
    const int key = col("TEST_NUM"), attempt = col("ATTEMPT_NUM"), res = col("ATTEMPT_RESULT"),
              entry = col("ENTRY_NUM"), cc = col("COMPLEX_CORRECT"), ct = col("COMPLEX_TOTAL"),
              cm = col("COMPLEX_MARKS"), correct = col("CORRECT"), attempted = col("ATTEMPTED"),
              marks = col("CORRECT_MARKS"), spent = col("ENTRY_TIME_SPENT_SECONDS"),
              entryDone = col("ENTRY_COMPLETED");
    while (rows.next()) {
        bool failed = false;
        TCourseSummaries *s = findOrLoad(result, rows.valueInt(key), 1, target, handler, failed);
        if (failed)
            return false;
        const int n = rows.valueInt(attempt);
        if (!s || !inRange(n))
            continue;
        TCourseEntryResult *r = placeResult(s, n, rows.valueInt(entry));
        // Keeps the number itself rather than reducing it to 0 or 1 as for courses, so
        // attemptsAllowAnother sees a test attempt as unfinished only when its result is 0.
        s->attempts[n - 1].completed = rows.valueInt(res);
        if (!r)
            continue;
        r->complexCorrect = rows.valueInt(cc);
        r->complexTotal = rows.valueInt(ct);
        r->complexMarks = rows.valueInt(cm);
        r->correct = rows.valueInt(correct);
        r->attempted = rows.valueInt(attempted);
        r->correctMarks = rows.valueInt(marks);
        r->timeSpentSecs = rows.valueInt(spent);
        r->completed = rows.valueBool(entryDone);
    }
    return finish(result, rows, QT_TRANSLATE_NOOP("TCourseList", "Unable to fetch on test results."));
}
