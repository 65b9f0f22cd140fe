#pragma once

#include "drills/drillform.h"

class QLabel;
class QToolButton;
class TDrillButtonBox;
class TNotation;
class TSCluChoDrill;
class TfrmNotePalette;

// The growing chord sequences window: a staff whose every measure already
// holds the starting note; the student adds the notes of each chord.
class TSCluChoDrillForm : public TDrillForm
{
    Q_OBJECT
public:
    static constexpr int PaletteMask = 0x5F08;

    TSCluChoDrillForm(TDrill *drill, QWidget *parent = nullptr);

    void retranslateUi() override;
    void showQuestion() override;
    void resumeQuestion() override;
    void playQuestion() override;
    void storeAnswer() override;

    TNotation *notation() const { return m_notation; }
    TfrmNotePalette *notePalette() const { return m_palette; }
    TDrillButtonBox *drillButtons() const { return m_buttons; }

private:
    TSCluChoDrill *cluChoDrill() const;

    QToolButton *m_help;
    QLabel *m_instructions;
    TNotation *m_notation;
    TfrmNotePalette *m_palette;
    TDrillButtonBox *m_buttons;
};
