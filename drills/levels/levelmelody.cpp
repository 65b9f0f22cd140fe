/*
 * Loads, saves and checks the settings of a melody level, and copies a random choice from them
 * into a melody generator. TLevelMelodyRhythm binds and reads the scalar columns of the level row
 * and hands the tonality material to its TLevelMelody, whose items come from three sub-tables. The
 * tonality rows have to be read first, because scale degree and note set rows attach to the items
 * they create. The check methods return the first problem as text, or an empty string when they
 * find none. For the generator the tonality is drawn first, then key signature, clef and time
 * signature.
 */
#include "drills/levels/levelmelody.h"

#include "core/random.h"
#include "core/taskresult.h"
#include "database/sqlquery.h"
#include "drills/topiclevel.h"
#include "drills/topiclevelbatch.h"
#include "theory/interval.h"
#include "theory/key.h"
#include "theory/melody.h"
#include "theory/timesig.h"

// ---- TLevelMelodyTonality

void TLevelMelodyTonality::bindValues(TSqlQuery &query, int levelNum) const
{
    query.bindInt(QStringLiteral("LEVEL_DEF_NUM"), levelNum);
    query.bindInt(QStringLiteral("TONALITY_NUM"), tonality);
    query.bindInt(QStringLiteral("SCA_DEG_SELECTION"), scaleDegreeSelection);
    query.bindInt(QStringLiteral("INTERVAL_MAX"), intervalMax);
    query.bindInt(QStringLiteral("INTERVAL_REQ_1"), intervalRequired1);
    query.bindInt(QStringLiteral("INTERVAL_REQ_2"), intervalRequired2);
}

// Reuses the item for a new row. The two lists are emptied because their numbers come from other
// tables, and TLevelMelody::readSubLevels appends them after this call.
void TLevelMelodyTonality::readValues(const TSqlQuery &query)
{
    tonality = query.valueInt(QStringLiteral("TONALITY_NUM"));
    scaleDegreeSelection = query.valueInt(QStringLiteral("SCA_DEG_SELECTION"));
    intervalMax = query.valueInt(QStringLiteral("INTERVAL_MAX"));
    intervalRequired1 = query.valueInt(QStringLiteral("INTERVAL_REQ_1"));
    intervalRequired2 = query.valueInt(QStringLiteral("INTERVAL_REQ_2"));
    scaleDegrees.clear();
    noteSets.clear();
}

// Tests the note sets only: an item without scale degrees passes, one without note sets does not.
QString TLevelMelodyTonality::check() const
{
    if (noteSets.isEmpty())
        return TLevelMelody::tr("You haven't selected any scale degree GROUPs for the tonality of %1.")
            .arg(tonalityData().tonalityItem(tonality).name);
    return QString();
}

// ---- TLevelMelody

TLevelMelodyTonality *TLevelMelody::findTonality(int tonality) const
{
    for (TLevelMelodyTonality *item : *this)
        if (item->tonality == tonality)
            return item;
    return nullptr;
}

// Replaces the current items with those of the level. When a query fails it returns false and
// keeps what was read up to then, so the list is complete only after a true result.
bool TLevelMelody::readSubLevels(TTaskResult &result, TTopicLevelBatch &batch, int levelNum)
{
    clear();
    TSqlQuery query;
    if (!batch.query(result, query, levelNum, QStringLiteral("L_MELODY_TONALITY")))
        return false;
    while (query.next()) {
        // Each item joins the list before the detail rows are read, since findTonality searches
        // this same list to place them.
        auto *item = new TLevelMelodyTonality;
        item->readValues(query);
        add(item);
    }
    struct Link {
        const char *table;
        const char *column;
        QList<int> TLevelMelodyTonality::*list;
    };
    // Pairs each detail table and its number column with the member list that receives it, so one
    // loop serves both tables. A L_MELODY_SCADEG row with TONALITY_NUM 2 and SCA_DEG_NUM 5 appends
    // 5 to the scaleDegrees of the tonality 2 item.
    static const Link links[] = {
        {"L_MELODY_SCADEG", "SCA_DEG_NUM", &TLevelMelodyTonality::scaleDegrees},
        {"L_MELODY_NOTESET", "NOTESET_NUM", &TLevelMelodyTonality::noteSets},
    };
    for (const Link &link : links) {
        TSqlQuery rows;
        if (!batch.query(result, rows, levelNum, QString::fromLatin1(link.table)))
            return false;
        while (rows.next()) {
            // rows of a tonality the level does not list are dropped
            if (TLevelMelodyTonality *item = findTonality(rows.valueInt(QStringLiteral("TONALITY_NUM"))))
                (item->*link.list).append(rows.valueInt(QString::fromLatin1(link.column)));
        }
    }
    return true;
}

