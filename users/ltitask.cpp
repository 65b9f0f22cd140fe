/*
 * Keeps the link between a platform's resource link id and the one course, test, level, topic or
 * lesson it opens. Rows are read into tasks held by one shared list, which is searched by link id.
 * In memory a target that is not set is -1, and kind() works out the task's type from the numbers
 * instead of storing it.
 */
#include "users/ltitask.h"

#include "database/sqlquery.h"

namespace {
// A null database value can still convert to 0 with ok true, so isNull() is tested as well. Both
// null and text that is no number give -1.
int readTarget(const TSqlQuery &query, const char *column)
{
    const QVariant value = query.value(QLatin1String(column));
    bool ok = false;
    const int number = value.toInt(&ok);
    return value.isNull() || !ok ? -1 : number;
}
}

void TLtiTask::bindValues(TSqlQuery &query, bool keyOnly)
{
    query.bindString(QStringLiteral(":LTI_RESOURCE_LINK_ID"), LTI_RESOURCE_LINK_ID);
    if (keyOnly)
        return;
    query.bindInt(QStringLiteral(":COURSE_NUM"), COURSE_NUM, true, -1);
    query.bindInt(QStringLiteral(":TEST_NUM"), TEST_NUM, true, -1);
    query.bindInt(QStringLiteral(":LEVEL_DEF_NUM"), LEVEL_DEF_NUM, true, -1);
    query.bindInt(QStringLiteral(":TOPIC_NUM"), TOPIC_NUM, true, -1);
    query.bindInt(QStringLiteral(":LESSON_NUM"), LESSON_NUM, true, -1);
}

void TLtiTask::read(const TSqlQuery &query)
{
    LTI_RESOURCE_LINK_ID = query.value(QStringLiteral("LTI_RESOURCE_LINK_ID")).toString();
    COURSE_NUM = readTarget(query, "COURSE_NUM");
    TEST_NUM = readTarget(query, "TEST_NUM");
    TOPIC_NUM = readTarget(query, "TOPIC_NUM");
    LEVEL_DEF_NUM = readTarget(query, "LEVEL_DEF_NUM");
    LESSON_NUM = readTarget(query, "LESSON_NUM");
}

// The order of the tests decides when more than one target is set: TEST_NUM 12 with LESSON_NUM 4
// gives ltkTest.
int TLtiTask::kind() const
{
    if (COURSE_NUM > 0)
        return ltkCourse;
    if (TEST_NUM > 0)
        return ltkTest;
    if (LEVEL_DEF_NUM > 0)
        return ltkLevel;
    if (TOPIC_NUM > 0)
        return ltkTopic;
    if (LESSON_NUM > 0)
        return ltkLesson;
    return ltkNone;
}

void TLtiTask::setTarget(int kind, int number)
{
    // An unknown kind leaves the targets and the modified flag as they were.
    if (kind < ltkNone || kind > ltkLesson)
        return;
    COURSE_NUM = kind == ltkCourse ? number : -1;
    TEST_NUM = kind == ltkTest ? number : -1;
    LEVEL_DEF_NUM = kind == ltkLevel ? number : -1;
    TOPIC_NUM = kind == ltkTopic ? number : -1;
    LESSON_NUM = kind == ltkLesson ? number : -1;
    modified = true;
}

// The return value tells whether the check worked, and found holds the answer. Other kinds of task
// return true with found false and run no query.
bool TLtiTask::hasResults(TTaskResult &result, const QSqlDatabase &db, bool &found) const
{
    found = false;
    const int k = kind();
    if (k != ltkCourse && k != ltkTest)
        return true;
    TSqlQuery query(db);
    if (!query.prepare(result, QStringLiteral("select first 1 1 from G_LTI_RESULT lr "
                                              "where lr.lti_resource_link_id = :LTI_RESOURCE_LINK_ID")))
        return false;
    query.bindString(QStringLiteral(":LTI_RESOURCE_LINK_ID"), LTI_RESOURCE_LINK_ID);
    if (!query.exec(result))
        return false;
    found = query.next();
    return true;
}

TLtiTaskList &TLtiTaskList::instance()
{
    static TLtiTaskList list;
    return list;
}

bool TLtiTaskList::load(TTaskResult &result, const QSqlDatabase &db, const QString &resourceLinkId)
{
    // The old tasks go first, so loading a single link leaves just that link's tasks in the list,
    // and a failed query does not bring the earlier ones back.
    clear();
    QString sql = QStringLiteral("select * from G_LTI_TASK");
    if (!resourceLinkId.isEmpty())
        sql += QStringLiteral(" WHERE LTI_RESOURCE_LINK_ID = :LTI_RESOURCE_LINK_ID");
    TSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(result, sql))
        return false;
    if (!resourceLinkId.isEmpty())
        query.bindString(QStringLiteral(":LTI_RESOURCE_LINK_ID"), resourceLinkId);
    if (!query.exec(result))
        return false;
    while (query.next()) {
        auto *task = new TLtiTask;
        task->read(query);
        add(task);
    }
    return true;
}

// The comparison is case-sensitive, and nullptr means that no loaded task has this id.
TLtiTask *TLtiTaskList::findByResourceLink(const QString &id) const
{
    for (TLtiTask *task : items)
        if (task->LTI_RESOURCE_LINK_ID == id)
            return task;
    return nullptr;
}
