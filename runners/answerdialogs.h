#pragma once

// The dialogs runners open between questions: the offer to retry a wrong
// answer and the professor's advice to change level.

#include "widgets/forms.h"

class QAbstractButton;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class TDrill;
class TLabelWidget;

class TRetryForm : public TKorvunForm
{
    Q_OBJECT
public:
    TRetryForm(TDrill *drill, bool ignoreSpaceKey, QWidget *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void retranslateUi() override;

    QDialogButtonBox *buttonBox() const { return m_buttons; }

public slots:
    void on_buttons_clicked(QAbstractButton *button);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    TDrill *m_drill = nullptr;
    bool m_ignoreSpaceKey = false;
    TLabelWidget *m_image = nullptr;
    QLabel *m_correctText = nullptr;
    QLabel *m_divider = nullptr;
    QLabel *m_continueText = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};

class TfrmProfessorAdvice : public TKorvunForm
{
    Q_OBJECT
public:
    TfrmProfessorAdvice(bool levelUp, bool allowDecline, QWidget *parent = nullptr);

    void retranslateUi() override;

private:
    void applyAdvice();

    bool m_levelUp = false;
    bool m_adviceShown = false;
    QLabel *m_picture = nullptr;
    QLabel *m_heading = nullptr;
    QLabel *m_teacher = nullptr;
    QPushButton *m_previous = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_no = nullptr;
};

// True when the student wants to try the question again.
bool askRetry(TDrill *drill, bool ignoreSpaceKey, QWidget *parent);
// True when the student accepts the level change.
bool askProfessorAdvice(bool levelUp, bool allowDecline, QWidget *parent);
