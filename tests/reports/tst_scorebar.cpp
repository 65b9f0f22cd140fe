/*
 * Paints a score bar widget into an image and probes single pixels to check its fill, rounded
 * corners and border inset, and checks that a written percentage is cut to a whole number. The
 * painting cases configure a bar, pass it to render(), which fixes a red fill, a white ground and
 * a size of 200 by 40, and then read pixels through isRed(). Their coordinates hold only for that
 * size.
 */
#include <QtTest>

#include <QImage>

#include "reports/scorebarwidget.h"

class TestScoreBar : public QObject
{
    Q_OBJECT
private slots:
    void percentIsWhole_data();
    void percentIsWhole();
    void fills_data();
    void fills();
    void borderInsetsShape();
};

namespace {
QImage render(TScoreBarWidget &bar)
{
    bar.setAttribute(Qt::WA_NoSystemBackground);
    QPalette palette = bar.palette();
    palette.setBrush(QPalette::WindowText, QColor(Qt::red));
    bar.setPalette(palette);
    bar.resize(200, 40);
    QImage image(bar.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    bar.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

bool isRed(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y) == QColor(Qt::red);
}
}

void TestScoreBar::percentIsWhole_data()
{
    QTest::addColumn<double>("written");
    QTest::addColumn<double>("read");
    QTest::newRow("fraction") << 33.7 << 33.0;
    QTest::newRow("just below a whole") << 99.9 << 99.0;
    // Cutting toward zero gives 0 here, where rounding down would give -1.
    QTest::newRow("negative toward zero") << -0.5 << 0.0;
}

void TestScoreBar::percentIsWhole()
{
    QFETCH(double, written);
    QFETCH(double, read);
    TScoreBarWidget bar;
    QCOMPARE(bar.percent(), 50.0);
    QVERIFY(bar.setProperty("percent", written));
    QCOMPARE(bar.property("percent").toDouble(), read);
}

void TestScoreBar::fills_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("lastRedX");
    QTest::newRow("initial half") << 50.0 << 15 << 99;
    QTest::newRow("full band") << 100.0 << 8 << 199;
    QTest::newRow("empty") << 0.0 << 8 << -1;
    QTest::newRow("over full is clipped") << 150.0 << 8 << 199;
}

void TestScoreBar::fills()
{
    QFETCH(double, percent);
    QFETCH(int, radius);
    QFETCH(int, lastRedX);
    TScoreBarWidget bar;
    bar.setPercent(percent);
    bar.setBorderRadius(radius);
    bar.setAntiAlias(false);
    const QImage image = render(bar);
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (isRed(image, x, 20))
            last = x;
    }
    // One pixel of slack at the edge: 50 percent of 200 pixels ends at x 99, so 98 to 100 pass.
    QVERIFY(qAbs(last - lastRedX) <= 1);
    // Rounded corners: the corner pixel stays unfilled.
    QVERIFY(!isRed(image, 0, 0));
    if (lastRedX > 0)
        QVERIFY(isRed(image, radius, 20));
}

void TestScoreBar::borderInsetsShape()
{
    TScoreBarWidget bar;
    bar.setPercent(100);
    bar.setBorderRadius(10);
    // Half of 8 is 4, so the shape spans x 4 to 195 and y 4 to 35, and the probes at 2 and 197
    // fall outside it.
    bar.setBorderWidth(8);
    bar.setAntiAlias(false);
    const QImage image = render(bar);
    // Half the border width is left out on each side.
    QVERIFY(!isRed(image, 2, 20));
    QVERIFY(!isRed(image, 197, 20));
    QVERIFY(!isRed(image, 100, 2));
    QVERIFY(isRed(image, 100, 20));
}

QTEST_MAIN(TestScoreBar)
#include "tst_scorebar.moc"
