/*
 * Picks the note values that suit a time signature and finds the value that fills the gap left by
 * one that breaks the beat. buildDurationList takes codes from offerFor and fills the caller's
 * list; the TBeatSubdivision constructor then tests such a list against beat, group and bar
 * lengths measured in whole notes. What it stores is an index into that same list, so reordering
 * the list afterwards makes the result stale. rhythmTimingValues stands apart and reads tempo
 * limits from fixed tables.
 */
#include "theory/notevalues.h"

#include <cmath>

#include "theory/timesig.h"

namespace {

struct Offer {
    QList<int> plain;
    QList<int> dotted;
};

// Where a case uses longOnly, allowLong adds the value that fills a whole bar: code 5 (two whole
// notes) for 4/2, a dotted 2 for 3/4. A signature without a case gives two empty lists.
Offer offerFor(int timeSig, bool allowLong)
{
    using T = TTimeSigClass;
    Offer o;
    auto longOnly = [allowLong](int code) { return allowLong ? QList<int>{code} : QList<int>{}; };
    switch (timeSig) {
    case T::ts42:
        o.plain = longOnly(5) + QList<int>{1, 2, 4, 8, 16, 32};
        o.dotted = {2, 4, 8, 16};
        break;
    case T::ts22:
    case T::ts44:
    case T::tsC:
    case T::tsCC:
        o.plain = longOnly(1) + QList<int>{2, 4, 8, 16, 32};
        o.dotted = {2, 4, 8, 16};
        break;
    case T::ts32:
        o.plain = {1, 2, 4, 8, 16, 32};
        o.dotted = longOnly(1) + QList<int>{2, 4, 8, 16};
        break;
    case T::ts52:
        o.plain = {1, 2, 4, 8, 16, 32};
        o.dotted = {1, 2, 4, 8, 16};
        break;
    case T::ts74:
        o.plain = {1, 2, 4, 8, 16, 32};
        o.dotted = {2, 4, 8, 16};
        break;
    case T::ts62:
        o.plain = {1, 2, 4, 8, 16, 32};
        o.dotted = longOnly(5) + QList<int>{1, 2, 4, 8, 16};
        break;
    case T::ts24:
        o.plain = longOnly(2) + QList<int>{4, 8, 16, 32};
        o.dotted = {4, 8, 16};
        break;
    case T::ts34:
        o.plain = {2, 4, 8, 16, 32};
        o.dotted = longOnly(2) + QList<int>{4, 8, 16};
        break;
    case T::ts54:
    case T::ts64:
        o.plain = {2, 4, 8, 16, 32};
        o.dotted = {2, 4, 8, 16};
        break;
    case T::ts68:
    case T::ts98:
        o.plain = {4, 8, 16, 32};
        o.dotted = {2, 4, 8, 16};
        break;
    case T::ts128:
        o.plain = {4, 8, 16, 32};
        o.dotted = {1, 2, 4, 8, 16};
        break;
    case T::ts38:
        o.plain = {4, 8, 16, 32};
        o.dotted = longOnly(4) + QList<int>{8, 16};
        break;
    case T::ts58:
    case T::ts78:
        o.plain = {4, 8, 16, 32};
        o.dotted = {4, 8, 16};
        break;
    default:
        break;
    }
    return o;
}

bool isWholeMultiple(double value, double of)
{
    if (of <= 0)
        return false;
    // Comparing with exactly zero works because plain and dotted lengths are binary fractions:
    // 0.75 over 0.25 leaves 0, 0.375 over 0.25 leaves 0.125. Lengths in thirds would not be exact.
    return std::fmod(value, of) == 0.0;
}

} // namespace

void buildDurationList(TDurationList &list, int timeSig, bool includeRests, bool allowLong, int dottedLimit)
{
    qDeleteAll(list);
    list.clear();
    const Offer offer = offerFor(timeSig, allowLong);
    for (int code : offer.plain)
        list.append(new TDuration(code, 0, false));
    // The limit acts as a switch: above zero it adds single-dotted values, and a larger number
    // adds no second dot.
    if (dottedLimit > 0)
        for (int code : offer.dotted)
            list.append(new TDuration(code, 1, false));
    if (includeRests) {
        // The count is taken before the loop because the list grows inside it; testing the live
        // size would never end.
        const int count = list.size();
        for (int i = 0; i < count; ++i)
            list.append(new TDuration(list.at(i)->duration, list.at(i)->dotted, true));
    }
}

