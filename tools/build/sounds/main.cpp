// Makes the program's built-in sounds at build time:
//   selvane_sounds <sound font> <gmsetup listing> <output folder>
//   selvane_sounds --instruments <sound font> <sample list> <output folder>
// writes wave/..., midi/gmsetup.mid and sounds.qrc into the output folder,
// and the test fixtures into <output folder>/fixtures.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTextStream>
#include <QVector>

#include <fluidsynth.h>
#include <opusenc.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// Renders notes through FluidSynth and stores them as Ogg files, in one of two modes chosen by
// main(). Renderer turns a list of notes into mono samples, finish() trims, levels and fades them,
// setLoudness() brings the answer sounds to a common level, and writeVorbis() encodes the result.
// Each file meant for the program is added to a shared list, from which main() writes the resource
// file at the end. The output folder must be set before anything is written, and an error in
// between ends the program through die().
const int kRate = 44100;
const double kAnswerLoudnessDb = -30.5;
// Set by main() before the first call of outPath().
QString outDir;
// Names relative to outDir in the order of writing. They become the entries of the .qrc file, so a
// name may be added only for a file that belongs in the program.
QStringList written;

// exit() does not run the destructors of the callers' local objects, so a file being written may
// be left incomplete. A caller needs no return after it.
[[noreturn]] void die(const QString &message)
{
    fprintf(stderr, "selvane_sounds: %s\n", qPrintable(message));
    exit(1);
}

