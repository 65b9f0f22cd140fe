// What the fuzz tree copies from the normal tree: its meta-object code
// (tools/moc-reuse.py) only where it is up to date and was made with the same
// settings, everywhere else moc runs; a generated folder
// (tools/reuse-output.cmake) only where it is newer than its inputs.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <utime.h>

// Both tests build two small trees in a temporary folder, "main" as the one to copy from and
// "fuzz" as the one being built, and run the real tool on them. The text of the output tells what
// happened: "copied" was written beforehand in the main tree, "ran" comes only from the command
// the tool started.
class TestMocReuse : public QObject
{
    Q_OBJECT

private slots:
    void decides_data();
    void decides();
    void folderReused_data();
    void folderReused();

private:
    static bool write(const QString &path, const QByteArray &text);
    static bool age(const QString &path, int secondsAgo);
    static QByteArray info(const QString &tree, const QByteArray &definitions);
};

// Makes the missing folders first, so callers can name files in trees that do not exist yet. A
// failed open or a short write gives false.
bool TestMocReuse::write(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// the file's times set to secondsAgo before now
bool TestMocReuse::age(const QString &path, int secondsAgo)
{
    // The times are whole seconds, so the tests keep the ages they compare at least 10 seconds
    // apart.
    const time_t when = time(nullptr) - secondsAgo;
    struct utimbuf times = {when, when};
    return utime(QFile::encodeName(path).constData(), &times) == 0;
}

// The settings file of one tree. The tree's own path appears in the includes and options, so the
// files of two trees differ even with equal definitions; the "up to date" case shows that this
// difference alone must not prevent a copy.
QByteArray TestMocReuse::info(const QString &tree, const QByteArray &definitions)
{
    return "{\"MOC_DEFINITIONS\": [" + definitions + "], \"MOC_INCLUDES\": [\"/usr/include\", \""
           + tree.toUtf8() + "/lib/lib_autogen/include\"], \"MOC_OPTIONS\": [\"--reuse-tree=" + tree.toUtf8()
           + "\"]}";
}

// The first row is the state in which a copy is right, and the others each spoil one thing in it.
// The text in "change" is a key that decides() looks for while it builds the trees; an empty one
// changes nothing.
void TestMocReuse::decides_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("copied");

    QTest::newRow("up to date") << "" << true;
    QTest::newRow("header changed since") << "header newer" << false;
    QTest::newRow("a header it read changed since") << "dependency newer" << false;
    QTest::newRow("other definitions") << "definitions" << false;
    QTest::newRow("settings changed since its last run") << "stale settings" << false;
    QTest::newRow("nothing made there") << "no output" << false;
    QTest::newRow("no dependency list there") << "no list" << false;
    QTest::newRow("other predefined macros") << "other macros" << false;
    QTest::newRow("other tree deeper") << "deeper" << false;
}

