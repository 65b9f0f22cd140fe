#pragma once
// Rhythm fragments the rhythm generator builds bars from, and the recorded
// rhythm-style accompaniments.

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include "database/datarecord.h"
#include "theory/playnote.h"

class QSqlDatabase;
class TTaskResult;

class TRhythmFragment
{
public:
    int number = 0;
    QString rhythm;
    bool tie = false;
    bool syncopated = false;
    // Length in beat units: minim, crotchet, quaver, semiquaver in simple
    // time, then the same in compound time.
    int lengths[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    QString defaultGrouping;
    QList<int> noteLengths;
    int noteCount = 0;
    bool dotted = false;
    bool hasRest = false;
    bool tuplet = false;
    bool uniform = true;
    QList<int> onsets;
    TMidiPlayNoteList notes;

    // Parses the rhythm and derives the fields; false when the text gives no note.
    bool setRhythm(const QString &text);
    int lengthFor(int beatType, bool compoundColumns) const;
    bool startsWithRest() const;
};

// Process-wide list, sorted by onsets, then note lengths, then number.
class TRhythmFragmentList
{
    Q_DECLARE_TR_FUNCTIONS(TRhythmFragmentList)
public:
    static TRhythmFragmentList &instance();

    TOwnedPointerList<TRhythmFragment> fragments;
    // Rows left out on the last load because their rhythm text could not be read.
    QStringList skipped;

    bool load(TTaskResult &result, const QSqlDatabase &db);
    void add(TRhythmFragment *fragment) { fragments.add(fragment); }
    void sort();
    void clear();
    int count() const { return fragments.count(); }
    TRhythmFragment *fragmentAt(int index) const { return fragments.at(index); }
    TRhythmFragment *findByNumber(int number) const;
    void fragmentNotes(TMidiPlayNoteList &list, int index, int drumNote) const;
};

inline TRhythmFragmentList &rhythmFragments() { return TRhythmFragmentList::instance(); }

class TRhythmStyleFile
{
public:
    QString fileName;
    int style = 0;
    QByteArray midiFile;
};

class TRhythmStyleData
{
    Q_DECLARE_TR_FUNCTIONS(TRhythmStyleData)
public:
    static const int STYLE_COUNT = 17;
    static TRhythmStyleData &instance();

    struct Slot
    {
        QString name;
        QList<TRhythmStyleFile *> files;
    };
    Slot styles[STYLE_COUNT];
    // Rows whose style number names no slot, left out on the last load.
    int ignoredRows = 0;

    TRhythmStyleData();
    ~TRhythmStyleData();
    TRhythmStyleData(const TRhythmStyleData &) = delete;
    TRhythmStyleData &operator=(const TRhythmStyleData &) = delete;

    bool load(TTaskResult &result, const QSqlDatabase &db);
    void clear();
    // The style names in the current language; the files stay.
    void translateNames();
    int count() const;
    QString styleName(int number) const;
    const TRhythmStyleFile *randomStyleFile(int number) const;
    static QString storedStyleName(int number);
};

// Play note of one generated or fragment note: drum note > 0 plays that MIDI
// note on channel 10, 0 plays the given pitch on channel 1.
TMidiPlayNote rhythmPlayNote(const TDuration &duration, const TPitch &pitch, int drumNote);
