/*
 * Builds bars by hand and checks their length, the order of their chord symbols and the horizontal
 * places of columns and bar lines. Rests are laid out in a TColumns, whose list goes to the bar
 * through addPartColumns; arrangeDivisions then sets the positions that the tests read. The music
 * font and the time signatures have to be in place before that, which initTestCase does once for
 * all cases.
 */
#include "notation/musicfont.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/event.h"
#include "notation/symbols/eventdivision.h"
#include "recordingcanvas.h"
#include "timesigfixture.h"

#include <QtTest>

namespace {

// One part's columns: a rest of the given value at each tick.
struct TColumns {
    TNotationEventDivisionList list;
    QList<TNotationEvent*> events;
    // The events belong to this struct. The tests declare it before the bar that uses its list, so
    // the bar is destroyed first and the events outlive it.
    ~TColumns() { qDeleteAll(events); }
    // The event is laid out and measured before it joins its column, and the column is laid out
    // last. The column is returned so that a test can still change it before the bar is arranged.
    TNotationEventDivision* add(int tick, int value)
    {
        auto* e = new TNotationEvent;
        e->rest = true;
        e->duration = value;
        e->offset = tick;
        e->prepareLayout(false, true, true, false);
        e->layout();
        e->calcBounds();
        events << e;
        TNotationEventDivision* c = list.columnAt(tick);
        c->addEvent(e);
        c->layoutColumn(false);
        return c;
    }
};

// The text is the same for every chord, so offset, row and kind are what tells them apart.
TNotationBarChord* makeChord(int offset, int row, bool jazz)
{
    auto* c = new TNotationBarChord;
    c->offset = offset;
    c->row = row;
    c->jazz = jazz;
    c->text = QStringLiteral("C");
    return c;
}

} // namespace

class TestBars : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        initialiseMusicFont();
        addTestTimeSigs();
    }
    void lengths_data();
    void lengths();
    void chordOrder();
    void proportionalGaps_data();
    void proportionalGaps();
    void emptyBar_data();
    void emptyBar();
    void fixedWidthPlacesByTick();
    void chordWidgetsKeepApart_data();
    void chordWidgetsKeepApart();
};

void TestBars::lengths_data()
{
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<int>("irregular");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("beatUnit");
    QTest::newRow("no time signature reads as 4/4") << 35 << 0 << 9600 << 2400;
    // The irregular length replaces the regular one, but the beat stays at 2400 ticks. Regular
    // lengths are beats times ticks: 4 x 2400 = 9600, and 3 x 2400 = 7200 for 3/4.
    QTest::newRow("irregular length wins") << 8 << 4800 << 4800 << 2400;
    QTest::newRow("3/4") << int(TTimeSigClass::ts34) << 0 << 7200 << 2400;
    // Only a positive irregular length counts; 0 and -5 both give the regular 9600.
    QTest::newRow("negative irregular is regular") << 8 << -5 << 9600 << 2400;
}

void TestBars::lengths()
{
    QFETCH(int, timeSig);
    QFETCH(int, irregular);
    TNotationBar bar;
    bar.timeSignature = timeSig;
    bar.irregularLength = irregular;
    QTEST(bar.length(), "length");
    QTEST(bar.beatUnitTicks(), "beatUnit");
    // A copy has to carry the time signature and the irregular length, or its length would differ.
    QScopedPointer<TNotationBar> copy(bar.clone());
    QTEST(copy->length(), "length");
}

void TestBars::chordOrder()
{
    TNotationBar bar;
    // Inserted out of order on purpose. The bar sorts by offset, then by row, and puts figured
    // before jazz where both agree, even though the jazz chord at 2400, row 0 comes in first.
    bar.insertChord(makeChord(2400, 1, false));
    bar.insertChord(makeChord(0, 0, false));
    bar.insertChord(makeChord(2400, 0, true));
    bar.insertChord(makeChord(2400, 0, false));
    QStringList order;
    for (int i = 0; i < bar.chordCount(); ++i)
        order << QStringLiteral("%1/%2%3").arg(bar.chord(i)->offset).arg(bar.chord(i)->row)
                     .arg(bar.chord(i)->jazz ? "j" : "f");
    QCOMPARE(order.join(' '), QStringLiteral("0/0f 2400/0f 2400/0j 2400/1f"));
    QCOMPARE(bar.indexOfChord(2400, true, 0), 2);
    QCOMPARE(bar.findChord(100, false, 0), nullptr);
    // Bad indexes answer null and change nothing.
    QCOMPARE(bar.chord(4), nullptr);
    QCOMPARE(bar.chord(-1), nullptr);
    QCOMPARE(bar.takeChord(9), nullptr);
    QVERIFY(!bar.deleteChord(-2));
    QCOMPARE(bar.chordCount(), 4);
    QScopedPointer<TNotationBar> copy(bar.clone());
    QCOMPARE(copy->chordCount(), 4);
    // The copy has chords of its own, so changing one bar cannot reach into the other.
    QVERIFY(copy->chord(0) != bar.chord(0));
}

void TestBars::proportionalGaps_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("tied");
    QTest::addColumn<int>("gap");
    // The columns lie 2400 ticks apart. That holds four values of 600 ticks and the gap is 4 x 6 =
    // 24; it holds one value of 2400 and the gap is 6. A tied column gets 12 more, which makes 18.
    QTest::newRow("shortest 600") << 16 << false << 24;
    QTest::newRow("shortest 2400") << 4 << false << 6;
    QTest::newRow("shortest 2400, tied column") << 4 << true << 18;
}

