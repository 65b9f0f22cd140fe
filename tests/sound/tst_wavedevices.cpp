/*
 * Drives the pump-based output, input and device list against fake back ends, so that playback and
 * recording run without sound hardware. For playback a test opens and seeks a source, hands it to
 * the output and then calls completeNext on the fake, which stands for the device giving back its
 * oldest buffer; the output refills it or ends, and the playProgress signals are compared.
 * Recording goes the other way: the fake delivers blocks of bytes and the tests look at the
 * samples in bufferIn. For the device list a test edits the provider's entries and calls
 * devicesChanged, whose check runs only when events are processed.
 */
#include "core/taskresult.h"
#include "sound/sources/mediasource.h"
#include "sound/wave/wavefake.h"
#include "sound/wave/wavepump.h"

#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>

namespace {

// Takes the second argument of each recorded playProgress; the first is the position in ms. The
// tests expect 0 at the start, 1 for a buffer that came back with more to play, 4 at the natural
// end and 5 for an abort.
QList<int> types(const QSignalSpy &spy)
{
    QList<int> t;
    for (const auto &args : spy)
        t << args.at(1).toInt();
    return t;
}

// The index counts 16-bit samples, not bytes or frames: sample 99 is read from byte 198. Nothing
// checks the range, so the index must stay below half the block's size.
qint16 sampleAt(const QByteArray &block, int index)
{
    return qFromLittleEndian<qint16>(reinterpret_cast<const uchar *>(block.constData()) + 2 * index);
}

// A mono source that fails with an error from a given frame on.
class TFailingSource : public TRawSource
{
    Q_OBJECT
public:
    TFailingSource(int frames, int failAt) : TRawSource(QVector<float>(frames, 0.1f), 44100, 1, nullptr), m_failAt(failAt) {}
    // The position is tested before the read, so frames 0 to m_failAt - 1 are delivered and the
    // error comes in place of frame m_failAt.
    bool read(TTaskResult &result) override
    {
        if (int(position()) >= m_failAt)
            return result.set(QStringLiteral("Broken data"), TTaskResult::etGeneralError);
        return TRawSource::read(result);
    }

private:
    int m_failAt;
};

// One output over a fake back end, with the source opened and positioned.
struct TOutputRig
{
    // The order of these members matters: they are built from top to bottom and destroyed in
    // reverse. The output's factory lambda uses the provider, and the spy connects to the output,
    // so each must follow what it uses.
    TFakeWaveDeviceProvider provider;
    TPumpWaveOutput output;
    QSignalSpy progress;

    TOutputRig()
        : output(QStringLiteral("Speakers"), QStringLiteral("hw:0"),
                 [this]() { return provider.createOutput(TFakeWaveDeviceProvider::device("Speakers")); },
                 new TMixerVolumeControl(nullptr)),
          progress(&output, &TWaveOutput::playProgress)
    {
    }
    // Null until the output has opened for the first time, since back ends are created on demand.
    // It stays the first one ever created, even after the output has moved on to a fresh one;
    // tests that replace a device use outputBackends.last() instead.
    TFakeWaveOutputBackend *backend() const { return provider.outputBackends.value(0); }
    // Stops at the first step that fails and returns false. The error text is dropped with the
    // local result, so tests that check a message call playSource themselves.
    bool play(TPcmSource *source, float gain = 1.0f)
    {
        TTaskResult result;
        return source->open(result) && source->seekToStart(result) && output.playSource(source, result, gain, false);
    }
};

} // namespace

class TestWaveDevices : public QObject
{
    Q_OBJECT
private slots:
    void buffersCirculateUntilTheEnd();
    void shortSourceGivesOneBufferThenEnd();
    void stopDuringPlayAbortsOnce();
    void failingRefillEndsWithAbort();
    void lostDeviceEndsAndNextPlayTriesAgain();
    void openOnlyReadiesTheFormat();
    void fadeUpReachesFullGain();
    void sampleConversion_data();
    void sampleConversion();
    void secondaryMustBePrepared();
    void overlappingSecondariesCutNothing();
    void inputBlocks();
    void volumeWithoutMixer();
    void deviceListChanges_data();
    void deviceListChanges();
    void vanishedInputIsStoppedBeforeTheRebuild();
};

