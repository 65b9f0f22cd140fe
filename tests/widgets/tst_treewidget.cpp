/*
 * Fills trees with groups and topics and checks which item ends up current, expanded, selected or
 * taken out. An item is identified by its type and value together, since the same value may occur
 * under several types. Tests that use fill() get the groups 1 and 2 with the topics 10 to 14 and
 * 20 to 24 below them. Mouse and key tests show the tree first, because clicks need real item
 * positions; the others work on the tree unshown.
 */
#include <QElapsedTimer>
#include <QHeaderView>
#include <QSignalSpy>
#include <QtTest>

#include "widgets/treewidget.h"

namespace {
// Types for the first half of an item's pair. They differ from every value used by fill(), so a
// swapped pair would be noticed.
const int kGroup = 1001;
const int kTopic = 1002;

// names(10, 5) gives the values 10 to 14, named "Item 10" to "Item 14". A count of zero gives an
// empty list.
TValueNameList names(int from, int count)
{
    TValueNameList list;
    for (int i = 0; i < count; ++i)
        list.append(TValueName(from + i, QStringLiteral("Item %1").arg(from + i)));
    return list;
}

// Two groups of five topics each, all shown.
void fill(TTreeWidget &tree)
{
    tree.setColumnCount(1);
    // The groups come first, with a null parent for the top level. The topics need them as
    // parents, and topLevelItem() returns null until they exist.
    tree.setList({{1, "Intervals"}, {2, "Chords"}}, 0, nullptr, kGroup);
    tree.setList(names(10, 5), 0, tree.topLevelItem(0), kTopic);
    tree.setList(names(20, 5), 0, tree.topLevelItem(1), kTopic);
}

// The point is in viewport coordinates, so clicks must go to the viewport and not to the tree. An
// item under a closed parent has no place on screen, so its parents must be expanded first.
QPoint centre(TTreeWidget &tree, QTreeWidgetItem *item)
{
    return tree.visualItemRect(item).center();
}
} // namespace

class TestTreeWidget : public QObject
{
    Q_OBJECT
private slots:
    void vetoKeepsTheCurrentItem();
    void singleClickExpands();
    void refillKeepsTheCurrentRecord();
    void findAndExpanded();
    void toolTips();
    void selectedPairs();
    void itemAfterRemoval();
    void takeSelected();
};

void TestTreeWidget::vetoKeepsTheCurrentItem()
{
    TTreeWidget tree;
    fill(tree);
    tree.expandAll();
    tree.resize(300, 400);
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    QTreeWidgetItem *first = tree.topLevelItem(0);
    tree.setCurrentItem(first);
    bool allow = false;
    // The answer goes back through the reference, which works because the slot runs inside the
    // emit. Since allow is captured by reference, the test can change the answer later without
    // connecting again.
    connect(&tree, &TTreeWidget::scrapeCurrentItem, this, [&](bool &result) { result = allow; });
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, centre(tree, first->child(2)));
    QCOMPARE(tree.currentItem(), first);
    QTest::keyClick(&tree, Qt::Key_Down);
    QCOMPARE(tree.currentItem(), first);
    // Typing C would make the keyboard search jump to "Chords", a third way to move besides the
    // mouse and the arrow keys.
    QTest::keyClicks(&tree, QStringLiteral("C"));
    QCOMPARE(tree.currentItem(), first);
    allow = true;
    QTest::keyClick(&tree, Qt::Key_Down);
    // The same key now moves to the first topic, so the earlier refusals came from the veto and
    // not from a key that went nowhere.
    QCOMPARE(tree.currentItem(), first->child(0));
}

void TestTreeWidget::singleClickExpands()
{
    TTreeWidget tree;
    fill(tree);
    tree.setColumnCount(2);
    tree.topLevelItem(0)->setText(1, QStringLiteral("second column"));
    tree.resize(400, 300);
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    QTreeWidgetItem *group = tree.topLevelItem(0);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, centre(tree, group));
    QVERIFY(group->isExpanded());
    // A second click must leave the group open: a click expands and does not toggle.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, centre(tree, group));
    QVERIFY(group->isExpanded());
    // column 1 expands only when whole rows are selected
    QTreeWidgetItem *other = tree.topLevelItem(1);
    other->setText(1, QStringLiteral("second column"));
    tree.setSelectionBehavior(QAbstractItemView::SelectItems);
    // The horizontal position comes from the header and the vertical one from the row, which gives
    // a point inside column 1.
    const QPoint inSecond(tree.header()->sectionViewportPosition(1) + 20, tree.visualItemRect(other).center().y());
    QSignalSpy clicked(&tree, &QTreeWidget::itemClicked);
    other->setExpanded(false);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, inSecond);
    // The click did reach an item, so the group staying closed is not the result of a miss.
    QCOMPARE(clicked.size(), 1);
    QVERIFY(!other->isExpanded());
    tree.setSelectionBehavior(QAbstractItemView::SelectRows);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, inSecond);
    QVERIFY(other->isExpanded());
}

