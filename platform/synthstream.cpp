/*
 * Plays synthesized sound through PulseAudio or ALSA and can trace the timing of its writes. The
 * synthesizer's streams pull: an audio thread calls the render function period by period, counts
 * silent frames, rests after enough of them and goes on after a wake. The ahead stream is pushed
 * instead: it writes what a worker has already rendered, before it is due. In the PulseAudio
 * classes the main loop's lock guards the state shared with the client library's thread, while
 * ALSA has a thread, mutex and condition variable of its own.
 */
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
#include <time.h>
#include <thread>
#include <vector>

namespace {

// The limit for one wait, not for a whole open: the context and the stream are each waited for, so
// an open against a server that answers slowly can take nearly twice this.
const int kConnectMsecs = 2000;
const int kTraceEvents = 20000;

// The monotonic clock does not jump when the wall clock is set, so differences between two
// readings can be used as durations.
qint64 monotonicNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}
const int kChannels = 2;

// Gives a text such as "pa_context_connect returned 6, Connection refused". The code is passed in
// because the context it came from may already be gone when the text is made.
QString pulseErrorText(const char *function, int code)
{
    return QStringLiteral("%1 returned %2, %3")
        .arg(QLatin1String(function))
        .arg(code)
        .arg(QString::fromLocal8Bit(pa_strerror(code)));
}

// Only these exact names count. A card named directly, such as hw:1, goes straight to ALSA even
// when a sound server runs.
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

    // Returns an empty string on success, otherwise the error text with everything closed again.
    // The stream is not corked, so the render function can already be called on the client
    // library's thread before this returns: whatever it uses must be ready beforehand.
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
        // One frame more than the buffer holds means that no sound is in it, so underflow ignores
        // the gaps that come before the first audible period.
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
            // The code has to be read before close releases the context that holds it.
            const int code = pa_context_errno(m_context);
            close();
            return pulseErrorText("pa_context_connect", code);
        }
        if (pa_threaded_mainloop_start(m_loop) < 0) {
            close();
            return pulseErrorText("pa_threaded_mainloop_start", PA_ERR_INTERNAL);
        }
        // Tells close that there is a loop thread to lock out and stop. On the error paths above
        // there is none yet.
        m_running = true;
        pa_threaded_mainloop_lock(m_loop);
        QString error = waitFor([this] { return pa_context_get_state(m_context); }, PA_CONTEXT_READY,
                                "pa_context_connect");
        if (error.isEmpty())
            error = connectStream();
        pa_threaded_mainloop_unlock(m_loop);
        // Only after the unlock: close takes the lock itself and then stops the loop, which must
        // not be done with the lock held.
        if (!error.isEmpty())
            close();
        return error;
    }

    // Can be called at any time from outside the loop's thread, also twice or after a failed open,
    // as a null m_loop ends it at once. Objects go in the reverse order of their making: stream,
    // context, loop.
    void close() override
    {
        if (!m_loop)
            return;
        if (m_running)
            pa_threaded_mainloop_lock(m_loop);
        if (m_stream) {
            // The callbacks go first. Otherwise the disconnect below would report a terminated
            // stream to streamState, and an intended close would look like a lost device.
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
            // Stopping waits for the loop's thread to end, and that thread needs the lock to get
            // there. Holding it here would block both for good.
            pa_threaded_mainloop_unlock(m_loop);
            pa_threaded_mainloop_stop(m_loop);
            m_running = false;
        }
        pa_threaded_mainloop_free(m_loop);
        m_loop = nullptr;
        m_paused = true;
    }

