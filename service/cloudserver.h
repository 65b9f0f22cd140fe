#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QSqlDatabase>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QUuid>
#include <QVector>

#include <atomic>
#include <memory>
#include <vector>

#include "database/clouddriver.h"
#include "service/engineusers.h"
#include "service/loginthrottle.h"
#include "service/sessionstore.h"
#include "service/statementcheck.h"
#include "service/transactionmemo.h"

class QDomDocument;
class QDomElement;
class TEngineServer;
struct TRequestEnvelope;
namespace fb {
class ReadChannel;
}
class QTcpSocket;
class QThread;
class QWaitCondition;
class TTaskResult;

// What the stand-in cloud service serves.
struct TCloudServerConfig
{
    QString databasePath;           // the school's Firebird database file
    QString schoolCode = QStringLiteral("DEMO");
    QString version = QStringLiteral("1022");
    int responseTimeoutSecs = 30;
    int sessionTimeoutSecs = 1800;
    int mediaItemSizeLimit = 50 * 1024 * 1024;
    int mediaItemSizeWarningLimit = 10 * 1024 * 1024;
    bool browserEnabled = false;
    QString mediaItemUrl;           // empty: no media server offered
    QStringList downloadUrls;
    // One attribute map per "program" element of the start reply.
    QVector<QMap<QString, QString>> programs;
    // Launch tokens and the user number each one logs in.
    QHash<QString, int> launchTokens;
    QString ltiData;                // sent with token logins when not empty
    // TLS: PEM certificate and key; empty: plain HTTP with scrambled bodies.
    QString certificateFile;
    QString keyFile;
    QByteArray scrambleKey;         // empty: the connection layer's setting
    // Files answered to GET "/content/<name>".
    QMap<QString, QByteArray> contentFiles;
    // Serves GET "/media/<uuid>" from C_CONTENT_FILE_DATA, takes POST
    // "/media/upload" and answers POST "/mslocator/" with its own template;
    // the upload URL of "mediaupload" replies is then its own.
    bool ownMediaServer = false;
    // The text check of each statement before the engine runs it (see
    // TStatementCheck): a first filter with clear refusals for the common
    // cases. The engine's rights hold whether it runs or not.
    bool checkStatements = true;
    // Refuse statements that read PASS_WORD (a rule of the text check).
    bool refusePasswordReads = true;
    TLoginThrottle::Limits loginLimits;
    // Requests answered at once, each worker on a database attachment of its
    // own; of three or more, one answers logins only, so that a login never
    // waits behind long statements. 0: one per processor core (at least 4,
    // at most 16) and the one for logins.
    int workers = 0;
    // Where the sessions outlive the service (see TSessionStore); empty: they end with it.
    QString sessionFile;
    // Keeps the text of each statement for statements(), up to
    // statementLogBytes in all; off, nothing is kept.
    bool keepStatements = false;
    qint64 statementLogBytes = 64 * 1024 * 1024;
    // Keeps the kind of each request for requests() and the text of each
    // learning-platform result for ltiResults(), up to requestLogEntries of
    // each and statementLogBytes of results; off, nothing is kept.
    bool keepRequests = false;
    int requestLogEntries = 100000;
    // The bodies longer than a request without a session (admitted by their
    // session) the service holds at once, read or being read; one beyond it is
    // answered "503 Service Unavailable" before it is held, and the program
    // offers to try again. Of those longer than largeBodyBytes, largeAtOnce
    // are answered at once.
    qint64 heldBodyBytes = 256 * 1024 * 1024;
    int largeBodyBytes = 1024 * 1024;
    int largeAtOnce = 2;
    // A connection that sends nothing this long while its request is read is closed.
    int idleConnectionMsecs = 60000;
    // The database engine's own folder (see TEngineServer), kept between
    // starts; empty: one beside the database, removed when the server stops.
    QString engineFolder;
    // This process opens the database file itself as well (a test's
    // fixture): the engine then shares the file with it.
    bool shareDatabase = true;
    // Session attachments a worker holds at most, and how long one idles
    // before it is closed.
    int attachmentsPerWorker = 64;
    int attachmentIdleSecs = 300;
    // A session's request still running after this long has its statement
    // cancelled: the program stopped waiting for it at the response time-out
    // (0: that time-out).
    int requestLimitSecs = 0;
    // The rows of one reply at most, in bytes: well below the 2 GB its
    // buffer holds, well above a whole school's detailed report; at least
    // twice the media item limit, as an item is read as one row.
    qint64 replyByteLimit = 1024 * 1024 * 1024;
};

