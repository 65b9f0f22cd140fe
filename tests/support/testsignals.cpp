/*
 * Synthesises test signals, loads rendered voices and their listings from the build tree, and
 * plays such signals into a fake capture device. The generators keep no state and take their noise
 * from fixed seeds, so equal arguments give equal samples. The fake microphone swaps the
 * process-wide wave system for one over its own provider: it must be constructed first, then
 * startListening opens the input, and sing converts samples to bytes and delivers them block by
 * block to the recording input's back end.
 */
#include "tests/support/testsignals.h"

#include "sound/audiosystem.h"
#include "sound/midi/midihub.h"
#include "sound/wave/wavefake.h"
#include "sound/wave/wavepump.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QtEndian>

#include <cmath>

float TTestSignals::midiToHz(double midi)
{
    // MIDI 69 is 440 Hz and 12 steps double it, so 81 gives 880 Hz and 57 gives 220 Hz; fractions
    // fall between.
    return float(440.0 * std::pow(2.0, (midi - 69.0) / 12.0));
}

TSignal TTestSignals::harmonicTone(double midi, int n, int count, float first, float ratio)
{
    TSignal out(n, 0.0f);
    const double f = midiToHz(midi);
    double a = first;
    for (int k = 1; k <= count; ++k, a *= ratio) {
        // Harmonics only rise with k, so the first one at or above 22050 Hz ends the loop; it
        // would otherwise fold back as a false lower partial. At MIDI 69 all six default harmonics
        // fit, the last at 2640 Hz.
        if (f * k >= kRate / 2)
            break;
        const double w = 2.0 * M_PI * f * k / kRate;
        for (int i = 0; i < n; ++i)
            out[i] += float(a * std::sin(w * i));
    }
    return out;
}

TSignal TTestSignals::sine(double hz, int n, float amplitude)
{
    TSignal out(n);
    for (int i = 0; i < n; ++i)
        out[i] = float(amplitude * std::sin(2.0 * M_PI * hz * i / kRate));
    return out;
}

TSignal TTestSignals::sawtooth(double midi, int n, float amplitude)
{
    // Band-limited: harmonics k at 1/k up to the Nyquist frequency, so that
    // no aliased partial repeats at a multiple of the period.
    TSignal out(n, 0.0f);
    const double f = midiToHz(midi);
    for (int k = 1; f * k < kRate / 2; ++k) {
        // Odd harmonics are positive and even ones negative, so the ramp passes through zero at i
        // = 0. With amplitude 1 the first weights are about 0.637, -0.318 and 0.212.
        const double a = 2.0 / M_PI * amplitude / k * (k % 2 ? 1.0 : -1.0);
        const double w = 2.0 * M_PI * f * k / kRate;
        for (int i = 0; i < n; ++i)
            out[i] += float(a * std::sin(w * i));
    }
    return out;
}

TSignal TTestSignals::vibrato(double midi, int n, double rateHz, double cents, float first)
{
    TSignal out(n, 0.0f);
    QVector<double> phase(6, 0.0);
    for (int i = 0; i < n; ++i) {
        // 100 cents make one semitone: MIDI 60 with 50 cents swings between 59.5 and 60.5.
        const double m = midi + cents / 100.0 * std::sin(2.0 * M_PI * rateHz * i / kRate);
        const double f = midiToHz(m);
        double a = first, v = 0.0;
        for (int k = 1; k <= 6; ++k, a *= 0.7) {
            // The phase is accumulated because the frequency changes at each sample; computing it
            // from i and the current f alone would make it jump further as i grows.
            phase[k - 1] += 2.0 * M_PI * f * k / kRate;
            v += a * std::sin(phase[k - 1]);
        }
        out[i] = float(v);
    }
    return out;
}

TSignal TTestSignals::noise(int n, float amplitude, quint32 seed)
{
    // generateDouble lies in [0, 1), so the samples lie in [-amplitude, amplitude).
    QRandomGenerator random(seed);
    TSignal out(n);
    for (int i = 0; i < n; ++i)
        out[i] = float(amplitude * (2.0 * random.generateDouble() - 1.0));
    return out;
}

TSignal TTestSignals::withNoise(const TSignal &signal, double snrDb, quint32 seed)
{
    double power = 0.0;
    for (float v : signal)
        power += double(v) * v;
    // The lower bound of 1 keeps an empty signal from dividing by zero.
    power /= qMax(1, signal.size());
    // Uniform noise of amplitude A has power A^2 / 3.
    const double noisePower = power / std::pow(10.0, snrDb / 10.0);
    // Solves A^2 / 3 = noisePower for A. A signal power of 0.5 at 20 dB needs noise power 0.005,
    // hence A of about 0.122. A silent signal gets no noise.
    const TSignal n = noise(signal.size(), float(std::sqrt(3.0 * noisePower)), seed);
    TSignal out = signal;
    for (int i = 0; i < out.size(); ++i)
        out[i] += n.at(i);
    return out;
}

