/*
 * Finds, selects, checks and refills list rows by an int kept under Qt::UserRole. Lookups turn a
 * value into a row, with -1 for none, and the value-based methods pass that row on to the
 * row-based ones, which accept -1. Bulk changes and check changes made here run under
 * TUpdatingFlag on updating. setList writes new names into the rows already there and carries
 * check marks over by value.
 */
#include "widgets/listwidget.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QSignalBlocker>

#include "core/utilities.h"
#include "widgets/widgetutilities.h"

// An item without stored data reads as 0; defaultValue stands for a null item.
int itemValue(QListWidgetItem *item, int defaultValue)
{
    return item ? item->data(Qt::UserRole).toInt() : defaultValue;
}

bool isListItemChecked(QListWidgetItem *item)
{
    return item && item->checkState() == Qt::Checked;
}

TListWidget::TListWidget(QWidget *parent) : QListWidget(parent)
{
    setAttribute(Qt::WA_MacShowFocusRect, false);
}

TListWidget::~TListWidget() = default;

bool TListWidget::event(QEvent *e)
{
    if (e->type() == QEvent::Polish)
        setFont(resolvedFont(QApplication::font()));
    return QListWidget::event(e);
}

void TListWidget::mouseMoveEvent(QMouseEvent *e)
{
    // With dragging off, a move with the left button down would select the rows it passes over.
    if (!dragEnabled() && (e->buttons() & Qt::LeftButton)) {
        e->accept();
        return;
    }
    QListWidget::mouseMoveEvent(e);
}

QListWidgetItem *TListWidget::addValueItem(const QString &text, int value, bool checked, bool checkable)
{
    TUpdatingFlag u(updating);
    auto *item = new QListWidgetItem(this);
    setItemText(item, text);
    item->setData(Qt::UserRole, value);
    if (checkable) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    return item;
}

void TListWidget::appendItem(QListWidgetItem *item)
{
    addItem(item);
    if (item && item->text().length() >= toolTipLength)
        item->setToolTip(item->text());
}

void TListWidget::setItemText(QListWidgetItem *item, const QString &text)
{
    if (!item)
        return;
    item->setText(text);
    // An empty tip clears the one a longer text left behind; a toolTipLength of 0 or less turns
    // tips off.
    item->setToolTip(toolTipLength > 0 && text.length() >= toolTipLength ? text : QString());
}

void TListWidget::clearItems()
{
    TUpdatingFlag u(updating);
    clear();
}

QString TListWidget::currentText() const
{
    return currentItem() ? currentItem()->text() : QString();
}

int TListWidget::currentValue(int defaultValue) const
{
    return currentItem() ? itemValue(currentItem()) : defaultValue;
}

int TListWidget::valueAt(int row, int defaultValue) const
{
    QListWidgetItem *it = item(row);
    return it ? itemValue(it) : defaultValue;
}

int TListWidget::rowOfValue(int value) const
{
    for (int i = 0; i < count(); ++i)
        if (item(i)->data(Qt::UserRole) == QVariant(value))
            return i;
    return -1;
}

int TListWidget::rowOfValueOrFirst(int value) const
{
    const int r = rowOfValue(value);
    return r >= 0 ? r : (count() > 0 ? 0 : -1);
}

