#pragma once

// The tasks a learning platform's resource links stand for: a course, test,
// level, topic or lesson of this school (rows of G_LTI_TASK).

#include <QSqlDatabase>
#include <QString>

#include "database/datarecord.h"

class TLtiTask : public TDataRecord
{
public:
    enum Kind { ltkNone = 0, ltkCourse = 1, ltkTest = 2, ltkLevel = 3, ltkTopic = 4, ltkLesson = 5 };

    QString keyText() const override { return LTI_RESOURCE_LINK_ID; }
    QString tableName() const override { return QStringLiteral("G_LTI_TASK"); }
    void bindValues(TSqlQuery &query, bool keyOnly) override;
    virtual void read(const TSqlQuery &query);

    // The kind of the first target above 0 (course, test, level, topic, lesson).
    int kind() const;
    // Kind 1 to 5 sets that target and clears the others; 0 clears all.
    void setTarget(int kind, int number);
    // Whether attempts of this course or test task were already returned.
    bool hasResults(TTaskResult &result, const QSqlDatabase &db, bool &found) const;

    QString LTI_RESOURCE_LINK_ID;
    int COURSE_NUM = -1;
    int TEST_NUM = -1;
    int LEVEL_DEF_NUM = -1;
    int TOPIC_NUM = -1;
    int LESSON_NUM = -1;
};

class TLtiTaskList : public TDataRecordList<TLtiTask>
{
public:
    // The one list of the run, filled at start-up.
    static TLtiTaskList &instance();

    // Reads the tasks of one resource link, or all of them for an empty id.
    bool load(TTaskResult &result, const QSqlDatabase &db, const QString &resourceLinkId);
    TLtiTask *findByResourceLink(const QString &id) const;
};
