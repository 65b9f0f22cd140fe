// The wave device list: the sound server's devices first, then the cards'.
// The last case plays a tone to a PulseAudio null sink the test starts itself
// and hears it on the sink's monitor.
#include "platform/wavealsa.h"
#include "tests/support/nullsink.h"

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
#include <atomic>
#include <mutex>
#include <condition_variable>

// Lets TSoundServers travel through QVariant as a column of test data; it has to stand at global
// scope, ahead of the addColumn and QFETCH that use the type.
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

} // namespace

// The first two cases run on fixed hints and need no sound hardware; the socket case builds its
// own runtime folder. The last two start a private sound server and skip when the first one cannot
// start.
class TestWaveAlsa : public QObject
{
    Q_OBJECT

private slots:
    void order_data();
    void order();
    void namesTellDevicesApart();
    void serversFoundBySockets();
    void toneReachesTheNullSink();
    void serverLostWhilePlaying();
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
    // The hints still name a card, but firstCard is -1 and no server runs, so even "default" is
    // left out: there would be nothing behind it.
    QTest::newRow("no server, no card") << servers(false, false) << -1 << false << QStringList();
    // "pulse" and "pipewire" are in the hints but drop out because neither server runs. The card's
    // entries keep the order of the hints.
    QTest::newRow("card only") << servers(false, false) << 0 << false
                               << QStringList{"default", hw, hdmi, plughw};
    QTest::newRow("pulseaudio, no card") << servers(true, false) << -1 << false
                                         << QStringList{"default", "pulse"};
    QTest::newRow("pulseaudio and a card") << servers(true, false) << 0 << false
                                           << QStringList{"default", "pulse", hw, hdmi, plughw};
    QTest::newRow("pipewire with its pulse server") << servers(true, true) << 0 << false
                                                    << QStringList{"default", "pipewire", "pulse", hw, hdmi, plughw};
    // The direction decides here: the HDMI entry, marked Output, goes, and dsnoop, marked Input,
    // takes its place. Entries without a direction stay in both lists.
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
    // The empty list is a valid result for the first row, and first() must not be called on it.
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
    // The line break in a description becomes a comma. hw and plughw share one description, so the
    // later one gets its id in brackets, while the first keeps the short name.
    QCOMPARE(names, (QStringList{"Default ALSA Output", "HDA Intel PCH, ALC3246 Analog", "HDA Intel PCH, HDMI 0",
                                 "HDA Intel PCH, ALC3246 Analog (plughw:CARD=PCH,DEV=0)"}));
}

void TestWaveAlsa::serversFoundBySockets()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray pulseServer = qgetenv("PULSE_SERVER");
    // A failing QVERIFY returns from the function at once, so the environment is put back by a
    // guard that runs on each way out. Otherwise the later cases would look for their servers in
    // this temporary folder. A null value means PULSE_SERVER was not set, which differs from set
    // but empty.
    auto restore = qScopeGuard([&] {
        qputenv("XDG_RUNTIME_DIR", runtime);
        if (pulseServer.isNull())
            qunsetenv("PULSE_SERVER");
        else
            qputenv("PULSE_SERVER", pulseServer);
    });
    // Creates an empty ordinary file, with its folder if needed. Since that is enough for the
    // checks below, a server counts as running when its socket's path exists, without a connection
    // being made.
    auto touch = [&](const QString &name) {
        QDir(dir.path()).mkpath(QFileInfo(dir.filePath(name)).path());
        QFile f(dir.filePath(name));
        return f.open(QIODevice::WriteOnly);
    };
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.path()));
    // Has to go before the checks on the folder, because a set PULSE_SERVER takes precedence over
    // it.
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
    // A network address has no local path to look for and counts as running, though the test
    // starts nothing there.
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
    // recording goes through the server's own client, once it has a microphone
    QVERIFY(server.addSingerSource());
    // value(0) yields an empty entry for an empty list, so the comparison fails instead of
    // crashing.
    QCOMPARE(provider->devices(true).value(0).id, QStringLiteral("pulse:"));

    // hear the sink's monitor while a 440 Hz tone plays on "default"
    const int rate = 48000;
    // The capture starts before the tone so that its beginning is not missed; the recording may
    // therefore hold silence around the tone.
    QVERIFY(server.startCapture(rate));
    std::unique_ptr<IWaveOutputBackend> out(provider->createOutput(outputs.first()));
    std::mutex mutex;
    std::condition_variable done;
    int played = 0;
    // May be called from a thread other than the test's, so the count is changed only under the
    // mutex.
    out->blockDone = [&](TWaveBlock *) {
        std::lock_guard<std::mutex> lock(mutex);
        ++played;
        done.notify_all();
    };
    QCOMPARE(out->open(2, rate), QString());
    // Ten blocks of 4800 frames make one second. The output is given pointers to these blocks, so
    // the vector must not be resized until they have come back.
    QVector<TWaveBlock> blocks(10);
    for (int b = 0; b < blocks.size(); ++b) {
        const int frames = rate / 10;
        blocks[b].frames = frames;
        // Two channels of two bytes each: 4800 frames take 19200 bytes.
        blocks[b].data.resize(frames * 4);
        auto *s = reinterpret_cast<qint16 *>(blocks[b].data.data());
        for (int i = 0; i < frames; ++i) {
            // The phase runs on from block to block through b * frames + i, so no click arises at
            // the seams.
            const qint16 v = qint16(12000 * std::sin(2 * M_PI * 440.0 * (b * frames + i) / rate));
            s[2 * i] = s[2 * i + 1] = v;
        }
        QCOMPARE(out->write(&blocks[b]), QString());
    }
    {
        std::unique_lock<std::mutex> lock(mutex);
        // The condition is checked before sleeping, so blocks that came back earlier are counted
        // too. The time limit turns a block that never returns into a failure instead of a hang.
        QVERIFY(done.wait_for(lock, std::chrono::seconds(10), [&] { return played == blocks.size(); }));
    }
    // A returned block may not have reached the monitor yet, so the last of the sound gets a
    // moment before the output closes.
    QTest::qWait(300);
    out->close();
    const QByteArray captured = server.stopCapture();
    QVERIFY2(captured.size() > rate, qPrintable(QString::number(captured.size())));
    // the loudest stretch of a quarter second holds the tone
    double rms = 0;
    const QByteArray loudest = loudestStretch(captured, rate / 4, &rms);
    QVERIFY2(rms > 1000, "the sink's monitor heard silence");
    const double hz = pitchOf(loudest, rate);
    QVERIFY2(qAbs(hz - 440.0) < 15.0, qPrintable(QString::number(hz)));
}

