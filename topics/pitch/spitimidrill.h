#pragma once

#include "drills/drill.h"
#include "theory/playnote.h"

class TSPitImiLevel;

// The question engine of pitch imitation: one note inside the student's
// singing range, marked by pitch class and octave against the sung note.
class TSPitImiDrill : public TDrill
{
    Q_OBJECT
public:
    TSPitImiDrill(TRegisteredTopic *topic, QObject *parent = nullptr);

    QString generateQuestion() override;
    QString questionInformation() override;
    QString isAnswerCorrect() override;
    TResultForm *createResultWidget(QWidget *parent) override;

    TSPitImiLevel *pitImiLevel() const;
    // Every allowed MIDI number of the current level and vocal range, ascending.
    QList<int> candidates();

    bool bassClef = false;
    int questionInstrument = 0;
    TMidiPlayNoteList questionNotes;
    TNoteName noteName = TNoteNameClass::nnNone;
    int questionPitch = 0;
    QString noteNameText;
    int rangeLow = 0;
    int rangeHigh = 0;
    int answer = 0;   // MIDI number sung; 0 = none yet

private:
    void resetQuestion();
    TMidiPlayNoteList m_answerNotes;
};
