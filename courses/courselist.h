#pragma once

// Courses, tests and lesson courses of the school: the rows of G_COURSE with
// their class links and availability timeslots, as the session caches them.

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QTime>

#include "database/datarecord.h"

class TSqlQuery;

struct TCourseTimeslot
{
    int COURSE_NUM = 0;
    int TIMESLOT_SEQ = 0;
    int TIMESLOT_TYPE = 0;
    int DAY_OF_WEEK = 1;
    QDate START_DATE;
    QTime START_TIME_FROM;
    QTime START_TIME_TO;
    QDate END_DATE;
    int TIME_ZONE_NUM = 0;
    bool DAYLIGHT_SAVING = false;

    bool operator==(const TCourseTimeslot &o) const;
};
typedef QList<TCourseTimeslot> TCourseTimeslotList;

class TCourse : public TDataRecord
{
    Q_DECLARE_TR_FUNCTIONS(TCourse)
public:
    enum Kind { ckCourse = 0, ckTest = 1, ckLesson = 2 };

    bool isModified() const override;
    bool save(TTaskResult &result, TSqlQuery &query) override;
    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) override;

    int recordNum() const { return COURSE_NUM; }
    QString recordName() const { return COURSE_NAME; }

    // Built-in courses carry their names in the content translations.
    void translateTexts();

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
    bool USE_OPTIONS_FOR_NON_FIXED = false;
    int LTI_RESULT_ATTEMPT_TYPE = 0;
    int TARGET_PLATFORM = 0;
    bool IS_DEPRECATED = false;

    QString storedName;
    QString storedDescription;
    QString storedCopyright;
    QString storedGroupName;
    int initialEntryCount = 0;
    int totalEntryTime = 0;
    QList<int> classes;
    bool classesChanged = false;
    TCourseTimeslotList timeslots;
    bool timeslotsChanged = false;
};

class TCourseList : public TDataRecordList<TCourse>
{
public:
    // Every course of the application (all applications for 0) that the
    // country may see, without the reserved numbers 900000 to 999999.
    bool load(TTaskResult &result, QSqlDatabase db, int appNum, const QString &country);
    bool reload(TTaskResult &result, QSqlDatabase db, int appNum, const QString &country);
    bool loadClassLinks(TTaskResult &result, QSqlDatabase db);
    bool loadTimeslots(TTaskResult &result, TSqlQuery &query);
    void translateTexts();

    TCourse *findNum(int courseNum) const { return findByNum(courseNum); }
};

// The two computed columns of every course read, over the entries of "c".
QString courseEntryStatsColumns();
int newCourseNum(TTaskResult &result, QSqlDatabase db);
