/*
 * Provides the drawable pieces of notation: small items for glyphs, lines and texts, symbols built
 * on them, and lists of symbols that can be sorted, painted and searched by position. An item's
 * set() works out its bounds and extends those of its owner; moving the item later changes only
 * the item. A list's calcBounds() joins its children's bounds, shifted by their x and y, so
 * children must be measured and placed first.
 */
#include "notation/symbol.h"

#include "notation/canvas.h"
#include "notation/musicfont.h"

// A glyph number without an entry is still stored but gets an empty rectangle, so set() adds
// nothing to the owner.
void TNotationGlyphItem::compute(int px, int py, int g)
{
    x = px;
    y = py;
    glyph = quint32(g);
    bounds = glyphEntry(g) ? rectTranslated(glyphRect(g), px, py) : TNotationRect();
}

void TNotationGlyphItem::set(TNotationSymbol* owner, int px, int py, int g)
{
    compute(px, py, g);
    if (owner && bounds.isValid())
        owner->extendBounds(bounds);
}

void TNotationGlyphItem::moveBy(int dx, int dy)
{
    x += dx;
    y += dy;
    bounds.translate(dx, dy);
}

void TNotationGlyphItem::paint(TCanvas* canvas, int dx, int dy, const QColor& c) const
{
    if (glyph != 0)
        canvas->drawSymbol(dx + x, dy + y, int(glyph), c);
}

// y is the top edge and px2 the last pixel covered, while bounds end one past it: from 10 to 20 at
// y 5 with thickness 2 they are 10, 5, 21 and 7. paint() draws along the middle, here y 6.
void TNotationHLine::set(TNotationSymbol* owner, int px1, int px2, int py, int t)
{
    x1 = px1;
    x2 = px2;
    y = py;
    thickness = t;
    bounds.left = px1;
    bounds.top = py;
    bounds.right = px2 + 1;
    bounds.bottom = py + t;
    if (owner)
        owner->extendBounds(bounds);
}

void TNotationHLine::moveBy(int dx, int dy)
{
    x1 += dx;
    x2 += dx;
    y += dy;
    bounds.translate(dx, dy);
}

void TNotationHLine::paint(TCanvas* canvas, int dx, int dy, const QColor& c) const
{
    canvas->drawLine(dx + x1, dy + y + thickness / 2, dx + x2, dy + y + thickness / 2, thickness, c);
}

void TNotationVLine::set(TNotationSymbol* owner, int px, int py1, int py2, int t)
{
    x = px;
    y1 = py1;
    y2 = py2;
    thickness = t;
    bounds.left = px;
    bounds.top = py1;
    bounds.right = px + t;
    bounds.bottom = py2 + 1;
    if (owner)
        owner->extendBounds(bounds);
}

void TNotationVLine::moveBy(int dx, int dy)
{
    x += dx;
    y1 += dy;
    y2 += dy;
    bounds.translate(dx, dy);
}

void TNotationVLine::paint(TCanvas* canvas, int dx, int dy, const QColor& c) const
{
    canvas->drawLine(dx + x + thickness / 2, dy + y1, dx + x + thickness / 2, dy + y2, thickness, c);
}

void TNotationTextItem::compute(int px, int py, const QString& t, int s)
{
    x = px;
    y = py;
    text = t;
    style = s;
    measure();
}

// Must run again after text or style is changed directly, as the bounds do not follow by
// themselves.
void TNotationTextItem::measure()
{
    offset = TNotationPoint();
    bounds = rectTranslated(textRect(text, style, offset), x, y);
}

void TNotationTextItem::set(TNotationSymbol* owner, int px, int py, const QString& t, int s)
{
    compute(px, py, t, s);
    if (owner && bounds.isValid())
        owner->extendBounds(bounds);
}

void TNotationTextItem::moveBy(int dx, int dy)
{
    x += dx;
    y += dy;
    bounds.translate(dx, dy);
}

void TNotationTextItem::paint(TCanvas* canvas, int dx, int dy, const QColor& c) const
{
    if (!text.isEmpty())
        canvas->drawStyledText(dx, dy, *this, c);
}

void clearGlyphItem(TNotationGlyphItem& item) { item = TNotationGlyphItem(); }
void clearTextItem(TNotationTextItem& item) { item = TNotationTextItem(); }
void clearLineItem(TNotationVLine& item) { item = TNotationVLine(); }
void clearLineItem(TNotationHLine& item) { item = TNotationHLine(); }

