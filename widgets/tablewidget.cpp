/*
 * Fills, searches and edits a table through the integer stored with its cells, so callers can work
 * with record values instead of row numbers. setItemData() creates a cell's item on demand and
 * keeps its tool tip in step with the text, while valueAt() reads the number back and turns a
 * missing cell into m_defaultValue. setList() refills the rows and carries the current and checked
 * values over to them. The free functions at the end accept a null item, so the result of item()
 * can go straight into them.
 */
#include "widgets/tablewidget.h"

#include "core/utilities.h"
#include "widgets/widgetutilities.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QTimer>

TTableWidget::TTableWidget(QWidget *parent) : QTableWidget(parent) {}

TTableWidget::~TTableWidget() = default;

bool TTableWidget::event(QEvent *e)
{
    // The row size flag is read when the Polish event arrives, so it must be set before that. The
    // font is also set here and replaces one given to the table earlier.
    if (e->type() == QEvent::Polish) {
        setFont(resolvedFont(QApplication::font()));
        if (m_adjustDefaultRowSize) {
            // the header clamps its default to its minimum section size: lower that too
            const int reduced = verticalHeader()->defaultSectionSize() - 12;
            // With a default of 30 and a minimum of 20, reduced is 18: the minimum must drop to 18
            // first, or the new default would stop at 20.
            if (verticalHeader()->minimumSectionSize() > reduced)
                verticalHeader()->setMinimumSectionSize(qMax(1, reduced));
            verticalHeader()->setDefaultSectionSize(reduced);
        }
    }
    return QTableWidget::event(e);
}

QSize TTableWidget::sizeHint() const
{
    // A default QSize is invalid, so passing QSize() to setPreferredSize() brings the base hint
    // back; a size of 0 by 0 is valid and counts.
    return m_preferredSize.isValid() ? m_preferredSize : QTableWidget::sizeHint();
}

void TTableWidget::setPreferredSize(const QSize &size)
{
    m_preferredSize = size;
    updateGeometry();
}

void TTableWidget::resizeEvent(QResizeEvent *e)
{
    QTableWidget::resizeEvent(e);
    // Wrapped text breaks differently once column widths change, so the rows are fitted again
    // before resized() is emitted and its receivers see the final heights.
    if (wordWrap())
        resizeRowsToContents();
    emit resized();
}

int TTableWidget::sizeHintForColumn(int column) const
{
    // Lets the header text count when a column is fitted to its contents: a 40 pixel title over
    // cells that need 30 gives 46. A column without a header item is measured by its cells alone.
    int header = 0;
    if (const QTableWidgetItem *h = horizontalHeaderItem(column))
        header = fontMetrics().horizontalAdvance(h->text()) + 6;
    return qMax(QTableWidget::sizeHintForColumn(column), header);
}

void TTableWidget::fitColumnToHeader(int column)
{
    const QTableWidgetItem *h = horizontalHeaderItem(column);
    if (!h)
        return;
    // The section as the style draws it may need more: a style sheet's bold
    // section font and padding.
    const int width = qMax(QFontMetrics(h->font()).horizontalAdvance(h->text()) + 6,
                           horizontalHeader()->sectionSizeHint(column));
    // Only widens: a column that is already wide enough keeps its width.
    if (horizontalHeader()->sectionSize(column) < width)
        horizontalHeader()->resizeSection(column, width);
}

// Hides the base method, which isn't virtual, so a call through a QTableView pointer misses the
// stretch rule. A width of 0 or less makes the column share the free space; a positive one also
// stops the user from dragging it.
void TTableWidget::setColumnWidth(int column, int width)
{
    if (width <= 0) {
        horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch);
        return;
    }
    horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);
    QTableWidget::setColumnWidth(column, width);
}

void TTableWidget::applyToolTip(QTableWidgetItem *item) const
{
    const QString text = item->text();
    // With a length of 20, a text of 20 characters gets itself as tool tip and one of 19 has its
    // tip cleared. A length of 0 or less turns the tips off.
    item->setToolTip(m_toolTipLength > 0 && text.length() >= m_toolTipLength ? text : QString());
}

void TTableWidget::setToolTipLength(int length)
{
    m_toolTipLength = length;
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem *i = item(r, c))
                applyToolTip(i);
}

QTableWidgetItem *TTableWidget::setItemData(int row, int column, const QString &text, int value, bool checkable,
                                            bool checked)
{
    // An existing item is reused, so its font and other flags survive. The cell must lie inside
    // the table, since setItem() can't take ownership of an item for a row or column that doesn't
    // exist; setCell() grows the table first.
    QTableWidgetItem *i = item(row, column);
    if (!i) {
        i = new QTableWidgetItem;
        setItem(row, column, i);
    }
    i->setText(text);
    i->setData(Qt::UserRole, value);
    applyToolTip(i);
    setTableItemFlag(i, Qt::ItemIsUserCheckable, checkable);
    if (checkable)
        i->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return i;
}

