/*
 * Builds two single-selection lists with a column of two buttons between them and moves items from
 * one list to the other. Button clicks, double clicks and setIncludedValues all end in moveRow,
 * which transfers the item and then refreshes the buttons. An item is identified by its int value
 * rather than its row, because sorting may put it anywhere in the list it enters. Tooltips depend
 * on a shared length threshold, applied when an item is added and again whenever the threshold
 * changes.
 */
#include "leveleditors/selectavailable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "widgets/listwidget.h"

namespace {
// Creates a column without margins and returns its layout through the last argument. The
// constructor reuses one variable for three columns, so each column must be filled before the next
// call overwrites the pointer.
QWidget *column(QWidget *parent, const char *name, const char *layoutName, QVBoxLayout **layout)
{
    auto *w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    *layout = new QVBoxLayout(w);
    (*layout)->setObjectName(QLatin1String(layoutName));
    (*layout)->setContentsMargins(0, 0, 0, 0);
    return w;
}
}

TSelectAvailable::TSelectAvailable(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("formSelectAvailable"));
    resize(554, 205);
    auto *h = new QHBoxLayout(this);
    h->setObjectName(QStringLiteral("hboxLayout"));
    h->setContentsMargins(0, 0, 0, 0);

    QVBoxLayout *v = nullptr;
    QWidget *availableWidget = column(this, "availableWidget", "vboxLayout", &v);
    v->setSpacing(0);
    m_availableLabel = new QLabel(availableWidget);
    m_availableLabel->setObjectName(QStringLiteral("availableLabel"));
    m_availableLabel->setProperty("style", QStringLiteral("widgetHeading"));
    v->addWidget(m_availableLabel);
    m_available = new TListWidget(availableWidget);
    m_available->setObjectName(QStringLiteral("availableList"));
    m_available->setSelectionMode(QAbstractItemView::SingleSelection);
    m_available->setSortingEnabled(true);
    v->addWidget(m_available);
    h->addWidget(availableWidget);

    QWidget *buttonWidget = column(this, "buttonWidget", "vboxLayout1", &v);
    m_include = new QToolButton(buttonWidget);
    m_include->setObjectName(QStringLiteral("btnInclude"));
    m_include->setProperty("style", QStringLiteral("btnTool"));
    m_include->setText(QStringLiteral(">"));
    m_exclude = new QToolButton(buttonWidget);
    m_exclude->setObjectName(QStringLiteral("btnExclude"));
    m_exclude->setProperty("style", QStringLiteral("btnTool"));
    m_exclude->setText(QStringLiteral("<"));
    m_exclude->setEnabled(false);
    v->addStretch();
    v->addWidget(m_include);
    v->addWidget(m_exclude);
    v->addStretch();
    h->addWidget(buttonWidget);

    QWidget *includedWidget = column(this, "includedWidget", "vboxLayout2", &v);
    v->setSpacing(0);
    m_includedLabel = new QLabel(includedWidget);
    m_includedLabel->setObjectName(QStringLiteral("includedLabel"));
    m_includedLabel->setProperty("style", QStringLiteral("widgetHeading"));
    v->addWidget(m_includedLabel);
    m_included = new TListWidget(includedWidget);
    m_included->setObjectName(QStringLiteral("includedList"));
    m_included->setSelectionMode(QAbstractItemView::SingleSelection);
    m_included->setSortingEnabled(true);
    v->addWidget(m_included);
    h->addWidget(includedWidget);

    // Two spaces pad the heading on both sides; the title getters trim them off again, along with
    // any outer spaces the caller supplied.
    m_availableLabel->setText(QStringLiteral("  %1  ").arg(tr("Available")));
    m_includedLabel->setText(QStringLiteral("  %1  ").arg(tr("Included")));
    // Connects the on_<objectName>_<signal> slots by matching the names of existing children. It
    // must therefore run after the buttons and lists are created and named, and renaming one of
    // those objects breaks its slot.
    QMetaObject::connectSlotsByName(this);
    // Row changes in either list are passed on as this widget's own signals; Qt reports -1 when a
    // list has no current item.
    connect(m_included, &QListWidget::currentRowChanged, this, &TSelectAvailable::selectedRowChanged);
    connect(m_available, &QListWidget::currentRowChanged, this, &TSelectAvailable::availableRowChanged);
    updateButtons();
}

QString TSelectAvailable::availableTitle() const
{
    return m_availableLabel->text().trimmed();
}

void TSelectAvailable::setAvailableTitle(const QString &title)
{
    m_availableLabel->setText(QStringLiteral("  %1  ").arg(title));
    m_availableLabel->updateGeometry();
}

QString TSelectAvailable::selectedTitle() const
{
    return m_includedLabel->text().trimmed();
}

void TSelectAvailable::setSelectedTitle(const QString &title)
{
    m_includedLabel->setText(QStringLiteral("  %1  ").arg(title));
    m_includedLabel->updateGeometry();
}

