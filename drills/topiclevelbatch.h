#pragma once

#include <QDomDocument>
#include <QObject>
#include <QSqlDatabase>
#include <QStringList>

#include "database/cloudbatch.h"
#include "core/taskresult.h"

class TSqlQuery;

// Adds the level link tables a topic's levels read, in fetch order.
void addTopicSubTables(int topicNum, QStringList &tables);

// Fetches every row of the level tables of a set of levels in one request,
// then serves each level's reads from the reply.
class TTopicLevelBatch : public QObject, public THttpIBase::ITopicLevelBatch
{
    Q_OBJECT
public:
    explicit TTopicLevelBatch(const QSqlDatabase &db, QObject *parent = nullptr);
    ~TTopicLevelBatch() override;

    void addLevel(int levelNum, int topicNum, const QString &levelTable);
    bool fetch(TTaskResult &result, bool useLocalContent);
    bool runRequest(TTaskResult &result, const QSqlDatabase &db);
    // A query over the table's rows of one level, positioned before the first row.
    bool query(TTaskResult &result, TSqlQuery &out, int levelNum, const QString &table);
    QString tablesText() const { return tables.join(QLatin1Char(',')); }

    QString levelNumbers() const override { return levelNums; }
    QString tableList() const override { return tablesText(); }
    void setReply(const QDomDocument &doc) override { reply = doc; }

    // A table name that may go into the request: a plain upper-case name
    // that is a table of the connection's schema.
    static bool isKnownTable(const QSqlDatabase &db, const QString &name);

    bool allSupplied = true;
    QSqlDatabase database;
    QString levelNums;
    QStringList tables;
    // The tables named by the topics' DATABASE_NAME rows.
    QStringList levelTables;
    QDomDocument reply;
};
