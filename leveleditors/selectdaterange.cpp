/*
 * Pairs a start and a finish date edit with a list of preset ranges that can fill them in. The
 * list starts hidden, and until showPresets() fills and shows it the two edits work by themselves.
 * From then on a change of current row runs on_presetRange_currentCellChanged(), which puts the
 * preset's dates into the edits and locks them unless the preset is 12, the one whose dates the
 * user types. Listeners need only dateRangeChanged(), after which they read startDate(),
 * finishDate() and presetValue().
 */
#include "leveleditors/selectdaterange.h"
#include "widgets/dateedit.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>

#include "admin/daterange.h"
#include "widgets/tablewidget.h"

TSelectDateRange::TSelectDateRange(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("formSelectDateRange"));
    setTitle(QCoreApplication::translate("formSelectDateRange", "Date Range"));
    resize(293, 204);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    auto *grid = new QGridLayout(this);
    grid->setColumnStretch(2, 1);
    m_presets = new TTableWidget(this);
    m_presets->setObjectName(QStringLiteral("presetRange"));
    m_presets->setColumnCount(1);
    m_presets->setMinimumHeight(100);
    m_presets->setFrameShape(QFrame::NoFrame);
    m_presets->setSelectionMode(QAbstractItemView::SingleSelection);
    m_presets->setShowGrid(false);
    m_presets->setProperty("adjustDefaultRowSize", false);
    m_presets->horizontalHeader()->hide();
    m_presets->verticalHeader()->hide();
    m_presets->horizontalHeader()->setStretchLastSection(true);
    m_presets->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_presets->setPreferredSize(QSize(20, 20));
    m_presets->hide();
    grid->addWidget(m_presets, 0, 0, 1, 3);
    m_lblStart = new QLabel(this);
    m_lblStart->setObjectName(QStringLiteral("lblDateStart"));
    m_lblFinish = new QLabel(this);
    m_lblFinish->setObjectName(QStringLiteral("lblDateFinish"));
    m_start = new TDateEdit(this);
    m_start->setObjectName(QStringLiteral("dateStart"));
    m_start->setCalendarPopup(true);
    m_finish = new TDateEdit(this);
    m_finish->setObjectName(QStringLiteral("dateFinish"));
    m_finish->setCalendarPopup(true);
    // The dates are set before the signals are connected below, so building the box announces no
    // change.
    m_start->setDate(TDateRangeList::today());
    m_finish->setDate(TDateRangeList::today());
    grid->addWidget(m_lblStart, 1, 0);
    grid->addWidget(m_start, 1, 1);
    grid->addWidget(m_lblFinish, 2, 0);
    grid->addWidget(m_finish, 2, 1);
    retranslateUi();
    connect(m_start, &QDateEdit::dateChanged, this, &TSelectDateRange::dateRangeChanged);
    connect(m_finish, &QDateEdit::dateChanged, this, &TSelectDateRange::dateRangeChanged);
    connect(m_presets, &QTableWidget::currentCellChanged, this, &TSelectDateRange::on_presetRange_currentCellChanged);
}

void TSelectDateRange::retranslateUi()
{
    m_lblStart->setText(QCoreApplication::translate("formSelectDateRange", "Start"));
    m_lblFinish->setText(QCoreApplication::translate("formSelectDateRange", "Finish"));
    // Names are looked up again from each row's stored value. The group title is left alone, which
    // keeps a text set through setTitleGroup().
    for (int row = 0; row < m_presets->rowCount(); ++row)
        m_presets->setItemText(row, 0, TDateRangeList::presetName(m_presets->valueAt(row, 0)));
}

void TSelectDateRange::showPresets()
{
    m_presets->show();
    const TValueNameList list = TDateRangeList::presetRanges();
    const int current = m_presets->currentRow() >= 0 ? presetValue() : 0;
    // With signals blocked, filling the list cannot run the handler on a half-built table; the
    // direct call at the end then applies the final row.
    m_presets->blockSignals(true);
    m_presets->setList(list, current, 0, false, 0);
    m_presets->blockSignals(false);
    on_presetRange_currentCellChanged();
}

void TSelectDateRange::selectPreset(int value)
{
    int row = m_presets->rowOfValue(value, 0);
    // A value that is not in the list falls back to the first row.
    if (row < 0)
        row = 0;
    m_presets->setCurrentCell(row, 0);
}

void TSelectDateRange::setWholeRangeEnabled(bool enabled)
{
    const int row = m_presets->rowOfValue(0, 0);
    if (row < 0)
        return;
    QTableWidgetItem *item = m_presets->item(row, 0);
    // The current row moves on before its item is disabled, so the selection does not stay on a
    // row the user can no longer pick.
    if (!enabled && m_presets->currentRow() == row && row + 1 < m_presets->rowCount())
        m_presets->setCurrentCell(row + 1, 0);
    Qt::ItemFlags f = item->flags();
    item->setFlags(enabled ? f | Qt::ItemIsEnabled | Qt::ItemIsSelectable : f & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
}

void TSelectDateRange::scrollToPreset()
{
    if (QTableWidgetItem *item = m_presets->currentItem())
        m_presets->scrollToItem(item);
}

int TSelectDateRange::presetValue() const
{
    const int row = m_presets->currentRow();
    return row < 0 ? 0 : m_presets->valueAt(row, 0);
}

QDate TSelectDateRange::startDate() const
{
    return m_start->date();
}

QDate TSelectDateRange::finishDate() const
{
    return m_finish->date();
}

void TSelectDateRange::on_presetRange_currentCellChanged()
{
    // Leaving 12 stores the typed dates first, because the setDate() calls below overwrite them.
    // Going from 12 to 0 and back to 12 brings the typed dates back.
    if (m_previousPreset == 12) {
        m_savedStart = m_start->date();
        m_savedFinish = m_finish->date();
    }
    const int v = presetValue();
    QDate start, finish;
    if (v == 12) {
        // On the first visit to 12 nothing is saved yet, so the dates already showing become the
        // starting point.
        if (!m_savedStart.isValid()) {
            m_savedStart = m_start->date();
            m_savedFinish = m_finish->date();
        }
        start = m_savedStart;
        finish = m_savedFinish;
    } else {
        TDateRangeList::instance().rangeDates(v, start, finish);
    }
    // A setDate() that changes the date also emits dateRangeChanged() through the constructor's
    // connections, so one preset change can emit three times, the first with the new start beside
    // the old finish.
    m_start->setDate(start);
    m_finish->setDate(finish);
    const bool custom = v == 12;
    m_start->setEnabled(custom);
    m_finish->setEnabled(custom);
    m_lblStart->setEnabled(custom);
    m_lblFinish->setEnabled(custom);
    emit dateRangeChanged();
    m_previousPreset = v;
}