TSignal TTestSignals::claps(const QList<int> &starts, int n, float amplitude)
{
    TSignal out(n, 0.0f);
    quint32 seed = 11;
    // A sharp attack that dies away within the 5 ms, as a hand clap does.
    for (int start : starts) {
        // samples(5) is 220 samples. The seed moves on with each clap, so the bursts differ from
        // one another but repeat from run to run.
        TSignal burst = noise(samples(5), amplitude, seed++);
        // The decay constant is about 66 samples, so the last of the 220 is down to under 4
        // percent of its level.
        for (int i = 0; i < burst.size(); ++i)
            burst[i] *= float(std::exp(-i / (0.0015 * kRate)));
        // Claps that overlap add up, and one near the end is cut at n.
        mix(out, burst, start);
    }
    return out;
}

TSignal TTestSignals::sequence(const QList<QPair<int, int>> &notesMsecs, QList<TSignalNote> *notes)
{
    TSignal out;
    for (const auto &note : notesMsecs) {
        const int n = samples(note.second);
        // The mark is taken before the samples are appended, while out.size() is still the onset.
        // The offset is exclusive and equals the next onset: 500 ms of MIDI 60 and a 100 ms gap
        // give 0..22050 and 22050..26460. Gaps are marked too.
        TSignalNote mark{note.first, out.size(), out.size() + n};
        out += note.first > 0 ? harmonicTone(note.first, n) : silence(n);
        if (notes)
            *notes << mark;
    }
    return out;
}

void TTestSignals::mix(TSignal &into, const TSignal &other, int at)
{
    // The target never grows: what runs past its end is dropped, and a negative position skips the
    // first samples of other.
    for (int i = 0; i < other.size() && at + i < into.size(); ++i)
        if (at + i >= 0)
            into[at + i] += other.at(i);
}

QString TTestSignals::renderedFolder()
{
    return QStringLiteral(SELVANE_BINARY_DIR "/testsignals");
}

TSignal TTestSignals::readWave(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return TSignal();
    const QByteArray bytes = file.readAll();
    // The renderer writes a plain 44-byte header and 16-bit mono samples.
    if (bytes.size() < 44 || !bytes.startsWith("RIFF"))
        return TSignal();
    // Integer division drops an odd trailing byte.
    const int count = (bytes.size() - 44) / 2;
    TSignal out(count);
    const uchar *p = reinterpret_cast<const uchar *>(bytes.constData()) + 44;
    // Dividing by 32767 mirrors toBytes, so a sample read here is delivered again unchanged,
    // except -32768, which toBytes clamps to -32767.
    for (int i = 0; i < count; ++i)
        out[i] = qFromLittleEndian<qint16>(p + 2 * i) / 32767.0f;
    return out;
}

TSignal TTestSignals::renderedVoice(const QString &program, int midi, int snr)
{
    // "oohs", 60 and 10 give oohs_60_snr10.wav; with snr 0 the name is oohs_60.wav.
    const QString name = snr > 0 ? QStringLiteral("%1_%2_snr%3.wav").arg(program).arg(midi).arg(snr)
                                 : QStringLiteral("%1_%2.wav").arg(program).arg(midi);
    return readWave(renderedFolder() + QLatin1Char('/') + name);
}

static QList<QList<int>> readListing(const QString &path)
{
    QList<QList<int>> rows;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QList<int> row;
        // Runs of spaces count as one separator, and a field that is no number becomes 0.
        for (const QString &field : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            row << field.toInt();
        rows << row;
    }
    return rows;
}

TSignal TTestSignals::renderedMelody(QList<TSignalNote> *notes)
{
    // A row holds onset, offset and pitch, while TSignalNote begins with the pitch: "0 22050 60"
    // becomes {60, 0, 22050}. Shorter rows are skipped, and notes already in the list stay.
    if (notes)
        for (const QList<int> &row : readListing(renderedFolder() + QStringLiteral("/melody.txt")))
            if (row.size() >= 3)
                *notes << TSignalNote{row.at(2), row.at(0), row.at(1)};
    return readWave(renderedFolder() + QStringLiteral("/melody.wav"));
}

TSignal TTestSignals::renderedClaps(bool overMelody, QList<int> *clapStarts)
{
    // Both recordings share one listing, whose first column is the clap's start.
    if (clapStarts)
        for (const QList<int> &row : readListing(renderedFolder() + QStringLiteral("/claps.txt")))
            if (!row.isEmpty())
                *clapStarts << row.at(0);
    return readWave(renderedFolder() + (overMelody ? QStringLiteral("/claps_melody.wav") : QStringLiteral("/claps.wav")));
}

