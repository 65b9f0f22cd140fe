/*
 * Turns a generated rhythm, or an answer to one, into recordings and notation. The caller sets the
 * question's time signature, grouping, tempo and melodic flag; recordRhythmQuestion reads these
 * and fills in the bar count, music start, notes, clef and key. recordDrumAnswer and
 * addRhythmClicks then rely on those results, so a question has to be recorded before its answer.
 */
#include "topics/rhythm/rhythmcommon.h"

#include "core/random.h"
#include "drills/drilloptions.h"
#include "notation/score.h"
#include "notation/symbols/part.h"
#include "settings/programsettings.h"
#include "sound/midi/melodysmf.h"
#include "sound/midi/rhythmsmf.h"
#include "sound/midi/smf.h"
#include "theory/melody.h"
#include "theory/rhythmgenerator.h"
#include "theory/timesig.h"

void pickBeatGrouping(const TDrillOptions &options, int timeSig, QString &beaming, QString &grouping)
{
    const TTimeSigItem &item = timeSigData().timeSigItem(timeSig);
    const int number = options.randomGrouping(TTimeSig(timeSig));
    const TGroupingPair pair = item.groupingTextsOf(number);
    // The two texts fall back separately: a grouping with a beat text but no beam text keeps its
    // beat text and takes the default beaming.
    beaming = pair.beam.isEmpty() ? item.defaultBeaming() : pair.beam;
    grouping = pair.beat.isEmpty() ? item.defaultGrouping() : pair.beat;
}

QString recordRhythmQuestion(TRhythmGenerator &rhythm, TRhythmQuestion &q, TSMF &smf, const TDrillOptions &options,
                             bool clicks, int drum, bool melodyAccent)
{
    q.barCount = rhythm.numBars;
    // Notes and recording are emptied before anything can fail, so an error from
    // generateOverRhythm leaves both empty, while the music start, clef and key keep their earlier
    // values.
    q.playNotes.clear();
    smf.clear();
    if (q.melodic) {
        TMel_Melody melody;
        // Keys of up to two sharps or flats, major or minor.
        static const int accidentals[] = {0, 1, 2, 1, 2};
        static const bool sharps[] = {true, true, true, false, false};
        // One index serves both tables: 0 gives no accidentals, 2 gives two sharps and 4 gives two
        // flats.
        const int k = randomIndex(5);
        melody.key = TKey(randomBool() ? TTonalityClass::tonMajor : TTonalityClass::tonHarmonicMinor,
                          accidentals[k], sharps[k]);
        melody.clef = rhyClefTreble;
        const QString error = melody.generateOverRhythm(rhythm);
        if (!error.isEmpty())
            return error;
        q.musicStart = melody.anacrusisTicks;
        melody.writeToSmf(smf, clicks, clicks, options.metronomeStart, options.metronomeBeat);
        melody.playNotes(q.playNotes, 0);
        q.clef = melody.clef;
        q.key = melody.key;
        smf.emphasiseBeats(1, melodyAccent ? programSettings()->midi_emph_mel : programSettings()->midi_emph_rhy,
                           q.timeSignature, q.groupingText);
    } else {
        q.musicStart = rhythm.startOffset;
        rhythm.writeToSmf(smf, clicks, clicks, drum < 0 ? options.drumNumber : drum, options.metronomeStart,
                          options.metronomeBeat);
        rhythm.appendPlayNotes(q.playNotes, 60);
        q.clef = rhyClefPercussion;
        // A percussive question gets a key without accidentals, which fillRhythmPart turns into a
        // key count of 0.
        q.key = TKey(TTonalityClass::tonMajor, 0, true);
        smf.emphasiseBeats(1, programSettings()->midi_emph_rhy, q.timeSignature, q.groupingText);
    }
    smf.setTempo(q.tempo);
    return QString();
}

void fillRhythmPart(TNotationPart &part, const TMidiPlayNoteList &notes, int timeSig, int clef, const TKey &key,
                    int staffLines)
{
    part.setClef(clef == rhyClefNone ? rhyClefTreble : clef);
    // The sign carries the kind of accidental: two sharps become 2 and two flats become -2.
    part.keyCount = key.keySignature.accidentals * (key.keySignature.sharps ? 1 : -1);
    part.setPlayNotesInTime(notes, timeSig, 0, part.stemDirections.dirs[0], true);
    part.setStaffLines(staffLines, -1);
}

void prepareRhythmScore(TNotationScore &score, int timeSig, const QString &beaming, const QString &grouping,
                        int bars, int clef, int staffLines, bool editable)
{
    score.clear();
    score.justified = njSingle;
    score.snapToEvents = true;
    score.systemsValign = nvaMiddle;
    score.defaultClefType = clef;
    score.keyCount = 0;
    score.tonality = 1;
    score.defaultTimeSig = timeSig;
    score.defaultBeamGrouping = beaming;
    score.defaultBeatGrouping = grouping;
    TNotationPart *part = score.insertPart(-1);
    part->setClef(clef);
    part->setStaffLines(staffLines, -1);
    part->editable = editable;
    // A count of zero or less appends no bars.
    for (int i = 0; i < bars; ++i)
        score.appendBar();
    score.syncBarsAndMeasures();
    // The mouse mode follows the same flag as the part, so a display score neither accepts note
    // entry nor reacts as an editor.
    score.setMouseMode(editable ? nmmEditingNotes : nmmNothing, true);
    score.relayout();
}

void recordDrumAnswer(const TMidiPlayNoteList &answer, const TRhythmQuestion &q, TSMF &smf,
                      const TDrillOptions &options)
{
    // Works on a copy, because the next two calls overwrite pitches and channels that the caller's
    // answer should keep.
    TMidiPlayNoteList notes = answer;
    notes.setAllNoteNumbers(options.drumNumber, true);
    // Channel 10 is the percussion channel of General MIDI.
    notes.setAllChannels(10);
    smf.clear();
    smf.setTimeSig(q.timeSignature);
    // Starting at the question's musicStart gives the answer the same offset from the barline as
    // the question.
    smf.setNotes(notes, q.musicStart);
    smf.emphasiseBeats(1, programSettings()->midi_emph_rhy, q.timeSignature, q.groupingText);
    addRhythmClicks(smf, q, options);
    smf.setTempo(q.tempo);
}

void addRhythmClicks(TSMF &smf, const TRhythmQuestion &q, const TDrillOptions &options)
{
    TMidiCountInRequest request;
    // A barCount of 4 asks for four metronome bars besides the count-in bar. The field is 0 until
    // recordRhythmQuestion has set it.
    request.metronomeBars = q.barCount;
    request.countInBars = 1;
    request.accentNote = options.metronomeStart;
    request.otherNote = options.metronomeBeat;
    request.emphasise = true;
    smf.addCountIn(request);
}
