#pragma once

#include "drills/singinglampdrillform.h"

class QLabel;
class TSChoImiDrill;

// The chord imitation window: plays the chord, then collects the
// sung notes with nine progress lamps and submits when all are sung.
class TSChoImiDrillForm : public TSingingLampDrillForm
{
    Q_OBJECT
public:
    static constexpr int LampCount = 9;

    TSChoImiDrillForm(TDrill *drill, QWidget *parent = nullptr);

    void retranslateUi() override;
    void playQuestion() override;
    void showQuestion() override;
    void resumeQuestion() override;

    QLabel *chordNameLabel() const { return m_chordName; }

private:
    TSChoImiDrill *choImiDrill() const;

    QLabel *m_chordName;
};
