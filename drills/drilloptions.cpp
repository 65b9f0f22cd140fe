/*
 * Loads, stores and draws from one set of drill options spread over four tables. read runs one
 * query per table, has the column positions located once per result and passes each row to the
 * matching read method. save writes only the tables whose modified mark is set, and gives a set
 * without a number a new one first. Both clear the marks only at their very end. The drawing
 * methods pick among the allowed values afresh at each call, so a caller that needs one consistent
 * choice has to keep the result.
 */
#include "drills/drilloptions.h"

#include <QCoreApplication>
#include <QSqlRecord>

#include "database/savesnapshot.h"
#include "database/sqlquery.h"
#include "core/random.h"
#include "core/taskresult.h"
#include "sound/sources/midiinstruments.h"

namespace {

// Gives the messages below the translation context TDrillOptions, which is no QObject and has no
// tr of its own.
struct TDrillOptionsTexts
{
    Q_DECLARE_TR_FUNCTIONS(TDrillOptions)
};

// The order is that of the last index of solfege.syllables: 0 plain, 1 sharp, 2 flat. Reading and
// saving both depend on it.
const char *const solfegeKinds[3] = {"BASE", "SHARP", "FLAT"};

// Degrees count from 1 in the column names: variant 1 with degree 5 gives SHARP5. Callers that
// loop from 0 add 1.
QString solfegeColumn(int variant, int degree)
{
    return QLatin1String(solfegeKinds[variant]) + QString::number(degree);
}

} // namespace

void TDrillOptionsFields::locate(const QSqlRecord &r)
{
    drillOptionsNum = r.indexOf(QStringLiteral("DRILL_OPTIONS_NUM"));
    rhythmUS = r.indexOf(QStringLiteral("RHYTHM_US"));
    rhythmUK = r.indexOf(QStringLiteral("RHYTHM_UK"));
    solfegeDoStyle = r.indexOf(QStringLiteral("SOLFEGE_DO_STYLE"));
    instrumentNumber = r.indexOf(QStringLiteral("INSTRUMENT_NUMBER"));
    randomInstrument = r.indexOf(QStringLiteral("RANDOM_INSTRUMENT"));
    drumNumber = r.indexOf(QStringLiteral("DRUM_NUMBER"));
    drumNumberTap = r.indexOf(QStringLiteral("DRUM_NUMBER_TAP"));
    drumNumberTapLeft = r.indexOf(QStringLiteral("DRUM_NUMBER_TAP_LEFT"));
    drumNumberTapRight = r.indexOf(QStringLiteral("DRUM_NUMBER_TAP_RIGHT"));
    metronomeStart = r.indexOf(QStringLiteral("METRONOME_START"));
    metronomeBeat = r.indexOf(QStringLiteral("METRONOME_BEAT"));
    cadenceTerminology = r.indexOf(QStringLiteral("CADENCE_TERMINOLOGY"));
}

void TDrillSolfegeFields::locate(const QSqlRecord &r)
{
    syllablesMovable = r.indexOf(QStringLiteral("SYLLABLES_MOVABLE"));
    for (int d = 0; d < 7; ++d) {
        base[d] = r.indexOf(solfegeColumn(0, d + 1));
        sharp[d] = r.indexOf(solfegeColumn(1, d + 1));
        flat[d] = r.indexOf(solfegeColumn(2, d + 1));
    }
}

void TDrillChordSymbolFields::locate(const QSqlRecord &r)
{
    symbolNum = r.indexOf(QStringLiteral("SYMBOL_NUM"));
    enabled = r.indexOf(QStringLiteral("ENABLED"));
}

void TDrillGroupingFields::locate(const QSqlRecord &r)
{
    timeSigNum = r.indexOf(QStringLiteral("TIME_SIG_NUM"));
    groupingNum = r.indexOf(QStringLiteral("GROUPING_NUM"));
}

TDrillOptions::TDrillOptions() = default;

void TDrillOptions::keepPending(TSaveSnapshot &snapshot)
{
    snapshot.keepValue(number);
    snapshot.keepValue(optionsModified);
    snapshot.keepValue(solfegeModified);
    snapshot.keepValue(chordSymbolsModified);
    snapshot.keepValue(groupingsModified);
}

bool TDrillOptions::isModified() const
{
    return optionsModified || solfegeModified || chordSymbolsModified || groupingsModified;
}

