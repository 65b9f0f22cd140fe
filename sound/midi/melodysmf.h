#pragma once
// Writing a generated melody into a MIDI file. Include where the sound
// library is linked.

#include "theory/playnote.h"
#include "sound/midi/smf.h"
#include "theory/melody.h"

template <class Smf>
void TMel_Melody::writeToSmf(Smf &smf, bool countIn, bool metronome, int clickA, int clickB)
{
    TMidiPlayNoteList notes;
    playNotes(notes, 0);
    smf.setTimeSig(timeSig);
    smf.setNotes(notes, anacrusisTicks);
    TMidiCountInRequest request;
    request.metronomeBars = metronome ? bars.count() - (anacrusis ? 1 : 0) : 0;
    request.countInBars = countIn ? 1 : 0;
    request.accentNote = clickA;
    request.otherNote = clickB;
    request.emphasise = true;
    smf.addCountIn(request);
}
