// Engraves the pictures of the 51 rhythm elements with the score model and
// the music font: stems up, beams, flags, rests and tuplet numbers, with no
// staff, clef or time signature, cropped to the ink and scaled to 40 pixels
// (simple time) or 31 pixels (compound time) high, with "@2x" files twice
// the size. Usage: selvane_elements <output folder>; writes
// topics/s_rhyele/element_N[@2x].png and elements.qrc.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include "notation/canvasqt.h"
#include "notation/musicfont.h"
#include "notation/notationdefs.h"
#include "notation/score.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/event.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/voice.h"
#include "notation/symbols/part.h"
#include "theory/playnote.h"
#include "theory/rhythmelements.h"
#include "theory/timesig.h"

namespace {
// Engraves every rhythm element through the score model and stores it at two sizes. For each index
// engrave() builds a small score, paints it very large on a clear image and cuts out the ink;
// fitted() then brings that one figure down to the wanted height. main() saves the results and
// lists their names in elements.qrc. What counts as ink is decided by the alpha value alone, with
// the same limit of 24 wherever pixels are tested.
const int kZoom = 400;
// The least and greatest widths are for the plain picture; the "@2x" one is held between 56 and
// 172.
const int kMinWidth = 28;
const int kMaxWidth = 86;

// Pixels with an alpha under 24 of 255 are passed over, so the faint fringe of antialiasing does
// not widen the crop. With no ink right stays -1 and the result is an empty rectangle.
QRect inkBounds(const QImage &image)
{
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) < 24)
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The limit must match that of inkBounds(), or a row at the edge of the crop could count as empty
// here.
bool rowEmpty(const QImage &image, int y)
{
    const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
        if (qAlpha(line[x]) >= 24)
            return false;
    return true;
}

// A tuplet that begins with a rest has no beam under its number: a bracket
// either side of the number shows its extent.
void addTupletBracket(QImage &figure)
{
    // The figure is cropped to its ink and the number stands on top, so the rows down to the first
    // empty one are the number's band.
    int bandEnd = 0;
    while (bandEnd < figure.height() && !rowEmpty(figure, bandEnd))
        ++bandEnd;
    // With no empty row below the band the number cannot be told from the notes, and the figure is
    // left as it is.
    if (bandEnd == 0 || bandEnd >= figure.height())
        return;
    int left = figure.width(), right = -1;
    for (int y = 0; y < bandEnd; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(figure.constScanLine(y));
        for (int x = 0; x < figure.width(); ++x)
            if (qAlpha(line[x]) >= 24) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
    }
    if (right < 0)
        return;
    // A figure 200 rows high gets a pen of 5 and a gap of 15 either side of the number.
    const int pen = qMax(3, figure.height() / 40);
    const int gap = pen * 3;
    // room for the left end when the number stands at the edge
    const int pad = qMax(0, 2 * gap - left);
    if (pad > 0) {
        // Clear columns are added on the left, and the number's bounds move by as much to stay on
        // the number.
        QImage wider(figure.width() + pad, figure.height(), figure.format());
        wider.fill(Qt::transparent);
        QPainter p(&wider);
        p.drawImage(pad, 0, figure);
        p.end();
        figure = wider;
        left += pad;
        right += pad;
    }
    const int y = bandEnd / 2;
    const int tick = bandEnd;
    QPainter painter(&figure);
    painter.setPen(QPen(Qt::black, pen, Qt::SolidLine, Qt::FlatCap));
    // Half a pen in from the edge, so that the full thickness of the end stroke stays inside the
    // image.
    const int x0 = pen / 2;
    const int x1 = figure.width() - 1 - pen / 2;
    // Each half of the bracket is drawn only if there is room beyond the gap; the two end strokes
    // are always drawn.
    if (left - gap > x0)
        painter.drawLine(x0, y, left - gap, y);
    if (right + gap < x1)
        painter.drawLine(right + gap, y, x1, y);
    painter.drawLine(x0, y, x0, y + tick);
    painter.drawLine(x1, y, x1, y + tick);
}