// Makes the folders the name asks for, so callers can write to nested names at once.
QString outPath(const QString &name)
{
    const QString path = outDir + QLatin1Char('/') + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

// ---- rendering ----------------------------------------------------------

struct Note
{
    double at;      // seconds
    double length;  // seconds
    int channel;    // 0-based; 9 is percussion
    // MIDI key number, 60 being middle C; on the percussion channel it picks the drum.
    int key;
    int velocity;
};

// One synthesizer with the font loaded, used for many renderings in turn. It owns the FluidSynth
// settings and the synthesizer and frees both.
class Renderer
{
public:
    explicit Renderer(const QString &font)
    {
        // The synthesizer takes these settings when it is made, so they are all set before it.
        m_settings = new_fluid_settings();
        fluid_settings_setnum(m_settings, "synth.sample-rate", kRate);
        fluid_settings_setint(m_settings, "synth.chorus.active", 0);
        fluid_settings_setnum(m_settings, "synth.gain", 0.5);
        m_synth = new_fluid_synth(m_settings);
        if (fluid_synth_sfload(m_synth, QFile::encodeName(font).constData(), 1) == FLUID_FAILED)
            die(QStringLiteral("cannot load the sound font %1").arg(font));
    }
    ~Renderer()
    {
        // The synthesizer uses the settings, so it has to go first.
        delete_fluid_synth(m_synth);
        delete_fluid_settings(m_settings);
    }

    // Mono samples of the notes with the programs (1-based) of their channels.
    QVector<float> render(const QList<Note> &notes, const QMap<int, int> &programs, double seconds)
    {
        // Without the reset, notes still sounding and programs from the rendering before would
        // carry over into this one.
        fluid_synth_system_reset(m_synth);
        for (auto it = programs.begin(); it != programs.end(); ++it)
            fluid_synth_program_change(m_synth, it.key(), it.value() - 1);
        struct Event
        {
            int frame;
            bool on;
            Note note;
        };
        QList<Event> events;
        for (const Note &n : notes) {
            // Each note becomes two events counted in sample frames: at 0.5 s with a length of 0.5
            // s it starts at frame 22050 and is released at 44100.
            events << Event{int(n.at * kRate), true, n};
            events << Event{int((n.at + n.length) * kRate), false, n};
        }
        // The sort must be stable. When a key is released and struck again in the same frame, the
        // release of the earlier note was listed first and stays first; the other way round it
        // would silence the new note.
        std::stable_sort(events.begin(), events.end(),
                         [](const Event &a, const Event &b) { return a.frame < b.frame; });
        const int total = int(seconds * kRate);
        QVector<float> left(total), right(total);
        int done = 0;
        int next = 0;
        while (done < total) {
            // Sends every event that is due before more sound is asked for. Events at or after the
            // end of the rendering are not sent, so the length given must leave room for the last
            // note to die away.
            while (next < events.size() && events[next].frame <= done) {
                const Note &n = events[next].note;
                if (events[next].on)
                    fluid_synth_noteon(m_synth, n.channel, n.key, n.velocity);
                else
                    fluid_synth_noteoff(m_synth, n.channel, n.key);
                ++next;
            }
            int block = qMin(256, total - done);
            // The block stops at the next event, so that no frame after it is made without it: at
            // frame 3000 with an event at 3087 the block is 87 frames. The lower limit of 1 keeps
            // the loop moving.
            if (next < events.size())
                block = qMax(1, qMin(block, events[next].frame - done));
            // Left and right go to separate buffers, each from the current frame on in steps of
            // one sample.
            fluid_synth_write_float(m_synth, block, left.data() + done, 0, 1, right.data() + done, 0, 1);
            done += block;
        }
        QVector<float> mono(total);
        for (int i = 0; i < total; ++i)
            mono[i] = 0.5f * (left[i] + right[i]);
        return mono;
    }

private:
    fluid_settings_t *m_settings;
    fluid_synth_t *m_synth;
};

// Level of the loud part in dB: the 95th percentile of the 50 ms frames
// within 40 dB of the loudest one. The frames begin every 5 ms, so that a
// short figure measures the same wherever its notes fall.
double loudLevel(const QVector<float> &s)
{
    // 2205 samples at 44.1 kHz; the frames begin 220 samples apart and so overlap widely.
    const int frame = kRate / 20;
    QVector<double> levels;
    for (int at = 0; at + frame <= s.size(); at += kRate / 200) {
        double sum = 0;
        for (int i = at; i < at + frame; ++i)
            sum += double(s[i]) * s[i];
        // The tiny addend keeps the logarithm finite: a silent frame gives -200 dB.
        levels << 10 * std::log10(sum / frame + 1e-20);
    }
    // Samples shorter than one frame give no level at all and count as silence.
    if (levels.isEmpty())
        return -200;
    std::sort(levels.begin(), levels.end());
    // The levels are sorted, so the last is the loudest, and the ones picked out here stay in
    // rising order. The loudest always passes its own test, so the list is not empty.
    QVector<double> loud;
    for (double l : levels)
        if (l >= levels.last() - 40)
            loud << l;
    // With 50 loud frames this is index 46, the fourth from the top, so a few extreme frames do
    // not set the level.
    return loud.at(int(0.95 * (loud.size() - 1)));
}

// The loud part at levelDb dBFS, its peak never above -1 dB.
void setLoudness(QVector<float> &s, double levelDb)
{
    float peak = 0;
    for (float v : s)
        peak = qMax(peak, std::fabs(v));
    // No gain can lift silence to a level, and the peak is a divisor below.
    if (peak <= 0)
        die(QStringLiteral("rendered silence"));
    // The smaller gain wins. From -20 dB to -30.5 dB takes a factor of about 0.3; if raising a
    // quiet sound would push its peak above 0.891, the peak decides and the sound stays below the
    // wanted level.
    const float gain = float(qMin(std::pow(10.0, (levelDb - loudLevel(s)) / 20), 0.891 / peak));
    for (float &v : s)
        v *= gain;
}

// Peak at -1 dB, silence trimmed from the end, a short fade to finish.
void finish(QVector<float> &s, double fadeSeconds = 0.03)
{
    float peak = 0;
    for (float v : s)
        peak = qMax(peak, std::fabs(v));
    if (peak <= 0)
        die(QStringLiteral("rendered silence"));
    // The gain comes before the trimming, so the limit of 0.0005, about -66 dB, means the same for
    // soft and loud renderings.
    const float gain = 0.891f / peak;
    for (float &v : s)
        v *= gain;
    // The scan ends at the peak at the latest, since that is far above the limit.
    int end = s.size();
    while (end > 0 && std::fabs(s[end - 1]) < 0.0005f)
        --end;
    s.resize(qMax(end, 1));
    // Silence at the front goes as well, so that the sound starts as soon as it is played.
    int start = 0;
    while (start < s.size() - 1 && std::fabs(s[start]) < 0.0005f)
        ++start;
    s.remove(0, start);
    // The fade is never longer than the sound. By default it takes 1323 samples.
    const int fade = qMin(s.size(), int(fadeSeconds * kRate));
    // Falls in a straight line from full level to 1/fade at the last sample, so the end does not
    // click.
    for (int i = 0; i < fade; ++i)
        s[s.size() - fade + i] *= float(fade - i) / fade;
}

// ---- encoding -----------------------------------------------------------

void writeVorbis(const QVector<float> &samples, const QString &name, int rate = kRate, float quality = 0.4f)
{
    QFile file(outPath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        die(QStringLiteral("cannot write %1").arg(file.fileName()));
    vorbis_info vi;
    vorbis_info_init(&vi);
    // One channel at a variable bit rate; the encoder turns down rates and qualities it cannot
    // serve.
    if (vorbis_encode_init_vbr(&vi, 1, rate, quality) != 0)
        die(QStringLiteral("vorbis encoder set-up failed"));
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "ENCODER", "selvane_sounds");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    // A fixed serial number, so that it does not differ from one build to the next.
    ogg_stream_init(&os, 0x5e1a);
    ogg_packet header, comments, codebooks;
    // A Vorbis stream starts with these three packets in just this order.
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    ogg_page page;
    auto writePage = [&file, &page]() {
        file.write(reinterpret_cast<const char *>(page.header), page.header_len);
        file.write(reinterpret_cast<const char *>(page.body), page.body_len);
    };
    // Flushing forces the headers out, so that the sound begins on a page of its own, as the Ogg
    // mapping of Vorbis asks.
    while (ogg_stream_flush(&os, &page))
        writePage();
    int offset = 0;
    bool eos = false;
    while (!eos) {
        // 3000 samples go in as 1024, 1024 and 952; the round after that has none left and ends
        // the stream.
        const int n = qMin(1024, samples.size() - offset);
        if (n > 0) {
            float **buffer = vorbis_analysis_buffer(&vd, n);
            for (int i = 0; i < n; ++i)
                buffer[0][i] = samples[offset + i];
            vorbis_analysis_wrote(&vd, n);
            offset += n;
        } else {
            // Zero samples tell the encoder that the input is over. It then gives out what it
            // still holds and marks the last packet.
            vorbis_analysis_wrote(&vd, 0);
        }
        // The encoder hands out a block only once it has enough samples, so a round may give none
        // or several. Each passes through the bit rate stage, which yields the packets, and these
        // are gathered into pages.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page)) {
                    writePage();
                    if (ogg_page_eos(&page))
                        eos = true;
                }
            }
        }
        // Pages that did not fill up are forced out after the last samples. The end is then set in
        // any case, so the loop stops even if no page carried the mark.
        if (n <= 0 && !eos) {
            while (ogg_stream_flush(&os, &page)) {
                writePage();
                if (ogg_page_eos(&page))
                    eos = true;
            }
            eos = true;
        }
    }
    // Taken down in the reverse order of setting up; the info goes last because the other states
    // refer to it.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    written << name;
}