void TestMocReuse::decides()
{
    QFETCH(QString, change);
    QFETCH(bool, copied);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    const QString header = root + QStringLiteral("/src/widget.h");
    const QString used = root + QStringLiteral("/src/used.h");
    // For "deeper" only the place differs: root/deep/main lies one folder further down than
    // root/fuzz, while times, settings and macros stay as in the good case.
    const QString other = root + (change == QLatin1String("deeper") ? QStringLiteral("/deep/main") : QStringLiteral("/main"));
    const QString tree = root + QStringLiteral("/fuzz");
    const QString made = other + QStringLiteral("/lib/lib_autogen/ABC/moc_widget.cpp");
    const QString out = tree + QStringLiteral("/lib/lib_autogen/ABC/moc_widget.cpp");
    const QString moc = root + QStringLiteral("/moc");

    QVERIFY(write(header, "class Widget : public QObject\n{\n    Q_OBJECT\n};\n"));
    // the compiler's own macros, as each tree's autogen step wrote them
    const QString predefs = tree + QStringLiteral("/lib/lib_autogen/moc_predefs.h");
    QVERIFY(write(predefs, "#define __clang__ 1\n"));
    QVERIFY(write(other + QStringLiteral("/lib/lib_autogen/moc_predefs.h"),
                  change == QLatin1String("other macros") ? "#define __GNUC__ 12\n" : "#define __clang__ 1\n"));
    QVERIFY(write(used, "// read by moc\n"));
    // a moc that leaves its mark
    QVERIFY(write(moc, "#!/bin/sh\nwhile [ $# -gt 1 ]; do [ \"$1\" = -o ] && out=$2; shift; done\n"
                       "echo ran > \"$out\"\necho \"$out: $1\" > \"$out.d\"\n"));
    // A file made by write() is not executable, and the tool has to start this one as a program.
    QVERIFY(QFile::setPermissions(moc, QFile::permissions(moc) | QFileDevice::ExeOwner));
    QVERIFY(write(tree + QStringLiteral("/lib/CMakeFiles/lib_autogen.dir/AutogenInfo.json"), info(tree, "\"A=1\"")));
    QVERIFY(write(other + QStringLiteral("/lib/CMakeFiles/lib_autogen.dir/AutogenInfo.json"),
                  info(other, change == QLatin1String("definitions") ? "\"A=2\"" : "\"A=1\"")));
    if (change != QLatin1String("no output")) {
        QVERIFY(write(made, "copied\n"));
        // The script can learn of used.h only from this list, as it is not on the command line;
        // "dependency newer" depends on that. The last entry lies in the other tree, so a copy has
        // to rewrite it.
        if (change != QLatin1String("no list"))
            QVERIFY(write(made + QStringLiteral(".d"), (made + QStringLiteral(": ") + header + QStringLiteral(" \\\n  ")
                                                        + used + QStringLiteral(" \\\n  ") + other
                                                        + QStringLiteral("/lib/lib_autogen/moc_predefs.h\n"))
                                                           .toUtf8()));
    }
    // the other tree's autogen step ran after its settings were written
    const QString stamp = other + QStringLiteral("/lib/lib_autogen/timestamp");
    QVERIFY(write(stamp, ""));
    // In the good case the ages fall in the order things happen: sources 100, settings 60, output
    // 50, stamp 40 seconds ago. With "stale settings" the settings are 10 seconds old and so newer
    // than the stamp, which means that autogen has not run since they changed.
    QVERIFY(age(other + QStringLiteral("/lib/CMakeFiles/lib_autogen.dir/AutogenInfo.json"),
                change == QLatin1String("stale settings") ? 10 : 60));
    QVERIFY(age(stamp, 40));
    QVERIFY(age(header, 100));
    QVERIFY(age(used, 100));
    // For "no output" there is no such file, and setting its time would fail the test.
    if (QFile::exists(made))
        QVERIFY(age(made, 50));
    // 10 seconds ago is later than the output's 50, so the output counts as out of date.
    if (change == QLatin1String("header newer"))
        QVERIFY(age(header, 10));
    if (change == QLatin1String("dependency newer"))
        QVERIFY(age(used, 10));

    // AUTOMOC makes the output's folder
    QVERIFY(QDir().mkpath(QFileInfo(out).absolutePath()));
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"),
                  {QStringLiteral(SELVANE_SOURCE_DIR "/tools/moc-reuse.py"), QStringLiteral("--reuse-moc=") + moc,
                   QStringLiteral("--reuse-from=") + other, QStringLiteral("--reuse-tree=") + tree,
                   QStringLiteral("-DA=1"), QStringLiteral("--include"), predefs, QStringLiteral("--output-dep-file"),
                   QStringLiteral("-o"), out, header});
    QVERIFY(process.waitForFinished(30000));
    // Copying and running moc must both end with success; only the output tells them apart.
    QCOMPARE(process.exitCode(), 0);
    QFile result(out);
    QVERIFY(result.open(QIODevice::ReadOnly));
    QCOMPARE(result.readAll(), copied ? QByteArray("copied\n") : QByteArray("ran\n"));
    QFile list(out + QStringLiteral(".d"));
    QVERIFY(list.open(QIODevice::ReadOnly));
    const QByteArray deps = list.readAll();
    // the list names this tree's output, and nothing of the other tree
    QVERIFY2(deps.startsWith((out + QStringLiteral(": ")).toUtf8()), deps.constData());
    // The slash at the end limits the match to paths inside the other tree.
    QVERIFY2(!deps.contains(other.toUtf8() + '/'), deps.constData());
    if (copied)
        QVERIFY2(deps.contains(predefs.toUtf8()), deps.constData());
}

