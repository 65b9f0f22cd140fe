/*
 * Keeps the settings of a tuning level: defaults, limits, database columns and the play strings of
 * its intervals. The column tables follow the order of the QuestionType and Interval enums, and
 * bindValues and readValues index them with the same loops, so changing one order without the
 * other would swap settings.
 */
#include "topics/pitch/stunlevel.h"

#include "database/sqlquery.h"

namespace {
const char *const kQuestionColumns[] = {"QUESTION_1", "QUESTION_2"};
const char *const kIntervalColumns[] = {"INTERVAL_UNISON", "INTERVAL_FOURTH", "INTERVAL_FIFTH",
                                        "INTERVAL_OCTAVE"};
}

TSTunLevel::TSTunLevel(QObject *parent) : TTopicLevel(parent) {}

QString TSTunLevel::tuningIntervalPlayString(int interval)
{
    static const QString strings[4] = {
        QStringLiteral("Z L2O5X1C Z L2O5X2C Z X2O5L0CX1L2C Z"),
        QStringLiteral("Z L2O5X1C Z L2O5X2F Z X2O5L0FX1L2C Z"),
        QStringLiteral("Z L2O5X1C Z L2O5X2G Z X2O5L0GX1L2C Z"),
        QStringLiteral("Z L2O5X1C Z L2O6X2C Z X2O6L0CX1L2<C Z"),
    };
    // An index out of range is clamped: -1 gives the unison and 7 the octave.
    return strings[qBound(0, interval, 3)];
}

QString TSTunLevel::check()
{
    if (!questionTypes[Identify] && !questionTypes[Tune])
        return tr("You must select at least one question type!");
    if (!intervals[0] && !intervals[1] && !intervals[2] && !intervals[3])
        return tr("You haven't selected any intervals!");
    // A detune of 0 would ask sharp or flat of an in-tune note.
    if (tuningVariation < 1 || tuningVariation > MaxTuningVariation)
        return tr("The tuning variation must be between 1 and 40 cents.");
    // The answer variation counts only when Tune is selected. With a tuning variation of 10, an
    // answer variation of 10 passes and 11 is refused.
    if (questionTypes[Tune] && (answerVariation < 1 || answerVariation > tuningVariation))
        return tr("The answer variation must be between 1 cent and the tuning variation.");
    return QString();
}

void TSTunLevel::bindValues(TSqlQuery &query)
{
    for (int i = 0; i < 2; ++i)
        query.bindBool(QLatin1String(kQuestionColumns[i]), questionTypes[i]);
    for (int i = 0; i < 4; ++i)
        query.bindBool(QLatin1String(kIntervalColumns[i]), intervals[i]);
    query.bindInt(QStringLiteral("TUNING_VARIATION"), tuningVariation);
    query.bindInt(QStringLiteral("ANSWER_VARIATION"), answerVariation);
}

void TSTunLevel::setDefaults()
{
    questionTypes[Identify] = true;
    questionTypes[Tune] = false;
    intervals[Unison] = true;
    intervals[Fourth] = intervals[Fifth] = intervals[Octave] = false;
    // A newly constructed level holds 25 here until setDefaults raises it to 40, the maximum.
    tuningVariation = 40;
    answerVariation = 10;
}

void TSTunLevel::readValues(const TSqlQuery &query)
{
    for (int i = 0; i < 2; ++i)
        questionTypes[i] = query.valueBool(QLatin1String(kQuestionColumns[i]));
    for (int i = 0; i < 4; ++i)
        intervals[i] = query.valueBool(QLatin1String(kIntervalColumns[i]));
    // Stored numbers are taken over as they are; the limits are tested in check.
    tuningVariation = query.valueInt(QStringLiteral("TUNING_VARIATION"));
    answerVariation = query.valueInt(QStringLiteral("ANSWER_VARIATION"));
}
