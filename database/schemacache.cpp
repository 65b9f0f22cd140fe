/*
 * Keeps the table layouts of database connections in memory, so they are read from the server once
 * and then looked up. schemaFor() returns the schema registered under a connection name, waits for
 * a background read of that name if one runs, and otherwise loads it on the spot. The list owns
 * the schemas, while the name map may point several names at one of them. One mutex guards both,
 * and it must not be held while waiting for a worker, which takes it to deliver its result.
 */
#include "database/schemacache.h"

#include <QMutexLocker>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlResult>
#include <QtConcurrent/QtConcurrentRun>

namespace {
// A negative scale turns the whole-number codes into Double: code 8 gives Int with scale 0 and
// Double with scale -2. A code not listed gives Invalid, yet loadFirebird() still keeps the
// column.
QVariant::Type valueTypeOf(int rawType, int scale)
{
    switch (rawType) {
    case 7:
    case 8:
    case 9:
        return scale < 0 ? QVariant::Double : QVariant::Int;
    case 10:
    case 11:
    case 27:
        return QVariant::Double;
    case 12:
        return QVariant::Date;
    case 13:
        return QVariant::Time;
    case 14:
    case 37:
    case 38:
    case 40:
    case 41:
        return QVariant::String;
    case 16:
        return scale < 0 ? QVariant::Double : QVariant::LongLong;
    case 35:
        return QVariant::DateTime;
    case 261:
        return QVariant::ByteArray;
    default:
        return QVariant::Invalid;
    }
}
}

TConnectionSchema::~TConnectionSchema()
{
    qDeleteAll(tables);
}

// Names are looked up in upper case, so "orders" finds ORDERS. The pointer belongs to the schema
// and ends with it.
const TTableSchema *TConnectionSchema::table(const QString &name) const
{
    return tables.value(name.toUpper(), nullptr);
}

QSqlRecord TConnectionSchema::record(const QString &tableName) const
{
    const TTableSchema *t = table(tableName);
    return t ? t->record : QSqlRecord();
}

QSqlIndex TConnectionSchema::primaryIndex(const QString &tableName) const
{
    const TTableSchema *t = table(tableName);
    return t ? t->primaryIndex : QSqlIndex();
}

// Gives 0 for an unknown table or column. For a column with a negative scale the length is its
// precision, as loadFirebird() stores it.
int TConnectionSchema::fieldLength(const QString &tableName, const QString &column) const
{
    const TTableSchema *t = table(tableName);
    if (!t)
        return 0;
    const int at = t->columnIndex.value(column.toUpper(), -1);
    if (at < 0)
        return 0;
    return t->record.field(at).length();
}

TSchemaCache &TSchemaCache::instance()
{
    static TSchemaCache cache;
    return cache;
}

// clear() waits for the workers first, since they use the mutex and the maps that are about to be
// destroyed.
TSchemaCache::~TSchemaCache()
{
    clear();
}

TConnectionSchema *TSchemaCache::schemaFor(const QString &connectionName, QSqlDriver *driver,
                                           const QString &driverName)
{
    QFuture<void> reading;
    {
        QMutexLocker lock(&mutex);
        if (TConnectionSchema *s = byConnectionName.value(connectionName, nullptr))
            return s;
        // With no read for this name, this is a default future, and waiting for it returns at
        // once.
        reading = readsAhead.value(connectionName);
    }
    // the worker needs the lock to keep what it read
    reading.waitForFinished();
    // Looks again because the worker may have registered the schema during the wait. The lock then
    // stays held through the load, so two threads cannot both load the same name.
    QMutexLocker lock(&mutex);
    if (TConnectionSchema *s = byConnectionName.value(connectionName, nullptr))
        return s;
    // Without a driver the call is a pure lookup.
    if (!driver)
        return nullptr;
    auto *schema = new TConnectionSchema;
    // A failed load is not remembered, so the next call tries again.
    if (!loadSchema(*schema, connectionName, driver, driverName)) {
        delete schema;
        return nullptr;
    }
    schemas.append(schema);
    byConnectionName.insert(connectionName, schema);
    return schema;
}

bool TSchemaCache::loadSchema(TConnectionSchema &schema, const QString &connectionName,
                              QSqlDriver *driver, const QString &driverName)
{
    schema.connectionName = connectionName;
    if (driverName == QLatin1String("QIBASE") || driverName == QLatin1String("HTTPIBASE"))
        return loadFirebird(schema, driver);
    // Other drivers get an empty schema that counts as loaded: lookups in it find no table.
    return true;
}

