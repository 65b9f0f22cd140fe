// Renders the microphone test signals into a folder of the build tree from
// the General MIDI font: sung-like notes of "Voice Oohs" and "Choir Aahs"
// (MIDI 43 to 79, 900 ms, vibrato 5.5 Hz +-25 cents), the same under white
// noise at 30, 20, 10 and 5 dB SNR, a 16-note melody with its note listing,
// and hand claps (GM key 39) bare and over the melody with their times.
//
// selvane_voices <font.sf2> <output folder>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTextStream>
#include <QtEndian>

#include <fluidsynth.h>

#include <cmath>
#include <cstdio>

namespace {

// Samples per second for the synthesizer, the wave headers, ms() and the vibrato clock alike, so
// every position and length in this program counts samples at this rate.
const int kRate = 44100;
// Also the longest stretch render() asks of the synthesizer in one call.
const int kBlock = 220; // 5 ms: the vibrato's pitch-bend step

struct TEvent
{
    // Position in samples from the start of the rendering.
    int sample;
    int kind; // 0 note on, 1 note off, 2 bend (value), 3 program
    int channel;
    int key;
    // Velocity for note on, 0 to 16383 with 8192 as centre for a bend, zero-based program number
    // for a program change; note off ignores it.
    int value;
};

// Owns one synthesizer with its font and reuses it for one rendering after another. Check ok()
// before calling render().
class TRenderer
{
public:
    explicit TRenderer(const QString &font)
    {
        m_settings = new_fluid_settings();
        fluid_settings_setnum(m_settings, "synth.sample-rate", kRate);
        // Chorus and reverb are off so that the bends from addNote() are the only pitch movement
        // added to the font's own sound, and no echo outlasts a note.
        fluid_settings_setint(m_settings, "synth.chorus.active", 0);
        fluid_settings_setint(m_settings, "synth.reverb.active", 0);
        fluid_settings_setnum(m_settings, "synth.gain", 0.6);
        m_synth = new_fluid_synth(m_settings);
        // The last argument makes the channels pick their presets anew from the font just loaded.
        m_ok = fluid_synth_sfload(m_synth, QFile::encodeName(font).constData(), 1) != FLUID_FAILED;
    }
    ~TRenderer()
    {
        // The synthesizer was built on the settings, so it has to go first.
        delete_fluid_synth(m_synth);
        delete_fluid_settings(m_settings);
    }
    bool ok() const { return m_ok; }

