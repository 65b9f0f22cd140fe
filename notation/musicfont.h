#pragma once
// The music font, its process-wide glyph cache and the text styles.

#include "notation/notationdefs.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>

constexpr int NOTATION_GLYPH_SLOTS = 78;

struct TNotationGlyph {
    TNotationRect bounds;
    TNotationPoint offset;
    int pixelSize = 0;
    quint16 character = 0;
    // How far right of the text origin the ink starts (a wide left bearing);
    // the sign is drawn that much further left, so that its ink fills its bounds.
    int inkLeft = 0;
    QFont font;
};

class TNotationFontStyle {
public:
    explicit TNotationFontStyle(const QFont& font);

    QFont font;
    QColor colour;
    int hAlign = nhaLeft;
    int vAlign = nvaTop;
    int textFlags = 0;
    bool tight = false;
    QFont screenFont;
    QFontMetrics screenMetrics;
};

// Default family of measure labels.
extern const char* const NOTATION_LABEL_FAMILY;
// Colours shared by measures and the score.
QColor notationLightGrey();
QColor notationPaleGreen();

void initialiseMusicFont();
// Family name of the registered music font.
QString musicFontFamily();
// Resource path of the music font file.
QString musicFontResource();
double notationScreenFactor();

// The cache entry of a slot; null for an unfilled slot or one outside 0..61.
const TNotationGlyph* glyphEntry(int slot);
// The entry's bounds moved by its drawing offset; empty when there is no entry.
TNotationRect glyphRect(int slot);

// The fixed style for numbers below 100, the user style at number - 100; null otherwise.
const TNotationFontStyle* textStyleEntry(int style);
TNotationRect textRect(const QString& text, int style, TNotationPoint& offset);
TNotationRect alignTextRect(int width, int height, int hAlign, int vAlign, bool tight,
                            TNotationPoint& offset);
int registerTextStyle(const QFont& font, const QColor& colour, int textFlags, int vAlign);
// The names the widgets use for the same lookups.
inline const TNotationGlyph* glyphRecord(int symbolId) { return glyphEntry(symbolId); }
inline const TNotationFontStyle* textStyle(int style) { return textStyleEntry(style); }
void clearTextStyles();
