/*
 * Keeps the table of melody note pairs that form each interval and picks a random pair for a
 * question. loadMelodyIntervals reads the rows and recomputes each interval from its notes to
 * catch rows that contradict themselves. findMelodyInterval then searches the filled table, so
 * loading has to come first.
 */
#include "topics/intervals/melodyinterval.h"

#include <QSqlRecord>

#include "database/sqlquery.h"
#include "core/random.h"
#include "core/taskresult.h"
#include "theory/interval.h"
#include "theory/key.h"
#include "theory/scadeg.h"

TMelodyIntervalList &melodyIntervals()
{
    static TMelodyIntervalList list;
    return list;
}

namespace {
TPitch notePitch(const TKey &key, int tonality, int degree, int octave)
{
    // Questions sound the raised leading note in minor; the rows are judged
    // as they are played, whichever minor form the key names.
    const TNoteName name = key.noteNameOfDegree(TScaDeg(degree, 0));
    // Degree 7 is raised only if the key hasn't done so: B flat, pitch class 10, becomes B, while
    // a B, already 11, stays. The nnNone test keeps notePitchClass from being asked about a
    // missing note.
    if (tonality == 2 && degree == 7 && name != TNoteNameClass::nnNone && notePitchClass(name) != 11)
        return TPitch(key.noteNameOfDegree(TScaDeg(degree, 1)), octave);
    return TPitch(name, octave);
}
}

int melodyIntervalOfNotes(const TMelodyInterval &row)
{
    const TKey key = row.tonality == 2 ? makeCMinorKey() : TKey::defaultKey();
    const TPitch first = notePitch(key, row.tonality, row.note1Degree, row.note1Octave);
    const TPitch second = notePitch(key, row.tonality, row.note2Degree, row.note2Octave);
    if (first.isNone() || second.isNone())
        return -1;
    // The lower note is passed first, so a falling pair is swapped: G5 down to C5 is measured from
    // C5 to G5, 7 semitones.
    const int interval = row.direction == 0 ? intervalBetweenPitches(first, second)
                                            : intervalBetweenPitches(second, first);
    // F to B and B to F both span 6 semitones but are spelled differently. The table stores only
    // semitones, so both must count as the one tritone to match.
    if (interval >= 0 && intervalSemitones(interval) == 6)
        return TIntervalNameClass::intTritone;
    return interval;
}

QString loadMelodyIntervals(const QSqlDatabase &db, TMelodyIntervalList &list, int &count)
{
    // Cleared before the query, so a failure leaves an empty list and a count of 0 rather than old
    // rows.
    list.clear();
    count = 0;
    TTaskResult result;
    TSqlQuery query(db);
    if (!query.exec(result, QStringLiteral("SELECT * FROM C_INTREC_MEL_INTERVALS")))
        return result.text();
    // Columns are found by name once, before the loop, so their order in the table doesn't matter.
    const QSqlRecord record = query.record();
    const int interval = record.indexOf(QStringLiteral("INTERVAL"));
    const int up = record.indexOf(QStringLiteral("UP"));
    const int startMel = record.indexOf(QStringLiteral("START_MEL"));
    const int major = record.indexOf(QStringLiteral("MAJOR"));
    const int deg1 = record.indexOf(QStringLiteral("NOTE1_SCADEG"));
    const int oct1 = record.indexOf(QStringLiteral("NOTE1_OCTAVE"));
    const int deg2 = record.indexOf(QStringLiteral("NOTE2_SCADEG"));
    const int oct2 = record.indexOf(QStringLiteral("NOTE2_OCTAVE"));
    while (query.next()) {
        TMelodyInterval row;
        row.semitones = query.valueInt(interval);
        row.interval = intervalForSemitones(row.semitones);
        row.direction = query.valueBool(up) ? 0 : 1;
        row.atStart = query.valueBool(startMel);
        row.tonality = query.valueBool(major) ? 1 : 2;
        row.note1Degree = query.valueInt(deg1);
        row.note1Octave = query.valueInt(oct1);
        row.note2Degree = query.valueInt(deg2);
        row.note2Octave = query.valueInt(oct2);
        list.append(row);
    }
    QString lines;
    // A row that disagrees is reported but stays in the list and in the count, so questions can
    // still use it.
    for (const TMelodyInterval &row : qAsConst(list)) {
        if (melodyIntervalOfNotes(row) != row.interval)
            lines += QStringLiteral("dbInterval %1.  dbNote1 %2, %3.  dbNote2 %4, %5.\n")
                         .arg(row.semitones)
                         .arg(row.note1Degree)
                         .arg(row.note1Octave)
                         .arg(row.note2Degree)
                         .arg(row.note2Octave);
    }
    count = list.count();
    return lines;
}

const TMelodyInterval *findMelodyInterval(const TMelodyIntervalList &list, int interval, int direction,
                                          bool atStart, int tonality)
{
    // The pointers lead into the list itself, so a result is valid only until the list is changed
    // or loaded again.
    QList<const TMelodyInterval *> matches;
    for (const TMelodyInterval &row : list) {
        if (row.interval == interval && row.direction == direction && row.atStart == atStart
            && row.tonality == tonality)
            matches.append(&row);
    }
    // randomIndex is reached only with at least one match.
    return matches.isEmpty() ? nullptr : matches.at(randomIndex(matches.count()));
}

const TMelodyInterval *findMelodyInterval(int interval, int direction, bool atStart, int tonality)
{
    return findMelodyInterval(melodyIntervals(), interval, direction, atStart, tonality);
}