// Replaces the level's rows: all three tables are emptied for this level before anything is
// inserted, so entries removed from the lists also vanish from the database. It stops at the first
// failure, with the statements before it already run.
bool TLevelMelody::writeSubLevels(TTaskResult &result, const QSqlDatabase &db, int levelNum) const
{
    for (const char *table : {"L_MELODY_TONALITY", "L_MELODY_SCADEG", "L_MELODY_NOTESET"})
        if (!subLevelDelete(result, db, levelNum, QString::fromLatin1(table)))
            return false;
    // The tables are keyed by tonality: of two items of one tonality the
    // first is written, and a repeated number once.
    QList<const TLevelMelodyTonality *> written;
    // Tonalities already taken. Items with tonalities 1, 2, 1 leave the first two in written, and
    // the detail rows below follow the same selection, so the third item's lists are not stored
    // either.
    QList<int> tonalities;
    for (const TLevelMelodyTonality *item : *this)
        if (!tonalities.contains(item->tonality)) {
            tonalities.append(item->tonality);
            written.append(item);
        }
    // Prepared once and executed per item; bindValues sets every column it names again each time,
    // so no value carries over from the previous item.
    TSqlQuery query(db);
    if (!query.prepareInsert(result, QStringLiteral("L_MELODY_TONALITY")))
        return false;
    for (const TLevelMelodyTonality *item : written) {
        item->bindValues(query, levelNum);
        if (!query.exec(result))
            return false;
    }
    struct Link {
        const char *table;
        const char *column;
        QList<int> TLevelMelodyTonality::*list;
    };
    static const Link links[] = {
        {"L_MELODY_SCADEG", "SCA_DEG_NUM", &TLevelMelodyTonality::scaleDegrees},
        {"L_MELODY_NOTESET", "NOTESET_NUM", &TLevelMelodyTonality::noteSets},
    };
    for (const Link &link : links) {
        TSqlQuery insert(db);
        if (!insert.prepareInsert(result, QString::fromLatin1(link.table)))
            return false;
        for (const TLevelMelodyTonality *item : written) {
            // Level and tonality are bound once per item and stay in force while the inner loop
            // rebinds only the number column.
            insert.bindInt(QStringLiteral("LEVEL_DEF_NUM"), levelNum);
            insert.bindInt(QStringLiteral("TONALITY_NUM"), item->tonality);
            // Starts empty for each item, so the same number may be stored under two tonalities. A
            // list of 3, 5, 3 writes 3 and 5.
            QList<int> done;
            for (int value : item->*link.list) {
                if (done.contains(value))
                    continue;
                done.append(value);
                insert.bindInt(QString::fromLatin1(link.column), value);
                if (!insert.exec(result))
                    return false;
            }
        }
    }
    return true;
}

// Items are checked in list order and the first error ends the search, so later tonalities may
// still have problems of their own.
QString TLevelMelody::check() const
{
    if (isEmpty())
        return tr("You must select at least one tonality for your melodies!");
    for (const TLevelMelodyTonality *item : *this) {
        const QString error = item->check();
        if (!error.isEmpty())
            return error;
    }
    return QString();
}