private:
    // Uncorks the stream after a rest. The loop's lock cannot be taken on the loop's own thread,
    // so a call from inside a callback returns without doing anything. Changing m_paused,
    // m_leadBytes and m_silentFrames under the lock keeps fill from seeing only some of them
    // changed.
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
            // The flush is asked for before the uncork, so that old silence is not played ahead of
            // the new lead. Dropping the operation's reference does not cancel it; it only says
            // that nobody here waits for its result.
            if (pa_operation *o = pa_stream_flush(m_stream, nullptr, nullptr))
                pa_operation_unref(o);
            if (pa_operation *o = pa_stream_cork(m_stream, 0, nullptr, nullptr))
                pa_operation_unref(o);
        }
        pa_threaded_mainloop_unlock(m_loop);
    }

    // Polls with the loop locked at entry and at return, and unlocked while asleep so that the
    // client library's thread can move the state on. It ends at the wanted state, at a loss
    // reported by a callback or at the time limit; in the last case the context's error code may
    // say little about the cause.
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

    // The latency asked for, in frames: 4 periods of 256 frames are 1024, about 23 ms at 44100 Hz.
    // It grows and shrinks with m_periods.
    qint64 bufferFrames() const { return qint64(m_periods) * m_format.periodFrames; }

    pa_sample_spec spec() const
    {
        pa_sample_spec s;
        s.format = PA_SAMPLE_FLOAT32NE;
        s.rate = uint32_t(m_format.sampleRate);
        s.channels = kChannels;
        return s;
    }

    // Sizes are in bytes of interleaved float stereo. With 256 frames a period is 256 * 2 * 4 =
    // 2048 bytes, and 4 periods give a target length of 8192. The value -1 leaves a field to the
    // server, and fragsize matters only for recording.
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

    // Needs the loop locked and the context ready. The callbacks are set before the stream is
    // connected, so neither a first request nor an early failure can slip past them.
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

    // The exchange lets only the first report through, as a dying server can fail both the stream
    // and the context; open arms it again. The lost function runs on the loop's thread with the
    // loop locked, so it must not call close directly: the thread would wait for its own end. It
    // has to pass the news to another thread.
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

    // Answers one request on the loop's thread: first any silence owed after a rest, then whole
    // rendered periods. As an example, a request of 8192 bytes with 6144 bytes of lead and
    // 2048-byte periods gets 768 silent frames and then one rendered period of 256 frames.
    void fill(pa_stream *stream, size_t bytes)
    {
        const qint64 started = m_trace.isTracing() ? m_trace.nowUs() : 0;
        // raiseToRealtime acts on the thread that calls it, and this thread belongs to the client
        // library, so the first callback is the place to do it. A refusal is not tried again until
        // the next open.
        if (!m_realtimeTried) {
            m_realtimeTried = true;
            raiseToRealtime();
        }
        const int period = m_format.periodFrames;
        const int frameBytes = kChannels * int(sizeof(float));
        if (m_leadBytes > 0) {
            // Rounded down to whole frames, since a write that ended inside a frame would break
            // the stream's alignment. The lead is spent on one request even if that asks for less.
            const size_t lead = qMin(bytes, size_t(m_leadBytes)) / size_t(frameBytes) * size_t(frameBytes);
            m_buffer.assign(lead / sizeof(float), 0.0f);
            pa_stream_write(stream, m_buffer.data(), lead, nullptr, 0, PA_SEEK_RELATIVE);
            m_leadBytes = 0;
            bytes -= qMin(bytes, lead);
        }
        // A request smaller than a period still gets a full one, because the render function is
        // only ever called for whole periods. What is left over above a multiple is not written
        // now: 5000 bytes with 2048-byte periods give 2 periods.
        const int periods = qMax(1, int(bytes / size_t(period * frameBytes)));
        const int frames = periods * period;
        m_buffer.resize(size_t(frames) * kChannels);
        // Read before rendering, so that pauseUnlessWoken is given the count from before this
        // sound was made and not one that already includes a wake during it.
        const unsigned wakes = m_wakes;
        bool audible = false;
        // The render call stands on the left of the || on purpose. The other way round, one
        // audible period would keep the later ones from being rendered, and stale samples would be
        // written in their place.
        for (int p = 0; p < periods; ++p)
            audible = m_render(m_buffer.data() + size_t(p) * period * kChannels, period) || audible;
        // Without a free function the library copies the data, so m_buffer can be used again for
        // the next request.
        pa_stream_write(stream, m_buffer.data(), size_t(frames) * frameBytes, nullptr, 0, PA_SEEK_RELATIVE);
        if (m_trace.isTracing())
            m_trace.add(TStreamEvent::Request, frames, started);
        // Counts silence in frames, so the rest begins after the same time whatever the request
        // sizes. An idleMsecs of 2000 at 44100 Hz means 88200 silent frames in a row, and one
        // audible period starts the count again.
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
        if (self->m_trace.isTracing())
            self->m_trace.add(TStreamEvent::Underflow, 0);
        // From here on the gap was heard. Each such underrun may lengthen the buffer by the next
        // step that the format allows; when there is no larger step the count still goes up but
        // the latency stays.
        ++self->m_underruns;
        const int next = self->m_format.nextPeriods(self->m_periods);
        if (next > self->m_periods)
            self->setPeriods(stream, next);
    }

    // Both callers are callbacks, so periodsChanged is called on the loop's thread with the loop
    // locked and should return quickly. The new length is only requested here; the server applies
    // it later.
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
    // Frames rendered since the last audible period. It decides both when to rest and whether an
    // underflow cut into sound.
    qint64 m_silentFrames = 0;
    // Silence to queue before the next render, after a rest.
    uint32_t m_leadBytes = 0;
    // Kept between callbacks, so that a steady run of equal requests needs no new memory on the
    // audio thread.
    std::vector<float> m_buffer;
};