// Encodes one mono channel. Unlike writeVorbis() it does not add the name to the list of written
// files.
void writeOpus(const QVector<float> &samples, int rate, const QString &name)
{
    OggOpusComments *comments = ope_comments_create();
    int error = 0;
    const QByteArray path = QFile::encodeName(outPath(name));
    OggOpusEnc *enc = ope_encoder_create_file(path.constData(), comments, rate, 1, 0, &error);
    if (!enc)
        die(QStringLiteral("opus encoder failed: %1").arg(error));
    ope_encoder_write_float(enc, samples.constData(), samples.size());
    // Draining writes out what the encoder still holds and completes the file; it has to come
    // before the encoder is destroyed.
    ope_encoder_drain(enc);
    ope_encoder_destroy(enc);
    ope_comments_destroy(comments);
}

// ---- the General MIDI set-up file ----------------------------------------

// A one-track file from a listing: "division n" and lines of hexadecimal
// event bytes (delta time first); name is the file written under midi/.
void writeMidiListing(const QString &listing, const QString &name)
{
    QFile in(listing);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        die(QStringLiteral("cannot read %1").arg(listing));
    QByteArray track;
    // Used when the listing has no division line.
    int division = 480;
    QTextStream text(&in);
    while (!text.atEnd()) {
        QString line = text.readLine();
        // A "#" starts a comment anywhere in a line, also behind event bytes.
        const int hash = line.indexOf(QLatin1Char('#'));
        if (hash >= 0)
            line.truncate(hash);
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith(QLatin1String("division"))) {
            division = line.mid(8).trimmed().toInt();
            continue;
        }
        for (const QString &token : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            bool ok = false;
            const int byte = token.toInt(&ok, 16);
            // Refuses what is not hexadecimal or does not fit one byte, such as 1FF, since a
            // dropped or cut byte would shift the meaning of all that follow.
            if (!ok || byte < 0 || byte > 255)
                die(QStringLiteral("bad byte %1 in %2").arg(token, listing));
            track.append(char(byte));
        }
    }
    // The end-of-track event with a delta time of 0. It is added here, so a listing must not have
    // one of its own.
    track.append(QByteArray::fromHex("00ff2f00"));
    QByteArray file("MThd");
    // MIDI files store their numbers with the highest byte first, whatever the machine does.
    auto be32 = [](QByteArray &b, quint32 v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            b.append(char((v >> shift) & 0xFF));
    };
    be32(file, 6);
    // Format 0 with one track; the two division bytes complete the header of six bytes.
    file.append(QByteArray::fromHex("00000001"));
    // The top bit stays clear, which marks the value as ticks per quarter note. 480 is written as
    // 01 E0.
    file.append(char((division >> 8) & 0x7F));
    file.append(char(division & 0xFF));
    file.append("MTrk");
    // The length counts the end-of-track event too, so it is taken after that was added.
    be32(file, quint32(track.size()));
    file.append(track);
    QFile out(outPath(QStringLiteral("midi/") + name));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(file) != file.size())
        die(QStringLiteral("cannot write %1").arg(name));
    written << QStringLiteral("midi/") + name;
}

