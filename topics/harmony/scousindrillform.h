#pragma once

#include "drills/singinglampdrillform.h"

class TSCouSinDrill;

// The outer-voice singing window: plays the two-part progression, then
// collects the sung line with eight progress lamps and submits when it is sung.
class TSCouSinDrillForm : public TSingingLampDrillForm
{
    Q_OBJECT
public:
    static constexpr int LampCount = 8;

    TSCouSinDrillForm(TDrill *drill, QWidget *parent = nullptr);

    void retranslateUi() override;
    void playQuestion() override;
    void showQuestion() override;
    void resumeQuestion() override;

private:
    TSCouSinDrill *couSinDrill() const;
};
