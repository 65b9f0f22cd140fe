/*
 * Writes a record to its table, narrowing an update by comparing the current binds with those
 * remembered earlier. rememberStored may keep just a copy of the record; storedValues turns it
 * into a value list when a comparison first needs it. A successful save clears the flags, while a
 * failed one leaves them set so that it can be repeated.
 */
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

QVector<QPair<QString, QVariant>> TDataRecord::boundNow()
{
    QVector<QPair<QString, QVariant>> values;
    // This query only collects the binds and is never executed here.
    TSqlQuery capture;
    capture.captureBinds(&values);
    bindValues(capture, false);
    return values;
}

void TDataRecord::rememberStored()
{
    // a copy costs less than the binds: a list remembers thousands of rows,
    // and saves few
    m_stored = Stored();
    m_stored.known = true;
    m_stored.asRead = storedCopy();
    if (!m_stored.asRead)
        m_stored.values = boundNow();
}

const QVector<QPair<QString, QVariant>> &TDataRecord::storedValues()
{
    if (m_stored.asRead) {
        // The copy still has the values of the time it was made, so later edits to this record
        // don't affect them. Once listed, it is released.
        m_stored.values = m_stored.asRead->boundNow();
        m_stored.asRead.reset();
    }
    return m_stored.values;
}

void TDataRecord::rememberStored(const QStringList &columns)
{
    if (!m_stored.known)
        return;
    // those of the copy first, as the columns below update them
    storedValues();
    for (const auto &now : boundNow()) {
        // Bind names carry a one-character prefix that column names lack: ":NAME" is looked up as
        // "NAME".
        if (!columns.contains(now.first.mid(1), Qt::CaseInsensitive))
            continue;
        bool found = false;
        for (auto &kept : m_stored.values) {
            if (kept.first.compare(now.first, Qt::CaseInsensitive) == 0) {
                kept.second = now.second;
                found = true;
                break;
            }
        }
        if (!found)
            m_stored.values.append(now);
    }
}

QStringList TDataRecord::changedColumns()
{
    if (!m_stored.known)
        return updatedColumns();
    const QVector<QPair<QString, QVariant>> now = boundNow();
    const QVector<QPair<QString, QVariant>> &kept = storedValues();
    QStringList changed;
    for (int i = 0; i < now.size(); ++i) {
        const QPair<QString, QVariant> &value = now.at(i);
        // the same binds in the same order, as a rule: found at once
        int at = i < kept.size() && kept.at(i).first == value.first ? i : -1;
        // With A, B, C remembered and A, C bound now, C misses at position 1 and this scan finds
        // it at 2. A column not found at all counts as changed.
        for (int k = 0; at < 0 && k < kept.size(); ++k)
            if (kept.at(k).first.compare(value.first, Qt::CaseInsensitive) == 0)
                at = k;
        // a NULL and a value never compare equal, whatever the types
        const bool same = at >= 0 && kept.at(at).second.isNull() == value.second.isNull()
                          && (value.second.isNull() || kept.at(at).second == value.second);
        if (!same)
            changed << value.first.mid(1).toUpper();
    }
    return changed;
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
        // An empty list has two meanings: with values remembered, nothing changed and no statement
        // is sent; without them, the update writes every column.
        const QStringList columns = changedColumns();
        // nothing differs from the row: nothing to send
        if (!m_stored.known || !columns.isEmpty())
            ok = prepared = query.prepareUpdate(result, table, columns);
    }
    if (prepared) {
        // A delete binds only the key.
        bindValues(query, deleted);
        ok = query.exec(result);
    }
    if (!ok) {
        result.setMessage(result.message() + QLatin1Char('\n') + table + QStringLiteral(" key=") + keyText());
        return false;
    }
    // Records that never remembered values stay that way and keep sending full updates.
    if (m_stored.known && !deleted)
        rememberStored();
    clearFlags();
    return true;
}
