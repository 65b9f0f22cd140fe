/*
 * Checks that the bundled database is unpacked from a Qt resource file to disk, and that a failed
 * unpacking leaves the target folder as it was. The tests give TDatabase::extractResourceDatabase
 * a target inside a temporary folder, then judge the returned flag, the TTaskResult and the files
 * found there. The bundle is looked up through Qt's "database" search path, which is process-wide:
 * initTestCase points it at the build folder, and a test that moves it puts it back before
 * checking the outcome, since a failed check leaves the test function at once.
 */
#include "core/versions.h"
#include "database/dbconnections.h"
#include "core/taskresult.h"
#include "tests/support/firebirdfixture.h"
#include "tests/database/tst_upgradebundle.h"

#include <QDir>
#include <QFile>
#include <QResource>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include <csignal>
#include <sys/resource.h>

class TestBundle : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void extractAndOpen();
    void extractReplacesExisting();
    void extractLargeFileInChunks();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void extractionErrors_data();
    void extractionErrors();
};

namespace {
const QString kBuilt = QStringLiteral(SELVANE_BINARY_DIR "/database");

// Gives an empty array for a file that cannot be opened as well as for an empty one.
// failedWriteKeepsOldFile relies on this for the row without an old file and tells the two apart
// by the folder listing.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Registers the bundle just long enough to read the entry's size, then unregisters it, so that the
// extraction under test does its own registering.
qint64 bundledSize()
{
    QResource::registerResource(kBuilt + QStringLiteral("/database.rcc"));
    const qint64 size = QFileInfo(QStringLiteral(":/database/korvun5.fdb")).size();
    QResource::unregisterResource(kBuilt + QStringLiteral("/database.rcc"));
    return size;
}

// Limits the size of files this process writes while it lives.
class TFileSizeLimit
{
public:
    // SIGXFSZ would by default end the process on a write past the limit; ignored, it lets the
    // write fail with an error the extraction can report. Just the soft limit is lowered, because
    // a process may raise that again up to the hard limit, which the destructor needs.
    explicit TFileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    rlimit m_old{};
};
}

void TestBundle::initTestCase()
{
    TFirebirdFixture::prepareEnvironment();
    QDir::setSearchPaths(QStringLiteral("database"), {kBuilt});
    QVERIFY(QFile::exists(kBuilt + QStringLiteral("/database.rcc")));
}

void TestBundle::extractAndOpen()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data/local/korvun5.fdb"));
    TTaskResult result;
    QVERIFY2(TDatabase::extractResourceDatabase(result, path), qPrintable(result.text()));
    QCOMPARE(QFileInfo(path).size(), bundledSize());
    {
        // The connection and its queries live in an inner block: Qt wants no QSqlDatabase or
        // QSqlQuery on a connection left when removeDatabase is called.
        QSqlDatabase db = TDatabase::addFirebirdConnection(TDatabase::localConnectionName(),
                                                           TDatabase::localServerHost(),
                                                           QDir::toNativeSeparators(path), QString(), QString());
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        int version = 0, content = 0;
        QVERIFY2(TDatabase::readVersions(result, db, version, content), qPrintable(result.text()));
        QCOMPARE(version, 113);
        QVERIFY(loadVersionsDocument(fileBytes(QStringLiteral(SELVANE_SOURCE_DIR "/database/sql/versions.xml"))));
        int lowest = 0, highest = 0;
        QVERIFY(readVersionsXmlDbVersion(113, lowest, highest));
        // The content version stored in the bundle has to be the lowest one that versions.xml
        // gives for database version 113.
        QCOMPARE(content, lowest);

        // Every key object hands out school-made keys.
        QSqlQuery names(db);
        QVERIFY(names.exec(QStringLiteral("SELECT TRIM(RDB$PROCEDURE_NAME) FROM RDB$PROCEDURES "
                                          "WHERE RDB$PROCEDURE_NAME STARTING WITH 'ID_'")));
        QStringList procedures;
        while (names.next())
            procedures << names.value(0).toString();
        names.finish();
        for (const QString &name : qAsConst(procedures)) {
            QSqlQuery key(db);
            QVERIFY2(key.exec(QStringLiteral("SELECT * FROM ") + name) && key.next(), qPrintable(name));
            QVERIFY2(key.value(0).toInt() >= 1000000, qPrintable(name));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(TDatabase::localConnectionName());
}

void TestBundle::extractReplacesExisting()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("korvun5.fdb"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an old file");
    old.close();
    TTaskResult result;
    QVERIFY2(TDatabase::extractResourceDatabase(result, path), qPrintable(result.text()));
    QCOMPARE(QFileInfo(path).size(), bundledSize());
    // The exact listing also shows that no temporary file stays beside the replaced one.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"korvun5.fdb"});
}

void TestBundle::extractLargeFileInChunks()
{
    // 40 MiB that do not compress: three chunks of at most 16 MiB.
    QByteArray big(40 * 1024 * 1024 + 5, '\0');
    // A fixed seed gives the same bytes on each run. The top byte of x is taken because the low
    // bits of such a generator repeat after a short period.
    quint32 x = 12345;
    for (int i = 0; i < big.size(); ++i) {
        x = x * 1664525u + 1013904223u;
        big[i] = char(x >> 24);
    }
    QTemporaryDir dir;
    QVERIFY(TTestBundle::write(dir.filePath(QStringLiteral("database.rcc")),
                               {{QStringLiteral("database/big.fdb"), big}}));
    QDir::setSearchPaths(QStringLiteral("database"), {dir.path()});
    const QString path = dir.filePath(QStringLiteral("out/big.fdb"));
    TTaskResult result;
    // The 41943045 bytes make two chunks of 16777216 and a last one of 8388613, so the end of the
    // file is a partial chunk.
    const bool ok = TDatabase::extractResourceDatabase(result, path, QStringLiteral("big.fdb"));
    QDir::setSearchPaths(QStringLiteral("database"), {kBuilt});
    QVERIFY2(ok, qPrintable(result.text()));
    QVERIFY(fileBytes(path) == big);
}

void TestBundle::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<QByteArray>("old");
    QTest::newRow("over an existing file") << QByteArray("the file that was there");
    QTest::newRow("no file before") << QByteArray();
}

