/*
 * Describes what is to be played as a list of notes, each a duration extended with pitch, channel
 * and velocity. An entry is a sounding note, a rest or a callback marker, told apart by callBack
 * and rest. Lists grow from play strings or from single notes and chords, and can be printed back
 * as play strings.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "theory/duration.h"
#include "theory/notename.h"

// One note of a play list: a duration with pitch, channel and velocity.
class TMidiPlayNote : public TDuration
{
    // Gives the fields property access by name without QObject, so notes stay plain values that a
    // QList can copy.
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
    TMidiPlayNote() = default;
    // Only the duration part comes from d; pitch, channel and velocity keep the defaults below,
    // such as channel 1 and velocity 80.
    explicit TMidiPlayNote(const TDuration &d) : TDuration(d) {}

    bool callBack = false;
    int channel = 1;
    int noteNum = 0;
    TNoteName noteName = TNoteNameClass::nnNone;
    int octave = 5;
    bool tied = false;
    int velocity = 80;

    void set(int name, int octave, int duration, bool rest = false, int dotted = 0,
             int tupletBase = -1, int tupletLeft = 0, int tupletRight = 0,
             NotationPosition position = npNone);
    TPitch pitch() const;
    void setPitch(const TPitch &pitch) { setNameOctave(pitch.noteName, pitch.octave); }
    void setNameOctave(int name, int octave);
    void setNoteNumber(int number, bool sharps);
    bool sharpSpelling(bool defaultFlag) const;

    // callBack outranks rest: an entry with both set neither sounds nor counts as a rest.
    bool isSounding() const { return !callBack && !rest; }
    bool isRestNote() const { return rest && !callBack; }
    double realLength() const;
    // Cuts the fraction off, so 106.67 gives 106; add up realLength() where the error must not
    // build up over many notes.
    int lengthTicks() const { return int(realLength()); }
};
Q_DECLARE_METATYPE(TMidiPlayNote)

// Notes in playing order; built from play strings or note by note.
class TMidiPlayNoteList : public QList<TMidiPlayNote>
{
public:
    // An insertIndex of -1 puts the notes at the end, which appendPlayString relies on.
    void parsePlayString(const QString &text, bool sharps, int insertIndex = -1);
    void appendPlayString(const QString &text, bool sharps) { parsePlayString(text, sharps, -1); }
    void setFromPlayString(const QString &text, bool sharps);

    void appendNoteByName(int name, int octave, int duration, bool rest = false, int dotted = 0);
    void appendNote(const TPitch &pitch, int duration, int dotted = 0);
    void appendNoteByNumber(int number, int duration, int dotted, bool sharps);
    void appendChord(const QList<TPitch> &pitches, int duration);
    void appendCallback();

    QString toPlayString(bool byNumber = false) const;
    QString toPlayStringPlain(bool byNumber = false) const;
    void setNonZeroDurations(int duration);

private:
    QString printPlayString(bool full, bool byNumber) const;
};
