/*
 * Lets a user build an ordered list of question numbers by moving rows between a search result
 * tree and a tree of chosen questions. The list m_selected is the real state and the chosen tree
 * is a view of it, rebuilt by fillSelected after a change. setup is the common entry: it takes the
 * list and the mode, reruns the search and refills the trees, and several slots call it again to
 * refresh. While trees are being refilled m_busy silences the selection slot, so such code calls
 * updateButtons itself once it is done.
 */
#include "library/admin/selectcontentquestionsform.h"

#include "library/admin/contentquestionlistpage.h"
#include "library/contentquestionswidget.h"
#include "library/contentquestion.h"
#include "library/contentquestiondata.h"
#include "widgets/lineedit.h"
#include "widgets/treewidget.h"
#include "widgets/widgetutilities.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Role under which a chosen row stores its index in m_selected. It lies one above Qt::UserRole, so
// it does not collide with data kept under that role itself.
const int listIndexRole = Qt::UserRole + 1;

// Supplies a tr() with its own translation context. The form's own tr() looks in the context of
// the class, so moving a text from one to the other loses its translation.
struct TSelectContentQuestionsFormTexts
{
    Q_DECLARE_TR_FUNCTIONS(select_content_questions_form)
};

QToolButton *toolButton(QWidget *parent, const char *name)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setProperty("style", QStringLiteral("btnTool"));
    b->setIconSize(QSize(20, 20));
    return b;
}

QLabel *heading(QWidget *parent, const char *name, const char *style)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setProperty("style", QLatin1String(style));
    return l;
}

} // namespace

