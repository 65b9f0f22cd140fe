/*
 * A slider with two handles that select a span, and a wrapper that presents its values in larger
 * units. m_lower and m_upper are the committed span, while m_lowerPos and m_upperPos are where the
 * handles are drawn. Mouse and keyboard input first moves a position; applyAction then passes the
 * positions to setSpan, which sorts, bounds and announces the result. With tracking on this
 * happens at each move, otherwise when the handle is released. m_main names the handle that the
 * main keys move, and m_lastPressed the one the mouse took last.
 */
#include "widgets/spanslider.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionSlider>
#include <QStylePainter>

TSpanSlider::TSpanSlider(QWidget *parent) : QSlider(parent)
{
    // A new range bounds the span again through updateRange. A release commits a position that was
    // not yet taken over while dragging.
    connect(this, &QAbstractSlider::rangeChanged, this, &TSpanSlider::updateRange);
    connect(this, &QAbstractSlider::sliderReleased, this, &TSpanSlider::movePressedHandle);
}

TSpanSlider::~TSpanSlider() = default;

// The ends may arrive in the wrong order, as setSpan sorts them: with the upper end at 60, a lower
// value of 80 gives the span 60 to 80.
void TSpanSlider::setLowerValue(int lower) { setSpan(lower, m_upper); }
void TSpanSlider::setUpperValue(int upper) { setSpan(m_lower, upper); }

void TSpanSlider::setSpan(int lower, int upper)
{
    // Sorted first, then bounded: in a range of 0 to 99, the pair 120, 30 becomes 30 to 99.
    const int low = qBound(minimum(), qMin(lower, upper), maximum());
    const int high = qBound(minimum(), qMax(lower, upper), maximum());
    // An unchanged span emits nothing, which also lets applyAction call this twice without
    // repeating signals.
    if (low == m_lower && high == m_upper)
        return;
    if (low != m_lower) {
        m_lower = low;
        // The drawn position follows the committed value, but only for an end that changed.
        m_lowerPos = low;
        emit lowerValueChanged(low);
    }
    if (high != m_upper) {
        m_upper = high;
        m_upperPos = high;
        emit upperValueChanged(high);
    }
    emit spanChanged(m_lower, m_upper);
    update();
}

void TSpanSlider::updateRange(int, int) { setSpan(m_lower, m_upper); }

void TSpanSlider::setLowerPosition(int lower)
{
    if (m_lowerPos == lower)
        return;
    m_lowerPos = lower;
    // Without tracking no setSpan follows, so the repaint has to be asked for here.
    if (!hasTracking())
        update();
    if (isSliderDown())
        emit lowerPositionChanged(lower);
    // Commits the new position at once. applyAction calls this method itself while m_blockTracking
    // is set, and without that guard the two would call each other again.
    if (hasTracking() && !m_blockTracking)
        applyAction(QAbstractSlider::SliderMove, m_main == LowerHandle);
}

void TSpanSlider::setUpperPosition(int upper)
{
    if (m_upperPos == upper)
        return;
    m_upperPos = upper;
    if (!hasTracking())
        update();
    if (isSliderDown())
        emit upperPositionChanged(upper);
    if (hasTracking() && !m_blockTracking)
        applyAction(QAbstractSlider::SliderMove, m_main == UpperHandle);
}

void TSpanSlider::movePressedHandle()
{
    // The two differ when a drag without tracking has moved the handle but not the span;
    // SliderMove then commits the position.
    if ((m_lastPressed == LowerHandle && m_lowerPos != m_lower)
        || (m_lastPressed == UpperHandle && m_upperPos != m_upper))
        applyAction(QAbstractSlider::SliderMove, true);
}