void TestBundle::failedWriteKeepsOldFile()
{
    QFETCH(QByteArray, old);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("korvun5.fdb"));
    if (!old.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    TTaskResult result;
    bool ok;
    {
        // The limit of 65536 bytes stops the write part way. The block ends before the checks, so
        // the limit is lifted by then.
        TFileSizeLimit limit(64 * 1024);
        ok = TDatabase::extractResourceDatabase(result, path);
    }
    QVERIFY(!ok);
    QCOMPARE(result.message(), QStringLiteral("Error writing local database file."));
    QCOMPARE(result.details(), QStringLiteral("Database file: ") + path);
    QCOMPARE(result.errorType(), TTaskResult::etDatabaseError);
    // Nothing partly written stays behind.
    QCOMPARE(fileBytes(path), old);
    // Hidden files are listed too, so a leftover temporary file with a leading dot would show.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             old.isEmpty() ? QStringList() : QStringList{"korvun5.fdb"});
}

void TestBundle::extractionErrors_data()
{
    QTest::addColumn<QString>("searchFolder");
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("details");
    // "plain" is created by the test as an ordinary file, so no folder "plain/sub" can be made
    // below it.
    QTest::newRow("below a plain file") << kBuilt << "plain/sub/korvun5.fdb" << "korvun5.fdb"
                                        << "Error creating path to local database file." << "Database file: %1";
    // An empty search folder stands for the temporary folder, which holds no database.rcc.
    QTest::newRow("no bundle") << QString() << "korvun5.fdb" << "korvun5.fdb"
                               << "Error registering database resource file."
                               << "Resource file: database:database.rcc";
    QTest::newRow("not in the bundle") << kBuilt << "korvun5.fdb" << "other.fdb"
                                       << "Error opening database in resource file."
                                       << "Resource file: database:database.rcc";
}

void TestBundle::extractionErrors()
{
    QFETCH(QString, searchFolder);
    QFETCH(QString, relativePath);
    QFETCH(QString, fileName);
    QFETCH(QString, message);
    QFETCH(QString, details);
    QTemporaryDir dir;
    QFile plain(dir.filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QDir::setSearchPaths(QStringLiteral("database"), {searchFolder.isEmpty() ? dir.path() : searchFolder});
    const QString path = dir.filePath(relativePath);
    TTaskResult result;
    const bool ok = TDatabase::extractResourceDatabase(result, path, fileName);
    QDir::setSearchPaths(QStringLiteral("database"), {kBuilt});
    QVERIFY(!ok);
    QCOMPARE(result.message(), message);
    // arg() prints a warning when the text has no place marker, so the path is filled in just
    // where %1 occurs.
    QCOMPARE(result.details(), details.contains(QLatin1String("%1")) ? details.arg(path) : details);
    QVERIFY(!QFile::exists(path));
}

QTEST_GUILESS_MAIN(TestBundle)
#include "tst_bundle.moc"