// Builds the widgets, connects them and leaves the form read-only and empty until setup is called.
// m_busy stays set throughout, so a selection signal cannot reach updateButtons while the form is
// incomplete.
TSelectContentQuestionsForm::TSelectContentQuestionsForm(TAppSession *session, QWidget *parent)
    : TQuestionChooserForm(FormId, session, parent, dialogWindowFlags)
{
    m_readOnly = true;
    m_busy = true;
    setObjectName(QStringLiteral("select_content_questions_form"));
    setMinimumSize(700, 400);
    auto *top = new QVBoxLayout(this);
    windowCaptionLayout = new QHBoxLayout;
    windowCaption = heading(this, "windowCaption", "heading1");
    windowCaptionLayout->addWidget(windowCaption);
    windowCaptionLayout->addStretch(1);
    btnHelp = toolButton(this, "btnHelp");
    windowCaptionLayout->addWidget(btnHelp);
    top->addLayout(windowCaptionLayout);
    searchGroup = new QWidget(this);
    searchGroup->setObjectName(QStringLiteral("searchGroup"));
    auto *searchRow = new QHBoxLayout(searchGroup);
    searchRow->setContentsMargins(0, 0, 0, 0);
    labelSearch = new QLabel(searchGroup);
    labelSearch->setObjectName(QStringLiteral("labelSearch"));
    search = new TLineEdit(searchGroup);
    search->setObjectName(QStringLiteral("search"));
    search->setDelayedEditedSignal(true);
    search->setClearButtonEnabled(true);
    labelSearch->setBuddy(search);
    searchRow->addWidget(labelSearch);
    searchRow->addWidget(search, 1);
    top->addWidget(searchGroup);

    auto *columns = new QHBoxLayout;
    matchingGroup = new QWidget(this);
    matchingGroup->setObjectName(QStringLiteral("matchingGroup"));
    auto *matchingColumn = new QVBoxLayout(matchingGroup);
    matchingColumn->setContentsMargins(0, 0, 0, 0);
    auto *matchingCaption = new QHBoxLayout;
    labelMatching = heading(matchingGroup, "labelMatching", "heading2");
    btnRunDrillMatching = toolButton(matchingGroup, "btnRunDrillMatching");
    matchingCaption->addWidget(labelMatching, 1);
    matchingCaption->addWidget(btnRunDrillMatching);
    matchingColumn->addLayout(matchingCaption);
    matching = new TContentQuestionsWidget(matchingGroup);
    matching->setObjectName(QStringLiteral("matching"));
    matchingColumn->addWidget(matching, 1);
    columns->addWidget(matchingGroup, 1);
    includeExcludeGroup = new QWidget(this);
    includeExcludeGroup->setObjectName(QStringLiteral("includeExcludeGroup"));
    includeExcludeGroup->setMaximumHeight(200);
    auto *includeColumn = new QVBoxLayout(includeExcludeGroup);
    btnInclude = toolButton(includeExcludeGroup, "btnInclude");
    btnExclude = toolButton(includeExcludeGroup, "btnExclude");
    btnAllExclude = toolButton(includeExcludeGroup, "btnAllExclude");
    includeColumn->addWidget(btnInclude);
    includeColumn->addWidget(btnExclude);
    includeColumn->addWidget(btnAllExclude);
    columns->addWidget(includeExcludeGroup, 0, Qt::AlignVCenter);
    auto *groupSelected = new QWidget(this);
    groupSelected->setObjectName(QStringLiteral("groupSelected"));
    auto *selectedColumn = new QVBoxLayout(groupSelected);
    selectedColumn->setContentsMargins(0, 0, 0, 0);
    selectedCaptionGroup = new QWidget(groupSelected);
    selectedCaptionGroup->setObjectName(QStringLiteral("selectedCaptionGroup"));
    selectedCaptionLayout = new QHBoxLayout(selectedCaptionGroup);
    selectedCaptionLayout->setContentsMargins(0, 0, 0, 0);
    labelSelected = heading(selectedCaptionGroup, "labelSelected", "heading2");
    btnUp = toolButton(selectedCaptionGroup, "btnUp");
    btnDown = toolButton(selectedCaptionGroup, "btnDown");
    btnRunDrillSelected = toolButton(selectedCaptionGroup, "btnRunDrillSelected");
    selectedCaptionLayout->addWidget(labelSelected, 1);
    selectedCaptionLayout->addWidget(btnUp);
    selectedCaptionLayout->addWidget(btnDown);
    selectedCaptionLayout->addWidget(btnRunDrillSelected);
    selectedColumn->addWidget(selectedCaptionGroup);
    selected = new TContentQuestionsWidget(groupSelected);
    selected->setObjectName(QStringLiteral("selected"));
    selectedColumn->addWidget(selected, 1);
    columns->addWidget(groupSelected, 1);
    top->addLayout(columns, 1);

    matching->setupColumns(false);
    selected->setupColumns(false);
    // The slot takes no arguments, so the clicked index is dropped and a double click acts on the
    // whole selection, just as the button does.
    connect(matching, &QTreeWidget::doubleClicked, this, &TSelectContentQuestionsForm::on_btnInclude_clicked);
    connect(selected, &QTreeWidget::doubleClicked, this, &TSelectContentQuestionsForm::on_btnExclude_clicked);
    // Both trees share one slot because updateButtons looks at the two selections together.
    connect(matching, &QTreeWidget::itemSelectionChanged, this, &TSelectContentQuestionsForm::on_selected_itemSelectionChanged);
    connect(selected, &QTreeWidget::itemSelectionChanged, this, &TSelectContentQuestionsForm::on_selected_itemSelectionChanged);
    connect(btnInclude, &QToolButton::clicked, this, &TSelectContentQuestionsForm::on_btnInclude_clicked);
    connect(btnExclude, &QToolButton::clicked, this, &TSelectContentQuestionsForm::on_btnExclude_clicked);
    connect(btnAllExclude, &QToolButton::clicked, this, &TSelectContentQuestionsForm::on_btnAllExclude_clicked);
    connect(btnUp, &QToolButton::clicked, this, &TSelectContentQuestionsForm::on_btnUp_clicked);
    connect(btnDown, &QToolButton::clicked, this, &TSelectContentQuestionsForm::on_btnDown_clicked);
    connect(btnRunDrillMatching, &QToolButton::clicked, this,
            &TSelectContentQuestionsForm::on_btnRunDrillMatching_clicked);
    connect(btnRunDrillSelected, &QToolButton::clicked, this,
            &TSelectContentQuestionsForm::on_btnRunDrillSelected_clicked);
    connect(btnHelp, &QToolButton::clicked, this, &TSelectContentQuestionsForm::on_btnHelp_clicked);
    connect(search, &TLineEdit::textEditedDelayed, this, &TSelectContentQuestionsForm::on_search_textEditedDelayed);
    // Has to follow the creation of the widgets, since it uses their pointers without a check.
    retranslateUi();
    addButtonImages(this);
    // Buttons the image set has no picture for show arrows.
    const QList<QPair<QToolButton *, Qt::ArrowType>> arrows{
        {btnInclude, Qt::RightArrow}, {btnExclude, Qt::LeftArrow}, {btnUp, Qt::UpArrow}, {btnDown, Qt::DownArrow}};
    for (const auto &a : arrows)
        if (a.first->icon().isNull())
            a.first->setArrowType(a.second);
    // Qt has no double arrow among its arrow types, so this button falls back to text.
    if (btnAllExclude->icon().isNull())
        btnAllExclude->setText(QStringLiteral("<<"));
    setWindowTitle(QStringLiteral(" "));
    // Deliberately larger than a normal screen: showEvent passes this size to fitToMainWindow
    // together with the window to fit.
    setPreferredSize(10000, 10000);
    m_busy = false;
}

