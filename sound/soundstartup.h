#pragma once
// Start-up of the sound layer from the program settings: the sound card's
// wave device list, the facade's and the synthesizer's settings and the MIDI
// levels. Header only, so that the sound library itself does not depend on
// the settings library: the program (which links both) calls these.

#include "settings/programsettings.h"
#include "sound/audiosystem.h"
#include "sound/midi/midifluidsynth.h"
#include "sound/midi/midihub.h"
#include "sound/midi/soundsettings.h"
#include "sound/wave/waveenvelope.h"
#include "sound/wave/wavepump.h"

// Copies the settings into the sound layer. With useSoundCard the wave
// devices come from ALSA; call it before the facade's first use (and again,
// without the sound card flag mattering, after the sound settings change).
inline void applySoundSettings(TProgramSettings &s, bool useSoundCard = true)
{
    if (useSoundCard)
        TWaveSystem::setFactory(createAlsaWaveSystem);

    TDerivedDataItem::setCacheFolder(TProgramSettings::cacheFolder());
    TAudioSettings &a = TAudioSystem::instance()->settings();
    a.MIDI_OUTPUT = s.MIDI_OUTPUT;
    a.MIDI_INPUT = s.MIDI_INPUT;
    a.MIDI_THROUGH = s.MIDI_THROUGH;
    if (TMidiHub *hub = TAudioSystem::instance()->midiHub())
        hub->setStopPlaybackOnInput(s.MIDI_STOP_UPON_INPUT);
    a.midi_output_device = s.midi_output_device;
    a.midi_input_device = s.midi_input_device;
    a.mic_input_device = s.mic_input_device;
    a.setup_mic_input_device = s.waveInputDevice;
    a.mic_input = s.mic_input;
    a.midi_gm_reset = s.midi_gm_reset;
    a.wave_output_device = s.wave_output_device;
    a.currentWaveOutput = s.activeWaveOutputDevice.isEmpty() ? s.wave_output_device : s.activeWaveOutputDevice;
    a.wave_auto_switch = s.wave_auto_switch;
    a.wave_play_fadeup_start = s.wave_play_fadeup_start;
    a.wave_play_fadeup_ms = s.wave_play_fadeup_ms;
    a.wave_extract_adjust_start_zero = s.wave_extract_adjust_start_zero;
    a.delay_after_stop_msecs = s.delay_after_stop_msecs;
    a.midimastervolumes = s.midimastervolumes;
    a.microphone = s.microphone;
    a.soundoutputdevices = s.soundoutputdevices;
    TProgramSettings *settings = &s;
    a.onMidiInputOff = [settings]() { settings->MIDI_INPUT = false; };
    a.setReducedEmphasis = [settings](bool on) { settings->setReducedEmphasis(on); };

    TFluidSynthSettings f;
    f.gain = s.fluidsynth_gain;
    f.reverb = s.fluidsynth_reverb;
    f.chorus = s.fluidsynth_chorus;
    f.audioDriver = s.fluidsynth_audio_driver;
    f.soundFontFilename = s.sound_font_filename;
    // The synthesizer plays on the device of the current wave output.
    f.waveOutputDevice = []() {
        const QString current = TAudioSystem::instance()->settings().currentWaveOutput;
        TWaveSystem *ws = TWaveSystem::instance();
        const QStringList names = ws->outputDeviceNames();
        int index = names.indexOf(current);
        if (index < 0)
            index = ws->defaultOutputIndex();
        auto *out = qobject_cast<TPumpWaveOutput *>(ws->outputs().value(index));
        return out ? out->id() : QStringLiteral("default");
    };
    setFluidSynthSettings(f);

    TSoundSettingsHooks hooks;
    hooks.midiVolume = [settings]() { return settings->midi_volume; };
    hooks.midiEmphasis = [settings]() { return settings->midi_emph_met; };
    setSoundSettingsHooks(hooks);
}

// Copies back what the sound layer changed while running (device names it
// followed, volumes the student set), before the settings are saved.
inline void storeSoundSettings(TProgramSettings &s)
{
    const TAudioSettings &a = TAudioSystem::instance()->settings();
    s.MIDI_INPUT = a.MIDI_INPUT;
    s.mic_input_device = a.mic_input_device;
    s.activeWaveOutputDevice = a.currentWaveOutput;
    s.midimastervolumes = a.midimastervolumes;
    s.microphone = a.microphone;
    s.soundoutputdevices = a.soundoutputdevices;
}
