/*
 * Stores which chord kinds, triads and chord notes a level may ask for, and checks that the
 * choices can give a question. The tables are shared with the drill, which draws chords from them
 * by index. The level's range is treated as room for whole chords: largestSpan finds the widest
 * chord allowed, and setRangeContent passes that to the range before its width is judged.
 */
#include "topics/chords/snotreclevel.h"

#include "database/sqlquery.h"
#include "theory/interval.h"

using I = TIntervalNameClass;

const int TSNotRecLevel::twoNoteIntervals[IntervalCount] = {I::intMin3, I::intMaj3, I::intPer4, I::intTritone, I::intPer5,
                                                             I::intMin6, I::intMaj6, I::intMin7, I::intMaj7, I::intPer8};
// Rows run root, first and second inversion, major before minor. The drill finds the tonic from
// this order, and triadColumns and the editor's check boxes follow it, so all must change
// together. Row 1 is a minor third and a minor sixth, as in E G C.
const int TSNotRecLevel::triadIntervals[TriadCount][2] = {{I::intMaj3, I::intPer5}, {I::intMin3, I::intMin6},
                                                          {I::intPer4, I::intMaj6}, {I::intMin3, I::intPer5},
                                                          {I::intMaj3, I::intMaj6}, {I::intPer4, I::intMin6}};
const char *const TSNotRecLevel::triadColumns[TriadCount] = {"MAJOR_ROOT", "MAJOR_1ST", "MAJOR_2ND",
                                                             "MINOR_ROOT", "MINOR_1ST", "MINOR_2ND"};

namespace {
bool any(const bool *flags, int count)
{
    for (int i = 0; i < count; ++i)
        if (flags[i])
            return true;
    return false;
}
} // namespace

TSNotRecLevel::TSNotRecLevel(QObject *parent) : TTopicLevel(parent) {}

// Gives the widest reach in semitones above the bass. Two-note chords count the whole interval
// table, as a level cannot limit it, so they give 12 for the octave. With only MAJOR_ROOT and
// MINOR_1ST chosen, the spans 7 and 9 give 9.
int TSNotRecLevel::largestSpan() const
{
    int span = 0;
    if (questions[0])
        for (int interval : twoNoteIntervals)
            span = qMax(span, intervalSemitones(interval));
    if (questions[1])
        for (int t = 0; t < TriadCount; ++t)
            if (triads[t])
                span = qMax(span, intervalSemitones(triadIntervals[t][1]));
    return span;
}

void TSNotRecLevel::setRangeContent()
{
    startNoteRange.contentSpan = largestSpan();
    // Chords are built upwards from the bass, so room is needed above the starting note only.
    startNoteRange.spanUp = true;
    startNoteRange.spanDown = false;
}

// Reports the first problem found, or an empty string when there is none.
QString TSNotRecLevel::check()
{
    if (!questions[0] && !questions[1])
        return tr("You must select whether to practise 2 or 3 note chords! (or both)");
    if (questions[0] && !any(twoNotes, 2))
        return tr("You must select at least one note for your 2 note chords!");
    if (questions[1] && !any(triads, TriadCount))
        return tr("You must select some 3 note chords!");
    if (questions[1] && !any(threeNotes, 4))
        return tr("You must select at least one note for your 3 note chords!");
    if (startNoteRange.rangeType() == 3) {
        // The span is refreshed first so that the width is judged against the present choices.
        setRangeContent();
        if (!startNoteRange.checkRangeWidth().isEmpty())
            return tr("The range that you have selected isn't large enough for the chords you have selected!");
    }
    return QString();
}

void TSNotRecLevel::bindValues(TSqlQuery &query)
{
    // Column numbers start at 1, so questions[0] is kept in QUESTION_1.
    for (int i = 0; i < 2; ++i)
        query.bindBool(QStringLiteral("QUESTION_%1").arg(i + 1), questions[i]);
    query.bindBool(QStringLiteral("QUESTION_1_TOP_NOTE"), twoNotes[TwoTop]);
    query.bindBool(QStringLiteral("QUESTION_1_BOTTOM_NOTE"), twoNotes[TwoBottom]);
    for (int t = 0; t < TriadCount; ++t)
        query.bindBool(QLatin1String(triadColumns[t]), triads[t]);
    query.bindBool(QStringLiteral("QUESTION_2_TOP_NOTE"), threeNotes[ThreeTop]);
    query.bindBool(QStringLiteral("QUESTION_2_MIDDLE_NOTE"), threeNotes[ThreeMiddle]);
    query.bindBool(QStringLiteral("QUESTION_2_BOTTOM_NOTE"), threeNotes[ThreeBottom]);
    query.bindBool(QStringLiteral("QUESTION_2_TONIC_NOTE"), threeNotes[ThreeTonic]);
    startNoteRange.bindRange(query);
}

// Must read the same columns that bindValues writes, or a choice would be lost on reloading.
void TSNotRecLevel::readValues(const TSqlQuery &query)
{
    for (int i = 0; i < 2; ++i)
        questions[i] = query.valueBool(QStringLiteral("QUESTION_%1").arg(i + 1));
    twoNotes[TwoTop] = query.valueBool(QStringLiteral("QUESTION_1_TOP_NOTE"));
    twoNotes[TwoBottom] = query.valueBool(QStringLiteral("QUESTION_1_BOTTOM_NOTE"));
    for (int t = 0; t < TriadCount; ++t)
        triads[t] = query.valueBool(QLatin1String(triadColumns[t]));
    threeNotes[ThreeTop] = query.valueBool(QStringLiteral("QUESTION_2_TOP_NOTE"));
    threeNotes[ThreeMiddle] = query.valueBool(QStringLiteral("QUESTION_2_MIDDLE_NOTE"));
    threeNotes[ThreeBottom] = query.valueBool(QStringLiteral("QUESTION_2_BOTTOM_NOTE"));
    threeNotes[ThreeTonic] = query.valueBool(QStringLiteral("QUESTION_2_TONIC_NOTE"));
    startNoteRange.readRange(query);
}