// ---- the sound server's stream for sound rendered ahead ----

// A stream of its own beside the synthesizer's, connected at open and
// corked at rest. Its latency is as short as the synthesizer's (the sink
// runs at it, and a sound starts at once), but its frames are written ahead
// of the server's requests, up to two seconds ahead of the time played: the
// server holds them, so a client or a server thread held up for that long
// loses nothing. What play finds rendered is written at once, the rest as
// the worker renders it (feed) and, while it plays, five times a second.
class TPulseAheadStream : public IAheadStream
{
public:
    ~TPulseAheadStream() override { close(); }

    QString backendName() const override { return QStringLiteral("pulseaudio"); }

    // Goes through the same steps as the synthesizer's open, but the stream starts corked: nothing
    // is sent or heard until play.
    QString open(int sampleRate) override
    {
        close();
        m_rate = sampleRate;
        m_lost = false;
        m_playing = false;
        m_underruns = 0;
        m_loop = pa_threaded_mainloop_new();
        if (!m_loop)
            return pulseErrorText("pa_threaded_mainloop_new", PA_ERR_INTERNAL);
        pa_proplist *props = pa_proplist_new();
        pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, "Selvane");
        pa_proplist_sets(props, PA_PROP_APPLICATION_ID, "selvane");
        pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "music");
        m_context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(m_loop), "Selvane questions", props);
        pa_proplist_free(props);
        if (!m_context) {
            close();
            return pulseErrorText("pa_context_new", PA_ERR_INTERNAL);
        }
        pa_context_set_state_callback(m_context, &TPulseAheadStream::contextState, this);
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
        QString error = waitFor([this] { return pa_context_get_state(m_context) == PA_CONTEXT_READY; },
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
        // The timer belongs to the loop's API and its callback uses this object, so it has to be
        // freed while the loop still exists.
        dropTimer();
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
        m_sound.reset();
        m_playing = false;
    }

    // Replaces whatever is playing. From rest the sound begins here; otherwise it waits for the
    // flush to be confirmed, and since m_begun is false until then, neither tick nor feed writes
    // any of it too early.
    void play(const std::shared_ptr<TAheadSound> &sound) override
    {
        if (!m_loop || !sound || pa_threaded_mainloop_in_thread(m_loop))
            return;
        pa_threaded_mainloop_lock(m_loop);
        if (m_stream && !m_lost) {
            const bool queued = m_sound != nullptr;
            ++m_generation;
            m_sound = sound;
            m_written = 0;
            m_draining = false;
            m_endAt = 0;
            m_begun = false;
            m_playing = true;
            // What the last sound left queued goes first: the new one
            // begins once the server has flushed it.
            if (!queued)
                begin(true);
            else if (pa_operation *o = pa_stream_flush(m_stream, &TPulseAheadStream::flushed, this))
                pa_operation_unref(o);
        }
        pa_threaded_mainloop_unlock(m_loop);
    }

    // Called when more of a sound is rendered. Frames of a sound that has since been replaced or
    // stopped are ignored, because only the current m_sound is written.
    void feed(const std::shared_ptr<TAheadSound> &sound) override
    {
        if (!m_loop || pa_threaded_mainloop_in_thread(m_loop))
            return;
        pa_threaded_mainloop_lock(m_loop);
        if (m_stream && m_sound == sound)
            write();
        pa_threaded_mainloop_unlock(m_loop);
    }

    void stop() override
    {
        if (!m_loop || pa_threaded_mainloop_in_thread(m_loop))
            return;
        pa_threaded_mainloop_lock(m_loop);
        dropTimer();
        // Makes a timing reply still under way stale, so that it cannot set an end for a later
        // sound.
        ++m_generation;
        if (m_stream && m_sound) {
            // Reset before the flush: the reply to a flush asked for by an earlier play may still
            // arrive, and flushed then finds no sound to begin.
            m_sound.reset();
            if (pa_operation *o = pa_stream_flush(m_stream, nullptr, nullptr))
                pa_operation_unref(o);
            if (pa_operation *o = pa_stream_cork(m_stream, 1, nullptr, nullptr))
                pa_operation_unref(o);
        }
        m_playing = false;
        pa_threaded_mainloop_unlock(m_loop);
    }

