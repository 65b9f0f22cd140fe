#pragma once
// Short test tones of exact pitch: up to nine partials (sine, square,
// triangle, sawtooth or noise) under an optional attack-hold-decay-sustain-
// release envelope, played as a WAV image on the facade's wave output.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

class TWaveOutput;

class TToneGen : public QObject
{
    Q_OBJECT
public:
    enum Waveform { Sine = 0, Square = 1, Triangle = 2, Sawtooth = 3, Noise = 4 };
    struct Partial
    {
        short level = 0;
        float value = 0.0f;
        bool multiplier = false;
        int waveform = Sine;
    };
    static const int kPartials = 9;
    static const int kSampleRate = 44100;

    explicit TToneGen(QObject *parent = nullptr);
    ~TToneGen() override;

    static QString waveformName(int waveform);
    void init();
    void selectOutputDevice(int index);
    void setReferencePitch(float hz) { m_referencePitch = hz; }
    void setPartial(int index, bool multiplier, float value, short level, int waveform);
    void setEnvelope(short attack, short hold, short decay, short sustainLevel, short release);
    void setEnvelopeEnabled(bool on) { m_envelopeOn = on; }
    void setDuration(short ms);
    void setVolume(short percent);
    void setShowMessages(bool on) { m_showMessages = on; }
    void regenerate();
    void play();

    const QVector<float> &samples() const { return m_samples; }
    const QByteArray &waveImage() const { return m_wave; }
    const Partial &partial(int index) const { return m_partials[index]; }
    short duration() const { return m_duration; }
    short volume() const { return m_volume; }
    TWaveOutput *output() const { return m_output; }
    QString deviceName() const { return m_deviceName; }
    // The levels the partials sound at: 1 to 8 scaled to at most 100 in all,
    // partial 0 the rest.
    QVector<int> effectiveLevels() const;

public slots:
    void waveOutDeviceChanged(QString name, bool isAdded);

private:
    short clamp(int value, int low, int high);
    void computeSamples();
    void applyEnvelope();
    void stopOutput();

    QVector<float> m_samples;
    Partial m_partials[kPartials];
    short m_attack = 10;
    short m_decay = 20;
    short m_hold = 5;
    short m_release = 30;
    short m_sustain = 50;
    bool m_envelopeOn = false;
    float m_referencePitch = 440.0f;
    short m_duration = 100;
    short m_volume = 100;
    QByteArray m_wave;
    QPointer<TWaveOutput> m_output;
    QString m_deviceName;
    bool m_showMessages = true;
};