// The General MIDI set-up, and the chord test listed beside it.
void writeGmSetup(const QString &listing)
{
    writeMidiListing(listing, QStringLiteral("gmsetup.mid"));
    const QString chordTest = QFileInfo(listing).absoluteDir().filePath(QStringLiteral("c10am001.txt"));
    // The chord test may be missing; the set-up file is then written alone.
    if (QFileInfo::exists(chordTest))
        writeMidiListing(chordTest, QStringLiteral("c10am001.mid"));
}

// ---- the sounds -----------------------------------------------------------

QList<Note> melody(const QList<int> &keys, double step, double length, int velocity, int channel = 0)
{
    QList<Note> notes;
    // Notes start one step apart but may last longer than a step and then overlap: with 0.07 and
    // 0.5 four notes begin at 0, 0.07, 0.14 and 0.21 s and ring together.
    for (int i = 0; i < keys.size(); ++i)
        notes << Note{i * step, length, channel, keys[i], velocity};
    return notes;
}

// The list comes in by value, so the chord is added to a copy and the notes given stay unchanged.
// The chord is played on channel 0.
QList<Note> withChord(QList<Note> notes, double at, const QList<int> &keys, double length, int velocity)
{
    for (int k : keys)
        notes << Note{at, length, 0, k, velocity};
    return notes;
}

