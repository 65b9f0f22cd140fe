/*
 * Extends QTreeWidget for trees of typed records: it fills and refills them, finds and reads
 * records, and picks a new current item when rows go. Mouse presses, keyboard search and cursor
 * moves first ask through scrapeCurrentItem whether the current item may be left; changes made by
 * code do not ask. A record's identity is its item type plus an int in Qt::UserRole, and
 * refilling, searching and the expanded set rely on that pair. Rows are reused on a refill, so an
 * item pointer kept from before may stand for another record afterwards.
 */
#include "widgets/treewidget.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>

#include <algorithm>
#include <functional>

#include "widgets/widgetutilities.h"

TTreeWidget::TTreeWidget(QWidget *parent) : QTreeWidget(parent)
{
    // A single click already expands an item, so the built-in double click would collapse it
    // again.
    setExpandsOnDoubleClick(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    connect(this, &QTreeWidget::itemClicked, this, &TTreeWidget::itemClickedExpand);
}

TTreeWidget::~TTreeWidget() = default;

bool TTreeWidget::event(QEvent *e)
{
    // Polish arrives before the widget is first shown, so the font is taken from the application
    // then and not at construction.
    if (e->type() == QEvent::Polish)
        setFont(resolvedFont(QApplication::font()));
    return QTreeWidget::event(e);
}

bool TTreeWidget::mayChangeCurrent()
{
    bool scrape = true;
    // The answer comes back through the reference, so receivers must run before emit returns, as
    // direct connections do. With no receiver it stays true; with several, the last one to write
    // decides.
    emit scrapeCurrentItem(scrape);
    return scrape;
}

void TTreeWidget::mousePressEvent(QMouseEvent *event)
{
    // The question is asked for each press, even on the current item or on empty space. A refused
    // press is accepted so that it does not travel on to the parent widget.
    if (!mayChangeCurrent()) {
        event->accept();
        return;
    }
    QTreeWidget::mousePressEvent(event);
}

void TTreeWidget::keyboardSearch(const QString &search)
{
    if (mayChangeCurrent())
        QTreeWidget::keyboardSearch(search);
}

QModelIndex TTreeWidget::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if (!mayChangeCurrent())
        return QModelIndex();
    return QTreeWidget::moveCursor(action, modifiers);
}

void TTreeWidget::itemClickedExpand(QTreeWidgetItem *item, int column)
{
    // Only opens items, never closes them: a click on an expanded item ends here.
    if (!item || !itemsExpandable() || item->isDisabled() || item->childCount() == 0 || item->isExpanded())
        return;
    // A negative treePosition means no tree column was chosen, and column 0 takes its place. With
    // whole-row selection a click in any column counts.
    if (column == treePosition() || (column == 0 && treePosition() < 0) || selectionBehavior() == SelectRows)
        item->setExpanded(true);
}

void TTreeWidget::setToolTipLength(int length)
{
    m_toolTipLength = length;
    updateToolTips(invisibleRootItem());
}

void TTreeWidget::updateToolTips(QTreeWidgetItem *item)
{
    if (!item)
        return;
    // Covers the item's own columns and then its whole subtree; a length of 0 or less clears the
    // tips.
    for (int c = 0; c < item->columnCount(); ++c) {
        const QString text = item->text(c);
        item->setToolTip(c, m_toolTipLength > 0 && text.length() >= m_toolTipLength ? text : QString());
    }
    for (int i = 0; i < item->childCount(); ++i)
        updateToolTips(item->child(i));
}

void TTreeWidget::setItemText(QTreeWidgetItem *item, int column, const QString &text)
{
    if (!item)
        return;
    item->setText(column, text);
    item->setToolTip(column, m_toolTipLength > 0 && text.length() > m_toolTipLength ? text : QString());
}

