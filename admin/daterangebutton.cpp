/*
 * Lets the user choose a date range from a button's menu, type one by hand, or keep a table of
 * named ranges. menu_triggered is the centre: it reads the value off the chosen action, opens a
 * dialog when the value asks for one, and ends in setRangeValue, which sets label and dates
 * together. The editor works directly on the program-wide range list and saves a row when the user
 * leaves it, so its table, that list and the database move together. After the editor closes, the
 * button has to rebuild its menu to show the changes.
 */
#include "admin/daterangebutton.h"

#include <QAction>
#include <QDateEdit>
#include <QHeaderView>
#include <QMenu>
#include <QPointer>
#include <QStyledItemDelegate>

#include "admin/daterange.h"
#include "database/dbtransaction.h"
#include "database/sqlquery.h"
#include "widgets/tablewidget.h"

#include "ui_daterangeseditor.h"
#include "ui_inputdaterange.h"

const Qt::WindowFlags dateRangeDialogFlags =
    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint;

namespace {

// Dates edited in a date field with a calendar pop-up.
class TRangeDateDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *edit = new QDateEdit(parent);
        edit->setCalendarPopup(true);
        edit->setFrame(false);
        return edit;
    }
    // A date field cannot hold an empty date, so a range end that is not set opens on today.
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        QDate date = index.data(Qt::EditRole).toDate();
        if (!date.isValid())
            date = TDateRangeList::today();
        static_cast<QDateEdit *>(editor)->setDate(date);
    }
    // An unset date is shown as an empty cell.
    QString displayText(const QVariant &value, const QLocale &locale) const override
    {
        const QDate date = value.toDate();
        return date.isValid() ? locale.toString(date, QLocale::ShortFormat) : QString();
    }
    // Stores a real QDate and not text, which is what displayText formats and checkCurrentRow
    // reads back.
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        model->setData(index, static_cast<QDateEdit *>(editor)->date(), Qt::EditRole);
    }
};

struct TDateRangesEditorTexts
{
    Q_DECLARE_TR_FUNCTIONS(TDateRangesEditor)
};

} // namespace

// ---------------------------------------------------------------------------

TDateRangeButton::TDateRangeButton(QWidget *parent, const QSqlDatabase &connection, int value)
    : QPushButton(parent), m_connection(connection)
{
    // The menu has to exist before refillMenu, since fillMenu returns at once when it is given
    // none.
    setMenu(new QMenu(this));
    refillMenu();
    setRangeValue(value);
}

TDateRangeButton::~TDateRangeButton() = default;

void TDateRangeButton::refillMenu()
{
    TDateRangeList::instance().fillMenu(menu(), this, SLOT(menu_triggered()));
}

// The label always follows the value, but the dates are left alone for hand-typed ranges, which
// have nothing to compute them from. A stored number that is no longer in the list gives an empty
// label and keeps the old dates.
void TDateRangeButton::setRangeValue(int value)
{
    m_value = value;
    setText(TDateRangeList::instance().rangeName(value));
    if (!m_handSet && value != TDateRangeList::Custom)
        TDateRangeList::instance().rangeDates(value, m_from, m_to);
}

void TDateRangeButton::menu_triggered()
{
    // The slot takes no argument, so the action is found through sender(). A call that does not
    // come from an action is treated as "Custom" and opens the date dialog.
    auto *action = qobject_cast<QAction *>(sender());
    const int value = action ? action->property(dateRangeActionProperty).toInt() : int(TDateRangeList::Custom);
    if (value == TDateRangeList::Custom) {
        // The dialog starts from the dates the button holds now, with today in place of a missing
        // one. Cancelling returns before anything on the button has changed.
        QDate from = m_from.isValid() ? m_from : TDateRangeList::today();
        QDate to = m_to.isValid() ? m_to : TDateRangeList::today();
        if (!TInputDateRange::inputDateRange(from, to, this))
            return;
        m_from = from;
        m_to = to;
        // Must be set before setRangeValue, which leaves hand-typed dates untouched only when it
        // sees this flag.
        m_handSet = true;
        setRangeValue(TDateRangeList::Custom);
        return;
    }
    // a chosen range replaces hand-typed dates
    m_handSet = false;
    if (value == TDateRangeList::AddDateRange) {
        const int n = TDateRangesEditor::editRanges(m_connection, this);
        // The menu is rebuilt whichever way the editor was closed, because rows are saved while it
        // is open. With no current row n is 0, which is the preset "All".
        refillMenu();
        setRangeValue(n);
        return;
    }
    setRangeValue(value);
}

// ---------------------------------------------------------------------------

