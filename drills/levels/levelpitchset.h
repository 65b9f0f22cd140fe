#pragma once

class TSqlQuery;

// Which of the twelve pitch classes (C = 0 .. B = 11) a level asks. The
// owning level chooses between two sets of column names.
class TLevelPitchSet
{
public:
    static constexpr int Count = 12;

    bool pitchClasses[Count] = {};

    // Binds the twelve flags as 0 or 1, under the PITCH_ names when
    // pitchColumns is set, else under the NOTE_ names.
    void bindValues(TSqlQuery &query, bool pitchColumns) const;
    void readValues(const TSqlQuery &query, bool pitchColumns);
    int selectedCount() const;
    bool isSelected(int pitchClass) const;

    static const char *columnName(int pitchClass, bool pitchColumns);
};
