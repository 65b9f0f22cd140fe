/*
 * Shows the questions numbered in m_shown as tree rows and lets the user create, copy, edit, run
 * or delete them. The records live in the shared contentQuestionData() list; the page itself keeps
 * just numbers, with m_current and m_selected read back from the tree by updateButtons(). Moving
 * to another row or starting an action first goes through canLeave(), which saves pending changes,
 * and a failed save stops the action or puts the old row back. m_refreshing mutes the selection
 * handler while code, not the user, changes the tree. Editing and running leave the page through
 * the showAdmin signal.
 */
#include "library/admin/contentquestionlistpage.h"

#include "admin/adminregistry.h"
#include "database/dbtransaction.h"
#include "database/savesnapshot.h"
#include "database/sqlquery.h"
#include "library/contentquestionswidget.h"
#include "library/contentquestion.h"
#include "library/contentquestiondata.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "widgets/progress.h"
#include "widgets/treewidget.h"
#include "widgets/widgetutilities.h"

#include <QAction>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton *toolButton(QWidget *parent, const char *name)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setProperty("style", QStringLiteral("btnTool"));
    return b;
}

} // namespace

TAdminContentQuestionListPage::TAdminContentQuestionListPage(int pageId, TAppSession *session, QWidget *parent)
    : TAdminPage(pageId, session, parent)
{
    // Set while the page is being built, so that retranslate() below sets texts but does not reach
    // updateButtons(), which reads rows and columns that are not set up yet.
    m_refreshing = true;
    setObjectName(QStringLiteral("adminContentQuestionListPage"));
    resize(536, 448);
    auto *layout = new QVBoxLayout(this);
    const QMargins m = layout->contentsMargins();
    layout->setContentsMargins(m.left(), 0, 0, 0);
    auto *bar = new QHBoxLayout;
    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setProperty("style", QStringLiteral("pageSubHeading"));
    bar->addWidget(label);
    bar->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnNew = toolButton(this, "btnNew");
    btnDelete = toolButton(this, "btnDelete");
    btnEdit = toolButton(this, "btnEdit");
    btnCopy = toolButton(this, "btnCopy");
    btnRunDrill = toolButton(this, "btnRunDrill");
    for (QToolButton *b : {btnNew, btnDelete, btnEdit, btnCopy, btnRunDrill})
        bar->addWidget(b);
    layout->addLayout(bar);
    questions = new TContentQuestionsWidget(this);
    questions->setObjectName(QStringLiteral("questions"));
    layout->addWidget(questions, 1);
    setTabOrder(btnNew, btnDelete);
    setTabOrder(btnDelete, btnEdit);
    setTabOrder(btnEdit, btnCopy);
    setTabOrder(btnCopy, btnRunDrill);
    actionEditQuestion = new QAction(this);
    actionEditQuestion->setObjectName(QStringLiteral("actionEditQuestion"));
    retranslate();

    // Without a session the page still works, but it is not told when questions are renamed or
    // changed elsewhere.
    if (session) {
        connect(session, &TAppSession::questionRenamed, this, &TAdminContentQuestionListPage::questionRenamed);
        connect(session, &TAppSession::questionsChanged, this, &TAdminContentQuestionListPage::refreshList);
    }
    questions->setupColumns(true);
    // With this policy Qt builds the context menu from the widget's own actions, so the
    // addAction() below is what fills it.
    questions->setContextMenuPolicy(Qt::ActionsContextMenu);
    questions->addAction(actionEditQuestion);
    connect(actionEditQuestion, &QAction::triggered, this, &TAdminContentQuestionListPage::on_btnEdit_clicked);
    // Double click, menu action and Edit button share one slot, so all three pass the same check
    // and save before the editor opens.
    connect(questions, &QTreeWidget::itemDoubleClicked, this, &TAdminContentQuestionListPage::on_btnEdit_clicked);
    connect(questions, &QTreeWidget::itemSelectionChanged, this,
            &TAdminContentQuestionListPage::on_questions_itemSelectionChanged);
    connect(btnNew, &QToolButton::clicked, this, &TAdminContentQuestionListPage::on_btnNew_clicked);
    connect(btnDelete, &QToolButton::clicked, this, &TAdminContentQuestionListPage::on_btnDelete_clicked);
    connect(btnEdit, &QToolButton::clicked, this, &TAdminContentQuestionListPage::on_btnEdit_clicked);
    connect(btnCopy, &QToolButton::clicked, this, &TAdminContentQuestionListPage::on_btnCopy_clicked);
    connect(btnRunDrill, &QToolButton::clicked, this, &TAdminContentQuestionListPage::on_btnRunDrill_clicked);
    m_refreshing = false;
    addButtonImages(this);
    // Changes still pending in the shared list are written before the first fill. m_shown is empty
    // at this point; the numbers arrive later through setQuestions().
    if (saveQuestions())
        refreshList();
}

