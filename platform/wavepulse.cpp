/*
 * Talks to a PulseAudio-compatible server through its asynchronous client API and turns that into
 * blocking calls for recording, source listing, volume and change notices. Each connection is a
 * session with its own loop thread: a caller takes the loop's lock, starts an operation and sleeps
 * until a callback on that thread signals it or a time-out passes. The capture back end keeps one
 * session while open and one stream while started, and cuts the incoming bytes into fixed blocks.
 * The volume mixer opens a short session for each read or write and keeps a watcher for changes
 * made elsewhere. Watchers hand events over to their own QObject's thread.
 */
#include "platform/wavepulse.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>

#include <pulse/pulseaudio.h>

#include <atomic>
#include <memory>

// Put before a source name to form a device id. The prefix with nothing after it stands for the
// server's default source.
const char kPulseDevicePrefix[] = "pulse:";
const char kPulseDefaultDeviceName[] = "Default";

namespace {

// The limit applies to each wait on its own and not to a whole call: setting a volume connects,
// reads and writes, so it can block for up to three times this, 6 seconds.
const int kConnectMsecs = 2000;

QString pulseErrorText(const char *function, int code)
{
    return QStringLiteral("%1 returned %2, %3")
        .arg(QLatin1String(function))
        .arg(code)
        .arg(QString::fromLocal8Bit(pa_strerror(code)));
}

// The array size counts the terminating zero, so 7 - 1 = 6 characters are cut: "pulse:mic" gives
// "mic" and "pulse:" gives an empty name, which means the default source. The id must already
// carry the prefix, since nothing here checks for it.
QByteArray sourceOf(const QString &deviceId)
{
    return deviceId.mid(int(sizeof(kPulseDevicePrefix)) - 1).toUtf8();
}

// A client connection with its own thread. Every member but the
// constructor, the destructor and connect is called with the loop locked.
class TPulseSession
{
public:
    // Only creates the loop and the context; no thread runs and nothing is sent until connect. If
    // the loop or the context cannot be made, its pointer stays null and connect reports the
    // error, so a constructed session may always be connected or destroyed.
    explicit TPulseSession(const char *name)
    {
        m_loop = pa_threaded_mainloop_new();
        if (!m_loop)
            return;
        pa_proplist *props = pa_proplist_new();
        pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, "Selvane");
        pa_proplist_sets(props, PA_PROP_APPLICATION_ID, "selvane");
        pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "production");
        m_context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(m_loop), name, props);
        // The context keeps its own copy of the properties, so the list is released here.
        pa_proplist_free(props);
    }

    // Must run with the loop unlocked and not on the loop's own thread, because stopping joins
    // that thread, which needs the lock to finish.
    ~TPulseSession()
    {
        if (!m_loop)
            return;
        // The lock is needed only once the thread runs; after an early failure in connect nobody
        // else touches the context.
        if (m_running)
            pa_threaded_mainloop_lock(m_loop);
        if (m_context) {
            // The callbacks go first, so that the disconnect below does not reach stateChanged and
            // report a deliberate close as a lost connection.
            pa_context_set_state_callback(m_context, nullptr, nullptr);
            pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
        }
        if (m_running) {
            pa_threaded_mainloop_unlock(m_loop);
            pa_threaded_mainloop_stop(m_loop);
        }
        pa_threaded_mainloop_free(m_loop);
    }

    TPulseSession(const TPulseSession &) = delete;
    TPulseSession &operator=(const TPulseSession &) = delete;

    pa_threaded_mainloop *loop() const { return m_loop; }
    pa_context *context() const { return m_context; }
    void lock() { pa_threaded_mainloop_lock(m_loop); }
    void unlock() { pa_threaded_mainloop_unlock(m_loop); }

    // Connects without starting a server; returns with the loop locked
    // when it succeeds, unlocked otherwise.
    QString connect(int timeoutMs)
    {
        if (!m_loop || !m_context)
            return pulseErrorText("pa_context_new", PA_ERR_INTERNAL);
        // Set before connecting so that no state change is missed; waitFor below depends on
        // stateChanged to signal the loop.
        pa_context_set_state_callback(m_context, &TPulseSession::stateChanged, this);
        if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return pulseErrorText("pa_context_connect", pa_context_errno(m_context));
        if (pa_threaded_mainloop_start(m_loop) < 0)
            return pulseErrorText("pa_threaded_mainloop_start", PA_ERR_INTERNAL);
        m_running = true;
        lock();
        // Ends on a failed state as well as on ready, so a refused connection is reported at once
        // instead of after the whole time-out.
        waitFor([this] {
            const pa_context_state_t s = pa_context_get_state(m_context);
            return s == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(s);
        }, timeoutMs);
        const pa_context_state_t state = pa_context_get_state(m_context);
        if (state == PA_CONTEXT_READY)
            return QString();
        // A context that is still on its way after the wait has set no error of its own, so the
        // time-out is reported in its place.
        const int code = state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED ? pa_context_errno(m_context)
                                                                                       : PA_ERR_TIMEOUT;
        unlock();
        return pulseErrorText("pa_context_connect", code);
    }

    // Waits, the loop locked, until done holds or timeoutMs have passed;
    // whatever changes what done reads must signal the loop.
    template <typename Done>
    bool waitFor(Done done, int timeoutMs)
    {
        if (done())
            return true;
        // The timer lives on this stack frame and is reached from a callback on the loop's thread.
        // That holds because the event is freed before returning and the lock keeps callbacks out
        // while this code runs.
        TTimer timer{m_loop, false};
        // The deadline is in microseconds of the monotonic clock: 2000 ms become 2000000 added to
        // the present time.
        pa_time_event *event = pa_context_rttime_new(m_context, pa_rtclock_now() + pa_usec_t(timeoutMs) * 1000,
                                                     &TPulseSession::timerExpired, &timer);
        // Waiting releases the lock so that callbacks can run, and takes it again before
        // returning. A signal may be meant for something else, so the condition is read again
        // after each one.
        while (!done() && !timer.expired)
            pa_threaded_mainloop_wait(m_loop);
        if (event)
            pa_threaded_mainloop_get_api(m_loop)->time_free(event);
        // Read once more, so that a result arriving together with the time-out still counts.
        return done();
    }

    // Runs an operation to its end (or the time-out), the loop locked.
    bool finish(pa_operation *op, int timeoutMs)
    {
        // A null operation means the request could not be issued, so there is nothing to wait for
        // or release.
        if (!op)
            return false;
        // True says only that the operation is no longer running; whether an answer came is seen
        // in what its callback filled in.
        const bool done = waitFor([op] { return pa_operation_get_state(op) != PA_OPERATION_RUNNING; }, timeoutMs);
        // Cancelling keeps the callback from running later, when the query on the caller's stack
        // that it writes to is gone.
        if (!done)
            pa_operation_cancel(op);
        // Takes over the caller's reference, so the operation must not be used after finish.
        pa_operation_unref(op);
        return done;
    }

    bool isReady() const { return pa_context_get_state(m_context) == PA_CONTEXT_READY; }

    // For callbacks that end a wait.
    static void signal(void *session)
    {
        pa_threaded_mainloop_signal(static_cast<TPulseSession *>(session)->m_loop, 0);
    }

    // Called on the loop's thread when the connection fails or ends.
    std::function<void()> lost;

