/*
 * Saves and loads twelve pitch class flags under one of two families of column names. The caller's
 * pitchColumns choice has to be the same for writing and reading, since it alone decides which
 * columns are used.
 */
#include "drills/levels/levelpitchset.h"

#include "database/sqlquery.h"

namespace {
const char *const kPitchColumns[TLevelPitchSet::Count] = {
    "PITCH_C", "PITCH_CSH", "PITCH_D", "PITCH_DSH", "PITCH_E", "PITCH_F",
    "PITCH_FSH", "PITCH_G", "PITCH_GSH", "PITCH_A", "PITCH_ASH", "PITCH_B"};
// Shares its index with the table above although the spelling differs: index 10 is PITCH_ASH there
// and NOTE_BB here.
const char *const kNoteColumns[TLevelPitchSet::Count] = {
    "NOTE_C", "NOTE_CSH", "NOTE_D", "NOTE_DSH", "NOTE_E", "NOTE_F",
    "NOTE_FSH", "NOTE_G", "NOTE_GSH", "NOTE_A", "NOTE_BB", "NOTE_B"};
}

// A pitch class outside 0 to 11 gives an empty name, not null.
const char *TLevelPitchSet::columnName(int pitchClass, bool pitchColumns)
{
    if (pitchClass < 0 || pitchClass >= Count)
        return "";
    return pitchColumns ? kPitchColumns[pitchClass] : kNoteColumns[pitchClass];
}

void TLevelPitchSet::bindValues(TSqlQuery &query, bool pitchColumns) const
{
    for (int i = 0; i < Count; ++i)
        query.bindBool(QLatin1String(columnName(i, pitchColumns)), pitchClasses[i]);
}

void TLevelPitchSet::readValues(const TSqlQuery &query, bool pitchColumns)
{
    for (int i = 0; i < Count; ++i)
        pitchClasses[i] = query.valueBool(QLatin1String(columnName(i, pitchColumns)));
}

int TLevelPitchSet::selectedCount() const
{
    int n = 0;
    for (bool b : pitchClasses)
        n += b ? 1 : 0;
    return n;
}

bool TLevelPitchSet::isSelected(int pitchClass) const
{
    // The range tests come first so that the array is not read with a bad index.
    return pitchClass >= 0 && pitchClass < Count && pitchClasses[pitchClass];
}