private:
    static const int kFrameBytes = kChannels * int(sizeof(float));
    // The server's share: the latency of the synthesizer's stream.
    static const int kLatencyFrames = 2048;
    // With up to two seconds queued, a tick every 200 ms leaves room for several late or missed
    // ones before the server runs out of frames.
    static const int kTickUs = 200000;
    // About 6 ms at 44100 Hz.
    static const int kLeadFrames = 256;

    template <class Done>
    QString waitFor(Done done, const char *call)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (m_lost || clock.elapsed() > kConnectMsecs)
                return pulseErrorText(call, m_context ? pa_context_errno(m_context) : PA_ERR_TIMEOUT);
            pa_threaded_mainloop_unlock(m_loop);
            QThread::msleep(2);
            pa_threaded_mainloop_lock(m_loop);
        }
        return QString();
    }

    QString connectStream()
    {
        pa_sample_spec spec;
        spec.format = PA_SAMPLE_FLOAT32NE;
        spec.rate = uint32_t(m_rate);
        spec.channels = kChannels;
        pa_proplist *props = pa_proplist_new();
        pa_proplist_sets(props, PA_PROP_MEDIA_NAME, "Built-in synthesizer, questions");
        m_stream = pa_stream_new_with_proplist(m_context, "Built-in synthesizer, questions", &spec, nullptr, props);
        pa_proplist_free(props);
        if (!m_stream)
            return pulseErrorText("pa_stream_new", pa_context_errno(m_context));
        pa_stream_set_state_callback(m_stream, &TPulseAheadStream::streamState, this);
        pa_stream_set_write_callback(m_stream, &TPulseAheadStream::writeRequest, this);
        pa_stream_set_underflow_callback(m_stream, &TPulseAheadStream::underflow, this);
        pa_buffer_attr attr;
        // the server keeps what is written ahead, beyond its requests
        attr.maxlength = uint32_t(-1);
        // 2048 frames of 8 bytes are 16384 bytes, about 46 ms at 44100 Hz. This sets the latency
        // and the pace of requests but is no limit on writes: maxlength governs how much may be
        // queued.
        attr.tlength = uint32_t(kLatencyFrames * kFrameBytes);
        attr.prebuf = 0;
        attr.minreq = uint32_t(256 * kFrameBytes);
        attr.fragsize = uint32_t(-1);
        // no timing updates: they would wake it at rest
        const auto flags = pa_stream_flags_t(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY);
        if (pa_stream_connect_playback(m_stream, nullptr, &attr, flags, nullptr, nullptr) < 0)
            return pulseErrorText("pa_stream_connect_playback", pa_context_errno(m_context));
        return waitFor([this] { return pa_stream_get_state(m_stream) == PA_STREAM_READY; },
                       "pa_stream_connect_playback");
    }

    // Two plays in quick succession ask for two flushes. The first reply begins the newest sound,
    // and the second finds m_begun set and leaves it alone, so the sound is not started twice.
    static void flushed(pa_stream *, int, void *data)
    {
        auto *self = static_cast<TPulseAheadStream *>(data);
        if (self->m_sound && !self->m_begun)
            self->begin(false);
    }

    // The loop locked: the first frames, the stream going, the tick.
    void begin(bool fromRest)
    {
        // Has to be set before write is called, which does nothing while it is false. The start
        // time taken next is the zero from which write and tick reckon what has been played.
        m_begun = true;
        m_startedAt = pa_rtclock_now();
        // From rest the sink may take a few milliseconds to mix a stream
        // in: they go by in silence, not in the sound's attack.
        m_lead = fromRest ? kLeadFrames : 0;
        if (m_lead > 0) {
            const std::vector<float> silence(size_t(m_lead) * kChannels, 0.0f);
            pa_stream_write(m_stream, silence.data(), silence.size() * sizeof(float), nullptr, 0,
                            PA_SEEK_RELATIVE_ON_READ);
        }
        // Written before the uncork, so that the stream has frames to play as soon as it runs.
        write();
        if (pa_operation *o = pa_stream_cork(m_stream, 0, nullptr, nullptr))
            pa_operation_unref(o);
        if (pa_operation *o = pa_stream_update_timing_info(m_stream, &TPulseAheadStream::timingUpdated, this))
            pa_operation_unref(o);
        armTimer();
    }

    // The loop locked: what is ready, up to two seconds ahead of the time
    // played since the start.
    void write()
    {
        if (!m_sound || !m_begun)
            return;
        const qint64 started = m_trace.isTracing() ? m_trace.nowUs() : -1;
        const qint64 played = qint64(double(pa_rtclock_now() - m_startedAt) * m_rate / 1e6);
        const qint64 room = played + aheadBufferFrames(m_rate) - m_written - m_lead;
        const qint64 frames = qMin(m_sound->ready() - m_written, room);
        if (frames > 0) {
            // A sound starts where the server reads now: a stream that ran
            // dry has read on past what was written, and what lies behind
            // its read index would be dropped.
            pa_stream_write(m_stream, m_sound->frame(m_written), size_t(frames) * kFrameBytes, nullptr, 0,
                            m_written == 0 && m_lead == 0 ? PA_SEEK_RELATIVE_ON_READ : PA_SEEK_RELATIVE);
            m_written += frames;
            if (started >= 0)
                m_trace.add(TStreamEvent::Request, int(frames), started);
        } else if (m_written + m_lead <= played && !m_sound->isFinished() && started >= 0) {
            // The renderer fell behind: all that was written should have been played by now. The
            // event holds the shortfall in frames: 22050 played against 20000 written and a lead
            // of 256 makes 1794.
            m_trace.add(TStreamEvent::Starved, int(played - m_written - m_lead));
        }
        // True only when the renderer is done and its last frame is written. Until then an empty
        // buffer is an underrun, and from then on it is the expected end.
        m_draining = m_sound->isFinished() && m_written == m_sound->ready();
    }

    static void writeRequest(pa_stream *, size_t, void *data) { static_cast<TPulseAheadStream *>(data)->write(); }

    // At most one timer exists: an older one is freed first, so begin can restart the tick while
    // that of the last sound still runs.
    void armTimer()
    {
        dropTimer();
        m_timer = pa_context_rttime_new(m_context, pa_rtclock_now() + kTickUs, &TPulseAheadStream::tick, this);
    }

    void dropTimer()
    {
        if (m_timer && m_loop)
            pa_threaded_mainloop_get_api(m_loop)->time_free(m_timer);
        m_timer = nullptr;
    }

    // While a sound plays: the frames written on, then its end: once the
    // server has read every frame and the sink has played what it held of
    // them, the stream rests.
    static void tick(pa_mainloop_api *, pa_time_event *, const struct timeval *, void *data)
    {
        auto *self = static_cast<TPulseAheadStream *>(data);
        // A time event fires once, so the spent one is freed and a new one is made at the end.
        // Returning without that ends the ticking.
        self->dropTimer();
        if (!self->m_sound || !self->m_stream)
            return;
        self->write();
        const pa_usec_t now = pa_rtclock_now();
        if (self->m_endAt && now >= self->m_endAt) {
            if (pa_operation *o = pa_stream_cork(self->m_stream, 1, nullptr, nullptr))
                pa_operation_unref(o);
            self->m_sound.reset();
            self->m_playing = false;
            return;
        }
        // The earliest moment at which all can have been played: 43844 frames and a lead of 256 at
        // 44100 Hz make one second. Before it the server need not be asked; after it each tick
        // asks again until endChecked has set m_endAt.
        const pa_usec_t length = pa_usec_t(double(self->m_written + self->m_lead) * 1e6 / self->m_rate);
        if (self->m_draining && !self->m_endAt && now >= self->m_startedAt + length) {
            self->m_checkGeneration = self->m_generation;
            if (pa_operation *o = pa_stream_update_timing_info(self->m_stream, &TPulseAheadStream::endChecked, self))
                pa_operation_unref(o);
        }
        self->armTimer();
    }

    static void endChecked(pa_stream *stream, int success, void *data)
    {
        auto *self = static_cast<TPulseAheadStream *>(data);
        // A play or stop since the question was asked has changed m_generation, and the answer
        // then concerns a sound that is gone.
        if (!self->m_draining || self->m_checkGeneration != self->m_generation)
            return;
        const pa_timing_info *timing = success ? pa_stream_get_timing_info(stream) : nullptr;
        // The read index reaching the write index means that the server has taken every frame,
        // though its sink still holds some. A sink_usec of 30000 puts the end 130 ms from now,
        // with 100 ms of margin; the first tick after that corks the stream. The bound keeps an
        // odd latency figure from delaying the rest by more than about two seconds.
        if (timing && timing->read_index >= timing->write_index)
            self->m_endAt = pa_rtclock_now() + qBound<pa_usec_t>(0, timing->sink_usec, 2000000) + 100000;
    }

    static void underflow(pa_stream *, void *data)
    {
        auto *self = static_cast<TPulseAheadStream *>(data);
        // A dry buffer is normal at rest, between a flush and the next beginning, and after the
        // last frame. Only a gap inside a sound is counted.
        if (!self->m_sound || !self->m_begun || self->m_draining)
            return;
        ++self->m_underruns;
        if (self->m_trace.isTracing())
            self->m_trace.add(TStreamEvent::Underflow, 0);
    }

    static void timingUpdated(pa_stream *stream, int success, void *data)
    {
        const pa_timing_info *timing = success ? pa_stream_get_timing_info(stream) : nullptr;
        // What the sink holds plus the way to the server, measured once for each beginning. If the
        // request failed, the earlier value stays.
        if (timing)
            static_cast<TPulseAheadStream *>(data)->m_startLatencyUs =
                qint64(timing->sink_usec) + qint64(timing->transport_usec);
    }

    void setLost()
    {
        // Cleared even when the loss was already reported, so that a play accepted just before
        // does not go on looking active.
        m_playing = false;
        if (m_lost.exchange(true))
            return;
        if (lost)
            lost();
    }

    static void contextState(pa_context *c, void *data)
    {
        const pa_context_state_t s = pa_context_get_state(c);
        if (s == PA_CONTEXT_FAILED || s == PA_CONTEXT_TERMINATED)
            static_cast<TPulseAheadStream *>(data)->setLost();
    }

    static void streamState(pa_stream *stream, void *data)
    {
        const pa_stream_state_t s = pa_stream_get_state(stream);
        if (s == PA_STREAM_FAILED || s == PA_STREAM_TERMINATED)
            static_cast<TPulseAheadStream *>(data)->setLost();
    }

    int m_rate = 44100;
    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
    bool m_running = false;
    // Null at rest. Holding a share keeps the frames alive while they are being written, even if
    // the caller lets go of the sound.
    std::shared_ptr<TAheadSound> m_sound;
    // Frames of the current sound handed to the server, without the lead; also the index of the
    // next frame to write.
    qint64 m_written = 0;
    // Frames of silence before the sound.
    int m_lead = 0;
    // The first frames are written (after the last sound's flush).
    bool m_begun = false;
    // Every frame written.
    bool m_draining = false;
    pa_usec_t m_startedAt = 0;
    // When the stream rests, once known.
    pa_usec_t m_endAt = 0;
    pa_time_event *m_timer = nullptr;
    // Each play and stop; a timing reply asked for before is stale.
    unsigned m_generation = 0;
    unsigned m_checkGeneration = 0;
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
        // So hw:0,0 becomes plughw:0,0, while names such as default or plughw:1 stay as they are.
        if (id.startsWith(QLatin1String("hw:")))
            id.prepend(QLatin1String("plug"));
        m_id = id.toLocal8Bit();
    }
    ~TAlsaRenderStream() override { close(); }

    QString backendName() const override { return QStringLiteral("alsa"); }

    // Unlike the PulseAudio stream this one starts at rest: the thread finds m_paused set, drops
    // the PCM and waits until m_wakes differs from the count taken here.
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
            // Set under the mutex, so that the thread cannot test its wait condition, miss the
            // change and then sleep through the notification. The PCM is closed only after the
            // join, as the thread uses it until its end.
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
            // The empty locked block has a purpose. A thread between testing m_wakes and falling
            // asleep holds the mutex, so after this it is either asleep and gets the notification
            // or has yet to look. Without it a wake could be lost.
            std::lock_guard<std::mutex> lock(m_mutex);
        }
        m_wake.notify_all();
    }

    // Each step runs only if those before it succeeded, and the first error is the one returned.
    // The rate must match exactly, but period and buffer are only asked for approximately, so the
    // sizes the device really chose are read back into the members.
    QString configure(int periods)
    {
        snd_pcm_hw_params_t *hw = nullptr;
        snd_pcm_hw_params_alloca(&hw);
        int rc = snd_pcm_hw_params_any(m_pcm, hw);
        if (rc >= 0)
            rc = snd_pcm_hw_params_set_access(m_pcm, hw, SND_PCM_ACCESS_RW_INTERLEAVED);
        if (rc >= 0) {
            // Float is preferred; 16-bit integers are the fallback, and write converts for them.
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
            // Playback starts by itself once this much is queued. For a buffer of 1024 frames and
            // periods of 256 the threshold is 768, just what prefill writes.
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
            // An underrun counts only while the last sound may still have been in the buffer;
            // after a longer silence nobody hears it.
            if (n == -EPIPE && m_silent <= m_bufferFrames) {
                ++m_underruns;
                grow();
            }
            // Recovers from an underrun, a suspend or an interrupted call. On success it gives 0,
            // so no frames are counted as written and the loop tries the same ones again.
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
        // The old hardware parameters have to be released before others can be set. If the device
        // refuses the new size, the previous one is set again and m_periods keeps its value.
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

    // The thread's whole life: rest, wake, then render and write one period after another. The
    // blocking write sets the pace. Members such as m_silent are touched by this thread alone once
    // it runs.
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
                // Compares counts instead of relying on the notification, so a wake that came
                // before the wait began ends it at once, and a spurious wake-up does not.
                m_wake.wait(lock, [this] { return m_quit || m_wakes != m_pausedAt; });
                if (m_quit)
                    return;
                lock.unlock();
                snd_pcm_prepare(m_pcm);
                // Starts the idle time afresh, so that a wake keeps the stream going for a full
                // idle period even if no sound follows.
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
                // After a loss the thread only waits for close, and a wake does not revive it. The
                // lost function has run on this thread, so it must not call close itself, which
                // would join the thread from within.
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

// Starts a fresh trace with its clock at zero. Switching off clears the events too, so they have
// to be fetched first. The memory is reserved here so that adding events need not allocate on an
// audio thread.
void TStreamTrace::setTracing(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.clear();
    if (on)
        m_events.reserve(kTraceEvents);
    m_startNs = monotonicNs();
    m_on = on;
}

QVector<TStreamEvent> TStreamTrace::events() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_events;
}

qint64 TStreamTrace::nowUs() const
{
    return (monotonicNs() - m_startNs) / 1000;
}

// With a startUs of zero or more the event is a span: started at 5000 and added at 5300, it is
// stored at 5000 with a renderUs of 300. A negative startUs marks a single moment. The time is
// taken before the lock, so waiting for it does not lengthen the span. Once the trace is full,
// later events are dropped and the earliest are kept.
void TStreamTrace::add(TStreamEvent::Kind kind, int frames, qint64 startUs)
{
    if (!m_on)
        return;
    const qint64 now = nowUs();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_events.size() >= kTraceEvents)
        return;
    TStreamEvent e;
    e.us = startUs >= 0 ? startUs : now;
    e.kind = kind;
    e.frames = frames;
    e.renderUs = startUs >= 0 ? int(now - startUs) : 0;
    m_events.append(e);
}

