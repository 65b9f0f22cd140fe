#pragma once

#include "drills/drill.h"
#include "theory/playnote.h"

class TSAbsPitLevel;

// The question engine of absolute pitch: one pitch, two pitches or a chord
// to enter, or a named pitch to sing, all inside the level's range.
class TSAbsPitDrill : public TDrill
{
    Q_OBJECT
public:
    TSAbsPitDrill(TRegisteredTopic *topic, QObject *parent = nullptr);

    QString generateQuestion() override;
    QString questionInformation() override;
    QString isAnswerCorrect() override;
    TResultForm *createResultWidget(QWidget *parent) override;

    int pickPitch(int span, int floor);
    QString generateOnePitch();
    QString generateTwoPitches();
    QString generateChord();
    QString generateRecall();

    bool isRecall() const { return questionType == 3; }

    TSAbsPitLevel *level = nullptr;
    int clef = 4;
    TMidiPlayNoteList playedList;
    TMidiPlayNoteList questionList;
    QString prompt;
    int questionType = 0;
    int program = 0;
    bool sineTone = false;
    TMidiPlayNoteList enteredList;
    TMidiPlayNoteList answerList;

private:
    void resetQuestion();
    void rangeBounds(int &bottom, int &top) const;
};