private:
    struct TTimer
    {
        pa_threaded_mainloop *loop;
        bool expired;
    };

    static void timerExpired(pa_mainloop_api *, pa_time_event *, const struct timeval *, void *data)
    {
        auto *timer = static_cast<TTimer *>(data);
        timer->expired = true;
        pa_threaded_mainloop_signal(timer->loop, 0);
    }

    // Calls lost before signalling, on the loop's thread with the loop locked. The signal is sent
    // for every state, since connect waits for one it can judge.
    static void stateChanged(pa_context *context, void *data)
    {
        auto *self = static_cast<TPulseSession *>(data);
        const pa_context_state_t s = pa_context_get_state(context);
        if ((s == PA_CONTEXT_FAILED || s == PA_CONTEXT_TERMINATED) && self->lost)
            self->lost();
        pa_threaded_mainloop_signal(self->m_loop, 0);
    }

    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    bool m_running = false;
};

struct TSourceQuery
{
    TPulseSession *session;
    QByteArray name;        // in: the source asked for, empty for the default
    bool found = false;
    bool monitor = false;
};

void defaultSourceRead(pa_context *, const pa_server_info *info, void *data)
{
    // On failure info is null and the name stays empty, which recordingSource reports as no
    // recording device. The signal is sent either way, or the caller would sleep until the
    // time-out.
    auto *query = static_cast<TSourceQuery *>(data);
    if (info && info->default_source_name)
        query->name = info->default_source_name;
    TPulseSession::signal(query->session);
}

