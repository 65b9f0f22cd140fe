/*
 * Exercises check box lists, tables, wrapped labels, button groups, titled boxes and stacked pages
 * as live widgets, reading back their state after clicks and calls. A click test fills a widget,
 * shows it, waits until the window is exposed and then clicks at a point taken from the laid-out
 * geometry, so the wait has to come first. Each test builds its own widgets, and no state passes
 * from one test to the next. Signal spies are added where the number of signals matters as well as
 * the end state.
 */
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include "shots.h"
#include "widgets/buttongroup.h"
#include "widgets/checkboxlist.h"
#include "widgets/checkboxtable.h"
#include "widgets/checkboxwrap.h"
#include "widgets/groupbox.h"
#include "widgets/labelwidget.h"
#include "widgets/stackedwidget.h"

namespace {
// Values are one more than their row: ticking rows 2 and 3 gives the checked values 3 and 4.
TValueNameList keys()
{
    return {{1, QStringLiteral("C major")}, {2, QStringLiteral("G major")}, {3, QStringLiteral("D major")},
            {4, QStringLiteral("A minor")}};
}

// The centre of a row's text, away from its check box.
QPoint rowPoint(QListWidget &list, int row)
{
    // visualItemRect answers in viewport coordinates, which is why the tests send their clicks to
    // list.viewport() and not to the list itself.
    const QRect r = list.visualItemRect(list.item(row));
    return QPoint(r.right() - 10, r.center().y());
}
} // namespace

class TestCheckBoxes : public QObject
{
    Q_OBJECT
private slots:
    void listClicks();
    void listSignals();
    void listWithoutCheckOnClick();
    void listDisabled();
    void tableCells();
    void tableClicks();
    void wrapLabel();
    void buttonGroup();
    void groupBoxTitle();
    void stackedSize();
};

void TestCheckBoxes::listClicks()
{
    TCheckBoxList list;
    list.setList(keys(), 1, -1, true);
    list.resize(200, 120);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QCOMPARE(list.currentRow(), 0);

    // Three clicks on one row: the first makes it current and ticks it, the second finds it
    // current and unticks it, the third ticks it again.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowPoint(list, 2));
    QCOMPARE(list.currentRow(), 2);
    QVERIFY(list.isRowChecked(2));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowPoint(list, 2));
    QVERIFY(!list.isRowChecked(2));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowPoint(list, 2));
    QVERIFY(list.isRowChecked(2));

    // A ticked row that is not current only becomes current.
    list.setItemChecked(3, true);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowPoint(list, 3));
    QCOMPARE(list.currentRow(), 3);
    QVERIFY(list.isRowChecked(3));
    QCOMPARE(list.checkedValues(), QList<int>({3, 4}));
    saveShot(&list, QStringLiteral("checkboxlist"));
}

void TestCheckBoxes::listSignals()
{
    TCheckBoxList list;
    list.setList(keys(), 1, -1, true);
    list.resize(200, 120);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy toggled(&list, &TListWidget::itemToggled);
    QSignalSpy selected(&list, &TCheckBoxList::itemSelected);
    // Ticking from code has to stay silent, so the four calls up to the refill must leave the
    // toggled spy at 0; a click by the user is what reports a toggle.
    list.checkAll();
    list.uncheckAll();
    list.setCheckedValues({2, 4});
    list.setList(keys(), 3, -1, true);
    QCOMPARE(toggled.size(), 0);

    // Starts the count afresh, because selection signals from the refill above are not under test.
    // The refill asks for value 3, so the click on row 0 both moves the current row and ticks it:
    // one signal of each kind.
    selected.clear();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowPoint(list, 0));
    QCOMPARE(toggled.size(), 1);
    QCOMPARE(toggled.at(0).at(0).toInt(), 0);
    QCOMPARE(toggled.at(0).at(1).toBool(), true);
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), 0);
}

void TestCheckBoxes::listWithoutCheckOnClick()
{
    TCheckBoxList list;
    list.setCheckOnClick(false);
    list.setList(keys(), 1, -1, true);
    list.resize(200, 120);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowPoint(list, 1));
    QCOMPARE(list.currentRow(), 1);
    QVERIFY(list.checkedValues().isEmpty());
}

void TestCheckBoxes::listDisabled()
{
    TCheckBoxList list;
    list.setList(keys(), 1, -1, true);
    list.resize(200, 120);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // Disabled after the window is exposed, so the click reaches a laid-out row and is ignored
    // because of the state, not for want of geometry. The current row stays 0.
    list.setEnabled(false);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowPoint(list, 2));
    QCOMPARE(list.currentRow(), 0);
    QVERIFY(list.checkedValues().isEmpty());
    // The current row of a disabled list keeps the highlight colour of an inactive one.
    QCOMPARE(list.palette().color(QPalette::Disabled, QPalette::Highlight),
             list.palette().color(QPalette::Inactive, QPalette::Highlight));
}

