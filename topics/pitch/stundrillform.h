#pragma once

#include "drills/drillform.h"

class TSTunDrill;
namespace Ui {
class TSTunDrillForm;
}

// The tuning window: two note boxes that light as the notes sound, and
// either Flat and Sharp choices or a tuning slider with Flatten, Sharpen
// and "Play my answer".
class TSTunDrillForm : public TDrillForm
{
    Q_OBJECT
public:
    TSTunDrillForm(TDrill *drill, QWidget *parent = nullptr);
    ~TSTunDrillForm() override;

    void retranslateUi() override;
    QString incompleteAnswerText() override;
    void playQuestion() override;
    void showQuestion() override;
    void resumeQuestion() override;
    void storeAnswer() override;
    void stopWaiting() override;

    int callbackCount() const { return m_callbacks; }
    Ui::TSTunDrillForm *ui() const { return m_ui; }

public slots:
    void midiPlayCallback();
    void on_btnPlayAnswer_clicked();
    void on_btnFlat_clicked();
    void on_btnSharp_clicked();

private:
    TSTunDrill *tunDrill() const;

    Ui::TSTunDrillForm *m_ui;
    int m_callbacks = 0;
};