// Returns the cropped figure at its large size, with the bracket added where one is needed.
QImage engrave(int index)
{
    const bool simple = isSimpleTimeElement(index);
    const int timeSig = simple ? TTimeSigClass::ts24 : TTimeSigClass::ts68;
    TNotationScore score;
    // Everything but the notes is turned off and the margins are set to 0, since any other ink
    // would end up in the crop.
    score.clefDraw = false;
    score.keySigDraw = false;
    score.timeSigDraw = false;
    score.systemLineDraw = false;
    score.barLineTypesAuto = false;
    score.barRestsDraw = false;
    score.partNamesDraw = false;
    score.bracesDraw = false;
    score.setMargin(0);
    score.measureMarginBottom = score.measureMarginTop = 0;
    score.measureMinimumAbove = score.measureMinimumBelow = 0;
    score.systemMarginBottom = score.systemMarginTop = 0;
    score.defaultTimeSig = timeSig;
    const TTimeSigItem &item = timeSigData().timeSigItem(timeSig);
    score.defaultBeatGrouping = item.defaultGrouping();
    score.defaultBeamGrouping = item.defaultBeaming();
    score.zoom = kZoom;
    score.viewWidth = 4000;
    score.viewHeight = 2000;
    TMidiPlayNoteList notes;
    notes.setFromPlayString(rhythmElementPlayString(index), true);
    TNotationPart *part = score.insertPart(-1);
    part->setClef(5);
    part->setPlayNotesInTime(notes, TTimeSigClass::tsNone, 0, nsdUp, true);
    part->setStaffLines(0, -1);
    // The bars must be in step with the notes before their lines can be taken away one by one, and
    // the layout comes after that.
    score.syncBarsAndMeasures();
    for (int b = 0; b < score.barCount(); ++b)
        score.barAt(b)->barLineType = nbtNone;
    score.relayout();
    // tuplets are marked by their number alone
    for (int m = 0; m < part->count(); ++m) {
        TNotationMeasure *measure = part->measureAt(m);
        TNotationVoice *voice = measure ? measure->voiceAt(0) : nullptr;
        for (int e = 0; voice && e < voice->count(); ++e) {
            TNotationEvent *event = voice->event(e);
            TNotationTextItem &text = event->tupletText;
            if (!text.text.contains(QLatin1Char(':')))
                continue;
            // The centre is taken before the text is computed anew, as that changes the bounds. If
            // "3:2" spans 100 to 140 and "3" then spans 100 to 116, the centres are 120 and 108
            // and the number moves right by 12.
            const int centre = (text.bounds.left + text.bounds.right) / 2;
            text.compute(text.x, text.y, text.text.section(QLatin1Char(':'), 0, 0), text.style);
            text.moveBy(centre - (text.bounds.left + text.bounds.right) / 2, 0);
        }
    }

    QImage image(1600, 1000, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The painter lives in a block of its own, so that painting has ended before the pixels
        // are read.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // Leaves room for ink that lies left of or above the score's origin, which would otherwise
        // be cut off.
        painter.translate(100, 300);
        TCanvasQt canvas(&painter);
        score.paint(&canvas, -10000, 10000, -10000, 10000);
    }
    const QRect ink = inkBounds(image);
    if (ink.isEmpty())
        qFatal("element %d has no ink", index);
    QImage figure = image.copy(ink);
    // The play string of a tuplet is known by its leading T. The count is tested before the first
    // note is looked at.
    if (rhythmElementPlayString(index).startsWith(QLatin1String("T")) && notes.count() > 0 && notes.at(0).rest)
        addTupletBracket(figure);
    return figure;
}

// The figure at the given height, its width within the allowed range.
QImage fitted(const QImage &figure, int height, int scale)
{
    QImage scaled = figure.scaledToHeight(height * scale, Qt::SmoothTransformation);
    // Too wide at full height, so the width decides and the figure gets lower: 400 by 160 would be
    // 100 by 40 and becomes about 86 by 34, centred with clear rows above and below.
    if (scaled.width() > kMaxWidth * scale)
        scaled = figure.scaled(kMaxWidth * scale, height * scale, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // A narrow figure keeps its size and gets clear columns at both sides.
    const int width = qBound(kMinWidth * scale, scaled.width(), kMaxWidth * scale);
    QImage out(width, height * scale, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.drawImage((width - scaled.width()) / 2, (out.height() - scaled.height()) / 2, scaled);
    painter.end();
    // black ink whatever the painter blended
    for (int y = 0; y < out.height(); ++y) {
        // Only the alpha is kept. Black is a valid premultiplied colour at any alpha.
        QRgb *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            line[x] = qRgba(0, 0, 0, qAlpha(line[x]));
    }
    return out;
}
} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform when the application object is made, so this must come first.
    // Offscreen lets the build run without a display; a platform already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2)
        qFatal("usage: selvane_elements <output folder>");
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString folder = out + QStringLiteral("/topics/s_rhyele");
    QDir().mkpath(folder);
    initialiseMusicFont();
    QStringList files;
    for (int i = 0; i < RHYTHM_ELEMENT_COUNT; ++i) {
        // Engraved once and scaled twice from the large figure, so the "@2x" picture has real
        // detail and is not an enlarged small one.
        const QImage figure = engrave(i);
        const int height = isSimpleTimeElement(i) ? 40 : 31;
        for (int scale : {1, 2}) {
            const QString name = QStringLiteral("topics/s_rhyele/element_%1%2.png")
                                     .arg(i)
                                     .arg(scale == 2 ? QStringLiteral("@2x") : QString());
            if (!fitted(figure, height, scale).save(out + QLatin1Char('/') + name))
                qFatal("cannot write %s", qPrintable(name));
            // The name is relative to the output folder, where elements.qrc is written too, so the
            // resource compiler finds the file.
            files << name;
        }
    }
    QFile qrc(out + QStringLiteral("/elements.qrc"));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write elements.qrc");
    QTextStream s(&qrc);
    s << "<RCC>\n  <qresource prefix=\"/\">\n";
    for (const QString &f : files)
        s << "    <file>" << f << "</file>\n";
    s << "  </qresource>\n</RCC>\n";
    return 0;
}
