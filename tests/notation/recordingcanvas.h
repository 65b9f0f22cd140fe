/*
 * Turns drawing calls into plain records in one list, so that a test can compare what was painted
 * without looking at pixels. The overrides pass an operation word and their numbers to one private
 * helper, and ofKind picks records out by that word. Some arguments are not kept: the second
 * colour of shapes and frames, the text document, and the amounts given to scale and translate.
 */
#pragma once
// A canvas that records every call with its arguments, for layout and painting checks.

#include "notation/canvas.h"
#include "notation/symbol.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QVector>

// The numbers stand in the order of the drawing call's parameters, with flags stored as 1 or 0.
// The colour is invalid when the call has none.
struct TCanvasCall {
    QString op;
    QVector<int> args;
    QColor colour;
    QString text;
};

class TRecordingCanvas : public TCanvas {
public:
    QVector<TCanvasCall> calls;
    // Set by the test itself; a recorded scale call does not change it.
    double vScale = 1.0;

    // Keeps the order of painting and returns copies. A word that was never recorded gives an
    // empty list.
    QVector<TCanvasCall> ofKind(const QString& op) const
    {
        QVector<TCanvasCall> out;
        for (const TCanvasCall& c : calls)
            if (c.op == op)
                out << c;
        return out;
    }

    void drawSymbol(int x, int y, int id, const QColor& c) override { add("symbol", {x, y, id}, c); }
    void drawTextDocument(int x, int y, QTextDocument*) override { add("document", {x, y}); }
    void drawShape(int x, int y, int w, int h, int pw, const QColor& pc, const QColor&) override
    {
        add("shape", {x, y, w, h, pw}, pc);
    }
    void drawLine(int x1, int y1, int x2, int y2, int w, const QColor& c) override
    {
        add("line", {x1, y1, x2, y2, w}, c);
    }
    void drawPoint(int x, int y) override { add("point", {x, y}); }
    void drawFramedRect(int x, int y, int w, int h, int pw, const QColor& pc, const QColor&) override
    {
        add("frame", {x, y, w, h, pw}, pc);
    }
    void drawPolygon(int x, int y, int h, int hw, const QColor& c) override { add("polygon", {x, y, h, hw}, c); }
    void drawStyledText(int dx, int dy, const TNotationTextItem& item, const QColor& c) override
    {
        // Stores the final position: dx 5 with item.x 10 is recorded as 15.
        add("styledText", {dx + item.x, dy + item.y, item.style}, c, item.text);
    }
    void drawTextInRect(int x, int y, int w, int h, int f, const QString& t) override
    {
        add("textInRect", {x, y, w, h, f}, QColor(), t);
    }
    void drawText(int x, int y, const QString& t) override { add("text", {x, y}, QColor(), t); }
    void drawCurve(int x1, int y1, int x2, int y2, bool above, const QColor& c) override
    {
        add("curve", {x1, y1, x2, y2, above ? 1 : 0}, c);
    }
    void fillRect(int x, int y, int w, int h, const QColor& c) override { add("fill", {x, y, w, h}, c); }
    void save() override { add("save", {}); }
    void restore() override { add("restore", {}); }
    void setAntialiasing(bool on) override { add("antialiasing", {on ? 1 : 0}); }
    // A font sized in points has a pixel size of -1, and that is what is recorded.
    void setFont(const QFont& f) override { add("font", {f.pixelSize()}, QColor(), f.family()); }
    void setPenColor(const QColor& c) override { add("pen", {}, c); }
    void scale(double, double) override { add("scale", {}); }
    void translate(double, double) override { add("translate", {}); }
    double verticalScale() override { return vScale; }

private:
    void add(const char* op, QVector<int> args, const QColor& c = QColor(), const QString& t = QString())
    {
        calls.append({QString::fromLatin1(op), args, c, t});
    }
};
