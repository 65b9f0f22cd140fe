#pragma once

#include "drills/drillform.h"

class QButtonGroup;
class TSPitComDrill;
namespace Ui {
class TSPitComDrillForm;
}

// The pitch comparison window: two note boxes that light while the notes
// sound and the Higher, Lower and Same choices.
class TSPitComDrillForm : public TDrillForm
{
    Q_OBJECT
public:
    TSPitComDrillForm(TDrill *drill, QWidget *parent = nullptr);
    ~TSPitComDrillForm() override;

    void retranslateUi() override;
    QString incompleteAnswerText() override;
    void playQuestion() override;
    void showQuestion() override;
    void resumeQuestion() override;
    void storeAnswer() override;

    QButtonGroup *answerButtons() const { return m_answers; }
    int callbackCount() const { return m_callbacks; }
    Ui::TSPitComDrillForm *ui() const { return m_ui; }

public slots:
    void midiPlayCallback();

private:
    TSPitComDrill *pitComDrill() const;

    Ui::TSPitComDrillForm *m_ui;
    QButtonGroup *m_answers;
    int m_callbacks = 0;
};
