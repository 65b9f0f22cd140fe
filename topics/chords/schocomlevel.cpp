/*
 * Holds the settings of a chord comparison level, checks them and moves them to and from database
 * queries. The question and chord types are bool arrays whose index also picks the column name, so
 * bindValues and readValues loop over the same two tables and have to stay mirror images. check
 * reports the first problem it finds as text and returns an empty string when the level can be
 * used. playMelodically turns the two style flags into the style of one question.
 */
#include "topics/chords/schocomlevel.h"

#include "core/random.h"
#include "database/sqlquery.h"

// Positions follow QuestionType: 0 is SameOrDifferent, 1 is EnterChord. Changing one order without
// the other would bind flags to the wrong column.
const char *const TSChoComLevel::questionTypeColumns[QuestionTypeCount] = {"ASK_SAME_OR_DIFF", "ASK_ENTER_CHORD"};
// The index is also the button id in the level editor, whose checkbox array lists the chords in
// this same order.
const char *const TSChoComLevel::chordTypeColumns[ChordTypeCount] = {
    "MAJOR", "MAJOR1", "MAJOR2", "MINOR", "MINOR1", "MINOR2", "AUG", "DIM", "DOM7"};

TSChoComLevel::TSChoComLevel(QObject *parent) : TTopicLevel(parent) {}

namespace {
bool anySet(const bool *flags, int count)
{
    for (int i = 0; i < count; ++i)
        if (flags[i])
            return true;
    return false;
}
}

QString TSChoComLevel::check()
{
    if (!anySet(questionTypes, QuestionTypeCount))
        return tr("You must select at least one question type!");
    if (!anySet(chordTypes, ChordTypeCount))
        return tr("You must select at least one chord type!");
    if (!asChord && !asMelody)
        return tr("You must select at least one style for playing chords.");
    // numMutations starts at 0, so a level that was neither loaded nor given its defaults is
    // rejected here.
    if (numMutations == 0)
        return tr("You must select the number of note changes.");
    return QString();
}

void TSChoComLevel::bindValues(TSqlQuery &query)
{
    for (int i = 0; i < QuestionTypeCount; ++i)
        query.bindBool(QLatin1String(questionTypeColumns[i]), questionTypes[i]);
    query.bindBool(QStringLiteral("AS_MELODY"), asMelody);
    query.bindBool(QStringLiteral("AS_CHORD"), asChord);
    query.bindInt(QStringLiteral("NUM_MUTATIONS"), numMutations);
    for (int i = 0; i < ChordTypeCount; ++i)
        query.bindBool(QLatin1String(chordTypeColumns[i]), chordTypes[i]);
}

void TSChoComLevel::readValues(const TSqlQuery &query)
{
    for (int i = 0; i < QuestionTypeCount; ++i)
        questionTypes[i] = query.valueBool(QLatin1String(questionTypeColumns[i]));
    asMelody = query.valueBool(QStringLiteral("AS_MELODY"));
    asChord = query.valueBool(QStringLiteral("AS_CHORD"));
    numMutations = query.valueInt(QStringLiteral("NUM_MUTATIONS"));
    for (int i = 0; i < ChordTypeCount; ++i)
        chordTypes[i] = query.valueBool(QLatin1String(chordTypeColumns[i]));
}

void TSChoComLevel::setDefaults()
{
    questionTypes[SameOrDifferent] = true;
    questionTypes[EnterChord] = false;
    for (bool &b : chordTypes)
        b = true;
    numMutations = 1;
    asChord = true;
}

bool TSChoComLevel::playMelodically() const
{
    // Also the answer when neither style is set, so block chords are the fallback.
    if (!asMelody)
        return false;
    if (!asChord)
        return true;
    return randomBool();
}