// The school's cloud service: HTTP/1.1 POST to "/httpibase/" on 127.0.0.1
// only, answering the cloud SQL protocol over the school's Firebird database,
// which its own engine (TEngineServer) serves. Its thread reads and writes the
// sockets; a bounded pool of workers answers the requests in the order they
// came. Logins, the service's own reads and password checks run on each
// worker's attachment as the database's owner; a session's statements run
// only on an attachment of the session's own engine user with the role of
// its access level (TEngineUsers), which the worker holds for that user's
// sessions (TSessionAttachments), so the engine's rights (TSchoolRights)
// decide what a session may do. A session's requests are answered one at a
// time in the order sent (a transaction is one request, so it runs on one
// attachment from its first statement to its commit), by the worker that
// answered its login (which opens the attachment right after the reply) or,
// once a request has waited longer than an open takes while that one
// answers another session, by whichever worker is free, on an attachment of
// its own. A request whose session is being answered waits without holding
// up those behind it.
class TCloudServer : public QTcpServer
{
    Q_OBJECT
public:
    // fkBareError: an error reply of the type in number without a text.
    enum FailureKind { fkDelay, fkEmptyBody, fkNotXml, fkErrorType, fkRedirect, fkVersion, fkBareError };
    struct Failure
    {
        FailureKind kind;
        int number = 0;     // delay in ms, error type
        QString text;       // redirect URL, version
        int count = 1;      // how many coming requests it applies to
    };
    struct RequestRecord
    {
        QString kind;
        bool scrambled = false;
    };

    explicit TCloudServer(const TCloudServerConfig &config, QObject *parent = nullptr);
    ~TCloudServer() override;

    // Starts the engine, applies the school's rights, opens the database and
    // listens on 127.0.0.1 (port 0: a free one).
    bool start(quint16 port, QString *error = nullptr);
    // Stops listening, closes every attachment and stops the engine.
    void shutdown();
    // The engine serving the school (for tests and the service's console).
    TEngineServer *engine() const { return m_engine; }
    bool isSsl() const { return !certificate.isNull(); }

    // Thread-safe: failure modes for the coming requests, and what was
    // received (with keepRequests set).
    void addFailure(const Failure &failure);
    void clearFailures();
    QList<RequestRecord> requests() const;
    void clearRequests();
    QStringList ltiResults() const;
    // The text of every statement sessions sent, in the order received, with
    // keepStatements set and until the log is full (thread-safe).
    QStringList statements() const;
    // How many selects the read channels answered (thread-safe).
    int directReads() const { return m_directReads.load(); }
    // The worker whose attachment a session's statements run on; -1 for none (thread-safe).
    int sessionWorker(const QString &sessionId) const;
    void clearStatements();

    // Media server test switches (thread-safe).
    // mmSlow answers each item after 400 ms, as a distant server would.
    enum MediaMode { mmNormal, mmStall, mmWrongEtag, mmGzipEtag, mmRedirect, mmServerError, mmNoEtag, mmSlow };
    void setMediaMode(MediaMode mode);
    // Requests by path kind: "media", "upload", "locator".
    int mediaRequests(const QString &kind) const;
    void clearMediaRequests();
    // The part names and the raw Content-Disposition lines of the last upload.
    QStringList lastUploadParts() const;

