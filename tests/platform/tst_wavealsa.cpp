// The wave device list: the sound server's devices first, then the cards'.
// The last case plays a tone to a PulseAudio null sink the test starts itself
// and hears it on the sink's monitor.
#include "platform/wavealsa.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <csignal>
#include <mutex>
#include <condition_variable>

Q_DECLARE_METATYPE(TSoundServers)

namespace {

QList<TPcmHint> machineHints()
{
    return {
        {QStringLiteral("null"), QStringLiteral("Discard all samples"), QString(), -1},
        {QStringLiteral("pipewire"), QStringLiteral("PipeWire Sound Server"), QString(), -1},
        {QStringLiteral("pulse"), QStringLiteral("PulseAudio Sound Server"), QString(), -1},
        {QStringLiteral("default"), QStringLiteral("Default ALSA Output"), QString(), -1},
        {QStringLiteral("hw:CARD=PCH,DEV=0"), QStringLiteral("HDA Intel PCH\nALC3246 Analog"), QString(), 0},
        {QStringLiteral("hdmi:CARD=PCH,DEV=0"), QStringLiteral("HDA Intel PCH\nHDMI 0"), QStringLiteral("Output"), 0},
        {QStringLiteral("dsnoop:CARD=PCH,DEV=0"), QStringLiteral("HDA Intel PCH\nALC3246 Analog"),
         QStringLiteral("Input"), 0},
        {QStringLiteral("plughw:CARD=PCH,DEV=0"), QStringLiteral("HDA Intel PCH\nALC3246 Analog"), QString(), 0},
    };
}

QStringList ids(const QList<TWaveDeviceInfo> &devices)
{
    QStringList list;
    for (const TWaveDeviceInfo &d : devices)
        list << d.id;
    return list;
}

TSoundServers servers(bool pulse, bool pipewire)
{
    TSoundServers s;
    s.pulse = pulse;
    s.pipewire = pipewire;
    return s;
}

// A PulseAudio daemon with one null sink, in a folder of its own.
class TNullSinkServer
{
public:
    bool start(QString *why)
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (daemon.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty()) {
            *why = QStringLiteral("pulseaudio or parec is not installed");
            return false;
        }
        if (!m_dir.isValid()) {
            *why = QStringLiteral("no temporary folder");
            return false;
        }
        QDir(m_dir.path()).mkpath(QStringLiteral("run"));
        QFile::setPermissions(m_dir.path() + QStringLiteral("/run"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        m_saved = {{"XDG_RUNTIME_DIR", qgetenv("XDG_RUNTIME_DIR")}, {"HOME", qgetenv("HOME")},
                   {"PULSE_SERVER", qgetenv("PULSE_SERVER")}};
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir.path() + QStringLiteral("/run")));
        qputenv("HOME", QFile::encodeName(m_dir.path()));
        qunsetenv("PULSE_SERVER");
        m_started = true;
        QProcess p;
        p.start(daemon, {QStringLiteral("-n"), QStringLiteral("--load=module-null-sink sink_name=test"),
                         QStringLiteral("--load=module-native-protocol-unix"), QStringLiteral("--exit-idle-time=-1"),
                         QStringLiteral("--use-pid-file=yes"), QStringLiteral("--daemonize")});
        if (!p.waitForFinished(15000) || p.exitCode() != 0) {
            *why = QStringLiteral("pulseaudio did not start: ") + QString::fromLocal8Bit(p.readAllStandardError());
            return false;
        }
        QElapsedTimer clock;
        clock.start();
        while (!QFile::exists(socket()) && clock.elapsed() < 5000)
            QTest::qWait(50);
        if (!QFile::exists(socket())) {
            *why = QStringLiteral("pulseaudio made no socket");
            return false;
        }
        return true;
    }

    ~TNullSinkServer()
    {
        if (!m_started)
            return;
        QFile pidFile(m_dir.path() + QStringLiteral("/run/pulse/pid"));
        if (pidFile.open(QIODevice::ReadOnly)) {
            const int pid = pidFile.readAll().trimmed().toInt();
            if (pid > 0)
                ::kill(pid, SIGTERM);
        }
        for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it) {
            if (it.value().isNull())
                qunsetenv(it.key());
            else
                qputenv(it.key(), it.value());
        }
    }

    QString socket() const { return m_dir.path() + QStringLiteral("/run/pulse/native"); }

