#pragma once
// Reference data of the melody generator: note sets, melody rhythms, the
// melody degree and the generated note shared with the rhythm generator.

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include "database/datarecord.h"
#include "theory/duration.h"
#include "theory/notename.h"
#include "theory/scadeg.h"
#include "theory/timesig.h"

class QSqlDatabase;
class TKey;

// A degree of a melody: scale degree, alteration and octave (5 holds middle C).
class TMel_ScaDeg : public TScaDeg
{
    Q_DECLARE_TR_FUNCTIONS(TMel_ScaDeg)
public:
    TMel_ScaDeg(int degree = 0, int alteration = 0, int octave = 0)
        : TScaDeg(degree, alteration), octave(octave) {}
    ~TMel_ScaDeg() override;

    int octave = 0;

    int degree() const { return scaleDegree; }
    int alteration() const { return accidental; }
    void setNote(int degree, int alteration, int newOctave)
    {
        scaleDegree = degree;
        accidental = alteration;
        octave = newOctave;
    }

    QString text() const;
    bool sameNote(const TMel_ScaDeg *other) const;
    bool sameNote(const TMel_ScaDeg &other) const { return sameNote(&other); }
    // 0 other is higher, 1 other is lower, 3 same octave and degree.
    int compare(const TMel_ScaDeg &other) const;
    int semitonesTo(const TKey &key, const TMel_ScaDeg &other) const;
    int intervalTo(const TKey &key, const TMel_ScaDeg &other) const;
    TMel_ScaDeg stepped(int tonality, bool down) const;

    static QString maxIntervalName(int index);
    static int maxIntervalCount() { return 11; }
};

class TMel_NoteSet
{
public:
    int tonality = 1;
    int number = 0;
    TOwnedPointerList<TMel_ScaDeg> degrees;
    QString description;

    const TMel_ScaDeg *findInNoteSet(int degree, int octave) const;
    const TMel_ScaDeg *neighbourInNoteSet(const TMel_ScaDeg *degree, int tonality, bool down) const;
    bool contains(int degree, int octave) const { return findInNoteSet(degree, octave) != nullptr; }
    void appendDegree(int degree, int octave);
};

class TMel_Rhythm
{
public:
    enum Type { rtAnacrusisStart = 1, rtAnacrusisEnd = 2, rtRegularEnd = 3, rtRegular = 4 };
    int number = 0;
    int type = 0;
    int level = 0;
    QString rhythm;
    TTimeSig timeSig = TTimeSigClass::tsNone;
    bool tripletQuaver = false;
    bool rest = false;
};

// One generated note of a melody or a rhythm.
class TMel_Note
{
public:
    TMel_Note() : duration(1) {}
    explicit TMel_Note(const TDuration &d) : duration(d) {}

    TDuration duration;
    TMel_ScaDeg degree{-1, 0, -1};
    int fragment = 0;
    TPitch pitch{TNoteNameClass::nnNone, 5};
    QString label;

    bool isRest() const { return duration.rest; }
};

// A bar of generated notes; a melody or a rhythm is a list of bars.
class TMel_Bar : public TOwnedPointerList<TMel_Note>
{
};
typedef TOwnedPointerList<TMel_Bar> TMel_BarList;

// Fills a bar from a rhythm text; false when the text gives no note.
bool appendRhythmText(TMel_Bar &bar, const QString &rhythm, int fragment = 0);
bool isRhythmTextValid(const QString &rhythm);

class TMel_Data
{
    Q_DECLARE_TR_FUNCTIONS(TMel_Data)
public:
    static TMel_Data &instance();

    TOwnedPointerList<TMel_NoteSet> noteSets;
    TOwnedPointerList<TMel_Rhythm> rhythms;

    QStringList load(const QSqlDatabase &db, int &rowCount);
    QString loadNoteSets(const QSqlDatabase &db, int &rowCount);
    QString loadRhythms(const QSqlDatabase &db, int &rowCount);

    TMel_NoteSet *findRecordByNum(int number) const;
    QList<TMel_NoteSet *> noteSetsForTonality(int tonality, const QList<int> &degrees) const;
    QList<TMel_Rhythm *> matchingRhythms(int type, int level, int timeSig, bool useTripletQuavers,
                                         bool useRests) const;
};

inline TMel_Data &melodyData() { return TMel_Data::instance(); }

QList<int> melodyBarCounts();
