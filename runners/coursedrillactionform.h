#pragma once

// The choice after a course entry: the professor, a heading, the score
// message and up to three buttons: continue (0), repeat (1), review the
// lessons (2). An empty text hides its element.

#include <QButtonGroup>

#include "widgets/forms.h"

namespace Ui {
class CourseDrillActionForm;
}

class TCourseDrillActionForm : public TKorvunForm
{
    Q_OBJECT
public:
    TCourseDrillActionForm(const QString &heading, const QString &message, const QString &continueText,
                           const QString &repeatText, const QString &reviewText, QWidget *parent = nullptr);
    ~TCourseDrillActionForm() override;

    void retranslateUi() override;
    // A close by the window system: continue (0) when offered, else repeat
    // (1), else the lessons (2); never past an entry the student must pass.
    void reject() override;
    int defaultChoice() const { return defaultId; }
    int closeChoice() const { return closeId; }

private:
    Ui::CourseDrillActionForm *ui;
    QButtonGroup group;
    int defaultId = 0;
    int closeId = 0;
};

// Runs the form modally; the pressed button's id.
int showCourseDrillAction(const QString &heading, const QString &message, const QString &continueText,
                          const QString &repeatText, const QString &reviewText, QWidget *parent);
