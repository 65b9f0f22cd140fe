#pragma once
// Stand-ins for the sound card: back ends that keep what is written and
// hand blocks back only when told, and a provider whose device set the
// caller changes.

#include "platform/wavealsa.h"

#include <QList>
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
    void stop() override { started = false; ++stops; }
    void close() override { opened = false; }
    void deliver(const QByteArray &bytes) { if (blockFilled) blockFilled(bytes); }

    QString openError, startError;
    bool opened = false, started = false;
    int stops = 0;
};

class TFakeWaveDeviceProvider : public IWaveDeviceProvider
{
public:
    QList<TWaveDeviceInfo> devices(bool capture) override { return capture ? inputs : outputs; }
    int defaultDevice(const QList<TWaveDeviceInfo> &devices) override { return devices.isEmpty() ? -1 : defaultIndex; }
    IWaveOutputBackend *createOutput(const TWaveDeviceInfo &device) override;
    IWaveInputBackend *createInput(const TWaveDeviceInfo &device) override;
    IMixerBackend *createMixer(const TWaveDeviceInfo &, bool) override { return nullptr; }

    static TWaveDeviceInfo device(const QString &name) { return TWaveDeviceInfo{name, name, 0}; }

    QList<TWaveDeviceInfo> outputs, inputs;
    int defaultIndex = 0;
    // The back ends made, newest last (owned by the devices).
    QList<TFakeWaveOutputBackend *> outputBackends;
    QList<TFakeWaveInputBackend *> inputBackends;
    // The open error of the output back ends made from now on.
    QString nextOutputOpenError;
};
