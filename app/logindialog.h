#pragma once

// The login dialog: user name and password, and in cloud mode the school
// code and an optional proxy. Runs the attempts and reports who logged in.

#include <QSqlDatabase>

#include "widgets/forms.h"
#include "settings/programsettings.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TLineEditUpper;
class TSettingsNetworkProxy;

class TfrmLogin : public TKorvunForm
{
    Q_OBJECT
public:
    enum { lrNone = 0, lrLoggedIn = 1, lrRegister = 2 };

    TfrmLogin(bool settingsFlag, bool cloudChoiceEnabled, const QSqlDatabase &database,
              const QSqlDatabase &localDatabase, QWidget *parent = nullptr);
    ~TfrmLogin() override;

    int attempts = 0;
    int maxAttempts = 3;
    int loginResult = lrNone;
    int loggedInUserNum = 0;

    void setCloudMode(bool cloud);
    // The main connection after the attempts (a cloud login replaces it).
    QSqlDatabase database() const { return m_database; }
    bool settingsFlag() const { return m_settingsFlag; }
    // The password of the last attempt as it was sent.
    QString typedPassword() const { return m_password; }
    void retranslateUi() override;

public slots:
    void on_btnUserAdd_clicked();
    void on_btnStart_clicked();
    void on_useProxy_clicked();
    void on_useCloud_clicked();
    void on_labelForgottenPassword_linkActivated(const QString &link);

private:
    void cloudLogin();
    void databaseLogin();
    void showProxyGroup();
    QString forgottenPasswordUrl() const;

    bool m_settingsFlag;
    QSqlDatabase m_database;
    QSqlDatabase m_localDatabase;
    QString m_userName;
    QString m_password;
    QString m_schoolCode;
    TProxySettings m_proxy;

    QLabel *windowCaption = nullptr;
    QLabel *label = nullptr;
    TLineEditUpper *nameEdit = nullptr;
    QLabel *label_2 = nullptr;
    QLineEdit *passwordEdit = nullptr;
    QCheckBox *useCloud = nullptr;
    QLabel *labelForgottenPassword = nullptr;
    QLabel *labelSchoolCode = nullptr;
    TLineEditUpper *schoolCodeEdit = nullptr;
    QCheckBox *useProxy = nullptr;
    TSettingsNetworkProxy *proxyGroup = nullptr;
    QPushButton *btnStart = nullptr;
    QPushButton *btnUserAdd = nullptr;
};
