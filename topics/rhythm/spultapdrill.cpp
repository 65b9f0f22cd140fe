/*
 * Builds a pulse tapping question, classifies taps and scores the whole attempt. generateQuestion
 * records an extract, derives the pulse length and the limits in ticks, and prepares a second MIDI
 * version with the pulse drummed on it. The tapping object carries the timing rules into the
 * attempt and the recorded taps back out. isAnswerCorrect passes it to assessTaps, which changes
 * its merged list and counts, and createResultWidget then displays those, so marking comes before
 * the result page.
 */
#include "topics/rhythm/spultapdrill.h"

#include <cmath>

#include "drills/levels/levelrhythm.h"
#include "notation/editor/notation.h"
#include "notation/symbols/part.h"
#include "runners/base/resultpage.h"
#include "settings/programsettings.h"
#include "theory/rhythmgenerator.h"
#include "theory/timesig.h"
#include "topics/rhythm/spultaplevel.h"

namespace {

// Rounds to the nearest pulse, with halves going up: tick 384 with a pulse of 256 gives 2. floor
// keeps this right for negative ticks, where -200 gives -1, while plain truncation would give 0.
// The pulse must not be zero.
int nearestPulse(int tick, int pulse)
{
    return int(std::floor(double(tick) / pulse + 0.5));
}

} // namespace

TSPulTapDrill::TSPulTapDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    registerTapMetaTypes();
    resetQuestion();
}

TSPulTapLevel *TSPulTapDrill::pulTapLevel() const
{
    return qobject_cast<TSPulTapLevel *>(currentTopicLevel());
}

void TSPulTapDrill::resetQuestion()
{
    question = TRhythmQuestion();
    question.timeSignature = TTimeSigClass::ts44;
    staffLines = 5;
    startByInstruction.clear();
    instruction.clear();
    extractSmf.clear();
    pulseSmf.clear();
    startByBar = 0;
    tapCutOff = ticksMax = ticksMustStartBy = pulsesPerBar = minPulsesExpected = 0;
    tapping.resetTapping();
}

// Works out the pulse in ticks, with 1024 ticks to a whole note. A missing beat count or beat type
// is taken as 4.
void TSPulTapDrill::pulseOf(int timeSig, int &ticksPerPulse, int &perBar, int &ticksPerBar)
{
    const TTimeSigItem &item = timeSigData().timeSigItem(timeSig);
    const int n = item.beatCount > 0 ? item.beatCount : 4;
    const int d = item.beatType > 0 ? item.beatType : 4;
    ticksPerBar = n * 1024 / d;
    // Metres whose count is a multiple of three, from six up, are felt in groups of three: 6/8 has
    // 2 pulses of 384 ticks in a bar of 768. 3/4 fails the first test and keeps 3 pulses of 256,
    // and 7/8 has 7 pulses of 128.
    if (n >= 4 && n % 3 == 0) {
        perBar = n / 3;
        ticksPerPulse = 3 * 1024 / d;
    } else {
        perBar = n;
        ticksPerPulse = 1024 / d;
    }
}

// An empty result means that the question is ready; any other text is an error. The old question
// is cleared first, so a failure cannot leave its extract or taps in place.
QString TSPulTapDrill::generateQuestion()
{
    TSPulTapLevel *level = pulTapLevel();
    resetQuestion();
    if (!level || level->rhythm.timeSigItems.isEmpty())
        return QStringLiteral("TSPulTapTopic.generateQuestion: No time sigs to choose from.");
    startByBar = level->startByBar;
    const TLevelRhythmTimeSig *row = level->rhythm.randomTimeSig();
    question.timeSignature = row->timeSig;
    pickBeatGrouping(drillOptions, row->timeSig, question.beamingText, question.groupingText);
    question.melodic = row->pickOption();
    question.tempo = row->randomTempo();
    TRhythmGenerator rhythm;
    row->setGeneratorOptions(rhythm, question.melodic);
    if (!rhythm.generate())
        return QStringLiteral("TSPulTapTopic.generateQuestion: Unable to generate rhythm. ") + rhythm.log;
    const QString error = recordRhythmQuestion(rhythm, question, extractSmf, drillOptions, false, -1, false);
    if (!error.isEmpty())
        return error;
    staffLines = question.melodic ? 5 : 1;
    int pulse = 0, barTicks = 0;
    pulseOf(question.timeSignature, pulse, pulsesPerBar, barTicks);
    tapping.ticksPerPulse = pulse;
    tapping.ticksPerBar = barTicks;
    ticksMax = question.barCount * barTicks;
    // Tapping ends half a pulse before the end of the extract: four bars of 4/4 last 4096 ticks,
    // so the cut-off is 3968.
    tapCutOff = ticksMax - pulse / 2;
    // The copy is made before the progress callbacks are added to extractSmf below, so pulseSmf
    // does not carry them. The drummed pulse in turn stays out of the extract that the student
    // hears.
    extractSmf.assignTo(pulseSmf);
    TMidiCountInRequest request;
    request.metronomeBars = -question.barCount;
    request.otherNote = drillOptions.drumNumberTap;
    request.accentNote = drillOptions.drumNumberTap;
    request.emphasise = true;
    pulseSmf.addCountIn(request);
    // The size of correctTimes later tells assessTaps how many pulses the extract has.
    pulseSmf.addBeatEvents(tapping.correctTimes, 10, TTapEnums::tkLeft);
    // The number of ticks in 100 ms, taking the tempo as pulses per minute: a pulse of 256 at
    // tempo 60 gives 25600 / 1000, cut to 25. qMax prevents a division by zero.
    const int interval = int(pulse * 100 / (60000.0 / qMax(1, question.tempo)));
    if (interval > 0)
        extractSmf.addProgressCallbacks(interval);
    startByInstruction = startByText();
    instruction = tr("Tap the pulse while the extract is playing.");
    tapping.usingMetronome = false;
    tapping.tempo = question.tempo;
    tapping.shortestNoteTicks = int(question.playNotes.shortestRun());
    // The tolerance depends on the shortest note as well as on the level's accuracy, so
    // shortestNoteTicks has to be set first.
    tapping.allowedErrorTicks = accuracyTolerance(row->accuracy, tapping.shortestNoteTicks);
    if (tapping.allowedErrorTicks <= 0)
        return QStringLiteral("TSPulTapTopic.setFromTempo: Unhandled accuracy.");
    // For startByBar 3 in 4/4 the limit is 2 * 1024 = 2048 ticks, and 8 pulses go by before it.
    ticksMustStartBy = (startByBar - 1) * barTicks;
    minPulsesExpected = (startByBar - 1) * pulsesPerBar;
    tapping.drumNumberLeft = drillOptions.drumNumberTap;
    tapping.endTick = tapCutOff;
    return drumTapWave(tapping.waveLeft, drillOptions.drumNumberTap);
}