void TDrillOptions::setAllModified(bool modified)
{
    optionsModified = modified;
    solfegeModified = modified;
    chordSymbolsModified = modified;
    groupingsModified = modified;
}

// With both namings allowed each call draws one at random; with one allowed the result is fixed.
// With neither it is false, though readOptionsRow turns that case into US names.
bool TDrillOptions::chooseUSRhythmNames() const
{
    if (!rhythmUS)
        return false;
    return rhythmUK ? randomBool() : true;
}

int TDrillOptions::instrument() const
{
    // A random program is drawn at each call, so two calls for one question can give two
    // instruments.
    return randomInstrument ? randomMidiProgram() : instrumentNumber;
}

int TDrillOptions::randomGrouping(TTimeSig timeSig) const
{
    // value gives an empty list for a time signature without an entry and, unlike operator[], adds
    // none to the map.
    const QList<int> allowed = groupings.value(timeSig);
    if (!allowed.isEmpty())
        return allowed.at(randomIndex(allowed.size()));
    const TTimeSigItem &item = timeSigData().timeSigItem(timeSig);
    // The result is a grouping's number, not its position in the list; -1 stands for no grouping
    // at all.
    return item.groupings.isEmpty() ? -1 : item.groupings.first()->num;
}

QString TDrillOptions::randomGroupingText(TTimeSig timeSig) const
{
    // a grouping text in every case, never a beaming text (another unit)
    if (groupings.value(timeSig).isEmpty())
        return timeSigData().timeSigItem(timeSig).defaultGrouping();
    return timeSigData().timeSigItem(timeSig).groupingTextsOf(randomGrouping(timeSig)).beat;
}

QList<int> TDrillOptions::randomGroupings() const
{
    // The position in the list is the time signature's enum value, which groupingText uses to find
    // the entry again. Each signature therefore needs its place, even when its grouping is -1.
    QList<int> list;
    for (int ts = 0; ts < TTimeSigClass::NUM_TIME_SIGS_EXCL_NONE_MIXED; ++ts)
        list.append(randomGrouping(static_cast<TTimeSig>(ts)));
    return list;
}

// Reads a list made by randomGroupings, so that one draw can serve several lookups. A time
// signature outside the list, or any signature with an empty list, gets the default grouping.
QString TDrillOptions::groupingText(const QList<int> &list, TTimeSig timeSig)
{
    const int index = static_cast<int>(timeSig);
    if (index < 0 || index >= list.size())
        return timeSigData().timeSigItem(timeSig).defaultGrouping();
    return timeSigData().timeSigItem(timeSig).groupingTextsOf(list.at(index)).beat;
}

void TDrillOptions::readOptionsRow(const TSqlQuery &q, const TDrillOptionsFields &f)
{
    // A query without this column leaves the number as it was.
    if (f.drillOptionsNum >= 0)
        number = q.valueInt(f.drillOptionsNum);
    rhythmUS = q.valueBool(f.rhythmUS);
    rhythmUK = q.valueBool(f.rhythmUK);
    // At least one naming must be on, so a row with both off counts as US.
    if (!rhythmUS && !rhythmUK)
        rhythmUS = true;
    solfege.style = q.valueInt(f.solfegeDoStyle);
    instrumentNumber = q.valueInt(f.instrumentNumber);
    randomInstrument = q.valueBool(f.randomInstrument);
    drumNumber = q.valueInt(f.drumNumber);
    drumNumberTap = q.valueInt(f.drumNumberTap);
    drumNumberTapLeft = q.valueInt(f.drumNumberTapLeft);
    drumNumberTapRight = q.valueInt(f.drumNumberTapRight);
    metronomeStart = q.valueInt(f.metronomeStart);
    metronomeBeat = q.valueInt(f.metronomeBeat);
    cadenceTerminology = q.valueInt(f.cadenceTerminology);
}

void TDrillOptions::readSolfegeRow(const TSqlQuery &q, const TDrillSolfegeFields &f)
{
    // Any value other than 0 selects the second table, which keeps the index within the two that
    // exist.
    const int table = q.valueInt(f.syllablesMovable) != 0 ? 1 : 0;
    for (int d = 0; d < 7; ++d) {
        solfege.syllables[table][d][0] = q.valueString(f.base[d]).trimmed();
        solfege.syllables[table][d][1] = q.valueString(f.sharp[d]).trimmed();
        solfege.syllables[table][d][2] = q.valueString(f.flat[d]).trimmed();
    }
}

