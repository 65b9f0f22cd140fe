/*
 * Turns script values into report texts: minutes:seconds times, headings and attempt results.
 * Numeric arguments go through num(), which relies on missing() to make absent values 0, and times
 * then go to reportFormatTime(). The fixed words are translated once, in the constructor, so a
 * translator installed later doesn't change them.
 */
#include "reports/reportevaluator.h"

#include <QCoreApplication>
#include <cmath>

namespace {
struct TNCReportEvaluatorKSTexts
{
    Q_DECLARE_TR_FUNCTIONS(NCReportEvaluatorKS)
};
} // namespace

QString reportFormatTime(double value)
{
    // Written as a negation so that NaN, which fails every comparison, also gives an empty text.
    if (!(value > 0))
        return QString();
    // From 1000 minutes on, the time is masked; 59999 still prints as 999:59.
    if (value >= 60000)
        return QStringLiteral("******");
    // Fractions of a second are dropped: 125.9 becomes 125 and prints as 2:05.
    const qint64 secs = qint64(std::floor(value));
    return QStringLiteral("%1:%2").arg(secs / 60).arg(secs % 60, 2, 10, QLatin1Char('0'));
}

TReportEvaluator::TReportEvaluator(QObject *parent)
    : QObject(parent), T1(TNCReportEvaluatorKSTexts::tr("time limit")), T2(TNCReportEvaluatorKSTexts::tr("minutes")),
      T3(TNCReportEvaluatorKSTexts::tr("question")), T4(TNCReportEvaluatorKSTexts::tr("questions")),
      T5(TNCReportEvaluatorKSTexts::tr("n/a")), T6(TNCReportEvaluatorKSTexts::tr("INCOMPLETE")),
      T7(TNCReportEvaluatorKSTexts::tr("COMPLETED")), T8(TNCReportEvaluatorKSTexts::tr("TIMED OUT")),
      T9(TNCReportEvaluatorKSTexts::tr("NOT ATTEMPTED"))
{
}

bool TReportEvaluator::missing(const QJSValue &v)
{
    // JavaScript truthiness decides, so 0, NaN, false and "" are missing too, while the string "0"
    // is not.
    return v.isUndefined() || v.isNull() || !v.toBool();
}

double TReportEvaluator::num(const QJSValue &v)
{
    if (missing(v))
        return 0;
    // Text that isn't a number converts to NaN, which would spoil later arithmetic.
    const double d = v.toNumber();
    return std::isnan(d) ? 0 : d;
}

QString TReportEvaluator::formatTime(const QJSValue &value) const
{
    return reportFormatTime(num(value));
}

QString TReportEvaluator::formatTimes(const QJSValue &value, const QJSValue &limit, const QJSValue &separator) const
{
    const QString sep = missing(separator) ? QStringLiteral("\n") : separator.toString();
    if (num(limit) <= 0)
        return reportFormatTime(num(value));
    return reportFormatTime(num(value)) + sep + reportFormatTime(num(limit));
}

QString TReportEvaluator::formatLimitHeading(const QJSValue &value) const
{
    if (missing(value))
        return QString();
    return QStringLiteral("(%1: %2 %3)").arg(T1, reportFormatTime(num(value)), T2);
}

QString TReportEvaluator::formatQuestionsHeading(const QJSValue &value) const
{
    // A numeric 0 gives an empty heading, not a count of zero.
    if (missing(value))
        return QString();
    const double v = num(value);
    return QStringLiteral("%1 %2").arg(QString::number(v), v == 1 ? T3 : T4);
}

QString TReportEvaluator::formatTimeRemaining(const QJSValue &value, const QJSValue &limit) const
{
    const double v = num(value), l = num(limit);
    // An absent limit counts as 0, so it gives T5, as does a limit already reached.
    return l > v ? reportFormatTime(l - v) : T5;
}

QJSValue TReportEvaluator::formatAttemptResult(const QJSValue &attemptNum, const QJSValue &attemptResult) const
{
    const QString n = QString::number(num(attemptNum));
    // An absent result reads as 0 and so gets T6.
    switch (int(num(attemptResult))) {
    case 0: return QJSValue(n + QStringLiteral(" - ") + T6);
    case 1: return QJSValue(n + QStringLiteral(" - ") + T7);
    case 2: return QJSValue(n + QStringLiteral(" - ") + T8);
    case 3: return QJSValue(T9);
    default: return QJSValue(QJSValue::UndefinedValue);
    }
}

QString TReportEvaluator::formatTimedOut(const QJSValue &value, const QJSValue &entryResult,
                                         const QJSValue &attemptResult) const
{
    // Either code alone is enough to replace the time with T8.
    if (int(num(entryResult)) == 6 || int(num(attemptResult)) == 2)
        return T8;
    return reportFormatTime(num(value));
}

double TReportEvaluator::null0(const QJSValue &value) const
{
    return num(value);
}
