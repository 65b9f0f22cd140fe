/*
 * Keeps media bytes by UUID and serves them from the nearest place that has them: a memory cache,
 * then a database table or a disk cache, then media servers over HTTP. One store works on the
 * table, one on the servers, and the hybrid asks the first and falls back to the second. They
 * share the process-wide hash index, server list and time-out, so a change made through one store
 * is seen by the others. Network calls wait in a nested event loop, so other events are handled
 * while a fetch or store is still running.
 */
#include "library/contentfilestore.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSaveFile>
#include <QSettings>
#include <QSysInfo>
#include <QTimer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <memory>

#include "core/versioninfo.h"
#include "database/clouddriver.h"
#include "database/sqlquery.h"
#include "settings/programsettings.h"

namespace {

// A QPointer turns null by itself when the store is destroyed elsewhere, so the accessor hands out
// null and not a dangling pointer.
QPointer<TContentFileStore> &currentStore()
{
    static QPointer<TContentFileStore> store;
    return store;
}

// The system ini wins over the user's ini, and the default applies when neither has the key. The
// contains() tests matter: a key that is present counts even if its value equals the default. Both
// settings objects are owned here and deleted on return.
QVariant systemSetting(const QString &key, const QVariant &defaultValue)
{
    if (TProgramSettings *s = programSettings()) {
        std::unique_ptr<QSettings> ini(s->openSystemIni());
        if (ini && ini->contains(key))
            return ini->value(key, defaultValue);
        std::unique_ptr<QSettings> user(s->openIni());
        if (user && user->contains(key))
            return user->value(key, defaultValue);
    }
    return defaultValue;
}

// Returns a reference so that locateServers() can replace the list in place for later downloads.
// The static list takes over when there is no settings object.
QStringList &mediaServerList()
{
    static QStringList fallback;
    if (TProgramSettings *s = programSettings())
        return s->mediaServers;
    return fallback;
}

QByteArray userAgent()
{
    TProgramVersionInfo *v = TProgramVersionInfo::instance();
    return v ? v->userAgent().toUtf8() : QByteArray("Selvane");
}

// Bytes above the size limit of the settings (kilobytes; 0 none).
qint64 sizeLimitBytes()
{
    TProgramSettings *s = programSettings();
    const qint64 kb = s ? s->mediaItemSizeLimit() : 0;
    return kb > 0 ? kb * 1024 : 0;
}

// Seconds; zero or less means no override, and the setting applies.
int &timeoutOverride()
{
    static int secs = 0;
    return secs;
}

// The override goes first, then the setting, which is raised to at least one second: a setting of
// 0 gives 1000 ms, the default of 30 gives 30000 ms.
int timeoutMs()
{
    if (timeoutOverride() > 0)
        return timeoutOverride() * 1000;
    return qMax(1, systemSetting(QStringLiteral("program/media_timeout_secs"), 30).toInt()) * 1000;
}

// A quote would end the quoted file name in the part header and a line break would end the header
// line itself, so the three are percent-coded: a"b.mid becomes a%22b.mid.
QString escapeFormName(QString name)
{
    name.replace(QLatin1Char('"'), QLatin1String("%22"));
    name.replace(QLatin1Char('\r'), QLatin1String("%0D"));
    name.replace(QLatin1Char('\n'), QLatin1String("%0A"));
    return name;
}

} // namespace

// ---------------------------------------------------------------- base

TContentFileStore::TContentFileStore(QObject *parent) : QObject(parent) {}

TContentFileStore::~TContentFileStore() = default;

TContentFileStore *contentFileStore() { return currentStore().data(); }

// The exit routine is added once, and only when an application object exists. It looks up the
// current store when it runs, so it deletes whichever store was set last, not the one of the first
// call.
void setContentFileStore(TContentFileStore *store)
{
    static bool cleanupAdded = false;
    if (!cleanupAdded && QCoreApplication::instance()) {
        cleanupAdded = true;
        qAddPostRoutine([] { delete currentStore().data(); });
    }
    if (currentStore())
        currentStore()->deleteLater();
    currentStore() = store;
}

// Shared by the stores: fetch() and store() fill it, matchesHash() reads it, and clearCache() of
// one store empties it for the others too.
QHash<QUuid, QString> &contentHashIndex()
{
    static QHash<QUuid, QString> index;
    return index;
}

