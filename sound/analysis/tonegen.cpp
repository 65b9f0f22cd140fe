/*
 * Builds a tone from a set of partials and plays it. The setters only store values; computeSamples
 * adds up the waveforms in m_samples, applyEnvelope shapes them if wanted, and play writes them as
 * a mono wave into m_wave and hands that to the audio system. m_output follows the devices of the
 * wave system: it must be set before play goes ahead and is stopped before the samples are
 * rebuilt, but the sound itself goes through TAudioSystem.
 */
#include "sound/analysis/tonegen.h"

#include "core/taskresult.h"
#include "core/userinterface.h"
#include "sound/audiosystem.h"
#include "sound/sources/wavesource.h"
#include "sound/wave/wavedevices.h"

#include <QBuffer>
#include <QRandomGenerator>

#include <cmath>

TToneGen::TToneGen(QObject *parent) : QObject(parent)
{
    init();
    if (TWaveSystem *ws = TWaveSystem::instance())
        connect(ws, &TWaveSystem::waveOutDeviceChanged, this, &TToneGen::waveOutDeviceChanged);
}

TToneGen::~TToneGen()
{
    stopOutput();
}

QString TToneGen::waveformName(int waveform)
{
    static const char *names[] = {"Sine", "Square", "Triangle", "Sawtooth", "Noise"};
    return waveform >= 0 && waveform <= 4 ? QString::fromLatin1(names[waveform]) : QString();
}

void TToneGen::init()
{
    // Partial 0 is an absolute MIDI note at full level. The others start silent, as multiples 2, 3
    // and so on of its frequency.
    m_partials[0] = Partial{100, 69.0f, false, Sine};
    for (int i = 1; i < kPartials; ++i)
        m_partials[i] = Partial{0, float(i + 1), true, Sine};
}

void TToneGen::stopOutput()
{
    // The output stops its secondary one too.
    if (m_output)
        m_output->stop();
}

void TToneGen::selectOutputDevice(int index)
{
    TWaveSystem *ws = TWaveSystem::instance();
    // An index out of range keeps the device selected so far.
    if (!ws || index < 0 || index >= ws->outputs().size())
        return;
    // The old device has to be stopped while m_output still points to it.
    stopOutput();
    m_output = ws->outputs().at(index);
    m_deviceName = m_output->name();
}

void TToneGen::waveOutDeviceChanged(QString name, bool isAdded)
{
    TWaveSystem *ws = TWaveSystem::instance();
    if (!ws || name.isEmpty())
        return;
    if (isAdded) {
        const int index = ws->outputDeviceNames().indexOf(name);
        if (index >= 0)
            selectOutputDevice(index);
    } else if (name == m_deviceName) {
        // Cleared first so that stopOutput, called by selectOutputDevice, doesn't touch the
        // removed device. If there is no valid default, it stays null and play reports it.
        m_output = nullptr;
        selectOutputDevice(ws->defaultOutputIndex());
    }
}

// value is a factor on the frequency of partial 0 when multiplier is set, and a MIDI note
// otherwise. A bad index is ignored.
void TToneGen::setPartial(int index, bool multiplier, float value, short level, int waveform)
{
    if (index < 0 || index >= kPartials)
        return;
    m_partials[index] = Partial{level, value, multiplier, waveform};
}

// Returns the nearer limit for a value out of range; m_showMessages decides only whether the user
// is told.
short TToneGen::clamp(int value, int low, int high)
{
    if (value >= low && value <= high)
        return short(value);
    if (m_showMessages)
        showUserWarning(nullptr, QStringLiteral("ToneGen"),
                        tr("Value must be between %1 and %2").arg(low).arg(high));
    return short(value > high ? high : low);
}

// The times are percentages of the whole tone and may add up to more than 100 here; applyEnvelope
// scales them down.
void TToneGen::setEnvelope(short attack, short hold, short decay, short sustainLevel, short release)
{
    m_attack = clamp(attack, 0, 100);
    m_hold = clamp(hold, 0, 100);
    m_decay = clamp(decay, 0, 100);
    m_sustain = clamp(sustainLevel, 0, 100);
    m_release = clamp(release, 0, 100);
}

void TToneGen::setDuration(short ms)
{
    m_duration = clamp(ms, 10, 32767);
}

void TToneGen::setVolume(short percent)
{
    m_volume = clamp(percent, 0, 100);
}

// Partial 0 gets what the others leave of 100, whatever its own level says. Levels 80, 60 and 40
// add up to 180 and become 44, 33 and 22, which leaves 1 for partial 0.
QVector<int> TToneGen::effectiveLevels() const
{
    QVector<int> levels(kPartials, 0);
    int sum = 0;
    for (int i = 1; i < kPartials; ++i) {
        levels[i] = m_partials[i].level;
        sum += levels[i];
    }
    if (sum > 100)
        for (int i = 1; i < kPartials; ++i)
            levels[i] = levels[i] * 100 / sum;
    int rest = 0;
    for (int i = 1; i < kPartials; ++i)
        rest += levels[i];
    levels[0] = 100 - rest;
    return levels;
}

