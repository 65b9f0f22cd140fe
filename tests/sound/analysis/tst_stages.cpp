// The numeric stages of the microphone analysis on synthesised frames.

#include "sound/analysis/dsp.h"
#include "sound/analysis/notedetector.h"
#include "sound/analysis/onsetdetector.h"
#include "sound/analysis/pitchrefiner.h"
#include "sound/analysis/pitchtracker.h"
#include "tests/support/testsignals.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>

using namespace dsp;

// One (note, on) pair for each noteChanged signal, in the order sent. The alias is needed for the
// macro below it, since the comma inside QPair<int, bool> would otherwise split the macro's
// argument in two.
typedef QList<QPair<int, bool>> TNoteEvents;
Q_DECLARE_METATYPE(TNoteEvents)

class TestStages : public QObject
{
    Q_OBJECT

private:
    // A start index lets a test compare only the events since its last check, without clearing the
    // spy.
    static TNoteEvents events(const QSignalSpy &spy, int from = 0)
    {
        TNoteEvents out;
        for (int i = from; i < spy.count(); ++i)
            out << qMakePair(spy.at(i).at(0).toInt(), spy.at(i).at(1).toBool());
        return out;
    }
    // The detector needs its rate and frame size before it finds anything; levelGate() shows that
    // without a start even a clear tone gives 0.
    static CNoteDetector startedDetector()
    {
        CNoteDetector d;
        d.start(44100.0f, 4096);
        return d;
    }

private slots:
    void transforms();
    void vectorOperations();
    void windowsAndConversions();

    void acceptsHarmonicTones_data();
    void acceptsHarmonicTones();
    void refusesSinesAndNoise();
    void levelGate();
    void neverAcceptsOutsideRange();
    void rangeWeightsAndClamping();

    void onsetTimes();
    void onsetGap_data();
    void onsetGap();
    void onsetAtCallEnd();
    void onsetShortFirstCall();

    void refinerPassesNonNotes();
    void refinesSine_data();
    void refinesSine();
    void findPeakInterpolates();

    void medianFilter_data();
    void medianFilter();
    void trackerOnAndOff();
    void trackerUnvoicedGap();
    void trackerRestrikesSameNote();
    void trackerExpectedLengthSplits();
    void trackerStopEndsNote();
};

void TestStages::transforms()
{
    TFloat32Vect impulse(8, 0.0f);
    impulse[0] = 1.0f;
    // An impulse has the same value in every bin, so the scaling is directly visible: dir -1
    // leaves 1, dir +1 divides by the length and leaves 1 / 8. The result has all 8 bins, not only
    // the first half.
    const TComplexVect forward = realFft(impulse, -1);
    const TComplexVect scaled = realFft(impulse, +1);
    QCOMPARE(forward.size(), 8);
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(forward.at(i), std::complex<float>(1.0f, 0.0f));
        QCOMPARE(scaled.at(i), std::complex<float>(0.125f, 0.0f));
    }
    // The stages' pair: dir +1 forward (scaled), dir -1 back.
    const TFloat32Vect signal = TTestSignals::noise(64, 1.0f, 3);
    // The forward transform has already divided by 64, so the way back must not scale again. Using
    // the same direction twice would not return the signal.
    const TFloat32Vect back = realPart(complexFft(realFft(signal, +1), -1));
    for (int i = 0; i < 64; ++i)
        QVERIFY(std::fabs(back.at(i) - signal.at(i)) < 1e-5f);
    float order[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    bitReverse(order, 8);
    // Each value moves to the index with its three bits reversed: 1 is 001 and goes to 100, index
    // 4, while 3 is 011 and goes to 110, index 6.
    QCOMPARE(QVector<float>(order, order + 8), (QVector<float>{0, 4, 2, 6, 1, 5, 3, 7}));
    float two[2] = {0, 1};
    bitReverse(two, 2);
    // With one index bit nothing moves; this is the smallest size that has any order.
    QCOMPARE(two[1], 1.0f);
    // A sine of bin 3 shows in bins 3 and 61 only.
    const TFloat32Vect power = powerSpectrum(realFft(TTestSignals::sine(44100.0 * 3 / 64, 64, 1.0f), +1));
    // Three whole periods fit into 64 samples, so nothing leaks into bin 4. After scaling,
    // amplitude 1 leaves 0.5 in bin 3 and in its mirror 64 - 3, and 0.5 squared is 0.25, just
    // above the limit used here.
    QVERIFY(power.at(3) > 0.2f && power.at(61) > 0.2f);
    QVERIFY(power.at(4) < 1e-6f);
}

