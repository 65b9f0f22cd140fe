#pragma once

#include <QList>

#include "drills/drillform.h"
#include "widgets/buttongroup.h"

class QRadioButton;
class TSForDrill;
namespace Ui {
class TSForDrillForm;
}

// The form window: one button per form of the level, in form order.
class TSForDrillForm : public TDrillForm
{
    Q_OBJECT
public:
    TSForDrillForm(TDrill *drill, QWidget *parent = nullptr);
    ~TSForDrillForm() override;

    void retranslateUi() override;
    QString incompleteAnswerText() override;
    void playQuestion() override;
    void showQuestion() override;
    void resumeQuestion() override;
    void storeAnswer() override;

    TButtonGroup *group() const { return m_group; }
    QRadioButton *answerButton(int i) const { return m_buttons.value(i); }

private:
    TSForDrill *forDrill() const;

    Ui::TSForDrillForm *m_ui;
    TButtonGroup *m_group;
    QList<QRadioButton *> m_buttons;
};