    // Mono samples of the events, total samples long; events in time order.
    QVector<float> render(QList<TEvent> events, int total)
    {
        // Clears the notes, bends and programs of the previous rendering. Each event list must
        // therefore select its own program, unless the default of the channel is wanted.
        fluid_synth_system_reset(m_synth);
        // The sort must be stable: where one note ends on the sample on which the next begins, the
        // note off was added first and has to stay first, as must the program change ahead of the
        // notes.
        std::stable_sort(events.begin(), events.end(),
                         [](const TEvent &a, const TEvent &b) { return a.sample < b.sample; });
        QVector<float> left(total), right(total), out(total);
        int at = 0, next = 0;
        while (at < total) {
            // Sends everything due before the audio from this position on is produced. Events at
            // or after total are never sent.
            while (next < events.size() && events.at(next).sample <= at) {
                const TEvent &e = events.at(next++);
                switch (e.kind) {
                case 0: fluid_synth_noteon(m_synth, e.channel, e.key, e.value); break;
                case 1: fluid_synth_noteoff(m_synth, e.channel, e.key); break;
                case 2: fluid_synth_pitch_bend(m_synth, e.channel, e.value); break;
                case 3: fluid_synth_program_change(m_synth, e.channel, e.value); break;
                }
            }
            int n = qMin(kBlock, total - at);
            // Cuts the stretch short at the next event. With a note at sample 2205, ten blocks of
            // 220 reach 2200 and the next one is 5 samples long.
            if (next < events.size())
                n = qMin(n, qMax(1, events.at(next).sample - at));
            // Both channels are written at offset at with stride 1, so each call continues where
            // the last one stopped.
            fluid_synth_write_float(m_synth, n, left.data() + at, 0, 1, right.data() + at, 0, 1);
            at += n;
        }
        for (int i = 0; i < total; ++i)
            out[i] = 0.5f * (left.at(i) + right.at(i));
        return out;
    }

private:
    fluid_settings_t *m_settings;
    fluid_synth_t *m_synth;
    bool m_ok = false;
};

// A sung note: on at start, off at end, with vibrato bends (range 2 semitones)
// and an optional scoop from below over the first 80 ms.
void addNote(QList<TEvent> &events, int channel, int key, int start, int end, bool scoop)
{
    // The note on precedes its first bend on the same sample; render() sends both before producing
    // sound, so the note does not start with the bend left by the note before.
    events << TEvent{start, 0, channel, key, 96};
    for (int s = start; s < end; s += kBlock) {
        const double t = double(s - start) / kRate;
        double cents = 25.0 * std::sin(2.0 * M_PI * 5.5 * t);
        // The scoop starts 80 cents flat and shrinks linearly: 40 cents at 40 ms, none from 80 ms
        // on.
        if (scoop && t < 0.08)
            cents -= 80.0 * (1.0 - t / 0.08);
        // 200 cents fill the 8192 steps on either side of the centre, so 25 cents are 1024 steps
        // and plain vibrato runs between 7168 and 9216. The bounds keep the value within 14 bits.
        events << TEvent{s, 2, channel, 0, qBound(0, int(8192 + cents / 200.0 * 8192), 16383)};
    }
    events << TEvent{end, 1, channel, key, 0};
}

// Scales in place so that the largest magnitude becomes peak. Silence and an empty list stay as
// they are, which avoids dividing by zero.
void normalise(QVector<float> &samples, float peak)
{
    float top = 0.0f;
    for (float v : samples)
        top = qMax(top, std::fabs(v));
    if (top > 0.0f)
        for (float &v : samples)
            v *= peak / top;
}

// The signal power is the mean over the whole buffer, silent lead and tail included. The same seed
// gives the same noise, so repeated runs match.
QVector<float> withNoise(const QVector<float> &signal, double snrDb, quint32 seed)
{
    double power = 0.0;
    for (float v : signal)
        power += double(v) * v;
    power /= qMax(1, signal.size());
    // Uniform noise between -a and a has the power a*a/3, hence the factor 3. A signal power of
    // 0.01 at 20 dB needs a noise power of 0.0001, so a is about 0.0173.
    const double amplitude = std::sqrt(3.0 * power / std::pow(10.0, snrDb / 10.0));
    QRandomGenerator random(seed);
    QVector<float> out = signal;
    for (float &v : out)
        v = float(qBound(-1.0, v + amplitude * (2.0 * random.generateDouble() - 1.0), 1.0));
    return out;
}

// Writes 16-bit mono PCM: a 44-byte header, then two little-endian bytes per sample. Returns false
// if the file cannot be opened or takes fewer bytes than given.
bool writeWave(const QString &path, const QVector<float> &samples)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray bytes(44 + samples.size() * 2, '\0');
    uchar *p = reinterpret_cast<uchar *>(bytes.data());
    memcpy(p, "RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes. For 1100 ms, 48510 samples make 97020 data
    // bytes and a size of 97056.
    qToLittleEndian<quint32>(quint32(36 + samples.size() * 2), p + 4);
    memcpy(p + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, p + 16);
    qToLittleEndian<quint16>(1, p + 20);
    qToLittleEndian<quint16>(1, p + 22);
    qToLittleEndian<quint32>(kRate, p + 24);
    qToLittleEndian<quint32>(kRate * 2, p + 28);
    qToLittleEndian<quint16>(2, p + 32);
    qToLittleEndian<quint16>(16, p + 34);
    memcpy(p + 36, "data", 4);
    qToLittleEndian<quint32>(quint32(samples.size() * 2), p + 40);
    // Clamping first keeps the rounded value within 16 bits; full scale is 32767 in both
    // directions.
    for (int i = 0; i < samples.size(); ++i)
        qToLittleEndian<qint16>(qint16(std::lround(qBound(-1.0f, samples.at(i), 1.0f) * 32767.0f)), p + 44 + 2 * i);
    return file.write(bytes) == bytes.size();
}

// Multiplies in 64 bits, as an int would overflow from about 48.7 seconds on. Fractions are cut
// off: 50 ms are 2205 samples, 1 ms is 44.
int ms(int msecs) { return int(qint64(msecs) * kRate / 1000); }

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: selvane_voices <font.sf2> <output folder>\n");
        return 2;
    }
    TRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.ok()) {
        std::fprintf(stderr, "selvane_voices: cannot load %s\n", argv[1]);
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    // A folder that cannot be created shows up below as files that fail to open.
    QDir().mkpath(folder);
    bool ok = true;
    auto write = [&](const QString &name, const QVector<float> &samples) {
        // The write stands before "&& ok" so that one failure does not skip the later files, yet
        // still decides the exit code.
        ok = writeWave(folder + QLatin1Char('/') + name, samples) && ok;
    };

    // GM programs 54 "Voice Oohs" and 53 "Choir Aahs" (zero-based 53, 52).
    const QList<QPair<QString, int>> programs{{QStringLiteral("oohs"), 53}, {QStringLiteral("aahs"), 52}};
    for (const auto &program : programs) {
        for (int key = 43; key <= 79; ++key) {
            QList<TEvent> events{{0, 3, 0, 0, program.second}};
            // 50 ms of silence, 900 ms of note and 150 ms for the release make up the 1100 ms.
            addNote(events, 0, key, ms(50), ms(950), false);
            QVector<float> note = renderer.render(events, ms(1100));
            // A peak of 0.5 leaves headroom for the noise added below before withNoise() clamps at
            // 1.
            normalise(note, 0.5f);
            write(QStringLiteral("%1_%2.wav").arg(program.first).arg(key), note);
            for (int snr : {30, 20, 10, 5})
                write(QStringLiteral("%1_%2_snr%3.wav").arg(program.first).arg(key).arg(snr),
                      withNoise(note, snr, quint32(key * 100 + snr)));
        }
    }

    // A melody of 16 notes: legato steps, leaps, gaps and scooped starts.
    struct TMelodyNote { int key, lengthMs, gapMs; bool scoop; };
    const TMelodyNote melody[16] = {
        {60, 500, 0, false}, {62, 500, 0, false}, {64, 500, 150, true}, {65, 400, 0, false},
        {67, 700, 250, false}, {64, 500, 0, true}, {60, 600, 300, false}, {57, 500, 0, false},
        {59, 450, 0, false}, {60, 800, 200, true}, {67, 500, 0, false}, {65, 500, 0, false},
        {64, 500, 150, false}, {62, 450, 0, true}, {59, 500, 0, false}, {60, 900, 0, false}};
    QList<TEvent> melodyEvents{{0, 3, 0, 0, 53}};
    QFile listing(folder + QStringLiteral("/melody.txt"));
    ok = listing.open(QIODevice::WriteOnly | QIODevice::Text) && ok;
    QTextStream melodyText(&listing);
    melodyText << "# onset offset midi (samples at 44100 Hz)\n";
    int at = ms(200);
    for (const TMelodyNote &n : melody) {
        const int end = at + ms(n.lengthMs);
        addNote(melodyEvents, 0, n.key, at, end, n.scoop);
        melodyText << at << ' ' << end << ' ' << n.key << '\n';
        // A gap of 0 puts the next onset on the very sample where this note ends, which makes the
        // legato steps.
        at = end + ms(n.gapMs);
    }
    const int melodyLength = at + ms(500);
    melodyText.flush();
    QVector<float> sung = renderer.render(melodyEvents, melodyLength);
    normalise(sung, 0.5f);
    write(QStringLiteral("melody.wav"), sung);

    // Hand claps on the drum channel at uneven times, at least 150 ms apart.
    const int clapMs[] = {300, 800, 1100, 1600, 1850, 2400, 2700, 3000, 3600, 3900, 4500, 4800, 5400, 6000};
    QList<TEvent> clapEvents;
    QFile clapListing(folder + QStringLiteral("/claps.txt"));
    ok = clapListing.open(QIODevice::WriteOnly | QIODevice::Text) && ok;
    QTextStream clapText(&clapListing);
    clapText << "# clap start (samples at 44100 Hz)\n";
    for (int t : clapMs) {
        // Channel 9, counted from zero, is the General MIDI drum channel, where the key selects
        // the instrument; it needs no program change after the reset.
        clapEvents << TEvent{ms(t), 0, 9, 39, 120} << TEvent{ms(t + 100), 1, 9, 39, 0};
        clapText << ms(t) << '\n';
    }
    clapText.flush();
    // The melody comes to 10550 ms, so the claps get its length and the mix below covers both in
    // full.
    QVector<float> claps = renderer.render(clapEvents, qMax(ms(6500), melodyLength));
    normalise(claps, 0.8f);
    write(QStringLiteral("claps.wav"), claps);
    QVector<float> over = claps;
    // Averaging peaks of 0.8 and 0.5 gives at most 0.65, so the mix cannot clip and needs no
    // further scaling.
    for (int i = 0; i < sung.size() && i < over.size(); ++i)
        over[i] = 0.5f * (over.at(i) + sung.at(i));
    write(QStringLiteral("claps_melody.wav"), over);
    return ok ? 0 : 1;
}
