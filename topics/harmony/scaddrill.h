#pragma once

#include "drills/drillcadence.h"
#include "notation/score.h"
#include "sound/midi/smf.h"
#include "theory/key.h"
#include "topics/harmony/scadlevel.h"

// The question engine of cadence recognition: one cadence after a tonic
// chord, one ending a melody, or two in a melody, named or numbered, played
// from the recorded cadences in a random key.
class TSCadDrill : public TDrillCadence
{
    Q_OBJECT
public:
    TSCadDrill(TRegisteredTopic *topic, QObject *parent = nullptr);

    QString generateQuestion() override;
    QString questionInformation() override;
    QString isAnswerCorrect() override;
    TResultForm *createResultWidget(QWidget *parent) override;
    bool fillQuestion(Question &question, TDrillAssessor *assessor) override;

    void resetQuestion();
    TSCadLevel *cadLevel() const;

    QString questionFileName;
    QString instruction;
    QString secondLine;
    TSMF questionSMF;
    int mode = 0;
    TKey key;
    TNotationScore questionScore;
    bool useNames = true;
    int firstCadence = 0;
    TCadenceChoices firstChoices;
    int correctFirst = -1;
    int givenFirst = -1;
    int secondCadence = 0;
    TCadenceChoices secondChoices;
    int correctSecond = -1;
    int givenSecond = -1;
    QString correctText;
    QString givenText;
    QString answerFileName;
    TNotationScore answerScore;
    TSMF answerSMF;
};
