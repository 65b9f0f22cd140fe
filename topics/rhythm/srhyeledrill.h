#pragma once

#include "drills/drill.h"
#include "sound/midi/smf.h"
#include "theory/playnote.h"

class TNotationScore;
class TSRhyEleLevel;

// Rhythm elements: one element of the level plays after a bar of count-in
// and the student picks its picture.
class TSRhyEleDrill : public TDrill
{
    Q_OBJECT
public:
    TSRhyEleDrill(TRegisteredTopic *topic, QObject *parent = nullptr);

    QString generateQuestion() override;
    QString questionInformation() override;
    QString isAnswerCorrect() override;
    TResultForm *createResultWidget(QWidget *parent) override;

    void resetQuestion();
    TSRhyEleLevel *rhyEleLevel() const;
    // The element's notes on the drum in smf after a bar of count-in; the
    // notes keep note number 60 for the review staff.
    void buildElement(int index, TSMF &smf, TMidiPlayNoteList &notes) const;
    // A one-line percussion score of the notes in beats of the kind.
    static void fillElementScore(TNotationScore &score, const TMidiPlayNoteList &notes, bool simple);

    bool hasCompoundElements = false;
    bool simpleTime = false;
    int element = 0;
    TMidiPlayNoteList playNotes;
    TSMF questionSmf;
    int tempo = 0;
    int answerElement = -1;
    TMidiPlayNoteList answerNotes;
    TSMF answerSmf;
    int playCount = 0;
};
