/*
 * Checks the local, cloud and hybrid media stores against a cloud server started by the test and a
 * local Firebird database. Most items are written straight into the server's table and then
 * fetched over HTTP; the server's request counts and the files in the disk cache show where the
 * bytes came from. Server mode, media addresses, disk cache and hash index are shared by the whole
 * process, so init() resets them before each test. The server has to be running before the media
 * address can be built, because the port is known only then.
 */
#include <QBuffer>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QtTest>

#include "tests/database/tst_cloudfixture.h"

#include "core/taskresult.h"
#include "database/cloudconnections.h"
#include "library/contentfilestore.h"
#include "settings/programsettings.h"
#include "tests/support/firebirdfixture.h"
#include "service/cloudserver.h"

namespace {

// The bytes depend on n alone, so a test can rebuild what it expects instead of keeping it. For n
// = 1 that is 11 + 1 + 3000 = 3012 bytes, well above the 1 KB limit used in sizeLimitAndDiskCache.
QByteArray mediaBytes(int n) { return QByteArray("media item ") + QByteArray::number(n) + QByteArray(3000, char('a' + n)); }

// Reads fail from the third pass over the data on (hashing and sending succeed, caching does not).
class FailingThirdPass : public QBuffer
{
public:
    // A pass ends when the position returns to 0 after something was read, so rewinding twice in a
    // row counts once. Read, rewind, read, rewind gives m_passes = 2, and the next read fails.
    bool seek(qint64 pos) override
    {
        if (pos == 0 && m_readSinceSeek)
            ++m_passes;
        m_readSinceSeek = false;
        return QBuffer::seek(pos);
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        m_readSinceSeek = true;
        if (m_passes >= 2) {
            // The store is expected to hand this text on as the details of its result; -1 is how a
            // QIODevice reports a failed read.
            setErrorString(QStringLiteral("the disk went away"));
            return -1;
        }
        return QBuffer::readData(data, maxSize);
    }

private:
    int m_passes = 0;
    bool m_readSinceSeek = false;
};

} // namespace

class TestLibraryStores : public QObject
{
    Q_OBJECT
    TCloudTestSchool school;
    std::unique_ptr<TCloudServerThread> server;
    TFirebirdFixture local;
    QString base;
    // Gives each cloud connection a name of its own, storecloud1 and then storecloud2, so that one
    // upload test does not take over the connection of the other.
    int connections = 0;

    TCloudServer *srv() { return server->server(); }

    // Bypasses the upload code by inserting the row directly, so the fetch tests do not depend on
    // it. A failed insert is only logged and the id is returned all the same; the test then fails
    // at its fetch.
    QUuid serverItem(const QByteArray &data)
    {
        const QUuid uuid = QUuid::createUuid();
        QSqlQuery q(school.fx.database());
        q.prepare(QStringLiteral("INSERT INTO C_CONTENT_FILE_DATA (UUID, FILE_BLOB) VALUES (:U, :B)"));
        q.bindValue(QStringLiteral(":U"), uuid.toString());
        q.bindValue(QStringLiteral(":B"), data);
        if (!q.exec())
            qWarning() << q.lastError().text();
        return uuid;
    }

    void useServers(const QStringList &servers) { programSettings()->mediaServers = servers; }

private slots:
    void initTestCase()
    {
        // Moves the standard paths to test directories. It comes first because init() empties the
        // disk cache, which must not be the user's own.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY2(school.create(), qPrintable(school.fx.lastError() + school.error));
        TCloudServerConfig config = school.config(false);
        config.ownMediaServer = true;
        // One MiB leaves ample room for items of about 3 KB, so the server's limit plays no part
        // in these tests.
        config.mediaItemSizeLimit = 1024 * 1024;
        server.reset(new TCloudServerThread(config));
        QString error;
        QVERIFY2(server->start(&error), qPrintable(error));
        base = QStringLiteral("http://127.0.0.1:%1").arg(server->port());
        QVERIFY2(local.createFromScripts({QStringLiteral("database/sql/schema/760_library.sql")}), qPrintable(local.lastError()));
        // Keeps the "stall" row short: that fetch can end only by running out of time.
        TCloudContentFileStore::setTimeoutSecs(2);
    }

