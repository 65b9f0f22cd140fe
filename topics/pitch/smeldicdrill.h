#pragma once

#include <memory>

#include <QSharedPointer>

#include "drills/drill.h"
#include "drills/drillassessor.h"
#include "sound/midi/smf.h"
#include "theory/key.h"
#include "theory/melody.h"
#include "theory/playnote.h"
#include "theory/timesig.h"

class TNotationMeasure;
class TNotationPart;
class TNotationScore;
class TNotationVoice;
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
    // The answer score's part for the question: its bars empty, the given
    // first note written and not editable.
    TNotationPart *answerTemplate() const;
    static void fillBarAfterGivenNote(TNotationMeasure &measure, TNotationVoice &voice);
    // The score a question front end shows (the answer template, note entry
    // on) or, with expected set, the melody.
    QSharedPointer<TNotationScore> questionScore(bool expected) const;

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

// What a question front end needs to judge a melody dictation answer: the
// melody as a score (the base's notation), whether the first note and the
// key signature are shown, and the recording.
class TSMelDicAssessor : public TDrillAssessor
{
    Q_GADGET
    Q_PROPERTY(bool questionShowFirstNote MEMBER questionShowFirstNote)
    Q_PROPERTY(bool questionShowKeySig MEMBER questionShowKeySig)
    Q_PROPERTY(QSharedPointer<TSMF> questionSMF MEMBER questionSMF)
public:
    const QMetaObject *assessorMetaObject() const override { return &staticMetaObject; }
    static void registerMetaType();

    bool questionShowFirstNote = false;
    bool questionShowKeySig = true;
    QSharedPointer<TSMF> questionSMF;
};
Q_DECLARE_METATYPE(TSMelDicAssessor)
