/*
 * Drives TSpanSlider, a slider with a lower and an upper handle, through setters, keys and
 * synthetic mouse drags, and TSpanSliderScale, which maps larger values onto such a slider. The
 * mouse tests use Shown, which holds a visible slider from 0 to 100, since they need real
 * geometry. Pixel positions come from the style through handleCentre(), and the drag helpers send
 * the moves there. Each test makes its own slider.
 */
#include <QSignalSpy>
#include <QProxyStyle>
#include <QStyleOptionSlider>
#include <QtTest>

#include "shots.h"
#include "widgets/spanslider.h"

namespace {
// Where a handle at value sits on the slider.
QPoint handleCentre(TSpanSlider &slider, int value)
{
    // Describes an ordinary slider with a single handle at the value, because a style's slider
    // option has room for one position only. The slider itself is not changed.
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = value;
    option.sliderValue = value;
    option.state |= QStyle::State_Horizontal;
    return slider.style()
        ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider)
        .center();
}

// A style whose handles snap back beyond 30 pixels from the slider.
class TDragDistanceStyle : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        return metric == PM_MaximumDragDistance ? 30 : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// A move with the left button held, delivered straight to the slider.
void dragTo(TSpanSlider &slider, const QPoint &pos)
{
    // A move has no button that caused it, so the first button argument is empty and the held
    // button goes into the second. sendEvent() returns after delivery, so results can be checked
    // at once.
    QMouseEvent move(QEvent::MouseMove, pos, slider.mapToGlobal(pos), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&slider, &move);
}

struct Shown {
    Shown()
    {
        slider.setOrientation(Qt::Horizontal);
        slider.setRange(0, 100);
        slider.resize(420, 30);
        slider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slider));
    }
    // Moves in steps of 3 pixels, so the handle passes through the values in between as it would
    // under a hand. From x 100 to 110 the loop visits 100, 103, 106 and 109, and the extra move
    // after it reaches 110.
    void drag(int from, int to)
    {
        const QPoint start = handleCentre(slider, from);
        QTest::mousePress(&slider, Qt::LeftButton, {}, start);
        const QPoint end = handleCentre(slider, to);
        const int step = end.x() > start.x() ? 3 : -3;
        for (int x = start.x(); (step > 0 ? x <= end.x() : x >= end.x()); x += step)
            dragTo(slider, QPoint(x, start.y()));
        dragTo(slider, end);
        QTest::mouseRelease(&slider, Qt::LeftButton, {}, end);
    }
    TSpanSlider slider;
};
} // namespace

class TestSpanSlider : public QObject
{
    Q_OBJECT
private slots:
    void setSpanSignals();
    void narrowingTheRange();
    void movementModes_data();
    void movementModes();
    void freeMovementExchanges();
    void equalHandlesPartByDirection();
    void dragFarOutsideSnapsBack();
    void trackingOff();
    void homeAndEnd();
    void pressIgnoredWithoutRange();
    void paintsWithoutGroove();
    void scale();
};

void TestSpanSlider::setSpanSignals()
{
    TSpanSlider slider;
    slider.setRange(0, 100);
    QSignalSpy lower(&slider, &TSpanSlider::lowerValueChanged);
    QSignalSpy upper(&slider, &TSpanSlider::upperValueChanged);
    QSignalSpy span(&slider, &TSpanSlider::spanChanged);
    // The bounds come in the wrong order and have to be sorted to 20 and 80, with one signal for
    // each value and one for the span.
    slider.setSpan(80, 20);
    QCOMPARE(slider.lowerValue(), 20);
    QCOMPARE(slider.upperValue(), 80);
    QCOMPARE(lower.size(), 1);
    QCOMPARE(lower.at(0).at(0).toInt(), 20);
    QCOMPARE(upper.at(0).at(0).toInt(), 80);
    QCOMPARE(span.size(), 1);
    QCOMPARE(span.at(0), QVariantList({20, 80}));
    // Setting the same span again must stay silent, so the total remains the 3 signals from the
    // first call.
    slider.setSpan(80, 20);
    QCOMPARE(lower.size() + upper.size() + span.size(), 3);
    slider.setProperty("upperValue", 500);
    QCOMPARE(slider.upperValue(), 100);
    QCOMPARE(slider.lowerPosition(), 20);
    // Property names are looked up as text at run time. An unknown name would give an invalid
    // variant, which reads as false, so this spelling has to match the widget's.
    QVERIFY(slider.property("drawGoove").toBool());
}

