#pragma once

// The on-screen results table of pages that show a report inside the page:
// a body of one row per result and a one-row summary strip aligned with it.

#include <QColor>
#include <QFrame>
#include <memory>

#include "core/taskresult.h"

class QSqlDatabase;
class QTableWidgetItem;
class TReportParams;
class TSqlQuery;
class TTableWidget;

// "******" above 60000 seconds, "m:ss" above 0, else empty.
QString formatSeconds(int seconds);

class TReportGrid : public QFrame
{
    Q_OBJECT
public:
    explicit TReportGrid(QWidget *parent = nullptr);
    ~TReportGrid() override;

    bool runQuery(TReportParams &params, TTaskResult &result, const QSqlDatabase &db);
    void setUpdating(bool on);
    bool isUpdating() const { return updating; }
    void setColumnCount(int count);
    void setColumnHeader(int column, const QString &caption, int width, int alignment, const QColor &background);
    void addScoreColumns(int first, bool withMarks, bool plainCaption);
    void addQuestionColumns(int first, bool withMarks, bool plainCaption, bool withPercent);
    QTableWidgetItem *timeItem(int seconds, bool notAttempted) const;
    QTableWidgetItem *timeLimitItem(int seconds, int limit, bool notAttempted) const;
    QTableWidgetItem *fractionItem(int part, int whole, bool notAttempted) const;
    QTableWidgetItem *decimalItem(int value, int total, bool notAttempted) const;
    // The summary's totals are its header items; a column below 0 drops the item.
    void setTotalItem(int column, QTableWidgetItem *item);
    QString totalText(int column) const;
    int rowValue(int row, int n) const;
    int currentRowValue(int n) const;
    void wrapRows();
    void setTextWrap(bool wrap);

    TTableWidget *bodyTable() const { return body; }
    TTableWidget *summaryTable() const { return summary; }
    TSqlQuery *currentQuery() const { return query.get(); }

signals:
    void itemSelectionChanged();

public slots:
    void reportSectionResized(int logicalIndex, int oldSize, int newSize);
    void reportSelectionChanged();
    void resizeSummaryHeight();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

    bool updating = true;
    QString noText;
    QString yesText;
    std::unique_ptr<TSqlQuery> query;
    TTableWidget *body;
    TTableWidget *summary;
};