// Gives one row per column of the user tables, without views. loadFirebird() reads the result by
// position (0 is the column name, 6 the table, 8 the place in the primary key), so the select list
// and that method must change together. The outer joins keep tables without a primary key, and
// columns outside it come with null in 7 and 8.
QString TSchemaCache::firebirdSchemaSql()
{
    const QString tab = QStringLiteral("\t");
    const QString tab2 = QStringLiteral("\t\t");
    return QStringLiteral("SELECT rf.RDB$FIELD_NAME, f.RDB$FIELD_TYPE,") + tab
           + QStringLiteral("f.RDB$FIELD_LENGTH, f.RDB$FIELD_SCALE, f.RDB$FIELD_PRECISION,") + tab
           + QStringLiteral("rf.RDB$NULL_FLAG, rf.RDB$RELATION_NAME,") + tab
           + QStringLiteral("xs.RDB$INDEX_NAME, xs.RDB$FIELD_POSITION FROM RDB$RELATIONS r") + tab
           + QStringLiteral("LEFT OUTER JOIN RDB$RELATION_FIELDS rf") + tab2
           + QStringLiteral("ON  rf.RDB$RELATION_NAME = r.RDB$RELATION_NAME") + tab
           + QStringLiteral("LEFT OUTER JOIN RDB$FIELDS f") + tab2
           + QStringLiteral("ON  f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE") + tab
           + QStringLiteral("LEFT OUTER JOIN RDB$RELATION_CONSTRAINTS rc") + tab2
           + QStringLiteral("ON  rc.RDB$RELATION_NAME = r.RDB$RELATION_NAME") + tab2
           + QStringLiteral("AND rc.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'") + tab
           + QStringLiteral("LEFT OUTER JOIN RDB$INDEX_SEGMENTS xs") + tab2
           + QStringLiteral("ON  xs.RDB$INDEX_NAME = rc.RDB$INDEX_NAME") + tab2
           + QStringLiteral("AND xs.RDB$FIELD_NAME = rf.RDB$FIELD_NAME WHERE r.RDB$SYSTEM_FLAG = 0 AND "
                            "r.RDB$VIEW_BLR IS NULL")
           + QStringLiteral(" ORDER BY rf.RDB$RELATION_NAME, rf.RDB$FIELD_POSITION");
}

bool TSchemaCache::loadFirebird(TConnectionSchema &schema, QSqlDriver *driver)
{
    // The query is built on a bare result of the driver, so no QSqlDatabase is needed here and the
    // worker can use the same code.
    QSqlQuery q(driver->createResult());
    q.setForwardOnly(true);
    if (!q.exec(firebirdSchemaSql()))
        return false;
    TTableSchema *current = nullptr;
    while (q.next()) {
        const QString tableName = q.value(6).toString().trimmed();
        // Rows arrive sorted by table, so the map is consulted just when the name changes.
        if (!current || tableName != current->name) {
            current = schema.tables.value(tableName, nullptr);
            if (!current) {
                current = new TTableSchema;
                current->name = tableName;
                schema.tables.insert(tableName, current);
            }
        }
        // The outer join yields a null column name for a table without columns; the table itself
        // stays registered.
        if (q.value(0).isNull())
            continue;
        const QString columnName = q.value(0).toString().trimmed();
        const int rawType = q.value(1).toInt();
        const int scale = q.value(3).toInt();
        QSqlField field(columnName, valueTypeOf(rawType, scale), current->name);
        // A precision of 9 with scale -2 gives length 9 and two decimals. Without a scale the
        // length is the stored field length.
        if (scale < 0) {
            field.setLength(q.value(4).toInt());
            field.setPrecision(-scale);
        } else {
            field.setLength(q.value(2).toInt());
            field.setPrecision(0);
        }
        field.setRequired(q.value(5).toInt() > 0);
        field.setSqlType(rawType);
        // The count before the append is the position the column is about to get.
        current->columnIndex.insert(columnName, current->record.count());
        current->record.append(field);
        if (!q.value(7).isNull())
            current->primaryIndex.setName(q.value(7).toString().trimmed());
        // Rows come in column order, not key order, so gaps are filled with the current field
        // until the right one arrives. For a key (B, A) in a table (A, B), A has position 1 and
        // fills 0 and 1, then B overwrites 0.
        if (!q.value(8).isNull()) {
            const int pos = q.value(8).toInt();
            while (current->keyFields.size() < pos)
                current->keyFields.append(field);
            if (current->keyFields.size() == pos)
                current->keyFields.append(field);
            else
                current->keyFields[pos] = field;
        }
    }
    // The index can only be appended to, so it is built once the key order is complete; keyFields
    // is just working space.
    for (TTableSchema *t : qAsConst(schema.tables)) {
        for (const QSqlField &f : qAsConst(t->keyFields))
            t->primaryIndex.append(f);
        t->keyFields.clear();
    }
    return true;
}

