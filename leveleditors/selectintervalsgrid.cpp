/*
 * Shows a table of check boxes with a row per interval and a column per group, and turns the ticks
 * into a list of group and interval choices. The controller holds the cell logic: setIntervals()
 * builds the table from a block kept in m_block, whose group order defines the columns, and
 * getIntervals() reads the ticks back. The widget adds the title, the All and None buttons and the
 * mouse handling, and passes on intervalChanged(). Setting all cells, a group or the compound rows
 * switches m_emitting off meanwhile and emits once at the end. setIntervals() makes the cells
 * afresh, so groups or compound rows must be disabled again after it.
 */
#include "leveleditors/selectintervalsgrid.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "widgets/forms.h"
#include "widgets/tablewidget.h"
#include "theory/interval.h"

namespace {
const int groupColumnWidth = 50;
const int harmonicColumnWidth = 72;

bool isDescendingGroup(int group)
{
    // The groups listed here get no check box in a unison row.
    return group == 2 || group == 5 || group == 7 || group == 9;
}
}

// ---------------------------------------------------------------------------

TSelectIntervalsGridController::TSelectIntervalsGridController(TTableWidget *table)
    : QObject(table), m_table(table), m_delegate(new TCenteredCheckBox(this))
{
    // The controller is a child of the table and the delegate a child of the controller, so both
    // go when the table does.
    connect(m_table, &QTableWidget::itemChanged, this, &TSelectIntervalsGridController::on_grid_itemChanged);
}

bool TSelectIntervalsGridController::isEligible(const QTableWidgetItem *item)
{
    // A cell takes part in ticking and counting only if it is both checkable and enabled: a unison
    // cell without a box lacks the first flag, a switched-off cell the second. Null is not
    // eligible either, so callers can pass the result of item() straight in.
    return item && (item->flags() & Qt::ItemIsUserCheckable) && (item->flags() & Qt::ItemIsEnabled);
}

int TSelectIntervalsGridController::columnOfGroup(int group) const
{
    const int at = m_block.allowedGroups.indexOf(group);
    // Column 0 holds the interval names, so a group's column is its position plus one: with
    // allowedGroups {1, 4}, group 4 is at position 1 and gets column 2. A group that is not
    // listed, or whose column the table does not have, gives -1.
    return at < 0 || at + 1 >= m_table->columnCount() ? -1 : at + 1;
}

int TSelectIntervalsGridController::rowOfInterval(int interval) const
{
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QTableWidgetItem *item = m_table->item(row, 0);
        // Rows are matched by the interval number stored in the name cell, not by the text shown.
        if (item && item->data(Qt::UserRole).toInt() == interval)
            return row;
    }
    return -1;
}

QTableWidgetItem *TSelectIntervalsGridController::cell(int group, int interval) const
{
    const int column = columnOfGroup(group);
    const int row = rowOfInterval(interval);
    return column < 0 || row < 0 ? nullptr : m_table->item(row, column);
}

void TSelectIntervalsGridController::setIntervals(const TLevelIntervalGroup &block)
{
    // The new items and check states below raise itemChanged; with m_emitting off, listeners hear
    // of the new block once, when it is complete.
    m_emitting = false;
    m_table->clear();
    // The block must be stored before the choices are ticked, because cell() finds its column
    // through m_block.allowedGroups.
    m_block = block;
    const QList<int> &groups = m_block.allowedGroups;
    QStringList headers{tr("Interval")};
    for (int group : groups)
        headers.append(TLevelIntervalGroup::groupName(group));
    m_table->setColumnCount(headers.count());
    m_table->setHorizontalHeaderLabels(headers);
    QHeaderView *header = m_table->horizontalHeader();
    header->setDefaultSectionSize(groupColumnWidth);
    header->setSectionResizeMode(QHeaderView::Fixed);
    // All sections are made fixed first and column 0 is then set to stretch, so the names take the
    // width the groups leave over.
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < headers.count(); ++c) {
        m_table->setColumnWidth(c, groups.at(c - 1) == TLevelIntervalGroup::Harmonic ? harmonicColumnWidth
                                                                                     : groupColumnWidth);
        m_table->setItemDelegateForColumn(c, m_delegate);
    }
    m_table->verticalHeader()->hide();
    m_table->setRowCount(m_block.allowedIntervals.count());
    for (int row = 0; row < m_block.allowedIntervals.count(); ++row) {
        const int interval = m_block.allowedIntervals.at(row);
        auto *name = new QTableWidgetItem(intervalShortName(interval));
        name->setData(Qt::UserRole, interval);
        name->setFlags(Qt::ItemIsEnabled);
        m_table->setItem(row, 0, name);
        const bool unison = intervalSteps(interval) == 0;
        for (int c = 1; c < headers.count(); ++c) {
            auto *item = new QTableWidgetItem;
            // Such a cell is left without the checkable flag, so setCellEnabled() passes it by and
            // enabling its group later does not give it a box.
            if (unison && isDescendingGroup(groups.at(c - 1))) {
                item->setFlags(Qt::NoItemFlags);
            } else {
                item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
                item->setCheckState(Qt::Unchecked);
            }
            m_table->setItem(row, c, item);
        }
    }
    for (const TIntervalChoice &choice : qAsConst(m_block.choices)) {
        QTableWidgetItem *item = cell(choice.group, choice.interval);
        // A choice whose group or interval is not in the table, or whose cell has no box, is
        // dropped here, and getIntervals() will not return it.
        if (isEligible(item))
            item->setCheckState(Qt::Checked);
    }
    m_emitting = true;
    emit intervalChanged();
}

