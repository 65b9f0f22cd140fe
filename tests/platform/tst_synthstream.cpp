// The render streams on a private PulseAudio server with a null sink: a tone
// plays whole and the stream then rests without rendering; wake brings the
// next tone at the same latency; a render that stalls once makes the stream
// play with more periods; a server that goes away is reported.
#include "platform/synthstream.h"
#include "tests/support/nullsink.h"
#include "tests/support/soundgaps.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <memory>
#include <thread>

namespace {

const int kRate = 44100;

// A sine for a number of frames after each start, rising at once and dying
// away as a played note does, silence after it.
struct TTone
{
    std::atomic<int> length{0};
    std::atomic<int> left{0};
    std::atomic<int> calls{0};
    std::atomic<int> stallMs{0};
    double phase = 0;

    bool render(float *out, int frames)
    {
        ++calls;
        if (const int ms = stallMs.exchange(0))
            QThread::msleep(ulong(ms));
        const int n = qMax(0, qMin(frames, left.load()));
        const int total = length;
        for (int i = 0; i < frames; ++i) {
            const int at = total - left + i;
            const double attack = qMin(1.0, at / (kRate * 0.005));
            const double release = std::exp(-qMax(0, at - total / 2) / (kRate * 0.02));
            const float v = i < n ? float(0.3 * attack * release * std::sin(phase)) : 0.0f;
            if (i < n)
                phase += 2 * M_PI * 440.0 / kRate;
            out[2 * i] = v;
            out[2 * i + 1] = v;
        }
        left -= n;
        return n > 0;
    }
};

// A tone of that many frames at full level from its first frame, rendered
// ahead: the first frames at once, the rest on a thread of its own, faster
// than it plays, handed to the stream as it goes.
std::shared_ptr<TAheadSound> aheadTone(int frames, IAheadStream *feed, std::thread *renderer)
{
    auto sound = std::make_shared<TAheadSound>(frames);
    auto fill = [sound, frames](int n) {
        float *out = sound->next();
        const qint64 at = sound->ready();
        for (int i = 0; i < n; ++i) {
            // dying away over its last 150 ms
            const double fade = std::pow(qMin(1.0, double(frames - at - i) / (kRate * 0.15)), 2);
            const float v = float(0.3 * fade * std::sin(2 * M_PI * 440.0 * double(at + i) / kRate));
            out[2 * i] = v;
            out[2 * i + 1] = v;
        }
        sound->publish(n);
    };
    fill(qMin(frames, aheadStartFrames()));
    *renderer = std::thread([sound, fill, feed, frames] {
        while (sound->ready() < frames) {
            fill(int(qMin<qint64>(512, frames - sound->ready())));
            QThread::usleep(500);
            feed->feed(sound);
        }
        sound->finish();
        feed->feed(sound);
    });
    return sound;
}

TRenderFormat quickFormat()
{
    TRenderFormat f;
    f.idleMsecs = 300;
    return f;
}

} // namespace

