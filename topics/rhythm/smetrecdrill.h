#pragma once

#include <QList>

#include "drills/drill.h"
#include "drills/drillassessor.h"
#include "sound/midi/smf.h"
#include "topics/rhythm/rhythmcommon.h"

class TNotationScore;
class TSMetRecLevel;

// Metre recognition: a rhythm is played on a drum or as a melody without a
// metronome, and the student names its time signature.
class TSMetRecDrill : public TDrill
{
    Q_OBJECT
public:
    TSMetRecDrill(TRegisteredTopic *topic, QObject *parent = nullptr);

    QString generateQuestion() override;
    QString questionInformation() override;
    QString isAnswerCorrect() override;
    TResultForm *createResultWidget(QWidget *parent) override;
    bool fillQuestion(Question &question, TDrillAssessor *assessor) override;

    void resetQuestion();
    TSMetRecLevel *metRecLevel() const;
    // Gives the score one empty bar per choice, each showing its time
    // signature, the last closed by a final bar line.
    void fillChoiceScore(TNotationScore &score) const;

    TRhythmQuestion question;
    TSMF questionSmf;
    TSMF metronomeSmf;
    int correctTimeSig = TTimeSigClass::tsNone;
    QList<int> choices;
    int answer = TTimeSigClass::tsNone;
    QString metronomeText;
};

class TSMetRecAssessor : public TDrillAssessor
{
    Q_GADGET
    Q_PROPERTY(QSharedPointer<TSMF> questionSMFMetro MEMBER questionSMFMetro)
public:
    const QMetaObject *assessorMetaObject() const override { return &staticMetaObject; }

    QSharedPointer<TSMF> questionSMFMetro;
};
Q_DECLARE_METATYPE(TSMetRecAssessor)
