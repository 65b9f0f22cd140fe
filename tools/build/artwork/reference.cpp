// Pictures of the music symbol bank, drawn from the program's music font at
// four times their size:
//   selvane_artwork --reference <music font> <symbol list> <output folder> [prefix]
// writes <prefix>_<number>.png (prefix "symbol") for every line "number | category | name |
// meaning | sense | width,height | drawing" of the list. The drawing is a
// list of items separated by ";" in staff spaces, y downwards, the staff's
// lines at y = 1 to 5:
//   staff [top] | g CODE x y [scale] | gc CODE centre-x y | dyn LETTERS x y
//   note KIND x y [down] | t TEXT x y size [i|b|bi]
//   line x1 y1 x2 y2 [width] | cresc x1 x2 y | dim x1 x2 y | bar x | thick x
//   dots x | arc x1 x2 y bulge | dash x1 x2 y | bracket x1 x2 y TEXT | wave x y1 y2
//   svg FILE (in tools/build/artwork)
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

namespace {

// Pixels per staff space in the stored pictures (four times 8 logical pixels).
const double kSpace = 32.0;

// Turns each line of a symbol list into one PNG picture. renderReferencePictures loads the music
// font, reads the list line by line, makes a clear image of the size the line asks for and hands
// its drawing items in order to a fresh TSymbolPainter, which turns staff spaces into pixels. The
// items share the QPainter and the position of the staff, so a staff item must come before the
// bars and dots that are placed by it. The first item that cannot be drawn ends the whole run with
// 1, and pictures saved before it stay on disk.
class TSymbolPainter
{
public:
    // The width is in staff spaces, not pixels. The painter is held by reference and must outlive
    // this object.
    TSymbolPainter(QPainter &p, const QString &family, int width) : p(p), family(family), width(width) {}

