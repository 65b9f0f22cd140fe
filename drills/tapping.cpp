/*
 * Records a tapped rhythm and judges it against the expected one. prepare() has to come first: it
 * converts the drill's values to ticks through setup() and loads the drum sounds. addTap() then
 * turns the player's position into a time on the rhythm's own grid, and tappingFinished() tells
 * when to stop. assess() calls analyse(), which merges expected and played taps into one
 * time-ordered list and marks neighbours as pairs, and derives the score from the counts.
 */
#include "drills/tapping.h"

#include "drills/drill.h"
#include "settings/programsettings.h"
#include "sound/audiosystem.h"
#include "sound/midi/mididevices.h"
#include "sound/midi/midiplay.h"
#include "theory/meter.h"

#include <algorithm>

// ---- TTappingOptions

bool TTappingOptions::operator==(const TTappingOptions &o) const
{
    return usingMetronome == o.usingMetronome && bothHands == o.bothHands && tempo == o.tempo
        && allowedErrorTicks == o.allowedErrorTicks && anacrusisTicks == o.anacrusisTicks
        && firstTapTicksAdjust == o.firstTapTicksAdjust && firstTapTicksFactor == o.firstTapTicksFactor
        && ticksPerBar == o.ticksPerBar && ticksPerPulse == o.ticksPerPulse
        && shortestNoteTicks == o.shortestNoteTicks && stopDelayTicks == o.stopDelayTicks
        && expectedTicks == o.expectedTicks && drumNumberLeft == o.drumNumberLeft
        && drumNumberRight == o.drumNumberRight;
}

// ---- TTappingQuestion

QString TTappingQuestion::setup(int timeSig, bool alignToBar, int accuracy, int shortestNote, int lastEventTick,
                                int expected, int drumLeft, bool hands, int anacrusis, int drumRight)
{
    bothHands = hands;
    // An empty return means success. After an error text the fields assigned further down still
    // hold their earlier values.
    if (correctTimes.isEmpty())
        return tr("The generated rhythm to tap is empty or only has rests.");
    const TMeter meter = meterOf(timeSig);
    shortestNoteTicks = shortestNote;
    ticksPerBar = meter.barTicks;
    ticksPerPulse = meter.pulseTicks;
    expectedTicks = expected;
    // The unit to which addTap() rounds the first tap with the metronome: a whole bar, or a beat
    // so that tapping may begin on a later beat.
    firstTapTicksFactor = alignToBar ? meter.barTicks : meter.beatTicks;
    switch (accuracy) {
    case TTapEnums::TRhyTap_Demi: allowedErrorTicks = 32; break;
    case TTapEnums::TRhyTap_DottedDemi: allowedErrorTicks = 48; break;
    case TTapEnums::TRhyTap_Semi: allowedErrorTicks = 64; break;
    case TTapEnums::TRhyTap_DottedSemi: allowedErrorTicks = 96; break;
    case TTapEnums::TRhyTap_Quaver: allowedErrorTicks = 128; break;
    case TTapEnums::TRhyTap_HalfSmallest: allowedErrorTicks = shortestNote / 2; break;
    default: allowedErrorTicks = 0; break;
    }
    // Catches an accuracy outside the cases, and also half of a shortest note of 0 or 1, which
    // rounds to 0.
    if (allowedErrorTicks <= 0)
        return tr("Unknown tapping accuracy.");
    // The list is not assumed to be in time order, so the earliest tap is searched for.
    int first = correctTimes.first().time;
    for (const TTapItem &item : correctTimes)
        first = qMin(first, item.time);
    // Whole bars before the first expected tap: with bars of 1024 ticks, a first tap at 2500 gives
    // 2048. The comparison comes before the division, which guards against a bar length of 0.
    firstTapTicksAdjust = first >= ticksPerBar && ticksPerBar > 0 ? ticksPerBar * (first / ticksPerBar) : 0;
    anacrusisTicks = anacrusis;
    // The pause that ends tapping lasts at least one bar: a last event at 300 gives 812, raised to
    // 1024 in a bar of that length.
    stopDelayTicks = qMax(lastEventTick + 512, ticksPerBar);
    if (bothHands && drumRight <= 0)
        return tr("Right hand drum number not set in the drill.");
    // The cached sound belongs to the old drum number; emptying it makes prepare() load the new
    // one.
    if (drumLeft != drumNumberLeft)
        waveLeft.clear();
    drumNumberLeft = drumLeft;
    if (bothHands && drumRight != drumNumberRight)
        waveRight.clear();
    drumNumberRight = drumRight;
    return QString();
}

