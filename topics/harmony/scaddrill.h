#pragma once

#include "drills/drillassessor.h"
#include "drills/drillcadence.h"
#include "notation/score.h"
#include "sound/midi/smf.h"
#include "theory/key.h"
#include "theory/timesig.h"

#include <QSharedPointer>
#include "topics/harmony/scadlevel.h"

Q_DECLARE_METATYPE(TGroupingPair)

// What a cadence question carries out of the drill: the recording, its
// groupings and key, the cadence filter and the grouping numbers of the
// recordings of the student's answers.
class TSCadAssessor : public TDrillAssessor
{
    Q_GADGET
    Q_PROPERTY(QSharedPointer<TSMF> questionSMF MEMBER questionSMF)
    Q_PROPERTY(TGroupingPair questionGrouping READ grouping WRITE setGrouping)
    Q_PROPERTY(TKey questionKey MEMBER questionKey)
    Q_PROPERTY(TCadenceFilter cadenceFilter MEMBER cadenceFilter)
    Q_PROPERTY(QList<int> answerGroupingNums MEMBER answerGroupingNums)
public:
    const QMetaObject *assessorMetaObject() const override { return &staticMetaObject; }
    static void registerMetaTypes();
    TGroupingPair grouping() const { return questionGrouping; }
    void setGrouping(const TGroupingPair &pair) { questionGrouping = pair; }

    QSharedPointer<TSMF> questionSMF;
    TGroupingPair questionGrouping;
    TKey questionKey;
    TCadenceFilter cadenceFilter;
    QList<int> answerGroupingNums;
};
Q_DECLARE_METATYPE(TSCadAssessor)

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