void TestStages::vectorOperations()
{
    // With an even count the upper of the two middle values is taken: sorted 1, 2, 3, 4 gives 3,
    // not the average 2.5. The result is therefore always one of the inputs.
    QCOMPARE(median({4, 1, 3, 2}), 3.0f);
    QCOMPARE(median({3, 1, 2, 5, 4}), 3.0f);
    const TFloat32Vect a{1, 2, 4, 8, 16};
    // The end is exclusive and both ends are clamped to the vector: -2 to 3 adds 1 + 2 + 4, and 3
    // to 99 adds 8 + 16.
    QCOMPARE(rangeSum(a, -2, 3), 7.0f);
    QCOMPARE(rangeSum(a, 5, 5), 0.0f);
    QCOMPARE(rangeSum(a, 3, 99), 24.0f);
    QCOMPARE(mean(TFloat32Vect()), 0.0f);
    // The lowest float is the answer for an empty vector, so that any finite value compares at
    // least as large.
    QCOMPARE(maxValue(TFloat32Vect()), -3.4028235e38f);
    QCOMPARE(maxAbs({1, -5, 3}), 5.0f);
    float previous = 0.0f;
    QCOMPARE(difference({1, 3, 6}, previous), (TFloat32Vect{1, 2, 3}));
    // The last sample of one call is kept in previous for the next: 10 - 6 is 4. Without it every
    // block would begin with a false jump.
    QCOMPARE(difference({10, 11}, previous), (TFloat32Vect{4, 1}));

    TFloat32Vect window(4096);
    for (int i = 0; i < window.size(); ++i)
        window[i] = float(i);
    TFloat32Vect half(2048, -1.0f);
    pushBlock(window, half);
    // The window keeps its size: the older half moves to the front, and the 2048 new values fill
    // the back.
    QCOMPARE(window.at(0), 2048.0f);
    QCOMPARE(window.at(2047), 4095.0f);
    QCOMPARE(window.at(2048), -1.0f);
    TFloat32Vect big(5000);
    for (int i = 0; i < big.size(); ++i)
        big[i] = float(i);
    pushBlock(window, big);
    QCOMPARE(window.size(), 4096);
    // A block longer than the window replaces it completely, and only its last 4096 values stay:
    // 5000 - 4096 is 904.
    QCOMPARE(window.first(), 904.0f);
    QCOMPARE(window.last(), 4999.0f);
    TFloat32Vect five{1, 2, 3, 4, 5};
    pushValue(five, 9);
    QCOMPARE(five, (TFloat32Vect{2, 3, 4, 5, 9}));
}

void TestStages::windowsAndConversions()
{
    const TFloat32Vect w = blackmanWindow(32);
    QVERIFY(std::fabs(w.first()) < 1e-6f && std::fabs(w.last()) < 1e-6f);
    const int peak = int(std::max_element(w.begin(), w.end()) - w.begin());
    // An even length has no middle sample, so the two beside the centre are equal but for
    // rounding, and either may be the maximum.
    QVERIFY(peak == 15 || peak == 16);
    QVERIFY(std::fabs(w.at(15) - w.at(16)) < 1e-6f);
    QCOMPARE(midiToHz(69), 440.0f);
    QVERIFY(std::fabs(midiToHz(60) - 261.63f) < 0.01f);
    QCOMPARE(hzToMidi(440), 69.0f);
    // 466.16 Hz is one semitone above 440. The conversion returns fractions of a note, so it is
    // compared with a tolerance instead of being rounded.
    QVERIFY(std::fabs(hzToMidi(466.16f) - 70.0f) < 0.001f);
}

