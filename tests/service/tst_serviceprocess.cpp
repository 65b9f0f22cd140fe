// The service as a process: it ends on a signal with its database closed, the
// program it starts holds none of its files, and a service started again on
// the run folder while the program runs takes the program's pending save.
#include "database/cloudconnections.h"
#include "database/cloudui.h"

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
        process.setProgram(kService);
        process.setArguments(QStringList{QStringLiteral("--run-folder"), run} + more);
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
    QString teacherLogin(QString &password) const
    {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Teacher \\(.*\\): login name \"([^\"]+)\", password (\\S+)"))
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
        // the program, not the service's database engine
        pid = 0;
        for (int child : childrenOf(service.process.processId()))
            if (!QFileInfo(QStringLiteral("/proc/%1/exe").arg(child)).symLinkTarget().endsWith(QLatin1String("/firebird")))
                pid = child;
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

} // namespace

class tst_ServiceProcess : public QObject
{
    Q_OBJECT

private slots:
    void endsOnSignal_data();
    void endsOnSignal();
    void restartsUnderARunningProgram();
};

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

QTEST_MAIN(tst_ServiceProcess)
#include "tst_serviceprocess.moc"
