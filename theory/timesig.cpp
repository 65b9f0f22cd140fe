/*
 * Holds what the program knows about metre: time signatures with their lengths in ticks, the ways
 * their beats are grouped, meter types and tempo ranges. TTimeSigData::readDB fills one shared
 * instance in a fixed order, because groupings are checked against the signature they belong to.
 * Signatures are kept by code, and timeSigCodes leads from a database number to that code. Lookups
 * of a signature or meter type that is not there return a built-in default, so they work before
 * loading too. References they return into the loaded tables end with the next clear or readDB.
 */
#include "theory/timesig.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlRecord>

#include "database/contenttext.h"
#include "database/sqlquery.h"
#include "theory/duration.h"
#include "theory/key.h"

namespace {

struct TTimeSigDataTexts
{
    Q_DECLARE_TR_FUNCTIONS(TTimeSigData)
};

// A unit must divide the whole note without remainder, or its length in ticks would be rounded.
// The test for a positive value comes first because the remainder by 0 is undefined.
bool isValidBeatType(int beatType)
{
    return beatType > 0 && beatType <= TICKS_PER_WHOLE && TICKS_PER_WHOLE % beatType == 0;
}

// Strengths for a grouping stored without them: the bar's first unit
// strongest, the first unit of every further group next, the rest weak.
QString derivedStrengths(const QList<int> &groups)
{
    // Groups of 3 and 2 give "13323". There is one digit per unit, so the length equals the sum of
    // the groups, as setGroupingStrengths demands.
    QString text;
    for (int g = 0; g < groups.size(); ++g)
        for (int u = 0; u < groups.at(g); ++u)
            text += QLatin1Char(u > 0 ? '3' : (g == 0 ? '1' : '2'));
    return text;
}

} // namespace

QString TTempoRange::text() const
{
    return name + QStringLiteral(" %1-%2").arg(tempoFrom).arg(tempoTo);
}

TTimeSigItem::TTimeSigItem(const TTimeSigItem &other)
{
    *this = other;
}

// The item owns its groupings, so they are copied one by one; shared pointers would be deleted
// twice. A new field has to be added here by hand, and the copy constructor then follows.
TTimeSigItem &TTimeSigItem::operator=(const TTimeSigItem &other)
{
    // Without this test, assigning an item to itself would delete the groupings before they could
    // be copied.
    if (this == &other)
        return *this;
    clearGroupings();
    timeSig = other.timeSig;
    beatCount = other.beatCount;
    beatType = other.beatType;
    timeSigNum = other.timeSigNum;
    meterTypeNum = other.meterTypeNum;
    for (const TTimeSigGrouping *g : other.groupings)
        groupings.append(new TTimeSigGrouping(*g));
    barEighths = other.barEighths;
    eighthsPerUnit = other.eighthsPerUnit;
    irregular = other.irregular;
    compound = other.compound;
    name = other.name;
    beatsPerBar = other.beatsPerBar;
    beatUnit = other.beatUnit;
    beatUnitDotted = other.beatUnitDotted;
    barTicks = other.barTicks;
    unitTicks = other.unitTicks;
    beatTicks = other.beatTicks;
    return *this;
}

TTimeSigItem::~TTimeSigItem()
{
    clearGroupings();
}

void TTimeSigItem::clearGroupings()
{
    qDeleteAll(groupings);
    // qDeleteAll leaves the pointers in the list, so it has to be emptied as well.
    groupings.clear();
}

