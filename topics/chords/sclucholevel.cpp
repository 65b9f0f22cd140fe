/*
 * Holds one setting, the number of chords, and carries it between the level and its CHORDS column.
 */
#include "topics/chords/sclucholevel.h"

#include "database/sqlquery.h"

TSCluChoLevel::TSCluChoLevel(QObject *parent) : TTopicLevel(parent) {}

QString TSCluChoLevel::check()
{
    if (chords == 0)
        return tr("You haven't selected the number of chords!");
    return QString();
}

void TSCluChoLevel::bindValues(TSqlQuery &query)
{
    query.bindInt(QStringLiteral("CHORDS"), chords);
    // The column is kept for stored files; no level uses it.
    query.bindBool(QStringLiteral("FIRST_NOTE_GONE"), false);
}

void TSCluChoLevel::readValues(const TSqlQuery &query)
{
    chords = query.valueInt(QStringLiteral("CHORDS"));
}

// Gives a usable level at once, since the initial count of 0 would be refused by check.
void TSCluChoLevel::setDefaults()
{
    chords = 3;
}
