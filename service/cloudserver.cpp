/*
 * Answers the program's HTTP requests on the loopback address and runs their SQL on a pool of
 * worker threads. The server's own thread owns the sockets, their buffers and homeDb: readSocket
 * collects a request and answer queues it as a Job. A worker picks it with nextJob, process runs
 * it, and sendAnswer is posted back to write the reply. Sessions are placed on workers because a
 * worker keeps its users' database attachments open. jobMutex guards the queue and the busy marks,
 * sessionMutex the sessions, selectsMutex the learned selects, cancelMutex the cancelling of late
 * statements, and mutex the logs, staged failures and upload tokens. start prepares the engine,
 * rights and workers before it listens, and shutdown takes them down in the opposite order.
 */
#include "service/cloudserver.h"
#include "service/envelope.h"

#include "service/engineserver.h"
#include "service/schoolrights.h"
#include "service/sessionattachments.h"
#include "service/statementbounds.h"

#include "platform/firebird/fbclient.h"

#include "database/clouddriver.h"
#include "database/cloudpassword.h"
#include "database/cloudresult.h"
#include "database/cloudsettings.h"
#include "database/schemacache.h"

#include "core/utilities.h"

#include <QAtomicInt>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSqlError>
#include <QSqlQuery>
#include <QSslSocket>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QUuid>
#include <QWaitCondition>

#include <algorithm>
#include <memory>

#include <malloc.h>

// The default threshold is warning, so the info and debug lines below, statement texts among them,
// appear only where logging rules switch them on.
Q_LOGGING_CATEGORY(lcCloudServer, "selvane.cloudserver", QtWarningMsg)

namespace {
using D = THttpIBase::Driver;

// Compared with the buffer while the blank line that ends the headers has not arrived; beyond it
// the request is answered with 431.
constexpr int kMaxHeaderBytes = 64 * 1024;
// Upper bound for the Content-Length of a request to the service path, checked before the body is
// in. Media uploads have their own limit, taken from the configuration.
constexpr int kMaxBodyBytes = 64 * 1024 * 1024;
// Connections open at once.
constexpr int kMaxSockets = 512;
constexpr int kSweepMs = 10000;
// Upload tokens issued and not used yet, and the longest checksum one takes.
constexpr int kMaxUploadTokens = 1024;
constexpr int kMaxChecksumChars = 128;
// select texts whose fields the read channels use: the program's are short
constexpr int kMaxLearnedSelects = 1024;
// Counted in characters, not bytes. A longer select is not learned, so it goes through the driver
// each time it is run.
constexpr int kMaxLearnedChars = 16 * 1024;
QAtomicInt g_serverCounter;

// Gives two hex digits for a byte, so 16 bytes make a name of 32 characters. Session ids and
// upload tokens come from here, which is why the bytes are drawn from the system's generator and
// not from a seeded one.
QString randomHex(int bytes)
{
    QByteArray data(bytes, Qt::Uninitialized);
    for (int i = 0; i < bytes; ++i)
        data[i] = char(QRandomGenerator::system()->bounded(256));
    return QString::fromLatin1(data.toHex());
}

// What an unknown login name is checked against, so that it costs the same
// hash work as a known one.
const QString &unknownUserHash()
{
    // A static local is made once, on first use, and C++ guards that step when several workers
    // arrive together.
    static const QString hash = TPasswordHash::hash(randomHex(16));
    return hash;
}

// A password checked against its stored hash. The hash work takes a core for
// tens of milliseconds; a burst of logins leaves a core of four or more to
// the database engine, whose short answers the logins wait for too.
bool passwordMatches(const QString &password, const QString &stored)
{
    // With 8 cores 7 hashes may run at once, with 4 cores 3, with 2 cores 2, and where the count
    // is not known 1. The semaphore is static, so servers in the same process share it.
    const int n = QThread::idealThreadCount();
    static QSemaphore cores(n >= 4 ? n - 1 : qMax(1, n));
    cores.acquire();
    // Gives the place back on leaving the function, after the hash work of the return line is
    // done.
    const QSemaphoreReleaser held(cores);
    return TPasswordHash::verify(password, stored);
}

// Starts a reply document. The processing instruction is appended before the root because the XML
// declaration has to come first in the text.
QDomElement newReply(QDomDocument &doc, const QString &name, const QString &version)
{
    doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"),
                                                    QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = doc.createElement(name);
    root.setAttribute(QStringLiteral("version"), version);
    doc.appendChild(root);
    return root;
}
}

TCloudServer::TCloudServer(const TCloudServerConfig &c, QObject *parent)
    : QTcpServer(parent)
    , config(c)
    , throttle(c.loginLimits)
{
    if (config.scrambleKey.isEmpty())
        config.scrambleKey = TCloudSettings::instance().scrambleKey;
    // Qt keeps database connections by name for the whole process, so two servers need different
    // names. The workers' connection names are built from this one.
    connectionName = QStringLiteral("cloudserver%1").arg(g_serverCounter.fetchAndAddRelaxed(1));
    // Runs from construction because the workers' start times and the statement watch are both
    // measured on this clock.
    clock.start();
}

// What a worker thread holds: its attachment as the owner and the
// attachments of the sessions it served.
struct TCloudServer::Worker
{
    // Position in workerWake, workerBusy, workerOpening and the three atomic arrays; a session's
    // worker field means the same number.
    int index = 0;
    QString ownerName;
    // Qt lets a connection be used only in the thread that made it, so this one is opened, used
    // and removed inside the worker's thread.
    QSqlDatabase owner;
    // The engine's generation when owner was opened. A different number at the next request means
    // the engine was started again and this attachment is dead.
    int ownerGeneration = 0;
    std::unique_ptr<TSessionAttachments> sessions;
    QElapsedTimer swept;
    QString started;                // the session its last login made
    bool readsDue = false;          // a select's read transaction ends after its reply
};

// A shutdown called before does no harm here: the threads, homeDb, the engine and the folder are
// each tested before they are taken down.
TCloudServer::~TCloudServer()
{
    shutdown();
}

// The order matters. Workers stop while homeDb is still open, because their running statements are
// cancelled through it; the attachments go before the engine that serves them, and the engine's
// folder goes when nothing runs in it any more.
void TCloudServer::shutdown()
{
    close();
    stopWorkers();
    if (homeDb.isValid()) {
        homeDb.close();
        // The handle is emptied first: removeDatabase on a connection that is still referenced
        // makes Qt warn and leaves the handle unusable.
        homeDb = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
    }
    if (m_engine) {
        m_engine->stop();
        delete m_engine;
        m_engine = nullptr;
    }
    if (m_ownEngineFolder) {
        // Deletes only a folder that start named itself; one given in the configuration is left in
        // place.
        QDir(config.engineFolder).removeRecursively();
        m_ownEngineFolder = false;
    }
}

// Opens or reopens the owner's connection under a fixed name. An earlier connection of that name
// is closed and removed first, since both the first start and a restarted engine come through
// here. It has to run in the thread that will use the connection.
bool TCloudServer::openOwner(QSqlDatabase &db, const QString &connection, QString *error)
{
    if (db.isValid()) {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection);
    }
    QString why;
    db = TSessionAttachments::open(connection, m_engine, QStringLiteral("SYSDBA"), m_engine->ownerPassword(),
                                   QString(), why);
    if (db.isOpen())
        return true;
    if (error)
        *error = why;
    return false;
}

bool TCloudServer::startWorkers(QString *error)
{
    // Without a configured number the cores are held between 4 and 16 and one is added: 2 cores
    // give 5 workers, 8 give 9 and 32 give 17.
    const int count = config.workers > 0 ? config.workers : qBound(4, QThread::idealThreadCount(), 16) + 1;
    workerWake.clear();
    for (int i = 0; i < count; ++i)
        workerWake.emplace_back(new QWaitCondition);
    // With three or more workers, worker 0 takes logins only, so that a login need not wait behind
    // long statements. With fewer, loginWorkers is 0 and each takes both. Sessions are placed on
    // indexes from loginWorkers upwards.
    loginWorkers = count >= 3 ? 1 : 0;
    workerBusy.fill(false, count);
    workerOpening.fill(QString(), count);
    // These three arrays are read by the watch timer while workers write them, hence atomics
    // without a lock. Zero means that no request runs, no attachment is known, or nothing was
    // cancelled.
    workerSince.reset(new std::atomic<qint64>[count]);
    workerAttachment.reset(new std::atomic<qint64>[count]);
    workerCancelled.reset(new std::atomic<qint64>[count]);
    // Atomics made by new[] have no defined value before C++20, so each gets its zero explicitly
    // before a thread or the timer reads it.
    for (int i = 0; i < count; ++i) {
        workerSince[i].store(0);
        workerAttachment[i].store(0);
        workerCancelled[i].store(0);
    }
    // The threads hold references to these locals. That works because this function waits until
    // each worker has released the semaphore, and a worker does not use them afterwards.
    QSemaphore opened;
    QAtomicInt failures;
    QString firstError;
    QMutex errorMutex;
    for (int i = 0; i < count; ++i) {
        // The whole life of the worker's connections lies in this function: opened at its start,
        // used in workerLoop, and closed and removed at its end, all in one thread.
        QThread *thread = QThread::create([this, i, &opened, &failures, &firstError, &errorMutex] {
            Worker worker;
            worker.index = i;
            worker.ownerName = connectionName + QStringLiteral("_worker%1").arg(i);
            worker.sessions.reset(new TSessionAttachments(worker.ownerName + QStringLiteral("_session"), m_engine,
                                                          config.attachmentsPerWorker, config.attachmentIdleSecs,
                                                          [this](const QString &role) {
                                                              QMutexLocker lock(&selectsMutex);
                                                              // before any of the role: the
                                                              // program's own first, its version check
                                                              return firstSelects.value(
                                                                  role, QStringLiteral("SELECT * FROM g_version"));
                                                          }));
            QString why;
            // Read before the attachment is opened. If the engine restarts in between, the older
            // number stays and the loop attaches again; read afterwards, a dead attachment could
            // pass for a current one.
            worker.ownerGeneration = m_engine->generation();
            const bool ok = openOwner(worker.owner, worker.ownerName, &why);
            if (!ok) {
                // Counted before the semaphore is released, so the starting thread sees each
                // failure once it has acquired them all. The first reason is the one reported.
                failures.ref();
                QMutexLocker lock(&errorMutex);
                if (firstError.isEmpty())
                    firstError = why;
            }
            opened.release();
            if (ok)
                workerLoop(worker);
            // The session attachments are released while the thread still runs; the owner's handle
            // is emptied before its name is removed.
            worker.sessions.reset();
            worker.owner.close();
            worker.owner = QSqlDatabase();
            QSqlDatabase::removeDatabase(worker.ownerName);
        });
        thread->setObjectName(QStringLiteral("cloudworker%1").arg(i));
        workerThreads << thread;
        thread->start();
    }
    // A worker that could not attach releases too; otherwise this wait would not end.
    opened.acquire(count);
    if (failures.loadRelaxed() > 0) {
        if (error)
            *error = QStringLiteral("Cannot open the database: %1").arg(firstError);
        // One failure gives up the whole pool. The workers that did attach are already in their
        // loops and are stopped and joined here.
        stopWorkers();
        return false;
    }
    return true;
}

void TCloudServer::stopWorkers()
{
    {
        QMutexLocker lock(&jobMutex);
        // Set while jobMutex is held, so a worker cannot check it, miss the change and then fall
        // asleep. Queued jobs are dropped without a reply.
        stopping = true;
        jobs.clear();
        busySessions.clear();
    }
    wakeWorkers();
    // a session's statement does not hold the service's end
    if (!workerThreads.isEmpty())
        cancelStatements({}, true);
    for (QThread *thread : qAsConst(workerThreads)) {
        // Waits without a time limit: a worker leaves its loop only between requests, so the one
        // it runs is finished first.
        thread->wait();
        delete thread;
    }
    workerThreads.clear();
    // Freed after the threads are joined, because a waiting worker sleeps on its own condition in
    // this list.
    workerWake.clear();
}

// Picks the queue index this worker may take, or -1; jobMutex must be held. The queue is read from
// the front and jobs that may not go are passed over, so one of them does not block those behind
// it. Where a passed job becomes free by waiting alone, retryMs is lowered to that moment, so that
// the worker looks again in time.
int TCloudServer::nextJob(const Worker &me, int &retryMs) const
{
    const int worker = me.index;
    constexpr qint64 kOpeningWaitMs = 2000;
    // another worker takes a session's request only once it has waited
    // longer than opening the session's attachment there would take
    const int stealAfterMs = qBound(20, 2 * TSessionAttachments::typicalOpenMsecs(), 2000);
    const bool loginsOnly = worker < loginWorkers;
    int warm = -1;
    for (int i = 0; i < jobs.size(); ++i) {
        const Job &job = jobs.at(i);
        if (loginsOnly && !job.login)
            continue;
        // A large body waits for one of the largeAtOnce turns, while smaller requests behind it
        // may still be taken.
        if (job.large && largeBusy >= config.largeAtOnce)
            continue;
        // A session has one request running at a time. Logins carry no session id and are not held
        // back by this.
        if (!job.sessionId.isEmpty() && busySessions.contains(job.sessionId))
            continue;
        // The job belongs to another worker. A session that has no worker, with a negative number,
        // skips this block and may be taken by whoever comes first.
        if (job.worker >= 0 && job.worker != worker && job.worker < workerBusy.size()) {
            // An idle owner takes its own job, and an attachment opened ahead is of use only on
            // the worker it was meant for.
            if (job.warm || !workerBusy.at(job.worker))
                continue;
            // one that holds the user's attachment too takes it at once
            if (!job.attachment.isEmpty() && me.sessions->holds(job.attachment))
                return i;
            // it opens the attachment the request needs: a second open would
            // be slower, unless that one hangs
            const bool opening = !job.attachment.isEmpty() && workerOpening.at(job.worker) == job.attachment;
            const qint64 waited = job.queued.elapsed();
            if (opening && waited < kOpeningWaitMs) {
                // A job that has waited 500 ms of the 2000 sets the next look to at most 1501 ms
                // from now. The added millisecond puts it past the limit instead of just before
                // it.
                retryMs = qMin(retryMs, int(kOpeningWaitMs - waited) + 1);
                continue;
            }
            // If opening an attachment typically takes 150 ms, the limit is 300 ms: a job that has
            // waited 100 ms is left alone and looked at again after 201 ms. The limit stays
            // between 20 and 2000 ms.
            if (waited < stealAfterMs) {
                retryMs = qMin(retryMs, int(stealAfterMs - waited) + 1);
                continue;
            }
        }
        // an attachment opened ahead waits for every request
        if (job.warm) {
            // The first such job is remembered and returned only if the scan finds no request for
            // this worker.
            if (warm < 0)
                warm = i;
            continue;
        }
        return i;
    }
    return warm;
}

