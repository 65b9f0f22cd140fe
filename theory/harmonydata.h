/*
 * Models the harmony rules as one graph of linked objects, held by THarData and reached through
 * harData(). Chords sit at the centre: sequences, vocabularies and applied chords refer to them by
 * bare pointer, while the THarList members of THarData hold the objects and its hashes index them
 * by number or pair. A chord must therefore outlive whatever points at it. The lookups and filters
 * hand back plain lists of the same pointers, not copies, so such a result is good only as long as
 * the loaded objects exist. Many of them are static and take the list to search, so they also work
 * on an already filtered selection.
 */
#pragma once
// The four-part harmony tables: chords with their constructions and rules,
// chord sequences and cadences with voice leading, vocabularies, phrase
// rhythms and applied chords, read once from the C_CHOPRO_ tables.

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <array>

#include "core/random.h"
#include "database/datarecord.h"
#include "settings/harlabelstyle.h"
#include "theory/scadeg.h"
#include "theory/timesig.h"

class QSqlDatabase;

// An owning list whose items the harmony code reads as a plain list.
template <typename T>
class THarList : public TOwnedPointerList<T>
{
public:
    explicit THarList(bool ownsItems = true) : TOwnedPointerList<T>(ownsItems) {}
    const QList<T *> &list() const { return this->items; }
    // This overload hands out the container itself, so a pointer removed through it is lost to the
    // owner and has to be deleted by whoever took it out.
    QList<T *> &list() { return this->items; }
};
class TKey;
class TMidiPlayNoteList;


class THar_Construction
{
public:
    THar_Construction();
    ~THar_Construction();
    // Copying is deleted because notes holds owned raw pointers: a member-wise copy would leave
    // two constructions responsible for the same four notes.
    THar_Construction(const THar_Construction &) = delete;
    THar_Construction &operator=(const THar_Construction &) = delete;

    int voicingNumber = 0;
    int lessonsOctaveAdjust = 0;
    int ranking = 0;
    QList<TScaDeg *> notes; // exactly four, owned
    bool valid = false;

    bool containsAll(const QList<TScaDeg> &degrees) const;
    int countNote(const TScaDeg &degree) const;
    int indexOfNote(const TScaDeg &degree) const;
    // The four flags run parallel to the four entries of notes, so a caller placing a doubled
    // degree can tell its two positions apart, which indexOfNote() has no means to do.
    int indexOfFreeNote(const TScaDeg &degree, const std::array<bool, 4> &used) const;
    QString notesText() const;
};
typedef QList<THar_Construction *> THar_ConstructionList;

struct THar_GroupPercent
{
    int groupNum = 0;
    int g1_12 = 0, g2_12 = 0, g1_13 = 0, g3_13 = 0, g1_123 = 0, g2_123 = 0, g3_123 = 0, g1_124 = 0, g2_124 = 0,
        g4_124 = 0, g1_1234 = 0, g2_1234 = 0, g3_1234 = 0, g4_1234 = 0, g1_12345 = 0, g2_12345 = 0, g3_12345 = 0,
        g4_12345 = 0, g5_12345 = 0;
};

class THarChord
{
public:
    THarChord();
    ~THarChord();
    THarChord(const THarChord &) = delete;
    THarChord &operator=(const THarChord &) = delete;

    QString csSym1Maj, csSym2Maj, csTxt1Maj, csTxt2Maj, csSym1Min, csSym2Min, csTxt1Min, csTxt2Min;
    QList<THar_GroupPercent> groupPercents;
    QList<int> noRepeatBefore;
    QList<int> noRepeatAfter;
    QList<int> noPairMinor;
    QList<int> noPairMajor;
    int number = 0;
    // Up to two groups, with 0 marking an unused slot.
    int groups[2] = {0, 0};
    QString name;
    QString nameBase;
    QString name1, name2;
    int rootChordNumber = 0;
    TScaDeg bass{0, 0};
    TScaDeg root{0, 0};
    TScaDeg seventh{0, 0}, seventhBelow{0, 0}, seventhAbove{0, 0}, seventhBelow2{0, 0};
    int inversion = 0;
    bool seventhChord = false;
    bool sequenceStart = false;
    bool sequenceInternal = false;
    bool standalone = false;
    bool advanced = false;
    // Two independent flags rather than one tonality, so a chord can belong to both, and it
    // belongs to neither until they are set. Sequences, vocabularies and applied chords use the
    // same pair.
    bool major = false, minor = false;
    bool allowDim5Major = false, allowDim5Minor = false;
    int equivalentChord = 0;
    // There is no initialiser here, unlike the other plain fields, so the constructor is what
    // gives this pointer its first value.
    THar_Construction *pureConstruction;
    // The static helpers below take a plain THar_ConstructionList, so they can be run on either of
    // these two lists through list().
    THarList<THar_Construction> constructions;
    THarList<THar_Construction> invalidConstructions;