// Derives the other fields from timeSig, beatCount and beatType, and must run again after any of
// these change. For 6/8 it gives barEighths 6, a compound metre, two beats in the bar and a beat
// of three units.
void TTimeSigItem::update()
{
    // Half-note units count as 4 and quarter units as 2, so 3/4 has a barEighths of 6. Every other
    // beat type counts as 1.
    eighthsPerUnit = beatType == 2 ? 4 : (beatType == 4 ? 2 : 1);
    barEighths = eighthsPerUnit * beatCount;
    // Counts of 6, 9 and 12 are compound, but 3 is not. The next line then takes the odd counts
    // left over from 5 up, such as 5 and 7; 9 is odd too but already compound.
    compound = beatCount > 3 && beatCount % 3 == 0;
    irregular = !compound && beatCount % 2 == 1 && beatCount > 4;
    if (timeSig == TTimeSigClass::tsC)
        name = QStringLiteral("C");
    else if (timeSig == TTimeSigClass::tsCC)
        name = QStringLiteral("CC");
    else
        name = QStringLiteral("%1/%2").arg(beatCount).arg(beatType);
    beatsPerBar = compound ? beatCount / 3 : beatCount;
    // Three units make a note of double the unit's value with a dot: in 6/8 the beat is a dotted
    // quarter.
    beatUnit = compound ? doubleDurationCode(beatType) : beatType;
    beatUnitDotted = compound ? 1 : 0;
    // An unusable beat type gives 0 here instead of a division by zero, and the bar and beat
    // lengths then become 0 as well.
    unitTicks = isValidBeatType(beatType) ? TICKS_PER_WHOLE / beatType : 0;
    barTicks = beatCount * unitTicks;
    beatTicks = compound ? 3 * unitTicks : unitTicks;
}

void TTimeSigItem::setDefault()
{
    clearGroupings();
    timeSig = TTimeSigClass::ts44;
    beatCount = 4;
    beatType = 4;
    timeSigNum = 8;
    meterTypeNum = 4;
    // Must come before the grouping is built: the beat lengths below use unitTicks, and the
    // strengths are checked against beatCount.
    update();
    auto *g = new TTimeSigGrouping;
    g->num = -1;
    g->isDefault = true;
    g->beaming = QStringLiteral("4,4");
    g->grouping = QStringLiteral("2,2");
    g->beatLengths = {2 * unitTicks, 2 * unitTicks};
    // Stored as the strengths 5, 3, 4, 3, since the digits count downwards from the strongest.
    setGroupingStrengths(*g, QStringLiteral("1323"));
    groupings.append(g);
}

QStringList TTimeSigItem::groupingTexts() const
{
    QStringList texts;
    for (const TTimeSigGrouping *g : groupings)
        texts.append(g->grouping);
    return texts;
}

TIntTextList TTimeSigItem::groupingItems(bool markDefault) const
{
    TIntTextList list;
    for (const TTimeSigGrouping *g : groupings) {
        // The entries show the beaming text, not the grouping, so 4/4 by default appears as "4,4"
        // and not "2,2".
        QString text = g->beaming;
        if (markDefault && g->isDefault)
            text += QCoreApplication::translate("TTimeSigItem", " (default)");
        list.append(TIntText(g->num, text));
    }
    return list;
}

QString TTimeSigItem::defaultBeaming() const
{
    for (const TTimeSigGrouping *g : groupings)
        if (g->isDefault)
            return g->beaming;
    return QString();
}

QString TTimeSigItem::defaultGrouping() const
{
    for (const TTimeSigGrouping *g : groupings)
        if (g->isDefault)
            return g->grouping;
    return QString();
}

// An empty text or "S" asks for the default grouping. Any other text must match exactly, so "2, 2"
// with a space does not find "2,2".
int TTimeSigItem::groupingIndex(const QString &text) const
{
    const bool wantDefault = text.isEmpty() || text == QLatin1String("S");
    for (int i = 0; i < groupings.size(); ++i) {
        if (wantDefault ? groupings.at(i)->isDefault : groupings.at(i)->grouping == text)
            return i;
    }
    return -1;
}

int TTimeSigItem::groupingIndexOfNum(int number) const
{
    for (int i = 0; i < groupings.size(); ++i)
        if (groupings.at(i)->num == number)
            return i;
    return -1;
}

