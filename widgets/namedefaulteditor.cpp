/*
 * Edits a set of named values and which of them is the default, as a table with two check boxes
 * per row. Column 0 carries the name, the value and the membership box, column 1 the default box.
 * setList builds the rows, setCheckedValues loads one set, further setSelection calls mix in more
 * and leave partial marks where they differ, and getSelection turns the boxes back into a set.
 * m_updating keeps changes made in code from setting off myItemChanged.
 */
#include "widgets/namedefaulteditor.h"

#include "widgets/forms.h"
#include "core/utilities.h"
#include "widgets/widgetutilities.h"

#include <QEvent>
#include <QHeaderView>
#include <QTimer>

TNameDefaultEditor::TNameDefaultEditor(QWidget *parent)
    : TTableWidget(parent), m_delegate(new TCenteredCheckBox(this))
{
    connect(this, &QTableWidget::itemChanged, this, &TNameDefaultEditor::myItemChanged);
}

TNameDefaultEditor::~TNameDefaultEditor() = default;

void TNameDefaultEditor::showEvent(QShowEvent *event)
{
    fitColumnToHeader(1);
    TTableWidget::showEvent(event);
}

void TNameDefaultEditor::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        if (QTableWidgetItem *header = horizontalHeaderItem(1))
            header->setText(tr("Default"));
    // the header's style sheet (a bold, padded section) or a new language can
    // widen the "Default" heading: the column follows once the header is polished
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::StyleChange
        || event->type() == QEvent::FontChange)
        QTimer::singleShot(0, this, [this] { fitColumnToHeader(1); });
    TTableWidget::changeEvent(event);
}

void TNameDefaultEditor::setList(const TValueNameList &list, const QString &nameTitle)
{
    TUpdatesLock lock(this);
    // The old state is put back at the end rather than false, so a caller that already holds the
    // flag keeps it.
    const bool was = m_updating;
    m_updating = true;
    // This also drops the header items, so the headings are set anew below.
    clear();
    setRowCount(0);
    setColumnCount(2);
    setHorizontalHeaderLabels({nameTitle, tr("Default")});
    setAlternatingRowColors(true);
    setTabKeyNavigation(false);
    setItemDelegate(m_delegate);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    setColumnWidth(1, 80);
    fitColumnToHeader(1);
    setColumnWidth(0, 0);
    verticalHeader()->hide();
    const Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    for (int i = 0; i < list.size(); ++i) {
        setCell(i, 0, list.at(i).name, list.at(i).value, false, false)->setFlags(flags);
        setCell(i, 1, QString(), 0, false, false)->setFlags(flags);
    }
    m_updating = was;
}

int TNameDefaultEditor::setValueText(int value, const QString &text)
{
    const int row = rowOfValue(value, 0);
    if (row < 0)
        return -1;
    const bool was = m_updating;
    m_updating = true;
    item(row, 0)->setText(text);
    m_updating = was;
    return row;
}

void TNameDefaultEditor::setCheckedValues(const QList<int> &values, int defaultValue)
{
    TUpdatesLock lock(this);
    const bool was = m_updating;
    m_updating = true;
    for (int r = 0; r < rowCount(); ++r) {
        const int v = valueAt(r, 0);
        const bool member = values.contains(v);
        setCellFlag(r, 0, Qt::ItemIsAutoTristate, false);
        setCellCheckState(r, 0, member ? Qt::Checked : Qt::Unchecked);
        setCellCheckable(r, 1, member);
        // A defaultValue that is not among the values leaves no default ticked.
        if (member)
            setCellCheckState(r, 1, v == defaultValue ? Qt::Checked : Qt::Unchecked);
    }
    m_updating = was;
}

// Merges one more set into the marks. With 1 and 2 ticked and 1 as default, adding {2, 3} with
// default 2 leaves 2 ticked and makes 1 and 3 partial; the default boxes of 1 and 2 disagree and
// turn partial too. A partial name stays partial whatever set comes next.
void TNameDefaultEditor::setSelection(const QList<int> &values, int defaultValue)
{
    TUpdatesLock lock(this);
    const bool was = m_updating;
    m_updating = true;
    for (int r = 0; r < rowCount(); ++r) {
        const int v = valueAt(r, 0);
        const bool member = values.contains(v);
        const Qt::CheckState s0 = cellCheckState(r, 0);
        if ((!member && s0 == Qt::Checked) || (member && s0 == Qt::Unchecked)) {
            setCellFlag(r, 0, Qt::ItemIsAutoTristate, true);
            setCellCheckState(r, 0, Qt::PartiallyChecked);
        }
        const bool shown = cellCheckState(r, 0) != Qt::Unchecked;
        const Qt::CheckState s1 = cellCheckState(r, 1);
        setCellCheckable(r, 1, shown);
        if (!shown)
            continue;
        const bool isDefault = member && v == defaultValue;
        const bool disagrees = isDefault ? s1 == Qt::Unchecked : s1 == Qt::Checked;
        if (disagrees) {
            setCellFlag(r, 1, Qt::ItemIsAutoTristate, true);
            setCellCheckState(r, 1, Qt::PartiallyChecked);
        } else {
            setCellCheckState(r, 1, s1);
        }
    }
    m_updating = was;
}

