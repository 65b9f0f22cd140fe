/*
 * Forwards checking, storing and loading of a level to its melody block, which receives the topic
 * number for the level's row and the level number for its sub-level records.
 */
#include "topics/pitch/smeldiclevel.h"

#include "database/sqlquery.h"

TSMelDicLevel::TSMelDicLevel(QObject *parent) : TTopicLevel(parent) {}

QString TSMelDicLevel::check()
{
    return melody.check();
}

void TSMelDicLevel::bindValues(TSqlQuery &query)
{
    melody.bindValues(query, TopicNum);
}

void TSMelDicLevel::readValues(const TSqlQuery &query)
{
    melody.readValues(query, TopicNum);
}

bool TSMelDicLevel::readSubLevels(TTaskResult &result, TTopicLevelBatch &batch)
{
    return melody.readSubLevels(result, batch, levelNum);
}

bool TSMelDicLevel::writeSubLevels(TTaskResult &result, const QSqlDatabase &db)
{
    return melody.writeSubLevels(result, db, levelNum);
}