private:
    QTemporaryDir m_dir;
    QMap<const char *, QByteArray> m_saved;
    bool m_started = false;
};

// Zero crossings a second of a mono 16-bit block.
double crossingsPerSecond(const QByteArray &pcm, int rate)
{
    const auto *s = reinterpret_cast<const qint16 *>(pcm.constData());
    const int n = pcm.size() / 2;
    int crossings = 0;
    for (int i = 1; i < n; ++i)
        if ((s[i - 1] < 0) != (s[i] < 0))
            ++crossings;
    return n > 0 ? crossings * double(rate) / n : 0;
}

} // namespace

class TestWaveAlsa : public QObject
{
    Q_OBJECT

private slots:
    void order_data();
    void order();
    void namesTellDevicesApart();
    void serversFoundBySockets();
    void toneReachesTheNullSink();
};

void TestWaveAlsa::order_data()
{
    QTest::addColumn<TSoundServers>("running");
    QTest::addColumn<int>("firstCard");
    QTest::addColumn<bool>("capture");
    QTest::addColumn<QStringList>("expected");
    const QString hw = QStringLiteral("hw:CARD=PCH,DEV=0");
    const QString plughw = QStringLiteral("plughw:CARD=PCH,DEV=0");
    const QString hdmi = QStringLiteral("hdmi:CARD=PCH,DEV=0");
    const QString dsnoop = QStringLiteral("dsnoop:CARD=PCH,DEV=0");
    QTest::newRow("no server, no card") << servers(false, false) << -1 << false << QStringList();
    QTest::newRow("card only") << servers(false, false) << 0 << false
                               << QStringList{"default", hw, hdmi, plughw};
    QTest::newRow("pulseaudio, no card") << servers(true, false) << -1 << false
                                         << QStringList{"default", "pulse"};
    QTest::newRow("pulseaudio and a card") << servers(true, false) << 0 << false
                                           << QStringList{"default", "pulse", hw, hdmi, plughw};
    QTest::newRow("pipewire with its pulse server") << servers(true, true) << 0 << false
                                                    << QStringList{"default", "pipewire", "pulse", hw, hdmi, plughw};
    QTest::newRow("capture") << servers(true, true) << 0 << true
                             << QStringList{"default", "pipewire", "pulse", hw, dsnoop, plughw};
}

void TestWaveAlsa::order()
{
    QFETCH(TSoundServers, running);
    QFETCH(int, firstCard);
    QFETCH(bool, capture);
    QFETCH(QStringList, expected);
    const QList<TWaveDeviceInfo> devices = waveDevicesFromHints(machineHints(), capture, running, firstCard);
    QCOMPARE(ids(devices), expected);
    if (devices.isEmpty())
        return;
    // the card's own volume only without a server in between
    QCOMPARE(devices.first().card, running.any() ? -1 : firstCard);
    QCOMPARE(devices.first().name, QStringLiteral("Default ALSA Output"));
}

void TestWaveAlsa::namesTellDevicesApart()
{
    const QList<TWaveDeviceInfo> devices = waveDevicesFromHints(machineHints(), false, servers(false, false), 0);
    QStringList names;
    for (const TWaveDeviceInfo &d : devices)
        names << d.name;
    QCOMPARE(names, (QStringList{"Default ALSA Output", "HDA Intel PCH, ALC3246 Analog", "HDA Intel PCH, HDMI 0",
                                 "HDA Intel PCH, ALC3246 Analog (plughw:CARD=PCH,DEV=0)"}));
}

void TestWaveAlsa::serversFoundBySockets()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray pulseServer = qgetenv("PULSE_SERVER");
    auto restore = qScopeGuard([&] {
        qputenv("XDG_RUNTIME_DIR", runtime);
        if (pulseServer.isNull())
            qunsetenv("PULSE_SERVER");
        else
            qputenv("PULSE_SERVER", pulseServer);
    });
    auto touch = [&](const QString &name) {
        QDir(dir.path()).mkpath(QFileInfo(dir.filePath(name)).path());
        QFile f(dir.filePath(name));
        return f.open(QIODevice::WriteOnly);
    };
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.path()));
    qunsetenv("PULSE_SERVER");
    QVERIFY(!runningSoundServers().any());
    QVERIFY(touch(QStringLiteral("pulse/native")));
    QVERIFY(runningSoundServers().pulse);
    QVERIFY(!runningSoundServers().pipewire);
    QVERIFY(touch(QStringLiteral("pipewire-0")));
    QVERIFY(runningSoundServers().pipewire);
    // PULSE_SERVER names the server instead of the runtime folder
    qputenv("PULSE_SERVER", "unix:/nonexistent/native");
    QVERIFY(!runningSoundServers().pulse);
    qputenv("PULSE_SERVER", QByteArray("unix:") + QFile::encodeName(dir.filePath(QStringLiteral("pulse/native"))));
    QVERIFY(runningSoundServers().pulse);
    qputenv("PULSE_SERVER", "tcp:soundhost:4713");
    QVERIFY(runningSoundServers().pulse);
}

