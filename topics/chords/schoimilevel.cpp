/*
 * Stores the settings of a chord imitation level, validates them and makes the random choices for
 * each question. Plain values travel through bindValues and readValues, while chords and keys are
 * read and written as sub-levels under levelNum. startKeys splits the level into two modes: keys
 * with chord contexts, or a starting note from a range. check and the sub-level methods follow
 * that split. The drill calls chooseMelodic first and passes the result to chooseDirection.
 */
#include "topics/chords/schoimilevel.h"

#include "core/random.h"
#include "database/sqlquery.h"
#include "drills/levels/levelkeyset.h"

TSChoImiLevel::TSChoImiLevel(QObject *parent) : TTopicLevel(parent) {}

bool TSChoImiLevel::chooseMelodic() const
{
    // Without a melody style the answer is harmonic. With one, chords are mixed in at random if
    // asChord is set.
    if (!asMelodyUp && !asMelodyDown)
        return false;
    if (asChord)
        return randomBool();
    return true;
}

bool TSChoImiLevel::chooseDirection(bool melodic) const
{
    // A harmonic chord has no playing direction of its own, so this is the direction it is sung
    // back in.
    if (!melodic)
        return chords.randomDirectionUp();
    if (asMelodyUp && asMelodyDown)
        return randomBool();
    // One melody flag at most is set here, so asMelodyUp alone gives the direction.
    return asMelodyUp;
}

void TSChoImiLevel::prepareRangeCheck()
{
    // Copies what the range check needs into startNoteRange: the widest chord and the directions
    // in use. Call it again after the chords or styles change, or the check works with old values.
    startNoteRange.contentSpan = chords.maxSpan(false);
    // The chord directions count just when harmonic chords are allowed: chordUp without asChord
    // does not ask for room above.
    startNoteRange.spanUp = asMelodyUp || (asChord && chords.chordUp);
    startNoteRange.spanDown = asMelodyDown || (asChord && chords.chordDown);
}

QString TSChoImiLevel::check()
{
    if (chords.count() == 0)
        return tr("You must select at least one chord!");
    if (!asMelodyUp && !asMelodyDown && !asChord)
        return tr("You must select at least one style for playing chords.");
    // Melodic questions take their direction from the style, so this applies to harmonic chords
    // alone.
    if (asChord && !chords.hasDirection())
        return tr("You must select at least one direction for singing back harmonic chords.");
    if (startKeys) {
        if (keys.isEmpty())
            return tr("You must select one or more keys!");
        // In key mode the keys have to suit the chosen contexts, and the starting range is not
        // examined.
        return chords.keyContextError(keys);
    }
    prepareRangeCheck();
    return startNoteRange.checkStartInRange();
}

void TSChoImiLevel::bindValues(TSqlQuery &query)
{
    query.bindBool(QStringLiteral("AS_MELODY_UP"), asMelodyUp);
    query.bindBool(QStringLiteral("AS_MELODY_DOWN"), asMelodyDown);
    query.bindBool(QStringLiteral("AS_CHORD"), asChord);
    query.bindBool(QStringLiteral("DISPLAYNAME"), displayName);
    query.bindBool(QStringLiteral("START_KEYS"), startKeys);
    chords.bindDirections(query);
    startNoteRange.bind(query);
}

void TSChoImiLevel::readValues(const TSqlQuery &query)
{
    asMelodyUp = query.valueBool(QStringLiteral("AS_MELODY_UP"));
    asMelodyDown = query.valueBool(QStringLiteral("AS_MELODY_DOWN"));
    asChord = query.valueBool(QStringLiteral("AS_CHORD"));
    displayName = query.valueBool(QStringLiteral("DISPLAYNAME"));
    startKeys = query.valueBool(QStringLiteral("START_KEYS"));
    chords.readDirections(query);
    startNoteRange.read(query);
}

bool TSChoImiLevel::readSubLevels(TTaskResult &result, TTopicLevelBatch &batch)
{
    if (!chords.readSubLevels(result, batch, levelNum))
        return false;
    // Cleared even when startKeys is off, so that reloading a level does not keep keys from its
    // earlier state.
    keys.clear();
    if (startKeys && !readLevelKeys(keys, result, batch, levelNum))
        return false;
    return true;
}

bool TSChoImiLevel::writeSubLevels(TTaskResult &result, const QSqlDatabase &db)
{
    if (!chords.writeSubLevels(result, db, levelNum))
        return false;
    // Keys are written in key mode alone, matching the condition in readSubLevels.
    if (startKeys && !writeLevelKeys(keys, result, db, levelNum))
        return false;
    return true;
}
