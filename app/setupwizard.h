/*
 * A wizard dialog that gives its caller the number of the user it made through createdUserNum(),
 * which is 0 until one is set. The language, sound and user pages and their editors are pointers
 * that start at null with page ids at -1, so a page can be left out.
 */
#pragma once

// The first-run set-up: language and terminology, the sound output device,
// and the first user, who becomes the system administrator.

#include <QSqlDatabase>
#include <QWizard>

class QLabel;
class TAppSession;
class TEditUser;
class TSettingsHarmony;
class TSettingsLanguage;
class TSettingsNoteNames;
class TSettingsWaveOptions;
class TWindowFlagsHelper;

class TSetupWizard : public QWizard
{
    Q_OBJECT
public:
    TSetupWizard(TAppSession *session, QWidget *parent = nullptr);

    int createdUserNum() const { return m_userNum; }
    bool hasUserPage() const;
    bool hasLanguagePage() const;

    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void currentIdChanged(int id);

private:
    void retranslate();
    void fitSize();
    void fail(const QString &message, const class TTaskResult &detail);
    bool saveRunOnce(bool ranBefore);

    TAppSession *m_session;
    // A QSqlDatabase is a handle, so this member keeps the connection in use as long as the wizard
    // lives.
    QSqlDatabase m_database;
    TWindowFlagsHelper *m_flagsHelper = nullptr;
    int m_userNum = 0;
    // QWizard itself uses -1 for no page, so an id that was not set matches none.
    int m_languageId = -1, m_soundId = -1, m_userId = -1;
    QWizardPage *wizardPageLanguageTerminology = nullptr;
    QWizardPage *wizardPageSound = nullptr;
    QWizardPage *wizardPageUser = nullptr;
    TSettingsLanguage *settingsLanguage = nullptr;
    TSettingsNoteNames *settingsNoteNames = nullptr;
    TSettingsHarmony *settingsHarmony = nullptr;
    TSettingsWaveOptions *settingsWaveOptions = nullptr;
    QLabel *soundInstructions = nullptr;
    QLabel *userInstructions = nullptr;
    TEditUser *editUser = nullptr;
    class QGroupBox *grpBoxLanguage = nullptr, *grpTerminology = nullptr, *grpUser = nullptr;
};
