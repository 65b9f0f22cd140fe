/*
 * Paints two widgets: a waveform chart with selection and play cursor, and a level meter. The
 * chart draws its waveform into a pixmap kept per chart size, and a paint copies that pixmap and
 * lays the selection, cursor and zero line over it. New data or ranges drop the pixmaps, while
 * moving a marker just asks for a repaint. Conversions between columns and envelope indexes depend
 * on the stored chart rectangle, so it has to be current before they are used. The meter keeps no
 * picture and draws itself afresh in each paint.
 */
#include "sound/wave/signalcharts.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTimer>
#include <QtEndian>

#include <cmath>

// Hashes the four numbers that define the rectangle, so equal keys hash alike. The byte array does
// not copy the buffer, which is fine as it is gone before the buffer is.
uint qHash(const TChartSignal::RectKey &key, uint seed)
{
    uchar bytes[16];
    qToLittleEndian<qint32>(key.rect.left(), bytes);
    qToLittleEndian<qint32>(key.rect.top(), bytes + 4);
    qToLittleEndian<qint32>(key.rect.width(), bytes + 8);
    qToLittleEndian<qint32>(key.rect.height(), bytes + 12);
    return qHash(QByteArray::fromRawData(reinterpret_cast<const char *>(bytes), 16), seed);
}

namespace {
QPen markPen(const QColor &colour, qreal width)
{
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}
} // namespace

// ---- TChartSignal ----

