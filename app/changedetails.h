#pragma once

// The logged-in user's own details: the user editor in its own-details form,
// validated and saved in one transaction when the dialog closes.

#include "users/user.h"
#include "widgets/forms.h"

#include <QSqlDatabase>

class QLabel;
class QScrollArea;
class TEditUser;

class TfrmChangeDetails : public TKorvunForm
{
    Q_OBJECT
public:
    explicit TfrmChangeDetails(int userNum, QWidget *parent = nullptr);

    void retranslateUi() override;

    bool userLoaded() const { return m_loaded; }
    TEditUser *editor() const { return editUser; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool userExists(TTaskResult &result, int userNum) const;

    QSqlDatabase database;
    TUser user;
    bool m_loaded = false;
    QScrollArea *m_scroll = nullptr;
    QLabel *windowCaption = nullptr;
    TEditUser *editUser = nullptr;
};
