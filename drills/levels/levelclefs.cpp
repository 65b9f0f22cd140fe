/*
 * Moves a level's clef choices to and from its record and picks one of them for a question. Set
 * voiceClefOffered before reading or binding, because it decides whether the voice clef takes
 * part.
 */
#include "drills/levels/levelclefs.h"

#include <QList>

#include "database/sqlquery.h"
#include "core/random.h"

void TLevelClefs::bindValues(TSqlQuery &query) const
{
    query.bindBool(QStringLiteral("CLEF_TREBLE"), treble);
    query.bindBool(QStringLiteral("CLEF_ALTO"), alto);
    query.bindBool(QStringLiteral("CLEF_TENOR"), tenor);
    query.bindBool(QStringLiteral("CLEF_BASS"), bass);
    if (voiceClefOffered)
        query.bindBool(QStringLiteral("CLEF_VOICE"), voice);
}

void TLevelClefs::readValues(const TSqlQuery &query)
{
    treble = query.valueBool(QStringLiteral("CLEF_TREBLE"));
    alto = query.valueBool(QStringLiteral("CLEF_ALTO"));
    tenor = query.valueBool(QStringLiteral("CLEF_TENOR"));
    bass = query.valueBool(QStringLiteral("CLEF_BASS"));
    if (voiceClefOffered)
        voice = query.valueBool(QStringLiteral("CLEF_VOICE"));
}

int TLevelClefs::selectedCount() const
{
    // A voice flag left on does not count while that clef is not offered: treble and voice set
    // then give 1.
    return int(treble) + int(alto) + int(tenor) + int(bass) + int(voiceClefOffered && voice);
}

int TLevelClefs::randomClef() const
{
    // Holds clef codes, not positions: alto and bass selected give 2, 1.
    QList<int> clefs;
    if (treble)
        clefs << Treble;
    if (alto)
        clefs << Alto;
    if (tenor)
        clefs << Tenor;
    if (bass)
        clefs << Bass;
    if (voiceClefOffered && voice)
        clefs << Voice;
    return clefs.isEmpty() ? NoClef : clefs.at(randomIndex(clefs.size()));
}