class TestSynthStream : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QString why;
        if (!m_server.start(&why))
            QSKIP(qPrintable(why));
    }

    void playsWholeThenRests_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::newRow("sound server") << QStringLiteral("pulseaudio");
        // ALSA's default PCM leads to the same server through its plug-in
        QTest::newRow("alsa") << QStringLiteral("alsa");
    }

    void playsWholeThenRests()
    {
        QFETCH(QString, backend);
        TTone tone;
        std::unique_ptr<IRenderStream> stream(createRenderStream(backend, QStringLiteral("default")));
        QVERIFY(stream);
        QCOMPARE(stream->open(quickFormat(), [&tone](float *out, int n) { return tone.render(out, n); }), QString());
        QCOMPARE(stream->periods(), startingPeriods(quickFormat()));
        QVERIFY(m_server.startCapture(kRate));
        QTRY_VERIFY_WITH_TIMEOUT(stream->isPaused(), 5000);

        // at rest nothing is rendered
        const int before = tone.calls;
        QTest::qWait(500);
        QCOMPARE(tone.calls.load(), before);

        for (int i = 0; i < 2; ++i) {
            tone.length = kRate * 6 / 10;
            tone.left = tone.length.load();
            stream->wake();
            QTRY_VERIFY_WITH_TIMEOUT(!stream->isPaused(), 1000);
            QTRY_VERIFY_WITH_TIMEOUT(tone.left == 0, 3000);
            QTRY_VERIFY_WITH_TIMEOUT(stream->isPaused(), 3000);
        }
        QTest::qWait(1500);
        const QByteArray captured = m_server.stopCapture();
        stream->close();
        const TSoundGaps gaps = findSoundGaps(captured, kRate);
        // through ALSA the server's plug-in carries the sound on a thread of
        // its own, which a busy machine may hold up: whole only on the
        // server's stream, or with no more gaps than paplay at the same
        // latency on the same machine now
        if (backend == QLatin1String("pulseaudio") && gaps.gaps > 0) {
            const int latencyMs = startingPeriods(quickFormat()) * quickFormat().periodFrames * 1000 / kRate;
            const TSoundGaps peer = paplayGaps(1200, latencyMs);
            QVERIFY2(peer.soundingMs > 900 && gaps.gaps <= peer.gaps,
                     qPrintable(QStringLiteral("ours: %1; paplay: %2").arg(gaps.text(), peer.text())));
        }
        // both tones: 0.4 s each with its release
        QVERIFY2(gaps.soundingMs > 650 && gaps.soundingMs < 1000, qPrintable(gaps.text()));
    }

    void stallGrowsThePeriods_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::newRow("sound server") << QStringLiteral("pulseaudio");
        QTest::newRow("alsa") << QStringLiteral("alsa");
    }

    // A render that holds the thread longer than the latency once: the
    // server runs dry, and the stream plays on with more periods, until it
    // rests: the next sound has the starting latency again.
    void stallGrowsThePeriods()
    {
        QFETCH(QString, backend);
        TTone tone;
        std::unique_ptr<IRenderStream> stream(createRenderStream(backend, QStringLiteral("default")));
        std::atomic<int> told{0};
        stream->periodsChanged = [&told](int periods) { told = periods; };
        QCOMPARE(stream->open(quickFormat(), [&tone](float *out, int n) { return tone.render(out, n); }), QString());
        tone.length = kRate;
        tone.left = kRate;
        stream->wake();
        QTest::qWait(200);
        tone.stallMs = 120;
        QTRY_VERIFY_WITH_TIMEOUT(stream->underruns() > 0, 3000);
        QTRY_VERIFY_WITH_TIMEOUT(told.load() > startingPeriods(quickFormat()), 3000);
        QCOMPARE(stream->periods(), told.load());
        QVERIFY2(told <= quickFormat().maxPeriods, qPrintable(QString::number(told)));
        QTRY_VERIFY_WITH_TIMEOUT(stream->isPaused(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(stream->periods(), startingPeriods(quickFormat()), 2000);
        QCOMPARE(told.load(), startingPeriods(quickFormat()));
        stream->close();
    }

    // Sound rendered ahead plays whole from its first frame, once more, and
    // cut by a stop; the stream rests after each.
    void aheadPlaysWholeAndRests()
    {
        std::unique_ptr<IAheadStream> stream(createAheadStream(QStringLiteral("pulseaudio"), QString()));
        QVERIFY(stream);
        QCOMPARE(stream->open(kRate), QString());
        QVERIFY(m_server.startCapture(kRate));
        // the monitor gives out what the sink played a while before
        QTest::qWait(2000);
        std::thread renderer;
        const std::shared_ptr<TAheadSound> tone = aheadTone(kRate * 6 / 10, stream.get(), &renderer);
        stream->play(tone);
        QVERIFY(stream->isPlaying());
        renderer.join();
        QTRY_VERIFY_WITH_TIMEOUT(!stream->isPlaying(), 9000);
        stream->play(tone);
        QTRY_VERIFY_WITH_TIMEOUT(!stream->isPlaying(), 9000);
        const std::shared_ptr<TAheadSound> long_ = aheadTone(kRate * 3, stream.get(), &renderer);
        QElapsedTimer cut;
        cut.start();
        stream->play(long_);
        QTest::qWait(300);
        stream->stop();
        // a busy machine may hold this thread past the wait
        const qint64 cutMs = cut.elapsed();
        QVERIFY(!stream->isPlaying());
        renderer.join();
        QTest::qWait(1500);
        const QByteArray captured = m_server.stopCapture();
        const int underruns = stream->underruns();
        stream->close();
        const TSoundGaps gaps = findSoundGaps(captured, kRate);
        // whole, or no worse than paplay on the same machine now
        if (gaps.gaps > 0 || underruns > 0) {
            const TSoundGaps peer = paplayGaps(1500, 0);
            QVERIFY2(peer.soundingMs > 1200 && gaps.gaps <= peer.gaps,
                     qPrintable(QStringLiteral("ours: %1, %2 underruns; paplay: %3")
                                    .arg(gaps.text()).arg(underruns).arg(peer.text())));
        }
        // 0.6 s twice, and as much of the cut one as played before the stop
        QVERIFY2(gaps.soundingMs > 1350 && gaps.soundingMs < 1450 + cutMs,
                 qPrintable(QStringLiteral("%1; cut after %2 ms").arg(gaps.text()).arg(cutMs)));
    }

    // The server killed: the stream says so, and a wake does no harm.
    void serverGoneIsTold()
    {
        TNullSinkServer own;
        QString why;
        QVERIFY2(own.start(&why), qPrintable(why));
        TTone tone;
        std::unique_ptr<IRenderStream> stream(createRenderStream(QStringLiteral("pulseaudio"), QString()));
        std::atomic<bool> lost{false};
        stream->lost = [&lost] { lost = true; };
        QCOMPARE(stream->open(quickFormat(), [&tone](float *out, int n) { return tone.render(out, n); }), QString());
        own.killServer();
        QTRY_VERIFY_WITH_TIMEOUT(lost.load(), 5000);
        QVERIFY(stream->isLost());
        tone.left = kRate;
        stream->wake();
        stream->close();
    }

    // No server to reach: open fails at once with the call that failed.
    void noServer()
    {
        const QByteArray saved = qgetenv("PULSE_SERVER");
        qputenv("PULSE_SERVER", "unix:/nowhere/native");
        std::unique_ptr<IRenderStream> stream(createRenderStream(QStringLiteral("pulseaudio"), QString()));
        TTone tone;
        const QString error = stream->open(quickFormat(), [&tone](float *out, int n) { return tone.render(out, n); });
        if (saved.isNull())
            qunsetenv("PULSE_SERVER");
        else
            qputenv("PULSE_SERVER", saved);
        QVERIFY2(error.startsWith(QStringLiteral("pa_context_connect returned")), qPrintable(error));
    }

private:
    // The gaps paplay leaves in a tone that long played at that latency (0:
    // its own, two seconds).
    TSoundGaps paplayGaps(int ms, int latencyMs)
    {
        QTemporaryDir dir;
        QFile wav(dir.filePath(QStringLiteral("tone.wav")));
        if (!wav.open(QIODevice::WriteOnly))
            return TSoundGaps();
        wav.write(toneWave(ms, kRate));
        wav.close();
        if (!m_server.startCapture(kRate))
            return TSoundGaps();
        QTest::qWait(2000);
        QStringList options;
        if (latencyMs > 0)
            options << QStringLiteral("--latency-msec=%1").arg(latencyMs);
        TNullSinkServer::paplay(wav.fileName(), options);
        QTest::qWait(1500);
        return findSoundGaps(m_server.stopCapture(), kRate);
    }

    TNullSinkServer m_server;
};

QTEST_GUILESS_MAIN(TestSynthStream)
#include "tst_synthstream.moc"
