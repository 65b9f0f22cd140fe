#pragma once

#include "drills/drillform.h"

class QLabel;
class QToolButton;
class TDrillButtonBox;
class TNotation;
class TSRhyDicDrill;
class TSRhyDicLevel;
class TfrmNotePalette;

// The rhythm dictation window: instructions, a one-line percussion staff
// for the answer, the note palette and the drill buttons.
class TSRhyDicDrillForm : public TDrillForm
{
    Q_OBJECT
public:
    TSRhyDicDrillForm(TDrill *drill, QWidget *parent = nullptr);

    void retranslateUi() override;
    void showQuestion() override;
    void resumeQuestion() override;
    void playQuestion() override;
    void storeAnswer() override;

    TNotation *notation() const { return m_notation; }
    TfrmNotePalette *notePalette() const { return m_palette; }
    QLabel *instructions() const { return m_instructions; }
    TDrillButtonBox *drillButtons() const { return m_buttons; }

private:
    TSRhyDicDrill *rhyDicDrill() const;

    TSRhyDicLevel *m_level = nullptr;
    QLabel *m_instructions;
    QToolButton *m_help;
    TNotation *m_notation;
    TfrmNotePalette *m_palette;
    TDrillButtonBox *m_buttons;
};
