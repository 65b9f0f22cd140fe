/*
 * Holds the scales and playing directions of a level, moves both to and from the database, and
 * draws random questions and answer lists from them. Directions travel as three flag columns
 * through the caller's query, while the scales are stored as numbers in a table of their own, so
 * loading or saving a level needs both pairs of calls. The scale objects are looked up in a shared
 * list and not deleted here.
 */
#include "drills/levels/levelscale.h"

#include "database/sqlquery.h"
#include "core/random.h"
#include "drills/topiclevel.h"
#include "drills/levels/startnoterange.h"

TLevelScale::TLevelScale()
{
    // The scales belong to the program-wide list; if this list owned them, clearing it would
    // delete objects that other holders still point to.
    scales.setOwnsItems(false);
}

void TLevelScale::bindDirections(TSqlQuery &query) const
{
    query.bindBool(QStringLiteral("SCALE_UP"), scaleUp);
    query.bindBool(QStringLiteral("SCALE_DOWN"), scaleDown);
    query.bindBool(QStringLiteral("SCALE_UP_DOWN"), scaleUpDown);
}

void TLevelScale::readDirections(const TSqlQuery &query)
{
    scaleUp = query.valueBool(QStringLiteral("SCALE_UP"));
    scaleDown = query.valueBool(QStringLiteral("SCALE_DOWN"));
    scaleUpDown = query.valueBool(QStringLiteral("SCALE_UP_DOWN"));
}

bool TLevelScale::readSubLevels(TTaskResult &result, TTopicLevelBatch &batch, int levelNum)
{
    QList<int> numbers;
    if (!subLevelRead(result, batch, levelNum, QStringLiteral("L_SCALE"), QStringLiteral("SCALE_NUM"), numbers))
        return false;
    // Reached only after a successful read, so a failed query leaves the former scales in place.
    TScaleList::instance().setFromNumbers(scales, numbers);
    return true;
}

bool TLevelScale::writeSubLevels(TTaskResult &result, const QSqlDatabase &db, int levelNum) const
{
    return subLevelWrite(result, db, levelNum, QStringLiteral("L_SCALE"), QStringLiteral("SCALE_NUM"),
                         scales.scaleNumbers());
}

QString TLevelScale::check() const
{
    if (!scaleUp && !scaleDown && !scaleUpDown)
        return tr("You haven't selected a direction for your scales!  Scales must be played either ASCENDING, "
                  "DESCENDING or ASCENDING, THEN DESCENDING!");
    return QString();
}

int TLevelScale::randomDirection() const
{
    QList<int> directions;
    if (scaleUp)
        directions << Up;
    if (scaleDown)
        directions << Down;
    if (scaleUpDown)
        directions << UpDown;
    // Each enabled direction is equally likely; with none enabled the result falls back to Up.
    return directions.isEmpty() ? Up : directions.at(randomIndex(directions.size()));
}

// Lists every allowed pair first and draws once, so each pair is equally likely. With up and down
// enabled for a major scale and the melodic minor there are three pairs, each drawn one time in
// three.
TScale *TLevelScale::randomScaleAndDirection(int &direction, bool allowUpDown) const
{
    QList<QPair<TScale *, int>> pairs;
    for (TScale *scale : scales) {
        if (scaleUp)
            pairs.append({scale, Up});
        if (scaleDown && scale->scaleNum != MelodicMinor)
            pairs.append({scale, Down});
        if (allowUpDown && scaleUpDown)
            pairs.append({scale, UpDown});
    }
    if (pairs.isEmpty())
        return nullptr;
    const QPair<TScale *, int> &pair = pairs.at(randomIndex(pairs.size()));
    direction = pair.second;
    return pair.first;
}

int TLevelScale::answerScales(TScaleList &out, int direction, int count, const TScale *questionScale) const
{
    // The answers borrow the level's scales, or own copies of them when the
    // level owns its scales.
    out.clear();
    TScaleList candidates;
    candidates.copyFrom(scales);
    // Set only after out was cleared, since its former items must be released under the ownership
    // they were stored with.
    out.setOwnsItems(candidates.owns());
    // takeAt removes each drawn scale, so none is drawn twice. A rejected draw still uses up a
    // turn: with count 4 and one rejection, three scales come out of the loop.
    for (int i = 0; i < count && !candidates.isEmpty(); ++i) {
        TScale *scale = candidates.takeAt(randomIndex(candidates.count()));
        if ((direction == Down && scale->scaleNum == MelodicMinor)
            || (questionScale && scale->scaleNum == questionScale->scaleNum)) {
            // A rejected copy is in neither list any more, so nobody else would free it.
            if (candidates.owns())
                delete scale;
            continue;
        }
        out.append(scale);
    }
    if (questionScale) {
        // The question scale was kept out of the draw, so adding it here cannot make a duplicate.
        out.append(out.owns() ? new TScale(*questionScale) : const_cast<TScale *>(questionScale));
        out.sortByName();
        // Sorting has moved the entries, so the index must be looked up afterwards.
        for (int i = 0; i < out.count(); ++i)
            if (out.at(i)->scaleNum == questionScale->scaleNum)
                return i;
        return -1;
    }
    if (out.isEmpty())
        return -1;
    out.sortByName();
    return randomIndex(out.count());
}

void TLevelScale::setRangeOptions(TStartNoteRange &range) const
{
    range.contentSpan = scales.isEmpty() ? 0 : 12;
    // Ascending then descending returns to its first note, so it needs room above the start only.
    range.spanUp = scaleUp || scaleUpDown;
    range.spanDown = scaleDown;
}
