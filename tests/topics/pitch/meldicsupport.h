/*
 * Builds a melody dictation drill around one level configured in code, and writes an answer into
 * it as notation. The drill has to hold its question before an answer is written, because the
 * clef, time signature and key are taken from it.
 */
#pragma once
// Melody dictation test levels.

#include "melcomsupport.h"
#include "notation/symbols/part.h"
#include "topics/pitch/smeldicdrill.h"
#include "topics/pitch/smeldiclevel.h"
#include "topics/pitch/smeldictopic.h"

// A drill on one level: major over degrees 1 to 8, treble clef, 2 bars.
struct MelDicDrill {
    explicit MelDicDrill(int timeSigIndex = TLevelMelodyRhythm::Time44, int bars = 2) : drill(&melDicTopic())
    {
        level = new TSMelDicLevel(&drill);
        // Clears every signature first, so the requested one is the sole choice whatever the level
        // starts with.
        for (bool &b : level->melody.timeSignatures)
            b = false;
        level->melody.timeSignatures[timeSigIndex] = true;
        level->melody.numberBar = bars;
        level->melody.simpleRhythmLevel = 2;
        level->melody.compoundRhythmLevel = 2;
        level->melody.simpleTempo = 88;
        level->melody.compoundTempo = 58;
        auto *tonality = new TLevelMelodyTonality;
        tonality->tonality = 1;
        tonality->scaleDegrees = {1, 2, 3, 4, 5, 6, 7};
        tonality->noteSets = {4};
        tonality->intervalMax = 7;
        level->melody.melody.add(tonality);
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(level);
        drill.currentLevel = 0;
    }
    // The answer written from notes in the question's time signature.
    void answerWith(const TMidiPlayNoteList &notes)
    {
        auto *part = new TNotationPart;
        part->setClef(drill.clef);
        part->setPlayNotesInTime(notes, drill.timeSig, 0, 0, true);
        // The key is copied after the notes are placed, and just when the question shows one;
        // otherwise the part keeps its initial key.
        if (drill.showKeySignature) {
            TNotationKey key;
            key.count = drill.keyAccidentals;
            key.sharps = drill.keySharps;
            part->setKey(key, -1);
        }
        // Hands the part to the drill and replaces the answer of an earlier call.
        drill.answerPart.reset(part);
    }
    TSMelDicDrill drill;
    TSMelDicLevel *level;
};
