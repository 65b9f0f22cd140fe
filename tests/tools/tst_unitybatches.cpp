// The packing of a test program's sources into unity batches
// (tools/unity-batches.py): two sources share a batch only where no
// file-scope name of one would meet another of the other's.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The tests write tiny sources to a temporary folder, let the script pack them and compare the
// batch numbers it prints. Nothing is compiled, so the sources need not be complete programs.
class TestUnityBatches : public QObject
{
    Q_OBJECT

private slots:
    void pair_data();
    void pair();
    void batchSize();

private:
    // the batch of each source given, -1 for one left to compile alone
    static QList<int> batches(const QString &folder, const QStringList &sources, int size);
    static bool write(const QString &path, const QByteArray &text);
};

bool TestUnityBatches::write(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Expects lines of the form "number path" from the script. If the script fails or takes over a
// minute the list is empty, so callers have to check its size before they index it.
QList<int> TestUnityBatches::batches(const QString &folder, const QStringList &sources, int size)
{
    QProcess process;
    QStringList args{QStringLiteral(SELVANE_SOURCE_DIR "/tools/unity-batches.py"), QStringLiteral("--tests"),
                     folder, QString::number(size)};
    for (const QString &source : sources)
        args << folder + QLatin1Char('/') + source;
    process.start(QStringLiteral("python3"), args);
    QList<int> found;
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return found;
    // A source that the script does not print keeps -1, which is how one left to compile alone
    // shows up.
    for (int i = 0; i < sources.size(); ++i)
        found << -1;
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // The empty piece after the last line break has no space and is skipped. A line "1
        // /tmp/x/tst_b.cpp" puts 1 at the position of tst_b.cpp in sources.
        const int space = line.indexOf(QLatin1Char(' '));
        if (space > 0)
            found[sources.indexOf(QFileInfo(line.mid(space + 1)).fileName())] = line.left(space).toInt();
    }
    return found;
}

void TestUnityBatches::pair_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QString>("expected");  // "together", "apart" or "alone"

    QTest::newRow("different names") << QByteArray("static int one() { return 1; }\n")
                                     << QByteArray("static int two() { return 2; }\n") << "together";
    QTest::newRow("one static name") << QByteArray("static int value() { return 1; }\n")
                                     << QByteArray("static double value() { return 2; }\n") << "apart";
    QTest::newRow("one type name") << QByteArray("namespace {\nstruct Rig { int a; };\n}\n")
                                   << QByteArray("namespace {\nstruct Rig { double b; };\n}\n") << "apart";
    QTest::newRow("one header both read") << QByteArray("#include \"shared.h\"\nstatic int a = help();\n")
                                          << QByteArray("#include \"shared.h\"\nstatic int b = help();\n")
                                          << "together";
    // Neither source declares a name itself; the clash is between the help() of one header and
    // that of the other.
    QTest::newRow("two headers, one name") << QByteArray("#include \"shared.h\"\n")
                                           << QByteArray("#include \"other.h\"\n") << "apart";
    // The parameters differ, so C++ would accept these as overloads, yet one shared name is enough
    // to part the sources.
    QTest::newRow("return type on its own line") << QByteArray("static QString\ndescribe(int n)\n{\n}\n")
                                                 << QByteArray("static QString describe(double d);\n")
                                                 << "apart";
    // The clash is on Cn, which the first source declares only after a comma.
    QTest::newRow("second declarator") << QByteArray("const int Bn = 1, Cn = 2;\n")
                                       << QByteArray("const int Cn = 3;\n") << "apart";
    QTest::newRow("attribute first") << QByteArray("[[maybe_unused]] static int counter = 0;\n")
                                     << QByteArray("static int counter = 1;\n") << "apart";
    // The directive would stay in force for the sources that follow in the same batch.
    QTest::newRow("using-directive") << QByteArray("using namespace std;\nstatic int a = 1;\n")
                                     << QByteArray("static int b = 2;\n") << "alone";
    // Without an #undef the macro would reach the later sources of a batch; the next row removes
    // it and may share.
    QTest::newRow("own macro") << QByteArray("#define TWICE(x) ((x) * 2)\nstatic int a = TWICE(1);\n")
                               << QByteArray("static int b = 2;\n") << "alone";
    QTest::newRow("macro undefined after use")
        << QByteArray("#define TWICE(x) ((x) * 2)\nstatic int a = TWICE(1);\n#undef TWICE\n")
        << QByteArray("static int b = 2;\n") << "together";
    // The name lcTest appears only as a macro argument, so the script has to know that this macro
    // declares it.
    QTest::newRow("declaring macro") << QByteArray("Q_LOGGING_CATEGORY(lcTest, \"test\")\n")
                                     << QByteArray("static int lcTest = 0;\n") << "apart";
}

void TestUnityBatches::pair()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(write(dir.filePath(QStringLiteral("shared.h")), "#pragma once\ninline int help() { return 1; }\n"));
    QVERIFY(write(dir.filePath(QStringLiteral("other.h")), "#pragma once\ninline int help() { return 2; }\n"));
    QVERIFY(write(dir.filePath(QStringLiteral("tst_a.cpp")), first));
    QVERIFY(write(dir.filePath(QStringLiteral("tst_b.cpp")), second));
    // A limit of 8 is well above two sources, so the batch size cannot be what parts them.
    const QList<int> found = batches(dir.path(), {QStringLiteral("tst_a.cpp"), QStringLiteral("tst_b.cpp")}, 8);
    QCOMPARE(found.size(), 2);
    if (expected == QLatin1String("together")) {
        QVERIFY(found[0] >= 0);
        QCOMPARE(found[1], found[0]);
    } else if (expected == QLatin1String("apart")) {
        // Two sources left alone both have -1, so comparing the numbers alone would wrongly take
        // them for a shared batch.
        QVERIFY(found[0] < 0 || found[1] < 0 || found[0] != found[1]);
    } else {
        // The rows put the reason for staying alone in the first source, so only that one is
        // checked.
        QCOMPARE(found[0], -1);
    }
}

void TestUnityBatches::batchSize()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList sources;
    for (int i = 0; i < 5; ++i) {
        sources << QStringLiteral("tst_%1.cpp").arg(i);
        // arg() fills both places, giving "static int value3 = 3;" for the fourth source. The
        // names differ, so only the size limits a batch.
        QVERIFY(write(dir.filePath(sources.last()), QStringLiteral("static int value%1 = %1;\n").arg(i).toUtf8()));
    }
    const QList<int> found = batches(dir.path(), sources, 2);
    // Five sources at two per batch fill batches 0 and 1, and the fifth has no partner and stays
    // alone.
    QCOMPARE(found, (QList<int>{0, 0, 1, 1, -1}));
}

QTEST_GUILESS_MAIN(TestUnityBatches)
#include "tst_unitybatches.moc"
