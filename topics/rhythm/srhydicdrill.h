/*
 * Declares a drill that keeps its question and answer side by side, each as a notation part and a
 * MIDI file, together with the assessor type that fillQuestion loads from it. The drill object is
 * reused: generateQuestion resets this state before drawing a new rhythm.
 */
#pragma once

#include "drills/drill.h"
#include "drills/drillassessor.h"
#include "notation/symbols/part.h"
#include "sound/midi/smf.h"
#include "topics/rhythm/rhythmcommon.h"

class TSRhyDicLevel;

// Rhythm dictation: a rhythm is played on a drum or as a melody and the
// student writes it on a one-line percussion staff.
class TSRhyDicDrill : public TDrill
{
    Q_OBJECT
public:
    TSRhyDicDrill(TRegisteredTopic *topic, QObject *parent = nullptr);

    QString generateQuestion() override;
    QString isAnswerCorrect() override;
    TResultForm *createResultWidget(QWidget *parent) override;
    bool fillQuestion(Question &question, TDrillAssessor *assessor) override;

    void resetQuestion();
    TSRhyDicLevel *rhyDicLevel() const;

    TRhythmQuestion question;
    TNotationPart questionPart;
    TNotationPart answerPart;
    TSMF questionSmf;
    TSMF answerSmf;
};

class TSRhyDicAssessor : public TDrillAssessor
{
    Q_GADGET
    Q_PROPERTY(QString beatGrouping MEMBER beatGrouping)
    Q_PROPERTY(int drumNumber MEMBER drumNumber)
    Q_PROPERTY(int metroStart MEMBER metroStart)
    Q_PROPERTY(int metroBeat MEMBER metroBeat)
    Q_PROPERTY(QSharedPointer<TSMF> questionSMF MEMBER questionSMF)
public:
    // Returning this class's own meta-object lets code holding a base pointer reach the properties
    // declared above.
    const QMetaObject *assessorMetaObject() const override { return &staticMetaObject; }

    QString beatGrouping;
    int drumNumber = 0;
    int metroStart = 0;
    int metroBeat = 0;
    QSharedPointer<TSMF> questionSMF;
};
// Allows storage in a QVariant, which needs the type to stay default-constructible and copyable.
Q_DECLARE_METATYPE(TSRhyDicAssessor)
