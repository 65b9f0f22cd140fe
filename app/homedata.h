#pragma once

// The student home page's data: the student's courses and tests, the task
// entries built from them, the latest activity, and the reader of entries,
// results, activity and practice behind a small interface that the page asks.
// The program's reader runs the report queries the teachers' reports run.

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QSqlDatabase>
#include <QString>

#include "core/taskresult.h"
#include "courses/courselist.h"
#include "courses/coursesummaries.h"

class TSyllabusList;

// RETAKE above 0 and fewer attempts than it or the latest not completed.
bool courseCanStartAttempt(const TCourse &course, const TCourseSummaries &summaries);

// A date and a time in the program's short formats (shortDateFormat, shortTimeFormat).
QString homeShortDate(const QDate &date);
QString homeShortTime(const QTime &time);

struct THomeTaskEntry
{
    Q_DECLARE_TR_FUNCTIONS(TMainPageStudentHome)
public:
    bool allAttemptsUsed = false;
    bool availableNow = false;
    bool noAttemptsYet = false;
    bool latestUnfinished = false;
    QDateTime windowStart;
    QDateTime windowEnd;
    int number = 0;
    QString name;

    QString dueText() const;
    QString startsText() const;
};
bool homeTaskLessThan(const THomeTaskEntry &a, const THomeTaskEntry &b);

struct THomeActivityEntry
{
    QDateTime date;
    int type = 0;
    int minutes = 0;
    int topicNum = 0;
    QString topicName;
    int courseNum = 0;
    QString courseName;
    int attempt = 0;
    int firstEntry = 0;
    int lastEntry = 0;
    bool completed = false;
};
// (ms + 59000) / 60000
int activityMinutes(qint64 msecs);

// One practice row of the topic or level breakdown.
struct THomePracticeRow
{
    int topicNum = 0;
    QString topicName;
    int syllabusNum = 0;
    QString syllabusName;
    QString levelName;
    int complexCorrect = 0;
    int complexTotal = 0;
    int pracCorrect = 0;
    int pracAttempted = 0;
    int seconds = 0;
};

struct THomePracticeFilter
{
    int userNum = 0;
    int classNum = 0;  // the student's class
    QDate startDate;   // invalid: no limit
    QDate finishDate;  // invalid: no limit
    int syllabusNum = 0; // 0: every syllabus
    int topicNum = 0;  // levels: the topic; topics: 0 hides topics without results, -2 shows them
    bool hideEmpty = true;
};

// Where the page reads what its lists show. The program reads the database;
// tests install their own.
class IHomeDataSource
{
public:
    virtual ~IHomeDataSource() = default;
    // The user's courses (courseType 0) or tests (1) in the course lists' sort
    // order; a number above 0 loads only that one, whatever the user's classes.
    virtual bool loadCourses(TTaskResult &result, int userNum, int courseType, int number, TCourseList &into) = 0;
    // The entry and result readers add the message of the step that failed ("Unable to setup course
    // entries.", "Unable to fetch test results.", ...); a missing-course handler's failure keeps its own.
    // Entries of the user's courses or tests, or with a number above 0 of that one only.
    virtual bool readEntries(TTaskResult &result, int userNum, int courseType, int number,
                             ICourseSummaryTarget &target) = 0;
    virtual bool readResults(TTaskResult &result, int userNum, int courseType, ICourseSummaryTarget &target,
                             ICourseMissingHandler *handler) = 0;
    // Rows newest first, at most count; names are filled by the page.
    virtual bool readActivity(TTaskResult &result, int userNum, int count, QList<THomeActivityEntry> &rows) = 0;
    virtual bool readPracticeTopics(TTaskResult &result, const THomePracticeFilter &filter,
                                    QList<THomePracticeRow> &rows) = 0;
    virtual bool readPracticeLevels(TTaskResult &result, const THomePracticeFilter &filter,
                                    QList<THomePracticeRow> &rows) = 0;
};

// The database reader: courses through the user's classes; entries, results,
// the latest activity and practice from the report queries (types 16 and 5,
// 17 and 11 in the student's view, 25, 9 and 10).
class THomeDatabaseSource : public IHomeDataSource
{
    Q_DECLARE_TR_FUNCTIONS(TMainPageStudentHome)
public:
    THomeDatabaseSource(QSqlDatabase db, int appNum, const QString &country,
                        QSharedPointer<TSyllabusList> syllabi = QSharedPointer<TSyllabusList>());

    bool loadCourses(TTaskResult &result, int userNum, int courseType, int number, TCourseList &into) override;
    bool readEntries(TTaskResult &result, int userNum, int courseType, int number,
                     ICourseSummaryTarget &target) override;
    bool readResults(TTaskResult &result, int userNum, int courseType, ICourseSummaryTarget &target,
                     ICourseMissingHandler *handler) override;
    bool readActivity(TTaskResult &result, int userNum, int count, QList<THomeActivityEntry> &rows) override;
    bool readPracticeTopics(TTaskResult &result, const THomePracticeFilter &filter,
                            QList<THomePracticeRow> &rows) override;
    bool readPracticeLevels(TTaskResult &result, const THomePracticeFilter &filter,
                            QList<THomePracticeRow> &rows) override;

private:
    QSqlDatabase m_db;
    int m_appNum;
    QString m_country;
    QSharedPointer<TSyllabusList> m_syllabi;
};
