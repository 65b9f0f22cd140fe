/*
 * Does the arithmetic of the analysis in single precision. A transform goes from realFft or
 * complexFft into transform, which copies the input to work arrays of a power-of-two size, has fft
 * reorder and combine them in place, and packs the scaled result. Most helpers return a new
 * vector; fft, bitReverse and the two push functions change their arguments instead. Nothing is
 * remembered between calls, so a running difference or a sliding window lives with the caller.
 */
#include "sound/analysis/dsp.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dsp {

static const float kPi = 3.14159274f;

void bitReverse(float *x, int n)
{
    // j counts in step with i but with its bits mirrored, the carry running downwards from the top
    // bit. For n = 8 it takes the values 4, 2, 6, 1, 5, 3, which swaps 1 with 4 and 3 with 6. The
    // first and last index mirror to themselves and are left out.
    int j = 0;
    for (int i = 1; i <= n - 2; ++i) {
        int b = n / 2;
        j ^= b;
        while ((j & b) == 0) {
            b >>= 1;
            j ^= b;
        }
        // Each pair comes up twice; swapping only when i is smaller keeps the second visit from
        // undoing the first.
        if (i < j)
            std::swap(x[i], x[j]);
    }
}

void fft(float *re, float *im, int m, int dir)
{
    const int n = 1 << m;
    bitReverse(re, n);
    bitReverse(im, n);
    if (m < 1)
        return;
    // b is the size of the blocks being joined: 2, 4, and so on up to n. Each pass relies on the
    // order made by bitReverse.
    for (int b = 2; b <= n; b *= 2) {
        const int half = b / 2;
        const float step = float(dir) * kPi / float(half);
        for (int j = 0; j < half; ++j) {
            const float angle = float(j) * step;
            const float c = float(std::cos(double(angle)));
            const float s = float(std::sin(double(angle)));
            for (int k = 0; k < n; k += b) {
                const int p = k + j;
                const int q = p + half;
                const float tr = re[q] * c - im[q] * s;
                const float ti = re[q] * s + im[q] * c;
                // The q element is written first, because it needs the old value of p.
                re[q] = re[p] - tr;
                re[p] = re[p] + tr;
                im[q] = im[p] - ti;
                im[p] = im[p] + ti;
            }
        }
    }
}

TComplexVect transform(const TFloat32Vect &reIn, const TFloat32Vect &imIn, int dir)
{
    const int length = reIn.size();
    if (length <= 0)
        return TComplexVect();
    // Rounds to the nearest power in the exponent: 1000 samples run as 1024 with 24 zeros added,
    // 1400 are cut to 1024.
    const int m = int(std::floor(std::log10(double(length)) / std::log10(2.0) + 0.5));
    const int n = 1 << m;
    // A length off a power of two runs on the rounded size, zero-padded or cut.
    std::vector<float> re(size_t(n), 0.0f), im(size_t(n), 0.0f);
    for (int i = 0; i < n && i < length; ++i) {
        re[size_t(i)] = reIn.at(i);
        if (i < imIn.size())
            im[size_t(i)] = imIn.at(i);
    }
    fft(re.data(), im.data(), m, dir);
    // With this scaling a pass with -1 followed by one with +1 gives back the input.
    const float s = dir == -1 ? 1.0f : 1.0f / float(n);
    TComplexVect out(n);
    for (int i = 0; i < n; ++i)
        out[i] = std::complex<float>(re[size_t(i)] * s, im[size_t(i)] * s);
    return out;
}

TComplexVect realFft(const TFloat32Vect &x, int dir)
{
    return transform(x, TFloat32Vect(x.size(), 0.0f), dir);
}

TComplexVect complexFft(const TComplexVect &x, int dir)
{
    TFloat32Vect re(x.size()), im(x.size());
    for (int i = 0; i < x.size(); ++i) {
        re[i] = x.at(i).real();
        im[i] = x.at(i).imag();
    }
    return transform(re, im, dir);
}

TFloat32Vect powerSpectrum(const TComplexVect &x)
{
    TFloat32Vect out(x.size());
    for (int i = 0; i < x.size(); ++i)
        out[i] = x.at(i).real() * x.at(i).real() + x.at(i).imag() * x.at(i).imag();
    return out;
}

// w must be at least as long as x.
TComplexVect scaleComplex(const TComplexVect &x, const TFloat32Vect &w)
{
    TComplexVect out(x.size());
    for (int i = 0; i < x.size(); ++i)
        out[i] = std::complex<float>(x.at(i).real() * w.at(i), x.at(i).imag() * w.at(i));
    return out;
}

TFloat32Vect realPart(const TComplexVect &x)
{
    TFloat32Vect out(x.size());
    for (int i = 0; i < x.size(); ++i)
        out[i] = x.at(i).real();
    return out;
}

