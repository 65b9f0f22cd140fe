#pragma once
// Playback of rendered sound: a stream that pulls frames from a render
// function, period by period, on a thread of its own. Through the sound
// server's client API (PulseAudio's, which PipeWire's pulse server speaks
// too) when a server runs and the device leads to it, else on an ALSA PCM.
//
// The stream keeps one latency, periods x period frames, from the first
// sound on. It pauses once the render function has given silence for a
// while (the server's stream corked with its silence still queued, the PCM
// dropped) and goes on at wake, so that a stream at rest costs nothing.
// After an underrun that cut into sound it plays with more periods until
// its next rest, and goes on with the starting periods after it.

#include <QtGlobal>
#include <QString>
#include <QStringList>

#include <QVector>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

struct TRenderFormat
{
    int sampleRate = 44100;
    // Short periods: the server asks for frames as soon as one is played,
    // so a note waits for no request of several periods before it is
    // rendered, and the stream's share of the latency (half of it and the
    // request size) is smaller.
    int periodFrames = 64;
    // The stream's thread runs at real-time priority where the system
    // allows it; where not, anything busy can hold it up, and it starts with
    // the longer latency. Even so the sound server's own thread that asks
    // for frames may run at normal priority: on a busy machine its requests
    // come up to 20 ms late, more than 46 ms of latency leaves room for
    // (it ran dry under load; 52 ms held with two busy processes a core).
    int periods = 36;
    int normalPriorityPeriods = 96;
    int maxPeriods = 128;
    // After an underrun that cut into sound the periods grow by half (at
    // least by two): a machine whose stalls outlast the latency reaches one
    // that holds within a few of them.
    int nextPeriods(int periods) const { return qMin(maxPeriods, periods + qMax(2, periods / 2)); }
    // Silence rendered for this long pauses the stream.
    int idleMsecs = 1500;
};

// Renders frames of interleaved stereo floats; false when every one of
// them is silent. Called on the stream's thread only.
using TRenderFunction = std::function<bool(float *out, int frames)>;

// What a stream did, for finding the cause of a hole: the server's requests
// for frames and how long they took to render, and its underruns.
struct TStreamEvent
{
    enum Kind { Request, Underflow, Starved };
    qint64 us = 0;          // since tracing started, on the monotonic clock
    Kind kind = Request;
    int frames = 0;         // asked for (requests), or short (starved)
    int renderUs = 0;       // the request's render and write
};

// A record of stream events, kept while tracing is on; a few thousand
// at most.
class TStreamTrace
{
public:
    void setTracing(bool on);
    bool isTracing() const { return m_on; }
    QVector<TStreamEvent> events() const;
    // From the stream's thread; the time since tracing started.
    qint64 nowUs() const;
    void add(TStreamEvent::Kind kind, int frames, qint64 startUs = -1);

private:
    std::atomic<bool> m_on{false};
    mutable std::mutex m_mutex;
    QVector<TStreamEvent> m_events;
    qint64 m_startNs = 0;
};

class IRenderStream
{
public:
    virtual ~IRenderStream() = default;
    // Error texts are empty on success. The stream pauses once it has
    // rendered silence for the idle time.
    virtual QString open(const TRenderFormat &format, const TRenderFunction &render) = 0;
    virtual void close() = 0;
    // Sound is coming: a paused stream goes on. Any thread but the stream's;
    // called after the message that sounds has reached the renderer.
    void wake()
    {
        ++m_wakes;
        if (m_paused && !m_lost)
            resume();
    }
    virtual QString backendName() const = 0;

    // The periods played with now.
    int periods() const { return m_periods; }
    bool isPaused() const { return m_paused; }
    bool isLost() const { return m_lost; }
    // Underruns that cut into sound, since open.
    int underruns() const { return m_underruns; }

    TStreamTrace &trace() { return m_trace; }

    // The server or the device went away (from the stream's thread).
    std::function<void()> lost;
    // The periods grew after an underrun, or went back to the starting
    // ones at a rest (from the stream's thread).
    std::function<void(int periods)> periodsChanged;

protected:
    virtual void resume() = 0;
    // On the stream's thread, after silence for the idle time: pauses unless
    // a wake came since wakes was read (before the last render), and
    // answers whether it paused.
    bool pauseUnlessWoken(unsigned wakes)
    {
        m_paused = true;
        if (m_wakes == wakes)
            return true;
        m_paused = false;
        return false;
    }

