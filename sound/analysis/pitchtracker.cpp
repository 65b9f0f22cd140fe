/*
 * Smooths a stream of pitch values and turns it into note-on and note-off signals. The median
 * filter holds its output over short dropouts. The tracker compares each pitch with the mean of
 * the current note: near values join the note, while others gather in m_candidate until there are
 * enough for changeNote to replace it. announce then sets the new mean and emits the signals.
 * setInputTiming belongs before setNextExpectedNoteLength, which converts with the timing in force
 * at that moment.
 */
#include "sound/analysis/pitchtracker.h"

#include <cmath>

using namespace dsp;

void CPitchMedianFilter::reset()
{
    m_silenceCount = 0;
    m_unvoicedCount = 0;
    m_pending.clear();
    m_window = TFloat32Vect(5, 0.0f);
}

float CPitchMedianFilter::filter(float v)
{
    if (v > 0.0f) {
        float sum = 0.0f;
        for (float w : m_window)
            sum += w;
        // A window of zeros means silence, and there a voiced value has to wait in m_pending.
        // After an unvoiced stretch the window holds -1, so values enter directly.
        if (sum != 0.0f) {
            pushValue(m_window, v);
        } else {
            m_pending.append(v);
            if (uint(m_pending.size()) > m_pendingLimit) {
                const float m = median(m_pending);
                float deviation = 0.0f;
                for (float p : m_pending)
                    deviation = qMax(deviation, std::fabs(p - m));
                // With 60, 60.2, 59.9 and 62 the last lies more than 1.5 from the median, so the
                // oldest is dropped and the next frame gets another try.
                if (deviation > m_deviationLimit) {
                    m_pending.removeFirst();
                } else {
                    pushBlock(m_window, m_pending);
                    m_pending.clear();
                }
            }
        }
        m_silenceCount = 0;
        m_unvoicedCount = 0;
    } else if (v == 0.0f) {
        // One or two silent frames leave the window alone, so the median carries on through a
        // short gap.
        if (++m_silenceCount >= m_silenceLimit)
            m_window = TFloat32Vect(5, 0.0f);
        m_pending.clear();
        m_unvoicedCount = 0;
    } else {
        // Values that are not a number land here as well, since both comparisons above fail for
        // them.
        if (++m_unvoicedCount >= m_unvoicedLimit) {
            if (maxValue(m_window) > 0.0f) {
                m_window = TFloat32Vect(5, -1.0f);
                m_silenceCount = 0;
            } else {
                m_pending.clear();
            }
        }
    }
    return median(m_window);
}

TPitchTrackerOptions defaultPitchTrackerOptions()
{
    return TPitchTrackerOptions();
}

CPitchTracker::CPitchTracker(QObject *parent, const TPitchTrackerOptions &options)
    : QObject(parent)
{
    // An option beyond its limit leaves the member's default in force. Cents become semitones, so
    // 50 gives 0.5.
    if (options.noteJumpCents < 400)
        m_jump = options.noteJumpCents / 100.0f;
    if (options.noteHoldCents < 800)
        m_hold = options.noteHoldCents / 100.0f;
    if (options.minimumNoteFrames <= 99)
        m_minimumNoteFrames = uint(options.minimumNoteFrames);
    if (options.minimumSilenceFrames <= 99)
        m_minimumSilenceFrames = uint(options.minimumSilenceFrames);
    StartRecording();
}

void CPitchTracker::StartRecording()
{
    // Must run before the fields are cleared, so that a held note still gets its note-off.
    stopNote();
    m_noteFrames.clear();
    m_candidate.clear();
    m_noteLengths.clear();
    m_noteMean = 0.0f;
    m_currentNote = 0;
    m_unvoicedCount = 0;
    m_consumed = 0;
    if (m_autoLength)
        m_expectedLength = 0;
}

void CPitchTracker::stopNote()
{
    if (m_currentNote > 0) {
        const int note = m_currentNote;
        // The state is cleared before the signal goes out, so a slot called directly already sees
        // no current note.
        m_currentNote = 0;
        m_noteMean = 0.0f;
        m_noteFrames.clear();
        m_candidate.clear();
        emit noteChanged(note, false);
    }
}

void CPitchTracker::setInputTiming(float sampleRate, int bufferStepSize)
{
    m_sampleRate = sampleRate;
    m_stepSize = bufferStepSize;
}

void CPitchTracker::setExpectedNoteTolerance(int toleranceCents)
{
    if (toleranceCents <= 799)
        m_tolerance = toleranceCents / 100.0f;
}

