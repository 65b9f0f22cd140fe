/*
 * Shows the entries of a running course as a four-column list and turns a double click into a
 * request to move to another entry. setRunner() builds one row per entry, updateEntriesInTree()
 * fills the rows from the runner's state, and runnerChanged() repeats that and disables the list
 * during a test entry. Outside a test entry the checkable toggle action decides visibility: its
 * signal starts a fade of the window opacity, and hiding waits until that fade has ended. The
 * close button goes through the same action.
 */
#include "runners/coursetree.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QHeaderView>
#include <QTimer>
#include <QVBoxLayout>

#include "courses/courseentry.h"
#include "courses/courselist.h"
#include "runners/courserunnerstate.h"
#include "widgets/buttonimages.h"
#include "widgets/delegates.h"
#include "widgets/treewidget.h"

TCourseTree::TCourseTree(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
      fade(this, "windowOpacity")
{
    setObjectName(QStringLiteral("CourseTree"));
    resize(300, 400);
    setMinimumWidth(300);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    entryTree = new TTreeWidget(this);
    entryTree->setObjectName(QStringLiteral("entryTree"));
    entryTree->setFocusPolicy(Qt::NoFocus);
    entryTree->setFrameShape(QFrame::NoFrame);
    entryTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    entryTree->setRootIsDecorated(false);
    entryTree->setItemsExpandable(false);
    entryTree->setExpandsOnDoubleClick(false);
    entryTree->setHeaderHidden(true);
    entryTree->setIconSize(QSize(iconSize, iconSize));
    entryTree->setUniformRowHeights(false);
    entryTree->setItemDelegateForColumn(2, new THtmlDelegate(2, this));
    layout->addWidget(entryTree);
    // An item view receives its mouse events on the viewport, so the filter has to sit there to
    // see the release.
    entryTree->viewport()->installEventFilter(this);
    connect(entryTree, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item, int) { on_entryTree_itemDoubleClicked(item); });
    connect(entryTree, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item, int) { on_entryTree_itemClicked(item); });
    attemptedIcon = TButtonImages::instance()->icon(QStringLiteral("btnAttempted"));
    toggle = new QAction(TButtonImages::instance()->icon(QStringLiteral("btnNavigator")), tr("Course Navigator"), this);
    toggle->setObjectName(QStringLiteral("btnNavigator"));
    toggle->setCheckable(true);
    // Set before the signal is connected, so the initial state neither shows the window nor starts
    // a fade.
    toggle->setChecked(true);
    connect(toggle.data(), &QAction::toggled, this, &TCourseTree::courseNavVisToggled);
    connect(&fade, &QPropertyAnimation::finished, this, &TCourseTree::courseNavAnimFinished);
    retranslate();
}

void TCourseTree::retranslate()
{
    setWindowTitle(tr("Course Navigator"));
    updateEntriesInTree();
}

void TCourseTree::setRunner(TCourseRunnerState *newRunner)
{
    runner = newRunner;
    // The old rows stay in the list, but without a runner updates and double clicks do nothing.
    if (!runner)
        return;
    updating = true;
    entryTree->clear();
    entryTree->setColumnCount(4);
    QHeaderView *header = entryTree->header();
    header->setMinimumSectionSize(10);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(2, QHeaderView::Stretch);
    header->setSectionResizeMode(3, QHeaderView::Fixed);
    header->resizeSection(0, iconSize);
    header->resizeSection(3, iconSize);
    if (runner->courseRecord())
        setWindowTitle(runner->courseRecord()->COURSE_NAME);
    for (int i = 0; i < runner->entryCount; ++i) {
        auto *item = new QTreeWidgetItem(entryTree);
        item->setText(1, QString::number(i + 1));
        item->setTextAlignment(1, Qt::AlignCenter);
    }
    entryTree->expandAll();
    updating = false;
    // Set as if a test entry had just ended, so the first runnerChanged(false) applies
    // visibleBefore and shows the window.
    testEntryMode = true;
    visibleBefore = true;
    // The rows get their texts from the event loop, after the caller has finished; the call lapses
    // if this window is destroyed first.
    QTimer::singleShot(10, this, &TCourseTree::updateEntriesInTree);
}

