// Draws the program's instrument pictures and button image families.
// Usage: selvane_artwork <output folder>; writes images/... and artwork.qrc.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>
#include <functional>

namespace {

// Paints pictures with QPainter into in-memory images and writes them below one output folder at
// normal and, for most, double size. main sets outDir first, because the drawing functions build
// their paths from it. A drawing function makes a canvas, scales the painter so that its
// coordinates stay the same at either size, and stores the image, adding its name to the shared
// list written. Button glyphs go a longer way: glyphs() returns a map of drawing functions, and
// buttonFamily runs one of them in several colour schemes. The resource list comes last, since it
// is made from the collected names.
QString outDir;
// Names relative to outDir, in the order the pictures were stored. artwork.qrc lies in outDir
// itself, so the same relative names work as its file entries.
QStringList written;

// Stores a finished picture and records it. The name may contain folders, which are created on the
// way; mkpath also succeeds when they exist already. QImage picks the file format from the suffix
// of the name.
void save(const QImage &img, const QString &name)
{
    const QString path = outDir + QLatin1Char('/') + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A picture that can't be written ends the program through qFatal, so the name is added to the
    // list only after a successful write.
    if (!img.save(path))
        qFatal("cannot write %s", qPrintable(path));
    written << name;
}

// Returns an image with every pixel set. The fill is needed because a new QImage holds undefined
// pixels, and the drawing functions rely on a transparent background wherever they don't paint.
// The premultiplied format has an alpha channel and suits QPainter's blending.
QImage canvas(int w, int h, QColor fill = Qt::transparent)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

// --- piano keys ---------------------------------------------------------

void whiteKey(int s, bool touch, const QString &name)
{
    QImage img = canvas(61 * s, 223 * s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(s, s);
    QPainterPath key;
    // The shape starts 6 units above the image, more than the corner radius of 5, so the upper
    // corners are cut off and only the front ones look round. The half-unit inset lets the 1 unit
    // outline fit exactly: it runs from x 0 to 61 and ends at y 223.
    key.addRoundedRect(QRectF(0.5, -6, 60, 228.5), 5, 5);
    QLinearGradient g(0, 0, 0, 223);
    if (touch) {
        g.setColorAt(0, QColor("#9CC8F2"));
        g.setColorAt(1, QColor("#5E9FE0"));
    } else {
        g.setColorAt(0, QColor("#E9E9E6"));
        g.setColorAt(0.12, QColor("#FBFBF8"));
        g.setColorAt(1, QColor("#F1F1EC"));
    }
    p.setClipRect(QRectF(0, 0, 61, 223));
    p.fillPath(key, g);
    p.setPen(QPen(QColor(0, 0, 0, 60), 1));
    p.drawPath(key);
    // lip at the front of the key
    QLinearGradient lip(0, 212, 0, 223);
    lip.setColorAt(0, QColor(0, 0, 0, 0));
    lip.setColorAt(1, QColor(0, 0, 0, touch ? 50 : 35));
    p.fillRect(QRectF(1, 212, 59, 11), lip);
    // Ending the painter completes the drawing before the image is written.
    p.end();
    save(img, name);
}

// Draws one black key from two stacked shapes: a body shaded from side to side and a lighter top
// face shaded from back to front. As with the white key, the shapes begin at y -6 so that the
// rounded upper corners fall outside the picture.
void blackKey(int s, bool touch, const QString &name)
{
    QImage img = canvas(42 * s, 137 * s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(s, s);
    QPainterPath body;
    body.addRoundedRect(QRectF(0, -6, 42, 143), 4, 4);
    p.setClipRect(QRectF(0, 0, 42, 137));
    QLinearGradient g(0, 0, 42, 0);
    if (touch) {
        g.setColorAt(0, QColor("#1F5FA8"));
        g.setColorAt(0.5, QColor("#3C86D6"));
        g.setColorAt(1, QColor("#1F5FA8"));
    } else {
        g.setColorAt(0, QColor("#111214"));
        g.setColorAt(0.5, QColor("#34373C"));
        g.setColorAt(1, QColor("#111214"));
    }
    p.fillPath(body, g);
    // top face of the key
    QPainterPath top;
    // The face spans x 5 to 37 and ends at y 125, while the body spans 0 to 42 and ends at 137.
    // That leaves 5 units of body visible at each side and 12 at the front, which read as the
    // slopes of the key.
    top.addRoundedRect(QRectF(5, -6, 32, 131), 3, 3);
    QLinearGradient t(0, 0, 0, 125);
    t.setColorAt(0, touch ? QColor("#3A7FCC") : QColor("#202226"));
    t.setColorAt(1, touch ? QColor("#6AA8EA") : QColor("#4A4E55"));
    p.fillPath(top, t);
    p.end();
    save(img, name);
}

// --- guitar -------------------------------------------------------------

const int fretTable[21] = {94, 279, 456, 626, 778, 926, 1072, 1204, 1328, 1440, 1552,
                           1664, 1762, 1862, 1950, 2034, 2113, 2187, 2259, 2323, 2386};

// Paints the neck from back to front: wood, grain, headstock side, nut, inlays, frets and then
// strings. The order matters because later parts cover earlier ones, so the strings run over the
// frets. It stores the picture itself, as it needs a JPEG quality that save() doesn't take.
void fretboard(int s, const QString &name)
{
    const int W = 2100, H = 390;
    QImage img = canvas(W * s, H * s, Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(s, s);
    QLinearGradient wood(0, 0, 0, H);
    wood.setColorAt(0, QColor("#4A2E1C"));
    wood.setColorAt(0.5, QColor("#6B4329"));
    wood.setColorAt(1, QColor("#452A19"));
    p.fillRect(QRectF(0, 0, W, H), wood);
    // grain
    for (int i = 0; i < 60; ++i) {
        // Spreads the grain without random numbers, so each run gives the same picture. 37 and 390
        // share no factor, so the 60 base heights all differ. For i = 11, 407 % 390 is 17, and 4 *
        // 0.6 is added, which gives y = 19.4.
        const qreal y = (i * 37 % H) + (i % 7) * 0.6;
        p.setPen(QPen(QColor(30, 16, 8, 28 + (i % 5) * 6), 1 + (i % 3)));
        QPainterPath grain;
        grain.moveTo(0, y);
        grain.cubicTo(W * 0.3, y + 6, W * 0.6, y - 6, W, y + 3);
        p.drawPath(grain);
    }
    // Converts a table entry to picture units. The last entry, 2386, lands exactly on the right
    // border at 2100, and the nut entry, 94, lands at about 82.7.
    auto edge = [](int i) { return fretTable[i] * 2100.0 / 2386.0; };
    // headstock side, left of the nut
    p.fillRect(QRectF(0, 0, edge(0) - 14, H), QColor("#2B1B11"));
    // nut
    QLinearGradient nut(edge(0) - 14, 0, edge(0) - 2, 0);
    nut.setColorAt(0, QColor("#EDE6D2"));
    nut.setColorAt(1, QColor("#C9BF9F"));
    p.fillRect(QRectF(edge(0) - 14, 0, 12, H), nut);
    // inlays
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#E8E2D2"));
    const int dots[] = {3, 5, 7, 9, 15, 17, 19};
    for (int f : dots) {
        // The dot for fret f sits halfway between edges f - 1 and f. For f = 3 these are about
        // 401.3 and 551.0, so the centre is near 476.2. This is why f must be at least 1.
        const qreal cx = (edge(f - 1) + edge(f)) / 2;
        // y = 207 is midway between the string centres of rows 2 and 3, at 177.5 and 236.5, so no
        // string runs through the middle of the dot.
        p.drawEllipse(QPointF(cx, 30 + 59 * 3.0), 13, 13);
    }
    const qreal c12 = (edge(11) + edge(12)) / 2;
    // The twelfth fret gets two dots, at y 148 and 266. These fall midway between rows 1 and 2 and
    // between rows 3 and 4, which keeps them the same distance from the middle line at 207.
    p.drawEllipse(QPointF(c12, 30 + 59 * 2.0), 13, 13);
    p.drawEllipse(QPointF(c12, 30 + 59 * 4.0), 13, 13);
    // frets
    for (int i = 1; i <= 20; ++i) {
        // The fret is 6 units wide and its right side lies on the table edge. Fret 20 therefore
        // covers 2094 to 2100 and still fits inside the picture.
        const qreal x = edge(i) - 3;
        QLinearGradient fg(x - 3, 0, x + 3, 0);
        fg.setColorAt(0, QColor("#8E8E8A"));
        fg.setColorAt(0.5, QColor("#F2F2EE"));
        fg.setColorAt(1, QColor("#7C7C78"));
        p.fillRect(QRectF(x - 3, 0, 6, H), fg);
    }
    // strings: centre of row r at 30 + 59 r + 29.5
    for (int r = 0; r < 6; ++r) {
        const qreal y = 30 + 59 * r + 29.5;
        // Strings get thicker downwards, from 2.0 units in row 0 to 6.5 in row 5. Rows 3 to 5 use
        // brass colours instead of steel ones.
        const qreal w = 2.0 + r * 0.9;
        QLinearGradient sg(0, y - w, 0, y + w);
        const bool wound = r >= 3;
        sg.setColorAt(0, wound ? QColor("#7A6A4A") : QColor("#9A9A9A"));
        sg.setColorAt(0.5, wound ? QColor("#E8D7A8") : QColor("#FFFFFF"));
        sg.setColorAt(1, wound ? QColor("#5A4B30") : QColor("#777777"));
        // The dark strip goes first and the string is then laid 1 unit higher, so a 1 unit line of
        // shadow stays visible below it.
        p.fillRect(QRectF(0, y - w / 2, W, w), QColor(0, 0, 0, 90));
        p.fillRect(QRectF(0, y - w / 2 - 1, W, w), sg);
    }
    p.end();
    // JPEG has no alpha channel, so the image is turned into an opaque format first. The painter
    // must have ended by then, because the assignment replaces the image it was painting on.
    img = img.convertToFormat(QImage::Format_RGB32);
    const QString path = outDir + QLatin1Char('/') + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    img.save(path, "JPG", 92);
    written << name;
}

// Draws a round 50 by 50 button shaded from c1 near the upper left to c2 at the rim. There is no
// scale parameter, so the picture exists in one size.
void noteButton(QColor c1, QColor c2, const QString &name)
{
    QImage img = canvas(50, 50);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The centre is off the middle of the disc, which makes it look lit from the upper left. The
    // far rim is 33 units away, beyond the radius of 30, so the last stretch there is plain c2.
    QRadialGradient g(QPointF(19, 17), 30);
    g.setColorAt(0, c1);
    g.setColorAt(1, c2);
    p.setBrush(g);
    p.setPen(QPen(QColor(255, 255, 255, 200), 2));
    p.drawEllipse(QRectF(2, 2, 46, 46));
    p.end();
    save(img, name);
}

// Draws a microphone on a stand in a 74 by 120 unit picture. The head comes first with a filled
// brush; the brush is then switched off so that the open yoke curve is stroked and not filled.
void microphone(int s, const QString &name)
{
    QImage img = canvas(74 * s, 120 * s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(s, s);
    const QColor ink("#3B4A5A");
    QLinearGradient head(15, 0, 59, 0);
    head.setColorAt(0, QColor("#5F6F80"));
    head.setColorAt(0.45, QColor("#A9B6C3"));
    head.setColorAt(1, QColor("#4C5B6B"));
    p.setPen(QPen(ink, 2));
    p.setBrush(head);
    // The corner radius of 18 is half the width of 36, so the head has semicircular ends.
    p.drawRoundedRect(QRectF(19, 4, 36, 62), 18, 18);
    p.setPen(QPen(QColor(40, 52, 64, 110), 1.2));
    // Grille lines run from y 16 to 58. One more, at 65, would stick out of the rounded lower end,
    // so the limit, the step and the head's size belong together.
    for (int y = 16; y < 60; y += 7)
        p.drawLine(QPointF(23, y), QPointF(51, y));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 4, Qt::SolidLine, Qt::RoundCap));
    QPainterPath yoke;
    yoke.moveTo(11, 40);
    // The control points lie at y 86, but the curve itself only reaches y 74.5 in the middle. The
    // stem below starts at 76 and its round cap closes the joint.
    yoke.cubicTo(11, 86, 63, 86, 63, 40);
    p.drawPath(yoke);
    p.drawLine(QPointF(37, 76), QPointF(37, 104));
    p.drawLine(QPointF(20, 112), QPointF(54, 112));
    p.setPen(QPen(ink, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 110), QPointF(50, 110));
    p.end();
    save(img, name);
}

// --- button image families ---------------------------------------------

typedef std::function<void(QPainter &)> Glyph;

// Builds an arrow pointing right and turns it about the centre of the 32 unit button. The angle is
// in degrees and turns clockwise on screen because y grows downwards, so 90 points down and -90
// up. Shaft and head are separate open subpaths, meant for strokePath.
QPainterPath arrow(qreal angle)
{
    QPainterPath a;
    a.moveTo(6, 16);
    a.lineTo(22, 16);
    a.moveTo(15, 8);
    a.lineTo(23, 16);
    a.lineTo(15, 24);
    QTransform t;
    // QTransform applies the last call to a point first: move the centre to the origin, rotate,
    // move back. With 90 degrees the tip (23, 16) becomes (7, 0), then (0, 7), and ends at (16,
    // 23).
    t.translate(16, 16);
    t.rotate(angle);
    t.translate(-16, -16);
    return t.map(a);
}

// Strokes a path with the current pen. The brush is cleared first because QPainter would otherwise
// fill an open path as if it were closed, and it stays cleared for whatever the glyph draws next.
void strokePath(QPainter &p, const QPainterPath &path)
{
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// Fills a path with the pen's colour and no outline, so glyphs get the right ink without knowing
// which look is being drawn. The colour has to be read before the pen is switched off, and the
// restore gives later strokes their pen back.
void fillPath(QPainter &p, const QPainterPath &path)
{
    p.save();
    p.setBrush(p.pen().color());
    p.setPen(Qt::NoPen);
    p.drawPath(path);
    p.restore();
}

// Draws text centred in r, which by default is the whole button. The size is in pixels before the
// painter's scale, so text grows with the rest of the glyph at double size. Where the font isn't
// installed, Qt substitutes another and the shapes may differ.
void text(QPainter &p, const QString &t, int px, bool bold = true, QRectF r = QRectF(0, 0, 32, 32))
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(px);
    f.setBold(bold);
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter, t);
}

// Returns a closed triangle that fills the box x, y, w, h. It points right, or left when the last
// argument is false, so a mirrored icon keeps the same box.
QPainterPath triangle(qreal x, qreal y, qreal w, qreal h, bool right = true)
{
    QPainterPath t;
    if (right) {
        t.moveTo(x, y);
        t.lineTo(x + w, y + h / 2);
        t.lineTo(x, y + h);
    } else {
        t.moveTo(x + w, y);
        t.lineTo(x, y + h / 2);
        t.lineTo(x + w, y + h);
    }
    t.closeSubpath();
    return t;
}

// Draws a note whose head is centred on (x, y), with an optional stem 20 units up from its right
// side. A caller has to leave that room above: with y = 24 the stem ends at 4. Flags are drawn
// only when there is a stem.
void note(QPainter &p, qreal x, qreal y, bool filled, bool stem, int flags)
{
    p.save();
    p.translate(x, y);
    // The tilt applies to the head only. The restore below brings back the unrotated coordinates,
    // without which the stem and flags would lean as well.
    p.rotate(-20);
    if (filled)
        p.setBrush(p.pen().color());
    else
        p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(-5, -3.5, 10, 7));
    p.restore();
    if (stem) {
        p.drawLine(QPointF(x + 4.5, y - 1), QPointF(x + 4.5, y - 20));
        for (int i = 0; i < flags; ++i) {
            QPainterPath f;
            // Each further flag starts 4 units lower on the stem. With y = 24 two flags start at y
            // 4 and 8.
            f.moveTo(x + 4.5, y - 20 + i * 4);
            f.cubicTo(x + 10, y - 16 + i * 4, x + 11, y - 12 + i * 4, x + 9, y - 8 + i * 4);
            strokePath(p, f);
        }
    }
}

// Builds the map from button family name to drawing function. A glyph draws in a 32 by 32 unit
// square and expects the ink as the current pen and no brush. It should take its colour from the
// pen, except where a fixed colour is part of the picture. Adding an entry is enough to get a new
// set of files, as main walks the whole map.
QMap<QString, Glyph> glyphs()
{
    QMap<QString, Glyph> g;
    auto plus = [](QPainter &p) {
        p.drawLine(QPointF(16, 7), QPointF(16, 25));
        p.drawLine(QPointF(7, 16), QPointF(25, 16));
    };
    auto cross = [](QPainter &p) {
        p.drawLine(QPointF(9, 9), QPointF(23, 23));
        p.drawLine(QPointF(23, 9), QPointF(9, 23));
    };
    auto tick = [](QPainter &p) {
        QPainterPath t;
        t.moveTo(7, 17);
        t.lineTo(13, 23);
        t.lineTo(25, 9);
        strokePath(p, t);
    };
    auto eye = [](QPainter &p) {
        QPainterPath e;
        e.moveTo(4, 16);
        // The control point at y 4 pulls the lid up to y 10 only, and the lower one reaches 22.
        // The pupil of radius 4 fits between them with 2 units to spare on each side.
        e.quadTo(16, 4, 28, 16);
        e.quadTo(16, 28, 4, 16);
        strokePath(p, e);
        fillPath(p, [] { QPainterPath c; c.addEllipse(QPointF(16, 16), 4, 4); return c; }());
    };
    auto speaker = [](QPainter &p) {
        QPainterPath s;
        s.moveTo(5, 12);
        s.lineTo(10, 12);
        s.lineTo(16, 6);
        s.lineTo(16, 26);
        s.lineTo(10, 20);
        s.lineTo(5, 20);
        s.closeSubpath();
        fillPath(p, s);
        QPainterPath w;
        // Angles count anticlockwise from three o'clock, so 50 with a sweep of -100 gives an arc
        // that bulges to the right. arcMoveTo jumps to its start; arcTo alone would draw a
        // connecting line from the previous point.
        w.arcMoveTo(QRectF(14, 10, 8, 12), 50);
        w.arcTo(QRectF(14, 10, 8, 12), 50, -100);
        w.arcMoveTo(QRectF(14, 6, 14, 20), 50);
        w.arcTo(QRectF(14, 6, 14, 20), 50, -100);
        strokePath(p, w);
    };
    auto pencil = [](QPainter &p) {
        QPainterPath s;
        s.moveTo(7, 25);
        s.lineTo(9, 19);
        s.lineTo(21, 7);
        s.lineTo(25, 11);
        s.lineTo(13, 23);
        s.closeSubpath();
        strokePath(p, s);
        p.drawLine(QPointF(18, 10), QPointF(22, 14));
    };
    auto marker = [](QPainter &p) {
        QPainterPath s;
        s.moveTo(9, 21);
        s.lineTo(20, 8);
        s.lineTo(25, 12);
        s.lineTo(14, 25);
        s.closeSubpath();
        strokePath(p, s);
        p.save();
        // The marked line keeps this yellow in every look, including the disabled ones, while the
        // pen body above follows the ink.
        p.setPen(QPen(QColor(255, 200, 40), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(5, 27), QPointF(15, 27));
        p.restore();
    };
    auto staff = [](QPainter &p) {
        p.save();
        // Staff lines use a 1 unit pen, since the normal 2.2 unit pen would nearly close the 4
        // unit spaces. The restore returns the thicker pen for notes drawn on top.
        p.setPen(QPen(p.pen().color(), 1));
        for (int i = 0; i < 5; ++i)
            p.drawLine(QPointF(4, 9 + i * 4), QPointF(28, 9 + i * 4));
        p.restore();
    };
    g["add"] = plus;
    g["exit"] = cross;
    g["ok"] = tick;
    g["part_tick"] = tick;
    g["eye"] = eye;
    g["part_eye"] = eye;
    g["audio"] = speaker;
    g["part_speaker2"] = speaker;
    g["edit"] = pencil;
    g["part_edit"] = pencil;
    g["highlight"] = marker;
    g["part_highlight"] = marker;
    g["next"] = [](QPainter &p) { strokePath(p, arrow(0)); };
    g["previous"] = [](QPainter &p) { strokePath(p, arrow(180)); };
    g["down"] = [](QPainter &p) { strokePath(p, arrow(90)); };
    g["up"] = [](QPainter &p) { strokePath(p, arrow(-90)); };
    g["all_exclude"] = [](QPainter &p) {
        QPainterPath a = arrow(180);
        // The turned arrow has its tip at x 9, so the bar at x 6 stands just in front of it.
        // moveTo starts a new subpath and keeps the bar from being joined to the arrowhead.
        a.moveTo(6, 8);
        a.lineTo(6, 24);
        strokePath(p, a);
    };
    g["clear"] = [](QPainter &p) {
        QPainterPath s;
        s.moveTo(5, 22);
        s.lineTo(15, 9);
        s.lineTo(26, 17);
        s.lineTo(19, 26);
        s.lineTo(9, 26);
        s.closeSubpath();
        strokePath(p, s);
        p.drawLine(QPointF(10, 16), QPointF(20, 24));
    };
    g["copy"] = [](QPainter &p) {
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(6, 6, 14, 16), 2, 2);
        p.drawRoundedRect(QRectF(12, 11, 14, 16), 2, 2);
    };
    g["delete"] = [](QPainter &p) {
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(7, 9), QPointF(25, 9));
        p.drawLine(QPointF(13, 9), QPointF(13, 6));
        p.drawLine(QPointF(13, 6), QPointF(19, 6));
        p.drawLine(QPointF(19, 6), QPointF(19, 9));
        QPainterPath b;
        b.moveTo(9, 9);
        b.lineTo(10.5, 26);
        b.lineTo(21.5, 26);
        b.lineTo(23, 9);
        strokePath(p, b);
        p.drawLine(QPointF(14, 13), QPointF(14, 22));
        p.drawLine(QPointF(18, 13), QPointF(18, 22));
    };
    g["display"] = [](QPainter &p) {
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(4, 6, 24, 16), 2, 2);
        p.drawLine(QPointF(16, 22), QPointF(16, 26));
        p.drawLine(QPointF(10, 26), QPointF(22, 26));
    };
    g["drill"] = [](QPainter &p) {
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(16, 16), 10, 10);
        p.drawEllipse(QPointF(16, 16), 5, 5);
        fillPath(p, [] { QPainterPath c; c.addEllipse(QPointF(16, 16), 1.8, 1.8); return c; }());
    };
    g["help"] = [](QPainter &p) {
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(16, 16), 11, 11);
        text(p, "?", 15);
    };
    g["info"] = [](QPainter &p) {
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(16, 16), 11, 11);
        text(p, "i", 15);
    };
    g["image"] = [](QPainter &p) {
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(4, 6, 24, 20), 2, 2);
        QPainterPath m;
        m.moveTo(6, 24);
        m.lineTo(13, 15);
        m.lineTo(18, 21);
        m.lineTo(21, 17);
        m.lineTo(26, 24);
        strokePath(p, m);
        p.drawEllipse(QPointF(21, 11), 2, 2);
    };
    g["lesson"] = [](QPainter &p) {
        QPainterPath b;
        b.moveTo(16, 9);
        b.cubicTo(12, 6, 7, 6, 4, 8);
        b.lineTo(4, 25);
        b.cubicTo(7, 23, 12, 23, 16, 26);
        b.cubicTo(20, 23, 25, 23, 28, 25);
        b.lineTo(28, 8);
        b.cubicTo(25, 6, 20, 6, 16, 9);
        b.lineTo(16, 26);
        strokePath(p, b);
    };
    g["lock"] = [](QPainter &p) {
        fillPath(p, [] { QPainterPath r; r.addRoundedRect(QRectF(7, 14, 18, 13), 2, 2); return r; }());
        QPainterPath s;
        s.moveTo(11, 14);
        s.lineTo(11, 10);
        // The arc starts at 180 degrees, which is exactly the current point (11, 10), so no extra
        // line appears. The negative sweep goes over the top to (21, 10).
        s.arcTo(QRectF(11, 5, 10, 10), 180, -180);
        s.lineTo(21, 14);
        strokePath(p, s);
    };
    g["midi"] = [](QPainter &p) {
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(3, 9, 26, 16), 2, 2);
        // The 26 unit case is split into five keys of 5.2 units, with lines at x 8.2, 13.4, 18.6
        // and 23.8.
        for (int i = 1; i < 5; ++i)
            p.drawLine(QPointF(3 + i * 5.2, 9), QPointF(3 + i * 5.2, 25));
        p.save();
        p.setBrush(p.pen().color());
        // Black keys straddle the first, second and fourth line. Leaving out the third gives the
        // uneven grouping of a real keyboard.
        for (int i : {1, 2, 4})
            p.drawRect(QRectF(3 + i * 5.2 - 1.5, 9, 3, 9));
        p.restore();
    };
    g["misc"] = [](QPainter &p) {
        fillPath(p, [] {
            QPainterPath c;
            for (int i = 0; i < 3; ++i)
                c.addEllipse(QPointF(8 + i * 8, 16), 2.6, 2.6);
            return c;
        }());
    };
    g["multchoice"] = [](QPainter &p) {
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 3; ++i) {
            p.drawEllipse(QPointF(8, 8 + i * 8), 2.5, 2.5);
            p.drawLine(QPointF(13, 8 + i * 8), QPointF(27, 8 + i * 8));
        }
    };
    g["course_navigator"] = [](QPainter &p) {
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(16, 16), 11, 11);
        QPainterPath n;
        n.moveTo(20, 12);
        n.lineTo(14, 14);
        n.lineTo(12, 20);
        n.lineTo(18, 18);
        n.closeSubpath();
        fillPath(p, n);
    };
    // Captures staff by value, because the stored function runs after glyphs() has returned and
    // its locals are gone. The two notes sit at y 21 and 17, which are staff line positions.
    g["notation"] = [staff](QPainter &p) {
        staff(p);
        note(p, 12, 21, true, true, 0);
        note(p, 21, 17, true, true, 0);
    };
    g["part_percussion"] = [](QPainter &p) {
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(5, 10, 22, 8));
        p.drawLine(QPointF(5, 14), QPointF(5, 23));
        p.drawLine(QPointF(27, 14), QPointF(27, 23));
        QPainterPath b;
        b.moveTo(5, 23);
        b.quadTo(16, 29, 27, 23);
        strokePath(p, b);
        p.drawLine(QPointF(10, 4), QPointF(16, 12));
        p.drawLine(QPointF(23, 4), QPointF(18, 12));
    };
    g["play"] = [](QPainter &p) { fillPath(p, triangle(10, 7, 15, 18)); };
    g["run"] = [](QPainter &p) {
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(16, 16), 11, 11);
        // The box centre is x 17.5, but the triangle's centre of mass is 13 + 9 / 3 = 16, the
        // centre of the circle. That makes it look centred.
        fillPath(p, triangle(13, 10, 9, 12));
    };
    // Copies the function stored under run, so that entry must be set before this line. Reading a
    // key that isn't there would insert an empty function, and calling that throws.
    g["start"] = g["run"];
    g["stop"] = [](QPainter &p) {
        fillPath(p, [] { QPainterPath r; r.addRoundedRect(QRectF(9, 9, 14, 14), 1.5, 1.5); return r; }());
    };
    g["skip_back"] = [](QPainter &p) {
        // The left tip at x 11 touches the bar that covers 8 to 11. skip_forward is the exact
        // mirror image about x 16.
        fillPath(p, triangle(11, 9, 12, 14, false));
        fillPath(p, [] { QPainterPath r; r.addRect(QRectF(8, 9, 3, 14)); return r; }());
    };
    g["skip_forward"] = [](QPainter &p) {
        fillPath(p, triangle(9, 9, 12, 14));
        fillPath(p, [] { QPainterPath r; r.addRect(QRectF(21, 9, 3, 14)); return r; }());
    };
    g["range_start"] = [](QPainter &p) {
        p.drawLine(QPointF(9, 6), QPointF(9, 26));
        strokePath(p, arrow(0));
    };
    g["range_end"] = [](QPainter &p) {
        p.drawLine(QPointF(23, 6), QPointF(23, 26));
        strokePath(p, arrow(180));
    };
    g["reset"] = [](QPainter &p) {
        QPainterPath c;
        c.arcMoveTo(QRectF(6, 6, 20, 20), 120);
        // Runs anticlockwise from 120 degrees through 270, ending at 30, which leaves a quarter
        // open at the upper right. The arrowhead is placed at the starting end, so the arrow reads
        // as turning back.
        c.arcTo(QRectF(6, 6, 20, 20), 120, 270);
        strokePath(p, c);
        fillPath(p, triangle(5, 6, 8, 8, false).translated(2, 0));
    };
    g["replay"] = [](QPainter &p) {
        QPainterPath c;
        c.arcMoveTo(QRectF(6, 6, 20, 20), 150);
        // Ends at 450, which is 90 degrees, so the ring is open between 90 and 150. The small
        // triangle sits inside it.
        c.arcTo(QRectF(6, 6, 20, 20), 150, 300);
        strokePath(p, c);
        fillPath(p, triangle(13, 12, 7, 8));
    };
    g["print"] = [](QPainter &p) {
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(10, 5, 12, 7));
        p.drawRoundedRect(QRectF(5, 12, 22, 10), 2, 2);
        p.drawRect(QRectF(10, 18, 12, 9));
    };
    g["cog"] = [](QPainter &p) {
        QPainterPath c;
        for (int i = 0; i < 8; ++i) {
            QTransform t;
            t.translate(16, 16);
            t.rotate(i * 45);
            // Each tooth reaches from 6 to 12 units from the centre. The disc added below has
            // radius 8, so the inner 2 units overlap and no gap shows between tooth and disc.
            c.addPolygon(t.map(QPolygonF(QRectF(-2.5, -12, 5, 6))));
        }
        c.addEllipse(QPointF(16, 16), 8, 8);
        // With the default odd-even rule the overlaps of teeth and disc would turn into holes. The
        // winding rule keeps them solid, uniting the path with itself merges the pieces into one
        // outline, and the axle hole is cut out last.
        c.setFillRule(Qt::WindingFill);
        QPainterPath hole;
        hole.addEllipse(QPointF(16, 16), 3.5, 3.5);
        fillPath(p, c.united(c).subtracted(hole));
    };
    g["tap"] = [](QPainter &p) {
        QPainterPath h;
        h.moveTo(13, 27);
        h.lineTo(13, 9);
        h.quadTo(15, 6, 17, 9);
        h.lineTo(17, 16);
        h.lineTo(24, 17);
        h.quadTo(26, 18, 25, 21);
        h.lineTo(23, 27);
        strokePath(p, h);
        QPainterPath w;
        w.arcMoveTo(QRectF(9, 2, 12, 12), 30);
        w.arcTo(QRectF(9, 2, 12, 12), 30, 120);
        strokePath(p, w);
    };
    g["test"] = [](QPainter &p) {
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(7, 4, 18, 24), 2, 2);
        QPainterPath t;
        t.moveTo(10, 12);
        t.lineTo(12, 14);
        t.lineTo(15, 10);
        strokePath(p, t);
        p.drawLine(QPointF(17, 12), QPointF(22, 12));
        p.drawLine(QPointF(11, 19), QPointF(22, 19));
        p.drawLine(QPointF(11, 23), QPointF(19, 23));
    };
    g["checkresults"] = [](QPainter &p) {
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(5, 27), QPointF(27, 27));
        fillPath(p, [] {
            QPainterPath b;
            // The bars start at different heights but all end at y 25, just above the base line,
            // so a changed top needs a matching height.
            b.addRect(QRectF(7, 17, 4, 8));
            b.addRect(QRectF(14, 11, 4, 14));
            b.addRect(QRectF(21, 6, 4, 19));
            return b;
        }());
    };
    g["text"] = [](QPainter &p) { text(p, "T", 22); };
    // Draws nothing on purpose. Looks without a plate come out fully transparent, while those with
    // a plate still show it.
    g["transparent"] = [](QPainter &) {};
    g["zoomin"] = [](QPainter &p) {
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(14, 14), 8, 8);
        p.drawLine(QPointF(20, 20), QPointF(27, 27));
        p.drawLine(QPointF(10, 14), QPointF(18, 14));
        p.drawLine(QPointF(14, 10), QPointF(14, 18));
    };
    g["zoomout"] = [](QPainter &p) {
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(14, 14), 8, 8);
        p.drawLine(QPointF(20, 20), QPointF(27, 27));
        p.drawLine(QPointF(10, 14), QPointF(18, 14));
    };
    g["alarmclock_red"] = [](QPainter &p) {
        p.save();
        // Replaces the ink with a fixed red but keeps the pen's width, so the clock is red in
        // every look, disabled ones included.
        p.setPen(QPen(QColor("#D64541"), p.pen().widthF(), Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(16, 17), 10, 10);
        p.drawLine(QPointF(16, 17), QPointF(16, 11));
        p.drawLine(QPointF(16, 17), QPointF(20, 19));
        p.drawLine(QPointF(5, 8), QPointF(9, 4));
        p.drawLine(QPointF(27, 8), QPointF(23, 4));
        p.restore();
    };
    g["attempted"] = [](QPainter &p) {
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(16, 16), 10, 10);
        QPainterPath half;
        half.moveTo(16, 6);
        // Goes from the top through the left side to the bottom; closing the path adds the
        // straight vertical edge. The left half of the circle is filled.
        half.arcTo(QRectF(6, 6, 20, 20), 90, 180);
        half.closeSubpath();
        fillPath(p, half);
    };
    // The course navigator: a list of entries, each with its bullet.
    g["course_navigator"] = [](QPainter &p) {
        for (int i = 0; i < 3; ++i) {
            const qreal y = 9 + i * 7;
            fillPath(p, [y] { QPainterPath c; c.addEllipse(QPointF(8, y), 2.2, 2.2); return c; }());
            p.drawLine(QPointF(13, y), QPointF(26, y));
        }
    };
    g["custom"] = [](QPainter &p) {
        for (int i = 0; i < 3; ++i) {
            const qreal y = 9 + i * 7;
            p.drawLine(QPointF(5, y), QPointF(27, y));
            // Puts the knobs at different places along their lines: 10, 17 and 11 for i = 0, 1 and
            // 2, the last because 14 % 13 is 1.
            const qreal x = 10 + ((i * 7) % 13);
            fillPath(p, [x, y] { QPainterPath c; c.addEllipse(QPointF(x, y), 3, 3); return c; }());
        }
    };
    g["figurechords"] = [](QPainter &p) {
        text(p, "6", 12, true, QRectF(8, 3, 16, 14));
        text(p, "4", 12, true, QRectF(8, 15, 16, 14));
    };
    g["jazzchords"] = [](QPainter &p) { text(p, "C7", 14); };
    // fromUtf8 expects UTF-8 bytes, so the compiler's execution character set must be UTF-8 for
    // the music signs here and in the next lines to come out right.
    g["dblflat"] = [](QPainter &p) { text(p, QString::fromUtf8("\u266D\u266D"), 18, false); };
    g["flat"] = [](QPainter &p) { text(p, QString::fromUtf8("\u266D"), 22, false); };
    g["sharp"] = [](QPainter &p) { text(p, QString::fromUtf8("\u266F"), 22, false); };
    g["natural"] = [](QPainter &p) { text(p, QString::fromUtf8("\u266E"), 22, false); };
    g["dblsharp"] = [](QPainter &p) { text(p, QString::fromUtf8("\u00D7"), 26, true); };
    g["dur_1"] = [](QPainter &p) { note(p, 16, 16, false, false, 0); };
    g["dur_2"] = [](QPainter &p) { note(p, 13, 24, false, true, 0); };
    g["dur_4"] = [](QPainter &p) { note(p, 13, 24, true, true, 0); };
    g["dur_5"] = [](QPainter &p) {
        note(p, 12, 24, true, true, 0);
        // The dot is centred at y 24, level with the note head, and at x 23 it stays clear of the
        // stem at 16.5.
        fillPath(p, [] { QPainterPath c; c.addEllipse(QPointF(23, 24), 1.8, 1.8); return c; }());
    };
    g["dur_8"] = [](QPainter &p) { note(p, 12, 24, true, true, 1); };
    g["dur_16"] = [](QPainter &p) { note(p, 12, 24, true, true, 2); };
    // The head sits 1 unit lower than in the other flagged notes. The three flags start at y 5, 9
    // and 13.
    g["dur_32"] = [](QPainter &p) { note(p, 12, 25, true, true, 3); };
    g["dur_dot1"] = [](QPainter &p) {
        fillPath(p, [] { QPainterPath c; c.addEllipse(QPointF(16, 16), 3, 3); return c; }());
    };
    g["dur_dot2"] = [](QPainter &p) {
        fillPath(p, [] {
            QPainterPath c;
            c.addEllipse(QPointF(11, 16), 3, 3);
            c.addEllipse(QPointF(21, 16), 3, 3);
            return c;
        }());
    };
    g["rest"] = [](QPainter &p) {
        QPainterPath r;
        r.moveTo(13, 5);
        r.lineTo(19, 12);
        r.lineTo(14, 18);
        r.lineTo(20, 25);
        r.quadTo(12, 21, 15, 28);
        strokePath(p, r);
    };
    g["tie"] = [](QPainter &p) {
        QPainterPath t;
        t.moveTo(5, 14);
        t.quadTo(16, 26, 27, 14);
        // The two curves reach y 20 and 18 in the middle, so the filled shape is 2 units thick
        // there and runs to nothing at the ends. The stroke that follows gives it enough weight to
        // be seen.
        t.quadTo(16, 22, 5, 14);
        fillPath(p, t);
        strokePath(p, t);
    };
    g["voice1"] = [](QPainter &p) { text(p, "1", 15); p.setBrush(Qt::NoBrush); p.drawEllipse(QPointF(16, 16), 10, 10); };
    g["voice2"] = [](QPainter &p) { text(p, "2", 15); p.setBrush(Qt::NoBrush); p.drawEllipse(QPointF(16, 16), 10, 10); };
    g["tuplet"] = [](QPainter &p) {
        QPainterPath b;
        b.moveTo(5, 12);
        b.lineTo(5, 8);
        b.lineTo(12, 8);
        // The bracket is broken from x 12 to 20 to leave room for the digit, whose box is centred
        // on x 16 and on the bracket's own height, y 8.
        b.moveTo(20, 8);
        b.lineTo(27, 8);
        b.lineTo(27, 12);
        strokePath(p, b);
        text(p, "3", 12, true, QRectF(10, 1, 12, 14));
        note(p, 9, 26, true, false, 0);
        note(p, 16, 26, true, false, 0);
        note(p, 23, 26, true, false, 0);
    };
    return g;
}

