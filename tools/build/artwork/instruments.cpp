// Pictures of the instruments for the lesson bundle: one drawing for each
// kind of instrument, 240 x 240 and twice that for high-density screens.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>
#include <QtMath>
#include <functional>

namespace {

// Draws pictures of instruments with QPainter and saves them as PNG files listed in a Qt resource
// file. drawings() ties each file name to a Drawing, and renderInstrumentPictures runs every
// Drawing twice on a fresh transparent image, at scale 1 and 2. The drawings share a 240 x 240
// canvas with y growing downwards and paint from back to front, so the order of calls decides what
// covers what. The painter keeps the last pen and brush between calls, and some drawings rely on
// that. Drawings that move, scale or turn the painter restore it before they return.
typedef std::function<void(QPainter &)> Drawing;

const QColor outline(40, 30, 24);

QColor wood() { return QColor("#B8692E"); }
QColor darkWood() { return QColor("#6B3A1C"); }
QColor brass() { return QColor("#D9A93A"); }
QColor silver() { return QColor("#C9CDD3"); }
QColor ebony() { return QColor("#26231F"); }
QColor skin() { return QColor("#F2EBD9"); }

// Makes a rounded look with four stops: dark edge, highlight at 35%, plain colour at 60%, darker
// far edge. The gradient lies in the painter's coordinates, not relative to the shape, so r should
// match the bounds of what is filled. For r from x 20 to 120 the highlight falls at x 55. By
// default it runs left to right and only x matters; with vertical set it runs top to bottom and
// only y matters.
QBrush shaded(const QRectF &r, const QColor &c, bool vertical = false)
{
    QLinearGradient g(r.topLeft(), vertical ? r.bottomLeft() : r.topRight());
    g.setColorAt(0, c.darker(135));
    g.setColorAt(0.35, c.lighter(125));
    g.setColorAt(0.6, c);
    g.setColorAt(1, c.darker(150));
    return g;
}

// Fills and strokes in one call and leaves this pen and brush on the painter. The pen width is in
// painter units, so it shrinks with a scaled drawing: 1.6 under a scale of 0.5 comes out as 0.8.
void shape(QPainter &p, const QPainterPath &path, const QBrush &brush, qreal pen = 1.6)
{
    p.setPen(QPen(outline, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(brush);
    p.drawPath(path);
}

// The gradient gets the same rectangle as the path, so the shading always fits the box. A radius
// of half the height gives fully round ends, as claves() uses with 9 on a height of 18.
void box(QPainter &p, const QRectF &r, const QColor &c, qreal radius = 2, bool vertical = false)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    shape(p, path, shaded(r, c, vertical));
}

// Takes a brush instead of a colour, so callers can pass a flat colour, a dome() or a shaded()
// gradient.
void ellipse(QPainter &p, const QRectF &r, const QBrush &b, qreal pen = 1.6)
{
    QPainterPath path;
    path.addEllipse(r);
    shape(p, path, b, pen);
}

// Round caps add half the width beyond both end points. It changes the pen but not the brush.
void line(QPainter &p, QPointF a, QPointF b, const QColor &c, qreal w)
{
    p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
}

// The highlight sits up and to the left of the centre, as if lit from there: for a 100 x 100
// rectangle at the origin it is at (32, 30) with radius 70. The radius comes from the width alone,
// so a wide flat shape is shaded by a circle larger than its height. As with shaded(), the
// position is in painter coordinates.
QRadialGradient dome(const QRectF &r, const QColor &c)
{
    QRadialGradient g(r.center() - QPointF(r.width() * 0.18, r.height() * 0.2), r.width() * 0.7);
    g.setColorAt(0, c.lighter(145));
    g.setColorAt(0.6, c);
    g.setColorAt(1, c.darker(160));
    return g;
}

// Keys seen from the front: white keys with black keys in the 2-3 pattern.
void keyboard(QPainter &p, const QRectF &r, int whites)
{
    // Key width follows from the count, so a caller fits any number of white keys into r; 21 keys
    // on 184 units are about 8.8 wide.
    const qreal w = r.width() / whites;
    p.setPen(QPen(outline, 0.8));
    for (int i = 0; i < whites; ++i) {
        p.setBrush(QColor("#FBFAF5"));
        p.drawRect(QRectF(r.left() + i * w, r.top(), w, r.height()));
    }
    p.setBrush(ebony());
    // Black key i straddles the border between white keys i and i + 1, from i + 0.65 to i + 1.35
    // key widths. The loop ends one short so that none hangs over the right edge.
    for (int i = 0; i < whites - 1; ++i) {
        // Counting from 0 at the left, there is no black key after white keys 2 and 6 of each
        // seven. Seven white keys thus get black keys after 0, 1, 3, 4 and 5, which makes the 2-3
        // grouping.
        const int n = i % 7;
        if (n == 2 || n == 6)
            continue;
        p.drawRect(QRectF(r.left() + (i + 0.65) * w, r.top(), w * 0.7, r.height() * 0.6));
    }
}

// --- keyboards -----------------------------------------------------------

void grandPiano(QPainter &p)
{
    // The lid and its prop come first, so the case drawn next covers their lower edge at y 100.
    QPainterPath lid;
    lid.moveTo(40, 96);
    lid.lineTo(150, 28);
    lid.lineTo(214, 70);
    lid.lineTo(206, 100);
    lid.closeSubpath();
    shape(p, lid, shaded(QRectF(40, 28, 174, 72), ebony(), true));
    line(p, QPointF(120, 100), QPointF(160, 52), outline, 2);
    QPainterPath caseShape;
    caseShape.moveTo(30, 100);
    caseShape.lineTo(210, 100);
    caseShape.cubicTo(226, 104, 224, 132, 200, 136);
    caseShape.lineTo(30, 136);
    caseShape.closeSubpath();
    shape(p, caseShape, shaded(QRectF(30, 100, 196, 36), ebony(), true));
    box(p, QRectF(30, 136, 100, 14), QColor("#3A3530"), 1, true);
    keyboard(p, QRectF(33, 138, 94, 11), 22);
    // The legs hang from y 136, the underside of the case.
    for (qreal x : {40.0, 120.0, 196.0}) {
        QPainterPath leg;
        leg.addRoundedRect(QRectF(x - 5, 136, 10, 70), 3, 3);
        shape(p, leg, shaded(QRectF(x - 5, 136, 10, 70), ebony()));
    }
    line(p, QPointF(92, 200), QPointF(100, 200), brass(), 4);
}

// The flag selects between two looks: a dark case with a display and six knobs, or a plain red
// case. orchestraHit() draws the first one as its lower half, so changes here show up there too.
void electricPiano(QPainter &p, bool knobs)
{
    box(p, QRectF(20, 92, 200, 52), knobs ? QColor("#3C4046") : QColor("#A8322B"), 6, true);
    keyboard(p, QRectF(28, 112, 184, 28), 21);
    if (knobs) {
        box(p, QRectF(30, 97, 46, 12), QColor("#5AC8E8"), 2, true);
        for (int i = 0; i < 6; ++i)
            ellipse(p, QRectF(90 + i * 20, 97, 11, 11), dome(QRectF(90 + i * 20, 97, 11, 11), silver()), 1);
    }
    // The crossed legs start at y 144, the bottom edge of the case (92 + 52).
    line(p, QPointF(60, 144), QPointF(180, 214), ebony(), 6);
    line(p, QPointF(180, 144), QPointF(60, 214), ebony(), 6);
}

// Built from the back forwards: open lid, case, key box, legs. The lid has its own diagonal
// gradient because its light inner side is what shows.
void harpsichord(QPainter &p)
{
    QPainterPath lid;
    lid.moveTo(34, 100);
    lid.lineTo(118, 40);
    lid.lineTo(222, 86);
    lid.lineTo(214, 104);
    lid.closeSubpath();
    QLinearGradient inside(34, 40, 222, 104);
    inside.setColorAt(0, QColor("#E7C98E"));
    inside.setColorAt(1, QColor("#B88A45"));
    shape(p, lid, inside);
    QPainterPath caseShape;
    caseShape.moveTo(26, 100);
    caseShape.lineTo(220, 100);
    caseShape.lineTo(220, 126);
    caseShape.lineTo(26, 134);
    caseShape.closeSubpath();
    shape(p, caseShape, shaded(QRectF(26, 100, 194, 34), QColor("#7A2E22"), true));
    // The box is 20 high and holds two rows of keys 7 high, at 136 to 143 and 145 to 152, with a
    // gap of 2 between them.
    box(p, QRectF(26, 134, 92, 20), QColor("#4A2616"), 1, true);
    keyboard(p, QRectF(29, 136, 86, 7), 20);
    keyboard(p, QRectF(29, 145, 86, 7), 20);
    for (qreal x : {36.0, 108.0, 208.0})
        box(p, QRectF(x - 4, 128, 8, 76), QColor("#7A2E22"), 3);
}

// The cabinet and panel go down first, then the bars, two keyboards and the row of pedals on top
// of them.
void organ(QPainter &p)
{
    box(p, QRectF(40, 60, 160, 150), wood(), 4, true);
    box(p, QRectF(46, 66, 148, 36), darkWood(), 2, true);
    // One colour for each bar. The loop below reads indices 0 to 8, so its limit and this list
    // have to change together.
    const QColor bar[] = {QColor("#8B1E1E"), QColor("#8B1E1E"), QColor("#F5F0E6"), QColor("#F5F0E6"),
                          ebony(), QColor("#F5F0E6"), ebony(), ebony(), QColor("#F5F0E6")};
    // Bar lengths repeat 20, 24, 28. The longest ends at y 100, just inside the panel that ends at
    // 102.
    for (int i = 0; i < 9; ++i)
        box(p, QRectF(60 + i * 14, 72, 8, 20 + (i % 3) * 4), bar[i], 1, true);
    box(p, QRectF(36, 104, 168, 18), ebony(), 1, true);
    keyboard(p, QRectF(40, 107, 160, 12), 22);
    box(p, QRectF(36, 124, 168, 18), ebony(), 1, true);
    keyboard(p, QRectF(40, 127, 160, 12), 22);
    for (int i = 0; i < 9; ++i)
        box(p, QRectF(50 + i * 16, 196, 12, 12), wood().darker(130), 1);
}

// Two keyboards of 14 white keys sit in the case, and eleven pipes stand on its top edge at y 150.
void pipeOrgan(QPainter &p)
{
    box(p, QRectF(24, 150, 192, 64), darkWood(), 3, true);
    keyboard(p, QRectF(66, 168, 108, 12), 14);
    keyboard(p, QRectF(66, 184, 108, 12), 14);
    for (int i = 0; i < 11; ++i) {
        // Distance from the middle pipe, which gives a symmetrical row: the middle pipe is 120
        // high, and each step outwards takes off 17, down to 35 at both ends.
        const int d = qAbs(i - 5);
        const qreal h = 120 - d * 17;
        const qreal x = 30 + i * 17;
        QRectF r(x, 150 - h, 12, h);
        box(p, r, silver(), 1);
        // The mouth is placed at 30% of the pipe's height, so it rises and falls with the pipe.
        // The path stays open: the fill closes it, but the lower edge gets no stroke.
        QPainterPath mouth;
        mouth.moveTo(x + 2, 150 - h * 0.3);
        mouth.lineTo(x + 6, 150 - h * 0.3 - 6);
        mouth.lineTo(x + 10, 150 - h * 0.3);
        shape(p, mouth, QColor("#333"), 1);
    }
}

// Left to right: keyboard side, ten bellows folds, button side. Both end boxes span y 56 to 188,
// and the fold tips reach the same two heights.
void accordion(QPainter &p)
{
    box(p, QRectF(24, 56, 44, 132), QColor("#B0272B"), 5, true);
    // The keys run downwards here, which keyboard() cannot do, so its rule of skipping positions 2
    // and 6 is repeated with y in place of x.
    for (int i = 0; i < 12; ++i) {
        p.setPen(QPen(ebony(), 0.8));
        p.setBrush(QColor("#FBFAF5"));
        p.drawRect(QRectF(30, 62 + i * 10, 32, 10));
        if (i % 7 != 2 && i % 7 != 6) {
            p.setBrush(ebony());
            p.drawRect(QRectF(30, 68 + i * 10, 19, 7));
        }
    }
    // Ten folds of width 10 fill x 70 to 170, between the boxes that end at 68 and start at 172.
    // Alternating greys keep neighbours apart.
    for (int i = 0; i < 10; ++i) {
        QPainterPath fold;
        const qreal x = 70 + i * 10;
        fold.moveTo(x, 62);
        fold.lineTo(x + 5, 56);
        fold.lineTo(x + 10, 62);
        fold.lineTo(x + 10, 182);
        fold.lineTo(x + 5, 188);
        fold.lineTo(x, 182);
        fold.closeSubpath();
        shape(p, fold, shaded(QRectF(x, 56, 10, 132), i % 2 ? QColor("#2B2B2B") : QColor("#4A4A4A")), 1);
    }
    box(p, QRectF(172, 56, 44, 132), QColor("#B0272B"), 5, true);
    // Odd rows shift right by 4, giving a staggered grid. The furthest button ends at x 214, still
    // inside the box that ends at 216.
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 3; ++c)
            ellipse(p, QRectF(180 + c * 11 + (r % 2) * 4, 66 + r * 14, 8, 8), dome(QRectF(0, 0, 8, 8), QColor("#EEE")),
                    0.8);
}

// Two silver covers enclose a dark strip from y 118 to 134, and the holes are drawn inside that
// strip.
void harmonica(QPainter &p)
{
    box(p, QRectF(20, 100, 200, 18), silver(), 4, true);
    box(p, QRectF(24, 118, 192, 16), QColor("#444"), 1, true);
    box(p, QRectF(20, 134, 200, 18), silver(), 4, true);
    // Only the brush is changed; the holes are stroked with the outline pen left by the last box()
    // call.
    p.setBrush(ebony());
    for (int i = 0; i < 10; ++i)
        p.drawRoundedRect(QRectF(30 + i * 18.6, 121, 10, 10), 2, 2);
}

// --- tuned percussion ----------------------------------------------------

void bars(QPainter &p, const QColor &c, bool resonators, bool motor)
{
    // The two rails have their centres at y 117 and 173. They go first because the bars lie across
    // them.
    box(p, QRectF(18, 112, 204, 10), darkWood(), 2);
    box(p, QRectF(18, 168, 204, 10), darkWood(), 2);
    // Bars shrink from 92 to 45.8 units and stay centred on y 145, midway between the rails, so
    // both ends taper evenly. The last one starts at x 204.4.
    for (int i = 0; i < 12; ++i) {
        const qreal x = 24 + i * 16.4;
        const qreal h = 92 - i * 4.2;
        // Resonators are drawn before their bar, so the bar hides the top of the tube. Their
        // lengths fall from 48 to 20.5 along with the bars.
        if (resonators)
            box(p, QRectF(x + 3, 176, 7, 48 - i * 2.5), c == wood() ? QColor("#9A9A9A") : silver(), 1);
        box(p, QRectF(x, 145 - h / 2, 13, h), c, 2);
        // Set again on each pass because box() leaves its gradient as the brush. The pen is still
        // the outline from box().
        p.setBrush(outline);
        p.drawEllipse(QPointF(x + 6.5, 117), 1.6, 1.6);
        p.drawEllipse(QPointF(x + 6.5, 173), 1.6, 1.6);
    }
    // The motor shaft is drawn after the loop so that it runs across the front of the resonators.
    if (motor)
        line(p, QPointF(18, 200), QPointF(222, 200), QColor("#666"), 3);
    // The two mallets come last and lie over the bars.
    line(p, QPointF(150, 40), QPointF(120, 96), darkWood(), 3);
    ellipse(p, QRectF(112, 90, 14, 14), dome(QRectF(112, 90, 14, 14), QColor("#3050A0")));
    line(p, QPointF(190, 44), QPointF(170, 98), darkWood(), 3);
    ellipse(p, QRectF(162, 92, 14, 14), dome(QRectF(162, 92, 14, 14), QColor("#3050A0")));
}

// A frame of one beam and two posts, with nine tubes hung between the posts.
void tubularBells(QPainter &p)
{
    box(p, QRectF(30, 24, 180, 10), darkWood(), 2);
    box(p, QRectF(30, 24, 8, 196), darkWood(), 2);
    box(p, QRectF(202, 24, 8, 196), darkWood(), 2);
    for (int i = 0; i < 9; ++i) {
        // Tubes start at x 48 and end at x 195, between the posts at 38 and 202. Lengths drop by
        // 10, from 170 to 90.
        const qreal x = 48 + i * 17;
        box(p, QRectF(x, 36, 11, 170 - i * 10), brass(), 2);
        // The cap is one unit wider than the tube on both sides and is drawn after it, so it
        // covers the tube's upper end.
        box(p, QRectF(x - 1, 36, 13, 8), brass().darker(120), 2);
    }
    line(p, QPointF(150, 200), QPointF(196, 168), darkWood(), 4);
    box(p, QRectF(138, 196, 20, 12), QColor("#ddd"), 4);
}

// The lid meets the box at y 110, and the box is drawn second to cover the join.
void musicBox(QPainter &p)
{
    QPainterPath lid;
    lid.moveTo(40, 110);
    lid.lineTo(60, 48);
    lid.lineTo(200, 48);
    lid.lineTo(200, 110);
    lid.closeSubpath();
    shape(p, lid, shaded(QRectF(40, 48, 160, 62), QColor("#C89B62"), true));
    box(p, QRectF(30, 110, 180, 80), wood(), 4, true);
    box(p, QRectF(44, 118, 120, 28), QColor("#DDD"), 2, true);
    // Sixteen teeth at x 50 to 155 stay within the plate, which spans 44 to 164.
    for (int i = 0; i < 16; ++i)
        line(p, QPointF(50 + i * 7, 122), QPointF(50 + i * 7, 142), QColor("#888"), 2);
    // The crank is two lines sharing the point (226, 150); their round caps form the elbow.
    line(p, QPointF(210, 150), QPointF(226, 150), QColor("#777"), 3);
    line(p, QPointF(226, 150), QPointF(226, 172), QColor("#777"), 3);
    ellipse(p, QRectF(221, 170, 10, 10), dome(QRectF(221, 170, 10, 10), QColor("#A33")));
}

// The handle and clapper are painted after the body, the handle overlapping its top by 2 units.
void bell(QPainter &p)
{
    QPainterPath b;
    // The right side mirrors the left about x 120, so a point at x has its partner at 240 - x: 70
    // goes with 170, and 46 with 194. Change both sides together to keep the bell even.
    b.moveTo(120, 50);
    b.cubicTo(80, 50, 80, 120, 70, 160);
    b.cubicTo(60, 176, 50, 178, 46, 186);
    b.lineTo(194, 186);
    b.cubicTo(190, 178, 180, 176, 170, 160);
    b.cubicTo(160, 120, 160, 50, 120, 50);
    shape(p, b, dome(QRectF(46, 50, 148, 136), brass()));
    box(p, QRectF(112, 26, 16, 26), darkWood(), 5);
    ellipse(p, QRectF(112, 186, 16, 16), dome(QRectF(112, 186, 16, 16), brass().darker(130)));
}

// Two cones joined by an arched handle and a stick. The cones share the base line y 150 and differ
// in height.
void agogo(QPainter &p)
{
    for (int i = 0; i < 2; ++i) {
        // The cone tops come out centred at (80, 60) and (160, 80), which are the two end points
        // of the handle path below.
        const qreal x = i ? 130 : 50;
        const qreal h = i ? 70 : 90;
        QPainterPath cone;
        cone.moveTo(x + 20, 150 - h);
        cone.lineTo(x, 150);
        cone.quadTo(x + 30, 162, x + 60, 150);
        cone.lineTo(x + 40, 150 - h);
        cone.closeSubpath();
        shape(p, cone, shaded(QRectF(x, 60, 60, 100), silver()));
    }
    QPainterPath handle;
    handle.moveTo(80, 60);
    handle.cubicTo(80, 20, 160, 20, 160, 80);
    // Without clearing the brush, the open arch would be filled with the gradient left by the last
    // cone.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor("#777"), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(handle);
    // The stick starts at y 34, just under the middle of the arch, which the curve passes at about
    // y 32.5.
    line(p, QPointF(120, 34), QPointF(120, 210), QColor("#777"), 6);
}

// The bowl is painted first, and the skin ellipse then covers its straight top edge, reaching 4
// units past it on both sides.
void timpani(QPainter &p)
{
    QPainterPath bowl;
    bowl.moveTo(30, 90);
    bowl.cubicTo(34, 170, 80, 186, 120, 186);
    bowl.cubicTo(160, 186, 206, 170, 210, 90);
    bowl.closeSubpath();
    shape(p, bowl, dome(QRectF(30, 60, 180, 140), QColor("#C8743A")));
    ellipse(p, QRectF(26, 74, 188, 32), QColor("#F6F1E4"));
    for (qreal x : {40.0, 80.0, 120.0, 160.0, 200.0})
        box(p, QRectF(x - 3, 96, 6, 22), silver(), 1);
    // The legs splay outwards: the one at x 70 ends at 54 and the one at 170 ends at 186.
    for (qreal x : {70.0, 170.0})
        line(p, QPointF(x, 176), QPointF(x + (x < 120 ? -16 : 16), 222), QColor("#666"), 5);
    box(p, QRectF(96, 204, 48, 12), QColor("#555"), 3);
}

// The shell starts at y 98, the middle height of the top ellipse, so the ellipse covers the
// shell's upper edge.
void steelDrum(QPainter &p)
{
    QRectF top(26, 50, 188, 96);
    box(p, QRectF(26, 98, 188, 90), silver(), 10);
    ellipse(p, top, dome(top, QColor("#D7DADF")));
    // Centres of the note fields. The loop turns each one into an ellipse 28 wide and 16 high,
    // flattened to suit the slanted view of the top.
    const QPointF spots[] = {{120, 76}, {76, 90}, {164, 90}, {98, 118}, {142, 118}, {56, 112}, {184, 112},
                             {120, 98}};
    for (const QPointF &c : spots) {
        QRectF r(c.x() - 14, c.y() - 8, 28, 16);
        ellipse(p, r, dome(r, QColor("#BFC3C9")), 1);
    }
}

// The board, sound hole and bridge go first, because the tines have to cross over the bridge at y
// 100 to 108.
void kalimba(QPainter &p)
{
    QPainterPath body;
    body.addRoundedRect(QRectF(50, 40, 140, 170), 20, 20);
    shape(p, body, shaded(QRectF(50, 40, 140, 170), wood()));
    ellipse(p, QRectF(104, 150, 32, 32), QColor("#3A2010"));
    box(p, QRectF(60, 100, 120, 8), QColor("#777"), 2);
    for (int i = 0; i < 9; ++i) {
        // Distance from the middle tine, so lengths run 30 to 70 and back to 30. Since 30 is added
        // to the height, every tine ends at y 134 whatever its length.
        const int d = qAbs(i - 4);
        const qreal len = 70 - d * 10;
        box(p, QRectF(66 + i * 12, 104 - len, 6, len + 30), silver(), 2);
    }
}

// --- strings -------------------------------------------------------------

void violinFamily(QPainter &p, qreal scale, bool endpin)
{
    // The instrument is drawn upright around the origin and then tilted to the left. The caller's
    // scale is multiplied by 0.8, so 0.78 becomes 0.624. The restore at the end is needed because
    // callers such as renderInstrumentPictures do not expect a changed transform.
    p.save();
    p.translate(120, 134);
    p.scale(scale * 0.8, scale * 0.8);
    p.rotate(-20);
    // The outline goes down the right side and back up the left with the same points and negated
    // x. An edit on one side needs the matching edit on the other.
    QPainterPath body;
    body.moveTo(0, -80);
    body.cubicTo(30, -82, 44, -70, 42, -48);
    body.cubicTo(40, -34, 26, -28, 28, -12);
    body.cubicTo(30, 4, 50, 14, 50, 44);
    body.cubicTo(50, 76, 26, 86, 0, 86);
    body.cubicTo(-26, 86, -50, 76, -50, 44);
    body.cubicTo(-50, 14, -30, 4, -28, -12);
    body.cubicTo(-26, -28, -40, -34, -42, -48);
    body.cubicTo(-44, -70, -30, -82, 0, -80);
    QRadialGradient varnish(QPointF(-14, 10), 90);
    varnish.setColorAt(0, QColor("#E08A3A"));
    varnish.setColorAt(0.7, QColor("#A8491A"));
    varnish.setColorAt(1, QColor("#5E2410"));
    shape(p, body, varnish);
    // The sound holes are open curves, so the varnish brush is cleared to stop them being filled.
    p.setPen(QPen(outline, 2.2));
    p.setBrush(Qt::NoBrush);
    QPainterPath f1, f2;
    f1.moveTo(-18, -14);
    f1.cubicTo(-24, 0, -12, 16, -20, 32);
    f2.moveTo(18, -14);
    f2.cubicTo(24, 0, 12, 16, 20, 32);
    p.drawPath(f1);
    p.drawPath(f2);
    // Fingerboard, scroll, bridge, tailpiece and strings follow in this order, because each may
    // lie over what came before.
    QPainterPath board;
    board.moveTo(-6, -120);
    board.lineTo(6, -120);
    board.lineTo(9, 20);
    board.lineTo(-9, 20);
    board.closeSubpath();
    shape(p, board, shaded(QRectF(-9, -120, 18, 140), ebony()));
    ellipse(p, QRectF(-9, -150, 18, 28), shaded(QRectF(-9, -150, 18, 28), QColor("#8A3A14")));
    box(p, QRectF(-12, 6, 24, 5), QColor("#E8D4A8"), 1);
    QPainterPath tail;
    tail.moveTo(-8, 40);
    tail.lineTo(8, 40);
    tail.lineTo(5, 80);
    tail.lineTo(-5, 80);
    tail.closeSubpath();
    shape(p, tail, ebony());
    // The strings fan out from x -3.6 to 3.6 at the top to -6 to 6 at the bottom, ending at y 44
    // on the tailpiece, which starts at 40.
    for (int i = 0; i < 4; ++i)
        line(p, QPointF(-3.6 + i * 2.4, -118), QPointF(-6 + i * 4, 44), QColor("#E8E8E8"), 0.8);
    // The pin continues from y 86, the lowest point of the body.
    if (endpin)
        line(p, QPointF(0, 86), QPointF(0, 112), QColor("#777"), 3);
    p.restore();
}

// Draws upright around the origin, then leans the neck to the left by 35 degrees. The classical
// flag changes nothing but the colour of the head; the body colour comes from the caller.
void guitarBody(QPainter &p, const QColor &top, bool classical)
{
    p.save();
    p.translate(120, 134);
    p.scale(0.84, 0.84);
    p.rotate(-35);
    // Symmetrical about x 0, so points on the two sides must be kept in step.
    QPainterPath body;
    body.moveTo(0, -30);
    body.cubicTo(34, -32, 40, -6, 30, 10);
    body.cubicTo(24, 20, 54, 34, 52, 64);
    body.cubicTo(50, 94, 24, 100, 0, 100);
    body.cubicTo(-24, 100, -50, 94, -52, 64);
    body.cubicTo(-54, 34, -24, 20, -30, 10);
    body.cubicTo(-40, -6, -34, -32, 0, -30);
    QRadialGradient g(QPointF(-10, 40), 80);
    g.setColorAt(0, top.lighter(120));
    g.setColorAt(1, top.darker(125));
    shape(p, body, g);
    ellipse(p, QRectF(-15, 12, 30, 30), QColor("#20150C"));
    box(p, QRectF(-16, 66, 32, 7), darkWood(), 2);
    // The neck ends at y 10, just above the sound hole that starts at 12, and covers the top of
    // the body.
    box(p, QRectF(-6, -120, 12, 130), darkWood().darker(120), 1);
    for (int f = 0; f < 8; ++f)
        line(p, QPointF(-6, -110 + f * 13), QPointF(6, -110 + f * 13), silver(), 1);
    QPainterPath head;
    head.moveTo(-7, -120);
    head.lineTo(-10, -152);
    head.lineTo(10, -152);
    head.lineTo(7, -120);
    head.closeSubpath();
    shape(p, head, classical ? QBrush(darkWood()) : QBrush(ebony()));
    // Six strings, from x -4 to 4 at the head to -5 to 5 at y 70, which is on the bridge (66 to
    // 73).
    for (int i = 0; i < 6; ++i)
        line(p, QPointF(-4 + i * 1.6, -120), QPointF(-5 + i * 2, 70), QColor("#EEE"), 0.7);
    p.restore();
}

// One body outline serves both instruments. The bass flag picks the colours, neck length, number
// of pickups, and number and thickness of strings.
void electricGuitar(QPainter &p, bool bass)
{
    p.save();
    p.translate(120, 134);
    p.scale(0.84, 0.84);
    p.rotate(-35);
    QPainterPath body;
    body.moveTo(-20, -20);
    body.cubicTo(-10, -40, -40, -60, -46, -30);
    body.cubicTo(-60, 10, -60, 70, -30, 90);
    body.cubicTo(-10, 100, 30, 100, 44, 80);
    body.cubicTo(60, 60, 40, 30, 46, 0);
    body.cubicTo(52, -30, 40, -60, 30, -40);
    body.cubicTo(24, -28, 12, -20, -20, -20);
    QRadialGradient g(QPointF(-10, 30), 90);
    g.setColorAt(0, bass ? QColor("#3E6FB8") : QColor("#E23A2E"));
    g.setColorAt(1, bass ? QColor("#1C335A") : QColor("#7A1410"));
    shape(p, body, g);
    // Neck, frets, head and strings are all placed from this length, so it can change alone. The
    // neck box is always neck + 30 long and ends at y 10 on the body.
    const qreal neck = bass ? 146 : 130;
    box(p, QRectF(-6, -20 - neck, 12, neck + 30), darkWood(), 1);
    // Ten frets share the neck length evenly: 13 units apart for 130, 14.6 for 146.
    for (int f = 0; f < 10; ++f)
        line(p, QPointF(-6, -10 - neck + f * neck / 10), QPointF(6, -10 - neck + f * neck / 10), silver(), 1);
    box(p, QRectF(-9, -46 - neck, 18, 28), ebony(), 3);
    const int pickups = bass ? 1 : 2;
    for (int i = 0; i < pickups; ++i)
        box(p, QRectF(-14, 10 + i * 26, 28, 9), ebony(), 2);
    box(p, QRectF(-12, 66, 24, 7), silver(), 1);
    const int strings = bass ? 4 : 6;
    for (int i = 0; i < strings; ++i) {
        // Spreads the strings evenly over x -4 to 4, 1.6 apart for six and about 2.7 for four.
        // Dividing by strings - 1 needs at least two strings. At the bridge the spread grows by
        // 1.6, to -6.4 and 6.4.
        const qreal x = -4 + i * 8.0 / (strings - 1);
        line(p, QPointF(x, -20 - neck), QPointF(x * 1.6, 70), QColor("#F0F0F0"), bass ? 1.1 : 0.7);
    }
    ellipse(p, QRectF(22, 52, 8, 8), dome(QRectF(22, 52, 8, 8), silver()));
    ellipse(p, QRectF(26, 66, 8, 8), dome(QRectF(26, 66, 8, 8), silver()));
    p.restore();
}

// The neck and soundboard are painted before the pillar and foot, which cover their ends. The
// strings come last.
void harp(QPainter &p)
{
    QPainterPath neck;
    neck.moveTo(58, 40);
    neck.cubicTo(110, 20, 150, 70, 200, 48);
    neck.lineTo(204, 62);
    neck.cubicTo(150, 86, 110, 40, 64, 56);
    neck.closeSubpath();
    shape(p, neck, shaded(QRectF(58, 20, 146, 66), QColor("#C8963E"), true));
    QPainterPath board;
    board.moveTo(200, 56);
    board.lineTo(212, 56);
    board.lineTo(112, 216);
    board.lineTo(94, 216);
    board.closeSubpath();
    shape(p, board, shaded(QRectF(94, 56, 118, 160), wood()));
    box(p, QRectF(48, 36, 16, 184), QColor("#C8963E"), 6);
    box(p, QRectF(40, 210, 80, 12), QColor("#C8963E"), 4, true);
    for (int i = 0; i < 12; ++i) {
        // Dividing by 13 for 12 strings keeps t between 1/13 and 12/13, so no string falls on the
        // pillar or the far corner.
        const qreal t = (i + 1) / 13.0;
        // A sine wave that roughly follows the curve of the neck. The lower ends rise in a
        // straight line with the soundboard, so the strings get shorter to the right: the first
        // ends near y 204, the last near 68.
        const qreal top = 50 + 20 * qSin(t * 3.2) - 10 * t;
        const QPointF a(64 + t * 136, top + 6);
        const QPointF b(64 + t * 136, 216 - t * 160);
        // Within each seven strings the first is red and the fourth blue, as harps commonly mark C
        // and F. Here that is strings 0 and 7, then 3 and 10.
        line(p, a, b, i % 7 == 0 ? QColor("#C02020") : (i % 7 == 3 ? QColor("#2040C0") : QColor("#EDE6D2")), 1.2);
    }
}

// The neck goes first so that the round body covers its lower end.
void banjo(QPainter &p)
{
    p.save();
    p.translate(120, 134);
    p.scale(0.84, 0.84);
    p.rotate(-35);
    box(p, QRectF(-6, -150, 12, 110), darkWood(), 1);
    box(p, QRectF(-9, -176, 18, 28), darkWood(), 3);
    ellipse(p, QRectF(-56, -44, 112, 112), dome(QRectF(-56, -44, 112, 112), silver()));
    // The skin is 96 wide on a 112 wide disc with the same centre, which leaves a silver rim of 8
    // units.
    ellipse(p, QRectF(-48, -36, 96, 96), QColor("#F3EEDF"));
    box(p, QRectF(-10, 30, 20, 5), darkWood(), 1);
    for (int i = 0; i < 5; ++i)
        line(p, QPointF(-4 + i * 2, -150), QPointF(-6 + i * 3, 52), QColor("#CCC"), 0.7);
    p.restore();
}

// The long neck and its frets are drawn first; the small upper gourd and the large body then cover
// its two ends.
void sitar(QPainter &p)
{
    p.save();
    p.translate(120, 134);
    p.scale(0.84, 0.84);
    p.rotate(-40);
    box(p, QRectF(-9, -150, 18, 160), darkWood(), 3);
    // Frets lie at y -140 to -10 and stick out 2 units beyond both edges of the 18 wide neck.
    for (int f = 0; f < 14; ++f)
        line(p, QPointF(-11, -140 + f * 10), QPointF(11, -140 + f * 10), brass(), 1.8);
    ellipse(p, QRectF(-16, -176, 32, 30), dome(QRectF(-16, -176, 32, 30), QColor("#D8A860")));
    ellipse(p, QRectF(-54, 0, 108, 100), dome(QRectF(-54, 0, 108, 100), QColor("#D8A860")));
    ellipse(p, QRectF(-30, 20, 60, 60), QColor("#F0D8A8"), 1);
    box(p, QRectF(-14, 56, 28, 6), QColor("#EEE"), 1);
    for (int i = 0; i < 5; ++i)
        line(p, QPointF(-6 + i * 3, -146), QPointF(-8 + i * 4, 60), QColor("#F0F0F0"), 0.6);
    p.restore();
}

// The board is drawn flat around the origin and turned by 28 degrees, so the strings can stay
// horizontal in the code.
void koto(QPainter &p)
{
    p.save();
    p.translate(120, 122);
    p.rotate(-28);
    QPainterPath board;
    board.addRoundedRect(QRectF(-110, -24, 220, 48), 18, 18);
    shape(p, board, shaded(QRectF(-110, -24, 220, 48), QColor("#C99A5A"), true));
    for (int i = 0; i < 13; ++i) {
        const qreal y = -18 + i * 3;
        line(p, QPointF(-100, y), QPointF(100, y), QColor("#F8F4E8"), 0.7);
        // Spreads the bridges without random numbers, so every run gives the same picture. Strings
        // 0 to 3 get x -60, -23, 14 and -59. The remainder keeps x between -60 and 49, well within
        // the strings' span of -100 to 100.
        const qreal x = -60 + ((i * 37) % 110);
        QPainterPath bridge;
        bridge.moveTo(x - 4, y + 2);
        bridge.lineTo(x, y - 3);
        bridge.lineTo(x + 4, y + 2);
        bridge.closeSubpath();
        shape(p, bridge, QColor("#F4EFE0"), 0.6);
    }
    p.restore();
}

// A board narrower at the top, with strings fitted to its slanted sides and two beaters laid over
// them.
void dulcimer(QPainter &p)
{
    QPainterPath body;
    body.moveTo(20, 180);
    body.lineTo(220, 180);
    body.lineTo(180, 70);
    body.lineTo(60, 70);
    body.closeSubpath();
    shape(p, body, shaded(QRectF(20, 70, 200, 110), wood(), true));
    ellipse(p, QRectF(80, 110, 24, 24), QColor("#3A2010"));
    ellipse(p, QRectF(136, 110, 24, 24), QColor("#3A2010"));
    for (int i = 0; i < 12; ++i) {
        const qreal y = 78 + i * 8.4;
        // The sides move in by 40 units over a height of 110, and this is the share at height y.
        // At y 78 it is about 37, so that string runs from about x 61 to 179, 4 units inside the
        // board on both sides.
        const qreal inset = (180 - y) * 40 / 110;
        line(p, QPointF(24 + inset, y), QPointF(216 - inset, y), QColor("#EEE"), 0.8);
    }
    for (int i = 0; i < 2; ++i) {
        line(p, QPointF(90 + i * 40, 200), QPointF(130 + i * 40, 150), darkWood(), 3);
        box(p, QRectF(124 + i * 40, 146, 12, 6), skin(), 2);
    }
}

// --- voices and synthesizers --------------------------------------------

void singer(QPainter &p, const QPointF &at, qreal s, const QColor &robe)
{
    // A figure in its own coordinates, from y -26 at the top of the head to 80 at the hem, with
    // the origin in the face. The caller's point is where that origin lands. Robe, head and mouth
    // are painted in this order so that the head covers the collar.
    p.save();
    p.translate(at);
    p.scale(s, s);
    QPainterPath body;
    body.moveTo(-40, 80);
    body.cubicTo(-40, 30, -24, 20, 0, 20);
    body.cubicTo(24, 20, 40, 30, 40, 80);
    body.closeSubpath();
    shape(p, body, shaded(QRectF(-40, 20, 80, 60), robe));
    ellipse(p, QRectF(-20, -26, 40, 46), dome(QRectF(-20, -26, 40, 46), QColor("#E8B890")));
    ellipse(p, QRectF(-6, 4, 12, 9), QColor("#7A2A20"), 1);
    p.restore();
}

// Draws a single note whose origin is the middle of its head.
void noteSign(QPainter &p, const QPointF &at, qreal s)
{
    p.save();
    p.translate(at);
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    p.setBrush(ebony());
    // The inner save and restore limits the tilt to the note head; the stem and flag stay upright.
    p.save();
    p.rotate(-20);
    p.drawEllipse(QRectF(-7, -4.5, 14, 9));
    p.restore();
    p.setPen(QPen(ebony(), 1.8));
    p.drawLine(QPointF(6, -2), QPointF(6, -30));
    QPainterPath flag;
    flag.moveTo(6, -30);
    flag.cubicTo(10, -20, 18, -18, 14, -6);
    // The brush is still the one used for the head, so it is cleared to draw the flag as a bare
    // curve.
    p.setBrush(Qt::NoBrush);
    p.drawPath(flag);
    p.restore();
}

// At scale 1.6 the robe reaches y 258 (130 + 80 x 1.6), so the lower edge of the canvas crops the
// figure like a portrait.
void voice(QPainter &p)
{
    singer(p, QPointF(100, 130), 1.6, QColor("#3C6EB4"));
    noteSign(p, QPointF(170, 90), 1.2);
    noteSign(p, QPointF(196, 60), 1.0);
}

// The row of three is drawn before the row of two, so the two lower singers stand in front.
void choir(QPainter &p)
{
    singer(p, QPointF(60, 110), 0.9, QColor("#7A2A60"));
    singer(p, QPointF(120, 100), 0.9, QColor("#7A2A60"));
    singer(p, QPointF(180, 110), 0.9, QColor("#7A2A60"));
    singer(p, QPointF(90, 160), 0.9, QColor("#7A2A60"));
    singer(p, QPointF(150, 160), 0.9, QColor("#7A2A60"));
    noteSign(p, QPointF(206, 50), 1.0);
}

// A star burst above the keyboard that electricPiano() draws with its knobs.
void orchestraHit(QPainter &p)
{
    electricPiano(p, true);
    QPainterPath star;
    // Sixteen points, 22.5 degrees apart, alternate between radius 44 and 18, which gives eight
    // spikes. The factor 0.8 flattens the star so that it ends near y 85, above the case at 92.
    // The first point has to be a move, or the path would begin at the origin.
    for (int i = 0; i < 16; ++i) {
        const qreal a = i * M_PI / 8;
        const qreal r = i % 2 ? 18 : 44;
        const QPointF pt(120 + r * qCos(a), 50 + r * qSin(a) * 0.8);
        i ? star.lineTo(pt) : star.moveTo(pt);
    }
    star.closeSubpath();
    shape(p, star, QColor("#F6C632"));
}

// --- brass ---------------------------------------------------------------

QPainterPath bellShape(qreal x, qreal y, qreal len, qreal mouth, qreal tube)
{
    // A horn opening to the right, symmetrical about y: it is tube wide at x and mouth wide at x +
    // len. For (150, 110, 70, 60, 8) it grows from y 106 to 114 at x 150 to y 80 to 140 at x 220.
    // Callers give shaded() that same bounding box.
    QPainterPath b;
    b.moveTo(x, y - tube / 2);
    b.cubicTo(x + len * 0.7, y - tube / 2, x + len * 0.9, y - mouth / 2, x + len, y - mouth / 2);
    b.lineTo(x + len, y + mouth / 2);
    b.cubicTo(x + len * 0.9, y + mouth / 2, x + len * 0.7, y + tube / 2, x, y + tube / 2);
    b.closeSubpath();
    return b;
}

void tube(QPainter &p, const QPainterPath &path, const QColor &c, qreal w)
{
    // Strokes the same path three times, each narrower: dark edge, metal, light streak. With w at
    // 7 the widths are 10, 7 and about 2.3, so 1.5 units of edge show on both sides. The brush is
    // cleared so that loops stay open, and it stays cleared after the call.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(outline, w + 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(c.lighter(140), w / 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

// The tubing comes first, then the bell, valves and mouthpiece over it. The muted picture differs
// by one extra shape.
void trumpet(QPainter &p, bool mute)
{
    // Both runs of tubing are parts of one path, so tube() paints all dark edges before the metal
    // and no edge cuts across where they meet.
    QPainterPath loop;
    loop.moveTo(40, 110);
    loop.lineTo(150, 110);
    loop.moveTo(90, 110);
    loop.cubicTo(60, 110, 60, 150, 90, 150);
    loop.lineTo(160, 150);
    loop.cubicTo(190, 150, 190, 110, 160, 110);
    tube(p, loop, brass(), 7);
    shape(p, bellShape(150, 110, 70, 60, 8), shaded(QRectF(150, 80, 70, 60), brass(), true));
    for (int i = 0; i < 3; ++i) {
        box(p, QRectF(100 + i * 14, 92, 10, 64), brass(), 2);
        box(p, QRectF(99 + i * 14, 84, 12, 8), silver(), 3);
    }
    box(p, QRectF(24, 106, 18, 8), silver(), 3);
    if (mute) {
        // The mute starts at x 206 inside the bell, whose mouth is at 220, and is drawn last so
        // that it shows in front.
        QPainterPath m;
        m.moveTo(206, 96);
        m.lineTo(236, 84);
        m.lineTo(236, 136);
        m.lineTo(206, 124);
        m.closeSubpath();
        shape(p, m, shaded(QRectF(206, 84, 30, 52), QColor("#8A8F96"), true));
    }
}

// The second tube ends at (130, 150), where the bell begins. The bell is painted afterwards and
// covers the rounded end of the tube.
void trombone(QPainter &p)
{
    QPainterPath slide;
    slide.moveTo(20, 100);
    slide.lineTo(200, 100);
    slide.cubicTo(220, 100, 220, 130, 200, 130);
    slide.lineTo(100, 130);
    tube(p, slide, brass(), 6);
    QPainterPath back;
    back.moveTo(100, 100);
    back.cubicTo(60, 100, 60, 150, 100, 150);
    back.lineTo(130, 150);
    tube(p, back, brass(), 6);
    shape(p, bellShape(130, 150, 90, 70, 8), shaded(QRectF(130, 115, 90, 70), brass(), true));
    box(p, QRectF(10, 96, 14, 8), silver(), 3);
}

// Drawn around the origin so that the scale keeps it centred; the tuba uses 1.0 and the euphonium
// 0.8. The bell covers part of the coil.
void tuba(QPainter &p, qreal s)
{
    p.save();
    p.translate(120, 124);
    p.scale(s, s);
    QPainterPath coil;
    coil.addRoundedRect(QRectF(-50, -20, 80, 100), 36, 36);
    tube(p, coil, brass(), 12);
    QPainterPath bell;
    bell.moveTo(-10, 20);
    bell.cubicTo(-10, -40, -40, -70, -50, -100);
    bell.lineTo(50, -100);
    bell.cubicTo(40, -70, 20, -40, 20, 20);
    bell.closeSubpath();
    shape(p, bell, shaded(QRectF(-50, -100, 100, 120), brass()));
    // A dark ellipse over the flat top edge of the bell, which reads as looking into the opening.
    ellipse(p, QRectF(-50, -108, 100, 18), QColor("#7A5A18"));
    for (int i = 0; i < 4; ++i)
        box(p, QRectF(30 + i * 12, 0, 9, 56), silver(), 2);
    QPainterPath lead;
    lead.moveTo(40, 0);
    lead.cubicTo(60, -30, 80, -30, 84, -60);
    tube(p, lead, brass(), 4);
    p.restore();
}

// The coil is two circles around the same centre (110, 110), kept in one path for tube(). The bell
// is laid over its lower right.
void horn(QPainter &p)
{
    QPainterPath coil;
    coil.addEllipse(QRectF(50, 50, 120, 120));
    coil.addEllipse(QRectF(66, 66, 88, 88));
    tube(p, coil, brass(), 7);
    QPainterPath bell;
    bell.moveTo(150, 150);
    bell.cubicTo(180, 170, 190, 190, 214, 190);
    bell.lineTo(196, 228);
    bell.cubicTo(180, 210, 160, 190, 140, 164);
    bell.closeSubpath();
    shape(p, bell, shaded(QRectF(140, 150, 74, 78), brass()));
    for (int i = 0; i < 3; ++i)
        box(p, QRectF(92 + i * 14, 84, 10, 30), silver(), 3);
    QPainterPath lead;
    lead.moveTo(80, 60);
    lead.cubicTo(60, 40, 40, 40, 26, 30);
    tube(p, lead, brass(), 4);
}

// --- woodwind ------------------------------------------------------------

void saxophone(QPainter &p)
{
    // The body, drawn as one outline, includes the bend at the bottom; the bell is a separate
    // shape painted over the bend's left end.
    QPainterPath body;
    body.moveTo(100, 30);
    body.lineTo(112, 30);
    body.lineTo(128, 160);
    body.cubicTo(132, 196, 90, 210, 76, 180);
    body.lineTo(70, 166);
    body.lineTo(90, 160);
    body.cubicTo(98, 178, 112, 176, 108, 160);
    body.closeSubpath();
    shape(p, body, shaded(QRectF(70, 30, 62, 180), brass()));
    QPainterPath bell;
    bell.moveTo(70, 168);
    bell.cubicTo(60, 140, 56, 130, 54, 120);
    bell.lineTo(92, 112);
    bell.cubicTo(92, 130, 90, 150, 90, 160);
    bell.closeSubpath();
    shape(p, bell, shaded(QRectF(54, 112, 40, 56), brass()));
    ellipse(p, QRectF(52, 108, 42, 14), QColor("#7A5A18"));
    QPainterPath neck;
    neck.moveTo(106, 32);
    neck.cubicTo(110, 14, 130, 10, 146, 22);
    tube(p, neck, brass(), 5);
    box(p, QRectF(144, 18, 14, 8), ebony(), 3);
    // Keys move right by 1.6 for each 17 down, which follows the lean of the body: its middle
    // shifts from x 106 to 118 between y 30 and 160.
    for (int i = 0; i < 6; ++i)
        ellipse(p, QRectF(114 + i * 1.6, 52 + i * 17, 10, 10), dome(QRectF(0, 0, 10, 10), QColor("#F0E6C8")), 1);
}

// Draws a tube of the given length centred on the origin, then turns it by 30 degrees. The ends
// come on top of that length: 14 units for a flared bell, 22 for a bulb, 18 for a reed and 22 for
// a mouthpiece. With length 170 and a bulb the drawing reaches y 107. bellWidth has no effect when
// bulb is set.
void straightWoodwind(QPainter &p, const QColor &c, qreal length, qreal bellWidth, bool reed, bool bulb)
{
    p.save();
    p.translate(120, 120);
    p.rotate(30);
    const qreal top = -length / 2;
    box(p, QRectF(-6, top, 12, length), c, 3);
    // The shading rectangles for the bulb and the bell need the right x range only, because a left
    // to right gradient ignores y.
    if (bulb)
        ellipse(p, QRectF(-12, length / 2 - 6, 24, 28), shaded(QRectF(-12, 0, 24, 28), c));
    else {
        QPainterPath bell;
        bell.moveTo(-6, length / 2 - 10);
        bell.quadTo(-6, length / 2 + 6, -bellWidth / 2, length / 2 + 14);
        bell.lineTo(bellWidth / 2, length / 2 + 14);
        bell.quadTo(6, length / 2 + 6, 6, length / 2 - 10);
        bell.closeSubpath();
        shape(p, bell, shaded(QRectF(-bellWidth / 2, 0, bellWidth, 20), c));
    }
    // Key and ring positions are fractions of the length, so they spread with it. For 170 the keys
    // are about 15.7 apart.
    for (int i = 0; i < 7; ++i)
        ellipse(p, QRectF(-3.5, top + 30 + i * (length - 60) / 7, 7, 7), dome(QRectF(0, 0, 7, 7), silver()), 0.8);
    for (int i = 0; i < 4; ++i)
        box(p, QRectF(-8, top + 22 + i * (length - 40) / 4, 16, 3), silver(), 1);
    if (reed) {
        box(p, QRectF(-2, top - 18, 4, 20), QColor("#C8A060"), 1);
    } else {
        QPainterPath mouth;
        mouth.moveTo(-6, top);
        mouth.lineTo(-4, top - 22);
        mouth.lineTo(4, top - 22);
        mouth.lineTo(6, top);
        mouth.closeSubpath();
        shape(p, mouth, ebony());
    }
    p.restore();
}

// Two pipes side by side, meeting at x 126, are joined by the boot drawn over their lower ends.
void bassoon(QPainter &p)
{
    box(p, QRectF(104, 22, 22, 190), QColor("#8A4A22"), 4);
    box(p, QRectF(126, 70, 18, 142), QColor("#8A4A22"), 4);
    box(p, QRectF(100, 194, 48, 22), QColor("#6A3818"), 6);
    for (int i = 0; i < 5; ++i)
        box(p, QRectF(102, 40 + i * 34, 26, 3), silver(), 1);
    QPainterPath bocal;
    // The curved pipe leaves the top of the shorter joint and ends where the reed box is placed.
    bocal.moveTo(136, 72);
    bocal.cubicTo(136, 40, 110, 60, 84, 54);
    tube(p, bocal, silver(), 3);
    box(p, QRectF(74, 48, 12, 5), QColor("#C8A060"), 1);
}

// Centred on the origin so that both lengths turn about their middle. Keys are (length - 80) / 7
// apart, about 18.6 for 210 and 7.1 for 130, so the length must stay above 80 for them to run to
// the right.
void flute(QPainter &p, qreal length)
{
    p.save();
    p.translate(120, 120);
    p.rotate(-18);
    const qreal left = -length / 2;
    box(p, QRectF(left, -6, length, 12), silver(), 5, true);
    box(p, QRectF(left + 14, -9, 16, 5), silver().darker(110), 2);
    // The pen is still the outline from box(); only the fill changes.
    p.setBrush(ebony());
    p.drawEllipse(QRectF(left + 18, -8, 7, 4));
    for (int i = 0; i < 7; ++i)
        ellipse(p, QRectF(left + 50 + i * (length - 80) / 7, -7, 9, 9), dome(QRectF(0, 0, 9, 9), silver()), 0.8);
    line(p, QPointF(left + 46, 5), QPointF(left + length - 20, 5), QColor("#8A9098"), 1.2);
    p.restore();
}

// The whistle flag turns the beak green and gives six holes instead of seven. Holes are 17 apart
// from y -50, so they end at 35 or 52.
void recorder(QPainter &p, const QColor &c, bool whistle)
{
    p.save();
    p.translate(120, 120);
    p.rotate(24);
    QPainterPath body;
    // The half width goes from 8 at the top to 6 at y 80 and opens to 12 at the foot.
    body.moveTo(-8, -96);
    body.lineTo(8, -96);
    body.lineTo(6, 80);
    body.quadTo(12, 96, 12, 100);
    body.lineTo(-12, 100);
    body.quadTo(-12, 96, -6, 80);
    body.closeSubpath();
    shape(p, body, shaded(QRectF(-12, -96, 24, 196), c));
    QPainterPath beak;
    beak.moveTo(-8, -96);
    beak.lineTo(-5, -110);
    beak.lineTo(5, -110);
    beak.lineTo(8, -96);
    beak.closeSubpath();
    shape(p, beak, whistle ? QBrush(QColor("#2E7D3A")) : shaded(QRectF(-8, -110, 16, 14), c.darker(120)));
    box(p, QRectF(-4, -82, 8, 5), ebony(), 1);
    p.setBrush(ebony());
    // The holes are plain dots without a stroke; the restore below brings the caller's pen back.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < (whistle ? 6 : 7); ++i)
        p.drawEllipse(QPointF(0, -50 + i * 17), 3.2, 3.2);
    p.restore();
}

// All pipes share the top y 30 and shorten from 170 to 71.
void panFlute(QPainter &p)
{
    for (int i = 0; i < 10; ++i) {
        const qreal h = 170 - i * 11;
        box(p, QRectF(40 + i * 16, 30, 14, h), QColor("#D8B46A"), 3);
        p.setBrush(QColor("#3A2A10"));
        p.drawEllipse(QRectF(43 + i * 16, 31, 8, 4));
    }
    // Drawn last to lie across the pipes. The shortest ends at y 101, inside this band of 96 to
    // 106, so even that one is held by it.
    box(p, QRectF(34, 96, 172, 10), QColor("#8A5A28"), 2);
}

// The glass colours are partly transparent, and since the image starts out transparent, the
// background shows through in the saved PNG as well.
void bottle(QPainter &p)
{
    QPainterPath b;
    b.moveTo(108, 30);
    b.lineTo(132, 30);
    b.lineTo(132, 80);
    b.cubicTo(170, 100, 170, 120, 170, 140);
    b.lineTo(170, 206);
    b.quadTo(170, 214, 160, 214);
    b.lineTo(80, 214);
    b.quadTo(70, 214, 70, 206);
    b.lineTo(70, 140);
    b.cubicTo(70, 120, 70, 100, 108, 80);
    b.closeSubpath();
    QLinearGradient g(70, 0, 170, 0);
    g.setColorAt(0, QColor(40, 120, 70, 230));
    g.setColorAt(0.3, QColor(120, 200, 140, 200));
    g.setColorAt(1, QColor(20, 80, 40, 230));
    shape(p, b, g);
    // The liquid stays 2 units inside the walls at x 70 and 170. fillRect uses no pen, so it has
    // no outline.
    p.fillRect(QRectF(72, 160, 96, 52), QColor(40, 100, 170, 120));
    QPainterPath air;
    air.moveTo(200, 20);
    air.cubicTo(170, 24, 150, 24, 134, 30);
    // A dashed, unfilled curve leading to the bottle's mouth at x 132 stands for the breath of
    // air.
    p.setPen(QPen(QColor("#7AA8D8"), 2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawPath(air);
}

// The body and mouthpiece are painted before the holes, which would otherwise be hidden.
void ocarina(QPainter &p)
{
    QPainterPath body;
    body.moveTo(40, 130);
    body.cubicTo(40, 70, 160, 60, 200, 110);
    body.cubicTo(220, 140, 180, 180, 120, 180);
    body.cubicTo(70, 180, 40, 160, 40, 130);
    shape(p, body, dome(QRectF(40, 60, 180, 120), QColor("#C06A3A")));
    box(p, QRectF(190, 100, 34, 18), QColor("#C06A3A"), 6);
    p.setBrush(QColor("#3A1A0A"));
    // No pen, so the holes and the slot are flat patches of colour.
    p.setPen(Qt::NoPen);
    const QPointF holes[] = {{70, 120}, {92, 108}, {116, 102}, {140, 104}, {86, 146}, {112, 150}, {138, 146},
                             {162, 130}};
    for (const QPointF &h : holes)
        p.drawEllipse(h, 6, 6);
    p.drawRect(QRectF(176, 104, 10, 8));
}

// The bag is painted first; the pipes then overlap it and seem to come out of its front.
void bagpipes(QPainter &p)
{
    QPainterPath bag;
    bag.moveTo(60, 110);
    bag.cubicTo(50, 60, 170, 50, 180, 110);
    bag.cubicTo(190, 170, 70, 190, 60, 110);
    shape(p, bag, dome(QRectF(50, 60, 140, 120), QColor("#2E5E3A")));
    for (int i = 0; i < 3; ++i) {
        const qreal x = 100 + i * 26;
        // Each drone starts 4 higher than the one before and is 4 longer, so all three end at y
        // 100.
        box(p, QRectF(x, 20 - i * 4, 10, 80 + i * 4), ebony(), 3);
        box(p, QRectF(x - 3, 20 - i * 4, 16, 10), QColor("#EEE"), 3);
    }
    box(p, QRectF(70, 150, 10, 70), ebony(), 3);
    box(p, QRectF(40, 80, 30, 8), ebony(), 3);
}

// --- drums ---------------------------------------------------------------

void drumShell(QPainter &p, const QRectF &r, const QColor &shell, bool lugs)
{
    // Height of the ellipse that shows the drum head in perspective, 28% of the width. r must be
    // taller than this, or the curved bottom would rise above the start of the sides.
    const qreal eh = r.width() * 0.28;
    // The sides start half an ellipse down, where the head is widest. For the snare, 160 wide from
    // y 80, the ellipse is 44.8 high and the sides begin at 102.4.
    QRectF side(r.left(), r.top() + eh / 2, r.width(), r.height() - eh / 2);
    QPainterPath body;
    body.moveTo(side.topLeft());
    body.lineTo(side.bottomLeft() - QPointF(0, eh / 2));
    // Qt measures angles anticlockwise from the right, so 180 plus a sweep of 180 runs from the
    // left end through the bottom to the right. The line before it stops at the arc's starting
    // point, which avoids a kink.
    body.arcTo(QRectF(r.left(), r.bottom() - eh, r.width(), eh), 180, 180);
    body.lineTo(side.topRight());
    body.closeSubpath();
    shape(p, body, shaded(side, shell));
    // Five lugs at 10, 30, 50, 70 and 90% of the width, covering the part from 30 to 60% of the
    // side's height.
    if (lugs)
        for (int i = 0; i < 5; ++i) {
            const qreal x = r.left() + r.width() * (0.1 + i * 0.2);
            box(p, QRectF(x - 2.5, side.top() + side.height() * 0.3, 5, side.height() * 0.3), silver(), 1);
        }
    // The head goes on last to hide the straight upper edge of the side.
    ellipse(p, QRectF(r.left(), r.top(), r.width(), eh), QColor("#F7F3EA"));
}

// Both sticks end on the drum head, so they are drawn after the shell.
void snare(QPainter &p)
{
    drumShell(p, QRectF(40, 80, 160, 100), silver(), true);
    line(p, QPointF(90, 40), QPointF(150, 92), QColor("#D8B070"), 5);
    line(p, QPointF(160, 36), QPointF(118, 94), QColor("#D8B070"), 5);
}

// Shared by the tom and taiko pictures and by the drum kit, which differ in colour or scale.
void tom(QPainter &p, const QColor &c)
{
    drumShell(p, QRectF(50, 50, 140, 150), c, true);
}

// A front view, so it uses plain circles and not drumShell().
void bassDrum(QPainter &p)
{
    QRectF r(30, 30, 180, 180);
    ellipse(p, r, dome(r, QColor("#B02A2A")));
    ellipse(p, r.adjusted(10, 10, -10, -10), QColor("#F7F3EA"));
    // Ten lugs, 36 degrees apart, at radius 84. The hoop lies between radii 80 and 90, so lugs 8
    // wide fit on it.
    for (int i = 0; i < 10; ++i) {
        const qreal a = i * M_PI / 5;
        const QPointF c = r.center() + QPointF(qCos(a), qSin(a)) * 84;
        ellipse(p, QRectF(c.x() - 4, c.y() - 4, 8, 8), dome(QRectF(0, 0, 8, 8), silver()), 1);
    }
    line(p, QPointF(40, 206), QPointF(60, 226), silver(), 4);
    line(p, QPointF(200, 206), QPointF(180, 226), silver(), 4);
}

// The head is painted last and hides the straight top of the shell.
void conga(QPainter &p, const QColor &c)
{
    QPainterPath body;
    body.moveTo(80, 40);
    body.cubicTo(60, 100, 70, 170, 90, 214);
    body.lineTo(150, 214);
    body.cubicTo(170, 170, 180, 100, 160, 40);
    body.closeSubpath();
    shape(p, body, shaded(QRectF(64, 40, 112, 174), c));
    for (qreal y : {70.0, 190.0})
        line(p, QPointF(72, y), QPointF(168, y), silver(), 3);
    ellipse(p, QRectF(76, 30, 88, 22), QColor("#EFE3C8"));
}

// Two shells of different size without lugs. The block between them is drawn last and bridges the
// gap from x 120 to 126.
void bongos(QPainter &p)
{
    drumShell(p, QRectF(30, 80, 90, 90), QColor("#A8602A"), false);
    drumShell(p, QRectF(126, 70, 84, 80), QColor("#A8602A"), false);
    box(p, QRectF(112, 120, 22, 14), darkWood(), 3);
}

// The stand goes first, so the disc hides its upper end at y 110. drumKit() reuses this drawing at
// a smaller scale.
void cymbal(QPainter &p, bool china, bool stand)
{
    if (stand) {
        line(p, QPointF(120, 110), QPointF(120, 214), QColor("#777"), 4);
        line(p, QPointF(120, 214), QPointF(84, 230), QColor("#777"), 3);
        line(p, QPointF(120, 214), QPointF(156, 230), QColor("#777"), 3);
    }
    QRectF r(20, 70, 200, 60);
    QRadialGradient g(QPointF(100, 90), 120);
    g.setColorAt(0, QColor("#F5D680"));
    g.setColorAt(0.6, QColor("#D3A43A"));
    g.setColorAt(1, QColor("#8A6418"));
    ellipse(p, r, g);
    if (china) {
        // A see-through ellipse that reaches 6 units below the disc and suggests the turned-up
        // rim.
        ellipse(p, r.adjusted(6, 24, -6, 6), QColor(120, 80, 20, 60), 1);
    }
    p.setPen(QPen(QColor(120, 80, 20, 90), 0.8));
    p.setBrush(Qt::NoBrush);
    // Five rings around the same centre, from 86 x 25.5 down to 30 x 7.5 in radius. More steps or
    // larger ones would soon bring the radii to zero.
    for (int i = 1; i < 6; ++i)
        p.drawEllipse(r.center(), r.width() / 2 - i * 14, r.height() / 2 - i * 4.5);
    ellipse(p, QRectF(104, 92, 32, 14), dome(QRectF(104, 92, 32, 14), QColor("#E7C25A")), 1);
}

// The rod and feet come first and pass behind the discs.
void hiHat(QPainter &p)
{
    line(p, QPointF(120, 70), QPointF(120, 214), QColor("#777"), 4);
    line(p, QPointF(120, 200), QPointF(80, 226), QColor("#777"), 3);
    line(p, QPointF(120, 200), QPointF(160, 226), QColor("#777"), 3);
    box(p, QRectF(100, 216, 40, 10), QColor("#555"), 2);
    // The second disc lies 16 units lower and is painted over the first, so both rims stay
    // visible.
    for (int i = 0; i < 2; ++i) {
        QRectF r(40, 74 + i * 16, 160, 34);
        QRadialGradient g(QPointF(100, 84 + i * 16), 100);
        g.setColorAt(0, QColor("#F5D680"));
        g.setColorAt(1, QColor("#9A7020"));
        ellipse(p, r, g);
    }
}

// A wooden disc with a skin 12 units smaller on all sides leaves a rim between radii 78 and 90.
void tambourine(QPainter &p)
{
    QRectF r(30, 30, 180, 180);
    ellipse(p, r, shaded(r, wood()));
    ellipse(p, r.adjusted(12, 12, -12, -12), QColor("#F5EEDB"));
    for (int i = 0; i < 6; ++i) {
        // Six jingles, 60 degrees apart; 0.3 radians turns the whole set a little. Radius 84 is
        // the middle of the rim.
        const qreal a = i * M_PI / 3 + 0.3;
        const QPointF c = r.center() + QPointF(qCos(a), qSin(a)) * 84;
        ellipse(p, QRectF(c.x() - 12, c.y() - 7, 24, 14), dome(QRectF(c.x() - 12, c.y() - 7, 24, 14), silver()));
    }
}

// The dark ellipse is centred on the lower edge at y 200 and has the same width, which shows the
// open end.
void cowbell(QPainter &p)
{
    QPainterPath b;
    b.moveTo(90, 40);
    b.lineTo(150, 40);
    b.lineTo(180, 200);
    b.lineTo(60, 200);
    b.closeSubpath();
    shape(p, b, shaded(QRectF(60, 40, 120, 160), QColor("#8A8F96")));
    ellipse(p, QRectF(60, 190, 120, 20), QColor("#333"));
    line(p, QPointF(190, 40), QPointF(140, 140), QColor("#D8B070"), 5);
}

// The path is left open, so a gap remains at the top between (110, 50) and (124, 56). The cord
// hangs at x 117, halfway between them.
void triangle(QPainter &p)
{
    QPainterPath t;
    t.moveTo(110, 50);
    t.lineTo(40, 200);
    t.lineTo(200, 200);
    t.lineTo(124, 56);
    tube(p, t, silver(), 5);
    line(p, QPointF(117, 50), QPointF(117, 20), QColor("#C03030"), 1.5);
    line(p, QPointF(160, 80), QPointF(130, 160), QColor("#777"), 3);
}

// The same maraca is drawn twice, leaning 18 degrees to opposite sides. Save and restore inside
// the loop keep the second from adding to the first one's transform.
void maracas(QPainter &p)
{
    for (int i = 0; i < 2; ++i) {
        p.save();
        p.translate(i ? 150 : 90, 120);
        p.rotate(i ? 18 : -18);
        box(p, QRectF(-5, 10, 10, 90), darkWood(), 3);
        QRectF head(-30, -80, 60, 96);
        ellipse(p, head, dome(head, i ? QColor("#D8432E") : QColor("#E8A020")));
        p.setPen(QPen(QColor("#FFF"), 2));
        p.drawLine(QPointF(-24, -30), QPointF(24, -30));
        p.restore();
    }
}

void claves(QPainter &p)
{
    p.save();
    p.translate(120, 120);
    p.rotate(-30);
    box(p, QRectF(-90, -30, 180, 18), QColor("#8A3A1C"), 9, true);
    // Turns add up: 60 on top of -30 gives +30, so the sticks mirror each other. The second is
    // painted over the first.
    p.rotate(60);
    box(p, QRectF(-90, 12, 180, 18), QColor("#8A3A1C"), 9, true);
    p.restore();
}

// The two dark slots and the stick go on top of the block; the stick ends at its upper edge, y 90.
void woodBlock(QPainter &p)
{
    box(p, QRectF(40, 90, 160, 70), QColor("#B5652D"), 8, true);
    box(p, QRectF(56, 104, 128, 8), QColor("#3A1A0A"), 3);
    box(p, QRectF(56, 138, 128, 8), QColor("#3A1A0A"), 3);
    line(p, QPointF(150, 40), QPointF(110, 90), QColor("#D8B070"), 5);
}

void guiro(QPainter &p)
{
    QPainterPath b;
    b.addEllipse(QRectF(20, 80, 200, 80));
    shape(p, b, dome(QRectF(20, 80, 200, 80), QColor("#C8A050")));
    // One pen serves all 18 ridges, which are 8 units apart from x 50 to 186. The scraper below
    // sets its own.
    p.setPen(QPen(QColor("#6A4A18"), 2));
    for (int i = 0; i < 18; ++i)
        p.drawLine(QPointF(50 + i * 8, 90), QPointF(50 + i * 8, 150));
    line(p, QPointF(60, 200), QPointF(200, 184), darkWood(), 4);
}

void whistle(QPainter &p)
{
    QPainterPath b;
    b.moveTo(40, 100);
    b.lineTo(150, 100);
    // Starts at the top of the circle and, since the sweep is negative, runs clockwise for 300
    // degrees to about (116, 112.5). arcTo joins the mouthpiece to the start of the arc with a
    // straight line.
    b.arcTo(QRectF(110, 90, 90, 90), 90, -300);
    b.lineTo(40, 130);
    b.closeSubpath();
    shape(p, b, shaded(QRectF(40, 90, 160, 90), silver(), true));
    box(p, QRectF(100, 96, 18, 10), ebony(), 2);
    QPainterPath cord;
    cord.moveTo(56, 130);
    cord.cubicTo(40, 200, 120, 220, 160, 180);
    p.setPen(QPen(QColor("#C03030"), 2));
    // The cord is an open curve and would be filled with the brush left by box().
    p.setBrush(Qt::NoBrush);
    p.drawPath(cord);
}

// The wire is drawn first so that the ball and the box cover its two ends.
void vibraslap(QPainter &p)
{
    QPainterPath wire;
    wire.moveTo(60, 60);
    wire.cubicTo(60, 200, 180, 200, 180, 150);
    tube(p, wire, silver(), 4);
    ellipse(p, QRectF(44, 36, 32, 32), dome(QRectF(44, 36, 32, 32), darkWood()));
    box(p, QRectF(150, 110, 60, 40), wood(), 6, true);
    p.setPen(QPen(QColor("#3A1A0A"), 1.5));
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(160 + i * 10, 118), QPointF(160 + i * 10, 142));
}

// Builds the kit from the other drawings, each under its own move and scale. A point (x, y) of a
// part lands at the move plus the scale times the point. Each part has its own save and restore,
// because otherwise the transforms would pile up. Line widths shrink too.
void drumKit(QPainter &p)
{
    p.save();
    p.translate(10, 30);
    p.scale(0.45, 0.45);
    cymbal(p, false, true);
    p.restore();
    p.save();
    p.translate(120, 20);
    p.scale(0.45, 0.45);
    cymbal(p, false, true);
    p.restore();
    // The bass drum, 30 to 210 in its own drawing, lands at x 68 to 176 and y 108 to 216. It comes
    // after the cymbals and so covers their stands where they meet.
    p.save();
    p.translate(50, 90);
    p.scale(0.6, 0.6);
    bassDrum(p);
    p.restore();
    // The small toms follow the bass drum because they overlap its upper edge: they span y 75 to
    // 120.
    p.save();
    p.translate(60, 60);
    p.scale(0.3, 0.3);
    tom(p, QColor("#B02A2A"));
    p.restore();
    p.save();
    p.translate(110, 60);
    p.scale(0.3, 0.3);
    tom(p, QColor("#B02A2A"));
    p.restore();
    p.save();
    p.translate(0, 120);
    p.scale(0.4, 0.4);
    snare(p);
    p.restore();
    p.save();
    p.translate(150, 120);
    p.scale(0.45, 0.45);
    tom(p, QColor("#B02A2A"));
    p.restore();
}

// One hand is drawn twice, the second time as a mirror image, with three strokes above for the
// clap.
void hands(QPainter &p)
{
    for (int i = 0; i < 2; ++i) {
        p.save();
        p.translate(120, 130);
        // A scale of -1 flips the hand about x 120. It comes before the rotation, so the tilt is
        // mirrored as well.
        p.scale(i ? -1 : 1, 1);
        p.rotate(18);
        QPainterPath palm;
        palm.addRoundedRect(QRectF(6, -20, 46, 60), 16, 16);
        // The distance from 1.5 makes the two middle fingers longest: their tips are at y -66, the
        // outer ones at -58.
        for (int f = 0; f < 4; ++f)
            palm.addRoundedRect(QRectF(8 + f * 11, -70 + qAbs(f - 1.5) * 8, 10, 56), 5, 5);
        palm.addRoundedRect(QRectF(44, -10, 32, 12), 6, 6);
        // simplified() merges the overlapping palm, fingers and thumb into one outline. Without it
        // inner edges would be stroked, and the path's default odd-even fill would leave holes
        // where two parts overlap.
        shape(p, palm.simplified(), dome(QRectF(6, -70, 70, 110), QColor("#E8B890")));
        p.restore();
    }
    p.setPen(QPen(QColor("#E0A020"), 3, Qt::SolidLine, Qt::RoundCap));
    // The middle stroke starts 10 units higher than its neighbours.
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(100 + i * 20, 40 - (i == 1) * 10), QPointF(104 + i * 16, 62));
}

// The key becomes the file name of the picture, so it must be usable as one and be unique:
// inserting a key again replaces the earlier drawing. Drawings with a painter as their one
// argument are stored directly, while lambdas fix the extra arguments of the shared ones. An entry
// added here is rendered and listed without any other change. QMap sorts by key, so the order of
// the lines has no effect.
QMap<QString, Drawing> drawings()
{
    QMap<QString, Drawing> d;
    d.insert(QStringLiteral("grandpiano"), grandPiano);
    d.insert(QStringLiteral("electricpiano"), [](QPainter &p) { electricPiano(p, false); });
    d.insert(QStringLiteral("synthesizer"), [](QPainter &p) { electricPiano(p, true); });
    d.insert(QStringLiteral("harpsichord"), harpsichord);
    d.insert(QStringLiteral("organ"), organ);
    d.insert(QStringLiteral("pipeorgan"), pipeOrgan);
    d.insert(QStringLiteral("accordion"), accordion);
    d.insert(QStringLiteral("harmonica"), harmonica);
    // Four pictures from one function: the bar colour, resonators and motor shaft tell them apart.
    d.insert(QStringLiteral("xylophone"), [](QPainter &p) { bars(p, wood(), false, false); });
    d.insert(QStringLiteral("marimba"), [](QPainter &p) { bars(p, QColor("#8A4A22"), true, false); });
    d.insert(QStringLiteral("glockenspiel"), [](QPainter &p) { bars(p, silver(), false, false); });
    d.insert(QStringLiteral("vibraphone"), [](QPainter &p) { bars(p, silver(), true, true); });
    d.insert(QStringLiteral("tubularbells"), tubularBells);
    d.insert(QStringLiteral("musicbox"), musicBox);
    d.insert(QStringLiteral("bell"), bell);
    d.insert(QStringLiteral("agogo"), agogo);
    d.insert(QStringLiteral("timpani"), timpani);
    d.insert(QStringLiteral("steeldrum"), steelDrum);
    d.insert(QStringLiteral("kalimba"), kalimba);
    d.insert(QStringLiteral("classicalguitar"), [](QPainter &p) { guitarBody(p, QColor("#E6B070"), true); });
    d.insert(QStringLiteral("acousticguitar"), [](QPainter &p) { guitarBody(p, QColor("#D08A40"), false); });
    d.insert(QStringLiteral("electricguitar"), [](QPainter &p) { electricGuitar(p, false); });
    d.insert(QStringLiteral("bassguitar"), [](QPainter &p) { electricGuitar(p, true); });
    // The bowed strings differ in scale, and the two largest also get an endpin.
    d.insert(QStringLiteral("violin"), [](QPainter &p) { violinFamily(p, 0.78, false); });
    d.insert(QStringLiteral("viola"), [](QPainter &p) { violinFamily(p, 0.84, false); });
    d.insert(QStringLiteral("cello"), [](QPainter &p) { violinFamily(p, 0.9, true); });
    d.insert(QStringLiteral("doublebass"), [](QPainter &p) { violinFamily(p, 0.95, true); });
    d.insert(QStringLiteral("harp"), harp);
    d.insert(QStringLiteral("banjo"), banjo);
    d.insert(QStringLiteral("sitar"), sitar);
    d.insert(QStringLiteral("koto"), koto);
    d.insert(QStringLiteral("dulcimer"), dulcimer);
    d.insert(QStringLiteral("voice"), voice);
    d.insert(QStringLiteral("choir"), choir);
    d.insert(QStringLiteral("orchestrahit"), orchestraHit);
    d.insert(QStringLiteral("trumpet"), [](QPainter &p) { trumpet(p, false); });
    d.insert(QStringLiteral("mutedtrumpet"), [](QPainter &p) { trumpet(p, true); });
    d.insert(QStringLiteral("trombone"), trombone);
    d.insert(QStringLiteral("tuba"), [](QPainter &p) { tuba(p, 1.0); });
    d.insert(QStringLiteral("euphonium"), [](QPainter &p) { tuba(p, 0.8); });
    d.insert(QStringLiteral("horn"), horn);
    d.insert(QStringLiteral("saxophone"), saxophone);
    // The last two arguments choose a reed over a mouthpiece and a bulb over a flared bell.
    d.insert(QStringLiteral("clarinet"),
             [](QPainter &p) { straightWoodwind(p, ebony(), 170, 34, false, false); });
    d.insert(QStringLiteral("oboe"), [](QPainter &p) { straightWoodwind(p, ebony(), 170, 24, true, false); });
    d.insert(QStringLiteral("coranglais"),
             [](QPainter &p) { straightWoodwind(p, QColor("#5A2A14"), 170, 24, true, true); });
    d.insert(QStringLiteral("bassoon"), bassoon);
    d.insert(QStringLiteral("flute"), [](QPainter &p) { flute(p, 210); });
    d.insert(QStringLiteral("piccolo"), [](QPainter &p) { flute(p, 130); });
    d.insert(QStringLiteral("recorder"), [](QPainter &p) { recorder(p, QColor("#D8B47A"), false); });
    d.insert(QStringLiteral("tinwhistle"), [](QPainter &p) { recorder(p, silver(), true); });
    d.insert(QStringLiteral("shakuhachi"), [](QPainter &p) { recorder(p, QColor("#C8B060"), false); });
    d.insert(QStringLiteral("panflute"), panFlute);
    d.insert(QStringLiteral("bottle"), bottle);
    d.insert(QStringLiteral("ocarina"), ocarina);
    d.insert(QStringLiteral("bagpipes"), bagpipes);
    d.insert(QStringLiteral("snaredrum"), snare);
    d.insert(QStringLiteral("tom"), [](QPainter &p) { tom(p, QColor("#B02A2A")); });
    d.insert(QStringLiteral("taiko"), [](QPainter &p) { tom(p, QColor("#8A4A22")); });
    d.insert(QStringLiteral("bassdrum"), bassDrum);
    d.insert(QStringLiteral("conga"), [](QPainter &p) { conga(p, QColor("#A8602A")); });
    d.insert(QStringLiteral("bongos"), bongos);
    d.insert(QStringLiteral("timbales"), [](QPainter &p) { drumShell(p, QRectF(40, 70, 160, 120), silver(), true); });
    d.insert(QStringLiteral("cymbal"), [](QPainter &p) { cymbal(p, false, true); });
    d.insert(QStringLiteral("chinesecymbal"), [](QPainter &p) { cymbal(p, true, true); });
    d.insert(QStringLiteral("hihat"), hiHat);
    d.insert(QStringLiteral("tambourine"), tambourine);
    d.insert(QStringLiteral("cowbell"), cowbell);
    d.insert(QStringLiteral("triangle"), triangle);
    d.insert(QStringLiteral("maracas"), maracas);
    d.insert(QStringLiteral("claves"), claves);
    d.insert(QStringLiteral("woodblock"), woodBlock);
    d.insert(QStringLiteral("guiro"), guiro);
    d.insert(QStringLiteral("whistle"), whistle);
    d.insert(QStringLiteral("drumkit"), drumKit);
    d.insert(QStringLiteral("handclap"), hands);
    d.insert(QStringLiteral("vibraslap"), vibraslap);
    return d;
}

} // namespace

// Writes images/instruments/<name>.png and <name>@2x.png under outDir and a
// qrc file listing them under the given resource prefix.
int renderInstrumentPictures(const QString &outDir, const QString &prefix)
{
    // Being const, the map is walked with const iterators and does not detach.
    const auto all = drawings();
    QStringList files;
    for (auto it = all.begin(); it != all.end(); ++it) {
        for (int s = 1; s <= 2; ++s) {
            QImage img(240 * s, 240 * s, QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::transparent);
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            // The drawing code keeps its 240 unit coordinates at both sizes. Scaling the painter
            // draws the shapes again at 480 pixels, which stays sharp where an enlarged bitmap
            // would not.
            p.scale(s, s);
            it.value()(p);
            // Painting has to be finished before the image is saved.
            p.end();
            // Qt looks for the @2x suffix to find the high-density version of a picture, so it
            // must follow the base name directly.
            const QString name = QStringLiteral("images/instruments/%1%2.png")
                                     .arg(it.key(), s == 2 ? QStringLiteral("@2x") : QString());
            const QString path = outDir + QLatin1Char('/') + name;
            // Creates the folders when needed and succeeds when they already exist.
            QDir().mkpath(QFileInfo(path).absolutePath());
            // The first failure ends the run before the qrc file is opened, and pictures saved up
            // to then remain.
            if (!img.save(path)) {
                fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
            // The relative name is kept, not the full path, because entries in a qrc file are
            // resolved from its own folder, which is outDir.
            files << name;
        }
    }
    // Written after all pictures, so it lists only files that were saved in this run. An earlier
    // list is replaced.
    QFile qrc(outDir + QStringLiteral("/instruments.qrc"));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    QTextStream out(&qrc);
    // The prefix is written as it stands, without escaping, so it must not contain characters that
    // are special in XML.
    out << "<RCC><qresource prefix=\"" << prefix << "\">\n";
    for (const QString &f : files)
        out << "  <file>" << f << "</file>\n";
    out << "</qresource></RCC>\n";
    // On return the stream is destroyed before the file, as it was declared later, so its buffer
    // is flushed while the file is still open.
    return 0;
}