void TestStages::acceptsHarmonicTones_data()
{
    QTest::addColumn<int>("note");
    for (int n : {45, 57, 60, 69, 76, 81})
        QTest::addRow("%d", n) << n;
}

void TestStages::acceptsHarmonicTones()
{
    QFETCH(int, note);
    CNoteDetector d = startedDetector();
    // One frame is enough for these notes; no earlier frame has to be seen first.
    QCOMPARE(d.detect(TTestSignals::harmonicTone(note, 4096)), note);
    QVERIFY2(d.peakToWide() > 40 && d.peakToWide() < 75, qPrintable(QString::number(d.peakToWide())));
    QVERIFY2(d.peakToClose() > 10, qPrintable(QString::number(d.peakToClose())));
    QVERIFY(std::fabs(d.rms() - 0.25f) < 0.05f);
}

void TestStages::refusesSinesAndNoise()
{
    CNoteDetector d = startedDetector();
    // The detector's answers are a note number, 0 for too quiet, and -1 for sound without a note.
    // A pure sine at the exact pitch of note 69 belongs to the last group, because it has no
    // harmonics.
    QCOMPARE(d.detect(TTestSignals::sine(440.0, 4096, 0.5f)), -1);
    // Noise: seeds 2 and 4; other seeds can pass one frame's rules, which the
    // median filter and tracker then keep from making a note (see the analyser test).
    QCOMPARE(d.detect(TTestSignals::noise(4096, 0.3f, 2)), -1);
    QCOMPARE(d.detect(TTestSignals::noise(4096, 0.3f, 4)), -1);
    // A not-a-number frame is sound without a note, never a crash.
    TSignal broken(4096, 0.2f);
    broken[100] = std::numeric_limits<float>::quiet_NaN();
    // Comparisons with a not-a-number value are false, so it depends on how a rule is written
    // whether the frame passes. Either 0 or -1 is accepted here, but no note.
    QVERIFY(d.detect(broken) <= 0);
}

void TestStages::levelGate()
{
    CNoteDetector d = startedDetector();
    // A constant frame of 0.01 is too quiet to be examined. Its rms is still reported, while both
    // peak ratios stay at 0 because no peak was looked for.
    QCOMPARE(d.detect(TSignal(4096, 0.01f)), 0);
    QCOMPARE(d.peakToWide(), 0.0f);
    QCOMPARE(d.peakToClose(), 0.0f);
    QCOMPARE(d.rms(), 0.01f);
    // After reset the rate is gone: nothing is detected until start.
    d.reset();
    QCOMPARE(d.detect(TTestSignals::harmonicTone(60, 4096)), 0);
}

void TestStages::neverAcceptsOutsideRange()
{
    // Tones above 84, and 71..84 when only k = 8 could find them, never come back.
    for (int note : {86, 90, 95}) {
        CNoteDetector d = startedDetector();
        const TSignal tone = TTestSignals::harmonicTone(note, 8192);
        // The first frame's answer is left unchecked; it only gives the second one a predecessor.
        // A lower note, 0 or -1 all pass, since the test is only about results above 84.
        d.detect(tone.mid(0, 4096));
        const int got = d.detect(tone.mid(4096));
        QVERIFY2(got < 85, qPrintable(QString::number(got)));
    }
}

