/*
 * Shows two checkable rows and carries the tonality's number in each row's user data, so callers
 * work with 1 and 2 and not with row positions. The current row and the check marks are
 * independent: moving the row emits currentTonalityChanged(), ticking a box emits
 * tonalityChecked(). m_updating holds back the second signal while code sets a box.
 */
#include "leveleditors/selecttonalities.h"

#include <QHBoxLayout>
#include <QListWidget>

TSelectTonalities::TSelectTonalities(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("select_tonalities"));
    resize(202, 250);
    setTitle(QCoreApplication::translate("select_tonalities", "Tonalities"));
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("hboxLayout"));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("tonalities"));
    m_list->setFrameShape(QFrame::NoFrame);
    layout->addWidget(m_list);
    const struct {
        const char *text;
        int value;
    } rows[] = {{QT_TRANSLATE_NOOP("select_tonalities", "Major"), 1},
                {QT_TRANSLATE_NOOP("select_tonalities", "Minor"), 2}};
    for (const auto &r : rows) {
        auto *item = new QListWidgetItem(QCoreApplication::translate("select_tonalities", r.text), m_list);
        item->setData(Qt::UserRole, r.value);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // itemChanged also fires when setCheckState() changes a box from code, hence the test of
    // m_updating.
    connect(m_list, &QListWidget::itemChanged, this, [this] {
        if (!m_updating)
            emit tonalityChecked();
    });
    connect(m_list, &QListWidget::currentRowChanged, this, &TSelectTonalities::currentTonalityChanged);
    m_updating = false;
}

int TSelectTonalities::rowOf(int tonality) const
{
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->item(i)->data(Qt::UserRole).toInt() == tonality)
            return i;
    return -1;
}

int TSelectTonalities::currentTonality() const
{
    const QListWidgetItem *item = m_list->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

bool TSelectTonalities::isTonalityChecked(int tonality) const
{
    const int row = rowOf(tonality);
    return row >= 0 && m_list->item(row)->checkState() == Qt::Checked;
}

void TSelectTonalities::setCurrentTonality(int tonality)
{
    // An unknown tonality gives -1 from rowOf() and so falls back to row 0, Major.
    const int row = qMax(0, rowOf(tonality));
    m_list->setCurrentRow(row);
    m_list->scrollToItem(m_list->item(row));
}

void TSelectTonalities::setTonalityChecked(int tonality, bool checked)
{
    const int row = rowOf(tonality);
    if (row < 0)
        return;
    // The old value is put back, not a plain false, so a call made while the flag is already set
    // does not clear it early.
    const bool was = m_updating;
    m_updating = true;
    m_list->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    m_updating = was;
}