void sourceRead(pa_context *, const pa_source_info *info, int eol, void *data)
{
    // Called once for each match and then once more with eol set, negative on an error. Only that
    // last call ends the wait, and found tells whether a match came before it.
    auto *query = static_cast<TSourceQuery *>(data);
    if (!eol && info) {
        query->found = true;
        // A source that is not a monitor has the invalid index here; any other value is the sink
        // it listens to.
        query->monitor = info->monitor_of_sink != PA_INVALID_INDEX;
    }
    if (eol)
        TPulseSession::signal(query->session);
}

// The source a stream is to record from, the loop locked: the one named, or
// the server's present default; an error text when there is none or when it
// is an output's monitor (the program would hear itself).
QString recordingSource(TPulseSession &session, const QByteArray &named, QByteArray *source)
{
    // With a name given the default is not asked for, and the lookup goes straight to that source.
    // With none, defaultSourceRead writes the default's real name into the query, so the check for
    // a monitor covers the default too.
    TSourceQuery query{&session, named};
    if (named.isEmpty() && !session.finish(pa_context_get_server_info(session.context(), &defaultSourceRead, &query),
                                           kConnectMsecs))
        return pulseErrorText("pa_context_get_server_info", pa_context_errno(session.context()));
    if (query.name.isEmpty())
        return QCoreApplication::translate("TWaveInput", "The sound server has no recording device.");
    if (!session.finish(pa_context_get_source_info_by_name(session.context(), query.name.constData(), &sourceRead,
                                                           &query),
                        kConnectMsecs))
        return pulseErrorText("pa_context_get_source_info_by_name", pa_context_errno(session.context()));
    if (!query.found)
        return QCoreApplication::translate("TWaveInput", "The recording device is not available.");
    if (query.monitor)
        return QCoreApplication::translate(
            "TWaveInput", "The sound server's recording device is the monitor of an output, not a microphone.");
    *source = query.name;
    return QString();
}

// One capture stream; blocks are cut from what the server hands over.
class TPulseInput : public IWaveInputBackend
{
public:
    explicit TPulseInput(const QString &deviceId) : m_source(sourceOf(deviceId)) {}
    ~TPulseInput() override { close(); }

    // Opens only a source that is there and is no output's monitor.
    QString open(int channels, int sampleRate, int blockFrames) override
    {
        // When already open and still connected, only the source is checked again and the
        // connection is kept.
        if (m_session) {
            // a connection the server ended (a restart) is made anew
            m_session->lock();
            const bool ready = m_session->isReady();
            QByteArray source;
            const QString error = ready ? recordingSource(*m_session, m_source, &source) : QString();
            m_session->unlock();
            if (ready)
                return error;
            close();
        }
        m_channels = qMax(1, channels);
        m_rate = sampleRate;
        // Two bytes a sample: 4096 mono frames make blocks of 8192 bytes. The lower bound of one
        // frame keeps the size above zero, without which the cutting loop in readable would never
        // end.
        m_blockBytes = qMax(1, blockFrames) * m_channels * 2;
        auto session = std::make_unique<TPulseSession>("Selvane microphone");
        // Set before connect, because the loop's thread reads it from then on.
        session->lost = [this] { tellLost(); };
        QString error = session->connect(kConnectMsecs);
        if (!error.isEmpty())
            return error;
        QByteArray source;
        error = recordingSource(*session, m_source, &source);
        // Unlocked before the error is looked at, since returning destroys the session and its
        // destructor stops the thread.
        session->unlock();
        if (!error.isEmpty())
            return error;
        // Kept only after the source has passed, so a failed open leaves no session and start then
        // refuses.
        m_session = std::move(session);
        m_lostTold = false;
        return QString();
    }

