/*
 * Runs a private Firebird engine as a child process that serves one school database on a loopback
 * port, and starts it again when it ends unasked. start() ends what is left of an earlier engine,
 * prepares the folder with its links, alias and security database, sets a fresh SYSDBA password
 * and then launches the binary; each step relies on what the one before left in the folder. Port,
 * pid and password are handed to callers under m_mutex, while m_stopping tells an intended end
 * from a crash. After a crash died() launches again, with the same password but a newly chosen
 * port.
 */
#include "service/engineserver.h"

#include "enginetemplate.h"

#include "core/diskspace.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

Q_DECLARE_LOGGING_CATEGORY(lcCloudServer)

// The engine dies with the thread that started it, and takes none of the
// service's open files.
class TEngineProcess : public QProcess
{
public:
    using QProcess::QProcess;
    // The pid of the service, to be set before start(): the child compares it with its own parent
    // after the fork.
    pid_t parent = 0;

protected:
    // Runs in the child between fork and exec, so what it sets holds for the engine and not for
    // the service.
    void setupChildProcess() override
    {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the service died before prctl took effect, no signal would ever come. The child then
        // already has another parent, so it ends itself here.
        if (::getppid() != parent)
            ::_exit(1);
        DIR *dir = ::opendir("/proc/self/fd");
        if (!dir)
            return;
        // The listing itself uses a descriptor, which closedir() closes below; it is left out
        // along with 0, 1 and 2.
        const int own = ::dirfd(dir);
        while (const dirent *entry = ::readdir(dir)) {
            char *end = nullptr;
            const long fd = ::strtol(entry->d_name, &end, 10);
            // Skips "." and "..", which do not parse as numbers.
            if (end == entry->d_name || *end || fd < 3 || fd == own)
                continue;
            // Marked to close at exec rather than closed now: QProcess still needs its own pipe to
            // report an exec that fails.
            const int flags = ::fcntl(int(fd), F_GETFD);
            if (flags >= 0)
                ::fcntl(int(fd), F_SETFD, flags | FD_CLOEXEC);
        }
        ::closedir(dir);
    }
};

namespace {
// How long one launch attempt waits for the engine to accept a connection; launch() makes up to
// three attempts.
constexpr int kReadyMsecs = 15000;
// Every attachment is closed before the engine is told to end: one that does
// not end soon is ended (its writes are on disk as they are made).
constexpr int kStopMsecs = 1500;

// Letters and digits only, so the result can stand inside a quoted SQL string without escaping. I,
// O, l, 0 and 1 are left out as easily confused.
QString randomText(int length)
{
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    QString out;
    // sizeof counts the closing zero byte: 58 bytes give bounded(57), an index from 0 to 56, so
    // the zero is never picked.
    for (int i = 0; i < length; ++i)
        out += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(int(sizeof(alphabet)) - 1)]);
    return out;
}

// Lets the system choose a port by listening on port 0, and returns 0 if that fails. The probe
// closes on return, so another process may take the port before the engine does; launch() then
// tries with a new one.
int freePort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

QString isqlBinary()
{
    const QString found = QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
    return found.isEmpty() ? QStringLiteral("/usr/bin/isql-fb") : found;
}

// Feeds input to isql-fb on its standard input and waits for it to end. Output and errors are
// merged, so the text put into error holds whatever the tool said.
bool runIsql(const QStringList &args, const QByteArray &input, const QProcessEnvironment &env, QString *error)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(isqlBinary(), args);
    if (!p.waitForStarted(10000)) {
        if (error)
            *error = QStringLiteral("Cannot start %1").arg(isqlBinary());
        return false;
    }
    p.write(input);
    // The end of input is what makes isql-fb finish when it reads its statements from the pipe.
    p.closeWriteChannel();
    if (!p.waitForFinished(60000))
        p.kill();
    const QString out = QString::fromUtf8(p.readAll()).trimmed();
    // isql-fb reports a failed statement on its output and may still end with 0
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 || out.contains(QLatin1String("Statement failed"))) {
        if (error)
            *error = out.isEmpty() ? QStringLiteral("isql-fb failed") : out;
        return false;
    }
    return true;
}

// Links name in folder to target, replacing a link elsewhere.
bool linkInto(const QString &folder, const QString &name, const QString &target)
{
    const QString path = folder + QLatin1Char('/') + name;
    const QFileInfo info(path);
    if (info.isSymLink() && info.symLinkTarget() == target)
        return true;
    // exists() follows a link and is false for one whose target is gone, so isSymLink() is asked
    // as well. Such a leftover has to be removed, because QFile::link() does not replace an
    // existing name.
    if (info.exists() || info.isSymLink())
        QFile::remove(path);
    return QFile::link(target, path);
}

