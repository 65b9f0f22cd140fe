#pragma once

#include <QString>

// Salted password hashes (PBKDF2-SHA256), stored as one self-describing text:
// "pbkdf2-sha256$<iterations>$<salt, base64>$<hash, base64>".
namespace TPasswordHash
{
constexpr int defaultIterations = 60000;

QString hash(const QString &password, int iterations = defaultIterations);
// Whether the password matches the stored text; false for any text not in the form above.
bool verify(const QString &password, const QString &stored);
// The stored text the password gives with the scheme, iterations and salt of a
// prefix "pbkdf2-sha256$<iterations>$<salt>"; empty when the prefix is not of that form.
QString hashWithPrefix(const QString &password, const QString &prefix);
// Whether the text has the form of a stored hash.
bool isHash(const QString &stored);
}