void TSpanSlider::applyAction(QAbstractSlider::SliderAction action, bool main)
{
    m_blockTracking = true;
    // The flag is relative to m_main: true means that handle, false the other one. With the lower
    // handle as main, false selects the upper.
    const bool upper = (main && m_main == UpperHandle) || (!main && m_main == LowerHandle);
    const int value = upper ? m_upper : m_lower;
    bool move = true;
    int v = value;
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
        // Steps stop at the ends of the range: 98 with a step of 5 and a maximum of 99 gives 99.
        v = qBound(minimum(), value + singleStep(), maximum());
        break;
    case QAbstractSlider::SliderSingleStepSub:
        v = qBound(minimum(), value - singleStep(), maximum());
        break;
    case QAbstractSlider::SliderToMinimum:
        v = minimum();
        break;
    case QAbstractSlider::SliderToMaximum:
        v = maximum();
        break;
    // There is no new value to work out; the positions are already set and only the commit at the
    // end is wanted.
    case QAbstractSlider::SliderMove:
    case QAbstractSlider::SliderNoAction:
        move = false;
        break;
    default:
        move = false;
        break;
    }
    if (move) {
        if (!upper) {
            // The lower handle may meet the upper one under NoCrossing but must stay one below it
            // under NoOverlapping: with the upper end at 60, a target of 70 becomes 60 or 59.
            if (m_mode == NoCrossing)
                v = qMin(v, m_upper);
            else if (m_mode == NoOverlapping)
                v = qMin(v, m_upper - 1);
            if (m_mode == FreeMovement && v > m_upper) {
                exchangeHandles();
                setUpperPosition(v);
            } else {
                setLowerPosition(v);
            }
        } else {
            // The same limits mirrored: the upper handle stops at the lower one, or one above it.
            if (m_mode == NoCrossing)
                v = qMax(v, m_lower);
            else if (m_mode == NoOverlapping)
                v = qMax(v, m_lower + 1);
            if (m_mode == FreeMovement && v < m_lower) {
                exchangeHandles();
                setLowerPosition(v);
            } else {
                setUpperPosition(v);
            }
        }
    }
    m_blockTracking = false;
    // Each position is committed against the other end's value. With a span of 10 to 20 and the
    // lower position at 15, the first call makes it 15 to 20 and the second finds nothing to
    // change.
    setSpan(m_lowerPos, m_upper);
    setSpan(m_lower, m_upperPos);
}

void TSpanSlider::exchangeHandles()
{
    // Used when the moving handle passes the other one. The pressed state and both roles change
    // sides along with the values, so the drag or key goes on acting on the same handle, now as
    // the opposite end.
    qSwap(m_lower, m_upper);
    qSwap(m_lowerPressed, m_upperPressed);
    m_lastPressed = m_lastPressed == LowerHandle ? UpperHandle : LowerHandle;
    m_main = m_main == LowerHandle ? UpperHandle : LowerHandle;
}

void TSpanSlider::styleOptionFor(QStyleOptionSlider *option, Handle handle) const
{
    initStyleOption(option);
    option->subControls = QStyle::SC_None;
    option->activeSubControls = QStyle::SC_None;
    option->orientation = orientation();
    option->maximum = maximum();
    option->minimum = minimum();
    option->tickPosition = tickPosition();
    option->tickInterval = tickInterval();
    // Horizontally, inversion and right-to-left layout cancel each other out. Vertically, pixels
    // grow downwards, so the normal look with the maximum at the top counts as upside down.
    option->upsideDown = orientation() == Qt::Horizontal
        ? invertedAppearance() != (option->direction == Qt::RightToLeft)
        : !invertedAppearance();
    // The layout direction is already part of upsideDown, so it is neutralised here, or the style
    // would mirror a second time. This must come after the test above, which reads it.
    option->direction = Qt::LeftToRight;
    option->singleStep = singleStep();
    option->pageStep = pageStep();
    if (orientation() == Qt::Horizontal)
        option->state |= QStyle::State_Horizontal;
    const bool lower = handle == LowerHandle;
    // The handle is drawn at its position, so it follows the mouse even when the value is not
    // committed yet.
    option->sliderPosition = lower ? m_lowerPos : m_upperPos;
    option->sliderValue = lower ? m_lower : m_upper;
}

