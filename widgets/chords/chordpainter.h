#pragma once
// Lays out and draws one chord symbol from its markup text, or only measures it.
// Jazz: root "|" quality "|" "/" bass, "!" toggling superscripts.
// Classical: numeral "|" figure lines, "o"/"ø" signs, "/" applied part.

#include <QColor>
#include <QFontMetrics>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>

class QPaintDevice;
class QPainter;

class TChordPainter
{
public:
    // Draws on the device with a painter of its own.
    explicit TChordPainter(QPaintDevice* device);
    // Draws with an open painter it never deletes.
    explicit TChordPainter(QPainter* painter);
    // Measures only.
    TChordPainter();
    ~TChordPainter();
    TChordPainter(const TChordPainter&) = delete;
    TChordPainter& operator=(const TChordPainter&) = delete;

    QSize draw(bool jazz, const QString& text, bool disabled, const QRect& rect, bool leftAligned,
               const QColor& colour = Qt::black);

    // Width of a run in a font kind (0 to 3), as drawn.
    int runWidth(const QString& text, int kind);

private:
    QSize layoutJazz(const QString& text, const QRect& rect, bool leftAligned);
    QSize layoutClassical(const QString& text, const QRect& rect, bool leftAligned);
    int run(const QString& text, int kind, int x, int y, int ySuper, bool draw);
    int glyphFor(QChar c, int kind) const;
    int drawGlyph(int glyph, int x, int baseline, bool superscript, bool draw);
    void selectFont(int kind);
    int tightHeight(const QString& text, int kind);

    QPainter* m_painter = nullptr;
    bool m_ownsPainter = false;
    bool m_failed = false;
    int m_fontKind = -1;
    std::unique_ptr<QFontMetrics> m_metrics;
};
