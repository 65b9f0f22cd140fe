#pragma once

#include <memory>

#include "drills/drill.h"
#include "notation/symbols/part.h"
#include "theory/notename.h"
#include "theory/playnote.h"

class TSCluChoLevel;

// The question engine of growing chord sequences: a starting note, then up
// to four chords each growing out of the last by one note a semitone, a
// tone or a fourth away; the fourth chord moves two notes of the third by
// an octave. The student writes every chord; each note counts.
class TSCluChoDrill : public TDrill
{
    Q_OBJECT
public:
    static constexpr int StartNoteCount = 14;
    static const TNoteName startNotes[StartNoteCount];
    static const int notesPerChord[4];
    static const TPitch highestPitch;
    static const TPitch lowestPitch;

    TSCluChoDrill(TRegisteredTopic *topic, QObject *parent = nullptr);
    ~TSCluChoDrill() override;

    QString generateQuestion() override;
    QString questionInformation() override;
    QString isAnswerCorrect() override;
    TResultForm *createResultWidget(QWidget *parent) override;

    TSCluChoLevel *cluChoLevel() const;
    void resetQuestion();
    QString generateOnce();
    // The pitches chord i (1 to 4) holds.
    QList<TPitch> chordPitchesOf(int chord) const;

    static bool aboveRange(const TPitch &pitch);
    static bool belowRange(const TPitch &pitch);
    static QString pitchesText(const QList<TPitch> &pitches);
    // Adds pitch to candidates when it is a usable new note beside the chord.
    static void offerCandidate(QList<TPitch> &candidates, const QList<TPitch> &chord, const TPitch &pitch);

    int chordCount = 2;
    QList<TPitch> chordPitches;
    QList<TPitch> fourthChordPitches;
    TMidiPlayNoteList startingNote;
    TMidiPlayNoteList questionNotes;
    TMidiPlayNoteList expectedNotes;
    TMidiPlayNoteList answerNotes;
    std::unique_ptr<TNotationPart> answerPart;
};
