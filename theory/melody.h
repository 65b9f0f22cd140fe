/*
 * Keeps the settings, the working state and the finished bars of one melody in a single object, so
 * its methods share data through fields rather than long argument lists. Positions travel between
 * the private choosers as TMel_Position values, and candidate pitches as TMel_ScaDeg. The
 * text-returning steps report failure through their result, so a caller has to test that text
 * before using the bars.
 */
#pragma once
// The melody generator: melodies over melody rhythms or a generated rhythm,
// as scale degrees in a working key, played in the target key.

#include <QCoreApplication>
#include <QList>
#include <QString>

#include "database/datarecord.h"
#include "theory/key.h"
#include "theory/melodydata.h"

// Forward declarations are enough because this header uses both types only by reference.
class TMidiPlayNoteList;
class TRhythmGenerator;

// The defaults put start and end on the same place, so a new phrase covers one note until its ends
// are set.
class TMel_Phrase
{
public:
    int startBar = 1;
    int startNote = 1;
    QString startChord;
    int endBar = 1;
    int endNote = 1;
};

// A (bar, note) position counted from 1; (-1, -1) past either end.
struct TMel_Position
{
    int bar = -1;
    int note = -1;
    // Tests only the lower bound. A position beyond the last bar still passes, so this does not
    // prove that a note exists there.
    bool isValid() const { return bar > 0 && note > 0; }
    bool operator==(const TMel_Position &o) const { return bar == o.bar && note == o.note; }
};

class TMel_Melody
{
    // This macro supplies tr() without a QObject base and leaves the class in a private section,
    // so the access label after it is needed.
    Q_DECLARE_TR_FUNCTIONS(TMel_Melody)
public:
    TMel_Melody();
    ~TMel_Melody();
    TMel_Melody(const TMel_Melody &) = delete;
    TMel_Melody &operator=(const TMel_Melody &) = delete;

    // Null until a note set is assigned.
    const TMel_NoteSet *noteSet = nullptr;
    TOwnedPointerList<TMel_Phrase> phrases;
    bool singlePhrase = false;
    int anacrusisTicks = 0;
    int maxSemitones = 0;
    TKey workKey;
    TMel_BarList bars;
    TTimeSig timeSig = TTimeSigClass::tsNone;
    TKey key;
    int clef = 0;
    int rhythmLevel = 0;
    int numBars = 0;
    // The default lies outside the index range of TMel_ScaDeg::maxIntervalName, which gives empty
    // text for it.
    int maxInterval = -1;
    bool anacrusis = false;
    bool useRests = false;
    bool useTripletQuavers = false;
    int noteSetNum = -1;
    // Each of these four rows adds up to 100, for example 4 + 48 + 48. Keep five entries per row:
    // chooseNextNote takes a bare pointer, which carries no length.
    int weightsSW[5] = {4, 48, 48, 0, 0};
    int weightsWW[5] = {4, 65, 0, 19, 12};
    int weightsSS[5] = {1, 40, 59, 0, 0};
    int weightsWS[5] = {4, 66, 0, 30, 0};
    bool fitToClef = true;
    int octaveShift = 0;

    // Generation: empty text on success.
    QString generate();
    QString generateOverRhythm(const TRhythmGenerator &rhythm);
    QString melodyGenerate();
    QString generate_rhythm();
    QString generate_anacrusis();
    QString generate_notes();
    static QString chordNotes(const QString &chord, QList<int> &degrees);

    // Output and alteration
    void playNotes(TMidiPlayNoteList &list, int maxNotes, QList<int> *degrees = nullptr);
    // Defined in theory/melodysmf.h for the MIDI file type of the sound library.
    template <class Smf>
    void writeToSmf(Smf &smf, bool countIn, bool metronome, int clickA, int clickB);
    // The index counts from 0, unlike a TMel_Position. With two bars, bar(1) is the last and
    // bar(2) gives null.
    TMel_Bar *bar(int index) const { return index >= 0 && index < bars.count() ? bars.at(index) : nullptr; }
    void reset();
    bool alterNotes(int count, int maxInterval, QList<int> &altered);

    // Positions
    TMel_Note *noteAt(const TMel_Position &pos) const;
    TMel_Position nextPosition(const TMel_Position &pos, bool rest) const;
    TMel_Position previousPosition(const TMel_Position &pos, bool rest) const;
    int noteOffset(const TMel_Position &pos) const;
    bool isStrongBeat(const TMel_Position &pos) const;
    static int barLength(const TMel_Bar &bar);
    int noteCount() const;

    // Bound of every retry loop of the generator.
    static const int MAX_ATTEMPTS = 5000;

private:
    void setupWorkKey();
    void buildPhrasePlan();
    void appendBar(const QString &rhythm);
    bool hasRest() const;
    bool hasTripletQuaver() const;
    void setDegree(TMel_Note *note, int degree, int octave) const;
    bool inSet(int degree, int octave) const;
    bool breaksRule(const TMel_ScaDeg &c, const TMel_ScaDeg *p, const TMel_ScaDeg *a) const;
    QString choosePhraseNote(int phrase, bool start, const TMel_Position &pos);
    void chooseLastNote(const TMel_Position &pos);
    void chooseNextNote(const TMel_Position &prev, const TMel_Position &cur, const int *weights,
                        const QString &label);
    // The return value tells whether a candidate was found, and the degree itself comes back
    // through out.
    bool stepCandidate(const TMel_ScaDeg &p, int steps, const TMel_ScaDeg *a, TMel_ScaDeg &out) const;
    bool leapCandidate(const TMel_ScaDeg &p, const TMel_ScaDeg *a, TMel_ScaDeg &out) const;
    const TMel_ScaDeg *degreeBefore(const TMel_Position &pos) const;
    bool changeNoteInBar(int barIndex, int maxInterval, int &changedIndex);
};
