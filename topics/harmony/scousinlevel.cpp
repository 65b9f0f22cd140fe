/*
 * Checks a level's settings and moves them to and from its database row. bindValues and readValues
 * must use the same column names, or a saved setting is not read back.
 */
#include "topics/harmony/scousinlevel.h"

#include "database/sqlquery.h"

TSCouSinLevel::TSCouSinLevel(QObject *parent) : TTopicLevel(parent) {}

void TSCouSinLevel::prepareRangeCheck()
{
    // The width check needs this span, so check() calls this method first, and so does the level
    // editor before it opens the range dialog.
    startNoteRange.contentSpan = 12;
    startNoteRange.spanUp = true;
    startNoteRange.spanDown = false;
}

QString TSCouSinLevel::check()
{
    if (!questions[0] && !questions[1])
        return tr("You haven't selected to sing either the top or bottom line!");
    // 3 and 8 both pass, while 2, the value a new level starts with, is refused.
    if (numChords < 3 || numChords > 8)
        return tr("You haven't selected the number of chords!");
    if (startNoteRange.rangeType() == 3) {
        prepareRangeCheck();
        const QString width = startNoteRange.checkRangeWidth();
        if (!width.isEmpty())
            return width;
    }
    return QString();
}

void TSCouSinLevel::bindValues(TSqlQuery &query)
{
    for (int i = 0; i < 2; ++i)
        query.bindBool(QStringLiteral("QUESTION_%1").arg(i + 1), questions[i]);
    query.bindInt(QStringLiteral("NUM_CHORD"), numChords);
    startNoteRange.bindRange(query);
}

void TSCouSinLevel::readValues(const TSqlQuery &query)
{
    for (int i = 0; i < 2; ++i)
        questions[i] = query.valueBool(QStringLiteral("QUESTION_%1").arg(i + 1));
    numChords = query.valueInt(QStringLiteral("NUM_CHORD"));
    startNoteRange.readRange(query);
}