void TDrillOptions::readChordSymbolRow(const TSqlQuery &q, const TDrillChordSymbolFields &f)
{
    chordSymbols.setEnabled(q.valueInt(f.symbolNum), q.valueBool(f.enabled));
}

void TDrillOptions::readGroupingRow(const TSqlQuery &q, const TDrillGroupingFields &f)
{
    const int dbNum = q.valueInt(f.timeSigNum);
    const TTimeSigData &data = timeSigData();
    // The database number is translated to the enum value that keys the map; save translates it
    // back. A number that the reference data does not list is filed under tsNone.
    const TTimeSig ts = data.timeSigCodes.contains(dbNum)
        ? static_cast<TTimeSig>(data.timeSigCodes.value(dbNum)) : TTimeSigClass::tsNone;
    // operator[] creates the list at the first row of a time signature. Rows are added in query
    // order, and a repeated row would give that grouping a second chance in the random draw.
    groupings[ts].append(q.valueInt(f.groupingNum));
}

// One query object serves the four selects in turn, so each result must be read to its end before
// the next prepare. Only the main row is required; the other tables may have no rows. Members are
// replaced as the rows arrive: when a later select fails, the earlier parts already hold the new
// set and the modified marks are unchanged.
bool TDrillOptions::read(TTaskResult &result, const QSqlDatabase &db, int drillOptionsNum)
{
    TSqlQuery q(db);
    const QString where = QStringLiteral(" where DRILL_OPTIONS_NUM = :NUM");
    if (!q.prepare(result, QStringLiteral("select * from G_DRILL_OPTIONS") + where))
        return false;
    q.bindInt(QStringLiteral("NUM"), drillOptionsNum);
    if (!q.exec(result))
        return false;
    if (!q.next())
        return result.set(TDrillOptionsTexts::tr("Drill options %1 not found.").arg(drillOptionsNum),
                          TTaskResult::etGeneralError);
    TDrillOptionsFields of;
    of.locate(q.record());
    readOptionsRow(q, of);
    // Taken from the argument, so the number is right whatever columns the row carries.
    number = drillOptionsNum;

    if (!q.prepare(result, QStringLiteral("select * from G_DRILL_SOLFEGE") + where
                   + QStringLiteral(" order by SYLLABLES_MOVABLE")))
        return false;
    q.bindInt(QStringLiteral("NUM"), drillOptionsNum);
    if (!q.exec(result))
        return false;
    TDrillSolfegeFields sf;
    sf.locate(q.record());
    while (q.next())
        readSolfegeRow(q, sf);

    // Rows only set the symbols they name, so entries of the set held before have to go first.
    chordSymbols.clear();
    if (!q.prepare(result, QStringLiteral("select * from G_DRILL_CHORD_SYMBOL") + where))
        return false;
    q.bindInt(QStringLiteral("NUM"), drillOptionsNum);
    if (!q.exec(result))
        return false;
    TDrillChordSymbolFields cf;
    cf.locate(q.record());
    while (q.next())
        readChordSymbolRow(q, cf);

    // readGroupingRow appends; without this a second read would add to the old lists.
    groupings.clear();
    if (!q.prepare(result, QStringLiteral("select * from G_DRILL_TIME_SIG_GROUPING") + where
                   + QStringLiteral(" order by TIME_SIG_NUM, GROUPING_NUM")))
        return false;
    q.bindInt(QStringLiteral("NUM"), drillOptionsNum);
    if (!q.exec(result))
        return false;
    TDrillGroupingFields gf;
    gf.locate(q.record());
    while (q.next())
        readGroupingRow(q, gf);
    setAllModified(false);
    return true;
}

