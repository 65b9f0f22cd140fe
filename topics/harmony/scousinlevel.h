#pragma once

#include "drills/topiclevel.h"

// One level of outer-voice singing (topic 231, table S_COUSIN): which line
// of a generated two-part progression is sung, how many chords it has and
// the range of both lines.
class TSCouSinLevel : public TTopicLevel
{
    Q_OBJECT
public:
    static constexpr int TopicNumber = 231;

    explicit TSCouSinLevel(QObject *parent = nullptr);

    QString check() override;
    void bindValues(TSqlQuery &query) override;
    void readValues(const TSqlQuery &query) override;

    // Both lines lie within an octave of their range, sung upward.
    void prepareRangeCheck();

    bool questions[2] = {false, false};  // QUESTION_1 top line, QUESTION_2 bottom line
    int numChords = 2;                   // NUM_CHORD, 3 to 8
};
