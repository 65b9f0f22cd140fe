#pragma once
// The built-in synthesizer: a MIDI output that renders with FluidSynth from
// sound-font files and plays on the current wave output.

#include "sound/midi/mididevices.h"

#include <QElapsedTimer>
#include <QMap>
#include <QMutex>
#include <QVector>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class IAheadStream;
class IRenderStream;
class TAheadRenderer;
class TAheadSound;
class TTaskResult;

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_audio_driver_t;

// The program settings the synthesizer reads; the program plugs them in.
struct TFluidSynthSettings
{
    double gain = 1.0;                  // program/fluidsynth_gain
    bool reverb = false;                // program/fluidsynth_reverb
    bool chorus = false;                // program/fluidsynth_chorus
    QString soundFontFilename;          // program/sound_font_filename, comma separated
    std::function<QString()> waveOutputDevice;  // ALSA name of the current wave output
    QString audioDriver;                // program/fluidsynth_audio_driver, empty: chosen below
};

// The audio drivers to try, best first: the configured one alone; else, for
// a wave device that goes through a running sound server ("default",
// "pulse"), the server's stream, then ALSA; else ALSA. "pulseaudio" and
// "alsa" are the program's own streams (platform/synthstream.h), any other
// name is FluidSynth's driver of that name.
QStringList fluidSynthAudioDrivers(const QString &configured, const QString &waveDevice, bool pulse);
void setFluidSynthSettings(const TFluidSynthSettings &settings);
TFluidSynthSettings fluidSynthSettings();

class TMidiOutputFluidsynth : public TMidiOutput
{
    Q_OBJECT
public:
    explicit TMidiOutputFluidsynth(const QString &name, QObject *parent = nullptr);
    ~TMidiOutputFluidsynth() override;

    // The General MIDI font found through "soundfonts" (the program's folder
    // and the system's sound-font folder).
    static QStringList defaultSoundFonts();
    static bool defaultSoundFontsExist();
    // A "soundfonts:" path or a plain one as an absolute file path; empty
    // when no such file exists.
    static QString resolveSoundFont(const QString &path);

    bool loadSoundFonts(TTaskResult &result);
    // Gain, reverb and chorus; setFluidSynthSettings hands every new value
    // to each synthesizer alive.
    void applySoundSettings(const TFluidSynthSettings &settings);
    double synthGain() const;
    bool synthReverbOn() const;
    bool synthChorusOn() const;
    bool startAudioDriver(bool force);
    // The driver playing, empty while none.
    QString audioDriverName() const { return m_driverName; }
    // The program's own stream playing, null with FluidSynth's driver or none.
    IRenderStream *renderStream() const { return m_stream.get(); }
    // The stream of lists rendered ahead beside it, null without one.
    IAheadStream *aheadStream() const { return m_aheadStream.get(); }

    // Lists are rendered ahead on a synthesizer of their own with the same
    // font and settings, from the state the messages sent so far left on
    // this one, on a worker thread, faster than real time; the stream
    // starts once the first frames are there. The same list again (a
    // replay) plays the sound rendered last at once.
    bool startAhead(const QVector<TTimedMessage> &messages) override;
    void stopAhead() override;
    // Renders the list as startAhead does, without playing it; null when it
    // cannot be rendered ahead (no font yet, too long).
    std::shared_ptr<TAheadSound> renderAhead(const QVector<TTimedMessage> &messages);
    // Whether the synthesizer of the lists rendered ahead has its font.
    bool aheadReady() const;
    // Renders made since construction (a replay makes none).
    int aheadRenders() const;
    // How long the last notes may ring on after the list.
    static const int kAheadTailSeconds = 5;

    // Frames of a period and the periods a driver starts with; after an
    // underrun the stream plays with more, which latencyMsecs reports.
    static const int kPeriodFrames = 64;
    static const int kPeriods = 36;
    int soundFontId() const { return m_fontId; }
    int fontLoadCount() const { return m_loads; }

    QString open() override;
    void close() override;
    void reset() override;
    bool supportsLongMessages() const override { return false; }
    void setMasterVolume(uint) override {}
    int latencyMsecs() const override;
    bool isSoftSynth() const override { return true; }

    // Direct access for rendering without a driver (tests, offline use).
    _fluid_synth_t *synth() const { return m_synth; }
    _fluid_hashtable_t *fluidSettings() const { return m_settings; }
    // Sends while closed too: the message goes straight to the synthesizer.
    void dispatch(uint message);
    // The state the messages so far left on the channels (controllers,
    // programs, pitch bends), as the messages that make it on a reset synthesizer.
    QVector<uint> channelState() const;

protected:
    void writeShort(uint message) override;
    void writeLong(const QByteArray &) override {}

private:
    void stopDriver();
    bool render(float *out, int frames);
    void trimPercussion();
    void noteState(uint message);
    bool startAheadStream(const QString &backend, const QString &device, int rate);
    // The sound of the list, rendered last (again) or begun now.
    std::shared_ptr<TAheadSound> prepareAhead(const QVector<TTimedMessage> &messages, bool *again);
    // With m_aheadLock held: the pending sound goes to the stream.
    void playAheadLocked(const std::shared_ptr<TAheadSound> &sound);
    // From the worker: the first frames, then more.
    void aheadStarted(const std::shared_ptr<TAheadSound> &sound);
    void aheadMore(const std::shared_ptr<TAheadSound> &sound);

    // What a sound rendered ahead was rendered from.
    struct TAheadKey
    {
        QVector<TTimedMessage> messages;
        QVector<uint> state;
        double gain = 0;
        bool reverb = false;
        bool chorus = false;
        int font = -1;
        bool operator==(const TAheadKey &o) const
        {
            return messages == o.messages && state == o.state && gain == o.gain && reverb == o.reverb
                   && chorus == o.chorus && font == o.font;
        }
    };

    _fluid_hashtable_t *m_settings = nullptr;
    _fluid_synth_t *m_synth = nullptr;
    _fluid_audio_driver_t *m_driver = nullptr;
    // Replaced under the send lock, so that a send never finds it half gone.
    std::unique_ptr<IRenderStream> m_stream;
    std::unique_ptr<IAheadStream> m_aheadStream;
    std::unique_ptr<TAheadRenderer> m_ahead;
    // Channel state by kind, channel and controller (kept under m_stateLock).
    QMap<uint, uint> m_state;
    mutable QMutex m_stateLock;
    QStringList m_fontFiles;
    // The sounds rendered ahead: the last one, the one waiting for its first
    // frames and the one playing; the stream, swapped under this lock too.
    QMutex m_aheadLock;
    std::shared_ptr<TAheadSound> m_lastSound;
    TAheadKey m_lastKey;
    std::shared_ptr<TAheadSound> m_pendingSound;
    std::shared_ptr<TAheadSound> m_playingSound;
    // From startAhead to the stream's start.
    QElapsedTimer m_aheadCalled;
    qint64 m_aheadStartUs = 0;
    QString m_driverName;
    std::atomic<int> m_periods{kPeriods};
    std::atomic<int> m_fontId{-1};
    QMutex m_fontLock;
    // Outcome of the last finished load, for callers that waited for it.
    std::atomic<int> m_loadGeneration{0};
    bool m_lastLoadOk = false;
    QString m_lastLoadError;
    int m_loads = 0;
};