void TestTreeWidget::refillKeepsTheCurrentRecord()
{
    TTreeWidget tree;
    // The group has the value 15 as well, under type 1, to show that a lookup by value alone would
    // be ambiguous.
    tree.setList({{15, "Fifteen as a group"}}, 0, nullptr, 1);
    tree.setList(names(13, 4), 0, tree.topLevelItem(0), 2);
    QTreeWidgetItem *fifteen = tree.findItem(15, 2);
    // Having a parent proves that the topic was found and not the group of the same value.
    QVERIFY(fifteen && fifteen->parent());
    tree.setCurrentItem(fifteen);
    TValueNameList shuffled = {{16, "a"}, {15, "b"}, {14, "c"}};
    tree.setList(shuffled, 0, tree.topLevelItem(0), 2);
    QCOMPARE(tree.currentTypeAndValue(), TTypeValue(2, 15));
    // Record 15 has a new name and now sits at index 1. It stays current because it is matched by
    // type and value, not by row or text.
    QCOMPARE(tree.currentItem()->parent()->indexOfChild(tree.currentItem()), 1);
    QCOMPARE(tree.topLevelItem(0)->childCount(), 3);
    // a record of value 15 under another type is not taken
    tree.setList({{15, "x"}, {16, "y"}}, 0, tree.topLevelItem(0), 3);
    QCOMPARE(tree.currentTypeAndValue(), TTypeValue(2, 15));
    tree.setCurrentItem(tree.topLevelItem(0)->child(1));
    tree.setList({{16, "y"}, {15, "x"}}, 0, tree.topLevelItem(0), 3);
    QCOMPARE(tree.currentValue(), 16);
    // an empty list deletes every child and leaves no item current
    tree.setList({}, 0, tree.topLevelItem(0), 2);
    QCOMPARE(tree.topLevelItem(0)->childCount(), 0);
    QVERIFY(!tree.currentItem());
    // Without a current item the pair is type 0 and the default value, which is 0 unless set
    // otherwise.
    QCOMPARE(tree.currentTypeAndValue(), TTypeValue(0, 0));
}

void TestTreeWidget::findAndExpanded()
{
    TTreeWidget tree;
    fill(tree);
    // Two records share the pair (2, 15): "deep" below topic 23, and "later" directly under the
    // group, after it. The search goes down into each branch before moving on, so it finds "deep";
    // a search level by level would return "later".
    tree.addItem(tree.topLevelItem(1)->child(3), -1, QStringLiteral("deep"), 15, 2);
    tree.addItem(tree.topLevelItem(1), -1, QStringLiteral("later"), 15, 2);
    QTreeWidgetItem *deep = tree.findItem(15, 2);
    QVERIFY(deep);
    QCOMPARE(deep->text(0), QStringLiteral("deep"));
    QVERIFY(!tree.findItem(15, 7));
    QCOMPARE(tree.findItem(12, kTopic), tree.topLevelItem(0)->child(2));
    tree.expandParents(deep);
    QVERIFY(tree.topLevelItem(1)->isExpanded());
    QVERIFY(tree.topLevelItem(1)->child(3)->isExpanded());
    // The item itself is not expanded, only the group and the topic above it.
    QCOMPARE(tree.expandedItems(), QSet<TTypeValue>({{kGroup, 2}, {kTopic, 23}}));
}

