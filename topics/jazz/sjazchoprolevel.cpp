/*
 * Holds the rules and the storage of a jazz chord-progression level. check returns the first rule
 * the settings break, as text for the user. The single settings travel through bindValues and
 * readValues, which name the same columns, so a new setting must be added to both. The extracts
 * live in a table of their own, one row per extract, loaded by readSubLevels and rewritten by
 * writeSubLevels, both of which go by levelNum.
 */
#include "topics/jazz/sjazchoprolevel.h"

#include "core/taskresult.h"
#include "database/sqlquery.h"
#include "drills/topiclevelbatch.h"

#include <QSqlRecord>

const char *const TSJazChoProLevel::questionColumns[2] = {"QUESTION_0", "QUESTION_1"};
// The order follows the Instrument enum, because one index serves both this array and instruments.
const char *const TSJazChoProLevel::instrumentColumns[3] = {"INSTRUMENT_PIANO", "INSTRUMENT_BASS", "INSTRUMENT_DRUMS"};

namespace {
const QString subTable = QStringLiteral("L_JAZHARMONY_PROG");
}

TSJazChoProLevel::TSJazChoProLevel(QObject *parent) : TTopicLevel(parent) {}

QString TSJazChoProLevel::groupLabel(int group)
{
    // QT_TRANSLATE_NOOP only marks the strings for the translators; tr looks them up at each call,
    // so a change of language shows at the next call. Group 2 reads labels[1], "II - V - I".
    static const char *const labels[8] = {
        QT_TRANSLATE_NOOP("TSJazChoProLevel", "Standard Extracts"),
        QT_TRANSLATE_NOOP("TSJazChoProLevel", "II - V - I"),
        QT_TRANSLATE_NOOP("TSJazChoProLevel", "Coltrane Changes"),
        QT_TRANSLATE_NOOP("TSJazChoProLevel", "Turnarounds"),
        QT_TRANSLATE_NOOP("TSJazChoProLevel", "II - V - I with subs."),
        QT_TRANSLATE_NOOP("TSJazChoProLevel", "Blues"),
        QT_TRANSLATE_NOOP("TSJazChoProLevel", "Rhythm changes (A)"),
        QT_TRANSLATE_NOOP("TSJazChoProLevel", "Rhythm changes (B)"),
    };
    if (group < 1 || group > 8)
        return QString();
    return tr(labels[group - 1]);
}

QString TSJazChoProLevel::check()
{
    if (!questionTypes[0] && !questionTypes[1])
        return tr("You must select at least one question type!");
    if (!major && !minor)
        return tr("You must select at least major or minor for your progressions!");
    if (keySignatures.selectedCount() == 0)
        return tr("You must select at least one key signature.");
    if (!instruments[Piano] && !instruments[Bass] && !instruments[Drums])
        return tr("You must select at least one instrument.");
    if (!bassTwo && !bassWalk)
        return tr("You must select at least one bass style!");
    if (midiFiles.isEmpty())
        return tr("You must select at least one progression!");
    // A null string tells the caller that no rule is broken.
    return QString();
}

void TSJazChoProLevel::bindValues(TSqlQuery &query)
{
    for (int i = 0; i < 2; ++i)
        query.bindBool(QLatin1String(questionColumns[i]), questionTypes[i]);
    query.bindBool(QStringLiteral("QUESTION_0_SHOWFIRST"), showFirstChord);
    query.bindInt(QStringLiteral("QUESTION_1_VARIATION"), variation);
    query.bindInt(QStringLiteral("PROG_LENGTH"), progLength);
    query.bindBool(QStringLiteral("MAJOR"), major);
    query.bindBool(QStringLiteral("MINOR"), minor);
    query.bindBool(QStringLiteral("SLASH"), slash);
    for (int g = 1; g <= 8; ++g)
        query.bindBool(groupColumn(g), groups[g - 1]);
    for (int i = 0; i < 3; ++i)
        query.bindBool(QLatin1String(instrumentColumns[i]), instruments[i]);
    query.bindBool(QStringLiteral("BASS_TWO"), bassTwo);
    query.bindBool(QStringLiteral("BASS_WALK"), bassWalk);
    keySignatures.bindValues(query);
    startingPitch.bindValue(query, false);
}

