#pragma once

#include "theory/chord.h"

// The options that shape how drills present music; a syllabus carries one set.
class TDrillOptions
{
public:
    int number = 0;
    // G_DRILL_CHORD_SYMBOL: the chord symbols drills offer.
    TChordSymbolOptions chordSymbols;
    bool chordSymbolsModified = false;

    TChordSymbolOptions *chordSymbolSelection() { return &chordSymbols; }
};
