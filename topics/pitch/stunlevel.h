#pragma once

#include "drills/topiclevel.h"

class TSqlQuery;

// One tuning level: the question types (identify sharp or flat, tune), the
// intervals, how far the second note is detuned and how close a tuned
// answer must come to pure.
class TSTunLevel : public TTopicLevel
{
    Q_OBJECT
public:
    enum QuestionType { Identify = 0, Tune = 1 };
    enum Interval { Unison = 0, Fourth = 1, Fifth = 2, Octave = 3 };
    static constexpr int MaxTuningVariation = 40;
    static constexpr int MaxAnswerVariation = 25;

    explicit TSTunLevel(QObject *parent = nullptr);

    QString check() override;
    void bindValues(TSqlQuery &query) override;
    void setDefaults() override;
    void readValues(const TSqlQuery &query) override;

    // Middle C on channel 1, the upper note on channel 2, then both; a
    // callback marker before each and one at the end. Index 0..3.
    static QString tuningIntervalPlayString(int interval);

    bool questionTypes[2] = {true, false};
    bool intervals[4] = {true, false, false, false};
    int tuningVariation = 25;
    int answerVariation = 10;
};