    QString start() override
    {
        if (!m_session)
            return pulseErrorText("pa_stream_connect_record", PA_ERR_BADSTATE);
        m_session->lock();
        // Already recording counts as success, and the running stream is left as it is.
        if (m_stream) {
            m_session->unlock();
            return QString();
        }
        if (!m_session->isReady()) {
            // The error code is read while the loop is still locked; without one, the connection
            // counts as terminated.
            const int code = pa_context_errno(m_session->context());
            m_session->unlock();
            return pulseErrorText("pa_stream_connect_record", code ? code : PA_ERR_CONNECTIONTERMINATED);
        }
        // the default is taken as it is now; the stream stays on that source
        QByteArray source;
        const QString unusable = recordingSource(*m_session, m_source, &source);
        if (!unusable.isEmpty()) {
            m_session->unlock();
            return unusable;
        }
        pa_sample_spec spec;
        spec.format = PA_SAMPLE_S16LE;
        spec.rate = uint32_t(m_rate);
        spec.channels = uint8_t(m_channels);
        m_stream = pa_stream_new(m_session->context(), "Microphone", &spec, nullptr);
        if (!m_stream) {
            const int code = pa_context_errno(m_session->context());
            m_session->unlock();
            return pulseErrorText("pa_stream_new", code);
        }
        // Bytes left from an earlier stream must not open the first block of this one.
        m_pending.clear();
        pa_stream_set_state_callback(m_stream, &TPulseInput::streamStateChanged, this);
        pa_stream_set_read_callback(m_stream, &TPulseInput::readable, this);
        // a fragment a block, so that each block is handed on as soon as it is recorded
        pa_buffer_attr attr;
        attr.maxlength = uint32_t(-1);
        attr.tlength = uint32_t(-1);
        attr.prebuf = uint32_t(-1);
        attr.minreq = uint32_t(-1);
        attr.fragsize = uint32_t(m_blockBytes);
        // A source that goes away ends the stream: the server would move it to
        // another source, at worst an output's monitor.
        if (pa_stream_connect_record(m_stream, source.constData(), &attr,
                                     pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE))
            < 0) {
            // Read before dropStream, whose calls on the same context could replace the code.
            const int code = pa_context_errno(m_session->context());
            dropStream();
            m_session->unlock();
            return pulseErrorText("pa_stream_connect_record", code);
        }
        // streamStateChanged signals the loop for each state, which lets this wait look again.
        m_session->waitFor([this] {
            const pa_stream_state_t s = pa_stream_get_state(m_stream);
            return s == PA_STREAM_READY || !PA_STREAM_IS_GOOD(s);
        }, kConnectMsecs);
        if (!PA_STREAM_IS_GOOD(pa_stream_get_state(m_stream))) {
            const int code = pa_context_errno(m_session->context());
            dropStream();
            m_session->unlock();
            return pulseErrorText("pa_stream_connect_record", code);
        }
        // a stream the server has not made ready yet still delivers once it is
        m_session->unlock();
        return QString();
    }

    // Nothing here waits for the server: the stream is let go.
    void stop() override
    {
        if (!m_session)
            return;
        m_session->lock();
        dropStream();
        m_session->unlock();
    }

    // The stream is released first, while its context still exists and is locked; only then does
    // the session stop its thread.
    void close() override
    {
        stop();
        m_session.reset();
    }

