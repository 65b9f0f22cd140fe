/*
 * Wraps QSqlQuery so that statements report failures into a TTaskResult and values cross to and
 * from SQL with fixed rules for NULL. The getters all end in valueAt(), which turns anything
 * unreadable into a null value, and the typed binders all end in bindValue(), where capturing can
 * divert them. The two exec() overloads that take a result first ask listedInDryRun() whether to
 * run the statement or just note it. The prepareInsert(), prepareUpdate() and prepareDelete()
 * methods build their text from the cached schema; the caller then binds parameters named after
 * the columns and executes.
 */
#include "database/sqlquery.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>

#include "database/schemacache.h"

namespace {
// Lets callers write "ID" or ":ID"; both become ":ID".
QString paramName(const QString &name)
{
    return name.startsWith(QLatin1Char(':')) ? name : QLatin1Char(':') + name;
}

// Gives the texts below the translation context TSqlQuery, which QSqlQuery lacks as it is no
// QObject.
struct TSqlQueryTexts
{
    Q_DECLARE_TR_FUNCTIONS(TSqlQuery)
};
}

// Of the three constructors this one alone sets m_database. The statement builders look up the
// schema through it, so on a query made the other ways they fail with a "No schema" error.
TSqlQuery::TSqlQuery(const QSqlDatabase &db) : QSqlQuery(db), m_database(db) {}

TSqlQuery::TSqlQuery(QSqlResult *result) : QSqlQuery(result) {}

TSqlQuery::TSqlQuery() : QSqlQuery() {}

const QSqlRecord &TSqlQuery::columns() const
{
    const QString statement = lastQuery();
    // The statement text is the key, so running the same prepared statement again, or reading row
    // after row, reuses the columns.
    if (!m_columnsRead || statement != m_columnsOf) {
        m_columns = record();
        m_columnsOf = statement;
        // a statement that has not run yet has no columns to keep
        m_columnsRead = isActive();
    }
    return m_columns;
}

// The -1 for an unknown column passes on to valueAt(), so the getter returns false, 0 or an empty
// string.
int TSqlQuery::columnOf(const char *getter, const QString &column) const
{
    const int at = columns().indexOf(column);
    if (at < 0)
        qCritical("%s: Unknown field name %s", getter, column.toLatin1().constData());
    return at;
}

QVariant TSqlQuery::valueAt(int index) const
{
    // The query must be active and standing on a row, so a getter called before next() or after
    // the last row also reads NULL.
    if (index < 0 || !isActive() || !isValid() || index >= columns().count())
        return QVariant();
    return value(index);
}

bool TSqlQuery::valueBool(const QString &column) const
{
    // Read as a number, so any value other than 0 is true and NULL is false.
    return valueAt(columnOf("valueBool", column)).toInt() != 0;
}

int TSqlQuery::valueInt(const QString &column) const
{
    // NULL and a stored 0 both give 0; use valueAt() where the difference matters.
    return valueAt(columnOf("valueInt", column)).toInt();
}

QString TSqlQuery::valueString(const QString &column) const
{
    return valueAt(columnOf("valueString", column)).toString();
}

bool TSqlQuery::valueBool(int index) const
{
    return valueAt(index).toInt() != 0;
}

int TSqlQuery::valueInt(int index) const
{
    return valueAt(index).toInt();
}

QString TSqlQuery::valueString(int index) const
{
    return valueAt(index).toString();
}

QDate TSqlQuery::valueDate(int index) const
{
    return valueAt(index).toDate();
}

QDateTime TSqlQuery::valueDateTime(int index) const
{
    return valueAt(index).toDateTime();
}

// Relabels the stored clock time as UTC without converting it: 14:30 stays 14:30, whatever the
// local zone is.
QDateTime TSqlQuery::valueDateTimeUtc(int index) const
{
    const QDateTime local = valueDateTime(index);
    if (!local.isValid())
        return local;
    return QDateTime(local.date(), local.time(), Qt::UTC);
}

void TSqlQuery::bindValue(const QString &name, const QVariant &value, QSql::ParamType type)
{
    // While capturing, the parameter type is dropped and the statement itself receives no values.
    if (m_capture) {
        m_capture->append(qMakePair(paramName(name), value));
        return;
    }
    QSqlQuery::bindValue(paramName(name), value, type);
}

