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
    // The stored syllables, as compared and saved.
    QString syllable(int degree, int variant) const;
    QString syllableOfNote(TNoteName note) const;
    // What a person reads: a supplied syllable in the program's language, a
    // syllable the school typed as typed.
    QString shownSyllable(int degree, int variant) const;
    QString shownSyllableOfNote(TNoteName note) const;
    // A stored syllable of the table as shown: translated when it is the
    // supplied one of its degree and variant; a supplied fixed-do syllable is
    // the note's name in a language that names notes so.
    static QString shownSyllable(int table, int degree, int variant, const QString &stored);
    // The sharps (shift > 0) or flats after the natural syllable of a spelling
    // that has none of its own.
    static QString accidentals(int shift, bool shown);
    TNoteName noteOf(int degree, int variant) const;
    bool isMovable() const { return style != 0; }
    bool sameSyllables(const TSolfegeOptions &other, int table) const;
    static int maxSyllableLength(const QSqlDatabase &db);

private:
    QString nameOfNote(TNoteName note, bool shown) const;
};
