/*
 * Paints through a canvas wrapped around a QPainter and judges the outcome from the pixels of a
 * small white image. Drawing cases paint inside an inner block, so that the painter has ended
 * before the image is read, and then add up darkness or count coloured pixels. The antialiasing
 * and scale cases keep the painter open instead, because they ask for its state. The music font is
 * set up once, before the first case.
 */
#include "notation/canvasqt.h"
#include "notation/musicfont.h"
#include "notation/symbol.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

QImage blank(int w = 120, int h = 120)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::white);
    return img;
}

// Darkness 0..1 of a pixel.
double ink(const QImage& img, int x, int y) { return 1.0 - qGray(img.pixel(x, y)) / 255.0; }

// The comparison is exact and includes alpha, so even a faint antialiased trace counts as drawing.
bool isWhite(const QImage& img)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

int countColour(const QImage& img, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // Blue blended half with white, (128, 128, 255), keeps hue 240 and a saturation near
            // 127, so it still counts. Grey has hue -1, which lies within 8 of red's 0; the
            // saturation limit is what keeps it out.
            const QColor c = img.pixelColor(x, y);
            const QColor want(colour);
            // Antialiased text blends with white; compare the dominant channel.
            if (c != Qt::white && qAbs(c.hue() - want.hue()) <= 8 && c.saturation() > 80)
                ++n;
        }
    return n;
}

} // namespace

class TestCanvasQt : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initialiseMusicFont(); }
    void cosmeticLines_data();
    void cosmeticLines();
    void styledTextColours();
    void unknownStyleOrSlotDrawsNothing();
    void antialiasingKeepsText();
    void curveBulges_data();
    void curveBulges();
    void breveBars();
    void polygonApex();
    void verticalScale();
};

void TestCanvasQt::cosmeticLines_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("deviceWidth");
    QTest::newRow("100 %") << 1.0 << 1.0;
    // A line of width 1 stays one device pixel wide at 200 %, but grows with the zoom at 250 %.
    QTest::newRow("200 %") << 2.0 << 1.0;
    QTest::newRow("250 %") << 2.5 << 2.5;
}

void TestCanvasQt::cosmeticLines()
{
    QFETCH(double, zoom);
    QFETCH(double, deviceWidth);
    QImage img = blank();
    {
        QPainter p(&img);
        TCanvasQt canvas(&p);
        canvas.setAntialiasing(true);
        canvas.scale(zoom, zoom);
        canvas.drawLine(2, 20, 40, 20, 1, Qt::black);
    }
    // Antialiasing may spread the line over several rows, so the darkness of a whole column is
    // added up to give the width. Column 30 crosses the line at all three zooms.
    double total = 0;
    for (int y = 0; y < img.height(); ++y)
        total += ink(img, 30, y);
    QVERIFY2(qAbs(total - deviceWidth) < 0.15, qPrintable(QString::number(total)));
}

void TestCanvasQt::styledTextColours()
{
    TNotationTextItem item;
    item.compute(10, 40, QStringLiteral("Violin"), ntsPartName);
    // The item was computed at x 10. Moving it to 100 means moving its bounds by the same 90, or
    // the two would disagree.
    item.x = 100;
    item.bounds = rectTranslated(item.bounds, 90, 0);
    QImage fixed = blank(160, 80);
    {
        QPainter p(&fixed);
        TCanvasQt(&p).drawStyledText(0, 0, item, Qt::blue);
    }
    QVERIFY(countColour(fixed, qRgb(0, 0, 255)) > 10);

    QFont font(QStringLiteral("Arial"), 12);
    // Registered styles are addressed from 100 upwards. Such a style brings its own colour, so the
    // blue passed in below must not show.
    const int user = 100 + registerTextStyle(font, Qt::red, Qt::AlignLeft, nvaTop);
    TNotationTextItem label;
    label.compute(20, 20, QStringLiteral("Allegro"), user);
    QImage own = blank(160, 80);
    {
        QPainter p(&own);
        TCanvasQt(&p).drawStyledText(0, 0, label, Qt::blue);
    }
    QVERIFY(countColour(own, qRgb(255, 0, 0)) > 10);
    QCOMPARE(countColour(own, qRgb(0, 0, 255)), 0);
}

void TestCanvasQt::unknownStyleOrSlotDrawsNothing()
{
    QImage img = blank();
    {
        QPainter p(&img);
        TCanvasQt canvas(&p);
        canvas.drawSymbol(50, 50, 11, Qt::black);
        canvas.drawSymbol(50, 50, NOTATION_GLYPH_SLOTS, Qt::black);
        canvas.drawSymbol(50, 50, -3, Qt::black);
        TNotationTextItem item;
        item.text = QStringLiteral("x");
        // The item has text and a real rectangle, so the unknown style is what keeps it from being
        // drawn.
        item.style = 42;
        item.bounds = TNotationRect{0, 0, 20, 20};
        canvas.drawStyledText(40, 40, item, Qt::black);
    }
    QVERIFY(isWhite(img));
}

