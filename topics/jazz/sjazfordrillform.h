#pragma once

#include <QList>

#include "drills/drillform.h"
#include "widgets/buttongroup.h"

class QRadioButton;
class TSJazForDrill;
namespace Ui {
class TSJazForDrillForm;
}

// The jazz form window: up to six forms as radio buttons, in form order.
class TSJazForDrillForm : public TDrillForm
{
    Q_OBJECT
public:
    TSJazForDrillForm(TDrill *drill, QWidget *parent = nullptr);
    ~TSJazForDrillForm() override;

    void retranslateUi() override;
    QString incompleteAnswerText() override;
    void playQuestion() override;
    void showQuestion() override;
    void resumeQuestion() override;
    void storeAnswer() override;

    TButtonGroup *group() const { return m_group; }
    QRadioButton *answerButton(int i) const { return m_buttons.value(i); }

private:
    TSJazForDrill *jazzDrill() const;

    Ui::TSJazForDrillForm *m_ui;
    TButtonGroup *m_group;
    QList<QRadioButton *> m_buttons;
};
