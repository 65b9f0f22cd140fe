/*
 * Two spin boxes hold the ratio, and closing the window is what confirms it, as the dialog builds
 * no button for that. The close handler validates the pair, and either warns and stays open or
 * accepts. Escape is the way out without a change. The static helper loads the caller's pair, runs
 * the dialog and writes the pair back only after acceptance.
 */
#include "widgets/dialogs/inputtuplet.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

TfrmInputTuplet::TfrmInputTuplet(QWidget* parent) : TKorvunForm(parent)
{
    setObjectName(QStringLiteral("frmInputTuplet"));
    resize(431, 90);
    auto* rows = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("windowCaption"));
    m_caption->setProperty("style", QStringLiteral("heading1"));
    top->addWidget(m_caption);
    top->addStretch();
    rows->addLayout(top);
    auto* values = new QHBoxLayout;
    m_left = new QSpinBox(this);
    m_left->setObjectName(QStringLiteral("edtLeft"));
    m_left->setRange(2, 10);
    m_left->setValue(3);
    auto* colon = new QLabel(QStringLiteral(":"), this);
    colon->setObjectName(QStringLiteral("lblColon"));
    QFont bold = colon->font();
    bold.setWeight(75);
    colon->setFont(bold);
    m_right = new QSpinBox(this);
    m_right->setObjectName(QStringLiteral("edtRight"));
    m_right->setRange(2, 10);
    m_right->setValue(2);
    values->addWidget(m_left);
    values->addWidget(colon);
    values->addWidget(m_right);
    values->addStretch();
    rows->addLayout(values);
    retranslateUi();
    setWindowTitle(QStringLiteral(" "));
}

void TfrmInputTuplet::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("frmInputTuplet", "Input tuplet"));
    m_caption->setText(QCoreApplication::translate("frmInputTuplet", "Tuplet"));
    setWindowTitle(QStringLiteral(" "));
}

void TfrmInputTuplet::setValues(int left, int right)
{
    // The spin boxes clamp to their range of 2 to 10, so a 12 passed in becomes 10 and a 1 becomes
    // 2.
    m_left->setValue(left);
    m_right->setValue(right);
}

void TfrmInputTuplet::values(int& left, int& right) const
{
    left = m_left->value();
    right = m_right->value();
}

QString TfrmInputTuplet::validate() const
{
    const int left = m_left->value();
    const int right = m_right->value();
    // The ratio must lie between one half and two, both ends included, and must not be 1. So 3:2
    // passes, 4:2 passes as the upper limit, and 5:2 is refused because 5 > 4.
    if (left > 2 * right)
        return tr("Left cannot be higher than twice right.");
    // Dividing by 2.0 keeps the fraction: 2:5 is refused because 2.5 > 2, whereas integer division
    // would give 2 and let it through.
    if (right / 2.0 > left)
        return tr("Left cannot be lower than half right.");
    if (left == right)
        return tr("Left cannot be the same as right.");
    return QString();
}

void TfrmInputTuplet::closeEvent(QCloseEvent* event)
{
    const QString problem = validate();
    if (!problem.isEmpty()) {
        showWarning(problem);
        // Ignoring the event keeps the window open so that the pair can be corrected.
        event->ignore();
        return;
    }
    event->accept();
    // Ends exec with Accepted, which is what ask tests for.
    accept();
}

void TfrmInputTuplet::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Rejecting directly skips the validation, so even a refused pair can be abandoned.
        reject();
        return;
    }
    TKorvunForm::keyPressEvent(event);
}

bool TfrmInputTuplet::ask(QWidget* parent, int& left, int& right)
{
    TfrmInputTuplet dialog(parent);
    dialog.setValues(left, right);
    // On cancel the caller's left and right keep the values they came with.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.values(left, right);
    return true;
}
