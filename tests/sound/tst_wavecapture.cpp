// A microphone that brings nothing is not waited for: its recording stops
// after four seconds without a block and the user is told, where the
// microphone was started; a server's source that hands its blocks over in
// bursts two seconds apart, or a program held meanwhile, is no silent
// microphone. A sound server's microphone is found however the
// server is reached, so that no one is told there is no recording device.
#include "sound/audiosystem.h"
#include "sound/midi/midihub.h"
#include "sound/sources/wavesource.h"
#include "sound/wave/wavefake.h"
#include "sound/wave/wavepump.h"
#include "tests/support/nullsink.h"
#include "tests/support/testsignals.h"
#include "widgets/forms.h"
#include "widgets/widgetinterface.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QtTest>

class TestWaveCapture : public QObject
{
    Q_OBJECT

private slots:
    void silenceIsReported_data();
    void silenceIsReported();
    void serverMicrophoneIsFound_data();
    void serverMicrophoneIsFound();
    void serverOutputVolumeIsTheSinks();
    void serverMicrophoneHandsOnShortBlocks();
    void serverMicrophoneComesBack();
};

void TestWaveCapture::silenceIsReported_data()
{
    QTest::addColumn<int>("blocksFirst");
    // this thread held after those blocks (the program not running: no tick, no block)
    QTest::addColumn<int>("heldMs");
    // a block every steadyEveryMs from then on; -1: none
    QTest::addColumn<int>("steadyAfterMs");
    QTest::addColumn<int>("steadyEveryMs");
    // when the silence is reported; 0: never
    QTest::addColumn<int>("reportedAfterMs");
    const int silent = TPumpWaveInput::kSilentMsecs;
    QTest::newRow("nothing at all") << 0 << 0 << -1 << 0 << silent;
    QTest::newRow("stalls after three blocks") << 3 << 0 << -1 << 0 << silent;
    QTest::newRow("a block every 90 ms") << 0 << 0 << 0 << 90 << 0;
    QTest::newRow("the first block three seconds late") << 0 << 0 << 3000 << 90 << 0;
    QTest::newRow("bursts 2.2 s apart") << 1 << 0 << 2200 << 2200 << 0;
    QTest::newRow("the program held 4.5 s between blocks") << 3 << silent + 500 << 150 << 90 << 0;
}