// Hashes from the start of the device whatever its position, opens it if needed, and leaves it
// open and read to the end, so a caller that reads it again must seek back first. On a failure the
// returned text is still a well-formed hash, of no bytes or of the part read so far; check the
// result before using it.
QString contentHash(QIODevice *device, TTaskResult &result)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!device->isOpen() && !device->open(QIODevice::ReadOnly)) {
        result.set(TContentFileStore::tr("An error occurred reading file"), TTaskResult::etGeneralError,
                   device->errorString());
        return QString::fromLatin1(hash.result().toHex());
    }
    device->seek(0);
    while (!device->atEnd()) {
        const QByteArray block = device->read(16384);
        // An empty block before the end is a read error; without this branch the loop might never
        // finish.
        if (block.isEmpty() && !device->atEnd()) {
            result.set(TContentFileStore::tr("An error occurred reading file"), TTaskResult::etGeneralError,
                       device->errorString());
            break;
        }
        if (block.isEmpty())
            break;
        hash.addData(block);
    }
    return QString::fromLatin1(hash.result().toHex());
}

QString contentHashOfBytes(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QString uuidKeyText(const QUuid &uuid) { return uuid.toString(); }

// Fetches the union of both sets, so a UUID in both is loaded once, and stops at the first item
// that fails. The bytes themselves are dropped; the gain is that fetch() leaves them in the
// caches.
bool TContentFileStore::fetchBatch(const QSet<QUuid> &first, const QSet<QUuid> &second, TTaskResult &result)
{
    const QSet<QUuid> all = first + second;
    const int count = all.size();
    if (count == 0)
        return result.isOk();
    int index = 0;
    // Turns the progress of one item into that of the batch: with 4 items, the second one half
    // transferred gives 100 / 4 * (1 + 0.5) = 37.5, sent as 37. The lambda holds a reference to
    // the local index, so the connection must be cut before this method returns.
    const QMetaObject::Connection c = connect(this, &TContentFileStore::transferProgress, this,
                                              [this, &index, count](qlonglong transferred, qlonglong total) {
        const float fraction = total > 0 ? float(qint32(transferred)) / float(qint32(total)) : 0.0f;
        emit batchTransferProgress(int(100.0 / count * (index + fraction)));
    });
    for (const QUuid &uuid : all) {
        // An item served from a cache may report no progress of its own; this zero report still
        // moves the batch on to the start of the item.
        emit transferProgress(0, 0);
        QByteArray scratch;
        if (!fetch(uuid, scratch, result))
            break;
        ++index;
    }
    disconnect(c);
    return result.isOk();
}

// Answers from the hash index when it can and fetches the item otherwise. The comparison is exact
// and the index holds lower-case hex, so the given hash must be lower-case too. An error of the
// fetch is not passed on; it just counts as no match.
bool TContentFileStore::matchesHash(const QUuid &uuid, const QString &sha256)
{
    QHash<QUuid, QString> &index = contentHashIndex();
    if (index.contains(uuid))
        return index.value(uuid) == sha256;
    QByteArray data;
    TTaskResult scratch;
    if (!fetch(uuid, data, scratch))
        return false;
    // A fetch can succeed without filling the index, for example from the memory cache or from a
    // server whose tag is not the hash.
    if (!index.contains(uuid))
        index.insert(uuid, contentHashOfBytes(data));
    return index.value(uuid) == sha256;
}

// ---------------------------------------------------------------- memory cache

bool TMediaMemoryCache::find(const QUuid &uuid, QByteArray &data)
{
    QByteArray *item = m_cache.object(uuid);
    if (!item)
        return false;
    data = *item;
    return true;
}

// The cost is in whole kilobytes, rounded down: 1500 bytes cost 1 and anything below 1024 bytes
// costs 0. Data above the limit of the whole cache is not taken in.
void TMediaMemoryCache::insert(const QUuid &uuid, const QByteArray &data)
{
    const int cost = data.size() / 1024;
    if (cost > m_cache.maxCost())
        return;
    m_cache.insert(uuid, new QByteArray(data), cost);
}

// ---------------------------------------------------------------- local

TLocalContentFileStore::TLocalContentFileStore(const QSqlDatabase &db, QObject *parent)
    : TContentFileStore(parent), m_connection(db.connectionName())
{
}

// Looks in memory, then in the table. A missing row returns false with the result left without an
// error; the hybrid store relies on this to tell "not here" from a failed query.
bool TLocalContentFileStore::fetch(const QUuid &uuid, QByteArray &data, TTaskResult &result)
{
    if (m_cache.find(uuid, data))
        return true;
    // The connection is looked up by name for each call, and false keeps the lookup from opening a
    // closed one.
    TSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (!q.prepare(result, QStringLiteral("SELECT FILE_BLOB FROM C_CONTENT_FILE_DATA WHERE UUID = :UUID")))
        return false;
    q.bindString(QStringLiteral(":UUID"), uuidKeyText(uuid));
    if (!q.exec(result))
        return false;
    if (!q.next())
        return false;
    data = q.value(0).toByteArray();
    m_cache.insert(uuid, data);
    contentHashIndex().insert(uuid, contentHashOfBytes(data));
    return true;
}

// A null UUID is replaced by a new one, which the caller gets back through the reference; a given
// one is kept.
bool TLocalContentFileStore::store(QUuid &uuid, QIODevice *source, const QString &fileName, TTaskResult &result)
{
    Q_UNUSED(fileName)
    if (uuid.isNull())
        uuid = QUuid::createUuid();
    TSqlQuery q(QSqlDatabase::database(m_connection, false));
    // Firebird matches on the primary key here, so storing under a known UUID replaces its bytes.
    if (!q.prepare(result, QStringLiteral("UPDATE OR INSERT INTO C_CONTENT_FILE_DATA (UUID, FILE_BLOB) VALUES (:UUID, :BLOB)")))
        return false;
    if (!source->isOpen() && !source->open(QIODevice::ReadOnly)) {
        result.set(tr("An error occurred reading file"), TTaskResult::etGeneralError, source->errorString());
        return false;
    }
    source->seek(0);
    const QByteArray bytes = source->readAll();
    q.bindString(QStringLiteral(":UUID"), uuidKeyText(uuid));
    q.bindValue(QStringLiteral(":BLOB"), bytes);
    if (!q.exec(result))
        return false;
    // Memory and index are updated only after the statement succeeded, so they don't get ahead of
    // the table.
    m_cache.insert(uuid, bytes);
    contentHashIndex().insert(uuid, contentHashOfBytes(bytes));
    return true;
}

// Drops the copy in memory and the hash; the table row stays, and the next fetch reads it again.
bool TLocalContentFileStore::forget(const QUuid &uuid, TTaskResult &result)
{
    Q_UNUSED(result)
    m_cache.remove(uuid);
    contentHashIndex().remove(uuid);
    return true;
}

void TLocalContentFileStore::clearCache()
{
    m_cache.clear();
    contentHashIndex().clear();
}

// ---------------------------------------------------------------- cloud

TCloudContentFileStore::TCloudContentFileStore(const QSqlDatabase &db, bool revalidate, QObject *parent)
    : TContentFileStore(parent), revalidate(revalidate), m_connection(db.connectionName())
{
    // The folder must exist before a cache file can be written, as opening a QSaveFile doesn't
    // create it.
    QDir().mkpath(cacheFolder());
}

QString TCloudContentFileStore::cacheFolder() { return TProgramSettings::cacheFolder() + QStringLiteral("/media"); }

// The ".item" ending is what clearDiskCache() and trimDiskCache() select by; change them together.
QString TCloudContentFileStore::cacheFilePath(const QUuid &uuid)
{
    return cacheFolder() + QLatin1Char('/') + uuid.toString() + QStringLiteral(".item");
}

// Applies to the whole process, the locator requests included; 0 goes back to the setting.
void TCloudContentFileStore::setTimeoutSecs(int secs) { timeoutOverride() = secs; }

// The host is compared as text, so "localhost" over http is refused although it usually means the
// same machine.
bool TCloudContentFileStore::isAllowedUrl(const QUrl &url)
{
    if (url.scheme() == QLatin1String("https"))
        return true;
    return url.scheme() == QLatin1String("http") && url.host() == QLatin1String("127.0.0.1");
}

// Opening the file proves that it is there and readable. With revalidate set, a file not yet
// confirmed in this session counts as not cached, because fetch() would still need a server for
// it.
bool TCloudContentFileStore::isCached(const QUuid &uuid) const
{
    QFile f(cacheFilePath(uuid));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return validated.contains(uuid) || !revalidate;
}

// The validated set and the memory cache stay as they are. A validated UUID without a file does no
// harm: fetch() finds nothing to open and downloads the item without a tag.
void TCloudContentFileStore::clearDiskCache()
{
    QDir dir(cacheFolder());
    if (!dir.exists())
        return;
    for (const QString &name : dir.entryList({QStringLiteral("*.item")}, QDir::Files))
        dir.remove(name);
}

// Age is the modification time, which fetch() renews on a disk hit. With a limit of 10 KB (10240
// bytes) and three files of 4000 bytes, the total of 12000 is too much, the oldest goes, and 8000
// remain.
void TCloudContentFileStore::trimDiskCache(qint64 limitKb)
{
    QDir dir(cacheFolder());
    if (!dir.exists())
        return;
    QFileInfoList items = dir.entryInfoList({QStringLiteral("*.item")}, QDir::Files, QDir::Time);
    qint64 total = 0;
    for (const QFileInfo &fi : items)
        total += fi.size();
    // Newest first: drop from the end.
    while (!items.isEmpty() && total > limitKb * 1024) {
        const QFileInfo oldest = items.takeLast();
        total -= oldest.size();
        QFile::remove(oldest.absoluteFilePath());
    }
}

// QSaveFile writes to a temporary file and puts it in place on commit, so a failed write leaves an
// earlier item whole. Trimming comes after the commit so that the new item is counted.
bool TCloudContentFileStore::writeCacheFile(const QUuid &uuid, const QByteArray &data)
{
    QSaveFile file(cacheFilePath(uuid));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    qint64 offset = 0;
    while (offset < data.size()) {
        // Pieces of at most 16 MB: 40000000 bytes are written as 16777216, 16777216 and 6445568.
        const qint64 piece = qMin<qint64>(16777216, data.size() - offset);
        if (file.write(data.constData() + offset, piece) != piece) {
            file.cancelWriting();
            return false;
        }
        offset += piece;
    }
    if (!file.commit())
        return false;
    trimDiskCache(systemSetting(QStringLiteral("program/media_cache_limit_kb"), 1048576).toLongLong());
    return true;
}

// Returns the same reply once it has finished, whether well or not; the caller must look at the
// error and delete the reply. The time-out is for silence, not for the whole transfer: each
// progress report starts the timer anew, so a slow but steady download may take far longer.
QNetworkReply *TCloudContentFileStore::waitFor(QNetworkReply *reply, bool &timedOut)
{
    timedOut = false;
    QTimer stall;
    stall.setSingleShot(true);
    stall.setInterval(timeoutMs());
    // The flag is set before abort(), which finishes the reply and so ends the loop below;
    // afterwards the reply's own error would only say that it was cancelled.
    connect(&stall, &QTimer::timeout, reply, [reply, &timedOut]() {
        timedOut = true;
        reply->abort();
    });
    auto progress = [this, &stall](qint64 done, qint64 total) {
        stall.start();
        emit transferProgress(done, total);
    };
    connect(reply, &QNetworkReply::downloadProgress, this, progress);
    connect(reply, &QNetworkReply::uploadProgress, this, progress);
    stall.start();
    // Leaving out user input keeps clicks and keys from starting other work meanwhile, but timers
    // and network signals still run, so code reached from them may enter this store again.
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    return reply;
}

// Tries memory, then the disk file, then each server in turn until one delivers. A disk file
// counts at once when it is validated or revalidate is off; otherwise its hash is sent along, and
// a server can confirm it without sending the bytes again.
bool TCloudContentFileStore::fetch(const QUuid &uuid, QByteArray &data, TTaskResult &result)
{
    data.clear();
    if (m_cache.find(uuid, data))
        return result.isOk();
    QString etag;
    {
        QFile f(cacheFilePath(uuid));
        if (f.open(QIODevice::ReadOnly)) {
            data = f.readAll();
            f.close();
            if (validated.contains(uuid) || !revalidate) {
                m_cache.insert(uuid, data);
                validated.insert(uuid);
                // Touch the file so the cache keeps recently used items.
                QFile touched(f.fileName());
                if (touched.open(QIODevice::ReadWrite))
                    touched.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
                return result.isOk();
            }
            // The file isn't confirmed yet: its bytes stay in data for a 304 answer, and their
            // hash serves as the tag of the request. An empty tag below means that there is no
            // disk copy.
            etag = contentHashOfBytes(data);
        }
    }
    const QStringList servers = mediaServerList();
    if (servers.isEmpty()) {
        result.set(tr("No media servers are available to download the media item."), TTaskResult::etGeneralError);
        return false;
    }
    const qint64 limit = sizeLimitBytes();
    // A failure at one server is noted in the result and the next one is tried; a later success
    // clears the result, so the caller doesn't see errors of servers that were skipped.
    for (const QString &server : servers) {
        QString entry = server;
        // Each entry is a template, with %1 standing for the braced UUID. replace() changes the
        // string itself, hence the copy.
        const QUrl url(entry.replace(QStringLiteral("%1"), uuid.toString()));
        if (!isAllowedUrl(url)) {
            result.set(tr("Failed to download media"), TTaskResult::etNetworkError,
                       tr("The media server address %1 is not allowed.").arg(url.toDisplayString()));
            continue;
        }
        QNetworkAccessManager manager;
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
        // Redirects are not followed, since the target would bypass the isAllowedUrl() check; such
        // an answer ends in the status test below.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        if (!etag.isEmpty())
            request.setRawHeader("If-None-Match", etag.toLatin1());
        QNetworkReply *reply = manager.get(request);
        bool tooLarge = false;
        if (limit > 0) {
            // Stops early when the announced length is too large. A missing length reads as 0 and
            // passes, so the count of received bytes is tested as well.
            connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, limit, &tooLarge]() {
                const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
                if (length > limit) {
                    tooLarge = true;
                    reply->abort();
                }
            });
            connect(reply, &QNetworkReply::downloadProgress, reply, [reply, limit, &tooLarge](qint64 done, qint64) {
                if (done > limit) {
                    tooLarge = true;
                    reply->abort();
                }
            });
        }
        bool timedOut = false;
        waitFor(reply, timedOut);
        // Declared after the manager and so destroyed before it. The reply is a child of the
        // manager, which would otherwise delete it first.
        std::unique_ptr<QNetworkReply> owned(reply);
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // An abort from this code also shows up as a reply error, so the two flags choose the
        // message before the general error text is used.
        if (tooLarge || timedOut || reply->error() != QNetworkReply::NoError) {
            QString details = reply->errorString();
            if (tooLarge)
                details = tr("The media item is larger than the allowed %1 KB.").arg(limit / 1024);
            else if (timedOut)
                details = tr("The media server did not answer for %1 seconds.").arg(timeoutMs() / 1000);
            result.set(tr("Failed to download media"), TTaskResult::etNetworkError, details);
            continue;
        }
        // The server confirmed the disk copy: data still holds its bytes, and the tag sent is
        // their hash.
        if (!etag.isEmpty() && status == 304) {
            result.clear();
            validated.insert(uuid);
            contentHashIndex().insert(uuid, etag);
            m_cache.insert(uuid, data);
            return true;
        }
        if (status != 200) {
            result.set(tr("Failed to download media"), TTaskResult::etNetworkError,
                       tr("The media server answered with status %1.").arg(status));
            continue;
        }
        const QByteArray body = reply->readAll();
        const QString hash = contentHashOfBytes(body);
        // Brings the tag to the bare hash: the quotes go, then a "-gzip" ending of 5 characters,
        // which some servers add to compressed answers. A weak tag keeps its W/ and so doesn't
        // match.
        QString tag = QString::fromLatin1(reply->rawHeader("ETag"));
        tag.remove(QLatin1Char('"'));
        if (tag.endsWith(QLatin1String("-gzip")))
            tag.chop(5);
        result.clear();
        data = body;
        if (tag != hash) {
            // a server that tags by something else (or not at all) still serves the item; it is just not kept
            return true;
        }
        // A failed write costs only the disk copy; the item is still delivered and kept in memory.
        if (!writeCacheFile(uuid, body))
            qWarning() << "Media cache: could not write" << cacheFilePath(uuid);
        validated.insert(uuid);
        contentHashIndex().insert(uuid, hash);
        m_cache.insert(uuid, body);
        return true;
    }
    // Reached when no server delivered; the result then holds the error of the last one tried.
    return result.isOk();
}

