/*
 * Keeps the settings of a pitch imitation level and copies them to and from its database row, with
 * the pitch set handling its own values.
 */
#include "topics/pitch/spitimilevel.h"

#include "database/sqlquery.h"

TSPitImiLevel::TSPitImiLevel(QObject *parent) : TTopicLevel(parent) {}

QString TSPitImiLevel::check()
{
    // With no pitch class selected the drill has no candidate notes and cannot make a question.
    if (notes.selectedCount() == 0)
        return tr("At least one note should be allowed!");
    return QString();
}

void TSPitImiLevel::bindValues(TSqlQuery &query)
{
    notes.bindValues(query, false);
    // Each column name must match the one in readValues, or the setting is lost between saving and
    // loading.
    query.bindBool(QStringLiteral("DISPLAYNOTE"), displayNote);
    query.bindBool(QStringLiteral("OCTAVES"), octaves);
    query.bindBool(QStringLiteral("DISPLAYSTAFF"), displayStaff);
    query.bindBool(QStringLiteral("VOCALRANGE"), vocalRange);
    query.bindInt(QStringLiteral("INSTRUMENT"), instrument);
}

void TSPitImiLevel::readValues(const TSqlQuery &query)
{
    notes.readValues(query, false);
    displayNote = query.valueBool(QStringLiteral("DISPLAYNOTE"));
    octaves = query.valueBool(QStringLiteral("OCTAVES"));
    displayStaff = query.valueBool(QStringLiteral("DISPLAYSTAFF"));
    vocalRange = query.valueBool(QStringLiteral("VOCALRANGE"));
    instrument = query.valueInt(QStringLiteral("INSTRUMENT"));
}
