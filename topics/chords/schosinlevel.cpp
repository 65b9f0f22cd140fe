/*
 * Holds the settings of one chord singing level, checks that they can produce a question, and
 * stores them. startKeys splits the work: with it set, the keys and chord contexts matter,
 * otherwise the starting note range does. The flag is a plain value while the keys are a
 * sub-level, so readValues() has to run before readSubLevels().
 */
#include "topics/chords/schosinlevel.h"

#include "database/sqlquery.h"
#include "drills/levels/levelkeyset.h"

TSChoSinLevel::TSChoSinLevel(QObject *parent) : TTopicLevel(parent)
{
    controllers.reset();
    // Counts through the device constants, so it relies on those from Piano to MidiIn being
    // consecutive.
    for (int device = TLevelControllers::Piano; device <= TLevelControllers::MidiIn; ++device)
        controllers.setAllowed(device, true);
    controllers.defaultController = -1;
    controllers.disableOtherEntry = false;
}

void TSChoSinLevel::prepareRangeCheck()
{
    chords.setRangeOptions(startNoteRange, false);
}

// Returns the first problem found, or an empty string. A level with keys returns before the range
// tests, because its questions are moved into the vocal range instead.
QString TSChoSinLevel::check()
{
    if (chords.count() == 0)
        return tr("You must select at least one chord!");
    if (!chords.hasDirection())
        return tr("You haven't selected either direction for your chords!");
    if (startKeys) {
        if (keys.isEmpty())
            return tr("You must select one or more keys!");
        return chords.keyContextError(keys);
    }
    if (startNoteRange.rangeType() == 3) {
        // Both tests below depend on the chord options, so these are refreshed first in case the
        // chords changed.
        prepareRangeCheck();
        if (startNoteRange.startFixed) {
            if (!startNoteRange.checkStartNote().isEmpty())
                return tr("The fixed starting note that you have selected needs to be changed.  The spot where you "
                          "have placed it won't allow the largest chord to fit within your range.");
        } else if (!startNoteRange.checkRangeWidth().isEmpty()) {
            return tr("The range that you have selected isn't large enough for your largest chord!");
        }
    }
    return QString();
}

void TSChoSinLevel::bindValues(TSqlQuery &query)
{
    query.bindBool(QStringLiteral("START_KEYS"), startKeys);
    chords.bindDirections(query);
    startNoteRange.bind(query);
}

void TSChoSinLevel::readValues(const TSqlQuery &query)
{
    startKeys = query.valueBool(QStringLiteral("START_KEYS"));
    chords.readDirections(query);
    startNoteRange.read(query);
}

bool TSChoSinLevel::readSubLevels(TTaskResult &result, TTopicLevelBatch &batch)
{
    if (!chords.readSubLevels(result, batch, levelNum))
        return false;
    if (!controllers.read(result, batch, levelNum))
        return false;
    // Cleared even when startKeys is off, so that keys from an earlier read do not linger in a
    // level that uses none.
    keys.clear();
    if (startKeys && !readLevelKeys(keys, result, batch, levelNum))
        return false;
    return true;
}

bool TSChoSinLevel::writeSubLevels(TTaskResult &result, const QSqlDatabase &db)
{
    if (!chords.writeSubLevels(result, db, levelNum))
        return false;
    if (!controllers.write(result, db, levelNum))
        return false;
    // The same condition as in reading; if the two differed, keys would be stored but not loaded,
    // or the reverse.
    if (startKeys && !writeLevelKeys(keys, result, db, levelNum))
        return false;
    return true;
}