    void init()
    {
        srv()->setMediaMode(TCloudServer::mmNormal);
        srv()->clearMediaRequests();
        // A copy or hash left by an earlier test could answer a fetch or change what is asked, and
        // the request counts would no longer be exact.
        TCloudContentFileStore::clearDiskCache();
        contentHashIndex().clear();
        useServers({base + QStringLiteral("/media/%1")});
    }

    void cleanupTestCase()
    {
        TCloudContentFileStore::setTimeoutSecs(0);
        server.reset();
    }

    void localStore()
    {
        TLocalContentFileStore store(local.database());
        QUuid uuid;
        QBuffer first;
        first.setData(mediaBytes(1));
        TTaskResult r;
        // The id goes in null and comes back filled. The second call passes the same id with other
        // bytes, which must replace the row: the id stays and the count remains 1.
        QVERIFY2(store.store(uuid, &first, QStringLiteral("one.ogg"), r), qPrintable(r.text()));
        QVERIFY(!uuid.isNull());
        const QUuid kept = uuid;
        QBuffer second;
        second.setData(mediaBytes(2));
        QVERIFY2(store.store(uuid, &second, QStringLiteral("one.ogg"), r), qPrintable(r.text()));
        QCOMPARE(uuid, kept);
        QCOMPARE(queryRows(local.database(), QStringLiteral("select count(*) from C_CONTENT_FILE_DATA")), QStringList{"1"});
        // Without this the fetch could be answered from the store's memory and would not show what
        // the database holds.
        store.clearCache();
        QByteArray data;
        QVERIFY(store.fetch(uuid, data, r));
        QCOMPARE(data, mediaBytes(2));
        QVERIFY(store.matchesHash(uuid, contentHashOfBytes(mediaBytes(2))));
        // A missing item is no error of its own: the hybrid store goes on.
        QVERIFY(!store.fetch(QUuid::createUuid(), data, r));
        QVERIFY(r.isOk());
    }

    void cloudFetchAndRevalidate()
    {
        const QUuid uuid = serverItem(mediaBytes(3));
        TTaskResult r;
        QByteArray data;
        {
            // Fetching needs no database connection, so an invalid one will do. The block ends the
            // life of this store, and with it goes its record of validated items, while the file
            // on disk stays.
            TCloudContentFileStore store(QSqlDatabase(), true);
            QVERIFY2(store.fetch(uuid, data, r), qPrintable(r.text()));
            QCOMPARE(data, mediaBytes(3));
            QVERIFY(store.fetch(uuid, data, r));
            QCOMPARE(srv()->mediaRequests(QStringLiteral("media")), 1);
            // Memory is now empty but the item was validated by this store, so the copy on disk is
            // used and the request count stays at 1.
            store.clearCache();
            QVERIFY(store.fetch(uuid, data, r));
            QCOMPARE(data, mediaBytes(3));
            QCOMPARE(srv()->mediaRequests(QStringLiteral("media")), 1);
            QVERIFY(QFile::exists(TCloudContentFileStore::cacheFilePath(uuid)));
        }
        // A new store revalidates its cached copy once: the bare hash gets 304.
        TCloudContentFileStore again(QSqlDatabase(), true);
        // The file exists on disk, yet it does not count as cached until this store has confirmed
        // it with the server. That costs the second request; a 304 has no body, so the bytes come
        // from the disk.
        QVERIFY(!again.isCached(uuid));
        QVERIFY2(again.fetch(uuid, data, r), qPrintable(r.text()));
        QCOMPARE(data, mediaBytes(3));
        QCOMPARE(srv()->mediaRequests(QStringLiteral("media")), 2);
        QVERIFY(again.validated.contains(uuid));
        QCOMPARE(contentHashIndex().value(uuid), contentHashOfBytes(mediaBytes(3)));
    }