void TTappingQuestion::reset()
{
    // The metronome choice, the drum numbers and the loaded sounds are left alone, so the sounds
    // can serve the next question.
    bothHands = false;
    tempo = 90;
    allowedErrorTicks = anacrusisTicks = firstTapTicksAdjust = firstTapTicksFactor = 0;
    ticksPerBar = ticksPerPulse = shortestNoteTicks = stopDelayTicks = expectedTicks = 0;
    correctTimes.clear();
    taps.clear();
    merged.clear();
    counts.clear();
}

void TTappingQuestion::analyse()
{
    // Works on copies, so the analysis can be repeated from unchanged lists. Pairs are sought only
    // between direct neighbours in the merged list: first within the tolerance, then at whatever
    // distance, and what is left becomes missed or extra.
    merged.clear();
    for (TTapItem item : correctTimes) {
        item.question = true;
        merged.append(item);
    }
    for (TTapItem item : taps) {
        item.question = false;
        merged.append(item);
    }
    // At equal times an expected tap sorts before a played one, and then the lower key comes
    // first, which gives the neighbour search a fixed order.
    std::stable_sort(merged.begin(), merged.end(), [](const TTapItem &a, const TTapItem &b) {
        if (a.time != b.time)
            return a.time < b.time;
        if (a.question != b.question)
            return a.question;
        return a.key < b.key;
    });
    for (TTapItem &item : merged)
        item.result = TTapEnums::Tap_Unknown;
    counts.clear();

    const int n = merged.size();
    const int tolerance = allowedErrorTicks;
    // The range checks let the passes ask for the neighbours of the first and last entries.
    auto openTap = [&](int i) {
        return i >= 0 && i < n && !merged[i].question && merged[i].result == TTapEnums::Tap_Unknown;
    };
    auto openExpected = [&](int i) {
        return i >= 0 && i < n && merged[i].question && merged[i].result == TTapEnums::Tap_Unknown;
    };
    auto takePosition = [&](int tap, int expected) {
        merged[tap].drawBarIndex = merged[expected].drawBarIndex;
        merged[tap].drawBarOffset = merged[expected].drawBarOffset;
    };
    // Pairs expected taps with a neighbouring tap within the tolerance.
    auto inTimePass = [&](bool sameKey) {
        for (int i = 0; i < n; ++i) {
            if (!openExpected(i))
                continue;
            const TTapItem &e = merged[i];
            auto fits = [&](int j, bool before) {
                if (!openTap(j) || (sameKey && merged[j].key != e.key))
                    return false;
                // Sorting already puts the previous entry no later and the next no earlier, so one
                // limit is enough. With a tolerance of 64 and a note at 1000, taps from 936 to
                // 1064 fit.
                return before ? merged[j].time >= e.time - tolerance : merged[j].time <= e.time + tolerance;
            };
            const bool prev = fits(i - 1, true);
            const bool next = fits(i + 1, false);
            if (!prev && !next)
                continue;
            // If both neighbours fit, the nearer one is taken, and a tie goes to the earlier.
            // Around a note at 1000, taps at 980 and 1010 give the one at 1010; 990 and 1010 give
            // 990.
            int j = prev ? i - 1 : i + 1;
            if (prev && next && (merged[i + 1].time - e.time) < (e.time - merged[i - 1].time))
                j = i + 1;
            // The wrong side can come only from the pass that ignores keys; with one hand the key
            // does not matter.
            const TTapEnums::TTapResult mark = bothHands && merged[j].key != e.key
                ? TTapEnums::Tap_WrongSide : TTapEnums::Tap_OnTime;
            merged[i].result = mark;
            merged[j].result = mark;
            takePosition(j, i);
        }
    };
    // Matching hands go first. Otherwise a nearer tap of the other hand could take the note and be
    // marked as the wrong side although a tap of the right key also fits.
    if (bothHands)
        inTimePass(true);
    inTimePass(false);
    // Unpaired taps with a neighbouring unpaired expected tap at any distance.
    for (int j = 0; j < n; ++j) {
        if (!openTap(j))
            continue;
        const bool prev = openExpected(j - 1);
        const bool next = openExpected(j + 1);
        if (!prev && !next)
            continue;
        // A tap after its note is late, one before it early, and a tie counts as late. Between
        // notes at 1000 and 1400, a tap at 1150 is 150 from the first and 250 from the second, so
        // it is late for the first.
        bool usePrev = prev;
        if (prev && next)
            usePrev = merged[j].time - merged[j - 1].time <= merged[j + 1].time - merged[j].time;
        const int i = usePrev ? j - 1 : j + 1;
        const TTapEnums::TTapResult mark = usePrev ? TTapEnums::Tap_Late : TTapEnums::Tap_Early;
        merged[i].result = mark;
        merged[j].result = mark;
        takePosition(j, i);
    }
    // Unpaired expected taps with a neighbouring unpaired tap.
    for (int i = 0; i < n; ++i) {
        if (!openExpected(i))
            continue;
        const bool prev = openTap(i - 1);
        const bool next = openTap(i + 1);
        if (!prev && !next)
            continue;
        bool usePrev = prev;
        if (prev && next)
            usePrev = merged[i].time - merged[i - 1].time <= merged[i + 1].time - merged[i].time;
        const int j = usePrev ? i - 1 : i + 1;
        const TTapEnums::TTapResult mark = usePrev ? TTapEnums::Tap_Early : TTapEnums::Tap_Late;
        merged[i].result = mark;
        merged[j].result = mark;
        takePosition(j, i);
    }
    for (TTapItem &item : merged) {
        if (item.result == TTapEnums::Tap_Unknown)
            item.result = item.question ? TTapEnums::Tap_Missed : TTapEnums::Tap_Extra;
        // A pair is counted once, through its tap; an expected entry is counted just when missed.
        // Four notes with three hit on time, one missed and one stray tap give 3 on time, 1 missed
        // and 1 extra.
        if (!item.question)
            counts.add(item.result);
        else if (item.result == TTapEnums::Tap_Missed)
            counts.add(item.result);
    }
}