// Writes the answer sounds, the start and finish sounds and the drum strokes. Answer sounds are
// levelled by loudness; all the others have their peak at -1 dB.
void makeSounds(Renderer &r)
{
    struct Sound
    {
        const char *name;
        // General MIDI program counted from 1; render() takes one off for FluidSynth.
        int program;
        QList<Note> notes;
        // Length of the rendering with the time to die away; what is silent at the end is trimmed
        // later.
        double seconds;
    };
    const QList<Sound> sounds = {
        // right: bright rising figures
        {"wave/rightwrong/right1.ogg", 12, melody({72, 76, 79, 84}, 0.07, 0.5, 100), 1.2},
        {"wave/rightwrong/right2.ogg", 13, melody({79, 84}, 0.11, 0.45, 105), 1.0},
        {"wave/rightwrong/right3.ogg", 10, withChord(melody({76, 79}, 0.08, 0.3, 95), 0.16, {72, 76, 79, 84}, 0.6, 90), 1.3},
        {"wave/rightwrong/right4.ogg", 9, melody({84, 88, 91}, 0.06, 0.5, 95), 1.1},
        // wrong: low, soft falling figures
        {"wave/rightwrong/wrong1.ogg", 71, melody({52, 51}, 0.22, 0.3, 90), 0.9},
        {"wave/rightwrong/wrong2.ogg", 59, melody({46, 40}, 0.25, 0.35, 85), 1.0},
        {"wave/rightwrong/wrong3.ogg", 33, melody({43, 42, 41}, 0.14, 0.18, 100), 0.9},
        // start and finish
        {"wave/selvane/program_start.ogg", 1,
         withChord(melody({60, 64, 67}, 0.16, 0.3, 85), 0.48, {60, 64, 67, 72}, 1.2, 92), 2.4},
        {"wave/selvane/program_finish.ogg", 1,
         withChord(melody({72, 67, 64}, 0.2, 0.35, 80), 0.6, {48, 55, 60, 64}, 1.3, 85), 2.6},
    };
    for (const Sound &s : sounds) {
        QVector<float> samples = r.render(s.notes, {{0, s.program}}, s.seconds);
        // Runs before setLoudness(), which measures the trimmed and faded sound and replaces the
        // level set here.
        finish(samples);
        // the answer sounds no louder than the quietest questions (a melody on
        // the built-in synthesizer at its defaults is at about -29 dBFS)
        if (QByteArray(s.name).startsWith("wave/rightwrong/"))
            setLoudness(samples, kAnswerLoudnessDb);
        writeVorbis(samples, QLatin1String(s.name));
    }
    // One sample per drum key the program offers, struck at velocity 100.
    const int drums[] = {36, 37, 38, 39, 42, 44, 49, 50, 56, 59};
    for (int key : drums) {
        // Keys 49 and 59 are cymbals in General MIDI and ring on, so they get twice the time.
        const double seconds = key == 49 || key == 59 ? 2.0 : 1.0;
        // Channel 9 is percussion when counted from 0, and the key chooses the drum.
        QVector<float> samples = r.render({Note{0.0, 0.2, 9, key, 100}}, {{9, 1}}, seconds);
        finish(samples, 0.05);
        writeVorbis(samples, QStringLiteral("wave/midi_drum/%1-12.ogg").arg(key));
    }
}

// Writes two sine tones for tests in Vorbis and Opus. They go into the output folder but not into
// the program's resources.
void makeFixtures()
{
    // Half a second of A4 in mono at 44.1 kHz, and one second of A4 in mono at 16 kHz.
    QVector<float> a44(kRate / 2);
    for (int i = 0; i < a44.size(); ++i)
        a44[i] = 0.5f * float(std::sin(2 * M_PI * 440.0 * i / kRate));
    // writeVorbis() adds its name to the list, so the list is kept here and put back at the end.
    // Without that the fixture would be listed in sounds.qrc.
    const QStringList before = written;
    writeVorbis(a44, QStringLiteral("fixtures/mono44k.ogg"));
    QVector<float> a16(16000);
    for (int i = 0; i < a16.size(); ++i)
        a16[i] = 0.5f * float(std::sin(2 * M_PI * 440.0 * i / 16000.0));
    writeOpus(a16, 16000, QStringLiteral("fixtures/mono16k.opus"));
    written = before;
}