// Backends in the order to try them. A configured name stands alone, with no fallback if it fails.
// Otherwise a running server and an empty device give pulseaudio and then alsa, while a device
// such as hw:1 gives alsa only.
QStringList renderStreamBackends(const QString &configured, const QString &device, bool pulseServer)
{
    if (!configured.trimmed().isEmpty())
        return {configured.trimmed()};
    if (pulseServer && leadsToPulse(device))
        return {QStringLiteral("pulseaudio"), QStringLiteral("alsa")};
    return {QStringLiteral("alsa")};
}

// The caller owns the stream, which still has to be opened. An unknown backend name gives null.
// The device matters only for ALSA.
IRenderStream *createRenderStream(const QString &backend, const QString &device)
{
    if (backend == QLatin1String("pulseaudio"))
        return new TPulseRenderStream;
    if (backend == QLatin1String("alsa"))
        return new TAlsaRenderStream(device);
    return nullptr;
}

// Two floats a frame, with room for one frame more, so even a capacity of zero or less has valid
// storage. The samples are not initialised. m_capacity has to be declared before m_frames, because
// members are initialised in the order of declaration.
TAheadSound::TAheadSound(qint64 capacityFrames)
    : m_capacity(qMax<qint64>(0, capacityFrames)), m_frames(new float[size_t(m_capacity) * 2 + 2])
{
}