void TSchemaCache::readAhead(const QSqlDatabase &db)
{
    QMutexLocker lock(&mutex);
    const QString name = db.connectionName();
    // Does nothing for a connection without a name, for a schema already held or for a read still
    // running. A finished read that failed may be started again.
    if (name.isEmpty() || byConnectionName.contains(name) || readsAhead.value(name).isRunning())
        return;
    // copied here: a connection belongs to the thread that made it
    TConnectionSettings settings{db.driverName(), db.databaseName(), db.hostName(), db.port(),
                                 db.userName(),   db.password(),     db.connectOptions()};
    // The lock is still held, so the worker cannot register its result before its future is
    // stored.
    readsAhead.insert(name, QtConcurrent::run([this, name, settings] { readInBackground(name, settings); }));
}

void TSchemaCache::readInBackground(const QString &connectionName, const TConnectionSettings &settings)
{
    static QAtomicInt serial;
    // The serial gives each read its own connection name, so parallel reads do not replace each
    // other's connection.
    const QString own = QStringLiteral("schema-read-ahead-%1").arg(serial.fetchAndAddRelaxed(1));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(settings.driverName, own);
        db.setDatabaseName(settings.databaseName);
        db.setHostName(settings.hostName);
        db.setPort(settings.port);
        db.setUserName(settings.userName);
        db.setPassword(settings.password);
        db.setConnectOptions(settings.connectOptions);
        auto *schema = new TConnectionSchema;
        // A failure is not reported here: schemaFor() finds no schema after its wait and loads it
        // itself.
        if (db.open() && loadSchema(*schema, connectionName, db.driver(), db.driverName())) {
            QMutexLocker lock(&mutex);
            // addAlias() may have taken the name meanwhile. The registered schema then stays, as
            // callers may hold pointers to it, and this one is deleted below.
            if (!byConnectionName.contains(connectionName)) {
                schemas.append(schema);
                byConnectionName.insert(connectionName, schema);
                schema = nullptr;
            }
        }
        delete schema;
        db.close();
    }
    // Must come after the block, because Qt wants no QSqlDatabase copy or query of a connection
    // left when it is removed.
    QSqlDatabase::removeDatabase(own);
}

void TSchemaCache::waitForReads()
{
    QList<QFuture<void>> reads;
    {
        QMutexLocker lock(&mutex);
        // Copies the futures so the wait happens without the lock; holding it would block the
        // workers for good.
        reads = readsAhead.values();
    }
    for (QFuture<void> &read : reads)
        read.waitForFinished();
}

void TSchemaCache::shareSchema(const QString &from, const QString &to)
{
    // without the lock: schemaFor() may wait for a worker that takes it
    const QSqlDatabase db = QSqlDatabase::database(from, false);
    // When `from` is no known connection the driver is null, so just a schema already registered
    // or being read can be shared.
    TConnectionSchema *s = schemaFor(from, db.isValid() ? db.driver() : nullptr, db.driverName());
    if (s && from != to)
        addAlias(to, s);
}

// Refuses a schema the cache does not own and a name already in use, so an existing entry is not
// redirected.
bool TSchemaCache::addAlias(const QString &connectionName, TConnectionSchema *schema)
{
    QMutexLocker lock(&mutex);
    if (!schemas.contains(schema) || byConnectionName.contains(connectionName))
        return false;
    byConnectionName.insert(connectionName, schema);
    return true;
}

// Pointers handed out earlier are invalid after this.
void TSchemaCache::clear()
{
    waitForReads();
    QMutexLocker lock(&mutex);
    readsAhead.clear();
    // Deletes through the owning list, not the name map, where a shared schema appears more than
    // once.
    while (!schemas.isEmpty())
        delete schemas.takeLast();
    byConnectionName.clear();
}
