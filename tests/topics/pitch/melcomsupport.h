/*
 * Loads the reference tables that generated melodies need, reduces a MIDI recording to the pitch
 * classes of its first chord, and builds a melody comparison drill around one level configured in
 * code. The loader reports through its returned text, where empty means success. The drill struct
 * keeps a raw pointer to its level, so a test can adjust settings between construction and
 * generating a question.
 */
#pragma once
// Melody comparison test levels and the reference data their melodies need.

#include <QtTest>

#include "core/taskresult.h"
#include "tests/support/firebirdfixture.h"
#include "sound/midi/smf.h"
#include "theory/key.h"
#include "theory/melodydata.h"
#include "theory/rhythmfragment.h"
#include "theory/timesig.h"
#include "topics/pitch/smelcomdrill.h"
#include "topics/pitch/smelcomlevel.h"
#include "topics/pitch/smelcomtopic.h"

inline QString loadMelodyReference(TFirebirdFixture &fx)
{
    TTaskResult r;
    // The chain stops at the first table that fails, so r describes that failure. The fallback
    // text keeps a failure without a message from looking like success.
    if (!timeSigData().readDB(r, fx.database()) || !rhythmFragments().load(r, fx.database())
        || !tonalityData().load(r, fx.database()))
        return r.text().isEmpty() ? QStringLiteral("reference data") : r.text();
    int rows = 0;
    const QStringList errors = melodyData().load(fx.database(), rows);
    return errors.join(QLatin1Char('\n'));
}

// The pitch classes of the first chord of a recording, as semitones above
// the tonic pitch class: a minor tonic triad gives {0, 3, 7}.
inline QList<int> firstChordAboveTonic(const TSMF &smf, int tonicPitchClass)
{
    QList<int> classes;
    int tick = -1;
    for (const TMidiEvent &e : smf.events) {
        // By MIDI convention a note-on with velocity 0 is a note-off.
        if (e.type != metNoteOn || e.data2() == 0)
            continue;
        // Relies on events in tick order: the first sounding note fixes the tick, and the first
        // note at another tick ends the chord.
        if (tick >= 0 && e.tick != tick)
            break;
        tick = e.tick;
        // The second modulo keeps the result in 0 to 11: note 4 against tonic 9 gives -5, which
        // becomes 7.
        const int above = ((e.data1() - tonicPitchClass) % 12 + 12) % 12;
        if (!classes.contains(above))
            classes << above;
    }
    std::sort(classes.begin(), classes.end());
    return classes;
}

// A drill on one level: C major over degrees 1 to 8, 4/4, treble clef.
struct MelComDrill {
    explicit MelComDrill(const QString &types, int bars = 2, int alterations = 1, int maxInterval = 7)
        : drill(&melComTopic())
    {
        level = new TSMelComLevel(&drill);
        level->questionTypes[0] = types.contains(QLatin1Char('h'));
        level->questionTypes[1] = types.contains(QLatin1Char('s'));
        level->questionTypes[2] = types.contains(QLatin1Char('n'));
        level->numAlterations = alterations;
        level->maxInterval = maxInterval;
        level->melody.numberBar = bars;
        level->melody.simpleRhythmLevel = 2;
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
    TSMelComDrill drill;
    TSMelComLevel *level;
};
