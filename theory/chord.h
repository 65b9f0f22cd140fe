#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <memory>

#include "database/datarecord.h"
#include "theory/intlist.h"
#include "theory/scadeg.h"

class QSqlDatabase;
class TMidiPlayNoteList;
class TSqlQuery;

// A chord-symbol selection: SYMBOL_NUM -> enabled; an absent number is off.
class TChordSymbolOptions : public QMap<int, bool>
{
public:
    bool isEnabled(int symbolNum) const { return value(symbolNum, false); }
    void setEnabled(int symbolNum, bool enabled) { insert(symbolNum, enabled); }
};

// One row of C_CHORD_CONTEXT: a scale degree in a tonality.
class TChordContext
{
public:
    int chordContextNum = 0;
    TScaDeg degree;
    int tonality = 1;

    // "4 #", "7 b", "5".
    QString degreeText() const;
};

class TChordContextList : public TOwnedPointerList<TChordContext>
{
public:
    explicit TChordContextList(bool ownsItems = true) : TOwnedPointerList<TChordContext>(ownsItems) {}

    int indexOfContext(int chordContextNum) const;
    TChordContext *contextByNum(int chordContextNum) const;
    void append(TChordContext *context) { add(context); }
    void assignFrom(const TChordContextList &other);
};

// A context a chord may be used in, as held by the chord.
struct TChordContextLink
{
    TChordContext *context = nullptr;
    bool nonStandard = false;

    int contextNum() const { return context ? context->chordContextNum : 0; }
};
typedef QList<TChordContextLink> TChordContextLinks;

// Same size and every link of a has a link of the same context and flag in b.
bool sameContextLinks(const TChordContextLinks &a, const TChordContextLinks &b);
// Standard links first, then by degree, alteration and tonality (stable).
void sortContextLinks(TChordContextLinks &links);

// One row of C_CHORD_VOICING.
class TChordVoicing
{
public:
    // The name as stored; a supplied voicing shows its translation.
    QString nameToSave() const;

    int voicingNum = 0;
    QString voicingName;
    QString storedName;
    QString notesTreble;
    QString notesBass;
    bool editable = true;
    bool enabled = true;
};

class TChordVoicingList : public TOwnedPointerList<TChordVoicing>
{
public:
    explicit TChordVoicingList(bool ownsItems = true) : TOwnedPointerList<TChordVoicing>(ownsItems) {}

    int enabledCount() const;
    void append(TChordVoicing *voicing) { add(voicing); }
    // Deep copies when this list owns its items, shares the pointers otherwise.
    void assignFrom(const TChordVoicingList &other);
};

// One row of C_CHORD_SYMBOL.
class TChordSymbol : public TDataRecord
{
public:
    int chordNum = 0;
    int symbolNum = -1;
    QString symbol;

    QString keyText() const override;
    QString tableName() const override { return QStringLiteral("C_CHORD_SYMBOL"); }
    void bindValues(TSqlQuery &query, bool keyOnly) override;
    int recordNum() const { return symbolNum; }
    QString recordName() const { return symbol; }
};

class TChordSymbolList : public TDataRecordList<TChordSymbol>
{
public:
    explicit TChordSymbolList(bool ownsItems = true) : TDataRecordList<TChordSymbol>(ownsItems) {}

    void append(TChordSymbol *symbol) { add(symbol); }
    void assignFrom(const TChordSymbolList &other);
    // A random symbol among those enabled in the selection; empty when none.
    QString symbolText(const TChordSymbolOptions &selection) const;
};

// One row of C_CHORD with its names, symbols, voicings and contexts.
class TChord : public TDataRecord
{
public:
    TChord();
    TChord(const TChord &other);
    TChord &operator=(const TChord &) = delete;
    ~TChord() override;

    TChordContextList selectedContexts{false};
    QString chordName;
    QString storedName;
    QString chordNameClassical;
    QString chordNameJazz;
    int chordNum = 0;
    int jazzTonality = 0;
    int jazzExtension = 0;
    int jazzUiGroup = 0;
    int jazzTonalityAlterGroup = 0;
    QString notes;
    QString chordDesc;
    QString storedDescription;
    bool editable = true;
    bool chorec = true;
    int defaultContextMajor = 0;
    int defaultContextMinor = 0;
    TChordContextLinks availableContexts;
    TChordContextLinks savedContexts;
    TChordSymbolList symbols;
    TChordVoicingList voicings;

