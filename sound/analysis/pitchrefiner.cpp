/*
 * Measures a pitch in fractions of a semitone around a note that is already known. refine
 * band-passes the frame about the note's frequency, collects period lengths from zero crossings
 * and from peaks, and converts their mean back to a MIDI number. Both collectors walk the signal
 * with the expected period T, find one event, then look for its like about one period later. The
 * finders return -1 when they have nothing usable, which the collectors take as a sign to move on.
 */
#include "sound/analysis/pitchrefiner.h"

#include <cmath>
#include <limits>

namespace dsp {

TFloat32Vect bandPass(const TFloat32Vect &x, float lowHz, float highHz, float rate)
{
    const int n = x.size();
    if (n == 0)
        return TFloat32Vect();
    TFloat32Vect y = subtractScalar(x, mean(x));
    // The zeros appended here keep the end of the frame from wrapping round into its start when
    // the spectrum is filtered.
    const int M = 2 * n;
    y.resize(M);
    const TComplexVect X = realFft(y, +1);
    const int size = X.size();
    int lo = int(std::floor(lowHz / rate * float(size)));
    if (lo < 1)
        lo = 1;
    if (lo > size / 2 - 2)
        lo = size / 2 - 2;
    int hi = int(std::ceil(highHz / rate * float(size)) + 1);
    if (hi <= lo)
        hi = lo + 1;
    if (hi > size / 2)
        hi = size / 2;
    TFloat32Vect mask(size, 0.0f);
    // Bins lo to hi - 1 pass. For 220 to 660 Hz at 44100 Hz and a spectrum of 8192 bins, these are
    // 40 to 123. The mirrored bins must pass too, or the result would not be real.
    for (int i = lo; i < hi; ++i) {
        mask[i] = 1.0f;
        mask[size - i] = 1.0f;
    }
    TFloat32Vect out = realPart(complexFft(scaleComplex(X, mask), -1));
    out.resize(n);
    return out;
}

// sign 1 seeks the maximum, -1 the minimum and 0 the largest magnitude of either sign.
float findPeak(const TFloat32Vect &y, int start, int end, int sign)
{
    start = qMax(start, 0);
    end = qMin(end, y.size() - 1);
    int at = -1;
    float best = sign == 0 ? -0.0f : -float(sign) * std::numeric_limits<float>::max();
    for (int i = start; i <= end; ++i) {
        const float v = y.at(i);
        if ((sign == 1 && v > best) || (sign == -1 && v < best) || (sign == 0 && std::fabs(v) > best)) {
            best = sign == 0 ? std::fabs(v) : v;
            at = i;
        }
    }
    if (sign == 0 && at < 0 && start <= end)
        at = start;
    // An extremum on the edge of the range may still be growing outside it, and the interpolation
    // needs a neighbour on both sides.
    if (at < 0 || at == start || at == end)
        return -1.0f;
    const float dl = std::fabs(y.at(at) - y.at(at - 1));
    const float dr = std::fabs(y.at(at) - y.at(at + 1));
    // Shifts the peak by less than half a sample towards the higher neighbour. For the values 0,
    // 4, 3, dl is 4 and dr is 1, so the shift is +0.375.
    if (dl > dr)
        return float(at) + (1.0f - dr / dl) * 0.5f;
    return float(at) - (1.0f - dl / dr) * 0.5f;
}

float findZeroCrossing(const TFloat32Vect &y, int start, int end, int &direction)
{
    start = qMax(0, qMin(start, y.size() - 2));
    end = qMin(end, y.size() - 1);
    if (y.isEmpty())
        return -1.0f;
    float previous = y.at(start);
    int previousIndex = start;
    for (int i = start + 1; i <= end; ++i) {
        const float v = y.at(i);
        // Exact zeros are passed over; previousIndex remembers the last sample with a sign, so the
        // interpolation spans the gap.
        if (v == 0.0f)
            continue;
        if (v * previous >= 0.0f) {
            previous = v;
            previousIndex = i;
            continue;
        }
        const int d = v - previous > 0.0f ? 1 : -1;
        // A direction of 0 accepts either way and hands the one found back to the caller. With -1
        // at index 10 and 3 at index 11, the crossing lies at 10.25.
        if (direction == 0 || direction == d) {
            direction = d;
            return float(i) - v / (v - previous) * float(i - previousIndex);
        }
        previous = v;
        previousIndex = i;
    }
    return -1.0f;
}

TFloat32Vect peakPeriods(const TFloat32Vect &y, float T)
{
    TFloat32Vect periods;
    // The second peak must lie between 7/8 and 7/6 of a period after the first: 87 to 117 samples
    // for T = 100.
    const int lo = int(std::floor(T - T * 0.125f));
    const int hi = int(std::ceil(T / 6.0f + T));
    int sign = 0;
    int pos = int(0.25f * T);
    const int length = y.size();
    while (pos < length - hi) {
        const float p1 = findPeak(y, pos, int(float(pos) + T), sign);
        if (sign == 0 && p1 > 0)
            sign = y.at(int(p1)) > 0.0f ? 1 : -1;
        if (p1 > float(pos)) {
            const float p2 = findPeak(y, int(p1 + float(lo)), int(p1 + float(hi)), sign);
            if (p2 > 0)
                periods.append(p2 - p1);
            pos = int(p1);
            // Maxima and minima alternate, so the next search wants the opposite kind.
            sign = -sign;
        } else {
            sign = 0;
            const int next = int(T / 3.0f + float(pos));
            // The fallback to pos + 1 keeps the loop moving when T / 3 is below one sample.
            pos = next > pos ? next : pos + 1;
        }
    }
    return periods;
}

TFloat32Vect zeroCrossingPeriods(const TFloat32Vect &y, float T)
{
    TFloat32Vect periods;
    const int lo = int(std::floor(T - T * 0.125f));
    const int hi = int(std::ceil(T / 6.0f + T));
    const float half = 0.5f * T;
    int direction = 0;
    int pos = int(half);
    const int length = y.size();
    while (float(length - hi) - half > float(pos)) {
        const float z1 = findZeroCrossing(y, pos, int(float(pos) + T), direction);
        if (z1 > float(pos)) {
            int dir = direction;
            const float z2 = findZeroCrossing(y, int(z1) + lo, int(std::ceil(z1)) + hi, dir);
            if (z2 > 0)
                periods.append(z2 - z1);
            // Rising and falling crossings take turns, while each pair has a single direction and
            // so spans a whole period.
            direction = -direction;
            const int next = int(0.25f * T + z1);
            pos = next > pos ? next : pos + 1;
        } else {
            const int next = int(float(pos) + half);
            pos = next > pos ? next : pos + 1;
            direction = 0;
        }
    }
    return periods;
}

} // namespace dsp

float CPitchRefiner::refine(const TFloat32Vect &frame, int note) const
{
    // The codes 0 and -1 from the detector pass through unchanged.
    if (note <= 0)
        return float(note);
    const float f0 = dsp::midiToHz(float(note));
    const float T = m_sampleRate / f0;
    // The upper limit of 1.5 times f0 keeps the second harmonic out, which would add crossings and
    // peaks.
    const TFloat32Vect y = dsp::bandPass(frame, float(0.5 * double(f0)), float(1.5 * double(f0)), m_sampleRate);
    TFloat32Vect z = dsp::zeroCrossingPeriods(y, T);
    z += dsp::peakPeriods(y, T);
    if (z.isEmpty())
        return float(note);
    // For note 69 at 44100 Hz, T is about 100.2; a mean of 99 samples gives 445.5 Hz, or about
    // 69.21.
    return dsp::hzToMidi(m_sampleRate / dsp::mean(z));
}
