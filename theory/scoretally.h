#pragma once
// The question and answer counters every drill, runner and score list keeps.

#include <QString>

class TScoreTally
{
public:
    int questionsTotal = 0;
    int questionsAsked = 0;
    int questionsAnswered = 0;
    int questionsCorrect = 0;
    int answersExpected = 0;
    int answersCorrect = 0;
    int answersIncorrect = 0;

    void clear();
    void clearCounts();
    void add(const TScoreTally &other);

    int answerCount() const { return answersCorrect + answersIncorrect; }
    int remainingQuestions() const { return questionsTotal - questionsAnswered; }
    int answersPercent() const;
    float answersPercentFloat() const;
    QString answersPercentText(bool decimals) const;
    QString answersText(bool decimals) const;
    int questionsPercent() const;
    float questionsPercentFloat() const;
    QString questionsPercentText(bool decimals) const;
    QString questionsText(bool decimals) const;
    QString answeredCountText() const;
};

// Percentage of value in total for report grids; "0" when total is 0 or less.
QString formatScoreValue(int value, int total, bool decimals);
