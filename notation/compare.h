#pragma once
// Option and counter records of answer comparison.

#include <QColor>

struct TNotationCompare {
    // Option flags.
    enum {
        BySound = 1,          // equal MIDI numbers
        IgnoreOctave = 2,     // pitch classes or names without octave
        CompareNotes = 4,     // judge note by note
        Strict = 8,           // durations, rests and ties must match too
        EditableOnly = 16,    // judge only editable events
        KeepRestsApart = 32,  // do not merge neighbouring rests
        RhythmCounted = 64,   // the wrong rhythm of this event was counted already
        RhythmOnly = 128      // pitches are not compared
    };
    int options = 0;
    // 0 no marking, 1 colour the differences.
    int marking = 1;
    QColor markColour = QColor(Qt::red);
    int expectedEvents = 0;
    int wrongEvents = 0;
    int missingEvents = 0;
    int wrongRhythms = 0;
    int expectedNotes = 0;
    int wrongNotes = 0;
    int extraEvents = 0;

    bool has(int flag) const { return (options & flag) != 0; }
};

struct THighlightCompare {
    THighlightCompare() = default;
    THighlightCompare(const THighlightCompare&) = default;
    THighlightCompare& operator=(const THighlightCompare&) = default;
    virtual ~THighlightCompare() = default;
    // Called when the two sides cannot be compared item by item.
    virtual void mismatch() { ++mismatches; }

    bool byNote = false;
    bool colour = false;
    int highlighted = 0;
    int extra = 0;
    int missing = 0;
    int mismatches = 0;
};