// One colour scheme of a button: the file name suffix, the pen colour for the glyph and the
// background behind it. A fully transparent plate means that no background is drawn. The suffix is
// a bare pointer, so it has to outlive the Look, as a string literal does.
struct Look {
    const char *suffix;
    QColor ink;
    QColor plate;
};

void buttonFamily(const QString &family, const Glyph &glyph)
{
    const Look looks[] = {
        {"", QColor("#35495E"), Qt::transparent},
        {"_disabled", QColor("#B3BAC2"), Qt::transparent},
        {"_disabled_on", QColor("#9AA3AD"), QColor("#E3E7EB")},
        {"_click", QColor("#FFFFFF"), QColor("#2F80D1")},
        {"_white", QColor("#FFFFFF"), Qt::transparent},
        {"_over", QColor("#1F6FC5"), QColor("#DCEBFA")},
    };
    for (const Look &look : looks) {
        for (int s = 1; s <= 2; ++s) {
            QImage img = canvas(32 * s, 32 * s);
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            p.scale(s, s);
            if (look.plate.alpha() > 0) {
                p.setPen(Qt::NoPen);
                p.setBrush(look.plate);
                p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 6, 6);
            }
            // Sets up what the glyphs rely on, and must come after the plate, which switches the
            // pen off and sets its own brush. Round caps and joins apply to each glyph that keeps
            // this pen.
            p.setPen(QPen(look.ink, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            glyph(p);
            p.end();
            // The three-argument form of arg fills all places in one pass, so text put in for one
            // place isn't scanned again for the others.
            save(img, QStringLiteral("images/buttons/btn_%1%2%3.png")
                          .arg(family, QLatin1String(look.suffix), s == 2 ? QStringLiteral("@2x") : QString()));
        }
    }
}


// --- result pages -------------------------------------------------------

const QColor correctGreen("#66CC00");
// Used with the green above by both the shaded badges and the plain marks, so the two kinds of
// picture match.
const QColor wrongRed("#D93A32");

// Returns an open tick laid out in fractions of r, so one shape serves all sizes. It has to be
// stroked. For the badge's square at 13 with side 37 the corner is at (27.8, 41.86), from 0.40 and
// 0.78 of the side.
QPainterPath tickPath(const QRectF &r)
{
    QPainterPath path;
    path.moveTo(r.left() + r.width() * 0.16, r.top() + r.height() * 0.55);
    path.lineTo(r.left() + r.width() * 0.40, r.top() + r.height() * 0.78);
    path.lineTo(r.left() + r.width() * 0.86, r.top() + r.height() * 0.24);
    return path;
}

// Two separate diagonals between 24 and 76 percent of r. The margin leaves room for the thick pen
// with its round caps.
QPainterPath crossPath(const QRectF &r)
{
    QPainterPath path;
    path.moveTo(r.left() + r.width() * 0.24, r.top() + r.height() * 0.24);
    path.lineTo(r.left() + r.width() * 0.76, r.top() + r.height() * 0.76);
    path.moveTo(r.left() + r.width() * 0.76, r.top() + r.height() * 0.24);
    path.lineTo(r.left() + r.width() * 0.24, r.top() + r.height() * 0.76);
    return path;
}

// Verdict badge: a shaded disc with a white mark.
void verdictBadge(int s, bool correct, const QString &name)
{
    QImage img = canvas(64 * s, 64 * s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(s, s);
    const QColor base = correct ? correctGreen : wrongRed;
    QRadialGradient g(QPointF(24, 20), 44);
    g.setColorAt(0, base.lighter(135));
    g.setColorAt(1, base.darker(115));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    // The shadow is the same size as the disc but shifted 1 unit right and 3 down, so it shows as
    // a crescent below. Its lower edge at 63 still fits in the 64 unit picture.
    p.drawEllipse(QRectF(4, 6, 57, 57));
    p.setBrush(g);
    p.drawEllipse(QRectF(3, 3, 57, 57));
    p.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // This square shares its centre, 31.5, with the disc, which keeps the mark in the middle. Move
    // both together.
    const QRectF inner(13, 13, 37, 37);
    p.drawPath(correct ? tickPath(inner) : crossPath(inner));
    p.end();
    save(img, name);
}

// Plain mark in the verdict colour for section captions.
void verdictMark(int w, int h, int s, bool correct, const QString &name)
{
    QImage img = canvas(w * s, h * s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(s, s);
    const qreal side = qMin(w, h) - 2;
    // The mark is a square placed at the left and centred in height. A 43 by 38 picture gives a
    // side of 36 at (1, 1), which leaves 6 units free on the right.
    const QRectF r(1, (h - side) / 2, side, side);
    // The stroke grows with the mark: 5.76 for a side of 36 and 3.2 for a side of 20. The lower
    // limit of 2.5 takes over for sides below about 15.6.
    const qreal pen = qMax<qreal>(2.5, side * 0.16);
    p.setPen(QPen(correct ? correctGreen : wrongRed, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(correct ? tickPath(r) : crossPath(r));
    p.end();
    save(img, name);
}

// Divider under a title: a line that fades out at both ends with a soft
// shadow falling below it.
void dividerDown(int s, const QString &name)
{
    const int w = 647, h = 17;
    QImage img = canvas(w * s, h * s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(s, s);
    QLinearGradient across(0, 0, w, 0);
    across.setColorAt(0, QColor(160, 170, 180, 0));
    across.setColorAt(0.5, QColor(160, 170, 180, 255));
    across.setColorAt(1, QColor(160, 170, 180, 0));
    p.fillRect(QRectF(0, 2, w, 1.5), across);
    // The shadow fades both downwards and towards the ends, which one linear gradient can't
    // express. It is therefore built in its own image from two gradients and then laid over the
    // line.
    QImage shade = canvas(w * s, h * s);
    {
        // The inner block ends this second painter before its image is drawn by the first.
        QPainter q(&shade);
        q.scale(s, s);
        QLinearGradient down(0, 3.5, 0, h);
        down.setColorAt(0, QColor(53, 73, 94, 70));
        down.setColorAt(1, QColor(53, 73, 94, 0));
        q.fillRect(QRectF(0, 3.5, w, h - 3.5), down);
        // DestinationIn keeps the pixels already there and multiplies them by the alpha of what is
        // painted. A quarter of the way along, the mask is about half opaque, so the shadow's
        // starting alpha of 70 becomes about 35.
        q.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        QLinearGradient mask(0, 0, w, 0);
        mask.setColorAt(0, QColor(0, 0, 0, 0));
        mask.setColorAt(0.5, QColor(0, 0, 0, 255));
        mask.setColorAt(1, QColor(0, 0, 0, 0));
        q.fillRect(QRectF(0, 0, w, h), mask);
    }
    // The shadow image is already in device pixels. Without the reset the painter's scale would
    // enlarge it again and the @2x picture would show only its upper left part.
    p.resetTransform();
    p.drawImage(0, 0, shade);
    p.end();
    save(img, name);
}

// Small grey bar fading out at both ends.
void greyBar(int s, const QString &name)
{
    const int w = 467, h = 13;
    QImage img = canvas(w * s, h * s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(s, s);
    // Alpha rises quickly to 200 over the first fifth, peaks in the middle and falls again in the
    // same way. The bar therefore looks solid for most of its length and only its ends fade.
    QLinearGradient across(0, 0, w, 0);
    across.setColorAt(0, QColor(190, 190, 190, 0));
    across.setColorAt(0.2, QColor(190, 190, 190, 200));
    across.setColorAt(0.5, QColor(170, 170, 170, 255));
    across.setColorAt(0.8, QColor(190, 190, 190, 200));
    across.setColorAt(1, QColor(190, 190, 190, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(across);
    p.drawRoundedRect(QRectF(0, 5, w, 3), 1.5, 1.5);
    p.end();
    save(img, name);
}

// The professor who gives advice between levels: a friendly figure in a
// mortarboard and glasses holding a baton.
void professor(int s, const QString &name)
{
    // The figure is painted from back to front, and pen and brush carry over from one part to the
    // next until they are set again. Moving a block can therefore change its colours as well as
    // what it covers.
    const int w = 180, h = 240;
    QImage img = canvas(w * s, h * s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(s, s);
    const QColor ink("#2B3A4A");
    const QColor skin("#F3C9A5");
    const QColor gown("#35495E");
    const QColor white("#FFFFFF");

    // gown and shoulders
    QPainterPath body;
    // The gown starts and ends at y 240, the lower border, so its bottom edge is cut off by the
    // picture.
    body.moveTo(28, 240);
    body.cubicTo(30, 180, 52, 160, 90, 158);
    body.cubicTo(128, 160, 150, 180, 152, 240);
    body.closeSubpath();
    QLinearGradient gownShade(0, 158, 0, 240);
    gownShade.setColorAt(0, gown.lighter(125));
    gownShade.setColorAt(1, gown);
    p.setPen(QPen(ink, 2));
    p.setBrush(gownShade);
    p.drawPath(body);
    // collar and bow tie
    QPainterPath collar;
    collar.moveTo(72, 160);
    collar.lineTo(90, 186);
    collar.lineTo(108, 160);
    collar.closeSubpath();
    p.setBrush(white);
    p.drawPath(collar);
    QPainterPath bow;
    bow.moveTo(90, 172);
    bow.lineTo(76, 164);
    bow.lineTo(76, 180);
    bow.closeSubpath();
    bow.moveTo(90, 172);
    bow.lineTo(104, 164);
    bow.lineTo(104, 180);
    bow.closeSubpath();
    p.setBrush(QColor("#D93A32"));
    p.drawPath(bow);
    // The knot covers the point where the two triangles of the bow meet. It uses the same red
    // brush and ink pen.
    p.drawEllipse(QPointF(90, 172), 3.5, 3.5);

    // head
    QRadialGradient face(QPointF(80, 100), 52);
    face.setColorAt(0, skin.lighter(108));
    face.setColorAt(1, skin.darker(106));
    p.setBrush(face);
    p.drawEllipse(QRectF(48, 62, 84, 96));
    // ears
    p.drawEllipse(QRectF(40, 100, 14, 22));
    p.drawEllipse(QRectF(126, 100, 14, 22));
    // white hair at the sides and a beard
    p.setBrush(QColor("#ECEFF2"));
    p.setPen(QPen(QColor("#B8C0C8"), 1.5));
    p.drawEllipse(QRectF(42, 84, 20, 26));
    p.drawEllipse(QRectF(118, 84, 20, 26));
    QPainterPath beard;
    beard.moveTo(58, 126);
    beard.cubicTo(60, 170, 120, 170, 122, 126);
    beard.cubicTo(110, 140, 70, 140, 58, 126);
    p.drawPath(beard);
    // glasses
    p.setPen(QPen(ink, 2.4));
    // The lenses are partly see-through white and go on before the eyes, so the pupils aren't
    // paled by them.
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawEllipse(QRectF(62, 98, 22, 18));
    p.drawEllipse(QRectF(96, 98, 22, 18));
    p.drawLine(QPointF(84, 106), QPointF(96, 106));
    p.drawLine(QPointF(62, 105), QPointF(52, 102));
    p.drawLine(QPointF(118, 105), QPointF(128, 102));
    // eyes and eyebrows
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(73, 107), 2.8, 3.2);
    p.drawEllipse(QPointF(107, 107), 2.8, 3.2);
    p.setPen(QPen(QColor("#9AA3AD"), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(64, 92), QPointF(82, 90));
    p.drawLine(QPointF(98, 90), QPointF(116, 92));
    // smile and nose
    p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath smile;
    smile.moveTo(78, 132);
    smile.quadTo(90, 141, 102, 132);
    p.drawPath(smile);
    p.setPen(QPen(skin.darker(130), 2, Qt::SolidLine, Qt::RoundCap));
    // drawArc takes sixteenths of a degree. From 200 over 140 degrees passes through the bottom,
    // which leaves just the lower curve of the nose.
    p.drawArc(QRectF(85, 112, 10, 12), 200 * 16, 140 * 16);

    // mortarboard
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor("#1E2B38"));
    // The cap goes on after the face and hair so that it covers the top of the head. The board
    // follows and hides the upper part of this band.
    p.drawRoundedRect(QRectF(58, 60, 64, 18), 4, 4);
    QPolygonF board;
    board << QPointF(90, 34) << QPointF(148, 52) << QPointF(90, 70) << QPointF(32, 52);
    p.setBrush(QColor("#2A3A4B"));
    p.drawPolygon(board);
    p.setBrush(QColor("#F2B705"));
    p.drawEllipse(QPointF(90, 52), 3.5, 3.5);
    p.setPen(QPen(QColor("#F2B705"), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(90, 52), QPointF(140, 58));
    p.drawLine(QPointF(140, 58), QPointF(141, 80));
    p.setPen(Qt::NoPen);
    // Has no outline, and its fill is the gold brush set for the button on the board. The tassel
    // starts at y 78, just above the end of its cord at 80.
    p.drawRoundedRect(QRectF(137, 78, 8, 12), 2, 2);

    // raised hand with a baton
    p.setPen(QPen(ink, 2));
    p.setBrush(gown.lighter(115));
    QPainterPath sleeve;
    sleeve.moveTo(140, 200);
    sleeve.cubicTo(150, 186, 156, 172, 160, 160);
    sleeve.lineTo(172, 166);
    sleeve.cubicTo(166, 184, 160, 200, 150, 214);
    sleeve.closeSubpath();
    p.drawPath(sleeve);
    p.setBrush(skin);
    p.drawEllipse(QRectF(158, 148, 16, 16));
    p.setPen(QPen(QColor("#6B4A2B"), 3, Qt::SolidLine, Qt::RoundCap));
    // The baton is drawn after the hand so that it lies over the fingers. Its tip at x 176, plus
    // half the pen width, stays inside the 180 unit picture.
    p.drawLine(QPointF(166, 152), QPointF(176, 118));
    p.end();
    save(img, name);
}

} // namespace

// Small list tools: add (green plus), delete (red cross), down and up (blue arrows).
void listTool(int kind, int s, const QString &name)
{
    QImage img = canvas(16 * s, 16 * s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(s, s);
    // Kinds 0 and 1 are stroked lines, and the others are filled block arrows. The value isn't
    // checked: from 3 upwards it gives the up arrow, and a negative one gives the red cross.
    if (kind <= 1) {
        const QColor c = kind == 0 ? QColor(0x2E, 0x9E, 0x3E) : QColor(0xC8, 0x2A, 0x2A);
        p.setPen(QPen(c.darker(130), 3.2, Qt::SolidLine, Qt::RoundCap));
        if (kind == 0) {
            p.drawLine(QPointF(8, 3), QPointF(8, 13));
            p.drawLine(QPointF(3, 8), QPointF(13, 8));
        } else {
            p.drawLine(QPointF(4, 4), QPointF(12, 12));
            p.drawLine(QPointF(12, 4), QPointF(4, 12));
        }
    } else {
        // This local path hides the arrow() helper, whose thin stroked arrow isn't used here.
        QPainterPath arrow;
        if (kind == 2) {
            arrow.moveTo(8, 14); arrow.lineTo(2.5, 7.5); arrow.lineTo(5.5, 7.5); arrow.lineTo(5.5, 2);
            arrow.lineTo(10.5, 2); arrow.lineTo(10.5, 7.5); arrow.lineTo(13.5, 7.5);
        } else {
            // The down arrow flipped about y 8: each y becomes 16 - y, so the tip moves from 14 to
            // 2. A change to one outline needs the same change in the other.
            arrow.moveTo(8, 2); arrow.lineTo(2.5, 8.5); arrow.lineTo(5.5, 8.5); arrow.lineTo(5.5, 14);
            arrow.lineTo(10.5, 14); arrow.lineTo(10.5, 8.5); arrow.lineTo(13.5, 8.5);
        }
        arrow.closeSubpath();
        p.setPen(QPen(QColor(0x1F, 0x4F, 0x98), 1));
        p.setBrush(QColor(0x4A, 0x86, 0xD8));
        p.drawPath(arrow);
    }
    p.end();
    save(img, name);
}

// Declared outside the anonymous namespace, so it has external linkage. The parameter outDir is
// separate from the variable of that name above, which main leaves unset in this mode.
int renderReferencePictures(const QString &fontPath, const QString &listPath, const QString &outDir,
                            const QString &prefix);

// Takes its folder as an argument in the same way. main returns the result directly as the exit
// status.
int renderInstrumentPictures(const QString &outDir, const QString &prefix);

// Picks one of three modes by argument count and first argument. The two special modes return at
// once, so main writes no artwork.qrc for them. Exit status 2 means a missing folder argument, and
// 1 means that the resource list couldn't be opened.
int main(int argc, char **argv)
{
    // Must come before the application object, which chooses its platform plugin when constructed.
    // The offscreen plugin lets the tool run on a build machine without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Has to exist before text is drawn, because Qt's font handling depends on it.
    QGuiApplication app(argc, argv);
    // The count includes the program name, so 5 means the option plus three values. A sixth
    // argument replaces the default prefix symbol.
    if ((argc == 5 || argc == 6) && qstrcmp(argv[1], "--reference") == 0)
        return renderReferencePictures(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                                       QString::fromLocal8Bit(argv[4]),
                                       argc == 6 ? QString::fromLocal8Bit(argv[5]) : QStringLiteral("symbol"));
    if (argc == 4 && qstrcmp(argv[1], "--instruments") == 0)
        return renderInstrumentPictures(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc < 2) {
        fprintf(stderr, "usage: selvane_artwork <output folder>\n");
        return 2;
    }
    outDir = QString::fromLocal8Bit(argv[1]);
    for (int s = 1; s <= 2; ++s) {
        // Qt looks for a file with @2x before the suffix on high-density screens, so both sizes of
        // a picture must share the rest of the name.
        const QString r = s == 2 ? QStringLiteral("@2x") : QString();
        whiteKey(s, false, QStringLiteral("images/pianowhite%1.png").arg(r));
        whiteKey(s, true, QStringLiteral("images/pianowhite_touch%1.png").arg(r));
        blackKey(s, false, QStringLiteral("images/pianoblack%1.png").arg(r));
        blackKey(s, true, QStringLiteral("images/pianoblack_touch%1.png").arg(r));
        fretboard(s, QStringLiteral("images/guitar%1.jpg").arg(r));
        microphone(s, QStringLiteral("images/microphone%1.png").arg(r));
        verdictBadge(s, true, QStringLiteral("images/correcttick%1.png").arg(r));
        verdictBadge(s, false, QStringLiteral("images/incorrectcross%1.png").arg(r));
        verdictMark(43, 38, s, true, QStringLiteral("images/tick%1.png").arg(r));
        verdictMark(43, 38, s, false, QStringLiteral("images/cross%1.png").arg(r));
        verdictMark(25, 22, s, true, QStringLiteral("images/tick_small%1.png").arg(r));
        verdictMark(25, 22, s, false, QStringLiteral("images/cross_small%1.png").arg(r));
        dividerDown(s, QStringLiteral("images/horizontaldividergradientbar_down%1.png").arg(r));
        greyBar(s, QStringLiteral("images/greygradientbar_sml%1.png").arg(r));
        professor(s, QStringLiteral("images/prof%1.png").arg(r));
        listTool(0, s, QStringLiteral("images/add%1.png").arg(r));
        listTool(1, s, QStringLiteral("images/delete%1.png").arg(r));
        listTool(2, s, QStringLiteral("images/down%1.png").arg(r));
        listTool(3, s, QStringLiteral("images/up%1.png").arg(r));
    }
    noteButton(QColor("#6FB2F5"), QColor("#1F63B8"), QStringLiteral("images/guitar_notebutton_blue.png"));
    noteButton(QColor("#5B6066"), QColor("#111316"), QStringLiteral("images/guitar_notebutton_black.png"));
    // QMap hands out its keys in sorted order, so the button files and their entries in the
    // resource list come in the same order on each run.
    const auto all = glyphs();
    for (auto it = all.begin(); it != all.end(); ++it)
        buttonFamily(it.key(), it.value());

    // Opened only after the last picture is stored, because the list must hold all the names.
    // Truncate discards the entries of an earlier run.
    QFile qrc(outDir + QStringLiteral("/artwork.qrc"));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    // Declared after the file, so it is destroyed first and flushes its buffer while the file is
    // still open.
    QTextStream out(&qrc);
    out << "<RCC>\n  <qresource prefix=\"/\">\n";
    // The names go into the XML unescaped, so a picture or family name must not contain characters
    // such as & or <. With the prefix / a picture is found under :/images/ in the program.
    for (const QString &f : written)
        out << "    <file>" << f << "</file>\n";
    out << "  </qresource>\n</RCC>\n";
    return 0;
}