void drawNotationCross(TCanvas* canvas, int cx, int cy, int r, const QColor& c)
{
    canvas->drawLine(cx - r, cy - r, cx + r, cy + r, 1, c);
    canvas->drawLine(cx - r, cy + r, cx + r, cy - r, 1, c);
}

void drawNotationSquare(TCanvas* canvas, int cx, int cy, int r, const QColor& c)
{
    canvas->drawLine(cx - r, cy - r, cx + r, cy - r, 1, c);
    canvas->drawLine(cx + r, cy - r, cx + r, cy + r, 1, c);
    canvas->drawLine(cx + r, cy + r, cx - r, cy + r, 1, c);
    canvas->drawLine(cx - r, cy + r, cx - r, cy - r, 1, c);
}

// Dots stand 7 apart, the first at x + 3: two dots at x 100 are drawn at 103 and 110.
// notationDotsBounds() repeats these offsets, so a change here must be made there as well.
void drawNotationDots(TCanvas* canvas, int count, int x, int y, const QColor& c)
{
    for (int i = 0; i < count; ++i)
        canvas->drawSymbol(x + 3 + 7 * i, y - 4, 31, c);
}

TNotationRect notationDotsBounds(int count, int x, int y)
{
    TNotationRect r;
    for (int i = 0; i < count; ++i)
        r.extend(rectTranslated(glyphRect(31), x + 3 + 7 * i, y - 4));
    return r;
}

void TNotationSymbol::setColour(const QColor& c) { colour = c; }

void TNotationSymbol::paint(TCanvas* canvas, int dx, int dy)
{
    if (backgroundColour.alpha() != 0)
        canvas->fillRect(dx + x + bounds.left, dy + y + bounds.top, bounds.width(), bounds.height(),
                         backgroundColour);
}

void TNotationSymbol::calcBounds(bool) { bounds = TNotationRect(); }

// Marks the symbol by its own colour in the foreground, or by a background behind the normal
// colour. Deselecting goes back to normalColour, so a colour given through setColour() is lost. A
// symbol already in the selection is not added twice.
void TNotationSymbol::setSelected(bool on, bool foreground, const QColor& highlight,
                                  TNotationSymbolRefList* selection)
{
    selected = on;
    if (on) {
        if (foreground) {
            backgroundColour = QColor(Qt::transparent);
            colour = highlight;
        } else {
            backgroundColour = highlight;
            colour = normalColour;
        }
        if (selection && selection->indexOf(this) < 0)
            selection->append(this);
    } else {
        backgroundColour = QColor(Qt::transparent);
        colour = normalColour;
        if (selection) {
            const int i = selection->indexOf(this);
            if (i >= 0)
                selection->removeAt(i);
        }
    }
}

// Adds to the current x, so x should be 0 beforehand. With a previous symbol at 10 whose right
// bound is 30, a gap of 4 and an own left bound of -2, x becomes 46 and the left edge lies at 44.
void TNotationSymbol::placeRightOf(const TNotationSymbol* previous, int gap)
{
    x += gap + (previous ? previous->x + previous->bounds.right : 0) - bounds.left;
}

void TNotationSymbol::placeBelow(const TNotationSymbol* previous, int gap)
{
    y += gap + (previous ? previous->y + previous->bounds.bottom : 0) - bounds.top;
}

TNotationSymbolList::~TNotationSymbolList()
{
    clear();
}

void TNotationSymbolList::setColour(const QColor& c)
{
    colour = c;
    for (TNotationSymbol* child : children)
        child->setColour(c);
}

void TNotationSymbolList::calcBounds(bool recursive)
{
    bounds = TNotationRect();
    for (TNotationSymbol* child : children) {
        // Goes one level down only: a child list recomputes from the bounds its own children
        // already have.
        if (recursive)
            child->calcBounds(false);
        bounds.extend(rectTranslated(child->bounds, child->x, child->y));
    }
}

// Extends the bounds without the child's x and y, so they are provisional until calcBounds() runs.
int TNotationSymbolList::append(TNotationSymbol* child)
{
    children.append(child);
    bounds.extend(child->bounds);
    return children.size() - 1;
}

void TNotationSymbolList::insert(int index, TNotationSymbol* child) { children.insert(index, child); }

// The child leaves the list undeleted and becomes the caller's to manage, whereas removeAt()
// deletes it if the list owns its children.
TNotationSymbol* TNotationSymbolList::takeAt(int index)
{
    if (index < 0 || index >= children.size())
        return nullptr;
    return children.takeAt(index);
}

