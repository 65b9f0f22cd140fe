/*
 * Checks two parts of the upgrade path: resource bundles mounted under ":/", and an XML document
 * that tells which program, database and content versions exist. The bundle cases build small
 * bundles with TTestBundle, register them and look for the files through QFile, so mounting and
 * unmounting are both seen from outside. The version cases call loadVersionsDocument and then
 * query functions that take no document argument, so the loaded document is shared state and has
 * to be loaded before reading. Search paths and mounted resources are shared by the whole process
 * too, and the bundles keep apart by using different directory names inside.
 */
#include "core/resources.h"
#include "core/versions.h"
#include "tst_upgradebundle.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QtTest/QtTest>

// Qt Test runs the private slots in the order of declaration, and a slot ending in _data supplies
// the rows for the slot of the same name without that ending.
class TestUpgradeBundles : public QObject
{
    Q_OBJECT
private slots:
    void searchPathsAreSetOnce();
    void resourceFileRegistersOnce();
    void resourceFileMissingOrNotABundle();
    void registerResourceFileThroughPrefix();
    void resourceData();
    void versionsRootAndParse_data();
    void versionsRootAndParse();
    void programInfo();
    void dbVersion_data();
    void dbVersion();
    void contentVersions();
};

namespace {
// The key is the path inside the bundle without the resource prefix: "lessonsA/x.txt" is later
// read as ":/lessonsA/x.txt".
QMap<QString, QByteArray> oneFile(const QString &path, const QByteArray &content)
{
    return {{path, content}};
}

// A file that can't be opened gives the same result as an empty one, so the tests check absence
// with QFile::exists instead.
QString readResource(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
}

void TestUpgradeBundles::searchPathsAreSetOnce()
{
    registerSearchPaths();
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).absolutePath();
    QCOMPARE(QDir::searchPaths(QStringLiteral("database")), QStringList{program});
    QCOMPARE(QDir::searchPaths(QStringLiteral("lessons")), QStringList{program + QStringLiteral("/lessons")});
    QCOMPARE(QDir::searchPaths(QStringLiteral("fonts")), QStringList{QStringLiteral(":fonts")});
    // A changed path makes a repeated setup visible: had the second call set the paths again, the
    // program directory would be back. The changed value stays in force for the rest of the
    // process.
    QDir::setSearchPaths(QStringLiteral("database"), {QStringLiteral("/elsewhere")});
    registerSearchPaths();
    QCOMPARE(QDir::searchPaths(QStringLiteral("database")), QStringList{QStringLiteral("/elsewhere")});
}

void TestUpgradeBundles::resourceFileRegistersOnce()
{
    // Declared before the registering object, the directory is destroyed after it, so the bundle
    // files still exist when the object unregisters.
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("lessons-en.rcc"));
    const QString b = dir.filePath(QStringLiteral("lessons-de.rcc"));
    QVERIFY(TTestBundle::write(a, oneFile(QStringLiteral("lessonsA/x.txt"), "first")));
    QVERIFY(TTestBundle::write(b, oneFile(QStringLiteral("lessonsB/x.txt"), "second")));
    {
        TResourceFile file;
        QVERIFY(file.registerFile(a));
        QVERIFY(file.isRegistered());
        QCOMPARE(readResource(QStringLiteral(":/lessonsA/x.txt")), QStringLiteral("first"));
        QVERIFY(file.registerFile(a));  // same name: true, nothing new
        // One object holds one bundle at a time. A different name is refused and the current
        // bundle stays mounted until unregisterFile, after which the same object can take the
        // other one.
        QVERIFY(!file.registerFile(b)); // another one while registered
        QVERIFY(!QFile::exists(QStringLiteral(":/lessonsB/x.txt")));
        QVERIFY(file.unregisterFile());
        QVERIFY(!QFile::exists(QStringLiteral(":/lessonsA/x.txt")));
        QVERIFY(file.registerFile(b));
        QCOMPARE(readResource(QStringLiteral(":/lessonsB/x.txt")), QStringLiteral("second"));
    }
    // The object's end unregisters.
    QVERIFY(!QFile::exists(QStringLiteral(":/lessonsB/x.txt")));
}