    void entityTags_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("cached");
        // The tag differs in form because of the compression but must still be recognised as the
        // content hash, so this is the one row that ends up cached.
        QTest::newRow("gzip tag") << int(TCloudServer::mmGzipEtag) << true << true;
        // a tag that is not the content hash, or none, still serves the item, uncached
        QTest::newRow("wrong tag") << int(TCloudServer::mmWrongEtag) << true << false;
        QTest::newRow("no tag") << int(TCloudServer::mmNoEtag) << true << false;
        // A redirect is not followed; it fails in the same way as a server error or a stall.
        QTest::newRow("redirect") << int(TCloudServer::mmRedirect) << false << false;
        QTest::newRow("server error") << int(TCloudServer::mmServerError) << false << false;
        QTest::newRow("stall") << int(TCloudServer::mmStall) << false << false;
    }
    void entityTags()
    {
        QFETCH(int, mode);
        QFETCH(bool, ok);
        QFETCH(bool, cached);
        const QUuid uuid = serverItem(mediaBytes(4));
        srv()->setMediaMode(TCloudServer::MediaMode(mode));
        TCloudContentFileStore store(QSqlDatabase(), true);
        TTaskResult r;
        QByteArray data;
        QCOMPARE(store.fetch(uuid, data, r), ok);
        QCOMPARE(QFile::exists(TCloudContentFileStore::cacheFilePath(uuid)), cached);
        QCOMPARE(store.validated.contains(uuid), cached);
        if (!ok) {
            QCOMPARE(r.message(), QStringLiteral("Failed to download media"));
            QCOMPARE(r.errorType(), TTaskResult::etNetworkError);
        } else {
            QVERIFY(r.isOk());
            QCOMPARE(data, mediaBytes(4));
            // an uncached item is asked for again the next time
            const int before = srv()->mediaRequests(QStringLiteral("media"));
            QVERIFY(store.fetch(uuid, data, r));
            QCOMPARE(data, mediaBytes(4));
            // A cached item costs no further request, an uncached one costs exactly one. Taking
            // the difference leaves out the request made by the first fetch.
            QCOMPARE(srv()->mediaRequests(QStringLiteral("media")) - before, cached ? 0 : 1);
        }
    }

    void secondServerAndNoServer()
    {
        const QUuid uuid = serverItem(mediaBytes(5));
        // Nothing is expected to listen on port 1, so the first address fails and the store has to
        // move on to the second. The result must then be free of the first failure.
        useServers({QStringLiteral("http://127.0.0.1:1/media/%1"), base + QStringLiteral("/media/%1")});
        TCloudContentFileStore store(QSqlDatabase(), true);
        TTaskResult r;
        QByteArray data;
        QVERIFY2(store.fetch(uuid, data, r), qPrintable(r.text()));
        QVERIFY(r.isOk());
        QCOMPARE(data, mediaBytes(5));
        // Addresses other than https or http to 127.0.0.1 are never asked.
        useServers({QStringLiteral("http://media.invalid/media/%1")});
        store.clearCache();
        // The item is still on disk from the fetch above, but a new store has to confirm it first
        // and has no server it may ask, so the fetch fails.
        TCloudContentFileStore other(QSqlDatabase(), true);
        QVERIFY(!other.fetch(uuid, data, r));
        useServers({});
        // Drops the error of the fetch before, so that the message checked below belongs to the
        // next one.
        r.clear();
        QVERIFY(!other.fetch(QUuid::createUuid(), data, r));
        QCOMPARE(r.message(), QStringLiteral("No media servers are available to download the media item."));
    }

    void sizeLimitAndDiskCache()
    {
        const QUuid uuid = serverItem(mediaBytes(6));
        programSettings()->databaseCloud = false;
        const uint oldLimit = programSettings()->media_item_size_limit;
        programSettings()->media_item_size_limit = 1; // KB
        TCloudContentFileStore store(QSqlDatabase(), true);
        TTaskResult r;
        QByteArray data;
        QVERIFY(!store.fetch(uuid, data, r));
        programSettings()->media_item_size_limit = oldLimit;
        QCOMPARE(r.message(), QStringLiteral("Failed to download media"));
        QVERIFY(!QFile::exists(TCloudContentFileStore::cacheFilePath(uuid)));

        // The disk cache drops its least recently used items first.
        QList<QUuid> items;
        // Three files of 2 KB each, last changed 100, 90 and 80 seconds ago, make 6 KB. Trimming
        // to 5 KB removes the oldest and stops at 4 KB, so the other two remain.
        for (int i = 0; i < 3; ++i) {
            items << QUuid::createUuid();
            QFile f(TCloudContentFileStore::cacheFilePath(items.last()));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(2048, 'x'));
            f.close();
            // Setting the time needs an open file, and it is done after the write was closed so
            // that the write cannot move it again. Append mode keeps the content, which WriteOnly
            // alone would truncate.
            QVERIFY(f.open(QIODevice::Append));
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-100 + i * 10), QFileDevice::FileModificationTime));
            f.close();
        }
        TCloudContentFileStore::trimDiskCache(5);
        QVERIFY(!QFile::exists(TCloudContentFileStore::cacheFilePath(items.at(0))));
        QVERIFY(QFile::exists(TCloudContentFileStore::cacheFilePath(items.at(1))));
        QVERIFY(QFile::exists(TCloudContentFileStore::cacheFilePath(items.at(2))));
        TCloudContentFileStore::clearDiskCache();
        QVERIFY(!QFile::exists(TCloudContentFileStore::cacheFilePath(items.at(2))));
    }

    void batch()
    {
        QList<QUuid> ids;
        for (int i = 0; i < 4; ++i)
            ids << serverItem(mediaBytes(10 + i));
        TCloudContentFileStore store(QSqlDatabase(), true);
        QList<int> percents;
        connect(&store, &TContentFileStore::batchTransferProgress, this, [&percents](int p) { percents << p; });
        QList<QPair<qlonglong, qlonglong>> starts;
        connect(&store, &TContentFileStore::transferProgress, this, [&](qlonglong t, qlonglong total) {
            // A report of 0 out of 0 marks the start of an item, so the list ends up with one
            // entry for each transfer.
            if (t == 0 && total == 0)
                starts << qMakePair(t, total);
        });
        TTaskResult r;
        // ids[2] is in both lists but may be fetched only once: five entries give four requests
        // and four starts. With four items, two finished ones make the 50 percent looked for
        // below.
        QVERIFY2(store.fetchBatch({ids[0], ids[1], ids[2]}, {ids[2], ids[3]}, r), qPrintable(r.text()));
        QCOMPARE(srv()->mediaRequests(QStringLiteral("media")), 4);
        QCOMPARE(starts.size(), 4);
        QVERIFY(percents.contains(50));
        QCOMPARE(percents.first(), 0);
        for (int p : percents)
            QVERIFY(p >= 0 && p <= 100);
    }

    void upload()
    {
        QSqlDatabase db = TCloudConnections::addCloudConnection(QStringLiteral("storecloud%1").arg(++connections),
                                                                QStringLiteral("DEMO"), QStringLiteral("anna"),
                                                                QStringLiteral("Secret1!"), 1, false, server->url());
        QVERIFY(db.open());
        TCloudContentFileStore store(db, true);
        QBuffer source;
        source.setData(mediaBytes(20));
        QUuid uuid;
        TTaskResult r;
        // The quotes and the line break would break the header of the multipart body, so they have
        // to arrive as %22 and %0A. The space may stay as it is.
        QVERIFY2(store.store(uuid, &source, QStringLiteral("my \"song\"\nname.ogg"), r), qPrintable(r.text()));
        QVERIFY(!uuid.isNull());
        const QStringList parts = srv()->lastUploadParts();
        QCOMPARE(parts.mid(0, 2), (QStringList{"auth", "file"}));
        QVERIFY2(parts.value(2).contains(QStringLiteral("filename=\"my %22song%22%0Aname.ogg\"")), qPrintable(parts.value(2)));
        TCloudContentFileStore reader(QSqlDatabase(), true);
        // Storing also leaves a copy in the disk cache. Emptying it, and reading through a second
        // store, makes sure that the bytes come from the server.
        TCloudContentFileStore::clearDiskCache();
        QByteArray data;
        QVERIFY2(reader.fetch(uuid, data, r), qPrintable(r.text()));
        QCOMPARE(data, mediaBytes(20));
    }

    void uploadWhoseCopyToCacheFails()
    {
        QSqlDatabase db = TCloudConnections::addCloudConnection(QStringLiteral("storecloud%1").arg(++connections),
                                                                QStringLiteral("DEMO"), QStringLiteral("anna"),
                                                                QStringLiteral("Secret1!"), 1, false, server->url());
        QVERIFY(db.open());
        TCloudContentFileStore store(db, true);
        FailingThirdPass source;
        source.setData(mediaBytes(21));
        QUuid uuid;
        TTaskResult r;
        // Hashing and sending use up the two good passes, so the data reach the server and only
        // the copy to the cache fails. The call still reports failure, and no partial file may
        // stay behind.
        QVERIFY(!store.store(uuid, &source, QStringLiteral("broken.ogg"), r));
        QCOMPARE(r.message(), QStringLiteral("An error occurred copying the file to cache"));
        QCOMPARE(r.errorType(), TTaskResult::etGeneralError);
        QCOMPARE(r.details(), QStringLiteral("the disk went away"));
        QVERIFY(!QFile::exists(TCloudContentFileStore::cacheFilePath(uuid)));
    }

    void locator()
    {
        const QUuid uuid = serverItem(mediaBytes(30));
        // With no address configured the hybrid store has to ask the locator, whose own address
        // comes from the environment variable. The item is in the server's database and not in the
        // local one, so the local lookup misses.
        useServers({});
        qputenv("MSLOCATOR_SERVER", (base + QStringLiteral("/mslocator/")).toUtf8());
        TLocalHybridContentFileStore hybrid(local.database());
        TTaskResult r;
        QByteArray data;
        QVERIFY2(hybrid.fetch(uuid, data, r), qPrintable(r.text()));
        QCOMPARE(data, mediaBytes(30));
        QCOMPARE(srv()->mediaRequests(QStringLiteral("locator")), 1);
        // The addresses found are written to the settings, where later downloads can use them
        // without asking the locator again.
        QCOMPARE(programSettings()->mediaServers, QStringList{base + QStringLiteral("/media/%1")});
        // Stored through the hybrid store, media go to the database.
        QBuffer source;
        source.setData(mediaBytes(31));
        QUuid stored;
        QVERIFY(hybrid.store(stored, &source, QStringLiteral("x.ogg"), r));
        QCOMPARE(queryRows(local.database(), QStringLiteral("select count(*) from C_CONTENT_FILE_DATA where UUID = '%1'")
                                                 .arg(stored.toString())),
                 QStringList{"1"});
        useServers({});
        qputenv("MSLOCATOR_SERVER", "http://127.0.0.1:1/mslocator/");
        TLocalHybridContentFileStore other(local.database());
        // A new id cannot be in the local database or a cache, so the store must turn to the
        // locator, which is out of reach. The message differs from the one for an empty server
        // list.
        QVERIFY(!other.fetch(QUuid::createUuid(), data, r));
        QCOMPARE(r.message(), QStringLiteral("No media servers could be located."));
        // The variable belongs to the whole process and would otherwise reach any test that runs
        // later.
        qunsetenv("MSLOCATOR_SERVER");
    }
};

// The stores need an event loop for their network traffic but no windows, so an application
// without a GUI is enough.
QTEST_GUILESS_MAIN(TestLibraryStores)
#include "tst_stores.moc"