void TTappingQuestion::assess(QString &result, int &expected, int &incorrect, int &correct, bool &perfect)
{
    analyse();
    result.clear();
    perfect = false;
    expected = correctTimes.size();
    correct = counts.count(TTapEnums::Tap_OnTime);
    incorrect = counts.errors();
    // The text set here is kept by assessAnswer() in place of the general one, and the whole
    // rhythm counts as wrong.
    if (taps.isEmpty()) {
        result = tr("No taps were recorded.");
        incorrect = expected;
        return;
    }
    const bool unknown = std::any_of(merged.cbegin(), merged.cend(), [](const TTapItem &item) {
        return item.result == TTapEnums::Tap_Unknown;
    });
    if (!merged.isEmpty() && !unknown) {
        // Extra taps need their own test because they do not lower the on-time count: four notes
        // hit out of four plus a stray tap is not perfect.
        perfect = correct == expected && counts.count(TTapEnums::Tap_Extra) == 0;
        return;
    }
    result = tr("Internal error occurred during tapping analysis.");
    incorrect = qMax(expected, taps.size());
}

// ---- TDrillTapping

QString TDrillTapping::prepare(int timeSig, bool alignToBar, int accuracy, int shortestNote, int lastEventTick,
                               int expected, int drumLeft, bool hands, int anacrusis, int drumRight)
{
    QString text = setup(timeSig, alignToBar, accuracy, shortestNote, lastEventTick, expected, drumLeft, hands,
                         anacrusis, drumRight);
    if (!text.isEmpty())
        return text;
    // Relies on setup() having just emptied the left sound if its drum changed; a sound still
    // present is reused. The right one is loaded only for two hands and after the left succeeded,
    // so the first error is the one returned.
    if (waveLeft.isEmpty())
        text = TDrill::drumTapWave(waveLeft, drumNumberLeft);
    if (text.isEmpty() && bothHands && waveRight.isEmpty())
        text = TDrill::drumTapWave(waveRight, drumNumberRight);
    return text;
}