// An unknown number leaves both texts of the pair empty.
TGroupingPair TTimeSigItem::groupingTextsOf(int number) const
{
    TGroupingPair pair;
    const int i = groupingIndexOfNum(number);
    if (i >= 0) {
        pair.beam = groupings.at(i)->beaming;
        pair.beat = groupings.at(i)->grouping;
    }
    return pair;
}

// A stored grouping is used when the text names one; otherwise the text is read as a list of units
// that must fill the bar. In 7/8 the text "3,2,2" gives lengths of 3, 2 and 2 units in ticks. When
// it returns false, lengths may already have been overwritten.
bool TTimeSigItem::parseGrouping(QList<int> &lengths, const QString &text) const
{
    const int i = groupingIndex(text);
    if (i >= 0) {
        lengths = groupings.at(i)->beatLengths;
        return true;
    }
    if (!parseBeatGrouping(lengths, text, beatCount))
        return false;
    multiplyIntList(lengths, unitTicks);
    return true;
}

bool TTimeSigItem::acceptsBeatLength(int length, const QList<int> &groupLengths) const
{
    if (fitsGrouping(groupLengths, length))
        return true;
    // In these metres a length that does not fit may still do so when dotted. With groups of 3 and
    // 3 units in 6/8, a half note of 4 units fails, but 4 * 3 / 2 = 6 fills both groups, so it is
    // accepted.
    return (compound || irregular) && fitsGrouping(groupLengths, length * 3 / 2);
}

// Needs one digit from 1 to 5 for each unit of the bar. Values are appended, so the grouping must
// arrive with no strengths, and after a failure it may hold some of them and should be discarded.
bool TTimeSigItem::setGroupingStrengths(TTimeSigGrouping &grouping, const QString &text) const
{
    if (text.length() != beatCount)
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('1') || c > QLatin1Char('5'))
            return false;
        // Turns the scale round, so that a higher number is stronger: '1' becomes 5 and '5'
        // becomes 1.
        grouping.strengths.append(6 - (c.unicode() - '0'));
    }
    grouping.strengthsText = text;
    return true;
}

TTimeSigData::TTimeSigData()
{
    // These defaults lie outside the loaded tables, so clear() does not touch them and lookups can
    // fall back on them at any time.
    defaultMeter.num = 4;
    defaultMeter.storedName = QStringLiteral("Simple Quadruple");
    defaultMeter.name = QCoreApplication::translate("TMeterItem", "Simple Quadruple");
    defaultTempo.num = 11;
    defaultTempo.storedName = QStringLiteral("Moderato");
    defaultTempo.name = QCoreApplication::translate("TTempoRange", "Moderato");
    defaultTempo.sequence = 11;
    defaultTempo.tempoFrom = 86;
    defaultTempo.tempoTo = 97;
    defaultTimeSigItem.setDefault();
}

TTimeSigData::~TTimeSigData()
{
    clear();
}

TTimeSigData &TTimeSigData::instance()
{
    static TTimeSigData data;
    return data;
}

void TTimeSigData::clear()
{
    qDeleteAll(meterItems);
    meterItems.clear();
    // tempoRangeList holds the same pointers as tempoRanges, so the ranges are deleted through the
    // one and merely dropped from the other.
    qDeleteAll(tempoRanges);
    tempoRanges.clear();
    tempoRangeList.clear();
    qDeleteAll(timeSigItems);
    timeSigItems.clear();
    timeSigCodes.clear();
    loadedCount = 0;
}

// Always returns false, so that a caller can record the error and leave in one statement.
bool TTimeSigData::fail(TTaskResult &result, const QString &message)
{
    result.set(message, TTaskResult::etGeneralError, QString());
    return false;
}