    // Adds a user with a salted password hash and the programs it may use.
    static bool addUser(TTaskResult &result, const QSqlDatabase &db, int userNum, const QString &loginName,
                        const QString &password, int access, const QString &firstName,
                        const QString &lastName, const QList<int> &appNums);

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    struct Session
    {
        int userNum = 0;
        int access = 0;
        int appNum = 0;
        TEngineUsers::Login login;  // the engine user its statements run as
        int worker = -1;            // whose attachment serves the session when free
        QElapsedTimer lastUsed;
        QElapsedTimer userRead;     // since its user's level and login were read
    };
    struct Worker;
    // One request of a session as a worker answers it.
    struct Call
    {
        Worker &worker;
        QSqlDatabase &db;           // the session's own attachment
        const Session &session;
        QString sessionId;
        QString peer;
        int *delayMs;
        bool lost = false;          // the attachment was gone before anything ran
        bool endRefused = false;    // its commit or rollback refused: the engine keeps the transaction the driver forgot
        bool gone = false;          // found gone after a statement ran: dropped, not tried again
        fb::ReadChannel *reads = nullptr;  // selects run again past the driver
        bool lazyBegin = false;     // the driver's transaction starts when a statement needs it
        bool begun = false;
    };
    enum class DirectRead { NotTaken, Done, Failed };

    // A request read whole, waiting for a worker.
    struct Job
    {
        QByteArray body;
        QString peer;
        quint64 serial = 0;
        QString sessionId;          // as the request names it; empty for none
        int worker = -1;            // the session's own; -1 for none
        QString attachment;         // the session's engine user and role
        bool login = false;
        bool warm = false;          // opens the session's attachment on its worker ahead of its requests
        bool large = false;         // answered by at most largeAtOnce workers at once
        QElapsedTimer queued;
    };
    // The kind and session of the request's root element.
    void readHead(const QByteArray &body, Job &job);
    // The first job the worker may take (jobMutex held); -1 for none, with
    // retryMs lowered to when one it skipped may be taken.
    int nextJob(const Worker &worker, int &retryMs) const;
    // Has the session's worker open its attachment before its first request.
    void queueWarm(const QString &sessionId, int worker);
    // Wakes that worker alone (a job only it takes), or every worker (-1).
    void wakeWorkers(int only = -1);

