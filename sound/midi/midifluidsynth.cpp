/*
 * Plays MIDI through FluidSynth along two paths. Live messages go to one synthesizer, whose sound
 * is drawn by the program's own stream through render() or by one of FluidSynth's audio drivers. A
 * list known in advance is rendered by a worker thread on a second synthesizer, starting from the
 * live channel state, and plays on a stream of its own. Opening loads the fonts, which also
 * prepares the worker, and then starts a driver. Where both are needed, the send lock is taken
 * before m_aheadLock.
 */
#include "sound/midi/midifluidsynth.h"

#include "core/taskresult.h"
#include "platform/synthstream.h"
#include "platform/wavealsa.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSet>
#include <QThread>

#include <fluidsynth.h>

#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {
QMutex settingsLock;
TFluidSynthSettings &settingsStore()
{
    static TFluidSynthSettings s;
    return s;
}
// The synthesizers alive, which follow every change of the settings.
QMutex liveLock;
// A synthesizer joins as the last step of its constructor and leaves as the first step of its
// destructor, both under liveLock, so a change of settings does not meet one half built or half
// gone.
QList<TMidiOutputFluidsynth *> &liveSynths()
{
    static QList<TMidiOutputFluidsynth *> list;
    return list;
}
const char *const kSystemSoundFontFolder = "/usr/share/sounds/sf2";
const char *const kSoundFontPrefix = "soundfonts:";

// The audio drivers this FluidSynth was built with.
QStringList builtDrivers(fluid_settings_t *settings)
{
    QStringList names;
    // FluidSynth takes a plain C callback, so the lambda captures nothing and gets the list
    // through the data pointer.
    fluid_settings_foreach_option(settings, "audio.driver", &names, [](void *data, const char *, const char *option) {
        static_cast<QStringList *>(data)->append(QString::fromUtf8(option));
    });
    return names;
}

// Below one step of 16-bit sound: what renders quieter is silence.
const float kSilence = 1e-5f;

// MIDI channel 10, and how much quieter it plays.
const int kPercussionChannel = 9;
// A centibel is a tenth of a decibel, so 60 means 6 dB of attenuation.
const float kPercussionTrimCentibels = 60.0f;

void trimPercussionOf(fluid_synth_t *synth)
{
    fluid_synth_set_gen(synth, kPercussionChannel, GEN_ATTENUATION, kPercussionTrimCentibels);
}

// A short message to a synthesizer.
void sendToSynth(fluid_synth_t *synth, uint message)
{
    // The status is the lowest byte and the data bytes follow: 0x643C90 is a note-on for channel
    // 0, note 0x3C (60), velocity 0x64 (100).
    const int status = int(message & 0xFF);
    const int channel = status & 0x0F;
    const int d1 = int((message >> 8) & 0x7F);
    const int d2 = int((message >> 16) & 0x7F);
    switch (status & 0xF0) {
    case 0x90:
        // In MIDI a note-on with velocity 0 is a note-off.
        if (d2 > 0)
            fluid_synth_noteon(synth, channel, d1, d2);
        else
            fluid_synth_noteoff(synth, channel, d1);
        break;
    case 0x80:
        fluid_synth_noteoff(synth, channel, d1);
        break;
    case 0xB0:
        fluid_synth_cc(synth, channel, d1, d2);
        if (d1 == 121 && channel == kPercussionChannel)
            trimPercussionOf(synth); // "reset all controllers" clears it
        break;
    case 0xC0:
        fluid_synth_program_change(synth, channel, d1);
        break;
    case 0xD0:
        fluid_synth_channel_pressure(synth, channel, d1);
        break;
    case 0xE0:
        // The second data byte holds the upper seven bits of the bend: 64 and 0 give 64 * 128 + 0
        // = 8192, the centre.
        fluid_synth_pitch_bend(synth, channel, d2 * 128 + d1);
        break;
    default:
        break;      // polyphonic pressure and system messages
    }
}

// The channel state keys: kind (controllers first, then programs, bends
// and pressures, the order the state is sent in), channel, controller.
enum { kStateController = 0, kStateProgram = 1, kStateBend = 2, kStatePressure = 3 };
uint stateKey(uint kind, int channel, int controller = 0)
{
    // The kind sits above the channel and the channel above the controller, so ascending keys
    // follow the order of the kinds. Controller 7 on channel 2 gives 0x000207, the program of
    // channel 2 gives 0x010200.
    return (kind << 16) | (uint(channel) << 8) | uint(controller);
}

// What a reset synthesizer has: the state that need not be sent.
bool isDefaultState(uint key, uint message)
{
    const uint kind = key >> 16;
    const int controller = int(key & 0xFF);
    const int value = int((message >> 16) & 0x7F);
    // Programs and pressures carry their value in the first data byte, controllers in the second,
    // and a bend uses both, with 0 and 64 as its centre.
    if (kind == kStateProgram)
        return ((message >> 8) & 0x7F) == 0;
    if (kind == kStateBend)
        return ((message >> 8) & 0x7F) == 0 && value == 64;
    if (kind == kStatePressure)
        return ((message >> 8) & 0x7F) == 0;
    // Controllers without a case of their own rest at 0, except 71 to 79, which rest at 64. So
    // controller 1 at 0 is left out of the state, and at 5 it is sent.
    switch (controller) {
    case 7: return value == 100;
    case 10: return value == 64;
    case 11: return value == 127;
    case 100:
    case 101: return value == 127;
    default: return controller >= 71 && controller <= 79 ? value == 64 : value == 0;
    }
}

