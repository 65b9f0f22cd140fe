/*
 * Turns chord markup into signs and text at computed positions and reports the size taken. draw
 * picks the jazz or classical layout, which splits the markup into parts, measures them with run
 * and, when there is a painter, sends them through run again to draw them, so measured and drawn
 * widths agree. Without a painter the layouts only measure, while a device that could not be
 * opened yields an invalid size. The selected font kind and its metrics are cached, and the cache
 * must be dropped whenever the painter's font changes behind it.
 */
#include "widgets/chords/chordpainter.h"

#include "core/utilities.h"
#include "notation/canvasqt.h"
#include "notation/musicfont.h"

#include <QFont>
#include <QPainter>

namespace {

// Process-wide fonts by kind: 0 and 2 at 12 points, 1 and 3 at 8 points.
const QFont& chordFont(int kind)
{
    // Fonts are created on first use and kept until the process ends, so the returned reference
    // stays valid.
    static QFont* fonts[4] = {};
    if (kind < 0 || kind > 3)
        kind = 0;
    if (!fonts[kind]) {
        fonts[kind] = new QFont(QString::fromLatin1(NOTATION_LABEL_FAMILY));
        fonts[kind]->setPointSize(kind == 0 || kind == 2 ? 12 : 8);
    }
    return *fonts[kind];
}

// Glyph table ids: accidentals and the small and large chord signs.
constexpr int glyphFlat = 2;
constexpr int glyphNatural = 3;
constexpr int glyphSharp = 4;
constexpr int glyphSmallTriangle = 44;
constexpr int glyphSmallHalfDim = 45;
constexpr int glyphSmallDim = 46;
constexpr int glyphLargeTriangle = 56;
constexpr int glyphLargeHalfDim = 57;
constexpr int glyphLargeDim = 58;

bool isAccidental(int glyph) { return glyph == glyphFlat || glyph == glyphNatural || glyph == glyphSharp; }

} // namespace

TChordPainter::TChordPainter(QPaintDevice* device)
{
    m_painter = new QPainter;
    m_ownsPainter = true;
    // A null device or a failed begin leaves no painter, just as in a measuring object; m_failed
    // lets draw tell the two apart.
    if (!device || !m_painter->begin(device)) {
        delete m_painter;
        m_painter = nullptr;
        m_ownsPainter = false;
        m_failed = true;
    }
}

TChordPainter::TChordPainter(QPainter* painter) : m_painter(painter) {}

TChordPainter::TChordPainter() = default;

TChordPainter::~TChordPainter()
{
    if (m_ownsPainter)
        delete m_painter;
}

void TChordPainter::selectFont(int kind)
{
    // Only the kind is compared, so code that changes the painter's font must set m_fontKind to
    // -1, or later text would appear in the wrong font.
    if (kind == m_fontKind && m_metrics)
        return;
    m_fontKind = kind;
    const QFont& font = chordFont(kind);
    if (m_painter) {
        m_painter->setFont(font);
        m_metrics.reset(new QFontMetrics(m_painter->fontMetrics()));
    } else {
        m_metrics.reset(new QFontMetrics(font));
    }
}

int TChordPainter::tightHeight(const QString& text, int kind)
{
    selectFont(kind);
    return m_metrics->tightBoundingRect(text).height();
}

int TChordPainter::glyphFor(QChar c, int kind) const
{
    switch (c.unicode()) {
    case '#':
        return glyphSharp;
    case 'b':
        // In kind 3 a b stays a letter: zero tells run to draw it as text.
        return kind == 3 ? 0 : glyphFlat;
    case 'N':
        return glyphNatural;
    case 'T':
        return kind == 0 ? glyphLargeTriangle : glyphSmallTriangle;
    case 'K':
        return kind == 0 ? glyphLargeHalfDim : glyphSmallHalfDim;
    case 'J':
        return kind == 0 ? glyphLargeDim : glyphSmallDim;
    default:
        return 0;
    }
}