void TestCanvasQt::antialiasingKeepsText()
{
    QImage img = blank();
    QPainter p(&img);
    TCanvasQt canvas(&p);
    // Switched off beforehand to show that the canvas turns text antialiasing on even while it
    // turns the general hint off.
    p.setRenderHint(QPainter::TextAntialiasing, false);
    canvas.setAntialiasing(false);
    QVERIFY(!p.testRenderHint(QPainter::Antialiasing));
    QVERIFY(p.testRenderHint(QPainter::TextAntialiasing));
    canvas.setAntialiasing(true);
    QVERIFY(p.testRenderHint(QPainter::Antialiasing));
}

void TestCanvasQt::curveBulges_data()
{
    QTest::addColumn<bool>("above");
    QTest::newRow("above") << true;
    QTest::newRow("below") << false;
}

void TestCanvasQt::curveBulges()
{
    QFETCH(bool, above);
    QImage img = blank();
    {
        QPainter p(&img);
        TCanvasQt canvas(&p);
        canvas.drawCurve(10, 60, 110, 60, above, Qt::black);
        QVERIFY(!p.testRenderHint(QPainter::Antialiasing)); // restored
    }
    double up = 0, down = 0;
    // Column 60 is the middle of the curve. The rows from 58 to 61 are left out, so that ink near
    // the chord at 60 counts for neither side.
    for (int y = 0; y < 58; ++y)
        up += ink(img, 60, y);
    for (int y = 62; y < img.height(); ++y)
        down += ink(img, 60, y);
    // About two units thick at the middle, eight units away from the chord.
    if (above) {
        QVERIFY(up > 1.0 && up < 3.5);
        QCOMPARE(down, 0.0);
        QVERIFY(ink(img, 60, 52) > 0.3);
    } else {
        QVERIFY(down > 1.0 && down < 3.5);
        QCOMPARE(up, 0.0);
        QVERIFY(ink(img, 60, 68) > 0.3);
    }
}

void TestCanvasQt::breveBars()
{
    // The bounds are relative to the glyph's origin, so both the drawing position and the glyph's
    // own offset are added to find its pixels.
    const TNotationGlyph* g = glyphEntry(55);
    QVERIFY(g);
    const int x = 50, y = 60;
    const int left = x + g->bounds.left + g->offset.x;
    const int right = x + g->bounds.right + g->offset.x;
    const int half = (g->bounds.bottom - g->bounds.top) / 2;
    QImage img = blank();
    {
        QPainter p(&img);
        TCanvasQt canvas(&p);
        canvas.drawSymbol(x, y, 55, Qt::black);
    }
    // Each side has two bars one pixel wide with a white column between them. The right bound is
    // exclusive: right - 1 is dark and right itself is white.
    for (int bx : {left, left + 2, right - 3, right - 1})
        for (int by = y + g->offset.y - half; by < y + g->offset.y + half; ++by)
            QVERIFY2(ink(img, bx, by) > 0.9, qPrintable(QStringLiteral("%1,%2").arg(bx).arg(by)));
    QVERIFY(ink(img, left + 1, y) < 0.1);
    QVERIFY(ink(img, left - 1, y) < 0.1);
    QVERIFY(ink(img, right, y) < 0.1);
}

void TestCanvasQt::polygonApex()
{
    QImage img = blank();
    {
        QPainter p(&img);
        TCanvasQt canvas(&p);
        canvas.drawPolygon(30, 20, 11, 5, Qt::black);
        // A negative height turns the shape over: the base lies at 60 - 11 = 49, so row 51 is dark
        // near the base and row 62 is already past the apex.
        canvas.drawPolygon(80, 60, -11, 5, Qt::black);
    }
    // Apex up at (30, 20), base 11 lower; apex down at (80, 60).
    QVERIFY(ink(img, 30, 29) > 0.5);
    QVERIFY(ink(img, 30, 18) < 0.1);
    QVERIFY(ink(img, 80, 51) > 0.5);
    QVERIFY(ink(img, 80, 62) < 0.1);
}

void TestCanvasQt::verticalScale()
{
    QImage img = blank();
    QPainter p(&img);
    TCanvasQt canvas(&p);
    QCOMPARE(canvas.verticalScale(), 1.0);
    canvas.save();
    // The two factors differ, so the check would notice if the horizontal one were returned. After
    // restore the value is 1.0 again, as it follows the painter's saved state.
    canvas.scale(1.5, 2.5);
    QCOMPARE(canvas.verticalScale(), 2.5);
    canvas.restore();
    QCOMPARE(canvas.verticalScale(), 1.0);
}

// Drawing text needs a running application object, which this macro creates.
QTEST_MAIN(TestCanvasQt)
#include "tst_canvasqt.moc"
