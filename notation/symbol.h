/*
 * Symbols keep their position and their bounds apart: bounds are measured from the symbol's own x
 * and y, and the abs functions add the two. Drawing items carry bounds of their own, and the set()
 * forms also name the owner symbol whose box is involved. A list is a symbol too, so it can be
 * nested, coloured and measured like a leaf.
 */
#pragma once
// The symbol tree: base symbol, owning and reference lists, and the drawing
// items leaf symbols keep for what they draw.

#include "notation/notationdefs.h"

#include <QColor>
#include <QList>
#include <QString>

class TCanvas;
class TNotationSymbol;
class TNotationSymbolRefList;

struct TNotationGlyphItem {
    qint32 x = 0;
    qint32 y = 0;
    TNotationRect bounds;
    quint32 glyph = 0;

    // Stores the numbers and computes the bounds; the second form also extends the owner's bounds.
    void compute(int x, int y, int glyph);
    void set(TNotationSymbol* owner, int x, int y, int glyph);
    void moveBy(int dx, int dy);
    void paint(TCanvas* canvas, int dx, int dy, const QColor& colour) const;
};

struct TNotationHLine {
    qint32 x1 = 0;
    qint32 x2 = 0;
    qint32 y = 0;
    TNotationRect bounds;
    qint32 thickness = 1;

    void set(TNotationSymbol* owner, int x1, int x2, int y, int thickness);
    void moveBy(int dx, int dy);
    void paint(TCanvas* canvas, int dx, int dy, const QColor& colour) const;
};

struct TNotationVLine {
    qint32 x = 0;
    qint32 y1 = 0;
    qint32 y2 = 0;
    TNotationRect bounds;
    qint32 thickness = 1;

    void set(TNotationSymbol* owner, int x, int y1, int y2, int thickness);
    void moveBy(int dx, int dy);
    void paint(TCanvas* canvas, int dx, int dy, const QColor& colour) const;
};

struct TNotationTextItem {
    qint32 x = 0;
    qint32 y = 0;
    TNotationRect bounds;
    TNotationPoint offset;
    QString text;
    qint32 style = ntsPartName;

    void compute(int x, int y, const QString& text, int style);
    void set(TNotationSymbol* owner, int x, int y, const QString& text, int style);
    // Measures the current text in the current style at the current place.
    void measure();
    void moveBy(int dx, int dy);
    void paint(TCanvas* canvas, int dx, int dy, const QColor& colour) const;
};

void clearGlyphItem(TNotationGlyphItem& item);
void clearTextItem(TNotationTextItem& item);
void clearLineItem(TNotationVLine& item);
void clearLineItem(TNotationHLine& item);

// Small drawing helpers of leaf symbols.
void drawNotationCross(TCanvas* canvas, int cx, int cy, int r, const QColor& colour);
void drawNotationSquare(TCanvas* canvas, int cx, int cy, int r, const QColor& colour);
// n augmentation dots, 7 apart, the first 3 right of x and 4 above y.
void drawNotationDots(TCanvas* canvas, int count, int x, int y, const QColor& colour);
TNotationRect notationDotsBounds(int count, int x, int y);

class TNotationSymbol {
public:
    TNotationSymbol() = default;
    // A copied list would hold the same raw child pointers as its source, so copying is off for
    // the whole tree. Types that need duplicates provide clone() and assign(), as the bar and its
    // chords do.
    TNotationSymbol(const TNotationSymbol&) = delete;
    TNotationSymbol& operator=(const TNotationSymbol&) = delete;
    virtual ~TNotationSymbol() = default;
    virtual void setColour(const QColor& c);
    // dx and dy are the origin of the holder; the bar, for one, adds its own x and y before
    // passing them to its contents.
    virtual void paint(TCanvas* canvas, int dx, int dy);
    // C++ takes a default argument from the static type at the call, so an override should repeat
    // the same default.
    virtual void calcBounds(bool recursive = false);
    virtual void setSelected(bool on, bool foreground, const QColor& highlight,
                             TNotationSymbolRefList* selection);

    void extendBounds(const TNotationRect& r) { bounds.extend(r); }
    void placeRightOf(const TNotationSymbol* previous, int gap);
    void placeBelow(const TNotationSymbol* previous, int gap);
    // Bounds are relative to x and y and need no update here. The children of a list keep their
    // own x and y.
    void moveBy(int dx, int dy)
    {
        x += dx;
        y += dy;
    }
    // With x 20 and bounds.left -3 the left edge is 17.
    int absLeft() const { return x + bounds.left; }
    int absRight() const { return x + bounds.right; }
    int absTop() const { return y + bounds.top; }
    int absBottom() const { return y + bounds.bottom; }

    qint32 offset = 0;
    QColor backgroundColour = QColor(Qt::transparent);
    QColor normalColour = QColor(Qt::black);
    bool selected = false;
    qint32 x = 0;
    qint32 y = 0;
    QColor colour = QColor(Qt::black);
    TNotationRect bounds;
};

using TNotationCompareFunc = int (*)(const TNotationSymbol* a, const TNotationSymbol* b);

class TNotationSymbolList : public TNotationSymbol {
public:
    TNotationSymbolList() = default;
    ~TNotationSymbolList() override;
    void setColour(const QColor& c) override;
    void calcBounds(bool recursive = false) override;

    int count() const { return children.size(); }
    // QList::at() needs an index within range; callers check it first.
    TNotationSymbol* at(int index) const { return children.at(index); }
    int append(TNotationSymbol* child);
    void insert(int index, TNotationSymbol* child);
    // The child leaves the list undeleted and the caller takes it over;
    // TNotationBar::deleteChord() deletes it afterwards.
    TNotationSymbol* takeAt(int index);
    void removeAt(int index);
    void clear();
    int indexOf(const TNotationSymbol* child) const;
    void swap(int i, int j);
    void sort(TNotationCompareFunc compare);
    void paintChildren(TCanvas* canvas, int dx, int dy);

    // Position lookups over children ordered by position.
    bool findInsertX(int x, int tolerance, bool testEnd, int& index, bool& after) const;
    bool findInsertY(int y, int tolerance, int& index, bool& after) const;
    bool findInsertByMidpoint(int x, int& index, bool& after) const;
    void findDivision(int x, int tolerance, int& index, bool& after) const;

    // Raw base pointers: code that casts them down relies on the list holding only the expected
    // type.
    QList<TNotationSymbol*> children;
    bool ownsChildren = true;
};

// Lets a symbol be listed in a second place without a second owner, as bar columns do with the
// chords of their bar. The base initialiser sets the flag to true first, so the constructor body
// has to clear it.
class TNotationSymbolRefList : public TNotationSymbolList {
public:
    TNotationSymbolRefList() { ownsChildren = false; }
};