int TSpanSlider::valueAtPixel(int pixel) const
{
    QStyleOptionSlider option;
    styleOptionFor(&option, UpperHandle);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    int length, first, last;
    if (orientation() == Qt::Horizontal) {
        length = handle.width();
        first = groove.x();
        // The leading edge of the handle travels the groove less the handle's own length. With a
        // groove of 210 pixels from 0 and a handle of 10, last is 200, so pixel 50 in a range of 0
        // to 100 gives 25.
        last = groove.right() - length + 1;
    } else {
        length = handle.height();
        first = groove.y();
        last = groove.bottom() - length + 1;
    }
    return QStyle::sliderValueFromPosition(minimum(), maximum(), pixel - first, last - first, option.upsideDown);
}

void TSpanSlider::pressHandle(const QPoint &pos, Handle handle)
{
    QStyleOptionSlider option;
    styleOptionFor(&option, handle);
    QStyle::SubControl &pressed = handle == LowerHandle ? m_lowerPressed : m_upperPressed;
    const QStyle::SubControl old = pressed;
    pressed = style()->hitTestComplexControl(QStyle::CC_Slider, &option, pos, this);
    const QRect rect = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    if (pressed == QStyle::SC_SliderHandle) {
        // The value is kept for snapping back when the mouse strays too far. The offset keeps the
        // grabbed point of the handle under the cursor instead of making its edge jump there.
        m_valueAtPress = handle == LowerHandle ? m_lower : m_upper;
        m_offset = pick(pos - rect.topLeft());
        m_lastPressed = handle;
        setSliderDown(true);
    }
    if (pressed != old)
        update(rect);
}

void TSpanSlider::mousePressEvent(QMouseEvent *event)
{
    // The exclusive or is non-zero when another button is already down; such a press is ignored,
    // as is any press when the range has a single value.
    if (minimum() == maximum() || (event->buttons() ^ event->button())) {
        event->ignore();
        return;
    }
    // The upper handle is tried first and so wins where the two overlap. The first movement may
    // still change that choice.
    pressHandle(event->pos(), UpperHandle);
    if (m_upperPressed != QStyle::SC_SliderHandle)
        pressHandle(event->pos(), LowerHandle);
    m_firstMovement = true;
    event->accept();
}

void TSpanSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (m_lowerPressed != QStyle::SC_SliderHandle && m_upperPressed != QStyle::SC_SliderHandle) {
        event->ignore();
        return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    const int distance = style()->pixelMetric(QStyle::PM_MaximumDragDistance, &option, this);
    int value = valueAtPixel(pick(event->pos()) - m_offset);
    // Dragging beyond the style's limit around the widget returns the handle to its value at the
    // press. A negative limit turns this off.
    if (distance >= 0 && !rect().adjusted(-distance, -distance, distance, distance).contains(event->pos()))
        value = m_valueAtPress;
    if (m_firstMovement) {
        // With both handles on one value the press took the upper one. A first move downwards
        // means the lower was wanted: at 50 and 50, a move to 45 exchanges the roles and the lower
        // handle goes to 45. Moving upwards needs no exchange.
        if (m_lower != m_upper) {
            m_firstMovement = false;
        } else if (value < m_upper) {
            exchangeHandles();
            m_firstMovement = false;
        }
    }
    if (m_lowerPressed == QStyle::SC_SliderHandle) {
        if (m_mode == NoCrossing)
            value = qMin(value, upperValue());
        else if (m_mode == NoOverlapping)
            value = qMin(value, upperValue() - 1);
        // In free movement a handle dragged past its neighbour takes over the other role, and the
        // new value goes to that end.
        if (m_mode == FreeMovement && value > m_upper) {
            exchangeHandles();
            setUpperPosition(value);
        } else {
            setLowerPosition(value);
        }
    } else if (m_upperPressed == QStyle::SC_SliderHandle) {
        if (m_mode == NoCrossing)
            value = qMax(value, lowerValue());
        else if (m_mode == NoOverlapping)
            value = qMax(value, lowerValue() + 1);
        if (m_mode == FreeMovement && value < m_lower) {
            exchangeHandles();
            setLowerPosition(value);
        } else {
            setUpperPosition(value);
        }
    }
    event->accept();
}

