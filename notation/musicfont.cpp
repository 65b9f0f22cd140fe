/*
 * Registers the music font and measures its signs once into a table of slots, and keeps text
 * styles with metrics matched to the screen. Drawing and layout code then looks up glyphs and
 * styles by number and gets pointers into this process-wide state. initialiseMusicFont() has to
 * succeed in finding a GUI application first; until then glyph and fixed style lookups give null
 * and their rectangles are empty. User styles live in a separate list that can be cleared on its
 * own.
 */
#include "notation/musicfont.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QVector>

#include <algorithm>
#include <memory>
#include <vector>

// Q_INIT_RESOURCE must not be used inside a namespace, hence this function at file level.
static void initNotationFontResource() { Q_INIT_RESOURCE(notationfonts); }

const char* const NOTATION_LABEL_FAMILY = "Arial";

QColor notationLightGrey() { return QColor(Qt::lightGray); }
QColor notationPaleGreen() { return QColor(QStringLiteral("#D0FFD0")); }

namespace {

bool initialised = false;
// Stays 1.0 until initialisation; styles built earlier keep the sizes they were given then.
double screenFactor = 1.0;
QString family = QStringLiteral("Selvane Music");
// Slots without a table entry stay null: 0, 11 to 18, 27 and 30. Entries are not freed here, so
// pointers to them stay valid.
TNotationGlyph* glyphs[NOTATION_GLYPH_SLOTS] = {};
std::vector<std::unique_ptr<TNotationFontStyle>> fixedStyles;
// Styles are held by pointer so that their addresses survive growth of the list.
std::vector<std::unique_ptr<TNotationFontStyle>> userStyles;

// The slot is stated in each entry, so the table order is free, but it must be below
// NOTATION_GLYPH_SLOTS because fillSlot() indexes without a check.
struct SlotEntry {
    int slot;
    quint16 code;
    char font; // 'A' .. 'D'
    int size;
    int dx;
    int dy;
    int xAnchor;
    int widthAdjust;
};

// Slot, sign code point, font, size, drawing offsets, x anchor and width adjustment.
const SlotEntry slotEntries[] = {
    {1, 0xE264, 'A', 27, -2, 0, -1, 1},  {2, 0xE260, 'A', 27, -2, 0, -1, 1},
    {3, 0xE261, 'A', 28, -2, 0, -1, 1},  {4, 0xE262, 'A', 28, -2, 0, -1, 1},
    {5, 0xE263, 'A', 28, -2, 0, -1, 1},  {6, 0xE050, 'A', 30, -2, 0, -2, 0},
    {7, 0xE062, 'A', 30, -1, 0, -1, 0},  {8, 0xE05C, 'A', 30, -1, -1, -1, 0},
    {9, 0xE069, 'A', 30, -1, 10, -1, 0}, {19, 0xE4E5, 'A', 30, -1, 0, -1, 0},
    {20, 0xE4E6, 'A', 30, -2, 0, -2, 0}, {21, 0xE4E7, 'A', 30, -2, 0, -2, 0},
    {22, 0xE4E8, 'A', 30, -1, 0, 0, 0},  {10, 0xE0A2, 'A', 28, -2, 0, -2, 0},
    {23, 0xE0A3, 'A', 26, -2, 0, -2, 0}, {24, 0xE0A4, 'A', 27, -2, 0, -2, 0},
    {25, 0xE240, 'A', 30, -1, -10, 1, 1}, {26, 0xE242, 'A', 30, -1, -10, 0, 1},
    {28, 0xE241, 'A', 30, 0, 0, -1, 2},  {29, 0xE243, 'A', 30, 0, 10, -1, 1},
    {55, 0xE0A2, 'A', 26, -2, 0, -2, 0}, {31, 0xE1E7, 'A', 26, -2, 0, -2, 0},
    {32, 0xE08A, 'A', 30, -2, 0, -2, 0}, {33, 0xE08B, 'A', 30, -2, 0, -2, 1},
    {34, 0xE080, 'A', 30, -1, 4, -1, 1}, {35, 0xE081, 'A', 29, -1, 0, -1, 1},
    {36, 0xE082, 'A', 29, -2, 1, -2, 1}, {37, 0xE083, 'A', 30, -1, 0, -1, 1},
    {38, 0xE084, 'A', 29, -1, 0, -1, 1}, {39, 0xE085, 'A', 29, -1, 0, -1, 1},
    {40, 0xE086, 'A', 29, -1, 0, -1, 1}, {41, 0xE087, 'A', 29, -1, 0, -1, 1},
    {42, 0xE088, 'A', 29, -1, 0, -1, 0}, {43, 0xE089, 'A', 30, -2, 0, -2, 1},
    {44, 0xE873, 'B', 12, 0, 0, 0, 0},   {46, 0xE870, 'B', 9, 0, 0, 0, 0},
    {45, 0xE871, 'B', 9, 0, 0, 0, 0},    {47, 0xE873, 'D', 12, 0, 0, 0, 0},
    {49, 0xE870, 'D', 9, 0, 0, 0, 0},    {48, 0xE871, 'D', 9, 0, 0, 0, 0},
    {50, 0xE264, 'C', 28, -2, 0, -1, 1}, {51, 0xE260, 'C', 28, -2, 0, -1, 1},
    {52, 0xE261, 'C', 28, -2, 0, -1, 1}, {53, 0xE262, 'C', 28, -2, 0, -1, 1},
    {54, 0xE263, 'C', 28, -2, 0, -1, 1}, {56, 0xE873, 'B', 18, 0, 0, 0, 0},
    {58, 0xE870, 'B', 13, 0, 0, 0, 0},   {57, 0xE871, 'B', 13, 0, 0, 0, 0},
    {59, 0xE873, 'D', 18, 0, 0, 0, 0},   {61, 0xE870, 'D', 13, 0, 0, 0, 0},
    {60, 0xE871, 'D', 13, 0, 0, 0, 0},
    // Percussion noteheads: whole, half and black of each shape.
    {62, 0xE0A7, 'A', 28, -2, 0, -2, 0}, {63, 0xE0A8, 'A', 26, -2, 0, -2, 0},
    {64, 0xE0A9, 'A', 27, -2, 0, -2, 0}, {65, 0xE0B3, 'A', 27, -2, 0, -2, 0},
    {66, 0xE0D8, 'A', 28, -2, 0, -2, 0}, {67, 0xE0D9, 'A', 26, -2, 0, -2, 0},
    {68, 0xE0DB, 'A', 27, -2, 0, -2, 0}, {69, 0xE0BB, 'A', 28, -2, 0, -2, 0},
    {70, 0xE0BC, 'A', 26, -2, 0, -2, 0}, {71, 0xE0BE, 'A', 27, -2, 0, -2, 0},
    {72, 0xE0C4, 'A', 28, -2, 0, -2, 0}, {73, 0xE0C5, 'A', 26, -2, 0, -2, 0},
    {74, 0xE0C7, 'A', 27, -2, 0, -2, 0}, {75, 0xE102, 'A', 28, -2, 0, -2, 0},
    {76, 0xE103, 'A', 26, -2, 0, -2, 0}, {77, 0xE101, 'A', 27, -2, 0, -2, 0},
};

struct FixedStyleEntry {
    const char* family;
    int points;
    bool italic;
    int hAlign;
    int vAlign;
    int textFlags;
    bool tight;
};

// Here the position is the style number, 0 to 6, so inserting or reordering rows changes what
// existing numbers mean.
const FixedStyleEntry fixedStyleEntries[] = {
    {"Times New Roman", 14, true, nhaCenter, nvaBottom, 1, true},
    {"Times New Roman", 14, true, nhaCenter, nvaTop, 1, true},
    {"Times New Roman", 14, false, nhaRight, nvaMiddle, 2, false},
    {"Arial", 10, false, nhaRight, nvaMiddle, 2, false},
    {"Times New Roman", 14, true, nhaCenter, nvaBottom, 1, true},
    {"Times New Roman", 14, true, nhaCenter, nvaTop, 1, true},
    {"Times New Roman", 14, true, nhaLeft, nvaTop, 1, true},
};

void fillSlot(int slot, const QFont& base, quint16 code, int dx, int dy, int size, int xAnchor,
              int widthAdjust)
{
    if (!glyphs[slot])
        glyphs[slot] = new TNotationGlyph;
    TNotationGlyph* g = glyphs[slot];
    // Integer arithmetic rounds down: size 27 gives 3564 / 100 = 35 pixels and size 30 gives 39.
    g->pixelSize = size * 132 / 100;
    QFont font = base;
    font.setPixelSize(g->pixelSize);
    QRect measured = QFontMetrics(font).boundingRect(QChar(code));
    // Slot 55 shows the same sign as slot 10 but gets a box 4 pixels wider than its ink.
    if (slot == 55)
        measured.adjust(-2, 0, 2, 0);
    const int width = measured.width();
    // The box is centred on xAnchor, not placed where the ink was measured. For xAnchor -1, a
    // measured width of 21 and widthAdjust 1, left is -1 - 10 = -11 and right is -11 + 21 + 1 =
    // 11.
    g->bounds.left = xAnchor - width / 2;
    g->bounds.top = measured.top();
    g->bounds.right = g->bounds.left + width + widthAdjust;
    g->bounds.bottom = g->bounds.top + measured.height();
    // The table's offsets are stored negated: a dx of -2 becomes a shift of 2 to the right.
    g->offset.x = -dx;
    g->offset.y = -dy;
    g->character = code;
    // Ink that starts left of the origin counts as 0.
    g->inkLeft = std::max(0, measured.left());
    font.resolve(QFont::AllPropertiesResolved);
    g->font = font;
}

// A paint device at the screen's logical resolution, where the texts are
// drawn: text measured on it is as wide as it is painted.
const QPaintDevice* screenDevice()
{
    // Built on first use and kept, so a later change of screen resolution is not picked up.
    static QImage device;
    if (device.isNull()) {
        device = QImage(1, 1, QImage::Format_ARGB32);
        const QScreen* screen = QGuiApplication::primaryScreen();
        const double dpiX = screen ? screen->logicalDotsPerInchX() : 96.0;
        const double dpiY = screen ? screen->logicalDotsPerInchY() : 96.0;
        // An inch is 0.0254 metres: 96 dots per inch become 3780 per metre.
        device.setDotsPerMeterX(qRound(dpiX / 0.0254));
        device.setDotsPerMeterY(qRound(dpiY / 0.0254));
    }
    return &device;
}

} // namespace