void TestStages::rangeWeightsAndClamping()
{
    CNoteDetector d = startedDetector();
    QCOMPARE(d.weight(40), 1.0f);
    d.setRange(45, 72);
    QCOMPARE(d.preferredLow(), 45u);
    QCOMPARE(d.preferredHigh(), 72u);
    QCOMPARE(d.weight(45), 1.0f);
    QCOMPARE(d.weight(72), 1.0f);
    // Outside the preferred range the weight drops by 1/24 for each semitone: 39 is 6 below 45 and
    // gets 1 - 6/24, or 0.75; 84 is 12 above 72 and gets 0.5; 36 is 9 below and gets 0.625.
    QCOMPARE(d.weight(39), 0.75f);
    QCOMPARE(d.weight(84), 0.5f);
    QVERIFY(qAbs(d.weight(36) - 0.625f) < 1e-6f);
    // Scores follow the weights: the same tone scores less outside.
    const TSignal low = TTestSignals::harmonicTone(40, 8192);
    d.detect(low.mid(0, 4096));
    d.detect(low.mid(4096));
    const float weighted = d.score(40);
    d.setRange(36, 84);
    QCOMPARE(d.preferredLow(), 36u);
    QCOMPARE(d.preferredHigh(), 84u);
    // No frame was fed since the first reading, so the wider range alone raises the score: note 40
    // had a weight of 1 - 5/24 and now has 1.
    QVERIFY(weighted < d.score(40));
    // Out-of-range ends are clamped; an empty range changes nothing.
    d.setRange(30, 90);
    QCOMPARE(d.preferredLow(), 36u);
    QCOMPARE(d.preferredHigh(), 84u);
    d.setRange(60, 60);
    // An empty or reversed range leaves both ends as they were, instead of swapping or joining
    // them.
    QCOMPARE(d.preferredLow(), 36u);
    d.setRange(70, 50);
    QCOMPARE(d.preferredHigh(), 84u);
}

// Feeds the signal in pieces shaped like the analyser's input, a whole frame first and then one
// hop at a time, and returns the onset times in milliseconds. The queue is drained after every
// call because one call can find more than one onset. The last piece may be shorter, since mid()
// stops at the end of the signal.
static QList<int> onsetTimesOf(const TSignal &signal, int chunk = 2048, int first = 4096)
{
    COnsetDetector d;
    d.start(44100.0f);
    QList<int> times;
    int at = 0;
    while (at < signal.size()) {
        const int n = at == 0 ? first : chunk;
        d.process(signal.mid(at, n));
        at += n;
        int t;
        float level;
        while (d.nextOnset(t, level))
            times << t;
    }
    return times;
}

void TestStages::onsetTimes()
{
    COnsetDetector d;
    int t = 7;
    float level = 3.0f;
    // The values set above are deliberately not zero: an empty queue must return false and also
    // clear both outputs, so no old time or level remains.
    QVERIFY(!d.nextOnset(t, level));
    QCOMPARE(t, 0);
    QCOMPARE(level, 0.0f);
    QCOMPARE(onsetTimesOf(TTestSignals::claps({44100}, 44100 * 2)), QList<int>{1000});
    // A clap at sample 4410 lies in the second call's reach but close to the start, and is still
    // timed from the beginning of the recording.
    QCOMPARE(onsetTimesOf(TTestSignals::claps({4410}, 44100)), QList<int>{100});
    QCOMPARE(onsetTimesOf(TTestSignals::silence(44100)), QList<int>());
    // Over a loud steady tone the threshold rises: a faint clap no longer
    // passes, a loud one does.
    TSignal loud = TTestSignals::sine(441.0, 44100 * 2, 0.6f);
    TTestSignals::mix(loud, TTestSignals::claps({44100}, 44100 * 2, 0.05f));
    const QList<int> times = onsetTimesOf(loud);
    // Only the 200 ms around the faint clap are examined, because the start of the loud tone may
    // count as an onset of its own.
    QVERIFY(std::none_of(times.begin(), times.end(), [](int t) { return t > 900 && t < 1100; }));
    COnsetDetector steady;
    steady.start(44100.0f);
    for (int at = 0; at < 44100; at += 2048)
        steady.process(loud.mid(at, 2048));
    QVERIFY(steady.threshold() > 0.01f);
    // The threshold is a multiple of the average rise, which is what lets it follow the loudness
    // of the background.
    QCOMPARE(steady.threshold(), 20.0f * steady.meanRise());
    // The background carries over to the next recording.
    steady.start(44100.0f);
    QVERIFY(steady.threshold() > 0.01f);
}

