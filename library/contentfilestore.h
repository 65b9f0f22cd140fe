#pragma once
// Media stores: the bytes of library media by UUID, in a database table, on
// the school's media servers with a disk cache, or both.

#include <QByteArray>
#include <QCache>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QUuid>

#include "core/taskresult.h"

class QIODevice;
class QNetworkReply;
class QNetworkRequest;

class TContentFileStore : public QObject
{
    Q_OBJECT
public:
    explicit TContentFileStore(QObject *parent = nullptr);
    ~TContentFileStore() override;

    virtual bool fetch(const QUuid &uuid, QByteArray &data, TTaskResult &result) = 0;
    virtual bool store(QUuid &uuid, QIODevice *source, const QString &fileName, TTaskResult &result) = 0;
    virtual bool forget(const QUuid &uuid, TTaskResult &result) = 0;
    virtual void clearCache() = 0;
    virtual bool fetchBatch(const QSet<QUuid> &first, const QSet<QUuid> &second, TTaskResult &result);
    virtual bool matchesHash(const QUuid &uuid, const QString &sha256);

signals:
    void transferProgress(qlonglong transferred, qlonglong total);
    void batchTransferProgress(int percent);
};

// The current store of the process; null until the start-up made one.
TContentFileStore *contentFileStore();
// Replaces the current store (the old one is deleted later); the caller
// passes ownership.
void setContentFileStore(TContentFileStore *store);

// UUID -> SHA-256 of the media bytes seen in this process.
QHash<QUuid, QString> &contentHashIndex();
QString contentHash(QIODevice *device, TTaskResult &result);
QString contentHashOfBytes(const QByteArray &bytes);
// The braced lower-case text the tables hold.
QString uuidKeyText(const QUuid &uuid);

// Memory cache of media bytes with a cost in kilobytes, least recently used
// items dropped first.
class TMediaMemoryCache
{
public:
    explicit TMediaMemoryCache(int limitKb) : m_cache(limitKb) {}
    bool find(const QUuid &uuid, QByteArray &data);
    void insert(const QUuid &uuid, const QByteArray &data);
    void remove(const QUuid &uuid) { m_cache.remove(uuid); }
    void clear() { m_cache.clear(); }
    bool contains(const QUuid &uuid) const { return m_cache.contains(uuid); }

private:
    QCache<QUuid, QByteArray> m_cache;
};

class TLocalContentFileStore : public TContentFileStore
{
    Q_OBJECT
public:
    explicit TLocalContentFileStore(const QSqlDatabase &db, QObject *parent = nullptr);
    bool fetch(const QUuid &uuid, QByteArray &data, TTaskResult &result) override;
    bool store(QUuid &uuid, QIODevice *source, const QString &fileName, TTaskResult &result) override;
    bool forget(const QUuid &uuid, TTaskResult &result) override;
    void clearCache() override;

private:
    QSqlDatabase m_db;
    TMediaMemoryCache m_cache{65536};
};

// Downloads from the media servers of the settings into a verified disk
// cache; uploads through the cloud driver's upload parameters.
class TCloudContentFileStore : public TContentFileStore
{
    Q_OBJECT
public:
    TCloudContentFileStore(const QSqlDatabase &db, bool revalidate, QObject *parent = nullptr);
    bool fetch(const QUuid &uuid, QByteArray &data, TTaskResult &result) override;
    bool store(QUuid &uuid, QIODevice *source, const QString &fileName, TTaskResult &result) override;
    bool forget(const QUuid &uuid, TTaskResult &result) override;
    void clearCache() override;

    bool isCached(const QUuid &uuid) const;
    // Deletes every "*.item" file of the cache folder.
    static void clearDiskCache();
    static QString cacheFolder();
    static QString cacheFilePath(const QUuid &uuid);
    // Keeps the folder under "program/media_cache_limit_kb", dropping the
    // least recently used items.
    static void trimDiskCache(qint64 limitKb);
    // https, or http to 127.0.0.1 only.
    static bool isAllowedUrl(const QUrl &url);

    QSet<QUuid> validated;
    bool revalidate = false;

private:
    bool writeCacheFile(const QUuid &uuid, const QByteArray &data);
    // Runs the request in a nested loop without user input; false when the
    // reply ended in an error or the time-out, with the message set.
    QNetworkReply *waitFor(QNetworkReply *reply, bool &timedOut);

    QSqlDatabase m_db;
    TMediaMemoryCache m_cache{32768};
};

class TLocalHybridContentFileStore : public TContentFileStore
{
    Q_OBJECT
public:
    explicit TLocalHybridContentFileStore(const QSqlDatabase &db, QObject *parent = nullptr);
    bool fetch(const QUuid &uuid, QByteArray &data, TTaskResult &result) override;
    bool store(QUuid &uuid, QIODevice *source, const QString &fileName, TTaskResult &result) override;
    bool forget(const QUuid &uuid, TTaskResult &result) override;
    void clearCache() override;
    bool locateServers(TTaskResult &result);

    TLocalContentFileStore *localStore() const { return m_local; }
    TCloudContentFileStore *cloudStore() const { return m_cloud; }

private:
    TLocalContentFileStore *m_local;
    TCloudContentFileStore *m_cloud;
};

// The locator URLs: "MSLOCATOR_SERVER" when set, else the system-wide
// setting "cloud/media_locators" (one a line); empty when neither.
QStringList mediaLocatorUrls();
// The URL templates of a locator reply ("download_urls" with "value"
// children); empty for anything else.
QStringList parseLocatorReply(const QByteArray &reply);