// Asks a worker to open a session's attachment before the first request needs it. The job has no
// body and gets no reply. A negative worker means that none serves sessions, and nothing is
// queued.
void TCloudServer::queueWarm(const QString &sessionId, int worker)
{
    if (worker < 0)
        return;
    Job job;
    job.sessionId = sessionId;
    job.worker = worker;
    job.warm = true;
    job.queued.start();
    {
        QMutexLocker lock(&jobMutex);
        jobs.append(job);
    }
    // no other worker takes it
    wakeWorkers(worker);
}

// Wakes one worker, or all of them when only is negative or out of range. Each sleeps on its own
// condition, so wakeOne reaches exactly that thread. A worker woken for nothing asks nextJob again
// and goes back to sleep.
void TCloudServer::wakeWorkers(int only)
{
    if (only >= 0 && only < int(workerWake.size())) {
        workerWake[size_t(only)]->wakeOne();
        return;
    }
    for (const auto &wake : workerWake)
        wake->wakeOne();
}

// One round takes a job, closes old attachments when due, runs the request and posts its reply.
// What the client need not wait for comes after that: ending a read transaction, stamping a login
// and opening the new session's attachment.
void TCloudServer::workerLoop(Worker &worker)
{
    const int index = worker.index;
    worker.swept.start();
    for (;;) {
        Job job;
        bool sweep = false;
        // requests of this worker's sessions wait in the queue (a warm job is
        // taken only when none of them may go now)
        bool othersMayTake = false;
        {
            QMutexLocker lock(&jobMutex);
            const int idleMs = 30000;
            int at = -1;
            for (;;) {
                int retryMs = idleMs;
                // The tests run in this order: stopping ends the thread, a job found is taken, and
                // a sweep that is due leaves the loop without a job so that it runs outside the
                // lock.
                if (stopping || (at = nextJob(worker, retryMs)) >= 0 || sweep)
                    break;
                // Only a wait of the full 30 s that ran out counts as idleness and asks for a
                // sweep. A shorter wait that ran out means that a job passed over earlier may now
                // be free.
                if (!workerWake[size_t(index)]->wait(&jobMutex, retryMs) && retryMs == idleMs)
                    sweep = true;
            }
            if (stopping)
                return;
            if (at >= 0) {
                job = jobs.takeAt(at);
                // the request opens the attachment itself
                if (!job.warm && !job.sessionId.isEmpty())
                    for (int i = jobs.size() - 1; i >= 0; --i)
                        if (jobs.at(i).warm && jobs.at(i).sessionId == job.sessionId && jobs.at(i).worker == index)
                            jobs.removeAt(i);
                // Marked under the same lock that took the job from the queue, so no other worker
                // can start a second request of this session in between.
                if (!job.sessionId.isEmpty())
                    busySessions.insert(job.sessionId);
                if (job.large)
                    ++largeBusy;
                workerBusy[index] = true;
                // Notes whether other requests are queued for this worker while it is about to be
                // busy; the others are woken for them below.
                for (const Job &other : qAsConst(jobs))
                    othersMayTake = othersMayTake || (other.worker == index && !other.warm);
            }
        }
        // attachments of ended and idle sessions close now and then
        if (sweep || worker.swept.elapsed() > 10000) {
            // Runs without jobMutex, so the queue moves on while attachments are closed. The
            // callback takes sessionMutex for each id it is asked about.
            worker.sessions->sweep([this](const QString &id) { return sessionAlive(id); });
            worker.swept.restart();
        }
        if (job.warm) {
            // Copied under the lock. If the session ended meanwhile the lookup gives an empty
            // Session, whose login is not valid, and nothing is opened.
            Session session;
            {
                QMutexLocker lock(&sessionMutex);
                session = sessions.value(job.sessionId);
            }
            QString why;
            if (session.login.isValid() && attachmentFor(worker, job.sessionId, session.login, why).isOpen())
                noteAttached(session.login, index);
            QMutexLocker lock(&jobMutex);
            busySessions.remove(job.sessionId);
            workerBusy[index] = false;
            // Released before the others are woken, so they do not wake just to block on it.
            lock.unlock();
            wakeWorkers();
            continue;
        }
        // A pass made only for the sweep took no job.
        if (job.serial == 0)
            continue;
        // the sessions of this worker may go to others meanwhile: those
        // waiting now are looked at again (a later one wakes them itself)
        if (othersMayTake)
            wakeWorkers();
        // an engine started anew has none of the attachments of the one before
        if (worker.ownerGeneration != m_engine->generation()) {
            // Stored before the attachment is opened, as when the worker started, so that another
            // restart during the open is noticed at the next request.
            worker.ownerGeneration = m_engine->generation();
            QString why;
            if (!openOwner(worker.owner, worker.ownerName, &why))
                qCWarning(lcCloudServer).noquote() << "cannot attach again:" << why;
        }
        int delayMs = 0;
        // Emptied for each request, because process sets it only after a successful login.
        worker.started.clear();
        // The body is moved in, not copied, so that process can free it as soon as the document is
        // parsed.
        QByteArray reply = process(worker, std::move(job.body), &delayMs, job.peer);
        // the document of a large body goes back to the system, not to this
        // thread's heap alone, where no other worker would take it
        if (job.large)
            ::malloc_trim(0);
        // Replies are scrambled on plain connections only, and only if they are markup; an empty
        // reply stays empty. Over TLS they go as they are.
        if (!isSsl() && reply.startsWith('<'))
            scrambleBytes(reply, config.scrambleKey);
        // a session this login made on this worker has its attachment opened
        // here once the reply is on its way; its first request waits for it
        Session made;
        if (!worker.started.isEmpty()) {
            QMutexLocker lock(&sessionMutex);
            made = sessions.value(worker.started);
        }
        // the new session's requests wait for its login's stamp, and for its
        // attachment where this worker serves it
        const bool madeHere = made.login.isValid();
        // The new session may belong to another worker, above all when this one takes logins only.
        // Then the opening is handed on with queueWarm at the end.
        const bool warmHere = madeHere && made.worker == index;
        bool released = false;
        {
            // All marks change in one step: the answered session is freed, the large turn given
            // back and the new session held. The hold comes before the login's reply is posted, so
            // the first request of the new session cannot start too early.
            QMutexLocker lock(&jobMutex);
            busySessions.remove(job.sessionId);
            if (job.large)
                --largeBusy;
            // busy while it ends a select's transaction too: should that
            // hang, its sessions' requests go to others
            if (madeHere)
                busySessions.insert(worker.started);
            else if (!worker.readsDue)
                workerBusy[index] = false;
            // what waited for this session or for a large body's turn
            for (const Job &other : qAsConst(jobs))
                released = released || (!job.sessionId.isEmpty() && other.sessionId == job.sessionId)
                           || (job.large && other.large);
        }
        // Copied out of the job so that the posted function holds a plain value of its own.
        const quint64 serial = job.serial;
        // Sockets belong to the server's thread, so the worker does not write the reply itself.
        // The queued call carries copies of the serial and the reply.
        QMetaObject::invokeMethod(
            this, [this, serial, reply, delayMs] { sendAnswer(serial, reply, delayMs); }, Qt::QueuedConnection);
        // once the reply is on its way, the session's next request may go
        if (released)
            wakeWorkers();
        if (worker.readsDue) {
            worker.readsDue = false;
            worker.sessions->finishReads();
            if (!madeHere) {
                QMutexLocker lock(&jobMutex);
                workerBusy[index] = false;
            }
        }
        if (madeHere) {
            // marked only where it is to open: one it holds would keep the
            // mark, and others would wait for an open that never comes
            if (warmHere && !worker.sessions->holds(made.login))
                noteOpening(index, made.login);
            // Written on the owner's attachment, since the session's own may not be open yet.
            stampLogin(worker.owner, made.userNum);
            QString why;
            if (warmHere && attachmentFor(worker, worker.started, made.login, why).isOpen())
                noteAttached(made.login, index);
            {
                QMutexLocker lock(&jobMutex);
                busySessions.remove(worker.started);
                workerBusy[index] = false;
            }
            wakeWorkers();
            // Done after the session is freed, because nextJob passes over jobs of a session that
            // is marked busy, warm ones included.
            if (!warmHere)
                queueWarm(worker.started, made.worker);
        }
    }
}

void TCloudServer::stampLogin(QSqlDatabase &db, int userNum)
{
    // The inactive-students report reads the latest login; a failed stamp
    // does not refuse the login. It is written once the reply is on its way.
    QSqlQuery stamp(db);
    if (stamp.prepare(QStringLiteral("update G_USER set LAST_LOGIN_TIME = :T where USER_NUM = :U"))) {
        stamp.bindValue(QStringLiteral(":T"), QDateTime::currentDateTime());
        stamp.bindValue(QStringLiteral(":U"), userNum);
        stamp.exec();
    }
}

// Asks without renewing the session's last use, so a sweep cannot keep a session alive. Exactly at
// the limit it still counts as alive. The seconds are widened before they are multiplied: as a
// 32-bit number the milliseconds would overflow at about 24 days.
bool TCloudServer::sessionAlive(const QString &id)
{
    QMutexLocker lock(&sessionMutex);
    const auto it = sessions.constFind(id);
    return it != sessions.constEnd() && it->lastUsed.elapsed() <= qint64(config.sessionTimeoutSecs) * 1000;
}

// Each step needs the one before it: the engine, the owner's attachment, the roles, the table list
// of the statement check, the workers and, last, the listening socket. No request can arrive
// before the workers are ready. After a false return shutdown, called by the destructor too,
// clears what was already started.
bool TCloudServer::start(quint16 port, QString *error)
{
    auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    if (!config.certificateFile.isEmpty()) {
        if (!QSslSocket::supportsSsl())
            return fail(QStringLiteral("TLS is not available"));
        QFile cf(config.certificateFile);
        QFile kf(config.keyFile);
        if (!cf.open(QIODevice::ReadOnly) || !kf.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("Cannot read the certificate or key file"));
        certificate = QSslCertificate(&cf, QSsl::Pem);
        // Only an RSA key in PEM form is read here; another kind leaves the key null and ends the
        // start.
        key = QSslKey(&kf, QSsl::Rsa, QSsl::Pem);
        if (certificate.isNull() || key.isNull())
            return fail(QStringLiteral("Invalid certificate or key file"));
    }
    // Checked before the engine starts, so that a wrong path is told in plain words and costs no
    // engine start.
    if (!QFileInfo::exists(config.databasePath))
        return fail(QStringLiteral("Cannot open the database: %1 is missing").arg(config.databasePath));
    if (config.engineFolder.isEmpty()) {
        // one of its own beside the database, gone with the server
        const QFileInfo db(config.databasePath);
        // A database /data/school.fdb on connection cloudserver0 gets the folder
        // /data/.school.fdb.cloudserver0.engine. Both values go into one arg call, so a percent
        // sign in the file name is not taken for a place to fill.
        config.engineFolder = db.absolutePath() + QStringLiteral("/.%1.%2.engine").arg(db.fileName(), connectionName);
        m_ownEngineFolder = true;
    }
    m_engine = new TEngineServer(this);
    TEngineServer::Settings engine;
    engine.folder = config.engineFolder;
    engine.databasePath = config.databasePath;
    engine.shareWithProcess = config.shareDatabase;
    QString engineError;
    QElapsedTimer took;
    took.start();
    if (!m_engine->start(engine, &engineError))
        return fail(engineError);
    // restart returns the time since the last mark and begins the next measurement, so the three
    // durations in the log do not overlap.
    const qint64 engineMsecs = took.restart();
    // Runs in the server's thread, which owns homeDb. The workers are not told here: each compares
    // the engine's generation before its next request and attaches again itself.
    connect(m_engine, &TEngineServer::restarted, this, [this] {
        QString why;
        homeGeneration = m_engine->generation();
        if (!openOwner(homeDb, connectionName, &why))
            qCWarning(lcCloudServer).noquote() << "cannot attach again:" << why;
    });
    homeGeneration = m_engine->generation();
    QString ownerError;
    if (!openOwner(homeDb, connectionName, &ownerError))
        return fail(QStringLiteral("Cannot open the database: %1").arg(ownerError));
    QString rightsError;
    bool applied = false;
    if (!TSchoolRights::apply(homeDb, &rightsError, &applied))
        return fail(QStringLiteral("Cannot apply the school's rights: %1").arg(rightsError));
    const qint64 rightsMsecs = took.restart();
    // what is not granted now is granted at the user's first login
    int granted = 0;
    QString grantError;
    // A failure only warns, unlike the two steps above, because handleStart has the engine user
    // ensured at each login anyway.
    if (!engineUsers.grantAhead(homeDb, granted, grantError))
        qCWarning(lcCloudServer).noquote() << "cannot grant the users' roles ahead:" << grantError;
    qCInfo(lcCloudServer).noquote() << QStringLiteral("engine started in %1 ms, the school's rights %2 in %3 ms, "
                                                      "%4 users' roles granted in %5 ms")
                                           .arg(engineMsecs)
                                           .arg(applied ? QStringLiteral("applied") : QStringLiteral("checked"))
                                           .arg(rightsMsecs)
                                           .arg(granted)
                                           .arg(took.elapsed());
    QString checkError;
    if (!statementCheck.load(homeDb, &checkError))
        return fail(QStringLiteral("Cannot read the database's tables: %1").arg(checkError));
    // Set before the workers start, as they all use this one checker.
    statementCheck.setRefusePasswordReads(config.refusePasswordReads);
    // Calculated now, so that the first unknown login name does not pay for making the hash as
    // well as for checking against it.
    unknownUserHash();
    // Sessions in this file outlive a restart of the service. They are not rebuilt here;
    // checkSession restores one when its next request arrives.
    storedSessions.setPath(config.sessionFile);
    storedSessions.load(config.sessionTimeoutSecs);
    if (!startWorkers(error))
        return false;
    auto *watch = new QTimer(this);
    // The watch looks once a second, so a statement can run up to about a second past its limit
    // before it is cancelled.
    watch->setInterval(1000);
    connect(watch, &QTimer::timeout, this, &TCloudServer::watchStatements);
    watch->start();
    // Bound to the loopback address, so other machines cannot connect directly. Port 0 lets the
    // system choose a free one.
    if (!listen(QHostAddress::LocalHost, port))
        return fail(errorString());
    sweepClock.start();
    auto *sweeper = new QTimer(this);
    connect(sweeper, &QTimer::timeout, this, &TCloudServer::sweep);
    // Half the idle limit, kept between 100 ms and 10 s: a limit of 5000 ms sweeps each 2500 ms,
    // one of 60000 ms each 10000 ms.
    sweeper->start(qBound(100, config.idleConnectionMsecs / 2, kSweepMs));
    return true;
}

