#pragma once

#include <QFuture>
#include <QHash>
#include <QList>
#include <QMap>
#include <QRecursiveMutex>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlRecord>
#include <QString>

class QSqlDatabase;
class QSqlDriver;

// The columns and primary key of one table.
class TTableSchema
{
public:
    QString name;
    QSqlRecord record;
    QSqlIndex primaryIndex;
    QHash<QString, int> columnIndex;
    QList<QSqlField> keyFields;
};

// The tables of one connection, loaded once and never changed afterwards.
class TConnectionSchema
{
public:
    ~TConnectionSchema();

    QSqlRecord record(const QString &table) const;
    QSqlIndex primaryIndex(const QString &table) const;
    int fieldLength(const QString &table, const QString &column) const;
    const TTableSchema *table(const QString &name) const;

    QString connectionName;
    QMap<QString, TTableSchema *> tables;
};

// The process-wide cache of connection schemas.
class TSchemaCache
{
public:
    static TSchemaCache &instance();

    // The schema registered for the name, else a fresh load; null when the load fails.
    TConnectionSchema *schemaFor(const QString &connectionName, QSqlDriver *driver,
                                 const QString &driverName);
    bool loadSchema(TConnectionSchema &schema, const QString &connectionName, QSqlDriver *driver,
                    const QString &driverName);
    // Registers the schema of `from` under the name of `to` as well.
    void shareSchema(const QString &from, const QString &to);
    // Reads the schema of db's database on a worker thread, through a
    // connection of its own with db's settings, and keeps it under db's
    // name; schemaFor() for that name meanwhile waits for it.
    void readAhead(const QSqlDatabase &db);
    // Waits for the schemas being read ahead.
    void waitForReads();
    bool addAlias(const QString &connectionName, TConnectionSchema *schema);
    void clear();

    // The system-table statement that reads a Firebird schema.
    static QString firebirdSchemaSql();

    ~TSchemaCache();

private:
    TSchemaCache() = default;
    bool loadFirebird(TConnectionSchema &schema, QSqlDriver *driver);

    struct TConnectionSettings
    {
        QString driverName, databaseName, hostName;
        int port;
        QString userName, password, connectOptions;
    };
    void readInBackground(const QString &connectionName, const TConnectionSettings &settings);

    QRecursiveMutex mutex;
    QList<TConnectionSchema *> schemas;
    QHash<QString, TConnectionSchema *> byConnectionName;
    QHash<QString, QFuture<void>> readsAhead;
};