// Signatures must be read before groupings, which need their beat count and unit length. An error
// returns at once and leaves the rows read so far in the tables; the next call clears them.
bool TTimeSigData::readDB(TTaskResult &result, const QSqlDatabase &db)
{
    // A reload after a new login starts from empty tables.
    clear();
    TSqlQuery q(db);
    if (!q.exec(result, QStringLiteral("select * FROM c_meter_type mt ORDER BY mt.meter_type_num")))
        return false;
    {
        const QSqlRecord rec = q.record();
        const int cNum = rec.indexOf(QStringLiteral("METER_TYPE_NUM"));
        const int cName = rec.indexOf(QStringLiteral("METER_TYPE_NAME"));
        while (q.next()) {
            auto *m = new TMeterItem;
            m->num = q.valueInt(cNum);
            m->name = m->storedName = q.valueString(cName);
            // insert would replace the pointer of an earlier row with the same number without
            // freeing it. For a new number value() gives null, and deleting that does nothing.
            delete meterItems.value(m->num);
            meterItems.insert(m->num, m);
            ++loadedCount;
        }
    }

    if (!q.exec(result, QStringLiteral("select * FROM c_time_sig ts ORDER BY ts.code_time_sig_num")))
        return false;
    {
        const QSqlRecord rec = q.record();
        const int cNum = rec.indexOf(QStringLiteral("TIME_SIG_NUM"));
        const int cCode = rec.indexOf(QStringLiteral("CODE_TIME_SIG_NUM"));
        const int cCount = rec.indexOf(QStringLiteral("BEAT_COUNT"));
        const int cType = rec.indexOf(QStringLiteral("BEAT_TYPE"));
        const int cMeter = rec.indexOf(QStringLiteral("METER_TYPE_NUM"));
        while (q.next()) {
            ++loadedCount;
            const int num = q.valueInt(cNum);
            const int code = q.valueInt(cCode);
            const int beatType = q.valueInt(cType);
            // Comes before the test of the code, so a bad beat type stops the load even in a row
            // that would be skipped.
            if (!isValidBeatType(beatType))
                return fail(result,
                            TTimeSigDataTexts::tr("TimeSigData.readDB: Invalid beat type %2 for db time sig num %1")
                                .arg(num)
                                .arg(beatType));
            // A skipped signature gets no entry in timeSigCodes, and so its groupings are passed
            // over further down too.
            if (code < 0 || code >= TTimeSigClass::NUM_TIME_SIGS_EXCL_NONE_MIXED)
                continue;
            auto *item = new TTimeSigItem;
            item->timeSigNum = num;
            item->timeSig = static_cast<TTimeSig>(code);
            item->beatCount = q.valueInt(cCount);
            item->beatType = beatType;
            item->meterTypeNum = q.valueInt(cMeter);
            item->update();
            delete timeSigItems.value(code);
            timeSigItems.insert(code, item);
            timeSigCodes.insert(num, code);
        }
    }

    // The descending sort on the default flag puts a default grouping first within its signature.
    // beatStrength relies on this when it takes the first one.
    if (!q.exec(result, QStringLiteral("select * FROM c_time_sig_grouping ts ORDER BY ts.time_sig_num, "
                                       "ts.default_grouping desc, ts.grouping_num")))
        return false;
    {
        const QSqlRecord rec = q.record();
        const int cNum = rec.indexOf(QStringLiteral("GROUPING_NUM"));
        const int cSig = rec.indexOf(QStringLiteral("TIME_SIG_NUM"));
        const int cDefault = rec.indexOf(QStringLiteral("DEFAULT_GROUPING"));
        const int cGrouping = rec.indexOf(QStringLiteral("TIME_SIG_GROUPING"));
        const int cBeaming = rec.indexOf(QStringLiteral("TIME_SIG_BEAMING"));
        const int cStrengths = rec.indexOf(QStringLiteral("BEAT_STRENGTHS"));
        while (q.next()) {
            ++loadedCount;
            const int sigNum = q.valueInt(cSig);
            const auto codeIt = timeSigCodes.constFind(sigNum);
            if (codeIt == timeSigCodes.constEnd())
                continue;
            TTimeSigItem *item = timeSigItems.value(codeIt.value());
            if (!item)
                continue;
            auto *g = new TTimeSigGrouping;
            g->num = q.valueInt(cNum);
            g->isDefault = q.valueBool(cDefault);
            const QString groupingText = q.valueString(cGrouping);
            QList<int> groups;
            // The groups must add up to the beat count: in 7/8 "3,2,2" passes and "3,3" stops the
            // load.
            if (!parseBeatGrouping(groups, groupingText, item->beatCount)) {
                delete g;
                return fail(result, TTimeSigDataTexts::tr(
                                        "TimeSigData.readDB: Invalid beat grouping '%2' for db time sig num %1")
                                        .arg(sigNum)
                                        .arg(groupingText));
            }
            g->grouping = groupingText;
            g->allThrees = isAllThrees(groups);
            // Kept in ticks from here on, while the grouping text stays in units.
            g->beatLengths = groups;
            multiplyIntList(g->beatLengths, item->unitTicks);

            const QString beamingText = q.valueString(cBeaming).trimmed();
            if (!beamingText.isEmpty()) {
                QList<int> beams;
                // Beams are counted in eighths, so their sum is compared with barEighths: "4,4"
                // fills the 8 of a 4/4 bar.
                if (!parseBeatGrouping(beams, beamingText, item->barEighths)) {
                    delete g;
                    return fail(result, TTimeSigDataTexts::tr(
                                            "TimeSigData.readDB: Invalid beam grouping '%2' for db time sig num %1")
                                            .arg(sigNum)
                                            .arg(beamingText));
                }
                g->beaming = beamingText;
            } else {
                const QString source = item->groupings.isEmpty() ? groupingText
                                                                 : item->groupings.last()->grouping;
                QList<int> beams;
                // A total of 0 turns off the check of the sum; the text has already passed it as a
                // grouping.
                parseBeatGrouping(beams, source, 0);
                // Converts units to eighths: groups of 2 and 2 in 4/4 become beams of 4 and 4.
                multiplyIntList(beams, item->eighthsPerUnit);
                g->beaming = intListToText(beams);
            }

            QString strengths = q.valueString(cStrengths).trimmed();
            if (q.isNull(cStrengths) || strengths.isEmpty())
                strengths = derivedStrengths(groups);
            if (!item->setGroupingStrengths(*g, strengths)) {
                delete g;
                return fail(result, TTimeSigDataTexts::tr(
                                        "TimeSigData.readDB: Invalid beat strengths '%2' for db time sig num %1")
                                        .arg(sigNum)
                                        .arg(strengths));
            }
            // From here the item owns the grouping. Up to this line nothing else holds it, which
            // is why the failing branches above delete it themselves.
            item->groupings.append(g);
        }
    }

    for (int code = 0; code < TTimeSigClass::NUM_TIME_SIGS_EXCL_NONE_MIXED; ++code) {
        const TTimeSigItem *item = timeSigItems.value(code);
        // Codes without a row in the table are passed over, but a signature that was loaded must
        // have at least one grouping.
        if (item && item->groupings.isEmpty())
            return fail(result, TTimeSigDataTexts::tr("TimeSigData.readDB: No default grouping for db time sig num %1")
                                    .arg(item->timeSigNum));
    }

    // The descending sequence fixes the order of tempoRangeList, which the item lists show and
    // tempoRangeForTempo searches.
    if (!q.exec(result, QStringLiteral("select * FROM c_tempo_range tr ORDER BY tr.tempo_range_sequence desc")))
        return false;
    {
        const QSqlRecord rec = q.record();
        const int cNum = rec.indexOf(QStringLiteral("TEMPO_RANGE_NUM"));
        const int cName = rec.indexOf(QStringLiteral("TEMPO_RANGE_NAME"));
        const int cSeq = rec.indexOf(QStringLiteral("TEMPO_RANGE_SEQUENCE"));
        const int cFrom = rec.indexOf(QStringLiteral("TEMPO_RANGE_FROM"));
        const int cTo = rec.indexOf(QStringLiteral("TEMPO_RANGE_TO"));
        while (q.next()) {
            ++loadedCount;
            auto *t = new TTempoRange;
            t->num = q.valueInt(cNum);
            t->name = t->storedName = q.valueString(cName);
            t->sequence = q.valueInt(cSeq);
            t->tempoFrom = q.valueInt(cFrom);
            t->tempoTo = q.valueInt(cTo);
            if (TTempoRange *old = tempoRanges.value(t->num)) {
                // The old range is in both containers, so it leaves the list before it is deleted;
                // otherwise the list would keep a dangling pointer.
                tempoRangeList.removeAll(old);
                delete old;
            }
            tempoRanges.insert(t->num, t);
            tempoRangeList.append(t);
        }
    }

    // The mixed signature is a full copy of 4/4, with its own groupings, and some fields changed.
    // update() must not be called on it afterwards, as that would reset irregular and the name.
    auto *mixed = new TTimeSigItem(timeSigItem(TTimeSigClass::ts44));
    mixed->timeSig = TTimeSigClass::tsMixed;
    mixed->timeSigNum = TTimeSigClass::tsMixed;
    mixed->irregular = true;
    mixed->meterTypeNum = 0;
    delete timeSigItems.value(TTimeSigClass::tsMixed);
    timeSigItems.insert(TTimeSigClass::tsMixed, mixed);
    timeSigCodes.insert(mixed->timeSigNum, TTimeSigClass::tsMixed);

    // Comes after the mixed item is inserted, because it also gives that item its name.
    translateNames();
    return TTonalityData::instance().load(result, db);
}

