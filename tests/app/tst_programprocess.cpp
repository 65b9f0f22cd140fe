// The program as a process, started by the demo school's service as the run
// command starts it, on an X display with a window manager: it ends within
// 5 s with exit status 0 on a signal at the login, with or without a sound
// server, and when its display goes away; two programs of one user on their
// own run folders start side by side; with no sound at all, the login typed
// on the keyboard after the boxes about the devices logs the student in.
#include "tests/support/desktopinput.h"
#include "tests/support/nullsink.h"

#include <QDir>
#include <QMap>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <xcb/xcb.h>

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

// The windows the window manager manages, as it sees them.
struct TManagedWindow
{
    QString title;
    // the title of the window it stands on (WM_TRANSIENT_FOR), empty for none
    QString standsOn;
    bool active = false;
};

QList<TManagedWindow> managedWindows()
{
    QList<TManagedWindow> found;
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return found;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    auto atom = [c](const char *name) {
        xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, qstrlen(name), name), nullptr);
        const xcb_atom_t a = r ? r->atom : 0;
        free(r);
        return a;
    };
    auto window = [c](xcb_window_t w, xcb_atom_t property, xcb_atom_t type) {
        xcb_get_property_reply_t *r = xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, 1), nullptr);
        xcb_window_t value = 0;
        if (r && xcb_get_property_value_length(r) >= 4)
            value = *static_cast<xcb_window_t *>(xcb_get_property_value(r));
        free(r);
        return value;
    };
    const xcb_atom_t list = atom("_NET_CLIENT_LIST"), name = atom("_NET_WM_NAME"), utf8 = atom("UTF8_STRING");
    auto title = [&](xcb_window_t w) {
        xcb_get_property_reply_t *n = xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, utf8, 0, 1024), nullptr);
        const QString t = n ? QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(n)), xcb_get_property_value_length(n))
                            : QString();
        free(n);
        return t;
    };
    const xcb_window_t active = window(root, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
    xcb_get_property_reply_t *r = xcb_get_property_reply(c, xcb_get_property(c, 0, root, list, XCB_ATOM_WINDOW, 0, 4096), nullptr);
    if (r) {
        const auto *windows = static_cast<xcb_window_t *>(xcb_get_property_value(r));
        for (int i = 0; i < xcb_get_property_value_length(r) / 4; ++i) {
            TManagedWindow m;
            m.title = title(windows[i]);
            if (const xcb_window_t on = window(windows[i], XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW))
                m.standsOn = title(on);
            m.active = windows[i] == active;
            found << m;
        }
        free(r);
    }
    xcb_disconnect(c);
    return found;
}

QStringList managedWindowTitles()
{
    QStringList titles;
    for (const TManagedWindow &w : managedWindows())
        titles << w.title;
    return titles;
}

QString describeWindows()
{
    QStringList out;
    for (const TManagedWindow &w : managedWindows())
        out << QStringLiteral("\"%1\"%2%3").arg(w.title, w.standsOn.isEmpty() ? QString() : QStringLiteral(" on \"%1\"").arg(w.standsOn),
                                            w.active ? QStringLiteral(" (active)") : QString());
    return out.join(QStringLiteral(", "));
}

// The service with its program on a run folder of its own.
struct ProgramRun
{
    QProcess service;
    QByteArray err;
    QByteArray out;
    // More of the environment (the sound devices), and whether the service's output is read.
    QMap<QString, QString> environment;
    bool readOutput = false;

