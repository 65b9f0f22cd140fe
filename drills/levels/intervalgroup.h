#pragma once

#include <QCoreApplication>
#include <QList>
#include <QSqlDatabase>
#include <QString>

class TSqlQuery;
class TTaskResult;
class TTopicLevelBatch;

// One entry of an interval level: an interval asked in a group (1 ascending,
// 2 descending, 3 harmonic, and topic variants up to 9).
struct TIntervalChoice
{
    TIntervalChoice() = default;
    TIntervalChoice(int group, int interval) : group(group), interval(interval) {}
    int group = 0;
    int interval = -1;
    bool isEmpty() const { return interval < 0; }
    bool operator==(const TIntervalChoice &o) const { return group == o.group && interval == o.interval; }
    bool operator!=(const TIntervalChoice &o) const { return !(*this == o); }
};

// The intervals of a level (rows of L_INTERVAL) with the intervals and
// groups its topic offers.
class TLevelIntervalGroup
{
    Q_DECLARE_TR_FUNCTIONS(TLevelIntervalGroup)
public:
    enum Group { None = 0, Ascending = 1, Descending = 2, Harmonic = 3 };

    QList<int> allowedIntervals;
    QList<int> allowedGroups;
    QList<TIntervalChoice> choices;

    // Reads the level's rows from the batch (or, without one, from the
    // database); rows of a group or interval not offered are dropped.
    bool readSubLevels(TTaskResult &result, TTopicLevelBatch *batch, int levelNum);
    bool readSubLevels(TTaskResult &result, const QSqlDatabase &db, int levelNum);
    // Appends the offered rows of a query positioned before its first row.
    void readRows(TSqlQuery &query);
    bool writeSubLevels(TTaskResult &result, const QSqlDatabase &db, int levelNum) const;

    bool isOffered(int group, int interval) const;

    TIntervalChoice randomChoice() const;
    // A choice of another interval: from the previous choice's group only
    // when that group is harmonic or sameGroup is set.
    TIntervalChoice randomOtherChoice(const TIntervalChoice &previous, bool sameGroup) const;
    // Draws a question among the choices of groups a and b and builds the
    // sorted answer list around it.
    void answerChoices(TIntervalChoice &chosen, int groupA, int groupB, QList<int> &answers, int count,
                       bool includeInversions, bool allowUnison) const;

    int groupCount(int group) const;
    int compoundCount() const;
    int distinctIntervalCount() const;
    int maxSemitones() const;
    bool hasAscendingOrHarmonic() const;
    bool hasDescending() const;
    // Content width and directions of the range checks (a TStartNoteRange).
    template <class Range>
    void setRangeOptions(Range &range) const
    {
        range.contentSpan = maxSemitones();
        range.spanUp = hasAscendingOrHarmonic();
        range.spanDown = hasDescending();
    }

    static QString groupName(int group);
};

// Sort key of intervals in answer lists: by number, the tritones beside the
// augmented fourths and elevenths.
int intervalOrder(int interval);
