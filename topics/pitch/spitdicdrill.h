#pragma once

#include <QList>
#include <QSharedPointer>

#include "drills/drill.h"
#include "drills/drillassessor.h"
#include "theory/key.h"
#include "theory/playnote.h"
#include "theory/timesig.h"

class TNotationScore;
class TSPitDicLevel;

// The question engine of pitch dictation: a key context, then n notes of a
// generated melody, each a whole bar, written on the staff or named as
// scale degrees.
class TSPitDicDrill : public TDrill
{
    Q_OBJECT
public:
    enum QuestionType { PlaceOnStaff = 0, ScaleDegree = 1 };

    TSPitDicDrill(TRegisteredTopic *topic, QObject *parent = nullptr);

    QString generateQuestion() override;
    QString questionInformation() override;
    QString isAnswerCorrect() override;
    TResultForm *createResultWidget(QWidget *parent) override;
    bool fillQuestion(Question &question, TDrillAssessor *assessor) override;

    TSPitDicLevel *pitDicLevel() const;
    void resetQuestion();
    // The scale degree (1 to 7) of a note name in the question key, 0 when
    // its letter is not in the scale.
    int degreeOfNote(TNoteName name) const;
    // The key's note for a degree, near the question note of the bar.
    TMidiPlayNote degreeNote(int bar, int degree) const;
    // Clef, key signature when shown and 4/4 on a cleared score.
    void setUpScore(TNotationScore *notation) const;
    // The notes, one per bar; an empty (rest) note stands for an empty bar.
    void writeNotes(TNotationScore *notation, const TMidiPlayNoteList &notes) const;
    // The score a question front end shows: one empty bar a note (the
    // given first note written), or with expected set every question note.
    QSharedPointer<TNotationScore> questionScore(bool expected) const;
    // The key context followed by the notes, as a recording.
    QSharedPointer<TSMF> recordingSMF() const;

    QList<int> questionDegrees;
    int numPitches = 0;
    bool studentPlayback = false;
    int clef = 4;
    TKey key;
    TMidiPlayNoteList questionNotes;
    // Every note of the generated melody, as generated.
    TMidiPlayNoteList melodyNotes;
    TMidiPlayNoteList contextNotes;
    // The key context followed by the notes, as played.
    TMidiPlayNoteList questionRecording;
    QString instructionText;
    QString contextText;
    bool displayFirstNote = false;
    bool showKeySignature = true;
    int startingContext = 0;
    TTimeSig timeSig = TTimeSigClass::ts44;
    int questionType = PlaceOnStaff;
    QList<int> answerDegrees;
    // One note per bar; a rest for a bar left empty.
    TMidiPlayNoteList answerPlayNotes;
    // Per bar: whether the answer's note is wrong.
    QList<bool> wrongBars;
    // The solfege ladder is an answer device: notes carry syllables.
    bool solfegeShown = false;

private:
    // A degree number under each bar, coloured where the bar is wrong.
    void labelBars(TNotationScore *notation, const QList<int> &degrees, const QList<bool> *wrong) const;
};

// What a question front end needs to judge a pitch dictation answer: the
// expected notes as a score (the base's notation), the question type and the
// scale degrees, whether the first note and the key signature are shown, and
// the recording.
class TSPitDicAssessor : public TDrillAssessor
{
    Q_GADGET
    Q_PROPERTY(bool questionShowFirstNote MEMBER questionShowFirstNote)
    Q_PROPERTY(bool questionShowKeySig MEMBER questionShowKeySig)
    Q_PROPERTY(QSharedPointer<TSMF> questionSMF MEMBER questionSMF)
    Q_PROPERTY(QList<int> questionDegrees MEMBER questionDegrees)
public:
    const QMetaObject *assessorMetaObject() const override { return &staticMetaObject; }
    static void registerMetaType();

    bool questionShowFirstNote = false;
    bool questionShowKeySig = true;
    QSharedPointer<TSMF> questionSMF;
    QList<int> questionDegrees;
};
Q_DECLARE_METATYPE(TSPitDicAssessor)
