/*
 * Loads the recorded cadences from the database into one shared list and picks a random one that
 * fits a filter. load has to succeed before randomFile can find anything; randomFile then hands
 * out pointers to the list's own records, which a later load replaces.
 */
#include "theory/cadencefiles.h"

#include "core/random.h"
#include "core/taskresult.h"
#include "database/sqlquery.h"
#include "theory/key.h"

#include <QSqlRecord>

TCadenceMidiFileList &TCadenceMidiFileList::instance()
{
    static TCadenceMidiFileList list;
    return list;
}

bool TCadenceMidiFileList::load(TTaskResult &result, const QSqlDatabase &db)
{
    // Emptied before the query runs, so a failed query leaves an empty list rather than the old
    // records.
    clear();
    TSqlQuery query(db);
    if (!query.exec(result, QStringLiteral("SELECT * FROM C_CADENCE_MIDI_FILES c order by c.FILENAME")))
        return false;
    const QSqlRecord r = query.record();
    // Column positions are looked up once here instead of by name for each row.
    auto col = [&r](const char *name) { return r.indexOf(QLatin1String(name)); };
    const int cName = col("FILENAME"), cUk1 = col("UK_ID_1"), cUk2 = col("UK_ID_2");
    const int cPerf1 = col("USA_PERF_AUTH_ID_1"), cPerf2 = col("USA_PERF_AUTH_ID_2");
    const int cAuth1 = col("USA_AUTH_ID_1"), cAuth2 = col("USA_AUTH_ID_2");
    const int cChord1 = col("CHORD_NUM_ID_1"), cChord2 = col("CHORD_NUM_ID_2");
    const int cMajor = col("MAJOR"), cMelody = col("MELODY"), cXml = col("XML_BLOB"), cPiano = col("IS_PIANO");
    while (query.next()) {
        auto *f = new TCadenceMidiFile;
        f->fileName = query.valueString(cName);
        f->ukId1 = query.valueInt(cUk1);
        f->ukId2 = query.valueInt(cUk2);
        f->usaPerfAuthId1 = query.valueInt(cPerf1);
        f->usaPerfAuthId2 = query.valueInt(cPerf2);
        f->usaAuthId1 = query.valueInt(cAuth1);
        f->usaAuthId2 = query.valueInt(cAuth2);
        f->chordNumId1 = query.valueInt(cChord1);
        f->chordNumId2 = query.valueInt(cChord2);
        f->major = query.valueBool(cMajor);
        f->melody = query.valueBool(cMelody);
        f->xml = query.valueAt(cXml).toByteArray();
        f->isPiano = query.valueBool(cPiano);
        add(f);
    }
    return true;
}

const TCadenceMidiFile *TCadenceMidiFileList::randomFile(const TCadenceFilter &filter) const
{
    QList<const TCadenceMidiFile *> matches;
    for (const TCadenceMidiFile *f : items) {
        if (f->major != filter.useMajor || f->melody != filter.useMelody)
            continue;
        // The chord numbers are the default pair. With useNames the pair comes from the columns of
        // the chosen terminology, where a value other than 0 or 1 takes the usaAuthId pair.
        int a = f->chordNumId1, b = f->chordNumId2;
        if (filter.useNames) {
            if (filter.terminology == 0) {
                a = f->ukId1;
                b = f->ukId2;
            } else if (filter.terminology == 1) {
                a = f->usaPerfAuthId1;
                b = f->usaPerfAuthId2;
            } else {
                a = f->usaAuthId1;
                b = f->usaAuthId2;
            }
        }
        // The order counts: a recording with the pair 5, 1 does not match a filter asking for 1,
        // 5.
        if (a == filter.cadType1 && b == filter.cadType2)
            matches.append(f);
    }
    if (matches.isEmpty())
        return nullptr;
    return matches.at(randomIndex(matches.size()));
}
