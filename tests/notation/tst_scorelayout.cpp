/*
 * Lays out small scores and checks the geometry, and in one test the pixels, that result. Each
 * test chooses a justification and a view size, fills in notes and calls relayout; systems, bar
 * positions and drawing flags are read only after that, since relayout works them out. Music font
 * and time signature records are set up first, because the layout and the drawing build on them.
 */
#include "notation/musicfont.h"
#include "notation/symbols/prompt.h"
#include "notation/system.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "recordingcanvas.h"
#include "scorefixture.h"
#include "timesigfixture.h"

#include <QtTest>

class TestScoreLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        initialiseMusicFont();
        addTestTimeSigs();
    }
    void picture();
    void clefChangeShowsOnItsStaff();
    void justifiedLineFillsTheView_data();
    void justifiedLineFillsTheView();
};

void TestScoreLayout::picture()
{
    TNotationScore score;
    score.justified = njMulti;
    score.viewWidth = 500;
    score.viewHeight = 400;
    fillScore(score, 2, {"O5L4CDEF", "L8CDEFGABO6C", "L2GE", "L1C", "L4CEG", "L8GFEDL4CR"});
    score.partAt(0)->partName = "Flute";
    score.partAt(1)->partName = "Piano";
    score.partAt(0)->hasBrace = true;
    score.partAt(1)->editable = true;
    // Labels under the upper staff and above the lower one, one between columns.
    for (const char* text : {"do", "re", "mi", "fa"})
        score.partAt(0)->measureAt(0)->labelsBelow.append()->text = QString::fromLatin1(text);
    score.partAt(1)->measureAt(1)->labelsAbove.append()->text = QStringLiteral("I");
    score.partAt(1)->measureAt(2)->labelsBelow.between = true;
    score.partAt(1)->measureAt(2)->labelsBelow.append()->text = QStringLiteral("V7");
    score.setHoverRange({0, 1, 0, 1, 2, -1});
    score.setPlayPosition(1024 + 256);
    score.relayout();
    // The mode and the duration are set before hovering, so that the prompt has a note to show
    // when hoverAt makes it visible. It also comes after relayout, whose positions the hover point
    // needs.
    score.setMouseMode(nmmEditingNotes, false);
    score.setPromptDuration(8, 0);
    const TNotationBar* b = score.barAt(4);
    const TNotationSystem* s = score.system(1);
    // Bar positions are relative to their system, so the system's y is added to that of the lower
    // staff. The point lies one quarter, 2400 ticks, into bar 4 and 25 above the top of its
    // measure.
    score.hoverAt(b->x + b->eventDivisionAt(2400)->x, s->y + b->measure(1)->y - 25);
    QVERIFY(score.prompt->visible);
    const QImage image = renderScore(score, false);
    QVERIFY(score.prompt->positioned);
    // The prompt note head is grey, somewhere on the image.
    bool grey = false;
    // Both conditions test the flag, so the search ends at the first pixel of exactly this grey.
    for (int y = 0; y < image.height() && !grey; ++y)
        for (int x = 0; x < image.width() && !grey; ++x)
            grey = image.pixelColor(x, y) == QColor(128, 128, 128);
    QVERIFY(grey);
}

// A clef change of one staff shows a clef on that staff only, except where the bar begins a
// system, at whatever width the systems break.
void TestScoreLayout::clefChangeShowsOnItsStaff()
{
    TNotationScore score;
    score.justified = njMulti;
    score.viewHeight = 400;
    fillScore(score, 2, {"O5L1C", "O5L1D", "O5L1E", "O5L1F", "O5L1G", "O5L1A"});
    // The bass clef starts at bar index 2 on the lower staff; the upper staff keeps its clef
    // throughout.
    score.partAt(1)->setMeasureClef(NotationClef::Bass, 0, 2);
    bool midSystemChange = false;
    bool changeStartsSystem = false;
    // Narrowing the view in 38 steps moves the system breaks, so bar 2 is met both inside a system
    // and at the start of one.
    for (int width = 2000; width >= 150; width -= 50) {
        score.viewWidth = width;
        score.relayout();
        for (int k = 0; k < score.systemCount(); ++k) {
            const TNotationSystem* system = score.system(k);
            for (int i = 0; i < system->count(); ++i) {
                const TNotationBar* bar = system->bar(i);
                // The loop index counts within the system, while the clef change is tied to the
                // index in the whole score. The cast only lets the list compare pointers.
                const int index = score.bars.indexOf(const_cast<TNotationBar*>(bar));
                const bool start = i == 0;
                QVERIFY2(bar->measure(1)->drawClef == (start || index == 2),
                         qPrintable(QStringLiteral("width %1 bar %2").arg(width).arg(index)));
                QVERIFY2(bar->measure(0)->drawClef == start, qPrintable(QStringLiteral("width %1 bar %2").arg(width).arg(index)));
                midSystemChange = midSystemChange || (index == 2 && !start);
                changeStartsSystem = changeStartsSystem || (index == 2 && start);
            }
        }
    }
    // These two flags show that both cases really occurred; without them the loop could pass
    // having seen just one.
    QVERIFY(midSystemChange);
    QVERIFY(changeStartsSystem);
}

void TestScoreLayout::justifiedLineFillsTheView_data()
{
    QTest::addColumn<QStringList>("bars");
    QTest::addColumn<int>("zoom");
    QTest::newRow("full bars") << QStringList{"O5L4CDEF", "L2GE"} << 100;
    // eight whole notes in one bar without time signatures, as the microphone set-up's scale
    QTest::newRow("a bar holding more than its length") << QStringList{"O5L1CDEFGAB>C"} << 100;
    QTest::newRow("the same zoomed out") << QStringList{"O5L1CDEFGAB>C"} << 50;
    QTest::newRow("a short bar") << QStringList{"O5L4C"} << 100;
}

// One justified system reaches the right edge of the view and no further,
// at any zoom, whatever its bars hold.
void TestScoreLayout::justifiedLineFillsTheView()
{
    QFETCH(QStringList, bars);
    QFETCH(int, zoom);
    TNotationScore score;
    score.justified = njSingle;
    score.timeSigDraw = false;
    score.viewWidth = 430;
    score.viewHeight = 300;
    fillScore(score, 1, bars);
    score.setZoom(zoom);
    score.relayout();
    QCOMPARE(score.systemCount(), 1);
    // Bounds are in layout units and become pixels through zoomed(). At zoom 50 the line must
    // therefore be laid out about twice as wide to fill the same 430 pixels.
    const int width = score.zoomed(score.systems.bounds.right);
    // From 428 to 430 pixels pass: two may be lacking, but none may go beyond the view.
    QVERIFY2(width <= score.viewWidth && width >= score.viewWidth - 2,
             qPrintable(QStringLiteral("%1 pixels wide, natural %2").arg(width).arg(score.zoomed(score.totalWidth))));
}

QTEST_MAIN(TestScoreLayout)
#include "tst_scorelayout.moc"
