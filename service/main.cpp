// Runs the stand-in cloud service on 127.0.0.1 over a copy of a school database.
#include "service/cloudserver.h"

#include "service/demoschool.h"
#include "service/engineserver.h"

#include "core/diskspace.h"
#include "platform/shutdownsignals.h"
#include "platform/firebird/fbclient.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryFile>
#include <QTextStream>
#include <QTimer>
#include <QUrl>

#include <dirent.h>
#include <fcntl.h>

namespace {

// The program started against the service takes none of the service's open
// files (its database and the engine's lock files, opened without
// close-on-exec): a service started again on the folder while the program
// runs would find them held. Marked in the service itself, just before the
// start: a QProcess of its own with a child set-up would fork the whole
// process, engine included, where the plain one does not.
void keepDescriptorsFromPrograms()
{
    DIR *dir = ::opendir("/proc/self/fd");
    if (!dir)
        return;
    const int own = ::dirfd(dir);
    while (const dirent *entry = ::readdir(dir)) {
        bool ok = false;
        const int fd = QByteArray(entry->d_name).toInt(&ok);
        if (!ok || fd < 3 || fd == own)
            continue;
        const int flags = ::fcntl(fd, F_GETFD);
        if (flags >= 0 && !(flags & FD_CLOEXEC))
            ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    }
    ::closedir(dir);
}

// The port a program run on the folder was given last, when it is free:
// a running program then finds its service again.
quint16 lastProgramPort(const QString &runFolder)
{
    const QString ini = TDemoSchool::userIniPath(runFolder);
    if (!QFile::exists(ini))
        return 0;
    const QUrl host(QSettings(ini, QSettings::IniFormat).value(QStringLiteral("database/cloudHost")).toString());
    const int port = host.port();
    if (port <= 0 || port > 65535)
        return 0;
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, quint16(port)))
        return 0;
    return quint16(port);
}

// The nearest folder of path that is there.
QString existingFolder(const QString &path)
{
    QString folder = QFileInfo(path).absoluteFilePath();
    while (!QFileInfo(folder).isDir() && QFileInfo(folder).absolutePath() != folder)
        folder = QFileInfo(folder).absolutePath();
    return folder;
}

// Each folder the service and its engine write (the school, the engine's
// lock and temporary files) is made, has room and takes a file, before the
// first attach: on a full disk the engine ends with a bus error.
bool checkFolders(const QStringList &folders, QString &error)
{
    for (const QString &folder : folders) {
        const QString existing = existingFolder(folder);
        const qint64 free = TDiskSpace::freeBytes(existing);
        if (free >= 0 && free < TDiskSpace::minimumFreeBytes) {
            error = QStringLiteral("Disk Full: ")
                    + TDiskSpace::fullText(existing, free, QCoreApplication::applicationName());
            return false;
        }
        if (!QDir().mkpath(folder)) {
            error = QStringLiteral("Cannot make the folder %1.").arg(QDir::toNativeSeparators(folder));
            return false;
        }
        QTemporaryFile probe(folder + QStringLiteral("/.write-check-XXXXXX"));
        if (!probe.open() || probe.write("x", 1) != 1 || !probe.flush()) {
            error = QStringLiteral("Cannot write in the folder %1: %2")
                        .arg(QDir::toNativeSeparators(folder), probe.errorString());
            return false;
        }
    }
    return true;
}

// The database bundle the school is brought up to date from: beside the
// installed service, else the build's.
QString bundlePath()
{
    const QString installed = QCoreApplication::applicationDirPath() + QStringLiteral("/database.rcc");
    return QFile::exists(installed) ? installed : QStringLiteral(SELVANE_BINARY_DIR "/database/database.rcc");
}