void TestTreeWidget::toolTips()
{
    TTreeWidget tree;
    // The lengths 20 and 21 lie on either side of the default limit.
    QTreeWidgetItem *a = tree.addItem(nullptr, -1, QString(20, QLatin1Char('a')), 1, 1);
    QTreeWidgetItem *b = tree.addItem(nullptr, -1, QString(21, QLatin1Char('b')), 2, 1);
    QVERIFY(a->toolTip(0).isEmpty());
    QCOMPARE(b->toolTip(0), b->text(0));
    // A new limit is applied to existing items at once, and a text exactly as long as the limit
    // gets a tip. Zero turns the tips off.
    tree.setProperty("toolTipLength", 20);
    QCOMPARE(a->toolTip(0), a->text(0));
    tree.setToolTipLength(0);
    QVERIFY(a->toolTip(0).isEmpty() && b->toolTip(0).isEmpty());
}

void TestTreeWidget::selectedPairs()
{
    TTreeWidget tree;
    fill(tree);
    tree.setDefaultValue(-1);
    tree.setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree.clearSelection();
    // NoUpdate makes the item current without selecting it, so the two states can be set
    // independently.
    tree.setCurrentItem(tree.topLevelItem(0)->child(1), 0, QItemSelectionModel::NoUpdate);
    QVERIFY(tree.selectedTypesAndValues().isEmpty());
    tree.topLevelItem(1)->child(0)->setSelected(true);
    tree.topLevelItem(1)->child(2)->setSelected(true);
    // The current item 11 is outside the selection of 20 and 22, and then it alone is returned.
    // Once 22 is current, the whole selection counts.
    QCOMPARE(tree.selectedTypesAndValues(), QVector<TTypeValue>({{kTopic, 11}}));
    tree.setCurrentItem(tree.topLevelItem(1)->child(2), 0, QItemSelectionModel::NoUpdate);
    QCOMPARE(tree.selectedTypesAndValues(), QVector<TTypeValue>({{kTopic, 20}, {kTopic, 22}}));
    QCOMPARE(tree.selectedValues(), QList<int>({20, 22}));
    QCOMPARE(tree.itemValue(nullptr), -1);
    QCOMPARE(tree.itemTypeAndValue(nullptr), TTypeValue(0, -1));
}

void TestTreeWidget::itemAfterRemoval()
{
    TTreeWidget tree;
    fill(tree);
    tree.setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree.clearSelection();
    QTreeWidgetItem *group = tree.topLevelItem(0);
    group->child(3)->setSelected(true);
    group->child(4)->setSelected(true);
    tree.setCurrentItem(group->child(4), 0, QItemSelectionModel::NoUpdate);
    // Topics 13 and 14 are to go and nothing follows them, so the nearest one left is 12 above.
    QCOMPARE(tree.itemAfterRemoval(), group->child(2));
    QCOMPARE(tree.valueAfterRemoval(), 12);
    for (int i = 0; i < group->childCount(); ++i)
        group->child(i)->setSelected(true);
    // With all its children going, the group itself is the next choice. When both groups are
    // selected, nothing remains and the result is null.
    QCOMPARE(tree.itemAfterRemoval(), group);
    QCOMPARE(tree.typeAndValueAfterRemoval(), TTypeValue(kGroup, 1));
    tree.clearSelection();
    group->setSelected(true);
    tree.topLevelItem(1)->setSelected(true);
    tree.setCurrentItem(group, 0, QItemSelectionModel::NoUpdate);
    QVERIFY(!tree.itemAfterRemoval());
}

void TestTreeWidget::takeSelected()
{
    TTreeWidget tree;
    fill(tree);
    tree.expandAll();
    tree.setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree.clearSelection();
    QTreeWidgetItem *group = tree.topLevelItem(0);
    // The pointers are fetched beforehand because indexes shift as items are taken out.
    QTreeWidgetItem *one = group->child(1);
    QTreeWidgetItem *three = group->child(3);
    QTreeWidgetItem *four = group->child(4);
    one->setSelected(true);
    three->setSelected(true);
    tree.setCurrentItem(three, 0, QItemSelectionModel::NoUpdate);
    const QList<QTreeWidgetItem *> taken = tree.takeSelected();
    QCOMPARE(taken, QList<QTreeWidgetItem *>({one, three}));
    QCOMPARE(group->childCount(), 3);
    // The current item 13 was taken, and the topic after it, 14, follows as current.
    QCOMPARE(tree.currentItem(), four);
    QVERIFY(!one->parent() && !one->treeWidget());
    // Taken items belong to no tree any more, so the caller has to delete them.
    qDeleteAll(taken);
}

QTEST_MAIN(TestTreeWidget)
#include "tst_treewidget.moc"