// PulseAudio killed in the middle: every queued block comes back, the loss
// is reported, and a device opened again on a new server plays.
void TestWaveAlsa::serverLostWhilePlaying()
{
    const int rate = 48000;
    // Thirty blocks of a tenth of a second are three seconds of sound, so most are still queued
    // when the server dies after about 0.4 s. They live outside the inner scope because the second
    // device plays one of them again.
    QVector<TWaveBlock> blocks(30);
    for (TWaveBlock &b : blocks) {
        b.frames = rate / 10;
        b.data = QByteArray(b.frames * 4, '\x10');
    }
    std::mutex mutex;
    std::condition_variable done;
    int played = 0;
    std::atomic<bool> lost{false};
    auto attach = [&](IWaveOutputBackend *out) {
        out->blockDone = [&](TWaveBlock *) {
            std::lock_guard<std::mutex> lock(mutex);
            ++played;
            done.notify_all();
        };
        out->deviceLost = [&] { lost = true; };
    };
    {
        // The scope ends the first output and its server object before the second server starts.
        TNullSinkServer server;
        QString why;
        if (!server.start(&why))
            QSKIP(qPrintable(why));
        const QList<TWaveDeviceInfo> outputs = alsaWaveDeviceProvider()->devices(false);
        QCOMPARE(outputs.value(0).id, QStringLiteral("default"));
        std::unique_ptr<IWaveOutputBackend> out(alsaWaveDeviceProvider()->createOutput(outputs.first()));
        attach(out.get());
        QCOMPARE(out->open(2, rate), QString());
        for (TWaveBlock &b : blocks)
            QCOMPARE(out->write(&b), QString());
        QTest::qWait(400);
        server.killServer();
        {
            std::unique_lock<std::mutex> lock(mutex);
            // All thirty must return, played or not, since the owner of a block can reuse it only
            // after blockDone.
            QVERIFY2(done.wait_for(lock, std::chrono::seconds(10), [&] { return played == blocks.size(); }),
                     qPrintable(QString::number(played)));
        }
        // Checked without a further wait, so the loss has to be reported by the time the last
        // block is back.
        QVERIFY(lost);
        out->close();
    }
    TNullSinkServer again;
    QString why;
    // The first server could start, so a failure here is an error and no reason to skip.
    QVERIFY2(again.start(&why), qPrintable(why));
    const QList<TWaveDeviceInfo> outputs = alsaWaveDeviceProvider()->devices(false);
    std::unique_ptr<IWaveOutputBackend> out(alsaWaveDeviceProvider()->createOutput(outputs.value(0)));
    // Reset without the lock: the first output is closed and destroyed, and the new one has no
    // callbacks yet.
    played = 0;
    lost = false;
    attach(out.get());
    QCOMPARE(out->open(2, rate), QString());
    QCOMPARE(out->write(&blocks[0]), QString());
    {
        std::unique_lock<std::mutex> lock(mutex);
        QVERIFY(done.wait_for(lock, std::chrono::seconds(5), [&] { return played == 1; }));
    }
    QVERIFY(!lost);
    out->close();
}

QTEST_GUILESS_MAIN(TestWaveAlsa)
#include "tst_wavealsa.moc"
