/*
 * Keeps the rhythm settings of a level, one item per time signature, and moves them between three
 * database tables, the validity checks and the rhythm generator. TLevelRhythm reads the time
 * signature rows first and then attaches note values and fragments to the items found by code. In
 * memory an item carries a time signature code, in the database a number, and two lookup methods
 * translate between them. An item checks itself by running a trial generation through the same
 * setGeneratorOptions that fills any other generator.
 */
#include "drills/levels/levelrhythm.h"

#include "core/random.h"
#include "core/taskresult.h"
#include "database/sqlquery.h"
#include "drills/topiclevel.h"
#include "drills/topiclevelbatch.h"
#include "theory/notevalues.h"
#include "theory/rhythmfragment.h"
#include "theory/rhythmgenerator.h"

// Codes 0 to 4 give fixed tolerances and ignore value. Code 5 takes half of value in integer
// division, so 97 gives 48, and an unknown code gives 0.
int accuracyTolerance(int code, int value)
{
    switch (code) {
    case 0: return 32;
    case 1: return 48;
    case 2: return 64;
    case 3: return 96;
    case 4: return 128;
    case 5: return value / 2;
    default: return 0;
    }
}

// ---- TLevelRhythmTimeSig

int TLevelRhythmTimeSig::timeSigNumber(int code)
{
    // A code missing from the table yields 0, which writeSubLevels takes as having no database
    // number and leaves out.
    const TTimeSigData &data = timeSigData();
    const auto it = data.timeSigItems.constFind(code);
    return it == data.timeSigItems.constEnd() ? 0 : (*it)->timeSigNum;
}

// Looks up in two steps, number to code and then code to item. A code without an item counts as
// unknown too, so any result other than tsNone has an entry in timeSigItems.
TTimeSig TLevelRhythmTimeSig::timeSigOfNumber(int number)
{
    const TTimeSigData &data = timeSigData();
    const auto it = data.timeSigCodes.constFind(number);
    if (it == data.timeSigCodes.constEnd() || !data.timeSigItems.contains(*it))
        return TTimeSigClass::tsNone;
    return TTimeSig(*it);
}

void TLevelRhythmTimeSig::bindValues(TSqlQuery &query, int levelNum) const
{
    query.bindInt(QStringLiteral("LEVEL_DEF_NUM"), levelNum);
    query.bindInt(QStringLiteral("TIME_SIG_NUM"), timeSigNumber(timeSig));
    query.bindBool(QStringLiteral("ANACRUSIS"), anacrusis);
    query.bindBool(QStringLiteral("SYNCOPATED"), syncopated);
    query.bindInt(QStringLiteral("NUMBER_BAR"), numberBar);
    query.bindInt(QStringLiteral("NUMBER_BAR_MAX"), numberBarMax);
    query.bindBool(QStringLiteral("PLAY_PERCUSSIVE"), playPercussive);
    query.bindBool(QStringLiteral("PLAY_MELODIC"), playMelodic);
    query.bindInt(QStringLiteral("TEMPO"), tempo);
    query.bindInt(QStringLiteral("TEMPO_MAX"), tempoMax);
    query.bindInt(QStringLiteral("USE_SPECIFIC_FRAGMENTS"), useSpecificFragments ? 1 : 0);
    query.bindInt(QStringLiteral("ACCURACY"), accuracy);
}

void TLevelRhythmTimeSig::readValues(const TSqlQuery &query)
{
    timeSig = timeSigOfNumber(query.valueInt(QStringLiteral("TIME_SIG_NUM")));
    anacrusis = query.valueBool(QStringLiteral("ANACRUSIS"));
    syncopated = query.valueBool(QStringLiteral("SYNCOPATED"));
    numberBar = query.valueInt(QStringLiteral("NUMBER_BAR"));
    // The maximum is raised to the minimum when it is lower: NUMBER_BAR 4 with NUMBER_BAR_MAX 0
    // reads as exactly 4 bars. The tempo range below is treated the same way.
    numberBarMax = qMax(numberBar, query.valueInt(QStringLiteral("NUMBER_BAR_MAX")));
    playPercussive = query.valueBool(QStringLiteral("PLAY_PERCUSSIVE"));
    playMelodic = query.valueBool(QStringLiteral("PLAY_MELODIC"));
    tempo = query.valueInt(QStringLiteral("TEMPO"));
    tempoMax = qMax(tempo, query.valueInt(QStringLiteral("TEMPO_MAX")));
    useSpecificFragments = query.valueInt(QStringLiteral("USE_SPECIFIC_FRAGMENTS")) != 0;
    accuracy = query.valueInt(QStringLiteral("ACCURACY"));
    // These lists belong to other tables; TLevelRhythm::readSubLevels fills them after this call.
    noteValues.clear();
    fragments.clear();
    tupletFragments.clear();
}