void TestWaveDevices::buffersCirculateUntilTheEnd()
{
    TOutputRig rig;
    // Twelve buffers and a bit: ten queued at the start, refilled as they come back.
    TRawSource source(QVector<float>(12 * 4096 + 10, 0.5f), 44100, 1, nullptr);
    QVERIFY(rig.play(&source));
    QVERIFY(rig.output.isPlaying());
    QCOMPARE(rig.backend()->written.size(), 10);
    QCOMPARE(types(rig.progress), QList<int>{0});
    QCOMPARE(rig.progress.at(0).at(0).toUInt(), 0u);
    QVERIFY(rig.backend()->completeNext());
    QCOMPARE(rig.backend()->written.size(), 11);
    // One buffer is 4096 * 1000 / 44100 = 92 ms, rounded down. The 64-bit product keeps longer
    // positions from overflowing before the division.
    QCOMPARE(rig.progress.last().at(0).toUInt(), quint32(quint64(4096) * 1000 / 44100));
    while (rig.backend()->completeNext()) {
    }
    // 12 * 4096 + 10 frames fill twelve buffers and ten frames of a thirteenth.
    QCOMPARE(rig.backend()->written.size(), 13);
    QList<int> expected{0};
    // Thirteen buffers come back: the first twelve each report 1, and the last reports 4 in place
    // of a 1.
    for (int i = 0; i < 12; ++i)
        expected << 1;
    expected << 4;
    QCOMPARE(types(rig.progress), expected);
    QCOMPARE(rig.progress.last().at(0).toUInt(), quint32(quint64(12 * 4096 + 10) * 1000 / 44100));
    QVERIFY(!rig.output.isPlaying());
}

void TestWaveDevices::lostDeviceEndsAndNextPlayTriesAgain()
{
    TOutputRig rig;
    TRawSource source(QVector<float>(12 * 4096, 0.5f), 44100, 1, nullptr);
    QVERIFY(rig.play(&source));
    // the sound server goes away while playing
    rig.backend()->deviceLost();
    // Buffers are still queued at this point; once the next one has come back, the play must have
    // ended as an abort instead of being refilled.
    QVERIFY(rig.backend()->completeNext());
    QCOMPARE(types(rig.progress).last(), 5);
    QVERIFY(!rig.output.isPlaying());
    // the next play opens a fresh back end once; when that fails it says so
    rig.provider.outputOpenError = QStringLiteral("Connection refused");
    TTaskResult result;
    // The first play has already read ten of the twelve buffers, so the source has to go back to
    // its start.
    QVERIFY(source.seekToStart(result));
    QVERIFY(!rig.output.playSource(&source, result, 1.0f, false));
    QCOMPARE(result.message(), QStringLiteral("Connection refused"));
    // Exactly one new back end for the failed attempt: the lost one is not reused, and the open is
    // not retried within the same play.
    QCOMPARE(rig.provider.outputBackends.size(), 2);
    // and with the server back, the next play opens it
    rig.provider.outputBackends.last()->openError.clear();
    QVERIFY(rig.play(&source));
    QVERIFY(rig.output.isPlaying());
    // The first back end is the lost one, so the new blocks have to be looked for in the last.
    QVERIFY(!rig.provider.outputBackends.last()->written.isEmpty());
    rig.output.stop(true);
}

void TestWaveDevices::shortSourceGivesOneBufferThenEnd()
{
    TOutputRig rig;
    TRawSource source(QVector<float>(100, 1.0f), 22050, 1, nullptr);
    QVERIFY(rig.play(&source));
    QCOMPARE(rig.backend()->sampleRate, 22050);
    QCOMPARE(rig.backend()->written.size(), 1);
    const QByteArray block = rig.backend()->written.first();
    // A buffer is written at full length even for 100 frames: 200 bytes of sound, then 7992 bytes
    // of silence. Without the zeros, stale data would be heard after the end.
    QCOMPARE(block.size(), 4096 * 2);
    QCOMPARE(sampleAt(block, 99), qint16(32767));
    QCOMPARE(block.mid(200), QByteArray(block.size() - 200, '\0'));
    QVERIFY(rig.backend()->completeNext());
    QCOMPARE(types(rig.progress), (QList<int>{0, 4}));
    QVERIFY(!rig.backend()->completeNext());
}

