#pragma once

#include "topics/intervals/singingdrillform.h"

class QGroupBox;
class TLedWidget;
class TSIntImiDrill;

// The interval imitation window: plays the interval and listens for its two
// notes sung back, with a light for each.
class TSIntImiDrillForm : public TSingingDrillForm
{
    Q_OBJECT
public:
    TSIntImiDrillForm(TDrill *drill, QWidget *parent = nullptr);

    void retranslateUi() override;
    void playQuestion() override;
    void showQuestion() override;
    void resumeQuestion() override;
    void restartAnswer() override;
    void updateProgress();

    TSIntImiDrill *intImiDrill() const;

    QLabel *intervalName = nullptr;
    QGroupBox *progressBox = nullptr;
    TLedWidget *lights[2] = {};

public slots:
    void noteOn(TNoteName noteName, int octave) override;
};
