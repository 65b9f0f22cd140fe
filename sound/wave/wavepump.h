#pragma once
// Wave devices over a platform back end: the output's buffer pump (up to ten
// buffers of 4096 frames circulating between the source and the device), the
// input's blocks of 512 mono samples, the mixer volume and the device list
// that rebuilds itself when devices come and go.

#include "platform/wavealsa.h"
#include "sound/wave/wavedevices.h"

#include <QPointer>
#include <QTimer>

#include <atomic>
#include <memory>

class TPcmSource;

class TMixerVolumeControl : public TVolumeControl
{
    Q_OBJECT
public:
    // Takes the mixer; without one the volume is 0.55 and cannot be set.
    explicit TMixerVolumeControl(IMixerBackend *mixer, QObject *parent = nullptr);
    ~TMixerVolumeControl() override;
    void setVolume(float level) override;
    float volume() const override;

private:
    std::unique_ptr<IMixerBackend> m_mixer;
};

class TPumpWaveOutput : public TWaveOutput
{
    Q_OBJECT
public:
    using BackendFactory = std::function<IWaveOutputBackend *()>;

    TPumpWaveOutput(const QString &name, const QString &id, BackendFactory backends,
                    TVolumeControl *volume, QObject *parent = nullptr);
    ~TPumpWaveOutput() override;

    static const int kBufferFrames = 4096;
    static const int kMaxBuffers = 10;

    QString id() const { return m_id; }
    QString open();
    void close();
    bool playSource(TMediaSource *source, TTaskResult &result, float gain, bool openOnly) override;
    bool playSecondary(TMediaSource *source, TTaskResult &result, float gain) override;
    bool openSecondary(TMediaSource *source, TTaskResult &result) override;
    void stop() override { stop(true); }
    void stop(bool alsoSecondary);
    void pause(bool alsoSecondary) override;
    void resume() override;
    void prepareSecondary() override;
    bool isPlaying() const override { return m_playing; }
    bool isPaused() const { return m_paused; }
    bool isOpen() const { return m_open; }
    void setFadeUp(bool on, int msecs) override;
    float deviceVolume() const override;
    void setDeviceVolume(float volume) override;
    TVolumeControl *volumeControl() const { return m_volumeControl; }
    // The first of the second streams; short sounds that overlap (taps) take
    // the others, so that none cuts the one before it.
    TPumpWaveOutput *secondary() const { return m_secondaries.value(0); }
    int secondaryCount() const { return m_secondaries.size(); }
    static const int kMaxSecondaries = 4;

    int channels() const { return m_channels; }
    quint32 sampleRate() const { return m_sampleRate; }
    quint32 position() const { return m_position; }
    // The fade-up gain of the next frame written.
    float nextFadeGain();
    void startFade();

    void markLost() { m_lost = true; }
    bool isLost() const { return m_lost; }
    // Samples as written to the device: value x 32767 rounded halves up,
    // limited to 16 bits.
    static qint16 toSample(float value);
    static qint64 roundHalfUp(double x);

private:
    struct Buffer;
    bool fillBuffer(Buffer *buffer, TTaskResult &result);
    void bufferDone(TWaveBlock *block);
    void progress(int type);

    QString m_id;
    BackendFactory m_backends;
    std::unique_ptr<IWaveOutputBackend> m_backend;
    TVolumeControl *m_volumeControl;
    QList<TPumpWaveOutput *> m_secondaries;
    int m_nextSecondary = 0;
    int m_channels = 1;
    bool m_open = false;
    std::atomic<bool> m_playing{false};
    bool m_paused = false;
    std::atomic<quint32> m_position{0};
    quint32 m_sampleRate = 44100;
    std::atomic<bool> m_lost{false};
    std::atomic<bool> m_stopping{false};
    QPointer<TPcmSource> m_source;
    bool m_sourceEnded = false;
    float m_volume = 1.0f;
    bool m_fadeOn = false;
    int m_fadeMsecs = 100;
    float m_fadeMultiplier = 1.0f;
    float m_fadeGain = 1.0f;
    quint32 m_fadeFrames = 0;
    // First fills and refills never read the source at once.
    QMutex m_fillLock;
    int m_generation = 0;
    int m_circulating = 0;
};

class TPumpWaveInput : public TWaveInput
{
    Q_OBJECT
public:
    // 11.6 ms: the analysis takes a frame as soon as its last samples are
    // recorded, not up to a 4096-frame block later.
    static constexpr int kBlockFrames = 512;
    static const int kSampleRate = 44100;
    // A recording that brings no block for this long is stopped and
    // reported: twice the two seconds a sound server's virtual source (a null
    // sink's monitor) may render ahead and hand over nothing meanwhile.
    static const int kSilentMsecs = 4000;
    // A watchdog tick this late follows a time when this thread (or the whole
    // program) did not run, and blocks may wait unread: the silence counts
    // from then.
    static const int kHeldMsecs = 500;

    TPumpWaveInput(const QString &name, const QString &id, IWaveInputBackend *backend, TVolumeControl *volume,
                   QObject *parent = nullptr);
    ~TPumpWaveInput() override;

    QString id() const { return m_id; }
    QString open() override;
    void close() override;
    QString startRecording() override;
    void stopRecording() override;
    bool isOpen() const override { return m_open; }
    bool isRecording() const override { return m_recording; }
    float deviceVolume() const override;
    void setDeviceVolume(float volume) override;
    TVolumeControl *volumeControl() const { return m_volumeControl; }

    // The device vanished: stops without touching it; it stays lost.
    void markLost();
    bool isLost() const { return m_lost; }
    // A recorded block: sample i from bytes 2i (low) and 2i + 1 (high), / 32767;
    // an odd last byte is dropped.
    static TWaveMono convertBlock(const QByteArray &bytes);

private:
    void blockFilled(const QByteArray &bytes);
    void checkDelivery();
    static qint64 clockMsecs();

    QString m_id;
    std::unique_ptr<IWaveInputBackend> m_backend;
    TVolumeControl *m_volumeControl;
    bool m_open = false;
    std::atomic<bool> m_recording{false};
    std::atomic<bool> m_lost{false};
    std::atomic<qint64> m_lastBlockMsecs{0};
    qint64 m_lastCheckMsecs = 0;
    qint64 m_heldUntilMsecs = 0;
    QTimer *m_watchdog = nullptr;
};

// The device list over a provider of devices (ALSA, or a fake in tests).
class TPumpWaveSystem : public TWaveSystem
{
    Q_OBJECT
public:
    explicit TPumpWaveSystem(IWaveDeviceProvider *provider, QObject *parent = nullptr);

    void enumerateInputs() override;
    void enumerateOutputs() override;
    QStringList queryInputDeviceNames() override;
    QStringList queryOutputDeviceNames() override;

public slots:
    // Something changed in the platform's device set (any thread): devices
    // that vanished are marked lost, then the lists are checked.
    void devicesChanged();

private:
    IWaveDeviceProvider *m_provider;
};

// The sound card's device list with its device watcher.
TWaveSystem *createAlsaWaveSystem();