void TestWaveDevices::stopDuringPlayAbortsOnce()
{
    TOutputRig rig;
    TRawSource source(QVector<float>(20 * 4096, 0.25f), 44100, 1, nullptr);
    QVERIFY(rig.play(&source));
    QVERIFY(rig.backend()->completeNext());
    const int written = rig.backend()->written.size();
    rig.output.stop();
    QCOMPARE(types(rig.progress), (QList<int>{0, 1, 5}));
    QCOMPARE(rig.backend()->queued(), 0);
    // Buffers handed back by the stop must not be refilled, or the sound would go on.
    QCOMPARE(rig.backend()->written.size(), written);
    QVERIFY(!rig.output.isPlaying());
    // A second stop finds nothing playing and must not report another abort.
    rig.output.stop();
    QCOMPARE(types(rig.progress).count(5), 1);
}

void TestWaveDevices::failingRefillEndsWithAbort()
{
    TOutputRig rig;
    // The first ten buffers take frames 0 to 40959 and the error sits at frame 40965. Starting
    // therefore succeeds, and the error is met in the first refill.
    TFailingSource source(30 * 4096, 10 * 4096 + 5);
    QVERIFY(rig.play(&source));
    while (rig.backend()->completeNext()) {
    }
    const QList<int> t = types(rig.progress);
    QCOMPARE(t.first(), 0);
    QCOMPARE(t.last(), 5);
    QCOMPARE(t.count(5), 1);
    QVERIFY(!t.contains(4));
    QVERIFY(!rig.output.isPlaying());

    // A first fill that fails reports the source's error.
    TOutputRig second;
    // Here the error lies at frame 10, inside the very first buffer, so playSource itself must
    // fail.
    TFailingSource broken(4096, 10);
    TTaskResult result;
    QVERIFY(broken.open(result) && broken.seekToStart(result));
    QVERIFY(!second.output.playSource(&broken, result, 1.0f, false));
    QCOMPARE(result.message(), QStringLiteral("Broken data"));
    QVERIFY(!second.output.isPlaying());
}

void TestWaveDevices::openOnlyReadiesTheFormat()
{
    TOutputRig rig;
    TRawSource stereo(QVector<float>(2 * 5000, 0.1f), 48000, 2, nullptr);
    TTaskResult result;
    QVERIFY(stereo.open(result) && stereo.seekToStart(result));
    QVERIFY(rig.output.playSource(&stereo, result, 1.0f, true));
    QCOMPARE(rig.backend()->channels, 2);
    QCOMPARE(rig.backend()->sampleRate, 48000);
    // With the last argument true the device is opened in the source's format, but nothing is
    // queued and no play begins.
    QVERIFY(rig.backend()->written.isEmpty());
    QVERIFY(!rig.output.isPlaying());
    // Another format reopens the device.
    TRawSource mono(QVector<float>(5000, 0.1f), 44100, 1, nullptr);
    QVERIFY(rig.play(&mono));
    QCOMPARE(rig.backend()->opens, 2);
    QCOMPARE(rig.backend()->channels, 1);

    TOutputRig failing;
    // Opening once creates the back end, which is needed before an error can be planted in it. The
    // close then forces playSource to open it again and run into that error.
    failing.output.open();
    failing.backend()->openError = QStringLiteral("snd_pcm_open returned -16, Device or resource busy");
    failing.output.close();
    QVERIFY(!failing.output.playSource(&stereo, result, 1.0f, false));
    QCOMPARE(result.message(), QStringLiteral("snd_pcm_open returned -16, Device or resource busy"));
}