// A ready-made security database: the one beside the program first, then the path set at build
// time. An empty result makes prepareFolder() build one with the engine's script.
QString templateSecurityDatabase()
{
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/security3.fdb");
    if (QFileInfo::exists(beside))
        return beside;
#ifdef SELVANE_ENGINE_TEMPLATE
    if (QFileInfo::exists(QStringLiteral(SELVANE_ENGINE_TEMPLATE)))
        return QStringLiteral(SELVANE_ENGINE_TEMPLATE);
#endif
    return QString();
}
} // namespace

TEngineServer::TEngineServer(QObject *parent)
    : QObject(parent)
{
}

TEngineServer::~TEngineServer()
{
    stop();
}

// The folder holding the engine's plugins. The environment variable wins and is taken unchecked;
// the usual places count only if libEngine12.so is in them. Empty means that no engine was found.
QString TEngineServer::installRoot()
{
    const QString env = qEnvironmentVariable("SELVANE_FIREBIRD_ROOT");
    if (!env.isEmpty())
        return env;
    for (const char *candidate : {"/usr/lib/x86_64-linux-gnu/firebird/3.0", "/usr/lib/aarch64-linux-gnu/firebird/3.0",
                                  "/usr/lib/firebird/3.0", "/opt/firebird"}) {
        if (QFileInfo::exists(QLatin1String(candidate) + QStringLiteral("/plugins/libEngine12.so")))
            return QLatin1String(candidate);
    }
    return QString();
}

int TEngineServer::port() const
{
    QMutexLocker lock(&m_mutex);
    return m_port;
}

QString TEngineServer::ownerPassword() const
{
    QMutexLocker lock(&m_mutex);
    return m_password;
}

qint64 TEngineServer::processId() const
{
    QMutexLocker lock(&m_mutex);
    return m_pid;
}

bool TEngineServer::isRunning() const
{
    return m_process && m_process->state() == QProcess::Running;
}

// Processes that open the same database must use the same lock folder to see each other's locks.
// The result is empty when sharing is asked for without FIREBIRD_LOCK, which start() refuses.
QString TEngineServer::lockFolder() const
{
    // shared with this process, its own lock folder; alone, the engine's
    if (m_settings.shareWithProcess)
        return qEnvironmentVariable("FIREBIRD_LOCK");
    return m_settings.folder + QStringLiteral("/lock");
}

// Ends an engine that an earlier run of the service left on this folder. Returns true also when
// there is nothing to end: no pid file, an unreadable number, a dead pid or a pid now used by
// another program. False means the engine outlived even SIGKILL.
bool TEngineServer::stopStale(const QString &folder)
{
    const QString absolute = QDir(folder).absolutePath();
    QFile pidFile(absolute + QStringLiteral("/engine.pid"));
    if (!pidFile.open(QIODevice::ReadOnly))
        return true;
    bool ok = false;
    const pid_t pid = pid_t(pidFile.readAll().trimmed().toLongLong(&ok));
    pidFile.close();
    // kill() with signal 0 only asks whether the process exists. Pids of 1 and below are refused,
    // since 0 and negative values address whole groups of processes and 1 is init.
    if (!ok || pid <= 1 || ::kill(pid, 0) != 0)
        return true;
    // only the engine of this very folder
    QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
    // A pid can be reused after a reboot, so the process must carry the FIREBIRD value that
    // launch() sets. Whole entries are compared: an engine on /srv/a2 does not match the folder
    // /srv/a.
    if (!environ.open(QIODevice::ReadOnly)
        || !environ.readAll().split('\0').contains("FIREBIRD=" + QFile::encodeName(absolute)))
        return true;
    ::kill(pid, SIGTERM);
    QDeadlineTimer deadline(kStopMsecs);
    while (::kill(pid, 0) == 0 && !deadline.hasExpired())
        QThread::msleep(20);
    if (::kill(pid, 0) == 0) {
        ::kill(pid, SIGKILL);
        QThread::msleep(100);
    }
    return ::kill(pid, 0) != 0;
}

