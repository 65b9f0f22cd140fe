#pragma once

#include <QString>

#include "theory/notename.h"

class QSqlDatabase;
class TKey;
class TScaDeg;

// Solfege syllables of a syllabus and the notes they stand for in the
// working key of a question.
class TSolfegeOptions
{
public:
    TSolfegeOptions();

    TNoteName tonic = TNoteNameClass::nnC;
    int tonicOctave = 5;
    int octaveCount = 3;
    // [table][degree - 1][variant]: table 0 fixed do, 1 movable do;
    // variant 0 natural, 1 raised, 2 lowered.
    QString syllables[2][7][3];
    TNoteName notes[7][3];
    int style = 0;
    bool keepOctave = false;

    // Set by the screen answer devices for the solfege ladder.
    bool showWindow = false;
    bool inputEnabled = true;
    bool sticky = false;

    void setDefaults();
    void rebuild();
    void setKey(TNoteName keyNote, const TPitch &referencePitch, bool keepOctave, int octaveShift,
                int extraOctaves);
    void setKeyFromScaleDegree(const TKey &key, const TPitch &referencePitch, bool keepOctave,
                               int octaveShift, int extraOctaves, const TScaDeg &degree);
    QString syllable(int degree, int variant) const;
    QString syllableOfNote(TNoteName note) const;
    TNoteName noteOf(int degree, int variant) const;
    bool isMovable() const { return style != 0; }
    bool sameSyllables(const TSolfegeOptions &other, int table) const;
    static int maxSyllableLength(const QSqlDatabase &db);
};