QTableWidgetItem *TTableWidget::setCell(int row, int column, const QString &text, int value, bool checkable,
                                        bool checked)
{
    if (rowCount() < row + 1)
        setRowCount(row + 1);
    if (columnCount() < column + 1)
        setColumnCount(column + 1);
    return setItemData(row, column, text, value, checkable, checked);
}

// Refills the column and returns the row made current, or -1 for an empty list. A value that isn't
// in the list selects row 0, and among duplicates the last match wins.
int TTableWidget::setList(const TValueNameList &list, int value, int defaultValue, bool checkable, int column)
{
    int selected = list.isEmpty() ? -1 : 0;
    {
        TUpdatesLock lock(this);
        // Blocks the table's own signals only; the model is a separate object and still keeps the
        // view up to date.
        const bool blocked = blockSignals(true);
        // Checked and current values must be read before the rows are overwritten. A value at or
        // below defaultValue means "stay where you are": with 0 passed, default 0, current value 7
        // and new values 3, 7, 9, row 1 is selected.
        const QList<int> before = checkable ? checkedValues(column) : QList<int>();
        if (value <= defaultValue)
            value = currentRowValue(column);
        // Forgets the current cell without signals, so the setCurrentCell() below reports a change
        // even if the same row is chosen again.
        if (selectionModel())
            selectionModel()->reset();
        if (columnCount() < column + 1)
            setColumnCount(column + 1);
        setRowCount(list.size());
        for (int i = 0; i < list.size(); ++i) {
            if (list.at(i).value == value)
                selected = i;
            setItemData(i, column, list.at(i).name, list.at(i).value, checkable, before.contains(list.at(i).value));
        }
        if (wordWrap())
            resizeRowsToContents();
        blockSignals(blocked);
    }
    // Done after the signals are unblocked, so receivers are told of the selection once the list
    // is complete.
    if (selected >= 0)
        setCurrentCell(selected, column);
    return selected;
}

int TTableWidget::setValueText(int value, const QString &text, int column)
{
    // Only the first row with the value is renamed, and its cell loses the user-checkable flag.
    // Returns -1 if the value isn't found.
    const int row = rowOfValue(value, column);
    if (row >= 0)
        setItemData(row, column, text, value, false, false);
    return row;
}

void TTableWidget::setItemText(int row, int column, const QString &text)
{
    if (QTableWidgetItem *i = item(row, column)) {
        i->setText(text);
        applyToolTip(i);
    }
}

QString TTableWidget::currentText() const
{
    const QTableWidgetItem *i = currentItem();
    return i ? i->text() : QString();
}

int TTableWidget::currentValue() const
{
    // Reads the current cell itself, whatever its column, while currentRowValue() reads a given
    // column of the current row.
    return tableItemValue(currentItem(), Qt::UserRole, m_defaultValue);
}

int TTableWidget::currentRowValue(int column) const
{
    return valueAt(currentRow(), column);
}

int TTableWidget::valueAt(int row, int column, int role) const
{
    // A missing cell gives m_defaultValue, but an item without data in the role gives 0.
    return tableItemValue(item(row, column), role, m_defaultValue);
}

QString TTableWidget::textAt(int row, int column) const
{
    const QTableWidgetItem *i = item(row, column);
    return i ? i->text() : QString();
}

QString TTableWidget::textOfValue(int value, int column) const
{
    return textAt(rowOfValue(value, column), column);
}

int TTableWidget::rowOfValue(int value, int column) const
{
    // The first match wins. Empty cells read as m_defaultValue, so a search for that number can
    // stop at one of them.
    for (int r = 0; r < rowCount(); ++r)
        if (valueAt(r, column) == value)
            return r;
    return -1;
}

void TTableWidget::setCurrentValue(int value, int column)
{
    const int row = rowOfValue(value, column);
    if (row >= 0)
        setCurrentCell(row, column);
    else
        setCurrentItem(nullptr);
}

void TTableWidget::scrollToCurrent()
{
    scrollTo(currentIndex());
}

QList<int> TTableWidget::selectedValues(int column) const
{
    QList<int> rows;
    // selectedRows() reports only rows selected across their full width, so a few selected cells
    // count as no row.
    if (selectionModel())
        for (const QModelIndex &i : selectionModel()->selectedRows(column))
            rows.append(i.row());
    // The current row overrides a selection it isn't part of: with rows 1 and 2 selected and row 4
    // current, only the value of row 4 is returned.
    const int current = currentRow();
    if (current >= 0 && !rows.contains(current))
        rows = {current};
    QList<int> out;
    for (int r : qAsConst(rows))
        out.append(valueAt(r, column));
    return out;
}

