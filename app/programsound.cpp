/*
 * Passes the start-up's sound calls on to the audio, MIDI and wave systems, which are shared
 * instances, so the class itself holds no state. At the end of the run the settings are stored
 * first, then playing stops, the devices close and the systems are released.
 */
#include "app/programsound.h"

#include "settings/programsettings.h"
#include "sound/audiosystem.h"
#include "sound/midi/mididevices.h"
#include "sound/soundstartup.h"
#include "sound/wave/wavedevices.h"

#include <QCoreApplication>

void TProgramSound::openAllDevices(QWidget *window)
{
    TAudioSystem::instance()->openAllDevices(window);
    // gives the devices back while the program is not the active one
    static TAudioActivationCharm *charm = nullptr;
    // Made once, and only when an application object exists, which also becomes its parent; a
    // later call tries again if there was none.
    if (!charm && qApp)
        charm = new TAudioActivationCharm(qApp);
}

QString TProgramSound::playSoundData(const QByteArray &data, qint64 *lengthMs)
{
    // Set before the early return, so that empty data reports a length of 0.
    if (lengthMs)
        *lengthMs = 0;
    if (data.isEmpty())
        return QString();
    return TAudioSystem::instance()->playSoundData(data, lengthMs);
}

bool TProgramSound::loadSoundFonts(TTaskResult &result)
{
    return TMidiSystem::instance()->loadSoundFonts(result);
}

void TProgramSound::releaseAll()
{
    // Has to come before the release, as it copies values back from the running sound layer.
    storeProgramSoundSettings();
    TAudioSystem *audio = TAudioSystem::instance();
    audio->stopAll();
    audio->closeAllDevices();
    TMidiSystem::release();
    TWaveSystem::release();
}

bool storeProgramSoundSettings()
{
    TProgramSettings *settings = programSettings();
    // A full copy taken before the sound layer writes into the settings; without it there would be
    // nothing to compare with, and the file would have to be written at each run.
    const TProgramSettings before = *settings;
    storeSoundSettings(*settings);
    const bool changed = before.MIDI_INPUT != settings->MIDI_INPUT
                         || before.mic_input_device != settings->mic_input_device
                         || before.activeWaveOutputDevice != settings->activeWaveOutputDevice
                         || before.midimastervolumes != settings->midimastervolumes
                         || before.microphone != settings->microphone
                         || before.soundoutputdevices != settings->soundoutputdevices;
    return !changed || settings->saveToIni();
}