// Leaves the generator untouched when there are no tonalities, and keeps its note set number when
// the drawn item has no note sets. The largest leap is passed on one lower: an intervalMax of 12
// asks for defaultIntervalForSize(11), while 0 or less gives -1.
void TLevelMelody::setGeneratorOptions(TMel_Melody &generator) const
{
    if (isEmpty())
        return;
    const TLevelMelodyTonality *item = at(randomIndex(count()));
    // Only the tonality half of the key is set here; TLevelMelodyRhythm::setGeneratorOptions adds
    // the key signature afterwards.
    generator.key.keyTonality = item->tonality;
    if (!item->noteSets.isEmpty())
        generator.noteSetNum = item->noteSets.at(randomIndex(item->noteSets.size()));
    // the default interval of that many semitones; none (-1) beyond the table
    generator.maxInterval = item->intervalMax > 0 ? defaultIntervalForSize(item->intervalMax - 1) : -1;
}

// ---- TLevelMelodyRhythm

namespace {
// Has to stay in the order of TimeSigIndex, as does the code table in timeSigOf: index 2 is
// Time44, TIME_4_4 and ts44 alike. Moving an entry in one of them would store or generate a
// different time signature than the flag says.
const char *const timeSigColumns[] = {"TIME_2_4", "TIME_3_4", "TIME_4_4", "TIME_6_8", "TIME_9_8", "TIME_12_8"};
}

// An index outside 0 to 5 gives tsNone instead of reading past the table.
int TLevelMelodyRhythm::timeSigOf(int index)
{
    static const int codes[] = {TTimeSigClass::ts24, TTimeSigClass::ts34, TTimeSigClass::ts44,
                                TTimeSigClass::ts68, TTimeSigClass::ts98, TTimeSigClass::ts128};
    return index >= 0 && index < TimeSigCount ? codes[index] : int(TTimeSigClass::tsNone);
}

TLevelMelodyRhythm::TLevelMelodyRhythm()
{
    // The array has no initializer in the class, so the flags must be cleared before 4/4 is
    // switched on. With that default a new object passes the time signature test in check().
    for (bool &flag : timeSignatures)
        flag = false;
    timeSignatures[Time44] = true;
}

// The topic number decides whether the tempi are bound and how the starting pitch is stored.
// readValues needs the same topic number to get the same settings back.
void TLevelMelodyRhythm::bindValues(TSqlQuery &query, int topicNum) const
{
    const bool sung = isSungTopic(topicNum);
    for (int i = 0; i < TimeSigCount; ++i)
        query.bindBool(QString::fromLatin1(timeSigColumns[i]), timeSignatures[i]);
    query.bindInt(QStringLiteral("NUMBER_BAR"), numberBar);
    query.bindInt(QStringLiteral("SIMP_RHYTHM_LEVEL"), simpleRhythmLevel);
    query.bindBool(QStringLiteral("SIMP_RHYTHM_REST"), simpleRhythmRests);
    query.bindBool(QStringLiteral("SIMP_RHYTHM_QUAVER_TRIPLETS"), simpleQuaverTriplets);
    query.bindInt(QStringLiteral("COMP_RHYTHM_LEVEL"), compoundRhythmLevel);
    query.bindBool(QStringLiteral("COMP_RHYTHM_REST"), compoundRhythmRests);
    // For topics 244 and 245 both tempo parameters stay unbound.
    if (!sung) {
        query.bindInt(QStringLiteral("SIMP_TEMPO"), simpleTempo);
        query.bindInt(QStringLiteral("COMP_TEMPO"), compoundTempo);
    }
    query.bindBool(QStringLiteral("DISPLAY_FIRST_NOTE"), displayFirstNote);
    query.bindBool(QStringLiteral("PLAY_FIRST_NOTE"), playFirstNote);
    query.bindBool(QStringLiteral("STUDENT_PLAYBACK"), studentPlayback);
    clefs.bindValues(query);
    keySet.bindValues(query);
    startingPitch.bindValue(query, sung);
    // No field stands behind these three columns; they are written as 0 and readValues does not
    // read them.
    query.bindInt(QStringLiteral("TIME_3_8"), 0);
    query.bindInt(QStringLiteral("SIMP_RHYTHM_ANACRUSIS"), 0);
    query.bindInt(QStringLiteral("COMP_RHYTHM_ANACRUSIS"), 0);
}

