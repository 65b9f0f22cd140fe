#pragma once

#include "drills/levels/levelpitchset.h"
#include "drills/topiclevel.h"

class TSqlQuery;

// One level of absolute pitch: the question types, pitch classes and chord
// types asked, the smallest two-pitch interval, how the student answers, how
// one pitch sounds and the tuning of sine tones. Notes lie inside the base
// level's range.
class TSAbsPitLevel : public TTopicLevel
{
    Q_OBJECT
public:
    enum QuestionType { OnePitch = 0, TwoPitches = 1, Chord = 2, Recall = 3 };
    enum ChordType { Major = 0, Minor = 1, Augmented = 2, Diminished = 3, Dominant7 = 4 };
    static constexpr int QuestionTypeCount = 4;
    static constexpr int ChordTypeCount = 5;

    explicit TSAbsPitLevel(QObject *parent = nullptr);

    QString check() override;
    void bindValues(TSqlQuery &query) override;
    void readValues(const TSqlQuery &query) override;

    static int chordSpan(int index);
    static int chordNumber(int index);
    static int defaultMinInterval() { return 7; }
    // The stored interval, 0 or less read as the perfect fifth.
    int effectiveMinInterval() const { return minInterval <= 0 ? defaultMinInterval() : minInterval; }
    // The stored tuning inside the editor's 435 to 445 Hz.
    int effectiveTuningA() const { return qBound(435, tuningA, 445); }
    int largestChordSpan() const;
    void setRangeContentWidth();

    bool questionTypes[QuestionTypeCount] = {true, false, false, false};
    TLevelPitchSet pitches;
    bool chordTypes[ChordTypeCount] = {true, true, true, true, true};
    bool answerByChoice = true;
    bool answerByKeyboard = true;
    int minInterval = 7;
    bool usePianoOnly = true;
    bool allowMidi = true;
    bool allowSineWaves = true;
    int tuningA = 440;
};
