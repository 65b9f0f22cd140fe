/*
 * Loads the solfege syllables and their pictures from C_SOLFEGE into one shared list, ordered by
 * scale degree.
 */
#include "theory/solfege.h"

#include "core/taskresult.h"
#include "database/sqlquery.h"

#include <QSqlRecord>

TSolfegeList &TSolfegeList::instance()
{
    static TSolfegeList list;
    return list;
}

bool TSolfegeList::load(TTaskResult &result, const QSqlDatabase &db)
{
    // Emptied before the query, so a failed load leaves no old syllables behind.
    clear();
    TSqlQuery query(db);
    if (!query.exec(result, QStringLiteral("SELECT * FROM C_SOLFEGE ORDER BY SCALE_DEGREE")))
        return false;
    const QSqlRecord r = query.record();
    const int cNum = r.indexOf(QStringLiteral("SOLFEGE_NUM"));
    const int cName = r.indexOf(QStringLiteral("SOLFEGE_NAME"));
    const int cDegree = r.indexOf(QStringLiteral("SCALE_DEGREE"));
    // Resolves to PIC_1, the one picture column read; it fills the only slot of the pictures
    // array.
    const int cPicture = r.indexOf(QStringLiteral("PIC_%1").arg(1));
    while (query.next()) {
        auto *s = new TSolfege;
        s->number = query.valueInt(cNum);
        s->name = query.valueString(cName);
        s->scaleDegree = query.valueInt(cDegree);
        s->pictures[0] = query.valueAt(cPicture).toByteArray();
        add(s);
    }
    return true;
}
