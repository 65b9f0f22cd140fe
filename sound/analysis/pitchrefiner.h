#pragma once
// Turns a whole-semitone note into a fractional MIDI pitch measured from the
// waveform: a band-pass around the fundamental, then the mean distance
// between like peaks and like zero crossings.

#include "sound/analysis/dsp.h"

#include <QObject>

namespace dsp {
TFloat32Vect bandPass(const TFloat32Vect &x, float lowHz, float highHz, float rate);
float findPeak(const TFloat32Vect &y, int start, int end, int sign);
float findZeroCrossing(const TFloat32Vect &y, int start, int end, int &direction);
TFloat32Vect peakPeriods(const TFloat32Vect &y, float T);
TFloat32Vect zeroCrossingPeriods(const TFloat32Vect &y, float T);
} // namespace dsp

class CPitchRefiner : public QObject
{
    Q_OBJECT
public:
    explicit CPitchRefiner(QObject *parent = nullptr) : QObject(parent) {}

    void start(float sampleRate) { m_sampleRate = sampleRate; }
    float refine(const TFloat32Vect &frame, int note) const;
    float sampleRate() const { return m_sampleRate; }

private:
    float m_sampleRate = 44100.0f;
};
