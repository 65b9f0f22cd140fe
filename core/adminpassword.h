#pragma once

#include <QByteArray>
#include <QString>

// The drill-information password is kept as a salted PBKDF2-SHA256 hash in
// the text form "pbkdf2-sha256$<iterations>$<salt base64>$<hash base64>".
namespace TAdminPassword {

QString makeHash(const QString &password, const QByteArray &salt, int iterations = 20000);
// The hash of the password the program ships with.
QString defaultHash();
// Whether the trimmed typed text matches the stored hash; an empty or
// malformed setting matches nothing. Compared in constant time.
bool matches(const QString &storedHash, const QString &typed);
// An empty setting turns the drill-information shortcut off.
inline bool isEnabled(const QString &storedHash) { return !storedHash.trimmed().isEmpty(); }

}
