#pragma once

#include <QList>

#include "drills/drill.h"
#include "sound/core/playnote.h"
#include "theory/interval.h"
#include "theory/key.h"
#include "theory/timesig.h"

class TSIntRecLevel;

// What an interval recognition question carries out of the drill.
struct TSIntRecAssessor
{
    int questionInterval = -1;
    QList<int> intervalChoices;
    int choice = -1;
    int questionType = 0;
    QStringList choices;
    int questionDirection = 0;
    QString questionNotes;
    QString questionNotesPlay;
    QString questionNotesShow;
    bool questionNotesSeparate = false;
    int questionTimeSig = TTimeSigClass::ts44;
    int questionClef = 0;
    bool questionPlayMelodic = false;
};

// Interval recognition: an interval alone (melodic or harmonic) or opening
// or closing a melody, named with a button or by playing its second note.
class TSIntRecDrill : public TDrill
{
    Q_OBJECT
public:
    enum QuestionType { QuestionType_Interval = 0, QuestionType_Melody_start = 1, QuestionType_Melody_end = 2 };

    explicit TSIntRecDrill(TRegisteredTopic *topic, QObject *parent = nullptr);

    QString generateQuestion() override;
    QString isAnswerCorrect() override;
    bool fillQuestion(Question &question, TDrillAssessor *assessor) override;
    void fillAssessor(TSIntRecAssessor &assessor) const;

    void resetQuestion();
    TSIntRecLevel *level() const;
    // The level's intervals (any group), once each, in the offered order.
    QList<int> answerIntervals() const;

    QString deviceText;
    int solfegeOctaves = 0;
    bool melodic = true;
    int direction = 0;
    int questionInterval = TIntervalNameClass::intNone;
    TKey key;
    int tonality = 1;
    int questionType = QuestionType_Interval;
    TMidiPlayNoteList intervalNotes;
    bool shownSeparately = false;
    TMidiPlayNoteList playList;
    TMidiPlayNoteList displayList;
    QString instructions;
    QString melodyCaption;
    int timeSig = TTimeSigClass::ts44;
    bool solfegeDevice = false;
    // The answer: an interval from the buttons, or the note played.
    int chosenInterval = -1;
    TMidiPlayNoteList playedNotes;
    int answeredInterval = -1;
    bool answerShownSeparately = false;
    TMidiPlayNoteList answerPlayList;
    TMidiPlayNoteList answerDisplayList;

private:
    QString generateIntervalQuestion();
    QString generateMelodyQuestion();
    void setAnswerLists(const TMidiPlayNoteList &answerNotes, bool down);
};
