#pragma once

#include "drills/drillform.h"
#include "theory/notename.h"

class QLabel;
class QToolButton;
class TDrillButtonBox;
class TMicrophoneImage;

// The sung-answer cycle the interval and scale singing windows share: the
// microphone opened when a question begins, "Start" and "Start again", the
// notes the pitch tracker reports through the MIDI hub, and the answer
// submitted once enough notes are in. Replay restarts the question.
class TSingingDrillForm : public TDrillForm
{
    Q_OBJECT
public:
    TSingingDrillForm(TDrill *drill, QWidget *parent = nullptr);

    void resumeQuestion() override;
    void submitAnswer() override;
    void connectInput() override;
    void disconnectInput() override;

    // Empties the answer (or leaves only the given note) and tells the hub
    // which note comes next.
    virtual void restartAnswer() = 0;

    QPushButton *startButton() const;
    // "Start", or "Start again" while the answer is being recorded.
    void applyStartText();

    TDrillButtonBox *drillButtons = nullptr;
    QToolButton *btnHelp = nullptr;
    TMicrophoneImage *microphoneImage = nullptr;

public slots:
    virtual void noteOn(TNoteName noteName, int octave) = 0;

protected:
    // The last expected note is in: recording stops after the settings'
    // delay, and the answer goes in when the window still waits for it.
    void completeAnswer();
    void connectCommon();
    int answerSerial() const { return m_serial; }

private slots:
    void hubNoteOn(TNoteName noteName, int octave, uint msecSinceStarted);

private:
    int m_serial = 0;
    bool m_listening = false;
};