    // Takes one item already split into words, the kind first. It answers false for an unknown
    // kind, a letter that dyn does not know or an SVG that does not load.
    bool item(const QStringList &a)
    {
        const QString &k = a.value(0);
        // A missing or unreadable number becomes 0, so a typing slip in a coordinate moves the
        // drawing to 0 and does not count as a bad item.
        auto n = [&a](int i) { return a.value(i).toDouble(); };
        if (k == QLatin1String("staff")) {
            // Kept for the bar, thick and dots items that follow. A staff item without a number
            // puts it back to 1.
            top = a.size() > 1 ? n(1) : 1.0;
            QPen pen(Qt::black, 0.12 * kSpace);
            p.setPen(pen);
            // The lines stop a quarter space short of both edges: a width of 10 gives lines from
            // pixel 8 to pixel 312.
            for (int i = 0; i < 5; ++i)
                p.drawLine(QPointF(0.25 * kSpace, (top + i) * kSpace), QPointF((width - 0.25) * kSpace, (top + i) * kSpace));
        } else if (k == QLatin1String("g") && a.size() >= 4) {
            glyph(a.value(1).toUInt(nullptr, 16), n(2), n(3), a.size() > 4 ? n(4) : 1.0);
        } else if (k == QLatin1String("gc") && a.size() >= 4) {
            // centred on x
            const QChar c(ushort(a.value(1).toUInt(nullptr, 16)));
            // The size must match what glyph() uses at scale 1, or the box measured here would not
            // be that of the glyph drawn.
            QFont font(family);
            font.setPixelSize(int(4 * kSpace));
            // The box is measured from the glyph's origin, so it is the ink that gets centred.
            // With the box's centre at 16 pixels, half a space, an item centred on 3 is drawn from
            // x = 2.5.
            const QRectF box = QFontMetricsF(font).boundingRect(c);
            glyph(c.unicode(), n(2) - box.center().x() / kSpace, n(3), 1.0);
        } else if (k == QLatin1String("dyn") && a.size() >= 4) {
            // a dynamic marking of the letters p, m, f, r, s and z
            static const QString letters = QStringLiteral("pmfrsz");
            QFont font(family);
            font.setPixelSize(int(4 * kSpace));
            const QFontMetricsF metrics(font);
            double x = n(2) * kSpace;
            for (const QChar ch : a.value(1)) {
                // The place of the letter gives its code: p is 0xE520, m is 0xE521 and f is
                // 0xE522. The order of the string must therefore stay that of the font's codes.
                const int i = letters.indexOf(ch);
                if (i < 0)
                    return false;
                const QChar c(ushort(0xE520 + i));
                p.setFont(font);
                p.setPen(Qt::black);
                p.drawText(QPointF(x, n(3) * kSpace), QString(c));
                // Each letter starts where the last one's advance ends, plus 1.6 pixels.
                x += metrics.horizontalAdvance(c) + 0.05 * kSpace;
            }
        } else if (k == QLatin1String("note") && a.size() >= 4) {
            note(a.value(1), n(2), n(3), a.value(4) == QLatin1String("down"));
        } else if (k == QLatin1String("t") && a.size() >= 5) {
            QFont font(QStringLiteral("Liberation Serif"));
            font.setPixelSize(int(n(4) * kSpace));
            // The style word may be left out; it then reads as empty and the text is plain.
            font.setItalic(a.value(5).contains(QLatin1Char('i')));
            font.setBold(a.value(5).contains(QLatin1Char('b')));
            p.setFont(font);
            p.setPen(Qt::black);
            // An item is split at white space, so a text of several words is written with
            // underscores. The y given is that of the baseline.
            p.drawText(QPointF(n(2) * kSpace, n(3) * kSpace), QString(a.value(1)).replace(QLatin1Char('_'), QLatin1Char(' ')));
        } else if (k == QLatin1String("line") && a.size() >= 5) {
            // The flat cap ends the line exactly at the given points; a square cap would lengthen
            // it by half its width.
            p.setPen(QPen(Qt::black, (a.size() > 5 ? n(5) : 0.14) * kSpace, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(n(1) * kSpace, n(2) * kSpace), QPointF(n(3) * kSpace, n(4) * kSpace));
        } else if ((k == QLatin1String("cresc") || k == QLatin1String("dim")) && a.size() >= 4) {
            const bool opens = k == QLatin1String("cresc");
            const double x1 = n(1) * kSpace, x2 = n(2) * kSpace, y = n(3) * kSpace, h = 0.75 * kSpace;
            p.setPen(QPen(Qt::black, 0.14 * kSpace));
            // The tip is at the left for cresc and at the right for dim. For "cresc 1 5 3" the tip
            // is at (32, 96) and the open ends are at (160, 72) and (160, 120).
            const QPointF tip(opens ? x1 : x2, y);
            const double open = opens ? x2 : x1;
            p.drawLine(tip, QPointF(open, y - h));
            p.drawLine(tip, QPointF(open, y + h));
        } else if (k == QLatin1String("bar") || k == QLatin1String("thick")) {
            const double w = k == QLatin1String("bar") ? 0.16 : 0.5;
            // The bar is centred on x and reaches from the top staff line to the bottom one, four
            // spaces below.
            p.fillRect(QRectF((n(1) - w / 2) * kSpace, top * kSpace, w * kSpace, 4 * kSpace), Qt::black);
        } else if (k == QLatin1String("dots")) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            // The dots sit in the second and third spaces, either side of the middle line: y = 2.5
            // and 3.5 when top is 1.
            p.drawEllipse(QPointF(n(1) * kSpace, (top + 1.5) * kSpace), 0.25 * kSpace, 0.25 * kSpace);
            p.drawEllipse(QPointF(n(1) * kSpace, (top + 2.5) * kSpace), 0.25 * kSpace, 0.25 * kSpace);
        } else if (k == QLatin1String("arc") && a.size() >= 5) {
            QPainterPath path;
            const QPointF from(n(1) * kSpace, n(3) * kSpace), to(n(2) * kSpace, n(3) * kSpace);
            const QPointF mid((from.x() + to.x()) / 2, (n(3) + n(4)) * kSpace);
            path.moveTo(from);
            path.quadTo(mid, to);
            // The way back has its control point a quarter space nearer the ends, which leaves a
            // filled crescent, thickest in the middle. A quadratic curve reaches half as far as
            // its control point: a bulge of -2 rises 1 space on the outer edge and 0.875 on the
            // inner one.
            path.quadTo(QPointF(mid.x(), mid.y() + (n(4) < 0 ? 0.25 : -0.25) * kSpace), from);
            p.setPen(QPen(Qt::black, 0.06 * kSpace));
            p.setBrush(Qt::black);
            p.drawPath(path);
        } else if (k == QLatin1String("svg") && a.size() >= 2) {
            // an SVG drawing of our own, filling the picture
            QSvgRenderer svg(svgFolder + QLatin1Char('/') + a.value(1));
            if (!svg.isValid())
                return false;
            // The drawing covers the whole image, so items listed before it lie underneath and
            // later ones on top.
            svg.render(&p, QRectF(0, 0, p.device()->width(), p.device()->height()));
        } else if (k == QLatin1String("wave") && a.size() >= 4) {
            // a vertical wavy line from y1 down to y2
            QPainterPath path;
            const double x = n(1) * kSpace, y1 = n(2) * kSpace, y2 = n(3) * kSpace, step = 0.5 * kSpace;
            path.moveTo(x, y1);
            bool left = true;
            // Only whole half-space waves are drawn, so the line can run past y2: from 1 to 2.2 it
            // ends at 2.5.
            for (double y = y1; y < y2; y += step, left = !left)
                path.quadTo(QPointF(x + (left ? -0.45 : 0.45) * kSpace, y + step / 2), QPointF(x, y + step));
            p.setPen(QPen(Qt::black, 0.14 * kSpace));
            // A dots or arc item leaves a black brush behind, which would fill the waves.
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
        } else if (k == QLatin1String("dash") && a.size() >= 4) {
            QPen pen(Qt::black, 0.12 * kSpace, Qt::DashLine, Qt::FlatCap);
            p.setPen(pen);
            p.drawLine(QPointF(n(1) * kSpace, n(3) * kSpace), QPointF(n(2) * kSpace, n(3) * kSpace));
        } else if (k == QLatin1String("bracket") && a.size() >= 5) {
            p.setPen(QPen(Qt::black, 0.12 * kSpace));
            const double x1 = n(1) * kSpace, x2 = n(2) * kSpace, y = n(3) * kSpace;
            // Only the left end has a hook; the right end stays open.
            p.drawLine(QPointF(x1, y + 1.2 * kSpace), QPointF(x1, y));
            p.drawLine(QPointF(x1, y), QPointF(x2, y));
            QFont font(QStringLiteral("Liberation Serif"));
            font.setPixelSize(int(1.3 * kSpace));
            p.setFont(font);
            p.drawText(QPointF(x1 + 0.3 * kSpace, y + 1.3 * kSpace), a.value(4));
        } else {
            // A known kind with too few words also ends here where its length is part of the
            // condition.
            return false;
        }
        return true;
    }

private:
    void glyph(uint code, double x, double y, double scale)
    {
        QFont font(family);
        // Four staff spaces to the em.
        font.setPixelSize(int(4 * kSpace * scale));
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPointF(x * kSpace, y * kSpace), QString(QChar(ushort(code))));
    }