int TLevelRhythmTimeSig::randomTempo() const
{
    return randomInRange(tempo, tempoMax);
}

// True stands for melodic. The choice is random only when both kinds are enabled; with neither the
// result is false, a state that check() rejects.
bool TLevelRhythmTimeSig::pickOption() const
{
    if (playMelodic && playPercussive)
        return randomBool();
    return playMelodic;
}

// Copies the item's settings into the generator and draws the number of bars anew on each call, so
// two calls may ask for different lengths.
void TLevelRhythmTimeSig::setGeneratorOptions(TRhythmGenerator &generator, bool melodic) const
{
    generator.timeSig = timeSig;
    generator.numBars = randomInRange(numberBar, numberBarMax);
    generator.syncopation = syncopated;
    generator.anacrusis = anacrusis;
    generator.useSpecificFragments = useSpecificFragments;
    generator.specificFragments = fragments;
    generator.tupletFragments = tupletFragments;
    generator.grouping = QStringLiteral("S");
    // Emptied first so that a generator used before does not keep its old durations. With a note
    // and a rest selected, a percussive rhythm gets the note alone.
    generator.allowedDurations.clear();
    // rests occur only in melodic rhythms
    for (const TDuration &d : noteValues)
        if (melodic || !d.rest)
            generator.allowedDurations.append(d);
}

// Compares base durations only: dots are ignored and rests count like notes. The result is 0 when
// there are no note values, and 0 also marks that nothing has been found yet, so the first entry
// is always taken.
int TLevelRhythmTimeSig::shortestNote() const
{
    int shortest = 0;
    for (const TDuration &d : noteValues)
        if (shortest == 0 || durationNotLonger(d.duration, shortest))
            shortest = d.duration;
    return shortest;
}

// Sets both ends of the tempo range to the fastest tempo that rhythmTimingValues reports for the
// shortest note, which makes the tempo fixed. When that call fails the old range stays.
bool TLevelRhythmTimeSig::setDefaultTempo()
{
    int fastest = 0;
    int rate = 0;
    if (!rhythmTimingValues(timeSig, shortestNote(), fastest, rate))
        return false;
    tempo = tempoMax = fastest;
    return true;
}

// Tuplet fragments count as notes. An empty selection also gives true, but check() asks only after
// its count test has ruled that out.
bool TLevelRhythmTimeSig::onlyRests() const
{
    if (!tupletFragments.isEmpty())
        return false;
    for (const TDuration &d : noteValues)
        if (!d.rest)
            return false;
    return true;
}

// Runs the plain tests first and the trial generation last, so the generator sees only settings
// that passed them. The first problem found is returned.
QString TLevelRhythmTimeSig::check(int minNoteValues) const
{
    const QString name = timeSigData().timeSigName(timeSig);
    if (useSpecificFragments && fragments.isEmpty())
        return tr("You have selected to use specific fragments for the time signature of %1, but haven't chosen "
                  "any fragments.")
            .arg(name);
    // Note values matter only when the rhythm is not built from chosen fragments. Notes, rests and
    // tuplets are counted together: with a minimum of 2, one note and one tuplet are enough.
    if (!useSpecificFragments) {
        if (noteValues.size() + tupletFragments.size() < minNoteValues) {
            if (minNoteValues == 1)
                return tr("You haven't selected any notes or rests or tuplets for the time signature of %1.")
                    .arg(name);
            return tr("You must select at least %1 notes or rests or tuplets for the time signature of %2.")
                .arg(minNoteValues)
                .arg(name);
        }
        // A minimum of 0 skips this test, so callers that need no note values can pass an empty
        // selection.
        if (minNoteValues >= 1 && onlyRests())
            return tr("You haven't selected any NOTES for the time signature of %1.  You have only chosen rests!")
                .arg(name);
    }
    if (!playPercussive && !playMelodic)
        return tr("You must select either percussive or melodic rhythms for the time signature of %1.").arg(name);
    // readValues already lifts a low maximum, so this and the tempo test concern ranges set in
    // some other way.
    if (numberBar > numberBarMax)
        return tr("The number of bars minimum %1 is greater than the maximum %2 for the time signature of %3.")
            .arg(numberBar)
            .arg(numberBarMax)
            .arg(name);
    if (tempo > tempoMax)
        return tr("The tempo minimum %1 is greater than the maximum %2 for the time signature of %3.")
            .arg(tempo)
            .arg(tempoMax)
            .arg(name);
    // The trial uses a local generator, so no other generator is changed. On failure its log is
    // added below the message.
    if (playMelodic) {
        TRhythmGenerator generator;
        setGeneratorOptions(generator, true);
        if (!generator.generate())
            return tr("Cannot generate a rhythm for melody with these selections for the time signature of %1.")
                       .arg(name)
                   + QLatin1Char('\n') + generator.log;
    }
    // Needs its own trial because rests are removed for percussion: a selection that works with
    // rests may fail without them.
    if (playPercussive) {
        TRhythmGenerator generator;
        setGeneratorOptions(generator, false);
        if (!generator.generate())
            return tr("Cannot generate a rhythm for percussion with these selections for the time signature of %1!")
                       .arg(name)
                   + QLatin1Char('\n') + generator.log;
    }
    return QString();
}

