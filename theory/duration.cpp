/*
 * Works out the lengths, order and names of note values held as codes. A code is the denominator
 * of the note, so a larger code is a shorter note, except 5, the breve, which each comparison and
 * conversion handles apart. Ticks are the common measure for sorting and searching. Names come
 * from one table, in British, American or fraction form, and text tags in double square brackets
 * are expanded through the same table.
 */
#include "theory/duration.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>

#include "theory/theorylanguage.h"

namespace {

// One row of names for a code. The British texts are keys for translation; the American and
// fraction ones are used only in the default language and stay plain.
struct DurationNames {
    int code;
    const char *british;
    const char *american;
    const char *fraction;
    const char *britishRest;
    // whole phrases, so that a translation can give each its own article and plural
    const char *britishArticle;
    const char *britishPlural;
    const char *britishRestArticle;
    const char *britishRestPlural;
};

// QT_TRANSLATE_NOOP only marks a text for the translation tools; the lookup happens later through
// TDurationTexts::tr, so the context here and there must both be TDuration. Code 0 has no row.
const DurationNames durationNames[] = {
    {5, QT_TRANSLATE_NOOP("TDuration", "breve"), "double-whole", "double-whole",
     QT_TRANSLATE_NOOP("TDuration", "breve rest"),
     QT_TRANSLATE_NOOP("TDuration", "a breve"), QT_TRANSLATE_NOOP("TDuration", "breves"),
     QT_TRANSLATE_NOOP("TDuration", "a breve rest"), QT_TRANSLATE_NOOP("TDuration", "breve rests")},
    {1, QT_TRANSLATE_NOOP("TDuration", "semibreve"), "whole", "whole",
     QT_TRANSLATE_NOOP("TDuration", "semibreve rest"),
     QT_TRANSLATE_NOOP("TDuration", "a semibreve"), QT_TRANSLATE_NOOP("TDuration", "semibreves"),
     QT_TRANSLATE_NOOP("TDuration", "a semibreve rest"), QT_TRANSLATE_NOOP("TDuration", "semibreve rests")},
    {2, QT_TRANSLATE_NOOP("TDuration", "minim"), "half", "1/2",
     QT_TRANSLATE_NOOP("TDuration", "minim rest"),
     QT_TRANSLATE_NOOP("TDuration", "a minim"), QT_TRANSLATE_NOOP("TDuration", "minims"),
     QT_TRANSLATE_NOOP("TDuration", "a minim rest"), QT_TRANSLATE_NOOP("TDuration", "minim rests")},
    {4, QT_TRANSLATE_NOOP("TDuration", "crotchet"), "quarter", "1/4",
     QT_TRANSLATE_NOOP("TDuration", "crotchet rest"),
     QT_TRANSLATE_NOOP("TDuration", "a crotchet"), QT_TRANSLATE_NOOP("TDuration", "crotchets"),
     QT_TRANSLATE_NOOP("TDuration", "a crotchet rest"), QT_TRANSLATE_NOOP("TDuration", "crotchet rests")},
    {8, QT_TRANSLATE_NOOP("TDuration", "quaver"), "eighth", "1/8",
     QT_TRANSLATE_NOOP("TDuration", "quaver rest"),
     QT_TRANSLATE_NOOP("TDuration", "a quaver"), QT_TRANSLATE_NOOP("TDuration", "quavers"),
     QT_TRANSLATE_NOOP("TDuration", "a quaver rest"), QT_TRANSLATE_NOOP("TDuration", "quaver rests")},
    {16, QT_TRANSLATE_NOOP("TDuration", "semiquaver"), "sixteenth", "1/16",
     QT_TRANSLATE_NOOP("TDuration", "semiquaver rest"),
     QT_TRANSLATE_NOOP("TDuration", "a semiquaver"), QT_TRANSLATE_NOOP("TDuration", "semiquavers"),
     QT_TRANSLATE_NOOP("TDuration", "a semiquaver rest"), QT_TRANSLATE_NOOP("TDuration", "semiquaver rests")},
    {32, QT_TRANSLATE_NOOP("TDuration", "demi-semiquaver"), "thirty-second", "1/32",
     QT_TRANSLATE_NOOP("TDuration", "demi-semiquaver rest"),
     QT_TRANSLATE_NOOP("TDuration", "a demi-semiquaver"), QT_TRANSLATE_NOOP("TDuration", "demi-semiquavers"),
     QT_TRANSLATE_NOOP("TDuration", "a demi-semiquaver rest"), QT_TRANSLATE_NOOP("TDuration", "demi-semiquaver rests")},
    {64, QT_TRANSLATE_NOOP("TDuration", "hemi-demi-semiquaver"), "sixty-fourth", "1/64",
     QT_TRANSLATE_NOOP("TDuration", "hemi-demi-semiquaver rest"),
     QT_TRANSLATE_NOOP("TDuration", "a hemi-demi-semiquaver"), QT_TRANSLATE_NOOP("TDuration", "hemi-demi-semiquavers"),
     QT_TRANSLATE_NOOP("TDuration", "a hemi-demi-semiquaver rest"), QT_TRANSLATE_NOOP("TDuration", "hemi-demi-semiquaver rests")},
};

// Null for a code without a row, which callers must check before reading a name.
const DurationNames *namesOf(int code)
{
    for (const DurationNames &n : durationNames)
        if (n.code == code)
            return &n;
    return nullptr;
}

// Gives the free table a tr() in the TDuration context, the one its texts are marked with.
struct TDurationTexts
{
    Q_DECLARE_TR_FUNCTIONS(TDuration)
};

} // namespace

