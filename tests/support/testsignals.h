#pragma once
// Signals for the microphone tests: tones at fractional MIDI pitches, noise
// at a given SNR, claps and note sequences with known boundaries, and the
// voice notes rendered into the build tree; plus a fake microphone that
// feeds them through the wave device layer as 16-bit blocks.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class TFakeWaveDeviceProvider;
class TFakeWaveInputBackend;
class TPumpWaveInput;

typedef QVector<float> TSignal;

struct TSignalNote
{
    int midi = 0;           // 0 for a gap
    int onsetSample = 0;
    int offsetSample = 0;
};

class TTestSignals
{
public:
    static const int kRate = 44100;

    static int samples(int msecs) { return int(qint64(msecs) * kRate / 1000); }
    static float midiToHz(double midi);
    // Harmonics k = 1 .. count at amplitude first x ratio^(k-1).
    static TSignal harmonicTone(double midi, int n, int count = 6, float first = 0.3f, float ratio = 0.7f);
    static TSignal sine(double hz, int n, float amplitude);
    // Band-limited, peak about amplitude.
    static TSignal sawtooth(double midi, int n, float amplitude);
    // A harmonic tone whose pitch swings by +-cents at rateHz.
    static TSignal vibrato(double midi, int n, double rateHz, double cents, float first = 0.3f);
    // Uniform noise in -amplitude .. +amplitude from a fixed seed.
    static TSignal noise(int n, float amplitude, quint32 seed = 1);
    // Adds white noise so that the signal's power over the noise's is snrDb.
    static TSignal withNoise(const TSignal &signal, double snrDb, quint32 seed = 7);
    static TSignal silence(int n) { return TSignal(n, 0.0f); }
    // A 5 ms noise burst, decaying, starting at each sample position.
    static TSignal claps(const QList<int> &starts, int n, float amplitude = 0.8f);
    // Harmonic notes (0: a gap) laid end to end, with their boundaries.
    static TSignal sequence(const QList<QPair<int, int>> &notesMsecs, QList<TSignalNote> *notes);
    static void mix(TSignal &into, const TSignal &other, int at = 0);

    // Rendered into the build tree (tools/build/voices): program "oohs" or
    // "aahs", MIDI 43..79, snr 0 for clean or 30, 20, 10, 5. Empty when missing.
    static QString renderedFolder();
    static TSignal renderedVoice(const QString &program, int midi, int snr = 0);
    static TSignal renderedMelody(QList<TSignalNote> *notes);
    static TSignal renderedClaps(bool overMelody, QList<int> *clapStarts);
    static TSignal readWave(const QString &path);
};

// Installs a wave device list over fake back ends (TPumpWaveSystem), with
// the given capture and playback devices, and sings into the capture back
// end of the input the audio facade opened. Restores nothing on its own
// beyond releasing the facade and the device list when destroyed.
class TFakeMicrophone
{
public:
    explicit TFakeMicrophone(const QStringList &inputs = {QStringLiteral("USB Headset Microphone")},
                             const QStringList &outputs = {QStringLiteral("USB Headset Earphones")},
                             bool withMixers = true);
    ~TFakeMicrophone();

    TFakeWaveDeviceProvider *provider() const { return m_provider.get(); }
    // The pump input at index (the first by default) and its back end.
    TPumpWaveInput *input(int index = 0) const;
    TFakeWaveInputBackend *backend(int index = 0) const;
    // The recording input the hub holds, or the first one.
    TPumpWaveInput *activeInput() const;
    // Opens and starts the first input through the hub, for tests without the facade's start-up.
    void startListening(bool keepAudio = true);
    void stopListening();
    // Delivers the samples as 16-bit blocks, then handles the queued events.
    void sing(const TSignal &samples, int blockFrames = 4096);
    // Devices come and go as the platform would report them.
    void setInputs(const QStringList &names, int defaultIndex = 0);
    static QByteArray toBytes(const TSignal &samples);

private:
    std::unique_ptr<TFakeWaveDeviceProvider> m_provider;
};