    bool isModified() const override;
    bool save(TTaskResult &result, TSqlQuery &query) override;
    QString keyText() const override { return QString::number(chordNum); }
    QString tableName() const override { return QStringLiteral("C_CHORD"); }
    void bindValues(TSqlQuery &query, bool keyOnly) override;
    int recordNum() const { return chordNum; }
    QString recordName() const { return chordName; }

    // Names by style: 0 shown, 1 stored, 2 classical, 3 jazz.
    QString displayName(int style) const;
    QString nameOfStyle(int style) const;
    void setName(int style, const QString &text);
    // The texts a save writes: a supplied chord keeps its stored text unless
    // the shown text was edited since it was translated.
    QString nameToSave() const;
    QString descriptionToSave() const;

    bool hasVoicings() const { return !voicings.isEmpty(); }
    bool hasSymbols() const { return !symbols.isEmpty(); }
    std::unique_ptr<TChordVoicingList> enabledVoicings() const;
    // The chord as play notes: its own notes or a random enabled voicing,
    // as a block chord or one note after another (reversed unless upward).
    TMidiPlayNoteList playNotes(bool useVoicing, bool broken, bool upward) const;

    void selectContext(TChordContext *context);
    void setSelectedContexts(const TChordContextList &other);
    void setDefaultContexts();
    TChordContext *randomSelectedContext() const;
    TScaDeg defaultContextDegree(int tonality) const;
    QList<int> selectedContextTonalities() const;
    void setContextsForTonality(int tonality, const TChordContextLinks &links, int defaultContextNum);

    QString symbolText(const TChordSymbolOptions &selection) const { return symbols.symbolText(selection); }
    static QString checkSymbols(const TChordSymbolOptions &selection, const TChord *chord);

    QString validate(const QSqlDatabase &db) const;

    bool saveUserNames(TTaskResult &result, TSqlQuery &query);
    bool saveVoicings(TTaskResult &result, TSqlQuery &query);
    bool saveContextLinks(TTaskResult &result, TSqlQuery &query);

private:
    bool deleteChildRows(TTaskResult &result, TSqlQuery &query);
};

class TChordList : public TDataRecordList<TChord>
{
public:
    explicit TChordList(bool ownsItems = true) : TDataRecordList<TChord>(ownsItems) {}

    void append(TChord *chord) { add(chord); }
    TChord *chordByNum(int chordNum) const;
    TChord *chordByJazzType(int jazzTonality, int jazzExtension) const;
    QList<int> chordNumbers() const;
    void sortByName();
    int indexOfDuplicateName(int index) const;
};

// The chord vocabulary of the process, read once at start-up.
class TChordData
{
public:
    static TChordData &instance();

    QList<int> newSymbolNums;
    TChordList chords;
    TChordContextList contexts;
    QHash<int, QString> jazzExtensions;

    bool load(TTaskResult &result, const QSqlDatabase &db);
    void translateAndSort();
    // Saves the editor's changes; every selection in the list (one per
    // syllabus) gets the new symbols enabled once they are stored.
    bool saveChords(TTaskResult &result, TSqlQuery &query,
                    const QList<TChordSymbolOptions *> &selections);
    bool insertNewSymbolOptions(TTaskResult &result, TSqlQuery &query, const QList<int> &symbolNums);

    QList<TIntText> chordItems() const;
    void setContexts(TChordContextList &list, const QList<int> &numbers) const;
    QMap<int, QString> symbolMap(const TChordSymbolOptions &selection) const;
    QString checkSymbols(const TChordSymbolOptions &selection) const;
    void clear();

private:
    TChordData() = default;
};

int nextChordNum(TTaskResult &result, const QSqlDatabase &db);
int nextChordVoicingNum(TTaskResult &result, const QSqlDatabase &db);
int nextChordSymbolNum(TTaskResult &result, const QSqlDatabase &db);
int chordNameMaxChars(const QSqlDatabase &db);
int chordDescMaxChars(const QSqlDatabase &db);
int chordSymbolMaxChars(const QSqlDatabase &db);
int voicingNameMaxChars(const QSqlDatabase &db);
