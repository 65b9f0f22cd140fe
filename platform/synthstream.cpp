#include "platform/synthstream.h"

#include "platform/midialsa.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QThread>

#include <alsa/asoundlib.h>
#include <pulse/pulseaudio.h>

#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <sched.h>
#include <thread>
#include <vector>

namespace {

const int kConnectMsecs = 2000;
const int kChannels = 2;

QString pulseErrorText(const char *function, int code)
{
    return QStringLiteral("%1 returned %2, %3")
        .arg(QLatin1String(function))
        .arg(code)
        .arg(QString::fromLocal8Bit(pa_strerror(code)));
}

bool leadsToPulse(const QString &device)
{
    return device.isEmpty() || device == QLatin1String("default") || device == QLatin1String("pulse");
}

// ---- the sound server's stream ----

// The stream renders in its write callback, on the client library's thread,
// whenever the server asks for frames; the server keeps the latency
// (PA_STREAM_ADJUST_LATENCY: the periods are the whole of it, the server's
// own buffer included). Corked at rest, the server asks for nothing.
class TPulseRenderStream : public IRenderStream
{
public:
    ~TPulseRenderStream() override { close(); }

    QString backendName() const override { return QStringLiteral("pulseaudio"); }

    QString open(const TRenderFormat &format, const TRenderFunction &render) override
    {
        close();
        m_format = format;
        m_render = render;
        m_periods = startingPeriods(format);
        m_startPeriods = m_periods;
        // running from the start: a stream's first start on the server can
        // take a long while, its later ones do not
        m_paused = false;
        m_lost = false;
        m_underruns = 0;
        m_silentFrames = bufferFrames() + 1;
        m_leadBytes = 0;
        m_realtimeTried = false;
        m_loop = pa_threaded_mainloop_new();
        if (!m_loop)
            return pulseErrorText("pa_threaded_mainloop_new", PA_ERR_INTERNAL);
        pa_proplist *props = pa_proplist_new();
        pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, "Selvane");
        pa_proplist_sets(props, PA_PROP_APPLICATION_ID, "selvane");
        pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "music");
        m_context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(m_loop), "Selvane synthesizer", props);
        pa_proplist_free(props);
        if (!m_context) {
            close();
            return pulseErrorText("pa_context_new", PA_ERR_INTERNAL);
        }
        pa_context_set_state_callback(m_context, &TPulseRenderStream::contextState, this);
        // never a server started for us: without one ALSA is next
        if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            const int code = pa_context_errno(m_context);
            close();
            return pulseErrorText("pa_context_connect", code);
        }
        if (pa_threaded_mainloop_start(m_loop) < 0) {
            close();
            return pulseErrorText("pa_threaded_mainloop_start", PA_ERR_INTERNAL);
        }
        m_running = true;
        pa_threaded_mainloop_lock(m_loop);
        QString error = waitFor([this] { return pa_context_get_state(m_context); }, PA_CONTEXT_READY,
                                "pa_context_connect");
        if (error.isEmpty())
            error = connectStream();
        pa_threaded_mainloop_unlock(m_loop);
        if (!error.isEmpty())
            close();
        return error;
    }

    void close() override
    {
        if (!m_loop)
            return;
        if (m_running)
            pa_threaded_mainloop_lock(m_loop);
        if (m_stream) {
            pa_stream_set_state_callback(m_stream, nullptr, nullptr);
            pa_stream_set_write_callback(m_stream, nullptr, nullptr);
            pa_stream_set_underflow_callback(m_stream, nullptr, nullptr);
            pa_stream_disconnect(m_stream);
            pa_stream_unref(m_stream);
            m_stream = nullptr;
        }
        if (m_context) {
            pa_context_set_state_callback(m_context, nullptr, nullptr);
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
            m_context = nullptr;
        }
        if (m_running) {
            pa_threaded_mainloop_unlock(m_loop);
            pa_threaded_mainloop_stop(m_loop);
            m_running = false;
        }
        pa_threaded_mainloop_free(m_loop);
        m_loop = nullptr;
        m_paused = true;
    }

