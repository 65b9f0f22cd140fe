#pragma once

// The SQL data source of report runs, CSV export and the pages that read the
// rows of a report query: runs the parameters' statement and gives values
// with built-in content texts translated and duration tags written out in the
// row's rhythm terminology.

#include <QObject>
#include <QPointer>
#include <QHash>
#include <QSqlRecord>
#include <QVector>
#include <memory>

#include "reports/reportparams.h"

class TSqlQuery;

class TReportSqlDataSource : public QObject
{
    Q_OBJECT
public:
    explicit TReportSqlDataSource(QObject *parent = nullptr);
    ~TReportSqlDataSource() override;

    QString id() const { return m_id; }
    void setId(const QString &id) { m_id = id; }
    void setParams(TReportParams *params, const QString &connectionName = QString());
    TReportParams *params() const { return m_params; }
    QString connectionName() const { return m_connectionName; }
    QString sql() const { return m_sql; }

    bool open();
    bool next();
    // Keeps the rows read from the next open on, so that a copy can give
    // them again without running the query (the preview's CSV).
    void setKeepRows(bool keep) { m_keepRows = keep; }
    // Whether every row of the last open has been read and kept; a result
    // of more than maxKeptValues values is not kept.
    bool keptAllRows() const { return m_keepRows && m_readToEnd && !m_tooManyToKeep; }
    static constexpr int maxKeptValues = 2000000;
    // A source over the rows this one kept, opened before its first row.
    std::unique_ptr<TReportSqlDataSource> keptRowsCopy() const;
    QVariant value(int column);
    QVariant value(const QString &column);
    QSqlRecord record() const;
    int columnIndex(const QString &name) const;
    QString lastError() const;
    bool queryError() const;
    void close();

    int rhythmTerms() const { return m_rhythmTerms; }

private:
    void readColumns(const QSqlRecord &rec);
    QVariant rawValue(int column) const;
    bool readsAsInt(int column, int &value);

    QString m_id;
    QPointer<TReportParams> m_params;
    QString m_connectionName;
    QString m_sql;
    std::unique_ptr<TSqlQuery> m_query;
    QString m_error;
    QSqlRecord m_record;
    QHash<QString, int> m_columns;
    QList<int> m_tagColumns;
    QMap<int, int> m_translatedColumnIndexes;
    int m_classNameIdx = -1;
    int m_courseNumIdx = -1;
    int m_testNumIdx = -1;
    int m_entryTypeDescIdx = -1;
    int m_rhythmUsIdx = -1;
    int m_syllabusNumIdx = -1;
    int m_syllabusNameIdx = -1;
    int m_topicNameIdx = -1;
    int m_levelNameIdx = -1;
    int m_rhythmTerms = 0;
    bool m_keepRows = false;
    bool m_readToEnd = false;
    bool m_tooManyToKeep = false;
    // kept rows; a copy reads them instead of a query
    QVector<QVector<QVariant>> m_rows;
    bool m_replay = false;
    int m_row = -1;
};