// screenMetrics starts from the plain font only because QFontMetrics has no default constructor;
// the body replaces it once screenFont is final.
TNotationFontStyle::TNotationFontStyle(const QFont& f)
    : font(f), screenFont(f), screenMetrics(f)
{
    // Cancels the screen's scaling: at 120 dpi the factor is 0.8, so 14 points become 11.2 and
    // still cover the pixels they would at 96 dpi. A font set in pixels reports a point size of -1
    // and is left as it is.
    if (screenFactor != 1.0 && f.pointSizeF() > 0)
        screenFont.setPointSizeF(f.pointSizeF() * screenFactor);
    // A painter takes what a font leaves unset from the widget's font (the
    // application's family among them, which wins over a missing family's
    // substitute): every property is the style's own, so that the text is
    // painted in the font it is measured in.
    screenFont.resolve(QFont::AllPropertiesResolved);
    screenMetrics = QFontMetrics(screenFont, screenDevice());
}

QString musicFontFamily() { return family; }
QString musicFontResource() { return QStringLiteral(":/fonts/SelvaneMusic.otf"); }
double notationScreenFactor() { return screenFactor; }

void initialiseMusicFont()
{
    // Fonts need the GUI application; a score made without one measures nothing.
    if (initialised || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    // Set only after the application check, so a call made too early can be repeated later.
    initialised = true;
    initNotationFontResource();

    // A "fonts" search path set by the shell may hold another copy; the compiled-in one is the default.
    QString path = QFileInfo(QStringLiteral("fonts:SelvaneMusic.otf")).absoluteFilePath();
    if (!QFileInfo::exists(path))
        path = musicFontResource();
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
    // On failure the default family name stays in use and the setup goes on with whatever font the
    // system substitutes.
    if (families.isEmpty())
        qWarning("Music font %s could not be registered", qPrintable(path));
    else
        family = families.first();

    // The table's letters differ only in weight: A and B are regular, C and D bold.
    QFont fontA(family);
    QFont fontB(family);
    QFont fontC(family);
    fontC.setWeight(QFont::Bold);
    QFont fontD(family);
    fontD.setWeight(QFont::Bold);

    // The factor must be known before the fixed styles are built, since their constructor reads
    // it.
    if (QGuiApplication::primaryScreen()) {
        const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
        if (dpi > 0)
            screenFactor = 96.0 / dpi;
    }

    fixedStyles.clear();
    for (const FixedStyleEntry& def : fixedStyleEntries) {
        QFont f(QString::fromLatin1(def.family), def.points, QFont::Bold, def.italic);
        auto style = std::make_unique<TNotationFontStyle>(f);
        style->hAlign = def.hAlign;
        style->vAlign = def.vAlign;
        style->textFlags = def.textFlags;
        style->tight = def.tight;
        fixedStyles.push_back(std::move(style));
    }

    for (const SlotEntry& s : slotEntries) {
        const QFont& base = s.font == 'A' ? fontA : s.font == 'B' ? fontB : s.font == 'C' ? fontC : fontD;
        fillSlot(s.slot, base, s.code, s.dx, s.dy, s.size, s.xAnchor, s.widthAdjust);
    }
    // Final corrections to two measured boxes. Both slots must stay in the table, because the
    // pointers are used without a null check.
    glyphs[6]->bounds.bottom += 1;
    glyphs[34]->bounds.translate(0, -1);
}

const TNotationGlyph* glyphEntry(int slot)
{
    if (slot < 0 || slot >= NOTATION_GLYPH_SLOTS)
        return nullptr;
    return glyphs[slot];
}

TNotationRect glyphRect(int slot)
{
    const TNotationGlyph* g = glyphEntry(slot);
    if (!g)
        return TNotationRect();
    return rectTranslatedByPoint(g->bounds, g->offset);
}

// Numbers from 7 to 99 find nothing; 103 is the fourth user style.
const TNotationFontStyle* textStyleEntry(int style)
{
    if (style >= 0 && style < int(fixedStyles.size()))
        return fixedStyles[style].get();
    if (style >= 100 && style - 100 < int(userStyles.size()))
        return userStyles[style - 100].get();
    return nullptr;
}

// For an unknown style the offset is left unchanged.
TNotationRect textRect(const QString& text, int style, TNotationPoint& offset)
{
    const TNotationFontStyle* s = textStyleEntry(style);
    if (!s)
        return TNotationRect();
    // The tight form measures the ink and treats a line break as an ordinary character; the other
    // form lays out separate lines. Only the width and height are used afterwards.
    const QRect box = s->tight
        ? s->screenMetrics.tightBoundingRect(text)
        : s->screenMetrics.boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft | Qt::AlignTop, text);
    return alignTextRect(box.width(), box.height(), s->hAlign, s->vAlign, s->tight, offset);
}