QTreeWidgetItem *TTreeWidget::addItem(QTreeWidgetItem *parent, int index, const QString &text, int value, int type,
                                      int column)
{
    if (!parent)
        parent = invisibleRootItem();
    QTreeWidgetItem *item = nullptr;
    // An index past the end or below 0 appends. An existing row is overwritten in place and keeps
    // its own type, because a QTreeWidgetItem's type is fixed at construction.
    if (index < 0 || index >= parent->childCount()) {
        item = new QTreeWidgetItem(type);
        parent->addChild(item);
    } else {
        item = parent->child(index);
    }
    setItemText(item, resolvedColumn(column), text);
    // The value goes to column 0 whichever column shows the text, since findItem looks for it
    // there.
    item->setData(0, Qt::UserRole, value);
    return item;
}

void TTreeWidget::setList(const TValueNameList &list, int column, QTreeWidgetItem *parent, int type)
{
    TUpdatesLock lock(this);
    // Must be read before the loop, which overwrites the values of reused rows.
    const TTypeValue remembered = currentItem() ? itemTypeAndValue(currentItem(), 0) : TTypeValue(0, 0);
    QTreeWidgetItem *current = nullptr;
    for (int i = 0; i < list.size(); ++i) {
        QTreeWidgetItem *item = addItem(parent, i, list.at(i).name, list.at(i).value, type, column);
        if (i == 0)
            current = item;
        // The first row is the fallback and a later match replaces it. With values 1, 2, 3, the
        // current one 3 and a new list of 1, 3, row 1 is rewritten to 3 and becomes current. Of
        // duplicates the last wins.
        if (type == remembered.first && list.at(i).value == remembered.second)
            current = item;
    }
    // Set before the surplus rows are deleted, so the current item is not among them. An empty
    // list leaves no current item.
    setCurrentItem(current);
    removeChildren(parent, list.size());
}

void TTreeWidget::removeChildren(QTreeWidgetItem *parent, int keep)
{
    if (!parent)
        parent = invisibleRootItem();
    const int target = keep > 0 ? keep : 0;
    // Deletes from the end, so the kept rows do not move: with 5 children and keep 2, rows 4, 3
    // and 2 go, along with their subtrees. A negative keep counts as 0.
    while (parent->childCount() > target)
        delete parent->takeChild(parent->childCount() - 1);
}

QTreeWidgetItem *TTreeWidget::findItem(int value, int type, QTreeWidgetItem *start) const
{
    if (!start)
        start = invisibleRootItem();
    // The isValid test matters for value 0, because toInt also gives 0 for an item that has no
    // value stored.
    if (start != invisibleRootItem() && start->type() == type && start->data(0, Qt::UserRole).toInt() == value
        && start->data(0, Qt::UserRole).isValid())
        return start;
    for (int i = 0; i < start->childCount(); ++i)
        if (QTreeWidgetItem *found = findItem(value, type, start->child(i)))
            return found;
    return nullptr;
}

void TTreeWidget::expandParents(QTreeWidgetItem *item)
{
    // Starts at the parent, so the item itself is not expanded.
    for (QTreeWidgetItem *p = item ? item->parent() : nullptr; p; p = p->parent())
        p->setExpanded(true);
}

QSet<TTypeValue> TTreeWidget::expandedItems(int column) const
{
    QSet<TTypeValue> out;
    QList<QTreeWidgetItem *> pending{invisibleRootItem()};
    while (!pending.isEmpty()) {
        QTreeWidgetItem *item = pending.takeFirst();
        for (int i = 0; i < item->childCount(); ++i) {
            QTreeWidgetItem *child = item->child(i);
            if (child->isExpanded())
                out.insert(TTypeValue(child->type(), child->data(resolvedColumn(column), Qt::UserRole).toInt()));
            // Children are queued even below a collapsed item, so expanded items that are out of
            // sight are reported too.
            pending.append(child);
        }
    }
    return out;
}

QString TTreeWidget::currentText(int column) const
{
    return currentItem() ? currentItem()->text(column) : QString();
}

int TTreeWidget::currentType() const { return currentItem() ? currentItem()->type() : 0; }

int TTreeWidget::currentValue(int column) const { return itemValue(currentItem(), column); }

TTypeValue TTreeWidget::currentTypeAndValue(int column) const { return itemTypeAndValue(currentItem(), column); }

