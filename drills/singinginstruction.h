#pragma once

#include <QObject>
#include <QPointer>

class QLabel;

// The line under a singing window's question: "press start" while the
// microphone waits, "sing now" while it records, and a word when it records
// only sound too faint to judge.
class TSingingInstruction : public QObject
{
    Q_OBJECT
public:
    // Lives as long as the label.
    static TSingingInstruction *attach(QLabel *label);
    // The start hint on the label, or what it says while recording.
    static void showStartHint(QLabel *label);

    static QString recordingText();
    static QString faintText();

    // Frames quieter than this (dBFS, the root mean square of a frame) are
    // taken as room noise; between it and the analysis gate the microphone
    // hears something it cannot judge.
    static constexpr float kFaintFloorDb = -55.0f;
    static constexpr float kGateDb = -40.0f;
    // Faint sound for this long since the last note heard is told.
    static constexpr int kFaintMsecs = 400;

    bool faintShown() const { return m_faint; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit TSingingInstruction(QLabel *label);
    void recordingStarted();
    void recordingStopped();
    void soundDetected(int msecs, float dB);
    void apply();

    QPointer<QLabel> m_label;
    bool m_recording = false;
    bool m_faint = false;
    int m_lastMsecs = -1;
    int m_faintMsecs = 0;
};
