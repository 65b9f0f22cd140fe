/*
 * Reads the two-part polyrhythm patterns from the database into one process-wide list and finds
 * them there by number. The list cannot parse a score itself: it asks the installed notation
 * reader for the part count of a row, so a reader has to be set before a load that finds rows. A
 * row is accepted only when its notation reads without error and holds exactly two parts.
 */
#include "theory/polyrhythms.h"

#include "core/taskresult.h"
#include "database/sqlquery.h"
#include "theory/contentcontext.h"

#include <QCoreApplication>
#include <QSqlRecord>

namespace {

IPolyRhythmNotation *g_notation = nullptr;

} // namespace

void setPolyRhythmNotation(IPolyRhythmNotation *notation)
{
    g_notation = notation;
}

IPolyRhythmNotation *polyRhythmNotation()
{
    return g_notation;
}

TPolRhyPatternList &TPolRhyPatternList::instance()
{
    static TPolRhyPatternList list;
    return list;
}

bool TPolRhyPatternList::load(TTaskResult &result, const QSqlDatabase &db)
{
    clear();
    TSqlQuery query(db);
    if (!query.exec(result, QStringLiteral("SELECT * FROM C_POLRHY_PATTERN ORDER BY SORT_KEY")))
        return false;
    const QSqlRecord r = query.record();
    const int cNum = r.indexOf(QStringLiteral("PATTERN_NUM"));
    const int cName = r.indexOf(QStringLiteral("PATTERN_NAME"));
    const int cMin = r.indexOf(QStringLiteral("DEFAULT_TEMPO_MIN"));
    const int cMax = r.indexOf(QStringLiteral("DEFAULT_TEMPO_MAX"));
    const int cNotation = r.indexOf(QStringLiteral("NOTATION_XML"));
    while (query.next()) {
        auto *p = new TPolRhyPattern;
        p->number = query.valueInt(cNum);
        p->name = p->storedName = query.valueString(cName);
        p->notation = query.valueAt(cNotation).toByteArray();
        int parts = 0;
        // Without a reader the fallback text counts as a load error, so the first row ends the
        // load, while an empty table still succeeds.
        const QString error = g_notation ? g_notation->partCount(p->notation, parts)
                                         : QStringLiteral("No notation reader is installed.");
        if (!error.isEmpty()) {
            result.set(QCoreApplication::translate("TPolyRhythmData",
                                                   "Unable to load polyrhythm notation for pattern number = %1.")
                           .arg(p->number),
                       TTaskResult::etGeneralError, error);
            // The pattern has not been added yet, so nothing else would free it. Patterns added
            // from earlier rows stay in the list after the failure.
            delete p;
            return false;
        }
        if (parts != 2) {
            result.set(QCoreApplication::translate("TPolyRhythmData",
                                                   "Polyrhythm notation must only have 2 parts.  Pattern number = %1.")
                           .arg(p->number),
                       TTaskResult::etGeneralError);
            delete p;
            return false;
        }
        p->defaultTempoMin = query.valueInt(cMin);
        p->defaultTempoMax = query.valueInt(cMax);
        add(p);
    }
    // Translation starts from storedName and waits until the rows are read, so a load that fails
    // midway leaves name in its stored form.
    for (TPolRhyPattern *p : items)
        p->name = translateContentIn("c_polrhy_pattern.pattern_name", p->storedName);
    return true;
}

TPolRhyPattern *TPolRhyPatternList::patternByNum(int number) const
{
    for (TPolRhyPattern *p : items)
        if (p->number == number)
            return p;
    return nullptr;
}
