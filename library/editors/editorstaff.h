#pragma once

// Staves of the chord and scale editors: one bar that takes notes from the
// palette, read and written as play strings.

#include <QString>

class TNotation;
class TNotationPart;
class TfrmNotePalette;

// Empties the score and appends one part per clef (NotationClef values) with one bar.
void prepareEditorStaff(TNotation *view, const QList<int> &clefs, int editOptions, TfrmNotePalette *palette);
// Clears the part's first voice and fills it from a play string; as a chord
// the notes stand at one position.
void loadStaffPart(TNotation *view, int partIndex, const QString &notes, bool asChord);
// The play string of the part's first voice.
QString staffText(const TNotation *view, int partIndex);
// Two play strings give the same notes (durations take no part).
bool sameNotes(const QString &a, const QString &b);
// Whether a play string holds a sounding note.
bool hasSoundingNote(const QString &notes);