QString TSPulTapDrill::startByText() const
{
    return startByBar > 0 ? tr("Begin tapping before the start of bar %1.").arg(startByBar) : QString();
}

// Judges one tap from its own time and that of the tap before it; a negative previousTick means
// there was none. With a pulse of 256 and a tolerance of 40, a first tap at 520 lies 8 ticks from
// pulse 2 and is on time. If the previous tap was at 500, it already took pulse 2, so the tap at
// 520 is extra.
TTapEnums::TTapResult TSPulTapDrill::classifyTap(int tick, int previousTick, bool position) const
{
    const int p = tapping.ticksPerPulse;
    const int a = tapping.allowedErrorTicks;
    if (p <= 0)
        return TTapEnums::Tap_Unknown;
    const int n = nearestPulse(tick, p);
    const int m = previousTick >= 0 ? nearestPulse(previousTick, p) : -1;
    if (!position && std::abs(tick - n * p) < a)
        return previousTick < 0 || n != m ? TTapEnums::Tap_OnTime : TTapEnums::Tap_Extra;
    if (previousTick < 0)
        return TTapEnums::Tap_Extra;
    // Off the pulse, a gap longer than one pulse plus the tolerance means that a pulse was
    // skipped; a shorter gap means a surplus tap.
    if (std::abs(tick - previousTick) > a + p)
        return TTapEnums::Tap_Missed;
    return TTapEnums::Tap_Extra;
}

// Works on its arguments alone and returns an empty string for a correct attempt, otherwise the
// first fault found. The three score values are set before any return, so a failed attempt still
// gets a score.
QString TSPulTapDrill::assessTaps(TTappingQuestion &t, int &expected, int &incorrect, int &correct,
                                  int minPulsesExpected, int ticksMustStartBy, int ticksMax, int startByBar)
{
    t.bothHands = false;
    t.analyse();
    correct = 0;
    if (t.taps.isEmpty()) {
        // Without taps, the pulses before the starting limit are all expected and all wrong.
        expected = incorrect = minPulsesExpected;
        // The extract stops at the limit: the review counts the pulses the
        // score counts, not those of the whole extract.
        for (int i = t.merged.size() - 1; i >= 0; --i)
            if (t.merged.at(i).question && t.merged.at(i).time >= ticksMustStartBy)
                t.merged.removeAt(i);
        t.counts.set(TTapEnums::Tap_Missed, qMax(0, expected));
        return tr("There were no taps recorded before the start of bar %1 of the extract.").arg(startByBar);
    }
    // Pulses before the first tap are not held against the answer.
    while (!t.merged.isEmpty() && t.merged.first().question
           && t.merged.first().result == TTapEnums::Tap_Missed) {
        // The item and its count go together, so the list on the result page agrees with the
        // totals.
        t.merged.removeFirst();
        if (t.counts.count(TTapEnums::Tap_Missed) > 0)
            t.counts.set(TTapEnums::Tap_Missed, t.counts.count(TTapEnums::Tap_Missed) - 1);
    }
    const int p = qMax(1, t.ticksPerPulse);
    const int a = t.allowedErrorTicks;
    int first = t.taps.first().time, last = first;
    for (const TTapItem &tap : t.taps) {
        first = qMin(first, tap.time);
        last = qMax(last, tap.time);
    }
    // Pulses before the first tap are taken off the expected number. With 16 pulses of 256 and a
    // tolerance of 40, a first tap at 530 gives k = 2 and 14 expected. A first tap at 740 lies
    // past 768 - 40 = 728, so it belongs to the next pulse and 13 are expected.
    const int k = first / p;
    expected = t.correctTimes.size() - k - (p * (k + 1) - a < first ? 1 : 0);
    correct = t.counts.count(TTapEnums::Tap_OnTime);
    incorrect = t.counts.errors();
    if (first > ticksMustStartBy + a)
        return tr("You must start tapping before the start of bar %1 of the extract.").arg(startByBar);
    // The last tap may lie up to one and a half pulses from the end. With 4096 ticks and a pulse
    // of 256 the margin is 384: a last tap at 3840 passes and one at 3584 fails.
    if (std::abs(ticksMax - last) > p * 3 / 2)
        return tr("You stopped tapping before the extract was complete.") + QLatin1Char('\n')
            + tr("You must tap the pulse until the end of the extract.");
    // Taps and pulses share this list in which question marks the pulses; the first fault in list
    // order decides the message.
    for (const TTapItem &item : t.merged) {
        if (!item.question) {
            switch (item.result) {
            case TTapEnums::Tap_OnTime:
                break;
            case TTapEnums::Tap_Early:
            case TTapEnums::Tap_Late:
            case TTapEnums::Tap_Extra:
                return tr("You tapped between pulses.");
            default:
                return tr("Internal error - unexpected result = %1").arg(int(item.result));
            }
        } else if (item.result == TTapEnums::Tap_Missed) {
            return tr("You missed tapping at least one pulse.");
        }
    }
    return QString();
}

