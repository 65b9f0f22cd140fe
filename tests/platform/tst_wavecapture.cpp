// Recording: the sound server's sources listed before the cards', capture
// through the server's client API of a tone played into a source of a
// private PulseAudio server, and stop and close that return at once while
// the server hangs, over the client API and over ALSA's server plugin.
#include "platform/wavealsa.h"
#include "platform/wavepulse.h"
#include "tests/support/nullsink.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <memory>

namespace {

// Collects what a capture back end hands over, from its own thread.
struct TCollected
{
    QMutex lock;
    QByteArray bytes;
    int blocks = 0;

    void attach(IWaveInputBackend *backend)
    {
        backend->blockFilled = [this](const QByteArray &block) {
            QMutexLocker l(&lock);
            bytes += block;
            ++blocks;
        };
    }
    int count()
    {
        QMutexLocker l(&lock);
        return blocks;
    }
    QByteArray all()
    {
        QMutexLocker l(&lock);
        return bytes;
    }
};

bool waitFor(const std::function<bool()> &done, int msecs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < msecs)
        QThread::msleep(10);
    return done();
}

// A mono 16-bit WAV file of a tone with a few harmonics.
bool writeTone(const QString &path, double hz, int msecs)
{
    const int rate = 44100;
    const int n = rate * msecs / 1000;
    QByteArray bytes(44 + 2 * n, '\0');
    uchar *p = reinterpret_cast<uchar *>(bytes.data());
    memcpy(p, "RIFF", 4);
    qToLittleEndian<quint32>(quint32(36 + 2 * n), p + 4);
    memcpy(p + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, p + 16);
    qToLittleEndian<quint16>(1, p + 20);
    qToLittleEndian<quint16>(1, p + 22);
    qToLittleEndian<quint32>(rate, p + 24);
    qToLittleEndian<quint32>(rate * 2, p + 28);
    qToLittleEndian<quint16>(2, p + 32);
    qToLittleEndian<quint16>(16, p + 34);
    memcpy(p + 36, "data", 4);
    qToLittleEndian<quint32>(quint32(2 * n), p + 40);
    for (int i = 0; i < n; ++i) {
        double v = 0;
        for (int k = 1; k <= 4; ++k)
            v += 0.3 / k * std::sin(2.0 * M_PI * hz * k * i / rate);
        qToLittleEndian<qint16>(qint16(std::lround(v * 32767.0)), p + 44 + 2 * i);
    }
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

TWaveDeviceInfo deviceWithId(const QList<TWaveDeviceInfo> &devices, const QString &id)
{
    for (const TWaveDeviceInfo &d : devices)
        if (d.id == id)
            return d;
    return TWaveDeviceInfo();
}

} // namespace

class TestWaveCapture : public QObject
{
    Q_OBJECT

private slots:
    void serverSourcesComeFirst();
    void noServerFallsBackToTheCards();
    void recordsWhatIsPlayedIntoTheSource();
    void stopAndCloseWhileTheServerHangs_data();
    void stopAndCloseWhileTheServerHangs();
    void openGivesUpOnAHungServer();
    void monitorIsNeverRecorded();
    void sourceThatGoesAwayEndsTheStream_data();
    void sourceThatGoesAwayEndsTheStream();
};

void TestWaveCapture::serverSourcesComeFirst()
{
    TNullSinkServer server;
    QString why;
    if (!server.start(&why))
        QSKIP(qPrintable(why));
    QVERIFY(server.addSingerSource());

    IWaveDeviceProvider *provider = alsaWaveDeviceProvider();
    const QList<TWaveDeviceInfo> inputs = provider->devices(true);
    QVERIFY(inputs.size() >= 2);
    QCOMPARE(inputs.at(0).name, QStringLiteral("Default"));
    QCOMPARE(inputs.at(0).id, QStringLiteral("pulse:"));
    QCOMPARE(provider->defaultDevice(inputs), 0);
    QCOMPARE(deviceWithId(inputs, QStringLiteral("pulse:mic")).name, QStringLiteral("Singer"));
    // the outputs' monitors are not microphones
    for (const TWaveDeviceInfo &d : inputs)
        QVERIFY2(!d.id.endsWith(QLatin1String(".monitor")), qPrintable(d.id));
    // every server device records through the client API
    for (const TWaveDeviceInfo &d : inputs)
        if (d.id.startsWith(QLatin1String("pulse:")))
            QCOMPARE(d.card, -1);
}