TMidiPlay *TDrillTapping::midiPlayer() const
{
    return player ? player : TAudioSystem::instance()->midiPlay();
}

int TDrillTapping::latencyMsecs() const
{
    TMidiPlay *p = midiPlayer();
    TMidiOutput *out = p ? p->output() : nullptr;
    if (!out)
        return 0;
    // The user's adjustment can be negative; 20 with an adjustment of -30 is held at 0.
    const int latency = out->latencyMsecs() + programSettings()->midi_output_latency_adjust;
    return latency > 0 ? latency : 0;
}

int TDrillTapping::tapPosition(int ageMs) const
{
    TMidiPlay *p = midiPlayer();
    if (!p)
        return 0;
    // Age and output latency are both allowed for, so the position matches what was heard at the
    // moment of the tap. A tap 15 ms old with 40 ms latency asks with 55.
    const int t = p->positionTicks(qMax(0, ageMs) + latencyMsecs());
    return t < 0 ? 0 : t;
}

void TDrillTapping::addTap(int key, int ageMs)
{
    const int t = tapPosition(ageMs);
    int time;
    if (usingMetronome) {
        if (!started) {
            started = true;
            // The fallbacks keep the divisor at 1 or more.
            const int unit = firstTapTicksFactor > 0 ? firstTapTicksFactor : qMax(1, ticksPerBar);
            // Rounds down to the start of a unit, then takes off the rhythm's leading bars. With a
            // unit of 1024 and an adjustment of 1024, a tap at 2060 gives an offset of 1024 and a
            // time of 1036, close to a first note expected at 1024.
            int offset = unit * (t / unit) - firstTapTicksAdjust;
            int into = (t - offset) % unit;
            if (into < 0)
                into += unit;
            // A tap just short of the next unit is an early tap for it. With a unit of 1024, a
            // tolerance of 64 and no adjustment, 2000 lies 976 into its unit, beyond 960, so the
            // offset becomes 2048 and the time -48.
            if (into > unit - allowedErrorTicks)
                offset += unit;
            // With an upbeat, time 0 is the start of the upbeat. For a bar and unit of 1024, an
            // upbeat of 256, a tolerance of 64 and no adjustment, a first tap at 800 exceeds 704
            // and gets offset 768, time 32. A tap at 10 is taken as the downbeat: offset -256,
            // time 266.
            if (anacrusisTicks > 0) {
                if (t - offset > ticksPerBar - anacrusisTicks - allowedErrorTicks)
                    offset += ticksPerBar - anacrusisTicks;
                else
                    offset -= anacrusisTicks;
            }
            gridOffset = offset;
            // The end is the expected length after the first tap plus half a second of grace.
            // Without an expected length endTick stays 0, which tappingFinished() ignores.
            if (expectedTicks > 0) {
                TMidiPlay *p = midiPlayer();
                endTick = (p ? p->msecsToTicks(500) : 0) + t + expectedTicks;
            }
        }
        time = t - gridOffset;
        lastTapTick = t;
    } else {
        // Without the metronome the grid is fixed, not set by the first tap. A tap too early for
        // the rhythm sounds but is not recorded: with an adjustment of 2048 and a tolerance of 64,
        // 1900 gives -148 and is dropped, while 2000 gives -48 and is kept.
        time = t - firstTapTicksAdjust;
        if (time < -allowedErrorTicks) {
            playTapSound(key);
            return;
        }
        started = true;
        lastTapTick = t;
    }
    taps.append(TTapItem(time, key == TTapEnums::tkRight ? TTapEnums::tkRight : TTapEnums::tkLeft, false));
    playTapSound(key);
}

