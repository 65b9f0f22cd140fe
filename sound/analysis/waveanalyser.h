#pragma once
// The microphone's sample stream cut into overlapping frames: a level per
// frame in every mode, then the sung note (detector, refiner, median filter,
// tracker) in pitch mode or the claps (onset detector) in clap mode.

#include "sound/analysis/notedetector.h"
#include "sound/analysis/onsetdetector.h"
#include "sound/analysis/pitchrefiner.h"
#include "sound/analysis/pitchtracker.h"
#include "sound/wave/waveinput.h"

#include <QMetaObject>
#include <QObject>

class TWaveAnalyser : public QObject
{
    Q_OBJECT
public:
    enum Mode { PitchMode = 1, ClapMode = 2 };

    explicit TWaveAnalyser(QObject *parent = nullptr);

    void connectInput(TWaveInput *input);
    void disconnectInput(TWaveInput *input);
    // A power-of-two frame of 256 to 16384 samples and a hop of 1 to the
    // frame; other values change nothing.
    bool setBufferSize(uint frameSize, int hopSize);
    void setExpectedNote(int note, int lengthMs);
    void setVocalRange(int low, int high);

    int mode = PitchMode;

    bool isRecording() const { return m_recording; }
    uint frameSize() const { return m_frameSize; }
    int hopSize() const { return m_hopSize; }
    float smoothedLevel() const { return m_smoothedLevel; }
    const CNoteDetector &noteDetector() const { return m_detector; }
    const CPitchTracker &tracker() const { return m_tracker; }

signals:
    void noteChanged(int note, bool pNoteOn);
    void clapEvent(int clapTime, float clapLevel);
    void pitchDetected(int time, int noteNum, float noteError, float confidence);
    void soundDetected(int time, float soundDB, float smoothDB);
    void expectedNoteDetected(int note);

public slots:
    void bufferIn(TWaveMono buffer);
    void recordingStarted(quint32 sampleRate);
    void recordingStarted(quint32 sampleRate, quint32 bufferSize, quint32 bufferStepping);
    void recordingStopped();

private:
    void analyseFrame();
    void stop();

    int m_hopSize = 2048;
    uint m_frameSize = 4096;
    float m_sampleRate = 0.0f;
    TFloat32Vect m_hop;
    TFloat32Vect m_frame;
    int m_hopCount = 0;
    uint m_totalSamples = 0;
    bool m_recording = false;
    bool m_refinePitch = true;
    bool m_medianFilter = true;
    float m_smoothedLevel = -60.0f;
    float m_slow = 0.1f;
    float m_fast = 0.95f;
    bool m_onsetPrimed = false;
    CNoteDetector m_detector;
    COnsetDetector m_onsets;
    CPitchRefiner m_refiner;
    CPitchMedianFilter m_median;
    CPitchTracker m_tracker;
    QList<QMetaObject::Connection> m_inputConnections;
};
