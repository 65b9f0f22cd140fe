#pragma once

#include "drills/drillform.h"

class TButtonGroup;
class TSMelComDrill;
class TSMelComLevel;
namespace Ui {
class TSMelComDrillForm;
}

// The melody comparison window: plays the two melodies while lighting the
// indicator of the one heard, replays each alone, and takes a same or
// different choice, highlighted notes or a corrected melody.
class TSMelComDrillForm : public TDrillForm
{
    Q_OBJECT
public:
    TSMelComDrillForm(TDrill *drill, QWidget *parent = nullptr);
    ~TSMelComDrillForm() override;

    void retranslateUi() override;
    QString incompleteAnswerText() override;
    void playQuestion() override;
    void showQuestion() override;
    void resumeQuestion() override;
    void storeAnswer() override;
    void updateReplayButton() override;

    TButtonGroup *answerButtons() const { return m_answers; }
    Ui::TSMelComDrillForm *ui() const { return m_ui; }
    int callbackCount() const { return m_callbacks; }

public slots:
    void midiPlayCallback();
    void on_indicator1_clicked();
    void on_indicator2_clicked();

private:
    TSMelComDrill *melComDrill() const;
    void playMelody(int kind);
    void updateReplayDisplay();

    Ui::TSMelComDrillForm *m_ui;
    TButtonGroup *m_answers;
    TSMelComLevel *m_level = nullptr;
    bool m_play1 = false;
    bool m_play2 = false;
    int m_callbacks = 0;
};
