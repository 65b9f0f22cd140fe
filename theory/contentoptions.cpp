/*
 * Loads the installed content options into one shared list and keeps each description twice, as
 * stored and as shown. Loading ends with retranslate, which can run again later without the
 * database.
 */
#include "theory/contentoptions.h"

#include "theory/contentcontext.h"

#include "core/taskresult.h"
#include "database/sqlquery.h"

#include <QSqlRecord>

TContentOptionList &TContentOptionList::instance()
{
    static TContentOptionList list;
    return list;
}

bool TContentOptionList::load(TTaskResult &result, const QSqlDatabase &db)
{
    // The old entries go before the query runs, so a failed load leaves no options behind.
    clear();
    TSqlQuery query(db);
    if (!query.exec(result, QStringLiteral("select * from G_CONTENT_OPTION order by CRM_ID")))
        return false;
    const QSqlRecord r = query.record();
    const int cId = r.indexOf(QStringLiteral("CRM_ID"));
    const int cDate = r.indexOf(QStringLiteral("INSERT_DATE"));
    const int cDesc = r.indexOf(QStringLiteral("DESCRIPTION"));
    while (query.next()) {
        auto *o = new TContentOption;
        o->crmId = query.valueInt(cId);
        o->insertDate = query.valueDateTime(cDate);
        o->storedDescription = query.valueString(cDesc);
        add(o);
    }
    retranslate();
    return true;
}

void TContentOptionList::retranslate()
{
    // Works from storedDescription, so a second change of language doesn't start from translated
    // text.
    for (TContentOption *o : *this)
        o->description = translateContentIn("g_content_option.description", o->storedDescription);
}