// The null rule applies just when nullable is set: 0 is bound as 0 by default, as NULL with
// nullable, and again as 0 with nullable and a nullValue of -1.
void TSqlQuery::bindInt(const QString &name, int value, bool nullable, int nullValue)
{
    if (nullable && value == nullValue)
        bindValue(name, QVariant(QVariant::Int));
    else
        bindValue(name, value);
}

// Bound as the numbers 1 and 0, with a NULL of integer type, to match how valueBool() reads.
void TSqlQuery::bindBool(const QString &name, bool value, bool nullable, bool nullValue)
{
    if (nullable && value == nullValue)
        bindValue(name, QVariant(QVariant::Int));
    else
        bindValue(name, value ? 1 : 0);
}

// A null QString would reach the database as NULL, so it is turned into an empty one unless
// emptyIsNull asks for NULL.
void TSqlQuery::bindString(const QString &name, const QString &text, bool emptyIsNull)
{
    if (emptyIsNull && text.isEmpty())
        bindValue(name, QVariant(QVariant::String));
    else
        bindValue(name, text.isNull() ? QString(QLatin1String("")) : text);
}

void TSqlQuery::bindDate(const QString &name, const QDate &date, bool isNull)
{
    // An invalid date is stored as NULL even when the caller did not ask for it.
    if (isNull || !date.isValid())
        bindValue(name, QVariant(QVariant::Date));
    else
        bindValue(name, date);
}

void TSqlQuery::bindDateTime(const QString &name, const QDateTime &value, bool isNull)
{
    if (isNull || value.isNull())
        bindValue(name, QVariant(QVariant::DateTime));
    else
        bindValue(name, value);
}

QString TSqlQuery::driverText() const
{
    const QSqlError e = lastError();
    return e.text();
}

// Returns a reference to the pointer so that TSqlDryRun can swap it. Being thread-local, a dry run
// leaves other threads' statements alone.
QStringList *&TSqlQuery::dryRunList()
{
    static thread_local QStringList *list = nullptr;
    return list;
}

// Dry runs nest: the inner list takes the statements until it ends, then the outer one goes on. A
// null list makes statements run normally within its scope.
TSqlDryRun::TSqlDryRun(QStringList *into) : m_previous(TSqlQuery::dryRunList())
{
    TSqlQuery::dryRunList() = into;
}

// Must run on the thread that made the object, and inner ones before outer ones, or the wrong list
// is put back.
TSqlDryRun::~TSqlDryRun()
{
    TSqlQuery::dryRunList() = m_previous;
}

// True means the statement was noted and must not run. The first word decides: "select" and "with"
// count as reads and still run.
bool TSqlQuery::listedInDryRun(const QString &sql, bool withBinds)
{
    QStringList *list = dryRunList();
    if (!list)
        return false;
    const QString text = sql.trimmed();
    if (text.startsWith(QLatin1String("select"), Qt::CaseInsensitive)
        || text.startsWith(QLatin1String("with"), Qt::CaseInsensitive))
        return false;
    QString entry = text;
    // The values come sorted by parameter name, not in the order of the text. "delete from T where
    // A = :value" with 5 bound is listed as that text followed by "|5".
    const QVariantList values = withBinds ? boundValues().values() : QVariantList();
    for (const QVariant &v : values)
        entry += QLatin1Char('|') + (v.isNull() ? QStringLiteral("<null>") : v.toString());
    list->append(entry);
    return true;
}

bool TSqlQuery::exec(TTaskResult &result)
{
    // A listed statement counts as a success, so the caller's save goes on to its next statement.
    if (listedInDryRun(lastQuery(), true))
        return true;
    if (QSqlQuery::exec())
        return true;
    return result.setDatabaseError(TSqlQueryTexts::tr("Executing query: ") + driverText(), lastQuery());
}

bool TSqlQuery::exec(TTaskResult &result, const QString &sql)
{
    // This text is executed directly, so values bound for an earlier statement do not belong to
    // it.
    if (listedInDryRun(sql, false))
        return true;
    if (QSqlQuery::exec(sql))
        return true;
    return result.setDatabaseError(TSqlQueryTexts::tr("Executing query: ") + driverText(), sql);
}

bool TSqlQuery::fetchedAll(TTaskResult &result)
{
    if (!lastError().isValid())
        return true;
    return result.setDatabaseError(TSqlQueryTexts::tr("Reading rows: ") + driverText(), lastQuery());
}