// Gives 0 when no limit is configured. A limit set low is raised to twice the size of a media
// item: with items of 8 MB and a limit of 10 MB the result is 16 MB.
qint64 TCloudServer::replyLimit() const
{
    if (config.replyByteLimit <= 0)
        return 0;
    return qMax(config.replyByteLimit, 2 * qint64(config.mediaItemSizeLimit));
}

// Finds workers whose request has run past the limit and cancels what their attachments execute.
// It runs on the server's timer, and so in the thread that owns homeDb.
void TCloudServer::watchStatements()
{
    // the program stopped waiting for the reply at its time-out
    const int limitSecs = config.requestLimitSecs > 0 ? config.requestLimitSecs : config.responseTimeoutSecs;
    if (limitSecs <= 0 || !workerSince)
        return;
    // Carries the same added millisecond as the stored start times, where it keeps a start at
    // clock time 0 from reading as idle. With a limit of 30 s, a request started at 1001 is late
    // from 31002 on.
    const qint64 now = clock.elapsed() + 1;
    struct Late
    {
        int worker;
        qint64 since;
        qint64 attachment;
    };
    QVector<Late> late;
    for (int i = 0; i < workerBusy.size(); ++i) {
        // A request that is still opening its attachment has the number 0 there and is left out,
        // as there is no statement to cancel yet.
        const qint64 since = workerSince[i].load();
        const qint64 attachment = workerAttachment[i].load();
        if (since > 0 && attachment > 0 && now - since > qint64(limitSecs) * 1000)
            late.append({i, since, attachment});
    }
    if (late.isEmpty())
        return;
    // The engine raises a cancel that reaches an attachment at rest at its
    // next call, whoever makes it. Marked before it is looked at again: a
    // request ending meanwhile either is not cancelled, or sees the mark and
    // waits for the delete to take what it left.
    QMutexLocker lock(&cancelMutex);
    QVector<qint64> cancel;
    for (const Late &l : qAsConst(late)) {
        // The start time serves as the request's identity: if worker and attachment still show the
        // same pair, the late request is the one still running. Otherwise the mark is taken back.
        workerCancelled[l.worker].store(l.attachment);
        if (workerSince[l.worker].load() == l.since && workerAttachment[l.worker].load() == l.attachment)
            cancel << l.attachment;
        else
            workerCancelled[l.worker].store(0);
    }
    if (!cancel.isEmpty())
        cancelStatements(cancel);
}

// Ends the watch of a request, on each way out of answerSession. The start time and the number are
// cleared before the mark is read: a watcher coming later sees zeros and withdraws its mark, and
// one that came earlier has left a mark for the exchange to find.
void TCloudServer::endWatch(Worker &worker)
{
    const int i = worker.index;
    workerSince[i].store(0);
    workerAttachment[i].store(0);
    const qint64 cancelled = workerCancelled[i].exchange(0);
    if (cancelled <= 0)
        return;
    // The watcher holds this mutex until its delete has been executed. Taking it here waits for
    // that, so takeCancel meets a cancel that was really sent.
    QMutexLocker lock(&cancelMutex);
    worker.sessions->takeCancel(cancelled);
}

// Must run in the server's thread, since it uses homeDb; the timer and stopWorkers do so. Without
// numbers and without all there is nothing to do, and an empty list between the brackets would not
// be valid SQL.
void TCloudServer::cancelStatements(const QVector<qint64> &attachments, bool all)
{
    if (!homeDb.isOpen() || (attachments.isEmpty() && !all))
        return;
    // the engine ends a running statement whose row is deleted; the owner's
    // own (logins, password checks) are left alone
    QStringList numbers;
    for (qint64 id : attachments)
        numbers << QString::number(id);
    const QString which = all ? QStringLiteral("select MON$ATTACHMENT_ID from MON$ATTACHMENTS where MON$USER "
                                               "starting with 'SELVANE_U'")
                              : numbers.join(QLatin1Char(','));
    // In Firebird a MON$STATE of 0 is a statement at rest, so only those with work under way are
    // deleted. The ids are joined into the text as plain integers, for example 12,15.
    QSqlQuery q(homeDb);
    if (!q.exec(QStringLiteral("delete from MON$STATEMENTS where MON$STATE <> 0 and MON$ATTACHMENT_ID in (%1)")
                    .arg(which)))
        qCWarning(lcCloudServer).noquote() << "cannot cancel a session's statements:" << q.lastError().text();
    else if (q.numRowsAffected() > 0)
        qCWarning(lcCloudServer).noquote()
            << QStringLiteral("%1 statement(s) of sessions cancelled").arg(q.numRowsAffected());
}

// Stages a faulty answer for a coming request. The entries are used in the order they were added,
// and process takes one at the start of a request, whatever kind it is.
void TCloudServer::addFailure(const Failure &failure)
{
    QMutexLocker lock(&mutex);
    failures.append(failure);
}

void TCloudServer::clearFailures()
{
    QMutexLocker lock(&mutex);
    failures.clear();
}

QList<TCloudServer::RequestRecord> TCloudServer::requests() const
{
    QMutexLocker lock(&mutex);
    return received;
}

void TCloudServer::clearRequests()
{
    QMutexLocker lock(&mutex);
    received.clear();
}

QStringList TCloudServer::ltiResults() const
{
    QMutexLocker lock(&mutex);
    return ltiReceived;
}

QStringList TCloudServer::statements() const
{
    QMutexLocker lock(&mutex);
    return statementLog;
}

void TCloudServer::clearStatements()
{
    QMutexLocker lock(&mutex);
    statementLog.clear();
    // The byte count goes with the list; otherwise the log would go on refusing statements as if
    // it were full.
    statementLogBytes = 0;
}

// Takes the next staged failure and counts it down. A count of 3 serves three requests; a count of
// 1 or less serves one, since the entry is removed once the lowered count is not above zero.
bool TCloudServer::takeFailure(Failure &failure)
{
    QMutexLocker lock(&mutex);
    if (failures.isEmpty())
        return false;
    failure = failures.first();
    if (--failures.first().count <= 0)
        failures.removeFirst();
    return true;
}

// Qt calls this for each accepted connection. The socket is made here, secured if a certificate is
// set, then entered in buffers and lastRead; the handlers connected below carry it from there.
void TCloudServer::incomingConnection(qintptr descriptor)
{
    QTcpSocket *socket = nullptr;
    if (isSsl()) {
        auto *ssl = new QSslSocket(this);
        if (!ssl->setSocketDescriptor(descriptor)) {
            delete ssl;
            return;
        }
        ssl->setLocalCertificate(certificate);
        ssl->setPrivateKey(key);
        ssl->setProtocol(QSsl::TlsV1_2OrLater);
        ssl->setPeerVerifyMode(QSslSocket::VerifyNone); // clients are not asked for certificates
        // An error in the handshake drops the connection at once instead of leaving it half open.
        connect(ssl, QOverload<const QList<QSslError> &>::of(&QSslSocket::sslErrors), ssl,
                [ssl](const QList<QSslError> &) { ssl->abort(); });
        ssl->startServerEncryption();
        socket = ssl;
    } else {
        socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
    }
    // the connections are bounded: one beyond is closed at once
    if (lastRead.size() >= kMaxSockets) {
        qCInfo(lcCloudServer) << "connection refused:" << lastRead.size() << "are open";
        socket->abort();
        // Deleted explicitly, as this socket has not yet been connected to the disconnected
        // handler that deletes the others.
        socket->deleteLater();
        return;
    }
    buffers.insert(socket, QByteArray());
    lastRead.insert(socket, sweepClock.elapsed());
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readSocket(socket); });
    // a reply on its way counts as the connection's use while it is taken
    connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] {
        const auto it = lastRead.find(socket);
        if (it != lastRead.end())
            it.value() = sweepClock.elapsed();
    });
    // The single place where a socket is forgotten. It leaves every map here, so a reply that a
    // worker posts later finds no socket under its serial and is dropped.
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        lastRead.remove(socket);
        buffers.remove(socket);
        admitted.remove(socket);
        refusals.remove(socket);
        // Gives back the bytes of a body that was still arriving. Once a body is queued its bytes
        // are booked under the job's serial and are given back in sendAnswer.
        heldBytes -= heldBySocket.take(socket);
        for (auto it = waiting.begin(); it != waiting.end();) {
            if (it.value() == socket)
                it = waiting.erase(it);
            else
                ++it;
        }
        socket->deleteLater();
    });
}

// Writes a complete answer and ends the connection; a connection carries one request.
void TCloudServer::sendHttp(QTcpSocket *socket, int status, const QByteArray &reason, const QByteArray &body)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
    out += "Content-Type: application/octet-stream\r\n";
    out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    out += body;
    // its idle time starts again: the sweep closes it only if the reply is not taken
    const auto used = lastRead.find(socket);
    if (used != lastRead.end())
        used.value() = sweepClock.elapsed();
    socket->write(out);
    // Closes after the written bytes have gone out, unlike abort, which would drop them.
    socket->disconnectFromHost();
}

void TCloudServer::sweep()
{
    // a connection that sends nothing for long while its request is read, or
    // takes nothing of its reply for as long, is closed
    QSet<QTcpSocket *> answering;
    for (QTcpSocket *socket : qAsConst(waiting))
        answering.insert(socket);
    const qint64 now = sweepClock.elapsed();
    // Collected first and closed afterwards, because abort runs the disconnected handler, which
    // removes entries from lastRead and would upset the loop over it.
    QList<QTcpSocket *> idle;
    for (auto it = lastRead.constBegin(); it != lastRead.constEnd(); ++it)
        if (now - it.value() > config.idleConnectionMsecs && !answering.contains(it.key()))
            idle << it.key();
    for (QTcpSocket *socket : qAsConst(idle)) {
        qCInfo(lcCloudServer) << "connection closed: nothing sent for" << config.idleConnectionMsecs << "ms";
        socket->abort();
    }
    // sessions that timed out unused are forgotten
    QStringList ended;
    {
        QMutexLocker lock(&sessionMutex);
        for (auto it = sessions.begin(); it != sessions.end();) {
            if (it->lastUsed.elapsed() > qint64(config.sessionTimeoutSecs) * 1000) {
                ended << it.key();
                it = sessions.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Done after sessionMutex is released; the ids were gathered while it was held.
    for (const QString &id : qAsConst(ended))
        transactions.forget(id);
    storedSessions.forgetIdle(config.sessionTimeoutSecs);
}

// Called whenever bytes arrive. Nothing is kept about how far the parsing got: the request is read
// from its start in the buffer each time, and the function returns while a needed part is missing.
// Each final way out removes the buffer first.
void TCloudServer::readSocket(QTcpSocket *socket)
{
    lastRead[socket] = sweepClock.elapsed();
    const auto refusal = refusals.find(socket);
    if (refusal != refusals.end()) {
        // the rest of a refused body is read and dropped, then the refusal sent
        refusal->remaining -= socket->readAll().size();
        if (refusal->remaining <= 0) {
            // Copied before the entry is erased, as the iterator is dead afterwards.
            const QByteArray reply = refusal->reply;
            const int status = refusal->status;
            refusals.erase(refusal);
            sendHttp(socket, status, status == 200 ? QByteArray("OK") : QByteArray("Service Unavailable"), reply);
        }
        return;
    }
    // Without a buffer the request was already answered or queued; further bytes are ignored.
    if (!buffers.contains(socket))
        return;
    // A reference into the map, dead after buffers.remove. The header lines, the body and the
    // counts needed later are therefore copied out before that call.
    QByteArray &buffer = buffers[socket];
    buffer += socket->readAll();
    const int headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        if (buffer.size() > kMaxHeaderBytes) {
            buffers.remove(socket);
            sendHttp(socket, 431, "Request Header Fields Too Large", QByteArray());
        }
        return;
    }
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    // -1 stands for no Content-Length and -2 for one that is not a number. Both are below zero and
    // end in 411 where a body is expected.
    qint64 length = -1;
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const int colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == "content-length") {
            bool ok = false;
            length = line.mid(colon + 1).trimmed().toLongLong(&ok);
            if (!ok)
                length = -2;
        }
    }
    if (requestLine.size() >= 3 && requestLine[0] == "GET" && requestLine[1].startsWith("/content/")) {
        // Small content files ("/content/<name>") the program fetches at start-up.
        buffers.remove(socket);
        const QByteArray target = requestLine[1].split('?').value(0);
        // The name is only a key into config.contentFiles; no file is opened by it.
        const QString name = QString::fromUtf8(target.mid(int(qstrlen("/content/"))));
        if (config.contentFiles.contains(name))
            sendHttp(socket, 200, "OK", config.contentFiles.value(name));
        else
            sendHttp(socket, 404, "Not Found", QByteArray());
        return;
    }
    {
        const QByteArray mediaPath = requestLine.value(1).split('?').value(0);
        const bool isMedia = requestLine.size() >= 3
                             && ((requestLine[0] == "GET" && mediaPath.startsWith("/media/"))
                                 || (requestLine[0] == "POST"
                                     && (mediaPath == "/media/upload" || mediaPath == "/mslocator/")));
        if (isMedia && config.ownMediaServer) {
            if (requestLine[0] == "POST") {
                // the locator's question is small, and asked before any session
                const qint64 limit = mediaPath == "/mslocator/" ? qint64(TRequestEnvelope::maxBytesWithoutSession)
                                                                : qint64(config.mediaItemSizeLimit) + 65536;
                // An upload may exceed the item limit by 65536 bytes, which leaves room for the
                // multipart headers and the token. The file alone is measured against the limit in
                // serveMedia.
                if (length < 0 || length > limit) {
                    buffers.remove(socket);
                    sendHttp(socket, length < 0 ? 411 : 413, length < 0 ? "Length Required" : "Payload Too Large",
                             QByteArray());
                    return;
                }
                // an upload's token is read before its file: a body without
                // one is refused before it is held
                if (mediaPath == "/media/upload"
                    && !uploadMayGoOn(lines, buffer.mid(headerEnd + 4, int(qMin<qint64>(length, 65536))),
                                      buffer.size() - headerEnd - 4 >= qMin<qint64>(length, 65536))) {
                    buffers.remove(socket);
                    sendHttp(socket, 403, "Forbidden", QByteArray());
                    return;
                }
                // Returns to wait for more bytes; the tests above run again with the next ones.
                if (buffer.size() - headerEnd - 4 < length)
                    return;
            }
            const QByteArray body = requestLine[0] == "POST" ? buffer.mid(headerEnd + 4, int(length)) : QByteArray();
            buffers.remove(socket);
            serveMedia(socket, lines, mediaPath, requestLine[0], body);
            return;
        }
    }
    if (requestLine.size() < 3 || requestLine[0] != "POST") {
        buffers.remove(socket);
        sendHttp(socket, 405, "Method Not Allowed", QByteArray());
        return;
    }
    const QByteArray path = requestLine[1].split('?').value(0);
    if (path != "/httpibase/") {
        buffers.remove(socket);
        sendHttp(socket, 404, "Not Found", QByteArray());
        return;
    }
    if (length < 0 || length > kMaxBodyBytes) {
        buffers.remove(socket);
        sendHttp(socket, length < 0 ? 411 : 413, length < 0 ? "Length Required" : "Payload Too Large",
                 QByteArray());
        return;
    }
    // The 4 is the blank line that ends the headers; what remains is the part of the body already
    // here.
    const int have = buffer.size() - headerEnd - 4;
    // Applies to bodies longer than a sender without a session may send. Their first bytes must
    // name a session before the rest is held. admitted remembers a passed test, so it is not
    // repeated for each packet.
    if (length > TRequestEnvelope::maxBytesWithoutSession && !admitted.contains(socket)) {
        // a longer body only for a session held here, told by its first bytes
        if (have < TRequestEnvelope::maxBytesWithoutSession)
            return;
        const TRequestEnvelope envelope = TRequestEnvelope::read(
            buffer.mid(headerEnd + 4, TRequestEnvelope::maxBytesWithoutSession), false, config.scrambleKey);
        // A login fits in the smaller size, so a long one is refused here.
        if (envelope.state != TRequestEnvelope::Read || envelope.isLogin()) {
            buffers.remove(socket);
            qCInfo(lcCloudServer) << "request of" << length << "bytes without a session refused";
            sendHttp(socket, 413, "Payload Too Large", QByteArray());
            return;
        }
        if (!sessionKnown(envelope.sessionId)) {
            // told as any request of a session not held, once the body is in, kept nowhere
            qCInfo(lcCloudServer) << envelope.kind << "refused: no valid session";
            QByteArray reply = errorReply(TTaskResult::etSessionTimeout,
                                          QStringLiteral("Your cloud session is not valid. Please log in again."));
            if (!isSsl())
                scrambleBytes(reply, config.scrambleKey);
            buffers.remove(socket);
            // Remembers how much is still to come: of a body of 100000 bytes with 40000 in, 60000
            // more are dropped before the reply goes out.
            refusals.insert(socket, {length - have, reply});
            // Called at once, because the rest may already be waiting in the socket, and then no
            // new signal would have to come.
            readSocket(socket);
            return;
        }
        // the bodies held at once are bounded: one beyond is refused before it is held
        if (heldBytes + length > config.heldBodyBytes) {
            qCInfo(lcCloudServer) << "request of" << length << "bytes refused: bodies of" << heldBytes
                                  << "bytes are held";
            buffers.remove(socket);
            refusals.insert(socket, {length - have, QByteArray(), 503});
            readSocket(socket);
            return;
        }
        // Books the whole announced length, not the bytes received so far. The booking moves from
        // the socket to the job's serial in answer and is given back in sendAnswer, or by the
        // disconnected handler if the client leaves before the body is complete.
        heldBytes += length;
        heldBySocket.insert(socket, length);
        admitted.insert(socket);
    }
    if (have < length)
        return;
    const QByteArray body = buffer.mid(headerEnd + 4, int(length));
    // Removed before the job is queued, so that bytes arriving after the body are ignored.
    buffers.remove(socket);
    admitted.remove(socket);
    answer(socket, body);
}

