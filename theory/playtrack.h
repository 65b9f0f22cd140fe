#pragma once
// One voice of notes for a multi-voice MIDI rendering.

#include "theory/playnote.h"

class TMidiPlayTrack
{
public:
    TMidiPlayTrack(int channel = 1, int program = 1, int trackNumber = 1)
        : channel(channel), program(program), trackNumber(trackNumber) {}

    TMidiPlayNoteList notes;
    int channel = 1;
    int volume = -1;            // outside 0..127: the program's MIDI volume setting
    int clef = 0;               // clef code, treble
    int octaveShift = 0;
    int transposition = 0;      // semitones added when rendered, as for a transposing instrument
    int program = 1;            // General MIDI program, or the drum note on channel 10
    QString name;
    int trackNumber = 1;

    void setChannel(int channel);
    void setDrumNote(int note);
    void setName(const QString &text) { name = text; }
    void setTrackNumber(int number) { trackNumber = number; }
    void chooseClef() { clef = notes.bestClef(true, true, false, false); }
};

typedef QList<TMidiPlayTrack> TMidiPlayTrackList;

void applyTrackSettings(TMidiPlayTrackList &tracks);
void resetPrograms(TMidiPlayTrackList &tracks);
double shortestRunOfTracks(const TMidiPlayTrackList &tracks);
