#pragma once

#include <QMetaType>
#include <QSharedPointer>

#include "drills/drill.h"
#include "drills/drillassessor.h"
#include "sound/midi/smf.h"
#include "theory/chord.h"
#include "theory/playnote.h"

class TSChoComLevel;

// The question engine of chord comparison: two chords, the second the same
// as the first or with one or two notes changed, in a random key; the
// student says same or different, or writes the second chord.
class TSChoComDrill : public TDrill
{
    Q_OBJECT
public:
    static const int chordTypeChordNumbers[9];

    TSChoComDrill(TRegisteredTopic *topic, QObject *parent = nullptr);

    QString generateQuestion() override;
    QString questionInformation() override;
    QString isAnswerCorrect() override;
    TResultForm *createResultWidget(QWidget *parent) override;
    bool fillQuestion(Question &question, TDrillAssessor *assessor) override;

    TSChoComLevel *choComLevel() const;
    void resetQuestion();
    // Replaces the second chord by the first changed in n notes; an error text or empty.
    QString mutateChord(int n);
    void transposeToRandomKey();
    QString firstChordName() const;

    TMidiPlayNoteList firstNotes;
    TMidiPlayNoteList secondNotes;
    TMidiPlayNoteList answerNotes;
    TMidiPlayNoteList playList;
    TSMF questionSMF;
    bool melodic = true;
    int questionType = 0;
    int duration = 1;
    const TChord *firstChord = nullptr;
    const TChord *secondChord = nullptr;
    QString questionText;
    QString instructionText;
    QString secondChordName;
    bool different = false;
    int givenChoice = 0;
};

// What a question front end needs to judge a chord comparison answer.
class TSChoComAssessor : public TDrillAssessor
{
    Q_GADGET
    Q_PROPERTY(QString originalChordName MEMBER originalChordName)
    Q_PROPERTY(QString modifiedChordName MEMBER modifiedChordName)
    Q_PROPERTY(int questionDuration MEMBER questionDuration)
    Q_PROPERTY(bool questionMelodic MEMBER questionMelodic)
    Q_PROPERTY(QSharedPointer<TSMF> questionSMF MEMBER questionSMF)
public:
    const QMetaObject *assessorMetaObject() const override { return &staticMetaObject; }
    static void registerMetaType();

    QString originalChordName;
    QString modifiedChordName;
    int questionDuration = 1;
    bool questionMelodic = false;
    QSharedPointer<TSMF> questionSMF;
};
Q_DECLARE_METATYPE(TSChoComAssessor)