void TNotationSymbolList::removeAt(int index)
{
    if (index < 0 || index >= children.size())
        return;
    TNotationSymbol* child = children.takeAt(index);
    if (ownsChildren)
        delete child;
}

// Leaves bounds as they were, so whoever empties a list has to reset or recalculate them.
void TNotationSymbolList::clear()
{
    if (ownsChildren) {
        for (int i = children.size() - 1; i >= 0; --i)
            removeAt(i);
    } else {
        children.clear();
    }
}

int TNotationSymbolList::indexOf(const TNotationSymbol* child) const
{
    for (int i = 0; i < children.size(); ++i)
        if (children.at(i) == child)
            return i;
    return -1;
}

void TNotationSymbolList::swap(int i, int j)
{
    if (i != j)
        children.swapItemsAt(i, j);
}

namespace {

void quickSort(QList<TNotationSymbol*>& list, int lo, int hi, TNotationCompareFunc compare)
{
    while (lo < hi) {
        TNotationSymbol* pivot = list.at(lo + (hi - lo) / 2);
        int i = lo;
        int j = hi;
        while (i <= j) {
            while (compare(list.at(i), pivot) < 0)
                ++i;
            while (compare(list.at(j), pivot) > 0)
                --j;
            if (i <= j) {
                list.swapItemsAt(i, j);
                ++i;
                --j;
            }
        }
        // Recursing into the shorter part and looping over the longer keeps the depth near log2 of
        // the size, about 10 for 1000 children.
        if (j - lo < hi - i) {
            quickSort(list, lo, j, compare);
            lo = i;
        } else {
            quickSort(list, i, hi, compare);
            hi = j;
        }
    }
}

} // namespace

void TNotationSymbolList::sort(TNotationCompareFunc compare)
{
    if (children.size() < 2)
        return;
    quickSort(children, 0, children.size() - 1, compare);
}

void TNotationSymbolList::paintChildren(TCanvas* canvas, int dx, int dy)
{
    for (TNotationSymbol* child : children)
        child->paint(canvas, dx, dy);
}

// Expects children ordered from left to right and searches from the right: with left edges 0, 50
// and 100 and a tolerance of 5, px 47 gives index 1. A false result means append at the end;
// without testEnd a point past the last child gives that child.
bool TNotationSymbolList::findInsertX(int px, int tolerance, bool testEnd, int& index, bool& after) const
{
    const int n = children.size();
    if (n == 0 || (testEnd && px >= children.last()->absRight() + tolerance)) {
        index = n;
        after = true;
        return false;
    }
    for (int i = n - 1; i >= 1; --i) {
        if (children.at(i)->absLeft() - tolerance <= px) {
            index = i;
            after = false;
            return true;
        }
    }
    index = 0;
    after = false;
    return true;
}

bool TNotationSymbolList::findInsertY(int py, int tolerance, int& index, bool& after) const
{
    const int n = children.size();
    if (n == 0 || py >= children.last()->absBottom() + tolerance) {
        index = n;
        after = true;
        return false;
    }
    for (int i = n - 1; i >= 1; --i) {
        if (children.at(i)->absTop() - tolerance <= py) {
            index = i;
            after = false;
            return true;
        }
    }
    index = 0;
    after = false;
    return true;
}

bool TNotationSymbolList::findInsertByMidpoint(int px, int& index, bool& after) const
{
    const int n = children.size();
    if (n == 0) {
        index = 0;
        after = true;
        return false;
    }
    if (px > children.last()->absRight()) {
        index = n;
        after = true;
        return false;
    }
    // With children at x 0, 40 and 100, px 75 lies past 70, the middle of the last two, and gives
    // index 2, while 60 gives 1.
    for (int i = n - 1; i >= 1; --i) {
        if (midpoint(children.at(i - 1)->x, children.at(i)->x) < px) {
            index = i;
            after = false;
            return true;
        }
    }
    index = 0;
    after = true;
    return true;
}

// Tells a hit from a gap. With children spanning 0 to 10 and 30 to 40 and a tolerance of 2, px 29
// hits index 1 with after false, while px 20 lies past the first child and gives index 1 with
// after true. Past the last child, index equals the number of children.
void TNotationSymbolList::findDivision(int px, int tolerance, int& index, bool& after) const
{
    for (int i = children.size() - 1; i >= 0; --i) {
        const TNotationSymbol* c = children.at(i);
        if (c->absRight() + tolerance < px) {
            index = i + 1;
            after = true;
            return;
        }
        if (px >= c->absLeft() - tolerance) {
            index = i;
            after = false;
            return;
        }
    }
    index = 0;
    after = true;
}