// Frames of sound at the rate from microseconds.
qint64 framesAt(qint64 us, double rate)
{
    // Each time is converted from the start of the list, not from the message before, so rounding
    // does not add up. At 44100 Hz, 10000 microseconds become frame 441.
    return qint64(std::llround(double(us) * rate / 1e6));
}
} // namespace

// Renders lists ahead on a worker thread, on a synthesizer of its own.
class TAheadRenderer
{
public:
    // Both callbacks run without m_mutex held. They take the output's m_aheadLock, and a thread
    // holding that lock may be inside post() waiting for m_mutex, so calling them under m_mutex
    // could deadlock.
    struct Job
    {
        QVector<TTimedMessage> messages;
        QVector<uint> state;
        std::shared_ptr<TAheadSound> sound;
        // On the worker once the first frames are there (or the whole of a short sound).
        std::function<void(const std::shared_ptr<TAheadSound> &)> started;
        // On the worker as more frames are ready.
        std::function<void(const std::shared_ptr<TAheadSound> &)> more;
    };

    // Frames rendered at a time, and before the stream starts.
    static const int kChunkFrames = 512;

    // The thread is started in the body, not in the initialiser list: m_thread is declared first,
    // and run() would otherwise use the mutex and the flags before they are constructed.
    TAheadRenderer() { m_thread = std::thread([this] { run(); }); }

    ~TAheadRenderer()
    {
        {
            // m_job keeps its sound after the worker has copied the job, so abandoning it here
            // also ends a render under way at its next chunk, and the join below need not wait for
            // the rest.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_quit = true;
            if (m_job.sound)
                m_job.sound->abandon();
        }
        m_wake.notify_all();
        m_thread.join();
        if (m_synth)
            delete_fluid_synth(m_synth);
        if (m_settings)
            delete_fluid_settings(m_settings);
    }

    // A synthesizer with the font files, made on the worker.
    void prepare(const QStringList &files, double rate, const TFluidSynthSettings &settings)
    {
        {
            // Only stores the request, so the caller does not wait for the fonts. A second request
            // made before the worker wakes replaces the first.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_files = files;
            m_rate = rate;
            m_soundSettings = settings;
            m_prepare = true;
        }
        m_wake.notify_all();
    }

    bool isReady() const { return m_ready; }
    double rate() const { return m_rate; }
    int renders() const { return m_renders; }

    void applySettings(const TFluidSynthSettings &s)
    {
        // The copy is kept even when the worker has no settings object yet, because makeSynth
        // applies it when it creates one.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_soundSettings = s;
        if (m_settings)
            applyTo(m_settings, s);
    }

    static void applyTo(fluid_settings_t *settings, const TFluidSynthSettings &s)
    {
        if (fluid_settings_setnum(settings, "synth.gain", s.gain) == FLUID_OK
            && fluid_settings_setint(settings, "synth.reverb.active", s.reverb ? 1 : 0) == FLUID_OK)
            fluid_settings_setint(settings, "synth.chorus.active", s.chorus ? 1 : 0);
    }

    // Replaces a job not yet begun; one under way goes on unless its sound is abandoned.
    void post(Job job)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // The sound may belong to a job that is waiting or to the one being rendered; either
            // way it is given up, and the worker turns to the new job.
            if (m_job.sound)
                m_job.sound->abandon();
            m_job = std::move(job);
            m_haveJob = true;
        }
        m_wake.notify_all();
    }