// Answers only whether an id is held, in memory or in the session file. Time-outs and the user
// number are not looked at; checkSession does that on the worker.
bool TCloudServer::sessionKnown(const QString &id)
{
    if (id.isEmpty())
        return false;
    {
        QMutexLocker lock(&sessionMutex);
        if (sessions.contains(id))
            return true;
    }
    TSessionStore::Entry stored;
    return storedSessions.find(id, stored);
}

// Turns a complete body into a queued job. waiting ties the job's serial to the socket, so the
// workers deal in numbers and do not touch sockets.
void TCloudServer::answer(QTcpSocket *socket, const QByteArray &body)
{
    // a worker answers; the socket stays with this thread
    Job job;
    job.body = body;
    // Read here, while the socket is at hand; the login throttle needs the address on the worker.
    job.peer = socket->peerAddress().toString();
    // Raised before use, so that 0 stays free for a pass of the worker loop that has no request.
    job.serial = ++nextSerial;
    job.queued.start();
    job.large = body.size() > config.largeBodyBytes;
    waiting.insert(job.serial, socket);
    const qint64 held = heldBySocket.take(socket);
    if (held > 0)
        heldByJob.insert(job.serial, held);
    // Runs before jobMutex is taken. It locks sessionMutex itself, and the two are not held
    // together here.
    readHead(body, job);
    int only = -1;
    {
        QMutexLocker lock(&jobMutex);
        jobs.append(job);
        // a request of a session whose worker idles is that worker's alone:
        // the others would wake only to pass it by
        if (job.worker >= loginWorkers && job.worker < workerBusy.size() && !workerBusy.at(job.worker)
            && !busySessions.contains(job.sessionId) && !job.large)
            only = job.worker;
    }
    wakeWorkers(only);
}

// Fills in what nextJob needs to choose a worker: login or not, session, worker and attachment. An
// unreadable body leaves these unset, and process words the error. The body itself is not changed.
void TCloudServer::readHead(const QByteArray &body, Job &job)
{
    const TRequestEnvelope envelope = TRequestEnvelope::read(body, true, config.scrambleKey);
    if (envelope.state != TRequestEnvelope::Read)
        return;
    job.login = envelope.isLogin();
    if (job.login)
        return;
    job.sessionId = envelope.sessionId;
    // Held until the end of the function, since the iterator points into the sessions.
    QMutexLocker lock(&sessionMutex);
    const auto it = sessions.constFind(job.sessionId);
    if (it != sessions.constEnd()) {
        job.worker = it->worker;
        job.attachment = TSessionAttachments::keyOf(it->login);
    }
}

// Runs in the server's thread. The held bytes are given back first, whether or not the client is
// still there.
void TCloudServer::sendAnswer(quint64 serial, QByteArray reply, int delayMs)
{
    heldBytes -= heldByJob.take(serial);
    auto send = [this, serial, reply] {
        // Taken at the moment of sending, not before. During a throttle's delay the socket is thus
        // still listed as waiting, and the sweep does not close it as idle.
        QTcpSocket *socket = waiting.take(serial);
        if (socket && socket->state() == QAbstractSocket::ConnectedState)
            sendHttp(socket, 200, "OK", reply);
    };
    // precise: from 2 s the default timer is coarse and may fire up to 5 %
    // early, before the throttle's turn for the client's next attempt
    if (delayMs > 0)
        QTimer::singleShot(delayMs, Qt::PreciseTimer, this, send);
    else
        send();
}

// The message goes in as a text node, so markup characters in a database error are escaped. The
// wait attribute appears only for a positive number of seconds.
QByteArray TCloudServer::errorReply(int type, const QString &message, int waitSecs) const
{
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"),
                                                    QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = doc.createElement(QStringLiteral("error"));
    root.setAttribute(QStringLiteral("type"), QString::number(type));
    if (waitSecs > 0)
        root.setAttribute(QStringLiteral("wait"), QString::number(waitSecs));
    root.appendChild(doc.createTextNode(message));
    doc.appendChild(root);
    return doc.toByteArray(1);
}

// Runs one request from its raw body to the reply's text, on a worker's thread. A login is
// answered by handleStart; the other kinds need a session and go on to answerSession. A delay for
// the reply is reported through delayMs instead of being slept here, so the worker stays free.
QByteArray TCloudServer::process(Worker &worker, QByteArray body, int *delayMs, const QString &peer)
{
    // Markup begins with an angle bracket; any other first byte means that the body is scrambled.
    // It is changed in place by the same call that scrambles replies.
    const bool scrambled = !body.isEmpty() && body.at(0) != '<';
    if (scrambled)
        scrambleBytes(body, config.scrambleKey);

    // until the session is known only the envelope is read
    const TRequestEnvelope envelope = TRequestEnvelope::read(body, true, QByteArray());
    const QString kind = envelope.state == TRequestEnvelope::Read ? envelope.kind : QString();
    if (config.keepRequests) {
        QMutexLocker lock(&mutex);
        if (received.size() < config.requestLogEntries)
            received.append({kind, scrambled});
    }

    Failure failure;
    QString versionOverride;
    QString redirect;
    // A staged failure is used up before the request is judged. Most kinds answer at once; a
    // delay, a redirect or another version only alters the reply of a request that goes on
    // normally.
    if (takeFailure(failure)) {
        switch (failure.kind) {
        case fkDelay:
            *delayMs = failure.number;
            break;
        case fkEmptyBody:
            return QByteArray();
        case fkNotXml:
            return QByteArrayLiteral("<html>This is not the service</html>");
        case fkErrorType:
            return errorReply(failure.number, QStringLiteral("Test failure %1").arg(failure.number));
        case fkBareError:
            return errorReply(failure.number, QString());
        case fkRedirect:
            redirect = failure.text;
            break;
        case fkVersion:
            versionOverride = failure.text;
            break;
        }
    }
    if (envelope.state != TRequestEnvelope::Read) {
        qCInfo(lcCloudServer) << "request is not xml";
        return errorReply(TTaskResult::etInvalidRequest, QStringLiteral("Request is not xml"));
    }
    QDomDocument request;
    QString error;
    // Builds the full document. For kinds that need a session it is called after checkSession, so
    // a request without one costs only the reading of its envelope.
    auto parse = [&] {
        if (D::parseRequest(body, request, &error))
            return true;
        qCInfo(lcCloudServer).noquote() << kind << "refused:" << error;
        return false;
    };
    const QString version = versionOverride.isEmpty() ? config.version : versionOverride;
    QDomDocument reply;
    // The root is named after the request, for example sqlResponse for sql.
    QDomElement replyRoot = newReply(reply, kind + QLatin1String("Response"), version);

    if (kind == QLatin1String("start")) {
        if (!parse())
            return errorReply(TTaskResult::etInvalidRequest, error);
        const QDomElement root = request.documentElement();
        int errorType = 0;
        // Asked before any password work. A refusal is answered with the time to wait and is not
        // booked again; an admitted attempt has to be closed by noteLogin, whatever its outcome.
        const TLoginThrottle::Verdict verdict = throttle.admit(root.attribute(QStringLiteral("loginName")), peer);
        if (verdict.refuseMs > 0) {
            qCInfo(lcCloudServer) << "start refused: too many attempts";
            return waitReply(verdict.refuseMs);
        }
        *delayMs = qMax(*delayMs, verdict.delayMs);
        const bool started = handleStart(worker.owner, worker.index, root, replyRoot, errorType, error);
        noteLogin(root, peer, started, errorType);
        if (!started) {
            qCInfo(lcCloudServer) << "start refused, type" << errorType;
            return errorReply(errorType, error);
        }
        // Tells workerLoop that a session was made, so that it stamps the login and opens the
        // attachment after the reply.
        worker.started = replyRoot.attribute(QStringLiteral("sessionId"));
        if (!redirect.isEmpty())
            replyRoot.setAttribute(QStringLiteral("redirecturl"), redirect);
        qCInfo(lcCloudServer) << "session started";
        return reply.toByteArray(1);
    }

    static const QStringList kinds{QStringLiteral("sql"), QStringLiteral("transaction"),
                                   QStringLiteral("topiclevels"), QStringLiteral("mediaupload"),
                                   QStringLiteral("ltiresult")};
    if (!kinds.contains(kind))
        return errorReply(TTaskResult::etInvalidRequest, QStringLiteral("Unknown request kind '%1'").arg(kind));
    Session session;
    if (!checkSession(worker.owner, envelope, error, &session)) {
        qCInfo(lcCloudServer) << kind << "refused: no valid session";
        return errorReply(TTaskResult::etSessionTimeout, error);
    }
    if (!parse())
        return errorReply(TTaskResult::etInvalidRequest, error);
    // the document holds what is answered: the body goes
    const QByteArray digest = kind == QLatin1String("transaction")
                                  ? QCryptographicHash::hash(body, QCryptographicHash::Sha256)
                                  : QByteArray();
    // Emptied before the statements run, so that a large request is not held twice for as long as
    // they take.
    body = QByteArray();
    return answerSession(worker, kind, request.documentElement(), reply, session, digest, delayMs, peer, version);
}

