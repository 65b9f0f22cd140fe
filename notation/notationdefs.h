#pragma once
// Common definitions of the notation model: value words, tick arithmetic,
// staff positions, key tables, small geometry types, the stem rule and zoom.

#include <QString>

// Ticks per whole note in the notation model.
constexpr int NOTATION_WHOLE_TICKS = 9600;

struct TNotationRect {
    qint32 left = 0;
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool isValid() const { return left < right && top < bottom; }
    bool isEmpty() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    void translate(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
    void unite(const TNotationRect& r);
    // Unites with r when valid, otherwise becomes r.
    void extend(const TNotationRect& r);
    bool operator==(const TNotationRect& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const TNotationRect& o) const { return !(*this == o); }
};

struct TNotationPoint {
    int x = 0;
    int y = 0;
};

struct TNotationRange {
    int count = 0;
    int maximum = 0;
    int minimum = 0;
    int sum = 0;
    void add(int position);
};

struct TNotationKey {
    int count = 0;
    bool sharps = false;
};

struct TNotationStemDirections {
    int dirs[4] = {0, 0, 0, 0};
};

struct TNotationAccidentalState {
    int state[10][7] = {};
    int& at(int octave, int letter) { return state[octave][letter]; }
    int at(int octave, int letter) const { return state[octave][letter]; }
};

enum TNotationAccidentalType { natNone = 0, natDoubleFlat, natFlat, natNatural, natSharp, natDoubleSharp };
enum TNotationBarLineType { nbtSingle = 0, nbtDouble, nbtDoubleThickLeft, nbtDoubleThickRight, nbtNone };
enum TNotationTextStyle {
    ntsClefOctaveTop = 0, ntsClefOctaveBottom, ntsPartName, ntsPartLabel,
    ntsTupletAbove, ntsTupletBelow, ntsTupletStem, ntsUser = 100
};
enum TNotationJustify { njSingleNone = 0, njSingleLeft, njSingleMiddle, njSingle, njMulti };
enum TNotationEditMode { nemNormal = 0, nemEditable, nemHighlight };
enum TNotationStemDirection { nsdEither = 0, nsdDown, nsdUp };
enum TNotationTupletPosition { ntpNone = 0, ntpOnly, ntpStart, ntpMiddle, ntpEnd };
enum TNotationVAlign { nvaTop = 0, nvaMiddle, nvaBottom };
enum TNotationHAlign { nhaLeft = 0, nhaCenter, nhaRight };
enum TNotationPlayMode {
    npmAll = 1, npmPart = 2, npmBar = 4, npmMeasure = 8, npmVoice = 16,
    npmEvent = 32, npmNote = 64, npmPitch = 128
};
enum TNotationMouseMode {
    nmmNothing = 0, nmmHighlightEventFG, nmmHighlightEventBG, nmmEditingNotes, nmmEditingChords,
    nmmEditingBarLines, nmmEditingKeySig, nmmEditingBeamingHard, nmmEditingBeamingEasy,
    nmmSelectTimeSig, nmmSelectToPlay, nmmSelectToDelete, nmmSelectToClear, nmmSelectSticky,
    nmmEditingFiguredChords, nmmEditingJazzChords, nmmDrillFiguredChords, nmmDrillJazzChords,
    nmmDrillSelectAnswerPart
};
enum TNotationSpacingKind {
    nskInstrumentName = 0, nskBrace, nskBracket, nskSystemLine, nskRepeatLeft, nskClef, nskKeySig,
    nskTimeSig, nskEvent, nskClefChange, nskRepeatRight, nskBarLine, nskKeySigChange
};

// Clef codes as the music theory core numbers them.
namespace NotationClef {
enum { Treble = 0, Bass = 1, Alto = 2, Tenor = 3, None = 4, Percussion = 5, Max = 5 };
}

// Shapes of noteheads, as unpitched percussion is written.
namespace NotationHead {
enum { Normal = 0, X = 1, CircleX = 2, Diamond = 3, Triangle = 4, InvertedTriangle = 5, Slash = 6, Max = 6 };
}
// Whether a notehead is open or black: by its note value, or as written.
namespace NotationHeadFill {
enum { ByValue = 0, Open = 1, Filled = 2 };
}
// The glyph slot of a notehead for a note value (5 breve, 1 whole, 2 half, others black); an open
// head of a shorter value takes the half note's form, a filled one the black form.
int noteheadSlot(int value, int shape, int fill = NotationHeadFill::ByValue);

// Value words.
bool accidentalFromText(const QString& text, int& out);
QString accidentalText(int value);
bool clefFromText(const QString& text, int& out);
QString clefText(int value);
// The words MusicXML gives noteheads: "normal", "x", "circle-x", "diamond", "triangle",
// "inverted triangle", "slash"; "cross" reads as "x".
bool noteheadFromText(const QString& text, int& out);
QString noteheadText(int value);
bool barLineTypeFromText(const QString& text, int& out);
QString barLineTypeText(int value);
bool textStyleFromText(const QString& text, int& out);
QString textStyleText(int value);
bool justifyFromText(const QString& text, int& out);
QString justifyText(int value);
bool editModeFromText(const QString& text, int& out);
QString editModeText(int value);
bool stemDirectionFromText(const QString& text, int& out);
QString stemDirectionText(int value);
bool tupletPositionFromText(const QString& text, int& out);
QString tupletPositionText(int value);
bool verticalAlignFromText(const QString& text, int& out);
QString verticalAlignText(int value);
bool mouseModeFromText(const QString& text, int& out);
QString mouseModeText(int value);
bool playModeFromText(const QString& text, int& out);
QString playModeText(int value);

// Note names: five per letter, alteration index 0..4 (2 natural), 35 none.
constexpr int NOTATION_NO_NOTE = 35;
inline int noteNameAlteration(int name) { return name % 5; }
inline int notationNoteAccidental(int name) { return name % 5 + 1; }
inline int noteNameWithAlteration(int name, int alteration) { return (name / 5) * 5 + alteration; }
inline int diatonicStep(int octave, int name) { return octave * 7 + name / 5; }
inline int accidentalToAlteration(int accidental) { return accidental - 1; }
inline int alterationToAccidental(int index) { return index + 1; }
int noteNameFromStep(const QString& letterText, int alteration);

// Durations.
int durationTicks(int noteValue, int dots, int whole);
bool durationFromTicks(int ticks, int& noteValue, int& dots);
int timeSigBarTicks(int code);
int timeSigUnitTicks(int code);
int timeSigBeatCount(int code);
int timeSigBeatType(int code);

// Keys.
TNotationKey makeKey(int count, int kind);
void splitKey(const TNotationKey& key, int& count, int& kind);
int signedKeyCount(int count, int kind);
bool keyCountAndKind(int signedCount, int& count, int& kind);
// Key-signature threshold of a letter (0..6) for a kind (0 sharps, 1 flats, 2 none).
int keyThreshold(int kind, int letter);
void resetAccidentalState(TNotationAccidentalState& state, int kind, int count);
void copyAccidentalState(const TNotationAccidentalState& from, TNotationAccidentalState& to);

// Clef table.
struct TNotationClefInfo {
    int glyphSlot;
    int glyphY;
    int middleC;
    int flats[7];
    int sharps[7];
};
// The record of a clef code; codes outside 0..5 read as None.
const TNotationClefInfo& clefInfo(int clef);
int positionClef(int clef);
int linePosition(int name, int octave, bool fixed, int clef, int direction);
void noteFromLinePosition(int offset, int clef, int& name, int& octave);

// Geometry.
TNotationRect rectFromSize(int x, int y, int w, int h);
inline int glyphRectWidth(const TNotationRect& r) { return r.right - r.left; }
inline int glyphRectHeight(const TNotationRect& r) { return r.bottom - r.top; }
inline void translateRect(TNotationRect& r, int dx, int dy) { r.translate(dx, dy); }
TNotationRect rectTranslated(const TNotationRect& r, int dx, int dy);
TNotationRect rectTranslatedByPoint(const TNotationRect& r, const TNotationPoint& p);
inline void uniteRect(TNotationRect& r, const TNotationRect& other) { r.unite(other); }
bool rectsIntersect(const TNotationRect& a, const TNotationRect& b);
bool rectIntersection(TNotationRect& out, const TNotationRect& a, const TNotationRect& b);
inline bool rectIsValid(const TNotationRect& r) { return r.isValid(); }
inline void clearRect(TNotationRect& r) { r = TNotationRect(); }
inline void translatePoint(TNotationPoint& p, int dx, int dy) { p.x += dx; p.y += dy; }
inline void clearPoint(TNotationPoint& p) { p = TNotationPoint(); }
int midpoint(int a, int b);
inline int sign(int n) { return n < 0 ? -1 : (n > 0 ? 1 : 0); }
inline bool logicalNot(bool flag) { return !flag; }

inline bool testFlag(int flags, int mask) { return (flags & mask) != 0; }
inline void setFlag(int& flags, int mask, bool on) { flags = on ? (flags | mask) : (flags & ~mask); }

void setStemDirections(TNotationStemDirections& dirs, int d1, int d2, int d3, int d4);

// Stems: range holds the line positions of a chord.
void stemLength(int& length, int& direction, int requested, const TNotationRange& range,
                bool forceRequested, int noteValue, bool flagged);

int nextZoom(int percent);
int previousZoom(int percent);
