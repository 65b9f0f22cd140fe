#pragma once
// A singer for the microphone tests: plays into the null sink "voice" of a
// private PulseAudio server (TNullSinkServer::addSingerSource), from a thread
// of its own and in real time, silence until told to sing, so that the
// source "mic" records a steady stream as a microphone does. It keeps a
// second queued at the server: on a busy machine this thread or the server
// waits for a core up to half a second (measured on two cores shared by six
// tests), and a stream that runs dry gets a hole of silence, which breaks a
// sung note into two notes. One that ran dry plays again with the first
// chunk written, not once the second has been refilled. Link test_voice.

#include <QList>
#include <QMutex>
#include <QString>
#include <QVector>

#include <pulse/error.h>
#include <pulse/simple.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

class TVoiceFeeder
{
public:
    static const int kRate = 44100;
    static const int kAheadMsecs = 1000;
    static const int kChunkFrames = kRate / 200;    // 5 ms

    TVoiceFeeder() = default;
    TVoiceFeeder(const TVoiceFeeder &) = delete;
    TVoiceFeeder &operator=(const TVoiceFeeder &) = delete;
    ~TVoiceFeeder() { stop(); }

    // False, with the reason, when the sink cannot be played to.
    bool start(QString *why)
    {
        pa_sample_spec spec;
        spec.format = PA_SAMPLE_S16LE;
        spec.rate = kRate;
        spec.channels = 1;
        pa_buffer_attr attr;
        attr.maxlength = uint32_t(-1);
        attr.tlength = uint32_t(kAheadMsecs * kRate / 1000 * 2);
        attr.prebuf = uint32_t(kChunkFrames * 2);
        attr.minreq = uint32_t(-1);
        attr.fragsize = uint32_t(-1);
        int error = 0;
        m_stream = pa_simple_new(nullptr, "selvane-tests", PA_STREAM_PLAYBACK, "voice", "singer", &spec, nullptr,
                                 &attr, &error);
        if (!m_stream) {
            *why = QStringLiteral("cannot play into the sink \"voice\": ") + QString::fromLocal8Bit(pa_strerror(error));
            return false;
        }
        m_quit = false;
        m_thread = std::thread([this] { run(); });
        return true;
    }

    void stop()
    {
        m_quit = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_stream)
            pa_simple_free(m_stream);
        m_stream = nullptr;
    }

    // Sings after what is still to be sung; samples -1 .. 1 at 44100 Hz.
    void sing(const QVector<float> &samples)
    {
        QMutexLocker lock(&m_lock);
        m_takes << samples;
        m_onsetMsecs = 0;
    }

    // Everything given has been played into the sink.
    bool idle()
    {
        QMutexLocker lock(&m_lock);
        return m_takes.isEmpty() && m_at == 0 && clockMsecs() >= m_playedMsecs;
    }

    // When the first sample of the take sung last reached the sink, on the
    // steady clock in milliseconds; 0 until then.
    double lastOnsetMsecs()
    {
        QMutexLocker lock(&m_lock);
        return m_onsetMsecs;
    }

    static double clockMsecs()
    {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

private:
    void run()
    {
        const int chunk = kChunkFrames;
        QVector<qint16> out(chunk);
        while (!m_quit) {
            int first = -1;
            bool sang = false;
            {
                QMutexLocker lock(&m_lock);
                for (int i = 0; i < chunk; ++i) {
                    float v = 0.0f;
                    if (!m_takes.isEmpty()) {
                        sang = true;
                        if (m_at == 0)
                            first = i;
                        v = m_takes.first().at(m_at);
                        if (++m_at >= m_takes.first().size()) {
                            m_takes.removeFirst();
                            m_at = 0;
                        }
                    }
                    out[i] = qint16(std::lround(qBound(-1.0f, v, 1.0f) * 32767.0f));
                }
            }
            int error = 0;
            const double written = clockMsecs();
            const pa_usec_t latency = pa_simple_get_latency(m_stream, &error);
            if (pa_simple_write(m_stream, out.constData(), size_t(out.size()) * 2, &error) < 0)
                return;
            QMutexLocker lock(&m_lock);
            if (first >= 0)
                m_onsetMsecs = written + double(latency) / 1000.0 + first * 1000.0 / kRate;
            if (sang)
                m_playedMsecs = written + double(latency) / 1000.0 + chunk * 1000.0 / kRate;
        }
    }

    pa_simple *m_stream = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_quit{false};
    QMutex m_lock;
    QList<QVector<float>> m_takes;
    int m_at = 0;
    double m_onsetMsecs = 0;
    // when the last sung sample reaches the sink
    double m_playedMsecs = 0;
};
