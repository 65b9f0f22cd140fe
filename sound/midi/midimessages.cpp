/*
 * Builds and splits short MIDI messages as plain integers, keeping no state. The masks cut each
 * field to its width, so an out-of-range argument wraps instead of spilling into its neighbour.
 */
#include "sound/midi/midimessages.h"

namespace {

// Channel 1 becomes 0 in the status byte's low nibble: kind 0x90, channel 1, note 60, velocity 80
// give 0x503C90.
quint32 channelMessage(int kind, int channel, int data1, int data2)
{
    const quint32 status = quint32(kind) | (quint32(channel - 1) & 0x0F);
    return status | ((quint32(data1) & 0x7F) << 8) | ((quint32(data2) & 0x7F) << 16);
}

} // namespace

quint32 midiNoteOn(int channel, int note, int velocity)
{
    return channelMessage(0x90, channel, note, velocity);
}

quint32 midiNoteOff(int channel, int note, int velocity)
{
    return channelMessage(0x80, channel, note, velocity);
}

quint32 midiControlChange(int channel, int controller, int value)
{
    return channelMessage(0xB0, channel, controller, value);
}

quint32 midiAllNotesOff(int channel)
{
    return channelMessage(0xB0, channel, 123, 0);
}

quint32 midiProgramChange(int channel, int program)
{
    // Programs count from 0 on the wire, so program 1 is sent as 0.
    return channelMessage(0xC0, channel, program - 1, 0);
}

quint32 midiPitchBend(int channel, int value)
{
    // The low seven bits go first: the centre, 8192, is sent as 0 and 64.
    return channelMessage(0xE0, channel, value & 0x7F, value >> 7);
}

quint32 midiSongSelect(int song)
{
    return 0xF3u | ((quint32(song) & 0x7F) << 8);
}

quint32 midiShortMessage(int status, int data1, int data2)
{
    return (quint32(status) & 0xFF) | ((quint32(data1) & 0x7F) << 8) | ((quint32(data2) & 0x7F) << 16);
}

void midiSplitShortMessage(quint32 message, int &status, int &data1, int &data2)
{
    status = int(message & 0xFF);
    data1 = int((message >> 8) & 0x7F);
    data2 = int((message >> 16) & 0x7F);
}

bool midiIsNoteOff(int status, int velocity)
{
    // A note-on with velocity 0 means note-off in MIDI.
    return (status >= 0x80 && status <= 0x8F) || (status >= 0x90 && status <= 0x9F && velocity == 0);
}

int midiShortMessageLength(int status)
{
    if (status < 0x80)
        return 0;
    if (status < 0xF0)
        return (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 2 : 3;
    switch (status) {
    case 0xF1:
    case 0xF3:
        return 2;
    case 0xF2:
        return 3;
    case 0xF0:
    case 0xF7:
        return 0;
    // The remaining system messages, realtime ones included, are a lone status byte.
    default:
        return 1;
    }
}