// Hashes the source, asks the cloud driver where to upload, posts the file, and then copies it
// into the caches. The result must come in without an error, as the first check can't tell an old
// one from a hashing failure. The UUID changes only once the server has accepted the file, and
// then to the one from the upload parameters.
bool TCloudContentFileStore::store(QUuid &uuid, QIODevice *source, const QString &fileName, TTaskResult &result)
{
    const QString hash = contentHash(source, result);
    if (!result.isOk())
        return false;
    const qint64 limit = sizeLimitBytes();
    if (limit > 0 && source->size() > limit) {
        result.set(tr("Upload of '%1' failed").arg(fileName), TTaskResult::etGeneralError,
                   tr("The file is larger than the allowed %1 KB.").arg(limit / 1024));
        return false;
    }
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // Uploads need a connection that runs on the cloud driver; with another driver the cast gives
    // null and the method ends here.
    auto *driver = qobject_cast<THttpIBase::Driver *>(db.driver());
    if (!driver) {
        result.set(tr("No media servers are available to upload the file."), TTaskResult::etGeneralError);
        return false;
    }
    THttpIBase::MediaServerUploadParams params;
    if (!driver->mediaUpload(result, uuid, fileName, hash, params) || !result.isOk())
        return false;
    if (params.mediaItemUrl.isEmpty()) {
        result.set(tr("No media servers are available to upload the file."), TTaskResult::etGeneralError);
        return false;
    }
    if (params.uuid.isNull()) {
        result.set(tr("Upload of '%1' failed").arg(fileName), TTaskResult::etInvalidServerResponse,
                   tr("invalid upload response"));
        return false;
    }
    const QUrl url(params.mediaItemUrl);
    if (!isAllowedUrl(url)) {
        result.set(tr("Upload of '%1' failed").arg(fileName), TTaskResult::etNetworkError,
                   tr("The media server address %1 is not allowed.").arg(url.toDisplayString()));
        return false;
    }
    // Hashing left the source at its end; without the seek the file part would have no bytes to
    // send.
    source->seek(0);
    auto *multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart auth;
    auth.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"auth\""));
    auth.setBody(params.mediaItemToken.toUtf8());
    multi->append(auth);
    QHttpPart file;
    file.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"file\"; filename=\"%1\"").arg(escapeFormName(fileName)));
    // The part reads from the source while sending and doesn't own it, so the source must stay
    // open until waitFor() returns.
    file.setBodyDevice(source);
    multi->append(file);
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = manager.post(request, multi);
    // The multipart data must live as long as the reply reads from it; as its child it is deleted
    // with it.
    multi->setParent(reply);
    bool timedOut = false;
    waitFor(reply, timedOut);
    std::unique_ptr<QNetworkReply> owned(reply);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (timedOut || reply->error() != QNetworkReply::NoError || status != 200) {
        result.set(tr("Upload of '%1' failed").arg(fileName), TTaskResult::etNetworkError,
                   timedOut ? tr("The media server did not answer for %1 seconds.").arg(timeoutMs() / 1000)
                            : reply->errorString());
        return false;
    }
    uuid = params.uuid;
    source->seek(0);
    QByteArray bytes;
    QSaveFile cache(cacheFilePath(uuid));
    // The disk copy is optional: if the file can't be opened, the bytes are still gathered for the
    // memory cache.
    const bool caching = cache.open(QIODevice::WriteOnly);
    while (!source->atEnd()) {
        const QByteArray block = source->read(16384);
        if (block.isEmpty()) {
            if (caching)
                cache.cancelWriting();
            result.set(tr("An error occurred copying the file to cache"), TTaskResult::etGeneralError,
                       source->errorString());
            return false;
        }
        bytes += block;
        if (caching)
            cache.write(block);
    }
    if (caching && !cache.commit())
        qWarning() << "Media cache: could not write" << cacheFilePath(uuid);
    // The bytes just sent are known to be current, so the next fetch needs no check with a server.
    validated.insert(uuid);
    contentHashIndex().insert(uuid, hash);
    m_cache.insert(uuid, bytes);
    return true;
}

