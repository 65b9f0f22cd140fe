#pragma once

#include "theory/key.h"
#include "theory/scadeg.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

class QSqlDatabase;
class TChord;
class TMidiPlayNoteList;
class TTaskResult;

// Settings and counts of one progression comparison. A chord is worth 5
// points (root 2, quality 2, extension 1), a slash bass 2 more.
class TJazzCompareResult
{
public:
    bool enharmonic = true;  // roots and basses by pitch class in the key, else by degree
    bool skipFirstChord = false;
    TKey key;
    int chordsCompared = 0;
    int slashesCompared = 0;
    int rootErrors = 0;
    int extensionErrors = 0;
    int qualityErrors = 0;
    int bassErrors = 0;

    int expected() const { return chordsCompared * 5 + slashesCompared * 2; }
    int incorrect() const { return extensionErrors + 2 * (bassErrors + qualityErrors + rootErrors); }
};

// A jazz chord symbol: root degree of the key, chord type of the chord
// reference list, optional slash bass (degree 0: none) and duration.
class TJazzChord
{
public:
    bool changed = false;
    int duration = 1;
    const TChord *chordType = nullptr;
    TScaDeg root{0, 0};
    TScaDeg bass{0, 0};
    bool markedWrong = false;

    bool hasSlash() const { return bass.scaleDegree > 0; }
    int chordNum() const;

    // The symbol in chord-symbol markup ("root|suffix|/bass"); plain leaves
    // out the bars. Empty without a root degree 1..7 or a chord type.
    QString symbolText(const TKey &key, const QMap<int, QString> &suffixMap, bool plain) const;
    QString suffixText(const QMap<int, QString> &suffixMap) const;
    // This chord marked against the reference; the counts go into result.
    bool compareWith(const TJazzChord &other, TJazzCompareResult &result) const;

    // Alterations of the variant generator; each sets changed when it alters
    // the chord and leaves it alone without a candidate.
    void changeRoot(const TJazzChord *previous, const TJazzChord *next, const TKey &key);
    void changeRootChromatic(const TJazzChord *previous, const TJazzChord *next, const TKey &key);
    void swapQuality();
    void changeExtensionInGroup();
    void changeExtensionAcrossGroups();

private:
    void changeExtension(bool sameGroup);
};

class TJazzProgressionList;

// A recorded progression of C_JAZCHOPRO_MIDI with its chords.
class TJazzProgression
{
public:
    TJazzProgression() = default;
    ~TJazzProgression();
    TJazzProgression(const TJazzProgression &) = delete;
    TJazzProgression &operator=(const TJazzProgression &) = delete;

    QString name;
    QByteArray recording;
    int group = 0;
    bool hasSlashChords = false;
    QList<TJazzChord *> chords;
    QMap<int, QString> suffixMap;
    TKey key;

    void copyFrom(const TJazzProgression &other, bool blankChords, bool withRecording);
    void clearChords();
    QString chordSymbol(const TJazzChord &chord) const;
    QString symbolsText() const;
    bool symbolsValid() const;
    bool compareWith(const TJazzProgression &other, TJazzCompareResult &result) const;
    // Wrong choices: count variants and a copy of this progression at a
    // random index, which is returned; -1 below 3 chords, -2 when no set
    // of distinct variants could be made.
    int makeVariants(TJazzProgressionList &out, int percentage, int count) const;
};

// An owning list of progressions; one process-wide instance is loaded at start-up.
class TJazzProgressionList : public QList<TJazzProgression *>
{
public:
    TJazzProgressionList() = default;
    ~TJazzProgressionList() { clearAll(); }
    TJazzProgressionList(const TJazzProgressionList &) = delete;
    TJazzProgressionList &operator=(const TJazzProgressionList &) = delete;

    static TJazzProgressionList &instance();

    void clearAll();
    bool loadJazzProgressions(TTaskResult &result, const QSqlDatabase &db);
    // The first progression of that name; the loader ignores case, drills and editors match exactly.
    TJazzProgression *findByName(const QString &name, Qt::CaseSensitivity cs = Qt::CaseInsensitive) const;
};

// One note of the MIDI note number per chord, of the chord's duration (0: rests).
void jazzProgressionRhythm(const TJazzProgression &progression, bool sharps, TMidiPlayNoteList &out, int noteNum);
