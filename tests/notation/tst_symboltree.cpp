/*
 * Checks the base symbol, the list that owns its children, the list that merely refers to them,
 * and the small line, glyph and text items. The lookups share one row of three children, which
 * cover 0 to 10, 20 to 30 and 40 to 50. They answer through an index and an "after" flag, and they
 * treat gaps and ends in different ways, which the tables set out. The other tests cover bounds,
 * selection, deletion, sorting and placement.
 */
#include "notation/symbol.h"
#include "recordingcanvas.h"

#include <QtTest>

namespace {

// A symbol that logs its destruction, with fixed bounds.
class TLoggedSymbol : public TNotationSymbol {
public:
    TLoggedSymbol(QStringList* log, const QString& name, int left, int right)
        : m_log(log), m_name(name)
    {
        bounds = TNotationRect{left, -5, right, 5};
        x = 0;
    }
    ~TLoggedSymbol() override
    {
        // Symbols made by fillRow() have no log. A log that is given has to outlive the symbol.
        if (m_log)
            m_log->append(m_name);
    }
    // Does nothing, so that a list working out its own bounds cannot replace the fixed ones.
    void calcBounds(bool) override {}

private:
    QStringList* m_log;
    QString m_name;
};

// Three children at x 0, 20 and 40, each 10 wide.
void fillRow(TNotationSymbolList& list)
{
    for (int i = 0; i < 3; ++i) {
        // Not deleted here: the list takes the symbol over and deletes it, as ownership() shows.
        auto* s = new TLoggedSymbol(nullptr, QString(), 0, 10);
        s->x = 20 * i;
        list.append(s);
    }
}

} // namespace

class TestSymbolTree : public QObject {
    Q_OBJECT
private slots:
    void emptyList();
    void boundsOfChildren();
    void removeAtOutOfRange();
    void selection();
    void ownership();
    void sortAndSwap();
    void horizontalLookup_data();
    void horizontalLookup();
    void verticalLookup();
    void midpointLookup_data();
    void midpointLookup();
    void divisionLookup_data();
    void divisionLookup();
    void placement();
    void items();
};

void TestSymbolTree::emptyList()
{
    TNotationSymbolList list;
    // Old bounds are put in so that the reset to an empty rectangle can be seen.
    list.bounds = TNotationRect{1, 2, 3, 4};
    list.calcBounds(true);
    QCOMPARE(list.bounds, TNotationRect());
    TRecordingCanvas canvas;
    list.paint(&canvas, 10, 10);
    QVERIFY(canvas.calls.isEmpty());
    list.backgroundColour = Qt::yellow;
    // The fill is recorded as x, y, width and height, with the bounds moved by the painting
    // position: 0 + 10, 0 + 20, 4 and 3.
    list.bounds = TNotationRect{0, 0, 4, 3};
    list.paint(&canvas, 10, 20);
    QCOMPARE(canvas.calls.size(), 1);
    QCOMPARE(canvas.calls[0].op, QStringLiteral("fill"));
    QCOMPARE(canvas.calls[0].args, (QVector<int>{10, 20, 4, 3}));
}

void TestSymbolTree::boundsOfChildren()
{
    TNotationSymbolList list;
    fillRow(list);
    // Moves the second child's bottom edge to 5 + 7 = 12. The right edge comes from the third
    // child, 40 + 10 = 50.
    list.at(1)->y = 7;
    list.calcBounds(false);
    QCOMPARE(list.bounds, (TNotationRect{0, -5, 50, 12}));
}

void TestSymbolTree::removeAtOutOfRange()
{
    TNotationSymbolList list;
    fillRow(list);
    // Valid indexes are 0 to 2. The calls on either side of them are ignored, and takeAt() returns
    // null.
    list.removeAt(3);
    list.removeAt(-1);
    QCOMPARE(list.count(), 3);
    QVERIFY(!list.takeAt(5));
}

void TestSymbolTree::selection()
{
    // The symbols live on the stack, so the selection has to be a list that does not delete them.
    TNotationSymbolRefList selection;
    TNotationSymbol a;
    TNotationSymbol b;
    a.normalColour = Qt::darkBlue;
    // Deselecting a symbol that was not selected leaves the list alone.
    b.setSelected(false, true, Qt::red, &selection);
    QCOMPARE(selection.count(), 0);
    a.setSelected(true, true, Qt::red, &selection);
    // A second selection must not enter the symbol twice, or one deselection would leave it behind
    // in the list.
    a.setSelected(true, true, Qt::red, &selection);
    QCOMPARE(selection.count(), 1);
    QCOMPARE(a.colour, QColor(Qt::red));
    QCOMPARE(a.backgroundColour.alpha(), 0);
    // With false as the second argument the colour goes to the background, not to the symbol
    // itself.
    b.setSelected(true, false, Qt::green, &selection);
    QCOMPARE(b.backgroundColour, QColor(Qt::green));
    QCOMPARE(selection.count(), 2);
    // Deselecting brings back normalColour and removes this symbol alone; the other one moves up
    // to index 0.
    a.setSelected(false, true, Qt::red, &selection);
    QCOMPARE(a.colour, QColor(Qt::darkBlue));
    QCOMPARE(selection.count(), 1);
    QCOMPARE(selection.at(0), &b);
    b.setSelected(false, true, Qt::red, &selection);
    QCOMPARE(selection.count(), 0);
}

