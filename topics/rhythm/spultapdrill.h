#pragma once

#include "drills/drill.h"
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

    void resetQuestion();
    TSPulTapLevel *pulTapLevel() const;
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
