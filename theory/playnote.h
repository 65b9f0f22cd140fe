/*
 * Declares a playable note, the list that holds such notes, and the record that a comparison of
 * two lists fills in. A note adds pitch, channel and velocity to a duration, and may instead be a
 * rest or a callback marker without length. Lists are built from play strings or note by note and
 * can be written back as strings. Name, octave and number describe one pitch in three fields, so
 * they are best changed through the setters, which update them together.
 */
#pragma once

#include <QList>
#include <QPair>
#include <QObject>
#include <QString>

#include <QCoreApplication>

#include "theory/duration.h"
#include "theory/notename.h"

class TKey;

// One note of a play list: a duration with pitch, channel and velocity.
class TMidiPlayNote : public TDuration
{
    // A gadget gives this value type properties without QObject, so notes can still be copied. The
    // inherited duration fields are listed with the note's own, so one meta-object describes them
    // all.
    Q_GADGET
    Q_PROPERTY(bool callBack MEMBER callBack)
    Q_PROPERTY(int channel MEMBER channel)
    Q_PROPERTY(int noteNum MEMBER noteNum)
    Q_PROPERTY(TNoteNameClass::Type noteName MEMBER noteName)
    Q_PROPERTY(int octave MEMBER octave)
    Q_PROPERTY(bool tied MEMBER tied)
    Q_PROPERTY(int velocity MEMBER velocity)
    Q_PROPERTY(int duration MEMBER duration)
    Q_PROPERTY(int dotted MEMBER dotted)
    Q_PROPERTY(bool rest MEMBER rest)
    Q_PROPERTY(int tupletBase MEMBER tupletBase)
    Q_PROPERTY(int tupletRight MEMBER tupletRight)
    Q_PROPERTY(int tupletLeft MEMBER tupletLeft)
    Q_PROPERTY(TDuration::NotationPosition tupletPosition MEMBER tupletPosition)
public:
    // A default note counts as sounding although it has no name yet; pitch() returns an empty
    // pitch for it.
    TMidiPlayNote() = default;
    // Takes over the duration part and leaves pitch, channel and velocity at their defaults. Being
    // explicit, it keeps a plain duration from turning into a note unnoticed.
    explicit TMidiPlayNote(const TDuration &d) : TDuration(d) {}

    // Marks a point in the list, written as Z in a play string. It takes precedence over the note
    // fields: a marker neither sounds, nor counts as a rest, nor has a length.
    bool callBack = false;
    int channel = 1;
    // Stays 0 while there is no pitch, which is why setNoteNumber reads 0 as a rest.
    int noteNum = 0;
    TNoteName noteName = TNoteNameClass::nnNone;
    // Also carried by rests, where it has no effect on pitch().
    int octave = 5;
    // Read from an underscore after the note; printing writes it back only for notes printed by
    // name.
    bool tied = false;
    // 80 is the plain level. The accent sign sets 91, and printing puts an accent on anything
    // above 80, so finer levels are lost in a play string.
    int velocity = 80;

    // The default tuplet base of -1 means no tuplet. Since the whole note is reset first, channel,
    // velocity and tie have to be set after this call.
    void set(int name, int octave, int duration, bool rest = false, int dotted = 0,
             int tupletBase = -1, int tupletLeft = 0, int tupletRight = 0,
             NotationPosition position = npNone);
    TPitch pitch() const;
    // Goes through setNameOctave, so a pitch whose name is out of range makes the note a rest, and
    // a valid one ends a rest.
    void setPitch(const TPitch &pitch) { setNameOctave(pitch.noteName, pitch.octave); }
    void setNameOctave(int name, int octave);
    void setNoteNumber(int number, bool sharps);
    bool sharpSpelling(bool defaultFlag) const;

    void setNoteNameNearest(const TMidiPlayNote &other);
    // -1, 0 or 1; durations take no part.
    int compare(const TMidiPlayNote &other, bool byNumber) const;

    // Tests the flags only. A note without a name passes, so code that needs a pitch has to check
    // noteName as well.
    bool isSounding() const { return !callBack && !rest; }
    // Requires both ratio numbers to be positive, so the ratio can be divided either way; rests
    // inside a tuplet are left out.
    bool isTupletNote() const { return isSounding() && isTuplet() && tupletLeft > 0 && tupletRight > 0; }
    bool isRestNote() const { return rest && !callBack; }
    double realLength() const;
    // Cuts off the fraction. Tuplet notes often last a fractional number of ticks, so adding up
    // these values can fall short of the group's real length; sum realLength() where that matters.
    int lengthTicks() const { return int(realLength()); }
};
// Lets a note travel in a QVariant; the macro has to stand outside the class, after its full
// definition.
Q_DECLARE_METATYPE(TMidiPlayNote)

// Notes in playing order; built from play strings or note by note.
class TMidiPlayNoteList : public QList<TMidiPlayNote>
{
public:
    // The default index of -1 appends. With a valid index the notes go in before that position,
    // and a tuplet left open just ahead of it is closed.
    void parsePlayString(const QString &text, bool sharps, int insertIndex = -1);
    void appendPlayString(const QString &text, bool sharps) { parsePlayString(text, sharps, -1); }
    // Replaces the content, where appendPlayString adds to it.
    void setFromPlayString(const QString &text, bool sharps);

