#pragma once

// Numbers, percentages, dates and pitches as the program's language writes
// them, and texts in the order it sorts them. The language's locale is the default QLocale (set on every language
// switch); each function also takes one explicitly.

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace TLocaleText
{
QString number(qint64 value, const QLocale &locale = QLocale());
QString number(double value, int decimals, const QLocale &locale = QLocale());
// "45%" in English, "45 %" (no-break space) in French.
QString percent(double value, int decimals = 0, const QLocale &locale = QLocale());
// The sign put after a number, its space with it: "%" in English, " %" in
// French (a spin box's suffix).
QString percentSign(const QLocale &locale = QLocale());
// The sign put to a number already written: percentSuffixed("22,22").
QString percentSuffixed(const QString &numberText, const QLocale &locale = QLocale());
QString date(const QDate &date, QLocale::FormatType format = QLocale::ShortFormat,
             const QLocale &locale = QLocale());
QString dateTime(const QDateTime &dateTime, QLocale::FormatType format = QLocale::ShortFormat,
                 const QLocale &locale = QLocale());
// A note name with its octave; octave n of the program begins at MIDI note
// 12 n (middle C is octave 5). English texts show the program's octave
// (middle C is C5); French numbers octaves from do-1 (middle C is do3).
QString pitch(const QString &noteName, int octave, const QLocale &locale = QLocale());
// The same on a keyboard's keys: English numbers them from C0 (middle C is
// C4), French as in its texts (do3).
QString keyboardPitch(const QString &noteName, int octave, const QLocale &locale = QLocale());
// Texts in the language's alphabetical order (its collation), letter case
// aside: every list a user reads is sorted with these.
int compare(const QString &a, const QString &b, const QLocale &locale = QLocale());
bool lessThan(const QString &a, const QString &b, const QLocale &locale = QLocale());
void sort(QStringList &texts, const QLocale &locale = QLocale());
}