void TSJazChoProLevel::readValues(const TSqlQuery &query)
{
    for (int i = 0; i < 2; ++i)
        questionTypes[i] = query.valueBool(QLatin1String(questionColumns[i]));
    showFirstChord = query.valueBool(QStringLiteral("QUESTION_0_SHOWFIRST"));
    variation = query.valueInt(QStringLiteral("QUESTION_1_VARIATION"));
    progLength = query.valueInt(QStringLiteral("PROG_LENGTH"));
    major = query.valueBool(QStringLiteral("MAJOR"));
    minor = query.valueBool(QStringLiteral("MINOR"));
    slash = query.valueBool(QStringLiteral("SLASH"));
    // GROUP_1 goes to groups[0] and GROUP_8 to groups[7], as in bindValues.
    for (int g = 1; g <= 8; ++g)
        groups[g - 1] = query.valueBool(groupColumn(g));
    for (int i = 0; i < 3; ++i)
        instruments[i] = query.valueBool(QLatin1String(instrumentColumns[i]));
    bassTwo = query.valueBool(QStringLiteral("BASS_TWO"));
    bassWalk = query.valueBool(QStringLiteral("BASS_WALK"));
    keySignatures.readValues(query);
    startingPitch.readValue(query, false);
}

bool TSJazChoProLevel::readSubLevels(TTaskResult &result, TTopicLevelBatch &batch)
{
    // Cleared first, so a failed read leaves an empty list and not the extracts of an earlier one.
    midiFiles.clear();
    TSqlQuery q;
    if (!batch.query(result, q, levelNum, subTable))
        return false;
    const QSqlRecord record = q.record();
    const int column = record.indexOf(QStringLiteral("MIDIFILE"));
    if (column < 0)
        return result.setDatabaseError(tr("Unknown field %1 in table %2.").arg(QStringLiteral("MIDIFILE"), subTable),
                                       QString());
    // Rows come in key order: the level, then PROG_SEQ.
    const int seq = record.indexOf(QStringLiteral("PROG_SEQ"));
    QList<QPair<int, QString>> rows;
    // Without a PROG_SEQ column the row count so far serves as the key, 0, 1, 2 and so on, which
    // keeps the order the query gave.
    while (q.next())
        rows.append({seq >= 0 ? q.valueInt(seq) : rows.size(), q.valueString(column)});
    // Stable, so rows with equal PROG_SEQ keep the order they were read in.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const QPair<int, QString> &a, const QPair<int, QString> &b) { return a.first < b.first; });
    for (const auto &row : rows)
        midiFiles.append(row.second);
    return true;
}

bool TSJazChoProLevel::writeSubLevels(TTaskResult &result, const QSqlDatabase &db)
{
    // The old rows go first: the inserts start again at PROG_SEQ 1, and a shortened list would
    // otherwise leave its old tail behind.
    if (!subLevelDelete(result, db, levelNum, subTable))
        return false;
    TSqlQuery q(db);
    if (!q.prepareInsert(result, subTable))
        return false;
    // Bound once ahead of the loop; the rows differ just in PROG_SEQ and MIDIFILE.
    q.bindInt(QStringLiteral("LEVEL_DEF_NUM"), levelNum);
    for (int i = 0; i < midiFiles.size(); ++i) {
        q.bindInt(QStringLiteral("PROG_SEQ"), i + 1);
        // Qt binds a null QString as SQL NULL, so a null name is swapped for a non-null one.
        q.bindValue(QStringLiteral("MIDIFILE"), midiFiles.at(i).isNull() ? QString(QLatin1String("")) : midiFiles.at(i));
        if (!q.exec(result))
            return false;
    }
    return true;
}
