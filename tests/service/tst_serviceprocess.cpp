// The service as a process: it ends on a signal with its database closed, the
// program it starts holds none of its files, a service started again on the
// run folder while the program runs takes the program's pending save, the
// school it serves is brought up to date and keeps its own changes, and a
// start it cannot make is told.
#include "database/cloudconnections.h"
#include "database/clouddriver.h"
#include "database/cloudui.h"
#include "database/upgrade.h"
#include "core/resources.h"
#include "core/utilities.h"
#include "core/versions.h"
#include "tests/support/firebirdfixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <functional>
#include <memory>

namespace {

const QString kService = QStringLiteral(SELVANE_CLOUDSERVER);

// A service process on a run folder, read until it serves.
struct Service
{
    QProcess process;
    QByteArray out, err;
    quint16 port = 0;

    bool start(const QString &run, const QStringList &more = {})
    {
        return startWith(QStringList{QStringLiteral("--run-folder"), run} + more);
    }
    // Started with the arguments; false when it does not come to serve.
    bool startWith(const QStringList &arguments, const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
    {
        process.setProgram(kService);
        process.setArguments(arguments);
        process.setProcessEnvironment(environment);
        process.start();
        if (!process.waitForStarted(10000))
            return false;
        QElapsedTimer timer;
        timer.start();
        const QRegularExpression serving(QStringLiteral("Serving school \\w+ on http://127.0.0.1:(\\d+)/"));
        while (timer.elapsed() < 120000 && process.state() == QProcess::Running) {
            process.waitForReadyRead(200);
            out += process.readAllStandardOutput();
            err += process.readAllStandardError();
            const QRegularExpressionMatch m = serving.match(QString::fromUtf8(err));
            if (m.hasMatch() && out.contains("Teacher")) {
                port = quint16(m.captured(1).toUInt());
                return true;
            }
        }
        return false;
    }
    // The status it ends with of itself.
    int finish()
    {
        if (process.state() != QProcess::NotRunning && !process.waitForFinished(120000))
            return -1;
        out += process.readAllStandardOutput();
        err += process.readAllStandardError();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : 128;
    }
    QString teacherLogin(QString &password) const { return loginOf(QStringLiteral("Teacher"), password); }
    QString loginOf(const QString &role, QString &password) const
    {
        const QRegularExpressionMatch m =
            QRegularExpression(role + QStringLiteral(" \\(.*\\): login name \"([^\"]+)\", password (\\S+)"))
                .match(QString::fromUtf8(out));
        password = m.captured(2);
        return m.captured(1);
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/httpibase/").arg(port); }
    ~Service()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(10000);
        }
    }
};

QList<int> childrenOf(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
    QList<int> pids;
    if (file.open(QIODevice::ReadOnly))
        for (const QByteArray &p : file.readAll().split(' '))
            if (p.trimmed().toInt() > 0)
                pids << p.trimmed().toInt();
    return pids;
}

bool waitFor(const std::function<bool()> &condition, int msecs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > msecs)
            return false;
        QTest::qWait(50);
    }
    return true;
}

// The pid of the program the service started, once it runs.
int programOf(const Service &service)
{
    int pid = 0;
    waitFor([&] {
        // the program: not the service's database engine, and past its exec
        // (a child not yet past it is the service's copy, its files open)
        pid = 0;
        for (int child : childrenOf(service.process.processId())) {
            const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(child)).canonicalFilePath();
            if (!exe.isEmpty() && !exe.endsWith(QLatin1String("/firebird"))
                && exe != QFileInfo(kService).canonicalFilePath())
                pid = child;
        }
        return pid != 0;
    }, 10000);
    return pid;
}

// Answers the retry box by starting a new service on the run folder.
class RestartingUi : public ICloudUi
{
public:
    std::function<bool()> onRetry;
    int retries = 0;
    bool askRetry(const QString &, const QString &, const QString &) override
    {
        ++retries;
        return retries == 1 && onRetry && onRetry();
    }
    void showSessionTimeout(const QString &, const QString &message) override { timeouts << message; }
    bool longTaskActive() override { return false; }
    QObject *cancelSource() override { return nullptr; }
    void armProgress(const QString &) override {}
    void showProgress() override {}
    void hideProgress() override {}
    QStringList timeouts;
};