// ---- TLevelRhythm

TLevelRhythm::TLevelRhythm() = default;

TLevelRhythm::~TLevelRhythm() = default;

void TLevelRhythm::setAvailableTimeSigs()
{
    using T = TTimeSigClass;
    // Assigns the whole list, so repeated calls do not add duplicates.
    availableTimeSigs = {T::ts22, T::ts32, T::ts42, T::ts24, T::ts34, T::ts44, T::ts54, T::ts64,
                         T::ts74, T::ts38, T::ts58, T::ts68, T::ts78, T::ts98, T::ts128};
}

// Returns the first match in item order, or -1. item() builds on this, so of two items with one
// time signature only the first can be reached by code.
int TLevelRhythm::indexOfTimeSig(int timeSig) const
{
    for (int i = 0; i < timeSigItems.count(); ++i)
        if (timeSigItems.at(i)->timeSig == timeSig)
            return i;
    return -1;
}

TLevelRhythmTimeSig *TLevelRhythm::item(int timeSig) const
{
    const int i = indexOfTimeSig(timeSig);
    return i < 0 ? nullptr : timeSigItems.at(i);
}

// Gives the codes in item order after emptying out, and repeats a code when two items share it.
void TLevelRhythm::timeSigList(QList<int> &out) const
{
    out.clear();
    for (const TLevelRhythmTimeSig *t : timeSigItems)
        out.append(t->timeSig);
}

// Null when the level has no time signatures, so the result must be tested before use.
TLevelRhythmTimeSig *TLevelRhythm::randomTimeSig() const
{
    if (timeSigItems.isEmpty())
        return nullptr;
    return timeSigItems.at(randomIndex(timeSigItems.count()));
}

// Rebuilds the items from three queries, time signatures first because the other rows look up
// their item. A failed query returns false and leaves the items partly filled.
bool TLevelRhythm::readSubLevels(TTaskResult &result, TTopicLevelBatch &batch, int levelNum)
{
    clear();
    TSqlQuery query;
    if (!batch.query(result, query, levelNum, QStringLiteral("L_RHYTHM_TIME")))
        return false;
    while (query.next()) {
        auto *t = new TLevelRhythmTimeSig;
        t->readValues(query);
        timeSigItems.add(t);
    }
    TSqlQuery notes;
    if (!batch.query(result, notes, levelNum, QStringLiteral("L_RHYTHM_NOTE")))
        return false;
    while (notes.next()) {
        TLevelRhythmTimeSig *t =
            item(TLevelRhythmTimeSig::timeSigOfNumber(notes.valueInt(QStringLiteral("TIME_SIG_NUM"))));
        // Note values whose time signature has no item in this level are dropped.
        if (t)
            t->noteValues.append(TDuration(notes.valueInt(QStringLiteral("DURATION")),
                                           notes.valueInt(QStringLiteral("DOTTED")),
                                           notes.valueBool(QStringLiteral("REST"))));
    }
    TSqlQuery frags;
    if (!batch.query(result, frags, levelNum, QStringLiteral("L_RHYTHM_FRAGMENT")))
        return false;
    while (frags.next()) {
        TLevelRhythmTimeSig *t =
            item(TLevelRhythmTimeSig::timeSigOfNumber(frags.valueInt(QStringLiteral("TIME_SIG_NUM"))));
        // The fragment's own tuplet flag decides which list gets the number, because the table row
        // does not say. Rows with an unknown fragment or without a matching item are skipped.
        const TRhythmFragment *f = rhythmFragments().findByNumber(frags.valueInt(QStringLiteral("RHYTHM_NUM")));
        if (!t || !f)
            continue;
        (f->tuplet ? t->tupletFragments : t->fragments).append(f->number);
    }
    return true;
}

