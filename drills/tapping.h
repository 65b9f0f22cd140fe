#pragma once
// The tapping engine shared by every tapping drill: the expected and the
// student's taps, timing of taps on the MIDI player's clock, tap sounds, the
// end of tapping, and the analysis that marks each tap.

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>

#include "theory/tapresult.h"

class TDrill;
class TMidiPlay;

class TTappingOptions
{
    Q_GADGET
    Q_PROPERTY(bool usingMetronome MEMBER usingMetronome)
    Q_PROPERTY(bool bothHands MEMBER bothHands)
    Q_PROPERTY(int tempo MEMBER tempo)
    Q_PROPERTY(int allowedErrorTicks MEMBER allowedErrorTicks)
    Q_PROPERTY(int anacrusisTicks MEMBER anacrusisTicks)
    Q_PROPERTY(int firstTapTicksAdjust MEMBER firstTapTicksAdjust)
    Q_PROPERTY(int firstTapTicksFactor MEMBER firstTapTicksFactor)
    Q_PROPERTY(int ticksPerBar MEMBER ticksPerBar)
    Q_PROPERTY(int ticksPerPulse MEMBER ticksPerPulse)
    Q_PROPERTY(int shortestNoteTicks MEMBER shortestNoteTicks)
    Q_PROPERTY(int stopDelayTicks MEMBER stopDelayTicks)
    Q_PROPERTY(int expectedTicks MEMBER expectedTicks)
    Q_PROPERTY(int drumNumberLeft MEMBER drumNumberLeft)
    Q_PROPERTY(int drumNumberRight MEMBER drumNumberRight)
public:
    bool usingMetronome = true;
    bool bothHands = false;
    int tempo = 90;
    int allowedErrorTicks = 0;
    int anacrusisTicks = 0;
    int firstTapTicksAdjust = 0;
    int firstTapTicksFactor = 0;
    int ticksPerBar = 0;
    int ticksPerPulse = 0;
    int shortestNoteTicks = 0;
    int stopDelayTicks = 0;
    int expectedTicks = 0;
    int drumNumberLeft = 0;
    int drumNumberRight = 0;

    bool operator==(const TTappingOptions &o) const;
    bool operator!=(const TTappingOptions &o) const { return !(*this == o); }
};
Q_DECLARE_METATYPE(TTappingOptions)
Q_DECLARE_METATYPE(QSharedPointer<TTappingOptions>)

// The expected taps of a question, the student's taps and their analysis.
class TTappingQuestion : public TTappingOptions
{
    Q_GADGET
    Q_DECLARE_TR_FUNCTIONS(TTappingQuestion)
    Q_PROPERTY(QList<TTapItem> correctTimes MEMBER correctTimes)
public:
    TTappingQuestion() = default;
    virtual ~TTappingQuestion() = default;

    // The expected taps must be filled before. An error text, empty on success.
    QString setup(int timeSig, bool alignToBar, int accuracy, int shortestNoteTicks, int lastEventTick,
                  int expectedTicks, int drumLeft, bool bothHands, int anacrusisTicks, int drumRight);
    void reset();
    void analyse();
    // Marks the taps; result is empty when the taps could be judged.
    void assess(QString &result, int &expected, int &incorrect, int &correct, bool &perfect);
    TTappingOptions options() const { return *this; }

    QList<TTapItem> correctTimes;       // expected taps
    QList<TTapItem> taps;               // the student's taps
    QList<TTapItem> merged;             // both, sorted and marked by analyse
    TTapResultCounts counts;
    QByteArray waveLeft;
    QByteArray waveRight;
};

// A tapping question while the student taps.
class TDrillTapping : public TTappingQuestion
{
    Q_DECLARE_TR_FUNCTIONS(TDrillTapping)
public:
    QString prepare(int timeSig, bool alignToBar, int accuracy, int shortestNoteTicks, int lastEventTick,
                    int expectedTicks, int drumLeft, bool bothHands, int anacrusisTicks, int drumRight);
    // A tap of the student that happened ageMs milliseconds ago.
    void addTap(int key, int ageMs = 0);
    bool tappingFinished() const;
    // Empty when the tap sounded; a failure to play is also kept in
    // tapSoundError and logged once.
    QString playTapSound(int key);
    // Opens the wave output's second stream for the tap sounds, so that the
    // first tap sounds at once (nothing with MIDI tap sounds).
    void prepareTapSound();
    // Clears the taps and readies the tap sound.
    void clearTaps();
    void resetTapping();
    // assess; an imperfect tapping with no message is "Incorrect.". Sets the
    // drill's complex score.
    void assessAnswer(QString &result, TDrill *drill);
    // Milliseconds by which taps are timed earlier: the output's latency
    // plus "program/midi_output_latency_adjust"; 0 without an open output.
    int latencyMsecs() const;
    // The player position ageMs before now, less the latency, at least 0.
    int tapPosition(int ageMs) const;
    TMidiPlay *midiPlayer() const;
    bool hasFirstTap() const { return started; }

    // The player taps are timed on; none is the audio system's.
    TMidiPlay *player = nullptr;
    bool started = false;
    int endTick = 0;
    int gridOffset = 0;
    int lastTapTick = 0;
    // The error of the last tap sound that failed (told once), empty while they play.
    QString tapSoundError;

private:
    void clearTapState();
    QByteArray m_preparedWave;
};

// Registers "TTapItem", "TTappingOptions" and "QList<TTapItem>" once; the
// identifiers stay the same on later calls.
struct TTapMetaTypes {
    int tapItem = 0;
    int options = 0;
    int tapList = 0;
};
TTapMetaTypes registerTapMetaTypes();