int TChordPainter::drawGlyph(int glyph, int x, int baseline, bool superscript, bool draw)
{
    const TNotationRect r = glyphRect(glyph);
    if (isAccidental(glyph)) {
        // Three quarters of the width, rounded, to match the horizontal scale below: a width of 8
        // gives 650 / 100 = 6, and a flat then takes 4.
        int advance = ((r.right - r.left + 1) * 75 + 50) / 100;
        if (glyph == glyphFlat)
            advance -= 2;
        if (draw && m_painter) {
            const QColor colour = m_painter->pen().color();
            TCanvasQt canvas(m_painter);
            m_painter->save();
            m_painter->translate(x, baseline + (superscript ? 3 : 1));
            m_painter->scale(0.75, 0.65);
            // The last transformation applies first: the glyph's left bottom corner moves to the
            // origin, so scaling keeps it at the wanted position.
            m_painter->translate(-r.left, -r.bottom);
            canvas.drawSymbol(0, 0, glyph, colour);
            m_painter->restore();
            m_painter->setPen(colour);
            m_fontKind = -1; // the glyph took the painter's font
        }
        return advance;
    }
    const int advance = r.right - r.left + 1;
    if (draw && m_painter) {
        int y = baseline;
        if (glyph == glyphSmallHalfDim || glyph == glyphSmallDim)
            y = baseline - 3;
        else if (glyph == glyphLargeHalfDim || glyph == glyphLargeDim)
            y = baseline - 5;
        const QColor colour = m_painter->pen().color();
        TCanvasQt canvas(m_painter);
        canvas.drawSymbol(x - r.left, y, glyph, colour);
        m_painter->setPen(colour);
        m_fontKind = -1;
    }
    return advance;
}

// Walks the text once, adding up advances, and returns the total; without draw only the painting
// is left out. Kind 1 starts in font 0 on y, and each ! switches between that and font 1 on
// ySuper. In "C!7!" the C is full size, the 7 small and raised, and neither ! takes any width.
int TChordPainter::run(const QString& text, int kind, int x, int y, int ySuper, bool draw)
{
    draw = draw && m_painter;
    int current = kind == 1 ? 0 : kind;
    int baseline = y;
    bool toggle = false;
    if (draw)
        m_painter->setRenderHint(QPainter::Antialiasing, true);
    const int start = x;
    for (const QChar c : text) {
        if (c == QLatin1Char('!')) {
            const bool wasOff = !toggle;
            toggle = !toggle;
            if (kind == 1 && wasOff) {
                current = 1;
                baseline = ySuper;
            } else {
                // In the other kinds a ! never raises the text; it selects font 0 on the normal
                // baseline.
                current = 0;
                baseline = y;
            }
            continue;
        }
        // Signs are looked up before text, so a T, K, J or N in the markup never appears as a
        // letter.
        if (const int glyph = glyphFor(c, current)) {
            x += drawGlyph(glyph, x, baseline, toggle, draw);
            continue;
        }
        selectFont(current);
        int dx = 0;
        int advance = m_metrics->horizontalAdvance(c);
        // The digit 1 is shifted left and given less room: in font 0 an advance of 9 becomes 6.
        if (c == QLatin1Char('1') && current == 0) {
            dx = -2;
            advance -= 3;
        } else if (c == QLatin1Char('1') && current == 1) {
            dx = -1;
            advance -= 2;
        }
        if (draw) {
            m_painter->drawText(x + dx, baseline, QString(c));
            // A second stroke one unit lower thickens the dash.
            if (c == QLatin1Char('-'))
                m_painter->drawText(x + dx, baseline + 1, QString(c));
        }
        x += advance;
    }
    return x - start;
}

int TChordPainter::runWidth(const QString& text, int kind) { return run(text, kind, 0, 0, 0, false); }

QSize TChordPainter::draw(bool jazz, const QString& text, bool disabled, const QRect& rect, bool leftAligned,
                          const QColor& colour)
{
    if (!m_painter) {
        if (m_failed)
            return QSize();
        return jazz ? layoutJazz(text, rect, leftAligned) : layoutClassical(text, rect, leftAligned);
    }
    m_painter->save();
    m_fontKind = -1;
    m_painter->setPen(disabled ? styleColour(QStringLiteral("Progression_Disabled")) : colour);
    // The layouts place everything from 0,0 and read only the width and height of rect.
    m_painter->translate(rect.topLeft());
    const QSize size = jazz ? layoutJazz(text, rect, leftAligned) : layoutClassical(text, rect, leftAligned);
    m_painter->restore();
    // restore brought back the caller's font, so the cached kind no longer describes the painter.
    m_fontKind = -1;
    return size;
}

