#pragma once
// Claps and other sharp onsets: energy frames of 32 samples every 16, a
// rise over an adaptive threshold followed by a fall. Times at 44100 Hz.

#include "sound/analysis/dsp.h"

#include <QVector>

class COnsetDetector
{
public:
    COnsetDetector();

    void start(float sampleRate);
    void process(const TFloat32Vect &samples);
    bool nextOnset(int &timeMs, float &level);

    float meanRise() const { return m_meanRise; }
    float threshold() const { return qMax(m_threshold, m_factor * m_meanRise); }
    int onsetCount() const { return m_positions.size(); }

private:
    float fall(int j) const;

    float m_threshold = 0.01f;
    float m_factor = 20.0f;
    uint m_minimumGap = 4410;
    TFloat32Vect m_window;
    float m_frame[32];
    int m_frameLength = 32;
    uint m_streamPosition = 0;
    TFloat32Vect m_energies;
    QVector<uint> m_positions;
    TFloat32Vect m_levels;
    int m_cursor = -1;
    float m_meanRise = 0.0f;
    uint m_meanCount = 0;
};