// Clears the level's rows in all three tables, then inserts the current ones. It stops at the
// first failure, with earlier statements already run.
bool TLevelRhythm::writeSubLevels(TTaskResult &result, const QSqlDatabase &db, int levelNum) const
{
    for (const char *table : {"L_RHYTHM_TIME", "L_RHYTHM_NOTE", "L_RHYTHM_FRAGMENT"})
        if (!subLevelDelete(result, db, levelNum, QString::fromLatin1(table)))
            return false;
    // The rows are keyed by time signature: of two items of one time
    // signature the first is written, and one without a database number none.
    QList<const TLevelRhythmTimeSig *> written;
    // Compares database numbers, not codes, since the number is what the rows are stored under.
    // The note and fragment loops use the same filtered list, so a skipped item leaves no detail
    // rows.
    QList<int> numbers;
    for (const TLevelRhythmTimeSig *t : timeSigItems) {
        const int number = TLevelRhythmTimeSig::timeSigNumber(t->timeSig);
        if (number == 0 || numbers.contains(number))
            continue;
        numbers.append(number);
        written.append(t);
    }
    TSqlQuery query(db);
    if (!query.prepareInsert(result, QStringLiteral("L_RHYTHM_TIME")))
        return false;
    for (const TLevelRhythmTimeSig *t : written) {
        t->bindValues(query, levelNum);
        if (!query.exec(result))
            return false;
    }
    TSqlQuery notes(db);
    if (!notes.prepareInsert(result, QStringLiteral("L_RHYTHM_NOTE")))
        return false;
    for (const TLevelRhythmTimeSig *t : written) {
        notes.bindInt(QStringLiteral("LEVEL_DEF_NUM"), levelNum);
        notes.bindInt(QStringLiteral("TIME_SIG_NUM"), TLevelRhythmTimeSig::timeSigNumber(t->timeSig));
        // Begins empty for each time signature. Duration, dots and rest flag must all agree to
        // count as a repeat, so a note and its dotted form are both stored.
        QList<TDuration> done;
        for (const TDuration &d : t->noteValues) {
            bool repeated = false;
            for (const TDuration &e : done)
                repeated = repeated || (e.duration == d.duration && e.dotted == d.dotted && e.rest == d.rest);
            if (repeated)
                continue;
            done.append(d);
            notes.bindInt(QStringLiteral("DURATION"), d.duration);
            notes.bindInt(QStringLiteral("DOTTED"), d.dotted);
            notes.bindBool(QStringLiteral("REST"), d.rest);
            if (!notes.exec(result))
                return false;
        }
    }
    TSqlQuery frags(db);
    if (!frags.prepareInsert(result, QStringLiteral("L_RHYTHM_FRAGMENT")))
        return false;
    for (const TLevelRhythmTimeSig *t : written) {
        frags.bindInt(QStringLiteral("LEVEL_DEF_NUM"), levelNum);
        frags.bindInt(QStringLiteral("TIME_SIG_NUM"), TLevelRhythmTimeSig::timeSigNumber(t->timeSig));
        QList<int> done;
        // Both lists go into one table, and reading separates them again by the tuplet flag.
        // Fragments 4, 7 with tuplets 7, 9 write 4, 7 and 9.
        for (int number : t->fragments + t->tupletFragments) {
            if (done.contains(number))
                continue;
            done.append(number);
            frags.bindInt(QStringLiteral("RHYTHM_NUM"), number);
            if (!frags.exec(result))
                return false;
        }
    }
    return true;
}

// A minTimeSigs of 0 lets a level without items pass. Otherwise each item is checked in order
// until one reports an error, which can include trial generations for every item.
QString TLevelRhythm::check(int minTimeSigs, int minNoteValues) const
{
    if (timeSigItems.count() < minTimeSigs) {
        if (minTimeSigs == 1)
            return tr("You must select at least one time signature!");
        return tr("You must select at least %1 time signatures!").arg(minTimeSigs);
    }
    for (const TLevelRhythmTimeSig *t : timeSigItems) {
        const QString error = t->check(minNoteValues);
        if (!error.isEmpty())
            return error;
    }
    return QString();
}