    void note(const QString &kind, double x, double y, bool down)
    {
        // Every kind other than w and h gets the filled head, and of those only 8 and 16 get a
        // flag below.
        const uint head = kind == QLatin1String("w") ? 0xE0A2 : kind == QLatin1String("h") ? 0xE0A3 : 0xE0A4;
        glyph(head, x, y, 1.0);
        if (kind == QLatin1String("w"))
            return;
        const double headWidth = 1.18;
        // The stem is 0.12 wide, so moving it in by 0.06 lines its outer edge up with the head's.
        // For a head at x = 2 an upward stem is centred on 3.12 and its right edge is at 3.18.
        const double stemX = down ? x + 0.06 : x + headWidth - 0.06;
        const double end = down ? y + 3.5 : y - 3.5;
        p.setPen(QPen(Qt::black, 0.12 * kSpace, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(stemX * kSpace, (y + (down ? 0.2 : -0.2)) * kSpace), QPointF(stemX * kSpace, end * kSpace));
        // A flag's origin goes at the left edge of the stem, at its far end.
        if (kind == QLatin1String("8"))
            glyph(down ? 0xE241 : 0xE240, stemX - 0.06, end, 1.0);
        else if (kind == QLatin1String("16"))
            glyph(down ? 0xE243 : 0xE242, stemX - 0.06, end, 1.0);
    }

    // Pen, brush and font stay as the last item left them, so a new kind of item must set all
    // those it uses.
    QPainter &p;
    QString family;
    int width;
    double top = 1.0;

public:
    // Must be set before the first svg item; the slash before the file name is added there.
    QString svgFolder;
};

} // namespace

