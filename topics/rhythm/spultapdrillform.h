#pragma once

#include "drills/drillform.h"

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QToolButton;
class TDrillButtonBox;
class TNotation;
class TSPulTapDrill;
class TSPulTapLevel;
class TTapInput;

// The pulse tapping window: Play starts the extract, then the same button,
// the space bar or a MIDI key taps the pulse; a progress bar marks the bar
// by which tapping must begin and a comment judges every tap.
class TSPulTapDrillForm : public TDrillForm
{
    Q_OBJECT
public:
    enum State { StateReady = 0, StatePlaying = 1, StateReplay = 2, StateFinished = 3 };

    TSPulTapDrillForm(TDrill *drill, QWidget *parent = nullptr);
    ~TSPulTapDrillForm() override;

    void retranslateUi() override;
    void replayQuestion() override;
    void submitAnswer() override {}
    void playAnswer() override {}
    void clearAnswer() override {}
    void connectInput() override;
    void disconnectInput() override;
    void playQuestion() override;
    void showQuestion() override;
    void resumeQuestion() override;

    int state() const { return m_state; }
    QPushButton *tapButton() const;
    QLabel *feedback() const { return m_feedback; }
    QProgressBar *progress() const { return m_progress; }
    QFrame *startLimitMark() const { return m_mark; }
    TNotation *timeSigScore() const { return m_timesig; }
    TTapInput *tapInput() const { return m_input; }

public slots:
    void delayedReplay();
    void noteOn();
    void progressSlot();
    // A press that happened ageMs milliseconds ago.
    void tap(int ageMs);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TSPulTapDrill *pulTapDrill() const;
    void showComment(const QString &text, const QString &colour);
    void placeMark();
    void setCaption(bool tapping);

    TSPulTapLevel *m_level = nullptr;
    int m_state = StateReady;
    QToolButton *m_help;
    TNotation *m_timesig;
    QLabel *m_instructions;
    QLabel *m_extra;
    QLabel *m_barLimit;
    QProgressBar *m_progress;
    QFrame *m_mark;
    QLabel *m_feedback;
    TDrillButtonBox *m_buttons;
    TTapInput *m_input;
};
