#pragma once

#include "drills/drillform.h"
#include "theory/notename.h"

class QGridLayout;
class QLabel;
class QToolButton;
class QVBoxLayout;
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
    QLabel *instructions = nullptr;
    QLabel *singingInstructions = nullptr;

public slots:
    virtual void noteOn(TNoteName noteName, int octave) = 0;

protected:
    // The last expected note is in: recording stops after the settings'
    // delay, and the answer goes in when the window still waits for it.
    void completeAnswer();
    void connectCommon();
    // Names the window, gives it its size (also its smallest) and its grid.
    QGridLayout *setUpWindow(const char *name, int width, int height);
    // A new column with the instructions on top and an expanding gap under them.
    QVBoxLayout *addInstructions();
    // A framed name label centred in a row of its own.
    QLabel *addNameRow(QVBoxLayout *column, const char *labelName, int minimumWidth);
    void addSingingInstructions(bool noMargin);
    // The microphone at the given cell, the help button over it, the drill
    // buttons along the bottom, and their wiring.
    void addControls(QGridLayout *grid, int micRow, int micRowSpan, int buttonsRow, int buttonsColumnSpan);
    // The placeholder texts in the member's own words and the singing hint's style.
    void retranslatePlaceholders(const QString &instructionsText, const QString &singingText);
    int answerSerial() const { return m_serial; }

private slots:
    void hubNoteOn(TNoteName noteName, int octave, uint msecSinceStarted);

private:
    int m_serial = 0;
    bool m_listening = false;
};
