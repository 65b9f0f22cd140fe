#pragma once
// Stand-ins for the sound card: back ends that keep what is written and
// hand blocks back only when told, and a provider whose device set the
// caller changes.

#include "platform/wavealsa.h"

#include <QList>
#include <functional>
#include <QStringList>

class TFakeWaveOutputBackend : public IWaveOutputBackend
{
public:
    QString open(int channels, int sampleRate) override;
    void close() override { opened = false; }
    QString write(TWaveBlock *block) override;
    bool pause() override { return true; }
    bool resume() override { return true; }
    void reset() override;

    // Hands the oldest queued block back as played; false when none is queued.
    bool completeNext();
    int queued() const { return m_queue.size(); }

    QString openError;
    QString writeError;
    bool opened = false;
    int channels = 0;
    int sampleRate = 0;
    int opens = 0;
    // Every block as written, in order.
    QList<QByteArray> written;

private:
    QList<TWaveBlock *> m_queue;
};

class TFakeWaveInputBackend : public IWaveInputBackend
{
public:
    QString open(int, int, int) override { opened = true; return openError; }
    QString start() override { started = true; return startError; }
    void stop() override
    {
        started = false;
        ++stops;
        if (onStop)
            onStop();
    }
    void close() override { opened = false; }
    void deliver(const QByteArray &bytes) { if (blockFilled) blockFilled(bytes); }

    QString openError, startError;
    bool opened = false, started = false;
    int stops = 0;
    // Called by every stop, as a device would take its time there.
    std::function<void()> onStop;
};

// A card volume that keeps what is set and reports each change.
class TFakeMixerBackend : public IMixerBackend
{
public:
    bool isValid() const override { return true; }
    float volume() const override { return level; }
    void setVolume(float v) override
    {
        level = qBound(0.0f, v, 1.0f);
        if (changed)
            changed(level);
    }

    float level = 0.5f;
};

class TFakeWaveDeviceProvider : public IWaveDeviceProvider
{
public:
    QList<TWaveDeviceInfo> devices(bool capture) override { return capture ? inputs : outputs; }
    int defaultDevice(const QList<TWaveDeviceInfo> &devices) override { return devices.isEmpty() ? -1 : defaultIndex; }
    IWaveOutputBackend *createOutput(const TWaveDeviceInfo &device) override;
    IWaveInputBackend *createInput(const TWaveDeviceInfo &device) override;
    // With withMixers, every device gets a fake mixer (owned by its device).
    IMixerBackend *createMixer(const TWaveDeviceInfo &, bool capture) override;

    static TWaveDeviceInfo device(const QString &name) { return TWaveDeviceInfo{name, name, 0}; }

    QList<TWaveDeviceInfo> outputs, inputs;
    int defaultIndex = 0;
    bool withMixers = false;
    // Copied into every output back end made from now on.
    QString outputOpenError;
    QList<TFakeMixerBackend *> inputMixers, outputMixers;
    // The back ends made, newest last (owned by the devices).
    QList<TFakeWaveOutputBackend *> outputBackends;
    QList<TFakeWaveInputBackend *> inputBackends;
};
