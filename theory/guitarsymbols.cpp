/*
 * Reads the guitar chord diagrams into one shared list in order of chord name. The list is emptied
 * first, so after a failed query it holds none.
 */
#include "theory/guitarsymbols.h"

#include "core/taskresult.h"
#include "database/sqlquery.h"

#include <QCoreApplication>
#include <QSqlRecord>

TGuitarSymbolList &TGuitarSymbolList::instance()
{
    static TGuitarSymbolList list;
    return list;
}

bool TGuitarSymbolList::load(TTaskResult &result, const QSqlDatabase &db)
{
    clear();
    TSqlQuery query(db);
    if (!query.exec(result, QStringLiteral("SELECT * FROM C_GUITAR_SYMBOL c order by c.CHORD")))
        return false;
    const QSqlRecord r = query.record();
    const int cNum = r.indexOf(QStringLiteral("GS_NUM"));
    const int cChord = r.indexOf(QStringLiteral("CHORD"));
    const int cBarre = r.indexOf(QStringLiteral("BARRE"));
    // The order of these names decides what strings[0] to strings[5] hold, high E first; changing
    // it would turn the diagrams round.
    static const char *const stringColumns[6] = {"E_STRING_HIGH", "B_STRING", "G_STRING",
                                                 "D_STRING", "A_STRING", "E_STRING_LOW"};
    int cString[6];
    for (int i = 0; i < 6; ++i)
        cString[i] = r.indexOf(QLatin1String(stringColumns[i]));
    while (query.next()) {
        auto *g = new TGuitarSymbol;
        g->number = query.valueInt(cNum);
        g->chord = query.valueString(cChord);
        g->barre = query.valueBool(cBarre);
        // The chord field stays as stored, while the suffix, which is translated at load time,
        // goes into the name only.
        g->name = g->chord;
        if (g->barre)
            g->name += QCoreApplication::translate("TGuitarSymbolData", " (Barre)");
        for (int i = 0; i < 6; ++i)
            g->strings[i] = query.valueString(cString[i]).trimmed();
        add(g);
    }
    return true;
}
