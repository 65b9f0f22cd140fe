/*
 * Holds the key signatures a level allows as two rows of flags, indexed by the number of sharps or
 * flats, and turns them into keys or a random pick. Index 0 of both rows means the same signature,
 * so the counting and listing code merges the two. The free functions at the end store explicit
 * keys, each with its own tonality, as rows of L_KEY instead.
 */
#include "drills/levels/levelkeyset.h"

#include "database/sqlquery.h"
#include "core/random.h"
#include "drills/topiclevelbatch.h"

void TLevelKeySet::reset()
{
    showKeySignature = true;
    for (int i = 0; i < 8; ++i) {
        // Only the signature without accidentals is selected, in both rows, which selectedCount
        // reports as 1.
        sharpKeys[i] = i == 0;
        flatKeys[i] = i == 0;
    }
}

void TLevelKeySet::bindValues(TSqlQuery &query) const
{
    for (int i = 0; i < 8; ++i)
        query.bindBool(QStringLiteral("KEY_SHARP_%1").arg(i), sharpKeys[i]);
    for (int i = 0; i < 8; ++i)
        query.bindBool(QStringLiteral("KEY_FLAT_%1").arg(i), flatKeys[i]);
    query.bindBool(QStringLiteral("SHOW_KEY_SIGNATURE"), showKeySignature);
}

void TLevelKeySet::readValues(const TSqlQuery &query)
{
    for (int i = 0; i < 8; ++i)
        sharpKeys[i] = query.valueBool(QStringLiteral("KEY_SHARP_%1").arg(i));
    for (int i = 0; i < 8; ++i)
        flatKeys[i] = query.valueBool(QStringLiteral("KEY_FLAT_%1").arg(i));
    showKeySignature = query.valueBool(QStringLiteral("SHOW_KEY_SIGNATURE"));
}

int TLevelKeySet::selectedCount() const
{
    // The two zero flags count once. Sharps 0 and 2 with flats 0 give 2, and with everything
    // selected the result is 15.
    int n = (sharpKeys[0] || flatKeys[0]) ? 1 : 0;
    for (int i = 1; i < 8; ++i)
        n += (sharpKeys[i] ? 1 : 0) + (flatKeys[i] ? 1 : 0);
    return n;
}

TKeyList TLevelKeySet::keys(int tonality) const
{
    TKeyList list;
    if (sharpKeys[0] || flatKeys[0])
        list.append(TKey(tonality, 0, true));
    for (int i = 1; i < 8; ++i) {
        if (sharpKeys[i])
            list.append(TKey(tonality, i, true));
        if (flatKeys[i])
            list.append(TKey(tonality, i, false));
    }
    return list;
}

QPair<int, bool> TLevelKeySet::randomKeySignature() const
{
    // The tonality passed here has no effect on the result, as only the number of accidentals and
    // the direction are returned.
    const TKeyList list = keys(TTonalityClass::tonMajor);
    // An empty selection falls back to no accidentals, so callers always get a usable signature.
    if (list.isEmpty())
        return qMakePair(0, true);
    const TKey &k = list.at(randomIndex(list.size()));
    return qMakePair(k.accidentals(), k.accidentals() == 0 ? true : k.sharps());
}

bool TLevelKeySet::operator==(const TLevelKeySet &o) const
{
    if (showKeySignature != o.showKeySignature)
        return false;
    for (int i = 0; i < 8; ++i)
        if (sharpKeys[i] != o.sharpKeys[i] || flatKeys[i] != o.flatKeys[i])
            return false;
    return true;
}

bool readLevelKeys(TKeyList &keys, TTaskResult &result, TTopicLevelBatch &batch, int levelNum)
{
    keys.clear();
    TSqlQuery query;
    if (!batch.query(result, query, levelNum, QStringLiteral("L_KEY")))
        return false;
    while (query.next()) {
        const int tonality = query.valueInt(QStringLiteral("TONALITY"));
        const int accidentals = query.valueInt(QStringLiteral("ACCIDENTALS"));
        // Rows outside tonality 1 to 3 or 0 to 7 accidentals are skipped, and the rest of the
        // level still loads.
        if (tonality < 1 || tonality > 3 || accidentals < 0 || accidentals > 7)
            continue;
        keys.append(TKey(tonality, accidentals, query.valueBool(QStringLiteral("SHARPS"))));
    }
    // Sorting makes the order independent of how the rows arrive.
    sortKeys(keys);
    return true;
}

bool writeLevelKeys(const TKeyList &keys, TTaskResult &result, const QSqlDatabase &db, int levelNum)
{
    TSqlQuery query(db);
    // Replaces the whole set: without this delete, keys removed from the list would stay stored.
    // An empty list leaves the level with no rows.
    if (!query.deleteWhere(result, QStringLiteral("L_KEY"), QStringLiteral("LEVEL_DEF_NUM"), levelNum))
        return false;
    if (!query.prepare(result, QStringLiteral("insert into L_KEY (LEVEL_DEF_NUM, TONALITY, ACCIDENTALS, SHARPS) "
                                              "values (:ldn, :ton, :acc, :sha)")))
        return false;
    query.bindInt(QStringLiteral("ldn"), levelNum);
    for (const TKey &k : keys) {
        query.bindInt(QStringLiteral("ton"), k.keyTonality);
        query.bindInt(QStringLiteral("acc"), k.accidentals());
        query.bindBool(QStringLiteral("sha"), k.sharps());
        if (!query.exec(result))
            return false;
    }
    return true;
}