// The samples of the instrument catalogue, one line of the list per
// instrument: "prefix program drum count low high". A programmed instrument
// gets a scale (1), an arpeggio (2) and a short tune (3) in its regular range
// (sounding MIDI notes low to high); a drum sound gets one stroke.
void makeInstrumentSamples(Renderer &r, const QString &listPath)
{
    QFile list(listPath);
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        die(QStringLiteral("cannot read %1").arg(listPath));
    while (!list.atEnd()) {
        const QString line = QString::fromUtf8(list.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Exactly six words are needed; several spaces in a row count as one.
        if (f.size() != 6)
            die(QStringLiteral("bad sample line %1").arg(line));
        const QString prefix = f[0];
        const int program = f[1].toInt(), drum = f[2].toInt(), count = f[3].toInt();
        const int low = f[4].toInt(), high = f[5].toInt();
        const QString name = QStringLiteral("topics/instruments/%1%2.ogg");
        // A drum number above 0 decides alone: program, count and range are not used, and the
        // single file gets the number 1.
        if (drum > 0) {
            QVector<float> samples = r.render({Note{0.0, 0.3, 9, drum, 100}}, {{9, 1}}, 2.0);
            finish(samples, 0.05);
            writeVorbis(samples, name.arg(prefix).arg(1), kRate, 0.2f);
            continue;
        }
        // the tonic: the C (else the lowest note) from which an octave fits the range
        int tonic = low;
        // Starts at the first C not below low: 55 gives 60, and 60 stays 60. It goes up by octaves
        // until the upper C reaches the middle of the range. From 28 to 84 the middle is 56, so 36
        // is passed over, as its upper C is 48, and 48 is taken.
        for (int c = ((low + 11) / 12) * 12; c + 12 <= high; c += 12) {
            tonic = c;
            if (c + 12 >= (low + high) / 2)
                break;
        }
        // Holds every note within the range. In a range of less than an octave the highest notes
        // become the same: from 60 to 67 the octave above 60 is played as 67.
        auto fit = [low, high](int key) { return qBound(low, key, high); };
        // Semitones above the tonic, up a major scale and down again.
        const QList<int> scale = {0, 2, 4, 5, 7, 9, 11, 12, 11, 9, 7, 5, 4, 2, 0};
        const QList<int> arpeggio = {0, 4, 7, 12, 7, 4, 0};
        // degrees and lengths (in quavers) of a short tune of our own
        const QList<QPair<int, int>> tune = {{0, 1}, {4, 1}, {7, 2}, {5, 1}, {4, 1}, {2, 2},
                                             {4, 1}, {5, 1}, {7, 1}, {9, 1}, {7, 2}, {0, 2}};
        // Only three figures exist, so a larger count gives no more files, and a count of 0 gives
        // none.
        for (int n = 1; n <= count && n <= 3; ++n) {
            QList<Note> notes;
            double at = 0;
            if (n == 1) {
                for (int step : scale) {
                    // Each note sounds for 0.26 s of its 0.28 s, which leaves a small gap. The 15
                    // notes take 4.2 s.
                    notes << Note{at, 0.26, 0, fit(tonic + step), 90};
                    at += 0.28;
                }
            } else if (n == 2) {
                for (int step : arpeggio) {
                    notes << Note{at, 0.34, 0, fit(tonic + step), 90};
                    at += 0.36;
                }
            } else {
                for (const auto &t : tune) {
                    // Both times grow with the length, so a note of length 2 sounds for 0.52 s and
                    // the next one follows after 0.56 s.
                    notes << Note{at, 0.26 * t.second, 0, fit(tonic + t.first), 90};
                    at += 0.28 * t.second;
                }
            }
            // At this point at is where the next note would start; 1.2 s more let the last one die
            // away.
            QVector<float> samples = r.render(notes, {{0, program}}, at + 1.2);
            finish(samples, 0.1);
            writeVorbis(samples, name.arg(prefix).arg(n), kRate, 0.2f);
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Tested before the plain mode, whose check on the number of arguments would let this call
    // through as well.
    if (argc == 5 && qstrcmp(argv[1], "--instruments") == 0) {
        outDir = QString::fromLocal8Bit(argv[4]);
        {
            Renderer renderer(QString::fromLocal8Bit(argv[2]));
            makeInstrumentSamples(renderer, QString::fromLocal8Bit(argv[3]));
        }
        // Written after the samples, because only then is the list of names complete.
        QFile qrc(outDir + QStringLiteral("/instruments.qrc"));
        if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 1;
        QTextStream out(&qrc);
        out << "<RCC>\n  <qresource prefix=\"/\">\n";
        for (const QString &f : written)
            out << "    <file>" << f << "</file>\n";
        out << "  </qresource>\n</RCC>\n";
        return 0;
    }
    if (argc < 4) {
        // Wrong usage ends with 2, a failure while working with 1.
        fprintf(stderr, "usage: selvane_sounds <sound font> <gmsetup listing> <output folder>\n");
        return 2;
    }
    // A fixed seed makes code that draws on rand() get the same numbers in every run.
    srand(1);
    // Has to come before writeGmSetup(), which already writes into this folder.
    outDir = QString::fromLocal8Bit(argv[3]);
    writeGmSetup(QString::fromLocal8Bit(argv[2]));
    {
        // The block frees the synthesizer and its sound font as soon as the sounds are made; the
        // steps after it do not need them.
        Renderer renderer(QString::fromLocal8Bit(argv[1]));
        makeSounds(renderer);
    }
    makeFixtures();

    // The file lies in the output folder, so the names in it, relative to that folder, lead to the
    // sounds.
    QFile qrc(outDir + QStringLiteral("/sounds.qrc"));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    QTextStream out(&qrc);
    out << "<RCC>\n  <qresource prefix=\"/\">\n";
    for (const QString &f : written)
        out << "    <file>" << f << "</file>\n";
    out << "  </qresource>\n</RCC>\n";
    return 0;
}
