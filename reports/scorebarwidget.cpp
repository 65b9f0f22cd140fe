/*
 * Paints a percentage as a bar inside a rounded shape. The setters store a value and ask for a
 * repaint, so several changes in a row can end in one paint; the geometry is worked out afresh in
 * paintEvent. There the rounded clip is set first, then the style draws the widget's background,
 * and the bar goes on top.
 */
#include "reports/scorebarwidget.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

TScoreBarWidget::TScoreBarWidget(QWidget *parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

void TScoreBarWidget::setPercent(double percent)
{
    m_percent = int(percent);
    update();
}

void TScoreBarWidget::setBorderWidth(int width)
{
    m_borderWidth = width;
    update();
}

void TScoreBarWidget::setBorderRadius(int radius)
{
    m_borderRadius = radius;
    update();
}

void TScoreBarWidget::setAntiAlias(bool on)
{
    m_antiAlias = on;
    update();
}

void TScoreBarWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, m_antiAlias);
    painter.setRenderHint(QPainter::Antialiasing, m_antiAlias);

    const QRectF rect(contentsRect());
    const qreal left = rect.left();
    const qreal top = rect.top();
    const qreal right = rect.right();
    const qreal bottom = rect.bottom();
    const qreal w = m_borderWidth;
    const qreal h = w / 2;
    const qreal r = m_borderRadius;
    // Side of the arc boxes. The path follows the middle of the border: radius 15 and width 2 give
    // 28, an arc of radius 14.
    const qreal d = 2 * r - w;

    QPainterPath path;
    path.moveTo(left + r, top + h);
    path.lineTo(right - r, top + h);
    path.arcTo(QRectF(right - h - d, top + h, d, d), 90, -90);
    path.lineTo(right - h, bottom - r);
    path.arcTo(QRectF(right - h - d, bottom - h - d, d, d), 0, -90);
    path.lineTo(left + r, bottom - h);
    path.arcTo(QRectF(left + h, bottom - h - d, d, d), 270, -90);
    path.lineTo(left + h, top + r);
    path.arcTo(QRectF(left + h, top + h, d, d), 180, -90);
    path.closeSubpath();
    painter.setClipPath(path, Qt::ReplaceClip);

    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);

    if (m_borderWidth == 0)
        painter.setPen(Qt::NoPen);
    QRectF bar(contentsRect());
    // The percentage is not clamped: 50 on a width of 200 gives 100, while 150 gives 300 and the
    // clip cuts the excess.
    bar.setWidth(bar.width() * m_percent / 100);
    painter.setBrush(option.palette.brush(QPalette::WindowText));
    painter.drawRect(bar);
}