    // A chord with only sequenceInternal set passes this test but fails startable(): it may occur
    // inside a sequence and yet not open one.
    bool usedInProgressions() const { return standalone || sequenceStart || sequenceInternal; }
    bool startable() const { return standalone || sequenceStart; }
    // The test for 0 is needed because unused slots hold 0. With groups {3, 0}, hasGroup(3) is
    // true, and hasGroup(0) would be true as well without it.
    bool hasGroup(int group) const { return group != 0 && (groups[0] == group || groups[1] == group); }

    QString label(bool keepBarMarks, const THar_LabelStyle &style, int tonality) const;
    bool allowedIn(int tonality) const;
    bool isRepeatedBy(const THarChord *other) const;
    bool mayPrecede(const THarChord *other, int tonality) const;
    int countConstructions(int ranking, bool validOnly) const;
    const THar_GroupPercent *groupPercentFor(int group) const;
    bool allowsDim5(int tonality) const;
    void appendPlayNotes(const TKey &key, TMidiPlayNoteList &list) const;
    // Not const, unlike the checks of vocabularies and phrases, so running it may change the
    // chord. The same goes for THar_Sequence::check(), which is why runChecks() cannot be const
    // either.
    void check(QStringList &messages);
    void checkSevenths(QStringList &messages);

    static bool hasConstructionWith(const THar_ConstructionList &list, const QList<TScaDeg> &degrees);
    static bool anyConstructionHas(const THar_ConstructionList &list, const TScaDeg &degree);
    static THar_Construction *chooseConstruction(const THar_ConstructionList &list);
};
typedef QList<THarChord *> THarChordList;

class THar_VoiceLeadingRow
{
public:
    THar_VoiceLeadingRow() = default;
    ~THar_VoiceLeadingRow();
    THar_VoiceLeadingRow(const THar_VoiceLeadingRow &) = delete;
    THar_VoiceLeadingRow &operator=(const THar_VoiceLeadingRow &) = delete;

    int position = 0;
    int voice = 0;
    QString text;
    int notesBefore = 0, notesInside = 0, notesAfter = 0;
    QList<TScaDeg *> notes; // owned

    bool parse();
    // The number of chords is passed in because a row keeps no link back to the sequence it
    // belongs to.
    void computeReach(int chordCount);
};

class THar_Sequence
{
public:
    THar_Sequence() = default;
    ~THar_Sequence();
    THar_Sequence(const THar_Sequence &) = delete;
    THar_Sequence &operator=(const THar_Sequence &) = delete;

    bool major = false, minor = false;
    int cadence = 0;
    // Borrowed pointers to chords held elsewhere, in contrast to voiceLeading, whose rows belong
    // to the sequence.
    THarChordList chords;
    QList<int> groupIndexes;
    bool startBeatStrong = false, startBeatWeak = false;
    int number = 0;
    QList<THar_VoiceLeadingRow *> voiceLeading; // owned
    int maxBefore = 0, maxInside = 0, maxAfter = 0;

    // QList::value() gives a null pointer for an index outside the list, so in a sequence of three
    // chords both chordAt(-1) and chordAt(3) are null. Callers can step past either end but must
    // test the result.
    THarChord *chordAt(int index) const { return chords.value(index); }
    bool usableIn(int tonality) const;
    // The word class in the parameter declares THar_Vocab on the spot, as its definition comes
    // only further down.
    bool fitsVocab(const class THar_Vocab *vocab) const;
    bool sameChordsAs(const THar_Sequence *other) const;
    bool containsChord(int number) const;
    // The group of the chord at a position, as its CHORD_GROUP_INDEX selects it.
    int groupAt(int index) const;
    void computeReach();
    void check(QStringList &messages);
};
typedef QList<THar_Sequence *> THar_SequenceList;

