/*
 * Builds an in-page report table from two tables stacked without a gap: the body holds the result
 * rows, and the summary shows its totals in its own header cells. A page would call
 * setUpdating(true), run the query, set the columns and fill the rows, then call
 * setUpdating(false), which drops the query and lets selection signals through again. Column
 * widths flow one way, from the body's header to the summary's. Table items made by the helper
 * methods belong to the caller until a table takes them.
 */
#include "reports/reportgrid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QVBoxLayout>

#include "database/sqlquery.h"
#include "reports/reportparams.h"
#include "theory/scoretally.h"
#include "widgets/tablewidget.h"

// Minutes are not split into hours, so 3725 gives "62:05" and 60000, the last value shown, gives
// "1000:00". Seconds are padded to two digits: 125 is 2 minutes and 5 seconds, hence "2:05".
QString formatSeconds(int seconds)
{
    if (seconds > 60000)
        return QStringLiteral("******");
    if (seconds > 0)
        return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return QString();
}

// The updating flag starts as true in the class and is cleared on the last line, so a selection
// change during set-up is not passed on.
TReportGrid::TReportGrid(QWidget *parent) : QFrame(parent), query(new TSqlQuery)
{
    noText = tr("No");
    yesText = tr("Yes");
    body = new TTableWidget(this);
    body->setObjectName(QStringLiteral("ReportBody"));
    body->setSelectionMode(QAbstractItemView::SingleSelection);
    body->setSelectionBehavior(QAbstractItemView::SelectRows);
    body->setEditTriggers(QAbstractItemView::NoEditTriggers);
    body->verticalHeader()->hide();
    body->horizontalHeader()->setHighlightSections(false);
    body->horizontalHeader()->setSectionsClickable(false);
    body->horizontalHeader()->setSectionsMovable(false);
    const int line = QFontMetrics(body->font()).lineSpacing();
    body->horizontalHeader()->setFixedHeight(line + 17);
    summary = new TTableWidget(this);
    summary->setObjectName(QStringLiteral("ReportSummary"));
    summary->setEditTriggers(QAbstractItemView::NoEditTriggers);
    summary->setFont(body->font());
    summary->setFixedHeight(line + 15);
    summary->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    summary->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    summary->verticalHeader()->hide();
    summary->horizontalHeader()->setHighlightSections(false);
    summary->horizontalHeader()->setSectionsClickable(false);
    summary->horizontalHeader()->setSectionsMovable(false);
    // Fixed stops the user from dragging the summary's columns, but resizeSection() still works,
    // and reportSectionResized() relies on that.
    summary->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    summary->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(body->horizontalHeader(), &QHeaderView::sectionResized, this, &TReportGrid::reportSectionResized);
    connect(body, &QTableWidget::itemSelectionChanged, this, &TReportGrid::reportSelectionChanged);
    // Qt refuses a second layout on a widget that already has one, so any existing layout goes
    // first. Deleting a null pointer does nothing.
    delete layout();
    auto *box = new QVBoxLayout(this);
    box->setSpacing(0);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(body, 1);
    box->addWidget(summary, 0, Qt::AlignBottom);
    updating = false;
}

// Defined here rather than in the header because the unique_ptr needs the complete TSqlQuery type
// to delete it, and the header only declares that class.
TReportGrid::~TReportGrid() = default;

// When prepareReport() refuses, the previous query object stays in place and the reason is in
// result. Otherwise a fresh query on the given database replaces it, and the caller reads the rows
// through currentQuery().
bool TReportGrid::runQuery(TReportParams &params, TTaskResult &result, const QSqlDatabase &db)
{
    if (!params.prepareReport(result))
        return false;
    query.reset(new TSqlQuery(db));
    return query->exec(result, params.sqlText);
}

// Turning updating off also replaces the finished query with an empty one, which frees its rows
// while currentQuery() still returns an object. Read all rows before calling this with false.
void TReportGrid::setUpdating(bool on)
{
    updating = on;
    if (!on)
        query.reset(new TSqlQuery);
}

// Going through 0 columns discards the old cells and header items, so nothing of the previous
// report remains. Each summary column then gets a header item, which setColumnHeader() needs to
// align the totals.
void TReportGrid::setColumnCount(int count)
{
    body->setColumnCount(0);
    summary->setColumnCount(0);
    body->setColumnCount(count);
    summary->setColumnCount(count);
    for (int c = 0; c < count; ++c)
        summary->setHorizontalHeaderItem(c, new QTableWidgetItem(c == 0 ? tr("Total") : QString()));
}

// The width selects the mode: 0 stretches the column, a negative value fits it to its contents,
// and a positive value is a minimum in pixels. A transparent background leaves the style's own
// colour. The column must already exist through setColumnCount().
void TReportGrid::setColumnHeader(int column, const QString &caption, int width, int alignment,
                                  const QColor &background)
{
    auto *item = new QTableWidgetItem(caption);
    item->setTextAlignment(alignment);
    if (background != QColor(Qt::transparent))
        item->setBackground(background);
    body->setHorizontalHeaderItem(column, item);
    if (QTableWidgetItem *s = summary->horizontalHeaderItem(column))
        s->setTextAlignment(alignment);
    QHeaderView *header = body->horizontalHeader();
    if (width == 0) {
        header->setSectionResizeMode(column, QHeaderView::Stretch);
    } else if (width < 0) {
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    } else {
        int w = width;
        const QFontMetrics fm(item->font());
        // Captions may hold several lines, so the widest single line counts, plus 20 pixels. With
        // a width of 90 and a longest line of 85 pixels the column becomes 105 wide.
        for (const QString &line : caption.split(QLatin1Char('\n')))
            w = qMax(w, fm.horizontalAdvance(line) + 20);
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        body->setColumnWidth(column, w);
        // Set directly too, because sectionResized is not emitted when the body column already has
        // this width.
        summary->setColumnWidth(column, w);
    }
}

