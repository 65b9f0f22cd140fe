#pragma once

// The report engine: reads a report definition (XML, see
// reports/definitions/FORMAT.md), opens its data sources, lays the bands out
// on pages and keeps the pages as display lists in points, which one routine
// paints on the preview, a printer and a PDF file.

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QJSValue>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSet>
#include <QSizeF>
#include <QVector>
#include <memory>

#include "core/taskresult.h"

class QJSEngine;
class QPainter;
class TReportSqlDataSource;
class TReportEvaluator;

// ---- definition model

struct TReportItemDef
{
    enum Kind { Label, Field, Param, Expr, Line, Box, Bar, PageNumber };
    Kind kind = Label;
    QRectF rectMm;
    QString text;       // label text, parameter name, expression, page-number format
    QString column;     // field and bar column
    QString type = QStringLiteral("text"); // text, number, date, datetime
    QString format;
    QString fontFamily;
    qreal fontSize = 9;
    bool bold = false;
    bool italic = false;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool wrap = false;
    QString printWhen;
    qreal lineWidth = 0.5;
    int line = 0;
    // Compiled script functions of row and parameters.
    QJSValue exprFunction;
    QJSValue printWhenFunction;
};

struct TReportBandDef
{
    qreal heightMm = 0;
    QVector<TReportItemDef> items;
    bool defined = false;
};

struct TReportGroupDef
{
    QString name;
    QString by;
    bool startsOnNewPage = false;
    TReportBandDef header;
    TReportBandDef footer;
};

struct TReportDataSourceDef
{
    QString id;
    QString kind = QStringLiteral("sql");
    QString connection;
    QString sql;
};

struct TReportDefinitionModel
{
    int version = 1;
    int orientation = 0; // 1 landscape
    int pageSize = 0;    // 0 A4, 2 Letter
    bool endless = false;
    QString title;
    QVector<TReportDataSourceDef> dataSources;
    TReportBandDef pageHeader;
    TReportBandDef reportHeader;
    QVector<TReportGroupDef> groups;
    QString detailDataSource;
    TReportBandDef detail;
    TReportBandDef noData;
    TReportBandDef reportFooter;
    TReportBandDef pageFooter;
};

// ---- output

struct TReportPaintOp
{
    enum Kind { Text, Line, Rect, Bar, PageNumber };
    Kind kind = Text;
    QRectF rect; // points
    QString text;
    QFont font;
    int flags = 0;
    qreal lineWidth = 0.5;
    qreal percent = 0;
};

struct TReportPage
{
    QSizeF size; // points
    QVector<TReportPaintOp> ops;
};

class TReportPages
{
public:
    QVector<TReportPage> pages;
    int orientation = 0;
    int pageSize = 0;
    bool endless = false;
    // The report's title, kept as the PDF document's title.
    QString title;
    // First page (1-based) of each report the output holds; empty for one.
    QVector<int> reportStarts;
    int pageCount() const { return pages.size(); }
    int reportCount() const { return pages.isEmpty() ? 0 : qMax(1, int(reportStarts.size())); }
    int reportStart(int report) const { return reportStarts.value(report - 1, 1); }
    // Paints one page with 1 unit = 1 point on any device.
    void paintPage(QPainter &painter, int index) const;
    QString pageText(int index) const;
};

// Writes the pages to a PDF file through a temporary file; "" on success.
QString writeReportPdf(const TReportPages &pages, const QString &fileName, int fromPage = 1, int toPage = -1);

class TReportEngine : public QObject
{
    Q_OBJECT
public:
    explicit TReportEngine(QObject *parent = nullptr);
    ~TReportEngine() override;

    void setReportXml(const QString &xml) { m_xml = xml; }
    // The language the report is produced in ("en", "fr"); its texts come
    // through translateText.
    void setLanguage(const QString &code) { m_language = code; }
    QString language() const { return m_language; }
    void addParameter(const QString &name, const QString &value) { m_parameters.insert(name, value); }
    QMap<QString, QString> parameters() const { return m_parameters; }

    // Reads the definition, opens the data sources and produces the pages.
    bool runReport();
    bool hasError() const { return m_result.errorType() != TTaskResult::etNoError; }
    QString lastErrorMessage() const { return m_result.message(); }
    TTaskResult result() const { return m_result; }

    TReportDefinitionModel &definition() { return m_def; }
    QList<TReportSqlDataSource *> dataSources() const { return m_dataSources.values(); }
    TReportSqlDataSource *dataSource(const QString &id) const { return m_dataSources.value(id); }
    // Replaces a data source under its identifier; the engine owns it.
    void replaceDataSource(const QString &id, TReportSqlDataSource *source);
    TReportGroupDef *group(const QString &name);

