#pragma once
// MIDI short messages packed in one 32-bit value: status in bits 0-7, data 1 in
// bits 8-14, data 2 in bits 16-22. Channels count 1 to 16.

#include <QtGlobal>

quint32 midiNoteOn(int channel, int note, int velocity);
quint32 midiNoteOff(int channel, int note, int velocity);
quint32 midiControlChange(int channel, int controller, int value);
quint32 midiAllNotesOff(int channel);
quint32 midiProgramChange(int channel, int program);     // program 1-based
quint32 midiPitchBend(int channel, int value);           // 14 bits, centre 8192
quint32 midiSongSelect(int song);
quint32 midiShortMessage(int status, int data1, int data2);
void midiSplitShortMessage(quint32 message, int &status, int &data1, int &data2);
bool midiIsNoteOff(int status, int velocity);
// Number of bytes a message with this status occupies (1 to 3; 0 for System
// Exclusive and bytes that are not a status).
int midiShortMessageLength(int status);
