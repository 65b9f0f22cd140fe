/*
 * Keeps a limited set of open engine attachments, one for each pair of user and role, and shares
 * each among the sessions that log in with that pair. attachment() finds or opens one; the others
 * work on what it left in m_open. Each entry has a Qt connection and, where the driver gives its
 * handle, a read channel on the same attachment, which has to end before the connection closes.
 * Entries go when room is needed, when idle or without sessions, when their session is dropped, or
 * when the engine's generation has moved on.
 */
#include "service/sessionattachments.h"

#include "service/engineserver.h"

#include "platform/firebird/fbclient.h"

#include <QElapsedTimer>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>

// At least one place is kept: with a limit of 0, attachment() would look for the oldest entry in
// an empty map. The seconds are widened before multiplying, since 3,000,000 s in ms no longer fits
// an int.
TSessionAttachments::TSessionAttachments(const QString &prefix, const TEngineServer *engine, int maxOpen, int idleSecs,
                                         std::function<QString(const QString &)> firstSelect)
    : m_prefix(prefix)
    , m_firstSelect(std::move(firstSelect))
    , m_engine(engine)
    , m_maxOpen(qMax(1, maxOpen))
    , m_idleMsecs(qint64(idleSecs) * 1000)
{
}

TSessionAttachments::~TSessionAttachments()
{
    closeAll();
}

// The connection stays registered under its name even when opening fails; the caller has to check
// isOpen() and remove it. The error is set just on failure.
QSqlDatabase TSessionAttachments::open(const QString &connectionName, const TEngineServer *engine, const QString &user,
                                       const QString &password, const QString &role, QString &error)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), connectionName);
    db.setHostName(TEngineServer::host());
    db.setPort(engine->port());
    db.setDatabaseName(TEngineServer::alias());
    db.setUserName(user);
    db.setPassword(password);
    QString options = QStringLiteral("ISC_DPB_LC_CTYPE=UTF8");
    if (!role.isEmpty())
        options += QStringLiteral(";ISC_DPB_SQL_ROLE_NAME=") + role;
    db.setConnectOptions(options);
    // About one attach in some thousands is refused this way, whatever was
    // sent (an unlucky value of the password handshake, it seems); the next
    // one goes
    bool opened = db.open();
    if (!opened && db.lastError().text().contains(QLatin1String("Invalid clumplet buffer structure")))
        opened = db.open();
    if (!opened)
        error = db.lastError().text();
    return db;
}

bool TSessionAttachments::isLost(const QSqlError &error)
{
    return isLost(error.nativeErrorCode().toInt(), error.databaseText());
}

// SQLCODE -902 covers more than lost connections, a refused login among them, so the text has to
// decide: "connection shutdown" counts as lost, a wrong password does not.
bool TSessionAttachments::isLost(int sqlCode, const QString &text)
{
    if (sqlCode != -902)
        return false;
    for (const char *word : {"connection", "network", "shutdown"})
        if (text.contains(QLatin1String(word), Qt::CaseInsensitive))
            return true;
    return false;
}

// A start refused as cancelled is tried once more. Any other refusal, or a second one, goes back
// to the caller with its reason in db.lastError().
bool TSessionAttachments::begin(QSqlDatabase &db)
{
    if (db.transaction())
        return true;
    const QSqlError error = db.lastError();
    if (error.nativeErrorCode().toInt() != -901 || !error.databaseText().contains(QLatin1String("cancelled")))
        return false;
    return db.transaction();
}

// Null when the login has no entry or the driver gives no handle. The channel belongs to the
// entry, so the pointer must not be used after the entry is closed.
fb::ReadChannel *TSessionAttachments::reads(const TEngineUsers::Login &login)
{
    const auto it = m_open.find(keyOf(login));
    if (it == m_open.end())
        return nullptr;
    if (!it->reads)
        it->reads = channelOf(QSqlDatabase::database(it->connection, false));
    return it->reads.get();
}

