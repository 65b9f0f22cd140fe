/*
 * Declares the cadence answer form, whose radio buttons stand for positions in the drill's lists
 * of choices.
 */
#pragma once

#include <QList>

#include "drills/drillform.h"
#include "widgets/buttongroup.h"

class QRadioButton;
class TSCadDrill;
namespace Ui {
class TSCadDrillForm;
}

// The cadence window: one column of cadence choices, two for a question
// with two cadences.
class TSCadDrillForm : public TDrillForm
{
    Q_OBJECT
public:
    TSCadDrillForm(TDrill *drill, QWidget *parent = nullptr);
    ~TSCadDrillForm() override;

    void retranslateUi() override;
    QString incompleteAnswerText() override;
    void playQuestion() override;
    void showQuestion() override;
    void resumeQuestion() override;
    void storeAnswer() override;

    TButtonGroup *firstGroup() const { return m_first; }
    TButtonGroup *secondGroup() const { return m_second; }
    // An index outside the list gives a null pointer.
    QRadioButton *firstButton(int i) const { return m_firstButtons.value(i); }
    QRadioButton *secondButton(int i) const { return m_secondButtons.value(i); }
    Ui::TSCadDrillForm *ui() const { return m_ui; }

private:
    // Null when the form's drill is not a TSCadDrill; callers test for it.
    TSCadDrill *cadDrill() const;

    // Owned by the form and deleted in its destructor.
    Ui::TSCadDrillForm *m_ui;
    TButtonGroup *m_first;
    TButtonGroup *m_second;
    // The index here is also the button's id in m_first.
    QList<QRadioButton *> m_firstButtons;
    QList<QRadioButton *> m_secondButtons;
};