bool TDrillTapping::tappingFinished() const
{
    TMidiPlay *p = midiPlayer();
    // Without a player the position is 0 and neither test below can hold. The pause counts only
    // after a recorded tap, so a user who has not begun is not cut off by it.
    const int now = p ? p->positionTicks() : 0;
    if (started && now - lastTapTick > stopDelayTicks)
        return true;
    return endTick > 0 && now >= endTick;
}

QString TDrillTapping::playTapSound(int key)
{
    const bool right = key == TTapEnums::tkRight && bothHands;
    const int drum = right ? drumNumberRight : drumNumberLeft;
    if (programSettings()->midi_output_for_tapping) {
        if (TMidiPlay *p = midiPlayer()) {
            // The note-off ends an earlier stroke of the same drum before it is struck again.
            p->sendNoteOff(10, drum);
            p->sendNoteOn(10, drum);
        }
        return QString();
    }
    const QByteArray &wave = right ? waveRight : waveLeft;
    if (wave.isEmpty()) {
        // Not prepared: prepare reports the missing sound.
        return tr("Tap wave is empty for drum %1").arg(drum);
    }
    // over the question or the metronome, at full volume
    const QString error = TAudioSystem::instance()->playSecondarySound(wave, 1.0f);
    // A fault repeated on tap after tap is logged once, until the error changes.
    if (!error.isEmpty() && error != tapSoundError)
        qWarning("Tap sound: %s", qPrintable(error));
    tapSoundError = error;
    return error;
}

void TDrillTapping::prepareTapSound()
{
    // Nothing to prepare when taps go to MIDI output, when there is no sound, or when this one is
    // ready. The wave is remembered only on success, so a failure is tried again at the next
    // clearTaps().
    if (programSettings()->midi_output_for_tapping || waveLeft.isEmpty() || waveLeft == m_preparedWave)
        return;
    const QString error = TAudioSystem::instance()->prepareSecondarySound(waveLeft);
    if (error.isEmpty())
        m_preparedWave = waveLeft;
    else if (error != tapSoundError)
        qWarning("Tap sound: %s", qPrintable(error));
    tapSoundError = error;
}

void TDrillTapping::clearTaps()
{
    prepareTapSound();
    clearTapState();
}

void TDrillTapping::clearTapState()
{
    taps.clear();
    // Lets the next first tap set a fresh grid and end.
    started = false;
    endTick = 0;
    gridOffset = 0;
    lastTapTick = 0;
}

void TDrillTapping::resetTapping()
{
    // Drops the question along with the taps, whereas clearTaps() keeps the question for another
    // try.
    reset();
    clearTapState();
}

void TDrillTapping::assessAnswer(QString &result, TDrill *drill)
{
    int expected = 0, incorrect = 0, correct = 0;
    bool perfect = false;
    assess(result, expected, incorrect, correct, perfect);
    // A perfect answer leaves the text empty; a more specific text from assess() is not
    // overwritten.
    if (result.isEmpty() && !perfect)
        result = TDrill::incorrectText();
    if (drill)
        drill->setComplexScore(expected, incorrect, correct);
}

TTapMetaTypes registerTapMetaTypes()
{
    // The static initialiser runs once, so later calls return the same ids. Registration lets
    // queued signals carry these types.
    static const TTapMetaTypes ids = [] {
        TTapMetaTypes t;
        t.tapItem = qRegisterMetaType<TTapItem>("TTapItem");
        t.options = qRegisterMetaType<TTappingOptions>("TTappingOptions");
        t.tapList = qRegisterMetaType<QList<TTapItem>>("QList<TTapItem>");
        qRegisterMetaType<QSharedPointer<TTappingOptions>>("QSharedPointer<TTappingOptions>");
        return t;
    }();
    return ids;
}