void TToneGen::computeSamples()
{
    const int n = int(float(m_duration) * 44100.0f / 1000.0f);
    m_samples = QVector<float>(n, 0.0f);
    const QVector<int> levels = effectiveLevels();
    // Taken from partial 0 even when its share is zero, since the multiples still refer to it.
    const double base = double(m_referencePitch) * std::pow(2.0, (double(m_partials[0].value) - 69.0) / 12.0);
    for (int d = 0; d < kPartials; ++d) {
        const Partial &part = m_partials[d];
        const int L = levels.at(d);
        // The multiplier flag is ignored for partial 0, which has no other partial to refer to.
        double f = (d > 0 && part.multiplier) ? double(part.value) * base
                                              : double(m_referencePitch) * std::pow(2.0, (double(part.value) - 69.0) / 12.0);
        if (L <= 0 || f == 0.0)
            continue;
        // Volume and level are both percentages: 50 and 40 give an amplitude of 0.2.
        double a = double(m_volume) * (double(L) / 100.0) / 100.0;
        // A negative factor turns the waveform upside down at the same frequency.
        if (f < 0) {
            a = -a;
            f = -f;
        }
        const float P = float(44100.0 / f);
        // The sine uses the exact period, while square, triangle and sawtooth repeat after whole
        // samples: 440 Hz has a period of 100.2 samples, so they run at 100, or 441 Hz. A
        // frequency above 44100 Hz gives 0 and is skipped, which also protects the remainders
        // below.
        const int Pi = int(P);
        const int h = int((double(Pi) + 0.5) * 0.5);
        if (Pi <= 0 || part.waveform < Sine || part.waveform > Noise)
            continue;
        QRandomGenerator *random = QRandomGenerator::global();
        for (int i = 0; i < n; ++i) {
            double v = 0.0;
            switch (part.waveform) {
            case Sine:
                v = a * std::sin(2.0 * M_PI * i / double(P));
                break;
            case Square:
                v = (i % Pi) < h ? -a : a;
                break;
            case Triangle: {
                // The second half of the period is folded back. With Pi = 100 and h = 50 the value
                // is -a at 0, zero at 25 and a at 50. The check on h avoids a division by zero for
                // a period of one sample.
                int j = i % Pi;
                if (j >= h)
                    j = Pi - j;
                v = h > 0 ? a * (2.0 * j / h - 1.0) : 0.0;
                break;
            }
            case Sawtooth:
                v = a * (2.0 * (i % Pi) / Pi - 1.0);
                break;
            case Noise:
                // bounded gives 0 to 32767, which maps to the full range from -a to a. The
                // frequency has no influence on the noise itself.
                v = a * (2.0 * random->bounded(32768) / 32767.0 - 1.0);
                break;
            }
            m_samples[i] = float(double(m_samples.at(i)) + v);
        }
    }
}

void TToneGen::applyEnvelope()
{
    const int n = m_samples.size();
    int A = m_attack, H = m_hold, D = m_decay, R = m_release;
    const int sum = A + D + R + H;
    if (sum > 100) {
        A = A * 100 / sum;
        H = H * 100 / sum;
        D = D * 100 / sum;
        // Release takes the rounding remainder, so the parts add up to exactly 100: attack, hold
        // and decay of 40 with a release of 30 become 26, 26, 26 and 22.
        R = 100 - D - A - H;
    }
    const double S = m_sustain / 100.0;
    const int nA = n * A / 100, nH = n * H / 100, nD = n * D / 100, nR = n * R / 100;
    // Sustain gets the samples the other parts leave, including those lost to rounding, so the
    // five parts cover the whole tone.
    const int nS = n - nR - nD - nA - nH;
    int i = 0;
    for (int k = 0; k < nA; ++k, ++i)
        m_samples[i] = float(m_samples.at(i) * double(k) / nA);
    // Hold keeps the samples at full level, so only the index moves.
    i += nH;
    // Falls in a straight line from 1 towards S, where the sustain takes over; the release then
    // runs from S towards 0.
    for (int k = 0; k < nD; ++k, ++i)
        m_samples[i] = float(m_samples.at(i) * (1.0 - k * (1.0 - S) / nD));
    for (int k = 0; k < nS; ++k, ++i)
        m_samples[i] = float(m_samples.at(i) * S);
    for (int k = 0; k < nR; ++k, ++i)
        m_samples[i] = float(m_samples.at(i) * S * double(nR - k) / nR);
    for (; i < n; ++i)
        m_samples[i] = 0.0f;
}

// Renews m_samples only; m_wave keeps the previous tone until play writes it again.
void TToneGen::regenerate()
{
    stopOutput();
    computeSamples();
    if (m_envelopeOn)
        applyEnvelope();
}

void TToneGen::play()
{
    if (!m_output) {
        showUserWarning(nullptr, QStringLiteral("ToneGen"), tr("A sound device has not been selected."));
        return;
    }
    stopOutput();
    // The tone sounds where every other sound does: on the output the user
    // chose for the facade, which stays as it is.
    TAudioSystem *audio = TAudioSystem::instance();
    TTaskResult result;
    // A message in the result counts as a failure even when the call returns true.
    if (!audio->openWaveOutput(result) || !result.text().isEmpty()) {
        showUserWarning(nullptr, QStringLiteral("ToneGen"),
                        tr("Error occured opening the sound device. ") + result.text());
        return;
    }
    computeSamples();
    if (m_envelopeOn)
        applyEnvelope();
    // The wave is rebuilt from empty each time, and the buffer writes straight into m_wave, so it
    // is closed before the data is handed on.
    m_wave.clear();
    QBuffer buffer(&m_wave);
    buffer.open(QIODevice::WriteOnly);
    writeMonoWave(m_samples, &buffer, kSampleRate);
    buffer.close();
    // The device itself opens when the first buffer goes to it.
    const QString error = audio->playSoundData(m_wave, nullptr, false, 1.0f);
    if (!error.isEmpty())
        showUserWarning(nullptr, QStringLiteral("ToneGen"), tr("Error occured opening the sound device. ") + error);
}
