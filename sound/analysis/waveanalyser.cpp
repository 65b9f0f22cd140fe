/*
 * Cuts incoming microphone samples into overlapping frames and turns each frame into a level and,
 * depending on mode, a sung note or a clap. bufferIn fills a hop, a full hop is pushed into the
 * frame, and analyseFrame runs once enough samples have come to fill a frame. recordingStarted has
 * to come first: it resets the counters and the analysis stages, and samples that arrive while
 * m_recording is false are dropped.
 */
#include "sound/analysis/waveanalyser.h"

#include <cmath>

TWaveAnalyser::TWaveAnalyser(QObject *parent)
    : QObject(parent)
    , m_refiner(this)
    , m_tracker(this)
{
    qRegisterMetaType<TWaveMono>("TWaveMono");
    connect(&m_tracker, &CPitchTracker::noteChanged, this, &TWaveAnalyser::noteChanged);
    // Gives m_frame and m_hop their sizes; bufferIn writes into m_hop by index, so it must not
    // stay empty.
    setBufferSize(4096, 2048);
}

void TWaveAnalyser::connectInput(TWaveInput *input)
{
    m_recording = false;
    if (!input)
        return;
    // Old connections go first, so connecting the same input twice does not deliver each buffer
    // twice.
    disconnectInput(input);
    m_inputConnections << connect(input, &TWaveInput::recordingStarted, this,
                                  QOverload<quint32>::of(&TWaveAnalyser::recordingStarted));
    m_inputConnections << connect(input, &TWaveInput::recordingStopped, this, &TWaveAnalyser::recordingStopped);
    m_inputConnections << connect(input, &TWaveInput::bufferIn, this, &TWaveAnalyser::bufferIn);
}

void TWaveAnalyser::disconnectInput(TWaveInput *input)
{
    m_recording = false;
    Q_UNUSED(input)
    for (const QMetaObject::Connection &c : qAsConst(m_inputConnections))
        disconnect(c);
    m_inputConnections.clear();
}

void TWaveAnalyser::stop()
{
    m_recording = false;
    m_hopCount = 0;
    m_detector.reset();
}

bool TWaveAnalyser::setBufferSize(uint frameSize, int hopSize)
{
    const bool powerOfTwo = frameSize != 0 && (frameSize & (frameSize - 1)) == 0;
    if (!powerOfTwo || frameSize < 256 || frameSize > 16384 || hopSize < 1 || uint(hopSize) > frameSize)
        return false;
    if (m_recording)
        stop();
    m_frameSize = frameSize;
    m_hopSize = hopSize;
    m_frame.resize(int(frameSize));
    m_hop.resize(hopSize);
    m_hopCount = 0;
    m_totalSamples = 0;
    return true;
}

void TWaveAnalyser::setExpectedNote(int note, int lengthMs)
{
    m_tracker.setNextExpectedNote(note);
    m_tracker.setNextExpectedNoteLength(uint(qMax(0, lengthMs)), false);
}

void TWaveAnalyser::setVocalRange(int low, int high)
{
    m_detector.setRange(uint(qMax(0, low)), uint(qMax(0, high)));
}

void TWaveAnalyser::recordingStarted(quint32 sampleRate)
{
    // A zero rate cannot time the frames: recording stays off.
    if (sampleRate == 0) {
        stop();
        return;
    }
    m_hopCount = 0;
    m_totalSamples = 0;
    m_sampleRate = float(sampleRate);
    m_onsetPrimed = false;
    m_detector.start(m_sampleRate, int(m_frameSize));
    m_onsets.start(m_sampleRate);
    m_refiner.start(m_sampleRate);
    m_median.reset();
    m_tracker.StartRecording();
    m_tracker.setInputTiming(m_sampleRate, m_hopSize);
    m_recording = true;
}

void TWaveAnalyser::recordingStarted(quint32 sampleRate, quint32 bufferSize, quint32 bufferStepping)
{
    setBufferSize(bufferSize, int(bufferStepping));
    recordingStarted(sampleRate);
}

void TWaveAnalyser::recordingStopped()
{
    // Read before stop() clears it: the tracker is told only when a recording was really running.
    const bool wasRecording = m_recording;
    stop();
    // A note held at the stop ends here.
    if (wasRecording)
        m_tracker.stopNote();
}

void TWaveAnalyser::bufferIn(TWaveMono buffer)
{
    if (!m_recording)
        return;
    for (float sample : qAsConst(buffer)) {
        m_hop[m_hopCount++] = sample;
        if (uint(m_hopCount) >= uint(m_hopSize)) {
            dsp::pushBlock(m_frame, m_hop);
            m_totalSamples += uint(m_hopCount);
            m_hopCount = 0;
            // With a 4096 frame and a 2048 hop the first analysis comes after the second hop, then
            // one follows per hop.
            if (m_totalSamples >= m_frameSize)
                analyseFrame();
            // A slot connected to a signal may have stopped the recording.
            if (!m_recording)
                return;
        }
    }
}

void TWaveAnalyser::analyseFrame()
{
    const int note = m_detector.detect(m_frame);
    float pitch = float(note);
    const float rms = m_detector.rms();
    // The floor keeps silence from reaching log10(0): the lowest level is about -90.3 dB.
    const float soundDB = float(20.0 * std::log10(double(qMax(rms, 1.0f / 32767.0f))));
    const float s = m_smoothedLevel;
    // Rises fast and falls slowly. From -60 with a -20 dB frame the terms are -22 and -56, giving
    // -22; from -20 with a -60 dB frame they are -58 and -24, giving -24.
    m_smoothedLevel = qMax((1.0f - m_fast) * s + m_fast * soundDB, (1.0f - m_slow) * s + m_slow * soundDB);
    // Time of the middle of the frame: at 44100 Hz the first 4096-sample frame gives 2048 samples,
    // or 46 ms.
    const int time = int(double(m_totalSamples - m_frameSize / 2) * 1000.0 / double(m_sampleRate));
    emit soundDetected(time, soundDB, m_smoothedLevel);
    if (mode == PitchMode) {
        if (m_refinePitch)
            pitch = m_refiner.refine(m_frame, note);
        if (std::isnan(pitch))
            pitch = -1.0f;
        const float W = m_detector.peakToWide();
        const float C = m_detector.peakToClose();
        if (pitch > 0.0f) {
            const int n = int(std::floor(pitch + 0.5f));
            emit pitchDetected(time, n, pitch - float(n), W + 0.5f * C);
        }
        if (m_medianFilter)
            pitch = m_median.filter(pitch);
        m_tracker.pushNext(time, pitch, W, rms);
    } else if (mode == ClapMode) {
        // The first frame goes in whole; later ones share all but their last hop with the one
        // before, so only that tail is new to the detector.
        if (!m_onsetPrimed) {
            m_onsets.process(m_frame);
            m_onsetPrimed = true;
        } else {
            m_onsets.process(m_frame.mid(m_frame.size() - m_hopSize));
        }
        int clapTime = 0;
        float level = 0.0f;
        if (m_onsets.nextOnset(clapTime, level))
            emit clapEvent(clapTime, level);
    }
}