bool TEngineServer::prepareFolder(QString *error)
{
    auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    const QString folder = m_settings.folder;
    if (!QDir().mkpath(folder + QStringLiteral("/lock")) || !QDir().mkpath(folder + QStringLiteral("/tmp")))
        return fail(QStringLiteral("Cannot make the engine's folder %1").arg(folder));
    // The folder holds the security database and the configuration, so no other user may enter it.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString root = installRoot();
    if (root.isEmpty())
        return fail(QStringLiteral("The database engine is not installed (Debian package firebird3.0-server)"));
    const QString binary = m_settings.binary.isEmpty() ? QStringLiteral("/usr/sbin/firebird") : m_settings.binary;
    if (!QFileInfo(binary).isExecutable())
        return fail(QStringLiteral("The database engine %1 is missing (Debian package firebird3.0-server)").arg(binary));
    // The engine looks for these under FIREBIRD, which is this folder and not the installation,
    // hence the links.
    for (const char *name : {"plugins", "intl", "firebird.msg"}) {
        if (!linkInto(folder, QLatin1String(name), root + QLatin1Char('/') + QLatin1String(name)))
            return fail(QStringLiteral("Cannot link the engine's %1 into %2").arg(QLatin1String(name), folder));
    }
    // Made absolute because the engine runs with its own folder as working directory, where a
    // relative path would lead elsewhere.
    const QString database = QFileInfo(m_settings.databasePath).absoluteFilePath();
    // In databases.conf a line break would begin a new entry and "#" a comment, so such a path
    // would be cut or misread.
    if (database.contains(QLatin1Char('\n')) || database.contains(QLatin1Char('#')))
        return fail(QStringLiteral("The database path %1 cannot be served").arg(database));
    QFile aliases(folder + QStringLiteral("/databases.conf"));
    if (!aliases.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(QStringLiteral("Cannot write %1").arg(aliases.fileName()));
    aliases.write(alias().toUtf8() + " = " + QFile::encodeName(database) + '\n');
    aliases.close();

    const QString security = folder + QStringLiteral("/security3.fdb");
    // Made once and then kept; later starts only change the password inside it.
    if (!QFileInfo::exists(security)) {
        const QString source = templateSecurityDatabase();
        // Built under another name and renamed when complete, so that an interrupted start never
        // leaves a half-made file that the check above would accept. A leftover is removed first,
        // as QFile::copy() does not overwrite.
        const QString made = folder + QStringLiteral("/security3.new");
        QFile::remove(made);
        if (!source.isEmpty()) {
            if (!QFile::copy(source, made))
                return fail(QStringLiteral("Cannot copy %1 to %2").arg(source, made));
        } else {
            // the engine's own script, as its package makes its security database
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // Without FIREBIRD the tool uses the installed configuration; this folder's own one
            // names the security database that does not exist yet.
            env.remove(QStringLiteral("FIREBIRD"));
            env.insert(QStringLiteral("FIREBIRD_LOCK"), folder + QStringLiteral("/lock"));
            const QString script = QStringLiteral("/usr/share/firebird/3.0/security.sql");
            QString why;
            if (!runIsql({QStringLiteral("-q")}, "create database '" + QFile::encodeName(made) + "';\n", env, &why)
                || !runIsql({QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"), QStringLiteral("-i"),
                             script, made},
                            QByteArray(), env, &why))
                return fail(QStringLiteral("Cannot make the engine's security database: %1").arg(why));
        }
        // A copy takes over the permissions of its source, which may be read-only or open to
        // others.
        QFile::setPermissions(made, QFile::ReadOwner | QFile::WriteOwner);
        if (!QFile::rename(made, security))
            return fail(QStringLiteral("Cannot write %1").arg(security));
    }
    return true;
}

bool TEngineServer::setOwnerPassword(QString *error)
{
    // Before the engine runs, on its security database with the embedded
    // engine under the folder's configuration (whose security database it
    // is); the password goes through a pipe, never a command line.
    if (!writeConfig(0, error))
        return false;
    const QString password = randomText(32);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The Firebird tools take these as default login, which must not mix with the user named here.
    env.remove(QStringLiteral("ISC_USER"));
    env.remove(QStringLiteral("ISC_PASSWORD"));
    env.insert(QStringLiteral("FIREBIRD"), m_settings.folder);
    if (!lockFolder().isEmpty())
        env.insert(QStringLiteral("FIREBIRD_LOCK"), lockFolder());
    env.insert(QStringLiteral("FIREBIRD_TMP"), m_settings.folder + QStringLiteral("/tmp"));
    // Every user may change its own password and names through the views the
    // engine grants PUBLIC: the sessions' engine users may not (a password of
    // their own would lock the service out of them), only the owner.
    const QByteArray input = "create or alter user SYSDBA password '" + password.toLatin1()
                             + "' using plugin Srp;\ncommit;\n"
                               "revoke update on PLG$SRP_VIEW from public;\n"
                               "revoke update on PLG$VIEW_USERS from public;\ncommit;\n";
    QString why;
    if (!runIsql({QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                  m_settings.folder + QStringLiteral("/security3.fdb")},
                 input, env, &why)) {
        if (error)
            *error = QStringLiteral("Cannot set the engine's owner password: %1").arg(why);
        return false;
    }
    // Kept only once the security database has accepted it, so ownerPassword() never returns one
    // that was not set.
    QMutexLocker lock(&m_mutex);
    m_password = password;
    return true;
}

// Rewrites the whole firebird.conf, so changes made to it by hand last only until the next launch.
bool TEngineServer::writeConfig(int port, QString *error)
{
    QFile conf(m_settings.folder + QStringLiteral("/firebird.conf"));
    if (!conf.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (error)
            *error = QStringLiteral("Cannot write %1").arg(conf.fileName());
        return false;
    }
    QByteArray text;
    text += "# Written by the school service at each start.\n";
    text += "RemoteServicePort = " + QByteArray::number(port) + "\n";
    text += "RemoteBindAddress = 127.0.0.1\n";
    text += "SecurityDatabase = " + QFile::encodeName(m_settings.folder) + "/security3.fdb\n";
    text += "AuthServer = Srp\nAuthClient = Srp\nUserManager = Srp\n";
    // loopback only, its passwords checked by Srp: no encryption, and rows
    // sent in large packets
    text += "WireCrypt = Disabled\nTcpRemoteBufferSize = 32767\n";
    // Super keeps the database file to the server alone; SuperClassic coordinates through the lock
    // folder, so this process can have the same file open too.
    text += m_settings.shareWithProcess ? "ServerMode = SuperClassic\n" : "ServerMode = Super\n";
    // no file but the school by its alias, no external files or functions,
    // and no statement reaching out to other servers
    text += "DatabaseAccess = None\nExternalFileAccess = None\nUdfAccess = None\n";
    text += "Providers = Engine12\n";
    text += "TempDirectories = " + QFile::encodeName(m_settings.folder) + "/tmp\n";
    return conf.write(text) == text.size();
}

// Tries up to three ports. A missing port or an engine that does not become ready leads to another
// attempt; an unwritable configuration or a binary that cannot be started ends the loop, as
// another port would not help.
bool TEngineServer::launch(QString *error)
{
    QString why;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int port = freePort();
        if (port <= 0) {
            why = QStringLiteral("no free port");
            continue;
        }
        if (!writeConfig(port, &why))
            break;

        delete m_process;
        m_process = new TEngineProcess(this);
        m_process->parent = ::getpid();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("ISC_USER"));
        env.remove(QStringLiteral("ISC_PASSWORD"));
        env.insert(QStringLiteral("FIREBIRD"), m_settings.folder);
        if (!lockFolder().isEmpty())
            env.insert(QStringLiteral("FIREBIRD_LOCK"), lockFolder());
        env.insert(QStringLiteral("FIREBIRD_TMP"), m_settings.folder + QStringLiteral("/tmp"));
        m_process->setProcessEnvironment(env);
        m_process->setWorkingDirectory(m_settings.folder);
        m_process->setStandardInputFile(QProcess::nullDevice());
        m_process->setStandardOutputFile(QProcess::nullDevice());
        // Begun anew at each attempt, so it holds only the messages of the latest engine.
        m_process->setStandardErrorFile(m_settings.folder + QStringLiteral("/engine.err"));
        const QString binary = m_settings.binary.isEmpty() ? QStringLiteral("/usr/sbin/firebird") : m_settings.binary;
        m_process->start(binary, QStringList());
        if (!m_process->waitForStarted(10000)) {
            why = QStringLiteral("Cannot start %1: %2").arg(binary, m_process->errorString());
            break;
        }
        // ready when it takes connections on its port
        bool ready = false;
        QDeadlineTimer deadline(kReadyMsecs);
        while (!deadline.hasExpired() && m_process->state() == QProcess::Running) {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, quint16(port));
            if (probe.waitForConnected(200)) {
                probe.abort();
                ready = true;
                break;
            }
            // A refused connection returns at once, so this short wait keeps the loop from
            // spinning. It also notices an engine that has already ended, without waiting out the
            // full 15 seconds.
            if (m_process->waitForFinished(5))
                break;
        }
        if (ready) {
            {
                // Published only when the engine is ready, so callers are not given the port of a
                // failed attempt.
                QMutexLocker lock(&m_mutex);
                m_port = port;
                m_pid = m_process->processId();
            }
            // Read by stopStale() at a later start, should this service end without stopping its
            // engine.
            QFile pidFile(m_settings.folder + QStringLiteral("/engine.pid"));
            if (pidFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
                pidFile.write(QByteArray::number(m_process->processId()) + '\n');
            // Goes up by one with each engine that became ready, so a restart can be told from the
            // engine before it.
            m_generation.ref();
            // Connected only now, so that an attempt that fails above does not call died() from
            // within launch().
            connect(m_process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this, &TEngineServer::died);
            return true;
        }
        why = QStringLiteral("the database engine did not start on port %1").arg(port);
        m_process->kill();
        m_process->waitForFinished(kStopMsecs);
    }
    if (error)
        *error = why;
    return false;
}