// Compares codes, not ticks: half against quarter is 2 <= 4, so true. The breve has to be settled
// first, since as a plain number 5 would rank between 4 and 8.
bool durationNotShorter(int a, int b)
{
    if (a == b || a == 5)
        return true;
    if (b == 5)
        return false;
    return a <= b;
}

bool durationNotLonger(int a, int b)
{
    if (a == b)
        return true;
    if (a == 5)
        return false;
    if (b == 5)
        return true;
    return a >= b;
}

// Quarter 4 becomes half 2, and whole 1 becomes breve 5; 0 means there is no such value.
int doubleDurationCode(int code)
{
    if (code == 5)
        return 0;
    if (code == 1)
        return 5;
    return code / 2;
}

int halfDurationCode(int code)
{
    // The shortest codes have no half value.
    if (code == 32 || code == 64)
        return 0;
    if (code == 5)
        return 1;
    return code * 2;
}

// A quarter with two dots is 256 + 128 + 64 = 448 ticks, and a breve is 2048. Codes 0 and below
// are caught before the division and give 0.
int durationTicks(int code, int dots)
{
    int base;
    if (code == 0)
        base = 0;
    else if (code == 5)
        base = 2 * TICKS_PER_WHOLE;
    else if (code < 0)
        return 0;
    else
        base = TICKS_PER_WHOLE / code;
    int total = base;
    int divisor = 2;
    // Each dot adds half of the one before. The limit on the divisor stops it from overflowing
    // when the number of dots is very large; by then the added part is 0 anyway.
    for (int i = 0; i < dots && divisor <= (1 << 20); ++i) {
        total += base / divisor;
        divisor *= 2;
    }
    return total;
}

// Multiplies in 64 bits before dividing, so 2400 gives exactly 256. Remainders are cut off: 100
// gives 10, and 10 converts back to 93, so a round trip can lose time.
int ticksFromNinetySixHundredths(qint64 time)
{
    return int(time * TICKS_PER_WHOLE / NOTATION_TICKS_PER_WHOLE);
}

int ticksToNinetySixHundredths(qint64 ticks)
{
    return int(ticks * NOTATION_TICKS_PER_WHOLE / TICKS_PER_WHOLE);
}

// The breve's row is -1, a real answer, so an unknown code has to be told apart as -2.
int durationRow(int code)
{
    switch (code) {
    case 5: return -1;
    case 1: return 0;
    case 2: return 1;
    case 4: return 2;
    case 8: return 3;
    case 16: return 4;
    case 32: return 5;
    case 64: return 6;
    default: return -2;
    }
}

int TDuration::ticks() const
{
    return durationTicks(duration, dotted);
}

// Three triplet quarters at 3 to 2 last 256 * 2 / 3 = 170 ticks each, cut down from 170.67, so
// adding them up gives 510 and not 512.
int TDuration::actualTicks() const
{
    if (isTuplet())
        return ticks() * tupletRight / tupletLeft;
    return ticks();
}

// Leaves out the division by tupletLeft: for a triplet quarter 256 * 2 = 512, the exact length of
// three such notes together.
int TDuration::tupletScaledTicks() const
{
    if (isTuplet())
        return ticks() * tupletRight;
    return ticks();
}

// Without the tuplet ratio. A dotted quarter is 384 / 1024 = 0.375, which a double holds exactly,
// so indexOfDurationLength can compare with ==.
double TDuration::wholeNotes() const
{
    return double(ticks()) / TICKS_PER_WHOLE;
}

int TDuration::rowIndex() const
{
    return durationRow(duration);
}

// Ignores the rest flag, the tuplet position and completingIndex; equalsWithRest adds the rest
// flag. Tuplet bases below 1 all count as the same, so -1 equals 0.
bool TDuration::operator==(const TDuration &o) const
{
    return duration == o.duration && dotted == o.dotted && tupletLeft == o.tupletLeft
           && tupletRight == o.tupletRight
           && (tupletBase == o.tupletBase || (tupletBase < 1 && o.tupletBase < 1));
}

QString TDuration::name(int style) const
{
    return durationName(duration, rest, dotted, style);
}

