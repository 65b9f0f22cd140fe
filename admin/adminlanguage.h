#pragma once

// The language and terminology form: the program language and the school's
// note, rhythm, chord-progression and cadence names.

#include "admin/adminpage.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class TSettingsCadence;
class TSettingsHarmony;
class TSettingsLanguage;
class TSettingsNoteNames;

class TfrmAdminLanguage : public TAdminForm
{
    Q_OBJECT
public:
    TfrmAdminLanguage(int formId, TAppSession *session, QWidget *parent = nullptr);
    ~TfrmAdminLanguage() override;

    void retranslateUi() override;
    // Saves the row and offers to carry terminology into the syllabi; false keeps the form open.
    bool saveLanguage();

public slots:
    void on_btnHelp_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int m_rhythm = 0;
    bool m_chopro = false;
    int m_cadence = 0;
    QLabel *windowCaption, *Label4, *terminologyHeading;
    QToolButton *btnHelp;
    QPushButton *btnClose;
    QGroupBox *grpBoxLanguage, *grpBoxTerminology;
    TSettingsLanguage *settingsLanguage;
    TSettingsNoteNames *settingsNotenames;
    TSettingsHarmony *settingsHarmony;
    TSettingsCadence *settingsCadence;
};

void registerAdminLanguageForm();