void TestWaveCapture::silenceIsReported()
{
    QFETCH(int, blocksFirst);
    QFETCH(int, heldMs);
    QFETCH(int, steadyAfterMs);
    QFETCH(int, steadyEveryMs);
    QFETCH(int, reportedAfterMs);
    installWidgetInterfaces();
    QList<TMessageBoxRecord> boxes;
    const TMessageBoxHook previous = setMessageBoxHook([&boxes](const TMessageBoxRecord &r) {
        boxes << r;
        return QMessageBox::Ok;
    });
    TFakeMicrophone microphone;
    TAudioSystem *audio = TAudioSystem::instance();
    audio->settings().mic_input = true;
    QWidget window;
    audio->startPitchRecognition(nullptr);
    QVERIFY(audio->startMicrophone(&window, false));
    audio->startWaveInput(false);
    QVERIFY(audio->midiHub()->isWaveInputRecording());
    QSignalSpy stopped(audio->midiHub(), &TMidiHub::waveInputRecordingHasStopped);
    QSignalSpy failed(audio->midiHub(), &TMidiHub::waveInputFailed);

    const QByteArray block = TFakeMicrophone::toBytes(TTestSignals::silence(4096));
    for (int i = 0; i < blocksFirst; ++i) {
        microphone.backend()->deliver(block);
        QTest::qWait(200);
    }
    // the overdue watchdog tick comes before the next block
    if (heldMs > 0)
        QThread::msleep(ulong(heldMs));
    QTimer feeder;
    connect(&feeder, &QTimer::timeout, [&] { microphone.backend()->deliver(block); });
    if (steadyAfterMs >= 0)
        QTimer::singleShot(steadyAfterMs, &feeder, [&] {
            microphone.backend()->deliver(block);
            feeder.start(steadyEveryMs);
        });
    QElapsedTimer clock;
    clock.start();
    // timers of the same length and every 100 ms beside it: how late this
    // thread's timers run on this machine now, and when it last ran after
    // being held (from which the watchdog counts again)
    qint64 peerLate = 0;
    const int peerMs = reportedAfterMs > 0 ? reportedAfterMs : 2000;
    // the peer may still be due when this row ends: it goes with this scope
    QObject peerScope;
    QTimer::singleShot(peerMs, &peerScope, [&] { peerLate = qMax<qint64>(0, clock.elapsed() - peerMs); });
    qint64 lastTick = 0, heldUntil = 0;
    QTimer ticks;
    connect(&ticks, &QTimer::timeout, [&] {
        if (clock.elapsed() - lastTick > TPumpWaveInput::kHeldMsecs)
            heldUntil = clock.elapsed();
        lastTick = clock.elapsed();
    });
    ticks.start(100);
    // a report ends the wait: a busy machine may hold it past its time
    failed.wait(reportedAfterMs > 0 ? reportedAfterMs + 10000 : qMax(0, steadyAfterMs) + 2 * steadyEveryMs + 3000);
    feeder.stop();
    if (reportedAfterMs == 0) {
        QCOMPARE(failed.count(), 0);
        QVERIFY(audio->midiHub()->isWaveInputRecording());
        QVERIFY(boxes.isEmpty());
    } else {
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("No sound is coming from the microphone."));
        // about that long after the last block, neither much sooner nor later
        const qint64 after = clock.elapsed();
        QVERIFY2(after > reportedAfterMs - 500 && after < qMax<qint64>(reportedAfterMs, heldUntil + TPumpWaveInput::kSilentMsecs) + 300 + peerLate,
                 qPrintable(QStringLiteral("%1 ms, a timer %2 ms late, held until %3 ms").arg(after).arg(peerLate).arg(heldUntil)));
        QVERIFY(!audio->midiHub()->isWaveInputRecording());
        QVERIFY(stopped.count() >= 1);
        QVERIFY(!microphone.backend()->started);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.at(0).title, QStringLiteral("Sound input"));
        QVERIFY(boxes.at(0).text.startsWith(QLatin1String("No sound is coming from the microphone.")));
        // a new start listens again
        audio->startWaveInput(false);
        QVERIFY(audio->midiHub()->isWaveInputRecording());
    }
    audio->stopMicrophone(false);
    setMessageBoxHook(previous);
}

void TestWaveCapture::serverMicrophoneIsFound_data()
{
    QTest::addColumn<bool>("runtimePathOnly");
    QTest::newRow("in the runtime folder") << false;
    QTest::newRow("through PULSE_RUNTIME_PATH") << true;
}

void TestWaveCapture::serverMicrophoneIsFound()
{
    QFETCH(bool, runtimePathOnly);
    TNullSinkServer server;
    QString why;
    if (!server.start(&why))
        QSKIP(qPrintable(why));
    QVERIFY(server.addSingerSource());
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir elsewhere;
    if (runtimePathOnly) {
        qputenv("PULSE_RUNTIME_PATH", runtime + "/pulse");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(elsewhere.path()));
    }
    installWidgetInterfaces();
    QStringList boxes;
    const TMessageBoxHook previous = setMessageBoxHook([&boxes](const TMessageBoxRecord &r) {
        boxes << r.title + QStringLiteral(": ") + r.text;
        return QMessageBox::Ok;
    });
    TAudioSystem::releaseInstance();
    TWaveSystem::release();
    TWaveSystem::setFactory(createAlsaWaveSystem);
    TAudioSystem *audio = TAudioSystem::instance();
    audio->settings().mic_input = true;
    const QStringList names = TWaveSystem::instance()->inputDeviceNames();
    QWidget window;
    const bool started = audio->startPitchRecognition(&window);
    TAudioSystem::releaseInstance();
    TWaveSystem::release();
    TWaveSystem::setFactory(nullptr);
    setMessageBoxHook(previous);
    qputenv("XDG_RUNTIME_DIR", runtime);
    qunsetenv("PULSE_RUNTIME_PATH");
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
    QVERIFY(started);
    QVERIFY(names.size() >= 2);
    QCOMPARE(names.first(), QStringLiteral("Default"));
    QVERIFY(names.contains(QStringLiteral("Singer")));
}