// Starts from the stored names, so it can be repeated after a change of language without
// translating a translation.
void TTimeSigData::translateNames()
{
    defaultMeter.name = translateContentText(ccMeterTypeName, defaultMeter.storedName);
    for (TMeterItem *m : qAsConst(meterItems))
        m->name = translateContentText(ccMeterTypeName, m->storedName);
    defaultTempo.name = translateContentText(ccTempoRangeName, defaultTempo.storedName);
    for (TTempoRange *t : qAsConst(tempoRanges))
        t->name = translateContentText(ccTempoRangeName, t->storedName);
    if (TTimeSigItem *mixed = timeSigItems.value(TTimeSigClass::tsMixed))
        mixed->name = TTimeSigDataTexts::tr("Mixed");
}

// Returns the default 4/4 for an unknown code, so a caller cannot tell from the reference that
// nothing was found.
const TTimeSigItem &TTimeSigData::timeSigItem(int code) const
{
    const TTimeSigItem *item = timeSigItems.value(code);
    return item ? *item : defaultTimeSigItem;
}

QString TTimeSigData::timeSigName(int code) const
{
    return timeSigItem(code).name;
}

int TTimeSigData::timeSigFromBeats(int beatCount, int beatType) const
{
    // Common and cut time have the same beats as 4/4 and 2/2, so these two are settled before the
    // loop, which returns the lowest code that matches.
    if (beatCount == 4 && beatType == 4)
        return TTimeSigClass::ts44;
    if (beatCount == 2 && beatType == 2)
        return TTimeSigClass::ts22;
    for (int code = 0; code < TTimeSigClass::NUM_TIME_SIGS_EXCL_NONE_MIXED; ++code) {
        const TTimeSigItem *item = timeSigItems.value(code);
        if (item && item->beatCount == beatCount && item->beatType == beatType)
            return code;
    }
    return TTimeSigClass::tsNone;
}

