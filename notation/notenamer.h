#pragma once
// Names shown under the notes of a part (solfege syllables or letter names).

#include <QString>

class INotationNoteNamer {
public:
    virtual ~INotationNoteNamer() = default;
    virtual bool showsNames() const = 0;
    // Brings the names up to date before a layout.
    virtual void rebuild() {}
    // The name of a note, empty when it has none.
    virtual QString noteName(int name, int octave) const = 0;
    // The names of a chord are joined by " - ".
    virtual bool separators() const { return false; }
    // The names of a chord are written from the first note to the last.
    virtual bool reverseOrder() const { return false; }
};
