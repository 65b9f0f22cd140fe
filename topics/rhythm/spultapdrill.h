#pragma once

#include "drills/drill.h"
#include "drills/drillassessor.h"
#include "drills/tapping.h"
#include "sound/midi/smf.h"
#include "topics/rhythm/rhythmcommon.h"

class TSPulTapLevel;

// Pulse tapping: an extract of a few bars plays without clicks and the
// student taps its pulse from before a given bar to the end.
class TSPulTapDrill : public TDrill
{
    Q_OBJECT
public:
    TSPulTapDrill(TRegisteredTopic *topic, QObject *parent = nullptr);

    QString generateQuestion() override;
    QString isAnswerCorrect() override;
    TResultForm *createResultWidget(QWidget *parent) override;
    bool fillQuestion(Question &question, TDrillAssessor *assessor) override;

    void resetQuestion();
    TSPulTapLevel *pulTapLevel() const;
    // The start-by instruction in the current language; empty before a question.
    QString startByText() const;
    // Ticks per pulse and pulses per bar of a time signature (a compound
    // pulse is three beats).
    static void pulseOf(int timeSig, int &ticksPerPulse, int &pulsesPerBar, int &ticksPerBar);
    // The running judgement of a tap (or of the playing position).
    TTapEnums::TTapResult classifyTap(int tick, int previousTick, bool position) const;
    // The whole-answer assessment on the given question data.
    static QString assessTaps(TTappingQuestion &tapping, int &expected, int &incorrect, int &correct,
                              int minPulsesExpected, int ticksMustStartBy, int ticksMax, int startByBar);

    TRhythmQuestion question;
    int staffLines = 5;
    QString startByInstruction;
    QString instruction;
    TSMF extractSmf;
    TSMF pulseSmf;
    int startByBar = 0;
    int tapCutOff = 0;
    int ticksMax = 0;
    int ticksMustStartBy = 0;
    int pulsesPerBar = 0;
    int minPulsesExpected = 0;
    TDrillTapping tapping;
};

class TSPulTapAssessor : public TDrillAssessor
{
    Q_GADGET
    Q_PROPERTY(TTappingOptions options READ readOptions WRITE writeOptions)
    Q_PROPERTY(QList<TTapItem> correctTimes READ readCorrectTimes WRITE writeCorrectTimes)
    Q_PROPERTY(QSharedPointer<TSMF> questionSMF READ readQuestionSmf WRITE writeQuestionSmf)
    Q_PROPERTY(int minPulsesExpected READ readMinPulses WRITE writeMinPulses)
    Q_PROPERTY(int ticksMustStartBy READ readStartBy WRITE writeStartBy)
    Q_PROPERTY(int ticksMax READ readTicksMax WRITE writeTicksMax)
    Q_PROPERTY(int questionStartByBar READ readStartByBar WRITE writeStartByBar)
public:
    const QMetaObject *assessorMetaObject() const override { return &staticMetaObject; }

    TTappingOptions readOptions() const { return options; }
    void writeOptions(const TTappingOptions &value)
    {
        if (options != value)
            options = value;
    }
    QList<TTapItem> readCorrectTimes() const { return correctTimes; }
    void writeCorrectTimes(const QList<TTapItem> &value)
    {
        if (!tapListsEqual(correctTimes, value))
            correctTimes = value;
    }
    QSharedPointer<TSMF> readQuestionSmf() const { return questionSMF; }
    void writeQuestionSmf(const QSharedPointer<TSMF> &value)
    {
        if (questionSMF != value)
            questionSMF = value;
    }
    int readMinPulses() const { return minPulsesExpected; }
    void writeMinPulses(int value) { minPulsesExpected = value; }
    int readStartBy() const { return ticksMustStartBy; }
    void writeStartBy(int value) { ticksMustStartBy = value; }
    int readTicksMax() const { return ticksMax; }
    void writeTicksMax(int value) { ticksMax = value; }
    int readStartByBar() const { return questionStartByBar; }
    void writeStartByBar(int value) { questionStartByBar = value; }

    TTappingOptions options;
    QList<TTapItem> correctTimes;
    QSharedPointer<TSMF> questionSMF;
    int minPulsesExpected = 0;
    int ticksMustStartBy = 0;
    int ticksMax = 0;
    int questionStartByBar = 0;
};
Q_DECLARE_METATYPE(TSPulTapAssessor)