// A cloud connection of the program as a login of the service, open or not.
struct Login
{
    Login(const Service &service, const QString &role, const QString &name)
        : name(name)
    {
        QString password;
        const QString login = service.loginOf(role, password);
        db = TCloudConnections::addCloudConnection(name, QStringLiteral("DEMO"), login, password, 1, false,
                                                   service.url());
        db.open();
        if (auto *driver = qobject_cast<THttpIBase::Driver *>(db.driver()))
            result = driver->lastTaskResult();
    }
    ~Login()
    {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
    QString value(const QString &sql)
    {
        QSqlQuery q(db);
        if (!q.exec(sql) || !q.next())
            return QStringLiteral("ERROR ") + q.lastError().text();
        return q.value(0).toString().trimmed();
    }
    QString name;
    QSqlDatabase db;
    TTaskResult result;
};

// The number of rows of each table, in a database no one has open.
QMap<QString, int> rowCounts(const QString &path, const QStringList &tables)
{
    QMap<QString, int> counts;
    {
        QSqlDatabase db = TFirebirdFixture::openFile(QStringLiteral("counts"), path);
        for (const QString &table : tables)
            counts[table] = queryRows(db, QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).value(0).toInt();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("counts"));
    return counts;
}

const QString kBundle = QStringLiteral(SELVANE_BINARY_DIR "/database/database.rcc");
const QString kSupplied = QStringLiteral(SELVANE_BINARY_DIR "/database/korvun5.fdb");

// A small file system mounted over a folder while in scope (root only).
struct SmallDisk
{
    SmallDisk(const QString &where, const QString &options) : path(where)
    {
        QDir().mkpath(path);
        mounted = QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                                               QStringLiteral("-o"), options, QStringLiteral("tmpfs"),
                                                               path})
                  == 0;
    }
    ~SmallDisk()
    {
        if (mounted)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), path});
    }
    // Writes until the disk takes no more.
    void fill() const
    {
        QFile filler(path + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly))
            return;
        const QByteArray block(64 * 1024, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    QString path;
    bool mounted = false;
};

} // namespace

class tst_ServiceProcess : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Schools to serve, made in initTestCase.
    QString m_previous, m_generated, m_newer;

private slots:
    void initTestCase();
    void endsOnSignal_data();
    void endsOnSignal();
    void restartsUnderARunningProgram();
    void schoolIsBroughtUpToDate_data();
    void schoolIsBroughtUpToDate();
    void newerSchoolIsRefused();
    void restartKeepsTheSchoolsChanges();
    void startRefused_data();
    void startRefused();
};

void tst_ServiceProcess::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // a school of the previous content version, as tests of the upgrade make older schools
    {
        TFirebirdFixture older;
        QFile before(QStringLiteral(SELVANE_SOURCE_DIR "/tests/database/sql/reports_11304.sql"));
        QVERIFY(before.open(QIODevice::ReadOnly));
        QVERIFY2(older.createFromProjectScripts(QString::fromUtf8(before.readAll())), qPrintable(older.lastError()));
        TResourceRegistration bundle(kBundle);
        QVERIFY(bundle.isRegistered());
        QSqlDatabase db = older.database();
        QCOMPARE(TDBUpgrade().applyContentUpdate(db, 11305), QString());
        QCOMPARE(queryRows(db, QStringLiteral("SELECT CONTENT_VERSION_NUM FROM G_VERSION")), QStringList{"11305"});
        QCOMPARE(queryRows(db, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = "
                                              "'VIEW_USER_PASSWORD_SET'")),
                 QStringList{"0"});
        db.close();
        m_previous = m_dir.filePath(QStringLiteral("previous.fdb"));
        QVERIFY(QFile::copy(older.databasePath(), m_previous));
    }
    // a school of thousands in small, by the generator of the benchmarks
    m_generated = m_dir.filePath(QStringLiteral("generated.fdb"));
    QCOMPARE(QProcess::execute(QStringLiteral("python3"),
                               {QStringLiteral(SELVANE_SOURCE_DIR "/tools/makeschool.py"), QStringLiteral("--students"),
                                QStringLiteral("12"), QStringLiteral("--classes"), QStringLiteral("2"),
                                QStringLiteral("--practice"), QStringLiteral("300"), QStringLiteral("--course"),
                                QStringLiteral("30"), QStringLiteral("--source"), kSupplied, QStringLiteral("--out"),
                                m_generated}),
             0);
    // a school of a later content than this build has
    {
        TFirebirdFixture later;
        QVERIFY2(later.createFromProjectScripts(QStringLiteral("UPDATE G_VERSION SET CONTENT_VERSION_NUM = 19999;")),
                 qPrintable(later.lastError()));
        later.database().close();
        m_newer = m_dir.filePath(QStringLiteral("newer.fdb"));
        QVERIFY(QFile::copy(later.databasePath(), m_newer));
    }
}