    const TReportPages &pages() const { return *m_pages; }
    void setPagesTitle(const QString &title) { m_pages->title = title; }
    std::unique_ptr<TReportPages> takePages();

    static QString parseDefinition(const QString &xml, TReportDefinitionModel &model);

signals:
    void dataSourceOpen(const QString &id);
    void pageProgress(int page);

public slots:
    void cancel();

protected:
    // Called once the definition is read, before any data source opens.
    virtual void definitionRead() {}
    // The definition's own texts in the report's language: labels, page
    // numbers, the title and the texts expressions give to tr().
    virtual QString translateText(const QString &text) const { return text; }
    QJSEngine *scriptEngine() const { return m_js.get(); }

private:
    friend class TReportTexts;
    void translateDefinition();
    bool compileScripts();
    bool compileItem(TReportItemDef &item);
    bool layout(TReportSqlDataSource *detail);
    void startPage();
    void finishPage();
    bool placeBand(const TReportBandDef &band, bool allowBreak = true);
    struct TMeasuredText
    {
        QString text;
        bool visible = true;
        qreal height = -1;
    };
    qreal bandHeight(const TReportBandDef &band, QHash<const TReportItemDef *, TMeasuredText> &measured);
    QJSValue rowObject();
    QString itemText(const TReportItemDef &item, bool &visible);
    QString fieldText(const TReportItemDef &item, const QVariant &value);
    // True where a text of Latin-1 letters of the item's font is narrower than width by far:
    // its letters' advances add up with room to spare, no shaping needed.
    bool surelyFits(const TReportItemDef &item, const QString &text, qreal width);
    QVariant columnValue(const QString &column);
    void keepRowForFooters();
    bool placeFooter(const TReportBandDef &band);
    QFont itemFont(const TReportItemDef &item) const;
    const QPair<QFont, QFontMetricsF> &itemFontAndMetrics(const TReportItemDef &item);
    // A text's one-line width, and its height wrapped in the item's box, in
    // the item's font: measured once a run (rows repeat their names).
    qreal textWidth(const TReportItemDef &item, const QString &text);
    qreal wrappedHeight(const TReportItemDef &item, const QString &text);
    bool checkCancel();

    QString m_xml;
    QString m_language;
    QMap<QString, QString> m_parameters;
    TReportDefinitionModel m_def;
    QMap<QString, TReportSqlDataSource *> m_dataSources;
    std::unique_ptr<QJSEngine> m_js;
    QObject *m_korvun = nullptr;
    QJSValue m_paramsValue;
    QJSValue m_rowValue;
    bool m_rowValueValid = false;
    // The columns the scripts name (row.NAME); all of them when a script
    // uses the row otherwise.
    QSet<QString> m_scriptColumns;
    bool m_scriptsUseWholeRow = false;
    QVector<int> m_rowColumns;
    QHash<const TReportItemDef *, std::shared_ptr<QPair<QFont, QFontMetricsF>>> m_fonts;
    QHash<const TReportItemDef *, QHash<QString, qreal>> m_widths;
    QHash<const TReportItemDef *, QHash<QString, qreal>> m_wrappedHeights;
    // Latin-1 letters' advances of each font (-1 not measured, -2 not in
    // the font), shared by the items of the same font.
    QHash<QString, std::shared_ptr<QVector<qreal>>> m_letterWidths;
    QHash<const TReportItemDef *, std::shared_ptr<QVector<qreal>>> m_itemLetterWidths;
    // The texts of number and date fields, made once a run for each value.
    QHash<const TReportItemDef *, QHash<quint64, QString>> m_fieldTexts;
    // The row object's maker for m_rowColumns and the script strings of
    // the texts rows repeat.
    QJSValue m_rowMaker;
    QHash<QString, QJSValue> m_scriptStrings;
    const TReportSqlDataSource *m_rowColumnsOf = nullptr;
    TReportSqlDataSource *m_current = nullptr;
    // Group footers print the last row of their group, kept here.
    bool m_footerRow = false;
    QVector<QVariant> m_lastRow;
    std::unique_ptr<TReportPages> m_pages;
    TReportPage *m_page = nullptr;
    qreal m_y = 0;
    qreal m_bottom = 0;
    bool m_cancelled = false;
    bool m_hasScripts = false;
    TTaskResult m_result;
};
