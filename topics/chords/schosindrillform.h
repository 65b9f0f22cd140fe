#pragma once

#include "drills/singinglampdrillform.h"

class QLabel;
class TSChoSinDrill;

// The chord singing window: plays the starting note, then collects the
// sung notes with nine progress lamps and submits when all are sung.
class TSChoSinDrillForm : public TSingingLampDrillForm
{
    Q_OBJECT
public:
    static constexpr int LampCount = 9;

    TSChoSinDrillForm(TDrill *drill, QWidget *parent = nullptr);

    void retranslateUi() override;
    void playQuestion() override;
    void showQuestion() override;
    void resumeQuestion() override;

    QLabel *chordNameLabel() const { return m_chordName; }

private:
    TSChoSinDrill *choSinDrill() const;

    QLabel *m_chordName;
};
