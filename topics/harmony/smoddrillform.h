#pragma once

#include <QList>

#include "drills/drillform.h"

class QRadioButton;
class TSModDrill;
namespace Ui {
class TSModDrillForm;
}

// The modulation window: one radio button per answer the drill offers,
// in one column up to six, else in two.
class TSModDrillForm : public TDrillForm
{
    Q_OBJECT
public:
    TSModDrillForm(TDrill *drill, QWidget *parent = nullptr);
    ~TSModDrillForm() override;

    void retranslateUi() override;
    QString incompleteAnswerText() override;
    void playQuestion() override;
    void showQuestion() override;
    void resumeQuestion() override;
    void storeAnswer() override;

    const QList<QRadioButton *> &answerButtons() const { return m_buttons; }

private:
    TSModDrill *modDrill() const;
    QString instructionText() const;

    Ui::TSModDrillForm *m_ui;
    QList<QRadioButton *> m_buttons;
};
