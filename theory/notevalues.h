#pragma once

#include <QList>
#include <QString>

#include "theory/duration.h"

// Fills the list (deleting what it held; the list owns the new values)
// with the note values offered for a time signature, then their rests.
void buildDurationList(TDurationList &list, int timeSig, bool includeRests, bool allowLong, int dottedLimit);

// Sets completingIndex of every value of the list that does not fit the
// beat structure: the index of the value that completes it to the next unit.
class TBeatSubdivision
{
public:
    TBeatSubdivision(TDurationList &list, int timeSig, const QString &grouping);

    int completingIndex(double length, int groupIndex) const;
    bool allGroupsIndivisible(double length, int &groupIndex) const;

private:
    const TDurationList &m_list;
    double m_unit = 0;
    double m_half = 0;
    double m_quarter = 0;
    double m_bar = 0;
    bool m_hasThree = false;
    QList<double> m_groups;
};

bool rhythmTimingValues(int timeSig, int shortestCode, int &fastestTempo, int &noteRate);
