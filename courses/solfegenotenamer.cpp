/*
 * Gives the solfege syllable of a note name from the options, or an empty string outside the
 * range.
 */
#include "courses/solfegenotenamer.h"

QString TSolfegeNoteNamer::noteName(int name, int octave) const
{
    Q_UNUSED(octave);
    return degreeOfSyllable(name);
}

QString TSolfegeNoteNamer::degreeOfSyllable(int name) const
{
    if (name < 0 || name >= NUM_NOTE_NAMES)
        return QString();
    return options.syllableOfNote(TNoteName(name));
}
