#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "core/taskresult.h"

class TConnectionSchema;

// While one lives, statements other than reads run by TSqlQuery on this
// thread are not run but listed (text and bound values) into the list: what
// a save would write, seen without writing it.
class TSqlDryRun
{
public:
    explicit TSqlDryRun(QStringList *into);
    ~TSqlDryRun();
    TSqlDryRun(const TSqlDryRun &) = delete;
    TSqlDryRun &operator=(const TSqlDryRun &) = delete;

private:
    QStringList *m_previous;
};

// The query every statement of the program runs through: typed getters and
// binders with explicit NULL rules, failures reported into a TTaskResult, key
// generation and the statement texts of the record save rule.
class TSqlQuery : public QSqlQuery
{
public:
    explicit TSqlQuery(const QSqlDatabase &db);
    explicit TSqlQuery(QSqlResult *result);
    TSqlQuery();

    QSqlDatabase connection() const { return m_database; }

    // Getters by column name; a column the statement does not return is
    // logged as a critical message and read as NULL.
    bool valueBool(const QString &column) const;
    int valueInt(const QString &column) const;
    QString valueString(const QString &column) const;
    // Getters by position; a position outside the row reads as NULL.
    bool valueBool(int index) const;
    int valueInt(int index) const;
    QString valueString(int index) const;
    QDate valueDate(int index) const;
    QDateTime valueDateTime(int index) const;
    QDateTime valueDateTimeUtc(int index) const;
    QVariant valueAt(int index) const;

    void bindValue(const QString &name, const QVariant &value, QSql::ParamType type = QSql::In);
    // From now on the binders fill the list (name with its colon, value)
    // instead of a statement: what a record binds, read without running it.
    void captureBinds(QVector<QPair<QString, QVariant>> *into) { m_capture = into; }
    void bindInt(const QString &name, int value, bool nullable = false, int nullValue = 0);
    void bindBool(const QString &name, bool value, bool nullable = false, bool nullValue = false);
    void bindString(const QString &name, const QString &text, bool emptyIsNull = false);
    void bindDate(const QString &name, const QDate &date, bool isNull = false);
    void bindDateTime(const QString &name, const QDateTime &value, bool isNull = false);

    using QSqlQuery::exec;
    using QSqlQuery::prepare;
    bool exec(TTaskResult &result);
    bool exec(TTaskResult &result, const QString &sql);
    bool prepare(TTaskResult &result, const QString &sql);
    // After next() gave false: whether the rows ended rather than a fetch
    // failing (a value the engine could not make); a failure goes to result.
    bool fetchedAll(TTaskResult &result);

    bool deleteWhere(TTaskResult &result, const QString &table, const QString &column,
                     const QVariant &value);
    bool replaceLinks(TTaskResult &result, const QString &table, const QString &keyColumn,
                      const QVariant &key, const QString &valueColumn, const QList<int> &values);
    int getTableKey(TTaskResult &result, const QString &table);

    bool prepareInsert(TTaskResult &result, const QString &table, bool upsert = false);
    bool prepareUpdate(TTaskResult &result, const QString &table);
    // Writes only these columns (of the table, outside its key); the rest keep their values.
    bool prepareUpdate(TTaskResult &result, const QString &table, const QStringList &columns);
    bool prepareDelete(TTaskResult &result, const QString &table);

    // A subquery's numbers as one text column ("1,5,12"), whole or a fetch error
    // past 8,000 characters (a list of links, read by parseIntVector).
    static QString numberListSql(const QString &numbers);

    static int fieldLength(const QSqlDatabase &db, const QString &table, const QString &column);
    static int fieldMaxChars(const QSqlDatabase &db, const QString &table, const QString &column);
    static QSqlIndex primaryIndex(const QSqlDatabase &db, const QString &table);
    static TConnectionSchema *schemaOf(const QSqlDatabase &db);

private:
    friend class TSqlDryRun;
    // the list of the innermost dry run of this thread, or null
    static QStringList *&dryRunList();
    bool listedInDryRun(const QString &sql, bool withBinds);
    int columnOf(const char *getter, const QString &column) const;
    // The statement's columns, read from the driver once a statement: a
    // Firebird client driver reads them in a transaction of its own.
    const QSqlRecord &columns() const;
    QString driverText() const;

    QSqlDatabase m_database;
    mutable QSqlRecord m_columns;
    mutable QString m_columnsOf;
    mutable bool m_columnsRead = false;
    QVector<QPair<QString, QVariant>> *m_capture = nullptr;
};