// The values are read as well as written: a partial row keeps the membership it had in the list
// passed in. {1, 2} with 1 partial, 2 unticked and 3 ticked becomes {1, 3}. defaultValue changes
// only when a ticked row has its default box fully ticked.
void TNameDefaultEditor::getSelection(QList<int> &values, int &defaultValue) const
{
    QList<int> out;
    for (int r = 0; r < rowCount(); ++r) {
        const int v = valueAt(r, 0);
        const Qt::CheckState s0 = cellCheckState(r, 0);
        if (s0 == Qt::Checked) {
            out.append(v);
            if (cellCheckState(r, 1) == Qt::Checked)
                defaultValue = v;
        } else if (s0 == Qt::PartiallyChecked && values.contains(v)) {
            out.append(v);
        }
    }
    values = out;
}

// Expects a valid row and m_updating already set, as its callers see to. The row becomes a full
// member too, and the other default boxes are cleared so that one default remains.
void TNameDefaultEditor::setDefaultRow(int row)
{
    setCellCheckState(row, 0, Qt::Checked);
    setCellFlag(row, 0, Qt::ItemIsAutoTristate, false);
    setCellCheckable(row, 1, true);
    setCellCheckState(row, 1, Qt::Checked);
    setCellFlag(row, 1, Qt::ItemIsAutoTristate, false);
    for (int r = 0; r < rowCount(); ++r) {
        if (r == row)
            continue;
        const bool shown = cellCheckState(r, 0) != Qt::Unchecked;
        setCellFlag(r, 1, Qt::ItemIsAutoTristate, false);
        setCellCheckable(r, 1, shown);
        if (shown)
            setCellCheckState(r, 1, Qt::Unchecked);
    }
}

// Picks the default row in three passes: a ticked name with a ticked default, else the first
// ticked name, else the first partial one, which setDefaultRow then ticks fully. With rows 0 and 2
// ticked and the default on 2, unticking 2 moves it to 0. With no candidate nothing changes.
void TNameDefaultEditor::fixDefault()
{
    const bool was = m_updating;
    m_updating = true;
    int row = -1;
    for (int r = 0; r < rowCount() && row < 0; ++r)
        if (cellCheckState(r, 0) == Qt::Checked && cellCheckState(r, 1) == Qt::Checked)
            row = r;
    for (int r = 0; r < rowCount() && row < 0; ++r)
        if (cellCheckState(r, 0) == Qt::Checked)
            row = r;
    for (int r = 0; r < rowCount() && row < 0; ++r)
        if (cellCheckState(r, 0) == Qt::PartiallyChecked)
            row = r;
    if (row >= 0)
        setDefaultRow(row);
    m_updating = was;
}

void TNameDefaultEditor::myItemChanged(QTableWidgetItem *changed)
{
    if (m_updating || !isEnabled() || !changed)
        return;
    m_updating = true;
    const int row = changed->row();
    if (changed->column() == 0) {
        const bool member = changed->checkState() != Qt::Unchecked;
        setCellCheckable(row, 1, member);
        if (changed->checkState() == Qt::Checked) {
            // A mixed default is settled in favour of the row just ticked; otherwise fixDefault
            // below leaves an existing default where it is.
            if (cellCheckState(row, 1) == Qt::PartiallyChecked)
                setDefaultRow(row);
            else
                setCellCheckState(row, 1, Qt::Unchecked);
        }
        setTableItemFlag(changed, Qt::ItemIsAutoTristate, false);
        fixDefault();
    } else if (changed->column() == 1) {
        // Unticking the default box makes fixDefault choose again, so a default remains as long as
        // a name is ticked.
        if (tableItemIsCheckable(changed) && changed->checkState() == Qt::Checked)
            setDefaultRow(row);
        else
            fixDefault();
    }
    // Lowered before the signal, so the flag is down when its handlers run.
    m_updating = false;
    emit detailsChanged();
}