// How long a program started by the service has to close after a signal.
constexpr int kProgramCloseMsecs = 10000;
constexpr unsigned kEngineShutdownMsecs = 2000;

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("selvane-cloudserver"));
    QLoggingCategory::setFilterRules(QStringLiteral("selvane.cloudserver.info=true"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stand-in cloud service on 127.0.0.1"));
    parser.addHelpOption();
    // installed, the supplied database lies beside the service
    QString suppliedDatabase = QCoreApplication::applicationDirPath() + QStringLiteral("/korvun5.fdb");
    if (!QFile::exists(suppliedDatabase))
        suppliedDatabase = QStringLiteral(SELVANE_BINARY_DIR "/database/korvun5.fdb");
    const QCommandLineOption database(QStringLiteral("database"), QStringLiteral("School database to copy."),
                                      QStringLiteral("file"), suppliedDatabase);
    const QCommandLineOption work(QStringLiteral("work-dir"), QStringLiteral("Folder of the served copy."),
                                  QStringLiteral("folder"), QDir::tempPath() + QStringLiteral("/selvane-cloudserver"));
    const QCommandLineOption fresh(QStringLiteral("fresh"), QStringLiteral("Replace the served copy."));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port (default 8443)."),
                                  QStringLiteral("port"), QStringLiteral("8443"));
    const QCommandLineOption school(QStringLiteral("school"), QStringLiteral("School code."),
                                    QStringLiteral("code"), QStringLiteral("DEMO"));
    const QCommandLineOption plain(QStringLiteral("plain"), QStringLiteral("Plain HTTP instead of HTTPS."));
    const QCommandLineOption certs(QStringLiteral("cert-dir"), QStringLiteral("Folder with server.crt and server.key."),
                                   QStringLiteral("folder"), QStringLiteral(SELVANE_CERT_DIR));
    const QCommandLineOption runFolder(QStringLiteral("run-folder"),
                                       QStringLiteral("Folder of a program run: settings, data and the school copy "
                                                      "(without --program: serve that copy to a program that runs)."),
                                       QStringLiteral("folder"));
    const QCommandLineOption program(QStringLiteral("program"),
                                     QStringLiteral("Program to start against the service (plain HTTP, free port); "
                                                    "the service stops when it ends."),
                                     QStringLiteral("file"));
    const QCommandLineOption noTextCheck(QStringLiteral("no-statement-check"),
                                         QStringLiteral("Leave out the text check of statements: the engine's "
                                                        "rights alone decide."));
    parser.addOptions({database, work, fresh, port, school, plain, certs, runFolder, program, noTextCheck});
    parser.addPositionalArgument(QStringLiteral("arguments"), QStringLiteral("Arguments for the program."));
    parser.process(app);

    QTextStream err(stderr);
    const bool runProgram = parser.isSet(program);
    if (runProgram && !parser.isSet(runFolder)) {
        err << "--program needs --run-folder\n";
        return 2;
    }
    const bool onRunFolder = parser.isSet(runFolder);
    const QString run = QDir(parser.value(runFolder)).absolutePath();
    const QString workDir = onRunFolder ? run + QStringLiteral("/school") : parser.value(work);
    // A run killed hard leaves its lock files here; they block no later start.
    if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK") || onRunFolder)
        qputenv("FIREBIRD_LOCK", QFile::encodeName(workDir + QStringLiteral("/lock")));
    if (qEnvironmentVariableIsEmpty("FIREBIRD_TMP") || onRunFolder)
        qputenv("FIREBIRD_TMP", QFile::encodeName(workDir + QStringLiteral("/tmp")));
    QString error;
    QStringList written{workDir, QFile::decodeName(qgetenv("FIREBIRD_LOCK")), QFile::decodeName(qgetenv("FIREBIRD_TMP"))};
    if (runProgram)
        written.prepend(run);
    if (!checkFolders(written, error)) {
        err << error << "\n";
        return 1;
    }
    const QString served = workDir + QStringLiteral("/school.fdb");
    // an engine a killed service left running still holds the school
    TEngineServer::stopStale(workDir + QStringLiteral("/engine"));
    QList<TDemoLogin> logins;
    const auto progress = [&err](const QString &line) {
        err << line << "\n";
        err.flush();
    };
    if (!TDemoSchool::prepare(parser.value(database), served, parser.isSet(fresh), logins, error, bundlePath(),
                              progress)) {
        err << "Cannot prepare the school database: " << error << "\n";
        return 1;
    }

    TCloudServerConfig config;
    config.databasePath = served;
    config.schoolCode = parser.value(school);
    config.programs.append({{QStringLiteral("programid"), QStringLiteral("1")}});
    config.contentFiles = TDemoSchool::contentFiles();
    // the library's recordings come from the school's own media server
    config.ownMediaServer = true;
    if (onRunFolder)
        config.sessionFile = workDir + QStringLiteral("/sessions");
    // the engine alone opens the school from here on
    config.engineFolder = workDir + QStringLiteral("/engine");
    config.shareDatabase = false;
    config.checkStatements = !parser.isSet(noTextCheck);
    if (!parser.isSet(plain) && !onRunFolder) {
        config.certificateFile = parser.value(certs) + QStringLiteral("/server.crt");
        config.keyFile = parser.value(certs) + QStringLiteral("/server.key");
    }
    TShutdownSignals shutdown;
    TCloudServer server(config);
    const quint16 wanted = onRunFolder && !parser.isSet(port) ? lastProgramPort(run) : quint16(parser.value(port).toUInt());
    if (!server.start(wanted, &error)) {
        err << "Cannot start: " << error << "\n";
        return 1;
    }
    err << "Serving school " << config.schoolCode << " on " << (server.isSsl() ? "https" : "http")
        << "://127.0.0.1:" << server.serverPort() << "/httpibase/\n";
    err.flush();

    // The passwords of this start, shown once on this terminal only.
    QTextStream out(stdout);
    out << "School code: " << config.schoolCode << "\n";
    for (const TDemoLogin &login : logins)
        out << TDemoSchool::loginLine(login) << "\n";
    out.flush();

    // SIGTERM, SIGINT and SIGHUP end the service with its database closed; the
    // embedded engine's own handlers (put in by the first attach) would close
    // the database and leave the service listening. A program it started is
    // asked to close first and is served while it does.
    shutdown.install();
    QProcess child;
    QObject::connect(&shutdown, &TShutdownSignals::shutdownRequested, &app, [&app, &child](int) {
        if (child.state() == QProcess::NotRunning) {
            app.exit(0);
            return;
        }
        child.terminate();
        QTimer::singleShot(kProgramCloseMsecs, &child, [&child] { child.kill(); });
    });
    if (runProgram) {
        if (!TDemoSchool::writeProgramSettings(run, config.schoolCode, server.serverPort(), error)
            || !TDemoSchool::placeLocalDatabase(run, parser.value(database), error)) {
            err << error << "\n";
            return 1;
        }
        child.setProcessEnvironment(TDemoSchool::programEnvironment(run));
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        QObject::connect(&child, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &app,
                         [&app](int code, QProcess::ExitStatus status) {
                             app.exit(status == QProcess::NormalExit ? code : 1);
                         });
        QObject::connect(&child, &QProcess::errorOccurred, &app, [&app, &child, &err](QProcess::ProcessError e) {
            if (e == QProcess::FailedToStart) {
                err << "Cannot start " << child.program() << "\n";
                err.flush();
                app.exit(1);
            }
        });
        keepDescriptorsFromPrograms();
        child.start(parser.value(program), parser.positionalArguments());
    }
    const int code = app.exec();
    // its attachments closed and its engine stopped before the client library ends
    server.shutdown();
    // The engine ends the attachments itself: a detach of its own after a
    // signal could spin in the engine's shared memory instead of ending.
    fb::shutdownEngine(kEngineShutdownMsecs);
    return code;
}
