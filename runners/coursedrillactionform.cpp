/*
 * Builds and runs a modal choice box whose result is the id of the pressed button. The constructor
 * works out from the given texts which buttons show, which one is the default and which id a close
 * yields. reject() hands out that close id, and showCourseDrillAction() returns whatever exec()
 * gave.
 */
#include "runners/coursedrillactionform.h"

#include <QPointer>

#include "ui_coursedrillactionform.h"

namespace {
// Fixed size, a title bar without buttons.
const Qt::WindowFlags kFixedNoCloseFlags =
    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint;
} // namespace

TCourseDrillActionForm::TCourseDrillActionForm(const QString &heading, const QString &message,
                                               const QString &continueText, const QString &repeatText,
                                               const QString &reviewText, QWidget *parent)
    : TKorvunForm(parent, kFixedNoCloseFlags), ui(new Ui::CourseDrillActionForm)
{
    ui->setupUi(this);
    group.addButton(ui->btnContinue, 0);
    group.addButton(ui->btnRepeat, 1);
    group.addButton(ui->btnLessonsReview, 2);
    // The group id becomes the dialog's result code, so 0, 1 or 2 comes straight out of exec().
    connect(&group, QOverload<int>::of(&QButtonGroup::buttonClicked), this, &QDialog::done);
    if (heading.isEmpty()) {
        ui->heading->hide();
    } else {
        QFont f = ui->heading->font();
        f.setPointSizeF(f.pointSizeF() + 4);
        ui->heading->setFont(f);
        ui->heading->setText(heading);
    }
    ui->scoreMessage->setText(message);
    // This order picks the default: continue, then the lessons, then repeat. Without a continue
    // text but with both others, the default is the review (2) while a close repeats (1).
    const QList<QPair<QPushButton *, QString>> buttons{
        {ui->btnContinue, continueText}, {ui->btnLessonsReview, reviewText}, {ui->btnRepeat, repeatText}};
    QPushButton *first = nullptr;
    for (const auto &b : buttons) {
        b.first->setVisible(!b.second.isEmpty());
        b.first->setText(b.second);
        b.first->setDefault(false);
        b.first->setAutoDefault(false);
        if (!first && !b.second.isEmpty())
            first = b.first;
    }
    if (first) {
        first->setDefault(true);
        defaultId = group.id(first);
    }
    // A close continues only where continuing is offered; else it stays with
    // the entry (repeat), or goes to the lessons when that is all there is.
    closeId = !continueText.isEmpty() ? 0 : !repeatText.isEmpty() ? 1 : !reviewText.isEmpty() ? 2 : 0;
    setFixedSize(sizeHint());
}

TCourseDrillActionForm::~TCourseDrillActionForm()
{
    delete ui;
}

void TCourseDrillActionForm::retranslateUi()
{
    ui->retranslateUi(this);
}

void TCourseDrillActionForm::reject()
{
    done(closeId);
}

int showCourseDrillAction(const QString &heading, const QString &message, const QString &continueText,
                          const QString &repeatText, const QString &reviewText, QWidget *parent)
{
    // The guarded pointer turns null when the parent deletes the form while exec() is running.
    QPointer<TCourseDrillActionForm> form =
        new TCourseDrillActionForm(heading, message, continueText, repeatText, reviewText, parent);
    const int result = form->exec();
    if (form)
        form->deleteLater();
    return result;
}