class THar_Vocab
{
public:
    bool major = false, minor = false;
    bool repeatPairs = false;
    int number = 0;
    THarChordList chords;

    bool allowRepeatPairs() const { return repeatPairs; }
    bool usableIn(int tonality) const;
    bool contains(int chordNumber) const;
    QString chordsText(const THar_LabelStyle &style, int tonality) const;
    bool isCoveredBy(const QList<THar_Vocab *> &list) const;
    bool isCoveredByExcept(const QList<THar_Vocab *> &list, const QList<int> &extra) const;
    void check(QStringList &messages) const;
};
typedef QList<THar_Vocab *> THar_VocabList;

class THar_Phrase
{
public:
    int number = 0;
    int timeSignature = TTimeSigClass::tsNone;
    double bars = 0;
    int chordCount = 0;
    // bars and chordCount are stored beside this text, and barCount() and countChords() measure
    // any such text. Assigning rhythm directly leaves the two stored values as they were, so the
    // three must be changed together.
    QString rhythm;
    bool anacrusis = false;
    bool standalone = false;
    bool startExercise = false;
    bool startExerciseOnlyAural = false;
    bool endExercise = false;
    bool endPhrase = false;
    bool endPhraseAural = false;
    // These two start as true while the other flags start as false, so a phrase nobody has filled
    // in counts as open at both ends.
    bool openEnd = true;
    bool openStart = true;

    static double barCount(const QString &rhythm);
    static int countChords(const QString &rhythm);
    void setRhythm(const QString &text);
    void check(QStringList &messages) const;
};
typedef QList<THar_Phrase *> THar_PhraseList;

class THar_AppliedChord
{
public:
    int number = 0;
    int baseChordNumber = 0;
    int appliedChordNumber = 0;
    bool major = false, minor = false;
    // Null until the chord numbers above are resolved. The class has no destructor, so deleting an
    // applied chord leaves both chords alone.
    THarChord *baseChord = nullptr;
    THarChord *appliedChord = nullptr;
};

class THarData
{
    Q_DECLARE_TR_FUNCTIONS(THarData)
public:
    THarData();
    ~THarData();
    THarData(const THarData &) = delete;
    THarData &operator=(const THarData &) = delete;

    static THarData &instance();

    QList<int> majorPanelExclusions;
    QList<int> minorPanelExclusions;
    // The hashes hold bare pointers or numbers and own nothing. They have to be emptied and
    // refilled together with the lists below, or a lookup would return a deleted object.
    QHash<int, THarChord *> chordsByNumber;
    QHash<int, THar_AppliedChord *> appliedChordsByNumber;
    // The key is an ordered pair, so (5, 2) and (2, 5) are different entries, and the code that
    // fills the hash must use the same order as the code that reads it.
    QHash<QPair<int, int>, int> appliedChordsByPair;
    int rowCount = 0;
    // Members are destroyed in reverse order of declaration. With chords first of the five lists,
    // it goes last, after the lists whose items point at its chords.
    THarList<THarChord> chords;
    THarList<THar_Sequence> sequences;
    THarList<THar_Vocab> vocabs;
    THarList<THar_Phrase> phrases;
    THarList<THar_AppliedChord> appliedChords;

    void loadHarmonyData(const QSqlDatabase &db, QStringList &messages);
    void translateChordNames();
    void clear();
    void runChecks(QStringList &messages);
    void checkVocabDescriptions(QStringList &messages) const;

    // Labels
    QString chordLabel(int number, bool keepBarMarks, const THar_LabelStyle &style, int tonality) const;

    // Lookups
    static THarChord *chordByNum(const THarChordList &list, int number);
    static THar_Sequence *cadenceByNum(const THar_SequenceList &list, int number);
    THar_Vocab *vocabContaining(int chordNumber) const;
    int appliedChordFor(int appliedChordNumber, int baseChordNumber) const;
    THar_Vocab *vocabByNum(int number) const;
    THar_Sequence *sequenceByNum(int number) const;

