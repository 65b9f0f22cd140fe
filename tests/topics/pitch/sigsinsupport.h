/*
 * Builds a sight-singing drill around one level configured in code, with the number of pitches as
 * its one parameter.
 */
#pragma once
// Sight-singing test levels.

#include "melcomsupport.h"
#include "notation/symbols/part.h"
#include "topics/pitch/ssigsindrill.h"
#include "topics/pitch/ssigsinlevel.h"
#include "topics/pitch/ssigsintopic.h"

// A drill on one level: C major over degrees 1 to 8, voice clef.
struct SigSinDrill {
    explicit SigSinDrill(int pitches = 4) : drill(&sigSinTopic())
    {
        level = new TSSigSinLevel(&drill);
        level->numPitches = pitches;
        // Treble is switched off as well as voice switched on, so the question cannot fall back on
        // a treble clef the level may start with.
        level->melody.clefs.treble = false;
        level->melody.clefs.voice = true;
        auto *tonality = new TLevelMelodyTonality;
        tonality->tonality = 1;
        tonality->scaleDegrees = {1, 2, 3, 4, 5, 6, 7};
        tonality->noteSets = {4};
        tonality->intervalMax = 5;
        level->melody.melody.add(tonality);
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(level);
        drill.currentLevel = 0;
    }
    TSSigSinDrill drill;
    TSSigSinLevel *level;
};
