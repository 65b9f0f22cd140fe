/*
 * Holds the interval choices of a level, moves them to and from L_INTERVAL rows, and draws
 * questions and answer lists from them. Both ways of reading end in readRows, which keeps just the
 * offered pairs, so allowedGroups and allowedIntervals must be filled before a read. The draws and
 * counts then work on choices alone and leave it unchanged. A choice with interval -1 tells the
 * caller that nothing could be drawn.
 */
#include "drills/levels/intervalgroup.h"

#include <algorithm>

#include "database/sqlquery.h"
#include "core/random.h"
#include "core/taskresult.h"
#include "drills/topiclevelbatch.h"
#include "theory/interval.h"

using I = TIntervalNameClass;

namespace {
const QString intervalTable = QStringLiteral("L_INTERVAL");

// Spellings of one sound that must not stand side by side in an answer list.
bool arePartners(int a, int b)
{
    // Each pair is listed one way round, as the loop tests both orders. The tritone clashes with
    // the augmented fourth and with the diminished fifth, but those two do not clash with each
    // other.
    static const int pairs[][2] = {
        {I::intDim1, I::intAug1}, {I::intDim2, I::intAug2}, {I::intDim3, I::intAug3},
        {I::intDim4, I::intAug4}, {I::intTritone, I::intAug4}, {I::intTritone, I::intDim5},
        {I::intCompTritone, I::intAug11}, {I::intCompTritone, I::intDim12}};
    for (const auto &p : pairs) {
        if ((a == p[0] && b == p[1]) || (a == p[1] && b == p[0]))
            return true;
    }
    return false;
}
}

// If intQuinAug4 has the number n, the tritone's key 2n + 1 falls between 2n and the 2n + 2 of the
// next number.
int intervalOrder(int interval)
{
    // Twice the number leaves room between neighbours for the tritones.
    if (interval == I::intTritone)
        return 2 * I::intQuinAug4 + 1;
    if (interval == I::intCompTritone)
        return 2 * I::intQuinAug11 + 1;
    return 2 * interval;
}

bool TLevelIntervalGroup::isOffered(int group, int interval) const
{
    // An empty list offers nothing, so a read made before both are filled yields no choices.
    return allowedGroups.contains(group) && allowedIntervals.contains(interval);
}

void TLevelIntervalGroup::readRows(TSqlQuery &query)
{
    int groupColumn = -1;
    int intervalColumn = -1;
    while (query.next()) {
        // The columns are looked up by name, once, on the first row, so the two queries that end
        // here may order their columns differently.
        if (groupColumn < 0) {
            const QSqlRecord record = query.record();
            groupColumn = record.indexOf(QStringLiteral("GROUP_NUM"));
            intervalColumn = record.indexOf(QStringLiteral("INTERVAL_NUM"));
            if (groupColumn < 0 || intervalColumn < 0)
                return;
        }
        const int group = query.valueInt(groupColumn);
        const int interval = query.valueInt(intervalColumn);
        if (isOffered(group, interval))
            choices.append(TIntervalChoice(group, interval));
    }
}

bool TLevelIntervalGroup::readSubLevels(TTaskResult &result, TTopicLevelBatch *batch, int levelNum)
{
    // Tested before the clear, so a call without a batch leaves the old choices in place.
    if (!batch)
        return result.set(tr("No level batch to read %1 from.").arg(intervalTable),
                          TTaskResult::etInvalidRequest);
    // Needed because readRows appends; a query that fails after this leaves the list empty.
    choices.clear();
    TSqlQuery query;
    if (!batch->query(result, query, levelNum, intervalTable))
        return false;
    readRows(query);
    return true;
}

bool TLevelIntervalGroup::readSubLevels(TTaskResult &result, const QSqlDatabase &db, int levelNum)
{
    choices.clear();
    TSqlQuery query(db);
    if (!query.prepare(result, QStringLiteral("select GROUP_NUM, INTERVAL_NUM from L_INTERVAL "
                                              "where LEVEL_DEF_NUM = :ldn order by GROUP_NUM, INTERVAL_NUM")))
        return false;
    query.bindInt(QStringLiteral(":ldn"), levelNum);
    if (!query.exec(result))
        return false;
    readRows(query);
    return true;
}

bool TLevelIntervalGroup::writeSubLevels(TTaskResult &result, const QSqlDatabase &db, int levelNum) const
{
    // The old rows go first, so the table ends up with exactly the current choices, and an empty
    // list just deletes. Rows dropped as not offered during a read disappear from the database
    // here.
    TSqlQuery remove(db);
    if (!remove.prepare(result, QStringLiteral("delete from L_INTERVAL where LEVEL_DEF_NUM = :value")))
        return false;
    remove.bindInt(QStringLiteral(":value"), levelNum);
    if (!remove.exec(result))
        return false;
    TSqlQuery insert(db);
    if (!insert.prepare(result, QStringLiteral("insert into L_INTERVAL(LEVEL_DEF_NUM, GROUP_NUM, INTERVAL_NUM) "
                                               "values (:ldn,:gn,:inn)")))
        return false;
    // One prepared statement serves all rows, and the first failing insert ends the write.
    for (const TIntervalChoice &c : choices) {
        insert.bindInt(QStringLiteral(":ldn"), levelNum);
        insert.bindInt(QStringLiteral(":gn"), c.group);
        insert.bindInt(QStringLiteral(":inn"), c.interval);
        if (!insert.exec(result))
            return false;
    }
    return true;
}