TAdminContentQuestionListPage::~TAdminContentQuestionListPage() = default;

// Falls back to application 1 when there are no program settings.
int TAdminContentQuestionListPage::appNum() const { return programSettings() ? programSettings()->appNum : 1; }

void TAdminContentQuestionListPage::retranslate()
{
    actionEditQuestion->setText(QCoreApplication::translate("adminContentQuestionListPage", "Edit question..."));
    actionEditQuestion->setToolTip(QCoreApplication::translate("adminContentQuestionListPage", "Edit question"));
    label->setText(QCoreApplication::translate("adminContentQuestionListPage", "Questions"));
    btnNew->setToolTip(QCoreApplication::translate("adminContentQuestionListPage", "New Question"));
    btnDelete->setToolTip(QCoreApplication::translate("adminContentQuestionListPage", "Delete Question"));
    btnEdit->setToolTip(QCoreApplication::translate("adminContentQuestionListPage", "Edit Question"));
    btnCopy->setToolTip(QCoreApplication::translate("adminContentQuestionListPage", "Copy Question"));
    btnRunDrill->setToolTip(QCoreApplication::translate("adminContentQuestionListPage", "Run Drill"));
    if (!m_refreshing)
        updateButtons();
}

void TAdminContentQuestionListPage::showEvent(QShowEvent *event)
{
    // The buttons' widths are known once the style sheet has polished them;
    // a narrow page then keeps them whole instead of squeezing them.
    for (QToolButton *b : {btnNew, btnDelete, btnEdit, btnCopy, btnRunDrill}) {
        b->ensurePolished();
        b->setMinimumSize(b->sizeHint());
    }
    TAdminPage::showEvent(event);
}

// Replaces the shown numbers but keeps m_current. If that question is in the new list its row is
// selected again, otherwise updateButtons() takes the current row from the tree.
void TAdminContentQuestionListPage::setQuestions(const QList<int> &numbers)
{
    m_shown = numbers;
    refreshList();
}

void TAdminContentQuestionListPage::questionRenamed(int, const QString &) { refreshList(); }

// Rebuilds the rows and then returns to the question in m_current. The flag covers just the
// rebuild: without it, selection signals fired by vanishing rows would reach updateButtons() and
// overwrite m_current before it could be looked up. Selecting the row afterwards runs the normal
// handler, which updates the buttons; when the row is already current or is not found, no such
// signal comes and updateButtons() is called directly.
void TAdminContentQuestionListPage::refreshList()
{
    m_refreshing = true;
    questions->refreshItems(contentQuestionData().questions.questionTitles(m_shown, appNum(), true));
    m_refreshing = false;
    QTreeWidgetItem *item = m_current > 0 ? questions->findItem(m_current, 0) : nullptr;
    if (item && item != questions->currentItem())
        questions->setCurrentItem(item);
    else
        updateButtons();
}

