/*
 * Edits the shared term list through one set of fields that always belongs to the current row.
 * Changing rows writes the fields into the old term with storeTerm and, if that succeeds, fills
 * them from the new one with showTerm. Inserting, deleting and editing change only memory;
 * saveTerms writes everything in one transaction when the window closes. The loading flag marks
 * changes made by the code itself, so that the row handler and storeTerm ignore them.
 */
#include "library/editors/editorterms.h"
#include "ui_editorterms.h"

#include <QCloseEvent>
#include <QTimer>

#include "admin/adminregistry.h"
#include "core/taskresult.h"
#include "database/dbtransaction.h"
#include "database/sqlquery.h"
#include "library/editors/referencesave.h"
#include "session/appsession.h"
#include "theory/terms.h"

namespace {

class TfrmEditorTermsEDITOR_TERMS : public TRegisteredAdmin
{
public:
    TfrmEditorTermsEDITOR_TERMS() : TRegisteredAdmin(EDITOR_TERMS) {}
    TAdminForm *create(int, TAppSession *session, QWidget *parent, int) override
    {
        return new TfrmEditorTerms(formId(), session, parent);
    }
};
} // namespace

// The function-local static is built on the first call and lives until the program ends; further
// calls register nothing more.
void registerTermEditor()
{
    static TfrmEditorTermsEDITOR_TERMS registration;
    Q_UNUSED(registration)
}

TfrmEditorTerms::TfrmEditorTerms(int formId, TAppSession *session, QWidget *parent)
    : TAdminForm(formId, session, parent, referenceEditorFlags()), ui(new Ui::frmEditorTerms)
{
    // Without a session the form looks up the named connection; false keeps the lookup from
    // opening it.
    m_db = session ? session->database() : QSqlDatabase::database(QStringLiteral("korvun5"), false);
    loading = true;
    ui->setupUi(this);
    setEditorButtonImage(ui->btnInsertTerm, "btnInsert", tr("New"));
    setEditorButtonImage(ui->btnDeleteTerm, "btnDelete", tr("Delete"));
    setEditorButtonImage(ui->btnHelp, "btnHelp", QStringLiteral("?"));
    m_fields.collect(this);
    ui->btnHelp->setVisible(TAdminServices::helpShown());
    setWindowTitle(QStringLiteral(" "));
    adjustSize();
    m_fields.setMaxLength(termAnswerMaxChars(m_db));
    const int questionChars = termQuestionMaxChars(m_db);
    // A limit of zero or less leaves the line edit's own maximum in place.
    if (questionChars > 0)
        ui->leTermQuestion->setMaxLength(questionChars);
    // Deleted terms stay in the shared list until a save succeeds, so they are skipped here. Each
    // row carries its term number, which termOfItem uses to find the record.
    for (TTerm *t : TTermList::instance())
        if (!t->deleted)
            ui->lwTerms->addValueItem(t->question, t->termNum, false, false);
    ui->lwTerms->setCurrentRowVisible(0);
    showTerm(termOfItem(ui->lwTerms->currentItem()));
    if (layout())
        layout()->activate();
    adjustSize();
    loading = false;
}

TfrmEditorTerms::~TfrmEditorTerms() { delete ui; }

void TfrmEditorTerms::retranslateUi()
{
    ui->retranslateUi(this);
    setWindowTitle(QStringLiteral(" "));
}

TTerm *TfrmEditorTerms::termOfItem(QListWidgetItem *item) const
{
    return item ? TTermList::instance().termByNum(itemValue(item)) : nullptr;
}

void TfrmEditorTerms::showTerm(TTerm *t)
{
    // The earlier value is put back instead of false, because the constructor calls this while
    // loading must stay true.
    const bool was = loading;
    loading = true;
    if (t) {
        switch (t->questionLanguage) {
        case TERM_LANGUAGE_GERMAN: ui->rbLangGerman->setChecked(true); break;
        case TERM_LANGUAGE_FRENCH: ui->rbLangFrench->setChecked(true); break;
        case TERM_LANGUAGE_ITALIAN: ui->rbLangItalian->setChecked(true); break;
        default: ui->rbLangEnglish->setChecked(true); break;
        }
        switch (t->category) {
        case 1: ui->rbCategory1->setChecked(true); break;
        case 2: ui->rbCategory2->setChecked(true); break;
        case 3: ui->rbCategory3->setChecked(true); break;
        default: ui->rbCategory0->setChecked(true); break;
        }
        m_fields.show(t->answers, t->ratings, plainText);
        ui->leTermQuestion->setEnabled(t->editable);
    }
    ui->leTermQuestion->setText(t ? t->question : QString());
    loading = was;
}

