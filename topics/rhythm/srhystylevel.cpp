/*
 * Keeps one flag per rhythm style, checks that enough are chosen and moves the flags to and from
 * the level's database columns.
 */
#include "topics/rhythm/srhystylevel.h"

#include "database/sqlquery.h"
#include "theory/rhythmfragment.h"

static_assert(TSRhyStyLevel::StyleCount == TRhythmStyleData::STYLE_COUNT, "one style table");

namespace {

// The position is the style index, so styles[2] is stored under WALTZ. Reordering the names would
// attach stored flags to other styles.
const char *const kColumns[TSRhyStyLevel::StyleCount] = {
    "ROCK_BALLAD_128", "ROCK_EVEN8", "WALTZ", "DISCO", "REGGAE", "ROCK_SHUFFLE", "EARLY_JAZZ", "RAP", "SWING",
    "BOSSA_NOVA", "CHA_CHA", "TANGO", "JAZZ_WALTZ", "SAMBA", "RHUMBA", "CARRIBBEAN", "MAMBO"};

} // namespace

TSRhyStyLevel::TSRhyStyLevel(QObject *parent) : TTopicLevel(parent)
{
    for (bool &s : styles)
        s = false;
}

QString TSRhyStyLevel::styleColumn(int index)
{
    return index >= 0 && index < StyleCount ? QLatin1String(kColumns[index]) : QString();
}

QString TSRhyStyLevel::check()
{
    int n = 0;
    for (bool s : styles)
        n += s ? 1 : 0;
    // One style leaves nothing to tell apart; two give an empty text, meaning the level is valid.
    return n < 2 ? tr("You must select at least two rhythm styles!") : QString();
}

void TSRhyStyLevel::bindValues(TSqlQuery &query)
{
    for (int i = 0; i < StyleCount; ++i)
        query.bindBool(styleColumn(i), styles[i]);
}

void TSRhyStyLevel::readValues(const TSqlQuery &query)
{
    for (int i = 0; i < StyleCount; ++i)
        styles[i] = query.valueBool(styleColumn(i).toLower());
}
