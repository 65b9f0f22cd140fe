#pragma once

// The instrument catalogue (C_INSTRUMENT and its tables), read once at
// start-up: instruments with their key ranges, groups, knowledge questions
// and answers, sound samples and pictures.

#include "database/datarecord.h"
#include "theory/intlist.h"
#include "theory/key.h"
#include "theory/notename.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class TTaskResult;
class TInstrument;

const int INSTRUMENT_QUESTION_COUNT = 9;

// Fixed rows the program relies on.
const int INSTRUMENT_PIANO = 33;
const int INSTRUMENT_PIANO_KEY_RANGE = 35;
const int INSTRUMENT_DRUM_KIT = 53;
const int INSTRUMENT_SNARE_DRUM = 59;
const int INSTRUMENT_PERCUSSION_SECTION = 61;

// One instrument pitched in one key, the unit users and scores pick.
class TInstrumentKeyRange
{
public:
    enum Clef { clefTreble = 0, clefBass = 1, clefAlto = 2, clefTenor = 3 };

    TKey key{TKey::defaultKey()};
    int number = 0;
    int instrumentNumber = 0;
    bool trebleClef = false;
    bool altoClef = false;
    bool tenorClef = false;
    bool bassClef = false;
    bool common = false;
    QString proRangeStart;
    QString proRangeFinish;
    QString regRangeStart;
    QString regRangeFinish;
    int octave = 0;
    QString lessonSoundsNote;
    bool addKeyToName = false;
    // From sounding up to written pitch; intNone until computed.
    int transposition = -1;
    TInstrument *owner = nullptr;

    int recordNum() const { return number; }
    // The first clef the instrument reads: treble, bass, alto, tenor, else treble.
    int clef() const;
    TPitch rangePitch(bool professional, bool start) const;
    TPitchRange pitchRange(bool professional) const;
    // The written key of a piece that sounds in the given key.
    TKey transposeKey(const TKey &sounding) const;
    // Semitones from written to sounding pitch: down by the transposition,
    // then OCTAVE octaves (a B flat clarinet -2, a horn in F -7, a piccolo 12).
    int soundingShift() const;
    // A range text ("Bb3") as a pitch in the program's octaves (scientific + 1).
    static TPitch pitchOfRangeText(const QString &text);
    // Unison for C, else the interval from the key's tonic up to the C above it.
    static int transpositionOfKey(const TKey &key);
};

class TInstrumentKeyRangeList : public TOwnedPointerList<TInstrumentKeyRange>
{
public:
    explicit TInstrumentKeyRangeList(bool owns = true) : TOwnedPointerList<TInstrumentKeyRange>(owns) {}
};

class TInstrument
{
public:
    TInstrument();

    int number = 0;
    QString name;
    QString storedName;
    int midiNumber = 0;
    QString waveFilePrefix;
    int waveFileCount = 0;
    QString imageName;
    bool unpitched = false;
    int midiDrumNumber = 0;
    bool midiDefault = false;
    bool usesGrandStaff = false;
    TInstrumentKeyRangeList keyRanges;
    int knowledge[INSTRUMENT_QUESTION_COUNT];
    QList<int> groups;

    int recordNum() const { return number; }
    int defaultKeyRangeNum() const;
    bool hasKnowledge() const;
    // "Clarinet in Bb" for a range whose key is part of the name, else the name.
    QString nameWithKey(const TInstrumentKeyRange *range) const;
    // "Bb Clarinet" for a range whose key is part of the name, else the name.
    QString nameInKey(const TInstrumentKeyRange *range) const;
    int randomSampleIndex() const;
    // The sample with this 1-based index from the instruments bundle.
    bool loadSample(int index, QByteArray &bytes) const;
    // The path of a sample, empty when the prefix or index is unusable.
    QString samplePath(int index) const;
};

class TInstrumentList : public TOwnedPointerList<TInstrument>
{
public:
    explicit TInstrumentList(bool owns = true) : TOwnedPointerList<TInstrument>(owns) {}
    TInstrument *instrumentByNum(int number) const;
    void sortByName();
};

struct TInstrumentGroup
{
    int number = 0;
    QString name;
    QString storedName;
};

struct TInstrumentQuestion
{
    QString text;
    QString storedText;
    QStringList answers;
    QStringList storedAnswers;
};

class TInstrumentData
{
public:
    TInstrumentData();
    ~TInstrumentData();
    TInstrumentData(const TInstrumentData &) = delete;
    TInstrumentData &operator=(const TInstrumentData &) = delete;

    static TInstrumentData &instance();

    bool load(TTaskResult &result, const QSqlDatabase &db);
    void translateAndSort();
    void clear();

    // Never null: the default range for numbers that are not loaded.
    const TInstrumentKeyRange *keyRangeByNum(int number) const;
    static TInstrumentKeyRange *instrumentByNumber(const TInstrumentKeyRangeList &list, int number);
    static TInstrumentKeyRange *findDefaultItem(const TInstrumentKeyRangeList &list);
    TInstrument *instrumentByNum(int number) const { return m_instruments.instrumentByNum(number); }

    bool instrumentForProgram(int channel, int program, int &instrumentNum, int &keyRangeNum) const;
    bool parseInstrumentName(const QString &text, int &instrumentNum, int &keyRangeNum, int &channel,
                             int &program) const;

    TIntTextList instrumentItems() const;
    TIntTextList instrumentKeyItems() const;
    TIntTextList unpitchedInstrumentItems() const;

    void instrumentsWithKeyRanges(TInstrumentList &list) const;
    void instrumentsWithKnowledge(TInstrumentList &list) const;
    void instrumentsWithSamples(TInstrumentList &list) const;

    const TInstrumentList &instruments() const { return m_instruments; }
    const QList<TInstrumentGroup *> &groups() const { return m_groups; }
    const QList<TInstrumentQuestion> &questions() const { return m_questions; }
    const TInstrumentKeyRange &defaultKeyRange() const { return m_defaultKeyRange; }
    int count() const { return m_count; }

private:
    TInstrumentKeyRange m_defaultKeyRange;
    QHash<int, TInstrumentKeyRange *> m_keyRanges;
    int m_count = 0;
    TInstrumentList m_instruments;
    QList<TInstrumentGroup *> m_groups;
    QList<TInstrumentQuestion> m_questions;
};
