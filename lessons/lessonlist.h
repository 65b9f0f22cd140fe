#pragma once

// The lessons of the program: numbered, named pages of the lesson resources,
// loaded once from G_LESSON and ordered by their translated names.

#include "widgets/valuename.h"

#include <QList>
#include <QString>

class QSqlDatabase;
class TTaskResult;

struct TLesson
{
    int lessonNum = 0;
    QString name;
    QString storedName;
    QString description;
    QString storedDescription;
    QString fileName;
    bool hidden = false;

    // The name with its duration tags in the given rhythm terminology.
    QString displayName(int terminology) const;
};

class TLessonList
{
public:
    static TLessonList &instance();

    TLessonList() = default;
    ~TLessonList();
    TLessonList(const TLessonList &) = delete;
    TLessonList &operator=(const TLessonList &) = delete;

    bool load(const QSqlDatabase &db);
    bool load(TTaskResult &result, const QSqlDatabase &db);
    void retranslate();
    void clear();
    TLesson *findByNum(int lessonNum) const;
    TValueNameList valueNames(int terminology, bool includeHidden) const;

    int count() const { return m_lessons.count(); }
    TLesson *at(int index) const { return m_lessons.at(index); }

private:
    QList<TLesson *> m_lessons;
};