void TestCheckBoxes::tableCells()
{
    TCheckBoxTable table;
    // The last argument decides whether the cell gets a check box. Writing to row 2 grows the
    // table to three rows and leaves row 1 without an item, which the calls below must cope with:
    // asking whether it is checked gives false, and checkAll does not create it.
    table.setCheckCell(0, 0, QStringLiteral("4/4"), 5, true);
    table.setCheckCell(0, 1, QStringLiteral("common time"), 5, false);
    table.setCheckCell(2, 0, QStringLiteral("6/8"), 9, false);
    QCOMPARE(table.rowCount(), 3);
    QVERIFY(table.item(0, 0)->flags() & Qt::ItemIsUserCheckable);
    QVERIFY(!(table.item(0, 1)->flags() & Qt::ItemIsUserCheckable));
    QVERIFY(table.isCellChecked(0, 0));
    QVERIFY(!table.isCellChecked(1, 0));
    table.checkAll();
    QVERIFY(table.isCellChecked(2, 0));
    QVERIFY(!table.item(1, 0));
    table.uncheckAll(0);
    QVERIFY(!table.isCellChecked(0, 0));

    table.setCellEnabled(2, 0, false);
    QVERIFY(!(table.item(2, 0)->flags() & Qt::ItemIsEnabled));
    table.setCellEnabled(1, 0, false); // empty cell: nothing
    table.setCellEnabled(2, 0, true);

    table.setCurrentCell(2, 0);
    QSignalSpy changed(&table, &QTableWidget::currentCellChanged);
    // Row 2 is already current, where Qt itself would emit nothing, yet one signal is expected
    // with the same cell as new and old: row 2, column 0, twice.
    table.setCurrentRow(2);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0), QVariantList({2, 0, 2, 0}));
    table.setCurrentRow(0);
    QCOMPARE(table.currentRow(), 0);
}

void TestCheckBoxes::tableClicks()
{
    TCheckBoxTable table;
    for (int r = 0; r < 3; ++r)
        table.setCheckCell(r, 0, QStringLiteral("Key %1").arg(r), r + 1, false);
    table.setCurrentCell(0, 0);
    table.resize(220, 140);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    const QRect cell = table.visualItemRect(table.item(1, 0));
    const QPoint p(cell.right() - 5, cell.center().y());
    // The current cell is (0, 0), so a single click on row 1 has to do two things, move the
    // current row and tick the box. The second click at the same point then unticks it.
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, p);
    QCOMPARE(table.currentRow(), 1);
    QVERIFY(table.isCellChecked(1, 0));
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, p);
    QVERIFY(!table.isCellChecked(1, 0));
}

void TestCheckBoxes::wrapLabel()
{
    TCheckBoxWrap wrap;
    QCOMPARE(wrap.objectName(), QStringLiteral("checkBoxWrap"));
    wrap.setText(QStringLiteral("Play the cadence before every question so that the key is heard"));
    // The text wraps, so the height is asked for at the width really used, with 60 as the lower
    // limit.
    wrap.resize(180, qMax(60, wrap.heightForWidth(180)));
    wrap.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wrap));
    QSignalSpy clicked(&wrap, &TCheckBoxWrap::clicked);
    // The label passes its click on to the check box. The count goes up by one for a click on the
    // label and by one for a click on the box, so neither way reports twice.
    QTest::mouseClick(wrap.label(), Qt::LeftButton);
    QCOMPARE(clicked.size(), 1);
    QVERIFY(wrap.isChecked());
    QTest::mouseClick(wrap.checkBox(), Qt::LeftButton);
    QCOMPARE(clicked.size(), 2);
    QVERIFY(!wrap.isChecked());
    saveShot(&wrap, QStringLiteral("checkboxwrap"));

    // With the inner check box disabled the label is dead too: no signal and no change.
    wrap.checkBox()->setEnabled(false);
    QTest::mouseClick(wrap.label(), Qt::LeftButton);
    QCOMPARE(clicked.size(), 2);
    QVERIFY(!wrap.isChecked());
    // Goes through the property system; the inner box changes only if "checked" is a declared
    // property, since an unknown name would just be stored on the object.
    wrap.setProperty("checked", true);
    QVERIFY(wrap.checkBox()->isChecked());
}