private:
    void resume() override
    {
        if (!m_loop || pa_threaded_mainloop_in_thread(m_loop))
            return;
        pa_threaded_mainloop_lock(m_loop);
        if (m_paused && m_stream && !m_lost) {
            m_silentFrames = bufferFrames() + 1;
            m_paused = false;
            // What the corked stream held is dropped, the server's share of
            // the latency included; the next fill queues as much silence as
            // lies before new sound while sounding, so that the next sound
            // keeps the latency of the last.
            if (const pa_buffer_attr *attr = pa_stream_get_buffer_attr(m_stream))
                m_leadBytes = attr->tlength > attr->minreq ? attr->tlength - attr->minreq : 0;
            if (pa_operation *o = pa_stream_flush(m_stream, nullptr, nullptr))
                pa_operation_unref(o);
            if (pa_operation *o = pa_stream_cork(m_stream, 0, nullptr, nullptr))
                pa_operation_unref(o);
        }
        pa_threaded_mainloop_unlock(m_loop);
    }

    template <class State, class Get>
    QString waitFor(Get state, State wanted, const char *call)
    {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            const State s = state();
            if (s == wanted)
                return QString();
            if (m_lost || clock.elapsed() > kConnectMsecs)
                return pulseErrorText(call, m_context ? pa_context_errno(m_context) : PA_ERR_TIMEOUT);
            // the callbacks signal every change of state
            pa_threaded_mainloop_unlock(m_loop);
            QThread::msleep(2);
            pa_threaded_mainloop_lock(m_loop);
        }
    }

    qint64 bufferFrames() const { return qint64(m_periods) * m_format.periodFrames; }

    pa_sample_spec spec() const
    {
        pa_sample_spec s;
        s.format = PA_SAMPLE_FLOAT32NE;
        s.rate = uint32_t(m_format.sampleRate);
        s.channels = kChannels;
        return s;
    }

    pa_buffer_attr bufferAttr(int periods) const
    {
        const uint32_t period = uint32_t(m_format.periodFrames) * kChannels * sizeof(float);
        pa_buffer_attr a;
        a.maxlength = uint32_t(-1);
        a.tlength = period * uint32_t(periods);
        // No prebuffering: an underrun costs what came late and no more. With
        // the server's default (as much as the target length) the stream
        // stopped until a whole latency was queued again, a hole of one of
        // the server's request cycles (20-25 ms) for a write a millisecond
        // late. The stream is started and stopped by cork and uncork.
        a.prebuf = 0;
        a.minreq = period;
        a.fragsize = uint32_t(-1);
        return a;
    }

    QString connectStream()
    {
        const pa_sample_spec s = spec();
        pa_proplist *props = pa_proplist_new();
        pa_proplist_sets(props, PA_PROP_MEDIA_NAME, "Built-in synthesizer");
        m_stream = pa_stream_new_with_proplist(m_context, "Built-in synthesizer", &s, nullptr, props);
        pa_proplist_free(props);
        if (!m_stream)
            return pulseErrorText("pa_stream_new", pa_context_errno(m_context));
        pa_stream_set_state_callback(m_stream, &TPulseRenderStream::streamState, this);
        pa_stream_set_write_callback(m_stream, &TPulseRenderStream::writeRequest, this);
        pa_stream_set_underflow_callback(m_stream, &TPulseRenderStream::underflow, this);
        const pa_buffer_attr attr = bufferAttr(m_periods);
        // no timing updates: they would wake the stream at rest
        const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY);
        if (pa_stream_connect_playback(m_stream, nullptr, &attr, flags, nullptr, nullptr) < 0)
            return pulseErrorText("pa_stream_connect_playback", pa_context_errno(m_context));
        return waitFor([this] { return pa_stream_get_state(m_stream); }, PA_STREAM_READY,
                       "pa_stream_connect_playback");
    }

    void setLost()
    {
        if (m_lost.exchange(true))
            return;
        if (lost)
            lost();
    }

    static void contextState(pa_context *c, void *data)
    {
        auto *self = static_cast<TPulseRenderStream *>(data);
        const pa_context_state_t s = pa_context_get_state(c);
        if (s == PA_CONTEXT_FAILED || s == PA_CONTEXT_TERMINATED)
            self->setLost();
    }

    static void streamState(pa_stream *stream, void *data)
    {
        auto *self = static_cast<TPulseRenderStream *>(data);
        const pa_stream_state_t s = pa_stream_get_state(stream);
        if (s == PA_STREAM_FAILED || s == PA_STREAM_TERMINATED)
            self->setLost();
    }

    static void writeRequest(pa_stream *stream, size_t bytes, void *data)
    {
        static_cast<TPulseRenderStream *>(data)->fill(stream, bytes);
    }

    void fill(pa_stream *stream, size_t bytes)
    {
        if (!m_realtimeTried) {
            m_realtimeTried = true;
            raiseToRealtime();
        }
        const int period = m_format.periodFrames;
        const int frameBytes = kChannels * int(sizeof(float));
        if (m_leadBytes > 0) {
            const size_t lead = qMin(bytes, size_t(m_leadBytes)) / size_t(frameBytes) * size_t(frameBytes);
            m_buffer.assign(lead / sizeof(float), 0.0f);
            pa_stream_write(stream, m_buffer.data(), lead, nullptr, 0, PA_SEEK_RELATIVE);
            m_leadBytes = 0;
            bytes -= qMin(bytes, lead);
        }
        const int periods = qMax(1, int(bytes / size_t(period * frameBytes)));
        const int frames = periods * period;
        m_buffer.resize(size_t(frames) * kChannels);
        const unsigned wakes = m_wakes;
        bool audible = false;
        for (int p = 0; p < periods; ++p)
            audible = m_render(m_buffer.data() + size_t(p) * period * kChannels, period) || audible;
        pa_stream_write(stream, m_buffer.data(), size_t(frames) * frameBytes, nullptr, 0, PA_SEEK_RELATIVE);
        if (audible)
            m_silentFrames = 0;
        else
            m_silentFrames += frames;
        // corked, the silence stays queued: the next sound keeps the same latency
        if (!m_paused && m_silentFrames >= qint64(m_format.idleMsecs) * m_format.sampleRate / 1000
            && pauseUnlessWoken(wakes)) {
            if (pa_operation *o = pa_stream_cork(stream, 1, nullptr, nullptr))
                pa_operation_unref(o);
            // a stall of the last sound does not cost the next one its latency
            if (m_periods > m_startPeriods)
                setPeriods(stream, m_startPeriods);
        }
    }

    static void underflow(pa_stream *stream, void *data)
    {
        auto *self = static_cast<TPulseRenderStream *>(data);
        // one that cut no sound (the last sound left the buffer before) is heard by nobody
        if (self->m_paused || self->m_silentFrames > self->bufferFrames())
            return;
        ++self->m_underruns;
        const int next = self->m_format.nextPeriods(self->m_periods);
        if (next > self->m_periods)
            self->setPeriods(stream, next);
    }

    void setPeriods(pa_stream *stream, int periods)
    {
        m_periods = periods;
        const pa_buffer_attr attr = bufferAttr(periods);
        if (pa_operation *o = pa_stream_set_buffer_attr(stream, &attr, nullptr, nullptr))
            pa_operation_unref(o);
        if (periodsChanged)
            periodsChanged(periods);
    }

    TRenderFormat m_format;
    TRenderFunction m_render;
    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
    bool m_running = false;
    bool m_realtimeTried = false;
    qint64 m_silentFrames = 0;
    // Silence to queue before the next render, after a rest.
    uint32_t m_leadBytes = 0;
    std::vector<float> m_buffer;
};