private:
    // The loop must be locked. The callbacks are removed before the disconnect so that none runs
    // for a stream being let go, and an unfinished block is thrown away. Without a stream it does
    // nothing.
    void dropStream()
    {
        if (!m_stream)
            return;
        pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        pa_stream_set_read_callback(m_stream, nullptr, nullptr);
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
        m_stream = nullptr;
        m_pending.clear();
    }

    // Reached both from the connection and from the stream, which can fail together; the flag lets
    // one loss be told once, until the next successful open. deviceLost runs here on the loop's
    // thread, so its handler must leave close to another thread: the loop cannot be stopped from
    // within.
    void tellLost()
    {
        if (!m_lostTold && deviceLost)
            deviceLost();
        m_lostTold = true;
    }

    static void streamStateChanged(pa_stream *stream, void *data)
    {
        auto *self = static_cast<TPulseInput *>(data);
        if (pa_stream_get_state(stream) == PA_STREAM_FAILED)
            self->tellLost();
        pa_threaded_mainloop_signal(self->m_session->loop(), 0);
    }

    static void readable(pa_stream *stream, size_t, void *data)
    {
        auto *self = static_cast<TPulseInput *>(data);
        while (pa_stream_readable_size(stream) > 0) {
            const void *bytes = nullptr;
            size_t n = 0;
            // A size of zero means the buffer is empty, and then there is nothing to drop; a hole
            // has a size but no data and must be dropped like any fragment.
            if (pa_stream_peek(stream, &bytes, &n) < 0 || n == 0)
                break;
            // a hole in the stream is silence
            if (bytes)
                self->m_pending.append(static_cast<const char *>(bytes), int(n));
            else
                self->m_pending.append(QByteArray(int(n), '\0'));
            pa_stream_drop(stream);
        }
        // Fragments need not match the block size. With blocks of 8192 bytes, two fragments of
        // 5000 give one block and leave 1808 bytes for the next call. blockFilled runs with the
        // loop locked, so a slow handler holds up start and stop.
        while (self->m_pending.size() >= self->m_blockBytes) {
            const QByteArray block = self->m_pending.left(self->m_blockBytes);
            self->m_pending.remove(0, self->m_blockBytes);
            if (self->blockFilled)
                self->blockFilled(block);
        }
    }

    QByteArray m_source;
    std::unique_ptr<TPulseSession> m_session;
    pa_stream *m_stream = nullptr;
    QByteArray m_pending;
    int m_channels = 1;
    int m_rate = 44100;
    int m_blockBytes = 8192;
    bool m_lostTold = false;
};

struct TSourceList
{
    QList<TPulseSource> *sources;
    TPulseSession *session;
};

void sourceListed(pa_context *, const pa_source_info *info, int eol, void *data)
{
    auto *list = static_cast<TSourceList *>(data);
    // The end of the list and an error both come with eol set and finish the wait; each earlier
    // call brings one source.
    if (eol || !info) {
        TPulseSession::signal(list->session);
        return;
    }
    TPulseSource source;
    source.name = QString::fromUtf8(info->name);
    // The description may be null, and the name then takes its place.
    source.description = QString::fromUtf8(info->description ? info->description : info->name);
    source.monitor = info->monitor_of_sink != PA_INVALID_INDEX;
    list->sources->append(source);
}

struct TVolumeQuery
{
    TPulseSession *session;
    pa_cvolume volume;
    bool found;
};

// Reads the volume from a source's or a sink's info.
template <typename Info>
void volumeRead(pa_context *, const Info *info, int eol, void *data)
{
    auto *query = static_cast<TVolumeQuery *>(data);
    if (!eol && info) {
        query->volume = info->volume;
        query->found = true;
    }
    if (eol)
        TPulseSession::signal(query->session);
}

void operationDone(pa_context *, int, void *data)
{
    TPulseSession::signal(data);
}

// Keeps a connection that hears of sources coming and going, or of changes
// to the sinks or sources (their volume among them).
class TPulseSourceWatcher : public QObject
{
public:
    TPulseSourceWatcher(QObject *parent, std::function<void()> changed,
                        pa_subscription_mask_t mask = PA_SUBSCRIPTION_MASK_SOURCE, bool changes = false)
        : QObject(parent), m_changed(std::move(changed)), m_mask(mask), m_changes(changes),
          m_session("Selvane devices")
    {
    }

    ~TPulseSourceWatcher() override
    {
        // the loop's thread posts no more once the session is gone
        m_alive = false;
    }

