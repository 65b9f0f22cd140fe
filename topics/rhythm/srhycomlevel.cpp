/*
 * Checks the settings of a rhythm comparison level and moves them to and from database columns.
 * bindValues and readValues must agree on the column names, so a setting that is added or renamed
 * has to change in both. The rhythm block is not among these columns; it travels through the
 * sub-level calls of the class.
 */
#include "topics/rhythm/srhycomlevel.h"

#include "database/sqlquery.h"

TSRhyComLevel::TSRhyComLevel(QObject *parent) : TTopicLevel(parent)
{
    rhythm.setAvailableTimeSigs();
}

// Reports the first problem found. Zero alterations are accepted when same or different is the
// only type chosen, since the other two types need a change to find.
QString TSRhyComLevel::check()
{
    if (!questionTypes[QTypeHighlight] && !questionTypes[QTypeSameOrDiff] && !questionTypes[QTypeNotate])
        return tr("You must select at least one question type!");
    if (numAlterations <= 0 && (questionTypes[QTypeHighlight] || questionTypes[QTypeNotate]))
        return tr("You must select at least one alteration for highlight or notate question types.");
    // A changed rhythm needs at least two note values to draw from.
    return rhythm.check(1, 2);
}

void TSRhyComLevel::bindValues(TSqlQuery &query)
{
    query.bindBool(QStringLiteral("QTYPE_HIGHLIGHT"), questionTypes[QTypeHighlight], false, false);
    query.bindBool(QStringLiteral("QTYPE_SAMEORDIFF"), questionTypes[QTypeSameOrDiff], false, false);
    query.bindBool(QStringLiteral("QTYPE_NOTATE"), questionTypes[QTypeNotate], false, false);
    query.bindBool(QStringLiteral("DISPLAY_NUMBER_ALTERATIONS"), displayNumberAlterations, false, false);
    query.bindInt(QStringLiteral("NUM_ALTERATIONS"), numAlterations, false, 0);
}

void TSRhyComLevel::readValues(const TSqlQuery &query)
{
    questionTypes[QTypeHighlight] = query.valueBool(QStringLiteral("QTYPE_HIGHLIGHT"));
    questionTypes[QTypeSameOrDiff] = query.valueBool(QStringLiteral("QTYPE_SAMEORDIFF"));
    questionTypes[QTypeNotate] = query.valueBool(QStringLiteral("QTYPE_NOTATE"));
    displayNumberAlterations = query.valueBool(QStringLiteral("DISPLAY_NUMBER_ALTERATIONS"));
    numAlterations = query.valueInt(QStringLiteral("NUM_ALTERATIONS"));
}