// The output that plays through the server shows and sets the volume of the
// server's sink, which is the one heard.
void TestWaveCapture::serverOutputVolumeIsTheSinks()
{
    TNullSinkServer server;
    QString why;
    if (!server.start(&why))
        QSKIP(qPrintable(why));
    auto sinkVolume = []() {
        QProcess p;
        p.start(QStringLiteral("pactl"), {QStringLiteral("get-sink-volume"), QStringLiteral("@DEFAULT_SINK@")});
        p.waitForFinished(5000);
        return QString::fromLocal8Bit(p.readAllStandardOutput());
    };
    QProcess set;
    set.start(QStringLiteral("pactl"), {QStringLiteral("set-sink-volume"), QStringLiteral("@DEFAULT_SINK@"),
                                        QStringLiteral("80%")});
    QVERIFY(set.waitForFinished(5000) && set.exitCode() == 0);
    TAudioSystem::releaseInstance();
    TWaveSystem::release();
    TWaveSystem::setFactory(createAlsaWaveSystem);
    TAudioSystem *audio = TAudioSystem::instance();
    TWaveSystem *ws = TWaveSystem::instance();
    const int index = ws->defaultOutputIndex();
    QVERIFY(index >= 0);
    audio->settings().currentWaveOutput = ws->outputDeviceNames().at(index);
    const int shown = audio->waveOutputVolume();
    audio->setWaveOutputVolume(30, false);
    const QString after = sinkVolume();
    // A change made by the desktop's own volume control reaches the slider.
    QSignalSpy heard(audio, &TAudioSystem::waveOutVolumeChangedEvent);
    QProcess outside;
    outside.start(QStringLiteral("pactl"), {QStringLiteral("set-sink-volume"), QStringLiteral("@DEFAULT_SINK@"),
                                            QStringLiteral("64%")});
    QVERIFY(outside.waitForFinished(5000) && outside.exitCode() == 0);
    QTRY_VERIFY_WITH_TIMEOUT(!heard.isEmpty(), 5000);
    const int followed = heard.last().at(0).toInt();
    TAudioSystem::releaseInstance();
    TWaveSystem::release();
    TWaveSystem::setFactory(nullptr);
    QVERIFY2(qAbs(shown - 80) <= 1, qPrintable(QString::number(shown)));
    QVERIFY2(after.contains(QStringLiteral(" 30%")), qPrintable(after));
    QVERIFY2(qAbs(followed - 64) <= 1, qPrintable(QString::number(followed)));
}

// What the server's microphone records reaches the analysis in short blocks,
// so that a sung note is not held back until a long block is full.
void TestWaveCapture::serverMicrophoneHandsOnShortBlocks()
{
    TNullSinkServer server;
    QString why;
    if (!server.start(&why))
        QSKIP(qPrintable(why));
    QVERIFY(server.addSingerSource());
    TAudioSystem::releaseInstance();
    TWaveSystem::release();
    TWaveSystem::setFactory(createAlsaWaveSystem);
    TWaveSystem *ws = TWaveSystem::instance();
    const int index = ws->inputDeviceNames().indexOf(QStringLiteral("Singer"));
    QVERIFY(index >= 0);
    TWaveInput *input = ws->inputs().at(index);
    QVector<int> sizes;
    // blocks still queued when this ends go nowhere
    QObject listener;
    connect(input, &TWaveInput::bufferIn, &listener, [&sizes](TWaveMono block) { sizes << block.size(); });
    // a sung second played into the source while it records
    QTemporaryDir dir;
    QFile wave(dir.filePath(QStringLiteral("a4.wav")));
    QVERIFY(writeMonoWave(TTestSignals::harmonicTone(69, 44100), &wave, 44100));
    wave.close();
    QCOMPARE(input->open(), QString());
    QCOMPARE(input->startRecording(), QString());
    QProcess play;
    play.start(QStringLiteral("paplay"), {QStringLiteral("--device=voice"), wave.fileName()});
    QVERIFY(play.waitForFinished(10000));
    // the blocks queued meanwhile
    QTest::qWait(300);
    input->stopRecording();
    input->close();
    TWaveSystem::release();
    TWaveSystem::setFactory(nullptr);
    QVERIFY(sizes.size() > 5);
    int samples = 0;
    for (int size : qAsConst(sizes)) {
        // at most 25 ms a block
        QVERIFY2(size <= 1102, qPrintable(QString::number(size)));
        samples += size;
    }
    // the second was recorded
    QVERIFY2(samples > 35000, qPrintable(QString::number(samples)));
}