    bool start()
    {
        m_session.lost = [this] { post(); };
        if (!m_session.connect(kConnectMsecs).isEmpty())
            return false;
        pa_context_set_subscribe_callback(m_session.context(), &TPulseSourceWatcher::event, this);
        pa_operation *op = pa_context_subscribe(m_session.context(), m_mask, nullptr, nullptr);
        // Releasing the reference does not cancel the request; its outcome is not waited for.
        if (op)
            pa_operation_unref(op);
        m_session.unlock();
        return true;
    }

private:
    // Runs on the loop's thread. The queued call moves m_changed to the thread this object lives
    // in, and Qt discards calls still queued when the object is destroyed.
    void post()
    {
        if (!m_alive)
            return;
        QMetaObject::invokeMethod(this, [this] { if (m_changed) m_changed(); }, Qt::QueuedConnection);
    }

    static void event(pa_context *, pa_subscription_event_type_t type, uint32_t, void *data)
    {
        auto *self = static_cast<TPulseSourceWatcher *>(data);
        // The type also carries the kind of object in other bits, which are masked off; which
        // objects are heard of was settled by m_mask when subscribing.
        const int kind = type & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
        if (self->m_changes ? kind == PA_SUBSCRIPTION_EVENT_CHANGE
                            : (kind == PA_SUBSCRIPTION_EVENT_NEW || kind == PA_SUBSCRIPTION_EVENT_REMOVE))
            self->post();
    }

    std::function<void()> m_changed;
    pa_subscription_mask_t m_mask;
    bool m_changes;
    std::atomic<bool> m_alive{true};
    // Declared last and so destroyed first: its thread has stopped before the callback and the
    // flag it reads are gone.
    TPulseSession m_session;
};

// The volume of a source or of the default sink, read and set over a short
// connection each time; changes made
// elsewhere (the desktop's volume control) are heard and passed on.
class TPulseVolumeMixer : public IMixerBackend
{
public:
    // The first read decides whether the device has a volume at all. Without a watcher the mixer
    // still reads and sets the level, but hears of no changes made elsewhere.
    TPulseVolumeMixer(const QByteArray &device, bool sink) : m_device(device), m_sink(sink)
    {
        m_valid = read(&m_last);
        m_passed = m_last;
        if (!m_valid)
            return;
        m_watcher.reset(new TPulseSourceWatcher(
            nullptr, [this] { heard(); }, sink ? PA_SUBSCRIPTION_MASK_SINK : PA_SUBSCRIPTION_MASK_SOURCE, true));
        if (!m_watcher->start())
            m_watcher.reset();
    }

    bool isValid() const override { return m_valid; }

    float volume() const override
    {
        // Updates m_last but not m_passed, so a change first seen here is still passed on when its
        // event arrives. If the read fails, the last known level is returned.
        float level = m_last;
        if (read(&level))
            m_last = level;
        return m_last;
    }

    void setVolume(float level) override
    {
        TPulseSession session("Selvane volume");
        if (!session.connect(kConnectMsecs).isEmpty())
            return;
        TVolumeQuery query{&session, {}, false};
        session.finish(query_(session, &query), kConnectMsecs);
        if (query.found) {
            // Full volume is 65536, and the half added rounds to the nearest step: 0.3 gives
            // 19661.3, cut to 19661.
            const pa_volume_t v = pa_volume_t(qBound(0.0f, level, 1.0f) * float(PA_VOLUME_NORM) + 0.5f);
            // Starts from the device's present volume to keep its channel count, then gives every
            // channel the same level.
            pa_cvolume volume = query.volume;
            pa_cvolume_set(&volume, volume.channels, v);
            pa_operation *op = m_sink ? pa_context_set_sink_volume_by_name(session.context(), m_device.constData(),
                                                                          &volume, &operationDone, &session)
                                      : pa_context_set_source_volume_by_name(session.context(), m_device.constData(),
                                                                            &volume, &operationDone, &session);
            session.finish(op, kConnectMsecs);
        }
        session.unlock();
        const float old = m_last;
        // m_passed is set as well, so that the server's event for this very change is not passed
        // on a second time by heard.
        m_last = m_passed = qBound(0.0f, level, 1.0f);
        if (changed && old != m_last)
            changed(m_last);
    }

private:
    // The server changes a sink for many reasons; only a new level is passed on.
    void heard()
    {
        float level = m_last;
        // The tolerance absorbs rounding: 0.3 is stored as 19661 steps and reads back as about
        // 0.300003, which is no new level.
        if (!read(&level) || qAbs(level - m_passed) < 0.005f)
            return;
        m_last = m_passed = level;
        if (changed)
            changed(level);
    }