TIntervalChoice TLevelIntervalGroup::randomChoice() const
{
    // Keeps randomIndex from being asked for a position in an empty list.
    if (choices.isEmpty())
        return TIntervalChoice();
    return choices.at(randomIndex(choices.count()));
}

TIntervalChoice TLevelIntervalGroup::randomOtherChoice(const TIntervalChoice &previous, bool sameGroup) const
{
    // The rule is one-sided: harmonic stays harmonic, but after an ascending choice a harmonic one
    // may follow unless sameGroup is set.
    const bool groupOnly = sameGroup || previous.group == Harmonic;
    QList<TIntervalChoice> candidates;
    for (const TIntervalChoice &c : choices) {
        // Compares the interval alone, so the same interval in another group is no candidate
        // either. A level with a single interval therefore gives an empty choice.
        if (c.interval == previous.interval)
            continue;
        if (groupOnly && c.group != previous.group)
            continue;
        candidates.append(c);
    }
    if (candidates.isEmpty())
        return TIntervalChoice();
    return candidates.at(randomIndex(candidates.count()));
}

void TLevelIntervalGroup::answerChoices(TIntervalChoice &chosen, int groupA, int groupB, QList<int> &answers,
                                        int count, bool includeInversions, bool allowUnison) const
{
    // Both outputs are reset first, so the early return below leaves an empty choice and an empty
    // list.
    chosen = TIntervalChoice();
    answers.clear();
    QList<TIntervalChoice> candidates;
    for (const TIntervalChoice &c : choices) {
        if (c.group != groupA && c.group != groupB)
            continue;
        if (c.interval == I::intUnison && !allowUnison)
            continue;
        candidates.append(c);
    }
    if (candidates.isEmpty())
        return;
    // Draws among choices, not intervals: an interval present in both groups has two entries to be
    // drawn by.
    chosen = candidates.at(randomIndex(candidates.count()));
    answers.append(chosen.interval);
    // The drawn interval is listed already, so it wins over its partners. If intAug4 was drawn,
    // intTritone is refused while intDim5 still gets in; if intTritone was drawn, both others are
    // refused.
    for (const TIntervalChoice &c : qAsConst(candidates)) {
        if (answers.contains(c.interval))
            continue;
        const bool clash = std::any_of(answers.cbegin(), answers.cend(),
                                       [&](int listed) { return arePartners(c.interval, listed); });
        if (!clash)
            answers.append(c.interval);
    }
    int chosenInversion = -1;
    if (includeInversions) {
        chosenInversion = intervalInversion(chosen.interval);
        // A copy, because answers grows inside the loop; the inversions added are not inverted in
        // turn.
        const QList<int> listed = answers;
        for (int interval : listed) {
            const int inversion = intervalInversion(interval);
            if (inversion >= 0 && !answers.contains(inversion))
                answers.append(inversion);
        }
    }
    // Thins the list at random but spares the drawn interval and its inversion. With count 1 and
    // both of them listed, two answers remain and the empty removable list ends the loop.
    while (answers.count() > count) {
        QList<int> removable;
        for (int i = 0; i < answers.count(); ++i) {
            if (answers.at(i) != chosen.interval && answers.at(i) != chosenInversion)
                removable.append(i);
        }
        if (removable.isEmpty())
            break;
        answers.removeAt(removable.at(randomIndex(removable.count())));
    }
    // Sorting comes last, since the drawn interval was put in first and its place would give the
    // answer away.
    std::sort(answers.begin(), answers.end(),
              [](int a, int b) { return intervalOrder(a) < intervalOrder(b); });
}

int TLevelIntervalGroup::groupCount(int group) const
{
    return int(std::count_if(choices.cbegin(), choices.cend(),
                             [group](const TIntervalChoice &c) { return c.group == group; }));
}

int TLevelIntervalGroup::compoundCount() const
{
    return int(std::count_if(choices.cbegin(), choices.cend(),
                             [](const TIntervalChoice &c) { return isCompoundInterval(c.interval); }));
}

int TLevelIntervalGroup::distinctIntervalCount() const
{
    QList<int> seen;
    // An interval held in two groups counts once here, whereas compoundCount counts a compound one
    // twice.
    for (const TIntervalChoice &c : choices) {
        if (!seen.contains(c.interval))
            seen.append(c.interval);
    }
    return seen.count();
}

int TLevelIntervalGroup::maxSemitones() const
{
    // Starts at 0, so a level without choices hands a contentSpan of 0 to setRangeOptions.
    int largest = 0;
    for (const TIntervalChoice &c : choices)
        largest = qMax(largest, intervalSemitones(c.interval));
    return largest;
}

bool TLevelIntervalGroup::hasAscendingOrHarmonic() const
{
    return std::any_of(choices.cbegin(), choices.cend(),
                       [](const TIntervalChoice &c) { return c.group != Descending; });
}

bool TLevelIntervalGroup::hasDescending() const
{
    return std::any_of(choices.cbegin(), choices.cend(),
                       [](const TIntervalChoice &c) { return c.group == Descending; });
}

QString TLevelIntervalGroup::groupName(int group)
{
    // The variants 4, 6 and 8 read as ascending and 5, 7 and 9 as descending; a number outside 0
    // to 9 gives an empty text.
    switch (group) {
    case 0:
        return tr("None");
    case 1:
    case 4:
    case 6:
    case 8:
        return tr("Asc.");
    case 2:
    case 5:
    case 7:
    case 9:
        return tr("Desc.");
    case 3:
        return tr("Harmonic");
    default:
        return QString();
    }
}
