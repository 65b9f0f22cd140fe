#pragma once
// Solfege syllables as the note names shown under the notes of a score part.

#include "theory/solfegeoptions.h"
#include "notation/notenamer.h"

class QObject;
class TNotationScore;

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

    // The syllable text of a note name as shown, empty when no degree reaches it.
    QString degreeOfSyllable(int name) const;

    TSolfegeOptions options;
    bool namesShown = false;
    bool useSeparators = false;
    bool reversed = false;
};

// A namer showing the syllables of the options, owned by a Qt object (the page
// or view the parts are shown in) and deleted with it. The owner keeps one
// namer per key: asking again with the key gives it the new options.
TSolfegeNoteNamer *ownedSolfegeNamer(QObject *owner, const QString &key, const TSolfegeOptions &options);
// Gives every part of the score the namer (null: no names).
void setPartNoteNamers(TNotationScore &score, INotationNoteNamer *namer);