void TestStages::onsetGap_data()
{
    QTest::addColumn<int>("gap");
    QTest::addColumn<int>("onsets");
    // 2205 samples are 50 ms and count as one event; 6615 samples are 150 ms and count as two. The
    // shortest gap that separates two claps lies somewhere between them.
    QTest::newRow("50 ms") << 2205 << 1;
    QTest::newRow("150 ms") << 6615 << 2;
}

void TestStages::onsetGap()
{
    QFETCH(int, gap);
    QFETCH(int, onsets);
    QCOMPARE(onsetTimesOf(TTestSignals::claps({22050, 22050 + gap}, 44100)).size(), onsets);
}

void TestStages::onsetAtCallEnd()
{
    // A clap in the last energy frames of the first call.
    const int clap = 4096 - 5 * 16;
    COnsetDetector d;
    d.start(44100.0f);
    const TSignal s = TTestSignals::claps({clap}, 8192);
    d.process(s.mid(0, 4096));
    int t;
    float level;
    // The clap begins 80 samples before the end of the call, at sample 4016, too late to be
    // confirmed with what has arrived. It has to wait for the next call instead of being lost.
    QVERIFY(!d.nextOnset(t, level));
    d.process(s.mid(4096, 2048));
    QVERIFY(d.nextOnset(t, level));
    // The time is that of the clap, 4016 * 10 / 441 or 91 ms, and not that of the call that
    // confirmed it. The check below it makes sure the clap is not reported twice.
    QCOMPARE(t, clap * 10 / 441);
    QVERIFY(!d.nextOnset(t, level));
}

void TestStages::onsetShortFirstCall()
{
    COnsetDetector d;
    d.start(44100.0f);
    // 79 loud samples are too few to measure a rise, and the empty call after them adds nothing.
    // The average therefore stays at 0 and no onset is made from the sudden start.
    d.process(TSignal(79, 1.0f));
    d.process(TSignal());
    int t;
    float level;
    QVERIFY(!d.nextOnset(t, level));
    QCOMPARE(d.meanRise(), 0.0f);
}

void TestStages::refinerPassesNonNotes()
{
    CPitchRefiner r;
    r.start(44100.0f);
    const TSignal frame = TTestSignals::sine(440.0, 4096, 0.5f);
    // -1 and 0 are answers of the detector and not notes, so they go through unchanged although
    // the frame holds a clear tone. A silent frame gives nothing to measure, and the detector's
    // note is returned as it came.
    QCOMPARE(r.refine(frame, -1), -1.0f);
    QCOMPARE(r.refine(frame, 0), 0.0f);
    QCOMPARE(r.refine(TSignal(4096, 0.0f), 69), 69.0f);
}

void TestStages::refinesSine_data()
{
    QTest::addColumn<int>("from");
    QTest::newRow("68") << 68;
    QTest::newRow("69") << 69;
    QTest::newRow("70") << 70;
}

void TestStages::refinesSine()
{
    QFETCH(int, from);
    CPitchRefiner r;
    r.start(44100.0f);
    const float pitch = r.refine(TTestSignals::sine(440.0, 4096, 0.5f), from);
    // The starting note may be a semitone off in either direction, and the result still has to
    // come within a hundredth of a semitone of 69.
    QVERIFY2(std::fabs(pitch - 69.0f) <= 0.01f, qPrintable(QString::number(pitch, 'f', 4)));
    // A sawtooth a quarter tone up is measured, not rounded.
    const float saw = r.refine(TTestSignals::sawtooth(69.5, 4096, 0.5f), 69);
    QVERIFY2(std::fabs(saw - 69.5f) < 0.05f, qPrintable(QString::number(saw, 'f', 4)));
}