void CPitchTracker::setNextExpectedNoteLength(uint numFrames, bool autoUpdate)
{
    m_autoLength = autoUpdate;
    const double frameMs = double(m_stepSize) * 1000.0 / double(m_sampleRate);
    // Divides by the milliseconds of one step. At 44100 Hz and a step of 2048 that is 46.44, so
    // 500 becomes 11 steps.
    m_expectedLength = frameMs > 0.0 ? uint(std::floor(double(numFrames) / frameMs + 0.5)) : 0;
}

void CPitchTracker::pushNext(int, float p, float, float)
{
    if (p == -1.0f) {
        // A few unvoiced frames don't disturb the candidate; the fourth in a row drops it. The
        // current note is not ended here.
        if (++m_unvoicedCount > m_maximumUnvoiced)
            m_candidate.clear();
        return;
    }
    m_unvoicedCount = 0;
    // m_noteMean changes in announce and not with each frame, so a slow drift is measured from the
    // pitch last announced.
    if (std::fabs(m_noteMean - p) > m_jump) {
        if (m_candidate.isEmpty()) {
            m_candidate.append(p);
            return;
        }
        const float d = std::fabs(p - mean(m_candidate));
        if (d <= m_hold) {
            extend(p);
        } else if (m_candidate.size() <= 2) {
            m_candidate = TFloat32Vect(1, p);
        } else {
            const float m = mean(m_candidate.mid(1));
            if (std::fabs(p - m) <= m_hold)
                m_candidate = TFloat32Vect(1, p);
            else
                extend(p);
        }
        return;
    }
    m_noteFrames.append(p);
    // A value close to both keeps the candidate alive: with the note at 60 and the candidate at
    // 60.8, 60.4 keeps it and 60.2 clears it.
    if (!(!m_candidate.isEmpty() && std::fabs(p - mean(m_candidate)) < m_hold))
        m_candidate.clear();
    // Splits a long note into repeats. With an expected length of 11 and a minimum of 5, the 17th
    // frame removes the first 11 and announces the remaining 6.
    if (m_expectedLength > 0 && p > 0.0f && uint(m_noteFrames.size()) > m_minimumNoteFrames + m_expectedLength) {
        m_noteFrames.remove(0, int(m_expectedLength));
        m_consumed += m_expectedLength;
        m_candidate.clear();
        announce();
    }
}

void CPitchTracker::extend(float p)
{
    m_candidate.append(p);
    // An outlying first value, such as one caught during the slide between notes, would otherwise
    // pull the mean.
    if (m_candidate.size() > 2 && std::fabs(m_candidate.first() - mean(m_candidate.mid(1))) > m_hold)
        m_candidate.removeFirst();
    // By default the fourth silent frame or the sixth voiced one makes the change.
    if ((p == 0.0f && uint(m_candidate.size()) > m_minimumSilenceFrames)
        || (p > 1.0f && uint(m_candidate.size()) > m_minimumNoteFrames))
        changeNote();
}

void CPitchTracker::changeNote()
{
    if (m_currentNote > 0) {
        m_noteLengths.append(uint(m_noteFrames.size()) + m_consumed);
        if (m_autoLength && m_noteLengths.size() > 2) {
            // The median is taken on a copy, because m_noteLengths must keep its order for
            // removeFirst to drop the oldest. Lengths 8, 11 and 20 give 11.
            std::vector<uint> sorted(m_noteLengths.begin(), m_noteLengths.end());
            const auto mid = sorted.begin() + std::ptrdiff_t(sorted.size() / 2);
            std::nth_element(sorted.begin(), mid, sorted.end());
            m_expectedLength = *mid;
            if (m_noteLengths.size() > 12)
                m_noteLengths.removeFirst();
        }
    }
    m_consumed = 0;
    // The candidate's frames become the start of the new note, so its length counts from where it
    // began and not from where it was recognised.
    m_noteFrames = m_candidate;
    m_candidate.clear();
    announce();
}

void CPitchTracker::announce()
{
    m_noteMean = mean(m_noteFrames);
    if (m_noteMean < 1.0f) {
        if (m_currentNote > 0)
            emit noteChanged(m_currentNote, false);
        m_currentNote = 0;
        return;
    }
    const int n = int(std::floor(m_noteMean + 0.5f));
    // The same note again is a new stroke, so it gets a note-off followed by a note-on.
    if (n == m_currentNote) {
        emit noteChanged(n, false);
        emit noteChanged(n, true);
        return;
    }
    if (m_currentNote > 0)
        emit noteChanged(m_currentNote, false);
    // Set between the two signals, so a slot called directly for the note-on reads the new note.
    m_currentNote = n;
    emit noteChanged(n, true);
}
