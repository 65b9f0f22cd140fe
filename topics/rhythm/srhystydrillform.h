/*
 * Declares the answer window for rhythm styles, which presents a question through the overridden
 * drill form methods and returns the selected style to its drill.
 */
#pragma once

#include "drills/drillform.h"

class QButtonGroup;
class QFrame;
class QLabel;
class QRadioButton;
class QToolButton;
class TDrillButtonBox;
class TSRhyStyDrill;

// The rhythm styles window: seventeen style buttons, those of the level
// enabled, and the drill buttons.
class TSRhyStyDrillForm : public TDrillForm
{
    Q_OBJECT
public:
    TSRhyStyDrillForm(TDrill *drill, QWidget *parent = nullptr);

    void retranslateUi() override;
    QString incompleteAnswerText() override;
    void showQuestion() override;
    void resumeQuestion() override;
    void playQuestion() override;
    void storeAnswer() override;

    // An index outside 0 to 16 gives null, so callers must check the result.
    QRadioButton *answerButton(int index) const { return index >= 0 && index < 17 ? m_answers[index] : nullptr; }
    QLabel *instructions() const { return m_instructions; }
    TDrillButtonBox *drillButtons() const { return m_buttons; }

private:
    TSRhyStyDrill *rhyStyDrill() const;

    QToolButton *m_help;
    QLabel *m_instructions;
    QFrame *m_box;
    QButtonGroup *m_group;
    // Indexed by style. The size must agree with TSRhyStyLevel::StyleCount, which bounds the loops
    // that fill and read it.
    QRadioButton *m_answers[17];
    TDrillButtonBox *m_buttons;
};
