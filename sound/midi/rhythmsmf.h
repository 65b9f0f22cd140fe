#pragma once
// Writing a generated rhythm into a MIDI file. Include where the sound
// library is linked.

#include "theory/playnote.h"
#include "sound/midi/smf.h"
#include "theory/rhythmgenerator.h"

template <class Smf>
void TRhythmGenerator::writeToSmf(Smf &smf, bool countIn, bool metronome, int drumNote, int clickA,
                                  int clickB) const
{
    TMidiPlayNoteList notes;
    appendPlayNotes(notes, drumNote);
    smf.setTimeSig(timeSig);
    smf.setNotes(notes, startOffset);
    TMidiCountInRequest request;
    request.metronomeBars = metronome ? bars.count() : 0;
    request.countInBars = countIn ? 1 : 0;
    request.accentNote = clickA;
    request.otherNote = clickB;
    request.emphasise = true;
    smf.addCountIn(request);
}