// Only the memory copy and the hash go; the disk file and its validated mark stay, and a later
// fetch can be served from them.
bool TCloudContentFileStore::forget(const QUuid &uuid, TTaskResult &result)
{
    Q_UNUSED(result)
    m_cache.remove(uuid);
    contentHashIndex().remove(uuid);
    return true;
}

void TCloudContentFileStore::clearCache()
{
    m_cache.clear();
    contentHashIndex().clear();
}

// ---------------------------------------------------------------- hybrid

TLocalHybridContentFileStore::TLocalHybridContentFileStore(const QSqlDatabase &db, QObject *parent)
    : TContentFileStore(parent), m_local(new TLocalContentFileStore(db, this)),
      m_cloud(new TCloudContentFileStore(db, false, this))
{
    // Progress comes from the cloud store alone, as the local one sends no such signal. Passing it
    // on also feeds fetchBatch(), which listens to this object.
    connect(m_cloud, &TContentFileStore::transferProgress, this, &TContentFileStore::transferProgress);
}

// Asks the table first and goes on to the cloud store only if the item is missing there without an
// error. The result must therefore be without an error on entry. A downloaded item is not written
// to the table.
bool TLocalHybridContentFileStore::fetch(const QUuid &uuid, QByteArray &data, TTaskResult &result)
{
    if (m_local->fetch(uuid, data, result))
        return true;
    if (!result.isOk())
        return false;
    // The servers are located only when needed: a disk copy or a known server list spares the
    // request.
    if (!m_cloud->isCached(uuid) && mediaServerList().isEmpty() && !locateServers(result))
        return false;
    return m_cloud->fetch(uuid, data, result);
}

