#include "sound/midi/midifluidsynth.h"

#include "core/taskresult.h"
#include "platform/wavealsa.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QThread>

#include <fluidsynth.h>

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

bool isServerDevice(const QString &device)
{
    return device == QLatin1String("default") || device == QLatin1String("pulse")
           || device == QLatin1String("pipewire");
}
} // namespace

QStringList fluidSynthAudioDrivers(const QString &configured, const QString &waveDevice, bool pulse, bool pipewire)
{
    if (!configured.trimmed().isEmpty())
        return {configured.trimmed()};
    QStringList drivers;
    if (waveDevice.isEmpty() || isServerDevice(waveDevice)) {
        if (pipewire && waveDevice != QLatin1String("pulse"))
            drivers << QStringLiteral("pipewire");
        if (pulse && waveDevice != QLatin1String("pipewire"))
            drivers << QStringLiteral("pulseaudio");
    }
    drivers << QStringLiteral("alsa");
    return drivers;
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
        m_synth = new_fluid_synth(m_settings);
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

bool TMidiOutputFluidsynth::startAudioDriver(bool force)
{
    if (!m_synth || !m_settings || (!m_open && !force))
        return true;
    if (m_driver) {
        delete_fluid_audio_driver(m_driver);
        m_driver = nullptr;
    }
    m_driverName.clear();
    const TFluidSynthSettings s = fluidSynthSettings();
    QString device = s.waveOutputDevice ? s.waveOutputDevice() : QString();
    if (device.isEmpty())
        device = QStringLiteral("default");
    const TSoundServers servers = runningSoundServers();
    const QStringList built = builtDrivers(m_settings);
    for (const QString &driver : fluidSynthAudioDrivers(s.audioDriver, device, servers.pulse, servers.pipewire)) {
        // one this FluidSynth was built without is passed over without a word
        if (!built.isEmpty() && !built.contains(driver))
            continue;
        if (fluid_settings_setstr(m_settings, "audio.driver", driver.toUtf8().constData()) != FLUID_OK)
            continue;
        if (driver == QLatin1String("alsa"))
            fluid_settings_setstr(m_settings, "audio.alsa.device", device.toUtf8().constData());
        // three periods of 128 frames: under 10 ms from a note to the device, where
        // FluidSynth's default of 16 periods of 256 holds sound back by almost 100 ms
        fluid_settings_setint(m_settings, "audio.period-size", 128);
        fluid_settings_setint(m_settings, "audio.periods", 3);
        m_driver = new_fluid_audio_driver(m_settings, m_synth);
        if (m_driver) {
            m_driverName = driver;
            break;
        }
    }
    if (!m_driver && m_open) {
        // Without a driver nothing is heard: the output counts as closed so
        // the next open starts one.
        silenceNotes();
        m_open = false;
    }
    return m_driver != nullptr;
}

QString TMidiOutputFluidsynth::open()
{
    if (m_open)
        return QString();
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
    silenceNotes();
    QThread::msleep(10);
    if (m_driver) {
        delete_fluid_audio_driver(m_driver);
        m_driver = nullptr;
    }
    m_open = false;
}

void TMidiOutputFluidsynth::reset()
{
    if (!m_open)
        return;
    fluid_synth_system_reset(m_synth);
    clearNoteTable();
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
