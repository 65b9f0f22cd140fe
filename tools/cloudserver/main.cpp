// Runs the stand-in cloud service on 127.0.0.1 over a copy of a school database.
#include "tools/cloudserver/cloudserver.h"

#include "drills/base/taskresult.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

namespace {
// Gives a school without users one student and one teacher, both with the same password. A G_USER
// table that already has rows is left alone and counts as success, so this can run at every start.
// On failure error holds the text of the database or of the task result.
bool addDemoUsers(const QString &path, const QString &password, QString &error)
{
    const QString name = QStringLiteral("cloudserver_setup");
    bool ok = true;
    {
        // A named connection of its own, confined to this block: the database and query objects
        // must be destroyed before removeDatabase() below, or Qt warns that the connection is
        // still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), name);
        db.setDatabaseName(path);
        db.setUserName(QStringLiteral("SYSDBA"));
        db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
        if (!db.open()) {
            error = db.lastError().text();
            ok = false;
        } else {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("select count(*) from G_USER")) && q.next() && q.value(0).toInt() == 0) {
                TTaskResult r;
                // The teacher is tried only after the student was added, so r describes the step
                // that failed.
                ok = TCloudServer::addUser(r, db, 1000000, QStringLiteral("student"), password, 0,
                                           QStringLiteral("Demo"), QStringLiteral("Student"), {1, 2})
                     && TCloudServer::addUser(r, db, 1000001, QStringLiteral("teacher"), password, 1,
                                              QStringLiteral("Demo"), QStringLiteral("Teacher"), {1, 2});
                if (!ok)
                    error = r.text();
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}
}

// Prepares the served copy, then its users, then the server, and stays in the event loop. Each
// step needs the one before it; a failure prints its reason and ends with 1.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("selvane-cloudserver"));
    QLoggingCategory::setFilterRules(QStringLiteral("selvane.cloudserver.info=true"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stand-in cloud service on 127.0.0.1"));
    parser.addHelpOption();
    // The default path is joined from a build-time folder and a fixed file name; the file is read
    // only when a copy has to be made.
    const QCommandLineOption database(QStringLiteral("database"), QStringLiteral("School database to copy."),
                                      QStringLiteral("file"),
                                      QStringLiteral(SELVANE_BINARY_DIR "/database/korvun5.fdb"));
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
    const QCommandLineOption demoPassword(QStringLiteral("demo-password"),
                                          QStringLiteral("Password of the demo users of an empty school."),
                                          QStringLiteral("password"), QStringLiteral("selvane"));
    parser.addOptions({database, work, fresh, port, school, plain, certs, demoPassword});
    // Ends the program by itself on --help or an unknown option, before any folder or file is
    // touched.
    parser.process(app);

    QTextStream err(stderr);
    const QString workDir = parser.value(work);
    // Creates the work folder along with its subfolder, so the database copy further down has a
    // place to go.
    QDir().mkpath(workDir + QStringLiteral("/lock"));
    QDir().mkpath(workDir + QStringLiteral("/tmp"));
    // A value already set in the environment wins. Both variables have to be in place before
    // addDemoUsers() opens the first Firebird connection in this process.
    if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK"))
        qputenv("FIREBIRD_LOCK", QFile::encodeName(workDir + QStringLiteral("/lock")));
    if (qEnvironmentVariableIsEmpty("FIREBIRD_TMP"))
        qputenv("FIREBIRD_TMP", QFile::encodeName(workDir + QStringLiteral("/tmp")));
    const QString served = workDir + QStringLiteral("/school.fdb");
    // QFile::copy() does not overwrite an existing file, so the old copy has to be removed first.
    if (parser.isSet(fresh))
        QFile::remove(served);
    // Without --fresh an existing copy is served again with the changes made to it, and --database
    // has no effect.
    if (!QFile::exists(served)) {
        if (!QFile::copy(parser.value(database), served)) {
            err << "Cannot copy " << parser.value(database) << " to " << served << "\n";
            return 1;
        }
        // The copy takes over the permissions of its source, so a read-only original would give a
        // database that cannot be written. This grants the owner both rights and drops those of
        // everyone else.
        QFile::setPermissions(served, QFile::ReadOwner | QFile::WriteOwner);
    }
    QString error;
    if (!addDemoUsers(served, parser.value(demoPassword), error)) {
        err << "Cannot prepare the school database: " << error << "\n";
        return 1;
    }

    TCloudServerConfig config;
    config.databasePath = served;
    config.schoolCode = parser.value(school);
    config.programs.append({{QStringLiteral("programid"), QStringLiteral("1")}});
    // With --plain neither file name is filled in; otherwise both files are expected under these
    // fixed names in the certificate folder.
    if (!parser.isSet(plain)) {
        config.certificateFile = parser.value(certs) + QStringLiteral("/server.crt");
        config.keyFile = parser.value(certs) + QStringLiteral("/server.key");
    }
    TCloudServer server(config);
    if (!server.start(quint16(parser.value(port).toUInt()), &error)) {
        err << "Cannot start: " << error << "\n";
        return 1;
    }
    // The port is asked of the running server rather than taken from the option.
    err << "Serving school " << config.schoolCode << " on " << (server.isSsl() ? "https" : "http")
        << "://127.0.0.1:" << server.serverPort() << "/httpibase/\n";
    // exec() blocks until the program quits, so the buffered address would not show up without
    // this flush.
    err.flush();
    return app.exec();
}
