/*
 * Turns cadence ids into texts and answer choices, checks the settings of a level and moves them
 * to and from the database. An id is an index into a table chosen by naming mode and terminology,
 * so one number can mean different cadences. Single settings pass through bindValues and
 * readValues, the two id lists through readSubLevels and writeSubLevels. buildChoices draws on
 * those same lists for the answers offered.
 */
#include "topics/harmony/scadlevel.h"

#include <QCoreApplication>
#include <algorithm>

#include "database/sqlquery.h"

namespace {
// The order of each table defines the ids kept in a level, so moving an entry would change what
// stored levels mean. The macro only marks the texts; cadenceText translates them, under the same
// context.
const char *const ukNames[] = {QT_TRANSLATE_NOOP("TSCadLevel", "Perfect"), QT_TRANSLATE_NOOP("TSCadLevel", "Plagal"),
                               QT_TRANSLATE_NOOP("TSCadLevel", "Imperfect"),
                               QT_TRANSLATE_NOOP("TSCadLevel", "Interrupted")};
const char *const usPerfAuthNames[] = {
    QT_TRANSLATE_NOOP("TSCadLevel", "Perfect Authentic"), QT_TRANSLATE_NOOP("TSCadLevel", "Imperfect Authentic"),
    QT_TRANSLATE_NOOP("TSCadLevel", "Plagal"), QT_TRANSLATE_NOOP("TSCadLevel", "Half"),
    QT_TRANSLATE_NOOP("TSCadLevel", "Deceptive")};
const char *const usAuthNames[] = {QT_TRANSLATE_NOOP("TSCadLevel", "Authentic"),
                                   QT_TRANSLATE_NOOP("TSCadLevel", "Plagal"),
                                   QT_TRANSLATE_NOOP("TSCadLevel", "Half"),
                                   QT_TRANSLATE_NOOP("TSCadLevel", "Deceptive")};
const char *const numberLabels[] = {"V - I", "IV - I", "V - VI", "I - V", "II - V", "IV - V", "VI - V", "IV6 - V"};
// Runs parallel to numberLabels: only id 7, "IV6 - V", is refused in major.
const bool majorAllowed[8] = {true, true, true, true, true, true, true, false};

// Must agree with the lengths of the name tables, since nameOf uses it as its bounds check.
int nameCount(int terminology)
{
    return terminology == 1 ? 5 : 4;
}

// Id 4 has a name only under terminology 1 and gives null otherwise. Terminology values other than
// 1 and 2 fall back to ukNames.
const char *nameOf(int id, int terminology)
{
    if (id < 0 || id >= nameCount(terminology))
        return nullptr;
    if (terminology == 1)
        return usPerfAuthNames[id];
    return terminology == 2 ? usAuthNames[id] : ukNames[id];
}
} // namespace

TSCadLevel::TSCadLevel(QObject *parent) : TTopicLevel(parent) {}

QString TSCadLevel::cadenceText(int id, bool useNames, int terminology)
{
    if (useNames) {
        const char *name = nameOf(id, terminology);
        return name ? QCoreApplication::translate("TSCadLevel", name) : QString();
    }
    return id >= 0 && id < 8 ? QString::fromLatin1(numberLabels[id]) : QString();
}

// Ids run from 0 without gaps, so a label's place in the list is its id; the level editor relies
// on this.
void TSCadLevel::cadenceLabels(QStringList &list, bool useNames, int terminology)
{
    list.clear();
    const int count = useNames ? nameCount(terminology) : 8;
    for (int id = 0; id < count; ++id)
        list << cadenceText(id, useNames, terminology);
}

bool TSCadLevel::allowedInMajor(int id)
{
    return id >= 0 && id < 8 && majorAllowed[id];
}

