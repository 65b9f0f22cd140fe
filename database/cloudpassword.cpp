/*
 * Turns a password into one storable text and checks passwords against such texts. Scheme,
 * iterations, salt and key are joined by '$', which neither a number nor base64 contains, so
 * splitting gives them back. A check reads the iterations and salt from the stored text and
 * derives the key again with them, so texts made with another iteration count still verify.
 */
#include "database/cloudpassword.h"

#include <QRandomGenerator>
#include <QStringList>

#include <nettle/pbkdf2.h>

namespace {
const QLatin1String kScheme("pbkdf2-sha256");
constexpr int kKeyLength = 32;
constexpr int kSaltLength = 16;

// The HMAC's padded keys are hashed once, not in each round: a login's check
// costs a few milliseconds of the service's time, not a tenth of a second.
QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    const QByteArray secret = password.toUtf8();
    QByteArray key(kKeyLength, Qt::Uninitialized);
    pbkdf2_hmac_sha256(size_t(secret.size()), reinterpret_cast<const uint8_t *>(secret.constData()),
                       unsigned(iterations), size_t(salt.size()), reinterpret_cast<const uint8_t *>(salt.constData()),
                       size_t(kKeyLength), reinterpret_cast<uint8_t *>(key.data()));
    return key;
}

struct Parts
{
    int iterations = 0;
    QByteArray salt;
    QByteArray key;
};

// The fields of out may be filled even when this returns false, so they count only after true.
bool split(const QString &stored, Parts &out)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != kScheme)
        return false;
    bool ok = false;
    out.iterations = parts[1].toInt(&ok);
    // Bounds the rounds a stored text can ask of derive; 10000000 itself still passes.
    if (!ok || out.iterations < 1 || out.iterations > 10000000)
        return false;
    out.salt = QByteArray::fromBase64(parts[2].toLatin1());
    out.key = QByteArray::fromBase64(parts[3].toLatin1());
    // verify reads kKeyLength bytes of this key without looking at its size again.
    return !out.salt.isEmpty() && out.key.size() == kKeyLength;
}
}

QString TPasswordHash::hash(const QString &password, int iterations)
{
    QByteArray salt(kSaltLength, Qt::Uninitialized);
    for (int i = 0; i < kSaltLength; ++i)
        salt[i] = char(QRandomGenerator::system()->bounded(256));
    const QByteArray key = derive(password, salt, iterations);
    return QStringList{kScheme, QString::number(iterations), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(key.toBase64())}
        .join(QLatin1Char('$'));
}

bool TPasswordHash::isHash(const QString &stored)
{
    Parts p;
    return split(stored, p);
}

bool TPasswordHash::verify(const QString &password, const QString &stored)
{
    Parts p;
    if (!split(stored, p))
        return false;
    const QByteArray key = derive(password, p.salt, p.iterations);
    // compare in constant time
    unsigned char diff = 0;
    for (int i = 0; i < kKeyLength; ++i)
        diff |= static_cast<unsigned char>(key[i] ^ p.key[i]);
    return diff == 0;
}

QString TPasswordHash::hashWithPrefix(const QString &password, const QString &prefix)
{
    // A prefix is a stored text without its key, so it has three parts and split would refuse it.
    const QStringList parts = prefix.split(QLatin1Char('$'));
    if (parts.size() != 3 || parts[0] != kScheme)
        return QString();
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    if (!ok || iterations < 1 || iterations > 10000000 || salt.isEmpty())
        return QString();
    // The prefix is repeated as given, not rebuilt from the parsed parts, so the result begins
    // with exactly the caller's text.
    return prefix + QLatin1Char('$') + QString::fromLatin1(derive(password, salt, iterations).toBase64());
}