void TestUpgradeBundles::resourceFileMissingOrNotABundle()
{
    QTemporaryDir dir;
    TResourceFile file;
    QVERIFY(!file.registerFile(dir.filePath(QStringLiteral("missing.rcc"))));
    QVERIFY(!file.isRegistered());
    const QString junk = dir.filePath(QStringLiteral("junk.rcc"));
    QFile f(junk);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The file exists and is readable, so only its content can cause the refusal: it lacks the
    // "qres" mark that starts a binary resource file.
    f.write(QByteArray(100, 'x'));
    // Closing writes out the buffered bytes, so that registration sees the full 100 and not an
    // empty file.
    f.close();
    QVERIFY(!file.registerFile(junk));
    QVERIFY(!file.isRegistered());
    QVERIFY(file.fileName().isEmpty());
}

void TestUpgradeBundles::registerResourceFileThroughPrefix()
{
    QTemporaryDir dir;
    QVERIFY(TTestBundle::write(dir.filePath(QStringLiteral("test.rcc")),
                               oneFile(QStringLiteral("prefixed/y.txt"), "y")));
    QDir::setSearchPaths(QStringLiteral("testbundles"), {dir.path()});
    // The result is the resolved path in the directory, not the prefixed name, and it is what
    // unregisterResourceFile needs later.
    QString path = registerResourceFile(QStringLiteral("testbundles:test.rcc"));
    QCOMPARE(path, dir.filePath(QStringLiteral("test.rcc")));
    QCOMPARE(readResource(QStringLiteral(":/prefixed/y.txt")), QStringLiteral("y"));
    // The call also clears the variable passed to it, so an empty path again means that nothing is
    // registered.
    unregisterResourceFile(path);
    QVERIFY(path.isEmpty());
    QVERIFY(!QFile::exists(QStringLiteral(":/prefixed/y.txt")));
    QVERIFY(registerResourceFile(QStringLiteral("testbundles:none.rcc")).isEmpty());
    {
        TResourceRegistration missing(QStringLiteral("testbundles:none.rcc"));
        QVERIFY(!missing.isRegistered());
        QVERIFY(missing.fileName().isEmpty());
    }
}

void TestUpgradeBundles::resourceData()
{
    const QByteArray bundle = TTestBundle::build(oneFile(QStringLiteral("inmemory/z.txt"), "z"));
    QVERIFY(!bundle.isEmpty());
    {
        // The byte array lives outside this block and so outlasts the registration, which ends at
        // the closing brace.
        TResourceDataRegistration registration(bundle);
        QVERIFY(registration.isRegistered());
        QCOMPARE(readResource(QStringLiteral(":/inmemory/z.txt")), QStringLiteral("z"));
    }
    QVERIFY(!QFile::exists(QStringLiteral(":/inmemory/z.txt")));
    const QByteArray junk("no bundle at all, just some bytes");
    TResourceDataRegistration bad(junk);
    QVERIFY(!bad.isRegistered());
    const QByteArray empty;
    TResourceDataRegistration none(empty);
    QVERIFY(!none.isRegistered());
}

void TestUpgradeBundles::versionsRootAndParse_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("ok");
    QTest::newRow("program_info") << QByteArray("<program_info><db_version version=\"113\" content=\"11300\"/>"
                                                "</program_info>")
                                  << true;
    // The db_version element is the same as in the accepted row, so the root name alone decides
    // here.
    QTest::newRow("other root") << QByteArray("<versions><db_version version=\"113\" content=\"11300\"/></versions>")
                                << false;
    QTest::newRow("not xml") << QByteArray("<program_info><db_version") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestUpgradeBundles::versionsRootAndParse()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, ok);
    QCOMPARE(loadVersionsDocument(xml), ok);
    // The first row leaves an accepted document behind, so the later rows also show that a failed
    // load does not keep the earlier one in use.
    QCOMPARE(isVersionsDocument(), ok);
    // Starting from -1 shows that the reader writes its outputs even when it finds nothing: the
    // failing rows expect 0.
    int content = -1, max = -1;
    // The readers find the element only in an accepted document.
    QCOMPARE(readVersionsXmlDbVersion(113, content, max), ok);
    QCOMPARE(content, ok ? 11300 : 0);
}

