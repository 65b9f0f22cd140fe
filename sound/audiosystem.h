#pragma once
// The one entry point to sound: opens the MIDI and wave devices with their
// fixed messages, plays stored sound data and gives the devices back while
// the program is inactive.

#include <QBuffer>
#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

#include "core/versioninfo.h"

class QIODevice;
class QWidget;
class ISoundContent;
class TMediaSource;
class TMidiHub;
class TMidiOutput;
class TMidiPlay;
class TRawSource;
class TTaskResult;
class TWaveOutput;
class ILongTask;

// The settings the facade reads. The settings library lies above sound: the
// program copies its values in at start-up and after changes, and hears
// about the values the facade changes through onMidiInputOff.
struct TAudioSettings
{
    bool MIDI_OUTPUT = true;
    bool MIDI_INPUT = true;
    bool MIDI_THROUGH = true;
    QString midi_output_device;
    QString midi_input_device;
    QString mic_input_device;
    QString setup_mic_input_device;
    bool mic_input = true;
    bool midi_gm_reset = true;
    QString wave_output_device;
    QString currentWaveOutput;          // run-time copy that follows device changes
    bool wave_auto_switch = true;
    bool wave_play_fadeup_start = false;
    int wave_play_fadeup_ms = 100;
    bool wave_extract_adjust_start_zero = false;
    int delay_after_stop_msecs = 200;
    QMap<QString, int> midimastervolumes;
    QMap<QString, int> microphone;
    QMap<QString, int> soundoutputdevices;
    std::function<void()> onMidiInputOff;
    std::function<void(bool)> setReducedEmphasis;
};

class TAudioSystem : public QObject
{
    Q_OBJECT
public:
    static TAudioSystem *instance();
    // Tests only: drops the instance so the next one starts afresh.
    static void releaseInstance();

    TAudioSettings &settings() { return m_settings; }
    TMidiPlay *midiPlay() const { return m_player; }
    TMidiHub *midiHub() const { return m_hub; }

    void openAllDevices(QWidget *parent);
    bool openMidiOutput(QWidget *parent);
    bool openMidiInput(QWidget *parent);
    bool startPitchRecognition(QWidget *parent);
    // Whether the last startPitchRecognition opened its device.
    bool microphoneUsable() const { return m_microphoneUsable; }
    // Index into the wave inputs of the device the microphone uses: the
    // chosen one (mic_input_device), while that is away the set-up's, else
    // the system's preferred one; -1 without devices.
    int microphoneIndex() const;
    // The chosen device is not among the present ones.
    bool microphoneAway() const;
    void closeAllDevices();
    void restoreDevices(QWidget *parent);
    bool devicesInUse() const { return m_devicesInUse; }
    // Set once the MIDI output failed to open: the session plays on the
    // silent output and tries that device no more; another device chosen
    // in the settings is opened at the next openMidiOutput.
    bool midiOutputUnavailable() const { return m_midiOutputUnavailable; }
    bool gmSetupPlayed() const { return m_gmSetupPlayed; }

    void stopAll();
    void stopWavePlay();
    bool isWavePlaying() const;

    QString playSoundData(const QByteArray &bytes, qint64 *lengthMsecs = nullptr,
                          bool secondary = false, float gain = 1.0f);
    QString playSourceObject(TMediaSource *source, bool secondary = false, float gain = 1.0f);
    // A short sound over whatever plays (a tap): decoded once into memory and
    // played on the wave output's second stream; the current source and the
    // primary playback stay as they are. Empty text on success.
    QString playSecondarySound(const QByteArray &bytes, float gain = 1.0f);
    // Decodes the sound and opens the second stream for it, so that the first
    // playSecondarySound starts at once.
    QString prepareSecondarySound(const QByteArray &bytes);
    QString replaySource(bool reuseOutput, float gain = 1.0f);
    QString fetchContentMedia(ISoundContent *content, QWidget *parent, bool prepareOutput);
    QString playContent(ISoundContent *content, QWidget *parent, float gain = 1.0f);
    // Converts media to the stored format; with a record, it takes the
    // media's properties first.
    bool convertMedia(TTaskResult &result, QIODevice *device, ISoundContent *record, QIODevice *output,
                      QWidget *parent, bool skipRecordUpdate);
    bool playSource(TMediaSource *source, TTaskResult &result, qint64 *lengthMsecs,
                    bool secondary, float gain, bool openOnly);
    bool loadSource(TTaskResult &result, const QByteArray &bytes);
    TMediaSource *createSource(TTaskResult &result, QIODevice *device, QObject *parent);
    TMediaSource *currentSource() const;
    bool openWaveOutput(TTaskResult &result);
    TWaveOutput *currentWaveOutput() const;