// Answers a request whose session is already checked. The attachment is found or opened, the
// kind's own branch runs, and then the state left in call decides whether the attachment is kept,
// ended or opened again for a second try.
QByteArray TCloudServer::answerSession(Worker &worker, const QString &kind, const QDomElement &root,
                                       QDomDocument &reply, const Session &session, const QByteArray &digest,
                                       int *delayMs, const QString &peer, const QString &version)
{
    QDomElement replyRoot = reply.documentElement();
    const QString sessionId = root.attribute(QStringLiteral("sessionId"));
    // watched while it runs: a statement past the limit is cancelled
    struct Running
    {
        TCloudServer &server;
        Worker &worker;
        // As a destructor this runs on each return below, so no early return leaves the worker
        // marked as running.
        ~Running() { server.endWatch(worker); }
    } running{*this, worker};
    // Set before the attachment is opened, so the time spent opening counts towards the limit.
    workerSince[worker.index].store(clock.elapsed() + 1);
    // the session's statements run as its own engine user, nowhere else; an
    // attachment found gone before anything ran is opened again once
    for (int attempt = 0;; ++attempt) {
        QString error;
        qint64 attachmentId = 0;
        QSqlDatabase db = attachmentFor(worker, sessionId, session.login, error, &attachmentId);
        // Stored anew for each attempt, since a reopened attachment has another number.
        workerAttachment[worker.index].store(attachmentId);
        if (!db.isValid() || !db.isOpen()) {
            qCWarning(lcCloudServer).noquote() << "cannot open a session's attachment:" << error;
            return errorReply(TTaskResult::etDatabaseError,
                              QStringLiteral("The school's database cannot be reached: %1").arg(error));
        }
        Call call{worker, db, session, sessionId, peer, delayMs};
        QByteArray out;
        if (kind == QLatin1String("sql")) {
            // in a transaction of its own, so that what fails only at the
            // commit (the engine's users, deferred checks) is told as well;
            // a select run again on the read channel needs none
            QByteArray rows;
            // Puts off the start of a transaction until the driver is really needed; a password
            // check or a select on the read channel goes without one.
            call.lazyBegin = true;
            call.reads = worker.sessions->reads(session.login);
            if (!runStatement(call, root, &rows, replyRoot.tagName(), version, error)) {
                if (call.begun)
                    rollback(call);
                out = errorReply(TTaskResult::etDatabaseError, error);
            } else if (call.begun && !db.commit()) {
                out = errorReply(TTaskResult::etDatabaseError, db.lastError().text());
                // The refused commit is followed by a rollback, and endRefused then has the
                // attachment ended below. Without that the next request would run beside a
                // transaction still open in the engine.
                db.rollback();
                call.endRefused = true;
            } else {
                // a select's rows are written as they are read
                out = rows.isEmpty() ? reply.toByteArray(1) : rows;
            }
        } else if (kind == QLatin1String("transaction")) {
            out = answerTransaction(call, root, reply, digest);
        } else if (kind == QLatin1String("topiclevels")) {
            const TTaskResult r = D::topicLevelsRequest(root, replyRoot, db);
            out = r.isOk() ? reply.toByteArray(1) : errorReply(r.errorType(), r.message());
        } else if (kind == QLatin1String("mediaupload")) {
            // what the session may write, the engine tells
            if (!mayUpload(db))
                return errorReply(TTaskResult::etDatabaseError,
                                  QStringLiteral("This session may not upload media items."));
            // A missing or unreadable uuid is replaced by a new one. The reply names the one in
            // force, so the client learns under which the item will be stored.
            QUuid uuid = QUuid::fromString(root.attribute(QStringLiteral("uuid")));
            if (uuid.isNull())
                uuid = QUuid::createUuid();
            const QString checksum = root.attribute(QStringLiteral("checksum"));
            // Bounds what a waiting token keeps in memory; a SHA-256 in hex takes 64 characters
            // and fits.
            if (checksum.size() > kMaxChecksumChars)
                return errorReply(TTaskResult::etInvalidRequest, QStringLiteral("The checksum is not valid."));
            const QString token = randomHex(16);
            {
                QMutexLocker lock(&mutex);
                // tokens never used are forgotten, the oldest first
                if (uploadTokens.size() >= kMaxUploadTokens) {
                    // uploadSerial only grows, so the smallest issued number is the oldest token.
                    // The search goes through the whole table, but only when it is full.
                    auto oldest = uploadTokens.begin();
                    for (auto it = uploadTokens.begin(); it != uploadTokens.end(); ++it)
                        if (it->issued < oldest->issued)
                            oldest = it;
                    uploadTokens.erase(oldest);
                }
                uploadTokens.insert(token, {uuid, checksum, ++uploadSerial});
            }
            replyRoot.setAttribute(QStringLiteral("media_item_url"),
                                   config.ownMediaServer ? ownMediaBase() + QStringLiteral("/media/upload")
                                                         : config.mediaItemUrl);
            replyRoot.setAttribute(QStringLiteral("media_item_token"), token);
            replyRoot.setAttribute(QStringLiteral("uuid"), uuid.toString(QUuid::WithBraces));
            out = reply.toByteArray(1);
        } else if (kind == QLatin1String("ltiresult")) {
            // The result is kept for ltiResults only if requests are logged and both the entry and
            // the byte limit leave room. The reply is the same either way.
            if (config.keepRequests) {
                const QString text = root.text();
                QMutexLocker lock(&mutex);
                const qint64 bytes = qint64(text.size()) * qint64(sizeof(QChar));
                if (ltiReceived.size() < config.requestLogEntries && ltiLogBytes + bytes <= config.statementLogBytes) {
                    ltiReceived << text;
                    ltiLogBytes += bytes;
                }
            }
            out = reply.toByteArray(1);
        }
        if (call.endRefused && !call.lost) {
            // A commit refused (the engine's users, its grants) or a
            // rollback refused (a cancel raised late) leaves the transaction
            // open, and the driver forgets it: the engine ends the
            // attachment with what it holds, and the user's next request
            // opens another.
            QSqlQuery end(worker.owner);
            // Run on the owner's attachment, for the one concerned is stuck. Exactly one row must
            // go; another count is logged.
            end.prepare(QStringLiteral("delete from MON$ATTACHMENTS where MON$ATTACHMENT_ID = :A"));
            end.bindValue(QStringLiteral(":A"), attachmentId);
            if (attachmentId <= 0)
                qCWarning(lcCloudServer) << "a session's attachment keeps a refused transaction: its number is not known";
            else if (!end.exec() || end.numRowsAffected() != 1)
                qCWarning(lcCloudServer).noquote()
                    << "a session's attachment keeps a refused transaction: it cannot be ended:"
                    << end.lastError().text();
            // The local handle is emptied before drop, because Qt cannot properly remove a
            // connection that is still referenced.
            db = QSqlDatabase();
            worker.sessions->drop(sessionId);
        }
        // The attachment was found gone during a rollback. It is dropped, but the request is not
        // run again, as some of its statements may have been executed.
        if (call.gone && !call.lost) {
            db = QSqlDatabase();
            worker.sessions->drop(sessionId);
        }
        if (call.lost) {
            db = QSqlDatabase();
            worker.sessions->drop(sessionId);
            // lost is left set only where none of the request's changes ran, so a second run
            // cannot apply one twice. If the second attempt is lost as well, its error is sent.
            if (attempt == 0) {
                qCInfo(lcCloudServer) << "a session's attachment was gone; opening it again";
                continue;
            }
        }
        qCInfo(lcCloudServer) << kind << "answered";
        return out;
    }
}

// Asks whether the current role may insert media items. It has to be given the session's
// attachment, since CURRENT_ROLE on the owner's would be another. A failed query counts as no.
bool TCloudServer::mayUpload(QSqlDatabase &db)
{
    QSqlQuery q(db);
    return q.exec(QStringLiteral("select count(*) from RDB$USER_PRIVILEGES where RDB$USER = CURRENT_ROLE and "
                                 "RDB$RELATION_NAME = 'C_CONTENT_FILE_DATA' and RDB$PRIVILEGE = 'I' and "
                                 "RDB$USER_TYPE = 13"))
           && q.next() && q.value(0).toInt() > 0;
}

QByteArray TCloudServer::answerTransaction(Call &call, const QDomElement &root, const QDomDocument &reply,
                                           const QByteArray &digest)
{
    // a copy sent again after a lost reply gets the first one's answer
    const QString sessionId = root.attribute(QStringLiteral("sessionId"));
    const QString transId = root.attribute(QStringLiteral("transId"));
    QByteArray out;
    // begin returns true and fills out for a copy already known under this session and transId;
    // the digest of the body is handed over for the comparison. A transaction without a transId is
    // not remembered and runs as often as it is sent.
    if (!transId.isEmpty() && transactions.begin(sessionId, transId, digest, out)) {
        qCInfo(lcCloudServer) << "transaction sent again, answered as before";
        return out;
    }
    out = runTransaction(call, root, reply);
    // Not recorded when the attachment was lost: the same transaction is about to run again and
    // would otherwise get this error as its answer.
    if (!transId.isEmpty() && !call.lost)
        transactions.finish(sessionId, transId, out);
    return out;
}

// Rolls back and notes how that ended: gone if the attachment no longer exists, endRefused if it
// exists but kept the transaction. answerSession drops it in the first case and has the engine end
// it in the second.
void TCloudServer::rollback(Call &call)
{
    if (call.db.rollback())
        return;
    // of one gone nothing is left to end
    if (TSessionAttachments::isLost(call.db.lastError()))
        call.gone = true;
    else
        call.endRefused = true;
}

// Runs the request's statements in document order as one unit. The first that fails rolls all of
// them back and its error is the answer. Selects in here are executed without returning rows,
// because no place for them is passed to runStatement.
QByteArray TCloudServer::runTransaction(Call &call, const QDomElement &root, const QDomDocument &reply)
{
    QSqlDatabase &db = call.db;
    QString error;
    if (!TSessionAttachments::begin(db)) {
        // A begin that fails on a dead attachment has changed nothing, so the caller may open
        // another and try again.
        call.lost = TSessionAttachments::isLost(db.lastError());
        return errorReply(TTaskResult::etDatabaseError, db.lastError().text());
    }
    bool first = true;
    for (QDomElement s = root.firstChildElement(QStringLiteral("sql")); !s.isNull();
         s = s.nextSiblingElement(QStringLiteral("sql"))) {
        if (!runStatement(call, s, nullptr, QString(), QString(), error)) {
            // gone before its first statement ran: the whole of it runs again
            if (!first)
                call.lost = false;
            // On a dead attachment the rollback fails too and sets gone, so it is dropped even
            // where lost was just cleared.
            rollback(call);
            return errorReply(TTaskResult::etDatabaseError, error);
        }
        first = false;
    }
    if (!db.commit()) {
        const QString message = db.lastError().text();
        db.rollback();
        call.endRefused = true;
        return errorReply(TTaskResult::etDatabaseError, message);
    }
    qCInfo(lcCloudServer) << "transaction answered";
    return reply.toByteArray(1);
}

QByteArray TCloudServer::waitReply(int waitMs) const
{
    // the wait travels as a number the program words itself, and in the text
    const int seconds = qMax(1, (waitMs + 999) / 1000);
    return errorReply(TTaskResult::etLoginFailed,
                      QStringLiteral("Too many attempts; try again in %1 seconds.").arg(seconds), seconds);
}

void TCloudServer::noteLogin(const QDomElement &root, const QString &peer, bool started, int errorType)
{
    // a guessed password, school code or launch token counts; a refusal after
    // the right password (disabled, another program) neither counts nor clears
    const QString name = root.attribute(QStringLiteral("loginName"));
    // Each admitted attempt ends in exactly one of these three calls.
    if (started)
        throttle.succeeded(name, peer);
    else if (errorType == TTaskResult::etLoginFailed || errorType == TTaskResult::etInvalidSchoolCode)
        throttle.failed(name, peer);
    else
        throttle.released(name, peer);
}

// Finds the session of a request and copies it out. It may first rebuild one from the session
// file, then checks the user number and the time-out and, now and then, the user's row.
// sessionMutex is released around database work and taken again afterwards, which is why the
// session is looked up more than once.
bool TCloudServer::checkSession(QSqlDatabase &db, const TRequestEnvelope &envelope, QString &error,
                                Session *session)
{
    const QString &id = envelope.sessionId;
    bool ok = false;
    const int userNum = envelope.userNum.toInt(&ok);
    QMutexLocker lock(&sessionMutex);
    auto it = sessions.find(id);
    TSessionStore::Entry stored;
    if (it == sessions.end() && storedSessions.find(id, stored)) {
        // a session of the service before this one on the same folder
        lock.unlock();
        Session restored;
        restored.userNum = stored.userNum;
        restored.access = accessOf(db, stored.userNum);
        // Taken from the request, since handleStart stores only the session id with its user
        // number.
        restored.appNum = envelope.programId.toInt();
        QString why;
        if (!mayUseProgram(db, restored.userNum, restored.appNum)
            || !engineUsers.ensure(db, restored.userNum, restored.appNum, restored.access, restored.login, why)) {
            error = QStringLiteral("Your cloud session is not valid. Please log in again.");
            return false;
        }
        restored.lastUsed.start();
        lock.relock();
        // placeSession reads the sessions and must have their lock. The -1 says that no login is
        // being answered, so the choice falls on the user's known worker or the one with the
        // fewest sessions.
        restored.worker = placeSession(restored.login, -1);
        // The earlier iterator does not survive the time without the lock. If the session was
        // restored meanwhile, that one is kept.
        it = sessions.find(id);
        if (it == sessions.end())
            it = sessions.insert(id, restored);
    }
    // Knowing the id is not enough: the request's user number must be readable and be that of the
    // session.
    if (id.isEmpty() || !ok || it == sessions.end() || it->userNum != userNum) {
        error = QStringLiteral("Your cloud session is not valid. Please log in again.");
        return false;
    }
    // the session forgotten, with what it held; false with the words told
    const auto end = [&](const QString &words) {
        if (it != sessions.end())
            sessions.erase(it);
        lock.unlock();
        transactions.forget(id);
        storedSessions.forget(id);
        error = words;
        return false;
    };
    if (it->lastUsed.elapsed() > qint64(config.sessionTimeoutSecs) * 1000)
        return end(QStringLiteral("Your cloud session has timed out. Please log in again."));
    it->lastUsed.restart();
    // A user disabled or given a lower level since is logged out: the
    // session's engine role is of the level it logged in with.
    constexpr qint64 kUserReadMsecs = 5000;
    // The row is read again when the last reading is over 5 s old, so disabling a user takes
    // effect within about that time at the next request.
    if (!it->userRead.isValid() || it->userRead.hasExpired(kUserReadMsecs)) {
        // Copied while the lock is held, as the iterator may not be used without it. For a session
        // of level 1, a row that now says 0 ends it and one that says 2 leaves it running.
        const int access = it->access;
        lock.unlock();
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("select USER_ACCESS, DISABLE_LOGIN from G_USER where USER_NUM = :U"));
        q.bindValue(QStringLiteral(":U"), userNum);
        if (!q.exec()) {
            error = q.lastError().text();
            return false;
        }
        // a row gone leaves the session as it was: the user's rows are gone
        // too; a level raised, with its lower role, until the next login
        const bool valid = !q.next() || (q.value(0).toInt() >= access && q.value(1).toInt() == 0);
        q.finish();
        lock.relock();
        // The sweep or another request may have removed the session during the query. The lambda
        // copes with an iterator at the end.
        it = sessions.find(id);
        if (it == sessions.end() || !valid)
            return end(QStringLiteral("Your cloud session is not valid. Please log in again."));
        it->userRead.restart();
    }
    // The caller gets a copy and works on without the lock.
    if (session)
        *session = *it;
    lock.unlock();
    storedSessions.used(id);
    return true;
}

