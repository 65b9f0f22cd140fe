/*
 * Holds the settings of one chord recognition level, validates them and moves them to and from the
 * database. The plain columns go through bindValues and readValues, the chords, controllers and
 * keys through the sub-level methods. Reading has an order: topicNum must be set before
 * readValues, and readValues must run before readSubLevels, because startKeys decides whether keys
 * are loaded.
 */
#include "topics/chords/schoreclevel.h"

#include "database/sqlquery.h"
#include "drills/levels/levelkeyset.h"

TSChoRecLevel::TSChoRecLevel(QObject *parent) : TTopicLevel(parent)
{
    controllers.reset();
    for (int device = TLevelControllers::Piano; device <= TLevelControllers::MidiIn; ++device)
        controllers.setAllowed(device, true);
    controllers.defaultController = -1;
    controllers.disableOtherEntry = false;
}

int TSChoRecLevel::playStyle() const
{
    // A stored 7 plays as BlockChord, while chordStyle itself keeps the 7.
    return chordStyle >= BlockChord && chordStyle <= ArpeggioBlockArpeggio ? chordStyle : BlockChord;
}

bool TSChoRecLevel::questionDirectionUp() const
{
    return chordStyle == Arpeggio ? chords.randomDirectionUp() : true;
}

void TSChoRecLevel::setRangeContent()
{
    chords.setRangeOptions(startNoteRange, chordStyle != Arpeggio);
}

QString TSChoRecLevel::check()
{
    // The first failing rule supplies the message, and an empty string means the level passes.
    if (chords.count() < 2)
        return tr("You must select at least two chords!");
    QString text = chords.missingContextError();
    if (!text.isEmpty())
        return text;
    if (chordStyle == Arpeggio && !useVoiced && !chords.hasDirection())
        return tr("You haven't selected either direction for your melodic (arpeggiated) chords!  "
                  "Chords must be played either UP or DOWN!");
    // Starting in keys takes precedence: this branch returns either way, so a fixed starting note
    // is not tested.
    if (startKeys) {
        if (keys.isEmpty())
            return tr("You must select one or more keys!");
        return chords.keyContextError(keys);
    }
    if (startNoteRange.startFixed) {
        // The range has to take in the current chords and style before the starting note is tested
        // against it.
        setRangeContent();
        return startNoteRange.checkStartNote();
    }
    return QString();
}

void TSChoRecLevel::bindValues(TSqlQuery &query)
{
    query.bindInt(QStringLiteral("CHORD_STYLE"), chordStyle);
    query.bindBool(QStringLiteral("USE_VOICED"), useVoiced);
    query.bindBool(QStringLiteral("START_KEYS"), startKeys);
    startNoteRange.bindStartNote(query);
    chords.bindDirections(query);
}

void TSChoRecLevel::readValues(const TSqlQuery &query)
{
    chordStyle = query.valueInt(QStringLiteral("CHORD_STYLE"));
    useVoiced = topicNum == JazzTopic && query.valueBool(QStringLiteral("USE_VOICED"));
    startKeys = query.valueBool(QStringLiteral("START_KEYS"));
    startNoteRange.readStartNote(query);
    chords.readDirections(query);
}

bool TSChoRecLevel::readSubLevels(TTaskResult &result, TTopicLevelBatch &batch)
{
    if (!chords.readSubLevels(result, batch, levelNum))
        return false;
    if (!controllers.read(result, batch, levelNum))
        return false;
    // Cleared even when no keys are to be read, so that a reused level object doesn't keep its
    // earlier ones.
    keys.clear();
    if (startKeys && !readLevelKeys(keys, result, batch, levelNum))
        return false;
    return true;
}

bool TSChoRecLevel::writeSubLevels(TTaskResult &result, const QSqlDatabase &db)
{
    if (!chords.writeSubLevels(result, db, levelNum))
        return false;
    if (!controllers.write(result, db, levelNum))
        return false;
    if (startKeys && !writeLevelKeys(keys, result, db, levelNum))
        return false;
    return true;
}