void TestSpanSlider::narrowingTheRange()
{
    TSpanSlider slider;
    slider.setRange(0, 100);
    slider.setSpan(20, 80);
    QSignalSpy lower(&slider, &TSpanSlider::lowerValueChanged);
    QSignalSpy upper(&slider, &TSpanSlider::upperValueChanged);
    QSignalSpy span(&slider, &TSpanSlider::spanChanged);
    // The upper value 80 no longer fits and is pulled to 50. The lower value 20 still fits, so it
    // must not be reported.
    slider.setRange(0, 50);
    QCOMPARE(lower.size(), 0);
    QCOMPARE(upper.size(), 1);
    QCOMPARE(upper.at(0).at(0).toInt(), 50);
    QCOMPARE(span.at(0), QVariantList({20, 50}));
}

void TestSpanSlider::movementModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("lower");
    // The lower handle is dragged from 10 towards 70 while the upper one stays at 40. Without
    // overlapping it stops one short, at 39; without crossing it may reach 40 itself.
    QTest::newRow("no overlapping") << int(TSpanSlider::NoOverlapping) << 39;
    QTest::newRow("no crossing") << int(TSpanSlider::NoCrossing) << 40;
}

void TestSpanSlider::movementModes()
{
    QFETCH(int, mode);
    Shown s;
    s.slider.setHandleMovementMode(TSpanSlider::HandleMovementMode(mode));
    s.slider.setSpan(10, 40);
    s.drag(10, 70);
    QTEST(s.slider.lowerValue(), "lower");
    QCOMPARE(s.slider.upperValue(), 40);
}

void TestSpanSlider::freeMovementExchanges()
{
    Shown s;
    s.slider.setSpan(10, 40);
    QSignalSpy upper(&s.slider, &TSpanSlider::upperValueChanged);
    // Nothing holds the lower handle back here. Past 40 the two change roles: the dragged one
    // becomes the upper value near 70, and 40 becomes the lower value. The tolerance of 1 allows
    // for rounding between pixels and values.
    s.drag(10, 70);
    QCOMPARE(s.slider.lowerValue(), 40);
    QVERIFY(qAbs(s.slider.upperValue() - 70) <= 1);
    QVERIFY(!upper.isEmpty());
    QCOMPARE(upper.last().at(0).toInt(), s.slider.upperValue());
}

void TestSpanSlider::equalHandlesPartByDirection()
{
    {
        Shown s;
        s.slider.setSpan(30, 30);
        // Both handles lie on the same spot, so the press cannot tell which one is meant; the
        // direction of the drag decides. To the left it moves the lower handle, to the right, in
        // the second half, the upper one.
        s.drag(30, 10);
        QVERIFY(qAbs(s.slider.lowerValue() - 10) <= 1);
        QCOMPARE(s.slider.upperValue(), 30);
    }
    Shown s;
    s.slider.setSpan(30, 30);
    s.drag(30, 60);
    QCOMPARE(s.slider.lowerValue(), 30);
    QVERIFY(qAbs(s.slider.upperValue() - 60) <= 1);
}

void TestSpanSlider::dragFarOutsideSnapsBack()
{
    Shown s;
    TDragDistanceStyle style;
    s.slider.setStyle(&style);
    s.slider.setSpan(20, 80);
    const int distance = 30;
    const QPoint start = handleCentre(s.slider, 20);
    QTest::mousePress(&s.slider, Qt::LeftButton, {}, start);
    dragTo(s.slider, handleCentre(s.slider, 50));
    QVERIFY(s.slider.lowerValue() > 40);
    // The pointer keeps the x position of 50 but goes 500 pixels beyond the style's limit of 30,
    // so the handle returns to 20, its value at the press.
    dragTo(s.slider, QPoint(handleCentre(s.slider, 50).x(), distance + 500));
    QCOMPARE(s.slider.lowerValue(), 20);
    QTest::mouseRelease(&s.slider, Qt::LeftButton, {}, start);
    // setStyle() does not take ownership, and style is declared after s and so destroyed before
    // it. Without this line the slider would still point to a dead style while it is destroyed.
    s.slider.setStyle(nullptr);
}

void TestSpanSlider::trackingOff()
{
    Shown s;
    s.slider.setTracking(false);
    s.slider.setSpan(20, 80);
    QSignalSpy position(&s.slider, &TSpanSlider::lowerPositionChanged);
    QSignalSpy value(&s.slider, &TSpanSlider::lowerValueChanged);
    const QPoint start = handleCentre(s.slider, 20);
    QTest::mousePress(&s.slider, Qt::LeftButton, {}, start);
    // With tracking off, the drag reports positions only. The value stays at 20 until the release,
    // which sends a single value change.
    dragTo(s.slider, handleCentre(s.slider, 50));
    QVERIFY(!position.isEmpty());
    QCOMPARE(value.size(), 0);
    QCOMPARE(s.slider.lowerValue(), 20);
    QTest::mouseRelease(&s.slider, Qt::LeftButton, {}, handleCentre(s.slider, 50));
    QCOMPARE(value.size(), 1);
    QVERIFY(qAbs(s.slider.lowerValue() - 50) <= 1);
}

