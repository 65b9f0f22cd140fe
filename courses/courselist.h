#pragma once

// Courses, tests and lesson courses of the school: the rows of G_COURSE with
// their class and country links, drill options, entries and availability
// timeslots, the lists the session and the students load, and the filters of
// the administration lists.

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QPair>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTime>

#include "courses/courseentry.h"
#include "courses/coursesummaries.h"
#include "courses/coursetimeslot.h"
#include "database/datarecord.h"
#include "drills/drilloptions.h"

class TSqlQuery;
class TCourse;

struct TCourseFilter
{
    explicit TCourseFilter(const QString &countryCode = QString()) : country(countryCode) {}
    // Hidden courses fail, unless the program is the administration program
    // or serves all programs.
    void setHideHidden();

    bool showCourses = true;
    bool showTests = true;
    bool showLessons = false;
    int selection = 0; // 0 all, 1 built-in only, 2 the school's own only
    bool allCountries = true;
    bool hideHidden = false;
    QString country;
};

class TCourse : public TDataRecord
{
    Q_DECLARE_TR_FUNCTIONS(TCourse)
public:
    enum Kind { ckCourse = 0, ckTest = 1, ckLesson = 2 };

    TCourse() = default;
    TCourse(const TCourse &) = delete;
    TCourse &operator=(const TCourse &) = delete;
    ~TCourse() override;

    bool isModified() const override;
    bool save(TTaskResult &result, TSqlQuery &query) override;
    void keepPending(TSaveSnapshot &snapshot) override;
    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) override;

    int recordNum() const { return COURSE_NUM; }
    QString recordName() const { return COURSE_NAME; }

    bool isTranslatable() const;
    bool isLockedImport() const { return LOCK_WHEN_IMPORTED && IMPORTED; }
    // 0 RESUME, 1 TEST_TEMPO_CHANGE, 2 TEST_TELLANSWER, 3 RESULTS_SHOW_END,
    // 4 RESULTS_USER_VIEW, 5 ENTRIES_USER_VIEW.
    bool option(int index) const;
    bool setOption(int index, bool value);
    // Built-in and translatable courses show their texts translated.
    void translateTexts();

    int entryCount() const;
    bool setTotalEntryTime(int seconds);
    bool updateTotalEntryTime();
    bool hasTimeLimits() const;
    int totalQuestions() const;
    bool usesLibraryContent() const;
    bool usesLibraryQuestions(TTaskResult &result, TSqlQuery &query, bool &uses) const;
    bool unsupportedEntries(TTaskResult &result, QSqlDatabase db, QList<int> &entryNums, bool &hasTimeLimits,
                            bool libraryAllowed, const QSet<int> &allowedTopics) const;
    bool hasResults(TTaskResult &result, QSqlDatabase db, bool &exist, bool refresh);
    bool countryMatches(const QString &code) const;
    bool passesFilter(const TCourseFilter &filter) const;
    QString nameWithoutGroup() const;
    QString validationError(QSqlDatabase db) const;
    QString timeLimitText() const;
    bool canStartAttempt() const;
    bool saveTimeslots(TTaskResult &result, TSqlQuery &query);

    // Reads the course's entries with their drill parts and library questions.
    static bool loadEntries(TCourseEntryList &list, TTaskResult &result, TSqlQuery &query, int courseNum,
                            bool translate);
    bool loadEntries(TTaskResult &result, TSqlQuery &query)
    {
        return loadEntries(entries, result, query, COURSE_NUM, isTranslatable());
    }

    static QString courseKindName(int courseType, bool plural);
    static int courseNameMaxChars(QSqlDatabase db);
    static int courseDescMaxChars(QSqlDatabase db);
    static int copyrightMaxChars(QSqlDatabase db);

    QStringList countries;
    int initialEntryCount = 0;
    bool classesChanged = false;
    bool timeslotsChanged = false;

    int COURSE_NUM = 0;
    QString COURSE_NAME;
    QString COURSE_DESC;
    QString COPYRIGHT_MESSAGE;
    QString GROUP_NAME;
    int COURSE_TYPE = 0;
    int APP_NUM = 0;
    bool RESUME = true;
    bool CAN_DELETE = true;
    int TIME_LIMIT = 0;
    int RETAKE = 1;
    bool HIDDEN = false;
    bool TEST_TELLANSWER = true;
    bool TEST_TEMPO_CHANGE = false;
    bool RESULTS_SHOW_END = true;
    bool RESULTS_USER_VIEW = true;
    bool ENTRIES_USER_VIEW = true;
    int SCORE_DISPLAY = 2;
    int LESSON_TOPIC_NUM = 0;
    QString SORT_KEY;
    bool IMPORTED = false;
    bool LOCK_WHEN_IMPORTED = false;
    bool TRANSLATE = false;
    int WARNING_TIME_SECS = 60;
    int TIMER_ALERT_TYPE = 0;
    int DRILL_OPTIONS_NUM = 0;
    TDrillOptions drillOptions;
    bool USE_OPTIONS_FOR_NON_FIXED = false;
    int LTI_RESULT_ATTEMPT_TYPE = 0;
    int TARGET_PLATFORM = 0;
    bool IS_DEPRECATED = false;

    QString storedName;
    QString storedDescription;
    QString storedCopyright;
    QString storedGroupName;
    QList<int> classes;
    TCourseEntryList entries;
    int totalEntryTime = 0;
    bool nameUntranslated = false;
    QVector<TCourseAttemptResult> attempts;
    QVector<TCourseEntrySummary> entrySummaries;
    bool resultsChecked = false;
    bool resultsExist = false;
    int loadedRetake = 1;
    TCourseTimeslotList timeslots;
};