void TestWaveCapture::noServerFallsBackToTheCards()
{
    QTemporaryDir empty;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR"), pulse = qgetenv("PULSE_SERVER");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(empty.path()));
    qputenv("PULSE_SERVER", QFile::encodeName(empty.path() + QStringLiteral("/none")));
    QElapsedTimer clock;
    clock.start();
    QList<TPulseSource> sources;
    const bool found = pulseSources(&sources);
    const qint64 took = clock.elapsed();
    const QList<TWaveDeviceInfo> inputs = alsaWaveDeviceProvider()->devices(true);
    qputenv("XDG_RUNTIME_DIR", runtime);
    qputenv("PULSE_SERVER", pulse);
    if (pulse.isNull())
        qunsetenv("PULSE_SERVER");
    QVERIFY(!found);
    QVERIFY2(took < 500, qPrintable(QString::number(took)));
    for (const TWaveDeviceInfo &d : inputs)
        QVERIFY2(!isPulseDeviceId(d.id), qPrintable(d.id));
}

void TestWaveCapture::recordsWhatIsPlayedIntoTheSource()
{
    TNullSinkServer server;
    QString why;
    if (!server.start(&why))
        QSKIP(qPrintable(why));
    QVERIFY(server.addSingerSource());
    QTemporaryDir dir;
    const QString tone = dir.filePath(QStringLiteral("a4.wav"));
    QVERIFY(writeTone(tone, 440.0, 1500));

    std::unique_ptr<IWaveInputBackend> input(createPulseInput(QStringLiteral("pulse:mic")));
    TCollected got;
    got.attach(input.get());
    QCOMPARE(input->open(1, 44100, 1024), QString());
    QCOMPARE(input->start(), QString());
    QProcess play;
    play.start(QStringLiteral("paplay"), {QStringLiteral("--device=voice"), tone});
    QVERIFY(play.waitForFinished(10000));
    QVERIFY(waitFor([&] { return got.count() >= 60; }, 3000));
    input->stop();
    input->close();
    const QByteArray pcm = got.all();
    QCOMPARE(pcm.size() % 2048, 0);
    double rms = 0;
    const QByteArray loud = loudestStretch(pcm, 4096, &rms);
    QVERIFY2(rms > 1000, qPrintable(QString::number(rms)));
    QVERIFY2(std::fabs(pitchOf(loud, 44100) - 440.0) < 5.0, qPrintable(QString::number(pitchOf(loud, 44100))));
}

void TestWaveCapture::stopAndCloseWhileTheServerHangs_data()
{
    QTest::addColumn<QString>("id");
    // the client API, and ALSA's plugin that records through the server
    QTest::newRow("server client") << QStringLiteral("pulse:mic");
    QTest::newRow("alsa plugin") << QStringLiteral("pulse");
}

void TestWaveCapture::stopAndCloseWhileTheServerHangs()
{
    QFETCH(QString, id);
    TNullSinkServer server;
    QString why;
    if (!server.start(&why))
        QSKIP(qPrintable(why));
    QVERIFY(server.addSingerSource());
    TWaveDeviceInfo device{id, id, -1};
    std::unique_ptr<IWaveInputBackend> input(alsaWaveDeviceProvider()->createInput(device));
    TCollected got;
    got.attach(input.get());
    const QString opened = input->open(1, 44100, 1024);
    if (!opened.isEmpty() && !isPulseDeviceId(id))
        QSKIP(qPrintable(QStringLiteral("ALSA's server plugin cannot record: ") + opened));
    QCOMPARE(opened, QString());
    QCOMPARE(input->start(), QString());
    QVERIFY(waitFor([&] { return got.count() >= 3; }, 3000));

    server.freezeServer(true);
    QThread::msleep(300);
    QElapsedTimer clock;
    clock.start();
    input->stop();
    const qint64 stopped = clock.restart();
    input->close();
    const qint64 closed = clock.elapsed();
    server.freezeServer(false);
    // no wait on the server's answer (the give-up is 2 s); a busy machine
    // may hold the thread a while
    QVERIFY2(stopped < 1000, qPrintable(QString::number(stopped)));
    QVERIFY2(closed < 1000, qPrintable(QString::number(closed)));
}

