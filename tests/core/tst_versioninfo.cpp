/*
 * Checks how the version text is split into numbers and built into the user agent, and how the
 * shared version object behaves. It also covers two scope helpers: a guard that holds a flag until
 * its block ends, and a diagnostic scope that notes the resident memory at its start.
 */
#include "core/versioninfo.h"

#include <QSysInfo>
#include <QtTest>

class TestVersionInfo : public QObject
{
    Q_OBJECT

private slots:
    void parsesVersionBlock();
    void emptyVersionBlock();
    void builtInVersion();
    void reentrancyGuards();
    void diagnosticScope();
};

void TestVersionInfo::parsesVersionBlock()
{
    TProgramVersionInfo info(QStringLiteral("5, 1, 0, 2"), QStringLiteral("(c) Korvun"));
    QCOMPARE(info.versionText(), QStringLiteral("5.1.0.2"));
    QCOMPARE(info.copyright(), QStringLiteral("(c) Korvun"));
    QCOMPARE(QVector<int>({info.major(), info.minor(), info.patch(), info.build()}), QVector<int>({5, 1, 0, 2}));
    QCOMPARE(info.userAgent(), QStringLiteral("SelvaneCloud/5.1.0.2 (%1)").arg(QSysInfo::prettyProductName()));

    // A part that is not a number counts as 0 but keeps its place, and a missing part is 0 too.
    TProgramVersionInfo odd(QStringLiteral("7, x, 3"), QString());
    QCOMPARE(QVector<int>({odd.major(), odd.minor(), odd.patch(), odd.build()}), QVector<int>({7, 0, 3, 0}));
}

void TestVersionInfo::emptyVersionBlock()
{
    // Braces are needed: with round brackets this line would declare a function.
    TProgramVersionInfo info{QString(), QString()};
    QVERIFY(info.versionText().isEmpty());
    QVERIFY(info.copyright().isEmpty());
    QCOMPARE(info.major() + info.minor() + info.patch() + info.build(), 0);
    QCOMPARE(info.userAgent(), QStringLiteral("SelvaneCloud/ (%1)").arg(QSysInfo::prettyProductName()));
}

void TestVersionInfo::builtInVersion()
{
    TProgramVersionInfo *info = TProgramVersionInfo::instance();
    QCOMPARE(info, TProgramVersionInfo::instance());
    QCOMPARE(info->major(), 5);
    QVERIFY(!info->copyright().isEmpty());
    info->setProgramName(QStringLiteral("Vellomir"));
    QVERIFY(info->userAgent().startsWith(QStringLiteral("VellomirCloud/5.")));
    // The new name was set on the shared object, so it is released before other code asks for the
    // instance.
    TProgramVersionInfo::releaseInstance();
}

void TestVersionInfo::reentrancyGuards()
{
    TReentrancyFlag flag;
    QVERIFY(!flag.isSet());
    {
        TReentrancyGuard outer(flag);
        QVERIFY(flag.isSet());
        {
            // The inner guard finds the flag already set and must leave it so; only the outer one
            // clears it.
            TReentrancyGuard inner(flag);
            QVERIFY(flag.isSet());
        }
        QVERIFY(flag.isSet());
    }
    QVERIFY(!flag.isSet());

    {
        // A guard without a flag is allowed and does nothing.
        TReentrancyGuard none(nullptr);
    }
    QVERIFY(!flag.isSet());
}

void TestVersionInfo::diagnosticScope()
{
    qint64 start = 0;
    {
        TDiagnosticScope scope(QStringLiteral("topic manager load"), QStringLiteral("program_startup"));
        // Copied out, because the scope is gone when the value is checked.
        start = scope.startResidentBytes();
        QCOMPARE(scope.category(), QStringLiteral("program_startup"));
    }
    QVERIFY(start > 0);
    QVERIFY(TDiagnosticScope::residentBytes() > 0);
}

QTEST_MAIN(TestVersionInfo)
#include "tst_versioninfo.moc"
