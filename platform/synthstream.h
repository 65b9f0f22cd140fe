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

#include <atomic>
#include <functional>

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