    std::atomic<unsigned> m_wakes{0};
    std::atomic<int> m_periods{0};
    // The periods of open, which the stream goes back to at a rest.
    int m_startPeriods = 0;
    std::atomic<bool> m_paused{true};
    std::atomic<bool> m_lost{false};
    std::atomic<int> m_underruns{0};
    TStreamTrace m_trace;
};

// The back ends to try for a wave device id, best first: the configured one
// alone; else, for a device that leads to a running sound server ("default",
// "pulse"), the server's stream, then ALSA; else ALSA (a server's own PCM
// such as "pipewire" included).
QStringList renderStreamBackends(const QString &configured, const QString &device, bool pulseServer);

// A stream of that back end ("pulseaudio" or "alsa") on the device; null
// for a name it does not know.
IRenderStream *createRenderStream(const QString &backend, const QString &device);

// Asks for real-time scheduling of the calling thread at a low priority;
// false where the system does not allow it (the thread keeps its own).
bool raiseToRealtime();
// Whether a thread of this process may run at real-time priority (tried
// once on a thread of its own).
bool realtimeAllowed();
// The periods a stream of that format starts with.
int startingPeriods(const TRenderFormat &format);

// ---- sound rendered ahead of time ----

// Interleaved stereo float frames that one thread renders ahead while a
// stream plays them on another: each frame is written once, before it is
// published, and read only after.
class TAheadSound
{
public:
    explicit TAheadSound(qint64 capacityFrames);
    TAheadSound(const TAheadSound &) = delete;
    TAheadSound &operator=(const TAheadSound &) = delete;

    qint64 capacity() const { return m_capacity; }
    // The writer's: where the next frames go (capacity() - ready() of them).
    float *next() { return m_frames.get() + size_t(m_ready.load(std::memory_order_relaxed)) * 2; }
    void publish(int frames) { m_ready.fetch_add(frames, std::memory_order_release); }
    // No frames follow.
    void finish() { m_finished.store(true, std::memory_order_release); }
    // The readers'.
    qint64 ready() const { return m_ready.load(std::memory_order_acquire); }
    bool isFinished() const { return m_finished.load(std::memory_order_acquire); }
    const float *frame(qint64 at) const { return m_frames.get() + size_t(at) * 2; }
    // Nobody will play it: the writer may stop.
    void abandon() { m_abandoned = true; }
    bool isAbandoned() const { return m_abandoned; }

private:
    qint64 m_capacity;
    std::unique_ptr<float[]> m_frames;
    std::atomic<qint64> m_ready{0};
    std::atomic<bool> m_finished{false};
    std::atomic<bool> m_abandoned{false};
};

// Plays sounds rendered ahead through a deep buffer of its own: the frames
// go to the server up to two seconds ahead of the time played (as a sound
// file player keeps them), so that a busy machine that holds up the program
// or the sound server's client side for a while loses nothing, while the
// sink runs at the synthesizer's short latency. Corked at rest: it costs
// nothing between sounds.
class IAheadStream
{
public:
    virtual ~IAheadStream() = default;
    virtual QString open(int sampleRate) = 0;
    virtual void close() = 0;
    // Cuts what plays and plays the sound from its first frame: the frames
    // ready now at once, the others as they come. Any thread but the
    // stream's.
    virtual void play(const std::shared_ptr<TAheadSound> &sound) = 0;
    // More frames of the sound playing are ready: written now, as far as
    // the buffer takes them.
    virtual void feed(const std::shared_ptr<TAheadSound> &sound) = 0;
    // Cuts what plays.
    virtual void stop() = 0;
    virtual QString backendName() const = 0;

    // From play until its last frame has been handed over and played, or stop.
    bool isPlaying() const { return m_playing; }
    bool isLost() const { return m_lost; }
    // Underruns while a sound played, since open.
    int underruns() const { return m_underruns; }
    // The server's latency measured at the last start, microseconds; -1
    // before it is known.
    qint64 startLatencyUs() const { return m_startLatencyUs; }
    TStreamTrace &trace() { return m_trace; }

    std::function<void()> lost;

protected:
    std::atomic<bool> m_playing{false};
    std::atomic<bool> m_lost{false};
    std::atomic<int> m_underruns{0};
    std::atomic<qint64> m_startLatencyUs{-1};
    TStreamTrace m_trace;
};

// A stream for sound rendered ahead on that back end ("pulseaudio" or
// "alsa") and device; null for a name it does not know.
IAheadStream *createAheadStream(const QString &backend, const QString &device);
// Frames of the deep buffer: two seconds.
int aheadBufferFrames(int sampleRate);
// Frames a sound has rendered before it is played (46 ms at 44.1 kHz).
int aheadStartFrames();