// Lets a row change stand only if pending changes can be saved. On failure updateButtons() is not
// called, so m_current still names the old question: with 12 current and 15 clicked, m_current
// stays 12 and reselectShown() goes back to it.
void TAdminContentQuestionListPage::on_questions_itemSelectionChanged()
{
    if (m_refreshing)
        return;
    TAdminServices::stopAllSound();
    if (questions->currentValue(0) > 0 && !canLeave()) {
        // Stays set until reselectShown() clears it, so selection changes during the 10 ms wait
        // are ignored. The delay lets this signal handler return before the selection is changed
        // again.
        m_refreshing = true;
        QTimer::singleShot(10, this, &TAdminContentQuestionListPage::reselectShown);
    } else {
        updateButtons();
    }
}

void TAdminContentQuestionListPage::reselectShown()
{
    if (questions->selectionModel()) {
        // reset() clears the current index as well as the selection, so setCurrentItem() below
        // counts as a real change and highlights the old row.
        const QSignalBlocker blocker(questions->selectionModel());
        questions->selectionModel()->reset();
    }
    QTreeWidgetItem *item = m_current > 0 ? questions->findItem(m_current, 0) : nullptr;
    if (item && item != questions->currentItem())
        questions->setCurrentItem(item);
    else
        updateButtons();
    // Cleared last. If it were cleared before setCurrentItem(), the selection handler would run
    // and try the failed save again, with another error message.
    m_refreshing = false;
    clearHoverState(questions);
}

// Makes the selection agree with the current row. If rows 4 and 7 are selected but 9 is current,
// m_selected becomes {9}; if 9 is among the selected rows, or nothing is selected, the tree's
// selection is taken as it is.
void TAdminContentQuestionListPage::syncSelectedQuestions()
{
    const QList<int> selected = questions->selectedValues(0);
    const int current = questions->currentItem() ? questions->currentValue(0) : 0;
    if (!selected.isEmpty() && current > 0 && !selected.contains(current))
        m_selected = {current};
    else
        m_selected = selected;
}

// Reads m_selected and m_current from the tree and sets the buttons from them. The other methods
// act on these two members, so it has to run after a change of row that is meant to last.
void TAdminContentQuestionListPage::updateButtons()
{
    syncSelectedQuestions();
    m_current = questions->currentItem() ? questions->currentValue(0) : 0;
    // The earlier value is put back at the end, so a call made during a refresh does not unmute
    // the selection handler too soon.
    const bool was = m_refreshing;
    m_refreshing = true;
    // Null when no row is current or the number has no record, so each use below tests it.
    const TContentQuestion *q = m_current > 0 ? contentQuestionData().questions.findByNumber(m_current) : nullptr;
    const int n = m_selected.size();
    const bool hasRows = questions->topLevelItemCount() > 0;
    const QString refused = tr("Your school does not allow new questions of this kind.");
    const QString noQuestions = tr("Your school does not allow new questions.");
    const QString newTip = QCoreApplication::translate("adminContentQuestionListPage", "New Question");
    const QString copyTip = QCoreApplication::translate("adminContentQuestionListPage", "Copy Question");
    setSwitchedEnabled(btnNew, n <= 1, programSettings()->cloudRights.canCreateQuestions(), newTip, noQuestions);
    // Looks at the current question alone. With several rows selected, on_btnDelete_clicked()
    // tests each of them before anything is deleted.
    btnDelete->setEnabled(q && q->canDelete() && session() && session()->hasAccessLevel(2));
    // Copying depends on the right to create questions of the source's type, not on the general
    // right that New uses. Without a record there is no type to refuse.
    setSwitchedEnabled(btnCopy, hasRows && n <= 1, !q || questionCreationAllows(q->questionType), copyTip, refused);
    btnEdit->setEnabled(hasRows && n <= 1);
    btnRunDrill->setEnabled(hasRows && n <= 1);
    btnDelete->setToolTip(n < 2 ? tr("Delete question") : tr("Delete questions"));
    m_refreshing = was;
}

