#pragma once

#include <QMetaType>
#include <QSharedPointer>

#include "drills/drill.h"
#include "drills/drillassessor.h"
#include "theory/playnote.h"
#include "sound/midi/smf.h"
#include "theory/timesig.h"

class TSPitComLevel;

// The question engine of pitch comparison: draws a note pair, plays it as
// two notes on two channels or frames a melody with it, and marks whether
// the second (last) note was the same, higher or lower.
class TSPitComDrill : public TDrill
{
    Q_OBJECT
public:
    enum Answer { Same = 0, Higher = 1, Lower = 2 };

    TSPitComDrill(TRegisteredTopic *topic, QObject *parent = nullptr);

    QString generateQuestion() override;
    QString questionInformation() override;
    QString isAnswerCorrect() override;
    TResultForm *createResultWidget(QWidget *parent) override;
    bool fillQuestion(Question &question, TDrillAssessor *assessor) override;

    TSPitComLevel *pitComLevel() const;
    // Choice texts in the order the level allows them: Higher, Lower, Same.
    QStringList choiceTexts() const;
    QList<int> choiceCodes() const;

    // Second program when only a different instrument is allowed: drawn
    // again until it differs from the first, then the table's next entry.
    static int differentProgram(int first);

    int melodyBars = 0;
    int clef = 0;
    int firstInstrument = 0;
    int secondInstrument = 0;
    int keyAccidentals = 0;
    bool keySharps = true;
    int firstNote = 0;
    int secondNote = 0;
    TMidiPlayNoteList questionNotes;
    QString instructions;
    QString answerCaption;
    TSMF questionSMF;
    int tempo = 90;
    int timeSig = TTimeSigClass::ts44;
    int correctAnswer = Same;
    QString informationText;
    int answer = Same;
    QString questionCaption;
    bool metronomeNeeded = false;

    // One part of the question notes in the question's clef and key.
    void fillScore(TNotationScore &score, int justification) const;

private:
    void resetQuestion();
    QString generateMelody(bool sharps);
};

// What a question front end needs to judge a pitch comparison answer: the
// information text and the question recording, with the base's choices.
class TSPitComAssessor : public TDrillAssessor
{
    Q_GADGET
    Q_PROPERTY(QString correctText MEMBER correctText)
    Q_PROPERTY(QSharedPointer<TSMF> questionSMF MEMBER questionSMF)
public:
    const QMetaObject *assessorMetaObject() const override { return &staticMetaObject; }
    static void registerMetaType();

    QString correctText;
    QSharedPointer<TSMF> questionSMF;
};
Q_DECLARE_METATYPE(TSPitComAssessor)