// Not held back by a dry run: the statement is still prepared, so its text must be valid and the
// connection open.
bool TSqlQuery::prepare(TTaskResult &result, const QString &sql)
{
    if (QSqlQuery::prepare(sql))
        return true;
    return result.setDatabaseError(QStringLiteral("Preparing query: ") + driverText(), sql);
}

// Table and column go into the text as given, since a parameter can only stand for a value.
// Matching no row is still a success.
bool TSqlQuery::deleteWhere(TTaskResult &result, const QString &table, const QString &column,
                            const QVariant &value)
{
    if (!prepare(result, QStringLiteral("delete from %1 where %2 = :value").arg(table, column)))
        return false;
    bindValue(QStringLiteral(":value"), value);
    return exec(result);
}

// Deletes the key's old links, then inserts one row per value, duplicates included; an empty list
// just clears them. A failure partway leaves the earlier steps done, so the caller needs a
// transaction to undo them.
bool TSqlQuery::replaceLinks(TTaskResult &result, const QString &table, const QString &keyColumn,
                             const QVariant &key, const QString &valueColumn, const QList<int> &values)
{
    if (!deleteWhere(result, table, keyColumn, key))
        return false;
    if (values.isEmpty())
        return true;
    if (!prepare(result, QStringLiteral("insert into %1(%2, %3) values (:v1, :v2)")
                             .arg(table, keyColumn, valueColumn)))
        return false;
    // The key is bound once and keeps its value from one execution to the next; only :v2 changes
    // in the loop.
    bindValue(QStringLiteral(":v1"), key);
    for (int v : values) {
        bindValue(QStringLiteral(":v2"), v);
        if (!exec(result))
            return false;
    }
    return true;
}

// Returns a key above 0, or -1 with the error in result. As the statement is a select, it runs in
// a dry run too.
int TSqlQuery::getTableKey(TTaskResult &result, const QString &table)
{
    const QString sql = QStringLiteral("SELECT * FROM ID_%1").arg(table);
    if (!exec(result, sql))
        return -1;
    if (!next()) {
        result.setDatabaseError(TSqlQueryTexts::tr("getTableKey: Next failed."), sql);
        return -1;
    }
    const int key = valueInt(0);
    // A NULL reads as 0 and is refused here as well.
    if (key <= 0) {
        result.setDatabaseError(TSqlQueryTexts::tr("getTableKey: Invalid value %1 returned.").arg(key), sql);
        return -1;
    }
    return key;
}

// The schema belongs to the cache and must not be deleted. The first call for a connection may
// read the whole schema and take correspondingly long.
TConnectionSchema *TSqlQuery::schemaOf(const QSqlDatabase &db)
{
    if (!db.isValid())
        return nullptr;
    return TSchemaCache::instance().schemaFor(db.connectionName(), db.driver(), db.driverName());
}

// Names all columns of the table: for columns A and B the text is "INSERT INTO T (A,B) VALUES
// (:A,:B)", so the caller has to bind each of them.
bool TSqlQuery::prepareInsert(TTaskResult &result, const QString &table, bool upsert)
{
    TConnectionSchema *schema = schemaOf(m_database);
    if (!schema)
        return result.setDatabaseError(QStringLiteral("prepareInsert %1: No schema for connectionName '%2'")
                                           .arg(table, m_database.connectionName()));
    const QSqlRecord rec = schema->record(table);
    // Empty for a table the schema does not know, including when the driver is one whose schema is
    // not read.
    if (rec.isEmpty())
        return result.setDatabaseError(
            QStringLiteral("prepareInsert %1: Not in database, or does not have primary key.").arg(table));
    QStringList columns, values;
    for (int i = 0; i < rec.count(); ++i) {
        columns << rec.fieldName(i);
        values << QLatin1Char(':') + rec.fieldName(i);
    }
    // Without a MATCHING clause, Firebird finds the row to update by the primary key.
    const QString sql = QLatin1String(upsert ? "UPDATE OR INSERT " : "INSERT ")
                        + QStringLiteral("INTO %1 (%2) VALUES (%3)")
                              .arg(table, columns.join(QLatin1Char(',')), values.join(QLatin1Char(',')));
    if (!prepare(result, sql)) {
        // prepare() has already reported the error; this replaces its message with one that names
        // the table.
        result.setMessage(QStringLiteral("prepareInsert %1:  %2").arg(table, driverText()));
        result.setDetails(sql);
        return false;
    }
    return true;
}