class TCourseList : public TDataRecordList<TCourse>
{
public:
    class IMissingCourseHandler
    {
    public:
        virtual ~IMissingCourseHandler() = default;
        virtual bool courseMissing(TTaskResult &result, int number, int courseType);
    };

    // Appends what the list query returns: one course (courseNum), a user's
    // courses or tests (userNum, courseType), or every course of appNum.
    bool load(TTaskResult &result, QSqlDatabase db, int appNum, const QString &country, int courseNum, int userNum,
              int courseType);
    bool reload(TTaskResult &result, QSqlDatabase db, int appNum, const QString &country, int courseNum,
                int userNum, int courseType);
    // Every course of the application.
    bool load(TTaskResult &result, QSqlDatabase db, int appNum, const QString &country)
    {
        return load(result, db, appNum, country, 0, 0, 0);
    }
    bool reload(TTaskResult &result, QSqlDatabase db, int appNum, const QString &country)
    {
        return reload(result, db, appNum, country, 0, 0, 0);
    }
    // One course, owned by the caller; null with the reason in result.
    static TCourse *loadCourse(TTaskResult &result, QSqlDatabase db, int courseNum, const QString &country);
    bool loadClassLinks(TTaskResult &result, QSqlDatabase db);
    bool loadTimeslots(TTaskResult &result, TSqlQuery &query);
    void sort();

    int indexOfNum(int courseNum) const;
    TCourse *findNum(int courseNum) const { return findByNum(courseNum); }
    TCourse *findByNumber(int courseNum) const { return findByNum(courseNum); }
    int indexOfOtherWithName(const TCourse &course) const;
    QString copyrightOf(int courseNum) const;
    void translateTexts();
    void translatableNumbers(QList<int> &numbers, int appNum) const;
    void removeClassLinks(int classNum, int appNum);
    void clearResults();
};

// The two computed columns of every course read, over the entries of "c".
QString courseEntryStatsColumns();
int newCourseNum(TTaskResult &result, QSqlDatabase db);
int newCourseUserNum(TTaskResult &result, QSqlDatabase db);
int copyCourse(TTaskResult &result, int fromCourseNum, QSqlDatabase db);
bool clearCourseResults(TTaskResult &result, int courseNum, QSqlDatabase db);
bool courseHasClass(TTaskResult &result, int courseNum, QSqlDatabase db);
bool userCourseNameList(TTaskResult &result, QSqlDatabase db, QList<QPair<int, QString>> &list, int userNum);
bool userTestNameList(TTaskResult &result, QSqlDatabase db, QList<QPair<int, QString>> &list, int userNum);
// Conditions (each starting " and") of the lists students see, to append to
// a WHERE clause. The country is given as a quoted literal.
QString courseFilterSql(const QString &alias, const QString &country, int appNum, int userNum);
QString testFilterSql(const QString &alias, const QString &country, int appNum, int userNum);
