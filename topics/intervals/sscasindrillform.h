#pragma once

#include "topics/intervals/singingdrillform.h"

class QGroupBox;
class TLedWidget;
class TSScaSinDrill;

// The scale singing window: plays the starting note and listens while the
// whole scale is sung, with up to 25 lights in two rows.
class TSScaSinDrillForm : public TSingingDrillForm
{
    Q_OBJECT
public:
    static constexpr int LightCount = 25;
    static constexpr int FirstRow = 13;

    TSScaSinDrillForm(TDrill *drill, QWidget *parent = nullptr);

    void retranslateUi() override;
    void playQuestion() override;
    void showQuestion() override;
    void restartAnswer() override;
    void updateProgress();

    TSScaSinDrill *scaSinDrill() const;

    QLabel *scaleName = nullptr;
    QGroupBox *progressBox = nullptr;
    QWidget *progressRow1 = nullptr;
    QWidget *progressRow2 = nullptr;
    TLedWidget *lights[LightCount] = {};

public slots:
    void noteOn(TNoteName noteName, int octave) override;
};