TChartSignal::TChartSignal(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_resizeTimer(new QTimer(this))
{
    // the envelope is a later member: it is built only after the initialisers before it
    m_horizontalEnd = float(m_envelope.envelopeLength());
    m_selectionFillColour = QColor(Qt::gray);
    // Partly transparent, since the selection is painted over the waveform.
    m_selectionFillColour.setAlphaF(0.3);
    // Lets the chart take focus by click or tab, without which the space key would not reach it.
    setFocusPolicy(Qt::StrongFocus);
    // Starting a running timer restarts it, so a series of size changes ends in one redraw after
    // the last of them.
    m_resizeTimer->setSingleShot(true);
    connect(m_resizeTimer, &QTimer::timeout, this, &TChartSignal::doResize);
}

TChartSignal::~TChartSignal() = default;

// Shows the new envelope up to its full length; a horizontal start set earlier is kept. The stored
// pictures are keyed by size alone and would show the old data, so they are dropped.
void TChartSignal::setEnvelope(const TWaveEnvelope &envelope)
{
    m_envelope = envelope;
    m_horizontalEnd = float(m_envelope.envelopeLength());
    if (m_autoScale) {
        m_verticalMin = m_envelope.minimum();
        m_verticalMax = m_envelope.maximum();
    }
    m_hasData = true;
    m_drawn = false;
    m_pictureCache.clear();
    m_picture.reset();
    update();
}

// With auto scale on, the next setEnvelope() replaces this range.
void TChartSignal::setVerticalRange(float minimum, float maximum)
{
    m_verticalMin = minimum;
    m_verticalMax = maximum;
    m_drawn = false;
    m_pictureCache.clear();
    update();
}

// Both limits are envelope indexes, not signal positions. The next setEnvelope() sets the end
// again.
void TChartSignal::setHorizontalRange(float start, float end)
{
    m_horizontalStart = start;
    m_horizontalEnd = end;
    m_drawn = false;
    m_pictureCache.clear();
    update();
}

// The waveform picture stays valid, because the selection is painted on top of it. The signal is
// sent even if the position is unchanged.
void TChartSignal::setStartPos(int frames)
{
    m_startPos = frames;
    emit startPosChanged(frames);
    update();
}

void TChartSignal::setEndPos(int frames)
{
    m_endPos = frames;
    emit endPosChanged(frames);
    update();
}

// The position is stored and reported in signal frames; the milliseconds are not kept.
void TChartSignal::setStartPosMs(int ms)
{
    m_startPos = m_envelope.signalIndexOfMsecs(ms);
    emit startPosChanged(m_startPos);
    update();
}

void TChartSignal::setEndPosMs(int ms)
{
    m_endPos = m_envelope.signalIndexOfMsecs(ms);
    emit endPosChanged(m_endPos);
    update();
}

int TChartSignal::xOfSignalPosition(int position) const
{
    return int(xOfIndex(m_envelope.envelopeIndexOfSignalIndex(position)));
}

// The rectangle is refreshed first, as the widget may have been resized since its last paint. A
// move within one column updates the position but needs no repaint.
void TChartSignal::setPlayPositionMs(int ms)
{
    m_chartRect = contentsRect().adjusted(1, 1, -1, -1);
    const int oldX = xOfSignalPosition(m_playPosition);
    m_playPosition = m_envelope.signalIndexOfMsecs(ms);
    const int newX = xOfSignalPosition(m_playPosition);
    if (oldX == newX)
        return;
    const QRect c = contentsRect();
    // Repaints the strip from the old cursor to the new one with a pixel to spare on both sides,
    // so the old line is wiped: columns 100 and 103 give 99 to 104.
    update(QRect(QPoint(qMax(qMin(oldX, newX) - 1, 0), c.top()),
                 QPoint(qMin(qMax(oldX, newX) + 1, c.right()), c.bottom())));
}

int TChartSignal::playPositionMs() const
{
    return m_playPosition < 0 ? 0 : m_envelope.msecsOfSignalIndex(m_playPosition);
}

void TChartSignal::doResize()
{
    // Clearing the drawn flag is what lets renderWaveform() build a picture for the new size; with
    // it set, the timer would just be started again.
    m_resizeTimer->stop();
    m_drawn = false;
    repaint();
}

// Maps an envelope index to a column. With left 1, width 200 and a range of 0 to 100, index 50
// falls at 101. An empty range maps everything to the left edge instead of dividing by zero.
double TChartSignal::xOfIndex(double i) const
{
    const double span = double(m_horizontalEnd) - m_horizontalStart;
    if (span == 0.0)
        return m_chartRect.left();
    return m_chartRect.left() + m_chartRect.width() * (i - m_horizontalStart) / span;
}

// Pixel rows grow downwards, so the scale is taken off the bottom: with bottom 100, height 100 and
// a range of -1 to 1, the value 0 lands on row 50.
int TChartSignal::yOfValue(float v) const
{
    float lo = m_verticalMin, hi = m_verticalMax;
    if (!(hi > lo)) {
        // a flat envelope is drawn on a scale of one unit either side of it
        lo -= 1.0f;
        hi += 1.0f;
    }
    return int(m_chartRect.bottom() - (v - lo) / (hi - lo) * m_chartRect.height());
}

// The inverse of xOfIndex(), rounded to the nearest index. Columns outside the chart give indexes
// outside the range, so paintEvent() and mousePressEvent() limit the result.
int TChartSignal::indexOfColumn(int x) const
{
    if (m_chartRect.width() <= 0)
        return int(m_horizontalStart);
    const float scaled = (m_horizontalEnd - m_horizontalStart) * (float(x - m_chartRect.left()) / m_chartRect.width())
                         + m_horizontalStart;
    return int(double(scaled) + 0.5);
}

void TChartSignal::buildWavePolygons(int fromX, int toX, QPolygon &lower, QPolygon &upper) const
{
    fromX = qMax(fromX, m_chartRect.left());
    toX = qMin(toX, m_chartRect.right());
    if (toX - fromX <= 0)
        return;
    const int i0 = indexOfColumn(fromX);
    const int i1 = indexOfColumn(toX);
    // With at least two envelope points to a column, each column gets one point from the extremes
    // of its range, so short peaks survive: 1000 points on 200 columns are about 5 each. With
    // fewer, each envelope point is plotted at its own column.
    if ((i1 - i0) / (toX - fromX) > 1) {
        int i = i0;
        for (int m = fromX; m < toX; ++m) {
            const int o = indexOfColumn(m + 1);
            upper << QPoint(m, yOfValue(m_envelope.maxUpperInRange(i, o)));
            lower << QPoint(m, yOfValue(m_envelope.minLowerInRange(i, o)));
            // The next column starts where this one ended, which leaves no gap between ranges.
            i = o;
        }
    } else {
        for (int i = i0; i < i1; ++i) {
            const int x = int(xOfIndex(i));
            upper << QPoint(x, yOfValue(m_envelope.upperAt(i)));
            lower << QPoint(x, yOfValue(m_envelope.lowerAt(i)));
        }
    }
}

// Takes the picture for this size from the cache if there is one. Otherwise, if something has been
// drawn before, it keeps the old picture and puts the work off for 250 ms, so dragging a window
// edge does not rebuild at each step. The last drawn rectangle stays unchanged then, and later
// paints come back here.
void TChartSignal::renderWaveform()
{
    const auto cached = m_pictureCache.constFind(RectKey{m_chartRect});
    if (cached != m_pictureCache.constEnd()) {
        m_picture = cached.value();
    } else if (m_drawn) {
        m_resizeTimer->start(250);
        return;
    } else {
        const int y0 = yOfValue(0.0f);
        QPolygon lower, upper;
        // Both outlines begin and end on the zero line, so the filled shape closes there.
        lower << QPoint(m_chartRect.left(), y0);
        upper << QPoint(m_chartRect.left(), y0);
        buildWavePolygons(m_chartRect.left(), m_chartRect.right(), lower, upper);
        lower << QPoint(m_chartRect.right(), y0);
        upper << QPoint(m_chartRect.right(), y0);
        const QRect contents = contentsRect();
        auto picture = std::make_shared<QPixmap>(contents.size());
        {
            // The inner block ends the painter before the pixmap is used. The shift maps the
            // widget's contents corner to pixel 0,0, matching the source rectangle in
            // paintEvent().
            QPainter painter(picture.get());
            painter.translate(-contents.topLeft());
            drawWave(painter, lower, upper);
        }
        m_picture = picture;
        m_pictureCache.insert(RectKey{m_chartRect}, picture);
    }
    m_drawn = true;
    m_lastDrawnRect = m_chartRect;
}

void TChartSignal::drawWave(QPainter &painter, const QPolygon &lower, const QPolygon &upper) const
{
    painter.fillRect(contentsRect(), Qt::white);
    painter.setPen(QPen(QBrush(m_outlineColour), m_outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QBrush(m_fillColour, Qt::SolidPattern));
    // Few points are filled as a path, since gaps between columns need bridging. Dense outlines
    // have about one point per column and are filled column by column: a chart 200 wide gives 199
    // columns plus the 2 end points.
    if (upper.size() < m_chartRect.width() - 1) {
        QPainterPath path;
        path.addPolygon(upper);
        if (!m_envelope.isRaw())
            path.addPolygon(lower);
        painter.fillPath(path, m_fillColour);
    } else {
        for (int i = 0; i + 1 < lower.size() && i < upper.size(); ++i)
            painter.fillRect(QRect(upper.at(i), lower.at(i)), m_fillColour);
    }
    // The outlines come last so that the fill does not cover them.
    painter.drawPolyline(lower);
    painter.drawPolyline(upper);
}

void TChartSignal::paintEvent(QPaintEvent *event)
{
    const QRect contents = contentsRect();
    m_chartRect = contents.adjusted(1, 1, -1, -1);
    const QRect exposed = event->rect();
    int first = indexOfColumn(exposed.left());
    if (first <= 0)
        first = 0;
    const int last = qMin(indexOfColumn(exposed.right()), m_envelope.envelopeLength() - 1);

    QPainter painter(this);
    if (m_hasData) {
        // The picture fits the current size, so copying the exposed part is enough.
        if (m_drawn && m_chartRect == m_lastDrawnRect && m_picture) {
            painter.drawPixmap(exposed, *m_picture, exposed.translated(-contents.topLeft()));
        } else {
            renderWaveform();
            // A picture still waiting for the resize timer is stretched to the new size here.
            if (m_picture)
                painter.drawPixmap(contents, *m_picture);
        }
        const int s = m_envelope.envelopeIndexOfSignalIndex(m_startPos);
        const int e = m_envelope.envelopeIndexOfSignalIndex(m_endPos);
        // Paints the selection when its index range touches the exposed one.
        if (s <= last && e >= first) {
            const int xs = int(xOfIndex(s));
            const int xe = int(xOfIndex(e));
            painter.fillRect(QRect(QPoint(xs, contents.top()), QPoint(xe, contents.bottom())), m_selectionFillColour);
            painter.setPen(markPen(m_selectionLineColour, 0.25));
            painter.drawLine(xs, contents.top(), xs, contents.bottom());
            painter.drawLine(xe, contents.top(), xe, contents.bottom());
        }
        const int v = m_envelope.envelopeIndexOfSignalIndex(m_playPosition);
        // The first index is at least 0, so a negative cursor index draws nothing.
        if (first <= v && v <= last) {
            const int x = int(xOfIndex(v));
            painter.setPen(markPen(m_playCursorColour, 1.0));
            painter.drawLine(x, contents.top(), x, contents.bottom());
        }
    }
    painter.setPen(markPen(m_topLineColour, 0.2));
    painter.drawLine(exposed.topLeft(), exposed.topRight());
    painter.setPen(markPen(Qt::gray, 0.75));
    const int y0 = yOfValue(0.0f);
    painter.drawLine(exposed.left(), y0, exposed.right(), y0);
}

void TChartSignal::mousePressEvent(QMouseEvent *event)
{
    m_chartRect = contentsRect().adjusted(1, 1, -1, -1);
    // a click in the margin left of the chart counts as its first column
    const int index = qBound(0, indexOfColumn(event->x()), qMax(m_envelope.envelopeLength(), 0));
    // The event pointer is valid just during this handler, so receivers need a direct connection.
    emit mouseClicked(m_envelope.signalIndexOfEnvelopeIndex(index), event);
    emit mouseClickedMSec(m_envelope.msecsOfEnvelopeIndex(index), event);
    event->accept();
}

void TChartSignal::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space) {
        emit spaceBarEvent();
        event->accept();
        return;
    }
    // Other keys go to the base class, which lets them travel on to the parent widget.
    QWidget::keyPressEvent(event);
}

