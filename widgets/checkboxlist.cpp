/*
 * Filters the mouse events of the list's viewport so that a whole row acts as its check box. The
 * press makes the row current and notes whether it was so already; the release then toggles or
 * ticks it. The resulting changes reach the two slots, which pass them on as signals unless
 * updating is set.
 */
#include "widgets/checkboxlist.h"

#include <QMouseEvent>

void copyInactiveHighlightToDisabled(QWidget *widget)
{
    // The colour is copied at this moment, so a later change of the inactive highlight needs
    // another call.
    QPalette p = widget->palette();
    p.setColor(QPalette::Disabled, QPalette::Highlight, p.color(QPalette::Inactive, QPalette::Highlight));
    widget->setPalette(p);
}

TCheckBoxList::TCheckBoxList(QWidget *parent) : TListWidget(parent)
{
    updating = true;
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setFocusPolicy(Qt::StrongFocus);
    copyInactiveHighlightToDisabled(this);
    viewport()->installEventFilter(this);
    connect(this, &QListWidget::currentRowChanged, this, &TCheckBoxList::list_currentRowChanged);
    connect(this, &QListWidget::itemChanged, this, &TCheckBoxList::list_itemChanged);
    updating = false;
}

TCheckBoxList::~TCheckBoxList() = default;

void TCheckBoxList::list_currentRowChanged(int row)
{
    if (!updating)
        emit itemSelected(row);
}

void TCheckBoxList::list_itemChanged(QListWidgetItem *item)
{
    if (!updating)
        emit itemToggled(row(item), item->checkState() == Qt::Checked);
}

bool TCheckBoxList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != viewport() || !isEnabled() || !checkOnClick)
        return TListWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        auto *me = static_cast<QMouseEvent *>(event);
        QListWidgetItem *it = itemAt(me->pos());
        // Must be read before setCurrentItem below. With row 0 current, a click on row 2 gives
        // false and ticks it; the next click there gives true and toggles it.
        pressedOnCurrent = me->button() == Qt::LeftButton && it && it == currentItem();
        if (it)
            setCurrentItem(it);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        auto *me = static_cast<QMouseEvent *>(event);
        QListWidgetItem *it = itemAt(me->pos());
        if (me->button() == Qt::LeftButton && it && (it->flags() & Qt::ItemIsUserCheckable)
            && (it->flags() & Qt::ItemIsEnabled)) {
            if (pressedOnCurrent) {
                it->setCheckState(it->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
                // Consuming the release keeps the item delegate from flipping the box a second
                // time when the click lands on it.
                return true;
            }
            if (it->checkState() != Qt::Checked) {
                it->setCheckState(Qt::Checked);
                return true;
            }
        }
    }
    return TListWidget::eventFilter(watched, event);
}