void TestCheckBoxes::buttonGroup()
{
    QWidget owner;
    TButtonGroup group;
    QList<QPushButton *> buttons;
    for (int i = 0; i < 4; ++i) {
        auto *b = new QPushButton(QString::number(i), &owner);
        b->setCheckable(true);
        group.addButton(b, 10 + i);
        buttons.append(b);
    }
    // The ids run from 10 to 13. The unknown id 99 clears the selection, although Qt refuses to
    // uncheck the checked button of an exclusive group by a plain setChecked(false), and the group
    // must still be exclusive afterwards.
    group.setCheckedId(12);
    QCOMPARE(group.checkedId(), 12);
    group.setCheckedId(99);
    QCOMPARE(group.checkedId(), -1);
    QVERIFY(group.exclusive());
    for (QPushButton *b : buttons)
        QVERIFY(!b->isChecked());

    group.setExclusive(false);
    group.checkAll();
    // Button 11 is disabled after being checked, so checkedIds leaves it out and gives 10, 12 and
    // 13. For id 42, which has no button, isCheckedId hands back its second argument.
    buttons[1]->setEnabled(false);
    QCOMPARE(group.checkedIds(), QList<int>({10, 12, 13}));
    QCOMPARE(group.isCheckedId(11, false), false);
    QCOMPARE(group.isCheckedId(12, false), true);
    QCOMPARE(group.isCheckedId(42, true), true);
    group.setChecked(13, false);
    group.setChecked(42, true);
    QCOMPARE(group.checkedIds(), QList<int>({10, 12}));
    group.uncheckAll();
    QVERIFY(!group.exclusive());
    QVERIFY(group.checkedIds().isEmpty());

    // Removing takes the buttons out of the group but leaves them with their owner, so four are
    // still found. Deleting destroys them too.
    group.removeAllButtons();
    QVERIFY(group.buttons().isEmpty());
    QCOMPARE(owner.findChildren<QPushButton *>().size(), 4);
    for (QPushButton *b : buttons)
        group.addButton(b);
    group.deleteAllButtons();
    QVERIFY(group.buttons().isEmpty());
    // The test does not return to an event loop here, so pending deletions are delivered by hand
    // before the count. The pointers in buttons are dangling from here on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(owner.findChildren<QPushButton *>().size(), 0);
}

void TestCheckBoxes::groupBoxTitle()
{
    QWidget window;
    auto *outer = new QVBoxLayout(&window);
    auto *box = new TGroupBox(QStringLiteral("Cadences heard before the question in every key"), &window);
    auto *inner = new QVBoxLayout(box);
    inner->setContentsMargins(11, 4, 11, 4);
    inner->addWidget(new QCheckBox(QStringLiteral("I"), box));
    outer->addWidget(box);
    outer->addStretch();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QFontMetrics fm(box->font());
    // The width the title needs: a space, the text, the two side margins of 11 set above (22
    // together) and 2 more pixels.
    const int title = fm.horizontalAdvance(QLatin1Char(' ')) + fm.horizontalAdvance(box->title()) + 22 + 2;
    QVERIFY(box->minimumSizeHint().width() >= title);
    // Asks for far less than the title needs; the minimum size has to hold the box at the title's
    // width.
    window.resize(40, 200);
    QCoreApplication::processEvents();
    QVERIFY(box->width() >= title);
    QVERIFY(box->styleSheet().contains(QLatin1String("padding-left: 11px")));
    saveShot(&window, QStringLiteral("groupbox"));
}

void TestCheckBoxes::stackedSize()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *stack = new TStackedWidget(&window);
    auto *big = new QWidget;
    (new QVBoxLayout(big))->addSpacerItem(new QSpacerItem(400, 300));
    auto *small = new QLabel(QStringLiteral("Short page"));
    stack->addWidget(big);
    stack->addWidget(small);
    layout->addWidget(stack);
    // A plain stacked widget takes the largest page, here the spacer of 400 by 300, whichever page
    // is in front.
    QVERIFY(stack->sizeHint().width() >= 400);
    stack->setProperty("adjustSizeToCurrent", true);
    QVERIFY(stack->adjustSizeToCurrent());
    stack->setCurrentIndex(1);
    QCOMPARE(stack->sizeHint(), small->sizeHint());
    QCOMPARE(stack->minimumSizeHint(), small->minimumSizeHint());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Reads the window's hint, not the stack's, so the outer layout has to notice a page change:
    // below 300 with the label in front, at least 300 once the big page is back.
    QVERIFY(window.sizeHint().height() < 300);
    stack->setCurrentIndex(0);
    QVERIFY(window.sizeHint().height() >= 300);
}

QTEST_MAIN(TestCheckBoxes)
#include "tst_checkboxes.moc"
