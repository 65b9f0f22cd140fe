#pragma once
// After the note detector and refiner: a five-frame median filter that lets
// a note in after silence only when four frames agree, and the tracker that
// turns the smoothed stream into note-on and note-off decisions.

#include "sound/analysis/dsp.h"

#include <QObject>
#include <QVector>

class CPitchMedianFilter
{
public:
    CPitchMedianFilter() { reset(); }
    void reset();
    // v > 0 voiced, 0 silent, < 0 (or not a number) unvoiced.
    float filter(float value);

private:
    uint m_silenceLimit = 3;
    uint m_pendingLimit = 3;
    uint m_unvoicedLimit = 3;
    float m_deviationLimit = 1.5f;
    TFloat32Vect m_window;
    uint m_silenceCount = 0;
    uint m_unvoicedCount = 0;
    TFloat32Vect m_pending;
};

// The tracker's thresholds as the analyser hands them over.
struct TPitchTrackerOptions
{
    int noteJumpCents = 50;
    int noteHoldCents = 50;
    int minimumNoteFrames = 5;
    int minimumSilenceFrames = 3;
};
TPitchTrackerOptions defaultPitchTrackerOptions();

class CPitchTracker : public QObject
{
    Q_OBJECT
public:
    explicit CPitchTracker(QObject *parent = nullptr,
                           const TPitchTrackerOptions &options = defaultPitchTrackerOptions());

    int currentNote() const { return m_currentNote; }
    int expectedNote() const { return m_expectedNote; }
    uint expectedLength() const { return m_expectedLength; }
    float tolerance() const { return m_tolerance; }
    const QVector<uint> &noteLengths() const { return m_noteLengths; }

signals:
    void noteChanged(int note, bool pNoteOn);
    void pitchTuningOffsetUpdated(float pitchTuningOffset);
    void smoothedPitchUpdated(float pitch);

public slots:
    void StartRecording();
    void FinishRecording() {}
    // Ends a held note with its note-off.
    void stopNote();
    void pushNext(int time, float pitch, float hnr, float vol);
    void setInputTiming(float sampleRate, int bufferStepSize);
    void setExpectedNoteTolerance(int toleranceCents);
    void setNextExpectedNote(int note) { m_expectedNote = note; }
    void setNextExpectedNoteLength(uint numFrames, bool autoUpdate);
    void setNextExpectedNoteLength(uint numFrames) { setNextExpectedNoteLength(numFrames, false); }

private:
    void extend(float p);
    void changeNote();
    void announce();

    float m_sampleRate = 44100.0f;
    int m_stepSize = 2048;
    float m_jump = 0.5f;
    uint m_minimumNoteFrames = 5;
    float m_hold = 0.5f;
    uint m_minimumSilenceFrames = 3;
    uint m_maximumUnvoiced = 3;
    TFloat32Vect m_noteFrames;
    float m_noteMean = 0.0f;
    int m_currentNote = 0;
    TFloat32Vect m_candidate;
    uint m_unvoicedCount = 0;
    int m_expectedNote = -1;
    float m_tolerance = 1.0f;
    QVector<uint> m_noteLengths;
    uint m_consumed = 0;
    bool m_autoLength = false;
    uint m_expectedLength = 0;
};