// Code 4 with one dot in style 1 gives "dotted quarter note". Outside the default language the
// style is ignored and the British name is translated. Other dot counts than 1 and 2 add nothing,
// and an unknown code gives an empty text.
QString TDuration::durationName(int code, bool rest, int dots, int style)
{
    const DurationNames *row = namesOf(code);
    if (!row)
        return QString();
    QString name;
    if (style != 0 && theoryDefaultLanguage()) {
        name = QString::fromLatin1(style == 1 ? row->american : row->fraction)
               + QLatin1String(rest ? " rest" : " note");
    } else {
        name = TDurationTexts::tr(rest ? row->britishRest : row->british);
    }
    if (dots == 1)
        name = TDurationTexts::tr("dotted %1").arg(name);
    else if (dots == 2)
        name = TDurationTexts::tr("double dotted %1").arg(name);
    return name;
}

// Reads the words of a tag such as "duration=4 plural upper" in any order; unknown words are
// passed over, and of several letter-case words the last one wins.
QString TDuration::durationTagText(const QString &tag, int style)
{
    const QStringList words = tag.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int code = 0;
    bool plural = false, isRest = false, article = false;
    enum { caseNone, caseUpper, caseSentence, caseHeading } letterCase = caseNone;
    for (const QString &w : words) {
        const QString word = w.toLower();
        if (word.startsWith(QLatin1String("duration="))) {
            bool ok = false;
            // Skips the nine characters of "duration=". A number that can't be read becomes code
            // 0, which has no name.
            code = word.mid(9).toInt(&ok);
            if (!ok)
                code = 0;
        } else if (word == QLatin1String("plural")) {
            plural = true;
        } else if (word == QLatin1String("rest")) {
            isRest = true;
        } else if (word == QLatin1String("number")) {
            // Turns the American name into the fraction one, so "quarter note" becomes "1/4 note";
            // the British style stays.
            if (style == 1)
                style = 2;
        } else if (word == QLatin1String("upper")) {
            letterCase = caseUpper;
        } else if (word == QLatin1String("sentence")) {
            letterCase = caseSentence;
        } else if (word == QLatin1String("heading")) {
            letterCase = caseHeading;
        } else if (word == QLatin1String("an_prefix")) {
            article = true;
        }
    }
    QString text = durationName(code, isRest, 0, style);
    const DurationNames *row = namesOf(code);
    // Plural is tested first, so a tag with both words gets the plural phrase and no article.
    if (row && (article || plural) && (style == 0 || !theoryDefaultLanguage())) {
        // the translated names come as whole phrases
        if (plural)
            text = TDurationTexts::tr(isRest ? row->britishRestPlural : row->britishPlural);
        else
            text = TDurationTexts::tr(isRest ? row->britishRestArticle : row->britishArticle);
    } else if (article) {
        // Among the American names only "eighth" starts with an e, so this gives "an eighth note"
        // but "a quarter note".
        if (text.startsWith(QLatin1Char('e')))
            text = QStringLiteral("an ") + text;
        else
            text = QStringLiteral("a ") + text;
    } else if (plural) {
        text += QLatin1Char('s');
    }
    switch (letterCase) {
    case caseUpper:
        text = text.toUpper();
        break;
    case caseSentence:
    case caseHeading:
        // An empty name has no first character to change.
        if (!text.isEmpty())
            text[0] = text.at(0).toUpper();
        if (letterCase == caseHeading && style != 0)
            text.replace(QLatin1String(" n"), QLatin1String(" N"));
        break;
    case caseNone:
        break;
    }
    return text;
}

// In style 1 "a [[duration=4]] here" becomes "a quarter note here". Other text in double brackets
// only loses its brackets, and an opening pair without a closing one ends the search and stays as
// it is.
QString TDuration::expandDurationTags(const QString &text, int style)
{
    QString result = text;
    int from = 0;
    while (true) {
        const int open = result.indexOf(QLatin1String("[["), from);
        if (open < 0)
            break;
        const int close = result.indexOf(QLatin1String("]]"), open + 2);
        if (close < 0)
            break;
        QString inner = result.mid(open + 2, close - open - 2).trimmed();
        if (inner.startsWith(QLatin1String("duration")))
            inner = durationTagText(inner, style);
        result.replace(open, close + 2 - open, inner);
        // Goes on behind the inserted text, so brackets in a replacement aren't expanded again.
        from = open + inner.length();
    }
    return result;
}

QByteArray TDuration::expandDurationTagsUtf8(const QByteArray &text, int style)
{
    return expandDurationTags(QString::fromUtf8(text), style).toUtf8();
}

int indexOfDuration(const TDurationList &list, const TDuration &d)
{
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i)->equalsWithRest(d))
            return i;
    return -1;
}

int indexOfDurationLength(const TDurationList &list, double wholeNotes)
{
    for (int i = 0; i < list.size(); ++i)
        if (!list.at(i)->rest && list.at(i)->wholeNotes() == wholeNotes)
            return i;
    return -1;
}

// At equal length a note comes before a rest. Two notes or two rests of one length compare as
// equal, and the stable sort then keeps their order.
bool durationLess(const TDuration *a, const TDuration *b)
{
    const int ta = a->ticks(), tb = b->ticks();
    if (ta != tb)
        return ta < tb;
    return !a->rest && b->rest;
}

void sortDurations(TDurationList &list)
{
    std::stable_sort(list.begin(), list.end(), durationLess);
}