void TestStages::findPeakInterpolates()
{
    // Direction -1 looks for a minimum. The lowest value is at index 1, and the result is drawn
    // towards index 2 because 2 is lower than 3.
    QCOMPARE(findPeak({3, 1, 2}, 0, 2, -1), 1.25f);
    // A flat row has no peak, and a steadily rising one has its highest value at the edge, where
    // nothing falls again. Both give -1, which cannot be a position.
    QCOMPARE(findPeak({0, 0, 0, 0}, 0, 3, 1), -1.0f);
    QCOMPARE(findPeak({1, 2, 3, 4}, 0, 3, 1), -1.0f);
    int direction = 0;
    // The line from -1 to 1 passes zero halfway. The direction goes in as 0 and comes back as 1
    // for a rising crossing.
    QCOMPARE(findZeroCrossing({-1, 1}, 0, 1, direction), 0.5f);
    QCOMPARE(direction, 1);
}

void TestStages::medianFilter_data()
{
    QTest::addColumn<TFloat32Vect>("in");
    QTest::addColumn<TFloat32Vect>("out");
    // The output stays at 0 until four values are in. In the next row three of the four agree, but
    // the one at 70 is enough to hold the note back.
    QTest::newRow("four agree") << TFloat32Vect{62, 62, 62.2f, 61.9f} << TFloat32Vect{0, 0, 0, 62};
    QTest::newRow("one wild") << TFloat32Vect{62, 70, 62, 62} << TFloat32Vect{0, 0, 0, 0};
    // Two zeros among the last four values still give 60, and the third gives 0, so a short
    // dropout does not reach the tracker.
    QTest::newRow("two silent frames") << TFloat32Vect{60, 60, 60, 60, 0, 0, 0} << TFloat32Vect{0, 0, 0, 60, 60, 60, 0};
    QTest::newRow("unvoiced in a note")
        << TFloat32Vect{60, 60, 60, 60, -1, -1, -1, 64, 64, 64} << TFloat32Vect{0, 0, 0, 60, 60, 60, -1, -1, -1, 64};
    // A not-a-number input counts as unvoiced: the third one in a row turns the output to -1 and
    // never comes out as a not-a-number.
    QTest::newRow("not a number") << TFloat32Vect{60, 60, 60, 60, NAN, NAN, NAN} << TFloat32Vect{0, 0, 0, 60, 60, 60, -1};
}

void TestStages::medianFilter()
{
    QFETCH(TFloat32Vect, in);
    QFETCH(TFloat32Vect, out);
    CPitchMedianFilter f;
    TFloat32Vect got;
    for (float v : in)
        got << f.filter(v);
    QCOMPARE(got, out);
}

void TestStages::trackerOnAndOff()
{
    CPitchTracker t;
    QSignalSpy spy(&t, &CPitchTracker::noteChanged);
    // Five agreeing frames are one too few; the sixth makes the note, reported as the rounded
    // number 60.
    for (int i = 0; i < 5; ++i)
        t.pushNext(0, 60.1f, 0, 0);
    QCOMPARE(spy.count(), 0);
    t.pushNext(0, 60.1f, 0, 0);
    QCOMPARE(events(spy), (TNoteEvents{{60, true}}));
    // Ending takes four silent frames, so three must leave the note sounding.
    for (int i = 0; i < 3; ++i)
        t.pushNext(0, 0.0f, 0, 0);
    QCOMPARE(spy.count(), 1);
    t.pushNext(0, 0.0f, 0, 0);
    QCOMPARE(events(spy, 1), (TNoteEvents{{60, false}}));
    t.setExpectedNoteTolerance(800);
    QCOMPARE(t.tolerance(), 1.0f);
}

