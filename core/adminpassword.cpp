/*
 * Turns a password into a self-describing text and checks typed text against it. The stored text
 * carries its own iteration count and salt, so a check repeats the derivation with those values
 * and compares the 32-byte results. Hashes made with another count therefore still match.
 */
#include "core/adminpassword.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QStringList>

namespace {

const int hashBytes = 32;

// PBKDF2-HMAC-SHA256 with one output block (32 bytes), as QPasswordDigestor
// gives it, kept here so the library needs only Qt Core.
QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password.toUtf8());
    mac.addData(salt);
    // PBKDF2 appends the block number, big-endian, to the salt; the single output block is number
    // 1.
    mac.addData(QByteArray::fromHex("00000001"));
    QByteArray u = mac.result();
    QByteArray key = u;
    // The first round is done above, so the loop starts at 1, and one iteration leaves the key as
    // the first MAC. Each later round hashes the previous result, and reset() keeps the password
    // as the MAC's key.
    for (int i = 1; i < iterations; ++i) {
        mac.reset();
        mac.addData(u);
        u = mac.result();
        for (int j = 0; j < key.size(); ++j)
            key[j] = static_cast<char>(key.at(j) ^ u.at(j));
    }
    return key.left(hashBytes);
}

bool equalInConstantTime(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    // Differences are gathered over the full length with no early exit, so the time taken does not
    // show where the first one lies.
    unsigned char diff = 0;
    for (int i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return diff == 0;
}

} // namespace

// Base64 never contains "$", so the text splits back into exactly four parts in matches().
QString TAdminPassword::makeHash(const QString &password, const QByteArray &salt, int iterations)
{
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toBase64()),
             QString::fromLatin1(derive(password, salt, iterations).toBase64()));
}

QString TAdminPassword::defaultHash()
{
    // Fixed salt so the default setting is the same on every machine.
    static const QString hash = makeHash(QStringLiteral("qorvabeli4728"),
                                         QByteArrayLiteral("selvane-drill-info"));
    return hash;
}

bool TAdminPassword::matches(const QString &storedHash, const QString &typed)
{
    const QStringList parts = storedHash.trimmed().split(QLatin1Char('$'));
    if (parts.size() != 4 || parts.at(0) != QLatin1String("pbkdf2-sha256"))
        return false;
    bool ok = false;
    const int iterations = parts.at(1).toInt(&ok);
    // The upper bound limits how long a setting can keep the check busy.
    if (!ok || iterations < 1 || iterations > 10000000)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts.at(2).toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts.at(3).toLatin1());
    if (salt.isEmpty() || expected.size() != hashBytes)
        return false;
    return equalInConstantTime(derive(typed.trimmed(), salt, iterations), expected);
}