TSelectContentQuestionsForm::~TSelectContentQuestionsForm() = default;

// The caption depends on m_readOnly, so a change of language keeps the wording of the current
// mode. setup sets the same two captions, and the texts must stay alike in both places.
void TSelectContentQuestionsForm::retranslateUi()
{
    windowCaption->setText(m_readOnly ? tr("View Selected Questions") : tr("Select Library Questions"));
    labelSearch->setText(TSelectContentQuestionsFormTexts::tr("Search:"));
    labelMatching->setText(TSelectContentQuestionsFormTexts::tr("Search Results"));
    labelSelected->setText(TSelectContentQuestionsFormTexts::tr("Selected Questions"));
    btnRunDrillMatching->setToolTip(TSelectContentQuestionsFormTexts::tr("Run Drill"));
    btnRunDrillSelected->setToolTip(TSelectContentQuestionsFormTexts::tr("Run Drill"));
    btnInclude->setToolTip(TSelectContentQuestionsFormTexts::tr("Include"));
    btnExclude->setToolTip(TSelectContentQuestionsFormTexts::tr("Exclude"));
    btnAllExclude->setToolTip(TSelectContentQuestionsFormTexts::tr("Exclude all"));
    btnUp->setToolTip(TSelectContentQuestionsFormTexts::tr("Move Up"));
    btnDown->setToolTip(TSelectContentQuestionsFormTexts::tr("Move Down"));
    btnHelp->setToolTip(TSelectContentQuestionsFormTexts::tr("Help"));
    matching->retranslate();
    selected->retranslate();
}

// Gives -1 for a null item. A row that was never tagged would read as 0, the first entry, which is
// why fillSelected tags the rows straight after creating them.
int TSelectContentQuestionsForm::listIndexOf(QTreeWidgetItem *item) const
{
    return item ? item->data(0, listIndexRole).toInt() : -1;
}

// Rebuilds the chosen tree from m_selected and selects the row of the entry at currentIndex; -1,
// or an entry without a row, leaves nothing selected. For example, if the list is 12, 40, 7 and 40
// has no title, the tree has two rows, tagged 0 and 2. Callers set m_busy around this.
void TSelectContentQuestionsForm::fillSelected(int currentIndex)
{
    // Each row keeps the index of the list entry it stands for: numbers the
    // titles leave out (another program's, deleted) have no row.
    QList<QPair<int, QString>> rows;
    QList<int> indexes;
    const TContentQuestionList &questions = contentQuestionData().questions;
    for (int i = 0; i < m_selected.size(); ++i) {
        // Asked for one number at a time, so that the list index belonging to the title is known
        // even when others are left out or a number occurs twice.
        const QList<QPair<int, QString>> title = questions.questionTitles({m_selected.at(i)}, m_appNum, true);
        if (title.isEmpty())
            continue;
        rows << title.first();
        indexes << i;
    }
    selected->clear();
    selected->refreshItems(rows);
    QTreeWidgetItem *current = nullptr;
    // Pairs rows with indexes by position, so refreshItems must keep the order in which the rows
    // were passed.
    for (int r = 0; r < selected->topLevelItemCount() && r < indexes.size(); ++r) {
        QTreeWidgetItem *item = selected->topLevelItem(r);
        item->setData(0, listIndexRole, indexes.at(r));
        if (indexes.at(r) == currentIndex)
            current = item;
    }
    selected->clearSelection();
    if (current) {
        // Current and selected are separate states: the drill slot reads the current item, while
        // updateButtons reads the selection, so both are set.
        selected->setCurrentItem(current);
        current->setSelected(true);
    } else {
        selected->setCurrentItem(nullptr);
    }
}