// Admits a user by a launch token or by school code, name and password, then makes the session and
// fills the reply. Each refusal sets errorType, from which noteLogin decides whether the attempt
// counts against the client.
bool TCloudServer::handleStart(QSqlDatabase &db, int answering, const QDomElement &root, QDomElement &reply, int &errorType,
                               QString &error)
{
    const QString token = root.attribute(QStringLiteral("loginToken"));
    const int appNum = root.attribute(QStringLiteral("programid")).toInt();
    int userNum = 0;
    int access = 0;
    bool mayUse = false;
    if (!token.isEmpty()) {
        // An unknown token gives 0, which no user number accepted here may be.
        userNum = config.launchTokens.value(token, 0);
        if (userNum <= 0) {
            errorType = TTaskResult::etLoginFailed;
            error = QStringLiteral("The launch link is not valid.");
            return false;
        }
        mayUse = mayUseProgram(db, userNum, appNum);
        access = accessOf(db, userNum);
    } else {
        if (root.attribute(QStringLiteral("school")).compare(config.schoolCode, Qt::CaseInsensitive) != 0) {
            // The result is not used. The work is done so that a wrong school code takes as long
            // to refuse as a wrong password.
            passwordMatches(root.attribute(QStringLiteral("password")), unknownUserHash());
            errorType = TTaskResult::etInvalidSchoolCode;
            error = QStringLiteral("The school code is not known.");
            return false;
        }
        // the user, its hash, level and whether it may use the program, in one statement
        QSqlQuery q(db);
        q.setForwardOnly(true);
        // The outer join keeps a user without a stored password in the result, with an empty hash.
        // Both sides of the name comparison are folded to upper case.
        q.prepare(QStringLiteral("select u.USER_NUM, coalesce(s.PASS_WORD, ''), u.DISABLE_LOGIN, u.USER_ACCESS, "
                                 "(select count(*) from G_USER_APP a where a.USER_NUM = u.USER_NUM and a.APP_NUM = "
                                 ":APP) from G_USER u left join G_USER_SECRET s on s.USER_NUM = u.USER_NUM "
                                 "where upper(u.LOGIN_NAME) = upper(:NAME)"));
        q.bindValue(QStringLiteral(":APP"), appNum);
        q.bindValue(QStringLiteral(":NAME"), root.attribute(QStringLiteral("loginName")));
        if (!q.exec()) {
            errorType = TTaskResult::etDatabaseError;
            error = q.lastError().text();
            return false;
        }
        // an unknown name and a wrong password get the same answer after the same work
        const bool found = q.next();
        const QString stored = found ? q.value(1).toString() : unknownUserHash();
        // The password is checked first and found second: in the other order an unknown name would
        // skip the hash work and be told by its speed.
        if (!passwordMatches(root.attribute(QStringLiteral("password")), stored) || !found) {
            errorType = TTaskResult::etLoginFailed;
            error = QStringLiteral("The login name or password is not correct.");
            return false;
        }
        // Looked at after the password, so that only someone who knows it learns that the account
        // is disabled.
        if (q.value(2).toInt() != 0) {
            errorType = TTaskResult::etUserDisabled;
            error = QStringLiteral("This account is disabled.");
            return false;
        }
        userNum = q.value(0).toInt();
        access = q.value(3).toInt();
        mayUse = q.value(4).toInt() > 0;
    }
    if (!mayUse) {
        errorType = TTaskResult::etUserNoProgram;
        error = QStringLiteral("This account may not use this program.");
        return false;
    }

    Session session;
    session.userNum = userNum;
    session.access = access;
    session.appNum = appNum;
    // the engine user its statements will run as
    if (!engineUsers.ensure(db, userNum, session.appNum, session.access, session.login, error)) {
        qCWarning(lcCloudServer).noquote() << "cannot make the session's engine user:" << error;
        errorType = TTaskResult::etDatabaseError;
        error = QStringLiteral("The school's database cannot take the session.");
        return false;
    }
    session.lastUsed.start();
    // its level and login were read just now
    session.userRead.start();
    QString sessionId;
    {
        QMutexLocker lock(&sessionMutex);
        // The choice of an unused id and its insertion happen under one lock, so two logins cannot
        // end up with the same one.
        do {
            sessionId = randomHex(16);
        } while (sessions.contains(sessionId));
        session.worker = placeSession(session.login, answering);
        sessions.insert(sessionId, session);
    }
    // the file is written outside the sessions' lock
    storedSessions.remember(sessionId, userNum);

    reply.setAttribute(QStringLiteral("userNum"), QString::number(userNum));
    reply.setAttribute(QStringLiteral("sessionId"), sessionId);
    reply.setAttribute(QStringLiteral("school"), config.schoolCode);
    reply.setAttribute(QStringLiteral("response_timeout_secs"), QString::number(config.responseTimeoutSecs));
    // the session's limits are in kilobytes; the configuration's in bytes
    reply.setAttribute(QStringLiteral("media_item_size_limit"), QString::number(config.mediaItemSizeLimit / 1024));
    // The division drops the remainder: 10000000 bytes are sent as 9765.
    reply.setAttribute(QStringLiteral("media_item_size_warning_limit"),
                       QString::number(config.mediaItemSizeWarningLimit / 1024));
    reply.setAttribute(QStringLiteral("browser_enabled"),
                       config.browserEnabled ? QStringLiteral("true") : QStringLiteral("false"));
    // A handle to the same document, not a copy; the elements made from it can be appended to the
    // reply.
    QDomDocument doc = reply.ownerDocument();
    for (const auto &attributes : qAsConst(config.programs)) {
        QDomElement p = doc.createElement(QStringLiteral("program"));
        for (auto it = attributes.begin(); it != attributes.end(); ++it)
            p.setAttribute(it.key(), it.value());
        reply.appendChild(p);
    }
    // In the server's own address the %1 is sent unfilled, as the place for the item's uuid, which
    // serveMedia expects after /media/.
    QStringList downloadUrls = config.downloadUrls;
    // its own media server offers its downloads unless others are named
    if (downloadUrls.isEmpty() && config.ownMediaServer)
        downloadUrls << ownMediaBase() + QStringLiteral("/media/%1");
    if (!downloadUrls.isEmpty()) {
        QDomElement urls = doc.createElement(QStringLiteral("download_urls"));
        for (const QString &u : qAsConst(downloadUrls))
            D::appendTextElement(urls, QStringLiteral("value"), u);
        reply.appendChild(urls);
    }
    // Sent only to a session opened by a launch token.
    if (!token.isEmpty() && !config.ltiData.isEmpty())
        D::appendTextElement(reply, QStringLiteral("lti_data"), config.ltiData);
    return true;
}

// Counts sessions, not requests under way. On equal counts the lowest index wins: with loads 0, 3,
// 1, 1 and one login worker the result is worker 2. It is -1 if no worker takes sessions.
int TCloudServer::leastLoadedWorker() const
{
    // of those that answer sessions, the one with the fewest (sessionMutex held)
    QVector<int> load(workerBusy.size(), 0);
    for (const Session &other : qAsConst(sessions))
        if (other.worker >= 0 && other.worker < load.size())
            ++load[other.worker];
    int best = -1;
    for (int i = loginWorkers; i < load.size(); ++i)
        if (best < 0 || load[i] < load[best])
            best = i;
    return best;
}

// Chooses a worker for a session; sessionMutex must be held. The user's present worker is
// preferred, then the one answering the login, then the least loaded. An answering of -1 passes on
// to the least loaded, as does a worker that takes logins only.
int TCloudServer::workerFor(const TEngineUsers::Login &login, int answering) const
{
    // a new attachment costs its open and the engine's first look at each
    // table's rights: a user's next session goes where it has one
    constexpr int kSlack = 4;
    // -1 if the user has no known worker; the range test below then fails.
    const int held = userWorkers.value(TSessionAttachments::keyOf(login), -1);
    const int least = leastLoadedWorker();
    if (held >= loginWorkers && held < workerBusy.size() && least >= 0) {
        int heldLoad = 0, leastLoad = 0;
        for (const Session &other : qAsConst(sessions)) {
            heldLoad += other.worker == held;
            leastLoad += other.worker == least;
        }
        // The user's worker may be up to three sessions ahead: with 3 on the least loaded, 6 on it
        // is still accepted and 7 is not.
        if (heldLoad < leastLoad + kSlack)
            return held;
    }
    // the worker answering the login, unless it answers logins only
    return answering >= loginWorkers ? answering : least;
}

int TCloudServer::placeSession(const TEngineUsers::Login &login, int answering)
{
    const int worker = workerFor(login, answering);
    // the user's sessions made while its attachment opens go to it too
    const QString key = TSessionAttachments::keyOf(login);
    // An entry already there is kept, even if the session was placed elsewhere; noteAttached
    // replaces it once the new attachment is really open.
    if (!userWorkers.contains(key))
        userWorkers.insert(key, worker);
    return worker;
}

int TCloudServer::sessionWorker(const QString &sessionId) const
{
    QMutexLocker lock(&sessionMutex);
    const auto it = sessions.constFind(sessionId);
    return it == sessions.constEnd() ? -1 : it->worker;
}

// Marks which attachment a worker is opening, so that nextJob leaves requests for it to that
// worker for a while. A login that is not valid clears the mark.
void TCloudServer::noteOpening(int worker, const TEngineUsers::Login &login)
{
    QMutexLocker lock(&jobMutex);
    workerOpening[worker] = login.isValid() ? TSessionAttachments::keyOf(login) : QString();
}

// Gives the session's attachment, opening it if need be, on the worker's own thread. jobMutex must
// not be held by the caller, since setting the mark takes it.
QSqlDatabase TCloudServer::attachmentFor(Worker &worker, const QString &sessionId, const TEngineUsers::Login &login,
                                         QString &error, qint64 *id)
{
    // one already open is only looked up: nothing waits for that
    if (worker.sessions->holds(login))
        return worker.sessions->attachment(sessionId, login, error, id);
    noteOpening(worker.index, login);
    QSqlDatabase db = worker.sessions->attachment(sessionId, login, error, id);
    // Cleared after a failed open as well; otherwise others would go on waiting for an attachment
    // that is not coming.
    noteOpening(worker.index, TEngineUsers::Login());
    // what waited for it is looked at again
    wakeWorkers();
    return db;
}

// Overwrites the entry made by placeSession with the worker where the attachment is open, so the
// user's next sessions follow it there.
void TCloudServer::noteAttached(const TEngineUsers::Login &login, int worker)
{
    QMutexLocker lock(&sessionMutex);
    userWorkers.insert(TSessionAttachments::keyOf(login), worker);
}

// A query that fails counts as no permission.
bool TCloudServer::mayUseProgram(QSqlDatabase &db, int userNum, int appNum)
{
    QSqlQuery apps(db);
    apps.prepare(QStringLiteral("select count(*) from G_USER_APP where USER_NUM = :USER_NUM and APP_NUM = :APP_NUM"));
    apps.bindValue(QStringLiteral(":USER_NUM"), userNum);
    apps.bindValue(QStringLiteral(":APP_NUM"), appNum);
    return apps.exec() && apps.next() && apps.value(0).toInt() > 0;
}

int TCloudServer::accessOf(QSqlDatabase &db, int userNum)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("select USER_ACCESS from G_USER where USER_NUM = :U"));
    q.bindValue(QStringLiteral(":U"), userNum);
    // no row, no rights beyond a student's
    return q.exec() && q.next() ? q.value(0).toInt() : 0;
}

// Adds the session's user and level to the check. An empty text from the checker lets the
// statement pass; any other text is the refusal told to the client.
bool TCloudServer::checkStatement(QSqlDatabase &db, const QString &sql, const TStatementCheck::Binds &binds,
                                  const Session &session, QString &error)
{
    TStatementCheck::Session rights;
    rights.userNum = session.userNum;
    rights.access = session.access;
    error = statementCheck.check(sql, binds, rights, db);
    if (error.isEmpty())
        return true;
    qCInfo(lcCloudServer) << "statement refused for access" << session.access << ":" << error;
    return false;
}

// Looks a user up by number or by name. False means that the query failed; an unknown user gives
// true with userNum 0, so the caller can still do the hash work. The name form takes one row, as
// names differing only in case could match together.
bool TCloudServer::storedLogin(QSqlDatabase &owner, const QVariant &key, bool byNumber, int &userNum,
                               QString &loginName, QString &hash, QString &error)
{
    userNum = 0;
    loginName.clear();
    hash.clear();
    QSqlQuery q(owner);
    q.prepare(byNumber ? QStringLiteral("select u.USER_NUM, u.LOGIN_NAME, coalesce(s.PASS_WORD, '') from G_USER u "
                                        "left join G_USER_SECRET s on s.USER_NUM = u.USER_NUM where u.USER_NUM = :K")
                       : QStringLiteral("select first 1 u.USER_NUM, u.LOGIN_NAME, coalesce(s.PASS_WORD, '') from G_USER u "
                                        "left join G_USER_SECRET s on s.USER_NUM = u.USER_NUM "
                                        "where upper(u.LOGIN_NAME) = upper(:K)"));
    q.bindValue(QStringLiteral(":K"), key);
    if (!q.exec()) {
        error = q.lastError().text();
        return false;
    }
    if (q.next()) {
        userNum = q.value(0).toInt();
        loginName = q.value(1).toString();
        hash = q.value(2).toString();
    }
    return true;
}