// "expected" is the text of index.qrc afterwards, which shows whether the folder was copied or the
// command ran.
void TestMocReuse::folderReused_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("up to date") << "" << QByteArray("copied\n");
    QTest::newRow("an input changed since") << "input newer" << QByteArray("ran\n");
    QTest::newRow("made there by another command") << "other command" << QByteArray("ran\n");
    QTest::newRow("no note of its command there") << "no note" << QByteArray("ran\n");
    QTest::newRow("nothing made there") << "no output" << QByteArray("ran\n");
}

void TestMocReuse::folderReused()
{
    QFETCH(QString, change);
    QFETCH(QByteArray, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString input = dir.filePath(QStringLiteral("src/list.txt"));
    const QString made = dir.filePath(QStringLiteral("main/samples/index.qrc"));
    const QString out = dir.filePath(QStringLiteral("fuzz/samples/index.qrc"));
    QVERIFY(write(input, "a list\n"));
    // The output is 50 seconds old, so an input aged 100 is older than it and one aged 10 is
    // newer.
    QVERIFY(age(input, change == QLatin1String("input newer") ? 10 : 100));
    if (change != QLatin1String("no output")) {
        QVERIFY(write(made, "copied\n"));
        // The command writes index.qrc alone, so this second file can reach the fuzz tree only by
        // a copy of the folder.
        QVERIFY(write(dir.filePath(QStringLiteral("main/samples/one.wav")), "sound"));
        // each tree's own folder noted as <tree>
        const QByteArray command = change == QLatin1String("other command") ? "sh;-c;echo other > <tree>/samples/index.qrc"
                                                                             : "sh;-c;echo ran > <tree>/samples/index.qrc";
        if (change != QLatin1String("no note"))
            QVERIFY(write(dir.filePath(QStringLiteral("main/samples/.made-by")), command));
        QVERIFY(age(made, 50));
    }
    QProcess process;
    // RUN has its words parted by "|", while the note holds them parted by ";". With TREE taken
    // out, "sh|-c|echo ran > .../fuzz/samples/index.qrc" becomes "sh;-c;echo ran >
    // <tree>/samples/index.qrc", which can be compared between trees. The fuzz folder does not
    // exist yet, so the script has to make it before the command can write there.
    process.start(QStringLiteral("cmake"),
                  {QStringLiteral("-DFROM=") + made, QStringLiteral("-DTO=") + out,
                   QStringLiteral("-DTREE=") + dir.filePath(QStringLiteral("fuzz")), QStringLiteral("-DINPUTS=") + input,
                   QStringLiteral("-DRUN=sh|-c|echo ran > ") + out, QStringLiteral("-P"),
                   QStringLiteral(SELVANE_SOURCE_DIR "/tools/reuse-output.cmake")});
    QVERIFY(process.waitForFinished(30000));
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    QFile result(out);
    QVERIFY(result.open(QIODevice::ReadOnly));
    QCOMPARE(result.readAll(), expected);
    // a copy takes the whole folder, and is newer than the inputs here
    QCOMPARE(QFile::exists(dir.filePath(QStringLiteral("fuzz/samples/one.wav"))), expected == "copied\n");
    QVERIFY(QFileInfo(out).lastModified() > QFileInfo(input).lastModified());
    // what this tree made is noted for the next reader
    QFile note(dir.filePath(QStringLiteral("fuzz/samples/.made-by")));
    QVERIFY(note.open(QIODevice::ReadOnly));
    // The same note is expected in the rows where the main tree had another command or no note, so
    // it must describe this tree's command and not be carried over blindly.
    QCOMPARE(note.readAll(), QByteArray("sh;-c;echo ran > <tree>/samples/index.qrc"));
}

QTEST_GUILESS_MAIN(TestMocReuse)
#include "tst_mocreuse.moc"
