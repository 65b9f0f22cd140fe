/*
 * Declares the data model for time signatures: their beat groupings, meters and tempo ranges, plus
 * the helpers that turn groupings into integer lists and back. One shared TTimeSigData holds the
 * items, and callers reach it through timeSigData() and look entries up by integer code or number.
 * readDB takes the database to read and reports through a TTaskResult, while translateNames is a
 * separate step, with name and storedName kept side by side in the plain structs.
 */
#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVector>

#include "theory/intlist.h"

class QSqlDatabase;
class TTaskResult;

class TTimeSigClass
{
    Q_GADGET
public:
    // Values run from 0 without gaps: ts14 is 5, ts28 is 16, ts316 is 24, tsC is 33, tsNone 35 and
    // tsMixed 36. Inserting a signature shifts every later value, and the two counts at the end
    // are written by hand, so they must be raised with it.
    enum Type {
        ts22 = 0, ts32, ts42, ts52, ts62,
        ts14, ts24, ts34, ts44, ts54, ts64, ts74, ts84, ts94, ts104, ts124,
        ts28, ts38, ts48, ts58, ts68, ts78, ts98, ts128,
        ts316, ts416, ts516, ts616, ts716, ts816, ts916, ts1016, ts1216,
        tsC, tsCC,
        tsNone, tsMixed,
        NUM_TIME_SIGS_ALL = 37,
        NUM_TIME_SIGS_EXCL_NONE_MIXED = 35
    };
    Q_ENUM(Type)
};
typedef TTimeSigClass::Type TTimeSig;

struct TMeterItem
{
    int num = 0;
    QString name;
    QString storedName;
};

struct TTempoRange
{
    int num = 0;
    QString name;
    QString storedName;
    int sequence = 0;
    int tempoFrom = 0;
    int tempoTo = 0;
    QString text() const;
};

struct TTimeSigGrouping
{
    int num = -1;
    bool isDefault = false;
    bool allThrees = false;
    QString beaming;
    QString unusedText;
    QString grouping;
    QString strengthsText;
    QList<int> beatLengths;
    QVector<int> strengths;
};

class TGroupingPair
{
    // With Q_GADGET and MEMBER properties both texts can be read by name through the meta-object,
    // without the cost of a QObject.
    Q_GADGET
    Q_PROPERTY(QString beam MEMBER beam)
    Q_PROPERTY(QString beat MEMBER beat)
public:
    QString beam;
    QString beat;
};

class TTimeSigItem
{
public:
    TTimeSigItem() = default;
    // The groupings list holds raw pointers, so a memberwise copy would leave two items pointing
    // at the same objects. Copying, assignment and destruction therefore belong together: check
    // all three when a field is added.
    TTimeSigItem(const TTimeSigItem &other);
    TTimeSigItem &operator=(const TTimeSigItem &other);
    ~TTimeSigItem();

    TTimeSig timeSig = TTimeSigClass::tsNone;
    int beatCount = 0;
    int beatType = 0;
    int timeSigNum = 0;
    int meterTypeNum = 0;
    QList<TTimeSigGrouping *> groupings;
    int barEighths = 0;
    int eighthsPerUnit = 0;
    bool irregular = false;
    bool compound = false;
    QString name;
    int beatsPerBar = 0;
    int beatUnit = 0;
    int beatUnitDotted = 0;
    int barTicks = 0;
    int unitTicks = 0;
    int beatTicks = 0;

    void update();
    void setDefault();
    void clearGroupings();
    QStringList groupingTexts() const;
    TIntTextList groupingItems(bool markDefault) const;
    QString defaultBeaming() const;
    QString defaultGrouping() const;
    int groupingIndex(const QString &text) const;
    int groupingIndexOfNum(int number) const;
    TGroupingPair groupingTextsOf(int number) const;
    // The result goes into the caller's list; the item itself is const and stays as it is.
    bool parseGrouping(QList<int> &lengths, const QString &text) const;
    bool acceptsBeatLength(int length, const QList<int> &groupLengths) const;
    bool setGroupingStrengths(TTimeSigGrouping &grouping, const QString &text) const;
};

class TTimeSigData
{
public:
    TTimeSigData();
    ~TTimeSigData();
    TTimeSigData(const TTimeSigData &) = delete;
    TTimeSigData &operator=(const TTimeSigData &) = delete;

    static TTimeSigData &instance();

    int loadedCount = 0;
    TMeterItem defaultMeter;
    QHash<int, TMeterItem *> meterItems;
    TTempoRange defaultTempo;
    QHash<int, TTempoRange *> tempoRanges;
    // QHash has no defined order, so a walk over the ranges in a set order needs this list.
    QList<TTempoRange *> tempoRangeList;
    TTimeSigItem defaultTimeSigItem;
    QHash<int, TTimeSigItem *> timeSigItems;
    QHash<int, int> timeSigCodes;

    bool readDB(TTaskResult &result, const QSqlDatabase &db);
    void translateNames();
    void clear();
    // Returns a reference, not a copy, so do not hold it across clear() or readDB().
    const TTimeSigItem &timeSigItem(int code) const;
    QString timeSigName(int code) const;
    int timeSigFromBeats(int beatCount, int beatType) const;
    TIntTextList timeSigItemList() const;
    TIntTextList timeSigItemsWithMixed() const;
    int beatStrength(int code, int offset) const;
    TIntTextList tempoRangeNameItems() const;
    TIntTextList tempoRangeItems() const;
    const TMeterItem &meterItem(int num) const;
    int tempoRangeForTempo(int tempo) const;

private:
    bool fail(TTaskResult &result, const QString &message);
};

inline TTimeSigData &timeSigData() { return TTimeSigData::instance(); }
int tempoRangeForTempo(int tempo);

// Grouping numbers enabled per time-signature code.
class TTimeSigOptions
{
public:
    // QMap keeps its keys sorted, so iterating visits the codes in ascending order.
    QMap<int, QList<int>> enabledGroupings;
    QString checkTimeSig(int code) const;
    QString validate() const;
};

bool parseBeatGrouping(QList<int> &list, const QString &text, int total);
bool parseGroupingPattern(QList<int> &list, const QString &text);
QString intListToText(const QList<int> &list);
QString joinGroupingText(const QList<int> &sizes, QChar character, int total);
void multiplyIntList(QList<int> &list, int factor);
bool isAllThrees(const QList<int> &list);
bool fitsGrouping(const QList<int> &list, int length);
void removeDuplicateInts(QList<int> &list);
// A tempo in beats of a time signature (dotted in compound time) as quarter notes per minute.
int tempoToQuarters(int tempo, int timeSig);
