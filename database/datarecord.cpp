#include "database/datarecord.h"

#include "database/savesnapshot.h"
#include "database/sqlquery.h"

TDataRecord::TDataRecord() = default;

TDataRecord::~TDataRecord() = default;

bool TDataRecord::isModified() const
{
    return modified || isNew || deleted;
}

int TDataRecord::newKey(TTaskResult &result, TSqlQuery &query)
{
    return query.getTableKey(result, tableName());
}

void TDataRecord::keepPending(TSaveSnapshot &snapshot)
{
    snapshot.keepFlags(*this);
}

bool TDataRecord::save(TTaskResult &result, TSqlQuery &query)
{
    const QString table = tableName();
    bool prepared = false;
    bool ok = true;
    if (isNew && deleted) {
        // never reached the database
    } else if (isNew) {
        ok = prepared = query.prepareInsert(result, table, false);
    } else if (deleted) {
        ok = prepared = query.prepareDelete(result, table);
    } else if (modified) {
        ok = prepared = query.prepareUpdate(result, table, updatedColumns());
    }
    if (prepared) {
        bindValues(query, deleted);
        ok = query.exec(result);
    }
    if (!ok) {
        result.setMessage(result.message() + QLatin1Char('\n') + table + QStringLiteral(" key=") + keyText());
        return false;
    }
    clearFlags();
    return true;
}