// Fills two or three neighbouring columns. With first = 4 and marks, the score is in 4, marks in 5
// and the percentage in 6; without marks the percentage moves to 5. A negative first means the
// report has no such block.
void TReportGrid::addScoreColumns(int first, bool withMarks, bool plainCaption)
{
    if (first < 0)
        return;
    const QColor bg(QStringLiteral("#F0F0F0"));
    const int centred = Qt::AlignCenter;
    int c = first;
    setColumnHeader(c++, plainCaption ? tr("Score") : tr("Detailed\nScore"), 110, centred, bg);
    if (withMarks)
        setColumnHeader(c++, tr("Marks"), 90, centred, bg);
    setColumnHeader(c, tr("%"), 60, centred, bg);
}

// Takes one to three columns from first on, and leaves no gap for an omitted one. The caller must
// count its columns with the same flags.
void TReportGrid::addQuestionColumns(int first, bool withMarks, bool plainCaption, bool withPercent)
{
    if (first < 0)
        return;
    const QColor bg(QStringLiteral("#D7ECFA"));
    const int centred = Qt::AlignCenter;
    int c = first;
    setColumnHeader(c++, plainCaption ? tr("Questions") : tr("Questions\nScore"), 90, centred, bg);
    if (withMarks)
        setColumnHeader(c++, tr("Marks"), 90, centred, bg);
    if (withPercent)
        setColumnHeader(c, tr("%"), 60, centred, bg);
}

QTableWidgetItem *TReportGrid::timeItem(int seconds, bool notAttempted) const
{
    auto *item = new QTableWidgetItem(notAttempted ? QStringLiteral("-") : formatSeconds(seconds));
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

// The limit is added even to an unattempted row: 95 seconds with limit 120 gives "1:35 / 2:00",
// and not attempted gives "- / 2:00". A limit of 0 or less is left out.
QTableWidgetItem *TReportGrid::timeLimitItem(int seconds, int limit, bool notAttempted) const
{
    QString text = notAttempted ? QStringLiteral("-") : formatSeconds(seconds);
    if (limit > 0)
        text += QStringLiteral(" / ") + formatSeconds(limit);
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

QTableWidgetItem *TReportGrid::fractionItem(int part, int whole, bool notAttempted) const
{
    auto *item = new QTableWidgetItem(notAttempted ? QStringLiteral("-") : QStringLiteral("%1 / %2").arg(part).arg(whole));
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

QTableWidgetItem *TReportGrid::decimalItem(int value, int total, bool notAttempted) const
{
    auto *item = new QTableWidgetItem(notAttempted ? QStringLiteral("-") : formatScoreValue(value, total, true));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// Takes ownership of the item in both cases: an out-of-range column deletes it, otherwise the
// summary keeps it and frees the one it replaces. The new item's own alignment then applies, not
// the one from setColumnHeader().
void TReportGrid::setTotalItem(int column, QTableWidgetItem *item)
{
    if (column < 0 || column >= summary->columnCount()) {
        delete item;
        return;
    }
    summary->setHorizontalHeaderItem(column, item);
}

QString TReportGrid::totalText(int column) const
{
    const QTableWidgetItem *item = summary->horizontalHeaderItem(column);
    return item ? item->text() : QString();
}

// Row numbers and similar keys are kept in the first column's item under Qt::UserRole + n. A
// missing row, item or value gives 0, so 0 cannot be told apart from a stored 0.
int TReportGrid::rowValue(int row, int n) const
{
    if (row < 0)
        return 0;
    QTableWidgetItem *item = body->item(row, 0);
    return item ? item->data(Qt::UserRole + n).toInt() : 0;
}

int TReportGrid::currentRowValue(int n) const
{
    return rowValue(body->currentRow(), n);
}

void TReportGrid::wrapRows()
{
    body->setWordWrap(true);
    body->resizeRowsToContents();
}

// Changes only the drawing mode. Row heights follow when wrapRows() is called or the grid is next
// shown or resized.
void TReportGrid::setTextWrap(bool wrap)
{
    body->setTextElideMode(wrap ? Qt::ElideNone : Qt::ElideRight);
    body->setWordWrap(wrap);
}

void TReportGrid::reportSectionResized(int logicalIndex, int, int newSize)
{
    summary->horizontalHeader()->resizeSection(logicalIndex, newSize);
}

void TReportGrid::reportSelectionChanged()
{
    if (!updating)
        emit itemSelectionChanged();
}

// The strip is just its header, so its height is the header plus the frame above and below: 30
// with a frame of 1 gives 32.
void TReportGrid::resizeSummaryHeight()
{
    summary->setFixedHeight(summary->horizontalHeader()->height() + 2 * summary->frameWidth());
}

void TReportGrid::resizeEvent(QResizeEvent *event)
{
    // The base class goes first; new column widths can break wrapped text differently, so the row
    // heights are measured again.
    QFrame::resizeEvent(event);
    if (body->wordWrap()) {
        body->setWordWrap(true);
        body->resizeRowsToContents();
    }
}

void TReportGrid::showEvent(QShowEvent *event)
{
    if (body->wordWrap()) {
        body->setWordWrap(true);
        body->resizeRowsToContents();
    }
    QFrame::showEvent(event);
}
