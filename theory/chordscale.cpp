/*
 * Reads which scales suit which chord into one relation per chord and hands out that relation by
 * chord number. Relations hold only numbers, which are looked up in the chord data and the scale
 * list at each read. Both of those must be filled before load() runs, since a row naming a chord
 * or scale they lack is skipped with a warning.
 */
#include "theory/chordscale.h"

#include <QDebug>

#include "database/sqlquery.h"
#include "theory/chord.h"
#include "theory/scale.h"

TChord *TChordScaleRelation::chord() const
{
    return TChordData::instance().chords.chordByNum(chordNum);
}

QList<TScale *> TChordScaleRelation::scales() const
{
    QList<TScale *> list;
    for (int n : scaleNums)
        if (TScale *s = TScaleList::instance().scaleByNum(n))
            list.append(s);
    return list;
}

TChordScaleRelationList &TChordScaleRelationList::instance()
{
    static TChordScaleRelationList list;
    return list;
}

bool TChordScaleRelationList::load(TTaskResult &result, const QSqlDatabase &db)
{
    clear();
    TSqlQuery q(db);
    if (!q.exec(result, QStringLiteral("select CHORD_NUM, SCALE_NUM from C_CHORDSCALE_RELATION "
                                       "order by CHORD_NUM, SCALE_NUM")))
        return false;
    const TChordList &chords = TChordData::instance().chords;
    TChordScaleRelation *current = nullptr;
    while (q.next()) {
        const int chordNum = q.valueInt(0);
        const int scaleNum = q.valueInt(1);
        if (!chords.chordByNum(chordNum)) {
            qWarning().noquote() << QStringLiteral("Chord scale relation names the missing chord %1: skipped")
                                        .arg(chordNum);
            continue;
        }
        if (!TScaleList::instance().scaleByNum(scaleNum)) {
            qWarning().noquote() << QStringLiteral("Chord scale relation of chord %1 names the missing scale %2: skipped")
                                        .arg(chordNum)
                                        .arg(scaleNum);
            continue;
        }
        // Grouping rests on the query's sort by CHORD_NUM: rows 3/1, 3/5, 4/2 give chord 3 the
        // scales 1 and 5, then chord 4 the scale 2. Unsorted rows could start several relations
        // for one chord.
        if (!current || current->chordNum != chordNum) {
            current = new TChordScaleRelation;
            current->chordNum = chordNum;
            add(current);
        }
        current->scaleNums.append(scaleNum);
    }
    return true;
}

TChordScaleRelation *TChordScaleRelationList::relationForChord(int chordNum) const
{
    // The first match decides: if its chord is gone, the result is null.
    for (TChordScaleRelation *r : items)
        if (r->chordNum == chordNum)
            return r->chord() ? r : nullptr;
    return nullptr;
}
