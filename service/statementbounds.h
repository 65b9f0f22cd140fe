#pragma once

#include <QString>

// What one statement may ask of the engine's parser before the service
// sends it: the parser's time grows with the square of a statement's
// nesting and of its runs of operators, and a long enough run ends the
// engine, so a statement past these bounds is refused unsent. The
// program's own statements are far within them; their data travel bound.
namespace TStatementBounds
{
constexpr int maxChars = 1024 * 1024;
constexpr int maxDepth = 128;       // of brackets
constexpr int maxTokens = 16384;    // words, numbers, texts, names and signs

// Empty when the statement is within the bounds, else the reason. Its time
// grows with the statement's length alone.
QString check(const QString &sql);
}
