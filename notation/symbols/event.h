#pragma once
// A rhythmic event of a voice: a note, chord or rest with everything it draws.

#include "notation/symbols/pitch.h"

#include <QList>

class TMidiPlayNote;
class TMidiPlayNoteList;
class TNotationEventDivision;
struct THighlightCompare;

struct TNotationBeam {
    enum ColourKind { Normal = 0, Prompt = 1, Deleting = 2, Highlight = 3 };
    enum Style { None = 0, Broken = 1, Full = 2 };
    int colourKind = Normal;
    int style = None;
    class TNotationEvent* partner = nullptr;
};

class TNotationEvent : public TNotationSymbol {
public:
    TNotationEvent() = default;
    ~TNotationEvent() override;

    void calcBounds(bool recursive = false) override;
    void paint(TCanvas* canvas, int dx, int dy) override;

    // Duration and time.
    int durationTicks(bool withTuplet) const;
    double durationTicksF(bool withTuplet) const;
    int endTick() const { return offset + durationTicks(true); }
    bool contains(int tick) const { return offset <= tick && tick < endTick(); }
    bool startsOnBeamGrid() const;
    bool hasTuplet() const { return tupletLeft > 0 && tupletRight > 0 && tupletBase != -1; }
    int tupletSpan() const;
    bool sameTuplet(const TNotationEvent& other) const;
    void clearTuplet();
    void setTuplet(int left, int right);
    bool isPlain(int noteValue, int dots) const
    {
        return duration == noteValue && dotCount == dots && !hasTuplet();
    }
    bool isRestLike() const { return rest || notes.count() == 0; }
    bool hasStem() const { return duration != 1 && duration != 5; }

    // Beams.
    void clearBeams(int side);
    void setBeam(int side, int level, int style, int colourKind, TNotationEvent* partner);
    void setBeams(int side, const TNotationBeam (&three)[3]);
    bool hasBeam(int side) const;
    bool hasFullBeam(int side) const;
    bool beamsEqual(int side, const TNotationBeam (&three)[3]) const;
    void updateFlagged();
    TNotationPoint beamPoint(int level) const;
    QColor beamColour(int side, int level) const;

    // Notes.
    TNotationNote* note(int i) const { return notes.note(i); }
    int noteCount() const { return notes.count(); }
    TNotationNote* addNote(int name, int octave, bool tied);
    TNotationNote* findOrAddNote(int name, int octave);
    int firstNoteName() const;
    void setFirstNoteName(int n);
    int firstNoteOctave() const;
    void setFirstNoteOctave(int o);
    int firstNoteMidi() const;
    void copyNotes(const TNotationEvent& other);
    void sortNotes();
    int editableNoteCount() const;
    void setNotesEditable(bool on);
    // The notes drawn, then the hidden ones: all that sound, none for a rest.
    int soundingNoteCount() const { return rest ? 0 : notes.count() + hiddenNotes.count(); }
    TNotationNote* soundingNote(int i) const;

    // Layout.
    void prepareLayout(bool percussive, bool resetBeams, bool resetTuplet, bool fixedStem);
    void layout();
    void layoutSingle(TNotationAccidentalState& state);
    using TNotationSymbol::moveBy;
    void moveBy(int dx);
    int headsLeft(bool allNotes, bool honourMinWidth) const;
    int headsRight(bool allNotes, bool honourMinWidth) const;
    int dotsStartX() const;
    void connectTies(TNotationEvent* next, int distance);
    // Ties one of this event's notes to the note of its pitch in target (in any voice); false
    // when target has none. A positive distance draws the tie to the end of the system.
    bool tieNoteTo(TNotationNote* note, TNotationEvent* target, int distance);
    int tupletTop() const;
    int tupletBottom() const;
    void placeTupletNumber(int y, int style);
    void paintLedgerLines(TCanvas* canvas, int dx, int dy);
    // Whether r (event coordinates) meets anything the event draws, leaving out one accidental.
    bool hitsDrawnPart(const TNotationRect& r, const TNotationAccidental* exclude) const;
    bool isBlockRest() const { return rest && (duration == 1 || duration == 2 || duration == 5); }

    // Copying.
    TNotationEvent* clone(bool dropTupletLinks) const;
    void assign(const TNotationEvent& other, bool dropTupletLinks);

    // Play notes.
    TMidiPlayNote toPlayNote(int i) const;
    void appendPlayNotes(TMidiPlayNoteList& list) const;
    void fromPlayNotes(const TMidiPlayNoteList& list, int first, int last, int stemDirection);

    // Comparison.
    bool compareWith(TNotationEvent& other, TNotationCompare& options);
    bool compareHighlights(TNotationEvent& other, THighlightCompare& record, bool count);

    QList<TNotationHLine*> ledgerAbove;
    int ledgerAboveCount = 0;
    int ledgerAboveWide = 0;
    QList<TNotationHLine*> ledgerBelow;
    int ledgerBelowCount = 0;
    int ledgerBelowWide = 0;
    TNotationGlyphItem restGlyph;
    int restDotX = 0;
    int restDotY = 0;
    TNotationVLine stem;
    TNotationGlyphItem flagGlyph;
    TNotationTextItem tupletText;
    int clef = NotationClef::Treble;
    int dotCount = 0;
    int duration = 1;
    bool editable = true;
    int minWidthLeft = 0;
    int minWidthRight = 0;
    TNotationNoteList notes;
    // Notes that sound without being drawn; an event with no other notes draws as a spacer.
    TNotationNoteList hiddenNotes;
    int offsetXSpecial = 0;
    bool percussive = false;
    bool rest = false;
    QColor overrideColour;
    int stemDirection = 0;
    int tupletBase = -1;
    int tupletLeft = 0;
    int tupletRight = 0;
    int tupletPosition = ntpNone;
    int requestedStemDirection = nsdEither;
    bool restTakesRequested = true;
    int beamGroup = 0;
    TNotationBeam beams[2][3];
    bool promptLinked[2] = {false, false};
    int beatNumber = 0;
    int beatGroup = 0;
    TNotationEventDivision* division = nullptr;
    int stemLength = 0;
    int stemEndX = 0;
    int stemEndY = 0;
    bool flagged = false;
    int flagOffset = 0;
    int tieEndX = 0;
    bool hasTies = false;
    bool receivesTies = false;
    TNotationEvent* tieTarget = nullptr;
    // x of the tie target's measure relative to this event's measure (ties into the next bar).
    int tieTargetShift = 0;
    bool tiesFromPreviousSystem = false;
    int tupletGroup = 0;
    TNotationEvent* tupletEnd = nullptr;
    int tupletMark = 0;

private:
    void clearLedgers();
    void layoutRest();
    void layoutHeads();
    void layoutStem();
    bool firstNoteHasPitch() const;
    TNotationNote* lowest() const { return notes.note(0); }
    TNotationNote* highest() const { return notes.note(notes.count() - 1); }
    QColor glyphColourNow() const;
    QColor lineColourNow() const;
    // Horizontal distance from this event to another one of the same measure.
    int shiftTo(const TNotationEvent* other) const;
    void paintTuplet(TCanvas* canvas, int ox, int oy, const QColor& lineColour) const;
};