// The return value says that the statement was a password check and is dealt with; ok says whether
// it succeeded. A false return sends runStatement on its normal way, while true with ok false
// means a refusal worded in error.
bool TCloudServer::passwordCheck(Call &call, const QString &sql, const TStatementCheck::Binds &binds,
                                 QByteArray *selectReply, const QString &replyName, const QString &version,
                                 QString &error, bool &ok)
{
    // The program's own password checks, in the only spellings the service
    // answers: a user's typed password is checked against the stored hash
    // here, on the owner's attachment, for a session below an administrator's
    // only for its own user; the administration password's hash the program
    // made is compared by its procedure, on the owner's attachment too. Both
    // are counted by the login throttle. No role may call the procedures: any
    // other spelling is the engine's to refuse.
    static const QRegularExpression userForm(
        QStringLiteral("^\\s*select\\s+(\\*|user_num|ok)\\s+from\\s+(user_check_name|user_check_number)\\s*"
                       "\\(\\s*(:\\w+)\\s*,\\s*(:\\w+)\\s*\\)\\s*;?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression adminForm(
        QStringLiteral("^\\s*select\\s+(\\*|ok)\\s+from\\s+(settings_check_admin_password)\\s*"
                       "\\(\\s*(:\\w+)\\s*,\\s*(:\\w+)\\s*\\)\\s*;?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    // Both patterns number their groups alike: 1 the column, 2 the procedure, 3 the key's bind and
    // 4 the password's. In "select ok from user_check_name(:0, :1)" group 3 is ":0" and group 4 is
    // ":1".
    QRegularExpressionMatch m = userForm.match(sql);
    const bool administration = !m.hasMatch();
    if (administration && !(m = adminForm.match(sql)).hasMatch())
        return false;
    ok = false;
    const QString keyBind = m.captured(3);
    const QString passwordBind = m.captured(4);
    // The names include their colon, as the request's bind elements carry them. One bind used for
    // both values is refused.
    if (!binds.contains(keyBind) || !binds.contains(passwordBind) || keyBind == passwordBind) {
        error = QStringLiteral("A password check needs the key and the password bound.");
        return true;
    }
    const QVariant key = binds.value(keyBind);
    QString name;
    int userNum = 0;
    QString stored;
    if (administration) {
        // The administration password has no login name, so its attempts are counted under this
        // name of its own, apart for each program.
        name = QStringLiteral("\x01administration password of program %1").arg(key.toInt());
    } else {
        const bool byNumber = m.captured(2).compare(QLatin1String("user_check_number"), Qt::CaseInsensitive) == 0;
        QString loginName;
        if (!storedLogin(call.worker.owner, key, byNumber, userNum, loginName, stored, error))
            return true;
        // Decided before the throttle is asked, so that a refusal here is not booked as an attempt
        // on the other user's name.
        if (call.session.access < 2 && (userNum <= 0 || userNum != call.session.userNum)) {
            error = QStringLiteral("A password can be checked only for the session's own user.");
            qCInfo(lcCloudServer) << "password check of another user refused";
            return true;
        }
        // The stored login name is preferred, so that a check by number is counted under the same
        // name as a check by name.
        name = loginName.isEmpty() ? key.toString() : loginName;
    }
    // As with a login, each admitted attempt must be closed: the failed paths below release it,
    // and a complete reply books it as right or wrong.
    const TLoginThrottle::Verdict verdict = throttle.admit(name, call.peer);
    if (verdict.refuseMs > 0) {
        error = QStringLiteral("Too many wrong passwords: try again in %1 s.").arg((verdict.refuseMs + 999) / 1000);
        qCInfo(lcCloudServer) << "password check refused: too many attempts";
        return true;
    }
    *call.delayMs = qMax(*call.delayMs, verdict.delayMs);
    QVariant checked = binds.value(passwordBind);
    if (!administration) {
        // The hash work is done for an unknown user too, and userNum is tested after it. The typed
        // password does not go to the procedure: a match passes the stored hash on, and anything
        // else an empty text.
        const bool matches = passwordMatches(checked.toString(), userNum > 0 ? stored : unknownUserHash())
                             && userNum > 0;
        checked = matches ? stored : QString();
    }
    QSqlQuery q(call.worker.owner);
    q.setForwardOnly(true);
    // Both parts put into the text come from the patterns' fixed word lists; the client's values
    // are bound.
    if (!q.prepare(QStringLiteral("select %1 from %2(:K, :P)").arg(m.captured(1), m.captured(2).toUpper()))) {
        error = q.lastError().text();
        throttle.released(name, call.peer);
        return true;
    }
    q.bindValue(QStringLiteral(":K"), key);
    q.bindValue(QStringLiteral(":P"), checked);
    if (!q.exec()) {
        error = q.lastError().text();
        throttle.released(name, call.peer);
        return true;
    }
    // the reply is read whole before the outcome is booked
    TTaskResult result;
    QByteArray rows;
    const bool read = D::selectReply(result, q, replyName, version, rows);
    // For a user the match is known from above. For the administration password only the procedure
    // knows it, so the finished reply is searched for a value of 1.
    const bool matched = administration ? rows.contains("<value v=\"1\"/>") : !checked.toString().isEmpty();
    if (!read)
        throttle.released(name, call.peer);
    else if (matched)
        throttle.succeeded(name, call.peer);
    else
        throttle.failed(name, call.peer);
    if (!read) {
        error = result.message();
        return true;
    }
    if (selectReply)
        *selectReply = rows;
    ok = true;
    return true;
}

// Takes a statement through its stages: size and bind checks, password checks, the access check,
// then the read channel or the driver. selectReply is null inside a transaction request, where no
// rows are returned. It neither commits nor rolls back; the caller does that, from call.begun and
// the result.
bool TCloudServer::runStatement(Call &call, const QDomElement &statement, QByteArray *selectReply,
                                const QString &replyName, const QString &version, QString &error)
{
    QSqlDatabase &db = call.db;
    const Session &session = call.session;
    const QString sql = statement.firstChildElement(QStringLiteral("query")).text();
    if (sql.trimmed().isEmpty()) {
        error = QStringLiteral("Empty statement");
        return false;
    }
    qCDebug(lcCloudServer).noquote() << "statement:" << sql.simplified();
    if (config.keepStatements) {
        QMutexLocker lock(&mutex);
        const qint64 bytes = qint64(sql.size()) * qint64(sizeof(QChar));
        // A statement that does not fit is left out of the log but still runs; a shorter one after
        // it may fit again.
        if (statementLogBytes + bytes <= config.statementLogBytes) {
            statementLog << sql;
            statementLogBytes += bytes;
        }
    }
    // what the engine's parser is given is bounded, whatever checks follow
    error = TStatementBounds::check(sql);
    if (!error.isEmpty()) {
        qCInfo(lcCloudServer).noquote() << "statement refused:" << error;
        return false;
    }
    // order keeps the names as the request lists them, for the count and the read channel; binds
    // holds the values by name, where a repeated name keeps its last value.
    QVector<QString> order;
    TStatementCheck::Binds binds;
    for (QDomElement b = statement.firstChildElement(QStringLiteral("bind")); !b.isNull();
         b = b.nextSiblingElement(QStringLiteral("bind"))) {
        const QString name = b.attribute(QStringLiteral("name"));
        QVariant value;
        if (b.hasAttribute(QStringLiteral("null"))) {
            // A null is bound as a null string whatever type the element names.
            value = QVariant(QVariant::String);
        } else {
            const int type = D::typeFromName(b.attribute(QStringLiteral("type")));
            if (type == QVariant::Invalid || !D::decodeValue(b, type, value)) {
                error = QStringLiteral("bind %1 has an invalid value").arg(name);
                return false;
            }
        }
        order.append(name);
        binds.insert(name, value);
    }
    // A missing bindcount reads as -1 and so does not match, not even a statement without binds.
    if (D::intAttribute(statement, QStringLiteral("bindcount"), -1) != order.size()) {
        error = QStringLiteral("bindcount does not match the bind elements");
        return false;
    }
    bool checked = false;
    if (passwordCheck(call, sql, binds, selectReply, replyName, version, error, checked))
        return checked;
    // A select in a transaction request counts as no select here, since its rows are not wanted.
    const bool select = selectReply && D::isSelectSql(sql);
    // Does nothing when runTransaction has already begun the transaction or an earlier call did
    // so. A failure on a dead attachment sets lost, as nothing has run yet.
    auto begin = [&call, &db, &error] {
        if (!call.lazyBegin || call.begun)
            return true;
        if (!TSessionAttachments::begin(db)) {
            call.lost = TSessionAttachments::isLost(db.lastError());
            error = db.lastError().text();
            return false;
        }
        call.begun = true;
        return true;
    };
    // what the text check reads for a change is read in the change's own transaction
    if (!select && !begin())
        return false;
    if (config.checkStatements && !checkStatement(db, sql, binds, session, error))
        return false;
    // Done and Failed are final. NotTaken means that nothing came of the attempt, and the driver
    // below runs the same text.
    if (select && call.reads) {
        switch (readDirectly(call, sql, order, binds, *selectReply, replyName, version, error)) {
        case DirectRead::Done:
            return true;
        case DirectRead::Failed:
            return false;
        case DirectRead::NotTaken:
            break;
        }
    }
    if (!begin())
        return false;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
        error = q.lastError().text();
        // A prepare that fails on a dead attachment has not executed this statement, so a retry is
        // allowed. After exec the flag is not set, because the engine may have carried the
        // statement out.
        call.lost = TSessionAttachments::isLost(q.lastError());
        return false;
    }
    static const QRegularExpression positional(QStringLiteral("^:(\\d+)$"));
    // A name like :0 is bound by its position, any other by its name.
    for (const QString &name : qAsConst(order)) {
        const QRegularExpressionMatch m = positional.match(name);
        if (m.hasMatch())
            q.bindValue(m.captured(1).toInt(), binds.value(name));
        else
            q.bindValue(name, binds.value(name));
    }
    if (!q.exec()) {
        error = q.lastError().text();
        return false;
    }
    // the protocol answers rows only for statements the client takes as
    // selects (the text begins with "select"); an executed procedure, with
    // or without output values, gets an empty reply
    if (select) {
        TTaskResult result;
        D::DirectFields learned;
        bool learn = false;
        // The first run of a select goes through the driver and notes its fields; later runs of
        // exactly the same text can then use the read channel. Texts found unfit for the channel
        // are not learned again.
        if (call.reads && sql.size() <= kMaxLearnedChars) {
            QMutexLocker lock(&selectsMutex);
            learn = !unfitSelects.contains(sql);
        }
        if (!D::selectReply(result, q, replyName, version, *selectReply, replyLimit(), learn ? &learned : nullptr)) {
            error = result.message();
            return false;
        }
        if (learn && !learned.isEmpty()) {
            QMutexLocker lock(&selectsMutex);
            // A full table is emptied as a whole; selects still in use are learned again at their
            // next run.
            if (learnedSelects.size() >= kMaxLearnedSelects)
                learnedSelects.clear();
            learnedSelects.insert(sql, learned);
        }
    }
    return true;
}

// Runs a learned select on the attachment's read channel, past the driver. Whatever the channel
// cannot handle is given back as NotTaken, so that the caller runs it the usual way; a select
// changes nothing, and running it twice does no harm.
TCloudServer::DirectRead TCloudServer::readDirectly(Call &call, const QString &sql, const QVector<QString> &order,
                                                    const TStatementCheck::Binds &binds, QByteArray &selectReply,
                                                    const QString &replyName, const QString &version,
                                                    QString &error)
{
    D::DirectFields fields;
    {
        QMutexLocker lock(&selectsMutex);
        const auto learned = learnedSelects.constFind(sql);
        if (learned == learnedSelects.constEnd())
            return DirectRead::NotTaken;
        // Copied out, so that the lock is not held while the query runs.
        fields = learned.value();
    }
    // the values by position, as the program binds them
    QVector<QVariant> values;
    // Only binds named :0, :1 and so on in this very order are taken. With :1 before :0, or with
    // named binds, the driver runs the select, but the text is not marked unfit.
    for (int i = 0; i < order.size(); ++i) {
        if (order.at(i) != QLatin1Char(':') + QString::number(i))
            return DirectRead::NotTaken;
        values << binds.value(order.at(i));
    }
    // Strikes a text from the learned selects and remembers it, so that later runs do not try the
    // channel first. The list of unfit texts is emptied when full, after which a text may be tried
    // again.
    auto unfit = [this, &sql] {
        QMutexLocker lock(&selectsMutex);
        learnedSelects.remove(sql);
        if (unfitSelects.size() >= kMaxLearnedSelects)
            unfitSelects.clear();
        unfitSelects.insert(sql);
        return DirectRead::NotTaken;
    };
    fb::ReadChannel &channel = *call.reads;
    // the attachment ran its id query only: once read, the next of the role's
    // new ones prepare this
    const bool first = channel.runs() == 1;
    // what a run left open is ended, unless the attachment is gone
    struct Finish
    {
        fb::ReadChannel &channel;
        bool due = false;
        ~Finish()
        {
            if (due)
                channel.finish();
        }
    } finish{channel};
    try {
        const unsigned int handle = channel.run(sql, values);
        if (!handle)
            return unfit();
        // From here until the rows are complete each way out, an exception included, has the guard
        // end the read.
        finish.due = true;
        fb::Cursor cursor(handle);
        TTaskResult result;
        bool misfit = false;
        if (D::selectReply(result, cursor, fields, replyName, version, selectReply, replyLimit(), misfit)) {
            ++m_directReads;
            // its rows are read: the commit waits until the reply is on its way
            finish.due = false;
            // workerLoop sees this after posting the reply and calls finishReads; until then the
            // worker still counts as busy.
            call.worker.readsDue = true;
            if (first) {
                QMutexLocker lock(&selectsMutex);
                firstSelects.insert(call.session.login.role, sql);
            }
            return DirectRead::Done;
        }
        // The result does not match the learned fields, so the driver has to read it.
        if (misfit)
            return unfit();
        // past the reply's byte limit
        error = result.message();
        return DirectRead::Failed;
    } catch (const fb::SqlException &e) {
        // a select that writes is the driver's to run
        if (fb::ReadChannel::isReadOnlyRefusal(e))
            return unfit();
        // cancelled past the response time, or the attachment gone: told, not run again
        const bool lost = TSessionAttachments::isLost(e.sqlCode(), e.message());
        if (lost) {
            finish.due = false;
            // There is no attachment left to finish on, so the guard is switched off and the
            // channel given up.
            channel.abandon();
        }
        if (lost || fb::ReadChannel::isCancelled(e)) {
            error = e.message();
            // Lets answerSession open the attachment again and repeat the select; a cancelled one
            // leaves this false and is not repeated.
            call.lost = lost;
            return DirectRead::Failed;
        }
    } catch (const fb::Exception &) {
        return unfit();
    }
    // nothing was changed: what else failed (an attachment gone may show
    // late, as another error) the driver runs again and tells
    selectReply.clear();
    return DirectRead::NotTaken;
}

// Adds a user and its programs. The password is stored as a hash. Nothing is begun or committed
// here, so whether a user whose program row failed stays in the table depends on the caller's
// transaction.
bool TCloudServer::addUser(TTaskResult &result, const QSqlDatabase &database, int userNum,
                           const QString &loginName, const QString &password, int access,
                           const QString &firstName, const QString &lastName, const QList<int> &appNums)
{
    QSqlQuery q(database);
    q.prepare(QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME, PASS_WORD, USER_ACCESS, FIRST_NAME, "
                             "LAST_NAME) values (:USER_NUM, :LOGIN_NAME, :PASS_WORD, :USER_ACCESS, "
                             ":FIRST_NAME, :LAST_NAME)"));
    q.bindValue(QStringLiteral(":USER_NUM"), userNum);
    q.bindValue(QStringLiteral(":LOGIN_NAME"), loginName);
    q.bindValue(QStringLiteral(":PASS_WORD"), TPasswordHash::hash(password));
    q.bindValue(QStringLiteral(":USER_ACCESS"), access);
    q.bindValue(QStringLiteral(":FIRST_NAME"), firstName);
    q.bindValue(QStringLiteral(":LAST_NAME"), lastName);
    if (!q.exec())
        return result.setDatabaseError(QStringLiteral("Cannot add user %1").arg(loginName),
                                       q.lastError().text());
    // Without a row here mayUse stays false for that program and a login to it is refused.
    for (int app : appNums) {
        QSqlQuery a(database);
        a.prepare(QStringLiteral("insert into G_USER_APP (USER_NUM, APP_NUM) values (:USER_NUM, :APP_NUM)"));
        a.bindValue(QStringLiteral(":USER_NUM"), userNum);
        a.bindValue(QStringLiteral(":APP_NUM"), app);
        if (!a.exec())
            return result.setDatabaseError(QStringLiteral("Cannot enable user %1").arg(loginName),
                                           a.lastError().text());
    }
    return true;
}

TCloudServerThread::TCloudServerThread(const TCloudServerConfig &config)
    : m_config(config)
{
}

TCloudServerThread::~TCloudServerThread()
{
    stop();
}

// Runs a server in a thread with its own event loop and waits until it listens or has failed. A
// call while one is running returns true without doing anything.
bool TCloudServerThread::start(QString *error)
{
    if (m_thread)
        return true;
    m_thread = new QThread;
    m_thread->start();
    bool ok = false;
    QString message;
    QSemaphore ready;
    TCloudServer *created = nullptr;
    // A helper living in the new thread, so that the function invoked on it runs there. The server
    // has to be made in that thread, because its sockets, timers and homeDb belong to the thread
    // that creates them.
    auto *starter = new QObject;
    starter->moveToThread(m_thread);
    QMetaObject::invokeMethod(starter, [&, starter] {
        created = new TCloudServer(m_config);
        ok = created->start(0, &message);
        starter->deleteLater();
        ready.release();
    });
    // Blocks until the function is done, which also keeps the locals it refers to alive. Port 0
    // was asked for, so the real port is read from the server afterwards.
    ready.acquire();
    m_server = created;
    if (!ok) {
        if (error)
            *error = message;
        // A server that failed to start exists all the same and is deleted in its thread here.
        stop();
        return false;
    }
    m_port = m_server->serverPort();
    return true;
}

// Meant to be called from another thread than the server's. The server is deleted in its own
// thread while the event loop still runs, and only then is the loop ended and the thread joined.
void TCloudServerThread::stop()
{
    if (!m_thread)
        return;
    if (m_server) {
        QSemaphore done;
        TCloudServer *server = m_server;
        QMetaObject::invokeMethod(server, [server, &done] {
            delete server;
            done.release();
        });
        done.acquire();
        m_server = nullptr;
    }
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
}

// Useful after a successful start, since the port is known only then.
QString TCloudServerThread::url() const
{
    return QStringLiteral("%1://127.0.0.1:%2/httpibase/")
        .arg(m_config.certificateFile.isEmpty() ? QStringLiteral("http") : QStringLiteral("https"))
        .arg(m_port);
}

// ---- Media server

void TCloudServer::setMediaMode(MediaMode mode)
{
    // Called from outside the server's thread; the next media request reads the mode under the
    // same lock.
    QMutexLocker lock(&mutex);
    mediaMode = mode;
}

int TCloudServer::mediaRequests(const QString &kind) const
{
    QMutexLocker lock(&mutex);
    return mediaCounts.value(kind);
}

void TCloudServer::clearMediaRequests()
{
    QMutexLocker lock(&mutex);
    mediaCounts.clear();
}

QStringList TCloudServer::lastUploadParts() const
{
    QMutexLocker lock(&mutex);
    return uploadParts;
}

QString TCloudServer::ownMediaBase() const
{
    return QStringLiteral("%1://127.0.0.1:%2").arg(isSsl() ? QStringLiteral("https") : QStringLiteral("http")).arg(serverPort());
}

// Like sendHttp, but with headers chosen by the caller, such as ETag or Location, and with no
// content type of its own.
void TCloudServer::sendRaw(QTcpSocket *socket, int status, const QByteArray &reason, const QList<QByteArray> &headers,
                           const QByteArray &body)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
    for (const QByteArray &h : headers)
        out += h + "\r\n";
    out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    out += body;
    // its idle time starts again: the sweep closes it only if the reply is not taken
    const auto used = lastRead.find(socket);
    if (used != lastRead.end())
        used.value() = sweepClock.elapsed();
    socket->write(out);
    socket->disconnectFromHost();
}

