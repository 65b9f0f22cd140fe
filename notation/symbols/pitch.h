#pragma once
// Pitched symbols: pitches, accidentals, notes and their lists.

#include "notation/symbol.h"

#include <QPair>
#include <QVector>

struct TNotationCompare;
class TNotationEvent;

class TNotationPitch : public TNotationSymbol {
public:
    virtual void calcLinePosition(int clef, bool onLine);

    int diatonicStep() const { return octave * 7 + name / 5; }
    bool isOnSpace() const { return linePosition % 10 != 0; }
    QPair<int, int> pitchValue() const { return qMakePair(name, octave); }
    bool equals(const TNotationPitch& other, const TNotationCompare& options) const;
    int midiNumber() const;
    void assignPitch(const TNotationPitch& other);

    int linePosition = 0;
    int name = 2;
    int octave = 5;
};

class TNotationAccidental : public TNotationPitch {
public:
    void calcLinePosition(int clef, bool onLine) override;
    void calcBounds(bool recursive = false) override;
    void paint(TCanvas* canvas, int dx, int dy) override;

    void setAccidentalGlyph();
    void decideAccidental(TNotationAccidentalState& state, bool showAll);
    void assignAccidental(const TNotationAccidental& other);

    TNotationGlyphItem accidentalGlyph;
    int accidental = natNone;
    int stackOrder = 0;
};

class TNotationNote : public TNotationAccidental {
public:
    void calcLinePosition(int clef, bool onLine) override;
    TNotationRect spacingHeadBounds() const;
    void assignNote(const TNotationNote& other);

    bool editable = true;
    int tied = 0;
    // An unpitched note: the MIDI key of the drum it sounds on the percussion channel, drawn
    // where its name and octave stand; -1 for a note that sounds its pitch.
    int drumKey = -1;
    int headShape = NotationHead::Normal;
    int headFill = NotationHeadFill::ByValue;
    int dotCount = 0;
    TNotationRect dotsBounds;
    int dotX = 0;
    int dotY = 0;
    TNotationGlyphItem head;
    bool tieBelow = false;
    bool tieArrives = false;
    // the side of the tie that arrives: its starting note's, which may be in another voice
    bool tieArrivesBelow = false;
    TNotationNote* tiePartner = nullptr;
};

class TNotationPitchList : public TNotationSymbolList {
public:
    // Index = count appends a new element of the list's element class.
    TNotationPitch* pitchAt(int i);
    TNotationPitch* takePitch(int i);
    int indexOfName(int name, int octave) const;
    int indexOfLetter(int name, int octave) const;
    int indexOfMidi(int number) const;
    bool containsEqual(const TNotationPitch& pitch, const TNotationCompare& options) const;
    TNotationPitch* item(int i) const { return static_cast<TNotationPitch*>(children.at(i)); }

protected:
    virtual TNotationPitch* newElement() const { return new TNotationPitch; }
};

class TNotationAccidentalList : public TNotationPitchList {
public:
    TNotationAccidental* accidentalAt(int i) { return static_cast<TNotationAccidental*>(pitchAt(i)); }
    void decideAccidentals(TNotationAccidentalState& state, bool showAll);
    int indexOfAccidental(int linePosition, int accidental) const;

protected:
    TNotationPitch* newElement() const override { return new TNotationAccidental; }
};

class TNotationNoteList : public TNotationAccidentalList {
public:
    TNotationNote* noteAt(int i) { return static_cast<TNotationNote*>(pitchAt(i)); }
    TNotationNote* note(int i) const { return static_cast<TNotationNote*>(children.at(i)); }
    TNotationNote* appendNote(int name, int octave, bool tied);
    void showSameLetterAccidentals();
    // Drums carry no accidentals: those of unpitched notes, or of every note, go.
    void clearUnpitchedAccidentals(bool all);

protected:
    TNotationPitch* newElement() const override { return new TNotationNote; }
};

// Places the accidentals of one time column so they clear each other and every
// drawn part of the column's events. Event positions are relative to the column.
void stackColumnAccidentals(const QVector<TNotationEvent*>& events);