QSize TChordPainter::layoutJazz(const QString& text, const QRect& rect, bool leftAligned)
{
    QString prefix, main, suffix;
    const int bar = text.indexOf(QLatin1Char('|'));
    // "C|7|/G" gives prefix C, main 7 and suffix /G. Only the main part runs in kind 1, so only
    // there can ! raise text.
    if (bar < 0) {
        main = text;
    } else {
        prefix = text.left(bar);
        const QString rest = text.mid(bar + 1);
        const int bar2 = rest.indexOf(QLatin1Char('|'));
        if (bar2 < 0) {
            main = rest;
        } else {
            main = rest.left(bar2);
            suffix = rest.mid(bar2 + 1);
        }
    }
    const int wPrefix = runWidth(prefix, 0);
    const int wMain = runWidth(main, 1);
    const int wSuffix = runWidth(suffix, 0);
    const int w = wPrefix + wMain + wSuffix;
    const int hM0 = tightHeight(QStringLiteral("M"), 0);
    const int hM1 = tightHeight(QStringLiteral("M"), 1);
    // The height does not depend on the text: M heights of 12 and 8 give 15 + 2 = 17.
    const QSize size(w, hM0 * 130 / 100 + hM1 / 3);
    if (m_painter) {
        const int x = leftAligned ? 2 : (rect.width() - w) / 2;
        // Centres a capital M. In a rect 30 high, with M heights of 12 and 8, the baseline is 9 +
        // 12 = 21 and the raised one 21 - 12 + 8 - 2 = 15, so small capitals reach a third of
        // their height above the large ones.
        const int baseline = (rect.height() - hM0) * 50 / 100 + hM0;
        const int ySuper = baseline - hM0 + hM1 - hM1 / 3;
        run(prefix, 0, x, baseline, ySuper, true);
        run(main, 1, x + wPrefix, baseline, ySuper, true);
        run(suffix, 0, x + wPrefix + wMain, baseline, ySuper, true);
    }
    return size;
}

QSize TChordPainter::layoutClassical(const QString& text, const QRect& rect, bool leftAligned)
{
    QString head = text;
    QString applied;
    bool hasApplied = false;
    const int slash = text.indexOf(QLatin1Char('/'));
    if (slash >= 0) {
        head = text.left(slash);
        applied = text.mid(slash + 1);
        hasApplied = true;
    }
    QStringList parts = head.split(QLatin1Char('|'));
    const QString numeral = parts.isEmpty() ? QString() : parts.takeFirst();
    QStringList lines = parts;
    const int n = lines.size();
    QString quality;
    if (n > 0 && !lines.first().isEmpty()
        && (lines.first().at(0) == QLatin1Char('o') || lines.first().at(0) == QChar(0x00F8))) {
        quality = lines.first().left(1);
        lines.first().remove(0, 1);
        // A lone sign leaves no figure line, but with more lines the emptied first one is kept so
        // that the others hold their rows.
        if (lines.first().isEmpty() && n == 1)
            lines.clear();
    }
    const int wNumeral = runWidth(numeral, 2);
    const int wQuality = quality.isEmpty() ? 0 : runWidth(quality, 3);
    int wFigures = 0;
    for (const QString& line : lines)
        wFigures = qMax(wFigures, runWidth(line, 3));
    const int wSlash = runWidth(QStringLiteral("/"), 2);
    const int wApplied = hasApplied ? runWidth(applied, 2) : 0;
    int w = wNumeral + wQuality + wFigures;
    if (wApplied > 0)
        w += 4 + wSlash + wApplied;
    const int hV = tightHeight(QStringLiteral("V"), 2);
    const int h7 = tightHeight(QStringLiteral("7"), 3);
    // n was counted before a lone sign was removed, so that sign still adds height. With hV 12 and
    // h7 8, zero to three lines give 12, 16, 18 and 27.
    int h = hV;
    if (n == 1)
        h = h7 / 2 + hV;
    else if (n >= 2)
        h = (h7 + 1) * n;
    if (m_painter) {
        int x = leftAligned ? 4 : (rect.width() - w) / 2;
        // In a rect 32 high, with hV 12 and h7 8, the numeral stands on 22, a quality sign or
        // single figure on 16, two figures on 16 and 25, and three on 11, 20 and 29.
        const int yBase = (hV + rect.height()) / 2;
        const int yMid = rect.height() / 2;
        run(numeral, 2, x, yBase, yBase, true);
        x += wNumeral;
        if (!quality.isEmpty())
            run(quality, 3, x, yMid, yMid, true);
        x += wQuality;
        if (lines.size() == 1) {
            run(lines[0], 3, x, yMid, yMid, true);
        } else if (lines.size() == 2) {
            run(lines[0], 3, x, yMid, yMid, true);
            run(lines[1], 3, x, yMid + h7 + 1, yMid + h7 + 1, true);
        } else if (lines.size() == 3) {
            const int yc = yMid + h7 / 2;
            run(lines[0], 3, x, yc - h7 - 1, yc - h7 - 1, true);
            run(lines[1], 3, x, yc, yc, true);
            run(lines[2], 3, x, yc + h7 + 1, yc + h7 + 1, true);
        }
        if (!lines.isEmpty())
            x += wFigures;
        if (hasApplied) {
            x += 2;
            run(QStringLiteral("/"), 2, x, yBase, yBase, true);
            run(applied, 2, x + wSlash + 2, yBase, yBase, true);
        }
    }
    return QSize(w, h);
}
