// The program as a process, started by the demo school's service as the run
// command starts it, on an X display with a window manager: it ends within
// 5 s with exit status 0 on a signal at the login, with or without a sound
// server, and when its display goes away; two programs of one user on their
// own run folders start side by side.
#include "tests/support/nullsink.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/file.h>
#include <unistd.h>
#include <functional>
#include <memory>

namespace {

const QByteArray kLoginShown = "login dialog first paint";
const QByteArray kLastStep = "Loading Language Support";
// the last step before the disk space is checked
const QByteArray kDiskFullStep = "Loading Settings";
constexpr int kEndWithinMsecs = 5000;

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

// The service with its program on a run folder of its own.
struct ProgramRun
{
    QProcess service;
    QByteArray err;

    void start(const QString &run, const QString &tempFolder, const QString &display = QString())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), tempFolder);
        env.insert(QStringLiteral("SELVANE_STARTUP_PROFILE"), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("SELVANE_TESTING"));
        if (!display.isEmpty())
            env.insert(QStringLiteral("DISPLAY"), display);
        service.setProcessEnvironment(env);
        service.setProgram(QStringLiteral(SELVANE_CLOUDSERVER));
        service.setArguments({QStringLiteral("--run-folder"), run, QStringLiteral("--program"),
                              QStringLiteral(SELVANE_PROGRAM)});
        service.setStandardOutputFile(QProcess::nullDevice());
        service.start();
    }
    bool reached(const QByteArray &text)
    {
        err += service.readAllStandardError();
        return err.contains(text);
    }
    bool waitUntil(const QByteArray &text, int msecs = 120000)
    {
        return waitFor([&] { return reached(text) || service.state() == QProcess::NotRunning; }, msecs)
               && reached(text);
    }
    int program() const
    {
        QFile file(QStringLiteral("/proc/%1/task/%1/children").arg(service.processId()));
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        // the program, not the service's database engine
        for (const QByteArray &child : file.readAll().trimmed().split(' '))
            if (!QFileInfo(QStringLiteral("/proc/%1/exe").arg(QString::fromLatin1(child)))
                     .symLinkTarget()
                     .endsWith(QLatin1String("/firebird")))
                return child.toInt();
        return 0;
    }
    // What the program's end looked like: false while it still runs.
    bool ended(int msecs)
    {
        return service.state() == QProcess::NotRunning || service.waitForFinished(msecs);
    }
    ~ProgramRun()
    {
        if (service.state() == QProcess::NotRunning)
            return;
        if (const int pid = program())
            ::kill(pid, SIGKILL);
        service.kill();
        service.waitForFinished(10000);
    }
};

// An X server of the test's own, to be taken away.
struct XServer
{
    QProcess server;
    QString display;

    bool start()
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return false;
        server.setProgram(QStringLiteral("Xvfb"));
        server.setArguments({QStringLiteral("-displayfd"), QString::number(fds[1]), QStringLiteral("-nolisten"),
                             QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                             QStringLiteral("1280x1024x24")});
        server.setStandardErrorFile(QProcess::nullDevice());
        server.start();
        ::close(fds[1]);
        QByteArray number;
        char c = 0;
        // blocks until the server writes its number, or ends
        while (::read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(fds[0]);
        display = QStringLiteral(":") + QString::fromLatin1(number);
        return !number.isEmpty();
    }
    ~XServer()
    {
        server.kill();
        server.waitForFinished(5000);
    }
};

} // namespace