    void readSocket(QTcpSocket *socket);
    // Now and then: closes connections idle while their request is read and
    // forgets sessions that timed out.
    void sweep();
    void answer(QTcpSocket *socket, const QByteArray &body);
    void sendAnswer(quint64 serial, QByteArray reply, int delayMs);
    void sendHttp(QTcpSocket *socket, int status, const QByteArray &reason, const QByteArray &body);
    bool startWorkers(QString *error);
    void stopWorkers();
    void workerLoop(Worker &worker);
    // The reply to a request, on the worker's attachments.
    QByteArray process(Worker &worker, QByteArray body, int *delayMs, const QString &peer);
    // digest: of a transaction's body, by which one sent again is known.
    QByteArray answerSession(Worker &worker, const QString &kind, const QDomElement &root, QDomDocument &reply,
                             const Session &session, const QByteArray &digest, int *delayMs, const QString &peer,
                             const QString &version);
    bool openOwner(QSqlDatabase &db, const QString &connection, QString *error);
    // waitSecs above 0: the "wait" of a login refused before its turn.
    QByteArray errorReply(int type, const QString &message, int waitSecs = 0) const;
    bool takeFailure(Failure &failure);
    bool checkSession(QSqlDatabase &db, const TRequestEnvelope &envelope, QString &error, Session *session = nullptr);
    // A session of this service or of the one before it on the folder (thread-safe).
    bool sessionKnown(const QString &id);
    bool sessionAlive(const QString &id);
    int leastLoadedWorker() const;
    void stampLogin(QSqlDatabase &db, int userNum);
    // The worker for a new session of login: one that holds its engine
    // user's attachment unless it serves many more sessions than the least
    // loaded (sessionMutex held).
    int workerFor(const TEngineUsers::Login &login, int answering) const;
    // The worker workerFor gives a new or restored session, noted for its
    // user when none is (sessionMutex held). answering: -1 for none.
    int placeSession(const TEngineUsers::Login &login, int answering);
    // A worker holds login's attachment.
    void noteAttached(const TEngineUsers::Login &login, int worker);
    // The worker's attachment of login, opened if it has none; meanwhile no
    // other worker takes the requests of login's sessions that wait for it.
    QSqlDatabase attachmentFor(Worker &worker, const QString &sessionId, const TEngineUsers::Login &login,
                               QString &error, qint64 *id = nullptr);
    void noteOpening(int worker, const TEngineUsers::Login &login);
    // answering: the worker answering it, which serves the session unless
    // it answers logins only.
    bool handleStart(QSqlDatabase &db, int answering, const QDomElement &root, QDomElement &reply, int &errorType,
                     QString &error);
    int accessOf(QSqlDatabase &db, int userNum);
    bool mayUseProgram(QSqlDatabase &db, int userNum, int appNum);
    // A refusal of a login that came before its wait was over, with the wait.
    QByteArray waitReply(int waitMs) const;
    void noteLogin(const QDomElement &root, const QString &peer, bool started, int errorType);
    QByteArray answerTransaction(Call &call, const QDomElement &root, const QDomDocument &reply,
                                 const QByteArray &digest);
    QByteArray runTransaction(Call &call, const QDomElement &root, const QDomDocument &reply);
    // Rolls back the driver's transaction of the call's attachment, and tells
    // the call what a refusal leaves.
    static void rollback(Call &call);
    bool checkStatement(QSqlDatabase &db, const QString &sql, const TStatementCheck::Binds &binds,
                        const Session &session, QString &error);
    // A password check the service answers itself; false when sql is none.
    bool passwordCheck(Call &call, const QString &sql, const TStatementCheck::Binds &binds,
                       QByteArray *selectReply, const QString &replyName, const QString &version, QString &error,
                       bool &ok);
    // The stored login name and hash of a user, by number or by login name.
    bool storedLogin(QSqlDatabase &owner, const QVariant &key, bool byNumber, int &userNum, QString &loginName,
                     QString &hash, QString &error);
    // Runs one statement; a select's reply document goes to selectReply when given.
    bool runStatement(Call &call, const QDomElement &statement, QByteArray *selectReply,
                      const QString &replyName, const QString &version, QString &error);
    // A select whose text the driver read once, on any attachment, run on
    // the session's read channel; not taken when the text or its values do
    // not fit it.
    DirectRead readDirectly(Call &call, const QString &sql, const QVector<QString> &order,
                            const TStatementCheck::Binds &binds, QByteArray &selectReply, const QString &replyName,
                            const QString &version, QString &error);
    bool mayUpload(QSqlDatabase &db);
    qint64 replyLimit() const;
    // Cancels what the attachments run (all: every session's); on the
    // listening thread.
    void cancelStatements(const QVector<qint64> &attachments, bool all = false);
    // Cancels the requests that run longer than the statement limit.
    void watchStatements();
    // The end of a worker's request of a session: no longer watched, and a
    // cancel that reached its attachment after its statement ended is
    // taken, not left to the next call there.
    void endWatch(Worker &worker);
    // False once the start of an upload's body shows that it carries no
    // token this service issued (its first part is the "auth" one).
    bool uploadMayGoOn(const QList<QByteArray> &lines, const QByteArray &start, bool whole);
    bool serveMedia(QTcpSocket *socket, const QList<QByteArray> &lines, const QByteArray &path,
                    const QByteArray &method, const QByteArray &body);
    void sendRaw(QTcpSocket *socket, int status, const QByteArray &reason, const QList<QByteArray> &headers,
                 const QByteArray &body);
    QString ownMediaBase() const;