void tst_ServiceProcess::endsOnSignal_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("withProgram");
    QTest::newRow("SIGTERM") << int(SIGTERM) << false;
    QTest::newRow("SIGINT") << int(SIGINT) << false;
    QTest::newRow("SIGTERM with a program") << int(SIGTERM) << true;
    QTest::newRow("SIGINT with a program") << int(SIGINT) << true;
}

void tst_ServiceProcess::endsOnSignal()
{
    QFETCH(int, signal);
    QFETCH(bool, withProgram);
    QTemporaryDir dir;
    const QString run = dir.path() + QStringLiteral("/run");
    int program = 0;
    {
        Service service;
        const QStringList more = withProgram ? QStringList{QStringLiteral("--program"), QStringLiteral("/bin/sleep"),
                                                           QStringLiteral("--"), QStringLiteral("600")}
                                             : QStringList();
        QVERIFY2(service.start(run, more), service.err.constData());
        if (withProgram) {
            program = programOf(service);
            QVERIFY(program > 0);
        }
        // a session is open when the signal comes
        QString password;
        const QString login = service.teacherLogin(password);
        QSqlDatabase db = TCloudConnections::addCloudConnection(QStringLiteral("signal"), QStringLiteral("DEMO"),
                                                                login, password, 1, false, service.url());
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("signal"));

        QElapsedTimer timer;
        timer.start();
        QCOMPARE(::kill(pid_t(service.process.processId()), signal), 0);
        QVERIFY2(service.process.waitForFinished(3000), "the service still runs 3 s after the signal");
        QVERIFY(timer.elapsed() < 3000);
        QCOMPARE(service.process.exitStatus(), QProcess::NormalExit);
        if (!withProgram)
            QCOMPARE(service.process.exitCode(), 0);
        // the program it started was asked to close with it
        if (program > 0)
            QVERIFY(waitFor([&] { return ::kill(program, 0) != 0; }, 3000));
    }
    // closed, not left to the engine: the next service opens the same copy
    Service next;
    QVERIFY2(next.start(run), next.err.constData());
}

void tst_ServiceProcess::restartsUnderARunningProgram()
{
    QTemporaryDir dir;
    const QString run = dir.path() + QStringLiteral("/run");
    Service first;
    QVERIFY2(first.start(run, {QStringLiteral("--program"), QStringLiteral("/bin/sleep"), QStringLiteral("--"),
                               QStringLiteral("600")}),
             first.err.constData());
    const int program = programOf(first);
    QVERIFY(program > 0);
    auto endProgram = qScopeGuard([program] { ::kill(program, SIGKILL); });

    // none of the service's files is open in the program
    const QString school = QDir(run).absoluteFilePath(QStringLiteral("school"));
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(program));
    for (const QString &fd : fds.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System)) {
        const QString target = QFileInfo(fds.filePath(fd)).symLinkTarget();
        QVERIFY2(!target.startsWith(school), qPrintable(QStringLiteral("fd %1 -> %2").arg(fd, target)));
    }

    QString password;
    const QString login = first.teacherLogin(password);
    QSqlDatabase db = TCloudConnections::addCloudConnection(QStringLiteral("restart"), QStringLiteral("DEMO"), login,
                                                            password, 1, false, first.url());
    QVERIFY2(db.open(), qPrintable(db.lastError().text()));
    QSqlQuery who(db);
    QVERIFY(who.exec(QStringLiteral("select USER_NUM from G_USER where upper(LOGIN_NAME) = upper('%1')").arg(login)));
    QVERIFY(who.next());
    const int userNum = who.value(0).toInt();

    // the service goes away while the program runs
    first.process.kill();
    QVERIFY(first.process.waitForFinished(10000));
    QCOMPARE(::kill(program, 0), 0);

    // the save meets no service; Retry comes once a new one serves the folder
    RestartingUi ui;
    Service second;
    ui.onRetry = [&] { return second.start(run); };
    ICloudUi::install(&ui);
    auto uninstall = qScopeGuard([] { ICloudUi::install(nullptr); });
    QVERIFY(db.transaction());
    QSqlQuery save(db);
    QVERIFY(save.exec(QStringLiteral("update G_USER set FIRST_NAME = 'Kept' where USER_NUM = %1").arg(userNum)));
    const bool committed = db.commit();
    QCOMPARE(ui.retries, 1);
    QVERIFY2(second.port == first.port, second.err.constData());
    QVERIFY2(committed, qPrintable(db.lastError().text() + QLatin1Char('\n') + QString::fromUtf8(second.err)));
    QVERIFY(ui.timeouts.isEmpty());

    QSqlQuery check(db);
    QVERIFY(check.exec(QStringLiteral("select FIRST_NAME from G_USER where USER_NUM = %1").arg(userNum)));
    QVERIFY(check.next());
    QCOMPARE(check.value(0).toString().trimmed(), QStringLiteral("Kept"));
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("restart"));
}