// Writes all pending question changes in one transaction and reports failure to the user itself,
// so callers just stop on false. canLeave() is this same call, which is why asking whether the
// page may be left can write to the database. With nothing pending it succeeds without opening a
// transaction.
bool TAdminContentQuestionListPage::saveQuestions()
{
    TContentQuestionList &list = contentQuestionData().questions;
    if (list.isModified()) {
        const QSqlDatabase db = session() ? session()->mainDatabase() : QSqlDatabase();
        // a save that does not commit leaves every change pending
        TSaveSnapshot kept;
        // Has to come before save(), so that both failure paths can restore the state from before
        // the attempt.
        kept.keep(list);
        TDbTransaction transaction(db);
        TSqlQuery query(db);
        TTaskResult result;
        if (!list.save(result, query)) {
            kept.restore();
            showError(tr("We couldn't save question details."), result);
            return false;
        }
        if (!transaction.commit(result)) {
            kept.restore();
            showError(tr("We couldn't commit question details."), result);
            return false;
        }
    }
    // Also runs when nothing was pending, so the list is in name order after a successful call.
    list.sortByName();
    return true;
}

// Makes a question current, adding it to m_shown first because rows are built from those numbers
// alone. With reload the record is read from the database by its number; New passes false because
// it has already put the record in the list. A number of 0 or less just saves and refreshes.
bool TAdminContentQuestionListPage::selectQuestion(int number, bool reload)
{
    if (!saveQuestions())
        return false;
    if (number > 0) {
        if (!m_shown.contains(number))
            m_shown.append(number);
        // Set before refreshList(), which selects the row that m_current names.
        m_current = number;
        if (reload) {
            TTaskResult result;
            if (!contentQuestionData().load(result, session() ? session()->mainDatabase() : QSqlDatabase(), appNum(),
                                            number)) {
                showError(tr("We couldn't read custom question and category details."), result);
                return false;
            }
        }
    }
    refreshList();
    return true;
}

void TAdminContentQuestionListPage::on_btnNew_clicked()
{
    TAdminServices::stopAllSound();
    // The right is tested again besides the button's state, and before canLeave(), so a refused
    // request saves nothing.
    if (!programSettings()->cloudRights.canCreateQuestions() || !canLeave())
        return;
    const bool cloud = session() && session()->isCloudDatabase();
    TLongRunningTask task(cloud, this, tr("Creating new question"), true, progressAnimationFor(cloud));
    TTaskResult result;
    const int number = newQuestionNumber(result, session() ? session()->mainDatabase() : QSqlDatabase());
    if (number <= 0 || !result.isOk()) {
        // Hidden first so that the progress window does not stay in front of the error message;
        // the task itself lives until the function returns.
        if (task.window())
            task.window()->hide();
        showError(tr("Unable to get new question number."), result);
        return;
    }
    auto *q = new TContentQuestion;
    q->questionNum = number;
    q->name.clear();
    // Application 3 is stored as 0; other values are kept, so 1 stays 1.
    q->appNum = appNum() == 3 ? 0 : appNum();
    q->isNew = true;
    // a new question starts as a kind the school allows
    if (!questionCreationAllows(q->questionType))
        q->questionType = questionCreationAllows(qtMultipleChoice) ? qtMultipleChoice : qtTapping;
    // The record is complete before it joins the shared list, because selectQuestion() calls
    // saveQuestions() at once and the editor is requested only if that succeeds.
    contentQuestionData().questions.add(q);
    if (selectQuestion(number, false))
        emit showAdmin(ADMIN_CONTENT_QUESTION, qulonglong(-1), number);
}