// New media goes to the table only; nothing is uploaded.
bool TLocalHybridContentFileStore::store(QUuid &uuid, QIODevice *source, const QString &fileName, TTaskResult &result)
{
    return m_local->store(uuid, source, fileName, result);
}

bool TLocalHybridContentFileStore::forget(const QUuid &uuid, TTaskResult &result)
{
    return m_local->forget(uuid, result);
}

void TLocalHybridContentFileStore::clearCache()
{
    m_local->clearCache();
    m_cloud->clearCache();
}

QStringList mediaLocatorUrls()
{
    const QString env = qEnvironmentVariable("MSLOCATOR_SERVER");
    if (!env.isEmpty())
        return {env};
    const QString text = systemSetting(QStringLiteral("cloud/media_locators"), QString()).toString();
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A reply is taken whole or not at all: if the XML breaks off after two good values, the list is
// cleared, so a partial list is never used.
QStringList parseLocatorReply(const QByteArray &reply)
{
    QStringList found;
    QXmlStreamReader xml(reply);
    if (xml.readNextStartElement() && xml.name() == QLatin1String("download_urls")) {
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("value"))
                found << xml.readElementText();
            else
                xml.skipCurrentElement();
        }
    }
    if (xml.hasError())
        found.clear();
    return found;
}