void TSelectIntervalsGridController::getIntervals(TLevelIntervalGroup &out)
{
    // The choices are rebuilt row by row, so their order may differ from the block passed in. Only
    // out.choices is written; the rest of out stays as the caller had it.
    m_block.choices.clear();
    for (int row = 0; row < m_table->rowCount(); ++row) {
        // Every row has a name item, because setIntervals() creates one along with the row.
        const int interval = m_table->item(row, 0)->data(Qt::UserRole).toInt();
        for (int c = 1; c < m_table->columnCount(); ++c) {
            const QTableWidgetItem *item = m_table->item(row, c);
            if (isEligible(item) && item->checkState() == Qt::Checked)
                m_block.choices.append(TIntervalChoice(m_block.allowedGroups.at(c - 1), interval));
        }
    }
    out.choices = m_block.choices;
}

void TSelectIntervalsGridController::setAllChecked(bool checked)
{
    m_emitting = false;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        for (int c = 1; c < m_table->columnCount(); ++c) {
            QTableWidgetItem *item = m_table->item(row, c);
            if (isEligible(item))
                item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        }
    }
    m_emitting = true;
    emit intervalChanged();
}

int TSelectIntervalsGridController::checkedCount(int group) const
{
    const int column = columnOfGroup(group);
    if (column < 0)
        return 0;
    int count = 0;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QTableWidgetItem *item = m_table->item(row, column);
        if (isEligible(item) && item->checkState() == Qt::Checked)
            ++count;
    }
    return count;
}

void TSelectIntervalsGridController::setCellEnabled(QTableWidgetItem *item, bool enabled)
{
    if (!item || !(item->flags() & Qt::ItemIsUserCheckable))
        return;
    Qt::ItemFlags flags = item->flags();
    flags.setFlag(Qt::ItemIsEnabled, enabled);
    item->setFlags(flags);
    // Disabling also clears the tick, and enabling the cell again does not bring it back.
    if (!enabled)
        item->setCheckState(Qt::Unchecked);
}

void TSelectIntervalsGridController::setGroupEnabled(int group, bool enabled)
{
    const int column = columnOfGroup(group);
    if (column < 0)
        return;
    // This method and setCompoundEnabled() change the same enabled flag, so for a cell that both
    // cover the last call wins. To keep the compound rows off, call setCompoundEnabled(false)
    // after enabling a group.
    m_emitting = false;
    for (int row = 0; row < m_table->rowCount(); ++row)
        setCellEnabled(m_table->item(row, column), enabled);
    m_emitting = true;
    emit intervalChanged();
}

void TSelectIntervalsGridController::setCompoundEnabled(bool enabled)
{
    m_emitting = false;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        QTableWidgetItem *name = m_table->item(row, 0);
        // Rows of simple intervals are skipped, so a group disabled earlier stays disabled there.
        if (!isCompoundInterval(name->data(Qt::UserRole).toInt()))
            continue;
        // The greyed name shows the whole row is off.
        name->setFlags(enabled ? Qt::ItemIsEnabled : Qt::NoItemFlags);
        for (int c = 1; c < m_table->columnCount(); ++c)
            setCellEnabled(m_table->item(row, c), enabled);
    }
    m_emitting = true;
    emit intervalChanged();
}

void TSelectIntervalsGridController::on_grid_itemChanged()
{
    // itemChanged is raised by changes of flags as well as ticks, so without this test one bulk
    // change would emit for many cells.
    if (m_emitting)
        emit intervalChanged();
}

void TSelectIntervalsGridController::column_select(int col)
{
    if (col <= 0 || col >= m_table->columnCount())
        return;
    // The first eligible cell decides for the whole column: ticked, empty, empty becomes all
    // empty, while empty, ticked, empty becomes all ticked. m_emitting stays on here, so each box
    // that changes emits intervalChanged().
    Qt::CheckState state = Qt::Checked;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QTableWidgetItem *item = m_table->item(row, col);
        if (isEligible(item)) {
            state = item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked;
            break;
        }
    }
    for (int row = 0; row < m_table->rowCount(); ++row) {
        QTableWidgetItem *item = m_table->item(row, col);
        if (isEligible(item))
            item->setCheckState(state);
    }
}

// ---------------------------------------------------------------------------