void TLevelMelodyRhythm::readValues(const TSqlQuery &query, int topicNum)
{
    const bool sung = isSungTopic(topicNum);
    for (int i = 0; i < TimeSigCount; ++i)
        timeSignatures[i] = query.valueBool(QString::fromLatin1(timeSigColumns[i]));
    numberBar = query.valueInt(QStringLiteral("NUMBER_BAR"));
    simpleRhythmLevel = query.valueInt(QStringLiteral("SIMP_RHYTHM_LEVEL"));
    simpleRhythmRests = query.valueBool(QStringLiteral("SIMP_RHYTHM_REST"));
    simpleQuaverTriplets = query.valueBool(QStringLiteral("SIMP_RHYTHM_QUAVER_TRIPLETS"));
    compoundRhythmLevel = query.valueInt(QStringLiteral("COMP_RHYTHM_LEVEL"));
    compoundRhythmRests = query.valueBool(QStringLiteral("COMP_RHYTHM_REST"));
    // For the sung topics the tempi keep the values they had before the call, which is 60 in a new
    // object.
    if (!sung) {
        simpleTempo = query.valueInt(QStringLiteral("SIMP_TEMPO"));
        compoundTempo = query.valueInt(QStringLiteral("COMP_TEMPO"));
    }
    displayFirstNote = query.valueBool(QStringLiteral("DISPLAY_FIRST_NOTE"));
    playFirstNote = query.valueBool(QStringLiteral("PLAY_FIRST_NOTE"));
    studentPlayback = query.valueBool(QStringLiteral("STUDENT_PLAYBACK"));
    clefs.readValues(query);
    keySet.readValues(query);
    startingPitch.readValue(query, sung);
}

int TLevelMelodyRhythm::timeSignatureCount() const
{
    int n = 0;
    for (bool flag : timeSignatures)
        n += flag ? 1 : 0;
    return n;
}

// Tests clefs, key signatures, tonalities and time signatures in that order and reports the first
// failure. Bars, rhythm levels and tempi are not tested.
QString TLevelMelodyRhythm::check() const
{
    if (clefs.selectedCount() == 0)
        return tr("You must select at least one clef for your melodies!");
    if (keySet.selectedCount() == 0)
        return tr("You must select at least one key signature!");
    const QString error = melody.check();
    if (!error.isEmpty())
        return error;
    if (timeSignatureCount() == 0)
        return tr("You must select at least one time signature for your melodies!");
    return QString();
}

// Fills the generator in stages and may stop early. Without a clef, the clef, time signature, bars
// and rhythm options keep their earlier values, although tonality and key signature have already
// been set.
void TLevelMelodyRhythm::setGeneratorOptions(TMel_Melody &generator) const
{
    melody.setGeneratorOptions(generator);
    const QPair<int, bool> key = keySet.randomKeySignature();
    generator.key.keySignature = TKeySignature(key.first, key.second);
    const int clef = clefs.randomClef();
    if (clef == TLevelClefs::NoClef)
        return;
    generator.clef = clef;
    // Collects the codes of the set flags so the draw is made among selected signatures only. With
    // 3/4 and 6/8 selected the list has two entries and randomIndex picks one of them.
    QList<int> sigs;
    for (int i = 0; i < TimeSigCount; ++i)
        if (timeSignatures[i])
            sigs.append(timeSigOf(i));
    if (sigs.isEmpty())
        return;
    generator.timeSig = TTimeSig(sigs.at(randomIndex(sigs.size())));
    generator.numBars = numberBar;
    // The drawn time signature selects which rhythm settings apply: 6/8 takes the compound level
    // and rests, 4/4 the simple ones. Quaver triplets are a simple-time option, so the flag is
    // cleared for compound time in case the generator still holds it from an earlier use.
    if (timeSigData().timeSigItem(generator.timeSig).compound) {
        generator.rhythmLevel = compoundRhythmLevel;
        generator.useRests = compoundRhythmRests;
        generator.useTripletQuavers = false;
    } else {
        generator.rhythmLevel = simpleRhythmLevel;
        generator.useRests = simpleRhythmRests;
        generator.useTripletQuavers = simpleQuaverTriplets;
    }
}
