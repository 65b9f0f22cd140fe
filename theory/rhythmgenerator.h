#pragma once
// Makes rhythms of a number of bars by filling each bar with rhythm
// fragments that fit the bar's beat grouping.

#include <QList>
#include <QString>

#include "database/datarecord.h"
#include "theory/duration.h"
#include "theory/melodydata.h"
#include "theory/timesig.h"

class TMidiPlayNoteList;
class TRhythmFragment;

class TRhythmCandidate
{
public:
    TRhythmCandidate(TRhythmFragment *fragment = nullptr, int length = 0, int spannedGroups = 0)
        : fragment(fragment), length(length), spannedGroups(spannedGroups) {}
    TRhythmFragment *fragment;
    int length;
    int spannedGroups;
};
typedef QList<TRhythmCandidate *> TRhythmCandidateList;

class TRhythmGenerator
{
public:
    TRhythmGenerator();
    ~TRhythmGenerator();
    TRhythmGenerator(const TRhythmGenerator &) = delete;
    TRhythmGenerator &operator=(const TRhythmGenerator &) = delete;

    TOwnedPointerList<TRhythmCandidate> candidates;
    TRhythmCandidateList tupletCandidates;
    QList<TRhythmCandidateList> barChoices;
    int startOffset = 0;
    int beatsPerBar = 0;
    int beatTicks = 0;
    TTimeSig timeSig = TTimeSigClass::ts44;
    QString grouping;
    int numBars = 2;
    bool anacrusis = false;
    bool syncopation = false;
    QList<TDuration> allowedDurations;
    bool useSpecificFragments = false;
    QList<int> specificFragments;
    QList<int> tupletFragments;
    QString log;
    TMel_BarList bars;

    void buildCandidates(bool withSelections) { setTimeSig(withSelections); }
    void setTimeSig(bool withSelections);
    // Candidates of every fragment that fits a bar of the time signature:
    // with tuplets, the chosen tuplet fragments and the specific fragments
    // (when used); otherwise only plain fragments the allowed notes play.
    void collectFragments(bool tuplets);
    // Candidates of every tuplet fragment that fits the time signature.
    void collectTupletFragments();
    bool generate();
    void clear();

    // Output
    void barPlayNotes(const TMel_Bar &bar, TMidiPlayNoteList &list, int drumNote) const;
    void appendPlayNotes(TMidiPlayNoteList &list, int drumNote) const;
    // Defined in theory/rhythmsmf.h for the MIDI file type of the sound library.
    template <class Smf>
    void writeToSmf(Smf &smf, bool countIn, bool metronome, int drumNote, int clickA, int clickB) const;
    void copyPitches(const TMidiPlayNoteList &list);

    // Alteration for comparison questions
    void alterBars(int count);
    void listTupletFragments();

    QString barText() const;
    bool barHasTuplet(int index) const;

private:
    bool buildBar(const QList<int> &groups);
    int spannedGroupsOf(const TRhythmCandidate *candidate, const QList<int> &groups, int groupIndex) const;
    bool checkRhythm() const;
    bool durationAllowed(const TDuration &duration) const;
    void changeBar(int index);
    TRhythmCandidate *findSubstitute(const TRhythmCandidate *entry, bool allowDotted, bool sameLengths,
                                     int minNotes, int maxNotes) const;
    void replaceEntry(int barIndex, int entryIndex, TRhythmCandidate *substitute);
    bool makeBarAnew(int barIndex);
};
