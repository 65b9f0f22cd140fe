/*
 * Estimates the single MIDI note in a block of samples. detect gates the block by its rms, takes
 * the mean off, differences and windows it, then makes up to four passes with k = 1, 2, 4 and 8.
 * Each pass refills m_salience from a cepstrum, and pick, score, the ratios and accept read that
 * one array, so they describe the latest pass. start must come before detect, and again after
 * reset, because the rate and frame size decide which blocks are analysed.
 */
#include "sound/analysis/notedetector.h"

#include <cmath>

const float kAnalysisLevelGate = 0.01f;

using namespace dsp;

CNoteDetector::CNoteDetector()
{
    std::fill(m_salience, m_salience + 128, 0.0f);
    start(44100.0f, 4096);
}

void CNoteDetector::start(float sampleRate, int frameSize)
{
    m_sampleRate = sampleRate;
    m_frameSize = frameSize;
    m_rms = 0.0f;
    m_note = 0;
    m_previous = 0.0f;
    const float n = float(frameSize);
    // At 44100 Hz and 4096 samples, 70 Hz falls at bin 6.5, so m_lowBins is 6, and the period
    // limits for notes 90 and 30 come to 28 and 954 samples.
    m_lowBins = int(qMax(1.0f, (70.0f / sampleRate) * n));
    m_lowestQuefrency = uint(qMax(1.0f, sampleRate / midiToHz(90) - 1.0f));
    m_highestQuefrency = uint(qMin(sampleRate / midiToHz(30) + 1.0f, n * 0.5f));
    m_window = blackmanWindow(frameSize + 1);
    m_window.resize(frameSize);
}

void CNoteDetector::reset()
{
    m_rms = 0.0f;
    m_note = 0;
    // A zero rate makes detect return 0 until start is called again.
    m_sampleRate = 0.0f;
}

void CNoteDetector::setRange(uint low, uint high)
{
    low = qBound(36u, low, 84u);
    high = qBound(36u, high, 84u);
    // Clamping can make both ends equal, as 90 and 100 both become 84; the old range then stays.
    if (low < high) {
        m_low = low;
        m_high = high;
    }
}

int CNoteDetector::detect(const TFloat32Vect &frame)
{
    double sum = 0.0;
    for (float v : frame)
        sum += double(v) * double(v);
    m_rms = frame.isEmpty() ? 0.0f : float(std::sqrt(sum / frame.size()));
    m_W = 0.0f;
    m_C = 0.0f;
    m_note = 0;
    // The negated comparison also turns away an rms that is not a number.
    if (!(m_rms > kAnalysisLevelGate) || m_sampleRate <= 0.0f || frame.size() != m_frameSize)
        return 0;
    TFloat32Vect x = subtractScalar(frame, mean(frame));
    x = difference(x, m_previous);
    x = multiply(x, m_window);
    for (int k = 1; k <= 8; k *= 2) {
        const int l = salienceStep(x, k);
        m_W = ratioWide(l);
        m_C = ratioClose(l);
        m_note = l;
        if (accept(l, k))
            return l;
        m_note = -1;
    }
    return m_note;
}

TFloat32Vect CNoteDetector::cepstrum(const TFloat32Vect &x, int k) const
{
    const int n = x.size();
    TFloat32Vect p = powerSpectrum(realFft(x, +1));
    const int lb = qMin(m_lowBins, n / 2 - 4);
    const int w = n >= 16 ? 3 : 1;
    float v = 0.0f;
    for (int i = 0; i < w; ++i)
        v += p.at(lb + i);
    v /= float(w);
    // Bins lb down to 0 become a slope that halves at each step: with lb = 6, bin 6 gets v, bin 5
    // gets v / 2 and bin 0 gets v / 64. Writing n - i as well keeps the spectrum symmetric.
    for (int i = lb; i >= 1; --i) {
        p[i] = v;
        p[n - i] = v;
        v /= 2.0f;
    }
    p[0] = v;
    // Repeats the lowest 1/k of the band over the rest. For n = 4096 and k = 2, bins 1 to 1023 go
    // to 2049 to 3071, and their mirror images 3073 to 4095 go to 1025 to 2047.
    if (k > 1) {
        const int b = n / k;
        const int h = b / 2;
        for (int r = 1; r < k; ++r)
            for (int i = 1; i < h; ++i) {
                p[r * b + i] = p.at(i);
                p[n - r * b - i] = p.at(n - i);
            }
    }
    // A millionth of the mean power lifts empty bins off zero before the logarithm, as long as
    // some bin holds power.
    const float floor = mean(p) * m_floorFactor;
    const TFloat32Vect q = log10Vector(addScalar(p, floor));
    TComplexVect y = realFft(q, +1);
    y[0] = 0.0f;
    y[n / 2] = 0.0f;
    y.resize(n / 2);
    return powerSpectrum(y);
}

