#pragma once

#include "leveleditors/leveleditor.h"

namespace Ui {
class TSTunEditForm;
}

// The page on which a teacher sets up a tuning level, with a Play button
// that sounds the chosen detuning on a unison.
class TSTunLevelEditor : public TLevelEditor
{
    Q_OBJECT
public:
    explicit TSTunLevelEditor(QWidget *parent = nullptr);
    ~TSTunLevelEditor() override;

    void retranslateUi() override;
    void readLevel() override;
    void writeLevel() override;

    QWidget *customPage() const { return m_page; }

public slots:
    void on_tuning_slider_valueChanged(int value);
    void on_answer_slider_valueChanged(int value);
    void on_btnPlayExample_clicked();
    void on_question_2_clicked();

private:
    void setCentsInfo();

    Ui::TSTunEditForm *m_ui;
    QWidget *m_page;
};