void TestWaveAlsa::toneReachesTheNullSink()
{
    TNullSinkServer server;
    QString why;
    if (!server.start(&why))
        QSKIP(qPrintable(why));
    IWaveDeviceProvider *provider = alsaWaveDeviceProvider();
    const QList<TWaveDeviceInfo> outputs = provider->devices(false);
    QVERIFY2(!outputs.isEmpty(), "no wave output with a sound server running");
    QCOMPARE(outputs.first().id, QStringLiteral("default"));
    QCOMPARE(provider->defaultDevice(outputs), 0);
    QVERIFY(ids(outputs).contains(QStringLiteral("pulse")));
    QCOMPARE(provider->devices(true).value(0).id, QStringLiteral("default"));

    // hear the sink's monitor while a 440 Hz tone plays on "default"
    const int rate = 48000;
    QProcess parec;
    parec.start(QStringLiteral("parec"), {QStringLiteral("--device=test.monitor"), QStringLiteral("--format=s16le"),
                                          QStringLiteral("--rate=48000"), QStringLiteral("--channels=1"),
                                          QStringLiteral("--latency-msec=20")});
    QVERIFY(parec.waitForStarted(5000));
    QTest::qWait(300);
    std::unique_ptr<IWaveOutputBackend> out(provider->createOutput(outputs.first()));
    std::mutex mutex;
    std::condition_variable done;
    int played = 0;
    out->blockDone = [&](TWaveBlock *) {
        std::lock_guard<std::mutex> lock(mutex);
        ++played;
        done.notify_all();
    };
    QCOMPARE(out->open(2, rate), QString());
    QVector<TWaveBlock> blocks(10);
    for (int b = 0; b < blocks.size(); ++b) {
        const int frames = rate / 10;
        blocks[b].frames = frames;
        blocks[b].data.resize(frames * 4);
        auto *s = reinterpret_cast<qint16 *>(blocks[b].data.data());
        for (int i = 0; i < frames; ++i) {
            const qint16 v = qint16(12000 * std::sin(2 * M_PI * 440.0 * (b * frames + i) / rate));
            s[2 * i] = s[2 * i + 1] = v;
        }
        QCOMPARE(out->write(&blocks[b]), QString());
    }
    {
        std::unique_lock<std::mutex> lock(mutex);
        QVERIFY(done.wait_for(lock, std::chrono::seconds(10), [&] { return played == blocks.size(); }));
    }
    QTest::qWait(300);
    out->close();
    parec.terminate();
    QVERIFY(parec.waitForFinished(5000));
    const QByteArray captured = parec.readAllStandardOutput();
    QVERIFY2(captured.size() > rate, qPrintable(QString::number(captured.size())));
    // the loudest stretch of a quarter second holds the tone
    const int window = rate / 4 * 2;
    QByteArray loudest;
    qint64 best = -1;
    for (int at = 0; at + window <= captured.size(); at += window / 2) {
        const QByteArray part = captured.mid(at, window);
        const auto *s = reinterpret_cast<const qint16 *>(part.constData());
        qint64 energy = 0;
        for (int i = 0; i < part.size() / 2; ++i)
            energy += qint64(s[i]) * s[i];
        if (energy > best) {
            best = energy;
            loudest = part;
        }
    }
    QVERIFY2(best > 0, "the sink's monitor heard silence");
    const double hz = crossingsPerSecond(loudest, rate) / 2;
    QVERIFY2(qAbs(hz - 440.0) < 15.0, qPrintable(QString::number(hz)));
}

QTEST_GUILESS_MAIN(TestWaveAlsa)
#include "tst_wavealsa.moc"
