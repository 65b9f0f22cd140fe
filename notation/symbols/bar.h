#pragma once
// A bar of the score: bar-wide settings, chord symbols, time columns and their spacing.

#include "notation/symbols/clef.h"
#include "notation/symbols/eventdivision.h"

class TNotationEventDivisionList;
class TNotationMeasure;
class TNotationSpacingList;
class TNotationSystem;

class TNotationBarChord : public TNotationSymbol {
public:
    TNotationBarChord* clone() const;
    void assign(const TNotationBarChord& other);

    QString text;
    int barIndex = 0;
    int chordNumber = 0;
    bool correct = true;
    bool jazz = false;
    int jazzRootDegree = 1;
    int jazzRootAccidental = 0;
    int jazzSlashDegree = 0;
    int jazzSlashAccidental = 0;
    int row = 0;
    // Chord-symbol drills enable the symbols that take answers.
    bool enabled = true;
    // Width of an empty answer slot, set when a drill prepares its answers.
    int answerWidth = 0;
    TNotationBarChord* previousInRow = nullptr;
};

class TNotationBar : public TNotationSymbolRefList {
public:
    TNotationBar();
    ~TNotationBar() override;

    TNotationBar* clone() const;
    void assign(const TNotationBar& other);

    int length() const;
    // The longest measure's content, and the bar's own length with includeNominal.
    int maxLength(bool includeNominal) const;
    int timeSigLength() const;
    int beatCount() const;
    int beatUnitTicks() const;

    TNotationBarChord* chord(int index) const;
    int chordCount() const { return chords.count(); }
    int usedChordCount() const;
    int insertChord(TNotationBarChord* chord);
    TNotationBarChord* findChord(int offset, bool jazz, int row) const;
    int indexOfChord(int offset, bool jazz, int row) const;
    TNotationBarChord* takeChord(int index);
    bool deleteChord(int index);
    void clearChords();
    void clearChordKind(bool jazz);

    // Gathers one part's event columns into the bar-wide columns at their ticks.
    void addPartColumns(TNotationEventDivisionList& columns);
    // Rebuilds chords, end and bar-line columns around the gathered event columns and spaces them.
    void arrangeDivisions(int actual, bool wantEndDivision, bool wideWhenEmpty, int fixedWidth, int minimumGap);
    void clearDivisions();
    // Lays out the bar with its measures (children, one per part, not owned).
    void arrange(bool wantEndDivision, bool wideWhenEmpty, int fixedWidth, int minimumGap);
    void updateMeasureExtents();
    void calcBounds(bool recursive = false) override;
    TNotationMeasure* measure(int i) const;
    void setBarLineExtent(int top, int bottom);
    void barLineExtent(int& top, int& bottom) const;
    // parts: the score's parts, one per measure. Only editable parts count; a measure beyond the
    // part list counts as editable.
    bool anyMeasureSelected(const TNotationSymbolList& parts) const;
    // Selects measures of editable parts that hold events (every one with force).
    void selectMeasures(bool on, const TNotationSymbolList& parts, int mode, bool force);
    int shortestDuration() const;
    void paint(TCanvas* canvas, int dx, int dy) override;

    // Layout queries and adjustments the score uses.
    int prefixWidth() const;
    int barLineX() const;
    int barLineWidth() const;
    void placeMeasures();
    int eventDivisionCount() const;
    TNotationDivision* eventDivisionAt(int tick, int* index = nullptr) const;
    TNotationDivision* divisionAfterEvents(int tick) const;
    TNotationDivision* eventDivisionFor(TNotationDivision* division, bool firstOfGroup) const;
    void collectEventDivisions(TNotationSpacingList& list) const;
    void shiftAfterHeader(int dx);
    void shiftTrailing(int dx);
    void stretchEvents(int dx);
    void applyExtraSpace();
    // The division under x (bar coordinates), or null.
    TNotationDivision* divisionAtX(int x) const;
    // The measure under y (bar coordinates), or -1.
    int measureAtY(int y) const;
    // Measure lookup with an extension e: a positive e moves the first measure's top down, a
    // negative e the last measure's bottom up. False with above set when y lies above measure
    // index (or below them all, index = count).
    bool measureAtY(int y, int e, int& index, bool& above) const;

    TNotationBarLine barLine;
    TNotationSymbolList chords;
    TNotationBarDivisionList divisions;
    TNotationDivision* endDivision = nullptr;
    int eventsStartX = 0;
    int rightEdge = 0;
    int barLineType = nbtSingle;
    QString beamGrouping;
    QString beatGrouping;
    int irregularLength = 0;
    bool timeSigCopied = true;
    int timeSignature = 8;
    int actualLength = 0;
    // Per-layout flags set by the score: shown, and wanted without a system start.
    bool drawClef = false;
    bool drawKeySig = false;
    bool drawTimeSig = false;
    bool wantClef = false;
    bool wantKeySig = false;
    bool wantTimeSig = false;
    // The bar begins its system: every staff shows its clef.
    bool startsSystem = false;
    bool repeatLeft = false;
    bool repeatRight = false;
    bool endOfBar = false;
    TNotationSystem* owner = nullptr;

private:
    QVector<INotationBarLineStaff*> barLineStaffs;
public:

private:
    int effectiveTimeSig() const { return timeSignature == 35 ? 8 : timeSignature; }
    void space(int fixedWidth, int minimumGap, bool wideWhenEmpty);
    int fixedTarget(int fixedWidth) const;
};