TNotationRect alignTextRect(int w, int h, int hAlign, int vAlign, bool tight, TNotationPoint& offset)
{
    TNotationRect r;
    if (hAlign == nhaLeft) {
        r.left = 0;
        r.right = w;
    } else if (hAlign == nhaCenter) {
        // Division rounds toward zero, and the right edge takes the remainder so the width is
        // kept: 15 gives -7 to 8.
        r.left = w / -2;
        r.right = w + w / -2;
    } else if (hAlign == nhaRight) {
        r.left = -w;
        r.right = 0;
    }
    if (vAlign == nvaTop) {
        r.top = 0;
        r.bottom = h;
    } else if (vAlign == nvaMiddle) {
        r.top = h / -2;
        r.bottom = h + h / -2;
    } else if (vAlign == nvaBottom) {
        r.top = -h;
        r.bottom = 0;
    }
    offset.x = r.left;
    // Tight text is placed by its bottom edge, other text by its top. With height 10 and bottom
    // alignment, the offset is 0 when tight and -10 otherwise.
    offset.y = tight ? r.bottom : r.top;
    return r;
}

// Returns the position in the user list, counted from 0; textStyleEntry() finds that style at the
// position plus 100.
int registerTextStyle(const QFont& font, const QColor& colour, int textFlags, int vAlign)
{
    TNotationFontStyle candidate(font);
    candidate.colour = colour;
    candidate.hAlign = nhaCenter;
    candidate.vAlign = vAlign;
    candidate.textFlags = textFlags;
    candidate.tight = false;
    // An equal style is reused, so registering the same one repeatedly does not grow the list.
    for (int i = 0; i < int(userStyles.size()); ++i) {
        const TNotationFontStyle& s = *userStyles[i];
        if (s.colour == candidate.colour && s.hAlign == candidate.hAlign && s.vAlign == candidate.vAlign
            && s.textFlags == candidate.textFlags && s.tight == candidate.tight && s.font == candidate.font)
            return i;
    }
    userStyles.push_back(std::make_unique<TNotationFontStyle>(candidate));
    return int(userStyles.size()) - 1;
}

// Pointers to user styles and the numbers given out for them are invalid afterwards; fixed styles
// and glyphs remain.
void clearTextStyles()
{
    while (!userStyles.empty())
        userStyles.pop_back();
}