// Works on the caller's query and stops at the first statement that fails. The marks then stay
// set, so a later call writes the same parts again.
bool TDrillOptions::save(TTaskResult &result, TSqlQuery &query)
{
    if (number <= 0) {
        if (!query.exec(result, QStringLiteral("select drill_options_num from PROC_NEW_DRILL_OPTIONS")))
            return false;
        if (!query.next())
            return result.set(TDrillOptionsTexts::tr("Unable to sql.next on PROC_NEW_DRILL_OPTIONS."),
                              TTaskResult::etGeneralError);
        // Assigned before the rows are written, so a failure further down leaves the new number in
        // place. That is why keepPending registers the number along with the marks.
        number = query.valueInt(0);
        query.finish();
        // A new set needs its rows in all four tables. If only the rhythm names had been changed,
        // the other three parts would otherwise never be stored under the new number.
        setAllModified(true);
    }
    const QString num = QStringLiteral("DRILL_OPTIONS_NUM");
    if (optionsModified) {
        // A new set has no row to update: insert-or-update writes either way.
        if (!query.prepareInsert(result, QStringLiteral("G_DRILL_OPTIONS"), true))
            return false;
        query.bindInt(num, number);
        query.bindBool(QStringLiteral("RHYTHM_US"), rhythmUS);
        query.bindBool(QStringLiteral("RHYTHM_UK"), rhythmUK);
        query.bindInt(QStringLiteral("SOLFEGE_DO_STYLE"), solfege.style);
        query.bindInt(QStringLiteral("INSTRUMENT_NUMBER"), instrumentNumber);
        query.bindBool(QStringLiteral("RANDOM_INSTRUMENT"), randomInstrument);
        query.bindInt(QStringLiteral("DRUM_NUMBER"), drumNumber);
        query.bindInt(QStringLiteral("DRUM_NUMBER_TAP"), drumNumberTap);
        query.bindInt(QStringLiteral("DRUM_NUMBER_TAP_LEFT"), drumNumberTapLeft);
        query.bindInt(QStringLiteral("DRUM_NUMBER_TAP_RIGHT"), drumNumberTapRight);
        query.bindInt(QStringLiteral("METRONOME_START"), metronomeStart);
        query.bindInt(QStringLiteral("METRONOME_BEAT"), metronomeBeat);
        query.bindInt(QStringLiteral("CADENCE_TERMINOLOGY"), cadenceTerminology);
        if (!query.exec(result))
            return false;
    }
    if (solfegeModified) {
        // One mark covers both syllable tables, so both rows are written even when one syllable
        // changed.
        for (int table = 0; table < 2; ++table) {
            if (!query.prepareInsert(result, QStringLiteral("G_DRILL_SOLFEGE"), true))
                return false;
            query.bindInt(num, number);
            query.bindInt(QStringLiteral("SYLLABLES_MOVABLE"), table);
            // Names and indexes mirror readSolfegeRow: v = 2 and d = 6 store
            // syllables[table][6][2] in FLAT7.
            for (int v = 0; v < 3; ++v)
                for (int d = 0; d < 7; ++d)
                    query.bindString(solfegeColumn(v, d + 1), solfege.syllables[table][d][v].isNull()
                                         ? QString("") : solfege.syllables[table][d][v]);
            if (!query.exec(result))
                return false;
        }
    }
    if (chordSymbolsModified) {
        // A symbol that is switched off is written with ENABLED false and not skipped; skipping it
        // would leave an older row enabled.
        for (auto it = chordSymbols.cbegin(); it != chordSymbols.cend(); ++it) {
            if (!query.prepareInsert(result, QStringLiteral("G_DRILL_CHORD_SYMBOL"), true))
                return false;
            query.bindInt(num, number);
            query.bindInt(QStringLiteral("SYMBOL_NUM"), it.key());
            query.bindBool(QStringLiteral("ENABLED"), it.value());
            if (!query.exec(result))
                return false;
        }
    }
    if (groupingsModified) {
        // Insert-or-update cannot remove a row, so a grouping that is no longer allowed would
        // survive. The set's rows are deleted first and the current lists written in full; an
        // empty map leaves none.
        if (!query.exec(result, QStringLiteral("DELETE FROM %1 where DRILL_OPTIONS_NUM = %2")
                                    .arg(QStringLiteral("G_DRILL_TIME_SIG_GROUPING"))
                                    .arg(number)))
            return false;
        for (auto it = groupings.cbegin(); it != groupings.cend(); ++it) {
            // The map is keyed by the enum value while the table stores the reference data's own
            // number.
            const int dbNum = timeSigData().timeSigItem(it.key()).timeSigNum;
            for (int grouping : it.value()) {
                if (!query.prepareInsert(result, QStringLiteral("G_DRILL_TIME_SIG_GROUPING"), true))
                    return false;
                query.bindInt(num, number);
                query.bindInt(QStringLiteral("TIME_SIG_NUM"), dbNum);
                query.bindInt(QStringLiteral("GROUPING_NUM"), grouping);
                if (!query.exec(result))
                    return false;
            }
        }
    }
    // Reached only when every write has succeeded.
    setAllModified(false);
    return true;
}
