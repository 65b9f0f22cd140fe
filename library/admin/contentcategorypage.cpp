/*
 * Edits the shared category list through a list widget and a name field, and writes changes to the
 * database in one transaction. m_currentNum is the number of the category shown in the field and
 * stays on the old one while the list's selection moves, so canLeave() can validate and save what
 * is being left. If it refuses, a short timer moves the list back. m_busy makes the handlers
 * ignore changes that the page causes itself. The list is refilled after a successful insert or
 * delete, because saving also sorts it.
 */
#include "library/admin/contentcategorypage.h"

#include "admin/adminformgeneric.h"
#include "admin/adminregistry.h"
#include "database/dbtransaction.h"
#include "database/sqlquery.h"
#include "library/contentquestion.h"
#include "library/contentquestiondata.h"
#include "session/appsession.h"
#include "widgets/listwidget.h"
#include "widgets/progress.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

namespace {

class TAdminContentCategoryPageADMIN_CONTENT_CATEGORY : public TAdminPageFactory
{
public:
    TAdminContentCategoryPageADMIN_CONTENT_CATEGORY()
        : TAdminPageFactory(ADMIN_CONTENT_CATEGORY, QStringLiteral("content_category"),
                            QT_TRANSLATE_NOOP("TAdminPage", "Content Category"))
    {
    }
    TAdminPage *create(TAppSession *session, QWidget *parent) override
    {
        return new TAdminContentCategoryPage(pageId(), session, parent);
    }
};

// Falls back to a plain + or - as the text when there is no image registry or it has no image for
// the name, so the button is not left blank.
QPushButton *toolButton(QWidget *parent, const char *name)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setProperty("style", QStringLiteral("btnTool"));
    IButtonImageRegistry *images = buttonImageRegistry();
    if (!images || !images->applyButtonImage(b, QLatin1String(name)))
        b->setText(QLatin1String(name) == QLatin1String("btnInsert") ? QStringLiteral("+") : QStringLiteral("-"));
    return b;
}

} // namespace

void registerContentCategoryPage()
{
    // A function-local static is built on the first call and lives until the program ends; further
    // calls create no second factory.
    static TAdminContentCategoryPageADMIN_CONTENT_CATEGORY factory;
    Q_UNUSED(factory)
}

TAdminContentCategoryPage::TAdminContentCategoryPage(int pageId, TAppSession *session, QWidget *parent)
    : TAdminPage(pageId, session, parent)
{
    // The page points into the question store's own list and does not own it, so edits here are
    // seen by other users of the store.
    m_categories = &contentQuestionData().categories;
    m_currentNum = 0;
    m_busy = true;
    setObjectName(QStringLiteral("adminContentCategoryPage"));
    resize(657, 318);
    auto *grid = new QGridLayout(this);
    list = new TListWidget(this);
    list->setObjectName(QStringLiteral("list"));
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setMinimumSize(300, 300);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->addWidget(list, 0, 0, 2, 1);
    questionDetails = new QGroupBox(this);
    questionDetails->setObjectName(QStringLiteral("questionDetails"));
    questionDetails->setMaximumWidth(300);
    auto *details = new QVBoxLayout(questionDetails);
    label = new QLabel(questionDetails);
    label->setObjectName(QStringLiteral("label"));
    edtName = new QLineEdit(questionDetails);
    edtName->setObjectName(QStringLiteral("edtName"));
    edtName->setMinimumWidth(200);
    label->setBuddy(edtName);
    details->addWidget(label);
    details->addWidget(edtName);
    grid->addWidget(questionDetails, 0, 1);
    btnInsert = toolButton(this, "btnInsert");
    btnDelete = toolButton(this, "btnDelete");
    grid->addWidget(btnInsert, 0, 2, Qt::AlignTop);
    grid->addWidget(btnDelete, 0, 3, Qt::AlignTop);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 1);
    // The details box keeps the height of its contents; the spacer takes the rest.
    grid->setRowStretch(1, 1);
    retranslate();
    if (session) {
        const int maxChars = categoryNameMaxChars(session->mainDatabase());
        // With a limit of 0 or less the field keeps the line edit's default maximum length.
        if (maxChars > 0)
            edtName->setMaxLength(maxChars);
    }
    connect(btnInsert, &QPushButton::clicked, this, &TAdminContentCategoryPage::on_btnInsert_clicked);
    connect(btnDelete, &QPushButton::clicked, this, &TAdminContentCategoryPage::on_btnDelete_clicked);
    connect(edtName, &QLineEdit::textEdited, this, &TAdminContentCategoryPage::on_edtName_textEdited);
    connect(list, &QListWidget::itemSelectionChanged, this, &TAdminContentCategoryPage::on_list_itemSelectionChanged);
    m_busy = false;
    // Changes still pending in the shared list are saved first, and the save also sorts by name,
    // so the rows appear in their final order.
    if (saveCategories())
        refreshList();
}