void TestStages::trackerUnvoicedGap()
{
    CPitchTracker t;
    QSignalSpy spy(&t, &CPitchTracker::noteChanged);
    for (int i = 0; i < 6; ++i)
        t.pushNext(0, 64.0f, 0, 0);
    QCOMPARE(spy.count(), 1);
    for (int i = 0; i < 3; ++i)
        t.pushNext(0, -1.0f, 0, 0);
    // Six frames would be enough to start a note, so the unchanged count shows that the old one
    // went on across the unvoiced gap.
    for (int i = 0; i < 6; ++i)
        t.pushNext(0, 64.0f, 0, 0);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(t.currentNote(), 64);
}

void TestStages::trackerRestrikesSameNote()
{
    CPitchTracker t;
    QSignalSpy spy(&t, &CPitchTracker::noteChanged);
    for (float p : {60.3f, 60.3f, 60.3f, 60.3f, 60.3f, 60.3f})
        t.pushNext(0, p, 0, 0);
    QCOMPARE(spy.count(), 1);
    // 60.3 and 59.7 both round to 60, but they lie 0.6 of a semitone apart. The tracker compares
    // the pitch and not the rounded number, so it ends the note and strikes the same one again.
    for (int i = 0; i < 6; ++i)
        t.pushNext(0, 59.7f, 0, 0);
    QCOMPARE(events(spy, 1), (TNoteEvents{{60, false}, {60, true}}));
}

void TestStages::trackerExpectedLengthSplits()
{
    CPitchTracker t;
    // The timing comes first because lengths are converted to frames with it. A hop of 2048 lasts
    // 46.4 ms, so 500 ms is 10.8 frames, rounded to 11, and 250 ms is 5.4, rounded to 5.
    t.setInputTiming(44100.0f, 2048);
    t.setNextExpectedNoteLength(500);
    QCOMPARE(t.expectedLength(), 11u);
    t.setNextExpectedNoteLength(250);
    QCOMPARE(t.expectedLength(), 5u);
    t.setNextExpectedNoteLength(500);
    QSignalSpy spy(&t, &CPitchTracker::noteChanged);
    QList<int> strikes;
    for (int frame = 1; frame <= 6 + 40; ++frame) {
        const int before = spy.count();
        t.pushNext(0, 62.0f, 0, 0);
        // A split sends an off and an on within the same frame, and that frame is noted once.
        if (spy.count() > before)
            strikes << frame;
    }
    // On at the sixth frame; again when the note has 17 frames, then every 11.
    QCOMPARE(strikes, (QList<int>{6, 17, 28, 39}));
    QCOMPARE(events(spy, 1).mid(0, 2), (TNoteEvents{{62, false}, {62, true}}));
    for (int i = 0; i < 4; ++i)
        t.pushNext(0, 0.0f, 0, 0);
    // The re-strikes do not divide the stored length: one entry of 46 frames covers the whole
    // note, and the silent frames that ended it are not counted.
    QCOMPARE(t.noteLengths(), QVector<uint>{46});
}

void TestStages::trackerStopEndsNote()
{
    CPitchTracker t;
    QSignalSpy spy(&t, &CPitchTracker::noteChanged);
    for (int i = 0; i < 6; ++i)
        t.pushNext(0, 67.0f, 0, 0);
    // Starting a recording also closes a note left sounding, so its note-off is sent before the
    // new input arrives.
    t.StartRecording();
    QCOMPARE(events(spy), (TNoteEvents{{67, true}, {67, false}}));
    QCOMPARE(t.currentNote(), 0);
    // With no note sounding this sends nothing, so stopping twice cannot produce a second
    // note-off.
    t.stopNote();
    QCOMPARE(spy.count(), 2);
}

QTEST_GUILESS_MAIN(TestStages)
#include "tst_stages.moc"