void TestWaveDevices::fadeUpReachesFullGain()
{
    TOutputRig rig;
    rig.output.setFadeUp(true, 100);
    TRawSource source(QVector<float>(3 * 4096, 1.0f), 44100, 1, nullptr);
    QVERIFY(rig.play(&source));
    // Three buffers fit into the ten queued at the start, so the whole sound is already written
    // and no buffer needs to come back.
    QByteArray all;
    for (const QByteArray &b : rig.backend()->written)
        all += b;
    // A fade of 100 ms at 44100 Hz spans 4410 frames: the level starts near zero, is still rising
    // at 4000 and must be full from 4900 on, across the buffer boundary at 4096 too.
    QVERIFY(sampleAt(all, 0) < 100);
    QVERIFY(sampleAt(all, 2000) < sampleAt(all, 3000));
    QVERIFY(sampleAt(all, 4000) < 32767);
    for (int i = 4900; i < 3 * 4096; ++i)
        QCOMPARE(sampleAt(all, i), qint16(32767));

    TOutputRig plain;
    TRawSource half(QVector<float>(100, 0.5f), 44100, 1, nullptr);
    QVERIFY(plain.play(&half, 0.5f));
    // Sample and gain multiply: 0.5 * 0.5 * 32767 = 8191.75, which rounds to 8192.
    QCOMPARE(sampleAt(plain.backend()->written.first(), 0), qint16(TPumpWaveOutput::roundHalfUp(0.25 * 32767)));
}

void TestWaveDevices::sampleConversion_data()
{
    QTest::addColumn<double>("scaled");
    QTest::addColumn<int>("rounded");
    QTest::newRow("2.5 up") << 2.5 << 3;
    // Halves go towards plus infinity, not away from zero: -2.5 becomes -2, where std::round would
    // give -3.
    QTest::newRow("-2.5 up") << -2.5 << -2;
    QTest::newRow("2.4") << 2.4 << 2;
    QTest::newRow("-2.6") << -2.6 << -3;
    QTest::newRow("-0.5") << -0.5 << 0;
}

void TestWaveDevices::sampleConversion()
{
    QFETCH(double, scaled);
    QFETCH(int, rounded);
    QCOMPARE(TPumpWaveOutput::roundHalfUp(scaled), qint64(rounded));
    // Whole frames: full scale both ways, and limited beyond it.
    QCOMPARE(TPumpWaveOutput::toSample(1.0f), qint16(32767));
    // Both signs scale by 32767, so -1 gives -32767. The value -32768 appears only beyond that,
    // where -1.5 would be -49150.5 and is limited.
    QCOMPARE(TPumpWaveOutput::toSample(-1.0f), qint16(-32767));
    QCOMPARE(TPumpWaveOutput::toSample(1.5f), qint16(32767));
    QCOMPARE(TPumpWaveOutput::toSample(-1.5f), qint16(-32768));
}

void TestWaveDevices::secondaryMustBePrepared()
{
    TOutputRig rig;
    TRawSource source(QVector<float>(100, 0.5f), 44100, 1, nullptr);
    TTaskResult result;
    QVERIFY(source.open(result));
    QVERIFY(!rig.output.playSecondary(&source, result, 1.0f));
    QCOMPARE(result.message(), QStringLiteral("Secondary has not been prepared."));
    rig.output.prepareSecondary();
    // The result still holds the error of the refused call.
    result.clear();
    QVERIFY(rig.output.playSecondary(&source, result, 1.0f));
    // The main output was never opened, so this single back end belongs to the secondary.
    QCOMPARE(rig.provider.outputBackends.size(), 1);
    QVERIFY(rig.output.secondary()->isPlaying());
    // Stopping the main output stops its secondary as well.
    rig.output.stop();
    QVERIFY(!rig.output.secondary()->isPlaying());
}