// ---- an ALSA PCM ----

// Blocking writes of one period at a time on a thread of its own; at rest
// the PCM is dropped and the thread waits for wake.
class TAlsaRenderStream : public IRenderStream
{
public:
    explicit TAlsaRenderStream(const QString &device)
    {
        // a card's own PCM takes only its own formats: through the plug layer
        QString id = device.isEmpty() ? QStringLiteral("default") : device;
        if (id.startsWith(QLatin1String("hw:")))
            id.prepend(QLatin1String("plug"));
        m_id = id.toLocal8Bit();
    }
    ~TAlsaRenderStream() override { close(); }

    QString backendName() const override { return QStringLiteral("alsa"); }

    QString open(const TRenderFormat &format, const TRenderFunction &render) override
    {
        close();
        m_format = format;
        m_render = render;
        m_periods = startingPeriods(format);
        m_startPeriods = m_periods;
        m_lost = false;
        m_underruns = 0;
        int rc = snd_pcm_open(&m_pcm, m_id.constData(), SND_PCM_STREAM_PLAYBACK, 0);
        if (rc < 0) {
            m_pcm = nullptr;
            return alsaErrorText("snd_pcm_open", rc);
        }
        const QString error = configure(m_periods);
        if (!error.isEmpty()) {
            snd_pcm_close(m_pcm);
            m_pcm = nullptr;
            return error;
        }
        m_paused = true;
        m_pausedAt = m_wakes;
        m_quit = false;
        m_thread = std::thread([this] { run(); });
        return QString();
    }