int TListWidget::rowOfText(const QString &text) const
{
    for (int i = 0; i < count(); ++i)
        if (item(i)->text().compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int TListWidget::rowOfTextOrFirst(const QString &text) const
{
    const int r = rowOfText(text);
    return r >= 0 ? r : (count() > 0 ? 0 : -1);
}

int TListWidget::rowOfItem(QListWidgetItem *it) const
{
    return it && it->listWidget() == this ? row(it) : -1;
}

QString TListWidget::textOfValue(int value) const
{
    const int r = rowOfValue(value);
    return r >= 0 ? item(r)->text() : tr("Value %1").arg(value);
}

int TListWidget::setValueText(int value, const QString &text)
{
    const int r = rowOfValue(value);
    if (r < 0)
        return -1;
    setItemText(item(r), text);
    return 0;
}

// The returned row may hold another value: an unknown one falls back to row 0, or to -1 in an
// empty list.
int TListWidget::setCurrentValue(int value)
{
    const int r = rowOfValueOrFirst(value);
    setCurrentRowVisible(r);
    return r;
}

void TListWidget::setCurrentRowVisible(int r)
{
    // Starting from the top makes the result the same wherever the list stood: the view moves down
    // just far enough to show the row.
    scrollToTop();
    setCurrentRow(r);
    if (r > 0 && item(r))
        scrollToItem(item(r), QAbstractItemView::EnsureVisible);
}

// Takes the value of the row after the one holding value, or else of the row before. In 10, 20, 30
// the neighbour of 20 is 30 and that of 30 is 20. An unknown value starts from the current row,
// and a single row gives defaultValue.
int TListWidget::neighbourValue(int value, int defaultValue) const
{
    int r = rowOfValue(value);
    if (r < 0)
        r = currentRow();
    if (r + 1 < count() && r + 1 >= 0) {
        const int v = valueAt(r + 1, defaultValue);
        if (v != defaultValue)
            return v;
    }
    return r - 1 >= 0 ? valueAt(r - 1, defaultValue) : defaultValue;
}

// The target row counts after the removal: in A, B, C moving 0 to 1 gives B, A, C, and a larger
// target, such as 5, puts A last. takeItem hands the item over without deleting it and insertItem
// gives it back to the list.
void TListWidget::moveRow(int from, int to)
{
    if (from == to || from < 0 || from >= count() || to < 0)
        return;
    QListWidgetItem *it = takeItem(from);
    insertItem(qMin(to, count()), it);
}

void TListWidget::setAllChecked(bool checked)
{
    TUpdatingFlag u(updating);
    for (int i = 0; i < count(); ++i)
        item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void TListWidget::setAllHidden(bool hidden)
{
    TUpdatingFlag u(updating);
    for (int i = 0; i < count(); ++i)
        item(i)->setHidden(hidden);
}

void TListWidget::checkAll() { setAllChecked(true); }
void TListWidget::uncheckAll() { setAllChecked(false); }
void TListWidget::hideAll() { setAllHidden(true); }
void TListWidget::showAll() { setAllHidden(false); }

QList<int> TListWidget::checkedValues() const
{
    QList<int> values;
    for (int i = 0; i < count(); ++i)
        if (item(i)->checkState() == Qt::Checked)
            values.append(itemValue(item(i)));
    return values;
}

int TListWidget::firstCheckedRow() const
{
    for (int i = 0; i < count(); ++i)
        if (item(i)->checkState() == Qt::Checked)
            return i;
    return -1;
}

// Row -1 or one past the end has no item and counts as unchecked; isValueChecked relies on this
// for unknown values.
bool TListWidget::isRowChecked(int r) const { return isListItemChecked(item(r)); }

bool TListWidget::isValueChecked(int value) const { return isRowChecked(rowOfValue(value)); }

void TListWidget::setItemChecked(int r, bool checked)
{
    QListWidgetItem *it = item(r);
    if (!it)
        return;
    TUpdatingFlag u(updating);
    it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void TListWidget::setValueChecked(int value, bool checked) { setItemChecked(rowOfValue(value), checked); }

void TListWidget::setCheckedValues(const QList<int> &values)
{
    // Without this the new marks would be added to the old ones; values with no row are passed
    // over.
    uncheckAll();
    for (int v : values)
        setValueChecked(v, true);
    showFirstChecked();
}

int TListWidget::showFirstChecked()
{
    int r = firstCheckedRow();
    if (r < 0)
        r = count() > 0 ? 0 : -1;
    setCurrentRowVisible(r);
    return r;
}

QList<int> TListWidget::selectedValues(int defaultValue) const
{
    QList<int> values;
    for (const QModelIndex &index : selectionModel()->selectedRows()) {
        QListWidgetItem *it = item(index.row());
        values.append(it ? itemValue(it) : defaultValue);
    }
    return values;
}

int TListWidget::setList(const TValueNameList &list, int value, int defaultValue, bool checkable)
{
    TUpdatesLock lock(this);
    // The list's own signals stay blocked to the end, including the final row change, so the
    // caller has to act on the returned row.
    const QSignalBlocker blocker(this);
    // Read before the rows are overwritten, since marks follow the value: if value 7 moves from
    // row 0 to row 2, its mark goes along.
    const QList<int> checked = checkable ? checkedValues() : QList<int>();
    // A value not above defaultValue means none was asked for, and the current row's value is kept
    // if the new list has it.
    if (value <= defaultValue)
        value = currentValue(defaultValue);
    int selected = list.isEmpty() ? -1 : 0;
    {
        TUpdatingFlag u(updating);
        if (selectionModel())
            selectionModel()->reset();
        for (int i = 0; i < list.size(); ++i) {
            const TValueName &vn = list.at(i);
            if (vn.value == value)
                selected = i;
            const bool mark = checkable && checked.contains(vn.value);
            if (QListWidgetItem *it = item(i)) {
                it->setText(vn.name);
                it->setToolTip(toolTipLength >= 1 && vn.name.length() >= toolTipLength ? vn.name : QString());
                it->setData(Qt::UserRole, vn.value);
                if (checkable) {
                    it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
                    it->setCheckState(mark ? Qt::Checked : Qt::Unchecked);
                } else {
                    it->setFlags(it->flags() & ~Qt::ItemIsUserCheckable);
                }
            } else {
                addValueItem(vn.name, vn.value, mark, checkable);
            }
        }
        // takeItem passes ownership here, so the surplus is deleted by hand; going from the end
        // keeps the remaining indexes valid. Five rows and three names lose rows 4 and 3.
        for (int i = count() - 1; i >= list.size(); --i)
            delete takeItem(i);
    }
    setCurrentRowVisible(selected);
    return selected;
}
