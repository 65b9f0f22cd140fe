#pragma once

#include "drills/drill.h"
#include "theory/chord.h"
#include "theory/key.h"
#include "theory/playnote.h"

class TSChoSinLevel;

// The question engine of chord singing (212 classical names, 216 jazz
// names): a chord of the level sung upward or downward from a starting
// note of the range, or placed on a context in a key in the vocal range.
class TSChoSinDrill : public TDrill
{
    Q_OBJECT
public:
    static constexpr int JazzTopic = 216;

    TSChoSinDrill(TRegisteredTopic *topic, QObject *parent = nullptr);

    QString generateQuestion() override;
    QString isAnswerCorrect() override;
    TResultForm *createResultWidget(QWidget *parent) override;

    TSChoSinLevel *choSinLevel() const;
    void resetQuestion();
    QString chordName() const;

    int namingStyle = 2;
    QString chordLabel;
    const TChord *chord = nullptr;
    const TChordContext *context = nullptr;
    bool ascending = true;
    TKey key;
    int playStyle = 0;
    TPitch startingPitch;
    int expectedCount = 0;
    TMidiPlayNoteList questionNotes;
    TMidiPlayNoteList playedNotes;
    TMidiPlayNoteList answerNotes;
    QString answerCaption;
    bool solfegeInResult = false;
};