// Any engine still running is stopped first, while m_settings still describes it. stop() leaves
// m_stopping set, so it is cleared afterwards, or died() would ignore a crash.
bool TEngineServer::start(const Settings &settings, QString *error)
{
    stop();
    m_settings = settings;
    m_settings.folder = QDir(settings.folder).absolutePath();
    m_stopping = false;
    if (m_settings.shareWithProcess && lockFolder().isEmpty()) {
        if (error)
            *error = QStringLiteral("A shared engine needs FIREBIRD_LOCK");
        return false;
    }
    // Must come before the folder is touched: an old engine would still have the security database
    // open.
    if (!stopStale(m_settings.folder)) {
        if (error)
            *error = QStringLiteral("An engine of an earlier start still runs on %1").arg(m_settings.folder);
        return false;
    }
    // The order matters: prepareFolder() makes the security database, setOwnerPassword() changes
    // it while no server holds it, and launch() then serves it. The first failure ends the chain
    // and leaves its message in error.
    return prepareFolder(error) && setOwnerPassword(error) && launch(error);
}

// Called when a ready engine ends. It only launches again, without setOwnerPassword(), so the
// owner password callers already hold stays valid while port and pid change.
void TEngineServer::died()
{
    if (m_stopping)
        return;
    qCWarning(lcCloudServer) << "the database engine ended; starting it again";
    // a full disk ends it: told with the room it needs
    for (const QString &folder : {m_settings.folder, QFileInfo(m_settings.databasePath).absolutePath()}) {
        const qint64 free = TDiskSpace::freeBytes(folder);
        // A negative value is not treated as a full disk. One message is enough, so the loop ends
        // at the first folder that is short of room.
        if (free >= 0 && free < TDiskSpace::minimumFreeBytes) {
            qCCritical(lcCloudServer).noquote()
                << "Disk Full:" << TDiskSpace::fullText(folder, free, QCoreApplication::applicationName());
            break;
        }
    }
    QString error;
    // its lock files and port are free again once it is gone
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (launch(&error)) {
            emit restarted();
            return;
        }
        QThread::msleep(200);
    }
    qCCritical(lcCloudServer).noquote() << "the database engine cannot be started again:" << error;
}

// May be called at any time, also twice or before the first start: without a process it only sets
// the flag.
void TEngineServer::stop()
{
    m_stopping = true;
    if (!m_process)
        return;
    // Cut before the engine is ended, so that its finished signal does not reach died() and start
    // it again.
    disconnect(m_process, nullptr, this, nullptr);
    if (m_process->state() != QProcess::NotRunning) {
        QElapsedTimer took;
        took.start();
        m_process->terminate();
        // The engine gets 1500 ms to end by itself and is then killed; the second wait collects
        // the ended process before it is deleted.
        if (!m_process->waitForFinished(kStopMsecs)) {
            m_process->kill();
            m_process->waitForFinished(kStopMsecs);
        }
        qCInfo(lcCloudServer).noquote() << QStringLiteral("engine stopped in %1 ms").arg(took.elapsed());
    }
    delete m_process;
    m_process = nullptr;
    // Zero tells callers that no engine is there; the lock is taken only now, so they are not held
    // up during the waits above.
    QMutexLocker lock(&m_mutex);
    m_port = 0;
    m_pid = 0;
}
