#pragma once
// Wave devices over ALSA PCM: the device list from PCM hints, playback and
// capture back ends with a worker thread each, the card's mixer volume and a
// watcher of the sound device folder. The sound layer drives them through
// the small interfaces below, which tests replace with fakes.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

// One block of interleaved signed 16-bit little-endian frames.
struct TWaveBlock
{
    QByteArray data;
    int frames = 0;
    void *owner = nullptr;      // the sound layer's buffer object
};

// Playback: blocks are queued with write and handed back through blockDone,
// from the back end's thread, once played, or from reset once dropped.
class IWaveOutputBackend
{
public:
    virtual ~IWaveOutputBackend() = default;
    // Error texts are empty on success.
    virtual QString open(int channels, int sampleRate) = 0;
    virtual void close() = 0;
    virtual QString write(TWaveBlock *block) = 0;
    virtual bool pause() = 0;
    virtual bool resume() = 0;
    // Drops what is queued; every dropped block comes back through blockDone.
    virtual void reset() = 0;

    std::function<void(TWaveBlock *)> blockDone;
    // The device vanished while in use (called from the back end's thread).
    std::function<void()> deviceLost;
};

// Capture: blocks of blockFrames mono frames arrive through blockFilled from
// the back end's thread while started.
class IWaveInputBackend
{
public:
    virtual ~IWaveInputBackend() = default;
    virtual QString open(int channels, int sampleRate, int blockFrames) = 0;
    virtual QString start() = 0;
    virtual void stop() = 0;
    virtual void close() = 0;

    std::function<void(const QByteArray &)> blockFilled;
    std::function<void()> deviceLost;
};

// A card's volume: 0.0 to 1.0; changed is called on the owner's thread.
class IMixerBackend
{
public:
    virtual ~IMixerBackend() = default;
    virtual bool isValid() const = 0;
    virtual float volume() const = 0;
    virtual void setVolume(float level) = 0;

    std::function<void(float)> changed;
};

struct TWaveDeviceInfo
{
    QString name;       // shown to users and stored in the settings
    QString id;         // the PCM name the back ends open
    int card = -1;
};

// Where the wave devices come from.
class IWaveDeviceProvider
{
public:
    virtual ~IWaveDeviceProvider() = default;
    virtual QList<TWaveDeviceInfo> devices(bool capture) = 0;
    // Index into devices() of the default device, -1 when there is none.
    virtual int defaultDevice(const QList<TWaveDeviceInfo> &devices) = 0;
    virtual IWaveOutputBackend *createOutput(const TWaveDeviceInfo &device) = 0;
    virtual IWaveInputBackend *createInput(const TWaveDeviceInfo &device) = 0;
    // Null when the device has no volume of its own.
    virtual IMixerBackend *createMixer(const TWaveDeviceInfo &device, bool capture) = 0;
};

// The devices of this machine: recording through the sound server's client
// API when a server answers (platform/wavepulse.h), then the cards' PCMs;
// playback, and recording without a server, over the ALSA PCM hints.
IWaveDeviceProvider *alsaWaveDeviceProvider();

// Sound servers found running by their sockets: $PULSE_SERVER, else
// $XDG_RUNTIME_DIR/pulse/native (PulseAudio, or PipeWire's pulse server) and
// $XDG_RUNTIME_DIR/pipewire-0.
struct TSoundServers
{
    bool pulse = false;
    bool pipewire = false;
    bool any() const { return pulse || pipewire; }
};
TSoundServers runningSoundServers();

// One ALSA PCM hint, with the index of the card it names (-1: none).
struct TPcmHint
{
    QString name;
    QString desc;
    QString ioid;       // "Input", "Output" or empty for both
    int card = -1;
};

// The devices offered, in order: "default" (through the sound server when one
// runs, else the first card's), then "pipewire" and "pulse" where their server
// runs, then the PCMs of cards. Never "null"; nothing at all without server
// and card. The first entry is the default device.
QList<TWaveDeviceInfo> waveDevicesFromHints(const QList<TPcmHint> &hints, bool capture,
                                            const TSoundServers &servers, int firstCard);

// Calls changed whenever something appears in or vanishes from the sound
// device folder, or the sound server's recording sources change, for as long
// as parent lives.
void watchSoundDevices(QObject *parent, const std::function<void()> &changed);