bool TSqlQuery::prepareUpdate(TTaskResult &result, const QString &table)
{
    return prepareUpdate(result, table, QStringList());
}

// For key ID and data column NAME this builds "update T set NAME = :NAME where ID = :ID". An empty
// column list means all columns outside the key.
bool TSqlQuery::prepareUpdate(TTaskResult &result, const QString &table, const QStringList &columns)
{
    TConnectionSchema *schema = schemaOf(m_database);
    if (!schema)
        return result.setDatabaseError(QStringLiteral("prepareUpdate %1: No schema for connectionName '%2'")
                                           .arg(table, m_database.connectionName()));
    const QSqlRecord rec = schema->record(table);
    const QSqlIndex key = schema->primaryIndex(table);
    QString sql;
    if (!key.isEmpty()) {
        for (int i = 0; i < rec.count(); ++i) {
            const QString name = rec.fieldName(i);
            // Key columns are left out of the set part even when listed, as they pick the row in
            // the where part.
            if (key.contains(name) || (!columns.isEmpty() && !columns.contains(name, Qt::CaseInsensitive)))
                continue;
            // An empty text means no column has been accepted yet. If that is still so after the
            // loop, no where part is added and the error below is reported.
            if (sql.isEmpty())
                sql = QStringLiteral("update %1 set").arg(table);
            else
                sql += QLatin1Char(',');
            sql += QStringLiteral(" %1 = :%1").arg(name);
        }
        if (!sql.isEmpty()) {
            for (int k = 0; k < key.count(); ++k) {
                sql += QLatin1String(k == 0 ? " where " : " and ");
                sql += QStringLiteral(" %1 = :%1").arg(key.fieldName(k));
            }
        }
    }
    if (sql.isEmpty())
        return result.setDatabaseError(
            QStringLiteral("prepareUpdate %1: No primary key fields, or no data fields to update").arg(table));
    if (!prepare(result, sql)) {
        result.setMessage(QStringLiteral("prepareUpdate %1:  %2").arg(table, driverText()));
        result.setDetails(sql);
        return false;
    }
    return true;
}

bool TSqlQuery::prepareDelete(TTaskResult &result, const QString &table)
{
    TConnectionSchema *schema = schemaOf(m_database);
    if (!schema)
        return result.setDatabaseError(QStringLiteral("prepareDelete %1: No schema for connectionName '%2'")
                                           .arg(table, m_database.connectionName()));
    const QSqlIndex key = schema->primaryIndex(table);
    // Without a key there would be no condition to limit the delete to one record, so it is
    // refused.
    if (key.isEmpty())
        return result.setDatabaseError(QStringLiteral("prepareDelete %1: No primary key fields in schema").arg(table));
    QString sql = QStringLiteral("delete from %1 where").arg(table);
    for (int k = 0; k < key.count(); ++k) {
        if (k > 0)
            sql += QLatin1String(" and");
        sql += QStringLiteral(" %1 = :%1").arg(key.fieldName(k));
    }
    if (!prepare(result, sql)) {
        result.setMessage(QStringLiteral("prepareDelete %1:  %2").arg(table, driverText()));
        result.setDetails(sql);
        return false;
    }
    return true;
}

QString TSqlQuery::numberListSql(const QString &numbers)
{
    // digits and commas in text of no character set, a byte each: in the
    // connection's UTF-8 every fetched row's buffer holds four a character
    return QStringLiteral("cast(list(%1) as varchar(8000) character set none)").arg(numbers);
}

// 0 stands for a missing schema, table or column, so do not take it as a limit.
int TSqlQuery::fieldLength(const QSqlDatabase &db, const QString &table, const QString &column)
{
    TConnectionSchema *schema = schemaOf(db);
    return schema ? schema->fieldLength(table, column) : 0;
}

int TSqlQuery::fieldMaxChars(const QSqlDatabase &db, const QString &table, const QString &column)
{
    // The stored length counts bytes and UTF-8 takes up to four a character, so a length of 200
    // gives 50 characters.
    return fieldLength(db, table, column) / 4;
}

QSqlIndex TSqlQuery::primaryIndex(const QSqlDatabase &db, const QString &table)
{
    TConnectionSchema *schema = schemaOf(db);
    return schema ? schema->primaryIndex(table) : QSqlIndex();
}