void TCourseTree::updateEntriesInTree()
{
    if (!runner)
        return;
    updating = true;
    const int c = runner->currentEntryNum;
    const int f = runner->furthestEntryNum;
    // Rows were made from entryCount but the data comes from `entries`, so the smaller of the two
    // sets the limit.
    for (int i = 0; i < entryTree->topLevelItemCount() && i < runner->entries.count(); ++i) {
        QTreeWidgetItem *item = entryTree->topLevelItem(i);
        QString text;
        QIcon icon;
        runner->entryDisplay(i, text, icon);
        item->setIcon(3, icon);
        item->setText(2, text);
        item->setToolTip(2, text.size() > 20 ? text : QString());
        // Rows count from 0 and entries from 1: with furthest entry 3 and current entry 2, rows 0
        // to 2 are enabled, and rows 0 and 2 carry the attempted icon.
        item->setDisabled(i >= f);
        item->setIcon(0, i >= f || i + 1 == c ? QIcon() : attemptedIcon);
    }
    // A current number of 0 or less picks the first row; one past the end gives a null item, which
    // is skipped.
    QTreeWidgetItem *current = entryTree->topLevelItem(c <= 0 ? 0 : c - 1);
    if (current) {
        entryTree->setCurrentItem(current);
        if (!entryTree->isHidden())
            entryTree->scrollToItem(current, QAbstractItemView::PositionAtCenter);
    }
    updating = false;
}

void TCourseTree::runnerChanged(bool curEntryIsTest)
{
    updateEntriesInTree();
    entryTree->setEnabled(!curEntryIsTest);
    if (curEntryIsTest) {
        // Keeps the student's own choice, to be restored by the first call for an entry that is
        // not a test.
        visibleBefore = toggle->isChecked();
        testEntryMode = true;
        toggle->setEnabled(false);
        show();
        return;
    }
    toggle->setEnabled(true);
    if (testEntryMode) {
        testEntryMode = false;
        // setChecked() emits toggled only on a change, so when the action already has the wanted
        // state the slot is called directly; otherwise a window shown just for the test would stay
        // open.
        if (visibleBefore == toggle->isChecked())
            courseNavVisToggled(visibleBefore);
        else
            toggle->setChecked(visibleBefore);
    }
}

void TCourseTree::courseNavVisToggled(bool showing)
{
    toggle->setToolTip(showing ? tr("Click to hide Course Navigator") : tr("Click to show Course Navigator"));
    fade.stop();
    // Starting from the present opacity lets a fade be reversed midway without a jump.
    fade.setStartValue(windowOpacity());
    if (showing) {
        show();
        fade.setDuration(250);
        fade.setEndValue(1.0);
    } else {
        fade.setDuration(500);
        fade.setEndValue(0.0);
    }
    fade.start();
}

void TCourseTree::courseNavAnimFinished()
{
    // A fade-in ends here too; only a fade-out goes on to hide the window.
    if (toggle->isChecked())
        return;
    hide();
    emit closed();
}

void TCourseTree::closeEvent(QCloseEvent *event)
{
    // The close is refused so that the window can fade out first; unchecking the action starts
    // that fade.
    event->ignore();
    toggle->setChecked(false);
}

void TCourseTree::on_entryTree_itemDoubleClicked(QTreeWidgetItem *item)
{
    if (!runner || !item || item->isDisabled())
        return;
    const int entryNum = entryTree->indexOfTopLevelItem(item) + 1;
    if (entryNum != runner->currentEntryNum) {
        // The double click arrives with the second press, so the entry is only noted here and the
        // move waits for the release.
        pendingEntry = entryNum;
        doubleClickOpen = true;
    }
}

bool TCourseTree::eventFilter(QObject *watched, QEvent *event)
{
    // The tree reports no click for the release of a double click: it is taken here.
    if (watched == entryTree->viewport() && event->type() == QEvent::MouseButtonRelease && doubleClickOpen) {
        doubleClickOpen = false;
        QTreeWidgetItem *item = entryTree->itemAt(static_cast<QMouseEvent *>(event)->pos());
        if (item && !item->isDisabled() && pendingEntry > 0) {
            const int entryNum = pendingEntry;
            // Cleared before the signal goes out, so a click handled later cannot send the same
            // entry again.
            pendingEntry = 0;
            emit entryDoubleClicked(entryNum);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TCourseTree::on_entryTree_itemClicked(QTreeWidgetItem *item)
{
    // A click that finds an entry still noted sends it; other clicks hand over to the runner's
    // entry window.
    if (item && !item->isDisabled() && pendingEntry > 0) {
        const int entryNum = pendingEntry;
        pendingEntry = 0;
        emit entryDoubleClicked(entryNum);
        return;
    }
    if (runner)
        runner->activateEntryWindow();
}