void TAdminContentQuestionListPage::on_btnCopy_clicked()
{
    TAdminServices::stopAllSound();
    // The source is looked up before saving, so a missing question or a refused type ends the
    // request without writing anything. canLeave() then saves pending edits before the copy is
    // made.
    const TContentQuestion *source = m_current > 0 ? contentQuestionData().questions.findByNumber(m_current) : nullptr;
    if (!source || !questionCreationAllows(source->questionType) || !canLeave())
        return;
    TLongRunningTask task(true, this, tr("Copying question"));
    TTaskResult result;
    const int copy = copyQuestion(m_current, result, session() ? session()->mainDatabase() : QSqlDatabase());
    if (copy > 0 && result.isOk()) {
        // The copy is known here by its number alone, so its record is read from the database
        // before its row is selected.
        selectQuestion(copy, true);
        if (session())
            session()->notifyQuestionsChanged(0);
    } else {
        showError(tr("Unable to copy question."), result);
    }
}

void TAdminContentQuestionListPage::on_btnEdit_clicked()
{
    // m_current is tested first, so a double click or menu action with no question current does
    // not trigger a save.
    if (m_current > 0 && canLeave())
        emit showAdmin(ADMIN_CONTENT_QUESTION, 0, m_current);
}

void TAdminContentQuestionListPage::on_btnRunDrill_clicked()
{
    // Pending changes are saved before the drill is requested; if that fails, the user stays on
    // this page.
    if (canLeave())
        emit showAdmin(ADMIN_SINGLE_DRILL, 0, m_current);
}

void TAdminContentQuestionListPage::on_btnDelete_clicked()
{
    TAdminServices::stopAllSound();
    // Delete rights are checked again here: the button's state alone does not gate it.
    if (!session() || !session()->hasAccessLevel(2))
        return;
    const int n = m_selected.size();
    if (n == 0)
        return;
    // Worked out while the rows are still there; after the deletion the tree could no longer tell
    // which row comes next. It is used only if the save succeeds.
    const int next = questions->valueAfterRemoval(0);
    TContentQuestionList &list = contentQuestionData().questions;
    if (n == 1) {
        const TContentQuestion *q = list.findByNumber(m_selected.first());
        const QString name = q ? q->name : QString();
        if (q && !q->canDelete()) {
            showWarning(tr("You may not delete the question '%1' as it is not editable, or is used in a course or "
                           "test.")
                            .arg(name));
            return;
        }
        if (!askYesNo(tr("Are you sure you wish to delete the '%1' question?").arg(name)))
            return;
    } else {
        const QString title = tr("Delete multiple questions");
        // One question that may not be deleted stops the whole request. No record has been marked
        // yet, so the user can change the selection and try again.
        for (int num : qAsConst(m_selected)) {
            const TContentQuestion *q = list.findByNumber(num);
            if (q && !q->canDelete()) {
                showWarning(title, tr("You have selected multiple questions to delete, but you may not delete "
                                      "question '%1' as it is not editable, or is used in a course or test.")
                                           .arg(q->name)
                                       + QLatin1Char('\n') + tr("You can deselect that question, and try again."));
                return;
            }
        }
        if (!askYesNo(title, tr("Are you sure you wish to delete %1 questions?").arg(n) + QLatin1Char('\n')
                                 + tr("All results for the questions will be lost!")))
            return;
    }
    // Only marks the records; saveQuestions() does the deleting, in one transaction. If it fails
    // the marks stay pending, because its snapshot is taken after this loop.
    for (int num : qAsConst(m_selected))
        if (TContentQuestion *q = list.findByNumber(num))
            q->deleted = true;
    {
        // The inner block ends the progress task before the other pages are notified.
        TLongRunningTask task(true, this, tr("Deleting questions"));
        if (saveQuestions()) {
            if (next > 0) {
                if (!m_shown.contains(next))
                    m_shown.append(next);
                m_current = next;
            } else {
                m_current = 0;
            }
            refreshList();
        }
    }
    if (session())
        session()->notifyQuestionsChanged(0);
}