// ---- fake microphone ----

static TFakeWaveDeviceProvider *g_provider = nullptr;

TFakeMicrophone::TFakeMicrophone(const QStringList &inputs, const QStringList &outputs, bool withMixers)
    : m_provider(new TFakeWaveDeviceProvider)
{
    m_provider->withMixers = withMixers;
    for (const QString &name : inputs)
        m_provider->inputs << TFakeWaveDeviceProvider::device(name);
    for (const QString &name : outputs)
        m_provider->outputs << TFakeWaveDeviceProvider::device(name);
    // The facade goes before the wave system because its hub can hold one of that system's inputs.
    TAudioSystem::releaseInstance();
    TWaveSystem::release();
    // The factory reads this global when it runs, so it must be set before instance() is called.
    // It is shared by all fake microphones, so only one may exist at a time.
    g_provider = m_provider.get();
    TWaveSystem::setFactory([]() { return new TPumpWaveSystem(g_provider); });
    TWaveSystem::instance();
}

TFakeMicrophone::~TFakeMicrophone()
{
    // All this runs before m_provider is destroyed, as members outlive the destructor's body.
    TAudioSystem::releaseInstance();
    TWaveSystem::release();
    TWaveSystem::setFactory(nullptr);
    g_provider = nullptr;
}

TPumpWaveInput *TFakeMicrophone::input(int index) const
{
    // An index out of range gives null, which the cast passes on.
    return qobject_cast<TPumpWaveInput *>(TWaveSystem::instance()->inputs().value(index));
}

TFakeWaveInputBackend *TFakeMicrophone::backend(int index) const
{
    // Each rebuild makes new back ends; the newest ones belong to the current devices.
    const int count = TWaveSystem::instance()->inputs().size();
    // With one device and two builds the list holds two back ends and count is 1, so first is 1
    // and index 0 means the newer one.
    const int first = m_provider->inputBackends.size() - count;
    return m_provider->inputBackends.value(first + index);
}

TPumpWaveInput *TFakeMicrophone::activeInput() const
{
    if (TAudioSystem *audio = TAudioSystem::instance())
        if (auto *in = qobject_cast<TPumpWaveInput *>(audio->midiHub()->waveInput()))
            return in;
    return input(0);
}

void TFakeMicrophone::startListening(bool keepAudio)
{
    TAudioSystem *audio = TAudioSystem::instance();
    audio->settings().mic_input = true;
    audio->startPitchRecognition(nullptr);
    audio->startMicrophone(nullptr, false);
    audio->startWaveInput(keepAudio);
    QCoreApplication::processEvents();
}

void TFakeMicrophone::stopListening()
{
    TAudioSystem::instance()->stopMicrophone(false);
    QCoreApplication::processEvents();
}

QByteArray TFakeMicrophone::toBytes(const TSignal &samples)
{
    QByteArray bytes(samples.size() * 2, '\0');
    uchar *p = reinterpret_cast<uchar *>(bytes.data());
    for (int i = 0; i < samples.size(); ++i) {
        // Clamping comes first, as a value such as 1.3 would not fit 16 bits. 0.5 becomes 16384
        // and -1 becomes -32767.
        const double v = qBound(-1.0, double(samples.at(i)), 1.0) * 32767.0;
        qToLittleEndian<qint16>(qint16(std::lround(v)), p + 2 * i);
    }
    return bytes;
}

void TFakeMicrophone::sing(const TSignal &samples, int blockFrames)
{
    TPumpWaveInput *in = activeInput();
    // An input that is not in the list gives -1, which the next line turns into the first back
    // end.
    const int index = TWaveSystem::instance()->inputs().indexOf(in);
    TFakeWaveInputBackend *b = backend(qMax(0, index));
    if (!b)
        return;
    const QByteArray bytes = toBytes(samples);
    // A frame is two bytes. At least one frame per block keeps the loop advancing when blockFrames
    // is 0 or negative.
    const int blockBytes = qMax(1, blockFrames) * 2;
    for (int at = 0; at < bytes.size(); at += blockBytes) {
        // The last block may be short: 10000 samples in blocks of 4096 go out as 8192, 8192 and
        // 3616 bytes.
        b->deliver(bytes.mid(at, blockBytes));
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
}

void TFakeMicrophone::setInputs(const QStringList &names, int defaultIndex)
{
    // The provider's list and default index are changed before devicesChanged announces them.
    m_provider->inputs.clear();
    for (const QString &name : names)
        m_provider->inputs << TFakeWaveDeviceProvider::device(name);
    m_provider->defaultIndex = defaultIndex;
    auto *system = qobject_cast<TPumpWaveSystem *>(TWaveSystem::instance());
    if (system)
        system->devicesChanged();
    // The second pass handles events that were posted while the first one ran.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}