void TestSymbolTree::ownership()
{
    QStringList log;
    {
        TNotationSymbolList owning;
        owning.append(new TLoggedSymbol(&log, QStringLiteral("first"), 0, 1));
        owning.append(new TLoggedSymbol(&log, QStringLiteral("second"), 0, 1));
        owning.append(new TLoggedSymbol(&log, QStringLiteral("third"), 0, 1));
    }
    // An owning list deletes its children from the last to the first.
    QCOMPARE(log, (QStringList{QStringLiteral("third"), QStringLiteral("second"), QStringLiteral("first")}));

    log.clear();
    // An owning list would delete this object. The reference list is emptied by removeAt(), by
    // clear() and by its own destruction, and none of these may reach the log.
    TLoggedSymbol kept(&log, QStringLiteral("kept"), 0, 1);
    {
        TNotationSymbolRefList refs;
        refs.append(&kept);
        refs.removeAt(0);
        refs.append(&kept);
        refs.clear();
        refs.append(&kept);
    }
    QVERIFY(log.isEmpty());
}

void TestSymbolTree::sortAndSwap()
{
    TNotationSymbolRefList list;
    TNotationSymbol s[5];
    // The value 10 occurs twice, which covers children that compare as equal.
    const int xs[5] = {30, 10, 50, 20, 10};
    for (int i = 0; i < 5; ++i) {
        s[i].x = xs[i];
        list.append(&s[i]);
    }
    // The comparison returns a negative, zero or positive number, not a truth value.
    list.sort([](const TNotationSymbol* a, const TNotationSymbol* b) { return a->x - b->x; });
    QVector<int> sorted;
    for (int i = 0; i < list.count(); ++i)
        sorted << list.at(i)->x;
    QCOMPARE(sorted, (QVector<int>{10, 10, 20, 30, 50}));
    list.swap(0, 4);
    QCOMPARE(list.at(0)->x, 50);
    // Swapping an entry with itself has to leave it in place.
    list.swap(2, 2);
    QCOMPARE(list.at(2)->x, 20);
}

void TestSymbolTree::horizontalLookup_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<bool>("testEnd");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("after");
    QTest::newRow("on the first") << 5 << 0 << true << true << 0 << false;
    QTest::newRow("on the third") << 41 << 0 << true << true << 2 << false;
    // A gap belongs to the child on its left: 15 lies between 10 and 20 and gives index 0.
    QTest::newRow("gap before the second") << 15 << 0 << true << true << 0 << false;
    // The tolerance widens a child on both sides, so the second one now starts at 20 - 5 = 15 and
    // is found.
    QTest::newRow("widened second") << 15 << 5 << true << true << 1 << false;
    // The right edge is not part of a child, so 50 is already past the third, and the index
    // becomes the number of children.
    QTest::newRow("past the end") << 50 << 0 << true << false << 3 << true;
    // Without the end test, positions beyond the row still belong to the last child.
    QTest::newRow("past the end, no end test") << 60 << 0 << false << true << 2 << false;
}

void TestSymbolTree::horizontalLookup()
{
    QFETCH(int, x);
    QFETCH(int, tolerance);
    QFETCH(bool, testEnd);
    QFETCH(bool, answer);
    QFETCH(int, index);
    QFETCH(bool, after);
    TNotationSymbolList list;
    fillRow(list);
    // A value that no row expects, so an index that was never written would show.
    int i = -7;
    bool a = false;
    QCOMPARE(list.findInsertX(x, tolerance, testEnd, i, a), answer);
    QCOMPARE(i, index);
    QCOMPARE(a, after);

    TNotationSymbolList empty;
    // An empty list answers false in every row, with index 0 and the flag set, whether or not the
    // end is tested.
    QVERIFY(!empty.findInsertX(x, tolerance, testEnd, i, a));
    QCOMPARE(i, 0);
    QVERIFY(a);
}

void TestSymbolTree::verticalLookup()
{
    TNotationSymbolList list;
    fillRow(list);
    for (int i = 0; i < 3; ++i) {
        // Turns the row into a column. The children cover -5 to 5, 15 to 25 and 35 to 45, so 22
        // hits the second and 45 is just past the last.
        list.at(i)->y = list.at(i)->x;
        list.at(i)->x = 0;
    }
    int index = -1;
    bool after = true;
    QVERIFY(list.findInsertY(22, 0, index, after));
    QCOMPARE(index, 1);
    QVERIFY(!after);
    QVERIFY(!list.findInsertY(45, 0, index, after));
    QCOMPARE(index, 3);
    QVERIFY(after);
}