int CNoteDetector::salienceStep(const TFloat32Vect &x, int k)
{
    const TFloat32Vect c = cepstrum(x, k);
    std::fill(m_salience, m_salience + 128, 0.0f);
    const int spread = int(m_spread);
    const uint first = qMax(m_lowestQuefrency, uint(8 * k));
    const uint last = qMin(m_highestQuefrency, uint(c.size()));
    for (uint q = first; q < last; ++q) {
        const float m = hzToMidi(m_sampleRate / float(q));
        const int nn = int(std::floor(m + 0.5f));
        // Notes 33 to 87 are the ones scoreCore can read for a candidate from 36 to 84, which
        // looks three semitones to each side.
        const int lo = qMax(33, nn - spread - 1);
        const int hi = qMin(87, nn + spread + 1);
        for (int j = lo; j <= hi; ++j) {
            // A raised cosine shares each period among nearby notes: full weight at distance 0,
            // half at 0.75 semitones, nothing from 1.5 on.
            const float t = qMin(1.0f, std::fabs(m - float(j)) / m_spread);
            m_salience[j] += c.at(int(q)) * float((std::cos(M_PI * double(t)) + 1.0) * 0.5);
        }
    }
    const int best = pick();
    if (best >= 13 && best <= 114) {
        const float a = score(best);
        const float b = score(best + 12);
        const float wA = ratioWide(best);
        const float wB = ratioWide(best + 12);
        // Moves up an octave when the upper note is strong enough; the weaker its score, the
        // better its ratio must be. With a = 10 and b = 3, only the last test can pass, and it
        // needs wB > wA.
        if ((b > 0.4f * a && wB > 0.25f * wA) || (b > 0.35f * a && wB > 0.75f * wA) || (b > 0.2f * a && wB > wA))
            return best + 12;
    }
    return best;
}

float CNoteDetector::weight(int n) const
{
    const int low = int(m_low), high = int(m_high);
    if (n >= low && n <= high)
        return 1.0f;
    // The distance to the nearer end of the range.
    const float d = float(n < low ? low - n : n - high);
    // Both branches give 0.5 at 12 semitones, so the weight has no jump there, and it stays above
    // zero however far the note is.
    return d <= 12.0f ? 1.0f - d / 24.0f : 6.0f / d;
}

float CNoteDetector::scoreCore(int n) const
{
    return S(n) + (1.5f * S(n) + S(n - 1) + S(n + 1)) / 3.5f - (S(n - 3) + S(n - 2) + S(n + 2) + S(n + 3)) / 4.0f;
}

float CNoteDetector::score(int n) const
{
    return weight(n) * scoreCore(n);
}

int CNoteDetector::pick() const
{
    int best = 0;
    // Starting at zero with a strict comparison means that ties keep the lower note, and that 0
    // comes back when no score is positive.
    float bestValue = 0.0f;
    for (int n = 36; n <= 84; ++n) {
        const float v = score(n);
        if (v > bestValue) {
            bestValue = v;
            best = n;
        }
    }
    return best;
}

float CNoteDetector::ratioWide(int n) const
{
    // The -1 fails each threshold in accept.
    if (n < 13 || n > 114)
        return -1.0f;
    float sum = 0.0f;
    for (int i = 4; i <= 8; ++i)
        sum += S(n - i) + S(n + i);
    return S(n) / (sum / 10.0f);
}

float CNoteDetector::ratioClose(int n) const
{
    if (n < 13 || n > 114)
        return -1.0f;
    return S(n) / ((S(n - 3) + S(n - 2) + S(n + 2) + S(n + 3)) * 0.25f);
}

float CNoteDetector::ratioFar(int n) const
{
    if (n < 13 || n > 114)
        return -1.0f;
    float r = 0.0f;
    if (n < 50) {
        for (int i = 76; i <= 85; ++i)
            r += S(i);
    } else if (n > 70) {
        for (int i = 34; i <= 43; ++i)
            r += S(i);
    } else {
        for (int i = 82; i <= 87; ++i)
            r += S(i);
        for (int i = 32; i <= 37; ++i)
            r += S(i);
    }
    r /= 12.0f;
    return ((S(n - 1) + S(n) + S(n + 1)) / 3.0f) / r;
}

bool CNoteDetector::accept(int n, int k) const
{
    if (n < 36 || n > 84)
        return false;
    // NaN ratios fail every strict comparison below.
    const float W = ratioWide(n), C = ratioClose(n), F = ratioFar(n);
    if (n <= 53)
        return C > 6 || (C > 3 && F > 8) || (W > 6 && F > 8) || (W > 4 && C > 2) || (F > 20 && (W > 3 || C > 3))
               || W > 12;
    if (n <= 70)
        return W > 6 || (W > 4 && C > 2) || (W > 2 && C > 4);
    // The pass with k = 8 keeps an eighth of the band, about 2756 Hz at 44100 Hz, which holds just
    // five harmonics of note 71.
    if (k >= 8)
        return false;
    return W > 8 || (W > 4 && (F > 12 || C > 2)) || (W > 3 && C > 4 && F > 8);
}
