#pragma once

#include <memory>

#include "drills/drill.h"
#include "sound/midi/smf.h"
#include "theory/key.h"
#include "theory/melody.h"
#include "theory/playnote.h"
#include "theory/timesig.h"

class TNotationPart;
class TSMelDicLevel;

// The question engine of melody dictation: plays a key context and a
// generated melody and marks the student's written melody, pitches and
// rhythm alike.
class TSMelDicDrill : public TDrill
{
    Q_OBJECT
public:
    // Bound of the redraws while a given first note would be a rest.
    static constexpr int MaxFirstNoteAttempts = 100;

    TSMelDicDrill(TRegisteredTopic *topic, QObject *parent = nullptr);
    ~TSMelDicDrill() override;

    QString generateQuestion() override;
    QString questionInformation() override;
    QString isAnswerCorrect() override;
    TResultForm *createResultWidget(QWidget *parent) override;
    bool fillQuestion(Question &question, TDrillAssessor *assessor) override;

    TSMelDicLevel *melDicLevel() const;
    void resetQuestion();

    bool studentPlayback = false;
    int numberOfBars = 0;
    int clef = 4;
    int keyAccidentals = 0;
    bool keySharps = true;
    TKey melodyKey;
    TMidiPlayNoteList questionNotes;
    std::unique_ptr<TNotationPart> questionPart;
    bool displayFirstNote = false;
    bool showKeySignature = true;
    TSMF questionSMF;
    int tempo = 90;
    int timeSig = TTimeSigClass::ts44;
    std::unique_ptr<TNotationPart> answerPart;
};