QString TSPulTapDrill::isAnswerCorrect()
{
    int expected = 0, incorrect = 0, correct = 0;
    const QString result = assessTaps(tapping, expected, incorrect, correct, minPulsesExpected, ticksMustStartBy,
                                      ticksMax, startByBar);
    // The score is recorded whether or not there is a fault.
    setComplexScore(expected, incorrect, correct);
    return result;
}

TResultForm *TSPulTapDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = resultFormFor(this, parent);
    // The long bars of 9/8 and 12/8 get a page a quarter wider, for instance 1000 pixels instead
    // of 800.
    if (question.timeSignature == TTimeSigClass::ts98 || question.timeSignature == TTimeSigClass::ts128)
        page->resize(page->width() * 5 / 4, page->height());
    page->setShowMessageForCorrectVisible(true);
    page->showSingleNotationPage(question.timeSignature, question.beamingText, question.groupingText);
    TNotation *score = page->singleNotation();
    page->setSingleNotationContent(QString(), &question.playNotes, question.clef,
                                   question.key.accidentals() * (question.key.sharps() ? 1 : -1),
                                   question.key.keyTonality, staffLines);
    page->setTappingResults(tapping.merged, tapping.counts);
    page->setQuestionPlayback(score, -1);
    page->relayout();
    page->setAnswerLists(nullptr, &pulseSmf, nullptr, true);
    return page;
}

bool TSPulTapDrill::fillQuestion(Question &q, TDrillAssessor *assessor)
{
    q.instructions = tr("Tap the pulse while the extract is playing.");
    q.instructions2 = startByInstruction;
    q.submitLabel = tr("Tap");
    q.submitEnabled = false;
    q.startLabel = tr("Play");
    q.tapping.reset(new TTappingOptions(tapping.options()));
    // This score shows the time signature on one line without a clef, and no notes are put into
    // it. The full rhythm goes only to the assessor below.
    QSharedPointer<TNotationScore> sig(new TNotationScore);
    prepareRhythmScore(*sig, question.timeSignature, question.beamingText, question.groupingText, 1, rhyClefNone, 1,
                       false);
    q.notation = sig;
    q.playSMF.reset(new TSMF);
    extractSmf.assignTo(*q.playSMF);
    // Another type of assessor is skipped and the question still counts as filled.
    if (auto *a = dynamic_cast<TSPulTapAssessor *>(assessor)) {
        a->fillFromDrill(*this);
        QSharedPointer<TNotationScore> score(new TNotationScore);
        prepareRhythmScore(*score, question.timeSignature, question.beamingText, question.groupingText, 0,
                           question.clef, staffLines, false);
        if (TNotationPart *part = score->partAt(0))
            part->setPlayNotes(question.playNotes, score.data(), 0, part->stemDirections.dirs[0], true);
        score->relayout();
        a->notation = score;
        a->tempo = question.tempo;
        // From here on the assessor receives the values that isAnswerCorrect passes to assessTaps,
        // so a new argument there needs a matching field here.
        a->writeOptions(tapping.options());
        a->writeCorrectTimes(tapping.correctTimes);
        QSharedPointer<TSMF> pulses(new TSMF);
        pulseSmf.assignTo(*pulses);
        a->writeQuestionSmf(pulses);
        a->writeMinPulses(minPulsesExpected);
        a->writeStartBy(ticksMustStartBy);
        a->writeTicksMax(ticksMax);
        a->writeStartByBar(startByBar);
    }
    return true;
}
