#pragma once
// Laid-out systems (lines of music) and their staves.

#include "notation/symbols/clef.h"

class QWidget;
class TNotationBar;
class TNotationMeasure;
class TNotationPartList;
class TNotationSymbolList;

// The measures of one part on one system (references).
class TNotationStaff : public TNotationSymbolRefList {
public:
    void calcBounds(bool recursive = false) override;
    void paint(TCanvas* canvas, int dx, int dy) override;
    TNotationMeasure* measure(int i) const;

    int labelX = 0;
    bool hasBrace = false;
    QObject* labelWidget = nullptr;
    QColor labelColour = QColor(Qt::black);
    TNotationTextItem label;
    int labelOffsetY = 0;
    int left = 0;
};

class TNotationStaffList : public TNotationSymbolList {
public:
    TNotationStaff* staff(int i) const
    {
        return i >= 0 && i < count() ? static_cast<TNotationStaff*>(at(i)) : nullptr;
    }
};

// One line of music: references to its bars, and its staves, braces and system line.
class TNotationSystem : public TNotationSymbolRefList, public INotationBraceSystem {
public:
    TNotationSystem();
    ~TNotationSystem() override;

    TNotationBar* bar(int i) const;
    void addBar(TNotationBar* bar);
    void insertBar(int index, TNotationBar* bar);
    TNotationBar* takeBar(int index);
    void unlinkBars();
    // Indent plus the widths of its bars.
    int width(int indent) const;

    // parts: the score's parts; widths of label widgets come from the view.
    void layout(const TNotationSymbolList& parts, int indent, int firstBarIndex, int nameWidth);
    void paint(TCanvas* canvas, int dx, int dy) override {}
    void paintClipped(TCanvas* canvas, int dx, int dy, int clipLeft, int clipRight);

    // What the braces need.
    bool hasBars() const override { return count() > 0; }
    int staffCount() const override { return staves ? staves->count() : 0; }
    bool braceToNext(int staff) const override;
    int staffTop(int staff) const override;
    int staffBottom(int staff) const override;

    TNotationBraces* braces = nullptr;
    TNotationVLine systemLine;
    TNotationStaffList* staves = nullptr;
    bool bracesDraw = true;
    bool showNames = false;
    bool systemLineDraw = true;
    int labelX = 0;
};
