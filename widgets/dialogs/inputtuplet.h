#pragma once
// Asks for the ratio of a tuplet: left notes in the time of right.

#include "widgets/forms.h"

class QCloseEvent;
class QSpinBox;

class TfrmInputTuplet : public TKorvunForm {
    Q_OBJECT
public:
    explicit TfrmInputTuplet(QWidget* parent = nullptr);

    void setValues(int left, int right);
    void values(int& left, int& right) const;
    // The reason the pair is refused; empty when it is accepted.
    QString validate() const;
    void retranslateUi() override;

    // Runs the dialog on the pair; true and the new pair when it was confirmed.
    static bool ask(QWidget* parent, int& left, int& right);

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape cancels, where the dialog base ignores it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QSpinBox* m_left = nullptr;
    QSpinBox* m_right = nullptr;
    QLabel* m_caption = nullptr;
};