// Posts a short description of the program to each locator in turn and takes the first list that
// isn't empty. That list replaces the shared server list, so later fetches don't have to ask
// again.
bool TLocalHybridContentFileStore::locateServers(TTaskResult &result)
{
    QByteArray doc;
    {
        // The inner block ends the writer before the document is posted.
        QXmlStreamWriter w(&doc);
        w.setAutoFormatting(true);
        w.writeStartDocument();
        w.writeStartElement(QStringLiteral("media_server_request"));
        TProgramSettings *s = programSettings();
        w.writeTextElement(QStringLiteral("application"), s ? s->programName : QString());
        TProgramVersionInfo *v = TProgramVersionInfo::instance();
        w.writeTextElement(QStringLiteral("version"), v ? v->versionText() : QString());
        w.writeTextElement(QStringLiteral("system"), QSysInfo::prettyProductName());
        w.writeEndElement();
        w.writeEndDocument();
    }
    QStringList found;
    for (const QString &locator : mediaLocatorUrls()) {
        // Trimming removes a carriage return or blanks left from splitting the setting into lines;
        // a line of blanks alone becomes an empty URL and is passed over below.
        const QUrl url(locator.trimmed());
        if (!TCloudContentFileStore::isAllowedUrl(url))
            continue;
        QNetworkAccessManager manager;
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/xml"));
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply *reply = manager.post(request, doc);
        // Unlike in waitFor(), the timer isn't restarted by progress, so it limits the whole
        // exchange with one locator. The abort shows up as a reply error, and the next locator is
        // tried.
        QTimer stall;
        stall.setSingleShot(true);
        connect(&stall, &QTimer::timeout, reply, &QNetworkReply::abort);
        stall.start(timeoutMs());
        while (!reply->isFinished())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
        std::unique_ptr<QNetworkReply> owned(reply);
        if (reply->error() != QNetworkReply::NoError)
            continue;
        found = parseLocatorReply(reply->readAll());
        if (!found.isEmpty())
            break;
    }
    if (found.isEmpty()) {
        result.set(tr("No media servers could be located."), TTaskResult::etGeneralError);
        return false;
    }
    mediaServerList() = found;
    return true;
}
