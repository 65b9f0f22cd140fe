#pragma once

// Self-enrolment: a person who is not yet a user types their details and
// becomes a student of the default class.

#include <QSqlDatabase>

#include "widgets/forms.h"

class QLabel;
class QPushButton;
class TEditUser;

class TfrmLoginNew : public TKorvunForm
{
    Q_OBJECT
public:
    explicit TfrmLoginNew(const QSqlDatabase &database, QWidget *parent = nullptr);
    ~TfrmLoginNew() override;

    int enrolResult = 0;
    int enrolledUserNum = 0;

    // The password typed for the enrolment (for the checks after login).
    QString typedPassword() const { return m_password; }
    void retranslateUi() override;

public slots:
    void on_btnStart_clicked();

private:
    QSqlDatabase m_database;
    QString m_password;
    QLabel *windowCaption = nullptr;
    TEditUser *editUser = nullptr;
    QPushButton *btnStart = nullptr;
};
