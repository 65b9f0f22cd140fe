#pragma once

// Makes the user choose a new password before the pages open; it cannot be
// left until a valid, different password is saved.

#include <QSqlDatabase>

#include "widgets/forms.h"

class QLabel;
class QPushButton;
class TEditUser;
class TUser;

class TfrmMustChangePassword : public TKorvunForm
{
    Q_OBJECT
public:
    // loginPassword: the password typed at this login (empty when none was).
    TfrmMustChangePassword(const QSqlDatabase &database, TUser *user, const QString &loginPassword,
                           QWidget *parent = nullptr);
    ~TfrmMustChangePassword() override;

    const TTaskResult &result() const { return m_result; }
    TEditUser *editor() const { return editUser; }
    bool validateNewPassword();
    void retranslateUi() override;

public slots:
    void on_btnOK_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Whether the typed text, in any letter case, is the stored password.
    bool storedPasswordIs(const QString &typed) const;

    QSqlDatabase m_database;
    QString m_loginPassword;
    TTaskResult m_result;
    TUser *m_user;
    QLabel *lblInstructions;
    TEditUser *editUser;
    QPushButton *btnOK;
};

bool showMustChangePassword(const QSqlDatabase &database, TUser *user, const QString &loginPassword,
                            QWidget *parent);
