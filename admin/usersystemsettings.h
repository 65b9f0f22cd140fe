/*
 * Declares the page for user and password settings and the function that opens it in a form.
 * Values flow from the program settings into the widgets by loadSettings() and back by
 * saveSettings(), which canLeave() also uses.
 */
#pragma once

// The school's user and password settings: what users may change about
// themselves, self-registration, names in lists, password strength and who
// may see passwords.

#include "admin/settingsformpage.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QSpinBox;

class TUserSystemSettings : public TSettingsFormPage
{
    Q_OBJECT
public:
    TUserSystemSettings(int pageId, TAppSession *session, QWidget *parent = nullptr);
    ~TUserSystemSettings() override;

    QString helpPath() const override;
    void retranslate() override;
    bool canLeave() override;

    void loadSettings();
    // False when the write or the commit failed, after an error has been shown; canLeave() passes
    // the answer on.
    bool saveSettings();

private slots:
    // Connected by name: the middle part of each slot's name must equal a child's object name.
    void on_allowUserChanges_stateChanged(int state);
    void on_onlyLoginName_clicked();

private:
    // Set while the page fills its widgets; on_onlyLoginName_clicked() does nothing in that time.
    bool loading = false;
    // The widgets are children of the page or of its group boxes, so Qt deletes them with it.
    QGroupBox *grpSystemUser = nullptr;
    QCheckBox *allowUserChanges = nullptr;
    QCheckBox *allowUserChangesClass = nullptr;
    QCheckBox *user_can_change_name = nullptr;
    QCheckBox *user_can_change_email = nullptr;
    QCheckBox *user_can_change_instrument = nullptr;
    QCheckBox *allowNewUsers = nullptr;
    QLabel *labelAllowNewUsers1 = nullptr;
    QCheckBox *onlyLoginName = nullptr;
    QGroupBox *grpPasswordStrength = nullptr;
    QLabel *lblPasswordWarning = nullptr;
    QLabel *lblPasswordLength = nullptr;
    QSpinBox *sbPasswordLength = nullptr;
    QGroupBox *grpPasswordCharacters = nullptr;
    QLabel *lblPasswordMustHave = nullptr;
    QCheckBox *cbPasswordNumbers = nullptr;
    QCheckBox *cbPasswordUpperLower = nullptr;
    QCheckBox *cbPasswordPunctuation = nullptr;
    QGroupBox *grpPasswords = nullptr;
    QLabel *label = nullptr;
    QGroupBox *grpPasswordVisibility = nullptr;
    QCheckBox *cbPasswordSysAdmin = nullptr;
    QCheckBox *cbPasswordAdmin = nullptr;
    QCheckBox *cbPasswordTeacher = nullptr;
    QLabel *label_2 = nullptr;
    QCheckBox *cbPasswordSelect = nullptr;
};

class TAdminForm;
// The page in a generic administration form for the main window.
TAdminForm *showUserSystemSettings(int pageId, TAppSession *session, QWidget *window);