TBeatSubdivision::TBeatSubdivision(TDurationList &list, int timeSig, const QString &grouping)
    : m_list(list)
{
    const TTimeSigItem &item = TTimeSigData::instance().timeSigItem(timeSig);
    // With no beat type there is no unit to measure by, so the values keep the completingIndex
    // they had.
    if (item.beatType == 0)
        return;
    m_unit = 1.0 / item.beatType;
    m_half = m_unit / 2;
    m_quarter = m_unit / 4;
    m_bar = double(item.beatCount) / item.beatType;
    const QString text = grouping == QLatin1String("S") ? item.defaultGrouping() : grouping;
    QList<int> sizes;
    if (!parseBeatGrouping(sizes, text, item.beatCount))
        sizes.clear();
    // Repeated sizes are dropped so that the group count below means distinct lengths: 3+3 counts
    // as one group.
    removeDuplicateInts(sizes);
    for (int s : qAsConst(sizes)) {
        m_hasThree = m_hasThree || s == 3;
        m_groups.append(m_unit * s);
    }

    for (TDuration *value : list) {
        const double len = value->wholeNotes();
        if (len <= 0)
            continue;
        int groupIndex = -1;
        bool assign = false;
        // A value that fills the bar needs no partner on account of a shorter group. In 4/4
        // grouped in twos, a dotted half (0.75) exceeds the group of 0.5 and is marked.
        if (len != m_bar) {
            for (int g = 0; g < m_groups.size(); ++g) {
                if (m_groups.at(g) < len) {
                    groupIndex = g;
                    assign = true;
                    break;
                }
            }
        }
        if (!assign && len > m_unit && !isWholeMultiple(len, m_unit))
            assign = true;
        // A dotted eighth (0.1875) does not divide a quarter beat (0.25), so it is marked;
        // completingIndex then looks for the missing 0.0625, a sixteenth.
        if (!assign && len < m_unit && !isWholeMultiple(m_unit, len))
            assign = true;
        if (!assign) {
            int indivisibleIndex = -1;
            if (allGroupsIndivisible(len, indivisibleIndex)) {
                groupIndex = indivisibleIndex;
                assign = true;
            }
        }
        if (!assign && m_groups.size() == 1 && len < m_bar && !isWholeMultiple(m_bar, len))
            assign = true;
        if (assign)
            value->completingIndex = completingIndex(len, groupIndex);
    }
}

// True when each group is longer than the value and not a multiple of it, as with a quarter (0.25)
// in a group of 0.375. An empty group list also gives true and leaves groupIndex alone. On false,
// groupIndex may already have been changed.
bool TBeatSubdivision::allGroupsIndivisible(double length, int &groupIndex) const
{
    for (int g = 0; g < m_groups.size(); ++g) {
        if (m_groups.at(g) <= length || isWholeMultiple(m_groups.at(g), length))
            return false;
        groupIndex = g;
    }
    return true;
}

// Tries the nearest boundary first: quarter beat, half beat, beat, group, then bar. A length
// missing from the list falls through to the next test, and -1 means no partner was found.
int TBeatSubdivision::completingIndex(double len, int groupIndex) const
{
    auto find = [this](double length) { return length > 0 ? indexOfDurationLength(m_list, length) : -1; };
    int found = -1;
    if (len < m_quarter && (found = find(m_quarter - len)) >= 0)
        return found;
    if (len > m_quarter && len < m_half && (found = find(m_half - len)) >= 0)
        return found;
    if (len > m_half && len < m_unit && (found = find(m_unit - len)) >= 0)
        return found;
    // This must come before the group loop. In 6/8 a dotted eighth (0.1875) would otherwise be
    // completed to the group of 0.375 by another dotted eighth, not by the sixteenth that reaches
    // the second beat.
    if (m_hasThree && len == 1.5 * m_unit && (found = find(m_half)) >= 0)
        return found;
    if (len > m_unit) {
        for (double g : m_groups) {
            if (len < g && (found = find(g - len)) >= 0)
                return found;
            if (m_groups.size() >= 2 && len > g && (found = find(len - g)) >= 0)
                return found;
        }
    }
    if (groupIndex >= 0 && groupIndex < m_groups.size() && len >= m_groups.at(groupIndex)
        && (found = find(m_bar - len)) >= 0)
        return found;
    return -1;
}

// Returns false for a code or signature without an entry. fastestTempo is written only on success,
// but noteRate may already be set when the signature is refused.
bool rhythmTimingValues(int timeSig, int shortestCode, int &fastestTempo, int &noteRate)
{
    int column;
    switch (shortestCode) {
    case 0: case 1: case 2: case 4: case 5: case 8:
        noteRate = 160;
        column = 0;
        break;
    case 16:
        noteRate = 280;
        column = 1;
        break;
    case 32:
        noteRate = 300;
        column = 2;
        break;
    default:
        return false;
    }
    using T = TTimeSigClass;
    // The first two columns are the note rate divided by the notes in a beat, rounded: 280
    // sixteenths at four to a quarter give 70. The third is about half the second.
    static const int halves[3] = {40, 35, 18};
    static const int quarters[3] = {80, 70, 35};
    static const int sixFour[3] = {27, 23, 12};
    static const int simpleEighths[3] = {160, 140, 70};
    static const int compoundEighths[3] = {53, 47, 23};
    const int *row = nullptr;
    switch (timeSig) {
    case T::ts22: case T::ts32: case T::ts42: row = halves; break;
    case T::ts24: case T::ts34: case T::ts44: case T::ts54: case T::ts74: row = quarters; break;
    case T::ts64: row = sixFour; break;
    case T::ts38: case T::ts58: case T::ts78: row = simpleEighths; break;
    case T::ts68: case T::ts98: case T::ts128: row = compoundEighths; break;
    default: return false;
    }
    fastestTempo = row[column];
    return true;
}
