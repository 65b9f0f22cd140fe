/*
 * Lets the user edit concept questions with their answers and ratings, one record at a time. List
 * rows carry concept numbers, and conceptOfItem finds the shared record for them. Leaving a row,
 * inserting or closing first goes through storeConcept, which writes the controls into the record
 * and validates it; a failure keeps the user on that record. The loading flag blocks the list slot
 * and storing while code changes the controls or the selection.
 */
#include "library/editors/editorconcepts.h"
#include "ui_editorconcepts.h"

#include <QCloseEvent>
#include <QTimer>

#include "admin/adminregistry.h"
#include "core/taskresult.h"
#include "database/dbtransaction.h"
#include "database/sqlquery.h"
#include "library/editors/referencesave.h"
#include "session/appsession.h"
#include "theory/concepts.h"

namespace {

class TfrmEditorConceptsEDITOR_CONCEPTS : public TRegisteredAdmin
{
public:
    TfrmEditorConceptsEDITOR_CONCEPTS() : TRegisteredAdmin(EDITOR_CONCEPTS) {}
    TAdminForm *create(int, TAppSession *session, QWidget *parent, int) override
    {
        return new TfrmEditorConcepts(formId(), session, parent);
    }
};
} // namespace

// The static is built on the first call, so repeated calls don't register the editor twice.
void registerConceptEditor()
{
    static TfrmEditorConceptsEDITOR_CONCEPTS registration;
    Q_UNUSED(registration)
}

TfrmEditorConcepts::TfrmEditorConcepts(int formId, TAppSession *session, QWidget *parent)
    : TAdminForm(formId, session, parent, referenceEditorFlags()), ui(new Ui::frmEditorConcepts)
{
    m_db = session ? session->database() : QSqlDatabase::database(QStringLiteral("korvun5"), false);
    // setupUi connects the slots by name, so the flag has to hold before it and until the first
    // concept is shown.
    loading = true;
    ui->setupUi(this);
    setEditorButtonImage(ui->btnInsertConcept, "btnInsert", tr("New"));
    setEditorButtonImage(ui->btnDeleteConcept, "btnDelete", tr("Delete"));
    setEditorButtonImage(ui->btnHelp, "btnHelp", QStringLiteral("?"));
    // Needs the widgets that setupUi has created, and has to come before the answer length is set.
    m_fields.collect(this);
    ui->btnHelp->setVisible(TAdminServices::helpShown());
    setWindowTitle(QStringLiteral(" "));
    adjustSize();
    m_fields.setMaxLength(conceptAnswerMaxChars(m_db));
    // A result of 0 or less leaves the edit's own limit in place.
    const int questionChars = conceptQuestionMaxChars(m_db);
    if (questionChars > 0)
        ui->leConceptQuestion->setMaxLength(questionChars);
    for (TConcept *c : TConceptList::instance())
        if (!c->deleted)
            ui->lwConcepts->addValueItem(conceptShownText(c->question), c->conceptNum, false, false);
    // Sorted before row 0 is selected, so the first concept shown is the first by text.
    ui->lwConcepts->sortItems(Qt::AscendingOrder);
    ui->lwConcepts->setCurrentRowVisible(0);
    showConcept(conceptOfItem(ui->lwConcepts->currentItem()));
    loading = false;
}

TfrmEditorConcepts::~TfrmEditorConcepts() { delete ui; }

void TfrmEditorConcepts::retranslateUi()
{
    ui->retranslateUi(this);
    setWindowTitle(QStringLiteral(" "));
}

TConcept *TfrmEditorConcepts::conceptOfItem(QListWidgetItem *item) const
{
    return item ? TConceptList::instance().conceptByNum(itemValue(item)) : nullptr;
}

void TfrmEditorConcepts::showConcept(TConcept *c)
{
    // Restored at the end, because the constructor calls this with the flag already true and
    // relies on it staying so.
    const bool was = loading;
    loading = true;
    if (c) {
        m_fields.show(c->answers, c->ratings, conceptShownText);
        ui->leConceptQuestion->setEnabled(c->editable);
    }
    ui->leConceptQuestion->setText(c ? conceptShownText(c->question) : QString());
    loading = was;
}

