/*
 * Turns scale degrees into display text. A constant table of wordings is read by degreeTextAt,
 * which translates the chosen entry; text() uses its digit form and adds any alteration, and both
 * scaDegListText overloads join those results with spaces.
 */
#include "theory/scadeg.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
// Rows are indexed by degree minus one, columns by form. The macro only marks each string for the
// translators, so the lookup has to translate it at run time, with the same "TScaDeg" context.
const char *const degreeTexts[7][4] = {
    {QT_TRANSLATE_NOOP("TScaDeg", "Tonic"), QT_TRANSLATE_NOOP("TScaDeg", "First"), QT_TRANSLATE_NOOP("TScaDeg", "1"), QT_TRANSLATE_NOOP("TScaDeg", "1st")},
    {QT_TRANSLATE_NOOP("TScaDeg", "Supertonic"), QT_TRANSLATE_NOOP("TScaDeg", "Second"), QT_TRANSLATE_NOOP("TScaDeg", "2"), QT_TRANSLATE_NOOP("TScaDeg", "2nd")},
    {QT_TRANSLATE_NOOP("TScaDeg", "Mediant"), QT_TRANSLATE_NOOP("TScaDeg", "Third"), QT_TRANSLATE_NOOP("TScaDeg", "3"), QT_TRANSLATE_NOOP("TScaDeg", "3rd")},
    {QT_TRANSLATE_NOOP("TScaDeg", "Sub Dominant"), QT_TRANSLATE_NOOP("TScaDeg", "Fourth"), QT_TRANSLATE_NOOP("TScaDeg", "4"), QT_TRANSLATE_NOOP("TScaDeg", "4th")},
    {QT_TRANSLATE_NOOP("TScaDeg", "Dominant"), QT_TRANSLATE_NOOP("TScaDeg", "Fifth"), QT_TRANSLATE_NOOP("TScaDeg", "5"), QT_TRANSLATE_NOOP("TScaDeg", "5th")},
    {QT_TRANSLATE_NOOP("TScaDeg", "Sub Mediant"), QT_TRANSLATE_NOOP("TScaDeg", "Sixth"), QT_TRANSLATE_NOOP("TScaDeg", "6"), QT_TRANSLATE_NOOP("TScaDeg", "6th")},
    {QT_TRANSLATE_NOOP("TScaDeg", "Leading Note"), QT_TRANSLATE_NOOP("TScaDeg", "Seventh"), QT_TRANSLATE_NOOP("TScaDeg", "7"), QT_TRANSLATE_NOOP("TScaDeg", "7th")},
};
} // namespace

TScaDeg::~TScaDeg() = default;

QString TScaDeg::degreeTextAt(int degree, int form)
{
    // Must come before the table access, since both values are used as array indexes.
    if (degree < 1 || degree > 7 || form < 0 || form > 3)
        return QString();
    return QCoreApplication::translate("TScaDeg", degreeTexts[degree - 1][form]);
}

QString TScaDeg::text() const
{
    // Degree 5 with accidental -1 reads "5(-1)". A degree outside 1..7 contributes no digit, so
    // only the bracketed accidental, if there is one, remains.
    QString t = degreeTextAt(scaleDegree, 2);
    if (accidental != 0)
        t += QLatin1Char('(') + QString::number(accidental) + QLatin1Char(')');
    return t;
}

QString scaDegListText(const QList<TScaDeg *> &list)
{
    QStringList parts;
    for (const TScaDeg *d : list)
        parts.append(d->text());
    return parts.join(QLatin1Char(' '));
}

QString scaDegListText(const QList<TScaDeg> &list)
{
    QStringList parts;
    for (const TScaDeg &d : list)
        parts.append(d.text());
    return parts.join(QLatin1Char(' '));
}