// ---- TChartVolume ----

TChartVolume::TChartVolume(QWidget *parent) : QWidget(parent) {}

QColor TChartVolume::colourFor(int zone) const
{
    switch (zone) {
    case 1: return m_tooLoudColour;
    case 2: return m_tooQuietColour;
    case 3: return m_indicatorLineColour;
    default: return m_colour;
    }
}

// The level is limited to the chart range, so the result lies in 0 to 1: -30 on a scale of -60 to
// 0 gives 0.5. An empty or reversed range gives 0 and avoids the division.
float TChartVolume::fractionOf(float level) const
{
    const float range = m_chartMax - m_chartMin;
    if (!(range > 0.0f))
        return 0.0f;
    return (qBound(m_chartMin, level, m_chartMax) - m_chartMin) / range;
}

QVector<float> TChartVolume::drawnTickLevels() const
{
    QVector<float> levels;
    // Aims at one tick per 3 units and halves the count above 15: -60 to 0 gives 20, then 10, so
    // ticks are 6 apart. At volume -30 the six from -30 to -60 are returned.
    int n = int((m_chartMax - m_chartMin) / 3.0);
    if (n > 15)
        n = n / 2;
    if (n <= 0)
        return levels;
    for (int i = 0; i <= n; ++i) {
        const float level = m_chartMax - (m_chartMax - m_chartMin) * i / n;
        if (m_volume >= level)
            levels << level;
    }
    return levels;
}

