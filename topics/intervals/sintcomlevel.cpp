/*
 * Holds and checks the settings of an interval comparison level and moves them to and from the
 * database. The three plain settings travel through bindValues and readValues, which must use the
 * same column names, while the interval selection goes through its own sub-level calls under
 * levelNum.
 */
#include "topics/intervals/sintcomlevel.h"

#include "database/sqlquery.h"
#include "theory/interval.h"

using I = TIntervalNameClass;

const QList<int> &TSIntComLevel::offeredIntervals()
{
    static const QList<int> list = {I::intMin2, I::intMaj2, I::intMin3, I::intMaj3, I::intPer4, I::intTritone,
                                    I::intPer5, I::intMin6, I::intMaj6, I::intMin7, I::intMaj7, I::intPer8};
    return list;
}

TSIntComLevel::TSIntComLevel(QObject *parent) : TTopicLevel(parent)
{
    intervals.allowedIntervals = offeredIntervals();
    intervals.allowedGroups = {TLevelIntervalGroup::Ascending, TLevelIntervalGroup::Descending,
                               TLevelIntervalGroup::Harmonic};
}

// An empty string means valid. One interval alone in a group is refused, since a comparison needs
// a second one beside it; a group with none passes.
QString TSIntComLevel::check()
{
    if (intervals.groupCount(TLevelIntervalGroup::Ascending) == 1)
        return tr("You cannot select only one ascending interval!");
    if (intervals.groupCount(TLevelIntervalGroup::Descending) == 1)
        return tr("You cannot select only one descending interval!");
    if (intervals.groupCount(TLevelIntervalGroup::Harmonic) == 1)
        return tr("You cannot select only one harmonic interval!");
    // A distance of 0 stands for not chosen and is accepted just when both intervals share their
    // start note.
    if (startNoteSame || startNoteInterval != 0)
        return QString();
    return tr("You must select a maximum distance apart!");
}

void TSIntComLevel::bindValues(TSqlQuery &query)
{
    query.bindBool(QStringLiteral("STARTNOTE_SAME"), startNoteSame);
    query.bindInt(QStringLiteral("STARTNOTE_INTERVAL"), startNoteInterval);
    query.bindBool(QStringLiteral("EITHERUPDOWN"), eitherUpDown);
}

void TSIntComLevel::readValues(const TSqlQuery &query)
{
    startNoteSame = query.valueBool(QStringLiteral("STARTNOTE_SAME"));
    startNoteInterval = query.valueInt(QStringLiteral("STARTNOTE_INTERVAL"));
    eitherUpDown = query.valueBool(QStringLiteral("EITHERUPDOWN"));
}

bool TSIntComLevel::readSubLevels(TTaskResult &result, TTopicLevelBatch &batch)
{
    return intervals.readSubLevels(result, &batch, levelNum);
}

bool TSIntComLevel::writeSubLevels(TTaskResult &result, const QSqlDatabase &db)
{
    return intervals.writeSubLevels(result, db, levelNum);
}