class tst_ProgramProcess : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("the program runs on an X display (tests/support/xdisplay.sh)");
        qputenv("PULSE_SERVER", QFile::encodeName(QStringLiteral("unix:") + m_dir.path() + QStringLiteral("/none")));
    }

    void endsOnASignalAtTheLogin_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("soundServer");
        QTest::newRow("SIGTERM, no sound server") << int(SIGTERM) << false;
        QTest::newRow("SIGTERM, sound server") << int(SIGTERM) << true;
        QTest::newRow("SIGINT, sound server") << int(SIGINT) << true;
        QTest::newRow("SIGHUP, sound server") << int(SIGHUP) << true;
    }

    void endsOnASignalAtTheLogin()
    {
        QFETCH(int, signal);
        QFETCH(bool, soundServer);
        std::unique_ptr<TNullSinkServer> sound;
        if (soundServer) {
            sound.reset(new TNullSinkServer);
            QString why;
            if (!sound->start(&why, true))
                QSKIP(qPrintable(why));
            // a microphone too: the login comes with no box before it
            QVERIFY(sound->loadModule(QStringLiteral("module-null-source source_name=mic")));
        }
        const QString run = m_dir.filePath(QStringLiteral("signal%1%2").arg(signal).arg(soundServer));
        ProgramRun program;
        program.start(run, m_dir.path());
        QVERIFY2(program.waitUntil(soundServer ? kLoginShown : kLastStep), program.err.constData());
        const int pid = program.program();
        QVERIFY(pid > 0);
        // the login dialog or the box about the devices stands
        QTest::qWait(1000);
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(::kill(pid, signal), 0);
        QVERIFY2(program.ended(kEndWithinMsecs), "the program still runs 5 s after the signal");
        QCOMPARE(program.service.exitCode(), 0);
    }

    // Where the engine's files go the disk is full: the start-up says so in a
    // box, and a signal at that box ends the program as at the login.
    void endsOnASignalAtTheDiskFullBox()
    {
        const QString full = m_dir.filePath(QStringLiteral("full"));
        QVERIFY(QDir().mkpath(full));
        if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                         QStringLiteral("size=2m"), QStringLiteral("tmpfs"), full})
            != 0)
            QSKIP("no small file system can be mounted here");
        struct Unmount
        {
            QString path;
            ~Unmount() { QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), path}); }
        } unmount{full};
        {
            QFile filler(full + QStringLiteral("/filler"));
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(64 * 1024, 'x');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
        }
        ProgramRun program;
        program.start(m_dir.filePath(QStringLiteral("diskfull")), full);
        QVERIFY2(program.waitUntil(kDiskFullStep), program.err.constData());
        const int pid = program.program();
        QVERIFY(pid > 0);
        // the box about the full disk stands
        QTest::qWait(1500);
        QVERIFY2(program.service.state() != QProcess::NotRunning, program.err.constData());
        QCOMPARE(::kill(pid, SIGTERM), 0);
        QVERIFY2(program.ended(kEndWithinMsecs), "the program still runs 5 s after the signal");
        QCOMPARE(program.service.exitCode(), 0);
        QVERIFY2(!program.reached("Reading Database Settings"), "the start-up went past the full disk");
    }

    void endsWhenItsDisplayGoesAway()
    {
        XServer x;
        QVERIFY(x.start());
        ProgramRun program;
        program.start(m_dir.filePath(QStringLiteral("display")), m_dir.path(), x.display);
        QVERIFY2(program.waitUntil(kLastStep), program.err.constData());
        QTest::qWait(1000);
        x.server.kill();
        QVERIFY(x.server.waitForFinished(5000));
        QVERIFY2(program.ended(kEndWithinMsecs), "the program still runs 5 s after its display went");
        QCOMPARE(program.service.exitCode(), 0);
    }

    void twoOfOneUserStartSideBySide()
    {
        // the same user and temporary folder, each program on its own data
        ProgramRun first;
        first.start(m_dir.filePath(QStringLiteral("first")), m_dir.path());
        QVERIFY2(first.waitUntil(kLastStep), first.err.constData());
        // another program of the user stuck in its engine holds the engine's
        // start-up lock of the user's temporary folder
        const QString shared = m_dir.filePath(QStringLiteral("selvane-%1").arg(::getuid()));
        QFile init(shared + QStringLiteral("/fb_init"));
        QVERIFY(QDir().mkpath(shared) && init.open(QIODevice::ReadWrite));
        QCOMPARE(::flock(init.handle(), LOCK_EX | LOCK_NB), 0);
        ProgramRun second;
        second.start(m_dir.filePath(QStringLiteral("second")), m_dir.path());
        QVERIFY2(second.waitUntil(kLastStep, 30000), second.err.constData());
        for (ProgramRun *program : {&first, &second}) {
            QCOMPARE(::kill(program->program(), SIGTERM), 0);
            QVERIFY(program->ended(kEndWithinMsecs));
            QCOMPARE(program->service.exitCode(), 0);
        }
    }
};

QTEST_GUILESS_MAIN(tst_ProgramProcess)
#include "tst_programprocess.moc"
