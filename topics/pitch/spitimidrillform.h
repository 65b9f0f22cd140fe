#pragma once

#include "drills/drillform.h"
#include "theory/notename.h"

class TSPitImiDrill;
class TSPitImiLevel;
namespace Ui {
class TSPitImiDrillForm;
}

// The pitch imitation window: plays the note, optionally shows its name
// and staff, records when Start is pressed and submits the first sung note.
class TSPitImiDrillForm : public TDrillForm
{
    Q_OBJECT
public:
    TSPitImiDrillForm(TDrill *drill, QWidget *parent = nullptr);
    ~TSPitImiDrillForm() override;

    void retranslateUi() override;
    void submitAnswer() override;
    void connectInput() override;
    void disconnectInput() override;
    void playQuestion() override;
    void showQuestion() override;
    void resumeQuestion() override;

    Ui::TSPitImiDrillForm *ui() const { return m_ui; }
    bool microphoneOpen() const { return m_microphoneOpen; }

public slots:
    void noteOn(TNoteName noteName, int octave);

private:
    TSPitImiDrill *pitImiDrill() const;
    bool openMicrophone();
    // "Start", or "Start again" while the answer is being recorded.
    void applyStartText();

    Ui::TSPitImiDrillForm *m_ui;
    TSPitImiLevel *m_level = nullptr;
    bool m_microphoneOpen = false;
    bool m_started = false;         // Start pressed for this answer
};