    TCloudServerConfig config;
    TEngineServer *m_engine = nullptr;
    bool m_ownEngineFolder = false;
    TEngineUsers engineUsers;
    QSqlDatabase homeDb;            // the listening thread's: metadata and media
    int homeGeneration = 0;
    QString connectionName;
    QSslCertificate certificate;
    QSslKey key;
    mutable QMutex sessionMutex;
    // the fields of select texts the driver read, for every read channel
    QMutex selectsMutex;
    QHash<QString, THttpIBase::Driver::DirectFields> learnedSelects;
    // of each engine role, the select a new attachment of it ran first of late
    QHash<QString, QString> firstSelects;
    QSet<QString> unfitSelects;                 // texts the channels do not run
    QHash<QString, Session> sessions;
    // the worker that opened an engine user's attachment last, or opens its first, by user and role
    QHash<QString, int> userWorkers;
    TStatementCheck statementCheck;
    TLoginThrottle throttle;
    TTransactionMemo transactions;
    TSessionStore storedSessions;
    QHash<QTcpSocket *, QByteArray> buffers;
    // every open connection, with when it last sent bytes (sweepClock)
    QHash<QTcpSocket *, qint64> lastRead;
    QElapsedTimer sweepClock;
    // sockets whose body may be longer than one without a session
    QSet<QTcpSocket *> admitted;
    // sockets whose body is refused: the bytes still to come, and the reply
    struct Refusal
    {
        qint64 remaining = 0;
        QByteArray reply;
        int status = 200;
    };
    QHash<QTcpSocket *, Refusal> refusals;
    // the bytes of admitted bodies held, by socket while they are read and by
    // the serial of their job until it is answered
    qint64 heldBytes = 0;
    QHash<QTcpSocket *, qint64> heldBySocket;
    QHash<quint64, qint64> heldByJob;
    // sockets waiting for their reply, by the serial of their job
    QHash<quint64, QTcpSocket *> waiting;
    quint64 nextSerial = 0;

    QMutex jobMutex;
    // one for each worker, which waits on its own with jobMutex
    std::vector<std::unique_ptr<QWaitCondition>> workerWake;
    QList<Job> jobs;                // in the order received
    QSet<QString> busySessions;     // those with a request being answered
    QVector<bool> workerBusy;
    // the engine user and role whose attachment each worker opens now, if any
    QVector<QString> workerOpening;
    int largeBusy = 0;              // workers answering large bodies
    // When each worker's request of a session began (ms of clock, 0: none),
    // and the attachment it runs on.
    std::atomic<int> m_directReads{0};
    std::unique_ptr<std::atomic<qint64>[]> workerSince;
    std::unique_ptr<std::atomic<qint64>[]> workerAttachment;
    // the attachment the watcher cancelled a worker's request on (0: none),
    // and the watcher's cancels, each held until its delete is done
    std::unique_ptr<std::atomic<qint64>[]> workerCancelled;
    QMutex cancelMutex;
    QElapsedTimer clock;
    int loginWorkers = 0;           // the first ones, answering logins only
    bool stopping = false;
    QList<QThread *> workerThreads;

    mutable QMutex mutex;
    QList<Failure> failures;
    QList<RequestRecord> received;
    QStringList ltiReceived;
    qint64 ltiLogBytes = 0;
    QStringList statementLog;
    qint64 statementLogBytes = 0;
    struct UploadToken
    {
        QUuid uuid;
        QString checksum;
        quint64 issued = 0;
    };
    QHash<QString, UploadToken> uploadTokens;
    quint64 uploadSerial = 0;
    MediaMode mediaMode = mmNormal;
    QHash<QString, int> mediaCounts;
    QStringList uploadParts;
};

// Runs a server in a thread of its own (an embedded database is used by one process).
class TCloudServerThread
{
public:
    explicit TCloudServerThread(const TCloudServerConfig &config);
    ~TCloudServerThread();

    bool start(QString *error = nullptr);
    void stop();
    quint16 port() const { return m_port; }
    // "http(s)://127.0.0.1:<port>/httpibase/"
    QString url() const;
    TCloudServer *server() const { return m_server; }

private:
    TCloudServerConfig m_config;
    QThread *m_thread = nullptr;
    TCloudServer *m_server = nullptr;
    quint16 m_port = 0;
};