    bool cadencesUseCadential64(const QList<int> &sequenceNumbers) const;
    bool vocabFitsCadenceLists(const QList<int> &vocabNumbers, const QList<int> &internal,
                               const QList<int> &finals) const;
    THar_SequenceList finalCadencesFor(const THar_Vocab *vocab) const;
    THar_SequenceList internalCadencesFor(const THar_Vocab *vocab) const;
    THar_SequenceList sequencesContaining(int chordNumber) const;
    THar_SequenceList sequencesStartingWith(const THarChord *chord, int group, int maxChords) const;
    static void sequencesWithSameChords(const THar_SequenceList &list, const THar_Sequence *sequence,
                                        QList<int> &out);
    static int shortestSequenceLength(const THar_SequenceList &list);
    static QList<int> chordNumbers(const THarChordList &list);
    static std::array<bool, 5> activeGroups(const THarChordList &list);

    // Filters
    static THar_SequenceList cadenceSequences(const THar_SequenceList &list);
    static THar_VocabList distinctVocabs(const THar_VocabList &list);
    static THar_VocabList vocabsByNumbers(const THar_VocabList &list, const QList<int> &numbers);
    static THarChordList chordsByNumbers(const THarChordList &list, const QList<int> &numbers);
    static THar_SequenceList sequencesByNumbers(const THar_SequenceList &list, const QList<int> &numbers);
    static THarChordList startableChordsOfGroup(const THarChordList &list, int group);
    THar_PhraseList phrasesFor(int timeSig, bool anacrusis, bool excludeAuralOnly) const;
    THar_PhraseList standalonePhrasesFor(int timeSig, bool anacrusis) const;
    THar_PhraseList startPhrasesFor(int timeSig, bool anacrusis) const;

private:
    void deleteAll();
    // Chords have to be in place before sequences, vocabularies and applied chords are read, since
    // those rows can only be turned into THarChord pointers once the chords exist.
    bool loadChords(const QSqlDatabase &db, QStringList &messages);
    bool loadSequences(const QSqlDatabase &db, QStringList &messages);
    bool loadVocabs(const QSqlDatabase &db, QStringList &messages);
    bool loadPhrases(const QSqlDatabase &db, QStringList &messages);
    bool loadApplied(const QSqlDatabase &db, QStringList &messages);
};

inline THarData &harData() { return THarData::instance(); }

void romanCase(QString &text, bool upper);
QString chordListText(const THarChordList &list, const THar_LabelStyle &style, int tonality);
bool chordsContainAll(const THarChordList &a, const THarChordList &b);
// A random one of the entries not used, -1 when all are: the draw of
// randomInRange(1, free), none for a single free entry. Inline and read from
// tables, as the voicing search draws it for every voice it fills.
inline int randomFreeIndex(const std::array<bool, 4> &used)
{
    // per pattern of used entries (bit i for entry i) the free ones in order, and their count
    static const signed char freeEntries[16][4] = {
        {0, 1, 2, 3},  {1, 2, 3, -1},  {0, 2, 3, -1},  {2, 3, -1, -1},
        {0, 1, 3, -1}, {1, 3, -1, -1}, {0, 3, -1, -1}, {3, -1, -1, -1},
        {0, 1, 2, -1}, {1, 2, -1, -1}, {0, 2, -1, -1}, {2, -1, -1, -1},
        {0, 1, -1, -1}, {1, -1, -1, -1}, {0, -1, -1, -1}, {-1, -1, -1, -1}};
    // Each count must equal the number of entries other than -1 in the same row above. A count
    // that is too high would let -1 out as if it were a valid index.
    static const signed char freeCount[16] = {4, 3, 3, 2, 3, 2, 2, 1, 3, 2, 2, 1, 2, 1, 1, 0};
    // With entries 0 and 2 used, the pattern is 1 + 4 = 5. Row 5 is {1, 3, -1, -1} with a count of
    // 2, so the draw returns 1 or 3.
    const int pattern = (used[0] ? 1 : 0) | (used[1] ? 2 : 0) | (used[2] ? 4 : 0) | (used[3] ? 8 : 0);
    const int free = freeCount[pattern];
    // Leaving here keeps randomIndex() from being asked to choose among zero entries. Callers must
    // test for -1 before they use the result as an index.
    if (free == 0)
        return -1;
    return freeEntries[pattern][free == 1 ? 0 : randomIndex(free)];
}
