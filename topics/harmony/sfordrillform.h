#pragma once

#include "drills/choicedrillform.h"

class TSForDrill;
namespace Ui {
class TSForDrillForm;
}

// The form window: one button per form of the level, in form order.
class TSForDrillForm : public TChoiceDrillForm
{
    Q_OBJECT
public:
    TSForDrillForm(TDrill *drill, QWidget *parent = nullptr);
    ~TSForDrillForm() override;

    void retranslateUi() override;
    QString incompleteAnswerText() override;

protected:
    TChoices choices() const override;

private:
    TSForDrill *forDrill() const;

    Ui::TSForDrillForm *m_ui;
};
