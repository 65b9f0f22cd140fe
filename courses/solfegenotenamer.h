#pragma once
// Solfege syllables as the note names shown under the notes of a score part.

#include "theory/solfegeoptions.h"
#include "notation/notenamer.h"

class TSolfegeNoteNamer : public INotationNoteNamer {
public:
    TSolfegeNoteNamer() = default;
    explicit TSolfegeNoteNamer(const TSolfegeOptions& options) : options(options) {}

    bool showsNames() const override { return namesShown; }
    void rebuild() override { options.rebuild(); }
    // The syllable of the note name in the working key; the octave does not matter.
    QString noteName(int name, int octave) const override;
    bool separators() const override { return useSeparators; }
    bool reverseOrder() const override { return reversed; }

    // The syllable text of a note name, empty when no degree reaches it.
    QString degreeOfSyllable(int name) const;

    TSolfegeOptions options;
    bool namesShown = false;
    bool useSeparators = false;
    bool reversed = false;
};
