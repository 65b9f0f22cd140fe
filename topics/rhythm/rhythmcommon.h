#pragma once
// What the rhythm topics share: the question's beat grouping, the percussion
// staff and the recording of a generated rhythm or melody.

#include <QString>

#include "theory/key.h"
#include "theory/playnote.h"

class TDrillOptions;
class TLevelRhythmTimeSig;
class TNotationPart;
class TNotationScore;
class TRhythmGenerator;
class TSMF;

// Clef codes of the rhythm questions.
enum { rhyClefTreble = 0, rhyClefNone = 4, rhyClefPercussion = 5 };

// One generated rhythm question: the music, its recording and notation data.
struct TRhythmQuestion {
    int timeSignature = 8;
    QString beamingText;
    QString groupingText;
    int tempo = 90;
    int barCount = 0;
    int musicStart = 0;
    bool melodic = false;
    int clef = rhyClefNone;
    TKey key;
    TMidiPlayNoteList playNotes;
};

// The beaming and grouping texts of a random allowed grouping.
void pickBeatGrouping(const TDrillOptions &options, int timeSig, QString &beaming, QString &grouping);

// Makes a melody over the generated rhythm (melodic) or plays it on the drum
// (percussive), writing it into smf with its beats emphasised and, with
// clicks, one bar of count-in and the metronome through the music. A
// percussive rhythm sounds on drum (the options' DRUM_NUMBER when -1). A
// melody's beats take the melody accent ("midi_emph_mel") when melodyAccent
// is set, else the rhythm accent as a percussive rhythm's do. An error text,
// empty on success.
QString recordRhythmQuestion(TRhythmGenerator &rhythm, TRhythmQuestion &question, TSMF &smf,
                             const TDrillOptions &options, bool clicks = true, int drum = -1,
                             bool melodyAccent = true);
// One bar of count-in and metronome clicks through the question's bars.
void addRhythmClicks(TSMF &smf, const TRhythmQuestion &question, const TDrillOptions &options);

// A part holding notes in bars of the time signature.
void fillRhythmPart(TNotationPart &part, const TMidiPlayNoteList &notes, int timeSig, int clef, const TKey &key,
                    int staffLines);

// Clears the score and gives it one part of empty bars on a staff for note
// entry: justification Single, snap to events, the grouping texts.
void prepareRhythmScore(TNotationScore &score, int timeSig, const QString &beaming, const QString &grouping,
                        int bars, int clef, int staffLines, bool editable);

// The recording of an answer played on the drum, with metronome and count-in.
void recordDrumAnswer(const TMidiPlayNoteList &answer, const TRhythmQuestion &question, TSMF &smf,
                      const TDrillOptions &options);