// Shows a list in the given mode and drops any selection in the chosen tree. The form's own slots
// pass m_selected itself to refresh the view, and the address check then skips the copy.
void TSelectContentQuestionsForm::setup(const QList<int> &questions, bool readOnly, int appNum)
{
    m_readOnly = readOnly;
    m_appNum = appNum;
    if (&questions != &m_selected)
        m_selected = questions;
    m_busy = true;
    // The casts give the braced list a single element type, without which it would not compile.
    for (QWidget *w : {searchGroup, matchingGroup, includeExcludeGroup, selectedCaptionGroup,
                       static_cast<QWidget *>(btnUp), static_cast<QWidget *>(btnDown)})
        w->setVisible(!readOnly);
    // The button may be in either layout, depending on the last mode; removing it from the one
    // that does not hold it has no effect.
    selectedCaptionLayout->removeWidget(btnRunDrillSelected);
    windowCaptionLayout->removeWidget(btnRunDrillSelected);
    if (readOnly) {
        windowCaption->setText(tr("View Selected Questions"));
        // Read-only mode hides selectedCaptionGroup and whatever is inside it, so the drill button
        // has to move out to stay visible.
        btnRunDrillSelected->setParent(this);
        // The caption, the stretch and the help button make a count of 3, so the button goes in at
        // 2, just before help.
        windowCaptionLayout->insertWidget(windowCaptionLayout->count() - 1, btnRunDrillSelected);
    } else {
        windowCaption->setText(tr("Select Library Questions"));
        btnRunDrillSelected->setParent(selectedCaptionGroup);
        selectedCaptionLayout->addWidget(btnRunDrillSelected);
        matching->clear();
        // The search is given the chosen list as well as the text, so its result can go out of
        // date when m_selected changes.
        matching->refreshItems(m_search.questionsMatching(search->text(), m_selected, appNum));
        matching->clearSelection();
    }
    // A change of parent hides a widget in Qt, so it has to be shown again.
    btnRunDrillSelected->show();
    fillSelected(-1);
    m_busy = false;
    updateButtons();
}

// Derives the button states from the two selections and the mode. Moving needs exactly one chosen
// row with a neighbour on that side: of three rows, row 0 can only go down, row 2 only up, and row
// 1 both ways.
void TSelectContentQuestionsForm::updateButtons()
{
    const bool s = !matching->selectedItems().isEmpty();
    const QList<QTreeWidgetItem *> chosen = selected->selectedItems();
    const bool c = !chosen.isEmpty();
    const bool one = chosen.size() == 1;
    const int row = one ? selected->indexOfTopLevelItem(chosen.first()) : -1;
    const int n = selected->topLevelItemCount();
    btnInclude->setEnabled(!m_readOnly && s);
    btnRunDrillMatching->setEnabled(s);
    btnAllExclude->setEnabled(!m_readOnly && c);
    btnExclude->setEnabled(!m_readOnly && c);
    btnRunDrillSelected->setEnabled(c);
    btnUp->setEnabled(!m_readOnly && one && n >= 2 && row > 0);
    btnDown->setEnabled(!m_readOnly && one && n > 1 && row >= 0 && row < n - 1);
}

// Appends the selected results to the end of the list and makes the last one current. With 5, 9 in
// the list and 3, 8 taken in that order, it becomes 5, 9, 3, 8 and index 3 is selected. The search
// is not run again; the taken rows simply leave the results.
void TSelectContentQuestionsForm::on_btnInclude_clicked()
{
    if (m_readOnly)
        return;
    m_busy = true;
    const QList<QTreeWidgetItem *> taken = matching->takeSelected();
    int last = -1;
    for (QTreeWidgetItem *item : taken) {
        m_selected.append(matching->itemValue(item, 0));
        last = m_selected.size() - 1;
        // The taken items no longer belong to the tree, so they are deleted here, after their
        // number has been read.
        delete item;
    }
    // The row that became current in the results is not chosen by the teacher.
    matching->clearSelection();
    fillSelected(last);
    m_busy = false;
    updateButtons();
}

