/*
 * Holds the settings of a level, checks whether they fit together, and moves them to and from the
 * database. The element flags, bar count and tempos travel as named columns through bindValues and
 * readValues, while the time signatures are numbers in a separate table handled by the two sub
 * level methods. Both check and usableTimeSigs rest on one split: elements and time signatures are
 * simple or compound, and the two must match.
 */
#include "topics/rhythm/srhyelediclevel.h"

#include "database/sqlquery.h"
#include "drills/levels/levelrhythm.h"
#include "theory/timesig.h"

namespace {

// Saving and loading both take the name from here, for example ELEMENT_3 for n = 3.
QString column(int n)
{
    return QStringLiteral("ELEMENT_%1").arg(n);
}

bool isSimpleSig(int ts)
{
    return !timeSigData().timeSigItem(ts).compound;
}

} // namespace

TSRhyEleDicLevel::TSRhyEleDicLevel(QObject *parent) : TTopicLevel(parent)
{
    for (bool &e : elements)
        e = false;
}

QList<int> TSRhyEleDicLevel::offeredTimeSigs()
{
    using T = TTimeSigClass;
    return {T::ts24, T::ts34, T::ts44, T::ts54, T::ts68, T::ts98, T::ts128};
}

bool TSRhyEleDicLevel::allowsKind(bool simple) const
{
    for (int n = 0; n < RHYTHM_ELEMENT_COUNT; ++n)
        if (elements[n] && isSimpleTimeElement(n) == simple)
            return true;
    return false;
}

QList<int> TSRhyEleDicLevel::usableTimeSigs() const
{
    QList<int> list;
    // The order of timeSigs is kept. With simple elements alone, ts34 and ts68 leave just ts34.
    for (int ts : timeSigs)
        if (ts != TTimeSigClass::tsNone && allowsKind(isSimpleSig(ts)))
            list << ts;
    return list;
}

// Returns the first problem found as text for the user, or an empty string when there is none.
QString TSRhyEleDicLevel::check()
{
    int simple = 0, compound = 0;
    for (int n = 0; n < RHYTHM_ELEMENT_COUNT; ++n)
        if (elements[n])
            ++(isSimpleTimeElement(n) ? simple : compound);
    if (simple + compound == 0)
        return tr("You haven't selected any rhythm elements!");
    if (simple == 1)
        return tr("You must select at least two simple time rhythm elements!");
    // A kind may have no elements or at least two: three simple and one compound are refused here.
    if (compound == 1)
        return tr("You must select at least two compound time rhythm elements!");
    bool simpleSig = false, compoundSig = false;
    for (int ts : timeSigs) {
        if (ts == TTimeSigClass::tsNone)
            continue;
        (isSimpleSig(ts) ? simpleSig : compoundSig) = true;
    }
    // A signature whose kind has no elements is accepted: two simple elements with ts24 and ts68
    // pass, and usableTimeSigs then leaves ts68 out.
    if (simple > 0 && !simpleSig)
        return tr("You haven't selected any simple time signatures!");
    if (compound > 0 && !compoundSig)
        return tr("You haven't selected any compound time signatures!");
    return QString();
}

void TSRhyEleDicLevel::bindValues(TSqlQuery &query)
{
    for (int n = 0; n < RHYTHM_ELEMENT_COUNT; ++n)
        query.bindBool(column(n), elements[n]);
    query.bindInt(QStringLiteral("NUMBER_BAR"), numberBar);
    query.bindInt(QStringLiteral("SIMP_TEMPO"), simpTempo);
    query.bindInt(QStringLiteral("COMP_TEMPO"), compTempo);
}

void TSRhyEleDicLevel::readValues(const TSqlQuery &query)
{
    for (int n = 0; n < RHYTHM_ELEMENT_COUNT; ++n)
        elements[n] = query.valueBool(column(n));
    numberBar = query.valueInt(QStringLiteral("NUMBER_BAR"));
    simpTempo = query.valueInt(QStringLiteral("SIMP_TEMPO"));
    compTempo = query.valueInt(QStringLiteral("COMP_TEMPO"));
}

bool TSRhyEleDicLevel::readSubLevels(TTaskResult &result, TTopicLevelBatch &batch)
{
    QList<int> numbers;
    if (!subLevelRead(result, batch, levelNum, QStringLiteral("L_RHYTHM_TIME"), QStringLiteral("TIME_SIG_NUM"),
                      numbers))
        return false;
    // Cleared after the read has succeeded, so a failed read leaves the earlier list in place.
    timeSigs.clear();
    for (int number : numbers)
        timeSigs << int(TLevelRhythmTimeSig::timeSigOfNumber(number));
    return true;
}

bool TSRhyEleDicLevel::writeSubLevels(TTaskResult &result, const QSqlDatabase &db)
{
    QList<int> numbers;
    for (int ts : timeSigs) {
        const int number = TLevelRhythmTimeSig::timeSigNumber(ts);
        // Signatures without a positive number are left out, and one listed twice is passed on
        // once.
        if (number > 0 && !numbers.contains(number))
            numbers << number;
    }
    return subLevelWrite(result, db, levelNum, QStringLiteral("L_RHYTHM_TIME"), QStringLiteral("TIME_SIG_NUM"),
                         numbers);
}
