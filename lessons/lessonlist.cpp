/*
 * Reads the lessons from the database and hands them out by number, by position or as a list for
 * choosing. load takes the rows in the order of their stored names, then retranslate sets the
 * shown names and sorts by them. The list owns the TLesson objects, so pointers got from findByNum
 * or at are void after clear, and load begins with clear.
 */
#include "lessons/lessonlist.h"

#include "core/localetext.h"

#include "core/taskresult.h"
#include "database/contenttext.h"
#include "database/sqlquery.h"
#include "theory/duration.h"

#include <QSqlRecord>

#include <algorithm>

namespace {
// content-text columns "g_lesson.lesson_name" and "g_lesson.lesson_desc"
const int lessonNameColumn = 57;
const int lessonDescColumn = 58;
} // namespace

QString TLesson::displayName(int terminology) const
{
    return TDuration::expandDurationTags(name, terminology);
}

TLessonList &TLessonList::instance()
{
    static TLessonList list;
    return list;
}

TLessonList::~TLessonList()
{
    clear();
}

void TLessonList::clear()
{
    qDeleteAll(m_lessons);
    m_lessons.clear();
}

bool TLessonList::load(const QSqlDatabase &db)
{
    TTaskResult result;
    return load(result, db);
}

bool TLessonList::load(TTaskResult &result, const QSqlDatabase &db)
{
    // The list is emptied before the query, so a failed query leaves it empty rather than with the
    // old lessons.
    clear();
    TSqlQuery query(db);
    if (!query.exec(result, QStringLiteral("select * from g_lesson g order by upper(g.lesson_name)")))
        return false;
    const QSqlRecord r = query.record();
    const int cNum = r.indexOf(QStringLiteral("LESSON_NUM"));
    const int cName = r.indexOf(QStringLiteral("LESSON_NAME"));
    const int cDesc = r.indexOf(QStringLiteral("LESSON_DESC"));
    const int cFile = r.indexOf(QStringLiteral("LESSON_FILENAME"));
    const int cHidden = r.indexOf(QStringLiteral("HIDDEN"));
    while (query.next()) {
        auto *lesson = new TLesson;
        lesson->lessonNum = query.valueInt(cNum);
        lesson->name = lesson->storedName = query.valueString(cName);
        lesson->description = lesson->storedDescription = query.valueString(cDesc);
        lesson->fileName = query.valueString(cFile);
        lesson->hidden = query.valueBool(cHidden);
        m_lessons.append(lesson);
    }
    retranslate();
    return true;
}

// Translation starts from the stored texts, not from the last result, so it can be repeated after
// each change of language. New names mean a new order; lessons whose names compare equal keep
// their former one.
void TLessonList::retranslate()
{
    for (TLesson *lesson : m_lessons) {
        lesson->name = translateContentText(lessonNameColumn, lesson->storedName);
        lesson->description = translateContentText(lessonDescColumn, lesson->storedDescription);
    }
    std::stable_sort(m_lessons.begin(), m_lessons.end(), [](const TLesson *a, const TLesson *b) {
        return TLocaleText::lessThan(a->name, b->name);
    });
}

TLesson *TLessonList::findByNum(int lessonNum) const
{
    for (TLesson *lesson : m_lessons)
        if (lesson->lessonNum == lessonNum)
            return lesson;
    return nullptr;
}

// Hidden lessons are left out unless includeHidden is set; the rows follow the list's current
// order.
TValueNameList TLessonList::valueNames(int terminology, bool includeHidden) const
{
    TValueNameList names;
    for (const TLesson *lesson : m_lessons)
        if (includeHidden || !lesson->hidden)
            names.append(TValueName(lesson->lessonNum, lesson->displayName(terminology)));
    return names;
}