void TestSpanSlider::homeAndEnd()
{
    Shown s;
    s.slider.setSpan(20, 80);
    // Home moves the lower handle to the minimum and End the upper one to the maximum, each
    // leaving the other alone. The Right key then still moves the lower handle, although End moved
    // the upper one last.
    QTest::keyClick(&s.slider, Qt::Key_Home);
    QCOMPARE(s.slider.lowerValue(), 0);
    QCOMPARE(s.slider.upperValue(), 80);
    QTest::keyClick(&s.slider, Qt::Key_End);
    QCOMPARE(s.slider.upperValue(), 100);
    QCOMPARE(s.slider.lowerValue(), 0);
    QTest::keyClick(&s.slider, Qt::Key_Right);
    QCOMPARE(s.slider.lowerValue(), 1);
}

void TestSpanSlider::pressIgnoredWithoutRange()
{
    Shown s;
    s.slider.setRange(30, 30);
    QSignalSpy down(&s.slider, &QAbstractSlider::sliderPressed);
    // With minimum and maximum both 30 there is nowhere to drag to, so the press must neither hold
    // the slider down nor emit a signal.
    QTest::mousePress(&s.slider, Qt::LeftButton, {}, handleCentre(s.slider, 30));
    QVERIFY(!s.slider.isSliderDown());
    QCOMPARE(down.size(), 0);
    QTest::mouseRelease(&s.slider, Qt::LeftButton, {}, handleCentre(s.slider, 30));
}

void TestSpanSlider::paintsWithoutGroove()
{
    Shown s;
    s.slider.setSpan(20, 70);
    saveShot(&s.slider, QStringLiteral("spanslider"));
    s.slider.setProperty("drawGoove", false);
    s.slider.setDrawTickMarks(false);
    QVERIFY(!s.slider.drawGroove());
    // With groove and tick marks off, the points to compare are at 5, outside the span of 20 to
    // 70, and at 45, between its handles.
    const QImage bare = s.slider.grab().toImage();
    // left of the lower handle nothing but the background is drawn
    const QPoint outside(handleCentre(s.slider, 5).x(), handleCentre(s.slider, 5).y());
    QCOMPARE(bare.pixelColor(outside), s.slider.palette().color(QPalette::Window));
    const QPoint inside(handleCentre(s.slider, 45).x(), handleCentre(s.slider, 45).y());
    QVERIFY(bare.pixelColor(inside) != s.slider.palette().color(QPalette::Window));
}

void TestSpanSlider::scale()
{
    TSpanSlider slider;
    TSpanSliderScale scale;
    scale.setSpan(10, 20); // no slider: nothing
    QCOMPARE(scale.lowerValue(), 0);
    scale.setSlider(&slider);
    scale.setScale(10);
    scale.setRange(0, 10000);
    QCOMPARE(slider.maximum(), 1000);
    // Dividing by 10 drops the remainder, so 1234 becomes 123 and reads back as 1230. Values are
    // kept only to a multiple of the factor.
    scale.setSpan(1234, 5678);
    QCOMPARE(slider.lowerValue(), 123);
    QCOMPARE(slider.upperValue(), 567);
    QCOMPARE(scale.lowerValue(), 1230);
    QCOMPARE(scale.upperValue(), 5670);

    TSpanSlider other;
    TSpanSliderScale rescale;
    rescale.setSlider(&other);
    rescale.setScale(10);
    other.setRange(0, 100);
    other.setSpan(20, 60);
    // A new factor keeps the scaled values and recalculates the slider. The lower value 20 at
    // factor 10 stands for 200, which at factor 5 is 40; the maximum goes from 100 to 200 in the
    // same way.
    rescale.setScale(5);
    QCOMPARE(other.minimum(), 0);
    QCOMPARE(other.maximum(), 200);
    QCOMPARE(other.lowerValue(), 40);
    QCOMPARE(other.upperValue(), 120);
    // A factor of 0 is refused and leaves both the factor and the slider's range as they were.
    rescale.setScale(0);
    QCOMPARE(rescale.factor(), 5);
    QCOMPARE(other.maximum(), 200);
}

QTEST_MAIN(TestSpanSlider)
#include "tst_spanslider.moc"
