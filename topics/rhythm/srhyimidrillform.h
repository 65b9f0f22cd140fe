#pragma once

#include "drills/drillform.h"

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;
class TDrillButtonBox;
class TNotation;
class TSRhyImiDrill;
class TTapInput;

// The rhythm imitation window: the question's time signature and
// instructions; the Submit button is the tap button ("Start", then "Tap").
// After the question has played the metronome keeps going while the
// student taps, and the answer is submitted once the student stops.
class TSRhyImiDrillForm : public TDrillForm
{
    Q_OBJECT
public:
    TSRhyImiDrillForm(TDrill *drill, QWidget *parent = nullptr);
    ~TSRhyImiDrillForm() override;

    void retranslateUi() override;
    void replayQuestion() override;
    void submitAnswer() override;
    void playAnswer() override {}
    void clearAnswer() override {}
    void connectInput() override;
    void disconnectInput() override;
    void playQuestion() override;
    void showQuestion() override;
    void resumeQuestion() override;

    bool tapsIgnored() const { return m_tapsIgnored; }
    QPushButton *tapButton() const;
    TNotation *timeSigScore() const { return m_timesig; }
    QLabel *instructions() const { return m_instructions; }
    QLabel *extraInstructions() const { return m_extra; }
    TTapInput *tapInput() const { return m_input; }
    TDrillButtonBox *drillButtons() const { return m_buttons; }

public slots:
    void noteOn();
    void metronomeSlot();
    void midiPlayStopped(bool aborted);
    // A tap that happened ageMs milliseconds ago.
    void tap(int ageMs);

private:
    TSRhyImiDrill *rhyImiDrill() const;
    void setTapCaption(bool tapped);
    void watchStop(bool on);

    bool m_tapsIgnored = true;
    bool m_stopWatched = false;
    QToolButton *m_help;
    TNotation *m_timesig;
    QFrame *m_panel;
    QLabel *m_instructions;
    QLabel *m_extra;
    TDrillButtonBox *m_buttons;
    TTapInput *m_input;
};