// Taps faster than their sound: each takes a stream of its own, up to four;
// a fifth takes the one used longest ago; a finished stream is taken again.
void TestWaveDevices::overlappingSecondariesCutNothing()
{
    TOutputRig rig;
    rig.output.prepareSecondary();
    // The sources live on the heap because several play at once and outlast the lambda; they are
    // deleted only after the stop at the end.
    QList<TRawSource *> taps;
    auto tap = [&] {
        auto *source = new TRawSource(QVector<float>(100, 0.5f), 44100, 1, nullptr);
        taps << source;
        TTaskResult result;
        return source->open(result) && source->seekToStart(result) && rig.output.playSecondary(source, result, 1.0f);
    };
    for (int i = 0; i < 4; ++i)
        QVERIFY(tap());
    QCOMPARE(rig.output.secondaryCount(), 4);
    QCOMPARE(rig.provider.outputBackends.size(), 4);
    // A tap of 100 frames fits in one buffer, so one queued buffer means that its sound is still
    // playing.
    for (TFakeWaveOutputBackend *b : rig.provider.outputBackends)
        QCOMPARE(b->queued(), 1);
    QVERIFY(tap());
    QCOMPARE(rig.provider.outputBackends.size(), 4);
    QCOMPARE(rig.provider.outputBackends.at(0)->queued(), 1);      // the first, played again
    QCOMPARE(rig.provider.outputBackends.at(1)->queued(), 1);      // still the second tap
    QVERIFY(rig.provider.outputBackends.at(2)->completeNext());     // the third has ended
    QVERIFY(tap());
    QCOMPARE(rig.provider.outputBackends.at(2)->queued(), 1);
    // The stream of the second tap is now the one used longest ago, yet it was written only once:
    // a finished stream is preferred to cutting one that still plays.
    QCOMPARE(rig.provider.outputBackends.at(1)->written.size(), 1);
    rig.output.stop();
    for (TPumpWaveOutput *o : {rig.output.secondary()})
        QVERIFY(!o->isPlaying());
    qDeleteAll(taps);
}

void TestWaveDevices::inputBlocks()
{
    TFakeWaveDeviceProvider provider;
    auto *backend = static_cast<TFakeWaveInputBackend *>(provider.createInput(TFakeWaveDeviceProvider::device("Mic")));
    TPumpWaveInput input(QStringLiteral("Mic"), QStringLiteral("Mic"), backend, new TMixerVolumeControl(nullptr));
    QSignalSpy buffers(&input, &TWaveInput::bufferIn);
    QSignalSpy started(&input, &TWaveInput::recordingStarted);
    // Little-endian samples: 0x8000 is -32768 and 0x7fff is 32767, the two extremes; the rest is
    // silence.
    QByteArray block(4096 * 2, '\0');
    block[0] = '\x00';
    block[1] = '\x80';
    block[2] = '\xff';
    block[3] = '\x7f';
    // Blocks that arrive before recording has started are dropped.
    backend->deliver(block);
    QCOMPARE(buffers.count(), 0);
    QCOMPARE(input.open(), QString());
    QCOMPARE(input.startRecording(), QString());
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.at(0).at(0).toUInt(), 44100u);
    backend->deliver(block);
    QCOMPARE(buffers.count(), 1);
    const TWaveMono samples = buffers.at(0).at(0).value<TWaveMono>();
    QCOMPARE(samples.size(), 4096);
    // Division by 32767 puts the lowest sample slightly below -1; it is not limited.
    QCOMPARE(samples.at(0), -32768 / 32767.0f);
    QCOMPARE(samples.at(1), 1.0f);
    QCOMPARE(samples.at(2), 0.0f);
    input.stopRecording();
    backend->deliver(block);
    QCOMPARE(buffers.count(), 1);

    auto *failing = static_cast<TFakeWaveInputBackend *>(provider.createInput(TFakeWaveDeviceProvider::device("Mic")));
    failing->startError = QStringLiteral("snd_pcm_prepare returned -77, File descriptor in bad state");
    TPumpWaveInput bad(QStringLiteral("Mic"), QStringLiteral("Mic"), failing, nullptr);
    // The failure shows only when recording starts: open succeeds, and startRecording returns the
    // back end's text.
    QCOMPARE(bad.open(), QString());
    QCOMPARE(bad.startRecording(), failing->startError);
    QVERIFY(!bad.isRecording());
}

void TestWaveDevices::volumeWithoutMixer()
{
    TMixerVolumeControl control(nullptr);
    QSignalSpy spy(&control, &TVolumeControl::volumeLevelChanged);
    // Without a mixer the level stays at a fixed 0.55; setting it changes nothing and sends no
    // signal.
    QCOMPARE(control.volume(), 0.55f);
    control.setVolume(0.9f);
    QCOMPARE(control.volume(), 0.55f);
    QCOMPARE(spy.count(), 0);
    TPumpWaveOutput noControl(QStringLiteral("x"), QStringLiteral("x"), nullptr, nullptr);
    QCOMPARE(noControl.deviceVolume(), 1.0f);
}

