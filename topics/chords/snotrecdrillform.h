#pragma once

#include "drills/singinglampdrillform.h"

class QLabel;
class TSNotRecDrill;

// The named chord note window: plays the chord, names the note to sing and
// takes the first note the pitch tracker reports as the answer.
class TSNotRecDrillForm : public TSingingLampDrillForm
{
    Q_OBJECT
public:
    TSNotRecDrillForm(TDrill *drill, QWidget *parent = nullptr);

    void retranslateUi() override;
    void submitAnswer() override;
    void playQuestion() override;
    void showQuestion() override;
    void resumeQuestion() override;

    QLabel *questionLabel() const { return m_question; }
    bool microphoneOpen() const { return m_microphoneOpen; }

public slots:
    void noteOn(TNoteName noteName, int octave) override;

private:
    TSNotRecDrill *notRecDrill() const;
    // Opens the microphone for the window and stops recording at once; false when it failed.
    bool openMicrophone();

    QLabel *m_question;
    bool m_microphoneOpen = false;
};