// The supplied school, one of the previous version and a generated one: each
// served at its latest, with a line a step on the console, nothing of its own
// lost, and its teacher logged in; the next start runs no step.
void tst_ServiceProcess::schoolIsBroughtUpToDate_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("supplied") << kSupplied;
    QTest::newRow("previous version") << m_previous;
    QTest::newRow("generated") << m_generated;
}

void tst_ServiceProcess::schoolIsBroughtUpToDate()
{
    QFETCH(QString, source);
    // the latest content of the build's versions, a step each the project supplies from the school's
    QVERIFY(loadVersionsDocument(readFileBytes(QStringLiteral(SELVANE_SOURCE_DIR "/database/sql/versions.xml"))));
    int lowest = 0, latest = 0;
    QVERIFY(readVersionsXmlDbVersion(113, lowest, latest));
    int steps = 0;
    {
        QSqlDatabase db = TFirebirdFixture::openFile(QStringLiteral("before"), source);
        const int current = queryRows(db, QStringLiteral("SELECT CONTENT_VERSION_NUM FROM G_VERSION")).value(0).toInt();
        for (int content = current + 1; content <= latest; ++content)
            if (QFile::exists(QStringLiteral(SELVANE_SOURCE_DIR "/database/sql/upgrade_content/%1/tasks.xml").arg(content)))
                ++steps;
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("before"));
    QVERIFY(steps > 0);
    QTemporaryDir work;
    const QStringList tables{"G_USER", "G_CLASS", "G_STATS", "G_COURSE_RESULT", "G_LEVEL", "G_REPORT_XML"};
    QMap<QString, int> expected = rowCounts(source, tables);
    expected["G_USER"] += 3; // the demo users
    const QStringList arguments{QStringLiteral("--database"), source, QStringLiteral("--work-dir"), work.path(),
                                QStringLiteral("--plain"), QStringLiteral("--port"), QStringLiteral("0")};
    {
        Service service;
        QVERIFY2(service.startWith(arguments), service.err.constData());
        QCOMPARE(QString::fromUtf8(service.err).count(QStringLiteral("Bringing the school up to date: content ")), steps);
        Login teacher(service, QStringLiteral("Teacher"), QStringLiteral("upgraded"));
        QVERIFY2(teacher.db.isOpen(), qPrintable(teacher.result.text()));
        // the teacher's login reads whether users have a password
        QCOMPARE(teacher.value(QStringLiteral("select (select p.HAS_PASSWORD from VIEW_USER_PASSWORD_SET p where "
                                              "p.USER_NUM = u.USER_NUM) from G_USER u where u.USER_NUM = 1000001")),
                 QStringLiteral("1"));
        QVERIFY(::kill(pid_t(service.process.processId()), SIGTERM) == 0);
        QCOMPARE(service.finish(), 0);
    }
    const QString served = work.filePath(QStringLiteral("school.fdb"));
    QCOMPARE(rowCounts(served, tables), expected);
    {
        QSqlDatabase db = TFirebirdFixture::openFile(QStringLiteral("versions"), served);
        QCOMPARE(queryRows(db, QStringLiteral("SELECT VERSION_NUM || '|' || CONTENT_VERSION_NUM FROM G_VERSION")),
                 QStringList{QStringLiteral("113|%1").arg(latest)});
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("versions"));
    Service again;
    QVERIFY2(again.startWith(arguments), again.err.constData());
    QVERIFY2(!again.err.contains("Bringing"), again.err.constData());
}

// A school newer than the service is not served, and not changed.
void tst_ServiceProcess::newerSchoolIsRefused()
{
    QTemporaryDir work;
    Service service;
    QVERIFY(!service.startWith({QStringLiteral("--database"), m_newer, QStringLiteral("--work-dir"), work.path(),
                                QStringLiteral("--plain"), QStringLiteral("--port"), QStringLiteral("0")}));
    QCOMPARE(service.finish(), 1);
    QVERIFY2(service.err.contains("The school's database is of version 113, content 19999: newer than this service"),
             service.err.constData());
    QVERIFY(!service.err.contains("Serving"));
    const QMap<QString, int> before = rowCounts(m_newer, {"G_USER"});
    QCOMPARE(rowCounts(work.filePath(QStringLiteral("school.fdb")), {"G_USER"}), before);
}