// Finds the value to select once the selected rows are gone, so it must be called before they are
// removed. It looks from the current row down, then up: with values 1 to 5, the last two rows
// selected and row 3 current, nothing is left below and row 2 gives 3. If no row remains, the
// result is m_defaultValue.
int TTableWidget::valueAfterRemoval(int column) const
{
    const QList<int> selected = selectedValues(column);
    const int current = currentRow();
    if (current < 0)
        return m_defaultValue;
    for (int r = current; r < rowCount(); ++r)
        if (!selected.contains(valueAt(r, column)))
            return valueAt(r, column);
    for (int r = current; r >= 0; --r)
        if (!selected.contains(valueAt(r, column)))
            return valueAt(r, column);
    return m_defaultValue;
}

QList<int> TTableWidget::checkedValues(int column) const
{
    QList<int> out;
    for (int r = 0; r < rowCount(); ++r)
        if (cellCheckState(r, column) == Qt::Checked)
            out.append(valueAt(r, column));
    return out;
}

Qt::CheckState TTableWidget::cellCheckState(int row, int column) const
{
    const QTableWidgetItem *i = item(row, column);
    // An invalid role value means the cell has no check box, which counts as unchecked. A partly
    // checked cell is returned as such and is left out by checkedValues().
    if (!i || !i->data(Qt::CheckStateRole).isValid())
        return Qt::Unchecked;
    return i->checkState();
}

void TTableWidget::setCellCheckState(int row, int column, Qt::CheckState state)
{
    QTableWidgetItem *i = item(row, column);
    // Only an item created here gets the tristate flag; an existing one keeps its flags.
    if (!i) {
        i = new QTableWidgetItem;
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
        setItem(row, column, i);
    }
    i->setCheckState(state);
}

void TTableWidget::setCellChecked(int row, int column, bool checked)
{
    QTableWidgetItem *i = item(row, column);
    if (!i) {
        i = new QTableWidgetItem;
        setItem(row, column, i);
    }
    i->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void TTableWidget::setCellCheckable(int row, int column, bool on)
{
    QTableWidgetItem *i = item(row, column);
    if (!i)
        return;
    setTableItemFlag(i, Qt::ItemIsUserCheckable, on);
    // Clearing the flag alone would leave the box drawn but dead; an invalid check state removes
    // it. Switching on sets just the flag, and the box appears once a check state is set.
    if (!on)
        i->setData(Qt::CheckStateRole, QVariant());
}

void TTableWidget::setCellFlag(int row, int column, Qt::ItemFlag flag, bool on)
{
    // A missing cell is ignored, as setTableItemFlag() returns on null.
    setTableItemFlag(item(row, column), flag, on);
}

void TTableWidget::setRowFontWeight(int row, bool bold)
{
    for (int c = 0; c < columnCount(); ++c) {
        if (QTableWidgetItem *i = item(row, c)) {
            QFont f = i->font();
            f.setWeight(bold ? 75 : 50);
            i->setFont(f);
        }
    }
}

void TTableWidget::swapRows(int a, int b)
{
    if (a == b || a < 0 || b < 0 || a >= rowCount() || b >= rowCount())
        return;
    for (int c = 0; c < columnCount(); ++c) {
        // Both items are taken out before either is put back, because setItem() deletes an item it
        // replaces and refuses one that still belongs to a table. An empty cell moves as a null
        // item. Row heights and header labels stay in place.
        QTableWidgetItem *ia = takeItem(a, c);
        QTableWidgetItem *ib = takeItem(b, c);
        setItem(a, c, ib);
        setItem(b, c, ia);
    }
}

void TTableWidget::reselectItemLater(QTableWidgetItem *item)
{
    // The latest request replaces an earlier one, and null cancels it. The item has to stay alive
    // until the timer fires.
    m_reselect = item;
    if (item)
        QTimer::singleShot(10, this, &TTableWidget::reselectItem);
}

void TTableWidget::reselectItem()
{
    if (!m_reselect)
        return;
    const bool blocked = blockSignals(true);
    setCurrentItem(m_reselect);
    blockSignals(false);
    Q_UNUSED(blocked)
    m_reselect = nullptr;
}

bool isTableItemChecked(const QTableWidgetItem *item)
{
    // A partly checked item is not counted as checked.
    return item && item->data(Qt::CheckStateRole).isValid() && item->checkState() == Qt::Checked;
}

bool tableItemHasFlag(const QTableWidgetItem *item, Qt::ItemFlag flag)
{
    return item && item->flags().testFlag(flag);
}

bool tableItemIsCheckable(const QTableWidgetItem *item)
{
    return tableItemHasFlag(item, Qt::ItemIsUserCheckable);
}

int tableItemValue(const QTableWidgetItem *item, int role, int defaultValue)
{
    return item ? item->data(role).toInt() : defaultValue;
}

void setTableItemChecked(QTableWidgetItem *item, bool checked)
{
    if (item)
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void setTableItemFlag(QTableWidgetItem *item, Qt::ItemFlag flag, bool on)
{
    if (!item)
        return;
    // Changes one flag in a copy of the set, so the others are kept.
    Qt::ItemFlags f = item->flags();
    f.setFlag(flag, on);
    item->setFlags(f);
}