TAdminContentCategoryPage::~TAdminContentCategoryPage() = default;

TAdminFormGeneric *TAdminContentCategoryPage::hostForm() const { return m_hostForm.data(); }

TAdminContentCategoryPage *TAdminContentCategoryPage::createInGenericForm(TAppSession *session, QWidget *parent)
{
    // The page starts without a parent because the form that receives it is created after it.
    // m_hostForm is a QPointer and turns null by itself when the form is destroyed.
    auto *page = new TAdminContentCategoryPage(ADMIN_CONTENT_CATEGORY, session, nullptr);
    auto *form = new TAdminFormGeneric(page, parent, dialogWindowFlags);
    page->m_hostForm = form;
    form->addTitleWidget(page->btnInsert);
    form->addTitleWidget(page->btnDelete);
    return page;
}

void TAdminContentCategoryPage::retranslate()
{
    setWindowTitle(QCoreApplication::translate("adminContentCategoryPage", "Category Editor"));
    label->setText(QCoreApplication::translate("adminContentCategoryPage", "&Name:"));
}

void TAdminContentCategoryPage::refreshList()
{
    // Keeps the selection changes raised by filling the list from reaching canLeave().
    m_busy = true;
    TValueNameList values;
    for (const TIntText &item : m_categories->items())
        values.append(TValueName(item.value, item.text));
    const int row = list->setList(values, m_currentNum, -1, false);
    m_busy = false;
    // If the row is already current, setting it again raises no selection change, so the fields
    // are filled directly.
    if (row == list->currentRow() || row < 0 || row >= list->count())
        showSelection();
    else
        list->setCurrentRowVisible(row);
}

// The current row wins when the selection does not contain it: with 5 selected but 7 current, the
// result is just 7. Otherwise the selection is taken as it is.
void TAdminContentCategoryPage::updateSelectedNumbers()
{
    const QList<int> selected = list->selectedValues();
    const int current = list->currentItem() ? list->currentValue(0) : 0;
    if (!selected.isEmpty() && current > 0 && !selected.contains(current))
        m_selectedNumbers = {current};
    else
        m_selectedNumbers = selected;
}

// Moves m_currentNum to the list's current row, so it must run after canLeave() has dealt with the
// old category. With no current row the number is 0, the field is emptied and categorySelected()
// carries null.
void TAdminContentCategoryPage::showSelection()
{
    updateSelectedNumbers();
    m_currentNum = list->currentItem() ? list->currentValue(0) : 0;
    m_busy = true;
    TContentCategory *category = m_categories->byNumber(m_currentNum);
    edtName->setText(category ? category->name : QString());
    const int n = m_selectedNumbers.size();
    const int rows = list->count();
    // Numbers below 1000000 can be neither renamed nor deleted here: 999999 is locked, 1000000 is
    // open. The 0 that stands for no current row is locked by the same test.
    const bool builtIn = m_currentNum < 1000000;
    edtName->setEnabled(rows > 0 && n <= 1 && !builtIn);
    btnInsert->setEnabled(n <= 1);
    btnDelete->setEnabled(rows > 0 && !builtIn);
    m_busy = false;
    emit categorySelected(category);
}

void TAdminContentCategoryPage::on_list_itemSelectionChanged()
{
    if (m_busy)
        return;
    if (!list->currentItem() || canLeave()) {
        showSelection();
        return;
    }
    // The flag stays set until reselectShown() runs, so further selection changes in between are
    // ignored. The delay lets the list finish handling the present change before its selection is
    // moved back.
    m_busy = true;
    QTimer::singleShot(10, this, &TAdminContentCategoryPage::reselectShown);
}

void TAdminContentCategoryPage::reselectShown()
{
    if (list->selectionModel()) {
        const QSignalBlocker blocker(list->selectionModel());
        // reset() drops the current row as well as the selection, so the row set below counts as a
        // real move.
        list->selectionModel()->reset();
    }
    // A number that is no longer listed falls back to the first row, and an empty list gives -1.
    const int row = list->count() == 0 ? -1 : qMax(0, list->rowOfValue(m_currentNum));
    if (row == list->currentRow() || row < 0 || row >= list->count()) {
        m_busy = false;
        showSelection();
    } else {
        const QSignalBlocker blocker(list);
        list->setCurrentRowVisible(row);
        m_busy = false;
        showSelection();
    }
    // With signals blocked the view is not told which rows changed, so it is repainted as a whole.
    list->viewport()->update();
}

