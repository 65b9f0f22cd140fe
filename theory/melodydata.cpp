/*
 * Loads the rhythms and note sets that melodies are built from, and does the scale-degree
 * arithmetic on them. One shared TMel_Data instance holds both lists, and load() has to fill it
 * before the lookups can find anything. The lookups return pointers to the stored records, not
 * copies, so a change made through one is seen by other users. Rhythm text goes through the same
 * parser when it is checked and when it is turned into notes of a bar.
 */
#include "theory/melodydata.h"

#include <QSqlDatabase>

#include "database/sqlquery.h"
#include "core/taskresult.h"
#include "theory/playnote.h"
#include "theory/interval.h"
#include "theory/key.h"

namespace {
// The table entry counts only if it carries the number asked for and a positive step count.
// Otherwise the two pentatonic tonalities get 5 and the rest 7, so the result is positive and
// stepped() can wrap on it.
int stepsOfTonality(int tonality)
{
    const TTonalityItem &item = tonalityData().tonalityItem(tonality);
    if (item.tonalityNum == tonality && item.numSteps > 0)
        return item.numSteps;
    return tonality == TTonalityClass::tonMinorPentatonic || tonality == TTonalityClass::tonMajorPentatonic ? 5 : 7;
}
} // namespace

TMel_ScaDeg::~TMel_ScaDeg() = default;

QString TMel_ScaDeg::text() const
{
    // Degree 3 reads "-3" in octave 4, "3" in octave 5 and "+3" in octave 6.
    QString prefix;
    if (octave == 4)
        prefix = QStringLiteral("-");
    else if (octave == 6)
        prefix = QStringLiteral("+");
    return prefix + QString::number(scaleDegree);
}

// Null compares as different. The accidental counts here, while compare() and findInNoteSet() look
// only at degree and octave.
bool TMel_ScaDeg::sameNote(const TMel_ScaDeg *other) const
{
    return other && other->octave == octave && other->scaleDegree == scaleDegree && other->accidental == accidental;
}

// The result is a code, not a sign: 3 for the same place, 0 if the other is higher, 1 if it is
// lower. The octave decides first, so degree 7 in octave 4 against degree 1 in octave 5 gives 0.
int TMel_ScaDeg::compare(const TMel_ScaDeg &other) const
{
    if (other.octave == octave && other.scaleDegree == scaleDegree)
        return 3;
    if (other.octave > octave || (other.octave == octave && other.scaleDegree > scaleDegree))
        return 0;
    return 1;
}

int TMel_ScaDeg::semitonesTo(const TKey &key, const TMel_ScaDeg &other) const
{
    const int mine = midiNoteNumber(key.naturalNoteOfDegree(scaleDegree), octave);
    const int theirs = midiNoteNumber(key.naturalNoteOfDegree(other.scaleDegree), other.octave);
    // Signed: positive when the other note is higher. In a major key, degree 1 to degree 5 of the
    // same octave gives 7, and the reverse gives -7.
    return theirs - mine;
}

int TMel_ScaDeg::intervalTo(const TKey &key, const TMel_ScaDeg &other) const
{
    // Direction is dropped first, so a fifth up and a fifth down give the same interval.
    return intervalForSemitones(qAbs(semitonesTo(key, other)));
}

TMel_ScaDeg TMel_ScaDeg::stepped(int tonality, bool down) const
{
    // A degree of zero or less has no neighbour, so a default-constructed value comes back.
    if (scaleDegree <= 0)
        return TMel_ScaDeg();
    const int n = stepsOfTonality(tonality);
    int degree = scaleDegree;
    int oct = octave;
    if (!down) {
        if (degree < n) {
            ++degree;
        } else {
            // Past the top step the degree wraps and the octave rises: with seven steps, 7 in
            // octave 4 becomes 1 in octave 5. With five steps the wrap comes after 5.
            degree = 1;
            ++oct;
        }
    } else if (degree == 1) {
        degree = n;
        --oct;
    } else {
        --degree;
    }
    // Worked out from the new degree instead of carried over, so stepping off a raised 7 loses the
    // alteration. appendDegree() applies the same rule and the two must agree.
    const int alteration = tonality == TTonalityClass::tonHarmonicMinor && degree == 7 ? 1 : 0;
    return TMel_ScaDeg(degree, alteration, oct);
}