TIntTextList TTimeSigData::timeSigItemList() const
{
    TIntTextList list;
    for (int code = 0; code < TTimeSigClass::NUM_TIME_SIGS_EXCL_NONE_MIXED; ++code) {
        // The names of these two signatures are just "C" and "CC", so the list gives them words.
        if (code == TTimeSigClass::tsC)
            list.append(TIntText(code, TTimeSigDataTexts::tr("Common")));
        else if (code == TTimeSigClass::tsCC)
            list.append(TIntText(code, TTimeSigDataTexts::tr("Cut common")));
        else
            list.append(TIntText(code, timeSigName(code)));
    }
    return list;
}

TIntTextList TTimeSigData::timeSigItemsWithMixed() const
{
    TIntTextList list = timeSigItemList();
    list.append(TIntText(TTimeSigClass::tsMixed, TTimeSigDataTexts::tr("Mixed")));
    return list;
}

// The offset is in ticks from the start of the bar. With the strengths "1323" in 4/4, an offset of
// two units gives 4, and one that falls between units gives 0.
int TTimeSigData::beatStrength(int code, int offset) const
{
    // The start of a bar has full strength whatever the signature, even one without usable units.
    if (offset == 0)
        return 5;
    const TTimeSigItem &item = timeSigItem(code);
    if (offset < 0 || item.unitTicks <= 0 || offset % item.unitTicks != 0)
        return 0;
    const int unit = offset / item.unitTicks;
    if (unit >= item.beatCount || item.groupings.isEmpty())
        return 0;
    const QVector<int> &strengths = item.groupings.first()->strengths;
    return unit < strengths.size() ? strengths.at(unit) : 0;
}