// 0 stands for no handle: a closed connection, or a driver whose handle is of another type.
unsigned int TSessionAttachments::handleOf(const QSqlDatabase &db)
{
    // the driver's attachment handle is an unsigned int under another name
    const QVariant handle = db.isOpen() && db.driver() ? db.driver()->handle() : QVariant();
    return handle.userType() == QMetaType::UInt ? handle.toUInt() : 0;
}

// Shared ownership, because entries are copied into m_open and the copies have to mean the same
// channel.
std::shared_ptr<fb::ReadChannel> TSessionAttachments::channelOf(const QSqlDatabase &db)
{
    const unsigned int handle = handleOf(db);
    if (handle == 0)
        return nullptr;
    return std::make_shared<fb::ReadChannel>(handle);
}

// Leaves the entry in m_open: the caller erases it afterwards, not before, as open refers to the
// entry itself.
void TSessionAttachments::close(const Open &open, bool gone)
{
    // what its read channel holds open ends before the attachment does; of
    // one that is gone nothing is asked
    if (open.reads) {
        if (gone)
            open.reads->abandon();
        else
            open.reads->close();
    }
    {
        // The local copy has to be gone before removeDatabase, hence the block. For the same
        // reason callers should not keep the QSqlDatabase that attachment() returned.
        QSqlDatabase db = QSqlDatabase::database(open.connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(open.connection);
}

namespace {
// a running mean of the last opens' times, in ms
std::atomic<int> g_openMsecs{20};
}

// Gives 20 until the first open has been timed.
int TSessionAttachments::typicalOpenMsecs()
{
    return g_openMsecs.load(std::memory_order_relaxed);
}

// Returns the login's open connection, or opens one; on failure the result is an invalid
// QSqlDatabase with the reason in error. A session is listed in one entry at most, which drop()
// relies on.
QSqlDatabase TSessionAttachments::attachment(const QString &sessionId, const TEngineUsers::Login &login, QString &error,
                                             qint64 *id)
{
    if (id)
        *id = 0;
    // a session whose user or role changed leaves the attachment it had
    for (auto o = m_open.begin(); o != m_open.end(); ++o)
        if (o.key() != keyOf(login))
            o->sessions.remove(sessionId);
    auto it = m_open.find(keyOf(login));
    // one of an engine run before is gone
    if (it != m_open.end() && it->generation != m_engine->generation()) {
        close(*it, true);
        m_open.erase(it);
        it = m_open.end();
    }
    // Use by any of the sharing sessions restarts the idle clock for all of them.
    if (it != m_open.end()) {
        it->sessions.insert(sessionId);
        it->used.restart();
        if (id)
            *id = it->id;
        return QSqlDatabase::database(it->connection, false);
    }
    if (m_open.size() >= m_maxOpen) {
        // the least recently used one goes
        auto oldest = m_open.begin();
        for (auto o = m_open.begin(); o != m_open.end(); ++o)
            if (o->used.elapsed() > oldest->used.elapsed())
                oldest = o;
        // Its sessions may still be alive; they get a new attachment at their next call. Of
        // entries last used 5, 40 and 12 seconds ago, the one with 40 goes.
        close(*oldest);
        m_open.erase(oldest);
    }
    Open made;
    // The counter only grows, so a new connection does not take the name of an earlier one.
    made.connection = m_prefix + QString::number(++m_counter);
    made.generation = m_engine->generation();
    made.sessions.insert(sessionId);
    made.used.start();
    QElapsedTimer took;
    took.start();
    QSqlDatabase db = open(made.connection, m_engine, login.user, login.password, login.role, error);
    const int ms = int(qMin<qint64>(took.elapsed(), 10000));
    // The old mean weighs seven parts and the new time one: 20 and then 100 ms give (140 + 100) /
    // 8 = 30. The cap of 10 seconds keeps a single stalled open from lifting the mean beyond
    // reason. Failed opens count as well.
    g_openMsecs.store((g_openMsecs.load(std::memory_order_relaxed) * 7 + ms) / 8, std::memory_order_relaxed);
    if (!db.isOpen()) {
        // Lets go of the connection first, so that removeDatabase finds no copy in use.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(made.connection);
        return QSqlDatabase();
    }
    // the read channel's transaction starts here, before the session's first
    // select: what the engine does at an attachment's first statement is done
    // here, not in that select
    made.reads = channelOf(db);
    // The engine's own number of this attachment, by which takeCancel() finds the entry later.
    const QString idQuery = QStringLiteral("select CURRENT_CONNECTION from RDB$DATABASE");
    try {
        if (made.reads) {
            fb::Cursor cursor(made.reads->run(idQuery, {}));
            if (cursor.fetch() && cursor.kind(0) == fb::Cursor::Integer)
                made.id = cursor.integer(0);
            made.reads->finish();
        }
    } catch (const fb::Exception &) {
        // Not fatal: with 0 the number is asked for again below, through the driver.
        made.id = 0;
    }
    // the engine's first look at a table's rights on a new attachment takes
    // milliseconds: the select a session is likely to run first takes it here
    const QString first = made.reads && m_firstSelect ? m_firstSelect(login.role) : QString();
    if (!first.isEmpty()) {
        try {
            // Done ahead just to save time, so a failure is ignored and the session can still run
            // its select.
            made.reads->prepare(first);
        } catch (const fb::Exception &) {
        }
    }
    if (made.id == 0) {
        QSqlQuery q(db);
        if (q.exec(idQuery) && q.next())
            made.id = q.value(0).toLongLong();
    }
    m_open.insert(keyOf(login), made);
    if (id)
        *id = made.id;
    return db;
}

// An entry of an earlier engine run does not count, though it may still be in the map.
bool TSessionAttachments::holds(const QString &key) const
{
    const auto it = m_open.constFind(key);
    return it != m_open.constEnd() && it->generation == m_engine->generation();
}

QString TSessionAttachments::keyOf(const TEngineUsers::Login &login)
{
    return login.user + QLatin1Char('/') + login.role;
}

void TSessionAttachments::finishReads()
{
    for (const Open &open : qAsConst(m_open))
        if (open.reads && open.reads->running())
            open.reads->finish();
}

// The generation is checked too, so that no handle of an earlier engine run is passed on.
void TSessionAttachments::takeCancel(qint64 id)
{
    for (const Open &open : qAsConst(m_open)) {
        if (open.id == id && open.generation == m_engine->generation()) {
            fb::takeCancel(handleOf(QSqlDatabase::database(open.connection, false)));
            return;
        }
    }
}

// Closes the attachment for every session that shares it, not just this one, and as gone, so its
// read channel is abandoned and not closed in order.
void TSessionAttachments::drop(const QString &sessionId)
{
    for (auto it = m_open.begin(); it != m_open.end(); ++it) {
        if (it->sessions.contains(sessionId)) {
            close(*it, true);
            m_open.erase(it);
            return;
        }
    }
}

// Takes out the sessions that are no longer alive, then closes entries left without any, idle too
// long or of an earlier engine run. A live session whose entry was idle gets a new one from
// attachment().
void TSessionAttachments::sweep(const std::function<bool(const QString &)> &alive)
{
    for (auto it = m_open.begin(); it != m_open.end();) {
        for (auto s = it->sessions.begin(); s != it->sessions.end();) {
            if (alive(*s))
                ++s;
            else
                s = it->sessions.erase(s);
        }
        if (it->sessions.isEmpty() || it->used.elapsed() > m_idleMsecs || it->generation != m_engine->generation()) {
            close(*it, it->generation != m_engine->generation());
            it = m_open.erase(it);
        } else {
            ++it;
        }
    }
}

// Closes in the ordinary way, read channels first; the map is cleared after the loop because
// close() works on its entries.
void TSessionAttachments::closeAll()
{
    for (const Open &o : qAsConst(m_open))
        close(o);
    m_open.clear();
}
