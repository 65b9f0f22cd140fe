/*
 * Defines the spelled note, the pitch made of a note and an octave, and ranges of pitches, with
 * functions to convert them to and from MIDI numbers and text. A spelling is kept apart from its
 * sound, so C# and Db are different names with one pitch class. Functions take names as plain int
 * so that results of code arithmetic can be passed directly; values outside the table are mostly
 * treated as no note.
 */
#pragma once

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QString>

// Spelled note names (letter and accidental, no octave).
class TNoteNameClass
{
    Q_GADGET
public:
    // The order is part of the contract: five codes per letter, from double flat to double sharp.
    // Arithmetic on the codes and the tables indexed by them break if an entry is moved or
    // inserted.
    enum Type {
        nnCflfl = 0, nnCfl, nnC, nnCsh, nnCshsh,
        nnDflfl, nnDfl, nnD, nnDsh, nnDshsh,
        nnEflfl, nnEfl, nnE, nnEsh, nnEshsh,
        nnFflfl, nnFfl, nnF, nnFsh, nnFshsh,
        nnGflfl, nnGfl, nnG, nnGsh, nnGshsh,
        nnAflfl, nnAfl, nnA, nnAsh, nnAshsh,
        nnBflfl, nnBfl, nnB, nnBsh, nnBshsh,
        nnNone
    };
    Q_ENUM(Type)
};
typedef TNoteNameClass::Type TNoteName;

// Equals nnNone, so a code is a real note exactly when it is at least 0 and below this.
const int NUM_NOTE_NAMES = 35;

inline int noteNameLetter(int nn) { return (nn >= 0 && nn < NUM_NOTE_NAMES) ? nn / 5 : -1; }
// Semitones of the natural letters C D E F G A B above C.
int naturalLetterSemitones(int letter);
// Pitch class 0..11 of a note name; -1 for nnNone.
int notePitchClass(int nn);

int noteNameAccidental(int nn);
TNoteName noteNameNatural(int nn);
bool isDoubleAccidental(int nn);
bool isEnharmonic(int a, int b);
TNoteName enharmonicNoteName(int nn);
TNoteName noteNameNextLetter(int nn, int direction);
int midiNoteNumber(int nn, int octave);
TNoteName noteNameForMidi(int midi, bool sharp, int &octave);
TNoteName noteNameForMidi(int midi, bool sharp);
int octaveOfMidi(int midi, int nn);
QString noteNameText(int nn, bool german);
QString noteNameToText(int nn);
bool noteNameFromText(const QString &text, TNoteName &nn);
QString tableStringAt(int nn);
extern const char *const playStringNoteNames[NUM_NOTE_NAMES + 1];

class TPitchClassMap;

// A default pitch is nnNone in octave 0. Its midiNote is 0, which is also a real note number, so
// isNone is the only reliable test.
class TPitch
{
    Q_GADGET
    Q_PROPERTY(TNoteNameClass::Type noteName MEMBER noteName)
    Q_PROPERTY(int octave MEMBER octave)
public:
    TPitch() = default;
    TPitch(TNoteName name, int octave) : noteName(name), octave(octave) {}
    // Casts without a range check, so the caller must pass a valid code.
    TPitch(int name, int octave) : noteName(static_cast<TNoteName>(name)), octave(octave) {}

    TNoteName noteName = TNoteNameClass::nnNone;
    int octave = 0;

    bool isNone() const { return noteName == TNoteNameClass::nnNone; }
    int midiNote() const { return midiNoteNumber(noteName, octave); }
    QString text() const;
    void setFromMidi(int midi, bool sharp);
    void fromMidi(int midi, bool sharp, const TPitchClassMap &map);
    void moveToNextLetter(int direction);
    static TPitch fromText(const QString &text);

    // Compares spelling, not sound: C#5 and Db5 differ although both are MIDI 61. Compare midiNote
    // to test for the same sound.
    bool operator==(const TPitch &o) const { return noteName == o.noteName && octave == o.octave; }
    bool operator!=(const TPitch &o) const { return !(*this == o); }

    void directionAndIntervalTo(const TPitch &other, int &interval, int &direction) const;
};
// Lets a pitch be stored in a QVariant.
Q_DECLARE_METATYPE(TPitch)

typedef QList<TPitch *> TPitchList;

QString pitchPlayString(const TPitch &pitch, int duration);
QString pitchStoredText(const TPitch &pitch);
QString pitchListToText(const TPitchList &list);
int indexOfSameLetterPitch(const TPitchList &list, const TPitch &pitch);

// Spelling of pitch classes expected by a question.
class TPitchClassMap : public QMap<int, TNoteName>
{
public:
    void insertNote(int nn);
    TNoteName noteNameFor(int midi, bool sharp) const;
};

// The ends are spelled pitches and count as part of the range. rangeKind is separate from them:
// setting a voice range does not change it, and reading a kind from its code does not move the
// ends.
class TPitchRange
{
public:
    TPitchRange() = default;
    // Giving both ends sets the kind to 3 unless stated, while a default range has kind 0.
    TPitchRange(const TPitch &low, const TPitch &high, int kind = 3) : low(low), high(high), rangeKind(kind) {}

    TPitch low;
    TPitch high;
    int rangeKind = 0;

    bool isValid() const;
    void setVoiceRange(int voice);
    TPitch randomStartPitch(int width, bool upward, bool sharp) const;
    bool voiceRangeIndexOfName(const QString &code);
    QString voiceRangeName() const;
};

// Bass, tenor, alto, soprano.
extern const TPitchRange voiceRanges[4];
// Lowest and highest MIDI note a range may use.
const int MIN_RANGE_MIDI = 1;
const int MAX_RANGE_MIDI = 127;