void TSelectAvailable::setTableMaxWidth(int width)
{
    m_tableMaxWidth = width;
    // Zero or a negative width lifts the limit by restoring Qt's own maximum, while tableMaxWidth
    // still returns the number as given.
    const int w = width > 0 ? width : QWIDGETSIZE_MAX;
    m_available->setMaximumWidth(w);
    m_included->setMaximumWidth(w);
}

void TSelectAvailable::applyToolTips(TListWidget *list)
{
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem *item = list->item(i);
        // The threshold is inclusive: at 30, a text of 30 characters gets a tooltip and one of 29
        // has its tooltip cleared. A threshold of 0 or less clears them all.
        const bool tip = m_toolTipLength > 0 && item->text().size() >= m_toolTipLength;
        item->setToolTip(tip ? item->text() : QString());
    }
}

void TSelectAvailable::setToolTipLength(int length)
{
    m_toolTipLength = length;
    applyToolTips(m_available);
    applyToolTips(m_included);
}

void TSelectAvailable::addValue(int value, const QString &text, bool included)
{
    TListWidget *list = included ? m_included : m_available;
    QListWidgetItem *item = list->addValueItem(text, value, false, false);
    if (item && m_toolTipLength > 0 && text.size() >= m_toolTipLength)
        item->setToolTip(text);
    updateButtons();
}

void TSelectAvailable::clear()
{
    m_available->clear();
    m_included->clear();
    updateButtons();
}

void TSelectAvailable::setAvailableRow(int row)
{
    // Scrolling to the top first leaves row 0 in view without a further scroll; later rows are
    // then brought into view explicitly.
    m_available->scrollToTop();
    m_available->setCurrentRow(row);
    if (row > 0)
        m_available->scrollToItem(m_available->item(row));
    updateButtons();
}

// Values come out in row order, so they follow the sorted texts and not the order in which they
// were included.
QList<int> TSelectAvailable::includedValues() const
{
    QList<int> values;
    for (int i = 0; i < m_included->count(); ++i)
        values << m_included->valueAt(i, 0);
    return values;
}

// A row outside the list gives 0, the same result as an item whose value is 0.
int TSelectAvailable::includedValueAt(int row) const
{
    return row >= 0 && row < m_included->count() ? m_included->valueAt(row, 0) : 0;
}

// Returns the first match from the top, or -1 when no included item has the value.
int TSelectAvailable::includedRowOfValue(int value) const
{
    for (int i = 0; i < m_included->count(); ++i)
        if (m_included->valueAt(i, 0) == value)
            return i;
    return -1;
}

void TSelectAvailable::moveRow(TListWidget *from, int row, TListWidget *to)
{
    // A row of -1, as currentRow gives when nothing is current, moves nothing.
    if (row >= 0 && row < from->count()) {
        // takeItem removes the item from its list and gives up ownership, so it has to be handed
        // to the other list. The value is read beforehand to find the item again after sorting.
        QListWidgetItem *item = from->takeItem(row);
        const int value = itemValue(item, 0);
        to->appendItem(item);
        if (to == m_included) {
            const int at = includedRowOfValue(value);
            m_included->setCurrentRow(at);
            m_included->scrollToItem(m_included->item(at));
        }
    }
    updateButtons();
}

void TSelectAvailable::updateButtons()
{
    // The buttons follow the item counts and not the selection, so a button can be enabled while
    // its list has no current row.
    m_include->setEnabled(m_available->count() > 0);
    m_exclude->setEnabled(m_included->count() > 0);
}

void TSelectAvailable::setIncludedValues(const QList<int> &values)
{
    // The count is taken once because moveRow shrinks the list during the loop. With three items,
    // row 0 is moved three times and the list ends up empty.
    const int n = m_included->count();
    for (int i = 0; i < n; ++i)
        moveRow(m_included, 0, m_available);
    // Values not found among the available items are skipped. With single items for 5 and 9, the
    // list 5, 9, 5 moves two items, since the second 5 has already left the available list.
    for (int value : values) {
        int row = -1;
        for (int i = 0; i < m_available->count() && row < 0; ++i)
            if (m_available->valueAt(i, 0) == value)
                row = i;
        if (row >= 0)
            moveRow(m_available, row, m_included);
    }
    // Each move made its own item current, so the selection is put back to the first row at the
    // end.
    m_included->setCurrentRow(0);
    m_included->scrollToTop();
    updateButtons();
}

void TSelectAvailable::on_btnInclude_clicked()
{
    moveRow(m_available, m_available->currentRow(), m_included);
}

void TSelectAvailable::on_btnExclude_clicked()
{
    moveRow(m_included, m_included->currentRow(), m_available);
}

// The index is ignored because the double-clicked item is already the current row, which the
// button's slot uses.
void TSelectAvailable::on_availableList_doubleClicked(const QModelIndex &)
{
    on_btnInclude_clicked();
}

void TSelectAvailable::on_includedList_doubleClicked(const QModelIndex &)
{
    on_btnExclude_clicked();
}
