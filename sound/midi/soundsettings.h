#pragma once
// The program settings that the MIDI code reads. The settings library lies
// above sound, so the program plugs its values in; without that the defaults
// hold.

#include <functional>

struct TSoundSettingsHooks
{
    std::function<int()> midiVolume;        // "program/midi_volume", default 100
    std::function<int()> midiEmphasis;      // "program/midi_emph_met", default 32
};
void setSoundSettingsHooks(const TSoundSettingsHooks &hooks);

// Channel volume of tracks without their own: at most 120.
int soundMidiVolume();
// Velocity added to accented metronome and count-in clicks.
int soundMidiEmphasis();
