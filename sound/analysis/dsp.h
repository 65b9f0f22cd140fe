#pragma once
// Numeric toolbox of the microphone analysis: a radix-2 FFT with its vector
// wrappers, pitch conversions, the Blackman window, element-wise operations
// and sliding windows on float vectors. Free functions without state.

#include <QVector>

#include <complex>

typedef QVector<float> TFloat32Vect;
typedef QVector<std::complex<float>> TComplexVect;

namespace dsp {

// In place on 2^m points; dir +1 or -1; no scaling.
void fft(float *re, float *im, int m, int dir);
void bitReverse(float *x, int n);
// dir +1 scales by 1/n, dir -1 does not.
TComplexVect transform(const TFloat32Vect &re, const TFloat32Vect &im, int dir);
TComplexVect realFft(const TFloat32Vect &x, int dir);
TComplexVect complexFft(const TComplexVect &x, int dir);

TFloat32Vect powerSpectrum(const TComplexVect &x);
TComplexVect scaleComplex(const TComplexVect &x, const TFloat32Vect &w);
TFloat32Vect realPart(const TComplexVect &x);

float midiToHz(float note);
float hzToMidi(float hz);

TFloat32Vect blackmanWindow(int n);

TFloat32Vect multiply(const TFloat32Vect &a, const TFloat32Vect &b);
TFloat32Vect addScalar(const TFloat32Vect &a, float s);
TFloat32Vect subtractScalar(const TFloat32Vect &a, float s);
TFloat32Vect divideScalar(const TFloat32Vect &a, float s);
TFloat32Vect log10Vector(const TFloat32Vect &a);
TFloat32Vect difference(const TFloat32Vect &a, float &previous);

float mean(const TFloat32Vect &a);
float rangeSum(const TFloat32Vect &a, int start, int end);
float maxValue(const TFloat32Vect &a);
float maxAbs(const TFloat32Vect &a);
float median(const TFloat32Vect &a);

// The window keeps its length; the newest samples go to its end.
void pushBlock(TFloat32Vect &window, const TFloat32Vect &block);
void pushValue(TFloat32Vect &window, float x);

} // namespace dsp
