/*
 * Keeps the settings of one pitch dictation level and moves them between the object, its database
 * row and its sub-level records. The melody settings object does its own checking, binding and
 * reading, and the level adds its own fields around those calls. Row values and sub-levels travel
 * by separate pairs of methods, the sub-levels being keyed by levelNum.
 */
#include "topics/pitch/spitdiclevel.h"

#include "database/sqlquery.h"
#include "theory/melody.h"
#include "theory/rhythmgenerator.h"

TSPitDicLevel::TSPitDicLevel(QObject *parent) : TTopicLevel(parent)
{
    controllers.reset();
    controllers.defaultController = -1;
    controllers.disableOtherEntry = false;
}

QString TSPitDicLevel::check()
{
    // The melody's message comes first, so one error is reported at a time; an empty string means
    // the level is valid.
    const QString error = melody.check();
    if (!error.isEmpty())
        return error;
    if (!placeOnStaff && !scaleDegree)
        return tr("You must select at least one question type!");
    if (numPitches < MinPitches || numPitches > MaxPitches)
        return tr("Number of pitches must be in the range %1 to %2.").arg(MinPitches).arg(MaxPitches);
    return QString();
}

void TSPitDicLevel::bindValues(TSqlQuery &query)
{
    query.bindBool(QStringLiteral("QTYPE_PLACE_ON_STAFF"), placeOnStaff);
    query.bindBool(QStringLiteral("QTYPE_SCALE_DEGREE"), scaleDegree);
    query.bindInt(QStringLiteral("NUM_PITCHES"), numPitches);
    melody.bindValues(query, TopicNum);
    // The devices live in L_CONTROLLER; the old flag is kept false.
    query.bindBool(QStringLiteral("ALLOW_KEYBOARDMIDI"), false);
}

void TSPitDicLevel::readValues(const TSqlQuery &query)
{
    placeOnStaff = query.valueBool(QStringLiteral("QTYPE_PLACE_ON_STAFF"));
    scaleDegree = query.valueBool(QStringLiteral("QTYPE_SCALE_DEGREE"));
    numPitches = query.valueInt(QStringLiteral("NUM_PITCHES"));
    melody.readValues(query, TopicNum);
    // Every question is in 4/4, whatever the row holds.
    melody.selectDefaultTimeSignature();
}

bool TSPitDicLevel::readSubLevels(TTaskResult &result, TTopicLevelBatch &batch)
{
    // The && stops at the first failure, so the controllers are not read once the melody has
    // failed.
    return melody.readSubLevels(result, batch, levelNum) && controllers.read(result, batch, levelNum);
}

bool TSPitDicLevel::writeSubLevels(TTaskResult &result, const QSqlDatabase &db)
{
    return melody.writeSubLevels(result, db, levelNum) && controllers.write(result, db, levelNum);
}

void TSPitDicLevel::setGeneratorOptions(TMel_Melody &generator) const
{
    melody.setGeneratorOptions(generator);
}

void TSPitDicLevel::setRhythmOptions(TRhythmGenerator &rhythm) const
{
    rhythm.timeSig = TTimeSig(TTimeSigClass::ts44);
    rhythm.grouping = QStringLiteral("S");
    rhythm.syncopation = false;
    rhythm.anacrusis = false;
    rhythm.useSpecificFragments = false;
    rhythm.tupletFragments.clear();
    rhythm.allowedDurations = {TDuration(2)};
    // Two half notes fill a 4/4 bar, so 5 pitches get 4 bars with room for 8, and the maximum of
    // 16 exactly fills 8 bars.
    rhythm.numBars = barsFor(numPitches);
}