void TSelectContentQuestionsForm::on_btnExclude_clicked()
{
    if (m_readOnly)
        return;
    m_busy = true;
    QList<int> indexes;
    for (QTreeWidgetItem *item : selected->selectedItems())
        indexes << listIndexOf(item);
    // Removing from the highest index down keeps the remaining indexes valid. Taking 1 and 3 out
    // of 10, 20, 30, 40 leaves 10, 30; in rising order, 40 would have moved to index 2 and been
    // missed.
    std::sort(indexes.begin(), indexes.end(), std::greater<int>());
    for (int i : qAsConst(indexes))
        if (i >= 0 && i < m_selected.size())
            m_selected.removeAt(i);
    m_busy = false;
    // A full setup rather than fillSelected, so that the search runs again with the shorter list.
    setup(m_selected, m_readOnly, m_appNum);
}

void TSelectContentQuestionsForm::on_btnAllExclude_clicked()
{
    if (m_readOnly)
        return;
    // Also drops entries that have no row in the tree, which on_btnExclude_clicked cannot reach.
    m_selected.clear();
    setup(m_selected, m_readOnly, m_appNum);
}

// Swaps the single chosen entry with the one in the row above (-1) or below (1). Entries without a
// row keep their place: in 12, 40, 7 with 40 not shown, moving 7 up swaps indexes 2 and 0 and
// gives 7, 40, 12.
void TSelectContentQuestionsForm::move(int step)
{
    if (m_readOnly)
        return;
    const QList<QTreeWidgetItem *> chosen = selected->selectedItems();
    if (chosen.size() != 1)
        return;
    const int row = selected->indexOfTopLevelItem(chosen.first());
    // Beyond either end topLevelItem returns null, so a move off the list does nothing.
    QTreeWidgetItem *neighbour = selected->topLevelItem(row + step);
    if (!neighbour)
        return;
    const int a = listIndexOf(chosen.first());
    const int b = listIndexOf(neighbour);
    if (a < 0 || b < 0 || a >= m_selected.size() || b >= m_selected.size())
        return;
    m_selected.swapItemsAt(a, b);
    m_busy = true;
    // The moved entry now sits at b; selecting it there lets repeated clicks carry it further.
    fillSelected(b);
    m_busy = false;
    updateButtons();
}

void TSelectContentQuestionsForm::on_btnUp_clicked() { move(-1); }

void TSelectContentQuestionsForm::on_btnDown_clicked() { move(1); }

// Refreshing through setup also clears the selection in the chosen tree, though not the list.
void TSelectContentQuestionsForm::on_search_textEditedDelayed() { setup(m_selected, m_readOnly, m_appNum); }

void TSelectContentQuestionsForm::on_selected_itemSelectionChanged()
{
    // Refilling a tree changes its selection too, and the buttons would then be judged by
    // half-filled trees.
    if (!m_busy)
        updateButtons();
}

// Starts the drill for the current row alone, even when several rows are selected.
void TSelectContentQuestionsForm::on_btnRunDrillMatching_clicked()
{
    if (matching->topLevelItemCount() > 0 && matching->currentItem())
        emit showAdmin(ADMIN_SINGLE_DRILL, 0, matching->currentValue(0));
}

void TSelectContentQuestionsForm::on_btnRunDrillSelected_clicked()
{
    if (selected->topLevelItemCount() > 0 && selected->currentItem())
        emit showAdmin(ADMIN_SINGLE_DRILL, 0, selected->currentValue(0));
}

void TSelectContentQuestionsForm::on_btnHelp_clicked() { TAdminServices::showHelp(QStringLiteral("/admin/question_select.html")); }

// Keeps an editable form open while its list is empty, provided there are results to choose from
// or a search text was typed. With no results and an empty search box it may close, so the user is
// not trapped when there is nothing to pick.
void TSelectContentQuestionsForm::closeEvent(QCloseEvent *event)
{
    if (!m_busy && !m_readOnly && m_selected.isEmpty()
        && (matching->topLevelItemCount() > 0 || !search->text().isEmpty())) {
        showError(tr("You must select at least one question for this entry."));
        // Ignoring the event is what keeps the window open; the base class must not see it in this
        // case.
        event->ignore();
        return;
    }
    TAdminForm::closeEvent(event);
}

// Fits the form to its parent's window each time it is shown, so it follows a main window that has
// been resized since. Without a parent the size is left as it is.
void TSelectContentQuestionsForm::showEvent(QShowEvent *event)
{
    QWidget *reference = parentWidget() ? parentWidget()->window() : nullptr;
    if (reference)
        fitToMainWindow(this, reference, preferredSize(), 20);
    TAdminForm::showEvent(event);
}
