// Draws the splash pictures and the wait animations of the program.
// Usage: makeimages <output folder> <font file>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QVector>
#include <QtMath>

#include <cstdio>

namespace {

const QColor background(0xff, 0xff, 0xff);
const QColor brand(0x1f, 0x6f, 0xb2);     // deep blue
const QColor accent(0xf2, 0x9b, 0x30);    // warm orange
const QColor soft(0x9c, 0xc3, 0xe6);      // light blue
const QColor grey(0x60, 0x6a, 0x75);

// ---------------------------------------------------------------------------
// GIF writer: one global palette, LZW-compressed frames, endless loop.

class GifWriter
{
public:
    explicit GifWriter(QVector<QRgb> palette) : m_palette(std::move(palette))
    {
        // The header written by encode() announces 256 table entries, so a shorter palette is
        // filled up with black. A longer one would shift everything that follows the table.
        while (m_palette.size() < 256)
            m_palette.append(qRgb(0, 0, 0));
    }

    // Builds the whole file in memory. There must be at least one frame, and the first one sets
    // the size written for all of them, so the frames must be equally large. delayCs is in
    // hundredths of a second.
    QByteArray encode(const QVector<QImage> &frames, int delayCs)
    {
        QByteArray out("GIF89a");
        const int w = frames.first().width(), h = frames.first().height();
        put16(out, w);
        put16(out, h);
        // The top bit announces a global colour table and the low three bits, 7, give its size as
        // 2^(7+1) = 256.
        out.append(char(0xF7));   // global table of 256 entries
        out.append(char(0));
        out.append(char(0));
        for (QRgb c : m_palette) {
            out.append(char(qRed(c)));
            out.append(char(qGreen(c)));
            out.append(char(qBlue(c)));
        }
        // loop forever
        out.append("\x21\xFF\x0B" "NETSCAPE2.0" "\x03\x01\x00\x00\x00", 19);
        for (const QImage &frame : frames) {
            // The length is passed explicitly, here and for the loop block above, because such
            // blocks are binary and may hold zero bytes that would end a C string.
            out.append("\x21\xF9\x04", 3);
            out.append(char(0x04));   // dispose: leave in place
            put16(out, delayCs);
            out.append(char(0));
            out.append(char(0));
            // Image descriptor: the frame sits at 0,0, covers the full picture and, with zero
            // flags, uses the global table.
            out.append(char(0x2C));
            put16(out, 0);
            put16(out, 0);
            put16(out, w);
            put16(out, h);
            out.append(char(0));
            // Symbol width of the LZW data. It fixes the clear code at 256, the end code at 257
            // and the first code width at 9 bits, which lzw() relies on.
            out.append(char(8));
            const QByteArray data = lzw(indexed(frame));
            // GIF data travels in blocks led by a length byte, so 255 is the limit: 600 bytes
            // become blocks of 255, 255 and 90. The zero byte after the loop ends the chain.
            for (int i = 0; i < data.size(); i += 255) {
                const int n = qMin(255, data.size() - i);
                out.append(char(n));
                out.append(data.mid(i, n));
            }
            out.append(char(0));
        }
        out.append(char(0x3B));
        return out;
    }

private:
    // Low byte first, as GIF requires: 640 (0x0280) is written as 80 02. Values must fit in 16
    // bits.
    static void put16(QByteArray &out, int v)
    {
        out.append(char(v & 0xff));
        out.append(char((v >> 8) & 0xff));
    }

    // Maps each pixel to the index of the nearest palette colour. The scan lines are read as
    // 32-bit pixels, so the image must have a 32-bit format such as the one blankFrame() creates.
    QByteArray indexed(const QImage &image)
    {
        QByteArray idx;
        idx.reserve(image.width() * image.height());
        // The palette search costs up to 256 comparisons, so its result is kept for each distinct
        // colour; flat drawings repeat few colours many times.
        QHash<QRgb, int> cache;
        for (int y = 0; y < image.height(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // The top byte carries no colour in RGB32, so it is forced to one value to keep
                // equal colours under one cache key.
                const QRgb c = line[x] | 0xff000000u;
                auto it = cache.find(c);
                if (it == cache.end()) {
                    int best = 0, bestD = INT_MAX;
                    for (int i = 0; i < m_palette.size(); ++i) {
                        const int dr = qRed(c) - qRed(m_palette[i]);
                        const int dg = qGreen(c) - qGreen(m_palette[i]);
                        const int db = qBlue(c) - qBlue(m_palette[i]);
                        // Weighted squared distance, with green counting most and blue least,
                        // roughly as the eye does: a difference of 10 costs 400 in green but 200
                        // in blue. The largest sum, 9 * 255 * 255, fits an int.
                        const int d = dr * dr * 3 + dg * dg * 4 + db * db * 2;
                        // The strict comparison lets the earliest entry win a tie.
                        if (d < bestD) {
                            bestD = d;
                            best = i;
                        }
                    }
                    it = cache.insert(c, best);
                }
                idx.append(char(it.value()));
            }
        }
        return idx;
    }