int aheadBufferFrames(int sampleRate)
{
    return 2 * sampleRate;
}

int aheadStartFrames()
{
    return 2048;
}

// Only PulseAudio has such a stream. For other backends the result is null, which callers must
// expect.
IAheadStream *createAheadStream(const QString &backend, const QString &device)
{
    Q_UNUSED(device);
    if (backend == QLatin1String("pulseaudio"))
        return new TPulseAheadStream;
    return nullptr;
}

// Tried on a thread made for it, because a success changes the scheduling of the thread that asks.
// The join comes before ok is read. The answer is kept for the life of the process, so later
// changes to the limits are not noticed.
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

// Without realtime scheduling a thread is woken later, so more periods are queued from the start.
// With periods 3, normalPriorityPeriods 6 and maxPeriods 8 the result is 3 with it and 6 without;
// a maxPeriods of 4 would cut the 6 to 4. It is at least 1.
int startingPeriods(const TRenderFormat &format)
{
    const int periods = realtimeAllowed() ? format.periods : qMax(format.periods, format.normalPriorityPeriods);
    return qBound(1, periods, qMax(1, format.maxPeriods));
}

// On Linux a pid of 0 means the calling thread, so this has to run on the audio thread itself.
// False means that the system refused, and the thread goes on with its old priority.
bool raiseToRealtime()
{
    sched_param p{};
    p.sched_priority = qBound(sched_get_priority_min(SCHED_RR), 5, sched_get_priority_max(SCHED_RR));
    // children of the thread run as others do
    return sched_setscheduler(0, SCHED_RR | SCHED_RESET_ON_FORK, &p) == 0;
}