void TestWaveDevices::deviceListChanges_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("expected");     // "name:added" as emitted, "" for the empty name
    QTest::newRow("added") << QStringList{"A"} << QStringList{"A", "B"} << QStringList{":1", "B:1"};
    // Only the first new name is announced: C is in the list but gets no signal of its own.
    QTest::newRow("two added at once") << QStringList{"A"} << QStringList{"A", "B", "C"} << QStringList{":1", "B:1"};
    QTest::newRow("removed") << QStringList{"A", "B"} << QStringList{"B"} << QStringList{":0", "A:0"};
    // The removal pair comes before the addition pair, each led by a signal with the empty name.
    QTest::newRow("swapped") << QStringList{"A", "B"} << QStringList{"A", "C"}
                             << QStringList{":0", "B:0", ":1", "C:1"};
    QTest::newRow("unchanged") << QStringList{"A"} << QStringList{"A"} << QStringList{};
}

void TestWaveDevices::deviceListChanges()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(QStringList, expected);
    TFakeWaveDeviceProvider provider;
    for (const QString &n : before)
        provider.outputs << TFakeWaveDeviceProvider::device(n);
    TPumpWaveSystem system(&provider);
    QCOMPARE(system.outputDeviceNames(), before);
    QStringList seen;
    QList<QStringList> listsAtNamedSignal;
    connect(&system, &TWaveSystem::waveOutDeviceChanged, this, [&](const QString &name, bool added) {
        // Connected directly, so the lambda runs inside the emission and sees the list as a
        // receiver would: already rebuilt, even while a removal is announced.
        seen << QStringLiteral("%1:%2").arg(name).arg(int(added));
        if (!name.isEmpty())
            listsAtNamedSignal << system.outputDeviceNames();
    });
    provider.outputs.clear();
    for (const QString &n : after)
        provider.outputs << TFakeWaveDeviceProvider::device(n);
    system.devicesChanged();
    QCOMPARE(seen, QStringList());  // the check runs queued on the GUI thread
    QCoreApplication::processEvents();
    QCOMPARE(seen, expected);
    for (const QStringList &l : listsAtNamedSignal)
        QCOMPARE(l, after);
    QCOMPARE(system.outputDeviceNames(), expected.isEmpty() ? before : after);
}

void TestWaveDevices::vanishedInputIsStoppedBeforeTheRebuild()
{
    TFakeWaveDeviceProvider provider;
    provider.inputs << TFakeWaveDeviceProvider::device("USB mic");
    TPumpWaveSystem system(&provider);
    auto *mic = static_cast<TPumpWaveInput *>(system.inputs().first());
    QCOMPARE(mic->open(), QString());
    QCOMPARE(mic->startRecording(), QString());
    QSignalSpy stopped(mic, &TWaveInput::recordingStopped);
    QSignalSpy changes(&system, &TWaveSystem::waveInDeviceChanged);
    const int stopsBefore = provider.inputBackends.first()->stops;
    provider.inputs.clear();
    system.devicesChanged();
    // Checked before events are processed: the recording ends within devicesChanged itself, ahead
    // of the queued rebuild of the list.
    QCOMPARE(stopped.count(), 1);
    QVERIFY(mic->isLost());
    QCOMPARE(provider.inputBackends.first()->stops, stopsBefore);   // the vanished device is left alone
    // Rebuilds the list, which drops the input; mic is not used after this point.
    QCoreApplication::processEvents();
    QCOMPARE(changes.count(), 2);
    // The first of the two signals is the general one, the second names the device.
    QCOMPARE(changes.at(1).at(0).toString(), QStringLiteral("USB mic"));
    QCOMPARE(changes.at(1).at(1).toBool(), false);
    QVERIFY(system.inputs().isEmpty());
    QCOMPARE(system.defaultInputIndex(), -1);
}

QTEST_GUILESS_MAIN(TestWaveDevices)
#include "tst_wavedevices.moc"
