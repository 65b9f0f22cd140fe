/*
 * Checks a melody comparison level and moves its settings between the object and the database.
 * Plain settings go through named columns, while the melody block binds and reads its own values
 * on the same query, given the topic number, and loads and saves its sub-records by level number.
 * The column table follows the order of the QuestionType enum, so one index serves both flag and
 * column.
 */
#include "topics/pitch/smelcomlevel.h"

#include "database/sqlquery.h"

namespace {
const char *const kQuestionColumns[] = {"QTYPE_HIGHLIGHT", "QTYPE_SAMEORDIFF", "QTYPE_NOTATE"};
}

TSMelComLevel::TSMelComLevel(QObject *parent) : TTopicLevel(parent) {}

// The rules are tested in order and the first one broken gives the message. As many alterations as
// bars still pass: 4 in 4 bars is accepted, 5 is refused.
QString TSMelComLevel::check()
{
    if (!questionTypes[Highlight] && !questionTypes[SameOrDiff] && !questionTypes[Notate])
        return tr("You must select at least one question type!");
    if (numAlterations > melody.numberBar)
        return tr("Your number of alterations must not exceed the number of bars.");
    // No alteration would still have to be found and marked.
    if (numAlterations < 1 && (questionTypes[Highlight] || questionTypes[Notate]))
        return tr("You must select at least one alteration.");
    // A unison change leaves no pitch to alter.
    if (maxInterval < 1)
        return tr("The maximum interval change must be at least a minor 2nd.");
    return melody.check();
}

void TSMelComLevel::bindValues(TSqlQuery &query)
{
    for (int i = 0; i < QuestionTypeCount; ++i)
        query.bindBool(QLatin1String(kQuestionColumns[i]), questionTypes[i]);
    query.bindBool(QStringLiteral("DISPLAY_NUMBER_ALTERATIONS"), displayNumberAlterations);
    query.bindInt(QStringLiteral("NUM_ALTERATIONS"), numAlterations);
    query.bindInt(QStringLiteral("MAX_INTERVAL"), maxInterval);
    melody.bindValues(query, TopicNum);
}

void TSMelComLevel::readValues(const TSqlQuery &query)
{
    for (int i = 0; i < QuestionTypeCount; ++i)
        questionTypes[i] = query.valueBool(QLatin1String(kQuestionColumns[i]));
    displayNumberAlterations = query.valueBool(QStringLiteral("DISPLAY_NUMBER_ALTERATIONS"));
    numAlterations = query.valueInt(QStringLiteral("NUM_ALTERATIONS"));
    // A stored 15 becomes 12, while a stored 0 is kept here and left for check() to refuse.
    maxInterval = qBound(0, query.valueInt(QStringLiteral("MAX_INTERVAL")), 12);
    melody.readValues(query, TopicNum);
}

bool TSMelComLevel::readSubLevels(TTaskResult &result, TTopicLevelBatch &batch)
{
    return melody.readSubLevels(result, batch, levelNum);
}

bool TSMelComLevel::writeSubLevels(TTaskResult &result, const QSqlDatabase &db)
{
    return melody.writeSubLevels(result, db, levelNum);
}