// Needs a running QGuiApplication for the fonts. Returns 0 when every line was drawn and saved,
// else 1 after a message on stderr.
int renderReferencePictures(const QString &fontPath, const QString &listPath, const QString &outDir,
                            const QString &prefix)
{
    const int id = QFontDatabase::addApplicationFont(fontPath);
    const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
    // Covers both a font that was refused, where the id is -1, and one that brought no family.
    if (families.isEmpty()) {
        fprintf(stderr, "selvane_artwork: cannot load the music font %s\n", qPrintable(fontPath));
        return 1;
    }
    QFile list(listPath);
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        fprintf(stderr, "selvane_artwork: cannot read %s\n", qPrintable(listPath));
        return 1;
    }
    QDir().mkpath(outDir);
    int count = 0;
    while (!list.atEnd()) {
        const QString line = QString::fromUtf8(list.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('|'));
        if (fields.size() < 7) {
            fprintf(stderr, "selvane_artwork: bad symbol line %s\n", qPrintable(line));
            return 1;
        }
        const int number = fields.at(0).trimmed().toInt();
        const QStringList size = fields.at(5).trimmed().split(QLatin1Char(','));
        const int w = size.value(0).toInt(), h = size.value(1).toInt();
        // The size is in staff spaces: "10,7" gives 320 by 224 pixels.
        QImage image(int(w * kSpace), int(h * kSpace), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // A new painter for each line puts the staff back to y = 1, so no picture depends on the
        // one before.
        TSymbolPainter painter(p, families.first(), w);
        painter.svgFolder = QStringLiteral(SELVANE_ARTWORK_DIR);
        for (const QString &item : fields.at(6).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // Trimmed first, as a space after the ";" would otherwise give an empty first word,
            // which is no kind at all.
            const QStringList args = item.trimmed().split(QRegularExpression(QStringLiteral("\\s+")));
            if (!painter.item(args)) {
                fprintf(stderr, "selvane_artwork: symbol %d: bad item %s\n", number, qPrintable(item));
                return 1;
            }
        }
        // Painting must be finished before the image is saved.
        p.end();
        const QString path = QStringLiteral("%1/%2_%3.png").arg(outDir, prefix).arg(number);
        if (!image.save(path)) {
            fprintf(stderr, "selvane_artwork: cannot write %s\n", qPrintable(path));
            return 1;
        }
        ++count;
    }
    printf("%d pictures %s_<n>.png in %s\n", count, qPrintable(prefix), qPrintable(outDir));
    return 0;
}
