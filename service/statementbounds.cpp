/*
 * Walks a statement once from left to right, counting its tokens and the depth of its open
 * brackets, and stops at the first bound passed. Blanks and comments are stepped over uncounted,
 * and a quoted text counts as one token whatever it holds, so brackets and signs inside it do not
 * add up.
 */
#include "service/statementbounds.h"

namespace {
// With the colon and the dot among them, ":NAME", "A.B" and "1.5" are one token each.
bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char(':')
           || c == QLatin1Char('.');
}

// The delimiter that closes a q-quoted text opened with open.
QChar closingOf(QChar open)
{
    switch (open.unicode()) {
    case '(': return QLatin1Char(')');
    case '[': return QLatin1Char(']');
    case '{': return QLatin1Char('}');
    case '<': return QLatin1Char('>');
    default: return open;
    }
}
}

namespace TStatementBounds
{
QString check(const QString &sql)
{
    if (sql.size() > maxChars)
        return QStringLiteral("The statement is longer than %1 characters.").arg(maxChars);
    const QChar *p = sql.constData();
    const QChar *const end = p + sql.size();
    int depth = 0;
    int tokens = 0;
    while (p < end) {
        const QChar c = *p;
        if (c.isSpace()) {
            ++p;
            continue;
        }
        if (c == QLatin1Char('-') && p + 1 < end && p[1] == QLatin1Char('-')) {
            while (p < end && *p != QLatin1Char('\n'))
                ++p;
            continue;
        }
        if (c == QLatin1Char('/') && p + 1 < end && p[1] == QLatin1Char('*')) {
            p += 2;
            while (p < end && !(*p == QLatin1Char('*') && p + 1 < end && p[1] == QLatin1Char('/')))
                ++p;
            // An unclosed comment leaves p at end, and without qMin p + 2 would lie beyond it.
            p = qMin(p + 2, end);
            continue;
        }
        if (++tokens > maxTokens)
            return QStringLiteral("The statement has more than %1 words and signs.").arg(maxTokens);
        // q'<d>...<d>': a text that ends only at its delimiter and a quote
        if ((c == QLatin1Char('q') || c == QLatin1Char('Q')) && end - p > 2 && p[1] == QLatin1Char('\'')) {
            // q'[it's]' opens with [ and ends at ]' only, so the quote inside does not end the
            // text.
            const QChar close = closingOf(p[2]);
            for (p += 3; p < end && !(*p == close && p + 1 < end && p[1] == QLatin1Char('\'')); ++p) {
            }
            p = qMin(p + 2, end);
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // a doubled quote stays inside
            for (++p; p < end; ++p) {
                if (*p == c) {
                    if (p + 1 < end && p[1] == c)
                        ++p;
                    else
                        break;
                }
            }
            p = qMin(p + 1, end);
            continue;
        }
        if (isWordChar(c)) {
            while (p < end && isWordChar(*p))
                ++p;
            continue;
        }
        if (c == QLatin1Char('(') && ++depth > maxDepth)
            return QStringLiteral("The statement nests brackets deeper than %1.").arg(maxDepth);
        if (c == QLatin1Char(')'))
            --depth;
        // An operator of two signs counts twice: "A <= 1" makes four tokens.
        ++p;
    }
    return QString();
}
}
