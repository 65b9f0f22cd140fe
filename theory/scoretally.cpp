/*
 * Counts questions and answers and turns the counts into percentages and localized text. Answer
 * percentages are taken of right plus wrong answers, question percentages of the questions
 * answered, so questions still open do not lower a score. The text methods build on the numeric
 * ones, and formatScoreValue applies the same rounding to loose values.
 */
#include "theory/scoretally.h"

#include "core/localetext.h"

#include <QtMath>

namespace {
// Rounds to the nearest whole number, so 2 of 3 gives 67. A total of zero or less gives 0 and
// avoids the division.
int percentOf(int value, int total)
{
    return total <= 0 ? 0 : qRound(double(value) * 100.0 / double(total));
}

float percentFloatOf(int value, int total)
{
    // Rounding happens on hundredths of a percent: 2 of 3 becomes 6667, then 66.67.
    return total <= 0 ? 0.0f : float(qRound(double(value) * 10000.0 / double(total))) / 100.0f;
}

QString twoDecimals(float value)
{
    return TLocaleText::number(double(value), 2);
}
} // namespace

void TScoreTally::clear()
{
    *this = TScoreTally();
}

void TScoreTally::clearCounts()
{
    // clear() resets every counter, so the planned total is carried across it.
    const int total = questionsTotal;
    clear();
    questionsTotal = total;
}

void TScoreTally::add(const TScoreTally &other)
{
    // Adds field by field; a new counter must be added here too or merged tallies will lose it.
    questionsTotal += other.questionsTotal;
    questionsAsked += other.questionsAsked;
    questionsAnswered += other.questionsAnswered;
    questionsCorrect += other.questionsCorrect;
    answersExpected += other.answersExpected;
    answersCorrect += other.answersCorrect;
    answersIncorrect += other.answersIncorrect;
}

int TScoreTally::answersPercent() const
{
    return percentOf(answersCorrect, answerCount());
}

float TScoreTally::answersPercentFloat() const
{
    return percentFloatOf(answersCorrect, answerCount());
}

QString TScoreTally::answersPercentText(bool decimals) const
{
    return decimals ? twoDecimals(answersPercentFloat()) : TLocaleText::number(qint64(answersPercent()));
}

QString TScoreTally::answersText(bool decimals) const
{
    // With 7 right and 3 wrong the numbers are 7 / 10 = 70, and the percent suffix is added around
    // the last one.
    return QStringLiteral("%1 / %2 = %3")
        .arg(TLocaleText::number(qint64(answersCorrect)), TLocaleText::number(qint64(answerCount())),
             TLocaleText::percentSuffixed(answersPercentText(decimals)));
}

int TScoreTally::questionsPercent() const
{
    return percentOf(questionsCorrect, questionsAnswered);
}

float TScoreTally::questionsPercentFloat() const
{
    return percentFloatOf(questionsCorrect, questionsAnswered);
}

QString TScoreTally::questionsPercentText(bool decimals) const
{
    return decimals ? twoDecimals(questionsPercentFloat()) : TLocaleText::number(qint64(questionsPercent()));
}

QString TScoreTally::questionsText(bool decimals) const
{
    return QStringLiteral("%1 / %2 = %3")
        .arg(TLocaleText::number(qint64(questionsCorrect)), TLocaleText::number(qint64(questionsAnswered)),
             TLocaleText::percentSuffixed(questionsPercentText(decimals)));
}

QString TScoreTally::answeredCountText() const
{
    return TLocaleText::number(qint64(questionsAnswered));
}

QString formatScoreValue(int value, int total, bool decimals)
{
    // An empty total shows a plain zero, even when decimals are asked for.
    if (total <= 0)
        return TLocaleText::number(qint64(0));
    return decimals ? twoDecimals(percentFloatOf(value, total)) : TLocaleText::number(qint64(percentOf(value, total)));
}