TDateRangesEditor::TDateRangesEditor(const QSqlDatabase &connection, QWidget *parent)
    : TKorvunForm(parent, dateRangeDialogFlags), ui(new Ui::DateRangesEditor), m_connection(connection)
{
    ui->setupUi(this);
    connectDialogButtons(ui->buttonBox);
    TTableWidget *t = ui->ranges;
    t->setColumnCount(3);
    t->setHorizontalHeaderLabels(
        {TDateRangesEditorTexts::tr("Name"), TDateRangesEditorTexts::tr("From"), TDateRangesEditorTexts::tr("To")});
    t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    t->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    t->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Fixed);
    t->horizontalHeader()->resizeSection(1, 80);
    t->horizontalHeader()->resizeSection(2, 80);
    t->verticalHeader()->hide();
    // CurrentChanged opens a cell for editing as soon as it becomes current, without a double
    // click.
    t->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked
                       | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    const TDateRangeList &list = TDateRangeList::instance();
    t->setRowCount(list.count());
    for (int r = 0; r < list.count(); ++r) {
        const TDateRange *range = list.at(r);
        setRow(r, range->number, range->name, range->from, range->to);
    }
    enableButtons();
    // The view does not take ownership of its delegates; making the table their parent is what
    // frees them.
    t->setItemDelegateForColumn(1, new TRangeDateDelegate(t));
    t->setItemDelegateForColumn(2, new TRangeDateDelegate(t));
    // Must be cleared before the new row is added. The row becomes current there, and the change
    // handler has to record it in m_trackedRow through its normal path.
    m_loading = false;
    on_btnAddRange_clicked();
}

TDateRangesEditor::~TDateRangesEditor()
{
    delete ui;
}

int TDateRangesEditor::editRanges(const QSqlDatabase &connection, QWidget *parent)
{
    // exec runs its own event loop, in which the dialog can be destroyed along with its parent.
    // The QPointer turns null in that case, and the result stays 0.
    QPointer<TDateRangesEditor> editor = new TDateRangesEditor(connection, parent);
    editor->exec();
    int number = 0;
    if (editor) {
        number = editor->currentRangeNum();
        editor->deleteLater();
    }
    return number;
}

void TDateRangesEditor::retranslateUi()
{
    ui->retranslateUi(this);
    ui->ranges->setHorizontalHeaderLabels(
        {TDateRangesEditorTexts::tr("Name"), TDateRangesEditorTexts::tr("From"), TDateRangesEditorTexts::tr("To")});
}

TTableWidget *TDateRangesEditor::table() const
{
    return ui->ranges;
}

int TDateRangesEditor::currentRangeNum() const
{
    const int row = ui->ranges->currentRow();
    if (row < 0 || row >= ui->ranges->rowCount())
        return ui->ranges->defaultValue();
    return ui->ranges->valueAt(row, 0);
}

// The range number travels in the name cell's user data. It is the only link from a table row to
// its TDateRange, so whatever rebuilds a row must set it again.
void TDateRangesEditor::setRow(int row, int number, const QString &name, const QDate &from, const QDate &to)
{
    TTableWidget *t = ui->ranges;
    auto *nameItem = new QTableWidgetItem(name);
    nameItem->setData(Qt::UserRole, number);
    t->setItem(row, 0, nameItem);
    auto dateItem = [](const QDate &date) {
        auto *item = new QTableWidgetItem;
        item->setData(Qt::EditRole, date);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return item;
    };
    t->setItem(row, 1, dateItem(from));
    t->setItem(row, 2, dateItem(to));
}

void TDateRangesEditor::enableButtons()
{
    ui->btnDeleteRange->setEnabled(ui->ranges->rowCount() > 0);
}

// Copies the tracked row into its range and saves the list. It uses m_trackedRow and not the
// table's current row, because it is also called after the selection has moved on, when the row to
// check is the one just left. Returns false when the caller must not go on; a row with no matching
// range counts as fine.
bool TDateRangesEditor::checkCurrentRow()
{
    TTableWidget *t = ui->ranges;
    if (m_trackedRow < 0 || m_trackedRow >= t->rowCount())
        return true;
    TDateRange *range = TDateRangeList::instance().findByNum(t->valueAt(m_trackedRow, 0));
    if (!range)
        return true;
    const QString name = t->item(m_trackedRow, 0)->data(Qt::EditRole).toString();
    const QDate from = t->item(m_trackedRow, 1)->data(Qt::EditRole).toDate();
    const QDate to = t->item(m_trackedRow, 2)->data(Qt::EditRole).toDate();
    // Flagging only real differences lets saveRanges return early, with no transaction, when the
    // user merely walks through the rows.
    if (range->name != name) {
        range->name = name;
        range->modified = true;
    }
    if (range->from != from) {
        range->from = from;
        range->modified = true;
    }
    if (range->to != to) {
        range->to = to;
        range->modified = true;
    }
    // Only two set dates are compared, so a range may be open at either end. The same day twice
    // passes; 6 March to 5 March is refused.
    if (from.isValid() && to.isValid() && from > to) {
        showError(tr("Date from must be before date to!"));
        return false;
    }
    return saveRanges();
}

bool TDateRangesEditor::saveRanges()
{
    TDateRangeList &list = TDateRangeList::instance();
    if (!list.isModified())
        return true;
    // a failed commit leaves every range flagged for the next save
    QList<TDateRange *> ranges;
    // Taken before the save, so that a failed commit has the original flags to go back to.
    QList<TDataRecord::Flags> flags;
    for (TDateRange *range : list) {
        ranges << range;
        flags << range->flags();
    }
    TDbTransaction transaction(m_connection);
    TTaskResult result;
    TSqlQuery q(m_connection);
    if (!list.save(result, q)) {
        showError(tr("Unable to save changes"), result);
        return false;
    }
    if (!transaction.commit(result)) {
        for (int i = 0; i < ranges.size(); ++i) {
            // The save may have dropped records from the list, so each pointer is looked up before
            // it is used.
            if (list.indexOf(ranges.at(i)) >= 0)
                ranges.at(i)->setFlags(flags.at(i));
        }
        showError(tr("Unable to commit changes"), result);
        return false;
    }
    return true;
}

