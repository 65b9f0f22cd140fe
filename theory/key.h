/*
 * Models a key as a key signature plus a tonality number, and declares the operations that turn
 * such a key into scale notes, degrees and pitches. TKey holds a TKeySignature by value, and its
 * short accessors read through to it, so a change to the public fields shows at once in
 * accidentals(), sharps() and fifths(). The list functions take the same tonality numbers to
 * append, count, filter or draw keys. TTonalityData maps those numbers to TTonalityItem records
 * and is reached through tonalityData(). TCadenceFilter is a separate value type that holds
 * options with defaults.
 */
#pragma once

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVector>

#include "theory/intlist.h"
#include "theory/notename.h"

class QSqlDatabase;
class TTaskResult;
class TScaDeg;

class TTonalityClass
{
    Q_GADGET
public:
    // Some names share a value: 0 is both tonNone and tonAtonal, 2 is both tonHarmonicMinor and
    // tonMinor, and 5 is both tonMajorPentatonic and KeyTonalityMax. A switch can't list two names
    // of one value, and a stored number doesn't tell which name was meant.
    enum Type {
        tonNone = 0,
        tonAtonal = 0,
        tonMajor = 1,
        tonHarmonicMinor = 2,
        tonMinor = 2,
        tonMelodicMinor = 3,
        tonMinorPentatonic = 4,
        tonMajorPentatonic = 5,
        KeyTonalityMax = 5,
        tonDorian = 6,
        tonPhrygian = 7,
        tonLydian = 8,
        tonMixolydian = 9,
        tonLocrian = 10,
        // This equals the highest tonality value plus one, so it has to move up when a mode is
        // added after tonLocrian.
        NUM_TONALITIES = 11
    };
    Q_ENUM(Type)
};
typedef TTonalityClass::Type TTonality;

class TKeySignature
{
    Q_GADGET
    Q_PROPERTY(int accidentals MEMBER accidentals)
    Q_PROPERTY(bool sharps MEMBER sharps)
public:
    TKeySignature() = default;
    TKeySignature(int accidentals, bool sharps) : accidentals(accidentals), sharps(sharps) {}
    int accidentals = 0;
    bool sharps = true;
    // Both fields count, so a signature with 0 accidentals and sharps true differs from one with 0
    // accidentals and sharps false, although fifths() gives 0 for both.
    bool operator==(const TKeySignature &o) const { return accidentals == o.accidentals && sharps == o.sharps; }
    bool operator!=(const TKeySignature &o) const { return !(*this == o); }
    static int metaTypeId();
};
Q_DECLARE_METATYPE(TKeySignature)

class TKey
{
    Q_GADGET
    Q_PROPERTY(TKeySignature keySignature READ readKeySignature WRITE writeKeySignature)
    Q_PROPERTY(TTonalityClass::Type keyTonality READ readTonality WRITE writeTonality)
public:
    TKey() : keyTonality(TTonalityClass::tonMajor) {}
    TKey(int tonality, const TKeySignature &signature) : keySignature(signature), keyTonality(tonality) {}
    TKey(int tonality, int accidentals, bool sharps)
        : keySignature(accidentals, sharps), keyTonality(tonality) {}

    TKeySignature keySignature;
    // Kept as an int, not as the enum, so that plain tonality numbers can be passed in without a
    // cast. The constructors store whatever number they get.
    int keyTonality = TTonalityClass::tonMajor;

    int accidentals() const { return keySignature.accidentals; }
    bool sharps() const { return keySignature.sharps; }

    bool isValid() const;
    bool operator==(const TKey &o) const { return keySignature == o.keySignature && keyTonality == o.keyTonality; }
    bool operator!=(const TKey &o) const { return !(*this == o); }
    bool operator<(const TKey &o) const;

    static TKey defaultKey();
    static TKey fromFifths(int fifths, int tonality);
    static TKey fromCode(int code);
    static TKey fromTonic(int tonality, int tonic);
    int code() const;
    // Signed position on the circle of fifths: sharps count upwards and flats downwards. Three
    // flats give -3, two sharps give 2.
    int fifths() const { return sharps() ? accidentals() : -accidentals(); }

