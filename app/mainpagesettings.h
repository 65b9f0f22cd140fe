#pragma once

// The settings page of the student pages: large buttons for the settings
// forms, the microphone set-up, the about box, the update check and the
// own details, each shown by the user's access level.

#include "admin/adminpage.h"

class QPushButton;

class TMainPageSettings : public TAdminPage
{
    Q_OBJECT
public:
    TMainPageSettings(int pageId, TAppSession *session, QWidget *parent = nullptr);

    void retranslate() override;
    bool canLeave() override { return true; }

public slots:
    void updateContent();

private slots:
    void on_btnNetwork_clicked();
    void on_btnSecurity_clicked();
    void on_btnUserSettings_clicked();
    void on_btnSound_clicked();
    void on_btnMicSetup_clicked();
    void on_btnLanguage_clicked();
    void on_btnAbout_clicked();
    void on_btnCheckUpdate_clicked();
    void on_btnChangeDetails_clicked();

private:
    QPushButton *addButton(const char *name, const char *style);

    QPushButton *btnNetwork = nullptr;
    QPushButton *btnSecurity = nullptr;
    QPushButton *btnUserSettings = nullptr;
    QPushButton *btnSound = nullptr;
    QPushButton *btnMicSetup = nullptr;
    QPushButton *btnLanguage = nullptr;
    QPushButton *btnAbout = nullptr;
    QPushButton *btnCheckUpdate = nullptr;
    QPushButton *btnChangeDetails = nullptr;
};

// Registers page 43 ("settings") in the page registry.
void registerSettingsPage();
