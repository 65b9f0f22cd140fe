/*
 * Sets out the calls a paint target has to supply, from symbols, text and shapes to font, pen and
 * transform. All are pure virtual, so a concrete canvas must implement each of them, and drawing
 * code can work without knowing which one it paints on.
 */
#pragma once
// The drawing interface every notation symbol paints through.

class QColor;
// Only pointers and references to these types appear below, so declarations are enough and no Qt
// header is pulled in.
class QFont;
class QString;
class QTextDocument;
struct TNotationTextItem;

class TCanvas {
public:
    virtual void drawSymbol(int x, int y, int symbolId, const QColor& colour) = 0;
    virtual void drawTextDocument(int x, int y, QTextDocument* document) = 0;
    virtual void drawShape(int x, int y, int w, int h, int penWidth, const QColor& penColour,
                           const QColor& fillColour) = 0;
    virtual void drawLine(int x1, int y1, int x2, int y2, int width, const QColor& colour) = 0;
    virtual void drawPoint(int x, int y) = 0;
    virtual void drawFramedRect(int x, int y, int w, int h, int penWidth, const QColor& penColour,
                                const QColor& fillColour) = 0;
    virtual void drawPolygon(int x, int y, int height, int halfWidth, const QColor& colour) = 0;
    virtual void drawStyledText(int dx, int dy, const TNotationTextItem& item, const QColor& colour) = 0;
    virtual void drawTextInRect(int x, int y, int w, int h, int flags, const QString& text) = 0;
    virtual void drawText(int x, int y, const QString& text) = 0;
    virtual void drawCurve(int x1, int y1, int x2, int y2, bool above, const QColor& colour) = 0;
    virtual void fillRect(int x, int y, int w, int h, const QColor& colour) = 0;
    virtual void save() = 0;
    virtual void restore() = 0;
    virtual void setAntialiasing(bool on) = 0;
    virtual void setFont(const QFont& font) = 0;
    virtual void setPenColor(const QColor& colour) = 0;
    // Drawing positions are whole numbers while scale and translate take doubles, so fractional
    // placement has to come from the transform.
    virtual void scale(double sx, double sy) = 0;
    virtual void translate(double dx, double dy) = 0;
    virtual double verticalScale() = 0;

protected:
    // Canvases are small values made around one paint pass, never deleted through the interface.
    ~TCanvas() = default;
};