void TestUpgradeBundles::programInfo()
{
    QVERIFY(loadVersionsDocument(R"(<program_info>
  <program id="1"><current_version>5.1</current_version><release_date>2026-01-02</release_date>
    <url_update_linux></url_update_linux><url_download>https://d/</url_download>
    <whats_new_url>https://n/</whats_new_url></program>
  <program id="1"><current_version>9.9</current_version></program>
  <program id="2"><current_version>3.0</current_version><url_update_linux>https://u2/</url_update_linux>
    <url_download>https://d2/</url_download></program>
</program_info>)"));
    QString version, date, update, whatsNew;
    QVERIFY(readProgramInfo(1, version, date, update, whatsNew));
    QCOMPARE(version, QStringLiteral("5.1")); // the first of two with the same id
    QCOMPARE(date, QStringLiteral("2026-01-02"));
    QCOMPARE(update, QStringLiteral("https://d/")); // empty update address: download page
    QCOMPARE(whatsNew, QStringLiteral("https://n/"));
    QVERIFY(readProgramInfo(2, version, date, update, whatsNew));
    QCOMPARE(update, QStringLiteral("https://u2/"));
    QVERIFY(whatsNew.isEmpty());
    QVERIFY(!readProgramInfo(3, version, date, update, whatsNew));

    setContentAddress(QStringLiteral("https://content.example/"));
    QCOMPARE(versionsUrl(), QStringLiteral("https://content.example/versions.xml"));
    // The address persists between calls, so it is emptied again for the cases that follow.
    setContentAddress(QString());
}

void TestUpgradeBundles::dbVersion_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("content");
    QTest::addColumn<int>("max");
    QTest::newRow("both") << 113 << true << 11300 << 11305;
    // Without a content attribute the lookup fails as a whole: the element's maximum of 11405 is
    // reported as 0. A bad or missing maximum, as in 115 and 116, only sets max to 0 and still
    // succeeds.
    QTest::newRow("no content") << 114 << false << 0 << 0;
    QTest::newRow("max not a number") << 115 << true << 11500 << 0;
    QTest::newRow("no max") << 116 << true << 11600 << 0;
    // The version attribute is matched as text, so "07" is not found for 7 and its content 700 is
    // not returned.
    QTest::newRow("07 is not 7") << 7 << false << 0 << 0;
    QTest::newRow("first of two") << 117 << true << 11700 << 0;
    QTest::newRow("missing") << 200 << false << 0 << 0;
}

void TestUpgradeBundles::dbVersion()
{
    QFETCH(int, version);
    QFETCH(bool, ok);
    QFETCH(int, content);
    QFETCH(int, max);
    QVERIFY(loadVersionsDocument(R"(<program_info>
  <db_version version="113" content="11300" content_upg_max="11305"/>
  <db_version version="114" content_upg_max="11405"/>
  <db_version version="115" content="11500" content_upg_max="lots"/>
  <db_version version="116" content="11600"/>
  <db_version version="07" content="700"/>
  <db_version version="117" content="11700"/>
  <db_version version="117" content="99999"/>
</program_info>)"));
    int c = -1, m = -1;
    QCOMPARE(readVersionsXmlDbVersion(version, c, m), ok);
    QCOMPARE(c, content);
    QCOMPARE(m, max);
}

void TestUpgradeBundles::contentVersions()
{
    QVERIFY(loadVersionsDocument(R"(<program_info>
  <content_version content="11301"><url_win>https://c/11301.rcc</url_win>
    <sha256> ABCDEF </sha256></content_version>
  <content_version content="11302"><url_win></url_win></content_version>
</program_info>)"));
    QCOMPARE(contentUpdateUrl(11301), QStringLiteral("https://c/11301.rcc"));
    QCOMPARE(contentVersionUrl(11301), QStringLiteral("https://c/11301.rcc"));
    // The hash is trimmed and put in lower case, so " ABCDEF " becomes "abcdef".
    QCOMPARE(contentUpdateSha256(11301), QStringLiteral("abcdef"));
    // An entry with an empty address and an absent entry, 11303 below, both give an empty string,
    // so a caller can't tell them apart.
    QVERIFY(contentUpdateUrl(11302).isEmpty());
    QVERIFY(contentUpdateSha256(11302).isEmpty());
    QVERIFY(contentUpdateUrl(11303).isEmpty());
}

// This main creates a QCoreApplication, which applicationFilePath in the search path test relies
// on, and needs no display. The moc include after it is required because the Q_OBJECT class is
// declared in a .cpp file.
QTEST_GUILESS_MAIN(TestUpgradeBundles)
#include "tst_upgrade_bundles.moc"