    void appendNoteByName(int name, int octave, int duration, bool rest = false, int dotted = 0);
    void appendNote(const TPitch &pitch, int duration, int dotted = 0);
    // A number of 0 or less appends a rest of the given duration.
    void appendNoteByNumber(int number, int duration, int dotted, bool sharps);
    void appendChord(const QList<TPitch> &pitches, int duration);
    void appendCallback();

    void appendList(const TMidiPlayNoteList &other) { append(other); }
    void insertList(int index, const TMidiPlayNoteList &other);
    void setFromRhythmString(const QString &text);
    // The play string a rhythm string stands for.
    static QString rhythmToPlayString(const QString &text);
    static TMidiPlayNoteList makeMetronomeBars(int timeSig, int bars, int accentNote, int otherNote);
    static TMidiPlayNoteList makeCountInPulses(int timeSig, int bars, int note);

    QString toPlayString(bool byNumber = false) const;
    // Leaves out channel and length codes, so reading the text back gives notes on the parser's
    // starting channel and, outside tuplets, of its starting length.
    QString toPlayStringPlain(bool byNumber = false) const;
    QString describePitches() const;

    // Queries
    int indexOfFirstSounding() const;
    int indexOfFirstRest() const;
    int indexOfFirstTuplet() const;
    int indexOfNoteNumber(int number, bool pitchClass = false) const;
    int indexOfPitch(const TPitch &pitch, bool nameOnly = false) const;
    int countAbove(int number) const;
    int countBelow(int number) const;
    int span() const;
    int spanOctaves() const;
    bool isAscending() const;
    bool allSameDuration() const;
    bool prefersSharps(bool defaultFlag) const;
    double longestRun() const;
    double shortestRun() const;
    QList<TPitch> pitches() const;
    QList<int> distinctLengths() const;
    QList<int> cumulativeOnsets() const;
    TMidiPlayNoteList notesAbove(int number) const;
    TMidiPlayNoteList notesBelow(int number) const;
    bool equals(const TMidiPlayNoteList &other, bool byNumber) const;
    // Clef codes: 0 treble, 1 bass, 2 alto, 3 tenor, 4 none.
    int bestClef(bool treble, bool bass, bool alto, bool tenor) const;
    static int clefReferenceNote(int clef);

    // Changes in place
    void setAllChannels(int channel);
    void setDurations(int duration);
    // Spares the zero durations that appendChord gives to the notes below the last, so chords stay
    // together.
    void setNonZeroDurations(int duration);
    void setAllNoteNumbers(int number, bool sharps);
    void transposeBy(int semitones);
    bool transposeOctaveUp();
    bool transposeOctaveDown();
    bool transposeOctaves(int count);
    int moveIntoPitchRange(int low, int high);
    int moveIntoClefRange(int clef);
    int moveIntoRangeOf(const TPitch &low, const TPitch &high);
    void reverse();
    void appendMirror();
    void sortByPitch();
    void setChordMode(bool broken, bool keepOrder, int duration);
    void applyPlayStyle(int style);
    TMidiPlayNoteList withPlayStyle(int style) const;
    void makeBlockChord();
    TMidiPlayNoteList asBlockChord() const;
    void invertChord();
    int addTonalityContext(const TKey &key, int kind, bool trailingRest, int duration);
    void respellInKey(const TKey &key);
    void transposeBetweenKeys(int fromAccidentals, bool fromSharps, int toAccidentals, bool toSharps,
                              int tonality);
    void transposeByInterval(int interval, int direction);
    bool canTransposeByInterval(int interval, int direction) const;
    void transposeToKeyDegree(const TKey &key, int degree);
    // Returns the key signature chosen as (accidentals, sharps).
    QPair<int, bool> placeOnStartPitch(const TPitch &target, int degree, int count);
    TNoteName transposeFirstNoteTo(const TPitch &target);

    // Answer comparison, called on the reference list.
    bool comparePitches(const TMidiPlayNoteList &played, class TMidiPlayComparePitch &result) const;
    // Naming the result with the class keyword declares it on the spot, since its definition
    // follows further down.
    bool compareChordPitches(const TMidiPlayNoteList &played, class TMidiPlayComparePitch &result) const;

private:
    QString printPlayString(bool full, bool byNumber) const;
};

// The outcome of comparing a played list with the reference list.
class TMidiPlayComparePitch
{
    // Provides tr() with this class as context, without deriving from QObject.
    Q_DECLARE_TR_FUNCTIONS(TMidiPlayComparePitch)
public:
    bool byNumber = true;
    bool skipFirst = false;
    int enharmonic = 0;
    int extra = 0;
    int wrong = 0;
    int compared = 0;
    int correct = 0;
    int octaveErrors = 0;
    int octaveOffset = 0;

    void reset();
    bool isOctaveError() const;
    QString octaveMessage() const;
};