private:
    void run()
    {
        for (;;) {
            Job job;
            bool prepare = false;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [this] { return m_quit || m_haveJob || m_prepare; });
                if (m_quit)
                    return;
                // Preparing goes before rendering and leaves m_haveJob set, so a job posted
                // meanwhile is picked up on the next turn, with the new synthesizer.
                prepare = m_prepare;
                m_prepare = false;
                if (!prepare) {
                    job = m_job;
                    m_haveJob = false;
                }
            }
            if (prepare)
                makeSynth();
            else if (job.sound && m_ready)
                render(job);
            else if (job.sound) {
                // With no synthesizer ready, the sound is finished without frames and still
                // reported as started, so whoever waits for it gets an answer.
                job.sound->finish();
                job.started(job.sound);
            }
        }
    }

    void makeSynth()
    {
        QStringList files;
        double rate;
        TFluidSynthSettings s;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            files = m_files;
            rate = m_rate;
            s = m_soundSettings;
            // Cleared before the old synthesizer is deleted: prepareAhead then turns lists down
            // until the new one is complete. An early return below leaves it cleared, and lists
            // are sent live.
            m_ready = false;
            if (m_synth)
                delete_fluid_synth(m_synth);
            m_synth = nullptr;
            if (!m_settings)
                m_settings = new_fluid_settings();
            if (!m_settings)
                return;
            fluid_settings_setnum(m_settings, "synth.sample-rate", rate);
            fluid_settings_setint(m_settings, "synth.dynamic-sample-loading", 1);
            applyTo(m_settings, s);
        }
        // Made and filled with fonts outside the lock, so post() and applySettings() are not held
        // up by the loading. It goes into m_synth only when every font has loaded.
        fluid_synth_t *synth = new_fluid_synth(m_settings);
        if (!synth)
            return;
        // The files load in the same order as on the live synthesizer, since FluidSynth looks
        // first in the font loaded last. One that fails gives up the whole synthesizer, as a
        // partial set would sound different from the live one.
        for (const QString &file : files) {
            if (fluid_synth_sfload(synth, file.toUtf8().constData(), 1) < 0) {
                delete_fluid_synth(synth);
                return;
            }
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_synth = synth;
        m_ready = !files.isEmpty();
    }

    void render(Job &job)
    {
        ++m_renders;
        fluid_synth_t *synth = m_synth;
        TAheadSound &sound = *job.sound;
        // Each render starts from a reset, so nothing of the list before remains. The percussion
        // trim follows because a reset clears it, and the state messages come last, bringing the
        // channels to where the live synthesizer has them.
        fluid_synth_system_reset(synth);
        trimPercussionOf(synth);
        for (uint message : qAsConst(job.state))
            sendToSynth(synth, message);
        qint64 at = 0;
        bool started = false;
        int sinceMore = 0;
        bool audible = true;
        // Renders up to the frame given, at most to the sound's capacity, and returns false once
        // the sound is abandoned. The last chunk is cut to fit, so the next message takes effect
        // at its own frame: from 0 to 1200 it renders 512, 512 and 176 frames.
        auto renderTo = [&](qint64 end) {
            end = qMin(end, sound.capacity());
            while (at < end) {
                if (sound.isAbandoned())
                    return false;
                const int frames = int(qMin<qint64>(kChunkFrames, end - at));
                float *out = sound.next();
                // Left and right go into one interleaved buffer: left starts at 0, right at 1, and
                // both advance by 2.
                fluid_synth_write_float(synth, frames, out, 0, 2, out, 1, 2);
                // Tells of the latest chunk only; the loop for the tails uses it to notice reverb
                // that rings on after the last voice has ended.
                audible = false;
                for (int i = 0; i < frames * 2 && !audible; ++i)
                    audible = std::fabs(out[i]) > kSilence;
                sound.publish(frames);
                at += frames;
                sinceMore += frames;
                // The start is reported once, when enough frames are there to play from.
                // Afterwards a report follows every 2048 frames or more, about 46 ms at 44100 Hz,
                // which spares the stream a call per chunk.
                if (!started && at >= aheadStartFrames()) {
                    started = true;
                    sinceMore = 0;
                    job.started(job.sound);
                } else if (started && sinceMore >= 4 * kChunkFrames) {
                    sinceMore = 0;
                    job.more(job.sound);
                }
            }
            return true;
        };
        // notes held at the end, and the channels with a pedal
        QSet<int> held;
        QSet<int> channels;
        for (const TTimedMessage &m : qAsConst(job.messages)) {
            // The sound before a message is rendered first, then the message is sent. Messages at
            // the same time have no frames between them.
            if (!renderTo(framesAt(m.us, m_rate)))
                return;
            sendToSynth(synth, m.message);
            const uint kind = m.message & 0xF0;
            // Keeps the channel and the note and drops the kind and the velocity: 0x643C92 becomes
            // 0x3C02, and adding 0x80 later gives 0x3C82, the matching note-off.
            const int key = int(m.message & 0x7F0F);
            if (kind == 0x90 && ((m.message >> 16) & 0x7F) > 0) {
                held.insert(key);
                channels.insert(int(m.message & 0x0F));
            } else if (kind == 0x80 || kind == 0x90) {
                held.remove(key);
            }
        }
        // the end of the list releases its notes, as at the end of a live one
        for (int key : qAsConst(held))
            sendToSynth(synth, 0x80 | uint(key));
        // Controller 64 with value 0 lifts the sustain pedal. A pedal left down would hold the
        // released notes, and the tail would run on towards the full capacity.
        for (int channel : qAsConst(channels))
            sendToSynth(synth, 0xB0 | uint(channel) | (64 << 8));
        // the tails ring out until every voice and the effects are silent
        while (at < sound.capacity() && (fluid_synth_get_active_voice_count(synth) > 0 || audible))
            if (!renderTo(at + kChunkFrames))
                return;
        sound.finish();
        // A sound shorter than the starting length has not been reported yet. It is reported here,
        // after finish(), so the receiver finds it complete.
        if (started)
            job.more(job.sound);
        else
            job.started(job.sound);
    }

    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_quit = false;
    bool m_prepare = false;
    bool m_haveJob = false;
    // Stays filled after the worker has copied it, so that its sound can still be abandoned;
    // m_haveJob alone tells whether it is waiting.
    Job m_job;
    QStringList m_files;
    double m_rate = 44100;
    TFluidSynthSettings m_soundSettings;
    fluid_settings_t *m_settings = nullptr;
    fluid_synth_t *m_synth = nullptr;
    // Atomic, because it is read without m_mutex by callers that ask whether a list can be
    // rendered at all.
    std::atomic<bool> m_ready{false};
    std::atomic<int> m_renders{0};
};

