#pragma once
// Wave output devices, the device volume and the process-wide wave device
// list. The list comes from a factory: the start-up installs the sound-card
// form, tests a fake; without one the list is empty (no sound card).

#include "sound/wave/waveinput.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QStringList>

#include <functional>

class TMediaSource;
class TTaskResult;

// A device's volume, 0.0 to 1.0.
class TVolumeControl : public QObject
{
    Q_OBJECT
public:
    explicit TVolumeControl(QObject *parent = nullptr) : QObject(parent) {}
    virtual void setVolume(float level) = 0;
    virtual float volume() const = 0;

signals:
    void volumeLevelChanged(float newVol);
};

class TWaveOutput : public QObject
{
    Q_OBJECT
public:
    explicit TWaveOutput(const QString &name, QObject *parent = nullptr) : QObject(parent), m_name(name) {}

    QString name() const { return m_name; }
    // Plays an opened and positioned PCM source; with openOnly the output is
    // readied for the source's format and stops what it played, without starting.
    virtual bool playSource(TMediaSource *source, TTaskResult &result, float gain, bool openOnly) = 0;
    virtual bool playSecondary(TMediaSource *source, TTaskResult &result, float gain) = 0;
    // Stops this output and its secondary one.
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    virtual void setFadeUp(bool on, int msecs) = 0;
    // 0.0 to 1.0.
    virtual float deviceVolume() const = 0;
    virtual void setDeviceVolume(float volume) = 0;
    virtual void pause(bool alsoSecondary) { Q_UNUSED(alsoSecondary) }
    virtual void resume() {}
    virtual void prepareSecondary() {}
    // Readies the prepared secondary output for the source's format without
    // playing, so that its first playSecondary starts at once.
    virtual bool openSecondary(TMediaSource *source, TTaskResult &result)
    {
        Q_UNUSED(source)
        Q_UNUSED(result)
        return true;
    }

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

    explicit TWaveSystem(QObject *parent = nullptr);
    ~TWaveSystem() override;

    // Made on first use: listing the devices asks the sound server.
    static TWaveSystem *instance();
    // The system if one has been made, else null.
    static TWaveSystem *existing();
    static void release();
    static void setFactory(Factory factory);
    // Called with each system right after it is made (null: none).
    static void setMadeHook(std::function<void(TWaveSystem *)> hook);

    QStringList outputDeviceNames() const;
    QStringList inputDeviceNames() const;
    const QList<TWaveOutput *> &outputs() const { return m_outputs; }
    const QList<TWaveInput *> &inputs() const { return m_inputs; }
    int defaultOutputIndex() const { return m_defaultOutput; }
    int defaultInputIndex() const { return m_defaultInput; }

    // Rebuild the device objects of one direction from the platform.
    virtual void enumerateInputs() {}
    virtual void enumerateOutputs() {}
    // The names the platform reports now, in device order.
    virtual QStringList queryInputDeviceNames() { return QStringList(); }
    virtual QStringList queryOutputDeviceNames() { return QStringList(); }

signals:
    // Empty name: the objects of that direction are about to be rebuilt;
    // then the name with its direction.
    void waveOutDeviceChanged(QString name, bool isAdded);
    void waveInDeviceChanged(QString name, bool isAdded);
    void audioHardwareNameChanged(bool isInput, QString oldName, QString newName);
    // Any thread: asks for the device-list check on the GUI thread.
    void signalAudioHardwareChanged();

protected:
    // Held by every rebuild and by the marking of vanished devices.
    QMutex m_listLock;
    QList<TWaveOutput *> m_outputs;
    QList<TWaveInput *> m_inputs;
    int m_defaultOutput = -1;
    int m_defaultInput = -1;

private slots:
    void AudioHardwareChanged();

private:
    void checkDirection(bool input);
};
