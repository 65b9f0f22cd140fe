#pragma once

#include "drills/drill.h"
#include "theory/chord.h"
#include "theory/key.h"
#include "theory/playnote.h"

class TSChoImiLevel;

// The question engine of chord imitation (220 and 240, classical names in
// both): a chord played broken or as a block and sung back note by note.
class TSChoImiDrill : public TDrill
{
    Q_OBJECT
public:
    TSChoImiDrill(TRegisteredTopic *topic, QObject *parent = nullptr);

    QString generateQuestion() override;
    QString questionInformation() override;
    QString isAnswerCorrect() override;
    TResultForm *createResultWidget(QWidget *parent) override;

    TSChoImiLevel *choImiLevel() const;
    void resetQuestion();
    QString chordName() const;

    QString chordLabel;
    const TChord *chord = nullptr;
    const TChordContext *context = nullptr;
    bool ascending = true;
    TKey key;
    bool melodic = false;
    QString singInstruction;
    TPitch startingPitch;
    bool showName = true;
    int expectedCount = 0;
    TMidiPlayNoteList questionNotes;
    TMidiPlayNoteList playedNotes;
    bool octaveError = false;
    QString octaveText;
    TMidiPlayNoteList answerNotes;
};