    // Variable-width LZW with 8-bit symbols.
    static QByteArray lzw(const QByteArray &symbols)
    {
        QByteArray out;
        quint32 bitBuffer = 0;
        int bitCount = 0;
        int codeSize = 9;
        const int clear = 256, end = 257;
        int next = 258;
        // Maps a known string plus one more symbol to its code. The string is named by its own
        // code, so the key is code * 256 + symbol.
        QHash<quint32, int> table;
        // Packs codes from the lowest bit up. At most 7 bits wait from the call before and a code
        // has at most 12, so the 32-bit buffer cannot overflow.
        auto put = [&](int code) {
            bitBuffer |= quint32(code) << bitCount;
            bitCount += codeSize;
            while (bitCount >= 8) {
                out.append(char(bitBuffer & 0xff));
                bitBuffer >>= 8;
                bitCount -= 8;
            }
        };
        put(clear);
        int prefix = -1;
        for (char ch : symbols) {
            const int s = quint8(ch);
            // Holds for the first symbol alone, which starts a string without giving out a code.
            if (prefix < 0) {
                prefix = s;
                continue;
            }
            const quint32 key = (quint32(prefix) << 8) | quint32(s);
            auto it = table.constFind(key);
            // The longer string is already known, so keep extending it and write nothing yet.
            if (it != table.constEnd()) {
                prefix = it.value();
                continue;
            }
            put(prefix);
            if (next < 4096) {
                table.insert(key, next++);
                // Widens after code 512 has been assigned, when next is 513. The decoder learns
                // each entry one code later and has just reached 511 then, so both sides switch to
                // 10 bits at the same place. Comparing with >= would break the stream.
                if (next > (1 << codeSize) && codeSize < 12)
                    ++codeSize;
            } else {
                // All 4096 codes are used. The clear code still goes out at the old width of 12
                // bits, so it must be written before codeSize is reset.
                put(clear);
                table.clear();
                next = 258;
                codeSize = 9;
            }
            // The symbol that ended the match was not part of the code just written, so it begins
            // the next string.
            prefix = s;
        }
        if (prefix >= 0)
            put(prefix);
        put(end);
        // The last bits are padded with zeros to a full byte.
        if (bitCount > 0)
            out.append(char(bitBuffer & 0xff));
        return out;
    }