void TestSymbolTree::midpointLookup_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("after");
    // The rows step across 10 and 30, halfway between the starts 0, 20 and 40. At 9 the place is
    // after child 0, at 11 it is before child 1.
    QTest::newRow("left of the first midpoint") << 9 << true << 0 << true;
    QTest::newRow("right of the first midpoint") << 11 << true << 1 << false;
    QTest::newRow("right of the second midpoint") << 31 << true << 2 << false;
    QTest::newRow("beyond the last") << 51 << false << 3 << true;
}

void TestSymbolTree::midpointLookup()
{
    QFETCH(int, x);
    QFETCH(bool, answer);
    QFETCH(int, index);
    QFETCH(bool, after);
    TNotationSymbolList list;
    fillRow(list);
    int i = -1;
    bool a = false;
    QCOMPARE(list.findInsertByMidpoint(x, i, a), answer);
    QCOMPARE(i, index);
    QCOMPARE(a, after);
}

void TestSymbolTree::divisionLookup_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("after");
    QTest::newRow("inside the second") << 25 << 0 << 1 << false;
    // Here a gap gives the child on its right, unlike findInsertX(). The flag says that no child
    // was hit and that the index is where a new one would go.
    QTest::newRow("between second and third") << 35 << 0 << 2 << true;
    // Widened by 6, the third child starts at 34 and is hit, so the index stays 2 but the flag is
    // cleared.
    QTest::newRow("between, widened") << 35 << 6 << 2 << false;
    QTest::newRow("after the last") << 60 << 0 << 3 << true;
    QTest::newRow("before the first") << -5 << 0 << 0 << true;
}

void TestSymbolTree::divisionLookup()
{
    QFETCH(int, x);
    QFETCH(int, tolerance);
    QFETCH(int, index);
    QFETCH(bool, after);
    TNotationSymbolList list;
    fillRow(list);
    int i = -1;
    bool a = false;
    list.findDivision(x, tolerance, i, a);
    QCOMPARE(i, index);
    QCOMPARE(a, after);
}

void TestSymbolTree::placement()
{
    TNotationSymbol previous;
    previous.x = 10;
    previous.bounds = TNotationRect{-2, -4, 8, 6};
    TNotationSymbol next;
    next.bounds = TNotationRect{-3, -1, 5, 9};
    // Placing works on edges, not origins: the left edge goes to 10 + 8 + 4 = 22, which makes x 25
    // with a left bound of -3.
    next.placeRightOf(&previous, 4);
    QCOMPARE(next.x + next.bounds.left, 10 + 8 + 4);
    next.placeBelow(&previous, 0);
    QCOMPARE(next.y + next.bounds.top, 6);
    TNotationSymbol first;
    first.bounds = TNotationRect{-3, 0, 5, 1};
    // With no symbol before it, the left edge goes to the gap itself: x - 3 = 2, so x is 5.
    first.placeRightOf(nullptr, 2);
    QCOMPARE(first.x, 5);
}

void TestSymbolTree::items()
{
    TNotationSymbol owner;
    TNotationVLine v;
    // Setting an item also grows its owner's bounds. The line is 2 thick from x 3, so its right
    // edge is 5, and its bottom is one past 20.
    v.set(&owner, 3, -20, 20, 2);
    QCOMPARE(v.bounds, (TNotationRect{3, -20, 5, 21}));
    QCOMPARE(owner.bounds, v.bounds);
    TNotationHLine h;
    h.set(&owner, -8, 8, 30, 1);
    QCOMPARE(h.bounds, (TNotationRect{-8, 30, 9, 31}));
    QCOMPARE(owner.bounds, (TNotationRect{-8, -20, 9, 31}));

    TRecordingCanvas canvas;
    v.paint(&canvas, 100, 50, Qt::blue);
    h.paint(&canvas, 100, 50, Qt::blue);
    // The vertical line is drawn along its centre, 100 + 3 + 2 / 2 = 104, from 50 - 20 to 50 + 20.
    QCOMPARE(canvas.calls[0].args, (QVector<int>{104, 30, 104, 70, 2}));
    QCOMPARE(canvas.calls[1].args, (QVector<int>{92, 80, 108, 80, 1}));

    // A glyph that is not cached has empty bounds and leaves the owner alone.
    TNotationGlyphItem g;
    TNotationSymbol other;
    g.set(&other, 4, 4, 11);
    QCOMPARE(g.bounds, TNotationRect());
    QCOMPARE(other.bounds, TNotationRect());

    TNotationTextItem cleared;
    QCOMPARE(cleared.style, int(ntsPartName));
    TNotationVLine line;
    QCOMPARE(line.thickness, 1);
}

QTEST_APPLESS_MAIN(TestSymbolTree)
#include "tst_symboltree.moc"
