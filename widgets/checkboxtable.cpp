/*
 * Gives a table the press and release handling of a check box list and fills, ticks and selects
 * its cells. The press records whether the cell was already current, and the release uses that to
 * choose between toggling and ticking. Which cells react depends on the item flags that
 * setCheckCell and setCellEnabled leave behind.
 */
#include "widgets/checkboxtable.h"

#include <QMouseEvent>

#include "widgets/checkboxlist.h"

TCheckBoxTable::TCheckBoxTable(QWidget *parent) : TTableWidget(parent)
{
    copyInactiveHighlightToDisabled(this);
    viewport()->installEventFilter(this);
}

TCheckBoxTable::~TCheckBoxTable() = default;

bool TCheckBoxTable::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != viewport() || !isEnabled() || !checkOnClick)
        return TTableWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        auto *me = static_cast<QMouseEvent *>(event);
        QTableWidgetItem *it = itemAt(me->pos());
        // An empty cell yields a null item, so it is tested first; otherwise it would equal a null
        // currentItem() and count as a click on the current cell.
        pressedOnCurrent = me->button() == Qt::LeftButton && it && it == currentItem();
        if (it)
            setCurrentItem(it);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        auto *me = static_cast<QMouseEvent *>(event);
        QTableWidgetItem *it = itemAt(me->pos());
        if (me->button() == Qt::LeftButton && it && (it->flags() & Qt::ItemIsUserCheckable)
            && (it->flags() & Qt::ItemIsEnabled)) {
            if (pressedOnCurrent) {
                it->setCheckState(it->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
                return true;
            }
            if (it->checkState() != Qt::Checked) {
                it->setCheckState(Qt::Checked);
                return true;
            }
        }
    }
    return TTableWidget::eventFilter(watched, event);
}

QTableWidgetItem *TCheckBoxTable::setCheckCell(int row, int column, const QString &text, int value, bool checked)
{
    QTableWidgetItem *it = setCell(row, column, text, value, false, false);
    // The flags set here replace those from setCell. Without ItemIsUserCheckable a cell outside
    // column 0 falls through the release branch of eventFilter, so a click there moves the current
    // cell and ticks nothing.
    if (column == 0) {
        it->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    } else {
        it->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    return it;
}

void TCheckBoxTable::setColumnChecked(int column, bool checked)
{
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem *it = item(r, column))
            it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void TCheckBoxTable::checkAll(int column) { setColumnChecked(column, true); }
void TCheckBoxTable::uncheckAll(int column) { setColumnChecked(column, false); }

bool TCheckBoxTable::isCellChecked(int row, int column) const
{
    return isTableItemChecked(item(row, column));
}

void TCheckBoxTable::setCurrentRow(int row)
{
    const int column = qMax(0, currentColumn());
    // Qt stays silent when the current cell does not change, so the signal is sent by hand and
    // listeners refresh either way. With no current cell the column is -1 and qMax turns it into
    // 0.
    if (row == currentRow())
        emit currentCellChanged(row, column, row, column);
    else
        setCurrentCell(row, column);
}

void TCheckBoxTable::setCellEnabled(int row, int column, bool on)
{
    // While the flag is off, eventFilter leaves the cell's check state alone on a click.
    setTableItemFlag(item(row, column), Qt::ItemIsEnabled, on);
}