    QVector<QRgb> m_palette;
};

// Ramps from the background to each ink, so antialiased edges stay smooth.
QVector<QRgb> rampPalette(const QVector<QColor> &inks)
{
    // The inks must not be empty, since their number is a divisor. Four inks get 254 / 4 = 63
    // steps each, which with the background makes 253 entries, within the writer's 256.
    QVector<QRgb> palette;
    palette.append(background.rgb());
    const int steps = 254 / inks.size();
    for (const QColor &ink : inks) {
        // Starts at 1 because step 0 would repeat the background; the last step is the pure ink.
        // For a red part going from 255 to 31, step 21 of 63 gives 180.
        for (int i = 1; i <= steps; ++i) {
            const qreal t = qreal(i) / steps;
            palette.append(qRgb(int(background.red() + (ink.red() - background.red()) * t),
                                int(background.green() + (ink.green() - background.green()) * t),
                                int(background.blue() + (ink.blue() - background.blue()) * t)));
        }
    }
    return palette;
}

QImage blankFrame(int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(background);
    return image;
}

// ---------------------------------------------------------------------------

QPainterPath cloudPath(const QRectF &r)
{
    QPainterPath p;
    // With the default odd-even rule the places where two ellipses overlap would become holes.
    p.setFillRule(Qt::WindingFill);
    const qreal w = r.width(), h = r.height();
    p.addEllipse(QRectF(r.left() + w * 0.05, r.top() + h * 0.42, w * 0.36, h * 0.46));
    p.addEllipse(QRectF(r.left() + w * 0.22, r.top() + h * 0.14, w * 0.42, h * 0.60));
    p.addEllipse(QRectF(r.left() + w * 0.50, r.top() + h * 0.30, w * 0.40, h * 0.52));
    p.addRoundedRect(QRectF(r.left() + w * 0.15, r.top() + h * 0.55, w * 0.68, h * 0.33), h * 0.16, h * 0.16);
    // Merges the overlapping shapes into one outline without inner edges.
    return p.simplified();
}

QImage hourglassFrame(int size, int frame, int count)
{
    QImage image = blankFrame(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Coordinates are thought out on a 64 by 64 grid; a size of 128 makes s 2 and gives the same
    // picture twice as large.
    const qreal s = size / 64.0;
    // Puts the origin at the waist of the glass, so the later rotation turns it about its middle.
    p.translate(size / 2.0, size / 2.0);
    // the glass turns over during the last quarter of the cycle
    const int turnFrames = count / 4;
    // With 24 frames the sand flows for 18 and the glass turns for 6. At least two flow frames are
    // needed, as the share of sand is divided by flowFrames - 1.
    const int flowFrames = count - turnFrames;
    qreal angle = 0;
    qreal sand = 1.0;   // share of sand still in the upper bulb
    if (frame < flowFrames) {
        // Runs from 1.0 in frame 0 to 0.0 in the last flow frame, 17 of 24.
        sand = 1.0 - qreal(frame) / (flowFrames - 1);
    } else {
        sand = 0.0;
        // The + 1 makes the turn start moving at once and end complete: frame 18 stands at 30
        // degrees and frame 23 at 180, with the filled bulb on top, which leads into frame 0.
        angle = 180.0 * (frame - flowFrames + 1) / turnFrames;
    }
    p.rotate(angle);
    const qreal hw = 14 * s, hh = 22 * s;
    QPainterPath glass;
    glass.moveTo(-hw, -hh);
    glass.lineTo(hw, -hh);
    glass.cubicTo(hw, -hh * 0.35, 2.5 * s, -3 * s, 2.5 * s, 0);
    glass.cubicTo(2.5 * s, 3 * s, hw, hh * 0.35, hw, hh);
    glass.lineTo(-hw, hh);
    glass.cubicTo(-hw, hh * 0.35, -2.5 * s, 3 * s, -2.5 * s, 0);
    glass.cubicTo(-2.5 * s, -3 * s, -hw, -hh * 0.35, -hw, -hh);
    glass.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(soft.red(), soft.green(), soft.blue()).lighter(125));
    p.drawPath(glass);
    p.save();
    // The sand is drawn as plain rectangles and takes the shape of the glass from this clip. The
    // restore below lifts it, so that the outline and caps are not cut.
    p.setClipPath(glass);
    p.setBrush(accent);
    // upper sand sinks from its top; lower sand grows from the bottom
    if (sand > 0.01)
        p.drawRect(QRectF(-hw, -hh * sand, 2 * hw, hh * sand));
    // What has left the upper bulb. The lower heap is scaled by 0.9, so it stops short of the
    // waist.
    const qreal lower = 1.0 - sand;
    if (lower > 0.01)
        p.drawRect(QRectF(-hw, hh - hh * 0.9 * lower, 2 * hw, hh * 0.9 * lower));
    // The thin falling stream shows while sand remains above and the glass stands upright.
    if (sand > 0.02 && angle == 0.0)
        p.drawRect(QRectF(-0.9 * s, 0, 1.8 * s, hh));
    p.restore();
    p.setBrush(Qt::NoBrush);
    // The outline comes after the sand so that it covers the sand's edges.
    p.setPen(QPen(brand, 2.2 * s));
    p.drawPath(glass);
    p.setPen(Qt::NoPen);
    p.setBrush(brand);
    p.drawRoundedRect(QRectF(-hw - 4 * s, -hh - 5 * s, 2 * hw + 8 * s, 5 * s), 2 * s, 2 * s);
    p.drawRoundedRect(QRectF(-hw - 4 * s, hh, 2 * hw + 8 * s, 5 * s), 2 * s, 2 * s);
    return image;
}

QImage cloudFrame(int size, int frame, int count)
{
    QImage image = blankFrame(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size / 64.0;
    const QPainterPath cloud = cloudPath(QRectF(4 * s, 6 * s, 56 * s, 40 * s));
    p.setPen(Qt::NoPen);
    p.setBrush(brand);
    p.drawPath(cloud);
    // three dots travel up and down between the cloud and the computer
    for (int i = 0; i < 3; ++i) {
        // The dots are a third of a cycle apart and wrap at 1, so the loop has no seam: in frame 6
        // of 18 they stand at 0.33, 0.67 and 0.
        const qreal phase = std::fmod(qreal(frame) / count + i / 3.0, 1.0);
        const qreal y = 58 * s - phase * 18 * s;
        // Fully transparent at phase 0 and strongest halfway, which hides the jump from the end of
        // the path back to its start.
        const qreal alpha = qSin(phase * M_PI);
        QColor c = accent;
        c.setAlphaF(alpha);
        p.setBrush(c);
        p.drawEllipse(QPointF(26 * s, y), 2.6 * s, 2.6 * s);
        // The second column mirrors the first, moving from 40 down to 58 while the other rises.
        const qreal y2 = 40 * s + phase * 18 * s;
        QColor c2 = soft;
        c2.setAlphaF(alpha);
        p.setBrush(c2);
        p.drawEllipse(QPointF(38 * s, y2), 2.6 * s, 2.6 * s);
    }
    return image;
}

QImage lanFrame(int size, int frame, int count)
{
    QImage image = blankFrame(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size / 64.0;
    const QPointF server(32 * s, 14 * s);
    const QPointF nodes[3] = {QPointF(10 * s, 52 * s), QPointF(32 * s, 52 * s), QPointF(54 * s, 52 * s)};
    p.setPen(QPen(grey, 2 * s));
    for (const QPointF &n : nodes) {
        p.drawLine(server + QPointF(0, 6 * s), QPointF(server.x(), 34 * s));
        p.drawLine(QPointF(n.x(), 34 * s), n - QPointF(0, 5 * s));
    }
    p.drawLine(QPointF(10 * s, 34 * s), QPointF(54 * s, 34 * s));
    p.setPen(Qt::NoPen);
    p.setBrush(brand);
    p.drawRoundedRect(QRectF(server.x() - 10 * s, server.y() - 8 * s, 20 * s, 14 * s), 2 * s, 2 * s);
    for (int i = 0; i < 3; ++i) {
        // Each computer is lit for a third of the cycle: with 18 frames, 0 to 5 light the first, 6
        // to 11 the second and 12 to 17 the third.
        const bool lit = (frame * 3 / count) == i;
        p.setBrush(lit ? accent : brand);
        p.drawRoundedRect(QRectF(nodes[i].x() - 7 * s, nodes[i].y() - 5 * s, 14 * s, 10 * s), 2 * s, 2 * s);
    }
    // a pulse runs from the server to the lit computer
    const int target = frame * 3 / count;
    // Progress within the current third, from 0 to 5/6 with 18 frames. The count must be at least
    // 3, or the modulo divides by zero, and a multiple of 3 keeps this in step with target.
    const qreal t = qreal(frame % (count / 3)) / (count / 3);
    QPointF pulse;
    // The first half of the time goes down the trunk to the cross line at 34, the second half
    // sideways along it, so the pulse follows the drawn cable.
    if (t < 0.5)
        pulse = QPointF(server.x(), server.y() + 6 * s + (34 * s - server.y() - 6 * s) * t * 2);
    else
        pulse = QPointF(server.x() + (nodes[target].x() - server.x()) * (t - 0.5) * 2, 34 * s);
    p.setBrush(accent);
    p.drawEllipse(pulse, 2.8 * s, 2.8 * s);
    return image;
}

// Draws all frames before the file is opened, since the writer wants them together. The inks
// should be the colours that draw uses, because other colours fall to the nearest ramp entry.
bool writeGif(const QString &path, QImage (*draw)(int, int, int), int size, int count, int delayCs,
              const QVector<QColor> &inks)
{
    QVector<QImage> frames;
    for (int i = 0; i < count; ++i)
        frames.append(draw(size, i, count));
    GifWriter writer(rampPalette(inks));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(writer.encode(frames, delayCs));
    return true;
}

// Uses the pen and brush the caller has set. The head is tilted inside save and restore, so the
// stem drawn afterwards stays upright.
void drawNote(QPainter &p, const QPointF &head, qreal s, bool stemUp)
{
    p.save();
    p.translate(head);
    p.rotate(-20);
    p.drawEllipse(QPointF(0, 0), 7 * s, 5 * s);
    p.restore();
    // An upward stem stands at the right of the head and a downward one at the left, as in printed
    // music.
    const qreal x = stemUp ? head.x() + 6.2 * s : head.x() - 6.2 * s;
    p.drawRect(QRectF(x - 0.9 * s, stemUp ? head.y() - 38 * s : head.y(), 1.8 * s, 38 * s));
}

QImage splash(qreal scale, const QString &family)
{
    const int w = qRound(640 * scale), h = qRound(380 * scale);
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, QColor(0x0f, 0x3d, 0x66));
    g.setColorAt(1, QColor(0x1f, 0x6f, 0xb2));
    // A new QImage holds undefined pixels, so the gradient must cover the whole picture before
    // anything else is drawn.
    p.fillRect(image.rect(), g);
    const qreal s = scale;
    // soft cloud behind the title
    QColor cloudColour(255, 255, 255, 38);
    p.setPen(Qt::NoPen);
    p.setBrush(cloudColour);
    p.drawPath(cloudPath(QRectF(330 * s, 40 * s, 300 * s, 210 * s)));
    // a staff with a few notes rising like an arpeggio
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.6 * s));
    const qreal top = 210 * s, gap = 12 * s;
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(40 * s, top + i * gap), QPointF(w - 40 * s, top + i * gap));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 215));
    // Heights of the heads in line gaps below the top line: 4 is the bottom line, 0 the top one
    // and -1 one gap above the staff. At scale 1 the first head lies at 210 + 4 * 12 = 258.
    const qreal steps[] = {4, 3, 2, 1, 0, -1};
    for (int i = 0; i < 6; ++i) {
        const QPointF head(330 * s + i * 46 * s, top + steps[i] * gap);
        drawNote(p, head, s, steps[i] > 1);
    }
    p.setBrush(accent);
    p.drawEllipse(QPointF(64 * s, 80 * s), 9 * s, 9 * s);
    QFont title(family);
    // Set in pixels rather than points, so the title does not depend on the screen resolution Qt
    // assumes.
    title.setPixelSize(qRound(64 * s));
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRectF(84 * s, 40 * s, 400 * s, 80 * s), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Selvane"));
    p.end();
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before the application object, which picks its platform when constructed.
    // Offscreen lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: makeimages <folder> <font>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    const int id = QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[2]));
    // A font that cannot be loaded gives a negative id; the title then falls back to a common
    // family name instead of stopping the run.
    const QString family = id >= 0 ? QFontDatabase::applicationFontFamilies(id).value(0) : QStringLiteral("Sans");
    bool ok = splash(1.0, family).save(folder + "/splash_cloud.png");
    // The new result stands before && ok, so the picture is still written after an earlier failure
    // while the failure is remembered.
    ok = splash(2.0, family).save(folder + "/splash_cloud@2x.png") && ok;
    const QVector<QColor> inks{brand, accent, soft, grey};
    struct Anim { const char *name; QImage (*draw)(int, int, int); int frames; int delay; };
    // Frames and delay give the length of a cycle: 24 * 6 hundredths is 1.44 seconds, 18 * 7 is
    // 1.26. Keep the frames of lanFrame a multiple of 3.
    const Anim anims[] = {{"wait_hourglass", hourglassFrame, 24, 6},
                          {"wait_cloud", cloudFrame, 18, 7},
                          {"wait_lan", lanFrame, 18, 7}};
    for (const Anim &a : anims) {
        ok = writeGif(folder + "/" + a.name + ".gif", a.draw, 64, a.frames, a.delay, inks) && ok;
        ok = writeGif(folder + "/" + a.name + "@2x.gif", a.draw, 128, a.frames, a.delay, inks) && ok;
    }
    return ok ? 0 : 1;
}
