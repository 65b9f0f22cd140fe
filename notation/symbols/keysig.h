/*
 * Declares the key and time signature symbols. The key signature is itself a list of accidentals
 * that can be set from a count and a kind or edited one by one, and the time signature builds its
 * numbers from up to four glyphs. Both derive from the notation symbols and supply their own
 * bounds and painting.
 */
#pragma once
// Key and time signatures.

#include "notation/symbols/pitch.h"

class TNotationKeySig : public TNotationAccidentalList {
public:
    void calcBounds(bool recursive = false) override;
    void paint(TCanvas* canvas, int dx, int dy) override;

    void setKey(int count, int kind);
    void reapplyKey() { setKey(keyCount, keyKind); }
    bool toggleAccidental(int name, int octave, int index, bool insertNew);
    void clampNote(int& name, int& octave, int clef) const;
    int insertX(int name, int octave, int index, bool afterLast, bool& matches) const;
    void layoutKey();
    bool hitTest(int x, int& index, bool& after) const;
    void assignKeySig(const TNotationKeySig& other);
    // Outside the Normal mode the accidentals are the signature's own, edited one by one.
    bool hasOwnAccidentals() const { return editMode != nemNormal; }

    int clef = NotationClef::Treble;
    int editMode = nemNormal;
    int gap = 0;
    int keyCount = 0;
    int keyKind = 2;
};

class TNotationTimeSig : public TNotationSymbol {
public:
    void calcBounds(bool recursive = false) override;
    void paint(TCanvas* canvas, int dx, int dy) override;

    int timeSig = 8;
    int glyphCount = 0;
    // Fixed storage: there is room for four glyphs, and a fifth would be written past the end of
    // the array.
    TNotationGlyphItem glyphs[4];

private:
    void addNumber(int n, bool upper);
    TNotationGlyphItem& nextGlyph();
};