    void close() override
    {
        if (!m_pcm)
            return;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_quit = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
        snd_pcm_drop(m_pcm);
        snd_pcm_close(m_pcm);
        m_pcm = nullptr;
        m_paused = true;
    }

private:
    void resume() override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
        }
        m_wake.notify_all();
    }

    QString configure(int periods)
    {
        snd_pcm_hw_params_t *hw = nullptr;
        snd_pcm_hw_params_alloca(&hw);
        int rc = snd_pcm_hw_params_any(m_pcm, hw);
        if (rc >= 0)
            rc = snd_pcm_hw_params_set_access(m_pcm, hw, SND_PCM_ACCESS_RW_INTERLEAVED);
        if (rc >= 0) {
            m_float = snd_pcm_hw_params_set_format(m_pcm, hw, SND_PCM_FORMAT_FLOAT_LE) >= 0;
            if (!m_float)
                rc = snd_pcm_hw_params_set_format(m_pcm, hw, SND_PCM_FORMAT_S16_LE);
        }
        if (rc >= 0)
            rc = snd_pcm_hw_params_set_channels(m_pcm, hw, kChannels);
        if (rc >= 0)
            rc = snd_pcm_hw_params_set_rate(m_pcm, hw, unsigned(m_format.sampleRate), 0);
        snd_pcm_uframes_t period = snd_pcm_uframes_t(m_format.periodFrames);
        if (rc >= 0)
            rc = snd_pcm_hw_params_set_period_size_near(m_pcm, hw, &period, nullptr);
        snd_pcm_uframes_t buffer = period * snd_pcm_uframes_t(periods);
        if (rc >= 0)
            rc = snd_pcm_hw_params_set_buffer_size_near(m_pcm, hw, &buffer);
        if (rc >= 0)
            rc = snd_pcm_hw_params(m_pcm, hw);
        if (rc < 0)
            return alsaErrorText("snd_pcm_hw_params", rc);
        m_periodFrames = int(period);
        m_bufferFrames = int(buffer);
        snd_pcm_sw_params_t *sw = nullptr;
        snd_pcm_sw_params_alloca(&sw);
        if (snd_pcm_sw_params_current(m_pcm, sw) == 0) {
            snd_pcm_sw_params_set_start_threshold(m_pcm, sw, buffer - period);
            snd_pcm_sw_params_set_avail_min(m_pcm, sw, period);
            snd_pcm_sw_params(m_pcm, sw);
        }
        return QString();
    }

    // False when the device is gone.
    bool write(const float *frames, int count)
    {
        const void *data = frames;
        if (!m_float) {
            m_shorts.resize(size_t(count) * kChannels);
            for (size_t i = 0; i < m_shorts.size(); ++i)
                m_shorts[i] = qint16(qBound(-32768L, std::lround(frames[i] * 32767.0f), 32767L));
            data = m_shorts.data();
        }
        const int frameBytes = kChannels * (m_float ? int(sizeof(float)) : 2);
        const char *p = static_cast<const char *>(data);
        snd_pcm_sframes_t left = count;
        while (left > 0 && !m_quit) {
            snd_pcm_sframes_t n = snd_pcm_writei(m_pcm, p, snd_pcm_uframes_t(left));
            if (n == -EPIPE && m_silent <= m_bufferFrames) {
                ++m_underruns;
                grow();
            }
            if (n < 0)
                n = snd_pcm_recover(m_pcm, int(n), 1);
            if (n == -EAGAIN)
                continue;
            if (n < 0)
                return false;
            p += n * frameBytes;
            left -= n;
        }
        return true;
    }

    void grow()
    {
        const int next = m_format.nextPeriods(m_periods);
        if (next <= m_periods)
            return;
        snd_pcm_drop(m_pcm);
        reconfigure(next);
        snd_pcm_prepare(m_pcm);
        prefill();
    }

    // On a dropped PCM.
    void reconfigure(int periods)
    {
        snd_pcm_hw_free(m_pcm);
        if (configure(periods).isEmpty()) {
            m_periods = periods;
            if (periodsChanged)
                periodsChanged(periods);
        } else {
            configure(m_periods);
        }
    }

    // The latency in silence before the next sound, as while sounding.
    void prefill()
    {
        std::vector<float> silence(size_t(qMax(0, m_bufferFrames - m_periodFrames)) * kChannels, 0.0f);
        write(silence.data(), int(silence.size() / kChannels));
    }

    void run()
    {
        raiseToRealtime();
        std::vector<float> buffer(size_t(m_periodFrames) * kChannels);
        const qint64 idle = qint64(m_format.idleMsecs) * m_format.sampleRate / 1000;
        for (;;) {
            if (m_paused) {
                snd_pcm_drop(m_pcm);
                if (m_periods > m_startPeriods)
                    reconfigure(m_startPeriods);
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [this] { return m_quit || m_wakes != m_pausedAt; });
                if (m_quit)
                    return;
                lock.unlock();
                snd_pcm_prepare(m_pcm);
                m_silent = 0;
                m_paused = false;
                prefill();
            }
            if (m_quit)
                return;
            const unsigned wakes = m_wakes;
            const bool audible = m_render(buffer.data(), m_periodFrames);
            if (!write(buffer.data(), m_periodFrames)) {
                m_paused = true;
                m_lost = true;
                if (lost)
                    lost();
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [this] { return m_quit.load(); });
                return;
            }
            m_silent = audible ? 0 : m_silent + m_periodFrames;
            if (m_silent >= idle && pauseUnlessWoken(wakes))
                m_pausedAt = wakes;
        }
    }

    QByteArray m_id;
    TRenderFormat m_format;
    TRenderFunction m_render;
    snd_pcm_t *m_pcm = nullptr;
    bool m_float = true;
    int m_periodFrames = 256;
    int m_bufferFrames = 0;
    std::vector<qint16> m_shorts;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::atomic<bool> m_quit{false};
    unsigned m_pausedAt = 0;
    // Frames rendered since the last sound.
    qint64 m_silent = 0;
};

} // namespace