QString TMel_ScaDeg::maxIntervalName(int index)
{
    // Order matters: entry i spans i + 2 semitones, from 2 at index 0 to 12 at index 10. The macro
    // only marks the names for translation; tr() below looks them up at call time, so the current
    // language applies.
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("TMel_ScaDeg", "Major 2nd"),   QT_TRANSLATE_NOOP("TMel_ScaDeg", "minor 3rd"),
        QT_TRANSLATE_NOOP("TMel_ScaDeg", "Major 3rd"),   QT_TRANSLATE_NOOP("TMel_ScaDeg", "Perfect 4th"),
        QT_TRANSLATE_NOOP("TMel_ScaDeg", "Tritone"),     QT_TRANSLATE_NOOP("TMel_ScaDeg", "Perfect 5th"),
        QT_TRANSLATE_NOOP("TMel_ScaDeg", "minor 6th"),   QT_TRANSLATE_NOOP("TMel_ScaDeg", "Major 6th"),
        QT_TRANSLATE_NOOP("TMel_ScaDeg", "minor 7th"),   QT_TRANSLATE_NOOP("TMel_ScaDeg", "Major 7th"),
        QT_TRANSLATE_NOOP("TMel_ScaDeg", "Perfect 8ve")};
    if (index < 0 || index >= maxIntervalCount())
        return QString();
    return tr(names[index]);
}

// ---------------------------------------------------------------------------

const TMel_ScaDeg *TMel_NoteSet::findInNoteSet(int degree, int octave) const
{
    for (const TMel_ScaDeg *d : degrees)
        if (d->scaleDegree == degree && d->octave == octave)
            return d;
    return nullptr;
}

const TMel_ScaDeg *TMel_NoteSet::neighbourInNoteSet(const TMel_ScaDeg *degree, int tonality, bool down) const
{
    if (!degree)
        return nullptr;
    // Takes exactly one scale step and does not search further. In a seven-step set holding only 1
    // and 3, the upper neighbour of 1 is null, because 2 is absent.
    const TMel_ScaDeg next = degree->stepped(tonality, down);
    return findInNoteSet(next.scaleDegree, next.octave);
}

void TMel_NoteSet::appendDegree(int degree, int octave)
{
    // The set's tonality has to be assigned before this call, since it decides whether degree 7 is
    // raised.
    auto *d = new TMel_ScaDeg(degree, 0, octave);
    if (tonality == TTonalityClass::tonHarmonicMinor && degree == 7)
        d->accidental = 1;
    description += QLatin1Char(' ') + d->text();
    degrees.add(d);
}

// ---------------------------------------------------------------------------

bool isRhythmTextValid(const QString &rhythm)
{
    static const QString allowed = QStringLiteral("WMCQSDBTKLHGwmcqsdbtklhg.:0123456789 ");
    // Blank text is refused here because spaces alone would pass the character test.
    if (rhythm.trimmed().isEmpty())
        return false;
    for (const QChar c : rhythm)
        if (!allowed.contains(c))
            return false;
    // Permitted characters can still form nothing playable, so the text must also parse to at
    // least one entry.
    TMidiPlayNoteList notes;
    notes.setFromRhythmString(rhythm);
    return !notes.isEmpty();
}

// Adds to whatever the bar already holds, so a bar can be built from several texts, with fragment
// marking which one each note came from.
bool appendRhythmText(TMel_Bar &bar, const QString &rhythm, int fragment)
{
    TMidiPlayNoteList notes;
    notes.setFromRhythmString(rhythm);
    for (const TMidiPlayNote &p : notes) {
        if (p.callBack)
            continue;
        // The cast copies only the duration part of the parsed entry; its other playing data stays
        // behind.
        auto *n = new TMel_Note(static_cast<const TDuration &>(p));
        n->fragment = fragment;
        bar.add(n);
    }
    return !notes.isEmpty();
}

// ---------------------------------------------------------------------------

TMel_Data &TMel_Data::instance()
{
    // Created on the first call and then shared; C++ guarantees that this initialisation happens
    // once.
    static TMel_Data data;
    return data;
}

QStringList TMel_Data::load(const QSqlDatabase &db, int &rowCount)
{
    // Reset here because both loaders add to the same counter. A failure in the first does not
    // stop the second, so the list can hold two messages, and an empty list means success.
    rowCount = 0;
    QStringList errors;
    const QString rhythmError = loadRhythms(db, rowCount);
    if (!rhythmError.isEmpty())
        errors.append(rhythmError);
    const QString noteSetText = loadNoteSets(db, rowCount);
    if (!noteSetText.isEmpty())
        errors.append(noteSetText);
    return errors;
}

