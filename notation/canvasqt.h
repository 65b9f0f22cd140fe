/*
 * Declares the canvas that sends the abstract drawing calls to a Qt painter. Its methods hold no
 * drawing state of their own, so pen, brush, font and transform live in the painter and carry over
 * from one call to the next.
 */
#pragma once
// The drawing interface on an open QPainter (not owned).

#include "notation/canvas.h"

class QPainter;

class TCanvasQt final : public TCanvas {
public:
    // The painter must be non-null and active for as long as the canvas draws, since the methods
    // use it without a check.
    explicit TCanvasQt(QPainter* painter) : m_painter(painter) {}

    void drawSymbol(int x, int y, int symbolId, const QColor& colour) override;
    void drawTextDocument(int x, int y, QTextDocument* document) override;
    void drawShape(int x, int y, int w, int h, int penWidth, const QColor& penColour,
                   const QColor& fillColour) override;
    void drawLine(int x1, int y1, int x2, int y2, int width, const QColor& colour) override;
    void drawPoint(int x, int y) override;
    void drawFramedRect(int x, int y, int w, int h, int penWidth, const QColor& penColour,
                        const QColor& fillColour) override;
    void drawPolygon(int x, int y, int height, int halfWidth, const QColor& colour) override;
    void drawStyledText(int dx, int dy, const TNotationTextItem& item, const QColor& colour) override;
    void drawTextInRect(int x, int y, int w, int h, int flags, const QString& text) override;
    void drawText(int x, int y, const QString& text) override;
    void drawCurve(int x1, int y1, int x2, int y2, bool above, const QColor& colour) override;
    void fillRect(int x, int y, int w, int h, const QColor& colour) override;
    void save() override;
    void restore() override;
    void setAntialiasing(bool on) override;
    void setFont(const QFont& font) override;
    void setPenColor(const QColor& colour) override;
    void scale(double sx, double sy) override;
    void translate(double dx, double dy) override;
    double verticalScale() override;

    // Gives direct access to the same painter; whatever is changed through it also affects later
    // canvas calls.
    QPainter* painter() const { return m_painter; }

private:
    // Not deleted here; the creator must keep it alive longer than the canvas.
    QPainter* m_painter;
};
