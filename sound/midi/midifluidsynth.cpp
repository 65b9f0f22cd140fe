#include "sound/midi/midifluidsynth.h"

#include "core/taskresult.h"
#include "platform/synthstream.h"
#include "platform/wavealsa.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QThread>

#include <fluidsynth.h>

#include <cmath>

namespace {
QMutex settingsLock;
TFluidSynthSettings &settingsStore()
{
    static TFluidSynthSettings s;
    return s;
}
// The synthesizers alive, which follow every change of the settings.
QMutex liveLock;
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
    fluid_settings_foreach_option(settings, "audio.driver", &names, [](void *data, const char *, const char *option) {
        static_cast<QStringList *>(data)->append(QString::fromUtf8(option));
    });
    return names;
}

// Below one step of 16-bit sound: what renders quieter is silence.
const float kSilence = 1e-5f;

// MIDI channel 10, and how much quieter it plays.
const int kPercussionChannel = 9;
const float kPercussionTrimCentibels = 60.0f;
} // namespace

QStringList fluidSynthAudioDrivers(const QString &configured, const QString &waveDevice, bool pulse)
{
    return renderStreamBackends(configured, waveDevice, pulse);
}

void setFluidSynthSettings(const TFluidSynthSettings &settings)
{
    {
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
        m_synth = new_fluid_synth(m_settings);
        trimPercussion();
    }
    QMutexLocker lock(&liveLock);
    liveSynths().append(this);
}

void TMidiOutputFluidsynth::applySoundSettings(const TFluidSynthSettings &s)
{
    if (!m_settings)
        return;
    // FluidSynth 2 reports success as FLUID_OK; these three are real-time
    // settings, so a running synthesizer takes them at once.
    if (fluid_settings_setnum(m_settings, "synth.gain", s.gain) == FLUID_OK
        && fluid_settings_setint(m_settings, "synth.reverb.active", s.reverb ? 1 : 0) == FLUID_OK)
        fluid_settings_setint(m_settings, "synth.chorus.active", s.chorus ? 1 : 0);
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
        fluid_synth_system_reset(m_synth);
        clearNoteTable();
        close();
    }
    if (m_synth)
        delete_fluid_synth(m_synth);
    if (m_settings)
        delete_fluid_settings(m_settings);
}

QString TMidiOutputFluidsynth::resolveSoundFont(const QString &path)
{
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
    const int generation = m_loadGeneration;
    QMutexLocker lock(&m_fontLock);
    if (m_loadGeneration != generation) {
        // Another thread finished a load while we waited: its outcome is ours.
        if (!m_lastLoadOk)
            result.set(m_lastLoadError, TTaskResult::etGeneralError);
        return m_lastLoadOk;
    }
    if (m_fontId >= 0)
        return true;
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
    m_fontId = id;
    return finish(id >= 0, QString());
}

bool TMidiOutputFluidsynth::render(float *out, int frames)
{
    fluid_synth_write_float(m_synth, frames, out, 0, 2, out, 1, 2);
    for (int i = 0; i < frames * 2; ++i)
        if (std::fabs(out[i]) > kSilence)
            return true;
    return false;
}

void TMidiOutputFluidsynth::stopDriver()
{
    std::unique_ptr<IRenderStream> old;
    {
        QMutexLocker lock(&sendLock());
        old.swap(m_stream);
    }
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
    for (const QString &driver : fluidSynthAudioDrivers(s.audioDriver, device, servers.pulse)) {
        fluid_settings_setint(m_settings, "audio.period-size", kPeriodFrames);
        fluid_settings_setint(m_settings, "audio.periods", m_periods);
        if (IRenderStream *made = createRenderStream(driver, device)) {
            std::unique_ptr<IRenderStream> stream(made);
            TRenderFormat format;
            format.sampleRate = int(rate);
            format.periodFrames = kPeriodFrames;
            format.periods = kPeriods;
            // more periods after a stall, the starting ones again after a rest
            stream->periodsChanged = [this](int periods) {
                m_periods = periods;
                if (m_settings)
                    fluid_settings_setint(m_settings, "audio.periods", periods);
            };
            if (!stream->open(format, [this](float *out, int frames) { return render(out, frames); }).isEmpty())
                continue;
            m_periods = stream->periods();
            fluid_settings_setint(m_settings, "audio.periods", m_periods);
            {
                QMutexLocker lock(&sendLock());
                m_stream.swap(stream);
            }
            m_driverName = driver;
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
    stopDriver();
    m_open = false;
}

void TMidiOutputFluidsynth::reset()
{
    if (!m_open)
        return;
    fluid_synth_system_reset(m_synth);
    trimPercussion();
    clearNoteTable();
}

// The General MIDI font's drum kit sounds about 6 dB above its piano at the
// same velocity; the percussion channel is brought down to the music's level.
void TMidiOutputFluidsynth::trimPercussion()
{
    if (m_synth)
        fluid_synth_set_gen(m_synth, kPercussionChannel, GEN_ATTENUATION, kPercussionTrimCentibels);
}

int TMidiOutputFluidsynth::latencyMsecs() const
{
    double rate = 1.0;
    int periods = 0;
    int size = 0;
    if (m_settings && fluid_settings_getnum(m_settings, "synth.sample-rate", &rate) == FLUID_OK
        && fluid_settings_getint(m_settings, "audio.periods", &periods) == FLUID_OK)
        fluid_settings_getint(m_settings, "audio.period-size", &size);
    if (rate <= 0)
        return 0;
    return int(double(size) * periods * 1000.0 / rate);
}

void TMidiOutputFluidsynth::writeShort(uint message)
{
    dispatch(message);
    // A stream pauses only after a while of silence, so only what makes
    // sound (a note, a louder channel) wakes it.
    const uint kind = message & 0xF0;
    const uint d1 = (message >> 8) & 0x7F;
    const bool sounds = (kind == 0x90 && ((message >> 16) & 0x7F) > 0) || (kind == 0xB0 && (d1 == 7 || d1 == 11));
    if (sounds && m_stream)
        m_stream->wake();
}

void TMidiOutputFluidsynth::dispatch(uint message)
{
    if (!m_synth)
        return;
    const int status = int(message & 0xFF);
    const int channel = status & 0x0F;
    const int d1 = int((message >> 8) & 0x7F);
    const int d2 = int((message >> 16) & 0x7F);
    switch (status & 0xF0) {
    case 0x90:
        if (d2 > 0)
            fluid_synth_noteon(m_synth, channel, d1, d2);
        else
            fluid_synth_noteoff(m_synth, channel, d1);
        break;
    case 0x80:
        fluid_synth_noteoff(m_synth, channel, d1);
        break;
    case 0xB0:
        fluid_synth_cc(m_synth, channel, d1, d2);
        if (d1 == 121 && channel == kPercussionChannel)
            trimPercussion(); // "reset all controllers" clears it
        break;
    case 0xC0:
        fluid_synth_program_change(m_synth, channel, d1);
        break;
    case 0xD0:
        fluid_synth_channel_pressure(m_synth, channel, d1);
        break;
    case 0xE0:
        fluid_synth_pitch_bend(m_synth, channel, d2 * 128 + d1);
        break;
    default:
        break;      // polyphonic pressure and system messages
    }
}