TIntTextList TTimeSigData::tempoRangeNameItems() const
{
    TIntTextList list;
    for (const TTempoRange *t : tempoRangeList)
        list.append(TIntText(t->num, t->name));
    return list;
}

TIntTextList TTimeSigData::tempoRangeItems() const
{
    TIntTextList list;
    for (const TTempoRange *t : tempoRangeList)
        list.append(TIntText(t->num, t->text()));
    return list;
}

const TMeterItem &TTimeSigData::meterItem(int num) const
{
    const TMeterItem *m = meterItems.value(num);
    return m ? *m : defaultMeter;
}

// Both limits belong to the range. Where ranges overlap, the one with the higher sequence wins,
// and a tempo in no range gives 0.
int TTimeSigData::tempoRangeForTempo(int tempo) const
{
    for (const TTempoRange *t : tempoRangeList)
        if (tempo >= t->tempoFrom && tempo <= t->tempoTo)
            return t->num;
    return 0;
}

int tempoRangeForTempo(int tempo)
{
    return TTimeSigData::instance().tempoRangeForTempo(tempo);
}

QString TTimeSigOptions::checkTimeSig(int code) const
{
    if (code == TTimeSigClass::tsNone)
        return QString();
    // A code missing from enabledGroupings yields an empty value and so counts as having nothing
    // enabled.
    if (enabledGroupings.value(code).isEmpty())
        return QCoreApplication::translate("TTimeSigOptions",
                                           "You must enable at least one grouping for the %1 time signature!")
            .arg(TTimeSigData::instance().timeSigItem(code).name);
    return QString();
}

// Stops at the first signature with a problem, so the user sees one message at a time. The mixed
// signature is not checked.
QString TTimeSigOptions::validate() const
{
    for (int code = 0; code < TTimeSigClass::NUM_TIME_SIGS_EXCL_NONE_MIXED; ++code) {
        const QString message = checkTimeSig(code);
        if (!message.isEmpty())
            return message;
    }
    return QString();
}

// Reads whole numbers from 1 up, separated by commas, with spaces allowed around them. If total is
// positive the numbers must add up to it: "3, 2,2" passes for 7, while "3,,2" fails on its empty
// part. On failure the list may hold the numbers read so far.
bool parseBeatGrouping(QList<int> &list, const QString &text, int total)
{
    list.clear();
    const QStringList parts = text.split(QLatin1Char(','));
    int sum = 0;
    for (const QString &part : parts) {
        bool ok = false;
        const QString trimmed = part.trimmed();
        const int value = trimmed.toInt(&ok);
        // toInt accepts "+3", so a leading plus is refused separately.
        if (!ok || trimmed.startsWith(QLatin1Char('+')) || value < 1 || (total > 0 && value > total))
            return false;
        list.append(value);
        sum += value;
    }
    return !list.isEmpty() && (total < 1 || sum == total);
}