QString TMel_Data::loadRhythms(const QSqlDatabase &db, int &rowCount)
{
    // Clearing comes before the query, so a reload does not duplicate rows, and a failed query
    // leaves the list empty instead of stale.
    rhythms.clear();
    TTaskResult result;
    TSqlQuery q(db);
    if (!q.exec(result, QStringLiteral("SELECT * FROM c_melody_rhythm cmr ORDER BY cmr.melody_rhythm_num")))
        return result.text();
    const TTimeSigData &ts = timeSigData();
    while (q.next()) {
        auto *r = new TMel_Rhythm;
        r->number = q.valueInt(QStringLiteral("MELODY_RHYTHM_NUM"));
        r->type = q.valueInt(QStringLiteral("RHYTHM_TYPE"));
        r->level = q.valueInt(QStringLiteral("RHYTHM_LEVEL"));
        r->rhythm = q.valueString(QStringLiteral("RHYTHM")).trimmed();
        const int tsNum = q.valueInt(QStringLiteral("TIME_SIGNATURE"));
        // A number not found in the table becomes tsNone, and the row is still kept.
        r->timeSig = static_cast<TTimeSig>(ts.timeSigCodes.value(tsNum, TTimeSigClass::tsNone));
        r->tripletQuaver = q.valueBool(QStringLiteral("TRIPLET_QUAVER"));
        r->rest = q.valueBool(QStringLiteral("REST"));
        rhythms.add(r);
        ++rowCount;
    }
    return QString();
}

QString TMel_Data::loadNoteSets(const QSqlDatabase &db, int &rowCount)
{
    noteSets.clear();
    TTaskResult result;
    TSqlQuery q(db);
    if (!q.exec(result, QStringLiteral("SELECT * from c_melody_noteset order by noteset_num")))
        return result.text();
    while (q.next()) {
        auto *set = new TMel_NoteSet;
        set->tonality = q.valueInt(QStringLiteral("TONALITY_NUM"));
        set->number = q.valueInt(QStringLiteral("NOTESET_NUM"));
        noteSets.add(set);
        ++rowCount;
    }
    TSqlQuery d(db);
    if (!d.exec(result, QStringLiteral("select * from c_melody_noteset_scadeg order by noteset_num, octave, sca_deg")))
        return result.text();
    // The query sorts by set number, so the current set is reused until the number changes. Rows
    // for sets 3, 3, 4 need two lookups, not three.
    TMel_NoteSet *current = nullptr;
    while (d.next()) {
        const int number = d.valueInt(QStringLiteral("NOTESET_NUM"));
        if (!current || current->number != number) {
            current = findRecordByNum(number);
            if (!current) {
                // Degrees without a header row get a new set, taken as major. It is not added to
                // rowCount, which counts database rows.
                current = new TMel_NoteSet;
                current->tonality = TTonalityClass::tonMajor;
                current->number = number;
                noteSets.add(current);
            }
        }
        current->appendDegree(d.valueInt(QStringLiteral("SCA_DEG")), d.valueInt(QStringLiteral("OCTAVE")));
        ++rowCount;
    }
    // Sets without degrees are reported but stay in the list, so a message from here does not mean
    // that nothing was loaded.
    QString missing;
    for (const TMel_NoteSet *set : noteSets)
        if (set->degrees.isEmpty())
            missing += QStringLiteral(" %1").arg(set->number);
    if (!missing.isEmpty())
        return tr("The following note sets do not have any scale degrees: %1").arg(missing);
    return QString();
}

TMel_NoteSet *TMel_Data::findRecordByNum(int number) const
{
    // With duplicate numbers, the first set in the list wins.
    for (TMel_NoteSet *set : noteSets)
        if (set->number == number)
            return set;
    return nullptr;
}

QList<TMel_NoteSet *> TMel_Data::noteSetsForTonality(int tonality, const QList<int> &degrees) const
{
    QList<TMel_NoteSet *> list;
    for (TMel_NoteSet *set : noteSets) {
        if (set->tonality != tonality)
            continue;
        // A set qualifies only if its degrees all occur in the given list, whatever their octave.
        // Given 1, 2, 3, 5, a set of 1, 3, 5 is accepted and one of 1, 4 is not.
        bool all = true;
        for (const TMel_ScaDeg *d : set->degrees)
            if (!degrees.contains(d->scaleDegree)) {
                all = false;
                break;
            }
        if (all)
            list.append(set);
    }
    return list;
}

QList<TMel_Rhythm *> TMel_Data::matchingRhythms(int type, int level, int timeSig, bool useTripletQuavers,
                                                bool useRests) const
{
    QList<TMel_Rhythm *> list;
    for (TMel_Rhythm *r : rhythms) {
        if (r->type != type || r->level != level || r->timeSig != timeSig)
            continue;
        // The two flags permit and do not require: with useRests on, rhythms without rests still
        // match.
        if (r->tripletQuaver && !useTripletQuavers)
            continue;
        if (r->rest && !useRests)
            continue;
        list.append(r);
    }
    return list;
}

QList<int> melodyBarCounts()
{
    return {1, 2, 4, 8};
}
