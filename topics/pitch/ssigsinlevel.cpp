/*
 * Holds the settings of a sight-singing level and moves them to and from the database. The level's
 * own row goes through bindValues and readValues, while the melody and answer device records go
 * through readSubLevels and writeSubLevels, keyed by levelNum.
 */
#include "topics/pitch/ssigsinlevel.h"

#include "database/sqlquery.h"

TSSigSinLevel::TSSigSinLevel(QObject *parent) : TTopicLevel(parent)
{
    // The reset comes first, since it would undo the devices switched on below.
    controllers.reset();
    // A new level allows every answer device, so solfege shows.
    controllers.pianoAllowed = controllers.guitarAllowed = true;
    controllers.solfegeAllowed = controllers.midiInAllowed = true;
    controllers.anyAllowed = true;
    melody.clefs.voiceClefOffered = true;
}

QString TSSigSinLevel::check()
{
    // The melody's own error is reported first; the number of pitches is looked at only when the
    // melody is valid.
    const QString error = melody.check();
    if (!error.isEmpty())
        return error;
    if (numPitches < MinPitches || numPitches > MaxPitches)
        return tr("Number of pitches must be in the range %1 to %2.").arg(MinPitches).arg(MaxPitches);
    return QString();
}

void TSSigSinLevel::bindValues(TSqlQuery &query)
{
    query.bindBool(QStringLiteral("DIFFERENT_OCTAVE_OK"), differentOctaveOk);
    query.bindBool(QStringLiteral("GIVE_FEEDBACK"), giveFeedback);
    query.bindInt(QStringLiteral("NUM_PITCHES"), numPitches);
    melody.bindValues(query, TopicNum);
    // Stored as false for each level of this kind; readValues does not read it back.
    query.bindBool(QStringLiteral("ALLOW_KEYBOARDMIDI"), false);
}

void TSSigSinLevel::readValues(const TSqlQuery &query)
{
    differentOctaveOk = query.valueBool(QStringLiteral("DIFFERENT_OCTAVE_OK"));
    giveFeedback = query.valueBool(QStringLiteral("GIVE_FEEDBACK"));
    numPitches = query.valueInt(QStringLiteral("NUM_PITCHES"));
    melody.readValues(query, TopicNum);
    // The melodies are always in 4/4.
    melody.selectDefaultTimeSignature();
}

bool TSSigSinLevel::readSubLevels(TTaskResult &result, TTopicLevelBatch &batch)
{
    return melody.readSubLevels(result, batch, levelNum) && controllers.read(result, batch, levelNum);
}

bool TSSigSinLevel::writeSubLevels(TTaskResult &result, const QSqlDatabase &db)
{
    // The controllers are written only if the melody was, so a failure stops at the first block
    // and is returned to the caller.
    return melody.writeSubLevels(result, db, levelNum) && controllers.write(result, db, levelNum);
}