// Any characters other than spaces count, and the length of each run is a group: "xxx xx" gives 3
// and 2.
bool parseGroupingPattern(QList<int> &list, const QString &text)
{
    list.clear();
    int run = 0;
    for (const QChar c : text) {
        if (c.isSpace()) {
            if (run > 0)
                list.append(run);
            run = 0;
        } else {
            ++run;
        }
    }
    // A run that reaches the end of the text has no space after it to close it.
    if (run > 0)
        list.append(run);
    return !list.isEmpty();
}

QString intListToText(const QList<int> &list)
{
    QStringList parts;
    for (int v : list)
        parts.append(QString::number(v));
    return parts.join(QLatin1Char(','));
}

// Repeats the sizes until the total is reached: 3 and 2 with a total of 10 give runs of 3, 2, 3
// and 2. The last run is not shortened, so size 3 with a total of 4 gives two full runs.
QString joinGroupingText(const QList<int> &sizes, QChar character, int total)
{
    QStringList runs;
    bool anyPositive = false;
    for (int s : sizes)
        anyPositive = anyPositive || s > 0;
    // Without a positive size the sum below would never grow and the loop would not end.
    if (!anyPositive)
        return QString();
    int sum = 0;
    while (sum < total) {
        for (int s : sizes) {
            if (s <= 0)
                continue;
            if (sum >= total)
                break;
            runs.append(QString(s, character));
            sum += s;
        }
    }
    return runs.join(QLatin1Char(' '));
}

void multiplyIntList(QList<int> &list, int factor)
{
    for (int &v : list)
        v *= factor;
}

bool isAllThrees(const QList<int> &list)
{
    // A single group of 3 does not count as all threes.
    if (list.size() < 2)
        return false;
    for (int v : list)
        if (v != 3)
            return false;
    return true;
}

// A length fits if it is no longer than some group, or equals the sum of neighbouring groups. For
// 3, 2, 2 a length of 4 fits as 2 + 2 and 5 as 3 + 2, but 6 does not fit.
bool fitsGrouping(const QList<int> &list, int length)
{
    for (int v : list)
        if (v >= length)
            return true;
    for (int start = 0; start < list.size(); ++start) {
        int sum = 0;
        for (int i = start; i < list.size(); ++i) {
            sum += list.at(i);
            if (sum == length)
                return true;
            // The groups are positive, so once the sum is too large, adding more cannot bring it
            // back.
            if (sum > length)
                break;
        }
    }
    return false;
}

// Keeps the first of equal values and the order of the rest: 3, 2, 3 becomes 3, 2. The index stays
// put after a removal because the next value moves into that place.
void removeDuplicateInts(QList<int> &list)
{
    QList<int> seen;
    for (int i = 0; i < list.size();) {
        if (seen.contains(list.at(i))) {
            list.removeAt(i);
        } else {
            seen.append(list.at(i));
            ++i;
        }
    }
}

// Converts beats per minute to quarter notes per minute: 60 gives 90 in 6/8 (60 * 3 * 4 / 8) and
// 120 in 2/2. tsNone is treated as 4/4, and a fraction is dropped.
int tempoToQuarters(int tempo, int timeSig)
{
    const TTimeSigItem &item = timeSigData().timeSigItem(timeSig == TTimeSigClass::tsNone ? TTimeSigClass::ts44 : timeSig);
    if (item.beatType <= 0)
        return tempo;
    // The wider type keeps the multiplication by 3 and by 4 from overflowing an int.
    const qint64 beats = item.compound ? qint64(tempo) * 3 : qint64(tempo);
    return int(beats * 4 / item.beatType);
}