QStringList fluidSynthAudioDrivers(const QString &configured, const QString &waveDevice, bool pulse)
{
    return renderStreamBackends(configured, waveDevice, pulse);
}

void setFluidSynthSettings(const TFluidSynthSettings &settings)
{
    {
        // Stored before the live synthesizers are told, so one made later starts with the new
        // values. Those alive take gain, reverb and chorus now; the driver and the device are read
        // when a driver is next started.
        QMutexLocker lock(&settingsLock);
        settingsStore() = settings;
    }
    QMutexLocker lock(&liveLock);
    for (TMidiOutputFluidsynth *synth : liveSynths())
        synth->applySoundSettings(settings);
}

TFluidSynthSettings fluidSynthSettings()
{
    QMutexLocker lock(&settingsLock);
    return settingsStore();
}

TMidiOutputFluidsynth::TMidiOutputFluidsynth(const QString &name, QObject *parent)
    : TMidiOutput(name, parent)
{
    const TFluidSynthSettings s = fluidSynthSettings();
    m_settings = new_fluid_settings();
    if (m_settings) {
        applySoundSettings(s);
        // a font's samples load when a channel selects its preset, so opening
        // the output at start-up does not wait for the whole General MIDI font
        fluid_settings_setint(m_settings, "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(m_settings, "audio.period-size", kPeriodFrames);
        fluid_settings_setint(m_settings, "audio.periods", kPeriods);
        // When this fails, the object exists without a synthesizer: open() then reports the error,
        // and dispatch() drops messages.
        m_synth = new_fluid_synth(m_settings);
        trimPercussion();
    }
    m_ahead = std::make_unique<TAheadRenderer>();
    QMutexLocker lock(&liveLock);
    liveSynths().append(this);
}

void TMidiOutputFluidsynth::applySoundSettings(const TFluidSynthSettings &s)
{
    if (!m_settings)
        return;
    // FluidSynth 2 reports success as FLUID_OK; these three are real-time
    // settings, so a running synthesizer takes them at once.
    TAheadRenderer::applyTo(m_settings, s);
    if (m_ahead)
        m_ahead->applySettings(s);
}

double TMidiOutputFluidsynth::synthGain() const
{
    return m_synth ? double(fluid_synth_get_gain(m_synth)) : 0.0;
}

bool TMidiOutputFluidsynth::synthReverbOn() const
{
    int on = 0;
    return m_settings && fluid_settings_getint(m_settings, "synth.reverb.active", &on) == FLUID_OK && on != 0;
}

bool TMidiOutputFluidsynth::synthChorusOn() const
{
    int on = 0;
    return m_settings && fluid_settings_getint(m_settings, "synth.chorus.active", &on) == FLUID_OK && on != 0;
}

TMidiOutputFluidsynth::~TMidiOutputFluidsynth()
{
    {
        QMutexLocker lock(&liveLock);
        liveSynths().removeAll(this);
    }
    if (m_open) {
        // The reset ends all voices at once, and with the note table emptied close() has no notes
        // left to release one by one.
        fluid_synth_system_reset(m_synth);
        clearNoteTable();
        close();
    }
    // Joins the worker while the locks and streams its callbacks use still exist. The synthesizer
    // is then deleted before the settings it was made from.
    m_ahead.reset();
    if (m_synth)
        delete_fluid_synth(m_synth);
    if (m_settings)
        delete_fluid_settings(m_settings);
}

QString TMidiOutputFluidsynth::resolveSoundFont(const QString &path)
{
    // A name with the prefix is looked for in Qt's search folders and then in the system folder,
    // and the first file found wins. Any other path is taken as it stands. An empty result means
    // that there is no such file.
    if (path.startsWith(QLatin1String(kSoundFontPrefix))) {
        const QString name = path.mid(int(strlen(kSoundFontPrefix)));
        QStringList folders = QDir::searchPaths(QStringLiteral("soundfonts"));
        if (!folders.contains(QLatin1String(kSystemSoundFontFolder)))
            folders << QLatin1String(kSystemSoundFontFolder);
        for (const QString &folder : folders) {
            const QFileInfo info(QDir(folder), name);
            if (info.isFile())
                return info.absoluteFilePath();
        }
        return QString();
    }
    const QFileInfo info(path);
    return info.isFile() ? info.absoluteFilePath() : QString();
}

QStringList TMidiOutputFluidsynth::defaultSoundFonts()
{
    // The complete General MIDI font when installed, else the small one.
    const QString full = QStringLiteral("soundfonts:FluidR3_GM.sf2");
    if (!resolveSoundFont(full).isEmpty())
        return {full};
    return {QStringLiteral("soundfonts:TimGM6mb.sf2")};
}

bool TMidiOutputFluidsynth::defaultSoundFontsExist()
{
    for (const QString &path : defaultSoundFonts())
        if (resolveSoundFont(path).isEmpty())
            return false;
    return true;
}

bool TMidiOutputFluidsynth::loadSoundFonts(TTaskResult &result)
{
    if (m_fontId >= 0)
        return true;
    // Read before waiting for the lock, to tell whether a load ended meanwhile. If two threads
    // both read 3 and the first finishes its load, the count is 4 when the second gets the lock,
    // and it takes over that outcome instead of loading again.
    const int generation = m_loadGeneration;
    QMutexLocker lock(&m_fontLock);
    if (m_loadGeneration != generation) {
        // Another thread finished a load while we waited: its outcome is ours.
        if (!m_lastLoadOk)
            result.set(m_lastLoadError, TTaskResult::etGeneralError);
        return m_lastLoadOk;
    }
    // Covers a load that ended between the first check and the reading of the generation, where
    // the count shows no change.
    if (m_fontId >= 0)
        return true;
    // Each return from here on goes through this while m_fontLock is held, so a waiting thread
    // finds the outcome and its error text together with the new count.
    auto finish = [&](bool ok, const QString &error) {
        ++m_loadGeneration;
        m_lastLoadOk = ok;
        m_lastLoadError = error;
        if (!ok)
            result.set(error, TTaskResult::etGeneralError);
        return ok;
    };

    QStringList paths;
    for (const QString &part : fluidSynthSettings().soundFontFilename.split(QLatin1Char(','), Qt::SkipEmptyParts))
        paths << part;
    QStringList files;
    // All names are resolved before the first font loads, so a missing file is reported without
    // leaving part of the set in the synthesizer. Default fonts are not checked here: a missing
    // one has an empty file name and fails in the loading loop.
    for (const QString &path : paths) {
        const QString file = resolveSoundFont(path);
        if (file.isEmpty())
            return finish(false, tr("Sound font %1 is missing").arg(path));
        files << file;
    }
    if (paths.isEmpty()) {
        paths = defaultSoundFonts();
        for (const QString &path : paths)
            files << resolveSoundFont(path);
    }
    if (!m_synth)
        return finish(false, tr("The synthesizer could not be initialised"));
    int id = -1;
    for (int i = 0; i < files.size(); ++i) {
        ++m_loads;
        id = files.at(i).isEmpty() ? -1 : fluid_synth_sfload(m_synth, files.at(i).toUtf8().constData(), 1);
        if (id < 0) {
            m_fontId = id;
            return finish(false, tr("Sound font %1 failed to load").arg(paths.at(i)));
        }
    }
    // The id of the last font stands for the whole set; from now on a value of 0 or more means
    // loaded.
    m_fontId = id;
    if (id >= 0) {
        m_fontFiles = files;
        double rate = 44100;
        fluid_settings_getnum(m_settings, "synth.sample-rate", &rate);
        // The worker gets the same files and sample rate, so that a list rendered ahead sounds
        // like one played live.
        m_ahead->prepare(files, rate, fluidSynthSettings());
    }
    return finish(id >= 0, QString());
}

bool TMidiOutputFluidsynth::render(float *out, int frames)
{
    // The return value tells the stream whether anything could be heard, which lets it pause after
    // a while of silence.
    fluid_synth_write_float(m_synth, frames, out, 0, 2, out, 1, 2);
    for (int i = 0; i < frames * 2; ++i)
        if (std::fabs(out[i]) > kSilence)
            return true;
    return false;
}

void TMidiOutputFluidsynth::stopDriver()
{
    std::unique_ptr<IRenderStream> old;
    std::unique_ptr<IAheadStream> oldAhead;
    {
        // The streams are taken out under both locks, so a sender or a worker callback finds
        // either a usable stream or none. They are closed after the locks are released, so a slow
        // close holds up neither of them.
        QMutexLocker lock(&sendLock());
        QMutexLocker ahead(&m_aheadLock);
        old.swap(m_stream);
        oldAhead.swap(m_aheadStream);
        m_pendingSound = nullptr;
        m_playingSound = nullptr;
    }
    if (oldAhead)
        oldAhead->close();
    if (old)
        old->close();
    if (m_driver) {
        delete_fluid_audio_driver(m_driver);
        m_driver = nullptr;
    }
    m_driverName.clear();
}

bool TMidiOutputFluidsynth::startAudioDriver(bool force)
{
    // Unless forced, a closed output has no driver to restart, and that counts as success. open()
    // forces the start because m_open is not set until the driver runs.
    if (!m_synth || !m_settings || (!m_open && !force))
        return true;
    stopDriver();
    const TFluidSynthSettings s = fluidSynthSettings();
    QString device = s.waveOutputDevice ? s.waveOutputDevice() : QString();
    if (device.isEmpty())
        device = QStringLiteral("default");
    const TSoundServers servers = runningSoundServers();
    const QStringList built = builtDrivers(m_settings);
    double rate = 44100;
    fluid_settings_getnum(m_settings, "synth.sample-rate", &rate);
    // The candidates are tried in order until one runs; a failure only moves on to the next.
    for (const QString &driver : fluidSynthAudioDrivers(s.audioDriver, device, servers.pulse)) {
        fluid_settings_setint(m_settings, "audio.period-size", kPeriodFrames);
        // FluidSynth's drivers take at most 64 periods
        fluid_settings_setint(m_settings, "audio.periods", qBound(2, m_periods.load(), 64));
        // A null result means that the name is not one of the program's own streams, and it is
        // then tried as a FluidSynth driver below.
        if (IRenderStream *made = createRenderStream(driver, device)) {
            std::unique_ptr<IRenderStream> stream(made);
            TRenderFormat format;
            format.sampleRate = int(rate);
            format.periodFrames = kPeriodFrames;
            format.periods = kPeriods;
            // more periods after a stall, the starting ones again after a rest
            stream->periodsChanged = [this](int periods) { m_periods = periods; };
            if (!stream->open(format, [this](float *out, int frames) { return render(out, frames); }).isEmpty())
                continue;
            m_periods = stream->periods();
            {
                // Published only once it is open, under the send lock, which writeShort holds when
                // it uses m_stream.
                QMutexLocker lock(&sendLock());
                m_stream.swap(stream);
            }
            m_driverName = driver;
            // lists rendered ahead play beside it; without that stream they play on this one
            startAheadStream(driver, device, int(rate));
            break;
        }
        // a driver of FluidSynth's own, named in the settings; one this
        // FluidSynth was built without is passed over without a word
        if (!built.isEmpty() && !built.contains(driver))
            continue;
        if (fluid_settings_setstr(m_settings, "audio.driver", driver.toUtf8().constData()) != FLUID_OK)
            continue;
        m_driver = new_fluid_audio_driver(m_settings, m_synth);
        if (m_driver) {
            m_driverName = driver;
            break;
        }
    }
    const bool running = m_stream || m_driver;
    if (!running && m_open) {
        // Without a driver nothing is heard: the output counts as closed so
        // the next open starts one.
        silenceNotes();
        m_open = false;
    }
    return running;
}

QString TMidiOutputFluidsynth::open()
{
    if (m_open) {
        // a stream whose server went away is made again
        if (m_stream && m_stream->isLost())
            startAudioDriver(true);
        return QString();
    }
    if (!m_settings || !m_synth)
        return tr("The synthesizer could not be initialised");
    // The fonts come first, so a failed load leaves no driver running. After such a failure
    // m_fontId is still negative, and the next open tries again.
    TTaskResult result;
    if (!loadSoundFonts(result))
        return result.message();
    if (!startAudioDriver(true))
        return tr("Could not open the audio device");
    m_open = true;
    return QString();
}

void TMidiOutputFluidsynth::close()
{
    if (!m_open)
        return;
    // note-offs, All Sound Off and their 10 ms pause
    silenceNotes();
    // Comes after the silencing, which needs the output still open and the synthesizer still being
    // drawn.
    stopDriver();
    m_open = false;
}

void TMidiOutputFluidsynth::reset()
{
    if (!m_open)
        return;
    // The order counts: the reset clears the percussion trim, so that is set again after it. The
    // remembered channel state goes too, since every channel is back at its defaults.
    fluid_synth_system_reset(m_synth);
    trimPercussion();
    clearNoteTable();
    QMutexLocker lock(&m_stateLock);
    m_state.clear();
}

// The General MIDI font's drum kit sounds about 6 dB above its piano at the
// same velocity; the percussion channel is brought down to the music's level.
void TMidiOutputFluidsynth::trimPercussion()
{
    if (m_synth)
        fluid_synth_set_gen(m_synth, kPercussionChannel, GEN_ATTENUATION, kPercussionTrimCentibels);
}

// For a list rendered ahead this is the time from the call of startAhead to the start of play plus
// the stream's own latency: 3000 and 20000 microseconds give 23 ms.
int TMidiOutputFluidsynth::latencyMsecs() const
{
    // a list rendered ahead: the latency its stream started with
    if (m_aheadStream && m_aheadStream->isPlaying() && m_aheadStream->startLatencyUs() >= 0)
        return int((m_aheadStartUs + m_aheadStream->startLatencyUs()) / 1000);
    double rate = 1.0;
    // Both start at 0, so a setting that cannot be read gives a latency of 0.
    int periods = 0;
    int size = 0;
    if (m_settings && fluid_settings_getnum(m_settings, "synth.sample-rate", &rate) == FLUID_OK
        && fluid_settings_getint(m_settings, "audio.periods", &periods) == FLUID_OK)
        fluid_settings_getint(m_settings, "audio.period-size", &size);
    // the program's own stream: the periods it plays with now, which may be
    // more than FluidSynth's settings hold
    if (m_stream) {
        periods = m_periods;
        size = kPeriodFrames;
    }
    if (rate <= 0)
        return 0;
    // The length of the whole buffer, with fractions dropped: 4 periods of 441 frames at 44100 Hz
    // give 40 ms.
    return int(double(size) * periods * 1000.0 / rate);
}

void TMidiOutputFluidsynth::writeShort(uint message)
{
    dispatch(message);
    // A stream pauses only after a while of silence, so only what makes
    // sound (a note, a louder channel while voices sound) wakes it: the
    // volumes a list rendered ahead sends here as well wake nothing.
    const uint kind = message & 0xF0;
    const uint d1 = (message >> 8) & 0x7F;
    const bool sounds = (kind == 0x90 && ((message >> 16) & 0x7F) > 0)
                        || (kind == 0xB0 && (d1 == 7 || d1 == 11) && m_synth
                            && fluid_synth_get_active_voice_count(m_synth) > 0);
    // Woken after the message has reached the synthesizer, so the first frames drawn already
    // contain it.
    if (sounds && m_stream)
        m_stream->wake();
}

void TMidiOutputFluidsynth::dispatch(uint message)
{
    if (!m_synth)
        return;
    sendToSynth(m_synth, message);
    noteState(message);
}

// Keeps the latest message for each controller, program, bend and pressure of a channel, as the
// starting point of a list rendered ahead. Notes are not kept.
void TMidiOutputFluidsynth::noteState(uint message)
{
    const int status = int(message & 0xFF);
    const int channel = status & 0x0F;
    const int d1 = int((message >> 8) & 0x7F);
    QMutexLocker lock(&m_stateLock);
    switch (status & 0xF0) {
    case 0xB0:
        if (d1 == 121) {
            // "reset all controllers": what the defaults hold again
            for (auto it = m_state.begin(); it != m_state.end();) {
                const uint kind = it.key() >> 16;
                // The program stays, because resetting the controllers does not change the
                // instrument.
                if (int((it.key() >> 8) & 0xFF) == channel && kind != kStateProgram)
                    it = m_state.erase(it);
                else
                    ++it;
            }
        } else if (d1 < 120) {
            // Numbers from 120 up are channel mode messages such as All Sound Off; they are
            // actions and leave no value to restore.
            m_state.insert(stateKey(kStateController, channel, d1), message);
        }
        break;
    case 0xC0: m_state.insert(stateKey(kStateProgram, channel), message); break;
    case 0xD0: m_state.insert(stateKey(kStatePressure, channel), message); break;
    case 0xE0: m_state.insert(stateKey(kStateBend, channel), message); break;
    default: break;
    }
}

// Leaving out the defaults also makes equal states compare equal: a channel set to volume 100
// gives the same result as one never touched, so a sound rendered before can be used again.
QVector<uint> TMidiOutputFluidsynth::channelState() const
{
    QMutexLocker lock(&m_stateLock);
    QVector<uint> messages;
    for (auto it = m_state.cbegin(); it != m_state.cend(); ++it)
        if (!isDefaultState(it.key(), it.value()))
            messages.append(it.value());
    return messages;
}

bool TMidiOutputFluidsynth::startAheadStream(const QString &backend, const QString &device, int rate)
{
    // When no such stream can be had, m_aheadStream stays empty, startAhead returns false and the
    // caller sends its messages live.
    std::unique_ptr<IAheadStream> stream(createAheadStream(backend, device));
    if (!stream || !stream->open(rate).isEmpty())
        return false;
    QMutexLocker lock(&sendLock());
    QMutexLocker ahead(&m_aheadLock);
    m_aheadStream.swap(stream);
    return true;
}

bool TMidiOutputFluidsynth::aheadReady() const
{
    return m_ahead && m_ahead->isReady();
}

int TMidiOutputFluidsynth::aheadRenders() const
{
    return m_ahead ? m_ahead->renders() : 0;
}

// Gives the sound for a list, either the last one again or a new one handed to the worker. Null
// means that the list cannot be rendered ahead: no synthesizer is ready, the list is empty, or it
// runs past the limit. The length is read from the last message, so the list must be in order of
// time.
std::shared_ptr<TAheadSound> TMidiOutputFluidsynth::prepareAhead(const QVector<TTimedMessage> &messages, bool *again)
{
    *again = false;
    if (!aheadReady() || messages.isEmpty() || messages.last().us > qint64(kAheadMaxSeconds) * 1000000)
        return nullptr;
    // the state the list starts from, less what it sets itself before its first note
    QVector<uint> state = channelState();
    QSet<uint> setByList;
    for (const TTimedMessage &m : messages) {
        // Ends at the first message after time 0 or at the first note; the mask 0xE0 matches
        // note-offs (0x80) and note-ons (0x90) alike. What the list sets later must not displace
        // the state its first notes sound with.
        if (m.us > 0 || (m.message & 0xE0) == 0x80)
            break;
        // A controller is told apart by status and number, the others by status alone, since a
        // channel has one program, one bend and one pressure. Volume 100 on channel 0, 0x6407B0,
        // becomes 0x07B0 and displaces a remembered 0x5007B0.
        setByList.insert((m.message & 0xF0) == 0xB0 ? (m.message & 0xFFFF) : (m.message & 0xFF));
    }
    state.erase(std::remove_if(state.begin(), state.end(),
                               [&](uint m) {
                                   return setByList.contains((m & 0xF0) == 0xB0 ? (m & 0xFFFF) : (m & 0xFF));
                               }),
                state.end());
    const TFluidSynthSettings settings = fluidSynthSettings();
    // Holds what the rendered sound depends on, so a change in the messages, the starting state,
    // the sound settings or the font leads to a new render.
    TAheadKey key{messages, state, settings.gain, settings.reverb, settings.chorus, m_fontId};
    QMutexLocker lock(&m_aheadLock);
    // An abandoned sound may have stopped part way, so it is not used again even when its key
    // matches.
    if (m_lastSound && !m_lastSound->isAbandoned() && key == m_lastKey) {
        *again = true;
        return m_lastSound;
    }
    const double rate = m_ahead->rate();
    // Room for the list up to its last message plus a fixed time for the tails. A list of 10
    // seconds at 44100 Hz needs 441000 frames before the tail.
    auto sound = std::make_shared<TAheadSound>(framesAt(messages.last().us, rate)
                                               + qint64(kAheadTailSeconds) * qint64(rate));
    if (m_lastSound)
        m_lastSound->abandon();
    m_lastSound = sound;
    m_lastKey = key;
    TAheadRenderer::Job job;
    job.messages = messages;
    job.state = state;
    job.sound = sound;
    job.started = [this](const std::shared_ptr<TAheadSound> &s) { aheadStarted(s); };
    job.more = [this](const std::shared_ptr<TAheadSound> &s) { aheadMore(s); };
    // No sound is waiting to play from here on, so a late start report for the former one is
    // ignored by playAheadLocked.
    m_pendingSound = nullptr;
    m_ahead->post(job);
    return sound;
}

// Renders without playing: the sound is not made the pending one, so the worker's start report
// plays nothing. A startAhead with the same list, state and settings then finds it ready.
std::shared_ptr<TAheadSound> TMidiOutputFluidsynth::renderAhead(const QVector<TTimedMessage> &messages)
{
    bool again = false;
    return prepareAhead(messages, &again);
}

bool TMidiOutputFluidsynth::startAhead(const QVector<TTimedMessage> &messages)
{
    if (!m_aheadStream || m_aheadStream->isLost())
        return false;
    // Started before the preparation, so that the reported latency includes the wait for the first
    // frames.
    m_aheadCalled.start();
    bool again = false;
    const std::shared_ptr<TAheadSound> sound = prepareAhead(messages, &again);
    if (!sound)
        return false;
    // prepareAhead has released the lock, so the worker may have reported its start before the
    // sound became pending, and that report was ignored. The check of the frames below catches
    // this case; otherwise aheadStarted plays the sound when the report comes.
    QMutexLocker lock(&m_aheadLock);
    // a sound rendered far enough plays at once, another once the worker has its first frames
    m_pendingSound = sound;
    if (again || sound->isFinished() || sound->ready() >= aheadStartFrames())
        playAheadLocked(sound);
    return true;
}

// Call with m_aheadLock held. Clearing the pending sound makes a second call for it do nothing, so
// it starts once even if startAhead and the worker both get here.
void TMidiOutputFluidsynth::playAheadLocked(const std::shared_ptr<TAheadSound> &sound)
{
    if (m_pendingSound != sound || !m_aheadStream)
        return;
    m_pendingSound = nullptr;
    m_aheadStartUs = m_aheadCalled.isValid() ? m_aheadCalled.nsecsElapsed() / 1000 : 0;
    m_playingSound = sound;
    m_aheadStream->play(sound);
}

void TMidiOutputFluidsynth::aheadStarted(const std::shared_ptr<TAheadSound> &sound)
{
    QMutexLocker lock(&m_aheadLock);
    playAheadLocked(sound);
}

void TMidiOutputFluidsynth::aheadMore(const std::shared_ptr<TAheadSound> &sound)
{
    QMutexLocker lock(&m_aheadLock);
    // A report for a sound that has been stopped or replaced must not reach the stream, which is
    // playing something else or nothing.
    if (m_aheadStream && m_playingSound == sound)
        m_aheadStream->feed(sound);
}

void TMidiOutputFluidsynth::stopAhead()
{
    QMutexLocker lock(&m_aheadLock);
    // With nothing pending, a render that reaches its first frames after the cut does not start to
    // play. The render itself goes on, and m_lastSound keeps it for the next start of the same
    // list.
    m_pendingSound = nullptr;
    m_playingSound = nullptr;
    if (m_aheadStream)
        m_aheadStream->stop();
}
