#include "topics/rhythm/srhystylevel.h"

#include "database/sqlquery.h"

namespace {

const char *const kColumns[TSRhyStyLevel::StyleCount] = {
    "ROCK_BALLAD_128", "ROCK_EVEN8", "WALTZ", "DISCO", "REGGAE", "ROCK_SHUFFLE", "EARLY_JAZZ", "RAP", "SWING",
    "BOSSA_NOVA", "CHA_CHA", "TANGO", "JAZZ_WALTZ", "SAMBA", "RHUMBA", "CARRIBBEAN", "MAMBO"};

const char *const kCaptions[TSRhyStyLevel::StyleCount] = {
    "Rock (ballad 12/8)", "Rock (even 8ths)", "Waltz", "Disco / Dance", "Reggae", "Rock (shuffle)",
    "Early Jazz", "Rap / Hiphop", "Swing", "Bossa Nova", "Cha-Cha", "Tango", "Jazz Waltz", "Samba",
    "Rhumba", "Carribbean", "Mambo"};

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

const char *TSRhyStyLevel::styleCaption(int index)
{
    return index >= 0 && index < StyleCount ? kCaptions[index] : "";
}

QString TSRhyStyLevel::check()
{
    int n = 0;
    for (bool s : styles)
        n += s ? 1 : 0;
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
