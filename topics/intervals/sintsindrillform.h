#pragma once

#include "topics/intervals/singingdrillform.h"

class TSIntSinDrill;

// The interval singing window: plays the given note and listens for the
// note that completes the interval.
class TSIntSinDrillForm : public TSingingDrillForm
{
    Q_OBJECT
public:
    TSIntSinDrillForm(TDrill *drill, QWidget *parent = nullptr);

    void retranslateUi() override;
    void playQuestion() override;
    void showQuestion() override;
    void restartAnswer() override;

    TSIntSinDrill *intSinDrill() const;

    QLabel *intervalName = nullptr;

public slots:
    void noteOn(TNoteName noteName, int octave) override;
};
