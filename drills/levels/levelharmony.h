/*
 * Declares the settings of a chord-progression level and the separate lists kept for each of its
 * tonalities. TLevelHarmony owns its TLevelHarmonyTonality items, and each item points back to it
 * for the settings that apply to the whole level. Load the level's columns first and the tonality
 * lists second.
 */
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <array>

#include "drills/levels/levelkeyset.h"
#include "drills/levels/levelstartnoterange.h"
#include "theory/timesig.h"

class THar_Harmony;
class THar_Vocab;
class TLevelHarmony;
class TSqlQuery;
class TTaskResult;
class TTopicLevelBatch;

// The harmony of one tonality of a chord-progression level.
class TLevelHarmonyTonality
{
    Q_DECLARE_TR_FUNCTIONS(TLevelHarmonyTonality)
public:
    // The applied-chord kinds, in list order.
    static const std::array<int, 3> appliedKinds;

    // Borrowed, and null until addTonality sets it.
    TLevelHarmony *owner = nullptr;
    // 1 is major and 2 is minor, as the MAJOR and MINOR columns are bound.
    int tonality = 1;
    QList<int> chords;
    // Slot i holds the chords of the kind appliedKinds[i].
    std::array<QList<int>, 5> appliedChords;
    QList<int> vocabGroups;
    QList<int> internalCadences;
    QList<int> finalCadences;

    THar_Vocab *defaultVocab() const;
    THar_Vocab *vocab(bool useDefault) const;
    void clear();
    QString check(int topicNum) const;
    bool hasAppliedChords() const;
};

// What a chord-progression level allows: tonalities with their chords,
// applied chords, vocabularies and cadences, and the level's key signatures,
// chord-symbol style, length, cadences, time signature and tempo.
class TLevelHarmony
{
    Q_DECLARE_TR_FUNCTIONS(TLevelHarmony)
public:
    TLevelHarmony() = default;
    ~TLevelHarmony();
    // The tonalities are owned through plain pointers, so a member-wise copy would make two levels
    // delete the same items.
    TLevelHarmony(const TLevelHarmony &) = delete;
    TLevelHarmony &operator=(const TLevelHarmony &) = delete;

    int extraValue = 0;
    int csRoman = 0;
    bool csFiguredBass = true;
    QList<TLevelHarmonyTonality *> tonalities; // owned
    TLevelKeySet keySet;
    TLevelStartingPitch startingPitch;
    // Chooses which of the next two numbers gives the length; the other is still stored and read.
    bool lengthInBars = true;
    int numberBar = 4;
    int numberChord = 4;
    int numberCadences = 1;
    int tempoSimple = 60;
    int timeSignature = TTimeSigClass::ts44;

    void bindValues(TSqlQuery &query, int topicNum) const;
    void readValues(const TSqlQuery &query, int topicNum);
    bool readSubLevels(TTaskResult &result, TTopicLevelBatch &batch, int levelNum, int topicNum);
    bool writeSubLevels(TTaskResult &result, const QSqlDatabase &db, int levelNum, int topicNum) const;
    QString check(int topicNum) const;

    int indexOfTonality(int tonality) const;
    // Adds an empty item when there is none, so the result is not null.
    TLevelHarmonyTonality *tonality(int tonality);
    void addTonality(TLevelHarmonyTonality *item);
    void clear();

    void setGeneratorOptions(THar_Harmony &harmony, int caller, bool flagA, bool flagB) const;

    static bool isAdvancedTopic(int topicNum) { return topicNum == 219 || topicNum == 248; }
};
