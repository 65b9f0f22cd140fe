/*
 * Draws score elements by turning canvas calls into QPainter calls. Glyphs and styled text are
 * looked up by number first, and an unknown number draws nothing. The painter is the only state:
 * most calls set the pen, brush or font they need and leave it set, so the order of calls matters
 * to those that rely on what is current, such as drawPoint. Scaling and translation add up in the
 * painter until restore() brings back the saved state.
 */
#include "notation/canvasqt.h"

#include "notation/musicfont.h"
#include "notation/symbol.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>

void TCanvasQt::drawSymbol(int x, int y, int symbolId, const QColor& colour)
{
    const TNotationGlyph* g = glyphEntry(symbolId);
    if (!g)
        return;
    m_painter->setPen(colour);
    m_painter->setFont(g->font);
    const int left = x + g->bounds.left + g->offset.x - g->inkLeft;
    const QString ch(QChar(g->character));
    if (symbolId != 55) {
        m_painter->drawText(left, y + g->offset.y, ch);
        return;
    }
    // Symbol 55 is the glyph with two vertical lines on either side, so the character moves 2
    // units right to make room for the left pair.
    m_painter->drawText(left + 2, y + g->offset.y, ch);
    const int l = left;
    const int r = x + g->bounds.right + g->offset.x;
    // Integer halving: bounds from -5 to 6 give 11 / 2 = 5, so the lines run from 5 above to 5
    // below the offset position. Below a scale of 0.8 they start one unit higher.
    const int half = (g->bounds.bottom - g->bounds.top) / 2;
    int top = y + g->offset.y - half;
    if (verticalScale() < 0.8)
        top -= 1;
    const int bottom = y + g->offset.y + half;
    for (int bx : {l, l + 2, r - 3, r - 1})
        drawLine(bx, top, bx, bottom, 1, colour);
}

void TCanvasQt::drawTextDocument(int x, int y, QTextDocument* document)
{
    if (!document)
        return;
    m_painter->save();
    m_painter->translate(x, y);
    // The null rectangle means no clipping, so the whole document is drawn from the translated
    // origin.
    document->drawContents(m_painter, QRectF());
    m_painter->restore();
}

void TCanvasQt::drawShape(int x, int y, int w, int h, int penWidth, const QColor& penColour,
                          const QColor& fillColour)
{
    m_painter->setPen(QPen(QBrush(penColour), penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    m_painter->setBrush(QBrush(fillColour, Qt::SolidPattern));
    m_painter->drawRect(x, y, w, h);
}

void TCanvasQt::drawLine(int x1, int y1, int x2, int y2, int width, const QColor& colour)
{
    int penWidth = width;
    // A pen of width 0 is cosmetic: it stays one pixel wide under any scale, so thin lines don't
    // fade when the score is shrunk. Above a scale of 2.0 the line keeps width 1 and thickens with
    // the score.
    if (width == 1 && verticalScale() <= 2.0)
        penWidth = 0;
    m_painter->setPen(QPen(QBrush(colour), penWidth, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
    m_painter->drawLine(x1, y1, x2, y2);
}

void TCanvasQt::drawPoint(int x, int y) { m_painter->drawPoint(x, y); }

void TCanvasQt::drawFramedRect(int x, int y, int w, int h, int penWidth, const QColor& penColour,
                               const QColor& fillColour)
{
    drawShape(x, y, w, h, penWidth, penColour, fillColour);
}

void TCanvasQt::drawPolygon(int x, int y, int height, int halfWidth, const QColor& colour)
{
    m_painter->setPen(Qt::NoPen);
    m_painter->setBrush(QBrush(colour, Qt::SolidPattern));
    // The tip is at (x, y) and the base lies height below it; a halfWidth of 5 puts the base
    // corners at x - 4 and x + 4.
    const QPoint points[3] = {QPoint(x, y), QPoint(x + halfWidth - 1, y + height),
                              QPoint(x - halfWidth + 1, y + height)};
    m_painter->drawPolygon(points, 3, Qt::OddEvenFill);
}

void TCanvasQt::drawStyledText(int dx, int dy, const TNotationTextItem& item, const QColor& colour)
{
    const TNotationFontStyle* style = textStyleEntry(item.style);
    if (!style)
        return;
    m_painter->setFont(style->screenFont);
    // Styles numbered 100 and up bring their own colour; the lower ones take the caller's.
    m_painter->setPen(item.style >= 100 ? style->colour : colour);
    const int x = dx + item.x + item.offset.x;
    const int y = dy + item.y + item.offset.y;
    // For a tight style y is the text's baseline, while in the other branch it is the top of the
    // rectangle.
    if (style->tight) {
        m_painter->drawText(x, y, item.text);
        return;
    }
    m_painter->drawText(QRect(x, y, item.bounds.right - item.bounds.left, item.bounds.bottom - item.bounds.top),
                        style->textFlags | Qt::AlignTop | Qt::TextDontClip, item.text);
}

void TCanvasQt::drawTextInRect(int x, int y, int w, int h, int flags, const QString& text)
{
    m_painter->setPen(QPen());
    m_painter->drawText(QRect(x, y, w, h), flags, text);
}

void TCanvasQt::drawText(int x, int y, const QString& text)
{
    // A default pen is black, so a colour given to setPenColor has no effect on this text.
    m_painter->setPen(QPen());
    m_painter->drawText(x, y, text);
}

void TCanvasQt::drawCurve(int x1, int y1, int x2, int y2, bool above, const QColor& colour)
{
    const int mx = midpoint(x1, x2);
    const int my = midpoint(y1, y2);
    // The outline goes out along one curve and back along another whose control point is 2 units
    // away, which makes a sliver pointed at both ends. With both ends and my at 100, the upper
    // curves pass the middle at 91.5 and 92.5, one unit apart.
    QPainterPath path(QPointF(x1, y1));
    if (above) {
        path.quadTo(mx, my - 17, x2, y2);
        path.quadTo(mx, my - 15, x1, y1);
    } else {
        path.quadTo(mx, my + 15, x2, y2);
        path.quadTo(mx, my + 17, x1, y1);
    }
    m_painter->save();
    m_painter->setRenderHint(QPainter::Antialiasing, true);
    m_painter->fillPath(path, QBrush(colour, Qt::SolidPattern));
    m_painter->restore();
}

void TCanvasQt::fillRect(int x, int y, int w, int h, const QColor& colour)
{
    m_painter->fillRect(QRect(x, y, w, h), QBrush(colour, Qt::SolidPattern));
}

void TCanvasQt::save() { m_painter->save(); }
void TCanvasQt::restore() { m_painter->restore(); }

void TCanvasQt::setAntialiasing(bool on)
{
    m_painter->setRenderHint(QPainter::Antialiasing, on);
    // Text stays smoothed even when the shapes are not.
    m_painter->setRenderHint(QPainter::TextAntialiasing, true);
}

void TCanvasQt::setFont(const QFont& font) { m_painter->setFont(font); }
void TCanvasQt::setPenColor(const QColor& colour) { m_painter->setPen(QPen(QBrush(colour), 1)); }
void TCanvasQt::scale(double sx, double sy) { m_painter->scale(sx, sy); }
void TCanvasQt::translate(double dx, double dy) { m_painter->translate(dx, dy); }
// Follows scale(), save() and restore(), so drawLine and drawSymbol adapt to the zoom in force at
// that moment.
double TCanvasQt::verticalScale() { return m_painter->worldTransform().m22(); }
