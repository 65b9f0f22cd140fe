#pragma once
// Clefs, bar lines and braces.

#include "notation/symbol.h"

#include <QVector>

class TNotationClef : public TNotationSymbol {
public:
    void calcBounds(bool recursive = false) override;
    void paint(TCanvas* canvas, int dx, int dy) override;

    TNotationGlyphItem clefGlyph;
    TNotationTextItem octaveText;
    int clefType = NotationClef::Treble;
    int octaveShift = 0;
};

// What a bar line needs of each measure it runs through.
class INotationBarLineStaff {
public:
    virtual ~INotationBarLineStaff() = default;
    virtual int partGroup() const = 0;
    virtual QColor barLineColour() const = 0;
    virtual int staffTop() const = 0;
    virtual int staffBottom() const = 0;
};

class TNotationBarLine : public TNotationSymbol {
public:
    void calcBounds(bool recursive = false) override;
    void paint(TCanvas* canvas, int dx, int dy) override;

    TNotationVLine firstLine;
    TNotationVLine secondLine;
    // The measures of the bar the line runs through (not owned); null for a free line.
    const QVector<INotationBarLineStaff*>* measures = nullptr;
    int type = nbtSingle;
    int top = 0;
    int bottom = 0;

private:
    bool hasSecondLine() const { return type != nbtSingle && type != nbtNone; }
    void setLines(int top, int bottom);
};

// What braces need of the system they stand in.
class INotationBraceSystem {
public:
    virtual ~INotationBraceSystem() = default;
    virtual bool hasBars() const = 0;
    virtual int staffCount() const = 0;
    virtual bool braceToNext(int staff) const = 0;
    // Staff extents of measure i of the system's first bar.
    virtual int staffTop(int staff) const = 0;
    virtual int staffBottom(int staff) const = 0;
};

class TNotationBraces : public TNotationSymbol {
public:
    void calcBounds(bool recursive = false) override;
    void paint(TCanvas* canvas, int dx, int dy) override;

    const INotationBraceSystem* system = nullptr;
};