// Works on a copy of the level's ids. With names {0, 2, 3}, terminology 0 and asked id 2, a first
// cadence offers 0, 2, 3 and returns 1; a second cadence also gets id 1 and returns 2.
int TSCadLevel::buildChoices(TCadenceChoices &list, int askedId, bool useNames, bool secondCadence) const
{
    QList<int> ids = useNames ? names : numbers;
    if (secondCadence) {
        // These are the cadences ending on I, offered for the second cadence even if the level
        // leaves them out. Under terminology 1 they take up three ids, as the authentic cadence is
        // split in two.
        QList<int> finals{0, 1};
        if (useNames && terminology == 1)
            finals << 2;
        for (int id : finals)
            if (!ids.contains(id))
                ids << id;
    }
    // Puts added ids in table order instead of at the end.
    std::sort(ids.begin(), ids.end());
    list.clear();
    int position = -1;
    for (int id : ids) {
        // Taken before the append, so the current size is the index the entry is about to get.
        if (id == askedId && position < 0)
            position = list.size();
        list.append(qMakePair(id, cadenceText(id, useNames, terminology)));
    }
    return position;
}

// Returns the message of the first test that fails, or an empty string when all pass. A list is
// tested only if its way of naming is switched on.
QString TSCadLevel::check()
{
    if (!cadenceNames && !cadenceNums)
        return tr("You must select to use either cadence names or chord numbers!");
    if (cadenceNames && names.size() < 2)
        return tr("You must select at least two types of cadences in the Cadence Names list.");
    if (cadenceNums && numbers.size() < 2)
        return tr("You must select at least two types of cadences in the Chord Numbers list.");
    if (!play[0] && !play[1] && !play[2])
        return tr("You must select at least one method of playing your cadences!");
    if (!major && !minor)
        return tr("You haven't selected either major or minor keys!");
    return QString();
}

void TSCadLevel::bindValues(TSqlQuery &query)
{
    query.bindBool(QStringLiteral("MAJOR"), major);
    query.bindBool(QStringLiteral("MINOR"), minor);
    query.bindBool(QStringLiteral("CADENCE_NAMES"), cadenceNames);
    query.bindBool(QStringLiteral("CADENCE_NUMS"), cadenceNums);
    query.bindInt(QStringLiteral("TERMINOLOGY"), terminology);
    query.bindBool(QStringLiteral("PLAY_ONE"), play[0]);
    query.bindBool(QStringLiteral("PLAY_ONE_MELODY"), play[1]);
    query.bindBool(QStringLiteral("PLAY_TWO_MELODY"), play[2]);
}

void TSCadLevel::readValues(const TSqlQuery &query)
{
    major = query.valueBool(QStringLiteral("MAJOR"));
    minor = query.valueBool(QStringLiteral("MINOR"));
    cadenceNames = query.valueBool(QStringLiteral("CADENCE_NAMES"));
    cadenceNums = query.valueBool(QStringLiteral("CADENCE_NUMS"));
    terminology = query.valueInt(QStringLiteral("TERMINOLOGY"));
    play[0] = query.valueBool(QStringLiteral("PLAY_ONE"));
    play[1] = query.valueBool(QStringLiteral("PLAY_ONE_MELODY"));
    play[2] = query.valueBool(QStringLiteral("PLAY_TWO_MELODY"));
}

// Stops at the first failure, so the numbers are not read when the names could not be.
bool TSCadLevel::readSubLevels(TTaskResult &result, TTopicLevelBatch &batch)
{
    if (!subLevelRead(result, batch, levelNum, QStringLiteral("L_CAD_NAME"), QStringLiteral("NAME_INDEX"), names))
        return false;
    return subLevelRead(result, batch, levelNum, QStringLiteral("L_CAD_NUMBER"), QStringLiteral("NUMBER_INDEX"),
                        numbers);
}

bool TSCadLevel::writeSubLevels(TTaskResult &result, const QSqlDatabase &db)
{
    if (!subLevelWrite(result, db, levelNum, QStringLiteral("L_CAD_NAME"), QStringLiteral("NAME_INDEX"), names))
        return false;
    return subLevelWrite(result, db, levelNum, QStringLiteral("L_CAD_NUMBER"), QStringLiteral("NUMBER_INDEX"),
                         numbers);
}
