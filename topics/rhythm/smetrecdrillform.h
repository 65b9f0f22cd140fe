/*
 * Declares the window in which the student hears a rhythm and clicks its time signature, with
 * accessors to its main widgets.
 */
#pragma once

#include "drills/drillform.h"

class QFrame;
class QLabel;
class QToolButton;
class TDrillButtonBox;
class TNotation;
class TSMetRecDrill;

// The metre recognition window: instructions, one empty bar per allowed
// time signature to click, and the drill buttons.
class TSMetRecDrillForm : public TDrillForm
{
    Q_OBJECT
public:
    TSMetRecDrillForm(TDrill *drill, QWidget *parent = nullptr);

    void retranslateUi() override;
    QString incompleteAnswerText() override;
    void showQuestion() override;
    void resumeQuestion() override;
    void playQuestion() override;
    void storeAnswer() override;

    TNotation *notation() const { return m_notation; }
    QLabel *instructions() const { return m_instructions; }
    QLabel *extraInstructions() const { return m_extra; }
    TDrillButtonBox *drillButtons() const { return m_buttons; }

private:
    // Null if the drill is not a TSMetRecDrill, so test it before use.
    TSMetRecDrill *metRecDrill() const;

    // The constructor creates these widgets with the form or m_box as parent, so Qt deletes them.
    QToolButton *m_help;
    QLabel *m_instructions;
    QLabel *m_extra;
    QFrame *m_box;
    TNotation *m_notation;
    TDrillButtonBox *m_buttons;
};
