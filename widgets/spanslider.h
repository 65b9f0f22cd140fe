/*
 * Declares a slider that keeps two values and two positions of its own beside the single value of
 * QSlider, and overrides the mouse, key and paint events to serve both handles. The stored pair
 * may be in either order, so the span is read through lowerValue() and upperValue(), which sort
 * it. TSpanSliderScale joins a pointer to one such slider with the factor between slider numbers
 * and the values its callers use.
 */
#pragma once

// A slider with two handles that select a span within its range, and a
// scale that maps large values (times) onto the slider's int range.

#include <QSlider>
#include <QStyle>

class QStyleOptionSlider;

class TSpanSlider : public QSlider
{
    Q_OBJECT
    Q_PROPERTY(int upperValue READ upperValue WRITE setUpperValue)
    Q_PROPERTY(int lowerValue READ lowerValue WRITE setLowerValue)
    Q_PROPERTY(int upperPosition READ upperPosition WRITE setUpperPosition)
    Q_PROPERTY(int lowerPosition READ lowerPosition WRITE setLowerPosition)
    Q_PROPERTY(bool drawGoove READ drawGroove WRITE storeDrawGroove)
    Q_PROPERTY(bool drawTickMarks READ drawTickMarks WRITE setDrawTickMarks)
    Q_PROPERTY(HandleMovementMode handleMovementMode READ handleMovementMode WRITE setHandleMovementMode)
public:
    enum HandleMovementMode { FreeMovement = 0, NoCrossing = 1, NoOverlapping = 2 };
    Q_ENUM(HandleMovementMode)
    enum Handle { NoHandle = 0, LowerHandle = 1, UpperHandle = 2 };

    explicit TSpanSlider(QWidget *parent = nullptr);
    ~TSpanSlider() override;

    // Sorted on reading, not on writing: with m_lower 8 and m_upper 3, lowerValue() gives 3 and
    // upperValue() gives 8.
    int lowerValue() const { return qMin(m_lower, m_upper); }
    int upperValue() const { return qMax(m_lower, m_upper); }
    // Positions are returned as stored, without the sorting that the values get.
    int lowerPosition() const { return m_lowerPos; }
    int upperPosition() const { return m_upperPos; }
    bool drawGroove() const { return m_drawGroove; }
    bool drawTickMarks() const { return m_drawTickMarks; }
    HandleMovementMode handleMovementMode() const { return m_mode; }
    // Stores the mode only: values already set are not checked against it here.
    void setHandleMovementMode(HandleMovementMode mode) { m_mode = mode; }

public slots:
    void setLowerValue(int lower);
    void setUpperValue(int upper);
    void setSpan(int lower, int upper);
    void setLowerPosition(int lower);
    void setUpperPosition(int upper);
    // Neither this setter nor the next one asks for a repaint, so a change shows at the next paint
    // event.
    void setDrawGroove(bool val) { m_drawGroove = val; }
    void setDrawTickMarks(bool val) { m_drawTickMarks = val; }

signals:
    void spanChanged(int lower, int upper);
    void lowerValueChanged(int lower);
    void upperValueChanged(int upper);
    void lowerPositionChanged(int lower);
    void upperPositionChanged(int upper);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void updateRange(int min, int max);
    void movePressedHandle();

private:
    void storeDrawGroove(bool val) { m_drawGroove = val; }
    void applyAction(QAbstractSlider::SliderAction action, bool main);
    void exchangeHandles();
    void styleOptionFor(QStyleOptionSlider *option, Handle handle) const;
    int valueAtPixel(int pixel) const;
    // Reduces a point to its coordinate along the slider's axis: (30, 5) gives 30 on a horizontal
    // slider and 5 on a vertical one.
    int pick(const QPoint &p) const { return orientation() == Qt::Horizontal ? p.x() : p.y(); }
    void pressHandle(const QPoint &pos, Handle handle);

    int m_lower = 0;
    int m_upper = 0;
    int m_lowerPos = 0;
    int m_upperPos = 0;
    int m_offset = 0;
    int m_valueAtPress = 0;
    bool m_drawGroove = true;
    bool m_drawTickMarks = true;
    Handle m_lastPressed = NoHandle;
    Handle m_main = LowerHandle;
    QStyle::SubControl m_lowerPressed = QStyle::SC_None;
    QStyle::SubControl m_upperPressed = QStyle::SC_None;
    HandleMovementMode m_mode = FreeMovement;
    bool m_firstMovement = false;
    bool m_blockTracking = false;
};

// Values shown on a span slider in units of factor: value v is slider number v / factor.
class TSpanSliderScale
{
public:
    void setSlider(TSpanSlider *slider) { m_slider = slider; }
    TSpanSlider *slider() const { return m_slider; }
    int factor() const { return m_factor; }
    int lowerValue() const;
    int upperValue() const;
    void setLowerPosition(int v);
    void setUpperPosition(int v);
    void setRange(int min, int max);
    void setSpan(int lower, int upper);
    void setScale(int factor);

private:
    // Not owned: the class has no destructor that would delete it. Null until setSlider() is
    // called.
    TSpanSlider *m_slider = nullptr;
    // At 1, slider numbers and values are the same; at 100, value 5000 is slider number 50. As a
    // divisor it must not be 0.
    int m_factor = 1;
};
