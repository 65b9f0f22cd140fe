#include "tests/support/firebirdfixture.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QtTest/QTest>

namespace {
QAtomicInt g_counter;

QTemporaryDir &envDir()
{
    static QTemporaryDir dir;
    return dir;
}
}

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
}

QString TFirebirdFixture::isqlPath()
{
    return QStringLiteral(SELVANE_ISQL);
}

TFirebirdFixture::TFirebirdFixture()
{
    prepareEnvironment();
    m_path = m_dir.path() + QStringLiteral("/test.fdb");
    m_connectionName = QStringLiteral("fixture%1").arg(g_counter.fetchAndAddRelaxed(1));
}

TFirebirdFixture::~TFirebirdFixture()
{
    for (const QString &name : qAsConst(m_extraConnections)) {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    if (QSqlDatabase::contains(m_connectionName)) {
        QSqlDatabase::database(m_connectionName, false).close();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
}

bool TFirebirdFixture::runIsql(const QStringList &args, const QByteArray &input, QString *output)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(isqlPath(), args);
    if (!p.waitForStarted(10000)) {
        m_error = QStringLiteral("cannot start %1").arg(isqlPath());
        return false;
    }
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(120000);
    const QString out = QString::fromUtf8(p.readAll());
    if (output)
        *output = out;
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        m_error = out;
        return false;
    }
    return true;
}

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
    return runIsql({QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("-ch"),
                    QStringLiteral("UTF8"), QStringLiteral("-user"), QStringLiteral("SYSDBA"), m_path},
                   sql.toUtf8() + "\nCOMMIT;\n", output);
}

bool TFirebirdFixture::openMain()
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_connectionName);
    db.setDatabaseName(m_path);
    db.setUserName(QStringLiteral("SYSDBA"));
    db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
    if (!db.open()) {
        m_error = db.lastError().text();
        return false;
    }
    return true;
}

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
            m_error = path + QStringLiteral(": ") + m_error;
            return false;
        }
    }
    return openMain();
}

QStringList TFirebirdFixture::projectScripts()
{
    QStringList out;
    for (const char *sub : {"schema", "procedures", "content"}) {
        QDir dir(QStringLiteral(SELVANE_SOURCE_DIR "/database/sql/") + QLatin1String(sub));
        const QStringList names = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
        for (const QString &n : names)
            out << dir.filePath(n);
    }
    return out;
}

bool TFirebirdFixture::createFromProjectScripts(const QString &extraDdl)
{
    QStringList scripts = projectScripts();
    if (!createFromScripts(scripts))
        return false;
    if (!extraDdl.trimmed().isEmpty()) {
        database().close();
        if (!runScript(extraDdl))
            return false;
        return database().open();
    }
    return true;
}

QSqlDatabase TFirebirdFixture::database() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

QSqlDatabase TFirebirdFixture::openConnection(const QString &suffix)
{
    const QString name = m_connectionName + QLatin1Char('_') + suffix;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), name);
    db.setDatabaseName(m_path);
    db.setUserName(QStringLiteral("SYSDBA"));
    db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
    if (!db.open())
        m_error = db.lastError().text();
    m_extraConnections << name;
    return db;
}