    const TNoteName *scaleNoteRow() const;
    TNoteName tonic() const;
    QString tonicText() const;
    TNoteName naturalNoteOfDegree(int degree) const;
    TNoteName noteNameOfDegree(const TScaDeg &degree) const;
    TPitch pitchOfDegree(int midiNote, const TScaDeg &degree) const;
    int scaleDegreeOf(int noteName) const;
    int degreeIndexOfNote(int noteName) const;
    int degreeOfPitchClass(int midiNote) const;
    TScaDeg scaDegOfNote(int noteName) const;
    bool compareDegreeNotes(const TScaDeg &a, const TScaDeg &b) const;
    int intervalAboveTonic(const TScaDeg &degree) const;
    int tonicPitchClass() const;
    int relativeMajorPitchClass() const;
    bool prefersSharps() const;
    TNoteName setFromDegreeNote(int noteName, int degree);
    TKey transpose(int interval, int direction, int newTonality) const;
    QString name() const;
    int numSteps() const;

private:
    TKeySignature readKeySignature() const { return keySignature; }
    void writeKeySignature(const TKeySignature &s)
    {
        if (keySignature != s)
            keySignature = s;
    }
    // The property needs the enum type while the field is an int. The cast doesn't check the
    // range, so a number outside the enum passes through unchanged.
    TTonalityClass::Type readTonality() const { return static_cast<TTonalityClass::Type>(keyTonality); }
    void writeTonality(TTonalityClass::Type t) { keyTonality = t; }
    bool searchTable(int noteName, int degree);
};
Q_DECLARE_METATYPE(TKey)

TKey makeCMinorKey();

typedef QList<TKey> TKeyList;
void appendKey(TKeyList &list, int tonality, int accidentals, bool sharps);
int countKeysOfTonality(const TKeyList &list, int tonality);
void removeKeysOfTonality(TKeyList &list, int tonality);
TKeyList keysOfTonality(const TKeyList &list, int tonality);
TKey randomKey(const TKeyList &list, int tonality);
void sortKeys(TKeyList &list);

struct TKeyTransposition
{
    int magnitude = 0;
    bool upward = true;
    int mode = 2;
};
void setRandomTransposition(TKeyTransposition &record, bool flag, int range);

TIntTextList keySignatureItems();
TIntTextList noteNameItems();
TIntTextList keyItems();

// One row of c_tonality.
class TTonalityItem
{
public:
    TTonalityItem();
    ~TTonalityItem();
    int tonalityNum = 0;
    QString name;
    QString storedName;
    bool isMinor = false;
    int numSteps = 0;
    QVector<int> validDegrees;
    void setMajorDefault();
    QString displayName() const;
};

class TTonalityData
{
public:
    TTonalityData();
    ~TTonalityData();
    // Copying is deleted because the hash and the list hold raw pointers to items; a second object
    // would share those same items.
    TTonalityData(const TTonalityData &) = delete;
    TTonalityData &operator=(const TTonalityData &) = delete;

    static TTonalityData &instance();

    int count = 0;
    TTonalityItem defaultItem;
    QHash<int, TTonalityItem *> itemsByNum;
    QList<TTonalityItem *> items;

    bool load(TTaskResult &result, const QSqlDatabase &db);
    void clear();
    const TTonalityItem &tonalityItem(int tonality) const;
    void translateNames();
    TIntTextList tonalityItems() const;
};

inline TTonalityData &tonalityData() { return TTonalityData::instance(); }

class TCadenceFilter
{
    Q_GADGET
    Q_PROPERTY(int cadType1 MEMBER cadType1)
    Q_PROPERTY(int cadType2 MEMBER cadType2)
    Q_PROPERTY(int terminology MEMBER terminology)
    Q_PROPERTY(bool useMajor MEMBER useMajor)
    Q_PROPERTY(bool useMelody MEMBER useMelody)
    Q_PROPERTY(bool useNames MEMBER useNames)
public:
    TCadenceFilter() = default;
    int cadType1 = 0;
    int cadType2 = 0;
    int terminology = 0;
    bool useMajor = true;
    bool useMelody = false;
    bool useNames = true;
    bool operator!=(const TCadenceFilter &o) const;
    // Equality is derived from operator!=, the reverse of TKey and TKeySignature, so a new field
    // has to be added to the comparison in operator!=.
    bool operator==(const TCadenceFilter &o) const { return !(*this != o); }
};
Q_DECLARE_METATYPE(TCadenceFilter)
