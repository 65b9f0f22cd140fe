#pragma once
// Wave output devices and the process-wide wave device list. The list comes
// from a factory: the platform installs its back end, tests a fake; without
// one the list is empty (no sound card).

#include "sound/wave/waveinput.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

class TMediaSource;
class TTaskResult;

class TWaveOutput : public QObject
{
    Q_OBJECT
public:
    explicit TWaveOutput(const QString &name, QObject *parent = nullptr) : QObject(parent), m_name(name) {}

    QString name() const { return m_name; }
    // Plays a PCM source; with openOnly the output is readied for the
    // source's format and stops what it played, without starting.
    virtual bool playSource(TMediaSource *source, TTaskResult &result, float gain, bool openOnly) = 0;
    virtual bool playSecondary(TMediaSource *source, TTaskResult &result, float gain) = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    virtual void setFadeUp(bool on, int msecs) = 0;
    // 0.0 to 1.0.
    virtual float deviceVolume() const = 0;
    virtual void setDeviceVolume(float volume) = 0;

signals:
    // Types: 0 started, 1 buffer played, 2 paused, 3 resumed, 4 ended, 5 aborted.
    void playProgress(quint32 msecs, int progressType);
    void volumeLevelChanged(float volume);

private:
    QString m_name;
};

class TWaveSystem : public QObject
{
    Q_OBJECT
public:
    using Factory = std::function<TWaveSystem *()>;

    explicit TWaveSystem(QObject *parent = nullptr) : QObject(parent) {}

    static TWaveSystem *instance();
    static void release();
    static void setFactory(Factory factory);

    QStringList outputDeviceNames() const;
    QStringList inputDeviceNames() const;
    const QList<TWaveOutput *> &outputs() const { return m_outputs; }
    const QList<TWaveInput *> &inputs() const { return m_inputs; }
    int defaultOutputIndex() const { return m_defaultOutput; }
    int defaultInputIndex() const { return m_defaultInput; }

signals:
    // Empty name: a change is about to be applied; then the name with its direction.
    void waveOutDeviceChanged(QString name, bool isAdded);
    void waveInDeviceChanged(QString name, bool isAdded);
    void audioHardwareNameChanged(bool isInput, QString oldName, QString newName);

protected:
    QList<TWaveOutput *> m_outputs;
    QList<TWaveInput *> m_inputs;
    int m_defaultOutput = -1;
    int m_defaultInput = -1;
};
