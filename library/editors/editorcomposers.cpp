/*
 * Lists the composers not marked deleted and shows the selected one in a set of edits. A list row
 * carries just the composer number, which composerOfItem turns back into the shared record.
 * Leaving a row copies the edits into the old record before the new one is loaded, so until then
 * the edits may be ahead of the record. Closing stores the last record and writes the shared list
 * in one transaction. m_updating is true while code fills or rearranges controls, so that list and
 * date signals raised by code are ignored.
 */
#include "library/editors/editorcomposers.h"
#include "ui_editorcomposers.h"

#include <QCloseEvent>
#include <QTimer>

#include "admin/adminregistry.h"
#include "core/taskresult.h"
#include "database/dbtransaction.h"
#include "database/sqlquery.h"
#include "library/contentfile.h"
#include "library/contentsearch.h"
#include "library/editors/answerfields.h"
#include "library/editors/referencesave.h"
#include "session/appsession.h"
#include "theory/composers.h"
#include "theory/countries.h"

namespace {

class TfrmEditorComposersEDITOR_COMPOSERS : public TRegisteredAdmin
{
public:
    TfrmEditorComposersEDITOR_COMPOSERS() : TRegisteredAdmin(EDITOR_COMPOSERS) {}
    TAdminForm *create(int, TAppSession *session, QWidget *parent, int) override
    {
        return new TfrmEditorComposers(formId(), session, parent);
    }
};

TValueNameList valueNames(const TIntTextList &items)
{
    TValueNameList list;
    for (const TIntText &i : items)
        list.append(TValueName(i.value, i.text));
    return list;
}

// A null date shows as the control's minimum, which reads "Not recorded".
void setRecordedDate(QDateEdit *edit, const QDate &date)
{
    edit->setDate(date.isValid() ? date : edit->minimumDate());
}
} // namespace

// The registration is a function static: the first call builds it, later calls find it in place,
// and it lives until the program ends.
void registerComposerEditor()
{
    static TfrmEditorComposersEDITOR_COMPOSERS registration;
    Q_UNUSED(registration)
}

// Reverse of setRecordedDate: the control's minimum comes back as a null date. A real date equal
// to that minimum can't be told from an absent one.
QDate recordedDate(const QDateEdit *edit)
{
    return edit->date() == edit->minimumDate() ? QDate() : edit->date();
}

TfrmEditorComposers::TfrmEditorComposers(int formId, TAppSession *session, QWidget *parent)
    : TAdminForm(formId, session, parent, referenceEditorFlags()), ui(new Ui::frmEditorComposers)
{
    // Without a session the named connection is looked up; false means it is not opened if it is
    // closed.
    m_db = session ? session->database() : QSqlDatabase::database(QStringLiteral("korvun5"), false);
    // Must stay true until the end of the constructor: setupUi connects the on_... slots by name,
    // and the filling below already raises their signals.
    m_updating = true;
    ui->setupUi(this);
    setEditorButtonImage(ui->btnInsertComposer, "btnInsert", tr("New"));
    setEditorButtonImage(ui->btnDeleteComposer, "btnDelete", tr("Delete"));
    setEditorButtonImage(ui->btnHelp, "btnHelp", QStringLiteral("?"));
    setWindowTitle(QStringLiteral(" "));
    ui->btnHelp->setVisible(TAdminServices::helpShown());
    ui->leNameFirst->setMaxLength(qMax(1, TSqlQuery::fieldMaxChars(m_db, QStringLiteral("C_COMPOSER"),
                                                                   QStringLiteral("NAME_FIRST"))));
    ui->leNameLast->setMaxLength(qMax(1, TSqlQuery::fieldMaxChars(m_db, QStringLiteral("C_COMPOSER"),
                                                                  QStringLiteral("NAME_LAST"))));
    ui->leURL->setMaxLength(qMax(1, TSqlQuery::fieldMaxChars(m_db, QStringLiteral("C_COMPOSER"),
                                                             QStringLiteral("URL"))));
    // The minimum must be set before a record is shown, as it doubles as the mark for no date.
    // Year 100 also allows births before 1752, where Qt's own default range starts.
    for (QDateEdit *edit : {ui->dateBirth, ui->dateDeath}) {
        edit->setMinimumDate(QDate(100, 1, 1));
        edit->setSpecialValueText(tr("Not recorded"));
    }
    ui->period->setList(valueNames(contentFileData().periodItems()), 0, 0);
    TCountryList::instance().fillCombo(ui->country);
    // Deleted composers stay in the shared list until a save has dealt with them, so they have to
    // be skipped here.
    for (TComposerItem *c : TComposerData::instance())
        if (!c->deleted)
            ui->lwComposers->addValueItem(c->displayName(true), c->composerNum, false, false);
    ui->lwComposers->setCurrentRowVisible(0);
    // The row change above is ignored while m_updating is true, so the first composer is shown by
    // hand.
    showComposer(composerOfItem(ui->lwComposers->currentItem()));
    if (layout())
        layout()->activate();
    adjustSize();
    m_updating = false;
}

