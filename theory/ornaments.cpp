/*
 * Loads the ornament table into one shared list and keeps it translated and sorted for the current
 * language. load reads the rows and ends with translateAndSort, which can be run again by itself
 * because the stored texts are kept beside the translated ones.
 */
#include "theory/ornaments.h"

#include "core/localetext.h"

#include "core/taskresult.h"
#include "database/sqlquery.h"
#include "theory/contentcontext.h"

#include <QSqlRecord>

#include <algorithm>

TOrnamentList &TOrnamentList::instance()
{
    // Built on the first call and shared by later callers.
    static TOrnamentList list;
    return list;
}

bool TOrnamentList::load(TTaskResult &result, const QSqlDatabase &db)
{
    // Cleared before the query runs, so a failed load leaves an empty list, not the old rows.
    clear();
    TSqlQuery query(db);
    if (!query.exec(result, QStringLiteral("SELECT * FROM C_ORNAMENT ORDER BY UPPER(QUESTION_TEXT)")))
        return false;
    const QSqlRecord r = query.record();
    // SELECT * promises no column order, so positions are looked up by name, once before the row
    // loop.
    auto col = [&r](const char *name) { return r.indexOf(QLatin1String(name)); };
    const int cText = col("QUESTION_TEXT"), cNum = col("ORNAMENT_NUM"), cDesc = col("ORN_DESC");
    const int cGroup = col("ORNAMENT_GROUP"), cType = col("ORNAMENT_TYPE"), cUse = col("USE_IN_TYPE_QUESTIONS");
    const int cQuestion = col("QUESTION"), cAnswer = col("ANSWER"), cQuestion2 = col("QUESTION_ACC");
    const int cAnswer2 = col("ANSWER_ACC"), cTurn = col("ANSWER_TURN");
    while (query.next()) {
        auto *o = new TOrnament;
        o->questionText = o->storedQuestionText = query.valueString(cText);
        o->number = query.valueInt(cNum);
        o->description = o->storedDescription = query.valueString(cDesc);
        o->group = query.valueInt(cGroup);
        o->type = query.valueInt(cType);
        o->useInTypeQuestions = query.valueBool(cUse);
        o->question = query.valueAt(cQuestion).toByteArray();
        o->answer = query.valueAt(cAnswer).toByteArray();
        o->secondQuestion = query.valueAt(cQuestion2).toByteArray();
        o->secondAnswer = query.valueAt(cAnswer2).toByteArray();
        o->turnAnswer = query.valueAt(cTurn).toByteArray();
        add(o);
    }
    translateAndSort();
    return true;
}

void TOrnamentList::translateAndSort()
{
    for (TOrnament *o : items) {
        // Translating from the stored text, not from the shown one, keeps a second run from
        // translating a translation.
        o->questionText = translateContentIn("c_ornament.question_text", o->storedQuestionText);
        o->description = translateContentIn("c_ornament.orn_desc", o->storedDescription);
    }
    // Sorted after translation, since the order depends on the translated text; equal texts keep
    // their previous order.
    std::stable_sort(items.begin(), items.end(), [](const TOrnament *a, const TOrnament *b) {
        return TLocaleText::lessThan(a->questionText, b->questionText);
    });
}