    // The caller owns the returned operation and hands it to finish. Both callbacks come from one
    // template, as a sink's and a source's info each have a volume.
    pa_operation *query_(TPulseSession &session, TVolumeQuery *query) const
    {
        return m_sink ? pa_context_get_sink_info_by_name(session.context(), m_device.constData(), &volumeRead<pa_sink_info>,
                                                         query)
                      : pa_context_get_source_info_by_name(session.context(), m_device.constData(),
                                                           &volumeRead<pa_source_info>, query);
    }

    bool read(float *level) const
    {
        TPulseSession session("Selvane volume");
        if (!session.connect(kConnectMsecs).isEmpty())
            return false;
        TVolumeQuery query{&session, {}, false};
        session.finish(query_(session, &query), kConnectMsecs);
        session.unlock();
        // Also covers a time-out and a device that does not exist; level is then left untouched.
        if (!query.found)
            return false;
        *level = qBound(0.0f, float(pa_cvolume_avg(&query.volume)) / float(PA_VOLUME_NORM), 1.0f);
        return true;
    }

    QByteArray m_device;
    bool m_sink;
    bool m_valid = false;
    mutable float m_last = 1.0f;
    float m_passed = 1.0f; // the level last passed on
    std::unique_ptr<TPulseSourceWatcher> m_watcher;
};

} // namespace

// The sources are appended as they arrive, so after a time-out the list may hold some of them
// although false is returned.
bool pulseSources(QList<TPulseSource> *sources, int timeoutMs)
{
    sources->clear();
    TPulseSession session("Selvane devices");
    if (!session.connect(timeoutMs).isEmpty())
        return false;
    TSourceList list{sources, &session};
    const bool done = session.finish(pa_context_get_source_info_list(session.context(), &sourceListed, &list),
                                     timeoutMs);
    session.unlock();
    return done;
}

// Keeps the server's order, leaves out monitors and puts the default entry first. A microphone
// named "a" and one monitor give two entries, with the ids "pulse:" and "pulse:a".
QList<TWaveDeviceInfo> pulseCaptureDevices(const QList<TPulseSource> &sources)
{
    QList<TWaveDeviceInfo> list;
    for (const TPulseSource &source : sources) {
        if (source.monitor || source.name.isEmpty())
            continue;
        TWaveDeviceInfo info;
        info.name = source.description.isEmpty() ? source.name : source.description;
        info.id = QLatin1String(kPulseDevicePrefix) + source.name;
        list << info;
    }
    // a server whose sources are all monitors has no microphone to default to
    if (!list.isEmpty())
        list.prepend(TWaveDeviceInfo{QLatin1String(kPulseDefaultDeviceName), QLatin1String(kPulseDevicePrefix), -1});
    return list;
}

bool isPulseDeviceId(const QString &id)
{
    return id.startsWith(QLatin1String(kPulseDevicePrefix));
}

IWaveInputBackend *createPulseInput(const QString &deviceId)
{
    return new TPulseInput(deviceId);
}

IMixerBackend *createPulseSourceMixer(const QString &deviceId)
{
    const QByteArray source = sourceOf(deviceId);
    // The server resolves this special name at each request, so the mixer follows the default when
    // it moves to another source.
    return new TPulseVolumeMixer(source.isEmpty() ? QByteArray("@DEFAULT_SOURCE@") : source, false);
}

IMixerBackend *createPulseSinkMixer()
{
    return new TPulseVolumeMixer("@DEFAULT_SINK@", true);
}

// On success the watcher belongs to parent and lives as long as it does; on failure it is deleted
// here and changed will not be called.
bool watchPulseSources(QObject *parent, const std::function<void()> &changed)
{
    auto *watcher = new TPulseSourceWatcher(parent, changed);
    if (watcher->start())
        return true;
    delete watcher;
    return false;
}