void TSpanSlider::mouseReleaseEvent(QMouseEvent *event)
{
    QSlider::mouseReleaseEvent(event);
    // Emits sliderReleased if a handle was held, and movePressedHandle then commits what is
    // outstanding.
    setSliderDown(false);
    m_lowerPressed = QStyle::SC_None;
    m_upperPressed = QStyle::SC_None;
    update();
}

void TSpanSlider::keyPressEvent(QKeyEvent *event)
{
    QSlider::keyPressEvent(event);
    bool main = true;
    QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
    const bool horizontal = orientation() == Qt::Horizontal;
    switch (event->key()) {
    case Qt::Key_Left:
        // Keys along the slider's axis move the main handle and keys across it the other one: on a
        // horizontal slider, Left and Right act on the main handle, Up and Down on its partner.
        main = horizontal;
        action = !invertedAppearance() ? SliderSingleStepSub : SliderSingleStepAdd;
        break;
    case Qt::Key_Right:
        main = horizontal;
        action = !invertedAppearance() ? SliderSingleStepAdd : SliderSingleStepSub;
        break;
    case Qt::Key_Up:
        main = !horizontal;
        action = invertedControls() ? SliderSingleStepSub : SliderSingleStepAdd;
        break;
    case Qt::Key_Down:
        main = !horizontal;
        action = invertedControls() ? SliderSingleStepAdd : SliderSingleStepSub;
        break;
    case Qt::Key_Home:
        // Whichever handle is main, this selects the lower one for Home, and the matching test
        // below selects the upper one for End.
        main = m_main == LowerHandle;
        action = SliderToMinimum;
        break;
    case Qt::Key_End:
        main = m_main == UpperHandle;
        action = SliderToMaximum;
        break;
    default:
        event->ignore();
        break;
    }
    if (action != QAbstractSlider::SliderNoAction)
        applyAction(action, main);
}

