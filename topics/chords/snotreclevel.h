#pragma once

#include "drills/topiclevel.h"

// One level of the named chord note (topic 233): two-note or three-note
// chords inside the level's range, and which of their notes may be asked.
class TSNotRecLevel : public TTopicLevel
{
    Q_OBJECT
public:
    enum TwoNote { TwoTop = 0, TwoBottom = 1 };
    enum ThreeNote { ThreeTop = 0, ThreeMiddle = 1, ThreeBottom = 2, ThreeTonic = 3 };
    static constexpr int IntervalCount = 10;
    static constexpr int TriadCount = 6;
    static const int twoNoteIntervals[IntervalCount];
    // (lower, upper) intervals above the bass.
    static const int triadIntervals[TriadCount][2];
    static const char *const triadColumns[TriadCount];

    explicit TSNotRecLevel(QObject *parent = nullptr);

    QString check() override;
    void bindValues(TSqlQuery &query) override;
    void readValues(const TSqlQuery &query) override;

    int largestSpan() const;
    void setRangeContent();

    bool questions[2] = {false, false};
    bool twoNotes[2] = {false, false};
    bool threeNotes[4] = {false, false, false, false};
    bool triads[TriadCount] = {false, false, false, false, false, false};
};
