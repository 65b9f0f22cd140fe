// The layer check on a small copy of the tree: a clean copy passes, an
// include of a higher library is reported with its place and fails.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestCheckLayers : public QObject
{
    Q_OBJECT

private slots:
    void sourceTreePasses();
    void copy_data();
    void copy();
    void missingLayerList();

private:
    static int run(const QString &root, QString &output);
    static bool write(const QString &path, const QByteArray &text);
    static bool copyFile(const QString &root, const QString &path);
};

// Runs the script of the source tree on any root and returns its exit code. If python3 cannot be
// started or needs more than a minute the result is -1 and output is left untouched.
int TestCheckLayers::run(const QString &root, QString &output)
{
    QProcess process;
    // Error output is merged in, so a script that passes but prints a complaint still fails the
    // comparison with an empty report.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("python3"),
                  {QStringLiteral(SELVANE_SOURCE_DIR "/tools/check-layers.py"), root});
    if (!process.waitForFinished(60000))
        return -1;
    output = QString::fromUtf8(process.readAll());
    return process.exitCode();
}

// Creates missing folders and replaces an existing file. A short write counts as failure.
bool TestCheckLayers::write(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// The path is relative and is kept below the new root, because the script tells the library from
// the folder.
bool TestCheckLayers::copyFile(const QString &root, const QString &path)
{
    QFile source(QStringLiteral(SELVANE_SOURCE_DIR "/") + path);
    return source.open(QIODevice::ReadOnly) && write(root + QLatin1Char('/') + path, source.readAll());
}

void TestCheckLayers::sourceTreePasses()
{
    QString output;
    QCOMPARE(run(QStringLiteral(SELVANE_SOURCE_DIR), output), 0);
    QCOMPARE(output, QString());
}

void TestCheckLayers::copy_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("added");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("report");

    QTest::newRow("clean copy") << QString() << QByteArray() << 0 << QString();
    QTest::newRow("theory includes the session")
        << "theory/interval.h" << QByteArray("#include \"session/appsession.h\"\n") << 1
        << "theory/interval.h:1: theory includes session (session/appsession.h)\n";
    // The spaces around the # are legal C++ and must not hide the include. The subfolder is a
    // library of its own, so its parent may not include it.
    QTest::newRow("a subfolder library above its parent")
        << "notation/score.h" << QByteArray("  #  include \"notation/editor/notation.h\"\n") << 1
        << "notation/score.h:1: notation includes notation_editor (notation/editor/notation.h)\n";
    // The path is resolved from the including file's folder to find the library, but the report
    // quotes it as written.
    QTest::newRow("relative include of a higher library")
        << "core/taskresult.h" << QByteArray("#include \"../session/appsession.h\"\n") << 1
        << "core/taskresult.h:1: core includes session (../session/appsession.h)\n";
    QTest::newRow("a lower library") << "session/appsession.h" << QByteArray("#include \"core/random.h\"\n") << 0
                                     << QString();
    // Neither header belongs to a library of the tree, and ui_form.h does not even exist in the
    // copy.
    QTest::newRow("system and generated headers")
        << "theory/interval.h" << QByteArray("#include <QString>\n#include \"ui_form.h\"\n") << 0 << QString();
    QTest::newRow("tests may use any layer")
        << "tests/theory/tst_x.cpp" << QByteArray("#include \"session/appsession.h\"\n") << 0 << QString();
}

void TestCheckLayers::copy()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, added);
    QFETCH(int, exitCode);
    QFETCH(QString, report);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    // These few files are enough: the layer list and both ends of the includes tried in the rows.
    for (const char *path : {"cmake/layers.txt", "theory/interval.h", "core/taskresult.h", "core/random.h",
                             "session/appsession.h", "notation/score.h", "notation/editor/notation.h"})
        QVERIFY2(copyFile(root, QLatin1String(path)), path);
    if (!file.isEmpty()) {
        QFile existing(root + QLatin1Char('/') + file);
        QByteArray text;
        // The test file of the last row is not among the copied ones, so opening it fails, text
        // stays empty and the file is created with the added line alone.
        if (existing.open(QIODevice::ReadOnly))
            text = existing.readAll();
        existing.close();
        QVERIFY(write(root + QLatin1Char('/') + file, added + text));
    }
    QString output;
    QCOMPARE(run(root, output), exitCode);
    QCOMPARE(output, report);
}

// Exit code 2 keeps a check that could not be made apart from a broken layer, which gives 1. The
// message has to name the missing file.
void TestCheckLayers::missingLayerList()
{
    QTemporaryDir dir;
    QVERIFY(copyFile(dir.path(), QStringLiteral("theory/interval.h")));
    QString output;
    QCOMPARE(run(dir.path(), output), 2);
    QVERIFY2(output.contains(QLatin1String("cmake/layers.txt")), qPrintable(output));
}

QTEST_GUILESS_MAIN(TestCheckLayers)
#include "tst_checklayers.moc"