float midiToHz(float note)
{
    // Note 69 is 440 Hz and 12 notes double it, so 81 gives 880.
    return float(440.0 * std::pow(2.0, (double(note) - 69.0) / 12.0));
}

float hzToMidi(float hz)
{
    // Needs a positive frequency; 0 gives minus infinity.
    return float(12.0 * std::log(double(hz) / 440.0) / std::log(2.0) + 69.0);
}

TFloat32Vect blackmanWindow(int n)
{
    TFloat32Vect w(qMax(0, n));
    // Dividing by n - 1 makes both ends meet zero: n = 5 gives about 0, 0.34, 1, 0.34, 0. A single
    // point divides by 1 instead of 0.
    const double d = n > 1 ? double(n - 1) : 1.0;
    for (int i = 0; i < n; ++i)
        w[i] = float(0.42 - 0.5 * std::cos(2.0 * double(kPi) * i / d) + 0.08 * std::cos(4.0 * double(kPi) * i / d));
    return w;
}

TFloat32Vect multiply(const TFloat32Vect &a, const TFloat32Vect &b)
{
    TFloat32Vect out(a.size());
    for (int i = 0; i < a.size(); ++i)
        out[i] = a.at(i) * b.at(i);
    return out;
}

TFloat32Vect addScalar(const TFloat32Vect &a, float s)
{
    TFloat32Vect out(a.size());
    for (int i = 0; i < a.size(); ++i)
        out[i] = a.at(i) + s;
    return out;
}

TFloat32Vect subtractScalar(const TFloat32Vect &a, float s)
{
    return addScalar(a, -s);
}

TFloat32Vect divideScalar(const TFloat32Vect &a, float s)
{
    TFloat32Vect out(a.size());
    for (int i = 0; i < a.size(); ++i)
        out[i] = a.at(i) / s;
    return out;
}

TFloat32Vect log10Vector(const TFloat32Vect &a)
{
    TFloat32Vect out(a.size());
    // A zero element becomes minus infinity, a negative one NaN.
    for (int i = 0; i < a.size(); ++i)
        out[i] = float(std::log10(double(a.at(i))));
    return out;
}

// previous links successive blocks: starting from 1, the block 3, 6 gives 2, 3 and leaves 6 for
// the next call.
TFloat32Vect difference(const TFloat32Vect &a, float &previous)
{
    TFloat32Vect out(a.size());
    for (int i = 0; i < a.size(); ++i) {
        out[i] = a.at(i) - previous;
        previous = a.at(i);
    }
    return out;
}

float mean(const TFloat32Vect &a)
{
    if (a.isEmpty())
        return 0.0f;
    float sum = 0.0f;
    for (float v : a)
        sum += v;
    return sum / float(a.size());
}

float rangeSum(const TFloat32Vect &a, int start, int end)
{
    // The range is clipped to the vector and end is exclusive: -2 to 3 adds elements 0, 1 and 2.
    start = qMax(start, 0);
    end = qMin(end, a.size());
    float sum = 0.0f;
    for (int i = start; i < end; ++i)
        sum += a.at(i);
    return sum;
}

float maxValue(const TFloat32Vect &a)
{
    // This is also the result for an empty vector.
    float best = -std::numeric_limits<float>::max();
    for (float v : a)
        best = qMax(best, v);
    return best;
}

float maxAbs(const TFloat32Vect &a)
{
    float best = 0.0f;
    for (float v : a)
        best = qMax(best, std::fabs(v));
    return best;
}

float median(const TFloat32Vect &a)
{
    if (a.isEmpty())
        return 0.0f;
    // Works on a copy, as nth_element reorders. An even count gives the upper middle value: 3 for
    // 1, 2, 3, 4.
    std::vector<float> sorted(a.begin(), a.end());
    const auto mid = sorted.begin() + std::ptrdiff_t(sorted.size() / 2);
    std::nth_element(sorted.begin(), mid, sorted.end());
    return *mid;
}

void pushBlock(TFloat32Vect &window, const TFloat32Vect &block)
{
    const int k = block.size();
    const int n = window.size();
    if (k < n) {
        // Ascending order reads each sample before it is overwritten.
        for (int i = 0; i < n - k; ++i)
            window[i] = window.at(i + k);
        for (int i = 0; i < k; ++i)
            window[n - k + i] = block.at(i);
    } else {
        // A block at least as long as the window replaces it with the block's last n samples.
        for (int i = 0; i < n; ++i)
            window[i] = block.at(k - n + i);
    }
}

void pushValue(TFloat32Vect &window, float x)
{
    const int n = window.size();
    if (n == 0)
        return;
    for (int i = 0; i < n - 1; ++i)
        window[i] = window.at(i + 1);
    window[n - 1] = x;
}

} // namespace dsp
