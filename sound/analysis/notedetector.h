#pragma once
// Which MIDI note a microphone frame holds, from its power cepstrum mapped
// onto a salience per semitone; retried on lower bands (1/2, 1/4, 1/8).

#include "sound/analysis/dsp.h"

// Frames at or below this rms (-40 dB) are silence for every stage.
extern const float kAnalysisLevelGate;

class CNoteDetector
{
public:
    CNoteDetector();

    void start(float sampleRate, int frameSize);
    void reset();
    // The note, 0 below the level gate, -1 when no step accepted a note.
    int detect(const TFloat32Vect &frame);
    // The preferred range, clamped to 36..84, taken when low < high.
    void setRange(uint low, uint high);

    float rms() const { return m_rms; }
    float peakToWide() const { return m_W; }
    float peakToClose() const { return m_C; }
    int note() const { return m_note; }
    uint preferredLow() const { return m_low; }
    uint preferredHigh() const { return m_high; }
    float sampleRate() const { return m_sampleRate; }
    // The weighted score pick compares, after the last step's salience.
    float score(int n) const;
    float weight(int n) const;

private:
    TFloat32Vect cepstrum(const TFloat32Vect &x, int k) const;
    int salienceStep(const TFloat32Vect &x, int k);
    int pick() const;
    float scoreCore(int n) const;
    float ratioWide(int n) const;
    float ratioClose(int n) const;
    float ratioFar(int n) const;
    bool accept(int n, int k) const;
    float S(int n) const { return n >= 0 && n < 128 ? m_salience[n] : 0.0f; }

    float m_sampleRate = 44100.0f;
    int m_frameSize = 4096;
    uint m_low = 36, m_high = 84;
    float m_spread = 1.5f;
    uint m_lowestQuefrency = 28;
    uint m_highestQuefrency = 954;
    int m_lowBins = 6;
    float m_floorFactor = 1.0e-6f;
    float m_previous = 0.0f;
    float m_salience[128];
    TFloat32Vect m_window;
    int m_note = 0;
    float m_rms = 0.0f;
    float m_W = 0.0f;
    float m_C = 0.0f;
};
