/*
 * Formats values and orders texts by a given locale. The percent functions build on one another,
 * so the space before the sign is decided in one place; both pitch functions share the octave
 * formatting, and all comparisons share a cached collator.
 */
#include "core/localetext.h"

#include <QCollator>

#include <algorithm>
#include <memory>

namespace {
bool spaceBeforePercent(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::French:
    case QLocale::German:
        return true;
    default:
        return false;
    }
}
}

namespace TLocaleText
{
QString number(qint64 value, const QLocale &locale)
{
    return locale.toString(value);
}

// Fixed notation with exactly the given decimals: 45.678 with 1 gives 45.7 in English.
QString number(double value, int decimals, const QLocale &locale)
{
    return locale.toString(value, 'f', decimals);
}

QString percentSign(const QLocale &locale)
{
    return spaceBeforePercent(locale) ? QString(QChar(0x00A0)) + QLatin1Char('%') : QStringLiteral("%");
}

QString percentSuffixed(const QString &numberText, const QLocale &locale)
{
    return numberText + percentSign(locale);
}

// The value is already in percent and is not scaled: 45 gives "45%", not 0.45.
QString percent(double value, int decimals, const QLocale &locale)
{
    return percentSuffixed(number(value, decimals, locale), locale);
}

QString date(const QDate &date, QLocale::FormatType format, const QLocale &locale)
{
    return locale.toString(date, format);
}

QString dateTime(const QDateTime &dateTime, QLocale::FormatType format, const QLocale &locale)
{
    return locale.toString(dateTime, format);
}

namespace {
bool frenchOctaves(const QLocale &locale)
{
    return locale.language() == QLocale::French;
}

// An empty note name gives an empty text, so an octave number never stands alone.
QString withOctave(const QString &noteName, int shown, const QLocale &locale)
{
    return noteName.isEmpty() ? QString() : noteName + locale.toString(shown);
}
}

QString pitch(const QString &noteName, int octave, const QLocale &locale)
{
    return withOctave(noteName, frenchOctaves(locale) ? octave - 2 : octave, locale);
}

// Program octave 1 shows as 0 in English here but as 1 in pitch(); French shows -1 in both.
QString keyboardPitch(const QString &noteName, int octave, const QLocale &locale)
{
    return withOctave(noteName, frenchOctaves(locale) ? octave - 2 : octave - 1, locale);
}
namespace {
// One collator per thread, made again when the language changes.
const QCollator &collatorFor(const QLocale &locale)
{
    thread_local std::unique_ptr<QCollator> collator;
    if (!collator || collator->locale() != locale) {
        collator.reset(new QCollator(locale));
        collator->setCaseSensitivity(Qt::CaseInsensitive);
    }
    // The reference holds only until this thread asks for another locale, which replaces the
    // collator.
    return *collator;
}
}

int compare(const QString &a, const QString &b, const QLocale &locale)
{
    return collatorFor(locale).compare(a, b);
}

bool lessThan(const QString &a, const QString &b, const QLocale &locale)
{
    return compare(a, b, locale) < 0;
}

void sort(QStringList &texts, const QLocale &locale)
{
    const QCollator &collator = collatorFor(locale);
    // The stable sort keeps texts that compare equal, such as those differing only in case, in
    // their given order.
    std::stable_sort(texts.begin(), texts.end(),
                     [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
}
}
