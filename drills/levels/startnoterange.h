#pragma once

#include <QColor>
#include <QString>

#include "theory/notename.h"

// Where a level's questions may lie: the note range, an optional fixed
// starting note and how far the questions reach from it. The checks return
// a message for the teacher (empty when the settings fit) and colour the
// notes a message blames.
class TStartNoteRange
{
public:
    TStartNoteRange();

    bool startFixed = false;
    TPitch startNote;
    // low = bottom note, high = top note, rangeKind = range type
    // (2 the student's vocal range, 3 a custom range).
    TPitchRange range;
    // Semitones the questions reach from the starting note and in which directions.
    int contentSpan = 0;
    bool spanUp = false;
    bool spanDown = false;
    // Semitones that must stay free below and above the starting note (0 = none).
    int marginBelow = 0;
    int marginAbove = 0;
    QColor startColour;
    QColor bottomColour;
    QColor topColour;

    TPitch &rangeBottom() { return range.low; }
    TPitch &rangeTop() { return range.high; }
    const TPitch &rangeBottom() const { return range.low; }
    const TPitch &rangeTop() const { return range.high; }
    int rangeType() const { return range.rangeKind; }
    void setRangeType(int type) { range.rangeKind = type; }

    bool hasMargins() const;
    QString checkStartNote();
    QString checkRange();
    QString checkRangeWidth();
    QString checkStartInRange();
    QString checkAll();
};

TPitch defaultRangeBottom();
TPitch defaultStartNote();
TPitch defaultRangeTop();
// Written order: octave first, then note name; negative when a lies below b.
int comparePitchWritten(const TPitch &a, const TPitch &b);