namespace {
// The name must be given in lower case, because only the line's side is folded. The first match
// counts, and a missing header gives an empty value.
QByteArray headerValue(const QList<QByteArray> &lines, const QByteArray &name)
{
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const int colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == name)
            return line.mid(colon + 1).trimmed();
    }
    return QByteArray();
}

// Reads a quoted parameter: from form-data; name="auth" the param name gives auth. Without the
// closing quote the value is empty.
QByteArray dispositionParam(const QByteArray &disposition, const QByteArray &param)
{
    const QByteArray key = param + "=\"";
    const int at = disposition.indexOf(key);
    if (at < 0)
        return QByteArray();
    const int start = at + key.size();
    const int end = disposition.indexOf('"', start);
    return end < 0 ? QByteArray() : disposition.mid(start, end - start);
}
} // namespace

// Judges an upload by its first bytes, at most 65536, while the rest is still arriving. True means
// that the token was found or that more bytes are needed to tell; whole says that this start will
// not grow, and then undecided becomes false. The token is only looked up here and is used up in
// serveMedia.
bool TCloudServer::uploadMayGoOn(const QList<QByteArray> &lines, const QByteArray &start, bool whole)
{
    {
        QMutexLocker lock(&mutex);
        if (uploadTokens.isEmpty())
            return false;
    }
    const QByteArray type = headerValue(lines, "content-type");
    const int b = type.indexOf("boundary=");
    if (b < 0)
        return false;
    // The 9 is the length of "boundary=". In the body each boundary is preceded by two dashes, and
    // quotes around the value in the header are not part of it.
    const QByteArray boundary = "--" + type.mid(b + 9).replace('"', QByteArray());
    if (!start.startsWith(boundary))
        return !whole && start.size() < boundary.size() && boundary.startsWith(start);
    const int next = start.indexOf(boundary, boundary.size());
    if (next < 0)
        return !whole; // the first part not in yet
    // Leaves out the line break after the boundary and the one before the next. With a boundary of
    // 10 bytes and the next at 80 the part is bytes 12 to 77.
    const QByteArray part = start.mid(boundary.size() + 2, next - boundary.size() - 4);
    const int split = part.indexOf("\r\n\r\n");
    if (split < 0)
        return false;
    QByteArray disposition;
    for (const QByteArray &h : part.left(split).split('\n'))
        if (h.trimmed().toLower().startsWith("content-disposition:"))
            disposition = h.trimmed().mid(int(qstrlen("content-disposition:"))).trimmed();
    // The token has to be in the first part; one placed after the file would mean holding the file
    // before it is known.
    if (dispositionParam(disposition, "name") != "auth")
        return false;
    QMutexLocker lock(&mutex);
    return uploadTokens.contains(QString::fromUtf8(part.mid(split + 4)));
}

// Answers the locator, a download or an upload in the server's thread, on homeDb. The media mode
// can replace the normal answer by a staged fault.
bool TCloudServer::serveMedia(QTcpSocket *socket, const QList<QByteArray> &lines, const QByteArray &path,
                              const QByteArray &method, const QByteArray &body)
{
    MediaMode mode;
    {
        QMutexLocker lock(&mutex);
        mode = mediaMode;
        mediaCounts[method == "GET" ? QStringLiteral("media")
                    : path == "/mslocator/" ? QStringLiteral("locator") : QStringLiteral("upload")] += 1;
    }
    // Answered before the mode is looked at, so staged faults leave the locator working.
    if (path == "/mslocator/") {
        const QByteArray reply = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<download_urls><value>"
                                 + (ownMediaBase() + QStringLiteral("/media/%1")).toUtf8() + "</value></download_urls>\n";
        sendRaw(socket, 200, "OK", {"Content-Type: text/xml"}, reply);
        return true;
    }
    // The socket is not listed as waiting for a worker, so the sweep closes it once the idle limit
    // has passed, if the client has not left by then.
    if (mode == mmStall)
        return true; // never answers; the client gives up
    if (mode == mmRedirect) {
        sendRaw(socket, 302, "Found", {"Location: " + (ownMediaBase() + QStringLiteral("/elsewhere")).toUtf8()}, QByteArray());
        return true;
    }
    if (mode == mmServerError) {
        sendRaw(socket, 500, "Internal Server Error", {}, QByteArray());
        return true;
    }
    if (method == "GET") {
        if (mode == mmSlow)
            QThread::msleep(400);
        const QUuid uuid = QUuid::fromString(QUrl::fromPercentEncoding(path.mid(int(qstrlen("/media/")))));
        QSqlQuery q(homeDb);
        q.prepare(QStringLiteral("SELECT FILE_BLOB FROM C_CONTENT_FILE_DATA WHERE UUID = :UUID"));
        // Written with braces, the same form in which an upload stores it; otherwise the
        // comparison would find nothing.
        q.bindValue(QStringLiteral(":UUID"), uuid.toString());
        if (uuid.isNull() || !q.exec() || !q.next()) {
            sendRaw(socket, 404, "Not Found", {}, QByteArray());
            return true;
        }
        const QByteArray data = q.value(0).toByteArray();
        const QByteArray hash = QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
        // The tag is the SHA-256 of the data in quotes, so it changes exactly when the content
        // does, and a client can check what it received.
        QByteArray tag = '"' + hash + '"';
        if (mode == mmWrongEtag)
            tag = '"' + QByteArray(64, 'a') + '"';
        else if (mode == mmGzipEtag)
            tag = '"' + hash + "-gzip\"";
        // The quotes and a -gzip ending are taken off before the comparison, so a tag altered on
        // the way still matches. It is compared with the true hash even where the mode sends
        // another tag.
        QByteArray condition = headerValue(lines, "if-none-match");
        condition.replace('"', QByteArray());
        if (condition.endsWith("-gzip"))
            condition.chop(5);
        if (!condition.isEmpty() && condition == hash) {
            sendRaw(socket, 304, "Not Modified", {"ETag: " + tag}, QByteArray());
            return true;
        }
        if (mode == mmNoEtag)
            sendRaw(socket, 200, "OK", {"Content-Type: application/octet-stream"}, data);
        else
            sendRaw(socket, 200, "OK", {"Content-Type: application/octet-stream", "ETag: " + tag}, data);
        return true;
    }
    // Upload: multipart form data, "auth" with a token issued once, "file".
    const QByteArray type = headerValue(lines, "content-type");
    const int b = type.indexOf("boundary=");
    // Without a boundary no part is read, the token stays empty and the upload ends in 403.
    const QByteArray boundary = b < 0 ? QByteArray() : "--" + type.mid(b + 9).replace('"', QByteArray());
    QByteArray token, file, fileDisposition;
    QStringList parts;
    if (!boundary.isEmpty()) {
        int pos = body.indexOf(boundary);
        while (pos >= 0) {
            const int start = pos + boundary.size();
            if (body.mid(start, 2) == "--")
                break;
            // A part that is not closed by another boundary is dropped, and the loop ends.
            const int next = body.indexOf(boundary, start);
            if (next < 0)
                break;
            QByteArray part = body.mid(start + 2, next - start - 4); // without CRLFs around
            const int split = part.indexOf("\r\n\r\n");
            if (split >= 0) {
                const QByteArray headers = part.left(split);
                const QByteArray content = part.mid(split + 4);
                QByteArray disposition;
                for (const QByteArray &h : headers.split('\n'))
                    if (h.trimmed().toLower().startsWith("content-disposition:"))
                        disposition = h.trimmed().mid(int(qstrlen("content-disposition:"))).trimmed();
                const QByteArray name = dispositionParam(disposition, "name");
                parts << QString::fromUtf8(name);
                if (name == "auth")
                    token = content;
                else if (name == "file") {
                    file = content;
                    fileDisposition = disposition;
                }
            }
            pos = next;
        }
    }
    UploadToken issued;
    bool known = false;
    {
        QMutexLocker lock(&mutex);
        uploadParts = parts;
        uploadParts << QString::fromUtf8(fileDisposition);
        known = uploadTokens.contains(QString::fromUtf8(token));
        // Taken out under the same lock that found it, so a token serves one upload. It is used up
        // even if the file is refused below; the client then has to ask for another.
        if (known)
            issued = uploadTokens.take(QString::fromUtf8(token));
    }
    if (!known) {
        sendRaw(socket, 403, "Forbidden", {}, QByteArray());
        return true;
    }
    if (file.size() > config.mediaItemSizeLimit) {
        sendRaw(socket, 413, "Payload Too Large", {}, QByteArray());
        return true;
    }
    const QString hash = QString::fromLatin1(QCryptographicHash::hash(file, QCryptographicHash::Sha256).toHex());
    // The hash is in lower-case hex and the comparison is exact, so the checksum given with the
    // mediaupload request must be written the same way. A missing checksum does not match.
    if (hash != issued.checksum) {
        sendRaw(socket, 400, "Bad Request", {}, QByteArray("checksum mismatch"));
        return true;
    }
    QSqlQuery q(homeDb);
    // The statement stores a new item or replaces one already there, so sending an item again does
    // not fail on a row left by the first time.
    q.prepare(QStringLiteral("UPDATE OR INSERT INTO C_CONTENT_FILE_DATA (UUID, FILE_BLOB) VALUES (:UUID, :BLOB)"));
    q.bindValue(QStringLiteral(":UUID"), issued.uuid.toString());
    q.bindValue(QStringLiteral(":BLOB"), file);
    if (!q.exec()) {
        sendRaw(socket, 500, "Internal Server Error", {}, q.lastError().text().toUtf8());
        return true;
    }
    sendRaw(socket, 200, "OK", {"Content-Type: text/plain"}, QByteArray("stored"));
    return true;
}