void TestWaveCapture::openGivesUpOnAHungServer()
{
    TNullSinkServer server;
    QString why;
    if (!server.start(&why))
        QSKIP(qPrintable(why));
    server.freezeServer(true);
    std::unique_ptr<IWaveInputBackend> input(createPulseInput(QStringLiteral("pulse:")));
    QElapsedTimer clock;
    clock.start();
    const QString error = input->open(1, 44100, 1024);
    const qint64 took = clock.elapsed();
    input->close();
    server.freezeServer(false);
    QVERIFY(!error.isEmpty());
    QVERIFY2(error.startsWith(QLatin1String("pa_context_connect returned")), qPrintable(error));
    // its give-up is 2 s a step; the server's library alone would wait far
    // longer, and a busy machine adds its delay on top
    QVERIFY2(took < 10000, qPrintable(QString::number(took)));
}

// Where the server's default recording device is an output's monitor (no
// microphone is plugged in), "Default" opens nothing: the program would
// record what it plays itself.
void TestWaveCapture::monitorIsNeverRecorded()
{
    TNullSinkServer server;
    QString why;
    if (!server.start(&why))
        QSKIP(qPrintable(why));
    // only an output's monitor: no recording device at all
    QList<TPulseSource> sources;
    QVERIFY(pulseSources(&sources));
    QVERIFY(!sources.isEmpty());
    QCOMPARE(pulseCaptureDevices(sources).size(), 0);
    QVERIFY(server.pactl({QStringLiteral("set-default-source"), QStringLiteral("test.monitor")}));
    std::unique_ptr<IWaveInputBackend> input(createPulseInput(QStringLiteral("pulse:")));
    TCollected got;
    got.attach(input.get());
    const QString opened = input->open(1, 44100, 1024);
    QVERIFY2(opened.contains(QLatin1String("monitor")), qPrintable(opened));
    QVERIFY(!input->start().isEmpty());
    // nor when the monitor is named
    std::unique_ptr<IWaveInputBackend> named(createPulseInput(QStringLiteral("pulse:test.monitor")));
    QVERIFY(named->open(1, 44100, 1024).contains(QLatin1String("monitor")));
    // with a microphone as the default, "Default" records it
    QVERIFY(server.addSingerSource());
    QVERIFY(server.pactl({QStringLiteral("set-default-source"), QStringLiteral("mic")}));
    QCOMPARE(input->open(1, 44100, 1024), QString());
    QCOMPARE(input->start(), QString());
    QVERIFY(waitFor([&] { return got.count() >= 3; }, 3000));
    input->close();
}

void TestWaveCapture::sourceThatGoesAwayEndsTheStream_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("the source named") << QStringLiteral("pulse:mic");
    QTest::newRow("the default source") << QStringLiteral("pulse:");
}

// A microphone pulled out while recording: the stream ends and says so, and
// nothing of the monitor the server falls back to is recorded (a tone plays
// into the sink whose monitor becomes the default).
void TestWaveCapture::sourceThatGoesAwayEndsTheStream()
{
    QFETCH(QString, id);
    TNullSinkServer server;
    QString why;
    if (!server.start(&why))
        QSKIP(qPrintable(why));
    QVERIFY(server.addSingerSource());
    QVERIFY(server.pactl({QStringLiteral("set-default-source"), QStringLiteral("mic")}));
    QTemporaryDir dir;
    const QString tone = dir.filePath(QStringLiteral("a4.wav"));
    QVERIFY(writeTone(tone, 440.0, 4000));

    std::unique_ptr<IWaveInputBackend> input(createPulseInput(id));
    TCollected got;
    got.attach(input.get());
    std::atomic<bool> lost{false};
    input->deviceLost = [&lost] { lost = true; };
    QCOMPARE(input->open(1, 44100, 1024), QString());
    QCOMPARE(input->start(), QString());
    QVERIFY(waitFor([&] { return got.count() >= 3; }, 3000));
    QProcess play;
    play.start(QStringLiteral("paplay"), {QStringLiteral("--device=test"), tone});
    QVERIFY(play.waitForStarted(5000));
    QThread::msleep(200);
    QVERIFY(server.unplugSinger());
    QVERIFY(waitFor([&] { return lost.load(); }, 3000));
    const QByteArray before = got.all();
    QThread::msleep(700);
    const QByteArray after = got.all().mid(before.size());
    play.kill();
    play.waitForFinished(3000);
    input->close();
    // a block or two on its way when the source went; nothing loud after
    double rms = 0;
    loudestStretch(before + after, 1024, &rms);
    QVERIFY2(after.size() <= 2 * 2048, qPrintable(QString::number(after.size())));
    QVERIFY2(rms < 100, qPrintable(QString::number(rms)));
}

QTEST_GUILESS_MAIN(TestWaveCapture)
#include "tst_wavecapture.moc"
