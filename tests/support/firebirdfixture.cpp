/*
 * Builds throwaway embedded Firebird databases and hands out QIBASE connections to them. Creation
 * takes one of two routes: isql creates an empty file and runs DDL or scripts on it, or a ready
 * project database is copied into the fixture's folder; both end by opening the main connection.
 * Constructing a fixture sets the process-wide Firebird environment first, because the engine must
 * find its lock and temporary folders there before the first attachment. Failures come back as
 * false, with the text kept in m_error, while a connection name unique in the process keeps
 * fixtures apart in Qt's connection registry.
 */
#include "tests/support/firebirdfixture.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest/QTest>

namespace {
// Numbers the connection names of all fixtures in the process: the first gets "fixture0", the next
// "fixture1".
QAtomicInt g_counter;

// Created on first use and removed when the process's statics are destroyed, so the lock folder
// and the shared project copy outlive each single fixture.
QTemporaryDir &envDir()
{
    static QTemporaryDir dir;
    return dir;
}
}

// Runs its body once per process, however many fixtures are made; later calls return at the flag,
// so the paths stay the same for an engine that is already loaded.
void TFirebirdFixture::prepareEnvironment()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const QString base = envDir().path();
    QDir().mkpath(base + QStringLiteral("/lock"));
    QDir().mkpath(base + QStringLiteral("/tmp"));
    qputenv("FIREBIRD_LOCK", QFile::encodeName(base + QStringLiteral("/lock")));
    qputenv("FIREBIRD_TMP", QFile::encodeName(base + QStringLiteral("/tmp")));
    shareWithServedEngines(base + QStringLiteral("/engine"));
}

// Builds a private Firebird root: the installed plugins, character sets and messages are linked
// in, and just the configuration file is new. FIREBIRD is set last, so when no installation is
// found, or the folder or the configuration cannot be written, the variable stays as it was.
void TFirebirdFixture::shareWithServedEngines(const QString &root)
{
    // The school service's engine (a process of its own) serves the files a
    // test opens here as well: both engines share them through the lock
    // folder, which the engine's exclusive mode would not allow.
    QString installed;
    // The first candidate with a plugins folder wins; the later ones are then skipped by the
    // isEmpty() test.
    for (const char *candidate : {"/usr/lib/x86_64-linux-gnu/firebird/3.0", "/usr/lib/aarch64-linux-gnu/firebird/3.0",
                                  "/usr/lib/firebird/3.0"})
        if (installed.isEmpty() && QFileInfo::exists(QLatin1String(candidate) + QStringLiteral("/plugins")))
            installed = QLatin1String(candidate);
    if (installed.isEmpty() || !QDir().mkpath(root))
        return;
    for (const char *name : {"plugins", "intl", "firebird.msg"})
        QFile::link(installed + QLatin1Char('/') + QLatin1String(name), root + QLatin1Char('/') + QLatin1String(name));
    QFile conf(root + QStringLiteral("/firebird.conf"));
    if (!conf.open(QIODevice::WriteOnly))
        return;
    conf.write("ServerMode = SuperClassic\nUdfAccess = None\n");
    conf.close();
    qputenv("FIREBIRD", QFile::encodeName(root));
}

QString TFirebirdFixture::isqlPath()
{
    return QStringLiteral(SELVANE_ISQL);
}

TFirebirdFixture::TFirebirdFixture()
{
    prepareEnvironment();
    m_path = m_dir.path() + QStringLiteral("/test.fdb");
    // The counter is atomic, so fixtures made in different threads still get different names.
    m_connectionName = QStringLiteral("fixture%1").arg(g_counter.fetchAndAddRelaxed(1));
}

