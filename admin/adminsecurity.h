#pragma once

// The system-settings forms: security and record keeping.

#include "admin/adminpage.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class TComboBox;

// How people enter the program: no security, automatic login of one user, or
// logins with names and passwords; and the options used when nobody logs in.
class TfrmAdminGeneral : public TAdminForm
{
    Q_OBJECT
public:
    TfrmAdminGeneral(int formId, TAppSession *session, QWidget *parent = nullptr);
    ~TfrmAdminGeneral() override;

    void retranslateUi() override;
    int chosenLevel() const;
    // Validates and saves; false keeps the form open.
    bool saveSecurity();

public slots:
    void on_btnHelp_clicked();
    void securityLevel_clicked(int value);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void fillVoices(int selected);
    bool m_initialising = true;
    bool m_usersRead = false;
    QButtonGroup *m_group = nullptr;
    QLabel *windowCaption, *lblSecLogins, *lblSecAutoLogon, *LMDSimpleLabel2, *LMDSimpleLabel4, *lblSecNone, *label_4;
    QToolButton *btnHelp;
    QRadioButton *secLogins, *secAutoLogon, *secNone;
    TComboBox *userLookupBox, *singleUserVoiceType;
    QLineEdit *userPassword;
    QGroupBox *singleUserOptions;
    QCheckBox *singleUserShowCorrect;
};

// Registers the system-settings forms with the administration manager.
void registerAdminSystemForms();