TfrmEditorComposers::~TfrmEditorComposers() { delete ui; }

// Both texts are set in code after setupUi, so a language change has to apply them again.
void TfrmEditorComposers::retranslateUi()
{
    ui->retranslateUi(this);
    setWindowTitle(QStringLiteral(" "));
    for (QDateEdit *edit : {ui->dateBirth, ui->dateDeath})
        edit->setSpecialValueText(tr("Not recorded"));
}

TComposerItem *TfrmEditorComposers::composerOfItem(QListWidgetItem *item) const
{
    return item ? TComposerData::instance().findByNum(itemValue(item)) : nullptr;
}

// The old flag is put back at the end instead of false, because the constructor calls this while
// it still needs m_updating to be true.
void TfrmEditorComposers::showComposer(TComposerItem *c)
{
    const bool was = m_updating;
    m_updating = true;
    if (c) {
        ui->leNameFirst->setText(c->firstName);
        ui->leNameLast->setText(c->lastName);
        ui->leURL->setText(c->url);
        ui->leNameFull->setText(c->displayName(false));
        setRecordedDate(ui->dateBirth, c->dateBirth);
        setRecordedDate(ui->dateDeath, c->dateDeath);
        // The box has no field of its own in the record: it is ticked exactly when a valid death
        // date exists, and the death controls follow it.
        ui->deceased->setChecked(c->dateDeath.isValid());
        ui->dateDeath->setVisible(ui->deceased->isChecked());
        ui->labelDateDeath->setVisible(ui->deceased->isChecked());
        showAge();
        ui->country->setCurrentIndex(c->countryBirth.isEmpty() ? -1
                                                               : TCountryList::instance().indexOfCode(c->countryBirth));
        // Clears the previous composer's choice before the new period is looked up.
        ui->period->setCurrentIndex(-1);
        ui->period->setCurrentValue(c->musicPeriod);
        for (QWidget *w : std::initializer_list<QWidget *>{ui->leNameFirst, ui->leNameLast, ui->dateBirth,
                                                            ui->deceased, ui->leURL, ui->period, ui->country})
            w->setEnabled(c->editable);
        // The death date needs both an editable record and a date to edit; ticking the box enables
        // it later in on_deceased_clicked.
        ui->dateDeath->setEnabled(c->editable && c->dateDeath.isValid());
    }
    m_updating = was;
}

// Copies the edits into the record and does nothing for a null or read-only composer. An unticked
// deceased box stores a null death date, whatever the hidden control still holds.
void TfrmEditorComposers::storeComposer(TComposerItem *c)
{
    if (!c || m_updating || !c->editable)
        return;
    // Marks the record modified just for a real difference, so visiting an unchanged composer
    // causes no save. Names are compared trimmed: a new composer's " < First Name > " loses its
    // outer spaces on the first store and so counts as modified.
    auto set = [c](auto &field, const auto &value) {
        if (field != value) {
            field = value;
            c->modified = true;
        }
    };
    set(c->firstName, ui->leNameFirst->text().trimmed());
    set(c->lastName, ui->leNameLast->text().trimmed());
    set(c->url, ui->leURL->text().trimmed());
    set(c->musicPeriod, ui->period->currentIndex() < 0 ? 0 : ui->period->currentValue(0));
    // With no country chosen the index is -1 and the stored code is kept, not blanked.
    const int country = ui->country->currentIndex();
    if (country >= 0 && country < TCountryList::instance().count())
        set(c->countryBirth, TCountryList::instance().at(country)->ISO);
    set(c->dateBirth, recordedDate(ui->dateBirth));
    set(c->dateDeath, ui->deceased->isChecked() ? recordedDate(ui->dateDeath) : QDate());
}

// Works from the controls, not the record, so the age follows edits not yet stored. A negative age
// shows as "---". With birth 10 May 1810 and death 1 March 1810, an age of 0 would look valid, so
// the dates themselves are compared and the age becomes -1.
void TfrmEditorComposers::showAge()
{
    const QDate death = ui->deceased->isChecked() ? recordedDate(ui->dateDeath) : QDate();
    int age = composerAgeYears(recordedDate(ui->dateBirth), death);
    // a recorded death before the birth
    if (ui->deceased->isChecked() && death.isValid() && age >= 0 && death < recordedDate(ui->dateBirth))
        age = -1;
    ui->leAge->setText(age < 0 ? tr("---") : QString::number(age));
}

// Updates the labels alone; the record gets the names in storeComposer. First name "A" and last
// name "B" give "B, A" in the list and "A B" as full name.
void TfrmEditorComposers::showNames()
{
    if (QListWidgetItem *item = ui->lwComposers->currentItem())
        item->setText(QStringLiteral("%1, %2").arg(ui->leNameLast->text(), ui->leNameFirst->text()));
    ui->leNameFull->setText(QStringLiteral("%1 %2").arg(ui->leNameFirst->text(), ui->leNameLast->text()));
}

