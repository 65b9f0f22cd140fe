#pragma once

#include "drills/choicedrillform.h"

class TSJazForDrill;
namespace Ui {
class TSJazForDrillForm;
}

// The jazz form window: up to six forms as radio buttons, in form order.
class TSJazForDrillForm : public TChoiceDrillForm
{
    Q_OBJECT
public:
    TSJazForDrillForm(TDrill *drill, QWidget *parent = nullptr);
    ~TSJazForDrillForm() override;

    void retranslateUi() override;
    QString incompleteAnswerText() override;

protected:
    TChoices choices() const override;

private:
    TSJazForDrill *jazzDrill() const;

    Ui::TSJazForDrillForm *m_ui;
};
