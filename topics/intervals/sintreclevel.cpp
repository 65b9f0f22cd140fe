/*
 * Holds the settings of an interval recognition level, validates them and moves them to and from
 * the database. Its own flags and the starting note go through bindValues and readValues, while
 * intervals and answer devices are stored as sub-levels under levelNum.
 */
#include "topics/intervals/sintreclevel.h"

#include "database/sqlquery.h"
#include "core/random.h"
#include "theory/interval.h"

using I = TIntervalNameClass;

const QList<int> &TSIntRecLevel::offeredIntervals()
{
    static const QList<int> list = {
        I::intUnison, I::intMin2, I::intMaj2, I::intMin3, I::intMaj3, I::intPer4, I::intTritone,
        I::intPer5, I::intMin6, I::intMaj6, I::intMin7, I::intMaj7, I::intPer8, I::intMin9,
        I::intMaj9, I::intMin10, I::intMaj10, I::intPer11, I::intCompTritone, I::intPer12,
        I::intMin13, I::intMaj13, I::intMin14, I::intMaj14, I::intPer15};
    return list;
}

TSIntRecLevel::TSIntRecLevel(QObject *parent) : TTopicLevel(parent)
{
    intervals.allowedIntervals = offeredIntervals();
    intervals.allowedGroups = {TLevelIntervalGroup::Ascending, TLevelIntervalGroup::Descending,
                               TLevelIntervalGroup::Harmonic};
    // Every device allowed, none the default, other entry kept.
    controllers.reset();
    for (int device = 0; device < 4; ++device)
        controllers.setAllowed(device, true);
    controllers.defaultController = -1;
    controllers.disableOtherEntry = false;
}

// Returns the first problem found, or an empty string. One interval chosen both ascending and
// descending gives two choices but one distinct interval, so it passes the first test and stops at
// the second.
QString TSIntRecLevel::check()
{
    if (intervals.choices.count() <= 1)
        return tr("You must select at least two distinct intervals!");
    if (intervals.distinctIntervalCount() <= 1)
        return tr("You must select at least two DISTINCT intervals.\n\nYou may have selected the same interval "
                  "both ascending and descending.");
    if (melody && !melodyStart && !melodyEnd)
        return tr("You need to select whether your intervals will be identified at the START or the END of a "
                  "melody!");
    // A random starting note needs no range test.
    if (!startNoteRange.startFixed)
        return QString();
    // Must come before checkStartNote, so that the note is tested against the intervals as they
    // are now.
    updateRangeInfo();
    return startNoteRange.checkStartNote();
}

void TSIntRecLevel::bindValues(TSqlQuery &query)
{
    query.bindBool(QStringLiteral(":MELODY"), melody);
    query.bindBool(QStringLiteral(":MELODY_START"), melodyStart);
    query.bindBool(QStringLiteral(":MELODY_END"), melodyEnd);
    startNoteRange.bindStartNote(query);
}

void TSIntRecLevel::readValues(const TSqlQuery &query)
{
    melody = query.valueBool(QStringLiteral("MELODY"));
    melodyStart = query.valueBool(QStringLiteral("MELODY_START"));
    melodyEnd = query.valueBool(QStringLiteral("MELODY_END"));
    startNoteRange.readStartNote(query);
}

// Stops at the first failure: if the intervals cannot be read, the controllers are not tried.
// writeSubLevels works the same way.
bool TSIntRecLevel::readSubLevels(TTaskResult &result, TTopicLevelBatch &batch)
{
    return intervals.readSubLevels(result, &batch, levelNum) && controllers.read(result, batch, levelNum);
}

bool TSIntRecLevel::writeSubLevels(TTaskResult &result, const QSqlDatabase &db)
{
    return intervals.writeSubLevels(result, db, levelNum) && controllers.write(result, db, levelNum);
}

// With one end allowed the answer is fixed: false for melodyEnd alone.
bool TSIntRecLevel::melodyAtStart() const
{
    if (melodyStart && melodyEnd)
        return randomBool();
    return melodyStart;
}

bool TSIntRecLevel::hasCompoundIntervals() const
{
    return intervals.compoundCount() > 0;
}

// Call this after changing the intervals and before testing the starting note range.
void TSIntRecLevel::updateRangeInfo()
{
    intervals.setRangeOptions(startNoteRange);
}