    bool startMicrophone(QWidget *parent, bool closeMidiInput);
    void startWaveInput(bool keepRecording);
    void stopMicrophone(bool wait);
    bool playRecording(QWidget *parent);
    void waitMsecs(int msecs);

    void resetTempo();
    // Set while a tempo the student chose on the activity tool bar is in
    // force; cleared when an activity starts.
    void setUserTempoSet(bool on) { m_userTempoSet = on; }
    bool userTempoSet() const { return m_userTempoSet; }
    void playGmSetup();
    void setMidiOutputVolume(int volume, bool store);
    void setWaveOutputVolume(int percent, bool store);
    int waveOutputVolume();

    // The 200 ms pause after opening the MIDI output; tests replace it.
    void setSleepHook(std::function<void(int)> sleep) { m_sleep = std::move(sleep); }

signals:
    void wavePlayProgress(uint msecsElapsed, int progressType);
    void wavePlayStopped(bool aborted);
    void waveOutVolumeChangedEvent(int val);

public slots:
    void contentTransferProgress(qlonglong transferred, qlonglong total);
    void wavePlayProgressSlot(uint msecsElapsed, int progressType);
    void waveOutDeviceChanged(QString name, bool isAdded);
    void waveOutVolumeChangedSlot(float val);
    void waveInDeviceChanged(QString name, bool isAdded);
    void waveDeviceNameChanged(bool isInput, QString oldName, QString newName);

private:
    TAudioSystem();
    ~TAudioSystem() override;
    void connectWaveSystem();
    void warnOnce(QWidget *parent, const QString &title, const QString &text);
    // The secondary sound as samples; 1 decoded (or already), 0 failed, -1 not audio.
    int decodeSecondary(TTaskResult &result, const QByteArray &bytes);
    TRawSource *newSecondarySource(TTaskResult &result);

    TAudioSettings m_settings;
    bool m_devicesInUse = false;
    bool m_noMicrophoneShown = false;
    bool m_midiOutputUnavailable = false;
    QString m_failedMidiOutput;
    QPointer<TMidiOutput> m_silentOutput;
    QStringList m_restoreWarningsShown;   // titles of restore boxes this session
    bool m_gmSetupPlayed = false;
    bool m_waveInputWasOpen = false;
    QString m_waveInputInUse;            // across a change of wave input devices
    bool m_microphoneUsable = false;
    bool m_userTempoSet = false;
    QPointer<TWaveOutput> m_waveOutput;
    QPointer<QWidget> m_microphoneParent;
    QByteArray m_soundData;
    QBuffer m_soundBuffer;
    QPointer<TMediaSource> m_source;
    TMidiPlay *m_player;
    TMidiHub *m_hub;
    std::function<void(int)> m_sleep;
    ILongTask *m_fetchTask = nullptr;
    QByteArray m_secondaryBytes;
    QVector<float> m_secondarySamples;
    int m_secondaryRate = 0;
    int m_secondaryChannels = 0;
    // Sources of the second sounds played last, alive while their streams
    // may read them (four streams, each taking a finished or its oldest sound).
    QList<QPointer<TRawSource>> m_secondarySources;
    static const int kSecondarySourcesKept = 16;
};

// Gives the devices back when the program loses focus and takes them again
// when it regains it. Installs itself on the application object.
class TAudioActivationCharm : public QObject
{
    Q_OBJECT
public:
    explicit TAudioActivationCharm(QObject *parent = nullptr);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onActivate();
    void onDeactivate();

    TReentrancyFlag m_busy;
};