// Returns false only when the record fails validation or repeats another question; a null concept
// or a running load counts as success. The edits are written before the check, so a refused record
// already holds the faulty text and the user corrects it in place.
bool TfrmEditorConcepts::storeConcept(TConcept *c)
{
    if (!c || loading)
        return true;
    const QString question = ui->leConceptQuestion->text().trimmed();
    // Compares in shown form, the form showConcept put in the edit, so a difference between stored
    // and shown text is not by itself taken for an edit.
    if (question != conceptShownText(c->question)) {
        c->question = question;
        c->modified = true;
    }
    if (m_fields.store(c->answers, c->ratings, conceptShownText))
        c->modified = true;
    QString message = c->validate();
    TConceptList &list = TConceptList::instance();
    // Looked for only once the record itself is valid, so the user gets one message at a time.
    if (message.isEmpty() && list.indexOfDuplicateQuestion(list.indexOf(c)) >= 0)
        message = tr("You cannot have two concepts with the same Question text");
    if (message.isEmpty())
        return true;
    showWarning(message);
    ui->leConceptQuestion->setFocus();
    return false;
}

void TfrmEditorConcepts::on_lwConcepts_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous)
{
    if (loading)
        return;
    if (storeConcept(conceptOfItem(previous))) {
        showConcept(conceptOfItem(current));
        return;
    }
    // The list is still in the middle of its own selection change here, so going back waits for
    // the event loop. The edits are not reloaded and still hold the refused concept.
    pendingItem = previous;
    QTimer::singleShot(0, this, &TfrmEditorConcepts::selectConceptItem);
}

void TfrmEditorConcepts::selectConceptItem()
{
    if (!pendingItem)
        return;
    // Without the flag this would damage a record: after a refused move from A to B the edits hold
    // A, and going back reports B as the previous item, so storeConcept would write A's texts into
    // B.
    loading = true;
    ui->lwConcepts->setCurrentItem(pendingItem);
    loading = false;
    pendingItem = nullptr;
}

void TfrmEditorConcepts::on_leConceptQuestion_textEdited(const QString &text)
{
    // Only the row text follows the typing; the record changes in storeConcept.
    if (!loading && ui->lwConcepts->currentItem())
        ui->lwConcepts->currentItem()->setText(text);
}

void TfrmEditorConcepts::on_btnInsertConcept_clicked()
{
    // An invalid current concept must be put right before another can be added.
    if (!storeConcept(conceptOfItem(ui->lwConcepts->currentItem())))
        return;
    TTaskResult result;
    const int number = nextConceptNum(result, m_db);
    if (number <= 0) {
        showError(tr("We couldn't save concept details."), result);
        return;
    }
    auto *c = new TConcept;
    c->conceptNum = number;
    c->question = tr(" < NEW Concept > ");
    c->editable = true;
    c->isNew = true;
    TConceptList::instance().add(c);
    QListWidgetItem *item = ui->lwConcepts->addValueItem(c->question, number, false, false);
    // Runs the selection slot, which shows the new concept; it must already be in the shared list
    // to be found by number.
    ui->lwConcepts->setCurrentItem(item);
    ui->leConceptQuestion->selectAll();
    ui->leConceptQuestion->setFocus();
}

void TfrmEditorConcepts::on_btnDeleteConcept_clicked()
{
    QListWidgetItem *item = ui->lwConcepts->currentItem();
    TConcept *c = conceptOfItem(item);
    if (!c)
        return;
    if (!c->editable) {
        showWarning(tr("You may not delete the '%1' concept.").arg(c->question));
        return;
    }
    if (!askYesNo(tr("Are you sure you wish to delete the '%1' Concept?").arg(c->question), QMessageBox::No))
        return;
    c->deleted = true;
    // Removing the row changes the selection; with the flag set, the deleted concept is neither
    // stored nor validated on the way out.
    loading = true;
    delete item;
    loading = false;
    showConcept(conceptOfItem(ui->lwConcepts->currentItem()));
}

void TfrmEditorConcepts::on_btnHelp_clicked() { TAdminServices::showHelp(QStringLiteral("/editors/concepts.html")); }

// True also means that nothing needed saving. accept() follows a successful commit; either failure
// restores first and then reports.
bool TfrmEditorConcepts::saveConcepts()
{
    TConceptList &list = TConceptList::instance();
    if (!list.isModified())
        return true;
    TDbTransaction transaction(m_db);
    TSqlQuery query(m_db);
    TTaskResult result;
    TReferenceSaveGuard<TConcept> guard(list);
    if (!guard.saveDeleted(result, query) || !list.save(result, query)) {
        guard.restore();
        showError(tr("We couldn't save concept details."), result);
        return false;
    }
    if (!transaction.commit(result)) {
        guard.restore();
        showError(tr("We couldn't commit concept details."), result);
        return false;
    }
    guard.accept();
    return true;
}

void TfrmEditorConcepts::closeEvent(QCloseEvent *event)
{
    // An invalid concept keeps the window open, and nothing is saved.
    if (!storeConcept(conceptOfItem(ui->lwConcepts->currentItem()))) {
        event->ignore();
        return;
    }
    saveConcepts();
    event->accept();
    TAdminForm::closeEvent(event);
}