void TDateRangesEditor::on_btnAddRange_clicked()
{
    // The row being edited is checked and saved first; if that fails, no new row is made.
    if (!checkCurrentRow())
        return;
    TTaskResult result;
    auto *range = new TDateRange;
    TSqlQuery q(m_connection);
    // The number is fetched before the range joins the list, because the table row and findByNum
    // both depend on it. Until add is called the range belongs to this method, which is why the
    // failure branch deletes it.
    range->number = range->newKey(result, q);
    if (range->number <= 0) {
        delete range;
        showError(tr("Unable to get new record key"), result);
        return;
    }
    range->name = tr("--- New Item ---");
    range->from = range->to = TDateRangeList::today();
    range->isNew = true;
    TDateRangeList::instance().add(range);
    TTableWidget *t = ui->ranges;
    const int row = t->rowCount();
    t->setRowCount(row + 1);
    setRow(row, range->number, range->name, range->from, range->to);
    enableButtons();
    // Making the new row current fires the change handler, which moves m_trackedRow on to it.
    t->setCurrentCell(row, 0);
}

void TDateRangesEditor::on_btnDeleteRange_clicked()
{
    TTableWidget *t = ui->ranges;
    const int row = t->currentRow();
    if (row >= 0 && row < t->rowCount()) {
        TDateRangeList &list = TDateRangeList::instance();
        if (TDateRange *range = list.findByNum(t->valueAt(row, 0))) {
            if (!askYesNo(tr("Are you sure you wish to delete this date range?\n\n%1").arg(range->name)))
                return;
            range->deleted = true;
            saveRanges();
            // a row that failed to leave the database still leaves the list
            const int at = list.indexOf(range);
            if (at >= 0 && list.at(at)->deleted)
                list.removeAt(at);
        }
        // Removing the row changes the current item. With m_loading set, the handler does not try
        // to check and save the row that is going away.
        m_loading = true;
        m_trackedRow = -1;
        t->removeRow(row);
        m_loading = false;
        // Another range may now stand at the same row number, so tracking starts afresh from what
        // the table reports.
        m_trackedRow = t->currentRow();
    }
    enableButtons();
}

void TDateRangesEditor::on_buttonBox_accepted()
{
    if (checkCurrentRow())
        accept();
}

void TDateRangesEditor::on_ranges_currentItemChanged(QTableWidgetItem *current, QTableWidgetItem *previous)
{
    // With no previous item there is nothing to check: either the table is being filled or changed
    // by code, or this is the first row to become current.
    if (m_loading || !previous) {
        m_trackedRow = current ? current->row() : -1;
        return;
    }
    // Moving between the cells of one row is not leaving it, so name and dates can be changed one
    // after the other before they are checked as a whole.
    if (current && previous && current->row() == previous->row())
        return;
    if (checkCurrentRow()) {
        m_trackedRow = current ? current->row() : -1;
        return;
    }
    // m_trackedRow stays on the refused row, which keeps it the one to be checked next.
    ui->ranges->reselectItemLater(previous);
}

// ---------------------------------------------------------------------------

TInputDateRange::TInputDateRange(QWidget *parent)
    : TKorvunForm(parent, dateRangeDialogFlags), ui(new Ui::InputDateRange)
{
    ui->setupUi(this);
    connectDialogButtons(ui->buttonBox);
}

TInputDateRange::~TInputDateRange()
{
    delete ui;
}

bool TInputDateRange::inputDateRange(QDate &from, QDate &to, QWidget *parent)
{
    QPointer<TInputDateRange> dialog = new TInputDateRange(parent);
    dialog->setDates(from, to);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (!dialog)
        return false;
    // The caller's dates are written only here, so after a cancel they still hold what was passed
    // in.
    if (accepted) {
        from = dialog->fromDate();
        to = dialog->toDate();
    }
    dialog->deleteLater();
    return accepted;
}

void TInputDateRange::retranslateUi()
{
    ui->retranslateUi(this);
}

void TInputDateRange::setDates(const QDate &from, const QDate &to)
{
    ui->dateFrom->setDate(from);
    ui->dateTo->setDate(to);
}

QDate TInputDateRange::fromDate() const
{
    return ui->dateFrom->date();
}

QDate TInputDateRange::toDate() const
{
    return ui->dateTo->date();
}

void TInputDateRange::on_buttonBox_accepted()
{
    // One day as both ends is allowed. Reversed dates only bring up the warning, and the dialog
    // stays open with what was typed.
    if (ui->dateFrom->date() <= ui->dateTo->date()) {
        accept();
        return;
    }
    showWarning(tr("Date from must be before date to!"));
}
