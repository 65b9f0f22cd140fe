#pragma once

#include <QList>

#include "drills/drill.h"
#include "drills/drillassessor.h"
#include "theory/playnote.h"
#include "theory/interval.h"
#include "theory/key.h"
#include "theory/timesig.h"

class TSIntRecLevel;

// What an interval recognition question carries out of the drill.
class TSIntRecAssessor : public TDrillAssessor
{
    Q_GADGET
    Q_PROPERTY(TIntervalNameClass::Type questionInterval MEMBER questionInterval)
    Q_PROPERTY(QList<TIntervalNameClass::Type> intervalChoices MEMBER intervalChoices)
    Q_PROPERTY(TDirectionClass::Type questionDirection MEMBER questionDirection)
    Q_PROPERTY(QString questionNotes MEMBER questionNotes)
    Q_PROPERTY(QString questionNotesPlay MEMBER questionNotesPlay)
    Q_PROPERTY(QString questionNotesShow MEMBER questionNotesShow)
    Q_PROPERTY(bool questionNotesSeparate MEMBER questionNotesSeparate)
    Q_PROPERTY(TTimeSigClass::Type questionTimeSig MEMBER questionTimeSig)
    Q_PROPERTY(int questionClef MEMBER questionClef)
    Q_PROPERTY(bool questionPlayMelodic MEMBER questionPlayMelodic)
public:
    const QMetaObject *assessorMetaObject() const override { return &staticMetaObject; }
    static void registerMetaTypes();

    TIntervalNameClass::Type questionInterval = TIntervalNameClass::intNone;
    QList<TIntervalNameClass::Type> intervalChoices;
    TDirectionClass::Type questionDirection = TDirectionClass::dirUp;
    QString questionNotes;
    QString questionNotesPlay;
    QString questionNotesShow;
    bool questionNotesSeparate = false;
    TTimeSigClass::Type questionTimeSig = TTimeSigClass::ts44;
    // Clef codes of the play-note lists: 0 treble, 1 bass.
    int questionClef = 0;
    bool questionPlayMelodic = false;
};
Q_DECLARE_METATYPE(TSIntRecAssessor)
Q_DECLARE_METATYPE(QList<TIntervalNameClass::Type>)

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
    TResultForm *createResultWidget(QWidget *parent) override;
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