void TSpanSlider::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionSlider option;
    styleOptionFor(&option, UpperHandle);
    option.sliderValue = 0;
    option.sliderPosition = 0;
    // The groove and tick marks are drawn once without handles; drawing them again for each handle
    // would cover the span.
    option.subControls = QStyle::SC_None;
    if (m_drawGroove)
        option.subControls |= QStyle::SC_SliderGroove;
    if (m_drawTickMarks)
        option.subControls |= QStyle::SC_SliderTickmarks;
    if (option.subControls != QStyle::SC_None)
        painter.drawComplexControl(QStyle::CC_Slider, option);

    // the span between the handle centres
    option.sliderPosition = m_lowerPos;
    const QRect lowerRect = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const int lv = pick(lowerRect.center());
    option.sliderPosition = m_upperPos;
    const QRect upperRect = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const int uv = pick(upperRect.center());
    // On an upside down slider the lower handle has the larger pixel coordinate, so the two are
    // sorted.
    const int minv = qMin(lv, uv);
    const int maxv = qMax(lv, uv);
    const QPoint c = QRect(lowerRect.center(), upperRect.center()).center();
    // The bar is four pixels thick: with the centre at 10 it covers 8 to 11, both included.
    QRect span = orientation() == Qt::Horizontal ? QRect(QPoint(minv, c.y() - 2), QPoint(maxv, c.y() + 1))
                                                 : QRect(QPoint(c.x() - 2, minv), QPoint(c.x() + 1, maxv));
    QStyleOptionSlider grooveOption;
    styleOptionFor(&grooveOption, UpperHandle);
    QRect groove = style()->subControlRect(QStyle::CC_Slider, &grooveOption, QStyle::SC_SliderGroove, this);
    if (orientation() == Qt::Horizontal)
        groove.adjust(0, 0, -1, 0);
    else
        groove.adjust(0, 0, 0, -1);
    const QColor highlight = palette().color(QPalette::Highlight);
    QLinearGradient gradient;
    if (orientation() == Qt::Horizontal)
        gradient = QLinearGradient(groove.center().x(), groove.top(), groove.center().x(), groove.bottom());
    else
        gradient = QLinearGradient(groove.left(), groove.center().y(), groove.right(), groove.center().y());
    gradient.setColorAt(0, highlight.darker(120));
    gradient.setColorAt(1, highlight.lighter(108));
    QPen pen(highlight.darker(orientation() == Qt::Horizontal ? 130 : 150), 0);
    painter.setPen(pen);
    painter.setBrush(gradient);
    // Cut to the groove, so the bar does not spill over its edges.
    painter.drawRect(span.intersected(groove));

    auto drawHandle = [&](Handle handle) {
        QStyleOptionSlider o;
        styleOptionFor(&o, handle);
        o.subControls = QStyle::SC_SliderHandle;
        const QStyle::SubControl pressed = handle == LowerHandle ? m_lowerPressed : m_upperPressed;
        if (pressed == QStyle::SC_SliderHandle) {
            o.activeSubControls = pressed;
            o.state |= QStyle::State_Sunken;
        }
        painter.drawComplexControl(QStyle::CC_Slider, o);
    };
    // The handle pressed last is drawn last and lies on top where the two overlap.
    if (m_lastPressed == LowerHandle) {
        drawHandle(UpperHandle);
        drawHandle(LowerHandle);
    } else {
        drawHandle(LowerHandle);
        drawHandle(UpperHandle);
    }
}

// ---------------------------------------------------------------------------

int TSpanSliderScale::lowerValue() const { return m_slider ? m_slider->lowerValue() * m_factor : 0; }
// The slider holds values divided by the factor, so reading multiplies them back. Without a slider
// the result is 0.
int TSpanSliderScale::upperValue() const { return m_slider ? m_slider->upperValue() * m_factor : 0; }

void TSpanSliderScale::setLowerPosition(int v)
{
    // Whole number division drops the remainder: with a factor of 10, 57 is stored as 5 and
    // corresponds to 50 when read back.
    if (m_slider)
        m_slider->setLowerPosition(v / m_factor);
}

void TSpanSliderScale::setUpperPosition(int v)
{
    if (m_slider)
        m_slider->setUpperPosition(v / m_factor);
}

void TSpanSliderScale::setRange(int min, int max)
{
    if (m_slider)
        m_slider->setRange(min / m_factor, max / m_factor);
}

void TSpanSliderScale::setSpan(int lower, int upper)
{
    if (m_slider)
        m_slider->setSpan(lower / m_factor, upper / m_factor);
}

void TSpanSliderScale::setScale(int factor)
{
    // The factor is a divisor in every setter, so zero and negative values are refused.
    if (factor <= 0)
        return;
    if (m_slider) {
        // Keeps the outer values while the unit changes: 50 at factor 10 becomes 25 at factor 20,
        // both meaning 500. The product is taken as a double so that it cannot overflow an int.
        const auto convert = [&](int n) { return int(double(n) * m_factor / factor); };
        const int min = convert(m_slider->minimum());
        const int max = convert(m_slider->maximum());
        const int lower = convert(m_slider->lowerValue());
        const int upper = convert(m_slider->upperValue());
        // The range comes first because setSpan bounds to it. All four numbers were read before,
        // since changing the range can already alter the span.
        m_slider->setRange(min, max);
        m_slider->setSpan(lower, upper);
    }
    // Set last, as convert still needs the old factor.
    m_factor = factor;
}