void TestBars::proportionalGaps()
{
    QFETCH(int, value);
    QFETCH(bool, tied);
    TColumns part;
    part.add(0, value)->hasTieTarget = tied;
    part.add(2400, value);
    TNotationBar bar;
    bar.addPartColumns(part.list);
    bar.arrangeDivisions(0, false, false, 0, 0);
    auto* r = bar.divisions.division(0);
    auto* s = bar.divisions.division(1);
    QCOMPARE(r->kind, int(nskEvent));
    QCOMPARE(s->kind, int(nskEvent));
    // Measures the free space only: from the rightmost reach of the first column, by bounds or by
    // extent, to the left reach of the second.
    const int between = s->x - r->x - s->extentLeft() - std::max(r->bounds.right, r->extentRight());
    QTEST(between, "gap");
    // The bar line is a division like the columns and comes last, at the tick where the bar ends.
    const TNotationDivision* line = bar.divisions.division(2);
    QCOMPARE(line->kind, int(nskBarLine));
    QCOMPARE(line->offset, 9600);
    QVERIFY(line->x > s->x);
    QCOMPARE(bar.rightEdge, line->x + std::max(line->bounds.right, line->extentRight()));
}

void TestBars::emptyBar_data()
{
    QTest::addColumn<bool>("wide");
    QTest::addColumn<int>("room");
    QTest::newRow("plain") << false << 6;
    QTest::newRow("wide when empty") << true << 40;
}

void TestBars::emptyBar()
{
    QFETCH(bool, wide);
    TNotationBar bar;
    bar.setBarLineExtent(-20, 20);
    bar.arrangeDivisions(0, false, wide, 0, 0);
    QCOMPARE(bar.divisions.count(), 1);
    const TNotationDivision* line = bar.divisions.division(0);
    // With no columns, the line's left edge stands exactly the expected room away from the bar's
    // start.
    QTEST(line->x + line->bounds.left, "room");
    TRecordingCanvas canvas;
    bar.paint(&canvas, 0, 0);
    QVERIFY(!canvas.ofKind(QStringLiteral("line")).isEmpty());
}

void TestBars::fixedWidthPlacesByTick()
{
    TColumns part;
    part.add(0, 4);
    part.add(4800, 4);
    TNotationBar bar;
    bar.addPartColumns(part.list);
    // With a fixed width, places follow the ticks alone: 4800 of 9600 ticks in a width of 200 is
    // 100 units from the first column.
    bar.arrangeDivisions(0, true, false, 200, 0);
    const TNotationDivision* first = bar.divisions.firstEventColumn();
    const TNotationDivision* half = bar.divisions.find(nskEvent, 4800);
    QVERIFY(first && half);
    QCOMPARE(half->x - first->x, 100);
    QVERIFY(bar.endDivision);
    QCOMPARE(bar.endDivision->offset, 9600);
}

// Eighth rests with a chord symbol on each: widgets of the given width stand centred on their
// columns, 4 units clear of each other and of the bar line, and clear of the bar's left edge.
void TestBars::chordWidgetsKeepApart_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("jazz");
    QTest::newRow("wide jazz symbols") << 60 << true;
    QTest::newRow("wide figured symbols") << 44 << false;
    QTest::newRow("narrow symbols leave the spacing alone") << 10 << true;
}

void TestBars::chordWidgetsKeepApart()
{
    QFETCH(int, width);
    QFETCH(bool, jazz);
    TColumns plainPart;
    TColumns part;
    for (int tick = 0; tick < 9600; tick += 1200) {
        plainPart.add(tick, 8);
        part.add(tick, 8);
    }
    // The same rests without chord symbols give the spacing against which the other bar's right
    // edge is compared.
    TNotationBar plain;
    plain.addPartColumns(plainPart.list);
    plain.arrangeDivisions(0, false, false, 0, 0);
    TNotationBar bar;
    for (int tick = 0; tick < 9600; tick += 1200) {
        TNotationBarChord* c = makeChord(tick, 0, jazz);
        // The width has to be set before arrangeDivisions, which makes room for it.
        c->widgetWidth = width;
        bar.insertChord(c);
    }
    bar.addPartColumns(part.list);
    bar.arrangeDivisions(0, false, false, 0, 0);
    // The smallest int lets the first chord pass the overlap check, and adding 4 to it cannot
    // overflow.
    int previousRight = std::numeric_limits<int>::min();
    for (int i = 0; i < bar.chordCount(); ++i) {
        const TNotationBarChord* c = bar.chord(i);
        const TNotationDivision* column = bar.divisions.find(nskEvent, c->offset);
        QCOMPARE(c->placedX, column->x);
        // A widget is centred on its column: width 60 at column 34 would reach from 4 to 64, just
        // clear of the left edge.
        const int left = c->placedX - width / 2;
        QVERIFY2(left >= 4, qPrintable(QStringLiteral("left edge %1").arg(left)));
        QVERIFY2(left >= previousRight + 4, qPrintable(QStringLiteral("chord %1 overlaps").arg(i)));
        previousRight = left + width;
        // Each chord links back to the one before it in the row, and the first links to null.
        QCOMPARE(c->previousInRow, i > 0 ? bar.chord(i - 1) : nullptr);
    }
    const TNotationDivision* line = bar.divisions.find(nskBarLine, 9600);
    QVERIFY(line->x + line->bounds.left >= previousRight + 4);
    // Symbols of width 10 fit into the normal spacing, so the bar must not grow; the wider ones
    // have to push its right edge out.
    if (width <= 10)
        QCOMPARE(bar.rightEdge, plain.rightEdge);
    else
        QVERIFY(bar.rightEdge > plain.rightEdge);
}

QTEST_MAIN(TestBars)
#include "tst_bars.moc"