void TfrmEditorComposers::on_lwComposers_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous)
{
    if (m_updating)
        return;
    // The order matters: storeComposer reads the same edits that showComposer overwrites. A null
    // previous item stores nothing.
    storeComposer(composerOfItem(previous));
    showComposer(composerOfItem(current));
}

void TfrmEditorComposers::on_leNameFirst_textEdited(const QString &)
{
    if (!m_updating && ui->lwComposers->currentItem())
        showNames();
}

void TfrmEditorComposers::on_leNameLast_textEdited(const QString &)
{
    if (!m_updating && ui->lwComposers->currentItem())
        showNames();
}

void TfrmEditorComposers::on_btnInsertComposer_clicked()
{
    // Keeps the edits of the current composer even if no new number can be had.
    storeComposer(composerOfItem(ui->lwComposers->currentItem()));
    TTaskResult result;
    const int number = nextComposerNum(result, m_db);
    if (number < 1) {
        showError(tr("We couldn't get a new composer number."), result);
        return;
    }
    auto *c = new TComposerItem;
    c->composerNum = number;
    c->firstName = tr(" < First Name > ");
    c->lastName = tr(" < Last Name > ");
    c->editable = true;
    c->isNew = true;
    // The record must be in the list before its row is selected, because the selection slot finds
    // it by number.
    TComposerData::instance().add(c);
    QListWidgetItem *item = ui->lwComposers->addValueItem(c->displayName(true), number, false, false);
    ui->lwComposers->setCurrentItem(item);
    showComposer(c);
    ui->leNameFirst->selectAll();
    ui->leNameFirst->setFocus();
}

void TfrmEditorComposers::on_btnDeleteComposer_clicked()
{
    QListWidgetItem *item = ui->lwComposers->currentItem();
    TComposerItem *c = composerOfItem(item);
    if (!c)
        return;
    if (!c->editable) {
        showWarning(tr("You may not delete the composer '%1'.").arg(c->displayName(false)));
        return;
    }
    if (!askYesNo(tr("Are you sure you wish to delete the composer '%1'?").arg(c->displayName(false)),
                  QMessageBox::No))
        return;
    // The record is just marked, as saveChanges still needs it to remove the composer from the
    // database.
    c->deleted = true;
    // Deleting the current row moves the selection. The flag keeps the slot from running during
    // the removal, and the new current composer is shown afterwards.
    m_updating = true;
    delete item;
    m_updating = false;
    showComposer(composerOfItem(ui->lwComposers->currentItem()));
}

void TfrmEditorComposers::on_btnHelp_clicked() { TAdminServices::showHelp(QStringLiteral("/editors/composers.html")); }

// Reacts to user clicks, not to the setChecked in showComposer. The record is left alone until
// storeComposer reads the box.
void TfrmEditorComposers::on_deceased_clicked()
{
    const bool on = ui->deceased->isChecked();
    ui->dateDeath->setEnabled(on);
    ui->dateDeath->setVisible(on);
    ui->labelDateDeath->setVisible(on);
    showAge();
}

void TfrmEditorComposers::on_dateBirth_dateChanged(const QDate &)
{
    if (!m_updating)
        showAge();
}

void TfrmEditorComposers::on_dateDeath_dateChanged(const QDate &)
{
    if (!m_updating)
        showAge();
}

void TfrmEditorComposers::selectComposerItem()
{
    if (!m_pendingItem)
        return;
    m_updating = true;
    ui->lwComposers->setCurrentItem(m_pendingItem);
    m_updating = false;
    m_pendingItem = nullptr;
}

// Returns true when there was nothing to save. Deletions and changes share one transaction; both
// failure paths call restore() before the message, and accept() is reached only after the commit.
bool TfrmEditorComposers::saveChanges()
{
    TComposerData &list = TComposerData::instance();
    if (!list.isModified()) {
        list.sort(true);
        return true;
    }
    TDbTransaction transaction(m_db);
    TSqlQuery query(m_db);
    TTaskResult result;
    TReferenceSaveGuard<TComposerItem> guard(list);
    if (!guard.saveDeleted(result, query) || !list.save(result, query)) {
        guard.restore();
        showError(tr("We couldn't save composer details."), result);
        return false;
    }
    if (!transaction.commit(result)) {
        guard.restore();
        showError(tr("We couldn't commit composer details."), result);
        return false;
    }
    guard.accept();
    list.sort(true);
    return true;
}

void TfrmEditorComposers::closeEvent(QCloseEvent *event)
{
    // The last composer's edits are still just in the controls, since no row change has stored
    // them. There is no validation step that could refuse the close.
    storeComposer(composerOfItem(ui->lwComposers->currentItem()));
    saveChanges();
    event->accept();
    TAdminForm::closeEvent(event);
    // Comes last, so that the search is told once the list has its final content and order.
    TContentSearch::composersChanged();
}
