/*
 * Declares the numbering of spelled intervals and directions, the functions that measure, name and
 * apply intervals, and a template that maintains interval answer lists. Interval numbers are table
 * indexes as well as names, so their order is part of the contract with the implementation. The
 * template gathers the intervals of a list, lets intervalGroupDecision judge the candidate, and
 * then carries out the removals and the append itself.
 */
#pragma once

#include <QList>
#include <algorithm>
#include <functional>
#include <type_traits>
#include <utility>
#include <QObject>
#include <QString>

#include "theory/notename.h"

// Spelled intervals, grouped by size (unison to fifteenth) and ordered
// inside a size from the narrowest to the widest quality.
class TIntervalNameClass
{
    // Q_GADGET with Q_ENUM makes the value names available through Qt's meta-object system, so the
    // header has to be processed by moc.
    Q_GADGET
public:
    enum Type {
        // Lookups that fail return a literal -1, so this value must not change.
        intNone = -1,
        // Adding, removing or moving a value shifts the later ones away from their table rows and
        // breaks the fixed offsets 69 and 77. Unison is 4, the minor 3rd 23 and the perfect octave
        // 73.
        intQuadDim1, intTripDim1, intDblDim1, intDim1, intUnison, intAug1, intDblAug1, intTripAug1, intQuadAug1,
        intQuadDim2, intTripDim2, intDblDim2, intDim2, intMin2, intMaj2, intAug2, intDblAug2, intTripAug2, intQuadAug2,
        intQuadDim3, intTripDim3, intDblDim3, intDim3, intMin3, intMaj3, intAug3, intDblAug3, intTripAug3, intQuadAug3,
        // The quintuple augmented 4th has the quintuple diminished 5th as its inversion, 77 - 38 =
        // 39, so the two extra values belong together.
        intQuadDim4, intTripDim4, intDblDim4, intDim4, intPer4, intAug4, intDblAug4, intTripAug4, intQuadAug4, intQuinAug4,
        intQuinDim5, intQuadDim5, intTripDim5, intDblDim5, intDim5, intPer5, intAug5, intDblAug5, intTripAug5, intQuadAug5,
        intQuadDim6, intTripDim6, intDblDim6, intDim6, intMin6, intMaj6, intAug6, intDblAug6, intTripAug6, intQuadAug6,
        intQuadDim7, intTripDim7, intDblDim7, intDim7, intMin7, intMaj7, intAug7, intDblAug7, intTripAug7, intQuadAug7,
        intQuadDim8, intTripDim8, intDblDim8, intDim8, intPer8, intAug8, intDblAug8, intTripAug8, intQuadAug8,
        intQuadDim9, intTripDim9, intDblDim9, intDim9, intMin9, intMaj9, intAug9, intDblAug9, intTripAug9, intQuadAug9,
        intQuadDim10, intTripDim10, intDblDim10, intDim10, intMin10, intMaj10, intAug10, intDblAug10, intTripAug10, intQuadAug10,
        intQuadDim11, intTripDim11, intDblDim11, intDim11, intPer11, intAug11, intDblAug11, intTripAug11, intQuadAug11, intQuinAug11,
        intQuinDim12, intQuadDim12, intTripDim12, intDblDim12, intDim12, intPer12, intAug12, intDblAug12, intTripAug12, intQuadAug12,
        intQuadDim13, intTripDim13, intDblDim13, intDim13, intMin13, intMaj13, intAug13, intDblAug13, intTripAug13, intQuadAug13,
        intQuadDim14, intTripDim14, intDblDim14, intDim14, intMin14, intMaj14, intAug14, intDblAug14, intTripAug14, intQuadAug14,
        intQuadDim15, intTripDim15, intDblDim15, intDim15, intPer15, intAug15, intDblAug15, intTripAug15, intQuadAug15,
        // Kept behind the sized intervals because a tritone has no fixed spelling; its row uses
        // the steps of a 4th, and the compound one those of an 11th.
        intTritone, intCompTritone,
        NUM_INTERVALS
    };
    Q_ENUM(Type)
};
typedef TIntervalNameClass::Type TIntervalName;

class TDirectionClass
{
    Q_GADGET
public:
    // dirStationary and dirUpDown share the value 2, so code cannot tell them apart and a switch
    // cannot have a case for both.
    enum Type { dirUp = 0, dirDown = 1, dirStationary = 2, dirUpDown = 2, NUM_DIRECTIONS = 3 };
    Q_ENUM(Type)
};

// One slot for each width from 1 to 24 semitones, plus the unison in the last slot.
const int NUM_INTERVAL_SLOTS = 25;

int intervalSemitones(int interval);
int intervalSteps(int interval);
int intervalQuality(int interval);
int intervalInversion(int interval);
bool isCompoundInterval(int interval);
int simpleIntervalOf(int interval);
QString intervalName(int interval);
QString intervalShortName(int interval);
QString intervalEnglishName(int interval);
int intervalTableLookup(int size, int semitones);
int defaultIntervalForSize(int slot);
int intervalForSemitones(int semitones);
QString indexedName(int slot, const QString &prefix);
int intervalLimitSemitones(bool compound, bool withUnison);
int basicIntervalOfSize(int size);
int letterStepsBetween(int lowerName, int lowerOctave, int upperName, int upperOctave);

int intervalBetween(int lowerName, int lowerOctave, int upperName, int upperOctave);
int intervalBetweenPitches(const TPitch &lower, const TPitch &upper);
// Always aims at the sounding distance and may respell the note, while transposeByInterval keeps
// the spelling or gives a default TPitch.
TPitch pitchAtInterval(const TPitch &start, int interval, int direction);
TPitch transposeByInterval(const TPitch &start, int interval, int direction);
TNoteName noteNameAtInterval(int noteName, int interval, int direction);

int defaultRangeInterval();
int defaultRangeSemitones();

// Decides how a candidate interval joins an answer list: fills the indexes of
// listed entries to remove and returns whether the pair is to be appended.
bool intervalGroupDecision(const QList<int> &listed, int candidate, int chosen, QList<int> &removeIndexes);

// Adds (candidate, chosen) to an owning list of entries whose first field is
// the interval; the entry type is built from the two numbers.
template <typename List,
          typename Entry = std::remove_pointer_t<std::decay_t<decltype(std::declval<List>().at(0))>>>
void setIntervalGroupEntry(List &list, int candidate, int chosen)
{
    // Holds one number per entry in list order, so an index returned by the decision is also valid
    // for the list itself.
    QList<int> listed;
    for (int i = 0; i < list.count(); ++i)
        listed.append(list.at(i)->interval);
    QList<int> removeIndexes;
    const bool append = intervalGroupDecision(listed, candidate, chosen, removeIndexes);
    // Removing from the highest index down keeps the remaining ones valid: with 0 and 2, taking 0
    // first would move the entry at 2 to 1.
    std::sort(removeIndexes.begin(), removeIndexes.end(), std::greater<int>());
    for (int index : removeIndexes)
        list.removeAt(index);
    // The new entry is handed over to the list, which has to own its entries or it would leak.
    if (append)
        list.add(new Entry(candidate, chosen));
}

// The plain entry of an interval answer list.
struct TIntervalGroupEntry
{
    // The parameter order matters, since setIntervalGroupEntry builds entries as (candidate,
    // chosen) and later reads the interval field to find duplicates and conflicts.
    TIntervalGroupEntry(int interval, int chosen) : interval(interval), chosen(chosen) {}
    int interval;
    int chosen;
};