TSelectIntervalsGrid::TSelectIntervalsGrid(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("intervals_grid"));
    resize(282, 229);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("title"));
    m_titleLabel->setProperty("style", QStringLiteral("widgetHeading"));
    m_titleLabel->hide();
    layout->addWidget(m_titleLabel);
    m_table = new TTableWidget(this);
    m_table->setObjectName(QStringLiteral("grid"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setTabKeyNavigation(false);
    m_table->setAlternatingRowColors(true);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setShowGrid(false);
    m_table->horizontalHeader()->setHighlightSections(false);
    layout->addWidget(m_table);
    m_buttons = new QWidget(this);
    m_buttons->setObjectName(QStringLiteral("buttons"));
    auto *row = new QHBoxLayout(m_buttons);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setContentsMargins(0, 0, 0, 0);
    m_select = new QPushButton(m_buttons);
    m_select->setObjectName(QStringLiteral("bSelect"));
    m_clear = new QPushButton(m_buttons);
    m_clear->setObjectName(QStringLiteral("bClear"));
    for (QPushButton *b : {m_select, m_clear}) {
        b->setMinimumWidth(60);
        b->setProperty("style", QStringLiteral("btnBlank"));
        row->addWidget(b);
    }
    layout->addWidget(m_buttons);
    m_controller = new TSelectIntervalsGridController(m_table);
    connect(m_table->horizontalHeader(), &QHeaderView::sectionDoubleClicked, m_controller,
            &TSelectIntervalsGridController::column_select);
    connect(m_controller, &TSelectIntervalsGridController::intervalChanged, this,
            &TSelectIntervalsGrid::intervalChanged);
    // Mouse events over the cells go to the viewport, not to the table itself, so the filter has
    // to sit there.
    m_table->viewport()->installEventFilter(this);
    connect(m_select, &QPushButton::clicked, this, &TSelectIntervalsGrid::on_bSelect_clicked);
    connect(m_clear, &QPushButton::clicked, this, &TSelectIntervalsGrid::on_bClear_clicked);
    retranslateUi();
}

void TSelectIntervalsGrid::retranslateUi()
{
    // Only the buttons are renewed here; column heads and interval names get their text in
    // setIntervals().
    m_select->setText(QCoreApplication::translate("intervals_grid", "All"));
    m_clear->setText(QCoreApplication::translate("intervals_grid", "None"));
}

void TSelectIntervalsGrid::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void TSelectIntervalsGrid::setTitle(const QString &title)
{
    m_title = title;
    m_titleLabel->setText(title);
    // An empty title hides the label, so it takes no room in the layout.
    m_titleLabel->setVisible(!title.isEmpty());
}

void TSelectIntervalsGrid::setIntervals(const TLevelIntervalGroup &block)
{
    m_controller->setIntervals(block);
}

void TSelectIntervalsGrid::getIntervals(TLevelIntervalGroup &out)
{
    m_controller->getIntervals(out);
}

int TSelectIntervalsGrid::checkedCount(int group) const
{
    return m_controller->checkedCount(group);
}

void TSelectIntervalsGrid::setGroupEnabled(int group, bool enabled)
{
    m_controller->setGroupEnabled(group, enabled);
}

void TSelectIntervalsGrid::setCompoundEnabled(bool enabled)
{
    m_controller->setCompoundEnabled(enabled);
}

void TSelectIntervalsGrid::on_bSelect_clicked()
{
    m_controller->setAllChecked(true);
}

void TSelectIntervalsGrid::on_bClear_clicked()
{
    m_controller->setAllChecked(false);
}

bool TSelectIntervalsGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_table->viewport() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        const QModelIndex index = m_table->indexAt(static_cast<QMouseEvent *>(event)->pos());
        const QTableWidgetItem *item = index.isValid() ? m_table->item(index.row(), index.column()) : nullptr;
        const QTableWidgetItem *name = item ? m_table->item(index.row(), 0) : nullptr;
        const int group = index.column() - 1;
        // Only a cell that has a box but is switched off is reported, which leaves out unison
        // cells without one. The group index is the column less one, so a click on the name column
        // gives -1 and is refused.
        if (item && name && group >= 0 && group < m_controller->groups().count()
            && (item->flags() & Qt::ItemIsUserCheckable) && !(item->flags() & Qt::ItemIsEnabled))
            emit disabledCellClicked(m_controller->groups().at(group), name->data(Qt::UserRole).toInt());
    }
    // The click is only watched: it still goes on to the table, whether or not the signal was
    // emitted.
    return QWidget::eventFilter(watched, event);
}

void TSelectIntervalsGrid::showEvent(QShowEvent *event)
{
    // Column 0 stretches, so only the group columns are fitted. This runs on each show; columns
    // that setIntervals() rebuilds while the grid is visible keep the widths set there until the
    // next one.
    for (int c = 1; c < m_table->columnCount(); ++c)
        m_table->fitColumnToHeader(c);
    QWidget::showEvent(event);
}