QStringList renderStreamBackends(const QString &configured, const QString &device, bool pulseServer)
{
    if (!configured.trimmed().isEmpty())
        return {configured.trimmed()};
    if (pulseServer && leadsToPulse(device))
        return {QStringLiteral("pulseaudio"), QStringLiteral("alsa")};
    return {QStringLiteral("alsa")};
}

IRenderStream *createRenderStream(const QString &backend, const QString &device)
{
    if (backend == QLatin1String("pulseaudio"))
        return new TPulseRenderStream;
    if (backend == QLatin1String("alsa"))
        return new TAlsaRenderStream(device);
    return nullptr;
}

bool realtimeAllowed()
{
    static const bool allowed = [] {
        bool ok = false;
        std::thread probe([&ok] { ok = raiseToRealtime(); });
        probe.join();
        return ok;
    }();
    return allowed;
}

int startingPeriods(const TRenderFormat &format)
{
    const int periods = realtimeAllowed() ? format.periods : qMax(format.periods, format.normalPriorityPeriods);
    return qBound(1, periods, qMax(1, format.maxPeriods));
}

bool raiseToRealtime()
{
    sched_param p{};
    p.sched_priority = qBound(sched_get_priority_min(SCHED_RR), 5, sched_get_priority_max(SCHED_RR));
    // children of the thread run as others do
    return sched_setscheduler(0, SCHED_RR | SCHED_RESET_ON_FORK, &p) == 0;
}
