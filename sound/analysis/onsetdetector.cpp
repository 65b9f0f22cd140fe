/*
 * Finds sharp rises in energy in a stream of samples. process turns the samples into windowed
 * energies of their squares, looks for a rise that peaks and then falls, and stores its position
 * and level. The threshold follows the mean rise of earlier calls, and nextOnset hands the stored
 * onsets out one by one through its own cursor. start clears the stream and the onsets but leaves
 * the learned mean rise in place.
 */
#include "sound/analysis/onsetdetector.h"

#include <cmath>

COnsetDetector::COnsetDetector()
    : m_window(dsp::blackmanWindow(32))
{
    std::fill(m_frame, m_frame + 32, 0.0f);
}

void COnsetDetector::start(float)
{
    m_energies.clear();
    m_positions.clear();
    m_levels.clear();
    m_streamPosition = 0;
    m_cursor = -1;
}

// The largest drop from frame j within the next four, negative when the energy only grows. Frame j
// + 4 must exist, which is why the loop in process ends at n - 6.
float COnsetDetector::fall(int j) const
{
    float best = -std::numeric_limits<float>::max();
    for (int k = 1; k <= 4; ++k)
        best = qMax(best, m_energies.at(j) - m_energies.at(j + k));
    return best;
}

void COnsetDetector::process(const TFloat32Vect &samples)
{
    const int count = samples.size();
    // The first frames after start need four energy frames at once.
    if (m_streamPosition == 0 && count < 80)
        return;
    int r = 0;
    auto makeEnergy = [this]() {
        float e = 0.0f;
        for (int k = 0; k < m_frameLength; ++k) {
            const float v = m_window.at(k) * m_frame[k];
            e += v * v;
        }
        m_energies.append(e);
        m_streamPosition += 16;
    };
    if (m_streamPosition == 0) {
        for (int k = 0; k < 32; ++k) {
            const float s = samples.at(r + k);
            m_frame[k] = s * s;
        }
        r += 32;
        makeEnergy();
    }
    while (count - r >= 16) {
        for (int k = 0; k < 16; ++k)
            m_frame[k] = m_frame[k + 16];
        for (int k = 0; k < 16; ++k) {
            const float s = samples.at(r + k);
            m_frame[16 + k] = s * s;
        }
        r += 16;
        makeEnergy();
    }

    const TFloat32Vect &E = m_energies;
    const int n = E.size();
    if (n < 4)
        return;
    const float s0 = qMax(E[3] - E[2], qMax(E[3] - E[1], E[3] - E[0]));
    uint rises = 1;
    float sum = std::fabs(s0);
    const float thr = threshold();
    int last = 0;
    float p = s0;
    for (int i = 3; i < n - 6; ++i) {
        const float s = qMax(E[i + 1] - E[i], qMax(E[i + 1] - E[i - 1], E[i + 1] - E[i - 2]));
        // Here p is the rise into frame i and s the rise into frame i + 1, so p > s marks the
        // point where the rise stops growing.
        if (p > thr && p > s) {
            const float f = qMax(fall(i + 1), fall(i));
            if (f > 0.5f * p && f > thr) {
                // Energies sit 16 samples apart and the newest has index n - 1. With 1600 as the
                // stream position, n = 20 and i = 10, the result is 1600 - 9 * 16 = 1456, the
                // middle of frame i.
                const uint position = uint(qint64(m_streamPosition) + qint64(i + 1 - n) * 16);
                if (m_positions.isEmpty() || position - m_positions.last() > m_minimumGap) {
                    m_positions.append(position);
                    m_levels.append(p);
                    last = i;
                }
            }
        }
        p = s;
        if (s > 0) {
            sum += s;
            ++rises;
        }
    }
    // At most 12 energies stay as context for the next call, and a reported peak goes with those
    // before it.
    if (n > 8)
        m_energies.remove(0, qMax(n - 12, last + 1));
    const float a = sum / float(rises);
    // The first 20 calls form a plain average; after that each call counts for 5 percent.
    if (m_meanCount < 20) {
        m_meanRise = (float(m_meanCount) * m_meanRise + a) / float(m_meanCount + 1);
        ++m_meanCount;
    } else {
        m_meanRise = 0.95f * m_meanRise + 0.05f * a;
    }
}

bool COnsetDetector::nextOnset(int &timeMs, float &level)
{
    if (m_cursor + 1 < m_positions.size()) {
        ++m_cursor;
        // At 44100 Hz, 4410 samples give 100 ms.
        timeMs = int(m_positions.at(m_cursor) * 10u / 441u);
        level = m_levels.at(m_cursor);
        return true;
    }
    timeMs = 0;
    level = 0.0f;
    return false;
}
