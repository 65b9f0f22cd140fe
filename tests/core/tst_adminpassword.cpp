/*
 * Checks how the administrator password is hashed, recognised as set, and compared with typed
 * text. A stored value is one string of fields parted by dollar signs, and the tests build such
 * strings, damage them or take the default one, then ask whether they count as enabled and what
 * they match. QtTest runs a test once for each row of the function with the same name and the
 * ending _data.
 */
#include <QtTest>

#include "core/adminpassword.h"

class TestAdminPassword : public QObject
{
    Q_OBJECT
private slots:
    void shippedPassword_data();
    void shippedPassword();
    void storedForms_data();
    void storedForms();
    void knownVector();
};

// RFC 7914's PBKDF2-HMAC-SHA256 vector ("passwd", "salt", 1 iteration).
void TestAdminPassword::knownVector()
{
    const QString hash = TAdminPassword::makeHash(QStringLiteral("passwd"), QByteArrayLiteral("salt"), 1);
    // The fields are scheme, iterations, salt and hash, so section 3 is the hash in Base64,
    // compared here as hex.
    QCOMPARE(QByteArray::fromBase64(hash.section(QLatin1Char('$'), 3).toLatin1()).toHex(),
             QByteArray("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"));
}

void TestAdminPassword::shippedPassword_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("exact") << "qorvabeli4728" << true;
    QTest::newRow("surrounding blanks") << "  qorvabeli4728 " << true;
    QTest::newRow("other case") << "QORVABELI4728" << false;
    QTest::newRow("wrong") << "qorvabeli4729" << false;
    QTest::newRow("empty") << "" << false;
}

void TestAdminPassword::shippedPassword()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    const QString stored = TAdminPassword::defaultHash();
    // The stored default must not show the password in readable form.
    QVERIFY(!stored.contains(QStringLiteral("qorvabeli")));
    QCOMPARE(TAdminPassword::matches(stored, typed), accepted);
}

void TestAdminPassword::storedForms_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("empty setting") << "" << false;
    // A value that is not a well-formed hash still counts as enabled but matches nothing, not even
    // its own text, so a damaged setting locks and does not open.
    QTest::newRow("plain text setting") << "secret" << true;
    QTest::newRow("bad iterations") << "pbkdf2-sha256$x$c2FsdA==$AAAA" << true;
    // Four Base64 characters hold three bytes, where SHA-256 yields 32.
    QTest::newRow("short hash") << "pbkdf2-sha256$10$c2FsdA==$AAAA" << true;
}

void TestAdminPassword::storedForms()
{
    QFETCH(QString, stored);
    QFETCH(bool, enabled);
    QCOMPARE(TAdminPassword::isEnabled(stored), enabled);
    QVERIFY(!TAdminPassword::matches(stored, QStringLiteral("secret")));
    QVERIFY(!TAdminPassword::matches(stored, QString()));
    // A freshly made hash with its own salt works.
    const QString own = TAdminPassword::makeHash(QStringLiteral("teacher"), QByteArrayLiteral("salt-1"), 1000);
    QVERIFY(TAdminPassword::matches(own, QStringLiteral("teacher")));
    // The salt is part of the result: the same password with another salt is stored differently.
    QVERIFY(own != TAdminPassword::makeHash(QStringLiteral("teacher"), QByteArrayLiteral("salt-2"), 1000));
}

QTEST_GUILESS_MAIN(TestAdminPassword)
#include "tst_adminpassword.moc"