int TChartVolume::barLength() const
{
    const QRect r = contentsRect();
    const int full = m_orientation == oVertical ? r.height() : r.width();
    // At least one pixel, so the bar does not vanish at the bottom of the scale.
    return qMax(int(full * fractionOf(m_volume)), 1);
}

void TChartVolume::drawLevelLine(QPainter &painter, float level, const QRect &r) const
{
    const float f = fractionOf(level);
    if (m_orientation == oVertical) {
        const int y = int(r.height() - r.height() * f);
        painter.drawLine(1, y, r.width() - 1, y);
    } else {
        const int x = int(r.width() * f);
        painter.drawLine(x, 1, x, r.height() - 1);
    }
}

void TChartVolume::paintEvent(QPaintEvent *)
{
    const QRect r(QPoint(0, 0), contentsRect().size());
    QPainter painter(this);
    painter.translate(contentsRect().topLeft());
    painter.setPen(markPen(Qt::black, 1.0));
    painter.fillRect(r, Qt::white);

    QColor bar = m_colour;
    // The limits themselves count as good: with a maximum of -12, a volume of -12 keeps the normal
    // colour.
    if (m_volume > m_maxGoodVolume)
        bar = m_tooLoudColour;
    else if (m_volume < m_minGoodVolume)
        bar = m_tooQuietColour;
    const int length = barLength();
    if (m_orientation == oVertical) {
        // The bar is a single line as thick as the meter. Flat caps matter, because square ones
        // would lengthen it by half that thickness.
        painter.setPen(QPen(QBrush(bar), r.width(), Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
        painter.drawLine(r.width() / 2, r.height() - length, r.width() / 2, r.height());
    } else {
        painter.setPen(QPen(QBrush(bar), r.height(), Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
        painter.drawLine(0, r.height() / 2, length, r.height() / 2);
    }

    painter.setPen(markPen(Qt::gray, 1.0));
    for (float level : drawnTickLevels())
        drawLevelLine(painter, level, r);

    // The limit lines are drawn after the bar and ticks so they stay visible at high volume.
    painter.setPen(markPen(m_indicatorLineColour, 2.0));
    drawLevelLine(painter, m_minGoodVolume, r);
    drawLevelLine(painter, m_maxGoodVolume, r);
}