// Typing changes the list row and is announced at once, but the category record takes the new name
// in canLeave().
void TAdminContentCategoryPage::on_edtName_textEdited(const QString &text)
{
    if (m_busy || m_currentNum <= 0)
        return;
    list->setValueText(m_currentNum, text);
    emit categoryRenamed(m_currentNum, text);
}

bool TAdminContentCategoryPage::canLeave()
{
    if (m_currentNum <= 0 || m_selectedNumbers.size() != 1 || m_busy)
        return true;
    TContentCategory *category = m_categories->byNumber(m_currentNum);
    if (!category)
        return true;
    const QString name = edtName->text();
    // The name goes into the record before validation, because validate() checks the record and
    // not the field.
    if (name != category->name) {
        category->name = name;
        category->modified = true;
    }
    QString message = category->validate();
    // The category's own number is passed along with the name, so that the search can tell it from
    // the others.
    if (message.isEmpty() && m_categories->indexOfName(m_currentNum, name) >= 0)
        message = tr("You cannot have two categories with the same Name");
    if (!message.isEmpty()) {
        showWarning(message);
        edtName->setFocus();
        return false;
    }
    return saveCategories();
}

bool TAdminContentCategoryPage::saveCategories()
{
    // With nothing to write, the list is still sorted.
    if (!m_categories->isModified()) {
        m_categories->sortByName();
        return true;
    }
    const QSqlDatabase db = session() ? session()->mainDatabase() : QSqlDatabase();
    // The flags before the save: a failed save or commit puts them back, and
    // deleted records leave the list only once the commit went through, so
    // the next save repeats the same statements.
    QList<TDataRecord::Flags> before;
    for (int i = 0; i < m_categories->count(); ++i)
        before.append(m_categories->at(i)->flags());
    auto restore = [&]() {
        for (int i = 0; i < m_categories->count() && i < before.size(); ++i)
            m_categories->at(i)->setFlags(before.at(i));
    };
    TTaskResult result;
    {
        TDbTransaction transaction(db);
        TSqlQuery query(db);
        bool ok = true;
        // The deleted records are saved before the others, and ok in the loop conditions stops
        // both passes at the first failure.
        for (int i = m_categories->count() - 1; ok && i >= 0; --i)
            if (m_categories->at(i)->deleted)
                ok = m_categories->at(i)->save(result, query);
        for (int i = 0; ok && i < m_categories->count(); ++i)
            if (!m_categories->at(i)->deleted)
                ok = m_categories->at(i)->save(result, query);
        if (!ok) {
            restore();
            showError(tr("We couldn't save category details."), result);
            return false;
        }
        if (!transaction.commit(result)) {
            restore();
            showError(tr("We couldn't commit category details."), result);
            return false;
        }
    }
    // The flags noted before the save decide what is removed, not the present ones. The indexes
    // still match because nothing was sorted or removed since. Going backwards keeps them so: with
    // 1 and 3 deleted, removing 3 leaves 1 in its place.
    for (int i = m_categories->count() - 1; i >= 0; --i)
        if (before.at(i).deleted)
            m_categories->removeAt(i);
    m_categories->sortByName();
    return true;
}

void TAdminContentCategoryPage::on_btnInsert_clicked()
{
    // The category being edited must be valid and saved before the form moves to a new one.
    if (!canLeave())
        return;
    TTaskResult result;
    const int num = newCategoryNumber(result, session() ? session()->mainDatabase() : QSqlDatabase());
    if (!result.isOk() || num <= 0) {
        showError(tr("Unable to get new category number."), result);
        return;
    }
    auto *category = new TContentCategory;
    category->categoryNum = num;
    category->name = tr("< New Category >");
    category->isNew = true;
    m_categories->add(category);
    if (saveCategories()) {
        if (num > 0)
            m_currentNum = num;
        refreshList();
    }
    // The placeholder name is selected so that typing replaces it.
    edtName->selectAll();
    edtName->setFocus();
}

void TAdminContentCategoryPage::on_btnDelete_clicked()
{
    const int n = m_selectedNumbers.size();
    if (n == 0)
        return;
    const int last = m_selectedNumbers.last();
    // The neighbour is looked up while the row still exists; after the refresh it becomes the
    // current category.
    const int next = list->neighbourValue(last, 0);
    if (!askYesNo(tr("Are you sure you wish to delete the '%1' category?").arg(list->textOfValue(last))))
        return;
    // This just marks the records; saveCategories() deletes them from the database and drops them
    // from the list after the commit.
    for (int num : qAsConst(m_selectedNumbers))
        if (TContentCategory *category = m_categories->byNumber(num))
            category->deleted = true;
    TLongRunningTask task(true, this, tr("Deleting categories"));
    if (saveCategories()) {
        if (next > 0)
            m_currentNum = next;
        refreshList();
    }
}
