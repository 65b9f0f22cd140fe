#pragma once
// The score document: parts, bars and the score-wide settings.

#include "notation/symbol.h"

class TNotationBar;
class TNotationPart;

class TNotationScore {
public:
    TNotationScore();
    ~TNotationScore();
    TNotationScore(const TNotationScore&) = delete;
    TNotationScore& operator=(const TNotationScore&) = delete;

    int barCount() const { return bars.count(); }
    int fullBarCount() const;
    // At index = count a bar is appended; other bad indexes answer null.
    TNotationBar* bar(int index);
    TNotationBar* barAt(int index) const;
    TNotationBar* insertBar(int index);
    TNotationBar* appendBar();
    TNotationBar* takeBar(int index);
    bool deleteBar(int index);

    int partCount() const { return parts.count(); }
    TNotationPart* part(int index);
    TNotationPart* partAt(int index) const;
    bool deletePart(int index);
    bool swapParts(int a, int b);
    int freeChannel() const;

    void setTimeScale(int a, int b);
    void setZoom(int percent);
    int effectiveZoom() const { return zoom == 0 ? 100 : zoom; }
    void zoomIn();
    void zoomOut();
    void removeChordRow(int row, bool keepFirst);

    TNotationSymbolList bars;
    TNotationSymbolList parts;
    bool anacrusisCompensating = false;
    int anacrusisLength = 0;
    bool autoZoom = false;
    int zoom = 100;
    int timeScale = 0;
    int systemMarginTop = 10;
    int systemMarginBottom = 10;
    bool modified = false;
};
