#pragma once

#include "drills/drillform.h"

class TButtonGroup;
class TSChoComDrill;
namespace Ui {
class TSChoComDrillForm;
}

// The chord comparison window: a same/different page whose two lamps light
// while each chord sounds, and a page on which the student writes the
// second chord beside the first.
class TSChoComDrillForm : public TDrillForm
{
    Q_OBJECT
public:
    TSChoComDrillForm(TDrill *drill, QWidget *parent = nullptr);
    ~TSChoComDrillForm() override;

    void retranslateUi() override;
    void showQuestion() override;
    void resumeQuestion() override;
    void playQuestion() override;
    QString incompleteAnswerText() override;
    void storeAnswer() override;
    void playAnswer() override;
    void clearAnswer() override;

    Ui::TSChoComDrillForm *ui() const { return m_ui; }
    TButtonGroup *answerGroup() const { return m_answers; }
    int callbackCount() const { return m_callbacks; }

public slots:
    void midiPlayCallback();
    void on_pageStack_currentChanged(int index);

protected:
    void showEvent(QShowEvent *event) override;

private:
    TSChoComDrill *choComDrill() const;

    Ui::TSChoComDrillForm *m_ui;
    TButtonGroup *m_answers;
    int m_callbacks = 0;
};