int TTreeWidget::itemValue(QTreeWidgetItem *item, int column) const
{
    // The default stands for a missing item only; an item without a stored value gives 0.
    return item ? item->data(column, Qt::UserRole).toInt() : m_defaultValue;
}

TTypeValue TTreeWidget::itemTypeAndValue(QTreeWidgetItem *item, int column) const
{
    if (!item)
        return TTypeValue(0, m_defaultValue);
    return TTypeValue(item->type(), item->data(resolvedColumn(column), Qt::UserRole).toInt());
}

QList<int> TTreeWidget::selectedValues(int column) const
{
    QList<int> out;
    for (const QModelIndex &index : selectionModel()->selectedIndexes()) {
        const int value = itemValue(itemFromIndex(index), column);
        // The selection holds an index for each selected column, so a row of three columns with
        // value 7 would give 7 three times. Only neighbours are compared: 7, 8, 7 stays as it is.
        if (out.isEmpty() || out.last() != value)
            out.append(value);
    }
    return out;
}

QVector<TTypeValue> TTreeWidget::selectedTypesAndValues(int column) const
{
    QModelIndexList indexes = selectionModel()->selectedIndexes();
    const QModelIndex current = currentIndex();
    // A current index outside the selection replaces it, but an empty selection stays empty.
    if (!indexes.isEmpty() && current.isValid() && !indexes.contains(current))
        indexes = {current};
    QVector<TTypeValue> out;
    for (const QModelIndex &index : qAsConst(indexes)) {
        // Keeping a single column gives at most one entry per row.
        if (index.column() != column)
            continue;
        out.append(itemTypeAndValue(itemFromIndex(index), column));
    }
    return out;
}

QTreeWidgetItem *TTreeWidget::itemAfterRemoval() const
{
    const QModelIndexList selected = selectionModel()->selectedRows();
    // Rows are compared in column 0, where selectedRows reports them.
    const QModelIndex current = currentIndex().siblingAtColumn(0);
    QModelIndex index = current;
    // Looks down among the siblings first, then up, then takes the parent. With rows 0 to 4, rows
    // 2 to 4 selected and 4 current, nothing is left below and row 1 is found. A current row that
    // is not selected is returned itself.
    while (index.isValid() && selected.contains(index))
        index = index.sibling(index.row() + 1, index.column());
    if (!index.isValid()) {
        index = current;
        while (index.isValid() && selected.contains(index))
            index = index.row() > 0 ? index.sibling(index.row() - 1, index.column()) : QModelIndex();
    }
    if (!index.isValid())
        index = current.parent();
    return index.isValid() ? itemFromIndex(index) : nullptr;
}

int TTreeWidget::valueAfterRemoval(int column) const { return itemValue(itemAfterRemoval(), column); }

TTypeValue TTreeWidget::typeAndValueAfterRemoval(int column) const
{
    return itemTypeAndValue(itemAfterRemoval(), column);
}

namespace {
// Compares the paths from the root level by level, and an ancestor comes before its descendants:
// row 1, then its child 0, then row 2. takeSelected needs this order to detach children before
// parents.
bool indexLess(const QModelIndex &a, const QModelIndex &b)
{
    // parents first in visible order, then row and column
    QList<QModelIndex> pa, pb;
    for (QModelIndex i = a; i.isValid(); i = i.parent())
        pa.prepend(i);
    for (QModelIndex i = b; i.isValid(); i = i.parent())
        pb.prepend(i);
    for (int k = 0; k < qMin(pa.size(), pb.size()); ++k) {
        if (pa.at(k).row() != pb.at(k).row())
            return pa.at(k).row() < pb.at(k).row();
        if (pa.at(k).column() != pb.at(k).column())
            return pa.at(k).column() < pb.at(k).column();
    }
    return pa.size() < pb.size();
}
} // namespace