// A teacher's edit of a demo course and a student the teacher disabled stay
// so when the service starts again on the folder.
void tst_ServiceProcess::restartKeepsTheSchoolsChanges()
{
    QTemporaryDir dir;
    const QString run = dir.path() + QStringLiteral("/run");
    {
        Service first;
        QVERIFY2(first.start(run), first.err.constData());
        Login teacher(first, QStringLiteral("Teacher"), QStringLiteral("edit"));
        QVERIFY2(teacher.db.isOpen(), qPrintable(teacher.result.text()));
        QSqlQuery q(teacher.db);
        QVERIFY2(q.exec(QStringLiteral("update G_COURSE set COURSE_NAME = 'Our intervals' where COURSE_NUM = 1900001")),
                 qPrintable(q.lastError().text()));
        QVERIFY2(q.exec(QStringLiteral("update G_USER set DISABLE_LOGIN = 1 where USER_NUM = 1000000")),
                 qPrintable(q.lastError().text()));
        QVERIFY(::kill(pid_t(first.process.processId()), SIGTERM) == 0);
        QCOMPARE(first.finish(), 0);
    }
    Service second;
    QVERIFY2(second.start(run), second.err.constData());
    Login teacher(second, QStringLiteral("Teacher"), QStringLiteral("edited"));
    QVERIFY2(teacher.db.isOpen(), qPrintable(teacher.result.text()));
    QCOMPARE(teacher.value(QStringLiteral("select COURSE_NAME from G_COURSE where COURSE_NUM = 1900001")),
             QStringLiteral("Our intervals"));
    QCOMPARE(teacher.value(QStringLiteral("select DISABLE_LOGIN from G_USER where USER_NUM = 1000000")),
             QStringLiteral("1"));
    // the student has a new password and may not log in with it
    Login student(second, QStringLiteral("Student"), QStringLiteral("disabled"));
    QVERIFY(!student.db.isOpen());
    QCOMPARE(int(student.result.errorType()), int(TTaskResult::etUserDisabled));
}

// A start that cannot be made is told, with the reason, and ends with status
// 1 before the engine meets the folder.
void tst_ServiceProcess::startRefused_data()
{
    QTest::addColumn<QString>("mountOptions");  // empty: the folder as it is
    QTest::addColumn<bool>("fill");             // the disk filled before the start
    QTest::addColumn<QString>("engineConfig");  // empty: the engine as installed
    QTest::addColumn<QString>("told");
    QTest::newRow("full disk") << "size=2m" << true << "" << "Disk Full: The disk that holds ";
    QTest::newRow("room for less than the school") << "size=40m" << false << ""
                                                   << "Cannot prepare the school database: Disk Full: The disk that holds ";
    QTest::newRow("read-only run folder") << "ro,size=64m" << true << "" << "Cannot write in the folder ";
    QTest::newRow("no engine") << "" << false << "Providers = Remote\n"
                               << "Cannot prepare the school database: Cannot open the school's database: ";
}

void tst_ServiceProcess::startRefused()
{
    QFETCH(QString, mountOptions);
    QFETCH(bool, fill);
    QFETCH(QString, engineConfig);
    QFETCH(QString, told);
    QTemporaryDir dir;
    const QString run = dir.path() + QStringLiteral("/run");
    std::unique_ptr<SmallDisk> disk;
    if (!mountOptions.isEmpty()) {
        disk.reset(new SmallDisk(run, mountOptions));
        if (!disk->mounted)
            QSKIP("no small file system can be mounted here (needs root)");
        if (fill)
            disk->fill();
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!engineConfig.isEmpty()) {
        // an engine root whose configuration offers no embedded engine
        const QString root = dir.path() + QStringLiteral("/engine");
        QDir().mkpath(root);
        QFile config(root + QStringLiteral("/firebird.conf"));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(engineConfig.toUtf8());
        config.close();
        environment.insert(QStringLiteral("FIREBIRD"), root);
    }
    Service service;
    QVERIFY(!service.startWith({QStringLiteral("--run-folder"), run, QStringLiteral("--program"),
                                QStringLiteral("/bin/true")},
                               environment));
    QCOMPARE(service.finish(), 1);
    QVERIFY2(service.err.startsWith(told.toUtf8()), service.err.constData());
    QVERIFY(!service.err.contains("Serving"));
}

QTEST_MAIN(tst_ServiceProcess)
#include "tst_serviceprocess.moc"
