/*
 * Declares the window that presents a rhythm element question and passes the chosen button on to
 * its drill. The accessors lend out the form's own widgets, which Qt deletes through their
 * parents, so callers must not delete them.
 */
#pragma once

#include "drills/drillform.h"

class QLabel;
class QToolButton;
class TDrillButtonBox;
class TSelectRhythmElementsBtn;
class TSRhyEleDrill;

// The rhythm elements window: instructions, the element buttons of the
// question's kind and the drill buttons.
class TSRhyEleDrillForm : public TDrillForm
{
    Q_OBJECT
public:
    TSRhyEleDrillForm(TDrill *drill, QWidget *parent = nullptr);

    void retranslateUi() override;
    QString incompleteAnswerText() override;
    void showQuestion() override;
    void resumeQuestion() override;
    void playQuestion() override;

    QLabel *instructions() const { return m_instructions; }
    TSelectRhythmElementsBtn *elementButtons() const { return m_elements; }
    TDrillButtonBox *drillButtons() const { return m_buttons; }

public slots:
    void elementClicked(int elementIndex);

private:
    // Casts the base class pointer on demand, so no second drill pointer has to be kept up to
    // date.
    TSRhyEleDrill *rhyEleDrill() const;

    QToolButton *m_help;
    QLabel *m_instructions;
    TSelectRhythmElementsBtn *m_elements;
    TDrillButtonBox *m_buttons;
};