    void start(const QString &run, const QString &tempFolder, const QString &display = QString())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (auto it = environment.cbegin(); it != environment.cend(); ++it)
            env.insert(it.key(), it.value());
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
        if (!readOutput)
            service.setStandardOutputFile(QProcess::nullDevice());
        service.start();
    }
    // The demo student's login name and password the service shows, once shown.
    bool studentLogin(QString &name, QString &password, int msecs = 60000)
    {
        static const QRegularExpression line(QStringLiteral("Student \\(.*\\): login name \"([^\"]+)\", password (\\S+)"));
        QRegularExpressionMatch m;
        waitFor([&] {
            out += service.readAllStandardOutput();
            m = line.match(QString::fromUtf8(out));
            return m.hasMatch() || service.state() == QProcess::NotRunning;
        }, msecs);
        name = m.captured(1);
        password = m.captured(2);
        return m.hasMatch();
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
        return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().split(' ').first().toInt() : 0;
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

    // No sound server and no sound device: the boxes that say so are
    // answered with Return, then the login name and password typed on the
    // keyboard reach the login's fields and log the student in.
    void loginTypedAfterTheSoundBoxes()
    {
        QString why;
        if (!TDesktopInput::available(&why))
            QSKIP(qPrintable(why));
        QFile none(m_dir.filePath(QStringLiteral("asound-none.conf")));
        QVERIFY(none.open(QIODevice::WriteOnly));
        none.close();
        ProgramRun program;
        program.environment.insert(QStringLiteral("ALSA_CONFIG_PATH"), none.fileName());
        program.readOutput = true;
        program.start(m_dir.filePath(QStringLiteral("typedlogin")), m_dir.path());
        QString name, password;
        QVERIFY2(program.studentLogin(name, password), program.out.constData());
        const QStringList boxTitles{QStringLiteral("MIDI output"), QStringLiteral("MIDI input"), QStringLiteral("Sound input")};
        auto boxShown = [&] {
            for (const QString &t : managedWindowTitles())
                if (boxTitles.contains(t))
                    return true;
            return false;
        };
        auto loginShown = [] { return managedWindowTitles().contains(QStringLiteral("Cloud Login")); };
        QVERIFY2(waitFor([&] { return boxShown() || loginShown(); }, 120000), program.err.constData());
        // each box, before or over the login, goes with Return as a person answers it
        int answered = 0;
        while (answered < 4 && waitFor(boxShown, answered == 0 ? 3000 : 2000)) {
            QTest::qWait(400);
            // over the login the box stands on it, so that the login has the keyboard back after it
            if (loginShown())
                for (const TManagedWindow &w : managedWindows())
                    if (boxTitles.contains(w.title))
                        QVERIFY2(w.standsOn == QLatin1String("Cloud Login"), qPrintable(describeWindows()));
            QVERIFY(TDesktopInput::pressKey("Return"));
            ++answered;
            QTest::qWait(400);
        }
        QVERIFY2(answered > 0, "no box about the missing sound");
        QVERIFY2(!boxShown(), qPrintable(QStringLiteral("a box stays after Return: ") + managedWindowTitles().join(QStringLiteral(", "))));
        QVERIFY2(waitFor(loginShown, 30000), qPrintable(describeWindows()));
        QVERIFY2(waitFor([] {
            for (const TManagedWindow &w : managedWindows())
                if (w.active)
                    return w.title == QLatin1String("Cloud Login");
            return false;
        }, 3000), qPrintable(describeWindows()));
        QTest::qWait(300);
        QVERIFY(TDesktopInput::typeText(name));
        QVERIFY(TDesktopInput::pressKey("Tab"));
        QVERIFY(TDesktopInput::typeText(password));
        QVERIFY(TDesktopInput::pressKey("Return"));
        // logged in: the login has gone, the main window shows
        auto mainShown = [] {
            for (const QString &t : managedWindowTitles())
                if (t.startsWith(QLatin1String("Selvane")))
                    return true;
            return false;
        };
        QVERIFY2(waitFor([&] { return !loginShown() && mainShown(); }, 60000),
                 qPrintable(managedWindowTitles().join(QStringLiteral(", "))));
        QCOMPARE(::kill(program.program(), SIGTERM), 0);
        QVERIFY2(program.ended(kEndWithinMsecs), "the program still runs 5 s after the signal");
        QCOMPARE(program.service.exitCode(), 0);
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