// Closes the connections before the members go, since m_dir deletes the database file when it is
// destroyed after this body. Each handle from database() is a temporary that is gone by the next
// statement, because removeDatabase() warns about a connection still in use while a handle to it
// exists.
TFirebirdFixture::~TFirebirdFixture()
{
    for (const QString &name : qAsConst(m_extraConnections)) {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    // A fixture that failed before openMain() has no main connection to remove.
    if (QSqlDatabase::contains(m_connectionName)) {
        QSqlDatabase::database(m_connectionName, false).close();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
}

// Feeds the text to isql on its standard input and waits for it to end. On failure the whole
// output becomes m_error.
bool TFirebirdFixture::runIsql(const QStringList &args, const QByteArray &input, QString *output)
{
    QProcess p;
    // Error messages arrive in their place among the normal output, so m_error shows what came
    // before them.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(isqlPath(), args);
    if (!p.waitForStarted(10000)) {
        m_error = QStringLiteral("cannot start %1").arg(isqlPath());
        return false;
    }
    p.write(input);
    // The end of input is what makes isql leave once it has run the statements.
    p.closeWriteChannel();
    p.waitForFinished(120000);
    const QString out = QString::fromUtf8(p.readAll());
    if (output)
        *output = out;
    // The callers pass -b, with which isql stops at the first failing statement and exits with a
    // non-zero code.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        m_error = out;
        return false;
    }
    return true;
}

// No database is named on the command line, as the file does not exist yet; the script's own
// CREATE DATABASE makes it.
bool TFirebirdFixture::createFile()
{
    const QByteArray sql = QStringLiteral("SET SQL DIALECT 3;\nCREATE DATABASE '%1' USER 'SYSDBA' "
                                          "PAGE_SIZE 8192 DEFAULT CHARACTER SET UTF8;\n")
                               .arg(m_path)
                               .toUtf8();
    return runIsql({QStringLiteral("-q"), QStringLiteral("-b")}, sql, nullptr);
}

bool TFirebirdFixture::runScript(const QString &sql, QString *output)
{
    // The character set given with -ch has to match the toUtf8() below. The newline before COMMIT
    // keeps it from being swallowed when the script ends in a "--" comment without a line break.
    return runIsql({QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("-ch"),
                    QStringLiteral("UTF8"), QStringLiteral("-user"), QStringLiteral("SYSDBA"), m_path},
                   sql.toUtf8() + "\nCOMMIT;\n", output);
}

QSqlDatabase TFirebirdFixture::openFile(const QString &connectionName, const QString &path, QString *error)
{
    // The name stays registered even when opening fails, so whoever calls this also has to remove
    // the connection.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), connectionName);
    db.setDatabaseName(path);
    db.setUserName(QStringLiteral("SYSDBA"));
    db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
    if (!db.open() && error)
        *error = db.lastError().text();
    return db;
}

bool TFirebirdFixture::openMain()
{
    return openFile(m_connectionName, m_path, &m_error).isOpen();
}

// Blank DDL skips the second isql run. The connection is opened last, when isql has finished with
// the file.
bool TFirebirdFixture::create(const QString &ddl)
{
    if (!createFile())
        return false;
    if (!ddl.trimmed().isEmpty() && !runScript(ddl))
        return false;
    return openMain();
}

bool TFirebirdFixture::createFromScripts(const QStringList &scripts)
{
    if (!createFile())
        return false;
    for (const QString &script : scripts) {
        const QString path = QDir::isAbsolutePath(script)
                                 ? script
                                 : QStringLiteral(SELVANE_SOURCE_DIR "/") + script;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            m_error = QStringLiteral("cannot read %1").arg(path);
            return false;
        }
        if (!runScript(QString::fromUtf8(f.readAll()))) {
            // Puts the script's path before isql's output, so that a failure in a long list shows
            // which file caused it.
            m_error = path + QStringLiteral(": ") + m_error;
            return false;
        }
    }
    return openMain();
}

QStringList TFirebirdFixture::projectScripts()
{
    QStringList out;
    // The folder order matters: procedures and content build on the tables of the schema.
    for (const char *sub : {"schema", "procedures", "content"}) {
        QDir dir(QStringLiteral(SELVANE_SOURCE_DIR "/database/sql/") + QLatin1String(sub));
        // Sorting is by character, not by number: "10_a.sql" would run before "9_a.sql".
        const QStringList names = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
        for (const QString &n : names)
            out << dir.filePath(n);
    }
    return out;
}

// The project's database is built once: the build's own korvun5.fdb when it
// is newer than every script, else a copy made by the first fixture of the
// process. Each fixture then starts from a copy of it.
QString TFirebirdFixture::projectTemplate()
{
    // Set on success alone, so a failed build is tried again by the next caller.
    static QString path;
    if (!path.isEmpty())
        return path;
    const QStringList scripts = projectScripts();
    QDateTime newest;
    for (const QString &script : scripts)
        newest = qMax(newest, QFileInfo(script).lastModified());
    const QFileInfo built(QStringLiteral(SELVANE_BINARY_DIR "/database/korvun5.fdb"));
    // One script changed after the build is enough to make the built file too old, as it is
    // compared with the newest of them.
    if (built.exists() && built.lastModified() >= newest) {
        path = built.filePath();
        return path;
    }
    // The maker's folder disappears when this function returns, so its database is copied to
    // envDir(), which stays.
    TFirebirdFixture maker;
    if (!maker.createFromScripts(scripts)) {
        qWarning("project database: %s", qPrintable(maker.lastError()));
        return QString();
    }
    // The file must not be attached while it is copied, or the copy could miss pages not yet
    // written.
    maker.database().close();
    const QString copy = envDir().path() + QStringLiteral("/project.fdb");
    if (!QFile::copy(maker.databasePath(), copy))
        return QString();
    path = copy;
    return path;
}

bool TFirebirdFixture::createFromProjectScripts(const QString &extraDdl)
{
    prepareEnvironment();
    const QString source = projectTemplate();
    if (source.isEmpty()) {
        m_error = QStringLiteral("cannot build the project database");
        return false;
    }
    // QFile::copy() refuses to overwrite an existing file.
    QFile::remove(m_path);
    if (!QFile::copy(source, m_path)) {
        m_error = QStringLiteral("cannot copy %1").arg(source);
        return false;
    }
    // The copy takes over the permissions of its source, which may be read-only; the engine needs
    // to write to it.
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    if (!extraDdl.trimmed().isEmpty() && !runScript(extraDdl))
        return false;
    return openMain();
}

// Passing false returns the handle as it is, without trying to open a closed connection.
QSqlDatabase TFirebirdFixture::database() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

QSqlDatabase TFirebirdFixture::openConnection(const QString &suffix)
{
    const QString name = m_connectionName + QLatin1Char('_') + suffix;
    QSqlDatabase db = openFile(name, m_path, &m_error);
    // Noted even when opening failed, since the name is registered all the same and the destructor
    // has to remove it.
    m_extraConnections << name;
    return db;
}

QStringList queryRows(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        return {QStringLiteral("ERROR ") + q.lastError().text()};
    QStringList out;
    while (q.next()) {
        QStringList cells;
        // A row of 1, null and an empty string becomes "1|NULL|", so null and empty stay distinct.
        for (int i = 0; i < q.record().count(); ++i)
            cells << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}