// The chosen microphone pulled out while it records and plugged in again:
// the user is told once, nothing is recorded meanwhile (the server's default
// is then an output's monitor), the choice stays, and recording goes on by
// itself on the microphone when it is back.
void TestWaveCapture::serverMicrophoneComesBack()
{
    TNullSinkServer server;
    QString why;
    if (!server.start(&why))
        QSKIP(qPrintable(why));
    QVERIFY(server.addSingerSource());
    installWidgetInterfaces();
    QStringList boxes;
    const TMessageBoxHook previous = setMessageBoxHook([&boxes](const TMessageBoxRecord &r) {
        boxes << r.title + QStringLiteral(": ") + r.text;
        return QMessageBox::Ok;
    });
    TAudioSystem::releaseInstance();
    TWaveSystem::release();
    TWaveSystem::setFactory(createAlsaWaveSystem);
    TAudioSystem *audio = TAudioSystem::instance();
    audio->settings().mic_input = true;
    audio->settings().mic_input_device = QStringLiteral("Singer");
    TMidiHub *hub = audio->midiHub();
    QWidget window;
    QVERIFY(audio->startPitchRecognition(nullptr));
    QVERIFY(audio->startMicrophone(&window, false));
    audio->startWaveInput(false);
    QVERIFY(hub->isWaveInputRecording());
    QCOMPARE(hub->waveInput()->name(), QStringLiteral("Singer"));

    QVERIFY(server.unplugSinger());
    QTRY_VERIFY_WITH_TIMEOUT(!boxes.isEmpty(), 5000);
    const bool recordedMeanwhile = hub->isWaveInputRecording();
    const QString choiceMeanwhile = audio->settings().mic_input_device;
    QVERIFY(server.plugSinger());
    QTRY_VERIFY_WITH_TIMEOUT(hub->waveInput() && hub->waveInput()->name() == QLatin1String("Singer")
                                 && hub->isWaveInputRecording(),
                             5000);
    // what is sung into it now is heard
    float loudest = -100;
    QObject listener;
    connect(hub, &TMidiHub::waveSoundDetected, &listener, [&loudest](int, float dB, float) {
        loudest = qMax(loudest, dB);
    });
    QTemporaryDir dir;
    QFile wave(dir.filePath(QStringLiteral("a4.wav")));
    QVERIFY(writeMonoWave(TTestSignals::harmonicTone(69, 44100), &wave, 44100));
    wave.close();
    QProcess play;
    play.start(QStringLiteral("paplay"), {QStringLiteral("--device=voice"), wave.fileName()});
    QVERIFY(play.waitForFinished(10000));
    QTRY_VERIFY_WITH_TIMEOUT(loudest > -30.0f, 3000);
    audio->stopMicrophone(false);
    TAudioSystem::releaseInstance();
    TWaveSystem::release();
    TWaveSystem::setFactory(nullptr);
    setMessageBoxHook(previous);
    QCOMPARE(boxes, QStringList{QStringLiteral("Sound input: The recording device \"Singer\" is no longer available.")});
    QVERIFY(!recordedMeanwhile);
    QCOMPARE(choiceMeanwhile, QStringLiteral("Singer"));
}

QTEST_MAIN(TestWaveCapture)
#include "tst_wavecapture.moc"
