#pragma once

// Two-part polyrhythm patterns (C_POLRHY_PATTERN), each a short score.

#include "database/datarecord.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

class TTaskResult;

// What the pattern load needs of the notation layer, installed at start-up:
// reads the bytes as a score and gives its part count; the loader's error
// text, empty on success.
class IPolyRhythmNotation
{
public:
    virtual ~IPolyRhythmNotation() = default;
    virtual QString partCount(const QByteArray &bytes, int &parts) = 0;
};

void setPolyRhythmNotation(IPolyRhythmNotation *notation);
IPolyRhythmNotation *polyRhythmNotation();

struct TPolRhyPattern
{
    int number = 0;
    QString name;
    QString storedName;
    int defaultTempoMin = 90;
    int defaultTempoMax = 90;
    QByteArray notation;
};

class TPolRhyPatternList : public TOwnedPointerList<TPolRhyPattern>
{
public:
    static TPolRhyPatternList &instance();
    // Stops at the first pattern whose notation does not load or has other than two parts.
    bool load(TTaskResult &result, const QSqlDatabase &db);
    TPolRhyPattern *patternByNum(int number) const;
};