QList<QTreeWidgetItem *> TTreeWidget::takeSelected()
{
    QModelIndexList selected = selectionModel()->selectedRows();
    QPersistentModelIndex kept(currentIndex());
    QModelIndex probe = currentIndex();
    // Walks the rows as displayed, across levels, unlike itemAfterRemoval, which stays among
    // siblings.
    while (probe.isValid() && selected.contains(probe.sibling(probe.row(), 0)))
        probe = indexBelow(probe);
    if (!probe.isValid()) {
        probe = currentIndex();
        while (probe.isValid() && selected.contains(probe.sibling(probe.row(), 0)))
            probe = indexAbove(probe);
    }
    // A persistent index follows its row as others are removed: with B and C taken from A, B, C,
    // D, it moves with D from row 3 to row 1.
    kept = QPersistentModelIndex(probe);
    std::sort(selected.begin(), selected.end(), indexLess);
    // Turned into item pointers first, since plain indexes no longer hold once rows are removed.
    QList<QTreeWidgetItem *> items;
    for (const QModelIndex &index : qAsConst(selected))
        items.append(itemFromIndex(index));
    QList<QTreeWidgetItem *> taken;
    // Going backwards detaches a selected child before its selected parent, so both are returned
    // as separate items. Unselected children leave with their parent. Prepending restores tree
    // order.
    for (int i = items.size() - 1; i >= 0; --i) {
        QTreeWidgetItem *item = items.at(i);
        if (!item)
            continue;
        if (QTreeWidgetItem *p = item->parent())
            p->removeChild(item);
        else
            takeTopLevelItem(indexOfTopLevelItem(item));
        taken.prepend(item);
    }
    QModelIndex target = kept;
    // The chosen row can vanish too, as when it lay below a removed item; the row at the top of
    // the viewport is then used.
    if (!target.isValid())
        target = indexAt(QPoint(0, 0));
    setCurrentIndex(target);
    return taken;
}

void TTreeWidget::setCurrentItemNotify(QTreeWidgetItem *item)
{
    // Setting the same item again would emit nothing, so the signal is sent by hand to make
    // listeners refresh.
    if (item == currentItem())
        emit itemSelectionChanged();
    else
        setCurrentItem(item);
}

void TTreeWidget::updateRowHeights(int role, QTreeWidgetItem *item)
{
    bool changed = false;
    std::function<void(QTreeWidgetItem *)> visit = [&](QTreeWidgetItem *it) {
        if (it != invisibleRootItem()) {
            const int column = treePosition() < 0 ? 0 : treePosition();
            const QSize hint = sizeHintForIndex(indexFromItem(it, column));
            // Heights are stored under the caller's role in column 0, though measured in the tree
            // column. Writing only differences avoids needless change signals, and a second run
            // with equal heights schedules no layout.
            if (it->data(0, role).toInt() != hint.height()) {
                it->setData(0, role, hint.height());
                changed = true;
            }
        }
        for (int i = 0; i < it->childCount(); ++i)
            visit(it->child(i));
    };
    visit(item ? item : invisibleRootItem());
    if (changed)
        scheduleDelayedItemsLayout();
}

int TTreeWidget::sizeHintForColumn(int column) const
{
    int header = 0;
    if (const QTreeWidgetItem *h = headerItem())
        header = fontMetrics().horizontalAdvance(h->text(column)) + 6;
    // The header text plus 6 pixels is the lower limit: contents of 40 under a header text of 50
    // give 56.
    return qMax(QTreeWidget::sizeHintForColumn(column), header);
}

void TTreeWidget::fitColumnToHeader(int column)
{
    const QTreeWidgetItem *h = headerItem();
    if (!h)
        return;
    const int width = QFontMetrics(h->font(column)).horizontalAdvance(h->text(column)) + 6;
    // Only widens, so a column that is already wider keeps its size.
    if (header()->sectionSize(column) < width)
        header()->resizeSection(column, width);
}

void clearHoverState(QAbstractItemView *view)
{
    if (!view)
        return;
    QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1));
    // Sent to the viewport, where item views handle hover events. sendEvent returns after
    // delivery, so the event can live on the stack.
    QCoreApplication::sendEvent(view->viewport(), &leave);
}