bool TfrmEditorTerms::storeTerm(TTerm *t)
{
    // True means the caller may go on: without a term, or while loading, there is nothing to
    // store.
    if (!t || loading)
        return true;
    // Marks the term as modified only when a value really differs, so leaving an untouched term
    // causes no save.
    auto set = [t](auto &field, const auto &value) {
        if (field != value) {
            field = value;
            t->modified = true;
        }
    };
    set(t->question, ui->leTermQuestion->text().trimmed());
    int language = TERM_LANGUAGE_ENGLISH;
    if (ui->rbLangFrench->isChecked())
        language = TERM_LANGUAGE_FRENCH;
    else if (ui->rbLangGerman->isChecked())
        language = TERM_LANGUAGE_GERMAN;
    else if (ui->rbLangItalian->isChecked())
        language = TERM_LANGUAGE_ITALIAN;
    set(t->questionLanguage, language);
    int category = 0;
    if (ui->rbCategory1->isChecked())
        category = 1;
    else if (ui->rbCategory2->isChecked())
        category = 2;
    else if (ui->rbCategory3->isChecked())
        category = 3;
    set(t->category, category);
    if (m_fields.store(t->answers, t->ratings, plainText))
        t->modified = true;
    // The values are already in the record when it is checked. A rejected term therefore keeps
    // what was typed, and the false result makes the callers stay on it.
    QString message = t->validate();
    TTermList &list = TTermList::instance();
    if (message.isEmpty() && list.indexOfName(t->termNum, t->question) >= 0)
        message = tr("You cannot have two terms with the same Question text");
    if (message.isEmpty())
        return true;
    showWarning(message);
    ui->leTermQuestion->setFocus();
    return false;
}

void TfrmEditorTerms::on_lwTerms_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous)
{
    if (loading)
        return;
    if (storeTerm(termOfItem(previous))) {
        showTerm(termOfItem(current));
        return;
    }
    // The list is still in the middle of changing its current row, so the way back waits for the
    // event loop. The fields keep showing the rejected term meanwhile.
    pendingItem = previous;
    QTimer::singleShot(0, this, &TfrmEditorTerms::selectTermItem);
}

void TfrmEditorTerms::selectTermItem()
{
    if (!pendingItem)
        return;
    // With loading set, going back does not run the row handler's store a second time.
    loading = true;
    ui->lwTerms->setCurrentItem(pendingItem);
    loading = false;
    pendingItem = nullptr;
}

void TfrmEditorTerms::on_leTermQuestion_textEdited(const QString &text)
{
    if (!loading && ui->lwTerms->currentItem())
        ui->lwTerms->currentItem()->setText(text);
}

void TfrmEditorTerms::on_btnInsertTerm_clicked()
{
    // The current term must pass first; otherwise selecting the new row would be turned back to
    // it.
    if (!storeTerm(termOfItem(ui->lwTerms->currentItem())))
        return;
    TTaskResult result;
    const int number = nextTermNum(result, m_db);
    if (number < 1) {
        showError(tr("We couldn't get a new term number."), result);
        return;
    }
    auto *t = new TTerm;
    t->termNum = number;
    t->question = tr(" < NEW Term > ");
    t->editable = true;
    t->isNew = true;
    TTermList::instance().add(t);
    QListWidgetItem *item = ui->lwTerms->addValueItem(t->question, number, false, false);
    // Selecting the row runs on_lwTerms_currentItemChanged, which fills the fields; only then is
    // there a question text to select.
    ui->lwTerms->setCurrentItem(item);
    ui->leTermQuestion->selectAll();
    ui->leTermQuestion->setFocus();
}

void TfrmEditorTerms::on_btnDeleteTerm_clicked()
{
    QListWidgetItem *item = ui->lwTerms->currentItem();
    TTerm *t = termOfItem(item);
    if (!t)
        return;
    if (!t->editable) {
        showWarning(tr("You may not delete the '%1' term.").arg(t->question));
        return;
    }
    if (!askYesNo(tr("Are you sure you wish to delete the '%1' term?").arg(t->question), QMessageBox::No))
        return;
    // The record is only flagged here, and its DELETE runs in saveTerms. Destroying the item moves
    // the current row, and loading keeps the handler from reacting to that, so the next term is
    // shown explicitly below.
    t->deleted = true;
    loading = true;
    delete item;
    loading = false;
    showTerm(termOfItem(ui->lwTerms->currentItem()));
}

void TfrmEditorTerms::on_btnHelp_clicked() { TAdminServices::showHelp(QStringLiteral("/editors/terms.html")); }

bool TfrmEditorTerms::saveTerms()
{
    TTermList &list = TTermList::instance();
    if (!list.isModified())
        return true;
    TDbTransaction transaction(m_db);
    TSqlQuery query(m_db);
    TTaskResult result;
    // The guard takes the deleted records out of the list, so list.save sees only the remaining
    // ones. A failed delete skips that save altogether, and restore puts records and flags back.
    TReferenceSaveGuard<TTerm> guard(list);
    if (!guard.saveDeleted(result, query) || !list.save(result, query)) {
        guard.restore();
        showError(tr("We couldn't save term details."), result);
        return false;
    }
    if (!transaction.commit(result)) {
        guard.restore();
        showError(tr("We couldn't commit term details."), result);
        return false;
    }
    // Only after the commit may the deleted records be let go, since restore needs them until
    // then.
    guard.accept();
    return true;
}

void TfrmEditorTerms::closeEvent(QCloseEvent *event)
{
    // A term that fails its checks keeps the window open.
    if (!storeTerm(termOfItem(ui->lwTerms->currentItem()))) {
        event->ignore();
        return;
    }
    saveTerms();
    event->accept();
    TAdminForm::closeEvent(event);
}
