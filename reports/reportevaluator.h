/*
 * Declares the object through which report expressions format times, attempts and headings. A
 * script calls the invokable methods and reads the constant string properties, while the private
 * static helpers work directly on the script values passed in.
 */
#pragma once

// The script object "korvun" of report expressions: time and attempt
// formatting. Times are seconds; a missing argument counts as 0.

#include <QJSValue>
#include <QObject>

QString reportFormatTime(double value);

class TReportEvaluator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString T1 MEMBER T1 CONSTANT)
    Q_PROPERTY(QString T2 MEMBER T2 CONSTANT)
    Q_PROPERTY(QString T3 MEMBER T3 CONSTANT)
    Q_PROPERTY(QString T4 MEMBER T4 CONSTANT)
    Q_PROPERTY(QString T5 MEMBER T5 CONSTANT)
    Q_PROPERTY(QString T6 MEMBER T6 CONSTANT)
    Q_PROPERTY(QString T7 MEMBER T7 CONSTANT)
    Q_PROPERTY(QString T8 MEMBER T8 CONSTANT)
    Q_PROPERTY(QString T9 MEMBER T9 CONSTANT)
public:
    explicit TReportEvaluator(QObject *parent = nullptr);

    // Parameters are QJSValue rather than double, so a script may pass a number, undefined or
    // nothing. The default arguments let an expression leave out trailing values; formatTimes()
    // alone insists on its first one.
    Q_INVOKABLE QString formatTime(const QJSValue &value = QJSValue()) const;
    Q_INVOKABLE QString formatTimes(const QJSValue &value, const QJSValue &limit = QJSValue(), const QJSValue &separator = QJSValue()) const;
    Q_INVOKABLE QString formatLimitHeading(const QJSValue &value = QJSValue()) const;
    Q_INVOKABLE QString formatQuestionsHeading(const QJSValue &value = QJSValue()) const;
    Q_INVOKABLE QString formatTimeRemaining(const QJSValue &value = QJSValue(), const QJSValue &limit = QJSValue()) const;
    // Returns a QJSValue, not a QString like the other formatters, so the result need not be text.
    Q_INVOKABLE QJSValue formatAttemptResult(const QJSValue &attemptNum = QJSValue(), const QJSValue &attemptResult = QJSValue()) const;
    Q_INVOKABLE QString formatTimedOut(const QJSValue &value = QJSValue(), const QJSValue &entryResult = QJSValue(),
                                       const QJSValue &attemptResult = QJSValue()) const;
    Q_INVOKABLE double null0(const QJSValue &value = QJSValue()) const;

    QString T1, T2, T3, T4, T5, T6, T7, T8, T9;

private:
    static double num(const QJSValue &v);
    static bool missing(const QJSValue &v);
};
